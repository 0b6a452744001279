#pragma once

#include "mame_identity.h"

#include "platform/result.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace zarvel {

// MAME's list of machines (short name -> description) is kept in a file of
// Zarvel's own ("zarvel.mamelist" in the kept files' folder), so that it is
// asked of MAME (1.5 s) only once for each MAME program. It may be deleted
// at any time: the list is asked again.
QString MameListCachePath(const QString& keptFolder);

// The kept list, if it was made by this MAME (the same program, as it was
// when it answered); nothing otherwise.
std::optional<QHash<QString, QString>> LoadMameList(const QString& cachePath,
                                                    const MameIdentity& program);
Result SaveMameList(const QString& cachePath, const MameIdentity& program,
                    const QHash<QString, QString>& machines);

// Reads MAME's -listfull output as it arrives: one machine a line, its short
// name, blanks, and its description in double quotes. The heading line and
// anything else that is not such a line are passed over, and so is a line
// far longer than any machine's, without holding it.
class MameListReader {
public:
    void Feed(const QByteArray& bytes);
    void Finish(); // the last line, when the output did not end with a break
    const QHash<QString, QString>& descriptions() const { return m_descriptions; }

private:
    void TakeLine(QByteArrayView line);
    QByteArray m_partial;
    bool m_skipping = false;                // inside a line too long to be a machine's
    QHash<QString, QString> m_descriptions; // short name -> description
};

} // namespace zarvel
