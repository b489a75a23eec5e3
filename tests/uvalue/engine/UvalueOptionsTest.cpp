/*
 * Checks how the options of a U-value calculation are gathered from the globals gUvalue and gCore,
 * and that a calculation handed its options ignores those globals. The first test changes the
 * globals row by row and reads them back through FromProgramState. The second takes, for each
 * switch, a construction whose result that switch alters, and runs it four times: with the options
 * taken from the globals and with the options passed in, for both the default and the flipped
 * value. The globals outlive a test, so the rows start from a reset and the second test writes the
 * defaults back.
 */
#include "uvalue/engine/UvalueOptions.h"

#include "core/CoreGlobals.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/uvalue/engine/CalculationFixtures.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using LT = LayerTypes;
using SF = SteelFrameAndRailLayerTypes;

TEST(UvalueOptions, FromProgramStateReadsEachSetting) {
    // Must come before the rows, as it needs the globals still at their defaults.
    EXPECT_EQ(UvalueOptions::FromProgramState(), UvalueOptions{}); // the settings' defaults

    // A predicate looks at the one field its row is about. The negated ones belong to switches
    // that are on by default, where turning the setting off is the visible change.
    const struct {
        const char* name;
        std::function<void()> set;
        std::function<bool(const UvalueOptions&)> expected;
    } cases[] = {
        {"round-down off", [] { gUvalue.GlobalRoundDownThermalResistance = false; },
         [](const UvalueOptions& o) { return !o.RoundDownThermalResistance; }},
        {"vapour zero outside vented cavities", [] { gUvalue.SetAllToZero = true; },
         [](const UvalueOptions& o) { return o.SetAllToZero; }},
        {"fasteners by the old rule", [] { gUvalue.FastenersTo2007_6946 = false; },
         [](const UvalueOptions& o) { return !o.FastenersTo2007_6946; }},
        {"two-direction mode 2", [] { gUvalue.TwoDirectionTreatment = 2; },
         [](const UvalueOptions& o) { return o.TwoDirectionTreatment == 2; }},
        {"messages suppressed", [] { gCore.GlobalSuppressMessages = true; },
         [](const UvalueOptions& o) { return o.SuppressMessages; }},
        // Product decorations go in the multi-calc client always, in the
        // automation object only while its setting asks, elsewhere never.
        {"multi-calc client",
         [] { gCore.GlobalRunningAsMode = RunningAsModes::id_MultiCalcClient; },
         [](const UvalueOptions& o) { return o.RemoveProductDecorations; }},
        {"automation object with the setting",
         [] {
             // Both assignments are needed: the next two rows make one of them each and expect the
             // decorations to stay.
             gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
             gUvalue.GlobalRemoveProductDecorationsInAutomation = true;
         },
         [](const UvalueOptions& o) { return o.RemoveProductDecorations; }},
        {"automation object without it",
         [] { gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject; },
         [](const UvalueOptions& o) { return !o.RemoveProductDecorations; }},
        {"the setting outside automation",
         [] { gUvalue.GlobalRemoveProductDecorationsInAutomation = true; },
         [](const UvalueOptions& o) { return !o.RemoveProductDecorations; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, settings would pile up from row to row. The last row sets just the
        // decoration setting, and the id_ComObject mode left by the row before it would turn its
        // answer round.
        gUvalue.resetToDefaults();
        gCore.resetToDefaults();
        c.set();
        EXPECT_TRUE(c.expected(UvalueOptions::FromProgramState()));
    }
}

// Puts the options into the program's settings, as the main window would.
void SetProgramState(const UvalueOptions& o) {
    // RemoveProductDecorations has no assignment here because it is derived from the run mode and
    // a setting; a switch case for it would have to set those.
    gUvalue.GlobalRoundDownThermalResistance = o.RoundDownThermalResistance;
    gUvalue.SetAllToZero = o.SetAllToZero;
    gUvalue.FastenersTo2007_6946 = o.FastenersTo2007_6946;
    gUvalue.TwoDirectionTreatment = o.TwoDirectionTreatment;
    gCore.GlobalSuppressMessages = o.SuppressMessages;
}

// A construction made to show one switch, the switch turned away from its
// default, and the result it changes.
struct SwitchCase {
    const char* name;
    // A function and not a finished object, because the four runs of a case need a fresh
    // construction each: a calculation writes its results into the one it is given.
    std::function<std::unique_ptr<TConstruction>()> build;
    // Has to leave the options different from the defaults, which the test asserts before
    // calculating.
    std::function<void(UvalueOptions&)> flip;
    // Read after the calculation. Everything is returned as a double so that U-values, vapour
    // pressures and message counts go through the same comparisons.
    std::function<double(const TConstruction&)> result;
};

double Uvalue(const TConstruction& c) {
    return c.getCombinedMethodUvalue();
}

std::vector<SwitchCase> SwitchCases() {
    return {
        {"rounding of insulation resistances",
         [] {
             auto c = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
             // 0.1 / 0.038 = 2.63 is not a round figure, so rounding down has something to cut
             // off; a layer of exactly 2.5 would hide the switch.
             AddInterior(*c, MaterialArgs("Insulation", 100, 0.038, 5, -1)); // 2.63, or 2.60
             return c;
         },
         [](UvalueOptions& o) { o.RoundDownThermalResistance = false; }, Uvalue},
        {"vapour resistance outside a vented cavity",
         [] {
             auto c = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
             AddInterior(*c, MaterialArgs("Brick", 102.5, 0.77, 40));
             // The cavity's resistance is given directly, without a conductivity. The result read
             // for this case is a vapour pressure and not a U-value, since the switch concerns
             // vapour resistances.
             AddInterior(*c, {.NewName = QStringLiteral("Cavity"),
                              .NewThickness = 50,
                              .NewResistance = 0.18,
                              .NewLayerType = LT::id_VentedClearCavityz,
                              .NewMoistSens = 3});
             AddInterior(*c, MaterialArgs("Insulation", 100, 0.04, 5, -1));
             AddInterior(*c, MaterialArgs("Plaster", 13, 0.5, 1));
             c->Use2003CondensationMethod = false; // the BS 5250 design climate
             return c;
         },
         [](UvalueOptions& o) { o.SetAllToZero = true; },
         [](const TConstruction& c) { return c.Layer(3)->VPBelow; }},
        {"fasteners by BS EN ISO 6946:2007",
         [] {
             auto c = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
             AddInterior(*c, MaterialArgs("Block", 100, 0.5, 10));
             TLayerCreationArgs fastened = MaterialArgs("Insulation", 100, 0.04, 5, -1);
             fastened.NewSteelFrameAndRailLayerType =
                 SF::id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners;
             AddInterior(*c, fastened);
             SetConstructionFasteners(*c, 20, 20);
             return c;
         },
         [](UvalueOptions& o) { o.FastenersTo2007_6946 = false; }, Uvalue},
        {"mean-temperature adjustment of Australian products",
         [] {
             // The constructor takes its region from this setting, so it is set just for the
             // construction and put back straight after, before the calculation runs.
             gUvalue.DefaultUvalueRegionID =
                 static_cast<int>(UValueRegions::id_NewZealand_UvalueRegion);
             auto c = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
             gUvalue.DefaultUvalueRegionID = 0;
             TLayer* batts = AddInterior(*c, MaterialArgs("Batts", 90, 0.045, 1, -1));
             // Equal values inward and outward keep the direction alone from changing this layer's
             // resistance. They also agree with its own 0.09 / 0.045 = 2.0.
             batts->TLayer_AustralianProductCB = true;
             batts->TLayer_AuzInsulationDecreasePercent = 1;
             batts->TLayer_InwardThermalResistance = 2.0;
             batts->TLayer_OutwardThermalResistance = 2.0;
             return c;
         },
         [](UvalueOptions& o) { o.TwoDirectionTreatment = 0; }, Uvalue},
        {"messages of the calculation",
         [] {
             auto c = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
             AddInterior(*c, MaterialArgs("Foil faced board", 50, 0.025, 0, -1));
             return c;
         },
         [](UvalueOptions& o) { o.SuppressMessages = true; },
         [](const TConstruction&) { return static_cast<double>(TestUser().messages().size()); }},
    };
}

// A calculation given its options gives the result of a calculation made
// while the program's settings say the same, whatever the settings say at the
// time: nothing below the entry reads them.
TEST(UvalueOptions, ACalculationDependsOnlyOnTheOptionsItIsGiven) {
    for (const SwitchCase& k : SwitchCases()) {
        SCOPED_TRACE(k.name);
        UvalueOptions flipped;
        k.flip(flipped);
        ASSERT_NE(flipped, UvalueOptions{});

        // A null pointer picks the overload without options, which goes by the globals.
        const auto calculate = [&](const UvalueOptions* options) {
            // Messages add up in the scripted user, so one run's count would otherwise include
            // those of the run before.
            TestUser().clear();
            auto c = k.build();
            if (options)
                CalculateUvalue(*c, true, *options);
            else
                CalculateUvalue(*c, true);
            return k.result(*c);
        };

        // Each run with options passed in happens while the globals say the opposite. If something
        // further down read a global, givenFlipped would come out like withDefaults and the
        // comparison would fail.
        SetProgramState(UvalueOptions{});
        const double withDefaults = calculate(nullptr);
        const double givenFlipped = calculate(&flipped);
        SetProgramState(flipped);
        const double settingsFlipped = calculate(nullptr);
        const UvalueOptions defaults;
        const double givenDefaults = calculate(&defaults);
        // Leaves the five globals at their defaults for whatever runs next.
        SetProgramState(UvalueOptions{});

        EXPECT_NE(withDefaults, settingsFlipped); // the switch matters here
        // Exact equality of doubles is intended: the same arithmetic on the same inputs has to
        // give the same value.
        EXPECT_EQ(givenFlipped, settingsFlipped);
        EXPECT_EQ(givenDefaults, withDefaults);
    }
}

} // namespace
