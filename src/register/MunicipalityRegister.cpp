#include "register/MunicipalityRegister.h"

#include "register/RegisterData.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace MunicipalityRegister {

namespace {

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
        static const auto slices = makeSlices(std::make_index_sequence<sliceCount>());
        return slices;
    }

} // namespace

const RegisterSlice& slice(int number)
{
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
    length = std::max(length, 0);
    const auto asked = static_cast<std::size_t>(length);
    if (asked < name.size()) {
        return {};
    }
    const bool wholeNameOnly = asked > name.size();

    // One search over the whole register finds the entries of the province that begin with the
    // name, in every slice at once; each slice's answer is then chosen by the slice rule.
    const auto& entries = registerdata::entries;
    const auto keyLess = [&entries](std::uint16_t position, std::pair<std::string_view, std::string_view> key) {
        const MunicipalityEntry& entry = entries[position];
        if (entry.provinceCode != key.first) {
            return entry.provinceCode < key.first;
        }
        return entry.normalisedName < key.second;
    };
    const std::uint16_t* it = std::lower_bound(std::begin(registerdata::registerKeyOrder),
        std::end(registerdata::registerKeyOrder), std::pair(province, name), keyLess);
    std::array<int, sliceCount> whole;
    std::array<int, sliceCount> beginning;
    whole.fill(-1);
    beginning.fill(-1);
    for (; it != std::end(registerdata::registerKeyOrder); ++it) {
        const int position = *it;
        const MunicipalityEntry& entry = entries[position];
        if (entry.provinceCode != province || !entry.normalisedName.starts_with(name)) {
            break;
        }
        const bool isWhole = entry.normalisedName.size() == name.size();
        if (!isWhole && wholeNameOnly) {
            break;
        }
        int slice = 0;
        while (slice + 1 < sliceCount && position >= registerdata::slices[slice + 1].first) {
            ++slice;
        }
        // Within one name the positions rise, so the last one seen is the last in stored order.
        if (isWhole) {
            whole[slice] = position;
        } else {
            beginning[slice] = std::max(beginning[slice], position);
        }
    }
    for (int k = 0; k < sliceCount; ++k) {
        const int chosen = whole[k] >= 0 ? whole[k] : beginning[k];
        if (chosen >= 0) {
            const std::string_view answer = RegisterSlice::column(entries[chosen], field);
            if (!answer.empty()) {
                return answer;
            }
        }
    }
    return {};
}

std::string_view lookupByScan(std::string_view name, std::string_view province, int length, int field)
{
    for (const RegisterSlice& part : allSlices()) {
        const std::string_view answer = part.answerByScan(name, province, length, field);
        if (!answer.empty()) {
            return answer;
        }
    }
    return {};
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
