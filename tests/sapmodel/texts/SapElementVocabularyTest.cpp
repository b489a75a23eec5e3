/*
 * Checks the translation between stored names, enumeration values and sort keys for building
 * elements, glazing, openings and countries. Names are taken from the tables by ordinal and sent
 * back through the reverse lookups, which must return the ordinal they came from; unknown names
 * fall back to a value that differs by lookup. The sort keys are checked letter by letter and then
 * by an actual sort, since the letters decide the order of the elements. The functions are called
 * with plain values and no shared state, so the tests can run in any order.
 */
#include "sapmodel/texts/SapElementVocabulary.h"

#include "sapmodel/openings/GlazingTables.h"
#include "sapmodel/texts/SapDwellingLists.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using E = ElementTypes;
using G = GlassElementTypesNew;
using W = WindowRooflightDoorElements;

TEST(ElementVocabulary, EveryElementTypeThroughItsNameAndBack) {
    // The names are indexed by ordinal with the undefined type at 0, which makes one more name
    // than the highest type. An ASSERT, because the checks below rely on that layout.
    ASSERT_EQ(ElementTypeNames.size(), static_cast<std::size_t>(ElementTypesOfferedByName) + 1);
    EXPECT_EQ(ElementTypeName(E::id_UndefinedElementType), QStringLiteral("Undefined element"));
    EXPECT_EQ(ElementTypeName(E::id_InternalCeiling), QStringLiteral("Internal ceiling"));
    EXPECT_EQ(ElementTypeName(E::id_Skillingzz),
              QStringLiteral("Sloping walls, Skillings, Cambceils"));
    // Ordinal 20 is the first past the last name, that of type 19, and gives an empty name.
    EXPECT_EQ(ElementTypeName(static_cast<E>(20)), QString());
    // Starts at 1 because the reverse lookup leaves out the undefined name. The result is compared
    // as an int, since a name not found gives -1 and not the undefined type.
    for (int type = 1; type <= ElementTypesOfferedByName; ++type) {
        const QString name = ElementTypeName(static_cast<E>(type));
        EXPECT_FALSE(name.isEmpty());
        EXPECT_EQ(ElementTypeFromName(name), type) << name.toStdString();
    }
    EXPECT_EQ(ElementTypeFromName(QStringLiteral("Internal ceiling")), 19);
    // The undefined name is not searched; case counts.
    EXPECT_EQ(ElementTypeFromName(QStringLiteral("Undefined element")), -1);
    EXPECT_EQ(ElementTypeFromName(QStringLiteral("walls")), -1);
    EXPECT_EQ(ElementTypeFromName(QString()), -1);
}

TEST(ElementVocabulary, EveryGlassKindAndOpeningThroughItsNameAndBack) {
    // Kind 0 is left out because it is also the answer for an unknown name, so a match could not
    // be told from a miss. Two kinds with the same name would fail here, as one lookup cannot
    // return both.
    for (int kind = 1; kind < static_cast<int>(GlazingTypeNames.size()); ++kind)
        EXPECT_EQ(
            GlassElementTypeFromName(GlazingTypeNames[static_cast<std::size_t>(kind)].toString()),
            static_cast<G>(kind));
    EXPECT_EQ(GlassElementTypeFromName(QStringLiteral("Single-glazed")), G::id_zSng);
    EXPECT_EQ(GlassElementTypeFromName(QStringLiteral("Window with secondary glazing")),
              G::id_SecondaryGlazing);
    EXPECT_EQ(GlassElementTypeFromName(QStringLiteral("Undefined Glass Element")),
              G::id_NewzUndefinedGlassElementType);
    // An unknown name and the name of the undefined kind give the same result; a caller cannot
    // tell them apart afterwards.
    EXPECT_EQ(GlassElementTypeFromName(QStringLiteral("Triple glazed")),
              G::id_NewzUndefinedGlassElementType);

    for (int kind = 1; kind < static_cast<int>(OpeningKindNames.size()); ++kind)
        EXPECT_EQ(OpeningTypeFromName(OpeningKindNames[static_cast<std::size_t>(kind)].toString()),
                  static_cast<W>(kind));
    EXPECT_EQ(OpeningTypeFromName(QStringLiteral("Undefined opening type")),
              W::id_UndefinedWindowRooflightDoorElement);
    // The two rooflight names keep their own degree signs: U+00B0 and U+00BA.
    EXPECT_EQ(OpeningTypeFromName(QString::fromUtf8("Rooflight at 70\u00B0 or less")),
              W::id_RLightDblUnder70);
    EXPECT_EQ(OpeningTypeFromName(QString::fromUtf8("Rooflight over 70\u00BA")),
              W::id_RLightDblOver70);
    // Swapping the two signs gives no match. Names are compared character by character, so text
    // from another source has to carry the very sign that is stored.
    EXPECT_EQ(OpeningTypeFromName(QString::fromUtf8("Rooflight over 70\u00B0")),
              W::id_UndefinedWindowRooflightDoorElement);
    EXPECT_EQ(OpeningTypeFromName(QString::fromUtf8("Rooflight at 70\u00BA or less")),
              W::id_UndefinedWindowRooflightDoorElement);
}

TEST(ElementVocabulary, CountryFromNameTakesTheLastMatchAndEnglandForNone) {
    // Starts at 0, unlike the loops above, because an unknown country gives England and not
    // ordinal 0 as a mark of failure.
    for (int country = 0; country < static_cast<int>(CountryNames.size()); ++country)
        EXPECT_EQ(CountryFromName(CountryNames[static_cast<std::size_t>(country)].toString()),
                  static_cast<Countries>(country));
    EXPECT_EQ(CountryFromName(QStringLiteral("Wales")), Countries::id_Wales);
    EXPECT_EQ(CountryFromName(QStringLiteral("Scotland")), Countries::id_Scotland);
    EXPECT_EQ(CountryFromName(QStringLiteral("England")), Countries::id_England);
    // Unknown and empty names count as England, so a caller that must notice a bad name has to
    // check it beforehand.
    EXPECT_EQ(CountryFromName(QStringLiteral("France")), Countries::id_England);
    EXPECT_EQ(CountryFromName(QString()), Countries::id_England);
}

TEST(ElementVocabulary, ComplianceRowsGiveTheirElementTypes) {
    // Rows count from 1, so row 1 is compared with expected[0] and row 11 with expected[10].
    const E expected[] = {E::id_PitchedRoofsInsuBetweenJoist,
                          E::id_PitchedRoofsIntegratedInsulation,
                          E::id_PitchedRoofsInsuBetweenRafters,
                          E::id_FlatRoofz,
                          E::id_Skillingzz,
                          E::id_ExposedWall,
                          E::id_ExposedFloor,
                          E::id_GroundFloor,
                          E::id_VehicelDoorsz,
                          E::id_BasementWallV98SAP,
                          E::id_BasementFloorV98SAP};
    for (int row = 1; row <= 11; ++row)
        EXPECT_EQ(ComplianceRowElementType(row), expected[row - 1]) << row;
    // 0 and 12 are the direct neighbours of the valid rows 1 to 11; -1 and 100 lie further out.
    for (const int row : {0, 12, -1, 100})
        EXPECT_EQ(ComplianceRowElementType(row), E::id_UndefinedElementType) << row;
}

TEST(ElementVocabulary, ElementSortKeyOfEveryType) {
    const QString guid = QStringLiteral("{0C7E1D2A-35B1-4F0E-9B7C-1A2B3C4D5E6F}");
    struct Case {
        E type;
        // Empty for a type without a letter; its key then begins with the bar.
        const char* letter;
    };
    // The three pitched roof types share the letter "a", so among them the text after the bar
    // decides the order.
    const Case cases[] = {
        {E::id_UndefinedElementType, ""},
        {E::id_PitchedRoofsInsuBetweenJoist, "a"},
        {E::id_ExposedWall, "c"},
        {E::id_GroundFloor, "g"},
        {E::id_OldSemiExposedWall, ""},
        {E::id_OldSemiExposedFloor, ""},
        {E::id_ExposedFloor, "e"},
        {E::id_Skillingzz, "b"},
        {E::id_FlatRoofz, ""},
        {E::id_PitchedRoofsIntegratedInsulation, "a"},
        {E::id_PitchedRoofsInsuBetweenRafters, "a"},
        {E::id_VehicelDoorsz, "k"},
        {E::id_BasementWallV98SAP, "l"},
        {E::id_BasementFloorV98SAP, "m"},
        {E::id_PartyWall, "o"},
        {E::id_PartyFloor, "p"},
        {E::id_PartyCeiling, "q"},
        {E::id_InternalWall, "r"},
        {E::id_InternalFloor, "s"},
        {E::id_InternalCeiling, "t"},
    };
    // One case for each named type: a type added to the names needs its letter here before the
    // test passes again.
    ASSERT_EQ(std::size(cases), ElementTypeNames.size());
    for (const Case& c : cases)
        EXPECT_EQ(ElementSortKey(c.type, guid), QLatin1String(c.letter) + u'|' + guid)
            << static_cast<int>(c.type);
    // The bar has a higher character code (0x7C) than the small letters (0x61 to 0x7A), so a flat
    // roof sorts behind the elements that have a letter, not ahead of them.
    EXPECT_EQ(ElementSortKey(E::id_FlatRoofz, guid), u'|' + guid);
    // With no identifier the key is still the bar, not an empty text.
    EXPECT_EQ(ElementSortKey(E::id_FlatRoofz, QString()), QStringLiteral("|"));

    // Sorted by key, the elements stand roofs, sloping walls, walls, floors, ground floors.
    QStringList keys = {
        ElementSortKey(E::id_GroundFloor, guid), ElementSortKey(E::id_ExposedFloor, guid),
        ElementSortKey(E::id_ExposedWall, guid), ElementSortKey(E::id_Skillingzz, guid),
        ElementSortKey(E::id_PitchedRoofsInsuBetweenRafters, guid)};
    // The keys go in exactly reversed, so a sort that did nothing would be noticed. The identifier
    // is the same in them all, which leaves the order to the letters a, b, c, e, g.
    keys.sort(Qt::CaseInsensitive);
    EXPECT_EQ(keys, (QStringList{ElementSortKey(E::id_PitchedRoofsInsuBetweenRafters, guid),
                                 ElementSortKey(E::id_Skillingzz, guid),
                                 ElementSortKey(E::id_ExposedWall, guid),
                                 ElementSortKey(E::id_ExposedFloor, guid),
                                 ElementSortKey(E::id_GroundFloor, guid)}));
}

TEST(ElementVocabulary, GlassElementSortKeyOfEveryOpeningAndGlass) {
    // Letters of the opening kinds 0 to 6 and of the glazing kinds 0 to 22.
    const char* openingLetters[] = {"", "a", "b", "c", "", "d", "e"};
    // A letter cannot be worked out from the ordinal: kind 4 has "e" while kind 14 has "d". A new
    // kind needs a letter chosen for its place in the sorted list.
    const char* glassLetters[] = {"",  "a", "b", "c", "e", "g", "h", "j", "l", "m", "o", "q",
                                  "r", "t", "d", "f", "i", "k", "n", "p", "s", "u", "y"};
    ASSERT_EQ(std::size(openingLetters), OpeningKindNames.size());
    ASSERT_EQ(std::size(glassLetters), GlazingTypeNames.size());
    // Runs through all 161 pairs. The letters are joined without a separator, so opening 4 with
    // glass 1 gives "a", the same as opening 1 with glass 0; the key cannot be split back into its
    // parts.
    for (int opening = 0; opening < 7; ++opening)
        for (int glass = 0; glass < 23; ++glass)
            EXPECT_EQ(GlassElementSortKey(static_cast<G>(glass), static_cast<W>(opening)),
                      QLatin1String(openingLetters[opening]) + QLatin1String(glassLetters[glass]))
                << opening << " " << glass;
    EXPECT_EQ(GlassElementSortKey(G::id_DblArgonLowESoft, W::id_Window), QStringLiteral("aj"));
    // Neither part has a letter, so the key is empty; unlike ElementSortKey there is no bar left
    // over.
    EXPECT_EQ(GlassElementSortKey(G::id_NewzUndefinedGlassElementType, W::id_FullGlazedDoor),
              QString());
}

TEST(ElementVocabulary, KindTests) {
    struct Case {
        W opening;
        bool windowOrRooflight;
        bool glazed;
        bool glazedWithDoors;
    };
    const Case cases[] = {
        {W::id_UndefinedWindowRooflightDoorElement, false, false, false},
        {W::id_Window, true, true, true},
        {W::id_SolidDoor, false, false, false},
        {W::id_HalfGlazedDoor, false, false, true},
        {W::id_FullGlazedDoor, false, false, true},
        {W::id_RLightDblUnder70, true, true, true},
        {W::id_RLightDblOver70, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.opening));
        EXPECT_EQ(IsWindowOrRooflight(c.opening), c.windowOrRooflight);
        // The second argument decides whether half and fully glazed doors count as glazed. The
        // solid door and the undefined opening stay out either way.
        EXPECT_EQ(IsGlazedOpening(c.opening, false), c.glazed);
        EXPECT_EQ(IsGlazedOpening(c.opening, true), c.glazedWithDoors);
    }
    // Metal frames are the ordinals 3 to 8, so a frame kind inserted below 3 would move the
    // boundary.
    for (int frame = 0; frame <= 8; ++frame)
        EXPECT_EQ(IsMetalFrame(static_cast<NewSAPWindowFrames>(frame)), frame >= 3) << frame;
    // False for types 4 and 5 alone; the undefined type 0 therefore answers true.
    for (int type = 0; type <= 19; ++type)
        EXPECT_EQ(IsNotOldSemiExposedType(static_cast<E>(type)), type != 4 && type != 5) << type;
}

} // namespace
