/*
 * Checks the rules behind the opening editor without opening a window: which elements an opening
 * can lie in, the standard sizes, the default g-values and U-values, and the checks made when the
 * editor closes. The rules are called as plain functions on a small building or on a struct of
 * facts about the controls. The closing checks start from a set of facts that passes, spoil a copy
 * for each case and compare the resulting message. Texts and control names are compared literally,
 * so rewording a message or renaming a control means changing these tables too.
 */
#include "sapmodel/openings/OpeningEditorRules.h"

#include "sapmodel/TBuilding.h"
#include "sapmodel/formulas/GlazingFormulas.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Kind = WindowRooflightDoorElements;
using Glass = GlassElementTypesNew;
using Frame = NewSAPWindowFrames;

// A building of a wall (with a description), a pitched roof, a ground floor, a flat roof and a
// sloping wall, in that element order.
std::unique_ptr<TBuilding> OpeningRulesBuilding() {
    // The caller owns the building, and the building owns its list, which takes over each element
    // as it is added.
    auto building = std::make_unique<TBuilding>();
    building->ElementCollection =
        std::make_unique<ElementList>(false, StringListDuplicates::Accept);
    // The order is part of the expectations: the positions 0 to 4 reappear as the numbers before
    // the bar in the item lists. Empty descriptions are there to show that no comma is then added
    // to the element's name.
    const struct {
        ElementTypes type;
        const char* description;
    } elements[] = {{ElementTypes::id_ExposedWall, "Front"},
                    {ElementTypes::id_PitchedRoofsInsuBetweenJoist, ""},
                    {ElementTypes::id_GroundFloor, ""},
                    {ElementTypes::id_FlatRoofz, "Garage roof"},
                    {ElementTypes::id_Skillingzz, ""}};
    int n = 0;
    for (const auto& e : elements) {
        // The key counts from 0, but n has moved on by the time the last arguments are built, so
        // the element with key "0" gets the text "{1}".
        const QString key = QString::number(n++);
        building->ElementCollection->add(
            key,
            std::make_unique<TElement>(e.type, 0.3, 10, 0, 0, QString::fromLatin1(e.description), 0,
                                       QString(), 0, 0, -1, false, false, QString(), 0, 0, 0,
                                       QStringLiteral("{%1}").arg(n), QString()));
    }
    return building;
}

} // namespace

TEST(OpeningEditorLists, OpeningWithinListsTheElementsAnOpeningOfTheKindCanLieIn) {
    const auto building = OpeningRulesBuilding();
    // An item is the element's number, a bar, the name of its type and, if there is one, its
    // description.
    const QStringList walls{QStringLiteral("0|Walls, Front")};
    // The numbers jump from 1 to 3 because the ground floor, number 2, takes neither windows nor
    // roof lights. The number therefore has to come from the whole element list and not from the
    // position in the filtered one.
    const QStringList roofs{QStringLiteral("1|Pitched roofs insulated between joists"),
                            QStringLiteral("3|Flat roofs, Garage roof"),
                            QStringLiteral("4|Sloping walls, Skillings, Cambceils")};
    // Windows and doors share the wall list and both roof light kinds share the roof list, while
    // an undefined kind is offered nothing.
    const struct {
        Kind kind;
        QStringList items;
    } cases[] = {
        {Kind::id_Window, walls},          {Kind::id_SolidDoor, walls},
        {Kind::id_FullGlazedDoor, walls},  {Kind::id_RLightDblUnder70, roofs},
        {Kind::id_RLightDblOver70, roofs}, {Kind::id_UndefinedWindowRooflightDoorElement, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpeningWithinItems(*building, c.kind), c.items) << static_cast<int>(c.kind);
    // The SAP 9.70 list takes no kind: it holds all five elements, the ground floor included, in
    // building order and without numbers.
    EXPECT_EQ(
        Sap970OpeningWithinItems(*building),
        (QStringList{QStringLiteral("Walls, Front"),
                     QStringLiteral("Pitched roofs insulated between joists"),
                     QStringLiteral("Ground floors"), QStringLiteral("Flat roofs, Garage roof"),
                     QStringLiteral("Sloping walls, Skillings, Cambceils")}));
    // A building to which no element was added gives an empty list and must not fail.
    EXPECT_TRUE(OpeningWithinItems(TBuilding(), Kind::id_Window).isEmpty());
}

TEST(OpeningEditorLists, StandardSizesAndTheirAreas) {
    const QStringList sizes = StandardWindowSizeItems();
    // Fatal, because the checks below index up to 18. The 19 entries are a blank one followed by
    // 18 sizes.
    ASSERT_EQ(sizes.size(), 19);
    EXPECT_EQ(sizes.at(0), QString());
    EXPECT_EQ(sizes.at(1), QStringLiteral("488 x 750"));
    EXPECT_EQ(sizes.at(18), QStringLiteral("1770 x 1350"));
    // Sizes are in millimetres and the area in square metres: 1200 x 1000 is 1,200,000, divided by
    // a million gives 1.2.
    EXPECT_DOUBLE_EQ(WindowAreaOfSize(1200, 1000), 1.2);
    EXPECT_DOUBLE_EQ(WindowAreaOfSize(488, 750), 0.366);
    EXPECT_DOUBLE_EQ(WindowAreaOfSize(915, 1200), 1.098);
    // A width of 0 gives an area of 0, which the closing check for the area then reports.
    EXPECT_DOUBLE_EQ(WindowAreaOfSize(0, 1200), 0);
}

TEST(OpeningEditorDefaults, TheGValueOfEachGlazingType) {
    const struct {
        Glass glazing;
        // The gas filling does not change the value: air and argon double glazing both give 0.76.
        // The cast numbers stand for further glazing types that must share the value of a named
        // one, so renumbering the enumeration would break these rows.
        double g;
    } cases[] = {
        {Glass::id_zSng, 0.85},           {Glass::id_DblAir, 0.76},
        {Glass::id_DblArgon, 0.76},       {static_cast<Glass>(22), 0.76},
        {Glass::id_DblAirLowEHard, 0.72}, {static_cast<Glass>(16), 0.72},
        {Glass::id_DblAirLowESoft, 0.63}, {static_cast<Glass>(17), 0.63},
        {Glass::id_TrpAir, 0.68},         {Glass::id_TrpArgon, 0.68},
        {Glass::id_TrpAirLowEHard, 0.64}, {static_cast<Glass>(20), 0.64},
        {Glass::id_TrpAirLowESoft, 0.57}, {static_cast<Glass>(21), 0.57},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DefaultOpeningGValue(true, c.glazing), c.g) << static_cast<int>(c.glazing);
    // An undefined glazing gives -1, a marker outside the range of real g-values, so it cannot be
    // mistaken for the 0 returned when the first argument is false.
    EXPECT_EQ(DefaultOpeningGValue(true, Glass::id_NewzUndefinedGlassElementType), -1);
    EXPECT_EQ(DefaultOpeningGValue(false, Glass::id_zSng), 0);
}

TEST(OpeningEditorDefaults, TheOtherAirGapHasNoDefaultInSouthernIrelandAndCountsAsNoneElsewhere) {
    using Button = AirGapButton;
    EXPECT_EQ(DefaultUvalueAirGap(Button::mm6, Countries::id_England), GlassSpaces::id_6mm);
    EXPECT_EQ(DefaultUvalueAirGap(Button::mm12, Countries::id_England), GlassSpaces::id_12mm);
    EXPECT_EQ(DefaultUvalueAirGap(Button::mm16, Countries::id_Wales), GlassSpaces::id_16mm);
    // No button pressed is undefined even in Southern Ireland; only the Other button depends on
    // the country.
    EXPECT_EQ(DefaultUvalueAirGap(Button::None, Countries::id_SoutherIreland),
              GlassSpaces::id_UndefinedGlasSpace);
    EXPECT_EQ(DefaultUvalueAirGap(Button::Other, Countries::id_England),
              GlassSpaces::id_UndefinedGlasSpace);
    EXPECT_EQ(DefaultUvalueAirGap(Button::Other, Countries::id_SoutherIreland),
              GlassSpaces::id_OtherGlassSpace);

    // Chains the two rules as the editor's values depend on each other: the button and country
    // give the gap, and the gap and the same country give the U-value.
    const auto otherIn = [](Countries Country) {
        return DefaultOpeningUvalue(Kind::id_Window, Glass::id_DblAir, Frame::id_PVCU,
                                    DefaultUvalueAirGap(AirGapButton::Other, Country), Country);
    };
    // The Other gap stays a gap of its own here, and with no table value for it the default is 0.
    EXPECT_EQ(otherIn(Countries::id_SoutherIreland), 0);
    // Elsewhere the Other gap has already become undefined, so the default must equal the
    // indicative value for an undefined gap.
    EXPECT_EQ(otherIn(Countries::id_England),
              IndicativeWindowUvalue(Kind::id_Window, Glass::id_DblAir, Frame::id_PVCU,
                                     GlassSpaces::id_UndefinedGlasSpace, Countries::id_England));
    // A gap of a size has its table value in Southern Ireland too.
    EXPECT_GT(DefaultOpeningUvalue(Kind::id_Window, Glass::id_DblAir, Frame::id_PVCU,
                                   GlassSpaces::id_12mm, Countries::id_SoutherIreland),
              0);
    // Without a frame or an opening kind there is no default.
    EXPECT_EQ(DefaultOpeningUvalue(Kind::id_Window, Glass::id_DblAir,
                                   Frame::id_UndefinedWindowFrame, GlassSpaces::id_12mm,
                                   Countries::id_England),
              0);
}

TEST(OpeningEditorChecks, EachOfTheSeventeenChecksOfSap2005AndLater) {
    // Facts that pass all the checks. A case changes only what it is about, so any message can be
    // put down to that change. The overhang, window size and fraction closed keep their initial
    // values, which must pass as well.
    OpeningV98CloseFacts good;
    good.ElementChosen = true;
    good.Kind = Kind::id_Window;
    good.GlazingShown = good.GlazingChosen = true;
    good.AirGapShown = good.AirGapChosen = true;
    good.SourceChosen = true;
    good.Source = SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
    good.FrameShown = good.FrameChosen = true;
    good.Uvalue = 2.0;
    // With the U-value box disabled, a missing U-value is reported without naming a control to
    // focus.
    good.UvalueEnabled = false;
    good.Area = 1.2;
    good.OrientationChosen = true;
    good.BlindsChosen = true;
    EXPECT_TRUE(OpeningV98CloseChecks(good).empty());

    using Facts = OpeningV98CloseFacts;
    // Switches to a declared U-value together with the g-value and description that this source
    // demands. Cases then take away one of them, so that only one message can result.
    const auto declared = [](Facts& f) {
        f.Source = SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue;
        f.GValue = 0.5;
        f.Description = QStringLiteral("BFRC window");
    };
    const struct {
        const char* name;
        // A std::function rather than a function pointer, because some of the lambdas capture
        // declared.
        std::function<void(Facts&)> change;
        const char* text; // nullptr: passes
        // Empty when the message names no control to move to.
        const char* focus;
        // True only in the first three rows, where the focused list is also to be opened.
        bool dropDown;
    } cases[] = {
        {"no element",
         [](Facts& f) {
             f.ElementChosen = false;
             // The missing kind would raise a message of its own, as the next case shows. Only the
             // one about the element is expected, so that check has to come first and end the
             // checking.
             f.Kind = {};
         },
         "Select an \"Opening within\"", "BelongsToCB", true},
        {"no opening type", [](Facts& f) { f.Kind = {}; }, "Select an \"Opening type\".",
         "GlazingElementTypeCB", true},
        {"no glazing", [](Facts& f) { f.GlazingChosen = false; }, "Select a \"Glazing\".",
         "GlazingTypeCB", true},
        {"solid door without glazing",
         [](Facts& f) {
             f.Kind = Kind::id_SolidDoor;
             // What is not shown is not demanded: with the glazing hidden, its missing choice
             // passes. The air gap is hidden too.
             f.GlazingShown = f.GlazingChosen = false;
             f.AirGapShown = false;
         },
         nullptr, "", false},
        {"no air gap", [](Facts& f) { f.AirGapChosen = false; }, "Select double-glazing air gap.",
         "", false},
        {"no air gap, single glazing",
         [](Facts& f) {
             f.AirGapChosen = false;
             // The same missing gap as in the case before, but hidden, so it passes.
             f.AirGapShown = false;
         },
         nullptr, "", false},
        {"no source", [](Facts& f) { f.SourceChosen = false; }, "Select a \"Source of U-value\".",
         "", false},
        {"no frame", [](Facts& f) { f.FrameChosen = false; }, "Select frame type.", "", false},
        {"U 0, default", [](Facts& f) { f.Uvalue = 0; }, "Enter a U-value for the glazing.", "",
         false},
        {"U 0, manufacturer",
         [](Facts& f) {
             f.Uvalue = 0;
             // With the box enabled the same message also names it as the control to focus.
             f.UvalueEnabled = true;
         },
         "Enter a U-value for the glazing.", "ElementUvalueEC", false},
        {"area 0", [](Facts& f) { f.Area = 0; }, "Enter an area for the glazing.", "ElementAreaEC",
         false},
        {"no orientation", [](Facts& f) { f.OrientationChosen = false; },
         "Select an \"Opening Orientation\".", "", false},
        {"declared without g",
         [&](Facts& f) {
             declared(f);
             f.GValue = 0;
         },
         "Enter a g-window value for the glazing.", "BFRC_GWindowEC", false},
        {"solid door, declared without g",
         [&](Facts& f) {
             declared(f);
             f.GValue = 0;
             f.Kind = Kind::id_SolidDoor;
             // A declared source asks for a g-value only while glazing is shown, so this door
             // passes with 0.
             f.GlazingShown = false;
         },
         nullptr, "", false},
        {"default without g", [](Facts& f) { f.GValue = 0; }, nullptr, "", false},
        {"declared without description",
         [&](Facts& f) {
             declared(f);
             // A lone space counts as no description, so the text has to be trimmed before it is
             // tested.
             f.Description = QStringLiteral(" ");
         },
         "For Manufacturer and BFRC U-values, you must enter a description of the glazing.",
         "DescriptionMemo", false},
        {"negative overhang depth", [](Facts& f) { f.OverhangDepth = -1; },
         "Enter an overhang depth.", "OverhangDepthEC", false},
        {"negative overhang width", [](Facts& f) { f.OverhangWidth = -1; },
         "Enter an overhang width.", "OverhangWidthEC", false},
        {"overhang 0 needs no size", [](Facts& f) { f.OverhangDepth = 0; }, nullptr, "", false},
        {"overhang without height",
         [](Facts& f) {
             // A depth above 0 makes both window sizes necessary. Here only the width is given, so
             // the height is asked for; -1 is refused outright and 0 asks for nothing.
             f.OverhangDepth = 300;
             f.WindowWidth = 915;
         },
         "Enter a window height.", "WindowHeightEC", false},
        {"overhang without width",
         [](Facts& f) {
             f.OverhangDepth = 300;
             f.WindowHeight = 1200;
         },
         "Enter an window width.", "WindowWidthEC", false},
        {"overhang with both sizes",
         [](Facts& f) {
             f.OverhangDepth = 300;
             f.WindowHeight = 1200;
             f.WindowWidth = 915;
         },
         nullptr, "", false},
        {"no blinds", [](Facts& f) { f.BlindsChosen = false; },
         "Select a \"Blinds, curtains & external shutters\".", "BlindsCurtainsAndShuttersCB",
         false},
        {"negative fraction closed", [](Facts& f) { f.FractionClosed = -0.1; },
         "Enter a \"Fraction of daylight hours closed\".", "FractionOfDaylightHoursClosedEC",
         false},
    };
    for (const auto& c : cases) {
        // Each case works on its own copy, so no change leaks into the next.
        Facts facts = good;
        c.change(facts);
        const CloseCheckMessages messages = OpeningV98CloseChecks(facts);
        // A passing case has no message to compare, so the row's focus and drop-down values are
        // not read.
        if (c.text == nullptr) {
            EXPECT_TRUE(messages.empty()) << c.name;
            continue;
        }
        // Fatal, since messages[0] must exist; exactly one message also shows that the checks do
        // not pile up.
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(messages[0].box, CloseCheckMessage::Box::Information) << c.name;
        EXPECT_EQ(messages[0].focusControl, QString::fromLatin1(c.focus)) << c.name;
        EXPECT_EQ(messages[0].dropDown, c.dropDown) << c.name;
    }
}

TEST(OpeningEditorChecks, TheSixChecksOfSap970AndNoAreaCheck) {
    // The SAP 9.70 facts that pass. The opening type is a plain yes or no here, not a kind, so
    // hiding controls for a solid door is not tried.
    OpeningV97CloseFacts good;
    good.ElementChosen = good.OpeningTypeChosen = true;
    good.GlazingShown = good.GlazingChosen = true;
    good.AirGapShown = good.AirGapChosen = true;
    good.FrameShown = good.FrameChosen = true;
    good.Uvalue = 2.8;
    EXPECT_TRUE(OpeningV97CloseChecks(good).empty()); // there is no area in the facts to check

    using Facts = OpeningV97CloseFacts;
    // No null text and no drop-down flag in this table: each row expects a message, and its text
    // also serves as the label of a failure.
    const struct {
        std::function<void(Facts&)> change;
        const char* text;
        const char* focus;
    } cases[] = {
        {[](Facts& f) { f.ElementChosen = false; }, "Select an \"Opening within\"", "BelongsToCB"},
        {[](Facts& f) { f.OpeningTypeChosen = false; }, "Select an \"Opening type\".",
         "GlazingElementTypeCB"},
        {[](Facts& f) { f.GlazingChosen = false; }, "Select a \"Glazing\".", "GlazingTypeCB"},
        {[](Facts& f) { f.AirGapChosen = false; }, "Select double-glazing air gap.", ""},
        {[](Facts& f) { f.FrameChosen = false; }, "Select frame type.", ""},
        {[](Facts& f) { f.Uvalue = 0; }, "Enter a U-value for the glazing.", ""},
    };
    for (const auto& c : cases) {
        Facts facts = good;
        c.change(facts);
        const CloseCheckMessages messages = OpeningV97CloseChecks(facts);
        ASSERT_EQ(messages.size(), 1u) << c.text;
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(messages[0].focusControl, QString::fromLatin1(c.focus));
    }
}
