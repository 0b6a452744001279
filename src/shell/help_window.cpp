#include "help_window.h"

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
    QFile guide(QStringLiteral(":/zarvel/help/user-guide.md"));
    return guide.open(QIODevice::ReadOnly) ? QString::fromUtf8(guide.readAll()) : QString();
}

QString HelpWindow::SystemFirst(const QString& guide, const QString& system) {
    const QString blank = QStringLiteral("\n\n");
    const QString ours = QStringLiteral("**On %1**").arg(system);
    const auto forASystem = [](const QString& paragraph) {
        return paragraph.startsWith(QStringLiteral("**On "));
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
