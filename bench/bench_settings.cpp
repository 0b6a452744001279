// Reading and writing the settings file with the whole MAME machine list as
// the catalogue, next to one plain parse and one plain write of the file.

#include "bench_support.h"
#include "settings/ini_document.h"
#include "settings/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zarvel;
using namespace zarvel::bench;

namespace {

QByteArray Bytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Baseline: read the file and parse it once.
void BM_PlainParse(benchmark::State& state) {
    const QString path = FileFor(state.range(0));
    for (auto _ : state) {
        IniDocument doc = IniDocument::Parse(Bytes(path));
        benchmark::DoNotOptimize(doc);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every game key read with ReadIniEntry, as the catalogue load does: one
// snapshot of the file for the whole group.
void BM_ReadEveryKey(benchmark::State& state) {
    const QString path = FileFor(state.range(0));
    for (auto _ : state) {
        Settings settings(path);
        IniReadGroup group(settings.file());
        for (qint64 i = 0; i <= state.range(0); ++i)
            benchmark::DoNotOptimize(settings.ReadIniEntry(QStringLiteral("Games"),
                                                           QStringLiteral("ITEM") + NumberText(i)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same reads one by one: each checks the file's stamp, none parses again.
void BM_ReadEveryKeyUngrouped(benchmark::State& state) {
    const QString path = FileFor(state.range(0));
    for (auto _ : state) {
        Settings settings(path);
        for (qint64 i = 0; i <= state.range(0); ++i)
            benchmark::DoNotOptimize(settings.ReadIniEntry(QStringLiteral("Games"),
                                                           QStringLiteral("ITEM") + NumberText(i)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Baseline: write the file's bytes once, atomically.
void BM_PlainWrite(benchmark::State& state) {
    const QByteArray bytes = Bytes(FileFor(state.range(0)));
    const QString out = Dir().filePath(QStringLiteral("plain%1.INI").arg(state.range(0)));
    for (auto _ : state)
        WriteFile(out, bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every game key written again as one group, as the save at shut-down does.
// The program parsed the file when it loaded the catalogue at start; "cold"
// parses it first within the measurement as well.
void GroupedWrite(benchmark::State& state, bool cold) {
    const QString out = Dir().filePath(QStringLiteral("grouped%1.INI").arg(state.range(0)));
    WriteFile(out, Bytes(FileFor(state.range(0))));
    // The records as the catalogue builds them, made before the measurement.
    QStringList records;
    for (const Machine& m : FirstMachines(state.range(0)))
        records << GameRecord(m);
    auto settings = std::make_unique<Settings>(out);
    settings->ReadIniEntry(QStringLiteral("Setup"), QStringLiteral("MAMEPath"));
    for (auto _ : state) {
        if (cold)
            settings = std::make_unique<Settings>(out);
        SettingsWriteGroup group(*settings);
        for (qint64 i = 0; i < state.range(0); ++i)
            settings->WriteIniValue(QStringLiteral("Games"), QStringLiteral("ITEM") + NumberText(i),
                                    records[i]);
        settings->WriteIniValue(QStringLiteral("Games"),
                                QStringLiteral("ITEM") + NumberText(state.range(0)),
                                QStringLiteral("END"));
        if (!group.Commit())
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_GroupedWrite(benchmark::State& state) {
    GroupedWrite(state, false);
}
void BM_GroupedWriteCold(benchmark::State& state) {
    GroupedWrite(state, true);
}

} // namespace

BENCHMARK(BM_PlainParse) SIZES;
BENCHMARK(BM_ReadEveryKey) SIZES;
BENCHMARK(BM_ReadEveryKeyUngrouped) SIZES;
BENCHMARK(BM_PlainWrite) SIZES;
BENCHMARK(BM_GroupedWrite) SIZES;
BENCHMARK(BM_GroupedWriteCold) SIZES;
BENCHMARK_MAIN();
