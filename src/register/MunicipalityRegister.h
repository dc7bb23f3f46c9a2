#pragma once

#include "register/MunicipalityEntry.h"

#include <span>
#include <string_view>

// The register of places of birth: 8,320 entries in thirteen slices, compiled into the program.
namespace MunicipalityRegister {

inline constexpr int sliceCount = 13;

// The chosen column of an entry (a LookupField), empty for any other field.
std::string_view column(const MunicipalityEntry& entry, int field);

// The code, postal code and prefix of one place from a single search of the register. In each
// slice, in order, the entry whose whole name equals the asked name answers (the last such one in
// stored order), or else the last entry of the province whose name begins with it; the first
// slice whose answering entry has the column gives it. An entry whose column is empty (a foreign
// state asked for its postal code) lets the asking go on.
struct PlaceAnswers {
    std::string_view cadastralCode;
    std::string_view postCode;
    std::string_view phonePrefix;
};
PlaceAnswers lookupPlace(std::string_view name, std::string_view province);

} // namespace MunicipalityRegister
