#include "about_dialog.h"

#include "platform/path_text.h"
#include "ui/artwork.h"
#include "ui/eliding_label.h"
#include "ui/fixed_dialog.h"
#include "ui/twips.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace zarvel {

AboutDialog::AboutDialog(const QString& settingsPath, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), m_settingsPath(settingsPath) {
    BuildFixedDialog(
        this,
        {QStringLiteral("frmAbout"), QStringLiteral("About Zarvel"), ProgramIcon(), 3855, 2400},
        [this] {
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
        {"Label1",
         QStringLiteral("Zarvel %1, a front end for MAME").arg(QStringLiteral(ZARVEL_VERSION)), 720,
         120, 3135},
        {"Label2", QStringLiteral("Written by the Zarvel developers"), 720, 480, 3135},
        {"Label3", QStringLiteral("Built with Qt %1").arg(QString::fromLatin1(qVersion())), 720,
         720, 3135},
        {"Label4", QStringLiteral("MAME: https://www.mamedev.org/"), 720, 960, 3135},
    };
    for (const auto& l : labels) {
        auto* label = new QLabel(l.text, this);
        label->setObjectName(QString::fromLatin1(l.name));
        PlaceInTwips(label, l.left, l.top, l.width, 255);
    }

    // The settings file in use: where the user's list and options are.
    auto* settings = new ElidingLabel(this);
    settings->setObjectName(QStringLiteral("lblSettingsFile"));
    PlaceInTwips(settings, 720, 1200, 3015, 255);
    settings->SetFullText(QStringLiteral("Settings: ") + PathForMessage(m_settingsPath));
    settings->setToolTip(QDir::toNativeSeparators(m_settingsPath));
    settings->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_cmdOk = MakeDialogButton(this, "cmdOk", QStringLiteral("&Ok"), 720, 1920, 1215);
    m_cmdOk->setDefault(true);
    m_cmdHelp = MakeDialogButton(this, "cmdHelp", QStringLiteral("&Help"), 2040, 1920, 1215);
}

void AboutDialog::connectWidgets() {
    connect(m_cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdHelp, &QPushButton::clicked, this, [this] {
        accept();
        emit helpWanted();
    });
}

} // namespace zarvel
