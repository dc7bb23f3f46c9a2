#pragma once

#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

// The character code a key press makes, as the windows' key rules count them: Ctrl+letter 1 to
// 26, Backspace 8, Enter 13, Escape 27, a character its Windows-1252 code (a character outside
// Windows-1252 gives 256 and up, its Unicode value). 0 for keys that make no character (arrows,
// Delete, Home, End, function keys).
int keyCodeOf(const QKeyEvent& event);

// The code a character has for the key rules, as the key that types it: its Windows-1252 code, or
// 256 and up (its Unicode value) outside Windows-1252.
int characterCode(QChar c);

// Why a box's rules are asked about what comes in. Entering: a key is typed, or a text pasted,
// dropped or put in by a screen reader; what a rule's answer does besides is done (its message where
// it refuses, Enter converting or moving on). Judging: a text is only judged, as it is dragged over
// the box before any drop; the rules answer as for Entering and nothing is said or done, however often
// the pointer moves.
enum class RuleUse { Entering, Judging };

// What a key rule answers for a key: the code to let through (the key's own), another character to
// insert instead (judged by the box's limit as the key's own would be, keyMayType in
// windowing/PasteGuard.h), or 0 to drop the key; and what the key does besides (does), which the
// rule does not do itself: it is done only where the key is typed or a text comes in (Entering), so
// that no rule says or does anything while a text is only judged. A rule that only answers returns
// the code.
struct KeyAnswer {
    KeyAnswer(int code, std::function<void()> does = {})
        : code(code)
        , does(std::move(does))
    {
    }

    int code;
    std::function<void()> does; // its message where the key is refused, Enter converting or moving on
};

// A key rule of an input: gets the code of each key press and answers it, never told why it is asked
// (the filter that asks does what the answer does, or not). A key that pastes (Ctrl+V) is no
// character typed and never reaches the rule: it pastes as Shift+Insert and the box's menu do, under
// the box's paste checks (guardPastes) and its input guard.
using KeyRule = std::function<KeyAnswer(int code)>;
void onKeyPress(QWidget* input, KeyRule rule);

// Whether a text that comes in whole (pasted, dropped, put in by a screen reader, or dragged over the
// box) passes the box's key rules as its characters would pass them typed one by one: a character
// whose key a rule drops refuses the whole text, the rule having said why as it does for the key (its
// message once, at the first such character) where the text is Entering, and nothing where it is only
// Judging. A character a rule types as another (a capital for a small letter) goes in as it is: the
// rules judge what comes in whole, they do not rewrite it. True at once for a box without key rules,
// whose text is not walked.
bool typedByKeyRules(QWidget* input, const QString& text, RuleUse use = RuleUse::Entering);
