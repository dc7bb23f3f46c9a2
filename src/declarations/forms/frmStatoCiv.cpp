#include "declarations/forms/frmStatoCiv.h"

#include "declarations/forms/FreeTextForm.h"
#include "declarations/index/ImportedInput.h"
#include "declarations/template/DeclarationForms.h"

#include <QComboBox>

namespace {

enum class Wording { Neutral, Masculine, Feminine };

// The five civil-status phrases, each in its three wordings, in the order the list offers them.
QStringList civilStatuses(Wording wording)
{
    struct Phrase {
        const char* neutral;
        const char* masculine;
        const char* feminine;
    };
    static const Phrase phrases[] = {
        { "celibe/nubile.", "celibe.", "nubile." },
        { "coniugato/a con (cognome e nome) dal (data del matrimonio).",
            "coniugato con (cognome e nome) dal (data del matrimonio).",
            "coniugata con (cognome e nome) dal (data del matrimonio)." },
        { "separato/a con (cognome e nome) dal (data della separazione).",
            "separato con (cognome e nome) dal (data della separazione).",
            "separata con (cognome e nome) dal (data della separazione)." },
        { "divorziato/a da (cognome e nome) dal (data del divorzio).",
            "divorziato da (cognome e nome) dal (data del divorzio).",
            "divorziata da (cognome e nome) dal (data del divorzio)." },
        { "vedovo/a di (cognome e nome) dal (data della morte del coniuge).",
            "vedovo di (cognome e nome) dal (data della morte del coniuge).",
            "vedova di (cognome e nome) dal (data della morte del coniuge)." },
    };
    QStringList list;
    for (const Phrase& phrase : phrases) {
        list.append(QString::fromLatin1(wording == Wording::Masculine ? phrase.masculine
                : wording == Wording::Feminine                        ? phrase.feminine
                                                                      : phrase.neutral));
    }
    return list;
}

using sheet::rowNamed;

} // namespace

// Civil status: "di essere" and a choice list of phrases, which the user may pick, edit or replace
// with any text. The filled page declares "di essere" and the list's text on one fixed line.
DeclarationDescription frmStatoCiv()
{
    const QString title = QStringLiteral("Dichiarazione sostitutiva della certificazione di stato civile");
    DeclarationDescription form = freeTextDeclaration({
        .title = title,
        .titleBox = { 420, 120, 6285, 285 },
        .titleLines = { { title, 9 } },
        .sanctionsTop = 3840,
        .headingTop = 4380,
        .introduction = QStringLiteral("di essere"),
        .introductionBox = { 240, 4860, 780, 195 },
        .bodyBox = { 1200, 4860, 6495, 360 },
    });

    // The list takes the place of the free text: one line, its phrases neutral until a sex is chosen.
    ControlRow& list = rowNamed(form.sheet, ImportedInput::txtCodFisc);
    list.kind = ControlKind::ComboBox;
    list.items = civilStatuses(Wording::Neutral);
    rowNamed(form.sheet, QStringLiteral("Label24")).caption = QStringLiteral("- ").repeated(28).trimmed();
    rowNamed(form.sheet, QStringLiteral("Label30")).caption = QStringLiteral("- ").repeated(15).trimmed();
    rowNamed(form.sheet, QStringLiteral("Label31")).caption = QStringLiteral("- - - - - - - - - -  -");

    DeclarationPage& page = form.page;
    page.facts = { { QStringLiteral("di essere {%1}").arg(ImportedInput::txtCodFisc), 0, 0, 1 } };
    page.filledSignatureGap = 9;
    page.blankFacts = marginLines({ QStringLiteral("di essere² ") + dots(115) + QStringLiteral(" .") });
    page.blankSignatureGap = 6;
    page.blankExtraFootnotes = marginLines(
        {
            QStringLiteral("² Indicare lo stato civile: celibe/nubile, coniugato/a con (cognome e nome) dal (data del "
                           "matrimonio), separato/a da (cognome e"),
            QStringLiteral("  nome) dal (data della separazione), divorziato/a da (cognome e nome) dal (data del "
                           "divorzio), vedovo/a di (cognome e nome)"),
            QStringLiteral("  dal (data della morte del coniuge)."),
        },
        0);
    return form;
}

void frmStatoCivWindow::optionChosen(const OptionGroup& group, bool masculine)
{
    DeclarationWindow::optionChosen(group, masculine);
    // Refilling the list empties its text: what was typed or picked comes back as it stood, in
    // whichever wording, for the user to pick again if it must follow the new choice.
    auto* list = controls().get<QComboBox>(ImportedInput::txtCodFisc);
    const QString kept = list->currentText();
    list->clear();
    list->addItems(civilStatuses(masculine ? Wording::Masculine : Wording::Feminine));
    list->setCurrentIndex(-1);
    list->setEditText(kept);
}
