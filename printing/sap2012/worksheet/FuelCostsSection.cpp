/*
 * Prints section 10 of the SAP worksheet, the yearly cost of a dwelling's energy, as rows of
 * energy, unit price and cost. The entry point first settles whether the worksheet has costs at
 * all, then picks the individual or the community form; generation, Appendix Q and the total close
 * both. Costs are looked up or read from the dwelling, not multiplied out here, and many unit
 * prices are derived backwards from the cost and the energy. A Section10 carries the dwelling and
 * the form through the calls, whose order is the order of the rows.
 */
#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/WorksheetFrame.h"
#include "printing/sap2012/worksheet/EnergySectionRules.h"
#include "printing/sap2012/worksheet/WorksheetSections.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/PrintedBoxValues.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

#include <vector>

namespace {

QString f2(double Value) {
    return FormatFixed(Value, 2);
}
QString f3(double Value) {
    return FormatFixed(Value, 3);
}
// Expects a value already in percent: 13 prints as 13.000%.
QString percent3(double Value) {
    return FormatFixed(Value, 3) + u'%';
}
// The unit price of a cost row worked out from its energy and cost, in p/kWh.
QString priceFromCost(double Energy, double Cost) {
    // Cost is in pounds and the price in pence, hence the 100: £80 for 2000 kWh is 0.04 x 100,
    // printed as 4.000. An Energy of zero is handed to Over as it stands.
    return f3(Over(Cost, Energy) * 100);
}

// What the cost printers share. The dwelling is held by reference and must outlive the Section10.
// value and box take their numbers differently: value looks up the number as spelled, so a
// community caller writes 355, while box is given the individual form's 255 and leaves the rest to
// FormBoxNumber.
struct Section10 {
    const TSAP_V99_Dwelling& D;
    bool Community;

    QString section() const { return Community ? QStringLiteral("10b") : QStringLiteral("10a"); }
    double value(const char* Box) const {
        return PrintedBoxValue(D, QString::fromLatin1(Box), section());
    }
    QString box(int Number) const { return FormBoxNumber(Number, Community); }
};

// A cost row: the energy, the unit price and the cost, the label in the label column.
void costRow(const QString& Label, const QString& Energy, const QString& Price, double Cost,
             const QString& Box) {
    // The cells after the label and the empty text cell match the column heads: kWh/year, p/kWh
    // and £/year. Energy and Price arrive as text so that callers choose the decimals or the
    // source of the price; the cost is fixed at two decimals.
    PrintPlainRow({Label, {}, Energy, Price, f2(Cost), Box});
}
// A cost row whose price is worked out from its energy and cost.
void pricedRow(const QString& Label, double Energy, int EnergyDecimals, double Cost,
               const QString& Box) {
    // EnergyDecimals affects the printed energy alone. With two decimals 1234.5678 kWh prints as
    // 1234.57, but the price is still worked out from 1234.5678, so dividing the printed figures
    // can differ slightly in the last digit.
    costRow(Label, FormatFixed(Energy, EnergyDecimals), priceFromCost(Energy, Cost), Cost, Box);
}
// A cost row with its label in the text column.
void textCostRow(const QString& Label, const QString& Energy, const QString& Price, double Cost,
                 const QString& Box) {
    // The first cell stays empty and the label moves to the second, which sets the water heating
    // rows apart from the heading line above them.
    PrintPlainRow({{}, Label, Energy, Price, f2(Cost), Box});
}

// One cost row per heat source of a list, lettered from "a".
void printSourceCosts(const std::vector<QString>& Sources, const QString& Format, int Box,
                      double (*Energy)(const QString&), double (*Cost)(const QString&)) {
    // Energy and cost are read from the same source row, so the price shown is that source's own.
    // The position in the list gives the letter, as in section 9: Box 340 yields 340a, then 340b.
    // An empty list prints nothing.
    for (std::size_t i = 0; i < Sources.size(); ++i)
        pricedRow(Format.arg(HeatSourceKindName(HeatSourceKind(Sources[i]))), Energy(Sources[i]), 2,
                  Cost(Sources[i]), LetteredSourceBox(Box, i));
}

// The on-peak and off-peak rows of electric water heating of Energy kWh: the shares, then the
// cost at each rate.
void printTwoRateWaterRows(const Section10& S, double Energy, int FirstBox,
                           const char* OnPeakCostBox, const char* OffPeakCostBox) {
    const TSAP_V99_Dwelling& d = S.D;
    // Four boxes in a row are used: FirstBox and the next for the shares, then two for the costs,
    // so 243 covers 243 to 246 and 343 covers 343 to 346. The cost boxes also come as names for
    // the lookup, and callers must keep them equal to FirstBox + 2 and FirstBox + 3.
    const double onPeak = WorksheetBoxValue(d, QString::number(FirstBox));
    const double offPeak = WorksheetBoxValue(d, QString::number(FirstBox + 1));
    PrintPlainRow({{},
                   QStringLiteral("High-rate percentage"),
                   percent3(onPeak),
                   {},
                   {},
                   QString::number(FirstBox)});
    PrintPlainRow({{},
                   QStringLiteral("Low-rate percentage"),
                   percent3(offPeak),
                   {},
                   {},
                   QString::number(FirstBox + 1)});
    // The shares are percentages of Energy. With 2000 kWh and 13 percent at the high rate, 13 /
    // 100 x 2000 gives 260.00 kWh here, and the other 87 percent gives 1740.00 in the next row.
    // Prices come from the dwelling and costs from the boxes, so changing a price here would not
    // change the cost beside it.
    textCostRow(QStringLiteral("High-rate cost"), f2(onPeak / 100 * Energy), f3(d.OnPeakElecCost),
                S.value(OnPeakCostBox), QString::number(FirstBox + 2));
    textCostRow(QStringLiteral("Low-rate"), f2(offPeak / 100 * Energy), f3(d.OffPeakElecCost),
                S.value(OffPeakCostBox), QString::number(FirstBox + 3));
}

// Picks one layout for the cost of hot water on the individual form. The tests form a single chain
// in which the first that holds wins, so moving a branch changes which dwellings reach those below
// it. Most layouts share the energy of box 219 and the cost of box 247, fetched once at the top.
void printIndividualWaterHeating(const Section10& S) {
    const TSAP_V99_Dwelling& d = S.D;
    const QString box247 = QStringLiteral("247");
    const double water = S.value("219");
    const double waterCost = S.value("247");
    // Several branches end in this row, whose price is derived from the energy and cost above; the
    // other branches have a stored price, two rates or a source list to show.
    const auto plainWaterRow = [&](const QString& Label) {
        textCostRow(Label, f2(water), priceFromCost(water, waterCost), waterCost, box247);
    };
    const V98FuelIDs mainFuel = FuelIDFromName(d.PrimeFuelName, true);
    // Divides the boiler-fed cylinders between two branches below: on one of these off-peak fuels
    // they get the two-rate rows, otherwise the boiler branch with a single price or a summer
    // immersion.
    const bool offPeakFuel = mainFuel == V98FuelIDs::id_7HourTarriffOffPeak_V98FuelID ||
                             mainFuel == V98FuelIDs::id_10HourTarriffOffPeak_V98FuelID;
    const bool boilerTank = d.TankHeater == HotWaterHeatings::id_BoilerFeedz ||
                            d.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler;
    PrintLabelLine(WorksheetLabel(175));
    if (HasSeparateWaterScheme(d)) {
        PrintLabelLine(QStringLiteral("Water heating from separate community system:"));
        // A separate scheme has a cost per heat source, so the lettered 342 rows take the place of
        // box 247.
        printSourceCosts(HeatSourcesInBoxOrder(d.DHWOnlyCommunityHeatingHeatSourceCollection),
                         QStringLiteral("Water heating from %1"), 342, HeatSourceWaterHeatingEnergy,
                         HeatSourceWaterHeatingCost);
    } else if (IsInstantHotWaterAtPointOfUse(d.HotWaterSource)) {
        // The unit price is the dwelling's own and not derived, so it does not depend on the
        // energy used.
        textCostRow(QStringLiteral("Water heating cost"), f2(water),
                    f3(d.InstantWaterHeatingUnitFuelPrice), waterCost, box247);
    } else if (HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType,
                                    d.TankVolumeRealToUseInCalculation, 0)) {
        plainWaterRow(QStringLiteral("Water heating cost"));
    } else if ((boilerTank && !offPeakFuel && !d.isHeatPump()) ||
               (d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump &&
                d.MicroCHPHasSummerImmersion)) {
        // The micro-CHP half of the test above already implies a summer immersion, so the plain
        // row in the else is reached by boiler-fed cylinders without one. With an immersion the
        // cost splits into two rows that both carry box 247.
        if (HasSummerImmersion(d)) {
            textCostRow(QStringLiteral("Water heating cost (boiler)"), f3(d.WaterHeatingFuelBoiler),
                        f3(d.WaterHeatingUnitCostBoiler), d.WaterHeatingCostBoiler, box247);
            textCostRow(QStringLiteral("Water heating cost (immersion)"),
                        f3(d.WaterHeatingFuelImmersion), f3(d.WaterHeatingUnitCostImmersion),
                        d.WaterHeatingCostImmersion, box247);
        } else {
            plainWaterRow(QStringLiteral("Water heating cost"));
        }
    } else if (d.CSPUisSecondaryHeating) {
        // Here the costs are looked up and the energy is worked back from them. The price is in
        // pence, so it is divided by 100 first: £26 at 13 p/kWh is 26 / 0.13 = 200.00 kWh.
        const double onPeak = S.value("245");
        const double offPeak = S.value("246");
        textCostRow(QStringLiteral("High-rate cost"), f2(Over(onPeak, d.OnPeakElecCost / 100)),
                    f3(d.OnPeakElecCost), onPeak, QStringLiteral("245"));
        textCostRow(QStringLiteral("Low-rate"), f2(Over(offPeak, d.OffPeakElecCost / 100)),
                    f3(d.OffPeakElecCost), offPeak, QStringLiteral("246"));
    } else if (d.OffPeakElecImmers || (boilerTank && offPeakFuel) || d.isHeatPump()) {
        // Takes off-peak immersions, cylinders on an off-peak fuel, and the heat pumps that the
        // boiler test above turned away.
        printTwoRateWaterRows(S, water, 243, "245", "246");
    } else if (mainFuel == V98FuelIDs::id_24HourHeatingTarriff_V98FuelID) {
        // The price shown is the tariff's own, looked up by its fuel, while energy and cost are
        // still boxes 219 and 247.
        textCostRow(QStringLiteral("Water heating cost"), f2(water),
                    f3(FuelUnitPriceByIdV98(V98FuelIDs::id_24HourHeatingTarriff_V98FuelID,
                                            d.SAP_981, false)),
                    waterCost, box247);
    } else {
        plainWaterRow(WorksheetLabel(180));
    }
}

// Prints form 10a from space heating down to the standing charges and micro-CHP sales. Energy
// comes mostly from the boxes of section 9, so a row here can be checked against the row with the
// same energy there.
void printIndividualCosts(const Section10& S) {
    const TSAP_V99_Dwelling& d = S.D;
    // Whatever the flag's name suggests, its rows stand in for those of main system 1: a high-rate
    // and a low-rate row, both under box 240. Their energy is the yearly sum of the monthly units
    // that section 9 lists.
    if (d.CSPUisSecondaryHeating) {
        PrintLabelLine(QStringLiteral("Space heating - main system (electric CPSU)"));
        const Sap2012MonthlyBoxes& m = d.Monthly;
        // HighRateHeatingCost may come back without a value, in which case the row shows a cost of
        // zero.
        pricedRow(QStringLiteral("  High-rate cost"), SumOfMonths(m.ElecCPSUHighRateUnits), 3,
                  HighRateHeatingCost(d).value_or(0), QStringLiteral("240"));
        pricedRow(QStringLiteral("  Low-rate cost"), SumOfMonths(m.ElecCPSULowRateUnits), 3,
                  S.value("240"), QStringLiteral("240"));
    } else {
        pricedRow(QStringLiteral("Space heating - main system 1"), S.value("211"), 3,
                  S.value("240"), QStringLiteral("240"));
    }
    pricedRow(QStringLiteral("Space heating - main system 2"), S.value("213"), 3, S.value("241"),
              QStringLiteral("241"));
    if (d.SecondFraction != 0)
        pricedRow(QStringLiteral("Space heating - secondary system"), S.value("215"), 3,
                  S.value("242"), QStringLiteral("242"));
    printIndividualWaterHeating(S);
    if (d.DwellingHasFixedAirConditioning)
        costRow(QStringLiteral("Space cooling"), f3(S.value("221")), f3(d.PumpFanEnergyCost),
                S.value("248"), QStringLiteral("248"));
    // Box 231 is the total for pumps and fans including 230a. Ventilation fans get a row of their
    // own with their own price, so their energy is taken off the next row: a total of 175 with 100
    // for the fans leaves 75.000. Without the subtraction the fans would show twice.
    const double fans = S.value("230a");
    costRow(QStringLiteral("Mech vent fans cost"), f3(fans), f3(d.MechVentFanEnergyCost),
            MechanicalVentilationFansCost(d), QStringLiteral("249"));
    // The label gains "/keep-hot" when the combi loss has an electric part, the same condition
    // that adds the keep-hot rows in section 9.
    costRow(QStringLiteral("Pump/fan%1 energy cost")
                .arg(d.ElectPartOfCombiLoss > 0 ? QStringLiteral("/keep-hot") : QString()),
            f3(S.value("231") - fans), f3(d.PumpFanEnergyCost),
            WorksheetBoxValue(d, QStringLiteral("249")), QStringLiteral("249"));
    costRow(QStringLiteral("Energy for lighting"), f3(d.El), f3(d.UnitCostOfLightingElectric),
            S.value("250"), QStringLiteral("250"));
    PrintPlainRow({QStringLiteral("Additional standing charges"),
                   {},
                   {},
                   {},
                   f2(S.value("251")),
                   QStringLiteral("251")});
    if (d.isMicroCHP())
        costRow(QStringLiteral("Electricity generated - µCHP"), f3(d.MicroCHPFuelSoldBack),
                f3(d.MicroCHPFuelSoldBackUnitCost), d.MicroCHPFuelSoldBackCostPerYear,
                QStringLiteral("252"));
}

// Prints form 10b. Space and water heating are costed per heat source with lettered boxes, and
// most of the remaining prices are derived from the energy and the cost by pricedRow.
void printCommunityCosts(const Section10& S) {
    const TSAP_V99_Dwelling& d = S.D;
    const std::vector<QString> sources =
        HeatSourcesInBoxOrder(d.CommunityHeatingHeatSourceCollection);
    printSourceCosts(sources, QStringLiteral("Space heating from %1"), 340,
                     HeatSourceSpaceHeatingEnergy, HeatSourceSpaceHeatingCost);
    pricedRow(QStringLiteral("Space heating (secondary)"), S.value("309"), 2, S.value("341"),
              QStringLiteral("341"));
    // Used twice: for the heading here and, when no immersion heats the water, for the choice of
    // source list.
    const bool waterScheme = HasSeparateWaterScheme(d);
    if (waterScheme)
        PrintLabelLine(QStringLiteral("Water heating from separate community system:"));
    // With an electric immersion in the tank, the rows below replace the costs per heat source,
    // and their energy is box 312. An off-peak immersion is split by rate through the same
    // function as on the individual form.
    if (d.TankHeater == HotWaterHeatings::id_SingleElecImmersion ||
        d.TankHeater == HotWaterHeatings::id_DualElecImmersion) {
        PrintLabelLine(QStringLiteral("Water heating (immersion)"));
        const double water = S.value("312");
        if (d.OffPeakElecImmers)
            printTwoRateWaterRows(S, water, 343, "345", "346");
        else
            pricedRow(QStringLiteral("Water heating  (immersion)"), water, 2, S.value("347"),
                      QStringLiteral("345"));
    } else {
        // The list must be the one behind the 310 rows of section 9, so that 342a prices the heat
        // of 310a.
        printSourceCosts(waterScheme
                             ? HeatSourcesInBoxOrder(d.DHWOnlyCommunityHeatingHeatSourceCollection)
                             : sources,
                         QStringLiteral("Water heating from %1"), 342, HeatSourceWaterHeatingEnergy,
                         HeatSourceWaterHeatingCost);
    }
    if (d.DwellingHasFixedAirConditioning)
        pricedRow(QStringLiteral("Space cooling (community cooling system)"), S.value("315"), 2,
                  S.value("348"), QStringLiteral("348"));
    // Three rows share box 349, so their costs cannot be told apart by number. They come from two
    // functions and a field of the dwelling instead.
    pricedRow(QStringLiteral("Mech vent fans"), S.value("330a"), 2,
              MechanicalVentilationFansCost(d), QStringLiteral("349"));
    pricedRow(QStringLiteral("Warm air heating system fans"), S.value("330b"), 2, d.WarmAirFanCost,
              QStringLiteral("349"));
    pricedRow(QStringLiteral("Pump for solar water heating"), S.value("330g"), 2,
              SolarWaterHeatingPumpCost(d), QStringLiteral("349"));
    pricedRow(QStringLiteral("Electricity for lighting"), S.value("332"), 3, S.value("350"),
              QStringLiteral("350"));
    PrintPlainRow({QStringLiteral("Additional standing charges "),
                   {},
                   {},
                   {},
                   f2(S.value("351")),
                   QStringLiteral("351")});
}

// The generation and Appendix Q rows and the total, in both forms.
void printGenerationAndTotal(const Section10& S) {
    const TSAP_V99_Dwelling& d = S.D;
    const QString section = S.section();
    // Several kinds of generation are printed under box 252, so the caption picks the one wanted.
    // Where there is no such value, the cost is taken as zero.
    const auto generation = [&](const char* Caption) {
        return GenerationRowValue(d, QStringLiteral("252"), QString::fromLatin1(Caption), section)
            .value_or(0);
    };
    const double pv = WorksheetBoxValue(d, QStringLiteral("233"));
    const double pvCost = generation("PVs");
    // The factor is minus 100 so that money earned, a negative cost, still shows a positive price:
    // -60 pounds for 500 kWh is -0.12 x -100, printed as 12.000.
    costRow(QStringLiteral("Electricity generated - PVs"), f3(pv), f3(Over(pvCost, pv) * -100),
            pvCost, S.box(252));
    const double hydro = d.getAR(RealValue::HydroElectricGeneration);
    if (hydro > 0)
        costRow(QStringLiteral("Electricity generated - hydro"), f3(hydro),
                f3(d.UnitCostOfHydroElectric), generation("hydro"), S.box(252));
    // Energy and cost are both negated for printing while the price keeps its sign, so the three
    // cells still agree with one another.
    if (d.WindTurbines_NumberOfTurbines > 0)
        costRow(QStringLiteral("Electricity generated - wind"), f2(-d.EWind), f3(d.EWindPrice),
                -d.EWindCost, S.box(252));
    // The first Appendix Q technology comes from fields of the dwelling, prices and costs
    // included, and prints without a test. The loop below does the same for those held as text
    // rows.
    PrintLabelLine(QStringLiteral("Appendix Q - %1").arg(d.AltTechDescription));
    PrintPlainRow({QStringLiteral("  Energy saved or generated (%1):")
                       .arg(FuelNameByFuelID(d.AltTechFuelTypeSaved)),
                   {},
                   f3(d.AltTechEnergySaved),
                   f3(d.AltTechEnergySavedUnitPrice),
                   f2(d.AltTechTotalEnergySaved),
                   S.box(253)});
    PrintPlainRow(
        {QStringLiteral("  Energy used (%1):").arg(FuelNameByFuelID(d.AltTechFuelTypeUsed)),
         {},
         f3(d.AltTechEnergyUsed),
         f3(d.AltTechEnergyUsedUnitPrice),
         f2(d.AltTechTotalEnergyUsed),
         S.box(254)});
    const StringList<>& technologies = d.AppendixQCollection;
    // Rows are printed whether or not they save energy, whereas section 9 passes over those with a
    // saving of zero. All share boxes 253 and 254, told apart by the description line.
    for (int i = 0; i < technologies.count(); ++i) {
        const QString& row = technologies.key(i);
        PrintLabelLine(QStringLiteral("Appendix Q - %1").arg(AltTechName(row)));
        PrintPlainRow(
            {QStringLiteral("   Energy saved or generated (%1):")
                 .arg(FuelNameByFuelID(static_cast<V98FuelIDs>(AltTechFuelTypeSaved(row)))),
             {},
             f3(AltTechEnergySaved(row)),
             f3(AltTechSavedFuelPrice(row)),
             f3(AltTechSavedCost(row)),
             S.box(253)});
        PrintPlainRow(
            {QStringLiteral("   Energy used (%1):")
                 .arg(FuelNameByFuelID(static_cast<V98FuelIDs>(AltTechFuelTypeUsed(row)))),
             {},
             f3(AltTechEnergyUsed(row)),
             f3(AltTechUsedFuelPrice(row)),
             f3(AltTechUsedCost(row)),
             S.box(254)});
    }
    // The lookup needs the number spelled for the form, 355 or 255, while S.box makes the printed
    // one from 255. The total is looked up, not added up from the rows above.
    PrintPlainRow({QStringLiteral("Total energy cost"),
                   {},
                   {},
                   {},
                   f2(S.value(S.Community ? "355" : "255")),
                   S.box(255)});
}

} // namespace

// As in section 9, a null dwelling ends the section as complete with nothing printed, and the
// context parameter is not used.
SectionResult DrawFuelCostsSection(SAPPageContext&) {
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const TSAP_V99_Dwelling& d = *dwelling;
    // The emissions, target and standard case worksheets stop at this heading, before a form is
    // chosen, so it reads 10a for community heating too.
    if (WorksheetHasNoCosts(d.V98SAPType)) {
        PrintWorksheetHeading(QStringLiteral("10a. Does not apply"));
        return SectionFitResult(true);
    }
    const Section10 s{d, UsesCommunityHeatingForm(d)};
    const QString prefix = FormSectionNumber(10, s.Community);
    // Two kinds of worksheet are priced from the product database, and their heading names the
    // revision held in the global model. The others name Table 12. The heading only reports the
    // price source; it does not select the prices.
    PrintWorksheetHeading(IsEpcCostWorksheet(d.V98SAPType)
                              ? QStringLiteral("%1 Fuel costs using PCDF prices (rev %2) ")
                                    .arg(prefix, gSapModel.PCDBRevision2012)
                              : QStringLiteral("%1 Fuel costs using Table 12 prices").arg(prefix));
    PrintColumnHeadRow(QStringLiteral("kWh/year"), QStringLiteral("Fuel price"),
                       QStringLiteral("£/year"));
    // A second head row puts the unit under "Fuel price" alone, as the other two heads are units
    // already.
    PrintColumnHeadRow({}, QStringLiteral("p/kWh"), {});
    if (s.Community)
        printCommunityCosts(s);
    else
        printIndividualCosts(s);
    // Must follow the form's own rows, since it ends with the total cost.
    printGenerationAndTotal(s);
    return EndWorksheetSection();
}
