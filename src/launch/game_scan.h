#pragma once

#include "folder_scan.h"
#include "mame/machine_facts.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace zarvel {

class Catalogue;
class FileSystem;
class Mame;
class MessageService;

// Finds the game folders of MAME's folders that no game holds yet, for Auto
// Scan and for the directory picker. Where MAME is given as the system names
// its program, MAME is asked first (in the background) for its ROM folders
// and its machines; a MAME that cannot answer leaves its own folder to walk.
class GameScan : public QObject {
    Q_OBJECT
public:
    GameScan(Mame& mame, FileSystem& fs, MessageService& messages, Catalogue& catalogue,
             QObject* parent = nullptr);

    // Auto Scan: adds every new game to the catalogue; scanned() follows,
    // unless MAME's question is stopped, and nonGamesRemoved() when MAME's
    // facts were not known yet and told of BIOS sets or devices among them.
    void Start();
    bool IsWaiting() const { return m_waiting; }
    // The new game folders, handed to take once known (unless context is
    // gone); stopped is called instead when MAME's question is stopped.
    void FindNew(QObject* context, std::function<void(const QStringList&)> take,
                 std::function<void()> stopped);
    // What the status bar says after Auto Scan, and the files passed over
    // as its details.
    struct Told {
        QString text, details;
    };
    static Told Summary(qsizetype added, const QStringList& passedOver,
                        const QStringList& notGames = {});
    // Auto Scan and the picker pass over BIOS sets, devices and machines
    // that do not run, unless asked to take them too.
    void SetTakeNonGames(bool take) { m_takeNonGames = take; }

signals:
    void waitingChanged();
    // added: how many games; -1 when MAME's folder could not be walked (the
    // user has been told). passedOver: the files in MAME's ROM folders
    // that name no machine.
    // notGames: the BIOS sets, devices and machines that do not run, passed over.
    void scanned(qsizetype added, const QStringList& passedOver, const QStringList& notGames);
    // MAME's facts came after the scan: the BIOS sets, devices and machines
    // that do not run among the games it added went again; the scan's
    // summary as it stands now.
    void nonGamesRemoved(qsizetype added, const QStringList& passedOver,
                         const QStringList& notGames);

private:
    int Needs() const;
    MameFolders Folders(QStringList* passedOver, QStringList* notGames) const;
    // Auto Scan once MAME has answered: the folders listed and their
    // entries checked on the work pool.
    void Walk();
    // MAME's list and facts as Folders() gives them, copied for a task of
    // the work pool, and the folders' tests over the copies.
    struct MameCopy {
        std::optional<QHash<QString, QString>> machines;
        std::optional<MachineFacts> facts;
        MameFolders Folders() const;
    };
    std::shared_ptr<const MameCopy> CopyMame() const;
    // The picker's list once MAME has answered: the folders listed on the
    // work pool, the names handed to take unless asker is gone by then.
    void ListNew(const QPointer<QObject>& asker,
                 const std::function<void(const QStringList&)>& take);
    // Once MAME's facts are known, removes what the scan added that is no
    // game (unless non-games are taken by then).
    void PassOverNonGames(qsizetype count, const QStringList& passedOver, const QStringList& added);

    Mame& m_mame;
    FileSystem& m_fs;
    MessageService& m_messages;
    Catalogue& m_catalogue;
    bool m_waiting = false;
    bool m_takeNonGames = false;
};

} // namespace zarvel
