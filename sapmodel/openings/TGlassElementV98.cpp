/*
 * Works out the heat loss, solar and light factors, output codes and solar gains of one opening
 * whose face is held relative to the dwelling. The flux and overhang methods first turn that face
 * into a compass direction, which the caller's BuildingFaces decides. Two paths lead to the gains:
 * GetFlux reads seasonal table values, while getFluxV99 works month by month from climate data and
 * SAP version. Both are then reduced by transmittance, frame, access and shading factors. The
 * methods shown only read the opening, so results depend on its fields and the arguments.
 */
#include "sapmodel/openings/TGlassElementV98.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/openings/GlazingTables.h"
#include "sapmodel/openings/SolarFluxTables.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapFabricLists.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A month 1-12 as an index into the monthly tables; callers pass valid months, and any other
// reads the tables' missing value 0 rather than past their ends.
int monthIndex(int Month) {
    return Month - 1;
}

double regionalRadiation(int Month, int Region) {
    const int m = monthIndex(Month);
    // The outer array is indexed directly, so the month has to be checked here; the region is left
    // to TableEntry.
    if (m < 0 || m >= static_cast<int>(RegionalHorizontalRadiation.size()))
        return 0;
    return TableEntry(RegionalHorizontalRadiation[static_cast<std::size_t>(m)], Region);
}

// Solar (heating), light and summer access factors by overshading class 0-3 (Table 6d).
struct AccessFactorRow {
    double Solar;
    double Light;
    double Summer;
};
constexpr std::array<AccessFactorRow, 4> AccessFactors = {{
    {0.3, 0.5, 0.5},
    {0.54, 0.67, 0.7},
    {0.77, 0.83, 0.9},
    {1.0, 1.0, 1.0},
}};
// These two constants are row indices of AccessFactors and must follow its order: 2 reads 0.77,
// 0.83 and 0.9, and 3 reads 1.0 in each column.
constexpr int AverageOvershading = 2;
constexpr int VeryLittleOvershading = 3;

} // namespace

// Values are stored unchecked, and the methods deal with zero or out-of-range ones when they read
// them. Window size, width, height and overshading are neighbouring int arguments, so a swapped
// pair still compiles.
TGlassElementV98::TGlassElementV98(
    GlassElementTypesNew NewElementType, double NewUvalue, double NewArea, double NewUvalueFactor,
    NewBuildingOrientations NewOrientation, NewSAPWindowFrames NewFrame, GlassSpaces NewAirGapCode,
    const QString& NewDescription, const QString& NewAirGapDescription, double NewCostPer,
    int NewWindowSize, int NewWindowWidth, int NewWindowHeight, int NewOvershading,
    SourcesOfGlassUvalue NewSourceOfGlassUvalue,
    WindowRooflightDoorElements NewWindowRooflightDoorElement, double NewBFRC_GWindow,
    int NewmmOverhangDepth, int NewmmOverhangWidth, int NewOverheatingBlindsCurtainsAndShutters,
    double NewOverheatingFractionOfDaylightHoursClosed, int NewSortFall_id,
    bool NewUseUserdefinedFrameFactor, double NewUserdefinedFrameFactor, double NewRooflightPitch)
    : NewGlassElementType(NewElementType),
      WindowRooflightDoorElement(NewWindowRooflightDoorElement), FaceOfBuilding(NewOrientation),
      Frame(NewFrame), Description(NewDescription), Uvalue(NewUvalue), Area(NewArea),
      UvalueFactor(NewUvalueFactor), AirGapCode(NewAirGapCode),
      AirGapDescription(NewAirGapDescription), zmmHeigh(NewWindowHeight), mmWide(NewWindowWidth),
      WindowSize(NewWindowSize), SourceOfGlassUvalue(NewSourceOfGlassUvalue),
      BFRC_GWindow(NewBFRC_GWindow), mmOverhangDepth(NewmmOverhangDepth),
      mmOverhangWidth(NewmmOverhangWidth),
      OverheatingBlindsCurtainsAndShutters(NewOverheatingBlindsCurtainsAndShutters),
      OverheatingFractionOfDaylightHoursClosed(NewOverheatingFractionOfDaylightHoursClosed),
      Overshading(NewOvershading), CostPer(NewCostPer), SortFall_id(NewSortFall_id),
      UseUserdefinedFrameFactor(NewUseUserdefinedFrameFactor),
      UserdefinedFrameFactor(NewUserdefinedFrameFactor), RooflightPitch(NewRooflightPitch) {}

// FaceOfBuilding alone says nothing about the sun. Because the direction is worked out at each
// call, the same opening can be calculated for a turned dwelling without being changed.
Orientations TGlassElementV98::compass(Orientations BuildingFaces) const {
    return CompassOrientation(FaceOfBuilding, BuildingFaces);
}

// A kind counts whole or not at all here; there is no half step as in TGlassElementOld::getFlux.
double TGlassElementV98::doorFactor() const {
    return IsUnglazedDoorKind(WindowRooflightDoorElement) ? 0 : 1;
}

// The effective value adds a resistance of 0.04 to that of the glazing: a Uvalue of 2.0 gives 1 /
// (0.5 + 0.04), about 1.85. Doors keep the entered value even when the effective one is asked for.
double TGlassElementV98::GetGlassUvalue(bool ReturnEffective) const {
    const bool windowOrRooflight =
        WindowRooflightDoorElement == WindowRooflightDoorElements::id_Window ||
        IsRooflightKind(WindowRooflightDoorElement);
    if (ReturnEffective && windowOrRooflight)
        return Over(1, Over(1, Uvalue) + 0.04);
    return Uvalue;
}

double TGlassElementV98::getGlassUA(bool ReturnEffective) const {
    return GetGlassUvalue(ReturnEffective) * Area;
}

double TGlassElementV98::getGlassFactoredUvalue(bool ReturnEffective) const {
    return GetGlassUvalue(ReturnEffective) * UvalueFactor;
}

double TGlassElementV98::getGlassFactoredUA(bool ReturnEffective) const {
    return GetGlassUvalue(ReturnEffective) * UvalueFactor * Area;
}

double TGlassElementV98::getTotalCost() const {
    return Area * CostPer;
}

int TGlassElementV98::getmmWindowWidth(bool ReturnSqrRootOfAreaIfZero) const {
    // No square root is taken. The width assumes the 1000 mm height that getmmWindowHeight falls
    // back to, so an area of 1.44 m2 gives 1440 mm and the two sides multiply back to the area.
    if (mmWide == 0 && ReturnSqrRootOfAreaIfZero && Area > 0)
        return static_cast<int>(TruncTolerant(Area * 1000));
    return mmWide;
}

int TGlassElementV98::getmmWindowHeight(bool ReturnSqrRootOfAreaIfZero) const {
    // An area of 0 qualifies here, unlike for the width, so getOverhangDepthOverH has 1000 to
    // divide by when neither height nor area was entered.
    if (zmmHeigh == 0 && ReturnSqrRootOfAreaIfZero && Area >= 0)
        return 1000;
    return zmmHeigh;
}

QString TGlassElementV98::getAirGapDescription() const {
    return AirGapText(AirGapCode, AirGapDescription).toString();
}

QString TGlassElementV98::getGlassElementTypeName() const {
    return TableEntry(OpeningKindNames, WindowRooflightDoorElement).toString();
}

QString TGlassElementV98::getGlassElementCompasPointFaces(Orientations BuildingFaces) const {
    return TableEntry(CompassNames, compass(BuildingFaces)).toString();
}

QString TGlassElementV98::getzGlassElementName(bool AddDash, bool AddOrientation,
                                               Orientations BuildingFaces) const {
    QString name = GlazingTypeLabel(NewGlassElementType, AddDash);
    // An empty label means there is no glazing type to name, and a direction in brackets would
    // then stand alone.
    if (!name.isEmpty() && AddOrientation)
        name += QStringLiteral(" (%1)").arg(getGlassElementCompasPointFaces(BuildingFaces));
    return name;
}

QString TGlassElementV98::getBoxNumber() const {
    return IsDoorKind(WindowRooflightDoorElement) ? QStringLiteral("26") : QStringLiteral("27");
}

bool TGlassElementV98::IsChecklistKeyFeature() const {
    return GetGlassUvalue(false) < 1.8;
}

// The test is strict and uses the entered Uvalue, not the effective one. With 1.3 an opening
// passes under versions other than SAP 2012 (limit 1.5) and under SAP 2012 in Wales (1.4), but not
// under SAP 2012 elsewhere (1.2).
bool TGlassElementV98::IsChecklistKeyFeature99(int SAPVersion, Countries Country) const {
    double limit = 1.5;
    if (IsSap2012(SAPVersion))
        limit = Country == Countries::id_Wales ? 1.4 : 1.2;
    return GetGlassUvalue(false) < limit;
}

bool TGlassElementV98::getIsArgonFilled() const {
    // A solid door or undefined kind may still carry a glazing type, so the kind is tested before
    // the glazing row is read.
    if (WindowRooflightDoorElement ==
            WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement ||
        WindowRooflightDoorElement == WindowRooflightDoorElements::id_SolidDoor)
        return false;
    return GlazingTypeRowOf(NewGlassElementType).ArgonFilled;
}

int TGlassElementV98::getXMLFrameTypeCode() const {
    // The enumeration's own number is the output code, so renumbering NewSAPWindowFrames would
    // change what is written. Values outside 1 to 8, the undefined frame among them if numbered
    // so, come out as 1.
    const int code = static_cast<int>(Frame);
    return code >= 1 && code <= 8 ? code : 1;
}

int TGlassElementV98::getXMLGlazingTypeCodez() const {
    if (WindowRooflightDoorElement ==
            WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement ||
        WindowRooflightDoorElement == WindowRooflightDoorElements::id_SolidDoor)
        return 1;
    // One glazing type has two codes, chosen by where its Uvalue came from; any source other than
    // the table one takes the declared code.
    const GlazingTypeRow& row = GlazingTypeRowOf(NewGlassElementType);
    return SourceOfGlassUvalue == SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue
               ? row.TableSourceXmlCode
               : row.DeclaredSourceXmlCode;
}

int TGlassElementV98::GetPropNotiNum() const {
    return NotionalOpeningNumber(WindowRooflightDoorElement, Frame);
}

double
TGlassElementV98::getTransmittanceFactors(TransmittanceTypes TransmittanceTypeRequired) const {
    const GlazingTypeRow& row = GlazingTypeRowOf(NewGlassElementType);
    switch (TransmittanceTypeRequired) {
    case TransmittanceTypes::id_SolarTransmittanceType: {
        const bool declared =
            SourceOfGlassUvalue ==
                SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue ||
            SourceOfGlassUvalue == SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue;
        // A declared value of 0 or less counts as not entered and falls back to the glazing row.
        // Only the solar factor can be declared; light is read from the row whatever the source.
        return declared && BFRC_GWindow > 0 ? BFRC_GWindow : row.SolarTransmittance;
    }
    case TransmittanceTypes::id_LightTransmittanceType:
        return row.LightTransmittance;
    }
    return 0;
}

// A positive user factor wins outright, for solar and light alike. Otherwise the frame material
// sets a starting value and the later tests overwrite it, so their order decides which rule
// prevails.
double TGlassElementV98::getFrameFactor(TransmittanceTypes TransmittanceTypeRequired,
                                        bool ParentIsCurtainWall, V98SAPTypes V98SAPType,
                                        bool isV990) const {
    if (UseUserdefinedFrameFactor && UserdefinedFrameFactor > 0)
        return UserdefinedFrameFactor;
    const bool solar = TransmittanceTypeRequired == TransmittanceTypes::id_SolarTransmittanceType;
    const bool light = TransmittanceTypeRequired == TransmittanceTypes::id_LightTransmittanceType;
    const bool bfrc = SourceOfGlassUvalue == SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue;

    // The value -1 marks a frame in neither material group and survives unless a test below
    // replaces it.
    double factor = -1;
    if (Frame == NewSAPWindowFrames::id_Wood || Frame == NewSAPWindowFrames::id_PVCU)
        factor = 0.7;
    else if (IsMetalWindowFrame(Frame))
        factor = 0.8;
    // For solar gain this source takes no frame reduction, and getZeroPointNineValue likewise
    // returns 1 for it instead of 0.9.
    if (solar && bfrc)
        factor = 1;
    // A curtain wall drops the frame reduction except for the target type. With isV990 that holds
    // for light only: a PVCU frame in a curtain wall then keeps 0.7 for solar and takes 1 for
    // light.
    if (ParentIsCurtainWall && V98SAPType != V98SAPTypes::TargetTER_V98_SAPTypes &&
        (!isV990 || light))
        factor = 1;
    // This test must stay last, as it brings the light factor back to 0.7 even where the curtain
    // wall test has just set 1 or a metal frame gave 0.8.
    if (light && bfrc)
        factor = 0.7;
    return factor;
}

double TGlassElementV98::getZeroPointNineValue() const {
    return SourceOfGlassUvalue == SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue ? 1 : 0.9;
}

double TGlassElementV98::getGlassSolarAccessFactorV98(
    GlassSolarAccessFactorTypes GlassSolarAccessFactorType, bool isSAP981, bool forDER,
    V98SAPTypes V98SAPType, Countries Country, int SAPVersion) const {
    int overshading = Overshading;
    // Only the lightest class is lowered, so the solar factor goes from 1.0 to 0.77 while classes
    // 0 to 2 stay as entered.
    if (forDER && isSAP981 && overshading == VeryLittleOvershading &&
        !IsRooflightKind(WindowRooflightDoorElement))
        overshading = AverageOvershading;
    // The ratings of a SAP 2009 dwelling in Scotland assume average overshading; SAP 2005
    // dwellings and version 9.92 keep their own.
    const bool sap2009Dwelling = IsSap2009(SAPVersion);
    // Unlike the step before, this replaces whatever class was entered: class 0 rises from 0.3 to
    // 0.77 for solar, and class 3 drops to the same value.
    if (V98SAPType == V98SAPTypes::Ratings_V98SAPTypes && sap2009Dwelling &&
        Country == Countries::id_Scotland)
        overshading = AverageOvershading;

    // This stands before the range check, so a rooflight gets 1 even when its overshading class is
    // not a valid row.
    if (IsRooflightKind(WindowRooflightDoorElement))
        return 1;
    // The value -1 reports a class without a row; it is not a factor.
    if (overshading < 0 || overshading >= static_cast<int>(AccessFactors.size()))
        return -1;
    const AccessFactorRow& row = AccessFactors[static_cast<std::size_t>(overshading)];
    switch (GlassSolarAccessFactorType) {
    case GlassSolarAccessFactorTypes::id_SolarAccessFactorTypes:
        return row.Solar;
    case GlassSolarAccessFactorTypes::id_LightAccessFactorTypes:
        return row.Light;
    case GlassSolarAccessFactorTypes::id_SolarAccessFactorForSummerType:
        return row.Summer;
    }
    return -1;
}

double TGlassElementV98::getOverhangDepthOverH() const {
    return Over(mmOverhangDepth, getmmWindowHeight(true));
}

QString TGlassElementV98::getOverhangTypeStr() const {
    if (mmOverhangDepth <= 0)
        return QStringLiteral("None");
    // The limit of 2 and the fallback width match getZoverhangs, so the text names the table that
    // method reads. A change to one needs the same change in the other.
    if (Over(mmOverhangWidth, getmmWindowWidth(true)) >= 2)
        return QStringLiteral("Overhang twice as wide as window");
    return QStringLiteral("Overhang width less than twice window");
}

double TGlassElementV98::getZoverhangs(Orientations BuildingFaces) const {
    // A depth of 0 or less is no overhang; a negative depth would otherwise extrapolate the
    // table to a factor above 1.
    if (mmOverhangDepth <= 0)
        return 1;
    // As an example, a depth of 600 mm over a height of 1200 mm gives r = 0.5, which falls in band
    // 3 between the rows for 0.4 and 0.6. For a wide overhang facing south these hold 0.55 and
    // 0.38, and halfway between them the factor is 0.465.
    const double r = getOverhangDepthOverH();
    const double w = Over(mmOverhangWidth, getmmWindowWidth(true));
    // Band c: r below 0.2 is 1, below 0.4 is 2, ... 1.2 and above is 7.
    constexpr std::array<double, 6> bandEnds = {0.2, 0.4, 0.6, 0.8, 1.0, 1.2};
    int c = 7;
    for (std::size_t band = 0; band < bandEnds.size(); ++band) {
        if (r < bandEnds[band]) {
            c = static_cast<int>(band) + 1;
            break;
        }
    }
    // The upper row is held at 7 so that the last band does not read past the table; from 1.2 on,
    // both ends are the same row.
    const int d = std::min(c + 1, 7);
    const auto& table = w >= 2 ? WideOverhangFactors : NormalOverhangFactors;
    // An undefined or horizontal direction has no column of its own and takes the north one.
    const auto column = static_cast<std::size_t>(
        ColumnOfOrientation(compass(BuildingFaces), OrientationColumn::North));
    const double tc = table[static_cast<std::size_t>(c - 1)][column];
    const double td = table[static_cast<std::size_t>(d - 1)][column];
    return InterpolateLinear(tc, td, (c - 1) * 0.2, (d - 1) * 0.2, r);
}

double TGlassElementV98::getZblinds() const {
    // This is the factor with the blinds fully closed; the rest of the method weights it against 1
    // for the hours they are open.
    const double zb = TableEntry(BlindZFactors, OverheatingBlindsCurtainsAndShutters, 1.0);
    const double f = OverheatingFractionOfDaylightHoursClosed;
    // A share of 0 or less does not mean open all day: it is taken as no share given, and the
    // closed factor applies in full.
    if (f <= 0)
        return zb;
    // Up to 1 the share is a fraction and above 1 a percentage, so 0.5 and 50 mean the same: a
    // closed factor of 0.8 gives 0.9 for both. Exactly 1 means closed throughout, not one percent.
    if (f <= 1)
        return (1 - f) + f * zb;
    const double F = f / 100;
    return F * zb + (1 - F);
}

double TGlassElementV98::getZsummer(bool isSAP981, bool forDER, V98SAPTypes V98SAPType,
                                    Orientations BuildingFaces, Countries Country,
                                    int SAPVersion) const {
    const double s =
        getGlassSolarAccessFactorV98(GlassSolarAccessFactorTypes::id_SolarAccessFactorForSummerType,
                                     isSAP981, forDER, V98SAPType, Country, SAPVersion);
    const double zb = getZblinds();
    // The losses from overhang and overshading are added, not multiplied: an overhang factor of
    // 0.55 with access 0.9 leaves 0.45. Strong shading can push the sum below zero, as 0.30 with
    // 0.5 gives -0.2, hence the floor of a tenth of the blind factor.
    const double z = (getZoverhangs(BuildingFaces) + s - 1) * zb;
    return z < 0.1 * zb ? 0.1 * zb : z;
}

// Seasons other than heating read the summer table, the cooling season included. A window facing
// south gets 72 in the heating season and 107 otherwise, while a rooflight at 70 degrees or less
// facing south gets the horizontal 75 and 187.
double TGlassElementV98::GetFlux(FluxSeasons SeasonToReturn, Orientations BuildingFaces) const {
    const auto& fluxes = SeasonToReturn == FluxSeasons::id_HeatingFluxSeason ? Sap2005HeatingFlux
                                                                             : Sap2005SummerFlux;
    Orientations o = compass(BuildingFaces);
    if (WindowRooflightDoorElement == WindowRooflightDoorElements::id_RLightDblUnder70 &&
        o != Orientations::id_N)
        o = Orientations::id_Horizontal;
    return TableEntry(fluxes, o) * doorFactor();
}

// Neither the 0.9 factor nor the solar access factor is included here, so this is not the final
// gain. The last argument selects the older curtain wall rule, where GetGainsV99 passes true.
double TGlassElementV98::GetGains(bool IsCurtainWall, V98SAPTypes V98SAPType,
                                  Orientations BuildingFaces) const {
    return GetFlux(FluxSeasons::id_HeatingFluxSeason, BuildingFaces) * Area *
           getTransmittanceFactors(TransmittanceTypes::id_SolarTransmittanceType) *
           getFrameFactor(TransmittanceTypes::id_SolarTransmittanceType, IsCurtainWall, V98SAPType,
                          false);
}

// East/west coefficients stand in for an undefined or horizontal direction. At pitch 0 the choice
// of column makes no difference, since the sine is 0 and the factor is 1.
double TGlassElementV98::inclinedSurfaceFactor(double L, int Month, double Pitch,
                                               Orientations Compass) {
    return InclinedSurfaceFactor(L, Month, Pitch,
                                 ColumnOfOrientation(Compass, OrientationColumn::EastWest));
}

// The season picks the branch, and within heating and cooling the SAP version picks the formula:
// SAP 2012 tilts horizontal radiation to the opening's pitch, while other versions use the
// vertical-surface formula. Sh is declared outside the switch because the rooflight rule after it
// needs the radiation the heating branch chose.
double TGlassElementV98::getFluxV99(FluxSeasons SeasonToReturn, int Month, int LocationInCountry,
                                    Orientations BuildingFaces, int SAPVersion,
                                    V98SAPTypes V98SAPType,
                                    const TTable171PostcodeRegion2012* ATable171PostcodeRegion2012,
                                    bool RegionalClimate) const {
    const int m = monthIndex(Month);
    const Orientations o = compass(BuildingFaces);
    // The azimuth in radians is held in single precision.
    const float theta = static_cast<float>(OrientationToAzimuth(o) * std::numbers::pi / 180);
    const double D = doorFactor();
    const bool rooflightUnder70 =
        WindowRooflightDoorElement == WindowRooflightDoorElements::id_RLightDblUnder70;
    const double declination = TableEntry(SolarDeclination, m);
    const int region = LocationToClimateRegion(LocationInCountry);

    // The vertical-surface formula of SAP 2009 for latitude L and radiation Sh.
    const auto verticalFlux = [&](double L, double Sh) {
        // In December at latitude 53.4, x is 53.4 + 23.0 = 76.4, giving A about 0.98, B about
        // -0.76 and C about 0.20. At azimuth 180 these add up to about 1.95, so a radiation of 21
        // becomes about 41 W/m2. The door factor is already in the result and must not be applied
        // again by the callers.
        const double x = L - declination;
        const double A = 0.702 - 0.0119 * x + 0.000204 * x * x;
        const double B = -0.107 + 0.0081 * x - 0.000218 * x * x;
        const double C = 0.117 - 0.0098 * x + 0.000143 * x * x;
        return (A + B * std::cos(static_cast<double>(theta)) +
                C * std::cos(2 * static_cast<double>(theta))) *
               Sh * D;
    };

    double flux = 0;
    double Sh = 0;
    switch (SeasonToReturn) {
    case FluxSeasons::id_HeatingFluxSeason:
        if (IsSap2012(SAPVersion)) {
            // Latitude and radiation have to come from the same source, so a postcode record
            // replaces both. RegionalClimate plays no part under SAP 2012; the calculation type
            // decides between postcode and UK average climate.
            double L = 53.5;
            if (UsesPostcodeClimate(V98SAPType)) {
                if (ATable171PostcodeRegion2012 != nullptr) {
                    Sh = TableEntry(ATable171PostcodeRegion2012->SolarRadiations, m);
                    L = ATable171PostcodeRegion2012->Latitude;
                }
            } else {
                Sh = TableEntry(UkHorizontalRadiation992, m);
            }
            double pitch = 90;
            if (WindowRooflightDoorElement == WindowRooflightDoorElements::id_RLightDblOver70)
                pitch = 0;
            else if (rooflightUnder70)
                pitch = RooflightPitch;
            // For a vertical window facing south in June at 53.5 degrees the factor is about 0.55,
            // so the UK average of 200 gives about 111 W/m2.
            flux = inclinedSurfaceFactor(L, Month, pitch, o) * Sh * D;
        } else {
            // Here RegionalClimate alone decides: the region supplies latitude and radiation
            // together, or the UK average is used with 53.4. The postcode record is not read.
            double L = 53.4;
            if (RegionalClimate) {
                L = TableEntry(RegionalLatitude, region);
                Sh = regionalRadiation(Month, region);
            } else {
                Sh = TableEntry(UkHorizontalRadiation990, m);
            }
            flux = verticalFlux(L, Sh);
        }
        break;
    case FluxSeasons::id_SummerFluxSeason:
        // The summer value is one seasonal figure, so month, region and version do not change it,
        // apart from the rooflight rule after the switch.
        flux = TableEntry(Sap2005SummerFlux, o) * D;
        break;
    case FluxSeasons::id_CoolingFluxSeason:
        if (IsSap2012(SAPVersion)) {
            double L = 53.5;
            // The UK average is set first and stays in force when no postcode record is given.
            Sh = TableEntry(UkHorizontalRadiation992, m);
            if (UsesPostcodeClimate(V98SAPType) && ATable171PostcodeRegion2012 != nullptr) {
                Sh = TableEntry(ATable171PostcodeRegion2012->SolarRadiations, m);
                L = ATable171PostcodeRegion2012->Latitude;
            }
            const double pitch = rooflightUnder70 ? RooflightPitch : 90;
            flux = inclinedSurfaceFactor(L, Month, pitch, o) * Sh * D;
        } else {
            // Cooling outside SAP 2012 uses the region's climate whatever RegionalClimate says. Sh
            // is left at 0 on this path.
            flux = verticalFlux(TableEntry(RegionalLatitude, region),
                                regionalRadiation(Month, region));
        }
        break;
    }

    // A rooflight at 70 degrees or less not facing north takes the horizontal radiation.
    if (rooflightUnder70 && !IsSap2012(SAPVersion) && o != Orientations::id_N) {
        // Only the heating branch has filled Sh for these versions, so the other seasons read the
        // region's radiation directly. SAP 2012 is excluded because its formula has already taken
        // the pitch into account.
        if (SeasonToReturn == FluxSeasons::id_HeatingFluxSeason)
            flux = Sh * D;
        else
            flux = regionalRadiation(Month, region);
    }
    return flux;
}

// Overshading and the 0.9 factor are left out, as in GetGains; GetMonthTotalGainsV99 is the method
// that brings them in.
double TGlassElementV98::GetGainsV99(bool IsCurtainWall, V98SAPTypes V98SAPType, int Month,
                                     int LocationInCountry, FluxSeasons FluxSeason,
                                     Orientations BuildingFaces, int SAPVersion,
                                     const TTable171PostcodeRegion2012* ATable171PostcodeRegion2012,
                                     bool RegionalClimate) const {
    return getFluxV99(FluxSeason, Month, LocationInCountry, BuildingFaces, SAPVersion, V98SAPType,
                      ATable171PostcodeRegion2012, RegionalClimate) *
           Area * getTransmittanceFactors(TransmittanceTypes::id_SolarTransmittanceType) *
           getFrameFactor(TransmittanceTypes::id_SolarTransmittanceType, IsCurtainWall, V98SAPType,
                          true);
}

TGlassElementV98::SolarGainFactors TGlassElementV98::getSolarGainFactorsV99(
    bool IsCurtainWall, bool isForDER, V98SAPTypes V98SAPType,
    GlassSolarAccessFactorTypes GlassSolarAccessFactorTypeToGet, Countries Country,
    int SAPVersion) const {
    // None of these factors depends on the month or the location, so one set can serve a whole
    // year of fluxes. The access factor is asked for with isSAP981 true, so the lowering of class
    // 3 depends on isForDER alone.
    return {getTransmittanceFactors(TransmittanceTypes::id_SolarTransmittanceType),
            getFrameFactor(TransmittanceTypes::id_SolarTransmittanceType, IsCurtainWall, V98SAPType,
                           true),
            getGlassSolarAccessFactorV98(GlassSolarAccessFactorTypeToGet, true, isForDER,
                                         V98SAPType, Country, SAPVersion),
            getZeroPointNineValue()};
}

double TGlassElementV98::GetMonthTotalGainsV99(
    bool IsCurtainWall, bool isForDER, V98SAPTypes V98SAPType, int Month, int LocationInCountry,
    FluxSeasons FluxSeason, Orientations BuildingFaces, int SAPVersion,
    const TTable171PostcodeRegion2012* ATable171PostcodeRegion2012,
    GlassSolarAccessFactorTypes GlassSolarAccessFactorTypeToGet, Countries Country,
    bool RegionalClimate) const {
    // The flux is the only part that varies with month and climate. Keeping it apart from the
    // factors lets a caller that already holds a flux combine it with them directly.
    return MonthTotalGainsV99(
        getFluxV99(FluxSeason, Month, LocationInCountry, BuildingFaces, SAPVersion, V98SAPType,
                   ATable171PostcodeRegion2012, RegionalClimate),
        getSolarGainFactorsV99(IsCurtainWall, isForDER, V98SAPType, GlassSolarAccessFactorTypeToGet,
                               Country, SAPVersion));
}

TGlassElementV98::SummerSolarFactors
TGlassElementV98::getSummerSolarFactorsV99(bool isSAP981, bool IsCurtainWall,
                                           V98SAPTypes V98SAPType, Orientations BuildingFaces,
                                           Countries Country, int SAPVersion) const {
    // The DER rule is derived from the calculation type here, not passed in as for the monthly
    // gains, so it reaches getZsummer only for the actual DER.
    const bool forDER = V98SAPType == V98SAPTypes::ActualDER_V98SAPTypes;
    return {getZeroPointNineValue(),
            getTransmittanceFactors(TransmittanceTypes::id_SolarTransmittanceType),
            getFrameFactor(TransmittanceTypes::id_SolarTransmittanceType, IsCurtainWall, V98SAPType,
                           true),
            getZsummer(isSAP981, forDER, V98SAPType, BuildingFaces, Country, SAPVersion)};
}

double TGlassElementV98::getGSummerSolar(
    bool isSAP981, bool isSAP990, bool IsCurtainWall, V98SAPTypes V98SAPType, int Month,
    int LocationInCountry, Orientations BuildingFaces, int SAPVersion,
    const TTable171PostcodeRegion2012* ATable171PostcodeRegion2012, Countries Country) const {
    // This path is monthly and takes the cooling flux. The false for RegionalClimate has no
    // effect, since getFluxV99 reads that argument in the heating season only.
    if (isSAP990)
        return SummerSolarV99(getFluxV99(FluxSeasons::id_CoolingFluxSeason, Month,
                                         LocationInCountry, BuildingFaces, SAPVersion, V98SAPType,
                                         ATable171PostcodeRegion2012, false),
                              getSummerSolarFactorsV99(isSAP981, IsCurtainWall, V98SAPType,
                                                       BuildingFaces, Country, SAPVersion));
    const bool forDER = V98SAPType == V98SAPTypes::ActualDER_V98SAPTypes;
    const double g = getTransmittanceFactors(TransmittanceTypes::id_SolarTransmittanceType);
    const double zSummer =
        getZsummer(isSAP981, forDER, V98SAPType, BuildingFaces, Country, SAPVersion);
    // The older path ignores month and location and uses a fixed 0.9 whatever the source of the
    // Uvalue. For example 2 m2 facing south with g 0.6, frame factor 0.7 and summer factor 0.9
    // give 2 x 0.9 x 107 x 0.6 x 0.7 x 0.9, about 73 W.
    return Area * 0.9 * GetFlux(FluxSeasons::id_SummerFluxSeason, BuildingFaces) * g *
           getFrameFactor(TransmittanceTypes::id_SolarTransmittanceType, IsCurtainWall, V98SAPType,
                          false) *
           zSummer;
}
