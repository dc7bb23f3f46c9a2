#pragma once

#include "windowing/ControlTable.h"
#include "windowing/VernuboWindow.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
struct TaxCodeInputs;

// The tax-code calculator: surname, name, sex, place and date of birth in; the tax code, the
// postal code and the telephone prefix out. The code on show always belongs to the inputs on the
// screen: any change of an input puts the placeholder back.
class frmBrimol : public VernuboWindow {
    Q_OBJECT

public:
    explicit frmBrimol(Windows& windows, QWidget* parent = nullptr);

    const Controls& controls() const { return m_controls; }

    void cmdCalcola_Click();
    void cmdStampa_Click();
    void imgNuovo_MouseUp();
    void imgCopia_MouseUp();
    void imgImport_MouseUp();

    // Withdraws the code on show (the last step of every change of an input).
    void InvalidateResult();

    // The archive import: surname, name and place of birth of the chosen person; the province,
    // the date and the result are emptied, the sex stays.
    void importPerson(const QString& surname, const QString& name, const QString& placeOfBirth);

private:
    void buildWindow();
    void fillLists();
    void connectInputs();
    void refuse(const QString& message);
    void inform(const QString& text, const QString& subject);
    // The eight inputs as the controls hold them, for the computation and for the sheet alike.
    TaxCodeInputs inputs() const;

    QLineEdit* edit(const char* name) const;
    QComboBox* combo(const char* name) const;
    QLabel* label(const char* name) const;
    void setCode(const QString& code);

    Controls m_controls;
};
