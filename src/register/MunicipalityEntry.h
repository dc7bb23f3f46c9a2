#pragma once

#include <string_view>

// One place of birth of the register: an Italian municipality or, under the province EE, a
// foreign state. Names are stored in capitals without blanks, signs or accents, long names cut
// short; foreign states have no postal code and no prefix.
struct MunicipalityEntry {
    std::string_view normalisedName;
    std::string_view provinceCode;
    std::string_view cadastralCode;
    std::string_view postCode;
    std::string_view phonePrefix;
};

// Which column of the answering entry a lookup gives.
enum class LookupField : int {
    CadastralCode = 1,
    PostCode = 2,
    PhonePrefix = 3,
};
