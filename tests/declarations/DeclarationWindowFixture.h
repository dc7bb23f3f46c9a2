#pragma once

// Declaration windows opened as the catalogue opens them, with the main window to go back to, and
// driven as a user drives them: texts typed into their controls, clicks, moves of the pointer.

#include "ListingRun.h"
#include "PageChecks.h"

#include "declarations/forms/DeclarationWindows.h"
#include "declarations/template/DeclarationWindow.h"
#include "support/TestServices.h"
#include "support/UserClick.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

// Control names written as a list of plain strings.
inline QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* name : list) {
        out.append(QString::fromLatin1(name));
    }
    return out;
}

inline const QString Surname = QStringLiteral("txtCognome");
// The tab order of a declaration with no box of its own.
inline const QStringList CommonOrder = names({ "txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta",
    "txtProv", "txtCAP", "txtVia", "txtNum", "txtQua", "txtOggi" });

// What a declaration's sheet shows when its window opens. Each text given is compared with its
// control; one not given is not looked at.
struct OpeningTexts {
    std::optional<QString> title; // lblTitolo
    std::optional<QString> introduction; // Label14, before the window's own box; empty where the sheet has none
    std::optional<QString> own; // txtCodFisc, the window's own box
    std::optional<bool> ownTakesLines; // txtCodFisc is a box of several lines
    std::optional<QString> subject; // lblIo
    std::optional<QString> birth; // lblNasc
    std::optional<QString> date; // txtOggi
};

// A declaration in lieu of certification as the catalogue opens it: its caption, its help topic and
// the texts its sheet opens with.
inline void expectOpensAsCertification(const DeclarationWindow& window, const OpeningTexts& texts = {})
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vernubo 3.0 - Dichiarazione Sostitutiva di Certificazione"));
    EXPECT_EQ(window.windowSpec().helpTopic, 1005);
    if (texts.title) {
        EXPECT_EQ(window.controlText(QStringLiteral("lblTitolo")), *texts.title);
    }
    if (texts.introduction) {
        EXPECT_EQ(window.controls().contains(QStringLiteral("Label14")), !texts.introduction->isEmpty());
        if (!texts.introduction->isEmpty()) {
            EXPECT_EQ(window.controlText(QStringLiteral("Label14")), *texts.introduction);
        }
    }
    if (texts.own || texts.ownTakesLines) {
        EXPECT_NE(window.controls()[QStringLiteral("txtCodFisc")], nullptr);
    }
    if (texts.own) {
        EXPECT_EQ(window.controlText(QStringLiteral("txtCodFisc")), *texts.own);
    }
    if (texts.ownTakesLines) {
        EXPECT_EQ(window.controls().get<QPlainTextEdit>(QStringLiteral("txtCodFisc")) != nullptr, *texts.ownTakesLines);
    }
    if (texts.subject) {
        EXPECT_EQ(window.controlText(QStringLiteral("lblIo")), *texts.subject);
    }
    if (texts.birth) {
        EXPECT_EQ(window.controlText(QStringLiteral("lblNasc")), *texts.birth);
    }
    if (texts.date) {
        EXPECT_EQ(window.controlText(QStringLiteral("txtOggi")), *texts.date);
    }
}

class DeclarationWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerDeclarationWindows(t.windows);
        t.windows.registerMainWindow(QStringLiteral("frmVernubo"), [](Windows& windows) {
            WindowSpec windowSpec;
            windowSpec.name = QStringLiteral("frmVernubo");
            windowSpec.size = QSize(3000, 1500);
            return new VernuboWindow(windows, windowSpec);
        });
    }

    DeclarationWindow* open(const QString& name)
    {
        EXPECT_TRUE(t.windows.show(name));
        auto* window = t.windows.find<DeclarationWindow>(name);
        if (window) {
            QApplication::setActiveWindow(window);
        }
        return window;
    }

    // A declaration in lieu of certification opened as the catalogue opens it, with its caption, help
    // topic and the texts given compared.
    DeclarationWindow* openCertification(const char* name, const OpeningTexts& texts = {})
    {
        DeclarationWindow* window = open(QString::fromLatin1(name));
        if (window) {
            expectOpensAsCertification(*window, texts);
        }
        return window;
    }

    static QWidget* control(DeclarationWindow* window, const QString& name)
    {
        QWidget* widget = window->findChild<QWidget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // The text of a line, a multi-line box or an editable list, set as a paste would set it.
    static void setText(DeclarationWindow* window, const QString& name, const QString& text)
    {
        listing::setText(control(window, name), text);
    }

    static void click(QWidget* widget) { userClick(widget); }

    // A person chosen in the record picker as a user chooses one: the entry selected, then a double
    // click on it.
    static void chooseEntry(QListWidget* list, QListWidgetItem* entry)
    {
        list->setCurrentItem(entry);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entry).center());
        QApplication::processEvents();
    }

    static void moveOver(QWidget* widget)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    static QColor colourOf(DeclarationWindow* window, const char* caption)
    {
        return qobject_cast<QLabel*>(control(window, QString::fromLatin1(caption)))
            ->palette()
            .color(QPalette::WindowText);
    }

    // The print command with an input left empty, run directly or by a click on one of its
    // controls: the exact prompt after a beep, Cancel answered, nothing printed and the focus back
    // in the surname.
    void expectAsksForTheMissingData(DeclarationWindow* window, QWidget* clicked = nullptr)
    {
        const qsizetype printed = t.printer.documents().size();
        t.messages.clear();
        t.messages.answer(MessageAnswer::Cancel);
        if (clicked) {
            click(clicked);
        } else {
            window->lblStampa_Click();
        }
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().text, IncompleteText);
        EXPECT_EQ(t.messages.asked().first().code, MessageCode::OkCancelInformation);
        EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Dati insufficienti"));
        EXPECT_EQ(t.messages.beeps(), 1);
        EXPECT_EQ(t.printer.documents().size(), printed);
        EXPECT_EQ(QApplication::focusWidget(), window->controls()[QStringLiteral("txtCognome")]);
    }

    // Every input filled: the print command offers the print; Cancel answered, nothing printed.
    void expectOffersThePrint(DeclarationWindow* window)
    {
        const qsizetype printed = t.printer.documents().size();
        t.messages.clear();
        t.messages.answer(MessageAnswer::Cancel);
        window->lblStampa_Click();
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().text, QStringLiteral("Premere OK per dare inizio alla stampa."));
        EXPECT_EQ(t.messages.asked().first().code, MessageCode::OkCancel);
        EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Stampa Autocertificazione"));
        EXPECT_EQ(t.printer.documents().size(), printed);
    }

    TestServices t;
};
