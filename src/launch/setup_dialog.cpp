#include "setup_dialog.h"

#include "platform/services.h"
#include "ui/artwork.h"
#include "ui/fixed_dialog.h"
#include "ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zarvel {

SetupDialog::SetupDialog(const QString& mamePath, FileChooser& chooser, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), m_mamePath(mamePath), m_chooser(chooser) {
    BuildFixedDialog(
        this, {QStringLiteral("frmSetup"), QStringLiteral("Setup"), ProgramIcon(), 5655, 975},
        [this] {
            createWidgets();
            connectWidgets();
        });
}

void SetupDialog::createWidgets() {
    auto* label = new QLabel(QStringLiteral("MAME Path:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    PlaceInTwips(label, 120, 120, 975, 255);
    m_txtMAMEPath = new QLineEdit(m_mamePath, this);
    m_txtMAMEPath->setObjectName(QStringLiteral("txtMAMEPath"));
    m_txtMAMEPath->setAccessibleName(QStringLiteral("MAME Path:"));
    PlaceInTwips(m_txtMAMEPath, 1200, 120, 3855, 285);
    label->setBuddy(m_txtMAMEPath);

    m_cmdBrowse = new QPushButton(QStringLiteral("..."), this);
    m_cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    m_cmdBrowse->setAccessibleName(QStringLiteral("Choose MAME"));
    PlaceInTwips(m_cmdBrowse, 5160, 120, 375, 255);
    m_cmdOk = MakeDialogButton(this, "cmdOk", QStringLiteral("&Ok"), 1680, 480, 1095);
    m_cmdOk->setDefault(true);
    m_cmdCancel = MakeDialogButton(this, "cmdCancel", QStringLiteral("&Cancel"), 3000, 480, 1095);
    m_txtMAMEPath->setFocus();
}

void SetupDialog::connectWidgets() {
    connect(m_cmdBrowse, &QPushButton::clicked, this, &SetupDialog::OnBrowse);
    connect(m_cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SetupDialog::Suggest(const QString& foundPath) {
    if (!m_txtMAMEPath->text().isEmpty() || foundPath.isEmpty())
        return;
    m_txtMAMEPath->setText(foundPath);
    m_txtMAMEPath->selectAll();
}

QString SetupDialog::path() const {
    return m_txtMAMEPath->text();
}

void SetupDialog::OnBrowse() {
    FileChooserOptions options;
    options.title = QStringLiteral("MAME Path");
#ifdef _WIN32
    options.defaultExtension = QStringLiteral("EXE");
#else
    // MAME's program has no extension here: any file name is taken, and it
    // comes back as the system writes it (MAME.EXE of the DOS layout as
    // its DOS path).
    options.systemPaths = true;
    options.dosName = QStringLiteral("MAME.EXE");
#endif
    // The chooser starts from the stored path, not from what is typed.
    options.initialFileName = m_mamePath.isEmpty() ? m_chooserName : m_mamePath;
    const std::optional<QString> chosen = m_chooser.ChooseOpenFile(options);
    if (chosen && !chosen->isEmpty()) {
        m_chooserName = *chosen;
        m_txtMAMEPath->setText(*chosen);
    }
}

} // namespace zarvel
