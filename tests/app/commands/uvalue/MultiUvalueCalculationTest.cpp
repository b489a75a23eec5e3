#include "app/commands/uvalue/MultiUvalueCalculation.h"
#include "tests/app/commands/uvalue/MultiUvalueFixtures.h"
#include "uvalue/texts/UvalueElementNames.h"

#include <gtest/gtest.h>

namespace {

class MultiUvalueCalculationTest : public ::testing::Test {
protected:
    void SetUp() override {
        wall = &AddMultiUvalueWall();
        layers = FillMultiCalcConstructionLayersAndOptions(GlobalProject(),
                                                           QStringLiteral("Cavity wall"), choice);
    }
    void choose(int Option, const char* Entry, const char* Thickness) {
        choice.GlobalListSelectedVarLayersArray[Option] = QString::fromUtf8(Entry);
        choice.GlobalListSelectedVarLayersThicknessArray[Option] = QString::fromUtf8(Thickness);
    }
    TConstruction* wall = nullptr;
    MultiUvalueSelection choice;
    MultiConstructionLayers layers;
};

} // namespace

// One element type: one group; the sub-groups are the constructions of the group.
TEST_F(MultiUvalueCalculationTest, GroupsAndSummary) {
    const QString wallName = UElementTypeName(UElementTypes::id_UWall);
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Another wall"),
                                          std::make_unique<TConstruction>("Another wall", ""));
    EXPECT_EQ(MultiUvalueElementGroups(GlobalProject()), QStringList{wallName});
    EXPECT_EQ(MultiUvalueSubGroups(GlobalProject(), wallName),
              (QStringList{"Another wall", "Cavity wall"}));
    EXPECT_EQ(layers.Construction, wall);
    EXPECT_EQ(layers.Summary,
              (QStringList{"Outside air", "Brick", "Insulation", "Block", "Lining", "Inside air"}));
    EXPECT_EQ(layers.OptionLayersText, QStringLiteral("2 - Insulation, Lining"));
    EXPECT_EQ(choice.GlobalListSelectedVarLayersArray.size(), 2);

    GlobalProject().UvalueObjectsList.add(QStringLiteral("Roof"),
                                          std::make_unique<TConstruction>("Roof", ""));
    GlobalProject().UvalueObjectsList.object(2)->ConstructionElement = UElementTypes::id_UFlatRoof;
    EXPECT_EQ(MultiUvalueElementGroups(GlobalProject()).size(), 2);

    MultiUvalueSelection none;
    const MultiConstructionLayers missing =
        FillMultiCalcConstructionLayersAndOptions(GlobalProject(), QStringLiteral("Nope"), none);
    EXPECT_EQ(missing.Construction, nullptr);
    EXPECT_EQ(missing.Summary, (QStringList{"Outside air", "Inside air"}));
    EXPECT_EQ(missing.OptionLayersText, QStringLiteral("0 - "));
}

// A product without a thickness takes the chosen one; the grid shows it in brackets; "0.0"
// shows none. The open construction is unchanged and a second run gives the same U-value.
TEST_F(MultiUvalueCalculationTest, ChosenLayersOnACopy) {
    choose(0, "PIR board", "100.000");
    choose(1, "Plasterboard", "0.0");
    const ConstructionSnapshot before(*wall);
    const MultiUvalueResult first = CalculateMultiUvalue(*wall, choice, nullptr, -1, false);
    EXPECT_TRUE(before.matches(*wall));
    ASSERT_TRUE(first.Calculated);
    const TLayer* pir = first.Calculated->Layer(2);
    EXPECT_EQ(pir->LayerName, QStringLiteral("PIR board"));
    EXPECT_DOUBLE_EQ(pir->GetmmThickness(), 100);
    EXPECT_EQ(first.InsulationIndex, 0);
    // R = 0.13 + 0.133 + 4.545 + 0.088 + 0.060 roughly: well under 0.25.
    EXPECT_GT(first.Uvalue, 0.15);
    EXPECT_LT(first.Uvalue, 0.25);
    EXPECT_EQ(choice.GlobalListSelectedVarLayersArrayWithoutThicknessStrs,
              (QStringList{"PIR board", "Plasterboard"}));
    ASSERT_EQ(first.FinishedRows.size(), 6u);
    EXPECT_EQ(first.FinishedRows[2], std::make_pair(QStringLiteral("Insulation"),
                                                    QStringLiteral("PIR board (100.000mm)")));
    EXPECT_EQ(first.FinishedRows[4],
              std::make_pair(QStringLiteral("Lining"), QStringLiteral("Plasterboard")));
    EXPECT_EQ(first.FinishedRows[1], std::make_pair(QString(), QStringLiteral("Brick")));

    const MultiUvalueResult second = CalculateMultiUvalue(*wall, choice, nullptr, -1, false);
    EXPECT_DOUBLE_EQ(second.Uvalue, first.Uvalue);
    EXPECT_TRUE(before.matches(*wall));

    // A thicker board lowers the U-value.
    choose(0, "PIR board", "150.000");
    EXPECT_LT(CalculateMultiUvalue(*wall, choice, nullptr, -1, false).Uvalue, first.Uvalue);
}

// The mechanical fasteners a chosen layer carries go onto the copy, and the first insulation
// layer from the inside is marked as the one they bridge.
TEST_F(MultiUvalueCalculationTest, FastenerDetailsOfAChosenLayer) {
    const auto& lining = FindLayerListByName(QStringLiteral("Lining"))->LayersInThisList;
    TLayer& board = *lining.object(lining.indexOf(QStringLiteral("Plasterboard")));
    board.LayerHoldsConstructionMechFastenerDetails = true;
    board.TLayer_Alpha = 0.8;
    board.TLayer_FastenerTC = 50;
    board.TLayer_Fastenerpm = 4;
    board.TLayer_mmsquFastenersxArea = 12.6;
    choose(0, "Mineral wool batt 100mm", "0.0");
    choose(1, "Plasterboard", "0.0");
    const ConstructionSnapshot before(*wall);
    const MultiUvalueResult result = CalculateMultiUvalue(*wall, choice, nullptr, -1, false);
    EXPECT_DOUBLE_EQ(result.Calculated->Fastenerpm, 4);
    EXPECT_EQ(result.Calculated->Layer(2)->SteelFrameAndRailLayerType,
              SteelFrameAndRailLayerTypes::
                  id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners);
    EXPECT_TRUE(before.matches(*wall));
}

// Every alternative of the insulation option, each listed thickness on a line of its own,
// right-aligned in 10 characters; the lines drawn as the list draws them.
TEST_F(MultiUvalueCalculationTest, AlternativesOfTheInsulationOption) {
    choose(0, "Mineral wool batt 100mm", "0.0");
    choose(1, "Plaster", "0.0");
    const ConstructionSnapshot before(*wall);
    const MultipleCalculations all = DoMultipleCalculations(*wall, choice, -1, false);
    EXPECT_EQ(all.VariedOption, 0);
    // The list's order: the batt, the phenolic board at its four thicknesses (in the order of
    // their texts), the PIR board at its own (none).
    ASSERT_EQ(all.Lines.size(), 6);
    EXPECT_TRUE(all.Lines[0].endsWith(QStringLiteral("|0|     100.0|Mineral wool batt 100mm")))
        << qPrintable(all.Lines[0]);
    EXPECT_TRUE(all.Lines[5].startsWith(QStringLiteral("PIR board|")));
    // The PIR board has no thickness of its own: the option's (none chosen here) is shown.
    EXPECT_EQ(all.Lines[5].section('|', 3, 3), QStringLiteral("       0.0"));
    QStringList thicknesses;
    for (int i = 1; i < 5; ++i)
        thicknesses << all.Lines[i].section('|', 3, 3);
    EXPECT_EQ(thicknesses, (QStringList{"     100.0", "     125.0", "      50.0", "      75.0"}));
    // Thicker phenolic board, lower U-value.
    EXPECT_GT(all.Lines[3].section('|', 1, 1).left(5).toDouble(),
              all.Lines[4].section('|', 1, 1).left(5).toDouble());
    EXPECT_GT(all.Lines[1].section('|', 1, 1).left(5).toDouble(),
              all.Lines[2].section('|', 1, 1).left(5).toDouble());
    EXPECT_TRUE(all.Lines[1].contains(QStringLiteral(" W/m²K|")));
    EXPECT_EQ(choice.GlobalListSelectedVarLayersThicknessArray[0], QStringLiteral("0.0"));
    EXPECT_TRUE(before.matches(*wall));

    EXPECT_EQ(AllUvaluesLineText(all.Lines[0]),
              QStringLiteral("Mineral wool batt 100mm 100.0mm - ") +
                  all.Lines[0].section('|', 1, 1));
    EXPECT_EQ(AllUvaluesLineText(QStringLiteral("Board (50.0mm)|0.300 W/m²K|0|      50.0|Board")),
              QStringLiteral("Board (50.0mm) - 0.300 W/m²K"));

    // The lining option chosen to vary instead.
    EXPECT_EQ(DoMultipleCalculations(*wall, choice, 1, false).Lines.size(), 2);
}
