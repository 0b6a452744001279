#pragma once

#include "kept_file.h"

#include "mame_identity.h"
#include "rom_audit.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <memory>
#include <vector>

namespace zarvel {

class FileSystem;
class Mame;
class MameQuery;

// The ROM check: MAME's verdicts on the games' ROMs, kept for the MAME that
// gave them (its identity, in memory and in a file in the kept files'
// folder), and the check that asks MAME (-verifyroms, many names a call) in
// the background about the games not checked yet and those whose files
// changed since. Verdicts of one MAME are never kept as another's: when
// MAME changes (another in Setup, or its program replaced in place) they
// stay shown until the new one has answered, and every game is asked again.
class RomCheck : public QObject {
    Q_OBJECT
public:
    RomCheck(Mame& mame, FileSystem& fs, const QString& keptFolder, QObject* parent = nullptr);
    ~RomCheck() override;

    // The kept verdicts of the MAME that Setup names, unless they are held
    // already.
    void LoadKept();
    // Lets the verdicts go, so that the exit save has their memory;
    // LoadKept brings them back.
    void Forget();
    // MAME's verdict on the game with this directory (Unchecked: none).
    RomVerdict VerdictFor(const QString& directory) const;

    // Which games a check asks MAME about: those whose verdict is missing
    // or whose files (in the folders MAME searches) changed since, or every
    // one.
    enum class Scope { Changed, Every };
    // Checks the machines (the games' directories) once MAME has told its
    // ROM folders; rompath is the value of the option "Game folders" (empty
    // for none), which the check joins to MAME's folders as a game start
    // does. progress() and verdictsChanged() follow, then finished().
    void Start(const QStringList& machines, const QString& rompath, Scope scope = Scope::Changed);
    // Ends the check; every verdict MAME has printed is kept.
    void Stop();
    bool IsRunning() const { return m_running; }
    // How many names go to MAME in one call (tests make it small).
    void SetBatchSize(int names) { m_batchSize = std::max(1, names); }
    // How many calls of MAME run at once (one per processor by default).
    void SetParallelCalls(int calls) { m_parallel = std::max(1, calls); }

signals:
    // total 0: the games' files are still looked at.
    void progress(qsizetype done, qsizetype total);
    void verdictsChanged();
    // The check ended; told says how, empty after a failure (reported
    // through failed()).
    void finished(const QString& told);
    void failed(const QString& text, const QString& details);

private:
    // One call of MAME: the machines it answers for, and what it is given
    // to name them (the names, or patterns such as "a*" that name every
    // machine beginning so).
    struct Batch {
        QStringList machines;
        QStringList words;
    };
    // A call that runs, with what MAME has written so far.
    struct Running {
        Batch batch;
        std::unique_ptr<MameQuery> query;
        QByteArray output;
        qsizetype read = 0;     // output looked at for verdicts
        qsizetype verdicts = 0; // machines asked that MAME has given a verdict on
        QSet<QString> waiting;  // machines asked that it has not yet
    };

    void ReadKept();
    // MAME's program was replaced in place: a check under way stops (what
    // the old program said is kept as its own), and the verdicts shown are
    // the old ones until the new program answers.
    void ProgramChanged();
    // The folders the check looks at and the command that asks MAME.
    void SetSearch(const QString& rompath);
    void ScanFiles();
    void PlanBatches();
    void Pump();
    void FinishBatch(MameQuery* query);
    // Counts the verdicts a call has printed, for the progress while it
    // runs (a call may ask about thousands of machines).
    void CountVerdicts(Running& call);
    void EmitProgress();
    // "ROMs checked: 25 games: 20 good, ...", of the games asked about.
    QString CheckedText() const;
    void KeepVerdicts(const Running& call, bool whole);
    void CancelCalls();
    void End(const QString& told);

    Mame& m_mame;
    FileSystem& m_fs;
    QString m_cachePath;
    QHash<QString, RomVerdict> m_verdicts;
    // The verdicts of the MAME named before, shown until this one answers.
    QHash<QString, RomVerdict> m_shown;
    bool m_changed = false;  // m_verdicts differ from the file
    MameIdentity m_identity; // the MAME the verdicts are of
    bool m_running = false;
    bool m_everyGame = false;         // this check asks about every game
    QStringList m_machines;           // what the check looks at
    QHash<QString, quint64> m_stamps; // each game's files when it was looked at
    // Set to end the stamps being taken on the work pool (see ScanFiles).
    std::shared_ptr<std::atomic<bool>> m_stampsStop;
    QStringList m_queue;          // the games asked about, each once
    std::deque<Batch> m_batches;  // still to ask
    std::vector<Running> m_calls; // asked now, at most m_parallel at once
    qsizetype m_done = 0;         // machines answered
    QStringList m_folders;        // MAME's ROM folders, known once the check has begun
    QString m_command;
    qsizetype m_total = 0;
    int m_batchSize = 200;
    int m_parallel = 1;
    // The kept verdicts are written here, off the window's thread.
    KeptFileWriter m_writer;
};

} // namespace zarvel
