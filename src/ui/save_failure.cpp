#include "save_failure.h"

#include "platform/path_text.h"
#include "platform/services.h"
#include "settings/names.h"

#include <QDir>

namespace zarvel {

void ReportSaveFailure(MessageService& messages, const WriteResult& result) {
    if (result.ok)
        return;
    messages.Show(kProgramTitle, SaveFailureText(result), MessageIcon::Stop);
}

QString SaveFailureText(const WriteResult& result) {
    return QStringLiteral("Settings could not be saved to %1.\n\n%2")
        .arg(PathForMessage(result.path), result.reason);
}

} // namespace zarvel
