#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The program's 8-bit text files are Windows-1252. A text holding a character
// outside that code page (Welsh "ŵ" and "ŷ", say) is written as UTF-8 with a
// byte-order mark instead, the whole file at once; readers accept both, and
// a file that an editor saved as UTF-16 with its byte-order mark as well.
//
// The five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) decode to the control characters U+0081 ... U+009D of the same
// number and encode back to those bytes, so every byte round-trips.

// True when every character of text has a Windows-1252 byte.
bool IsWindows1252Text(QStringView text);

// The Windows-1252 bytes of text; a character without one becomes "?".
QByteArray EncodeWindows1252(QStringView text);
QString DecodeWindows1252(QByteArrayView bytes);

// The encodings a text file is read in, told by its first bytes.
enum class TextFileEncoding { Windows1252, Utf8, Utf16LittleEndian, Utf16BigEndian };

// What decoding a whole file met with.
struct TextFileDecoding {
    TextFileEncoding encoding = TextFileEncoding::Windows1252;
    // Byte sequences of a UTF-8 file that are not UTF-8; each of their bytes
    // was read as its Windows-1252 character, so a resave keeps them.
    int bytesReadAsWindows1252 = 0;
    // A file with a UTF-16 mark that is not UTF-16 (an odd number of bytes,
    // an unpaired surrogate): it is read as Windows-1252 instead, mark and all,
    // so that nothing of it is lost; readers of records refuse it.
    bool invalidUtf16 = false;
};

// The bytes of a whole text file: Windows-1252 when every character has a
// byte there, else the byte-order mark and UTF-8. So is a text whose
// Windows-1252 bytes would begin like a byte-order mark of UTF-8 ("ï»¿") or
// UTF-16 ("ÿþ", "þÿ"), which would otherwise read back in that encoding.
QByteArray EncodeTextFileContents(QStringView text);
// The text of a whole file, its byte-order mark dropped: UTF-8 after the
// UTF-8 mark (a byte sequence that is not UTF-8 read as Windows-1252), UTF-16
// after a UTF-16 mark of either byte order (when the rest is not UTF-16, the
// whole file as Windows-1252), else Windows-1252. With decoding given, it
// tells what was met.
QString DecodeTextFileContents(QByteArrayView bytes, TextFileDecoding* decoding = nullptr);
