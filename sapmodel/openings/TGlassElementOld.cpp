/*
 * Works out the heat loss, cost, labels and solar gain of one opening from its stored fields.
 * getGains rests on getFlux, which picks a table column from orientation and kind and a row from
 * the glazing type and country.
 */
#include "sapmodel/openings/TGlassElementOld.h"

#include "sapmodel/openings/GlazingTables.h"
#include "sapmodel/openings/SolarFluxTables.h"
#include "sapmodel/tables/SapTableLookup.h"

TGlassElementOld::TGlassElementOld(
    GlassElementTypesNew NewElementType, double NewUvalue, double NewArea, double NewUvalueFactor,
    Orientations NewOrientation, NewSAPWindowFrames NewFrame, GlassSpaces NewAirGapCode,
    const QString& NewDescription, const QString& NewAirGapDescription, double NewCostPer,
    int NewWindowSize, int NewWindowWidth, int NewWindowHeight, double NewGlassSolarAccessFactor,
    bool NewManuDeclaredGlassUvalue, WindowRooflightDoorElements NewWindowRooflightDoorElement)
    : NewGlassElementType(NewElementType),
      WindowRooflightDoorElement(NewWindowRooflightDoorElement), Orientation(NewOrientation),
      Frame(NewFrame), Description(NewDescription), Uvalue(NewUvalue), Area(NewArea),
      UvalueFactor(NewUvalueFactor), AirGapCode(NewAirGapCode),
      AirGapDescription(NewAirGapDescription), mmHeigh(NewWindowHeight), mmWide(NewWindowWidth),
      WindowSize(NewWindowSize), ManuDeclaredGlassUvalue(NewManuDeclaredGlassUvalue),
      GlassSolarAccessFactor(NewGlassSolarAccessFactor), CostPer(NewCostPer) {}

double TGlassElementOld::getGlassUA() const {
    return Uvalue * Area;
}

double TGlassElementOld::getGlassFactoredUvalue() const {
    return Uvalue * UvalueFactor;
}

double TGlassElementOld::getGlassFactoredUA() const {
    return Uvalue * UvalueFactor * Area;
}

double TGlassElementOld::getTotalCost() const {
    return Area * CostPer;
}

QString TGlassElementOld::getAirGapDescription() const {
    return AirGapText(AirGapCode, AirGapDescription).toString();
}

QString TGlassElementOld::getzGlassElementName(bool AddDash) const {
    return GlazingTypeLabel(NewGlassElementType, AddDash);
}

QString TGlassElementOld::getGlassElementTypeName() const {
    return TableEntry(OpeningKindNames, WindowRooflightDoorElement).toString();
}

int TGlassElementOld::GetPropNotiNum() const {
    return NotionalOpeningNumber(WindowRooflightDoorElement, Frame);
}

// The flux is one table cell times the door factor: a half glazed door with single glazing facing
// south reads 32 in the main table and returns 16.
double TGlassElementOld::getFlux(Countries Country) const {
    double doorFactor = 1;
    if (WindowRooflightDoorElement == WindowRooflightDoorElements::id_SolidDoor)
        doorFactor = 0;
    else if (WindowRooflightDoorElement == WindowRooflightDoorElements::id_HalfGlazedDoor)
        doorFactor = 0.5;

    int column = Sap970FluxColumn(Orientation);
    // This replaces the column found above, so a rooflight facing south reads column 5 and one
    // facing north keeps column 0.
    if (WindowRooflightDoorElement == WindowRooflightDoorElements::id_RLightDblUnder70)
        column = Sap970FluxColumn(Orientation == Orientations::id_N ? Orientations::id_N
                                                                    : Orientations::id_Horizontal);
    if (column < 0)
        return 0;

    // A group of -1 must be caught before the cast, which would turn it into a huge index. The
    // lambda is generic because the tables differ in row count.
    const auto value = [&](const auto& table, int group) {
        if (group < 0)
            return 0.0;
        return table[static_cast<std::size_t>(group)][static_cast<std::size_t>(column)];
    };
    double flux = 0;
    // Each table needs its own group function: main groups run to 6, past the four rows of the
    // short tables.
    if (Country == Countries::id_SoutherIreland)
        flux = value(Sap970IrelandFlux, Sap970ShortFluxGroup(NewGlassElementType));
    else if (Country == Countries::id_Jersey)
        flux = value(Sap970JerseyFlux, Sap970ShortFluxGroup(NewGlassElementType));
    else
        flux = value(Sap970MainFlux, Sap970MainFluxGroup(NewGlassElementType));
    return flux * doorFactor;
}

// The table values already include glazing and frame, so area is the only multiplier here; the
// entered solar access factor is not applied.
double TGlassElementOld::getGains(Countries Country) const {
    return getFlux(Country) * Area;
}
