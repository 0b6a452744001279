#include "game_scan.h"

#include "catalogue/catalogue.h"
#include "mame/machine_facts.h"
#include "mame/mame.h"
#include "platform/count_text.h"
#include "platform/run_then.h"
#include "settings/text_case.h"

#include <QPointer>

namespace zarvel {

namespace {

// Names for a message's tooltip: a few dozen at most, one a line, then how
// many more there are.
QString NamesText(const QStringList& names) {
    constexpr qsizetype kNamed = 40;
    QStringList shown = names.mid(0, kNamed);
    if (names.size() > kNamed)
        //: Ends a list of names cut short: how many names are not shown.
        shown << GameScan::tr("and %Ln more", nullptr, int(names.size() - kNamed));
    return shown.join(u'\n');
}

} // namespace

GameScan::GameScan(Mame& mame, FileSystem& fs, MessageService& messages, Catalogue& catalogue,
                   QObject* parent)
    : QObject(parent), m_mame(mame), m_fs(fs), m_messages(messages), m_catalogue(catalogue) {}

int GameScan::Needs() const {
    // MAME's ROM folders and machines count where MAME is given as the
    // system names its program; the DOS layout walks MAME's folder only.
    // MAME's facts, which tell games from BIOS sets and devices, are not
    // waited for (they take several seconds the first time): what they say
    // is used when they are known; a MAME that cannot tell them leaves
    // every machine a game.
    return m_mame.IsProgram() ? Mame::NeedConfig | Mame::NeedMachines : 0;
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
    // Without MAME's facts the games come named from MAME's list at once,
    // and those that are no games go again once the facts are known.
    m_mame.Prepare(Needs(), this, [this](Mame::Outcome outcome) {
        if (outcome == Mame::Outcome::Stopped) {
            m_waiting = false;
            emit waitingChanged();
            return;
        }
        Walk();
    });
}

std::shared_ptr<const GameScan::MameCopy> GameScan::CopyMame() const {
    auto copy = std::make_shared<MameCopy>();
    if (m_mame.Config().known && m_mame.Machines())
        copy->machines = *m_mame.Machines();
    if (const MachineFacts* facts = m_mame.Facts(); facts && !m_takeNonGames)
        copy->facts = *facts;
    return copy;
}

MameFolders GameScan::MameCopy::Folders() const {
    MameFolders folders;
    if (machines)
        folders.machines = &*machines;
    if (facts)
        folders.notAGame = [this](const QString& machine) {
            const int index = facts->IndexOf(machine);
            return index >= 0 && !facts->FactAt(index).IsGame();
        };
    return folders;
}

void GameScan::Walk() {
    // The folders are found here; their listing, which grows with the
    // collection, runs on the work pool, and the games are added here when
    // it comes back.
    const std::optional<ScanPlan> plan =
        PlanMameScan(m_mame.Path(), m_fs, m_messages, Folders(nullptr, nullptr));
    if (!plan) {
        m_waiting = false;
        emit waitingChanged();
        emit scanned(-1, {}, {});
        return;
    }
    // The task takes copies of MAME's list and facts: it checks the
    // entries against them and sorts the new games by description, so that
    // only the catalogue's own look-ups and the adding are left here.
    std::shared_ptr<const MameCopy> mame = CopyMame();
    const bool later = m_mame.IsProgram() && !mame->facts && !m_takeNonGames;
    RunThen(
        [plan = *plan, mame] {
            ScanCandidates found = FindScanCandidates(plan, ListScanFolders(plan), mame->Folders());
            SortScanCandidates(found);
            return found;
        },
        this,
        [this, mame, later, path = m_mame.Path()](const ScanCandidates& found) {
            m_waiting = false;
            emit waitingChanged();
            // Another MAME meanwhile: what was listed is not its folders.
            if (m_mame.Path() != path)
                return;
            QStringList passedOver, notGames, added;
            MameFolders folders = mame->Folders();
            folders.passedOver = mame->machines ? &passedOver : nullptr;
            folders.notGames = mame->facts ? &notGames : nullptr;
            const qsizetype count =
                AddScanCandidates(found, m_catalogue, folders, later ? &added : nullptr);
            emit scanned(count, passedOver, notGames);
            if (later && count > 0)
                PassOverNonGames(count, passedOver, added);
        });
}

void GameScan::PassOverNonGames(qsizetype count, const QStringList& passedOver,
                                const QStringList& added) {
    m_mame.Prepare(Mame::NeedFacts, this, [=, this](Mame::Outcome outcome) {
        const MachineFacts* facts = m_mame.Facts();
        if (outcome == Mame::Outcome::Stopped || !facts || m_takeNonGames)
            return;
        QStringList notGames, machines;
        for (const QString& directory : added) {
            const QString machine = LowerOneToOne(directory);
            if (const int index = facts->IndexOf(machine);
                index >= 0 && !facts->FactAt(index).IsGame()) {
                notGames << directory;
                machines << machine;
            }
        }
        if (const qsizetype removed = m_catalogue.RemoveGamesOfDirectories(notGames); removed > 0)
            emit nonGamesRemoved(count - removed, passedOver, machines);
    });
}

void GameScan::FindNew(QObject* context, std::function<void(const QStringList&)> take,
                       std::function<void()> stopped) {
    m_mame.Prepare(Needs(), context,
                   [this, asker = QPointer<QObject>(context), take = std::move(take),
                    stopped = std::move(stopped)](Mame::Outcome outcome) {
                       if (outcome == Mame::Outcome::Stopped)
                           stopped();
                       else
                           ListNew(asker, take);
                   });
}

void GameScan::ListNew(const QPointer<QObject>& asker,
                       const std::function<void(const QStringList&)>& take) {
    const std::optional<ScanPlan> plan =
        PlanMameScan(m_mame.Path(), m_fs, m_messages, Folders(nullptr, nullptr));
    if (!plan) {
        take({});
        return;
    }
    // Listed on the work pool, as for Auto Scan; the names are handed on
    // unless the asker went meanwhile.
    RunThen(
        [plan = *plan] { return ListScanFolders(plan); }, this,
        [this, plan = *plan, asker, take](const ScanListings& listings) {
            if (!asker)
                return;
            QStringList names;
            ScanListedFolders(
                plan, listings,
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
    QString text = tr("Nothing new in MAME's folders");
    if (added > 0)
        //: %1 is a number of games, such as "2 games".
        text = tr("Auto Scan added %1").arg(GamesText(added));
    // Each further clause is joined to the summary; the summary then ends.
    const auto join = [&text](const QString& clause) {
        //: Joins a further clause to Auto Scan's summary.
        text = tr("%1; %2").arg(text, clause);
    };
    if (!notGames.isEmpty())
        //: The English form for one is "1 BIOS set or device passed over".
        join(tr("%Ln BIOS sets and devices passed over", nullptr, int(notGames.size())));
    if (!passedOver.isEmpty()) {
        //: The English form for one is "1 file in MAME's ROM folders is no machine MAME knows".
        join(tr("%Ln files in MAME's ROM folders are no machines MAME knows", nullptr,
                int(passedOver.size())));
        //: %1 is a list of file names, one a line.
        told.details = tr("Passed over:\n%1").arg(NamesText(passedOver));
    }
    if (!notGames.isEmpty()) {
        if (!told.details.isEmpty())
            told.details += QStringLiteral("\n\n");
        //: %1 is a list of machine names, one a line.
        told.details += tr("Not games (BIOS sets, devices):\n%1").arg(NamesText(notGames));
    }
    //: Ends Auto Scan's summary.
    told.text = tr("%1.").arg(text);
    return told;
}

} // namespace zarvel
