/*
 * Turns the entries of a print-out's input listing into the dwelling's own inputs. Elements are
 * added first, and the reference AddListedElement returns is what AddListedOpening hangs doors and
 * windows on. The opening helpers only fill in a ListedOpening; nothing reaches the dwelling until
 * it is added. Thermal bridging has three alternative setters, and the last one called decides.
 */
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"

#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <cmath>
#include <memory>

int ListedRegion(QStringView Name) {
    // Starts at 1 because 0 is the answer for a name that is not found. The comparison is exact,
    // including case.
    for (std::size_t i = 1; i < SAPRegionNames.size(); ++i)
        if (SAPRegionNames[i] == Name)
            return static_cast<int>(i);
    return 0;
}

void SetListedStorey(TSAP_V99_Dwelling& Dwelling, int Index, double Area, double Height) {
    // Index is used unchecked in both arrays, so it must be a storey they have room for.
    Dwelling.zFloorAreaV98[Index] = Area;
    Dwelling.zRoomHeightV98[Index] = Height;
}

TElement& AddListedElement(TSAP_V99_Dwelling& Dwelling, ElementTypes Type, double Uvalue,
                           double Area, double HeatCap, const char* Name) {
    // The GUID ends in the element's running number, padded to 12 decimal digits: the first one
    // ends in 000000000001. Numbers stay unique as long as elements are only added, since removing
    // one would let a number come up again.
    const QString guid = QStringLiteral("{5A900000-0000-0000-0000-%1}")
                             .arg(Dwelling.ElementCollection->count() + 1, 12, 10, QChar(u'0'));
    auto element = std::make_unique<TElement>(
        Type, Uvalue, Area, /*NewUvalueFactor (Ru)*/ 0, /*NewPerimeter*/ 0, QString::fromUtf8(Name),
        /*NewCostPer*/ 0, /*NewUvalueFileName*/ QString(),
        /*NewDateStamp*/ 0, /*Dummy*/ 0, /*NewSortFall_id*/ -1, /*NewElementAreasAreGross*/ true,
        /*NewCurtainWall*/ false, /*NewElementHeatCapConstruction*/ QString(), HeatCap,
        /*NewPartyWallTypeID*/ 0, /*NewRelativeStory*/ 0, guid, /*NewLinkedGUID*/ QString());
    // Taken before the move, which leaves the pointer empty. The sort key reads the GUID through
    // this reference because the order in which arguments are evaluated is not fixed.
    TElement& added = *element;
    Dwelling.ElementCollection->add(ElementSortKey(Type, added.GUID), std::move(element));
    return added;
}

void AddListedInternalFloor(TSAP_V99_Dwelling& Dwelling, double AreaFromBelow,
                            double HeatCapFromBelow, double AreaFromAbove,
                            double HeatCapFromAbove) {
    // One floor is entered twice, as the ceiling of the storey below and the floor of the storey
    // above. The U-value of 0 means it brings heat capacity but no heat loss.
    AddListedElement(Dwelling, ElementTypes::id_InternalCeiling, 0, AreaFromBelow, HeatCapFromBelow,
                     "Internal floor level 1 from below");
    AddListedElement(Dwelling, ElementTypes::id_InternalFloor, 0, AreaFromAbove, HeatCapFromAbove,
                     "Internal floor level 1 from above");
}

void SetListedYvalue(TSAP_V99_Dwelling& Dwelling, double Yvalue, const char* Reference) {
    // Both flags are written, so that a junction total set earlier no longer applies.
    Dwelling.UserSpecifiedHtb = false;
    Dwelling.EnterThermalBridgingYvalue = true;
    Dwelling.ThermalBridgingYvalue = Yvalue;
    Dwelling.UserDefinedYCalcRef = QString::fromLatin1(Reference);
}

void SetListedDefaultYvalue(TSAP_V99_Dwelling& Dwelling) {
    // With both flags off, neither a y-value nor a heat loss entered earlier is in force, though
    // the old numbers stay in their fields.
    Dwelling.UserSpecifiedHtb = false;
    Dwelling.EnterThermalBridgingYvalue = false;
    Dwelling.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
}

void SetListedThermalMassParameter(TSAP_V99_Dwelling& Dwelling, double TMP) {
    Dwelling.SetAB(BoolValue::UserDefinedThermalMass, true);
    Dwelling.OverheatingTMP = TMP;
}

void SetListedJunctions(TSAP_V99_Dwelling& Dwelling, std::span<const ListedJunction> Junctions) {
    // Sums length times psi: 10 m at 0.05 and 20 m at 0.16 give 0.5 + 3.2 = 3.7 W/K. An empty list
    // gives 0 and is still marked as specified, so it means no bridging loss and not the default.
    double heatLoss = 0;
    for (const ListedJunction& junction : Junctions)
        heatLoss += junction.Length * junction.Psi;
    Dwelling.UserSpecifiedHtb = true;
    Dwelling.UserSpecifiedHtbValue = heatLoss;
    Dwelling.EnterThermalBridgingYvalue = false;
}

ListedOpening ListedDoor(SourcesOfGlassUvalue Source, double Uvalue, double Width, double Height) {
    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Source = Source;
    door.Uvalue = Uvalue;
    door.Width = Width;
    door.Height = Height;
    return door;
}

ListedOpening ListedWindow(GlassElementTypesNew Glazing, SourcesOfGlassUvalue Source, double Uvalue,
                           double gValue, double FrameFactor, double Width, double Height,
                           Orientations Compass) {
    ListedOpening window;
    window.Glazing = Glazing;
    window.Source = Source;
    window.Uvalue = Uvalue;
    window.gValue = gValue;
    window.FrameFactor = FrameFactor;
    window.Width = Width;
    window.Height = Height;
    window.Compass = Compass;
    return window;
}

ListedOpening ListedRoofWindow(ListedOpening Window) {
    // Window is a copy, so the caller's opening is unchanged. Its compass direction is kept and
    // still decides the face when the opening is added.
    Window.Kind = WindowRooflightDoorElements::id_RLightDblUnder70;
    Window.Pitch = 0;
    return Window;
}

void AddListedOpening(const TSAP_V99_Dwelling& Dwelling, TElement& Element,
                      const ListedOpening& Opening) {
    // Openings without a compass direction stay on the front. The others are turned into a face
    // relative to the dwelling, so BuildingFaces must be set before they are added.
    NewBuildingOrientations face = NewBuildingOrientations::id_Front;
    if (Opening.Compass == Orientations::id_Horizontal)
        face = NewBuildingOrientations::id_Top;
    else if (Opening.Compass != Orientations::id_UndefinedOrientation)
        face = RelativeOrientation(Opening.Compass, Dwelling.BuildingFaces);
    // Rounded and not cut off, because 1.005 * 1000 comes out just under 1005 in floating point
    // and would become 1004. The area below uses the unrounded metres.
    const int mmWidth = static_cast<int>(std::lround(Opening.Width * 1000));
    const int mmHeight = static_cast<int>(std::lround(Opening.Height * 1000));
    // Frame material, glass gap and description are the same for every opening. A frame factor
    // above 0 is marked as user-defined; 0 leaves that mark off.
    auto* opening = new TGlassElementV98(
        Opening.Glazing, Opening.Uvalue, Opening.Width * Opening.Height, /*NewUvalueFactor*/ 1.0,
        face, NewSAPWindowFrames::id_PVCU, GlassSpaces::id_16mm, QStringLiteral("Listed opening"),
        /*NewAirGapDescription*/ QString(), /*NewCostPer*/ 0, /*NewWindowSize*/ 0, mmWidth,
        mmHeight, Opening.Overshading, Opening.Source, Opening.Kind, Opening.gValue,
        /*NewmmOverhangDepth*/ 0, /*NewmmOverhangWidth*/ 0,
        /*NewOverheatingBlindsCurtainsAndShutters*/ 0,
        /*NewOverheatingFractionOfDaylightHoursClosed*/ 0, /*NewSortFall_id*/ -1,
        /*NewUseUserdefinedFrameFactor*/ Opening.FrameFactor > 0, Opening.FrameFactor,
        Opening.Pitch);
    // Nothing here deletes the opening, so its lifetime is in the element's hands from this call
    // on.
    Element.AddGlassElement(GlassElementSortKey(Opening.Glazing, Opening.Kind), opening);
}
