#include "windowing/PictureButton.h"

#include "windowing/ControlTable.h"
#include "windowing/FocusFrame.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

constexpr int focusFrameMargin = 3; // pixels around the picture and its caption

bool isPressKey(const QKeyEvent* event)
{
    const int key = event->key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

PictureButton* PictureButton::fromPicture(Controls& controls, const QString& name, ActsOn actsOn)
{
    auto* button = new PictureButton(controls[name], actsOn);
    controls.insert(name, button);
    return button;
}

PictureButton* PictureButton::actingOnRelease(Controls& controls, const QString& name, std::function<void()> command)
{
    auto* button = fromPicture(controls, name, ActsOn::Release);
    button->setPressLook([](bool) {});
    connect(button, &QAbstractButton::clicked, button, std::move(command));
    return button;
}

PictureButton::PictureButton(QWidget* face, ActsOn actsOn)
    : QAbstractButton(face->parentWidget())
    , m_actsOn(actsOn)
{
    setObjectName(face->objectName());
    setGeometry(face->geometry());
    m_rest = pos();
    if (face->testAttribute(Qt::WA_SetCursor)) {
        setCursor(face->cursor());
    }
    // A Tab stop, but a click leaves the focus where it is, as it did before the keyboard reached it.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    // The face no longer takes the pointer, so its tooltip shows from the button, and names it
    // unless the window's table named the picture.
    setToolTip(face->toolTip());
    face->setToolTip(QString());
    setAccessibleName(face->accessibleName().isEmpty() ? toolTip().trimmed() : face->accessibleName());
    setHidden(face->isHidden());
    stackUnder(face);
    // The picture the table built becomes the button's face; the button takes its name and its mouse.
    face->setParent(this);
    face->setObjectName(QString());
    face->move(0, 0);
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    face->show();
}

void PictureButton::setCaption(QLabel* caption)
{
    setPartner(caption, caption->text().trimmed());
}

void PictureButton::setPartner(QWidget* partner, const QString& name)
{
    m_caption = partner;
    partner->setMouseTracking(true);
    partner->installEventFilter(this);
    setAccessibleName(name);
}

QLabel* PictureButton::caption() const
{
    return qobject_cast<QLabel*>(m_caption);
}

void PictureButton::setClosedDoor(QWidget* closedDoor, bool clickCloses)
{
    m_closedDoor = closedDoor;
    m_doorClickCloses = clickCloses;
    closedDoor->setMouseTracking(true);
    closedDoor->installEventFilter(this);
}

bool PictureButton::doorShut() const
{
    return m_closedDoor && isHidden();
}

void PictureButton::sink(bool down)
{
    if (m_pressLook) {
        m_pressLook(down);
        return;
    }
    move(m_rest + (down ? QPoint(1, 1) : QPoint()));
}

void PictureButton::paintEvent(QPaintEvent*)
{
    // The face, a picture of its own, paints the button.
}

void PictureButton::mousePressEvent(QMouseEvent*)
{
    pressOn(this);
}

void PictureButton::mouseMoveEvent(QMouseEvent*)
{
    emit hovered();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    releaseOn(this, event->position().toPoint());
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent*)
{
    // A double click presses nothing a second time.
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (!isPressKey(event)) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || m_keyDown) {
        return;
    }
    if (m_closedDoor) {
        // The door shuts as under a press, and the window closes at once: no move is to come.
        pressOn(this);
        m_pressedOn = nullptr;
        click();
        return;
    }
    m_keyDown = event->key();
    sink(true);
}

void PictureButton::keyReleaseEvent(QKeyEvent* event)
{
    if (m_keyDown == 0 || event->key() != m_keyDown) {
        // A release whose press went elsewhere (an Enter that moved the focus here) presses nothing.
        if (isPressKey(event)) {
            event->accept();
        } else {
            QAbstractButton::keyReleaseEvent(event);
        }
        return;
    }
    event->accept();
    if (event->isAutoRepeat()) {
        return;
    }
    m_keyDown = 0;
    sink(false);
    click();
}

void PictureButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    showFocusFrame();
}

void PictureButton::focusOutEvent(QFocusEvent* event)
{
    if (m_keyDown) {
        // The focus left while the key was held: the button comes back up without acting.
        m_keyDown = 0;
        sink(false);
    }
    if (m_focusFrame) {
        m_focusFrame->hide();
    }
    QAbstractButton::focusOutEvent(event);
}

void PictureButton::showFocusFrame()
{
    QWidget* parent = parentWidget();
    if (!parent) {
        return;
    }
    if (!m_focusFrame || m_focusFrame->parentWidget() != parent) {
        delete m_focusFrame;
        m_focusFrame = new FocusFrame(parent);
    }
    QRect around(m_rest, size());
    if (m_caption && m_caption->isVisibleTo(window())) {
        around |= QRect(parent->mapFromGlobal(m_caption->mapToGlobal(QPoint(0, 0))), m_caption->size());
    }
    m_focusFrame->setGeometry(
        around.adjusted(-focusFrameMargin, -focusFrameMargin, focusFrameMargin, focusFrameMargin));
    m_focusFrame->raise();
    m_focusFrame->show();
}

bool PictureButton::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (widget == m_caption) {
            pressOn(widget);
        }
        return true;
    case QEvent::MouseMove:
        if (widget == m_closedDoor) {
            click();
        } else {
            emit hovered();
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (widget == m_caption) {
            releaseOn(widget, static_cast<QMouseEvent*>(event)->position().toPoint());
        }
        return true;
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

void PictureButton::pressOn(QWidget* on)
{
    m_pressedOn = on;
    if (m_closedDoor) {
        // Once the door is shut there is no way back: the window closes at the next chance.
        hide();
        m_closedDoor->show();
        return;
    }
    sink(true);
}

void PictureButton::releaseOn(QWidget* on, QPoint at)
{
    const bool inside = m_pressedOn == on && on->rect().contains(at);
    m_pressedOn = nullptr;
    if (m_closedDoor) {
        // The release reaches the caption wherever the pointer is: a shut door always closes here.
        const bool closes = on == m_caption ? doorShut() : m_doorClickCloses && inside;
        if (closes) {
            click();
        }
        return;
    }
    sink(false);
    if (m_actsOn == ActsOn::Release || inside) {
        click();
    }
}

CaptionBar::CaptionBar(QColor highlighted, QColor plain)
    : m_highlighted(highlighted)
    , m_plain(plain)
{
}

void CaptionBar::add(QLabel* caption)
{
    m_captions.append(caption);
}

void CaptionBar::add(PictureButton* button)
{
    QLabel* caption = button->caption();
    add(caption);
    QObject::connect(button, &PictureButton::hovered, button, [this, caption] { highlight(caption); });
}

namespace {

QColor colourOf(const QLabel* caption)
{
    return caption->palette().color(QPalette::WindowText);
}

void setColour(QLabel* caption, const QColor& colour)
{
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, colour);
    caption->setPalette(palette);
}

} // namespace

void CaptionBar::highlight(QLabel* caption)
{
    if (colourOf(caption) == m_highlighted) {
        return;
    }
    for (QLabel* other : m_captions) {
        setColour(other, other == caption ? m_highlighted : m_plain);
    }
}

void CaptionBar::reset()
{
    const bool allPlain = std::all_of(
        m_captions.begin(), m_captions.end(), [this](const QLabel* caption) { return colourOf(caption) == m_plain; });
    if (!allPlain) {
        for (QLabel* caption : m_captions) {
            setColour(caption, m_plain);
        }
    }
}

#include "moc_PictureButton.cpp"
