#pragma once

#include "archive/ArchiveRecordPicker.h"

class ImportTarget;
struct DeclarationEntry;

// The declarations' record picker. It is told the calling form's declaration (setCaller), whose
// caller tag the hidden label lblMemory shows, and the form itself is the picker's target
// (setTarget); a double click copies the chosen person, by the import rule of that declaration,
// into the target and closes the picker. Without a declaration it copies nothing.
// The record is read whole and the target writes all of its inputs or none, so a failure changes
// nothing in the form.
class FindCity : public ArchiveRecordPicker {
    Q_OBJECT

public:
    explicit FindCity(Windows& windows, QWidget* parent = nullptr);

    void setCaller(const DeclarationEntry* caller);
    QString callerTag() const;
    void setTarget(ImportTarget* target);

protected:
    bool acceptsChoice() override;
    bool copyToTarget(const RubricaRecord& record, qint64 number) override;

private:
    const DeclarationEntry* m_caller = nullptr;
    ImportTarget* m_target = nullptr;
};
