#include "setup_dialog.h"

#include "mame/mame_location.h"
#include "mame/mame_query.h"
#include "platform/file_system.h"
#include "platform/program_run.h"
#include "platform/services.h"
#include "ui/artwork.h"
#include "ui/fixed_dialog.h"
#include "ui/twips.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

namespace zarvel {

SetupDialog::SetupDialog(const QString& mamePath, FileChooser& chooser, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), m_mamePath(mamePath), m_chooser(chooser) {
    BuildFixedDialog(this, {QStringLiteral("frmSetup"), tr("Setup"), ProgramIcon(), 5655, 1335},
                     [this] {
                         createWidgets();
                         connectWidgets();
                     });
}

void SetupDialog::createWidgets() {
    auto* label = new QLabel(tr("MAME Path:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    PlaceInTwips(label, 120, 120, 975, 255);
    m_txtMAMEPath = new QLineEdit(m_mamePath, this);
    m_txtMAMEPath->setObjectName(QStringLiteral("txtMAMEPath"));
    m_txtMAMEPath->setAccessibleName(tr("MAME Path:"));
    PlaceInTwips(m_txtMAMEPath, 1200, 120, 3855, 285);
    label->setBuddy(m_txtMAMEPath);

    m_cmdBrowse = new QPushButton(QStringLiteral("..."), this);
    m_cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    m_cmdBrowse->setAccessibleName(tr("Choose MAME"));
    PlaceInTwips(m_cmdBrowse, 5160, 120, 375, 255);
    m_cmdOk = MakeDialogButton(this, "cmdOk", tr("&Ok"), 1680, 480, 1095);
    m_cmdOk->setDefault(true);
    m_cmdCancel = MakeDialogButton(this, "cmdCancel", tr("&Cancel"), 3000, 480, 1095);
    // What the program in the box is, once it has answered (a line below
    // the buttons, so that the original layout stays as it was above it).
    m_lblCheck = new QLabel(this);
    m_lblCheck->setObjectName(QStringLiteral("lblMameCheck"));
    m_lblCheck->setProperty(kGrowsWithText, true);
    m_lblCheck->setWordWrap(true);
    m_lblCheck->setAlignment(Qt::AlignLeft | Qt::AlignTop);
#ifdef _WIN32
    // Where to get MAME is a link: the mouse and the keyboard open it in
    // the browser.
    m_lblCheck->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_lblCheck->setOpenExternalLinks(true);
#else
    // The command that installs MAME can be copied.
    m_lblCheck->setTextInteractionFlags(Qt::TextSelectableByMouse);
#endif
    PlaceInTwips(m_lblCheck, 120, 960, 5415, 255);
    m_txtMAMEPath->setFocus();
}

QString SetupDialog::NoMameText() const {
    // Said while the box is empty: whether the first start looked in vain,
    // and where MAME comes from on this system.
    const QString said =
        m_noneFound ? tr("No MAME was found on this computer.") : tr("No MAME is chosen.");
#ifdef _WIN32
    //: %1 says that no MAME was found or chosen; %2 is the address of MAME's downloads.
    return tr("%1 Download MAME from <a href=\"%2\">%2</a>, unpack it into a folder such as "
              "C:\\MAME, and choose its mame.exe with \"...\".")
        .arg(said, QStringLiteral("https://www.mamedev.org/release.html"));
#else
    //: %1 says that no MAME was found or chosen.
    return tr("%1 Install your distribution's MAME package (on Debian: sudo apt install mame), "
              "then choose /usr/games/mame with \"...\".")
        .arg(said);
#endif
}

void SetupDialog::ShowCheck(const QString& text) {
    m_lblCheck->setText(text);
    // The line grows to hold its text, and the window with it; one line's
    // room is kept, so that the window does not jump as answers come.
    const int oneLine = TwipsToPixels(this, 255);
    const int height = std::max(oneLine, m_lblCheck->heightForWidth(m_lblCheck->width()));
    m_lblCheck->resize(m_lblCheck->width(), height);
    setFixedHeight(m_lblCheck->y() + height + TwipsToPixels(this, 120));
}

void SetupDialog::connectWidgets() {
    connect(m_cmdBrowse, &QPushButton::clicked, this, &SetupDialog::OnBrowse);
    m_checkSoon.setSingleShot(true);
    m_checkSoon.setInterval(300); // asked once the typing pauses
    connect(&m_checkSoon, &QTimer::timeout, this, &SetupDialog::CheckProgram);
    connect(m_txtMAMEPath, &QLineEdit::textChanged, this, [this] {
        if (m_fs)
            m_checkSoon.start();
    });
    connect(m_cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

SetupDialog::~SetupDialog() {
    if (m_query)
        m_query->Cancel();
}

void SetupDialog::CheckProgramsWith(FileSystem& fs) {
    m_fs = &fs;
    CheckProgram();
}

void SetupDialog::CheckProgram() {
    if (m_query)
        m_query->Cancel();
    m_query.reset();
    m_answer.clear();
    const QString path = m_txtMAMEPath->text();
    const std::optional<MameLocation> program = LocateMameProgram(path, *m_fs);
    if (!program) {
        // The DOS layout's MAME.EXE is not asked (MAME of its time knew no
        // -version); only whether it is there.
        if (path.isEmpty())
            ShowCheck(NoMameText());
        else
            ShowCheck(QFileInfo(m_fs->ToHostPath(path)).isFile()
                          ? QString()
                          : tr("There is no program at this path."));
        return;
    }
    const QFileInfo info(program->programPath);
    if (!info.isFile() || !info.isExecutable()) {
        ShowCheck(tr("There is no program at this path."));
        return;
    }
    QString reason;
    if (EnterMameDirectory(path, *m_fs) == MameDirectory::Entered)
        m_query =
            MameQuery::Start(*m_fs, MameProgramName(path, *m_fs) + QStringLiteral(" -version"),
                             &reason, {64 << 10, 10});
    if (!m_query) {
        ShowCheck(tr("The program could not be started."));
        m_lblCheck->setToolTip(reason);
        return;
    }
    ShowCheck(tr("Asking the program whether it is MAME\u2026"));
    connect(m_query.get(), &MameQuery::output, this,
            [this](const QByteArray& chunk) { m_answer += chunk; });
    connect(m_query.get(), &MameQuery::finished, this, &SetupDialog::ProgramAnswered,
            Qt::QueuedConnection);
}

void SetupDialog::ProgramAnswered() {
    if (!m_query || !m_query->isFinished())
        return;
    const std::unique_ptr<MameQuery> query = std::move(m_query);
    // MAME answers -version with its version first: "0.251 (unknown)".
    static const QRegularExpression version(QStringLiteral("^\\s*(\\d+\\.\\d+)"));
    const QRegularExpressionMatch m = version.match(QString::fromUtf8(m_answer));
    const bool mame = query->stopReason().isEmpty() && !query->end().crashed &&
                      query->end().exitCode == 0 && m.hasMatch();
    //: %1 is MAME's version, such as 0.251.
    ShowCheck(mame ? tr("MAME %1 answers.").arg(m.captured(1))
                   : tr("This program does not answer as MAME does."));
    m_lblCheck->setToolTip(QString::fromUtf8(m_answer.left(400)));
}

void SetupDialog::Suggest(const QString& foundPath) {
    if (!m_txtMAMEPath->text().isEmpty())
        return;
    if (foundPath.isEmpty()) {
        m_noneFound = true;
        ShowCheck(NoMameText());
        return;
    }
    m_txtMAMEPath->setText(foundPath);
    m_txtMAMEPath->selectAll();
}

QString SetupDialog::path() const {
    return m_txtMAMEPath->text();
}

void SetupDialog::OnBrowse() {
    FileChooserOptions options;
    options.title = tr("MAME Path");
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
