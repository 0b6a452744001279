#pragma once

#include <QDialog>

class QTextBrowser;

namespace zarvel {

// frmHelp: the user guide, kept with the program, in a window beside the
// main one (it blocks nothing). Links inside the guide move within it; links
// to the web open in the user's browser.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The guide's text, as kept in the program (Markdown).
    static QString GuideText();
    // The guide as this system shows it: where paragraphs for each system
    // follow each other (each begins "**On Linux**", "**On Windows**"), the
    // one for system comes first; the others keep their order.
    static QString SystemFirst(const QString& guide, const QString& system);
    // "Windows" or "Linux": the system Zarvel runs on.
    static QString RunningSystem();
    // The name a heading goes by in the guide's links.
    static QString HeadingAnchor(const QString& heading);
    // The names of the guide's headings, as links reach them.
    const QStringList& Anchors() const { return m_anchors; }

private:
    void NameHeadings();

    QTextBrowser* m_txtHelp = nullptr;
    QStringList m_anchors;
};

} // namespace zarvel
