#pragma once

// The MAME 0.251 machine list, and settings files and catalogues built from
// it, for the benchmarks.

#include "platform/atomic_file.h"
#include "settings/record.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>
#include <zlib.h>

// The sizes every benchmark runs at: up to the whole MAME machine list and
// beyond it.
#define SIZES ->Arg(1000)->Arg(10000)->Arg(45294)->Arg(200000)->Unit(benchmark::kMillisecond)

namespace zarvel::bench {

struct Machine {
    QString name;        // short name, e.g. pacman
    QString description; // e.g. Pac-Man (Midway)
};

// All 45,294 machines of `mame -listfull`. Four descriptions hold ";",
// which a game record cannot store: it is replaced by ",".
inline const QList<Machine>& Machines() {
    static const QList<Machine> machines = [] {
        gzFile gz = gzopen(ZARVEL_MACHINE_LIST, "rb");
        if (!gz)
            throw std::runtime_error("cannot open " ZARVEL_MACHINE_LIST);
        QByteArray text;
        char buffer[1 << 16];
        int n;
        while ((n = gzread(gz, buffer, sizeof buffer)) > 0)
            text.append(buffer, n);
        gzclose(gz);
        QList<Machine> out;
        const QList<QByteArray> lines = text.split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) { // line 0 is the heading
            const QByteArray& line = lines[i];
            const qsizetype quote = line.indexOf('"');
            if (quote < 0)
                continue;
            Machine m;
            m.name = QString::fromUtf8(line.left(quote).trimmed());
            m.description = QString::fromUtf8(line.mid(quote + 1).chopped(1)).replace(u';', u',');
            out.append(m);
        }
        return out;
    }();
    return machines;
}

// The first n machines. Past the real 45,294 the list goes on with copies
// that differ by a number ("pacman-2", "Pac-Man (Midway) #2"), so that the
// growth can be measured at 200,000 games.
inline QList<Machine> FirstMachines(qsizetype n) {
    const QList<Machine>& real = Machines();
    if (n <= real.size())
        return real.first(n);
    QList<Machine> out = real;
    out.reserve(n);
    for (qsizetype i = real.size(); i < n; ++i) {
        const Machine& m = real[i % real.size()];
        const QString copy = QString::number(i / real.size() + 1);
        out.append(Machine{m.name + u'-' + copy, m.description + QStringLiteral(" #") + copy});
    }
    return out;
}

inline QString GameRecord(const Machine& m) {
    return m.description + u';' + m.name.toUpper() + QStringLiteral(";C:\\MAME\\PREVIEWS\\") +
           m.name.toUpper() + QStringLiteral(".BMP");
}

// A settings file with MAME's path, the first n machines as the catalogue
// and a small option schema. The games stand in the order the program saves
// them: sorted by description.
inline QByteArray SettingsText(qsizetype n) {
    QString text = QStringLiteral("[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Games]\r\n");
    QList<Machine> machines = FirstMachines(n);
    std::stable_sort(machines.begin(), machines.end(), [](const Machine& a, const Machine& b) {
        return QString::compare(a.description, b.description, Qt::CaseInsensitive) < 0;
    });
    for (qsizetype i = 0; i < n; ++i)
        text += QStringLiteral("ITEM") + NumberText(i) + u'=' + GameRecord(machines[i]) +
                QStringLiteral("\r\n");
    text += QStringLiteral("ITEM") + NumberText(n) +
            QStringLiteral("=END\r\n[Default]\r\n"
                           "ITEM0=1;Window mode;1;1;Run in a window;-window\r\n");
    return text.toUtf8();
}

// A keen player's own sections for the first n machines: every 20th game a
// favourite, every 10th played.
inline QByteArray KeenPlayerSections(qsizetype n) {
    const QList<Machine> machines = FirstMachines(n);
    QByteArray text = "[Favourites]\r\n";
    qsizetype k = 0;
    for (qsizetype i = 0; i < n; i += 20)
        text +=
            "ITEM" + QByteArray::number(k++) + '=' + machines[i].name.toUpper().toUtf8() + "\r\n";
    text += "ITEM" + QByteArray::number(k) + "=END\r\n[Played]\r\n";
    k = 0;
    for (qsizetype i = 0; i < n; i += 10)
        text += "ITEM" + QByteArray::number(k++) + '=' + machines[i].name.toUpper().toUtf8() +
                ";3;2026-12-17T20:15:00Z;1260\r\n";
    return text + "ITEM" + QByteArray::number(k) + "=END\r\n";
}

// Writes the bytes as the program replaces its settings file (a temporary
// file in the same folder, synced, renamed over the old one): the machine's
// limit for a save.
inline void WriteFile(const QString& path, const QByteArray& bytes) {
    if (!ReplaceFileAtomically(path, bytes))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// A temporary folder for the benchmark's files, removed at exit.
inline QTemporaryDir& Dir() {
    static QTemporaryDir dir;
    return dir;
}

// A settings file of n games in Dir(), made once.
inline QString FileFor(qsizetype n) {
    const QString path = Dir().filePath(QStringLiteral("Z%1.INI").arg(n));
    if (!QFile::exists(path))
        WriteFile(path, SettingsText(n));
    return path;
}

inline double HeapMiB() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

} // namespace zarvel::bench
