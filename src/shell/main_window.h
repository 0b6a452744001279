#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/game_editor_dialog.h"
#include "catalogue/play_records.h"
#include "launch/folder_scan.h"
#include "mame/mame_config.h"
#include "mame/rom_audit.h"
#include "options/option_schema.h"
#include "ui/app_services.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QProgressBar;
class QListView;
class QPushButton;

namespace zarvel {
class MameQuery;
class PictureBox;
class Settings;
} // namespace zarvel

namespace zarvel {

// frmMain: the catalogue list, the preview, and the commands. It owns the
// catalogue, the option schema and MAME's path for the whole run.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const AppServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Reads MAME's path (asking for it when there is none) and the catalogue.
    void StartUp();
    // Saves MAME's path and the catalogue in one write, then closes. Runs
    // once, whichever exit started it. While another program holds the
    // settings file's lock it waits without blocking the event loop; a
    // save that fails asks whether to try again, quit without saving, or go
    // back to the program.
    void ShutDown();
    // How long the exit save waits for another program's lock before it
    // asks (30 s; tests shorten it).
    void SetExitLockWait(int ms) { m_exitLockWaitMs = ms; }
    // Shows the selected game's preview picture.
    void ShowPreview();

    const QString& MamePath() const { return m_mamePath; }
    Catalogue& catalogue() { return m_catalogue; }
    OptionSchema& options() { return m_options; }
    GameEditorDialog::Mode EditMode() const { return m_editMode; }

    // The commands.
    void OpenSetup();
    void OpenOptions();
    void OpenAddGame();
    void OpenEditGame();
    void RemoveGame();
    void AutoScanGames();
    void RunGame();
    void OpenAbout();
    void OpenFind();
    void NameGamesFromMame();
    void UndoRemove();
    // Marks the selected game as a favourite, or unmarks it.
    void ToggleFavourite();
    // Asks MAME, in the background, which games it can run: the games not
    // checked yet and those whose files changed since. Cancel keeps what
    // MAME said so far.
    void CheckRoms();
    void CancelRomCheck();
    bool IsCheckingRoms() const { return m_auditRunning; }
    // MAME's verdict on the game with this directory (Unchecked: none).
    RomVerdict VerdictFor(const QString& directory) const;
    // How many names go to MAME in one call (tests make it small).
    void SetRomCheckBatch(int names) { m_auditBatchSize = names; }

    // Which games the list shows; kept across starts.
    enum class Filter { All, Favourites, Played, Playable };
    void SetFilter(Filter filter);
    Filter CurrentFilter() const { return m_filter; }
    // Whether the list shows the game at row under the current filter.
    bool IsShown(qsizetype row) const;
    const PlayRecords& playRecords() const { return m_playRecords; }
    // How long MAME must run a game for it to count as played (tests
    // shorten it).
    void SetMinimumPlaySeconds(qint64 seconds) { m_minimumPlaySeconds = seconds; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class SelectionState { GameSelected, NoSelection };
    void createWidgets();
    void createMenus();
    void connectWidgets();
    void ApplySelectionState(SelectionState state);
    // Sets the enabled state of every command from the state below.
    void UpdateCommands();
    void SelectRow(qsizetype row);
    void FocusList();
    // Says in the status bar what a command did, for a few seconds.
    void Tell(const QString& text);
    // Puts back the window's size, place and maximised state; gives the
    // directory of the game that was selected.
    QString RestoreWindowState();
    void SelectDirectory(QString directory);
    void SaveWindowState(Settings& settings);
    void OnGameSelected();
    void OpenGameEditor(GameEditorDialog::Mode mode);
    void OpenSetup(const QString& suggestion);
    // Hides the rows the filter leaves out.
    void ApplyFilter();
    void FillRecentMenu();
    void GamePlayed(const QString& directory, const QString& description, qint64 seconds);
    void LoadRomAuditCache();
    QStringList RomFolders() const;
    void ScanRomFiles();
    void NextRomBatch();
    void FinishRomBatch();
    void EndRomCheck(const QString& told);

public:
    // A question to MAME: what the progress window says while MAME answers,
    // what is asked for, and what a failure report begins with.
    struct MameQuestion {
        QString asking, subject, failure;
    };

private:
    // Runs MAME with arguments in its folder behind a progress window with
    // Cancel, and gives its standard output (or hands it to feed as it
    // comes); nothing when it could not be started, failed (reported) or
    // was cancelled.
    std::optional<QByteArray> AskMame(const QString& arguments, const MameQuestion& question,
                                      const std::function<void(const QByteArray&)>& feed = {});
    QString MameProgramHostPath() const;
    QString MameConfigStamp() const;
    // MAME's folders and list of machines where MAME is given as the
    // system names it; nullptr for the DOS layout or when MAME failed.
    const MameConfig* EnsureMameConfig();
    void AskMameConfigInBackground();
    const QHash<QString, QString>* EnsureMachines();
    MameFolders MameFoldersForScan(qsizetype* passedOver);
    WriteResult SaveSettings();
    void TryExitSave();
    void FinishShutDown();

    AppServices m_services;
    Catalogue m_catalogue;
    OptionSchema m_options;
    QString m_mamePath;
    GameEditorDialog::Mode m_editMode = GameEditorDialog::Adding;
    bool m_shutDown = false;
    bool m_exitSaving = false;
    QElapsedTimer m_exitWait;
    int m_exitLockWaitMs = 30000;
    static constexpr int kExitRetryMs = 50;
    // What the commands follow. Auto Scan is refused from a start without
    // MAME's path until the setup dialog gives one.
    SelectionState m_selectionState = SelectionState::NoSelection;
    bool m_autoScanAllowed = true;
    bool m_restoringSelection = false; // the selection is put back, not chosen

    QListView* m_lstGames = nullptr;
    PictureBox* m_imgGamePrev = nullptr;
    QLabel* m_lblGameCount = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdRemove = nullptr;
    QPushButton* m_cmdAuto = nullptr;
    QPushButton* m_cmdRun = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QAction* m_fileSetup = nullptr;
    QAction* m_fileOptions = nullptr;
    QAction* m_fileExit = nullptr;
    QAction* m_editAdd = nullptr;
    QAction* m_editEdit = nullptr;
    QAction* m_editDelete = nullptr;
    QAction* m_helpAbout = nullptr;
    QAction* m_editFind = nullptr;
    QAction* m_editNames = nullptr;
    QAction* m_editUndo = nullptr;
    QAction* m_editFavourite = nullptr;
    QAction* m_editCheckRoms = nullptr;
    // The ROM audit: MAME's verdicts by machine name, and the check running.
    QHash<QString, RomVerdict> m_audit;
    QString m_auditProgram; // the MAME program the verdicts are of
    std::unique_ptr<MameQuery> m_auditQuery;
    bool m_auditRunning = false;
    qsizetype m_auditScanRow = 0;
    QHash<QString, quint64> m_auditStamps; // each game's files when it was looked at
    QStringList m_auditQueue, m_auditBatch;
    QStringList m_auditFolders;
    QString m_auditCommand;
    QByteArray m_auditOutput;
    qsizetype m_auditTotal = 0;
    int m_auditBatchSize = 200;
    QProgressBar* m_auditProgress = nullptr;
    QPushButton* m_auditCancel = nullptr;
    QActionGroup* m_viewFilters = nullptr;
    QMenu* m_viewRecent = nullptr;
    PlayRecords m_playRecords;
    std::unique_ptr<GameNotes> m_notes;
    Filter m_filter = Filter::All;
    qsizetype m_shownCount = 0; // rows the filter shows
    qint64 m_minimumPlaySeconds = PlayRecords::kMinimumSeconds;
    // The games deleted in this session, the latest last, for Undo.
    struct RemovedGame {
        QString description, directory, preview;
    };
    std::vector<RemovedGame> m_removed;
    // What MAME said, kept while its program and ini files stay the same.
    MameConfig m_mameConfig;
    std::unique_ptr<MameQuery> m_configQuery;
    QString m_configAskedStamp;
    QString m_mameConfigStamp;
    std::optional<QHash<QString, QString>> m_machines;
    QString m_machinesProgram;
    static constexpr int kStatusMs = 8000;
    static constexpr int kStartingMs = 4000;
};

} // namespace zarvel
