/*
 * Reads SAP 2005 dwelling sections of many file versions from text built by hand, so the reader is
 * tested without the writer. SectionLines lists the lines in file order, tagged with the versions
 * that hold them; the fixture keeps those of one version, writes them to a file and reads that
 * file as the same version. One test goes through the versions and compares the values read, or
 * the defaults where a version lacks the lines. The other changes single entries of SectionValues
 * and checks how the reader corrects them.
 */
#include "sap2005/projectfile/Sap2005DwellingSection.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "tests/sap2005/Sap2005ProductLines.h"
#include "tests/sapmodel/projectfile/RecordLines.h"
#include "tests/support/FixedClock.h"
#include "uvalue/projectfile/ProjectFileReader.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The values of the hand-written section that the tests vary.
struct SectionValues {
    // The text "(including combis)" is what the reader replaces: with hot water source 1 the
    // result is "Regular boiler from 1998", with source 3 "Regular boiler combi from 1998".
    QString primeType = QStringLiteral("Regular boiler (including combis) from 1998");
    QString hotWaterSource = QStringLiteral("1"); // a cylinder
    // Decides the default y-value: 1 leads to 0.08 and 2 to 0.15, provided that yValue is 0 and
    // enterYValue is FALSE.
    QString allDetailsRobust = QStringLiteral("1");
    // The month has one digit here; the cases below also try two digits, year first, an empty text
    // and a text that is no date.
    QString applicationDate = QStringLiteral("31/3/2009");
    QString disclosure;                            // empty: the setting
    QString collectorSource = QStringLiteral("0"); // below 1: 2
    QString boiler1Fraction = QStringLiteral("0"); // 0: 1
    QString xmlDataType = QStringLiteral("0");     // below 1: 1
    QString yValue = QStringLiteral("0");          // 0 and not entered: the default
    QString enterYValue = QStringLiteral("FALSE");
    // Matters together with hot water source 9: FALSE makes the tank volume 0, TRUE keeps the 160
    // of the section.
    QString dhwOnlyCylinderInHouse = QStringLiteral("FALSE");
};

// Appends Count lines of Text, held by the versions From to Before - 1.
void Add(std::vector<VersionedLine>& lines, int count, const QString& text, int from = 0,
         int before = 1000) {
    // The upper bound is exclusive, so 0 and 11 mean versions up to 10. The defaults 0 and 1000
    // cover the versions tested here, which run from 10 to 35.
    for (int i = 0; i < count; ++i)
        lines.push_back({text, from, before});
}

// In this overload the first number after the texts is the starting version; in the one above a
// count and a text come first. The texts keep their order, which is the order in the file.
void Add(std::vector<VersionedLine>& lines, std::initializer_list<QString> texts, int from = 0,
         int before = 1000) {
    for (const QString& text : texts)
        lines.push_back({text, from, before});
}

QString Real(double value) {
    // Fifteen significant digits drop the binary rounding noise of products such as 0.01 * i. The
    // number read back may therefore differ in its last bits from the one calculated in a test.
    return QString::number(value, 'g', 15);
}

// A SAP 2005 dwelling section written by hand from the section's layout, without elements, every
// line tagged with the versions that hold it, and a line "End" after it.
std::vector<VersionedLine> SectionLines(const SectionValues& v = {}) {
    std::vector<VersionedLine> l;
    // Client and project lines alternate, so two separate loops here would put the texts into the
    // wrong fields.
    for (int i = 0; i < 6; ++i)
        Add(l, {QStringLiteral("Client %1").arg(i), QStringLiteral("Project %1").arg(i)});
    Add(l, {"1 May 2008", "REF-1", "Detached", "Plot 9"});
    Add(l, {"TRUE", "FALSE"}); // gross areas, soft low-E
    Add(l, {"Old house"});
    // Seven storeys from version 11; before, four: the ground, first, second and third floors.
    for (int i = 1; i <= 7; ++i)
        Add(l, {Real(10 * i), Real(2 + i / 10.0), Real(10 * i * (2 + i / 10.0))}, 11);
    // The numbers differ from those of the newer layout and the volume is not area times height:
    // storey 5 has 105, 2.05 and 305. A wrong slot or a recalculated volume would show.
    for (int i : {2, 5, 6, 7})
        Add(l, {Real(100 + i), Real(2 + i / 100.0), Real(300 + i)}, 0, 11);
    Add(l, {"2", "TRUE"}); // Northern Ireland, new building
    Add(l, {"0"});         // no elements
    Add(l, {"0131 1", "0131 2", "mail@example.org"});
    Add(l, {"TRUE", "FALSE", "TRUE", "TRUE"}); // printouts, condensing boiler exempt
    // Versions before 11 have twelve extra lines at this place. They must be read past, or the
    // total floor area would not get its 95.
    Add(l, 12, "skipped", 0, 11);
    Add(l, {"95", "250", "18", "45", "44"});    // totals, living area, roof, ground floor
    Add(l, {"FALSE", "1", "2", "3", "0", "2"}); // open plan, chimneys ... storeys
    Add(l, {"75", "3", "7.5"});                 // draught-stripped, sheltered sides, q50
    Add(l, {"1", "1", "1", "1", "1"});          // floor ... construction type
    Add(l, {"TRUE", "12.5"});                   // user-specified thermal bridging
    Add(l, {v.allDetailsRobust, v.hotWaterSource});
    Add(l, {"3.5", "300", "90", "160", "50", "1", "3", "2"}); // solar area ... tank heater
    Add(l, 6, "TRUE");
    Add(l, {"1", "1", "1", "1.5", "100", "25", "3", "2", "1", "0.5"}); // ... low-energy lights
    Add(l, {"1", "3"});                                                // heating groups
    // The last text has the old spelling "tarriff"; the test expects it to come out as "tariff".
    Add(l, {"Boiler systems with radiators", v.primeType, "Programmer and room thermostat",
            "Mains gas", "", "Room heaters", "Electric", "None", "Electricity (standard tarriff)"});
    Add(l, {"2", "Acme", "CD32C", "89.5", "1", "2", "0.35", "0.2", "0.75"});
    Add(l, {"TRUE", "FALSE", "TRUE", "FALSE", "1", "1"});
    Add(l, {Sap2005ProductLines::Boiler()});
    // Versions before 17 have no such line, yet the test expects the boiler's TableStr to be the
    // same for them.
    Add(l, {"$103,206"}, 17);
    Add(l, {Sap2005ProductLines::BoilerMaker()});
    Add(l, {"210", "0.1", "TRUE", "FALSE"}); // exposed area, secondary fraction, timers
    // Sixteen pairs of transmittance and length, for example 0.05 and 5 for the fifth. Files
    // before version 13 lack them, and both arrays are then expected to hold 0.
    for (int i = 1; i <= 16; ++i)
        Add(l, {Real(0.01 * i), Real(i)}, 13);
    Add(l, 20, "", 13);
    Add(l, {"1 June 2008", "", "Heat pump", v.applicationDate});
    Add(l, {"Make 2", "Model 2", "Room make", "Room model", "Ostrel"});
    Add(l, {"MEM1", "EPC1", "UPRN1", "Fuel 2", "DHW fuel", "Vent brand"});
    // The first field must be read as 0.35 and the x must count as 0 without disturbing the fields
    // behind it: 1.25 is still the sixth value and 2 the last count.
    Add(l, {"0,35|x|0|0|0|1.25|1|0|0|0|0|2|"}); // "," as decimal point, a field no number
    Add(l, {"YREF", v.disclosure});
    Add(l, 12, "");
    Add(l, {"1",  "2",  "1", "3", "4", "5", "1", "6", "7", "8", "9",  "10",
            "11", "12", "2", "3", "4", "5", "6", "7", "8", "9", "10", v.collectorSource,
            "1"});
    Add(l, 5, "0");
    // Rising values make a shift by one line visible: the first is 1.5, expected in
    // FirstPressureTestQ50Value, and the last 26.5, expected in
    // CommunityHeatingsBoiler2Efficiency.
    for (int i = 1; i <= 26; ++i)
        Add(l, {Real(i + 0.5)});
    Add(l, {v.boiler1Fraction, "27.5", "28.5"});
    // A zero in exponent form with a leading space, which the reader has to accept as well as the
    // plain numbers around it.
    Add(l, {" 0.00000000000000E+0000"});
    // The fifth flag is AsDesigned and the sixth the negated one, so its FALSE must give
    // SecondHeatingUseManuSEDBUK as true. The Scottish simplified flag opens the next group.
    Add(l, {"FALSE", "TRUE", "TRUE", "FALSE", "FALSE", "FALSE"}); // ... negated declared flag
    Add(l, {"TRUE", "FALSE", "FALSE", "FALSE", "FALSE"});
    Add(l, 19, "TRUE");
    Add(l, 11, "TRUE");
    Add(l, {""});
    // The single TRUE among fixed FALSE values shows whether SAP_981 is taken from the right line.
    // The cylinder flag that the cases vary is the fourteenth.
    Add(l, {"FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "TRUE", "FALSE", "FALSE",
            "FALSE", "FALSE", "FALSE", v.dhwOnlyCylinderInHouse, "FALSE", "FALSE",
            "FALSE"}); // SAP 9.81 eighth
    Add(l, {"FALSE"});
    // The short-fall wizard.
    Add(l, {"2",  "40", "80",       "2.4",        "1",         "2",         "12",
            "45", "0",  "Gas fire", "Gas boiler", "From main", "Mains gas", "Mains gas",
            "1",  "2",  "1",        "1",          "8",         "2",         "TRUE"},
        14);
    // Orientation and the summer overheating check.
    Add(l, {"6", "1", "2", "3", "4", "250", "TRUE", "1.5"}, 16);
    // Mechanical ventilation, the lodgement data type and the y-value.
    Add(l,
        {"85", "1.1", Sap2005ProductLines::VentMaker(), Sap2005ProductLines::CentralUnit(),
         Sap2005ProductLines::DecentralisedFan()},
        24);
    Add(l, 30, "", 24);
    Add(l, {v.xmlDataType}, 24);
    Add(l, 29, "0", 24);
    // A y-value of 0 is replaced by a default unless enterYValue, written further down, is TRUE.
    // The reader can thus settle it only after both lines are known.
    Add(l, {v.yValue, "0.25", "0.9"}, 24);
    Add(l, 27, " 0.00000000000000E+0000", 24);
    Add(l, 30, "TRUE", 24);
    Add(l, {v.enterYValue, "TRUE", "FALSE", "FALSE"}, 24);
    Add(l, 26, "FALSE", 24);
    // Follows the section in all versions, so that read() can tell whether the reader stopped at
    // the right line.
    Add(l, {"End"});
    return l;
}

class Sap2005SectionVersions : public ::testing::Test {
protected:
    // A recognisable setting: an empty or blank disclosure line must come out as this 7.
    void SetUp() override { gSapModel.AssessorCompanyRelatedPartDisclosure = QStringLiteral("7"); }

    // Reads the hand-written section of the version into a new actual dwelling.
    std::unique_ptr<TSAP_V98_Dwelling> read(int version, const SectionValues& values = {}) {
        const QString path = m_folder.filePath(QStringLiteral("section.txt"));
        // The version that selects the lines must also be the one given to the reader, or the two
        // would disagree about which lines exist. The file is written anew on each call.
        WriteRecordLines(path, LinesOfVersion(SectionLines(values), version));
        auto dwelling = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        ProjectFileReader file(path, version);
        EXPECT_TRUE(ReadSap2005DwellingSection(file, *dwelling))
            << file.errorString().toStdString();
        // Fails if the reader takes more or fewer lines than the version holds, even where the
        // values checked by the tests happen to be right.
        EXPECT_EQ(file.readString(), QStringLiteral("End"));
        return dwelling;
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(Sap2005SectionVersions, EveryVersionReadsItsLinesAndDefaultsTheRest) {
    // An untouched dwelling supplies the expected values for lines that a version does not have,
    // so the constructor's defaults are not repeated here.
    const TSAP_V98_Dwelling fresh(V98SAPTypes::ActualDER_V98SAPTypes);
    // Chosen around the versions where the layout changes: 10 and 11, 12 and 13, 13 and 14, 15 and
    // 16, 16 and 17, 23 and 24. A new change of layout needs the version before it and the version
    // itself in this list.
    for (int v : {10, 11, 12, 13, 14, 15, 16, 17, 23, 24, 35}) {
        SCOPED_TRACE(v);
        const auto d = read(v);
        EXPECT_EQ(d->BuildingClient[5], QStringLiteral("Client 5"));
        EXPECT_EQ(d->BuildingProjectStrs[5], QStringLiteral("Project 5"));
        EXPECT_EQ(d->PlotNumber, QStringLiteral("Plot 9"));
        EXPECT_TRUE(d->ElementAreasAreGross);
        EXPECT_EQ(d->BuildingDescription, QStringLiteral("Old house"));
        for (int i = 1; i <= 7; ++i) {
            SCOPED_TRACE(i);
            // Files before version 11 fill four of the seven slots; slots 1, 3 and 4 must be 0.
            // Slot 5, for example, has area 105, height 2.05 and volume 305 in version 10, but 50,
            // 2.5 and 125 from version 11.
            const bool oldStorey = i == 2 || i == 5 || i == 6 || i == 7;
            const double area = v >= 11 ? 10 * i : oldStorey ? 100 + i : 0;
            const double height = v >= 11 ? 2 + i / 10.0 : oldStorey ? 2 + i / 100.0 : 0;
            const double volume = v >= 11 ? 10 * i * (2 + i / 10.0) : oldStorey ? 300 + i : 0;
            // These comparisons allow for a few units in the last place, because the file holds
            // rounded decimal text.
            EXPECT_DOUBLE_EQ(d->zFloorAreaV98[i], area);
            EXPECT_DOUBLE_EQ(d->zRoomHeightV98[i], height);
            EXPECT_DOUBLE_EQ(d->zVolumeV98[i], volume);
        }
        EXPECT_EQ(d->Country, Countries::id_NortherIreland);
        EXPECT_TRUE(d->CondensingBoilerExempt);
        EXPECT_EQ(d->TotalFloorArea, 95);
        EXPECT_EQ(d->TotalGroundFloorArea, 44);
        EXPECT_EQ(d->NumberOfStoreys, 2);
        EXPECT_EQ(d->L50Value, 7.5);
        EXPECT_EQ(d->UserSpecifiedHtbValue, 12.5);
        EXPECT_EQ(d->LowEnergyLightingFraction, 0.5);
        EXPECT_EQ(d->PrimeControlsName, QStringLiteral("Programmer and room thermostat"));
        EXPECT_EQ(d->SecondFuelName, QStringLiteral("Electricity (standard tariff)"));
        EXPECT_EQ(d->PrimeTypeName, QStringLiteral("Regular boiler from 1998"));
        EXPECT_EQ(d->HeatEffOfCHP, 0.75);
        EXPECT_EQ(d->Boiler->OriginalStr, Sap2005ProductLines::Boiler());
        // Expected for versions before 17 too, although their section has no line for it.
        EXPECT_EQ(d->Boiler->TableStr, QStringLiteral("$103,206"));
        EXPECT_EQ(d->BoilerMaker->OriginalStr, Sap2005ProductLines::BoilerMaker());
        EXPECT_EQ(d->SecondFraction, 0.1);
        for (int i = 1; i <= 16; ++i) {
            EXPECT_DOUBLE_EQ(d->LinearThermalTransmittance[i], v >= 13 ? 0.01 * i : 0);
            EXPECT_EQ(d->TheralBridegLength[i], v >= 13 ? i : 0);
        }
        EXPECT_EQ(d->AltTechDescription, QStringLiteral("Heat pump"));
        EXPECT_EQ(d->ApplicationDate, QDateTime(QDate(2009, 3, 31), QTime(0, 0)));
        EXPECT_EQ(d->PrimaryRoomHeatingBoilerModel, QStringLiteral("Room model"));
        EXPECT_EQ(d->UserDefinedMechVentBrandModel, QStringLiteral("Vent brand"));
        EXPECT_EQ(d->Kit_Room_SPF, 0.35);
        EXPECT_EQ(d->Kit_Duct_SPF, 0);
        EXPECT_EQ(d->Other_Wall_SPF, 1.25);
        EXPECT_EQ(d->Kit_Room_Num, 1);
        EXPECT_EQ(d->Other_Wall_Num, 2);
        EXPECT_EQ(d->UserDefinedYCalcRef, QStringLiteral("YREF"));
        EXPECT_EQ(d->ProjectAssessorCompanyRelatedPartDisclosure, QStringLiteral("7"));
        EXPECT_EQ(d->PVOvershading, 1);
        EXPECT_EQ(d->LocationInCountry, 3);
        // The file says 0, which is below the lowest code and becomes 2. In the same way a
        // Boiler1HeatFraction of 0 becomes 1.
        EXPECT_EQ(d->Solar_Panel_Collector_Data_Source, 2);
        EXPECT_EQ(d->EPCLanguage_id, 1);
        EXPECT_EQ(d->FirstPressureTestQ50Value, 1.5);
        EXPECT_EQ(d->CommunityHeatingsBoiler2Efficiency, 26.5);
        EXPECT_EQ(d->Boiler1HeatFraction, 1);
        EXPECT_EQ(d->DHWOnlyComunityHeatCHPHeatToPowerRationz, 28.5);
        EXPECT_TRUE(d->AsDesigned == false && d->SecondHeatingUseManuSEDBUK);
        EXPECT_TRUE(d->UseScotishSimplified);
        EXPECT_TRUE(d->GasPointByHarth);
        EXPECT_TRUE(d->SAP_981);
        EXPECT_FALSE(d->Geothermal);
        // The short-fall wizard from version 14.
        EXPECT_EQ(d->SortFall_NumberOfStories, v >= 14 ? 2 : fresh.SortFall_NumberOfStories);
        // From version 14 this 0 is read from the file; before that the value is the
        // constructor's.
        EXPECT_EQ(d->SortFall_GrossFlatRoofArea, v >= 14 ? 0 : fresh.SortFall_GrossFlatRoofArea);
        EXPECT_EQ(d->SortFall_SecondaryFuelCB, v >= 14 ? QStringLiteral("Mains gas") : QString());
        EXPECT_EQ(d->SortFall_L50Value, v >= 14 ? 8 : fresh.SortFall_L50Value);
        EXPECT_EQ(d->SortFall_OpenPlanFlat, v >= 14);
        // Orientation and the overheating check from version 16.
        EXPECT_EQ(d->BuildingFaces, v >= 16 ? Orientations::id_SW : fresh.BuildingFaces);
        EXPECT_EQ(d->OverheatingBuildingRegionz, v >= 16 ? 4 : fresh.OverheatingBuildingRegionz);
        EXPECT_EQ(d->OverheatingTMP, v >= 16 ? 250 : fresh.OverheatingTMP);
        EXPECT_EQ(d->OverheatingEnterAirChangeValue,
                  v >= 16 ? 1.5 : fresh.OverheatingEnterAirChangeValue);
        // Ventilation records, the data type and the y-value from version 24.
        EXPECT_EQ(d->MechVentUserDefinedSPF, v >= 24 ? 1.1 : fresh.MechVentUserDefinedSPF);
        EXPECT_EQ(d->MechVentMaker->OriginalStr,
                  v >= 24 ? Sap2005ProductLines::VentMaker() : QString());
        EXPECT_EQ(d->CentralMEV_MVHR->OriginalStr,
                  v >= 24 ? Sap2005ProductLines::CentralUnit() : QString());
        EXPECT_EQ(d->CentralMEV_MVHR->TableStr, v >= 24 ? QStringLiteral("$321,421") : QString());
        EXPECT_EQ(d->DeCentralMEV->OriginalStr,
                  v >= 24 ? Sap2005ProductLines::DecentralisedFan() : QString());
        // The file holds 0, which the reader raises to 1.
        EXPECT_EQ(d->XMLSAPDataTypeInt, v >= 24 ? 1 : fresh.XMLSAPDataTypeInt);
        // The file holds 0 and says that no y-value was entered, so the default for
        // allDetailsRobust 1 applies.
        EXPECT_EQ(d->ThermalBridgingYvalue, v >= 24 ? 0.08 : fresh.ThermalBridgingYvalue);
        EXPECT_EQ(d->ZCBox6, v >= 24 ? 0.25 : 0);
        EXPECT_EQ(d->CombiWithWeatherCompensator, v >= 24);
    }
}

TEST_F(Sap2005SectionVersions, CorrectionsOfOlderFiles) {
    // Compared for exact equality below, so the clock must give the same time here and during the
    // reads.
    const QDateTime now = Now();
    // Each case changes the standard values, has the section read and checks the result. To add a
    // correction, add a row; a line that cannot be varied yet first needs a field in
    // SectionValues.
    const struct {
        const char* name;
        std::function<void(SectionValues&)> change;
        std::function<void(const TSAP_V98_Dwelling&)> expect;
    } cases[] = {
        {"a combi boiler's type", [](SectionValues& v) { v.hotWaterSource = QStringLiteral("3"); },
         [](const auto& d) { EXPECT_EQ(d.PrimeTypeName, "Regular boiler combi from 1998"); }},
        {"the marker at the start is left",
         [](SectionValues& v) { v.primeType = QStringLiteral("(including combis) boiler"); },
         [](const auto& d) { EXPECT_EQ(d.PrimeTypeName, "(including combis) boiler"); }},
        {"y-value without accredited details",
         [](SectionValues& v) { v.allDetailsRobust = QStringLiteral("2"); },
         [](const auto& d) { EXPECT_EQ(d.ThermalBridgingYvalue, 0.15); }},
        {"an entered y-value of 0 stays",
         [](SectionValues& v) { v.enterYValue = QStringLiteral("TRUE"); },
         [](const auto& d) { EXPECT_EQ(d.ThermalBridgingYvalue, 0); }},
        {"a stored y-value stays", [](SectionValues& v) { v.yValue = QStringLiteral("0.04"); },
         [](const auto& d) { EXPECT_EQ(d.ThermalBridgingYvalue, 0.04); }},
        {"values in range stay",
         [](SectionValues& v) {
             // Counterparts of the standard values that get replaced: 3, 1, 0.6 and 3 are
             // acceptable and must come through unchanged.
             v.disclosure = QStringLiteral("3");
             v.collectorSource = QStringLiteral("1");
             v.boiler1Fraction = QStringLiteral("0.6");
             v.xmlDataType = QStringLiteral("3");
         },
         [](const auto& d) {
             EXPECT_EQ(d.ProjectAssessorCompanyRelatedPartDisclosure, "3");
             EXPECT_EQ(d.Solar_Panel_Collector_Data_Source, 1);
             EXPECT_EQ(d.Boiler1HeatFraction, 0.6);
             EXPECT_EQ(d.XMLSAPDataTypeInt, 3);
         }},
        {"a blank disclosure code takes the setting",
         [](SectionValues& v) { v.disclosure = QStringLiteral("   "); },
         [](const auto& d) { EXPECT_EQ(d.ProjectAssessorCompanyRelatedPartDisclosure, "7"); }},
        {"hot-water-only community heating without a cylinder",
         [](SectionValues& v) { v.hotWaterSource = QStringLiteral("9"); },
         [](const auto& d) { EXPECT_EQ(d.TankVolumeRealUserEntered, 0); }},
        {"hot-water-only community heating with a cylinder in the dwelling",
         [](SectionValues& v) {
             // The tank volume is cleared for source 9 unless this flag is set; then the 160 of
             // the section stays.
             v.hotWaterSource = QStringLiteral("9");
             v.dhwOnlyCylinderInHouse = QStringLiteral("TRUE");
         },
         [](const auto& d) { EXPECT_EQ(d.TankVolumeRealUserEntered, 160); }},
        {"dd/mm/yyyy", [](SectionValues& v) { v.applicationDate = QStringLiteral("05/11/2008"); },
         [](const auto& d) { EXPECT_EQ(d.ApplicationDate.date(), QDate(2008, 11, 5)); }},
        {"yyyy-mm-dd", [](SectionValues& v) { v.applicationDate = QStringLiteral("2008-11-05"); },
         [](const auto& d) { EXPECT_EQ(d.ApplicationDate.date(), QDate(2008, 11, 5)); }},
        {"an empty date is now", [](SectionValues& v) { v.applicationDate = QStringLiteral(""); },
         [now](const auto& d) { EXPECT_EQ(d.ApplicationDate, now); }},
        {"no date is now", [](SectionValues& v) { v.applicationDate = QStringLiteral("Nov 5th"); },
         [now](const auto& d) { EXPECT_EQ(d.ApplicationDate, now); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round, so that a change from one case does not reach the next.
        SectionValues values;
        c.change(values);
        // The dwelling is a temporary that lives until the end of this statement, long enough for
        // the check. Version 35 is used throughout, so these corrections are seen to work on the
        // newest layout tested.
        c.expect(*read(35, values));
    }
}
