#pragma once

#include <QTest>
#include <QWidget>

// The kinds of box the guards work on (InputGuardTest.cpp, PasteGuardTest.cpp), by the names each
// file's fixtures make them from.
inline const char* const kinds[] = { "line edit", "multi-line box", "editable list" };

// Ctrl+Z in the box, as a user takes a step back.
inline void undo(QWidget* into)
{
    QTest::keyClick(into, Qt::Key_Z, Qt::ControlModifier);
}
