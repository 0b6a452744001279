#include "mame.h"

#include "mame_list_cache.h"

#include "platform/file_stamp.h"
#include "platform/file_system.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace zarvel {

namespace {

// What the progress says while MAME answers, what is asked for, and what a
// failure report begins with.
struct QuestionTexts {
    QString progress, subject, failure;
};

template <typename Question> QuestionTexts TextsOf(Question question) {
    switch (question) {
    case Question::Config:
        return {Mame::tr("Asking MAME where it keeps its files\u2026"),
                //: What MAME was asked for, as in "MAME crashed while running "%1"."
                Mame::tr("MAME's configuration"),
                Mame::tr("MAME could not tell where it keeps its files.")};
    case Question::Machines:
        return {Mame::tr("Reading MAME's list of machines\u2026"),
                //: What MAME was asked for, as in "MAME crashed while running "%1"."
                Mame::tr("MAME's list of machines"), Mame::tr("MAME could not list its machines.")};
    case Question::Facts:
        break;
    }
    return {Mame::tr("Reading MAME's facts about its machines\u2026"),
            //: What MAME was asked for, as in "MAME crashed while running "%1"."
            Mame::tr("MAME's machine facts"),
            Mame::tr("MAME could not tell the facts about its machines.")};
}

// -showconfig is a few dozen lines; more than this is no configuration.
constexpr qint64 kLongestConfig = 1 << 20;
// -listxml of every machine is some 270 MB and 20 s; the reading holds
// little of it, so the bounds only stop a MAME that never ends.
constexpr qint64 kLongestFacts = qint64(1) << 30;
constexpr int kFactsSeconds = 600;

// The ini files MAME reads its configuration from, as they are now: what
// MAME said of its folders holds while they, and its program, stay the same.
QByteArray ConfigFileStamps(const QString& program) {
    QByteArray stamps;
    for (const QString& file : {QFileInfo(program).absolutePath() + QStringLiteral("/mame.ini"),
                                QDir::homePath() + QStringLiteral("/.mame/mame.ini"),
                                QStringLiteral("/etc/mame/mame.ini")}) {
        const FileStamp s = ReadFileStamp(file);
        stamps += QByteArray::number(s.size) + ':' + QByteArray::number(s.modifiedNs) + ':' +
                  QByteArray::number(s.inode) + '|';
    }
    return stamps;
}

} // namespace

Mame::Mame(FileSystem& fs, QString keptFolder, QObject* parent)
    : QObject(parent), m_fs(fs), m_keptFolder(std::move(keptFolder)) {}

Mame::~Mame() {
    for (MameQuery* query : {m_query.get(), m_factsQuery.get()})
        if (query)
            query->Cancel();
}

void Mame::SetPath(const QString& path) {
    if (path == m_path)
        return;
    Stop();
    m_path = path;
    m_location = LocateMame(path, m_fs);
    m_identity = MameIdentity::Of(m_location.programPath);
    Forget();
}

bool Mame::CheckProgram() {
    if (!IsSet())
        return false;
    MameLocation location = LocateMame(m_path, m_fs);
    MameIdentity identity = MameIdentity::Of(location.programPath);
    if (identity == m_identity && location == m_location)
        return false;
    // Another program at MAME's path (an upgrade in place): what the old one
    // said is dropped. A question it is answering now is answered for the
    // old one: its answer is dropped when it comes, and the new one asked.
    m_location = std::move(location);
    m_identity = std::move(identity);
    Forget();
    emit programChanged();
    return true;
}

void Mame::Forget() {
    m_config = MameConfig();
    m_configIdentity = {};
    m_configFiles.clear();
    m_quietlyAsked = {};
    m_quietlyAskedFiles.clear();
    // The DOS layout tells no configuration: its support folders are known
    // from its place alone.
    m_support = m_location.dosLayout
                    ? FindSupportPaths(MameConfig(), m_location, ProcessEnvironment())
                    : SupportPaths();
    m_machines.reset();
    m_machinesIdentity = {};
    m_facts.reset();
    m_factsIdentity = {};
    m_factsTried = {};
}

const MameConfig& Mame::Config() const {
    static const MameConfig unknown;
    return m_config.known && m_configIdentity == m_identity &&
                   m_configFiles == ConfigFileStamps(ProgramHostPath())
               ? m_config
               : unknown;
}

SupportPaths Mame::SupportFolders() const {
    return !IsProgram() || Config().known ? m_support : SupportPaths();
}

QStringList Mame::RomFolders() const {
    const MameConfig& config = Config();
    if (config.known && !config.romPaths.isEmpty())
        return config.romPaths;
    return {QFileInfo(ProgramHostPath()).absolutePath()};
}

const QHash<QString, QString>* Mame::Machines() const {
    return m_machines && m_machinesIdentity == m_identity ? &*m_machines : nullptr;
}

const MachineFacts* Mame::Facts() const {
    return m_facts && m_factsIdentity == m_identity ? &*m_facts : nullptr;
}

void Mame::Prepare(int needs, QObject* context, std::function<void(Outcome)> then) {
    // A question to MAME looks first whether MAME is still the program
    // that answered before.
    CheckProgram();
    m_requests.push_back({needs, false, context, std::move(then)});
    // The user waits now: a quiet question running is shown.
    if (m_query)
        m_queryQuiet = false;
    Pump();
}

void Mame::AskConfigQuietly() {
    CheckProgram();
    if (!ConfigWanted())
        return;
    m_quietlyAsked = m_identity;
    m_quietlyAskedFiles = ConfigFileStamps(ProgramHostPath());
    m_requests.push_back({NeedConfig, true, nullptr, {}});
    Pump();
}

bool Mame::ConfigWanted() const {
    // Asked quietly once for each MAME and each state of its ini files: a
    // MAME that cannot tell is not asked again and again.
    return IsProgram() && !Config().known &&
           (m_quietlyAsked != m_identity ||
            m_quietlyAskedFiles != ConfigFileStamps(ProgramHostPath()));
}

void Mame::Stop() {
    m_factsRefused = false;
    for (std::unique_ptr<MameQuery>* query : {&m_query, &m_factsQuery}) {
        if (*query)
            (*query)->Cancel();
        query->reset();
    }
    m_factsReader.reset(); // what its reading still brings is dropped
    Finish(Outcome::Stopped, std::exchange(m_requests, {}));
    ShowProgress();
}

std::optional<Mame::Question> Mame::Missing(int needs) const {
    if ((needs & NeedConfig) && IsProgram() && !Config().known)
        return Question::Config;
    if ((needs & NeedMachines) && !Machines())
        return Question::Machines;
    if ((needs & NeedFacts) && IsProgram() && !Facts() && m_factsTried != m_identity)
        return Question::Facts;
    return std::nullopt;
}

bool Mame::LoadKeptMachines() {
    auto kept = LoadMameList(MameListCachePath(m_keptFolder), m_identity);
    if (!kept)
        return false;
    m_machines = std::move(*kept);
    m_machinesIdentity = m_identity;
    return true;
}

bool Mame::LoadKeptFacts() {
    auto kept = LoadMachineFacts(MachineFactsPath(m_keptFolder), m_identity);
    if (!kept)
        return false;
    m_facts = std::move(*kept);
    m_factsIdentity = m_identity;
    emit factsKnown();
    return true;
}

void Mame::Pump() {
    while (Step()) {
    }
    ShowProgress();
}

bool Mame::Step() {
    // MAME's facts take long and nothing waits on them but the list's
    // columns: a request that does not need them is served beside their
    // reading (a Run, Auto Scan, a ROM check, the preview's snapshots).
    for (auto it = m_requests.begin(); it != m_requests.end(); ++it) {
        std::optional<Question> missing = Missing(it->needs);
        if ((missing == Question::Machines && !m_query && LoadKeptMachines()) ||
            (missing == Question::Facts && !m_factsQuery && LoadKeptFacts()))
            missing = Missing(it->needs);
        if (missing == Question::Facts && m_factsQuery)
            continue; // it waits for them; the next may go beside them
        if (missing && m_query)
            return false; // one short question at a time, in order
        if (missing == Question::Facts && ConfigWanted()) {
            // The preview's snapshots need MAME's folders: that short
            // question goes before the facts, which take MAME long.
            m_quietlyAsked = m_identity;
            m_quietlyAskedFiles = ConfigFileStamps(ProgramHostPath());
            m_requests.push_front({NeedConfig, true, nullptr, {}});
            return true;
        }
        if (missing) {
            Ask(*missing, it->quiet);
            return true; // asking, or what waited for it failed
        }
        std::deque<Request> one;
        one.push_back(std::move(*it));
        m_requests.erase(it);
        Finish(Outcome::Ready, std::move(one));
        return true;
    }
    return false;
}

void Mame::ShowProgress() {
    QString progress;
    if (m_query && !m_queryQuiet)
        progress = TextsOf(m_asked).progress;
    else if (m_factsQuery && !m_factsQuiet)
        progress = TextsOf(Question::Facts).progress;
    if (progress == m_shownProgress)
        return;
    m_shownProgress = progress;
    if (progress.isEmpty())
        emit idle();
    else
        emit asking(progress);
}

void Mame::Ask(Question question, bool quiet) {
    const bool facts = question == Question::Facts;
    AskedOf(question) = m_identity;
    // MAME is asked the way Run starts it: by its name, in its folder, so
    // that it reads the same ini files.
    const MameFolder entered = EnterMameFolder(m_location, m_fs);
    if (entered.entered != MameDirectory::Entered) {
        Failed(question, MameDirectoryMessage(entered.entered), QString());
        return;
    }
    FolderOf(question) = entered.folder;
    const QString command =
        ProgramName() + (question == Question::Config     ? QStringLiteral(" -showconfig")
                         : question == Question::Machines ? QStringLiteral(" -listfull")
                                                          : QStringLiteral(" -listxml"));
    if (question == Question::Config)
        m_configFiles = ConfigFileStamps(ProgramHostPath());
    QString reason;
    std::unique_ptr<MameQuery> query =
        MameQuery::Start(m_fs, command, &reason, LimitsFor(question));
    if (!query) {
        Failed(question, tr("MAME could not be started.\n\n%1").arg(reason), QString());
        return;
    }
    if (facts) {
        m_factsReader = std::make_unique<BackgroundFactsReader>();
        connect(m_factsReader.get(), &BackgroundFactsReader::refused, this, &Mame::RefuseFacts);
        m_factsQuery = std::move(query);
        m_factsQuiet = quiet;
    } else {
        m_asked = question;
        m_configOutput.clear();
        m_listReader = std::make_unique<MameListReader>();
        m_query = std::move(query);
        m_queryQuiet = quiet;
        // MAME writing its facts waits meanwhile: the short question
        // would otherwise share the processors with it.
        if (m_factsQuery)
            m_factsQuery->Hold(true);
    }
    Listen(facts ? *m_factsQuery : *m_query, question, command);
}

void Mame::Listen(MameQuery& query, Question question, const QString& command) {
    connect(&query, &MameQuery::output, this,
            [this, question](const QByteArray& chunk) { ReadAnswer(question, chunk); });
    connect(
        &query, &MameQuery::finished, this,
        [this, question, command] { Answered(question, command); }, Qt::QueuedConnection);
}

MameQuery::Limits Mame::LimitsFor(Question question) const {
    MameQuery::Limits limits = m_limits;
    if (question == Question::Config)
        limits.outputBytes = std::min(limits.outputBytes, kLongestConfig);
    if (question == Question::Facts && limits.outputBytes == MameQuery::Limits().outputBytes) {
        limits.outputBytes = kLongestFacts;
        limits.seconds = std::max(limits.seconds, kFactsSeconds);
    }
    return limits;
}

void Mame::ReadAnswer(Question question, const QByteArray& chunk) {
    if (question == Question::Config) {
        m_configOutput += chunk;
        return;
    }
    if (question == Question::Machines) {
        m_listReader->Feed(chunk);
        return;
    }
    m_factsReader->Feed(chunk);
}

void Mame::RefuseFacts() {
    // Output that is no list of facts stops MAME at once; nothing comes
    // from it after that.
    if (m_factsRefused || !m_factsQuery)
        return;
    m_factsRefused = true;
    m_factsQuery->Cancel();
    QTimer::singleShot(0, this, [this] {
        if (!m_factsRefused)
            return; // stopped meanwhile
        m_factsRefused = false;
        m_factsQuery.reset();
        FactsFailed(TextsOf(Question::Facts).failure + QStringLiteral("\n\n") +
                        m_factsReader->Error(),
                    QString());
    });
}

void Mame::Answered(Question question, const QString& command) {
    const bool facts = question == Question::Facts;
    std::unique_ptr<MameQuery>& running = facts ? m_factsQuery : m_query;
    if (!running || !running->isFinished())
        return;
    // MAME's facts are read on the work pool: their reading ends before the
    // answer is judged (not after a refusal, which RefuseFacts says).
    if (facts && !m_factsReader->IsDone()) {
        m_factsReader->Finish([this, question, command] { Answered(question, command); });
        return;
    }
    const std::unique_ptr<MameQuery> query = std::move(running);
    // The facts' reading goes on where it was held.
    if (!facts && m_factsQuery)
        m_factsQuery->Hold(false);
    if (const std::optional<MameExitReport> refusal = Refusal(question, *query, command)) {
        Failed(question, TextsOf(question).failure + QStringLiteral("\n\n") + refusal->text,
               refusal->details);
        return;
    }
    // An answer of a MAME that changed meanwhile is dropped; the next
    // round asks the MAME that is there now.
    if (AskedOf(question) == m_identity)
        Keep(question);
    if (facts) {
        m_factsReader.reset();
    } else {
        m_configOutput.clear();
        m_listReader.reset();
    }
    Pump();
}

std::optional<MameExitReport> Mame::Refusal(Question question, const MameQuery& query,
                                            const QString& command) {
    const bool facts = question == Question::Facts;
    if (facts && m_factsReader->Failed())
        return MameExitReport{m_factsReader->Error(), QString()};
    if (!query.stopReason().isEmpty())
        return MameExitReport{query.stopReason(), QString::fromLocal8Bit(query.end().errors)};
    GameStart start;
    start.description = TextsOf(question).subject;
    start.folder = MameFolderText(m_location, FolderOf(question), m_fs);
    start.commandLine = command;
    if (std::optional<MameExitReport> report = ExplainMameExit(query.end(), start))
        return report;
    if (facts && !m_factsReader->Whole())
        return MameExitReport{m_factsReader->Error(), QString()};
    return std::nullopt;
}

void Mame::Keep(Question question) {
    // What MAME answered is kept under the identity of the MAME asked, in
    // memory and in the kept files, whatever the program is by the time the
    // file is written.
    const MameIdentity identity = AskedOf(question);
    if (question == Question::Config) {
        m_config = ParseShowConfig(m_configOutput, QFileInfo(ProgramHostPath()).absolutePath(),
                                   ProcessEnvironment());
        m_config.known = true;
        m_configIdentity = identity;
        m_support = FindSupportPaths(m_config, m_location, ProcessEnvironment());
        emit configKnown();
    } else if (question == Question::Facts) {
        m_facts = m_factsReader->Take();
        m_factsIdentity = identity;
        m_writer.Write([path = MachineFactsPath(m_keptFolder), identity, facts = *m_facts] {
            SaveMachineFacts(path, identity, facts);
        });
        emit factsKnown();
    } else {
        m_listReader->Finish();
        m_machines = m_listReader->descriptions();
        m_machinesIdentity = identity;
        // The kept copy is a convenience: a failure to write it only
        // means MAME is asked again next time.
        m_writer.Write([path = MameListCachePath(m_keptFolder), identity, machines = *m_machines] {
            SaveMameList(path, identity, machines);
        });
    }
}

void Mame::Failed(Question question, const QString& text, const QString& details) {
    if (question == Question::Facts)
        FactsFailed(text, details);
    else
        Fail(question, text, details);
}

void Mame::FactsFailed(const QString& text, const QString& details) {
    // The facts add to what the list shows; what waits for them goes on
    // without them, and they are not asked again of this MAME.
    m_factsTried = m_factsAsked;
    m_factsReader.reset();
    emit factsFailed(text, details);
    Pump();
}

void Mame::Fail(Question question, const QString& text, const QString& details) {
    // What waits for the question that failed fails with it; what does not
    // need it (the facts behind the preview's quiet question) goes on. The
    // user is told only when a question they wait for failed.
    std::deque<Request> failing, rest;
    bool quiet = true;
    for (Request& request : m_requests) {
        const bool fails = Missing(request.needs) == question;
        quiet = quiet && (!fails || request.quiet);
        (fails ? failing : rest).push_back(std::move(request));
    }
    m_requests = std::move(rest);
    if (!quiet)
        emit failed(text, details);
    Finish(Outcome::Failed, std::move(failing));
    Pump();
}

void Mame::Finish(Outcome outcome, std::deque<Request> requests) {
    for (Request& request : requests)
        if (request.then && request.context)
            request.then(outcome);
}

} // namespace zarvel
