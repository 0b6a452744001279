#include "rom_check.h"

#include "mame.h"
#include "mame_config.h"
#include "mame_exit.h"
#include "mame_location.h"
#include "mame_query.h"

#include "platform/dos_file_system.h"
#include "settings/text_case.h"

#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTimer>

namespace zarvel {

namespace {

// One call's answer: a few lines a machine. Far more is no answer of MAME's.
constexpr qint64 kLongestBatchAnswer = 32 << 20;

QString GamesText(qsizetype count) {
    return count == 1 ? QStringLiteral("1 game")
                      : QStringLiteral("%1 games").arg(QLocale(QLocale::English).toString(count));
}

} // namespace

RomCheck::RomCheck(Mame& mame, FileSystem& fs, QString iniFilePath, QObject* parent)
    : QObject(parent), m_mame(mame), m_fs(fs), m_cachePath(RomAuditCachePath(iniFilePath)) {}

RomCheck::~RomCheck() {
    if (m_query)
        m_query->Cancel();
}

void RomCheck::LoadKept() {
    if (!m_running)
        ReadKept();
}

void RomCheck::ReadKept() {
    if (!m_mame.IsSet())
        return;
    const QString program = m_mame.ProgramHostPath();
    if (program == m_program)
        return;
    m_program = program;
    QHash<QString, RomVerdict> kept = LoadRomAudit(m_cachePath, program);
    // Another MAME with nothing kept: what the last one said stays shown
    // until this one has answered, and the file keeps it until then.
    if (kept.isEmpty() && !m_verdicts.isEmpty())
        m_shown = std::move(m_verdicts);
    m_verdicts = std::move(kept);
    m_changed = false;
    emit verdictsChanged();
}

void RomCheck::Forget() {
    Stop();
    m_verdicts = {};
    m_shown = {};
    m_program.clear();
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
    m_scanned = 0;
    emit progress(0, 0);
    // MAME's ROM folders first: a game's files are looked at there.
    m_mame.Prepare(Mame::NeedConfig, this, [this, rompath](Mame::Outcome outcome) {
        if (!m_running)
            return;
        if (outcome == Mame::Outcome::Stopped) {
            End(QStringLiteral("ROM check stopped."));
            return;
        }
        // Another MAME than the verdicts are of: every game is asked again.
        ReadKept();
        // A verdict holds for the folders MAME searched: the stamp of a
        // game's files is taken in each of them, so a change of the folders
        // (another -rompath, MAME's own rompath) has the game asked again.
        const QString searchPath = SearchPath(rompath, m_mame.Config().romPaths);
        m_folders =
            searchPath.isEmpty()
                ? m_mame.RomFolders()
                : SearchedFolders(searchPath, QFileInfo(m_mame.ProgramHostPath()).absolutePath());
        m_command = m_mame.ProgramName() + QStringLiteral(" -verifyroms");
        if (!searchPath.isEmpty())
            m_command += QStringLiteral(" -rompath ") + QuotedWord(searchPath);
        ScanFiles();
    });
}

void RomCheck::ScanFiles() {
    if (!m_running || m_query)
        return;
    // The games' files are looked at a slice at a time (45,294 games take
    // about 0.15 s a folder), so that the window stays responsive; only what
    // is not known, or whose files changed since MAME was asked, is queued.
    constexpr qsizetype kSlice = 2000;
    const qsizetype end = std::min(m_machines.size(), m_scanned + kSlice);
    for (; m_scanned < end; ++m_scanned) {
        const QString& machine = m_machines.at(m_scanned);
        if (machine.isEmpty() || m_stamps.contains(machine))
            continue;
        const quint64 stamp = RomFilesStamp(machine, m_folders);
        m_stamps.insert(machine, stamp);
        const auto known = m_verdicts.constFind(machine);
        if (m_everyGame || known == m_verdicts.cend() || known->stamp != stamp)
            m_queue << machine;
    }
    if (m_scanned < m_machines.size()) {
        QTimer::singleShot(0, this, &RomCheck::ScanFiles);
        return;
    }
    m_machines.clear();
    if (m_queue.isEmpty()) {
        m_shown = {};
        End(QStringLiteral("Every game's ROMs are checked, and none changed since."));
        return;
    }
    m_total = m_queue.size();
    emit progress(0, m_total);
    NextBatch();
}

void RomCheck::NextBatch() {
    if (m_queue.isEmpty()) {
        m_shown = {}; // every game has this MAME's verdict now
        End(QStringLiteral("ROMs checked: %1.").arg(GamesText(m_total)));
        return;
    }
    m_batch = m_queue.mid(0, m_batchSize);
    m_queue.remove(0, m_batch.size());
    m_output.clear();
    QString reason;
    if (const MameDirectory entered = EnterMameDirectory(m_mame.Path(), m_fs);
        entered != MameDirectory::Entered) {
        reason = MameDirectoryMessage(entered);
    } else {
        m_query = MameQuery::Start(m_fs, m_command + u' ' + m_batch.join(u' '), &reason,
                                   {kLongestBatchAnswer, 600});
    }
    if (!m_query) {
        End(QString());
        emit failed(QStringLiteral("MAME could not be started.\n\n%1").arg(reason), QString());
        return;
    }
    connect(m_query.get(), &MameQuery::output, this,
            [this](const QByteArray& chunk) { m_output += chunk; });
    connect(m_query.get(), &MameQuery::finished, this, &RomCheck::FinishBatch,
            Qt::QueuedConnection);
}

void RomCheck::FinishBatch() {
    if (!m_query || !m_query->isFinished())
        return;
    const std::unique_ptr<MameQuery> query = std::move(m_query);
    const ProgramEnd& end = query->end();
    if (!query->stopReason().isEmpty() || !VerifyRomsEndedWell(end)) {
        // What MAME printed before it failed still holds.
        KeepVerdicts(m_output + '\n' + end.errors, false);
        End(QString());
        const QString why =
            !query->stopReason().isEmpty() ? query->stopReason()
            : end.crashed
                ? QStringLiteral("MAME crashed while checking the ROMs.")
                : QStringLiteral("MAME could not check the ROMs (exit code %1).").arg(end.exitCode);
        emit failed(why, QString::fromLocal8Bit(end.errors));
        return;
    }
    // MAME names the sets it does not know on standard error.
    KeepVerdicts(m_output + '\n' + end.errors, true);
    emit progress(m_total - m_queue.size(), m_total);
    NextBatch();
}

void RomCheck::KeepVerdicts(const QByteArray& output, bool whole) {
    // Only a whole answer says that a name MAME left out found none of its
    // files; only the machines asked about are kept (a parent MAME names
    // besides is not).
    const QSet<QString> asked(m_batch.cbegin(), m_batch.cend());
    const QHash<QString, RomVerdict> verdicts =
        ParseVerifyRoms(output, whole ? m_batch : QStringList());
    for (auto it = verdicts.cbegin(); it != verdicts.cend(); ++it) {
        if (!asked.contains(it.key()))
            continue;
        RomVerdict verdict = *it;
        verdict.stamp = m_stamps.value(it.key());
        m_verdicts.insert(it.key(), std::move(verdict));
        m_changed = true;
    }
    m_output.clear();
    m_batch.clear();
    emit verdictsChanged();
}

void RomCheck::Stop() {
    if (!m_running)
        return;
    if (m_folders.isEmpty() && m_mame.IsAsking()) {
        m_mame.Stop(); // the check waits for MAME's folders: it ends there
        return;
    }
    if (m_query) {
        m_query->Cancel();
        KeepVerdicts(m_output, false);
        m_query.reset();
    }
    End(QStringLiteral("ROM check stopped; what MAME said so far is kept."));
}

void RomCheck::End(const QString& told) {
    m_running = false;
    m_folders.clear();
    m_queue.clear();
    m_stamps.clear();
    m_machines.clear();
    // The verdicts are kept for the next start, written off the window's
    // thread; a file that cannot be written only means asking MAME again.
    // A check that learnt nothing (a MAME that would not start) leaves the
    // file as it is: it may hold the verdicts of the MAME Setup named before.
    if (std::exchange(m_changed, false))
        m_writer.Write([path = m_cachePath, program = m_program, verdicts = m_verdicts] {
            (void)SaveRomAudit(path, program, verdicts);
        });
    emit finished(told);
}

} // namespace zarvel
