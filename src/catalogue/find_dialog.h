#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace zarvel {

class Catalogue;
class GameSearch;
class MatchModel;

// "Find game": the games whose description or directory holds the typed
// text, updated as the user types. Accepting gives the row of lstGames to
// select; Esc and Cancel change nothing.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    // shown, when given, tells the rows of lstGames that the list shows:
    // only those are searched, and scope names them ("favourites").
    explicit FindDialog(const Catalogue& catalogue, QWidget* parent = nullptr,
                        std::function<bool(qsizetype)> shown = {}, QString scope = {});
    ~FindDialog() override;

    // The chosen row of lstGames, -1 when none.
    qsizetype chosenRow() const { return m_chosen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWidgets();
    void connectWidgets();
    void UpdateMatches();
    void Choose(int matchRow);
    void OnOk();

    const Catalogue& m_catalogue;
    std::unique_ptr<GameSearch> m_search;
    std::unique_ptr<MatchModel> m_model;
    QLineEdit* m_txtFind = nullptr;
    QListView* m_lstMatches = nullptr;
    QLabel* m_lblCount = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    qsizetype m_chosen = -1;
    std::function<bool(qsizetype)> m_shown;
    QString m_scope;
    qsizetype m_shownTotal = 0;
};

} // namespace zarvel
