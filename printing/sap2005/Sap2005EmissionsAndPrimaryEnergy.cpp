// Sections 12 (carbon dioxide emissions) and 13 (primary energy) of the SAP 2005 worksheet, each
// in three layouts: own heating, community heating from boilers, and community heating with heat
// from CHP, waste heat or a geothermal source. Section 12 ends with the worksheet's emission rate
// (DER, TER with its working, or the environmental impact rating); section 13 belongs to the SAP
// rating worksheet only.

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/WorksheetRows.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap2005/Sap2005WorksheetSections.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"

#include <optional>

namespace {

using D = TSAP_V98_Dwelling;

// Sets the saved and used energy rows in under the technology's name, which is printed on the row
// above them.
const QString kIndent = QStringLiteral("   ");

// The three layouts of both sections.
enum class Layout { OwnHeating, CommunityBoilers, CommunityChp };

Layout layoutOf(const D& d) {
    // The CHP fraction matters only for a community scheme. There 0.35 gives CommunityChp and
    // exactly 0 gives CommunityBoilers; with own heating the fraction is not looked at.
    if (d.PrimeHeatingGroup != HeatingSystemGroups::id_zCommunityHeatingscheme)
        return Layout::OwnHeating;
    // A fraction that is not a number counts as heat from CHP.
    return d.FractionHeatFromCHP != 0 ? Layout::CommunityChp : Layout::CommunityBoilers;
}

// A row of values, each printed with its own decimals; a value not given is left blank.
struct Value {
    // Empty is not the same as zero: an empty value leaves the column blank, while 0 is printed as
    // a number.
    std::optional<double> Number;
    int Decimals = 2;
};
Value v(double Number, int Decimals) {
    return {Number, Decimals};
}
constexpr Value kBlank{};

// The decimals are ignored for an empty value, so kBlank can stand in a column of any precision.
QString text(const Value& Cell) {
    return Cell.Number ? V98Number(*Cell.Number, Cell.Decimals) : QString();
}

void row(const QString& Text, const Value& C2, const Value& C3, const Value& C4,
         const QString& Ref = {}) {
    // The column after the text is left empty in these sections, so C2, C3 and C4 fall under the
    // three column titles of energy, factor and result.
    PrintV98Row({Text, {}, text(C2), text(C3), text(C4), Ref});
}
// Takes the last column as finished text, because the ratings and the band letter do not follow
// the number format of the other rows.
void boldRow(const QString& Text, const QString& C4, const QString& Ref = {}) {
    PrintWorksheetBoldRow(Text, {}, {}, {}, C4, false, Ref);
}
void printTextRow(const QString& Text, const QString& Ref = {}) {
    PrintV98Row({Text, {}, {}, {}, {}, Ref});
}
// A text row "Text - n%" of a percentage with two decimals.
void percentRow(const QString& Text, double Percent, const QString& Ref) {
    // Text must contain %1, which the number replaces. "Boiler 1 efficiency - %1" with 85 becomes
    // "Boiler 1 efficiency - 85.00%".
    printTextRow(Text.arg(V98Number(Percent)) + u'%', Ref);
}

bool immersionHeated(const D& d) {
    return d.TankHeater == HotWaterHeatings::id_SingleElecImmersion ||
           d.TankHeater == HotWaterHeatings::id_DualElecImmersion;
}
bool dhwOnly(const D& d) {
    return d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly;
}
// The CHP flag counts only when the hot water source is the water-only community scheme; with any
// other source it is ignored.
bool dhwOnlyFromChp(const D& d) {
    return dhwOnly(d) && d.DHWOnlyComunityHeatIsCHPz;
}
// The CHP unit's own figures are printed unless the heat is waste heat from a power station or
// geothermal.
bool showsChpUnit(const D& d) {
    // Both sections use this test. When it fails, rows 101 to 106 are left out and the CHP layout
    // begins at the emission or primary factor for heat, row 107.
    return ResolvedFuel(d.ChpFuel, d.CHPFuelName).OffPeak !=
               V98FuelIDs::id_WasteHeatFromPowerStations_V98FuelID &&
           !d.Geothermal;
}
QString heatSource(const D& d) {
    return GeothermalOrCHPText(d.Geothermal);
}
// ---- Section 12 ----

// Emission rows: energy ("%0.2f"), emission factor ("%0.3f") and emissions ("%0.2f").
void co2Row(const QString& Text, double Energy, double Factor, double Emissions,
            const QString& Ref = {}) {
    row(Text, v(Energy, 2), v(Factor, 3), v(Emissions, 2), Ref);
}

// The rows of hot water from a community scheme that heats water only.
void printCo2DhwOnlyRows(const D& d, Layout L) {
    const auto& energy = d.CO2Energys;
    const auto& factor = d.CO2emmFactors;
    // Without CHP the scheme needs only its efficiency and one ordinary water heating row. The
    // rest of the function is for a CHP unit.
    if (!d.DHWOnlyComunityHeatIsCHPz) {
        percentRow(QStringLiteral("Efficiency of community DHW - %1"),
                   d.DHWOnlyComunityHeatEfficiencyz, QStringLiteral("104"));
        co2Row(QStringLiteral("Water heating"), energy[2], factor[2], d.Box[103],
               QStringLiteral("106"));
        return;
    }
    // The box holds a fraction and the row shows a percentage, so 0.3 is printed as 30.00%. The
    // boiler efficiencies elsewhere are already percentages and are passed unscaled.
    percentRow(QStringLiteral("Electrical efficiency of DHW CHP unit - %1"), 100 * d.Box[177], {});
    percentRow(QStringLiteral("Heat efficiency of DHW CHP unit - %1"), 100 * d.Box[178], {});
    row(WorksheetLabel(268), kBlank, v(d.Box[179], 4), kBlank);
    row(WorksheetLabel(269), kBlank, v(d.Box[180], 4), kBlank);
    row(QStringLiteral("CO2 emitted by CHP per kWh generated"), kBlank, v(d.Box[181], 4), kBlank);
    printTextRow(QStringLiteral("Heat to Power ratio - %1").arg(V98Number(d.Box[182], 4)));
    row(QStringLiteral("CO2 emission factor for heat"), kBlank, v(d.Box[183], 4), kBlank);
    // The layout decides where the heat is read from: box 131 with own heating, box 121 in a
    // community scheme. The factor and the emissions come from boxes 183 and 184 in both.
    if (L == Layout::OwnHeating)
        row(QStringLiteral("Water heated by ") + heatSource(d), v(d.Box[131], 4), v(d.Box[183], 4),
            v(d.Box[184], 2), QStringLiteral("103"));
    else
        row(QStringLiteral("Water heated by DHW CHP"), v(d.Box[121], 4), v(d.Box[183], 3),
            v(d.Box[184], 2));
}

void printCo2OwnHeatingRows(const D& d) {
    // Energies and factors share one index. In this layout 0 is main heating, 1 secondary, 2 water
    // and 7 the summer immersion heater; the total rows use 3 to 6 and 8. The boiler layout gives
    // 0 and 1 another meaning, space and water heating.
    const auto& energy = d.CO2Energys;
    const auto& factor = d.CO2emmFactors;
    const QString ref = QStringLiteral("103");
    co2Row(QStringLiteral("Space heating, main"), energy[0], factor[0], d.Box[101],
           QStringLiteral("101"));
    co2Row(QStringLiteral("Space heating, secondary"), energy[1], factor[1], d.Box[102],
           QStringLiteral("102"));
    // The first matching case wins, so a micro-CHP or heat pump source hides the summer immersion
    // split, and that split hides the water-only community scheme.
    if (d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump) {
        row(QStringLiteral("Water heating (winter)"), v(d.microCHRWinterWaterHeatingFuel, 3),
            v(d.microCHPWinterEmmFactor, 3), v(d.microCHPWinterEmmisions, 2), ref);
        row(QStringLiteral("Water heating (summer)"), v(d.microCHRSummerWaterHeatingFuel, 3),
            v(d.microCHPSummerEmmFactor, 3), v(d.microCHPSummerEmmisions, 2), ref);
    } else if (d.SummerImmersionHeater) {
        // The boiler and immersion parts have emission fields of their own, because box 103 is the
        // single figure printed when water heating is not split.
        co2Row(QStringLiteral("Water heating (boiler)"), energy[2], factor[2],
               d.WaterHeatingBoilerCO2, ref);
        co2Row(QStringLiteral("Water heating (immersion)"), energy[7], factor[7],
               d.WaterHeatingImmersionCO2, ref);
    } else if (dhwOnly(d)) {
        printCo2DhwOnlyRows(d, Layout::OwnHeating);
    } else {
        co2Row(QStringLiteral("Water heating"), energy[2], factor[2], d.Box[103], ref);
    }
}

void printCo2BoilerRows(const D& d) {
    const auto& energy = d.CO2Energys;
    const auto& factor = d.CO2emmFactors;
    // The ordinary water rows are dropped for two sources that print their own further down:
    // instantaneous heating at the point of use, and a water-only scheme supplied by CHP.
    const bool waterRows =
        d.HotWaterSource != HotWaterSources::id_HotWaterInstantAtPointOfUse && !dhwOnlyFromChp(d);
    const bool immersion = immersionHeated(d);
    // The second boiler is printed first. Its arrays hold just two uses here, 0 for space and 1
    // for water heating.
    if (d.UseSecondCommunityBoiler) {
        const auto& energy2 = d.CO2Energys_SecondComBoiler;
        const auto& factor2 = d.CO2emmFactors_SecondComBoiler;
        percentRow(QStringLiteral("Boiler 2 efficiency - %1"), d.Box[174], QStringLiteral("104"));
        co2Row(QStringLiteral("   Space heating 2"), energy2[0], factor2[0], d.Box[175],
               QStringLiteral("105"));
        // With an immersion heater the second boiler has no water row; boiler 1's water row then
        // carries the figure under the immersion label.
        if (waterRows && !immersion)
            co2Row(QStringLiteral("   Water heating 2"), energy2[1], factor2[1], d.Box[176],
                   QStringLiteral("106"));
        percentRow(QStringLiteral("Boiler 1 efficiency - %1"), d.Box[104], QStringLiteral("104"));
        co2Row(QStringLiteral("   Space heating 1"), energy[0], factor[0], d.Box[105],
               QStringLiteral("105"));
        if (waterRows)
            co2Row(immersion ? QStringLiteral("Water heating 1 (immersion)")
                             : QStringLiteral("   Water heating 1"),
                   energy[1], factor[1], d.Box[106], QStringLiteral("106"));
    } else {
        percentRow(QStringLiteral("Efficiency of community boilers - %1"), d.Box[104],
                   QStringLiteral("104"));
        co2Row(QStringLiteral("Energy for space heating"), energy[0], factor[0], d.Box[105],
               QStringLiteral("105"));
        if (waterRows)
            co2Row(immersion ? QStringLiteral("Energy for water heating (immersion)")
                             : QStringLiteral("Energy for water heating (boiler)"),
                   energy[1], factor[1], d.Box[106], QStringLiteral("106"));
    }
    // Uses the same energy, factor and box as the ordinary water row, which waterRows has
    // suppressed for this source, so the figure appears once and under its own label.
    if (d.HotWaterSource == HotWaterSources::id_HotWaterInstantAtPointOfUse)
        co2Row(QStringLiteral("Energy for water heating (instant)"), energy[1], factor[1],
               d.Box[106], QStringLiteral("106"));
    if (dhwOnly(d))
        printCo2DhwOnlyRows(d, Layout::CommunityBoilers);
}

// The rows from the space and water heating total down to the total emissions, shared by the
// own-heating and boiler layouts.
void printCo2TotalRows(const D& d) {
    const auto& energy = d.CO2Energys;
    const auto& factor = d.CO2emmFactors;
    const QString ref107 = QStringLiteral("107");
    // A total that was zeroed because it was negative takes two rows. If it was -12.5 before, the
    // page shows -12.50 and then "set to" 0.00. A total of 350, or one that was 0 from the start,
    // takes a single row.
    if (d.Box[107] != 0 || d.Box107BeforeZeroing == 0) {
        row(QStringLiteral("Space and water heating"), kBlank, kBlank, v(d.Box[107], 2), ref107);
    } else {
        row(QStringLiteral("Space and water heating"), kBlank, kBlank, v(d.Box107BeforeZeroing, 2),
            ref107);
        row(QStringLiteral("   Since it is negative, set to"), kBlank, kBlank, v(d.Box[107], 2),
            ref107);
    }
    co2Row(QStringLiteral("Electricity for pumps and fans"), energy[3], factor[3], d.Box[108],
           QStringLiteral("108"));
    co2Row(QStringLiteral("Electricity for lighting"), energy[4], factor[4], d.Box[109],
           QStringLiteral("109"));
    co2Row(QStringLiteral("Electricity generated - PVs"), energy[5], factor[5], d.Box[110],
           QStringLiteral("110"));
    // The electricity sold back by the micro-CHP is kept in named fields and not in the shared
    // arrays, so it is passed directly.
    co2Row(QStringLiteral("Electricity generated - µCHP"), d.MicroCHPFuelSoldBack,
           d.MicroCHPFuelSoldBackEmm, d.MicroCHPFuelSoldBackEmmPerYear, QStringLiteral("110"));
    // Heads the next two rows, which give the energy the technology saves and the energy it uses.
    printTextRow(V98NewTechnologyText(d));
    co2Row(V98EnergySavedText(d, kIndent), energy[6], factor[6], d.Box[111], QStringLiteral("110"));
    co2Row(V98EnergyUsedText(d, kIndent), energy[8], factor[8], d.Box[167], QStringLiteral("111"));
    // The energy and emissions are stored with the opposite sign and negated here, so 500 kWh
    // generated reads as -500.00, a deduction. The factor is the one used for the photovoltaics.
    if (V98HasWindTurbines(d))
        co2Row(QStringLiteral("Electricity generated - wind"), -d.EWind, factor[5],
               -d.EWindEmmissions, QStringLiteral("110"));
    // The total is read from its box and not added up from the rows, so the rounded figures above
    // may not sum to it exactly.
    row(QStringLiteral("Total CO2, kg/year"), kBlank, kBlank, v(d.Box[112], 2),
        QStringLiteral("112"));
}

// The target's working: the TER from its space and water heating and its lighting emissions by
// the country's rule.
QString terWorking(const D& d) {
    const QString ch = V98Number(d.Target_Ch);
    const QString cl = V98Number(d.zTarget_Cl);
    const QString improvement = V98Number(0.8);
    // A dwelling with a parent takes the fuel factor from the parent. Only the England and Wales
    // rule reads this pointer.
    const D* parent = d.ParentSAP_V98_Dwelling != nullptr ? d.ParentSAP_V98_Dwelling : &d;
    switch (d.Country) {
    case Countries::id_England:
    case Countries::id_Wales:
        // With 20 for heating, a fuel factor of 1 and 5 for lighting this reads "= [ (20.00 x
        // 1.00) + 5.00 ] x 0.80", which comes to 20. The function only writes out the formula; the
        // TER itself is printed from getTCER.
        return QStringLiteral("= [ (%1 x %2) + %3 ] x %4")
            .arg(ch, V98Number(parent->getFuelFactor()), cl, improvement);
    case Countries::id_Scotland:
        return QStringLiteral("= %1 + %2").arg(ch, cl);
    case Countries::id_NortherIreland:
        // The argument order follows the placeholders: the extra fuel factor, the heating
        // emissions, the fuel factor, the lighting emissions and the improvement.
        return QStringLiteral("= [ (%1 * %2 x %3) + %4 ] x %5")
            .arg(V98Number(d.getNI_XtraFuelFactor()), ch, V98Number(d.getFuelFactor()), cl,
                 improvement);
    default:
        // An unexpected country shows up as text on the page; the section is still drawn to its
        // end.
        return QStringLiteral("Country error");
    }
}

void printEnvironmentalImpactRows(const D& d, const QString& Box, const QString& Ref,
                                  bool WithRefs) {
    // The first row's reference is the caller's, since its number depends on the layout. WithRefs
    // governs only the EI value and EI rating rows, and the band never has a reference.
    boldRow(QStringLiteral("CO2 emissions per m²"), Box, Ref);
    row(QStringLiteral("EI value"), kBlank, kBlank, v(d.getEIValue(), 2),
        WithRefs ? QStringLiteral("113a") : QString());
    boldRow(QStringLiteral("EI rating"), QString::number(d.getEIRating()),
            WithRefs ? QStringLiteral("114") : QString());
    boldRow(QStringLiteral("EI band"), d.getEIBand());
}

// The emission rate rows of the own-heating and boiler layouts, by worksheet kind.
void printCo2RateRows(D& d) {
    AdvanceLines(1);
    PrintV98ColumnTitles({}, {}, QStringLiteral("kg/m²/year"));
    switch (gSapReport.SAPWorksheetKind) {
    case 1: {
        // The TER is asked of the parent when there is one, while the heating and lighting parts
        // printed above it are the dwelling's own.
        const D* parent = d.ParentSAP_V98_Dwelling != nullptr ? d.ParentSAP_V98_Dwelling : &d;
        boldRow(QStringLiteral("Emissions per m² for space and water heating"),
                V98Number(d.Target_Ch));
        boldRow(QStringLiteral("Emissions per m² for lighting"), V98Number(d.zTarget_Cl));
        boldRow(QStringLiteral("Target Carbon Dioxide Emission Rate (TER)"),
                V98Number(parent->getTCER()));
        printTextRow(terWorking(d));
        break;
    }
    case 2:
        printEnvironmentalImpactRows(d, V98BoxText(d, 113), QStringLiteral("113"), true);
        break;
    default:
        boldRow(QStringLiteral("Dwelling Carbon Dioxide Emission Rate (DER)"),
                V98Number(d.getDCER()), QStringLiteral("113"));
        break;
    }
    // Leaves the base font set after the bold rows for whatever is printed next.
    SetBasePrintFont();
}

void printCo2ChpRows(D& d) {
    // The boxes are renumbered in the CHP layout: box 101 is the unit's electrical efficiency here
    // but the main heating emissions with own heating. Rows must not be shared between the layouts
    // without checking their box numbers.
    const auto& energy = d.CO2Energys;
    const auto& factor = d.CO2emmFactors;
    // The asterisk marks the CHP layout's references, so 107 is printed as "107*" and cannot be
    // mistaken for row 107 of the other layouts.
    const auto r = [](int n) { return QStringLiteral("%1*").arg(n); };
    // Energies and factors in this layout have four decimals and emissions two.
    const auto c = [](double x) { return v(x, 4); };
    const auto e = [](double x) { return v(x, 2); };
    if (showsChpUnit(d)) {
        percentRow(QStringLiteral("Electrical efficiency of CHP unit - %1"), 100 * d.Box[101],
                   r(101));
        percentRow(QStringLiteral("Heat efficiency of CHP unit - %1"), 100 * d.Box[102], r(102));
        row(WorksheetLabel(268), kBlank, c(d.Box[103]), kBlank, r(103));
        row(WorksheetLabel(269), kBlank, c(d.Box[104]), kBlank, r(104));
        row(QStringLiteral("CO2 emitted by CHP per kWh generated"), kBlank, c(d.Box[105]), kBlank,
            r(105));
        row(QStringLiteral("Heat to Power ratio"), kBlank, c(d.Box[106]), kBlank, r(106));
    }
    row(QStringLiteral("CO2 emission factor for heat"), kBlank, c(d.Box[107]), kBlank, r(107));
    row(QStringLiteral("Water heated by ") + heatSource(d), c(d.Box[145]), c(d.Box[107]),
        e(d.Box[108]), r(108));
    percentRow(QStringLiteral("   Efficiency of community heating boilers - %1"), d.Box[109],
               r(109));
    const bool immersion = immersionHeated(d);
    // Only the emissions are stored for this row, so the energy is worked back from them: 200 kg
    // at a factor of 0.2 gives 1000 kWh. The other rows that call Over do the same.
    row(immersion ? QStringLiteral("Water heating - immersion")
                  : QStringLiteral("Water heating - boilers"),
        c(Over(d.Box[110], factor[0])), c(factor[0]), e(d.Box[110]), r(110));
    // An immersion heater adds a second water row with its own energy, factor and emissions; the
    // boiler case has just the row above.
    if (immersion)
        row(WorksheetLabel(275), c(d.Box[51]), c(factor[1]), e(d.Box[111]), r(111));
    row(QStringLiteral("Space heating - ") + heatSource(d), c(d.Box[86]), c(d.Box[107]),
        e(d.Box[112]), r(112));
    row(QStringLiteral("Space heating - boilers"), c(Over(d.Box[113], factor[2])), c(factor[2]),
        e(d.Box[113]), r(113));
    row(QStringLiteral("Electricity for pumps and fans"), c(Over(d.Box[114], factor[3])),
        c(factor[3]), e(d.Box[114]), r(114));
    const QString total =
        QStringLiteral("Total CO2 associated with boilers, CHP or recovered heat");
    // SavedBox115 keeps the total before it was limited. At -40 the first row shows -40.00 and the
    // second shows box 115 as the value carried on; from 0 upwards box 115 alone is printed.
    if (d.SavedBox115 >= 0) {
        row(total, kBlank, kBlank, e(d.Box[115]), r(115));
    } else {
        row(total, kBlank, kBlank, e(d.SavedBox115), r(115));
        row(QStringLiteral("   Since it is negative, set to"), kBlank, kBlank, e(d.Box[115]),
            r(115));
    }
    row(QStringLiteral("Energy for lighting"), c(d.El), c(factor[4]), e(d.Box[116]), r(116));
    row(QStringLiteral("Energy produced or saved in the dwelling"), kBlank, c(factor[5]),
        e(d.Box[117]), r(117));
    // The wind and technology rows keep the two and three decimals of the other layouts instead of
    // this layout's four.
    if (V98HasWindTurbines(d))
        row(QStringLiteral("Electricity generated - wind"), v(-d.EWind, 2), v(factor[5], 3),
            e(-d.EWindEmmissions), r(117));
    printTextRow(V98NewTechnologyText(d));
    row(V98EnergySavedText(d, kIndent), v(energy[6], 2), v(factor[6], 3), e(d.Box[168]), r(117));
    row(V98EnergyUsedText(d, kIndent), v(energy[8], 2), v(factor[8], 3), e(d.Box[169]), r(118));
    row(QStringLiteral("Total CO2, kg/year"), kBlank, kBlank, e(d.Box[119]), r(119));
    // This layout prints its own rate rows, because the rate is in box 120 here and not in box
    // 113. In the environmental impact rows only the first one has a reference.
    if (gSapReport.SAPWorksheetKind == 0)
        boldRow(QStringLiteral("Dwelling Carbon Dioxide Emission Rate (DER)"),
                V98Number(d.getDCER()), r(120));
    else
        printEnvironmentalImpactRows(d, V98BoxText(d, 120), r(120), false);
    SetBasePrintFont();
}

// ---- Section 13 ----

// Primary energy rows: energy ("%0.2f"), primary factor ("%0.3f") and their product ("%0.2f").
void primaryRow(const QString& Text, double Energy, double Factor, const QString& Ref) {
    // The product is worked out here, whereas co2Row is handed its emissions. 1000 kWh at a factor
    // of 2.8 prints 2800.00. It uses the unrounded figures, so it can differ slightly from the
    // product of the printed ones.
    row(Text, v(Energy, 2), v(Factor, 3), v(Energy * Factor, 2), Ref);
}

void printPrimaryDhwOnlyRows(const D& d, Layout L) {
    const auto& energy = d.CO2Energys;
    const auto& factor = d.CO2emmFactors;
    // Mirrors the water-only rows of section 12, with the primary factor at index 11 where the
    // emission factor is at index 2.
    if (!d.DHWOnlyComunityHeatIsCHPz) {
        percentRow(QStringLiteral("Efficiency of community DHW - %1"),
                   d.DHWOnlyComunityHeatEfficiencyz, QStringLiteral("104"));
        primaryRow(QStringLiteral("Water heating"), energy[2], factor[11], QStringLiteral("106"));
        return;
    }
    percentRow(QStringLiteral("Electrical efficiency of DHW CHP unit - %1"), 100 * d.Box[177],
               QStringLiteral("101"));
    percentRow(QStringLiteral("Heat efficiency of DHW CHP unit - %1"), 100 * d.Box[178],
               QStringLiteral("102"));
    row(QStringLiteral("Primary factor for CHP fuel"), kBlank, v(d.Box[148], 4), kBlank,
        QStringLiteral("103"));
    row(QStringLiteral("Primary factor for CHP electricity"), kBlank, v(d.Box[149], 3), kBlank,
        QStringLiteral("104"));
    row(QStringLiteral("Prim. en. used by CHP per kWh generated"), kBlank, v(d.Box[151], 3), kBlank,
        QStringLiteral("105"));
    printTextRow(QStringLiteral("Heat to Power ratio - %1").arg(V98Number(d.Box[182], 4)),
                 QStringLiteral("106"));
    row(QStringLiteral("Primary factor for heat"), kBlank, v(d.Box[153], 3), kBlank,
        QStringLiteral("107"));
    // The heat comes from the same two boxes as in section 12, 131 or 121 by layout; only the
    // factor and the result are boxes of this section.
    if (L == Layout::OwnHeating)
        row(QStringLiteral("Water heated by ") + heatSource(d), v(d.Box[131], 4), v(d.Box[153], 4),
            v(d.Box[154], 2), QStringLiteral("108"));
    else
        row(QStringLiteral("Water heated by CHP"), v(d.Box[121], 4), v(d.Box[153], 3),
            v(d.Box[154], 2), QStringLiteral("108"));
}

void printPrimaryOwnHeatingRows(const D& d) {
    // Section 13 reuses section 12's arrays. The primary factor for an energy lies nine places
    // after its emission factor, so main heating, energy 0, uses factor 9 and the immersion
    // heater, energy 7, uses factor 16. Inserting an entry in the factor array would shift both
    // sections.
    const auto& energy = d.CO2Energys;
    const auto& factor = d.CO2emmFactors;
    const QString ref = QStringLiteral("103");
    primaryRow(QStringLiteral("Space heating, main"), energy[0], factor[9], QStringLiteral("101"));
    primaryRow(QStringLiteral("Space heating, secondary"), energy[1], factor[10],
               QStringLiteral("102"));
    // The winter and summer results are stored values, so these rows bypass primaryRow and its
    // multiplication.
    if (d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump) {
        row(QStringLiteral("Water heating (winter)"), v(d.microCHRWinterWaterHeatingFuel, 3),
            v(d.microCHPWinterPrimeFactor, 3), v(d.microCHPWinterPrime, 2), ref);
        row(QStringLiteral("Water heating (summer)"), v(d.microCHRSummerWaterHeatingFuel, 3),
            v(d.microCHPSummerPrimeFactor, 3), v(d.microCHPSummerPrime, 2), ref);
    } else if (d.SummerImmersionHeater) {
        primaryRow(QStringLiteral("Water heating (boiler)"), energy[2], factor[11], ref);
        primaryRow(QStringLiteral("Water heating (immersion)"), energy[7], factor[16], ref);
    } else if (dhwOnly(d)) {
        printPrimaryDhwOnlyRows(d, Layout::OwnHeating);
    } else {
        primaryRow(QStringLiteral("Water heating"), energy[2], factor[11], ref);
    }
}

void printPrimaryBoilerRows(const D& d) {
    const auto& energy = d.CO2Energys;
    const auto& factor = d.CO2emmFactors;
    // Only a CHP-supplied water-only scheme suppresses the water rows here. Instantaneous heating
    // is printed through the ordinary row, as this section has no separate label for it.
    const bool waterRows = !dhwOnlyFromChp(d);
    // The second boiler's rows are an addition above boiler 1's, which are printed in either case.
    // Its primary factors are at 9 and 10, matching energies 0 and 1.
    if (d.UseSecondCommunityBoiler) {
        const auto& energy2 = d.CO2Energys_SecondComBoiler;
        const auto& factor2 = d.CO2emmFactors_SecondComBoiler;
        percentRow(QStringLiteral("Community boiler 2 efficiency %1"), d.Box[174],
                   QStringLiteral("104"));
        primaryRow(QStringLiteral("   Space heating"), energy2[0], factor2[9],
                   QStringLiteral("105"));
        if (waterRows)
            primaryRow(QStringLiteral("   Water heating"), energy2[1], factor2[10],
                       QStringLiteral("106"));
    }
    percentRow(QStringLiteral("Community boiler 1 efficiency %1"), d.Box[104],
               QStringLiteral("104"));
    primaryRow(QStringLiteral("   Space heating"), energy[0], factor[9], QStringLiteral("105"));
    if (waterRows)
        primaryRow(QStringLiteral("   Water heating"), energy[1], factor[10],
                   QStringLiteral("106"));
    if (dhwOnly(d))
        printPrimaryDhwOnlyRows(d, Layout::CommunityBoilers);
}

// The energy-saving technology's two rows of section 13: the saved energy as a negative product.
void printPrimaryTechnologyRows(const D& d) {
    const auto& energy = d.CO2Energys;
    const auto& factor = d.CO2emmFactors;
    printTextRow(V98NewTechnologyText(d));
    // Built by hand because primaryRow would print a positive product: 300 kWh saved at 2.8 must
    // read -840.00. The energy column keeps its own sign.
    row(V98EnergySavedText(d, kIndent), v(energy[6], 2), v(factor[15], 3),
        v(-(energy[6] * factor[15]), 2), QStringLiteral("110"));
    primaryRow(V98EnergyUsedText(d, kIndent), energy[8], factor[17], QStringLiteral("111"));
}

void printPrimaryTotals(const D& d) {
    // Both layouts' totals end here. The figures are the dwelling's stored totals, so a row added
    // above does not enter them by being printed.
    boldRow(QStringLiteral("Primary energy kWh/year"), V98Number(d.TotalPrimaryEnergy),
            QStringLiteral("112"));
    boldRow(QStringLiteral("Primary energy kWh/m²/year"), V98Number(d.TotalPrimaryEnergyPerm2),
            QStringLiteral("113"));
    SetBasePrintFont();
}

void printPrimaryTotalRows(const D& d) {
    const auto& energy = d.CO2Energys;
    const auto& factor = d.CO2emmFactors;
    row(QStringLiteral("Space and water heating"), kBlank, kBlank,
        v(d.TotalSpaceHeatingAndWater, 2), QStringLiteral("107"));
    // The keep-hot wording appears when part of the combi loss is electrical: 0 gives "pumps/fans"
    // and 150 gives "pumps/fans/keep-hot". Through the negated test a value that is not a number
    // counts as present.
    primaryRow(QStringLiteral("Electricity for pumps/fans%1")
                   .arg(!(d.ElectPartOfCombiLoss <= 0) ? QStringLiteral("/keep-hot") : QString()),
               energy[3], factor[12], QStringLiteral("108"));
    primaryRow(QStringLiteral("Electricity for lighting"), energy[4], factor[13],
               QStringLiteral("109"));
    primaryRow(QStringLiteral("Energy produced or saved in dwelling"), energy[5], factor[14],
               QStringLiteral("110"));
    row(QStringLiteral("Electricity generated - µCHP"), v(d.MicroCHPFuelSoldBack, 2),
        v(d.MicroCHPFuelSoldBackPrime, 3), v(d.MicroCHPFuelSoldBackPrimePerYear, 2),
        QStringLiteral("110"));
    // Printed whether or not there are wind turbines, unlike the wind row of section 12, and with
    // a primary factor field of its own in place of the photovoltaics' factor.
    row(QStringLiteral("Electricity generated - wind"), v(-d.EWind, 2),
        v(d.EWindPrimEnergyFactor, 3), v(-d.EWindPrimEnergyFactorPerYear, 2),
        QStringLiteral("110"));
    printPrimaryTechnologyRows(d);
    printPrimaryTotals(d);
}

void printPrimaryChpRows(const D& d) {
    // Only the factors come from the shared arrays at first; the heat energies are boxes, and the
    // technology rows at the end read the energy array themselves.
    const auto& factor = d.CO2emmFactors;
    const auto c = [](double x) { return v(x, 4); };
    const auto e = [](double x) { return v(x, 2); };
    const auto r = [](int n) { return QString::number(n); };
    if (showsChpUnit(d)) {
        // Box and reference numbers part company in this layout: section 12 already holds 101 to
        // 106 for its own figures, so the primary ones are stored from box 146 while the
        // references still start at 101.
        percentRow(QStringLiteral("Electrical efficiency of CHP unit - %1"), 100 * d.Box[146],
                   r(101));
        percentRow(QStringLiteral("Heat efficiency of CHP unit - %1"), 100 * d.Box[147], r(102));
        row(WorksheetLabel(268), kBlank, c(d.Box[148]), kBlank, r(103));
        row(WorksheetLabel(267), kBlank, c(d.Box[149]), kBlank, r(104));
        row(QStringLiteral("CO2 emitted by CHP per kWh generated"), kBlank, c(d.Box[151]), kBlank,
            r(105));
        row(QStringLiteral("Heat to Power ratio"), kBlank, c(d.Box[152]), kBlank, r(106));
    }
    row(WorksheetLabel(272), kBlank, c(d.Box[153]), kBlank, r(107));
    row(QStringLiteral("Water heated by ") + heatSource(d), c(d.Box[145]), c(d.Box[153]),
        e(d.Box[154]), r(108));
    percentRow(QStringLiteral("   Efficiency of community heating boilers - %1"), d.Box[155],
               r(109));
    const bool immersion = immersionHeated(d);
    // As in section 12 the energy is worked back from the stored result, here with the primary
    // factor: 560 at a factor of 2.8 gives 200 kWh.
    row(immersion ? QStringLiteral("Water heating - immersion")
                  : QStringLiteral("Water heating - boilers"),
        c(Over(d.Box[156], factor[9])), c(factor[9]), e(d.Box[156]), r(110));
    if (immersion)
        row(WorksheetLabel(275), c(d.Box[51]), c(factor[10]), e(d.Box[157]), r(111));
    row(QStringLiteral("Space heating - ") + heatSource(d), c(d.Box[86]), c(d.Box[153]),
        e(d.Box[158]), r(112));
    row(QStringLiteral("Space heating - boilers"), c(Over(d.Box[159], factor[11])), c(factor[11]),
        e(d.Box[159]), r(113));
    row(QStringLiteral("Electricity for pumps and fans"), c(Over(d.Box[160], factor[12])),
        c(factor[12]), e(d.Box[160]), r(114));
    row(QStringLiteral("Total CO2 associated with boilers, CHP or recovered heat"), kBlank, kBlank,
        e(d.Box[161]), r(115));
    row(QStringLiteral("Electricity for lighting"), c(d.El), c(factor[13]), e(d.Box[162]), r(116));
    row(QStringLiteral("Energy produced or saved in the dwelling"), kBlank, c(factor[14]),
        e(d.Box[163]), r(117));
    row(QStringLiteral("Energy consumed by the above technology"), kBlank, c(factor[15]),
        e(d.Box[164]), r(118));
    // These two closing calls also end printPrimaryTotalRows, so a layout must use either that
    // function or this one, never both.
    printPrimaryTechnologyRows(d);
    printPrimaryTotals(d);
}

} // namespace

SectionResult DrawV98CO2Emissions(SAPPageContext&) {
    const V98SectionStart start = StartV98Section(WorksheetDwellingRule::Exchanged);
    if (start.Dwelling == nullptr)
        return start.Answer;
    // The emission-rate getters bring a dwelling marked for recalculation up to date first; the
    // section only reads the dwelling otherwise.
    D& d = const_cast<D&>(*start.Dwelling);
    const Layout layout = layoutOf(d);
    // Both own heating and community boilers are headed 12a. Section 13 divides differently and
    // gives the b heading to both community layouts.
    PrintWorksheetHeading(layout == Layout::CommunityChp
                              ? QStringLiteral("12b. Carbon dioxide emissions")
                              : QStringLiteral("12a. Carbon dioxide emissions"));
    PrintV98ColumnTitles(QStringLiteral("Energy"), QStringLiteral("Emission factor"),
                         QStringLiteral("Emissions"));
    PrintV98ColumnTitles(QStringLiteral("kWh/year"), QStringLiteral("kg CO2/kWh"),
                         QStringLiteral("kg CO2/year"));
    // The CHP rows already include their total and emission rate. Going on to the shared rows
    // would print a second total from boxes 107 to 112, which hold other quantities in this
    // layout.
    if (layout == Layout::CommunityChp) {
        printCo2ChpRows(d);
        return EndV98Section();
    }
    if (layout == Layout::OwnHeating)
        printCo2OwnHeatingRows(d);
    else
        printCo2BoilerRows(d);
    // The total rows serve both remaining layouts and must follow their heating rows, since they
    // start with the sum of space and water heating.
    printCo2TotalRows(d);
    printCo2RateRows(d);
    return EndV98Section();
}

SectionResult DrawV98PrimaryEnergy(SAPPageContext&) {
    // Set before the kind is tested, so the base font is in place even when the section draws
    // nothing.
    SetBasePrintFont();
    // The TER and DER worksheets have no primary energy section.
    if (gSapReport.SAPWorksheetKind != 2)
        return SectionFitResult(true);
    const V98SectionStart start = StartV98Section(WorksheetDwellingRule::Exchanged);
    if (start.Dwelling == nullptr)
        return start.Answer;
    const D& d = *start.Dwelling;
    const Layout layout = layoutOf(d);
    PrintWorksheetHeading(layout == Layout::OwnHeating ? QStringLiteral("13a. Primary energy")
                                                       : QStringLiteral("13b. Primary energy"));
    PrintV98ColumnTitles(QStringLiteral("Energy"), QStringLiteral("Primary"),
                         QStringLiteral("P. Energy"));
    PrintV98ColumnTitles(QStringLiteral("kWh/year"), QStringLiteral("factor"),
                         QStringLiteral("(kWh/year)"));
    // The first two layouts share the total rows. The CHP case has no such call because its
    // function prints its own remaining rows and totals.
    switch (layout) {
    case Layout::OwnHeating:
        printPrimaryOwnHeatingRows(d);
        printPrimaryTotalRows(d);
        break;
    case Layout::CommunityBoilers:
        printPrimaryBoilerRows(d);
        printPrimaryTotalRows(d);
        break;
    case Layout::CommunityChp:
        printPrimaryChpRows(d);
        break;
    }
    return EndV98Section();
}
