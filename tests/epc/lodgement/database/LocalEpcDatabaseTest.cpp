/*
 * Exercises TTableContForm on real SQLite files: creating and opening them, storing records, rows
 * and documents, and refusing what it cannot open or change. Values travel from an EPCRecord
 * through SaveEPCRecord into an EpcRowValues, then by appendRow into the file, and come back
 * through readRow, readDocument or LoadEPCRecord. The failure tests damage, lock or write-protect
 * a file, or limit its size, and then check both the reported problem and that the stored data did
 * not change. Those that open a second connection must drop its objects before removing it by
 * name.
 */
#include "epc/lodgement/database/LocalEpcDatabase.h"

#include "epc/EpcSettings.h"
#include "epc/lodgement/database/EpcRequestListModel.h"
#include "tests/epc/lodgement/database/EpcDatabaseFixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A record with every stored field set to a value of its own, element 4 of the address and
// rows 10 and 11 of the feature table included.
EPCRecord FullRecord() {
    EPCRecord r;
    // The index is part of the text, so a value loaded into the wrong element shows up.
    for (std::size_t i = 0; i < r.BuildingProjectStrs.size(); ++i)
        r.BuildingProjectStrs[i] = QStringLiteral("address %1").arg(i);
    // Two rows more than the ten that the table stores, so that the round trip can show that they
    // are left out.
    for (std::size_t i = 0; i < 12; ++i) {
        r.Page3TableCol2Strs[i] = QStringLiteral("Cavity wall|Wal geudod %1").arg(i);
        r.Page3TableCol3Strs[i] = QStringLiteral("★★☆☆☆ %1").arg(i);
        r.Page3TableCol4Strs[i] = QStringLiteral("env %1").arg(i);
    }
    r.HouseType = QStringLiteral("Semi-detached house");
    r.BuildingProjectDate = QStringLiteral("2026-12-01");
    r.EPCReferenceNumber = QStringLiteral("0000-0000-0000-0000-0000");
    r.TotalFloorArea = 87.25;
    r.BaseSAPValue = 71.4;
    r.BaseEIValue = 66.1;
    r.AnnualCostSaving_103 = 212.5;
    r.ImprovedEIValue_104 = 70.5;
    r.ImprovedSAPValue_102 = 73.25;
    r.TonnesOfCO2PerYear = 2.75;
    r.AnnualHotWaterCostPotential_101 = 99.5;
    r.LEL_UsefullImprovement_101 = true;
    r.PhotovoltaicsUsefullImprovement_103 = true;
    r.EPCHasHotWaterTank = true;
    r.PrimeHeatingGroup = HeatingSystemGroups::id_WarmAir;
    r.CHPFuelName = QStringLiteral("mains gas");
    r.GlobalPrimeHeatingSystemSystemCode = 104;
    r.WindTurbines_NumberOfTurbines = 2;
    r.PhotovoltaicsPeakkW = 1.5;
    // The separators are part of the value and must come back unchanged.
    r.zLowOrZeroCarbonEnergySources = QStringLiteral("Solar^1|Solar^1¬");
    return r;
}

} // namespace

TEST_F(EpcDatabaseTest, ANewFileHasTheSchemaVersionIdAndDurableSettings) {
    ASSERT_TRUE(m_database.open(m_file).ok());
    EXPECT_TRUE(QFileInfo::exists(m_file));
    // SQLite keeps both numbers in the file header; they tell this program's files from others and
    // an older schema from a newer one.
    EXPECT_EQ(Pragma(m_database, QStringLiteral("application_id")).toInt(),
              kEpcDatabaseApplicationId);
    EXPECT_EQ(Pragma(m_database, QStringLiteral("user_version")).toInt(),
              kEpcDatabaseSchemaVersion);
    // In this mode the rollback journal is deleted when a transaction ends, so the database is a
    // single file between changes.
    EXPECT_EQ(Pragma(m_database, QStringLiteral("journal_mode")).toString(),
              QStringLiteral("delete"));
    EXPECT_EQ(Pragma(m_database, QStringLiteral("synchronous")).toInt(), 2); // FULL
    EXPECT_EQ(m_database.rowCount(), 0);
    // The date comes from the database, as local time.
    EpcRowValues row;
    // DateAdded is left out on purpose, to see the database fill it in.
    row.set(u"Status", 1);
    const EpcAppendResult added = m_database.appendRow(row);
    ASSERT_TRUE(added.ok()) << added.Error.toStdString();
    const EpcRowReadResult read = m_database.readRow(added.EpcId);
    ASSERT_TRUE(read.ok());
    const QDateTime added_at =
        QDateTime::fromString(read.Row.DateAdded, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A minute allows for a slow run, while a time stored in UTC would be off by the zone's whole
    // offset wherever that is not zero.
    EXPECT_LT(std::abs(added_at.secsTo(QDateTime::currentDateTime())), 60);
    // A second opening of an open database reuses it, whatever the name.
    EXPECT_TRUE(m_database.open(QStringLiteral("/nowhere/else.sqlite")).ok());
    EXPECT_EQ(m_database.fileName(), m_file);
}

TEST_F(EpcDatabaseTest, FileNamesFollowTheFlavourInTheSettingsFolder) {
    // The folder may end with a slash or not; the result has exactly one.
    EXPECT_EQ(EpcDatabaseFile(QStringLiteral("/data/epc/"), InstallationLive),
              QStringLiteral("/data/epc/Kivo_EPCS.sqlite"));
    EXPECT_EQ(EpcDatabaseFile(QStringLiteral("/data/epc"), InstallationDevelopment),
              QStringLiteral("/data/epc/Kivo_EPCS_UTA.sqlite"));
    // Backslashes of a Windows folder come out as forward slashes.
    EXPECT_EQ(EpcDatabaseFile(QStringLiteral("C:\\EPC\\"), InstallationTraining),
              QStringLiteral("C:/EPC/Kivo_EPCS_Test.sqlite"));
}

TEST_F(EpcDatabaseTest, TheRecordRoundTripKeepsWhatTheTableDoesNotHold) {
    ASSERT_TRUE(m_database.open(m_file).ok());
    const EPCRecord saved = FullRecord();
    EpcRowValues row;
    row.set(u"UPRN", QStringLiteral("UPRN-0001234567"));
    // Only fills the row; nothing reaches the file before appendRow.
    SaveEPCRecord(saved, row);
    const EpcAppendResult added = m_database.appendRow(row);
    ASSERT_TRUE(added.ok());

    EPCRecord loaded;
    // These places have no column in the table. The saved record holds "address 4" here, so
    // finding "kept 4" after loading shows that the element was neither overwritten nor cleared.
    loaded.BuildingProjectStrs[4] = QStringLiteral("kept 4");
    loaded.Page3TableCol2Strs[10] = QStringLiteral("kept 10");
    loaded.Page3TableCol4Strs[11] = QStringLiteral("kept 11");
    loaded.RHI_SpaceHeating = 5000;
    loaded.IndicativeCost_101 = QStringLiteral("£5 - £10");
    ASSERT_TRUE(m_database.LoadEPCRecord(added.EpcId, loaded).ok());

    // Element 4 is left out because it is not stored.
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u})
        EXPECT_EQ(loaded.BuildingProjectStrs[i], saved.BuildingProjectStrs[i]) << i;
    EXPECT_EQ(loaded.BuildingProjectStrs[4], QStringLiteral("kept 4"));
    // Rows 0 to 9 are stored; 10 and 11 keep what the record held before.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(loaded.Page3TableCol2Strs[i], saved.Page3TableCol2Strs[i]) << i;
        EXPECT_EQ(loaded.Page3TableCol3Strs[i], saved.Page3TableCol3Strs[i]) << i;
        EXPECT_EQ(loaded.Page3TableCol4Strs[i], saved.Page3TableCol4Strs[i]) << i;
    }
    EXPECT_EQ(loaded.Page3TableCol2Strs[10], QStringLiteral("kept 10"));
    EXPECT_EQ(loaded.Page3TableCol4Strs[11], QStringLiteral("kept 11"));
    EXPECT_EQ(loaded.RHI_SpaceHeating, 5000);
    EXPECT_EQ(loaded.IndicativeCost_101, QStringLiteral("£5 - £10"));
    EXPECT_EQ(loaded.HouseType, saved.HouseType);
    EXPECT_EQ(loaded.BuildingProjectDate, saved.BuildingProjectDate);
    EXPECT_EQ(loaded.EPCReferenceNumber, saved.EPCReferenceNumber);
    EXPECT_EQ(loaded.TotalFloorArea, 87.25);
    // 71.4 has no exact binary form, so this exact comparison holds only if the column keeps the
    // full double.
    EXPECT_EQ(loaded.BaseSAPValue, 71.4);
    EXPECT_EQ(loaded.BaseEIValue, 66.1);
    EXPECT_EQ(loaded.AnnualCostSaving_103, 212.5);
    EXPECT_EQ(loaded.ImprovedEIValue_104, 70.5);
    EXPECT_EQ(loaded.ImprovedSAPValue_102, 73.25);
    EXPECT_EQ(loaded.TonnesOfCO2PerYear, 2.75);
    EXPECT_EQ(loaded.AnnualHotWaterCostPotential_101, 99.5);
    EXPECT_TRUE(loaded.LEL_UsefullImprovement_101);
    // Not set in FullRecord, between two flags that are, so a mix-up of the three columns would
    // show.
    EXPECT_FALSE(loaded.SolarWaterHeatingUsefullImprovement_102);
    EXPECT_TRUE(loaded.PhotovoltaicsUsefullImprovement_103);
    EXPECT_TRUE(loaded.EPCHasHotWaterTank);
    EXPECT_EQ(loaded.PrimeHeatingGroup, HeatingSystemGroups::id_WarmAir);
    EXPECT_EQ(loaded.CHPFuelName, saved.CHPFuelName);
    EXPECT_EQ(loaded.GlobalPrimeHeatingSystemSystemCode, 104);
    EXPECT_EQ(loaded.WindTurbines_NumberOfTurbines, 2.0);
    EXPECT_EQ(loaded.PhotovoltaicsPeakkW, 1.5);
    EXPECT_EQ(loaded.zLowOrZeroCarbonEnergySources, saved.zLowOrZeroCarbonEnergySources);
    // SaveEPCRecord marks the row as requested.
    EXPECT_EQ(m_database.readRow(added.EpcId).Row.Status, 1);
}

TEST_F(EpcDatabaseTest, NullColumnsReadAsZeroFalseAndEmpty) {
    ASSERT_TRUE(m_database.open(m_file).ok());
    // A row without values is accepted.
    const EpcAppendResult added = m_database.appendRow({});
    ASSERT_TRUE(added.ok());
    // Starts from a full record, so the zeros and empty texts below must come from the load and
    // not from the defaults.
    EPCRecord loaded = FullRecord();
    ASSERT_TRUE(m_database.LoadEPCRecord(added.EpcId, loaded).ok());
    EXPECT_EQ(loaded.TotalFloorArea, 0.0);
    EXPECT_EQ(loaded.BuildingProjectStrs[5], QString()); // PostCode
    EXPECT_FALSE(loaded.LEL_UsefullImprovement_101);
    // A missing heating group becomes the undefined one.
    EXPECT_EQ(loaded.PrimeHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    EXPECT_EQ(loaded.WindTurbines_NumberOfTurbines, 0.0);
}

// The field readers are plain functions on a QVariant, so this test needs no database file.
TEST(EpcDatabaseFields, TheReadersNullRules) {
    struct Row {
        const char* Name;
        QVariant Field;
        bool AsBool;
        int AsInt;
        double AsFloat;
        const char* AsString;
    };
    // True is stored as -1. Of these values just -1, as number or text, and the text "True" with
    // its capital read as true; 1 and "true" do not. The readers also differ on bad numbers: "12x"
    // is 12 as an integer but 0 as a float, and 2.7 is cut to 2 as an integer.
    const Row rows[] = {
        {"null", QVariant(), false, 0, 0, ""},
        {"stored true", QVariant(-1), true, -1, -1, "-1"},
        {"stored false", QVariant(0), false, 0, 0, "0"},
        {"text True", QVariant(QStringLiteral("True")), true, 0, 0, "True"},
        {"text -1", QVariant(QStringLiteral("-1")), true, -1, -1, "-1"},
        {"text 1", QVariant(QStringLiteral("1")), false, 1, 1, "1"},
        {"text true", QVariant(QStringLiteral("true")), false, 0, 0, "true"},
        {"text 12x", QVariant(QStringLiteral("12x")), false, 12, 0, "12x"},
        {"real 2.0", QVariant(2.0), false, 2, 2, "2"},
        {"real 2.7", QVariant(2.7), false, 2, 2.7, "2.7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(FieldAsBool(row.Field), row.AsBool);
        EXPECT_EQ(FieldAsInt(row.Field), row.AsInt);
        EXPECT_DOUBLE_EQ(FieldAsFloat(row.Field), row.AsFloat);
        EXPECT_EQ(FieldAsString(row.Field), QString::fromUtf8(row.AsString));
    }
}

TEST_F(EpcDatabaseTest, ARowThatIsNotThereLeavesTheRecordAndIsReported) {
    ASSERT_TRUE(m_database.open(m_file).ok());
    EpcRowValues row;
    // Filled, so that updateRow below fails for the identifier and not for want of values.
    SaveEPCRecord(FullRecord(), row);
    ASSERT_TRUE(m_database.appendRow(row).ok());
    EPCRecord record;
    record.HouseType = QStringLiteral("untouched");
    const EpcDatabaseResult missing = m_database.LoadEPCRecord(99, record);
    EXPECT_EQ(missing.Problem, EpcDatabaseProblem::NoRow);
    EXPECT_EQ(missing.Error, QStringLiteral("No row of the EPC database has the identifier 99."));
    // A failed load must not touch the caller's record.
    EXPECT_EQ(record.HouseType, QStringLiteral("untouched"));
    EXPECT_EQ(m_database.updateRow(99, row).Problem, EpcDatabaseProblem::NoRow);
    EXPECT_EQ(m_database.deleteRow(99).Problem, EpcDatabaseProblem::NoRow);
    EXPECT_EQ(m_database.readRow(99).Problem, EpcDatabaseProblem::NoRow);
    EXPECT_EQ(m_database.readDocument(99, EpcDocument::ReportXml).Problem,
              EpcDatabaseProblem::NoRow);
    // The failed calls neither added nor removed a row.
    EXPECT_EQ(m_database.rowCount(), 1);
}

TEST_F(EpcDatabaseTest, TextsWithSqlCharactersAndNulStoreAndReadBackEqual) {
    ASSERT_TRUE(m_database.open(m_file).ok());
    // Pasted into a statement, the quotes, semicolons and comment marks would break or change it,
    // and the zero character could cut the text short.
    const QString texts[] = {
        QStringLiteral("O'Neill's cottage"),
        QStringLiteral("a; b; c"),
        QStringLiteral("-- not a comment"),
        QStringLiteral("100% _under_ score"),
        QString(QStringLiteral("before")) + QChar(0) + QStringLiteral("after"),
        QStringLiteral("x'); DROP TABLE \"EPCs\"; --"),
        QStringLiteral("Tŷ Gwyn, Ŵ"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EpcRowValues row;
        row.set(u"UPRN", text);
        row.set(u"Add1", text);
        // The same text also goes into a document column, which is read back as UTF-8 bytes.
        row.set(u"SAP05-ReportXML", text);
        const EpcAppendResult added = m_database.appendRow(row);
        ASSERT_TRUE(added.ok()) << added.Error.toStdString();
        const EpcRowReadResult read = m_database.readRow(added.EpcId);
        EXPECT_EQ(read.Row.UPRN, text);
        EXPECT_EQ(read.Row.Add1, text);
        EXPECT_EQ(m_database.readDocument(added.EpcId, EpcDocument::ReportXml).Bytes,
                  text.toUtf8());
    }
    // Also shows that the DROP TABLE text was stored and not run.
    EXPECT_EQ(m_database.rowCount(), static_cast<qint64>(std::size(texts)));
    // Only names of the fixed list become part of a statement.
    EpcRowValues row;
    // set() returns false and adds nothing for a name outside its list. EPC_ID is refused too, as
    // the database gives out the identifiers.
    EXPECT_FALSE(row.set(u"UPRN\" = 1; --", 1));
    EXPECT_FALSE(row.set(u"EPC_ID", 5));
    EXPECT_TRUE(row.isEmpty());
}

TEST_F(EpcDatabaseTest, UpdatesDeletionsAndDocumentsByIdentifier) {
    ASSERT_TRUE(m_database.open(m_file).ok());
    QList<qint64> ids;
    for (int i = 0; i < 4; ++i) {
        EpcRowValues row;
        row.set(u"Status", 1);
        ids << m_database.appendRow(row).EpcId;
    }
    // Identifiers start at 1 and go up by one.
    EXPECT_EQ(ids, (QList<qint64>{1, 2, 3, 4}));
    EpcRowValues result;
    result.set(u"Status", 11);
    result.set(u"UploadResultID", 200);
    result.set(u"UploadResultText", QStringLiteral("None"));
    // The length is given because the bytes hold a zero: 8 characters, the zero and 6 more make
    // 15. Without it the array would end after "%PDF-1.4".
    result.set(u"EPC_PDF", QByteArray("%PDF-1.4\0binary", 15));
    ASSERT_TRUE(m_database.updateRow(2, result).ok());
    const EpcRowReadResult read = m_database.readRow(2);
    EXPECT_EQ(read.Row.Status, 11);
    EXPECT_EQ(read.Row.UploadResultID, 200);
    EXPECT_EQ(read.Row.UploadResultText, QStringLiteral("None"));
    EXPECT_EQ(m_database.readDocument(2, EpcDocument::FinalPdf).Bytes,
              QByteArray("%PDF-1.4\0binary", 15));
    // A document that was never stored reads as empty bytes.
    EXPECT_TRUE(m_database.readDocument(2, EpcDocument::DraftPdf).Bytes.isEmpty());
    // Updating row 2 left its neighbour alone.
    EXPECT_EQ(m_database.readRow(1).Row.Status, 1);

    ASSERT_TRUE(m_database.deleteRow(3).ok());
    // Row 3 is already gone, so two rows are deleted and one is counted as missing; a missing row
    // does not stop the others.
    const EpcDeleteResult several = m_database.deleteRows({1, 3, 4});
    ASSERT_TRUE(several.ok());
    EXPECT_EQ(several.Deleted, 2);
    EXPECT_EQ(several.Missing, 1);
    EXPECT_EQ(m_database.rowCount(), 1);
    // A new row never takes a deleted row's identifier.
    EXPECT_EQ(m_database.appendRow({}).EpcId, 5);
}

TEST_F(EpcDatabaseTest, CompactionKeepsTheRowsAndGivesBackTheRoom) {
    ASSERT_TRUE(m_database.open(m_file).ok());
    for (int i = 0; i < 20; ++i) {
        EpcRowValues row;
        // Row i + 1 holds the letter 'a' + i, so row 2 is filled with 'b'.
        row.set(u"Kivo_CXPFile", QByteArray(100 * 1024, static_cast<char>('a' + i)));
        row.set(u"UPRN", QString::number(i));
        ASSERT_TRUE(m_database.appendRow(row).ok());
    }
    // The identifiers 1, 3, 5 up to 19: half of the twenty rows.
    QList<qint64> odd;
    for (qint64 id = 1; id <= 20; id += 2)
        odd << id;
    ASSERT_TRUE(m_database.deleteRows(odd).ok());
    // Measured after the deletion: SQLite normally keeps freed pages in the file, so it is still
    // about 2 MB although half the rows are gone.
    const qint64 before = QFileInfo(m_file).size();
    bool released = false;
    // The lambda refers to a local variable, so the listener has to be removed before the test
    // ends; this serves as its key.
    m_database.addCloseListener(this, [&] { released = true; });
    ASSERT_TRUE(m_database.compact().ok());
    m_database.removeCloseListener(this);
    // Compaction makes the listeners let go of the database, just as closing does.
    EXPECT_TRUE(released);
    // Half the data is left, so three quarters leaves room for pages that are only partly full.
    EXPECT_LT(QFileInfo(m_file).size(), before * 3 / 4);
    EXPECT_EQ(m_database.rowCount(), 10);
    EXPECT_EQ(m_database.readDocument(2, EpcDocument::ProjectArchive).Bytes,
              QByteArray(100 * 1024, 'b'));
    EXPECT_EQ(Pragma(m_database, QStringLiteral("integrity_check")).toString(),
              QStringLiteral("ok"));
}

// Each damaged or foreign file is refused with a message naming it, and its bytes stay as they
// were.
TEST_F(EpcDatabaseTest, FilesThatAreNotThisDatabaseAreRefusedAndLeftAsTheyAre) {
    makeDatabase({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    const QByteArray good = FileBytes(m_file);
    // The changes below write at fixed places in the first two pages.
    ASSERT_GE(good.size(), 4096);
    // SQLite stores the page size at offset 16, high byte first: 0x10 and 0x00 make 4096.
    const int pageSize =
        (static_cast<unsigned char>(good[16]) << 8) | static_cast<unsigned char>(good[17]);
    struct Case {
        QString Name;
        QByteArray Bytes;
    };
    std::vector<Case> cases;
    for (int tenth = 1; tenth <= 9; ++tenth)
        cases.push_back(
            {QStringLiteral("cut at %1/10").arg(tenth), good.left(good.size() * tenth / 10)});
    // SQLite itself would take an empty file for a new database; here it must be refused.
    cases.push_back({QStringLiteral("empty file"), QByteArray()});
    cases.push_back({QStringLiteral("a text file"),
                     QByteArray("[SAP_2]\r\nEPCDatabasePath=/epc\r\n").repeated(200)});
    QByteArray magic = good;
    // The header begins with "SQLite format 3", so this turns "SQLi" into "SQLX".
    magic[3] = 'X';
    cases.push_back({QStringLiteral("header: the signature changed"), magic});
    QByteArray size = good;
    // 0x0301 is 769, which is not a power of two and so no valid page size.
    size[16] = '\x03';
    size[17] = '\x01';
    cases.push_back({QStringLiteral("header: the page size changed"), size});
    QByteArray page = good;
    // The second page starts at pageSize and its first byte gives the page type; 0xA5 is none that
    // SQLite knows.
    for (int i = 0; i < 12; ++i)
        page[pageSize + i] = static_cast<char>(0xA5 ^ i);
    cases.push_back({QStringLiteral("a table page's header changed"), page});
    QByteArray newer = good;
    // Offsets 60 to 63 hold user_version, high byte first, so this is its lowest byte.
    newer[63] = static_cast<char>(kEpcDatabaseSchemaVersion + 1);
    cases.push_back({QStringLiteral("a newer schema version"), newer});
    QByteArray foreign = good;
    // The lowest byte of application_id, which lies at offsets 68 to 71.
    foreign[71] = 0x00;
    cases.push_back({QStringLiteral("another program's database"), foreign});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        WriteBytes(m_file, c.Bytes);
        // Taken after the damage and before opening, so it covers whatever the refused opening
        // might write.
        const QByteArray hash = FileHash(m_file);
        // A new object for each case, so no state is carried over from the one before.
        TTableContForm database;
        database.setBusyTimeoutMs(300);
        const EpcDatabaseResult opened = database.open(m_file);
        EXPECT_FALSE(opened.ok());
        EXPECT_TRUE(opened.Error.contains(m_file)) << opened.Error.toStdString();
        EXPECT_FALSE(database.isOpen());
        // After a refusal nothing is open, so a change must be turned down and not create a fresh
        // database.
        EXPECT_EQ(database.appendRow({}).Problem, EpcDatabaseProblem::NotOpen);
        EXPECT_EQ(FileHash(m_file), hash);
        // A journal would mean that a write had been started.
        EXPECT_FALSE(QFileInfo::exists(m_file + QStringLiteral("-journal")));
        if (c.Name == QStringLiteral("a newer schema version")) {
            EXPECT_TRUE(opened.Error.contains(QStringLiteral("newer version")));
        }
    }
    // A table without one of the columns.
    QFile::remove(m_file);
    {
        // The block ends before removeDatabase because Qt wants no QSqlDatabase or QSqlQuery of a
        // connection in use when it is removed.
        QSqlDatabase raw =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign-epcs"));
        raw.setDatabaseName(m_file);
        ASSERT_TRUE(raw.open());
        QSqlQuery query(raw);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE \"EPCs\" (\"EPC_ID\" INTEGER)")));
        // With the right application id and version the file gets past the header checks, so the
        // missing column is what it is refused for.
        ASSERT_TRUE(query.exec(
            QStringLiteral("PRAGMA application_id = %1").arg(kEpcDatabaseApplicationId)));
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = 1")));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign-epcs"));
    const QByteArray hash = FileHash(m_file);
    const EpcDatabaseResult opened = m_database.open(m_file);
    EXPECT_EQ(opened.Problem, EpcDatabaseProblem::Refused);
    EXPECT_TRUE(opened.Error.contains(QStringLiteral("\"DateAdded\"")))
        << opened.Error.toStdString();
    EXPECT_EQ(FileHash(m_file), hash);
}

TEST_F(EpcDatabaseTest, AMissingFolderIsReportedAndNothingIsMade) {
    // SQLite creates a missing file but not the folders above it.
    const QString file = m_folder.filePath(QStringLiteral("no/such/Kivo_EPCS.sqlite"));
    const EpcDatabaseResult opened = m_database.open(file);
    EXPECT_EQ(opened.Problem, EpcDatabaseProblem::CannotOpen);
    EXPECT_TRUE(opened.Error.contains(file));
    EXPECT_FALSE(QFileInfo::exists(file));
}

namespace {

// A database file that cannot be written, or in a folder that cannot be written: the
// permissions for an ordinary user; for the superuser, who writes whatever the permissions say,
// a tmpfs mounted read-only holds both cases. Not ready when it cannot be made.
class ReadOnlyDatabase {
public:
    // Fill has to write the database while that is still possible, so it runs before the write
    // protection; m_ready is set last and stays false if a mount fails.
    ReadOnlyDatabase(const QString& Parent, bool FileOnly,
                     const std::function<void(const QString&)>& Fill) {
        // A folder for each kind, so that the two cases do not share a file.
        m_folder = Parent + (FileOnly ? QStringLiteral("/file") : QStringLiteral("/folder"));
        m_file = m_folder + QStringLiteral("/Kivo_EPCS.sqlite");
        QDir().mkpath(m_folder);
        const QByteArray folder = QFile::encodeName(m_folder);
        if (geteuid() == 0) {
            if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=8m") != 0)
                return;
            m_mounted = true;
            // After the mount, which hides whatever the folder held before.
            Fill(m_file);
            if (::mount("tmpfs", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=8m") !=
                0)
                return;
        } else {
            // Once the permissions are reduced, the database could no longer be made.
            Fill(m_file);
            if (FileOnly)
                QFile::setPermissions(m_file, QFile::ReadOwner);
            else
                QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
        }
        m_ready = true;
    }
    ~ReadOnlyDatabase() {
        // Set right after the first mount, so the folder is also unmounted when the change to
        // read-only failed.
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
            // The file lived on the tmpfs and went with it, so there are no permissions to
            // restore.
            return;
        }
        // Without write permission on the folder its file could not be deleted, and the temporary
        // folder around it would stay behind.
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
    }
    bool ready() const { return m_ready; }
    const QString& file() const { return m_file; }

private:
    QString m_folder;
    QString m_file;
    bool m_mounted = false;
    bool m_ready = false;
};

} // namespace

TEST_F(EpcDatabaseTest, AReadOnlyDatabaseListsAndRefusesChanges) {
    for (const bool fileOnly : {true, false}) {
        SCOPED_TRACE(fileOnly ? "read-only file" : "read-only folder");
        // Filled by the lambda below, which runs inside the constructor while the file can still
        // be written.
        QByteArray hash;
        const ReadOnlyDatabase readOnly(m_folder.path(), fileOnly, [&](const QString& File) {
            TTableContForm maker;
            ASSERT_TRUE(maker.open(File).ok());
            EpcRowValues row;
            row.set(u"UPRN", QStringLiteral("0001234567"));
            ASSERT_TRUE(maker.appendRow(row).ok());
            maker.close();
            hash = FileHash(File);
        });
        // Mounting as the superuser can be forbidden, for example in a container.
        if (!readOnly.ready())
            GTEST_SKIP() << "no read-only database can be made here";
        const EpcDatabaseResult opened = m_database.open(readOnly.file());
        // Opening succeeds even so: the rows can be listed, and just the changes are refused.
        ASSERT_TRUE(opened.ok()) << opened.Error.toStdString();
        EXPECT_TRUE(m_database.isReadOnly());
        EXPECT_EQ(m_database.rowCount(), 1);
        EXPECT_EQ(m_database.readRow(1).Row.UPRN, QStringLiteral("0001234567"));
        const EpcAppendResult refused = m_database.appendRow({});
        EXPECT_EQ(refused.Problem, EpcDatabaseProblem::ReadOnly);
        EXPECT_TRUE(refused.Error.contains(QStringLiteral("read-only")))
            << refused.Error.toStdString();
        EXPECT_EQ(m_database.deleteRow(1).Problem, EpcDatabaseProblem::ReadOnly);
        EXPECT_EQ(m_database.compact().Problem, EpcDatabaseProblem::ReadOnly);
        // Closed before readOnly goes out of scope and takes the folder away.
        m_database.close();
        EXPECT_EQ(FileHash(readOnly.file()), hash);
    }
}

TEST_F(EpcDatabaseTest, AnotherProgramsWriteLockGivesTheBusyMessageWithoutHanging) {
    makeDatabase({QStringLiteral("1")});
    {
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-program"));
        other.setDatabaseName(m_file);
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        // In rollback journal mode an exclusive lock keeps readers out too, so even opening must
        // report Busy.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QElapsedTimer clock;
        clock.start();
        const EpcDatabaseResult opened = m_database.open(m_file);
        EXPECT_EQ(opened.Problem, EpcDatabaseProblem::Busy) << opened.Error.toStdString();
        EXPECT_TRUE(opened.Error.contains(QStringLiteral("in use by another program")));
        // Well above the 300 ms the fixture sets, so this fails for a hang but not for a slow
        // machine.
        EXPECT_LT(clock.elapsed(), 5000);
        ASSERT_TRUE(lock.exec(QStringLiteral("COMMIT")));
        ASSERT_TRUE(m_database.open(m_file).ok());
        // This takes the write lock alone: others can still read but cannot start a change.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        clock.restart();
        const EpcAppendResult refused = m_database.appendRow({});
        EXPECT_EQ(refused.Problem, EpcDatabaseProblem::Busy);
        EXPECT_LT(clock.elapsed(), 5000);
        // Reading goes on while the other program only holds its write lock.
        EXPECT_EQ(m_database.rowCount(), 1);
        ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-program"));
    // The earlier refusal leaves the connection usable once the lock is gone.
    EXPECT_TRUE(m_database.appendRow({}).ok());
}

TEST_F(EpcDatabaseTest, AFullDiskRefusesTheChangeAndKeepsTheOldRows) {
    ASSERT_TRUE(m_database.open(m_file).ok());
    for (int i = 0; i < 3; ++i) {
        EpcRowValues row;
        row.set(u"Kivo_CXPFile", QByteArray(20 * 1024, 'k'));
        ASSERT_TRUE(m_database.appendRow(row).ok());
    }
    // Files of this process cannot grow past 64 kB more than the database holds now: the disk
    // is full for them.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Passing the limit raises SIGXFSZ, which by default ends the process; when it is ignored, the
    // write fails with an error that SQLite can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Just the soft limit is lowered, so the process may raise it again without special rights.
    limited.rlim_cur = static_cast<rlim_t>(QFileInfo(m_file).size() + 64 * 1024);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    EpcRowValues big;
    // 1 MB, far more than the 64 kB of growth that is allowed.
    big.set(u"Kivo_CXPFile", QByteArray(1024 * 1024, 'x'));
    const EpcAppendResult refused = m_database.appendRow(big);
    // Restored before the checks, as the limit holds for any file the process writes and a failed
    // assertion would leave the test early.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(refused.Problem, EpcDatabaseProblem::WriteFailed);
    EXPECT_TRUE(refused.Error.contains(QStringLiteral("Nothing was changed")))
        << refused.Error.toStdString();
    // Opened again so that the count comes from the file as a later start would find it.
    m_database.close();
    ASSERT_TRUE(m_database.open(m_file).ok());
    EXPECT_EQ(m_database.rowCount(), 3);
    EXPECT_EQ(Pragma(m_database, QStringLiteral("integrity_check")).toString(),
              QStringLiteral("ok"));
}

// A file this version made earlier (tests/epc/fixtures/database/) opens and reads as it was.
TEST_F(EpcDatabaseTest, AStoredFileOfThisSchemaOpensWithItsRequests) {
    // Works on a copy because the row added at the end would change the fixture.
    ASSERT_TRUE(QFile::copy(QStringLiteral(CALVIX_TEST_FIXTURES "/database/three-requests.sqlite"),
                            m_file));
    // QFile::copy takes the permissions over, and the fixture may be read-only.
    QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(m_database.open(m_file).ok());
    EXPECT_EQ(m_database.rowCount(), 3);
    const EpcRowReadResult row = m_database.readRow(2);
    ASSERT_TRUE(row.ok());
    EXPECT_EQ(row.Row.UPRN, QStringLiteral("2"));
    EXPECT_EQ(row.Row.Add1, QStringLiteral("1 High St"));
    EXPECT_EQ(row.Row.EPCReferenceNumber, QStringLiteral("3704-7072-0765-4321-0002"));
    EXPECT_EQ(m_database.readDocument(2, EpcDocument::ReportXml).Bytes,
              QByteArray("<SAP-Report/>"));
    // The stored file can be changed as well as read.
    EXPECT_TRUE(m_database.appendRow({}).ok());
}

// The list lets go of its query when the database closes, and outlives the connection.
TEST_F(EpcDatabaseTest, TheRequestListOutlivesItsDatabasesClosing) {
    makeDatabase({QStringLiteral("1"), QStringLiteral("2")});
    ASSERT_TRUE(m_database.open(m_file).ok());
    {
        // The block makes the list go away after the database has closed, which must do no harm.
        EpcRequestListModel list;
        ASSERT_TRUE(list.refill(m_database));
        EXPECT_EQ(list.rowCount(), 2);
        m_database.close();
        // Closing empties the list at once, so it offers no rows that can no longer be read.
        EXPECT_EQ(list.rowCount(), 0);
    }
    ASSERT_TRUE(m_database.open(m_file).ok());
    EpcRequestListModel list;
    ASSERT_TRUE(list.refill(m_database));
    // The newest request comes first: of the identifiers 1 and 2, row 0 shows 2.
    EXPECT_EQ(list.epcIdAt(0), 2);
}
