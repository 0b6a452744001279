#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace zarvel {

// The CRC-32 of bytes, as zlib's crc32() and the ZIP format compute it
// (reflected polynomial 0xEDB88320): the checksum of the files Zarvel keeps.
// In a file of a few MB it finds every error of one or two bits and every
// burst of up to 32 bits, and misses any other damage once in four
// billion. The program's own, so that every build has it (the Windows
// toolchain has no zlib).
quint32 Crc32(QByteArrayView bytes);

} // namespace zarvel
