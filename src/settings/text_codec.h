#pragma once

#include <QByteArray>
#include <QString>

namespace zarvel {

// The encodings a settings file can be kept in. A file is read in the
// encoding it was found in and written back in the same one.
//
// A UTF-8 byte-order mark is recognised and kept whatever follows it, so a
// file can also be Windows-1252 behind the mark. A Windows-1252 file whose
// new bytes would read as UTF-8 (the last byte that was not valid UTF-8 was
// overwritten) is written in UTF-8 instead, every character kept: a write
// never changes how another key reads.
enum class TextEncoding { Utf8, Utf8Bom, Utf16Le, Windows1252, Windows1252Bom };

inline bool IsWindows1252(TextEncoding encoding) {
    return encoding == TextEncoding::Windows1252 || encoding == TextEncoding::Windows1252Bom;
}

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    QByteArray trailing; // an odd last byte of a UTF-16 file, kept as it was
};

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF). Such bytes survive a decode and an
// encode unchanged.
bool IsValidUtf8(const char* data, qsizetype size);

DecodedText DecodeSettingsText(const QByteArray& bytes);
QByteArray EncodeSettingsText(const QString& text, TextEncoding encoding,
                              const QByteArray& trailing = {});

// True when every character of the text has a byte in Windows-1252.
bool FitsWindows1252(QStringView text);

} // namespace zarvel
