/*
 * Answers a name-and-province question within one stretch of the register in two ways:
 * answeringEntry narrows to the stretch's entries through a key-ordered index and lower_bound,
 * while answeringEntryByScan tests every entry in stored order. Both give an index into the
 * slice's own entries, and answer() and answerByScan() turn that index into the chosen column
 * through MunicipalityRegister::column, or empty where there is none.
 */
#include "support/RegisterSlice.h"

#include "register/MunicipalityRegister.h"

#include <algorithm>

RegisterSlice::RegisterSlice(
    int number, std::span<const MunicipalityEntry> entries, std::span<const std::uint16_t> keyOrder, int firstPosition)
    : m_number(number)
    , m_entries(entries)
    , m_keyOrder(keyOrder)
    , m_firstPosition(firstPosition)
{
}

int RegisterSlice::answeringEntry(std::string_view name, std::string_view province, int length) const
{
    // A negative length counts as zero letters.
    length = std::max(length, 0);
    const auto asked = static_cast<std::size_t>(length);
    // The first `length` letters of a stored name can never equal a longer name.
    if (asked < name.size()) {
        return -1;
    }
    // Asked with more letters than the name has, only a stored name of exactly that name fits.
    const bool wholeNameOnly = asked > name.size();

    // Compares a register-wide position against a (province, name) key; subtracting
    // m_firstPosition turns the position into an index in this slice. lower_bound needs the key
    // order to be sorted by this same province-then-name comparison.
    const auto keyLess = [this](std::uint16_t position, std::pair<std::string_view, std::string_view> key) {
        const MunicipalityEntry& entry = m_entries[position - m_firstPosition];
        if (entry.provinceCode != key.first) {
            return entry.provinceCode < key.first;
        }
        return entry.normalisedName < key.second;
    };
    auto it = std::lower_bound(m_keyOrder.begin(), m_keyOrder.end(), std::pair(province, name), keyLess);

    // Stored names equal to the asked one come first in key order, in stored order among
    // themselves; then the longer names that begin with it.
    int whole = -1;
    int beginning = -1;
    for (; it != m_keyOrder.end(); ++it) {
        const int index = *it - m_firstPosition;
        const MunicipalityEntry& entry = m_entries[index];
        if (entry.provinceCode != province || !entry.normalisedName.starts_with(name)) {
            break;
        }
        // For name ABC asked with 3 letters, stored ABC and ABCD both match and ABC answers; asked
        // with 4 letters, only a stored ABC could answer, since the first 4 letters of ABCD are
        // ABCD.
        if (entry.normalisedName.size() == name.size()) {
            whole = index;
        } else if (whole >= 0 || wholeNameOnly) {
            break;
        } else {
            beginning = std::max(beginning, index);
        }
    }
    return whole >= 0 ? whole : beginning;
}

std::string_view RegisterSlice::answer(std::string_view name, std::string_view province, int length, int field) const
{
    const int index = answeringEntry(name, province, length);
    return index < 0 ? std::string_view() : MunicipalityRegister::column(m_entries[index], field);
}

int RegisterSlice::answeringEntryByScan(std::string_view name, std::string_view province, int length) const
{
    const auto asked = static_cast<std::size_t>(std::max(length, 0));
    int whole = -1;
    int beginning = -1;
    // Each kind keeps the last match in stored order. The indexed search gets the same result by
    // keeping the last equal name and the greatest index among the beginnings.
    for (int index = 0; index < static_cast<int>(m_entries.size()); ++index) {
        const MunicipalityEntry& entry = m_entries[index];
        if (entry.provinceCode == province && entry.normalisedName.substr(0, asked) == name) {
            beginning = index;
            if (entry.normalisedName == name) {
                whole = index;
            }
        }
    }
    return whole >= 0 ? whole : beginning;
}

std::string_view RegisterSlice::answerByScan(
    std::string_view name, std::string_view province, int length, int field) const
{
    const int index = answeringEntryByScan(name, province, length);
    return index < 0 ? std::string_view() : MunicipalityRegister::column(m_entries[index], field);
}
