#include "windowing/ControlTable.h"

#include "platform/MessageBoxes.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "windowing/AccessibleInterfaces.h"
#include "windowing/EnteredText.h"
#include "windowing/Keys.h"
#include "windowing/LabelFit.h"
#include "windowing/PasteGuard.h"
#include "windowing/Pictures.h"
#include "windowing/VernuboWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>
#include <limits>

QFont makeFont(const FontSpec& fontSpec, const QFont& base)
{
    QFont font = base;
    if (fontSpec.points > 0) {
        font.setPointSizeF(fontSpec.points);
    }
    if (fontSpec.family.isEmpty()) {
        // A control without a font of its own shows in its window's font, bold where that is bold.
        font.setBold(base.bold() || fontSpec.bold);
        font.setItalic(base.italic() || fontSpec.italic);
        font.setUnderline(base.underline() || fontSpec.underline);
        return font;
    }
    font.setFamily(fontSpec.family);
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    return font;
}

namespace {

// A focused command button is pressed by Enter as well as by Space, as users of such forms expect;
// it is still never a default button that an Enter in another control would press.
class EnterPressesButton : public QObject {
public:
    explicit EnterPressesButton(QPushButton* button)
        : QObject(button)
        , m_button(button)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
            m_button->click();
            return true;
        }
        return false;
    }

private:
    QPushButton* m_button;
};

// A list box marks no entry until one is chosen. Given the focus, a Qt list makes its first entry
// the current one and draws the current-item bar over it, as if that entry had been chosen.
class ListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const bool hadCurrent = currentIndex().isValid();
        QListWidget::focusInEvent(event);
        if (!hadCurrent && !selectionModel()->hasSelection()) {
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
    }
};

// The longest run of characters without a blank that a multi-line box lays out at word boundaries:
// far longer than any word or address (a line of the widest box holds about a hundred characters),
// and short enough that even a megabyte of such runs shows in well under a second.
constexpr qsizetype longestWord = 1024;

bool holdsLongerRunThan(QStringView text, qsizetype longest)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            run = 0;
        } else if (++run > longest) {
            return true;
        }
    }
    return false;
}

// A multi-line box wraps its lines at word boundaries, and a word too long for a line anywhere. Qt
// measures such a word to its end for every line it breaks off it, so the time to lay it out grows
// with the square of its length: a pasted megabyte without a blank would freeze the window for most
// of a minute. While the box holds a run without a blank longer than `longestWord`, it breaks its
// lines anywhere instead, which takes time in proportion to the text; ordinary text never gets
// there, and the box goes back to word boundaries as soon as the run is gone.
void wrapFor(QPlainTextEdit* edit, QStringView text)
{
    const QTextOption::WrapMode mode
        = holdsLongerRunThan(text, longestWord) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (edit->wordWrapMode() != mode) {
        edit->setWordWrapMode(mode);
    }
}

// Qt lays a change out as soon as it is made, and a new way of wrapping lays the whole text out
// again: the wrap is chosen before a pasted or dropped text goes in, so that a pasted megabyte is
// laid out once. Any other change (typing, an undo, a text set by the window) is followed.
class MultiLineBox : public QPlainTextEdit {
public:
    MultiLineBox(const QString& text, QWidget* parent)
        : QPlainTextEdit(text, parent)
    {
        wrapFor(this, document()->toRawText());
        connect(document(), &QTextDocument::contentsChange, this, [this] { wrapFor(this, document()->toRawText()); });
    }

protected:
    // Qt's own reads the data's first format without asking whether there is one, and a clipboard
    // that nothing owns has none: data without text put nothing in.
    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return textIn(source) && QPlainTextEdit::canInsertFromMimeData(source);
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        const std::optional<QString> text = textIn(source);
        if (!text) {
            return;
        }
        const QTextCursor cursor = textCursor();
        const QString now = document()->toRawText();
        wrapFor(this, QString(now.left(cursor.selectionStart()) + *text + now.mid(cursor.selectionEnd())));
        QPlainTextEdit::insertFromMimeData(source);
    }
};

// Refuses a paste too long for its box, and typing past a multi-line box's limit, with the window's
// beep.
void guardLength(QWidget* input)
{
    guardPastes(input, [input] {
        if (auto* window = qobject_cast<VernuboWindow*>(input->window())) {
            window->messages().beep();
        } else {
            QApplication::beep();
        }
    });
}

void setColours(QWidget* widget, const ControlRow& row)
{
    QPalette colours = widget->palette();
    if (row.foreground.isValid()) {
        colours.setColor(QPalette::WindowText, row.foreground);
        colours.setColor(QPalette::Text, row.foreground);
        colours.setColor(QPalette::ButtonText, row.foreground);
    }
    if (row.background.isValid()) {
        colours.setColor(QPalette::Window, row.background);
        colours.setColor(QPalette::Base, row.background);
        colours.setColor(QPalette::Button, row.background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(colours);
}

QWidget* makeWidget(const ControlRow& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(row.caption, parent);
        label->setAlignment(row.alignment);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        if (row.border) {
            label->setFrameShape(QFrame::Box);
        }
        return label;
    }
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(row.caption, parent);
        guardLength(edit);
        // A design text longer than its box shows its beginning, not its end.
        edit->setCursorPosition(0);
        return edit;
    }
    case ControlKind::MultiLineTextBox: {
        auto* edit = new MultiLineBox(row.caption, parent);
        edit->setTabChangesFocus(true);
        guardLength(edit);
        return edit;
    }
    case ControlKind::ComboBox:
    case ControlKind::DropDownList: {
        auto* combo = new QComboBox(parent);
        if (row.kind == ControlKind::ComboBox) {
            combo->setEditable(true);
            combo->setCompleter(nullptr);
            combo->setInsertPolicy(QComboBox::NoInsert);
            guardLength(combo);
        }
        // Qt chooses the first entry added; a list opens with none chosen and its design text.
        combo->addItems(row.items);
        combo->setCurrentIndex(-1);
        if (row.kind == ControlKind::ComboBox) {
            combo->setEditText(row.caption);
            forwardKeysToText(combo);
        }
        return combo;
    }
    case ControlKind::ListBox: {
        auto* list = new ListBox(parent);
        list->addItems(row.items);
        return list;
    }
    case ControlKind::Frame:
        return new QGroupBox(row.caption, parent);
    case ControlKind::OptionButton:
        return new QRadioButton(row.caption, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(row.caption, parent);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(row.caption, parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        new EnterPressesButton(button);
        return button;
    }
    case ControlKind::Image:
    case ControlKind::Panel: {
        auto* picture = new PictureBox(parent);
        picture->setPicture(row.picture);
        // A picture's border takes the row's foreground colour, so it shows on a dark panel too.
        picture->setBorder(row.border, row.foreground.isValid() ? row.foreground : QColor(Qt::black));
        if (row.kind == ControlKind::Panel && row.background.isValid()) {
            picture->setFill(row.background);
        }
        return picture;
    }
    case ControlKind::Cover:
        return new Cover(parent);
    case ControlKind::Shape:
    case ControlKind::Line: {
        const bool descending = (row.twips.width() >= 0) == (row.twips.height() >= 0);
        auto* shape = new ShapeOutline(row.kind == ControlKind::Line, descending, parent);
        shape->setColour(row.foreground.isValid() ? row.foreground : QColor(Qt::black));
        shape->setLineWidth(row.lineWidth);
        return shape;
    }
    }
    return new QWidget(parent);
}

QRect placeOf(const ControlRow& row)
{
    if (row.kind != ControlKind::Line) {
        return twips::toPixels(row.twips);
    }
    // A line is given by its two ends; its widget covers them with the pen's width around.
    const QRect ends = twips::toPixels(row.twips).normalized();
    const int pad = std::max(1, row.lineWidth);
    return QRect(
        ends.x() - pad / 2, ends.y() - pad / 2, std::max(ends.width(), 0) + pad, std::max(ends.height(), 0) + pad);
}

bool isInput(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::MultiLineTextBox || kind == ControlKind::ComboBox
        || kind == ControlKind::DropDownList || kind == ControlKind::ListBox;
}

bool isInputWidget(const QObject* object)
{
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object)
        || qobject_cast<const QComboBox*>(object) || qobject_cast<const QListWidget*>(object);
}

// A caption as a screen reader says it: without mnemonic marks, a closing colon or the brackets
// around a hint ("(cognome)").
QString spokenCaption(const QString& caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            spoken += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            spoken += caption[++i];
        }
    }
    spoken = spoken.simplified();
    while (spoken.endsWith(u':')) {
        spoken = spoken.chopped(1).simplified();
    }
    if (spoken.startsWith(u'(') && spoken.endsWith(u')')) {
        spoken = spoken.mid(1, spoken.size() - 2).simplified();
    }
    return spoken;
}

// A label that names something: one with a word in it, not a comma, a bracket or a dashed guide.
bool isCaption(const QLabel* label)
{
    if (label->isHidden()) {
        return false;
    }
    const QString text = label->text();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Where a label's text stands on its panel: the label's own rectangle is often wider.
QRect textPlace(const QLabel* label)
{
    const QRect place = label->geometry();
    const int width = std::min(place.width(), label->fontMetrics().horizontalAdvance(label->text()));
    int left = place.left();
    if (label->alignment() & Qt::AlignHCenter) {
        left += (place.width() - width) / 2;
    } else if (label->alignment() & Qt::AlignRight) {
        left = place.left() + place.width() - width;
    }
    return QRect(left, place.top(), width, place.height());
}

bool onOneLine(const QRect& a, const QRect& b)
{
    return (a.center().y() >= b.top() && a.center().y() <= b.bottom())
        || (b.center().y() >= a.top() && b.center().y() <= a.bottom());
}

// The caption that labels an input on its panel; nullptr when none does. In this order: a hint
// centred right under the input (the sheets' red hints, which say what goes in the box, where the
// words before it only carry the sentence); a caption right on top of it that begins where it
// begins (the archive's red captions; a hint of the row above does not count) or is centred over
// it ("DICHIARA" over a body box); the nearest caption on its line to its left, then to its right,
// with no other input between them.
QLabel* captionOf(const QWidget* input)
{
    constexpr int slack = 4; // pixels
    constexpr int closeAbove = 10;
    constexpr int closeBelow = 8;
    const QRect box = input->geometry();
    QList<QRect> others;
    QList<QLabel*> labels;
    for (QObject* child : input->parentWidget()->children()) {
        if (child != input && isInputWidget(child)) {
            others.append(static_cast<QWidget*>(child)->geometry());
        } else if (auto* label = qobject_cast<QLabel*>(child); label && isCaption(label)) {
            labels.append(label);
        }
    }
    const auto nothingBetween = [&](int from, int to) {
        return std::none_of(others.begin(), others.end(), [&](const QRect& other) {
            return onOneLine(other, box) && other.left() >= from - slack && other.right() <= to + slack;
        });
    };
    QLabel* above = nullptr;
    QLabel* below = nullptr;
    QLabel* left = nullptr;
    QLabel* right = nullptr;
    int aboveGap = closeAbove + 1;
    int belowGap = closeBelow + 1;
    int leftGap = std::numeric_limits<int>::max();
    int rightGap = std::numeric_limits<int>::max();
    for (QLabel* label : labels) {
        const QRect text = textPlace(label);
        const int gapAbove = box.top() - (text.top() + text.height());
        const int gapBelow = text.top() - (box.top() + box.height());
        if (gapAbove >= -slack && gapAbove < aboveGap
            && (std::abs(text.left() - box.left()) <= slack
                || ((label->alignment() & Qt::AlignHCenter)
                    && std::abs(text.center().x() - box.center().x()) <= slack))) {
            above = label;
            aboveGap = gapAbove;
        } else if ((label->alignment() & Qt::AlignHCenter) && text.top() > box.center().y() && gapBelow < belowGap
            && text.center().x() >= box.left() && text.center().x() <= box.right()) {
            below = label;
            belowGap = gapBelow;
        } else if (onOneLine(text, box) && text.right() <= box.left() + slack) {
            const int gap = box.left() - text.right();
            if (gap < leftGap && nothingBetween(text.right(), box.left())) {
                left = label;
                leftGap = gap;
            }
        } else if (onOneLine(text, box) && text.left() >= box.right() - slack) {
            const int gap = text.left() - box.right();
            if (gap < rightGap && nothingBetween(box.right(), text.left())) {
                right = label;
                rightGap = gap;
            }
        }
    }
    return below ? below : above ? above : left ? left : right;
}

// Names an input for screen readers: the row's own name, else its caption's words. The caption
// becomes its buddy (which changes nothing on the screen: no caption has a mnemonic mark). The text
// box of a choice list, where the typing goes, has no name of its own: a screen reader says the
// list's name and reads what the box holds as the list's value, and a name there would be heard as
// text in an empty box.
void nameInput(QWidget* input, const ControlRow& row)
{
    QLabel* caption = row.accessibleName.isEmpty() ? captionOf(input) : nullptr;
    const QString name = caption ? spokenCaption(caption->text()) : row.accessibleName;
    if (name.isEmpty()) {
        return;
    }
    input->setAccessibleName(name);
    if (caption && !caption->buddy() && !caption->text().contains(u'&')) {
        caption->setBuddy(input);
    }
}

} // namespace

void addControls(Controls& controls, QWidget* panel, std::span<const ControlRow> rows)
{
    installAccessibleInterfaces();
    for (const ControlRow& row : rows) {
        QWidget* parent = row.parent.isEmpty() ? panel : controls[row.parent];
        if (!parent) {
            parent = panel;
        }
        QWidget* widget = makeWidget(row, parent);
        widget->setObjectName(row.name);
        widget->setGeometry(placeOf(row));
        widget->setFont(makeFont(row.font, parent->font()));
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            // A list box shows whole rows only: its height is cut down to the last whole row.
            list->resize(list->width(), wholeRowsHeight(list, list->height()));
        }
        if (row.kind != ControlKind::Panel && row.kind != ControlKind::Image) {
            setColours(widget, row);
        }
        if (row.kind != ControlKind::Shape && row.kind != ControlKind::Line) {
            // A control without a handler swallows what the mouse does over it.
            widget->setAttribute(Qt::WA_NoMousePropagation);
            if (auto* view = qobject_cast<QAbstractScrollArea*>(widget)) {
                view->viewport()->setAttribute(Qt::WA_NoMousePropagation);
            }
        }
        if (row.hand) {
            widget->setCursor(Qt::PointingHandCursor);
        }
        if (!row.toolTip.isEmpty()) {
            widget->setToolTip(row.toolTip);
        }
        if (row.kind == ControlKind::Panel) {
            widget->setMouseTracking(true);
        }
        if (!isInput(row.kind) && !row.accessibleName.isEmpty()) {
            widget->setAccessibleName(row.accessibleName);
        }
        widget->setVisible(row.visible);
        controls.insert(row.name, widget);
    }
    // Once every caption of the rows stands in its place.
    for (const ControlRow& row : rows) {
        if (isInput(row.kind)) {
            nameInput(controls[row.name], row);
        }
    }
}

Controls buildControls(QWidget* panel, std::span<const ControlRow> rows)
{
    Controls controls;
    addControls(controls, panel, rows);
    return controls;
}
