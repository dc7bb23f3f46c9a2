#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A picture drawn from an SVG resource, scaled to the control. Pictures are parsed once and shared.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QString& resourcePath);
    const QString& picture() const { return m_picture; }
    void setBorder(bool border, const QColor& colour = Qt::black);
    void setFill(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    QString m_picture;
    QWidget* m_frame = nullptr; // the border, drawn above the pictures inside the box
    QColor m_fill;
};

// A transparent area over pictures that takes the mouse for them.
class Cover : public QWidget {
    Q_OBJECT

public:
    explicit Cover(QWidget* parent = nullptr);
};

// A rectangle outline or a line: decoration only, the mouse passes through to the panel.
class ShapeOutline : public QWidget {
    Q_OBJECT

public:
    ShapeOutline(bool line, bool descending, QWidget* parent = nullptr);
    void setColour(const QColor& colour);
    void setLineWidth(int width);
    // Solid unless set otherwise (a frame drawn dash-dot-dot while its button is held).
    void setPenStyle(Qt::PenStyle style);
    Qt::PenStyle penStyle() const { return m_style; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour = Qt::black;
    int m_width = 1;
    Qt::PenStyle m_style = Qt::SolidLine;
    bool m_line = false;
    bool m_descending = true;
};
