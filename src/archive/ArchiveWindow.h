#pragma once

#include "archive/ArchiveEditor.h"
#include "archive/DataSheetPage.h"
#include "windowing/ControlTable.h"
#include "windowing/PictureButton.h"
#include "windowing/VernuboWindow.h"

#include <QHash>

class QLabel;
class QMenuBar;
class QTimer;

// The archive window frmArchivio: one person at a time on two pages of fields, browsed, saved,
// deleted and printed through the picture buttons on the right, the arrows, the menus and their
// shortcuts. The record rules are the ArchiveEditor's, and so is the current-record marker; the
// window shows the editor's records, its marker in lblPosizione and what it has to say.
class ArchiveWindow : public VernuboWindow {
    Q_OBJECT

public:
    // The archive's file steps are `files`: the real ones, or a test's that fail.
    explicit ArchiveWindow(Windows& windows, FileOperations& files = FileOperations::real(), QWidget* parent = nullptr);

    const Controls& controls() const { return m_controls; }
    QMenuBar* menuBar() const { return m_menuBar; }

    // The commands, each with one entry whatever starts it.
    void clearForNewRecord();
    void saveRecord();
    void showFirstRecord();
    void showPreviousRecord();
    void showNextRecord();
    void showLastRecord();
    void deleteCurrentRecord();
    void deleteArchiveFile();
    void showArchiveSize();
    void printPersonalDataSheet();
    void showRecordList();
    void showProgramInformation();

    // Writes a record chosen in the record list into the window as its current record.
    void showListedRecord(const RubricaRecord& record, qint64 number);

    // The decorative animation, one tick at a time.
    void timer1Tick();
    void timer2Tick();

    // The current-record marker, as lblPosizione shows it.
    QString marker() const { return m_editor.marker(); }
    // The text of the control that shows a field, as saving takes it (line breaks as CR LF).
    QString controlText(RubricaRecord::Field field) const;
    void setControlText(RubricaRecord::Field field, const QString& text);

private:
    void buildControls();
    void buildMenus();
    void connectFeedback();
    void guardInput(QWidget* input, int width);

    PersonTexts controlTexts() const;
    // Writes the editor's marker into lblPosizione.
    void showMarker();
    void setCurrentCaption(const QString& prefix, bool trimmed);
    // Writes the editor's current record into the controls, its marker and the caption.
    void showCurrentRecord(const QString& captionPrefix);
    void navigated(ArchiveEditor::Navigated result);
    MessageAnswer tell(const ArchiveNotice& notice);

    // Feedback.
    QLabel* label(const char* name) const;
    void showScrollHint(const QString& text);
    void resetToolbarHighlight();
    void closeIfDoorShut();
    void switchPage(bool toFacts);
    void gleamOnRequest();

    Controls m_controls;
    QMenuBar* m_menuBar = nullptr;
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer2 = nullptr;
    ArchiveEditor m_editor;
    CaptionBar m_captions;
    PictureButton* m_door = nullptr;
};
