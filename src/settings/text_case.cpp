#include "text_case.h"

namespace zarvel {

namespace {

// The mapped text always has the length of the original, so it is written
// into a string of that size; ASCII, the usual case, maps without a call.
template <typename AsciiMap, typename Map>
QString MapOneToOne(QStringView text, AsciiMap ascii, Map map) {
    QString out(text.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 128) {
            o[i] = QChar(ascii(c.unicode()));
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t mapped = map(QChar::surrogateToUcs4(c, text[i + 1]));
            // A mapping that leaves the supplementary planes would change the
            // text's length: keep the character as it is then.
            if (QChar::requiresSurrogates(mapped)) {
                o[i] = QChar(QChar::highSurrogate(mapped));
                o[i + 1] = QChar(QChar::lowSurrogate(mapped));
            } else {
                o[i] = c;
                o[i + 1] = text[i + 1];
            }
            ++i;
            continue;
        }
        const char32_t mapped = map(char32_t(c.unicode()));
        o[i] = QChar::requiresSurrogates(mapped) ? c : QChar(char16_t(mapped));
    }
    return out;
}

} // namespace

QString UpperOneToOne(QStringView text) {
    return MapOneToOne(
        text, [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; },
        [](char32_t c) { return QChar::toUpper(c); });
}

QString LowerOneToOne(QStringView text) {
    return MapOneToOne(
        text, [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; },
        [](char32_t c) { return QChar::toLower(c); });
}

} // namespace zarvel
