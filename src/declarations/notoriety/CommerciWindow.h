#pragma once

#include "declarations/notoriety/NotorietyWindow.h"

// The Chamber of Commerce declaration: the notoriety frame with a second page of company data
// (picDue) between the front and the office side. " Avanti " on the front shows it with the focus
// in the registration number; " Indietro " there, on release, leads back to the front.
class CommerciWindow : public NotorietyWindow {
    Q_OBJECT

public:
    CommerciWindow(Windows& windows, DeclarationDescription description, QWidget* parent = nullptr);

    void turnToSecondPage(); // imgGoUp
};
