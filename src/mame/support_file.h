#pragma once

#include "platform/file_stamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

namespace zarvel {

// MAME's support files (history.xml, mameinfo.dat, catver.ini, ...) are
// outside input: files the user downloaded from anywhere. They are read
// with fixed bounds, whatever they hold:
// - only a regular file (or a link to one) is opened; a folder, a pipe, a
//   device (a link to /dev/zero) or a socket is passed over without a wait;
// - no more than the first kLargestSupportFile bytes of a file are read
//   (the real history.xml is about 40 MB);
// - a line is held up to kLongestSupportLine bytes, the rest of a longer
//   one is passed over, so a file of one endless line costs no memory;
// - every piece is read through a buffer of kSupportReadBlock bytes.
inline constexpr qint64 kLargestSupportFile = qint64(128) << 20;
inline constexpr qsizetype kLongestSupportLine = 64 * 1024;
inline constexpr qsizetype kSupportReadBlock = 1 << 20;

// A machine's short name as the files write it (MAME's have at most 16
// characters; a little more is taken), lower case; empty when it is none:
// too long, or with a character no short name has (a driver's file name
// "pacman.cpp", as mameinfo.dat lists drivers).
inline constexpr qsizetype kLongestMachineName = 32;
QByteArray MachineShortName(QByteArrayView text);

// An open support file and the stamp it had when opened.
struct SupportFile {
    std::unique_ptr<QFile> file;
    FileStamp stamp;
    explicit operator bool() const { return file != nullptr; }
};

// Opens path for reading when it is a regular file (links followed);
// nothing otherwise (missing, refused, not a regular file).
SupportFile OpenSupportFile(const QString& path);

// The file of this name in folder, its letter case ignored (the exact name
// first); empty when the folder has none.
QString FindSupportFile(const QString& folder, const QString& name);

// Hands each line of the file to line (without its line end, CR LF or LF)
// with the offset of its first byte, up to kLargestSupportFile bytes; a
// line longer than kLongestSupportLine is handed cut to that length. line
// returns false to stop. stop, when set, ends the reading early.
void ForEachSupportLine(QFile& file, const std::function<bool(QByteArrayView, qint64)>& line,
                        const std::atomic<bool>* stop = nullptr);

// The text of bytes read from a support file: UTF-8 where it is valid UTF-8,
// else Windows' Western code page as the older files were written; CR LF
// made LF, control characters other than tabs and line ends left out.
QString SupportText(QByteArrayView bytes);

} // namespace zarvel
