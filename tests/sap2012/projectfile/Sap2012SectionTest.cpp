/*
 * Writes dwellings through WriteSap2012DwellingSection, reads them back through
 * ReadSap2012DwellingSection, and compares values, product records and raw bytes. The fixture's
 * write and read share one temporary folder, so a name has to be written before it is read. An End
 * line put after the section must be the next line the reader returns, which shows that it took
 * exactly the lines the writer made. Tests of damaged input change the bytes of a good file and
 * call the section reader directly, because the fixture's read expects success.
 */
#include "sap2012/projectfile/Sap2012DwellingSection.h"

#include "sap2005/projectfile/Sap2005DwellingSection.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapJunctionLookups.h"
#include "tests/sap2012/projectfile/StoreTestDwellings.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"
#include "tests/uvalue/projectfile/ConstructionRecordFiles.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Divides the entries of junction lists and heat source lists alike. Some test lists also end with
// it and some do not, and the expected values keep that difference.
const QString kJunctionEntry = QString(QChar(0x00AC));

class Sap2012Section : public ::testing::Test {
protected:
    // Bare file names are enough in the tests: the same name gives the same file within a test.
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Writes the section and a line after it; returns the file's bytes.
    QByteArray write(const TSAP_V99_Dwelling& dwelling, const QString& name) const {
        // commit has to come before FileBytes, so that the bytes returned are those of the
        // finished file and can be compared with another save.
        ProjectFileWriter writer(path(name));
        WriteSap2012DwellingSection(writer, dwelling);
        writer.writeString(QStringLiteral("End"));
        EXPECT_TRUE(writer.commit());
        return FileBytes(path(name));
    }

    // Reads the section of a file, of its version, into a new actual dwelling.
    std::unique_ptr<TSAP_V99_Dwelling> read(const QString& name,
                                            int version = CurrentProjectFileVersion) const {
        // A new dwelling each time means that a value found in it came from the file or the
        // reader, not from the dwelling that was written.
        auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        ProjectFileReader reader(path(name), version);
        // EXPECT is used because ASSERT needs a function returning void. After a failed read the
        // dwelling is therefore still returned, and the later checks of the test run on whatever
        // it holds.
        EXPECT_TRUE(ReadSap2012DwellingSection(reader, *dwelling))
            << reader.errorString().toStdString();
        // One line too many or too few taken by the section reader would make this string
        // something other than End.
        EXPECT_EQ(reader.readString(), QStringLiteral("End"));
        return dwelling;
    }

    // Each test gets its own fixture and so its own folder, which is removed with it. Tests can
    // reuse names such as good.txt without meeting each other's files.
    QTemporaryDir m_folder;
};

// Narrows a dwelling to its value store, so that == compares the stores alone and not whole
// dwellings.
const WorksheetValueStore& StoreOf(const TSAP_V99_Dwelling& d) {
    return d;
}

} // namespace

// Compares in two ways: field by field for a readable failure, then by saving the copy again,
// where equal bytes also cover what the field checks do not name.
TEST_F(Sap2012Section, ReadsBackWithBothStoresAndSavesByteForByte) {
    for (const int version : {990, 992}) {
        SCOPED_TRACE(version);
        const auto original = FullStoreHouse(version);
        const QByteArray first = write(*original, QStringLiteral("first.txt"));
        const auto copy = read(QStringLiteral("first.txt"));

        EXPECT_TRUE(StoreOf(*copy) == StoreOf(*original));
        // These sizes are the lengths FillValueStore uses for reals and rows of 13. Changing
        // kReals or kRows there means changing them here.
        EXPECT_EQ(copy->A_R.size(), 44u);
        EXPECT_EQ(copy->A_13.size(), 3u);
        // Stops the test before the next lines dereference the second dwelling.
        ASSERT_TRUE(copy->SecondMainHeatingSAP_V99_Dwelling);
        EXPECT_TRUE(StoreOf(*copy->SecondMainHeatingSAP_V99_Dwelling) ==
                    StoreOf(*original->SecondMainHeatingSAP_V99_Dwelling));
        EXPECT_EQ(copy->SecondMainHeatingSAP_V99_Dwelling->BuildingDescription,
                  QStringLiteral("Second main heating"));
        EXPECT_EQ(copy->ElementCollection->keys(), original->ElementCollection->keys());
        EXPECT_TRUE(copy->SAP_981);
        // Holds only because FullStoreHouse already has the values that reading would change in
        // their final state; otherwise the second save would differ from the first.
        EXPECT_EQ(write(*copy, QStringLiteral("second.txt")), first);
    }
}

TEST_F(Sap2012Section, ProductRecordsAreMadeFromTheStoredLinesWithTheHeadersOfTheVersion) {
    // Expected table headers by SAP version. The decentral and network headers are the same in
    // both rows, while the others change between 990 and 992.
    const struct {
        int version;
        const char *boiler, *wwhrs, *fghrs, *central, *duct, *decentral, *heatPump, *network;
    } rows[] = {
        {990, "$104,208", "$351,451", "$312,412", "$321,425", "$341,441", "$322,424", "$361,462",
         "$501,601"},
        {992, "$105,210", "$353,453", "$313,413", "$323,426", "$341,441", "$322,427", "$362,464",
         "$501,601"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        auto original = FullStoreHouse(row.version);
        // An empty header is filled with the version's first boiler table.
        original->SetAS(StringValue::BoilerTableHeader, QString());
        write(*original, QStringLiteral("records.txt"));
        const auto d = read(QStringLiteral("records.txt"));

        // Checks that a record keeps its stored line and carries the right header. ASSERT leaves
        // only this lambda, so after one missing record the calls that follow still run.
        const auto expect = [&](const auto& record, int line, const char* header) {
            ASSERT_TRUE(record);
            EXPECT_EQ(record->OriginalStr, d->getAS(line));
            EXPECT_EQ(record->TableStr, QLatin1String(header));
        };
        // The header was emptied before writing, so this text can only have been filled in on
        // reading: $104,208 for 990 and $105,210 for 992.
        EXPECT_EQ(d->getAS(StringValue::BoilerTableHeader), QLatin1String(row.boiler));
        expect(d->Boiler, StringValue::BoilerLine, row.boiler);
        expect(d->WWHRSystem1, StringValue::WWHRS1Line, row.wwhrs);
        expect(d->WWHRSystem2, StringValue::WWHRS2Line, row.wwhrs);
        expect(d->FGHRSystem, StringValue::FGHRSLine, row.fghrs);
        // The heating controls are labelled with the flue-gas table's header.
        expect(d->TTZCHeatingControl, StringValue::TTZCLine, row.fghrs);
        expect(d->CompensatingHeatingControl, StringValue::CompensatorLine, row.fghrs);
        expect(d->zCentralMEV_MVHR_2009, StringValue::CentralMEVLine, row.central);
        expect(d->MVHRDuct, StringValue::MVHRDuctLine, row.duct);
        expect(d->DeCentralMEV_2009, StringValue::DecentralMEVLine, row.decentral);
        expect(d->HeatPump2009, StringValue::HeatPumpLine, row.heatPump);
        expect(d->DHWOnlyHeatNetwork, StringValue::DHWOnlyHeatNetworkLine, row.network);
        expect(d->HeatNetwork, StringValue::HeatNetworkLine, row.network);
        // Compares with the source text and not with the store that was read, so a line lost from
        // both record and store would still be noticed.
        EXPECT_EQ(d->Boiler->OriginalStr, Sap2012ProductLines::Boiler2012());
        // The second-main-heating dwelling stores no lines: no boiler or heat pump, empty records.
        const TSAP_V99_Dwelling& second = *d->SecondMainHeatingSAP_V99_Dwelling;
        EXPECT_FALSE(second.Boiler);
        EXPECT_FALSE(second.HeatPump2009);
        ASSERT_TRUE(second.WWHRSystem1);
        EXPECT_TRUE(second.WWHRSystem1->OriginalStr.isEmpty());
    }
}

TEST_F(Sap2012Section, AFileBeforeVersion27HasNoStore) {
    // Seed 3 puts values in every array, so the empty arrays checked below cannot be explained by
    // an empty original.
    auto original = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    FillValueStore(*original, 3);
    // The lines of the SAP 2005 section alone, as a version 26 file holds them.
    {
        ProjectFileWriter writer(path(QStringLiteral("v26.txt")));
        WriteSap2005DwellingSection(writer, *original);
        writer.writeString(QStringLiteral("End"));
        ASSERT_TRUE(writer.commit());
    }
    // The version is handed to the reader as an argument. With 26 it must go straight from the SAP
    // 2005 lines to End without looking for a store.
    const auto d = read(QStringLiteral("v26.txt"), 26);
    EXPECT_TRUE(d->A_R.empty());
    EXPECT_TRUE(d->A_I.empty());
    EXPECT_TRUE(d->A_13.empty());
    EXPECT_EQ(d->getSAPVersion(), 990);
    // The empty junction list is in its current form.
    EXPECT_TRUE(d->getAB(BoolValue::JunctionsInListForm));
    EXPECT_TRUE(d->getAS(StringValue::JunctionList).isEmpty());

    // The other side of the boundary: the same dwelling, written with its store and read as
    // version 27, gets its reals and rows back. Booleans and strings are not compared whole, since
    // reading changes some of them, as the flag and junction tests show.
    write(*original, QStringLiteral("v27.txt"));
    const auto withStore = read(QStringLiteral("v27.txt"), 27);
    EXPECT_EQ(withStore->A_R, original->A_R);
    EXPECT_EQ(withStore->A_13, original->A_13);
}

TEST_F(Sap2012Section, ACountLineThatIsNoCountFailsWithItsLine) {
    TSAP_V99_Dwelling original(V98SAPTypes::ActualDER_V98SAPTypes);
    FillValueStore(original, 2);
    const QByteArray bytes = write(original, QStringLiteral("good.txt"));
    for (const QByteArray& marker :
         {QByteArray("Size A_R"), QByteArray("Size A_S"), QByteArray("Size A_13")}) {
        for (const QByteArray& bad : {QByteArray("x"), QByteArray("-1"), QByteArray("2.5")}) {
            SCOPED_TRACE((marker + " " + bad).toStdString());
            // Starts again from the good bytes for each bad count, so only one line is wrong at a
            // time. Lines end in CR LF, and splitting at LF leaves the CR on each, which is why
            // the marker and the new count both carry one.
            QList<QByteArray> lines = bytes.split('\n');
            const qsizetype at = lines.indexOf(marker + '\r');
            // indexOf gives -1 for a missing marker, and the next line would then overwrite the
            // first line of the file.
            ASSERT_GE(at, 0);
            lines[at + 1] = bad + '\r';
            WriteFileBytes(path(QStringLiteral("bad.txt")), lines.join('\n'));

            TSAP_V99_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
            ProjectFileReader reader(path(QStringLiteral("bad.txt")));
            EXPECT_FALSE(ReadSap2012DwellingSection(reader, d));
            EXPECT_EQ(reader.errorLine(), at + 2);
        }
    }
}

TEST_F(Sap2012Section, ACountPastTheEndOfTheFileFailsWithoutTakingRoomForIt) {
    TSAP_V99_Dwelling original(V98SAPTypes::ActualDER_V98SAPTypes);
    const QByteArray bytes = write(original, QStringLiteral("good.txt"));
    QList<QByteArray> lines = bytes.split('\n');
    const qsizetype at = lines.indexOf(QByteArray("Size A_S\r"));
    ASSERT_GE(at, 0);
    // The number still fits a 32-bit int, whose largest value is 2,147,483,647, so it passes as a
    // count. The failure has to come from running out of lines, which the UnexpectedEnd check
    // confirms.
    lines[at + 1] = "2000000000\r";
    WriteFileBytes(path(QStringLiteral("long.txt")), lines.join('\n'));

    TSAP_V99_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    ProjectFileReader reader(path(QStringLiteral("long.txt")));
    EXPECT_FALSE(ReadSap2012DwellingSection(reader, d));
    EXPECT_EQ(reader.error(), ProjectFileErrors::UnexpectedEnd);
}

TEST_F(Sap2012Section, TheReaderClearsBooleanValue13AndMarksTheDwelling) {
    TSAP_V99_Dwelling original(V98SAPTypes::ActualDER_V98SAPTypes);
    FillValueStore(original, 0);
    // Seed 0 sets the Booleans whose number divides by 3, so number 13 starts false and must be
    // set here for the clearing to be visible.
    original.SetAB(BoolValue::UnusedClearedByReader, true);
    original.SetAB(BoolValue::TwoMainHeatingSystems, false);
    original.SAP_981 = false;
    write(original, QStringLiteral("flags.txt"));
    const auto d = read(QStringLiteral("flags.txt"));
    EXPECT_FALSE(d->getAB(BoolValue::UnusedClearedByReader));
    // The value is cleared in place: the array keeps its length and later Booleans keep their
    // numbers.
    EXPECT_EQ(d->A_B.size(), original.A_B.size());
    EXPECT_TRUE(d->SAP_981);
}

TEST_F(Sap2012Section, TheSecondMainHeatingDwellingIsMadeOnlyWhenTheFileHoldsIt) {
    for (const bool twoSystems : {false, true}) {
        SCOPED_TRACE(twoSystems);
        const auto original = FullStoreHouse(992);
        // The house has a filled second dwelling in both rounds. Only the flag changes, so the
        // test shows that the flag, and not the object in memory, decides whether it comes back
        // from the file.
        original->SetAB(BoolValue::TwoMainHeatingSystems, twoSystems);
        const QByteArray first = write(*original, QStringLiteral("one.txt"));
        const auto d = read(QStringLiteral("one.txt"));
        EXPECT_EQ(d->SecondMainHeatingSAP_V99_Dwelling.made(), twoSystems);
        EXPECT_EQ(write(*d, QStringLiteral("two.txt")), first);
    }
}

TEST_F(Sap2012Section, JunctionIdsOfAnOlderFileBecomeCodesOnceAndStaySo) {
    TSAP_V99_Dwelling original(V98SAPTypes::ActualDER_V98SAPTypes);
    // Rows 3, 1 and 2 of the junction table by their identifiers, the last entry without fields.
    const QStringList ids{QString::number(JunctionIdByIndex(3)),
                          QString::number(JunctionIdByIndex(1)),
                          QString::number(JunctionIdByIndex(2))};
    // An entry starts with the identifier, followed by its fields after bars. Only that first part
    // is to be replaced by the code.
    original.SetAS(StringValue::JunctionList, ids[0] + QStringLiteral("|Third|3|0.3|0|1") +
                                                  kJunctionEntry + ids[1] +
                                                  QStringLiteral("|First|1|0.1|0|1") +
                                                  kJunctionEntry + ids[2] + kJunctionEntry);
    // False marks the list as holding identifiers; reading converts it and sets the flag.
    original.SetAB(BoolValue::JunctionsInListForm, false);
    write(original, QStringLiteral("ids.txt"));
    const auto d = read(QStringLiteral("ids.txt"));

    QStringList expected{JunctionCodeByIndex(3) + QStringLiteral("|Third|3|0.3|0|1"),
                         JunctionCodeByIndex(1) + QStringLiteral("|First|1|0.1|0|1"),
                         JunctionCodeByIndex(2)};
    // The converted list is expected in order of the whole entry text, ignoring case, and not in
    // the order 3, 1, 2 of the input.
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(d->getAS(StringValue::JunctionList), expected.join(kJunctionEntry) + kJunctionEntry);
    EXPECT_TRUE(d->getAB(BoolValue::JunctionsInListForm));

    // The second round starts from codes with the flag set, so reading must leave them alone.
    // Equal text and equal bytes show that the conversion does not run twice.
    const QByteArray converted = write(*d, QStringLiteral("codes.txt"));
    const auto again = read(QStringLiteral("codes.txt"));
    EXPECT_EQ(again->getAS(StringValue::JunctionList), d->getAS(StringValue::JunctionList));
    EXPECT_EQ(write(*again, QStringLiteral("codes2.txt")), converted);
}

TEST_F(Sap2012Section, SpecialFuelHeatSourcesOfSap2012AreCompletedFromTheDwelling) {
    // Eight fields matter here: the sixth and seventh are zero and the eighth is a blank name,
    // which are the three that get completed.
    const QString special = QStringLiteral("0|85|1|0|52|0|0| |");
    const QString named = QStringLiteral("0|85|1|0|52|0|0|Wood chip|");
    const QString gas = QStringLiteral("0|85|1|0|1|0|0||");
    // The factors are written with four decimals, so 0.215 becomes 0.2150 and 1.1 becomes 1.1000.
    const QString completed = QStringLiteral("0|85|1|0|52|0.2150|1.1000|Biogas|");
    // Only the first row is completed, and its gas entry stays as it is. Each other row changes
    // one condition and expects the text back untouched: a source with its own name, no fuel name,
    // an emission factor of 0, or SAP version 990 or 991.
    const struct {
        int version;
        const char* fuelName;
        double emissionFactor;
        QString sources;
        QString expected;
    } rows[] = {
        {992, "Biogas", 0.215, special + kJunctionEntry + gas, completed + kJunctionEntry + gas},
        {992, "Biogas", 0.215, named + kJunctionEntry, named + kJunctionEntry},
        {992, "", 0.215, special, special},
        {992, "Biogas", 0, special, special},
        {990, "Biogas", 0.215, special, special},
        {991, "Biogas", 0.215, special, special},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sources.toStdString() + " at " + std::to_string(row.version));
        TSAP_V99_Dwelling original(V98SAPTypes::ActualDER_V98SAPTypes);
        original.SetSAPVersion(row.version);
        original.SetAS(StringValue::HeatNetworkSources, row.sources);
        original.SetAS(StringValue::CommunitySpecialFuelName, QString::fromUtf8(row.fuelName));
        original.SetAR(RealValue::CommunitySpecialFuelEmissionFactor, row.emissionFactor);
        original.SetAR(RealValue::CommunitySpecialFuelPrimaryFactor, 1.1);
        write(original, QStringLiteral("sources.txt"));
        EXPECT_EQ(read(QStringLiteral("sources.txt"))->getAS(StringValue::HeatNetworkSources),
                  row.expected);
    }
}
