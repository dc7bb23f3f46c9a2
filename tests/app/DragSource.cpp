// Another program a user drags a text from (DraggedFromAnotherProgramTest.cpp starts it): a multi-line
// box of Qt's own holding a text, all of it selected, that Qt drags itself when the pointer is pressed
// on the selection and moved, offering to copy or to move it (Qt 6.4's line box offers only a copy,
// which never loses the source its text). It tells on its standard output, a line each:
// "ready X Y" once its window is shown, X Y the place on the screen to press; "dragging" once a drag it
// began is first over its own window, where the window system runs the drag; "ended ACTION TEXT" once
// a drag is over, ACTION what it was told of the drop (Qt::DropAction: 0 ignored, 1 copied, 2 moved),
// TEXT what its box then holds (percent-encoded UTF-8). Usage: drag_source TEXT X Y, X Y the place of
// its window's top left corner on the screen (on Wayland the compositor places the window: 0 0 gives
// the place to press in the window). The box fills the window, in a colour of its own (DragSource.h).

#include "DragSource.h"

#include <QApplication>
#include <QChildEvent>
#include <QDrag>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QUrl>
#include <QWindow>

#include <cstdio>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The action the drag in progress was last told, and whether a drag began: Qt makes a QDrag, a child
// of the box, as it begins one, and is told of it while the QDrag is still being made, so the child
// is looked at again at the next event, which comes once the drag runs. Says "ready" once the window
// is shown, and "dragging" as a drag it began first enters its window.
struct DragWatch : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* drag = qobject_cast<QDrag*>(added.data())) {
            added.clear();
            began = true;
            entered = false;
            told = Qt::IgnoreAction;
            connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction action) { told = action; });
        }
        if (event->type() == QEvent::Expose && !ready.isEmpty()) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                say(ready);
                ready.clear();
            }
        } else if (event->type() == QEvent::DragEnter && began && !entered) {
            entered = true;
            say("dragging");
        } else if (event->type() == QEvent::ChildAdded) {
            added = static_cast<QChildEvent*>(event)->child();
        }
        return false;
    }
    QByteArray ready; // what to say once the window is shown
    QPointer<QObject> added; // the last child made
    bool began = false;
    bool entered = false; // said "dragging" for the drag in progress
    Qt::DropAction told = Qt::IgnoreAction;
};

DragWatch watch;

// Tells the end of a drag begun while Qt handled the event, once Qt's drag is over and the box has
// done what the answer asked (a move deletes the selection).
void tellEndedDrag(const QString& text)
{
    if (!watch.began) {
        return;
    }
    watch.began = false;
    say("ended " + QByteArray::number(int(watch.told)) + ' ' + QUrl::toPercentEncoding(text));
}

// The box, which tells how a drag it began ended: Qt drags its selection from a mouse move.
class SourceBox : public QPlainTextEdit {
protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QPlainTextEdit::mouseMoveEvent(event);
        tellEndedDrag(toPlainText());
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4) {
        return 2;
    }
    const QString text = arguments.at(1);
    const QPoint corner(arguments.at(2).toInt(), arguments.at(3).toInt());
    app.installEventFilter(&watch);

    SourceBox box;
    box.setFrameShape(QFrame::NoFrame);
    QPalette colours = box.palette();
    colours.setColor(QPalette::Base, DragSourceColour);
    box.setPalette(colours);
    box.setPlainText(text);
    box.selectAll();
    box.setWindowTitle(QStringLiteral("drag source"));
    box.setGeometry(QRect(corner, QSize(360, 80)));
    // On the first character of the selection, which a short text also covers.
    QTextCursor first(box.document());
    first.setPosition(1);
    const QPoint press = corner + box.viewport()->mapTo(&box, box.cursorRect(first).center() - QPoint(2, 0));
    watch.ready = "ready " + QByteArray::number(press.x()) + ' ' + QByteArray::number(press.y());
    box.show();
    return app.exec();
}
