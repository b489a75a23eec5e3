// The six additional-information sections of the SAP 2005 and SAP 9.70 reports. The two
// generations print the same rows from fields of the same meaning; each section is one routine
// over the dwelling class, and a small description of each generation (Sap2005Pages,
// Sap970Pages) supplies what differs: the dwelling shown, the few fields named otherwise, the
// openings and the rows only one generation has.

#include "printing/sap2005/AdditionalInformationPages.h"

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/seams/Clock.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapmodel/texts/SapHeatingLists.h"

#include <cmath>
#include <vector>

namespace {

// Qt's pattern letters count here: capital MM is the month, while a small mm would print minutes.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// ---- Rows ----

// A row with its text in column 0 and a value in column 2.
void infoRow(const QString& Text, const QString& Value = {}) {
    PrintWorksheetRow(Text, QString(), Value, QString(), QString(), QString(), true);
}
// The number picks the label's text, so the primary and secondary heating sections, which pass the
// same numbers (206 to 214), share one wording. Changing a text changes both sections in both
// generations.
void labelRow(int Label, const QString& Value = {}) {
    infoRow(WorksheetLabel(Label), Value);
}
// The decimal figures of both generations are formatted here, so another precision would show in
// the SAP 9.70 sections as well as in the SAP 2005 ones.
QString fixed(double Value) {
    return V98Number(Value, 2);
}
QString whole(int Value) {
    return QString::number(Value);
}
// Entry is handed on as it stands. A caller whose codes count from one has to subtract one first,
// as the Irish heating rows do.
template <std::size_t N, typename Index>
QString tableText(const std::array<QStringView, N>& Table, Index Entry) {
    return TableEntry(Table, Entry).toString();
}

// The base font and left alignment every section starts with.
void startSection() {
    // Font and alignment are shared print state which the section before may have changed, so each
    // section sets them again. Without a canvas only the font is set.
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
}

// ---- The two generations ----

struct Sap2005Pages {
    using Dwelling = TSAP_V98_Dwelling;
    using Opening = TGlassElementV98;

    // The dwelling of the worksheet being printed.
    static const Dwelling* dwelling() {
        return V98WorksheetDwelling(WorksheetDwellingRule::Direct);
    }

    // These accessors give one name to fields the two dwelling classes name differently, so that
    // the water heating and database rows can be written once.
    static double tankInsulation(const Dwelling& d) { return d.HotWaterTankInsulationThickness; }
    static Jackets tankJacket(const Dwelling& d) { return d.HotWaterTankInsulationType; }
    static double tankVolume(const Dwelling& d) { return d.TankVolumeRealToUseInCalculation; }
    static QDate databaseDate() { return gSapModel.PCDBDate2009; }

    static std::vector<V98WorksheetOpening> openings(const Dwelling& d) {
        return V98WorksheetOpenings(d);
    }
    static QString openingName(const Dwelling& d, const Opening& o) { return V98OpeningText(d, o); }
    static QString orientationName(const Opening& o) {
        return tableText(BuildingFaceNames, o.FaceOfBuilding);
    }
    static double openingUvalue(const Opening& o) { return o.GetGlassUvalue(true); }
    // The opening's identity: its indexes and the worksheet kind, whose worksheets each place
    // their own list.
    static QString openingIdentity(int Kind, int Type, int Element, int Index) {
        return RowIdentity(u"a", Kind, Type, Element, Index, gSapReport.SAPWorksheetKind);
    }

    static void printThermalBridgeSource(const Dwelling& d) {
        // The order of the tests decides the text. A coefficient entered by the user comes first,
        // and then neither the country nor this flag matters. Only a calculated one is described
        // by its detailing, with Scotland naming its own scheme.
        const bool robust =
            d.AllDetailsAreRobust == AllDetailsAreRobustType::id_AllDetailsAreRobust;
        QString text;
        if (d.UserSpecifiedHtb)
            text = QStringLiteral("Source of HTB : user entered %1")
                       .arg(fixed(d.UserSpecifiedHtbValue));
        else if (d.Country == Countries::id_Scotland)
            text = robust ? QStringLiteral("Source of HTB : calculated : new dwelling with "
                                           "\"Accredited Construction Details (Scotland)\"")
                          : QStringLiteral("Source of HTB : calculated : dwelling, detailing is "
                                           "NOT \"Accredited Construction Details (Scotland)\"");
        else
            text = robust
                       ? QStringLiteral(
                             "Source of HTB : calculated : new dwelling with \"Robust Detailing\"")
                       : QStringLiteral(
                             "Source of HTB : calculated : dwelling, detailing is NOT \"Robust\"");
        infoRow(text);
    }

    // The room heater whose efficiency the manufacturer declared, as the primary system
    // (a source of efficiency not given) and as the secondary.
    static void printDeclaredRoomHeater(const QString& Make, const QString& Model, double Declared,
                                        int TestMethod) {
        // The primary and the secondary system each pass their own four fields, so a change to
        // these five rows shows in both sections.
        infoRow(QStringLiteral("Boiler efficiency based on manufacturer's declared efficiency."));
        infoRow(QStringLiteral("Boiler Make : %1").arg(Make));
        infoRow(QStringLiteral("Boiler Model : %1").arg(Model));
        infoRow(QStringLiteral("Declared efficiency : %1").arg(fixed(Declared)));
        infoRow(QStringLiteral("BS Test Method : %1")
                    .arg(tableText(SolidFuelApplianceStandards, TestMethod)));
    }
    static bool printOtherEfficiencySource(const Dwelling& d) {
        // The caller comes here for every source it has no case for, so the undefined source is
        // tested again. Without the manufacturer's flag nothing is printed and the section goes on
        // without a source row.
        if (d.SourceOfBoilerEff != SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs ||
            !d.PrimaryRoomHeatingUseManuSEDBUK)
            return false;
        printDeclaredRoomHeater(d.PrimaryRoomHeatingBoilerMake, d.PrimaryRoomHeatingBoilerModel,
                                d.PrimaryRoomHeatingDeclaredSEDBUK, d.PrimaryRoomHeaterTestMethod);
        return true;
    }
    // The secondary system's efficiency: the manufacturer's declared room heater, else box (84).
    static void printSecondaryEfficiency(const Dwelling& d) {
        // With a declared room heater the plain efficiency row is left out, since the declared
        // figure stands among the five rows printed instead.
        if (d.SecondHeatingUseManuSEDBUK)
            printDeclaredRoomHeater(d.SecondHeatingBoilerMake, d.SecondHeatingBoilerModel,
                                    d.SecondHeatingDeclaredSEDBUK, d.SecondHeaterTestMethod);
        else
            infoRow(QStringLiteral("Space heating efficiency (%)"), fixed(d.Box[84]));
    }
    // Only the SAP 9.70 dwellings of the Republic of Ireland print other primary heating rows.
    static bool printIrishHeating(const Dwelling&) { return false; }
};

// Offers the same static names as Sap2005Pages, which is all that the section templates rely on;
// there is no common base class. A member newly used by a template has to be added to both
// structs, with an empty body where a generation has nothing to print, or one of the two
// instantiations fails to compile.
struct Sap970Pages {
    using Dwelling = TDwelling;
    using Opening = TGlassElementOld;

    static const Dwelling* dwelling() { return SelectedDwelling(); }

    static double tankInsulation(const Dwelling& d) { return d.InsulationThickness; }
    static Jackets tankJacket(const Dwelling& d) { return d.InsulationType; }
    static double tankVolume(const Dwelling& d) { return d.TankVolumeReal; }
    static QDate databaseDate() { return ProductDatabaseDate(); }

    static std::vector<V97WorksheetOpening> openings(const Dwelling& d) {
        return V97WorksheetOpenings(d);
    }
    static QString openingName(const Dwelling&, const Opening& o) {
        return o.getGlassElementTypeName() + o.getzGlassElementName(true);
    }
    static QString orientationName(const Opening& o) {
        return tableText(CompassNames, o.Orientation);
    }
    static double openingUvalue(const Opening& o) { return o.getGlassUvalue(); }
    // The worksheet kind is left out, unlike in the SAP 2005 identity, because the dwelling shown
    // here is the selected one whatever kind is being printed.
    static QString openingIdentity(int Kind, int Type, int Element, int Index) {
        return RowIdentity(u"a", Kind, Type, Element, Index);
    }

    // The empty body lets the shared construction section make the call without asking which
    // generation it is printing.
    static void printThermalBridgeSource(const Dwelling&) {}
    static bool printOtherEfficiencySource(const Dwelling&) { return false; }
    static void printSecondaryEfficiency(const Dwelling& d) {
        infoRow(QStringLiteral("Space heating efficiency (%)"), fixed(d.Box[84]));
    }
    // A dwelling in the Republic of Ireland: its heating system and controls classes in place of
    // the other primary heating rows.
    static bool printIrishHeating(const Dwelling& d) {
        // False tells the shared section to print its usual rows. True tells it that the two class
        // rows are already printed and that it should end.
        if (d.Country != Countries::id_SoutherIreland)
            return false;
        // The stored classes count from one and the tables from zero: class 1 reads entry 0, class
        // 2 entry 1. The controls row below does the same.
        infoRow(QStringLiteral("Heating system : %1")
                    .arg(tableText(HeatingResponseDescriptions, d.SI_HeatingSystem - 1)));
        infoRow(QStringLiteral("Heating controls : %1")
                    .arg(tableText(ControlTypeDescriptions, d.SI_HeatingControls - 1)));
        return true;
    }
};

// ---- Construction elements ----

template <class Pages> SectionResult constructionElements() {
    startSection();
    // Asked before the first row is printed, so that a section refused here leaves nothing of
    // itself on the page.
    if (!SectionBeginsPage())
        return SectionResult::PageFull;
    const typename Pages::Dwelling* d = Pages::dwelling();
    // Without a dwelling the section answers complete, so that the report goes on to the next one
    // instead of waiting for rows that cannot come.
    if (d == nullptr)
        return SectionResult::Complete;
    PrintWorksheetHeading(QStringLiteral("Additional information"));
    PrintWorksheetHeading(QStringLiteral("Construction elements"));
    PrintV98ColumnTitles(QStringLiteral("Area"), QStringLiteral("U-value"),
                         QStringLiteral("Perimeter, P/A"));
    PrintV98ColumnTitles(QStringLiteral("(m²)"), QStringLiteral("(W/m²K)"), QStringLiteral("(m)"));
    if (d->ElementCollection) {
        const ElementList& elements = *d->ElementCollection;
        // Scanning the whole collection once for each type groups the rows by element type and
        // keeps the collection's order within a type. With elements of types 3, 1 and 3 the second
        // is printed first, then the first and the third. An element whose type lies outside 1 to
        // 19 is not printed, so a new type needs a higher upper limit.
        for (int type = 1; type <= 19; ++type) {
            for (int e = 0; e < elements.count(); ++e) {
                const TElement& element = *elements.object(e);
                // A UA of exactly zero drops the element's row and its description together.
                if (static_cast<int>(element.ElementType) != type || element.getUA() == 0)
                    continue;
                QString uValue = fixed(element.getFactoredUvalue());
                // The resistance of an unheated space is added in brackets behind the U-value, in
                // the same column, and only where there is one.
                if (element.getThermalResOfUnheatedSpace() != 0)
                    uValue = QStringLiteral("%1 (Ru=%2)")
                                 .arg(uValue, fixed(element.getThermalResOfUnheatedSpace()));
                const double perimeter = element.getPerimeter();
                // Perimeter and ratio share one column: 40 m around a net area of 80 m² gives 40
                // and 0.5. Without a perimeter the column stays empty rather than showing zeros.
                const QString perimeterText =
                    perimeter > 0
                        ? QStringLiteral("%1, %2").arg(fixed(perimeter),
                                                       fixed(Over(perimeter, element.getNetArea())))
                        : QString();
                PrintWorksheetRow(ElementTypeName(element.ElementType), QString(),
                                  fixed(element.getNetArea()), uValue, perimeterText, QString(),
                                  true);
                PrintV98Description(element.Description);
            }
        }
    }
    AdvanceLines(1);
    Pages::printThermalBridgeSource(*d);
    // The section always has a page of its own, so it is complete where it is.
    return SectionResult::Complete;
}

// ---- Dimensions and water heating ----

template <class Pages> SectionResult dimensions() {
    // Does not ask for a new page, so these rows can follow the section before on the same page.
    // The same goes for the water heating and the two space heating sections.
    startSection();
    const typename Pages::Dwelling* d = Pages::dwelling();
    if (d == nullptr)
        return SectionResult::Complete;
    PrintWorksheetHeading(QStringLiteral("Dimensions"));
    labelRow(215, fixed(d->LivingArea));
    return EndV98Section();
}

template <class Pages> SectionResult waterHeating() {
    startSection();
    const typename Pages::Dwelling* d = Pages::dwelling();
    if (d == nullptr)
        return SectionResult::Complete;
    PrintWorksheetHeading(QStringLiteral("Water heating energy requirements"));
    // Worked out ahead of the storage test because the off-peak row after that block needs it too.
    const bool boilerFed = d->TankHeater == HotWaterHeatings::id_BoilerFeedz ||
                           d->TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler;
    // Hot water made at the point of use, or a system without storage, leaves out the insulation,
    // heater, pipework and thermostat rows as a block. The heading is already printed by then and
    // stays.
    if (!IsInstantHotWaterAtPointOfUse(d->HotWaterSource) &&
        !HasNoHotWaterStorage(d->HotWaterSource, d->CombiBoilerType, Pages::tankVolume(*d), 0)) {
        labelRow(216, fixed(Pages::tankInsulation(*d)));
        // An insulation type that is neither foam nor jacket adds no row, and only the thickness
        // above is shown.
        if (Pages::tankJacket(*d) == Jackets::id_Foam)
            labelRow(190);
        else if (Pages::tankJacket(*d) == Jackets::id_Jacket)
            labelRow(191);
        // At most one heater row is printed. The rows for insulated primary pipework and the
        // cylinder thermostat belong to a boiler-fed store, so their flags are ignored for an
        // immersion heater.
        if (d->TankHeater == HotWaterHeatings::id_SingleElecImmersion) {
            labelRow(192);
        } else if (d->TankHeater == HotWaterHeatings::id_DualElecImmersion) {
            labelRow(193);
        } else if (boilerFed) {
            labelRow(194);
            if (d->InsulatedPrimary)
                labelRow(195);
            if (d->zCylinderStat)
                labelRow(196);
        }
    }
    // Stands outside the storage block: a dwelling without a store still gets this row when its
    // flag is set, but a boiler-fed one does not, even with the flag set.
    if (d->OffPeakElecImmers && !boilerFed)
        labelRow(197);
    return EndV98Section();
}

// ---- Primary and secondary space heating ----

// Whole months of 30.4375 days between the database's date and today, either way round.
int monthsSince(const QDate& Date) {
    // An undated database counts as zero months old, which keeps the caller from printing the age
    // row.
    if (!Date.isValid())
        return 0;
    // The sign is dropped, so a clock set earlier than the database's date gives an age as well.
    // Rounding is downwards: 30 days give 0 months, 31 days give 1, and 100 days (3.29) give 3.
    const double days = std::fabs(static_cast<double>(Date.daysTo(Today())));
    return static_cast<int>(std::floor(days / 30.4375));
}

template <class Pages> void printDatabaseBoiler(const typename Pages::Dwelling& d) {
    // A database boiler without its record or maker prints none of the database rows.
    if (!d.Boiler || !d.BoilerMaker)
        return;
    // One date serves both the source row and the age row, so the two cannot disagree.
    const QDate date = Pages::databaseDate();
    infoRow(QStringLiteral("Boiler efficiency based on BRE Boiler Database, date %1.")
                .arg(date.toString(kDateFormat)));
    if (const int months = monthsSince(date); months >= 1) {
        PrintWorksheetStyledRow(
            QStringLiteral("The BRE Boiler Database is %1 months out of data.").arg(months),
            QString(), QString(), QString(), QString(), QString(), FontStyle::Bold, {}, {}, {}, {},
            {});
        // Puts the base font back after the bold row, so that the index, manufacturer and model
        // rows do not depend on what the styled row leaves set.
        SetBasePrintFont();
    }
    infoRow(QStringLiteral("Index : %1").arg(d.Boiler->Index));
    // Both names go in with one arg call, which replaces the markers in a single pass. With
    // chained calls a name containing a percent sign and a digit could be taken for a marker.
    infoRow(
        QStringLiteral("Manufacturer : %1 / %2").arg(d.BoilerMaker->Name, QString(d.Boiler->Manu)));
    infoRow(QStringLiteral("Model : %1 / %2")
                .arg(QString(d.Boiler->Model), QString(d.Boiler->Quaifier)));
}

// Prints the rows of exactly one source. A database source without its record ends with no rows
// and does not fall back to the Table 4 text. A source without a case goes to the generation's own
// routine, which for SAP 9.70 prints nothing.
template <class Pages> void printEfficiencySource(const typename Pages::Dwelling& d) {
    switch (d.SourceOfBoilerEff) {
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK:
        infoRow(QStringLiteral("Boiler efficiency based on manufacturer's declared SEDBUK value."));
        infoRow(QStringLiteral("Boiler Make : %1").arg(d.BoilerMake));
        infoRow(QStringLiteral("Boiler Model : %1").arg(d.BoilerModel));
        infoRow(QStringLiteral("Declared SEDBUK : %1").arg(fixed(d.DeclaredSEDBUK)));
        return;
    case SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs:
        printDatabaseBoiler<Pages>(d);
        return;
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault:
        infoRow(QStringLiteral("Boiler efficiency taken from values in Table 4."));
        return;
    default:
        Pages::printOtherEfficiencySource(d);
        return;
    }
}

template <class Pages> SectionResult primaryHeating() {
    startSection();
    const typename Pages::Dwelling* found = Pages::dwelling();
    if (found == nullptr)
        return SectionResult::Complete;
    const typename Pages::Dwelling& d = *found;
    PrintWorksheetHeading(QStringLiteral("Primary space heating"));
    // The call prints while it answers, so it has to come after the heading and before the first
    // common row.
    if (Pages::printIrishHeating(d))
        return EndV98Section();
    infoRow(QStringLiteral("Group : %1").arg(tableText(HeatingGroupNames, d.PrimeHeatingGroup)));
    infoRow(QStringLiteral("Fuel : %1").arg(d.PrimeFuelName));
    // Decides two things: here the CHP fuel, if CHP supplies a part of the heat, takes the place
    // of the sub-group and system rows, and further down another box supplies the efficiency
    // figure.
    const bool community = d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
    if (community) {
        if (d.FractionHeatFromCHP != 0)
            infoRow(QStringLiteral("CHP Fuel : %1").arg(d.CHPFuelName));
    } else {
        infoRow(QStringLiteral("Sub-group : %1").arg(d.PrimeSubGroupName));
        infoRow(QStringLiteral("System : %1").arg(d.PrimeTypeName));
    }
    printEfficiencySource<Pages>(d);
    // Community heating shows box 82 under a numbered label, any other system box 83 as its space
    // heating efficiency. Label and box have to be changed together.
    if (community)
        labelRow(254, fixed(d.Box[82]));
    else
        infoRow(QStringLiteral("Space heating efficiency (%)"), fixed(d.Box[83]));
    infoRow(QStringLiteral("Water heating efficiency (%)"), fixed(d.PrimeWaterEff));
    labelRow(206, whole(d.PrimTable4HeatingType));
    labelRow(207, fixed(d.PrimeResponc));
    labelRow(208, whole(d.PrimeNumberOfPumps));
    if (d.PrimeFanAssisted)
        labelRow(210);
    // The controls' name is joined to the label in the text column, not set in the value column.
    // Nothing is put between the two, so any space has to come from the label's text.
    infoRow(WorksheetLabel(211) + d.PrimeControlsName);
    labelRow(212, whole(d.PrimeControl));
    labelRow(213, fixed(d.PrimeControlEff));
    labelRow(214, fixed(d.PrimeControlTemp));
    return EndV98Section();
}

template <class Pages> SectionResult secondaryHeating() {
    startSection();
    const typename Pages::Dwelling* found = Pages::dwelling();
    if (found == nullptr)
        return SectionResult::Complete;
    const typename Pages::Dwelling& d = *found;
    // Tested before the heading, so a dwelling without secondary heat leaves no empty section
    // behind. As no row has been printed, the section returns here without going through
    // EndV98Section.
    if (d.SecondFraction == 0)
        return SectionFitResult(true);
    PrintWorksheetHeading(QStringLiteral("Secondary space heating"));
    infoRow(QStringLiteral("Group : %1").arg(tableText(HeatingGroupNames, d.SecondHeatingGroup)));
    infoRow(QStringLiteral("Fuel : %1").arg(d.SecondFuelName));
    infoRow(QStringLiteral("Sub-group : %1").arg(d.SecondSubGroupName));
    infoRow(QStringLiteral("System : %1").arg(d.SecondTypeName));
    // The generation chooses between one efficiency row and the declared room heater's five, so
    // the height of this section differs between dwellings.
    Pages::printSecondaryEfficiency(d);
    labelRow(206, whole(d.SecondTable4HeatingType));
    labelRow(207, fixed(d.SecondResponc));
    labelRow(208, whole(d.SecondNumberOfPumps));
    labelRow(209, whole(d.SecondNumberOfBoilers));
    if (d.SecondFanAssisted)
        labelRow(210);
    infoRow(WorksheetLabel(211) + d.SecondControlsName);
    labelRow(212, whole(d.SecondControl));
    labelRow(213, fixed(d.SecondControlEff));
    labelRow(214, fixed(d.SecondControlTemp));
    return EndV98Section();
}

// ---- Windows, doors and rooflights ----

// The opening list's own columns while the object lives: orientation, frame type, air gap and
// U-value at the right of the page, the names on the rest.
class OpeningColumns {
public:
    // The shared columns are copied before the body overwrites them, so that the destructor can
    // put them back.
    OpeningColumns() : m_saved(gPrint.GlobalWorksheetColumns) {
        auto& columns = gPrint.GlobalWorksheetColumns;
        columns[0] = LeftMarginInches(false);
        // The sample joins the widest text expected in each of the four right-hand columns, with
        // xx as the gap, and the block is set against the right margin. On a page 8 inches wide
        // with a right margin of 0.5 and a sample of 4 it starts at 3.5. Columns 1 and 2 start at
        // the same place, which leaves the opening's name all the width to the left.
        columns[1] = columns[2] =
            gPrint.GlobalPageWidthInches - RightMarginInches(false) -
            TextWidthInches(
                QStringLiteral("South/WestxxMetal 12mm thermal breakxxAir GapmmxxUvaluexxXXX"));
        // Each further column starts one sample text to the right of the one before. These samples
        // are pieces of the long one above, so a longer text has to be changed in both places or
        // the last column moves off the margin.
        columns[3] = columns[2] + TextWidthInches(QStringLiteral("South/Westxx"));
        columns[4] = columns[3] + TextWidthInches(QStringLiteral("Metal 12mm thermal breakxx"));
        columns[5] = columns[4] + TextWidthInches(QStringLiteral("Air Gapxx"));
    }
    // Runs on every way out of the section, the early returns included, so later sections find the
    // usual worksheet columns again.
    ~OpeningColumns() { gPrint.GlobalWorksheetColumns = m_saved; }
    // A copy would write the saved columns back a second time, at the end of its own life, so
    // copying is ruled out.
    OpeningColumns(const OpeningColumns&) = delete;
    OpeningColumns& operator=(const OpeningColumns&) = delete;

private:
    decltype(gPrint.GlobalWorksheetColumns) m_saved;
};

template <class Pages> SectionResult openings(SAPPageContext& Context) {
    // Comes before the columns object because its constructor measures sample texts, and their
    // widths depend on the font in force.
    SetBasePrintFont();
    // Has to be a named object: an unnamed one would be destroyed at once and the rows would print
    // on the old columns.
    const OpeningColumns columns;
    startSection();
    if (!SectionBeginsPage())
        return SectionResult::PageFull;
    const typename Pages::Dwelling* found = Pages::dwelling();
    if (found == nullptr)
        return SectionResult::Complete;
    const typename Pages::Dwelling& d = *found;
    PrintWorksheetHeading(QStringLiteral("Windows, doors and rooflights"));
    // The column titles are printed ahead of the list on every call, so each page the list runs on
    // to carries them again.
    PrintWorksheetRow6(QString(), QString(), QStringLiteral("Orientation"),
                       QStringLiteral("Frame type"), QStringLiteral("Air gap"),
                       QStringLiteral("U-value"), QString(), true, false);
    PrintWorksheetRow6(QString(), QString(), QString(), QString(), QString(),
                       QStringLiteral("(W/m²K)"), QString(), true, false);
    AdvanceLines(1);
    // The row keys live in the report state and outlast this call, which is how the next page
    // knows the openings already placed.
    ContinuedList list(gSapReport.SAPWindowRowKeys, Context);
    bool placedOnPage = false;
    for (const auto& listed : Pages::openings(d)) {
        const QString identity = Pages::openingIdentity(listed.Kind, listed.GlassType,
                                                        listed.ElementIndex, listed.OpeningIndex);
        // A row the list does not want on this page is passed over before anything is printed, so
        // it takes no space.
        if (!list.drawsRow(identity))
            continue;
        const typename Pages::Opening* opening = listed.Opening;
        // The values print in the base font: the bold switch would make the values of a row
        // whose label is wrapped apart bold.
        PrintWorksheetRow6(Pages::openingName(d, *opening), QString(),
                           Pages::orientationName(*opening), tableText(FrameNames, opening->Frame),
                           opening->getAirGapDescription(), fixed(Pages::openingUvalue(*opening)),
                           QString(), false, true);
        // The description is printed before the list is told of the row, so that an opening and
        // its description count as one piece. A description of blanks only adds no line.
        if (!opening->Description.trimmed().isEmpty())
            PrintV98Description(opening->Description);
        // The first opening of a page is placed there however tall it is, so that an opening
        // taller than an empty page does not send the list on to page after page.
        if (!placedOnPage)
            list.rowPlaced(identity);
        else
            list.rowDrawn(identity);
        placedOnPage = true;
    }
    return SectionFitResult(false);
}

} // namespace

// The context is unnamed wherever a section keeps nothing between calls. Only the two openings
// routines pass it on, since their list continues over pages.
SectionResult DrawV98InfoConstructionElements(SAPPageContext&) {
    return constructionElements<Sap2005Pages>();
}
SectionResult DrawV97InfoConstructionElements(SAPPageContext&) {
    return constructionElements<Sap970Pages>();
}
SectionResult DrawV98InfoDimensions(SAPPageContext&) {
    return dimensions<Sap2005Pages>();
}
SectionResult DrawV97InfoDimensions(SAPPageContext&) {
    return dimensions<Sap970Pages>();
}
SectionResult DrawV98InfoWaterHeating(SAPPageContext&) {
    return waterHeating<Sap2005Pages>();
}
SectionResult DrawV97InfoWaterHeating(SAPPageContext&) {
    return waterHeating<Sap970Pages>();
}
SectionResult DrawV98InfoOpenings(SAPPageContext& Context) {
    return openings<Sap2005Pages>(Context);
}
SectionResult DrawV97InfoOpenings(SAPPageContext& Context) {
    return openings<Sap970Pages>(Context);
}
SectionResult DrawV98InfoPrimaryHeating(SAPPageContext&) {
    return primaryHeating<Sap2005Pages>();
}
SectionResult DrawV97InfoPrimaryHeating(SAPPageContext&) {
    return primaryHeating<Sap970Pages>();
}
SectionResult DrawV98InfoSecondaryHeating(SAPPageContext&) {
    return secondaryHeating<Sap2005Pages>();
}
SectionResult DrawV97InfoSecondaryHeating(SAPPageContext&) {
    return secondaryHeating<Sap970Pages>();
}
