/*
 * Prints section 9 of the SAP worksheet: the energy a dwelling uses for heating, hot water,
 * cooling, fans and lighting, and what it generates. The entry point at the end puts the dwelling
 * and the choice of form into a Section9 and hands it down to the printers. One of two form
 * printers runs first, for individual or for community heating, and the rows common to both
 * follow. Box values are looked up by number while the rows are printed, so the order of the calls
 * is the order on the page.
 */
#include "core/print/PageFurniture.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/WorksheetFrame.h"
#include "printing/sap2012/worksheet/EnergySectionRules.h"
#include "printing/sap2012/worksheet/WorksheetSections.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/PrintedBoxValues.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <vector>

namespace {

// The unnamed namespace keeps f2 and f3 apart from the functions of the same names and signatures
// in the fuel cost section; with external linkage they would clash at link time. f2 has to stand
// above Section9, whose c2Row takes it as its default format.
QString f2(double Value) {
    return FormatFixed(Value, 2);
}
QString f3(double Value) {
    return FormatFixed(Value, 3);
}
// A share such as 0.1275 keeps its digits here, where f2 would cut it to two decimals.
QString f4(double Value) {
    return FormatFixed(Value, 4);
}
// Adds the sign without scaling, so Value must already be a percentage: 84.5 prints as 84.50%,
// while a fraction of 0.84 would print as 0.84%.
QString percent(double Value) {
    return FormatFixed(Value, 2) + u'%';
}

// The boxes of section 9 of one form: the box values as the worksheet prints them.
struct Section9 {
    // Held by reference, so a Section9 must not outlive its dwelling. The entry point builds one
    // as a local and uses it within a single call.
    const TSAP_V99_Dwelling& D;
    bool Community;

    // The section name goes with the box number into PrintedBoxValue, so a lookup is tied to the
    // form being printed.
    QString section() const { return Community ? QStringLiteral("9b") : QStringLiteral("9a"); }
    // WaterScheme tells apart two values printed under one number. The community form asks for
    // boxes 306 and 313 without it for the general rows, and with true for the hot-water-only
    // scheme.
    double value(const char* Box, bool WaterScheme = false) const {
        return PrintedBoxValue(D, QString::fromLatin1(Box), section(), WaterScheme);
    }
    // A row of a box's value in c2 or c3.
    void c2Row(const QString& Label, const char* Box, QString (*Format)(double) = f2) const {
        // PrintPlainRow takes six cells: label, text, the value columns c1 to c3 and the box
        // number. The value goes into the fourth, and the empty braces hold the places of the
        // others; dropping one would shift the value into another column.
        PrintPlainRow({Label, {}, {}, Format(value(Box)), {}, QString::fromLatin1(Box)});
    }
    void c3Row(const QString& Label, const char* Box, bool WaterScheme = false) const {
        // The fifth cell is c3, which stands under the kWh/year head printed by the entry point.
        // Two decimals are fixed here, whereas c2Row lets the caller choose the format.
        PrintPlainRow({Label, {}, {}, {}, f2(value(Box, WaterScheme)), QString::fromLatin1(Box)});
    }
    // Callers pass the individual form's number, such as 232, and leave it to FormBoxNumber to
    // settle what the current form prints.
    QString box(int Number) const { return FormBoxNumber(Number, Community); }
};

// One row per heat source of a list, the value in c2 or c3, lettered from "a".
void printSourceRows(const std::vector<QString>& Sources, const QString& Format, int Box,
                     double (*Field)(const QString&), bool InC3, int Decimals = 2) {
    // The index picks the letter, so the order of Sources decides which source gets which box:
    // with Box 303 the first row is 303a and the second 303b. A list printed under several boxes
    // must come in the same order each time for a letter to keep its meaning. An empty list prints
    // nothing.
    for (std::size_t i = 0; i < Sources.size(); ++i) {
        // A source is a text row whose details are read by functions such as HeatSourceKind and
        // the one passed as Field. Format needs a %1 to take the name of the kind.
        const QString label = Format.arg(HeatSourceKindName(HeatSourceKind(Sources[i])));
        const QString value = FormatFixed(Field(Sources[i]), Decimals);
        PrintPlainRow({label,
                       {},
                       {},
                       InC3 ? QString() : value,
                       InC3 ? value : QString(),
                       LetteredSourceBox(Box, i)});
    }
}

// The dwelling keeps two lists, this one for the scheme that heats the rooms and the one below for
// a scheme supplying hot water alone. Both go through HeatSourcesInBoxOrder, as do the lists of
// section 10, so the letters agree between the two sections.
std::vector<QString> spaceSources(const TSAP_V99_Dwelling& d) {
    return HeatSourcesInBoxOrder(d.CommunityHeatingHeatSourceCollection);
}
std::vector<QString> waterOnlySources(const TSAP_V99_Dwelling& d) {
    return HeatSourcesInBoxOrder(d.DHWOnlyCommunityHeatingHeatSourceCollection);
}

// The head rows of a hot-water-only community scheme beside the space heating: its fractions of
// heat by source, its charging factor and distribution loss.
void printWaterSchemeHead(const Section9& S) {
    PrintLabelLine(QStringLiteral("Water heating from separate community system:"));
    printSourceRows(waterOnlySources(S.D), QStringLiteral("  Fraction of community heat from %1"),
                    303, HeatSourceHeatFraction, false);
    S.c2Row(QStringLiteral("  Factor for charging method for community water heating"), "305a");
    // Written out because c2Row cannot pass on WaterScheme. Without the true, this row would ask
    // for the same 306 as the general distribution loss row of the community form.
    PrintPlainRow({QStringLiteral("  Distribution loss factor for community water heating"),
                   {},
                   {},
                   f2(S.value("306", true)),
                   {},
                   QStringLiteral("306")});
}

void printMonthly(const char* Label, const MonthlyBox& Values, const char* Box,
                  MonthRange Range = MonthRange::All) {
    PrintMonthlyRow(QString::fromUtf8(Label), Values, QString::fromLatin1(Box), Range);
}

// Prints form 9a in four stages: fractions and efficiencies in c2, the monthly rows of space
// heating, water heating in one of three layouts, and the annual totals in c3. Several rows for a
// second main system, a secondary system or cooling depend on conditions that are tested again at
// each stage, so a changed condition has to be changed in all of them.
void printIndividualHeating(const Section9& S) {
    const TSAP_V99_Dwelling& d = S.D;
    const Sap2012MonthlyBoxes& m = d.Monthly;
    const bool twoMain = d.getAB(BoolValue::TwoMainHeatingSystems);
    // The same test guards the efficiency row 208 further down. A fraction of 0.1 prints here as
    // 0.1000; zero gives the plain sentence instead of a row.
    if (d.SecondFraction != 0)
        S.c2Row(WorksheetLabel(168), "201", f4);
    else
        PrintLabelLine(QStringLiteral("No secondary heating system selected"));
    S.c2Row(QStringLiteral("Fraction of space heat from main system(s)"), "202", f4);
    // Boxes 204 and 205 split box 202 by box 203. With 202 at 0.9 and 203 at 0.3, system 1 has 0.9
    // x 0.7 = 0.63 of the total and system 2 has 0.9 x 0.3 = 0.27. The values are looked up, not
    // worked out here.
    if (twoMain) {
        S.c2Row(QStringLiteral("Fraction of main heating from main system 2"), "203", f4);
        S.c2Row(QStringLiteral("Fraction of total heating from main system 1"), "204", f4);
        S.c2Row(QStringLiteral("Fraction of total heating from main system 2"), "205", f4);
    }
    S.c2Row(QStringLiteral("Efficiency of main heating system"), "206", percent);
    if (twoMain)
        S.c2Row(QStringLiteral("Efficiency of main heating system 2"), "207", percent);
    if (d.SecondFraction != 0)
        S.c2Row(QStringLiteral("Efficiency of secondary heating system"), "208", percent);
    if (d.DwellingHasFixedAirConditioning)
        S.c2Row(QStringLiteral("Cooling system energy efficiency ratio"), "209", percent);

    // The row of months is printed once, ahead of the monthly rows of both space and water
    // heating.
    PrintMonthsRow(false, false);
    // This range is handed to the space heating rows that carry a box number. The water heating
    // rows leave it out and cover the whole year, apart from the immersion's efficiency, which is
    // given June to August.
    const MonthRange season = MonthRange::OctoberToMay;
    printMonthly("Space heating requirement", m.Box98, "98", season);
    printMonthly("Appendix Q - monthly energy saved (main heating system 1)", m.Box210, "210",
                 season);
    printMonthly("Space heating fuel (main heating system 1)", m.Box211, "211", season);
    // These rows carry no box number, hence the empty last cell. The monthly high-rate and
    // low-rate units shown here are the ones section 10 sums for its two space heating cost rows.
    if (d.CSPUisSecondaryHeating) {
        PrintPlainRow(
            {QStringLiteral("Electric CPSU space heating: Cmax ="), {}, {}, f4(d.Cmax), {}, {}});
        PrintMonthlyRow(QStringLiteral("  TMin"), m.TminMonthly);
        PrintMonthlyRow(QStringLiteral("  high-rate fract."), m.ElecCPSUHighRateFraction);
        PrintMonthlyRow(QStringLiteral("  high-rate units"), m.ElecCPSUHighRateUnits);
        PrintMonthlyRow(QStringLiteral("  low-rate units"), m.ElecCPSULowRateUnits);
    }
    printMonthly("Appendix Q - monthly energy saved (main heating system 2)", m.Box212, "212",
                 season);
    if (twoMain)
        printMonthly("Space heating fuel (main heating system 2)", m.Box213, "213", season);
    printMonthly("Appendix Q - monthly energy saved (secondary heating system)", m.Box214, "214",
                 season);
    printMonthly("Space heating fuel (secondary)", m.Box215, "215", season);

    PrintSubHeading(QStringLiteral("Water heating"), FontStyle::Underline);
    // The three layouts exclude one another and the first test that holds wins, so a set
    // SummerImmersionHeater settles the layout before the separate scheme is considered.
    if (HasSummerImmersion(d)) {
        printMonthly("Water heating requirement (boiler)", m.Box64, "64");
        S.c3Row(QStringLiteral("Efficiency of water heater (boiler)"), "216");
        // The blank label makes the months read on from the efficiency row 216 just above.
        PrintMonthlyRow(QString(), m.Box217, QStringLiteral("217"));
        printMonthly("Water heating fuel (boiler)", m.Box219, "219");
        // From here the numbers 64, 216, 217 and 219 come round a second time: first for the
        // boiler, now for the immersion. The label in brackets is what tells the two sets apart.
        printMonthly("Water heating requirement (immersion)", m.Box64SummerImmersion, "64");
        PrintPlainRow({QStringLiteral("Efficiency of water heater (immersion)"),
                       {},
                       {},
                       {},
                       f2(100),
                       QStringLiteral("216")});
        PrintMonthlyRow(QString(), m.Box217SummerImmersion, QStringLiteral("217"),
                        MonthRange::JuneToAugust);
        // The efficiency is fixed at 100 percent above, so fuel equals requirement and the same
        // months serve for both rows: 150 kWh of hot water needs 150 kWh of electricity.
        printMonthly("Water heating fuel (immersion)", m.Box64SummerImmersion, "219");
    } else if (HasSeparateWaterScheme(d)) {
        // Fetched once for the 303 and 310 rows, so that 303a and 310a stand for the same heat
        // source.
        const std::vector<QString> sources = waterOnlySources(d);
        PrintLabelLine(QStringLiteral("Water heating from separate community system:"));
        PrintPlainRow({QStringLiteral("  Annual water heating requirement"),
                       {},
                       {},
                       {},
                       f2(SumOfMonths(m.Box64)),
                       QStringLiteral("64")});
        printSourceRows(sources, QStringLiteral("  Fraction of community heat from %1"), 303,
                        HeatSourceHeatFraction, false);
        S.c2Row(QStringLiteral("  Factor for charging method for community water heating"), "305a");
        PrintPlainRow({QStringLiteral("  Distribution loss factor for community water heating"),
                       {},
                       {},
                       f2(S.value("306", true)),
                       {},
                       QStringLiteral("306")});
        printSourceRows(sources, QStringLiteral("  Water heat from %1"), 310,
                        HeatSourceWaterHeatingEnergy, true);
        // Box 311 decides for both rows: unless it is above zero, neither the efficiency nor the
        // heat from the immersion is printed.
        if (WorksheetBoxValue(d, QStringLiteral("311")) > 0) {
            S.c3Row(QStringLiteral("  Efficiency of water heating"), "311");
            S.c3Row(QStringLiteral("  Water heated by immersion or instantaneous heater"), "312");
        }
        S.c3Row(QStringLiteral("Electrical energy for heat distribution (water)"), "313", true);
    } else {
        printMonthly("Water heating requirement", m.Box64, "64");
        // Stays empty unless the combi loss has an electric part. In that case the two extra rows
        // set the keep-hot electricity apart, and the fuel row reads "Water heating fuel (not
        // electricity)".
        QString suffix;
        if (d.ElectPartOfCombiLoss > 0) {
            PrintMonthlyRow(QStringLiteral("   less provided by electric keep hot"),
                            m.LessProvidedByElectricKeepHot);
            PrintMonthlyRow(QStringLiteral("Total water heating requirement per month"),
                            m.WaterheatingReqLessElecKeephot);
            suffix = QStringLiteral(" (not electricity)");
        }
        S.c3Row(QStringLiteral("Efficiency of water heater"), "216");
        PrintMonthlyRow(QString(), m.Box217, QStringLiteral("217"));
        PrintMonthlyRow(QStringLiteral("Water heating fuel") + suffix, m.Box219,
                        QStringLiteral("219"));
    }
    if (d.CSPUisSecondaryHeating) {
        PrintLabelLine(QStringLiteral("Electric CPSU water heating:"));
        PrintMonthlyRow(QStringLiteral("  high-rate units"),
                        m.ElectricCPSUWaterHeatingHighRateUnits);
        PrintMonthlyRow(QStringLiteral("  low-rate units"), m.ElectricCPSUWaterHeatingLowRateUnits);
    }

    AdvanceLines(0.5);
    // Boxes 211, 213, 215 and 219 appear again from here as single yearly figures from value(),
    // where the rows above gave them by month.
    PrintPlainRow({QStringLiteral("Annual totals"), {}, {}, {}, QStringLiteral("kWh/year"), {}});
    S.c3Row(QStringLiteral("Space heating fuel used, main system 1"), "211");
    if (twoMain)
        S.c3Row(QStringLiteral("Space heating fuel used, main system 2"), "213");
    S.c3Row(QStringLiteral("Space heating fuel (secondary)"), "215");
    S.c3Row(QStringLiteral("Water heating fuel"), "219");
    if (d.DwellingHasFixedAirConditioning) {
        S.c3Row(QStringLiteral("Space cooling fuel used"), "221");
        PrintMonthlyRow(QString(), m.Box221, QStringLiteral("221"), MonthRange::JuneToAugust);
    }
    PrintLabelLine(QStringLiteral("Electricity for pumps, fans and electric keep-hot"));
    struct PumpRow {
        const char* Box;
        const char* Label;
    };
    // The rows follow the box letters b to h. Box 230a is handled on its own below, since its
    // label takes in the dwelling's fan power and so cannot be a constant.
    static constexpr PumpRow pumps[] = {
        {"230b", "  warm air heating system fans"},
        {"230c", "  central heating pump"},
        {"230d", "  oil boiler pump"},
        {"230e", "  boiler with a fan-assisted flue"},
        {"230f", "  maintaining electric keep-hot facility for gas combi boiler"},
        {"230g", "  pump for solar water heating"},
        {"230h", "  pump for waste water heat recovery"},
    };
    if (S.value("230a") > 0)
        S.c3Row(QStringLiteral("  mechanical ventilation - balanced, extract or positive input "
                               "from outside (SFP=%1)")
                    .arg(f4(d.SpecificFanPower)),
                "230a");
    // Boxes at zero print no row. If 230c alone is above zero, the central heating pump is the
    // single row between the heading and the total 231.
    for (const PumpRow& pump : pumps)
        if (S.value(pump.Box) > 0)
            S.c3Row(QString::fromLatin1(pump.Label), pump.Box);
    S.c3Row(QStringLiteral("Total electricity for the above, kWh/year"), "231");
}

// Prints form 9b as yearly figures, with no monthly rows. One source list serves boxes 303, 304
// and 307, and also 310 when there is no separate water scheme, so a letter stands for the same
// heat source in all of them. The requirements 98 and 64 stand in c2 beside the fractions, while
// the heat, fuel and electricity rows go to c3.
void printCommunityHeating(const Section9& S) {
    const TSAP_V99_Dwelling& d = S.D;
    const std::vector<QString> sources = spaceSources(d);
    S.c2Row(QStringLiteral("Fraction of space heat from secondary system"), "301");
    S.c2Row(QStringLiteral("Fraction of space heat from community system"), "302");
    printSourceRows(sources, QStringLiteral("Fraction of community heat from %1"), 303,
                    HeatSourceHeatFraction, false);
    printSourceRows(sources, QStringLiteral("Fraction of total space heat from %1"), 304,
                    HeatSourceFractionOfSpaceHeat, false);
    S.c2Row(QStringLiteral("Factor for control and charging method for community space heating"),
            "305");
    S.c2Row(QStringLiteral("Factor for charging method for community water heating"), "305a");
    S.c2Row(QStringLiteral("Distribution loss factor"), "306");
    PrintSubHeading(QStringLiteral("Space heating"), FontStyle::Underline);
    S.c2Row(QStringLiteral("Annual space heating requirement"), "98");
    printSourceRows(sources, QStringLiteral("Space heat from %1"), 307,
                    HeatSourceSpaceHeatingEnergy, true);
    S.c2Row(QStringLiteral("Efficiency of secondary heating system"), "308");
    S.c3Row(QStringLiteral("Space heating fuel for secondary system"), "309");
    PrintSubHeading(QStringLiteral("Water heating"), FontStyle::Underline);
    // Box 64 is held by month, so the yearly requirement is summed here.
    PrintPlainRow({QStringLiteral("Annual water heating requirement"),
                   {},
                   {},
                   f2(SumOfMonths(d.Monthly.Box64)),
                   {},
                   QStringLiteral("64")});
    // Settles three things below: whether the scheme's head rows appear, which source list feeds
    // the 310 rows, and whether a second 313 row is printed.
    const bool waterScheme = HasSeparateWaterScheme(d);
    if (waterScheme)
        printWaterSchemeHead(S);
    // Water heat is shown in one of two ways: as boxes 311 and 312 when 311 is above zero,
    // otherwise as a 310 row per source. With a separate scheme the 310 letters follow that
    // scheme's list, matching the 303 rows of printWaterSchemeHead and not those of the space
    // heating.
    if (WorksheetBoxValue(d, QStringLiteral("311")) > 0) {
        S.c2Row(QStringLiteral("  Efficiency of water heating"), "311");
        S.c3Row(QStringLiteral("  Water heated by immersion or instantaneous heater"), "312");
    } else {
        printSourceRows(waterScheme ? waterOnlySources(d) : sources,
                        QStringLiteral("Water heat from %1"), 310, HeatSourceWaterHeatingEnergy,
                        true);
    }
    PrintSubHeading(QStringLiteral("Other energy"), FontStyle::Underline);
    if (d.DwellingHasFixedAirConditioning) {
        // The ratio is looked up as box 209 and printed as 314, so c2Row, which uses one number
        // for both, does not serve here.
        PrintPlainRow({QStringLiteral("Cooling system energy efficiency ratio"),
                       {},
                       {},
                       percent(S.value("209")),
                       {},
                       QStringLiteral("314")});
        S.c3Row(QStringLiteral("Space cooling"), "315");
    }
    S.c3Row(QStringLiteral("Electrical energy for heat distribution"), "313");
    if (waterScheme)
        S.c3Row(QStringLiteral("Electrical energy for heat distribution (water)"), "313", true);
    PrintLabelLine(QStringLiteral("Electricity for pumps and fans within dwelling:"));
    PrintLabelLine(QStringLiteral("Electricity for pumps, fans and electric keep-hot"));
    // The rows 330a to 330h carry no test and print even at zero, unlike the pump rows of the
    // individual form.
    S.c3Row(QStringLiteral("  mechanical ventilation - balanced, extract or positive input from "
                           "outside (SFP=%1)")
                .arg(f2(d.SpecificFanPower)),
            "330a");
    S.c3Row(QStringLiteral("  warm air heating system fans"), "330b");
    S.c3Row(QStringLiteral("  pump for solar water heating"), "330g");
    S.c3Row(QStringLiteral("  pump for waste water heat recovery"), "330h");
    S.c3Row(QStringLiteral("Total electricity for the above, kWh/year"), "331");
}

// A photovoltaic array's row: its peak power, radiation and overshading factor with the system
// loss factor, and the energy it generates.
void printPhotovoltaicRow(double PeakPower, double Radiation, double Overshading) {
    // Passed on as a percentage but shown in the label as the factor that remains: 1 - 20 / 100 =
    // 0.8, printed as 0.800.
    constexpr double systemLossPercent = 20;
    const double generated = TSAP_V99_Dwelling::getEnergyProducedOrSavedByDwelling(
        PeakPower, Radiation, Overshading, systemLossPercent);
    PrintPlainRow(
        {QStringLiteral("   PVs %1 x %2 x %3 x %4")
             .arg(f2(PeakPower), f3(Radiation), f3(Overshading), f3(1 - systemLossPercent / 100)),
         {},
         {},
         {},
         f3(generated),
         {}});
}

// An Appendix Q technology: its description line, the energy saved (printed negative, as the
// generation above) and the energy used.
void printAppendixQ(const Section9& S, const QString& Description, double Saved,
                    V98FuelIDs SavedFuel, double Used, V98FuelIDs UsedFuel) {
    PrintLabelLine(QStringLiteral("Appendix Q - %1").arg(Description));
    // A saving of 120 kWh prints as -120.000. All technologies printed here share two box numbers,
    // 236 and 237 in the form's numbering with an a added, so the description line above is what
    // tells them apart.
    PrintPlainRow(
        {QStringLiteral("   Energy saved or generated (%1):").arg(FuelNameByFuelID(SavedFuel)),
         {},
         {},
         {},
         f3(-Saved),
         S.box(236) + u'a'});
    PrintPlainRow({QStringLiteral("   Energy used (%1):").arg(FuelNameByFuelID(UsedFuel)),
                   {},
                   {},
                   {},
                   f3(Used),
                   S.box(237) + u'a'});
}

// Runs after either form printer, because its last row is the total that closes the section. Box
// numbers go through S.box, which lets one set of rows serve both forms.
void printBothForms(const Section9& S) {
    const TSAP_V99_Dwelling& d = S.D;
    // The lighting share is held as a fraction and scaled here. The percent sign after %1 is plain
    // text that arg leaves in place, so 0.75 gives "(75.00% fixed LEL)".
    PrintPlainRow({QStringLiteral("Electricity for lighting (%1% fixed LEL)")
                       .arg(f2(d.LowEnergyLightingFraction * 100)),
                   {},
                   {},
                   {},
                   f2(d.El),
                   S.box(232)});
    PrintLabelLine(QStringLiteral("Energy saving/generation technologies"));
    // Box 233 above zero opens the rows of all three arrays at once, so an array without peak
    // power still gets its row.
    if (WorksheetBoxValue(d, QStringLiteral("233")) > 0) {
        // All four conditions must hold before either Scottish line appears. The floor area text
        // is the one tested for being empty; the roof area line follows it as it stands.
        if (d.getSAPVersion() > SAPVersions::SAP2009Revised &&
            d.Country == Countries::id_Scotland &&
            d.V98SAPType == V98SAPTypes::TargetTER_V98_SAPTypes &&
            !d.Scotland_kWpFromFloorAreaStr.isEmpty()) {
            PrintLabelLine(d.Scotland_kWpFromFloorAreaStr);
            PrintLabelLine(d.Scotland_kWpFromRoofAreaLimitStr);
        }
        printPhotovoltaicRow(d.PhotovoltaicsPeakkW, d.HBoxes5ForPV, d.HBoxes6ForPV);
        printPhotovoltaicRow(d.getAR(RealValue::PV2PeakPower),
                             d.getAR(RealValue::PV2AnnualSolarRadiation),
                             d.getAR(RealValue::PV2OvershadingFactor));
        // Each array with its own peak power, radiation and overshading.
        printPhotovoltaicRow(d.getAR(RealValue::PV3PeakPower),
                             d.getAR(RealValue::PV3AnnualSolarRadiation),
                             d.getAR(RealValue::PV3OvershadingFactor));
        // The closing figure of the arrays has no label. It is looked up as box 233, not added up
        // from the three rows above.
        PrintPlainRow({{}, {}, {}, {}, f3(S.value("233")), S.box(233)});
    }
    if (d.WindTurbines_NumberOfTurbines > 0)
        PrintPlainRow(
            {QStringLiteral("Wind generation "), {}, {}, {}, f2(S.value("234")), S.box(234)});
    if (d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump)
        PrintPlainRow({QStringLiteral("Electricity generated - µCHP/heat pump"),
                       {},
                       {},
                       {},
                       f2(S.value("235")),
                       S.box(235)});
    // Hydro shares box 235 with the row before it and is set apart by the letter a, added after
    // S.box has made the form's number.
    if (d.getAR(RealValue::HydroElectricGeneration) > 0)
        PrintPlainRow({QStringLiteral("Electricity generated - hydro"),
                       {},
                       {},
                       {},
                       f2(S.value("235a")),
                       S.box(235) + u'a'});
    // The first technology lives in fields of the dwelling and is printed without a test; further
    // ones are text rows in AppendixQCollection, read by the AltTech functions.
    printAppendixQ(S, d.AltTechDescription, d.AltTechEnergySaved, d.AltTechFuelTypeSaved,
                   d.AltTechEnergyUsed, d.AltTechFuelTypeUsed);
    const StringList<>& technologies = d.AppendixQCollection;
    for (int i = 0; i < technologies.count(); ++i) {
        const QString& row = technologies.key(i);
        // A row that saves nothing is passed over whole, including its description line.
        if (AltTechEnergySaved(row) == 0)
            continue;
        printAppendixQ(S, AltTechName(row), AltTechEnergySaved(row),
                       static_cast<V98FuelIDs>(AltTechFuelTypeSaved(row)), AltTechEnergyUsed(row),
                       static_cast<V98FuelIDs>(AltTechFuelTypeUsed(row)));
    }
    AdvanceLines(1);
    // Both numbers are spelled out because c3Row uses one name for the lookup and for the printed
    // box.
    S.c3Row(QStringLiteral("Total delivered energy for all uses"), S.Community ? "338" : "238");
}

} // namespace

// The context parameter has no name because it is not used: the dwelling comes from
// BeginWorksheetSection. When that returns null, the section prints nothing and counts as
// complete.
SectionResult DrawEnergyRequirementsSection(SAPPageContext&) {
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    // The form is decided once. Heading, box numbers and the choice of printer all read
    // s.Community, so they stay in step.
    const Section9 s{*dwelling, UsesCommunityHeatingForm(*dwelling)};
    PrintWorksheetHeading(FormSectionNumber(9, s.Community) +
                          QStringLiteral(" Energy requirements"));
    PrintColumnHeadRow({}, {}, QStringLiteral("kWh/year"));
    if (s.Community)
        printCommunityHeating(s);
    else
        printIndividualHeating(s);
    printBothForms(s);
    // Has to come last, after the rows have been printed, since its result tells the caller how
    // the section ended.
    return EndWorksheetSection();
}
