#pragma once

#include <QString>

namespace zarvel {

// Upper and lower case, one character for one, as the Windows character
// functions map them. QString::toUpper maps some letters to two ("ß" to
// "SS"), which would make a stored folder name that no longer names the
// folder. A surrogate pair is mapped as the one character it is.
QString UpperOneToOne(QStringView text);
QString LowerOneToOne(QStringView text);

} // namespace zarvel
