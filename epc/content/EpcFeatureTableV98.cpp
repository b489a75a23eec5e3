/*
 * Turns the results of a dwelling's last SAP 2005 calculation into certificate cells and a list of
 * low carbon sources, writing everything into the dwelling itself. FillEPCDescriptionTableV98
 * drives it: the fabric, lighting and air tightness steps write a description and an energy
 * efficiency rating per row, a loop copies those ratings to the environmental cells, and the
 * heating rows and the sources follow. The rating functions turn a U-value into 5 to 1, which
 * RatingWord then puts into words. The order matters, because the copying loop also runs over the
 * heating rows and would overwrite cells filled before it.
 */
#include "epc/content/EpcFeatureTableV98.h"

#include "core/Common.h"
#include "epc/content/EpcFeatureTexts.h"
#include "epc/content/EpcHeatingRowsV98.h"
#include "epc/content/EpcSharedRows.h"
#include "epc/content/EpcStarBands.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapFuelSearches.h"

#include <array>
#include <initializer_list>

namespace {

using Fuel = V98FuelIDs;
using Source = HotWaterSources;

// Rows 4 to 7 have no name here because FillHeatingRowsV98 deals with heating, controls and hot
// water.
constexpr int kWalls = 0, kRoof = 1, kFloor = 2, kWindows = 3, kLighting = 8, kAirTightness = 9;
constexpr int kRows = 10;

// The upper limits (inclusive) of the ratings 4, 3 and 2, or 5 to 2.
constexpr std::array<double, 3> kWallLimits{0.6, 1, 1.6};
constexpr std::array<double, 3> kRoofLimits{0.3, 0.5, 1};
// Four limits, since the floor has no separate test for the best rating. The extra 0.0001 keeps a
// U-value that was rounded to exactly 0.20 at rating 5 despite binary rounding, while 0.21 gets 4.
constexpr std::array<double, 4> kFloorLimits{0.2001, 0.3001, 0.4501, 0.7001};
constexpr std::array<double, 3> kWindowLimits{2.5, 3.3, 4.4};

// Rating 5 when Best holds, else 4 to 2 by the upper limits, else 1.
int RatingBelow(bool Best, double U, const std::array<double, 3>& Limits) {
    // Tested first because the limits start at rating 4: walls at 0.2 would otherwise stop at the
    // 0.6 limit and get 4.
    if (Best)
        return 5;
    // The limits must ascend, as the first one that holds decides. A roof of 0.45 fails 0.3 and
    // meets 0.5 at index 1, which gives 4 - 1 = 3.
    for (std::size_t i = 0; i < Limits.size(); ++i)
        if (U <= Limits[i])
            return 4 - static_cast<int>(i);
    return 1;
}

// Walls, roof and floor are rounded to two decimals before both uses, so the rating follows from
// the figure handed to the text.
void FabricRows(TSAP_V98_Dwelling& D) {
    const double walls = RoundTo2(D.WallAndCurtainWallAreaWeightedUvalue);
    D.Page3TableCol2Strs[kWalls] = TransmittanceText(walls);
    D.Page3TableCol3Strs[kWalls] = RatingWord(WallRatingV98(walls));

    const double roof = RoundTo2(D.RoofsAreaWeightedUvalue);
    // The area decides whether there is a roof to rate. Without this test a dwelling below other
    // premises, with a U-value of 0, would be rated 5.
    const bool hasRoof = D.RoofsTotalArea > 0;
    D.Page3TableCol2Strs[kRoof] =
        hasRoof ? TransmittanceText(roof) : FeatureTexts::OtherPremisesAbove.toString();
    D.Page3TableCol3Strs[kRoof] = RatingWord(hasRoof ? RoofRatingV98(roof) : 0);

    const double floor = RoundTo2(D.FloorsAreaWeightedUvalue);
    const bool hasFloor = D.FloorsTotalArea > 0;
    D.Page3TableCol2Strs[kFloor] =
        hasFloor ? TransmittanceText(floor) : FeatureTexts::OtherPremisesBelow.toString();
    D.Page3TableCol3Strs[kFloor] = RatingWord(hasFloor ? FloorRatingV98(floor) : 0);

    // Not rounded, unlike the other three U-values; the same figure goes to the rating and to the
    // glazing description.
    const double W = D.WindowsAreaWeightedUvalue;
    D.Page3TableCol3Strs[kWindows] = RatingWord(WindowRatingV98(W));
    D.Page3TableCol2Strs[kWindows] =
        GlazingDescriptionV98(D.WindowsPercentSingleGlazed, D.WindowsPercentDoubleGlazed,
                              D.WindowsPercentTrippleGlazed, W);
}

void LightingRow(TSAP_V98_Dwelling& D) {
    const double F = D.LowEnergyLightingFraction;
    D.Page3TableCol3Strs[kLighting] = RatingWord(LightingRating(F));
    D.Page3TableCol2Strs[kLighting] = LowEnergyLightingText(F);
}

// The air permeability of a pressure test: assumed when the dwelling is assessed as designed, as
// tested otherwise; the Scottish certificate says neither.
void AirTightnessRow(TSAP_V98_Dwelling& D, Countries Country) {
    // The early return leaves L50Value unread unless the test source is this one, so a leftover
    // value can't be rated.
    if (D.PressTest != PressTestsV98::id_PressTestSourceOfQ50) {
        D.Page3TableCol2Strs[kAirTightness] = FeatureTexts::NotTested.toString();
        D.Page3TableCol3Strs[kAirTightness] = RatingWord(0);
        return;
    }
    // Both suffixes stay empty for Scotland. Country decides this, not a field of the dwelling.
    QString english;
    QString welsh;
    if (Country != Countries::id_Scotland) {
        english = D.AsDesigned ? QStringLiteral(" (assumed)") : QStringLiteral(" (as tested)");
        welsh =
            D.AsDesigned ? QStringLiteral(" (rhagdybiaeth)") : QStringLiteral(" (wedi'i brofi)");
    }
    D.Page3TableCol3Strs[kAirTightness] = RatingWord(AirTightnessRating(D.L50Value));
    D.Page3TableCol2Strs[kAirTightness] = AirPermeabilityText(D.L50Value, english, welsh);
}

// Compares the enumerators' numbers with both ends included, so renumbering or inserting fuels in
// the enumeration changes which ones belong to a group.
bool FuelBetween(Fuel F, Fuel First, Fuel Last) {
    return static_cast<int>(F) >= static_cast<int>(First) &&
           static_cast<int>(F) <= static_cast<int>(Last);
}

// Wood and biogas: the fuels 16 to 20, 35 and 40.
bool IsBiomassCommunityFuel(Fuel F) {
    return FuelBetween(F, Fuel::id_WoodChipAnthraciteBriquette_V98FuelID,
                       Fuel::id_DualFuelApplianceAnthraciteAndWood_V98FuelID) ||
           Holds({Fuel::id_HeatFromBoilersBiomass_V98FuelID,
                  Fuel::id_HeatFromBoilersBiogas_V98FuelID},
                 F);
}

// The wood fuels 16 to 19 of a dwelling's own heating.
bool IsWoodFuel(Fuel F) {
    return FuelBetween(F, Fuel::id_WoodChipAnthraciteBriquette_V98FuelID,
                       Fuel::id_WoodChips_V98FuelID);
}

// Entry is only a view and owns no characters, so it must point at text that lasts as long as the
// table, such as a literal.
struct ChpFuelSource {
    Fuel ChpFuel;
    QStringView Entry;
};

// The community scheme's source by the fuel of its CHP plant.
const std::array<ChpFuelSource, 6> kChpFuelSources{{
    {Fuel::id_HeatFromHeatPump_V98FuelID, FeatureTexts::CommunityHeatPump},
    {Fuel::id_HeatFromBoilersWasteCombustion_V98FuelID,
     u"Community heating - heat from waste combustion^2|Community heating - heat from waste "
     u"combustion^2"},
    {Fuel::id_HeatFromBoilersBiomass_V98FuelID,
     u"Community heating - heat from biomass or biogas^2|Community heating - heat from biomass or "
     u"biogas^2"},
    {Fuel::id_HeatFromBoilersBiogas_V98FuelID,
     u"Community heating - heat from biomass or biogas^2|Community heating - heat from biomass or "
     u"biogas^2"},
    {Fuel::id_HeatFromCHP_V98FuelID,
     u"Community heating - heat from CHP^6|Community heating - heat from CHP^6"},
    {Fuel::id_ElectricityFromCHP_V98FuelID,
     u"Community heating - electricity from CHP^6|Community heating - electricity from CHP^6"},
}};

// Rebuilds the list from nothing. Clearing is required because entries are appended without a
// check for duplicates, so a second run would otherwise repeat them; the order of the tests is the
// order of the entries.
void LowAndZeroCarbonSources(TSAP_V98_Dwelling& D) {
    D.zLowOrZeroCarbonEnergySources.clear();
    // The fuels as the last run resolved them, for the names the dwelling holds now.
    const auto fuelOf = [](const NamedFuel& Known, const QString& Name) {
        return ResolvedFuel(Known, Name).OffPeak;
    };
    const Fuel chpFuel = fuelOf(D.ChpFuel, D.CHPFuelName);
    const auto add = [&D](QStringView Entry) { AddLowOrZeroCarbonSourceV98(D, Entry.toString()); };

    if (D.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme) {
        // The scheme's boilers burn biomass (the first or the second boiler).
        if (chpFuel != Fuel::id_HeatFromCHP_V98FuelID &&
            (IsBiomassCommunityFuel(fuelOf(D.MainFuel, D.PrimeFuelName)) ||
             IsBiomassCommunityFuel(
                 fuelOf(D.SecondCommunityBoilerFuel, D.PrimSpaceHeating2FuelName))))
            add(FeatureTexts::BiomassCommunityHeating);
        // Each fuel has one row, so at most one entry is added, and a fuel outside the table adds
        // none. Heat from CHP gets its entry here, having been kept out of the biomass test above.
        for (const ChpFuelSource& source : kChpFuelSources)
            if (source.ChpFuel == chpFuel)
                add(source.Entry);
        if (D.Geothermal)
            add(u"Geothermal^5|Ffynhonnell wres geothermol^5");
    } else {
        if (IsWoodFuel(fuelOf(D.MainFuel, D.PrimeFuelName)))
            add(u"Biomass main heating^1|Prif wres biomas^1");
        // A dwelling with its own main heating can still take its hot water from a community
        // scheme, hence this test outside the community branch.
        if (D.HotWaterSource == Source::id_HotWaterCommunityDHWOnly &&
            IsBiomassCommunityFuel(fuelOf(D.WaterOnlyCommunityFuel, D.DHWOnlyComunityHeatFuelz)))
            add(u"Biomass community heating for some of heat generation^3|Gwres cymunedol "
                u"biomas^3");
    }
    if (D.HotWaterSource == Source::id_HotWaterFromMicroCHPOrDBHeatPump ||
        (D.HotWaterSource == Source::id_HotWaterCommunityDHWOnly && D.DHWOnlyComunityHeatIsCHPz))
        add(FeatureTexts::CombinedHeatAndPower);
    if (IsWoodFuel(fuelOf(D.SecondaryFuel, D.SecondaryHeatingToUseInCalculation().FuelName)))
        add(u"Biomass secondary heating^4|Gwres eilaidd biomas^4");

    const HeatingSystemGroups group = D.PrimeHeatingGroup;
    if ((group == HeatingSystemGroups::id_Wet || group == HeatingSystemGroups::id_WarmAir) &&
        IsHeatPumpRecord(D.GlobalPrimeHeatingSystem)) {
        // Empty for a system code outside 1 to 7; the check below then keeps a bare separator out
        // of the list.
        const QString heatPump = HeatPumpSourceBySystemCode(D.GlobalPrimeHeatingSystem.SystemCode);
        if (!heatPump.isEmpty())
            AddLowOrZeroCarbonSourceV98(D, heatPump);
    }

    if (D.SolarPannelArea > 0)
        add(FeatureTexts::SolarWaterHeating);
    if (D.PhotovoltaicsPeakkW > 0)
        add(FeatureTexts::SolarPhotovoltaics);
    if (D.WindTurbines_NumberOfTurbines > 0)
        add(FeatureTexts::WindTurbine);
}

} // namespace

int WallRatingV98(double U) {
    // The tolerance matters at the edge: 0.30 doesn't count as below 0.3 and falls to the 0.6
    // limit, rating 4.
    return RatingBelow(IsLessThan(U, 0.3), U, kWallLimits);
}

int RoofRatingV98(double U) {
    return RatingBelow(U < 0.15, U, kRoofLimits);
}

int FloorRatingV98(double U) {
    return StarsUpTo(U, kFloorLimits);
}

int WindowRatingV98(double U) {
    return RatingBelow(IsLessThan(U, 1.7), U, kWindowLimits);
}

QString GlazingDescriptionV98(double S, double Dg, double Tg, double W) {
    QString text;
    // Complete shares come first, so S <= 0 further down means a mixture without single glazing:
    // 60% double and 40% triple read as multiple glazing throughout. With 30% single and 70%
    // double the result is partial double glazing.
    if (S >= 100)
        text = FeatureTexts::SingleGlazed.toString();
    else if (Dg >= 100)
        text = FeatureTexts::FullyDoubleGlazed.toString();
    else if (Tg >= 100)
        text = FeatureTexts::FullyTripleGlazed.toString();
    else if (S <= 0)
        text = FeatureTexts::MultipleGlazingThroughout.toString();
    else if (Dg > 0 && Tg > 0)
        text = QStringLiteral("Single and multiple glazing|Rhai gwydrau lluosog");
    else if (Dg > 0)
        text = FeatureTexts::PartialDoubleGlazing.toString();
    else if (Tg > 0)
        text = FeatureTexts::PartialTripleGlazing.toString();
    // Replaces the text chosen above, but only for windows that are entirely double or entirely
    // triple glazed.
    if ((Dg >= 100 || Tg >= 100) && W < 1.7)
        text = FeatureTexts::HighPerformanceGlazing.toString();
    return text;
}

void AddLowOrZeroCarbonSourceV98(TSAP_V98_Dwelling& Dwelling, const QString& Entry) {
    // The separator follows each entry, the last one included, so splitting the list on it leaves
    // an empty final piece.
    Dwelling.zLowOrZeroCarbonEnergySources += Entry + u'¬';
}

void FillEPCDescriptionTableV98(TSAP_V98_Dwelling& D, Countries Country) {
    FabricRows(D);
    LightingRow(D);
    AirTightnessRow(D, Country);
    // The environmental cell of every row is its energy efficiency cell.
    for (int row = 0; row < kRows; ++row)
        D.Page3TableCol4Strs[row] = D.Page3TableCol3Strs[row];
    // Must stay after the loop, which would otherwise copy over the environmental cells of rows 4
    // to 7.
    FillHeatingRowsV98(D);
    LowAndZeroCarbonSources(D);
}
