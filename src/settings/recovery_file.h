#pragma once

#include "platform/result.h"

#include <QString>
#include <functional>

namespace zarvel {

class IniFile;
class Settings;

// A session that the system ended while its save could not be made (a
// read-only settings file, another program holding the lock) keeps its work
// in a recovery file beside the settings file ("zarvel.recovery" beside
// "zarvel.INI"): the settings file as it was, with the session's writes.
// The next start offers to bring it back.
QString RecoveryFilePath(const QString& iniFilePath);

// Copies the settings file to the recovery file and makes the session's
// writes (write) on the copy.
Result KeepForRecovery(const QString& iniFilePath, const std::function<Result(Settings&)>& write);

// Puts the recovery file in place of the settings file, under the writers'
// lock, and removes it; it stays where the settings file cannot be
// replaced.
Result RestoreFromRecovery(IniFile& file);

} // namespace zarvel
