#include "sap2005/projectfile/Sap970DwellingSection.h"

#include "core/UserInteraction.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/ProductDatabaseLists.h"
#include "sapmodel/SapElementVocabulary.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "tests/sapmodel/projectfile/RecordLines.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/uvalue/ConstructionRecordFiles.h"
#include "uvalue/ProjectFileReader.h"
#include "uvalue/ProjectFileWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = WindowRooflightDoorElements;

// Boiler and manufacturer lines of the SAP 9.70 database, written by hand.
QString BoilerLine(const char* updated) {
    return QStringLiteral("101,7,Acme,Combi 30,,G123,1998,2004,1,1,1,1,1,2,1,9.5,30.0,A,H,88.5,2,"
                          "1,0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,%1")
        .arg(QLatin1String(updated));
}
QString MakerLine(const char* phone) {
    return QStringLiteral("7,Acme Heating,1 High St,,,,,,,,%1,www.acme.example")
        .arg(QLatin1String(phone));
}

TGlassElementOld* Opening(Kind kind, GlassElementTypesNew glass, const char* description) {
    return new TGlassElementOld(glass, 2.8, 1.5, 0.9, Orientations::id_SW,
                                NewSAPWindowFrames::id_Wood, GlassSpaces::id_OtherGlassSpace,
                                QString::fromLatin1(description), QStringLiteral("9mm"), 80, 3,
                                1200, 1100, 0.77, true, kind);
}

// A dwelling with a wall holding a window and a solid door, a roof, the boiler records and
// values away from a new dwelling's, already as reading leaves them.
std::unique_ptr<TDwelling> FilledDwelling() {
    auto d = std::make_unique<TDwelling>();
    for (std::size_t i = 0; i < 6; ++i) {
        d->BuildingClient[i] = QStringLiteral("Client %1").arg(i);
        d->BuildingProjectStrs[i] = QStringLiteral("Project %1").arg(i);
    }
    d->BuildingDescription = QStringLiteral("Cottage");
    d->ElementAreasAreGross = true;
    d->Country = Countries::id_Wales;
    for (int i = 1; i <= 4; ++i) {
        d->FloorArea[i] = 10 * i;
        d->RoomHeight[i] = 2.4;
        d->Volume[i] = 24 * i;
    }
    d->VentValues[7] = 7.9;
    d->PrimeTypeName = QStringLiteral("Combi");
    d->SecondFuelName = QStringLiteral("Electricity");
    d->HeatingSystemCosts[1] = 2500;
    d->HeatingSystemCosts[2] = 300;
    d->CPSUCylSize = 330;
    d->CPSUOpTemp = 90;
    d->SI_HeatingControls = 2;
    d->lmOfTrenchBlocks = 3;
    d->LocationInCountry = 5;
    d->PreApril1st2005z = true;
    d->CombiWithCompensatro = true;
    d->ClientEmail = QStringLiteral("client@example.org");
    d->Boiler = std::make_unique<TBoiler>(BoilerLine("2003/01/01"));
    d->BoilerMaker = std::make_unique<TBoilerMaker>(MakerLine("01234 567890"));

    auto wall = std::make_unique<TElement>(
        ElementTypes::id_ExposedWall, 0.35, 20, 0.3, 12, QStringLiteral("Front wall"), 15,
        QStringLiteral("wall.cxp"), 99, 0, 4, true, true, QStringLiteral("Heavy"), 190, 2, 1,
        QStringLiteral("{WALL}"), QString());
    for (TGlassElementOld* opening :
         {Opening(Kind::id_Window, GlassElementTypesNew::id_DblAirLowEHard, "Lounge"),
          Opening(Kind::id_SolidDoor, GlassElementTypesNew::id_NewzUndefinedGlassElementType,
                  "Front door")})
        wall->AddGlassElement(
            GlassElementSortKey(opening->NewGlassElementType, opening->WindowRooflightDoorElement),
            opening);
    const QString wallKey = ElementSortKey(ElementTypes::id_ExposedWall, wall->GUID);
    d->ElementCollection->add(wallKey, std::move(wall));
    auto roof = std::make_unique<TElement>(
        ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.25, 40, 0, 0, QStringLiteral("Roof"), 0,
        QString(), 0, 0, -1, true, false, QString(), 0, 0, 0, QStringLiteral("{ROOF}"), QString());
    const QString roofKey = ElementSortKey(roof->ElementType, roof->GUID);
    d->ElementCollection->add(roofKey, std::move(roof));
    return d;
}

class Sap970Section : public ::testing::Test {
protected:
    void SetUp() override { SetUserInteraction(&m_ui); }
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
        EXPECT_EQ(reader.readString(), QStringLiteral("End"));
        return dwelling;
    }

    // The filled dwelling's section with some lines replaced, as line number (from 0) and text.
    QString sectionWith(const std::vector<std::pair<int, QString>>& changes) const {
        const QList<QByteArray> lines = LinesOf(write(*FilledDwelling(), QStringLiteral("w.txt")));
        QStringList edited;
        for (const QByteArray& line : lines)
            edited.append(QString::fromLatin1(line));
        for (const auto& [at, text] : changes)
            edited[at] = text;
        const QString name = QStringLiteral("edited.txt");
        WriteRecordLines(path(name), edited);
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
    const auto original = FilledDwelling();
    const QByteArray first = write(*original, QStringLiteral("first.txt"));
    const auto copy = read(QStringLiteral("first.txt"));
    EXPECT_TRUE(static_cast<const TDwellingInputs&>(*copy) ==
                static_cast<const TDwellingInputs&>(*original));
    EXPECT_EQ(copy->BuildingClient, original->BuildingClient);
    EXPECT_EQ(copy->BuildingDescription, QStringLiteral("Cottage"));
    EXPECT_EQ(copy->Country, Countries::id_Wales);
    EXPECT_EQ(copy->LocationInCountry, 5);
    EXPECT_TRUE(copy->PreApril1st2005z);
    EXPECT_EQ(*copy->Boiler, *original->Boiler);
    EXPECT_EQ(*copy->BoilerMaker, *original->BoilerMaker);
    EXPECT_EQ(copy->ElementCollection->keys(), original->ElementCollection->keys());
    const TElement& wall = *copy->ElementCollection->objectOf(
        ElementSortKey(ElementTypes::id_ExposedWall, QStringLiteral("{WALL}")));
    ASSERT_EQ(wall.GlassCollection->count(), 2);
    EXPECT_EQ(wall.GlassCollection->object(0)->old()->Description, QStringLiteral("Lounge"));
    EXPECT_TRUE(m_ui.messageTexts().isEmpty());
    EXPECT_EQ(write(*copy, QStringLiteral("second.txt")), first);
}

TEST_F(Sap970Section, CorrectionsOfOlderFiles) {
    const QList<QByteArray> lines = LinesOf(write(*FilledDwelling(), QStringLiteral("w.txt")));
    ASSERT_EQ(lines[kCountryLine], QByteArray("5")) << "line numbers of the section";
    ASSERT_EQ(lines[kLocationLine], QByteArray("5"));
    ASSERT_EQ(lines[kCPSUOpTempLine], QByteArray("90"));
    ASSERT_EQ(lines[kCPSUCylSizeLine], QByteArray("330"));
    ASSERT_EQ(lines.size(), kLocationLine + 8 + 2);
    gSapModel.GlobalDefaultCountry = static_cast<int>(Countries::id_Scotland);
    const struct {
        const char* name;
        std::vector<std::pair<int, QString>> changes;
        std::function<void(const TDwelling&)> expect;
    } cases[] = {
        {"an instantaneous water heater fuel above 3",
         {{kInstWaterHeaterFuelLine, "7"}},
         [](const TDwelling& d) {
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
    const QString makerMessage = QStringLiteral("\"Cottage\" - the boiler details have changed "
                                                "since this file was created. The new details "
                                                "will be used.");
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
        m_ui.clear();
        gProductDatabase.GlobalBoilerList.clear();
        gProductDatabase.GlobalBoilerMakerList.clear();
        gProductDatabase.GlobalBoilerList.add(
            QStringLiteral("Combi 30"), std::make_unique<TBoiler>(BoilerLine(c.databaseUpdated)));
        // Another boiler and manufacturer, of other indexes.
        gProductDatabase.GlobalBoilerList.add(
            QStringLiteral("Other"),
            std::make_unique<TBoiler>(QString(BoilerLine("2010/01/01")).replace(0, 3, "102")));
        gProductDatabase.GlobalBoilerMakerList.add(
            QStringLiteral("Acme Heating"),
            std::make_unique<TBoilerMaker>(MakerLine(c.databasePhone)));

        auto dwelling = FilledDwelling();
        if (c.emptyMakerLine)
            dwelling->BoilerMaker = std::make_unique<TBoilerMaker>(QString());
        write(*dwelling, QStringLiteral("boiler.txt"));
        const auto read1 = read(QStringLiteral("boiler.txt"));
        EXPECT_EQ(m_ui.messageTexts(), c.messages);
        EXPECT_EQ(read1->Boiler->OriginalStr,
                  BoilerLine(c.emptyMakerLine ? "2003/01/01" : c.databaseUpdated));
        if (!c.emptyMakerLine) {
            EXPECT_EQ(read1->BoilerMaker->OriginalStr, MakerLine(c.databasePhone));
        }
    }
}
