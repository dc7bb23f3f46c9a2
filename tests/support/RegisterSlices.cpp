/*
 * Builds the slices once over the register's shared tables and asks them in order, through each
 * slice's index or by scanning it, stopping at the first slice that gives a non-empty column.
 * lookupPlaceByScan instead gathers three columns across the slices, each from the first slice
 * that fills it. The Loc1 to Loc13 functions each forward to one slice.
 */
#include "support/RegisterSlices.h"

#include "register/RegisterData.h"

#include <algorithm>
#include <array>
#include <utility>

namespace MunicipalityRegister {

namespace {

    // RegisterSlice has no default constructor, so the array is built by expanding the index pack
    // into one constructor call per slice. A slice's entries and key order start at the same
    // register-wide offset, which also becomes its first position.
    template <std::size_t... K> std::array<RegisterSlice, sizeof...(K)> makeSlices(std::index_sequence<K...>)
    {
        const auto make = [](int index) {
            const registerdata::SliceBounds bounds = registerdata::slices[index];
            const auto count = static_cast<std::size_t>(bounds.count);
            return RegisterSlice(index + 1, std::span(registerdata::entries + bounds.first, count),
                std::span(registerdata::keyOrder + bounds.first, count), bounds.first);
        };
        return { make(static_cast<int>(K))... };
    }

    const std::array<RegisterSlice, sliceCount>& allSlices()
    {
        // Built on the first call and then kept; every function below shares this one array.
        static const auto slices = makeSlices(std::make_index_sequence<sliceCount>());
        return slices;
    }

    // The member pointer picks the indexed or the scanning answer, so lookup() and lookupByScan()
    // walk the slices in the same way.
    template <std::string_view (RegisterSlice::*answer)(std::string_view, std::string_view, int, int) const>
    std::string_view firstAnswer(std::string_view name, std::string_view province, int length, int field)
    {
        for (const RegisterSlice& part : allSlices()) {
            const std::string_view found = (part.*answer)(name, province, length, field);
            if (!found.empty()) {
                return found;
            }
        }
        return {};
    }

} // namespace

const RegisterSlice& slice(int number)
{
    // at() throws std::out_of_range for a number outside 1 to sliceCount.
    return allSlices().at(static_cast<std::size_t>(number - 1));
}

std::span<const RegisterSlice> slices()
{
    return allSlices();
}

std::span<const MunicipalityEntry> entries()
{
    return registerdata::entries;
}

std::span<const std::string_view> provinceCodes()
{
    return registerdata::provinceCodes;
}

std::string_view lookup(std::string_view name, std::string_view province, int length, int field)
{
    return firstAnswer<&RegisterSlice::answer>(name, province, length, field);
}

std::string_view lookupByScan(std::string_view name, std::string_view province, int length, int field)
{
    return firstAnswer<&RegisterSlice::answerByScan>(name, province, length, field);
}

PlaceAnswers lookupPlaceByScan(std::string_view name, std::string_view province)
{
    const int length = static_cast<int>(name.size());
    std::string_view columns[3];
    // Asking stops once no column is empty. Fields 1 to 3 sit at columns 0 to 2, and each may come
    // from a different slice.
    const auto complete = [&columns] { return std::ranges::none_of(columns, &std::string_view::empty); };
    for (const RegisterSlice& part : allSlices()) {
        if (complete()) {
            break;
        }
        const int index = part.answeringEntryByScan(name, province, length);
        if (index < 0) {
            continue;
        }
        for (int field = 1; field <= 3; ++field) {
            if (columns[field - 1].empty()) {
                columns[field - 1] = column(part.entries()[static_cast<std::size_t>(index)], field);
            }
        }
    }
    return { columns[0], columns[1], columns[2] };
}

} // namespace MunicipalityRegister

#define VERNUBO_SLICE(k)                                                                                               \
    std::string_view Loc##k(std::string_view LC, std::string_view Pr, int l, int N)                                    \
    {                                                                                                                  \
        return MunicipalityRegister::slice(k).answer(LC, Pr, l, N);                                                    \
    }

VERNUBO_SLICE(1)
VERNUBO_SLICE(2)
VERNUBO_SLICE(3)
VERNUBO_SLICE(4)
VERNUBO_SLICE(5)
VERNUBO_SLICE(6)
VERNUBO_SLICE(7)
VERNUBO_SLICE(8)
VERNUBO_SLICE(9)
VERNUBO_SLICE(10)
VERNUBO_SLICE(11)
VERNUBO_SLICE(12)
VERNUBO_SLICE(13)

#undef VERNUBO_SLICE
