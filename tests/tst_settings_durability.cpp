// The settings file never loses data: full disks, kills in the middle of a
// save, damaged bytes, encodings, links, owners and writers in parallel.

#include "platform/atomic_file.h"
#include "platform/write_lock.h"
#include "settings/record.h"
#include "settings/settings.h"
#include "test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace zarvel;
using namespace zarvel::test;

namespace {

// The child process of the kill test: saves a catalogue of `count` games in
// one write group, each record tagged with `tag`.
int SaveCatalogueChild(const QString& file, const QString& tag, int count) {
    Settings settings(file);
    SettingsWriteGroup group(settings);
    for (int i = 0; i < count; ++i)
        settings.WriteIniValue("Games", "ITEM" + NumberText(i),
                               tag + NumberText(i) + ";DIR" + NumberText(i) + ";");
    settings.WriteIniValue("Games", "ITEM" + NumberText(count), "END");
    return group.Commit() ? 0 : 1;
}

QStringList Leftovers(const QString& folder, const QString& file) {
    return QDir(folder).entryList({TemporaryFilePrefix(file) + "*"}, QDir::Files | QDir::Hidden);
}

bool IsRoot() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

// Whether the tool can run as the user nobody here (root, setpriv, and a
// build folder that nobody may reach); the folder is opened to everybody.
bool CanRunAsNobody([[maybe_unused]] const QString& folder) {
    if (!IsRoot())
        return false;
#ifndef _WIN32
    ::chmod(QFile::encodeName(folder).constData(), 0777);
#endif
    QProcess p;
    p.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                        qEnvironmentVariable("ZARVEL_INI_TOOL")});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit &&
           p.exitCode() == 2; // its usage message: it ran
}

// Every entry below a folder with its size, for "nothing changed there".
QStringList Listing(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out << it.filePath() + " " + QString::number(it.fileInfo().size());
    }
    out.sort();
    return out;
}

} // namespace

class DurabilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void fullDiskKeepsTheOldBytes_data();
    void fullDiskKeepsTheOldBytes();
    void killedSaveLeavesOldOrNewBytes();
    void staleTemporaryFilesAreRemoved();
    void nulEndsTheTextAndTheSaveGoesThrough();
    void byteOrderMarkIsKeptWhateverFollows();
    void writeNeverChangesHowAnotherKeyReads();
    void writeNeverChangesHowAnotherKeyReadsGenerated();
    void namesWithUnpairedSurrogatesAreRefused();
    void onlyRegularFilesAreReplaced();
    void ownerAndGroupAreKept();
    void parallelWritersLoseNothing_data();
    void parallelWritersLoseNothing();
    void lockHoldersNeverOverlap();
    void hostileEnvironments_data();
    void hostileEnvironments();
    void unreadableFileIsReportedByTheTool();

private:
    QString path(const QString& name = QStringLiteral("ZARVEL.INI")) const {
        return m_dir->filePath(name);
    }
    int tool(const QStringList& args, QByteArray* out = nullptr, bool asNobody = false) const {
        QProcess p;
        if (asNobody)
            p.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                           qEnvironmentVariable("ZARVEL_INI_TOOL")} +
                                   args);
        else
            p.start(qEnvironmentVariable("ZARVEL_INI_TOOL"), args);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            return -2; // hung
        }
        if (out)
            *out = ConsoleText(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void DurabilityTest::fullDiskKeepsTheOldBytes_data() {
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("freeBytes");
    for (int size : {0, 1000, 4096, 14000, 40000}) {
        for (int free : {0, 2000, 8192, 200000}) {
            QTest::addRow("file %d, free %d", size, free) << size << free;
        }
    }
}

void DurabilityTest::fullDiskKeepsTheOldBytes() {
    QFETCH(int, fileSize);
    QFETCH(int, freeBytes);
    if (!IsRoot())
        QSKIP("mounting a small tmpfs needs root");
    const QString mount = path("small");
    QDir().mkpath(mount);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", mount}) != 0)
        QSKIP("cannot mount a small tmpfs here");
    const QString file = mount + "/ZARVEL.INI";
    QByteArray before = "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Games]\r\n";
    for (int i = 0; before.size() < fileSize; ++i)
        before += "ITEM" + QByteArray::number(i) + "=Game number " + QByteArray::number(i) +
                  ";GAME" + QByteArray::number(i) + ";\r\n";
    WriteBytes(file, before);
    // Fill the disk, then free what the row asks for.
    {
        QFile filler(mount + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, '\0');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        QFile::resize(mount + "/filler", std::max<qint64>(0, QFileInfo(filler).size() - freeBytes));
    }
    // The expected bytes, from the same writes on a disk with room.
    const QString reference = path("REFERENCE.INI");
    WriteBytes(reference, before);
    const auto save = [](const QString& f) {
        Settings s(f);
        SettingsWriteGroup group(s);
        s.WriteIniValue("Setup", "MAMEPath", "C:\\NEW\\MAME.EXE");
        for (int i = 0; i < 40; ++i)
            s.WriteIniValue("Games", "ITEM" + NumberText(i), QString(80, u'n') + ";N;");
        return group.Commit();
    };
    QVERIFY(save(reference));
    const WriteResult result = save(file);
    QByteArray single;
    const int toolCode = tool({"set", file, "Games", "ITEM5", "X;Y;"}, &single);
    const QByteArray after = ReadBytes(file);
    const QStringList left = Leftovers(mount, file);
    QProcess::execute("umount", {mount});

    if (result.ok) {
        QVERIFY(after == ReadBytes(reference) || toolCode == 0);
    } else {
        QVERIFY2(result.reason.contains("No space left on device"), qPrintable(result.reason));
    }
    if (toolCode != 0)
        QVERIFY2(single.contains("No space left on device"),
                 qPrintable(QString::number(toolCode) + single));
    // Whatever happened, the file is one of the versions, never cut.
    QByteArray afterTool = result.ok ? ReadBytes(reference) : before;
    if (toolCode == 0) {
        WriteBytes(reference, afterTool);
        QCOMPARE(tool({"set", reference, "Games", "ITEM5", "X;Y;"}), 0);
        afterTool = ReadBytes(reference);
    }
    QCOMPARE(after, afterTool);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u',')));
}

void DurabilityTest::killedSaveLeavesOldOrNewBytes() {
    const QString file = path();
    // How long one whole save of a child takes here: the kills fall anywhere
    // from its start to a little past that. A slow build (the sanitizers)
    // saves fewer games, so that a few hundred kills still fit the time.
    QElapsedTimer clock;
    const auto timeSave = [&](int count) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZARVEL_SAVE_CHILD", path("TIMING.INI"));
        env.insert("ZARVEL_SAVE_TAG", "Old game ");
        env.insert("ZARVEL_SAVE_COUNT", QString::number(count));
        child.setProcessEnvironment(env);
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {});
        child.waitForFinished(60000);
        return int(std::max<qint64>(clock.nsecsElapsed() / 1000, 20000));
    };
    int games = 30000;
    int saveUs = timeSave(games);
    if (saveUs > 150000) {
        games = int(std::max<qint64>(2000, qint64(30000) * 150000 / saveUs));
        saveUs = timeSave(games);
    }
    // Two versions of a large catalogue, written cleanly once each.
    QCOMPARE(SaveCatalogueChild(file, "Old game ", games), 0);
    const QByteArray oldBytes = ReadBytes(file);
    QCOMPARE(SaveCatalogueChild(path("NEW.INI"), "New game ", games), 0);
    QByteArray newBytes = ReadBytes(path("NEW.INI"));
    QFile::remove(path("NEW.INI"));

    clock.restart();
    int kills = 0, oldSeen = 0, newSeen = 0, startFailures = 0;
    QRandomGenerator random(20261216);
    QByteArray current = oldBytes;
#ifdef _WIN32
    // Wine takes about half a second to start a process: more time for the
    // same number of kills.
    constexpr qint64 kKillingMs = 45000;
#else
    constexpr qint64 kKillingMs = 25000;
#endif
    // A slow machine (the sanitizers, other work) gets more time for the
    // first 50 kills.
    const auto more = [&] {
        return clock.elapsed() < kKillingMs || (kills < 50 && clock.elapsed() < 4 * kKillingMs);
    };
    for (int round = 0; round < 300 && more(); ++round) {
        const bool toNew = current == oldBytes;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZARVEL_SAVE_CHILD", file);
        env.insert("ZARVEL_SAVE_TAG", toNew ? "New game " : "Old game ");
        env.insert("ZARVEL_SAVE_COUNT", QString::number(games));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForStarted()) {
            // Wine under load now and then fails to create a process ("Internal
            // error"); that says nothing of the save, so only a run of such
            // failures fails the test.
            ++startFailures;
            QVERIFY2(startFailures <= 5, qPrintable(child.errorString()));
            continue;
        }
        QThread::usleep(random.bounded(saveUs * 5 / 4));
        child.kill(); // SIGKILL; TerminateProcess on Windows
        child.waitForFinished();
        ++kills;
        const QByteArray now = ReadBytes(file);
        QVERIFY2(now == oldBytes || now == newBytes,
                 qPrintable(QString("round %1: %2 bytes").arg(round).arg(now.size())));
        (now == oldBytes ? oldSeen : newSeen)++;
        current = now;
    }
    qInfo("%d kills of a save of %d games: %d times the old bytes, %d times the new", kills, games,
          oldSeen, newSeen);
    QVERIFY(kills >= 50);
    QVERIFY2(oldSeen > 0 && newSeen > 0, "the kills should fall before and after the rename");
    // The next save removes whatever temporary files the kills left.
    QCOMPARE(SaveCatalogueChild(file, "Old game ", 10), 0);
    QCOMPARE(Leftovers(m_dir->path(), file), QStringList());
}

void DurabilityTest::staleTemporaryFilesAreRemoved() {
    WriteBytes(path(), "[A]\nk=1\n");
    const QString stale = path(TemporaryFilePrefix(path()) + "AbC123");
    const QString foreign = path("ZARVEL.INI.keep-me");
    WriteBytes(stale, QByteArray(100000, 'x'));
    WriteBytes(foreign, "mine");
    QVERIFY(Settings(path()).WriteIniValue("A", "k", "2"));
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(QFileInfo::exists(foreign));
    QCOMPARE(ReadBytes(path()), QByteArray("[A]\nk=2\n"));
}

void DurabilityTest::nulEndsTheTextAndTheSaveGoesThrough() {
    WriteBytes(path(), QByteArray("[Games]\r\nITEM0=Bad") + '\0' + "game;BAD;\r\nITEM1=END\r\n");
    Settings s(path());
    const QString record = s.ReadIniEntry("Games", "ITEM0");
    QVERIFY(record.contains(QChar(0)));
    SettingsWriteGroup group(s);
    s.WriteIniValue("Setup", "MAMEPath", "C:\\MAME\\MAME.EXE");
    s.WriteIniValue("Games", "ITEM0", record);
    s.WriteIniValue("Games", "ITEM1", "New;NEW;");
    s.WriteIniValue("Games", "ITEM2", "END");
    QVERIFY(group.Commit());
    QCOMPARE(ReadBytes(path()), QByteArray("[Games]\r\nITEM0=Bad\r\nITEM1=New;NEW;\r\nITEM2=END\r\n"
                                           "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n"));
    // Line breaks are still refused: the reader never yields them.
    QVERIFY(!s.WriteIniValue("Games", "ITEM0", "a\nb").ok);

    // Lines written as the file held them keep a NUL and what follows it.
    IniLines lines;
    lines.Add(u"ITEM0", record);
    QVERIFY(s.WriteIniLines("Games", std::move(lines)));
    QCOMPARE(s.ReadIniEntry("Games", "ITEM0"), record);
    QVERIFY(ReadBytes(path()).contains(QByteArray("ITEM0=Bad") + '\0' + "game;BAD;\r\n"));
}

void DurabilityTest::byteOrderMarkIsKeptWhateverFollows() {
    // A UTF-8 mark, then an 8-bit "é" that another program typed.
    const QByteArray before = "\xEF\xBB\xBF[Setup]\r\nMAMEPath=C:\\J\xE9r\\MAME.EXE\r\n";
    WriteBytes(path(), before);
    Settings s(path());
    QCOMPARE(s.ReadIniValue("Setup", "MAMEPath"), QString::fromUtf8("C:\\J\xC3\xA9r\\MAME.EXE"));
    QVERIFY(s.WriteIniValue("Games", "ITEM0", "END"));
    QCOMPARE(ReadBytes(path()), before + "[Games]\r\nITEM0=END\r\n");
    // Two marks stay two.
    const QByteArray twice = "\xEF\xBB\xBF\xEF\xBB\xBF[A]\nk=1\n";
    WriteBytes(path(), twice);
    QVERIFY(s.WriteIniValue("B", "k", "2"));
    QCOMPARE(ReadBytes(path()), twice + "[B]\nk=2\n");
}

void DurabilityTest::writeNeverChangesHowAnotherKeyReads() {
    // Overwriting the only value that is not valid UTF-8 must not make the
    // next read take the file as UTF-8 ("CafÉ Bar" is C9 A0 in Windows-1252).
    WriteBytes(path(), "[Setup]\r\nMAMEPath=C:\\J\xfcrgen\\MAME.EXE\r\n[Games]\r\n"
                       "ITEM0=Caf\xc9\xa0"
                       "Bar;CAFE;\r\nITEM1=END\r\n");
    const QString cafe = Settings(path()).ReadIniEntry("Games", "ITEM0");
    QCOMPARE(tool({"set", path(), "Setup", "MAMEPath", "C:\\MAME\\MAME.EXE"}), 0);
    QByteArray out;
    QCOMPARE(tool({"get", path(), "Games", "ITEM0"}, &out), 0);
    QCOMPARE(QString::fromUtf8(out).trimmed(), cafe);
}

void DurabilityTest::writeNeverChangesHowAnotherKeyReadsGenerated() {
    // Random files of 8-bit text, UTF-8 text and marks; any one write leaves
    // every other key reading as before.
    QRandomGenerator random(42);
    const QList<QByteArray> pieces = {"a",           "Z",
                                      " ",           "\xE9",
                                      "\xC9\xA0",    "\xC3\xA9",
                                      "\x80",        "\xE2\x82\xAC",
                                      "\xFF",        "\xF0\x9F\x8E\xAE",
                                      "\xEF\xBB\xBF"};
    const QStringList values = {"plain", QString::fromUtf8("\xC3\xA9t\xC3\xA9"),
                                QString::fromUtf8("\xE3\x83\x91"), QString(QChar(0x20AC))};
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = random.bounded(4) == 0 ? "\xEF\xBB\xBF" : "";
        bytes += "[A]\r\n";
        const int keys = 1 + random.bounded(5);
        for (int k = 0; k < keys; ++k) {
            bytes += "k" + QByteArray::number(k) + "=";
            for (int n = random.bounded(6); n > 0; --n)
                bytes += pieces[random.bounded(pieces.size())];
            bytes += "\r\n";
        }
        WriteBytes(path(), bytes);
        Settings s(path());
        QStringList before;
        for (int k = 0; k < keys; ++k)
            before << s.ReadIniEntry("A", "k" + QString::number(k));
        const int target = random.bounded(keys + 1); // keys itself is a new key
        const QString value = values[random.bounded(values.size())];
        QVERIFY(s.WriteIniValue("A", "k" + QString::number(target), value));
        Settings fresh(path());
        for (int k = 0; k < keys; ++k) {
            const QString expected = k == target ? value : before[k];
            QVERIFY2(fresh.ReadIniEntry("A", "k" + QString::number(k)) == expected,
                     qPrintable(QString("round %1, key %2 of %3")
                                    .arg(round)
                                    .arg(k)
                                    .arg(QString::fromLatin1(bytes.toHex(' ')))));
        }
    }
}

void DurabilityTest::namesWithUnpairedSurrogatesAreRefused() {
    Settings s(path());
    const QString lone(QChar(0xD800));
    QVERIFY(!s.WriteIniValue("A" + lone, "k", "v").ok);
    QVERIFY(!s.WriteIniValue("A", "k" + lone, "v").ok);
    QVERIFY(!QFileInfo::exists(path()));
    // A whole pair is a character like any other.
    const QString pair = QString::fromUtf8("\xF0\x9F\x8E\xAE");
    QVERIFY(s.WriteIniValue("A" + pair, "k" + pair, "v"));
    QCOMPARE(s.ReadIniEntry("A" + pair, "k" + pair), QStringLiteral("v"));
}

void DurabilityTest::onlyRegularFilesAreReplaced() {
#ifdef _WIN32
    QSKIP("Windows has no device files, and its links need a privilege");
#else
    QVERIFY(QFile::link("/dev/null", path("DEVICE.INI")));
    const WriteResult device = Settings(path("DEVICE.INI")).WriteIniValue("A", "k", "v");
    QVERIFY(!device.ok);
    QVERIFY2(device.reason.contains("not a regular file"), qPrintable(device.reason));
    QVERIFY(QFileInfo(path("DEVICE.INI")).isSymLink());
    QVERIFY(!QFileInfo::exists("/dev/null.lock")); // nothing is made beside the device
    struct stat st {};
    QVERIFY(::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode));

    QVERIFY(QFile::link(path("LOOP2.INI"), path("LOOP1.INI")));
    QVERIFY(QFile::link(path("LOOP1.INI"), path("LOOP2.INI")));
    QVERIFY(!Settings(path("LOOP1.INI")).WriteIniValue("A", "k", "v").ok);
    QVERIFY(QFileInfo(path("LOOP1.INI")).isSymLink());
    QVERIFY(QFileInfo(path("LOOP2.INI")).isSymLink());
#endif
}

void DurabilityTest::ownerAndGroupAreKept() {
#ifdef _WIN32
    QSKIP("a file's owner is kept by the replacing call itself on Windows");
#else
    if (!IsRoot())
        QSKIP("giving a file to another user needs root");
    WriteBytes(path(), "[A]\nk=1\n");
    QVERIFY(::chown(QFile::encodeName(path()).constData(), 65534, 65534) == 0);
    QVERIFY(Settings(path()).WriteIniValue("A", "k", "2"));
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(path()).constData(), &st) == 0);
    QCOMPARE(int(st.st_uid), 65534);
    QCOMPARE(int(st.st_gid), 65534);
#endif
}

void DurabilityTest::parallelWritersLoseNothing_data() {
    QTest::addColumn<bool>("rootsLock");
    QTest::newRow("the writers' own lock") << false;
    QTest::newRow("a lock root left, ordinary writers") << true;
}

void DurabilityTest::parallelWritersLoseNothing() {
    QFETCH(bool, rootsLock);
    WriteBytes(path(), "[Games]\r\nITEM0=END\r\n");
    QStringList prefix;
    if (rootsLock) {
        if (!CanRunAsNobody(m_dir->path()))
            QSKIP("running as an ordinary user needs root, setpriv and a build folder it can "
                  "reach");
        // Root's lock file, which the ordinary writers cannot open for writing.
        WriteBytes(path() + ".lock", "");
        QFile::setPermissions(path() + ".lock", QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther);
#ifndef _WIN32
        QVERIFY(::chown(QFile::encodeName(path()).constData(), 65534, 65534) == 0);
#endif
        prefix = {"--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    QList<QProcess*> running;
    const QString program = qEnvironmentVariable("ZARVEL_INI_TOOL");
    for (int i = 0; i < 100; ++i) {
        auto* p = new QProcess(this);
        const QStringList args = {"set", path(), "Parallel", "KEY" + QString::number(i), "v"};
        if (rootsLock)
            p->start("setpriv", prefix + QStringList{program} + args);
        else
            p->start(program, args);
        running << p;
        if (running.size() == 10) {
            for (QProcess* r : running) {
                // A writer still running (or one that crashed) would read as
                // exit code 0: each must have ended, by itself, with 0.
                const bool ended = r->waitForFinished(60000);
                const QByteArray said = r->readAllStandardError();
                QVERIFY2(ended, "a writer did not end within 60 s");
                QCOMPARE(r->exitStatus(), QProcess::NormalExit);
                QVERIFY2(r->exitCode() == 0, said.constData());
                delete r;
            }
            running.clear();
        }
    }
    Settings s(path());
    for (int i = 0; i < 100; ++i)
        QCOMPARE(s.ReadIniEntry("Parallel", "KEY" + QString::number(i)), QStringLiteral("v"));
    QCOMPARE(s.ReadIniEntry("Games", "ITEM0"), QStringLiteral("END"));
    QVERIFY(Leftovers(m_dir->path(), path()).isEmpty());
#ifndef _WIN32
    // The last writer removed the lock file, root's too (in a folder the
    // writers may change). Windows keeps it, harmless.
    QVERIFY(!QFileInfo::exists(path() + ".lock"));
#endif
}

// Many takers of the lock at once, each with a handle of its own as another
// process has, while each holder removes the lock file as it lets go: one
// holder at a time, always, however the takers meet the file's removal
// (one that waited on the file removed takes the new one instead).
void DurabilityTest::lockHoldersNeverOverlap() {
#ifdef _WIN32
    QSKIP("Windows keeps the lock file: there is no removal to race with");
#endif
    std::atomic<int> holders{0}, most{0}, failures{0};
    int turns = 0; // changed only by a holder
    const QString file = path();
    const auto take = [&] {
        for (int i = 0; i < 200; ++i) {
            WriteLock::Outcome outcome{};
            auto lock = WriteLock::Acquire(file, 60000, &outcome);
            if (!lock) {
                ++failures;
                return;
            }
            const int now = ++holders;
            most = std::max(most.load(), now);
            const int seen = turns;
            std::this_thread::yield();
            turns = seen + 1;
            --holders;
        }
    };
    std::vector<std::thread> takers;
    for (int i = 0; i < 8; ++i)
        takers.emplace_back(take);
    for (std::thread& taker : takers)
        taker.join();
    QCOMPARE(failures.load(), 0);
    QCOMPARE(most.load(), 1);
    QCOMPARE(turns, 8 * 200);
    QVERIFY(!QFileInfo::exists(file + ".lock"));
}

void DurabilityTest::hostileEnvironments_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("refusal"); // empty: the write goes through
    QTest::newRow("lock owned by root, ordinary writer") << "root-lock"
                                                         << "";
    QTest::newRow("lock is a folder") << "lock-folder"
                                      << "";
    QTest::newRow("lock links to a missing file") << "lock-link-missing"
                                                  << "symbolic link";
    QTest::newRow("lock links to an existing file") << "lock-link-existing"
                                                    << "symbolic link";
    QTest::newRow("lock is a pipe") << "lock-fifo"
                                    << "neither a file nor a folder";
    QTest::newRow("file links to /dev/zero") << "dev-zero"
                                             << "not a regular file";
    QTest::newRow("file is a pipe") << "fifo"
                                    << "not a regular file";
    QTest::newRow("file is a socket") << "socket"
                                      << "not a regular file";
    QTest::newRow("mode 0444, even for root") << "read-only"
                                              << "read-only";
}

// Each hostile set-up, met by zarvel-ini and by a grouped save (the exit
// save's way): the write goes through with nothing lost, or is refused at
// once with the reason; nothing outside the settings file's folder changes.
void DurabilityTest::hostileEnvironments() {
    QFETCH(QString, setup);
    QFETCH(QString, refusal);
    const QString folder = m_dir->filePath("zarvel");
    const QString outside = m_dir->filePath("outside");
    QDir().mkpath(folder);
    QDir().mkpath(outside);
    WriteBytes(outside + "/existing", "keep");
    const QString file = folder + "/ZARVEL.INI";
    const QString lock = file + ".lock";
    const QByteArray before = "[Games]\r\nITEM0=Galaga;GALAGA;\r\nITEM1=END\r\n";
    WriteBytes(file, before);
    bool asNobody = false;
#ifdef _WIN32
    if (setup == u"lock-folder") {
        QDir().mkpath(lock);
    } else if (setup == u"read-only") {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    } else {
        QSKIP("pipes, sockets, device files, other users and links in folders are not "
              "Windows things");
    }
#else
    int socketFd = -1;
    const auto closeSocket = qScopeGuard([&] {
        if (socketFd >= 0)
            ::close(socketFd);
    });
    if (setup == u"root-lock") {
        if (!CanRunAsNobody(m_dir->path()) || !CanRunAsNobody(folder))
            QSKIP("running as an ordinary user needs root, setpriv and a build folder it can "
                  "reach");
        WriteBytes(lock, "");
        QFile::setPermissions(lock, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::ReadOther);
        QVERIFY(::chown(QFile::encodeName(file).constData(), 65534, 65534) == 0);
        asNobody = true;
    } else if (setup == u"lock-folder") {
        QDir().mkpath(lock);
    } else if (setup == u"lock-link-missing") {
        QVERIFY(QFile::link(outside + "/made-by-a-save", lock));
    } else if (setup == u"lock-link-existing") {
        QVERIFY(QFile::link(outside + "/existing", lock));
    } else if (setup == u"lock-fifo") {
        QVERIFY(::mkfifo(QFile::encodeName(lock).constData(), 0666) == 0);
    } else if (setup == u"dev-zero") {
        QFile::remove(file);
        QVERIFY(QFile::link("/dev/zero", file));
    } else if (setup == u"fifo") {
        QFile::remove(file);
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0666) == 0);
    } else if (setup == u"socket") {
        QFile::remove(file);
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(file);
        if (name.size() >= qsizetype(sizeof address.sun_path))
            QSKIP("the temporary folder's path is too long for a socket");
        std::copy(name.begin(), name.end(), address.sun_path);
        QVERIFY(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    } else if (setup == u"read-only") {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
#endif
    const QStringList outsideBefore = Listing(outside);

    // zarvel-ini, as a process of its own: never hangs, never reads forever.
    QByteArray out;
    const int setCode =
        tool({"set", file, "Setup", "MAMEPath", "C:\\MAME\\MAME.EXE"}, &out, asNobody);
    QVERIFY2(setCode != -2, "zarvel-ini set hung");
    if (refusal.isEmpty()) {
        QCOMPARE(setCode, 0);
    } else {
        QCOMPARE(setCode, 1);
        QVERIFY2(out.contains(refusal.toUtf8()), out.constData());
    }
    if (setup == u"dev-zero" || setup == u"fifo" || setup == u"socket") {
        const int getCode = tool({"get", file, "Games", "ITEM0"}, &out);
        QVERIFY2(getCode == 1, out.constData());
        QVERIFY2(out.contains("not a regular file"), out.constData());
    }

    // The grouped save in this process.
    if (!asNobody) {
        Settings s(file);
        SettingsWriteGroup group(s);
        s.WriteIniValue("Games", "ITEM1", "Pac-Man;PACMAN;");
        s.WriteIniValue("Games", "ITEM2", "END");
        const WriteResult saved = group.Commit();
        QCOMPARE(saved.ok, refusal.isEmpty());
        if (!refusal.isEmpty())
            QVERIFY2(saved.reason.contains(refusal), qPrintable(saved.reason));
    }

    if (refusal.isEmpty()) {
        const Settings s(file);
        QCOMPARE(s.ReadIniEntry("Setup", "MAMEPath"), QStringLiteral("C:\\MAME\\MAME.EXE"));
        QCOMPARE(s.ReadIniEntry("Games", "ITEM0"), QStringLiteral("Galaga;GALAGA;"));
    } else if (QFileInfo(file).isFile() && !QFileInfo(file).isSymLink()) {
        QCOMPARE(ReadBytes(file), before);
    }
    QCOMPARE(Listing(outside), outsideBefore);
    QVERIFY(Leftovers(folder, file).isEmpty());
#ifndef _WIN32
    // The lock file is gone once the writers let go; a folder, a link or a
    // pipe of its name stays as it was.
    QCOMPARE(QFileInfo(lock).exists() || QFileInfo(lock).isSymLink(), setup.startsWith("lock-"));
#endif
}

void DurabilityTest::unreadableFileIsReportedByTheTool() {
    QByteArray out;
    QCOMPARE(tool({"get", m_dir->path(), "A", "k"}, &out), 1);
    QVERIFY(!out.contains("END"));
    QCOMPARE(tool({"get", path("missing.ini"), "A", "k"}, &out), 0);
    QCOMPARE(out, QByteArray("END\n"));
}

int main(int argc, char* argv[]) {
    // The kill test starts this program again as the saving child.
    if (qEnvironmentVariableIsSet("ZARVEL_SAVE_CHILD")) {
        QCoreApplication app(argc, argv);
        return SaveCatalogueChild(qEnvironmentVariable("ZARVEL_SAVE_CHILD"),
                                  qEnvironmentVariable("ZARVEL_SAVE_TAG"),
                                  qEnvironmentVariableIntValue("ZARVEL_SAVE_COUNT"));
    }
    QCoreApplication app(argc, argv);
    DurabilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings_durability.moc"
