#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The rule an input's text keeps to. In a box whose pastes are guarded (every box the control table
// builds) what a user puts in, by every road (a key, an input method, a paste, a drop, a screen
// reader), is judged before it goes in, on the text the box would then hold (windowing/PasteGuard.h),
// so that a text the rule refuses never goes in; every change, however it came, is judged again after
// it, which catches what no road judged (a text the program sets).

// Refuses a text an input may not hold, whether typed, pasted or set: a change the rule refuses once
// it was made takes the input back to the last text it accepted through its own undo, so that
// Ctrl+Z still steps back through what was typed (a text written by the program, which clears that
// history, is set back outright), and refused() runs, to beep. accepts() judges the input's whole
// text, as inputText reads it (a multi-line box's line breaks as LF). Works on line edits,
// multi-line boxes and editable lists; any other control is left alone.
void guardInput(QWidget* input, std::function<bool(const QString& text)> accepts, std::function<void()> refused);

// After a write made while the input's signals were held, which the guard did not see: the text now
// in the input becomes the one a refusal goes back to, if the input may hold it. Without this, a
// character refused later would take the input back to the text from before the write.
void acceptWrittenText(QWidget* input);

// After a text was shown in the input from stored data: that text, whatever the guard would make of
// it, becomes the one a refusal goes back to. The guard judges what the user types and pastes, not
// what was read.
void acceptShownText(QWidget* input);

// Whether the input's rule (guardInput) takes the text as the input's whole text, judged silently:
// nothing is refused, nothing beeps. True for an input without a rule.
bool guardAccepts(const QWidget* input, const QString& text);

// Whether the input's rule (guardInput) takes the text as the input's whole text, judged before the
// text goes in: where it does not, refused() runs, to beep, as for a change the rule takes back, and
// the text never goes in. True for an input without a rule.
bool guardTakes(const QWidget* input, const QString& text);

// Runs a change of the input and says whether the input's rule (guardInput) refused it: the input is
// then back at the text it held before. False for an input without a rule.
bool refusedWhile(QWidget* input, const std::function<void()>& change);
