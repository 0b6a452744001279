#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zarvel {

// frmAbout: the program's icon, name and version, where to reach us, the
// settings file in use (with a button that opens its folder), and the way
// to the user guide.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(const QString& settingsPath, QWidget* parent = nullptr);

signals:
    void helpWanted();

private:
    void createWidgets();
    void connectWidgets();
    // The settings file's path and the button that opens its folder.
    void createSettingsLine();
    QString SettingsFolder() const;
    void OpenSettingsFolder();

    QString m_settingsPath;
    QPushButton* m_cmdOpenFolder = nullptr;
    QLabel* m_lblFolderProblem = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdHelp = nullptr;
};

} // namespace zarvel
