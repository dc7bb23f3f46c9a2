#pragma once

#include "archive/ArchiveFile.h"
#include "archive/RecordListEntry.h"

#include <QStringList>

#include <optional>

// The logic of every record list: the entries it shows, in the order a sorted list box keeps them
// (alphabetical, case ignored), the surname type-ahead and the search that finds the record of a
// chosen entry again.
class RecordList {
public:
    struct Located {
        qint64 number = 0;
        RubricaRecord record;
    };

    // Reads the archive (creating an empty one when it is missing) and keeps the entries of the
    // given list, sorted. False when the archive could not be opened or read; the list then holds
    // what was read before the failure. An archive that another program held all through the
    // wait is not read at all: *busy is set and the list stays what it was.
    bool fill(const ArchiveFile& archive, ShownList list, bool* busy = nullptr);

    const QStringList& entries() const { return m_entries; }
    ShownList shownList() const { return m_list; }

    // The index of the first entry, from the top, that begins with `prefix`, case ignored; -1 when
    // none does. An empty prefix finds the first entry.
    int findPrefix(const QString& prefix) const;

    // Sorts entries as the list shows them.
    static void sortEntries(QStringList& entries);

    // Scans the whole records from number 1 and returns the first whose entry in `list` equals
    // `entry` exactly. nullopt with *failed = false when no record makes that entry; with
    // *failed = true when the archive could not be opened or read; with *busy = true (and *failed)
    // when another program held it all through the wait.
    static std::optional<Located> locate(
        const ArchiveFile& archive, const QString& entry, ShownList list, bool* failed = nullptr, bool* busy = nullptr);

private:
    QStringList m_entries;
    ShownList m_list = ShownList::Names;
};
