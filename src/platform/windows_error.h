#pragma once

#include <QString>

namespace zarvel {

// Windows' own text for an error code (GetLastError), for messages; "%1" in
// it, which some texts hold for a file name, is filled with subject.
QString WindowsErrorText(unsigned long error, const QString& subject = QString());

} // namespace zarvel
