#pragma once

#include "archive/ArchiveFile.h"
#include "archive/RecordList.h"
#include "windowing/ControlTable.h"
#include "windowing/VernuboWindow.h"

#include <QColor>
#include <QRect>
#include <QTime>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class PictureButton;

// Where a record picker puts its common controls, in twips, and the colour of its instruction.
struct PickerLayout {
    QRect label3; // "Digitare le prime lettere del COGNOME nel riquadro sottostante:"
    QRect text1; // the surname type-ahead box
    QRect list1; // the sorted record list
    QRect lblClick; // "Fare doppio clic sulla voce selezionata"
    QRect picture2; // print button
    QRect label2; // its caption "Stampa"
    QRect picture1; // close button (open door)
    QRect picture3; // close button pressed (closed door), over picture1
    QRect label1; // its caption "Chiudi"
    QColor label3Colour = Qt::yellow;
};

// What a record picker names for itself: its window (name, caption, size, help topic), where its
// controls stand, and the two ways its pointer feedback may differ.
struct PickerDesign {
    WindowSpec window;
    PickerLayout layout;
    // A pointer move over the list hides the button captions and clears hover marks, as a move
    // over the window background does (the archive's own record list); otherwise it only
    // completes a pressed close button.
    bool listMoveIsBackgroundMove = false;
    // A pointer move over the hint completes a pressed close button.
    bool hintMoveCloses = false;

    // A picker window: a fixed-size black dialog with help topic 1013; the layout is still to fill.
    static PickerDesign dialog(const QString& name, const QString& caption, QSize size);

    // The compact single-list picker that a declaration form or the tax-code calculator opens:
    // the program's title with "Lista Record", 6810 x 3690 twips, help topic 1013, yellow instruction.
    static PickerDesign singleList(const QString& name);
};

// The one record picker of the program: a modal dialog that lists the archived persons, selects
// the first entry whose text begins with what is typed in Text1 (case ignored, from the top),
// prints the list it shows, and on a double click on an entry (or on the hint), or Enter in the list
// or in Text1, finds the entry's record again in the archive file and hands it to its target. Escape
// closes it as its close button does, handing nothing.
//
// Controls, by name: Label3, Text1, List1, lblClick, Picture2 (print), Label2, Picture1 (close),
// Picture3 (pressed close), Label1. The list is filled from the archive when the window is made,
// so a caller may write into the window (a caller tag) before showing it.
//
// An archive that cannot be read, or no longer holds the chosen entry's record, is reported on the
// double click and the picker stays open. An archive that another program holds all through the
// wait is reported too, and nothing is read: when the window is made, the picker then closes as
// soon as it is shown, so no empty list passes for an empty archive.
//
// A picker subclass gives the target: copyToTarget() receives the whole record that was found and
// writes it where it belongs; the picker closes when it returns true. Everything else is optional:
// acceptsChoice() may refuse a double click before the archive is read (a caller tag that names
// no form), and shownList() / backgroundMoved() serve a picker with more than the name list.
class ArchiveRecordPicker : public VernuboWindow {
    Q_OBJECT

public:
    ArchiveRecordPicker(Windows& windows, PickerDesign design, QWidget* parent = nullptr);

    const Controls& controls() const { return m_controls; }
    QListWidget* list1() const;
    QLineEdit* text1() const;

    // Fills List1 from the archive with the entries of one list; the archive is read afresh. False
    // when the archive was in use all through the wait: List1 then stays as it was.
    bool fillList(ShownList list);
    // The type-ahead (runs on every change of Text1).
    void searchBySurnamePrefix();
    // The double click on List1 or on lblClick, and Enter in List1 or in Text1.
    void openSelectedEntry();
    // The print button: the list as it stands, after a confirmation.
    void printRecordList();

    // The text of the selected entry; empty when none is selected.
    QString selectedEntry() const;

    // The clock of the list print's time line (tests fix it).
    void setClock(std::function<QTime()> clock) { m_clock = std::move(clock); }

    void showWindow() override;

protected:
    virtual ShownList shownList() const { return m_list.shownList(); }
    virtual bool acceptsChoice() { return true; }
    virtual bool copyToTarget(const RubricaRecord& record, qint64 number) = 0;
    // After the common rule of a pointer move over the window background.
    virtual void backgroundMoved() { }

    ArchiveFile archive() const;
    // Says that the archive is in use by another program.
    void tellArchiveInUse();
    // Adds a picker's own controls to the common ones.
    void addControlRows(std::span<const ControlRow> rows) { addControls(m_controls, panel(), rows); }
    // Makes a picture of the controls a picture button, in its place and under its name.
    PictureButton* makePictureButton(const QString& picture);

private:
    void buildCommonControls();
    void backgroundMove();
    void closeIfPressed(bool* closed = nullptr);

    PickerDesign m_design;
    Controls m_controls;
    PictureButton* m_door = nullptr;
    RecordList m_list;
    bool m_archiveInUse = false; // when the window was made
    std::function<QTime()> m_clock = [] { return QTime::currentTime(); };
};
