#pragma once

#include "archive/ArchiveRecordPicker.h"

// The archive window's record list Elenco: the record picker with the four phone lists (home,
// office, fax, mobile) chosen by their icons, whose target is the archive window.
class RecordListWindow : public ArchiveRecordPicker {
    Q_OBJECT

public:
    explicit RecordListWindow(Windows& windows, QWidget* parent = nullptr);

    static PickerDesign design();

    // The click on a phone icon: that phone list, for the rest of the window's life.
    void fillPhoneList(ShownList list);

protected:
    ShownList shownList() const override { return m_shown; }
    bool copyToTarget(const RubricaRecord& record, qint64 number) override;
    void backgroundMoved() override;

private:
    void showHoverFrame(int index);

    ShownList m_shown = ShownList::Names;
};
