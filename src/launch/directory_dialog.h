#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace zarvel {

class Catalogue;
class FileSystem;
class MessageService;

// frmDir: the game folders of MAME's folder that no game has yet, to pick
// one for the game editor's directory box.
class DirectoryDialog : public QDialog {
    Q_OBJECT
public:
    DirectoryDialog(const QString& mamePath, const Catalogue& catalogue, FileSystem& fs,
                    MessageService& messages, QWidget* parent = nullptr);

    QString chosenDirectory() const { return m_chosen; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnOk();

    QListWidget* m_lstGameDir = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QString m_chosen;
};

} // namespace zarvel
