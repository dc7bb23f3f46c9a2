// How long one press of "CALCOLA" takes once the inputs have passed their checks: name parts,
// date parts, the cadastral code, the check character, the postal code and the prefix. Beside it
// the register lookups alone: the single search a computation makes for the three columns of its
// place, the three lookups one column at a time through the slices' key order, and the same by
// testing every entry of every slice, on the same places; all must give the same answers.

#include "support/CalculatorRoutines.h"
#include "support/RegisterSlices.h"

#include "platform/MessageBoxes.h"
#include "taxcode/TaxCodeComputation.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class SilentMessages : public MessageBoxes {
public:
    MessageAnswer show(const QString&, MessageCode code, const QString&) override { return defaultAnswer(code); }
    void beep() override { }
};

struct Person {
    const char16_t* surname;
    const char16_t* name;
    const char16_t* sex;
    const char16_t* place;
    const char16_t* province;
};

// From the first slice to the last, a foreign state (its postal code is asked of every slice)
// and a place the register does not hold (every slice is asked three times).
const Person people[] = {
    { u"Rossi", u"Mario", u"M", u"Abano Terme", u"PD" },
    { u"Bianchi", u"Giulia", u"F", u"Roma", u"RM" },
    { u"D'Angelo", u"Nicolò", u"M", u"Sant'Agata de' Goti", u"BN" },
    { u"Esposito", u"Anna", u"F", u"Zungri", u"VV" },
    { u"Ferrari", u"Luca", u"M", u"Lodi", u"LO" },
    { u"Kovač", u"Ivana", u"F", u"Albania", u"EE" },
    { u"Russo", u"Marco", u"M", u"Atlantide", u"MI" },
};

std::vector<TaxCodeInputs> inputs()
{
    std::vector<TaxCodeInputs> all;
    for (const Person& person : people) {
        all.push_back({ .surname = QString::fromUtf16(person.surname),
            .name = QString::fromUtf16(person.name),
            .sex = QString::fromUtf16(person.sex),
            .municipality = QString::fromUtf16(person.place),
            .province = QString::fromUtf16(person.province),
            .day = QStringLiteral("07"),
            .month = QStringLiteral("11"),
            .year = QStringLiteral("1975") });
    }
    return all;
}

struct Key {
    std::string name;
    std::string province;
};

std::vector<Key> keys()
{
    std::vector<Key> all;
    for (const Person& person : people) {
        const QString name = NormaliseMunicipalityName(QString::fromUtf16(person.place));
        all.push_back({ name.toStdString(), QString::fromUtf16(person.province).toStdString() });
    }
    return all;
}

void BM_CompleteComputation(benchmark::State& state)
{
    const std::vector<TaxCodeInputs> all = inputs();
    SilentMessages messages;
    std::size_t next = 0;
    for (auto _ : state) {
        TaxCodeOutcome outcome = ComputeTaxCode(all[next], messages);
        benchmark::DoNotOptimize(outcome);
        next = (next + 1) % all.size();
    }
    state.SetLabel("per computation, mixed places");
}
BENCHMARK(BM_CompleteComputation);

template <std::string_view (*Lookup)(std::string_view, std::string_view, int, int)>
void lookups(benchmark::State& state)
{
    const std::vector<Key> all = keys();
    std::size_t next = 0;
    for (auto _ : state) {
        const Key& key = all[next];
        const int length = static_cast<int>(key.name.size());
        for (int field = 1; field <= 3; ++field) {
            benchmark::DoNotOptimize(Lookup(key.name, key.province, length, field));
        }
        next = (next + 1) % all.size();
    }
    state.SetLabel("code, postal code and prefix of one place");
}

void BM_ThreeLookupsByKeyOrder(benchmark::State& state)
{
    lookups<MunicipalityRegister::lookup>(state);
}
BENCHMARK(BM_ThreeLookupsByKeyOrder);

void BM_ThreeLookupsByScan(benchmark::State& state)
{
    lookups<MunicipalityRegister::lookupByScan>(state);
}
BENCHMARK(BM_ThreeLookupsByScan);

// What a computation asks: the three columns of one place from a single search.
void BM_OneSearchForThreeAnswers(benchmark::State& state)
{
    const std::vector<Key> all = keys();
    std::size_t next = 0;
    for (auto _ : state) {
        const Key& key = all[next];
        benchmark::DoNotOptimize(MunicipalityRegister::lookupPlace(key.name, key.province));
        next = (next + 1) % all.size();
    }
    state.SetLabel("code, postal code and prefix of one place");
}
BENCHMARK(BM_OneSearchForThreeAnswers);

// Every beginning of every stored name with its province, and the places above: the indexed
// register must answer exactly as the scan does, and the single search as the three lookups, or
// the figures mean nothing.
bool sameAnswersAsTheScan()
{
    std::vector<Key> asked = keys();
    for (const MunicipalityEntry& entry : MunicipalityRegister::entries()) {
        const std::string_view name = entry.normalisedName.substr(0, 18);
        for (std::size_t l = 0; l <= name.size(); l += (l < 4 ? 1 : 3)) {
            asked.push_back({ std::string(name.substr(0, l)), std::string(entry.provinceCode) });
        }
        asked.push_back({ std::string(name), std::string(entry.provinceCode) });
    }
    std::size_t differences = 0;
    for (const Key& key : asked) {
        const int length = static_cast<int>(key.name.size());
        const MunicipalityRegister::PlaceAnswers place = MunicipalityRegister::lookupPlace(key.name, key.province);
        const std::string_view fromOneSearch[] = { place.cadastralCode, place.postCode, place.phonePrefix };
        for (int field = 1; field <= 3; ++field) {
            const std::string_view answer = MunicipalityRegister::lookup(key.name, key.province, length, field);
            if (answer != MunicipalityRegister::lookupByScan(key.name, key.province, length, field)
                || answer != fromOneSearch[field - 1]) {
                ++differences;
            }
        }
    }
    std::printf("register check: %zu lookups compared with the scan, %zu differ\n", asked.size() * 3, differences);
    return differences == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!sameAnswersAsTheScan()) {
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
