// The archive's figures for 1,000, 10,000 and 100,000 records: filling the record list, one
// type-ahead search, finding a listed record again, appending a record and deleting the first one,
// with a copy of the same file by /bin/cp measured in the same run for comparison; and an append
// and a rewrite with the archive's lock against the same without it, alternated pair by pair.

#include "archive/ArchiveFile.h"
#include "archive/RecordList.h"
#include "archive/RecordListWindow.h"
#include "support/ServiceDoubles.h"
#include "windowing/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

const char* const surnames[] = { "ROSSI", "BIANCHI", "VERDI", "ESPOSITO", "ROMANO", "COLOMBO", "RICCI", "MARINO",
    "GRECO", "BRUNO", "GALLO", "CONTI", "DE LUCA", "MANCINI", "COSTA", "GIORDANO" };
const char* const names[] = { "MARIO", "ANNA", "LUCA", "GIULIA", "MARCO", "SARA", "PAOLO", "ELENA", "NICOLÒ" };
const char* const towns[] = { "ROMA", "MILANO", "NAPOLI", "TORINO", "FORLÌ", "BARI", "LODI", "PADOVA" };

// One archive of a given size, written once and shared by every benchmark of that size.
struct Archive {
    QTemporaryDir dir;
    FixedArchiveLocation location { dir.path() };
    ArchiveFile file { location };
    QByteArray bytes;
    QString lastEntry;

    explicit Archive(int count)
    {
        bytes.reserve(qsizetype(count) * RubricaRecord::Size);
        for (int i = 1; i <= count; ++i) {
            RubricaRecord record;
            record.setField(RubricaRecord::Cognome, QString::fromUtf8(surnames[i % 16]) + QString::number(i % 997));
            record.setField(RubricaRecord::Nome, QString::fromUtf8(names[i % 9]));
            record.setField(RubricaRecord::Citta, QString::fromUtf8(towns[i % 8]));
            record.setField(RubricaRecord::TelCasa, QStringLiteral("06 %1").arg(i));
            bytes += record.toBytes();
            if (i == count) {
                lastEntry = recordListEntry(record, i);
            }
        }
        restore();
    }

    QString path() const { return file.path(); }
    void restore() const
    {
        QFile out(path());
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
    }
};

Archive& archiveOf(int count)
{
    static std::map<int, std::unique_ptr<Archive>> archives;
    auto& slot = archives[count];
    if (!slot) {
        slot = std::make_unique<Archive>(count);
    }
    return *slot;
}

void FillRecordList(benchmark::State& state)
{
    Archive& archive = archiveOf(int(state.range(0)));
    for (auto _ : state) {
        RecordList list;
        list.fill(archive.file, ShownList::Names);
        benchmark::DoNotOptimize(list.entries().size());
    }
}

// The record list window as the user opens it: the archive read, sorted and shown in List1.
void FillRecordListWindow(benchmark::State& state)
{
    Archive& archive = archiveOf(int(state.range(0)));
    ServiceDoubles doubles(nullptr, &archive.location);
    Windows windows(doubles.services);
    for (auto _ : state) {
        auto* list = new RecordListWindow(windows);
        benchmark::DoNotOptimize(list->list1()->count());
        state.PauseTiming();
        delete list;
        state.ResumeTiming();
    }
}

void TypeAheadSearch(benchmark::State& state)
{
    Archive& archive = archiveOf(int(state.range(0)));
    RecordList list;
    list.fill(archive.file, ShownList::Names);
    // A prefix that no entry has: the scan runs over the whole list.
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.findPrefix(QStringLiteral("zz")));
    }
}

void OpenListedRecord(benchmark::State& state)
{
    Archive& archive = archiveOf(int(state.range(0)));
    // The last record is the farthest the search has to go.
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecordList::locate(archive.file, archive.lastEntry, ShownList::Names));
    }
}

void AppendRecord(benchmark::State& state)
{
    Archive& archive = archiveOf(int(state.range(0)));
    RubricaRecord record;
    record.setField(RubricaRecord::Cognome, QStringLiteral("NUOVO"));
    for (auto _ : state) {
        auto session = archive.file.open();
        benchmark::DoNotOptimize(session->append(record));
        session.reset();
        state.PauseTiming();
        QFile::resize(archive.path(), archive.bytes.size());
        state.ResumeTiming();
    }
}

// The archive's file steps with a lock that holds nothing: what an operation costs without it.
class UnlockedFiles : public FileOperations {
public:
    std::unique_ptr<FileLock> tryLock(const QString&, LockRefusal& refusal) override
    {
        refusal = LockRefusal::None;
        return std::make_unique<FileLock>();
    }
};

// An append (the archive put back after each) or a rewrite of record 1, without the archive's lock
// and with it, pair by pair: the two of a pair run one right after the other, each first in turn,
// so that the disk's sync, which drifts over a run, weighs on both alike. The counters give the
// mean time of each and their ratio.
void WriteRecordLock(benchmark::State& state, bool append)
{
    using Clock = std::chrono::steady_clock;
    Archive& archive = archiveOf(int(state.range(0)));
    static UnlockedFiles unlocked;
    const ArchiveFile files[2] = { ArchiveFile(archive.location, unlocked), ArchiveFile(archive.location) };
    RubricaRecord record;
    record.setField(RubricaRecord::Cognome, QStringLiteral("NUOVO"));
    std::chrono::duration<double> spent[2] {};
    qint64 pairs = 0;
    for (auto _ : state) {
        std::chrono::duration<double> pair {};
        for (int turn = 0; turn < 2; ++turn) {
            const int locked = int((pairs + turn) % 2);
            const Clock::time_point start = Clock::now();
            auto session = files[locked].open();
            benchmark::DoNotOptimize(append ? session->append(record).has_value() : session->rewrite(1, record));
            session.reset();
            const std::chrono::duration<double> took = Clock::now() - start;
            spent[locked] += took;
            pair += took;
            if (append) {
                QFile::resize(archive.path(), archive.bytes.size());
            }
        }
        state.SetIterationTime(pair.count());
        ++pairs;
    }
    archive.restore();
    if (pairs > 0) {
        state.counters["unlocked_us"] = spent[0].count() / double(pairs) * 1e6;
        state.counters["locked_us"] = spent[1].count() / double(pairs) * 1e6;
        state.counters["locked_ratio"] = spent[1].count() / spent[0].count();
    }
}

void DeleteFirstRecord(benchmark::State& state)
{
    Archive& archive = archiveOf(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(archive.file.deleteRecord(1));
        state.PauseTiming();
        archive.restore();
        state.ResumeTiming();
    }
}

void CopyWithCp(benchmark::State& state)
{
    Archive& archive = archiveOf(int(state.range(0)));
    const QByteArray command = "/bin/cp '" + archive.path().toLocal8Bit() + "' '"
        + archive.dir.filePath(QStringLiteral("copia.edb")).toLocal8Bit() + "'";
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::system(command.constData()));
    }
}

#define ARCHIVE_SIZES Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(FillRecordList)->ARCHIVE_SIZES;
BENCHMARK(FillRecordListWindow)->ARCHIVE_SIZES;
BENCHMARK(TypeAheadSearch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenListedRecord)->ARCHIVE_SIZES;
BENCHMARK(AppendRecord)->ARCHIVE_SIZES;
BENCHMARK(DeleteFirstRecord)->ARCHIVE_SIZES;
BENCHMARK(CopyWithCp)->ARCHIVE_SIZES;
#define LOCK_PAIRS ArgName("records")->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond)
BENCHMARK_CAPTURE(WriteRecordLock, append, true)->LOCK_PAIRS;
BENCHMARK_CAPTURE(WriteRecordLock, rewrite, false)->LOCK_PAIRS;

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
