#pragma once

#include "declarations/template/DeclarationDescription.h"

// The declarations on the declarant's personal standing, one description each.
DeclarationDescription frmNascita();
DeclarationDescription frmResidenz();
DeclarationDescription frmVita();
DeclarationDescription frmPolitici();
DeclarationDescription frmPenale();
DeclarationDescription frmAssolvo();
DeclarationDescription frmTutore();

// The declarations on studies, student status, civil status and income.
DeclarationDescription frmStudio();
DeclarationDescription frmStudente();
DeclarationDescription frmStatoCiv();
DeclarationDescription frmReddito();
// Association, citizenship, VAT number and tax code.
DeclarationDescription frmAssocia();
DeclarationDescription frmCitizen();
DeclarationDescription frmIva();
DeclarationDescription frmFiscale();
// The declarations on the declarant's child, family, pension and registers.
DeclarationDescription frmFiglio();
DeclarationDescription frmFamiglia();
DeclarationDescription frmPensione();
DeclarationDescription frmAlbo();
// Registers, unemployment, the generic declaration and the dependant.
DeclarationDescription frmRegistri();
DeclarationDescription frmDisoccup();
DeclarationDescription frmGenerica();
DeclarationDescription frmCarico();
DeclarationDescription frmCasaling();
DeclarationDescription frmLeva();
DeclarationDescription frmMorte();
