#pragma once

#include <QDialog>

namespace zarvel {

// frmAbout: the program's icon, name and version, and where to reach us.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace zarvel
