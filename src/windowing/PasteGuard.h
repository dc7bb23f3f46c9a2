#pragma once

#include "windowing/KeyRules.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;

// What comes into a text box whole (a paste, a drop, an input method's or a screen reader's text) is
// judged here before the box takes it. What of such a text goes in is enteredText's
// (windowing/EnteredText.h); the rule the box's text keeps to after any change is guardInput's
// (windowing/InputGuard.h).

// The most characters a multi-line box holds unless its window gives it another limit: far more than
// any declaration needs (a body that long prints on some twenty pages), and few enough that typing
// and the blinking cursor stay quick in a box holding them in one paragraph.
constexpr int multiLineBoxLimit = 65535;

// Judges every paste into a one-line box, an editable list's text or a multi-line box before the box
// takes it, however it comes (Ctrl+V, Shift+Insert, the context menu, the middle button, a drop). A
// text that would take the box past its limit is refused whole and tooLong() runs, to beep, or the
// box says its own words for it (setLengthLimit): Qt would silently cut it to a line box's limit, and
// a box holding megabytes slows every paint and key of its window. A line box's limit is its maximum
// length, 32,767 characters unless the window gives it another; a multi-line box's is
// multiLineBoxLimit unless the window sets one (setLengthLimit). What is typed past the limit (a line
// break too) is refused the same way, a key a key rule types as another character included; only a
// line box without words of its own drops such a key silently, as Qt's own does. A refused paste or
// key leaves the box as it was. A text is judged as its characters would be typed one by one: each by
// the box's key rules (onKeyPress), then by the limit, so that what refuses the first character a
// typist would be stopped at says why, and refuses the whole text (a key rule with its own message,
// typedByKeyRules); then by the box's own rule (guardInput:
// a character its code page cannot hold, a field's width) on the whole text the box would then hold,
// a key included, so that a text it refuses never goes in to be taken back. What is pasted, dropped
// or committed by an input method goes in as enteredText makes it, and is judged as such, an input
// method's text as typed (by the key rules and the limit, as a key is). A drop refused by any of
// these, or taken back by the box's own rule all the same, is answered as refused (Qt::IgnoreAction),
// so that the program the text was dragged from keeps it, a move included. A dragged text is judged
// already as it enters and moves over the box, as its drop would be (the text the box would then hold
// by its own rule, the dragged text put in where the pointer is, over the selection only where the
// box's own text is moved), but silently
// (RuleUse::Judging): a text the box would refuse is refused there (Qt::IgnoreAction), so that the
// pointer shows the refusal and the program the text is dragged from is told so, whatever its
// window system passes on of the drop itself; nothing is said or beeped, there or at the release.
// A paste or a drop from elsewhere that goes in is a step of the box's undo
// of its own, as the box's own paste is, whether it was cleaned or not: Ctrl+Z takes it back alone.
// A paste or a drop with no data, or with data that hold no text
// (an image), puts nothing in and says nothing. The control table guards every such box it builds;
// any other control is left alone.
void guardPastes(QWidget* input, std::function<void()> tooLong);

// What of a text a screen reader puts in a box at the place at, in place of replaced of its characters
// (an insertion, a replacement, a deletion, the whole text set), may go in: enteredText, judged by the
// guarded box's limit, key rules and own rule (guardInput) as a paste is, a refusal
// beeping or saying why as for a paste. None when it is refused whole; and none, silently, wherever
// no key could change the box: a text only read (onlyRead, windowing/InputText.h), a disabled box, a
// box whose window waits on a message box or a modal list (blockedByModalWindow), where a key is not
// even heard and so says nothing. A box whose pastes are not guarded takes the cleaned text as it is.
// Every edit a screen reader makes comes through here.
std::optional<QString> enteredByScreenReader(QWidget* box, const QString& given, qsizetype at, qsizetype replaced);

// The limit guardPastes keeps a box to: a line box's maximum length, or a guarded multi-line box's own.
// tooLong, where given, is what the box says of a text or a key that would take it past the limit, in
// place of the beep; a line box says it of a key typed past its limit too, which it otherwise drops
// silently.
void setLengthLimit(QWidget* input, int limit, std::function<void()> tooLong = {});

// Whether a key may type typed into the box, over its selection, as the box's limit judges it (the
// key's rules have judged it already): where it may not, the box says why as for a key typed past
// the limit (guardPastes). True for a box whose pastes are not guarded. For a key rule that types
// another character than the key's own.
bool keyMayType(QWidget* box, const QString& typed);

// Whether an action is the paste of a line box's standard context menu: found by its text as the
// box's own translation gives it (followed by its keys), or by the name newer Qt versions give it.
bool isPasteAction(const QAction* action);
