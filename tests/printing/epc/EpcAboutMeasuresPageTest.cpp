/*
 * Checks how the page of improvement measures shares its space with the advice that follows them,
 * and which advice items a dwelling gets. Flags in the record decide which measures are listed,
 * while their titles and texts come from the global project. The run helper points the global
 * canvas at a device, then measures or draws one part of the page and returns whether the content
 * fitted. Measuring and drawing have to agree at a low and a high resolution, because the advice
 * moves to a continuation page when it does not fit.
 */
#include "printing/epc/EpcAboutMeasuresPage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/RecordingPrintDevice.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/support/FixedClock.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

using ::testing::Contains;
using ::testing::Not;

class EpcAboutMeasuresPageTest : public PrintingTest {
protected:
    EpcAboutMeasuresPageTest() {
        TestClock().set(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        for (const char* pair : {"March=Mawrth", "Page=Tudalen", "of=o"})
            gSapLookups.GlobalWelshTranslations.add(QString::fromUtf8(pair));
        TUvalueAndSAPProject& project = GlobalProject();
        // All four measures get a title and a text here, but a title alone lists nothing: only the
        // lighting and solar water heating flags are set below, so the numbering runs to 2 until
        // longTexts sets the other two.
        project.Rec35TitleEng = u"Low energy lighting"_s;
        project.Rec35TitleWelsh = u"Goleuadau ynni isel"_s;
        project.Rec35TextEng = u"Replacing the lamps saves energy."_s;
        project.Rec19TitleEng = u"Solar water heating"_s;
        project.Rec19TextEng = u"A solar collector heats the water."_s;
        project.Rec34TitleEng = u"Solar photovoltaic panels"_s;
        project.Rec34TextEng = u"Panels generate electricity."_s;
        project.Rec44TitleEng = u"Wind turbine"_s;
        project.Rec44TextEng = u"A turbine generates electricity."_s;
        record.BuildingProjectStrs[0] = u"1 High Street"_s;
        record.EPCReferenceNumber = u"0123-4567"_s;
        record.LEL_UsefullImprovement_101 = true;
        record.SolarWaterHeatingUsefullImprovement_102 = true;
    }
    // The page on a device of the resolution: drawn, or (Page 0) measured as the dry run does.
    bool run(RecordingPrintDevice& Device, int Page, bool FirstPart,
             Countries Country = Countries::id_England, EpcFamily Family = EpcFamily::Sap2012,
             int Language = 0) {
        SetPrintCanvas(&Device);
        // The pixel densities are global, so each run sets them again for its device; the tests
        // switch between 96 and 600.
        gPrint.GlobalPixelsPerInchX = Device.pixelsPerInchX();
        gPrint.GlobalPixelsPerInchY = Device.pixelsPerInchX();
        gPrint.GlobalMeasureOnly = Page == 0;
        Device.clear();
        EPCPageContext context;
        context.Record = record;
        // The language goes into the context's copy, so the fixture's record stays as the test set
        // it up and can be used for the next run.
        context.Record.EPCLanguage_id = Language;
        context.Family = Family;
        // A measuring call has page number 0 and a total of 0; a drawn page has its own number and
        // a total of 6, which gives "Page 5 of 6".
        EPCPageArguments arguments{Page, Page == 0 ? 0 : 6, Country, 992};
        arguments.FirstPart = FirstPart;
        const bool fits = DrawEPCAboutMeasuresPage(context, arguments);
        // The flag is global and would otherwise outlive a measuring call, and whatever is drawn
        // next would be suppressed.
        gPrint.GlobalMeasureOnly = false;
        return fits;
    }
    static QStringList textsOf(const RecordingPrintDevice& Device) {
        QStringList texts = Device.texts();
        // Wrapped texts are added after the plain ones, so the list tells what was printed but not
        // in which order.
        for (const CanvasCall& call : Device.callsOf(CanvasCallKind::WrappedText))
            texts << call.Text;
        return texts;
    }
    // Long texts for every measure, so that the advice does not fit below them.
    void longTexts() {
        QString text;
        // The sentence has 71 characters with its closing space, so 14 copies make 994 for one
        // measure and nearly 4000 for the four listed.
        for (int n = 0; n < 14; ++n)
            text += u"This measure needs a long explanation of how it is installed and used. "_s;
        TUvalueAndSAPProject& project = GlobalProject();
        project.Rec35TextEng = project.Rec19TextEng = project.Rec34TextEng = project.Rec44TextEng =
            text;
        // With these two flags all four measures are listed, and the wind turbine becomes number
        // 4, the last one.
        record.PhotovoltaicsUsefullImprovement_103 = true;
        record.WindTurbineUsefullImprovement_104 = true;
    }

    EPCRecord record;
};

// Short texts: the advice fits on the page, as the measuring call says at both resolutions.
TEST_F(EpcAboutMeasuresPageTest, TextsThatFitKeepTheAdviceOnThePage) {
    // Line heights and wrapping are rounded to whole pixels, which is coarser at 96 than at 600
    // pixels per inch, so the same layout decision is checked at both.
    for (const int ppi : {96, 600}) {
        RecordingPrintDevice measured(ppi, ppi);
        EXPECT_TRUE(run(measured, 0, true)) << ppi;
        EXPECT_TRUE(measured.texts().isEmpty()) << "the measuring call draws nothing";
        RecordingPrintDevice drawn(ppi, ppi);
        EXPECT_TRUE(run(drawn, 5, true)) << ppi;
        const QStringList printed = textsOf(drawn);
        EXPECT_THAT(printed, Contains(u"1 Low energy lighting"_s));
        EXPECT_THAT(printed, Contains(u"2 Solar water heating"_s));
        EXPECT_THAT(printed, Contains(u"What can I do today?"_s));
        EXPECT_THAT(printed, Contains(u"Page 5 of 6"_s));
    }
}

// Long texts: the measuring call and the drawing both leave the advice out at both resolutions;
// the continuation page holds it alone, so every item is drawn once across the two pages.
TEST_F(EpcAboutMeasuresPageTest, LongTextsSendTheAdviceToTheContinuationPage) {
    longTexts();
    for (const int ppi : {96, 600}) {
        RecordingPrintDevice measured(ppi, ppi);
        // The answer must match that of the drawing call below, or a page count planned from the
        // measurement would not suit the pages drawn.
        EXPECT_FALSE(run(measured, 0, true)) << ppi;
        RecordingPrintDevice first(ppi, ppi);
        EXPECT_FALSE(run(first, 5, true)) << ppi;
        RecordingPrintDevice second(ppi, ppi);
        EXPECT_TRUE(run(second, 6, false)) << ppi;
        const QStringList one = textsOf(first);
        const QStringList two = textsOf(second);
        EXPECT_THAT(one, Not(Contains(u"What can I do today?"_s)));
        EXPECT_THAT(two, Contains(u"What can I do today?"_s));
        // Number 4 closes the list, so finding it on the first page only shows that the list was
        // finished there and not taken up again on the second.
        EXPECT_THAT(two, Not(Contains(u"4 Wind turbine"_s)));
        EXPECT_THAT(one, Contains(u"4 Wind turbine"_s));
        // Fields are split by bars, and section 0 to 0 keeps the text before the first one,
        // expected here for language 0. The footnote stays with the measures and does not follow
        // the advice.
        EXPECT_THAT(one, Contains(CompetentPersonFootnote2.toString().section(u'|', 0, 0)));
        EXPECT_THAT(two, Not(Contains(CompetentPersonFootnote2.toString().section(u'|', 0, 0))));
    }
}

// The advice items that depend on the dwelling and the country.
TEST_F(EpcAboutMeasuresPageTest, AdviceItemsByDwellingAndCountry) {
    const QString sunroom = AdviceSunroom.FirstLine.toString();
    const QString conservatory = AdviceHeatedConservatory.FirstLine.toString().section(u'|', 0, 0);
    const QString hotWater = AdviceHotWater.FirstLine.toString().section(u'|', 0, 0);
    // These two flags stay set for the runs below, so the change from the sunroom item to the
    // conservatory item comes from the country alone.
    record.SeparatedConservatoryWithFixedHeater = true;
    record.EPCHasHotWaterTank = true;
    RecordingPrintDevice device(96, 96);
    run(device, 6, false, Countries::id_Scotland);
    QStringList printed = textsOf(device);
    // A match inside a longer line is enough here, whereas the Contains matcher used elsewhere
    // needs a list entry equal to the whole text.
    EXPECT_TRUE(std::ranges::any_of(
        printed, [&](const QString& t) { return t.contains(sunroom.trimmed()); }));
    EXPECT_FALSE(
        std::ranges::any_of(printed, [&](const QString& t) { return t.contains(conservatory); }));
    // The device is cleared inside run, so no Scottish line can be mistaken for an English one,
    // but the list of texts has to be fetched again.
    run(device, 6, false, Countries::id_England);
    printed = textsOf(device);
    EXPECT_TRUE(
        std::ranges::any_of(printed, [&](const QString& t) { return t.contains(conservatory); }));
    EXPECT_TRUE(
        std::ranges::any_of(printed, [&](const QString& t) { return t.contains(hotWater); }));
    // The Welsh-only line of the thermostat item.
    run(device, 6, false, Countries::id_Wales, EpcFamily::Sap2012, 1);
    EXPECT_THAT(textsOf(device), Contains(u"adeilad."_s));
    EXPECT_THAT(textsOf(device), Contains(u"Beth galla ei wneud heddiw?"_s));
}

// Nothing listed: both sections say so, the advice still follows.
TEST_F(EpcAboutMeasuresPageTest, NoMeasureListed) {
    // The constructor sets both flags, so they have to be taken back for the lists to be empty.
    record.LEL_UsefullImprovement_101 = false;
    record.SolarWaterHeatingUsefullImprovement_102 = false;
    RecordingPrintDevice device(96, 96);
    EXPECT_TRUE(run(device, 5, true, Countries::id_England, EpcFamily::Sap2005));
    const QStringList printed = textsOf(device);
    EXPECT_EQ(printed.count(u"Not applicable"_s), 2);
    EXPECT_THAT(printed, Contains(u"What can I do today?"_s));
}

} // namespace
