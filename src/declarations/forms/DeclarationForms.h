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
DeclarationDescription frmCasaling();
DeclarationDescription frmLeva();
DeclarationDescription frmMorte();
