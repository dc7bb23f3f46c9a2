#pragma once

#include "register/MunicipalityEntry.h"

#include <cstdint>
#include <string_view>

// The tables generated from data/register/register.csv at build time.
namespace registerdata {

struct SliceBounds {
    int first;
    int count;
};

inline constexpr int entryCount = 8320;
inline constexpr int sliceCount = 13;
inline constexpr int provinceCount = 104;

// Every entry, slice after slice, each slice in its stored order.
extern const MunicipalityEntry entries[entryCount];
extern const SliceBounds slices[sliceCount];
// For each slice, the positions of its entries ordered by province, name and stored order.
extern const std::uint16_t keyOrder[entryCount];
// The positions of all entries ordered by province, name and position.
extern const std::uint16_t registerKeyOrder[entryCount];
// For the province whose capitals are c1 c2, at (c1 - 'A') * 26 + (c2 - 'A'): its stretch of
// registerKeyOrder; a count of 0 for a pair that is no province of the register.
extern const SliceBounds provinceKeyRanges[26 * 26];
// The province codes of the register in alphabetical order, EE among them.
extern const std::string_view provinceCodes[provinceCount];

} // namespace registerdata
