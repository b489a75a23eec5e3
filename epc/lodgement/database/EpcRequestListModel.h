#pragma once

#include <QColor>
#include <QSqlQueryModel>

class TTableContForm;

// The colour of a request's status box: the standard colours of the status values (1 maroon
// while requested, 11 green when lodged, 12 red when the lodgement failed), black for a value
// without one.
QColor EpcStatusColour(int Status);

// The list of EPC requests, newest first, over one query of the identifier, date, status and
// address columns (no stored documents are read). Rows are fetched as the view needs them, so a
// list of 100,000 requests opens without a walk through the table. Columns: "id",
// "Date Submitted", "Status" (its colour under StatusColourRole) and "Property address" (the
// first address line, ", " and the postcode).
class EpcRequestListModel final : public QSqlQueryModel {
public:
    static constexpr int StatusColourRole = Qt::UserRole + 1;

    explicit EpcRequestListModel(QObject* Parent = nullptr);
    ~EpcRequestListModel() override;

    // Runs the list query on the open database (empties the list when it is not open). The list
    // lets go of its query when the database closes or is compacted. False, with the error in
    // lastError(), when the query failed.
    bool refill(TTableContForm& Database);
    // Empties the list and lets go of the database.
    void release();

    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

    // The EPC_ID and status of a list row (0 outside the list).
    qint64 epcIdAt(int Row) const;
    int statusAt(int Row) const;
    // Fetches every row (for a caller that must know them all).
    void fetchAll();

private:
    TTableContForm* m_database = nullptr;
};
