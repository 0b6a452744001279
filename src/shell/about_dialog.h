#pragma once

#include <QDialog>

class QPushButton;

namespace zarvel {

// frmAbout: the program's icon, name and version, where to reach us, the
// settings file in use, and the way to the user guide.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(const QString& settingsPath, QWidget* parent = nullptr);

signals:
    void helpWanted();

private:
    void createWidgets();
    void connectWidgets();

    QString m_settingsPath;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdHelp = nullptr;
};

} // namespace zarvel
