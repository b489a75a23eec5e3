#include "sap2005/projectfile/Sap2005DwellingSection.h"

#include "sap2005/projectfile/Sap2005SectionFields.h"
#include "sapmodel/SapElementVocabulary.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/sap2005/Sap2005ProductLines.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/uvalue/ConstructionRecordFiles.h"
#include "uvalue/ProjectFileReader.h"
#include "uvalue/ProjectFileWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = WindowRooflightDoorElements;

// The house with every part of the section in use, its values already as reading leaves them:
// seven storeys, an opening with a gap of its own, the secondary heater's declared efficiency,
// sixteen junctions, database boiler and ventilation records and a y-value.
std::unique_ptr<TSAP_V98_Dwelling> RichHouse() {
    auto d = MakeTwoStoreyHouse();
    for (int i = 1; i <= 7; ++i) {
        d->zFloorAreaV98[i] = 10.0 * i;
        d->zRoomHeightV98[i] = 2.0 + i / 10.0;
        d->zVolumeV98[i] = d->zFloorAreaV98[i] * d->zRoomHeightV98[i];
    }
    TElement& side = *d->ElementCollection->objectOf(
        ElementSortKey(ElementTypes::id_ExposedWall, TwoStoreyHouse::SideWallGuid));
    auto* stairWindow = new TGlassElementV98(
        GlassElementTypesNew::id_DblArgonLowESoft, 1.4, 1.2, 1.0, NewBuildingOrientations::id_Left,
        NewSAPWindowFrames::id_Wood, GlassSpaces::id_OtherGlassSpace, QStringLiteral("Stairs"),
        QStringLiteral("20mm argon"), 250, 4, 1200, 1000, 1,
        SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue, Kind::id_Window, 0.63, 500, 2400, 3, 0.4,
        8, true, 0.7, 0);
    side.AddGlassElement(GlassElementSortKey(stairWindow->NewGlassElementType, Kind::id_Window),
                         stairWindow);
    d->SecondHeatingUseManuSEDBUK = true;
    for (int i = 1; i <= 16; ++i) {
        d->LinearThermalTransmittance[i] = 0.01 * i;
        d->TheralBridegLength[i] = 1.5 * i;
    }
    d->Boiler =
        std::make_unique<TBoiler2005>(QStringLiteral("$103,206"), Sap2005ProductLines::Boiler());
    d->BoilerMaker = std::make_unique<TBoilerMaker2005>(Sap2005ProductLines::BoilerMaker());
    d->MechVentMaker = std::make_unique<TBoilerMaker2005>(Sap2005ProductLines::VentMaker());
    d->CentralMEV_MVHR = std::make_unique<TCentralMEV_MVHR>(QStringLiteral("$321,421"),
                                                            Sap2005ProductLines::CentralUnit());
    d->DeCentralMEV = std::make_unique<TDeCentralMEV>(Sap2005ProductLines::DecentralisedFan());
    d->VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    d->SourceOfMechVentParams = 2;
    d->Kit_Room_SPF = 0.35;
    d->Other_Wall_SPF = 1.25;
    d->Kit_Room_Num = 1;
    d->Other_Wall_Num = 2;
    d->EnterThermalBridgingYvalue = true;
    d->ThermalBridgingYvalue = 0.05;
    d->XMLSAPDataTypeInt = 2;
    d->ApplicationDate = QDateTime(QDate(2009, 3, 31), QTime(0, 0));
    d->ProjectAssessorCompanyRelatedPartDisclosure = QStringLiteral("4");
    d->PrimeTypeName = QStringLiteral("Regular condensing boiler");
    d->PrimeFuelName = QStringLiteral("Mains gas");
    d->SecondFuelName = QStringLiteral("Electricity (standard tariff)");
    d->Solar_Panel_Collector_Data_Source = 2;
    d->MembershipNumber = QStringLiteral("ABC12345");
    d->EPCLanguage_id = 1;
    d->BuildingFaces = Orientations::id_SW;
    d->OverheatingTMP = 250;
    d->SortFall_NumberOfStories = 2;
    d->SortFall_PrimaryHeating = QStringLiteral("Gas boiler");
    return d;
}

class Sap2005Section : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Writes the section and a line after it; returns the file's bytes.
    QByteArray write(const TSAP_V98_Dwelling& dwelling, const QString& name) const {
        ProjectFileWriter writer(path(name));
        WriteSap2005DwellingSection(writer, dwelling);
        writer.writeString(QStringLiteral("End"));
        EXPECT_TRUE(writer.commit());
        return FileBytes(path(name));
    }

    // Reads the section of a file, of its version, into a new actual dwelling.
    std::unique_ptr<TSAP_V98_Dwelling> read(const QString& name,
                                            int version = CurrentProjectFileVersion) const {
        auto dwelling = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        ProjectFileReader reader(path(name), version);
        EXPECT_TRUE(ReadSap2005DwellingSection(reader, *dwelling))
            << reader.errorString().toStdString();
        EXPECT_EQ(reader.readString(), QStringLiteral("End"));
        return dwelling;
    }

    QTemporaryDir m_folder;
};

// The line after the first line equal to Marker.
QByteArray LineAfter(const QList<QByteArray>& lines, const QByteArray& marker, int offset = 1) {
    const qsizetype at = lines.indexOf(marker);
    return at < 0 || at + offset >= lines.size() ? QByteArray() : lines[at + offset];
}

} // namespace

TEST_F(Sap2005Section, ReadsBackAndSavesByteForByte) {
    const auto original = RichHouse();
    const QByteArray first = write(*original, QStringLiteral("first.txt"));
    const auto copy = read(QStringLiteral("first.txt"));

    EXPECT_TRUE(static_cast<const TSAP_V98_DwellingInputs&>(*copy) ==
                static_cast<const TSAP_V98_DwellingInputs&>(*original));
    EXPECT_EQ(copy->BuildingDescription, original->BuildingDescription);
    EXPECT_EQ(copy->BuildingProjectStrs, original->BuildingProjectStrs);
    EXPECT_EQ(copy->BuildingFaces, Orientations::id_SW);
    EXPECT_EQ(copy->MembershipNumber, QStringLiteral("ABC12345"));
    EXPECT_EQ(copy->zVolumeV98[7], original->zVolumeV98[7]);
    EXPECT_EQ(copy->XMLSAPDataTypeInt, 2);
    EXPECT_EQ(copy->ElementCollection->keys(), original->ElementCollection->keys());
    EXPECT_EQ(copy->Boiler->OriginalStr, Sap2005ProductLines::Boiler());
    EXPECT_EQ(copy->Boiler->TableStr, QStringLiteral("$103,206"));
    EXPECT_EQ(copy->BoilerMaker->OriginalStr, Sap2005ProductLines::BoilerMaker());
    EXPECT_EQ(copy->MechVentMaker->OriginalStr, Sap2005ProductLines::VentMaker());
    EXPECT_EQ(copy->CentralMEV_MVHR->OriginalStr, Sap2005ProductLines::CentralUnit());
    EXPECT_EQ(copy->CentralMEV_MVHR->TableStr, QStringLiteral("$321,421"));
    EXPECT_EQ(copy->DeCentralMEV->OriginalStr, Sap2005ProductLines::DecentralisedFan());
    EXPECT_EQ(write(*copy, QStringLiteral("second.txt")), first);
}

TEST_F(Sap2005Section, SpotLines) {
    const auto house = RichHouse();
    const QList<QByteArray> lines = LinesOf(write(*house, QStringLiteral("house.txt")));
    // The secondary heater's declared-efficiency flag is stored negated, after AsDesigned and
    // before the Scottish simplified flag; the house is as designed.
    const qsizetype fan = lines.indexOf("0.350|0.000|0.000|0.000|0.000|1.250|1|0|0|0|0|2|");
    ASSERT_GE(fan, 0);
    EXPECT_EQ(lines.indexOf("Ostrel"), fan - 7);
    EXPECT_TRUE(lines.contains("31/03/2009"));                      // the application date
    EXPECT_EQ(LineAfter(lines, "20mm argon", -1), QByteArray("3")); // the gap's own text
    EXPECT_EQ(LineAfter(lines, "20mm argon"), QByteArray("Stairs"));

    auto manu = RichHouse();
    manu->SecondHeatingUseManuSEDBUK = false;
    const QList<QByteArray> other = LinesOf(write(*manu, QStringLiteral("other.txt")));
    ASSERT_EQ(other.size(), lines.size());
    QList<int> differ;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i] != other[i])
            differ.append(i);
    ASSERT_EQ(differ.size(), 1);
    EXPECT_EQ(lines[differ[0]], QByteArray("FALSE"));
    EXPECT_EQ(other[differ[0]], QByteArray("TRUE"));
    EXPECT_TRUE(read(QStringLiteral("house.txt"))->SecondHeatingUseManuSEDBUK);
}
