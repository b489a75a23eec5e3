// The envelope of a SAP 2009/2012 worksheet run: the U-value summaries by element kind and the
// glazing summaries, the dimensions, boxes (1) to (5), and the fabric heat loss, heat capacity,
// thermal mass parameter and thermal bridges, boxes (31) to (37), with the heat transfer
// coefficient and heat loss parameter (38) to (40).

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Kind = V98SAPTypes;
using Type = ElementTypes;
using Opening = WindowRooflightDoorElements;

// How an element type is summarised.
enum class SummaryKind { None, Roof, Wall, Floor, PartyWall };

struct ElementTypeSummary {
    SummaryKind Kind;
    // The position in AchievedElementsV1 of the type's highest factored U-value; 0 for none.
    int AchievedPosition;
};

// Element types 1 to 19; the party floors and ceilings and the internal elements (15 to 19) are
// not summarised. Positions 8 and 9 are never written.
constexpr std::array<ElementTypeSummary, 20> kElementTypeSummaries{{
    {SummaryKind::None, 0},       // 0 undefined
    {SummaryKind::Roof, 1},       // 1 pitched roof, insulation between joists
    {SummaryKind::Wall, 2},       // 2 exposed wall
    {SummaryKind::Floor, 4},      // 3 ground floor
    {SummaryKind::None, 0},       // 4 semi-exposed wall of older projects
    {SummaryKind::None, 0},       // 5 semi-exposed floor of older projects
    {SummaryKind::Floor, 3},      // 6 exposed floor
    {SummaryKind::Roof, 7},       // 7 skilling
    {SummaryKind::Roof, 10},      // 8 flat roof
    {SummaryKind::Roof, 6},       // 9 pitched roof, integrated insulation
    {SummaryKind::Roof, 5},       // 10 pitched roof, insulation between rafters
    {SummaryKind::None, 0},       // 11 vehicle door
    {SummaryKind::Wall, 0},       // 12 basement wall
    {SummaryKind::Floor, 0},      // 13 basement floor
    {SummaryKind::PartyWall, 11}, // 14 party wall
    {SummaryKind::None, 0},       // 15 party floor
    {SummaryKind::None, 0},       // 16 party ceiling
    {SummaryKind::None, 0},       // 17 internal wall
    {SummaryKind::None, 0},       // 18 internal floor
    {SummaryKind::None, 0},       // 19 internal ceiling
}};

// The percentage class of a glazing kind.
enum class GlazingClass { Single, Double, Triple, Secondary };

// The class of each glazing kind of the glazing list (GlassElementTypesNew, 0 to 22): undefined
// and single glazing, double glazing of Table 6b and of the EN 673 emissivities, triple glazing
// likewise, secondary glazing.
constexpr std::array<GlazingClass, 23> kGlazingClasses = [] {
    using G = GlassElementTypesNew;
    std::array<GlazingClass, 23> classes{};
    classes.fill(GlazingClass::Single);
    for (G g : {G::id_DblAir, G::id_DblAirLowEHard, G::id_DblAirLowESoft, G::id_DblArgon,
                G::id_DblArgonLowEHard, G::id_DblArgonLowESoft, G::id_DblAirLowEHardEn15,
                G::id_DblAirLowESoftEn05, G::id_DblArgonLowEHardEn15, G::id_DblArgonLowESoftEn05})
        classes[static_cast<std::size_t>(g)] = GlazingClass::Double;
    for (G g : {G::id_TrpAir, G::id_TrpAirLowEHard, G::id_TrpAirLowESoft, G::id_TrpArgon,
                G::id_TrpArgonLowEHard, G::id_TrpArgonLowESoftz, G::id_TrpAirLowEHardEn15,
                G::id_TrpAirLowESoftEn05, G::id_TrpArgonLowEHardEn15, G::id_TrpArgonLowESoftEn05z})
        classes[static_cast<std::size_t>(g)] = GlazingClass::Triple;
    classes[static_cast<std::size_t>(G::id_SecondaryGlazing)] = GlazingClass::Secondary;
    return classes;
}();

// A kind outside the list counts as single glazing.
GlazingClass GlazingClassOf(GlassElementTypesNew Glass) {
    return TableEntry(kGlazingClasses, Glass, GlazingClass::Single);
}

// Running sums of one kind of element: the highest factored U-value, the factored UA, the net
// area.
struct KindSums {
    double Worst = 0;
    double UA = 0;
    double Area = 0;
    void add(double U, double ElementUA, double ElementArea) {
        Worst = std::max(Worst, U);
        UA += ElementUA;
        Area += ElementArea;
    }
};

// A UA and an area summed towards an area-weighted U-value.
struct WeightedSums {
    double UA = 0;
    double Area = 0;
    void add(double OpeningUA, double OpeningArea) {
        UA += OpeningUA;
        Area += OpeningArea;
    }
    double weighted() const { return Over(UA, Area); }
};

const ElementList& ElementsOf(const TSAP_V99_Dwelling& d) {
    static const ElementList kNoSummaryElements;
    return d.ElementCollection ? *d.ElementCollection : kNoSummaryElements;
}

// Each SAP 2005 and later opening of an element, in list order.
template <typename F> void ForEachOpening(const TElement& Element, F&& Visit) {
    if (!Element.GlassCollection)
        return;
    for (int i = 0; i < Element.GlassCollection->count(); ++i)
        if (const TGlassElementV98* opening = Element.GlassCollection->object(i)->v98())
            Visit(*opening);
}

// A percentage of the windows' area as a whole number, halves to even; a percentage that is a
// half on paper (13.5) rounds as a half though its binary value lies just beside it.
double WholePercent(double Area, double WindowsArea) {
    double percent = 100 * Over(Area, WindowsArea);
    const double half = std::round(percent * 2) / 2;
    if (std::abs(percent - half) <= 1e-9 * std::max(1.0, std::abs(percent)))
        percent = half;
    return std::nearbyint(percent);
}

} // namespace

// Stage 9: the worst, area-weighted and total U-values of each kind of element.
void Sap2012Worksheet::ElementAndGlazingSummaries() {
    KindSums roofs, walls, curtainWalls, floors, partyWalls;
    d.AchievedElementsV1.fill(0);
    const ElementList& elements = ElementsOf(d);
    for (int t = 1; t < static_cast<int>(kElementTypeSummaries.size()); ++t) {
        const ElementTypeSummary& summary = kElementTypeSummaries[static_cast<std::size_t>(t)];
        double worst = 0;
        for (int i = 0; i < elements.count(); ++i) {
            const TElement& element = *elements.object(i);
            if (static_cast<int>(element.ElementType) != t || !(element.getNetArea() > 0))
                continue;
            const double u = element.getFactoredUvalue();
            const double ua = element.getFactoredUA();
            const double area = element.getNetArea();
            worst = std::max(worst, u);
            switch (summary.Kind) {
            case SummaryKind::Roof:
                roofs.add(u, ua, area);
                break;
            case SummaryKind::Wall:
                (element.CurtainWall ? curtainWalls : walls).add(u, ua, area);
                break;
            case SummaryKind::Floor:
                floors.add(u, ua, area);
                break;
            case SummaryKind::PartyWall:
                partyWalls.UA += ua;
                partyWalls.Area += area;
                break;
            case SummaryKind::None:
                break;
            }
        }
        if (summary.AchievedPosition > 0)
            d.AchievedElementsV1[summary.AchievedPosition] = worst;
    }
    d.RoofsWorstUvalue = roofs.Worst;
    d.WallsWorstUvalue = walls.Worst;
    d.FloorsWorstUvalue = floors.Worst;
    d.CurtainWallsWorstUvalue = curtainWalls.Worst;
    d.RoofsTotalArea = roofs.Area;
    d.WallsTotalArea = walls.Area;
    d.FloorsTotalArea = floors.Area;
    d.CurtainWallsTotalArea = curtainWalls.Area;
    d.PartyWallsTotalArea = partyWalls.Area;
    d.WallAndCurtainWallAreaWeightedUvalue =
        Over(walls.UA + curtainWalls.UA, walls.Area + curtainWalls.Area);
    d.RoofsAreaWeightedUvalue = Over(roofs.UA, roofs.Area);
    d.WallsAreaWeightedUvalue = Over(walls.UA, walls.Area);
    d.FloorsAreaWeightedUvalue = Over(floors.UA, floors.Area);
    d.CurtainWallsAreaWeightedUvalue = Over(curtainWalls.UA, curtainWalls.Area);
    d.PartyWallsAreaWeightedUvalue = Over(partyWalls.UA, partyWalls.Area);
    GlazingSummaries();
}

// The window U-values of all openings, of the EPC and of the SAP 2012 checklist, the windows'
// area and the share of each kind of glazing. Openings of an element of no net area count too.
void Sap2012Worksheet::GlazingSummaries() {
    WeightedSums all, epc, checklist992;
    double doorArea = 0;
    std::array<double, 4> classAreas{};
    double highest = 0;
    const bool sap2012 = IsSap2012OrLater(version());
    const ElementList& elements = ElementsOf(d);
    for (int e = 0; e < elements.count(); ++e) {
        ForEachOpening(*elements.object(e), [&](const TGlassElementV98& opening) {
            const double ua = opening.getGlassUA(false);
            const double a = opening.getGlassArea();
            const double u = opening.GetGlassUvalue(false);
            all.add(ua, a);
            highest = std::max(highest, u);
            const Opening kind = opening.getWindowRooflightDoorElement();
            const bool door = kind == Opening::id_UndefinedWindowRooflightDoorElement ||
                              kind == Opening::id_SolidDoor;
            if (door) {
                if (sap2012 && kind == Opening::id_SolidDoor)
                    checklist992.add(ua, a);
                doorArea += a;
                return;
            }
            if (kind == Opening::id_HalfGlazedDoor) {
                epc.add(0.5 * a * u, 0.5 * a);
                checklist992.add(0.5 * a * u, 0.5 * a);
            } else {
                epc.add(ua, a);
                checklist992.add(ua, a);
            }
            classAreas[static_cast<std::size_t>(GlazingClassOf(opening.NewGlassElementType))] += a;
        });
    }
    d.HighestWindowUvalue = highest;
    d.WindowsAreaWeightedUvalue = all.weighted();
    d.WindowsAreaWeightedUvalueForEPC = epc.weighted();
    d.WindowsAreaWeightedUvalueFor992CheckList = checklist992.weighted();
    d.WindowsTotalArea = all.Area - doorArea;
    d.WindowsPercentSingleGlazed = WholePercent(
        classAreas[static_cast<std::size_t>(GlazingClass::Single)], d.WindowsTotalArea);
    d.WindowsPercentDoubleGlazed = WholePercent(
        classAreas[static_cast<std::size_t>(GlazingClass::Double)], d.WindowsTotalArea);
    d.WindowsPercentTrippleGlazed = WholePercent(
        classAreas[static_cast<std::size_t>(GlazingClass::Triple)], d.WindowsTotalArea);
    d.WindowsPercentSecondaryGlazed = WholePercent(
        classAreas[static_cast<std::size_t>(GlazingClass::Secondary)], d.WindowsTotalArea);
}

// Stage 12: boxes (4) and (5), with the storey above the seven in real values 25 and 26.
void Sap2012Worksheet::Dimensions() {
    d.TotalFloorArea = 0;
    d.DwellingVolume = 0;
    for (int storey = 1; storey <= 7; ++storey) {
        d.zVolumeV98[storey] = d.zFloorAreaV98[storey] * d.zRoomHeightV98[storey];
        d.TotalFloorArea += d.zFloorAreaV98[storey];
        d.DwellingVolume += d.zVolumeV98[storey];
    }
    const double fourthArea = d.getAR(RealValue::FourthStoreyFloorArea);
    d.TotalFloorArea += fourthArea;
    d.DwellingVolume += fourthArea * d.getAR(RealValue::FourthStoreyHeight);
}

// Stage 14: boxes (31) to (40).
void Sap2012Worksheet::FabricHeatLoss() {
    auto& box = d.Box;
    double fabricUA = 0;
    double heatCapacity = 0;
    const ElementList& elements = ElementsOf(d);
    for (int i = 0; i < elements.count(); ++i) {
        const TElement& element = *elements.object(i);
        heatCapacity += element.getHeatCapA();
        if (element.isInternalElement())
            continue;
        if (element.isExposedSurfaceElement()) {
            d.TotalExposedSurfaceArea += element.getGrossArea();
            box[31] += element.getNetArea();
        }
        fabricUA += element.getFactoredUA();
        ForEachOpening(element, [&](const TGlassElementV98& opening) {
            fabricUA += opening.getGlassFactoredUA(true);
            box[31] += opening.getGlassArea();
        });
    }
    box[33] = fabricUA;
    box[34] = heatCapacity;

    // Thermal mass parameter: the target dwelling's is fixed, 250 outside Scotland and the actual
    // dwelling's in Scotland.
    const bool target = isKind(Kind::TargetTER_V98_SAPTypes);
    const bool scotland = d.Country == Countries::id_Scotland;
    if (target && !scotland)
        box[35] = 250;
    else if (d.getAB(BoolValue::UserDefinedThermalMass))
        box[35] = d.OverheatingTMP;
    else
        box[35] = Over(box[34], d.TotalFloorArea);
    if (target && scotland && d.ParentSAP_V99_Dwelling)
        box[35] = d.ParentSAP_V99_Dwelling->Box[35];

    box[36] = d.getEffectOfNonReopeatingThermalBridges(box[31]);
    box[37] = box[33] + box[36];

    MonthlyBox& ventilation = d.Monthly.Box38;
    MonthlyBox& transfer = d.Monthly.Box39;
    MonthlyBox& parameter = d.Monthly.Box40;
    double transferSum = 0;
    double parameterSum = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        ventilation[m] = 0.33 * d.Monthly.Box25[m] * d.DwellingVolume;
        transfer[m] = box[37] + ventilation[m];
        parameter[m] = Over(transfer[m], d.TotalFloorArea);
        transferSum += transfer[m];
        parameterSum += parameter[m];
    }
    box[39] = transferSum / 12;
    box[40] = parameterSum / 12;
}
