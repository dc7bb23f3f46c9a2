/*
 * Picker whose copy step finds the open frmBrimol window and passes it the chosen record's trimmed
 * surname, name and birthplace, ignoring the record number. If that window is not found, it
 * returns false.
 */
#include "taxcode/FindCode.h"

#include "archive/RubricaRecord.h"
#include "taxcode/frmBrimol.h"
#include "windowing/Windows.h"

FindCode::FindCode(Windows& windows, QWidget* parent)
    : ArchiveRecordPicker(windows, PickerDesign::singleList(QStringLiteral("FindCode")), parent)
{
}

bool FindCode::copyToTarget(const RubricaRecord& record, qint64)
{
    auto* calculator = windows().find<frmBrimol>(QStringLiteral("frmBrimol"));
    if (!calculator) {
        return false;
    }
    calculator->importPerson(record.trimmed(RubricaRecord::Cognome), record.trimmed(RubricaRecord::Nome),
        record.trimmed(RubricaRecord::LuogoNasc));
    return true;
}

#include "moc_FindCode.cpp"
