/*
 * Lays out and draws the certificate pages as one section of the report, for the SAP 2005 and SAP
 * 2012 families alike. The same entry point serves two runs: a measuring run, called again for
 * each page being filled, fixes in gSapReport the first certificate page and the page count, and a
 * drawing run reads both to turn a report page number into certificate page k. Measuring must
 * therefore come before drawing. The page tables give the routine for page k, which is looked up
 * in the family's routine table, so a routine replaced there is used in both runs.
 */
#include "printing/epc/EpcPageSequence.h"

#include "printing/epc/EpcAboutDocumentPage.h"
#include "printing/epc/EpcAboutMeasuresPage.h"
#include "printing/epc/EpcCertificatePage.h"
#include "printing/epc/EpcFeaturesSummaryPage.h"
#include "printing/epc/EpcNorthernIrelandPages.h"
#include "printing/epc/EpcRecommendationsPage.h"
#include "printing/epc/EpcScotlandPages.h"

#include "core/CoreGlobals.h"
#include "core/ProgramState.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "epc/lodgement/ExternalDefinitions.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/PredictedEnergyAssessmentPage.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"

#include <span>

namespace {

using Routines = EPCPageRoutines;

// Certificate page k (from 1) of a set: the page routine and the page number and part it is
// given.
struct SetPage {
    // A pointer to member, not a routine: the tables can stay constexpr, and the routine is read
    // from the family's table at each call.
    EPCPageRoutine Routines::*Slot;
    int Page;
    bool FirstPart;
};

// Entry k - 1 holds page k in each of these tables. The about-measures page stands twice, the
// second time for the rest of its text; a page count of 5 leaves that last entry unreached.
constexpr SetPage kEnglandWales2012[] = {
    {&Routines::DrawEPCCertificatePage, 1, true},
    {&Routines::DrawEPCAboutDocumentPage, 2, true},
    {&Routines::DrawEPCRecommendationsPage, 3, true},
    {&Routines::DrawEPCFeaturesSummaryPage, 4, true},
    {&Routines::DrawEPCAboutMeasuresPage, 5, true},
    {&Routines::DrawEPCAboutMeasuresPage, 6, false},
};
// The SAP 2005 certificate lists the features before the recommendations.
constexpr SetPage kEnglandWales2005[] = {
    {&Routines::DrawEPCCertificatePage, 1, true},
    {&Routines::DrawEPCAboutDocumentPage, 2, true},
    {&Routines::DrawEPCFeaturesSummaryPage, 3, true},
    {&Routines::DrawEPCRecommendationsPage, 4, true},
    {&Routines::DrawEPCAboutMeasuresPage, 5, true},
    {&Routines::DrawEPCAboutMeasuresPage, 6, false},
};
constexpr SetPage kNorthernIreland[] = {
    {&Routines::DrawEPCNICertificatePage, 1, true},
    {&Routines::DrawEPCNIAboutDocumentPage, 2, true},
    {&Routines::DrawEPCNIEnvironmentPage, 3, true},
    {&Routines::DrawEPCFeaturesSummaryPage, 4, true},
    {&Routines::DrawEPCRecommendationsPage, 5, true},
    {&Routines::DrawEPCAboutMeasuresPage, 6, true},
};
// The SAP 2005 Scottish report has no sixth page.
constexpr SetPage kScotland2012[] = {
    {&Routines::DrawEPCScotlandCertificatePage, 1, true},
    {&Routines::DrawEPCScotlandEnergyReportPage, 2, true},
    {&Routines::DrawEPCScotlandFeaturesSummaryPage, 3, true},
    {&Routines::DrawEPCRecommendationsPage, 4, true},
    {&Routines::DrawEPCAboutMeasuresPage, 5, true},
    {&Routines::DrawEPCAboutMeasuresPage, 6, false},
};
// Five entries, in step with the fixed 5 that pageCountOf returns for this family; change both
// together.
constexpr SetPage kScotland2005[] = {
    {&Routines::DrawEPCScotlandCertificatePage, 1, true},
    {&Routines::DrawEPCScotlandEnergyReportPage, 2, true},
    {&Routines::DrawEPCScotlandFeaturesSummaryPage, 3, true},
    {&Routines::DrawEPCRecommendationsPage, 4, true},
    {&Routines::DrawEPCAboutMeasuresPage, 5, true},
};

enum class PageSet { EnglandWales, NorthernIreland, Scotland };

// The span refers to the constexpr tables at namespace scope, so it stays valid after the return.
std::span<const SetPage> pagesOf(PageSet Set, EpcFamily Family) {
    const bool sap2012 = Family == EpcFamily::Sap2012;
    switch (Set) {
    case PageSet::EnglandWales:
        return sap2012 ? std::span<const SetPage>(kEnglandWales2012) : kEnglandWales2005;
    case PageSet::NorthernIreland:
        return kNorthernIreland;
    case PageSet::Scotland:
        return sap2012 ? std::span<const SetPage>(kScotland2012) : kScotland2005;
    }
    // An empty span makes draw return without drawing, as k is then beyond its size.
    return {};
}

bool checked(SectionBox Box) {
    return gSapReport.Sections.checked(Box);
}

// PageFull below other sections moves the section on, and Complete follows once it is the first on
// its page.
SectionResult firstOnPageResult() {
    return gSapReport.SAPFirstSectionOnPage ? SectionResult::Complete : SectionResult::PageFull;
}

// An empty slot counts as done. The result matters for measuring only; draw ignores it.
bool callPage(const SetPage& Entry, EPCPageContext& Context, const EPCPageArguments& Arguments) {
    const EPCPageRoutine& routine = EPCPages(Context.Family).*(Entry.Slot);
    return routine ? routine(Context, Arguments) : true;
}

// Page and FirstPart are left for the caller to set. Count is the value gSapReport holds now, so
// it is right only after measuring.
EPCPageArguments argumentsFor(const EPCPageContext& Context, Countries Country) {
    EPCPageArguments arguments;
    arguments.Count = gSapReport.EPCPageCount;
    arguments.Country = Country;
    arguments.SAPVersion = Context.Dwelling != nullptr ? Context.Dwelling->getSAPVersion() : 0;
    return arguments;
}

// Whether the about-the-measures text fits on one page, as that page measures it.
bool measuresFit(EPCPageContext& Context, Countries Country) {
    EPCPageArguments arguments = argumentsFor(Context, Country);
    // Page 0 asks for measuring: the other default routines do nothing for it, while the
    // about-measures routine still runs and its result tells whether the text fits.
    arguments.Page = 0;
    arguments.Count = 0;
    arguments.FirstPart = true;
    const EPCPageRoutine& routine = EPCPages(Context.Family).DrawEPCAboutMeasuresPage;
    return routine ? routine(Context, arguments) : true;
}

// Scotland without the full report has the certificate page alone. The default case serves
// Northern Ireland, since measure has already turned away countries without a certificate, and its
// 6 matches its table without measuring the text.
int pageCountOf(EPCPageContext& Context, Countries Country) {
    switch (Country) {
    case Countries::id_England:
    case Countries::id_Wales:
        return measuresFit(Context, Country) ? 5 : 6;
    case Countries::id_Scotland:
        if (!checked(SectionBox::FullEnergyReportCB))
            return 1;
        if (Context.Family == EpcFamily::Sap2005)
            return 5;
        return measuresFit(Context, Country) ? 5 : 6;
    default:
        return 6;
    }
}

SectionResult measure(EPCPageContext& Context, Countries Country) {
    const bool scotland = Country == Countries::id_Scotland;
    if (checked(SectionBox::PEA_EPC_CB) && !scotland)
        return firstOnPageResult();
    if (!CountryHasCertificate(Country))
        return SectionResult::Complete;
    // The number of page starts recorded so far, taken as the number of the page being filled and
    // compared with PageNumber when drawing.
    const int pageBeingFilled = static_cast<int>(gSapReport.SAPPageStarts.size());
    // A negative FirstEPCPage means the certificate has no place yet. It must be negative again
    // before a new measuring run, or the old position would be kept.
    if (gSapReport.FirstEPCPage < 0) {
        // Below other sections the certificate begins on a page of its own.
        gSapReport.FirstEPCPage =
            gSapReport.SAPFirstSectionOnPage ? pageBeingFilled : pageBeingFilled + 1;
        // A one-page certificate that starts on this page is finished at once. In the other cases
        // more pages are needed, and the count is worked out on the next call.
        if (scotland && !checked(SectionBox::FullEnergyReportCB) &&
            gSapReport.FirstEPCPage == pageBeingFilled) {
            gSapReport.EPCPageCount = 1;
            return SectionResult::Complete;
        }
        return SectionResult::PageFull;
    }
    gSapReport.EPCPageCount = pageCountOf(Context, Country);
    // With the first page 3 and a count of 6, page 7 gives 7 - 3 + 1 = 5 and asks for another
    // page; page 8 gives 6 and completes the section.
    return pageBeingFilled - gSapReport.FirstEPCPage + 1 >= gSapReport.EPCPageCount
               ? SectionResult::Complete
               : SectionResult::PageFull;
}

void draw(EPCPageContext& Context, Countries Country, int PageNumber) {
    const bool scotland = Country == Countries::id_Scotland;
    if (!scotland && checked(SectionBox::PEA_EPC_CB)) {
        DrawPEAPage(Context);
        return;
    }
    if (!CountryHasCertificate(Country))
        return;
    PageSet set = PageSet::Scotland;
    if (!scotland) {
        // The England and Wales pages need SAP_981 set on the dwelling; any other dwelling that is
        // not Scottish takes the Northern Irish set.
        const bool englandWales = Context.Dwelling != nullptr && Context.Dwelling->SAP_981 &&
                                  Country != Countries::id_NortherIreland;
        set = englandWales ? PageSet::EnglandWales : PageSet::NorthernIreland;
    }
    // With the first page 3, report page 5 is certificate page k = 3, entry 2 of the table.
    const int k = PageNumber - gSapReport.FirstEPCPage + 1;
    const std::span<const SetPage> pages = pagesOf(set, Context.Family);
    // A first page below 1 means nothing was placed by measuring. The test against the table size
    // guards the index below, whatever the count says.
    if (gSapReport.FirstEPCPage < 1 || k < 1 || k > gSapReport.EPCPageCount ||
        k > static_cast<int>(pages.size()))
        return;
    // Drawn before the page routine, so the page's content is laid over it. Previews, final
    // certificates and Scottish pages go without.
    if (!scotland && !gSapReport.SAPSectionPreview && !gSapReport.GlobalFinalEPC)
        DrawDraftWatermark();
    const SetPage& entry = pages[static_cast<std::size_t>(k - 1)];
    EPCPageArguments arguments = argumentsFor(Context, Country);
    arguments.Page = entry.Page;
    arguments.FirstPart = entry.FirstPart;
    callPage(entry, Context, arguments);
}

// The selected dwelling itself, whatever worksheet kind the sections before left: the
// certificate is the actual dwelling's, in measuring and drawing alike.
TSAP_V98_Dwelling* dwellingOf(EpcFamily Family) {
    const SuppressMessagesGuard quiet;
    if (Family == EpcFamily::Sap2012)
        return SelectedV99Dwelling(0);
    return SelectedV98Dwelling(0);
}

SectionResult drawEPCPages(EpcFamily Family, SAPPageContext& Section) {
    gSapReport.SAPSuppressFooter = true;
    SetEpcFont(FontStyles(), BasePrintFont().Size);
    SetEpcTextAlignment(TextAlignment::Left);
    LoadEPCRecommendationsXML();

    EPCPageContext context;
    context.Record = Section.EPC;
    context.Family = Family;
    context.Dwelling = dwellingOf(Family);
    // Without a dwelling the country is undefined, so no certificate page is measured or drawn; a
    // ticked PEA_EPC_CB is tested earlier and still gives its page.
    const Countries country =
        context.Dwelling != nullptr ? context.Dwelling->Country : Countries::id_UndefinedCountry;

    // The context is built afresh on each call, so what must last from measuring to drawing is
    // kept in gSapReport.
    if (gPrint.GlobalMeasureOnly)
        return measure(context, country);
    draw(context, country, Section.PageNumber);
    return firstOnPageResult();
}

// SectionRoutineTable takes its maker as a template argument and calls it with none, so the family
// has to be part of the function's type parameters.
template <EpcFamily Family> EPCPageRoutines defaultPages() {
    return DefaultEPCPages(Family);
}

} // namespace

bool CountryHasCertificate(Countries Country) {
    return Country == Countries::id_England || Country == Countries::id_Scotland ||
           Country == Countries::id_NortherIreland || Country == Countries::id_Wales;
}

// Both families start from the same routines; the parameter is not used. Every slot but the
// about-measures one returns true without drawing when Page is 0.
EPCPageRoutines DefaultEPCPages(EpcFamily) {
    EPCPageRoutines pages;
    pages.DrawEPCCertificatePage = [](EPCPageContext& Context, const EPCPageArguments& Page) {
        if (Page.Page > 0)
            DrawEPCCertificatePage(Context, Page);
        return true;
    };
    pages.DrawEPCAboutDocumentPage = [](EPCPageContext& Context, const EPCPageArguments& Page) {
        if (Page.Page > 0)
            DrawEPCAboutDocumentPage(Context, Page);
        return true;
    };
    pages.DrawEPCRecommendationsPage = [](EPCPageContext& Context, const EPCPageArguments& Page) {
        if (Page.Page > 0)
            DrawEPCRecommendationsPage(Context, Page);
        return true;
    };
    // Has no test of Page, unlike its neighbours: measuresFit calls it with Page 0 and needs the
    // returned value.
    pages.DrawEPCAboutMeasuresPage = [](EPCPageContext& Context, const EPCPageArguments& Page) {
        return DrawEPCAboutMeasuresPage(Context, Page);
    };
    pages.DrawEPCFeaturesSummaryPage = [](EPCPageContext& Context, const EPCPageArguments& Page) {
        if (Page.Page > 0)
            DrawEPCFeaturesSummaryPage(Context, Page);
        return true;
    };
    // The Northern Irish and Scottish pages are drawn, never measured.
    const auto drawn = [](void (*Draw)(EPCPageContext&, const EPCPageArguments&)) {
        // Draw is captured by value, so the routine stored in the table does not depend on the
        // finished call of drawn.
        return [Draw](EPCPageContext& Context, const EPCPageArguments& Page) {
            if (Page.Page > 0)
                Draw(Context, Page);
            return true;
        };
    };
    pages.DrawEPCNICertificatePage = drawn(DrawEPCNICertificatePage);
    pages.DrawEPCNIAboutDocumentPage = drawn(DrawEPCNIAboutDocumentPage);
    pages.DrawEPCNIEnvironmentPage = drawn(DrawEPCNIEnvironmentPage);
    pages.DrawEPCScotlandCertificatePage = drawn(DrawEPCScotlandCertificatePage);
    pages.DrawEPCScotlandEnergyReportPage = drawn(DrawEPCScotlandEnergyReportPage);
    pages.DrawEPCScotlandFeaturesSummaryPage = drawn(DrawEPCScotlandFeaturesSummaryPage);
    return pages;
}

// Returns a reference that can be written to: assigning a slot changes the pages of that family,
// as each family has its own instantiation of the table.
EPCPageRoutines& EPCPages(EpcFamily Family) {
    if (Family == EpcFamily::Sap2012)
        return SectionRoutineTable<EPCPageRoutines, defaultPages<EpcFamily::Sap2012>>();
    return SectionRoutineTable<EPCPageRoutines, defaultPages<EpcFamily::Sap2005>>();
}

SectionResult DrawEPCPages2012(SAPPageContext& Context) {
    return drawEPCPages(EpcFamily::Sap2012, Context);
}

SectionResult DrawEPCPages2005(SAPPageContext& Context) {
    return drawEPCPages(EpcFamily::Sap2005, Context);
}
