// Auto Scan and Check ROMs against Debian's MAME with a ROM folder of one
// archive per machine, each beside MAME's own time in the same run: Auto
// Scan of the fresh folder to the named list beside `mame -listfull`; a full
// check beside `mame -verifyroms` of every machine; then a check after one
// archive changed. One timed run each (minutes, not a micro-benchmark).
//   bench_romcheck [MACHINES [CALLS]]   (default: every machine MAME lists,
//                                        one call of MAME a processor)
//   bench_romcheck stalls [MACHINES]    the longest time the event loop
//                                        did not turn during Auto Scan, the
//                                        stamps Check ROMs takes before it
//                                        asks MAME, and the reading of
//                                        MAME's facts (-listxml)
//   bench_romcheck first [MACHINES]     a new user's first Auto Scan: Setup's
//                                        Enter (MAME's folders, then its facts
//                                        asked), Auto Scan at once and once the
//                                        facts' reading is under way, each to
//                                        the named list beside -listfull
//   bench_romcheck recheck [MACHINES]   only the check after one archive
//                                        changed (three times, each a
//                                        different archive), with the time
//                                        to the stamps taken, beside MAME's
//                                        own check of that one machine

#include "catalogue/catalogue.h"
#include "launch/game_scan.h"
#include "mame/machine_facts.h"
#include "mame/mame.h"
#include "mame/rom_check.h"
#include "platform/platform.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>

using namespace zarvel;

namespace {

class PrintedMessages final : public MessageService {
public:
    void Show(const QString&, const QString& text, MessageIcon) override {
        std::printf("message: %s\n", qPrintable(text));
    }
};

// The longest gap between two turns of the event loop while it watches: a
// timer of no interval fires at every turn.
class StallWatch {
public:
    StallWatch() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_last);
            m_last = m_clock.nsecsElapsed();
        });
        m_clock.start();
        m_timer.start(0);
    }
    double LongestMs() const { return m_longest / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0, m_longest = 0;
};

// A ROM folder of one empty archive per machine MAME lists (at most
// machines when it is not negative), in a fresh home's ~/mame/roms.
QStringList MakeRomFolder(const QString& mame, const QString& roms, qsizetype machines) {
    QDir().mkpath(roms);
    QProcess list;
    list.start(mame, {QStringLiteral("-listfull")});
    list.waitForFinished(-1);
    QStringList names;
    for (const QByteArray& line : list.readAllStandardOutput().split('\n').mid(1))
        if (const QByteArray name = line.left(line.indexOf(' ')); !name.isEmpty())
            names << QString::fromLatin1(name);
    if (machines >= 0)
        names = names.mid(0, machines);
    for (const QString& machine : names)
        QFile(roms + u'/' + machine + QStringLiteral(".zip")).open(QIODevice::WriteOnly);
    return names;
}

// The longest stalls of the event loop during the work that grows with the
// collection, each in a fresh kept folder (MAME asked afresh).
int MeasureStalls(QCoreApplication& app, const QString& mame, qsizetype count) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    const QStringList machines =
        MakeRomFolder(mame, home.filePath(QStringLiteral("mame/roms")), count);
    std::printf("%lld machines, one empty archive each\n", qlonglong(machines.size()));
    {
        // The baseline: the event loop with nothing to do stalls only as
        // long as the system (its other programs) holds it up.
        StallWatch idle;
        QTimer::singleShot(3000, &app, &QCoreApplication::quit);
        app.exec();
        std::printf("Baseline, the event loop idle for 3 s: longest stall %.1f ms\n",
                    idle.LongestMs());
    }
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    const auto kept = [&home](const char* name) {
        return home.filePath(QString::fromLatin1(name));
    };
    {
        Mame scanMame(*fs, kept("scan"));
        scanMame.SetPath(mame);
        SystemClock clock;
        Catalogue catalogue(clock);
        PrintedMessages messages;
        GameScan scan(scanMame, *fs, messages, catalogue);
        QObject::connect(&scan, &GameScan::scanned, &app, &QCoreApplication::quit,
                         Qt::SingleShotConnection);
        StallWatch watch;
        scan.Start();
        app.exec();
        std::printf("Auto Scan (MAME asked first) to %lld games: longest stall %.1f ms\n",
                    qlonglong(catalogue.Count()), watch.LongestMs());
    }
    {
        Mame checkMame(*fs, kept("check"));
        checkMame.SetPath(mame);
        RomCheck check(checkMame, *fs, kept("check"));
        // The stamps are taken once MAME has told its folders and machines;
        // they are done when the check counts the games to ask about.
        std::optional<StallWatch> watch;
        QObject::connect(&checkMame, &Mame::idle, [&watch] { watch.emplace(); });
        QObject::connect(&check, &RomCheck::progress, [&](qsizetype, qsizetype total) {
            if (total > 0)
                app.quit();
        });
        check.Start(machines, QString());
        app.exec();
        std::printf("Check ROMs, the stamps of %lld games: longest stall %.1f ms\n",
                    qlonglong(machines.size()), watch ? watch->LongestMs() : -1.0);
        check.Stop();
    }
    Mame factsMame(*fs, kept("facts"));
    factsMame.SetPath(mame);
    StallWatch watch;
    factsMame.Prepare(Mame::NeedFacts, &app, [&app](Mame::Outcome) { app.quit(); });
    app.exec();
    std::printf("MAME's facts (-listxml) of %lld machines: longest stall %.1f ms\n",
                qlonglong(factsMame.Facts() ? factsMame.Facts()->Count() : 0), watch.LongestMs());
    return 0;
}

double ListFullSeconds(const QString& mame) {
    QElapsedTimer took;
    took.start();
    QProcess list;
    list.setStandardOutputFile(QProcess::nullDevice());
    list.start(mame, {QStringLiteral("-listfull")});
    list.waitForFinished(-1);
    return took.elapsed() / 1000.0;
}

// Setup's Enter as the window does it (MAME's folders asked quietly, then
// its facts), then Auto Scan after delayMs: the time to the named list and
// to the facts, in a fresh kept folder.
void TimeFirstScan(QCoreApplication& app, const QString& mame, const QString& kept, int delayMs) {
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    Mame zarvelsMame(*fs, kept);
    SystemClock clock;
    Catalogue catalogue(clock);
    PrintedMessages messages;
    GameScan scan(zarvelsMame, *fs, messages, catalogue);
    QElapsedTimer took, sinceEnter;
    double named = -1, facts = -1;
    QObject::connect(&scan, &GameScan::scanned, &app, [&] {
        named = took.elapsed() / 1000.0;
        if (facts >= 0)
            app.quit();
    });
    sinceEnter.start();
    zarvelsMame.SetPath(mame);
    zarvelsMame.AskConfigQuietly();
    zarvelsMame.Prepare(Mame::NeedFacts, &app, [&](Mame::Outcome) {
        facts = sinceEnter.elapsed() / 1000.0;
        if (named >= 0)
            app.quit();
    });
    QTimer::singleShot(delayMs, &app, [&] {
        took.start();
        scan.Start();
    });
    app.exec();
    std::printf("  Auto Scan %d ms after Enter: %lld named games in %.2f s; facts of %lld "
                "machines %.2f s after Enter\n",
                delayMs, qlonglong(catalogue.Count()), named,
                qlonglong(zarvelsMame.Facts() ? zarvelsMame.Facts()->Count() : 0), facts);
}

// A new user's path: Setup's Enter, then Auto Scan at once and once the
// facts' reading is under way (MAME has told its folders and writes its
// facts), each beside -listfull timed just before.
int MeasureFirstScan(QCoreApplication& app, const QString& mame, qsizetype count) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    const QStringList machines =
        MakeRomFolder(mame, home.filePath(QStringLiteral("mame/roms")), count);
    std::printf("%lld machines, one empty archive each\n", qlonglong(machines.size()));
    for (const int delayMs : {0, 1000}) {
        std::printf("mame -listfull: %.2f s\n", ListFullSeconds(mame));
        TimeFirstScan(app, mame, home.filePath(QStringLiteral("kept%1").arg(delayMs)), delayMs);
    }
    return 0;
}

// Checks after one archive changed, each timed from Start to finished and
// to the stamps taken (the check counts the games to ask), beside MAME's
// own check of that one machine in the folder, in the same run.
int MeasureRecheck(QCoreApplication& app, const QString& mame, qsizetype count) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    const QString roms = home.filePath(QStringLiteral("mame/roms"));
    const QStringList machines = MakeRomFolder(mame, roms, count);
    std::printf("%lld machines, one empty archive each\n", qlonglong(machines.size()));
    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    Mame zarvelsMame(*fs, home.filePath(QStringLiteral("zarvel.INI")));
    zarvelsMame.SetPath(mame);
    RomCheck check(zarvelsMame, *fs, home.filePath(QStringLiteral("zarvel.INI")));
    QElapsedTimer took;
    double stamped = 0;
    QObject::connect(&check, &RomCheck::progress, [&](qsizetype done, qsizetype total) {
        if (done == 0 && total > 0)
            stamped = took.elapsed() / 1000.0;
    });
    const auto run = [&] {
        took.start();
        QObject::connect(&check, &RomCheck::finished, &app, &QCoreApplication::quit,
                         Qt::SingleShotConnection);
        check.Start(machines, QString());
        app.exec();
        return took.elapsed() / 1000.0;
    };
    std::printf("Check ROMs, every game (MAME's list asked first): %.1f s\n", run());
    for (int round = 1; round <= 3; ++round) {
        const QString machine = machines.value(machines.size() * round / 4);
        QFile changed(roms + u'/' + machine + QStringLiteral(".zip"));
        if (changed.open(QIODevice::Append))
            changed.write("x");
        changed.close();
        const double seconds = run();
        QElapsedTimer own;
        own.start();
        QProcess one;
        one.setStandardOutputFile(QProcess::nullDevice());
        one.setStandardErrorFile(QProcess::nullDevice());
        one.start(mame, {QStringLiteral("-verifyroms"), QStringLiteral("-rompath"), roms, machine});
        one.waitForFinished(-1);
        std::printf("Check ROMs after %s changed: %.2f s (stamps taken at %.2f s); "
                    "mame -verifyroms -rompath ROMS %s: %.2f s\n",
                    qPrintable(machine), seconds, stamped, qPrintable(machine),
                    own.elapsed() / 1000.0);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString mame = QStringLiteral("/usr/games/mame");
    if (!QFileInfo(mame).isExecutable()) {
        std::puts("Debian's mame package is not installed: nothing measured.");
        return 0;
    }
    if (argc > 1 && QByteArrayView(argv[1]) == "stalls")
        return MeasureStalls(app, mame, argc > 2 ? QString::fromLatin1(argv[2]).toLongLong() : -1);
    if (argc > 1 && QByteArrayView(argv[1]) == "first")
        return MeasureFirstScan(app, mame,
                                argc > 2 ? QString::fromLatin1(argv[2]).toLongLong() : -1);
    if (argc > 1 && QByteArrayView(argv[1]) == "recheck")
        return MeasureRecheck(app, mame, argc > 2 ? QString::fromLatin1(argv[2]).toLongLong() : -1);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8()); // no ROM folders of the user's
    const QString roms = home.filePath(QStringLiteral("mame/roms"));
    QDir().mkpath(roms);

    QElapsedTimer listing;
    listing.start();
    QProcess list;
    list.start(mame, {QStringLiteral("-listfull")});
    list.waitForFinished(-1);
    const double listSeconds = listing.elapsed() / 1000.0;
    QStringList machines;
    for (const QByteArray& line : list.readAllStandardOutput().split('\n').mid(1))
        if (const QByteArray name = line.left(line.indexOf(' ')); !name.isEmpty())
            machines << QString::fromLatin1(name);
    if (argc > 1)
        machines = machines.mid(0, QString::fromLatin1(argv[1]).toLongLong());
    for (const QString& machine : machines)
        QFile(roms + u'/' + machine + QStringLiteral(".zip")).open(QIODevice::WriteOnly);
    std::printf("%lld machines, one empty archive each in %s\n", qlonglong(machines.size()),
                qPrintable(roms));

    // Auto Scan of the fresh folder (MAME's folders and list asked first, no
    // list kept yet) to the named catalogue.
    {
        QTemporaryDir fresh;
        qputenv("HOME", fresh.path().toUtf8());
        QDir().mkpath(fresh.filePath(QStringLiteral("mame")));
        QFile::link(roms, fresh.filePath(QStringLiteral("mame/roms")));
        const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
        Mame scanMame(*fs, fresh.filePath(QStringLiteral("zarvel.INI")));
        scanMame.SetPath(mame);
        SystemClock clock;
        Catalogue catalogue(clock);
        PrintedMessages messages;
        GameScan scan(scanMame, *fs, messages, catalogue);
        QElapsedTimer took;
        took.start();
        QObject::connect(&scan, &GameScan::scanned, &app, &QCoreApplication::quit,
                         Qt::SingleShotConnection);
        scan.Start();
        app.exec();
        const double seconds = took.elapsed() / 1000.0;
        std::printf("Auto Scan to %lld named games: %.2f s; mame -listfull: %.2f s (+%.2f s)\n",
                    qlonglong(catalogue.Count()), seconds, listSeconds, seconds - listSeconds);
        qputenv("HOME", home.path().toUtf8());
    }

    // MAME's own check of every machine, as the user types it (MAME
    // searches its own rompath: ~/mame/roms, which holds the archives, and
    // Debian's two shared folders), and given only the folder that holds
    // the archives.
    const auto verifyRoms = [&](const QStringList& arguments) {
        QElapsedTimer took;
        took.start();
        QProcess own;
        own.setStandardOutputFile(QProcess::nullDevice());
        own.setStandardErrorFile(QProcess::nullDevice());
        own.start(mame, QStringList{QStringLiteral("-verifyroms")} + arguments);
        own.waitForFinished(-1);
        return took.elapsed() / 1000.0;
    };
    const double mameSeconds = verifyRoms({});
    const double oneFolderSeconds = verifyRoms({QStringLiteral("-rompath"), roms});
    std::printf("mame -verifyroms of every machine: %.1f s; with -rompath %s alone: %.1f s\n",
                mameSeconds, qPrintable(roms), oneFolderSeconds);

    const std::unique_ptr<FileSystem> fs = CreatePlatformFileSystem({});
    Mame zarvelsMame(*fs, home.filePath(QStringLiteral("zarvel.INI")));
    zarvelsMame.SetPath(mame);
    RomCheck check(zarvelsMame, *fs, home.filePath(QStringLiteral("zarvel.INI")));
    if (argc > 2) // how many calls of MAME run at once (default: one a processor)
        check.SetParallelCalls(QString::fromLatin1(argv[2]).toInt());
    const auto timed = [&](const char* what) {
        QElapsedTimer took;
        took.start();
        QObject::connect(&check, &RomCheck::finished, &app, &QCoreApplication::quit,
                         Qt::SingleShotConnection);
        check.Start(machines, QString()); // "Game folders" off: MAME's own folders
        app.exec();
        const double seconds = took.elapsed() / 1000.0;
        std::printf("%s: %.1f s (%.2f x MAME's own, %.2f x MAME's with one folder)\n", what,
                    seconds, seconds / mameSeconds, seconds / oneFolderSeconds);
    };
    timed("Check ROMs, every game (MAME's list asked first)");
    QFile changed(roms + u'/' + machines.value(machines.size() / 2) + QStringLiteral(".zip"));
    if (changed.open(QIODevice::Append))
        changed.write("x");
    changed.close();
    timed("Check ROMs after one archive changed");
    return 0;
}
