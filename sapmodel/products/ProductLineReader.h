#pragma once

#include "sapmodel/products/LineText.h"

#include <QString>
#include <QStringView>
#include <initializer_list>

// Reads the fields of one line of the product characteristics database from
// left to right. Fields are separated by "," with no quoting and are not
// trimmed; each read consumes one field (a line that has run out gives empty
// fields). Text fields are taken as they stand, as views into the line. An
// integer field is read from its first 20 characters; a real field with the
// standard reading (a "," cannot occur inside a field of these lines). A
// numeric field that is empty, missing or not a number reads as -1, or as 0
// through the ...OrZero readers.
class ProductLineReader {
public:
    // Reads a line that the caller keeps, unchanged, for as long as the texts
    // read from it are used: a record reads its own OriginalStr.
    explicit ProductLineReader(QStringView line) : m_rest(line) {}
    // Reads the reader's own (shared) copy of the line.
    explicit ProductLineReader(const QString& line) : m_line(line), m_rest(m_line) {}

    LineText text() { return LineText(next()); }
    int integer();
    int integerOrZero();
    double real();
    double realOrZero();
    // An integer field whose value the record keeps as a real.
    double integerAsReal() { return integer(); }
    // Consumes fields whose values nobody uses.
    void skip(int count = 1);

    // The part of the line not read yet.
    LineText rest() const { return LineText(m_rest); }
    bool atEnd() const { return m_rest.isEmpty(); }

private:
    // The next field, consumed with its comma.
    QStringView next();
    // The next field when it is a plain decimal integer ("-" and at most
    // nine digits), read and consumed; false, with nothing consumed, for a
    // field of any other form.
    bool plainInteger(int& value);

    QString m_line;
    QStringView m_rest;
};

// A hexadecimal field (a bit set of capabilities or requirements) as an
// integer; 0 for an empty field or one that is not hexadecimal, since most
// table formats have no such field.
int HexFieldToInt(QStringView field);

// Field N (counted from 1) of a kept line, read as a real or an integer
// without error report: an empty or unreadable field gives 0.
double LineFieldAsReal(QStringView line, int N);
int LineFieldAsInt(QStringView line, int N);

// Keeps Line as a record's OriginalStr, owned by the record alone (a copy is
// made only when Line shares its text with another string), and gives the view
// that the record's fields are read from: its text fields point into it.
QStringView KeepRecordLine(QString& OriginalStr, QString&& Line);

// The texts joined by single blanks, as the summaries ("%s %s %s") show them.
QString JoinedByBlanks(std::initializer_list<QStringView> texts);
