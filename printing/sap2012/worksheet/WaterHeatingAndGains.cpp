/*
 * Prints sections 4 and 5 of the worksheet, water heating energy and internal gains, from results
 * already stored in the dwelling. Each section function gets its dwelling from
 * BeginWorksheetSection, gives up at once when there is none, and otherwise prints row by row and
 * ends with EndWorksheetSection, whose answer it returns. The water heating section leaves its
 * branching parts to helpers: the storage rows depend on the hot water source, the recovery and
 * solar rows on the kind of worksheet. The rows go out in the order of the calls, since every
 * print call moves the shared page position down.
 */
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap2012/WorksheetFrame.h"
#include "printing/sap2012/worksheet/WorksheetSections.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <array>
#include <cmath>

namespace {

using Kind = V98SAPTypes;

// The primary loss factors of the months when solar water heating and a cylinder thermostat
// shorten the primary circuit's hot season (Table H5), January first.
constexpr std::array<double, 12> kPrimaryLossFactors{1.0,  1.0,  0.94, 0.70, 0.45, 0.44,
                                                     0.44, 0.48, 0.76, 0.94, 1.0,  1.0};

// The labels of the flue gas heat recovery's photovoltaic module rows G1 to G13.
constexpr std::array<const char*, 13> kSolarModuleNames{
    "Peak power of PV array",
    "Annual solar radiation per m² from Table H2",
    "Overshading factor from Table H4",
    "Cable loss (provided in database record)",
    "Solar energy available",
    "Solar-to-load ratio",
    "Utilisation factor",
    "Volume of store, Vk (provided in database record)",
    "Effective solar volume, Veff = 0.76 × (G8)",
    "Daily hot water demand, Vd,average, (litres)",
    "Volume ratio Veff/Vd",
    "Solar storage volume factor f(Veff/Vd)",
    "Annual solar input Qs (kWh)",
};

const QString kBlanks = QStringLiteral("   ");

QString f2(double Value) {
    return FormatFixed(Value, 2);
}

// An empty Box leaves the box column blank, as for the winter and summer totals, which carry no
// box number.
void c3Row(const QString& Label, double Value, const QString& Box = {}, int Decimals = 2) {
    PrintPlainRow({Label, {}, {}, {}, FormatFixed(Value, Decimals), Box});
}

// A row of a sub-worksheet (solar water heating, the photovoltaic module): its label after three
// blanks, the value in c2 with four decimals.
void c2Row(const QString& Label, double Value, const QString& Box) {
    // The cells after the label are c0 to c3 and then the box, so c2 is the fourth entry of the
    // list and c3 the fifth.
    PrintPlainRow({kBlanks + Label, {}, {}, FormatFixed(Value, 4), {}, Box});
}

// The dwelling stores its hot water: in a cylinder, a storage combination boiler, or the store
// of its flue gas heat recovery device, as the water heating worksheet counts it.
bool hasHotWaterStore(const TSAP_V99_Dwelling& d) {
    // The pointer is tested before Index is read, so a flag set without a device record counts as
    // no device, as does a record with index 0. When fghrs is false the store volume passed below
    // is 0 and the record is not touched.
    const bool fghrs = d.getAB(BoolValue::FGHRSPresent) && d.FGHRSystem && d.FGHRSystem->Index > 0;
    return !HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType,
                                 d.TankVolumeRealToUseInCalculation,
                                 fghrs ? d.FGHRSystem->HeatStoreTotalVolume : 0);
}

// Picks one of four layouts, and the order of the tests matters. Point-of-use heating leaves
// before the distribution loss row, and a combi boiler is handled before the store test, so it
// gets the cylinder loss rows whatever hasHotWaterStore would answer.
void printStorageRows(const TSAP_V99_Dwelling& d) {
    using S = HotWaterSources;
    // Water heated where it is used has neither distribution nor storage rows, so one label line
    // stands for the whole block.
    if (d.HotWaterSource == S::id_HotWaterInstantAtPointOfUse) {
        PrintLabelLine(WorksheetLabel(132));
        return;
    }
    PrintMonthlyRow(QStringLiteral("Distribution loss"), d.Monthly.Box46, QStringLiteral("46"));
    if (d.HotWaterSource == S::id_HotWaterCombiBoiler) {
        // The line on separate hot water tests appears only when the dwelling holds a text for it;
        // an empty one would leave a blank row.
        if (!d.SeparateDHWTestsStr.isEmpty())
            PrintLabelLine(d.SeparateDHWTestsStr);
        DrawCylinderLossRows(d);
        PrintBoxRow(d, QStringLiteral("Energy lost from store (kWh/day)"), QStringLiteral("55"));
        return;
    }
    // Without a store there are no cylinder rows. A community scheme still shows box 50, and a
    // micro-CHP or heat pump source adds its winter and summer totals, 238 and 127 days making up
    // the 365 of the year.
    if (!hasHotWaterStore(d)) {
        if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme)
            PrintBoxRow(d, WorksheetLabel(137), QStringLiteral("50"), 4);
        PrintLabelLine(WorksheetLabel(134));
        if (d.HotWaterSource == S::id_HotWaterFromMicroCHPOrDBHeatPump) {
            c3Row(QStringLiteral("Total (winter, 238 days)"),
                  d.microCHRTotalWinterWaterHeatingEnergyReq);
            c3Row(QStringLiteral("Total (summer, 127 days)"),
                  d.microCHRTotalSummerWaterHeatingEnergyReq);
        }
        return;
    }
    // Only a dwelling with a store, heated by something other than a combi boiler, gets this far.
    DrawCylinderLossRows(d);
    PrintBoxRow(d, QStringLiteral("Energy lost from hot water cylinder (kWh/day)"),
                QStringLiteral("55"));
}

// Rows H1 to H17 of the solar water heating, with the SAP 2012 collector rows.
void printSolarWaterHeatingRows(const TSAP_V99_Dwelling& d) {
    const int version = d.getSAPVersion();
    // HBoxes is indexed by the H number itself, so entry 0 is not used here and H5, for example,
    // is HBoxes[5].
    const auto hRow = [&d](int H) {
        c2Row(SolarWaterHeatingRowName(H), d.HBoxes[H], QStringLiteral("H%1").arg(H));
    };
    for (int h = 1; h <= 3; ++h)
        hRow(h);
    // The inserted rows H3a, H3b and H7a sit at indexes 18 to 20, after the numbered rows, so the
    // index of a numbered row stays equal to its H number. They must be printed by hand at their
    // place in the sequence.
    if (IsSap2012(version)) {
        c2Row(QStringLiteral("Collector 2nd order heat loss coefficient"), d.HBoxes[18],
              QStringLiteral("H3a"));
        c2Row(QStringLiteral("Collector effective heat loss coefficient"), d.HBoxes[19],
              QStringLiteral("H3b"));
    }
    for (int h = 4; h <= 11; ++h) {
        hRow(h);
        // H7a follows H7 inside the loop, so the printed order is H7, H7a, H8. This version test
        // is separate from the one for H3a and H3b.
        if (h == 7 && version > SAPVersions::SAP2009Revised)
            c2Row(QStringLiteral("Adjustment factor for showers"), d.HBoxes[20],
                  QStringLiteral("H7a"));
    }
    // H13 takes its label from here and not from SolarWaterHeatingRowName, so it stands outside
    // the loops.
    c2Row(QStringLiteral("Effective solar volume"), d.HBoxes[13], QStringLiteral("H13"));
    for (int h = 14; h <= 17; ++h)
        hRow(h);
    // This is the title of the monthly row for box 63, which the caller prints next with an empty
    // label. Nothing may be printed between the two.
    PrintLabelLine(QStringLiteral("Solar DHW input"));
}

// The worksheet kind decides what is shown for waste water recovery and solar heating: a note of
// omission for heat demand, nothing for fabric energy efficiency, the rows themselves otherwise.
// The flue gas rows do not depend on the kind.
void printRecoveryAndSolarRows(const TSAP_V99_Dwelling& d) {
    const Kind kind = d.V98SAPType;
    if (d.getAB(BoolValue::WWHRSPresent)) {
        if (kind == Kind::HeatDemand_V98_SAPTypes)
            PrintLabelLine(
                QStringLiteral("Waste water heat recovery omitted for heat demand calculation"));
        else if (kind != Kind::zFabricEnergyEfficiency_V98SAPTypes)
            PrintMonthlyRow(QStringLiteral("Waste water heat recovery"), d.Monthly.BoxG10,
                            QStringLiteral("G10"));
    }
    if (d.SolarPannelArea > 0) {
        if (kind == Kind::HeatDemand_V98_SAPTypes)
            PrintLabelLine(
                QStringLiteral("Solar water heating omitted for heat demand calculation"));
        else if (kind != Kind::zFabricEnergyEfficiency_V98SAPTypes)
            printSolarWaterHeatingRows(d);
        // The monthly row for box 63 is printed for every kind once there is a collector area, so
        // under the heat demand kind it follows the note directly.
        PrintMonthlyRow({}, d.Monthly.Box63, QStringLiteral("63"));
    }
    if (d.getAB(BoolValue::FGHRSPresent)) {
        // The box column takes its text from the dwelling here, not from a fixed number.
        PrintMonthlyRow(QStringLiteral("Flue gas heat recovery"), d.Monthly.BoxG6, d.FGHRSEquStr);
        // GBoxes is indexed from 1 and the names from 0, so G1 takes name 0 and G13 takes name 12.
        // A change to the list of names must keep the loop's end and the array size in step.
        if (d.FGHRSystem && d.FGHRSystem->PhotovoltaicModule == 1)
            for (int g = 1; g <= 13; ++g)
                c2Row(QString::fromUtf8(kSolarModuleNames[static_cast<std::size_t>(g - 1)]),
                      d.GBoxes[g], QStringLiteral("G%1").arg(g));
        PrintMonthlyRow(QStringLiteral("Solar input FGHRS"), d.Monthly.Box63FGHRS,
                        QStringLiteral("63"));
    }
}

// A monthly output row and its annual sum, both box 64.
void printOutputRows(const QString& Label, const std::array<double, 12>& Output) {
    // The annual figure is summed from the stored months and not from the printed ones, so it can
    // differ in the last digit from a sum done by hand on the page.
    PrintMonthlyRow(Label, Output, QStringLiteral("64"));
    PrintPlainRow({{}, {}, {}, {}, f2(SumOfMonths(Output)), QStringLiteral("64")});
}

} // namespace

// Prints one of two layouts: a declared loss has its values in c1 and ends there, a calculated
// loss has its volume in c3 and goes on with boxes 51 to 53. Only the printed box number changes
// with the version, not the index read: in a SAP 2009 worksheet the declared factor still comes
// from Box[48] but is labelled 47.
void DrawCylinderLossRows(const TSAP_V99_Dwelling& d) {
    // The worksheet keeps the store's boxes under their SAP 2012 numbers: (47) the volume, (48)
    // the declared loss factor, (49) its temperature factor. A SAP 2009 worksheet prints the
    // volume as (50) and the declared factor and its temperature factor as (47) and (48).
    const bool sap2012 = d.getSAPVersion() >= SAPVersions::SAP2012;
    const QString volumeBox = sap2012 ? QStringLiteral("47") : QStringLiteral("50");
    if (d.UseManuDeclaredHotWaterTankLossFactor) {
        PrintPlainRow({QStringLiteral("Cylinder volume, l"), {}, f2(d.Box[47]), {}, {}, volumeBox});
        PrintPlainRow({QStringLiteral("Manufacturer's declared cylinder loss factor (kWh/day)"),
                       {},
                       f2(d.Box[48]),
                       {},
                       {},
                       sap2012 ? QStringLiteral("48") : QStringLiteral("47")});
        PrintPlainRow({QStringLiteral("Temperature Factor"),
                       {},
                       FormatFixed(d.Box[49], 4),
                       {},
                       {},
                       sap2012 ? QStringLiteral("49") : QStringLiteral("48")});
        // A declared factor replaces the calculated one, so boxes 51 to 53 must not follow it.
        return;
    }
    PrintPlainRow({WorksheetLabel(135), {}, {}, {}, f2(d.Box[47]), volumeBox});
    // PrintBoxRow gets the dwelling and the box number but no value, so the number given here
    // selects the figure as well as labelling it.
    PrintBoxRow(d, QStringLiteral("Hot water cylinder loss factor (kWh/day)"), QStringLiteral("51"),
                4);
    PrintBoxRow(d, QStringLiteral("Volume factor"), QStringLiteral("52"), 4);
    PrintBoxRow(d, QStringLiteral("Temperature factor"), QStringLiteral("53"), 4);
}

SectionResult DrawWaterHeatingSection(SAPPageContext&) {
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    // With no dwelling there is nothing to print, and Complete lets the report go on to the next
    // section.
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const TSAP_V99_Dwelling& d = *dwelling;
    PrintWorksheetHeading(QStringLiteral("4. Water heating energy requirements"));
    // Steps back one line so that the kWh/year column head stands on the same line as the section
    // heading.
    AdvanceLines(-1);
    PrintColumnHeadRow({}, {}, QStringLiteral("kWh/year"));
    PrintBoxRow(d, QStringLiteral("Assumed occupancy, N"), QStringLiteral("42"));
    PrintBoxRow(d, QStringLiteral("Annual average hot water usage in litres per day Vd,average"),
                QStringLiteral("43"));
    PrintMonthsRow(false, false);
    PrintMonthlyRow(QStringLiteral("Hot water usage in litres per day for each month"),
                    d.Monthly.Box44, QStringLiteral("44"));
    // The monthly row carries no box number, because 45 is printed on the annual row below it.
    PrintMonthlyRow(QStringLiteral("Energy content of hot water used"), d.Monthly.Box45);
    PrintBoxRow(d, QStringLiteral("Energy content (annual)"), QStringLiteral("45"));
    printStorageRows(d);
    // Storage and primary losses are printed for every source, including those for which
    // printStorageRows stopped early.
    PrintMonthlyRow(QStringLiteral("Total storage loss"), d.Monthly.Box56, QStringLiteral("56"));
    PrintMonthlyRow(QStringLiteral("Net storage loss"), d.Monthly.Box57, QStringLiteral("57"));
    // A summer immersion heater splits the primary loss into two seasons in every version.
    // Otherwise the annual box 58 is printed only before SAP 2012, so a SAP 2012 worksheet without
    // the heater has just the monthly row 59.
    if (d.SummerImmersionHeater) {
        c3Row(QStringLiteral("Primary circuit loss (winter)"), d.PrimaryCircuitLossWinter);
        c3Row(QStringLiteral("Primary circuit loss (summer)"), d.PrimaryCircuitLossSummer);
    } else if (!IsSap2012(d.getSAPVersion())) {
        PrintBoxRow(d, QStringLiteral("Primary circuit loss (annual)"), QStringLiteral("58"));
    }
    // The factors are printed for information. Box 59 below is shown as stored and is not
    // multiplied by them here.
    if (d.UseTableH5)
        PrintMonthlyRow(QStringLiteral("Primary loss factor"), kPrimaryLossFactors);
    PrintMonthlyRow(QStringLiteral("Primary loss"), d.Monthly.Box59, QStringLiteral("59"));
    if (d.HotWaterSource == HotWaterSources::id_HotWaterCombiBoiler)
        PrintMonthlyRow(QStringLiteral("Combi loss calculated for each month"), d.Monthly.Box61,
                        QStringLiteral("61"));
    PrintMonthlyRow(
        QStringLiteral("Total heat required for water heating calculated for each month"),
        d.Monthly.Box62, QStringLiteral("62"));
    printRecoveryAndSolarRows(d);

    // Either flag leads to separate boiler and immersion rows, but MicroCHPHasSummerImmersion
    // counts only while the hot water comes from a micro-CHP or heat pump source.
    const bool immersion =
        d.SummerImmersionHeater ||
        (d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump &&
         d.MicroCHPHasSummerImmersion);
    if (immersion) {
        printOutputRows(
            QStringLiteral("Output from water heater (boiler) for each month, kWh/month"),
            d.Monthly.Box64);
        printOutputRows(
            QStringLiteral("Output from water heater (immersion) for each month, kWh/month"),
            d.Monthly.Box64SummerImmersion);
    } else {
        printOutputRows(QStringLiteral("Output from water heater for each month, kWh/month"),
                        d.Monthly.Box64);
    }
    // The total is rounded to whole kWh with halves going away from zero, so 1834.5 prints as
    // 1835, while the annual row above keeps two decimals.
    if (d.V98SAPType == Kind::HeatDemand_V98_SAPTypes)
        PrintBoldResultRow({QStringLiteral("Water heating demand"),
                            {},
                            {},
                            {},
                            QString::number(std::lround(SumOfMonths(d.Monthly.Box64))),
                            QStringLiteral("64")});
    PrintMonthlyRow(QStringLiteral("Heat gains from water heating, kWh/month"), d.Monthly.Box65,
                    QStringLiteral("65"));
    return EndWorksheetSection();
}

// Works like the water heating section, but all its rows have one shape, so they come from a local
// table of label, monthly values and box number.
SectionResult DrawInternalGainsSection(SAPPageContext&) {
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const Sap2012MonthlyBoxes& m = dwelling->Monthly;
    PrintWorksheetHeading(QStringLiteral("5. Internal gains"));
    PrintMonthsRow(false, false);
    struct GainsRow {
        const char* Label;
        // Refers to the months inside the dwelling without copying them, so the table must not
        // outlive the dwelling; it is used only within this function.
        const MonthlyBox& Values;
        const char* Box;
    };
    // The order of the entries is the printed order, boxes 66 to 73 with the total last.
    const GainsRow rows[] = {
        {"Metabolic gains, Watts", m.Box66, "66"},
        {"Lighting gains", m.Box67, "67"},
        {"Appliances gains", m.Box68, "68"},
        {"Cooking gains", m.Box69, "69"},
        {"Pumps and fans gains", m.Box70, "70"},
        {"Losses e.g. evaporation (negative values)", m.Box71, "71"},
        {"Water heating gains", m.Box72, "72"},
        {"Total internal gains", m.Box73, "73"},
    };
    for (const GainsRow& row : rows)
        PrintMonthlyRow(QString::fromUtf8(row.Label), row.Values, QString::fromLatin1(row.Box));
    return EndWorksheetSection();
}
