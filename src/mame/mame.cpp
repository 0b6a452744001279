#include "mame.h"

#include "mame_exit.h"
#include "mame_list_cache.h"
#include "mame_location.h"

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
        return {QStringLiteral("Asking MAME where it keeps its files\u2026"),
                QStringLiteral("MAME's configuration"),
                QStringLiteral("MAME could not tell where it keeps its files.")};
    case Question::Machines:
        return {QStringLiteral("Reading MAME's list of machines\u2026"),
                QStringLiteral("MAME's list of machines"),
                QStringLiteral("MAME could not list its machines.")};
    case Question::Facts:
        break;
    }
    return {QStringLiteral("Reading MAME's facts about its machines\u2026"),
            QStringLiteral("MAME's machine facts"),
            QStringLiteral("MAME could not tell the facts about its machines.")};
}

// -showconfig is a few dozen lines; more than this is no configuration.
constexpr qint64 kLongestConfig = 1 << 20;
// -listxml of every machine is some 270 MB and 20 s; the reading holds
// little of it, so the bounds only stop a MAME that never ends.
constexpr qint64 kLongestFacts = qint64(1) << 30;
constexpr int kFactsSeconds = 600;

} // namespace

Mame::Mame(FileSystem& fs, QString keptFolder, QObject* parent)
    : QObject(parent), m_fs(fs), m_keptFolder(std::move(keptFolder)) {}

Mame::~Mame() {
    if (m_query)
        m_query->Cancel();
}

void Mame::SetPath(const QString& path) {
    if (path == m_path)
        return;
    Stop();
    m_path = path;
    m_config = MameConfig();
    m_configIdentity.clear();
    m_quietlyAsked.clear();
    m_machines.reset();
    m_machinesIdentity.clear();
    m_facts.reset();
    m_factsIdentity.clear();
    m_factsTried.clear();
}

bool Mame::IsProgram() const {
    return LocateMameProgram(m_path, m_fs).has_value();
}

QString Mame::ProgramName() const {
    return MameProgramName(m_path, m_fs);
}

QString Mame::ProgramHostPath() const {
    if (const auto program = LocateMameProgram(m_path, m_fs))
        return program->programPath;
    return m_fs.ToHostPath(m_path);
}

QString Mame::Identity() const {
    // MAME's answers hold while its program and the ini files it reads are
    // as they were.
    const QString program = ProgramHostPath();
    QString identity = m_path;
    for (const QString& file :
         {program, QFileInfo(program).absolutePath() + QStringLiteral("/mame.ini"),
          QDir::homePath() + QStringLiteral("/.mame/mame.ini"),
          QStringLiteral("/etc/mame/mame.ini")}) {
        const FileStamp s = ReadFileStamp(file);
        identity += QStringLiteral("|%1:%2:%3").arg(s.size).arg(s.modifiedNs).arg(s.inode);
    }
    return identity;
}

const MameConfig& Mame::Config() const {
    static const MameConfig unknown;
    return m_config.known && m_configIdentity == Identity() ? m_config : unknown;
}

QStringList Mame::RomFolders() const {
    const MameConfig& config = Config();
    if (config.known && !config.romPaths.isEmpty())
        return config.romPaths;
    return {QFileInfo(ProgramHostPath()).absolutePath()};
}

const QHash<QString, QString>* Mame::Machines() const {
    return m_machines && m_machinesIdentity == Identity() ? &*m_machines : nullptr;
}

const MachineFacts* Mame::Facts() const {
    return m_facts && m_factsIdentity == Identity() ? &*m_facts : nullptr;
}

void Mame::Prepare(int needs, QObject* context, std::function<void(Outcome)> then) {
    // MAME's facts take long and nothing waits on them but the list's
    // columns: a question that does not need them goes first (a Run, a ROM
    // check), and the facts are asked again after it.
    if (m_query && m_asked == Question::Facts && !(needs & NeedFacts)) {
        if (!Missing(needs)) {
            // Known already: answered at once, and the facts read on.
            std::deque<Request> one;
            one.push_back({needs, false, context, std::move(then)});
            Finish(Outcome::Ready, std::move(one));
            return;
        }
        m_factsRefused = false;
        m_query->Cancel();
        m_query.reset();
        m_factsReader.reset();
        m_requests.push_front({needs, false, context, std::move(then)});
        m_shownAsking = false;
        Pump();
        return;
    }
    m_requests.push_back({needs, false, context, std::move(then)});
    if (m_query && !m_shownAsking) {
        m_shownAsking = true;
        emit asking(TextsOf(m_asked).progress);
    }
    Pump();
}

void Mame::AskConfigQuietly() {
    if (!IsProgram() || Config().known || m_quietlyAsked == Identity())
        return;
    m_quietlyAsked = Identity();
    m_requests.push_back({NeedConfig, true, nullptr, {}});
    Pump();
}

void Mame::Stop() {
    m_factsRefused = false;
    if (m_query)
        m_query->Cancel();
    m_query.reset();
    Finish(Outcome::Stopped, std::exchange(m_requests, {}));
    if (m_shownAsking) {
        m_shownAsking = false;
        emit idle();
    }
}

bool Mame::Visible() const {
    for (const Request& request : m_requests)
        if (!request.quiet)
            return true;
    return false;
}

std::optional<Mame::Question> Mame::Missing(int needs) const {
    if ((needs & NeedConfig) && IsProgram() && !Config().known)
        return Question::Config;
    if ((needs & NeedMachines) && !Machines())
        return Question::Machines;
    if ((needs & NeedFacts) && IsProgram() && !Facts() && m_factsTried != Identity())
        return Question::Facts;
    return std::nullopt;
}

bool Mame::LoadKeptMachines() {
    auto kept = LoadMameList(MameListCachePath(m_keptFolder), ProgramHostPath());
    if (!kept)
        return false;
    m_machines = std::move(*kept);
    m_machinesIdentity = Identity();
    return true;
}

bool Mame::LoadKeptFacts() {
    auto kept = LoadMachineFacts(MachineFactsPath(m_keptFolder), ProgramHostPath());
    if (!kept)
        return false;
    m_facts = std::move(*kept);
    m_factsIdentity = Identity();
    emit factsKnown();
    return true;
}

void Mame::Pump() {
    while (!m_query && !m_requests.empty()) {
        const Request& front = m_requests.front();
        std::optional<Question> missing = Missing(front.needs);
        if ((missing == Question::Machines && LoadKeptMachines()) ||
            (missing == Question::Facts && LoadKeptFacts()))
            missing = Missing(front.needs);
        if (missing) {
            Ask(*missing, front.quiet);
            continue; // asking, or every request failed
        }
        Request done = std::move(m_requests.front());
        m_requests.pop_front();
        std::deque<Request> one;
        one.push_back(std::move(done));
        Finish(Outcome::Ready, std::move(one));
    }
    if (!m_query && m_shownAsking) {
        m_shownAsking = false;
        emit idle();
    }
}

void Mame::Ask(Question question, bool quiet) {
    // MAME is asked the way Run starts it: by its name, in its folder, so
    // that it reads the same ini files.
    if (const MameDirectory entered = EnterMameDirectory(m_path, m_fs);
        entered != MameDirectory::Entered) {
        if (question == Question::Facts)
            FactsFailed(MameDirectoryMessage(entered), QString());
        else
            Fail(MameDirectoryMessage(entered), QString());
        return;
    }
    const bool config = question == Question::Config;
    const QString command =
        ProgramName() + (config                           ? QStringLiteral(" -showconfig")
                         : question == Question::Machines ? QStringLiteral(" -listfull")
                                                          : QStringLiteral(" -listxml"));
    MameQuery::Limits limits = m_limits;
    if (config)
        limits.outputBytes = std::min(limits.outputBytes, kLongestConfig);
    if (question == Question::Facts && limits.outputBytes == MameQuery::Limits().outputBytes) {
        limits.outputBytes = kLongestFacts;
        limits.seconds = std::max(limits.seconds, kFactsSeconds);
    }
    QString reason;
    m_query = MameQuery::Start(m_fs, command, &reason, limits);
    if (!m_query) {
        const QString text = QStringLiteral("MAME could not be started.\n\n%1").arg(reason);
        if (question == Question::Facts)
            FactsFailed(text, QString());
        else
            Fail(text, QString());
        return;
    }
    m_asked = question;
    m_askedIdentity = Identity();
    m_configOutput.clear();
    m_listReader = std::make_unique<MameListReader>();
    m_factsReader = std::make_unique<MachineFactsReader>();
    connect(m_query.get(), &MameQuery::output, this, [this, question](const QByteArray& chunk) {
        if (question == Question::Config) {
            m_configOutput += chunk;
        } else if (question == Question::Machines) {
            m_listReader->Feed(chunk);
        } else {
            m_factsReader->Feed(chunk);
            // Output that is no list of facts stops MAME at once; nothing
            // comes from it after that.
            if (m_factsReader->Failed() && !m_factsRefused) {
                m_factsRefused = true;
                m_query->Cancel();
                QTimer::singleShot(0, this, [this] {
                    if (!m_factsRefused)
                        return; // stopped meanwhile
                    m_factsRefused = false;
                    m_query.reset();
                    FactsFailed(TextsOf(Question::Facts).failure + QStringLiteral("\n\n") +
                                    m_factsReader->Error(),
                                QString());
                });
            }
        }
    });
    connect(
        m_query.get(), &MameQuery::finished, this,
        [this, question, command] { Answered(question, command); }, Qt::QueuedConnection);
    if (!quiet) {
        m_shownAsking = true;
        emit asking(TextsOf(question).progress);
    }
}

void Mame::Answered(Question question, const QString& command) {
    if (!m_query || !m_query->isFinished())
        return;
    const std::unique_ptr<MameQuery> query = std::move(m_query);
    const bool config = question == Question::Config;
    const QuestionTexts texts = TextsOf(question);
    const auto fail = [&](const QString& text, const QString& details) {
        if (question == Question::Facts)
            FactsFailed(text, details);
        else
            Fail(text, details);
    };
    GameStart start;
    start.description = texts.subject;
    // MAME's folder as the user named MAME: the system's path for a program.
    start.folder = IsProgram()
                       ? QDir::toNativeSeparators(QFileInfo(ProgramHostPath()).absolutePath())
                       : m_fs.CurrentDirectory();
    start.commandLine = command;
    if (question == Question::Facts && m_factsReader->Failed()) {
        fail(texts.failure + QStringLiteral("\n\n") + m_factsReader->Error(), QString());
        return;
    }
    if (!query->stopReason().isEmpty()) {
        fail(texts.failure + QStringLiteral("\n\n") + query->stopReason(),
             QString::fromLocal8Bit(query->end().errors));
        return;
    }
    if (const auto report = ExplainMameExit(query->end(), start)) {
        fail(texts.failure + QStringLiteral("\n\n") + report->text, report->details);
        return;
    }
    if (question == Question::Facts && !m_factsReader->Finish()) {
        fail(texts.failure + QStringLiteral("\n\n") + m_factsReader->Error(), QString());
        return;
    }
    // An answer of a MAME that changed meanwhile is dropped; the next
    // round asks the MAME that is there now.
    if (m_askedIdentity == Identity()) {
        if (config) {
            m_config = ParseShowConfig(m_configOutput, QFileInfo(ProgramHostPath()).absolutePath(),
                                       ProcessEnvironment());
            m_config.known = true;
            m_configIdentity = m_askedIdentity;
            emit configKnown();
        } else if (question == Question::Facts) {
            m_facts = m_factsReader->Take();
            m_factsIdentity = m_askedIdentity;
            m_writer.Write([path = MachineFactsPath(m_keptFolder), program = ProgramHostPath(),
                            facts = *m_facts] { SaveMachineFacts(path, program, facts); });
            emit factsKnown();
        } else {
            m_listReader->Finish();
            m_machines = m_listReader->descriptions();
            m_machinesIdentity = m_askedIdentity;
            // The kept copy is a convenience: a failure to write it only
            // means MAME is asked again next time.
            m_writer.Write([path = MameListCachePath(m_keptFolder), program = ProgramHostPath(),
                            machines = *m_machines] { SaveMameList(path, program, machines); });
        }
    }
    m_configOutput.clear();
    m_listReader.reset();
    m_factsReader.reset();
    Pump();
}

void Mame::FactsFailed(const QString& text, const QString& details) {
    // The facts add to what the list shows; what waits for them goes on
    // without them, and they are not asked again of this MAME.
    m_factsTried = Identity();
    m_factsReader.reset();
    emit factsFailed(text, details);
    Pump();
}

void Mame::Fail(const QString& text, const QString& details) {
    const bool quiet = !Visible();
    std::deque<Request> waiting = std::exchange(m_requests, {});
    if (!quiet)
        emit failed(text, details);
    Finish(Outcome::Failed, std::move(waiting));
    Pump();
}

void Mame::Finish(Outcome outcome, std::deque<Request> requests) {
    for (Request& request : requests)
        if (request.then && request.context)
            request.then(outcome);
}

} // namespace zarvel
