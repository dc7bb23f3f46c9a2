#pragma once

// The archive window opened on a temporary archive folder, and the helpers its tests share.

#include "ArchiveHolder.h"
#include "ArchiveTestSupport.h"

#include "archive/ArchiveWindow.h"
#include "archive/ArchiveWindows.h"
#include "archive/RecordListWindow.h"
#include "support/TestServices.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The question "Elimina" asks on the first record.
inline const QString deletionQuestion = QStringLiteral("Si vuole proprio cancellare il Record N.  1?");

// A pointer move without a button over the middle of a widget (or at a point of it).
inline void moveOver(QWidget* widget, QPoint at = QPoint(-1, -1))
{
    if (at.x() < 0) {
        at = widget->rect().center();
    }
    QMouseEvent move(
        QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Types characters one key event each, whatever the keyboard would need for them.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

struct ArchiveWindowTest : ::testing::Test {
    FailingFiles files; // the window's file steps: the real ones until a test fails one
    TestServices t;
    QPointer<ArchiveWindow> window;

    void SetUp() override
    {
        registerArchiveWindows(t.windows, files);
        t.windows.registerMainWindow(QStringLiteral("frmVernubo"), [](Windows& w) {
            return new VernuboWindow(w, WindowSpec { .name = QStringLiteral("frmVernubo"), .size = QSize(3000, 3000) });
        });
        t.windows.registerWindow(QStringLiteral("frmInfoVNB"), [](Windows& w) {
            return new VernuboWindow(w, WindowSpec { .name = QStringLiteral("frmInfoVNB"), .size = QSize(3000, 3000) });
        });
        t.windows.show(QStringLiteral("frmArchivio"));
        window = t.windows.find<ArchiveWindow>(QStringLiteral("frmArchivio"));
        window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    }

    QString edb() const { return QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.edb")); }
    void store(const QList<RubricaRecord>& records) { writeFile(edb(), bytesOf(records)); }
    template <typename T = QWidget> T* control(const char* name) const
    {
        return window->findChild<T*>(QString::fromUtf8(name));
    }
    QString text(const char* name) const
    {
        if (auto* edit = control<QLineEdit>(name)) {
            return edit->text();
        }
        if (auto* plain = control<QPlainTextEdit>(name)) {
            return plain->toPlainText();
        }
        return control<QComboBox>(name)->currentText();
    }
    QString lastMessage() const { return t.messages.asked().isEmpty() ? QString() : t.messages.asked().last().text; }
    QString lastTitle() const { return t.messages.asked().isEmpty() ? QString() : t.messages.asked().last().title; }
    // The last message, the only one with a beep since the messages were cleared, says that the
    // archive is in use, with the title and icon of the archive's errors.
    void expectArchiveInUseSaid() const
    {
        EXPECT_EQ(lastMessage(), archiveInUseText);
        EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
        ASSERT_FALSE(t.messages.asked().isEmpty());
        EXPECT_EQ(t.messages.asked().last().code, MessageCode::OkExclamation);
        EXPECT_EQ(t.messages.beeps(), 1);
    }
    void trigger(const char* action) { window->findChild<QAction*>(QString::fromUtf8(action))->trigger(); }

    static QList<RubricaRecord> numbered(int count)
    {
        QList<RubricaRecord> records;
        for (int i = 1; i <= count; ++i) {
            records.append(person(QStringLiteral("COGNOME%1").arg(i), QStringLiteral("NOME%1").arg(i)));
        }
        return records;
    }
};
