/*
 * Checks the older opening model in two steps: that each constructor argument lands in the right
 * field, and that the values derived from those fields (heat loss, cost, names, solar flux) come
 * out as tabulated. Flux depends on glazing type, compass orientation, kind of opening and the
 * country passed to the call, while gains multiply that flux by the area. The helper fixes
 * everything except type, orientation and kind, so a flux row shows only what those three and the
 * country decide.
 */
#include "sapmodel/openings/TGlassElementOld.h"

#include <gtest/gtest.h>

namespace {

using Kind = WindowRooflightDoorElements;
using Type = GlassElementTypesNew;

// A 2 m2 opening of the SAP 9.70 dwelling.
TGlassElementOld Opening(Type type, Orientations orientation, Kind kind = Kind::id_Window) {
    // U-value 2.8, area 2.0 and U-value factor 1.0 come first; the four zeros are cost, standard
    // size, width and height; 1.0 is the solar access factor. The orientation here is a compass
    // direction, not a face of the building.
    return TGlassElementOld(type, 2.8, 2.0, 1.0, orientation, NewSAPWindowFrames::id_Wood,
                            GlassSpaces::id_12mm, QString(), QString(), 0, 0, 0, 0, 1.0, false,
                            kind);
}

} // namespace

// Neighbouring arguments of the same type get different values (2.0, 1.5, 1.1, then 80, 2, 1200,
// 1250), so swapping two of them in the constructor fails here instead of passing by coincidence.
TEST(GlassElementOld, ConstructorFillsTheFieldsInRecordOrder) {
    const TGlassElementOld o(Type::id_DblAirLowESoft, 2.0, 1.5, 1.1, Orientations::id_SW,
                             NewSAPWindowFrames::id_Metal4mmBreak, GlassSpaces::id_OtherGlassSpace,
                             QStringLiteral("Hall"), QStringLiteral("10mm"), 80, 2, 1200, 1250,
                             0.77, true, Kind::id_HalfGlazedDoor);
    EXPECT_EQ(o.NewGlassElementType, Type::id_DblAirLowESoft);
    EXPECT_EQ(o.getGlassUvalue(), 2.0);
    EXPECT_EQ(o.getGlassArea(), 1.5);
    EXPECT_EQ(o.getGlassUvalueFactor(), 1.1);
    EXPECT_EQ(o.Orientation, Orientations::id_SW);
    EXPECT_EQ(o.Frame, NewSAPWindowFrames::id_Metal4mmBreak);
    EXPECT_EQ(o.getAirGapCode(), GlassSpaces::id_OtherGlassSpace);
    EXPECT_EQ(o.Description, QStringLiteral("Hall"));
    EXPECT_EQ(o.getAirGapDescription(), QStringLiteral("10mm"));
    EXPECT_EQ(o.CostPer, 80);
    EXPECT_EQ(o.getStdWindowSize(), 2);
    EXPECT_EQ(o.getWindowWidth(), 1200);
    EXPECT_EQ(o.getWindowHeight(), 1250);
    EXPECT_EQ(o.getGlassSolarAccessFactor(), 0.77);
    EXPECT_TRUE(o.getManuDeclaredGlassUvalue());
    EXPECT_EQ(o.getWindowRooflightDoorElement(), Kind::id_HalfGlazedDoor);
    // There is no constructor argument for this field, so it must start at zero.
    EXPECT_EQ(o.NumberOff, 0);

    // No effective-U conversion in this model.
    EXPECT_DOUBLE_EQ(o.getGlassUA(), 3.0);
    // 2.0 x 1.1 = 2.2; the next check also multiplies by the area of 1.5 and gets 3.3.
    EXPECT_DOUBLE_EQ(o.getGlassFactoredUvalue(), 2.2);
    EXPECT_DOUBLE_EQ(o.getGlassFactoredUA(), 2.0 * 1.1 * 1.5);
    // The cost is a rate per m2 of opening: 80 x 1.5 = 120.
    EXPECT_DOUBLE_EQ(o.getTotalCost(), 120);
    EXPECT_EQ(o.GetPropNotiNum(), 10);
    EXPECT_EQ(o.getGlassElementTypeName(), QStringLiteral("Half glazed door"));
    // The flag only puts " - " in front of the name. An undefined glazing type gives an empty
    // string even with the flag set, so no stray dash appears.
    EXPECT_EQ(o.getzGlassElementName(true),
              QStringLiteral(" - Double-glazed, air-filled, low-E, En=0.1, soft coat"));
    EXPECT_EQ(o.getzGlassElementName(false),
              QStringLiteral("Double-glazed, air-filled, low-E, En=0.1, soft coat"));
    EXPECT_EQ(Opening(Type::id_NewzUndefinedGlassElementType, Orientations::id_S)
                  .getzGlassElementName(true),
              QString());
    // A rooflight at 70 degrees or less gets row 12 even though the helper gives it a wooden
    // frame; the metal-framed door above gets row 10.
    EXPECT_EQ(
        Opening(Type::id_zSng, Orientations::id_S, Kind::id_RLightDblUnder70).GetPropNotiNum(), 12);

    TGlassElementOld copy = o;
    // Equality has to take in the solar access factor: changing it from 0.77 to 1 is the only
    // difference between the two objects compared below.
    EXPECT_EQ(copy, o);
    copy.SetGlassSolarAccessFactor(1);
    EXPECT_NE(copy, o);
}

TEST(GlassElementOld, FluxByCountryGlazingAndOrientation) {
    struct Case {
        Type type;
        Orientations orientation;
        Kind kind;
        // Expected flux for the countries without figures of their own (England, Scotland and
        // undefined are tried), then for the Republic of Ireland and for Jersey.
        double main, ireland, jersey;
    };
    // The half glazed door row halves each country's own figure, so Ireland expects 12.5 from 25
    // and must not be rounded to a whole number. Glazing without a tabulated flux expects 0, not
    // an error value.
    const Case cases[] = {
        // South-facing single glazing: 32 in England, 34 in the Republic of Ireland, 40 in Jersey.
        {Type::id_zSng, Orientations::id_S, Kind::id_Window, 32, 34, 40},
        {Type::id_zSng, Orientations::id_N, Kind::id_Window, 13, 10, 13},
        {Type::id_zSng, Orientations::id_Horizontal, Kind::id_Window, 34, 34, 41},
        {Type::id_DblArgon, Orientations::id_NW, Kind::id_Window, 13, 9, 16},
        {Type::id_DblAirLowEHard, Orientations::id_E, Kind::id_Window, 18, 14, 19},
        {Type::id_DblArgonLowESoft, Orientations::id_SE, Kind::id_Window, 19, 22, 25},
        {Type::id_TrpAir, Orientations::id_EW, Kind::id_Window, 17, 13, 17},
        {Type::id_TrpArgonLowEHard, Orientations::id_SW, Kind::id_Window, 21, 20, 23},
        {Type::id_TrpAirLowESoft, Orientations::id_W, Kind::id_Window, 14, 13, 17},
        {Type::id_TrpArgonLowESoftz, Orientations::id_NE, Kind::id_FullGlazedDoor, 10, 8, 13},
        // Half glazed doors let half in; solid doors none: 0.5 x 22 = 11.
        {Type::id_DblAirLowESoft, Orientations::id_S, Kind::id_HalfGlazedDoor, 11, 12.5, 16},
        {Type::id_DblAirLowESoft, Orientations::id_S, Kind::id_SolidDoor, 0, 0, 0},
        // Rooflights at 70 degrees or less: north value facing north, else horizontal.
        {Type::id_TrpAir, Orientations::id_N, Kind::id_RLightDblUnder70, 10, 7, 9},
        {Type::id_TrpAir, Orientations::id_S, Kind::id_RLightDblUnder70, 26, 24, 29},
        {Type::id_TrpAir, Orientations::id_UndefinedOrientation, Kind::id_RLightDblUnder70, 26, 24,
         29},
        {Type::id_TrpAir, Orientations::id_S, Kind::id_RLightDblOver70, 25, 24, 29},
        // An undefined orientation, and glazing types without a SAP 9.70 flux.
        {Type::id_zSng, Orientations::id_UndefinedOrientation, Kind::id_Window, 0, 0, 0},
        {Type::id_DblAirLowEHardEn15, Orientations::id_S, Kind::id_Window, 0, 0, 0},
        {Type::id_SecondaryGlazing, Orientations::id_S, Kind::id_Window, 0, 0, 0},
        {Type::id_NewzUndefinedGlassElementType, Orientations::id_S, Kind::id_Window, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The helper's 2 m2 area must not show in these results, because the flux is per m2 and
        // only the gains apply the area.
        const TGlassElementOld o = Opening(c.type, c.orientation, c.kind);
        SCOPED_TRACE(testing::Message()
                     << "type " << static_cast<int>(c.type) << " orientation "
                     << static_cast<int>(c.orientation) << " kind " << static_cast<int>(c.kind));
        EXPECT_EQ(o.getFlux(Countries::id_England), c.main);
        EXPECT_EQ(o.getFlux(Countries::id_Scotland), c.main);
        EXPECT_EQ(o.getFlux(Countries::id_UndefinedCountry), c.main);
        EXPECT_EQ(o.getFlux(Countries::id_SoutherIreland), c.ireland);
        EXPECT_EQ(o.getFlux(Countries::id_Jersey), c.jersey);
    }
    // A 2 m2 window with flux 28 gains 56 W.
    EXPECT_EQ(Opening(Type::id_DblAir, Orientations::id_S).getGains(Countries::id_England), 56);
}
