/*
 * Fills a dwelling's short-fall inputs in two steps from constants held here. SetShortFallDefaults
 * writes the values common to the types, and SetShortFallDwellingType then writes one table row
 * over them, leaving out what the row marks blank. The order matters: the defaults called second
 * would undo a row's second areas and U-values, and a second type chosen without fresh defaults
 * would inherit such values from the first. ShortFallDwellingTypeCaptions walks the same table, so
 * a caption's place in its list is the position to pass on.
 */
#include "app/commands/ShortFallDwellingTypes.h"

#include "sap2005/TSAP_V98_Dwelling.h"

#include <iterator>

namespace {

using Inputs = TSAP_V98_DwellingInputs;
using Field = double Inputs::*;

// A value the row leaves blank: the common default stays.
constexpr double Blank = -1;

// An input named by member pointer, with the value to put in it. A null Target marks an unused
// slot.
struct FurtherValue {
    Field Target;
    double Value;
};

// One dwelling type: its caption, then storeys, living area, other floor areas, ground floor area
// 1, wall areas 1 and 2, average room height, window area, pitched roof areas 1 and 2 (areas in
// m², heights in m), and up to five further values.
struct DwellingTypeRow {
    int Position;
    const char* Caption;
    int Storeys;
    double LivingArea;
    double OtherFloorAreas;
    double GroundFloorArea1;
    double WallArea1;
    double WallArea2;
    double RoomHeight;
    double WindowArea;
    double PitchedRoof1;
    double PitchedRoof2;
    // Slots a row doesn't fill are zero-initialised, which gives them the null Target that the
    // loop in SetShortFallDwellingType skips. Type 11 fills all five, so a longer list needs a
    // larger array.
    FurtherValue Further[5];
};

// Short names for U-values that several rows override.
constexpr Field GroundFloorU = &Inputs::SortFall_GroundFloorU;
constexpr Field WindowU = &Inputs::SortFall_WindowU;

// Rows are looked up by array index, so inserting or moving a row changes which type a position
// selects, and Position has to follow.
constexpr DwellingTypeRow DwellingTypes[] = {
    {0,
     "2 Bedroom - (Mid Terraced)",
     2,
     24.2,
     27.6,
     27.6,
     39.2,
     Blank,
     2.45,
     8.93,
     27.6,
     Blank,
     {}},
    {1,
     "2 Bedroom - (Semi Detached or End Terraced)",
     2,
     24.2,
     27.6,
     27.6,
     73.01,
     Blank,
     2.45,
     9.45,
     27.6,
     Blank,
     {}},
    {2,
     "2 Bedroom - Bungalow - (Detached)",
     1,
     19.83,
     0,
     73.46,
     92.64,
     Blank,
     2.4,
     12.64,
     73.46,
     Blank,
     {}},
    {3,
     "3 Bedroom - (Detached)",
     2,
     13.92,
     34.17,
     34.17,
     127.5,
     Blank,
     2.5,
     12.23,
     32.67,
     1.5,
     {{&Inputs::SortFall_GrossPitchedRoofU2, 0.2}, {&Inputs::SortFall_NumberOfExternalDoors, 2}}},
    {4,
     "3 bedroom - (Mid Terraced)",
     2,
     15.24,
     33.6,
     37.26,
     51.84,
     Blank,
     2.475,
     11.83,
     37.26,
     Blank,
     {{GroundFloorU, 0.18}, {WindowU, 1.9}}},
    // The 0.15 is the second pitched roof's area; both pitched-roof U-values stay 0.16.
    {5,
     "3 Bedroom - (Semi Detached or End Terraced)",
     2,
     15.24,
     33.6,
     37.26,
     86.25,
     Blank,
     2.475,
     11.96,
     37.26,
     0.15,
     {{WindowU, 1.9}}},
    {6,
     "3 Bedroom - Townhouse (Detached) with integral garage",
     3,
     23.66,
     39.6,
     27.27,
     178.06,
     16.8,
     2.567,
     16.18,
     39.6,
     Blank,
     {{&Inputs::SortFall_GrossWallU2, 0.28}, {&Inputs::SortFall_NumberOfExternalDoors, 2}}},
    {7,
     "4 Bedroom - (Detached)",
     3,
     17.61,
     41.82,
     41.02,
     213.75,
     Blank,
     2.55,
     19.71,
     43.62,
     Blank,
     {}},
    {8,
     "4 Bedroom - (Mid Terraced)",
     3,
     17.61,
     41.82,
     41.02,
     84.15,
     Blank,
     2.55,
     17.58,
     43.62,
     Blank,
     {{GroundFloorU, 0.17}, {&Inputs::SortFall_GrossPitchedRoofU1, 0.13}}},
    {9,
     "4 Bedroom - (Semi Detached or End Terraced)",
     3,
     17.61,
     41.82,
     41.02,
     145.66,
     Blank,
     2.55,
     16.48,
     43.62,
     Blank,
     {}},
    {10,
     "4 Bedroom - Room in Roof (Detached)",
     3,
     16.43,
     31.36,
     36.75,
     147.46,
     18.98,
     2.533,
     21.5,
     14.21,
     30.68,
     {}},
    {11,
     "4 Bedroom - Room in Roof (Mid Terraced)",
     3,
     16.43,
     31.36,
     36.75,
     50.47,
     16.51,
     2.533,
     17.95,
     41.83,
     Blank,
     {{&Inputs::SortFall_GrossFlatRoofArea, 3.06},
      {GroundFloorU, 0.18},
      {&Inputs::SortFall_FlatRoofU, 0.2},
      {&Inputs::SortFall_GrossWallU2, 0.3},
      {WindowU, 1.7}}},
    {12,
     "4 Bedroom - Room in Roof (Semi Detached or End Terraced)",
     3,
     16.43,
     31.36,
     36.75,
     123.88,
     18.63,
     2.533,
     20.54,
     14.21,
     30.68,
     {}},
};

// The exact comparison works because -1 is stored and compared as the same constant. A 0 is a real
// value and is written.
void SetUnlessBlank(double& Target, double Value) {
    if (Value != Blank)
        Target = Value;
}

} // namespace

QStringList ShortFallDwellingTypeCaptions() {
    QStringList captions;
    for (const DwellingTypeRow& row : DwellingTypes)
        captions << QString::fromLatin1(row.Caption);
    return captions;
}

// Storeys, living area, other floor areas, room height, window area and the first ground floor,
// wall and pitched-roof areas aren't touched here; they keep their old values until a type is set,
// and each row supplies them.
void SetShortFallDefaults(TSAP_V98_Dwelling& Dwelling) {
    Dwelling.SortFall_SEDBUKClassification = SortFall_SEDBUKClassifications::SortFall_SEDBUK_A;
    Dwelling.SortFall_SEDBUKEfficiency = 90;
    Dwelling.SortFall_GroundFloorArea2 = 0;
    // A blank second wall area falls back on this zero: type 0 keeps it, type 6 replaces it with
    // 16.8.
    Dwelling.SortFall_GrossWallArea2 = 0;
    Dwelling.SortFall_GrossPitchedRoofArea2 = 0;
    Dwelling.SortFall_RoofLightAreaEC = 0;
    Dwelling.SortFall_GrossFlatRoofArea = 0;
    Dwelling.SortFall_NumberOfExternalDoors = 1;
    Dwelling.SortFall_GrossWallU1 = 0.27;
    Dwelling.SortFall_GrossWallU2 = 0.27;
    Dwelling.SortFall_GrossPitchedRoofU1 = 0.16;
    Dwelling.SortFall_GrossPitchedRoofU2 = 0.16;
    Dwelling.SortFall_GroundFloorU = 0.22;
    Dwelling.SortFall_FlatRoofU = 0.25;
    Dwelling.SortFall_WindowU = 1.8;
    Dwelling.SortFall_PrimaryHeating = QStringLiteral("      Condensing|Gas (mains)|1|1");
    Dwelling.SortFall_SecondaryHeating =
        QStringLiteral("   Panel, convector or radiant heaters|Electric");
    Dwelling.SortFall_HotWaterSourceCB = QStringLiteral("Hot water storage tank - boiler feed");
    Dwelling.SortFall_PrimaryFuelCB = QStringLiteral("Gas (mains)");
    Dwelling.SortFall_SecondaryFuelCB = QStringLiteral("Standard tariff");
    Dwelling.SortFall_WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    Dwelling.SortFall_L50Value = 10;
    Dwelling.SortFall_PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    // Two flags without the SortFall_ prefix, OpenChimnyButNoHeater and GasPointByHarth, are
    // cleared with their counterparts so that both agree.
    for (bool* flag : {&Dwelling.SortFall_OpenChimnyButNoHeater, &Dwelling.SortFall_GasPointByHarth,
                       &Dwelling.SortFall_SmokelessArea, &Dwelling.OpenChimnyButNoHeater,
                       &Dwelling.GasPointByHarth, &Dwelling.SortFall_isHETASPrimSolidFuelRoomHeater,
                       &Dwelling.SortFall_SmallDevelopmentNoPressureTesting})
        *flag = false;
}

void SetShortFallDwellingType(TSAP_V98_Dwelling& Dwelling, int Position) {
    // Covers -1, a list's position when nothing is chosen.
    if (Position < 0 || Position >= static_cast<int>(std::size(DwellingTypes)))
        return;
    const DwellingTypeRow& row = DwellingTypes[Position];
    Dwelling.SortFall_NumberOfStories = row.Storeys;
    Dwelling.SortFall_LivingArea = row.LivingArea;
    Dwelling.SortFall_OtherFloorAreas = row.OtherFloorAreas;
    Dwelling.SortFall_GroundFloorArea1 = row.GroundFloorArea1;
    Dwelling.SortFall_GrossWallArea1 = row.WallArea1;
    // A blank has to be skipped here, or -1 would be stored as an area.
    SetUnlessBlank(Dwelling.SortFall_GrossWallArea2, row.WallArea2);
    Dwelling.SortFall_AverageRoomHeight = row.RoomHeight;
    Dwelling.SortFall_WindowArea = row.WindowArea;
    Dwelling.SortFall_GrossPitchedRoofArea1 = row.PitchedRoof1;
    SetUnlessBlank(Dwelling.SortFall_GrossPitchedRoofArea2, row.PitchedRoof2);
    // A reference to the dwelling's base part, whose fields the member pointers name; writes go to
    // the dwelling itself.
    TSAP_V98_DwellingInputs& inputs = Dwelling;
    // Written last, over the defaults: for type 5 the window U-value goes from 1.8 to 1.9, while
    // its second roof area of 0.15 was already set above and its second wall area stays 0.
    for (const FurtherValue& further : row.Further)
        if (further.Target)
            inputs.*further.Target = further.Value;
}
