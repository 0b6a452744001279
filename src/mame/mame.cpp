#include "mame.h"

#include "mame_exit.h"
#include "mame_list_cache.h"
#include "mame_location.h"

#include "platform/file_stamp.h"
#include "platform/file_system.h"

#include <QDir>
#include <QFileInfo>

namespace zarvel {

namespace {

// What the progress says while MAME answers, what is asked for, and what a
// failure report begins with.
struct QuestionTexts {
    QString progress, subject, failure;
};

QuestionTexts TextsOf(bool config) {
    if (config)
        return {QStringLiteral("Asking MAME where it keeps its files\u2026"),
                QStringLiteral("MAME's configuration"),
                QStringLiteral("MAME could not tell where it keeps its files.")};
    return {QStringLiteral("Reading MAME's list of machines\u2026"),
            QStringLiteral("MAME's list of machines"),
            QStringLiteral("MAME could not list its machines.")};
}

// -showconfig is a few dozen lines; more than this is no configuration.
constexpr qint64 kLongestConfig = 1 << 20;

} // namespace

Mame::Mame(FileSystem& fs, QString iniFilePath, QObject* parent)
    : QObject(parent), m_fs(fs), m_iniFilePath(std::move(iniFilePath)) {}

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

void Mame::Prepare(int needs, QObject* context, std::function<void(Outcome)> then) {
    m_requests.push_back({needs, false, context, std::move(then)});
    if (m_query && !m_shownAsking) {
        m_shownAsking = true;
        emit asking(TextsOf(m_asked == Question::Config).progress);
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
    return std::nullopt;
}

bool Mame::LoadKeptMachines() {
    auto kept = LoadMameList(MameListCachePath(m_iniFilePath), ProgramHostPath());
    if (!kept)
        return false;
    m_machines = std::move(*kept);
    m_machinesIdentity = Identity();
    return true;
}

void Mame::Pump() {
    while (!m_query && !m_requests.empty()) {
        const Request& front = m_requests.front();
        std::optional<Question> missing = Missing(front.needs);
        if (missing == Question::Machines && LoadKeptMachines())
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
        Fail(MameDirectoryMessage(entered), QString());
        return;
    }
    const bool config = question == Question::Config;
    const QString command =
        ProgramName() + (config ? QStringLiteral(" -showconfig") : QStringLiteral(" -listfull"));
    MameQuery::Limits limits = m_limits;
    if (config)
        limits.outputBytes = std::min(limits.outputBytes, kLongestConfig);
    QString reason;
    m_query = MameQuery::Start(m_fs, command, &reason, limits);
    if (!m_query) {
        Fail(QStringLiteral("MAME could not be started.\n\n%1").arg(reason), QString());
        return;
    }
    m_asked = question;
    m_askedIdentity = Identity();
    m_configOutput.clear();
    m_listReader = std::make_unique<MameListReader>();
    connect(m_query.get(), &MameQuery::output, this, [this, config](const QByteArray& chunk) {
        if (config)
            m_configOutput += chunk;
        else
            m_listReader->Feed(chunk);
    });
    connect(
        m_query.get(), &MameQuery::finished, this,
        [this, question, command] { Answered(question, command); }, Qt::QueuedConnection);
    if (!quiet && !m_shownAsking) {
        m_shownAsking = true;
        emit asking(TextsOf(config).progress);
    }
}

void Mame::Answered(Question question, const QString& command) {
    if (!m_query || !m_query->isFinished())
        return;
    const std::unique_ptr<MameQuery> query = std::move(m_query);
    const bool config = question == Question::Config;
    const QuestionTexts texts = TextsOf(config);
    GameStart start;
    start.description = texts.subject;
    // MAME's folder as the user named MAME: the system's path for a program.
    start.folder = IsProgram()
                       ? QDir::toNativeSeparators(QFileInfo(ProgramHostPath()).absolutePath())
                       : m_fs.CurrentDirectory();
    start.commandLine = command;
    if (!query->stopReason().isEmpty()) {
        Fail(texts.failure + QStringLiteral("\n\n") + query->stopReason(),
             QString::fromLocal8Bit(query->end().errors));
        return;
    }
    if (const auto report = ExplainMameExit(query->end(), start)) {
        Fail(texts.failure + QStringLiteral("\n\n") + report->text, report->details);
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
        } else {
            m_listReader->Finish();
            m_machines = m_listReader->descriptions();
            m_machinesIdentity = m_askedIdentity;
            // The copy beside the settings file is a convenience: a failure
            // to write it only means MAME is asked again next time.
            m_writer.Write([path = MameListCachePath(m_iniFilePath), program = ProgramHostPath(),
                            machines = *m_machines] { SaveMameList(path, program, machines); });
        }
    }
    m_configOutput.clear();
    m_listReader.reset();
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
