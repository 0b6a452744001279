// Auto Scan of a MAME folder with one folder per machine into a catalogue
// that already holds half of them, next to a plain listing of the same
// folder with the attributes of each entry and a bare readdir.

#include "bench_support.h"
#include "catalogue/catalogue.h"
#include "launch/folder_scan.h"
#include "platform/dos_file_system.h"
#include "platform/services.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <dirent.h>

using namespace zarvel;
using namespace zarvel::bench;

namespace {

class NoMessages final : public MessageService {
public:
    void Show(const QString&, const QString& text, MessageIcon) override {
        throw std::runtime_error(text.toStdString());
    }
};

// C:\MAMEn\ with MAME.EXE and the first n machines' folders.
QString MameFolder(qsizetype n) {
    const QString folder = Dir().filePath(QStringLiteral("MAME%1").arg(n));
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        QFile(folder + QStringLiteral("/MAME.EXE")).open(QIODevice::WriteOnly);
        for (const Machine& m : FirstMachines(n))
            QDir().mkdir(folder + u'/' + m.name);
    }
    return QStringLiteral("C:\\MAME%1\\MAME.EXE").arg(n);
}

// The machine's limit: the system's own listing, the entry type taken from
// it, nothing kept; entries of the given type are counted.
void ReaddirLoop(benchmark::State& state, const QString& path, unsigned char type) {
    const QByteArray folder = QFile::encodeName(path);
    for (auto _ : state) {
        qsizetype counted = 0;
        DIR* dir = ::opendir(folder.constData());
        while (const dirent* entry = ::readdir(dir))
            counted += entry->d_type == type;
        ::closedir(dir);
        benchmark::DoNotOptimize(counted);
    }
}

void BM_PlainListingWithAttributes(benchmark::State& state) {
    MameFolder(state.range(0));
    const QString folder = Dir().filePath(QStringLiteral("MAME%1").arg(state.range(0)));
    for (auto _ : state) {
        qsizetype folders = 0;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            folders += QFileInfo(folder + u'/' + it.fileName()).isDir();
        }
        benchmark::DoNotOptimize(folders);
    }
}

// The machine's limit for the MAME folder.
void BM_Readdir(benchmark::State& state) {
    MameFolder(state.range(0));
    ReaddirLoop(state, Dir().filePath(QStringLiteral("MAME%1").arg(state.range(0))), DT_DIR);
}

// Times scan() on a catalogue that prepare() filled untimed; the scan must
// leave state.range(0) games in it.
template <class Prepare, class Scan>
void ScanLoop(benchmark::State& state, Clock& clock, Prepare prepare, Scan scan) {
    for (auto _ : state) {
        state.PauseTiming();
        auto catalogue = std::make_unique<Catalogue>(clock);
        prepare(*catalogue);
        state.ResumeTiming();
        scan(*catalogue);
        if (catalogue->Count() != state.range(0)) {
            const std::string why = "wrong count " + std::to_string(catalogue->Count());
            state.SkipWithError(why.c_str());
            break;
        }
        state.PauseTiming();
        catalogue.reset();
        state.ResumeTiming();
    }
}

void BM_AutoScanHalfKnown(benchmark::State& state) {
    const QString mamePath = MameFolder(state.range(0));
    DosFileSystem fs({{u'C', Dir().path()}}, Dir().path());
    NoMessages messages;
    SystemClock clock;
    const QList<Machine> machines = FirstMachines(state.range(0));
    ScanLoop(
        state, clock,
        [&](Catalogue& catalogue) {
            for (qsizetype i = 0; i < machines.size(); i += 2)
                catalogue.AddGame(machines[i].description, machines[i].name.toUpper(), QString());
        },
        [&](Catalogue& catalogue) { AutoScan(mamePath, fs, messages, catalogue); });
}

// A ROM folder as MAME users keep one today: one NAME.zip a machine, and
// MAME's program in a folder of its own.
QString RomFolder(qsizetype n) {
    const QString folder = Dir().filePath(QStringLiteral("ROMS%1").arg(n));
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        for (const Machine& m : FirstMachines(n))
            QFile(folder + u'/' + m.name + QStringLiteral(".zip")).open(QIODevice::WriteOnly);
    }
    return folder;
}

void BM_ReaddirRomFolder(benchmark::State& state) {
    ReaddirLoop(state, RomFolder(state.range(0)), DT_REG);
}

// Auto Scan of MAME's ROM folder with MAME's list at hand: every archive
// checked against MAME's machines and named from the list, into an empty
// catalogue.
void BM_AutoScanRomFolder(benchmark::State& state) {
    const QString roms = RomFolder(state.range(0));
    const QString program = Dir().filePath(QStringLiteral("bin/mame"));
    if (!QFileInfo::exists(program)) {
        QDir().mkpath(Dir().filePath(QStringLiteral("bin")));
        QFile file(program);
        file.open(QIODevice::WriteOnly);
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    DosFileSystem fs({}, QDir::rootPath());
    NoMessages messages;
    SystemClock clock;
    QHash<QString, QString> machines;
    for (const Machine& m : FirstMachines(std::max<qsizetype>(45294, state.range(0))))
        machines.insert(m.name, m.description);
    MameFolders more;
    more.romFolders = {roms};
    more.machines = &machines;
    ScanLoop(
        state, clock, [](Catalogue&) {},
        [&](Catalogue& catalogue) { AutoScan(program, fs, messages, catalogue, more); });
}

} // namespace

BENCHMARK(BM_ReaddirRomFolder) SIZES;
BENCHMARK(BM_AutoScanRomFolder) SIZES;
BENCHMARK(BM_Readdir) SIZES;
BENCHMARK(BM_PlainListingWithAttributes) SIZES;
BENCHMARK(BM_AutoScanHalfKnown) SIZES;
BENCHMARK_MAIN();
