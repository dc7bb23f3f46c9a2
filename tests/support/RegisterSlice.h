#pragma once

#include "register/MunicipalityEntry.h"

#include <cstdint>
#include <span>
#include <string_view>

// One of the thirteen stretches of the register, asked on its own as the calculator once asked it:
// the yardstick the program's one search of the whole register is measured against. Within a slice the entry whose
// whole name equals the asked name answers (the last such one in stored order); when none does, the last entry of the
// province whose name begins with the asked name. Only the first l letters of a stored name take part. The answer is
// the chosen column of that entry, or empty.
class RegisterSlice {
public:
    RegisterSlice(int number, std::span<const MunicipalityEntry> entries, std::span<const std::uint16_t> keyOrder,
        int firstPosition);

    int number() const { return m_number; }
    std::span<const MunicipalityEntry> entries() const { return m_entries; }

    // The position in entries() of the answering entry, or -1.
    int answeringEntry(std::string_view name, std::string_view province, int length) const;
    std::string_view answer(std::string_view name, std::string_view province, int length, int field) const;

    // The same answer found by testing every entry of the slice in stored order: the yardstick
    // the indexed answer is measured against.
    int answeringEntryByScan(std::string_view name, std::string_view province, int length) const;
    std::string_view answerByScan(std::string_view name, std::string_view province, int length, int field) const;

private:
    int m_number;
    std::span<const MunicipalityEntry> m_entries;
    std::span<const std::uint16_t> m_keyOrder; // positions in the whole register
    int m_firstPosition;
};
