#pragma once

#include "platform/result.h"

#include <QStringList>

namespace zarvel {

class Settings;

// What Bring Back did: the outcome of the save, and what another program
// had changed too since the session ended (each a sentence for the user).
struct RecoveryMerge {
    Result result;
    QStringList conflicts;
};

// Brings the work of a session that the system ended (see KeepForRecovery)
// back into the settings file: the session's changes, read as the
// differences between the recovery file and its base, go over what the
// settings file holds now, in one replacement under the writers' lock.
// Games added, edited or deleted, favourites set or cleared and plays
// counted are merged one by one, so that what another program added or
// changed since stays; where it changed the same game, both are kept, and
// where it changed the same value, the session's wins; both are named in
// conflicts. A recovery file without its base (left by an earlier version)
// is the whole session: it is put over the settings file as it stands.
// The recovery files are removed once the settings file holds their work.
RecoveryMerge BringBackRecovery(Settings& settings);

} // namespace zarvel
