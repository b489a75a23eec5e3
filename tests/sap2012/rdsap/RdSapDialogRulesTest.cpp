/*
 * Checks the rules behind the RdSAP dialogs as plain functions, without opening a window. The
 * close checks turn a struct of facts into messages, and an empty result lets the dialog close.
 * AddBuildingPart and StoreFloorDimension change the object they are given and return an empty
 * string, or return the reason for a refusal. Other tests cover which list items are offered and
 * when window data can be entered.
 */
#include "sap2012/rdsap/RdSapDialogRules.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/rdsap/TrdSAPBuildingPart.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

namespace {

// A set of facts that passes each check, from which every case spoils what it needs. A new check
// needs a passing value here, or the first expectation of the close test fails.
RdSapDataCloseFacts PassingFacts() {
    RdSapDataCloseFacts f;
    f.conservatory = 0; // the empty item counts as chosen
    f.perimeters = 1;
    f.glazedArea = 0;
    f.multipleGlazedProportion = QStringLiteral("100");
    f.multipleGlazingType = 6;
    f.windowDataEnabled = true;
    f.windowsUvalue = QStringLiteral("1.400");
    f.windowsSolarTransmittance = QStringLiteral("0.630");
    f.windowsDataSource = 1;
    f.mechanicalVentilation = 0;
    return f;
}

} // namespace

TEST(RdSapDataCloseChecks, EachCheckInOrderWithItsControl) {
    EXPECT_TRUE(RdSapDataCloseChecks(PassingFacts()).empty());
    // The cases capture nothing, so their lambdas convert to this plain function pointer.
    struct Case {
        void (*change)(RdSapDataCloseFacts&);
        const char* text; // nullptr: closes
        const char* control;
    };
    // A choice fails at -1, while 0 is a valid item. Typed numbers fail in several ways, shown by
    // the texts "-1", "lots", "-0.1" and the empty one.
    const Case cases[] = {
        {[](auto& f) { f.conservatory = -1; }, "Select a conservatory type.", "ConservatoryCB"},
        {[](auto& f) { f.perimeters = -1; }, "Select a \"Perimeters and areas\".",
         "PerimetersAndAreasCB"},
        {[](auto& f) { f.glazedArea = -1; }, "Select a \"Glazed area\".", "GlazedAreaCB"},
        {[](auto& f) { f.multipleGlazedProportion = "-1"; },
         "Enter a \"Multiple glazed proportion\".", "MultipleGlazedProportionEC"},
        {[](auto& f) { f.multipleGlazedProportion = "lots"; },
         "Enter a \"Multiple glazed proportion\".", "MultipleGlazedProportionEC"},
        {[](auto& f) { f.multipleGlazingType = -1; }, "Select a \"Multiple glazing type\".",
         "MultipleGlazingTypeCB"},
        {[](auto& f) { f.windowsUvalue = ""; }, "Enter a \"Windows U-value\".", "WindowsUvalueEC"},
        {[](auto& f) { f.windowsSolarTransmittance = "-0.1"; },
         "Enter a \"Windows solar transmittance\".", "WindowsSolarTranEC"},
        {[](auto& f) { f.windowsDataSource = -1; }, "Enter a \"Windows data source\".",
         "WindowsDataSourceCB"},
        {[](auto& f) { f.mechanicalVentilation = -1; }, "Enter a \"Mechanical ventilation\".",
         "MechanicalVentilationCB"},
        // Disabled window data is not checked; the first failure ends the walk.
        {[](auto& f) {
             f.windowDataEnabled = false;
             f.windowsUvalue = f.windowsSolarTransmittance = "";
             f.windowsDataSource = -1;
         },
         nullptr, nullptr},
        {[](auto& f) { f.conservatory = f.mechanicalVentilation = -1; },
         "Select a conservatory type.", "ConservatoryCB"},
    };
    for (const Case& c : cases) {
        RdSapDataCloseFacts facts = PassingFacts();
        c.change(facts);
        const CloseCheckMessages messages = RdSapDataCloseChecks(facts);
        // Leaves before messages[0] is read, since a passing case has no message.
        if (!c.text) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        // Exactly one message is expected even in the last case, where both the conservatory and
        // the ventilation are missing.
        ASSERT_EQ(messages.size(), 1u) << c.text;
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(messages[0].box, CloseCheckMessage::Box::Plain);
        EXPECT_EQ(messages[0].focusControl, QString::fromUtf8(c.control));
    }
}

TEST(RdSapDialogRules, WindowDataOnlyForTheGlazingTypesWithKnownData) {
    // Starts at -1 to include a list with nothing chosen, which must leave the window data
    // disabled.
    for (int index = -1; index < MultipleGlazingTypeItems().size(); ++index)
        EXPECT_EQ(WindowDataEnabled(index), index == 6 || index == 7) << index;
    // The position and the code in the text differ by one: index 6 holds the item with code 7.
    EXPECT_EQ(MultipleGlazingTypeItems()[6], QStringLiteral("7|double, known data"));
}

TEST(RdSapDialogRules, RoofThicknessesByInsulationLocation) {
    EXPECT_EQ(RoofInsulationThicknessItems("1").size(), 12);
    // Locations 2 and 6 end with the same text after the bar but differ before it, so the two
    // lists cannot be merged.
    EXPECT_EQ(RoofInsulationThicknessItems("2").last(), QStringLiteral("150mm+|150mm+"));
    EXPECT_EQ(RoofInsulationThicknessItems("6").last(), QStringLiteral("150mm|150mm+"));
    // Other locations offer no thickness at all, shown by an empty list.
    EXPECT_TRUE(RoofInsulationThicknessItems("4").isEmpty());
    EXPECT_TRUE(RoofInsulationThicknessItems("ND").isEmpty());
}

TEST(RdSapDialogRules, AFifthBuildingPartIsTheLastAndNamesStayUnique) {
    auto dwelling = MakeEmptyDwellingAtVersion(992);
    EXPECT_EQ(AddBuildingPart(*dwelling, QStringLiteral("Main"), 'C'), QString());
    EXPECT_EQ(AddBuildingPart(*dwelling, QStringLiteral("Main"), 'D'),
              QStringLiteral("There is already a building part \"Main\"."));
    // Parts without a name get one of their own, up to "Extension 4". Together with "Main" these
    // four reach the limit of five.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(AddBuildingPart(*dwelling, QString(), 'H'), QString());
    EXPECT_EQ(dwelling->rdSAPBuildingParts.count(), 5);
    EXPECT_EQ(AddBuildingPart(*dwelling, QStringLiteral("Garage"), 'H'),
              QStringLiteral("There is a maximum of four extensions."));
    const TrdSAPBuildingPart* main = dwelling->rdSAPBuildingParts.objectOf(QStringLiteral("Main"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->BuildingPartNumber, 1);
    // Still band C: the refused second "Main" with band D left the first one as it was.
    EXPECT_EQ(main->ConstructionAgeBand, QChar('C'));
    EXPECT_TRUE(dwelling->rdSAPBuildingParts.contains(QStringLiteral("Extension 4")));
    // Takes a position in the list, not a part number. Position 0 removes one of five parts and
    // position 9 none, which leaves four.
    DeleteBuildingPart(*dwelling, 0);
    DeleteBuildingPart(*dwelling, 9); // outside the list: nothing
    EXPECT_EQ(dwelling->rdSAPBuildingParts.count(), 4);
}

TEST(RdSapDialogRules, AStoreyIsKeptUnderItsNumberAndANumberUsedTwiceIsRefused) {
    TrdSAPBuildingPart part;
    TrdSAPFloorDimension ground;
    ground.TotalFloorArea = 40;
    // Position -1 stores a new storey, while 0 or more replaces the storey at that position.
    EXPECT_EQ(StoreFloorDimension(part, -1, ground), QString());
    TrdSAPFloorDimension first = ground;
    first.Floor = 1;
    EXPECT_EQ(StoreFloorDimension(part, -1, first), QString());
    EXPECT_EQ(StoreFloorDimension(part, -1, first), QStringLiteral("There is already a floor 1."));
    // Renumbering storey 0 to 2 moves it after storey 1.
    TrdSAPFloorDimension renumbered = ground;
    renumbered.Floor = 2;
    EXPECT_EQ(StoreFloorDimension(part, 0, renumbered), QString());
    // The key follows the floor number, so the old key 0000 is gone and the renumbered storey now
    // stands at position 1.
    EXPECT_EQ(part.rdSAPFloorDimensions.keys(), (QStringList{"0001", "0002"}));
    EXPECT_EQ(part.rdSAPFloorDimensions.object(1)->TotalFloorArea, 40);
    // Position 0 is now storey 1, and giving it number 2 clashes with the storey that was just
    // renumbered.
    EXPECT_EQ(StoreFloorDimension(part, 0, renumbered),
              QStringLiteral("There is already a floor 2."));
}
