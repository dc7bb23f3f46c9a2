#include "declarations/notoriety/CommerciWindow.h"

#include <QLineEdit>

CommerciWindow::CommerciWindow(Windows& windows, DeclarationDescription description, QWidget* parent)
    : NotorietyWindow(windows, std::move(description), parent)
{
    QWidget* secondPage = controls()[QStringLiteral("picDue")];
    addPage(secondPage, controls()[QStringLiteral("txtNumIsc")]);
    addBackground(secondPage);
    addBackground(controls()[QStringLiteral("Label38")]);

    // The page arrows show no press: forward on a click, back on the release wherever it happens.
    PictureButton* forward = makePictureButton(QStringLiteral("imgGoUp"), PictureButton::ActsOn::Click);
    forward->setPressLook([](bool) {});
    connect(forward, &QAbstractButton::clicked, this, [this] { turnToSecondPage(); });
    PictureButton* backward = makePictureButton(QStringLiteral("imgTorna"), PictureButton::ActsOn::Release);
    backward->setPressLook([](bool) {});
    connect(backward, &QAbstractButton::clicked, this, [this] { turnToFront(); });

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

#include "moc_CommerciWindow.cpp"
