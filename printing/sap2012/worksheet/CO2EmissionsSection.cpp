/*
 * Prints the carbon dioxide section of the worksheet from figures already stored in the dwelling;
 * the arithmetic left to do here is little more than dividing emissions by energy to show a
 * factor. The drawing function at the end chooses the individual or the community form once, and
 * the row printers take their box numbers and look-up section from that choice. Heating and hot
 * water come first, then the uses both forms share, then the rate that suits the calculation kind,
 * and for ratings the stars. Each row is printed as it is reached, so the order of the calls is
 * the order on the page.
 */
#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/WorksheetFrame.h"
#include "printing/sap2012/worksheet/CommunitySourceRows.h"
#include "printing/sap2012/worksheet/EnergySectionRules.h"
#include "printing/sap2012/worksheet/WorksheetSections.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/PrintedBoxValues.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <vector>

namespace {

using Kind = V98SAPTypes;

QString fixed(double Value, int Decimals) {
    return FormatFixed(Value, Decimals);
}

// Ties the dwelling to the form chosen for it, so that the row printers cannot mix the boxes of
// one form with the section of the other. It holds a reference and not a copy, so it must not
// outlive the dwelling; DrawCO2EmissionsSection keeps it for one drawing only.
struct Section12 {
    const TSAP_V99_Dwelling& D;
    bool Community;

    QString section() const { return Community ? QStringLiteral("12b") : QStringLiteral("12a"); }
    // Looks the box up under 12a or 12b, whichever form is in use, so the number passed must
    // belong to that form. WaterScheme asks for the figure of the separate hot-water scheme where
    // both schemes have the same box, as with 372.
    double value(const QString& Box, bool WaterScheme = false) const {
        return PrintedBoxValue(D, Box, section(), WaterScheme);
    }
    QString box(int Number) const { return FormBoxNumber(Number, Community); }
    // An energy use of the emission table: slot Slot of CO2Energys and CO2emmFactors.
    double energy(int Slot) const { return D.CO2Energys[Slot]; }
    // Slots as the rows below use them: 0 main system 1, 1 secondary heating, 2 water heating, 3
    // pumps and fans, 4 lighting, 5 PVs, 6 and 8 the Appendix Q energy saved and used, 7 the
    // summer immersion. The energy and the factor of a row have to come from the same slot.
    double factor(int Slot) const { return D.CO2emmFactors[Slot]; }
};

// An emission row: the energy, the factor and the emissions.
void emissionRow(const QString& Label, double Energy, const QString& Factor, double Emissions,
                 const QString& Box, int EnergyDecimals = 2) {
    // The factor arrives as finished text because some callers take it from a slot and others work
    // it out from emissions and energy. Energy shows 2 decimals unless the caller asks otherwise,
    // as the hydro row does with 3.
    PrintPlainRow({Label, {}, fixed(Energy, EnergyDecimals), Factor, fixed(Emissions, 2), Box});
}
// A total that the calculation set to zero when it came out negative: the raw value, then the
// row that says so with the value kept.
void printZeroedTotal(const QString& Label, double Kept, double BeforeZeroing, const QString& Box) {
    // One row is enough when the kept total is not zero, or when it was zero to begin with. For
    // example, a kept 0 with -35.2 before zeroing prints -35.20 and then 0.00 under the same box,
    // while 0 with 0 prints a single 0.00.
    if (Kept != 0 || BeforeZeroing == 0) {
        PrintPlainRow({Label, {}, {}, {}, fixed(Kept, 2), Box});
        return;
    }
    PrintPlainRow({Label, {}, {}, {}, fixed(BeforeZeroing, 2), Box});
    PrintPlainRow(
        {QStringLiteral("   Since it is negative, set to"), {}, {}, {}, fixed(Kept, 2), Box});
}

// The hot-water-only scheme beside the space heating: its sources and distribution electricity.
void printWaterSchemeRows(const Section12& S, bool WithCHP) {
    const TSAP_V99_Dwelling& d = S.D;
    // The hot-water scheme has its own list of sources, so the letters of its boxes start again at
    // the first source and do not run on from those of the main scheme.
    const std::vector<QString> sources =
        HeatSourcesInBoxOrder(d.DHWOnlyCommunityHeatingHeatSourceCollection);
    PrintLabelLine(QStringLiteral("Water heating from separate community system:"));
    // Space heating is switched off for these sources, so boxes 363 and 364 stay out and only the
    // efficiencies and the water rows 365 and 366 are printed.
    if (WithCHP)
        for (const QString& source : sources)
            if (HeatSourceKind(source) == static_cast<int>(HeatSourceKinds::CHP))
                PrintCHPRows(source, false, true, kHeatSourceEmissions);
    // This call passes over the CHP sources in the list, so those printed above do not appear
    // twice. The labels are indented only when no CHP rows were asked for; the efficiency stands
    // in the middle column either way.
    PrintFuelSourceRows(sources, WithCHP ? QString() : QStringLiteral("   "), true,
                        QStringLiteral("CO2 emissions from %1"), kHeatSourceEmissions);
    // The factor shown is worked out from these two values, so both must come from the hot-water
    // scheme: its own 313, and 372 with the water flag set.
    PrintFactoredRow(QStringLiteral("Electrical energy for heat distribution (water)"),
                     d.DHWOnlyBox313, S.value(QStringLiteral("372"), true), QStringLiteral("372"));
}

// Prints boxes 361 to 376 for a dwelling on a community scheme: the scheme's sources and
// distribution electricity, the total 373, then the heaters in the dwelling itself and the total
// 376. The totals are read from the dwelling and not added up from the rows, so leaving a row out
// here does not change them.
void printCommunityRows(const Section12& S) {
    const TSAP_V99_Dwelling& d = S.D;
    const std::vector<QString> sources =
        HeatSourcesInBoxOrder(d.CommunityHeatingHeatSourceCollection);
    // Settles where the hot water is shown. With a separate scheme the CHP rows of the main scheme
    // leave out 365 and 366, and the block of the water scheme is printed ahead of the total 373.
    const bool waterScheme = HasSeparateWaterScheme(d);
    if (d.FractionHeatFromCHP != 0)
        for (const QString& source : sources)
            if (HeatSourceKind(source) == static_cast<int>(HeatSourceKinds::CHP))
                PrintCHPRows(source, true, !waterScheme, kHeatSourceEmissions);
    PrintFuelSourceRows(sources, QString(), false, QStringLiteral("CO2 emissions from %1"),
                        kHeatSourceEmissions);
    PrintFactoredRow(QStringLiteral("Electrical energy for heat distribution"),
                     WorksheetBoxValue(d, QStringLiteral("313")), S.value(QStringLiteral("372")),
                     QStringLiteral("372"));
    if (waterScheme)
        printWaterSchemeRows(S, false);
    printZeroedTotal(QStringLiteral("Total CO2 associated with community systems"),
                     S.value(QStringLiteral("373")), d.SpaceAndWaterEmmsionBeforeZeroing,
                     QStringLiteral("373"));
    // The secondary heating row appears only when its emissions are above zero, unlike box 263 of
    // the individual form, which is printed even at zero.
    if (S.value(QStringLiteral("374")) > 0)
        PrintFactoredRow(QStringLiteral("Space heating, secondary"),
                         WorksheetBoxValue(d, QStringLiteral("309")),
                         S.value(QStringLiteral("374")), QStringLiteral("374"));
    const bool instant = d.HotWaterSource == HotWaterSources::id_HotWaterInstantAtPointOfUse;
    const bool immersion = d.TankHeater == HotWaterHeatings::id_SingleElecImmersion ||
                           d.TankHeater == HotWaterHeatings::id_DualElecImmersion;
    // Covers hot water made in the dwelling by an instantaneous heater or by a single or dual
    // immersion. Should both tests hold, the label of the instantaneous heater wins.
    if (instant || immersion) {
        const double water = WorksheetBoxValue(d, QStringLiteral("312"));
        const double emissions = S.value(QStringLiteral("375"));
        // The factor is worked back from the two boxes: 500 kWh with 260 kg of emissions shows
        // 0.520.
        emissionRow(instant ? QStringLiteral("Water heating by instantaneous heater")
                            : QStringLiteral("Water heating by immersion"),
                    water, fixed(Over(emissions, water), 3), emissions, QStringLiteral("375"));
    }
    PrintPlainRow({QStringLiteral("Total CO2 associated with space and water heating"),
                   {},
                   {},
                   {},
                   fixed(S.value(QStringLiteral("376")), 2),
                   QStringLiteral("376")});
}

// Prints boxes 261 to 265 for a dwelling outside the community form. The three space heating rows
// are printed whatever their values, and the hot water then takes one of three layouts before the
// subtotal.
void printIndividualRows(const Section12& S) {
    const TSAP_V99_Dwelling& d = S.D;
    emissionRow(QStringLiteral("Space heating, main system 1"), S.energy(0), fixed(S.factor(0), 3),
                S.value(QStringLiteral("261")), QStringLiteral("261"));
    // Main system 2 does not use the slots: its energy is box 213 and its factor is the emissions
    // divided by that energy. For example, 2000 kWh and 432 kg show 0.216.
    const double main2 = WorksheetBoxValue(d, QStringLiteral("213"));
    const double main2Emissions = S.value(QStringLiteral("262"));
    emissionRow(QStringLiteral("Space heating, main system 2"), main2,
                fixed(Over(main2Emissions, main2), 3), main2Emissions, QStringLiteral("262"));
    emissionRow(QStringLiteral("Space heating, secondary"), S.energy(1), fixed(S.factor(1), 3),
                S.value(QStringLiteral("263")), QStringLiteral("263"));
    // The first match wins. A summer immersion splits the hot water into a boiler row and an
    // immersion row, both under box 264, before a separate community scheme is considered; the
    // single row of slot 2 is left for dwellings with neither.
    if (HasSummerImmersion(d)) {
        emissionRow(QStringLiteral("Water heating (boiler)"), S.energy(2), fixed(S.factor(2), 3),
                    d.WaterHeatingBoilerCO2, QStringLiteral("264"));
        emissionRow(QStringLiteral("Water heating (immersion)"), S.energy(7), fixed(S.factor(7), 3),
                    d.WaterHeatingImmersionCO2, QStringLiteral("264"));
    } else if (HasSeparateWaterScheme(d)) {
        printWaterSchemeRows(S, d.FractionHeatFromCHP_DHW != 0);
        // Box 373 is looked up without a section here, as S.value would ask for it under 12a while
        // its number belongs to the community series.
        printZeroedTotal(QStringLiteral("Total CO2 associated with community systems"),
                         WorksheetBoxValue(d, QStringLiteral("373")),
                         d.SpaceAndWaterEmmsionBeforeZeroing, QStringLiteral("373"));
    } else {
        emissionRow(QStringLiteral("Water heating"), S.energy(2), fixed(S.factor(2), 3),
                    S.value(QStringLiteral("264")), QStringLiteral("264"));
    }
    printZeroedTotal(QStringLiteral("Space and water heating"), S.value(QStringLiteral("265")),
                     d.SpaceAndWaterEmmsionBeforeZeroing, QStringLiteral("265"));
}

// Prints the uses that both forms share, from cooling down to the yearly total. The box pairs are
// written individual first and community second, so "267|378" goes with the look-up of 378 for a
// community dwelling and of 267 otherwise; both halves of such a choice must be changed together.
void printBothForms(const Section12& S) {
    const TSAP_V99_Dwelling& d = S.D;
    if (d.DwellingHasFixedAirConditioning) {
        const QString box = FormBox(QStringLiteral("266|377"), S.Community);
        const double cooling =
            WorksheetBoxValue(d, S.Community ? QStringLiteral("315") : QStringLiteral("221"));
        // The emissions are read as box 266 in either form and only the printed number changes to
        // 377. The cooling energy does change its box, 315 for the community form and 221 for the
        // other.
        const double emissions = WorksheetBoxValue(d, QStringLiteral("266"));
        emissionRow(QStringLiteral("Space cooling"), cooling, fixed(Over(emissions, cooling), 3),
                    emissions, box);
    }
    emissionRow(QStringLiteral("Electricity for pumps and fans"), S.energy(3),
                fixed(S.factor(3), 3),
                S.value(S.Community ? QStringLiteral("378") : QStringLiteral("267")),
                FormBox(QStringLiteral("267|378"), S.Community));
    emissionRow(QStringLiteral("Electricity for lighting"), S.energy(4), fixed(S.factor(4), 3),
                S.value(S.Community ? QStringLiteral("379") : QStringLiteral("268")),
                FormBox(QStringLiteral("268|379"), S.Community));
    const QString generated = FormBox(QStringLiteral("269|380"), S.Community);
    // Several kinds of generation share one box number, so the caption tells their rows apart. The
    // look-up keeps the individual number 269 in both forms while the section follows the form,
    // and a kind without a row counts as 0.
    const auto generation = [&](const char* Caption) {
        return GenerationRowValue(d, QStringLiteral("269"), QString::fromLatin1(Caption),
                                  S.section())
            .value_or(0);
    };
    // The PV and µCHP rows are printed even when they are zero, whereas hydro and wind appear only
    // when the dwelling has them.
    emissionRow(QStringLiteral("Electricity generated - PVs"), S.energy(5), fixed(S.factor(5), 3),
                generation("PVs"), generated);
    emissionRow(QStringLiteral("Electricity generated - µCHP"), d.MicroCHPFuelSoldBack,
                fixed(d.MicroCHPFuelSoldBackEmm, 3), d.MicroCHPFuelSoldBackEmmPerYear, generated);
    const double hydro = d.getAR(RealValue::HydroElectricGeneration);
    if (hydro > 0)
        emissionRow(QStringLiteral("Electricity generated - hydro"), hydro,
                    fixed(d.EmmissionFactorOfHydroElectric, 3), generation("hydro"), generated, 3);
    const QString saved = FormBox(QStringLiteral("270|381"), S.Community);
    const QString used = FormBox(QStringLiteral("271|382"), S.Community);
    // This heading and its two rows come from the dwelling's own pair of Appendix Q fields and are
    // printed even when these are empty. The list below adds a heading and two rows for each
    // technology it holds, and nothing when it is empty.
    PrintLabelLine(QStringLiteral("Appendix Q - %1").arg(d.AltTechDescription));
    emissionRow(
        QStringLiteral("   Energy saved (%1):").arg(FuelNameByFuelID(d.AltTechFuelTypeSaved)),
        S.energy(6), fixed(S.factor(6), 3), WorksheetBoxValue(d, QStringLiteral("270")), saved);
    emissionRow(QStringLiteral("   Energy used (%1):").arg(FuelNameByFuelID(d.AltTechFuelTypeUsed)),
                S.energy(8), fixed(S.factor(8), 3), WorksheetBoxValue(d, QStringLiteral("271")),
                used);
    const StringList<>& technologies = d.AppendixQCollection;
    for (int i = 0; i < technologies.count(); ++i) {
        // The key of the list entry is the whole record of a technology, and the AltTech functions
        // pick their values out of it.
        const QString& row = technologies.key(i);
        PrintLabelLine(QStringLiteral("Appendix Q - %1").arg(AltTechName(row)));
        const auto fuel = [](int Id) { return FuelNameByFuelID(static_cast<V98FuelIDs>(Id)); };
        // The energy saved alone chooses the layout. With a value other than zero, both energies
        // are shown with their factors and emissions; with zero, the two local emission figures
        // are shown and the energy and factor columns hold a dash. Figures here have 3 decimals,
        // against 2 for the dwelling's own rows above.
        if (AltTechEnergySaved(row) != 0) {
            PrintPlainRow({QStringLiteral("   Energy saved or generated (%1):")
                               .arg(fuel(AltTechFuelTypeSaved(row))),
                           {},
                           fixed(AltTechEnergySaved(row), 3),
                           fixed(AltTechSavedEmissionFactor(row), 3),
                           fixed(AltTechSavedEmissions(row), 3),
                           saved});
            PrintPlainRow(
                {QStringLiteral("   Energy used (%1):").arg(fuel(AltTechFuelTypeUsed(row))),
                 {},
                 fixed(AltTechEnergyUsed(row), 3),
                 fixed(AltTechUsedEmissionFactor(row), 3),
                 fixed(AltTechUsedEmissions(row), 3),
                 used});
        } else {
            const QString none = QStringLiteral("-");
            PrintPlainRow({QStringLiteral("   Emissions saved:"),
                           {},
                           none,
                           none,
                           fixed(AltTechLocalEmissionsSaved(row), 3),
                           saved});
            PrintPlainRow({QStringLiteral("   Emissions created:"),
                           {},
                           none,
                           none,
                           fixed(AltTechLocalEmissionsCreated(row), 3),
                           used});
        }
    }
    // The energy and emissions are printed with their signs turned, so a stored 150 shows as
    // -150.00. The factor is that of slot 5, shared with the PV row.
    if (d.WindTurbines_NumberOfTurbines > 0)
        PrintPlainRow({QStringLiteral("Electricity generated - wind"),
                       {},
                       fixed(-d.EWind, 2),
                       fixed(S.factor(5), 3),
                       fixed(-d.EWindEmmissions, 2),
                       generated});
    PrintPlainRow({QStringLiteral("Total CO2, kg/year"),
                   {},
                   {},
                   {},
                   fixed(S.value(S.Community ? QStringLiteral("383") : QStringLiteral("272")), 2),
                   FormBox(QStringLiteral("272|383"), S.Community)});
    AdvanceLines(1);
}

// Goes back to the base font after the bold row, so that a plain row printed next does not depend
// on the font the bold row leaves behind.
void boldRow(const QString& Label, const QString& Value, const QString& Box) {
    PrintBoldResultRow({Label, {}, {}, {}, Value, Box});
    SetBasePrintFont();
}

// The notional dwelling's target: its per m2 emissions and the TER with its formula, or the
// Scottish TER of each heat source and main system.
void printTarget(const Section12& S) {
    const TSAP_V99_Dwelling& d = S.D;
    // The TER, the fuel factor and the Scottish lines are read from the parent. A dwelling without
    // a parent stands in for it, so this pointer is not null in the code below.
    const TSAP_V99_Dwelling* parent = d.ParentSAP_V99_Dwelling ? d.ParentSAP_V99_Dwelling : &d;
    const int version = d.getSAPVersion();
    const bool sap2012 = version >= SAPVersions::SAP2012;
    const QString perM2 = QStringLiteral("kg/m²/year");
    const QString ter = QStringLiteral("Target Carbon Dioxide Emission Rate (TER)");
    // Scotland under SAP 2012 has a layout of its own and returns early, so the choice of formula
    // further down meets Scotland only with the older versions.
    if (sap2012 && d.Country == Countries::id_Scotland) {
        PrintColumnHeadRow(QStringLiteral("TER"), QStringLiteral("Heat fraction"), perM2);
        const StringList<>& lines = parent->ComunityHeatingScotishTERBox273Lines;
        for (int r = 0; r < lines.count(); ++r) {
            const QString& line = lines.key(r);
            // The two kinds of line order their fields differently. For a community source, the
            // TER, the heat fraction and the emissions per m² are fields 4, 6 and 5; for a main
            // heating system they are 3, 4 and 5. The index r starts at 0 for the lettered box but
            // is shown from 1, so the third line is source 3.
            const auto field = [&](int N) { return GetDelimitedField(line, u"|", N); };
            const QString box = LetteredSourceBox(273, static_cast<std::size_t>(r));
            // The notional dwelling is heated by a system of its own: the lines are those of the
            // actual dwelling's heat sources.
            if (parent->PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme) {
                // All three texts go in with one arg call, so a percent sign and digit inside a
                // field are not taken for a marker still to be filled.
                PrintLabelLine(QStringLiteral("Using %1 (for community heat source %2, %3)")
                                   .arg(field(7), QString::number(r + 1), field(1)));
                PrintPlainRow({{}, {}, field(4), field(6), field(5), box});
            }
            // This is a test of its own and not an alternative to the one above: when both hold, a
            // line prints under each wording, and when neither holds it prints nothing.
            if (parent->getAB(BoolValue::TwoMainHeatingSystems))
                PrintPlainRow({QStringLiteral("Using %1 (for main heating system %2, %3)")
                                   .arg(field(2), QString::number(r + 1), field(1)),
                               {},
                               field(3),
                               field(4),
                               field(5),
                               box});
        }
        boldRow(ter, parent->getTCERAsStr(), QStringLiteral("273"));
        PrintLabelLine(QStringLiteral(" = sum of kg/m²/year, rounded to 2 d.p."));
        return;
    }
    PrintColumnHeadRow({}, {}, perM2);
    boldRow(QStringLiteral("Emissions per m² for space and water heating"), fixed(d.Target_Ch, 2),
            QStringLiteral("272a"));
    boldRow(QStringLiteral("Emissions per m² for lighting"), fixed(d.zTarget_Cl, 2),
            QStringLiteral("272b"));
    boldRow(QStringLiteral("Emissions per m² for pumps and fans"), fixed(d.Target_Cp, 2),
            QStringLiteral("272c"));
    // The rate is a text taken from the parent. The formula printed under it only displays the
    // inputs; it is not evaluated here, so changing its wording cannot change the rate.
    boldRow(ter, parent->getTCERAsStr(), QStringLiteral("273"));
    const bool englandOrWales =
        d.Country == Countries::id_England || d.Country == Countries::id_Wales;
    const auto f = [](double V, int Decimals) { return fixed(V, Decimals); };
    // This text is what gets printed when no branch below fits, for example for Northern Ireland
    // under SAP 2012.
    QString formula = QStringLiteral("Country error");
    // With 12.5 for heating, a fuel factor of 1, 2.1 for lighting and 0.3 for pumps and fans, the
    // line reads "= (12.5000 x 1.00) + 2.1000 + 0.3000".
    if (sap2012 && englandOrWales) {
        formula = QStringLiteral("= (%1 x %2) + %3 + %4")
                      .arg(f(d.Target_Ch, 4), f(parent->getFuelFactor(), 2), f(d.zTarget_Cl, 4),
                           f(d.Target_Cp, 4));
    } else if (!sap2012 && englandOrWales) {
        // The arguments must keep the order of the markers: heating, fuel factor, EFAH, lighting,
        // EFAL and the constant. The constant passes through the same formatting as the rest, so
        // it appears as 0.6000.
        formula =
            QStringLiteral("= [ (%1 x %2 x %3) + (%4  x %5)] x %6")
                .arg(f(d.Target_Ch, 4), f(parent->getFuelFactor(), 4), f(parent->getEFAH(), 4),
                     f(d.zTarget_Cl, 4), f(d.getEFAL(), 4), f(0.6, 4));
    } else if (!sap2012 && d.Country == Countries::id_Scotland) {
        formula = QStringLiteral("= %1 + %2").arg(f(d.Target_Ch, 2), f(d.zTarget_Cl, 2));
    } else if (!sap2012 && d.Country == Countries::id_NortherIreland) {
        formula =
            QStringLiteral("= [ (%1 x %2 x %3 x %4) + (%5 x %6) ] x %7")
                .arg(f(d.getNI_XtraFuelFactor(), 2), f(d.Target_Ch, 2), f(d.getFuelFactor(), 2),
                     f(d.getEFAH(), 2), f(d.zTarget_Cl, 2), f(d.getEFAL(), 2), f(0.6, 2));
    }
    PrintLabelLine(formula);
}

// Ends the section with the rate that belongs to the calculation kind. The target kind hands over
// to printTarget, the two EPC kinds stop at the yearly total, the DER and standard case print a
// single rate, and the remaining kinds get the emissions per m² and the EI rows.
void printEmissionRate(const Section12& S) {
    TSAP_V99_Dwelling& d = const_cast<TSAP_V99_Dwelling&>(S.D);
    const QString perM2 = QStringLiteral("kg/m²/year");
    const QString rateBox = FormBox(QStringLiteral("273|384"), S.Community);
    switch (d.V98SAPType) {
    case Kind::TargetTER_V98_SAPTypes:
        printTarget(S);
        return;
    case Kind::EPCCostEmmAndPrimEnergy_V98_SAPType:
    case Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType:
        return;
    case Kind::ActualDER_V98SAPTypes:
    case Kind::StandardCase_V98SAPTypes:
        PrintColumnHeadRow({}, {}, perM2);
        // The DER comes from the dwelling's getter and not from a box look-up; box 273 or 384 is
        // only the number printed beside it.
        boldRow(QStringLiteral("Dwelling Carbon Dioxide Emission Rate (DER)"),
                fixed(d.getDCER(), 2), rateBox);
        return;
    default:
        break;
    }
    PrintColumnHeadRow({}, {}, perM2);
    boldRow(QStringLiteral("CO2 emissions per m²"),
            fixed(S.value(S.Community ? QStringLiteral("384") : QStringLiteral("273")), 2),
            rateBox);
    PrintPlainRow({QStringLiteral("EI value"),
                   {},
                   {},
                   {},
                   fixed(d.getEIValue(), 2),
                   FormBox(QStringLiteral("273a|384a"), S.Community)});
    boldRow(QStringLiteral("EI rating"), QString::number(d.getEIRating()),
            FormBox(QStringLiteral("274|385"), S.Community));
    // The band is printed without a box number, so its last cell is empty.
    boldRow(QStringLiteral("EI band"), d.getEIBand(), {});
}

// The star calculations of the rating worksheet of SAP 2012: the texts of the heating and hot
// water bands.
void printStars(const TSAP_V99_Dwelling& d) {
    AdvanceLines(1);
    boldRow(QStringLiteral("Calculation of stars for heating and DHW"), {}, {});
    // There is no fallback to the dwelling itself as in printTarget: without a parent there is no
    // second heating dwelling, and its lines are left out. The parent keeps ownership of that
    // dwelling, and the plain pointer is used only during this call.
    const TSAP_V99_Dwelling* parent = d.ParentSAP_V99_Dwelling;
    const TSAP_V99_Dwelling* second = parent && parent->SecondMainHeatingSAP_V99_Dwelling
                                          ? parent->SecondMainHeatingSAP_V99_Dwelling.get()
                                          : nullptr;
    // The second system's texts need all three conditions: the dwelling exists, two main systems
    // are set, and the fraction of system 1 is at most 0.9. A fraction of 0.9 still prints them
    // and 0.95 does not. As this is true only with a second dwelling, the uses below need no null
    // test of their own.
    const bool secondLines = second && d.getAB(BoolValue::TwoMainHeatingSystems) &&
                             d.getAR(RealValue::MainSystem1Fraction) <= 0.9;
    const auto row = [](const char* Label, const QString& Text) {
        PrintPlainRow({QString::fromLatin1(Label), {}, Text, {}, {}, {}});
    };
    row("Main heating energy efficiency", d.HeatingCostBandEquStr);
    if (secondLines)
        row("Main heating 2 energy efficiency", second->HeatingCostBandEquStr);
    row("Main heating environmental impact", d.HeatingEmmBandEquStr);
    if (secondLines)
        row("Main heating 2 environmental impact", second->HeatingEmmBandEquStr);
    row("Water heating energy efficiency", d.WaterHeatingCostBandEquStr);
    row("Water heating environmental impact", d.WaterHeatingEmmBandEquStr);
}

} // namespace

// Draws section 12 between the calls that begin and end a worksheet section. If the first gives no
// dwelling, it reports Complete at once without printing a row or calling EndWorksheetSection;
// otherwise the result of EndWorksheetSection is handed on to the caller.
SectionResult DrawCO2EmissionsSection(SAPPageContext&) {
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    // The form is decided here once. The section number, the box numbers and the look-ups all
    // follow from this value, so testing the dwelling again further down could let them disagree.
    const Section12 s{*dwelling, UsesCommunityHeatingForm(*dwelling)};
    PrintWorksheetHeading(FormSectionNumber(12, s.Community) +
                          QStringLiteral(" Carbon dioxide emissions"));
    PrintColumnHeadRow(QStringLiteral("Energy"), QStringLiteral("Emission factor"),
                       QStringLiteral("Emissions"));
    PrintColumnHeadRow(QStringLiteral("kWh/year"), QStringLiteral("kg CO2/kWh"),
                       QStringLiteral("kg CO2/year"));
    if (s.Community)
        printCommunityRows(s);
    else
        printIndividualRows(s);
    printBothForms(s);
    printEmissionRate(s);
    // The kind is that of the dwelling drawn, while the version is asked of the selected dwelling.
    // Both must fit, so a rating under SAP2009Revised or earlier ends without stars.
    if (s.D.V98SAPType == Kind::Ratings_V98SAPTypes &&
        SelectedSAPDwellingVersion() > SAPVersions::SAP2009Revised)
        printStars(s.D);
    SetBasePrintFont();
    return EndWorksheetSection();
}
