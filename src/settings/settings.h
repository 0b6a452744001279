#pragma once

#include "ini_file.h"

#include <QMap>
#include <QString>
#include <vector>

namespace zarvel {

// The settings file path for an executable: its folder, one separator, its
// file name without the extension, then ".INI".
QString IniFilePathFor(const QString& executablePath, QChar separator);

// The program's access to its settings file: one value per call, "END" for
// anything missing, values cut to what a 512-character buffer holds.
class Settings {
public:
    explicit Settings(const QString& iniFilePath);

    const QString& IniFilePath() const { return m_file.path(); }
    IniFile& file() const { return m_file; }

    QString ReadIniEntry(const QString& section, const QString& key) const;
    QString ReadIniValue(const QString& section, const QString& key) const;
    // What ReadIniEntry gives for prefix0, prefix1, ... before the first
    // that reads "END", read in one pass. The views last while the caller
    // holds a read group of file().
    std::vector<QStringView> ReadIniEntries(const QString& section, const QString& prefix) const;
    // The entries ReadIniEntries gives for the values of prefix0, prefix1,
    // ... as IniDocument::NumberedValues finds them.
    static std::vector<QStringView> EntriesOf(std::vector<QStringView> values);
    // Many keys of one section in one write (see IniFile::WriteLines).
    WriteResult WriteIniLines(const QString& section, IniLines&& lines) {
        return m_file.WriteLines(section, std::move(lines));
    }
    WriteResult WriteIniValue(const QString& section, const QString& key, const QString& value);

    static constexpr qsizetype kBufferSize = 512;

private:
    mutable IniFile m_file;
};

// Groups writes that belong together into one replacement of the file.
class SettingsWriteGroup {
public:
    explicit SettingsWriteGroup(Settings& settings) : m_settings(settings) {
        m_settings.file().BeginWriteGroup();
    }
    ~SettingsWriteGroup() {
        if (!m_done)
            m_settings.file().CommitWriteGroup();
    }
    WriteResult Commit() {
        m_done = true;
        return m_settings.file().CommitWriteGroup();
    }
    SettingsWriteGroup(const SettingsWriteGroup&) = delete;
    SettingsWriteGroup& operator=(const SettingsWriteGroup&) = delete;

private:
    Settings& m_settings;
    bool m_done = false;
};

// The drive letters mapped to host folders in section "Drives" (C=/home/me/dos-c).
QMap<QChar, QString> ReadDriveMap(const Settings& settings);

} // namespace zarvel
