#include "declarations/forms/FixedWording.h"

void useFixedWording(DeclarationDescription& form, const QString& subject, const QString& birth)
{
    form.optionGroups.clear();
    // The filled page reads these captions, which nothing changes while the window is open.
    for (ControlRow& row : form.sheet) {
        if (row.name == QLatin1String("lblIo")) {
            row.caption = subject;
        } else if (row.name == QLatin1String("lblNasc")) {
            row.caption = birth;
        }
    }
    form.page.blankIdentity
        = dottedIdentityLines({ .subject = subject, .birth = birth, .nameDots = 33, .placeDots = 37 });
    form.page.blankConsent = consentLines(subject, 1, 2);
}
