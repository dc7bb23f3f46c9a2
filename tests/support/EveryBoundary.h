#pragma once

#include <QAccessible>

// Every kind of stretch a screen reader asks a text for, none included.
inline constexpr QAccessible::TextBoundaryType everyBoundary[] = { QAccessible::CharBoundary, QAccessible::WordBoundary,
    QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary };
