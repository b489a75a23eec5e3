/*
 * Compares the first three sections of the SAP 2005 worksheets (dimensions, ventilation and heat
 * losses) with rows built from the dwelling's own figures. Three builder functions produce the
 * expected rows for a given dwelling, and one test runs them over the rating, TER and DER
 * worksheets. Further tests vary the inputs that add or remove ventilation rows and check which
 * sections insist on starting a page. Rows are compared whole, with label, columns and box
 * reference, so a figure in the wrong column fails as well.
 */
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2005/Sap2005SectionDispatcher.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// A heading row has neither a label nor a box reference, just the three right-hand columns.
// Headings over a single column pass empty strings for the others.
PrintedRow titles(const QString& C2, const QString& C3, const QString& C4) {
    return {{}, {}, C2, C3, C4, {}};
}

// The first section of each worksheet: rating, TER, DER.
struct Worksheet {
    // Sections 2 and 3 of the same worksheet are reached by adding 1 and 2 to this.
    int FirstSection;
    // Value of the report's worksheet kind, which decides the dwelling the figures are taken from.
    int Kind;
};
// The order is that of the list of worksheet titles in the test below, which is read with the same
// index.
constexpr Worksheet kWorksheets[] = {{1, 2}, {20, 1}, {39, 0}};

using Sap2005WorksheetSectionsTest = Sap2005WorksheetTest;

// Areas and heights come from the constants the house is built from, while volumes come from the
// dwelling, so the first are checked against the input and the second against what the dwelling
// holds. The total area is twice the storey area because both floors are equal. The title is
// passed in, as it is the one row that depends on the worksheet.
std::vector<PrintedRow> dimensionRows(const TSAP_V98_Dwelling& d, const QString& Title) {
    using namespace TwoStoreyHouse;
    return {
        TextRow(Title),
        TextRow(QStringLiteral("1. Overall dwelling dimensions")),
        titles(QStringLiteral("Area"), QStringLiteral("Av. Storey"), QStringLiteral("Volume")),
        titles(QStringLiteral("(m²)"), QStringLiteral("height (m)"), QStringLiteral("(m³)")),
        {QStringLiteral("Ground floor (1)"),
         {},
         Fixed(StoreyArea),
         Fixed(GroundFloorHeight),
         Fixed(d.zVolumeV98[2]),
         QStringLiteral("(1)")},
        {QStringLiteral("First floor"),
         {},
         Fixed(StoreyArea),
         Fixed(FirstFloorHeight),
         Fixed(d.zVolumeV98[5]),
         QStringLiteral("(2)")},
        {WorksheetLabel(105), {}, Fixed(2 * StoreyArea), {}, {}, QStringLiteral("(5)")},
        {WorksheetLabel(106), {}, {}, {}, Fixed(d.DwellingVolume), QStringLiteral("(6)")},
    };
}

// Section 2 of the house: its pressure test, so no rows (11) to (17). (The notional dwelling of
// the TER has ventilation of its own.)
std::vector<PrintedRow> ventilationRows(const TSAP_V98_Dwelling& d) {
    // Counts are printed as whole numbers, unlike the measured values, which go through Fixed.
    const auto n = [](int Count) { return QString::number(Count); };
    // The printed reference is not always the number of the box behind it: row (9a) shows box 143.
    // Openings stand as a count, a factor and the product in the last column. The row with the
    // pressure test result has no reference, and the one naming the ventilation type has a text
    // alone.
    return {
        TextRow(QStringLiteral("2. Ventilation rate")),
        titles({}, {}, QStringLiteral("m³ per hour")),
        {QStringLiteral("Number of chimneys"),
         {},
         n(d.NumberOfChimneys),
         QStringLiteral("x 40"),
         BoxText(d, 7),
         QStringLiteral("(7)")},
        {QStringLiteral("Number of flues"),
         {},
         n(d.NumberOfFlues),
         QStringLiteral("x 20"),
         BoxText(d, 8),
         QStringLiteral("(8)")},
        {QStringLiteral("Number of fans and passive vents"),
         {},
         n(d.NumberOfFans),
         QStringLiteral("x 10"),
         BoxText(d, 9),
         QStringLiteral("(9)")},
        {QStringLiteral("Number of flueless gas fires"),
         {},
         n(d.NumberOfFluelessGasFires),
         QStringLiteral("x 40"),
         BoxText(d, 143),
         QStringLiteral("(9a)")},
        titles({}, {}, QStringLiteral("Air changes per hour")),
        {WorksheetLabel(110), {}, {}, {}, BoxText(d, 10), QStringLiteral("(10)")},
        {QStringLiteral("Pressure test, result q50"),
         {},
         {},
         Fixed(d.L50ToUseInCalculation),
         {},
         {}},
        {WorksheetLabel(112), {}, {}, {}, BoxText(d, 19), QStringLiteral("(19)")},
        {WorksheetLabel(122), {}, BoxText(d, 20), {}, {}, QStringLiteral("(20)")},
        {WorksheetLabel(123), {}, BoxText(d, 21), {}, {}, QStringLiteral("(21)")},
        {QStringLiteral("Adjusted infiltration rate"),
         {},
         {},
         {},
         BoxText(d, 22),
         QStringLiteral("(22)")},
        {QStringLiteral("Ventilation : natural ventilation, intermittent extract fans"),
         {},
         {},
         {},
         {},
         {}},
        {WorksheetLabel(127), {}, {}, {}, BoxText(d, 25), QStringLiteral("(25)")},
    };
}

// Section 3 of the house: the openings by kind (the four windows, then the door), the elements by
// type (roof, walls, ground floor, party wall), then the totals.
std::vector<PrintedRow> heatLossRows(const TSAP_V98_Dwelling& d) {
    // Starts with the headings. The opening and element rows are then added in printing order, and
    // the totals last.
    std::vector<PrintedRow> rows{
        TextRow(QStringLiteral("3. Heat losses and heat loss parameter")),
        titles(QStringLiteral("Area"), QStringLiteral("U-value"), QStringLiteral("A x U")),
        titles(QStringLiteral("(m²)"), QStringLiteral("(W/m²K)"), QStringLiteral("(W/K)")),
    };
    const ElementList& elements = *d.ElementCollection;
    // The kind is the outer loop, so the windows of every element come before the first door, even
    // where a door stands in an earlier element than some window. Within a kind the order is that
    // of the elements and their openings.
    for (const auto kind :
         {WindowRooflightDoorElements::id_Window, WindowRooflightDoorElements::id_SolidDoor}) {
        for (int e = 0; e < elements.count(); ++e) {
            const TElement& element = *elements.object(e);
            for (int o = 0; o < element.GlassCollection->count(); ++o) {
                const TGlassElementV98& g = *element.GlassCollection->object(o)->v98();
                if (g.WindowRooflightDoorElement != kind)
                    continue;
                // The curtain allowance makes a window's effective U-value differ from its own.
                QString u = Fixed(g.getGlassFactoredUvalue(true));
                // A window shows two U-values in one cell, the effective one and its own in
                // brackets; the door shows just the first.
                if (kind == WindowRooflightDoorElements::id_Window)
                    u += QStringLiteral(" (%1)").arg(Fixed(TwoStoreyHouse::WindowU));
                // The reference depends on the kind, (27) for windows and (26) for the door. The
                // U-value and the A x U figure are both asked for with the same argument, so they
                // rest on the same allowance.
                rows.push_back({g.getGlassElementTypeName() +
                                    g.getzGlassElementName(true, true, Orientations::id_S),
                                {},
                                Fixed(g.getGlassArea()),
                                u,
                                Fixed(g.getGlassFactoredUA(true)),
                                kind == WindowRooflightDoorElements::id_Window
                                    ? QStringLiteral("(27)")
                                    : QStringLiteral("(26)")});
                // A description gets a row of its own below the figures, and an empty one gets no
                // row, so the number of rows depends on the texts entered for the house.
                if (!g.Description.isEmpty())
                    rows.push_back({g.Description, {}, {}, {}, {}, {}});
            }
        }
    }
    // This list fixes the order of the printed groups whatever the order in the collection. An
    // element of a type not listed here would be missing from the expected rows, so a house with
    // another type needs it added at its printed place.
    for (const ElementTypes type :
         {ElementTypes::id_PitchedRoofsInsuBetweenJoist, ElementTypes::id_ExposedWall,
          ElementTypes::id_GroundFloor, ElementTypes::id_PartyWall}) {
        for (int e = 0; e < elements.count(); ++e) {
            const TElement& element = *elements.object(e);
            if (element.ElementType != type)
                continue;
            // Uses the net area, because the openings have rows of their own above. An element
            // without a box number prints no reference, not an empty pair of brackets.
            rows.push_back({element.getElementName(),
                            {},
                            Fixed(element.getNetArea()),
                            Fixed(element.getFactoredUvalue()),
                            Fixed(element.getFactoredUA()),
                            element.getBoxNumber().isEmpty()
                                ? QString()
                                : u'(' + element.getBoxNumber() + u')'});
            if (!element.Description.isEmpty())
                rows.push_back({element.Description, {}, {}, {}, {}, {}});
        }
    }
    // The area total stands in the area column and the heat losses in the last one. The 0.0800 in
    // the thermal bridges row is fixed text, so it holds just for a dwelling with that factor.
    const std::vector<PrintedRow> totals{
        {QStringLiteral("Total area of elements Sigma A, m²"),
         {},
         BoxText(d, 32),
         {},
         {},
         QStringLiteral("(32)")},
        {QStringLiteral("Fabric heat loss, W/K "),
         {},
         {},
         {},
         BoxText(d, 33),
         QStringLiteral("(33)")},
        {QStringLiteral("Effect of thermal bridges (0.0800 x total area)"),
         {},
         {},
         {},
         BoxText(d, 34),
         QStringLiteral("(34)")},
        {QStringLiteral("Total fabric heat loss"),
         {},
         {},
         {},
         BoxText(d, 35),
         QStringLiteral("(35)")},
        {WorksheetLabel(128), {}, {}, {}, BoxText(d, 36), QStringLiteral("(36)")},
        {WorksheetLabel(129), {}, {}, {}, BoxText(d, 37), QStringLiteral("(37)")},
        {WorksheetLabel(130), {}, {}, {}, BoxText(d, 38), QStringLiteral("(38)")},
    };
    rows.insert(rows.end(), totals.begin(), totals.end());
    return rows;
}

TEST_F(Sap2005WorksheetSectionsTest, SectionsOneToThreeOfEachWorksheetShowTheDwellingOfItsKind) {
    useHouse();
    // Stops the test here if there is no second target dwelling, because the next check reads
    // through the pointer.
    ASSERT_NE(house->TargetSAP_V98_Dwelling2, nullptr);
    // The worksheets' dwellings differ in the figures their runs work out; sections 1 to 3 show
    // the dwelling of the worksheet kind itself (the direct rule).
    EXPECT_NE(house->Box[38], house->TargetSAP_V98_Dwelling2->Box[38]);
    const QString titles[] = {QStringLiteral("SAP Rating Worksheet"),
                              QStringLiteral("TER Worksheet"),
                              QStringLiteral("DER Worksheet - Proposed Dwelling")};
    // For the TER worksheet, at index 1, this draws sections 20, 21 and 22 and compares them with
    // the dwelling of kind 1.
    for (std::size_t w = 0; w < std::size(kWorksheets); ++w) {
        const Worksheet& worksheet = kWorksheets[w];
        const TSAP_V98_Dwelling& d = dwellingOfKind(worksheet.Kind);
        SCOPED_TRACE(testing::Message() << "worksheet kind " << worksheet.Kind);
        // The title row is the first of the dimension rows, so this also checks that the worksheet
        // is headed with the right name.
        EXPECT_THAT(drawSection(worksheet.FirstSection),
                    ElementsAreArray(dimensionRows(d, titles[w])));
        EXPECT_EQ(lastResult, SectionResult::Complete);
        EXPECT_THAT(drawSection(worksheet.FirstSection + 1), ElementsAreArray(ventilationRows(d)));
        EXPECT_THAT(drawSection(worksheet.FirstSection + 2), ElementsAreArray(heatLossRows(d)));
        EXPECT_EQ(lastResult, SectionResult::Complete);
    }
}

TEST_F(Sap2005WorksheetSectionsTest, DerWorksheetOfADwellingAsBuilt) {
    // Section 39 opens the DER worksheet. Its title names a proposed dwelling while AsDesigned
    // holds and one as built otherwise, and the title is the first row printed.
    useHouse([](TSAP_V98_Dwelling& d) { d.AsDesigned = false; });
    EXPECT_EQ(drawSection(39).front().Text, QStringLiteral("DER Worksheet - Dwelling as Built"));
}

// The rows between (10) and (19), which follow the source of the air permeability and, without
// a pressure test, the construction, floor, draught lobby and ventilation inputs.
TEST_F(Sap2005WorksheetSectionsTest, VentilationRowsFollowTheirInputs) {
    using enum FloorTypes;
    // One combination of inputs and the labels it should lead to, in printed order.
    struct Row {
        PressTestsV98 Source;
        ConstructionTypes Construction;
        FloorTypes Floor;
        DraughtLobbys Lobby;
        // The labels printed between rows (10) and (19).
        std::vector<QString> Labels;
    };
    const QString assumed = QStringLiteral("Pressure test, assumed q50");
    const PressTestsV98 none = PressTestsV98::id_CalculatedSourceOfQ50;
    const ConstructionTypes masonry = ConstructionTypes::id_Masonry;
    const ConstructionTypes timber = ConstructionTypes::id_TimberFrame;
    const DraughtLobbys noLobby = DraughtLobbys::id_NoDraughtLobby;
    // With an assumed pressure test a single row takes the place of the detailed ones. In the
    // other cases labels 113, 114, 120 and 121 are always there, while timber frame swaps 116 for
    // 115, the floor type adds 117, 118, 276 or nothing, and a draught lobby swaps 119 for 189.
    const Row rows[] = {
        {PressTestsV98::id_AssumedSourceOfQ50, masonry, id_NonTimber, noLobby, {assumed}},
        {none,
         masonry,
         id_NonTimber,
         noLobby,
         {WorksheetLabel(113), WorksheetLabel(114), WorksheetLabel(116), WorksheetLabel(119),
          WorksheetLabel(120), WorksheetLabel(121)}},
        {none,
         timber,
         id_UnsealedTimber,
         DraughtLobbys::id_DraughtLobby,
         {WorksheetLabel(113), WorksheetLabel(114), WorksheetLabel(115), WorksheetLabel(117),
          WorksheetLabel(189), WorksheetLabel(120), WorksheetLabel(121)}},
        {none,
         masonry,
         id_SealedTimber,
         noLobby,
         {WorksheetLabel(113), WorksheetLabel(114), WorksheetLabel(116), WorksheetLabel(118),
          WorksheetLabel(119), WorksheetLabel(120), WorksheetLabel(121)}},
        // An undefined floor type has a label of its own, which no other row uses.
        {none,
         masonry,
         id_UndefinedFloorType,
         noLobby,
         {WorksheetLabel(113), WorksheetLabel(114), WorksheetLabel(116), WorksheetLabel(276),
          WorksheetLabel(119), WorksheetLabel(120), WorksheetLabel(121)}},
    };
    for (const Row& row : rows) {
        resetForRow();
        useHouse([&row](TSAP_V98_Dwelling& d) {
            d.PressTest = row.Source;
            d.ConstructionType = row.Construction;
            d.FloorType = row.Floor;
            d.DraughtLobby = row.Lobby;
        });
        // Section 2 is the ventilation section of the rating worksheet.
        const std::vector<PrintedRow> printed = drawSection(2);
        std::vector<QString> labels;
        bool between = false;
        // Collects the labels strictly between the two references. The flag is updated after the
        // label is stored, so row (10) itself is left out, and the loop ends before row (19) is
        // stored. Rows without a reference, such as the assumed q50, are included.
        for (const PrintedRow& p : printed) {
            if (p.Ref == QStringLiteral("(19)"))
                break;
            if (between)
                labels.push_back(p.Text);
            between = between || p.Ref == QStringLiteral("(10)");
        }
        EXPECT_THAT(labels, ElementsAreArray(row.Labels))
            << "source " << static_cast<int>(row.Source) << ", floor "
            << static_cast<int>(row.Floor);
        // Rows (11) and (16) exist only without a pressure test. Their values are compared with
        // the ratings dwelling, which is the one this worksheet shows. The first stands in the
        // area column, the second one column further right.
        if (row.Source == none) {
            const TSAP_V98_Dwelling& d = *house->RattingsSAP_V98_Dwelling;
            EXPECT_THAT(
                printed,
                Contains(PrintedRow{
                    WorksheetLabel(113), {}, BoxText(d, 11, 0), {}, {}, QStringLiteral("(11)")}));
            EXPECT_THAT(
                printed,
                Contains(PrintedRow{
                    WorksheetLabel(120), {}, {}, BoxText(d, 16), {}, QStringLiteral("(16)")}));
        }
    }
}

TEST_F(Sap2005WorksheetSectionsTest, MechanicalVentilationRowsOfSap981) {
    using enum BuildingVentilationsV98;
    // The last two fields tell whether the throughput and the efficiency row should be printed
    // below the ventilation text.
    struct Row {
        BuildingVentilationsV98 Vent;
        bool Sap981;
        QString Text;
        bool Throughput;
        bool Efficiency;
    };
    // Both extra rows need SAP_981 as well as a balanced system: with heat recovery both appear,
    // without it just the throughput, and the same system with SAP_981 off prints neither. The
    // loft input and the decentralised extract print neither even with SAP_981 on.
    const Row rows[] = {
        {id_V98BalancedMechWithRecover, true,
         QStringLiteral("Ventilation : balanced whole house mechanical with heat recovery"), true,
         true},
        {id_V98BalancedMechNoRecover, true,
         QStringLiteral("Ventilation : balanced whole house mechanical without heat recovery"),
         true, false},
        {id_V98BalancedMechWithRecover, false,
         QStringLiteral("Ventilation : balanced whole house mechanical with heat recovery"), false,
         false},
        {id_PositiveInputFromLoft, true, QStringLiteral("Positive input ventilation from loft"),
         false, false},
        {id_V98DecentralizedWholeHouseExtracrVentilation, true,
         QStringLiteral("Ventilation : Decentralised mechanical whole house extract ventilation"),
         false, false},
        // An undefined ventilation type has a text of its own.
        {id_V98UndefinedBuildingVentilation, false, WorksheetLabel(277), false, false},
    };
    for (const Row& row : rows) {
        resetForRow();
        useHouse([&row](TSAP_V98_Dwelling& d) {
            d.VentType = row.Vent;
            d.SAP_981 = row.Sap981;
        });
        const TSAP_V98_Dwelling& d = *house->RattingsSAP_V98_Dwelling;
        const std::vector<PrintedRow> printed = drawSection(2);
        // Built for every case, including those that should not print it, so that its absence can
        // be checked against the exact row.
        const PrintedRow throughput{QStringLiteral("   air throughput (air changes per hour)"),
                                    {},
                                    BoxText(d, 172),
                                    {},
                                    {},
                                    {}};
        const PrintedRow efficiency{QStringLiteral("   efficiency in % allowing for in-use factor"),
                                    {},
                                    BoxText(d, 173),
                                    {},
                                    {},
                                    QStringLiteral("(22b)")};
        EXPECT_THAT(printed, Contains(PrintedRow{row.Text, {}, {}, {}, {}, {}}));
        // Counts the matches where a plain search would not do: zero shows that the row is left
        // out, and one that it is not printed twice.
        EXPECT_EQ(std::ranges::count(printed, throughput), row.Throughput ? 1 : 0)
            << row.Text.toStdString();
        EXPECT_EQ(std::ranges::count(printed, efficiency), row.Efficiency ? 1 : 0)
            << row.Text.toStdString();
    }
}

TEST_F(Sap2005WorksheetSectionsTest, SectionsThatBeginAPageMoveOnWhenNotFirst) {
    useHouse();
    // Section 1 opens the rating worksheet, 3 is its heat loss section and 22 the heat loss
    // section of the TER worksheet, since 19 + 3 = 22.
    for (const int section : {1, 3, 22}) {
        int page = 1;
        PrepareReportPage(device, 600, 600, page);
        device.clear();
        // The boxes decide in a report, so the preview is turned off and the boxes are ticked;
        // otherwise a section might be skipped instead of being moved on.
        gSapReport.SAPSectionPreview = false;
        gSapReport.Sections.checkAll();
        // Says that the page already holds something. A section that must begin a page then has to
        // answer PageFull without drawing, or its first lines would be printed here and again on
        // the next page.
        gSapReport.SAPFirstSectionOnPage = false;
        SAPPageContext context;
        context.SectionNumber = section;
        EXPECT_EQ(DrawSAP2005Section(context), SectionResult::PageFull) << section;
        EXPECT_TRUE(device.callsOf(CanvasCallKind::TextOut).empty()) << section;
        // Section 2 follows on the page.
        context.SectionNumber = section + 1;
        // Set again because dispatching a section that is not skipped changes this flag, and the
        // following section is also meant to meet a page already begun.
        gSapReport.SAPFirstSectionOnPage = false;
        // The sections tried here are 2 and 23, which may share a page with what stands above them
        // and so finish at once.
        if (section != 3) {
            EXPECT_EQ(DrawSAP2005Section(context), SectionResult::Complete) << section;
        }
    }
}

} // namespace
