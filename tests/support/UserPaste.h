#pragma once

// A paste the way a user makes one, not a call of the box's paste(): through the keys that paste
// (Shift+Insert, or Ctrl+V with the control character X gives it as its text, sent to the control
// that has the focus, an editable list itself included), through the box's context menu, with the
// middle button, or by dropping on the box a text dragged from another program. Each puts the text
// on the clipboard (the selection for the middle button, where the platform has one) or in the
// dragged data first. The box is a line box, an editable list or a multi-line box. A screen reader
// puts a text in through the box's accessible interface instead, as Qt's bridge to it does: at the
// caret (its insertion, and its paste of the clipboard), in place of the whole text (its setting of
// the text contents), or as the box's value (where a box offers no editing of its own).

#include "ScreenReaderEdits.h"

#include "windowing/EnteredText.h"
#include "windowing/PasteGuard.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

enum class PasteWay {
    Keys,
    Menu,
    Drop,
    CtrlV,
    MiddleClick,
    ScreenReaderInsert,
    ScreenReaderReplace,
    ScreenReaderValue,
};

// Every way, a user's and a screen reader's.
constexpr PasteWay everyPasteWay[] = { PasteWay::Keys, PasteWay::Menu, PasteWay::Drop, PasteWay::CtrlV,
    PasteWay::MiddleClick, PasteWay::ScreenReaderInsert, PasteWay::ScreenReaderReplace, PasteWay::ScreenReaderValue };

inline const char* nameOf(PasteWay way)
{
    switch (way) {
    case PasteWay::Keys:
        return "Shift+Insert";
    case PasteWay::Menu:
        return "context menu";
    case PasteWay::Drop:
        return "drop";
    case PasteWay::CtrlV:
        return "Ctrl+V";
    case PasteWay::MiddleClick:
        return "middle click";
    case PasteWay::ScreenReaderInsert:
        return "a screen reader's insertion";
    case PasteWay::ScreenReaderReplace:
        return "a screen reader's text contents";
    case PasteWay::ScreenReaderValue:
        return "a screen reader's value";
    }
    return "";
}

// Whether the platform can paste that way: the middle button pastes only where there is a selection
// apart from the clipboard (X has one, the offscreen platform none).
inline bool canPaste(PasteWay way)
{
    return way != PasteWay::MiddleClick || QApplication::clipboard()->supportsSelection();
}

// Whether a paste the given way that the box refuses is told by the box's message or beep: a dragged
// text the box refuses is refused as it moves over the box, where the pointer shows the refusal and
// nothing is said, and is never dropped.
inline bool refusalIsTold(PasteWay way)
{
    return way != PasteWay::Drop;
}

// The line box a paste goes into: the box, or an editable list's text.
inline QLineEdit* lineBoxOf(QWidget* input)
{
    if (auto* list = qobject_cast<QComboBox*>(input)) {
        return list->lineEdit();
    }
    return qobject_cast<QLineEdit*>(input);
}

// Where the mouse and drops go in a box: a line box, or a multi-line box's viewport.
inline QWidget* surfaceOf(QWidget* input)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
        return plain->viewport();
    }
    return lineBoxOf(input);
}

// Chooses "Incolla" in the box's own context menu; false when the menu has no paste.
inline bool pasteThroughMenu(QWidget* input)
{
    QWidget* surface = surfaceOf(input);
    const QPoint at = surface->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
    QApplication::sendEvent(surface, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return false;
    }
    bool pasted = false;
    for (QAction* action : menu->actions()) {
        if (isPasteAction(action) && action->isEnabled()) {
            action->trigger();
            pasted = true;
        }
    }
    menu->close();
    return pasted;
}

// What a paste brings: made anew for each clipboard or drag that holds it, or none at all.
using PastedData = std::function<QMimeData*()>;

inline PastedData textData(const QString& text)
{
    return [text] {
        auto* data = new QMimeData;
        data->setText(text);
        return data;
    };
}

// A clipboard or a drag that holds nothing: nothing was copied since the session began, or the
// program that copied has ended. The clipboard then gives data with no format at all, as X does; a
// drag gives none.
inline QMimeData* noData()
{
    return nullptr;
}

// A picture copied from another program: data, but no text.
inline QMimeData* imageData()
{
    auto* data = new QMimeData;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    data->setImageData(picture);
    return data;
}

// What the program that began a drag is told of its drop: whether the drop was taken, and how
// (copied or moved: a move source then deletes what it moved); a drop refused, or never made, is
// told Qt::IgnoreAction.
struct DropAnswer {
    bool taken = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// The point of a line box (or an editable list's text), in its own coordinates, where a click or a
// drop puts the cursor at the given place of its text (0 before the first character): the middle of
// the stretch of its width that gives that place. None where no point gives it.
inline std::optional<QPoint> placeInLineBox(QLineEdit* line, int place)
{
    const int y = line->height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < line->width(); ++x) {
        if (line->cursorPositionAt(QPoint(x, y)) == place) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    if (first < 0) {
        return std::nullopt;
    }
    return QPoint((first + last) / 2, y);
}

// Drags the data from another program onto the box and drops them there, as the window system hands
// such a drag to the box's window: it enters the window and moves to the point of the box given (in
// the coordinates of surfaceOf(input)), or to its middle, and where the box takes the move, drops
// there, else leaves. The drag offers the one action given. The answer is the one the window system
// passes on to the source.
inline DropAnswer dropOn(QWidget* input, const PastedData& dragged, Qt::DropAction action = Qt::CopyAction,
    std::optional<QPoint> point = std::nullopt)
{
    QWidget* surface = surfaceOf(input);
    QWindow* window = surface->window()->windowHandle();
    std::unique_ptr<QMimeData> data(dragged());
    const QPoint at = surface->mapTo(surface->window(), point.value_or(surface->rect().center()));
    QDragEnterEvent enter(at, action, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, action, data.get(), Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted() && enter.dropAction() != Qt::IgnoreAction) {
        move.setDropAction(enter.dropAction());
        move.accept();
    }
    QApplication::sendEvent(window, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(window, &leave);
        return {};
    }
    QDropEvent drop(at, action, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return { drop.isAccepted(), drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction };
}

// Puts the data on the clipboard in the given mode as the program that copied them would, or
// leaves the clipboard owned by nobody.
inline void putOnClipboard(const PastedData& copied, QClipboard::Mode mode = QClipboard::Clipboard)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (mode == QClipboard::Selection && !clipboard->supportsSelection()) {
        return;
    }
    QMimeData* data = copied();
    if (data) {
        clipboard->setMimeData(data, mode);
    } else {
        clipboard->clear(mode);
    }
}

// What a screen reader edits the text of: a line box, an editable list's text or a multi-line box.
inline QAccessibleInterface* accessibleTextOf(QWidget* input)
{
    QWidget* box = lineBoxOf(input);
    return QAccessible::queryAccessibleInterface(box ? box : input);
}

// Puts the text in the box as a screen reader does, the given way, as Qt's bridge makes its calls.
inline void screenReaderPaste(QWidget* input, const QString& text, PasteWay way)
{
    QAccessibleInterface* box = accessibleTextOf(input);
    const int caret = box->textInterface()->cursorPosition();
    const ScreenReaderEdit edit = way == PasteWay::ScreenReaderInsert ? ScreenReaderEdit::InsertText
        : way == PasteWay::ScreenReaderReplace                        ? ScreenReaderEdit::SetTextContents
                                                                      : ScreenReaderEdit::SetValue;
    screenReaderEdit(box, edit, caret, caret, text);
}

// Pastes what the data hold into input (a line box, an editable list or a multi-line box) the given
// way. A screen reader pastes the data's text, and nothing where they hold none.
inline void userPaste(QWidget* input, const PastedData& data, PasteWay way)
{
    switch (way) {
    case PasteWay::ScreenReaderInsert:
    case PasteWay::ScreenReaderReplace:
    case PasteWay::ScreenReaderValue: {
        std::unique_ptr<QMimeData> held(data());
        if (const std::optional<QString> text = textIn(held.get())) {
            screenReaderPaste(input, *text, way);
        }
        break;
    }
    case PasteWay::Keys:
        putOnClipboard(data);
        input->setFocus();
        QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteWay::CtrlV: {
        putOnClipboard(data);
        input->setFocus();
        const QString controlV(QChar(0x16));
        QTest::sendKeyEvent(QTest::Press, input, Qt::Key_V, controlV, Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Release, input, Qt::Key_V, controlV, Qt::ControlModifier);
        break;
    }
    case PasteWay::Menu:
        putOnClipboard(data);
        pasteThroughMenu(input);
        break;
    case PasteWay::MiddleClick: {
        putOnClipboard(data, QClipboard::Selection);
        QWidget* surface = surfaceOf(input);
        QTest::mouseClick(surface, Qt::MiddleButton, Qt::NoModifier, surface->rect().center());
        break;
    }
    case PasteWay::Drop:
        dropOn(input, data);
        break;
    }
}

// Pastes text into input the given way.
inline void userPaste(QWidget* input, const QString& text, PasteWay way)
{
    userPaste(input, textData(text), way);
}
