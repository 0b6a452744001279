#include "game_scan.h"

#include "catalogue/catalogue.h"
#include "mame/mame.h"

#include <QLocale>

namespace zarvel {

namespace {

QString Counted(qsizetype count, const QString& one, const QString& many) {
    return count == 1 ? one : many.arg(QLocale(QLocale::English).toString(count));
}

} // namespace

GameScan::GameScan(Mame& mame, FileSystem& fs, MessageService& messages, Catalogue& catalogue,
                   QObject* parent)
    : QObject(parent), m_mame(mame), m_fs(fs), m_messages(messages), m_catalogue(catalogue) {}

int GameScan::Needs() const {
    // MAME's ROM folders and machines count where MAME is given as the
    // system names its program; the DOS layout walks MAME's folder only.
    // MAME's facts tell games from BIOS sets and devices; a MAME that
    // cannot tell them leaves every machine a game.
    return m_mame.IsProgram() ? Mame::NeedConfig | Mame::NeedMachines | Mame::NeedFacts : 0;
}

MameFolders GameScan::Folders(QStringList* passedOver, QStringList* notGames) const {
    MameFolders folders;
    if (const MameConfig& config = m_mame.Config(); config.known) {
        folders.romFolders = config.romPaths;
        folders.machines = m_mame.Machines();
        folders.passedOver = passedOver;
    }
    if (const MachineFacts* facts = m_mame.Facts(); facts && !m_takeNonGames) {
        folders.notAGame = [facts](const QString& machine) {
            const int index = facts->IndexOf(machine);
            return index >= 0 && !facts->FactAt(index).IsGame();
        };
        folders.notGames = notGames;
    }
    return folders;
}

void GameScan::Start() {
    if (m_waiting)
        return;
    m_waiting = true;
    emit waitingChanged();
    m_mame.Prepare(Needs(), this, [this](Mame::Outcome outcome) {
        m_waiting = false;
        emit waitingChanged();
        if (outcome == Mame::Outcome::Stopped)
            return;
        QStringList passedOver, notGames;
        const qsizetype added =
            AutoScan(m_mame.Path(), m_fs, m_messages, m_catalogue, Folders(&passedOver, &notGames));
        emit scanned(added, passedOver, notGames);
    });
}

void GameScan::FindNew(QObject* context, std::function<void(const QStringList&)> take,
                       std::function<void()> stopped) {
    m_mame.Prepare(
        Needs(), context,
        [this, take = std::move(take), stopped = std::move(stopped)](Mame::Outcome outcome) {
            if (outcome == Mame::Outcome::Stopped) {
                stopped();
                return;
            }
            QStringList names;
            ScanMameFolder(
                m_mame.Path(), m_fs, m_messages,
                [this](QString& name) { return !m_catalogue.KeyTextForDirectory(name).isEmpty(); },
                [&names](const QString& name) { names << name; }, Folders(nullptr, nullptr));
            take(names);
        });
}

GameScan::Told GameScan::Summary(qsizetype added, const QStringList& passedOver,
                                 const QStringList& notGames) {
    if (added < 0)
        return {};
    Told told;
    told.text = added == 0 ? QStringLiteral("Nothing new in MAME's folders")
                           : Counted(added, QStringLiteral("Auto Scan added 1 game"),
                                     QStringLiteral("Auto Scan added %1 games"));
    if (!notGames.isEmpty())
        told.text += Counted(notGames.size(), QStringLiteral("; 1 BIOS set or device passed over"),
                             QStringLiteral("; %1 BIOS sets and devices passed over"));
    if (!passedOver.isEmpty()) {
        told.text += Counted(passedOver.size(),
                             QStringLiteral("; 1 file in MAME's ROM folders is no machine MAME "
                                            "knows"),
                             QStringLiteral("; %1 files in MAME's ROM folders are no machines "
                                            "MAME knows"));
        // The names, a few dozen at most, in the message's tooltip.
        constexpr qsizetype kNamed = 40;
        QStringList names = passedOver.mid(0, kNamed);
        if (passedOver.size() > kNamed)
            names << Counted(passedOver.size() - kNamed, QStringLiteral("and 1 more"),
                             QStringLiteral("and %1 more"));
        told.details = QStringLiteral("Passed over:\n") + names.join(u'\n');
    }
    if (!notGames.isEmpty()) {
        constexpr qsizetype kNamed = 40;
        QStringList names = notGames.mid(0, kNamed);
        if (notGames.size() > kNamed)
            names << Counted(notGames.size() - kNamed, QStringLiteral("and 1 more"),
                             QStringLiteral("and %1 more"));
        if (!told.details.isEmpty())
            told.details += QStringLiteral("\n\n");
        told.details += QStringLiteral("Not games (BIOS sets, devices):\n") + names.join(u'\n');
    }
    told.text += u'.';
    return told;
}

} // namespace zarvel
