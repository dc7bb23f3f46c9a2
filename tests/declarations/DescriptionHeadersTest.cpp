#include "declarations/template/DeclarationDescription.h"
#include "declarations/template/DeclarationForms.h"
#include "declarations/template/SheetRows.h"

#include <gtest/gtest.h>

// The descriptions are data: their headers bring no widget, so that they can be read and built
// without a window.
#ifdef QWIDGET_H
#error "a description header includes <QWidget>"
#endif

// The identity the pages print reads the inputs an import writes, under the same names.
TEST(DescriptionHeaders, TheIdentityPatternsReadTheImportedInputs)
{
    EXPECT_EQ(IdentityFull,
        QStringLiteral("{lblNasc} {txtLuogoNasc} il {txtDataNasc}, e residente a {txtCitta} ({txtProv}), CAP "
                       "{txtCAP}, in {txtVia} n. {txtNum}"));
    EXPECT_EQ(IdentityResidenceOnly,
        QStringLiteral("residente a {txtCitta} ({txtProv}), CAP {txtCAP}, in {txtVia} n. {txtNum}"));
    EXPECT_EQ(IdentityBirthOnly, QStringLiteral("{lblNasc} {txtLuogoNasc} il {txtDataNasc}"));
}
