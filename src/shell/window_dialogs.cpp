/*
 * The commands here gather what a dialog needs from the session and the current selection, run it
 * with exec and act on the result before the dialog goes out of scope. The session's catalogue is
 * the state they share: it says which game is selected and is asked again after an edit. The
 * directory picker is no command of its own but a callback given to the game editor. The guide
 * differs from the rest, as it is shown without exec and stays open after its method returns.
 */
#include "window_dialogs.h"

#include "about_dialog.h"
#include "game_list_view.h"
#include "help_window.h"
#include "preview_panel.h"
#include "session.h"

#include "catalogue/find_dialog.h"
#include "catalogue/game_filter.h"
#include "launch/directory_dialog.h"
#include "launch/game_scan.h"
#include "mame/mame.h"
#include "options/game_options.h"
#include "options/options_dialog.h"
#include "platform/services.h"
#include "settings/names.h"
#include "settings/settings.h"
#include "settings/text_case.h"

namespace zarvel {

WindowDialogs::WindowDialogs(Session& session, QWidget* window, GameListView* list,
                             GameFilter* filter, PreviewPanel* preview)
    : QObject(window), m_session(session), m_window(window), m_list(list), m_filter(filter),
      m_preview(preview) {}

void WindowDialogs::OpenOptions() {
    OptionsDialog dialog(m_session.options(), m_session.services().messages, m_window);
    dialog.SetLongestLockWait(m_session.services().tuning.lockWaitMs);
    dialog.exec();
}

void WindowDialogs::OpenGameOptions() {
    Catalogue& catalogue = m_session.catalogue();
    const std::optional<QString> directory = catalogue.SelectedDirectory();
    // With no game selected there is no section to read, so nothing opens.
    if (!directory)
        return;
    const QString description = catalogue.SelectedDescription().value_or(*directory);
    const AppServices& services = m_session.services();
    // A schema of its own, loaded from kDefaultSection, so the session's options object is not the
    // one read into. The game's own values are laid over its records below.
    OptionSchema defaults(services.settings);
    defaults.LoadOptionSchema(kDefaultSection);
    const OwnOptions own = m_session.gameOptions().Read(*directory);
    // The BIOS sets MAME has for the game, where its facts are known.
    QList<BiosChoice> sets;
    // KeptFacts can be null; sets then stays empty and BiosRecord is given an empty list.
    if (const MachineFacts* facts = m_session.mame().KeptFacts())
        for (const BiosSet& set : facts->BiosSetsFor(LowerOneToOne(*directory)))
            sets.append({set.name, set.description, set.isDefault});
    OptionsDialog::Game game{*directory, description, {}, &m_session.gameOptions()};
    game.view =
        ViewGameOptions(defaults.OptionRecords(), own, BiosRecord(sets, defaults.OptionRecords()));
    // What of the game's section cannot be used is said once; OK writes
    // the section without it.
    QStringList problems = own.problems;
    // Called for the problems it appends; its result is not used. The list already holds those
    // Read found, so one message tells both.
    GameOptionArgs(defaults.OptionRecords(), own, &problems);
    if (!problems.isEmpty())
        services.messages.Show(
            kProgramTitle,
            //: %1 is the game's description, %2 the options left out, one a line
            tr("Some of the game options of %1 in the settings file cannot be used and are left "
               "out:\n\n%2")
                .arg(description, problems.join(u'\n')),
            MessageIcon::Exclamation);
    // Declared before the dialog and so destroyed after it.
    OptionSchema edit(services.settings);
    OptionsDialog dialog(edit, std::move(game), services.messages, m_window);
    dialog.SetLongestLockWait(services.tuning.lockWaitMs);
    if (dialog.exec() == QDialog::Accepted) {
        // The list's Options column and the preview's facts tell the change.
        catalogue.NotesChanged(catalogue.SelectedIndex());
        m_preview->ShowFacts();
    }
}

void WindowDialogs::OpenGameEditor(GameEditorDialog::Mode mode) {
    Catalogue& catalogue = m_session.catalogue();
    if (mode == GameEditorDialog::Editing && !catalogue.SelectedKey())
        return;
    m_editMode = mode;
    // The key and the directory are taken before the editor runs, because the edit may change the
    // directory. The key is empty when adding, which also ends the method after exec.
    const std::optional<qint32> key =
        mode == GameEditorDialog::Editing ? catalogue.SelectedKey() : std::nullopt;
    const QString before = catalogue.SelectedDirectory().value_or(QString());
    GameEditorDialog dialog(
        mode, catalogue, m_session.services(),
        [this](QWidget* parent) { return PickDirectory(parent); },
        [this] { m_preview->ShowSelected(); }, m_window);
    if (dialog.exec() != QDialog::Accepted || !key)
        return;
    // A game given another directory takes its own options along.
    const qsizetype row = catalogue.FindIndexByKey(Catalogue::List::Games, *key);
    // With pacman changed to puckman, before is pacman and DirectoryAt gives puckman. A negative
    // row means the key is no longer found, and the options are left alone.
    if (row >= 0)
        m_session.gameOptions().Move(before, catalogue.DirectoryAt(row));
}

std::optional<QString> WindowDialogs::PickDirectory(QWidget* parent) {
    // The picker opens at once; where MAME is asked first, it fills when
    // MAME answers.
    DirectoryDialog picker({}, parent);
    picker.SetWaiting(tr("Asking MAME\u2026"));
    // The first callback fills the picker; the second rejects it, so that exec ends without a
    // choice and the caller gets nullopt.
    m_session.scan().FindNew(
        &picker, [&picker](const QStringList& names) { picker.SetNames(names); },
        [&picker] { picker.reject(); });
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.chosenDirectory();
}

void WindowDialogs::OpenFind() {
    if (m_session.catalogue().Count() == 0)
        return;
    // Find searches what the list shows.
    const QString scope = m_filter->Scope();
    // An empty scope passes an empty function instead of a row test.
    FindDialog dialog(
        m_session.catalogue(), m_window,
        scope.isEmpty() ? std::function<bool(qsizetype)>()
                        : [this](qsizetype row) { return m_filter->IsShown(row); },
        scope);
    if (dialog.exec() == QDialog::Accepted && dialog.chosenRow() >= 0)
        m_list->SelectRow(dialog.chosenRow());
}

void WindowDialogs::OpenAbout() {
    AboutDialog dialog(m_session.services().settings.IniFilePath(), m_window);
    connect(&dialog, &AboutDialog::helpWanted, this, &WindowDialogs::OpenHelp);
    dialog.exec();
}

void WindowDialogs::OpenHelp() {
    // The QPointer becomes null once the guide is destroyed, so the next call makes a new one.
    if (!m_help)
        m_help = new HelpWindow(m_window);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

} // namespace zarvel
