#pragma once

#include "epc/lodgement/database/EpcDatabaseColumns.h"
#include "sapmodel/EPCRecord.h"

#include <QVariant>

#include <utility>
#include <vector>

class QSqlQuery;

// The values of a row being written: each a column of the fixed list with its value. A name
// that is not a column is refused (the row keeps nothing of it), so a statement built from
// these values names only known columns and binds every value.
class EpcRowValues {
public:
    // Sets the column's value (replacing an earlier one); false for a name that is not a column
    // or for the key, which the database gives.
    bool set(QStringView Column, const QVariant& Value);
    const std::vector<std::pair<const EpcColumn*, QVariant>>& values() const { return m_values; }
    bool isEmpty() const { return m_values.empty(); }

private:
    std::vector<std::pair<const EpcColumn*, QVariant>> m_values;
};

// A field's value as an integer: 0 when null; a text reads as ValInt does ("12x" is 12), a real
// is cut to its whole part.
int FieldAsInt(const QVariant& Field);
// True when the value reads "-1" or "True" (a stored true reads as both); false for null and
// every other value ("1" included).
bool FieldAsBool(const QVariant& Field);
// A field's value as a double: 0 when null or not a number.
double FieldAsFloat(const QVariant& Field);
// A field's value as text: empty when null.
QString FieldAsString(const QVariant& Field);

// Writes Status 1 and every summary column from the record into Row. Element 4 of
// BuildingProjectStrs and rows 10 and 11 of the feature table are not stored.
void SaveEPCRecord(const EPCRecord& Record, EpcRowValues& Row);
// Reads every summary column of the query's current row, selected in the order of
// EPCRecordColumnNames,
// into the record through the field readers; the fields the table does not hold keep their
// values.
void ReadEPCRecordColumns(const QSqlQuery& Row, EPCRecord& Record);
// The summary columns' names in their order, for the statement that fetches them.
QStringList EPCRecordColumnNames();
