/*
 * Builds and searches the entries of a record list from archive scans: fill turns each record's
 * raw bytes into its entry through listEntryOf and sorts them with sortEntries, findPrefix scans
 * those sorted entries, and locate scans the archive again for the record behind a chosen entry.
 * findPrefix sees only what the last successful fill left.
 */
#include "archive/RecordList.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

void RecordList::sortEntries(QStringList& entries)
{
    // Italian order whatever the system's locale: under C the system collator would put every
    // capital before every small letter.
    QCollator collator(QLocale(QLocale::Italian, QLocale::Italy));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    // One sort key per entry, made once, so the sort compares keys instead of collating each pair
    // anew.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(entries.size());
    for (const QString& entry : entries) {
        keys.push_back(collator.sortKey(entry));
    }
    std::vector<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indexes stably keeps entries that collate equal in scan order; with numeric mode
    // off, "(Rec. 10)" sorts before "(Rec. 9)".
    std::stable_sort(
        order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    QStringList sorted;
    sorted.reserve(entries.size());
    for (qsizetype i : order) {
        sorted.append(entries.at(i));
    }
    entries = std::move(sorted);
}

bool RecordList::fill(const ArchiveFile& archive, ShownList list, bool* busy)
{
    bool inUse = false;
    std::unique_ptr<ArchiveSession> session = archive.open(&inUse);
    if (busy) {
        *busy = inUse;
    }
    if (inUse) {
        return false;
    }
    m_list = list;
    m_entries.clear();
    // Past this point the old entries are gone, even when the archive cannot be opened.
    if (!session) {
        return false;
    }
    // Records whose entry is empty (no surname, or no phone in a phone list) are skipped; the
    // callback returns true for every record.
    const bool read = session->scan([&](qint64 number, const char* bytes) {
        QString entry = listEntryOf(list, bytes, number);
        if (!entry.isEmpty()) {
            m_entries.append(std::move(entry));
        }
        return true;
    });
    sortEntries(m_entries);
    return read;
}

int RecordList::findPrefix(const QString& prefix) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).startsWith(prefix, Qt::CaseInsensitive)) {
            return int(i);
        }
    }
    return -1;
}

std::optional<RecordList::Located> RecordList::locate(
    const ArchiveFile& archive, const QString& entry, ShownList list, bool* failed, bool* busy)
{
    if (failed) {
        *failed = false;
    }
    std::unique_ptr<ArchiveSession> session = archive.open(busy);
    if (!session) {
        if (failed) {
            *failed = true;
        }
        return std::nullopt;
    }
    std::optional<Located> found;
    const bool read = session->scan([&](qint64 number, const char* bytes) {
        if (listEntryOf(list, bytes, number) == entry) {
            found = Located { number, RubricaRecord::fromBytes(bytes) };
            return false;
        }
        return true;
    });
    // A found record counts as success whatever scan returns after the callback stopped it.
    if (!read && !found && failed) {
        *failed = true;
    }
    return found;
}
