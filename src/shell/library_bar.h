#pragma once

#include "game_library.h"

#include <QToolBar>

class QCheckBox;
class QComboBox;

namespace zarvel {

// tbrFilters: the filters of MAME's facts under the menus, each one click
// away: working games only, years, players, controls and manufacturer.
// They combine with each other, with the View filter and with Find.
class LibraryBar : public QToolBar {
    Q_OBJECT
public:
    explicit LibraryBar(QWidget* parent = nullptr);

    // Shows the filters of view; the manufacturers to offer (besides the one
    // chosen, which stays offered).
    void Show(const LibraryView& view, const QStringList& manufacturers);
    // view with the filters the bar shows.
    LibraryView Apply(LibraryView view) const;

signals:
    void changed();

private:
    QCheckBox* m_chkWorking = nullptr;
    QComboBox* m_cboYears = nullptr;
    QComboBox* m_cboPlayers = nullptr;
    QComboBox* m_cboControls = nullptr;
    QComboBox* m_cboManufacturer = nullptr;
    bool m_showing = false;
};

} // namespace zarvel
