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

// The machine's limit: the system's own listing, the entry type taken from
// it, nothing kept.
void BM_Readdir(benchmark::State& state) {
    MameFolder(state.range(0));
    const QByteArray folder =
        QFile::encodeName(Dir().filePath(QStringLiteral("MAME%1").arg(state.range(0))));
    for (auto _ : state) {
        qsizetype folders = 0;
        DIR* dir = ::opendir(folder.constData());
        while (const dirent* entry = ::readdir(dir))
            folders += entry->d_type == DT_DIR;
        ::closedir(dir);
        benchmark::DoNotOptimize(folders);
    }
}

void BM_AutoScanHalfKnown(benchmark::State& state) {
    const QString mamePath = MameFolder(state.range(0));
    DosFileSystem fs({{u'C', Dir().path()}}, Dir().path());
    NoMessages messages;
    SystemClock clock;
    const QList<Machine> machines = FirstMachines(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto catalogue = std::make_unique<Catalogue>(clock);
        for (qsizetype i = 0; i < machines.size(); i += 2)
            catalogue->AddGame(machines[i].description, machines[i].name.toUpper(), QString());
        state.ResumeTiming();
        AutoScan(mamePath, fs, messages, *catalogue);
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

} // namespace

BENCHMARK(BM_Readdir) SIZES;
BENCHMARK(BM_PlainListingWithAttributes) SIZES;
BENCHMARK(BM_AutoScanHalfKnown) SIZES;
BENCHMARK_MAIN();
