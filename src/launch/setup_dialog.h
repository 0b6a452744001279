#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zarvel {

class FileChooser;

// frmSetup: where MAME.EXE is. OK hands the box's text back as the new path,
// character for character; the caller stores it.
class SetupDialog : public QDialog {
    Q_OBJECT
public:
    SetupDialog(const QString& mamePath, FileChooser& chooser, QWidget* parent = nullptr);

    QString path() const;
    // Puts a MAME found on this computer into the empty box, selected, so
    // that Enter takes it; nothing is stored unless OK is pressed.
    void Suggest(const QString& foundPath);
    void OnBrowse();

private:
    void createWidgets();
    void connectWidgets();

    QString m_mamePath;
    QString m_chooserName; // what the chooser reported last in this opening
    FileChooser& m_chooser;
    QLineEdit* m_txtMAMEPath = nullptr;
    QPushButton* m_cmdBrowse = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

} // namespace zarvel
