#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

enum class ControlKind {
    Label,
    TextBox, // QLineEdit
    MultiLineTextBox, // QPlainTextEdit, Tab moves the focus
    ComboBox, // editable QComboBox: no completer, no insertion on Enter
    DropDownList, // QComboBox that only chooses
    ListBox, // QListWidget that marks no entry as current until one is chosen
    OptionButton, // QRadioButton
    Frame, // QGroupBox with a caption, holding the controls that name it as their parent
    CheckBox,
    CommandButton, // QPushButton that never acts as a default button
    Image, // a picture (SVG resource) that may take the mouse
    Panel, // a picture box: a container with a background
    Cover, // a transparent area that takes the mouse for the pictures under it
    Shape, // a rectangle outline; never takes the mouse
    Line, // a line from the rectangle's top-left to its bottom-right; never takes the mouse
};

// A font that names a family is the control's own, with exactly the styles it lists; one that
// names none is the font of the control's parent (the window's font), with the listed styles added.
struct FontSpec {
    QString family; // empty: the parent's font
    double points = 0; // 0: the family's default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One control of a window: its name (also its objectName), its kind and its place in twips
// relative to its parent (the main panel unless `parent` names another control of the table).
struct ControlRow {
    QString name;
    ControlKind kind = ControlKind::Label;
    QRect twips;
    QString caption = {};
    QString picture = {}; // resource path of the picture of an Image or Panel
    FontSpec font = {};
    QColor foreground = {}; // invalid: the style's colour
    QColor background = {}; // invalid: transparent
    bool visible = true;
    bool hand = false; // hand-shaped pointer
    QString parent = {};
    QString toolTip = {};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool border = false; // single border on a Panel, Label or Image (an Image's in the foreground colour)
    int lineWidth = 1; // Shape and Line, in pixels
    QStringList items = {}; // the entries of a list or choice list, in order; none is chosen
    // What a screen reader calls the control. For an input, empty: the caption that stands by the
    // input on its panel (see buildControls); given only where no caption labels the input or the
    // caption says too little. Other controls: a picture made a button, a box that groups options.
    QString accessibleName = {};
};
