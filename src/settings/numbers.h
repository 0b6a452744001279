#pragma once

#include <QString>
#include <optional>

namespace zarvel {

// The number rules of the settings file, used by the record codec, the
// option command line and the window placement. Numbers are read and written
// with the C locale's rules, whatever the user's language.

// Reading a field's text as a number: an optional sign, digits with an
// optional decimal point (or a point followed by digits), an optional
// exponent E, blanks around it allowed.
std::optional<double> ReadNumber(QStringView text);

// Round to the nearest whole number, a half going to the even neighbour.
double RoundHalfEven(double value);

// The decimal text of a whole number: no leading zeros, "-" when negative.
QString NumberText(qint64 n);

} // namespace zarvel
