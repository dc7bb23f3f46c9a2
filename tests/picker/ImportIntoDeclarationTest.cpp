/*
 * Writes an archive holding one person, then for each of seven declaration windows presses its
 * import picture, double-clicks the one entry the picker lists and checks every input the person
 * fills. TestServices provides the window registry and the archive folder; both the declaration
 * and the picker windows are registered before any is shown, because the declaration opens the
 * picker.
 */
#include "common/TestServices.h"

#include "archive/RubricaRecord.h"
#include "declarations/forms/DeclarationWindows.h"
#include "declarations/template/DeclarationWindow.h"
#include "picker/FindCity.h"
#include "picker/PickerWindows.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

// "Importa Dati" of each real declaration window, through the real picker on a real archive file.
TEST(ImportIntoDeclaration, EachDeclarationTakesTheChosenPersonByDoubleClick)
{
    TestServices t;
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
    // One record written to Rubrica.edb in the archive folder, so the picker lists exactly one
    // entry, numbered 1.
    QFile file(QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.edb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(person.toBytes());
    file.close();

    // txtQua is expected to repeat the city, and txtOggi to hold a value the record does not
    // carry.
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
    for (const char* name :
        { "frmNascita", "frmResidenz", "frmVita", "frmPolitici", "frmPenale", "frmAssolvo", "frmTutore" }) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(t.windows.show(QString::fromLatin1(name)));
        auto* form = t.windows.find<DeclarationWindow>(QString::fromLatin1(name));
        ASSERT_NE(form, nullptr);
        form->picDati_Click();

        auto* picker = t.windows.find<FindCity>(QStringLiteral("FindCity"));
        ASSERT_NE(picker, nullptr);
        // The picker is tagged with its caller: for frmNascita, "Keep" plus the name after its
        // first three letters gives KeepNascita.
        EXPECT_EQ(picker->callerTag(), QStringLiteral("Keep") + QString::fromLatin1(name).mid(3));
        ASSERT_EQ(picker->list1()->count(), 1);
        QListWidgetItem* entry = picker->list1()->item(0);
        // Surname, name, a dash, the city and the record number; the birthplace and address are
        // not shown.
        EXPECT_EQ(entry->text(), QStringLiteral("VERDI ANNA MARIA - COMO (Rec. 1)"));
        picker->list1()->setCurrentItem(entry);
        const QRect place = picker->list1()->visualItemRect(entry);
        // The entry is made current before the double-click, which lands at the centre of its
        // rectangle in the viewport; processing events lets the picker close, so it is no longer
        // found by name.
        QTest::mouseDClick(picker->list1()->viewport(), Qt::LeftButton, {}, place.center());
        QApplication::processEvents();
        EXPECT_EQ(t.windows.find(QStringLiteral("FindCity")), nullptr);

        for (const auto& [input, text] : expected) {
            auto* edit = form->findChild<QLineEdit*>(input);
            ASSERT_NE(edit, nullptr) << input.toStdString();
            EXPECT_EQ(edit->text(), text) << input.toStdString();
        }
        form->close();
        QApplication::processEvents();
    }
}
