/*
 * Exercises the material editor's rules as plain functions, with no form or layer: numbers and
 * text go in, and the numbers, display strings or message lists that come out are compared. Many
 * cases sit in local tables whose rows carry a name, streamed into the failure text so that a
 * failing row can be told from its neighbours. Conversions are compared as formatted text, which
 * pins the count of decimals as well as the value. Bridge widths and proportions are run there and
 * back, and the close checks are judged by the first message they return.
 */
#include "uvalueui/material/MaterialEditorRules.h"

#include "core/text/NumberFormat.h"
#include "uvalue/model/UvalueTypes.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <gtest/gtest.h>

// ---- Reading the boxes ----

TEST(MaterialEditorRules, BoxesReadAsFarAsTheNumberGoes) {
    // The exponent belongs to the number: "-2e1x" reads as -2 x 10 = -20 and the reading stops at
    // the x. Text with no number at its start, a lone minus sign included, reads as 0 and raises
    // no error.
    const struct {
        const char* text;
        double value;
    } rows[] = {
        {"12.5", 12.5}, {"12.5mm", 12.5}, {"  .5", 0.5},  {"-", 0},
        {"", 0},        {"abc", 0},       {"-2e1x", -20},
    };
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(EditorReal(QString::fromLatin1(row.text)), row.value) << row.text;
    // The whole-number reader does not stop at the first odd character as EditorReal does: "4.5"
    // gives -1 and not 4.
    EXPECT_EQ(EditorIntOrMinusOne(QStringLiteral("90")), 90);
    EXPECT_EQ(EditorIntOrMinusOne(QStringLiteral("4.5")), -1);
}

// ---- Material conversions ----

TEST(MaterialEditorRules, MaterialConversions) {
    // 100 mm = 0.1 m: 0.1 / 0.040 = 2.500; 0.1 / 2 = 0.050.
    EXPECT_EQ(ResistanceFromConductivity(100, 0.040), QStringLiteral("2.500"));
    // Both thermal conversions divide the thickness in metres by the value given, so they undo
    // each other: 0.1 / 0.040 = 2.5 and 0.1 / 2.5 = 0.040.
    EXPECT_EQ(ConductivityFromResistance(100, 2), QStringLiteral("0.050"));
    // Vapour: 50 x 0.1 = 5.000; 5 / 0.1 = 50.000.
    EXPECT_EQ(VapourResistanceFromResistivity(100, 50), QStringLiteral("5.000"));
    // The vapour pair is not symmetrical: the resistance multiplies by the thickness and the
    // resistivity divides by it.
    EXPECT_EQ(VapourResistivityFromResistance(100, 5), QStringLiteral("50.000"));
    // A zero divisor gives 0, never a failure.
    EXPECT_EQ(ResistanceFromConductivity(100, 0), QStringLiteral("0.000"));
    // The divisor here is the thickness and not a material value, so it is a thickness of 0 that
    // has to be caught.
    EXPECT_EQ(VapourResistivityFromResistance(0, 5), QStringLiteral("0.000"));
}

// A new thickness leaves one value of a pair standing and derives the other. The conductivity
// stands unless it is 0, and then the resistance does; the vapour resistivity and vapour
// resistance follow the same rule when they are shown.
TEST(MaterialEditorRules, ThicknessChangeRewritesTheDerivedBoxes) {
    using R = ThicknessChangeResult;
    // The stale values are there on purpose. The resistance 9 in the first row does not fit 100 mm
    // at 0.04 and must give way to 2.500; the vapour resistance 1 must likewise give way to 5.000.
    const struct {
        const char* name;
        double conductivity, resistance;
        bool vapourShown;
        double resistivity, vapourResistance;
        // The slots are conductivity, resistance, vapour resistivity and vapour resistance, in
        // that order. An empty slot stands for a box that gets no new value.
        R expected;
    } rows[] = {
        // A conductivity given: resistance = 0.1 / 0.04.
        {"conductivity given", 0.04, 9, false, 0, 0, R{{}, QStringLiteral("2.500"), {}, {}}},
        // Conductivity 0 with resistance 2.5: conductivity = 0.1 / 2.5.
        {"conductivity 0", 0, 2.5, false, 0, 0, R{QStringLiteral("0.040"), {}, {}, {}}},
        // Vapour shown: resistance 50 x 0.1, or resistivity 5 / 0.1 when it is 0.
        {"vapour resistivity given", 0.04, 0, true, 50, 1,
         R{{}, QStringLiteral("2.500"), {}, QStringLiteral("5.000")}},
        {"vapour resistivity 0", 0.04, 0, true, 0, 5,
         R{{}, QStringLiteral("2.500"), QStringLiteral("50.000"), {}}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ThicknessChanged(100, row.conductivity, row.resistance, row.vapourShown,
                                   row.resistivity, row.vapourResistance),
                  row.expected)
            << row.name;
}

// ---- Bridges ----

TEST(MaterialEditorRules, BridgeProportionsAndBack) {
    // In the 2-D row the 10 is added to both the 440 and the 215 before the areas are compared,
    // which gives 450 x 225. The last row has the same numbers but no bridge, so its proportion
    // must be 0 whatever the dimensions say.
    const struct {
        const char* name;
        int type;
        bool second;
        double X1, X2, Y, X3;
        const char* proportion;
    } rows[] = {
        // 1 - 562 / (38 + 562) = 38 / 600.
        {"1-D", id_BridgedOneWay, false, 38, 562, 0, 0, "0.06333"},
        // 38 / (38 + 400 + 38) = 38 / 476.
        {"1-D with a second bridge", id_BridgedOneWay, true, 38, 400, 0, 38, "0.07983"},
        // 1 - (440 x 215) / (450 x 225) = 1 - 94600 / 101250.
        {"2-D", id_BridgedTwoWays, false, 10, 440, 215, 0, "0.06568"},
        {"none", id_NotBridged, false, 10, 440, 215, 0, "0.00000"},
    };
    for (const auto& row : rows) {
        const double p = BridgeProportion(row.type, row.second, row.X1, row.X2, row.Y, row.X3);
        EXPECT_EQ(FormatFixed(p, 5), QString::fromLatin1(row.proportion)) << row.name;
        // Typing the proportion shown back gives the bridge width again.
        const double typed = QString::fromLatin1(row.proportion).toDouble();
        // The way back starts from the rounded text, so the width comes out close but not equal:
        // 0.06333 x 562 / (1 - 0.06333) = 37.998 against 38. The tolerance of 0.01 below allows
        // for that. The unbridged row has no width to recover and gives 0, although its X1 is 10.
        const double width =
            BridgeWidthFromProportion(row.type, row.second, typed, row.X2, row.Y, row.X3);
        EXPECT_NEAR(width, row.type == id_NotBridged ? 0 : row.X1, 0.01) << row.name;
    }
    // 0.06568 typed back for the 2-D bridge shows 10.000.
    EXPECT_EQ(
        FormatFixed(BridgeWidthFromProportion(id_BridgedTwoWays, false, 0.06568, 440, 215, 0), 3),
        QStringLiteral("10.000"));
    // The second bridge: 38 / 476 as well, and back to 38 from 0.07983 with X1 + X2 = 438.
    EXPECT_EQ(FormatFixed(SecondBridgeProportion(id_BridgedOneWay, 38, 400, 38), 5),
              QStringLiteral("0.07983"));
    // With the same widths the two-way type has no second bridge and gives exactly 0. The form
    // agrees with this by hiding its second-bridge box for that type.
    EXPECT_EQ(SecondBridgeProportion(id_BridgedTwoWays, 38, 400, 38), 0);
    // The exact quotient is passed in and not its rounded text, so a much tighter tolerance holds:
    // p / (1 - p) = 38 / 438, and times 438 that is 38.
    EXPECT_NEAR(SecondBridgeWidthFromProportion(38.0 / 476, 38, 400), 38, 1e-9);
}

// Names are matched whole, not by their beginning: "Steel" and "Mortar" alone give no value,
// although longer names starting with them do. Letter case makes no difference for steel studs,
// the one name here that also brings the steel frame message.
TEST(MaterialEditorRules, BridgeMaterialDefaults) {
    const struct {
        const char* name;
        const char* conductivity; // nullptr: nothing written
        bool steel;
    } rows[] = {
        {"Mortar int.", "0.88", false},
        {"Mortar ext.", "0.94", false},
        {"Timber", "0.13", false},
        {"Softwood (~500kg/m\u00b3)", "0.13", false},
        {"Hardwood (~700kg/m\u00b3)", "0.18", false},
        {"Steel studs", "50", true},
        {"steel studs", "50", true},
        {"STEEL STUDS", "50", true},
        {"Steel", nullptr, false},
        {"Mortar", nullptr, false},
    };
    for (const auto& row : rows) {
        // The superscript three takes two bytes in UTF-8. Read as Latin-1 it would become two
        // characters, and the softwood and hardwood names would no longer match.
        const auto result = BridgeMaterialConductivity(QString::fromUtf8(row.name));
        ASSERT_EQ(result.has_value(), row.conductivity != nullptr) << row.name;
        if (result) {
            EXPECT_EQ(result->conductivity, QString::fromLatin1(row.conductivity)) << row.name;
            EXPECT_EQ(result->steelFrameMessage, row.steel) << row.name;
        }
    }
}

TEST(MaterialEditorRules, StandardBridgeRows) {
    const QStringList& rows = BuiltInStandardBridgeRows();
    // An assertion that ends the test, because rows 0 and 2 are indexed below. The form's test
    // counts its combo entries from the same 18, so a built-in row added or removed changes both
    // places.
    ASSERT_EQ(rows.size(), 18);
    for (const QString& row : rows) {
        // Four bars make five fields, the same count as in a user row, so the number of fields
        // cannot tell the two kinds apart.
        EXPECT_EQ(row.count(u'|'), 4) << row.toStdString();
        EXPECT_FALSE(IsUserStandardBridgeRow(row));
    }
    // Built-in: conductivity third, proportion fourth.
    EXPECT_EQ(
        ChooseStandardBridge(rows[0]),
        (StandardBridgeChoice{
            QStringLiteral("Mortar joints, 440 x 215 mm blocks, external leaf (BR 443 4.2)"),
            QStringLiteral("Mortar"), QStringLiteral("0.94"), QStringLiteral("0.067"), false}));
    EXPECT_TRUE(ChooseStandardBridge(rows[2]).steelFrameMessage); // "Steel"
    // User: proportion third, conductivity fourth; "Steel" in any case brings the message.
    const QString user = UserStandardBridgeRow({QStringLiteral("My studs"), QStringLiteral("Steel"),
                                                QStringLiteral("0.05"), QStringLiteral("50")});
    // The closing 1 marks a user row. It matters because the two kinds hold their numbers in
    // opposite order: read as a built-in row, "0.05|50" would give a conductivity of 0.05 and a
    // proportion of 50.
    EXPECT_EQ(user, QStringLiteral("My studs|Steel|0.05|50|1"));
    EXPECT_TRUE(IsUserStandardBridgeRow(user));
    // The choice puts the conductivity before the proportion for both kinds of row, so the text's
    // "0.05|50" comes out as 50, then 0.05.
    EXPECT_EQ(ChooseStandardBridge(user),
              (StandardBridgeChoice{QStringLiteral("My studs"), QStringLiteral("Steel"),
                                    QStringLiteral("50"), QStringLiteral("0.05"), true}));
}

TEST(MaterialEditorRules, AnEditedUserBridgeRowTakesItsSortedPlace) {
    // This list is sorted, so an edited row cannot simply stay at its index: Alpha stood first,
    // and as Zeta it has to end up behind Beta and Gamma. The fastener list further down is
    // unsorted and follows the opposite rule.
    StringList<> list(true, StringListDuplicates::Ignore);
    for (const char* row :
         {"Alpha|Steel|0.05|50|1", "Beta|Timber|0.1|0.13|1", "Gamma|OSB|0.2|0.13|1"})
        list.add(QString::fromLatin1(row));
    ReplaceUserStandardBridgeRow(list, QStringLiteral("Alpha|Steel|0.05|50|1"),
                                 QStringLiteral("Zeta|Steel|0.05|50|1"));
    EXPECT_EQ(list.keys(), (QStringList{QStringLiteral("Beta|Timber|0.1|0.13|1"),
                                        QStringLiteral("Gamma|OSB|0.2|0.13|1"),
                                        QStringLiteral("Zeta|Steel|0.05|50|1")}));
}

// ---- Fastener rows ----

TEST(MaterialEditorRules, FastenerRowsReadAndWriteTheirSevenFields) {
    const FastenerCorrectionRow row =
        FastenerCorrectionRow::FromText(QStringLiteral("Ties|0.8|17|2.5|12.5|3|on"));
    EXPECT_EQ(row, (FastenerCorrectionRow{QStringLiteral("Ties"), QStringLiteral("0.8"),
                                          QStringLiteral("17"), QStringLiteral("2.5"),
                                          QStringLiteral("12.5"), QStringLiteral("3"), true}));
    // Writing must give back the very text that was read. The flag is saved as "on" when set and
    // as an empty seventh field when not.
    EXPECT_EQ(row.Text(), QStringLiteral("Ties|0.8|17|2.5|12.5|3|on"));
    // A built-in row has six fields: the seventh reads empty.
    const FastenerCorrectionRow builtIn =
        FastenerCorrectionRow::FromText(QStringLiteral("Clear cavity walls|||||"));
    EXPECT_EQ(builtIn.description, QStringLiteral("Clear cavity walls"));
    EXPECT_FALSE(builtIn.pointTransmittance);
    // A new row starts with 0.8 as its second field and blanks after it. All six bars are written,
    // so the text has seven fields from the start.
    EXPECT_EQ(FastenerCorrectionRow::New(QStringLiteral("Screws")).Text(),
              QStringLiteral("Screws|0.8|||||"));
}

TEST(MaterialEditorRules, AnEditedFastenerRowKeepsItsIndex) {
    // Constructions name their fastener row by index: the row edited must stay where it was.
    StringList<> list(false, StringListDuplicates::Ignore);
    for (const char* row : {"A|0.8|17|1|1||", "B|0.8|17|2|1||", "C|0.8|17|3|1||"})
        list.add(QString::fromLatin1(row));
    ReplaceFastenerCorrectionRow(list, 1, QStringLiteral("B edited|0.8|50|2|1||"));
    EXPECT_EQ(list.keys(), (QStringList{QStringLiteral("A|0.8|17|1|1||"),
                                        QStringLiteral("B edited|0.8|50|2|1||"),
                                        QStringLiteral("C|0.8|17|3|1||")}));
    // An index past the end is ignored: the row is not appended, and the count stays at three.
    ReplaceFastenerCorrectionRow(list, 7, QStringLiteral("out of range|||||"));
    EXPECT_EQ(list.count(), 3);
}

// ---- Air gap ----

TEST(MaterialEditorRules, AirGapLevels) {
    // The limits lie halfway between the stored values, and a value on the limit goes up: 0.005 is
    // midway between 0 and 0.01, and 0.025 is midway between 0.01 and 0.04.
    const struct {
        double deltaU;
        int level;
        double stored;
    } rows[] = {
        {0, 0, 0},        {0.0049, 0, 0},  {0.005, 1, 0.01},
        {0.01, 1, 0.01},  {0.02, 1, 0.01}, // shows Level 1, stored back as 0.01
        {0.025, 2, 0.04}, {0.04, 2, 0.04},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AirGapLevel(row.deltaU), row.level) << row.deltaU;
        EXPECT_DOUBLE_EQ(AirGapDeltaUOfLevel(AirGapLevel(row.deltaU)), row.stored) << row.deltaU;
    }
}

// ---- Airspace calculator ----

TEST(MaterialEditorRules, AirspaceCalculator) {
    const struct {
        const char* name;
        int direction;
        // The width enters the small-airspace formula as d / b = 25 / 100 = 0.25; the 1.0625 below
        // is 1 + 0.25 squared.
        double b;
        const char* text;
        // The warning goes with a calculated result for a narrow space. With no direction there is
        // no result, so b = 100 gives "n/a" without a warning.
        bool warning;
    } rows[] = {
        // d = 25 mm, E1 = E2 = 0.9, hro = 5.7, horizontal: ha = 1.25 (above 0.025 / 0.025 = 1),
        // hr = 5.7 / (1/0.9 + 1/0.9 - 1) = 4.664, R = 1 / 5.914.
        {"b = 1000 mm", 0, 1000, "0.169", false},
        // b = 100 mm < 10 d: hr = 5.7 / (2.222 - 2 + 2 / (1 + sqrt(1.0625) - 0.25)) = 4.237, R = 1
        // / 5.487.
        {"b = 100 mm", 0, 100, "0.182", true},
        {"no direction", -1, 1000, "n/a", false},
        {"no direction, small", -1, 100, "n/a", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CalculateAirspace(row.direction, 25, row.b, 0.9, 0.9, 5.7),
                  (AirspaceResult{QString::fromLatin1(row.text), row.warning}))
            << row.name;
}

// ---- Close checks ----

namespace {

// Turns an empty list into an empty string, so that {} in a table means "may close". Messages
// after the first are not compared.
QString FirstText(const CloseCheckMessages& Messages) {
    return Messages.empty() ? QString() : Messages.front().text;
}

// Expected from both the bridge and the fastener checks, since both save their rows as fields
// joined by bars. A type of "Studs|x" would push x into the place of the material and move the
// later fields along by one.
const QString kBar = QStringLiteral(
    "The character \"|\" cannot be used here: it separates the fields of the saved list.");

} // namespace

TEST(MaterialEditorRules, SubDialogCloseChecks) {
    EXPECT_TRUE(AirspaceCloseChecks(100).empty());
    const CloseCheckMessages airspace = AirspaceCloseChecks(0);
    // Ends the test on a wrong count, because the next lines index the first element.
    ASSERT_EQ(airspace.size(), 1U);
    EXPECT_EQ(airspace[0].text, QStringLiteral("Enter a value for \"Airspace width, b (mm)\""));
    EXPECT_EQ(airspace[0].focusControl, QStringLiteral("bEC"));

    // Each refused row below spoils one field of this complete set, so the message can be put down
    // to that field.
    const StandardBridgeBoxes good{QStringLiteral("Studs"), QStringLiteral("Steel"),
                                   QStringLiteral("0.05"), QStringLiteral("50")};
    // A material of one space counts as missing, and so does a conductivity of "-", in line with
    // EditorReal reading it as 0. "50|" would read as 50, so a check of the number alone would let
    // its bar through.
    const struct {
        const char* name;
        StandardBridgeBoxes boxes;
        QString message;
    } bridges[] = {
        {"complete", good, {}},
        {"no type",
         {{}, good.material, good.proportion, good.conductivity},
         QStringLiteral("Enter a \"Type\"")},
        {"no material",
         {good.type, QStringLiteral(" "), good.proportion, good.conductivity},
         QStringLiteral("Enter a \"Material\"")},
        {"proportion 0",
         {good.type, good.material, QStringLiteral("0"), good.conductivity},
         QStringLiteral("Enter a \"Proportion bridged\"")},
        {"conductivity -",
         {good.type, good.material, good.proportion, QStringLiteral("-")},
         QStringLiteral("Enter a \"Bridge thermal conductivity (W/mK)\"")},
        {"a bar in the type",
         {QStringLiteral("Studs|x"), good.material, good.proportion, good.conductivity},
         kBar},
        {"a bar in the conductivity",
         {good.type, good.material, good.proportion, QStringLiteral("50|")},
         kBar},
    };
    for (const auto& row : bridges)
        EXPECT_EQ(FirstText(StandardBridgeCloseChecks(row.boxes)), row.message) << row.name;
    // Index 6 is the row with a bar in the conductivity. The bar message has the same text for
    // each box, so the focus name is what tells the user where the bar is.
    EXPECT_EQ(StandardBridgeCloseChecks(bridges[6].boxes).front().focusControl,
              QStringLiteral("BridgeConductivityEC"));

    // Blank numbers are accepted: the complete row has only a description and 0.8. "Ties|17" goes
    // into the description as it stands and is not split, because New takes a field and not a
    // saved row.
    const struct {
        const char* name;
        FastenerCorrectionRow row;
        QString message;
    } corrections[] = {
        {"complete", FastenerCorrectionRow::New(QStringLiteral("Ties")), {}},
        {"blank description", FastenerCorrectionRow::New(QStringLiteral("   ")),
         QStringLiteral("Enter a description.")},
        {"a bar in the description", FastenerCorrectionRow::New(QStringLiteral("Ties|17")), kBar},
        {"a bar in the recess",
         {QStringLiteral("Ties"), {}, {}, {}, {}, QStringLiteral("|"), false},
         kBar},
    };
    for (const auto& row : corrections)
        EXPECT_EQ(FirstText(CorrectionRowCloseChecks(row.row)), row.message) << row.name;
}

TEST(MaterialEditorRules, EditorCloseStepsInOrder) {
    MaterialCloseFacts base;
    // Without this the rows that expect no message would get the one about the missing type.
    base.typeChecked = true;
    const QString opening =
        QStringLiteral("\"Vented cavity opening area (mm\u00b2/m)\" must be between 500 and 1500");
    const QString decrease =
        QStringLiteral("Enter a \"Resistance decrease per K above 23\u00b0C\" percentage.");
    const QString inOut = QStringLiteral(
        "Enter \"in\" and \"out\" thermal resistances for 2 directional heat-flow product.");
    const QString fasteners = QStringLiteral("Enter a description for the mechanical fasteners.");
    // Works on a copy of the base facts, so a change made for one row does not carry over to the
    // next.
    const auto with = [&](auto change) {
        MaterialCloseFacts facts = base;
        change(facts);
        return facts;
    };
    const auto openingArea = [&](const char* text) {
        return with([&](MaterialCloseFacts& f) {
            // The area is checked only while its box is shown. The "opening hidden" row leaves
            // this flag off, and its area of 1 passes.
            f.openingAreaShown = true;
            f.openingArea = QString::fromLatin1(text);
        });
    };
    const struct {
        const char* name;
        MaterialCloseFacts facts;
        QString message;
    } rows[] = {
        {"nothing to say", base, {}},
        {"no type", with([](MaterialCloseFacts& f) { f.typeChecked = false; }),
         QStringLiteral("Please select a material Type.")},
        {"opening 499", openingArea("499"), opening},
        {"opening 500", openingArea("500"), {}},
        {"opening 1500", openingArea("1500"), {}},
        {"opening 1500.9 truncates to 1500", openingArea("1500.9"), {}},
        {"opening 1501", openingArea("1501"), opening},
        {"opening hidden",
         with([](MaterialCloseFacts& f) { f.openingArea = QStringLiteral("1"); }),
         {}},
        {"slightly vented chosen, details missing",
         with([](MaterialCloseFacts& f) { f.slightlyVentedCheckedAndShown = true; }),
         kCompleteCavityDetails},
        {"slightly vented chosen, details confirmed",
         with([](MaterialCloseFacts& f) {
             f.slightlyVentedCheckedAndShown = true;
             f.cavityDetailsCompleted = true;
         }),
         {}},
        {"slightly vented already at show",
         with([](MaterialCloseFacts& f) {
             f.slightlyVentedCheckedAndShown = true;
             // The details are asked for when the type is newly chosen. Either this flag or the
             // confirmed details of the row above lifts the demand.
             f.slightlyVentedAtShow = true;
         }),
         {}},
        {"2-directional with a type and no percentage", with([](MaterialCloseFacts& f) {
             // With an insulation type named it is the percentage that is required, and "0.000"
             // counts as not entered.
             f.twoDirectional = true;
             f.insulationType = QStringLiteral("Cellulose");
             f.decreasePercent = QStringLiteral("0.000");
         }),
         decrease},
        {"2-directional without a type and no out", with([](MaterialCloseFacts& f) {
             // With no insulation type the check turns to the two resistances. One of them is not
             // enough: 1.2 inwards with 0 outwards is refused.
             f.twoDirectional = true;
             f.inwardResistance = QStringLiteral("1.2");
             f.outwardResistance = QStringLiteral("0");
         }),
         inOut},
        {"2-directional complete",
         with([](MaterialCloseFacts& f) {
             f.twoDirectional = true;
             f.inwardResistance = QStringLiteral("1.2");
             f.outwardResistance = QStringLiteral("1.1");
         }),
         {}},
        {"fasteners without a description", with([](MaterialCloseFacts& f) {
             // One number other than zero is enough to require a description, and a description of
             // spaces does not count as one.
             f.fastenersShown = true;
             f.fastenerDescription = QStringLiteral("  ");
             f.recess = QStringLiteral("2.0");
         }),
         fasteners},
        {"fasteners all zero",
         with([](MaterialCloseFacts& f) {
             f.fastenersShown = true;
             // Judged by value and not by text: "0.0" is not blank, but it describes no fastener.
             f.alpha = QStringLiteral("0.0");
         }),
         {}},
        {"fastener group hidden",
         with([](MaterialCloseFacts& f) { f.alpha = QStringLiteral("0.8"); }),
         {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FirstText(MaterialEditorCloseChecks(row.facts)), row.message) << row.name;
    // The type check is an information box; the others plain boxes.
    EXPECT_EQ(MaterialEditorCloseChecks(rows[1].facts).front().box,
              CloseCheckMessage::Box::Information);
    // Indexes 1 and 2 are the "no type" and "opening 499" rows, so a row put in above them would
    // point these two checks at other facts.
    EXPECT_EQ(MaterialEditorCloseChecks(rows[2].facts).front().box, CloseCheckMessage::Box::Plain);
}
