/*
 * Turns a Windows error number into text for a message, falling back on the number itself when
 * FormatMessageW supplies no text.
 */
#ifdef _WIN32

#include "windows_error.h"

#include <QCoreApplication>
#include <windows.h>

namespace zarvel {

QString WindowsErrorText(unsigned long error, const QString& subject) {
    wchar_t* message = nullptr;
    // No arguments are passed, so inserts are ignored and a "%1" stays in the text for subject to
    // fill below.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, DWORD(error), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    QString text = message
                       ? QString::fromWCharArray(message).trimmed()
                       //: %1 is the number of an error that Windows has no text for.
                       : QCoreApplication::translate("WindowsError", "Windows error %1").arg(error);
    LocalFree(message);
    return subject.isEmpty() ? text : text.replace(QStringLiteral("%1"), subject);
}

} // namespace zarvel

#endif
