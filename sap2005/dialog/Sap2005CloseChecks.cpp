/*
 * Decides which messages the dialog gives on closing, from facts read off its controls. derive()
 * first works out the heating rows and a water heating compatibility code; Walk then takes the
 * tables of checks in a fixed order and collects the failures. The first failure in a chain ends
 * that chain, but later stages still run, while the stand-alone checks, bar the solar panel ones,
 * are skipped once anything has failed. They all share Walk's valid flag, which a failure clears
 * and nothing sets again, so moving a check can change which later ones run.
 */
#include "sap2005/dialog/Sap2005CloseChecks.h"

#include "core/Common.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/HeatingSystemRecord.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

namespace F = Sap2005CloseFacts;

// The values are the page numbers handed to onPage(), so they have to follow the dialog's page
// order. No check here points to page 2, hence the gap.
enum Page : int {
    Dimensions = 0,
    Fabric = 1,
    Water = 3,
    Primary = 4,
    Secondary = 5,
    Ventilation = 6,
    Overheating = 7,
    Renewables = 8,
};

// What the checks work out before they run.
struct Derived {
    explicit Derived(const Sap2005CloseCheckFacts& Facts) : f(Facts) {}
    // Held by reference, so the facts must outlive this object and the Walk that stores it.
    // CheckSap2005DialogClose meets this by using its Walk within the one call.
    const Sap2005CloseCheckFacts& f;
    bool microChpHeating = false;
    bool microChpWater = false;
    bool autoIgnition = false;
    HeatingSystemRecord primaryRow;
    HeatingSystemRecord secondaryRow;
    // 0 means compatible; 1 to 4 name the rule that was broken, and the number is shown in the
    // message of the compatibility check.
    int compatibility = 0;
};

// The compatibility rules are tested in turn without else, so the last one that applies gives the
// code. With community heating visible, source 0, a boiler feed and a primary row that supplies no
// hot water, the code becomes 2 and is then overwritten by 3.
Derived derive(const Sap2005CloseCheckFacts& f) {
    Derived d(f);
    // Upper-cased once so that the two sub-group tests ignore case; the row lookup below gets the
    // text as it stands.
    const QString subGroup = f.PrimarySubGroup.text.toUpper();
    d.microChpHeating = subGroup == QLatin1String("MICRO-CHP");
    d.microChpWater = f.HotWaterSource.item == F::MicroChpSource;
    d.autoIgnition = subGroup.contains(QLatin1String("AUTOMATIC IGNITION"));
    // The primary group comes from the list position, which must therefore match the
    // HeatingSystemGroups values. The secondary group is translated from its name instead, so its
    // list order does not matter here.
    FindHeatingSystemRecordV98(d.primaryRow, static_cast<HeatingSystemGroups>(f.PrimaryGroup.item),
                               f.PrimarySubGroup.text, 980, f.PrimarySystem.text);
    FindHeatingSystemRecordV98(d.secondaryRow, HeatingGroupFromName(f.SecondaryGroup.text),
                               f.SecondarySubGroup.text, 980, f.SecondarySystem.text);
    const int source = f.HotWaterSource.item;
    const bool boilerFeed = f.TankHeaterItem == F::BoilerFeed;
    // Only sources 0, 1, 3 and 8 go with community heating. Source 0 passes this test but is
    // refused by the next one when the tank is fed by the boiler, so codes 1 and 2 can't both
    // apply.
    if (f.CommunityHeatingVisible && source != 0 && source != 1 && source != 3 && source != 8)
        d.compatibility = 1;
    if (f.CommunityHeatingVisible && source == 0 && boilerFeed)
        d.compatibility = 2;
    if (source != 8 && !d.primaryRow.SuppliesHotWater && boilerFeed)
        d.compatibility = 3;
    // The match is case-sensitive, and leaving out the first letter lets it accept both "Combi"
    // and "combi". Being last, this rule overrides any code set above.
    if (source == F::CombinationBoilerSource &&
        !f.PrimarySystem.text.contains(QLatin1String("ombi")))
        d.compatibility = 4;
    return d;
}

// Surrounding spaces are dropped before conversion. Many callers test !(x > 0) rather than x <= 0;
// the two differ for a NaN, which only the first form rejects.
double number(const QString& Text) {
    return StrToReal(Text.trimmed());
}

using Failure = std::optional<CloseCheckMessage>;
CloseCheckMessage info(const char* Text, int OnPage) {
    return CloseCheckMessage::Information(QString::fromUtf8(Text)).onPage(OnPage).goingOn();
}
CloseCheckMessage plain(const char* Text, int OnPage) {
    return CloseCheckMessage::Plain(QString::fromUtf8(Text)).onPage(OnPage).goingOn();
}

// One check: whether it is skipped once an earlier check failed, and its failure.
struct Check {
    // Matters mainly for failures from before the current table: inside a chain, a failure has
    // already stopped the walk before the next entry is reached.
    bool whileValid;
    // A plain function pointer, so the lambdas in the tables can't capture anything. Whatever a
    // check needs has to be reachable through Derived.
    Failure (*run)(const Derived&);
};

V98FuelIDs fuelOf(const Sap2005ListFact& Fuel) {
    return FuelIDFromName(Fuel.text, true);
}
// Looks at the group and sub-group only, so every system code within 4/3 counts. The 24 hour
// tariff check tests the same pair but also demands system code 1.
bool isPanelHeaterRow(const HeatingSystemRecord& Row) {
    return Row.GroupCode == 4 && Row.SubGroupCode == 3;
}

// Stage B: the chain of the ventilation, efficiency and water heating checks. Check 21 (the
// keep-hot facility against the water heating) ends the chain whether it fails or not.
const std::array<Check, 19> kChainBeforeKeepHot = {{
    {false,
     [](const Derived& d) -> Failure {
         // A negative item stands for a list with nothing selected, here and in the other item
         // tests. Position 0 is a valid choice.
         if (d.f.Q50SourceItem < 0)
             return info("Select a source of q50.", Ventilation);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.Q50SourceItem == F::PressureTest && number(d.f.DesignQ50) == 0)
             return info("Enter a pressurisation test result.", Ventilation);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.VentilationTypeItem < 0)
             return info("Select a ventilation type.", Ventilation);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         // This visibility flag also gates the lobby, floor and storey checks that follow, so with
         // the construction controls hidden all four pass.
         if (d.f.ConstructionVisible && d.f.ConstructionTypeItem < 0)
             return info("Select a construction type.", Ventilation);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.ConstructionVisible && d.f.LobbyTypeItem < 0)
             return info("Select a lobby type.", Ventilation);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.ConstructionVisible && d.f.FloorTypeItem < 0)
             return info("Select a floor type.", Ventilation);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.ConstructionVisible && number(d.f.NumberOfStoreys) == 0)
             return info("Enter the number of storeys.", Ventilation);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.ThermalStoreCouplingVisible && d.f.ThermalStoreCouplingItem < 0)
             return info("Select a Thermal Store coupling.", Water);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         // The one entry in this chain that depends on valid. Earlier entries can't have failed if
         // the walk got here, so in practice it is skipped only when the lighting fraction was out
         // of range; the entries after it run even then.
         if (d.f.BoilerEfficiencyVisible && d.f.BoilerEfficiencySourceItem < 0)
             return info("Select a boiler efficiency.", Primary);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.BoilerEfficiencySourceItem == F::DatabaseBoiler && d.f.BoilerIndex == -1)
             return info("You need to select a boiler from the database.", Primary);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.BoilerEfficiencySourceItem == F::DeclaredSEDBUK && number(d.f.DeclaredSEDBUK) < 0)
             return info("Enter a manufacturer's declared SEDBUK value.", Primary);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.HeatEmittersVisible && d.f.HeatEmitterItem < 0)
             return info("Select an \"Heat emmiters\".", Primary);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.FlueVisible && d.f.FlueItem < 0)
             return info("Select a Flue type.", Primary);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.DraughtVisible && d.f.DraughtItem < 0)
             return info("Select a Draugh type.", Primary);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         // Needs both lists on show, so a draught value left in a hidden list is not held against
         // the boiler. autoIgnition comes from the sub-group's name, not from a control.
         if (d.f.FlueVisible && d.f.DraughtVisible && d.f.DraughtItem == F::NaturalDraught &&
             d.autoIgnition)
             return info("A \"Natural Draught\" should not be used with a Auto ignition boiler "
                         "because of the risk of freezing.",
                         Primary);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.CommunityHeatingVisible && !d.f.CommunityDistribution.chosen())
             return info("Select a heat distribution system.", Primary);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.DHWOnlyCommunityVisible && !d.f.DHWOnlyCommunityFuel.chosen())
             return info("Select a \"Fuel used by community scheme\".", Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.DHWOnlyCommunityVisible && !d.f.DHWOnlyCommunityDistribution.chosen())
             return info("Select a heat distribution system.", Water);
         return {};
     }},
    // Check 21 is run apart: it ends the chain.
    {false, [](const Derived&) -> Failure { return {}; }},
}};

// When this holds, the keep-hot check takes the place of the whole second chain, so neither the
// compatibility code nor the completeness of the heating system is then tested.
bool declaredKeepHot(const Sap2005CloseCheckFacts& f) {
    return f.BoilerEfficiencySourceItem == F::DeclaredSEDBUK && f.KeepHotItem != F::KeepHotNone;
}

const std::array<Check, 8> kChainAfterKeepHot = {{
    {true,
     [](const Derived& d) -> Failure {
         // Like the boiler efficiency check, this is skipped when the lighting fraction has
         // failed, and the chain then carries on with the micro-CHP check.
         if (d.compatibility != 0)
             return CloseCheckMessage::Information(
                        QStringLiteral("Water heating not compatible with space heating (%1).")
                            .arg(d.compatibility))
                 .onPage(Water)
                 .goingOn();
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         // Comparing the two flags fails when exactly one side is micro-CHP; both or neither
         // passes.
         if (d.microChpHeating != d.microChpWater)
             return info("For micro-CHP, select micro-CHP for both water and space heating.",
                         Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.TankHeaterVisible && d.f.TankHeaterItem < 0)
             return info("Select a \"Hot water tank heater\"", Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.TankHeaterVisible && d.f.TankHeaterItem == F::HotWaterOnlyBoiler &&
             (!d.f.HotWaterOnlyBoiler.chosen() || !d.f.HotWaterOnlyBoilerFuel.chosen()))
             return plain("Select a hot water only boiler type and fuel", Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (!d.f.HotWaterSource.chosen())
             return info("Select a \"Source of domestic hot water\"", Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         // Hidden lists are passed over, so only the levels the chosen system really offers must
         // be filled in. The first gap ends the check, giving one message however many lists are
         // empty.
         for (const Sap2005ListFact* list :
              {&d.f.PrimaryGroup, &d.f.PrimarySubGroup, &d.f.CHPFuel, &d.f.PrimaryFuel,
               &d.f.PrimaryControls, &d.f.PrimarySystem})
             if (list->visible && !list->chosen())
                 return info("Specify the heating system fully.", Primary);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         // Item 0 is the "none" entry: it counts as a full answer, and sub-group, system and fuel
         // are required only for the entries after it.
         const bool groupAfterNone = d.f.SecondaryGroup.item > 0;
         if (!d.f.SecondaryGroup.chosen() ||
             (groupAfterNone && (!d.f.SecondarySubGroup.chosen() || !d.f.SecondarySystem.chosen() ||
                                 !d.f.SecondaryFuel.chosen())))
             return info("Specify the heating system fully.", Secondary);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         constexpr auto h24 = V98FuelIDs::id_24HourHeatingTarriff_V98FuelID;
         // Fuel and system must both match. A secondary system on the 24 hour tariff with codes
         // 4/3/1 passes, while 4/3/2 on the same tariff, or 4/3/1 on another fuel, fails.
         if (fuelOf(d.f.PrimaryFuel) == h24 &&
             !(fuelOf(d.f.SecondaryFuel) == h24 && d.secondaryRow.GroupCode == 4 &&
               d.secondaryRow.SubGroupCode == 3 && d.secondaryRow.SystemCode == 1))
             return info("The secondary heating needs to be \"Panel, convector or radiant "
                         "heaters\" on a 24 hour tariff when the primary heating is on a 24 hour "
                         "tariff.",
                         Secondary);
         return {};
     }},
}};

// Checks 33 to 40: a chain of their own, not made when the controls check failed.
const std::array<Check, 8> kTankChain = {{
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.CombiTypeVisible && d.f.CombiTypeItem < 0)
             return plain("Select a \"Combination boiler type\".", Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         // UseDefaultVisible is tested as well as the source, so a default source left behind by a
         // hidden option does not restrict the boiler type.
         if (d.f.CombiTypeVisible && d.f.CombiTypeItem != F::InstantaneousCombi &&
             d.f.UseDefaultVisible && d.f.BoilerEfficiencySourceItem == F::DefaultEfficiency)
             return info("Combination boiler type must be \"instantaneous\" with default boiler "
                         "efficiency.",
                         Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.TankInsulationVisible && number(d.f.TankInsulationThickness) <= 0)
             return info("Insulation thickness must be greater than zero.", Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         // Reached only for a thickness above zero, since the previous check stops the chain
         // otherwise. For this country 20 fails here and 25 passes; elsewhere 20 is accepted.
         if (d.f.TankInsulationVisible && number(d.f.TankInsulationThickness) < 25 &&
             d.f.Country == Countries::id_SoutherIreland)
             return info("Insulation thickness must be greater 25mm or more.", Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         if (d.f.TankInsulationVisible && d.f.TankInsulationTypeItem < 0)
             return info("Please select a storage tank insulation type.", Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         // Sources 3, 4 and 7 are exempt, so for them a visible volume may stay at zero.
         const int source = d.f.HotWaterSource.item;
         if (d.f.TankVolumeVisible && number(d.f.TankVolume) <= 0 && source != 3 && source != 4 &&
             source != 7)
             return info("Tank volume must be greater than zero.", Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         // A stricter limit than the general ones above: 30 passes those but fails here for an
         // integrated store, and 38 is just enough. It does not depend on the insulation controls
         // being visible.
         if (d.f.ThermalStoreTypeVisible && d.f.ThermalStoreTypeItem == F::IntegratedThermalStore &&
             number(d.f.TankInsulationThickness) < 38)
             return info("Tank insulation thickness must be 38mm or more.", Water);
         return {};
     }},
    {false,
     [](const Derived& d) -> Failure {
         // Both figures must be positive, so a living area of 30 with a volume of 0 fails.
         // Standing last in the chain, it is reported only once the tank entries are in order.
         if (!(number(d.f.LivingArea) > 0 && number(d.f.DwellingVolume) > 0) &&
             d.f.Country != Countries::id_SoutherIreland)
             return info("The living area and dwelling volume must be greater than zero.",
                         Dimensions);
         return {};
     }},
}};

// Stage D: each check on its own, only while nothing has failed.
const std::array<Check, 15> kOwnChecks = {{
    {true,
     [](const Derived& d) -> Failure {
         if (d.f.DetailingItem < 0)
             return info("Select whether the detailing is robust.", Fabric);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         // Both conditions are needed: the option to enter a value must be chosen and the field
         // must be on show.
         if (d.f.EnterHtb && d.f.HtbVisible && !(number(d.f.Htb) > 0))
             return info("Enter a value for Htb.", Fabric);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         if (d.f.EnterYvalue && !(number(d.f.Yvalue) > 0))
             return info("Enter a value for thermal bridging \"y\".", Fabric);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         if (d.f.EnterYvalue && d.f.YCalcReference.trimmed().isEmpty())
             return plain("Enter a user defined Y calculation reference.", Fabric);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         if (d.f.CommunityHeatingVisible && !(number(d.f.CommunityBoiler1Efficiency) > 0))
             return info("Enter a \"Community heating boiler 1 efficiency (%)\"", Primary);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         // Boiler 2 matters only when boiler 1 does not carry the whole load. A heat fraction of 1
         // needs no second efficiency, while 0.6 leaves 0.4 to the second boiler and makes it
         // compulsory.
         if (d.f.CommunityHeatingVisible && !(number(d.f.CommunityBoiler2Efficiency) > 0) &&
             number(d.f.Boiler1HeatFraction) < 1)
             return info("Enter a \"Community heating boiler 2 efficiency (%)\"", Primary);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         // The name given to focus() has to match the dialog's control, so renaming that control
         // means changing it here too.
         if (d.f.SecondaryUseDeclared && d.f.SecondaryTestMethodItem < 0)
             return info("Select a \"BS Test Method\"", Secondary)
                 .focus(QStringLiteral("SecondHeaterTestMethodCB"));
         return {};
     }},
    // The solar panel details (run apart: also when an earlier check failed).
    {false, [](const Derived&) -> Failure { return {}; }},
    {true,
     [](const Derived& d) -> Failure {
         if (d.f.BuildingRegionItem < 0)
             return info("Enter a \"Building region\".", Overheating);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         if (d.f.BuildingFacesItem < 0)
             return info("Enter a \"Building faces\".", Dimensions);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         if (!(number(d.f.EffectiveAirChangeRate) > 0))
             return info("Enter a value for \"Effective air change rate\".", Overheating);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         if (d.f.ThermalMassRow < 0)
             return info("Select a construction type.", Overheating);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         if (!(number(d.f.ThermalMassParameter) > 0))
             return info("Enter a value for \"Thermal Mass Parameter\".", Overheating);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         if (d.f.TankInsulationVisible && d.f.TankInsulationTypeItem < 0)
             return info("Please select a storage tank insulation type.", Water);
         return {};
     }},
    {true,
     [](const Derived& d) -> Failure {
         // Asked for only with Sap981 set, the same condition under which the turbine figures are
         // checked at the end.
         if (d.f.Sap981 && d.f.TerrainTypeItem < 0)
             return info("Please select a \"Terrain type\" (needed for the EPC even if there is "
                         "no wind turbine at present).",
                         Renewables);
         return {};
     }},
}};

// Makes one pass over the checks. The messages and the valid flag are never reset, so each run
// needs a fresh object. Messages keep the order in which the checks were made.
class Walk {
public:
    explicit Walk(const Sap2005CloseCheckFacts& Facts) : d(derive(Facts)) {}

    CloseCheckMessages run() {
        smokeControlReminder();
        // Both ends are allowed, so 0 and 1 pass and 1.2 fails. A failure here does not stop the
        // chain below; it only makes the entries marked whileValid drop out.
        if (!(number(d.f.LowEnergyLightingFraction) >= 0 &&
              number(d.f.LowEnergyLightingFraction) <= 1))
            fail(info("\"Fraction of low energy lighting\" must be between 0 and 1.", Dimensions));
        chain();
        stageC();
        for (std::size_t i = 0; i < kOwnChecks.size(); ++i) {
            // Position 7 is the empty placeholder in kOwnChecks. Adding or removing an entry
            // before it without changing this number would skip a real check and run the solar
            // panel ones at the wrong point.
            if (i == 7)
                solarPanel();
            else
                runOne(kOwnChecks[i]);
        }
        // Reached only with a clean record so far, so these messages never appear beside a failure
        // from an earlier stage. The smoke control reminder doesn't count as one.
        if (valid)
            appendixQAndTurbines();
        return messages;
    }

private:
    const Derived d;
    CloseCheckMessages messages;
    bool valid = true;

    // Failures must go through here, since pushing a message directly leaves valid untouched and
    // lets the later stages run as if nothing had happened.
    void fail(const CloseCheckMessage& Message) {
        messages.push_back(Message);
        valid = false;
    }
    // Runs Check unless it is skipped; true when it failed.
    bool runOne(const Check& Check) {
        // A skipped check reports false, the same as one that passed, so a chain moves on to its
        // next entry instead of ending.
        if (Check.whileValid && !valid)
            return false;
        if (Failure failure = Check.run(d)) {
            fail(*failure);
            return true;
        }
        return false;
    }
    // Returns true as soon as one entry fails, so a chain adds at most one message. The size is a
    // template parameter because the tables differ in length.
    template <std::size_t N> bool runChain(const std::array<Check, N>& Chain) {
        for (const Check& check : Chain)
            if (runOne(check))
                return true;
        return false;
    }

    // Adds its message without calling fail(), so an unanswered smoke control question blocks none
    // of the later checks. It is raised only if a primary or secondary fuel is a solid one.
    void smokeControlReminder() {
        if (d.f.SmokeControlItem >= 0)
            return;
        if (IsSolidFuelName(d.f.PrimaryFuel.text) || IsSolidFuelName(d.f.PrimaryFuel2.text) ||
            IsSolidFuelName(d.f.SecondaryFuel.text))
            messages.push_back(CloseCheckMessage::Plain(
                                   QStringLiteral("Select a \"Dwelling in smoke control area\""))
                                   .onPage(Primary)
                                   .asReminder());
    }

    void chain() {
        if (runChain(kChainBeforeKeepHot))
            return;
        // The keep-hot check sits between the two tables because it must end the chain even when
        // it passes, which a table entry can't express.
        if (declaredKeepHot(d.f)) {
            if (!(d.f.CombiTypeItem == F::InstantaneousCombi &&
                  d.f.HotWaterSource.item == F::CombinationBoilerSource))
                fail(info("You need to select an Instantaneous Combination Boiler for Water "
                          "Heating if you are specifying a keep-hot function.",
                          Water));
            return;
        }
        // The result can be ignored here, as a failure has already been recorded through fail().
        runChain(kChainAfterKeepHot);
    }

    // Compares the two fuels, then the controls, then runs the tank chain. The first three tests
    // need valid, so at most one of them can fail. The tank chain runs even after an earlier
    // failure, because none of its entries is marked whileValid.
    void stageC() {
        const V98FuelIDs primary = fuelOf(d.f.PrimaryFuel);
        const V98FuelIDs secondary = fuelOf(d.f.SecondaryFuel);
        if (valid && primary == V98FuelIDs::id_7HourTarriffOffPeak_V98FuelID &&
            secondary != V98FuelIDs::id_7HourTarriffOffPeak_V98FuelID &&
            isPanelHeaterRow(d.secondaryRow))
            fail(info("The secondary heating fuel need to be 7 hour tariff when the primary "
                      "heating is 7 hour tariff or off peak electricity immersion heaters are "
                      "selected.",
                      Secondary));
        // Codes 21 to 26 count as electric, so 20 and 27 are subject to this rule and 21 is not.
        // It rests on the numeric values of V98FuelIDs, so renumbering them would change the
        // outcome.
        const int code = static_cast<int>(primary);
        if (valid && (code < 21 || code > 26) &&
            secondary != V98FuelIDs::id_StandardTarriff_V98FuelID &&
            isPanelHeaterRow(d.secondaryRow))
            fail(info("The secondary heating fuel need to be standard tariff when the primary "
                      "heating is not electric.",
                      Secondary));
        if (valid && d.f.PrimarySystem.text.contains(QLatin1String("CELECT")) &&
            !d.f.PrimaryControls.text.contains(QLatin1String("CELECT"))) {
            fail(info("The heating controls should be CELECT type with your selected heating "
                      "system.",
                      Primary));
            // Only a failure of the controls test itself drops the tank chain. If valid was
            // already false, that test is not made and the chain below still runs.
            return;
        }
        runChain(kTankChain);
    }

    // Also when an earlier check failed; each part reported on its own.
    void solarPanel() {
        // Without a positive area the panel counts as absent and none of its details are asked
        // for.
        if (!d.f.SolarVisible || !(number(d.f.SolarArea) > 0))
            return;
        // The three parts are independent, so one incomplete panel can add up to three messages;
        // the four lists share one between them.
        if (d.f.SolarDirectionItem < 0 || d.f.SolarPitchItem < 0 ||
            d.f.SolarCollectorTypeItem < 0 || d.f.SolarOvershadingItem < 0)
            fail(info("Complete the solar panel details.", Water));
        if (!(number(d.f.SolarStorage) > 0))
            fail(info("Enter a \"Dedicated solar storage (litres)\".", Water)
                     .focus(QStringLiteral("DedecatedSolarTankVolumeEC")));
        if (!(number(d.f.SolarZeroLossEfficiency) > 0) ||
            !(number(d.f.SolarHeatLossCoefficient) > 0))
            fail(info("Enter a \"Zero-loss collector efficiency\" and \"Collector heat loss "
                      "coeffficient\".",
                      Water));
    }

    void appendixQAndTurbines() {
        // A description with any text in it marks the technology as entered, and both fuels are
        // then required. Failing here also leaves out the turbine checks.
        if (!d.f.AltTechDescription.trimmed().isEmpty() &&
            (d.f.AltTechFuelSavedItem < 0 || d.f.AltTechFuelUsedItem < 0)) {
            fail(plain("Please select a \"Type of fuel saved\" and \"Type of fuel saved.\"",
                       Renewables));
            return;
        }
        // Zero turbines means there is nothing to describe, so rotor and hub are not looked at.
        const double turbines = number(d.f.NumberOfTurbines);
        if (turbines == 0 || !d.f.Sap981)
            return;
        // Comparing with the truncated value finds fractions: 2.5 truncates to 2 and fails, 3
        // passes, and -1 fails on its sign. The rotor and hub are still checked afterwards, so up
        // to three messages can follow.
        if (turbines < 0 || turbines != std::trunc(turbines))
            fail(info("\"Number of turbines\" must be zero or an positive integer.", Renewables));
        if (!(number(d.f.RotorDiameter) > 0))
            fail(info("Please enter a \"Rotor diameter (m)\".", Renewables));
        if (!(number(d.f.HubAboveRidge) > 0))
            fail(info("Please enter a \"Height of turbine hub...\".", Renewables));
    }
};

} // namespace

CloseCheckMessages CheckSap2005DialogClose(const Sap2005CloseCheckFacts& Facts) {
    // Cancelling discards the entries, so the question is the sole message and no check is run.
    // Otherwise an empty result means that nothing was found to report.
    if (Facts.Cancelling)
        return {CloseCheckMessage::Question(
            QStringLiteral("If you cancel you will lose all the information you have entered. "
                           "Are you sure you want to cancel?"))};
    return Walk(Facts).run();
}
