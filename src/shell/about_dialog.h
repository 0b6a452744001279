#pragma once

#include <QDialog>

class QPushButton;

namespace zarvel {

// frmAbout: the program's icon, name and version, and where to reach us.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

private:
    void createWidgets();
    void connectWidgets();

    QPushButton* m_cmdOk = nullptr;
};

} // namespace zarvel
