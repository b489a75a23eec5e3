// Sections 9 (energy requirements), 10 (fuel costs) and 11 (SAP rating) of the SAP 2005
// worksheet, each in a variant for a dwelling with its own heating (a) and one on a community
// heating scheme (b). Sections 10 and 11 belong to the SAP rating worksheet; the TER and DER
// worksheets print only a heading saying they do not apply.

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap2005/Sap2005WorksheetSections.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

#include <optional>

namespace {

using Fuel = V98FuelIDs;

// Shared by the percentage cells, where it is appended after the formatted number, so the figure
// passed in must already be on a 0 to 100 scale.
const QString kPercent = QStringLiteral("%");

// Chooses between the (a) and (b) variants in all three sections. It looks at the space heating
// group only, so a dwelling with its own heating but community hot water still gets the (a)
// variant, which is why the own-heating water functions have a community hot water case.
bool isCommunity(const TSAP_V98_Dwelling& d) {
    return d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
}

// Whether a value is above a limit, a value that is not a number counting as above.
bool aboveOrNaN(double Value, double Limit) {
    // Every comparison with NaN is false, so negating "<=" lets NaN through, whereas "Value >
    // Limit" would drop it. A value equal to the limit gives false: 0 against a limit of 0 does
    // not print.
    return !(Value <= Limit);
}

// Appends the sign without scaling. Callers multiply fractions by 100 first (WaterHeatingEff of
// 0.8 is passed as 80), while values held as percentages, such as Box[83], go in unchanged.
QString percentText(double Value, int Decimals = 2) {
    return V98Number(Value, Decimals) + kPercent;
}

// The helpers c2Row, c3Row and c4Row differ only in which cell takes the value. V98Row is filled
// by position as text, column 1, C2, C3, C4 and reference, so a misplaced pair of braces moves the
// figure to another column without a compile error.
V98Row c2Row(const QString& Text, const QString& Value, const char* Ref = "") {
    return {Text, {}, Value, {}, {}, QString::fromLatin1(Ref)};
}
V98Row c3Row(const QString& Text, const QString& Value, const char* Ref = "") {
    return {Text, {}, {}, Value, {}, QString::fromLatin1(Ref)};
}
V98Row c4Row(const QString& Text, const QString& Value, const char* Ref = "") {
    return {Text, {}, {}, {}, Value, QString::fromLatin1(Ref)};
}
V98Row textOnlyRow(const QString& Text) {
    return {Text, {}, {}, {}, {}, {}};
}

// The main fuel's identity with an on-peak tariff read as its off-peak part.
Fuel mainFuelOffPeak(const TSAP_V98_Dwelling& d) {
    return ResolvedFuel(d.MainFuel, d.PrimeFuelName).OffPeak;
}

// The photovoltaic row "PVs 0.75 x kWp x radiation x overshading".
QString pvText(const TSAP_V98_Dwelling& d) {
    // The 0.75 is part of the printed text and is not multiplied here. The row's result comes from
    // Box[95], so this text and the calculation behind that box have to agree. Sections 9 and 10
    // share it.
    return QStringLiteral("   PVs 0.75 x %1 x %2 x %3")
        .arg(V98Number(d.PhotovoltaicsPeakkW, 3), V98Number(d.HBoxes5ForPV, 3),
             V98Number(d.HBoxes6ForPV, 3));
}

bool microChpHotWater(const TSAP_V98_Dwelling& d) {
    return d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
}

// Decides three things that must agree: the deduction from the water heating requirement, the
// separate keep-hot row in section 9, and the "/keep-hot" wording of the pump row in section 10. A
// NaN amount counts as present.
bool keepHotElectricity(const TSAP_V98_Dwelling& d) {
    return aboveOrNaN(d.ElectPartOfCombiLoss, 0);
}

// ---- Section 9 ----

// The water heating rows of a dwelling with its own heating: the first case that applies.
void printOwnWaterHeatingRequirement(const TSAP_V98_Dwelling& d) {
    // Tested before the hot water source, so a summer immersion heater wins over the cases below.
    // The requirement is split into a boiler part and an immersion part, each with its own
    // efficiency and fuel row; the immersion is printed at a fixed 100%.
    if (d.SummerImmersionHeater) {
        const V98Row rows[] = {
            c2Row(QStringLiteral("Water heating requirement (boiler)"),
                  V98Number(d.OutputFromWaterHeaterBoiler)),
            c3Row(QStringLiteral("Efficiency of water heater (boiler)"),
                  percentText(100 * d.WaterHeatingEff), "86"),
            c4Row(QStringLiteral("Water heating fuel (boiler)"),
                  V98Number(d.WaterHeatingFuelBoiler), "86a"),
            c2Row(QStringLiteral("Water heating requirement (immersion)"),
                  V98Number(d.OutputFromWaterHeaterImmersion)),
            c3Row(QStringLiteral("Efficiency of water heater (immersion)"), percentText(100), "86"),
            c4Row(QStringLiteral("Water heating fuel (immersion)"),
                  V98Number(d.WaterHeatingFuelImmersion), "86a"),
        };
        PrintV98Rows(rows);
        return;
    }
    // Winter and summer are reported separately because each has its own thermal efficiency. Those
    // two efficiencies are already percentages, so unlike WaterHeatingEff they are not multiplied
    // by 100.
    if (microChpHotWater(d)) {
        const V98Row rows[] = {
            c2Row(QStringLiteral("Water heating requirement (winter)"),
                  V98Number(d.microCHRWinterWaterHeatingOutput)),
            c3Row(QStringLiteral("Efficiency of water heater (winter)"),
                  percentText(d.MicroCHPHeatingSeasonThermEff), "86"),
            c4Row(QStringLiteral("Water heating fuel (winter)"),
                  V98Number(d.microCHRWinterWaterHeatingFuel), "86a"),
            c2Row(QStringLiteral("Water heating requirement (summer)"),
                  V98Number(d.microCHRSummerWaterHeatingOutput)),
            c3Row(QStringLiteral("Efficiency of water heater (summer)"),
                  percentText(d.MicroCHPSummerSeasonThermEff), "86"),
            c4Row(QStringLiteral("Water heating fuel (summer)"),
                  V98Number(d.microCHRSummerWaterHeatingFuel), "86a"),
        };
        PrintV98Rows(rows);
        return;
    }
    // Heat bought from a community hot water scheme has no heater efficiency or fuel row here; the
    // distribution loss factor takes their place.
    if (d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly) {
        PrintV98Row(c2Row(QStringLiteral("Water heating requirement"), V98BoxText(d, 51)));
        PrintV98Row(c2Row(QStringLiteral("Distribution loss factor"),
                          V98Number(d.DHWOnlyComunityHeatDistLoss, 3), "85"));
        return;
    }
    PrintV98Row(c2Row(QStringLiteral("Water heating requirement"), V98BoxText(d, 51)));
    QString suffix;
    // Electricity for keep-hot is not supplied by the water heating fuel, so it is taken off
    // before the efficiency is applied. With Box[51] at 2000 and 600 from electricity, the row
    // shows 1400, and the suffix marks the fuel row below as excluding that 600.
    if (keepHotElectricity(d)) {
        PrintV98Row(c2Row(QStringLiteral("   less %1 provided by electric keep hot")
                              .arg(V98Number(d.ElectPartOfCombiLoss)),
                          V98Number(d.Box[51] - d.ElectPartOfCombiLoss)));
        suffix = QStringLiteral(" (not electricity)");
    }
    PrintV98Row(c3Row(QStringLiteral("Efficiency of water heater"),
                      percentText(100 * d.WaterHeatingEff), "86"));
    PrintV98Row(
        c4Row(QStringLiteral("Water heating fuel %1").arg(suffix), V98BoxText(d, 131), "86a"));
}

void printOwnEnergyRequirements(const TSAP_V98_Dwelling& d) {
    // This one flag controls the secondary fraction, efficiency and fuel rows, so they appear or
    // vanish together. With a zero fraction a notice replaces the first of them.
    const bool secondary = d.SecondFraction != 0;
    if (secondary)
        PrintV98Row(c3Row(WorksheetLabel(168), V98BoxText(d, 82, 4), "82"));
    else
        PrintV98Row(textOnlyRow(QStringLiteral("No secondary heating system selected")));
    PrintV98Row(
        c3Row(QStringLiteral("Efficiency of main heating system"), percentText(d.Box[83]), "83"));
    if (secondary)
        PrintV98Row(c3Row(QStringLiteral("Efficiency of secondary heating system"),
                          percentText(d.Box[84]), "84"));
    PrintV98Row(c4Row(QStringLiteral("Space heating fuel (main)"), V98BoxText(d, 85), "85"));
    // The box index is a storage position and not always the printed reference: Box[130] appears
    // as 85a here, just as Box[131] appears as 86a. Plain numbered references such as 85 match
    // their index in this variant.
    if (secondary)
        PrintV98Row(
            c4Row(QStringLiteral("Space heating fuel (secondary)"), V98BoxText(d, 130), "85a"));
    printOwnWaterHeatingRequirement(d);
    // Box[87] includes the keep-hot electricity, which has its own row below, so it is subtracted
    // here to avoid showing it twice. For example, 775 in the box with 600 for keep-hot prints 175
    // for pumps and fans.
    PrintV98Row(c4Row(QStringLiteral("Electricity for pumps and fans"),
                      V98Number(d.Box[87] - d.ElectPartOfCombiLoss), "87"));
    PrintV98Row(c4Row(QStringLiteral("Electricity for lighting (%1 fixed LEL)")
                          .arg(percentText(100 * d.LowEnergyLightingFraction)),
                      V98Number(d.El), "87a"));
    if (keepHotElectricity(d))
        PrintV98Row(c4Row(QStringLiteral("Electricity for electric keep-hot"),
                          V98Number(d.ElectPartOfCombiLoss)));
    if (d.SAP_981)
        PrintV98Row(textOnlyRow(QStringLiteral("Energy saving/generation technologies")));
    // The sign is reversed for printing, so a positive EWind appears as a negative figure among
    // the energy used. The row depends on the turbines alone, not on the SAP_981 flag that
    // controls the heading above it.
    if (V98HasWindTurbines(d))
        PrintV98Row(c4Row(QStringLiteral("Wind generation "), V98Number(-d.EWind), "87i"));
    if (d.SAP_981 && microChpHotWater(d))
        PrintV98Row(c4Row(QStringLiteral("Electricity generated - µCHP"),
                          V98Number(d.MicroCHPFuelSoldBack), "87j"));
}

// The community variant reads the same Box array with other meanings. Box[82] is the overall
// efficiency here but the secondary fraction in the own-heating variant, and Box[85] is the
// distribution loss factor here but the main heating fuel there. Lines therefore cannot be moved
// between the two functions unchanged.
void printCommunityEnergyRequirements(const TSAP_V98_Dwelling& d) {
    const QString source = GeothermalOrCHPText(d.Geothermal);
    // With a second set of boilers, "boilers 2" take the boxes otherwise used for the geothermal
    // or CHP source (83, 86, 145) and "boilers 1" take those of the plain boilers (84, 87, 121).
    // Only the labels change, and the choice must be the same for the fraction, space and water
    // rows.
    const bool second = d.UseSecondCommunityBoiler;
    PrintV98Row(c3Row(QStringLiteral("Overall efficiency allowing for control"),
                      percentText(d.Box[82]), "82"));
    if (second) {
        PrintV98Row(
            c3Row(QStringLiteral("Fraction of heat from boilers 2"), V98BoxText(d, 83), "83"));
        PrintV98Row(
            c3Row(QStringLiteral("Fraction of heat from boilers 1"), V98BoxText(d, 84), "84"));
    } else {
        PrintV98Row(
            c3Row(QStringLiteral("Fraction of heat from ") + source, V98BoxText(d, 83), "83"));
        PrintV98Row(
            c3Row(QStringLiteral("Fraction of heat from boilers"), V98BoxText(d, 84), "84"));
    }
    PrintV98Row(c3Row(QStringLiteral("Distribution loss factor"), V98BoxText(d, 85), "85"));
    if (second) {
        PrintV98Row(c4Row(QStringLiteral("Space heating from boilers 2"), V98BoxText(d, 86), "86"));
        PrintV98Row(c4Row(QStringLiteral("Space heating from boilers 1"), V98BoxText(d, 87), "87"));
    } else {
        PrintV98Row(c4Row(QStringLiteral("Space heating from ") + source, V98BoxText(d, 86), "86"));
        PrintV98Row(c4Row(QStringLiteral("Space heating from boilers"), V98BoxText(d, 87), "87"));
    }
    PrintV98Row(c2Row(QStringLiteral("Water heating requirement"),
                      V98Number(d.CommunityHeatingWaterHeatingRequirement)));
    // Hot water made at the point of use does not come from the scheme, so it is shown with its
    // own heater efficiency and a single fuel row. Box[145] holds that fuel here, while in the
    // scheme-fed cases below it holds the heat from the first source.
    if (d.HotWaterSource == HotWaterSources::id_HotWaterInstantAtPointOfUse) {
        PrintV98Row(c3Row(QStringLiteral("Efficiency of water heater"),
                          percentText(100 * d.WaterHeatingEff, 1)));
        PrintV98Row(c4Row(QStringLiteral("Water heating fuel"), V98BoxText(d, 145)));
    } else if (d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly &&
               d.DHWOnlyComunityHeatIsCHPz) {
        // Reached only when hot water comes from a community hot water scheme and that scheme is
        // flagged as CHP. Without the flag, the same source falls through to the boiler rows
        // below. One source supplies all the water heat, so only Box[121] is printed.
        PrintV98Row(c3Row(QStringLiteral("Distribution loss factor (water)"),
                          V98Number(d.DHWOnlyComunityHeatDistLoss)));
        PrintV98Row(
            c4Row(QStringLiteral("Water heating from community DHW CHP"), V98BoxText(d, 121)));
    } else if (second) {
        PrintV98Row(
            c4Row(QStringLiteral("Water heating from boilers 2"), V98BoxText(d, 145), "87a"));
        PrintV98Row(
            c4Row(QStringLiteral("Water heating from boilers 1"), V98BoxText(d, 121), "87b"));
    } else {
        PrintV98Row(
            c4Row(QStringLiteral("Water heating from ") + source, V98BoxText(d, 145), "87a"));
        PrintV98Row(c4Row(QStringLiteral("Water heating from boilers"), V98BoxText(d, 121), "87b"));
    }
    PrintV98Row(c4Row(WorksheetLabel(173), V98BoxText(d, 88), "88"));
    // The lighting fraction is held from 0 to 1 and shown as a percentage, so 0.3 is passed on as
    // 30.
    PrintV98Row(c4Row(QStringLiteral("Electricity for lighting (%1 fixed LEL)")
                          .arg(percentText(100 * d.LowEnergyLightingFraction)),
                      V98Number(d.El), "88a"));
    if (d.SAP_981)
        PrintV98Row(textOnlyRow(QStringLiteral("Energy saving/generation technologies")));
    if (V98HasWindTurbines(d))
        PrintV98Row(c4Row(QStringLiteral("Wind generation "), V98Number(-d.EWind), "87i"));
}

// ---- Section 10 ----

// A row of section 10: energy (C2, "%0.3f"), price in pence per kWh (C3, "%0.3f") and yearly cost
// (C4, "%0.2f"); Column1 carries the label of the rows written in column 1.
struct CostRow {
    QString Text;
    QString Column1;
    // The three figures are optional so that a missing one leaves its cell blank, while a real
    // zero is still printed as a number. In the row initialisers "{}" gives an empty text for the
    // first two members and an unset value for these.
    std::optional<double> Energy;
    std::optional<double> Price;
    std::optional<double> Cost;
    // A plain pointer that the row does not own. Callers pass string literals, which outlive the
    // row, and printCostRow converts the text before returning.
    const char* Ref = "";
};

void printCostRow(const CostRow& Row) {
    // Turns an unset figure into an empty cell and formats the rest, so each caller supplies
    // numbers and the decimals per column are fixed in one place.
    const auto text = [](const std::optional<double>& Value, int Decimals) {
        return Value ? V98Number(*Value, Decimals) : QString();
    };
    PrintV98Row({Row.Text, Row.Column1, text(Row.Energy, 3), text(Row.Price, 3), text(Row.Cost, 2),
                 QString::fromLatin1(Row.Ref)});
}

// A price in pence per kWh from a yearly cost and its energy: cost / energy x 100.
double penceFrom(double Cost, double Energy) {
    // Costs are in pounds, hence the factor 100: £54 for 1500 kWh gives 3.6 p/kWh. The same
    // formula run with a price as the second argument gives energy back, which the community
    // immersion rows rely on.
    return Over(Cost, Energy) * 100;
}

// Anything not fed by a boiler counts as electric, and so does a boiler-fed cylinder when the main
// fuel is an off-peak tariff or the main system is a heat pump. MainFuel must already be resolved
// with mainFuelOffPeak, because only the off-peak identities are compared.
bool electricWaterHeating(const TSAP_V98_Dwelling& d, Fuel MainFuel) {
    const bool boilerFed = d.TankHeater == HotWaterHeatings::id_BoilerFeedz ||
                           d.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler;
    return !boilerFed || MainFuel == Fuel::id_7HourTarriffOffPeak_V98FuelID ||
           MainFuel == Fuel::id_10HourTarriffOffPeak_V98FuelID || d.isHeatPump();
}

void printElectricWaterCost(const TSAP_V98_Dwelling& d, Fuel MainFuel) {
    // Fuel energy is the requirement divided by the efficiency as a fraction: 2000 at 0.8 gives
    // 2500 kWh. All the electric cases below start from this figure.
    const double energy = Over(d.Box[51], d.WaterHeatingEff);
    const bool offPeakMain = MainFuel == Fuel::id_7HourTarriffOffPeak_V98FuelID ||
                             MainFuel == Fuel::id_10HourTarriffOffPeak_V98FuelID;
    // These cases are charged at two rates, so the energy is split by the percentages in Box[90]
    // and Box[132]. With 2500 kWh and 20% on-peak, the rows show 500 kWh on-peak and, at 80%, 2000
    // kWh off-peak. The costs come from their own boxes and are not recomputed from the split.
    if (d.OffPeakElecImmers || (d.TankHeater == HotWaterHeatings::id_BoilerFeedz && offPeakMain) ||
        d.isHeatPump()) {
        PrintV98Row({{},
                     QStringLiteral("On-peak percentage"),
                     percentText(d.Box[90], 3),
                     {},
                     {},
                     QStringLiteral("90")});
        PrintV98Row({{},
                     QStringLiteral("Off-peak percentage"),
                     percentText(d.Box[132], 3),
                     {},
                     {},
                     QStringLiteral("90a")});
        printCostRow({{},
                      QStringLiteral("On-peak cost"),
                      energy * d.Box[90] / 100,
                      d.OnPeakElecCost,
                      d.Box[91],
                      "91"});
        printCostRow({{},
                      QStringLiteral("Off-peak cost"),
                      energy * d.Box[132] / 100,
                      d.OffPeakElecCost,
                      d.Box[133],
                      "91a"});
        return;
    }
    // The 24-hour tariff has a single rate, taken straight from the fuel price lookup. The
    // remaining electric case below works its price back from the stored cost instead.
    if (MainFuel == Fuel::id_24HourHeatingTarriff_V98FuelID) {
        printCostRow(
            {{},
             QStringLiteral("Water heating cost"),
             energy,
             FuelUnitPriceByIdV98(Fuel::id_24HourHeatingTarriff_V98FuelID, d.SAP_981, false),
             d.Box[134],
             "91b"});
        return;
    }
    printCostRow(
        {{}, WorksheetLabel(180), energy, penceFrom(d.Box[134], energy), d.Box[134], "91b"});
}

// The order of the tests decides the outcome, since several conditions can hold at once and each
// case returns. It is not the order used in section 9: micro CHP comes first here and the summer
// immersion heater comes just before the general case.
void printOwnWaterCost(const TSAP_V98_Dwelling& d) {
    const Fuel mainFuel = mainFuelOffPeak(d);
    const QString cost = QStringLiteral("Water heating cost");
    if (microChpHotWater(d)) {
        // One unit price serves both seasons, as the two rows differ only in fuel used and cost.
        // It is looked up with the off-peak reading of the main fuel.
        const double price = FuelUnitPriceByIdV98(mainFuel, d.SAP_981, false);
        printCostRow({QStringLiteral("Water heating cost (winter)"),
                      {},
                      d.microCHRWinterWaterHeatingFuel,
                      price,
                      d.microCHRWinterWaterHeatingFuelCost,
                      "91b"});
        printCostRow({QStringLiteral("Water heating cost (summer)"),
                      {},
                      d.microCHRSummerWaterHeatingFuel,
                      price,
                      d.microCHRSummerWaterHeatingFuelCost,
                      "91b"});
        return;
    }
    if (IsInstantHotWaterAtPointOfUse(d.HotWaterSource)) {
        printCostRow({{},
                      cost,
                      Over(d.Box[51], d.WaterHeatingEff),
                      d.InstantWaterHeatingUnitFuelPrice,
                      d.Box[134],
                      "93b"});
        return;
    }
    if (HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType,
                             d.TankVolumeRealToUseInCalculation, 0)) {
        // The electric keep-hot part is removed so that it is not shown at the water heating
        // fuel's price; it is covered by the "/keep-hot" pump row. With 2000 required, 600
        // electric and an efficiency of 0.8, the energy is 1750 kWh, and a cost of £63 gives 3.6
        // p/kWh.
        const double energy = Over(d.Box[51] - d.ElectPartOfCombiLoss, d.WaterHeatingEff);
        printCostRow({{}, cost, energy, penceFrom(d.Box[134], energy), d.Box[134], "91b"});
        return;
    }
    if (d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly) {
        // Box[131] already holds the energy to be paid for, so no efficiency is applied here.
        printCostRow({{}, cost, d.Box[131], penceFrom(d.Box[134], d.Box[131]), d.Box[134], "91b"});
        return;
    }
    // Must stay ahead of the summer immersion test. What passes this point is a boiler-fed
    // cylinder with neither an off-peak main fuel nor a heat pump, so the boiler and immersion
    // rows below apply to that case alone.
    if (electricWaterHeating(d, mainFuel)) {
        printElectricWaterCost(d, mainFuel);
        return;
    }
    if (d.SummerImmersionHeater) {
        printCostRow({{},
                      QStringLiteral("Water heating cost (boiler)"),
                      d.WaterHeatingFuelBoiler,
                      d.WaterHeatingUnitCostBoiler,
                      d.WaterHeatingCostBoiler,
                      "91b"});
        printCostRow({{},
                      QStringLiteral("Water heating cost (immersion)"),
                      d.WaterHeatingFuelImmersion,
                      d.WaterHeatingUnitCostImmersion,
                      d.WaterHeatingCostImmersion,
                      "91b"});
        return;
    }
    // The price is the cost per unit of requirement multiplied by the efficiency, which equals the
    // cost per unit of fuel. With Box[51] at 2000, an efficiency of 0.8 and a cost of £90, it is
    // 4.5 x 0.8 = 3.6 p/kWh, matching 2500 kWh at that price.
    printCostRow({{},
                  cost,
                  Over(d.Box[51], d.WaterHeatingEff),
                  penceFrom(d.Box[134], d.Box[51]) * d.WaterHeatingEff,
                  d.Box[134],
                  "91b"});
}

// The rows of the photovoltaics, the wind turbines and the new energy-saving technology that
// close both variants (the wind row before the technology in the own-heating variant, after it
// on a community scheme), and the energy rows' indent.
void printPvRow(const TSAP_V98_Dwelling& d) {
    // The minus reverses the sign of the derived price. An energy of 600 with a cost of -60, a
    // saving, would give -10 and so prints as 10 p/kWh, while the cost keeps its own sign.
    printCostRow({pvText(d), {}, d.Box[95], -penceFrom(d.Box[135], d.Box[95]), d.Box[135], "95a"});
}
void printWindCostRow(const TSAP_V98_Dwelling& d) {
    if (!V98HasWindTurbines(d))
        return;
    // Energy and cost are both negated to appear as a credit, while the price is printed as
    // stored. The row is built directly and so uses the default decimals of V98Number for energy
    // and cost.
    PrintV98Row({QStringLiteral("Electricity generated - wind"),
                 {},
                 V98Number(-d.EWind),
                 V98Number(d.EWindPrice, 3),
                 V98Number(-d.EWindCost),
                 QStringLiteral("95a")});
}
// AltTechTotalEnergySaved and AltTechTotalEnergyUsed serve as yearly costs here despite their
// names: they fill the cost column and are divided by the matching energy to get the price. Only
// the saved price is negated, as for the photovoltaics. The rows print whatever the amounts are.
void printTechnologyCostRows(const TSAP_V98_Dwelling& d, const QString& Indent) {
    PrintV98Row(textOnlyRow(V98NewTechnologyText(d)));
    printCostRow({V98EnergySavedText(d, Indent),
                  {},
                  d.AltTechEnergySaved,
                  -penceFrom(d.AltTechTotalEnergySaved, d.AltTechEnergySaved),
                  d.AltTechTotalEnergySaved,
                  "95a"});
    printCostRow({V98EnergyUsedText(d, Indent),
                  {},
                  d.AltTechEnergyUsed,
                  penceFrom(d.AltTechTotalEnergyUsed, d.AltTechEnergyUsed),
                  d.AltTechTotalEnergyUsed,
                  "96a"});
}

void printOwnFuelCosts(const TSAP_V98_Dwelling& d) {
    // Space heating prices are worked back from the stored cost and energy, so the printed price
    // reflects what was actually charged in the calculation.
    printCostRow({QStringLiteral("Space heating - main system"),
                  {},
                  d.Box[85],
                  penceFrom(d.Box[88], d.Box[85]),
                  d.Box[88],
                  "88"});
    // Uses the same non-zero test as section 9, so the secondary system has a cost row exactly
    // when it has an energy row.
    if (d.SecondFraction != 0)
        printCostRow({QStringLiteral("Space heating - secondary system"),
                      {},
                      d.Box[130],
                      penceFrom(d.Box[89], d.Box[130]),
                      d.Box[89],
                      "89"});
    PrintV98Row(textOnlyRow(WorksheetLabel(175)));
    printOwnWaterCost(d);
    // Here Box[87] is printed whole, keep-hot electricity included, because one unit price and one
    // cost in Box[92] cover both. Section 9 splits the same box into two rows, so its pump figure
    // is smaller whenever keep-hot applies.
    printCostRow({QStringLiteral("Pump/fan%1 energy cost")
                      .arg(keepHotElectricity(d) ? QStringLiteral("/keep-hot") : QString()),
                  {},
                  d.Box[87],
                  d.PumpFanEnergyCost,
                  d.Box[92],
                  "92"});
    printCostRow({QStringLiteral("Energy for lighting"),
                  {},
                  d.El,
                  d.UnitCostOfLightingElectric,
                  d.Box[93],
                  "93"});
    printCostRow({QStringLiteral("Additional standing charges"), {}, {}, {}, d.Box[94], "94"});
    printPvRow(d);
    printWindCostRow(d);
    // Depends on the hot water source alone, whereas the matching energy row in section 9 also
    // needs SAP_981.
    if (microChpHotWater(d))
        printCostRow({QStringLiteral("   µCHP"),
                      {},
                      d.MicroCHPFuelSoldBack,
                      d.MicroCHPFuelSoldBackUnitCost,
                      d.MicroCHPFuelSoldBackCostPerYear,
                      "95a"});
    printTechnologyCostRows(d, QStringLiteral("   "));
    printCostRow({QStringLiteral("Total energy cost"), {}, {}, {}, d.Box[97]});
}

void printCommunityWaterCost(const TSAP_V98_Dwelling& d) {
    // The price list is read by position: 0 and 1 for the two space heating sources, 2 and 3 for
    // the two water heating sources, 4 and 5 for electric water heating, 6 for pumps and fans, and
    // 7 for lighting. A change in that order would attach prices to the wrong rows.
    const auto& price = d.CommHeatFuelCosts;
    if (d.HotWaterSource == HotWaterSources::id_HotWaterInstantAtPointOfUse) {
        printCostRow(
            {QStringLiteral("Water heating"), {}, d.Box[145], price[4], d.Box[137], "93b"});
        return;
    }
    if (d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly &&
        d.DHWOnlyComunityHeatIsCHPz) {
        // The price is derived from Box[91] and Box[121] and not taken from the price list, unlike
        // the other scheme-fed rows.
        PrintV98Row({QStringLiteral("Water heating from community DHW CHP"),
                     {},
                     V98BoxText(d, 121),
                     V98Number(penceFrom(d.Box[91], d.Box[121]), 3),
                     V98BoxText(d, 91),
                     QStringLiteral("91")});
        return;
    }
    if (d.UseSecondCommunityBoiler) {
        printCostRow({QStringLiteral("Water heating - community boilers 2"),
                      {},
                      d.Box[145],
                      price[2],
                      d.Box[91],
                      "91"});
        printCostRow({QStringLiteral("Water heating - community boilers 1"),
                      {},
                      d.Box[121],
                      price[3],
                      d.Box[92],
                      "92"});
        return;
    }
    // This source is printed whether or not there is an immersion heater. What follows is either
    // the immersion rows or the plain boiler row, never both.
    printCostRow(
        {QStringLiteral("Water heateding - community ") + GeothermalOrCHPText(d.Geothermal),
         {},
         d.Box[145],
         price[2],
         d.Box[91],
         "91"});
    if (d.TankHeater == HotWaterHeatings::id_SingleElecImmersion ||
        d.TankHeater == HotWaterHeatings::id_DualElecImmersion) {
        PrintV98Row(textOnlyRow(QStringLiteral("Water heating - immersion")));
        // The off-peak case first prints Box[93] and Box[141] with no price or cost, then one
        // priced row for each of the two rates.
        if (d.OffPeakElecImmers) {
            printCostRow({{}, WorksheetLabel(176), d.Box[93], {}, {}, "93"});
            printCostRow({{}, WorksheetLabel(177), d.Box[141], {}, {}, "93a"});
            // Only the cost and the price are at hand, so the energy is found by dividing one by
            // the other: £30 at 7.5 p/kWh gives 30 / 7.5 x 100 = 400 kWh. The row below does the
            // same with the second rate.
            printCostRow({{},
                          WorksheetLabel(178),
                          penceFrom(d.Box[137], price[4]),
                          price[4],
                          d.Box[137],
                          "93b"});
            printCostRow({{},
                          WorksheetLabel(179),
                          penceFrom(d.Box[138], price[5]),
                          price[5],
                          d.Box[138],
                          "93c"});
        } else {
            // With a single rate the energy cell is left blank, and only price and cost are shown.
            printCostRow({{}, WorksheetLabel(178), {}, price[4], d.Box[137], "93b"});
        }
        return;
    }
    printCostRow(
        {QStringLiteral("Water heating - boilers"), {}, d.Box[121], price[3], d.Box[92], "92"});
}

void printCommunityFuelCosts(const TSAP_V98_Dwelling& d) {
    const auto& price = d.CommHeatFuelCosts;
    // Both branches read the same boxes and prices; only the labels differ. Box[89] and Box[90]
    // are space heating costs here, while in the own-heating variant Box[90] is the on-peak
    // percentage of water heating.
    if (d.UseSecondCommunityBoiler) {
        printCostRow({QStringLiteral("Space heating - community boilers 2"),
                      {},
                      d.Box[86],
                      price[0],
                      d.Box[89],
                      "89"});
        printCostRow({QStringLiteral("Space heating - community boilers 1"),
                      {},
                      d.Box[87],
                      price[1],
                      d.Box[90],
                      "90"});
    } else {
        printCostRow(
            {QStringLiteral("Space heating - community ") + GeothermalOrCHPText(d.Geothermal),
             {},
             d.Box[86],
             price[0],
             d.Box[89],
             "89"});
        printCostRow({QStringLiteral("Space heating - community boilers"),
                      {},
                      d.Box[87],
                      price[1],
                      d.Box[90],
                      "90"});
    }
    printCommunityWaterCost(d);
    printCostRow(
        {QStringLiteral("Pump/fan energy cost"), {}, d.Box[88], price[6], d.Box[94], "94"});
    printCostRow(
        {QStringLiteral("Electricity for lighting"), {}, d.El, price[7], d.Box[142], "94a"});
    printCostRow({QStringLiteral("Additional standing charges "), {}, {}, {}, d.Box[139], "94b"});
    printPvRow(d);
    printTechnologyCostRows(d, QStringLiteral("  "));
    printWindCostRow(d);
    printCostRow({QStringLiteral("Total energy cost"), {}, {}, {}, d.Box[97], "97"});
}

// Sections 10 and 11 of the TER and DER worksheets: only a heading saying so.
bool ratingWorksheet() {
    // Reads the report-wide state, so the worksheet kind must be set before the sections are
    // drawn. Any value other than 2 reduces sections 10 and 11 to their headings.
    return gSapReport.SAPWorksheetKind == 2;
}

} // namespace

SectionResult DrawV98EnergyRequirements(SAPPageContext&) {
    // Has to come before any printing. When it yields no dwelling, its answer is passed back at
    // once and EndV98Section is not called; every path that does print finishes with
    // EndV98Section.
    const V98SectionStart start = StartV98Section(WorksheetDwellingRule::Exchanged);
    if (start.Dwelling == nullptr)
        return start.Answer;
    const TSAP_V98_Dwelling& d = *start.Dwelling;
    const bool community = isCommunity(d);
    PrintWorksheetHeading(community ? QStringLiteral("9b. Energy requirements")
                                    : QStringLiteral("9a. Energy requirements"));
    PrintV98ColumnTitles({}, {}, QStringLiteral("kWh/year"));
    // An adjustment of -1 or below suppresses the range cooker rows, while 0 still prints them.
    // They show the requirement before the adjustment, and the "useful" row below shows Box[81],
    // so reference 81 appears twice when they are present.
    if (aboveOrNaN(d.RangeCookerAdj, -1)) {
        PrintV98Row(c4Row(QStringLiteral("Space heating requirement"),
                          V98Number(d.SpaceHeatingRequirement), "81"));
        PrintV98Row(c4Row(QStringLiteral("1.0 - Ecase/Emax for range cooker boiler (%1kW / %2kW)")
                              .arg(V98Number(d.RangeCookerEmissionFactor, 4),
                                   V98Number(d.RangeCookerHeatTransferToWater, 4)),
                          V98Number(d.RangeCookerAdj, 4)));
    }
    PrintV98Row(
        c4Row(QStringLiteral("Space heating requirement (useful)"), V98BoxText(d, 81), "81"));
    if (community)
        printCommunityEnergyRequirements(d);
    else
        printOwnEnergyRequirements(d);
    if (aboveOrNaN(d.PhotovoltaicsPeakkW, 0))
        PrintV98Row(c4Row(pvText(d), V98BoxText(d, 95, 3), "87h"));
    PrintV98Row(textOnlyRow(V98NewTechnologyText(d)));
    const QString indent = QStringLiteral("   ");
    PrintV98Row(c4Row(V98EnergySavedText(d, indent), V98Number(d.AltTechEnergySaved, 3), "87k"));
    PrintV98Row(c4Row(V98EnergyUsedText(d, indent), V98Number(d.AltTechEnergyUsed, 3), "87l"));
    return EndV98Section();
}

SectionResult DrawV98FuelCosts(SAPPageContext&) {
    const V98SectionStart start = StartV98Section(WorksheetDwellingRule::Exchanged);
    if (start.Dwelling == nullptr)
        return start.Answer;
    // The section has already been started here, so even the heading-only case must end it
    // properly. The heading is always the (a) form, as the dwelling's heating is not examined.
    if (!ratingWorksheet()) {
        PrintWorksheetHeading(QStringLiteral("10a. Does not apply"));
        return EndV98Section();
    }
    const TSAP_V98_Dwelling& d = *start.Dwelling;
    const bool community = isCommunity(d);
    PrintWorksheetHeading(community ? QStringLiteral("10b. Fuel costs")
                                    : QStringLiteral("10a. Fuel costs"));
    PrintV98ColumnTitles(QStringLiteral("kWh/year"), QStringLiteral("Fuel price"),
                         QStringLiteral("£/year"));
    // A second title line, which puts the unit under "Fuel price" and leaves the other two columns
    // empty.
    PrintV98ColumnTitles({}, QStringLiteral("p/kWh"), {});
    if (community)
        printCommunityFuelCosts(d);
    else
        printOwnFuelCosts(d);
    return EndV98Section();
}

SectionResult DrawV98SAPRating(SAPPageContext&) {
    const V98SectionStart start = StartV98Section(WorksheetDwellingRule::Exchanged);
    if (start.Dwelling == nullptr)
        return start.Answer;
    if (!ratingWorksheet()) {
        PrintWorksheetHeading(QStringLiteral("11a. Does not apply"));
        return EndV98Section();
    }
    // The rating getters bring a dwelling marked for recalculation up to date first; the report's
    // dwelling is the project's own, which the section only reads otherwise.
    auto& d = const_cast<TSAP_V98_Dwelling&>(*start.Dwelling);
    PrintWorksheetHeading(isCommunity(d) ? QStringLiteral("11b. SAP rating")
                                         : QStringLiteral("11a. SAP rating"));
    PrintV98Row(c4Row(WorksheetLabel(184), V98BoxText(d, 98), "98"));
    PrintV98Row(c4Row(WorksheetLabel(185), V98BoxText(d, 99), "99"));
    // The SAP value is printed as a number with decimals, while the rating further down is the
    // whole number that goes with the band.
    PrintV98Row(c4Row(QStringLiteral("SAP value"), V98Number(d.getV98SAPvalue()), "99a"));
    // The rating as a whole number and its band; a dwelling without a rating prints the
    // reason, whole, word-wrapped under the row, and no band.
    if (d.HasSAPRating()) {
        PrintWorksheetBoldRow(WorksheetLabel(186), {}, {}, {}, QString::number(d.getV98SAPrating()),
                              false, QStringLiteral("100"));
        PrintV98Row(c4Row(QStringLiteral("SAP band"), d.getSAPBand()));
    } else {
        // The row and its reference are kept with an empty value, so the worksheet still shows
        // where the rating belongs.
        PrintWorksheetBoldRow(WorksheetLabel(186), {}, {}, {}, {}, false, QStringLiteral("100"));
        // The reason is drawn directly with PrintWrappedText and not through a row helper, so the
        // font is set here first.
        SetBasePrintFont();
        // The text starts at worksheet column 1 and may run to the right margin. All measures are
        // in inches: on a page 8 wide with a 0.5 margin and the column at 2, the wrapping width is
        // 5.5.
        const double x = gPrint.GlobalWorksheetColumns[1];
        PrintWrappedText(gPrint.GlobalPrintY, d.getV98SAPratingAsStr(false).trimmed(), true, x,
                         gPrint.GlobalPageWidthInches - RightMarginInches(false) - x, {});
    }
    return EndV98Section();
}
