#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The program's 8-bit text files are Windows-1252. A text holding a character
// outside that code page (Welsh "ŵ" and "ŷ", say) is written as UTF-8 with a
// byte-order mark instead, the whole file at once; readers accept both.
//
// The five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) decode to the control characters U+0081 ... U+009D of the same
// number and encode back to those bytes, so every byte round-trips.

// True when every character of text has a Windows-1252 byte.
bool IsWindows1252Text(QStringView text);

// The Windows-1252 bytes of text; a character without one becomes "?".
QByteArray EncodeWindows1252(QStringView text);
QString DecodeWindows1252(QByteArrayView bytes);

// The bytes of a whole text file: Windows-1252 when every character has a
// byte there, else the byte-order mark and UTF-8 (as well for a text that
// begins with the three characters "ï»¿", which would otherwise read back as
// the mark).
QByteArray EncodeTextFileContents(QStringView text);
// The text of a whole file: UTF-8 when it starts with the byte-order mark
// (which is dropped), else Windows-1252.
QString DecodeTextFileContents(QByteArrayView bytes);
