#include "support/TestServices.h"
#include "support/UserPaste.h"

#include "app/AllWindows.h"
#include "windowing/InputText.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a paste left: the box's text, the messages shown and the beeps.
struct Outcome {
    QString text;
    QStringList messages;
    int beeps = 0;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* os)
{
    *os << '"' << outcome.text.toStdString() << "\", messages: \""
        << outcome.messages.join(QStringLiteral("\", \"")).toStdString() << "\", beeps: " << outcome.beeps;
}

} // namespace

// Every box whose keys a rule judges (digits only, province letters, capitals) takes Ctrl+V as X
// sends it, with its control character, as Shift+Insert and its menu's "Incolla": the same text goes
// in, or the same rule refuses it with the same message or beep.
TEST(PasteKeys, CtrlVPastesAsShiftInsertAndTheMenuDoInEveryBoxWithAKeyRule)
{
    const QString twoDigitsOfTheDay
        = QStringLiteral("Utilizzare non più di due cifre per indicare il giorno di nascita.");
    const QString provinceLetters
        = QStringLiteral("Inserire soltanto le due lettere indicanti la sigla della Provincia di nascita.");
    const QString wholeNumbers
        = QStringLiteral("Digitare solo caratteri numerici e utilizzare unicamente numeri interi.");
    struct Row {
        const char* window;
        const char* box;
        QString pasted;
        Outcome expected;
    };
    const Row rows[] = {
        { "frmBrimol", "txtAnno", QStringLiteral("1980"), { QStringLiteral("1980"), {}, 0 } },
        // Longer than the year's four digits: refused whole.
        { "frmBrimol", "txtAnno", QStringLiteral("19805"), { QString(), {}, 1 } },
        { "frmBrimol", "txtGiorno", QStringLiteral("07"), { QStringLiteral("07"), {}, 0 } },
        { "frmBrimol", "txtGiorno", QStringLiteral("123"), { QStringLiteral("12"), { twoDigitsOfTheDay }, 0 } },
        { "frmBrimol", "txtMese", QStringLiteral("11"), { QStringLiteral("11"), {}, 0 } },
        { "frmBrimol", "txtProv", QStringLiteral("ROMA"), { QStringLiteral("RO"), { provinceLetters }, 0 } },
        { "frmEuro", "Text2", QStringLiteral("1000"), { QStringLiteral("1000"), {}, 0 } },
        { "frmEuro", "Text2", QStringLiteral("1.000"), { QString(), { wholeNumbers }, 0 } },
        { "frmArchivio", "txtProv", QStringLiteral("MI"), { QStringLiteral("MI"), {}, 0 } },
        // A character the archive cannot hold.
        { "frmArchivio", "txtProv", QStringLiteral("MΩ"), { QString(), {}, 1 } },
        { "frmNascita", "txtProv", QStringLiteral("CO"), { QStringLiteral("CO"), {}, 0 } },
        { "frmNascita", "txtProv", QStringLiteral("Ω"), { QString(), {}, 1 } },
    };

    TestServices t;
    registerAllWindows(t.windows, [] {});
    for (const Row& row : rows) {
        for (const PasteWay way : { PasteWay::Keys, PasteWay::Menu, PasteWay::CtrlV }) {
            SCOPED_TRACE(std::string(row.window) + " " + row.box + " " + row.pasted.toStdString() + ", " + nameOf(way));
            const QString name = QString::fromLatin1(row.window);
            ASSERT_TRUE(t.windows.show(name));
            QWidget* window = t.windows.find(name);
            QApplication::setActiveWindow(window);
            auto* box = window->findChild<QWidget*>(QString::fromLatin1(row.box));
            ASSERT_NE(box, nullptr);
            // A placeholder gives way to the focus, as before any paste a user makes.
            box->setFocus();
            t.messages.clear();
            userPaste(box, row.pasted, way);
            QStringList messages;
            for (const auto& asked : t.messages.asked()) {
                messages << asked.text;
            }
            EXPECT_EQ((Outcome { inputText(box), messages, t.messages.beeps() }), row.expected);
            t.windows.closeAll();
            QApplication::processEvents();
        }
    }
}
