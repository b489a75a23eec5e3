/*
 * Fills the feature table of an energy performance certificate with descriptions,
 * energy-efficiency stars and environmental stars, and lists the low and zero carbon energy
 * sources. Both entry points lead to FillTable, which runs the row functions in a fixed order;
 * they read the calculated results from the dwelling and write their texts back to it, so the
 * dwelling must be calculated first. The order matters: the fabric, lighting and air tightness
 * stars are copied to the environmental column before the heating rows are written, and the hot
 * water row reads bands left by the main heating. Bilingual texts hold English, a bar, then Welsh.
 */
#include "epc/content/EpcFeatureTable.h"

#include "core/Common.h"
#include "epc/content/EpcFeatureTableV98.h"
#include "epc/content/EpcFeatureTexts.h"
#include "epc/content/EpcHeatingRows.h"
#include "epc/content/EpcSharedRows.h"
#include "epc/content/EpcStarBands.h"
#include "sap2012/DwellingResolution.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/texts/SapCertificateTexts.h"

#include <array>
#include <initializer_list>

namespace {

using Group = HeatingSystemGroups;

// Row indexes into the Page3Table columns. Rows 4, 5 and 7 have no constant because the row
// functions here do not address them by number.
constexpr int kWalls = 0, kRoof = 1, kFloor = 2, kWindows = 3, kSecondary = 6, kLighting = 8,
              kAirTightness = 9;
// Rows 0 to 11; the last two, 10 and 11, are for a second main heating system.
constexpr int kRows = 12;

// 1. to 3. Walls, roof and floor: the area-weighted U-value to two decimals; a roof or floor
// without area is that of the premises above or below.
void FabricRows(TSAP_V99_Dwelling& D) {
    // The rounded value feeds both the text and the stars. The limits are in tenths of a W/m²K: a
    // U-value of 0.28 becomes 2.8, is rounded to 3 and is then compared with 2, 6, 10 and 16.
    const double walls = RoundTo2(D.WallAndCurtainWallAreaWeightedUvalue);
    D.Page3TableCol2Strs[kWalls] = TransmittanceText(walls);
    D.Page3TableCol3Strs[kWalls] =
        StarText(StarsUpTo(RoundToNearestInt(walls * 10), {2, 6, 10, 16}));

    // The roof limits are in hundredths, not in tenths as for the walls: 0.28 is compared as 28
    // with 14, 30, 50 and 100. The stars are written first and replaced below when there is no
    // roof area, since the U-value then describes nothing.
    const double roof = RoundTo2(D.RoofsAreaWeightedUvalue);
    D.Page3TableCol3Strs[kRoof] =
        StarText(StarsUpTo(RoundToNearestInt(roof * 100), {14, 30, 50, 100}));
    if (D.RoofsTotalArea > 0) {
        D.Page3TableCol2Strs[kRoof] = TransmittanceText(roof);
    } else {
        D.Page3TableCol2Strs[kRoof] = FeatureTexts::OtherPremisesAbove.toString();
        D.Page3TableCol3Strs[kRoof] = StarText(0);
    }

    // Same scheme as the roof, in hundredths but with limits of its own: 0.28 is compared as 28
    // with 20, 30, 45 and 70.
    const double floor = RoundTo2(D.FloorsAreaWeightedUvalue);
    D.Page3TableCol3Strs[kFloor] =
        StarText(StarsUpTo(RoundToNearestInt(floor * 100), {20, 30, 45, 70}));
    if (D.FloorsTotalArea > 0) {
        D.Page3TableCol2Strs[kFloor] = TransmittanceText(floor);
    } else {
        D.Page3TableCol2Strs[kFloor] = FeatureTexts::OtherPremisesBelow.toString();
        D.Page3TableCol3Strs[kFloor] = StarText(0);
    }
}

// The glazing texts of a part-single-glazed dwelling by amount (some, partial, mostly) and kind
// (double, triple, secondary, multiple).
const std::array<std::array<QStringView, 4>, 3> kPartGlazingTexts{{
    {u"Some double glazing|Rhai gwydrau dwbl", u"Some triple glazing|Rhai gwydrau triphlyg",
     u"Some secondary glazing|Rhai gwydrau eilaidd", u"Some multiple glazing|Rhai gwydrau lluosog"},
    {FeatureTexts::PartialDoubleGlazing, FeatureTexts::PartialTripleGlazing,
     u"Partial secondary glazing|Gwydrau eilaidd rhannol",
     u"Partial multiple glazing|Gwydrau lluosog rhannol"},
    {u"Mostly double glazing|Gwydrau dwbl gan mwyaf",
     u"Mostly triple glazing|Gwydrau triphlyg gan mwyaf",
     u"Mostly secondary glazing|Gwydrau eilaidd gan mwyaf",
     u"Mostly multiple glazing|Gwydrau lluosog gan mwyaf"},
}};

// 4. Windows: stars from the area-weighted U-value, the text from the shares of the window area.
void WindowsRow(TSAP_V99_Dwelling& D) {
    const double W = D.WindowsAreaWeightedUvalueForEPC;
    // One star is the default for a U-value above 4.401. The limits lie 0.001 above the round
    // figures, so a value that should be 2.5 but comes out as 2.5004 still gets four stars.
    int stars = 1;
    if (W < 1.701)
        stars = 5;
    else if (W <= 2.501)
        stars = 4;
    else if (W <= 3.301)
        stars = 3;
    else if (W <= 4.401)
        stars = 2;
    D.Page3TableCol3Strs[kWindows] = StarText(stars);

    // The shares are percentages of the window area, 0 to 100, not fractions. The tests run from
    // the plain cases to the mixed ones: first a single kind throughout, then no single glazing at
    // all, so the last branch deals only with dwellings that are partly single glazed.
    const double S = D.WindowsPercentSingleGlazed;
    const double Dg = D.WindowsPercentDoubleGlazed;
    const double Tg = D.WindowsPercentTrippleGlazed;
    const double Sg = D.WindowsPercentSecondaryGlazed;
    QString text;
    if (S >= 100) {
        text = FeatureTexts::SingleGlazed.toString();
    } else if (Dg >= 100) {
        text = FeatureTexts::FullyDoubleGlazed.toString();
    } else if (Tg >= 100) {
        text = FeatureTexts::FullyTripleGlazed.toString();
    } else if (Sg >= 100) {
        text = QStringLiteral("Full secondary glazing|Gwydrau eilaidd llawn");
    } else if (S <= 0) {
        text = FeatureTexts::MultipleGlazingThroughout.toString();
    } else {
        // The more single glazing, the weaker the wording: from 70 % "some", from 21 % "partial",
        // below that "mostly". The kind is the one that makes up the whole together with the
        // single glazing, else multiple. With 30 % single and 70 % double the indexes are 1 and 0,
        // partial double glazing; with 30 % single, 50 % double and 20 % triple they are 1 and 3,
        // partial multiple glazing.
        const std::size_t amount = S >= 70 ? 0 : S >= 21 ? 1 : 2;
        const std::size_t kind = S + Dg >= 100 ? 0 : S + Tg >= 100 ? 1 : S + Sg >= 100 ? 2 : 3;
        text = kPartGlazingTexts[amount][kind].toString();
    }
    // Comes last because it replaces the text chosen above, such as fully double glazed, when no
    // window is single glazed and the U-value is low enough.
    if (Dg + Tg + Sg >= 100 && IsLessThan(W, 1.7))
        text = FeatureTexts::HighPerformanceGlazing.toString();
    D.Page3TableCol2Strs[kWindows] = text;
}

// 5. Lighting: the share of low-energy fixed outlets.
void LightingRow(TSAP_V99_Dwelling& D) {
    const double F = D.LowEnergyLightingFraction;
    D.Page3TableCol3Strs[kLighting] = StarText(LightingRating(F));
    // The percentage is rounded with the same format that LowEnergyLightingText prints, so the
    // text and the choice between the three wordings agree. A fraction of 0.996 gives 100 and
    // reads "all fixed outlets", 0.994 gives 99 and is printed as a percentage, and 0.004 gives 0
    // and reads as none.
    const int P = QString::asprintf("%0.0f", F * 100).toInt();
    if (P > 99)
        D.Page3TableCol2Strs[kLighting] = QStringLiteral(
            "Low energy lighting in all fixed outlets|Goleuadau ynni-isel ym mhob un o'r mannau "
            "gosod");
    else if (P >= 1)
        D.Page3TableCol2Strs[kLighting] = LowEnergyLightingText(F);
    else
        D.Page3TableCol2Strs[kLighting] =
            QStringLiteral("No low energy lighting|Dim goleuadau ynni-isel");
}

// 6. Air tightness: the air permeability of a pressure test, with how it was found.
void AirTightnessRow(TSAP_V99_Dwelling& D) {
    // Without a pressure test as the source of the permeability there is nothing to rate: the row
    // gets a dash instead of stars, and FillTable copies that dash to the environmental column
    // too.
    if (D.PressTest != PressTestsV98::id_PressTestSourceOfQ50) {
        D.AirTested = false;
        D.Page3TableCol2Strs[kAirTightness] = FeatureTexts::NotTested.toString();
        D.Page3TableCol3Strs[kAirTightness] = QStringLiteral("-");
        return;
    }
    D.AirTested = true;
    const bool notItselfTested = D.getAB(BoolValue::NotPressureTested);
    QString english;
    QString welsh;
    // Scotland is tested first, so AsDesigned has no effect there and the Welsh suffix stays
    // empty. Elsewhere AsDesigned takes precedence over whether the dwelling itself was tested.
    if (D.Country == Countries::id_Scotland) {
        english = notItselfTested ? QStringLiteral(" (assumed)") : QStringLiteral(" (as tested)");
    } else if (D.AsDesigned) {
        english = QStringLiteral(" (assumed)");
        welsh = QStringLiteral(" (rhagdybiaeth)");
    } else if (notItselfTested) {
        english = QStringLiteral(" (assessed average)");
        welsh = QStringLiteral(" (cyfartaledd wedi'i asesu)");
    } else {
        english = QStringLiteral(" (as tested)");
        welsh = QStringLiteral(" (wedi'i brofi)");
    }
    // The stars come from the unrounded value while the text shows one decimal: 2.96 is printed as
    // 3.0 and still earns the five stars given below 3.
    const double A = D.L50ToUseInCalculation;
    D.Page3TableCol3Strs[kAirTightness] = StarText(AirTightnessRating(A));
    D.Page3TableCol2Strs[kAirTightness] = AirPermeabilityText(A, english, welsh);
}

// 8. The main heating and, with two main systems of which the first heats at most 90 %, the
// second in rows 10 and 11; the second's working texts are kept on its own dwelling.
void HeatingRows(TSAP_V99_Dwelling& D) {
    const int version = D.getSAPVersion();
    // The first argument selects the rows: 0 for the main heating, 6 to put the second system in
    // rows 10 and 11. A first system with a share of exactly 0.9 still gets the second one
    // described.
    CalcHeatingStars(0, D, D, version);
    if (!D.getAB(BoolValue::TwoMainHeatingSystems) || D.getAR(RealValue::MainSystem1Fraction) > 0.9)
        return;
    TSAP_V99_Dwelling* second = SecondMainHeatingDwellingOf(D);
    if (!second)
        return;
    // The second call of CalcHeatingStars overwrites these working values on D, so the first
    // system's are set aside here and put back afterwards.
    const QString cost = D.HeatingCostBandEquStr;
    const QString emissions = D.HeatingEmmBandEquStr;
    // The hot water row of a community scheme reads the main system's bands: they are kept too.
    const double costBand = D.ObjectHeatingCostBand;
    const double emissionsBand = D.ObjectHeatingEmmBand;
    CalcHeatingStars(6, D, *second, version);
    // The second system's texts must be copied to its own dwelling before D gets the first
    // system's back, or they would be lost.
    second->HeatingCostBandEquStr = D.HeatingCostBandEquStr;
    second->HeatingEmmBandEquStr = D.HeatingEmmBandEquStr;
    D.HeatingCostBandEquStr = cost;
    D.HeatingEmmBandEquStr = emissions;
    D.ObjectHeatingCostBand = costBand;
    D.ObjectHeatingEmmBand = emissionsBand;
}

// 9. Secondary heating: fixed room heaters and their fuel, else portable heaters where the
// calculation assumed a secondary share. The EPC data of a SAP 2009 dwelling reads its own share
// and says "assumed" for a database heat pump only.
void SecondaryHeatingRow(TSAP_V99_Dwelling& D, bool Sap2009EpcData) {
    if (D.SecondaryHeatingIsFixed(D.GlobalSecondSystem.XMLSystemCode)) {
        D.Page3TableCol2Strs[kSecondary] =
            FeatureTexts::RoomHeaters.toString() +
            FuelRecordByFuelID(D.SecondaryFuelOfRun().AsNamed).EWEPCFuelName;
    } else {
        // For SAP 2012 the share is read from the parent's separate dwelling for costs, emissions
        // and primary energy. The dwelling's own share is used when there is no parent, when the
        // parent has no such dwelling, or for the EPC data of a SAP 2009 dwelling.
        const TSAP_V99_Dwelling* epc =
            D.ParentSAP_V99_Dwelling && !Sap2009EpcData
                ? D.ParentSAP_V99_Dwelling->zEPCCostEmmAndPrimEnergySAP_V99_Dwelling.get()
                : nullptr;
        const double F2 = epc ? epc->SecondFraction : D.SecondFraction;
        const bool assumed =
            Sap2009EpcData ? D.isHeatPumpFromDatabase()
                           : D.isHeatPumpFromDatabase() || D.isMicroCHPOrHeatPumpFromDatabase();
        // The share must exceed 0.1: a share of exactly 0.1 is described as no secondary heating.
        if (F2 > 0.1)
            D.Page3TableCol2Strs[kSecondary] =
                assumed ? QStringLiteral("Portable electric heaters (assumed)|Gwresogyddion trydan "
                                         "cludadwy rhagdybiaeth")
                        : QStringLiteral("Portable electric heaters|Gwresogyddion trydan cludadwy");
        else
            D.Page3TableCol2Strs[kSecondary] = FeatureTexts::NoSecondaryHeating.toString();
    }
    // Secondary heating is never rated, so both star columns get zero stars whichever text was
    // chosen. This also replaces what FillTable copied into the fourth column of this row.
    D.Page3TableCol3Strs[kSecondary] = StarText(0);
    D.Page3TableCol4Strs[kSecondary] = StarText(0);
}

// The fuels that count as biomass main heating.
bool IsBiomassMainFuel(const NamedFuel& MainFuel) {
    // The main fuel is recognised by its OffPeak member, whereas the secondary heating below is
    // tested by AsNamed and accepts only 16 to 19.
    return Holds({7, 8, 9, 12, 16, 17, 18, 19}, static_cast<int>(MainFuel.OffPeak));
}

// Entries that are added from more than one place are named once here, because
// AddLowOrZeroCarbonSource finds duplicates by exact comparison: a difference of one character
// would list the same source twice.
const QString kCHP = FeatureTexts::CombinedHeatAndPower.toString();
const QString kBiomassCommunity = FeatureTexts::BiomassCommunityHeating.toString();
const QString kCommunityHeatPump = FeatureTexts::CommunityHeatPump.toString();
const QString kGeothermal =
    QStringLiteral("Geothermal heat source^5|Ffynhonnell wres geothermol^5");
const QString kGroundSource = FeatureTexts::GroundSourceHeatPumpSource.toString();
const QString kWaterSource = FeatureTexts::WaterSourceHeatPumpSource.toString();
const QString kAirSource = FeatureTexts::AirSourceHeatPumpSource.toString();

// The heat pump source of the EPC data of a SAP 2009 dwelling: a database heat pump by its heat
// source (1 ground, 2 water, 3 air, any other exhaust air), else by the system code of the main
// heating (ground 1, 2 and 5, water 3 and 7, air 4 and 6, none otherwise).
void Sap2009HeatPumpSource(TSAP_V99_Dwelling& D) {
    // Both the flag and the record are needed. Without the record the choice falls through to the
    // system code of the main heating.
    if (D.isHeatPumpFromDatabase() && D.HeatPump2009) {
        switch (D.HeatPump2009->HeatSource) {
        case 1:
            AddLowOrZeroCarbonSource(D, kGroundSource);
            return;
        case 2:
            AddLowOrZeroCarbonSource(D, kWaterSource);
            return;
        case 3:
            AddLowOrZeroCarbonSource(D, kAirSource);
            return;
        default:
            AddLowOrZeroCarbonSource(
                D, QStringLiteral("Exhaust air heat pump^16|Pwmp gwres aer gwacáu^16"));
            return;
        }
    }
    // An empty result means that the code names no heat pump source, and nothing is added.
    const QString bySystemCode = HeatPumpSourceBySystemCode(D.GlobalPrimeHeatingSystem.SystemCode);
    if (!bySystemCode.isEmpty())
        AddLowOrZeroCarbonSource(D, bySystemCode);
}

// 11. The low and zero carbon energy sources, in the order of the rules.
void LowAndZeroCarbonSources(TSAP_V99_Dwelling& D, bool Sap2009EpcData) {
    // The list is rebuilt from nothing, so filling the table again for the same dwelling does not
    // keep sources from an earlier run.
    D.zLowOrZeroCarbonEnergySources.clear();
    const StringList<>& community = D.CommunityHeatingHeatSourceCollection;
    const StringList<>& waterOnly = D.DHWOnlyCommunityHeatingHeatSourceCollection;
    const bool waterOnlyScheme = D.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly;
    // Pairs a test on a list of heat sources with the entry it adds. Entry is a reference to one
    // of the constants above, which live as long as the program.
    struct SchemeTest {
        bool (*Holds)(const StringList<>&);
        const QString& Entry;
    };
    const std::array<SchemeTest, 4> tests{{{HasCHPHeatSource, kCHP},
                                           {ListHasBiofuel, kBiomassCommunity},
                                           {HasHeatPumpHeatSource, kCommunityHeatPump},
                                           {HasGeothermalHeatSource, kGeothermal}}};

    if (D.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme) {
        // The array order is the order on the certificate. The main scheme's list is always
        // tested, the water-only list just when hot water comes from such a scheme. A heat source
        // found in both lists still adds one entry.
        for (const SchemeTest& test : tests)
            if ((waterOnlyScheme && test.Holds(waterOnly)) || test.Holds(community))
                AddLowOrZeroCarbonSource(D, test.Entry);
    } else {
        const QString biomass = QStringLiteral("Biomas main heating^1|Prif wres biomas^1");
        if (IsBiomassMainFuel(D.MainFuelOfRun()))
            AddLowOrZeroCarbonSource(D, biomass);
        // Either main system can supply the biomass entry; when both burn biomass the second call
        // finds the entry present and adds nothing.
        if (D.getAB(BoolValue::TwoMainHeatingSystems)) {
            const TSAP_V99_Dwelling* second = SecondMainHeatingDwellingOf(D);
            if (second && IsBiomassMainFuel(second->MainFuelOfRun()))
                AddLowOrZeroCarbonSource(D, biomass);
        }
        if (waterOnlyScheme) {
            if (HasCHPHeatSource(waterOnly))
                AddLowOrZeroCarbonSource(D, kCHP);
            if (ListHasBiofuel(waterOnly))
                AddLowOrZeroCarbonSource(D, kBiomassCommunity);
        }
        if (HasHeatPumpHeatSource(waterOnly))
            AddLowOrZeroCarbonSource(D, kCommunityHeatPump);
        if (HasGeothermalHeatSource(waterOnly))
            AddLowOrZeroCarbonSource(D, kGeothermal);
    }

    const int secondFuel = static_cast<int>(D.SecondaryFuelOfRun().AsNamed);
    if (secondFuel >= 16 && secondFuel <= 19)
        AddLowOrZeroCarbonSource(
            D, QStringLiteral("Biofuel secondary heating^4|Gwres eilaidd biomas^4"));

    const HeatingSystemRecord& main = D.GlobalPrimeHeatingSystem;
    // Only these two pairs of group and subgroup lead to a heat pump entry for the main heating.
    // How the source is then found depends on the SAP generation and on whether the heat pump
    // comes from the database.
    if ((main.GroupCode == 1 && main.SubGroupCode == 8) ||
        (main.GroupCode == 3 && main.SubGroupCode == 5)) {
        if (Sap2009EpcData) {
            Sap2009HeatPumpSource(D);
        } else if (D.isHeatPumpFromDatabase() && D.HeatPump2009) {
            // The numbers mean something different here than in Sap2009HeatPumpSource, so the two
            // mappings cannot be merged: 2 gives exhaust air here but water there, and 4 gives air
            // here but exhaust air there.
            const int heatSource = D.HeatPump2009->HeatSource;
            if (heatSource == 1)
                AddLowOrZeroCarbonSource(D, kGroundSource);
            else if (heatSource >= 3 && heatSource <= 6)
                AddLowOrZeroCarbonSource(D, kAirSource);
            else if (heatSource == 7 || heatSource == 8)
                AddLowOrZeroCarbonSource(D, kWaterSource);
            else if (heatSource == 9)
                AddLowOrZeroCarbonSource(
                    D,
                    QStringLiteral("Solar-assisted heat pump^17|Pwmp gwres â chymorth yr haul^17"));
            else
                AddLowOrZeroCarbonSource(
                    D, QStringLiteral("Exhaust air heat pump^16|Pwmp gwres aer gwacáu^16"));
        } else {
            // Without a database record the source follows from XMLSystemCode, not from the
            // SystemCode used for SAP 2009. A code in none of the lists, such as 212, still gets
            // the general entry "Heat pump", where the SAP 2009 branch may add nothing.
            const int code = main.XMLSystemCode;
            if (Holds({211, 215, 221, 225, 521, 525}, code))
                AddLowOrZeroCarbonSource(D, kGroundSource);
            else if (Holds({213, 216, 223, 226, 523, 526}, code))
                AddLowOrZeroCarbonSource(D, kWaterSource);
            else if (Holds({214, 217, 224, 227, 524, 527}, code))
                // This entry has the straight apostrophe where the database heat pump's has the
                // typographic one: both are stored in lodged certificates.
                AddLowOrZeroCarbonSource(
                    D,
                    QStringLiteral("Air source heat pump^9|Pwmp gwres sy'n tarddu yn yr awyr^9"));
            else
                AddLowOrZeroCarbonSource(D, QStringLiteral("Heat pump"));
        }
    }

    // These sources are independent of the heating, so several can be listed together; each needs
    // an amount above zero.
    if (D.SolarPannelArea > 0)
        AddLowOrZeroCarbonSource(D, FeatureTexts::SolarWaterHeating.toString());
    if (D.PhotovoltaicsPeakkW > 0)
        AddLowOrZeroCarbonSource(D, FeatureTexts::SolarPhotovoltaics.toString());
    if (D.WindTurbines_NumberOfTurbines > 0)
        AddLowOrZeroCarbonSource(D, FeatureTexts::WindTurbine.toString());
    if (D.getAR(RealValue::HydroElectricGeneration) > 0)
        AddLowOrZeroCarbonSource(
            D, QStringLiteral("Hydro-electric generation^14|Hydro-electric generation^14"));
    if (D.isMicroCHP())
        AddLowOrZeroCarbonSource(
            D, QStringLiteral("Combined heat and power^15|Gwres a phŵer cyfun^15"));
}

} // namespace

// Adds an entry unless the very same text is listed already, which lets the rules above test
// several systems without keeping track of what was added. The order of the calls is the order of
// the list.
void AddLowOrZeroCarbonSource(TSAP_V99_Dwelling& Dwelling, const QString& Entry) {
    if (!Dwelling.zLowOrZeroCarbonEnergySources.contains(Entry))
        AddLowOrZeroCarbonSourceV98(Dwelling, Entry);
}

// U is printed twice, once for each language, with two decimals: 0.28 gives "0.28 W/m²K" on both
// sides of the bar.
QString TransmittanceText(double U) {
    return QString::asprintf("Average thermal transmittance %0.2f W/m²K|Trawsyriannedd thermol "
                             "cyfartalog %0.2f W/m²K",
                             U, U);
}

// F is a fraction from 0 to 1, not a percentage. The top limit is exclusive and the others are
// inclusive: 0.69 gives four stars, 0.7 five and 0.45 four.
int LightingRating(double F) {
    if (F > 0.69)
        return 5;
    if (F >= 0.45)
        return 4;
    if (F >= 0.25)
        return 3;
    if (F >= 0.1)
        return 2;
    return 1;
}

// Takes the fraction and prints a whole percentage, so 0.75 reads 75%. LightingRow calls it only
// for results of 1 to 99, as none and all have wordings of their own.
QString LowEnergyLightingText(double F) {
    return QString::asprintf("Low energy lighting in %0.0f%% of fixed outlets|Goleuadau "
                             "ynni-isel mewn %0.0f%% o'r mannau gosod",
                             F * 100, F * 100);
}

// Lower permeability is better and each limit belongs to the worse band: exactly 3 gives four
// stars and exactly 20 gives one.
int AirTightnessRating(double A) {
    if (A < 3)
        return 5;
    if (A < 7)
        return 4;
    if (A < 13)
        return 3;
    if (A < 20)
        return 2;
    return 1;
}

// The suffixes are inserted as given, so they must bring their own leading space, and an empty one
// leaves nothing behind. They are passed as UTF-8 because that is how asprintf reads %s.
QString AirPermeabilityText(double A, const QString& EnglishSuffix, const QString& WelshSuffix) {
    return QString::asprintf("Air permeability %0.1f m³/h.m²%s|Athreiddedd aer %0.1f m³/h.m²%s", A,
                             qUtf8Printable(EnglishSuffix), A, qUtf8Printable(WelshSuffix));
}

namespace {

// The table of D with the hot water row's worksheet values from HotWaterValues.
void FillTable(TSAP_V99_Dwelling& D, const TSAP_V99_Dwelling& HotWaterValues, bool Sap2009EpcData) {
    // These four rows must be complete before the loop below copies their stars. The loop covers
    // the whole table, so rows with environmental stars of their own, such as secondary heating,
    // have to be written after it.
    FabricRows(D);
    WindowsRow(D);
    LightingRow(D);
    AirTightnessRow(D);
    // 7. The environmental stars of the fabric, lighting and air tightness are their
    // energy-efficiency stars.
    for (int row = 0; row < kRows; ++row)
        D.Page3TableCol4Strs[row] = D.Page3TableCol3Strs[row];
    HeatingRows(D);
    SecondaryHeatingRow(D, Sap2009EpcData);
    // Must follow HeatingRows, which leaves the first main system's bands on D even when it has
    // also described a second system.
    CalcHotWaterStars(D, HotWaterValues);
    LowAndZeroCarbonSources(D, Sap2009EpcData);
}

} // namespace

// D serves as both target and source of the hot water values, so CalcHotWaterStars sees one and
// the same object through both parameters.
void FillEPCDescriptionTable(TSAP_V99_Dwelling& D) {
    FillTable(D, D, false);
}

// The hot water values come from Ratings while all texts are written to Dwelling; the flag selects
// the SAP 2009 rules for secondary heating and heat pump sources.
void FillSap2009EPCDescriptionTable(TSAP_V99_Dwelling& Dwelling, const TSAP_V99_Dwelling& Ratings) {
    FillTable(Dwelling, Ratings, true);
}
