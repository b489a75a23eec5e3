/*
 * Exercises one opening across the SAP 2005, 2009 and 2012 rules, mostly through tables of cases
 * whose expected values are table entries or formulas worked independently in the test. An opening
 * stores only the face of the building it sits on; the compass direction of the front, the
 * country, version, run and climate record are passed into each call. The tests go from stored
 * fields and simple look-ups (U-value, glazing, frame, overshading, overhang, blinds) to solar
 * flux, and then to gains that multiply those results together. Versions 990 and 991 use the SAP
 * 2009 formula for vertical surfaces, 992 uses the one for inclined surfaces, and the SAP 2005
 * calls use fixed seasonal values.
 */
#include "sapmodel/openings/TGlassElementV98.h"

#include "sapmodel/openings/SolarFluxTables.h"
#include "sapmodel/products/PcdbTableRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Kind = WindowRooflightDoorElements;
using Type = GlassElementTypesNew;
using Face = NewBuildingOrientations;
using Source = SourcesOfGlassUvalue;
// The run changes results in three places tested below: the frame factor of a curtain wall, the
// overshading class of Scottish ratings, and whether version 992 reads a postcode climate record.
constexpr auto Actual = V98SAPTypes::ActualDER_V98SAPTypes;
constexpr auto Target = V98SAPTypes::TargetTER_V98_SAPTypes;
constexpr auto Ratings = V98SAPTypes::Ratings_V98SAPTypes;
// The season selects the climate source as well as the figures. For versions 990 and 991, heating
// uses UK climate unless the regional switch is on, and cooling uses the region of the location;
// for a vertical opening, summer uses fixed values that ignore the month.
constexpr auto Heating = FluxSeasons::id_HeatingFluxSeason;
constexpr auto Summer = FluxSeasons::id_SummerFluxSeason;
constexpr auto Cooling = FluxSeasons::id_CoolingFluxSeason;
constexpr auto Solar = TransmittanceTypes::id_SolarTransmittanceType;
constexpr auto Light = TransmittanceTypes::id_LightTransmittanceType;
// Each of these picks a different column for the same overshading class: average overshading gives
// 0.77 for solar, 0.83 for light and 0.9 for summer.
constexpr auto SolarAccess = GlassSolarAccessFactorTypes::id_SolarAccessFactorTypes;
constexpr auto LightAccess = GlassSolarAccessFactorTypes::id_LightAccessFactorTypes;
constexpr auto SummerAccess = GlassSolarAccessFactorTypes::id_SolarAccessFactorForSummerType;
constexpr auto England = Countries::id_England;
constexpr auto Scotland = Countries::id_Scotland;

// A 1 m2 PVC-U double-glazed window on the front, average overshading, table U-value 2.0, no
// overhang or blinds.
TGlassElementV98 Window(Kind kind = Kind::id_Window, Type type = Type::id_DblAir,
                        Face face = Face::id_Front) {
    // The argument after the four zeros is overshading class 2, which is average. Width and height
    // are 0, so overhang checks that set no size rely on the strip derived from the area. The last
    // argument, the rooflight pitch, is also 0, and tests that depend on a pitch must set it.
    return TGlassElementV98(type, 2.0, 1.0, 1.0, face, NewSAPWindowFrames::id_PVCU,
                            GlassSpaces::id_12mm, QString(), QString(), 0, 0, 0, 0, 2,
                            Source::id_Table6e_SourceOfGlassUvalue, kind, 0, 0, 0, 0, 0, 0, false,
                            0, 0);
}

// The SAP 2009 vertical-surface formula at x = L - declination, for an azimuth in degrees held
// in single precision as radians.
double VerticalFactor(double x, int azimuth) {
    // A, B and C are quadratics in x, which stays in degrees; only the azimuth is converted to
    // radians. Azimuth 0 is north and 180 is south. For south cos(theta) is -1 and cos(2 theta) is
    // 1, so the factor becomes A - B + C.
    const double A = 0.702 - 0.0119 * x + 0.000204 * x * x;
    const double B = -0.107 + 0.0081 * x - 0.000218 * x * x;
    const double C = 0.117 - 0.0098 * x + 0.000143 * x * x;
    // The rounding to float must stay. At 90 degrees it shifts the cosine by about 4e-8, which in
    // January moves the flux by nearly 1e-6, far more than the 1e-9 tolerance used by the monthly
    // checks.
    const double theta = static_cast<float>(azimuth * std::numbers::pi / 180);
    return A + B * std::cos(theta) + C * std::cos(2 * theta);
}

} // namespace

// Every argument gets a value that differs from its neighbours of the same type, so an exchange
// such as overhang depth (300) with overhang width (2400) is caught.
TEST(GlassElementV98, ConstructorFillsTheFieldsInRecordOrder) {
    const TGlassElementV98 o(Type::id_TrpArgon, 1.4, 2.5, 1.1, Face::id_BackLeft,
                             NewSAPWindowFrames::id_Metal8mmBreak, GlassSpaces::id_OtherGlassSpace,
                             QStringLiteral("Kitchen"), QStringLiteral("14mm"), 120, 3, 1200, 900,
                             1, Source::id_BFRC_SourceOfGlassUvalue, Kind::id_FullGlazedDoor, 0.55,
                             300, 2400, 4, 0.5, 17, true, 0.75, 35);
    EXPECT_EQ(o.NewGlassElementType, Type::id_TrpArgon);
    // False asks for the U-value as entered, without the extra resistance that windows and
    // rooflights get.
    EXPECT_EQ(o.GetGlassUvalue(false), 1.4);
    EXPECT_EQ(o.getGlassArea(), 2.5);
    EXPECT_EQ(o.getGlassUvalueFactor(), 1.1);
    EXPECT_EQ(o.FaceOfBuilding, Face::id_BackLeft);
    EXPECT_EQ(o.Frame, NewSAPWindowFrames::id_Metal8mmBreak);
    EXPECT_EQ(o.getAirGapCode(), GlassSpaces::id_OtherGlassSpace);
    EXPECT_EQ(o.Description, QStringLiteral("Kitchen"));
    EXPECT_EQ(o.getAirGapDescription(), QStringLiteral("14mm"));
    EXPECT_EQ(o.CostPer, 120);
    EXPECT_EQ(o.getStdWindowSize(), 3);
    // False asks for the stored size, without falling back to one derived from the area.
    EXPECT_EQ(o.getmmWindowWidth(false), 1200);
    EXPECT_EQ(o.getmmWindowHeight(false), 900);
    EXPECT_EQ(o.Overshading, 1);
    EXPECT_EQ(o.getSourceOfGlassUvalue(), Source::id_BFRC_SourceOfGlassUvalue);
    EXPECT_EQ(o.getWindowRooflightDoorElement(), Kind::id_FullGlazedDoor);
    EXPECT_EQ(o.BFRC_GWindow, 0.55);
    EXPECT_EQ(o.mmOverhangDepth, 300);
    EXPECT_EQ(o.mmOverhangWidth, 2400);
    EXPECT_EQ(o.OverheatingBlindsCurtainsAndShutters, 4);
    EXPECT_EQ(o.OverheatingFractionOfDaylightHoursClosed, 0.5);
    EXPECT_EQ(o.SortFall_id, 17);
    EXPECT_TRUE(o.UseUserdefinedFrameFactor);
    EXPECT_EQ(o.UserdefinedFrameFactor, 0.75);
    EXPECT_EQ(o.RooflightPitch, 35);
    // This field and the next three have no constructor argument, so their starting values are
    // fixed here.
    EXPECT_FALSE(o.MarkedForDeletion);
    EXPECT_EQ(o.NumberOff, 0);
    EXPECT_TRUE(o.QuorvRoomID.isEmpty());
    EXPECT_EQ(o.zQuorvAzimuth, 0);

    TGlassElementV98 copy = o;
    EXPECT_EQ(copy, o);
    // Changing the area alone must break equality. It also feeds the cost: 3 m2 x 120 = 360,
    // although the object was built with 2.5 m2.
    copy.SetGlassArea(3);
    EXPECT_NE(copy, o);
    EXPECT_EQ(copy.getTotalCost(), 360);
}

// The effective U-value adds a resistance of 0.04 to that of the opening. The three door kinds and
// the undefined kind keep the entered value, so each kind is listed and a new one needs a decision
// here.
TEST(GlassElementV98, EffectiveUvalueAppliesToWindowsAndRooflightsOnly) {
    struct Case {
        Kind kind;
        double effective;
    };
    // 1 / (1/2.0 + 0.04) = 1 / 0.54.
    const Case cases[] = {
        {Kind::id_Window, 1 / 0.54},
        {Kind::id_RLightDblUnder70, 1 / 0.54},
        {Kind::id_RLightDblOver70, 1 / 0.54},
        {Kind::id_SolidDoor, 2.0},
        {Kind::id_HalfGlazedDoor, 2.0},
        {Kind::id_FullGlazedDoor, 2.0},
        {Kind::id_UndefinedWindowRooflightDoorElement, 2.0},
    };
    for (const Case& c : cases) {
        TGlassElementV98 o = Window(c.kind);
        // An area and a factor other than 1 show which results include them: the plain UA takes
        // only the area, the factored U-value only the factor, and the factored UA both.
        o.SetGlassArea(1.5);
        o.SetGlassUvalueFactor(1.2);
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_DOUBLE_EQ(o.GetGlassUvalue(true), c.effective);
        EXPECT_EQ(o.GetGlassUvalue(false), 2.0);
        // For a window 1.852 x 1.5 is about 2.778. The factored value on the next line is 1.852 x
        // 1.2, about 2.222, without the area.
        EXPECT_DOUBLE_EQ(o.getGlassUA(true), c.effective * 1.5);
        EXPECT_DOUBLE_EQ(o.getGlassFactoredUvalue(true), c.effective * 1.2);
        // With false the kind makes no difference: 2.0 x 1.2 x 1.5 = 3.6 for each row.
        EXPECT_DOUBLE_EQ(o.getGlassFactoredUA(false), 2.0 * 1.2 * 1.5);
    }
    // Checks the rounded figure separately from the formula; the tolerance is half a unit in the
    // third decimal.
    EXPECT_NEAR(Window().GetGlassUvalue(true), 1.852, 0.0005);
    TGlassElementV98 door = Window(Kind::id_SolidDoor);
    // A window with this U-value would give 1 / (1/3.0 + 0.04), about 2.679, so the unchanged 3.0
    // shows that the door is left out.
    door.SetGlassUvalue(3.0);
    EXPECT_EQ(door.GetGlassUvalue(true), 3.0);
}

// When no size is stored, the opening is treated as a strip 1000 mm high whose width in mm is the
// area x 1000. The overhang calculation depends on this, since it divides by the height.
TEST(GlassElementV98, WidthAndHeightFallBackToAOneMetreStrip) {
    struct Case {
        int width, height;
        double area;
        bool fallback;
        int expectedWidth, expectedHeight;
    };
    // An area of 1.29 m2 becomes 1290 x 1000 mm. A zero area still gives a height of 1000, whereas
    // a negative one gives 0 for both sides. A stored size wins even when the fallback is allowed.
    const Case cases[] = {
        {1200, 900, 1.08, true, 1200, 900},
        {0, 0, 1.29, true, 1290, 1000},
        {0, 0, 1.29, false, 0, 0},
        {0, 0, 0, true, 0, 1000},
        {0, 0, -1, true, 0, 0},
    };
    for (const Case& c : cases) {
        TGlassElementV98 o = Window();
        o.setWindowWidth(c.width);
        o.setWindowHeight(c.height);
        o.SetGlassArea(c.area);
        EXPECT_EQ(o.getmmWindowWidth(c.fallback), c.expectedWidth) << c.area;
        EXPECT_EQ(o.getmmWindowHeight(c.fallback), c.expectedHeight) << c.area;
    }
}

TEST(GlassElementV98, NamesBoxesAndGapTexts) {
    struct KindCase {
        Kind kind;
        // UTF-16 text is needed for the degree marks. The two rooflight names use different
        // characters, U+00B0 and U+00BA, and the comparison is exact, so they can't be exchanged.
        const char16_t* name;
        const char* box;
    };
    // The three door kinds go to box 26; windows, rooflights and the undefined kind go to box 27.
    const KindCase kinds[] = {
        {Kind::id_UndefinedWindowRooflightDoorElement, u"Undefined opening type", "27"},
        {Kind::id_Window, u"Window", "27"},
        {Kind::id_SolidDoor, u"Solid door", "26"},
        {Kind::id_HalfGlazedDoor, u"Half glazed door", "26"},
        {Kind::id_FullGlazedDoor, u"Full glazed door", "26"},
        {Kind::id_RLightDblUnder70, u"Rooflight at 70\u00B0 or less", "27"},
        {Kind::id_RLightDblOver70, u"Rooflight over 70\u00BA", "27"},
    };
    for (const KindCase& c : kinds) {
        EXPECT_EQ(Window(c.kind).getGlassElementTypeName(), QString::fromUtf16(c.name));
        EXPECT_EQ(Window(c.kind).getBoxNumber(), QLatin1String(c.box));
    }

    const std::pair<GlassSpaces, const char*> gaps[] = {
        {GlassSpaces::id_UndefinedGlasSpace, "n/a"},
        {GlassSpaces::id_6mm, "6mm"},
        {GlassSpaces::id_12mm, "12mm"},
        {GlassSpaces::id_OtherGlassSpace, "20mm"},
        {GlassSpaces::id_16mm, "16mm"},
    };
    for (const auto& [gap, text] : gaps) {
        TGlassElementV98 o = Window();
        o.SetAirGapCode(gap);
        // The same description is set for every gap code, to show that it is used only for the
        // "other" code. The fixed sizes give their own text and an undefined gap gives "n/a".
        o.SetAirGapDescription(QStringLiteral("20mm"));
        EXPECT_EQ(o.getAirGapDescription(), QLatin1String(text));
    }

    // Single glazing on the front of a south-facing dwelling.
    const TGlassElementV98 single = Window(Kind::id_Window, Type::id_zSng);
    const auto S = Orientations::id_S;
    // The first flag puts " - " in front and the second adds the compass point in brackets. They
    // work independently, so all four combinations are tried.
    EXPECT_EQ(single.getzGlassElementName(true, true, S),
              QStringLiteral(" - Single-glazed (South)"));
    EXPECT_EQ(single.getzGlassElementName(false, true, S), QStringLiteral("Single-glazed (South)"));
    EXPECT_EQ(single.getzGlassElementName(true, false, S), QStringLiteral(" - Single-glazed"));
    EXPECT_EQ(single.getzGlassElementName(false, false, S), QStringLiteral("Single-glazed"));
    EXPECT_EQ(
        Window(Kind::id_Window, Type::id_SecondaryGlazing).getzGlassElementName(false, false, S),
        QStringLiteral("Window with secondary glazing"));
    // Undefined glazing gives an empty string with both flags set: neither the dash nor the
    // compass point is added to a missing name.
    EXPECT_EQ(Window(Kind::id_Window, Type::id_NewzUndefinedGlassElementType)
                  .getzGlassElementName(true, true, S),
              QString());
}

// The face is turned by the compass direction of the front. With the front facing north, right is
// east and back is south. With the front facing east, the back is west and the right is south, so
// the back right is south-west.
TEST(GlassElementV98, CompassNamesAgainstTheFrontPassedIn) {
    struct Case {
        Face face;
        Orientations front;
        const char* name;
    };
    // The top has no compass point and gives "n/a". The left and right pair is given as one
    // combined direction, which is also the answer when the front is unknown.
    const Case cases[] = {
        {Face::id_Front, Orientations::id_N, "North"},
        {Face::id_Front, Orientations::id_S, "South"},
        {Face::id_Back, Orientations::id_N, "South"},
        {Face::id_Right, Orientations::id_N, "East"},
        {Face::id_FrontLeft, Orientations::id_N, "NorthWest"},
        {Face::id_BackRight, Orientations::id_E, "SouthWest"},
        {Face::id_Top, Orientations::id_N, "n/a"},
        {Face::id_LeftRight, Orientations::id_N, "East/West"},
        // Without a known front the compass look-up answers east/west.
        {Face::id_Front, Orientations::id_UndefinedOrientation, "East/West"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Window(Kind::id_Window, Type::id_DblAir, c.face)
                      .getGlassElementCompasPointFaces(c.front),
                  QLatin1String(c.name))
            << static_cast<int>(c.face) << " " << static_cast<int>(c.front);
    }
}

TEST(GlassElementV98, ChecklistKeyFeatureLimits) {
    struct Case {
        double u;
        // One expected answer per rule. The first call takes no version or country, while the
        // others depend on both: at version 992, Wales and England have different limits.
        bool sap2005;
        bool v990;
        bool v992Wales;
        bool v992England;
    };
    // The limits are strict: 1.8, 1.5 and 1.2 themselves fail, and 1.79, 1.49 and 1.19 pass under
    // the SAP 2005, 990 and English 992 rules. The Welsh rule for 992 accepts 1.39 and rejects
    // 1.49.
    const Case cases[] = {
        {1.79, true, false, false, false}, {1.8, false, false, false, false},
        {1.49, true, true, false, false},  {1.5, true, false, false, false},
        {1.39, true, true, true, false},   {1.19, true, true, true, true},
        {1.2, true, true, true, false},
    };
    for (const Case& c : cases) {
        TGlassElementV98 o = Window();
        o.SetGlassUvalue(c.u);
        EXPECT_EQ(o.IsChecklistKeyFeature(), c.sap2005) << c.u;
        EXPECT_EQ(o.IsChecklistKeyFeature99(990, England), c.v990) << c.u;
        EXPECT_EQ(o.IsChecklistKeyFeature99(992, Countries::id_Wales), c.v992Wales) << c.u;
        EXPECT_EQ(o.IsChecklistKeyFeature99(992, England), c.v992England) << c.u;
    }
}

TEST(GlassElementV98, GlazingTablesByTypeAndSource) {
    struct Case {
        Type type;
        double g, light;
        // The first code applies when the U-value comes from the table, the second when it is
        // declared by the manufacturer or comes from BFRC data.
        int tableCode, declaredCode;
        bool argon;
    };
    // Argon changes neither the g-value, the light value nor the codes; only the separate flag
    // reports it. Coating variants such as 4 and 5 share a g-value but have different table codes.
    // Declared data drops the coating, leaving 2 for single, 3 for double and 8 for triple
    // glazing.
    const Case cases[] = {
        {Type::id_NewzUndefinedGlassElementType, 0, 0, 1, 1, false},
        {Type::id_zSng, 0.85, 0.9, 2, 2, false},
        {Type::id_DblAir, 0.76, 0.8, 3, 3, false},
        {Type::id_DblAirLowEHard, 0.72, 0.8, 4, 3, false},
        {Type::id_DblAirLowESoft, 0.63, 0.8, 6, 3, false},
        {Type::id_DblArgon, 0.76, 0.8, 3, 3, true},
        {Type::id_DblArgonLowEHard, 0.72, 0.8, 4, 3, true},
        {Type::id_DblArgonLowESoft, 0.63, 0.8, 6, 3, true},
        {Type::id_TrpAir, 0.68, 0.7, 8, 8, false},
        {Type::id_TrpAirLowEHard, 0.64, 0.7, 9, 8, false},
        {Type::id_TrpAirLowESoft, 0.57, 0.7, 11, 8, false},
        {Type::id_TrpArgon, 0.68, 0.7, 8, 8, true},
        {Type::id_TrpArgonLowEHard, 0.64, 0.7, 9, 8, true},
        {Type::id_TrpArgonLowESoftz, 0.57, 0.7, 11, 8, true},
        {Type::id_DblAirLowEHardEn15, 0.72, 0.8, 5, 3, false},
        {Type::id_DblAirLowESoftEn05, 0.63, 0.8, 7, 3, false},
        {Type::id_DblArgonLowEHardEn15, 0.72, 0.8, 5, 3, true},
        {Type::id_DblArgonLowESoftEn05, 0.63, 0.8, 7, 3, true},
        {Type::id_TrpAirLowEHardEn15, 0.64, 0.7, 10, 8, false},
        {Type::id_TrpAirLowESoftEn05, 0.57, 0.7, 12, 8, false},
        {Type::id_TrpArgonLowEHardEn15, 0.64, 0.7, 10, 8, true},
        {Type::id_TrpArgonLowESoftEn05z, 0.57, 0.7, 12, 8, true},
        {Type::id_SecondaryGlazing, 0.76, 0.8, 13, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TGlassElementV98 o = Window(Kind::id_Window, c.type);
        // The helper leaves the declared g-value at 0 and uses the table source, so this is the
        // table figure itself. Exact comparison works because nothing is calculated.
        EXPECT_EQ(o.getTransmittanceFactors(Solar), c.g);
        EXPECT_EQ(o.getTransmittanceFactors(Light), c.light);
        EXPECT_EQ(o.getIsArgonFilled(), c.argon);
        EXPECT_EQ(o.getXMLGlazingTypeCodez(), c.tableCode);
        // Only the source changes on the same object, so any difference in the code below comes
        // from the source and not from the glazing.
        o.SetSourceOfGlassUvalue(Source::id_ManufactureDeclaired_SourceOfGlassUvalue);
        EXPECT_EQ(o.getXMLGlazingTypeCodez(), c.declaredCode);
        o.SetSourceOfGlassUvalue(Source::id_BFRC_SourceOfGlassUvalue);
        EXPECT_EQ(o.getXMLGlazingTypeCodez(), c.declaredCode);
        // Undefined openings and solid doors lodge code 1 and are never argon filled.
        for (Kind kind : {Kind::id_UndefinedWindowRooflightDoorElement, Kind::id_SolidDoor}) {
            const TGlassElementV98 door = Window(kind, c.type);
            EXPECT_EQ(door.getXMLGlazingTypeCodez(), 1);
            EXPECT_FALSE(door.getIsArgonFilled());
        }
        // A half glazed door counts as glazed for the argon flag, although later tests give it no
        // solar flux.
        EXPECT_EQ(Window(Kind::id_HalfGlazedDoor, c.type).getIsArgonFilled(), c.argon);
    }
}

// A declared g-value counts only when the source is the manufacturer or BFRC, and the
// manufacturer's value only when it isn't 0. The light transmittance has no declared counterpart,
// so it stays at the table's 0.8 in every row.
TEST(GlassElementV98, DeclaredGValueReplacesTheTableForSolarOnly) {
    struct Case {
        Source source;
        double declared;
        double g;
    };
    const Case cases[] = {
        {Source::id_ManufactureDeclaired_SourceOfGlassUvalue, 0.5, 0.5},
        {Source::id_ManufactureDeclaired_SourceOfGlassUvalue, 0, 0.63},
        {Source::id_BFRC_SourceOfGlassUvalue, 0.45, 0.45},
        {Source::id_Table6e_SourceOfGlassUvalue, 0.5, 0.63},
    };
    for (const Case& c : cases) {
        TGlassElementV98 o = Window(Kind::id_Window, Type::id_DblAirLowESoft);
        o.SetSourceOfGlassUvalue(c.source);
        o.BFRC_GWindow = c.declared;
        EXPECT_EQ(o.getTransmittanceFactors(Solar), c.g) << c.declared;
        EXPECT_EQ(o.getTransmittanceFactors(Light), 0.8) << c.declared;
    }
}

// The order of the steps matters. A user's factor comes first, then BFRC data, then the curtain
// wall rule, and finally the table for the frame material.
TEST(GlassElementV98, FrameFactorSteps) {
    using F = NewSAPWindowFrames;
    struct Case {
        F frame;
        Source source;
        bool userSet;
        // The user's value is read only when this flag is set; a row with 0.75 and the flag off
        // must still give the table's 0.7.
        double user;
        bool curtainWall;
        V98SAPTypes run;
        bool isV990;
        double solar, light;
    };
    const Source table = Source::id_Table6e_SourceOfGlassUvalue;
    const Source bfrc = Source::id_BFRC_SourceOfGlassUvalue;
    // An undefined frame gives -1 rather than a usable factor. In the BFRC row with a user's
    // factor, 0.75 replaces both the 1 and the 0.7. In the last row BFRC data outranks the curtain
    // wall, so light stays at 0.7 instead of rising to 1.
    const Case cases[] = {
        {F::id_Wood, table, false, 0, false, Actual, false, 0.7, 0.7},
        {F::id_PVCU, table, false, 0, false, Actual, true, 0.7, 0.7},
        {F::id_MetalNoBreak, table, false, 0, false, Actual, true, 0.8, 0.8},
        {F::id_Metal32mmBreak, table, false, 0, false, Actual, true, 0.8, 0.8},
        {F::id_UndefinedWindowFrame, table, false, 0, false, Actual, true, -1, -1},
        // BFRC data: 1 for solar, 0.7 for light.
        {F::id_PVCU, bfrc, false, 0, false, Actual, true, 1, 0.7},
        {F::id_MetalNoBreak, bfrc, false, 0, false, Actual, true, 1, 0.7},
        // A user's factor above 0 is the answer; 0 or below is ignored.
        {F::id_PVCU, bfrc, true, 0.75, false, Actual, true, 0.75, 0.75},
        {F::id_PVCU, table, true, 0, false, Actual, true, 0.7, 0.7},
        {F::id_PVCU, table, false, 0.75, false, Actual, true, 0.7, 0.7},
        // Curtain walls: SAP 2005 gives 1 outside the target run; SAP 2009/2012 only for light.
        {F::id_Wood, table, false, 0, true, Actual, false, 1, 1},
        {F::id_Wood, table, false, 0, true, Ratings, false, 1, 1},
        {F::id_Wood, table, false, 0, true, Target, false, 0.7, 0.7},
        {F::id_Wood, table, false, 0, true, Actual, true, 0.7, 1},
        {F::id_Wood, table, false, 0, true, Target, true, 0.7, 0.7},
        {F::id_Wood, bfrc, false, 0, true, Actual, true, 1, 0.7},
    };
    // The opening doesn't know whether it is in a curtain wall, nor which run or version applies,
    // so these go into the call while frame, source and user's factor are set on the object.
    for (const Case& c : cases) {
        TGlassElementV98 o = Window();
        o.Frame = c.frame;
        o.SetSourceOfGlassUvalue(c.source);
        o.UseUserdefinedFrameFactor = c.userSet;
        o.UserdefinedFrameFactor = c.user;
        SCOPED_TRACE(testing::Message() << "frame " << static_cast<int>(c.frame) << " curtain "
                                        << c.curtainWall << " 990 " << c.isV990);
        EXPECT_EQ(o.getFrameFactor(Solar, c.curtainWall, c.run, c.isV990), c.solar);
        EXPECT_EQ(o.getFrameFactor(Light, c.curtainWall, c.run, c.isV990), c.light);
    }
    // The 0.9 is a multiplier of the monthly solar gain. BFRC data replaces it with 1, just as it
    // replaces the solar frame factor.
    EXPECT_EQ(Window().getZeroPointNineValue(), 0.9);
    TGlassElementV98 bfrcWindow = Window();
    bfrcWindow.SetSourceOfGlassUvalue(bfrc);
    EXPECT_EQ(bfrcWindow.getZeroPointNineValue(), 1);
}

TEST(GlassElementV98, FrameCodesAndNotionalRows) {
    using F = NewSAPWindowFrames;
    struct Case {
        Kind kind;
        F frame;
        int xmlCode;
        // A rooflight at 70 degrees or less takes row 12 before the frame is considered. Otherwise
        // a metal frame gives row 10, and wood, PVC-U or an undefined frame gives row 11.
        int notional;
    };
    // An undefined frame shares code 1 with wood. Among metal frames the code depends on the
    // thermal break: 3 without one, 6 for 12 mm and 8 for 32 mm.
    const Case cases[] = {
        {Kind::id_Window, F::id_UndefinedWindowFrame, 1, 11},
        {Kind::id_Window, F::id_Wood, 1, 11},
        {Kind::id_Window, F::id_PVCU, 2, 11},
        {Kind::id_Window, F::id_MetalNoBreak, 3, 10},
        {Kind::id_Window, F::id_Metal32mmBreak, 8, 10},
        {Kind::id_RLightDblUnder70, F::id_MetalNoBreak, 3, 12},
        {Kind::id_RLightDblOver70, F::id_Metal12mmBreak, 6, 10},
        {Kind::id_SolidDoor, F::id_PVCU, 2, 11},
    };
    for (const Case& c : cases) {
        TGlassElementV98 o = Window(c.kind);
        o.Frame = c.frame;
        EXPECT_EQ(o.getXMLFrameTypeCode(), c.xmlCode) << static_cast<int>(c.frame);
        EXPECT_EQ(o.GetPropNotiNum(), c.notional) << static_cast<int>(c.frame);
    }
}

// The classes run from 0, the most shaded, to 3, the least. A class outside that range gives -1 in
// all three columns, so callers have to handle a negative factor.
TEST(GlassElementV98, AccessFactorsByOvershadingClass) {
    struct Case {
        int overshading;
        double solar, light, summer;
    };
    const Case cases[] = {
        {0, 0.3, 0.5, 0.5}, {1, 0.54, 0.67, 0.7}, {2, 0.77, 0.83, 0.9},
        {3, 1.0, 1.0, 1.0}, {4, -1, -1, -1},      {-1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        TGlassElementV98 o = Window();
        o.Overshading = c.overshading;
        // Both flags are false and the run is not a ratings run, so no class is substituted and
        // the table shows through unchanged.
        EXPECT_EQ(o.getGlassSolarAccessFactorV98(SolarAccess, false, false, Actual, England, 990),
                  c.solar);
        EXPECT_EQ(o.getGlassSolarAccessFactorV98(LightAccess, false, false, Actual, England, 990),
                  c.light);
        EXPECT_EQ(o.getGlassSolarAccessFactorV98(SummerAccess, false, false, Actual, England, 990),
                  c.summer);
        // Rooflights are never overshaded.
        for (Kind kind : {Kind::id_RLightDblUnder70, Kind::id_RLightDblOver70}) {
            TGlassElementV98 rooflight = Window(kind);
            rooflight.Overshading = c.overshading;
            // These arguments would replace the class of a window. A rooflight must give 1 all the
            // same, including for the unknown classes 4 and -1, so its kind is decided before the
            // class is looked up.
            EXPECT_EQ(rooflight.getGlassSolarAccessFactorV98(SolarAccess, true, true, Ratings,
                                                             Scotland, 990),
                      1);
        }
    }
}

// Two separate rules replace the stored overshading class, and both depend on facts about the
// dwelling that the opening doesn't hold. The rows change one condition at a time to show that
// each is needed.
TEST(GlassElementV98, AccessFactorSubstitutionsUseTheDwellingPassedIn) {
    struct Case {
        bool isSAP981, forDER;
        V98SAPTypes run;
        Countries country;
        int version;
        int overshading;
        double solar;
    };
    // For version 9.81 both flags must be set, and only class 3 is replaced: class 1 keeps 0.54.
    // For Scotland the run, the country and a version of 990 or 991 must all match; 992 keeps 0.3
    // for class 0.
    const Case cases[] = {
        // The DER of version 9.81 takes "very little" as "average".
        {true, true, Actual, England, 981, 3, 0.77},
        {true, false, Actual, England, 981, 3, 1.0},
        {false, true, Actual, England, 980, 3, 1.0},
        {true, true, Actual, England, 981, 1, 0.54},
        // The ratings of a SAP 2009 dwelling in Scotland take every class as "average".
        {false, false, Ratings, Scotland, 990, 0, 0.77},
        {false, false, Ratings, Scotland, 991, 3, 0.77},
        {false, false, Ratings, Scotland, 992, 0, 0.3},
        {false, false, Ratings, England, 990, 0, 0.3},
        {false, false, Actual, Scotland, 990, 0, 0.3},
        // A SAP 2005 dwelling is no SAP 2009/2012 dwelling: its classes stay.
        {false, false, Ratings, Scotland, 981, 0, 0.3},
    };
    for (const Case& c : cases) {
        TGlassElementV98 o = Window();
        o.Overshading = c.overshading;
        EXPECT_EQ(o.getGlassSolarAccessFactorV98(SolarAccess, c.isSAP981, c.forDER, c.run,
                                                 c.country, c.version),
                  c.solar)
            << c.version << " class " << c.overshading;
    }
}

// The overhang factor is interpolated linearly on the ratio of depth to window height. The width
// only chooses between two tables, and the compass direction chooses the column.
TEST(GlassElementV98, OverhangRatioTextAndFactor) {
    struct Case {
        int depth, width;
        int windowHeight, windowWidth;
        Orientations front;
        const char* text;
        double ratio;
        double z;
    };
    // The width limit includes equality: 2000 over a 1000 mm window counts as twice as wide, 1999
    // does not. The first row is therefore 0.77 - 0.5 x 0.22 = 0.66, and the second, from the
    // narrower table, 0.79 - 0.5 x 0.15 = 0.715. Beyond a ratio of 1.2 the factor stays constant.
    // A negative depth keeps its negative ratio but gives a factor of 1.
    const Case cases[] = {
        // Depth/height 0.3, twice as wide, facing south: 0.77 + (0.3 - 0.2)/0.2 x (0.55 - 0.77).
        {300, 2000, 1000, 1000, Orientations::id_S, "Overhang twice as wide as window", 0.3,
         0.77 + (0.3 - 0.2) / 0.2 * (0.55 - 0.77)},
        {300, 1999, 1000, 1000, Orientations::id_S, "Overhang width less than twice window", 0.3,
         0.79 + (0.3 - 0.2) / 0.2 * (0.64 - 0.79)},
        // Table points, and the last band beyond 1.2.
        {400, 1000, 1000, 1000, Orientations::id_N, "Overhang width less than twice window", 0.4,
         0.90},
        {600, 3000, 1000, 1000, Orientations::id_E, "Overhang twice as wide as window", 0.6, 0.66},
        {1200, 3000, 1000, 1000, Orientations::id_SW, "Overhang twice as wide as window", 1.2,
         0.31},
        {3000, 1500, 1000, 1000, Orientations::id_NE, "Overhang width less than twice window", 3.0,
         0.76},
        // Without a known front the opening counts as east/west.
        {500, 1000, 1000, 1000, Orientations::id_UndefinedOrientation,
         "Overhang width less than twice window", 0.5, 0.79 + (0.5 - 0.4) / 0.2 * (0.72 - 0.79)},
        // No overhang.
        {0, 3000, 1000, 1000, Orientations::id_S, "None", 0, 1},
        {-200, 3000, 1000, 1000, Orientations::id_S, "None", -0.2, 1},
    };
    for (const Case& c : cases) {
        TGlassElementV98 o = Window();
        o.mmOverhangDepth = c.depth;
        o.mmOverhangWidth = c.width;
        o.setWindowHeight(c.windowHeight);
        o.setWindowWidth(c.windowWidth);
        SCOPED_TRACE(testing::Message() << c.depth << " x " << c.width);
        EXPECT_EQ(o.getOverhangTypeStr(), QLatin1String(c.text));
        EXPECT_DOUBLE_EQ(o.getOverhangDepthOverH(), c.ratio);
        // The interpolation is done in floating point, so a tiny tolerance is allowed even for
        // rows that fall on a table point.
        EXPECT_NEAR(o.getZoverhangs(c.front), c.z, 1e-12);
    }
    // A tolerance of 0 demands exactly 1 when there is no overhang.
    EXPECT_NEAR(Window().getZoverhangs(Orientations::id_S), 1, 0);
    // An opening in the roof reads the north column.
    TGlassElementV98 roof = Window(Kind::id_Window, Type::id_DblAir, Face::id_Top);
    // The ratio is 0.5, halfway between the table points 0.4 and 0.6, so the result is 0.90 - 0.5
    // x 0.02 = 0.89. The southern front passed in has no effect because the top face has no
    // compass point.
    roof.mmOverhangDepth = 500;
    roof.mmOverhangWidth = 1000;
    roof.setWindowHeight(1000);
    roof.setWindowWidth(1000);
    EXPECT_NEAR(roof.getZoverhangs(Orientations::id_S), 0.90 + (0.5 - 0.4) / 0.2 * (0.88 - 0.90),
                1e-12);

    // Without a height the ratio uses the 1 m strip of the area: 1.2 m2 is 1200 x 1000 mm.
    TGlassElementV98 strip = Window();
    // The derived height of 1000 mm gives 200 / 1000 = 0.2, a table point. The derived width of
    // 1200 mm is exactly half of 2400, so the wider table applies.
    strip.SetGlassArea(1.2);
    strip.mmOverhangDepth = 200;
    strip.mmOverhangWidth = 2400;
    EXPECT_DOUBLE_EQ(strip.getOverhangDepthOverH(), 0.2);
    EXPECT_EQ(strip.getOverhangTypeStr(), QStringLiteral("Overhang twice as wide as window"));
    EXPECT_NEAR(strip.getZoverhangs(Orientations::id_S), 0.77, 1e-12);
}

// Blinds act only for the fraction of daylight they are closed: z = (1 - f) + f x Zblind. The
// summer factor then combines this with the overhang factor and the summer overshading factor.
TEST(GlassElementV98, BlindsAndSummerShading) {
    struct Case {
        int kind;
        double fraction;
        double z;
    };
    // A fraction of 50 is read as a percentage and gives the same 0.8 as 0.5. Zero or a negative
    // fraction counts as fully closed, giving 0.6 and not 1. Blind kinds outside the table (0, 11
    // and -1) have no effect, whatever the fraction.
    const Case cases[] = {
        {4, 0.5, 0.5 + 0.5 * 0.6},
        {4, 50, 0.5 * 0.6 + 0.5},
        {4, 0, 0.6},
        {4, -1, 0.6},
        {4, 1, 0.6},
        {7, 0.25, 0.75 + 0.25 * 0.24},
        {0, 0.5, 1.0},
        {11, 0.5, 1.0},
        {-1, 0, 1.0},
    };
    for (const Case& c : cases) {
        TGlassElementV98 o = Window();
        o.OverheatingBlindsCurtainsAndShutters = c.kind;
        o.OverheatingFractionOfDaylightHoursClosed = c.fraction;
        EXPECT_NEAR(o.getZblinds(), c.z, 1e-12) << c.kind << " " << c.fraction;
    }

    // (Zoverhang + S - 1) x Zb, never below 0.1 x Zb.
    struct SummerCase {
        int overshading;
        int depth;
        double z;
    };
    // Kind 4 with the helper's fraction of 0 counts as fully closed, so the blind factor is the
    // whole 0.6.
    const double zb = 0.6;
    // Without an overhang, average shading gives 0.9 x 0.6 = 0.54. Class 0 under the deep overhang
    // gives 0.48 + 0.5 - 1 = -0.02, so the floor of 0.1 applies and the result is 0.06. The
    // unknown class ends on the same floor.
    const SummerCase summer[] = {
        {2, 0, (1 + 0.9 - 1) * zb},
        {2, 1200, 0.1 * zb}, // 0.48 + 0.9 - 1 = 0.38 x Zb, above the floor
        {0, 1200, 0.1 * zb}, // 0.48 + 0.5 - 1 is below zero
        {9, 0, 0.1 * zb},    // unknown class: S = -1
    };
    for (const SummerCase& c : summer) {
        TGlassElementV98 o = Window();
        o.Overshading = c.overshading;
        o.mmOverhangDepth = c.depth;
        // 500 mm is less than twice the 1000 mm window, so the narrower table applies; facing
        // south at a ratio of 1.2 it gives the 0.48 used in these sums.
        o.mmOverhangWidth = 500;
        o.setWindowHeight(1000);
        o.setWindowWidth(1000);
        o.OverheatingBlindsCurtainsAndShutters = 4;
        // For class 2 at depth 1200 the expected value is worked out here and the row's own z is
        // not read: 0.38 x 0.6 = 0.228.
        const double expected = c.overshading == 2 && c.depth == 1200 ? (0.48 + 0.9 - 1) * zb : c.z;
        EXPECT_NEAR(o.getZsummer(false, false, Actual, Orientations::id_S, England, 990), expected,
                    1e-12)
            << c.overshading << " " << c.depth;
    }
}

// SAP 2005 has one flux per season and direction, without months or climate. Directions mirrored
// about the north-south axis share a value, and an unknown front counts as east/west.
TEST(GlassElementV98, Sap2005FluxesByOrientationAndKind) {
    struct Case {
        Orientations front;
        double heating, summer;
    };
    const Case cases[] = {
        {Orientations::id_N, 29, 75},   {Orientations::id_NE, 34, 89},
        {Orientations::id_E, 48, 109},  {Orientations::id_SE, 64, 112},
        {Orientations::id_S, 72, 107},  {Orientations::id_SW, 64, 112},
        {Orientations::id_W, 48, 109},  {Orientations::id_NW, 34, 89},
        {Orientations::id_EW, 48, 109}, {Orientations::id_UndefinedOrientation, 48, 109},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.front));
        EXPECT_EQ(Window().GetFlux(Heating, c.front), c.heating);
        EXPECT_EQ(Window().GetFlux(Summer, c.front), c.summer);
        // A full glazed door counts as a window, but a half glazed one gives 0 here, unlike the
        // older opening model, which lets half the flux in.
        EXPECT_EQ(Window(Kind::id_FullGlazedDoor).GetFlux(Heating, c.front), c.heating);
        EXPECT_EQ(Window(Kind::id_HalfGlazedDoor).GetFlux(Heating, c.front), 0);
        EXPECT_EQ(Window(Kind::id_SolidDoor).GetFlux(Summer, c.front), 0);
        // A rooflight at 70 degrees or less: the north value facing north, else horizontal.
        const bool north = c.front == Orientations::id_N;
        // 75 and 187 are the horizontal values for heating and summer. Every front except north
        // gets them, including an unknown one.
        EXPECT_EQ(Window(Kind::id_RLightDblUnder70).GetFlux(Heating, c.front), north ? 29 : 75);
        EXPECT_EQ(Window(Kind::id_RLightDblUnder70).GetFlux(Summer, c.front), north ? 75 : 187);
    }
    // The top of the dwelling faces up.
    const TGlassElementV98 top = Window(Kind::id_RLightDblOver70, Type::id_DblAir, Face::id_Top);
    EXPECT_EQ(top.GetFlux(Heating, Orientations::id_N), 75);
    EXPECT_EQ(top.GetFlux(Cooling, Orientations::id_N), 187);

    // Gains: 72 x 1.5 m2 x g 0.76 x frame 0.7; in a curtain wall the frame factor is 1.
    TGlassElementV98 o = Window();
    o.SetGlassArea(1.5);
    // 72 x 1.5 x 0.76 x 0.7 = 57.456. The curtain wall factor of 1 raises it to 82.08 because the
    // run is not the target run. Neither result includes overshading or the 0.9 multiplier.
    EXPECT_DOUBLE_EQ(o.GetGains(false, Actual, Orientations::id_S), 72 * 1.5 * 0.76 * 0.7);
    EXPECT_DOUBLE_EQ(o.GetGains(true, Actual, Orientations::id_S), 72 * 1.5 * 0.76 * 1.0);
}

TEST(GlassElementV98, Sap2009HeatingFluxOfVerticalOpenings) {
    // January, south: L 53.4, declination -20.7, x = 74.1.
    const double x = 53.4 - -20.7;
    EXPECT_NEAR(0.702 - 0.0119 * x + 0.000204 * x * x, 0.9403, 0.00005);
    EXPECT_NEAR(-0.107 + 0.0081 * x - 0.000218 * x * x, -0.7038, 0.00005);
    EXPECT_NEAR(0.117 - 0.0098 * x + 0.000143 * x * x, 0.1760, 0.00005);
    // After season, month and location come the front, version, run, climate record and regional
    // switch. Location 0 is harmless here because UK climate is used while the switch is off.
    const double south =
        Window().getFluxV99(Heating, 1, 0, Orientations::id_S, 990, Actual, nullptr, false);
    // The factor is A - B + C = 0.9403 + 0.7038 + 0.1760 = 1.820, here rounded to three decimals,
    // hence the wide tolerance. The next check fixes the unrounded result.
    EXPECT_NEAR(south, 26 * 1.820, 0.01);
    EXPECT_NEAR(south, 47.3233, 0.00005);

    // The January fluxes of the published SAP 2009 worksheets, and the formula for each month.
    struct Case {
        Orientations front;
        int azimuth;
        // -1 marks a direction without a worksheet figure; the loop then relies on the formula
        // alone.
        double january;
    };
    // East and west share a January value because only cosines of the azimuth enter the formula.
    // The combined east/west direction and an unknown front are both calculated at 90 degrees.
    const Case cases[] = {
        {Orientations::id_N, 0, 10.7264},   {Orientations::id_E, 90, 19.8726},
        {Orientations::id_S, 180, 47.3233}, {Orientations::id_W, 270, 19.8726},
        {Orientations::id_EW, 90, 19.8726}, {Orientations::id_NE, 45, -1},
        {Orientations::id_SW, 225, -1},     {Orientations::id_UndefinedOrientation, 90, 19.8726},
    };
    // Monthly UK horizontal radiation and solar declination, January first, so month m is at index
    // m - 1. Both arrays must keep that order because they are read together.
    const double uk[] = {26, 54, 94, 150, 190, 201, 194, 164, 116, 68, 33, 21};
    const double declination[] = {-20.7, -12.8, -1.8, 9.8,  18.8,  23.1,
                                  21.2,  13.7,  2.9,  -8.7, -18.4, -23.0};
    for (const Case& c : cases) {
        const TGlassElementV98 o = Window();
        if (c.january > 0) {
            // The worksheet figures are checked with version 991 and the formula below with 990,
            // so both versions are held to the same results.
            EXPECT_NEAR(o.getFluxV99(Heating, 1, 0, c.front, 991, Actual, nullptr, false),
                        c.january, 0.00005);
        }
        for (int month = 1; month <= 12; ++month) {
            const double expected =
                VerticalFactor(53.4 - declination[month - 1], c.azimuth) * uk[month - 1];
            EXPECT_NEAR(o.getFluxV99(Heating, month, 0, c.front, 990, Actual, nullptr, false),
                        expected, 1e-9)
                << static_cast<int>(c.front) << " month " << month;
            // The door check runs for every month and front, so no combination can let sun through
            // a solid door.
            EXPECT_EQ(Window(Kind::id_SolidDoor)
                          .getFluxV99(Heating, month, 0, c.front, 990, Actual, nullptr, false),
                      0);
        }
    }
}

// An end-to-end check: flux, area, g-value, frame factor, overshading and the 0.9 multiplier must
// all be right for the sums to match. For the detached dwelling in January, (19.8726 x 21.2 +
// 47.3233 x 1.95) x 0.63 x 0.7 x 0.77 x 0.9 is about 156.96.
TEST(GlassElementV98, Sap2009SolarGainsMatchThePublishedWorksheets) {
    // Box (83) of two published SAP 2009 dwellings: PVC-U and metal frames, average overshading.
    struct Window2009 {
        Type type;
        NewSAPWindowFrames frame;
        Orientations front;
        double area;
    };
    struct Dwelling {
        const char* name;
        std::vector<Window2009> windows;
        // One total per month for the whole dwelling, January first, so the windows have to be
        // added up before comparing.
        double box83[12];
    };
    // The four choices used by both dwellings: g-value 0.63 for the double glazing and 0.64 for
    // the triple, frame factor 0.7 for PVC-U and 0.8 for metal.
    const auto soft = Type::id_DblAirLowESoft;
    const auto pvc = NewSAPWindowFrames::id_PVCU;
    const auto metal = NewSAPWindowFrames::id_Metal4mmBreak;
    const auto tripleHard = Type::id_TrpAirLowEHard;
    const Dwelling dwellings[] = {
        {"detached, three orientations",
         {{soft, pvc, Orientations::id_E, 10.6},
          {soft, pvc, Orientations::id_S, 1.95},
          {soft, pvc, Orientations::id_W, 10.6}},
         {156.9564, 295.5593, 455.0465, 654.8860, 785.2817, 816.7981, 793.6530, 697.0736, 536.4677,
          354.7493, 193.4892, 130.5780}},
        {"semi with garage, four orientations",
         {{tripleHard, metal, Orientations::id_N, 1.08},
          {tripleHard, metal, Orientations::id_E, 4.64},
          {tripleHard, metal, Orientations::id_S, 1.08},
          {soft, pvc, Orientations::id_W, 1.44},
          {tripleHard, metal, Orientations::id_W, 0.36}},
         {66.2458, 122.6648, 185.1946, 263.6140, 316.6778, 330.9110, 320.7809, 280.4641, 217.0313,
          146.0559, 81.2558, 55.3934}},
    };
    for (const Dwelling& d : dwellings) {
        for (int month = 1; month <= 12; ++month) {
            double total = 0;
            for (const Window2009& w : d.windows) {
                // A fresh opening per window keeps the helper's average overshading, which
                // supplies the 0.77. Only type, frame and area need to be set.
                TGlassElementV98 o = Window(Kind::id_Window, w.type);
                o.Frame = w.frame;
                o.SetGlassArea(w.area);
                // The window faces front; the dwelling's front is the window's compass direction.
                total += o.GetMonthTotalGainsV99(false, true, Actual, month, 0, Heating, w.front,
                                                 990, nullptr, SolarAccess, England, false);
            }
            // The print-out gives four decimals.
            EXPECT_NEAR(total, d.box83[month - 1], 0.0001) << d.name << " month " << month;
        }
    }
}

// The expected values differ in both latitude and radiation (55.5 and 21 against 53.4 and 26), so
// a result that mixes the two climates fails.
TEST(GlassElementV98, RegionalClimateSwitch) {
    const TGlassElementV98 o = Window();
    // Location 1 is climate region 9: latitude 55.5, January radiation 21.
    const double regional = VerticalFactor(55.5 - -20.7, 180) * 21;
    // UK figures ignore the location, which is why the same location 1 can be passed with the
    // switch on and off.
    const double uk = VerticalFactor(53.4 - -20.7, 180) * 26;
    EXPECT_NEAR(o.getFluxV99(Heating, 1, 1, Orientations::id_S, 990, Actual, nullptr, true),
                regional, 1e-9);
    EXPECT_NEAR(o.getFluxV99(Heating, 1, 1, Orientations::id_S, 990, Actual, nullptr, false), uk,
                1e-9);
    // The cooling season is always regional; an unknown location is region 0, no radiation.
    EXPECT_NEAR(o.getFluxV99(Cooling, 1, 1, Orientations::id_S, 990, Actual, nullptr, false),
                regional, 1e-9);
    // A cooling call for versions 990 and 991 needs a known location: location 0 gives 0 instead
    // of falling back to UK climate.
    EXPECT_EQ(o.getFluxV99(Cooling, 1, 0, Orientations::id_S, 990, Actual, nullptr, false), 0);
    // Version 992 has its own UK climate whatever the switch.
    EXPECT_NEAR(o.getFluxV99(Heating, 1, 1, Orientations::id_S, 992, Actual, nullptr, true),
                46.752065, 1e-6);
}

TEST(GlassElementV98, Sap2012InclinedSurfaceFluxWorkedByHand) {
    // South, January, pitch 90: X = cos(53.5 + 20.7) = 0.272280, s = sin 45 = 0.707107;
    // A = -0.66 s3 - 0.106 s2 + 2.93 s = 1.785478, B = 3.63 s3 - 0.374 s2 - 7.4 s = -4.136191,
    // C = -2.71 s3 - 0.991 s2 + 4.59 s + 1 = 2.791990; R = A X2 + B X + C = 1.798156;
    // flux = 26 x R = 46.752065.
    const TGlassElementV98 window = Window();
    // The UK latitude is 53.5 for this version and 53.4 for 990 and 991, so the two can't share a
    // constant. R is the ratio of the flux on the tilted surface to the horizontal radiation, and
    // s is the sine of half the pitch.
    EXPECT_NEAR(window.getFluxV99(Heating, 1, 0, Orientations::id_S, 992, Actual, nullptr, false),
                46.752065, 1e-6);
    // Cooling at location 0 gives the UK result in version 992, while version 990 gives 0 for the
    // same location.
    EXPECT_NEAR(window.getFluxV99(Cooling, 1, 0, Orientations::id_S, 992, Actual, nullptr, false),
                46.752065, 1e-6);
    // A rooflight pitched at 30 degrees, south, July: X = cos(53.5 - 21.2) = 0.845262,
    // s = sin 15 = 0.258819; A = 0.739796, B = -1.877379, C = 2.074610; R = 1.016294;
    // flux = 189 x R = 192.079573.
    TGlassElementV98 rooflight = Window(Kind::id_RLightDblUnder70);
    // The pitch is read for this kind of rooflight; a window is calculated at 90 degrees even
    // though its pitch field is 0.
    rooflight.RooflightPitch = 30;
    EXPECT_NEAR(
        rooflight.getFluxV99(Heating, 7, 0, Orientations::id_S, 992, Actual, nullptr, false),
        192.079573, 1e-6);
    EXPECT_NEAR(
        rooflight.getFluxV99(Cooling, 7, 0, Orientations::id_S, 992, Actual, nullptr, false),
        192.079573, 1e-6);
    // A rooflight over 70 degrees is horizontal for heating (R = 1) but vertical for cooling.
    const TGlassElementV98 steep = Window(Kind::id_RLightDblOver70);
    // For a horizontal surface s = sin 0 = 0, so A and B vanish, C is 1 and the flux is the plain
    // January radiation of 26. The pitch field is also 0 in the cooling check below, which still
    // gets the vertical result.
    EXPECT_NEAR(steep.getFluxV99(Heating, 1, 0, Orientations::id_S, 992, Actual, nullptr, false),
                26, 1e-12);
    EXPECT_NEAR(steep.getFluxV99(Cooling, 1, 0, Orientations::id_S, 992, Actual, nullptr, false),
                46.752065, 1e-6);
    // Doors that let no sun in.
    EXPECT_EQ(Window(Kind::id_HalfGlazedDoor)
                  .getFluxV99(Heating, 1, 0, Orientations::id_S, 992, Actual, nullptr, false),
              0);
}

// A postcode record is read only by the three runs listed here. It supplies both the latitude and
// the monthly radiation, and the checks vary these one at a time.
TEST(GlassElementV98, Sap2012PostcodeClimateOfTheEpcRuns) {
    TTable171PostcodeRegion2012 record;
    // This equals the UK latitude of version 992, so the sun's angle is unchanged and the January
    // result differs only by the radiation: 52 is twice 26.
    record.Latitude = 53.5;
    record.SolarRadiations = {52, 54, 96, 150, 192, 200, 189, 157, 115, 66, 33, 21};
    const TGlassElementV98 o = Window();
    // Rounded to six decimals, which is why the tolerances are 1e-6, or 2e-6 where the value is
    // doubled.
    const double uk = 46.752065; // 26 W/m2 in January, as worked above
    const V98SAPTypes postcodeRuns[] = {V98SAPTypes::HeatDemand_V98_SAPTypes,
                                        V98SAPTypes::EPCCostEmmAndPrimEnergy_V98_SAPType,
                                        V98SAPTypes::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType};
    for (V98SAPTypes run : postcodeRuns) {
        SCOPED_TRACE(static_cast<int>(run));
        // With a record: its radiation (twice the UK value here) and latitude.
        EXPECT_NEAR(o.getFluxV99(Heating, 1, 0, Orientations::id_S, 992, run, &record, false),
                    2 * uk, 2e-6);
        // Cooling uses the record as well when one is given; the two seasons differ only when it
        // is missing.
        EXPECT_NEAR(o.getFluxV99(Cooling, 1, 0, Orientations::id_S, 992, run, &record, false),
                    2 * uk, 2e-6);
        // Without one: no heating radiation, the UK values for cooling.
        EXPECT_EQ(o.getFluxV99(Heating, 1, 0, Orientations::id_S, 992, run, nullptr, false), 0);
        // A missing record must not be dereferenced. Heating then gives exactly 0, while cooling
        // falls back to UK climate.
        EXPECT_NEAR(o.getFluxV99(Cooling, 1, 0, Orientations::id_S, 992, run, nullptr, false), uk,
                    1e-6);
    }
    // Other runs never read the record.
    EXPECT_NEAR(o.getFluxV99(Heating, 1, 0, Orientations::id_S, 992, Actual, &record, false), uk,
                1e-6);
    // A record's latitude moves the sun: at 60 degrees X = cos(80.7).
    record.Latitude = 60;
    // The sine of half the vertical pitch of 90 degrees. A, B and C below use the southern
    // coefficients of the hand-worked example, so only the latitude inside X differs from it.
    const double s = std::sin(std::numbers::pi / 4);
    const double X = std::cos((60 + 20.7) * std::numbers::pi / 180);
    const double A = -0.66 * s * s * s - 0.106 * s * s + 2.93 * s;
    const double B = 3.63 * s * s * s - 0.374 * s * s - 7.4 * s;
    const double C = -2.71 * s * s * s - 0.991 * s * s + 4.59 * s + 1;
    // The result follows the latitude just changed, so the record has to be read on each call. 52
    // is its January radiation.
    EXPECT_NEAR(o.getFluxV99(Heating, 1, 0, Orientations::id_S, 992,
                             V98SAPTypes::HeatDemand_V98_SAPTypes, &record, false),
                (A * X * X + B * X + C) * 52, 1e-9);
}

TEST(GlassElementV98, Sap2009RooflightsAndSummerFluxes) {
    // This kind counts as horizontal unless it faces north, so its flux is the month's radiation
    // itself, with no angle formula, and can be compared exactly.
    const TGlassElementV98 rooflight = Window(Kind::id_RLightDblUnder70);
    // Not facing north: the horizontal radiation, UK for heating, regional otherwise.
    EXPECT_EQ(rooflight.getFluxV99(Heating, 6, 1, Orientations::id_S, 990, Actual, nullptr, false),
              201);
    // For this rooflight the summer season also takes the monthly regional figure, 186 in June,
    // and not the fixed summer value that vertical openings get.
    EXPECT_EQ(rooflight.getFluxV99(Summer, 6, 1, Orientations::id_S, 990, Actual, nullptr, false),
              186);
    EXPECT_EQ(rooflight.getFluxV99(Cooling, 6, 1, Orientations::id_S, 990, Actual, nullptr, false),
              186);
    // An unknown front is not north, so it stays horizontal. The next check turns the regional
    // switch on, which replaces the UK's 201 by 186 for heating.
    EXPECT_EQ(rooflight.getFluxV99(Heating, 6, 1, Orientations::id_UndefinedOrientation, 990,
                                   Actual, nullptr, false),
              201);
    EXPECT_EQ(rooflight.getFluxV99(Heating, 6, 1, Orientations::id_S, 990, Actual, nullptr, true),
              186);
    // Facing north it is a vertical north opening.
    EXPECT_NEAR(
        rooflight.getFluxV99(Heating, 1, 1, Orientations::id_N, 990, Actual, nullptr, false),
        10.7264, 0.00005);
    // Facing north, the summer season returns to the fixed SAP 2005 value for north, 75, even
    // though the month passed in is January.
    EXPECT_EQ(rooflight.getFluxV99(Summer, 1, 1, Orientations::id_N, 990, Actual, nullptr, false),
              75);

    // The summer season takes the SAP 2005 summer values, times the door factor.
    struct Case {
        Orientations front;
        double summer;
    };
    const Case cases[] = {
        {Orientations::id_N, 75},
        {Orientations::id_NE, 89},
        {Orientations::id_E, 109},
        {Orientations::id_SE, 112},
        {Orientations::id_S, 107},
        {Orientations::id_EW, 109},
        {Orientations::id_UndefinedOrientation, 109},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Window().getFluxV99(Summer, 7, 1, c.front, 990, Actual, nullptr, false),
                  c.summer);
        // Version 992 uses the same summer figures as 990, so its inclined-surface formula must
        // not be applied in this season.
        EXPECT_EQ(Window().getFluxV99(Summer, 7, 1, c.front, 992, Actual, nullptr, false),
                  c.summer);
        EXPECT_EQ(Window(Kind::id_SolidDoor)
                      .getFluxV99(Summer, 7, 1, c.front, 990, Actual, nullptr, false),
                  0);
    }
    // The face alone makes this opening horizontal although its kind is a plain window: 187 is the
    // fixed horizontal summer value.
    const TGlassElementV98 top = Window(Kind::id_Window, Type::id_DblAir, Face::id_Top);
    EXPECT_EQ(top.getFluxV99(Summer, 7, 1, Orientations::id_N, 990, Actual, nullptr, false), 187);
}

TEST(GlassElementV98, Sap2009GainsAndSummerGain) {
    TGlassElementV98 o = Window(Kind::id_Window, Type::id_DblAirLowESoft);
    o.SetGlassArea(2);
    // Class 1 gives an access factor of 0.54. It shows that the first two gains leave overshading
    // out and only the monthly total includes it.
    o.Overshading = 1;
    // The flux depends on neither the source of the U-value nor the g-value, so this one figure
    // serves for the table and the BFRC checks alike.
    const double flux =
        o.getFluxV99(Heating, 3, 0, Orientations::id_S, 990, Actual, nullptr, false);
    EXPECT_DOUBLE_EQ(
        o.GetGainsV99(false, Actual, 3, 0, Heating, Orientations::id_S, 990, nullptr, false),
        flux * 2 * 0.63 * 0.7);
    // A curtain wall keeps the table frame factor for SAP 2009/2012 solar gains.
    EXPECT_DOUBLE_EQ(
        o.GetGainsV99(true, Actual, 3, 0, Heating, Orientations::id_S, 990, nullptr, false),
        flux * 2 * 0.63 * 0.7);
    // The monthly total is the plain gain multiplied by the access factor 0.54 and by 0.9.
    EXPECT_DOUBLE_EQ(o.GetMonthTotalGainsV99(false, false, Actual, 3, 0, Heating,
                                             Orientations::id_S, 990, nullptr, SolarAccess, England,
                                             false),
                     flux * 2 * 0.63 * 0.7 * 0.54 * 0.9);
    // BFRC data: g as declared, frame factor 1, no 0.9.
    o.SetSourceOfGlassUvalue(Source::id_BFRC_SourceOfGlassUvalue);
    // Both steps are needed: the BFRC source turns off the table's g-value, frame factor and 0.9,
    // and the declared value then supplies g. The access factor of 0.54 still applies.
    o.BFRC_GWindow = 0.5;
    EXPECT_DOUBLE_EQ(o.GetMonthTotalGainsV99(false, false, Actual, 3, 0, Heating,
                                             Orientations::id_S, 990, nullptr, SolarAccess, England,
                                             false),
                     flux * 2 * 0.5 * 1 * 0.54 * 1);

    // Summer gain: Area x f x cooling flux x g x frame x Zsummer.
    TGlassElementV98 s = Window(Kind::id_Window, Type::id_DblAirLowESoft);
    s.SetGlassArea(2);
    s.OverheatingBlindsCurtainsAndShutters = 4;
    // The blinds are closed all day, so their factor is the whole 0.6; with no overhang and
    // average shading the summer factor is 0.9 x 0.6 = 0.54.
    s.OverheatingFractionOfDaylightHoursClosed = 1;
    const double zSummer = (1 + 0.9 - 1) * 0.6;
    const double cooling =
        s.getFluxV99(Cooling, 7, 1, Orientations::id_S, 990, Actual, nullptr, false);
    // With the second flag set, the flux is the monthly cooling flux of the region, so the
    // location must be a known one. With the flag clear, as in the next check, it is the fixed
    // southern summer value of 107.
    EXPECT_DOUBLE_EQ(s.getGSummerSolar(false, true, false, Actual, 7, 1, Orientations::id_S, 990,
                                       nullptr, England),
                     2 * 0.9 * cooling * 0.63 * 0.7 * zSummer);
    // 2 x 0.9 x 107 x 0.63 x 0.7 x 0.54 is about 45.87; the month and location no longer matter to
    // the flux.
    EXPECT_DOUBLE_EQ(s.getGSummerSolar(false, false, false, Actual, 7, 1, Orientations::id_S, 981,
                                       nullptr, England),
                     2 * 0.9 * 107 * 0.63 * 0.7 * zSummer);
    // The SAP 2005 summer gain takes the curtain-wall frame factor 1.
    EXPECT_DOUBLE_EQ(s.getGSummerSolar(false, false, true, Actual, 7, 1, Orientations::id_S, 981,
                                       nullptr, England),
                     2 * 0.9 * 107 * 0.63 * 1 * zSummer);
    // The DER of 9.81 reads "very little" overshading as average.
    s.Overshading = 3;
    // Class 3 on its own would give a summer access factor of 1.0 and a summer factor of 0.6. The
    // first flag turns it into average shading, so the result equals the earlier one with 0.54.
    EXPECT_DOUBLE_EQ(s.getGSummerSolar(true, false, false, Actual, 7, 1, Orientations::id_S, 981,
                                       nullptr, England),
                     2 * 0.9 * 107 * 0.63 * 0.7 * zSummer);
}

// Guards the rule that the front comes only from the argument. An object that kept the direction
// of an earlier call would fail here, since north and south are asked of it in turn.
TEST(GlassElementV98, TheFrontPassedInDecidesEveryOrientedResult) {
    // Two dwellings with opposite fronts: the same opening on the front faces north in one and
    // south in the other, whatever dwelling a window happens to show.
    TGlassElementV98 o = Window();
    // A depth ratio of 0.3 and twice the window's width put the overhang halfway between two
    // points of the wider table, where north and south differ clearly.
    o.mmOverhangDepth = 300;
    o.mmOverhangWidth = 2000;
    o.setWindowHeight(1000);
    o.setWindowWidth(1000);
    EXPECT_EQ(o.GetFlux(Heating, Orientations::id_N), 29);
    EXPECT_EQ(o.GetFlux(Heating, Orientations::id_S), 72);
    EXPECT_NEAR(o.getFluxV99(Heating, 1, 0, Orientations::id_N, 990, Actual, nullptr, false),
                10.7264, 0.00005);
    EXPECT_NEAR(o.getFluxV99(Heating, 1, 0, Orientations::id_S, 990, Actual, nullptr, false),
                47.3233, 0.00005);
    // North gives 0.92 - 0.5 x 0.07 = 0.885, while south gives 0.77 - 0.5 x 0.22 = 0.66.
    EXPECT_NEAR(o.getZoverhangs(Orientations::id_N), 0.92 + 0.5 * (0.85 - 0.92), 1e-12);
    EXPECT_NEAR(o.getZoverhangs(Orientations::id_S), 0.66, 1e-12);
    EXPECT_EQ(o.getzGlassElementName(false, true, Orientations::id_N),
              QStringLiteral("Double-glazed, air-filled (North)"));
    EXPECT_EQ(o.getzGlassElementName(false, true, Orientations::id_S),
              QStringLiteral("Double-glazed, air-filled (South)"));
}

// Checks the shared look-ups directly, for every orientation, because a wrong column would
// otherwise show only as a slightly wrong flux or overhang factor.
TEST(OpeningSolarTables, OrientationColumnsForEveryOrientation) {
    using Col = OrientationColumn;
    struct Case {
        Orientations o;
        // The second argument of the look-up is the column to use when a direction has none of its
        // own. Overhangs pass north and the flux coefficients pass east/west, so undefined and
        // horizontal differ between these two fields.
        Col overhang, coefficients;
        // The SAP 9.70 table has a separate column 5 for horizontal openings. -1 means there is no
        // column, so it must be checked before it is used as an index.
        int sap970;
    };
    const Case cases[] = {
        {Orientations::id_UndefinedOrientation, Col::North, Col::EastWest, -1},
        {Orientations::id_N, Col::North, Col::North, 0},
        {Orientations::id_NE, Col::NorthEastWest, Col::NorthEastWest, 1},
        {Orientations::id_E, Col::EastWest, Col::EastWest, 2},
        {Orientations::id_SE, Col::SouthEastWest, Col::SouthEastWest, 3},
        {Orientations::id_S, Col::South, Col::South, 4},
        {Orientations::id_SW, Col::SouthEastWest, Col::SouthEastWest, 3},
        {Orientations::id_W, Col::EastWest, Col::EastWest, 2},
        {Orientations::id_NW, Col::NorthEastWest, Col::NorthEastWest, 1},
        {Orientations::id_EW, Col::EastWest, Col::EastWest, 2},
        {Orientations::id_Horizontal, Col::North, Col::EastWest, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColumnOfOrientation(c.o, Col::North), c.overhang) << static_cast<int>(c.o);
        EXPECT_EQ(ColumnOfOrientation(c.o, Col::EastWest), c.coefficients) << static_cast<int>(c.o);
        EXPECT_EQ(Sap970FluxColumn(c.o), c.sap970) << static_cast<int>(c.o);
    }
    // A horizontal opening of version 992 reads the east/west coefficients: at pitch 90 in
    // January X = cos(74.2), s = sin 45.
    const double s = std::sin(std::numbers::pi / 4);
    const double X = std::cos((53.5 + 20.7) * std::numbers::pi / 180);
    const double A = 1.44 * s * s * s - 2.36 * s * s + 1.07 * s;
    const double B = -0.514 * s * s * s + 1.89 * s * s - 1.64 * s;
    const double C = -0.542 * s * s * s - 0.757 * s * s + 0.604 * s + 1;
    // The front passed in is north, yet the expected value uses the east/west coefficients: the
    // top face ignores the front and falls back to that column.
    const TGlassElementV98 top = Window(Kind::id_Window, Type::id_DblAir, Face::id_Top);
    EXPECT_NEAR(top.getFluxV99(Heating, 1, 0, Orientations::id_N, 992, Actual, nullptr, false),
                (A * X * X + B * X + C) * 26, 1e-9);
}
