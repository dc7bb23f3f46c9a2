/*
 * A record picker that keeps the calling declaration and the import target, and copies a chosen
 * record into the target by the texts importedTexts derives from both.
 */
#include "declarations/picker/FindCity.h"

#include "declarations/index/DeclarationIndex.h"
#include "declarations/index/ImportTarget.h"

#include <QLabel>

FindCity::FindCity(Windows& windows, QWidget* parent)
    : ArchiveRecordPicker(windows, PickerDesign::singleList(QStringLiteral("FindCity")), parent)
{
    // A hidden label that holds the caller's tag; callerTag reads it back.
    const ControlRow memory[] = {
        { .name = "lblMemory",
            .kind = ControlKind::Label,
            .twips = QRect(1260, 3300, 4275, 315),
            .caption = "Sigla Form Chiamante",
            .visible = false },
    };
    addControlRows(memory);
}

void FindCity::setCaller(const DeclarationEntry* caller)
{
    m_caller = caller;
    // A null caller clears m_caller but leaves the label's previous tag.
    if (caller) {
        controls().get<QLabel>(QStringLiteral("lblMemory"))->setText(caller->callerTag);
    }
}

QString FindCity::callerTag() const
{
    return controls().get<QLabel>(QStringLiteral("lblMemory"))->text();
}

void FindCity::setTarget(ImportTarget* target)
{
    m_target = target;
}

bool FindCity::acceptsChoice()
{
    return m_caller != nullptr;
}

bool FindCity::copyToTarget(const RubricaRecord& record, qint64)
{
    // Nothing is copied without both a caller and a target; otherwise importPerson's result is
    // returned.
    if (!m_caller || !m_target) {
        return false;
    }
    return m_target->importPerson(importedTexts(*m_caller, record));
}

#include "moc_FindCity.cpp"
