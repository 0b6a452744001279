/*
 * Reads values, numbered lists and the drive map through an IniFile, and derives a settings path
 * from an executable's path. ReadIniEntry and EntriesOf both trim spaces and treat kEnd as the
 * mark of a missing value. ReadIniValue turns that mark into an empty string, which ReadDriveMap
 * takes to mean an unmapped letter.
 */
#include "settings.h"

#include "settings/names.h"

#include <QDir>

namespace zarvel {

namespace {
const QString& kEnd = kEndMark;
}

QString IniFilePathFor(const QString& executablePath, QChar separator) {
    const qsizetype slash = executablePath.lastIndexOf(separator);
    const QString folder = executablePath.left(slash + 1);
    QString name = executablePath.mid(slash + 1);
    // Searching the name alone leaves a folder's dot untouched: /a/v1.2/run gives /a/v1.2/run.INI,
    // and run.x.exe gives run.x.INI.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return folder + name + QStringLiteral(".INI");
}

Settings::Settings(const QString& iniFilePath) : m_file(iniFilePath) {}

namespace {
// The buffer is cleaned as the program always did: blanks at either end go,
// the value itself was already stripped by the reader.
QStringView TrimSpaces(QStringView value) {
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && value[begin] == u' ')
        ++begin;
    while (end > begin && value[end - 1] == u' ')
        --end;
    return value.sliced(begin, end - begin);
}
} // namespace

QString Settings::ReadIniEntry(const QString& section, const QString& key) const {
    QString value = m_file.GetString(section, key, kEnd, kBufferSize);
    const QStringView trimmed = TrimSpaces(value);
    // The trimmed view points into value, so it is copied out before value goes; with nothing
    // trimmed, value itself serves.
    return trimmed.size() == value.size() ? value : trimmed.toString();
}

std::vector<QStringView> Settings::ReadIniEntries(const QString& section,
                                                  const QString& prefix) const {
    return EntriesOf(m_file.NumberedValues(section, prefix));
}

std::vector<QStringView> Settings::EntriesOf(std::vector<QStringView> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = TrimSpaces(FirstCharacters(values[i], kBufferSize - 1));
        if (values[i] == kEnd) {
            // The first end mark drops itself and all values after it, even real ones.
            values.resize(i);
            break;
        }
    }
    return values;
}

QString Settings::ReadIniValue(const QString& section, const QString& key) const {
    const QString entry = ReadIniEntry(section, key);
    // A stored value that is itself the end mark, or is blank, also comes back empty, so callers
    // cannot tell these from a missing key.
    return entry == kEnd ? QString() : entry;
}

WriteResult Settings::WriteIniValue(const QString& section, const QString& key,
                                    const QString& value) {
    return m_file.Write(section, key, value);
}

QMap<QChar, QString> ReadDriveMap(const Settings& settings) {
    QMap<QChar, QString> drives;
    IniReadGroup snapshot(settings.file());
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const QString folder = settings.ReadIniValue(kDrivesSection, QString(QChar(letter)));
        if (!folder.isEmpty())
            drives.insert(QChar(letter), folder);
    }
    return drives;
}

} // namespace zarvel
