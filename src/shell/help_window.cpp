#include "help_window.h"

#include "platform/translations.h"
#include "ui/artwork.h"
#include "ui/twips.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace zarvel {

QString HelpWindow::GuideText() {
    // The guide in the language the program speaks, or the English one.
    const QString translated =
        QStringLiteral(":/zarvel/help/user-guide.%1.md").arg(InstalledLanguage());
    QFile guide(QFile::exists(translated) ? translated
                                          : QStringLiteral(":/zarvel/help/user-guide.md"));
    return guide.open(QIODevice::ReadOnly) ? QString::fromUtf8(guide.readAll()) : QString();
}

QString HelpWindow::SystemFirst(const QString& guide, const QString& system) {
    const QString blank = QStringLiteral("\n\n");
    // A paragraph for one system begins with its name in bold ("**On
    // Linux**"), in the guide's language.
    const auto marker = [](const QString& name) {
        //: Begins the user guide's paragraphs for one system (%1 is Linux or Windows); the
        //: translated guide's paragraphs begin with the same words in bold
        return QStringLiteral("**%1**").arg(tr("On %1").arg(name));
    };
    const QString ours = marker(system);
    const QString markers[] = {marker(QStringLiteral("Linux")), marker(QStringLiteral("Windows"))};
    const auto forASystem = [&markers](const QString& paragraph) {
        return std::any_of(std::begin(markers), std::end(markers),
                           [&paragraph](const QString& m) { return paragraph.startsWith(m); });
    };
    QStringList paragraphs = guide.split(blank);
    for (qsizetype first = 0; first < paragraphs.size(); ++first) {
        if (!forASystem(paragraphs[first]))
            continue;
        qsizetype end = first;
        while (end < paragraphs.size() && forASystem(paragraphs[end]))
            ++end;
        // This system's paragraph moves to the front of its run.
        std::stable_partition(paragraphs.begin() + first, paragraphs.begin() + end,
                              [&ours](const QString& p) { return p.startsWith(ours); });
        first = end;
    }
    return paragraphs.join(blank);
}

QString HelpWindow::RunningSystem() {
#ifdef _WIN32
    return QStringLiteral("Windows");
#else
    return QStringLiteral("Linux");
#endif
}

QString HelpWindow::HeadingAnchor(const QString& heading) {
    // As the guide's links name its headings: lower case, blanks as "-".
    QString anchor;
    for (const QChar c : heading.toLower())
        if (c.isLetterOrNumber() || c == u'-')
            anchor += c;
        else if (c == u' ')
            anchor += u'-';
    return anchor;
}

void HelpWindow::NameHeadings() {
    // The Markdown reader gives headings no names: each gets the one the
    // guide's links use, so that they lead there.
    QTextDocument* document = m_txtHelp->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat name;
        name.setAnchor(true);
        name.setAnchorNames({HeadingAnchor(block.text())});
        cursor.mergeCharFormat(name);
        m_anchors << HeadingAnchor(block.text());
    }
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Zarvel Help"));
    setWindowIcon(ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    m_txtHelp = new QTextBrowser(this);
    m_txtHelp->setObjectName(QStringLiteral("txtHelp"));
    m_txtHelp->setAccessibleName(tr("Zarvel Help"));
    m_txtHelp->setOpenExternalLinks(true);
    m_txtHelp->setMarkdown(SystemFirst(GuideText(), RunningSystem()));
    NameHeadings();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_txtHelp);
    layout->addWidget(buttons);
    resize(TwipsToPixels(this, 9000), TwipsToPixels(this, 9000));
    m_txtHelp->setFocus();
}

} // namespace zarvel
