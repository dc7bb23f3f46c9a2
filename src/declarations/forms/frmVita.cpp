/*
 * Builds the existence-in-life declaration from the fixed-fact form with one stated fact, then
 * gives its window its own sizes.
 */
#include "declarations/forms/FixedFactForm.h"
#include "declarations/template/DeclarationForms.h"

// Existence in life.
DeclarationDescription frmVita()
{
    DeclarationDescription form = fixedFactDeclaration({
        .title = QStringLiteral("Dichiarazione sostitutiva della certificazione di esistenza in vita"),
        .titleBox = { 420, 120, 6285, 285 },
        .titleTab = 6,
        .fact = QStringLiteral("la propria esistenza in vita."),
        .legalBasisTop = 480,
        .layout = { .provinceWidth = 375, .closingBracketX = 5640 },
    });
    // Set after the call, these sizes replace whatever fixedFactDeclaration gave the description.
    form.panelSize = { 9255, 6330 };
    form.clientSize = { 9495, 6450 };
    return form;
}
