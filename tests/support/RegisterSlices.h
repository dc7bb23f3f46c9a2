#pragma once

#include "support/RegisterSlice.h"

#include "register/MunicipalityEntry.h"
#include "register/MunicipalityRegister.h"

#include <span>
#include <string_view>

// The register asked slice by slice, as the calculator once asked it, beside the program's one
// search (MunicipalityRegister::lookupPlace): the tests and benches measure that search against it.
namespace MunicipalityRegister {

// Slice k, 1 to 13.
const RegisterSlice& slice(int number);
std::span<const RegisterSlice> slices();
std::span<const MunicipalityEntry> entries();
// The province codes of the register (EE for a foreign state) in alphabetical order.
std::span<const std::string_view> provinceCodes();

// The slices asked in order from the first; the first non-empty answer is the answer. An entry
// whose chosen column is empty (a foreign state asked for its postal code) lets the asking go on.
std::string_view lookup(std::string_view name, std::string_view province, int length, int field);
// The same as lookup(), every slice testing every one of its entries.
std::string_view lookupByScan(std::string_view name, std::string_view province, int length, int field);
// The three columns lookupByScan() gives for a name asked with its own length, each slice scanned
// once for all three.
PlaceAnswers lookupPlaceByScan(std::string_view name, std::string_view province);

} // namespace MunicipalityRegister

// The thirteen slices under the names the calculator asked them by: LC the normalised name, Pr the
// province code, l the number of letters that take part, N the LookupField.
std::string_view Loc1(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc2(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc3(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc4(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc5(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc6(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc7(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc8(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc9(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc10(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc11(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc12(std::string_view LC, std::string_view Pr, int l, int N);
std::string_view Loc13(std::string_view LC, std::string_view Pr, int l, int N);
