#pragma once

#include "ui/app_services.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace zarvel {

class Catalogue;

// frmAdd: adds a game, or edits the selected game's description and preview
// path (its directory cannot change).
class GameEditorDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { Adding = 1, Editing = 2 };
    // Offers the game folders not in the catalogue yet and gives the one the
    // user picked, or nothing (the directory picker, owned by the caller).
    using DirectoryPicker = std::function<std::optional<QString>(QWidget* parent)>;

    GameEditorDialog(Mode editMode, Catalogue& catalogue, const AppServices& services,
                     DirectoryPicker pickDirectory, std::function<void()> showPreview,
                     QWidget* parent = nullptr);

    void OnOk();
    void OnBrowseDirectory();
    void OnBrowsePreview();

private:
    void createWidgets();
    void connectWidgets();

    Mode m_editMode;
    Catalogue& m_catalogue;
    AppServices m_services;
    DirectoryPicker m_pickDirectory;
    std::function<void()> m_showPreview;
    QLineEdit* m_txtDescription = nullptr;
    QLineEdit* m_txtPath = nullptr;
    QLineEdit* m_txtPrev = nullptr;
    QPushButton* m_cmdBrowse = nullptr;
    QPushButton* m_cmdPictBrowse = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

} // namespace zarvel
