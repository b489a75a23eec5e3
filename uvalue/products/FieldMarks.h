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

// The text made safe as one text field of a "|"-separated record line: each
// "|" is removed (a field with no mark for it cannot hold one, and it would
// shift every later field of the record) and each line break (CR LF, LF or
// CR) becomes a blank, so the record stays on one line. Fields that have a
// mark convert their "|" or line breaks to "¬" first.
QString SafeFieldText(const QString& text);

// A standard thermal-bridge row ("|"-separated, the fifth field a flag)
// with its flag completed: a row of fewer than five fields gets empty fields
// up to the flag and the flag "0" (four fields thus "|0"), an empty fifth
// field becomes "0". An empty text means no standard bridge and
// stays empty: completing it, or appending to an empty fifth field, would
// make the row grow each time the file is saved and read again.
QString CompleteStandardBridgeFlag(const QString& text);
