#pragma once

#include "sapmodel/products/LineText.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <initializer_list>

// Reads the fields of one line of the product characteristics database from
// left to right, in the line's bytes. Fields are separated by "," with no
// quoting and are not trimmed; each read consumes one field (a line that has
// run out gives empty fields). Text fields are taken as they stand, as byte
// ranges of the line, decoded only when read as text. An integer field is
// read from its first 20 characters; a real field with the standard reading
// (a "," cannot occur inside a field of these lines). A numeric field that is
// empty, missing or not a number reads as -1, or as 0 through the ...OrZero
// readers.
//
// Numbers are read from the bytes as the standard readings read the decoded
// text: those readings take ASCII characters only, and ASCII bytes are the
// same characters in Windows-1252 and UTF-8, so a field with any other byte
// is not a number either way.
class ProductLineReader {
public:
    // Reads a line that the caller keeps, unchanged, for as long as the texts
    // read from it are used: a record reads its own OriginalStr.
    explicit ProductLineReader(const ProductLine& line)
        : ProductLineReader(line.bytes(), line.utf8()) {}
    // Reads the fields of a text field (a table kept as the rest of a line).
    explicit ProductLineReader(const LineText& text)
        : ProductLineReader(text.bytes(), text.utf8()) {}
    // Reads the reader's own copy of the line.
    explicit ProductLineReader(const QString& line);

    LineText text() { return LineText(next(), m_utf8); }
    int integer() { return integerOr(true); }
    int integerOrZero() { return integerOr(false); }
    double real() { return realOr(-1.0); }
    double realOrZero() { return realOr(0.0); }
    // An integer field whose value the record keeps as a real.
    double integerAsReal() { return integer(); }
    // Consumes fields whose values nobody uses.
    void skip(int count = 1);

    // The part of the line not read yet.
    LineText rest() const { return LineText(QByteArrayView(m_at, m_end - m_at), m_utf8); }
    bool atEnd() const { return m_at == m_end; }

private:
    ProductLineReader(QByteArrayView bytes, bool utf8)
        : m_at(bytes.data()), m_end(bytes.data() + bytes.size()), m_utf8(utf8) {}

    // The next field, consumed with its comma.
    QByteArrayView next();
    // Consumes the field that ends at end (the comma or the line's end).
    void consumeTo(const char* end) { m_at = end < m_end ? end + 1 : m_end; }
    // The next field when it is a plain decimal integer ("-" and at most
    // nine digits), read and consumed; false, with nothing consumed, for a
    // field of any other form.
    bool plainInteger(int& value);
    int integerOr(bool WantMinusOne) {
        int value = 0;
        return plainInteger(value) ? value : otherInteger(WantMinusOne);
    }
    // An empty field, a third of the real fields of the real files, is told
    // at its first byte.
    double realOr(double Default) {
        if (m_at == m_end)
            return Default;
        if (*m_at == ',') {
            ++m_at;
            return Default;
        }
        return nonEmptyReal(Default);
    }
    int otherInteger(bool WantMinusOne);
    double nonEmptyReal(double Default);

    ProductLine m_own; // the line given as text
    const char* m_at = nullptr;
    const char* m_end = nullptr;
    bool m_utf8 = false;
};

// A hexadecimal field (a bit set of capabilities or requirements) as an
// integer; 0 for an empty field or one that is not hexadecimal, since most
// table formats have no such field.
int HexFieldToInt(QStringView field);
int HexFieldToInt(const LineText& field);
// A text field read as a real with the standard reading (StrToReal): 0 when
// it does not read as one.
double FieldToReal(const LineText& field);

// Field N (counted from 1) of a kept line, read as a real or an integer
// without error report: an empty or unreadable field gives 0.
double LineFieldAsReal(QStringView line, int N);
int LineFieldAsInt(QStringView line, int N);
double LineFieldAsReal(const LineText& line, int N);
int LineFieldAsInt(const LineText& line, int N);
double LineFieldAsReal(const ProductLine& line, int N);
int LineFieldAsInt(const ProductLine& line, int N);
// Field N (counted from 1) of a kept line; empty when it has fewer fields.
LineText LineField(const LineText& line, int N);
// The number of fields of a kept line.
int LineFieldCount(const ProductLine& line);

// The texts joined by single blanks, as the summaries ("%s %s %s") show them.
QString JoinedByBlanks(std::initializer_list<LineText> texts);
