#pragma once

#include "declarations/index/ImportTarget.h"
#include "declarations/template/DeclarationDescription.h"
#include "windowing/ControlTable.h"
#include "windowing/PictureButton.h"
#include "windowing/VernuboWindow.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <span>

class QLabel;

// The window every declaration is built on: the grey panel Picture2 with the white sheet Picture1,
// the inputs and captions of the window's description, the sex options, and the command bar
// ("Importa Dati", "Stampa", "Vuota", "Guida", "Chiudi").
//
// A window that really differs from its description subclasses it and overrides a hook: more
// captions for an option, a back page printed instead of the declaration, pages of its own, more
// to reset when the pointer crosses the background.
//
// "Importa Dati" opens the record picker the registry wired (setRecordPicker) with the window as
// its target: the chosen person comes back through importPerson().
class DeclarationWindow : public VernuboWindow, public ImportTarget {
    Q_OBJECT

public:
    DeclarationWindow(Windows& windows, DeclarationDescription description, QWidget* parent = nullptr);

    const DeclarationDescription& description() const { return m_description; }
    const Controls& controls() const { return m_controls; }

    // Opens the record picker for the form, under the declaration the window was built for, and
    // returns when it has closed.
    using RecordPicker = std::function<void(ImportTarget&)>;
    void setRecordPicker(RecordPicker picker) { m_recordPicker = std::move(picker); }
    // The chosen person's texts, written into the window's inputs of those names.
    bool importPerson(const ImportedTexts& texts) override;

    // The commands of the bar, as a click on the icon or on its caption runs them.
    void picDati_Click(); // "Importa Dati": the record picker copies a person into the inputs
    void lblStampa_Click(); // "Stampa": checks the required inputs and prints
    void picVuota_Click(); // "Vuota": empties the inputs
    void picGuida_Click(); // "Guida": the help at the window's topic

    // The text an input holds (a line, a multi-line box, a choice list) or a label shows.
    QString controlText(const QString& name) const;
    // What the printed pages read: every input and every caption an option sets, as they stand, and
    // the words of the option groups that follow the choice made.
    virtual FieldValues fieldValues() const;

protected:
    // An option of a group was chosen: sets the group's captions and, for the sex, puts the focus in
    // the surname. Windows that do more on a choice (a list to refill) add it after the base call.
    virtual void optionChosen(const OptionGroup& group, bool masculine);
    // True when the print command is to print another page instead (the back page reserved to the
    // receiving office while it is showing); printOtherPage() then prints it, under the command's
    // failure trap, and no input is tested.
    virtual bool printsOtherPage() const { return false; }
    virtual void printOtherPage() { }
    // The declaration's own name, as the catalogue gives it ("Nascita"): what its print jobs are
    // named after.
    QString documentName() const;
    // The two pages; the defaults print the description's pages.
    virtual void PrintFilledDeclaration();
    virtual void PrintBlankModel();
    // Runs at the end of "Vuota", after the inputs were emptied and the focus put in the surname.
    virtual void cleared() { }
    // A mouse move over the window's background, the sheet, the panel or another background that
    // was added: closes the window when the close is armed, otherwise turns the five captions
    // black. Windows with more hints to hide, or other steps on other backgrounds, extend it with
    // the building blocks below.
    virtual void backgroundMoved(QWidget* over);

    // A mouse move over this control (a page, a picture on it) runs backgroundMoved().
    void addBackground(QWidget* control);
    bool closeIfArmed();
    void resetCaptions();
    // Adds controls (by default on the sheet) with the input rules of the description: Enter moving
    // on, capitals, length limits. A subclass that adds inputs this way calls applyTabOrder() after.
    void addControlRows(std::span<const ControlRow> rows, const QString& parent = QStringLiteral("Picture1"));
    // The description's tab order, then the options.
    void applyTabOrder();
    // Makes a picture of the sheet a picture button (a page's arrow), under its name.
    PictureButton* makePictureButton(const QString& picture, PictureButton::ActsOn actsOn);

private:
    void buildSheet();
    void buildOptions();
    void buildCommandBar();
    void applyInputRules(const QList<ControlRow>& rows);
    void focusSurname();
    bool anyBlank(const QStringList& inputs) const;

    DeclarationDescription m_description;
    Controls m_controls;
    CaptionBar m_captions;
    PictureButton* m_door = nullptr;
    RecordPicker m_recordPicker;
};
