#include "menu_bar.h"

#include "recent_menu.h"

#include <QAction>
#include <QActionGroup>

namespace zarvel {

namespace {

// One checkable action a choice (object name, caption) in menu and group,
// each with its place as its data; the first is checked.
void AddChoices(QMenu* menu, QActionGroup* group,
                std::initializer_list<std::pair<const char*, QString>> choices) {
    for (const auto& [name, caption] : choices) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setData(int(group->actions().size()));
        group->addAction(action);
    }
    group->actions().first()->setChecked(true);
}

QKeySequence Key(QKeyCombination key) {
    return QKeySequence(key);
}

// View > Sort By's caption of each column, in the model's order, with
// access keys that differ from each other and from Ascending (A) and
// Descending (E).
const char* const kSortCaptions[] = {
    //: View > Sort By: the column of the games' descriptions (their titles)
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "&Description"),
    //: View > Sort By: the column of the year a game came out
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "&Year"),
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "&Manufacturer"),
    //: View > Sort By: the column of how well MAME emulates a game (working, imperfect...)
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "&Status"),
    //: View > Sort By: the column of how many players a game takes
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "&Players"),
    //: View > Sort By: the column of MAME's verdict on a game's ROM files
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "&ROMs"),
    //: View > Sort By: the column that marks the user's favourite games
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "&Favourite"),
    //: View > Sort By: the column of how many times a game was played
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "P&lays"),
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "Las&t Played"),
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "&Category"),
    //: View > Sort By: the column of the MAME version that added a game
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "&Version Added"),
    //: View > Sort By: the column that marks the games with options of their own
    QT_TRANSLATE_NOOP("zarvel::MenuBar", "&Options"),
};
static_assert(std::size(kSortCaptions) == size_t(GameColumn::Count));

} // namespace

MenuBar::MenuBar(const PlayRecords& records, Catalogue& catalogue, QWidget* parent)
    : QMenuBar(parent) {
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu(records, catalogue);
    BuildHelpMenu();
}

QAction* MenuBar::AddCommand(QMenu* menu, Command command, const char* name, const QString& caption,
                             const QKeySequence& shortcut) {
    auto* action = menu ? menu->addAction(caption) : new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    m_commands[command] = action;
    return action;
}

void MenuBar::BuildFileMenu() {
    QMenu* file = addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile(0)"));
    //: File menu: the program's settings (where MAME is, its folders)
    AddCommand(file, Setup, "M_File(0)", tr("&Setup"), Key(Qt::CTRL | Qt::Key_S));
    //: File menu: the MAME options every game starts with
    AddCommand(file, Options, "M_File(1)", tr("&Default options"), Key(Qt::CTRL | Qt::Key_D));
    // Ctrl+X as always, and Ctrl+Q as most programs quit.
    AddCommand(file, Exit, "M_File(2)", tr("E&xit"), Key(Qt::CTRL | Qt::Key_X))
        ->setShortcuts({Key(Qt::CTRL | Qt::Key_X), Key(Qt::CTRL | Qt::Key_Q)});
}

void MenuBar::BuildEditMenu() {
    QMenu* edit = addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit(0)"));
    AddCommand(edit, Undo, "M_EditUndo", tr("&Undo Delete"), Key(Qt::CTRL | Qt::Key_Z));
    edit->addSeparator();
    AddCommand(edit, Add, "M_Edit(0)", tr("&Add game"), Key(Qt::SHIFT | Qt::Key_Insert));
    AddCommand(edit, Edit, "M_Edit(1)", tr("Edi&t game"), Key(Qt::CTRL | Qt::Key_E));
    AddCommand(edit, GameOptions, "M_EditGameOptions", tr("Game &Options\u2026"),
               Key(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    AddCommand(edit, Delete, "M_Edit(2)", tr("&Delete game"), Key(Qt::SHIFT | Qt::Key_Delete));
    edit->addSeparator();
    AddCommand(edit, Find, "M_EditFind", tr("&Find\u2026"), Key(Qt::CTRL | Qt::Key_F));
    // Ctrl+F stays Find's: the search box of the filter bar has Ctrl+K.
    AddCommand(edit, Search, "M_EditSearch", tr("&Search Games"), Key(Qt::CTRL | Qt::Key_K));
    //: Edit menu: takes the games' descriptions from MAME's list of machines
    AddCommand(edit, Names, "M_EditNames", tr("&Names from MAME"));
    edit->addSeparator();
    //: Edit menu: a check mark that makes the selected game one of the user's favourites
    AddCommand(edit, Favourite, "M_EditFavourite", tr("Fa&vourite"), Key(Qt::CTRL | Qt::Key_B))
        ->setCheckable(true);
    AddCommand(edit, CheckRoms, "M_EditCheckRoms", tr("Check &ROMs"), Key(Qt::CTRL | Qt::Key_R));
    AddCommand(edit, CheckAllRoms, "M_EditCheckAllRoms", tr("Check All ROMs A&gain"));
    // Commands of the buttons only.
    AddCommand(nullptr, AutoScan, "A_AutoScan", tr("Auto &Scan"));
    //: Starts the selected game in MAME
    AddCommand(nullptr, Run, "A_Run", tr("&Run"));
}

void MenuBar::BuildViewMenu(const PlayRecords& records, Catalogue& catalogue) {
    QMenu* view = addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    m_viewFilters = new QActionGroup(this);
    AddChoices(view, m_viewFilters,
               {{"M_ViewAll", tr("&All Games")},
                {"M_ViewFavourites", tr("&Favourites Only")},
                {"M_ViewPlayed", tr("&Played Games Only")},
                {"M_ViewPlayable", tr("Games That Will Pla&y")}});
    view->addSeparator();
    // Clones: each a game of its own, under its parent, or not shown where
    // their parent is in the catalogue.
    m_viewClones = new QActionGroup(this);
    AddChoices(view, m_viewClones,
               {{"M_ViewClonesListed", tr("C&lones as Games of Their Own")},
                {"M_ViewClonesGrouped", tr("Clones &Under Their Parents")},
                {"M_ViewClonesHidden", tr("&Hide Clones")}});
    m_viewNonGames = view->addAction(tr("Show BIOS Sets and &Devices"));
    m_viewNonGames->setObjectName(QStringLiteral("M_ViewNonGames"));
    m_viewNonGames->setCheckable(true);
    m_viewMature = view->addAction(tr("Hide &Mature Games"));
    m_viewMature->setObjectName(QStringLiteral("M_ViewHideMature"));
    m_viewMature->setCheckable(true);
    m_viewMature->setToolTip(tr("Hides the games MAME's category files mark mature"));
    m_viewMenu = view;
    view->addSeparator();
    BuildSortMenu(view);
    AddCommand(view, ClearFilters, "M_ViewClearFilters", tr("&Clear Filters"));
    view->addSeparator();
    m_viewRecent = new RecentMenu(records, catalogue, view);
    view->addMenu(m_viewRecent);
    connect(m_viewFilters, &QActionGroup::triggered, this, [this](QAction* action) {
        emit filterChosen(GameFilter::Filter(action->data().toInt()));
    });
    connect(m_viewClones, &QActionGroup::triggered, this, [this](QAction* action) {
        emit clonesChosen(LibraryView::Clones(action->data().toInt()));
    });
    connect(m_viewNonGames, &QAction::triggered, this, &MenuBar::nonGamesShown);
    connect(m_viewMature, &QAction::triggered, this, &MenuBar::matureHidden);
    connect(m_viewRecent, &RecentMenu::chosen, this, &MenuBar::recentChosen);
}

void MenuBar::BuildSortMenu(QMenu* view) {
    m_viewSort = view->addMenu(tr("&Sort By"));
    m_viewSort->setObjectName(QStringLiteral("mnuViewSort"));
    // No column checked while the list is sorted by a column it hides.
    m_sortColumns = new QActionGroup(this);
    m_sortColumns->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_viewSort->addSeparator();
    m_sortOrder = new QActionGroup(this);
    AddChoices(
        m_viewSort, m_sortOrder,
        {{"M_ViewSortAscending", tr("&Ascending")}, {"M_ViewSortDescending", tr("D&escending")}});
    m_sortDescending = m_sortOrder->actions().last();
    connect(m_sortColumns, &QActionGroup::triggered, this, [this](QAction* action) {
        action->setChecked(true); // a second pick of the column checked keeps it checked
        emit sortChosen(action->data().toInt(), m_sortDescending->isChecked());
    });
    connect(m_sortOrder, &QActionGroup::triggered, this, [this](QAction* action) {
        const QAction* column = m_sortColumns->checkedAction();
        emit sortChosen(column ? column->data().toInt() : 0, action == m_sortDescending);
    });
}

void MenuBar::ShowSortColumns(const QList<int>& columns) {
    QList<int> shown;
    for (const QAction* action : m_sortColumns->actions())
        shown << action->data().toInt();
    if (shown == columns)
        return;
    for (QAction* action : m_sortColumns->actions())
        delete action;
    QAction* before = m_viewSort->actions().first(); // the separator
    for (const int column : columns) {
        if (column < 0 || column >= int(GameColumn::Count))
            continue;
        auto* action = new QAction(tr(kSortCaptions[column]), m_viewSort);
        action->setObjectName(QStringLiteral("M_ViewSort%1").arg(column));
        action->setCheckable(true);
        action->setData(column);
        m_sortColumns->addAction(action);
        m_viewSort->insertAction(before, action);
    }
}

void MenuBar::BuildHelpMenu() {
    QMenu* help = addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp(0)"));
    //: Help menu: the user guide; Zarvel is the program's name
    AddCommand(help, Guide, "M_HelpGuide", tr("Zarvel &Help"),
               QKeySequence(QKeySequence::HelpContents));
    //: Help menu: the About box
    AddCommand(help, About, "M_Help(0)", tr("&About"));
}

void MenuBar::AddLanguageMenu(QMenu* language) {
    QAction* about = m_commands[About];
    for (QObject* owner : about->associatedObjects()) {
        if (auto* help = qobject_cast<QMenu*>(owner)) {
            help->insertMenu(about, language);
            help->insertSeparator(about);
        }
    }
}

void MenuBar::AddFilterBarToggle(QAction* toggle) {
    toggle->setText(tr("Filter &Bar"));
    toggle->setObjectName(QStringLiteral("M_ViewFilterBar"));
    m_viewMenu->insertAction(m_viewNonGames, toggle);
}

// The enabled state of every command, set in this one place.
void MenuBar::UpdateCommands(const State& state) {
    for (const Command command : {Run, Edit, GameOptions, Delete, Favourite})
        m_commands[command]->setEnabled(state.selected);
    m_commands[Add]->setEnabled(!state.exiting);
    m_commands[AutoScan]->setEnabled(state.autoScanAllowed && !state.scanWaiting && !state.exiting);
    m_commands[Find]->setEnabled(state.hasGames);
    m_commands[Search]->setEnabled(!state.exiting);
    m_commands[ClearFilters]->setEnabled(state.barFiltered && !state.exiting);
    m_commands[Names]->setEnabled(state.mameSet);
    m_commands[Undo]->setEnabled(state.canUndo);
    const bool check = state.mameSet && state.hasGames && !state.checkingRoms;
    m_commands[CheckRoms]->setEnabled(check);
    m_commands[CheckAllRoms]->setEnabled(check);
    m_commands[Favourite]->setChecked(state.selected && state.favourite);
}

void MenuBar::ShowListState(GameFilter::Filter filter, const LibraryView& view) {
    m_viewFilters->actions().at(int(filter))->setChecked(true);
    m_viewClones->actions().at(int(view.clones))->setChecked(true);
    m_viewNonGames->setChecked(view.nonGames);
    m_viewMature->setChecked(view.hideMature);
    ShowSortColumns(view.columns);
    for (QAction* action : m_sortColumns->actions())
        action->setChecked(action->data().toInt() == view.sortColumn);
    m_sortOrder->actions().at(view.descending ? 1 : 0)->setChecked(true);
}

} // namespace zarvel
