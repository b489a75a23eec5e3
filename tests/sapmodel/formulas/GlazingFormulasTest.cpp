/*
 * Checks the indicative U-value of windows, rooflights and doors, and the window allowance of the
 * elemental method. Hand-picked cases cover frame adjustments, doors and undefined inputs, while
 * two exhaustive tests walk the general and the Irish tables cell by cell. The allowance tests go
 * through a real TBuilding made by DwellingWithWindow, because country and window frame are read
 * from the dwelling, and take their heating from ElementalHeating. Each test builds its own data,
 * so order does not matter.
 */
#include "sapmodel/formulas/GlazingFormulas.h"

#include "sapmodel/TBuilding.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/openings/TGlassElementOld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Kind = WindowRooflightDoorElements;
using Glass = GlassElementTypesNew;
using Frame = NewSAPWindowFrames;
using Gap = GlassSpaces;
using C = Countries;

// One row of the two case tables below. The country is not a field: each test passes its own in
// the loop, so a row cannot be moved between the tables without rechecking its expected value.
struct IndicativeCase {
    const char* what;
    Kind opening;
    Glass glass;
    Frame frame;
    Gap gap;
    // Zero is a real expectation here: an undefined gap, frame or glazing must give 0 and not a
    // guessed U-value. Secondary glazing is the exception, giving 2.4 even when the gap is
    // undefined.
    double expected;
};

// A window with a metal frame starts from the metal column and is then adjusted: +0.3 without a
// break, 0 at 4 mm, -0.1 at 8 mm, -0.2 at 12 mm, -0.3 at 20 mm and -0.4 at 32 mm. A rooflight with
// a break ends 0.3 higher than the window, so 20 mm cancels out to 2.5 and 32 mm gives 2.5 - 0.1.
// A half-glazed door averages the unadjusted table value with the 3.0 of a solid door: (2.8 + 3) /
// 2 = 2.9.
TEST(IndicativeWindowUvalue, TableFrameAdjustmentAndRooflights) {
    const IndicativeCase cases[] = {
        {"double air 16 mm PVC-U window", Kind::id_Window, Glass::id_DblAir, Frame::id_PVCU,
         Gap::id_16mm, 2.7},
        {"the same as a rooflight adds 0.2", Kind::id_RLightDblUnder70, Glass::id_DblAir,
         Frame::id_PVCU, Gap::id_16mm, 2.7 + 0.2},
        {"metal 4 mm break rooflight", Kind::id_RLightDblOver70, Glass::id_DblAir,
         Frame::id_Metal4mmBreak, Gap::id_16mm, 3.3 + 0.3},
        {"half-glazed door", Kind::id_HalfGlazedDoor, Glass::id_DblAir, Frame::id_PVCU,
         Gap::id_12mm, (2.8 + 3) / 2},
        {"half-glazed door takes no frame adjustment", Kind::id_HalfGlazedDoor, Glass::id_DblAir,
         Frame::id_MetalNoBreak, Gap::id_6mm, (3.7 + 3) / 2},
        {"full-glazed door takes no frame adjustment", Kind::id_FullGlazedDoor, Glass::id_DblAir,
         Frame::id_Metal12mmBreak, Gap::id_12mm, 3.4},
        {"solid door", Kind::id_SolidDoor, Glass::id_TrpArgon, Frame::id_MetalNoBreak, Gap::id_6mm,
         3.0},
        {"window, metal without break", Kind::id_Window, Glass::id_DblAir, Frame::id_MetalNoBreak,
         Gap::id_6mm, 3.7 + 0.3},
        {"window, 8 mm break", Kind::id_Window, Glass::id_DblArgon, Frame::id_Metal8mmBreak,
         Gap::id_12mm, 3.3 - 0.1},
        {"window, 12 mm break", Kind::id_Window, Glass::id_DblArgon, Frame::id_Metal12mmBreak,
         Gap::id_12mm, 3.3 - 0.2},
        {"window, 20 mm break", Kind::id_Window, Glass::id_TrpAir, Frame::id_Metal20mmBreak,
         Gap::id_16mm, 2.5 - 0.3},
        {"window, 32 mm break", Kind::id_Window, Glass::id_DblArgon, Frame::id_Metal32mmBreak,
         Gap::id_12mm, 3.3 - 0.4},
        {"rooflight, 8 mm break", Kind::id_RLightDblUnder70, Glass::id_TrpAir,
         Frame::id_Metal8mmBreak, Gap::id_16mm, 2.5 + 0.2},
        {"rooflight, 12 mm break", Kind::id_RLightDblUnder70, Glass::id_TrpAir,
         Frame::id_Metal12mmBreak, Gap::id_16mm, 2.5 + 0.1},
        {"rooflight, 20 mm break", Kind::id_RLightDblUnder70, Glass::id_TrpAir,
         Frame::id_Metal20mmBreak, Gap::id_16mm, 2.5},
        {"rooflight, 32 mm break", Kind::id_RLightDblUnder70, Glass::id_TrpAir,
         Frame::id_Metal32mmBreak, Gap::id_16mm, 2.5 - 0.1},
        {"rooflight, no break", Kind::id_RLightDblUnder70, Glass::id_TrpAir, Frame::id_MetalNoBreak,
         Gap::id_6mm, 2.9 + 0.7},
        {"last glazing kind, wood", Kind::id_Window, Glass::id_TrpArgonLowESoftEn05z,
         Frame::id_Wood, Gap::id_16mm, 1.3},
        {"last glazing kind, metal 6 mm", Kind::id_Window, Glass::id_TrpArgonLowESoftEn05z,
         Frame::id_Metal20mmBreak, Gap::id_6mm, 2.2 - 0.3},
        {"other gap holds 0", Kind::id_Window, Glass::id_DblAir, Frame::id_PVCU,
         Gap::id_OtherGlassSpace, 0},
        {"undefined gap", Kind::id_Window, Glass::id_DblAir, Frame::id_PVCU,
         Gap::id_UndefinedGlasSpace, 0},
        {"undefined frame", Kind::id_Window, Glass::id_DblAir, Frame::id_UndefinedWindowFrame,
         Gap::id_12mm, 0},
        {"undefined glazing", Kind::id_Window, Glass::id_NewzUndefinedGlassElementType,
         Frame::id_PVCU, Gap::id_12mm, 0},
        {"single, wood", Kind::id_Window, Glass::id_zSng, Frame::id_Wood, Gap::id_6mm, 4.8},
        {"single, metal 8 mm break", Kind::id_Window, Glass::id_zSng, Frame::id_Metal8mmBreak,
         Gap::id_6mm, 5.7 - 0.1},
        {"single, undefined frame", Kind::id_Window, Glass::id_zSng, Frame::id_UndefinedWindowFrame,
         Gap::id_6mm, 0},
        {"single rooflight, PVC-U", Kind::id_RLightDblOver70, Glass::id_zSng, Frame::id_PVCU,
         Gap::id_6mm, 4.8 + 0.3},
        {"secondary glazing", Kind::id_Window, Glass::id_SecondaryGlazing, Frame::id_Wood,
         Gap::id_UndefinedGlasSpace, 2.4},
        {"secondary glazing rooflight adds nothing", Kind::id_RLightDblOver70,
         Glass::id_SecondaryGlazing, Frame::id_Wood, Gap::id_6mm, 2.4},
    };
    // The expected values are sums such as 3.3 - 0.1, which floating point may not reproduce
    // exactly, hence the small tolerance.
    for (const IndicativeCase& c : cases)
        EXPECT_NEAR(IndicativeWindowUvalue(c.opening, c.glass, c.frame, c.gap, C::id_England),
                    c.expected, 1e-12)
            << c.what;
}

// The Irish lookup falls back where the general one gives 0: an undefined frame is read as wood or
// PVC-U, the other gap as 16 mm, and an undefined gap as row 1. Glazing kind 14 also lands on row
// 1, so it gives the 4.8 of single glazing. A single-glazed window with a 32 mm break still gives
// 0, because row 1 holds 0 in that column.
TEST(IndicativeWindowUvalue, SouthernIrelandRowsFrameColumnsAndRooflights) {
    // The rooflight additions also differ: a 12 mm break adds 0.7, a frame without a break 0.2,
    // and 4 mm or 20 mm breaks nothing. Kind 14 as a rooflight stays at 4.8, while true single
    // glazing gets 0.3 on top.
    const IndicativeCase cases[] = {
        {"kind 2, 6 mm, wood", Kind::id_Window, Glass::id_DblAir, Frame::id_Wood, Gap::id_6mm, 3.1},
        {"kind 2, 12 mm, 20 mm break", Kind::id_Window, Glass::id_DblAir, Frame::id_Metal20mmBreak,
         Gap::id_12mm, 3.2},
        {"kind 2, 16 mm, 4 mm break", Kind::id_Window, Glass::id_DblAir, Frame::id_Metal4mmBreak,
         Gap::id_16mm, 3.6},
        {"kind 2, other gap as 16 mm", Kind::id_Window, Glass::id_DblAir, Frame::id_PVCU,
         Gap::id_OtherGlassSpace, 2.7},
        {"kind 7, 16 mm", Kind::id_Window, Glass::id_DblArgonLowESoft,
         Frame::id_UndefinedWindowFrame, Gap::id_16mm, 1.8},
        {"kind 8, 6 mm, 12 mm break", Kind::id_Window, Glass::id_TrpAir, Frame::id_Metal12mmBreak,
         Gap::id_6mm, 2.7},
        {"kind 8, 16 mm", Kind::id_Window, Glass::id_TrpAir, Frame::id_Wood, Gap::id_16mm, 2.1},
        {"kind 13, 12 mm, no break", Kind::id_Window, Glass::id_TrpArgonLowESoftz,
         Frame::id_MetalNoBreak, Gap::id_12mm, 2.2},
        {"kind 14 takes row 1", Kind::id_Window, Glass::id_DblAirLowEHardEn15, Frame::id_PVCU,
         Gap::id_12mm, 4.8},
        {"undefined gap takes row 1", Kind::id_Window, Glass::id_DblAir, Frame::id_Metal8mmBreak,
         Gap::id_UndefinedGlasSpace, 5.7},
        {"single, broken metal frame", Kind::id_Window, Glass::id_zSng, Frame::id_Metal32mmBreak,
         Gap::id_6mm, 0},
        {"solid door", Kind::id_SolidDoor, Glass::id_DblAir, Frame::id_Wood, Gap::id_6mm, 3.0},
        {"half-glazed door", Kind::id_HalfGlazedDoor, Glass::id_DblAir, Frame::id_PVCU,
         Gap::id_12mm, (2.8 + 3) / 2},
        {"single rooflight, wood", Kind::id_RLightDblUnder70, Glass::id_zSng, Frame::id_Wood,
         Gap::id_6mm, 4.8 + 0.3},
        {"double rooflight, PVC-U", Kind::id_RLightDblUnder70, Glass::id_DblAir, Frame::id_PVCU,
         Gap::id_6mm, 3.1 + 0.2},
        {"double rooflight, no break", Kind::id_RLightDblOver70, Glass::id_DblAir,
         Frame::id_MetalNoBreak, Gap::id_6mm, 4.0 + 0.2},
        {"rooflight, 12 mm break", Kind::id_RLightDblOver70, Glass::id_DblAir,
         Frame::id_Metal12mmBreak, Gap::id_6mm, 3.5 + 0.7},
        {"rooflight, 20 mm break", Kind::id_RLightDblOver70, Glass::id_DblAir,
         Frame::id_Metal20mmBreak, Gap::id_6mm, 3.5},
        {"rooflight, 4 mm break", Kind::id_RLightDblOver70, Glass::id_DblAir,
         Frame::id_Metal4mmBreak, Gap::id_6mm, 4.0},
        {"rooflight of kind 14, wood", Kind::id_RLightDblOver70, Glass::id_DblAirLowEHardEn15,
         Frame::id_Wood, Gap::id_6mm, 4.8},
    };
    for (const IndicativeCase& c : cases)
        EXPECT_NEAR(
            IndicativeWindowUvalue(c.opening, c.glass, c.frame, c.gap, C::id_SoutherIreland),
            c.expected, 1e-12)
            << c.what;
}

// Walks 20 glazing kinds by 4 gaps, checking both wood and PVC-U against the left half of the
// table and metal against the right half.
TEST(IndicativeWindowUvalue, EveryCellOfTheTable) {
    // Window U-values (W/m2K) by glass kind 2 to 21, frame class and gap: wood or PVC-U at
    // 6, 12, other and 16 mm, then metal at the same gaps. A metal frame with a 4 mm break has
    // no frame adjustment for a window.
    const double table[20][8] = {
        {3.1, 2.8, 0, 2.7, 3.7, 3.4, 0, 3.3}, {2.7, 2.3, 0, 2.1, 3.3, 2.8, 0, 2.6},
        {2.6, 2.1, 0, 1.9, 3.2, 2.6, 0, 2.5}, {2.9, 2.7, 0, 2.6, 3.5, 3.3, 0, 3.2},
        {2.5, 2.1, 0, 2.0, 3.1, 2.6, 0, 2.5}, {2.3, 1.9, 0, 1.8, 2.9, 2.4, 0, 2.3},
        {2.4, 2.1, 0, 2.0, 2.9, 2.6, 0, 2.5}, {2.1, 1.7, 0, 1.6, 2.6, 2.2, 0, 2.0},
        {2.0, 1.6, 0, 1.5, 2.5, 2.0, 0, 1.9}, {2.2, 2.0, 0, 1.9, 2.8, 2.5, 0, 2.4},
        {1.9, 1.6, 0, 1.5, 2.3, 2.0, 0, 1.9}, {1.8, 1.5, 0, 1.4, 2.2, 1.9, 0, 1.8},
        {2.7, 2.2, 0, 2.0, 3.3, 2.7, 0, 2.5}, {2.6, 2.0, 0, 1.8, 3.2, 2.5, 0, 2.3},
        {2.4, 2.0, 0, 1.9, 3.0, 2.5, 0, 2.4}, {2.3, 1.8, 0, 1.7, 2.8, 2.2, 0, 2.1},
        {2.1, 1.7, 0, 1.6, 2.5, 2.1, 0, 2.0}, {1.9, 1.5, 0, 1.4, 2.4, 1.9, 0, 1.8},
        {1.8, 1.5, 0, 1.4, 2.3, 1.9, 0, 1.8}, {1.7, 1.4, 0, 1.3, 2.2, 1.8, 0, 1.7},
    };
    // The order must match the table columns, with the other gap before 16 mm. Its columns hold 0,
    // which is the value the function must return for that gap.
    const Gap gaps[4] = {Gap::id_6mm, Gap::id_12mm, Gap::id_OtherGlassSpace, Gap::id_16mm};
    // The glazing number is the enumeration value, so kind 2 reads table row 0 and kind 21 reads
    // row 19. Inserting an enumerator in this range would shift every row after it.
    for (int glass = 2; glass <= 21; ++glass)
        for (int g = 0; g < 4; ++g) {
            const Glass kind = static_cast<Glass>(glass);
            for (Frame frame : {Frame::id_Wood, Frame::id_PVCU})
                EXPECT_NEAR(
                    IndicativeWindowUvalue(Kind::id_Window, kind, frame, gaps[g], C::id_England),
                    table[glass - 2][g], 1e-12)
                    << "glass " << glass << ", gap " << static_cast<int>(gaps[g]);
            // Metal sits four columns to the right: kind 2 at 16 mm has g = 3, so it reads
            // table[0][7] = 3.3, against table[0][3] = 2.7 for wood.
            EXPECT_NEAR(IndicativeWindowUvalue(Kind::id_Window, kind, Frame::id_Metal4mmBreak,
                                               gaps[g], C::id_England),
                        table[glass - 2][4 + g], 1e-12)
                << "metal, glass " << glass << ", gap " << static_cast<int>(gaps[g]);
        }
}

// Rows are found by arithmetic on the glazing kind and then checked for all nine frames, so the
// row choice and the grouping of frames into columns are both covered.
TEST(IndicativeWindowUvalue, SouthernIrelandEveryCellOfTheTable) {
    // The Irish window U-values (W/m2K) by row and frame column: wood, PVC-U or undefined;
    // metal with a break of 12 mm or more; metal without a break or with a 4 or 8 mm break.
    const double table[31][3] = {
        {4.8, 0, 5.7},   {3.1, 3.5, 4.0}, {2.8, 3.2, 3.7}, {2.7, 3.1, 3.6}, {2.8, 3.1, 3.6},
        {2.3, 2.6, 3.1}, {2.1, 2.4, 2.9}, {2.7, 3.0, 3.5}, {2.1, 2.4, 2.9}, {2.0, 2.3, 2.8},
        {2.9, 3.3, 3.8}, {2.7, 3.1, 3.6}, {2.6, 3.0, 3.5}, {2.5, 2.9, 3.4}, {2.1, 2.4, 2.9},
        {2.0, 2.3, 2.8}, {2.4, 2.7, 3.2}, {1.9, 2.2, 2.7}, {1.8, 2.1, 2.6}, {2.4, 2.7, 3.2},
        {2.1, 2.4, 2.9}, {2.1, 2.4, 2.9}, {1.7, 2.0, 2.5}, {2.0, 2.3, 2.8}, {1.6, 1.8, 2.3},
        {2.2, 2.6, 3.1}, {2.0, 2.3, 2.8}, {1.9, 2.2, 2.7}, {1.6, 1.8, 2.3}, {1.8, 2.0, 2.5},
        {1.5, 1.7, 2.2},
    };
    // Frames of each column, every frame of the column.
    const std::vector<Frame> columns[3] = {
        {Frame::id_Wood, Frame::id_PVCU, Frame::id_UndefinedWindowFrame},
        {Frame::id_Metal12mmBreak, Frame::id_Metal20mmBreak, Frame::id_Metal32mmBreak},
        {Frame::id_MetalNoBreak, Frame::id_Metal4mmBreak, Frame::id_Metal8mmBreak},
    };
    // Ties a glazing kind and gap to the table row that must be used; several pairs may share a
    // row.
    struct RowOf {
        int glass;
        Gap gap;
        // Being 1-based, it needs 1 taken off before it indexes the array.
        int row; // 1-based, as printed
    };
    // Single glazing has one row for itself, and the undefined gaps below are sent to the same
    // row.
    std::vector<RowOf> rows = {{1, Gap::id_6mm, 1}};
    for (int glass = 2; glass <= 7; ++glass) {
        // Kinds 2 to 7 take three rows each, one for each of 6, 12 and 16 mm, starting at row 2.
        // Kind 5 starts at 2 + 3 x 3 = 11, so its 12 mm gap is row 12. Kind 7 ends at row 19, just
        // before the next block.
        const int first = 2 + 3 * (glass - 2);
        rows.push_back({glass, Gap::id_6mm, first});
        rows.push_back({glass, Gap::id_12mm, first + 1});
        rows.push_back({glass, Gap::id_16mm, first + 2});
        // The other gap shares the 16 mm row, unlike in the general table, where it gives 0.
        rows.push_back({glass, Gap::id_OtherGlassSpace, first + 2});
        rows.push_back({glass, Gap::id_UndefinedGlasSpace, 1});
    }
    for (int glass = 8; glass <= 13; ++glass) {
        // Kinds 8 to 13 take two rows each, since 12 and 16 mm share one. Kind 10 starts at 20 + 2
        // x 2 = 24, so 6 mm reads row 24 and both wider gaps read row 25. Kind 13 ends on row 31,
        // the last one.
        const int first = 20 + 2 * (glass - 8);
        rows.push_back({glass, Gap::id_6mm, first});
        rows.push_back({glass, Gap::id_12mm, first + 1});
        rows.push_back({glass, Gap::id_16mm, first + 1});
        rows.push_back({glass, Gap::id_UndefinedGlasSpace, 1});
    }
    // The list holds 55 glazing and gap pairs, and each is tried with 3 columns of 3 frames. The
    // message gives the numeric values, as no case has a label.
    for (const RowOf& r : rows)
        for (std::size_t column = 0; column < 3; ++column)
            for (Frame frame : columns[column])
                EXPECT_NEAR(IndicativeWindowUvalue(Kind::id_Window, static_cast<Glass>(r.glass),
                                                   frame, r.gap, C::id_SoutherIreland),
                            table[r.row - 1][column], 1e-12)
                    << "glass " << r.glass << ", gap " << static_cast<int>(r.gap) << ", frame "
                    << static_cast<int>(frame);
}

// A dwelling with one wall holding one window of the given frame.
std::unique_ptr<TBuilding> DwellingWithWindow(C Country, Frame WindowFrame) {
    // The caller owns the building and must keep it alive while passing it by reference to the
    // function under test.
    auto building = std::make_unique<TBuilding>();
    // The country decides which allowance rules apply, so it is the main input besides the frame.
    building->Country = Country;
    building->ElementCollection = std::make_unique<ElementList>(true);
    auto wall = std::make_unique<TElement>(ElementTypes::id_ExposedWall, 0.3, 20, 0, 0, QString(),
                                           0, QString(), 0, 0, -1, true, false, QString(), 0, 0, 0,
                                           QStringLiteral("{W}"), QString());
    // The window has to be added before the wall is moved into the collection, because the local
    // pointer is null afterwards. Only its frame varies between tests; the glazing, gap and
    // opening kind are fixed.
    wall->AddGlassElement(QStringLiteral("A"),
                          new TGlassElementOld(Glass::id_DblAir, 2.8, 1.5, 1.0, Orientations::id_S,
                                               WindowFrame, Gap::id_12mm, QString(), QString(), 0,
                                               0, 0, 0, 1.0, false, Kind::id_Window));
    // The key ends in the same {W} text that was given to the wall above, so the two should be
    // changed together.
    building->ElementCollection->add(QStringLiteral("B|{W}"), std::move(wall));
    return building;
}

// Builds heating inputs from a readable fuel name. The hot water source defaults to a tank, so a
// combi boiler has to be asked for explicitly.
ElementalHeatingInputs ElementalHeating(HeatingSystemGroups Group, const char* Fuel,
                                        double Efficiency,
                                        HotWaterSources Source = HotWaterSources::id_HotWaterTank) {
    // The braces fill the structure by position, and efficiency comes before fuel there, the
    // reverse of this function's parameters. Efficiency is a percentage, such as 85.
    return {Group, Efficiency, FuelCodeFromNameV97(QString::fromLatin1(Fuel), true), Source};
}

// A quarter of the 80 m2 floor gives 20 m2 of windows. The allowed U-value depends on the frame:
// 2.0 for PVC-U and 2.2 for metal.
TEST(ElementalWindowUvalueAndArea, QuarterOfTheFloorAreaByFrames) {
    const auto pvc = DwellingWithWindow(C::id_England, Frame::id_PVCU);
    const auto metal = DwellingWithWindow(C::id_Wales, Frame::id_Metal8mmBreak);
    // Default inputs are enough here, since outside Scotland these cases do not depend on the
    // heating.
    const ElementalHeatingInputs none;
    const ElementalWindowAllowance a = ElementalWindowUvalueAndArea(*pvc, none, false, 0.5, 80);
    EXPECT_DOUBLE_EQ(a.Area, 20);
    EXPECT_DOUBLE_EQ(a.Uvalue, 2.0);
    EXPECT_DOUBLE_EQ(ElementalWindowUvalueAndArea(*metal, none, true, 0.5, 80).Uvalue, 2.2);
}

// The area is 0.4825 / (achieved - 0.27) x floor area. An achieved value of 0.5 with 100 m2 gives
// 0.4825 / 0.23 x 100, about 209.8 m2, so the result is not capped at the floor area. A zero or
// negative divisor must give an area of 0.
TEST(ElementalWindowUvalueAndArea, SouthernIrelandAreaFromTheAchievedValue) {
    const auto dwelling = DwellingWithWindow(C::id_SoutherIreland, Frame::id_PVCU);
    const ElementalHeatingInputs none;
    struct Case {
        double achieved;
        double area;
    };
    const Case cases[] = {
        {0.5, 0.4825 / (0.5 - 0.27) * 100},
        {0.27, 0}, // no division fault
        {0.2, 0},  // negative
    };
    for (const Case& c : cases) {
        const ElementalWindowAllowance a =
            ElementalWindowUvalueAndArea(*dwelling, none, false, c.achieved, 100);
        EXPECT_NEAR(a.Area, c.area, 1e-9) << c.achieved;
        // The U-value stays at 2.2 even when the area falls to 0, and even though the frame is
        // PVC-U, which gets 2.0 in England.
        EXPECT_DOUBLE_EQ(a.Uvalue, 2.2) << c.achieved;
    }
}

// A PVC-U window is allowed 2.0 only if a wet or warm-air system reaches the minimum efficiency
// for its fuel; otherwise the allowance drops to 1.8. The minimum itself counts as reached: gas at
// 86 keeps 2.0 and gas at 85 loses it.
TEST(ElementalWindowUvalueAndArea, ScotlandLowersTheUvalueUnlessTheBoilerIsEfficientEnough) {
    using G = HeatingSystemGroups;
    const auto dwelling = DwellingWithWindow(C::id_Scotland, Frame::id_PVCU);
    struct Case {
        const char* what;
        ElementalHeatingInputs heating;
        // The older rules lower the gas minimum from 86 to 78, so the same 85 % boiler gives 1.8
        // without this flag and 2.0 with it.
        bool olderRules;
        double uvalue;
    };
    // A minimum of 0 means the fuel cannot qualify, not that any efficiency will do, so
    // electricity at 100 % still gets 1.8. For oil the water heating matters: 82 % is enough with
    // a combi boiler but not with a cylinder. Room heaters get 1.8 even at 90 %.
    const Case cases[] = {
        {"gas 85 % is below 86", ElementalHeating(G::id_Wet, "Gas (mains)", 85), false, 1.8},
        {"gas 86 % keeps it", ElementalHeating(G::id_Wet, "Gas (mains)", 86), false, 2.0},
        {"older rules: gas minimum 78", ElementalHeating(G::id_Wet, "Gas (mains)", 85), true, 2.0},
        {"older rules: gas 77 %", ElementalHeating(G::id_Wet, "Gas (mains)", 77), true, 1.8},
        {"warm-air LPG 86 %", ElementalHeating(G::id_WarmAir, "Bulk LPG", 86), false, 2.0},
        {"oil combi 82 %",
         ElementalHeating(G::id_Wet, "Heating oil", 82, HotWaterSources::id_HotWaterCombiBoiler),
         false, 2.0},
        {"oil with a cylinder 82 %", ElementalHeating(G::id_Wet, "Heating oil", 82), false, 1.8},
        {"electric: minimum 0", ElementalHeating(G::id_Wet, "Electricity (standard tariff)", 100),
         false, 1.8},
        {"room heaters", ElementalHeating(G::id_Room, "Gas (mains)", 90), false, 1.8},
    };
    // Only the U-value is compared, as the heating is what varies from case to case; dwelling,
    // achieved value and floor area stay the same.
    for (const Case& c : cases)
        EXPECT_NEAR(
            ElementalWindowUvalueAndArea(*dwelling, c.heating, c.olderRules, 0.5, 100).Uvalue,
            c.uvalue, 1e-12)
            << c.what;
    // England keeps 2.0 whatever the heating.
    const auto english = DwellingWithWindow(C::id_England, Frame::id_PVCU);
    // Wood room heaters at 50 % would fail the Scottish test on both heating group and efficiency,
    // so a 2.0 here shows that the test is not applied to England.
    EXPECT_DOUBLE_EQ(ElementalWindowUvalueAndArea(
                         *english, ElementalHeating(G::id_Room, "Wood", 50), false, 0.5, 100)
                         .Uvalue,
                     2.0);
}

} // namespace
