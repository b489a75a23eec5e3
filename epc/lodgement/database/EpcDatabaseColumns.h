#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// The table "EPCs" of the local EPC database: one row per EPC request. Every column name that
// reaches an SQL text comes from this fixed list, always quoted ("SAP05-ReportXML" holds a "-").

// How a column is stored. Booleans are -1 (true) and 0, so that a stored true reads as both
// "-1" and "True"; long texts are TEXT; the stored documents are BLOB.
enum class EpcColumnType : std::uint8_t { Key, DateAdded, Integer, Real, Boolean, Text, Blob };

struct EpcColumn {
    const char* Name;
    EpcColumnType Type;
};

// The columns in table order.
std::span<const EpcColumn> EpcColumns();
// The column of that name; nullptr for a name that is not a column.
const EpcColumn* FindEpcColumn(QStringView Name);
// The name quoted for SQL ("SAP05-ReportXML" becomes "\"SAP05-ReportXML\"").
QString QuotedColumn(const EpcColumn& Column);

// The columns the request list reads (no documents): identifier, date, status, first address
// line and postcode.
inline constexpr const char* kEpcListColumns[] = {"EPC_ID", "DateAdded", "Status", "Add1",
                                                  "PostCode"};

// The schema's version (PRAGMA user_version) and the file's application id
// (PRAGMA application_id), written when the file is made.
inline constexpr int kEpcDatabaseSchemaVersion = 1;
inline constexpr std::int32_t kEpcDatabaseApplicationId = 0x43455043; // "CEPC"

// The statement that makes the table.
QString EpcTableCreateStatement();
