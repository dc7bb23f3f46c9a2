// The boxes that open over a modal list (the record pickers), and over the save dialog opened over
// one, answered as a screen reader, voice control or switch access answers them: through their
// buttons' accessible actions. The window on top takes its presses; what lies beneath it refuses
// them, as it refuses a click.

#include "RecordPickers.h"

#include "support/AccessiblePress.h"
#include "support/ModalBoxes.h"
#include "support/TestServices.h"

#include "app/AllWindows.h"
#include "archive/ArchiveWindow.h"
#include "windowing/QtServices.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const ListCase pickers[] = { elencoFromTheArchive, findCityFromADeclaration, findCodeFromTheCalculator };

// The button of the box now waiting on top of the others that shows the text.
QAbstractButton* buttonOfTheWaitingBox(const QString& text)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        return nullptr;
    }
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

const QString confirmation = QStringLiteral("Premere OK per dare inizio alla stampa.");

} // namespace

// "Stampa" of each picker pressed, its confirmation and, with no printer, the printer message after it
// answered by presses of their own buttons, each box scripted to answer the other way were the press
// refused. While a box waits, the picker's own "Stampa" and door beneath it refuse their presses: one
// confirmation, and the picker stays open.
TEST(ModalListPresses, ABoxOverAModalListTakesThePressesOfItsOwnButtons)
{
    struct Answer {
        const char* what;
        QString confirmationButton;
        QString printerButton; // none: no printer message
        bool printed;
        bool pdfOffered;
    };
    const Answer answers[] = {
        { "OK, then No", QStringLiteral("OK"), QStringLiteral("No"), true, false },
        { "OK, then Sì", QStringLiteral("OK"), QStringLiteral("Sì"), true, true },
        { "Annulla", QStringLiteral("Annulla"), QString(), false, false },
    };
    for (const ListCase& picker : pickers) {
        for (const Answer& answer : answers) {
            SCOPED_TRACE(std::string(picker.name) + ", " + answer.what);
            TestServices t;
            registerAllWindows(t.windows, [] {});
            ModalBoxes boxes(t.messages);
            boxes.runModalLists(t.windows);
            t.printer.setNoPrinter(true);
            const QString caller = QString::fromLatin1(picker.caller);
            ASSERT_TRUE(t.windows.show(caller));
            // Each box answers the other way by the script, should the press not reach it.
            t.messages.answer(
                answer.confirmationButton == QStringLiteral("OK") ? MessageAnswer::Cancel : MessageAnswer::Ok);
            t.messages.answer(answer.printerButton == QStringLiteral("No") ? MessageAnswer::Yes : MessageAnswer::No);
            QPointer<QWidget> list;
            bool listStood = false;
            boxes.whileWaiting([&] {
                list = t.windows.find(QString::fromLatin1(picker.name));
                ASSERT_TRUE(list);
                press(list->findChild<QWidget*>(QStringLiteral("Picture2")));
            });
            boxes.whileWaiting([&] {
                // Beneath the confirmation: refused.
                press(list->findChild<QWidget*>(QStringLiteral("Picture2")));
                press(list->findChild<QWidget*>(QStringLiteral("Picture1")));
                QApplication::processEvents();
                listStood = list && list->isVisible();
                press(buttonOfTheWaitingBox(answer.confirmationButton));
            });
            boxes.whileWaiting([&] {
                press(list->findChild<QWidget*>(QStringLiteral("Picture1")));
                QApplication::processEvents();
                listStood = listStood && list && list->isVisible();
                press(buttonOfTheWaitingBox(answer.printerButton));
            });
            picker.open(t.windows.find(caller));

            QStringList asked;
            for (const auto& a : t.messages.asked()) {
                asked << a.text;
            }
            EXPECT_EQ(asked.count(confirmation), 1) << asked.join(u'|').toStdString();
            EXPECT_EQ(asked.size(), answer.printed ? 2 : 1) << asked.join(u'|').toStdString();
            EXPECT_EQ(t.saveDialog.asked().size(), answer.pdfOffered ? 1 : 0);
            EXPECT_EQ(boxes.shown(), answer.printed ? 2 : 1);
            EXPECT_TRUE(listStood);
        }
    }
}

namespace {

// Answers the save dialog, and the question over it whether to replace a file, from a script of steps:
// each step acts on the window then waiting on top, through presses of its buttons, and the next step
// runs once what it queued has run. What still waits after the last step is closed.
class SaveDialogScript {
public:
    using Step = std::function<void(QWidget* waiting)>;

    explicit SaveDialogScript(QList<Step> steps)
        : m_steps(std::move(steps))
    {
    }

    void start()
    {
        QTimer::singleShot(0, &m_context, [this] { next(); });
    }

private:
    void next()
    {
        QWidget* waiting = QApplication::activeModalWidget();
        if (!qobject_cast<QFileDialog*>(waiting) && !qobject_cast<QMessageBox*>(waiting)) {
            return;
        }
        if (m_steps.isEmpty()) {
            // Still waiting once every step was taken: a press was refused. It is closed, so that the
            // test fails instead of waiting for ever.
            static_cast<QDialog*>(waiting)->reject();
        } else {
            m_steps.takeFirst()(waiting);
        }
        QTimer::singleShot(0, &m_context, [this] { next(); });
    }

    QList<Step> m_steps;
    QObject m_context; // ends the steps still to come with the script
};

SaveDialogScript::Step chooseName(const QString& name, QDialogButtonBox::StandardButton button)
{
    return [name, button](QWidget* waiting) {
        auto* dialog = qobject_cast<QFileDialog*>(waiting);
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
        press(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(button));
    };
}

SaveDialogScript::Step answerReplace(QMessageBox::StandardButton button)
{
    return [button](QWidget* waiting) {
        auto* box = qobject_cast<QMessageBox*>(waiting);
        ASSERT_NE(box, nullptr);
        press(box->button(button));
    };
}

} // namespace

// The save dialog opened over a modal list, as the printer message opens it, and Qt's question over
// it whether to replace a file that is there, answered by presses of their own buttons; the list's
// door beneath refuses its press.
TEST(ModalListPresses, TheSaveDialogOverAModalListAndTheQuestionOverItTakeTheirOwnPresses)
{
    QTemporaryDir folder;
    const QString there = folder.filePath(QStringLiteral("Lista Record.pdf"));
    {
        QFile file(there);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* what;
        QList<SaveDialogScript::Step> steps;
        QString chosen;
    };
    const Case cases[] = {
        { "a new name, Salva", { chooseName(QStringLiteral("Nuova.pdf"), QDialogButtonBox::Save) },
            folder.filePath(QStringLiteral("Nuova.pdf")) },
        { "Annulla", { chooseName(QStringLiteral("Nuova.pdf"), QDialogButtonBox::Cancel) }, QString() },
        { "a file that is there, Salva, then replaced",
            { chooseName(QStringLiteral("Lista Record.pdf"), QDialogButtonBox::Save), answerReplace(QMessageBox::Yes) },
            there },
        { "a file that is there, Salva, not replaced, then Annulla",
            { chooseName(QStringLiteral("Lista Record.pdf"), QDialogButtonBox::Save), answerReplace(QMessageBox::No),
                chooseName(QStringLiteral("Lista Record.pdf"), QDialogButtonBox::Cancel) },
            QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestServices t;
        registerAllWindows(t.windows, [] {});
        ModalBoxes boxes(t.messages);
        boxes.runModalLists(t.windows);
        ASSERT_TRUE(t.windows.show(QStringLiteral("frmArchivio")));
        QString chosen = QStringLiteral("not asked");
        bool listStood = false;
        boxes.whileWaiting([&] {
            QPointer<QWidget> list = t.windows.find(QStringLiteral("Elenco"));
            ASSERT_TRUE(list);
            SaveDialogScript script(c.steps);
            script.start();
            // Beneath the dialog: refused.
            QTimer::singleShot(0, [&list] { press(list->findChild<QWidget*>(QStringLiteral("Picture1"))); });
            QtSaveFileDialog dialog;
            chosen = dialog.askPath(*list, QStringLiteral("Vernubo 3.0 - Salva le pagine in un file PDF"),
                folder.filePath(QStringLiteral("Lista Record.pdf")), QStringLiteral("Documenti PDF (*.pdf)"));
            QApplication::processEvents();
            listStood = list && list->isVisible();
        });
        static_cast<ArchiveWindow*>(t.windows.find(QStringLiteral("frmArchivio")))->showRecordList();

        EXPECT_EQ(chosen, c.chosen);
        EXPECT_TRUE(listStood);
    }
}
