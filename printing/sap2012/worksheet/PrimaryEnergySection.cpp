/*
 * Draws section 13, the primary energy table, from results already held in the dwelling.
 * DrawPrimaryEnergySection decides whether the worksheet has the section, picks the community form
 * (13b) or the individual form (13a), prints the rows of that form and then the rows common to
 * both. A Section13 value carries the dwelling and the chosen form through the row functions.
 * Figures come from numbered slots of the dwelling's energy and factor arrays, from boxes looked
 * up by number, or from single fields. Totals are read as stored and not added up from the printed
 * rows.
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
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/PrintedBoxValues.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <vector>

namespace {

// The primary energy factor of an energy use stands 9 places after its emission factor.
constexpr int kPrimaryFactorOffset = 9;

QString fixed(double Value, int Decimals) {
    return FormatFixed(Value, Decimals);
}

// Holds the dwelling by reference, so it must not outlive it. The form is settled once here, so
// the box lookups made through it use the same section name.
struct Section13 {
    const TSAP_V99_Dwelling& D;
    bool Community;

    QString section() const { return Community ? QStringLiteral("13b") : QStringLiteral("13a"); }
    // The section name is part of the lookup, so the same box number is read as a box of 13a or
    // 13b according to the form.
    double value(const char* Box) const {
        return PrintedBoxValue(D, QString::fromLatin1(Box), section());
    }
    double energy(int Slot) const { return D.CO2Energys[Slot]; }
    // Slots 0 to 8 are used here, so their primary factors stand at 9 to 17; slot 3, for example,
    // reads index 12. Both arrays must keep the same slot order.
    double factor(int Slot) const { return D.CO2emmFactors[Slot + kPrimaryFactorOffset]; }
};

// The caller supplies the energy, the factor text and the primary energy separately, and nothing
// here checks that they multiply out. This lets rows show stored results as well as products.
void energyRow(const QString& Label, double Energy, const QString& Factor, double Primary,
               const char* Box, int EnergyDecimals = 2) {
    PrintPlainRow({Label,
                   {},
                   fixed(Energy, EnergyDecimals),
                   Factor,
                   fixed(Primary, 2),
                   QString::fromLatin1(Box)});
}
// A row of an energy use of the table: its energy, primary factor and their product. The energy
// an Appendix Q technology saves is kept negative, so its primary energy is a credit as the
// total counts it.
void useRow(const Section13& S, const QString& Label, int Slot, const char* Box) {
    // The product is formed from the full values and rounded afterwards: 1234.56 at a factor of
    // 3.07 prints 3790.10, and a saving of -500 prints -1535.00. It can therefore differ in the
    // last digit from a product of the printed figures.
    energyRow(Label, S.energy(Slot), fixed(S.factor(Slot), 3), S.energy(Slot) * S.factor(Slot),
              Box);
}
// The community total, set to zero by the calculation when it came out negative.
void printCommunityTotal(const Section13& S, const QString& Label) {
    const double kept = S.value("373");
    const double before = S.D.SpaceAndWaterPrimaryEnergyBeforeZeroing;
    const QString box = QStringLiteral("373");
    // One row is enough unless the kept total is zero while the earlier one was not. A total of
    // -120.5 set to zero prints -120.50 and then 0.00 on a second row. Label is used only in the
    // single-row case.
    if (kept != 0 || before == 0) {
        PrintPlainRow({Label, {}, {}, {}, fixed(kept, 2), box});
        return;
    }
    PrintPlainRow({QStringLiteral("Total primary energy  associated with community systems"),
                   {},
                   {},
                   {},
                   fixed(before, 2),
                   box});
    PrintPlainRow(
        {QStringLiteral("   Since it is negative, set to"), {}, {}, {}, fixed(kept, 2), box});
}

// Serves both forms. The caller chooses whether CHP rows appear, how the source rows are indented
// and how they are labelled; FuelLabel carries a %1 placeholder.
void printWaterScheme(const Section13& S, bool WithCHP, const QString& Indent,
                      const QString& FuelLabel) {
    const TSAP_V99_Dwelling& d = S.D;
    // Reads the sources of the water-only scheme, a separate collection from the one
    // printCommunityRows uses.
    const std::vector<QString> sources =
        HeatSourcesInBoxOrder(d.DHWOnlyCommunityHeatingHeatSourceCollection);
    PrintLabelLine(QStringLiteral("Water heating from separate community system:"));
    if (WithCHP)
        for (const QString& source : sources)
            if (HeatSourceKind(source) == static_cast<int>(HeatSourceKinds::CHP))
                PrintCHPRows(source, false, true, kHeatSourcePrimaryEnergy);
    PrintFuelSourceRows(sources, Indent, true, FuelLabel, kHeatSourcePrimaryEnergy);
    // The community form prints box 372 twice when there is a water scheme. The final true, which
    // S.value does not pass, sets this lookup apart from the one for the main scheme.
    PrintFactoredRow(QStringLiteral("Electrical energy for heat distribution (water)"),
                     d.DHWOnlyBox313, PrintedBoxValue(d, QStringLiteral("372"), S.section(), true),
                     "372");
}

void printCommunityRows(const Section13& S) {
    const TSAP_V99_Dwelling& d = S.D;
    const std::vector<QString> sources =
        HeatSourcesInBoxOrder(d.CommunityHeatingHeatSourceCollection);
    // Decides two things that belong together: the last flag given to PrintCHPRows for the main
    // scheme is turned off, and printWaterScheme adds the water rows further down.
    const bool waterScheme = HasSeparateWaterScheme(d);
    // Without a CHP share of the heat no CHP rows are printed, even if the collection holds a CHP
    // source.
    if (d.FractionHeatFromCHP != 0)
        for (const QString& source : sources)
            if (HeatSourceKind(source) == static_cast<int>(HeatSourceKinds::CHP))
                PrintCHPRows(source, true, !waterScheme, kHeatSourcePrimaryEnergy);
    PrintFuelSourceRows(sources, QString(), false, QStringLiteral("CO2 emissions from %1"),
                        kHeatSourcePrimaryEnergy);
    PrintFactoredRow(QStringLiteral("Electrical energy for heat distribution"),
                     WorksheetBoxValue(d, QStringLiteral("313")), S.value("372"), "372");
    if (waterScheme)
        printWaterScheme(S, false, QStringLiteral("   "), QStringLiteral("primary energy from %1"));
    printCommunityTotal(S,
                        QStringLiteral("Total primary energy  associated with community systems"));
    // The community form keeps its secondary heating and immersion apart from the energy uses of
    // the individual form.
    if (S.value("374") > 0)
        PrintFactoredRow(QStringLiteral("Space heating, secondary"),
                         WorksheetBoxValue(d, QStringLiteral("309")), S.value("374"), "374");
    // The row depends on the type of tank heater and not on the amount, so it can show zero. The
    // secondary heating row above appears only when its value is positive.
    if (d.TankHeater == HotWaterHeatings::id_SingleElecImmersion ||
        d.TankHeater == HotWaterHeatings::id_DualElecImmersion)
        PrintFactoredRow(QStringLiteral("Water heating by immersion"),
                         WorksheetBoxValue(d, QStringLiteral("312")), S.value("375"), "375");
    PrintPlainRow({QStringLiteral("Total primary energy  associated with space and water heating"),
                   {},
                   {},
                   {},
                   fixed(S.value("376"), 2),
                   QStringLiteral("376")});
    if (d.DwellingHasFixedAirConditioning) {
        // Cooling has no slot of its own. It borrows the factor of slot 3, the one for pumps and
        // fans, and multiplies it here: 100 kWh/year at 3.07 gives 307.00.
        const double cooling = WorksheetBoxValue(d, QStringLiteral("315"));
        energyRow(QStringLiteral("Space cooling"), cooling, fixed(S.factor(3), 3),
                  cooling * S.factor(3), "377");
    }
}

void printIndividualRows(const Section13& S) {
    const TSAP_V99_Dwelling& d = S.D;
    useRow(S, QStringLiteral("Space heating, main"), 0, "261");
    // The second main system has no slot either. Its energy and primary energy are read from boxes
    // 213 and 262 and the factor is worked back from them: 1228 over 400 prints 3.070.
    const double main2 = WorksheetBoxValue(d, QStringLiteral("213"));
    const double main2Primary = S.value("262");
    energyRow(QStringLiteral("Space heating, main system 2"), main2,
              fixed(Over(main2Primary, main2), 3), main2Primary, "262");
    useRow(S, QStringLiteral("Space heating, secondary"), 1, "263");
    // The order of the tests matters: a dwelling with summer immersion gets the split rows even if
    // it also has a separate water scheme. The split uses slot 2 for the boiler and slot 7 for the
    // immersion, both under box 264.
    if (HasSummerImmersion(d)) {
        useRow(S, QStringLiteral("Water heating (boiler)"), 2, "264");
        useRow(S, QStringLiteral("Water heating (immersion)"), 7, "264");
    } else if (HasSeparateWaterScheme(d)) {
        // Here the CHP rows depend on the CHP share of the water scheme itself, not on that of the
        // space heating scheme.
        printWaterScheme(S, d.FractionHeatFromCHP_DHW != 0, QString(),
                         QStringLiteral("CO2 emissions from %1"));
        printCommunityTotal(
            S, QStringLiteral("Total primary energy associated with community systems"));
    } else {
        useRow(S, QStringLiteral("Water heating"), 2, "264");
    }
    PrintPlainRow({QStringLiteral("Space and water heating"),
                   {},
                   {},
                   {},
                   fixed(d.TotalSpaceHeatingAndWater, 2),
                   QStringLiteral("265")});
}

void printBothForms(const Section13& S) {
    const TSAP_V99_Dwelling& d = S.D;
    // Slot 3 also covers the electricity of a keep-hot facility, so the label becomes
    // "pumps/fans/keep-hot" when the combi loss has an electric part.
    useRow(S,
           QStringLiteral("Electricity for pumps/fans%1")
               .arg(d.ElectPartOfCombiLoss > 0 ? QStringLiteral("/keep-hot") : QString()),
           3, "267");
    // The energy comes from box 221 and the primary energy from box 266, so only the factor is
    // taken from slot 3.
    if (d.DwellingHasFixedAirConditioning) {
        const double cooling = WorksheetBoxValue(d, QStringLiteral("221"));
        energyRow(QStringLiteral("Space cooling"), cooling, fixed(S.factor(3), 3), S.value("266"),
                  "266");
    }
    useRow(S, QStringLiteral("Electricity for lighting"), 4, "268");
    useRow(S, QStringLiteral("Electricity generated - PV"), 5, "269");
    // The micro-CHP row takes its energy, factor and yearly primary energy from three fields of
    // its own instead of a slot.
    energyRow(QStringLiteral("Electricity generated - µCHP"), d.MicroCHPFuelSoldBack,
              fixed(d.MicroCHPFuelSoldBackPrime, 3), d.MicroCHPFuelSoldBackPrimePerYear, "269");
    const double hydro = d.getAR(RealValue::HydroElectricGeneration);
    // Hydro is printed only when there is some, unlike the PV, µCHP and wind rows, which also
    // appear at zero. Several generation rows share box 269, so its value is looked up by the name
    // "hydro" as well as the number, and a missing value counts as 0. The energy has three
    // decimals, the primary energy two.
    if (hydro > 0)
        energyRow(QStringLiteral("Electricity generated - hydro"), hydro,
                  fixed(d.PrimaryFactorOfHydroElectric, 3),
                  GenerationRowValue(d, QStringLiteral("269"), QStringLiteral("hydro"), S.section())
                      .value_or(0),
                  "269", 3);
    // Both figures are negated to show generation as a credit: a stored 250 prints as -250.00.
    energyRow(QStringLiteral("Electricity generated - wind"), -d.EWind,
              fixed(d.EWindPrimEnergyFactor, 3), -d.EWindPrimEnergyFactorPerYear, "269");
    PrintLabelLine(QStringLiteral("New energy-saving technology : %1").arg(d.AltTechDescription));
    useRow(S, QStringLiteral("   Energy saved (%1):").arg(FuelNameByFuelID(d.AltTechFuelTypeSaved)),
           6, "270");
    useRow(S, QStringLiteral("   Energy used (%1):").arg(FuelNameByFuelID(d.AltTechFuelTypeUsed)),
           8, "271");
    // Each key of the list encodes one technology, and the AltTech functions read its name, fuels
    // and figures from that text. An empty list prints nothing.
    const StringList<>& technologies = d.AppendixQCollection;
    for (int i = 0; i < technologies.count(); ++i) {
        const QString& row = technologies.key(i);
        // The fuel is read from the row as a plain integer and must be cast before its name can be
        // looked up.
        const auto fuel = [](int Id) { return FuelNameByFuelID(static_cast<V98FuelIDs>(Id)); };
        PrintLabelLine(QStringLiteral("Appendix Q - %1").arg(AltTechName(row)));
        PrintPlainRow({QStringLiteral("   Energy saved or generated (%1):")
                           .arg(fuel(AltTechFuelTypeSaved(row))),
                       {},
                       fixed(AltTechEnergySaved(row), 3),
                       fixed(AltTechSavedPrimaryFactor(row), 3),
                       fixed(AltTechSavedPrimaryEnergy(row), 3),
                       QStringLiteral("270")});
        PrintPlainRow({QStringLiteral("   Energy used (%1):").arg(fuel(AltTechFuelTypeUsed(row))),
                       {},
                       fixed(AltTechEnergyUsed(row), 3),
                       fixed(AltTechUsedPrimaryFactor(row), 3),
                       fixed(AltTechUsedPrimaryEnergy(row), 3),
                       QStringLiteral("271")});
    }
    PrintBoldResultRow({QStringLiteral("Primary energy kWh/year"),
                        {},
                        {},
                        {},
                        fixed(d.TotalPrimaryEnergy, 2),
                        QStringLiteral("272")});
    PrintBoldResultRow({QStringLiteral("Primary energy kWh/m²/year"),
                        {},
                        {},
                        {},
                        fixed(d.TotalPrimaryEnergyPerm2, 2),
                        QStringLiteral("273")});
    // Returns to the base font after the bold result rows, so that what is drawn next does not
    // inherit theirs.
    SetBasePrintFont();
}

// Section 13 stands in the worksheets from the ratings one on, of SAP 9.90 in all of them, of
// later versions in the EPC-cost worksheets only.
bool printsPrimaryEnergy(const TSAP_V99_Dwelling& d) {
    // Relies on the numeric order of V98SAPTypes: kinds placed before the ratings one have no
    // section 13. Reordering the enumeration would change which worksheets print it.
    if (static_cast<int>(d.V98SAPType) < static_cast<int>(V98SAPTypes::Ratings_V98SAPTypes))
        return false;
    return d.getSAPVersion() <= SAPVersions::SAP2009 || IsEpcCostWorksheet(d.V98SAPType);
}

} // namespace

SectionResult DrawPrimaryEnergySection(SAPPageContext&) {
    // The dwelling is looked at first without beginning a section, so a worksheet that has no
    // section 13 leaves before anything is started or drawn.
    const TSAP_V99_Dwelling* worksheet = CurrentWorksheetDwelling();
    if (worksheet == nullptr || !printsPrimaryEnergy(*worksheet))
        return SectionFitResult(true);
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    // Made from the dwelling that BeginWorksheetSection returned, after its own null check, and
    // not from the pointer used for the earlier test.
    const Section13 s{*dwelling, UsesCommunityHeatingForm(*dwelling)};
    PrintWorksheetHeading(FormSectionNumber(13, s.Community) + QStringLiteral(" Primary energy"));
    PrintColumnHeadRow(QStringLiteral("Energy"), QStringLiteral("Primary"),
                       QStringLiteral("P. Energy"));
    PrintColumnHeadRow(QStringLiteral("kWh/year"), QStringLiteral("factor"),
                       QStringLiteral("(kWh/year)"));
    // The rows of the chosen form must come first, since the common rows end with the totals of
    // the whole section.
    if (s.Community)
        printCommunityRows(s);
    else
        printIndividualRows(s);
    printBothForms(s);
    return EndWorksheetSection();
}
