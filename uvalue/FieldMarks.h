#pragma once

#include <QChar>
#include <QString>

// The U-value database files hold one record a line with "|" between the
// fields; "¬" (0xAC in Windows-1252) stands for what a field cannot hold:
// a "|" inside a standard thermal-bridge row, a line break inside a note.
inline constexpr QChar kFieldMark = u'\u00AC';

// The text with each line break (CR LF, LF or CR) written as "¬".
QString LineBreaksToFieldMarks(const QString& text);
// The text with each "¬" read as a line break ("\n").
QString FieldMarksToLineBreaks(const QString& text);
