#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <functional>

class Controls;
class QLabel;

// A picture with a caption under it that acts as one button, as the working windows' command bars
// have them. The picture and its caption answer alike: a press with any mouse button sinks the
// picture by one pixel (20 twips) right and down until the release, and the command (clicked())
// runs on the release wherever it happens, or only on a release inside the control that took the
// press, as the window's rule is. A move over either reports hovered(), for the caption bar.
//
// A door is the close button of a window: a press on it or on its caption shuts it (the open door
// gives way to the closed one), and the window closes (clicked()) at the release over the caption,
// at the next move over the closed door, or at the next move anywhere the window looks for it
// (doorShut()).
//
// The keyboard reaches it too. It is a Tab stop, which the window puts after its other controls
// (VernuboWindow), and a click does not take the focus to it. While it has the focus, a frame drawn
// around the picture and its caption shows it, apart from the caption's colour, which stays the
// mouse's. Space and Enter press it as a click does: the press look while the key is held, the
// command at its release; a door shuts and closes its window at once.
//
// The button stands where the window's table put the picture, under the picture's name and with its
// tooltip; its accessible name is its caption, or else the name the table gave the picture, or else
// its tooltip's words.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class ActsOn {
        Release, // the release, wherever the pointer is
        Click, // a release inside the control that took the press
    };

    // Makes the picture of that name in the controls a button, in its place and stacking order.
    static PictureButton* fromPicture(Controls& controls, const QString& name, ActsOn actsOn = ActsOn::Click);
    // Makes it a button that runs the command at the release wherever the pointer is and whose picture
    // shows no press unless a press look is given, as the small command pictures of the converter and
    // the tax code window and the start screen's buttons are.
    static PictureButton* actingOnRelease(Controls& controls, const QString& name, std::function<void()> command);

    // The caption under the picture: it presses the picture, and names the button.
    void setCaption(QLabel* caption);
    // Another control that answers as the picture does (a title drawn as a picture), and the
    // button's name.
    void setPartner(QWidget* partner, const QString& name);
    QLabel* caption() const;
    QWidget* partner() const { return m_caption; }
    // Where a press changes the pictures instead of sinking the button: the look while held
    // (true) and at the release (false).
    void setPressLook(std::function<void(bool down)> look) { m_pressLook = std::move(look); }
    // Turns the button into a door: a press shows the closed door in its place. A release inside the
    // open door closes the window only where `clickCloses`.
    void setClosedDoor(QWidget* closedDoor, bool clickCloses = false);
    bool doorShut() const;
    QWidget* closedDoor() const { return m_closedDoor; }
    // Sinks the picture or puts it back at rest, for a control that presses it from outside.
    void sink(bool down);
    // The frame that shows the keyboard focus, around the picture and its caption where that shows;
    // nullptr until the button first takes the focus.
    QWidget* focusFrame() const { return m_focusFrame; }

signals:
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureButton(QWidget* face, ActsOn actsOn);
    void pressOn(QWidget* on);
    void releaseOn(QWidget* on, QPoint at);
    void showFocusFrame();

    ActsOn m_actsOn;
    QPoint m_rest;
    QWidget* m_caption = nullptr;
    std::function<void(bool)> m_pressLook;
    QWidget* m_closedDoor = nullptr;
    bool m_doorClickCloses = false;
    QWidget* m_pressedOn = nullptr;
    int m_keyDown = 0; // the key that holds the button down, or 0
    QPointer<QWidget> m_focusFrame;
};

// The captions of a command bar, one of them highlighted at a time: the one under the pointer. A
// caption is written only when the highlight really changes, not at every move.
class CaptionBar {
public:
    CaptionBar(QColor highlighted, QColor plain);

    void add(QLabel* caption);
    // Highlights this button's caption whenever the pointer moves over the button.
    void add(PictureButton* button);
    void highlight(QLabel* caption);
    void reset();

private:
    QColor m_highlighted;
    QColor m_plain;
    QList<QLabel*> m_captions;
};
