/*
 * Checks what a certificate's page about the document itself prints, and where, in English and
 * Welsh and for two certificate families. The fixture fills the global settings the page draws
 * from; each case then builds a fresh page context, draws it on a recording device and looks up
 * the recorded calls by their text. Expected positions are written in millimetres and converted to
 * inches and then pixels. Rows of text are located with a line height measured in the font set
 * just before.
 */
#include "printing/epc/EpcAboutDocumentPage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "epc/EpcSettings.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/support/FixedClock.h"

namespace {

class EpcAboutDocumentPageTest : public PrintingTest {
protected:
    EpcAboutDocumentPageTest() {
        TestClock().set(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        SetPrintCanvas(&device);
        // A measuring run draws nothing, so the flag has to be off or the lookups by text would
        // find no calls.
        gPrint.GlobalMeasureOnly = false;
        // Each pair is an English word and its Welsh form around an equals sign. Together they
        // turn "Page 2 of 6" into "Tudalen 2 o 6" and "7 March 2026" into "7 Mawrth 2026".
        for (const char* pair : {"March=Mawrth", "Page=Tudalen", "of=o"})
            gSapLookups.GlobalWelshTranslations.add(QString::fromUtf8(pair));
        gEpc.AssessorSchemeName = QStringLiteral("Ostrel Scheme");
        gEpc.AssessorAccrediationNumber = QStringLiteral("OST000123");
        gEpc.AssessorCompanyName = QStringLiteral("Energy Checks Ltd");
        gEpc.AssessorCompanyPhone = QStringLiteral("01234 567890");
        gEpc.AssessorCompanyEmail = QStringLiteral("info@example.org");
        gPrint.AssessorCompanyURL = QStringLiteral("www.scheme.example.org");
    }
    void draw(int Language, EpcFamily Family, int SAPVersion = 992) {
        // The cases draw on one device, so the earlier calls must go first: otherwise firstAt
        // would find the previous page and the expected counts would grow with each case.
        device.clear();
        EPCPageContext context;
        context.Record.EPCLanguage_id = Language;
        context.Record.BuildingProjectStrs[0] = QStringLiteral("Plot 7");
        context.Record.EPCReferenceNumber = QStringLiteral("0123-4567");
        // Three fields split by bars: a number, the English text and the Welsh text. Language 0 is
        // expected to print the second field and language 1 the third.
        context.Record.EPCRecordAssessorCompanyRelatedPartDisclosure =
            QStringLiteral("1|No related party|Dim parti perthnasol");
        context.Family = Family;
        DrawEPCAboutDocumentPage(context,
                                 EPCPageArguments{2, 6, Countries::id_England, SAPVersion});
    }
    QPoint atMM(double x, double y) const { return {px(MMToInches(x)), px(MMToInches(y))}; }
    QPoint firstAt(const QString& Text) const {
        const auto calls = textCalls(Text);
        EXPECT_FALSE(calls.empty()) << Text.toStdString();
        // EXPECT_FALSE does not end the test, so an empty result needs its own way out. The point
        // (-1, -1) makes the caller's comparison fail as well, instead of reading the front of an
        // empty vector.
        return calls.empty() ? QPoint(-1, -1) : calls.front().Points[0];
    }
    std::vector<CanvasCall> wrappedStartingWith(const QString& Prefix) const {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::WrappedText))
            if (call.Text.startsWith(Prefix))
                found.push_back(call);
        return found;
    }
};

TEST_F(EpcAboutDocumentPageTest, BothLanguagesAndFamilies) {
    struct Case {
        int Language;
        EpcFamily Family;
        const char* Heading;
        const char* Label;
        const char* Disclosure;
        const char* PageNumber;
        const char* Date;
        double Shift;
    };
    const Case cases[] = {
        {0, EpcFamily::Sap2012, "About this document", "Assessor's name:", "No related party",
         "Page 2 of 6", "7 March 2026  RRN: 0123-4567", 0},
        {1, EpcFamily::Sap2012, "Ynghylch y ddogfen hon", "Enw\u2019r Asesydd:",
         "Dim parti perthnasol", "Tudalen 2 o 6", "7 Mawrth 2026  RRN: 0123-4567", 5},
        {0, EpcFamily::Sap2005, "About this document", "Assessor's name:", "No related party",
         "Page 2 of 6", "7 March 2026  RRN: 0123-4567", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Heading);
        draw(c.Language, c.Family);
        EXPECT_EQ(firstAt(QString::fromUtf8(c.Heading)), atMM(17, 32));
        // The line height depends on the current font, so size 10 is set before measuring and not
        // left to whatever the page used last.
        SetEpcFont(FontStyles(), 10);
        const double line = TextHeightInches(QStringLiteral("Xy"));
        EXPECT_EQ(firstAt(QString::fromUtf8(c.Label)),
                  QPoint(px(MMToInches(15)), px(MMToInches(63) + line)));
        EXPECT_EQ(firstAt(QStringLiteral("OST000123")), atMM(75, 63));
        // An empty company address still takes two lines: the phone number on the sixth.
        EXPECT_EQ(firstAt(QStringLiteral("01234 567890")),
                  QPoint(px(MMToInches(75)), px(MMToInches(63) + 5 * line)));
        // Millimetres and line heights are added up in inches and rounded to pixels once; rounding
        // each line by itself could drift by some pixels over eight lines.
        EXPECT_EQ(firstAt(QString::fromUtf8(c.Disclosure)),
                  QPoint(px(MMToInches(75)), px(MMToInches(63) + 8 * line)));
        // The scheme's web address is the setting, in both families.
        const auto complaint = wrappedStartingWith(QStringLiteral("Details of the assessor"));
        // The search words are English in the Welsh case too, so this paragraph is expected in
        // English on both pages. ASSERT stops the test here because the next line reads element 0.
        ASSERT_EQ(complaint.size(), 1u);
        EXPECT_TRUE(complaint[0].Text.contains(QStringLiteral("at www.scheme.example.org ")));
        const auto intro = wrappedStartingWith(QStringLiteral("The Energy Performance"));
        ASSERT_EQ(intro.size(), 1u);
        EXPECT_TRUE(intro[0].Text.contains(QStringLiteral("accredited by Ostrel Scheme,")));
        EXPECT_TRUE(intro[0].Text.contains(c.Family == EpcFamily::Sap2005
                                               ? QStringLiteral("SAP 2005")
                                               : QStringLiteral("SAP 2012")));
        // The household paragraph 5 mm lower on a Welsh page.
        const auto household = wrappedStartingWith(QStringLiteral("The average household"));
        ASSERT_EQ(household.size(), 1u);
        // A shift of 5 puts the top of the box at 217 mm, a shift of 0 at 212 mm.
        EXPECT_EQ(household[0].Box.Top, px(MMToInches(212 + c.Shift)));
        EXPECT_EQ(firstAt(QString::fromUtf8(c.Date)), atMM(15, 22.5));
        EXPECT_EQ(firstAt(QString::fromUtf8(c.PageNumber)), atMM(195, 280));
        // Four bullets in the box of either family (the 2012 fourth line continues the third).
        EXPECT_EQ(textCalls(EpcBullet.toString()).size(), 4u);
    }
}

} // namespace
