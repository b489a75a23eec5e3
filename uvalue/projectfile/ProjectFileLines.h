#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The line kinds of the project file. Every value sits on a line of its own
// (CRLF, Windows-1252 or UTF-8 with the byte-order mark):
// - string: the text itself; it never holds a line break;
// - integer: decimal, a minus sign for negative values, no padding;
// - real: the 23-character scientific form " 1.00000000000000E+0000" (a blank
//   or "-", one digit, ".", 14 digits, "E", the exponent's sign and four
//   exponent digits: 15 significant digits); any decimal or scientific
//   number reads;
// - Boolean: "TRUE" or "FALSE"; only the exact line "TRUE" reads as true;
// - text block: the text's lines, then the line "{End of description}"; read
//   as the lines up to that line, joined with CR LF;
// - reserved: filler lines written as given and skipped on reading.
// ProjectFileReader and ProjectFileWriter read and write them.

// The line that ends a text block.
inline constexpr char16_t TextBlockEndLine[] = u"{End of description}";

// Line 2 of every project file.
inline constexpr char ProjectFileSignature[] = "CALVIXA.01";

// The format version the writer writes ("A.35").
inline constexpr int CurrentProjectFileVersion = 35;

// Error codes of a project file that is read but does not hold what its
// layout says. They lie above the file system's codes (QFileDevice::FileError
// numbers), so one code names either kind of failure in "Error %d loading ...".
namespace ProjectFileErrors {
// The file ends inside a record.
inline constexpr int UnexpectedEnd = 100;
// A line that must hold a number (or a count, or an enumeration ordinal)
// does not hold one in range.
inline constexpr int InvalidNumber = 106;
// The file is not a project file, or one of a newer version than this
// program reads.
inline constexpr int NotAProjectFile = 107;
// A building of a kind that this program cannot read.
inline constexpr int UnknownBuildingKind = 108;
// A Boolean line that is neither "TRUE" nor "FALSE".
inline constexpr int InvalidBoolean = 109;
// A line that is not empty after the end of the project's last record.
inline constexpr int ContentAfterEnd = 110;
} // namespace ProjectFileErrors

// The value in the 23-character real form. The digits are the value rounded
// to 15 significant digits, so a value with at most 15 significant digits
// (0.1, 123456.789, 1e-300) reads back bit for bit and any other one within
// half a unit of the 15th digit. Zero (also -0) is " 0.00000000000000E+0000".
// A value that is not finite has no such form and would make the file
// unreadable: it is written as zero; one beyond ±1.79769313486231E+0308 (the
// largest 15-digit form that reads back) is written as that.
QString FormatProjectReal(double Value);

// A real line read with the standard reading of a number (leading blanks, a
// sign, digits with an optional "." fraction and exponent); blanks after the
// number are allowed, any other character after it (a NUL among them) makes
// the line no number. False, and Value unchanged, when the line is not one.
bool ParseProjectReal(QStringView Line, double& Value);
inline bool ParseProjectReal(const QString& Line, double& Value) {
    return ParseProjectReal(QStringView(Line), Value);
}

// An integer line: blanks, an optional sign, decimal digits, blanks; any
// other character (a NUL among them) makes the line no integer. False, and
// Value unchanged, when the line is not one or lies outside 32 bits.
bool ParseProjectInteger(QStringView Line, int& Value);

// How a text block's lines are compared with the end line and joined.
enum class TextBlockLines {
    // Each line as it stands.
    AsWritten,
    // The first line as it stands, every later one trimmed of blanks first
    // (the descriptions of SAP 2005 openings).
    TrimFollowing,
};

// The text as a string line: each line break (CR LF, CR or LF) becomes one
// blank, since a raw line break would split the record and shift every later
// line of the file.
QString ProjectStringLine(const QString& Text);

// The lines of a text block for the text (split at CR LF, CR or LF; none for
// the empty text). A line that reads as the end line, as it stands or trimmed
// of blanks, would end the block early and shift every later line of the
// file: it gets a "." appended (and is logged).
QStringList ProjectTextBlockLines(const QString& Text);
