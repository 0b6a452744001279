// Auto Scan and Check ROMs against Debian's MAME with a ROM folder of one
// archive per machine, each beside MAME's own time in the same run: Auto
// Scan of the fresh folder to the named list beside `mame -listfull`; a full
// check beside `mame -verifyroms` of every machine; then a check after one
// archive changed. One timed run each (minutes, not a micro-benchmark).
//   bench_romcheck [MACHINES [CALLS]]   (default: every machine MAME lists,
//                                        one call of MAME a processor)

#include "catalogue/catalogue.h"
#include "launch/game_scan.h"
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
#include <cstdio>

using namespace zarvel;

namespace {

class PrintedMessages final : public MessageService {
public:
    void Show(const QString&, const QString& text, MessageIcon) override {
        std::printf("message: %s\n", qPrintable(text));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString mame = QStringLiteral("/usr/games/mame");
    if (!QFileInfo(mame).isExecutable()) {
        std::puts("Debian's mame package is not installed: nothing measured.");
        return 0;
    }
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
