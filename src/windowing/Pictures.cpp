#include "windowing/Pictures.h"

#include "platform/DrawnPictures.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

namespace {

// Each picture is read once. The renderers belong to the application, so they go when it ends;
// the cache only watches them and reads a picture again if its renderer has gone.
QSvgRenderer* rendererFor(const QString& path)
{
    static QHash<QString, QPointer<QSvgRenderer>> cache;
    QPointer<QSvgRenderer>& renderer = cache[path];
    if (renderer.isNull()) {
        renderer = new QSvgRenderer(path, QCoreApplication::instance());
    }
    return renderer;
}

// The picture drawn when the program was built, or a null image if it has none. Read once; the
// pixels stay in the program's resources.
const QImage& drawnPicture(const QString& path)
{
    static QHash<QString, QImage> cache;
    const auto found = cache.constFind(path);
    if (found != cache.constEnd()) {
        return *found;
    }
    const QImage image = drawn::read(drawn::resourcePath(path));
    return *cache.insert(path, image);
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QString& resourcePath)
{
    m_picture = resourcePath;
    update();
}

void PictureBox::setBorder(bool border, const QColor& colour)
{
    delete m_frame;
    m_frame = nullptr;
    if (border) {
        auto* frame = new ShapeOutline(false, true, this);
        frame->setColour(colour);
        frame->setGeometry(rect());
        frame->show();
        m_frame = frame;
    }
}

void PictureBox::setFill(const QColor& colour)
{
    m_fill = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_fill.isValid()) {
        painter.fillRect(rect(), m_fill);
    }
    if (m_picture.isEmpty()) {
        return;
    }
    // Drawn ahead for exactly this size, pixel for pixel: the same as drawing the SVG here.
    const QImage& drawnAhead = drawnPicture(m_picture);
    if (!drawnAhead.isNull() && drawnAhead.size() == size() && devicePixelRatioF() == 1.0) {
        painter.drawImage(QPoint(0, 0), drawnAhead);
        return;
    }
    QSvgRenderer* renderer = rendererFor(m_picture);
    if (renderer->isValid()) {
        renderer->render(&painter, QRectF(rect()));
    }
}

Cover::Cover(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

ShapeOutline::ShapeOutline(bool line, bool descending, QWidget* parent)
    : QWidget(parent)
    , m_line(line)
    , m_descending(descending)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeOutline::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void ShapeOutline::setLineWidth(int width)
{
    m_width = width;
    update();
}

void ShapeOutline::setPenStyle(Qt::PenStyle style)
{
    m_style = style;
    update();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_frame) {
        m_frame->setGeometry(rect());
    }
}

void PictureBox::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // A picture placed inside the box later must not cover its border.
    if (event->type() == QEvent::ChildAdded && m_frame && event->child() != m_frame) {
        m_frame->raise();
    }
}

void ShapeOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(m_colour, m_width, m_style);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const qreal inset = m_width / 2.0;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (!m_line) {
        painter.drawRect(area);
    } else if (m_descending) {
        painter.drawLine(area.topLeft(), area.bottomRight());
    } else {
        painter.drawLine(area.bottomLeft(), area.topRight());
    }
}

#include "moc_Pictures.cpp"
