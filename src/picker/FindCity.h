#pragma once

#include "archive/ArchiveRecordPicker.h"

// The declarations' record picker. A declaration form writes its caller tag into the hidden label
// lblMemory (setCallerTag), then shows the picker modally; a double click copies the chosen person
// into that form's inputs, found by their names, and closes the picker. The record is read whole
// and every input located before any is written, so a failure changes nothing in the form.
class FindCity : public ArchiveRecordPicker {
    Q_OBJECT

public:
    explicit FindCity(Windows& windows, QWidget* parent = nullptr);

    void setCallerTag(const QString& tag);
    QString callerTag() const;

protected:
    bool acceptsChoice() override;
    bool copyToTarget(const RubricaRecord& record, qint64 number) override;
};
