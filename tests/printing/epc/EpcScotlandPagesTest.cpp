/*
 * Tests the Scottish certificate, energy report and features summary pages, the low energy
 * lighting evaluation behind the certificate's improvement, and the page sequence of the whole
 * print. Houses of both SAP generations are calculated with a quarter of their outlets low energy,
 * then selected, and a page routine draws them on a recording device whose calls are compared with
 * positions in millimetres. The evaluation is tested with the real calculation and with a scripted
 * one that can be made to fail. Loops over cases call resetForRow() and then setUpRow() before a
 * house is selected, because the settings, the selection and the canvas are shared.
 */
#include "printing/epc/EpcScotlandPages.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "epc/EpcSettings.h"
#include "epc/content/EpcContent.h"
#include "epc/content/EpcData.h"
#include "epc/content/EpcDataV98.h"
#include "printing/epc/EpcFeaturesSummaryPage.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/epc/CertificateRunSetUp.h"
#include "tests/sap2005/Sap2005ResultsAccess.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

using PageRoutine = void (*)(EPCPageContext&, const EPCPageArguments&);

// A quarter is exact in binary, so the tests can compare the restored fraction with EXPECT_EQ.
constexpr double kUserFraction = 0.25;

// The shared houses in Scotland with a quarter of their outlets low energy, calculated, dressed
// with an address, and selected.
class ScotlandPagesTest : public PrintingTest {
protected:
    ScotlandPagesTest() { setUpRow(); }
    // Tables, settings and canvas of each row of a table of cases.
    void setUpRow() {
        SetUpCertificateRun(QStringLiteral("EH1 1AA"));
        // The energy report test looks for this phone number to check that its row stays in place
        // under a wrapped address.
        gEpc.AssessorCompanyPhone = QStringLiteral("0131 000 0000");
        SetPrintCanvas(&device);
    }

    template <class D> static D& dress(D& Dwelling) {
        // Slots 1 and 2 are empty on purpose. The certificate test finds the postcode of slot 3 on
        // the second address line, so empty slots take up no line.
        Dwelling.BuildingProjectStrs = {QStringLiteral("Plot 7"),  QString(), QString(),
                                        QStringLiteral("EH9 5AB"), QString(), QString()};
        Dwelling.HouseType = QStringLiteral("Semi-detached house");
        Dwelling.MembershipNumber = QStringLiteral("OST-42");
        return Dwelling;
    }
    // At 9.92 the worksheet counts the low energy outlets instead of reading the fraction; at
    // 9.90 the fraction counts.
    static std::unique_ptr<TSAP_V99_Dwelling> house2012(int Version = 990) {
        auto house = MakeSemiDetachedHouse2012();
        // Version, country and fraction go in before the calculation, since the tests read the
        // ratings this run leaves.
        house->SetSAPVersion(Version);
        house->Country = Countries::id_Scotland;
        house->LowEnergyLightingFraction = kUserFraction;
        house->RecalcV99(false, false, false, false, false, false, 0);
        dress(*house);
        return house;
    }
    static std::unique_ptr<TSAP_V98_Dwelling> house2005() {
        // The inputs are changed inside the callback because the house is not calculated again
        // afterwards.
        auto house = RunHeatedHouse([](TSAP_V98_Dwelling& d) {
            d.Country = Countries::id_Scotland;
            d.LowEnergyLightingFraction = kUserFraction;
        });
        dress(*house);
        return house;
    }
    // The 2012 family is represented by version 990, where the fraction affects the rating.
    // Lighting is therefore worth listing on the certificate of either family.
    TSAP_V98_Dwelling& select(EpcFamily Family) {
        if (Family == EpcFamily::Sap2012)
            return addAndSelect(house2012());
        return addAndSelect(house2005());
    }

    void draw(PageRoutine Page, int Number, int Count, EpcFamily Family,
              const EPCRecord& Record = {}) {
        SetPrintCanvas(&device);
        gPrint.GlobalMeasureOnly = false;
        device.clear();
        EPCPageContext context;
        context.Record = Record;
        context.Family = Family;
        Page(context, EPCPageArguments{Number, Count, Countries::id_Scotland});
        // The page routine writes positions such as LogoRect and ChartLeft into the context. The
        // copy keeps them for checks after the local one has gone.
        last = context;
    }
    // Gives the height of one text line in millimetres: a height of 0.2 inches would be 0.2 / (1 /
    // 25.4) = 5.08 mm. It changes the current font, so the tests call it after the page has been
    // drawn.
    double lineMM(FontStyles Style, int Size, const char* Sample = "Xy") {
        SetEpcFont(Style, Size);
        return TextHeightInches(QString::fromLatin1(Sample)) / MMToInches(1);
    }
    std::vector<CanvasCall> wrapped() const { return device.callsOf(CanvasCallKind::WrappedText); }

    EPCPageContext last;
};

// A SAP 2012 dwelling is also a TSAP_V98_Dwelling, so the newer type has to be tried first.
// Otherwise the value would be read from the older generation's ratings sub-dwelling.
double ratingsSapValue(TSAP_V98_Dwelling& Dwelling) {
    if (auto* v99 = dynamic_cast<TSAP_V99_Dwelling*>(&Dwelling))
        return v99->RattingsSAP_V99_Dwelling->getV99SAPvalue();
    return Dwelling.RattingsSAP_V98_Dwelling->getV98SAPvalue();
}

double ratingsEIValue(TSAP_V98_Dwelling& Dwelling) {
    if (auto* v99 = dynamic_cast<TSAP_V99_Dwelling*>(&Dwelling))
        return v99->RattingsSAP_V99_Dwelling->getEIValue();
    return Dwelling.RattingsSAP_V98_Dwelling->getEIValue();
}

// With the default Recalc the evaluation runs the real calculation; tests that script the runs
// pass their own.
void evaluate(TSAP_V98_Dwelling& Dwelling, const LightingRecalc& Recalc = {}) {
    if (auto* v99 = dynamic_cast<TSAP_V99_Dwelling*>(&Dwelling))
        EvaluateLowEnergyLightingV99(*v99, Recalc);
    else
        EvaluateLowEnergyLightingV98(Dwelling, Recalc);
}

// ---- The low energy lighting evaluation ----

TEST_F(ScotlandPagesTest, LightingEvaluationOfBothFamilies) {
    struct Case {
        const char* What;
        // Makes a new house at each call, so the house used for the expected figures and the
        // evaluated ones do not share any state.
        std::function<std::unique_ptr<TSAP_V98_Dwelling>()> Make;
        bool Gains; // whether the worksheet reads the fraction
    };
    const Case cases[] = {
        {"SAP 2009", [] { return std::unique_ptr<TSAP_V98_Dwelling>(house2012(990)); }, true},
        {"SAP 2012", [] { return std::unique_ptr<TSAP_V98_Dwelling>(house2012(992)); }, false},
        {"SAP 2005", [] { return house2005(); }, true},
    };
    // Uses the same arguments as house2012() does, so that the difference between the two runs
    // comes from the lighting fraction alone.
    const auto recalc = [](TSAP_V98_Dwelling& D) {
        if (auto* v99 = dynamic_cast<TSAP_V99_Dwelling*>(&D))
            v99->RecalcV99(false, false, false, false, false, false, 0);
        else
            D.RecalcV98(false, false, false);
    };
    for (const Case& c : cases) {
        // What the two runs give: every outlet low energy, and the user's fraction.
        const auto improved = c.Make();
        improved->LowEnergyLightingFraction = 1;
        recalc(*improved);
        const double sapWithAll = ratingsSapValue(*improved);
        const double eiWithAll = ratingsEIValue(*improved);
        for (const bool suppressed : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.What << " " << suppressed);
            const auto house = c.Make();
            const double sapNow = ratingsSapValue(*house);
            // At 992 the fraction is not read, so setting it to 1 must gain less than the limit.
            // The other two versions must exceed it, or the useful case below would not be tested.
            EXPECT_EQ(sapWithAll - sapNow > 0.445, c.Gains) << sapWithAll - sapNow;
            // Both settings are tried because the evaluation has to put back the value it found,
            // not simply switch messages on again.
            gCore.GlobalSuppressMessages = suppressed;
            evaluate(*house);
            EXPECT_EQ(gCore.GlobalSuppressMessages, suppressed);
            EXPECT_DOUBLE_EQ(house->ImprovedSAPValue_101, sapWithAll);
            EXPECT_DOUBLE_EQ(house->ImprovedEIValue_101, eiWithAll);
            // The half hundredth is added before comparing, so a rise counts from 0.445: 0.445 +
            // 0.005 = 0.45.
            EXPECT_EQ(house->LEL_UsefullImprovement_101, sapWithAll - sapNow + 0.005 >= 0.45);
            // The user's fraction is back and the dwelling calculated with it.
            EXPECT_EQ(house->LowEnergyLightingFraction, kUserFraction);
            // The evaluation also leaves the user's fraction in this field of the dwelling.
            EXPECT_EQ(house->SavedLELPercent, kUserFraction);
            // Restoring the fraction alone is not enough: the ratings must again be those of the
            // user's house, which takes the second run.
            EXPECT_DOUBLE_EQ(ratingsSapValue(*house), sapNow);
        }
    }
}

// The runs scripted: the ratings sub-dwelling's SAP value rises by Gain with every outlet low
// energy; the Nth run throws.
struct ScriptedLighting {
    double Gain = 0;
    // Counted from 1. Zero means that no run fails, because Runs is already at least 1 when the
    // two are compared.
    int FailingRun = 0;
    int Runs = 0;
    // The returned function holds a pointer to this object and counts into it, so the object must
    // live as long as the function is used.
    LightingRecalc recalc() {
        return [this](TSAP_V98_Dwelling& D) {
            if (++Runs == FailingRun)
                throw std::runtime_error("stopped");
            // The results go to the ratings sub-dwelling, where the evaluation reads them. For a
            // SAP 2012 dwelling that is a different member, so the pointer is replaced.
            TSAP_V98_Dwelling* ratings = D.RattingsSAP_V98_Dwelling.get();
            if (auto* v99 = dynamic_cast<TSAP_V99_Dwelling*>(&D))
                ratings = v99->RattingsSAP_V99_Dwelling.get();
            // The function learns which of the two runs it is in from the fraction, not from the
            // counter. With a Gain of 0.44 the results are 62.04 with every outlet low energy and
            // 61.6 otherwise.
            const bool all = D.LowEnergyLightingFraction == 1;
            // SetResults also takes the DCER, so the present value is handed back to leave it
            // unchanged.
            Sap2005DwellingResultsAccess::SetResults(*ratings, 61.6 + (all ? Gain : 0),
                                                     ratings->getDCER());
            Sap2005DwellingResultsAccess::SetEIValue(*ratings, all ? 71 : 70);
        };
    }
};

TEST_F(ScotlandPagesTest, LightingIsWorthListingFromARiseOf0445) {
    struct Case {
        double Gain;
        bool Useful;
    };
    // 0.44 + 0.005 = 0.445 stays below 0.45, while 0.445 just reaches it. The useful case comes
    // first on the same house, so the later cases also show that the flag is cleared again.
    const Case cases[] = {{0.445, true}, {0.44, false}, {0, false}};
    for (const EpcFamily family : {EpcFamily::Sap2012, EpcFamily::Sap2005}) {
        auto house = family == EpcFamily::Sap2012 ? std::unique_ptr<TSAP_V98_Dwelling>(house2012())
                                                  : house2005();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Gain);
            ScriptedLighting runs{c.Gain};
            evaluate(*house, runs.recalc());
            // One run with every outlet low energy and one to bring back the user's house.
            EXPECT_EQ(runs.Runs, 2);
            EXPECT_DOUBLE_EQ(house->ImprovedSAPValue_101, 61.6 + c.Gain);
            EXPECT_DOUBLE_EQ(house->ImprovedEIValue_101, 71);
            EXPECT_EQ(house->LEL_UsefullImprovement_101, c.Useful);
        }
    }
}

TEST_F(ScotlandPagesTest, AFailedRunLeavesTheFractionAndTheSwitchAsTheyWere) {
    for (const EpcFamily family : {EpcFamily::Sap2012, EpcFamily::Sap2005}) {
        // Run 1 fails while the fraction is set to 1; run 2 fails during the calculation that
        // brings back the user's figures. The fraction and the message switch must be restored on
        // both ways out.
        for (const int failing : {1, 2}) {
            for (const bool suppressed : {false, true}) {
                SCOPED_TRACE(testing::Message() << failing << suppressed);
                auto house = family == EpcFamily::Sap2012
                                 ? std::unique_ptr<TSAP_V98_Dwelling>(house2012())
                                 : house2005();
                gCore.GlobalSuppressMessages = suppressed;
                ScriptedLighting runs{1, failing};
                // The exception has to reach the caller: the evaluation restores the state but
                // does not swallow the failure.
                EXPECT_THROW(evaluate(*house, runs.recalc()), std::runtime_error);
                EXPECT_EQ(house->LowEnergyLightingFraction, kUserFraction);
                EXPECT_EQ(gCore.GlobalSuppressMessages, suppressed);
            }
        }
    }
}

// ---- The main type of heating ----

TEST(ScotlandMainHeating, NamesOfEachGroup) {
    struct Case {
        HeatingSystemGroups Group;
        WetHeatingEmitters Emitter;
        const char* SubGroup;
        double CHP;
        const char* Expected;
    };
    using G = HeatingSystemGroups;
    using E = WetHeatingEmitters;
    // The fuel name "Gas (mains)" is turned round to "mains gas" and added only for some groups;
    // storage heaters and electric underfloor heating go without it. For wet systems the sub-group
    // name decides between boiler and heat pump, and both kinds of underfloor emitter read the
    // same. The value 42 belongs to no group and must end in the same error text as the undefined
    // group.
    const Case cases[] = {
        {G::id_Wet, E::id_WetEmmitterRadsz, "Gas boilers", 0, "Boiler and radiators, mains gas"},
        {G::id_Wet, E::id_WetUnderScreed, "Gas boilers", 0,
         "Boiler and underfloor heating, mains gas"},
        {G::id_Wet, E::id_FanCoilUnitsHeatEmmiters, "Gas boilers", 0,
         "Boiler and fan coil units, mains gas"},
        {G::id_Wet, E::id_WetEmmitterUndefined, "Gas boilers", 0,
         "Boiler and undefined heat emmiters, mains gas"},
        {G::id_Wet, E::id_WetUnderChipBoardz, "Electric heat pumps", 0,
         "Heat pump, underfloor heating, mains gas"},
        {G::id_Wet, E::id_WetEmmitterRadsz, "Electric heat pumps", 0,
         "Heat pump, radiators, mains gas"},
        {G::id_Storage, E::id_WetEmmitterRadsz, "", 0, "Electric storage heaters"},
        {G::id_WarmAir, E::id_WetEmmitterUndefined, "Warm air heat pumps", 0,
         "Warm air, heat pump, mains gas"},
        {G::id_WarmAir, E::id_WetEmmitterUndefined, "Gas-fired warm air", 0, "Warm air, mains gas"},
        {G::id_Room, E::id_WetEmmitterUndefined, "", 0, "Room heaters, mains gas"},
        {G::id_zOtherHeatingSystemGroup, E::id_WetEmmitterUndefined, "", 0, "Other system"},
        {G::id_zCommunityHeatingscheme, E::id_WetEmmitterUndefined, "", 0.4,
         "Community scheme with CHP, mains gas"},
        {G::id_zCommunityHeatingscheme, E::id_WetEmmitterUndefined, "", 0,
         "Community scheme, mains gas"},
        {G::id_ElectricUnderfloorHeating, E::id_WetEmmitterUndefined, "", 0,
         "Electric underfloor heating"},
        {G::id_UndefinedHeatingSystemGroup, E::id_WetEmmitterUndefined, "", 0,
         "Error finding heating system (drawpage)"},
        {static_cast<G>(42), E::id_WetEmmitterUndefined, "", 0,
         "Error finding heating system (drawpage)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        // The text is made from these fields alone, so the dwelling needs neither a calculation
        // nor a selection.
        TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
        d.PrimeHeatingGroup = c.Group;
        d.WetHeatingEmitter = c.Emitter;
        d.PrimeSubGroupName = QString::fromUtf8(c.SubGroup);
        // Set for every case, although only the other heating system group prints it. The
        // remaining cases show that it does not slip into their texts.
        d.PrimeTypeName = QStringLiteral("Other system");
        d.PrimeFuelName = QStringLiteral("Gas (mains)");
        d.FractionHeatFromCHP = c.CHP;
        EXPECT_EQ(ScotlandMainHeatingText(d), QString::fromUtf8(c.Expected));
    }
}

// ---- The certificate page ----

TEST_F(ScotlandPagesTest, CertificatePageOfBothFamilies) {
    for (const EpcFamily family : {EpcFamily::Sap2012, EpcFamily::Sap2005}) {
        SCOPED_TRACE(family == EpcFamily::Sap2012 ? "2012" : "2005");
        resetForRow();
        setUpRow();
        TSAP_V98_Dwelling& house = select(family);
        draw(DrawEPCScotlandCertificatePage, 1, 1, family);
        const double lh = lineMM(FontStyles(), 11);
        // Nothing above calls evaluate(), so the flag shows that the page evaluates the lighting
        // while it draws. It must leave the user's fraction in place.
        EXPECT_TRUE(house.LEL_UsefullImprovement_101);
        EXPECT_EQ(house.LowEnergyLightingFraction, kUserFraction);

        EXPECT_EQ(firstAt(QStringLiteral("Energy Performance Certificate")), atMM(17, 13));
        EXPECT_EQ(firstAt(QStringLiteral("This dwelling's performance ratings")), atMM(17, 66));
        EXPECT_EQ(firstAt(QStringLiteral("Cost effective improvements")), atMM(17, 199));
        EXPECT_EQ(firstAt(QStringLiteral("EH9 5AB")), atMM(15, 33 + lh));
        // The rows of the right-hand column are whole line heights below 33 mm: the membership
        // number is at two, the date at three and the heating at five. Labels start at 75 mm and
        // values at 130 mm.
        EXPECT_EQ(firstAt(QStringLiteral("Main type of heating and fuel:")), atMM(75, 33 + 5 * lh));
        // Approved organisation not ticked: both rows read N/A.
        EXPECT_EQ(textCalls(QStringLiteral("N/A")).size(), 2u);
        EXPECT_EQ(firstAt(QStringLiteral("7 March 2026")), atMM(130, 33 + 3 * lh));
        const auto heating = wrapped();
        // The heating text is the only wrapped paragraph on this page, so it can be picked by
        // index once the count is confirmed.
        ASSERT_EQ(heating.size(), 1u);
        EXPECT_EQ(heating[0].Text, ScotlandMainHeatingText(house));
        EXPECT_EQ(heating[0].Box.Top, px(MMToInches(33 + 5 * lh)));
        EXPECT_EQ(firstAt(family == EpcFamily::Sap2012
                              ? QStringLiteral("This dwelling has been assessed using the SAP "
                                               "2009 methodology. Its performance is rated in "
                                               "terms of the")
                              : QStringLiteral("This dwelling has been assessed using the SAP "
                                               "2005 methodology. Its performance is rated in "
                                               "terms of the")),
                  atMM(15, 74));

        // Both charts from 95 mm: band rows in their colours and labels, A and B white.
        for (int band = 0; band < 7; ++band) {
            // Rows are 7.05 mm apart from 104 mm down, and each is 5.75 mm longer than the one
            // above. Band C, index 2, starts at 118.1 mm and ends at 45.5 mm from the left. The
            // environmental chart repeats the widths 93 mm further right.
            const auto energy =
                filledBoxes(EnergyEfficiencyBandColours[static_cast<std::size_t>(band)]);
            // The arrows are polygons, not rectangles, so each band colour fills one box only.
            ASSERT_EQ(energy.size(), 1u) << band;
            EXPECT_NEAR(energy[0].Top, px(MMToInches(95 + 9 + 7.05 * band)), 1);
            EXPECT_NEAR(energy[0].Right, px(MMToInches(15 + 19 + 5.75 * band)), 1);
            const auto environment =
                filledBoxes(EnvironmentalImpactBandColours[static_cast<std::size_t>(band)]);
            ASSERT_EQ(environment.size(), 1u) << band;
            EXPECT_NEAR(environment[0].Right, px(MMToInches(15 + 93 + 19 + 5.75 * band)), 1);
        }
        const auto a = textCalls(QStringLiteral("(92-100)"));
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0].Font.Colour, QColor(Qt::white));
        EXPECT_EQ(textCalls(QStringLiteral("(69-80)")).at(1).Font.Colour, QColor(Qt::black));
        EXPECT_EQ(textCalls(QStringLiteral("Scotland")).size(), 2u);
        // Current arrows from the ratings sub-dwelling, potential ones from the evaluation.
        const QStringList shown = outlinedTexts();
        // Eighteen outlined texts are nine for each chart. The potential rating is the last of its
        // chart, hence the indexes 8 and 17 below.
        ASSERT_EQ(shown.size(), 18);
        const auto arrows = device.callsOf(CanvasCallKind::Polygon);
        // The arrows are drawn in the order current and potential energy efficiency, then current
        // and potential environmental impact.
        ASSERT_EQ(arrows.size(), 4u);
        EXPECT_EQ(shown[8], RoundNonNegativeStr(house.ImprovedSAPValue_101));
        EXPECT_EQ(shown[17], RoundNonNegativeStr(house.ImprovedEIValue_101));
        EXPECT_EQ(arrows[0].Points[0].x(), px(MMToInches(15 + 56.5 + 0.5)));
        EXPECT_EQ(arrows[1].Points[0].x(), px(MMToInches(15 + 70 + 0.5)));
        // The height is measured between corners 1 and 4 of the arrow. The energy chart's arrow is
        // 7 mm high, the environmental one 6 mm.
        EXPECT_NEAR(arrows[0].Points[4].y() - arrows[0].Points[1].y(), px(MMToInches(7)), 1);
        EXPECT_NEAR(arrows[2].Points[4].y() - arrows[2].Points[1].y(), px(MMToInches(6)), 1);
        EXPECT_EQ(arrows[3].Points[0].x(), px(MMToInches(15 + 93 + 70 + 0.5)));

        EXPECT_EQ(firstAt(QStringLiteral("1 Low energy lighting for all fixed outlets")),
                  atMM(17.5, 216.5));
        EXPECT_EQ(firstAt(ScotlandAffixNotice[0].toString()), atMM(15, 273));
        EXPECT_TRUE(textCalls(ScotlandFullReportNotice.toString()).empty());
        // The title colour also fills other boxes, so the last one drawn is taken. The logo area
        // checked next lies within it, 1 mm in from the top and bottom.
        EXPECT_EQ(filledBoxes(EPCTitleColour).back(), boxMM(15, 232, 195, 257));
        EXPECT_EQ(last.LogoRect, boxMM(17, 233, 38, 256));
        // Only the SAP 2012 family numbers the page when the certificate stands alone.
        EXPECT_EQ(textCalls(QStringLiteral("Page 1 of 1")).size(),
                  family == EpcFamily::Sap2012 ? 1u : 0u);
        EXPECT_TRUE(textCallsStartingWith(QStringLiteral("Approximate current CO")).size() == 1);
    }
}

TEST_F(ScotlandPagesTest, CertificateOptions) {
    struct Case {
        const char* What;
        bool OmitCost;
        bool Approved;
        const char* Membership;
        bool FullReport;
    };
    // The blank membership consists of spaces, not an empty string, to check that it is trimmed
    // before the page decides whether to print it.
    const Case cases[] = {
        {"omit cost rating", true, false, "OST-42", false},
        {"approved organisation", false, true, "OST-42", true},
        {"approved, blank membership", false, true, "  ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        resetForRow();
        setUpRow();
        TSAP_V98_Dwelling& house = select(EpcFamily::Sap2012);
        // The page reads the selected house when it is drawn, so the number can still be changed
        // after select().
        house.MembershipNumber = QString::fromUtf8(c.Membership);
        gSapReport.Sections.setChecked(SectionBox::OmitCostRatingCB, c.OmitCost);
        gSapReport.Sections.setChecked(SectionBox::ApprovedOrganisationCB, c.Approved);
        gSapReport.Sections.setChecked(SectionBox::FullEnergyReportCB, c.FullReport);
        draw(DrawEPCScotlandCertificatePage, 1, 5, EpcFamily::Sap2012);
        const double lh = lineMM(FontStyles(), 11);
        // The rating bar and the improvements lead in the singular without the cost rating; the
        // environmental chart then stands 47 mm in.
        EXPECT_EQ(textCalls(QStringLiteral("This dwelling's performance rating")).size(),
                  c.OmitCost ? 1u : 0u);
        EXPECT_EQ(textCalls(QStringLiteral("indicated in the table above.")).size(),
                  c.OmitCost ? 1u : 0u);
        EXPECT_EQ(textCalls(QStringLiteral("energy use per square metre of floor area and "
                                           "environmental impact"))
                      .size(),
                  c.OmitCost ? 1u : 0u);
        // Without the cost rating only the environmental chart is left, so the label of band A
        // appears once instead of twice.
        EXPECT_EQ(textCalls(QStringLiteral("(92-100)")).size(), c.OmitCost ? 1u : 2u);
        EXPECT_EQ(textCalls(QStringLiteral("Energy Efficiency Rating")).size(),
                  c.OmitCost ? 0u : 1u);
        // The context keeps the left edge of the chart drawn last, the environmental one: 15 + 47
        // = 62 mm without the cost rating, 15 + 93 = 108 mm with it.
        EXPECT_EQ(last.ChartLeft, EpcX(15 + (c.OmitCost ? 47 : 93)));
        // The organisation and its membership number.
        EXPECT_EQ(textCalls(QStringLiteral("Ostrel")).size(), c.Approved ? 1u : 0u);
        const bool membership = c.Approved && !QString::fromUtf8(c.Membership).trimmed().isEmpty();
        EXPECT_EQ(textCalls(QStringLiteral("OST-42")).size(), membership ? 1u : 0u);
        // Without an approved organisation its own row reads N/A first and the membership is the
        // second one. With an approved organisation but no number the membership is the only one,
        // hence index 0.
        if (!membership) {
            EXPECT_EQ(textCalls(QStringLiteral("N/A")).at(c.Approved ? 0 : 1).Points[0],
                      atMM(130, 33 + 2 * lh));
        }
        // The appended report, centred between the margins.
        const auto notice = textCalls(ScotlandFullReportNotice.toString());
        ASSERT_EQ(notice.size(), c.FullReport ? 1u : 0u);
        if (c.FullReport) {
            EXPECT_EQ(notice[0].Alignment, TextAlignment::Centre);
            // The text is centred on its anchor point, so only the vertical position is compared
            // here.
            EXPECT_EQ(notice[0].Points[0].y(), px(MMToInches(225)));
            EXPECT_EQ(textCalls(QStringLiteral("Page 1 of 5")).size(), 1u);
        }
    }
}

TEST_F(ScotlandPagesTest, CertificateOfAnotherGenerationDrawsNothing) {
    // The selected dwelling is of the SAP 2005 family while the context below asks for the 2012
    // one. The page has to notice this before its first drawing call and tell the user.
    selectSap2005Dwelling(true);
    draw(DrawEPCScotlandCertificatePage, 1, 1, EpcFamily::Sap2012);
    EXPECT_TRUE(device.calls().empty());
    EXPECT_EQ(TestUser().messageTexts(), QStringList{"Error finding SAP Version 9.9 dwelling."});
}

// A dwelling whose run gives no SAP rating has no current energy efficiency arrow: its rating -1
// has no place on the chart.
TEST_F(ScotlandPagesTest, CertificateOfADwellingWithoutARating) {
    TSAP_V98_Dwelling& empty = selectSap2005Dwelling(true);
    empty.Country = Countries::id_Scotland;
    draw(DrawEPCScotlandCertificatePage, 1, 1, EpcFamily::Sap2005);
    // The arrow count below means something only if the rating really is negative, so that is
    // asserted first.
    ASSERT_LT(empty.RattingsSAP_V98_Dwelling->getV98SAPrating(), 0);
    // Three of the four arrows remain, and the notice near the foot of the page shows that drawing
    // went on after the one left out.
    EXPECT_EQ(device.callsOf(CanvasCallKind::Polygon).size(), 3u);
    EXPECT_EQ(textCalls(ScotlandAffixNotice[0].toString()).size(), 1u);
}

// ---- The energy report ----

TEST_F(ScotlandPagesTest, EnergyReportOfBothFamilies) {
    struct Case {
        EpcFamily Family;
        int Language;
        const char* Name;
        // How many millimetres higher the lower part of the SAP 2005 page stands: its heading at
        // 177 mm moves up to 172 mm.
        double Shift;
        const char* Version;
    };
    const Case cases[] = {
        {EpcFamily::Sap2012, 0, "Ann Reid", 0, "9.90"},
        {EpcFamily::Sap2005, 0, " Ann Reid ", 5, "9.81"},
        {EpcFamily::Sap2012, 1, "Ann Reid", 0, "9.90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        resetForRow();
        setUpRow();
        // Long enough to take two lines or more in its column, which the check on Lines below
        // confirms.
        gEpc.AssessorCompanyAddress1 = QStringLiteral(
            "Unit 14, The Old Linen Warehouse Business Park, 221 Upper Newtownards Road");
        EPCRecord record;
        record.EPCLanguage_id = c.Language;
        record.BuildingProjectStrs[0] = QStringLiteral("Plot 7");
        record.EPCReferenceNumber = QStringLiteral("0123-4567-8901-2345-6789");
        // The fields are a code, the English text and the Welsh text, divided by bars. Language 1
        // must print the third field, language 0 the second.
        record.EPCRecordAssessorCompanyRelatedPartDisclosure =
            QStringLiteral("1|No related party|Dim parti perthnasol");
        // No dwelling has been selected since the reset, so the page must manage with the record,
        // the settings and the family.
        draw(DrawEPCScotlandEnergyReportPage, 2, 5, c.Family, record);
        const double lh = lineMM(FontStyles(), 10);

        EXPECT_EQ(firstAt(QStringLiteral("Energy Report")), atMM(17, 32));
        EXPECT_EQ(last.LogoRect.Left, px(MMToInches(15 + 156)));
        EXPECT_EQ(firstAt(QStringLiteral("About the building's performance ratings")),
                  atMM(17, 177 - c.Shift));
        const auto paragraphs = wrapped();
        ASSERT_EQ(paragraphs.size(), 7u); // the organisation, the address, five paragraphs
        EXPECT_TRUE(paragraphs[0].Text.contains(QStringLiteral("a member of Ostrel,")));
        EXPECT_EQ(paragraphs[0].Box.Top, px(MMToInches(50)));
        // The tops of the five paragraphs for the 2012 family. The first two wrapped texts are the
        // organisation and the address, so the paragraphs start at index 2.
        const double tops[] = {185, 199, 209, 237, 252};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(paragraphs[static_cast<std::size_t>(i) + 2].Box.Top,
                      px(MMToInches(tops[i] - c.Shift)));
        // The labels in the record's language; the phone four rows under the name however the
        // address wraps.
        const QString nameLabel = SelectPrintField(AboutDocumentLabels[1].toString(), c.Language);
        EXPECT_EQ(firstAt(nameLabel), atMM(15, 64));
        EXPECT_EQ(firstAt(QString::fromUtf8(c.Name)), atMM(75, 64));
        EXPECT_GE(paragraphs[1].Lines.size(), 2);
        EXPECT_EQ(firstAt(QStringLiteral("0131 000 0000")), atMM(75, 64 + 4 * lh));
        EXPECT_EQ(firstAt(c.Language == 1 ? QStringLiteral("Dim parti perthnasol")
                                          : QStringLiteral("No related party")),
                  atMM(75, 64 + 7 * lh));
        // The table from 112 mm; header and footer.
        const auto header = filledBoxes(EPCTableHeaderColour);
        ASSERT_EQ(header.size(), 1u);
        EXPECT_EQ(header[0], boxMM(15, 112, 195, 117));
        // The reference number in the record is not printed on the Scottish report; the header
        // reads N/A.
        EXPECT_EQ(firstAt(QStringLiteral("7 March 2026  RRN: N/A")), atMM(15, 22.5));
        EXPECT_EQ(
            firstAt(QStringLiteral("%1Version %2 074, SAP Version %3")
                        .arg(ProductTitle(), kTestProgramVersion, QString::fromUtf8(c.Version))),
            atMM(15, 280));
        EXPECT_EQ(firstAt(QStringLiteral("Page 2 of 5")), atMM(195, 280));
    }
}

// ---- The features summary page ----

TEST_F(ScotlandPagesTest, FeaturesSummaryOfBothFamilies) {
    EPCRecord record;
    record.BuildingProjectStrs[0] = QStringLiteral("Plot 7");
    // Slots 10 and 11 belong to the second heating system. Numbered texts let the checks below
    // tell which slot ended up in which row.
    for (std::size_t row = 0; row < 12; ++row)
        record.Page3TableCol2Strs[row] = QStringLiteral("Feature %1").arg(row);
    record.Page3TableCol2Strs[11].clear(); // the second system's controls
    // The two ratings lie near the ends of the scale: 105 is above the top band's printed limit
    // and 15 is in the lowest band.
    record.BaseSAPValue = 105;
    record.BaseEIValue = 15;

    // SAP 2009/2012: stars; one or two stars and a row without stars show a dash.
    EPCRecord stars = record;
    const QString four = QStringLiteral("\u2605\u2605\u2605\u2605\u2606");
    const QString two = QStringLiteral("\u2605\u2605\u2606\u2606\u2606");
    stars.Page3TableCol3Strs.fill(four);
    stars.Page3TableCol4Strs.fill(QString());
    stars.Page3TableCol3Strs[1] = two;
    draw(DrawEPCScotlandFeaturesSummaryPage, 3, 5, EpcFamily::Sap2012, stars);
    // Eleven rows with four stars (ten and the second main heating; its controls without), the
    // roof a dash: 10 x 5 pictures, 4 of each 5 filled.
    const auto pictures = device.callsOf(CanvasCallKind::StretchDraw);
    // Twelve rows less the roof with its two stars leave eleven, each with five pictures: 55 in
    // all. The dashes are the roof's one and twelve for the empty fourth column.
    EXPECT_EQ(pictures.size(), 11u * 5u);
    EXPECT_EQ(textCalls(QStringLiteral("-")).size(), 1u + 12u);
    const auto descriptions = wrapped();
    ASSERT_EQ(descriptions.size(), 1u + 12u + 1u); // introduction, rows, sources
    // Index 0 is the introduction. Slot 10 comes at index 6, between the rows of the first system,
    // so the page does not follow the order of the array. Index 8 is the cleared slot 11, which
    // still takes a row.
    EXPECT_EQ(descriptions[6].Text, QStringLiteral("Feature 10"));
    EXPECT_EQ(descriptions[6].Box.Left, px(MMToInches(15 + 42)));
    EXPECT_EQ(descriptions[8].Text, QString());
    // The table starts at 60 mm, its shaded heading is 10 mm high and the text stands 1.5 mm down
    // in its row, which gives 71.5 mm.
    EXPECT_EQ(firstAt(QStringLiteral("Walls")), atMM(18, 60 + 10 + 1.5));
    const auto shade = filledBoxes(EPCTableShadeColour);
    ASSERT_EQ(shade.size(), 1u);
    EXPECT_EQ(shade[0], boxMM(15, 60, 195, 70));
    // A rating above 101 is coloured as band A and printed as it is.
    EXPECT_EQ(textCalls(QStringLiteral("A 105")).size(), 1u);
    EXPECT_EQ(filledBoxes(EnergyEfficiencyBandColours[0]).size(), 1u);
    EXPECT_EQ(textCalls(QStringLiteral("G 15")).at(0).Font.Colour, QColor(Qt::white));
    // No sources: the paragraph says so and no bullet follows.
    const auto sources = wrapped();
    ASSERT_FALSE(sources.empty());
    EXPECT_TRUE(sources.back().Text.endsWith(QStringLiteral("There are none applicable to "
                                                            "this home.")));
    EXPECT_EQ(sources.back().Box.Top, px(MMToInches(179)));
    EXPECT_TRUE(textCalls(QStringLiteral("\u2022")).empty());
    EXPECT_EQ(firstAt(QStringLiteral("Page 3 of 5")), atMM(195, 280));
    EXPECT_EQ(firstAt(QStringLiteral("Energy Report")), atMM(195, 19));

    // SAP 2005: words, the table 5 mm higher, no second system; two sources, two bullets.
    EPCRecord words = record;
    words.Page3TableCol3Strs.fill(QStringLiteral("Good"));
    words.Page3TableCol4Strs.fill(QStringLiteral("Poor"));
    words.zLowOrZeroCarbonEnergySources =
        QStringLiteral("Solar water heating^10|Gwresogi^10\u00acWind turbine^12|Tyrbin^12\u00ac");
    draw(DrawEPCScotlandFeaturesSummaryPage, 3, 5, EpcFamily::Sap2005, words);
    EXPECT_TRUE(device.callsOf(CanvasCallKind::StretchDraw).empty());
    EXPECT_EQ(firstAt(QStringLiteral("Walls")), atMM(18, 55 + 10 + 1.5));
    // The record still fills all twelve slots, but the two of the second system are not printed,
    // which leaves ten rows.
    EXPECT_EQ(textCalls(QStringLiteral("Good")).size(), 10u);
    EXPECT_EQ(textCalls(QStringLiteral("Compliant")).size(), 10u);
    EXPECT_EQ(wrapped().size(), 1u + 10u + 1u);
    EXPECT_EQ(textCalls(QStringLiteral("\u2022")).size(), 2u);
    EXPECT_EQ(textCalls(QStringLiteral("Wind turbine")).size(), 1u);
    EXPECT_FALSE(wrapped().back().Text.contains(QStringLiteral("none applicable")));
}

// ---- The sequence ----

TEST_F(ScotlandPagesTest, SequenceAndPdfsOfTheCertificateAndTheFullReport) {
    struct Case {
        EpcFamily Family;
        bool FullReport;
        // Zero stands for a count that is not fixed: the full SAP 2012 report may take five or six
        // pages.
        int Pages;
    };
    const Case cases[] = {{EpcFamily::Sap2012, false, 1},
                          {EpcFamily::Sap2012, true, 0},
                          {EpcFamily::Sap2005, true, 5}};
    // Without the tools the layout and the recorded pages are still checked; only the part that
    // reads a PDF back is left out.
    const bool poppler = !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pages);
        resetForRow();
        setUpRow();
        // The certificate's figures filled as the print command fills them.
        TSAP_V98_Dwelling& house = select(c.Family);
        if (c.Family == EpcFamily::Sap2012)
            FillEPCData(static_cast<TSAP_V99_Dwelling&>(house), false);
        else
            FillEPCDataV98(house);
        gSapReport.Sections.setChecked(SectionBox::EnergyRatingNoticeCB, true);
        gSapReport.Sections.setChecked(SectionBox::FullEnergyReportCB, c.FullReport);
        // The layout gives the page count that the loop below and the finished PDF are measured
        // against.
        const int pages = layOutReport();
        if (c.Pages > 0)
            EXPECT_EQ(pages, c.Pages);
        else
            EXPECT_TRUE(pages == 5 || pages == 6) << pages;
        for (int page = 1; page <= pages; ++page) {
            drawReportPage(page);
            EXPECT_TRUE(textCalls(QStringLiteral("DRAFT")).empty()) << page;
            EXPECT_TRUE(textCallsStartingWith(QStringLiteral("PREVIEW")).empty()) << page;
        }
        // The device holds the calls of the page drawn last, so the first page is drawn again
        // before its notice is looked for.
        drawReportPage(1);
        EXPECT_EQ(textCalls(ScotlandFullReportNotice.toString()).size(), c.FullReport ? 1u : 0u);
        if (!poppler)
            continue;
        // Family and page count make the name different for each case, so one case's file is not
        // overwritten by the next.
        const QString file =
            folder.filePath(QStringLiteral("EPC-Scotland-%1-%2.pdf")
                                .arg(c.Family == EpcFamily::Sap2012 ? QStringLiteral("2012")
                                                                    : QStringLiteral("2005"))
                                .arg(pages));
        ReportRun run;
        const ReportRunResult result = RunReportToPdf(file, run);
        ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
        keepCopy(file);
        EXPECT_EQ(pdfPageCount(file), pages);
        const QString text = pdfText(file);
        EXPECT_TRUE(text.contains(ScotlandAffixNotice[0].toString()));
        // The header with the reference number belongs to the pages after the certificate, so it
        // appears only when the full report is printed.
        EXPECT_EQ(text.contains(QStringLiteral("RRN: N/A")), c.FullReport);
    }
}

} // namespace
