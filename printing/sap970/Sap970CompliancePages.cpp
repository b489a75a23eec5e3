// The building-regulation sections of the SAP 9.70 report (19 to 24): the compliance summary, the
// requirement text, the elemental method, the target U-value method, the Carbon Index (Heat
// Energy Rating) method and the heating controls with the compliance statement. The country's
// texts are the compliance wording tables of sapmodel/texts/Sap970ComplianceTexts.h.

#include "printing/sap970/Sap970CompliancePages.h"
#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sap970/Sap970WorksheetRows.h"
#include "printing/sap970/Sap970WorksheetSections.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2005/sap970/Sap970Rules.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/Sap970ComplianceTexts.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"

namespace {

using namespace Sap970Rows;

// The country's entry of a compliance wording table.
QString countryText(const std::array<QStringView, 6>& Table, const TDwelling& d) {
    // The table is indexed by the country, so its six entries must stand in the order of the
    // Countries values. The view is turned into a string of its own before it is handed on.
    return TableEntry(Table, d.Country).toString();
}

// This test switches the limits, the wording and the direction of the energy rating check, and
// drops the opening area row and the target working.
bool irish(const TDwelling& d) {
    return d.Country == Countries::id_SoutherIreland;
}

QString passFail(bool Pass) {
    // PassFailStr takes a number, 1 for a pass and 0 for a failure.
    return PassFailStr(Pass ? 1 : 0);
}

// A U-value or area passes when, in whole hundredths, it is not above the requirement.
bool passesInHundredths(double Achieved, double Required) {
    // With a requirement of 0.35, an achieved 0.354 still counts as 35 hundredths and passes,
    // while 0.36 fails.
    return !ExceedsInHundredthsV97(Achieved, Required);
}

// The Carbon Index passes when the requirement is not above it in whole tenths; the Heat Energy
// Rating of the Republic of Ireland when it is not above its maximum in whole hundredths.
bool carbonIndexPasses(TDwelling& d) {
    // The two checks run in opposite directions, which is why the arguments change places. A Heat
    // Energy Rating must stay at or below its maximum, so 84 passes against 85. A Carbon Index
    // must reach its target, so 8.1 passes against 8.0 and 7.8 fails.
    if (irish(d))
        return passesInHundredths(d.getCarbonIndexRating(), d.getRequiredCI());
    return !ExceedsInTenthsV97(d.getRequiredCI(), d.getCarbonIndexRating());
}

// A text row whose text stands in column 1.
void column1Row(const QString& Text) {
    PrintV98Row({{}, Text, {}, {}, {}, {}});
}
// The base font is set again afterwards, so the rows that follow do not depend on what the bold
// row left behind. boldRow does the same for a text in column 0.
void boldColumn1Row(const QString& Text) {
    PrintWorksheetBoldRow(QString(), Text, {}, {}, {}, false, {});
    SetBasePrintFont();
}
void boldRow(const QString& Text) {
    PrintWorksheetBoldRow(Text, QString(), {}, {}, {}, false, {});
    SetBasePrintFont();
}

// The columns of the compliance summary and the elemental method: 1.5 inches between the value
// columns.
void setComplianceColumns() {
    // Changes the shared column positions in place, so they hold for every later row until
    // something sets them again. Measured from column 0, the value columns stand at 3.5, 5.0, 6.5
    // and 7.5 inches. Column 1 comes from a measured text width, so the font in force at the call
    // affects it.
    auto& columns = gPrint.GlobalWorksheetColumns;
    columns[1] = columns[0] + TextWidthInches(QStringLiteral("House type   "));
    columns[2] = columns[0] + 3.5;
    columns[3] = columns[2] + 1.5;
    columns[4] = columns[3] + 1.5;
    columns[5] = columns[4] + 1.0;
}

// Three title rows stacked into one heading. The third title stays empty because the verdict
// column has none.
void elementalColumnTitles() {
    PrintV98ColumnTitles(QStringLiteral("Required"), QStringLiteral("Achieved"), {});
    PrintV98ColumnTitles(QStringLiteral("U-value"), QStringLiteral("U-value"), {});
    PrintV98ColumnTitles(QStringLiteral("(W/m²K)"), QStringLiteral("(W/m²K)"), {});
}

// An elemental row: the required value, the achieved one ("n/a" for none) and the verdict.
struct ElementalValues {
    QString Required;
    QString Achieved;
    // Empty when there is no achieved value, so that a missing element reads as neither a pass nor
    // a failure.
    QString Verdict;
};
// Kind is the index into both arrays, so the required and the achieved figure belong to the same
// element group.
ElementalValues elementalValues(const TDwelling& d, int Kind) {
    const double achieved = d.AchievedElementsV1[Kind];
    const double required = d.RequiredElementsV1[Kind];
    // An achieved value of exactly 0 means the dwelling has nothing of this kind. Without this
    // case it would be printed as 0 and pass every limit.
    if (achieved == 0)
        return {Number(required), QStringLiteral("n/a"), {}};
    return {Number(required), Number(achieved), passFail(passesInHundredths(achieved, required))};
}

// The glazed area as a percentage of the floor area and in square metres.
QString areaText(const TDwelling& d, double Area) {
    // For 20 m² of glazing on a floor of 80 m² the share is 25 percent, followed by the 20 m² in
    // brackets. Both values go in with one arg call, and the percent sign after the first marker
    // is plain text because no digit follows it.
    return QStringLiteral("%1% (%2m²)")
        .arg(Number(Over(Area, d.TotalFloorArea) * 100), Number(Area));
}

// Rows 1 to 8 of the elemental table (with the names in column 0, or in column 1 for the
// elemental method), then the openings' average U-value and, outside the Republic of Ireland,
// their area. After each row the elemental method lists the descriptions of the elements that
// set its achieved value.
void printElementalRows(const TDwelling& d, bool InColumn1) {
    // Only the place of the name differs between the two uses; the values stay in the same
    // columns.
    const auto row = [InColumn1](const QString& Name, const ElementalValues& v) {
        PrintV98Row({InColumn1 ? QString() : Name,
                     InColumn1 ? Name : QString(),
                     v.Required,
                     v.Achieved,
                     v.Verdict,
                     {}});
    };
    // The row number is mapped to an array index by ComplianceRowElementKind and need not equal
    // it, whereas the table of names is simply counted from 0.
    for (int r = 1; r <= 8; ++r) {
        const int kind = ComplianceRowElementKind(r);
        row(TableEntry(ComplianceElementGroupNames, r - 1).toString(), elementalValues(d, kind));
        // The summary stops at the values. The descriptions are listed only for the elemental
        // method, and only when the dwelling has an element collection.
        if (!InColumn1 || !d.ElementCollection)
            continue;
        const ElementTypes type = ComplianceRowElementType(r);
        for (int e = 0; e < d.ElementCollection->count(); ++e) {
            const TElement& element = *d.ElementCollection->object(e);
            // The U-values are compared exactly, so an element is found only if the achieved value
            // is a copy of its factored U-value, not a rounded or averaged one. Several elements
            // sharing that value are all listed.
            if (element.ElementType != type || element.Description.isEmpty() ||
                element.getFactoredUvalue() != d.AchievedElementsV1[kind])
                continue;
            // The description is indented a tenth of an inch under the name and wrapped before the
            // value columns. Passing the page position itself lets the wrapped text move it down,
            // so the next row starts below.
            const double x = gPrint.GlobalWorksheetColumns[1] + 0.1;
            PrintWrappedText(gPrint.GlobalPrintY, element.Description, true, x,
                             gPrint.GlobalWorksheetColumns[2], {});
        }
    }
    if (InColumn1)
        column1Row(QStringLiteral("Windows, doors and rooflights"));
    else
        TextRow(QStringLiteral("Windows, doors and rooflights"));
    // Index 8 holds the average U-value of the openings and is judged like the element rows.
    row(QStringLiteral("    Average U-value"), elementalValues(d, 8));
    if (irish(d))
        return;
    // Index 9 holds areas in square metres, not U-values, so it cannot go through elementalValues.
    const double achieved = d.AchievedElementsV1[9];
    const double required = d.RequiredElementsV1[9];
    // The areas are compared in hundredths of a square metre. The percentages are for display and
    // play no part in the verdict.
    row(QStringLiteral("    Max % of floor area"),
        {areaText(d, required), achieved == 0 ? QStringLiteral("n/a") : areaText(d, achieved),
         achieved == 0 ? QString() : passFail(passesInHundredths(achieved, required))});
}

// Second is the word above the achieved value, "Average" in the summary and "Actual" in the
// method's own section. The Irish titles do not use it.
void carbonIndexColumnTitles(const TDwelling& d, const QString& Second) {
    if (irish(d)) {
        PrintV98ColumnTitles(QStringLiteral("Max Heat"), QStringLiteral("Actual Heat"), {});
        PrintV98ColumnTitles(QStringLiteral("Energy Rating"), QStringLiteral("Energy Rating"), {});
    } else {
        PrintV98ColumnTitles(QStringLiteral("Target"), Second, {});
        PrintV98ColumnTitles(QStringLiteral("Carbon Index"), QStringLiteral("Carbon Index"), {});
    }
}

// The reasons the dwelling fails, in the order of the list.
QStringList failureReasons(const TDwelling& d) {
    // The list may come back empty. The summary asks for it only when OtherFail is set, and prints
    // each entry as one text row.
    QStringList reasons;
    const auto add = [&reasons](bool Holds, const QString& Text) {
        if (Holds)
            reasons << Text;
    };
    // The Irish limits are written into the texts here, while the other countries take theirs from
    // the label table. The boiler reason is given outside the Republic of Ireland only.
    if (irish(d)) {
        add(d.RoofToHigh, QStringLiteral("· The U-value of one or more roof elements is greater "
                                         "then 0.25W/m²K"));
        add(d.ExpWallToHigh, QStringLiteral("· The U-value of one or more exposed wall elements is "
                                            "greater then 0.37W/m²K"));
        add(d.ExpFloorToHigh, QStringLiteral("· The U-value of one or more exposed floor elements "
                                             "is greater then 0.37W/m²K"));
        add(d.GroundFloorToHigh, QStringLiteral("· The U-value of one or more ground floor "
                                                "elements is greater then 0.37W/m²K"));
    } else {
        add(d.RoofToHigh, Label(240));
        add(d.ExpWallToHigh, Label(241));
        add(d.ExpFloorToHigh, Label(245));
        add(d.GroundFloorToHigh, WorksheetLabel(246, QStringLiteral("0.7")));
        add(d.BoilerFail,
            QStringLiteral("The Boiler is not condensing and/or has an efficiency below 86%."));
    }
    // From here on the reasons apply to every country. A value of exactly 100 is accepted.
    add(d.VentValues[6] < 100, Label(247));
    // The pipework, thermostat and insulation reasons make sense only where hot water is stored,
    // so point-of-use heating and sources without a store skip all four.
    if (!IsInstantHotWaterAtPointOfUse(d.HotWaterSource) &&
        !HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType, d.TankVolumeReal, 0)) {
        add(!d.InsulatedPrimary, Label(248));
        add(!d.zCylinderStat, Label(249));
        // Each kind of insulation has its own least thickness and the limit itself is accepted:
        // foam at 35 gives no reason, foam at 34 does. The same holds for a jacket at 112.
        add(d.InsulationType == Jackets::id_Foam && d.InsulationThickness < 35, Label(250));
        add(d.InsulationType == Jackets::id_Jacket && d.InsulationThickness < 112, Label(251));
    }
    add(d.PrimeUnAcceptable, Label(252));
    // A secondary system that supplies no share of the heating cannot cause a failure.
    add(d.SecondFraction != 0 && d.SecondUnAcceptable, Label(253));
    // Holds when both other methods have failed and the elemental method has not, so the
    // unsuitable heating system is what stands in the way. The sentence is split over two entries
    // because each entry becomes one printed row.
    if (d.HeatingNotSuitableForElemetelMethod && d.CIFail && d.TargetFail && !d.ElFail) {
        reasons << QStringLiteral(
            "The heating system with the Elemental Method must use an efficient oil or gas "
            "boiler, ");
        reasons << QStringLiteral("heat pump, community heating with CHP, biogas or biomass fuel.");
    }
    return reasons;
}

// One element above its limit is enough to keep both the target U-value and the Carbon Index
// sections from being shown, even when the method itself passes.
bool anElementTooHigh(const TDwelling& d) {
    return d.RoofToHigh || d.ExpWallToHigh || d.GroundFloorToHigh || d.ExpFloorToHigh;
}

// Callers read the flag before they start the section, so the answer rests on the state of the
// page at entry. PageFull tells the report that a section which did not begin the page needs a new
// one; the preview has no such need.
SectionResult firstOnPageResult(bool First) {
    return First || gSapReport.SAPSectionPreview ? SectionResult::Complete
                                                 : SectionResult::PageFull;
}

// ---- Target U-value method ----

// The target working of the page: the target before adjustments, each adjustment that applies
// and the target after it.
void printTargetWorking(TDwelling& d) {
    // England, Jersey and Wales share one formula and Scotland has another. For any other country
    // no formula is printed and the working begins with the result line.
    const Countries country = d.Country;
    const bool england = country == Countries::id_England || country == Countries::id_Jersey ||
                         country == Countries::id_Wales;
    const bool scotland = country == Countries::id_Scotland;
    AdvanceLines(1);
    const QString ar = Number(d.TotalRoofArea);
    const QString at = Number(d.TotalExposedArea);
    const QString agf = Number(d.TotalGroundFloorArea);
    const QString af = Number(d.TotalFloorArea);
    if (england) {
        TextRow(QStringLiteral("Target U-value prior to adjustments = [0.35 - 0.19(Ar/At) - "
                               "0.10(Agf/At) + 0.413(Af/At)]"));
        // Repeats the formula with the dwelling's figures; the exposed area fills all three places
        // marked %2. For a roof of 50, an exposed area of 200, a ground floor of 50 and a total
        // floor of 100 it reads 0.35 - 0.0475 - 0.025 + 0.2065, which is 0.484.
        TextRow(QStringLiteral("Target U-value prior to adjustments = [0.35 - 0.19(%1/%2) - "
                               "0.10(%3/%2) + 0.413(%4/%2)]")
                    .arg(ar, at, agf, af));
    } else if (scotland) {
        TextRow(QStringLiteral("Target U-value prior to adjustments = [0.30 - 0.14(Ar/At) - "
                               "0.05(Agf/At) + 0.425(Af/At)]"));
        // The same areas of 50, 200, 50 and 100 give 0.30 - 0.035 - 0.0125 + 0.2125, which is
        // 0.465.
        TextRow(QStringLiteral("Target U-value prior to adjustments = [0.30 - 0.14(%1/%2) - "
                               "0.05(%3/%2) + 0.425(%4/%2)]")
                    .arg(ar, at, agf, af));
    }
    const auto result = [](const QString& Text, double T) {
        C2Row(Text, QStringLiteral(" = %1").arg(Number(T, 3)));
    };
    // This running value serves the printed working only. The verdict reads getTargetUValue, so a
    // step added or reordered here changes the explanation and not the outcome, and the two must
    // be kept in step.
    double t = d.getUnmodifiedTargetUValue();
    result(QStringLiteral("Target U-value prior to adjustments"), t);
    if (d.getUseBoilerEffAgainstFabric()) {
        if (scotland) {
            // Scotland gets a sentence in place of the correction, and the running value stays as
            // it was.
            TextRow(QStringLiteral("No correction for boiler efficiency"));
        } else {
            TextRow(QStringLiteral("fe = Proposed boiler SEDBUK / Reference boiler SEDBUK"));
            // The newer reference efficiencies are used only for England and Wales, and there only
            // when the flag for the earlier rules is off. Jersey takes the older ones in any case.
            const bool olderRules = d.PreApril1st2005z || (country != Countries::id_England &&
                                                           country != Countries::id_Wales);
            // The two efficiencies are shown to explain the factor. The factor itself is the
            // stored BoilerModifier and is not divided out here.
            TextRow(
                QStringLiteral("fe = %1% / %2% = %3")
                    .arg(Number(d.SpaceHeatingUnadjustedEfficiency),
                         Number(MinimumBoilerEfficiency(FuelCodeFromNameV97(d.PrimeFuelName, true),
                                                        d.HotWaterSource, olderRules)),
                         Number(d.BoilerModifier, 3)));
            // With a modifier of 1.05 a target of 0.484 becomes 0.508.
            t *= d.BoilerModifier;
            result(QStringLiteral("Target U-value adjusted for boiler efficiency"), t);
        }
    }
    if (d.HeatingNotSuitableForElemetelMethod) {
        TextRow(QStringLiteral("Because of the type of boiler and/or fuel the Target U-value is "
                               "decreased by dividing by 1.15"));
        // Dividing makes the target stricter: 0.484 becomes 0.421.
        t /= 1.15;
        result(QStringLiteral("Target U-value adjusted for boiler and/or fuel"), t);
    }
    if (d.getAllFramesAreMetal()) {
        TextRow(QStringLiteral("Because all the windows have metal frames the Target U-value is "
                               "increased by multiplying by 1.03"));
        // The allowance for metal frames relaxes the target: 0.484 becomes 0.499.
        t *= 1.03;
        result(QStringLiteral("Target U-value adjusted for metal window frames"), t);
    }
    if (d.Reduction > 0) {
        TextRow(QStringLiteral("The Target U-value is increased by %1 because the galzing facing "
                               "south exceeds that facing north")
                    .arg(Number(d.Reduction, 3)));
        // The solar allowance is an amount in W/m²K and not a factor. It is added last, so none of
        // the factors above scales it.
        t += d.Reduction;
        result(QStringLiteral("Target U-value adjusted for south facing glazing"), t);
    }
    AdvanceLines(1.5);
}

// A row of the target method's construction list: the values, then the name word-wrapped from
// column 0 on the row's line.
void printTargetRow(const QString& Name, const QString& Area, const QString& Uvalue,
                    const QString& UA, const QString& Description) {
    // The values are printed first with the name left out, because the name may need several lines
    // and is set separately.
    PrintV98Row({{}, QStringLiteral(" "), Area, Uvalue, UA, {}});
    // Goes back to the line of the values, so the name begins beside them.
    AdvanceLines(-1);
    const auto& columns = gPrint.GlobalWorksheetColumns;
    // A copy of the position takes the wrapping, so the page position still marks the row's own
    // line when the two are compared below.
    double bottom = gPrint.GlobalPrintY;
    PrintWrappedText(bottom, Name, true, columns[0], columns[2] - 1, {});
    // The next row starts below the lower of the two: the end of the wrapped name or one line
    // under the values. A name of three lines therefore pushes it down three lines, and an empty
    // name still leaves the values their line.
    gPrint.GlobalPrintY = std::max(bottom, gPrint.GlobalPrintY + gPrint.GlobalLineHeight);
    // A description made up only of blanks is left out, so it does not take up a line.
    if (!Description.trimmed().isEmpty())
        PrintV98Description(Description);
}

} // namespace

// The target method prints this before the first row it places on a page, so a construction list
// that runs over several pages has the heading on each of them.
void DrawV97ConstructionElementsHeading() {
    boldRow(QStringLiteral("Construction elements"));
    PrintV98ColumnTitles(QStringLiteral("Area"), QStringLiteral("U-value"),
                         QStringLiteral("A x U"));
    PrintV98ColumnTitles(QStringLiteral("(m²)"), QStringLiteral("(W/m²K)"),
                         QStringLiteral("(W/K)"));
}

SectionResult DrawV97ComplianceSummary(SAPPageContext&) {
    // Read before the section starts, so that nothing done in starting it can alter the answer
    // given at the end.
    const bool first = gSapReport.SAPFirstSectionOnPage;
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    // The getters of the ratings are not const, so the constness has to be cast away to call them.
    // This relies on the dwelling not having been created as a const object.
    auto& d = const_cast<TDwelling&>(*found);
    DrawProjectHeader(false, KivoProducts::id_SAP);
    SetBasePrintFont();
    // Must come before the first title or row, since these take their positions from the shared
    // columns.
    setComplianceColumns();
    PrintWorksheetHeading(countryText(ElementalMethodHeadings, d));
    elementalColumnTitles();
    printElementalRows(d, false);
    AdvanceLines(1);
    PrintWorksheetHeading(countryText(CarbonIndexMethodNames, d));
    carbonIndexColumnTitles(d, QStringLiteral("Average"));
    // A Carbon Index that is not above 0 gets no verdict, in the way a missing element gets none
    // in the table above.
    PrintV98Row({{},
                 {},
                 d.getRequiredCIAsString(),
                 d.getCarbonIndexRatingAsStr(),
                 d.getCarbonIndexRating() > 0 ? passFail(carbonIndexPasses(d)) : QString(),
                 {}});
    AdvanceLines(2);
    if (d.OtherFail) {
        TextRow(countryText(FailHeadings, d));
        for (const QString& reason : failureReasons(d))
            TextRow(reason);
    }
    AdvanceLines(1);
    return firstOnPageResult(first);
}

// Prints the wording of the requirement at the top of a page. Scotland has a short text of its
// own, and the other countries get the L1 text with the reference to the approved document.
SectionResult DrawV97RequirementText(SAPPageContext& Context) {
    const bool first = gSapReport.SAPFirstSectionOnPage;
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    // The page header is drawn on page 1 only, and not during a measuring pass.
    if (gPrint.PrintHeader && !gPrint.GlobalMeasureOnly && Context.PageNumber == 1)
        PrintPageHeader();
    // The position is set outright and not advanced, so the text begins at the same height with or
    // without a page header.
    gPrint.GlobalPrintY = TopMarginInches(false);
    SetBasePrintFont();
    TextRow(countryText(AssessedForLines, d));
    TextRow(countryText(AssessedUnderLines, d));
    AdvanceLines(1);
    DrawProjectHeader(false, KivoProducts::id_SAP);
    SetBasePrintFont();
    const auto withBlank = [](const QString& Text) {
        TextRow(Text);
        AdvanceLines(1);
    };
    withBlank(countryText(PurposesLines, d));
    withBlank(QStringLiteral("In accordance with:-"));
    withBlank(countryText(RegulationsNames, d));
    withBlank(countryText(RequirementLines, d));
    if (d.Country == Countries::id_Scotland) {
        // One sentence printed as two rows, so no blank line goes between them. The ADL 1.1
        // sentence further down is split in the same way.
        column1Row(QStringLiteral("A building in purpose group 1 must have provision for "
                                  "conservation of fuel and power"));
        column1Row(QStringLiteral("in accordance with the Elemental Method, Target U-value Method "
                                  "or Carbon Index Method"));
    } else {
        withBlank(QStringLiteral("L1.  Reasonable provision shall be made for the conservation of "
                                 "fuel and power in buildings by:"));
        withBlank(
            QStringLiteral("L1 (a)  limiting the heat loss through the fabric of the building"));
        column1Row(QStringLiteral(
            "Approved Document L1     Dwellings     Insulation of the building fabric"));
        AdvanceLines(1);
        column1Row(QStringLiteral("ADL 1.1  Methods are shown for demonstrating how heat loss "
                                  "through the building fabric"));
        column1Row(QStringLiteral("should be limited:"));
    }
    AdvanceLines(1);
    return firstOnPageResult(first);
}

SectionResult DrawV97ElementalUvalues(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    // A failed elemental method is not shown at all. The summary page still gives its values and
    // the reasons.
    if (d.ElFail)
        return SectionFitResult(true);
    setComplianceColumns();
    boldColumn1Row(countryText(ElementalMethodHeadings, d));
    AdvanceLines(1);
    column1Row(countryText(ElementalRuleLines1, d));
    column1Row(countryText(ElementalRuleLines2, d));
    AdvanceLines(1);
    elementalColumnTitles();
    // With the names in column 1, the descriptions of the deciding elements are listed under each
    // row.
    printElementalRows(d, true);
    return EndV98Section();
}

// Draws one page of the target U-value method and is called again for each further page. Rows
// already placed are remembered in the report state, so each call carries on where the last one
// stopped. The working and the verdict come after the last row, on the first page with room for
// both.
SectionResult DrawV97TargetUvalue(SAPPageContext& Context) {
    SetBasePrintFont();
    // Asks for a new page before anything is started or drawn, so the next call begins at the top.
    if (!gSapReport.SAPFirstSectionOnPage)
        return SectionResult::PageFull;
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    auto& d = const_cast<TDwelling&>(*found);
    // Outside the preview the method is shown only when it passes and no single element is above
    // its limit.
    const bool shown = gSapReport.SAPSectionPreview || (!d.TargetFail && !anElementTooHigh(d));
    if (!shown)
        return SectionFitResult(true);
    boldRow(countryText(TargetUvalueMethodNames, d));
    AdvanceLines(1);
    TextRow(countryText(TargetRuleLines1, d));
    TextRow(countryText(TargetRuleLines2, d));
    AdvanceLines(1);

    // The section preview shows every row, as it does for every list that runs on over pages.
    const bool preview = gSapReport.SAPSectionPreview;
    // The keys live in the report state and not in this function, because they have to survive
    // from one page to the next.
    ContinuedList list(gSapReport.SAPTargetUvalueRowKeys, Context);
    bool anyRow = false;
    // Prints the heading just before the first row of this page. A page that holds only the
    // working and the verdict therefore gets no construction heading.
    const auto beforeRow = [&anyRow] {
        if (!anyRow)
            DrawV97ConstructionElementsHeading();
        anyRow = true;
    };
    // The first row of a page is placed there however tall it is.
    const auto drawn = [&list](const QString& Identity, bool FirstRow) {
        // Without this case a row taller than a page would be put off to the next page again and
        // again.
        if (FirstRow)
            list.rowPlaced(Identity);
        else
            list.rowDrawn(Identity);
    };
    for (const V97WorksheetOpening& listed : V97WorksheetOpenings(d)) {
        // The prefixes "a" for openings and "b" for elements keep the two sets of keys apart. A
        // key must come out the same on every call, or a row would be printed twice or lost.
        const QString identity = RowIdentity(u"a", listed.Kind, listed.GlassType,
                                             listed.ElementIndex, listed.OpeningIndex);
        // Rows that the list does not give to this page are passed over without touching anyRow,
        // so the heading waits for a row that is really drawn.
        if (!list.drawsRow(identity))
            continue;
        // Must be read before beforeRow, which sets anyRow.
        const bool firstRow = !anyRow;
        beforeRow();
        const TGlassElementOld& o = *listed.Opening;
        printTargetRow(o.getGlassElementTypeName() + o.getzGlassElementName(true) +
                           FootnoteOneMark(o.getManuDeclaredGlassUvalue()),
                       Number(o.getGlassArea()), Number(o.getGlassUvalue()), Number(o.getGlassUA()),
                       o.Description);
        drawn(identity, firstRow);
    }
    if (d.ElementCollection) {
        const ElementList& elements = *d.ElementCollection;
        // Going through the types on the outside groups the rows by element type, and within a
        // type they keep the order of the collection. An element whose type is outside 1 to 19
        // would not be listed.
        for (int type = 1; type <= 19; ++type)
            for (int e = 0; e < elements.count(); ++e) {
                const TElement& element = *elements.object(e);
                // An element without heat loss adds nothing to the average and gets no row.
                if (static_cast<int>(element.ElementType) != type || element.getUA() == 0)
                    continue;
                const QString identity = RowIdentity(u"b", type, e);
                if (!list.drawsRow(identity))
                    continue;
                const bool firstRow = !anyRow;
                beforeRow();
                QString uValue = Number(element.getFactoredUvalue());
                // The resistance of an unheated space is shown beside the U-value, as in "0.35
                // (Ru=0.5)", only where there is one.
                if (element.getThermalResOfUnheatedSpace() != 0)
                    uValue = QStringLiteral("%1 (Ru=%2)")
                                 .arg(uValue, Number(element.getThermalResOfUnheatedSpace()));
                printTargetRow(ElementTypeName(element.ElementType), Number(element.getNetArea()),
                               uValue, Number(element.getUA()), element.Description);
                drawn(identity, firstRow);
            }
    }
    // The footnote explains the mark on the openings and is printed on each page that has rows.
    if (anyRow) {
        AdvanceLines(0.5);
        column1Row(QStringLiteral("¹ Manufacturer's declared U-value"));
    }
    // The working and the verdict need room of their own: else they follow on the next page.
    const int needed = irish(d) ? 12 : 21;
    if (!preview &&
        gPrint.GlobalPageBottomLimit - gPrint.GlobalPrintY < needed * gPrint.GlobalLineHeight) {
        // Puts the position below the bottom limit, so the page counts as full. The rows are
        // already recorded, and the next call passes over them and comes straight to this test
        // with an empty page.
        gPrint.GlobalPrintY = gPrint.GlobalPageBottomLimit + 1;
        return SectionResult::PageFull;
    }
    if (!irish(d))
        printTargetWorking(d);
    AdvanceLines(0.5);
    AdvanceLines(0.5);
    PrintV98ColumnTitles(QStringLiteral("Target"), QStringLiteral("Average"), {});
    PrintV98ColumnTitles(QStringLiteral("U-value"), QStringLiteral("U-value"), {});
    PrintV98ColumnTitles(QStringLiteral("(W/m²K)"), QStringLiteral("(W/m²K)"), {});
    const double target = d.getTargetUValue();
    const double average = d.getAverageUValue();
    // An average of 0 means there is nothing to judge, so "n/a" stands in its place and the
    // verdict stays empty.
    PrintV98Row({{},
                 {},
                 Number(target),
                 average == 0 ? QStringLiteral("n/a") : Number(average),
                 average == 0 ? QString() : passFail(passesInHundredths(average, target)),
                 {}});
    AdvanceLines(1);
    return SectionFitResult(false);
}

SectionResult DrawV97CarbonIndexCheck(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    auto& d = const_cast<TDwelling&>(*found);
    // A method that fails, or one ruled out by a single element, prints nothing here and lets the
    // next section follow on the same page.
    if (d.CIFail || anElementTooHigh(d))
        return SectionResult::Complete;
    AdvanceLines(1);
    boldColumn1Row(countryText(CarbonIndexMethodNames, d));
    AdvanceLines(1);
    column1Row(countryText(CarbonRuleLines1, d));
    column1Row(countryText(CarbonRuleLines2, d));
    AdvanceLines(2);
    carbonIndexColumnTitles(d, QStringLiteral("Actual"));
    // The target is printed with one decimal, matching the tenths in which the index is compared.
    PrintV98Row({{},
                 {},
                 Number(d.getRequiredCI(), 1),
                 d.getCarbonIndexRatingAsStr(),
                 passFail(carbonIndexPasses(d)),
                 {}});
    return EndV98Section();
}

// Lists the heating control provisions for a wet system in the country's wording, then closes with
// the compliance statement, which is printed for every dwelling and every kind of heating.
SectionResult DrawV97HeatingControls(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    const auto text = [](const QString& Text, bool Blank = true) {
        TextRow(Text);
        if (Blank)
            AdvanceLines(1);
    };
    const auto column1 = [](const QString& Text, bool Blank = true) {
        column1Row(Text);
        if (Blank)
            AdvanceLines(1);
    };
    // The verdict is a fixed text, and nothing in this function compares the provision with the
    // dwelling's data.
    const auto control = [](const QString& Label, const QString& Provision, bool Blank = true) {
        PrintV98Row({{}, Label, Provision, {}, QStringLiteral("Pass"), {}});
        if (Blank)
            AdvanceLines(1);
    };
    const auto boldHeading = [](const QString& Text) {
        boldColumn1Row(Text);
        AdvanceLines(1);
    };
    // The control texts are written for boilers and wet systems. Other heating groups, and
    // countries without a case below, go straight on to the statement.
    if (d.PrimeHeatingGroup == HeatingSystemGroups::id_Wet) {
        switch (d.Country) {
        case Countries::id_England:
        case Countries::id_Jersey:
        case Countries::id_Wales:
            text(QStringLiteral("L1 (b)  controlling the operation of the space heating and hot "
                                "water systems"));
            text(QStringLiteral("Approved Document L1   Section 1 - Dwellings    Space heating & "
                                "Hot water storage system controls"));
            text(QStringLiteral("ADL 1.36 to ADL 1.41  The requirement will be met by the "
                                "appropriate provision of"));
            control(QStringLiteral("Zone controls"), QStringLiteral("room thermostat provided"));
            control(QStringLiteral("Timing controls"),
                    QStringLiteral("boiler programmer provided"));
            control(QStringLiteral("Boiler control interlocks"),
                    QStringLiteral("boiler off control provided"));
            control(QStringLiteral("Thermostat"), QStringLiteral("cylinder thermostat provided"));
            break;
        case Countries::id_Scotland: {
            // Bold up to and including the hot-water controls heading.
            const CanvasFont base = BasePrintFont();
            // The bold font stays in force until boldColumn1Row sets the base font again after the
            // heading for hot water storage controls.
            SetPrintFont(base.Name, base.Style | FontStyle::Bold, base.Size);
            // Hides the function of the same name inside this case. This one takes a provision,
            // prints a verdict and leaves the bold font set.
            const auto boldRow = [](const QString& Label, const QString& Provision) {
                PrintWorksheetBoldRow(QString(), Label, Provision, {}, QStringLiteral("Pass"),
                                      false, {});
                AdvanceLines(1);
            };
            PrintWorksheetBoldRow(QString(),
                                  QStringLiteral("A central heating system in a "
                                                 "building must have:-"),
                                  {}, {}, {}, false, {});
            AdvanceLines(1);
            boldRow(QStringLiteral("a.  Temperature controls"),
                    QStringLiteral("zone controls provided"));
            boldRow(QStringLiteral("b. Timing controls"), QStringLiteral("programmer provided"));
            boldRow(QStringLiteral("GlobalC.  Boiler controls"),
                    QStringLiteral("boiler off control provided"));
            boldColumn1Row(QStringLiteral("Controls for hot water storage vessels"));
            AdvanceLines(1);
            column1(QStringLiteral("A storage vessel must have:-"));
            control(QStringLiteral("a.  Temperature controls"),
                    QStringLiteral("cylinder thermostat provided"));
            control(QStringLiteral("b. Timing controls"), QStringLiteral("programmer provided"));
            boldHeading(QStringLiteral("Insulation of hot water storage vessels"));
            column1(QStringLiteral(
                "Hot water storage vessels must be adequately insulated against heat loss -"));
            control(QStringLiteral("Hot water storage vessel insulation"),
                    QStringLiteral("adequate insulation provided"));
            boldHeading(QStringLiteral("Insulation of pipes and ducts"));
            // The first half of a sentence that goes on in the next row, so no blank line follows
            // it.
            column1(QStringLiteral("Heating and hot water pipes and warm air ducts"), false);
            column1(QStringLiteral("must be adequately insulated against heat loss -"));
            control(QStringLiteral("Pipework and/or duct insulation"),
                    QStringLiteral("adequate insulation provided"), false);
            AdvanceLines(2);
            break;
        }
        default:
            break;
        }
    }
    // The compliance statement, centred on a third of the page width in bold; measured in the dry
    // run as when drawn, so a page it closes keeps it above the bottom limit.
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, base.Style | FontStyle::Bold, base.Size);
    PrintDevice* canvas = gPrint.GlobalPrintCanvas;
    // The canvas may be null, and the text is then still placed and the lines still counted, only
    // without the alignment.
    if (canvas != nullptr)
        canvas->setTextAlignment(TextAlignment::Centre);
    // With centred text this is the middle of the line and not its left edge; on a page 8.4 inches
    // wide it lies at 2.8 inches.
    const double x = gPrint.GlobalPageWidthInches / 3;
    PrintTextAt(countryText(SatisfiedLines1, d), -1, false, x, gPrint.GlobalPrintY);
    AdvanceLines(1);
    PrintTextAt(countryText(SatisfiedLines2, d), -1, false, x, gPrint.GlobalPrintY);
    // The alignment belongs to the canvas and would stay centred for everything printed after this
    // section.
    if (canvas != nullptr)
        canvas->setTextAlignment(TextAlignment::Left);
    SetBasePrintFont();
    return EndV98Section();
}
