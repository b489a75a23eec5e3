#include "sapmodel/formulas/GlazingFormulas.h"

#include "core/Common.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/openings/GlazingTables.h"
#include "sapmodel/tables/SapRequiredUvaluesV97.h"
#include "sapmodel/tables/SapTableLookup.h"

#include <array>

namespace {

// The frame adjustment of a window and of a rooflight by NewSAPWindowFrames.
struct FrameAdjustment {
    double Window;
    double Rooflight;
};
constexpr std::array<FrameAdjustment, 9> kFrameAdjustments = {{
    {0, 0},       // undefined
    {0, 0},       // wood
    {0, 0},       // PVC-U
    {0.3, 0.7},   // metal, no thermal break
    {0, 0.3},     // metal, 4 mm break
    {-0.1, 0.2},  // 8 mm
    {-0.2, 0.1},  // 12 mm
    {-0.3, 0},    // 20 mm
    {-0.4, -0.1}, // 32 mm
}};

// clang-format off
// Indicative U-values of glazing kinds 2-21 (row 0 kind 2) by gap 6, 12, other and 16 mm, in
// wood or PVC-U frames and then in metal frames (Table 6e).
constexpr std::array<std::array<double, 8>, 20> kIndicativeUvalues = {{
    {3.1, 2.8, 0, 2.7, 3.7, 3.4, 0, 3.3}, // id_DblAir
    {2.7, 2.3, 0, 2.1, 3.3, 2.8, 0, 2.6}, // id_DblAirLowEHard
    {2.6, 2.1, 0, 1.9, 3.2, 2.6, 0, 2.5}, // id_DblAirLowESoft
    {2.9, 2.7, 0, 2.6, 3.5, 3.3, 0, 3.2}, // id_DblArgon
    {2.5, 2.1, 0, 2.0, 3.1, 2.6, 0, 2.5}, // id_DblArgonLowEHard
    {2.3, 1.9, 0, 1.8, 2.9, 2.4, 0, 2.3}, // id_DblArgonLowESoft
    {2.4, 2.1, 0, 2.0, 2.9, 2.6, 0, 2.5}, // id_TrpAir
    {2.1, 1.7, 0, 1.6, 2.6, 2.2, 0, 2.0}, // id_TrpAirLowEHard
    {2.0, 1.6, 0, 1.5, 2.5, 2.0, 0, 1.9}, // id_TrpAirLowESoft
    {2.2, 2.0, 0, 1.9, 2.8, 2.5, 0, 2.4}, // id_TrpArgon
    {1.9, 1.6, 0, 1.5, 2.3, 2.0, 0, 1.9}, // id_TrpArgonLowEHard
    {1.8, 1.5, 0, 1.4, 2.2, 1.9, 0, 1.8}, // id_TrpArgonLowESoftz
    {2.7, 2.2, 0, 2.0, 3.3, 2.7, 0, 2.5}, // id_DblAirLowEHardEn15
    {2.6, 2.0, 0, 1.8, 3.2, 2.5, 0, 2.3}, // id_DblAirLowESoftEn05
    {2.4, 2.0, 0, 1.9, 3.0, 2.5, 0, 2.4}, // id_DblArgonLowEHardEn15
    {2.3, 1.8, 0, 1.7, 2.8, 2.2, 0, 2.1}, // id_DblArgonLowESoftEn05
    {2.1, 1.7, 0, 1.6, 2.5, 2.1, 0, 2.0}, // id_TrpAirLowEHardEn15
    {1.9, 1.5, 0, 1.4, 2.4, 1.9, 0, 1.8}, // id_TrpAirLowESoftEn05
    {1.8, 1.5, 0, 1.4, 2.3, 1.9, 0, 1.8}, // id_TrpArgonLowEHardEn15
    {1.7, 1.4, 0, 1.3, 2.2, 1.8, 0, 1.7}, // id_TrpArgonLowESoftEn05z
}};

// Southern Ireland indicative U-values in tenths of W/m2K, rows 1-31 (row 0 unused), by frame
// column: wood, PVC-U or undefined; metal with a break of 12 mm or more; metal without a break
// or with a 4 or 8 mm break.
constexpr std::array<std::array<int, 3>, 32> kSouthernIrelandUvalues = {{
    {0, 0, 0},
    {48, 0, 57},
    {31, 35, 40}, {28, 32, 37}, {27, 31, 36},
    {28, 31, 36}, {23, 26, 31}, {21, 24, 29},
    {27, 30, 35}, {21, 24, 29}, {20, 23, 28},
    {29, 33, 38}, {27, 31, 36}, {26, 30, 35},
    {25, 29, 34}, {21, 24, 29}, {20, 23, 28},
    {24, 27, 32}, {19, 22, 27}, {18, 21, 26},
    {24, 27, 32}, {21, 24, 29},
    {21, 24, 29}, {17, 20, 25},
    {20, 23, 28}, {16, 18, 23},
    {22, 26, 31}, {20, 23, 28},
    {19, 22, 27}, {16, 18, 23},
    {18, 20, 25}, {15, 17, 22},
}};
// clang-format on

bool IsWoodOrPvc(NewSAPWindowFrames Frame) {
    return Frame == NewSAPWindowFrames::id_Wood || Frame == NewSAPWindowFrames::id_PVCU;
}

// The table value of glazing kinds 2-21 by frame class and gap; 0 when the kind, the gap or the
// frame is undefined.
double TableUvalue(GlassElementTypesNew Glass, NewSAPWindowFrames Frame, GlassSpaces Gap) {
    const int row = static_cast<int>(Glass) - static_cast<int>(GlassElementTypesNew::id_DblAir);
    const int gap = static_cast<int>(Gap);
    if (row < 0 || gap < 1 || gap > 4)
        return 0;
    int column = gap - 1;
    if (IsMetalWindowFrame(Frame))
        column += 4;
    else if (!IsWoodOrPvc(Frame))
        return 0;
    return TableEntry(TableEntry(kIndicativeUvalues, row), column);
}

// The Southern Ireland row 1-31 of a glazing: kinds 2-7 three rows each by gap (6 mm, 12 mm,
// 16 mm or other), kinds 8-13 two (6 mm, any other gap); row 1 for every other kind and for an
// undefined gap.
int SouthernIrelandRow(GlassElementTypesNew Glass, GlassSpaces Gap) {
    const int kind = static_cast<int>(Glass);
    if (Gap == GlassSpaces::id_UndefinedGlasSpace)
        return 1;
    if (kind >= 2 && kind <= 7) {
        const int byGap = Gap == GlassSpaces::id_6mm ? 0 : Gap == GlassSpaces::id_12mm ? 1 : 2;
        return 2 + 3 * (kind - 2) + byGap;
    }
    if (kind >= 8 && kind <= 13)
        return 20 + 2 * (kind - 8) + (Gap == GlassSpaces::id_6mm ? 0 : 1);
    return 1;
}

// The Southern Ireland frame column 0-2.
int SouthernIrelandColumn(NewSAPWindowFrames Frame) {
    switch (Frame) {
    case NewSAPWindowFrames::id_Metal12mmBreak:
    case NewSAPWindowFrames::id_Metal20mmBreak:
    case NewSAPWindowFrames::id_Metal32mmBreak:
        return 1;
    case NewSAPWindowFrames::id_MetalNoBreak:
    case NewSAPWindowFrames::id_Metal4mmBreak:
    case NewSAPWindowFrames::id_Metal8mmBreak:
        return 2;
    default:
        return 0;
    }
}

// What a Southern Ireland rooflight adds: with wood, PVC-U or unbroken metal frames 0.3 to
// single glazing and 0.2 to kinds 2-13; 0.7 with a 12 mm break; nothing otherwise.
double SouthernIrelandRooflightAddition(GlassElementTypesNew Glass, NewSAPWindowFrames Frame) {
    if (Frame == NewSAPWindowFrames::id_Metal12mmBreak)
        return 0.7;
    if (!IsWoodOrPvc(Frame) && Frame != NewSAPWindowFrames::id_MetalNoBreak)
        return 0;
    const int kind = static_cast<int>(Glass);
    if (Glass == GlassElementTypesNew::id_zSng)
        return 0.3;
    return kind >= 2 && kind <= 13 ? 0.2 : 0;
}

double SouthernIrelandUvalue(WindowRooflightDoorElements Opening, GlassElementTypesNew Glass,
                             NewSAPWindowFrames Frame, GlassSpaces Gap) {
    if (Opening == WindowRooflightDoorElements::id_SolidDoor)
        return 3.0;
    const auto& row = TableEntry(kSouthernIrelandUvalues, SouthernIrelandRow(Glass, Gap));
    double u = TableEntry(row, SouthernIrelandColumn(Frame)) / 10.0;
    if (IsRooflightKind(Opening))
        u += SouthernIrelandRooflightAddition(Glass, Frame);
    if (Opening == WindowRooflightDoorElements::id_HalfGlazedDoor)
        u = (u + 3) / 2;
    return u;
}

} // namespace

double IndicativeWindowUvalue(WindowRooflightDoorElements Opening, GlassElementTypesNew Glass,
                              NewSAPWindowFrames Frame, GlassSpaces Gap, Countries Country) {
    if (Country == Countries::id_SoutherIreland)
        return SouthernIrelandUvalue(Opening, Glass, Frame, Gap);

    const bool rooflight = IsRooflightKind(Opening);
    double h = 0;
    if (Opening == WindowRooflightDoorElements::id_Window || rooflight) {
        const FrameAdjustment adjustment = TableEntry(kFrameAdjustments, Frame);
        h = rooflight ? adjustment.Rooflight : adjustment.Window;
    }

    double base = 0;
    double r = 0;
    if (Opening == WindowRooflightDoorElements::id_SolidDoor) {
        base = 3.0;
    } else if (Glass == GlassElementTypesNew::id_zSng) {
        base = IsMetalWindowFrame(Frame) ? 5.7 : IsWoodOrPvc(Frame) ? 4.8 : 0;
        r = 0.3;
    } else if (Glass == GlassElementTypesNew::id_SecondaryGlazing) {
        base = 2.4;
    } else {
        base = TableUvalue(Glass, Frame, Gap);
        r = 0.2;
    }

    double o = base + h;
    if (rooflight && !IsMetalWindowFrame(Frame))
        o += r;
    if (Opening == WindowRooflightDoorElements::id_HalfGlazedDoor)
        return (o + 3) / 2;
    return o;
}

ElementalWindowAllowance ElementalWindowUvalueAndArea(const TBuilding& Dwelling,
                                                      const ElementalHeatingInputs& Heating,
                                                      bool OlderRules, double Achieved,
                                                      double FloorArea) {
    ElementalWindowAllowance out;
    out.Area = 0.25 * FloorArea;
    out.Uvalue = Dwelling.getAllFramesAreMetal() ? 2.2 : 2.0;
    if (Dwelling.Country == Countries::id_SoutherIreland) {
        out.Area = Over(0.4825, Achieved - 0.27) * FloorArea;
        if (out.Area < 0)
            out.Area = 0;
        out.Uvalue = 2.2;
    } else if (Dwelling.Country == Countries::id_Scotland &&
               !ScottishHeatingKeepsBaseAllowances(
                   Heating.MainHeatingGroup, Heating.MainFuelCodeV97,
                   Heating.SpaceHeatingUnadjustedEfficiency, Heating.HotWaterSource, OlderRules)) {
        out.Uvalue -= 0.2;
    }
    return out;
}
