#include "game_text_panel.h"

#include "session.h"

#include "mame/mame.h"
#include "mame/support_files.h"
#include "settings/text_case.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zarvel {

namespace {

// The first lines of a text show without scrolling.
constexpr int kLinesShown = 6;

// The short name of the parent of the machine name, as MAME's facts tell
// it; empty for none.
QString ParentOf(const Mame& mame, const QString& name) {
    const MachineFacts* facts = mame.KeptFacts();
    const int index = facts ? facts->IndexOf(name) : -1;
    return index >= 0 ? facts->ParentAt(index) : QString();
}

// One text under its heading; where it is the parent's, the heading says so.
QString Section(const QString& heading, const QString& text, bool ofParent, const QString& parent) {
    if (text.isEmpty())
        return {};
    const QString title =
        //: A heading over a clone's text taken from its parent: %1 is the heading (History,
        //: Commands...), %2 the parent's short name
        ofParent ? GameTextPanel::tr("%1 (of its parent, %2)").arg(heading, parent) : heading;
    return title + QStringLiteral("\n\n") + text;
}

} // namespace

GameTextPanel::GameTextPanel(Session& session, QWidget* parent)
    //: The frame under the preview that shows the game's history and other texts
    : QGroupBox(tr("History"), parent), m_session(session), m_text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("fraHistory"));
    m_text->setObjectName(QStringLiteral("txtHistory"));
    m_text->setAccessibleName(tr("History"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setMinimumHeight(m_text->fontMetrics().lineSpacing() * kLinesShown +
                             2 * m_text->frameWidth() + 8);
    // As narrow as the preview may be: the list keeps the window's width.
    m_text->setMinimumWidth(m_text->fontMetrics().averageCharWidth() * 12);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    SupportFiles* support = &m_session.support();
    // The index came (or was made again): the game selected shows.
    connect(support, &SupportFiles::historyKnown, this, &GameTextPanel::Refresh);
}

void GameTextPanel::Refresh() {
    m_asked.clear();
    ShowSelected();
}

void GameTextPanel::ShowSelected() {
    if (m_session.IsShutDown())
        return;
    const QString directory =
        LowerOneToOne(m_session.catalogue().SelectedDirectory().value_or(QString()));
    // The list tells every change of its rows; a text is read or cleared
    // only when another game is selected.
    if (directory == m_asked && (!directory.isEmpty() || m_text->document()->isEmpty()))
        return;
    m_asked = directory;
    const quint64 question = ++m_question;
    SupportFiles& support = m_session.support();
    if (directory.isEmpty()) {
        m_text->clear();
        return;
    }
    if (!support.History()) {
        m_text->setPlainText(support.IsReadingHistory() ? tr("Reading MAME's history files\u2026")
                                                        : QString());
        return;
    }
    support.ReadTexts(directory, ParentOf(m_session.mame(), directory), this,
                      [this, question, directory](GameTexts texts) {
                          if (question == m_question) // not another game since
                              Show(directory, texts);
                      });
}

void GameTextPanel::Show(const QString& directory, const GameTexts& texts) {
    const QString parent = ParentOf(m_session.mame(), directory);
    QStringList sections;
    for (const QString& section :
         {Section(tr("History"), texts.history, texts.historyOfParent, parent),
          //: The heading over what MAME's information file says of the game
          Section(tr("MAME Information"), texts.info, texts.infoOfParent, parent),
          //: The heading over the game's controls and moves, from MAME's command file
          Section(tr("Commands"), texts.commands, texts.commandsOfParent, parent)})
        if (!section.isEmpty())
            sections << section;
    const HistoryIndex* index = m_session.support().History();
    const bool files = index && (!index->File(GameTextKind::History).path.isEmpty() ||
                                 !index->File(GameTextKind::Info).path.isEmpty() ||
                                 !index->File(GameTextKind::Commands).path.isEmpty());
    if (sections.isEmpty())
        sections << (files ? tr("MAME's history files tell nothing of this game.")
                           : tr("No history files were found. Put history.xml, mameinfo.dat or "
                                "command.dat in MAME's history folder to read about the games "
                                "here."));
    m_text->setPlainText(sections.join(QStringLiteral("\n\n")));
    m_text->moveCursor(QTextCursor::Start);
}

} // namespace zarvel
