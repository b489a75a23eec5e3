/*
 * Maps the codes, names and positions used in SAP dwelling data to one another and to the words
 * shown in reports. The functions keep no state; most search a fixed list of names or index a
 * small table, so the order of those lists is part of the logic. The dwelling type functions all
 * go through the position of a name in DwellingTypeNames, and the property type, flat level and
 * built form are read from ranges of that position. Input that matches nothing gets a fallback
 * that differs by function, such as -1, 0, an error text or the input itself.
 */
#include "sapmodel/lookups/SapDescriptiveLookups.h"

#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapCertificateTexts.h"
#include "sapmodel/texts/SapDwellingLists.h"

#include <QStringView>

#include <array>
#include <cmath>

namespace {

// RdSAP age bands A to K: the years in England and Wales, in Scotland and in Northern Ireland.
constexpr std::array<std::array<QStringView, 3>, 11> kAgeBandYears{{
    {u"before 1900", u"before 1919", u"before 1919"},    // A
    {u"1900-1929", u"1919-1929", u"1919-1929"},          // B
    {u"1930-1949", u"1930-1949", u"1930-1949"},          // C
    {u"1950-1966", u"1950-1964", u"1950-1973"},          // D
    {u"1967-1975", u"1965-1975", u"1974-1977"},          // E
    {u"1976-1982", u"1976-1983", u"1978-1985"},          // F
    {u"1983-1990", u"1984-1991", u"1986-1991"},          // G
    {u"1991-1995", u"1992-1998", u"1992-1999"},          // H
    {u"1996-2002", u"1999-2002", u"2000-2006"},          // I
    {u"2003-2006", u"2003-2007", u"not applicable"},     // J
    {u"2007 onwards", u"2008 onwards", u"2007 onwards"}, // K
}};

// Dwelling types searched by name: all but the last ("Park home").
constexpr int kSearchedDwellingTypes = 16;

// Compares whole names with letter case significant and returns the first match, or -1. A count
// below N leaves the tail of the list out of the search; a larger one is held to N.
template <std::size_t N>
int positionIn(const std::array<QStringView, N>& names, const QString& name,
               std::size_t count = N) {
    for (std::size_t i = 0; i < count && i < N; ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

// The first position of each property type's names among the dwelling types, and the offset
// of a built form 1 to 4 from it (detached, semi-detached, end-terrace, mid-terrace; the list
// has mid-terrace before end-terrace).
constexpr std::array<int, 4> kBuiltFormOffsets{0, 1, 3, 2};

// Element kinds 0 to 19 and their report categories.
constexpr std::array<QStringView, 20> kElementCategories{
    u"",                  // 0
    u"Roofs",             // 1
    u"Walls",             // 2
    u"Ground floors",     // 3
    u"",                  // 4
    u"",                  // 5
    u"Exposed floors",    // 6
    u"Roofs",             // 7
    u"Roofs",             // 8
    u"Roofs",             // 9
    u"Roofs",             // 10
    u"",                  // 11
    u"Basement walls",    // 12
    u"Basement floors",   // 13
    u"Party walls",       // 14
    u"Party floors",      // 15
    u"Party ceilings",    // 16
    u"Internal Walls",    // 17
    u"Internal floors",   // 18
    u"Internal ceilings", // 19
};

// Element kinds of rows 1 to 9 of the elemental U-value compliance table.
constexpr std::array<int, 9> kComplianceRowKinds{1, 5, 6, 10, 7, 2, 3, 4, 11};

// One old code stands for both a glass type and an opening kind. The two glass types differ just
// for codes 3 and 5, the low-E ones, where the soft coating replaces the hard one.
struct OldGlazingCode {
    GlassElementTypesNew Type;
    GlassElementTypesNew TypeWithLowESoft;
    WindowRooflightDoorElements Kind;
};

// Glazing codes 1 to 13 of the old single-dwelling SAP file.
constexpr std::array<OldGlazingCode, 13> kOldGlazingCodes{{
    {GlassElementTypesNew::id_zSng, GlassElementTypesNew::id_zSng,
     WindowRooflightDoorElements::id_Window},
    {GlassElementTypesNew::id_DblAir, GlassElementTypesNew::id_DblAir,
     WindowRooflightDoorElements::id_Window},
    {GlassElementTypesNew::id_DblAirLowEHard, GlassElementTypesNew::id_DblAirLowESoft,
     WindowRooflightDoorElements::id_Window},
    {GlassElementTypesNew::id_DblArgon, GlassElementTypesNew::id_DblArgon,
     WindowRooflightDoorElements::id_Window},
    {GlassElementTypesNew::id_DblArgonLowEHard, GlassElementTypesNew::id_DblArgonLowESoft,
     WindowRooflightDoorElements::id_Window},
    {GlassElementTypesNew::id_TrpAir, GlassElementTypesNew::id_TrpAir,
     WindowRooflightDoorElements::id_Window},
    {GlassElementTypesNew::id_zSng, GlassElementTypesNew::id_zSng,
     WindowRooflightDoorElements::id_FullGlazedDoor},
    {GlassElementTypesNew::id_zSng, GlassElementTypesNew::id_zSng,
     WindowRooflightDoorElements::id_HalfGlazedDoor},
    {GlassElementTypesNew::id_DblAir, GlassElementTypesNew::id_DblAir,
     WindowRooflightDoorElements::id_FullGlazedDoor},
    {GlassElementTypesNew::id_DblAir, GlassElementTypesNew::id_DblAir,
     WindowRooflightDoorElements::id_HalfGlazedDoor},
    {GlassElementTypesNew::id_NewzUndefinedGlassElementType,
     GlassElementTypesNew::id_NewzUndefinedGlassElementType,
     WindowRooflightDoorElements::id_SolidDoor},
    {GlassElementTypesNew::id_DblAir, GlassElementTypesNew::id_DblAir,
     WindowRooflightDoorElements::id_RLightDblUnder70},
    {GlassElementTypesNew::id_DblAir, GlassElementTypesNew::id_DblAir,
     WindowRooflightDoorElements::id_RLightDblOver70},
}};

// Table keys of the gas and oil boiler tables of the product database.
constexpr std::array<QStringView, 3> kGasAndOilBoilerTables{u"$103,206", u"$104,208", u"$105,210"};

// Values 1 to 8 are the compass points in steps of 45 degrees, which the modulo arithmetic below
// relies on; other orientation values must be kept out of it.
bool isCompass(int Orientation) {
    return Orientation >= 1 && Orientation <= 8;
}

} // namespace

QString AgeBandToYears(QChar Band, Countries Country) {
    int column = -1;
    switch (Country) {
    case Countries::id_England:
    case Countries::id_Wales:
        column = 0;
        break;
    case Countries::id_Scotland:
        column = 1;
        break;
    case Countries::id_NortherIreland:
        column = 2;
        break;
    default:
        break;
    }
    // The band letter is its row: "E" gives 4, so Scotland reads "1965-1975". A lower-case "e"
    // gives 36, which is past the table and ends in "Error".
    const int row = Band.unicode() - u'A';
    if (column < 0 || row < 0 || row >= static_cast<int>(kAgeBandYears.size()))
        return QStringLiteral("Error");
    return kAgeBandYears[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
        .toString();
}

// The shortened search makes "Park home" return -1 like an unknown name, so the functions built on
// this one give it their fallback.
int DwellingTypeIndex(const QString& Name) {
    return positionIn(DwellingTypeNames, Name, kSearchedDwellingTypes);
}

// Searches the full list, "Park home" included. The Welsh list must keep the order of the English
// one, since the position found in one is used in the other.
QString DwellingTypeToWelsh(const QString& Name) {
    const int position = positionIn(DwellingTypeNames, Name);
    return position < 0 ? Name
                        : DwellingTypeNamesWelsh[static_cast<std::size_t>(position)].toString();
}

// Positions 4 to 7 are type 1, 8 to 10 type 2 and 11 to 13 type 3. Type 0 covers positions 0 to 3
// but also the remaining positions and names not found, so a result of 0 does not prove that the
// name was recognised.
int DwellingTypeToPropertyType(const QString& Name) {
    const int position = DwellingTypeIndex(Name);
    if (position >= 4 && position <= 7)
        return 1;
    if (position >= 8 && position <= 10)
        return 2;
    if (position >= 11 && position <= 13)
        return 3;
    return 0;
}

// Types 2 and 3 each hold three consecutive entries, one for each level: position 9 is level 2 of
// type 2, and position 12 is level 2 of type 3.
int DwellingTypeToFlatLevel(const QString& Name) {
    switch (DwellingTypeIndex(Name)) {
    case 8:
    case 11:
        return 1;
    case 9:
    case 12:
        return 2;
    case 10:
    case 13:
        return 3;
    default:
        return -1;
    }
}

// Reverses kBuiltFormOffsets: the third entry of each group of four is form 4 and the fourth is
// form 3. A change to the order of the list has to be made in both places.
int DwellingTypeToBuiltForm(const QString& Name) {
    switch (DwellingTypeIndex(Name)) {
    case 0:
    case 4:
        return 1;
    case 1:
    case 5:
        return 2;
    case 2:
    case 6:
        return 4;
    case 3:
    case 7:
        return 3;
    default:
        return -1;
    }
}

QString DwellingTypeName(int PropertyType, int BuiltForm) {
    int position = -1;
    // Type 1 with form 3 gives 1 * 4 + 3 = 7, which DwellingTypeToBuiltForm turns back into 3.
    // Types 2 and 3 ignore the built form and take the first name of their group, the one with
    // flat level 1.
    if ((PropertyType == 0 || PropertyType == 1) && BuiltForm >= 1 && BuiltForm <= 4)
        position = PropertyType * 4 + kBuiltFormOffsets[static_cast<std::size_t>(BuiltForm - 1)];
    else if (PropertyType == 2)
        position = 8;
    else if (PropertyType == 3)
        position = 11;
    if (position < 0)
        return QStringLiteral("Error %1 %2").arg(PropertyType).arg(BuiltForm);
    return DwellingTypeNames[static_cast<std::size_t>(position)].toString();
}

// Looks for the word anywhere in the text, whatever its letter case, so "Detached bungalow"
// matches without being in the list of dwelling types.
bool IsHouseOrBungalow(const QString& Text) {
    const QString upper = Text.toUpper();
    return upper.contains(QLatin1String("HOUSE")) || upper.contains(QLatin1String("BUNGALOW"));
}

int SAPRegionIndex(const QString& Name) {
    return positionIn(SAPRegionNames, Name);
}

int EfficiencyRatingIndex(const QString& Text) {
    return positionIn(EfficiencyRatingWords, Text);
}

// Positions 1 and 2 of the rating words become one result; a text at another position, or not in
// the list, passes through unchanged.
QString RatingTextOrCompliant(const QString& Text) {
    const int index = EfficiencyRatingIndex(Text);
    return index == 1 || index == 2 ? QStringLiteral("Compliant") : Text;
}

// The position in StarTexts is the number of stars. Entry 0 is reported as -1, the same as a text
// that is not found, unlike in StarRatingIndex.
int StarsTextToNumber(const QString& Text) {
    const int index = positionIn(StarTexts, Text);
    return index >= 1 ? index : -1;
}

// Accepts "-" as another spelling of entry 0, so 0 is a valid result here and -1 means not found.
int StarRatingIndex(const QString& Text) {
    if (Text == QLatin1String("-"))
        return 0;
    return positionIn(StarTexts, Text);
}

int AccreditationSchemeIndex(const QString& Text) {
    return Text == AccreditationSchemeName ? 1 : 0;
}

int getOverheatingLikelihood(double T) {
    // A value that is not a number fails each comparison and would fall through to level 4, so it
    // is caught here and given level 1. The bounds belong to the level above them: 20.5 is level
    // 2, 22 is level 3 and 23.5 is level 4.
    if (std::isnan(T) || T < 20.5)
        return 1;
    if (T < 22)
        return 2;
    if (T < 23.5)
        return 3;
    return 4;
}

// Short changes the wording of level 1 alone; the other levels have a single form.
QString getOverheatingLikelihoodStr(bool Short, double T) {
    switch (getOverheatingLikelihood(T)) {
    case 1:
        return Short ? QStringLiteral("Not sig.") : QStringLiteral("Not significant");
    case 2:
        return QStringLiteral("Slight");
    case 3:
        return QStringLiteral("Medium");
    default:
        return QStringLiteral("High");
    }
}

QString ElementKindToCategory(int Kind) {
    return TableEntry(kElementCategories, Kind).toString();
}

// Kinds 15 to 19, from party floors to internal ceilings, are the ones left out. Party walls, kind
// 14, count as losing heat, and so does a number outside the table.
bool ElementKindLosesHeat(int Kind) {
    return Kind < 15 || Kind > 19;
}

// Folds the roof variants 7 to 10 into 1, basement walls into 2 and basement floors into 3. Other
// kinds stay as they are, including exposed floors, kind 6.
int ElementKindToBasicKind(int Kind) {
    if (Kind >= 7 && Kind <= 10)
        return 1;
    if (Kind == 12)
        return 2;
    if (Kind == 13)
        return 3;
    return Kind;
}

// Rows count from 1: row 4 reads the fourth entry, kind 10. A row outside 1 to 9 gives -1.
int ComplianceRowElementKind(int Row) {
    return TableEntry(kComplianceRowKinds, Row - 1, -1);
}

void ConvertOldGlazingType(int Code, bool LowESoft, GlassElementTypesNew& GlassType,
                           WindowRooflightDoorElements& OpeningKind) {
    // Both outputs are set on this path too, so no earlier value survives. To detect an unknown
    // code test OpeningKind, because code 11, a solid door, also has an undefined glass type.
    if (Code < 1 || Code > static_cast<int>(kOldGlazingCodes.size())) {
        GlassType = GlassElementTypesNew::id_NewzUndefinedGlassElementType;
        OpeningKind = WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement;
        return;
    }
    const OldGlazingCode& code = kOldGlazingCodes[static_cast<std::size_t>(Code - 1)];
    GlassType = LowESoft ? code.TypeWithLowESoft : code.Type;
    OpeningKind = code.Kind;
}

// Point 1 is 0 degrees and point 8 is 315. The combined id_EW is treated as 90, the same as point
// 3, and orientations without a direction give 0.
int OrientationToAzimuth(Orientations Orientation) {
    const int value = static_cast<int>(Orientation);
    if (isCompass(value))
        return (value - 1) * 45;
    return Orientation == Orientations::id_EW ? 90 : 0;
}

Orientations CompassOrientation(NewBuildingOrientations Relative, Orientations Front) {
    const int relative = static_cast<int>(Relative);
    const int front = static_cast<int>(Front);
    // Both values count from 1, so each loses 1 before the sum and the result gains 1 after the
    // wrap. Relative 1 is the front itself; front 7 with relative 4 gives (6 + 3) % 8 + 1 = 2.
    if (isCompass(relative) && isCompass(front))
        return static_cast<Orientations>((front - 1 + relative - 1) % 8 + 1);
    if (Relative == NewBuildingOrientations::id_Top && Front != Orientations::id_EW)
        return Orientations::id_Horizontal;
    return Orientations::id_EW;
}

// Inverts CompassOrientation by trying its eight sides. With a compass front these give eight
// different directions, so at most one matches, and the result stays undefined when Compass is not
// one of them.
NewBuildingOrientations RelativeOrientation(Orientations Compass, Orientations Front) {
    NewBuildingOrientations found = NewBuildingOrientations::id_UndefinedNewBuildingOrientation;
    for (int relative = 1; relative <= 8; ++relative) {
        const auto side = static_cast<NewBuildingOrientations>(relative);
        if (CompassOrientation(side, Front) == Compass)
            found = side;
    }
    return found;
}

// TableKey matters for status 4 alone, where it must equal one of the boiler table keys in full;
// another key is quoted in the message instead.
QString ProductStatusMessage(int Status, const QString& TableKey) {
    switch (Status) {
    case 1:
        return QStringLiteral("The selected product is \"illustrative (non-existent)\" and cannot "
                              "be used in your SAP assesment.");
    case 2:
        return QStringLiteral("under investigation");
    case 3:
        return QStringLiteral("not valid");
    case 4: {
        bool gasAndOil = false;
        for (QStringView key : kGasAndOilBoilerTables)
            gasAndOil = gasAndOil || TableKey == key;
        const QString methodology =
            gasAndOil ? QStringLiteral("Gas and Oil Boiler")
                      : QStringLiteral("Unknow Table Format \"%1\"").arg(TableKey);
        return QStringLiteral("The SAP %1 methodology is currently being reviewed. This entry may "
                              "change.")
            .arg(methodology);
    }
    default:
        return QStringLiteral("unknown");
    }
}
