#include "about_dialog.h"

#include "ui/artwork.h"
#include "ui/fixed_dialog.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace zarvel {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {
    BuildFixedDialog(
        this,
        {QStringLiteral("frmAbout"), QStringLiteral("About Zarvel"), ProgramIcon(), 3855, 1800},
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

    m_cmdOk = MakeDialogButton(this, "cmdOk", QStringLiteral("&Ok"), 1320, 1320, 1215);
    m_cmdOk->setDefault(true);
}

void AboutDialog::connectWidgets() {
    connect(m_cmdOk, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zarvel
