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
// shortcuts. The record rules are the ArchiveEditor's; the window shows its records, its marker
// lblPosizione and what it has to say.
class ArchiveWindow : public VernuboWindow {
    Q_OBJECT

public:
    explicit ArchiveWindow(Windows& windows, QWidget* parent = nullptr);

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

    QString marker() const;
    // The text of the control that shows a field, as saving takes it (line breaks as CR LF).
    QString controlText(RubricaRecord::Field field) const;
    void setControlText(RubricaRecord::Field field, const QString& text);

private:
    void buildControls();
    void buildMenus();
    void connectFeedback();
    void guardInput(QWidget* input, int width);

    PersonTexts controlTexts() const;
    void setMarker(const QString& text);
    void setCurrentCaption(const QString& prefix, bool trimmed);
    // Writes the editor's current record into the controls, its marker and the caption.
    void showCurrentRecord(const QString& captionPrefix);
    void navigated(bool shown);
    MessageAnswer tell(const ArchiveNotice& notice);
    // The editor, following the marker the window shows.
    ArchiveEditor& editor();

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
