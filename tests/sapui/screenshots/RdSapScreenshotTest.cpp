/*
 * Draws the three RdSAP survey forms: the whole data form, one building part and one floor.
 * SurveyedHouse builds the dwelling that the first two share in design, though each test makes its
 * own copy, so nothing carries over between them. The floor form needs no house and is loaded from
 * a single storey. The checks cover the presence of the named controls in the picture, not the
 * values shown in them.
 */
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/rdsap/TrdSAPBuildingPart.h"
#include "sapui/rdsap/TEditrdSAPDateForm.h"
#include "sapui/rdsap/TrdSAPEditBuildingPartDlg.h"
#include "sapui/rdsap/TrdSAPEditFloorDimensionsDlg.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

namespace {

// The picture name starts the failure message, and the problems are joined into one line after it,
// so a failure tells which form it was and what was wrong with it.
void ExpectDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
}

// A surveyed semi-detached house: main building and a rear extension, double glazing with known
// data.
std::unique_ptr<TSAP_V99_Dwelling> SurveyedHouse() {
    // Starts from an empty dwelling, so a field not set below keeps whatever the helper gives it.
    // A control that should show a value in the picture needs its value added here.
    auto d = MakeEmptyDwellingAtVersion(992);
    // Values are kept by number in three families: SetAI for integers, SetAR for reals and SetAS
    // for strings. The setter has to match the enumeration. The low-energy outlets, 10, stay
    // within the total of 14.
    d->SetAI(IntValue::FixedLightingOutlets, 14);
    d->SetAI(IntValue::LowEnergyLightingOutlets, 10);
    d->SetAI(IntValue::RdSapHabitableRooms, 5);
    d->SetAI(IntValue::RdSapHeatedHabitableRooms, 5);
    d->SetAI(IntValue::RdSapConservatoryType, 1);
    d->SetAI(IntValue::RdSapMeasurementType, 1);
    d->SetAI(IntValue::RdSapDoors, 2);
    // One of the two doors is insulated, and the U-value of 1.4 is for that one.
    d->SetAI(IntValue::RdSapInsulatedDoors, 1);
    d->SetAR(RealValue::RdSapInsulatedDoorU, 1.4);
    // The glazed area and the glazing type are codes held as strings, although they look like
    // numbers, while the percentage between them is an integer.
    d->SetAS(StringValue::RdSapGlazedArea, QStringLiteral("1"));
    d->SetAI(IntValue::RdSapMultipleGlazedPercent, 100);
    d->SetAS(StringValue::RdSapMultipleGlazingType, QStringLiteral("7"));
    d->SetAR(RealValue::RdSapWindowU, 1.4);
    d->SetAR(RealValue::RdSapWindowGValue, 0.63);
    d->SetAI(IntValue::RdSapWindowsDataSource, 4);
    d->SetAI(IntValue::RdSapOpenFireplaces, 1);
    d->SetAI(IntValue::RdSapMechanicalVentilation, 0);
    d->PercentDraughtStripped = 80;
    // Both parts get the same construction, floors and roof room; just the name differs. A change
    // made in this loop shows up in both.
    for (const char* name : {"Main building", "Rear extension"}) {
        auto part = std::make_unique<TrdSAPBuildingPart>();
        part->Identifier = QString::fromLatin1(name);
        part->ConstructionAgeBand = 'D';
        part->FloorHeatLoss = 7;
        part->FloorInsulationThickness = QStringLiteral("Unknown");
        part->WallConstruction = 4;
        part->WallInsulationType = 2;
        part->WallInsulationThickness = QStringLiteral("0");
        part->RoofConstruction = 4;
        part->RoofInsulationLocation = QStringLiteral("2");
        part->RoofInsulationThickness = QStringLiteral("100mm");
        // Two storeys of 41.5 in each of the two parts, so the house has 4 x 41.5 = 166 of floor
        // area in all.
        for (int floor = 0; floor < 2; ++floor) {
            TrdSAPFloorDimension storey;
            storey.Floor = floor;
            storey.TotalFloorArea = 41.5;
            storey.HeatLossPerimeter = 19.2;
            storey.RoomHeight = 2.45;
            storey.FloorConstruction = 1;
            // The key is the floor number padded to four digits, "0000" and "0001", so that order
            // by text is the same as order by number. The storey is copied into a new object,
            // which the part's list then owns.
            part->rdSAPFloorDimensions.add(QStringLiteral("%1").arg(floor, 4, 10, QLatin1Char('0')),
                                           std::make_unique<TrdSAPFloorDimension>(storey));
        }
        // Left at its default values: it is there so that the list of roof rooms has an entry.
        part->rdSAPRoomInRoofs.add(QStringLiteral("Loft bedroom"),
                                   std::make_unique<TrdSAPRoomInRoof>());
        // The part is handed over to the house, so it must be complete by now; the local pointer
        // is empty after this.
        d->rdSAPBuildingParts.add(QString::fromLatin1(name), std::move(part));
    }
    return d;
}

} // namespace

TEST(RdSapScreenshot, DataForm) {
    // The form works on the house by reference, so the house is declared first and outlives it.
    auto house = SurveyedHouse();
    TEditrdSAPDateForm form(*house);
    ExpectDrawn(form, QStringLiteral("TEditrdSAPDateForm"),
                {"LightingCountEC",
                 "HabitableRoomsEC",
                 "ConservatoryCB",
                 "PerimetersAndAreasCB",
                 "BuildingPartsLB",
                 "EditBuildingPartBT",
                 "AddBuildingPartBT",
                 "DeleteBuildingPartBT",
                 "ExternalDoorsSE",
                 "InsulatedDoorUvalueEC",
                 "GlazedAreaCB",
                 "MultipleGlazingTypeCB",
                 "WindowsUvalueEC",
                 "WindowsDataSourceCB",
                 "PercentDraughtStrippedEC",
                 "OpenFireplacesCountSE",
                 "SolarWaterHeatingCB",
                 "MechanicalVentilationCB",
                 "OKBtn",
                 "CancelBtn"});
}

TEST(RdSapScreenshot, BuildingPartForm) {
    auto house = SurveyedHouse();
    // A reference to an object the house owns, valid while the house lives. Entry 0 is the main
    // building: it was added first and also comes first by name.
    TrdSAPBuildingPart& part = *house->rdSAPBuildingParts.object(0);
    TrdSAPEditBuildingPartDlg form(part, *house);
    // The same part goes to the constructor and to loadFrom, which also takes the country, checked
    // below as CountryStr.
    form.loadFrom(part, Countries::id_England);
    ExpectDrawn(form, QStringLiteral("TrdSAPEditBuildingPartDlg"),
                {"IdentifierEC", "CountryStr", "AgeBandCB", "FloorHeatossTypeCB",
                 "WallConstructionCB", "WallInsulationCB", "RoofConstructionCB",
                 "RoofInsulationLocationCB", "RoofInsulationThicknessCB", "FloorsLB",
                 "RoomInRoofsLB", "AlternativeWallsLB", "AddFloorBT", "EditFloorBT",
                 "DeleteFloorBT", "AddRoomInRoofBT", "OKBtn", "CancelBtn"});
}

TEST(RdSapScreenshot, FloorForm) {
    TrdSAPEditFloorDimensionsDlg form;
    // A storey of its own, with no part or house around it. It has the sizes used in
    // SurveyedHouse, but its floor construction is 2 instead of 1 and its insulation is set as
    // well.
    TrdSAPFloorDimension ground;
    ground.TotalFloorArea = 41.5;
    ground.HeatLossPerimeter = 19.2;
    ground.RoomHeight = 2.45;
    ground.FloorConstruction = 2;
    ground.FloorInsulation = 0;
    form.loadFrom(ground);
    ExpectDrawn(form, QStringLiteral("TrdSAPEditFloorDimensionsDlg"),
                {"FloorSE", "TotalFloorAreaEC", "HeatLossPerimeterEC", "RoomHeightEC",
                 "FloorConstructionCB", "FloorInsulationCB", "OKBtn", "CancelBtn"});
}
