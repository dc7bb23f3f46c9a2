// The association, citizenship, VAT-number and tax-code windows: what their listings and the tests
// over every registered form do not show.

#include "DeclarationWindowFixture.h"
#include "ListingRun.h"

#include "declarations/index/DeclarationIndex.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <tuple>

namespace {

// Each row describes one window whose txtCodFisc holds that window's own line instead of a tax
// code. It gives the Label14 sentence before and after a sex option is clicked, the own line's
// opening text, and whether the line is multi-line. It also names the record field the import
// copies into it and the dashed guide shown under a one-line input.
struct OwnLineCase {
    const char* window;
    QString design; // Label14 when the window opens
    QString masculine; // Label14 after "M"; the design text when the sex does not change it
    QString feminine;
    QString initial; // txtCodFisc when the window opens
    bool multiLine; // txtCodFisc takes Enter as a line break
    RubricaRecord::Field imported; // what "Importa Dati" puts into txtCodFisc
    // Left empty for frmAssocia, whose multi-line own line has no guide to check.
    QString guide; // the dashed line under a one-line txtCodFisc
};

// Builds the rows anew on each call. frmIva and frmFiscale repeat one sentence three times because
// their wording has no gendered form, while frmAssocia and frmCitizen give distinct masculine and
// feminine texts.
QList<OwnLineCase> ownLineCases()
{
    const QString iva = QStringLiteral("che il numero della propria partita IVA è il seguente:");
    const QString fiscale = QStringLiteral("che il numero del proprio codice fiscale è il seguente:");
    // Shared by the two number windows; frmCitizen's guide is shorter.
    const QString numberGuide = QStringLiteral("- - - - - - - - - - - - - - - - - - - - - -");
    return {
        { "frmAssocia", QStringLiteral("di essere iscritto/a presso le seguenti associazioni o formazioni sociali:"),
            QStringLiteral("di essere iscritto presso le seguenti associazioni o formazioni sociali:"),
            QStringLiteral("di essere iscritta presso le seguenti associazioni o formazioni sociali:"),
            QStringLiteral("(denominazione dell'associazione o formazione sociale) dal (data di iscrizione)."), true,
            RubricaRecord::Associa },
        { "frmCitizen", QStringLiteral("di essere cittadino/a italiano/a secondo le risultanze del comune di"),
            QStringLiteral("di essere cittadino italiano secondo le risultanze del comune di"),
            QStringLiteral("di essere cittadina italiana secondo le risultanze del comune di"), QString(), false,
            RubricaRecord::LuogoNasc, QStringLiteral("- - - - - - - - - - - - - - -") },
        { "frmIva", iva, iva, iva, QString(), false, RubricaRecord::IVA, numberGuide },
        { "frmFiscale", fiscale, fiscale, fiscale, QString(), false, RubricaRecord::CodFisc, numberGuide },
    };
}

// The expected focus order through the identity block, with txtCodFisc placed between txtNum and
// txtQua. The walk test compares the visited object names with this list exactly, and fill uses it
// to reach every input.
const QStringList TabOrder { QStringLiteral("txtCognome"), QStringLiteral("txtNome"), QStringLiteral("txtLuogoNasc"),
    QStringLiteral("txtDataNasc"), QStringLiteral("txtCitta"), QStringLiteral("txtProv"), QStringLiteral("txtCAP"),
    QStringLiteral("txtVia"), QStringLiteral("txtNum"), QStringLiteral("txtCodFisc"), QStringLiteral("txtQua"),
    QStringLiteral("txtOggi") };

class TypedLineWindowsTest : public DeclarationWindowFixture {
protected:
    // Every input filled, the window's own line with text.
    static void fill(DeclarationWindow* window, const QString& own)
    {
        // Only txtCodFisc gets the caller's text, so an incomplete verdict can come only from the
        // own line; every other input gets "x" and counts as filled.
        for (const QString& name : TabOrder) {
            listing::setText(control(window, name), name == QLatin1String("txtCodFisc") ? own : QStringLiteral("x"));
        }
    }

    // The printed lines after the heading "DICHIARA" and its empty line, up to the consent.
    QStringList declaredLines() const
    {
        // Skips the heading and the empty line after it, then advances end to the first line
        // mentioning the consent, or to the page's end, so the slice holds only what the window
        // declares.
        const QStringList printed = t.printer.lastTexts();
        const qsizetype heading = printed.indexOf(QStringLiteral("DICHIARA"));
        qsizetype end = heading + 2;
        while (end < printed.size() && !printed.at(end).contains(QStringLiteral("autorizza il trattamento"))) {
            ++end;
        }
        return printed.mid(heading + 2, end - heading - 2);
    }
};

} // namespace

// For each own-line window, opens it through openCertification with the expected introduction and
// own text. It checks the guide, checks that the own line takes 300 characters, then walks every
// input with Enter.
TEST_F(TypedLineWindowsTest, OpenWithTheirSentenceAndOwnLineAndWalkTheOwnLineBeforeThePlaceOfSigning)
{
    for (const OwnLineCase& c : ownLineCases()) {
        SCOPED_TRACE(c.window);
        DeclarationWindow* window
            = openCertification(c.window, { .introduction = c.design, .own = c.initial, .ownTakesLines = c.multiLine });
        ASSERT_NE(window, nullptr);
        QWidget* own = control(window, QStringLiteral("txtCodFisc"));
        // Multi-line own lines carry no guide, so only one-line windows are checked for Label34.
        if (!c.multiLine) {
            EXPECT_EQ(window->controlText(QStringLiteral("Label34")), c.guide);
        }
        // No length of its own: longer than any archive field.
        const QString longText = QStringLiteral("0123456789").repeated(30);
        // 300 characters: ten digits repeated thirty times, with no cut at any length.
        listing::setText(own, longText);
        EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")), longText);
        // Restores the opening text so the walk below starts from the window's opening state, and
        // any line break found afterwards comes from the walk.
        listing::setText(own, c.initial);

        // Enter walks the inputs; in a multi-line list it breaks the line and Tab moves on.
        QStringList walked;
        // Each step records the focused widget and presses Return. When focus stays put, only a
        // multi-line own line may keep it, and Tab then moves on, so the walk has exactly
        // TabOrder.size() steps for either kind of window.
        control(window, TabOrder.first())->setFocus();
        for (qsizetype i = 0; i < TabOrder.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            walked.append(focused->objectName());
            QTest::keyClick(focused, Qt::Key_Return);
            QApplication::processEvents();
            // Return was taken as a line break rather than a move, which is allowed only in a
            // multi-line own line.
            if (QApplication::focusWidget() == focused) {
                EXPECT_TRUE(c.multiLine) << focused->objectName().toStdString();
                QTest::keyClick(focused, Qt::Key_Tab);
            }
        }
        EXPECT_EQ(walked, TabOrder);
        // After txtOggi, the last input, focus goes to the masculine option rather than back to
        // txtCognome.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("optMaschio"));
        // A newline appears in the own line exactly where Return was absorbed, tying the focus
        // behaviour above to the text.
        EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")).contains(u'\n'), c.multiLine);
        window->close();
    }
}

// Clicks the options female, male, female, and checks that the sentence and the subject label
// follow the last click while the typed own line stays as it is.
TEST_F(TypedLineWindowsTest, TheSexOptionsSetTheSentenceWhereItIsGendered)
{
    for (const OwnLineCase& c : ownLineCases()) {
        SCOPED_TRACE(c.window);
        DeclarationWindow* window = open(c.window);
        listing::setText(control(window, QStringLiteral("txtCodFisc")), QStringLiteral("typed"));
        // Every order of clicks: the last one sets the sentence.
        for (const auto& [option, sentence, subject] : { std::tuple { "optFemmina", c.feminine, "La sottoscritta" },
                 { "optMaschio", c.masculine, "Il sottoscritto" }, { "optFemmina", c.feminine, "La sottoscritta" } }) {
            // Focus is put on txtQua first, so the check that each click sends focus to txtCognome
            // sees a real move.
            control(window, QStringLiteral("txtQua"))->setFocus();
            click(control(window, QString::fromLatin1(option)));
            EXPECT_EQ(window->controlText(QStringLiteral("Label14")), sentence) << option;
            EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QString::fromUtf8(subject));
            EXPECT_EQ(QApplication::focusWidget(), control(window, QStringLiteral("txtCognome")));
        }
        // Switching sex rewrites Label14 and lblIo but never txtCodFisc.
        EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")), QStringLiteral("typed"));

        // "Vuota" empties the own line too, the hint does not come back, the sentence stays.
        click(control(window, QStringLiteral("lblVuota")));
        EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")), QString());
        EXPECT_EQ(window->controlText(QStringLiteral("txtOggi")), QString());
        // The last click was optFemmina, so the feminine sentence is the one "Vuota" must leave in
        // place.
        EXPECT_EQ(window->controlText(QStringLiteral("Label14")), c.feminine);
        window->close();
    }
}

// Each row fills every input, answers Cancel, and reads the title of the single message shown. The
// print-confirmation title means the window judged the form complete; the insufficient-data title
// means it did not.
TEST_F(TypedLineWindowsTest, TheOwnLineIsRequiredOnlyForBeingMoreThanBlanks)
{
    struct Row {
        const char* window;
        QString own;
        bool complete;
    };
    const Row rows[] = {
        { "frmIva", QStringLiteral("   "), false },
        { "frmFiscale", QString(), false },
        { "frmCitizen", QStringLiteral(" \u00A0 "), true }, // a no-break space is no blank
        { "frmIva", QStringLiteral("x"), true }, // any content and any length
        { "frmAssocia", QStringLiteral("\n\n"), true }, // line breaks are content
        { "frmAssocia", QStringLiteral("  "), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.window) + " [" + row.own.toStdString() + "]");
        DeclarationWindow* window = open(row.window);
        fill(window, row.own);
        // Clearing first makes asked() hold only what this print request raised, so a size of 1
        // shows no second message followed.
        t.messages.clear();
        // With Cancel as the answer, a complete form stops at the confirmation question.
        t.messages.answer(MessageAnswer::Cancel);
        window->lblStampa_Click();
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().title,
            row.complete ? QStringLiteral("Vernubo 3.0 - Stampa Autocertificazione")
                         : QStringLiteral("Vernubo 3.0 - Dati insufficienti"));
        window->close();
    }
}

// frmAssocia's own line is never touched, so its opening hint stays. The nine inputs before
// txtCodFisc and txtQua are filled, while txtOggi keeps what the window puts there. The print must
// then go through with the hint printed as the declared text.
TEST_F(TypedLineWindowsTest, TheUntouchedHintOfTheAssociationsCountsAsFilledAndPrints)
{
    DeclarationWindow* window = open("frmAssocia");
    // TabOrder.mid(0, 9) runs from txtCognome to txtNum.
    for (const QString& name : TabOrder.mid(0, 9)) {
        listing::setText(control(window, name), QStringLiteral("x"));
    }
    listing::setText(control(window, QStringLiteral("txtQua")), QStringLiteral("Milano"));
    window->lblStampa_Click();
    ASSERT_EQ(t.printer.documents().size(), 1);
    // The design sentence, an empty line, the hint, and the empty line before the consent.
    EXPECT_EQ(declaredLines(),
        (QStringList { QStringLiteral("di essere iscritto/a presso le seguenti associazioni o formazioni sociali:"),
            QString(),
            QStringLiteral("(denominazione dell'associazione o formazione sociale) dal (data di iscrizione)."),
            QString() }));
}

// Prints frmCitizen with a 100-character municipality and with a short padded one, and the number
// windows with a 60-character and a padded number. It finds the printed line holding the typed
// text and checks its font size, its right margin and that no character is lost.
TEST_F(TypedLineWindowsTest, TypedLinesPrintAsTypedAndWhatIsWiderThanThePageGoesOnAtTheNextLine)
{
    const QString municipality = QStringLiteral("San Giovanni in Persiceto, frazione di Decima e Le Budrie, "
                                                "ufficio di stato civile e anagrafe civica");
    // "IT", fifty digits and eight letters: 2 + 50 + 8 = 60 characters, above the 50 the wrapping
    // check below uses as its threshold.
    const QString number = QStringLiteral("IT") + QStringLiteral("0123456789").repeated(5) + QStringLiteral("ABCDEFGH");
    // Guards the lengths that the wrapping expectation depends on.
    ASSERT_EQ(municipality.size(), 100);
    ASSERT_EQ(number.size(), 60);
    struct Row {
        const char* window;
        QString typed;
        QString line; // the fixed line the typed text is printed in
    };
    const Row rows[] = {
        { "frmCitizen", municipality,
            QStringLiteral("di essere cittadino/a italiano/a secondo le risultanze del comune di² ") + municipality
                + u'.' },
        { "frmCitizen", QStringLiteral("  Roma "),
            QStringLiteral("di essere cittadino/a italiano/a secondo le risultanze del comune di²   Roma .") },
        { "frmIva", number, number },
        { "frmFiscale", QStringLiteral(" rssmra 30b01 h501x "), QStringLiteral(" rssmra 30b01 h501x ") },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.window) + " " + row.typed.toStdString());
        DeclarationWindow* window = open(row.window);
        fill(window, row.typed);
        window->lblStampa_Click();
        ASSERT_EQ(t.printer.documents().size(), 1);
        const RecordingPrinter::Document& page = t.printer.documents().last();
        // The line and its continuations: from its first piece up to the empty line after it.
        auto text = std::find_if(page.begin(), page.end(), [&row](const RecordingPrinter::Text& printed) {
            // Matches the first non-empty printed text that is a prefix of the expected line; for
            // a wrapped line that is its first piece.
            return !printed.text.isEmpty() && row.line.startsWith(printed.text);
        });
        ASSERT_NE(text, page.end());
        QStringList pieces;
        // A separate recording printer measures each piece with the piece's own font, so the
        // margin check uses the printer's metric rather than a character count.
        RecordingPrinter measure;
        for (; text != page.end() && !text->text.isEmpty(); ++text) {
            pieces.append(text->text);
            // A line made only of the typed number prints at 18 points; a line framed by a
            // sentence prints at 14.
            EXPECT_EQ(text->size, row.line == row.typed ? 18 : 14);
            // Nothing passes the right edge of the printable area.
            measure.setStartOfJob(1);
            measure.setFontName(text->fontName);
            measure.setFontSize(text->size);
            measure.setBold(text->bold);
            EXPECT_LE(text->x + measure.textWidth(text->text), measure.pageWidth()) << text->text.toStdString();
        }
        // Every character reaches the page, in order; only a blank where the line breaks is dropped.
        EXPECT_EQ(pieces.join(QString()).remove(u' '), QString(row.line).remove(u' '))
            << pieces.join(u'|').toStdString();
        // Wrapping happens exactly when the typed text passes 50 characters: the 100- and
        // 60-character rows break, while "  Roma " and the padded tax code stay whole.
        EXPECT_EQ(pieces.size() > 1, row.typed.size() > 50) << pieces.join(u'|').toStdString();
        if (pieces.size() == 1) {
            EXPECT_EQ(pieces.first(), row.line); // blanks as typed
        }
        // Clears the recorded documents so the next row's single-document assertion holds.
        t.printer.reset();
        window->close();
    }
}

// frmAssocia turns lblStampa back to black when the pointer moves from it onto Label21 or onto the
// own line; frmCitizen leaves it red. With the close picture pressed, a move over the own line
// closes frmAssocia but not frmCitizen.
TEST_F(TypedLineWindowsTest, TheSanctionsAndTheAssociationsResetTheBarAsTheBackgroundDoes)
{
    for (const char* name : { "frmAssocia", "frmCitizen" }) {
        SCOPED_TRACE(name);
        const bool resets = QString::fromLatin1(name) == QLatin1String("frmAssocia");
        DeclarationWindow* window = open(name);
        QWidget* own = control(window, QStringLiteral("txtCodFisc"));
        // A QPlainTextEdit receives mouse moves in its viewport, so for frmAssocia's multi-line
        // own line the move targets the viewport; frmCitizen's one-line input takes moves itself.
        QWidget* ownSurface = resets ? qobject_cast<QPlainTextEdit*>(own)->viewport() : own;
        for (QWidget* over : { control(window, QStringLiteral("Label21")), ownSurface }) {
            // Moving over lblStampa first lights it, so the following move shows whether the
            // colour is reset.
            moveOver(control(window, QStringLiteral("lblStampa")));
            moveOver(over);
            EXPECT_EQ(colourOf(window, "lblStampa"), resets ? QColor(0, 0, 0) : QColor(255, 0, 0))
                << over->objectName().toStdString();
        }
        // With the close armed, a move over them closes the window.
        QTest::mousePress(control(window, QStringLiteral("picClose01")), Qt::LeftButton, {}, QPoint(3, 3));
        moveOver(ownSurface);
        // A closed window is no longer found in t.windows, so a null result shows that the move
        // closed it.
        EXPECT_EQ(t.windows.find(QString::fromLatin1(name)) == nullptr, resets);
        // Only the window that stayed open still needs closing.
        if (!resets) {
            window->close();
        }
    }
}

// For each own-line window, finds its caller tag ("Keep" plus the window name from its fourth
// character) and asks importedTexts what an import would write. txtCodFisc must receive the
// trimmed record field named in the case.
TEST_F(TypedLineWindowsTest, ImportaDatiFillsTheOwnLineFromTheRecordField)
{
    RubricaRecord person;
    // Blanks around the place of birth show that the import trims what it copies; the town of
    // residence differs so a wrong field shows.
    person.setField(RubricaRecord::LuogoNasc, QStringLiteral("  CANTÙ "));
    person.setField(RubricaRecord::Citta, QStringLiteral("COMO"));
    person.setField(RubricaRecord::IVA, QStringLiteral("01234567890"));
    person.setField(RubricaRecord::CodFisc, QStringLiteral("VRDNMR71D70B639X"));
    person.setField(RubricaRecord::Associa, QStringLiteral("socia della Pro Loco"));
    for (const OwnLineCase& c : ownLineCases()) {
        SCOPED_TRACE(c.window);
        // frmCitizen gives "KeepCitizen".
        const DeclarationEntry* caller = findCallerTag(QStringLiteral("Keep") + QString::fromLatin1(c.window).mid(3));
        ASSERT_NE(caller, nullptr);
        const QList<QPair<QString, QString>> texts = importedTexts(*caller, person);
        const auto own = std::find_if(
            texts.begin(), texts.end(), [](const auto& text) { return text.first == QLatin1String("txtCodFisc"); });
        ASSERT_NE(own, texts.end());
        // The citizenship takes the place of birth, not the town of residence.
        EXPECT_EQ(own->second, person.trimmed(c.imported));
    }
}

// Text the inputs can hold is set and kept. Then a typed "Ω" and an inserted pair of Japanese
// characters must each be refused with one beep, leaving the text unchanged.
TEST_F(TypedLineWindowsTest, EveryOwnInputRefusesWhatTheCodePageCannotHold)
{
    // The inputs these windows add to the identity block, typed into and pasted into.
    const std::pair<const char*, QStringList> rows[] = {
        { "frmFiglio", { QStringLiteral("txtCodFisc"), QStringLiteral("txtNato"), QStringLiteral("txtData") } },
        { "frmFamiglia", { QStringLiteral("txtCodFisc") } },
        { "frmPensione", { QStringLiteral("txtCodFisc") } },
        { "frmAlbo", { QStringLiteral("txtCodFisc") } },
        { "frmAssocia", { QStringLiteral("txtCodFisc") } },
        { "frmCitizen", { QStringLiteral("txtCodFisc") } },
        { "frmIva", { QStringLiteral("txtCodFisc") } },
        { "frmFiscale", { QStringLiteral("txtCodFisc") } },
    };
    // An accented letter, a euro sign and a no-break space, all of which the inputs accept.
    const QString held = QStringLiteral("Cantù € 1\u00A0");
    for (const auto& [name, inputs] : rows) {
        DeclarationWindow* window = open(name);
        for (const QString& input : inputs) {
            SCOPED_TRACE(std::string(name) + " " + input.toStdString());
            QWidget* own = control(window, input);
            listing::setText(own, held);
            EXPECT_EQ(window->controlText(input), held);
            // Beeps are counted from here, so the two refusals below must add exactly two.
            const int beeps = t.messages.beeps();
            own->setFocus();
            // A key event carrying only text and no known key tests the typing path.
            QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ω"));
            QApplication::sendEvent(own, &typed);
            // Inserting directly into the widget tests the paste path: QLineEdit::insert or
            // QPlainTextEdit::insertPlainText, depending on the input's type.
            if (auto* line = qobject_cast<QLineEdit*>(own)) {
                line->insert(QStringLiteral("日本"));
            } else {
                qobject_cast<QPlainTextEdit*>(own)->insertPlainText(QStringLiteral("日本"));
            }
            EXPECT_EQ(window->controlText(input), held);
            EXPECT_EQ(t.messages.beeps(), beeps + 2);
        }
        window->close();
    }
}
