/*
 * Turns the bytes of a settings file into text and back, keeping its encoding. Decoding looks for
 * a UTF-16 mark, then a UTF-8 mark, then tests the body as UTF-8, and falls back to Windows-1252,
 * which accepts any bytes. The encoding and trailing byte in DecodedText have to be passed back to
 * EncodeSettingsText to restore the same form. IsValidUtf8 serves both directions, so the writer
 * can foresee what the reader will decide.
 */
#include "text_codec.h"

#include <cstring>

#include <QStringDecoder>
#include <QtEndian>
#include <array>

namespace zarvel {

namespace {

// Characters of the bytes 0x80 to 0x9F. The five bytes Windows leaves
// undefined map to the C1 control of the same number, so every byte has a
// character and every file round-trips.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives -1 for a character without a byte. The table is searched backwards: U+20AC is entry 0 and
// gives 0x80, U+0178 is entry 31 and gives 0x9F. U+0080 is not in it and gives -1.
int Windows1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kHigh1252[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

bool IsValidUtf8(const char* data, qsizetype size) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    while (i < size) {
        // Eight ASCII bytes at a time: most of a settings file is ASCII.
        if (i + 8 <= size) {
            // The copy allows a load from any address. The mask tests the top bit of each byte, so
            // byte order does not matter.
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte sets how many bytes follow, the smallest code point that needs this
        // length, and the first bits of the character.
        int extra;
        char32_t min;
        char32_t cp;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            // A continuation byte with no lead before it, or a byte from 0xF8 up.
            return false;
        }
        // The last byte of the sequence must lie inside the data: a three-byte lead at index 3 of
        // 5 needs index 5 and fails.
        if (i + extra >= size)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms fall below min, as C0 80 gives 0. They must fail because encoding would
        // write them back shorter.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

DecodedText DecodeSettingsText(const QByteArray& bytes) {
    DecodedText out;
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE) {
        out.encoding = TextEncoding::Utf16Le;
        // The division leaves out an odd last byte: 7 bytes give 2 units and one byte for
        // trailing.
        const qsizetype units = (bytes.size() - 2) / 2;
        out.text.resize(units);
        const auto* src = reinterpret_cast<const uchar*>(bytes.constData() + 2);
        for (qsizetype i = 0; i < units; ++i)
            out.text[i] = QChar(qFromLittleEndian<quint16>(src + 2 * i));
        if ((bytes.size() - 2) % 2)
            out.trailing = bytes.right(1);
        return out;
    }
    const bool bom = bytes.size() >= 3 && uchar(bytes[0]) == 0xEF && uchar(bytes[1]) == 0xBB &&
                     uchar(bytes[2]) == 0xBF;
    const char* body = bytes.constData() + (bom ? 3 : 0);
    const qsizetype bodySize = bytes.size() - (bom ? 3 : 0);
    // Empty and pure ASCII bodies pass, so such files count as UTF-8.
    if (IsValidUtf8(body, bodySize)) {
        out.encoding = bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
        // A second mark after the first is text, kept as it is.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        out.text = decoder(QByteArrayView(body, bodySize));
        return out;
    }
    out.encoding = bom ? TextEncoding::Windows1252Bom : TextEncoding::Windows1252;
    out.text.resize(bodySize);
    for (qsizetype i = 0; i < bodySize; ++i) {
        const uchar b = uchar(body[i]);
        // Each byte gives exactly one character: 0x85 takes entry 5, U+2026, while 0xE9 is U+00E9
        // directly.
        out.text[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh1252[b - 0x80] : char16_t(b));
    }
    return out;
}

namespace {

// Characters without a byte are lost as '?', a surrogate pair as two; FitsWindows1252 tells
// beforehand whether that would happen.
QByteArray EncodeWindows1252(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = Windows1252Byte(text[i].unicode());
        out[i] = char(b < 0 ? '?' : b);
    }
    return out;
}

bool IsAscii(const QByteArray& bytes) {
    for (char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QByteArray EncodeSettingsText(const QString& text, TextEncoding encoding,
                              const QByteArray& trailing) {
    // Only the UTF-16 case writes trailing; the others ignore it.
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16Le: {
        QByteArray out(2 + text.size() * 2, Qt::Uninitialized);
        out[0] = char(0xFF);
        out[1] = char(0xFE);
        auto* dst = reinterpret_cast<uchar*>(out.data() + 2);
        for (qsizetype i = 0; i < text.size(); ++i)
            qToLittleEndian<quint16>(text[i].unicode(), dst + 2 * i);
        return out + trailing;
    }
    case TextEncoding::Windows1252:
    case TextEncoding::Windows1252Bom: {
        const bool bom = encoding == TextEncoding::Windows1252Bom;
        // The text "Ã©" becomes C3 A9, which would read back as "é". The switch to UTF-8 encodes
        // text again, not these bytes, so characters already turned into '?' here are kept.
        QByteArray out = EncodeWindows1252(text);
        // Bytes that are valid UTF-8 would be read as UTF-8 next time and
        // every 8-bit character would change: such a file moves to UTF-8.
        if (!IsAscii(out) && IsValidUtf8(out.constData(), out.size()))
            return EncodeSettingsText(text, bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8);
        return bom ? QByteArray("\xEF\xBB\xBF") + out : out;
    }
    }
    return {};
}

// Empty text fits. Units are tested singly, so a character outside the basic plane fails on its
// first surrogate.
bool FitsWindows1252(QStringView text) {
    for (QChar c : text) {
        if (Windows1252Byte(c.unicode()) < 0)
            return false;
    }
    return true;
}

} // namespace zarvel
