#include "about_dialog.h"

#include "platform/path_text.h"
#include "ui/artwork.h"
#include "ui/eliding_label.h"
#include "ui/fixed_dialog.h"
#include "ui/twips.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace zarvel {

AboutDialog::AboutDialog(const QString& settingsPath, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), m_settingsPath(settingsPath) {
    BuildFixedDialog(
        this, {QStringLiteral("frmAbout"), tr("About Zarvel"), ProgramIcon(), 3855, 2760}, [this] {
            createWidgets();
            connectWidgets();
        });
}

void AboutDialog::createWidgets() {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setAccessibleName(QStringLiteral("Zarvel"));
    PlaceInTwips(image, 120, 120, 480, 480);
    image->setPixmap(ProgramIcon().pixmap(image->size()));

    const struct {
        const char* name;
        QString text;
        int left, top, width;
    } labels[] = {
        //: %1 is the program's version, e.g. 1.4.0
        {"Label1", tr("Zarvel %1, a front end for MAME").arg(QStringLiteral(ZARVEL_VERSION)), 720,
         120, 3135},
        {"Label2", tr("Written by the Zarvel developers"), 720, 480, 3135},
        //: %1 is the version of the Qt library, e.g. 6.4.2
        {"Label3", tr("Built with Qt %1").arg(QString::fromLatin1(qVersion())), 720, 720, 3135},
        //: %1 is the web address of the MAME project
        {"Label4", tr("MAME: %1").arg(QStringLiteral("https://www.mamedev.org/")), 720, 960, 3135},
    };
    for (const auto& l : labels) {
        auto* label = new QLabel(l.text, this);
        label->setObjectName(QString::fromLatin1(l.name));
        PlaceInTwips(label, l.left, l.top, l.width, 255);
    }
    createSettingsLine();

    m_cmdOk = MakeDialogButton(this, "cmdOk", tr("&Ok"), 720, 2280, 1215);
    m_cmdOk->setDefault(true);
    m_cmdHelp = MakeDialogButton(this, "cmdHelp", tr("&Help"), 2040, 2280, 1215);
    // OK first, as before the folder's button came: Enter closes the box.
    setTabOrder(m_cmdOk, m_cmdHelp);
    setTabOrder(m_cmdHelp, m_cmdOpenFolder);
    m_cmdOk->setFocus();
}

void AboutDialog::createSettingsLine() {
    // The settings file in use: where the user's list and options are. A
    // long path is cut in its middle, so that the folder it starts with and
    // the file's name stay in sight; the tooltip and a screen reader give it
    // whole.
    const QString path = QDir::toNativeSeparators(m_settingsPath);
    auto* settings = new ElidingLabel(this);
    settings->setObjectName(QStringLiteral("lblSettingsFile"));
    PlaceInTwips(settings, 720, 1200, 3015, 255);
    settings->SetElideMode(Qt::ElideMiddle);
    //: %1 is the path of the settings file in use
    settings->SetFullText(tr("Settings: %1").arg(PathForMessage(m_settingsPath)));
    settings->setAccessibleDescription(path);
    settings->SetFixedToolTip(path);
    settings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_cmdOpenFolder = MakeDialogButton(this, "cmdOpenFolder", tr("Open &Folder"), 720, 1560, 1815);
    m_cmdOpenFolder->setToolTip(QDir::toNativeSeparators(SettingsFolder()));
    // Said only when the folder could not be opened.
    m_lblFolderProblem = new QLabel(this);
    m_lblFolderProblem->setObjectName(QStringLiteral("lblFolderProblem"));
    PlaceInTwips(m_lblFolderProblem, 720, 1980, 3015, 255);
}

QString AboutDialog::SettingsFolder() const {
    return QFileInfo(QDir::fromNativeSeparators(m_settingsPath)).absolutePath();
}

void AboutDialog::OpenSettingsFolder() {
    // The system's file manager shows the folder (tests answer through
    // QDesktopServices' handler of file links).
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(SettingsFolder()));
    m_lblFolderProblem->setText(opened ? QString() : tr("The folder could not be opened."));
}

void AboutDialog::connectWidgets() {
    connect(m_cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdOpenFolder, &QPushButton::clicked, this, &AboutDialog::OpenSettingsFolder);
    connect(m_cmdHelp, &QPushButton::clicked, this, [this] {
        accept();
        emit helpWanted();
    });
}

} // namespace zarvel
