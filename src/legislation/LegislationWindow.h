#pragma once

#include "legislation/GuidanceTopic.h"
#include "legislation/RegulationChapter.h"
#include "windowing/ControlTable.h"
#include "windowing/VernuboWindow.h"

#include <QString>
#include <QStringList>

class QLabel;
class PictureButton;
class QPlainTextEdit;

// frmGuida, the reader for the rules on self-certification: the four chapters of the regulation
// as a list of titles, each one picture button with the cover over its diamond, four guidance
// topics as picture buttons, one text box that shows the chosen text, a copy button and a close
// control made of " Chiudi " and a door.
class LegislationWindow : public VernuboWindow {
    Q_OBJECT

public:
    explicit LegislationWindow(Windows& windows);

    const Controls& controls() const { return m_controls; }

    // One row of the chapter list: its label, the cover over its diamond and the chapter it shows.
    struct ChapterRow;

private:
    void wireMouse();

    // The display: a chapter, a topic, or nothing (the clearing click).
    void showChapterText(RegulationChapter chapter);
    void showTopicText(GuidanceTopic topic);
    void clearDisplay();
    void setTopicPictures(const GuidanceTopic* selected);
    void showText(const QString& text);

    // Pointer feedback of the chapter list, the close control and the copy button.
    // The chapter's label red and its diamond lit while pressed, white and unlit once released.
    void lightChapter(const ChapterRow& row, bool pressed);
    void hoverChapter(const ChapterRow& row);
    void resetHover(const QStringList& underlinedLabels);
    void setChiudiHighlighted(bool highlighted);
    void closeIfDoorShut();
    void copyText();

    QLabel* label(const QString& name) const;
    QWidget* control(const QString& name) const { return m_controls[name]; }

    Controls m_controls;
    PictureButton* m_door = nullptr;
    QPlainTextEdit* m_text = nullptr;
    // The text as it was assigned, with its CR LF pairs: the editor itself keeps only LF.
    QString m_shownText;
};
