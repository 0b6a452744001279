// The catalogue at the scale of the whole MAME machine list: loading,
// saving, adding one by one, and looking up every directory, next to one
// plain parse of the same settings file.

#include "bench_support.h"
#include "catalogue/catalogue.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/game_search.h"
#include "catalogue/play_records.h"
#include "mame/rom_audit.h"
#include "platform/services.h"
#include "settings/ini_document.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>

using namespace zarvel;
using namespace zarvel::bench;

namespace {

void BM_PlainParse(benchmark::State& state) {
    const QString path = FileFor(state.range(0));
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(IniDocument::Parse(f.readAll()));
    }
}

// Baseline of the save: one plain replacement of the file with the same
// bytes, synced as the program syncs it.
void BM_PlainWrite(benchmark::State& state) {
    QFile in(FileFor(state.range(0)));
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    const QString out = Dir().filePath(QStringLiteral("plain%1.INI").arg(state.range(0)));
    for (auto _ : state)
        WriteFile(out, bytes);
}

void BM_LoadGames(benchmark::State& state) {
    const QString path = FileFor(state.range(0));
    SystemClock clock;
    double heap = 0;
    for (auto _ : state) {
        const double before = HeapMiB();
        auto settings = std::make_unique<Settings>(path);
        auto catalogue = std::make_unique<Catalogue>(clock);
        LoadGames(*catalogue, *settings, QStringLiteral("Games"));
        state.PauseTiming();
        heap = HeapMiB() - before; // the catalogue and the parse kept by the settings
        if (catalogue->Count() != state.range(0))
            state.SkipWithError("wrong count");
        catalogue.reset();
        settings.reset();
        state.ResumeTiming();
    }
    state.counters["heap_MiB"] = heap;
}

// The save's own work: the settings file's parse is at hand (read once
// before the loop, then kept by each save).
void BM_SaveGames(benchmark::State& state) {
    const QString path = Dir().filePath(QStringLiteral("save%1.INI").arg(state.range(0)));
    WriteFile(path, SettingsText(state.range(0)));
    Settings settings(path);
    SystemClock clock;
    Catalogue catalogue(clock);
    LoadGames(catalogue, settings, QStringLiteral("Games"));
    settings.ReadIniEntry(QStringLiteral("Setup"), QStringLiteral("MAMEPath"));
    for (auto _ : state) {
        if (!SaveGames(catalogue, settings))
            state.SkipWithError("save failed");
    }
}

// The save as the program makes it at exit: the load let the parse go, so
// the save parses the file first.
void BM_ExitSave(benchmark::State& state) {
    const QString path = Dir().filePath(QStringLiteral("exit%1.INI").arg(state.range(0)));
    WriteFile(path, SettingsText(state.range(0)));
    SystemClock clock;
    Catalogue catalogue(clock);
    {
        Settings settings(path);
        LoadGames(catalogue, settings, QStringLiteral("Games"));
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto settings = std::make_unique<Settings>(path);
        state.ResumeTiming();
        if (!SaveGames(catalogue, *settings))
            state.SkipWithError("save failed");
    }
}

void BM_AddOneByOneInRandomOrder(benchmark::State& state) {
    QList<Machine> machines = FirstMachines(state.range(0));
    std::shuffle(machines.begin(), machines.end(), *QRandomGenerator::global());
    SystemClock clock;
    QStringList directories;
    for (const Machine& m : machines)
        directories << m.name.toUpper();
    for (auto _ : state) {
        auto catalogue = std::make_unique<Catalogue>(clock);
        for (qsizetype i = 0; i < machines.size(); ++i)
            catalogue->AddGame(machines[i].description, directories[i], QString());
        state.PauseTiming();
        catalogue.reset();
        state.ResumeTiming();
    }
}

void BM_LookUpEveryDirectory(benchmark::State& state) {
    SystemClock clock;
    Catalogue catalogue(clock);
    const auto machines = FirstMachines(state.range(0));
    for (const Machine& m : machines)
        catalogue.AddGame(m.description, m.name.toUpper(), QString());
    for (auto _ : state) {
        for (const Machine& m : machines) {
            QString name = m.name;
            benchmark::DoNotOptimize(catalogue.DescriptionForDirectory(name));
        }
    }
}

Catalogue& FilledCatalogue(qsizetype n) {
    static SystemClock clock;
    static std::map<qsizetype, std::unique_ptr<Catalogue>> made;
    auto& catalogue = made[n];
    if (!catalogue) {
        catalogue = std::make_unique<Catalogue>(clock);
        for (const Machine& m : FirstMachines(n))
            catalogue->AddGame(m.description, m.name.toUpper(), QString());
    }
    return *catalogue;
}

// The baseline of the find dialog: one pass over every description with
// Qt's case-insensitive search, as a plain filter would do it.
void BM_PlainScanOfDescriptions(benchmark::State& state) {
    const Catalogue& catalogue = FilledCatalogue(state.range(0));
    std::vector<QString> descriptions;
    for (qsizetype row = 0; row < catalogue.Count(); ++row)
        descriptions.push_back(catalogue.DescriptionAt(row));
    const QString text = QStringLiteral("pac");
    for (auto _ : state) {
        qsizetype hits = 0;
        for (const QString& d : descriptions)
            hits += d.contains(text, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(hits);
    }
}

// One keystroke in the find dialog, the worst case: a text that does not
// extend the last one, so every game is looked at again.
void BM_FindKeystrokeFullScan(benchmark::State& state) {
    GameSearch search(FilledCatalogue(state.range(0)));
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(search.Find(flip ? QStringLiteral("pac") : QStringLiteral("gal")));
    }
}

// Typing on: each keystroke narrows the last matches ("s", "st", "str", ...).
void BM_FindTypingFiveKeystrokes(benchmark::State& state) {
    GameSearch search(FilledCatalogue(state.range(0)));
    const QString word = QStringLiteral("stree");
    for (auto _ : state) {
        search.Find(QString());
        for (qsizetype i = 1; i <= word.size(); ++i)
            benchmark::DoNotOptimize(search.Find(word.first(i)));
    }
}

// What a start adds for a keen player: favourites (every 20th game) and
// play history (every 10th) read from the settings file, and MAME's verdict
// on every game read from the audit cache (after the window shows).
void BM_LoadPlayRecords(benchmark::State& state) {
    const qsizetype n = state.range(0);
    const QByteArray text = KeenPlayerSections(n);
    const QString path = Dir().filePath(QStringLiteral("played%1.INI").arg(n));
    WriteFile(path, text);
    for (auto _ : state) {
        Settings settings(path);
        PlayRecords records;
        records.Load(settings);
        benchmark::DoNotOptimize(records.IsFavourite(QStringLiteral("PACMAN")));
    }
}

void BM_LoadRomAudit(benchmark::State& state) {
    const qsizetype n = state.range(0);
    const QList<Machine> machines = FirstMachines(n);
    const QString program = Dir().filePath(QStringLiteral("MAME.EXE"));
    WriteFile(program, "");
    QHash<QString, RomVerdict> verdicts;
    const RomState states[] = {RomState::Good, RomState::Bad,    RomState::BestAvailable,
                               RomState::Good, RomState::NoRoms, RomState::Good};
    for (qsizetype i = 0; i < n; ++i) {
        RomVerdict v;
        v.state = states[i % 6];
        v.stamp = RomFilesStamp(machines[i].name, {Dir().path()}) + quint64(i);
        if (v.state == RomState::Bad)
            v.details = machines[i].name + QStringLiteral(" : x.1 (4096 bytes) - NOT FOUND");
        verdicts.insert(machines[i].name, v);
    }
    const QString cache = Dir().filePath(QStringLiteral("audit%1.romaudit").arg(n));
    if (!SaveRomAudit(cache, MameIdentity::Of(program), verdicts))
        state.SkipWithError("cannot write the cache");
    double heap = 0;
    for (auto _ : state) {
        const double before = HeapMiB();
        auto loaded = std::make_unique<QHash<QString, RomVerdict>>(
            LoadRomAudit(cache, MameIdentity::Of(program)));
        state.PauseTiming();
        heap = HeapMiB() - before;
        if (loaded->size() != n)
            state.SkipWithError("wrong count");
        loaded.reset();
        state.ResumeTiming();
    }
    state.counters["heap_MiB"] = heap;
}

// What Check ROMs does in the window before MAME is asked: every game's
// files looked for in a ROM folder (here one holding every game's archive).
void BM_RomFilesStampOfEveryGame(benchmark::State& state) {
    const qsizetype n = state.range(0);
    const QList<Machine> machines = FirstMachines(n);
    const QString folder = Dir().filePath(QStringLiteral("roms%1").arg(n));
    if (QDir().mkpath(folder))
        for (const Machine& m : machines)
            QFile(folder + u'/' + m.name + QStringLiteral(".zip")).open(QIODevice::WriteOnly);
    for (auto _ : state)
        for (const Machine& m : machines)
            benchmark::DoNotOptimize(RomFilesStamp(m.name, {folder}));
}

} // namespace

BENCHMARK(BM_RomFilesStampOfEveryGame) SIZES;
BENCHMARK(BM_LoadPlayRecords) SIZES;
BENCHMARK(BM_LoadRomAudit) SIZES;
BENCHMARK(BM_PlainParse) SIZES;
BENCHMARK(BM_LoadGames) SIZES;
BENCHMARK(BM_PlainWrite) SIZES;
BENCHMARK(BM_SaveGames) SIZES;
BENCHMARK(BM_ExitSave) SIZES;
BENCHMARK(BM_AddOneByOneInRandomOrder) SIZES;
BENCHMARK(BM_LookUpEveryDirectory) SIZES;
BENCHMARK(BM_PlainScanOfDescriptions) SIZES;
BENCHMARK(BM_FindKeystrokeFullScan) SIZES;
BENCHMARK(BM_FindTypingFiveKeystrokes) SIZES;
BENCHMARK_MAIN();
