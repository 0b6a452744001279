#pragma once

#include "list_state.h"

#include "catalogue/catalogue.h"
#include "catalogue/play_records.h"
#include "catalogue/removed_games.h"
#include "mame/rom_check.h"
#include "options/game_options.h"
#include "options/option_schema.h"
#include "platform/result.h"
#include "ui/app_services.h"

#include "catalogue/catalogue_store.h"

#include <QObject>
#include <functional>
#include <memory>

namespace zarvel {

class ExitSave;
class GameLibrary;
class GameScan;
class GameStarter;
class Mame;
class Settings;
class SupportFiles;

// One run of Zarvel, without its windows: the rooms that hold the user's
// games, options, favourites and plays, MAME and what it said, the ROM
// check, the list's state, the games deleted for Undo, and the jobs that
// work on them (Auto Scan, the game start, the exit save). It reads the
// settings at the start and saves them at the end; the main window shows
// its rooms and hands them the user's commands.
class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(const AppServices& services, QObject* parent = nullptr);
    ~Session() override;

    const AppServices& services() const { return m_services; }
    Catalogue& catalogue() { return m_catalogue; }
    OptionSchema& options() { return m_options; }
    // Each game's own options, in place of the default ones.
    GameOptionSets& gameOptions() { return m_gameOptions; }
    PlayRecords& playRecords() { return m_playRecords; }
    Mame& mame() { return *m_mame; }
    RomCheck& romCheck() { return *m_romCheck; }
    GameLibrary& library() { return *m_library; }
    RemovedGames& removed() { return m_removed; }
    GameScan& scan() { return *m_scan; }
    GameStarter& starter() { return *m_starter; }
    ExitSave& exitSave() { return *m_exitSave; }
    // What the list shows: the one owner (see ListState).
    ListState& state() { return *m_state; }
    // MAME's history, information, command and category files.
    SupportFiles& support() { return *m_support; }

    // The start, up to the load: the recovery offer, MAME's path (with
    // none, askForMame opens Setup with the MAME found installed), and what
    // keeps the settings file from being read or saved. False when the
    // session ended meanwhile (a logout while a start-up question was open):
    // the program ends at once, and nothing was written.
    bool Begin(const std::function<void(const QString& suggestion)>& askForMame);
    // The options, favourites and plays, the list's state (while the list
    // is empty, so that the games are filtered and sorted once) and the
    // catalogue, read from one parse of the settings file.
    void Load();
    // MAME's verdicts and facts, once the window is up: kept ones, else
    // MAME is asked in the background.
    void LoadKeptAnswers();
    // MAME's facts, when MAME is there and they are not known yet.
    void ReadFacts();
    // Deletes the selected game, its own options with it (kept for Undo):
    // its description, or nothing when no game was selected.
    std::optional<QString> RemoveSelectedGame();
    // Brings the last deleted game back at its sorted place, with its own
    // options: its row, or -1 when there is none.
    qsizetype RestoreGame(QString* description);
    // MAME's support files, from the folders MAME's menus read them from,
    // once MAME told them; read in the background.
    void ReadSupportFiles();
    // The status bar's text when MAME's program is not where its path says.
    QString MissingMame() const;
    // MAME's path as Setup gave it.
    void SetMamePath(const QString& path);
    // Auto Scan is refused from a start without MAME's path until the setup
    // dialog gives one.
    bool AutoScanAllowed() const { return m_autoScanAllowed; }
    // Check ROMs: the changed games, or every one. False when nothing
    // started (a check runs, no MAME, no games, or MAME's folder refused).
    bool StartRomCheck(RomCheck::Scope scope);
    // The selected game becomes a favourite, or is one no more; the text
    // says which (empty: nothing is selected).
    QString ToggleFavourite();
    // Names the games after MAME's descriptions of their machines, once
    // MAME has told them; done is given the summary (not called when MAME
    // could not tell them). context ends the wait.
    void NameGamesFromMame(QObject* context, std::function<void(const QString& summary)> done);
    // Ends MAME's questions and the ROM check.
    void StopWork();

    // Saves the session in one write, then the program ends. Runs once,
    // whichever exit started it; see ExitSave.
    void ShutDown();
    // The system ends the session: the exit save without asking anyone,
    // any open dialog closed as by Esc; what it cannot save is kept in the
    // recovery file. Before the catalogue is loaded there is nothing to
    // save: every event loop ends without a write.
    void EndSession();
    bool IsLoaded() const { return m_loaded; }
    // The program ends (saved, left, or the session ended before the load).
    bool IsShutDown() const { return m_shutDown; }
    // ... or the exit save runs.
    bool IsExiting() const;
    // The window's own part of the save: its place and the selected game.
    void SetWindowSave(std::function<void(Settings&)> save) { m_saveWindow = std::move(save); }

signals:
    // The exit save starts: the window takes no more commands.
    void exitStarted();
    // Saved, or the user chose to quit without saving: the program ends.
    void ended();
    // The user went back to the program from a save that failed.
    void wentBack();

private:
    void ApplyTuning();
    void ReportSettingsFile();
    void PrepareExit();
    Result SaveSettings(Settings& settings);

    AppServices m_services;
    Catalogue m_catalogue;
    // The games read from the settings file while the window is made.
    std::unique_ptr<GamesReadAhead> m_readAhead;
    OptionSchema m_options;
    GameOptionSets m_gameOptions;
    PlayRecords m_playRecords;
    std::unique_ptr<Mame> m_mame;
    std::unique_ptr<RomCheck> m_romCheck;
    std::unique_ptr<GameLibrary> m_library;
    RemovedGames m_removed;
    ListState* m_state;
    GameScan* m_scan;
    GameStarter* m_starter;
    ExitSave* m_exitSave;
    SupportFiles* m_support;
    std::function<void(Settings&)> m_saveWindow;
    bool m_autoScanAllowed = true;
    bool m_shutDown = false;
    // The catalogue is loaded: from then on the session's end saves it.
    bool m_loaded = false;
    // The session ended before that.
    bool m_abandoned = false;
};

} // namespace zarvel
