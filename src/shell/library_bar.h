#pragma once

#include "game_library.h"

#include <QToolBar>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zarvel {

struct LibraryChoices;

// tbrFilters: the search and the filters of MAME's facts under the menus,
// each one click away: the search (txtSearch), working games only, years,
// players, controls, manufacturer and category (cboCategory: a main genre
// or one of its categories, from MAME's category files), and Clear Filters. They combine with
// each other, with the View filter and with Find.
class LibraryBar : public QToolBar {
    Q_OBJECT
public:
    explicit LibraryBar(QWidget* parent = nullptr);

    // The button that clears the filters follows this command.
    void SetClearCommand(QAction* clear);
    // Shows the search and the filters of view; the years and makers
    // offered are those of the collection, with their counts (and the one
    // chosen, which stays offered where the collection no longer has it).
    void Show(const LibraryView& view, const LibraryChoices& choices);
    // view with the search and the filters the bar shows.
    LibraryView Apply(LibraryView view) const;
    // The keyboard in the search box, its text selected.
    void FocusSearch();

signals:
    void changed();
    // Esc or Enter in the search box: the keyboard goes back to the list.
    void searchLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The least width of each box that may give way in a narrow window.
    void FitLeastWidths();
    void ShowYears(const LibraryView& view, const LibraryChoices& choices);
    void ShowManufacturers(const LibraryView& view, const LibraryChoices& choices);
    void ShowCategories(const LibraryView& view, const LibraryChoices& choices);

    QLineEdit* m_txtSearch = nullptr;
    QCheckBox* m_chkWorking = nullptr;
    QComboBox* m_cboYears = nullptr;
    QComboBox* m_cboPlayers = nullptr;
    QComboBox* m_cboControls = nullptr;
    QComboBox* m_cboManufacturer = nullptr;
    QComboBox* m_cboCategory = nullptr;
    bool m_showing = false;
};

} // namespace zarvel
