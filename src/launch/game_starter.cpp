#include "game_starter.h"

#include "launcher.h"

#include "catalogue/catalogue.h"
#include "catalogue/play_records.h"
#include "mame/mame.h"
#include "options/game_options.h"
#include "platform/program_run.h"

namespace zarvel {

GameStarter::GameStarter(Mame& mame, FileSystem& fs, MessageService& messages, Catalogue& catalogue,
                         OptionSchema& options, const GameOptionSets& gameOptions,
                         PlayRecords& records, QObject* parent)
    : QObject(parent), m_mame(mame), m_fs(fs), m_messages(messages), m_catalogue(catalogue),
      m_options(options), m_gameOptions(gameOptions), m_records(records),
      m_minimumPlaySeconds(PlayRecords::kMinimumSeconds) {}

void GameStarter::Run() {
    const QString description = m_catalogue.SelectedDescription().value_or(QString());
    const QString directory = m_catalogue.SelectedDirectory().value_or(QString());
    // A double-click, or Enter pressed twice, while MAME still opens the
    // game: the first start stands.
    if (const auto it = m_running.constFind(directory);
        it != m_running.cend() && it->elapsed() < kStartingMs) {
        //: %1 is the game's description.
        emit starting(tr("%1 is starting\u2026").arg(description), kStartingMs);
        return;
    }
    // MAME's program is found once for the start; a program replaced since
    // MAME last answered is noticed here.
    m_mame.CheckProgram();
    // "Game folders" joins MAME's own ROM folders to the game folders: MAME
    // is asked for them first (once), and the game then starts, unless the
    // user has selected another meanwhile.
    const OwnOptions own = m_gameOptions.Read(directory);
    if (m_mame.IsProgram() && !m_mame.Config().known &&
        !GameOptionsFor(m_options, {}, &own).rompath.isEmpty()) {
        if (m_askingFolders)
            return;
        m_askingFolders = true;
        //: %1 is the game's description.
        emit starting(tr("Starting %1\u2026").arg(description), kStartingMs);
        m_mame.Prepare(Mame::NeedConfig, this, [this, directory](Mame::Outcome outcome) {
            m_askingFolders = false;
            if (outcome != Mame::Outcome::Stopped &&
                m_catalogue.SelectedDirectory().value_or(QString()) == directory)
                Start();
        });
        return;
    }
    Start();
}

void GameStarter::Start() {
    const QString description = m_catalogue.SelectedDescription().value_or(QString());
    const QString directory = m_catalogue.SelectedDirectory().value_or(QString());
    const LaunchResult launched =
        RunSelectedGame(m_mame.Location(), m_fs, m_messages, m_catalogue, m_options,
                        m_mame.Config().romPaths, &m_gameOptions);
    if (!launched.started)
        return;
    // MAME takes a few seconds to open its window: the status bar says it
    // is coming until MAME has run for a moment or has ended.
    //: %1 is the game's description.
    const QString text = tr("Starting %1\u2026").arg(description);
    emit starting(text, kStartingMs);
    if (!launched.run)
        return;
    QElapsedTimer clock;
    clock.start();
    m_running.insert(directory, clock);
    connect(launched.run, &ProgramRun::ended, this,
            [this, text, directory, description, clock](const ProgramEnd& end) {
                emit ended(text);
                Ended(directory, description, clock.elapsed(), !end.crashed && end.exitCode == 0);
            });
}

void GameStarter::Ended(const QString& directory, const QString& description, qint64 ms,
                        bool well) {
    m_running.remove(directory);
    const qint64 seconds = ms / 1000;
    if (!well || seconds < m_minimumPlaySeconds ||
        !m_records.RecordPlay(directory, QDateTime::currentDateTimeUtc(), seconds))
        return;
    m_catalogue.NotesChanged();
    if (const PlayRecord* record = m_records.Find(directory))
        //: %1 is the game's description, %2 what was played of it, such as "Played 3 times, ...".
        emit played(tr("%1: %2.").arg(description, PlayText(*record)));
}

} // namespace zarvel
