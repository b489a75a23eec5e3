// Sections 7 to 12 of the SAP 9.70 worksheet: mean internal temperature, degree-days, space
// heating, fuel costs, the SAP rating (the Heat Energy Rating in the Republic of Ireland) and the
// carbon dioxide emissions with the Carbon Factor and Carbon Index.

#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap970/Sap970WorksheetRows.h"
#include "printing/sap970/Sap970WorksheetSections.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

#include <algorithm>

namespace {

using namespace Sap970Rows;

// A cost row: energy, price and yearly cost, each "%0.2f"; Indented puts the label in column 1.
void costRow(const QString& Text, double Energy, double Price, double Cost, bool Indented = false) {
    // The label goes into exactly one of the first two cells and the other stays empty, so the
    // figures keep their columns whether or not the row is indented.
    PrintV98Row({Indented ? QString() : Text,
                 Indented ? Text : QString(),
                 Number(Energy),
                 Number(Price),
                 Number(Cost),
                 {}});
}
void indentedC2Row(const QString& Text, const QString& Value) {
    PrintV98Row({{}, Text, Value, {}, {}, {}});
}

// The community heating prices and the emission factors the worksheet stored, counted from 0 as
// the rows name them (the dwelling keeps them from 1).
double communityPrice(const TDwelling& d, int Entry) {
    // Entry 0 reads element 1, so the entries 0 to 6 used below reach elements 1 to 7.
    return d.CommHeatFuelCosts[Entry + 1];
}
double emissionFactor(const TDwelling& d, int Entry) {
    return d.CO2emmFactors[Entry + 1];
}

// Decides which meaning the worksheet boxes from 82 upwards have. Box 87, for instance, is the
// energy of the pump and fan cost row in an own system but of row 261 in a community scheme, so
// test this before reading them.
bool community(const TDwelling& d) {
    return d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
}

// The SAP 9.70 fuel codes the cost and emission rows name.
constexpr int kElectricityOffPeak = 11;
constexpr int kStandardTariff = 12;
constexpr int kTenHourOffPeak = 14;
constexpr int kTwentyFourHourTariff = 15;
constexpr int kWasteHeatFromPowerStations = 21;

// The price depends on the dwelling's country as well as on the fuel code.
double priceOf(const TDwelling& d, int FuelCode) {
    return FuelPrice(FuelCode, d.Country);
}

// Prints the cost rows of a community scheme. Energies that no box holds are multiplied out here
// for display, while the yearly costs are printed as stored, so changing a product here does not
// change its cost.
void printCommunityCosts(const TDwelling& d) {
    const auto price = [&d](int Entry) { return communityPrice(d, Entry); };
    const auto& b = d.Box;
    costRow(Label(260), b[86], price(0), b[89]);
    costRow(Label(261), b[87], price(1), b[90]);
    TextRow(Label(175));
    // Boxes 83 and 84 split the water heating energy as plain factors, not percentages. With box
    // 51 at 10, box 85 at 1.1 and boxes 83 and 84 at 0.4 and 0.6, the two rows show 4.40 and 6.60.
    costRow(Label(262), b[83] * b[51] * b[85], price(2), b[91]);
    costRow(Label(263), b[84] * b[51] * b[85], price(3), b[92]);
    // Without a hot water tank as the source these rows are left out altogether.
    if (d.HotWaterSource == HotWaterSources::id_HotWaterTank) {
        if (d.OffPeakElecImmers) {
            indentedC2Row(Label(176), BoxOf(d, 93));
            indentedC2Row(Label(177), BoxOf(d, 141));
            // Boxes 93 and 141 are percentages here, hence the division by 100: 10 in box 51 and
            // 20 in box 93 give 2.00. The off-peak pair uses price entries 4 and 5, the single row
            // below only entry 4, so the last row stays at entry 6 in both cases.
            costRow(Label(178), b[51] * b[93] / 100, price(4), b[94], true);
            costRow(Label(179), b[51] * b[141] / 100, price(5), b[142], true);
        } else {
            costRow(Label(180), b[51], price(4), b[94], true);
        }
    }
    costRow(Label(265), b[88], price(6), b[95]);
}

// Prints the cost rows of a dwelling with its own heating. The water heating price is chosen by
// the first case that fits, so the order of the tests below is part of the rule.
void printOwnCosts(const TDwelling& d) {
    const auto& b = d.Box;
    const int mainFuel = FuelCodeFromNameV97(d.PrimeFuelName, true);
    const double mainPrice = priceOf(d, mainFuel);
    costRow(Label(174), b[85], mainPrice, b[88]);
    // The secondary row is left out only when the fraction is exactly 0.
    if (d.SecondFraction != 0)
        costRow(Label(187), b[86], priceOf(d, FuelCodeFromNameV97(d.SecondFuelName, false)), b[89]);
    TextRow(Label(175));
    const bool boilerFed = d.TankHeater == HotWaterHeatings::id_BoilerFeedz ||
                           d.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler;
    // A boiler on either of these fuels has its water heating split into two priced rows instead
    // of one row at the main price.
    const bool offPeakMain = mainFuel == kElectricityOffPeak || mainFuel == kTenHourOffPeak;
    // Tested first, so a heater at the point of use is priced on its own fuel whatever the main
    // system burns.
    if (IsInstantHotWaterAtPointOfUse(d.HotWaterSource)) {
        // A heater on a fuel not given is priced at 0.
        const int heaterFuel = std::max(0, InstWaterHeaterFuelCodeV97(d.InstWaterHeaterFuel));
        costRow(Label(180), b[51], priceOf(d, heaterFuel), b[94], true);
    } else if (HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType, d.TankVolumeReal, 0) ||
               (boilerFed && !offPeakMain && !d.isHeatPump())) {
        // A dwelling without hot water storage gets this single row even when its main fuel is
        // off-peak, because the storage test comes before the split. A boiler-fed tank gets it
        // only if the fuel is not off-peak and the system is no heat pump.
        costRow(Label(180), b[51], mainPrice, b[94], true);
    } else if (d.OffPeakElecImmers || (boilerFed && offPeakMain) || d.isHeatPump()) {
        // Boxes 90 and 91 are the percentages of the two rates. With box 51 at 10 and the boxes at
        // 15 and 85, the rows show 1.50 and 8.50, each with its own price and stored cost. A heat
        // pump takes this split whatever its fuel code.
        indentedC2Row(Label(176), BoxOf(d, 90));
        indentedC2Row(Label(177), BoxOf(d, 91));
        costRow(Label(178), b[51] * b[90] / 100, d.OnPeakElecCost, b[92], true);
        costRow(Label(179), b[51] * b[91] / 100, d.OffPeakElecCost, b[93], true);
    } else if (mainFuel == kTwentyFourHourTariff) {
        // Boiler-fed water never gets this far, as both of its cases are taken above. What remains
        // is stored water without off-peak immersion, priced by the main fuel's tariff if that is
        // the 24-hour one.
        costRow(Label(180), b[51], priceOf(d, kTwentyFourHourTariff), b[94], true);
    } else {
        // The fallback ignores the main fuel: an immersion heater in a house heated by another
        // fuel is priced at the standard tariff.
        costRow(Label(180), b[51], priceOf(d, kStandardTariff), b[94], true);
    }
    costRow(Label(181), b[87], d.PumpFanEnergyCost, b[95]);
}

// Prints the emissions of a community scheme with heat from CHP. Its boxes run from 101 to 116 and
// overlap in number with those of printEmissions: box 107 is an emission factor here and the
// Carbon Index there.
void printChpEmissions(const TDwelling& d) {
    const auto& b = d.Box;
    const auto factor = [&d](int Entry) { return emissionFactor(d, Entry); };
    PrintV98ColumnTitles({}, QStringLiteral("Emission"), QStringLiteral("Annual emissions"));
    PrintV98ColumnTitles({}, QStringLiteral("factor"), QStringLiteral("kg/year"));
    // With waste heat from power stations the rows for boxes 101 to 106 are left out. Box 107 is
    // still printed below, since rows 273 and 260 use it as their factor.
    if (FuelCodeFromNameV97(d.CHPFuelName, true) != kWasteHeatFromPowerStations) {
        Row(Label(266), BoxOf(d, 101), {}, {});
        Row(Label(267), BoxOf(d, 102), {}, {});
        C3Row(Label(268), BoxOf(d, 103));
        C3Row(Label(269), BoxOf(d, 104));
        Row(Label(270), BoxOf(d, 105), {}, {});
        Row(Label(271), BoxOf(d, 106), {}, {});
    }
    C3Row(Label(272), BoxOf(d, 107, 1));
    PrintV98ColumnTitles(QStringLiteral("GJ/year"), {}, {});
    const auto emission = [](int Entry, double Energy, double Factor, double Emissions) {
        Row(Label(Entry), Number(Energy), Number(Factor), Number(Emissions));
    };
    // The energy is split as in the community cost rows, and the second share is also divided by
    // 0.75. Box 51 at 10, box 84 at 0.6 and box 85 at 1.1 give 6.6, shown as 8.80.
    emission(273, b[51] * b[83] * b[85], b[107], b[108]);
    emission(274, b[51] * b[84] * b[85] / 0.75, factor(0), b[109]);
    // The row appears only for an immersion heater. The total below comes from box 114 and is not
    // added up from the rows, so leaving a row out does not alter it.
    if (d.TankHeater == HotWaterHeatings::id_SingleElecImmersion ||
        d.TankHeater == HotWaterHeatings::id_DualElecImmersion)
        emission(275, b[51], factor(0), b[110]);
    emission(260, b[86], b[107], b[111]);
    emission(261, b[87] / 0.75, factor(0), b[112]);
    emission(221, b[88], factor(3), b[113]);
    C4Row(Label(222), BoxOf(d, 114, 1));
    C4Row(QStringLiteral("Carbon Factor (CF)"), BoxOf(d, 115, 1));
    C4Row(QStringLiteral("Carbon Index (CI)"), BoxOf(d, 116, 1));
}

// Serves dwellings with their own heating and community schemes without CHP, which share one
// layout of four rows but fill the energy column from different boxes.
void printEmissions(const TDwelling& d) {
    const auto& b = d.Box;
    PrintV98ColumnTitles(QStringLiteral("Energy"), QStringLiteral("Emission"),
                         QStringLiteral("Annual emissions"));
    PrintV98ColumnTitles(QStringLiteral("GJ/year"), QStringLiteral("factor"),
                         QStringLiteral("kg/year"));
    // The order must match the labels, factors and boxes that the loop counts through. A community
    // scheme has 0 in the third place, so that row still prints, with an energy of 0.00.
    const std::array<double, 4> energy =
        community(d) ? std::array<double, 4>{b[51] * b[85] / 0.75, b[87] / 0.75, 0, b[88]}
                     : std::array<double, 4>{b[51], b[85], b[86], b[87]};
    // One index drives four sources: n = 2 prints label 220, the third energy, factor element 3
    // and box 103. Reordering one of them alone would put figures under the wrong label.
    for (int n = 0; n < 4; ++n)
        Row(Label(218 + n), Number(energy[static_cast<std::size_t>(n)]),
            Number(emissionFactor(d, n), 0), BoxOf(d, 101 + n, 0));
    C4Row(Label(222), BoxOf(d, 105, 1));
    C4Row(QStringLiteral("Carbon Factor (CF)"), BoxOf(d, 106, 1));
    C4Row(QStringLiteral("Carbon Index (CI)"), BoxOf(d, 107, 1));
}

} // namespace

// Has no Irish variant because the dispatcher never calls it for Ireland; the same holds for the
// degree-days, fuel costs and emissions. Without a dwelling it draws nothing and answers complete.
SectionResult DrawV97MeanInternalTemperature(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    PrintWorksheetHeading(QStringLiteral("7. Mean internal temperature"));
    PrintV98ColumnTitles({}, {}, QStringLiteral("ºC"));
    C4Row(Label(157), BoxOf(d, 70));
    C4Row(QStringLiteral("Temperature adjustment from Table 4e, where appropriate"), BoxOf(d, 71));
    // Labels 158 to 163 run in step with boxes 72 to 77.
    for (int n = 0; n < 6; ++n)
        C4Row(Label(158 + n), BoxOf(d, 72 + n));
    return EndV98Section();
}

SectionResult DrawV97DegreeDays(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    PrintWorksheetHeading(QStringLiteral("8. Degree-days"));
    // Labels 164 to 166 run in step with boxes 78 to 80.
    for (int n = 0; n < 3; ++n)
        C4Row(Label(164 + n), BoxOf(*found, 78 + n));
    return EndV98Section();
}

// Chooses one of three layouts: the Irish one, the community one or the one for an own heating
// system. Each ends the section itself, so rows added after one branch do not reach the others.
SectionResult DrawV97SpaceHeating(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    // The Irish figures come from the SI_Box fields, not from Box. Temperature and degree days are
    // printed here because Ireland leaves out sections 7 and 8.
    if (V97InSouthernIreland(d)) {
        PrintWorksheetHeading(QStringLiteral("6. Space Heating"));
        C4Row(QStringLiteral("Mean internal temperature"), Number(d.SI_Box77));
        C4Row(QStringLiteral("Base temperature (K)"), Number(d.SI_Box78));
        C4Row(QStringLiteral("Degree days"), Number(d.SI_Box79));
        C4Row(QStringLiteral("Energy to meet space heating demands"), Number(d.SI_Box80));
        TextRow(QStringLiteral("Allowance for losses"));
        C4Row(QStringLiteral("Distribution losses (kWh/yr)"), Number(d.SI_Box81));
        C4Row(QStringLiteral("Equipment energy use (kWh/yr)"), Number(d.SI_Box82));
        C4Row(QStringLiteral("Energy for space heating (kWh/yr)"), Number(d.SI_Box83));
        return EndV98Section();
    }
    PrintWorksheetHeading(QStringLiteral("9. Space heating requirement"));
    PrintV98ColumnTitles({}, {}, QStringLiteral("GJ/year"));
    C4Row(Label(167), BoxOf(d, 81));
    // From box 82 on the community scheme has its own sequence, ending at box 88, where an own
    // system ends at box 87 under the same label 173.
    if (community(d)) {
        AdvanceLines(1);
        C4Row(Label(254), BoxOf(d, 82));
        C4Row(Label(255), BoxOf(d, 83));
        C4Row(Label(256), BoxOf(d, 84));
        C3Row(Label(257), BoxOf(d, 85));
        PrintV98ColumnTitles({}, {}, QStringLiteral("GJ/year"));
        C4Row(Label(258), BoxOf(d, 86));
        C4Row(Label(259), BoxOf(d, 87));
        C4Row(Label(173), BoxOf(d, 88));
        return EndV98Section();
    }
    // Without a secondary system boxes 82, 84 and 86 are passed over and a line of text stands in
    // for the first, leaving boxes 83, 85 and 87. The remaining labels keep their box numbers.
    const bool secondary = d.SecondFraction != 0;
    if (secondary)
        C3Row(Label(168), BoxOf(d, 82));
    else
        TextRow(QStringLiteral("No secondary heating system selected"));
    C3Row(Label(169), BoxOf(d, 83));
    if (secondary)
        C3Row(Label(170), BoxOf(d, 84));
    C4Row(Label(171), BoxOf(d, 85));
    if (secondary)
        C4Row(Label(172), BoxOf(d, 86));
    C4Row(Label(173), BoxOf(d, 87));
    return EndV98Section();
}

// Both kinds of dwelling share the heading and the two closing rows from boxes 96 and 97; only the
// rows between them differ.
SectionResult DrawV97FuelCosts(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    PrintWorksheetHeading(QStringLiteral("10. Fuel costs"));
    PrintV98ColumnTitles(QStringLiteral("GJ/year"), QStringLiteral("Fuel price"),
                         QStringLiteral("£/year"));
    if (community(d))
        printCommunityCosts(d);
    else
        printOwnCosts(d);
    C4Row(Label(182), BoxOf(d, 96));
    C4Row(Label(183), BoxOf(d, 97));
    return EndV98Section();
}

// Prints either the Irish heat energy rating from the SI_Box fields or the SAP rating. The latter
// shows a rating or, failing that, the text explaining why there is none.
SectionResult DrawV97SAPRating(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    // The rating getters bring a dwelling marked for recalculation up to date first; the section
    // only reads the dwelling otherwise.
    auto& d = const_cast<TDwelling&>(*found);
    if (V97InSouthernIreland(d)) {
        PrintWorksheetHeading(QStringLiteral("7. Heat Energy Rating (HER)"));
        C4Row(QStringLiteral("Energy for space and water heating"), Number(d.SI_Box84));
        C4Row(QStringLiteral("Heat energy rating"), Number(d.SI_Box85));
        C4Row(QStringLiteral("At/V"), Number(d.SI_Box86));
        C4Row(QStringLiteral("Maximum permitted heat energy rating"), Number(d.SI_Box87));
        return EndV98Section();
    }
    PrintWorksheetHeading(QStringLiteral("11. SAP rating"));
    C4Row(Label(184), BoxOf(d, 98));
    C4Row(Label(185), BoxOf(d, 99));
    AdvanceLines(1);
    C4Row(QStringLiteral("SAP value"), Number(d.getSAPvalue()));
    // The rating in bold; a dwelling without a rating prints the reason, whole, word-wrapped
    // under the row.
    if (d.HasSAPRating()) {
        PrintWorksheetBoldRow(Label(186), {}, {}, {}, d.getSAPratingAsStr(), false, {});
    } else {
        // The label row is printed with an empty value, as the reason may be too long for the
        // value column.
        PrintWorksheetBoldRow(Label(186), {}, {}, {}, {}, false, {});
        // Set again so that the reason wraps and prints in the base font, whatever the bold row
        // left behind.
        SetBasePrintFont();
        const double x = gPrint.GlobalWorksheetColumns[1];
        // The width runs from column 1 to the right margin: a page 8 inches wide with a margin of
        // 0.5 and the column at 1 leaves 6.5 inches.
        PrintWrappedText(gPrint.GlobalPrintY, d.getSAPratingAsStr(), true, x,
                         gPrint.GlobalPageWidthInches - RightMarginInches(false) - x, {});
    }
    SetBasePrintFont();
    return EndV98Section();
}

SectionResult DrawV97CO2Emissions(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    PrintWorksheetHeading(QStringLiteral("12. Carbon dioxide emissions"));
    // Both conditions are needed: a community scheme with a CHP fraction of 0 has its results in
    // the box layout of printEmissions.
    if (community(d) && d.FractionHeatFromCHP != 0)
        printChpEmissions(d);
    else
        printEmissions(d);
    return EndV98Section();
}
