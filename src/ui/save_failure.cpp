#include "save_failure.h"

#include "platform/path_text.h"
#include "platform/services.h"
#include "settings/names.h"

#include <QCoreApplication>
#include <QDir>

namespace zarvel {

void ReportSaveFailure(MessageService& messages, const WriteResult& result) {
    if (result.ok)
        return;
    messages.Show(kProgramTitle, SaveFailureText(result), MessageIcon::Stop);
}

QString SaveFailureText(const WriteResult& result) {
    //: %1 is the settings file, %2 the reason it could not be saved.
    return QCoreApplication::translate("SaveFailure", "Settings could not be saved to %1.\n\n%2")
        .arg(PathForMessage(result.path), result.reason);
}

} // namespace zarvel
