// Every test runs in English with English number formats ("1 game",
// "45,294 games"), whatever the machine's language; a test of another
// language installs it and puts English back.
#include "platform/translations.h"

#include <QCoreApplication>

namespace {

void InstallEnglish() {
    zarvel::InstallTranslations(QStringLiteral("en"), true);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEnglish)
