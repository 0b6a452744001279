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
// Beside it, "zarvel.recovery-base" holds the settings file as it was
// before those writes, so that the next start can tell the session's
// changes from what other programs change in the meantime, and bring back
// only the former (see BringBackRecovery).
QString RecoveryFilePath(const QString& iniFilePath);
QString RecoveryBasePath(const QString& iniFilePath);

// Copies the settings file to the base file and to the recovery file, and
// makes the session's writes (write) on the recovery file. The recovery
// file is written last: where it is, its base is complete.
Result KeepForRecovery(const QString& iniFilePath, const std::function<Result(Settings&)>& write);

// Removes the recovery file and its base.
void DiscardRecovery(const QString& iniFilePath);

} // namespace zarvel
