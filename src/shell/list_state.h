#pragma once

#include "game_library.h"

#include "catalogue/game_filter.h"

#include <QObject>

namespace zarvel {

class Settings;

// What the game list shows, and how: the one owner of the View filter, the
// clone mode, BIOS sets and devices, the filter bar's choices, the sort,
// the columns and their widths. The View menu, the filter bar and the
// list's header only edit it; the window shows every change in all of them
// and in the list's filter at once. It is read from the settings once, at
// the start, and saved once, with the session (the View filter in section
// "Window", as the settings file has always kept it, the rest in "List").
class ListState : public QObject {
    Q_OBJECT
public:
    using Filter = GameFilter::Filter;
    // What a change touched: everything (a load), the rows shown, only
    // their order (a header click: the same rows, sorted again), or only
    // the columns' look.
    enum class Change { All, Rows, Order, Columns };
    Q_ENUM(Change)

    explicit ListState(QObject* parent = nullptr) : QObject(parent) {}

    const LibraryView& view() const { return m_view; }
    Filter filter() const { return m_filter; }

    void Load(const Settings& settings);
    void Save(Settings& settings) const;

    void SetFilter(Filter filter);
    void SetClones(LibraryView::Clones clones);
    void SetNonGames(bool shown);
    // The games the category files mark mature hidden, or shown.
    void SetHideMature(bool hidden);
    // The filter bar's choices and its search, as they stand in bar (the
    // rest of bar is not read).
    void SetBarFilters(const LibraryView& bar);
    // The filter bar's choices and its search back to showing every game
    // (Clear Filters); the View filter, clones and columns stay.
    void ClearBarFilters() { SetBarFilters(LibraryView()); }
    // Whether a choice of the filter bar or its search narrows the list.
    bool HasBarFilters() const;
    void SetSort(int column, bool descending);
    void SetColumns(const QList<int>& columns, const QList<int>& widths);
    // Everything at once (Recently Played shows a game the filters hid).
    void Set(const LibraryView& view, Filter filter);

signals:
    void changed(zarvel::ListState::Change change);

private:
    LibraryView m_view;
    Filter m_filter = Filter::All;
};

// A view that shows every game: no filters, clones listed or grouped as
// view has them, BIOS sets and devices shown; columns and sort kept.
LibraryView ShowingAll(const LibraryView& view);

} // namespace zarvel
