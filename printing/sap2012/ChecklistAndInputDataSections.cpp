/*
 * Draws the two list sections that can run over several pages, and the section that prints
 * nothing. The checklist is walked group by group here: a list object keyed by group position
 * decides which groups belong to the current page and is told of each group drawn. The input data
 * is handed to a shared list routine, which gets the dwelling, the year and the Scottish summary
 * from the functions passed to it.
 */
#include "printing/sap2012/ChecklistAndInputDataSections.h"

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/ListSectionParts.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapChecklistSections.h"

namespace {

// The checklist position of the key features, printed alone with "key featurers only".
constexpr int kKeyFeaturesPosition = 11;

// Why the dwelling's data cannot be checked as a new dwelling under SAP 9.92; empty when they can.
QString NotValidForNewBuildCheck(TSAP_V99_Dwelling& D) {
    // Earlier SAP versions are not held to these two rules, so they leave with the empty text that
    // means valid.
    if (!IsSap2012OrLater(D.getSAPVersion()))
        return {};
    // Both conditions are needed: an entered y-value is refused only together with the import
    // mark.
    if (D.EnterThermalBridgingYvalue && D.getAB(BoolValue::ImportedForEPCManualYValue))
        return QStringLiteral("User entered y-value not valid for new build calculations under "
                              "SAP 9.92");
    if (D.Country == Countries::id_Scotland &&
        D.AllDetailsAreRobust == AllDetailsAreRobustType::id_AllDetailsAreNOTRobust &&
        D.getAB(BoolValue::ImportedForEPCNotAccredited))
        return QStringLiteral("\"Not accredited construction details\" are not valid for new "
                              "build calculations under SAP 9.92 in Scotland");
    return {};
}

// Takes the base dwelling type because the shared input data routine calls it with one; the
// Scottish summary uses it too.
QString YearOf(const TSAP_V98_Dwelling& D) {
    return QString::number(SAPVersionToYear(D.getSAPVersion()));
}

// The summary of compliance with standard 6.1 of a dwelling in Scotland.
ScottishComplianceSummary ScottishSummary(TSAP_V99_Dwelling& D) {
    ScottishComplianceSummary summary;
    summary.Handbook = QStringLiteral("Domestic Handbook 2010, Section 6");
    summary.MainFuel = D.PrimeFuelName;
    summary.TER = D.getTCERAsStr();
    summary.DER = D.getDCERAsStr();
    // Compliance is read from a text: an empty one is a pass, any other a failure.
    summary.Pass = D.getOverallCompliance().isEmpty();
    const QString year = YearOf(D);
    summary.Software =
        QStringLiteral("Software: %1 version %2, implementing SAP %3 version %4")
            .arg(ProductTitle(), kComplianceSoftwareVersion.toString(), year, D.getSAPVersionStr());
    // The rating comes from a separate ratings dwelling; when there is none, the summary's rating
    // is left as it was created.
    if (TSAP_V99_Dwelling* ratings = D.RattingsSAP_V99_Dwelling.get())
        summary.Rating = QStringLiteral("SAP %1 rating = %2 %3")
                             .arg(year, ratings->getV99SAPratingAsStr(true), ratings->getEIBand());
    return summary;
}

} // namespace

SectionResult DrawPartLChecklistSection(SAPPageContext& Context) {
    StartListSection();
    if (!SectionBeginsPage())
        return SectionResult::PageFull;
    TSAP_V99_Dwelling* d = CurrentWorksheetDwelling();
    if (d == nullptr)
        return SectionFitResult(false);
    // Set before the validity test because the refusal heading is printed from these columns as
    // well.
    SetChecklistColumns();
    if (const QString refusal = NotValidForNewBuildCheck(*d); !refusal.isEmpty()) {
        PrintWorksheetHeading(refusal);
        return SectionFitResult(false);
    }
    const bool preview = gSapReport.SAPSectionPreview;
    const bool keyFeaturesOnly = gSapReport.Sections.checked(SectionBox::KeyFeaturersOnlyCB);
    // The row keys live in the report state, not in this function, so the placing of groups
    // outlasts one call and the next page can go on from it.
    ContinuedList list(gSapReport.SAPCheckListRowKeys, Context);
    bool firstOnPage = true;
    const int positions = static_cast<int>(CheckListSectionKeysV99.size());
    for (int i = 1; i <= positions; ++i) {
        // Filters on the position in the full table, so the key features keep the identity "11"
        // even when they are printed alone.
        if (keyFeaturesOnly && i != kKeyFeaturesPosition)
            continue;
        const QString identity = QString::number(i);
        // Asked before the lines are fetched, so groups of other pages cost nothing.
        if (!list.drawsRow(identity))
            continue;
        CheckListLines lines;
        d->getCheckListSectionLines(CheckListSectionKeysV99[static_cast<std::size_t>(i - 1)],
                                    lines);
        // The project block belongs to group 1, not to the page, so later pages go without it, and
        // so does a key-features-only print, which skips group 1.
        if (i == 1 && !preview) {
            if (gPrint.PrintHeader && !gPrint.GlobalMeasureOnly && list.page() == 1)
                PrintPageHeader();
            DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
            // Set again after the project block so that the group starts from the checklist's own
            // columns.
            SetChecklistColumns();
        }
        // Drawn first and reported to the list afterwards, when the print line already stands
        // below the group.
        PrintChecklistGroup(lines);
        // The page's first group is placed however tall it is: left to the next page it would
        // be left again from every page after it.
        if (firstOnPage)
            list.rowPlaced(identity);
        else
            list.rowDrawn(identity);
        firstOnPage = false;
    }
    return SectionFitResult(false);
}

SectionResult DrawInputDataSection(SAPPageContext& Context) {
    // The cast to the later dwelling type holds because the first function passed here supplies
    // only dwellings of that type. If that look-up is changed to return others, the cast must
    // change with it.
    return DrawInputDataList(
        Context, []() -> TSAP_V98_Dwelling* { return CurrentWorksheetDwelling(); }, YearOf,
        // The dwelling found is a SAP 2009/2012 one.
        [](TSAP_V98_Dwelling& D) { return ScottishSummary(static_cast<TSAP_V99_Dwelling&>(D)); });
}

// Answers complete so that the report moves on to its next section.
SectionResult DrawEmptySection(SAPPageContext&) {
    return SectionResult::Complete;
}
