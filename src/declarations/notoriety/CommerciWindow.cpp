#include "declarations/notoriety/CommerciWindow.h"

#include "windowing/MouseHandlers.h"

#include <QLineEdit>

CommerciWindow::CommerciWindow(Windows& windows, DeclarationDescription description, QWidget* parent)
    : NotorietyWindow(windows, std::move(description), parent)
{
    QWidget* secondPage = controls()[QStringLiteral("picDue")];
    addPage(secondPage);
    addBackground(secondPage);
    addBackground(controls()[QStringLiteral("Label38")]);

    MouseHandlers forward;
    forward.click = [this] { turnToSecondPage(); };
    onMouse(controls()[QStringLiteral("imgGoUp")], forward);
    MouseHandlers backward;
    backward.up = [this] { turnToFront(); };
    onMouse(controls()[QStringLiteral("imgTorna")], backward);

    // The check box comes after the options in the tab order.
    setTabOrder(controls()[QStringLiteral("optFemmina")], controls()[QStringLiteral("chkSoc")]);

    // The company's fields, the second group the print command tests, are ordinary boxes with a
    // border, unlike the declarant's lines.
    for (const QString& name : this->description().requiredGroups.last()) {
        if (auto* box = controls().get<QLineEdit>(name)) {
            box->setFrame(true);
        }
    }
}

void CommerciWindow::turnToSecondPage()
{
    showOnly(controls()[QStringLiteral("picDue")]);
    if (QWidget* number = controls()[QStringLiteral("txtNumIsc")]) {
        number->setFocus();
    }
}
