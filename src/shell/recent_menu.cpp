/*
 * Rebuilds its entries from the play records at each opening, with the catalogue deciding which
 * directories still have a title. Choosing an entry only emits its directory; what follows is up
 * to the receiver.
 */
#include "recent_menu.h"

#include "catalogue/catalogue.h"
#include "catalogue/play_records.h"

namespace zarvel {

RecentMenu::RecentMenu(const PlayRecords& records, Catalogue& catalogue, QWidget* parent)
    : QMenu(tr("&Recently Played"), parent), m_records(records), m_catalogue(catalogue) {
    setObjectName(QStringLiteral("mnuViewRecent"));
    connect(this, &QMenu::aboutToShow, this, &RecentMenu::Fill);
}

void RecentMenu::Fill() {
    clear();
    int shown = 0;
    for (QString directory : m_records.RecentlyPlayed(kRecentGames)) {
        const QString description = m_catalogue.DescriptionForDirectory(directory);
        if (description.isEmpty())
            continue; // deleted since
        // The digit counts shown games, so a skipped one leaves no gap, and the tenth gets &0 (10
        // % 10). A doubled & shows as a plain one instead of marking a shortcut key.
        QAction* action = addAction(
            QStringLiteral("&%1 %2")
                .arg(++shown % 10)
                .arg(QString(description).replace(QStringLiteral("&"), QStringLiteral("&&"))));
        action->setObjectName(QStringLiteral("M_ViewRecent%1").arg(shown));
        action->setToolTip(PlayText(*m_records.Find(directory)));
        connect(action, &QAction::triggered, this, [this, directory] { emit chosen(directory); });
    }
    if (shown == 0)
        addAction(tr("No games played yet"))->setEnabled(false);
}

} // namespace zarvel
