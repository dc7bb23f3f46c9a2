// Where the declaration windows stand their controls: left, top, width and height in twips, each
// in the box that holds it.

#include "DeclarationWindowFixture.h"

#include "declarations/template/DeclarationWindow.h"
#include "platform/Twips.h"

#include <gtest/gtest.h>

namespace {

class SheetGeometryTest : public DeclarationWindowFixture { };

TEST_F(SheetGeometryTest, ControlsStandWhereTheirSheetPutsThem)
{
    struct Case {
        const char* window;
        const char* control;
        QRect twips; // in its box: the sheet, Picture3 for the deceased's sex, frmSesso for the options
    };
    const Case cases[] = {
        { "frmMorte", "FM", { 60, 60, 495, 375 } },
        { "frmMorte", "FF", { 1140, 60, 435, 375 } },
        // The housewife's town and province stand a little right of the other windows'.
        { "frmCasaling", "txtCitta", { 1500, 2520, 3135, 285 } },
        { "frmCasaling", "txtProv", { 4980, 2520, 555, 285 } },
        // The declarant's sex frame, as the tax-code declaration's sheet places it for every window.
        { "frmFiscale", "frmSesso", { 7080, 120, 735, 855 } },
        { "frmFiscale", "optMaschio", { 120, 240, 495, 240 } },
        { "frmFiscale", "optFemmina", { 120, 480, 495, 240 } },
        // "(FIRMA)" stands a little lower under the signature line of these two sheets.
        { "frmPolitici", "Label20", { 6060, 5820, 720, 195 } },
        { "frmPenale", "Label20", { 6060, 5820, 720, 195 } },
        { "frmVita", "Label20", { 6060, 5805, 720, 195 } },
        // A few sheets draw boxes taller than the common 285 twips.
        { "frmFiscale", "txtCognome", { 1920, 1200, 2535, 315 } },
        { "frmFiscale", "txtLuogoNasc", { 1320, 1860, 3255, 300 } },
        { "frmFiscale", "txtNum", { 5880, 3240, 615, 300 } },
        { "frmFiscale", "txtOggi", { 2760, 5400, 1335, 300 } },
        { "frmCasaling", "txtCognome", { 1620, 1200, 2775, 315 } },
        { "frmCasaling", "txtLuogoNasc", { 1020, 1860, 3555, 300 } },
        { "frmCasaling", "txtNum", { 5880, 3240, 615, 300 } },
        { "frmCasaling", "txtOggi", { 2760, 5400, 1335, 300 } },
        { "frmMorte", "txtCodFisc", { 4020, 4020, 3675, 315 } },
        { "frmMorte", "txtData", { 6060, 4440, 1635, 315 } },
        { "frmConforme", "Label21", { 240, 3480, 7635, 495 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control);
        DeclarationWindow* window = open(QString::fromLatin1(c.window));
        EXPECT_EQ(control(window, QString::fromLatin1(c.control))->geometry(), twips::toPixels(c.twips));
        window->close();
    }
}

// The red hints under the inputs are sheet labels like the words between them: same face, size
// and weight.
TEST_F(SheetGeometryTest, HintsShowInTheSheetsLabelFont)
{
    for (const char* name : { "frmNascita", "frmAssolvo", "frmStatoCiv" }) {
        SCOPED_TRACE(name);
        DeclarationWindow* window = open(QString::fromLatin1(name));
        const QFont words = control(window, QStringLiteral("lblIndi"))->font();
        for (const char* hint :
            { "Label2", "Label3", "Label16", "Label15", "Label5", "Label6", "Label12", "Label37", "Label19" }) {
            const QFont font = control(window, QString::fromLatin1(hint))->font();
            EXPECT_EQ(font.family(), words.family()) << hint;
            EXPECT_EQ(font.pointSizeF(), 8.25) << hint;
            EXPECT_TRUE(font.bold()) << hint;
        }
        window->close();
    }
}

} // namespace
