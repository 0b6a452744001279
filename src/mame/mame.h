#pragma once

#include "kept_file.h"
#include "machine_facts.h"

#include "mame_config.h"
#include "mame_exit.h"
#include "mame_identity.h"
#include "mame_location.h"
#include "mame_query.h"
#include "support_paths.h"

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

// The user's MAME: the program Setup names, where it is (its location, found
// once for its path), what identifies it (its identity), and what it said of
// itself (where it keeps its files, which machines it knows). Its questions
// run in the background, one at a time, each bounded and cancellable; what
// they learn is kept while MAME's identity stays the same (the configuration
// also while its ini files do), and the list of machines and the facts also
// in files in the kept files' folder (keptFolder). A program replaced at the
// same path is noticed at the next question (or CheckProgram): what the old
// one said is dropped, programChanged() says so, and MAME is asked again.
class Mame : public QObject {
    Q_OBJECT
public:
    Mame(FileSystem& fs, QString keptFolder, QObject* parent = nullptr);
    ~Mame() override;

    // Another path is another MAME: what the last one said no longer holds,
    // and a question still running for it is stopped. MAME is located and
    // identified here.
    void SetPath(const QString& path);
    const QString& Path() const { return m_path; }
    bool IsSet() const { return !m_path.isEmpty(); }
    // Where MAME is, found once for its path (and again when its program
    // changed): every start of MAME goes by it.
    const MameLocation& Location() const { return m_location; }
    // MAME given as the system names its program ("/usr/games/mame"), not
    // the DOS layout of MAME.EXE with game folders beside it.
    bool IsProgram() const { return !m_location.dosLayout; }
    // The first word of MAME's command line, in MAME's folder.
    const QString& ProgramName() const { return m_location.commandWord; }
    const QString& ProgramHostPath() const { return m_location.programPath; }
    // The one answer to "is this the same MAME?": the program and its stamp
    // when it was last looked at (at SetPath, at each question, at
    // CheckProgram).
    const MameIdentity& Identity() const { return m_identity; }
    // Looks whether the program at MAME's path is still the one identified
    // (the window asks when it is activated: MAME may have been upgraded
    // meanwhile). When it is not, what the old one said is dropped,
    // programChanged() follows, and true is returned.
    bool CheckProgram();

    // What MAME said of its folders; known only while it holds.
    const MameConfig& Config() const;
    // Where MAME's menus find its support files (history, categories,
    // artwork), from the ui.ini MAME reads, looked at when MAME told its
    // configuration (at once for the DOS layout, which tells none); known
    // false until then.
    SupportPaths SupportFolders() const;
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
    bool IsAsking() const { return m_query || m_factsQuery; }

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
    // The program at MAME's path is another than the one that answered (an
    // upgrade in place): its configuration, machines and facts are dropped,
    // and whoever keeps other answers of MAME's drops them too.
    void programChanged();

private:
    enum class Question { Config, Machines, Facts };
    struct Request {
        int needs = 0;
        bool quiet = false;
        QPointer<QObject> context;
        std::function<void(Outcome)> then;
    };
    void Forget();
    // Whether the configuration is to be asked quietly: not known, and not
    // asked so of this MAME with its ini files as they are.
    bool ConfigWanted() const;
    void Pump();
    // Serves the first request the facts' reading does not hold up: asks
    // what it misses, or answers it. False when nothing more can be done
    // now.
    bool Step();
    // What the progress says: the short question the user waits for, else
    // the facts they wait for; nothing when no question is shown.
    void ShowProgress();
    std::optional<Question> Missing(int needs) const;
    bool LoadKeptMachines();
    bool LoadKeptFacts();
    void Ask(Question question, bool quiet);
    void Listen(MameQuery& query, Question question, const QString& command);
    // The MAME a question is asked of, and the folder it runs in.
    MameIdentity& AskedOf(Question question) {
        return question == Question::Facts ? m_factsAsked : m_askedIdentity;
    }
    QString& FolderOf(Question question) {
        return question == Question::Facts ? m_factsFolder : m_askedFolder;
    }
    MameQuery::Limits LimitsFor(Question question) const;
    void ReadAnswer(Question question, const QByteArray& chunk);
    void RefuseFacts();
    void Answered(Question question, const QString& command);
    // Why MAME's answer to a question that ended is no answer; nothing
    // when it is one.
    std::optional<MameExitReport> Refusal(Question question, const MameQuery& query,
                                          const QString& command);
    void Keep(Question question);
    // The one way a question fails: the facts are said in factsFailed()
    // and what waits goes on without them; any other question fails what
    // waits for it.
    void Failed(Question question, const QString& text, const QString& details);
    void FactsFailed(const QString& text, const QString& details);
    void Fail(Question question, const QString& text, const QString& details);
    void Finish(Outcome outcome, std::deque<Request> requests);

    FileSystem& m_fs;
    QString m_keptFolder;
    QString m_path;
    MameLocation m_location;
    MameIdentity m_identity;
    MameConfig m_config;
    MameIdentity m_configIdentity;
    QByteArray m_configFiles;       // the stamps of the ini files the configuration was read with
    MameIdentity m_quietlyAsked;    // the identity the quiet question was asked of
    QByteArray m_quietlyAskedFiles; // and the stamps of its ini files then
    SupportPaths m_support;         // found with the configuration
    std::optional<QHash<QString, QString>> m_machines;
    MameIdentity m_machinesIdentity;
    std::deque<Request> m_requests;
    // The short questions (configuration, machines) one at a time; MAME's
    // facts, which take it long, in a question of their own beside them,
    // held back while a short one runs (the two would share the
    // processors) and never asked again for it.
    std::unique_ptr<MameQuery> m_query;
    Question m_asked = Question::Config;
    MameIdentity m_askedIdentity; // the MAME the running question is of
    QString m_askedFolder;        // the folder it runs in (a host path)
    bool m_queryQuiet = true;     // the user does not wait for it
    std::unique_ptr<MameQuery> m_factsQuery;
    MameIdentity m_factsAsked;
    QString m_factsFolder;
    bool m_factsQuiet = true;
    QByteArray m_configOutput;
    std::unique_ptr<MameListReader> m_listReader;
    std::unique_ptr<BackgroundFactsReader> m_factsReader; // reads on the work pool
    std::optional<MachineFacts> m_facts;
    MameIdentity m_factsIdentity;
    bool m_factsRefused = false; // MAME's facts were refused, MAME stopped
    MameIdentity m_factsTried;   // the identity whose facts were asked and not told
    MameQuery::Limits m_limits;
    QString m_shownProgress; // what asking() said last; empty after idle()
    // The kept list is written here, off the window's thread.
    KeptFileWriter m_writer;
};

} // namespace zarvel
