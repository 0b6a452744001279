#pragma once

#include "kept_file.h"
#include "machine_facts.h"

#include "mame_config.h"
#include "mame_query.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace zarvel {

class FileSystem;
class MameListReader;

// The user's MAME: the program Setup names, what identifies it, and what it
// said of itself (where it keeps its files, which machines it knows). Its
// questions run in the background, one at a time, each bounded and
// cancellable; what they learn is kept while the program and its ini files
// stay the same, and the list of machines and the facts also in files in
// the kept files' folder (keptFolder).
class Mame : public QObject {
    Q_OBJECT
public:
    Mame(FileSystem& fs, QString keptFolder, QObject* parent = nullptr);
    ~Mame() override;

    // Another path is another MAME: what the last one said no longer holds,
    // and a question still running for it is stopped.
    void SetPath(const QString& path);
    const QString& Path() const { return m_path; }
    bool IsSet() const { return !m_path.isEmpty(); }
    // MAME given as the system names its program ("/usr/games/mame"), not
    // the DOS layout of MAME.EXE with game folders beside it.
    bool IsProgram() const;
    // The first word of MAME's command line, in MAME's folder.
    QString ProgramName() const;
    QString ProgramHostPath() const;
    // The one answer to "is this the same MAME?": the program and the ini
    // files it reads, as they are now.
    QString Identity() const;

    // What MAME said of its folders; known only while it holds.
    const MameConfig& Config() const;
    // Where MAME looks for a game's files: its own ROM folders where it told
    // them, else its folder (the DOS layout).
    QStringList RomFolders() const;
    // MAME's machines (short name -> description) while they hold; nullptr
    // until asked.
    const QHash<QString, QString>* Machines() const;
    // MAME's facts about its machines (year, maker, status, clones) while
    // they hold; nullptr until read.
    const MachineFacts* Facts() const;
    // The facts last told of the MAME at this path, without looking whether
    // its program changed since (which costs a look at its files): cheap
    // enough for every row of a list. nullptr when none were told.
    const MachineFacts* KeptFacts() const { return m_facts ? &*m_facts : nullptr; }

    // NeedFacts is tried once for each MAME: a MAME that cannot tell its
    // facts is said in factsFailed(), and what waits goes on without them.
    enum Need { NeedConfig = 1, NeedMachines = 2, NeedFacts = 4 };
    enum class Outcome { Ready, Failed, Stopped };
    // Asks MAME for what needs names and is not known, then calls then
    // (unless context is gone): Ready, Failed (reported through failed())
    // or Stopped. The configuration is asked only of a MAME given as a
    // program; the DOS layout has none and is Ready at once.
    void Prepare(int needs, QObject* context, std::function<void(Outcome)> then);
    // Asks where MAME keeps its files without telling the user: once for
    // each MAME, for the snapshots of the preview. configKnown() follows.
    void AskConfigQuietly();
    // Stops the question that runs and drops every one that waits.
    void Stop();
    bool IsAsking() const { return m_query != nullptr; }

    // The outside bounds of MAME's answers (tests make them small).
    void SetLimits(MameQuery::Limits limits) { m_limits = limits; }

signals:
    // A question the user waits for began: what the progress says.
    void asking(const QString& text);
    // No question the user waits for runs any more.
    void idle();
    // MAME could not answer: what the user is told, and MAME's own words.
    void failed(const QString& text, const QString& details);
    void configKnown();
    void factsKnown();
    // MAME's facts could not be read: why, in a sentence, and MAME's words.
    void factsFailed(const QString& text, const QString& details);

private:
    enum class Question { Config, Machines, Facts };
    struct Request {
        int needs = 0;
        bool quiet = false;
        QPointer<QObject> context;
        std::function<void(Outcome)> then;
    };
    void Pump();
    std::optional<Question> Missing(int needs) const;
    bool LoadKeptMachines();
    bool LoadKeptFacts();
    void FactsFailed(const QString& text, const QString& details);
    void Ask(Question question, bool quiet);
    void Answered(Question question, const QString& command);
    void Fail(const QString& text, const QString& details);
    void Finish(Outcome outcome, std::deque<Request> requests);
    bool Visible() const;

    FileSystem& m_fs;
    QString m_keptFolder;
    QString m_path;
    MameConfig m_config;
    QString m_configIdentity;
    QString m_quietlyAsked; // the identity the quiet question was asked of
    std::optional<QHash<QString, QString>> m_machines;
    QString m_machinesIdentity;
    std::deque<Request> m_requests;
    std::unique_ptr<MameQuery> m_query;
    Question m_asked = Question::Config;
    QString m_askedIdentity; // the MAME the running question is of
    QByteArray m_configOutput;
    std::unique_ptr<MameListReader> m_listReader;
    std::unique_ptr<MachineFactsReader> m_factsReader;
    std::optional<MachineFacts> m_facts;
    QString m_factsIdentity;
    bool m_factsRefused = false; // MAME's facts were refused, MAME stopped
    QString m_factsTried;        // the identity whose facts were asked and not told
    MameQuery::Limits m_limits;
    bool m_shownAsking = false;
    // The kept list is written here, off the window's thread.
    KeptFileWriter m_writer;
};

} // namespace zarvel
