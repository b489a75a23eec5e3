// The local EPC database's opening of a file: any bytes are either refused with a message and
// left exactly as they were, or opened, after which the list, a row and a record read without
// a crash.

#include "epc/lodgement/database/EpcRequestListModel.h"
#include "epc/lodgement/database/LocalEpcDatabase.h"
#include "fuzz/support/FuzzSupport.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes = FuzzBytes(data, size);
    const QString file = FuzzInputFile(bytes, QStringLiteral("Kivo_EPCS.sqlite"));
    QFile::remove(file + QStringLiteral("-journal"));
    TTableContForm database;
    database.setBusyTimeoutMs(0);
    const EpcDatabaseResult opened = database.open(file);
    if (!opened.ok()) {
        FUZZ_CHECK(!opened.Error.isEmpty());
        FUZZ_CHECK(!database.isOpen());
        QFile read(file);
        FUZZ_CHECK(read.open(QIODevice::ReadOnly));
        FUZZ_CHECK(read.readAll() == bytes);
        return 0;
    }
    (void)database.rowCount();
    (void)database.readRow(1);
    EPCRecord record;
    (void)database.LoadEPCRecord(1, record);
    (void)database.readDocument(1, EpcDocument::ProjectArchive);
    EpcRequestListModel list;
    list.refill(database);
    for (int row = 0; row < list.rowCount() && row < 50; ++row)
        (void)list.data(list.index(row, 3));
    database.close();
    return 0;
}
