/*
 * Holds the calculations, built-in lists, row formats and closing checks behind the material
 * dialogs, working on plain values and text without touching a widget. The conversion functions
 * return text ready for a box, and the bridge functions come in pairs that turn widths into a
 * proportion and back. List rows are texts with fields separated by "|", so the closing checks
 * refuse that character in the boxes such rows are made from. A check function stops at its first
 * failure and returns that one message, or an empty list when nothing is wrong.
 */
#include "uvalueui/material/MaterialEditorRules.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "uvalue/model/TLayer.h"

#include <QRegularExpression>
#include <cmath>

double EditorReal(const QString& Text) {
    return LeadingReal(Text);
}

int EditorIntOrMinusOne(const QString& Text) {
    return StrToIntDefault(Text, true);
}

// Thickness comes in millimetres and is divided by 1000 because conductivity is per metre: 100 mm
// at 0.04 W/mK gives 0.1 / 0.04 = 2.5 m²K/W.
QString ResistanceFromConductivity(double mmThickness, double Conductivity) {
    return FormatFixed(Over(mmThickness / 1000, Conductivity), 3);
}

// The inverse of ResistanceFromConductivity: 100 mm with a resistance of 2.5 gives 0.1 / 2.5 =
// 0.04. Both results are rounded for display, so going there and back can change the last digit.
QString ConductivityFromResistance(double mmThickness, double Resistance) {
    return FormatFixed(Over(mmThickness / 1000, Resistance), 3);
}

// Resistivity is per metre of material, so it is multiplied by the thickness in metres: 200 over
// 100 mm gives 20.
QString VapourResistanceFromResistivity(double mmThickness, double Resistivity) {
    return FormatFixed(Resistivity * mmThickness / 1000, 3);
}

QString VapourResistivityFromResistance(double mmThickness, double VapourResistance) {
    return FormatFixed(Over(VapourResistance, mmThickness / 1000), 3);
}

// Decides which box of each pair follows a new thickness. A non-zero conductivity is taken as the
// material's fixed property and the resistance is worked out again; with a zero conductivity the
// resistance is kept and the conductivity derived from it. The vapour pair follows the same rule
// with resistivity first, but is left alone while its boxes are hidden. The member of a pair that
// was not calculated stays as constructed in the result.
ThicknessChangeResult ThicknessChanged(double mmThickness, double Conductivity, double Resistance,
                                       bool VapourBoxesShown, double Resistivity,
                                       double VapourResistance) {
    ThicknessChangeResult result;
    if (Conductivity != 0)
        result.resistance = ResistanceFromConductivity(mmThickness, Conductivity);
    else
        result.conductivity = ConductivityFromResistance(mmThickness, Resistance);
    if (VapourBoxesShown) {
        if (Resistivity != 0)
            result.vapourResistance = VapourResistanceFromResistivity(mmThickness, Resistivity);
        else
            result.vapourResistivity =
                VapourResistivityFromResistance(mmThickness, VapourResistance);
    }
    return result;
}

// Share of the area taken by the first bridge. One way, X1 = 60 and X2 = 540 give 1 - 540 / 600 =
// 0.1. With a second bridge its width X3 joins the total, so 50, 500 and 75 give 50 / 625 = 0.08.
// Other bridge types give 0.
double BridgeProportion(int BridgeType, bool SecondBridge, double X1, double X2, double Y,
                        double X3) {
    switch (BridgeType) {
    case id_BridgedOneWay:
        if (SecondBridge)
            return Over(X1, X1 + X2 + X3);
        return 1 - Over(X2, X1 + X2);
    case id_BridgedTwoWays:
        // The unbridged part is a rectangle X2 by Y inside a repeating cell of X1 + X2 by X1 + Y,
        // and the rest is bridge. For X1 = 100 and X2 = Y = 300 that is 1 - 90000 / 160000 =
        // 0.4375. SecondBridge and X3 play no part here.
        return 1 - Over(X2 * Y, (X1 + X2) * (X1 + Y));
    default:
        return 0;
    }
}

// Solves BridgeProportion for X1 with the other widths held, so a change to either formula needs
// the matching change in the other. One way, p = 0.1 and X2 = 540 give 540 / 0.9 - 540 = 60; with
// a second bridge, p = 0.08, X2 = 500 and X3 = 75 give 46 / 0.92 = 50.
double BridgeWidthFromProportion(int BridgeType, bool SecondBridge, double p, double X2, double Y,
                                 double X3) {
    switch (BridgeType) {
    case id_BridgedOneWay:
        if (SecondBridge)
            return Over(p * (X2 + X3), 1 - p);
        return Over(X2, 1 - p) - X2;
    case id_BridgedTwoWays: {
        // X1² + (X2 + Y) X1 - (p / (1 - p)) X2 Y = 0
        const double b = X2 + Y;
        // For p = 0.4375 and X2 = Y = 300, b is 600 and c is -70000, so the root is 800 and the
        // width (-600 + 800) / 2 = 100, the inverse of the example in BridgeProportion.
        const double c = -Over(p, 1 - p) * X2 * Y;
        // The clamp to zero keeps sqrt from returning NaN when the inputs make the discriminant
        // negative.
        const double root = std::sqrt(std::max(0.0, b * b - 4 * c));
        const double plus = (-b + root) / 2;
        return plus > 0 ? plus : (-b - root) / 2;
    }
    default:
        return 0;
    }
}

// Measured against the same total as the first bridge, so the two proportions can be added: 75 of
// 50 + 500 + 75 is 0.12. A second bridge counts for one-way bridging alone.
double SecondBridgeProportion(int BridgeType, double X1, double X2, double X3) {
    return BridgeType == id_BridgedOneWay ? Over(X3, X1 + X2 + X3) : 0;
}

// The inverse of SecondBridgeProportion: p2 = 0.12 with X1 = 50 and X2 = 500 gives 66 / 0.88 = 75.
double SecondBridgeWidthFromProportion(double p2, double X1, double X2) {
    return Over(p2 * (X1 + X2), 1 - p2);
}

namespace {

// The conductivity is kept as text so that it reaches the box exactly as written here, "50" rather
// than "50.000".
struct MaterialRow {
    const char16_t* name;
    const char16_t* conductivity;
    bool steel;
};

// Bridge materials in list order, with the conductivity each writes (W/mK).
constexpr MaterialRow kBridgeMaterials[] = {
    {u"Timber", u"0.13", false},
    {u"Softwood (~500kg/m\u00b3)", u"0.13", false},
    {u"Hardwood (~700kg/m\u00b3)", u"0.18", false},
    {u"Mortar ext.", u"0.94", false},
    {u"Mortar int.", u"0.88", false},
    {u"Steel studs", u"50", true},
};

} // namespace

// Built once, on the first call, from the same table BridgeMaterialConductivity searches, so each
// name offered can be looked up again.
const QStringList& BridgeMaterialNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const MaterialRow& row : kBridgeMaterials)
            list << QString::fromUtf16(row.name);
        return list;
    }();
    return names;
}

// The whole name has to match, ignoring case; "steel studs" is found but "steel" is not. For a
// name outside the table the empty result tells the caller that there is no default to write.
std::optional<BridgeMaterialDefault> BridgeMaterialConductivity(const QString& Name) {
    for (const MaterialRow& row : kBridgeMaterials)
        if (Name.compare(QString::fromUtf16(row.name), Qt::CaseInsensitive) == 0)
            return BridgeMaterialDefault{QString::fromUtf16(row.conductivity), row.steel};
    return std::nullopt;
}

const QStringList& BuiltInStandardBridgeRows() {
    // BR 443 (2006) and the steel stud fractions: description, material,
    // conductivity W/mK, proportion bridged, flag "0".
    static const QStringList rows = {
        QStringLiteral("Mortar joints, 440 x 215 mm blocks, external leaf (BR 443 4.2)|Mortar|0.94|"
                       "0.067|0"),
        QStringLiteral("Mortar joints, 440 x 215 mm blocks, internal leaf (BR 443 4.2)|Mortar|0.88|"
                       "0.067|0"),
        QStringLiteral("Steel studs, 1.2 mm, 600 mm centres|Steel|50|0.002|0"),
        QStringLiteral("Steel studs, 1.2 mm, 400 mm centres|Steel|50|0.003|0"),
        QStringLiteral("Timber-framed wall, prefabricated panels, default fraction (BR 443 4.5.1)|"
                       "Prefabricated panels|0.12|0.150|0"),
        QStringLiteral("Timber-framed wall, prefabricated panels, lower fraction (BR 443 4.5.1)|"
                       "Prefabricated panels|0.12|0.125|0"),
        QStringLiteral("Site-formed timber-framed wall, default fraction (BR 443 4.5.1)|Softwood|"
                       "0.13|0.150|0"),
        QStringLiteral(
            "Site-formed timber-framed wall, lower fraction (BR 443 4.5.1)|Softwood|0.13|"
            "0.125|0"),
        QStringLiteral("Ceiling, trussed rafters 35 mm, 600 mm cc + 1% other timbers (BR 443 "
                       "4.6.1)|Softwood|0.13|0.068|0"),
        QStringLiteral(
            "Ceiling, 50 mm joists, 400 mm cc + 1% other timbers (BR 443 4.6.1)|Softwood|"
            "0.13|0.135|0"),
        QStringLiteral("Ceiling, default: 48 mm, 600 mm cc + 1% other timbers (BR 443 4.6.1)|"
                       "Softwood|0.13|0.090|0"),
        QStringLiteral("Timber floor, default: 38 mm, 400 mm cc + 1% other timbers (BR 443 4.6.2)|"
                       "Softwood|0.13|0.110|0"),
        QStringLiteral(
            "Plasterboard battens, 47 mm, 600 mm cc + rails (BR 443 4.7.2|Softwood|0.13|0.118|0"),
        QStringLiteral("I-beam flanges, 38 mm wide, default fraction (BR 443 4.5.2)|Softwood|0.13|"
                       "0.150|0"),
        QStringLiteral("I-beam flanges, 38 mm wide, lower fraction (BR 443 4.5.2)|Softwood|0.13|"
                       "0.125|0"),
        QStringLiteral("I-beam flanges, 48 mm wide, default fraction (BR 443 4.5.2)|Softwood|0.13|"
                       "0.170|0"),
        QStringLiteral("I-beam flanges, 48 mm wide, lower fraction (BR 443 4.5.2)|Softwood|0.13|"
                       "0.145|0"),
        QStringLiteral("I-beam web, 4 to 8 mm (BR 443 4.5.2)|OSB|0.13|0.040|0"),
    };
    return rows;
}

// The fifth field tells the two row layouts apart: "1" marks a user row, and anything else is read
// as a built-in one.
bool IsUserStandardBridgeRow(const QString& Row) {
    return GetDelimitedField(Row, u"|", 5) == QLatin1String("1");
}

// Built-in rows hold conductivity in field 3 and proportion in field 4; user rows hold them the
// other way round. The flag therefore has to be read first: in "Joist|Softwood|0.15|0.13|1" the
// proportion is 0.15 and the conductivity 0.13, and without the flag they would be swapped.
StandardBridgeChoice ChooseStandardBridge(const QString& Row) {
    StandardBridgeChoice choice;
    choice.description = GetDelimitedField(Row, u"|", 1);
    choice.material = GetDelimitedField(Row, u"|", 2);
    const bool user = IsUserStandardBridgeRow(Row);
    choice.conductivity = GetDelimitedField(Row, u"|", user ? 4 : 3);
    choice.proportion = GetDelimitedField(Row, u"|", user ? 3 : 4);
    // Matched anywhere in the material text and in any case, so a user's "Galvanised steel" sets
    // it as well as the built-in "Steel".
    choice.steelFrameMessage =
        choice.material.contains(QLatin1String("STEEL"), Qt::CaseInsensitive);
    return choice;
}

// Proportion goes before conductivity, the order ChooseStandardBridge expects of a row whose last
// field is "1".
QString UserStandardBridgeRow(const StandardBridgeBoxes& Boxes) {
    return QStringList{Boxes.type, Boxes.material, Boxes.proportion, Boxes.conductivity,
                       QStringLiteral("1")}
        .join(u'|');
}

// An edit is a removal followed by an add. When OldRow is not in the list, as for a new entry, the
// row is just added; of several equal rows, one is removed.
void ReplaceUserStandardBridgeRow(StringList<>& List, const QString& OldRow,
                                  const QString& NewRow) {
    const int old = List.indexOf(OldRow);
    if (old >= 0)
        List.removeAt(old);
    List.add(NewRow);
}

// The field order must match Text(), which writes the row back. The check is on for exactly "on";
// an empty or different seventh field reads as off.
FastenerCorrectionRow FastenerCorrectionRow::FromText(const QString& Row) {
    FastenerCorrectionRow row;
    row.description = GetDelimitedField(Row, u"|", 1);
    row.alpha = GetDelimitedField(Row, u"|", 2);
    row.conductivity = GetDelimitedField(Row, u"|", 3);
    row.perSquareMetre = GetDelimitedField(Row, u"|", 4);
    row.crossSection = GetDelimitedField(Row, u"|", 5);
    row.recess = GetDelimitedField(Row, u"|", 6);
    row.pointTransmittance = GetDelimitedField(Row, u"|", 7) == QLatin1String("on");
    return row;
}

// Empty fields keep their separators so that later ones stay in position: a row from New("Screws")
// becomes "Screws|0.8|||||".
QString FastenerCorrectionRow::Text() const {
    return QStringList{description,
                       alpha,
                       conductivity,
                       perSquareMetre,
                       crossSection,
                       recess,
                       pointTransmittance ? QStringLiteral("on") : QString()}
        .join(u'|');
}

FastenerCorrectionRow FastenerCorrectionRow::New(const QString& Description) {
    FastenerCorrectionRow row;
    row.description = Description;
    row.alpha = QStringLiteral("0.8");
    return row;
}

// An index outside the list, such as -1 for no selection, changes nothing.
void ReplaceFastenerCorrectionRow(StringList<>& List, int Index, const QString& Row) {
    if (Index >= 0 && Index < List.count())
        List.setKey(Index, Row);
}

// The values have to agree with the captions in AirGapLevelTexts, whose positions 0 to 2 are the
// levels. Level 0 and any unlisted level add nothing.
double AirGapDeltaUOfLevel(int Level) {
    switch (Level) {
    case 1:
        return 0.01;
    case 2:
        return 0.04;
    default:
        return 0;
    }
}

const QStringList& AirGapLevelTexts() {
    static const QStringList texts = {
        QStringLiteral("Level 0 (Delta U\" = 0.00 W/m\u00b2K)"),
        QStringLiteral("Level 1 (Delta U\" = 0.01 W/m\u00b2K)"),
        QStringLiteral("Level 2 (Delta U\" = 0.04 W/m\u00b2K)"),
    };
    return texts;
}

const QStringList& PatternRows() {
    static const QStringList rows = {
        QStringLiteral("Undefined|0"),
        QStringLiteral("Rigid Insulation|1"),
        QStringLiteral("Quilt Insulation|2"),
        QStringLiteral("Render|3"),
        QStringLiteral("Plasterboard or similar|4"),
        QStringLiteral("Plywood/Chipboard|5"),
        QStringLiteral("Roofing membrane or similar|6"),
        QStringLiteral("Brick|7"),
        QStringLiteral("Block|8"),
        QStringLiteral("Aircrete Block|9"),
        QStringLiteral("Concrete|10"),
        QStringLiteral("Solid black|11"),
        QStringLiteral("Stud/Joist|12"),
    };
    return rows;
}

// The number comes first here, while PatternRows puts it after the name, so the two lists cannot
// be split by the same field position.
const QStringList& SourceRows() {
    static const QStringList rows = {
        QStringLiteral("1|BS EN ISO 10456:2007"), QStringLiteral("2|BS 5250:2011"),
        QStringLiteral("3|CIBSE guide A"),        QStringLiteral("4|BR 443:2006"),
        QStringLiteral("5|BS EN ISO 6946:2007"),
    };
    return rows;
}

// A negative Direction, meaning none is chosen, returns the result as constructed. Depth and width
// are passed on in metres, so 25 mm goes in as 0.025; E1, E2 and hro pass through unchanged.
AirspaceResult CalculateAirspace(int Direction, double mm_d, double mm_b, double E1, double E2,
                                 double hro) {
    AirspaceResult result;
    if (Direction < 0)
        return result;
    bool small = false;
    const double R =
        SmallAirspaceResistance(Direction, small, mm_d / 1000, mm_b / 1000, E1, E2, hro);
    result.text = FormatFixed(R, 3);
    result.warning = small;
    return result;
}

namespace {

// A "|" would split the row it is written into.
std::optional<CloseCheckMessage> BarCheck(const std::vector<std::pair<QString, QString>>& Boxes) {
    for (const auto& [control, text] : Boxes)
        if (text.contains(u'|'))
            return CloseCheckMessage::Information(
                       QStringLiteral("The character \"|\" cannot be used here: it separates the "
                                      "fields of the saved list."))
                .focus(control);
    return std::nullopt;
}

CloseCheckMessages One(const CloseCheckMessage& Message) {
    return CloseCheckMessages{Message};
}

} // namespace

// Zero and negative widths both stop the dialog from closing.
CloseCheckMessages AirspaceCloseChecks(double mm_b) {
    if (mm_b > 0)
        return {};
    return One(CloseCheckMessage::Information(
                   QStringLiteral("Enter a value for \"Airspace width, b (mm)\""))
                   .focus(QStringLiteral("bEC")));
}

CloseCheckMessages StandardBridgeCloseChecks(const StandardBridgeBoxes& Boxes) {
    if (Boxes.type.trimmed().isEmpty())
        return One(CloseCheckMessage::Information(QStringLiteral("Enter a \"Type\""))
                       .focus(QStringLiteral("StandardBridgeFractionsEC")));
    if (Boxes.material.trimmed().isEmpty())
        return One(CloseCheckMessage::Information(QStringLiteral("Enter a \"Material\""))
                       .focus(QStringLiteral("BridgeNameEC")));
    // Written as a negated "greater than" so that a NaN would be refused along with zero and
    // negative values.
    if (!(EditorReal(Boxes.proportion) > 0))
        return One(CloseCheckMessage::Information(QStringLiteral("Enter a \"Proportion bridged\""))
                       .focus(QStringLiteral("ProportionBridgedEC")));
    if (!(EditorReal(Boxes.conductivity) > 0))
        return One(CloseCheckMessage::Information(
                       QStringLiteral("Enter a \"Bridge thermal conductivity (W/mK)\""))
                       .focus(QStringLiteral("BridgeConductivityEC")));
    if (auto bar = BarCheck({{QStringLiteral("StandardBridgeFractionsEC"), Boxes.type},
                             {QStringLiteral("BridgeNameEC"), Boxes.material},
                             {QStringLiteral("ProportionBridgedEC"), Boxes.proportion},
                             {QStringLiteral("BridgeConductivityEC"), Boxes.conductivity}}))
        return One(*bar);
    return {};
}

// Only the description is required. The number boxes may stay blank, but they are searched for "|"
// too, since every one of them becomes a field of the row.
CloseCheckMessages CorrectionRowCloseChecks(const FastenerCorrectionRow& Row) {
    if (Row.description.trimmed().isEmpty())
        return One(CloseCheckMessage::Information(QStringLiteral("Enter a description."))
                       .focus(QStringLiteral("DescriptionEC")));
    if (auto bar = BarCheck({{QStringLiteral("DescriptionEC"), Row.description},
                             {QStringLiteral("AlphaEC"), Row.alpha},
                             {QStringLiteral("FastenerTCEC"), Row.conductivity},
                             {QStringLiteral("FastenerpmEC"), Row.perSquareMetre},
                             {QStringLiteral("FastenersxAreaEC"), Row.crossSection},
                             {QStringLiteral("RecessEC"), Row.recess}}))
        return One(*bar);
    return {};
}

// The order of the tests decides which message the user sees when several things are wrong. Tests
// tied to optional boxes run only when their fact says the box is shown or the option is in use,
// so a hidden value cannot block closing.
CloseCheckMessages MaterialEditorCloseChecks(const MaterialCloseFacts& Facts) {
    if (!Facts.typeChecked)
        return One(
            CloseCheckMessage::Information(QStringLiteral("Please select a material Type.")));
    if (Facts.openingAreaShown) {
        // Compared as a whole number with the fraction cut off: 1500.9 counts as 1500 and passes,
        // while 499.9 counts as 499 and is refused.
        const auto opening = static_cast<long long>(std::trunc(EditorReal(Facts.openingArea)));
        if (opening < 500 || opening > 1500)
            return One(CloseCheckMessage::Plain(
                QStringLiteral("\"Vented cavity opening area (mm\u00b2/m)\" must be between 500 "
                               "and 1500")));
    }
    // Applies when the option was switched on since the dialog was shown. A material that already
    // had it can be closed without going through the cavity details again.
    if (Facts.slightlyVentedCheckedAndShown && !Facts.slightlyVentedAtShow &&
        !Facts.cavityDetailsCompleted)
        return One(CloseCheckMessage::Plain(kCompleteCavityDetails));
    // With an insulation type chosen, the percentage is what must be entered; without one, both
    // directional resistances are needed, and one alone is refused.
    if (Facts.twoDirectional) {
        if (!Facts.insulationType.isEmpty()) {
            if (!(EditorReal(Facts.decreasePercent) > 0))
                return One(CloseCheckMessage::Plain(QStringLiteral(
                    "Enter a \"Resistance decrease per K above 23\u00b0C\" percentage.")));
        } else if (!(EditorReal(Facts.inwardResistance) > 0) ||
                   !(EditorReal(Facts.outwardResistance) > 0)) {
            return One(CloseCheckMessage::Plain(
                QStringLiteral("Enter \"in\" and \"out\" thermal resistances for 2 directional "
                               "heat-flow product.")));
        }
    }
    // Fasteners left wholly blank are accepted. A single positive number, even just an alpha of
    // 0.8, makes the description compulsory.
    if (Facts.fastenersShown && Facts.fastenerDescription.trimmed().isEmpty()) {
        for (const QString& value : {Facts.perSquareMetre, Facts.fastenerLambda, Facts.alpha,
                                     Facts.crossSection, Facts.recess})
            if (EditorReal(value) > 0)
                return One(CloseCheckMessage::Plain(
                    QStringLiteral("Enter a description for the mechanical fasteners.")));
    }
    return {};
}
