#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>

namespace zarvel {

class Catalogue;
class FileSystem;
class GameOptionSets;
class Mame;
class MessageService;
class OptionSchema;
class PlayRecords;

// Run: starts MAME for the selected game with its options and
// watches the run. The status bar says that MAME is coming while it opens
// its window; a run counts as a play when MAME ran the game for a while and
// ended without an error. A second Run of a game that MAME is still opening
// starts nothing: one start for one intent.
class GameStarter : public QObject {
    Q_OBJECT
public:
    GameStarter(Mame& mame, FileSystem& fs, MessageService& messages, Catalogue& catalogue,
                OptionSchema& options, const GameOptionSets& gameOptions, PlayRecords& records,
                QObject* parent = nullptr);

    void Run();
    // How long MAME must run a game for it to count as played (tests
    // shorten it).
    void SetMinimumPlaySeconds(qint64 seconds) { m_minimumPlaySeconds = seconds; }

signals:
    // What the status bar says while MAME opens, for ms milliseconds.
    void starting(const QString& text, int ms);
    // MAME ended the run that starting() told of.
    void ended(const QString& startingText);
    // A play was counted: what the status bar says of it.
    void played(const QString& text);

private:
    void Start();
    void Ended(const QString& directory, const QString& description, qint64 ms, bool well);

    Mame& m_mame;
    FileSystem& m_fs;
    MessageService& m_messages;
    Catalogue& m_catalogue;
    OptionSchema& m_options;
    const GameOptionSets& m_gameOptions;
    PlayRecords& m_records;
    qint64 m_minimumPlaySeconds;
    // The games MAME runs now, with the time since each was started.
    QHash<QString, QElapsedTimer> m_running;
    bool m_askingFolders = false; // a Run waits for MAME's ROM folders
    static constexpr int kStartingMs = 4000;
};

} // namespace zarvel
