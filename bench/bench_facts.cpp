// MAME's machine facts from Debian's MAME, beside MAME's own time in the
// same run: `mame -listxml` written to nowhere, then Zarvel asking it and
// reading the facts as they come (two runs each, alternating); the memory
// the facts hold; the start's read of the kept facts. One timed run each.
//   bench_facts

#include "mame/machine_facts.h"
#include "mame/mame.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace zarvel;

namespace {

double MameAlone(const QString& mame) {
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(mame, {QStringLiteral("-listxml")});
    process.waitForFinished(-1);
    return timer.elapsed() / 1000.0;
}

double ZarvelReads(const QString& mame, const QString& folder, const MachineFacts** facts,
                   Mame** kept) {
    static std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    QFile::remove(MachineFactsPath(folder));
    auto* asker = new Mame(*fs, folder);
    asker->SetPath(mame);
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QObject::connect(asker, &Mame::factsFailed, [](const QString& text, const QString&) {
        std::printf("failed: %s\n", qPrintable(text));
    });
    asker->Prepare(Mame::NeedFacts, &loop, [&](Mame::Outcome) { loop.quit(); });
    loop.exec();
    const double seconds = timer.elapsed() / 1000.0;
    *facts = asker->Facts();
    delete *kept;
    *kept = asker;
    return seconds;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString mame = QStringLiteral("/usr/games/mame");
    if (!QFileInfo(mame).isExecutable()) {
        std::puts("Debian's mame package is not installed: nothing measured.");
        return 0;
    }
    QTemporaryDir home;
    const QString folder = home.path();
    const MachineFacts* facts = nullptr;
    Mame* kept = nullptr;
    for (int run = 1; run <= 2; ++run) {
        const double alone = MameAlone(mame);
        const double read = ZarvelReads(mame, folder, &facts, &kept);
        std::printf("run %d: mame -listxml > /dev/null %.2f s; Zarvel's facts ready %.2f s "
                    "(%.2f x)\n",
                    run, alone, read, read / alone);
    }
    if (!facts)
        return 1;
    std::printf("%lld machines; facts hold about %.1f MB\n", qlonglong(facts->Count()),
                facts->HeldBytes() / 1048576.0);
    delete kept;
    // The start: the kept facts read back (written off the thread; wait).
    QThread::msleep(500);
    const QString program = mame;
    QElapsedTimer timer;
    timer.start();
    const auto loaded = LoadMachineFacts(MachineFactsPath(folder), MameIdentity::Of(program));
    std::printf("kept facts (%.1f MB file) read in %.1f ms%s\n",
                QFileInfo(MachineFactsPath(folder)).size() / 1048576.0, timer.nsecsElapsed() / 1e6,
                loaded ? "" : " (not read!)");
    return 0;
}
