/*
 * Tests the SAP 9.70 dwelling section: the round trip, the corrections of out-of-range values and
 * the comparison of boiler details with the product database. The fixture writes a dwelling and a
 * closing line to a temporary file and reads it back, while a scripted user interaction collects
 * the messages raised. For the corrections, sectionWith writes the filled dwelling and replaces
 * lines by number, so the line constants must match the section's layout. The boiler test fills
 * the global product lists itself before it writes and reads.
 */
#include "sap2005/projectfile/Sap970DwellingSection.h"

#include "core/seams/UserInteraction.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sap2005/projectfile/SectionTestDwellings.h"
#include "tests/sapmodel/projectfile/RecordLines.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/uvalue/projectfile/ConstructionRecordFiles.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = WindowRooflightDoorElements;

class Sap970Section : public ::testing::Test {
protected:
    void SetUp() override { SetUserInteraction(&m_ui); }
    // The global must not outlive m_ui, which is destroyed after TearDown.
    void TearDown() override { SetUserInteraction(nullptr); }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    QByteArray write(const TDwelling& dwelling, const QString& name) const {
        ProjectFileWriter writer(path(name));
        WriteSap970DwellingSection(writer, dwelling);
        writer.writeString(QStringLiteral("End"));
        EXPECT_TRUE(writer.commit());
        return FileBytes(path(name));
    }

    std::unique_ptr<TDwelling> read(const QString& name) const {
        auto dwelling = std::make_unique<TDwelling>();
        ProjectFileReader reader(path(name));
        EXPECT_TRUE(ReadSap970DwellingSection(reader, *dwelling))
            << reader.errorString().toStdString();
        // The closing line must come next, which shows that the reader took exactly the lines that
        // the writer produced.
        EXPECT_EQ(reader.readString(), QStringLiteral("End"));
        return dwelling;
    }

    // The filled dwelling's section with some lines replaced, as line number (from 0) and text.
    QString sectionWith(const std::vector<std::pair<int, QString>>& changes) const {
        const QList<QByteArray> lines =
            LinesOf(write(*FilledSap970Dwelling(), QStringLiteral("w.txt")));
        QStringList edited;
        for (const QByteArray& line : lines)
            edited.append(QString::fromLatin1(line));
        // Lines are replaced and none is added or removed, so the numbers in one list of changes
        // do not affect each other.
        for (const auto& [at, text] : changes)
            edited[at] = text;
        const QString name = QStringLiteral("edited.txt");
        WriteRecordLines(path(name), edited);
        // Returns the bare name, which read() turns into a path. The next call overwrites the
        // file, so it has to be read before that.
        return name;
    }

    ScriptedUserInteraction m_ui;
    QTemporaryDir m_folder;
};

// Line numbers (from 0) of the filled dwelling's section.
constexpr int kTankHeaterLine = 51;
constexpr int kInstWaterHeaterFuelLine = 56;
constexpr int kHotWaterSourceLine = 60;
// After the element count (line 72), the wall and roof records (19 lines each) and the window
// and door records (18 lines each), and the open-plan line.
constexpr int kCountryLine = 72 + 2 * 19 + 2 * 18 + 2;
constexpr int kCPSUOpTempLine = kCountryLine + 45;
constexpr int kCPSUCylSizeLine = kCountryLine + 46;
constexpr int kLocationLine = kCountryLine + 58;

} // namespace

TEST_F(Sap970Section, ReadsBackAndSavesByteForByte) {
    const auto original = FilledSap970Dwelling();
    const QByteArray first = write(*original, QStringLiteral("first.txt"));
    const auto copy = read(QStringLiteral("first.txt"));
    EXPECT_TRUE(static_cast<const TDwellingInputs&>(*copy) ==
                static_cast<const TDwellingInputs&>(*original));
    EXPECT_EQ(copy->BuildingClient, original->BuildingClient);
    EXPECT_EQ(copy->BuildingDescription, QStringLiteral("Cottage"));
    EXPECT_EQ(copy->Country, Countries::id_Wales);
    EXPECT_EQ(copy->LocationInCountry, 5);
    EXPECT_TRUE(copy->PreApril1st2005z);
    // Both sides are dereferenced to compare the records; the pointers themselves always differ.
    EXPECT_EQ(*copy->Boiler, *original->Boiler);
    EXPECT_EQ(*copy->BoilerMaker, *original->BoilerMaker);
    EXPECT_EQ(copy->ElementCollection->keys(), original->ElementCollection->keys());
    const TElement& wall = *copy->ElementCollection->objectOf(
        ElementSortKey(ElementTypes::id_ExposedWall, QStringLiteral("{WALL}")));
    ASSERT_EQ(wall.GlassCollection->count(), 2);
    EXPECT_EQ(wall.GlassCollection->object(0)->old()->Description, QStringLiteral("Lounge"));
    EXPECT_TRUE(m_ui.messageTexts().isEmpty());
    // Saving the copy again covers stored values that the checks above do not name.
    EXPECT_EQ(write(*copy, QStringLiteral("second.txt")), first);
}

TEST_F(Sap970Section, CorrectionsOfOlderFiles) {
    const QList<QByteArray> lines =
        LinesOf(write(*FilledSap970Dwelling(), QStringLiteral("w.txt")));
    // These checks compare the constants with known values of the filled dwelling. If the layout
    // changes, the test stops here instead of editing the wrong lines below.
    ASSERT_EQ(lines[kCountryLine], QByteArray("5")) << "line numbers of the section";
    ASSERT_EQ(lines[kLocationLine], QByteArray("5"));
    ASSERT_EQ(lines[kCPSUOpTempLine], QByteArray("90"));
    ASSERT_EQ(lines[kCPSUCylSizeLine], QByteArray("330"));
    ASSERT_EQ(lines.size(), kLocationLine + 8 + 2);
    // The filled dwelling is in Wales, code 5, so Scotland as a result can come only from this
    // setting.
    gSapModel.GlobalDefaultCountry = static_cast<int>(Countries::id_Scotland);
    const struct {
        const char* name;
        std::vector<std::pair<int, QString>> changes;
        std::function<void(const TDwelling&)> expect;
    } cases[] = {
        {"an instantaneous water heater fuel above 3",
         {{kInstWaterHeaterFuelLine, "7"}},
         [](const TDwelling& d) {
             // The code 7 in the file is above the highest accepted one, which is 3, and falls
             // back to the standard tariff. The next case shows that 3 itself is kept.
             EXPECT_EQ(d.InstWaterHeaterFuel, InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel);
         }},
        {"a propane instantaneous water heater stays",
         {{kInstWaterHeaterFuelLine, "3"}},
         [](const TDwelling& d) {
             EXPECT_EQ(d.InstWaterHeaterFuel, InstHotWaterFuels::id_PropaneInstHotWaterFuel);
         }},
        {"a CPSU's cylinder heater is the boiler",
         {{kHotWaterSourceLine, "7"}, {kTankHeaterLine, "1"}},
         [](const TDwelling& d) { EXPECT_EQ(d.TankHeater, HotWaterHeatings::id_BoilerFeedz); }},
        {"a country the dwelling does not know is not taken",
         {{kCountryLine, "6"}},
         [](const TDwelling& d) { EXPECT_EQ(d.Country, Countries::id_Scotland); }},
        {"the location is read as a number and truncated",
         {{kLocationLine, " 2.70000000000000E+0000"}},
         [](const TDwelling& d) { EXPECT_EQ(d.LocationInCountry, 2); }},
        {"a CPSU below 85 degrees and 270 litres",
         {{kCPSUOpTempLine, "80"}, {kCPSUCylSizeLine, "250"}},
         [](const TDwelling& d) {
             // Both values are raised to their minimum, 80 to 85 and 250 to 270. The filled
             // dwelling's own 90 and 330 lie above these limits and survive the round trip.
             EXPECT_EQ(d.CPSUOpTemp, 85);
             EXPECT_EQ(d.CPSUCylSize, 270);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = sectionWith(c.changes);
        c.expect(*read(name));
    }
}

TEST_F(Sap970Section, NewerBoilerDetailsOfTheDatabaseReplaceTheFilesAndSaySo) {
    const QString boilerMessage =
        QStringLiteral("\"Cottage\" - the boiler details have changed since this file was "
                       "created. The new details will be used. You should review the calculation "
                       "results.");
    // Unlike the boiler message, this one does not ask for a review of the results.
    const QString makerMessage = QStringLiteral("\"Cottage\" - the boiler details have changed "
                                                "since this file was created. The new details "
                                                "will be used.");
    // The file holds a boiler dated 2003/01/01 and a manufacturer with the phone number 01234
    // 567890. A case differs from the file in the date, in the phone number or in both, and lists
    // the messages in the order expected.
    const struct {
        const char* name;
        const char* databaseUpdated;
        const char* databasePhone;
        bool emptyMakerLine;
        QStringList messages;
    } cases[] = {
        {"same details", "2003/01/01", "01234 567890", false, {}},
        {"a newer boiler", "2009/06/30", "01234 567890", false, {boilerMessage}},
        {"a changed manufacturer", "2003/01/01", "09876 543210", false, {makerMessage}},
        {"both", "2009/06/30", "09876 543210", false, {boilerMessage, makerMessage}},
        {"no manufacturer line: no comparison", "2009/06/30", "09876 543210", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages and both global lists carry over from the previous case, so they are
        // emptied before the new entries are added.
        m_ui.clear();
        gProductDatabase.GlobalBoilerList.clear();
        gProductDatabase.GlobalBoilerMakerList.clear();
        gProductDatabase.GlobalBoilerList.add(
            QStringLiteral("Combi 30"),
            std::make_unique<TBoiler>(Sap970BoilerLine(c.databaseUpdated)));
        // Another boiler and manufacturer, of other indexes.
        gProductDatabase.GlobalBoilerList.add(
            QStringLiteral("Other"),
            std::make_unique<TBoiler>(
                QString(Sap970BoilerLine("2010/01/01")).replace(0, 3, "102")));
        gProductDatabase.GlobalBoilerMakerList.add(
            QStringLiteral("Acme Heating"),
            std::make_unique<TBoilerMaker>(Sap970MakerLine(c.databasePhone)));

        auto dwelling = FilledSap970Dwelling();
        // An empty manufacturer line switches off the comparison altogether: the database is newer
        // in both respects, yet no message is expected.
        if (c.emptyMakerLine)
            dwelling->BoilerMaker = std::make_unique<TBoilerMaker>(QString());
        write(*dwelling, QStringLiteral("boiler.txt"));
        const auto read1 = read(QStringLiteral("boiler.txt"));
        EXPECT_EQ(m_ui.messageTexts(), c.messages);
        // The database record is expected to replace the one from the file. Without a manufacturer
        // line the file's own boiler, dated 2003/01/01, must stay.
        EXPECT_EQ(read1->Boiler->OriginalStr,
                  Sap970BoilerLine(c.emptyMakerLine ? "2003/01/01" : c.databaseUpdated));
        if (!c.emptyMakerLine) {
            EXPECT_EQ(read1->BoilerMaker->OriginalStr, Sap970MakerLine(c.databasePhone));
        }
    }
}
