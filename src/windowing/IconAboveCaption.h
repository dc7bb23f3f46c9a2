#pragma once

#include <QObject>
#include <QString>

class QPushButton;
class QSvgRenderer;

// A command button that shows a picture above its caption, as the converter's, the calculator's and the
// euro information window's buttons do. The button stays an ordinary push button (focus, Space,
// clicked); only its face is drawn here.
class IconAboveCaption : public QObject {
    Q_OBJECT

public:
    static void apply(QPushButton* button, const QString& picture);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IconAboveCaption(QPushButton* button, const QString& picture);
    void paint();

    QPushButton* m_button;
    QSvgRenderer* m_picture;
};
