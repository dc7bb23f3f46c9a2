#include "windowing/CoveringPanel.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// The focus policy a control had before a panel came over it, kept on the control until it shows
// again.
constexpr char uncoveredPolicy[] = "focusPolicyUncovered";

// A control that takes the focus itself; a part that hands it to the control around it (a list's
// viewport, the line of an editable list) follows that control.
bool takesFocusItself(const QWidget* control)
{
    return control->focusPolicy() != Qt::NoFocus && !control->focusProxy();
}

void setReachable(QWidget* control, bool reachable)
{
    const QVariant kept = control->property(uncoveredPolicy);
    if (reachable) {
        if (kept.isValid()) {
            control->setProperty(uncoveredPolicy, QVariant());
            control->setFocusPolicy(static_cast<Qt::FocusPolicy>(kept.toInt()));
        }
    } else if (!kept.isValid() && takesFocusItself(control)) {
        control->setProperty(uncoveredPolicy, static_cast<int>(control->focusPolicy()));
        control->setFocusPolicy(Qt::NoFocus);
    }
}

bool isTabStop(const QWidget* control, const QWidget* window)
{
    return (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !control->focusProxy() && control->isEnabled()
        && control->isVisibleTo(window);
}

} // namespace

void CoveringPanel::watch(QWidget* panel, QWidget* firstControl)
{
    new CoveringPanel(panel, firstControl);
}

CoveringPanel::CoveringPanel(QWidget* panel, QWidget* firstControl)
    : QObject(panel)
    , m_panel(panel)
    , m_firstControl(firstControl)
{
    panel->installEventFilter(this);
    update();
}

bool CoveringPanel::covers(const QWidget* control)
{
    const QList<CoveringPanel*> panels = control->window()->findChildren<CoveringPanel*>();
    return std::any_of(panels.cbegin(), panels.cend(),
        [control](const CoveringPanel* panel) { return panel->showing() && panel->liesOver(control); });
}

bool CoveringPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Raised after it was shown, the panel may lie over more than it did.
    const QEvent::Type type = event->type();
    if (watched == m_panel && (type == QEvent::Show || type == QEvent::Hide || type == QEvent::ZOrderChange)) {
        update();
    }
    return false;
}

bool CoveringPanel::showing() const
{
    return m_panel->isVisibleTo(m_panel->window());
}

bool CoveringPanel::liesOver(const QWidget* control) const
{
    const QWidget* parent = m_panel->parentWidget();
    if (!parent || control == m_panel || m_panel->isAncestorOf(control)) {
        return false;
    }
    const QWidget* beside = control;
    while (beside && !beside->isWindow() && beside->parentWidget() != parent) {
        beside = beside->parentWidget();
    }
    if (!beside || beside->isWindow()) {
        return false;
    }
    // The parent's children are listed from the bottom of the stack up.
    const QObjectList& stack = parent->children();
    return stack.indexOf(const_cast<QWidget*>(beside)) < stack.indexOf(m_panel)
        && beside->geometry().intersects(m_panel->geometry());
}

void CoveringPanel::update()
{
    QWidget* parent = m_panel->parentWidget();
    if (!parent) {
        return;
    }
    QWidget* window = m_panel->window();
    for (QObject* child : parent->children()) {
        if (child == m_panel) {
            break;
        }
        auto* beside = qobject_cast<QWidget*>(child);
        if (!beside || beside->isWindow() || !beside->geometry().intersects(m_panel->geometry())) {
            continue;
        }
        QList<QWidget*> controls = beside->findChildren<QWidget*>();
        controls.prepend(beside);
        for (QWidget* control : controls) {
            if (control->window() == window) {
                setReachable(control, !covers(control));
            }
        }
    }
    QWidget* focus = window->focusWidget();
    if (focus && showing() && liesOver(focus)) {
        handOnFocus(focus);
    }
}

void CoveringPanel::handOnFocus(QWidget* focus)
{
    QWidget* window = m_panel->window();
    const auto onPanel
        = [this](const QWidget* control) { return control == m_panel || m_panel->isAncestorOf(control); };
    QWidget* next = m_firstControl && isTabStop(m_firstControl, window) ? m_firstControl.data() : nullptr;
    // Else the panel's first Tab stop after the control; a panel without one leaves the focus to the
    // next control that shows.
    for (const bool panelOnly : { true, false }) {
        for (QWidget* candidate = focus->nextInFocusChain(); !next && candidate != focus;
             candidate = candidate->nextInFocusChain()) {
            if (candidate->window() == window && candidate != window && isTabStop(candidate, window)
                && (!panelOnly || onPanel(candidate))) {
                next = candidate;
            }
        }
    }
    if (next) {
        next->setFocus(Qt::OtherFocusReason);
    }
}

#include "moc_CoveringPanel.cpp"
