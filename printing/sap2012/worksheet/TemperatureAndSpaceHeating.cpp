/*
 * Prints four worksheet sections: mean internal temperature, space heating, space cooling and
 * fabric energy efficiency. Each function fetches the dwelling for itself, answers Complete if
 * there is none, and passes mostly stored monthly and yearly boxes to the shared row printers.
 * Little is worked out here beyond the heating figure before the range cooker adjustment and the
 * yearly water heating sum. The worksheet kind, the SAP version and the heating systems decide
 * which rows appear. The cooling and efficiency sections answer through SectionFitResult where
 * they do not apply, and through EndWorksheetSection after a full print.
 */
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/WorksheetFrame.h"
#include "printing/sap2012/worksheet/WorksheetSections.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <cmath>
#include <span>

namespace {

using Kind = V98SAPTypes;

QString f2(double Value) {
    return FormatFixed(Value, 2);
}

// Serves two tests: these kinds get the full cooling section even for a dwelling without air
// conditioning, and they are the only ones to get section 8f.
bool isFabricEfficiencyKind(Kind K) {
    return K == Kind::zFabricEnergyEfficiency_V98SAPTypes || K == Kind::zTER_FEE_V98_SAPTypes;
}

// A monthly row of a table: its label line, the values, the months shown and the box.
struct MonthlyRowOf {
    // Label is read as UTF-8 and Box as Latin-1, so keep box texts to plain characters. An empty
    // Box is allowed and leaves the row without a number.
    const char* Label;
    // Points into the dwelling's monthly boxes and owns nothing, so the dwelling must outlive the
    // table; the tables here are local and printed at once.
    const MonthlyBox* Values;
    MonthRange Range;
    const char* Box;
};
void printMonthlyRows(std::span<const MonthlyRowOf> Rows) {
    for (const MonthlyRowOf& row : Rows)
        PrintMonthlyRow(QString::fromUtf8(row.Label), *row.Values, QString::fromLatin1(row.Box),
                        row.Range);
}

// The weekday and weekend heating temperatures and extended heating days of a database heat
// pump or micro-CHP unit, outside the fabric energy efficiency worksheet.
bool microChpRows(const TSAP_V99_Dwelling& d) {
    return d.isMicroCHPOrHeatPumpFromDatabase() &&
           d.V98SAPType != Kind::zFabricEnergyEfficiency_V98SAPTypes;
}

// The labels name neither zone nor heating system, so readers can tell whose temperatures these
// are only by the rows around them. Keep each call next to the rows of its own zone.
void printWeekRows(const MonthlyBox& Weekday, const MonthlyBox& Weekend) {
    PrintMonthlyRow(QStringLiteral("Tweekday"), Weekday);
    PrintMonthlyRow(QStringLiteral("Tweekend"), Weekend);
}

} // namespace

// Prints the living area first, then the rest of the dwelling as one zone or per heating system,
// and last the whole-dwelling figures that both layouts share.
SectionResult DrawMeanInternalTemperatureSection(SAPPageContext&) {
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const TSAP_V99_Dwelling& d = *dwelling;
    const Sap2012MonthlyBoxes& m = d.Monthly;
    // Settled once, so the living area and the rest of the dwelling either both show the weekday
    // and weekend rows or both leave them out.
    const bool microChp = microChpRows(d);
    PrintWorksheetHeading(QStringLiteral("7. Mean internal temperature"));
    PrintBoxRow(d,
                QStringLiteral("Temperature during heating periods in the living area, Th1 (°C)"),
                QStringLiteral("85"));
    PrintPlainRow({QStringLiteral("Heating system responsiveness"),
                   {},
                   {},
                   {},
                   f2(d.GlobalPrimeHeatingSystem.Responsiveness),
                   {}});
    PrintMonthsRow(false, false);
    PrintMonthlyRow(QStringLiteral("tau"), m.tau);
    PrintMonthlyRow(QStringLiteral("alpha"), m.alpha);
    PrintMonthlyRow(QStringLiteral("Utilisation factor for gains for living area"), m.Box86,
                    QStringLiteral("86"));
    if (microChp) {
        printWeekRows(m.TweekdayLivingArea, m.TweekendLivingArea);
        PrintMonthlyRow(QStringLiteral("24 instead of 16"), m.MicroCHP24InsteadOf16);
        PrintMonthlyRow(QStringLiteral("24 instead of 9"), m.MicroCHP24InsteadOf9);
        PrintMonthlyRow(QStringLiteral("16 instead of 9"), m.MicroCHP16InsteadOf9);
    }
    PrintMonthlyRow(QStringLiteral("Mean internal temperature in living area T1"), m.Box87,
                    QStringLiteral("87"));
    // A single main system makes the first test true, and the other two flags then do not matter.
    // Two main systems still count as one zone if both heat the whole house or the second heats
    // most of it; otherwise the rest of the dwelling is shown once per system.
    const bool oneZone = !d.getAB(BoolValue::TwoMainHeatingSystems) ||
                         d.getAB(BoolValue::BothMainSystemsHeatWholeHouse) ||
                         d.SecondMainHeatingSystemHeatsMostOfHouse;
    if (oneZone) {
        PrintMonthlyRow(
            QStringLiteral("Temperature during heating periods in rest of dwelling Th2"), m.Box88,
            QStringLiteral("88"));
        PrintMonthlyRow(QStringLiteral("Utilisation factor for gains for rest of dwelling"),
                        m.Box89, QStringLiteral("89"));
        if (microChp)
            printWeekRows(m.TweekdayRestOfHouse, m.TweekendRestOfHouse);
    } else {
        // System 1 uses the ordinary boxes 88 and 89, the same as the one-zone layout, under the
        // numbers 88a and 89a. Only its T2 has a box of its own, while System 2 has separate boxes
        // for all three rows.
        PrintMonthlyRow(
            QStringLiteral("Temperature during heating periods in rest of dwelling Th2 System 1"),
            m.Box88, QStringLiteral("88a"));
        PrintMonthlyRow(
            QStringLiteral("Utilisation factor for gains for rest of dwelling System 1"), m.Box89,
            QStringLiteral("89a"));
        if (microChp)
            printWeekRows(m.TweekdayRestOfHouseSystem1, m.TweekendRestOfHouseSystem1);
        PrintMonthlyRow(
            QStringLiteral("Mean internal temperature in the rest of dwelling T2 System 1"),
            m.Box90System1, QStringLiteral("90a"));
        PrintMonthlyRow(
            QStringLiteral("Temperature during heating periods in rest of dwelling Th2 System 2"),
            m.Box88System2, QStringLiteral("88b"));
        PrintMonthlyRow(
            QStringLiteral("Utilisation factor for gains for rest of dwelling System 2"),
            m.Box89System2, QStringLiteral("89b"));
        PrintMonthlyRow(
            QStringLiteral("Mean internal temperature in the rest of dwelling T2 System 2"),
            m.Box90System2, QStringLiteral("90b"));
        if (microChp)
            printWeekRows(m.TweekdayRestOfHouseSystem2, m.TweekendRestOfHouseSystem2);
    }
    // Printed for both layouts. With one zone it is the only T2 row; with two systems it follows
    // the separate rows 90a and 90b.
    PrintMonthlyRow(QStringLiteral("Mean internal temperature in the rest of dwelling T2"), m.Box90,
                    QStringLiteral("90"));
    // The label only shows the two areas and nothing is divided here: a living area of 25 in a
    // total of 100 reads "(25.00 / 100.00)", and the fraction itself belongs to box 91.
    PrintBoxRow(d,
                QStringLiteral("Living area fraction (%1 / %2)")
                    .arg(f2(d.LivingArea), f2(d.TotalFloorArea)),
                QStringLiteral("91"));
    PrintMonthlyRow(QStringLiteral("Mean internal temperature (for the whole dwelling)"), m.Box92,
                    QStringLiteral("92"));
    PrintMonthlyRow(
        QStringLiteral("Apply adjustment to the mean internal temperature, where appropriate"),
        m.Box93, QStringLiteral("93"));
    return EndWorksheetSection();
}

// Prints the monthly balance, the range cooker adjustment if there is one, and the October to May
// requirement with its yearly totals. A heat demand worksheet gets two more rows at the end.
SectionResult DrawSpaceHeatingSection(SAPPageContext&) {
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const TSAP_V99_Dwelling& d = *dwelling;
    const Sap2012MonthlyBoxes& m = d.Monthly;
    PrintWorksheetHeading(QStringLiteral("8. Space heating requirement"));
    PrintMonthsRow(false, false);
    const MonthlyRowOf rows[] = {
        {"Utilisation factor for gains", &m.Box94, MonthRange::All, "94"},
        {"Useful gains", &m.Box95, MonthRange::All, "95"},
        {"Monthly average external temperature", &m.Box96, MonthRange::All, "96"},
        {"Heat loss rate for mean internal temperature", &m.Box97, MonthRange::All, "97"},
    };
    printMonthlyRows(rows);
    const QString monthlyRequirement =
        QStringLiteral("Space heating requirement for each month, kWh/month");
    // An adjustment of -1 or less means that there is none, and the three rows are left out. Zero
    // passes the test, which is why the division below needs its own guard.
    if (d.RangeCookerAdj > -1) {
        // A divisor that reads 0.0000 gives 0.
        const double before =
            std::abs(d.RangeCookerAdj) < 0.00005 ? 0.0 : d.Box[98] / d.RangeCookerAdj;
        // Box 98 already includes the adjustment, so dividing takes it out again: 4500 with an
        // adjustment of 0.9 gives 5000.00. The guard at 0.00005 matches the four decimals printed
        // in the next row, where 0.00004 would read 0.0000.
        PrintPlainRow({QStringLiteral("Space heating requirement"), {}, {}, {}, f2(before), {}});
        // The two kW figures only explain the stored adjustment and are not used to work it out
        // here. For example, 0.5 kW and 5 kW stand for 1.0 - 0.5 / 5 = 0.9.
        PrintPlainRow({QStringLiteral("1.0 - Ecase/Emax for range cooker boiler (%1kW / %2kW)")
                           .arg(FormatFixed(d.RangeCookerEmissionFactor, 4),
                                FormatFixed(d.RangeCookerHeatTransferToWater, 4)),
                       {},
                       {},
                       {},
                       FormatFixed(d.RangeCookerAdj, 4),
                       {}});
        // Has the same label as the box 98 row further down. When both appear, this one is the
        // requirement before the adjustment and the later one the requirement after it.
        PrintMonthlyRow(monthlyRequirement, m.Box98PreRangeCookerAdj, {}, MonthRange::OctoberToMay);
    }
    if (IsSap2012(d.getSAPVersion()))
        PrintMonthlyRow(QStringLiteral("Fraction of month for heating"), m.Box97a, {},
                        MonthRange::OctoberToMay);
    PrintMonthlyRow(monthlyRequirement, m.Box98, {}, MonthRange::OctoberToMay);
    PrintBoxRow(
        d, QStringLiteral("Total space heating requirement per year (kWh/year) (October to May)"),
        QStringLiteral("98"));
    PrintBoxRow(d, QStringLiteral("Space heating requirement per m² (kWh/m²/year)"),
                QStringLiteral("99"));
    if (d.V98SAPType == Kind::HeatDemand_V98_SAPTypes) {
        AdvanceLines(1);
        PrintBoldResultRow({QStringLiteral("Space heating demand"),
                            {},
                            {},
                            {},
                            QString::number(d.SpaceHeatingDemand),
                            QStringLiteral("98")});
        // Water heated by the summer immersion is kept in a separate monthly box and has to be
        // added, or the yearly demand comes out too low. The sum is rounded once at the end:
        // 1800.4 + 210.3 = 2010.7 prints as 2011.
        const double water = SumOfMonths(m.Box64) + SumOfMonths(m.Box64SummerImmersion);
        PrintBoldResultRow({QStringLiteral("Water heating demand"),
                            {},
                            {},
                            {},
                            QString::number(std::lround(water)),
                            QStringLiteral("64")});
    }
    return EndWorksheetSection();
}

SectionResult DrawSpaceCoolingSection(SAPPageContext&) {
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const TSAP_V99_Dwelling& d = *dwelling;
    // Both conditions must hold to skip the section: a fabric efficiency worksheet needs the
    // cooling figures for section 8f whether or not the dwelling has air conditioning. The heading
    // is still printed, to say that the section does not apply.
    if (!isFabricEfficiencyKind(d.V98SAPType) && !d.DwellingHasFixedAirConditioning) {
        PrintWorksheetHeading(QStringLiteral("8c. Space cooling requirement - not applicable"));
        return SectionFitResult(true);
    }
    const Sap2012MonthlyBoxes& m = d.Monthly;
    PrintWorksheetHeading(QStringLiteral("8c. Space cooling requirement"));
    PrintMonthsRow(false, false);
    using enum MonthRange;
    // The rows are split into two tables because the fraction of the month, shown only for SAP
    // 2012, has to come between the gains and the space heating. Internal and solar gains cover
    // all months; the other rows here cover June to August.
    const MonthlyRowOf before[] = {
        {"External temperaturers", &m.ExternalSummerTemperatures, JuneToAugust, ""},
        {"Heat loss rate W", &m.Box100, JuneToAugust, "100"},
        {"Utilisation factor for loss", &m.Box101, JuneToAugust, "101"},
        {"Useful loss W", &m.Box102, JuneToAugust, "102"},
        {"Internal gains W", &m.Box73Cool, All, ""},
        {"Solar gains W", &m.Box83Cool, All, ""},
        {"Gains W", &m.Box103, JuneToAugust, "103"},
    };
    printMonthlyRows(before);
    if (IsSap2012(d.getSAPVersion()))
        PrintMonthlyRow(QStringLiteral("Fraction of month for cooling"), m.Box97aCool,
                        QStringLiteral("103a"));
    const MonthlyRowOf after[] = {
        {"Space heating kWh", &m.Box98Cool, JuneToAugust, "98"},
        {"Space cooling kWh", &m.Box104, JuneToAugust, "104"},
    };
    printMonthlyRows(after);
    // The total carries the same number, 104, as the monthly cooling row above it.
    PrintBoxRow(d, QStringLiteral("Total"), QStringLiteral("104"));
    PrintBoxRow(d, QStringLiteral("Cooled fraction"), QStringLiteral("105"));
    PrintMonthlyRow(QStringLiteral("Intermittency factor"), m.Box106, QStringLiteral("106"),
                    JuneToAugust);
    PrintMonthlyRow(QStringLiteral("Space cooling requirement for month"), m.Box107, {},
                    JuneToAugust);
    PrintBoxRow(d, QStringLiteral("Space cooling (June to August)"), QStringLiteral("107"));
    PrintBoxRow(d, QStringLiteral("Space cooling requirement per m² (kWh/m²/year)"),
                QStringLiteral("108"));
    return EndWorksheetSection();
}

SectionResult DrawFabricEnergyEfficiencySection(SAPPageContext&) {
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const TSAP_V99_Dwelling& d = *dwelling;
    // Unlike the cooling section, this one prints no heading when it does not apply.
    if (!isFabricEfficiencyKind(d.V98SAPType))
        return SectionFitResult(true);
    PrintWorksheetHeading(QStringLiteral("8f. Fabric Energy Efficiency"));
    PrintColumnHeadRow({}, {}, QStringLiteral("kWh/year"));
    // Boxes 99 and 108 are the ones that the space heating and space cooling sections print per
    // m². Their total is read from box 109, not added up here.
    PrintBoxRow(d, QStringLiteral("Energy for space heating"), QStringLiteral("99"));
    PrintBoxRow(d, QStringLiteral("Energy for space cooling"), QStringLiteral("108"));
    PrintBoxRow(d, QStringLiteral("Total"), QStringLiteral("109"));
    // The target and the dwelling's figure are those of the dwelling itself, whichever worksheet
    // shows them.
    TSAP_V99_Dwelling* selected = SelectedV99Dwelling(0);
    // Without a selected dwelling the section closes normally, with the three box rows printed and
    // no bold result.
    if (selected == nullptr)
        return EndWorksheetSection();
    // The bold figure comes from the selected dwelling, but the explanation below it uses box 109
    // of the worksheet's own dwelling. A box value of 45.1234 stands for 45.1234 x 1.15 = 51.89,
    // or 51.9 to one decimal; the multiplication is only described in the text, not carried out
    // here.
    if (d.V98SAPType == Kind::zTER_FEE_V98_SAPTypes) {
        PrintBoldResultRow({QStringLiteral("Target Fabric Energy Efficiency"),
                            {},
                            {},
                            {},
                            selected->get2012TargetFEEAsStr(),
                            QStringLiteral("109")});
        SetBasePrintFont();
        PrintLabelLine(
            QStringLiteral("= %1 x 1.15, rounded to 1 d.p.").arg(FormatFixed(d.Box[109], 4)));
    } else {
        PrintBoldResultRow({QStringLiteral("Dwelling Fabric Energy Efficiency"),
                            {},
                            {},
                            {},
                            selected->getFEEAsStr(),
                            QStringLiteral("109")});
        SetBasePrintFont();
    }
    return EndWorksheetSection();
}
