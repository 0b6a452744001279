#include "text_case.h"

namespace zarvel {

namespace {

template <typename Map> QString MapOneToOne(QStringView text, Map map) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 128) {
            out += QChar(map(char32_t(c.unicode())));
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t mapped = map(QChar::surrogateToUcs4(c, text[i + 1]));
            // A mapping that leaves the supplementary planes would change the
            // text's length: keep the character as it is then.
            if (QChar::requiresSurrogates(mapped)) {
                out += QChar(QChar::highSurrogate(mapped));
                out += QChar(QChar::lowSurrogate(mapped));
            } else {
                out += c;
                out += text[i + 1];
            }
            ++i;
            continue;
        }
        const char32_t mapped = map(char32_t(c.unicode()));
        out += QChar::requiresSurrogates(mapped) ? c : QChar(char16_t(mapped));
    }
    return out;
}

} // namespace

QString UpperOneToOne(QStringView text) {
    return MapOneToOne(text, [](char32_t c) { return QChar::toUpper(c); });
}

QString LowerOneToOne(QStringView text) {
    return MapOneToOne(text, [](char32_t c) { return QChar::toLower(c); });
}

} // namespace zarvel
