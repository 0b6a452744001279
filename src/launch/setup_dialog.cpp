#include "setup_dialog.h"

#include "platform/services.h"
#include "ui/artwork.h"
#include "ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zarvel {

SetupDialog::SetupDialog(const QString& mamePath, FileChooser& chooser, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_mamePath(mamePath), m_chooser(chooser) {
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Setup"));
    setWindowIcon(ProgramIcon());
    FixInnerSizeInTwips(this, 5655, 975);

    auto* label = new QLabel(QStringLiteral("MAME Path:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    PlaceInTwips(label, 120, 120, 975, 255);
    m_txtMAMEPath = new QLineEdit(mamePath, this);
    m_txtMAMEPath->setObjectName(QStringLiteral("txtMAMEPath"));
    m_txtMAMEPath->setAccessibleName(QStringLiteral("MAME Path:"));
    PlaceInTwips(m_txtMAMEPath, 1200, 120, 3855, 285);
    label->setBuddy(m_txtMAMEPath);

    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    browse->setAccessibleName(QStringLiteral("Choose MAME"));
    PlaceInTwips(browse, 5160, 120, 375, 255);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    PlaceInTwips(ok, 1680, 480, 1095, 375);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    PlaceInTwips(cancel, 3000, 480, 1095, 375);

    connect(browse, &QPushButton::clicked, this, &SetupDialog::OnBrowse);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_txtMAMEPath->setFocus();
    FitFontToControls(this);
    CenterForm(this);
}

QString SetupDialog::path() const {
    return m_txtMAMEPath->text();
}

void SetupDialog::OnBrowse() {
    FileChooserOptions options;
    options.title = QStringLiteral("MAME Path");
    options.defaultExtension = QStringLiteral("EXE");
    // The chooser starts from the stored path, not from what is typed.
    options.initialFileName = m_mamePath.isEmpty() ? m_chooserName : m_mamePath;
    const std::optional<QString> chosen = m_chooser.ChooseOpenFile(options);
    if (chosen && !chosen->isEmpty()) {
        m_chooserName = *chosen;
        m_txtMAMEPath->setText(*chosen);
    }
}

} // namespace zarvel
