#include "windowing/QtServices.h"

#include "support/ReadByKeys.h"
#include "support/TwoBoxWindow.h"

#include "platform/ProgramTitle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

TEST(HtmlHelp, OpensTheTopicAndReportsAMissingFileItself)
{
    QTemporaryDir folder;
    const QString path = helpFilePath(folder.path());

    HtmlHelp missing(path);
    missing.showTopic(1005);
    ASSERT_NE(missing.window(), nullptr);
    EXPECT_TRUE(missing.window()->toPlainText().contains(QStringLiteral("Guida non disponibile")));
    // In the middle of the screen (to within its border), not at its top-left corner.
    const QRect screen = missing.window()->screen()->geometry();
    EXPECT_LE((missing.window()->geometry().center() - screen.center()).manhattanLength(), 8);
    missing.window()->close();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><a name=\"topic1005\"></a><h2>Dichiarazioni</h2></body></html>");
    file.close();
    HtmlHelp present(path);
    present.showTopic(1005);
    EXPECT_EQ(present.window()->source().fragment(), QStringLiteral("topic1005"));
    EXPECT_TRUE(present.window()->toPlainText().contains(QStringLiteral("Dichiarazioni")));
    present.window()->close();
}

// The help's text takes the keys as it opens, its cursor at the topic, where a screen reader reads
// from; the arrows move the cursor through the text, Tab takes the links in turn and Enter follows
// the one taken.
TEST(HtmlHelp, TheTextTakesTheKeysAtTheTopicAndAScreenReaderReadsIt)
{
    QTemporaryDir folder;
    const QString path = helpFilePath(folder.path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><a name=\"topic1004\"></a><h2>Inizio</h2><p>Prima pagina.</p>"
               "<a name=\"topic1005\"></a><h2>Dichiarazioni</h2><p>Come si stampa.</p>"
               "<p><a href=\"#topic1007\">Vedi l'archivio</a></p>"
               "<a name=\"topic1007\"></a><h2>Archivio</h2><p>Le persone.</p></body></html>");
    file.close();
    HtmlHelp help(path);
    help.showTopic(1005);
    QTextBrowser* text = help.window();
    ASSERT_NE(text, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(text->hasFocus());
    EXPECT_TRUE(text->toPlainText().mid(text->textCursor().position()).startsWith(QStringLiteral("Dichiarazioni")))
        << text->toPlainText().mid(text->textCursor().position()).toStdString();

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Guida di ") + programTitle());
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().focused);
    QAccessibleTextInterface* read = accessible->textInterface();
    ASSERT_NE(read, nullptr);
    const QString whole = read->text(0, read->characterCount());
    EXPECT_TRUE(whole.contains(QStringLiteral("Come si stampa.")));
    EXPECT_TRUE(whole.contains(QStringLiteral("Le persone.")));
    EXPECT_EQ(read->cursorPosition(), text->textCursor().position());

    const int atTopic = text->textCursor().position();
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_GT(text->textCursor().position(), atTopic);
    EXPECT_EQ(read->cursorPosition(), text->textCursor().position());

    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_TRUE(text->hasFocus());
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("Vedi l'archivio"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(text->source().fragment(), QStringLiteral("topic1007"));

    // Read by the keys that move the caret, by lines and words, and never changed by them.
    expectReadByKeys(text);
    expectFocusShown(text, text);
    text->close();
}

TEST(QtMessageBoxes, EachCodeHasItsItalianButtonsIconAndDefaults)
{
    struct Row {
        MessageCode code;
        QStringList buttons;
        QMessageBox::Icon icon;
        QString escape;
    };
    const Row rows[] = {
        { MessageCode::Ok, { "OK" }, QMessageBox::NoIcon, "OK" },
        { MessageCode::OkCancel, { "OK", "Annulla" }, QMessageBox::NoIcon, "Annulla" },
        { MessageCode::YesNoQuestion, { "Sì", "No" }, QMessageBox::Question, "No" },
        { MessageCode::OkExclamation, { "OK" }, QMessageBox::Warning, "OK" },
        { MessageCode::OkInformation, { "OK" }, QMessageBox::Information, "OK" },
        { MessageCode::OkCancelInformation, { "OK", "Annulla" }, QMessageBox::Information, "Annulla" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.code));
        const auto box
            = makeMessageBox(QStringLiteral("Testo"), row.code, programTitle(QStringLiteral("Prova")), nullptr);
        QStringList texts;
        for (QAbstractButton* button : box->buttons()) {
            texts.append(button->text());
        }
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()), QSet<QString>(row.buttons.begin(), row.buttons.end()));
        EXPECT_EQ(box->icon(), row.icon);
        EXPECT_EQ(box->defaultButton()->text(), row.buttons.first());
        EXPECT_EQ(box->escapeButton()->text(), row.escape);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Vernubo 3.0 - Prova"));
    }
}

namespace {

// The parent of the next message box or file dialog shown, and of its window handle, which it is then
// answered away.
struct ShownOver {
    QPointer<QWidget> parent;
    QPointer<QWindow> transientParent;
    bool shown = false;

    ShownOver()
    {
        QTimer::singleShot(0, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                return;
            }
            shown = true;
            parent = modal->parentWidget();
            transientParent = modal->windowHandle()->transientParent();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->escapeButton()->click();
            } else {
                static_cast<QDialog*>(modal)->reject();
            }
        });
    }
};

} // namespace

// Each of the six sets, and the save dialog, opens over the window it speaks for, which the window
// system keeps it above and places it over; a window not shown yet (a list that cannot open) speaks
// through the window the user is in.
TEST(QtMessageBoxes, EveryBoxAndTheSaveDialogOpenOverTheWindowTheySpeakFor)
{
    TwoBoxWindow speaking;
    speaking.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&speaking.window));
    QtMessageBoxes boxes;
    for (const MessageCode code : { MessageCode::Ok, MessageCode::OkCancel, MessageCode::YesNoQuestion,
             MessageCode::OkExclamation, MessageCode::OkInformation, MessageCode::OkCancelInformation }) {
        SCOPED_TRACE(int(code));
        ShownOver over;
        MessageBoxesOver(boxes, speaking.window).show(QStringLiteral("Testo"), code, programTitle());
        ASSERT_TRUE(over.shown);
        EXPECT_EQ(over.parent, &speaking.window);
        EXPECT_EQ(over.transientParent, speaking.window.windowHandle());
    }
    {
        SCOPED_TRACE("save dialog");
        ShownOver over;
        QTemporaryDir folder;
        QtSaveFileDialog saveDialog;
        SaveFileDialogOver(saveDialog, speaking.window)
            .askPath(programTitle(), folder.filePath(QStringLiteral("Prova.pdf")), QStringLiteral("PDF (*.pdf)"));
        ASSERT_TRUE(over.shown);
        EXPECT_EQ(over.parent, &speaking.window);
        EXPECT_EQ(over.transientParent, speaking.window.windowHandle());
    }
    {
        SCOPED_TRACE("a window not shown");
        QWidget hidden;
        QApplication::setActiveWindow(&speaking.window);
        ShownOver over;
        boxes.show(hidden, QStringLiteral("Testo"), MessageCode::Ok, programTitle());
        ASSERT_TRUE(over.shown);
        EXPECT_EQ(over.parent, &speaking.window);
    }
}

TEST(QtMessageBoxes, TheAnswerIsTheButtonChosenOrTheKeyPressed)
{
    struct Row {
        MessageCode code;
        MessageAnswer first; // the answer of the first button, and of Enter
        MessageAnswer second; // the answer of the second button (if any), and of Escape
    };
    const Row rows[] = {
        { MessageCode::Ok, MessageAnswer::Ok, MessageAnswer::Ok },
        { MessageCode::OkCancel, MessageAnswer::Ok, MessageAnswer::Cancel },
        { MessageCode::YesNoQuestion, MessageAnswer::Yes, MessageAnswer::No },
        { MessageCode::OkExclamation, MessageAnswer::Ok, MessageAnswer::Ok },
        { MessageCode::OkInformation, MessageAnswer::Ok, MessageAnswer::Ok },
        { MessageCode::OkCancelInformation, MessageAnswer::Ok, MessageAnswer::Cancel },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.code));
        const auto make = [&] { return makeMessageBox(QStringLiteral("Testo"), row.code, programTitle(), nullptr); };
        const auto buttons = make()->buttons().size();
        for (qsizetype i = 0; i < buttons; ++i) {
            const auto box = make();
            box->buttons().at(i)->click();
            const bool first = box->buttons().at(i) == box->defaultButton();
            EXPECT_EQ(answerOf(*box, row.code), first ? row.first : row.second);
        }
        const auto byEnter = make();
        byEnter->show();
        QTest::keyClick(byEnter.get(), Qt::Key_Return);
        EXPECT_EQ(answerOf(*byEnter, row.code), row.first);
        const auto byEscape = make();
        byEscape->show();
        QTest::keyClick(byEscape.get(), Qt::Key_Escape);
        EXPECT_EQ(answerOf(*byEscape, row.code), row.second);
    }
}

// A screen reader says, when a box opens, its role and title, then the labels in it that label
// nothing, then its description: the text is given once, by the label.
TEST(MessageBox, ShowsItsTextAsGivenAndGivesAScreenReaderItOnceWithoutCarriageReturns)
{
    const QString text
        = QStringLiteral("Il Sistema non permette di salvare i dati.\r\n\r\nAccertarsi che il file sia presente.");
    const QString spoken
        = QStringLiteral("Il Sistema non permette di salvare i dati.\n\nAccertarsi che il file sia presente.");
    const auto box = makeMessageBox(text, MessageCode::OkExclamation, programTitle(), nullptr);
    EXPECT_EQ(box->text(), text);
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), text);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), spoken);
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(box.get());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->role(), QAccessible::AlertMessage);
    EXPECT_EQ(whole->text(QAccessible::Name), programTitle());
    EXPECT_EQ(whole->text(QAccessible::Description), QString());
    EXPECT_TRUE(read->relations().isEmpty());
}

TEST(QtClipboard, ACopyIsReportedOnlyWhenItReadsBack)
{
    QtClipboard clipboard;
    const QString code = QStringLiteral("RSSMRA60B01D704X");
    ASSERT_TRUE(clipboard.setText(code));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code);
    // What was there before is gone, even when the new text is empty.
    EXPECT_TRUE(clipboard.setText(QString()));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST(MessageBox, IsWideEnoughForItsWholeTitle)
{
    // A short text under a long title: the window manager would cut the title's subject.
    const QString title = programTitle(QStringLiteral("Salvataggio terminato con successo nell'archivio"));
    const auto box = makeMessageBox(QStringLiteral("OK."), MessageCode::OkInformation, title, nullptr);
    box->show();
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(title) + 100);
    box->hide();
}

TEST(ItalianTranslation, QtsOwnWordsAreItalian)
{
    ASSERT_TRUE(installItalianTranslation(*QCoreApplication::instance()));
    // The words of a text box's context menu.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo").remove(u'&'), QStringLiteral("Annulla"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Seleziona tutto"));
}
