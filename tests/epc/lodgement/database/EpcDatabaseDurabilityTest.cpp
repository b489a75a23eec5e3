// A writer killed with SIGKILL inside its write transactions never leaves the database damaged
// or with a half-written row: after each kill the file passes its integrity check and holds the
// rows of the last transaction the writer reported committed (or of the next, when the kill
// came between the commit and the report).

#include "epc/lodgement/database/LocalEpcDatabase.h"
#include "tests/epc/lodgement/database/EpcDatabaseFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

namespace {

const char* const kWriterFileVariable = "CALVIX_EPC_DATABASE_WRITER_FILE";

// The blob of row Number: 100 kB on every tenth row, 2 kB on the others, its bytes the number's.
QByteArray WriterBlob(qint64 Number) {
    return QByteArray(Number % 10 == 0 ? 100 * 1024 : 2 * 1024,
                      static_cast<char>('A' + Number % 26));
}

} // namespace

// The helper process: started by the test below with the database file in the environment, it
// appends rows one transaction each, writing "committed N" after every commit, until killed.
TEST(EpcDatabaseWriterHelper, WritesRowsUntilKilled) {
    const QString file = qEnvironmentVariable(kWriterFileVariable);
    if (file.isEmpty())
        GTEST_SKIP() << "the helper of the durability test; it runs only when started by it";
    TTableContForm database;
    ASSERT_TRUE(database.open(file).ok());
    qint64 committed = database.rowCount();
    std::printf("committed %lld\n", static_cast<long long>(committed));
    std::fflush(stdout);
    while (true) {
        EpcRowValues row;
        row.set(u"UPRN", QString::number(committed + 1));
        row.set(u"Status", 1);
        row.set(u"Kivo_CXPFile", WriterBlob(committed + 1));
        if (!database.appendRow(row).ok())
            continue;
        ++committed;
        std::printf("committed %lld\n", static_cast<long long>(committed));
        std::fflush(stdout);
    }
}

TEST_F(EpcDatabaseTest, AWriterKilledInsideItsTransactionsLeavesTheCommittedRows) {
    makeDatabase();
    QRandomGenerator random(20261219);
    for (int kill = 0; kill < 100; ++kill) {
        SCOPED_TRACE(kill);
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kWriterFileVariable), m_file);
        environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=EpcDatabaseWriterHelper.*")});
        ASSERT_TRUE(writer.waitForStarted(10000));
        // Killed once it has committed at least once, a random time into its work.
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains("committed") && clock.elapsed() < 20000) {
            writer.waitForReadyRead(100);
            output += writer.readAllStandardOutput();
        }
        ASSERT_TRUE(output.contains("committed")) << writer.readAllStandardError().toStdString();
        QThread::usleep(random.bounded(30000));
        writer.kill(); // SIGKILL
        ASSERT_TRUE(writer.waitForFinished(10000));
        output += writer.readAllStandardOutput();
        const QList<QByteArray> lines = output.trimmed().split('\n');
        qint64 reported = -1;
        for (const QByteArray& line : lines)
            if (line.startsWith("committed "))
                reported = line.mid(10).trimmed().toLongLong();
        ASSERT_GE(reported, 0);

        TTableContForm database;
        const EpcDatabaseResult opened = database.open(m_file);
        ASSERT_TRUE(opened.ok()) << opened.Error.toStdString();
        EXPECT_EQ(Pragma(database, QStringLiteral("integrity_check")).toString(),
                  QStringLiteral("ok"));
        EXPECT_EQ(Pragma(database, QStringLiteral("journal_mode")).toString(),
                  QStringLiteral("delete"));
        EXPECT_EQ(Pragma(database, QStringLiteral("synchronous")).toInt(), 2);
        const qint64 rows = database.rowCount();
        EXPECT_TRUE(rows == reported || rows == reported + 1)
            << rows << " rows, " << reported << " reported";
        // The last row is whole.
        if (rows > 0) {
            EXPECT_EQ(database.readDocument(rows, EpcDocument::ProjectArchive).Bytes,
                      WriterBlob(rows));
        }
    }
}
