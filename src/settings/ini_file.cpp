#include "ini_file.h"

#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/write_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace zarvel {

namespace {

// The file that a write must replace: the target of a symbolic link, so that
// the link itself stays a link. Nothing when the links run in a loop.
std::optional<QString> WriteTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth >= 40)
            return std::nullopt;
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            return std::nullopt;
        info = QFileInfo(target);
    }
    return info.filePath();
}

// The text up to its first NUL, as the profile function's C string ends
// there.
QString UpToNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

} // namespace

QStringView FirstCharacters(QStringView text, qsizetype n) {
    if (text.size() <= n)
        return text;
    qsizetype units = 0;
    for (qsizetype chars = 0; chars < n && units < text.size(); ++chars) {
        if (text[units].isHighSurrogate() && units + 1 < text.size() &&
            text[units + 1].isLowSurrogate())
            units += 2;
        else
            units += 1;
    }
    return text.first(units);
}

IniFile::IniFile(QString path) : m_path(std::move(path)) {}
IniFile::~IniFile() = default;

const IniDocument& IniFile::Snapshot() const {
    // Inside a write group the file is the group's: as it was when the lock
    // was taken, with the group's writes (no second parse of it).
    if (m_group)
        return *m_group;
    if (m_cache && m_readGroupDepth > 0)
        return *m_cache;
    const FileStamp stamp = ReadExactFileStamp(m_path);
    if (m_cache && stamp == m_cacheStamp)
        return *m_cache;
    // An unreadable file, or one that is no regular file, reads as
    // defaults, with the reason kept for those who ask; the stamp is kept
    // all the same so that a later change of the file is noticed.
    FileRead read;
    if (stamp.exists)
        read = ReadRegularFile(m_path);
    m_readResult = read.result;
    m_cache = std::make_unique<IniDocument>(IniDocument::Parse(std::move(read.bytes)));
    m_cacheStamp = stamp;
    return *m_cache;
}

QString IniFile::GetString(QStringView section, QStringView key, const QString& defaultValue,
                           qsizetype bufferSize) const {
    const std::optional<QStringView> value = Snapshot().Value(section, key);
    return FirstCharacters(value ? *value : QStringView(defaultValue),
                           std::max<qsizetype>(bufferSize - 1, 0))
        .toString();
}

std::shared_ptr<const IniDocument> IniFile::SharedSnapshot() const {
    if (m_group)
        return nullptr;
    (void)Snapshot();
    return m_cache;
}

void IniFile::ReleaseSnapshot() {
    if (m_readGroupDepth == 0)
        m_cache.reset();
}

void IniFile::BeginReadGroup() {
    // The group reads the file as it is when the group begins: the stamp is
    // checked once, then not again until the group ends.
    if (m_readGroupDepth == 0)
        (void)Snapshot();
    ++m_readGroupDepth;
}
void IniFile::EndReadGroup() {
    if (m_readGroupDepth > 0)
        --m_readGroupDepth;
}

WriteResult IniFile::LoadForWrite(IniDocument& doc) const {
    // The stamp is taken before the read, so a change in between makes the
    // cache look stale rather than fresh.
    const FileStamp stamp = ReadExactFileStamp(m_path);
    if (stamp.exists && m_cache && m_cache.use_count() == 1 && stamp == m_cacheStamp &&
        m_readResult.ok) {
        // The write takes the parse over (unless another holder still reads
        // it); the cache is renewed after it.
        doc = std::move(*m_cache);
        doc.MarkSaved();
        m_cache.reset();
        return {};
    }
    // A file we cannot read is never overwritten: its content would be
    // lost. Nor is anything but a regular file read.
    FileRead read = ReadRegularFile(m_path);
    switch (read.outcome) {
    case FileRead::Outcome::Missing:
        doc = IniDocument();
        return {};
    case FileRead::Outcome::Refused:
        return read.result;
    case FileRead::Outcome::Read:
        break;
    }
    doc = IniDocument::Parse(std::move(read.bytes));
    return {};
}

std::optional<QString> IniFile::ReplaceableTarget(WriteResult& refusal) const {
    const std::optional<QString> target = WriteTarget(m_path);
    if (!target) {
        refusal = WriteResult::Failure(m_path, tr("Its symbolic links lead round in a loop."));
        return std::nullopt;
    }
    refusal = RefuseTarget(*target);
    return refusal ? target : std::nullopt;
}

WriteResult IniFile::CheckWritable() const {
    WriteResult refusal;
    const std::optional<QString> target = ReplaceableTarget(refusal);
    if (!target)
        return refusal;
    // The save makes its new file beside the old one: a read-only folder,
    // a read-only disk or another user's folder refuses that.
    QTemporaryFile probe(QFileInfo(*target).dir().filePath(TemporaryFilePrefix(*target) +
                                                           QStringLiteral("probe-XXXXXX")));
    if (!probe.open())
        return WriteResult::Failure(
            m_path,
            //: %1 is a folder, %2 the system's reason.
            tr("No file can be made in the folder %1: %2")
                .arg(QDir::toNativeSeparators(QFileInfo(*target).path()), probe.errorString()));
    return {};
}

// Why the file at target cannot be replaced at all, or success.
WriteResult IniFile::RefuseTarget(const QString& target) const {
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return WriteResult::Failure(
            //: %1 is the settings file.
            m_path, tr("%1 is not a regular file, so it is not replaced.")
                        .arg(QDir::toNativeSeparators(target)));
    // A file without any write permission is read-only for everybody, root
    // included, as the profile functions refuse a read-only file.
    if (info.exists() &&
        (!info.isWritable() ||
         !(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther))))
        return WriteResult::Failure(m_path, tr("The file is read-only."));
    if (!info.dir().exists())
        return WriteResult::Failure(
            m_path, tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(info.path())));
    return {};
}

WriteResult IniFile::Save(const IniDocument& doc) const {
    WriteResult refusal;
    const std::optional<QString> target = ReplaceableTarget(refusal);
    if (!target)
        return refusal;
    const Result replaced = ReplaceFileAtomically(
        *target, [&](const ByteSink& write) { return doc.SerializeTo(write); });
    if (!replaced)
        return WriteResult::Failure(m_path, replaced.reason);
    return {};
}

IniFile::LockAttempt IniFile::AcquireLock(int waitMs, WriteResult* refusal) {
    // Writers in other processes take turns: each reads, changes and
    // replaces the file while it holds the lock beside it.
    // Nothing is locked for a file that will not be replaced (a folder, a
    // device, a loop of links): the save refuses it with the reason.
    const std::optional<QString> target = WriteTarget(m_path);
    if (!target)
        return LockAttempt::Held;
    const QFileInfo info(*target);
    if (info.exists() && !info.isFile())
        return LockAttempt::Held;
    if (!info.dir().exists()) {
        *refusal = WriteResult::Failure(
            m_path, tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(info.path())));
        return LockAttempt::Refused;
    }
    WriteLock::Outcome outcome = WriteLock::Outcome::Unavailable;
    QString reason;
    m_lock = WriteLock::Acquire(*target, waitMs, &outcome, &reason);
    switch (outcome) {
    case WriteLock::Outcome::Locked:
        return LockAttempt::Held;
    case WriteLock::Outcome::TimedOut:
        *refusal = WriteResult::Failure(m_path, kLockedTooLong);
        return LockAttempt::Busy;
    case WriteLock::Outcome::Unavailable:
        break;
    }
    // A save without the lock could lose another writer's update: it is
    // refused instead.
    *refusal = WriteResult::Failure(m_path, reason);
    return LockAttempt::Refused;
}

WriteResult IniFile::Lock() {
    if (m_lockHeld)
        return {};
    WriteResult refusal;
    if (AcquireLock(kLockWaitMs, &refusal) != LockAttempt::Held)
        return refusal;
    return {};
}

void IniFile::Unlock() {
    if (!m_lockHeld)
        m_lock.reset();
}

IniFile::LockAttempt IniFile::HoldLock(WriteResult* refusal) {
    if (m_lockHeld)
        return LockAttempt::Held;
    WriteResult why;
    const LockAttempt attempt = AcquireLock(0, &why);
    m_lockHeld = attempt == LockAttempt::Held;
    if (refusal)
        *refusal = why;
    return attempt;
}

void IniFile::ReleaseHeldLock() {
    m_lockHeld = false;
    m_lock.reset();
}

void IniFile::KeepAsCache(std::unique_ptr<IniDocument> doc, const WriteResult& saved) {
    // What was just written parses to the same document, so the next read
    // need not parse it again: the stamp of the new file marks it. A file in
    // Windows-1252 is parsed again, since the written bytes might now read
    // as UTF-8.
    m_cache.reset();
    if (!saved || !doc || IsWindows1252(doc->encoding()))
        return;
    m_cacheStamp = ReadExactFileStamp(m_path);
    m_cache = std::move(doc);
    m_readResult = {};
}

WriteResult IniFile::Write(const QString& sectionText, const QString& keyText,
                           const QString& valueText) {
    const QString section = UpToNul(sectionText);
    const QString key = UpToNul(keyText);
    const QString value = UpToNul(valueText);
    const QString refusal = ValidateIniWrite(section, key, value);
    if (!refusal.isEmpty())
        return Refuse(refusal);
    return Apply([&](IniDocument& doc) { doc.Set(section, key, value); });
}

WriteResult IniFile::WriteLines(const QString& sectionText, IniLines&& lines) {
    const QString section = UpToNul(sectionText);
    const QString refusal = ValidateIniLines(section, lines);
    if (!refusal.isEmpty())
        return Refuse(refusal);
    return Apply([&](IniDocument& doc) { doc.SetLines(section, std::move(lines)); });
}

WriteResult IniFile::Refuse(const QString& reason) {
    const WriteResult failure = WriteResult::Failure(m_path, reason);
    if (m_writeGroupDepth > 0 && m_groupResult.ok)
        m_groupResult = failure;
    return failure;
}

WriteResult IniFile::Apply(const std::function<void(IniDocument&)>& change) {
    if (m_writeGroupDepth > 0) {
        if (m_group)
            change(*m_group);
        return {};
    }
    if (WriteResult locked = Lock(); !locked)
        return locked;
    auto doc = std::make_unique<IniDocument>();
    WriteResult saved = LoadForWrite(*doc);
    if (saved) {
        change(*doc);
        // A write of what the file holds already leaves the file alone.
        if (doc->Changed())
            saved = Save(*doc);
        KeepAsCache(std::move(doc), saved);
    }
    Unlock();
    return saved;
}

std::vector<QStringView> IniFile::NumberedValues(QStringView section, QStringView prefix) const {
    return Snapshot().NumberedValues(section, prefix);
}

void IniFile::BeginWriteGroup() {
    if (m_writeGroupDepth++ > 0)
        return;
    m_group = std::make_unique<IniDocument>();
    m_groupResult = Lock();
    if (m_groupResult)
        m_groupResult = LoadForWrite(*m_group);
    if (!m_groupResult)
        m_group.reset();
}

WriteResult IniFile::CommitWriteGroup() {
    if (m_writeGroupDepth == 0)
        return {};
    if (--m_writeGroupDepth > 0)
        return m_groupResult;
    WriteResult result = m_groupResult;
    if (result && m_group && m_group->Changed())
        result = Save(*m_group);
    KeepAsCache(std::move(m_group), result);
    m_groupResult = {};
    Unlock();
    return result;
}

} // namespace zarvel
