#pragma once

// Runs a declaration's listing on its window: the listing's steps as a user would take them, then
// the print command.

#include "declarations/template/DeclarationWindow.h"
#include "support/PageListing.h"
#include "support/UserClick.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace listing {

inline const QString ListingsDir = QStringLiteral(LISTINGS_DIR);

// The listings that belong to a window: its filled page, its blank model and any page of its own
// ("frmNotorio.office.txt").
inline QStringList listingsOf(const QString& window)
{
    return QDir(ListingsDir).entryList({ window + QStringLiteral(".*.txt") }, QDir::Files, QDir::Name);
}

inline void setText(QWidget* control, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setEditText(text);
    }
}

// Runs a listing's steps on the window as a user would, then the print command, every message box
// answered with its default (OK).
inline ::testing::AssertionResult runSteps(DeclarationWindow& window, const Listing& expected)
{
    for (const Step& step : expected.steps) {
        QWidget* control = window.controls()[step.control];
        if (!control) {
            return ::testing::AssertionFailure() << "no control " << step.control.toStdString();
        }
        if (step.kind == Step::SetText) {
            setText(control, step.text);
        } else {
            userClick(control);
        }
    }
    window.lblStampa_Click();
    return ::testing::AssertionSuccess();
}

} // namespace listing
