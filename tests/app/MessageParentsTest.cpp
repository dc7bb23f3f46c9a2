// The message boxes and the save dialog as the program shows them (QtMessageBoxes, QtSaveFileDialog)
// from its windows: each opens over the window it speaks for, its parent, so that the window system
// keeps it above that window and places it there (an X window manager reads the parent's window as
// WM_TRANSIENT_FOR, a Wayland compositor as the xdg_toplevel's parent).

#include "support/ServiceDoubles.h"

#include "app/AllWindows.h"
#include "declarations/template/DeclarationWindow.h"
#include "platform/Services.h"
#include "taxcode/frmBrimol.h"
#include "windowing/QtServices.h"
#include "windowing/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A box or dialog as it was shown: its title, its text and what it was shown over.
struct Shown {
    QString title;
    QString text;
    QPointer<QWidget> parent;
    QPointer<QWindow> transientParent;
};

// Answers each box as the user who goes on does (OK, Sì) and cancels the save dialog, and keeps what
// each one was shown over.
class Answerer : public QObject {
public:
    Answerer() { qApp->installEventFilter(this); }
    ~Answerer() override { qApp->removeEventFilter(this); }
    Answerer(const Answerer&) = delete;
    Answerer& operator=(const Answerer&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) {
            return false;
        }
        auto* box = qobject_cast<QMessageBox*>(watched);
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (!box && !dialog) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        shown.append({ window->windowTitle(), box ? box->text() : QString(), window->parentWidget(),
            window->windowHandle() ? window->windowHandle()->transientParent() : nullptr });
        QPointer<QWidget> waiting(window);
        QTimer::singleShot(0, window, [waiting, box, dialog] {
            if (!waiting) {
                return;
            }
            if (box) {
                box->defaultButton()->click();
            } else {
                dialog->reject();
            }
        });
        return false;
    }

    QList<Shown> shown;
};

// The whole program, its boxes and its save dialog the real ones, the rest doubles.
struct MessageParentsTest : ::testing::Test {
    ServiceDoubles d;
    QtMessageBoxes boxes;
    QtSaveFileDialog saveDialog;
    Services services { boxes, d.help, d.clipboard, d.browser, d.printer, saveDialog, d.archive,
        [this] { return d.date; } };
    Windows windows { services };
    Answerer answerer;

    MessageParentsTest()
    {
        registerAllWindows(windows, [] {});
    }
    ~MessageParentsTest() override
    {
        windows.closeAll();
        QApplication::processEvents();
    }

    template <typename Window> Window* shown(const QString& name)
    {
        windows.show(name);
        auto* window = windows.find<Window>(name);
        EXPECT_NE(window, nullptr);
        if (window) {
            QApplication::setActiveWindow(window);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    // Every box and dialog shown since the last check was shown over the window, and among them those
    // expected, by their title and the start of their text.
    void expectOver(QWidget* window, const QList<std::pair<QString, QString>>& expected)
    {
        QStringList seen;
        for (const Shown& one : std::as_const(answerer.shown)) {
            SCOPED_TRACE(one.title.toStdString());
            EXPECT_EQ(one.parent, window);
            EXPECT_EQ(one.transientParent, window->windowHandle());
            seen.append(one.title + QStringLiteral(": ") + one.text);
        }
        for (const std::pair<QString, QString>& wanted : expected) {
            EXPECT_TRUE(std::any_of(answerer.shown.begin(), answerer.shown.end(),
                [&](const Shown& one) { return one.title == wanted.first && one.text.startsWith(wanted.second); }))
                << wanted.first.toStdString() << " not among " << seen.join(u'|').toStdString();
        }
        answerer.shown.clear();
    }
};

} // namespace

// MessageCode::OkInformation, OkCancel, YesNoQuestion (the printer message with its question whether
// to save the pages as a PDF file) and the save dialog, over the tax code. Each of the six sets is shown
// over its window by QtMessageBoxes as any other (QtServicesTest).
TEST_F(MessageParentsTest, TheTaxCodesBoxesAndItsSaveDialogOpenOverIt)
{
    auto* window = shown<frmBrimol>(QStringLiteral("frmBrimol"));
    ASSERT_NE(window, nullptr);
    window->cmdCalcola_Click();
    expectOver(window, { { QStringLiteral("Vernubo 3.0 - Dati mancanti"), QStringLiteral("Non è stato immesso") } });

    window->findChild<QLabel*>(QStringLiteral("lblCodice"))->setText(QStringLiteral("RSSMRA80A01A001B"));
    d.printer.setNoPrinter(true);
    window->cmdStampa_Click();
    expectOver(window,
        { { QStringLiteral("Vernubo 3.0 - Stampa Scheda Codice Fiscale"),
              QStringLiteral("Premere OK per dare inizio alla stampa.") },
            { QStringLiteral("Vernubo 3.0"), QStringLiteral("Si è verificato un errore durante la stampa") },
            { QStringLiteral("Vernubo 3.0 - Salva le pagine in un file PDF"), QString() } });
}

// MessageCode::OkExclamation: a printer's error, over the tax code.
TEST_F(MessageParentsTest, APrintersErrorOpensOverTheWindowThatPrinted)
{
    auto* window = shown<frmBrimol>(QStringLiteral("frmBrimol"));
    ASSERT_NE(window, nullptr);
    window->findChild<QLabel*>(QStringLiteral("lblCodice"))->setText(QStringLiteral("RSSMRA80A01A001B"));
    d.printer.failAt(1);
    window->cmdStampa_Click();
    expectOver(window,
        { { QStringLiteral("Vernubo 3.0 - Stampa Scheda Codice Fiscale"),
              QStringLiteral("Premere OK per dare inizio alla stampa.") },
            { QStringLiteral("Vernubo 3.0"), QStringLiteral("Si è verificato un errore durante la stampa") } });
}

// MessageCode::OkCancelInformation: a declaration printed with its inputs missing.
TEST_F(MessageParentsTest, ADeclarationsBoxOpensOverIt)
{
    auto* window = shown<DeclarationWindow>(QStringLiteral("frmNascita"));
    ASSERT_NE(window, nullptr);
    window->lblStampa_Click();
    expectOver(window, { { QStringLiteral("Vernubo 3.0 - Dati insufficienti"), QString() } });
}
