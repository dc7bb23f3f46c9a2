#include "register/MunicipalityRegister.h"

#include "register/RegisterData.h"

#include <algorithm>
#include <array>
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

namespace {

    // For every slice, the position of the entry that answers the name in the province, or -1.
    using SliceAnswers = std::array<int, sliceCount>;

    int sliceOf(int position)
    {
        int slice = 0;
        while (slice + 1 < sliceCount && position >= registerdata::slices[slice + 1].first) {
            ++slice;
        }
        return slice;
    }

    // One search over the province's stretch of the register finds the entries that begin with
    // the name, in every slice at once; each slice's answer is then chosen by the slice rule.
    SliceAnswers answeringEntries(std::string_view name, std::string_view province, bool wholeNameOnly)
    {
        SliceAnswers whole;
        SliceAnswers beginning;
        whole.fill(-1);
        beginning.fill(-1);
        // Every province of the register is two capitals; nothing else can match a row.
        if (province.size() != 2 || province[0] < 'A' || province[0] > 'Z' || province[1] < 'A' || province[1] > 'Z') {
            return whole;
        }
        const registerdata::SliceBounds range
            = registerdata::provinceKeyRanges[(province[0] - 'A') * 26 + (province[1] - 'A')];
        const auto& entries = registerdata::entries;
        const std::uint16_t* const first = registerdata::registerKeyOrder + range.first;
        const std::uint16_t* const last = first + range.count;
        const std::uint16_t* it = std::lower_bound(first, last, name, [](std::uint16_t position, std::string_view key) {
            return registerdata::entries[position].normalisedName < key;
        });
        for (; it != last; ++it) {
            const int position = *it;
            const std::string_view stored = entries[position].normalisedName;
            if (!stored.starts_with(name)) {
                break;
            }
            const bool isWhole = stored.size() == name.size();
            if (!isWhole && wholeNameOnly) {
                break;
            }
            const int slice = sliceOf(position);
            // Within one name the positions rise, so the last one seen is the last in stored order.
            if (isWhole) {
                whole[slice] = position;
            } else {
                beginning[slice] = std::max(beginning[slice], position);
            }
        }
        SliceAnswers answering;
        for (int k = 0; k < sliceCount; ++k) {
            answering[k] = whole[k] >= 0 ? whole[k] : beginning[k];
        }
        return answering;
    }

    // The first slice in order whose answering entry has the column answers.
    std::string_view firstAnswer(const SliceAnswers& answering, int field)
    {
        for (const int position : answering) {
            if (position >= 0) {
                const std::string_view answer = RegisterSlice::column(registerdata::entries[position], field);
                if (!answer.empty()) {
                    return answer;
                }
            }
        }
        return {};
    }

} // namespace

std::string_view lookup(std::string_view name, std::string_view province, int length, int field)
{
    length = std::max(length, 0);
    const auto asked = static_cast<std::size_t>(length);
    if (asked < name.size()) {
        return {};
    }
    return firstAnswer(answeringEntries(name, province, asked > name.size()), field);
}

PlaceAnswers lookupPlace(std::string_view name, std::string_view province)
{
    const SliceAnswers answering = answeringEntries(name, province, false);
    return { firstAnswer(answering, static_cast<int>(LookupField::CadastralCode)),
        firstAnswer(answering, static_cast<int>(LookupField::PostCode)),
        firstAnswer(answering, static_cast<int>(LookupField::PhonePrefix)) };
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
