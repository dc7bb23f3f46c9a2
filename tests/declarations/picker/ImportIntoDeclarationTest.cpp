/*
 * Opens every declaration window listed in the declaration index in turn and asks it to import
 * data. It then picks the only person in a one-record archive file by double-clicking that person
 * in the picker window. Before each import the test types a fact and chooses the female option,
 * where the window has them. Afterwards it checks three things: the common inputs take the
 * record's values, the window's own fact input follows its index entry, and the choices made
 * before the import survive.
 */
#include "support/TestServices.h"
#include "support/UserClick.h"

#include "archive/RubricaRecord.h"
#include "declarations/forms/DeclarationWindows.h"
#include "declarations/index/DeclarationIndex.h"
#include "declarations/picker/FindCity.h"
#include "declarations/picker/PickerWindows.h"
#include "declarations/template/DeclarationWindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

// "Importa Dati" of each real declaration window, through the real picker on a real archive file.
TEST(ImportIntoDeclaration, EachDeclarationTakesTheChosenPersonByDoubleClick)
{
    TestServices t;
    // Both sets of windows must be registered so that show and find can reach the declaration
    // windows and the picker by name.
    registerDeclarationWindows(t.windows);
    registerPickerWindows(t.windows);

    RubricaRecord person;
    person.setField(RubricaRecord::Cognome, QStringLiteral("VERDI"));
    person.setField(RubricaRecord::Nome, QStringLiteral("ANNA MARIA"));
    person.setField(RubricaRecord::LuogoNasc, QStringLiteral("CANTÙ"));
    person.setField(RubricaRecord::DataNasc, QStringLiteral("30/04/1971"));
    person.setField(RubricaRecord::Indirizzo, QStringLiteral("Corso Garibaldi"));
    person.setField(RubricaRecord::Num, QStringLiteral("12/b"));
    person.setField(RubricaRecord::Citta, QStringLiteral("COMO"));
    person.setField(RubricaRecord::Prov, QStringLiteral("CO"));
    person.setField(RubricaRecord::CodPostale, QStringLiteral("22100"));
    // The fields that one window or another copies into its own input.
    person.setField(RubricaRecord::CodFisc, QStringLiteral("VRDNMR71D70B639X"));
    person.setField(RubricaRecord::IVA, QStringLiteral("01234567890"));
    person.setField(RubricaRecord::Civile, QStringLiteral("coniugata"));
    person.setField(RubricaRecord::Leva, QStringLiteral("esente"));
    person.setField(RubricaRecord::Pensione, QStringLiteral("pensionata INPS cat. VO n. 123"));
    person.setField(RubricaRecord::Albo, QStringLiteral("iscritta all'albo dei medici"));
    person.setField(RubricaRecord::Associa, QStringLiteral("socia della Pro Loco"));
    person.setField(RubricaRecord::Famiglia, QStringLiteral("VERDI ANNA MARIA\r\nBIANCHI LUCA"));
    person.setField(RubricaRecord::Studio, QStringLiteral("il diploma di ragioneria"));
    // The file holds exactly this one record, so the picker lists a single entry, numbered 1.
    QFile file(QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.edb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(person.toBytes());
    file.close();

    // The record's city fills both txtCitta and txtQua, so both expect COMO.
    const QList<QPair<QString, QString>> expected = {
        { "txtCognome", "VERDI" },
        { "txtNome", "ANNA MARIA" },
        { "txtLuogoNasc", "CANTÙ" },
        { "txtDataNasc", "30/04/1971" },
        { "txtVia", "Corso Garibaldi" },
        { "txtNum", "12/b" },
        { "txtCitta", "COMO" },
        { "txtQua", "COMO" },
        { "txtProv", "CO" },
        { "txtCAP", "22100" },
        { "txtOggi", "12/12/2026" },
    };
    // SCOPED_TRACE puts the window's name on every failure inside the loop, since the same checks
    // run for each declaration.
    for (const DeclarationEntry& declaration : declarationIndex()) {
        const QString name = declaration.window;
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(t.windows.show(name));
        auto* form = t.windows.find<DeclarationWindow>(name);
        ASSERT_NE(form, nullptr);
        // What the user wrote and chose before the import: only the record's own fields change.
        const QString written = QStringLiteral("di vivere\ncon i genitori.");
        // Not every declaration has a plain-text txtCodFisc or an optFemmina, so a null from
        // findChild just skips that part of the setup and its later check.
        auto* fact = form->findChild<QPlainTextEdit*>(QStringLiteral("txtCodFisc"));
        if (fact) {
            fact->setPlainText(written);
        }
        auto* female = form->findChild<QRadioButton*>(QStringLiteral("optFemmina"));
        if (female) {
            userClick(female);
        }
        form->picDati_Click();

        auto* picker = t.windows.find<FindCity>(QStringLiteral("FindCity"));
        ASSERT_NE(picker, nullptr);
        // The tag is "Keep" followed by the window name without its first three characters, so
        // frmStudio gives KeepStudio.
        EXPECT_EQ(picker->callerTag(), QStringLiteral("Keep") + name.mid(3));
        ASSERT_EQ(picker->list1()->count(), 1);
        QListWidgetItem* entry = picker->list1()->item(0);
        EXPECT_EQ(entry->text(), QStringLiteral("VERDI ANNA MARIA - COMO (Rec. 1)"));
        // The double click goes to the list's viewport at the centre of the item's rectangle,
        // where a real click lands. The picker no longer being found afterwards shows the choice
        // was taken.
        picker->list1()->setCurrentItem(entry);
        const QRect place = picker->list1()->visualItemRect(entry);
        QTest::mouseDClick(picker->list1()->viewport(), Qt::LeftButton, {}, place.center());
        QApplication::processEvents();
        EXPECT_EQ(t.windows.find(QStringLiteral("FindCity")), nullptr);

        for (const auto& [input, text] : expected) {
            EXPECT_EQ(form->controlText(input), text) << input.toStdString();
        }
        // The window's own field takes what its tag names, from the same record.
        const DeclarationEntry* caller = findDeclaration(form->description().name);
        ASSERT_NE(caller, nullptr);
        if (caller->fillsCodFisc) {
            EXPECT_EQ(form->controlText(QStringLiteral("txtCodFisc")),
                QString(caller->codFiscPrefix + person.trimmed(caller->codFiscSource))
                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        } else if (fact) {
            EXPECT_EQ(form->controlText(QStringLiteral("txtCodFisc")), written);
        }
        if (female) {
            EXPECT_TRUE(female->isChecked());
            EXPECT_EQ(form->controlText(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
        }
        // Processing events after close lets the window go before the next declaration is shown.
        form->close();
        QApplication::processEvents();
    }
}
