#pragma once

#include "platform/ControlRow.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <span>

// The controls of a built window, by name.
class Controls {
public:
    QWidget* operator[](const QString& name) const { return m_byName.value(name); }
    template <typename T> T* get(const QString& name) const { return qobject_cast<T*>(m_byName.value(name)); }
    bool contains(const QString& name) const { return m_byName.contains(name); }
    void insert(const QString& name, QWidget* widget) { m_byName.insert(name, widget); }
    const QHash<QString, QWidget*>& all() const { return m_byName; }

private:
    QHash<QString, QWidget*> m_byName;
};

QFont makeFont(const FontSpec& fontSpec, const QFont& base);

// Builds the controls of a table on a panel, in table order (later rows lie on top). Every control
// keeps mouse events to itself: a control without a handler must not pass a press or a move on to
// its panel. Shapes and lines let the mouse through to the panel.
// Every input is named for screen readers after the caption that labels it on its panel: its hint
// centred right under it, else the caption right above it, else the nearest on its line to its
// left, else to its right, with no other input between. That caption becomes its buddy.
Controls buildControls(QWidget* panel, std::span<const ControlRow> rows);
inline Controls buildControls(QWidget* panel, std::initializer_list<ControlRow> rows)
{
    return buildControls(panel, std::span<const ControlRow>(rows.begin(), rows.size()));
}
// Adds rows to controls built before.
void addControls(Controls& controls, QWidget* panel, std::span<const ControlRow> rows);
