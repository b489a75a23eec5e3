/*
 * Computes what the SAP result panels would show for a dwelling and compares the texts, colours,
 * hints and visibility with the dwelling's own results. A test builds a house from the shared
 * helpers, changes it where a case needs that, calls the panel function for its SAP edition, and
 * then reads the getters the expected strings are made of. That order matters: the getters are
 * read after the panel call, so both sides describe the house in the same calculated state. The
 * fixture sets the global window flag and loads the heating tables beforehand, and the 2012 tests
 * also read the input check that the run leaves in gSapLookups.
 */
#include "app/mainwindow/SapPanelContents.h"

#include "core/CoreGlobals.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "tests/app/PanelFixtures.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/support/Sap970TestDwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Taken from PassFailColour instead of written as shades, so the tests follow the palette of the
// application. The argument is 1 for a pass and 0 for a failure.
const QColor Green = PassFailColour(1);
const QColor Red = PassFailColour(0);

// Removes every element of the type from the dwelling.
void RemoveElements(TSAP_V98_Dwelling& Dwelling, ElementTypes Type) {
    ElementList& elements = *Dwelling.ElementCollection;
    // Counts down because removeAt shifts the later elements one place forward. Of the indexes 0,
    // 1 and 2, removing 2 leaves 0 and 1 where they were, while counting up would skip the element
    // after a removed one.
    for (int i = elements.count() - 1; i >= 0; --i) {
        TElement* element = elements.object(i);
        if (element->ElementType != Type)
            continue;
        // The openings are the dwelling's to free, as ClearElementCollection does.
        if (element->GlassCollection)
            for (int g = 0; g < element->GlassCollection->count(); ++g)
                element->GlassCollection->object(g)->DeleteOpening();
        // This comes after the openings are released, since they are reached through the element;
        // the pointer is not used again after this line.
        elements.removeAt(i);
    }
    // The list is edited directly, so the flag is set by hand to mark the results calculated
    // before the removal as out of date.
    Dwelling.NeedsRecalc = true;
}

// Formats the worst U-value to two decimals and the average to three, as the element buttons show
// them: Pair(0.5, 0.5) gives "0.50 / 0.500".
QString Pair(double Worst, double Average) {
    return QString::asprintf("%0.2f / %0.3f", Worst, Average);
}

// Gives the tests a common start. SetUp runs before each of them, so a test may change the window
// flag without putting it back.
class SapPanelContentsTest : public ::testing::Test {
protected:
    // The refreshes run as after the window's first showing unless a test says otherwise.
    void SetUp() override {
        gCore.GlobalMainFormShown = true;
        // The heating tables are shipped in the repository's data folder: a failed read fails.
        ASSERT_TRUE(LoadPanelRunData(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data")));
    }
};

} // namespace

TEST_F(SapPanelContentsTest, FirstRunBeforeTheWindowIsShownAndForANewProject) {
    struct Row {
        bool shown;
        PanelSender sender;
        bool first;
    };
    // A run counts as the first if the window has not been shown yet or a new project is the
    // sender. The rows take the two conditions one at a time: not shown with an ordinary sender is
    // first, shown with NewProject is first, and shown with Resize is not.
    for (const Row& row :
         {Row{false, PanelSender::Other, true}, Row{true, PanelSender::Other, false},
          Row{true, PanelSender::NewProject, true}, Row{true, PanelSender::Resize, false}}) {
        gCore.GlobalMainFormShown = row.shown;
        EXPECT_EQ(PanelFirstRun(row.sender), row.first) << row.shown;
    }
}

// The failures arrive as one string in which '|' ends each entry, and an empty string means a
// pass. For the hint each '|' becomes '\r', so "TER/DER fail|Walls fail|" turns into two lines,
// the last one also ended by '\r'.
TEST_F(SapPanelContentsTest, ComplianceTextBecomesLabelColourAndHint) {
    struct Row {
        const char* failures;
        // Decides whether the panel sets a font colour as well as a background: white on a pass
        // and black on a failure, or an invalid QColor if false.
        bool colourText;
        const char* text;
        QColor background;
        QColor font; // invalid: left
        const char* hint;
    };
    const Row rows[] = {
        {"", true, "Compliance : Pass", Green, Qt::white, ""},
        {"", false, "Compliance : Pass", Green, QColor(), ""},
        {"TER/DER fail|Walls fail|", true, "Compliance : Fail", Red, Qt::black,
         "TER/DER fail\rWalls fail\r"},
        {"TER/DER fail|Walls fail|", false, "Compliance : Fail", Red, QColor(),
         "TER/DER fail\rWalls fail\r"},
    };
    for (const Row& row : rows) {
        const PanelText panel = CompliancePanel(QLatin1String(row.failures), row.colourText);
        EXPECT_EQ(panel.Text, QLatin1String(row.text));
        EXPECT_EQ(panel.Background, row.background);
        EXPECT_EQ(panel.Colour, row.font);
        EXPECT_EQ(panel.Hint, QLatin1String(row.hint));
    }
}

// The shared SAP 2012 house and its variants: the figures come from the dwelling's own results.
TEST_F(SapPanelContentsTest, Sap2012PanelShowsTheHousesResults) {
    auto house = MakeCheckedHouse2012();
    // The getters below are compared after this call, which must leave the house calculated; the
    // NeedsRecalc check below pins that.
    const SapV98PanelContents panel = SapV99PanelFor(*house, PanelSender::Other);
    // The house holds a second dwelling for its ratings. The SAP and EI values in the panel come
    // from that one, while the emission rates and the numbered boxes come from the house itself.
    TSAP_V99_Dwelling& ratings = *house->RattingsSAP_V99_Dwelling;
    EXPECT_FALSE(house->NeedsRecalc);
    // The checked house has figures, not "n/a".
    EXPECT_TRUE(gSapLookups.GlobalAnomalyList.isEmpty());
    // Built from the number, because the comparison with getDCERAsStr alone would also hold if
    // both sides said "n/a".
    EXPECT_EQ(panel.Der.Text, QString::asprintf("%0.2f", house->getDCER()));
    EXPECT_EQ(panel.Title, QStringLiteral("Conservation of Fuel & Power in Dwellings - SAP 9.92"));
    EXPECT_EQ(panel.Der.Text, house->getDCERAsStr());
    EXPECT_EQ(panel.Der.Hint, QString::asprintf("SAP value = %0.2f\rCI value = %0.3f",
                                                ratings.getV99SAPvalue(), house->getDCER()));
    EXPECT_EQ(panel.Ter.Text, house->getTCERAsStr());
    EXPECT_EQ(panel.Fee.Text, house->getFEEAsStr());
    EXPECT_TRUE(panel.Fee.Visible);
    // At 9.92 the target is read through get2012TargetFEE; the 9.91 case in the variants test
    // compares with getTargetFEE.
    EXPECT_EQ(panel.TargetFee.Text, QString::asprintf("%0.1f", house->get2012TargetFEE()));
    EXPECT_TRUE(panel.TargetFee.Visible);
    // The rating text goes in through %s, which needs a UTF-8 char pointer. The temporary behind
    // qUtf8Printable lives until the end of the full expression, long enough for the formatting.
    EXPECT_EQ(panel.Co2,
              QString::asprintf("Total carbon dioxide emissions %0.1f kg/year, SAP = %s "
                                "(%0.2f)",
                                house->Box[272], qUtf8Printable(ratings.getV99SAPratingAsStr(true)),
                                ratings.getV99SAPvalue()));
    // The 2012 text says "Average HLP" and takes box 40; the 2005 panel says plain "HLP" and takes
    // box 38.
    EXPECT_EQ(panel.EiHlp, QString::asprintf("EI value = %0.2f  Average HLP = %0.2f",
                                             ratings.getEIValue(), house->Box[40]));
    // In England the reduction names its credits.
    EXPECT_TRUE(panel.CodeForSustainableHomes.Text.startsWith(QStringLiteral("Reduction : ")));
    // The start and the end of the text are pinned and the reduction between them is left free.
    EXPECT_TRUE(panel.CodeForSustainableHomes.Text.endsWith(
        QStringLiteral("  Credits : %1").arg(house->getCSHCredits())));
    // Walls all of one U-value; the party wall's U-value 0 shows "..", no skilling "...".
    using namespace SemiDetachedHouse2012;
    // Turns a button's enumerator into the index of its text in Elements.
    const auto at = [](SapElementButton B) { return static_cast<std::size_t>(B); };
    EXPECT_EQ(panel.Elements[at(SapElementButton::Walls)], Pair(CavityWallU, CavityWallU));
    EXPECT_EQ(panel.Elements[at(SapElementButton::GroundFloors)], Pair(GroundFloorU, GroundFloorU));
    EXPECT_EQ(panel.Elements[at(SapElementButton::PartyWalls)], QStringLiteral(".."));
    EXPECT_EQ(panel.Elements[at(SapElementButton::Skillings)], QStringLiteral("..."));
    EXPECT_EQ(panel.Elements[at(SapElementButton::FlatRoofs)], QStringLiteral("..."));
    EXPECT_EQ(panel.Elements[at(SapElementButton::RafterRoofs)], QStringLiteral(".."));
    EXPECT_EQ(panel.Windows, Pair(house->HighestWindowUvalue, house->WindowsAreaWeightedUvalue));
    // The window area is given as a share of the floor area and then in square metres: 20 m² of
    // windows in an 80 m² house reads "25.00% (20.00m²)". The doubled %% prints one percent sign.
    EXPECT_EQ(panel.MaxWindowArea,
              QString::asprintf("%0.2f%% (%0.2fm²)",
                                house->WindowsTotalArea / house->TotalFloorArea * 100,
                                house->WindowsTotalArea));
    EXPECT_EQ(panel.Overheating.Text, getOverheatingLikelihoodStr(false, ratings.Tthreshold));
    // The LEDs read the input check of this run.
    ASSERT_TRUE(panel.HasLeds);
    // Status and text of a section share the LED's index. Both arrays are global, so they are
    // compared here with no other panel call in between.
    for (std::size_t i = 0; i < panel.Leds.size(); ++i) {
        EXPECT_EQ(panel.Leds[i].Hint, gSapLookups.ValidationSectionTexts[i]);
        EXPECT_EQ(panel.Leds[i], SapLedOfSection(gSapLookups.ValidationSectionStatus[i],
                                                 gSapLookups.ValidationSectionTexts[i]));
    }
}

// Runs a table of single changes to the checked 2012 house. A row's change is applied before the
// panel is computed, and its check gets both the panel and the changed house, so expected values
// can be read from the house after the calculation.
TEST_F(SapPanelContentsTest, Sap2012PanelVariants) {
    using Change = std::function<void(TSAP_V99_Dwelling&)>;
    struct Row {
        const char* name;
        Change change;
        std::function<void(const SapV98PanelContents&, TSAP_V99_Dwelling&)> check;
    };
    // Captured by value in the row functions that index Elements.
    const auto at = [](SapElementButton B) { return static_cast<std::size_t>(B); };
    const Row rows[] = {
        {"Scotland hides the fabric efficiency at 9.92",
         [](TSAP_V99_Dwelling& d) { d.Country = Countries::id_Scotland; },
         [](const SapV98PanelContents& p, TSAP_V99_Dwelling&) {
             EXPECT_FALSE(p.Fee.Visible);
             EXPECT_FALSE(p.TargetFee.Visible);
             EXPECT_FALSE(p.CodeForSustainableHomes.Text.contains(QStringLiteral("Credits")));
         }},
        {"Scotland shows it at 9.91",
         [](TSAP_V99_Dwelling& d) {
             d.Country = Countries::id_Scotland;
             // 991 selects SAP 9.91. With the country the same as in the row before, the version
             // alone accounts for the fabric efficiency being visible here.
             d.SetSAPVersion(991);
         },
         [](const SapV98PanelContents& p, TSAP_V99_Dwelling& d) {
             EXPECT_TRUE(p.Fee.Visible);
             EXPECT_TRUE(p.TargetFee.Visible);
             EXPECT_EQ(p.TargetFee.Text, QString::asprintf("%0.1f", d.getTargetFEE()));
         }},
        {"Wales shows the fabric efficiency and the credits",
         [](TSAP_V99_Dwelling& d) { d.Country = Countries::id_Wales; },
         [](const SapV98PanelContents& p, TSAP_V99_Dwelling& d) {
             EXPECT_TRUE(p.TargetFee.Visible);
             // The credits are compared when the label is visible; the row itself does not require
             // it to be.
             if (p.CodeForSustainableHomes.Visible) {
                 EXPECT_TRUE(p.CodeForSustainableHomes.Text.endsWith(
                     QStringLiteral("  Credits : %1").arg(d.getCSHCredits())));
             }
         }},
        {"project type 3 has no targets", [](TSAP_V99_Dwelling& d) { d.XMLSAPDataTypeInt = 3; },
         [](const SapV98PanelContents& p, TSAP_V99_Dwelling&) {
             // Without targets both labels read "n/a", not a zero that could be taken for a
             // result.
             EXPECT_EQ(p.Ter.Text, QStringLiteral("n/a"));
             EXPECT_EQ(p.TargetFee.Text, QStringLiteral("n/a"));
         }},
        {"Southern Ireland clears the DER hint",
         [](TSAP_V99_Dwelling& d) { d.Country = Countries::id_SoutherIreland; },
         [](const SapV98PanelContents& p, TSAP_V99_Dwelling&) {
             EXPECT_TRUE(p.Der.Hint.isEmpty());
         }},
        {"no wall shows ..",
         [](TSAP_V99_Dwelling& d) { RemoveElements(d, ElementTypes::id_ExposedWall); },
         [at](const SapV98PanelContents& p, TSAP_V99_Dwelling&) {
             EXPECT_EQ(p.Elements[at(SapElementButton::Walls)], QStringLiteral(".."));
         }},
        {"a party wall of a U-value shows it",
         [](TSAP_V99_Dwelling& d) {
             // The added party wall has a U-value above 0, so the button changes from ".." to
             // figures. The worst value is then 0.5, while the average is read from the dwelling
             // instead of being assumed equal to it.
             AddElement2012(d, ElementTypes::id_PartyWall, 0.5, 10, 70,
                            "{2012ABCD-0000-0000-0000-000000000099}");
         },
         [at](const SapV98PanelContents& p, TSAP_V99_Dwelling& d) {
             EXPECT_EQ(p.Elements[at(SapElementButton::PartyWalls)],
                       Pair(0.5, d.PartyWallsAreaWeightedUvalue));
         }},
        {"poor walls fail on red with a hint line each",
         [](TSAP_V99_Dwelling& d) {
             // Raises the exposed walls and leaves the other elements alone, which is enough to
             // give more than one compliance failure.
             for (int i = 0; i < d.ElementCollection->count(); ++i)
                 if (d.ElementCollection->object(i)->ElementType == ElementTypes::id_ExposedWall)
                     d.ElementCollection->object(i)->SetUvalue(2.0);
         },
         [](const SapV98PanelContents& p, TSAP_V99_Dwelling& d) {
             const QString failures = d.getOverallCompliance();
             // At least two failures are required, so that the later count really covers a hint of
             // several lines. A fatal assertion returns from this function alone, which is allowed
             // because it returns void.
             ASSERT_GE(failures.count(u'|'), 2);
             EXPECT_EQ(p.Compliance.Text, QStringLiteral("Compliance : Fail"));
             EXPECT_EQ(p.Compliance.Background, Red);
             // The 2012 panel leaves the font colour of the compliance label unset and shows the
             // result by the background. The 2005 panel sets both.
             EXPECT_FALSE(p.Compliance.Colour.isValid());
             EXPECT_EQ(p.Compliance.Hint.count(u'\r'), failures.count(u'|'));
             // The flag is true on failure and PassFailColour takes 1 for a pass, so it is
             // inverted: true gives 0, the failing colour.
             EXPECT_EQ(p.Der.Colour, PassFailColour(d.ChecklistCIFail ? 0 : 1));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new house for each row keeps one row's change out of the next.
        auto house = MakeCheckedHouse2012();
        row.change(*house);
        const SapV98PanelContents panel = SapV99PanelFor(*house, PanelSender::Other);
        row.check(panel, *house);
    }
}

TEST_F(SapPanelContentsTest, LedsByValidationStatus) {
    struct Row {
        int status;
        QColor colour;
    };
    // Status 0 is red, 1 is orange and 2 is green. The hint passes through unchanged whatever the
    // status, including its trailing '\r'.
    for (const Row& row : {Row{0, Red}, Row{1, QColor(255, 165, 0)}, Row{2, Green}}) {
        const SapLed led = SapLedOfSection(row.status, QStringLiteral("Wall area missing\r"));
        EXPECT_EQ(led.Colour, row.colour) << row.status;
        EXPECT_EQ(led.Hint, QStringLiteral("Wall area missing\r"));
    }
}

// The shared SAP 2005 house: the same panel with the SAP 2005 rules.
TEST_F(SapPanelContentsTest, Sap2005PanelShowsTheHousesResults) {
    struct Row {
        const char* name;
        Countries country;
        bool sap981;
    };
    // The rows cover the three ways the DER is handled: England as the ordinary case, Scotland
    // with figures from the other dwelling, and Southern Ireland without a DER hint. They also
    // cover both version numbers in the title.
    for (const Row& row : {Row{"England 9.80", Countries::id_England, false},
                           Row{"Scotland 9.81", Countries::id_Scotland, true},
                           Row{"Southern Ireland", Countries::id_SoutherIreland, false}}) {
        SCOPED_TRACE(row.name);
        auto house = MakeHeatedTwoStoreyHouse();
        // Country and version are set before the panel call because they decide which dwelling and
        // which title it uses.
        house->Country = row.country;
        house->SAP_981 = row.sap981;
        const SapV98PanelContents p = SapV98PanelFor(*house, PanelSender::Other, false);
        TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
        EXPECT_EQ(p.Title, QStringLiteral("Conservation of Fuel & Power in Dwellings - SAP ") +
                               (row.sap981 ? "9.81" : "9.80"));
        EXPECT_FALSE(p.Fee.Visible);
        EXPECT_FALSE(p.TargetFee.Visible);
        EXPECT_FALSE(p.HasLeds);
        EXPECT_EQ(p.Ter.Text, house->getTCERAsStr());
        const bool scotland = row.country == Countries::id_Scotland;
        // The two dwellings swap roles by country. In Scotland the DER comes from the house and
        // the SAP and EI values from the ratings dwelling; in the other rows the DER comes from
        // the ratings dwelling and the SAP and EI values from the house.
        TSAP_V98_Dwelling& rated = scotland ? ratings : *house;
        EXPECT_EQ(p.Der.Text, scotland ? house->getDCERAsStr() : ratings.getDCERAsStr());
        if (scotland) {
            EXPECT_EQ(p.Der.Hint, QString::asprintf("SAP value = %0.2f\rCI value = %0.3f",
                                                    ratings.getV98SAPvalue(), house->getDCER()));
        } else if (row.country == Countries::id_SoutherIreland) {
            EXPECT_TRUE(p.Der.Hint.isEmpty());
        }
        EXPECT_EQ(p.Co2, QString::asprintf("Total carbon dioxide emissions %0.1f kg/year, SAP = "
                                           "%s (%0.2f)",
                                           house->Box[112],
                                           qUtf8Printable(rated.getV98SAPratingAsStr(true)),
                                           rated.getV98SAPvalue()));
        EXPECT_EQ(p.EiHlp, QString::asprintf("EI value = %0.2f  HLP = %0.2f", rated.getEIValue(),
                                             house->Box[38]));
        const auto at = [](SapElementButton B) { return static_cast<std::size_t>(B); };
        // The worst value is the constant the house was built with, the average is the dwelling's
        // own result.
        EXPECT_EQ(p.Elements[at(SapElementButton::Walls)],
                  Pair(TwoStoreyHouse::WallU, house->WallsAreaWeightedUvalue));
        EXPECT_EQ(p.Elements[at(SapElementButton::PartyWalls)], QStringLiteral("..."));
        // Passing true asks for the font colour too, so the label is compared with white or black
        // text and not just its background.
        EXPECT_EQ(p.Compliance, CompliancePanel(house->getOverallCompliance(), true));
    }
}

// A community scheme with CHP shows its own total, box 119.
TEST_F(SapPanelContentsTest, Sap2005CommunityChpTotal) {
    auto house = MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers);
    const SapV98PanelContents p = SapV98PanelFor(*house, PanelSender::Other, false);
    // Just the beginning is compared, since the rating that follows is covered by the test of the
    // ordinary house.
    EXPECT_TRUE(p.Co2.startsWith(
        QString::asprintf("Total carbon dioxide emissions %0.1f kg/year", house->Box[119])));
    // If the two boxes were equal, the comparison above could not tell which of them the panel had
    // used.
    EXPECT_NE(house->Box[119], house->Box[112]);
}

// Checks the SAP 9.70 panel, whose method names and visible parts depend on the country. Southern
// Ireland is the odd one out: it shows the heat loss rate and a maximum energy rating, and leaves
// out the emissions text and the carbon index hint.
TEST_F(SapPanelContentsTest, Sap970PanelByCountry) {
    struct Row {
        Countries country;
        const char* elemental;
        const char* energy;
    };
    // The spaces at both ends belong to the captions and are compared too.
    const Row rows[] = {
        {Countries::id_England, " Elemental method ", " Carbon Index method "},
        {Countries::id_NortherIreland, " Elemental method for dwellings ",
         " Carbon Index method - not applicable to NI "},
        {Countries::id_SoutherIreland, " Elemental Heat Loss method ",
         " Heat Energy Rating method "},
    };
    for (const Row& row : rows) {
        auto house = MakeSap970House();
        house->Country = row.country;
        const Sap970PanelContents p = Sap970PanelFor(*house, PanelSender::Other);
        const bool irish = row.country == Countries::id_SoutherIreland;
        EXPECT_EQ(p.Title, QStringLiteral("Conservation of Fuel & Power in Dwellings"));
        EXPECT_EQ(p.ElementMethod, QLatin1String(row.elemental));
        EXPECT_EQ(p.EnergyUseMethod, QLatin1String(row.energy));
        EXPECT_EQ(p.HeatLossRate.Visible, irish);
        EXPECT_EQ(p.TargetSapLabel.Text,
                  irish ? QStringLiteral("Max Energy Rating") : QStringLiteral("Required"));
        EXPECT_EQ(p.CarbonIndex.Text, house->getCarbonIndexRatingAsStr());
        // Comparing emptiness with the flag covers both directions: the hint must be empty for
        // Southern Ireland and filled for the other two countries. The emissions text below
        // follows the same rule.
        EXPECT_EQ(p.CarbonIndex.Hint.isEmpty(), irish);
        EXPECT_EQ(p.Co2.isEmpty(), irish);
        // The format ends in a space, as the required values do: 0.45 becomes "0.45 ". The
        // achieved values on the buttons have none.
        EXPECT_EQ(p.TargetUvalue, QString::asprintf("%0.2f ", house->getTargetUValue()));
        // The walls' row: achieved on the button, required on the label.
        const auto walls = static_cast<std::size_t>(Sap970Element::Walls);
        EXPECT_EQ(p.Achieved[walls].Text, QString::asprintf("%0.2f", Sap970House::WallU));
        // The dwelling keeps the walls' requirement at index 2 of its own array, while the panel's
        // rows are indexed by Sap970Element, so a change to either numbering must be matched here.
        EXPECT_EQ(p.Required[walls], QString::asprintf("%0.2f ", house->RequiredElementsV1[2]));
        // For this edition the result is used as a plain yes or no, not as the list of failures
        // that the later editions return.
        EXPECT_EQ(p.Compliance.Text, house->getOverallCompliance()
                                         ? QStringLiteral("Compliance : Pass")
                                         : QStringLiteral("Compliance : Fail"));
    }
}
