#pragma once

#include "settings/ini_file.h"

namespace zarvel {

class MessageService;

// Tells the user that the settings file could not be written, and why; says
// nothing for a write that went through.
void ReportSaveFailure(MessageService& messages, const WriteResult& result);
// The words of that message.
QString SaveFailureText(const WriteResult& result);

} // namespace zarvel
