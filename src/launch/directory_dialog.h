#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace zarvel {

// frmDir: the game folders of MAME's folder that no game has yet, to pick
// one for the game editor's directory box.
class DirectoryDialog : public QDialog {
    Q_OBJECT
public:
    // names: the new game folders, in upper case, as the scan found them.
    explicit DirectoryDialog(QStringList names, QWidget* parent = nullptr);

    QString chosenDirectory() const { return m_chosen; }
    // The folders to choose from, once they are known.
    void SetNames(QStringList names);
    // Says what the picker waits for until SetNames.
    void SetWaiting(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createWidgets();
    void connectWidgets();
    void OnOk();

    QListWidget* m_lstGameDir = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QString m_chosen;
};

} // namespace zarvel
