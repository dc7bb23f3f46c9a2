#include "register/MunicipalityRegister.h"

#include "register/RegisterData.h"

#include <algorithm>
#include <array>

namespace MunicipalityRegister {

std::string_view column(const MunicipalityEntry& entry, int field)
{
    switch (field) {
    case static_cast<int>(LookupField::CadastralCode):
        return entry.cadastralCode;
    case static_cast<int>(LookupField::PostCode):
        return entry.postCode;
    case static_cast<int>(LookupField::PhonePrefix):
        return entry.phonePrefix;
    default:
        return {};
    }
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
    SliceAnswers answeringEntries(std::string_view name, std::string_view province)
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
                const std::string_view answer = column(registerdata::entries[position], field);
                if (!answer.empty()) {
                    return answer;
                }
            }
        }
        return {};
    }

} // namespace

PlaceAnswers lookupPlace(std::string_view name, std::string_view province)
{
    const SliceAnswers answering = answeringEntries(name, province);
    return { firstAnswer(answering, static_cast<int>(LookupField::CadastralCode)),
        firstAnswer(answering, static_cast<int>(LookupField::PostCode)),
        firstAnswer(answering, static_cast<int>(LookupField::PhonePrefix)) };
}

} // namespace MunicipalityRegister
