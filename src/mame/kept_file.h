#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QThreadPool>
#include <functional>

namespace zarvel {

// The files in which Zarvel keeps what a MAME program answered (its list of
// machines, its ROM verdicts) beside the settings file: a heading that names
// the format, the identity line of the program that answered, then one
// record a line. They are derived data and may be deleted at any time.

// "zarvel.mamelist" beside "zarvel.INI" for the extension "mamelist".
QString KeptFilePath(const QString& iniFilePath, const QString& extension);

// The identity of a MAME program as the kept files record it: its path and
// its stamp (size, time, inode), one line. A kept answer whose line differs
// is of another program and is asked again.
QByteArray ProgramLine(const QString& programPath);

// The heading and the program's line, each ending in a line end.
QByteArray KeptFileHead(QByteArrayView heading, const QString& programPath);

// Hands every record line after the head to line, when the file begins with
// this heading and the program's line as it is now; false when it does not
// (another format, another program) or cannot be read. Nothing is sized from
// the file's content.
bool ReadKeptFile(const QString& path, QByteArrayView heading, const QString& programPath,
                  const std::function<void(QByteArrayView line)>& line);

// Writes kept files one after the other off the window's thread, so that
// their sync never holds up the event loop; the destructor waits for the
// last write.
class KeptFileWriter {
public:
    KeptFileWriter();
    ~KeptFileWriter();
    void Write(std::function<void()> write);

private:
    QThreadPool m_pool;
};

} // namespace zarvel
