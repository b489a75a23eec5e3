/*
 * Prints the water heating, internal gains, mean internal temperature and degree-days sections of
 * the SAP 2005 worksheet from values already stored in the dwelling. Water heating is built step
 * by step, because the hot water source, the storage and the summer immersion heater decide which
 * rows appear. The other three sections are fixed tables of rows handed to one shared routine.
 * Each section starts with StartV98Section, returns its answer when there is no dwelling, and
 * otherwise closes with EndV98Section.
 */
#include "core/print/PageFurniture.h"
#include "core/print/WorksheetRows.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap2005/Sap2005WorksheetSections.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

#include <array>

namespace {

const QString kBlanks = QStringLiteral("   ");

// The one number n picks the name, the value and the reference: 7 prints "Solar energy available"
// with HBoxes[7] and "H7". HBoxes is thus read from 1, not from 0. Rows 12 and 13 have no name, so
// callers must leave them out.
void printSolarWaterRow(const TSAP_V98_Dwelling& d, int n) {
    PrintV98Row({kBlanks + SolarWaterHeatingRowName(n),
                 {},
                 {},
                 V98Number(d.HBoxes[n], 4),
                 {},
                 QStringLiteral("H%1").arg(n)});
}

// The rows from the distribution loss down to the cylinder loss, left out for instantaneous
// heaters at the point of use.
void printStorageRows(const TSAP_V98_Dwelling& d) {
    PrintV98Row(
        {QStringLiteral("Distribution loss"), {}, {}, {}, V98BoxText(d, 40), QStringLiteral("40")});
    const bool noStore = HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType,
                                              d.TankVolumeRealToUseInCalculation, 0);
    // Without a store there are no cylinder factors to show, so this branch prints its own rows
    // and returns before them. Box 43 appears here for community heating only, with four decimals
    // in the energy column; the cylinder rows below show the same box with two decimals in C2.
    if (noStore) {
        if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme)
            PrintV98Row(
                {WorksheetLabel(137), {}, {}, {}, V98BoxText(d, 43, 4), QStringLiteral("43")});
        PrintV98Row({WorksheetLabel(134), {}, {}, {}, {}, {}});
        // The two seasons cover the whole year, 238 + 127 = 365 days. Their totals come from
        // fields of their own and not from boxes, so the rows carry no reference.
        if (d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump) {
            PrintV98Row({QStringLiteral("Total (winter, 238 days)"),
                         {},
                         {},
                         {},
                         V98Number(d.microCHRTotalWinterWaterHeatingEnergyReq),
                         {}});
            PrintV98Row({QStringLiteral("Total (summer, 127 days)"),
                         {},
                         {},
                         {},
                         V98Number(d.microCHRTotalSummerWaterHeatingEnergyReq),
                         {}});
        }
        return;
    }
    // A declared loss factor above 0 (or not a number).
    const double declared = d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation;
    // The negated test decides where a value that is not a number goes: every comparison with it
    // is false, so it takes the declared rows, as 1.5 does, while 0 goes on to the calculated
    // factors. Writing "declared > 0" would move it to the other branch.
    if (!(declared <= 0)) {
        PrintV98Row({QStringLiteral("Manufacturer's declared cylinder loss factor (kWh/day)"),
                     {},
                     V98BoxText(d, 41),
                     {},
                     {},
                     QStringLiteral("41")});
        // The index into Box is not the printed reference: index 144 is shown as 41a, and further
        // down 128 and 129 are shown as 44a and 44b.
        PrintV98Row({QStringLiteral("Temperature Factor"),
                     {},
                     V98BoxText(d, 144, 4),
                     {},
                     {},
                     QStringLiteral("41a")});
        return;
    }
    // These factors stand in C2, away from C4, where the section's kWh/year title and its energy
    // figures are.
    const V98Row rows[] = {
        {WorksheetLabel(135), {}, V98BoxText(d, 43), {}, {}, QStringLiteral("43")},
        {QStringLiteral("Hot water cylinder loss factor (kWh/day)"),
         {},
         V98BoxText(d, 44, 4),
         {},
         {},
         QStringLiteral("44")},
        {QStringLiteral("Volume factor"), {}, V98BoxText(d, 128, 4), {}, {}, QStringLiteral("44a")},
        {QStringLiteral("Temperature factor"),
         {},
         V98BoxText(d, 129, 4),
         {},
         {},
         QStringLiteral("44b")},
    };
    PrintV98Rows(rows);
}

// Takes the place of the single primary circuit and combi loss rows when a summer immersion heater
// splits the year. The four figures have fields of their own, so no box reference is printed.
void printSummerImmersionRows(const TSAP_V98_Dwelling& d) {
    const V98Row rows[] = {
        {QStringLiteral("Primary circuit loss (winter)"),
         {},
         {},
         {},
         V98Number(d.PrimaryCircuitLossWinter),
         {}},
        {QStringLiteral("Primary circuit loss (summer)"),
         {},
         {},
         {},
         V98Number(d.PrimaryCircuitLossSummer),
         {}},
        {QStringLiteral("Total (winter, 238 days)"),
         {},
         {},
         {},
         V98Number(d.TotalWinter238Days),
         {}},
        {QStringLiteral("Total (summer, 127 days)"),
         {},
         {},
         {},
         V98Number(d.TotalSummer127Days),
         {}},
    };
    PrintV98Rows(rows);
}

// Prints H1 to H11, H13 and H14 to H16, and nothing without a panel area. H12 is not printed, and
// H17, the solar input, is left to printOutputRows, which shows it under reference 50.
void printSolarRows(const TSAP_V98_Dwelling& d) {
    if (d.SolarPannelArea <= 0)
        return;
    for (int n = 1; n <= 11; ++n)
        printSolarWaterRow(d, n);
    // Written out by hand because SolarWaterHeatingRowName gives an empty name for 13.
    PrintV98Row({QStringLiteral("   Effective solar volume"),
                 {},
                 {},
                 V98Number(d.HBoxes[13], 4),
                 {},
                 QStringLiteral("H13")});
    for (int n = 14; n <= 16; ++n)
        printSolarWaterRow(d, n);
}

// The solar input row has no test on the panel area, so it prints even when printSolarRows has
// left its rows out.
void printOutputRows(const TSAP_V98_Dwelling& d) {
    const QString solarInput = kBlanks + SolarWaterHeatingRowName(17);
    // This test comes first, so a summer immersion heater takes precedence over the micro-CHP rows
    // below. A solar input of 1000 prints as 500.0000 for winter and again for summer, both under
    // reference 50.
    if (d.SummerImmersionHeater) {
        // The solar input is shared evenly by the two seasons.
        const QString half = V98Number(d.HBoxes[17] / 2, 4);
        const V98Row rows[] = {
            {solarInput + QStringLiteral(" (winter)"), {}, {}, half, {}, QStringLiteral("50")},
            {solarInput + QStringLiteral(" (summer)"), {}, {}, half, {}, QStringLiteral("50")},
            {QStringLiteral("Output from water heater (boiler)"),
             {},
             {},
             {},
             V98Number(d.OutputFromWaterHeaterBoiler),
             {}},
            {QStringLiteral("Output from water heater (immersion)"),
             {},
             {},
             {},
             V98Number(d.OutputFromWaterHeaterImmersion),
             {}},
        };
        PrintV98Rows(rows);
        return;
    }
    PrintV98Row({solarInput, {}, {}, V98Number(d.HBoxes[17], 4), {}, QStringLiteral("50")});
    // Both seasonal rows carry reference 51, but their values come from the micro-CHP fields; only
    // the yearly row reads box 51.
    if (d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump) {
        PrintV98Row({QStringLiteral("Output from water heater (winter)"),
                     {},
                     {},
                     {},
                     V98Number(d.microCHRWinterWaterHeatingOutput),
                     QStringLiteral("51")});
        PrintV98Row({QStringLiteral("Output from water heater (summer)"),
                     {},
                     {},
                     {},
                     V98Number(d.microCHRSummerWaterHeatingOutput),
                     QStringLiteral("51")});
    } else {
        PrintV98Row({QStringLiteral("Output from water heater (kWh/year)"),
                     {},
                     {},
                     {},
                     V98BoxText(d, 51),
                     QStringLiteral("51")});
    }
}

// A section of rows of C4 values with their boxes, under a heading and one column title.
struct BoxRow {
    int Label; // a worksheet label entry, or 0 for Text
    // Read only when Label is 0; rows with a label entry leave it null.
    const char* Text;
    // The index into the dwelling's Box array, which can differ from the printed Ref: index 140 is
    // printed as "53a".
    int Box;
    const char* Ref;
};

// Draws a whole section from a table, with one number of decimals for all its rows. The entry
// {148, nullptr, 53, "53"} prints label 148 with box 53, while one whose Label is 0 prints its own
// Text. The values go in C4, under the column title.
SectionResult printBoxRowSection(const QString& Heading, const QString& ColumnTitle,
                                 std::span<const BoxRow> Rows, int Decimals) {
    const V98SectionStart start = StartV98Section(WorksheetDwellingRule::Exchanged);
    if (start.Dwelling == nullptr)
        return start.Answer;
    const TSAP_V98_Dwelling* dwelling = start.Dwelling;
    PrintWorksheetHeading(Heading);
    // An empty title prints no title row; the degree-days section relies on this.
    if (!ColumnTitle.isEmpty())
        PrintV98ColumnTitles({}, {}, ColumnTitle);
    for (const BoxRow& row : Rows)
        PrintV98Row({row.Label != 0 ? WorksheetLabel(row.Label) : QString::fromUtf8(row.Text),
                     {},
                     {},
                     {},
                     V98BoxText(*dwelling, row.Box, Decimals),
                     QString::fromUtf8(row.Ref)});
    return EndV98Section();
}

constexpr BoxRow kInternalGainRows[] = {
    {148, nullptr, 53, "53"},
    {0, "Reduction of internal gains due to low energy lighting", 140, "53a"},
    {0, "Additional gains from Table 5a", 127, "53b"},
    {149, nullptr, 54, "54"},
    {150, nullptr, 55, "55"},
};

constexpr BoxRow kTemperatureRows[] = {
    {157, nullptr, 70, "70"},
    {0, "Temperature adjustment from Table 4e, where appropriate", 71, "71"},
    {158, nullptr, 72, "72"},
    {159, nullptr, 73, "73"},
    {160, nullptr, 74, "74"},
    {161, nullptr, 75, "75"},
    {162, nullptr, 76, "76"},
    {163, nullptr, 77, "77"},
};

constexpr BoxRow kDegreeDayRows[] = {
    {164, nullptr, 78, "78"},
    {165, nullptr, 79, "79"},
    {166, nullptr, 80, "80"},
};

} // namespace

// The direct rule is used here, so the rating worksheet (kind 2) shows the ratings calculation,
// whereas the table sections in the exchanged order show kind 0 outside Scotland.
SectionResult DrawV98WaterHeating(SAPPageContext&) {
    const V98SectionStart start = StartV98Section(WorksheetDwellingRule::Direct);
    if (start.Dwelling == nullptr)
        return start.Answer;
    const TSAP_V98_Dwelling& d = *start.Dwelling;
    PrintWorksheetHeading(QStringLiteral("4. Water heating energy requirements"));
    PrintV98ColumnTitles({}, {}, QStringLiteral("kWh/year"));
    PrintV98Row({QStringLiteral("Energy content of required heated water"),
                 {},
                 {},
                 {},
                 V98BoxText(d, 39),
                 QStringLiteral("39")});
    // A heater at the point of use gets one label row instead of the distribution and storage
    // rows. The cylinder loss row that follows prints in both cases.
    if (d.HotWaterSource == HotWaterSources::id_HotWaterInstantAtPointOfUse)
        PrintV98Row({WorksheetLabel(132), {}, {}, {}, {}, {}});
    else
        printStorageRows(d);
    PrintV98Row({QStringLiteral("Energy lost from hot water cylinder (%1) (kWh/year)")
                     .arg(V98Number(d.CylinderSizeUsedForLoss, 1)),
                 {},
                 {},
                 {},
                 V98BoxText(d, 47),
                 QStringLiteral("47")});
    // printOutputRows tests the same flag, so the losses and the outputs are either both split by
    // season or both yearly. A change to one test has to be made in the other.
    if (d.SummerImmersionHeater) {
        printSummerImmersionRows(d);
    } else {
        PrintV98Row({QStringLiteral("Primary circuit loss"),
                     {},
                     {},
                     {},
                     V98BoxText(d, 48),
                     QStringLiteral("48")});
        PrintV98Row(
            {QStringLiteral("Combi loss"), {}, {}, {}, V98BoxText(d, 49), QStringLiteral("49")});
    }
    printSolarRows(d);
    printOutputRows(d);
    PrintV98Row({QStringLiteral("Heat gains from water heating"),
                 {},
                 {},
                 {},
                 V98BoxText(d, 52),
                 QStringLiteral("52")});
    return EndV98Section();
}

SectionResult DrawV98InternalGains(SAPPageContext&) {
    return printBoxRowSection(QStringLiteral("5. Internal gains"), QStringLiteral("Watts"),
                              kInternalGainRows, 2);
}

SectionResult DrawV98MeanInternalTemperature(SAPPageContext&) {
    return printBoxRowSection(QStringLiteral("7. Mean internal temperature"), QStringLiteral("ºC"),
                              kTemperatureRows, 4);
}

SectionResult DrawV98DegreeDays(SAPPageContext&) {
    return printBoxRowSection(QStringLiteral("8. Degree-days"), QString(), kDegreeDayRows, 2);
}
