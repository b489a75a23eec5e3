/*
 * Draws sections 1 to 3 of the worksheet on a recording device and compares the lines read back
 * with rows built from the values of the same dwelling, so the tests check text, order and
 * position on the page, not the calculation. A test loads the house with useHouse(), takes the
 * dwelling behind one worksheet kind, changes its fields if need be and only then draws. Section 3
 * is read twice with different column positions, because its element table and its totals do not
 * share columns. The last tests lay out the complete report with many extra windows and follow the
 * lists over the page breaks.
 */
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sap2012/Sap2012SectionDispatcher.h"
#include "printing/sap2012/WorksheetTitle.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/printing/sap2012/Sap2012WorksheetTestSupport.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// The rating worksheet (kind 2) and its sections 1 to 3.
constexpr int kRatingKind = 2;
// These numbers are passed straight to drawSection() and drawAlone() and hold for the rating
// worksheet only. Another kind starts at its own WorksheetFirstSection(), as drawHeatLosses()
// shows.
constexpr int kDimensions = 1;
constexpr int kVentilation = 2;
constexpr int kHeatLosses = 3;

// Slot is the index in the dwelling's store, which is not always the printed box number: slot 185
// is printed as (6a) and slot 172 as (22a). The row states the printed number separately.
QString box(const TSAP_V99_Dwelling& d, int Slot, int Decimals = 2) {
    return Fixed(d.Box[Slot], Decimals);
}

using Sap2012WorksheetSections1To3Test = Sap2012WorksheetTest;

TEST_F(Sap2012WorksheetSections1To3Test, DimensionsOfTheHouse) {
    using namespace SemiDetachedHouse2012;
    useHouse();
    const TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    // The arguments of Row are the label, the text column, the three value columns and the box
    // number. The two volumes come from slots 2 and 5 of the store but are lettered 3a and 3b,
    // since the letter follows the printed row. ElementsAreArray compares the complete section in
    // order, so one additional or missing line fails the test.
    const std::vector<WorksheetLine> expected{
        Only(WorksheetTitle(kRatingKind)),
        Only(QStringLiteral("1. Overall dwelling dimensions")),
        Row({}, {}, QStringLiteral("Area"), QStringLiteral("Av. Storey"), QStringLiteral("Volume")),
        Row({}, {}, QStringLiteral("(m²)"), QStringLiteral("height (m)"), QStringLiteral("(m³)")),
        Row(QStringLiteral("Ground floor (1)"), {}, Fixed(StoreyArea), Fixed(GroundFloorHeight),
            Fixed(d.zVolumeV98[2]), QStringLiteral("3a")),
        Row(QStringLiteral("First floor"), {}, Fixed(StoreyArea), Fixed(FirstFloorHeight),
            Fixed(d.zVolumeV98[5]), QStringLiteral("3b")),
        Row(WorksheetLabel(105), {}, Fixed(2 * StoreyArea), {}, {}, QStringLiteral("4")),
        Row(WorksheetLabel(106), {}, {}, {}, Fixed(d.DwellingVolume), QStringLiteral("5")),
    };
    EXPECT_THAT(drawSection(kDimensions), ElementsAreArray(expected));
}

// The storey rows: lettered by the rows printed, the fourth and further storeys of the store
// values after them.
TEST_F(Sap2012WorksheetSections1To3Test, StoreyRowsAreLetteredWithoutGaps) {
    struct Case {
        const char* Name;
        std::vector<int> Storeys; // with an area of 10 m² each
        double FurtherArea;
        // The boxes expected for the storey rows alone, in printed order.
        std::vector<const char*> Boxes;
    };
    // Storeys 1, 5 and 7 must come out as 3a, 3b and 3c: an empty storey prints no row and uses up
    // no letter. With storey 2 alone and a further area of 30, the storey takes 3a and the further
    // storeys take 3b.
    const Case cases[] = {
        {"no storey areas", {}, 0, {}},
        {"storeys with a gap", {1, 5, 7}, 0, {"3a", "3b", "3c"}},
        {"fourth and further storeys", {2}, 30, {"3a", "3b"}},
    };
    useHouse();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
        // The dwelling is shared by the cases, so the areas left by the previous case are cleared
        // first. The storeys are counted from 1 to 7.
        for (int n = 1; n <= 7; ++n)
            d.zFloorAreaV98[n] = 0;
        for (int n : c.Storeys)
            d.zFloorAreaV98[n] = 10;
        // Written for each case, with 0 where there are no further storeys, so that no area is
        // carried over. The height stays at 2.5 throughout, which shows that a height without an
        // area prints no row.
        d.SetAR(RealValue::FourthStoreyFloorArea, c.FurtherArea);
        d.SetAR(RealValue::FourthStoreyHeight, 2.5);
        std::vector<QString> boxes;
        // The totals of this section are boxes 4 and 5, so a leading 3 picks out just the storey
        // rows.
        for (const WorksheetLine& line : drawSection(kDimensions))
            if (line.Box.startsWith(u'3'))
                boxes.push_back(line.Box);
        std::vector<QString> expected;
        for (const char* b : c.Boxes)
            expected.push_back(QString::fromLatin1(b));
        EXPECT_EQ(boxes, expected);
        const std::vector<WorksheetLine> lines = drawSection(kDimensions);
        // The volume row closes the section even when no storey has an area and no storey row is
        // printed.
        EXPECT_EQ(lines.back().Box, QStringLiteral("5"));
        // 30 m² at a height of 2.5 m gives the 75.00 m³ in the volume column. The box is 3b
        // because the single ordinary storey has already used 3a.
        if (c.FurtherArea > 0) {
            EXPECT_THAT(lines, Contains(Row(QStringLiteral("Fourth and other floors"), {},
                                            QStringLiteral("30.00"), QStringLiteral("2.50"),
                                            QStringLiteral("75.00"), QStringLiteral("3b"))));
        }
    }
}

// Section 2 of the house, whose pressure test replaces rows (9) to (16).
TEST_F(Sap2012WorksheetSections1To3Test, VentilationOfTheHouse) {
    using namespace SemiDetachedHouse2012;
    useHouse();
    const TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    const Sap2012MonthlyBoxes& m = d.Monthly;
    // With a pressure test the list goes from (8) straight to (17). Some monthly rows carry no box
    // and are followed by a row with the annual value and the number, as for (22), (22a) and
    // (22b), while the monthly row of (25) carries its number itself.
    const std::vector<WorksheetLine> expected{
        Only(WorksheetTitle(kRatingKind)),
        Only(QStringLiteral("2. Ventilation rate")),
        Row({}, {}, {}, {}, QStringLiteral("m³ per hour")),
        Row({}, {}, QStringLiteral("main + seondary + other")),
        Row({}, {}, QStringLiteral("heating")),
        Row(QStringLiteral("Number of chimneys"), {}, QStringLiteral("0 + 0 + 0"),
            QStringLiteral("x 40"), box(d, 185), QStringLiteral("6a")),
        Row(QStringLiteral("Number of open flues"), {}, QStringLiteral("0 + 0 + 0"),
            QStringLiteral("x 20"), box(d, 186), QStringLiteral("6b")),
        Row(QStringLiteral("Number of intermittent fans"), {}, QString::number(ExtractFans),
            QStringLiteral("x 10"), box(d, 187), QStringLiteral("7a")),
        Row(QStringLiteral("Number of passive vents"), {}, QString::number(PassiveVents),
            QStringLiteral("x 10"), box(d, 188), QStringLiteral("7b")),
        Row(QStringLiteral("Number of flueless gas fires"), {}, QStringLiteral("0"),
            QStringLiteral("x 40"), box(d, 189), QStringLiteral("7c")),
        Row({}, {}, {}, {}, QStringLiteral("Air changes per hour")),
        Row(WorksheetLabel(110), {}, {}, {}, box(d, 8), QStringLiteral("8")),
        Row(QStringLiteral("Pressure test, result q50"), {}, {}, Fixed(PressureTestQ50), {},
            QStringLiteral("17")),
        Row(QStringLiteral("Air permeability"), {}, {}, {}, box(d, 18), QStringLiteral("18")),
        Row(WorksheetLabel(122), {}, {}, {}, box(d, 19), QStringLiteral("19")),
        Row(WorksheetLabel(123), {}, {}, {}, box(d, 20), QStringLiteral("20")),
        Row(QStringLiteral("Infiltration rate incorporating shelter factor"), {}, {}, {},
            box(d, 21), QStringLiteral("21")),
        Only(QStringLiteral("Infiltration rate modified for monthly wind speed")),
        Cells(MonthNameCells()),
        Cells(MonthTexts(m.Box22)),
        Row({}, {}, {}, {}, box(d, 22), QStringLiteral("22")),
        Only(QStringLiteral("Wind Factor")),
        Cells(MonthTexts(m.Box22a)),
        Row({}, {}, {}, {}, box(d, 172), QStringLiteral("22a")),
        Only(QStringLiteral("Adjusted infiltration rate (allowing for shelter and wind speed)")),
        Cells(MonthTexts(m.Box22b)),
        Row({}, {}, {}, {}, box(d, 173), QStringLiteral("22b")),
        Only(QStringLiteral("Ventilation : natural ventilation, intermittent extract fans")),
        Only(QStringLiteral("Effective air change rate")),
        Cells(MonthTexts(m.Box25), QStringLiteral("25")),
    };
    EXPECT_THAT(drawSection(kVentilation), ElementsAreArray(expected));
}

// The boxes section 2 prints, in order, for the infiltration inputs.
std::vector<QString> ventilationBoxes(const std::vector<WorksheetLine>& Lines) {
    std::vector<QString> boxes;
    // Headings and monthly rows without a number are dropped and the order is kept, so a caller
    // can cut out the boxes between two known numbers.
    for (const WorksheetLine& line : Lines)
        if (!line.Box.isEmpty())
            boxes.push_back(line.Box);
    return boxes;
}

// Two inputs decide the rows between (8) and (18): the source of q50 chooses between the single
// row (17) and the calculated rows (9) to (16), and within the latter the floor type decides
// whether row (12) appears and under which label.
TEST_F(Sap2012WorksheetSections1To3Test, InfiltrationRowsByPressureTestAndFloorType) {
    struct Case {
        const char* Name;
        PressTestsV98 Test;
        FloorTypes Floor;
        // The label of row (12), empty when the row is absent; the infiltration rows' boxes.
        int FloorLabel;
        // Expected boxes strictly between (8) and (18).
        std::vector<const char*> Boxes;
    };
    using P = PressTestsV98;
    using F = FloorTypes;
    // The two lists differ only in row (12), which a floor that is not timber leaves out without
    // renumbering the rows after it.
    const std::vector<const char*> noFloorRow{"9", "10", "11", "13", "14", "15", "16"};
    const std::vector<const char*> withFloorRow{"9", "10", "11", "12", "13", "14", "15", "16"};
    // The assumed q50 is paired with an unsealed timber floor to show that the floor type has no
    // effect once q50 is given. The sealed floor is paired with an undefined source, which must
    // print the same rows as a calculated one. A floor type that is not given still prints row
    // (12), under label 276.
    const Case cases[] = {
        {"pressure test", P::id_PressTestSourceOfQ50, F::id_NonTimber, 0, {"17"}},
        {"assumed q50", P::id_AssumedSourceOfQ50, F::id_UnsealedTimber, 0, {"17"}},
        {"calculated, solid floor", P::id_CalculatedSourceOfQ50, F::id_NonTimber, 0, noFloorRow},
        {"unsealed timber floor", P::id_CalculatedSourceOfQ50, F::id_UnsealedTimber, 117,
         withFloorRow},
        {"sealed timber floor", P::id_UndefinedSourceOfQ50, F::id_SealedTimber, 118, withFloorRow},
        {"floor type not given", P::id_CalculatedSourceOfQ50, F::id_UndefinedFloorType, 276,
         withFloorRow},
    };
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both inputs are set for each case because the cases share one dwelling.
        d.PressTest = c.Test;
        d.FloorType = c.Floor;
        const std::vector<WorksheetLine> lines = drawSection(kVentilation);
        std::vector<QString> boxes = ventilationBoxes(lines);
        // Between (8) and (18).
        const auto from = std::ranges::find(boxes, QStringLiteral("8")) + 1;
        // The range starts one past (8) and stops before (18), so neither is part of the
        // comparison. It relies on both boxes being printed in that order.
        const auto to = std::ranges::find(boxes, QStringLiteral("18"));
        std::vector<QString> infiltration(from, to);
        std::vector<QString> expected;
        for (const char* b : c.Boxes)
            expected.push_back(QString::fromLatin1(b));
        EXPECT_EQ(infiltration, expected);
        // A label of 0 stands for no row (12), and the comparison of the boxes above has already
        // shown its absence. Otherwise the complete row is looked up, including the value from
        // slot 12.
        if (c.FloorLabel != 0) {
            EXPECT_THAT(lines, Contains(Row(WorksheetLabel(c.FloorLabel), {}, {}, {}, box(d, 12),
                                            QStringLiteral("12"))));
        }
    }
}

// Row (12) of a floor type not given names its own quantity, never the label of the row before.
TEST_F(Sap2012WorksheetSections1To3Test, FloorRowOfAnUndefinedFloorTypeHasItsOwnLabel) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    d.PressTest = PressTestsV98::id_CalculatedSourceOfQ50;
    d.FloorType = FloorTypes::id_UndefinedFloorType;
    // That row (12) is printed for this floor type is asserted by the "floor type not given" case
    // of the test above. Here only its wording is examined.
    for (const WorksheetLine& line : drawSection(kVentilation))
        if (line.Box == u"12") {
            // value(0) gives an empty string when the line has no cells, so a row without a label
            // fails here too.
            EXPECT_FALSE(line.Cells.value(0).isEmpty());
            EXPECT_NE(line.Cells.value(0), WorksheetLabel(116));
            EXPECT_NE(line.Cells.value(0), WorksheetLabel(115));
            EXPECT_TRUE(line.Cells.value(0).contains(QStringLiteral("floor")));
        }
}

// The monthly wind speeds: the run's own from version 992, the fixed Table 7 speeds before it.
TEST_F(Sap2012WorksheetSections1To3Test, WindSpeedsByVersion) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    // Kept as printed texts with two decimals, January to December, because the fixed speeds are
    // compared as drawn and not with a field of the dwelling.
    const QStringList table7{"5.40", "5.10", "5.10", "4.50", "4.10", "3.90",
                             "3.70", "3.70", "4.20", "4.50", "4.80", "5.10"};
    // 991 and 992 stand on either side of the change, and 990 shows that the older version behaves
    // like 991. Only the version changes between the drawings.
    for (const int version : {990, 991, 992}) {
        SCOPED_TRACE(version);
        d.SetSAPVersion(version);
        const std::vector<WorksheetLine> lines = drawSection(kVentilation);
        // The row of month names is the anchor: the speeds follow it directly in version 992, but
        // one line later before that, after the line naming Table 7. The assertion stops the test
        // before a missing anchor would be dereferenced.
        const auto names = std::ranges::find(lines, Cells(MonthNameCells()));
        ASSERT_NE(names, lines.end());
        if (version == 992) {
            EXPECT_EQ(*(names + 1), Cells(MonthTexts(d.Monthly.Box22)));
            EXPECT_THAT(
                lines,
                Not(Contains(Only(QStringLiteral("Monthly average wind speed from Table 7")))));
        } else {
            EXPECT_EQ(*(names + 1),
                      Only(QStringLiteral("Monthly average wind speed from Table 7")));
            EXPECT_EQ(*(names + 2), Cells(table7));
        }
    }
}

TEST_F(Sap2012WorksheetSections1To3Test, MechanicalVentilationRowsByType) {
    using V = BuildingVentilationsV98;
    // Each case gives a ventilation type, the heading it must print and the (23) rows it must add
    // after the adjusted infiltration rate.
    struct Case {
        V Type;
        std::vector<const char*> Boxes; // between (22b) and (25)
        const char* Text;
    };
    // Three of the types print no (23) row at all. Balanced ventilation prints 23b alone without
    // heat recovery, but 23a and 23c with it, and the decentralised extract system prints 23a
    // alone.
    const Case cases[] = {
        {V::id_V98NaturalWithPassiveStack, {}, "Ventilation : natural ventilation, passive stack"},
        {V::id_V98BalancedMechNoRecover,
         {"23b"},
         "Ventilation : balanced whole house mechanical without heat recovery"},
        {V::id_V98BalancedMechWithRecover,
         {"23a", "23c"},
         "Ventilation : balanced whole house mechanical with heat recovery"},
        {V::id_PositiveInputFromLoft, {}, "Positive input ventilation from loft"},
        {V::id_zV98WholeHouseExtracrVentilation,
         {},
         "Ventilation : Mechanical whole house extract ventilation"},
        {V::id_V98DecentralizedWholeHouseExtracrVentilation,
         {"23a"},
         "Ventilation : Decentralised mechanical whole house extract ventilation"},
    };
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    // The rate is held as text and must reappear unchanged as "0.52". It is set once before the
    // loop, and each case expects the line, so printing it does not depend on the ventilation
    // type.
    d.UserDefinedAppendixQAirChangeRates = QStringLiteral("0.52");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        d.VentType = c.Type;
        const std::vector<WorksheetLine> lines = drawSection(kVentilation);
        const std::vector<QString> boxes = ventilationBoxes(lines);
        // Cuts out the boxes after (22b) and before (25). An empty range is the expected result
        // for the types without a (23) row.
        const auto from = std::ranges::find(boxes, QStringLiteral("22b")) + 1;
        const auto to = std::ranges::find(boxes, QStringLiteral("25"));
        std::vector<QString> expected;
        for (const char* b : c.Boxes)
            expected.push_back(QString::fromLatin1(b));
        EXPECT_EQ(std::vector<QString>(from, to), expected);
        EXPECT_THAT(lines, Contains(Only(QString::fromUtf8(c.Text))));
        EXPECT_THAT(
            lines,
            Contains(Only(QStringLiteral("Effective air change rate from Appendix Q - 0.52"))));
    }
}

// ---- Section 3 ----

// The eight columns of the element table: the label, then seven columns 20 mm apart ending at
// the worksheet's c3.
std::vector<double> elementColumns() {
    // Positions are in inches, hence the division of 20 mm by 25.4. The last column lies 5.75
    // inches right of the margin, and the first value column is six steps, about 4.72 inches, left
    // of it, so about 1.03 inches from the margin.
    std::vector<double> columns{LeftMarginInches(false)};
    const double last = LeftMarginInches(false) + 5.75;
    for (int c = 1; c <= 7; ++c)
        columns.push_back(last - (7 - c) * 20 / 25.4);
    return columns;
}

// Builds a line in the form in which a drawn one is read back: empty cells at the end are cut off,
// while empty cells in the middle stay so that later texts keep their column. An element row
// without kappa has two empty cells at the end and so finishes at "A x U".
WorksheetLine elementLine(const QStringList& Cells, const QString& Box = {}) {
    WorksheetLine line{Cells, Box, {}};
    while (!line.Cells.isEmpty() && line.Cells.back().isEmpty())
        line.Cells.removeLast();
    return line;
}

// Fixture for section 3. Its helpers read the section with the columns of the element table, while
// the tests of the totals read the same drawing with worksheetColumns(), since a text is assigned
// to a cell by its position.
class Sap2012HeatLossSectionTest : public Sap2012WorksheetTest {
protected:
    std::vector<WorksheetLine> drawHeatLosses(int Kind) {
        // Heat losses are the third section of a worksheet, two after its first, whichever number
        // the kind starts at.
        drawAlone(WorksheetFirstSection(Kind) + 2);
        return DrawnLines(device, elementColumns(), boxX());
    }
    // The lines of the element table: from the head rows to the line before the totals.
    static std::vector<WorksheetLine> tableOf(const std::vector<WorksheetLine>& Lines) {
        // The table starts at the head row with "Element" and ends before the row of box (31),
        // which belongs to the totals. If neither is found the result is empty, and the comparison
        // with the expected table fails.
        auto first = std::ranges::find_if(
            Lines, [](const WorksheetLine& l) { return l.Cells.value(0) == u"Element"; });
        auto last =
            std::ranges::find_if(Lines, [](const WorksheetLine& l) { return l.Box == u"31"; });
        return {first, last};
    }
};

// Rebuilds the table from the dwelling: two head rows, then the openings, then the elements, each
// followed by a line with its description. Kappa adds the two heat capacity columns, which affect
// the heads and the element rows but not the openings.
std::vector<WorksheetLine> expectedElementTable(const TSAP_V99_Dwelling& d, bool Kappa) {
    std::vector<WorksheetLine> lines;
    if (Kappa) {
        lines.push_back(elementLine({"Element", "Gross", "Openings", "Net area", "U-value", "A x U",
                                     "kappa-value", "A x K"}));
        lines.push_back(
            elementLine({"", "area, m²", "m²", "A, m²", "W/m²K", "W/K", "kJ/m²K", "kJ/K"}));
    } else {
        lines.push_back(
            elementLine({"Element", "Gross", "Openings", "Net area", "U-value", "A x U"}));
        lines.push_back(elementLine({"", "area, m²", "m²", "A, m²", "W/m²K", "W/K"}));
    }
    // The openings by kind and glazing type, then the elements by type, each with its
    // description under it.
    std::vector<std::pair<int, const TGlassElementV98*>> openings;
    for (int e = 0; e < d.ElementCollection->count(); ++e) {
        const TElement& element = *d.ElementCollection->object(e);
        // GlassCollection can be null for an element without openings, so it is tested before each
        // count.
        for (int o = 0; element.GlassCollection && o < element.GlassCollection->count(); ++o)
            openings.emplace_back(e, element.GlassCollection->object(o)->v98());
    }
    // Sorted by kind of opening first and by glazing type second. The sort has to be stable:
    // openings with equal keys must stay in the order of their elements and of the list within the
    // element.
    std::ranges::stable_sort(openings, [](const auto& a, const auto& b) {
        return std::pair(a.second->WindowRooflightDoorElement, a.second->NewGlassElementType) <
               std::pair(b.second->WindowRooflightDoorElement, b.second->NewGlassElementType);
    });
    for (const auto& [e, g] : openings) {
        QString u = Fixed(g->getGlassFactoredUvalue(true));
        // The second U-value is added in brackets only when the two differ, for example "1.33
        // (1.40)". The values are compared before rounding, so a small difference can show the
        // same two decimals twice.
        if (g->getGlassFactoredUvalue(false) != g->getGlassFactoredUvalue(true))
            u += QStringLiteral(" (%1)").arg(Fixed(g->getGlassFactoredUvalue(false)));
        // An opening leaves the gross and openings columns empty and shows its area with three
        // decimals, whereas the net area of an element has two.
        lines.push_back(elementLine(
            {g->getGlassElementTypeName() + g->getzGlassElementName(true, true, d.BuildingFaces),
             "", "", Fixed(g->getGlassArea(), 3), u, Fixed(g->getGlassFactoredUA(true))},
            g->getBoxNumber()));
        lines.push_back(elementLine({g->Description}));
    }
    // Elements are grouped by the number of their type, and within a type they keep the order of
    // the collection. An element whose type lies outside 1 to 19 would not be expected at all, so
    // the limit must follow the enumeration.
    for (int type = 1; type <= 19; ++type)
        for (int e = 0; e < d.ElementCollection->count(); ++e) {
            const TElement& element = *d.ElementCollection->object(e);
            if (static_cast<int>(element.ElementType) != type)
                continue;
            lines.push_back(elementLine(
                {ElementTypeName(element.ElementType), "", "", Fixed(element.getNetArea()),
                 Fixed(element.getFactoredUvalue()), Fixed(element.getFactoredUA()),
                 Kappa ? Fixed(element.HeatCap) : QString(),
                 Kappa ? Fixed(element.getHeatCapA()) : QString()},
                element.getBoxNumber()));
            lines.push_back(elementLine({element.Description}));
        }
    return lines;
}

TEST_F(Sap2012HeatLossSectionTest, ElementTableOfTheHouseWithAndWithoutKappa) {
    useHouse();
    // With a user y-value a SAP 2012 report has no notional worksheet.
    house->EnterThermalBridgingYvalue = false;
    // Kind 1 prints the table without the kappa columns and the rating worksheet prints it with
    // them. The y-value flag above has to be cleared before either is drawn.
    for (const int kind : {kRatingKind, 1}) {
        SCOPED_TRACE(kind);
        const bool kappa = kind != 1;
        EXPECT_THAT(tableOf(drawHeatLosses(kind)),
                    ElementsAreArray(expectedElementTable(dwellingOfKind(kind), kappa)));
    }
}

TEST_F(Sap2012HeatLossSectionTest, TotalsOfTheHouse) {
    useHouse();
    const TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    const Sap2012MonthlyBoxes& m = d.Monthly;
    drawAlone(kHeatLosses);
    const std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
    // Box (31) marks the start of the totals, and from there the rest of the section is compared
    // to its last line. The element rows above it were laid out for other columns and are left
    // aside.
    const auto first =
        std::ranges::find_if(lines, [](const WorksheetLine& l) { return l.Box == u"31"; });
    ASSERT_NE(first, lines.end());
    // The monthly values of (39) and (40) are followed by a row with the annual figure, which
    // carries the box number, while (38) has months only. The days of the month close the section.
    const std::vector<WorksheetLine> expected{
        Row(QStringLiteral("Total area of external elements Sigma A, m²"), {}, {}, {}, box(d, 31),
            QStringLiteral("31")),
        Row(QStringLiteral("Fabric heat loss, W/K "), {}, {}, {}, box(d, 33), QStringLiteral("33")),
        Row(QStringLiteral("Heat capacity "), {}, {}, {}, box(d, 34), QStringLiteral("34")),
        Row(QStringLiteral("Thermal mass parameter, kJ/m²K"), {}, {}, {}, box(d, 35),
            QStringLiteral("35")),
        Row(QStringLiteral("Effect of thermal bridges"), {}, {}, {}, box(d, 36),
            QStringLiteral("36")),
        Row(QStringLiteral("Total fabric heat loss"), {}, {}, {}, box(d, 37), QStringLiteral("37")),
        Only(QStringLiteral("Ventilation heat loss calculated monthly")),
        Cells(MonthTexts(m.Box38), QStringLiteral("38")),
        Only(QStringLiteral("Heat transfer coefficient, W/K")),
        Cells(MonthTexts(m.Box39)),
        Row({}, {}, {}, {}, box(d, 39), QStringLiteral("39")),
        Only(QStringLiteral("Heat loss parameter (HLP), W/m²K")),
        Cells(MonthTexts(m.Box40)),
        Row(QStringLiteral("HLP (average)"), {}, {}, {}, box(d, 40), QStringLiteral("40")),
        Only(QStringLiteral("Number of days in month (Table 1a)")),
        Cells(MonthNameCells()),
        Cells(DayCells()),
    };
    EXPECT_THAT(std::vector<WorksheetLine>(first, lines.end()), ElementsAreArray(expected));
}

TEST_F(Sap2012HeatLossSectionTest, UserThermalMassParameterDropsTheHeatCapacity) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    // With the thermal mass given by the user, the heat capacity row (34) must go, and the label
    // of row (35) says where its value comes from.
    d.SetAB(BoolValue::UserDefinedThermalMass, true);
    drawAlone(kHeatLosses);
    const std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
    EXPECT_THAT(lines, Not(Contains(Row(QStringLiteral("Heat capacity "), {}, {}, {}, box(d, 34),
                                        QStringLiteral("34")))));
    EXPECT_THAT(lines,
                Contains(Row(QStringLiteral("Thermal mass parameter, kJ/m²K (user-specified TMP)"),
                             {}, {}, {}, box(d, 35), QStringLiteral("35"))));
}

// ---- Lists over pages ----

// The worksheets of the report of a house with Count more windows, laid out and drawn page by
// page: the descriptions of the extra windows in the order drawn, per worksheet and list (heat
// losses, solar gains, lighting), the blocks placed once per worksheet, and whether a row was
// drawn below the page's bottom limit.
struct ListPages {
    // A key is the worksheet title, a slash and the list's heading, so the same list in two
    // worksheets is counted separately.
    std::map<QString, std::vector<QString>> Openings; // by worksheet and list heading
    std::map<QString, int> Totals;                    // by worksheet and block, times drawn
    std::set<QString> Worksheets;
    int Pages = 0;
    bool BelowLimit = false;
};

class Sap2012WorksheetListsTest : public Sap2012WorksheetTest {
protected:
    // Lays out the complete report first and then draws it page by page, reading the recorded
    // calls as a stream: a title sets the current worksheet, a heading sets the current list, and
    // each opening found is filed under both.
    ListPages layOutWithWindows(int Count) {
        useHouse([Count](TSAP_V99_Dwelling& d) {
            withManyWindows(d, Count, SemiDetachedHouse2012::FrontWallGuid);
        });
        gSapReport.Sections.setChecked(SectionBox::zSAPWorksheetCB, true);
        std::set<QString> titles;
        for (int kind = 0; kind <= 10; ++kind)
            titles.insert(WorksheetTitle(kind));
        // A kind without a worksheet contributes an empty title. It is removed so that an empty
        // text on the page is not taken for the start of a worksheet.
        titles.erase(QString());
        ListPages result;
        result.Pages = layOutReport();
        const int limit = px(gPrint.GlobalPageBottomLimit);
        const QStringList blocks{"Total fabric heat loss", "Total solar gains, January", "C1 = "};
        // Both are kept from page to page, because a list that runs on continues without its
        // heading and its rows must still be filed under the list they began in.
        QString worksheet;
        QString list;
        for (int page = 1; page <= result.Pages; ++page) {
            drawReportPage(page);
            for (const CanvasCall& call : device.calls()) {
                if (call.Kind != CanvasCallKind::TextOut &&
                    call.Kind != CanvasCallKind::WrappedText)
                    continue;
                // The height of a text is its first point if it was drawn at a point, and the top
                // of its box otherwise.
                const int y = call.Kind == CanvasCallKind::TextOut && !call.Points.isEmpty()
                                  ? call.Points.front().y()
                                  : call.Box.Top;
                if (titles.contains(call.Text)) {
                    worksheet = call.Text;
                    result.Worksheets.insert(worksheet);
                }
                if (call.Text.startsWith(QStringLiteral("3. ")) ||
                    call.Text.startsWith(QStringLiteral("6. ")) ||
                    call.Text == u"Lighting calculations")
                    list = call.Text;
                for (const QString& block : blocks)
                    if (call.Text.startsWith(block))
                        ++result.Totals[worksheet + u'/' + block];
                // The added windows are recognised by their description, "Opening 0", "Opening 1"
                // and so on. The limit is tested for these rows only.
                if (call.Text.startsWith(QStringLiteral("Opening "))) {
                    result.Openings[worksheet + u'/' + list].push_back(call.Text);
                    if (y > limit)
                        result.BelowLimit = true;
                }
            }
        }
        return result;
    }
};

TEST_F(Sap2012WorksheetListsTest, EveryOpeningRowOnceInEachListOverThePages) {
    // 5 windows fit on the heat-loss page; 25 leave its totals no room after the list; 60 and
    // 120 overrun one and two pages.
    for (const int count : {5, 25, 60, 120}) {
        SCOPED_TRACE(count);
        resetForRow();
        const ListPages pages = layOutWithWindows(count);
        std::vector<QString> each;
        for (int i = 0; i < count; ++i)
            each.push_back(QStringLiteral("Opening %1").arg(i));
        // Sorted as text, so "Opening 10" stands before "Opening 2". The drawn rows are sorted in
        // the same way below, which leaves the comparison to detect missing and repeated rows.
        std::ranges::sort(each);
        for (const auto& [list, drawn] : pages.Openings) {
            SCOPED_TRACE(list.toStdString());
            // The copies stand in the order of their sort keys, which the three lists share.
            std::vector<QString> sorted = drawn;
            std::ranges::sort(sorted);
            EXPECT_EQ(sorted, each);
        }
        // Without this, a report with no worksheets would satisfy both counts below with 0 equal
        // to 0.
        ASSERT_FALSE(pages.Worksheets.empty());
        // Each worksheet must contribute its three lists and its three closing blocks. A list or
        // block that was never drawn has no entry in the map and shows up here as a count that is
        // too low.
        EXPECT_EQ(pages.Openings.size(), 3 * pages.Worksheets.size());
        EXPECT_EQ(pages.Totals.size(), 3 * pages.Worksheets.size());
        for (const auto& [block, times] : pages.Totals)
            EXPECT_EQ(times, 1) << block.toStdString();
        EXPECT_FALSE(pages.BelowLimit);
    }
}

} // namespace

namespace {

// The solar rows end at every distance from the page's bottom limit as the windows grow by one:
// the solar totals and the lighting part are placed once whether or not they have room below the
// last row, on the next page under the worksheet title when they have none.
TEST_F(Sap2012WorksheetListsTest, SolarTotalsAndLightingPlacedWhereverTheGlazingListEnds) {
    // Growing by one window at a time moves the end of the list down in small steps, so that the
    // range takes in both the case where the totals just fit and the case where they just do not.
    for (int count = 30; count <= 62; ++count) {
        SCOPED_TRACE(count);
        resetForRow();
        const ListPages pages = layOutWithWindows(count);
        int solarTotals = 0;
        int lightingResults = 0;
        for (const auto& [block, times] : pages.Totals) {
            EXPECT_EQ(times, 1) << block.toStdString();
            // The comparison gives 0 or 1, so this counts the worksheets that drew the block. The
            // heat loss totals are in the same map and match neither ending.
            solarTotals += block.endsWith(QStringLiteral("Total solar gains, January"));
            lightingResults += block.endsWith(QStringLiteral("C1 = "));
        }
        EXPECT_EQ(solarTotals, static_cast<int>(pages.Worksheets.size()));
        EXPECT_EQ(lightingResults, static_cast<int>(pages.Worksheets.size()));
        EXPECT_FALSE(pages.BelowLimit);
    }
}

} // namespace
