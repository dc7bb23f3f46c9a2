/*
 * Picture-button helpers that swap two pictures or test one control's own visibility, passing over
 * names the table leaves null.
 */
#include "shell/PictureStates.h"

void swapPictures(const Controls& controls, const QString& shown, const QString& hidden)
{
    if (QWidget* picture = controls[shown]) {
        picture->show();
    }
    if (QWidget* picture = controls[hidden]) {
        picture->hide();
    }
}

bool isShown(const Controls& controls, const QString& name)
{
    const QWidget* control = controls[name];
    return control && !control->isHidden();
}
