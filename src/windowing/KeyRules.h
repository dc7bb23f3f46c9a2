#pragma once

#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <functional>

// The character code a key press makes, as the windows' key rules count them: Ctrl+letter 1 to
// 26, Backspace 8, Enter 13, Escape 27, a character its Windows-1252 code (a character outside
// Windows-1252 gives 256 and up, its Unicode value). 0 for keys that make no character (arrows,
// Delete, Home, End, function keys).
int keyCodeOf(const QKeyEvent& event);

// The code a character has for the key rules, as the key that types it: its Windows-1252 code, or
// 256 and up (its Unicode value) outside Windows-1252.
int characterCode(QChar c);

// Why a box's rule is asked about what comes in. Entering: a key is typed, or a text pasted, dropped
// or put in by a screen reader; the rule says why it refuses (its message) and does what the key does
// (Enter converting, or moving on). Judging: a text is only judged, as it is dragged over the box
// before any drop; the rule answers as for Entering and says and does nothing, however often the
// pointer moves.
enum class RuleUse { Entering, Judging };

// A key rule of an input: gets the code of each key press and returns the code to let through
// (the same one), another character to insert instead (judged by the box's limit as the key's own
// would be, keyMayType in windowing/PasteGuard.h), or 0 to drop the key; its answer is the same for
// both uses. A key that pastes (Ctrl+V) is no character typed and never reaches the rule: it
// pastes as Shift+Insert and the box's menu do, under the box's paste checks (guardPastes, onPaste)
// and its input guard.
using KeyRule = std::function<int(int code, RuleUse use)>;
void onKeyPress(QWidget* input, KeyRule rule);

// Whether a text that comes in whole (pasted, dropped, put in by a screen reader, or dragged over the
// box) passes the box's key rules as its characters would pass them typed one by one: a character
// whose key a rule drops refuses the whole text, the rule having said why as it does for the key (its
// message once, at the first such character) where the text is Entering, and nothing where it is only
// Judging. A character a rule types as another (a capital for a small letter) goes in as it is: the
// rules judge what comes in whole, they do not rewrite it. True at once for a box without key rules,
// whose text is not walked.
bool typedByKeyRules(QWidget* input, const QString& text, RuleUse use = RuleUse::Entering);
