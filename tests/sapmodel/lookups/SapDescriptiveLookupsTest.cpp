/*
 * Checks the lookups that turn codes into descriptive texts, texts into codes, and one set of
 * codes into another. Most tests run a table of inputs and expected results that includes values
 * just outside the valid range, because the lookups differ in how they report those: -1, 0, an
 * error text, an undefined enum value or the input itself. Where two lookups are inverses, such as
 * the dwelling names and the orientations, the test also runs one on the result of the other.
 */
#include "sapmodel/lookups/SapDescriptiveLookups.h"

#include "sapmodel/texts/SapDwellingLists.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(AgeBandToYears, EachCountryColumnAndBadInput) {
    struct Case {
        char band;
        const char* englandWales;
        const char* scotland;
        const char* northernIreland;
    };
    const Case cases[] = {
        {'A', "before 1900", "before 1919", "before 1919"},
        {'B', "1900-1929", "1919-1929", "1919-1929"},
        {'C', "1930-1949", "1930-1949", "1930-1949"},
        {'D', "1950-1966", "1950-1964", "1950-1973"},
        {'E', "1967-1975", "1965-1975", "1974-1977"},
        {'F', "1976-1982", "1976-1983", "1978-1985"},
        {'G', "1983-1990", "1984-1991", "1986-1991"},
        {'H', "1991-1995", "1992-1998", "1992-1999"},
        {'I', "1996-2002", "1999-2002", "2000-2006"},
        {'J', "2003-2006", "2003-2007", "not applicable"},
        {'K', "2007 onwards", "2008 onwards", "2007 onwards"},
        {'L', "Error", "Error", "Error"},
        {'a', "Error", "Error", "Error"},
        {'@', "Error", "Error", "Error"},
    };
    for (const Case& c : cases) {
        // England and Wales share a column. The last three bands are the letter after K, a
        // lower-case letter and the character just before A, so both ends of the range and the
        // case are covered.
        const QChar band(c.band);
        EXPECT_EQ(AgeBandToYears(band, Countries::id_England), QLatin1String(c.englandWales));
        EXPECT_EQ(AgeBandToYears(band, Countries::id_Wales), QLatin1String(c.englandWales));
        EXPECT_EQ(AgeBandToYears(band, Countries::id_Scotland), QLatin1String(c.scotland));
        EXPECT_EQ(AgeBandToYears(band, Countries::id_NortherIreland),
                  QLatin1String(c.northernIreland));
        // These two countries have no column, so even a valid band gives "Error".
        EXPECT_EQ(AgeBandToYears(band, Countries::id_Jersey), QLatin1String("Error"));
        EXPECT_EQ(AgeBandToYears(band, Countries::id_SoutherIreland), QLatin1String("Error"));
    }
}

TEST(DwellingTypes, PositionsAndTheirPropertyTypesLevelsAndBuiltForms) {
    struct Case {
        const char* name;
        int index;
        int propertyType;
        int flatLevel;
        int builtForm;
    };
    // Property types are 0 house, 1 bungalow, 2 flat and 3 maisonette; levels run from 1 for
    // ground to 3 for top. The list has mid-terrace before end-terrace, but their built forms are
    // 4 and 3, so a built form is not simply the position plus one. Basement homes and names not
    // found also give property type 0, so that value alone does not tell a house.
    const Case cases[] = {
        {"Detached house", 0, 0, -1, 1},        {"Semi-detached house", 1, 0, -1, 2},
        {"Mid-terrace house", 2, 0, -1, 4},     {"End-terrace house", 3, 0, -1, 3},
        {"Detached bungalow", 4, 1, -1, 1},     {"Semi-detached bungalow", 5, 1, -1, 2},
        {"Mid-terrace bungalow", 6, 1, -1, 4},  {"End-terrace bungalow", 7, 1, -1, 3},
        {"Ground-floor flat", 8, 2, 1, -1},     {"Mid-floor flat", 9, 2, 2, -1},
        {"Top-floor flat", 10, 2, 3, -1},       {"Ground-floor maisonette", 11, 3, 1, -1},
        {"Mid-floor maisonette", 12, 3, 2, -1}, {"Top-floor maisonette", 13, 3, 3, -1},
        {"Basement flat", 14, 0, -1, -1},       {"Basement maisonette", 15, 0, -1, -1},
        {"Park home", -1, 0, -1, -1}, // the 17th name is not searched
        {"detached house", -1, 0, -1, -1},      {"", -1, 0, -1, -1},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(DwellingTypeIndex(name), c.index) << c.name;
        EXPECT_EQ(DwellingTypeToPropertyType(name), c.propertyType) << c.name;
        EXPECT_EQ(DwellingTypeToFlatLevel(name), c.flatLevel) << c.name;
        EXPECT_EQ(DwellingTypeToBuiltForm(name), c.builtForm) << c.name;
    }
    // The translation does cover the 17th name, which the position lookup leaves out, and it
    // returns an unknown name unchanged.
    EXPECT_EQ(DwellingTypeToWelsh(QStringLiteral("Park home")),
              QStringLiteral("Cartref mewn parc"));
    EXPECT_EQ(DwellingTypeToWelsh(QStringLiteral("Detached house")), QStringLiteral("Tŷ ar wahân"));
    EXPECT_EQ(DwellingTypeToWelsh(QStringLiteral("Castle")), QStringLiteral("Castle"));
}

TEST(DwellingTypes, NameOfAPropertyTypeAndBuiltFormReadsBackAsThem) {
    // Houses and bungalows of every built form give the name whose property type and built form
    // they are: an end-terrace (3) is the end-terrace house, not the mid-terrace one.
    for (int propertyType = 0; propertyType <= 1; ++propertyType) {
        for (int builtForm = 1; builtForm <= 4; ++builtForm) {
            const QString name = DwellingTypeName(propertyType, builtForm);
            // Going through the name and back must return both codes for all eight pairs, which
            // fails if either direction swaps the two terrace forms.
            EXPECT_EQ(DwellingTypeToPropertyType(name), propertyType) << name.toStdString();
            EXPECT_EQ(DwellingTypeToBuiltForm(name), builtForm) << name.toStdString();
        }
    }
    EXPECT_EQ(DwellingTypeName(0, 3), QStringLiteral("End-terrace house"));
    EXPECT_EQ(DwellingTypeName(1, 4), QStringLiteral("Mid-terrace bungalow"));
    // For flats and maisonettes the built form is ignored, even when it is out of range, and the
    // ground-floor name is given.
    EXPECT_EQ(DwellingTypeName(2, 5), QStringLiteral("Ground-floor flat"));
    EXPECT_EQ(DwellingTypeName(3, 0), QStringLiteral("Ground-floor maisonette"));
    // A house with a built form above 4, or a property type above 3, gives an error text that
    // repeats both numbers.
    EXPECT_EQ(DwellingTypeName(0, 5), QStringLiteral("Error 0 5"));
    EXPECT_EQ(DwellingTypeName(4, 1), QStringLiteral("Error 4 1"));
    // This check ignores case, while DwellingTypeIndex above does not find "detached house".
    EXPECT_TRUE(IsHouseOrBungalow(QStringLiteral("Detached House")));
    EXPECT_TRUE(IsHouseOrBungalow(QStringLiteral("mid-terrace bungalow")));
    EXPECT_FALSE(IsHouseOrBungalow(QStringLiteral("Top-floor flat")));
}

TEST(RatingTexts, RegionsRatingsStarsAndTheScheme) {
    // The index is the position in the region list, counted from 0 for "Undefined", and -1 means
    // not found.
    EXPECT_EQ(SAPRegionIndex(QStringLiteral("Undefined")), 0);
    EXPECT_EQ(SAPRegionIndex(QStringLiteral("Borders")), 1);
    EXPECT_EQ(SAPRegionIndex(QStringLiteral("Western Isles")), 21);
    EXPECT_EQ(SAPRegionIndex(QStringLiteral("Atlantis")), -1);

    const char* ratings[] = {"-", "Very Poor", "Poor", "Average", "Good", "Very Good"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(EfficiencyRatingIndex(QString::fromUtf8(ratings[i])), i);
    // The rating must match in case as well.
    EXPECT_EQ(EfficiencyRatingIndex(QStringLiteral("poor")), -1);
    // The two lowest ratings are replaced by "Compliant"; others, and the dash for no rating, pass
    // through.
    EXPECT_EQ(RatingTextOrCompliant(QStringLiteral("Very Poor")), QStringLiteral("Compliant"));
    EXPECT_EQ(RatingTextOrCompliant(QStringLiteral("Poor")), QStringLiteral("Compliant"));
    EXPECT_EQ(RatingTextOrCompliant(QStringLiteral("Good")), QStringLiteral("Good"));
    EXPECT_EQ(RatingTextOrCompliant(QStringLiteral("-")), QStringLiteral("-"));

    // Index 0 is a figure dash, a different character from the plain hyphen tested below.
    // StarRatingIndex takes both as 0, while StarsTextToNumber gives -1 for both.
    const QString stars[] = {QStringLiteral("\u2012"), QStringLiteral("★☆☆☆☆"),
                             QStringLiteral("★★☆☆☆"),  QStringLiteral("★★★☆☆"),
                             QStringLiteral("★★★★☆"),  QStringLiteral("★★★★★")};
    EXPECT_EQ(StarsTextToNumber(stars[0]), -1);
    EXPECT_EQ(StarRatingIndex(stars[0]), 0);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(StarsTextToNumber(stars[n]), n);
        EXPECT_EQ(StarRatingIndex(stars[n]), n);
    }
    EXPECT_EQ(StarRatingIndex(QStringLiteral("-")), 0);
    // Asterisks are not star characters, so five of them are not a rating of 5.
    EXPECT_EQ(StarRatingIndex(QStringLiteral("*****")), -1);
    EXPECT_EQ(StarsTextToNumber(QStringLiteral("-")), -1);

    EXPECT_EQ(AccreditationSchemeIndex(QStringLiteral("Ostrel")), 1);
    EXPECT_EQ(AccreditationSchemeIndex(QStringLiteral("Other")), 0);
}

TEST(OverheatingLikelihood, ThresholdsAndTexts) {
    struct Case {
        double t;
        int likelihood;
        const char* text;
        const char* shortText;
    };
    // Each threshold, 20.5, 22 and 23.5, belongs to the higher class. NaN must end in class 1:
    // since comparisons with it are false, a chain of "less than" tests would let it fall through
    // to the highest class.
    const Case cases[] = {
        {std::nan(""), 1, "Not significant", "Not sig."},
        {20.49, 1, "Not significant", "Not sig."},
        {20.5, 2, "Slight", "Slight"},
        {21.99, 2, "Slight", "Slight"},
        {22, 3, "Medium", "Medium"},
        {23.49, 3, "Medium", "Medium"},
        {23.5, 4, "High", "High"},
        {30, 4, "High", "High"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getOverheatingLikelihood(c.t), c.likelihood) << c.t;
        EXPECT_EQ(getOverheatingLikelihoodStr(false, c.t), QLatin1String(c.text)) << c.t;
        // The short text differs from the long one in the lowest class only.
        EXPECT_EQ(getOverheatingLikelihoodStr(true, c.t), QLatin1String(c.shortText)) << c.t;
    }
}

TEST(ElementKinds, CategoriesHeatLossAndBasicKinds) {
    // The position in this array is the element kind, so the empty entries are kinds without a
    // category and must keep their places.
    const char* categories[] = {"",
                                "Roofs",
                                "Walls",
                                "Ground floors",
                                "",
                                "",
                                "Exposed floors",
                                "Roofs",
                                "Roofs",
                                "Roofs",
                                "Roofs",
                                "",
                                "Basement walls",
                                "Basement floors",
                                "Party walls",
                                "Party floors",
                                "Party ceilings",
                                "Internal Walls",
                                "Internal floors",
                                "Internal ceilings"};
    for (int kind = 0; kind < 20; ++kind) {
        EXPECT_EQ(ElementKindToCategory(kind), QLatin1String(categories[kind])) << kind;
        EXPECT_EQ(ElementKindLosesHeat(kind), kind < 15) << kind;
        // The roof kinds 7 to 10 become 1, and basement walls (12) and floors (13) become plain
        // walls (2) and ground floors (3). The other kinds stay as they are, so kind 14 gives 14.
        const int basic = kind >= 7 && kind <= 10 ? 1 : kind == 12 ? 2 : kind == 13 ? 3 : kind;
        EXPECT_EQ(ElementKindToBasicKind(kind), basic) << kind;
    }
    EXPECT_EQ(ElementKindToCategory(20), QString());
    EXPECT_EQ(ElementKindToCategory(-1), QString());
    // Kind 20 has no category yet counts as losing heat, so the rule excludes kinds 15 to 19 and
    // is not a plain "below 15".
    EXPECT_TRUE(ElementKindLosesHeat(20));

    // Rows count from 1 and do not follow the order of the kinds: row 2 is kind 5 and row 4 is
    // kind 10. A row outside 1 to 9 gives -1.
    const int rowKinds[] = {1, 5, 6, 10, 7, 2, 3, 4, 11};
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(ComplianceRowElementKind(row), rowKinds[row - 1]) << row;
    EXPECT_EQ(ComplianceRowElementKind(0), -1);
    EXPECT_EQ(ComplianceRowElementKind(10), -1);
}

TEST(ConvertOldGlazingType, EveryCodeWithAndWithoutSoftCoat) {
    using G = GlassElementTypesNew;
    using W = WindowRooflightDoorElements;
    struct Case {
        int code;
        G hard;
        G soft;
        W kind;
    };
    // The soft coat changes the result for codes 3 and 5 only, the low-emissivity types. Codes 7
    // to 10 carry the glazing and the door form together, and 11, a solid door, has no glass type.
    // Codes 0 and 14 lie just outside the range and must set both outputs to undefined.
    const Case cases[] = {
        {1, G::id_zSng, G::id_zSng, W::id_Window},
        {2, G::id_DblAir, G::id_DblAir, W::id_Window},
        {3, G::id_DblAirLowEHard, G::id_DblAirLowESoft, W::id_Window},
        {4, G::id_DblArgon, G::id_DblArgon, W::id_Window},
        {5, G::id_DblArgonLowEHard, G::id_DblArgonLowESoft, W::id_Window},
        {6, G::id_TrpAir, G::id_TrpAir, W::id_Window},
        {7, G::id_zSng, G::id_zSng, W::id_FullGlazedDoor},
        {8, G::id_zSng, G::id_zSng, W::id_HalfGlazedDoor},
        {9, G::id_DblAir, G::id_DblAir, W::id_FullGlazedDoor},
        {10, G::id_DblAir, G::id_DblAir, W::id_HalfGlazedDoor},
        {11, G::id_NewzUndefinedGlassElementType, G::id_NewzUndefinedGlassElementType,
         W::id_SolidDoor},
        {12, G::id_DblAir, G::id_DblAir, W::id_RLightDblUnder70},
        {13, G::id_DblAir, G::id_DblAir, W::id_RLightDblOver70},
        {0, G::id_NewzUndefinedGlassElementType, G::id_NewzUndefinedGlassElementType,
         W::id_UndefinedWindowRooflightDoorElement},
        {14, G::id_NewzUndefinedGlassElementType, G::id_NewzUndefinedGlassElementType,
         W::id_UndefinedWindowRooflightDoorElement},
    };
    for (const Case& c : cases) {
        for (const bool soft : {false, true}) {
            GlassElementTypesNew type = G::id_TrpArgon; // overwritten in every case
            WindowRooflightDoorElements kind = W::id_RLightDblOver70;
            ConvertOldGlazingType(c.code, soft, type, kind);
            EXPECT_EQ(type, soft ? c.soft : c.hard) << c.code << " soft " << soft;
            EXPECT_EQ(kind, c.kind) << c.code;
        }
    }
}

TEST(Orientations, AzimuthsAndCompassAndRelativeSides) {
    // Codes 1 to 8 go round the compass in steps of 45 degrees, so code 3 is 90.
    for (int o = 1; o <= 8; ++o)
        EXPECT_EQ(OrientationToAzimuth(static_cast<Orientations>(o)), (o - 1) * 45);
    EXPECT_EQ(OrientationToAzimuth(Orientations::id_EW), 90);
    // Horizontal and undefined also give 0, so a caller that must tell them from code 1 has to
    // look at the orientation and not at the azimuth.
    EXPECT_EQ(OrientationToAzimuth(Orientations::id_Horizontal), 0);
    EXPECT_EQ(OrientationToAzimuth(Orientations::id_UndefinedOrientation), 0);

    using R = NewBuildingOrientations;
    // The side is a clockwise turn added to the front's direction, wrapping at 360. The back of a
    // west front is 270 + 180 = 450, which is 90 or east; the front left of a north-east front is
    // 45 + 315 = 360, which is north.
    EXPECT_EQ(CompassOrientation(R::id_Front, Orientations::id_SW), Orientations::id_SW);
    EXPECT_EQ(CompassOrientation(R::id_Right, Orientations::id_N), Orientations::id_E);
    EXPECT_EQ(CompassOrientation(R::id_Back, Orientations::id_W), Orientations::id_E);
    EXPECT_EQ(CompassOrientation(R::id_FrontLeft, Orientations::id_N), Orientations::id_NW);
    EXPECT_EQ(CompassOrientation(R::id_FrontLeft, Orientations::id_NE), Orientations::id_N);
    // A front of east/west gives east/west whatever the side; the top of a house facing north is
    // horizontal.
    for (int relative = 0; relative <= 10; ++relative)
        EXPECT_EQ(CompassOrientation(static_cast<R>(relative), Orientations::id_EW),
                  Orientations::id_EW);
    EXPECT_EQ(CompassOrientation(R::id_Top, Orientations::id_N), Orientations::id_Horizontal);
    // Left and right of a north front are west and east together, hence the combined value.
    EXPECT_EQ(CompassOrientation(R::id_LeftRight, Orientations::id_N), Orientations::id_EW);

    for (int front = 1; front <= 8; ++front)
        for (int relative = 1; relative <= 8; ++relative) {
            const auto side = static_cast<R>(relative);
            const auto facing = static_cast<Orientations>(front);
            // For all 64 pairs of side and front, finding the side again from the compass
            // direction must undo the turn, including those that wrap past north.
            EXPECT_EQ(RelativeOrientation(CompassOrientation(side, facing), facing), side);
        }
    // Horizontal matches none of the eight sides. The way back from the top of a house is
    // therefore undefined, although CompassOrientation accepts the top.
    EXPECT_EQ(RelativeOrientation(Orientations::id_Horizontal, Orientations::id_N),
              R::id_UndefinedNewBuildingOrientation);
    // With a front of east/west every side is east/west: the last side is taken.
    EXPECT_EQ(RelativeOrientation(Orientations::id_EW, Orientations::id_EW), R::id_FrontLeft);
}

TEST(ProductStatusMessage, ByStatusAndTable) {
    // The table key matters for status 4 only, so the other statuses are called with an empty one.
    EXPECT_EQ(ProductStatusMessage(1, {}),
              QStringLiteral("The selected product is \"illustrative (non-existent)\" and cannot "
                             "be used in your SAP assesment."));
    EXPECT_EQ(ProductStatusMessage(2, {}), QStringLiteral("under investigation"));
    EXPECT_EQ(ProductStatusMessage(3, {}), QStringLiteral("not valid"));
    // Three table keys share one methodology name, so each must give the same sentence.
    for (const char* key : {"$103,206", "$104,208", "$105,210"})
        EXPECT_EQ(ProductStatusMessage(4, QString::fromUtf8(key)),
                  QStringLiteral("The SAP Gas and Oil Boiler methodology is currently being "
                                 "reviewed. This entry may change."))
            << key;
    // A key without a known name is quoted in the message itself, so the text still says which
    // table it came from.
    EXPECT_EQ(ProductStatusMessage(4, QStringLiteral("$313,413")),
              QStringLiteral("The SAP Unknow Table Format \"$313,413\" methodology is currently "
                             "being reviewed. This entry may change."));
    // Both neighbours of the valid range 1 to 4 give the fallback text.
    EXPECT_EQ(ProductStatusMessage(0, {}), QStringLiteral("unknown"));
    EXPECT_EQ(ProductStatusMessage(5, {}), QStringLiteral("unknown"));
}
