#include "session.h"

#include "exit_save.h"
#include "game_library.h"

#include "catalogue/catalogue_store.h"
#include "launch/game_scan.h"
#include "launch/game_starter.h"
#include "launch/launcher.h"
#include "launch/mame_names.h"
#include "mame/mame.h"
#include "mame/mame_location.h"
#include "mame/support_files.h"
#include "platform/path_text.h"
#include "platform/services.h"
#include "settings/names.h"
#include "settings/settings.h"
#include "ui/qt_services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace zarvel {

Session::Session(const AppServices& services, QObject* parent)
    : QObject(parent), m_services(services), m_catalogue(services.clock),
      m_options(services.settings), m_gameOptions(services.settings),
      m_mame(std::make_unique<Mame>(services.fs, services.keptFolder)),
      m_romCheck(std::make_unique<RomCheck>(*m_mame, services.fs, services.keptFolder)),
      m_library(std::make_unique<GameLibrary>(
          m_catalogue, m_playRecords, [this] { return m_mame->KeptFacts(); },
          [this](const QString& directory) { return m_romCheck->VerdictFor(directory); })),
      m_state(new ListState(this)),
      m_scan(new GameScan(*m_mame, services.fs, services.messages, m_catalogue, this)),
      m_starter(new GameStarter(*m_mame, services.fs, services.messages, m_catalogue, m_options,
                                m_gameOptions, m_playRecords, this)),
      m_exitSave(new ExitSave(
          services.settings, services.messages,
          [this](Settings& settings) { return SaveSettings(settings); }, this)),
      m_support(new SupportFiles(services.keptFolder, this)) {
    m_readAhead =
        std::make_unique<GamesReadAhead>(services.settings, services.clock, kGamesSection);
    ApplyTuning();
    m_library->SetCategories([this] { return m_support->Categories(); });
    m_library->SetOwnOptions(
        [this](const QString& directory) { return m_gameOptions.HasOwn(directory); });
    // The support folders are known once MAME told its configuration.
    for (const auto signal : {&Mame::configKnown, &Mame::programChanged})
        connect(m_mame.get(), signal, this, &Session::ReadSupportFiles);
    connect(m_romCheck.get(), &RomCheck::verdictsChanged, this,
            [this] { m_catalogue.NotesChanged(); });
    connect(m_exitSave, &ExitSave::done, this, [this] {
        m_shutDown = true;
        emit ended();
    });
    connect(m_exitSave, &ExitSave::wentBack, this, [this] {
        m_romCheck->LoadKept();
        emit wentBack();
    });
}

Session::~Session() = default;

// What tests tune; the program runs with the defaults.
void Session::ApplyTuning() {
    const SessionTuning& tuning = m_services.tuning;
    m_exitSave->SetLongestWait(tuning.lockWaitMs);
    if (tuning.romCheckBatch)
        m_romCheck->SetBatchSize(*tuning.romCheckBatch);
    if (tuning.romCheckParallel)
        m_romCheck->SetParallelCalls(*tuning.romCheckParallel);
    if (tuning.minimumPlaySeconds)
        m_starter->SetMinimumPlaySeconds(*tuning.minimumPlaySeconds);
}

bool Session::Begin(const std::function<void(const QString& suggestion)>& askForMame) {
    OfferRecovery(m_services.settings, m_services.messages);
    if (m_abandoned)
        return false;
    m_mame->SetPath(m_services.settings.ReadIniValue(kSetupSection, kMamePathKey));
    ReportSettingsFile();
    if (!m_mame->IsSet() && !m_abandoned)
        askForMame(FindInstalledMame(m_services.tuning.mamePlaces.value_or(UsualMamePlaces())));
    if (m_abandoned)
        return false;
    m_autoScanAllowed = m_mame->IsSet();
    return true;
}

void Session::ReportSettingsFile() {
    // A settings file that cannot be read (or is a device, a pipe, a
    // folder) is not read at all; the user hears why, and the exit save
    // will refuse to replace it.
    Settings& settings = m_services.settings;
    if (const Result& read = settings.file().LastReadResult(); !read)
        m_services.messages.Show(
            kProgramTitle,
            //: %1 is the settings file, %2 the system's reason
            tr("Settings could not be read from %1.\n\n%2\n\nZarvel starts without them.")
                .arg(PathForMessage(read.path), read.reason),
            MessageIcon::Exclamation);
    // So is a file that cannot be written (a read-only program folder, a
    // full or read-only disk): before any work is done that would be lost.
    else if (const Result writable = settings.file().CheckWritable(); !writable)
        m_services.messages.Show(
            kProgramTitle,
            //: %1 is the settings file, %2 the system's reason
            tr("Settings cannot be saved in %1.\n\n%2\n\nZarvel starts, but what you change is "
               "not kept until this is put right.")
                .arg(PathForMessage(writable.path), writable.reason),
            MessageIcon::Exclamation);
}

std::optional<QString> Session::RemoveSelectedGame() {
    const QString directory = m_catalogue.SelectedDirectory().value_or(QString());
    std::optional<QString> description = m_removed.RemoveSelected(m_catalogue);
    if (description)
        m_gameOptions.Forget(directory);
    return description;
}

qsizetype Session::RestoreGame(QString* description) {
    const qsizetype row = m_removed.Restore(m_catalogue, description);
    if (row >= 0)
        m_gameOptions.BringBack(m_catalogue.DirectoryAt(row));
    return row;
}

QString Session::MissingMame() const {
    // A MAME that is gone (uninstalled, a moved folder) is said at once,
    // not found out at the first Run.
    if (!m_mame->IsSet() || QFileInfo(m_mame->ProgramHostPath()).isFile())
        return {};
    //: %1 is MAME's program file
    return tr("MAME is missing: %1 is not there. Check Setup.")
        .arg(PathForMessage(m_mame->ProgramHostPath()));
}

void Session::Load() {
    m_options.LoadOptionSchema(kDefaultSection);
    m_gameOptions.Load();
    m_playRecords.Load(m_services.settings);
    m_state->Load(m_services.settings);
    if (!m_readAhead || !m_readAhead->TakeInto(m_catalogue, m_services.settings))
        LoadGames(m_catalogue, m_services.settings, kGamesSection);
    m_readAhead.reset();
    m_loaded = true;
}

void Session::LoadKeptAnswers() {
    QTimer::singleShot(0, m_romCheck.get(), &RomCheck::LoadKept);
    QTimer::singleShot(0, this, &Session::ReadFacts);
    QTimer::singleShot(0, this, &Session::ReadSupportFiles);
}

void Session::ReadSupportFiles() {
    if (m_shutDown)
        return;
    const SupportPaths paths = m_mame->SupportFolders();
    if (paths.known)
        m_support->SetFolders(paths.historyFolders, paths.categoryFolders);
    else if (m_mame->IsProgram() && QFileInfo(m_mame->ProgramHostPath()).isFile())
        m_mame->AskConfigQuietly(); // configKnown() brings the folders
}

void Session::ReadFacts() {
    if (m_shutDown || !m_mame->IsProgram() || m_mame->Facts() ||
        !QFileInfo(m_mame->ProgramHostPath()).isFile())
        return;
    m_mame->Prepare(Mame::NeedFacts, this, [](Mame::Outcome) {});
}

void Session::SetMamePath(const QString& path) {
    m_mame->SetPath(path);
    if (m_mame->IsSet())
        m_autoScanAllowed = true;
    ReadSupportFiles();
}

bool Session::StartRomCheck(RomCheck::Scope scope) {
    if (m_romCheck->IsRunning() || !m_mame->IsSet() || m_catalogue.Count() == 0)
        return false;
    if (EnterMameFolder(m_mame->Location(), m_services.fs).entered != MameDirectory::Entered) {
        m_services.messages.Show(kProgramTitle, MameDirectoryMessage(MameDirectory::FolderRefused),
                                 MessageIcon::Stop);
        return false;
    }
    // MAME looks where a game start makes it look: the same -rompath.
    m_romCheck->Start(m_catalogue.MachineNames(), GameOptionsFor(m_options, {}).rompath, scope);
    return true;
}

QString Session::ToggleFavourite() {
    const std::optional<QString> directory = m_catalogue.SelectedDirectory();
    if (!directory)
        return {};
    const bool favourite = !m_playRecords.IsFavourite(*directory);
    const QString description = m_catalogue.SelectedDescription().value_or(QString());
    m_playRecords.SetFavourite(*directory, favourite);
    m_catalogue.NotesChanged(m_catalogue.SelectedIndex());
    //: %1 is the game's description
    return favourite ? tr("%1 is a favourite.").arg(description)
                     //: %1 is the game's description
                     : tr("%1 is no longer a favourite.").arg(description);
}

void Session::NameGamesFromMame(QObject* context,
                                std::function<void(const QString& summary)> done) {
    if (!m_mame->IsSet())
        return;
    m_mame->Prepare(Mame::NeedMachines, context,
                    [this, done = std::move(done)](Mame::Outcome outcome) {
                        const QHash<QString, QString>* machines = m_mame->Machines();
                        if (outcome != Mame::Outcome::Ready || !machines)
                            return;
                        done(NamingSummary(zarvel::NameGamesFromMame(m_catalogue, *machines)));
                    });
}

void Session::StopWork() {
    m_mame->Stop();
    m_romCheck->Stop();
}

bool Session::IsExiting() const {
    return m_shutDown || m_exitSave->IsRunning();
}

void Session::ShutDown() {
    if (!m_loaded) {
        EndSession(); // nothing loaded, nothing to save
        return;
    }
    if (IsExiting())
        return;
    PrepareExit();
    m_exitSave->Start();
}

void Session::EndSession() {
    if (m_shutDown)
        return;
    // Nobody is there to answer a dialog, and an open one must not keep the
    // program alive.
    CloseModalDialogs();
    if (!m_loaded) {
        // A start-up question was open: the catalogue was never loaded, so
        // the exit save would write an empty one. Every event loop ends
        // (also those of dialogs opened after this), and Begin returns.
        m_abandoned = true;
        m_shutDown = true;
        QCoreApplication::exit(0);
        return;
    }
    if (!m_exitSave->IsRunning())
        PrepareExit();
    m_exitSave->StartUnattended();
}

void Session::PrepareExit() {
    emit exitStarted();
    // Work in the background ends here, its verdicts kept in their file;
    // they are let go for the save, which then has their memory.
    StopWork();
    m_romCheck->Forget();
}

Result Session::SaveSettings(Settings& settings) {
    SettingsWriteGroup group(settings);
    settings.WriteIniValue(kSetupSection, kMamePathKey, m_mame->Path());
    SaveGames(m_catalogue, settings);
    if (m_saveWindow)
        m_saveWindow(settings);
    m_playRecords.Save(settings);
    m_gameOptions.Save(settings);
    m_state->Save(settings);
    // The sample's options, offered to a settings file that had none, are
    // kept now like any other change.
    if (m_options.FromSample() && &settings == &m_services.settings)
        m_options.SaveOptionSchema(kDefaultSection);
    return group.Commit();
}

} // namespace zarvel
