#pragma once

#include "mame_identity.h"

#include "platform/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <optional>

namespace zarvel {

// The files in which Zarvel keeps what a MAME program answered (its list of
// machines, its facts, its ROM verdicts): a heading that names the format,
// the identity line of the MAME that answered (MameIdentity::Line), a line with the CRC-32 of
// what follows, then the content (one record a line, or the facts' own
// form). They are derived data and may be deleted at any time: a file that
// is not as Zarvel wrote it is treated as absent, and MAME is asked again.

// "zarvel.mamelist" in keptFolder for the extension "mamelist". The folder
// (KeptFilesFolder in src/settings/settings_place.h) is the user's cache
// folder when Zarvel is installed, the settings file's own when portable.
QString KeptFilePath(const QString& keptFolder, const QString& extension);

// The largest kept file that is read. The real ones of MAME 0.251 (45,294
// machines) are about 2 MB each: the facts 1.9 MB, the list of machines
// 2.0 MB, a ROM audit of every game 2.6 MB; an audit that named every one of
// MAME's 486,000 ROM files as bad would still be under 30 MB. A file larger
// than this is no file Zarvel wrote (a damaged disk, a hostile hand): it is
// refused by its size before anything is read, and the start never holds
// more than this for it. Zarvel does not write a larger one.
inline constexpr qint64 kLargestKeptFile = qint64(64) << 20;

// Writes a kept file of this heading for the MAME that answered (its
// identity's line, as it was when it answered, not as the program is when
// the file is written), its checksum and content, replacing the file
// atomically; its folder is made when it is missing (a cache folder nobody
// made yet).
Result SaveKeptFile(const QString& path, QByteArrayView heading, const MameIdentity& program,
                    QByteArrayView content);

// The content, when the file begins with this heading and the line of this
// MAME's identity, and the content's checksum matches; nothing when it does
// not (another format, another MAME, damaged), cannot be read, is no
// regular file or is larger than kLargestKeptFile. Nothing is sized from
// the file's content.
std::optional<QByteArray> ReadKeptContent(const QString& path, QByteArrayView heading,
                                          const MameIdentity& program);

// Hands every record line of the content to line; false when there is no
// content (as ReadKeptContent).
bool ReadKeptFile(const QString& path, QByteArrayView heading, const MameIdentity& program,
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
