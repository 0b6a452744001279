#include "numbers.h"

#include "ini_document.h"

#include <charconv>
#include <cmath>

namespace zarvel {

std::optional<double> ReadNumber(QStringView text) {
    text = TrimIniBlanks(text);
    qsizetype i = 0;
    const qsizetype end = text.size();
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < end && text[i].isDigit() && text[i].unicode() < 128)
        ++i, ++digits;
    if (i < end && text[i] == u'.') {
        ++i;
        while (i < end && text[i].unicode() < 128 && text[i].isDigit())
            ++i, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < end && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < end && text[i].unicode() < 128 && text[i].isDigit())
            ++i, ++expDigits;
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;
    // std::from_chars reads with the C locale's rules whatever the user's
    // language is ("0.5" stays a half under a German locale). It takes no
    // leading "+", so that is skipped; the text was checked above, so the
    // whole of it must be taken.
    QByteArray latin = text.toLatin1();
    const char* first = latin.constData();
    const char* last = first + latin.size();
    if (*first == '+')
        ++first;
    double value = 0;
    const auto [stop, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc() || stop != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

QString NumberText(qint64 n) {
    return QString::number(n);
}

} // namespace zarvel
