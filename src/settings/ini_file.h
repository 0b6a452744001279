#pragma once

#include "ini_document.h"
#include "platform/file_stamp.h"
#include "platform/result.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

namespace zarvel {

class WriteLock;

// The outcome of a write of the settings file (path is the settings file).
using WriteResult = Result;

// The first n characters of text, counting a surrogate pair as one
// character and never splitting one: what a buffer of n + 1 holds.
QStringView FirstCharacters(QStringView text, qsizetype n);

// A settings file on disk, read and written as the profile functions do.
//
// Reads parse the file once and reuse that parse for as long as the file on
// disk keeps the same stamp (size, times, inode); a read group checks the
// stamp once, when it begins, and reads that one parse throughout. Reads
// inside a write group read the group's document: the file as it was when
// the lock was taken, with the group's writes. Writes change only the lines they must and
// replace the file atomically; a write group gathers many writes into one
// replacement that gives the same bytes as the writes one by one.
class IniFile {
    Q_DECLARE_TR_FUNCTIONS(IniFile)

public:
    explicit IniFile(QString path);
    ~IniFile();

    const QString& path() const { return m_path; }

    // GetPrivateProfileString: the value, or defaultValue when the file, the
    // section or the key is missing; at most bufferSize - 1 characters.
    QString GetString(QStringView section, QStringView key, const QString& defaultValue,
                      qsizetype bufferSize) const;

    // WritePrivateProfileString, with its failure reported. A text ends at
    // its first NUL, as the profile function's C string does. Inside a write
    // group the write is applied in memory and its file error, if any, comes
    // from CommitWriteGroup.
    WriteResult Write(const QString& section, const QString& key, const QString& value);
    // Many keys of one section in one write, with the same result as Write
    // for each line in turn, except that a value is not cut at a NUL (see
    // IniLines); one refused line refuses them all.
    WriteResult WriteLines(const QString& section, IniLines&& lines);

    // The values of prefix0, prefix1, ... up to the first missing key, as
    // GetString would find them (not cut to a buffer). The views stay valid
    // while a read group holds the snapshot.
    std::vector<QStringView> NumberedValues(QStringView section, QStringView prefix) const;

    // Reads and parses the file now, so that the next read need not: for a
    // thread that prepares the file while the program starts. Nothing else
    // may use this object until that thread is joined.
    void ReadAhead() const { (void)Snapshot(); }

    // The parse that reads use now, shared: it stays whole for its holder
    // (a thread that reads it) even when the file changes meanwhile and is
    // parsed again. Nothing inside a write group.
    std::shared_ptr<const IniDocument> SharedSnapshot() const;

    // Lets the kept parse of the file go (outside a read group), for when
    // its content lives on elsewhere: the next read or write parses again.
    void ReleaseSnapshot();

    // Whether the file has a section of that name (any case).
    bool HasSection(QStringView section) const { return Snapshot().HasSection(section); }
    // Every value the file holds, as IniDocument::ForEachValue gives them.
    void ForEachValue(const std::function<void(QStringView section, QStringView key,
                                               QStringView value)>& take) const {
        Snapshot().ForEachValue(take);
    }

    // Whether a save could replace the file now, without writing it: it is
    // a regular file (or nothing yet) that is not read-only, in a folder
    // that takes a new file. The reason when not, so that the user hears
    // it before working rather than at the exit save.
    WriteResult CheckWritable() const;

    // Why the last parse read the file as empty: it could not be read, or
    // it is no regular file. Success when it was read or is missing.
    const Result& LastReadResult() const { return m_readResult; }

    // Takes the writers' lock at once, without waiting, and holds it across
    // the writes that follow until ReleaseHeldLock. Busy while another
    // program holds it, so a caller with an event loop can wait without
    // blocking it; Refused (with the reason) when no lock can be had.
    enum class LockAttempt { Held, Busy, Refused };
    LockAttempt HoldLock(WriteResult* refusal = nullptr);
    void ReleaseHeldLock();
    // The reason of a save that gave up waiting for the lock. It becomes
    // its text in the user's language where it is used as a QString, so a
    // refusal made with it compares equal to it.
    struct LockedTooLongText {
        operator QString() const {
            return QCoreApplication::translate(
                "IniFile", "Another program kept the file locked for too long.");
        }
    };
    inline static const LockedTooLongText kLockedTooLong{};

    void BeginReadGroup();
    void EndReadGroup();

    // Groups nest; the outermost commit writes the file. A refused write
    // inside the group makes the whole group fail and leaves the file as it
    // was.
    void BeginWriteGroup();
    WriteResult CommitWriteGroup();

private:
    const IniDocument& Snapshot() const;
    WriteResult LoadForWrite(IniDocument& doc) const;
    WriteResult Save(const IniDocument& doc) const;
    WriteResult RefuseTarget(const QString& target) const;
    // The file a save replaces (the settings file, or where its links
    // lead), or nothing with the reason it cannot be replaced.
    std::optional<QString> ReplaceableTarget(WriteResult& refusal) const;
    WriteResult Refuse(const QString& reason);
    WriteResult Apply(const std::function<void(IniDocument&)>& change);
    LockAttempt AcquireLock(int waitMs, WriteResult* refusal);
    WriteResult Lock();
    void Unlock();
    void KeepAsCache(std::unique_ptr<IniDocument> doc, const WriteResult& saved);

    QString m_path;
    mutable std::shared_ptr<IniDocument> m_cache;
    mutable FileStamp m_cacheStamp;
    int m_readGroupDepth = 0;
    int m_writeGroupDepth = 0;
    std::unique_ptr<IniDocument> m_group;
    WriteResult m_groupResult;
    std::unique_ptr<WriteLock> m_lock;
    bool m_lockHeld = false;
    mutable Result m_readResult;
    static constexpr int kLockWaitMs = 30000;
};

// RAII helpers for the two groups.
class IniReadGroup {
public:
    explicit IniReadGroup(IniFile& file) : m_file(file) { m_file.BeginReadGroup(); }
    ~IniReadGroup() { m_file.EndReadGroup(); }
    IniReadGroup(const IniReadGroup&) = delete;
    IniReadGroup& operator=(const IniReadGroup&) = delete;

private:
    IniFile& m_file;
};

} // namespace zarvel
