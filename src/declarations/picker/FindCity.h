#pragma once

#include "archive/ArchiveRecordPicker.h"

class ImportTarget;

// The declarations' record picker. The calling form's caller tag stands in the hidden label
// lblMemory (setCallerTag) and the form itself is the picker's target (setTarget); a double click
// copies the chosen person, by the import rule of that tag, into the target and closes the picker.
// The record is read whole and the target writes all of its inputs or none, so a failure changes
// nothing in the form.
class FindCity : public ArchiveRecordPicker {
    Q_OBJECT

public:
    explicit FindCity(Windows& windows, QWidget* parent = nullptr);

    void setCallerTag(const QString& tag);
    QString callerTag() const;
    void setTarget(ImportTarget* target);

protected:
    bool acceptsChoice() override;
    bool copyToTarget(const RubricaRecord& record, qint64 number) override;

private:
    ImportTarget* m_target = nullptr;
};
