/*
 * Decides which message, if any, stands in the way when the dialog is about to close, working
 * purely on a set of values read from its controls. CheckSap970DialogClose hands the same facts to
 * the checks of kChecks from top to bottom and stops at the first one that does not pass, so one
 * call yields at most one message. A later check may therefore rely on what the earlier ones have
 * established. Each failure carries its text, the page to show and the control to focus.
 * Sap970WaterHeatingClash works out the code that check 15 prints, and is the one step here that
 * looks up a heating system record.
 */
#include "sap2005/dialog/Sap970CloseChecks.h"

#include "core/Common.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/HeatingSystemRecord.h"

#include <array>
#include <optional>

namespace {

namespace F = Sap970CloseFacts;

// Page indexes handed to onPage as plain int, so they have to agree with the order of the dialog's
// pages. The values skip the pages that no check sends the user to.
enum Page : int {
    Dimensions = 0,
    Water = 3,
    Primary = 4,
    Secondary = 5,
    Ventilation = 6,
};

// Trims first, so that blanks typed around a value do not affect how it is read. The checks
// compare the result as a number, while check 8 looks at the raw text.
double number(const QString& Text) {
    return StrToReal(Text.trimmed());
}

CloseCheckMessage fails(const char* Text, int OnPage, const char* Control) {
    return CloseCheckMessage::Information(QString::fromUtf8(Text))
        .onPage(OnPage)
        .focus(QLatin1String(Control));
}

// What one check answers: passes, fails with its message, or lets the dialog close at once.
struct Outcome {
    // Empty together with closeNow false means that the check passed and the next one runs.
    std::optional<CloseCheckMessage> failure;
    // Ends the whole run without a message, unlike a pass, which merely moves on. Check 14 is the
    // one that sets it.
    bool closeNow = false;
};
Outcome pass() {
    return {};
}
Outcome fail(const char* Text, int OnPage, const char* Control) {
    return {fails(Text, OnPage, Control), false};
}
Outcome failWhen(bool Failed, const char* Text, int OnPage, const char* Control) {
    return Failed ? fail(Text, OnPage, Control) : pass();
}

// The first list of the group that is shown without a choice; nullptr when every one is chosen.
const char*
FirstUnchosen(std::initializer_list<std::pair<const Sap970ListFact*, const char*>> Lists) {
    // The order of the pairs decides which control gets the focus when several lists lack a
    // choice. Hidden lists are skipped, so a leftover empty selection in one cannot block closing.
    // The returned name is a pointer the caller passed in, here a string literal, so it stays
    // valid after the temporary list is gone.
    for (const auto& [list, name] : Lists)
        if (list->visible && !list->chosen())
            return name;
    return nullptr;
}

using Check = Outcome (*)(const Sap970CloseCheckFacts&);

constexpr const char* kSpecifyFully = "Specify the heating system fully.";

// The checks in the order they run.
const std::array<Check, 27> kChecks = {{
    // 1
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(f.PressureTestItem < 0,
                        "Select whether a pressurisation test has been carried out.", Ventilation,
                        "PressTestYesRB");
    },
    // 2
    [](const Sap970CloseCheckFacts& f) {
        // The result matters just when the first radio (0) is chosen; with another radio the field
        // may stay at zero.
        return failWhen(f.PressureTestItem == 0 && number(f.PressureTestResult) == 0,
                        "Enter a pressurisation test result.", Ventilation, "L50EC");
    },
    // 3
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(f.VentilationTypeItem < 0, "Select a ventilation type.", Ventilation,
                        "VentilationTypeRG");
    },
    // 4
    [](const Sap970CloseCheckFacts& f) {
        // ConstructionVisible gates this check and the next two, so the construction, lobby and
        // floor choices are not demanded while they are hidden.
        return failWhen(f.ConstructionVisible && f.ConstructionTypeItem < 0,
                        "Select a construction type.", Ventilation, "ConstructionTypeRG");
    },
    // 5
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(f.ConstructionVisible && f.LobbyTypeItem < 0, "Select a lobby type.",
                        Ventilation, "LobbyTypeRG");
    },
    // 6
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(f.ConstructionVisible && f.FloorTypeItem < 0, "Select a floor type.",
                        Ventilation, "FloorTypeRG");
    },
    // 7
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(number(f.Storeys) == 0, "Enter the number of storeys.", Ventilation,
                        "NumberOfStoreysEC");
    },
    // 8
    [](const Sap970CloseCheckFacts& f) {
        // Tests for missing text and not for a zero value: "0" passes, an empty field fails.
        return failWhen(f.SolarPanelArea.isEmpty(), "Enter a solar panel area.", Water,
                        "SolarPanelAreaEC");
    },
    // 9
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(f.CloseCoupledVisible && f.CloseCoupledItem < 0,
                        "Select a Thermal Store coupling.", Water, "ThermalStoreCloseCoupledRB");
    },
    // 10
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(f.BoilerEfficiencyVisible && f.EfficiencySourceItem < 0,
                        "Select a boiler efficiency.", Primary, "UseDefaultSEDBUKRB");
    },
    // 11
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(f.EfficiencySourceItem == F::DatabaseEfficiency && f.BoilerIndex == -1,
                        "You need to select a boiler from the database.", Primary,
                        "SelectBoilerBT");
    },
    // 12
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(
            f.EfficiencySourceItem == F::DeclaredEfficiency && number(f.DeclaredSedbuk) < 0,
            "Enter a manufacturer's declared SEDBUK value.", Primary, "DeclaredSEDBUKEC");
    },
    // 13
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(f.CommunityHeatingVisible && f.DistributionSystemItem < 0,
                        "Select a heat distribution system.", Primary, "ComunityHeatDistSystemCB");
    },
    // 14
    [](const Sap970CloseCheckFacts& f) {
        // A keep-hot choice matters here just with a declared efficiency; otherwise the run goes
        // on to check 15.
        if (f.EfficiencySourceItem != F::DeclaredEfficiency || f.KeepHotItem == F::NoKeepHot)
            return pass();
        // With both conditions met the dialog closes at once and checks 15 to 27 are not run. A
        // check that must hold for this combination too has to stand above this one.
        if (f.CombiTypeItem == F::InstantaneousCombi &&
            f.HotWaterSource.item == F::CombinationBoilerSource)
            return Outcome{std::nullopt, true};
        return fail("You need to select an Instantaneous Combination Boiler for Water Heating if "
                    "you are specifying a keep-hot function.",
                    Water, "HotWaterSourceCB");
    },
    // 15
    [](const Sap970CloseCheckFacts& f) {
        // The clash codes start at 1, and 0 means the water and space heating go together.
        const int clash = Sap970WaterHeatingClash(f);
        if (clash <= 0)
            return pass();
        // Built by hand because fail() takes a fixed text, while this message includes the code: a
        // clash of 3 ends in "(3)".
        return Outcome{
            CloseCheckMessage::Information(
                QStringLiteral("Water heating not compatible with space heating (%1).").arg(clash))
                .onPage(Water)
                .focus(QStringLiteral("HotWaterSourceCB")),
            false};
    },
    // 16
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(f.TankHeaterVisible && f.TankHeaterItem < 0,
                        "Select a \"Hot water tank heater\"", Water, "SingleImmersionHeaterRB");
    },
    // 17
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(!f.HotWaterSource.chosen(), "Select a \"Source of domestic hot water\"",
                        Water, "HotWaterSourceCB");
    },
    // 18
    [](const Sap970CloseCheckFacts& f) {
        if (!f.SouthernIrelandPrimaryVisible)
            return pass();
        // The system is tested before its controls, so with neither chosen the focus goes to the
        // system.
        if (f.SouthernIrelandSystemItem < 0)
            return fail(kSpecifyFully, Primary, "SIHeatingSystemCB");
        return failWhen(f.SouthernIrelandControlsItem < 0, kSpecifyFully, Primary,
                        "SIHeatingControlsCB");
    },
    // 19
    [](const Sap970CloseCheckFacts& f) {
        if (!f.EnglandPrimaryVisible)
            return pass();
        // With the group and the fuel both unchosen, the group gets the focus because it comes
        // first. The controls are tested ahead of the system.
        const char* list = FirstUnchosen({{&f.PrimaryGroup, "PrimSpaceHeatingGroupCB"},
                                          {&f.PrimarySubGroup, "PrimSpaceHeatingSubGroupCB"},
                                          {&f.ChpFuel, "CHPFuelCB"},
                                          {&f.PrimaryFuel, "PrimSpaceHeatingFuelCB"},
                                          {&f.PrimaryControls, "PrimSpaceHeatingComtrolsCB"},
                                          {&f.PrimarySystem, "PrimSpaceHeatingSystemCB"}});
        return list ? fail(kSpecifyFully, Primary, list) : pass();
    },
    // 20
    [](const Sap970CloseCheckFacts& f) {
        if (!f.SecondaryGroup.chosen())
            return fail(kSpecifyFully, Secondary, "SecondSpaceHeatingGroupCB");
        // "None" is recognised by the text of the list entry, so rewording that entry would make
        // the three lists below mandatory for it.
        if (f.SecondaryGroup.text == QLatin1String("None"))
            return pass();
        for (const auto& [list, name] :
             {std::pair{&f.SecondarySubGroup, "secondSpaceHeatingSubGroupCB"},
              std::pair{&f.SecondarySystem, "SecondSpaceHeatingSystemCB"},
              std::pair{&f.SecondaryFuel, "SecondSpaceHeatingFuelCB"}})
            if (!list->chosen())
                return fail(kSpecifyFully, Secondary, name);
        return pass();
    },
    // 21
    [](const Sap970CloseCheckFacts& f) {
        // Fails when all four conditions hold together; a hidden combination type or a hidden
        // default option lets the dialog pass.
        return failWhen(f.CombiTypeVisible && f.CombiTypeItem != F::InstantaneousCombi &&
                            f.UseDefaultVisible && f.EfficiencySourceItem == F::DefaultEfficiency,
                        "Combination boiler type must be \"instantaneous\" with default boiler "
                        "efficiency.",
                        Water, "InstantCombiRB");
    },
    // 22
    [](const Sap970CloseCheckFacts& f) {
        // Written as "not greater than zero" so that zero, negative values and a NaN all fail.
        return failWhen(f.TankInsulationVisible && !(number(f.InsulationThickness) > 0),
                        "Insulation thickness must be greater than zero.", Water,
                        "TankInsulationThicknessEC");
    },
    // 23
    [](const Sap970CloseCheckFacts& f) {
        // Check 22 has already refused zero and less. A thickness of 20 passes there and fails
        // here for this country, while elsewhere it is accepted; exactly 25 passes.
        return failWhen(f.TankInsulationVisible && number(f.InsulationThickness) < 25 &&
                            f.Country == Countries::id_SoutherIreland,
                        "Insulation thickness must be greater 25mm or more.", Water,
                        "TankInsulationThicknessEC");
    },
    // 24
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(f.TankInsulationVisible && f.InsulationTypeItem < 0,
                        "Please select a storage tank insulation type.", Water, "FoamRB");
    },
    // 25
    [](const Sap970CloseCheckFacts& f) {
        return failWhen(f.TankVolumeVisible && !(number(f.TankVolume) > 0),
                        "Tank volume must be greater than zero.", Water, "TankVolumeEC");
    },
    // 26
    [](const Sap970CloseCheckFacts& f) {
        // An integrated store needs more than the general limits: 30 gets through checks 22 and
        // 23, yet fails here because it is below 38.
        return failWhen(
            f.ThermalStoreTypeVisible && f.ThermalStoreTypeItem == F::IntegratedThermalStore &&
                number(f.InsulationThickness) < 38,
            "Tank insulation thickness must be 38mm or more.", Water, "TankInsulationThicknessEC");
    },
    // 27
    [](const Sap970CloseCheckFacts& f) {
        // Either value failing is enough, and the focus goes to the living area in both cases.
        return failWhen(f.Country != Countries::id_SoutherIreland &&
                            (!(number(f.LivingArea) > 0) || !(number(f.DwellingVolume) > 0)),
                        "The living area and dwelling volume must be greater than zero.",
                        Dimensions, "LivingAreaEC");
    },
}};

} // namespace

int Sap970WaterHeatingClash(const Sap970CloseCheckFacts& f) {
    HeatingSystemRecord row;
    // The list position is cast straight to the enumeration, so the entries of the primary group
    // list have to follow the order of HeatingSystemGroups.
    FindHeatingSystemRecordV97(row, static_cast<HeatingSystemGroups>(f.PrimaryGroup.item),
                               f.PrimarySubGroup.text, f.PrimarySystem.text);
    const int source = f.HotWaterSource.item;
    const bool boilerFeed = f.TankHeaterItem == F::BoilerFeed;
    // The tests below overwrite each other, so the last one that applies wins. Community heating
    // with a storage tank fed by the boiler sets 2, and if the system's record does not supply hot
    // water, 3 replaces it. Reordering the tests would change the number the user sees.
    int code = 0;
    if (f.CommunityHeatingVisible && source != F::StorageTankSource &&
        source != F::PointOfUseSource && source != F::CommunitySource)
        code = 1;
    if (f.CommunityHeatingVisible && source == F::StorageTankSource && boilerFeed)
        code = 2;
    if (!row.SuppliesHotWater && boilerFeed)
        code = 3;
    // Leaving out the first letter lets the case-sensitive search match both "Combi" and "combi".
    if (source == F::CombinationBoilerSource &&
        !f.PrimarySystem.text.contains(QLatin1String("ombi")))
        code = 4;
    return code;
}

CloseCheckMessages CheckSap970DialogClose(const Sap970CloseCheckFacts& Facts) {
    // The array size must equal the number of checks listed: a missing entry would be a null
    // function pointer, which this loop would call.
    for (const Check check : kChecks) {
        const Outcome outcome = check(Facts);
        // No check sets both closeNow and a failure, so the order of these two tests does not
        // affect the result.
        if (outcome.closeNow)
            return {};
        if (outcome.failure)
            return {*outcome.failure};
    }
    return {};
}
