#include "epc/lodgement/database/EpcRequestListModel.h"

#include "epc/lodgement/database/LocalEpcDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

namespace {

struct StatusColour {
    int Status;
    QColor Colour;
};

// The standard colour constants: purple, maroon, blue, red, lime, yellow, fuchsia, sky blue
// (166, 202, 240) and green.
const QColor kPurple(128, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kFuchsia(255, 0, 255);
const QColor kSkyBlue(166, 202, 240);
const QColor kGreen(0, 128, 0);

const StatusColour kStatusColours[] = {
    {0, kPurple}, {1, kMaroon},  {2, kBlue},     {4, kBlue},   {3, kRed},    {5, kRed},
    {7, kRed},    {12, kRed},    {14, kRed},     {16, kRed},   {18, kRed},   {6, kLime},
    {8, kYellow}, {9, kFuchsia}, {10, kSkyBlue}, {11, kGreen}, {13, kGreen}, {15, kGreen},
    {17, kGreen}, {100, kGreen}, {101, kGreen},
};

const char* const kHeaders[] = {"id", "Date Submitted", "Status", "Property address"};

} // namespace

QColor EpcStatusColour(int Status) {
    for (const StatusColour& entry : kStatusColours)
        if (entry.Status == Status)
            return entry.Colour;
    return QColor(0, 0, 0);
}

EpcRequestListModel::EpcRequestListModel(QObject* Parent) : QSqlQueryModel(Parent) {}

EpcRequestListModel::~EpcRequestListModel() {
    release();
}

void EpcRequestListModel::release() {
    // Once let go, the query is never touched again: its connection may be gone.
    if (m_database == nullptr)
        return;
    m_database->removeCloseListener(this);
    m_database = nullptr;
    clear();
}

bool EpcRequestListModel::refill(TTableContForm& Database) {
    release();
    if (!Database.isOpen())
        return true;
    m_database = &Database;
    Database.addCloseListener(this, [this] { release(); });
    QSqlQuery query(QSqlDatabase::database(Database.connectionName()));
    query.setForwardOnly(false);
    query.exec(
        QStringLiteral("SELECT \"EPC_ID\", \"DateAdded\", \"Status\", "
                       "coalesce(\"Add1\", '') || ', ' || coalesce(\"PostCode\", '') FROM \"EPCs\" "
                       "ORDER BY \"EPC_ID\" DESC"));
    setQuery(std::move(query));
    return !lastError().isValid();
}

QVariant EpcRequestListModel::data(const QModelIndex& Index, int Role) const {
    if (Role == StatusColourRole)
        return EpcStatusColour(statusAt(Index.row()));
    return QSqlQueryModel::data(Index, Role);
}

QVariant EpcRequestListModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Orientation == Qt::Horizontal && Role == Qt::DisplayRole && Section >= 0 &&
        Section < static_cast<int>(std::size(kHeaders)))
        return QString::fromLatin1(kHeaders[Section]);
    return QSqlQueryModel::headerData(Section, Orientation, Role);
}

qint64 EpcRequestListModel::epcIdAt(int Row) const {
    if (Row < 0 || Row >= rowCount())
        return 0;
    return record(Row).value(0).toLongLong();
}

int EpcRequestListModel::statusAt(int Row) const {
    if (Row < 0 || Row >= rowCount())
        return 0;
    return record(Row).value(2).toInt();
}

void EpcRequestListModel::fetchAll() {
    while (canFetchMore())
        fetchMore();
}
