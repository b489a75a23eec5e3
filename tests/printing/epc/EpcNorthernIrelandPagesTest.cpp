/*
 * Checks the three pages drawn only for Northern Ireland (the certificate, the notes about the
 * document and the environmental impact) and then the whole six-page report and its PDF. The
 * fixture calculates a house of each SAP family, fills its certificate record and gives it a fixed
 * address. Tests pass a copy of that record through draw to one page routine and compare the
 * recorded canvas calls with positions in millimetres. Lines of text are placed by the measured
 * line height of the font in use, so lineMM supplies the steps between them. The last test goes
 * through the report's own layout and printing instead, with the house selected as the current
 * dwelling.
 */
#include "printing/epc/EpcNorthernIrelandPages.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "epc/EpcSettings.h"
#include "epc/content/EpcContent.h"
#include "epc/content/EpcData.h"
#include "epc/content/EpcDataV98.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/epc/EpcPdf.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/epc/CertificateRunSetUp.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/FixedClock.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using PageRoutine = void (*)(EPCPageContext&, const EPCPageArguments&);

// The certificate's figures of the shared houses in Northern Ireland, filled as the print
// command fills them, with the address and assessor the pages print.
class NorthernIrelandPagesTest : public PrintingTest {
protected:
    NorthernIrelandPagesTest() {
        SetUpCertificateRun(QStringLiteral("BT1 1AA"));
        SetPrintCanvas(&device);
    }

    static void dress(EPCRecord& Record) {
        // Two empty strings stand between the first address line and the postcode, so that the
        // pages have gaps to close up.
        Record.BuildingProjectStrs = {QStringLiteral("Plot 7"),  QString(), QString(),
                                      QStringLiteral("BT9 5AB"), QString(), QString()};
        Record.BuildingProjectDate = QStringLiteral("2 March 2026");
        Record.EPCReferenceNumber = QStringLiteral("0123-4567-8901-2345-6789");
        Record.HouseType = QStringLiteral("Semi-detached house");
        // The parts are split by bars: a leading number, then the English and the Welsh wording.
        // The pages print only one of the wordings.
        Record.EPCRecordAssessorCompanyRelatedPartDisclosure =
            QStringLiteral("1|No related party|Dim parti perthnasol");
    }
    // The shared SAP 2009 house.
    static std::unique_ptr<TSAP_V99_Dwelling> house2012() {
        auto house = MakeSemiDetachedHouse2012();
        // Version and country are set before the calculation, as both must be known when it runs;
        // the certificate figures are then filled from its results.
        house->SetSAPVersion(990);
        house->Country = Countries::id_NortherIreland;
        // Calculated in its country first, as on its selection in the project tree.
        house->RecalcV99(false, false, false, false, false, false, 0);
        FillEPCData(*house, false);
        // The address, date and reference are written after the figures are filled in, so they are
        // what the record ends up with. The static record is copied last and therefore holds them
        // too.
        dress(house->DynamicEPCRecord);
        house->StaticEPCRecord = house->DynamicEPCRecord;
        return house;
    }
    static std::unique_ptr<TSAP_V98_Dwelling> house2005() {
        auto house = RunHeatedHouse();
        // The country is set before the recalculation here as well, and the order of filling,
        // dressing and copying is the same as for the 2012 house.
        house->Country = Countries::id_NortherIreland;
        house->RecalcV98(false, false, false);
        FillEPCDataV98(*house);
        dress(house->DynamicEPCRecord);
        house->StaticEPCRecord = house->DynamicEPCRecord;
        return house;
    }
    static EPCRecord record(EpcFamily Family) {
        // The house is a temporary that lives until the end of this statement, so the record is
        // copied out before its owner is destroyed. Each call builds and calculates a new house;
        // tests that need several variants take one record and copy it.
        return Family == EpcFamily::Sap2012 ? house2012()->DynamicEPCRecord
                                            : house2005()->DynamicEPCRecord;
    }

    void draw(PageRoutine Page, int Number, const EPCRecord& Record, EpcFamily Family) {
        SetPrintCanvas(&device);
        gPrint.GlobalMeasureOnly = false;
        device.clear();
        EPCPageContext context;
        // The page works on a copy, so whatever it changes there does not reach the caller's
        // record and the same record can be drawn again.
        context.Record = Record;
        context.Family = Family;
        // Six is the page count of the whole Northern Irish set, which the footers show as "Page 1
        // of 6" and so on.
        Page(context, EPCPageArguments{Number, 6});
        // Kept after the page has run, so that a test can read what the page wrote into its
        // context.
        last = context;
    }

    double lineMM(int Size) {
        // This changes the current print font and leaves it changed. The height depends on the
        // fonts of the machine, which is why expected positions are written as multiples of it and
        // not as fixed millimetres.
        SetEpcFont(FontStyles(), Size);
        // The height comes in inches, and dividing by the inches in one millimetre turns it into
        // millimetres.
        return TextHeightInches(QStringLiteral("Xy")) / MMToInches(1);
    }

    EPCPageContext last;
};

TEST_F(NorthernIrelandPagesTest, CertificatePageOfBothFamilies) {
    struct Case {
        EpcFamily Family;
        const char* Emissions; // the CO2 per m2 format
        double Average;
    };
    const Case cases[] = {{EpcFamily::Sap2012, "%0.0f kg/m\u00b2 per year", 57},
                          {EpcFamily::Sap2005, "%0.0f kg/m/m per year", 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Average);
        const EPCRecord r = record(c.Family);
        // The label of the third arrow is compared with this figure further down, which would
        // prove little if the figure had never been filled.
        ASSERT_GT(r.NITypicalNewBuild, 1) << "the notional run's benchmark";
        draw(DrawEPCNICertificatePage, 1, r, c.Family);
        // Size 11 is the font of the details and of the technical block; every lh below is one
        // line of it.
        const double lh = lineMM(11);

        EXPECT_EQ(firstAt(QStringLiteral("Energy Performance Certificate")), atMM(17, 24));
        // The text is aligned right, so 193 mm is where it ends and not where it begins.
        EXPECT_EQ(firstAt(QStringLiteral("Northern Ireland")), atMM(193, 24));
        EXPECT_EQ(textCalls(QStringLiteral("Northern Ireland")).front().Alignment,
                  TextAlignment::Right);
        ASSERT_FALSE(filledBoxes(EPCTitleColour).empty());
        EXPECT_EQ(filledBoxes(EPCTitleColour).front(), boxMM(15, 18, 195, 35));
        // The address closes up its empty lines.
        EXPECT_EQ(firstAt(QStringLiteral("BT9 5AB")), atMM(15, 36 + lh));
        // Labels at 53 mm, values at 115 mm; the disclosure two lines under the address.
        const QString values[] = {
            QStringLiteral("2 March 2026"), QStringLiteral("7 March 2026"),
            r.EPCReferenceNumber,           QStringLiteral("Elmstead Accreditation"),
            QStringLiteral(" Ann Reid "),   QStringLiteral("ELM-000123"),
            QStringLiteral("Reid Energy")};
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(firstAt(NIDetailLabels[static_cast<std::size_t>(i)].toString()),
                      atMM(68, 36 + i * lh));
            EXPECT_EQ(firstAt(values[i]), atMM(130, 36 + i * lh));
        }
        EXPECT_EQ(firstAt(QStringLiteral("Related party disclosure:")), atMM(68, 36 + 9 * lh));
        EXPECT_EQ(firstAt(QStringLiteral("No related party")), atMM(130, 36 + 9 * lh));

        // The chart: heading, columns, seven bars and their outlined labels.
        EXPECT_EQ(firstAt(QStringLiteral("Energy Efficiency Rating")), atMM(17, 84));
        // The chart begins at 17 mm, and its two rating columns begin 77 and 95 mm further right.
        // The last term is the indent of each heading within its column.
        EXPECT_EQ(firstAt(QStringLiteral("Current")), atMM(17 + 77 + 3, 95));
        EXPECT_EQ(firstAt(QStringLiteral("Potential")), atMM(17 + 95 + 2.5, 95));
        for (int band = 0; band < 7; ++band) {
            SCOPED_TRACE(band);
            const auto bars =
                filledBoxes(EnergyEfficiencyBandColours[static_cast<std::size_t>(band)]);
            ASSERT_FALSE(bars.empty());
            // Bands follow each other every 13 mm from 107 mm, and each bar is 10.6 mm high, which
            // leaves a gap of 2.4 mm. Bars grow by 7 mm per band: A ends at 49 mm, G at 91 mm.
            const double top = 100 + 7 + 13 * band;
            EXPECT_EQ(bars.front(), boxMM(18, top, 17 + 32 + 7 * band, top + 10.6));
        }
        const QStringList shown = outlinedTexts();
        // Seven bands with a range and a letter each make 14 texts, and the labels of the four
        // arrows follow. Index 12 is thus the range of band G, and 14 to 17 are the current,
        // potential, typical new and average ratings.
        ASSERT_EQ(shown.size(), 18);
        EXPECT_EQ(shown.mid(0, 4), QStringList({"92 plus", "A", "81-91", "B"}));
        EXPECT_EQ(shown.mid(12, 2), QStringList({"1-20", "G"}));
        EXPECT_EQ(shown[14], RoundNonNegativeStr(r.BaseSAPValue));
        EXPECT_EQ(shown[15], RoundNonNegativeStr(r.ImprovedSAPValue_101));
        EXPECT_EQ(shown[16], RoundNonNegativeStr(r.NITypicalNewBuild));
        EXPECT_EQ(shown[17], QString::number(c.Average));

        // The technical block.
        EXPECT_EQ(firstAt(QStringLiteral("Technical Information")), atMM(17, 211));
        EXPECT_EQ(firstAt(QStringLiteral("Benchmarks")), atMM(145, 211));
        EXPECT_EQ(firstAt(QStringLiteral("Main heating type and fuel:")), atMM(15, 220));
        EXPECT_EQ(textCalls(QStringLiteral("Main heating type and fuel:")).front().Font.Style,
                  FontStyle::Bold);
        // Entry 4 of this column describes the main heating; it can hold both languages, of which
        // 0 selects the English one.
        EXPECT_EQ(firstAt(EPCTextInLanguage(r.Page3TableCol2Strs[4], 0)), atMM(74, 220));
        EXPECT_EQ(firstAt(FormatEpcValue(PEAFloorAreaFormat, r.TotalFloorArea)),
                  atMM(74, 220 + lh));
        // The two families keep their emissions in different fields. Tonnes over the floor area
        // times 1000 give kilograms per square metre: 3 tonnes in 100 square metres are 30.
        const double tonnes =
            c.Family == EpcFamily::Sap2012 ? r.BaseTonnesOfCO2PerYear : r.TonnesOfCO2PerYear;
        EXPECT_EQ(firstAt(FormatEpcValue(QString::fromUtf8(c.Emissions),
                                         tonnes / r.TotalFloorArea * 1000)),
                  atMM(74, 220 + 3 * lh));
        EXPECT_EQ(firstAt(QStringLiteral("Semi-detached house")), atMM(74, 220 + 4 * lh));

        // The benchmark arrows: tips at 177.5 mm on their fixed centre lines.
        const auto arrows = device.callsOf(CanvasCallKind::Polygon);
        // The first two polygons are the chart's current and potential arrows, the last two the
        // benchmarks. Point 0 is the tip; point 2 of the last arrow lies 12 mm to its right.
        ASSERT_EQ(arrows.size(), 4u);
        EXPECT_EQ(arrows[2].Points[0], atMM(177.5, 226));
        EXPECT_EQ(arrows[3].Points[0], atMM(177.5, 237));
        EXPECT_EQ(arrows[3].Points[2].x(), px(MMToInches(189.5)));
        EXPECT_EQ(firstAt(QStringLiteral("Typical")), atMM(146, 223));
        EXPECT_EQ(firstAt(QStringLiteral("Northern Ireland")), atMM(193, 24));
        // firstAt finds just the heading at the top of the page, so the count is what shows that
        // the words are drawn a second time.
        EXPECT_EQ(textCalls(QStringLiteral("Northern Ireland")).size(), 2u);
        // The searched text stops at CO because the rest of that line is drawn by separate calls.
        EXPECT_EQ(firstAt(QStringLiteral("The approximate energy use and CO")), atMM(15, 249));
        EXPECT_EQ(firstAt(QStringLiteral("in Northern Ireland.")), atMM(15, 249 + 4 * lh));
        EXPECT_EQ(firstAt(QStringLiteral("Page 1 of 6")), atMM(195, 280));
    }
}

TEST_F(NorthernIrelandPagesTest, CertificateEdgeCases) {
    // Calculated once; every case below starts from this record or a copy of it.
    const EPCRecord house = record(EpcFamily::Sap2012);
    const double lh = lineMM(11);

    // No floor area: 0 kg per m2; a negative rating is drawn in band G and labelled 0.
    EPCRecord r = house;
    // The emissions per square metre are divided by this area, so the page has to handle zero
    // itself instead of printing an infinite figure.
    r.TotalFloorArea = 0;
    r.BaseSAPValue = -12;
    draw(DrawEPCNICertificatePage, 1, r, EpcFamily::Sap2012);
    EXPECT_EQ(textCalls(QStringLiteral("0 kg/m\u00b2 per year")).size(), 1u);
    // Index 14 is the label of the current rating, the first one after the 14 band texts.
    EXPECT_EQ(outlinedTexts()[14], QStringLiteral("0"));
    const int tipY = device.callsOf(CanvasCallKind::Polygon)[0].Points[0].y();
    // Band G begins at 107 + 78 = 185 mm. Its 10.6 mm cover the 19 steps from 20 down to 1, so
    // rating 0 lies 20 steps down, at about 196.2 mm. Unlimited, -12 would lie 32 steps down, at
    // about 202.9 mm, and fail the upper bound.
    EXPECT_GE(tipY, px(MMToInches(107 + 6 * 13)));
    // Rating 0 lies one step of band G's 19 below its lowest rating 1.
    EXPECT_LE(tipY, px(MMToInches(107 + 6 * 13 + 10.6 * 20 / 19)) + 1);

    // An employer address of three lines moves the disclosure and all below it by one line;
    // an empty one leaves two lines and moves nothing.
    struct Case {
        const char* Address;
        double Move; // lines
    };
    const Case cases[] = {
        {"", 0},
        {"1 Quay Street", 0},
        {"Unit 14, The Old Linen Warehouse Business Park, 221 Upper Newtownards Road, "
         "Ballyhackamore",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Address);
        // The address is read from the global settings and not from the record, so it must be set
        // before each draw.
        gEpc.AssessorCompanyAddress1 = QString::fromUtf8(c.Address);
        // The first character tells whether the address is empty; the postcode is then left empty
        // too, as it would otherwise be an address of its own.
        gEpc.AssessorCompanyPostcode = QString::fromUtf8(*c.Address ? "BT4 3AB" : "");
        draw(DrawEPCNICertificatePage, 1, house, EpcFamily::Sap2012);
        const auto wrappedAddress = device.callsOf(CanvasCallKind::WrappedText);
        if (*c.Address) {
            ASSERT_EQ(wrappedAddress.size(), 1u);
            // A single line fits the space kept for the address, which is two lines; the third
            // line of the long address is the one that moves the rest.
            EXPECT_EQ(wrappedAddress[0].Lines.size(), c.Move > 0 ? 3 : 1);
        } else {
            EXPECT_TRUE(wrappedAddress.empty());
        }
        // The same move in millimetres, added to every position that lies below the address.
        const double e = c.Move * lh;
        EXPECT_EQ(firstAt(QStringLiteral("Related party disclosure:")), atMM(68, 36 + 9 * lh + e));
        EXPECT_EQ(firstAt(QStringLiteral("No related party")), atMM(130, 36 + 9 * lh + e));
        EXPECT_EQ(firstAt(QStringLiteral("Energy Efficiency Rating")).y(),
                  px(MMToInches(84) + MMToInches(e)));
        EXPECT_EQ(firstAt(QStringLiteral("Technical Information")).y(),
                  px(MMToInches(211) + MMToInches(e)));
        // Within a pixel: the overflow in millimetres is rounded once more.
        EXPECT_NEAR(device.callsOf(CanvasCallKind::Polygon)[2].Points[0].y(),
                    px(MMToInches(226 + e)), 1);
        EXPECT_NEAR(firstAt(QStringLiteral("in Northern Ireland.")).y(),
                    px(MMToInches(249 + 4 * lh + e)), 1);
        // The footer belongs to the page and not to the flow of text, so it stays where it is in
        // all the cases.
        EXPECT_EQ(firstAt(QStringLiteral("Page 1 of 6")), atMM(195, 280));
    }

    // Welsh: only the disclosure and the main heating change language.
    r = house;
    // The long address of the last case is still set, which leaves the lower part of the page one
    // line down. The checks here therefore count texts and compare no positions.
    r.EPCLanguage_id = 1;
    r.Page3TableCol2Strs[4] =
        QStringLiteral("Boiler and radiators, mains gas|Bwyler a rheiddiaduron");
    draw(DrawEPCNICertificatePage, 1, r, EpcFamily::Sap2012);
    EXPECT_EQ(textCalls(QStringLiteral("Dim parti perthnasol")).size(), 1u);
    EXPECT_EQ(textCalls(QStringLiteral("Bwyler a rheiddiaduron")).size(), 1u);
    // The English heading is still drawn once, although the record asks for Welsh.
    EXPECT_EQ(textCalls(QStringLiteral("Technical Information")).size(), 1u);
}

TEST_F(NorthernIrelandPagesTest, AboutDocumentPageOfBothFamilies) {
    struct Case {
        EpcFamily Family;
        double TableTop;
        double ExplanationTop;
        const char* Explanation;
        const char* Methodology;
        const char* Footer;
    };
    // The SAP 2005 page has its table and the explanation 5 mm lower than the other; the headings
    // and paragraphs stand at the same heights in both.
    const Case cases[] = {
        {EpcFamily::Sap2012, 40, 73, "The figures in the table above", "SAP 2009", "9.90"},
        {EpcFamily::Sap2005, 45, 78, "Based on standardised assumptions", "SAP 2005", "9.81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Footer);
        EPCRecord r = record(c.Family);
        // With all four measures off, the line that starts with "To see how" must be missing; the
        // calculated house might otherwise bring it in.
        r.LEL_UsefullImprovement_101 = false;
        r.SolarWaterHeatingUsefullImprovement_102 = false;
        r.PhotovoltaicsUsefullImprovement_103 = false;
        r.WindTurbineUsefullImprovement_104 = false;
        r.EPCLanguage_id = 1; // the page is English whatever the record's language
        draw(DrawEPCNIAboutDocumentPage, 2, r, c.Family);

        EXPECT_EQ(firstAt(QStringLiteral("Estimated energy used, carbon dioxide (CO")),
                  atMM(17, 32));
        EXPECT_EQ(firstAt(QStringLiteral("About this document")), atMM(17, 113));
        EXPECT_EQ(firstAt(QStringLiteral("About the building's performance ratings")),
                  atMM(17, 171));
        // The table's header band, its rows and the explanation under it, in English.
        const auto header = filledBoxes(EPCTableHeaderColour);
        ASSERT_EQ(header.size(), 1u);
        EXPECT_EQ(header[0], boxMM(15, c.TableTop, 195, c.TableTop + 5));
        // Row texts start 5.5 mm below the top of the table, just under the 5 mm header band.
        EXPECT_EQ(firstAt(QStringLiteral("Energy use")), atMM(17, c.TableTop + 5.5));
        EXPECT_EQ(firstAt(QStringLiteral("Hot water")), atMM(17, c.TableTop + 25.5));
        const auto explanation = textCallsStartingWith(QString::fromUtf8(c.Explanation));
        ASSERT_EQ(explanation.size(), 1u);
        EXPECT_EQ(explanation[0].Points[0], atMM(15, c.ExplanationTop));
        EXPECT_TRUE(textCallsStartingWith(QStringLiteral("To see how")).empty());

        // The five paragraphs at their heights, with the scheme and the web addresses.
        const auto paragraphs = device.callsOf(CanvasCallKind::WrappedText);
        // The tops below are matched by index, so both the number of paragraphs and their order
        // matter.
        ASSERT_EQ(paragraphs.size(), 5u);
        const double tops[] = {122, 154, 180, 201, 216};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(paragraphs[static_cast<std::size_t>(i)].Box.Top, px(MMToInches(tops[i])));
        EXPECT_TRUE(paragraphs[0].Text.contains(QStringLiteral("accredited by Elmstead")));
        EXPECT_TRUE(paragraphs[0].Text.contains(QString::fromUtf8(c.Methodology)));
        EXPECT_TRUE(paragraphs[1].Text.contains(QStringLiteral("www.elmstead.example")));
        EXPECT_TRUE(paragraphs[3].Text.endsWith(gEpc.EPCGovernmentWebAddress));

        // The banner with its picture rectangle; header and footer.
        ASSERT_FALSE(filledBoxes(EPCTitleColour).empty());
        // The banner is the last box filled in the title colour; front would find an earlier one
        // if the page has any.
        EXPECT_EQ(filledBoxes(EPCTitleColour).back(), boxMM(15, 250, 195, 275));
        EXPECT_EQ(firstAt(QStringLiteral("0800 512 012")).y(), px(MMToInches(268)));
        // The page records where the picture belongs, 1 mm inside the banner at top and bottom. It
        // is read from the context that draw has kept.
        EXPECT_EQ(last.LogoRect, boxMM(17, 251, 38, 274));
        EXPECT_EQ(firstAt(QStringLiteral("Plot 7")), atMM(15, 19));
        EXPECT_EQ(firstAt(QStringLiteral("7 March 2026  RRN: 0123-4567-8901-2345-6789")),
                  atMM(15, 22.5));
        // The title runs straight into the word Version, so any blank between them has to come
        // from ProductTitle. The arguments are put in by a single call, which keeps a percent sign
        // in one of them from being taken for a place marker.
        EXPECT_EQ(
            firstAt(QStringLiteral("%1Version %2 074, SAP Version %3")
                        .arg(ProductTitle(), kTestProgramVersion, QString::fromUtf8(c.Footer))),
            atMM(15, 280));
        EXPECT_EQ(firstAt(QStringLiteral("Page 2 of 6")), atMM(195, 280));
    }

    // A measure worth taking adds the line to the recommendations.
    EPCRecord r = record(EpcFamily::Sap2012);
    // One measure is enough to bring the line back; the other three keep the values of the
    // calculation.
    r.WindTurbineUsefullImprovement_104 = true;
    draw(DrawEPCNIAboutDocumentPage, 2, r, EpcFamily::Sap2012);
    const auto remark = textCallsStartingWith(QStringLiteral("To see how"));
    ASSERT_EQ(remark.size(), 1u);
    // The line follows the explanation, which starts at 73 mm, by seven and a half lines of size
    // 10.
    EXPECT_EQ(remark[0].Points[0], atMM(15, 73 + 7.5 * lineMM(10)));
    // The same record drawn as the other family: the layout follows the family in the context and
    // not the house the figures came from. Here the line has a fixed height.
    draw(DrawEPCNIAboutDocumentPage, 2, r, EpcFamily::Sap2005);
    EXPECT_EQ(textCallsStartingWith(QStringLiteral("To see how")).at(0).Points[0], atMM(15, 105));
}

TEST_F(NorthernIrelandPagesTest, EnvironmentPageOfBothFamilies) {
    for (const EpcFamily family : {EpcFamily::Sap2012, EpcFamily::Sap2005}) {
        EPCRecord r = record(family);
        // Current and potential ratings are made equal so that their two arrows have to meet at
        // one height.
        r.ImprovedEIValue_101 = r.BaseEIValue;
        for (const int language : {0, 1}) {
            SCOPED_TRACE(language);
            r.EPCLanguage_id = language;
            draw(DrawEPCNIEnvironmentPage, 3, r, family);
            EXPECT_EQ(firstAt(QStringLiteral("About the impact of buildings on the environment")),
                      atMM(17, 31));
            EXPECT_EQ(firstAt(QStringLiteral("Environmental Impact (CO")), atMM(17, 88.5));
            const auto paragraphs = device.callsOf(CanvasCallKind::WrappedText);
            ASSERT_EQ(paragraphs.size(), 2u);
            EXPECT_TRUE(paragraphs[0].Text.startsWith(QStringLiteral(
                "One of the biggest contributors to global warming is carbon dioxide.")));
            EXPECT_EQ(paragraphs[1].Box.Top, px(MMToInches(54)));
            // The chart from 102 mm in the environmental colours; equal ratings give two
            // arrows at one height.
            for (int band = 0; band < 7; ++band) {
                const auto bars =
                    filledBoxes(EnvironmentalImpactBandColours[static_cast<std::size_t>(band)]);
                ASSERT_EQ(bars.size(), 1u);
                // The bars have the widths and spacing of the certificate's chart but start 8 mm
                // lower, at 115 mm instead of 107.
                EXPECT_EQ(bars[0], boxMM(18, 115 + 13 * band, 49 + 7 * band, 125.6 + 13 * band));
            }
            const auto arrows = device.callsOf(CanvasCallKind::Polygon);
            ASSERT_EQ(arrows.size(), 2u);
            EXPECT_EQ(arrows[0].Points[0].y(), arrows[1].Points[0].y());
            // The second arrow's tip lies 0.5 mm inside the potential column, which starts 95 mm
            // from the chart's left edge as on the certificate.
            EXPECT_EQ(arrows[1].Points[0].x(), px(MMToInches(17 + 95 + 0.5)));
            const auto caption =
                textCalls(QStringLiteral("Very environmentally friendly - lower CO"));
            ASSERT_EQ(caption.size(), 1u);
            EXPECT_EQ(caption[0].Font.Style, FontStyle::Italic);
            // The website box and its purposes in the record's language.
            EXPECT_EQ(firstAt(QStringLiteral("Visit the government's website at %1 to:")
                                  .arg(gEpc.EPCGovernmentWebAddress)),
                      atMM(105, 234));
            // The box uses size 9, so its lines are closer together than those of the certificate.
            const double lh = lineMM(9);
            for (std::size_t i = 0; i < AboutDocumentBox2005.size(); ++i) {
                // Each entry holds both languages, and the record's language picks the part that
                // must be printed, one line lower per entry.
                const QString text = SelectPrintField(AboutDocumentBox2005[i].toString(), language);
                EXPECT_EQ(firstAt(text), atMM(39, 241 + static_cast<double>(i) * lh));
            }
            const auto bullets = textCalls(QStringLiteral("\u2022"));
            ASSERT_EQ(bullets.size(), 4u);
            EXPECT_EQ(bullets[0].Font.Colour, QColor::fromRgb(EPCTitleColour));
            EXPECT_EQ(firstAt(QStringLiteral("Page 3 of 6")), atMM(195, 280));
            EXPECT_EQ(textCallsStartingWith(ProductTitle() + QStringLiteral("Version"))
                          .at(0)
                          .Text.endsWith(family == EpcFamily::Sap2012 ? QStringLiteral("9.90")
                                                                      : QStringLiteral("9.81")),
                      true);
        }
    }
    // A negative rating is labelled 0.
    EPCRecord r = record(EpcFamily::Sap2012);
    // The potential rating's label is the last outlined text, because the arrows are labelled
    // after the bands and the current rating comes first.
    r.ImprovedEIValue_101 = -3;
    draw(DrawEPCNIEnvironmentPage, 3, r, EpcFamily::Sap2012);
    EXPECT_EQ(outlinedTexts().back(), QStringLiteral("0"));
}

// A page drawn after other drawing left a blue pen on the canvas draws its chart rules and band
// outlines as on a fresh canvas.
TEST_F(NorthernIrelandPagesTest, ChartsDoNotTakeThePenLeftOnTheCanvas) {
    const EPCRecord r = record(EpcFamily::Sap2012);
    // Collects the points and the pen of every line and outlined text in the order drawn. The
    // result is a copy, so it survives the next draw, which clears the canvas.
    const auto strokes = [this] {
        std::vector<std::pair<QList<QPoint>, CanvasPen>> drawn;
        for (const CanvasCall& call : device.calls())
            if (call.Kind == CanvasCallKind::Line || call.Kind == CanvasCallKind::OutlinedText)
                drawn.emplace_back(call.Points, call.Pen);
        return drawn;
    };
    for (const PageRoutine page : {DrawEPCNICertificatePage, DrawEPCNIEnvironmentPage}) {
        // The pen is set before draw, which sets none itself, so the page starts with whatever was
        // left here.
        device.setPen(CanvasPen{});
        draw(page, 1, r, EpcFamily::Sap2012);
        const auto fresh = strokes();
        // Two empty lists would be equal, so the comparison below means something only if strokes
        // were drawn.
        ASSERT_FALSE(fresh.empty());
        for (const auto& [points, pen] : fresh)
            EXPECT_EQ(pen.Colour, QColor(Qt::black));
        device.setPen(CanvasPen{Qt::blue, 7, PenStyle::Solid});
        draw(page, 1, r, EpcFamily::Sap2012);
        // Compares positions, order and the pens, so a leftover width of 7 would show as well as a
        // leftover colour.
        EXPECT_EQ(strokes(), fresh);
    }
}

// The whole Northern Irish set of the selected dwelling: six pages, none of England and Wales.
TEST_F(NorthernIrelandPagesTest, SequenceAndPdfOfTheSixPages) {
    // The report takes the selected dwelling, so the house is handed over to the project first.
    // The reference stays in use for the comparison with the PDF at the end.
    TSAP_V99_Dwelling& house = addAndSelect(house2012());
    gSapReport.Sections.setChecked(SectionBox::EnergyRatingNoticeCB, true);
    ASSERT_EQ(layOutReport(), 6);
    // Only the first three pages are recognised by a text of their own; for pages 4 to 6 the loop
    // checks just that nothing names England and Wales.
    const char* firstTexts[] = {"Technical Information", "About this document",
                                "About the impact of buildings on the environment"};
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        drawReportPage(page);
        EXPECT_TRUE(textCalls(QStringLiteral("England & Wales")).empty());
        if (page <= 3) {
            EXPECT_EQ(textCalls(QString::fromUtf8(firstTexts[page - 1])).size(), 1u);
        }
    }

    // The skip ends the test here, after the layout checks above have already run; only the PDF
    // part depends on the external tools.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils are needed";
    // The folder and the file in it are deleted when the test ends, so a copy to look at has to be
    // taken before then.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("EPC-NI.pdf"));
    const ReportRunResult result = PrintEPCToPDF(file);
    // The checks below need a finished file, so a failed run stops here and shows its own error
    // text.
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    keepCopy(file);
    EXPECT_EQ(pdfPageCount(file), 6);
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(house.DynamicEPCRecord.EPCReferenceNumber));
    // The footers prove that every page of the set reached the file with its own number, which the
    // page count alone would not.
    for (int page = 1; page <= 6; ++page)
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of 6").arg(page))) << page;
}

} // namespace
