/*
 * Lets the user pick one game of the catalogue by typing a search text. Each text change runs
 * UpdateMatches, which takes the matching lstGames rows from GameSearch, drops those the optional
 * m_shown filter rejects and hands the rest to MatchModel, which feeds the list view. A double
 * click and the Ok button both end in Choose, which turns the position in the match list back into
 * an lstGames row and accepts the dialog. The rows are plain positions, so the catalogue must not
 * be changed or reordered while they are in use.
 */
#include "find_dialog.h"

#include "catalogue.h"
#include "game_search.h"
#include "ui/artwork.h"
#include "ui/fixed_dialog.h"
#include "ui/twips.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>

namespace zarvel {

// The matches: rows of lstGames, shown with their descriptions.
class MatchModel : public QAbstractListModel {
public:
    explicit MatchModel(const Catalogue& catalogue) : m_catalogue(catalogue) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        // Two steps of indexing: with m_rows {4, 9}, list row 1 shows the description at lstGames
        // row 9.
        return m_catalogue.DescriptionAt(m_rows[std::size_t(index.row())]);
    }
    void SetRows(const std::vector<qsizetype>& rows) {
        // The reset makes the view drop its current item and selection, so after a new search
        // nothing is selected until the user picks again.
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    // Does no range check; Choose tests the position first.
    qsizetype RowAt(int match) const { return m_rows[std::size_t(match)]; }

private:
    const Catalogue& m_catalogue;
    std::vector<qsizetype> m_rows;
};

FindDialog::FindDialog(const Catalogue& catalogue, QWidget* parent,
                       std::function<bool(qsizetype)> shown, QString scope)
    : QDialog(parent, kFixedDialogFlags), m_catalogue(catalogue),
      m_search(std::make_unique<GameSearch>(catalogue)),
      m_model(std::make_unique<MatchModel>(catalogue)), m_shown(std::move(shown)),
      m_scope(std::move(scope)) {
    // Counted once here, as it calls m_shown for every game; UpdateMatches only reads the total on
    // each text change.
    if (m_shown)
        for (qsizetype row = 0; row < m_catalogue.Count(); ++row)
            m_shownTotal += m_shown(row) ? 1 : 0;
    BuildFixedDialog(this,
                     {QStringLiteral("frmFind"),
                      //: %1 names the games the list shows, such as "favourites".
                      m_shown ? tr("Find game among the %1").arg(m_scope) : tr("Find game"),
                      ProgramIcon(), 5415, 4095},
                     [this] {
                         createWidgets();
                         connectWidgets();
                     });
    // No textChanged comes for the initial empty text, so the first match list, count and Ok state
    // are set here, once the widgets exist.
    UpdateMatches();
}

// Defined here because the unique_ptr must see the complete MatchModel to delete it.
FindDialog::~FindDialog() = default;

void FindDialog::createWidgets() {
    auto* label = new QLabel(tr("&Find:"), this);
    label->setObjectName(QStringLiteral("lblFind"));
    PlaceInTwips(label, 120, 150, 735, 255);
    m_txtFind = new QLineEdit(this);
    m_txtFind->setObjectName(QStringLiteral("txtFind"));
    m_txtFind->setAccessibleName(tr("Find:"));
    PlaceInTwips(m_txtFind, 960, 120, 4335, 285);
    label->setBuddy(m_txtFind);

    m_lstMatches = new QListView(this);
    m_lstMatches->setObjectName(QStringLiteral("lstMatches"));
    m_lstMatches->setAccessibleName(tr("Matching games"));
    PlaceInTwips(m_lstMatches, 120, 525, 5175, 2775);
    // The view doesn't own the model; m_model does. This call also creates the selection model
    // that OnOk reads.
    m_lstMatches->setModel(m_model.get());
    m_lstMatches->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstMatches->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view measure one item instead of all, which matters with tens of thousands of
    // matches.
    m_lstMatches->setUniformItemSizes(true);

    m_lblCount = new QLabel(this);
    m_lblCount->setObjectName(QStringLiteral("lblCount"));
    PlaceInTwips(m_lblCount, 120, 3420, 2775, 255);

    m_cmdOk = MakeDialogButton(this, "cmdOk", tr("&Ok"), 2880, 3600, 1095);
    m_cmdOk->setDefault(true);
    m_cmdCancel = MakeDialogButton(this, "cmdCancel", tr("&Cancel"), 4200, 3600, 1095);

    setTabOrder(m_txtFind, m_lstMatches);
    setTabOrder(m_lstMatches, m_cmdOk);
    setTabOrder(m_cmdOk, m_cmdCancel);
    m_txtFind->setFocus();
}

void FindDialog::connectWidgets() {
    connect(m_txtFind, &QLineEdit::textChanged, this, &FindDialog::UpdateMatches);
    connect(m_lstMatches, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { Choose(index.row()); });
    connect(m_cmdOk, &QPushButton::clicked, this, &FindDialog::OnOk);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The filter gets key presses before the text box handles them.
    m_txtFind->installEventFilter(this);
}

bool FindDialog::eventFilter(QObject* watched, QEvent* event) {
    // Down in the text box moves into the list, onto its first match.
    if (watched == m_txtFind && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && m_model->rowCount() > 0) {
        m_lstMatches->setFocus(Qt::TabFocusReason);
        // In single selection mode this also selects the match, so Ok then takes it.
        m_lstMatches->setCurrentIndex(m_model->index(0));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FindDialog::UpdateMatches() {
    std::vector<qsizetype> rows = m_search->Find(m_txtFind->text());
    if (m_shown) {
        // Only what the list shows is searched, and the count says so.
        std::erase_if(rows, [this](qsizetype row) { return !m_shown(row); });
        //: %1 games match out of %2 shown; %3 names the games shown, such as "favourites".
        m_lblCount->setText(tr("%1 of %2 %3 match")
                                .arg(QLocale().toString(qint64(rows.size())),
                                     QLocale().toString(qint64(m_shownTotal)), m_scope));
    } else {
        // The total is passed as the number so that %Ln picks the plural form and formats it; %1
        // is filled afterwards.
        m_lblCount->setText(tr("%1 of %Ln games match", nullptr, int(m_search->Total()))
                                .arg(QLocale().toString(qint64(rows.size()))));
    }
    m_model->SetRows(rows);
    m_cmdOk->setEnabled(!rows.empty());
}

void FindDialog::Choose(int matchRow) {
    // Also covers OnOk, which passes 0 even when the list is empty.
    if (matchRow < 0 || matchRow >= m_model->rowCount())
        return;
    // Stored before accept, so that the choice is in place when the dialog reports its result.
    m_chosen = m_model->RowAt(matchRow);
    accept();
}

void FindDialog::OnOk() {
    // The match selected in the list, else the first (Enter in the text box).
    const QModelIndexList selected = m_lstMatches->selectionModel()->selectedRows();
    Choose(selected.isEmpty() ? 0 : selected.first().row());
}

} // namespace zarvel
