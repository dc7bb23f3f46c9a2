#pragma once

#include "euro/EuroConversion.h"
#include "windowing/ControlTable.h"
#include "windowing/VernuboWindow.h"

#include <QString>

class QLabel;
class QLineEdit;

// The lire/euro converter: two panels side by side, lire to euro on the left and euro to lire on
// the right, each with its entry box, convert button, result label, copy and clear buttons; below
// them help, "Chiudi" and the door to the euro information window.
class frmEuro : public VernuboWindow {
    Q_OBJECT

public:
    // The separator of results comes in from outside: the user's locale in the program, a fixed
    // one in tests.
    frmEuro(Windows& windows, QString decimalSeparator, QWidget* parent = nullptr);

    // "Converti in Lire": the euro amount of Text1 into Label1.
    void Command1_Click();
    // "Converti in Euro": the lire amount of Text2 into Label2.
    void Command2_Click();

protected:
    // lblTieni tells where the user goes: back to the main window, or on to the information window.
    void formUnload() override;

private:
    // What differs between the two panels, which otherwise work alike.
    struct ConverterPanel {
        Conversion conversion;
        QLineEdit* entry;
        QLabel* result;
        QString placeholder;
        QString nothingToCopy;
        QString copied;
        QString copyFailed;
    };

    void buildPanels();
    void convert(const ConverterPanel& panel);
    void copyResult(const ConverterPanel& panel);
    void clearPanel(const ConverterPanel& panel);
    void leave(const QString& where);
    void inform(const QString& text, const QString& subject);

    Controls m_controls;
    QString m_separator;
    ConverterPanel m_toLire;
    ConverterPanel m_toEuro;
};
