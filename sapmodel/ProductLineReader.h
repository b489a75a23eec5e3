#pragma once

#include <QString>

// Reads the fields of one line of the product characteristics database from
// left to right. Fields are separated by "," with no quoting and are not
// trimmed; each read consumes one field (a line that has run out gives empty
// fields). Text fields are taken as they stand. An integer field is read
// from its first 20 characters; a real field with "," taken as "." (which
// cannot occur inside a field of these lines, but keeps the rule the project
// file reader shares). A numeric field that is empty, missing or not a
// number reads as -1, or as 0 through the ...OrZero readers.
class ProductLineReader {
public:
    explicit ProductLineReader(const QString& line) : m_rest(line) {}

    QString text();
    int integer();
    int integerOrZero();
    double real();
    double realOrZero();
    // An integer field whose value the record keeps as a real.
    double integerAsReal() { return integer(); }
    // Consumes fields whose values nobody uses.
    void skip(int count = 1);

    // The part of the line not read yet.
    const QString& rest() const { return m_rest; }
    bool atEnd() const { return m_rest.isEmpty(); }

private:
    QString m_rest;
};

// A hexadecimal field (a bit set of capabilities or requirements) as an
// integer; 0 for an empty field or one that is not hexadecimal, since most
// table formats have no such field.
int HexFieldToInt(const QString& field);

// Field N (counted from 1) of a kept line, read as a real or an integer
// without error report: an empty or unreadable field gives 0.
double LineFieldAsReal(const QString& line, int N);
int LineFieldAsInt(const QString& line, int N);
