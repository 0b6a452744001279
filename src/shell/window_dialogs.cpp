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
#include "options/options_dialog.h"
#include "settings/settings.h"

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

void WindowDialogs::OpenGameEditor(GameEditorDialog::Mode mode) {
    if (mode == GameEditorDialog::Editing && !m_session.catalogue().SelectedKey())
        return;
    m_editMode = mode;
    GameEditorDialog dialog(
        mode, m_session.catalogue(), m_session.services(),
        [this](QWidget* parent) { return PickDirectory(parent); },
        [this] { m_preview->ShowSelected(); }, m_window);
    dialog.exec();
}

std::optional<QString> WindowDialogs::PickDirectory(QWidget* parent) {
    // The picker opens at once; where MAME is asked first, it fills when
    // MAME answers.
    DirectoryDialog picker({}, parent);
    picker.SetWaiting(QStringLiteral("Asking MAME\u2026"));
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
    if (!m_help)
        m_help = new HelpWindow(m_window);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

} // namespace zarvel
