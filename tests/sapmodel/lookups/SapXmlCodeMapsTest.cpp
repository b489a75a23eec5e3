/*
 * Pins the conversions between the codes of an XML file and the program's own names and
 * enumerations. The tests call the map functions directly and share no state, so they can run in
 * any order. Tables pair codes with the expected answer, and codes that a map does not list are
 * tried as well, because the fallbacks differ: an empty name, an undefined enumerator, or an
 * ordinary value such as overshading 2. Only orientations are also checked in the direction back
 * to XML.
 */
#include "sapmodel/lookups/SapXmlCodeMaps.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

TEST(XmlCodeMaps, FuelNamesOfEveryListedCode) {
    // A code missing from this table is expected to have no name, so a fuel added to the look-up
    // has to be added here too. Inside the listed range the gaps are 4 and 10 to 14.
    const std::map<int, const char*> names{
        {3, "Bottled LPG"},
        {5, "Anthracite"},
        {6, "Wood logs"},
        {7, "Wood pellets (bulk supply in bags, for main heating)"},
        {8, "Wood chips"},
        {9, "Dual fuel appliance (anthracite & wood)"},
        {15, "Manufactured smokeless fuel"},
        {16, "Wood pellets (in bags, for secondary heating)"},
        {17, "LPG subject to Special Condition 18"},
        {18, "B30K"},
        {19, "Bioethanol from any biomass source"},
        {20, "Heat from boilers - mains gas"},
        {21, "Heat from boilers - LPG"},
        {22, "Heat from boilers - oil"},
        {23, "Heat from boilers - B30D"},
        {24, "Heat from boilers - solid fuel"},
        {25, "Heat from electric heat pump"},
        {26, "Gas (mains)"},
        {27, "Bulk LPG"},
        {28, "Heating oil"},
        {29, "Standard tariff"},
        {30, "Heat from boilers - waste combustion"},
        {31, "Heat from boilers - biomass"},
        {32, "Heat from boilers - biogas (landfill or sewage gas)"},
        {33, "House coal"},
        {34, "Biodiesel from any biomass source"},
        {35, "Biodiesel from used cooking oil only"},
        {36, "Rapeseed oil"},
        {37, "Appliances able to use mineral oil or liquid biofuel"},
    };
    // The range runs past both ends of the table, which spans 3 to 37, so that -1 to 2 and 38 to
    // 40 prove that unlisted codes are answered with an empty name.
    for (int code = -1; code <= 40; ++code) {
        const auto it = names.find(code);
        // QString treats a null and an empty string as equal, so the look-up may return either for
        // an unlisted code.
        EXPECT_EQ(FuelNameFromXML(code),
                  it == names.end() ? QString() : QString::fromUtf8(it->second))
            << code;
    }
}

TEST(XmlCodeMaps, SmallIntegerMaps) {
    // code, overshading, psi source
    const std::array<std::array<int, 3>, 6> rows{{
        {1, 3, 2},
        {2, 2, 0},
        {3, 1, 1},
        {4, 0, 2},
        {0, 2, 2},
        {99, 2, 2},
    }};
    // The same code goes to both maps. From 1 to 4 the overshading runs backwards, as 4 minus the
    // code (1 gives 3, 4 gives 0), while 0 and 99 show that both maps fall back to 2 and not to an
    // undefined value.
    for (const auto& row : rows) {
        EXPECT_EQ(OvershadingFromXML(row[0]), row[1]) << row[0];
        EXPECT_EQ(PsiValueSourceFromXML(row[0]), row[2]) << row[0];
    }
}

TEST(XmlCodeMaps, GlazingTypesAirAndArgonFilled) {
    using G = GlassElementTypesNew;
    // The code is text here, and the two expected types belong to the same code with the gas flag
    // off and on.
    struct Case {
        const char* code;
        G air;
        G argon;
    };
    // Codes 2 and 13, single and secondary glazing, have a type only when the argon flag is off;
    // with it on they become undefined. "3.5" must not be cut down to 3, which would give double
    // glazing.
    const Case cases[] = {
        {"1", G::id_NewzUndefinedGlassElementType, G::id_NewzUndefinedGlassElementType},
        {"2", G::id_zSng, G::id_NewzUndefinedGlassElementType},
        {"3", G::id_DblAir, G::id_DblArgon},
        {"4", G::id_DblAirLowEHard, G::id_DblArgonLowEHard},
        {"5", G::id_DblAirLowEHardEn15, G::id_DblArgonLowEHardEn15},
        {"6", G::id_DblAirLowESoft, G::id_DblArgonLowESoft},
        {"7", G::id_DblAirLowESoftEn05, G::id_DblArgonLowESoftEn05},
        {"8", G::id_TrpAir, G::id_TrpArgon},
        {"9", G::id_TrpAirLowEHard, G::id_TrpArgonLowEHard},
        {"10", G::id_TrpAirLowEHardEn15, G::id_TrpArgonLowEHardEn15},
        {"11", G::id_TrpAirLowESoft, G::id_TrpArgonLowESoftz},
        {"12", G::id_TrpAirLowESoftEn05, G::id_TrpArgonLowESoftEn05z},
        {"13", G::id_SecondaryGlazing, G::id_NewzUndefinedGlassElementType},
        {"14", G::id_NewzUndefinedGlassElementType, G::id_NewzUndefinedGlassElementType},
        {"-3", G::id_NewzUndefinedGlassElementType, G::id_NewzUndefinedGlassElementType},
        // A code of an outside file that is not a number is "any other", never a failure.
        {"double", G::id_NewzUndefinedGlassElementType, G::id_NewzUndefinedGlassElementType},
        {"", G::id_NewzUndefinedGlassElementType, G::id_NewzUndefinedGlassElementType},
        {"3.5", G::id_NewzUndefinedGlassElementType, G::id_NewzUndefinedGlassElementType},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlazingTypeFromXML(QString::fromUtf8(c.code), false), c.air) << c.code;
        EXPECT_EQ(GlazingTypeFromXML(QString::fromUtf8(c.code), true), c.argon) << c.code;
    }
}

TEST(XmlCodeMaps, FramesGapsSourcesAndOpenings) {
    // Frame codes 0 to 8 carry the same numbers as the enumeration, so reordering the enumerators
    // would break the map. The two checks after the loop take the nearest codes outside that
    // range.
    for (int code = 0; code <= 8; ++code)
        EXPECT_EQ(FrameTypeFromXML(code), static_cast<NewSAPWindowFrames>(code));
    EXPECT_EQ(FrameTypeFromXML(9), NewSAPWindowFrames::id_UndefinedWindowFrame);
    EXPECT_EQ(FrameTypeFromXML(-1), NewSAPWindowFrames::id_UndefinedWindowFrame);

    const std::pair<int, GlassSpaces> gaps[] = {{1, GlassSpaces::id_6mm},
                                                {2, GlassSpaces::id_12mm},
                                                {3, GlassSpaces::id_16mm},
                                                {0, GlassSpaces::id_UndefinedGlasSpace},
                                                {4, GlassSpaces::id_UndefinedGlasSpace}};
    for (const auto& [code, gap] : gaps)
        EXPECT_EQ(AirGapFromXML(code), gap) << code;

    using S = SourcesOfGlassUvalue;
    // Only 2 and 4 have sources of their own; 1 and 3 both give the Table 6e source.
    const std::pair<int, S> sources[] = {{2, S::id_ManufactureDeclaired_SourceOfGlassUvalue},
                                         {4, S::id_BFRC_SourceOfGlassUvalue},
                                         {1, S::id_Table6e_SourceOfGlassUvalue},
                                         {3, S::id_Table6e_SourceOfGlassUvalue}};
    for (const auto& [code, source] : sources)
        EXPECT_EQ(GlassUvalueSourceFromXML(code), source) << code;

    using W = WindowRooflightDoorElements;
    // Two codes, 1 and 3, give a solid door, so the opening type alone cannot tell which code was
    // read. Code 5 gives the roof light under 70 whatever the real pitch, since the map receives
    // nothing but the code.
    const std::pair<int, W> openings[] = {{1, W::id_SolidDoor},
                                          {2, W::id_HalfGlazedDoor},
                                          {3, W::id_SolidDoor},
                                          {4, W::id_Window},
                                          {5, W::id_RLightDblUnder70},
                                          {0, W::id_UndefinedWindowRooflightDoorElement},
                                          {6, W::id_UndefinedWindowRooflightDoorElement}};
    for (const auto& [code, opening] : openings)
        EXPECT_EQ(OpeningTypeFromXML(code), opening) << code;
}

TEST(XmlCodeMaps, OrientationsBothWays) {
    EXPECT_EQ(OrientationFromXML(0), Orientations::id_EW);
    // For 1 to 8 the code and the enumerator's number are the same, and both directions must
    // agree.
    for (int code = 1; code <= 8; ++code) {
        EXPECT_EQ(OrientationFromXML(code), static_cast<Orientations>(code));
        EXPECT_EQ(OrientationToXML(static_cast<Orientations>(code)), code);
    }
    EXPECT_EQ(OrientationFromXML(9), Orientations::id_Horizontal);
    EXPECT_EQ(OrientationFromXML(10), Orientations::id_UndefinedOrientation);
    EXPECT_EQ(OrientationFromXML(-1), Orientations::id_UndefinedOrientation);
    EXPECT_EQ(OrientationToXML(Orientations::id_Horizontal), 9);
    EXPECT_EQ(OrientationToXML(Orientations::id_EW), 0);
    // Undefined is written as 0, the code of EW, so it does not survive a round trip: 10 reads as
    // undefined, is written as 0 and then reads back as EW.
    EXPECT_EQ(OrientationToXML(Orientations::id_UndefinedOrientation), 0);
}
