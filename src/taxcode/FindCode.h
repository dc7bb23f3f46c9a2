#pragma once

#include "archive/ArchiveRecordPicker.h"

// The calculator's record picker: the archive's single-list picker with one target. A double
// click writes the chosen person's surname, name and place of birth into frmBrimol and closes.
class FindCode : public ArchiveRecordPicker {
    Q_OBJECT

public:
    explicit FindCode(Windows& windows, QWidget* parent = nullptr);

protected:
    bool copyToTarget(const RubricaRecord& record, qint64 number) override;
};
