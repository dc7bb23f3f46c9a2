#include "declarations/forms/TypedLineForm.h"

#include "declarations/index/ImportedInput.h"

DeclarationDescription typedLineDeclaration(const TypedLineForm& form)
{
    DeclarationDescription description = fixedFactDeclaration(form.fixed);
    description.addOwnInputs({ ImportedInput::txtCodFisc });
    const QRect& box = form.inputBox;
    QList<ControlRow> input = sheet::input(ImportedInput::txtCodFisc, box.left(), box.top(), box.width());
    input.first().twips = box;
    // The guide is the window's own line of dashes, not as many as the input's width would take.
    input[1].caption = QStringLiteral("- ").repeated(form.guideDashes).trimmed();
    description.sheet += input;

    // Twenty underscores a blank apart: room for a number or a name written by hand.
    QStringList spaced(20, QStringLiteral("_"));
    description.page.blankFacts = marginLines({ form.fixed.fact + form.blankMark });
    description.page.blankFacts.append({ spaced.join(u' '), 18, 18, 1 });
    return description;
}

DeclarationDescription numberDeclaration(const QString& title, const QString& statement)
{
    DeclarationDescription description = typedLineDeclaration({
        .fixed = {
            .title = title,
            .titleBox = { 180, 60, 6735, 615 },
            .titleTab = 2,
            .titleSize = 14,
            .fact = statement,
            .factBox = { 240, 4980, 4680, 390 },
            .layout = { .provinceWidth = 615,
                .closingBracketX = 5550,
                .provinceCommaX = 5670,
                .capCaptionX = 5940,
                .capX = 6360,
                .capCommaX = 7350 },
        },
        .inputBox = { 4980, 4860, 2595, 315 },
        .guideDashes = 22,
    });
    // As typed: blanks around it kept, never in capitals, never wrapped as a paragraph.
    description.page.facts.append({ QStringLiteral("{%1}").arg(ImportedInput::txtCodFisc), 25, 18, 1 });
    description.panelSize = { 9255, 6330 };
    return description;
}
