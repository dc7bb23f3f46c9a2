#pragma once

class QString;
class QWidget;

// Tells a screen reader what a command of the window `where` produced, as a sighted user sees it in
// the window ("516,46 Euro", the person now shown): once, without moving the focus and without
// changing any text the window shows or its title.
//
// The words are shown to the screen reader alone, as a notification in a status line of the window
// that is no child of it to the screen reader: a screen reader speaks a notification as it shows,
// whatever has the focus, and says one of a status line without calling it a notification; a read
// of the window or a walk through it by Tab finds nothing of it. (Qt tells a changed name or
// description of a control with the control itself in place of the new text, which a screen reader
// cannot speak.) A command that runs while another window of the program is active (a person chosen
// in a list that closes afterwards) is told once its own window is active again, after the screen
// reader has said where the focus is. Empty words tell nothing.
void announce(QWidget* where, const QString& words);

// Tells whose data an import copied into the window: "Dati importati: ROSSI MARIO".
void announceImport(QWidget* where, const QString& surname, const QString& name);
