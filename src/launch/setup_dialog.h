#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zarvel {

class FileChooser;
class FileSystem;
class MameQuery;

// frmSetup: where MAME.EXE is. OK hands the box's text back as the new path,
// character for character; the caller stores it.
class SetupDialog : public QDialog {
    Q_OBJECT
public:
    SetupDialog(const QString& mamePath, FileChooser& chooser, QWidget* parent = nullptr);

    QString path() const;
    // Puts a MAME found on this computer into the empty box, selected, so
    // that Enter takes it; nothing is stored unless OK is pressed. When
    // none was found (foundPath empty), the dialog says so and where MAME
    // comes from on this system.
    void Suggest(const QString& foundPath);
    void OnBrowse();
    // Has the dialog ask the program in the box, in the background, whether
    // it answers as MAME does (-version), and say so beside the path.
    void CheckProgramsWith(FileSystem& fs);
    ~SetupDialog() override;

private:
    void createWidgets();
    void connectWidgets();
    void CheckProgram();
    void ProgramAnswered();
    QString NoMameText() const;
    // Shows what the program in the box is, on as many lines as it takes.
    void ShowCheck(const QString& text);

    QString m_mamePath;
    QString m_chooserName; // what the chooser reported last in this opening
    FileChooser& m_chooser;
    QLineEdit* m_txtMAMEPath = nullptr;
    QPushButton* m_cmdBrowse = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QLabel* m_lblCheck = nullptr; // what the program in the box is
    bool m_noneFound = false;     // the first start looked for MAME in vain
    FileSystem* m_fs = nullptr;
    QTimer m_checkSoon;
    std::unique_ptr<MameQuery> m_query;
    QByteArray m_answer;
};

} // namespace zarvel
