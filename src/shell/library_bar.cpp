#include "library_bar.h"

#include "library_choices.h"

#include "platform/count_text.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <algorithm>

namespace zarvel {

namespace {

// A year range as the combo box keeps it: "from-to".
QString Range(int from, int to) {
    return QStringLiteral("%1-%2").arg(from).arg(to);
}

QComboBox* AddCombo(LibraryBar* bar, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, bar);
    auto* combo = new QComboBox(bar);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(combo);
    combo->setAccessibleName(QString(caption).remove(u'&'));
    bar->addWidget(label);
    bar->addWidget(combo);
    return combo;
}

// One entry of a filter's combo box: what it shows (cut where long), what
// the filter keeps, and the whole text for its tooltip and screen readers.
struct Entry {
    QString words, value, whole;
};

// A choice of the collection with its count: "Namco (12)".
QString CountedWords(const QString& words, qsizetype games) {
    //: A filter's choice with the number of games that have it: "Namco (12)", "1980s (5)"
    return LibraryBar::tr("%1 (%2)").arg(words, CountText(games));
}

// A choice of the collection with its count, the name cut at its end to
// width pixels.
Entry Counted(const QComboBox* combo, const LibraryChoice& choice, int width) {
    return {CountedWords(combo->fontMetrics().elidedText(choice.words, Qt::ElideRight, width),
                         choice.games),
            choice.value, CountedWords(choice.words, choice.games)};
}

// The first entry of a filter's combo box: the filter does not narrow the list.
QString AnyWords() {
    //: A filter's choice that lets every game show
    return LibraryBar::tr("Any");
}

// The entry whose value is value, letter case ignored (as the filters
// compare makers); -1 for none.
int IndexOfValue(const QComboBox* combo, const QString& value) {
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toString().compare(value, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Fills combo with "Any" and the entries, unless it holds them already: the
// bar is shown again at every change, and an open list stays as it is.
void Fill(QComboBox* combo, const QList<Entry>& entries) {
    bool same = combo->count() == entries.size() + 1;
    for (int i = 0; same && i < int(entries.size()); ++i)
        same = combo->itemText(i + 1) == entries[i].words &&
               combo->itemData(i + 1).toString() == entries[i].value;
    if (same)
        return;
    combo->clear();
    combo->addItem(AnyWords(), QString());
    for (const Entry& entry : entries) {
        combo->addItem(entry.words, entry.value);
        combo->setItemData(combo->count() - 1, entry.whole, Qt::ToolTipRole);
        combo->setItemData(combo->count() - 1, entry.whole, Qt::AccessibleTextRole);
    }
}

// The combo box's tooltip tells the whole text of the entry chosen.
void ShowWholeChoice(QComboBox* combo) {
    combo->setToolTip(combo->currentIndex() > 0
                          ? combo->itemData(combo->currentIndex(), Qt::ToolTipRole).toString()
                          : QString());
}

} // namespace

//: The filter bar's name, as the window's list of toolbars shows it
LibraryBar::LibraryBar(QWidget* parent) : QToolBar(tr("Filters"), parent) {
    setObjectName(QStringLiteral("tbrFilters"));
    setMovable(false);
    setFloatable(false);
    m_txtSearch = new QLineEdit(this);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("Search games"));
    m_txtSearch->setAccessibleName(tr("Search games"));
    m_txtSearch->setToolTip(tr("Shows the games whose description or directory holds "
                               "these words (Ctrl+K; Esc clears)"));
    m_txtSearch->setClearButtonEnabled(true);
    m_txtSearch->installEventFilter(this);
    addWidget(m_txtSearch);
    addSeparator();
    m_chkWorking = new QCheckBox(tr("&Working only"), this);
    m_chkWorking->setObjectName(QStringLiteral("chkWorking"));
    m_chkWorking->setToolTip(tr("Only games whose emulation MAME calls working or imperfect"));
    addWidget(m_chkWorking);
    addSeparator();
    //: The filter of the years games came out in
    m_cboYears = AddCombo(this, "cboYears", tr("&Years:"));
    m_cboYears->addItem(AnyWords(), QString());
    //: The filter of how many players games take
    m_cboPlayers = AddCombo(this, "cboPlayers", tr("&Players:"));
    m_cboPlayers->addItem(AnyWords(), 0);
    for (const int players : {1, 2, 3})
        m_cboPlayers->addItem(QLocale().toString(players), players);
    //: The Players filter's last choice: games for four players or more
    m_cboPlayers->addItem(tr("%1 or more").arg(QLocale().toString(4)), 4);
    //: The filter of the kinds of control games have (joystick, trackball...)
    m_cboControls = AddCombo(this, "cboControls", tr("C&ontrols:"));
    m_cboControls->addItem(AnyWords(), 0);
    for (const ControlKind& kind : ControlKinds())
        m_cboControls->addItem(QCoreApplication::translate("MachineFacts", kind.words),
                               int(kind.bit));
    m_cboManufacturer = AddCombo(this, "cboManufacturer", tr("Manufac&turer:"));
    m_cboManufacturer->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cboManufacturer->setMinimumContentsLength(12);
    m_cboManufacturer->addItem(AnyWords(), QString());
    //: The filter of the games' genres, from MAME's category files
    m_cboCategory = AddCombo(this, "cboCategory", tr("Cate&gory:"));
    m_cboCategory->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cboCategory->setMinimumContentsLength(12);
    m_cboCategory->setToolTip(tr("Only games of this category, as MAME's category "
                                 "files (catver.ini) name it"));
    m_cboCategory->addItem(AnyWords(), QString());
    const auto edited = [this] {
        if (!m_showing)
            emit changed();
    };
    connect(m_txtSearch, &QLineEdit::textChanged, this, edited);
    connect(m_chkWorking, &QCheckBox::toggled, this, edited);
    for (QComboBox* combo :
         {m_cboYears, m_cboPlayers, m_cboControls, m_cboManufacturer, m_cboCategory})
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, edited] {
            ShowWholeChoice(combo);
            edited();
        });
    FitLeastWidths();
}

void LibraryBar::FitLeastWidths() {
    // In a window narrower than the bar wants, the search and the boxes of
    // long names give way, each down to a width that still shows a short
    // entry, before any filter is hidden in the bar's overflow menu (the
    // tooltip tells the whole choice). In a wider window each box is as
    // wide as it asks to be.
    const int average = fontMetrics().averageCharWidth();
    m_txtSearch->setMinimumWidth(average * 12);
    for (QComboBox* combo : {m_cboManufacturer, m_cboCategory})
        combo->setMinimumWidth(average * 12);
}

void LibraryBar::changeEvent(QEvent* event) {
    // The window may choose a smaller font for its captions after the bar
    // is built: the least widths follow it.
    if (event->type() == QEvent::FontChange)
        FitLeastWidths();
    QToolBar::changeEvent(event);
}

void LibraryBar::SetClearCommand(QAction* clear) {
    addSeparator();
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("cmdClearFilters"));
    button->setDefaultAction(clear);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addWidget(button);
}

void LibraryBar::Show(const LibraryView& view, const LibraryChoices& choices) {
    m_showing = true;
    // Only a search another room changed is written back: the one typed
    // keeps its cursor.
    if (m_txtSearch->text() != view.search)
        m_txtSearch->setText(view.search);
    m_chkWorking->setChecked(view.workingOnly);
    ShowYears(view, choices);
    m_cboPlayers->setCurrentIndex(std::max(0, m_cboPlayers->findData(std::min(view.players, 4))));
    m_cboControls->setCurrentIndex(std::max(0, m_cboControls->findData(int(view.controls))));
    ShowManufacturers(view, choices);
    ShowCategories(view, choices);
    m_showing = false;
}

void LibraryBar::ShowYears(const LibraryView& view, const LibraryChoices& choices) {
    const int width = m_cboYears->fontMetrics().horizontalAdvance(QStringLiteral("00000s"));
    QList<Entry> entries;
    for (const LibraryChoice& decade : choices.decades)
        entries << Counted(m_cboYears, decade, width);
    // A range the collection does not have (kept from the settings file)
    // is offered as it is, so that it can be cleared.
    const QString range =
        view.yearFrom || view.yearTo ? Range(view.yearFrom, view.yearTo) : QString();
    if (!range.isEmpty() && std::none_of(entries.cbegin(), entries.cend(),
                                         [&](const Entry& e) { return e.value == range; })) {
        const bool decade = view.yearFrom % 10 == 0 && view.yearTo == view.yearFrom + 9;
        //: A range of years the filter keeps: "1983–1987"
        const QString words = decade ? CountedWords(DecadeWords(view.yearFrom), 0)
                                     : tr("%1\u2013%2").arg(view.yearFrom).arg(view.yearTo);
        entries << Entry{words, range, words};
    }
    Fill(m_cboYears, entries);
    m_cboYears->setCurrentIndex(std::max(0, IndexOfValue(m_cboYears, range)));
    ShowWholeChoice(m_cboYears);
}

void LibraryBar::ShowManufacturers(const LibraryView& view, const LibraryChoices& choices) {
    // Long names are cut at their end; the tooltip has them whole.
    const int width = m_cboManufacturer->fontMetrics().averageCharWidth() * 28;
    QList<Entry> entries;
    for (const LibraryChoice& maker : choices.manufacturers)
        entries << Counted(m_cboManufacturer, maker, width);
    // A maker chosen that the collection no longer has stays offered, first,
    // so that it can be cleared.
    if (!view.manufacturer.isEmpty() &&
        std::none_of(entries.cbegin(), entries.cend(), [&](const Entry& e) {
            return e.value.compare(view.manufacturer, Qt::CaseInsensitive) == 0;
        }))
        entries.prepend(
            Counted(m_cboManufacturer, {view.manufacturer, view.manufacturer, 0}, width));
    Fill(m_cboManufacturer, entries);
    m_cboManufacturer->setCurrentIndex(
        view.manufacturer.isEmpty()
            ? 0
            : std::max(0, IndexOfValue(m_cboManufacturer, view.manufacturer)));
    ShowWholeChoice(m_cboManufacturer);
}

void LibraryBar::ShowCategories(const LibraryView& view, const LibraryChoices& choices) {
    const int width = m_cboCategory->fontMetrics().averageCharWidth() * 32;
    QList<Entry> entries;
    for (const LibraryChoice& category : choices.categories)
        entries << Counted(m_cboCategory, category, width);
    // A category chosen that the collection no longer has (or that the
    // category files do not name yet) stays offered, so that it can be
    // cleared.
    if (!view.category.isEmpty() &&
        std::none_of(entries.cbegin(), entries.cend(), [&](const Entry& e) {
            return e.value.compare(view.category, Qt::CaseInsensitive) == 0;
        }))
        entries.prepend(Counted(m_cboCategory, {view.category, view.category, 0}, width));
    Fill(m_cboCategory, entries);
    m_cboCategory->setCurrentIndex(
        view.category.isEmpty() ? 0 : std::max(0, IndexOfValue(m_cboCategory, view.category)));
    ShowWholeChoice(m_cboCategory);
}

LibraryView LibraryBar::Apply(LibraryView view) const {
    view.search = m_txtSearch->text();
    view.workingOnly = m_chkWorking->isChecked();
    const QStringList range = m_cboYears->currentData().toString().split(u'-');
    view.yearFrom = range.size() == 2 ? range[0].toInt() : 0;
    view.yearTo = range.size() == 2 ? range[1].toInt() : 0;
    view.players = m_cboPlayers->currentData().toInt();
    view.controls = quint16(m_cboControls->currentData().toInt());
    view.manufacturer = m_cboManufacturer->currentData().toString();
    view.category = m_cboCategory->currentData().toString();
    return view;
}

void LibraryBar::FocusSearch() {
    show();
    m_txtSearch->setFocus(Qt::ShortcutFocusReason);
    m_txtSearch->selectAll();
}

bool LibraryBar::eventFilter(QObject* watched, QEvent* event) {
    // Esc clears the search; Enter keeps it. Either gives the keyboard back
    // to the list, and Enter never reaches the window, where it would start
    // the selected game.
    if (watched == m_txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape)
            m_txtSearch->clear();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit searchLeft();
            return true;
        }
    }
    return QToolBar::eventFilter(watched, event);
}

} // namespace zarvel
