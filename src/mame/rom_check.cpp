#include "rom_check.h"

#include "mame.h"
#include "mame_config.h"
#include "mame_exit.h"
#include "mame_location.h"
#include "mame_query.h"

#include "platform/count_text.h"
#include "platform/dos_file_system.h"
#include "platform/run_then.h"
#include "settings/text_case.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace zarvel {

namespace {

// One call's answer: a few lines a machine. Far more is no answer of MAME's.
constexpr qint64 kLongestBatchAnswer = 32 << 20;

// What the stamps of the games' files tell: each game's stamp, and the
// games to ask MAME about (in the order given, each once).
struct Stamped {
    QHash<QString, quint64> stamps;
    QStringList queue;
};

// Takes the stamps on the work pool: reads only the disk and its arguments.
Stamped TakeStamps(const QStringList& machines, const QStringList& folders,
                   const QHash<QString, RomVerdict>& verdicts, bool everyGame,
                   const std::atomic<bool>& stop) {
    Stamped out;
    out.stamps.reserve(machines.size());
    const RomFolderFiles files(folders);
    for (const QString& machine : machines) {
        if (stop.load(std::memory_order_relaxed))
            break;
        if (machine.isEmpty() || out.stamps.contains(machine))
            continue;
        const quint64 stamp = files.Stamp(machine);
        out.stamps.insert(machine, stamp);
        const auto known = verdicts.constFind(machine);
        if (everyGame || known == verdicts.cend() || known->stamp != stamp)
            out.queue << machine;
    }
    return out;
}

} // namespace

RomCheck::RomCheck(Mame& mame, FileSystem& fs, const QString& keptFolder, QObject* parent)
    : QObject(parent), m_mame(mame), m_fs(fs), m_cachePath(RomAuditCachePath(keptFolder)),
      m_parallel(std::max(1, QThread::idealThreadCount())) {
    connect(&m_mame, &Mame::programChanged, this, &RomCheck::ProgramChanged);
}

RomCheck::~RomCheck() {
    if (m_stampsStop)
        m_stampsStop->store(true);
    for (Running& call : m_calls)
        call.query->Cancel();
}

void RomCheck::LoadKept() {
    if (!m_running)
        ReadKept();
}

void RomCheck::ReadKept() {
    if (!m_mame.IsSet())
        return;
    const MameIdentity& identity = m_mame.Identity();
    if (identity == m_identity)
        return;
    m_identity = identity;
    QHash<QString, RomVerdict> kept = LoadRomAudit(m_cachePath, identity);
    // Another MAME with nothing kept: what the last one said stays shown
    // until this one has answered, and the file keeps it until then.
    if (kept.isEmpty() && !m_verdicts.isEmpty())
        m_shown = std::move(m_verdicts);
    m_verdicts = std::move(kept);
    m_changed = false;
    emit verdictsChanged();
}

void RomCheck::ProgramChanged() {
    // A check that waits for MAME's folders reads the new program's kept
    // verdicts when they come; one that looks at the files or asks MAME
    // compares with the old program's verdicts, so it ends here.
    if (m_running && !m_folders.isEmpty()) {
        CancelCalls();
        End(tr("ROM check stopped: MAME's program changed while it ran."));
    }
    if (!m_running)
        ReadKept();
}

void RomCheck::Forget() {
    Stop();
    m_verdicts = {};
    m_shown = {};
    m_identity = {};
}

RomVerdict RomCheck::VerdictFor(const QString& directory) const {
    const QString machine = LowerOneToOne(directory);
    if (const auto it = m_verdicts.constFind(machine); it != m_verdicts.cend())
        return *it;
    return m_shown.value(machine);
}

void RomCheck::Start(const QStringList& machines, const QString& rompath, Scope scope) {
    if (m_running)
        return;
    m_everyGame = scope == Scope::Every;
    m_running = true;
    m_machines = machines;
    m_queue.clear();
    m_stamps.clear();
    emit progress(0, 0);
    // MAME's ROM folders first: a game's files are looked at there. MAME's
    // list of machines lets a large check ask by patterns (see PlanBatches).
    const int needs = Mame::NeedConfig | (m_mame.IsProgram() ? Mame::NeedMachines : 0);
    m_mame.Prepare(needs, this, [this, rompath](Mame::Outcome outcome) {
        if (!m_running)
            return;
        if (outcome == Mame::Outcome::Stopped) {
            End(tr("ROM check stopped."));
            return;
        }
        // Another MAME than the verdicts are of: every game is asked again.
        ReadKept();
        SetSearch(rompath);
        ScanFiles();
    });
}

void RomCheck::SetSearch(const QString& rompath) {
    // A verdict holds for the folders MAME searched: the stamp of a
    // game's files is taken in each of them, so a change of the folders
    // (another -rompath, MAME's own rompath) has the game asked again.
    const MameConfig& config = m_mame.Config();
    const QString mameFolder = QFileInfo(m_mame.ProgramHostPath()).absolutePath();
    QString searchPath = SearchPath(rompath, config.romPaths);
    m_folders =
        searchPath.isEmpty() ? m_mame.RomFolders() : SearchedFolders(searchPath, mameFolder);
    // MAME is given only the folders that hold anything: the same
    // verdicts, far sooner where its own list names empty folders.
    const bool ownFolders = searchPath.isEmpty();
    if (ownFolders && config.known) {
        QStringList native;
        for (const QString& folder : config.romPaths)
            native << QDir::toNativeSeparators(folder);
        searchPath = native.join(u';');
    }
    const QString filled = FilledSearchPath(searchPath, mameFolder);
    searchPath = ownFolders && filled == searchPath ? QString() : filled;
    m_command = m_mame.ProgramName() + QStringLiteral(" -verifyroms");
    if (!searchPath.isEmpty())
        m_command += QStringLiteral(" -rompath ") + QuotedWord(searchPath);
}

void RomCheck::ScanFiles() {
    if (!m_running || !m_calls.empty())
        return;
    // The stamps of every game's files (each ROM folder listed once, and
    // only the files there looked at: 45,294 games in one folder and two
    // empty ones take about 0.3 s) are taken on the work pool, from copies,
    // so that the window answers meanwhile; only what is not known, or
    // whose files changed since MAME was asked, is queued. End() sets the
    // flag: the task stops at the next game and its result is dropped.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stampsStop = stop;
    RunThen([machines = std::exchange(m_machines, {}), folders = m_folders, verdicts = m_verdicts,
             every = m_everyGame,
             stop] { return TakeStamps(machines, folders, verdicts, every, *stop); },
            this,
            [this, stop](Stamped stamped) {
                if (stop->load())
                    return;
                m_stampsStop.reset();
                m_stamps = std::move(stamped.stamps);
                if (stamped.queue.isEmpty()) {
                    m_shown = {};
                    End(tr("Every game's ROMs are checked, and none changed since."));
                    return;
                }
                m_queue = std::move(stamped.queue);
                m_total = m_queue.size();
                m_done = 0;
                emit progress(0, m_total);
                PlanBatches();
                Pump();
            });
}

void RomCheck::PlanBatches() {
    // MAME looks for every name it is given among all its machines (about
    // 18 ms a name at 45,294 machines), while a pattern such as "p*" costs
    // that once and then a few ms for each machine it names. Where most of
    // the machines of a first letter are to be checked, the letter's
    // pattern is asked instead of their names; the verdicts of machines
    // not asked about are passed over as ever.
    constexpr qsizetype kNameCost = 18, kPatternCost = 5;
    QMap<QChar, QStringList> byLetter;
    for (const QString& machine : std::as_const(m_queue))
        byLetter[machine.at(0)] << machine;
    QHash<QChar, qsizetype> machinesByLetter;
    if (const QHash<QString, QString>* machines = m_mame.Machines())
        for (auto it = machines->cbegin(); it != machines->cend(); ++it)
            if (!it.key().isEmpty())
                ++machinesByLetter[it.key().at(0)];
    QStringList named;
    const auto calls = std::size_t(m_parallel);
    std::vector<Batch> patterns(calls);
    std::vector<qsizetype> load(calls, 0);
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        const QChar letter = it.key();
        const qsizetype all = machinesByLetter.value(letter);
        const bool plain = letter.unicode() < 128 && letter.isLetterOrNumber();
        if (!plain || all == 0 || it->size() * kNameCost < all * kPatternCost) {
            named += *it;
            continue;
        }
        // The call with the least to do takes the letter.
        const auto least = std::min_element(load.begin(), load.end()) - load.begin();
        load[std::size_t(least)] += all;
        patterns[std::size_t(least)].machines += *it;
        patterns[std::size_t(least)].words << QString(letter) + u'*';
    }
    for (Batch& batch : patterns)
        if (!batch.machines.isEmpty())
            m_batches.push_back(std::move(batch));
    for (qsizetype at = 0; at < named.size(); at += m_batchSize) {
        const QStringList machines = named.mid(at, m_batchSize);
        m_batches.push_back({machines, machines});
    }
}

void RomCheck::Pump() {
    while (m_running && m_calls.size() < std::size_t(m_parallel) && !m_batches.empty()) {
        Batch batch = std::move(m_batches.front());
        m_batches.pop_front();
        QString reason;
        std::unique_ptr<MameQuery> query;
        if (const MameFolder entered = EnterMameFolder(m_mame.Location(), m_fs);
            entered.entered != MameDirectory::Entered) {
            reason = MameDirectoryMessage(entered.entered);
        } else {
            // A few lines a machine; far more is no answer of MAME's.
            const qint64 longest =
                std::clamp<qint64>(batch.machines.size() * 4096, kLongestBatchAnswer, 128 << 20);
            query = MameQuery::Start(m_fs, m_command + u' ' + batch.words.join(u' '), &reason,
                                     {longest, 600});
        }
        if (!query) {
            CancelCalls();
            End(QString());
            emit failed(tr("MAME could not be started.\n\n%1").arg(reason), QString());
            return;
        }
        MameQuery* asked = query.get();
        Running running;
        running.waiting = QSet<QString>(batch.machines.cbegin(), batch.machines.cend());
        running.batch = std::move(batch);
        running.query = std::move(query);
        m_calls.push_back(std::move(running));
        connect(asked, &MameQuery::output, this, [this, asked](const QByteArray& chunk) {
            for (Running& call : m_calls)
                if (call.query.get() == asked) {
                    call.output += chunk;
                    CountVerdicts(call);
                }
        });
        connect(
            asked, &MameQuery::finished, this, [this, asked] { FinishBatch(asked); },
            Qt::QueuedConnection);
    }
    if (m_running && m_calls.empty() && m_batches.empty()) {
        m_shown = {}; // every game has this MAME's verdict now
        End(CheckedText());
    }
}

QString RomCheck::CheckedText() const {
    // The verdicts of the games this check asked about, by kind.
    RomCounts counts;
    for (const QString& machine : m_queue)
        counts.Add(m_verdicts.value(machine));
    const QString kinds = counts.Text();
    //: %1 is a number of games ("25 games").
    return kinds.isEmpty() ? tr("ROMs checked: %1.").arg(GamesText(m_total))
                           //: %1 is a number of games ("25 games"), %2 how many are in each
                           //: state ("20 good, 2 bad, 3 not found").
                           : tr("ROMs checked: %1: %2.").arg(GamesText(m_total), kinds);
}

void RomCheck::CountVerdicts(Running& call) {
    // MAME prints "romset NAME is good" (or bad, best available) as it goes
    // for every set it found anything of; sets it found nothing of it names
    // only when the call ends. The progress moves with the lines printed on
    // the machines asked, each counted once: a pattern names others too, and
    // a clone's line may be followed by its parent's.
    const qsizetype end = call.output.lastIndexOf('\n') + 1;
    qsizetype counted = 0;
    for (qsizetype at = call.read; at < end;) {
        const qsizetype next = call.output.indexOf('\n', at) + 1;
        const QByteArrayView line = QByteArrayView(call.output).sliced(at, next - at);
        if (line.trimmed().startsWith("romset"))
            if (const auto read = ReadRomsetLine(QString::fromUtf8(line)))
                counted += call.waiting.remove(read->machine) ? 1 : 0;
        at = next;
    }
    call.read = std::max(call.read, end);
    if (counted == 0)
        return;
    call.verdicts += counted;
    EmitProgress();
}

void RomCheck::EmitProgress() {
    qsizetype running = 0;
    for (const Running& call : m_calls)
        running += std::min(call.verdicts, call.batch.machines.size());
    emit progress(m_done + running, m_total);
}

void RomCheck::FinishBatch(MameQuery* query) {
    const auto it = std::find_if(m_calls.begin(), m_calls.end(), [query](const Running& call) {
        return call.query.get() == query;
    });
    if (it == m_calls.end() || !query->isFinished())
        return;
    Running call = std::move(*it);
    m_calls.erase(it);
    const ProgramEnd& end = call.query->end();
    // MAME names the sets it does not know on standard error.
    call.output += '\n' + end.errors;
    if (!call.query->stopReason().isEmpty() || !VerifyRomsEndedWell(end)) {
        // What MAME printed before it failed still holds, as does what the
        // other calls printed.
        KeepVerdicts(call, false);
        CancelCalls();
        End(QString());
        const QString why =
            !call.query->stopReason().isEmpty() ? call.query->stopReason()
            : end.crashed                       ? tr("MAME crashed while checking the ROMs.")
                          //: %1 is MAME's exit code.
                          : tr("MAME could not check the ROMs (exit code %1).").arg(end.exitCode);
        emit failed(why, QString::fromLocal8Bit(end.errors));
        return;
    }
    KeepVerdicts(call, true);
    m_done += call.batch.machines.size();
    EmitProgress();
    Pump();
}

void RomCheck::KeepVerdicts(const Running& call, bool whole) {
    // Only a whole answer says that a name MAME left out found none of its
    // files; only the machines asked about are kept (a parent MAME names
    // besides is not, nor a machine a pattern named).
    const QSet<QString> asked(call.batch.machines.cbegin(), call.batch.machines.cend());
    const QHash<QString, RomVerdict> verdicts =
        ParseVerifyRoms(call.output, whole ? call.batch.machines : QStringList());
    for (auto it = verdicts.cbegin(); it != verdicts.cend(); ++it) {
        if (!asked.contains(it.key()))
            continue;
        RomVerdict verdict = *it;
        verdict.stamp = m_stamps.value(it.key());
        m_verdicts.insert(it.key(), std::move(verdict));
        m_changed = true;
    }
    emit verdictsChanged();
}

void RomCheck::CancelCalls() {
    // Every verdict MAME has printed is kept.
    for (Running& call : m_calls) {
        call.query->Cancel();
        KeepVerdicts(call, false);
    }
    m_calls.clear();
    m_batches.clear();
}

void RomCheck::Stop() {
    if (!m_running)
        return;
    if (m_folders.isEmpty() && m_mame.IsAsking()) {
        m_mame.Stop(); // the check waits for MAME's folders: it ends there
        return;
    }
    CancelCalls();
    End(tr("ROM check stopped; what MAME said so far is kept."));
}

void RomCheck::End(const QString& told) {
    m_running = false;
    if (m_stampsStop)
        std::exchange(m_stampsStop, {})->store(true);
    m_folders.clear();
    m_queue.clear();
    m_batches.clear();
    m_stamps.clear();
    m_machines.clear();
    // The verdicts are kept for the next start, written off the window's
    // thread; a file that cannot be written only means asking MAME again.
    // A check that learnt nothing (a MAME that would not start) leaves the
    // file as it is: it may hold the verdicts of the MAME Setup named before.
    if (std::exchange(m_changed, false))
        m_writer.Write([path = m_cachePath, identity = m_identity, verdicts = m_verdicts] {
            (void)SaveRomAudit(path, identity, verdicts);
        });
    emit finished(told);
}

} // namespace zarvel
