/*
 * Checks the text of worksheet sections 9 to 13: which lines are drawn, in what order, in which
 * column, with how many decimals and under which box number. A test loads the house, takes a
 * worksheet's dwelling by reference from dwellingOfKind, may overwrite some of its calculated
 * values, then draws a section and compares the lines read back. Changes therefore have to come
 * after useHouse and before the draw. Many expected figures are formatted from the same dwelling,
 * so those comparisons pin the layout and the choice of value, not the calculation itself. The
 * last test goes through the report runner instead and checks the page counts and headings of real
 * PDF files.
 */
#include "printing/sap2012/WorksheetTitle.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "tests/printing/sap2012/Sap2012WorksheetTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <span>

namespace {

using ::testing::ElementsAreArray;

// Section 11 of a worksheet: the twelfth place after its first section (1 to 8c, then 9, 10).
int ratingSectionOf(int Kind) {
    // The last argument is the printed section number, not an offset, and the call turns it into
    // the place of that section among the worksheet's sections. The number differs by worksheet,
    // so tests ask for it with the same Kind they draw.
    return WorksheetSection9To13(Kind, 11);
}

// Section 9 of a worksheet: after sections 1 to 8c (and 8f).
int energySectionOf(int Kind) {
    // The later sections are reached by counting on from this place: +1 gives section 10, +3
    // section 12 and +4 section 13. Those sums hold as long as sections 9 to 13 follow one another
    // without a gap.
    return WorksheetSection9To13(Kind, 9);
}

// Turns literals into QStrings so that a list of drawn texts can be compared with a list written
// in place. The literals are read as UTF-8, as the source holds signs such as £, µ and ².
std::vector<QString> strings(std::initializer_list<const char*> Texts) {
    std::vector<QString> result;
    for (const char* t : Texts)
        result.push_back(QString::fromUtf8(t));
    return result;
}

// Slot is an index into the dwelling's Box array, which takes plain box numbers such as 238 as
// well as the named slots for lettered boxes. A box holding 12.5 gives "12.50" with the default
// two decimals.
QString box(const TSAP_V99_Dwelling& d, int Slot, int Decimals = 2) {
    return Fixed(d.Box[Slot], Decimals);
}

// Each line as its label (the text column's when the label is empty, "[cells]" for month cells)
// and box, to find rows of a variant among the others.
std::vector<QString> labelsAndBoxes(const std::vector<WorksheetLine>& Lines) {
    // Figures are left out of the result, so a row is recognised by its wording and box alone and
    // a case need not know the calculated values.
    std::vector<QString> texts;
    for (const WorksheetLine& l : Lines) {
        // Month cells are tested first, because such a line has no label of its own to show.
        // Reading a cell with value() gives an empty string when the line has fewer cells, so
        // short lines need no check.
        const QString label = !l.Months.isEmpty()          ? QStringLiteral("[cells]")
                              : l.Cells.value(0).isEmpty() ? l.Cells.value(1)
                                                           : l.Cells.value(0);
        // The box is added only when there is one, so a heading and a figure row with the same
        // words stay apart: "Water heating fuel" is the heading, "Water heating fuel (219)" the
        // annual total.
        texts.push_back(label + (l.Box.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(l.Box)));
    }
    return texts;
}

// A variant of the house's rating worksheet, changed after its run, and the rows (label and box,
// labelsAndBoxes) a section of it prints and does not print.
struct RowsCase {
    const char* Name;
    // Edits the calculated dwelling in place before the section is drawn. It may be left empty,
    // and the house is then drawn as it was calculated.
    std::function<void(TSAP_V99_Dwelling&)> Change;
    // Whole texts as labelsAndBoxes builds them, including leading spaces and the box in brackets.
    // Part of a label does not match.
    std::vector<const char*> Present;
    // These need the exact spelling too: a text with a typing error is absent from every section,
    // so the check would pass without testing anything.
    std::vector<const char*> Absent;
};

// A heat-source row of a community scheme: its kind, fraction of the community heat (field 3),
// fraction of the space heat (9), space and water heat (10, 11) and their costs (12, 13).
QString heatSource(HeatSourceKinds Kind, double Fraction, double SpaceFraction, double Space,
                   double Water) {
    // The record starts as 30 fields of "0", so a field a test does not set, such as the two
    // costs, reads as zero. The indexes below count from 0 and the field numbers above from 1:
    // field 3 is fields[2].
    QStringList fields(30, QStringLiteral("0"));
    fields[2] = QString::number(Fraction);
    // The kind is stored as the number of its enumerator, in field 4.
    fields[3] = QString::number(static_cast<int>(Kind));
    fields[8] = QString::number(SpaceFraction);
    fields[9] = QString::number(Space);
    fields[10] = QString::number(Water);
    // The collections take a heat source as one text with its fields parted by "|", so no field
    // may contain that sign.
    return fields.join(u'|');
}

class Sap2012WorksheetSections9To13Test : public Sap2012WorksheetTest {
protected:
    // Draws the same section once per case and looks for single rows, where the full-list tests
    // compare the whole section. Section has to belong to worksheet kind 2, because the changes
    // are made to that worksheet's dwelling.
    void expectRows(int Section, std::span<const RowsCase> Cases) {
        for (const RowsCase& c : Cases) {
            // Names the case in a failure message, as the checks below share the same source lines
            // for all cases.
            SCOPED_TRACE(c.Name);
            // The changes are written into the dwelling itself, so the house is set up again for
            // each case. Without that, the immersion heater of one case would still be there when
            // the next is drawn.
            resetForRow();
            useHouse();
            // Calling an empty std::function throws, so cases without a change are passed over
            // here.
            if (c.Change)
                c.Change(dwellingOfKind(2));
            // The section is drawn after the change and once per case; both lists are then checked
            // against the same lines.
            const std::vector<QString> lines = labelsAndBoxes(drawSection(Section));
            for (const char* text : c.Present)
                EXPECT_THAT(lines, ::testing::Contains(QString::fromUtf8(text)));
            for (const char* text : c.Absent)
                EXPECT_THAT(lines, ::testing::Not(::testing::Contains(QString::fromUtf8(text))));
        }
    }
};

// A cost row: the energy, the price from the cost and the cost.
WorksheetLine costRow(const char* Label, double Energy, int Decimals, double Cost,
                      const QString& Box) {
    // The cost is in pounds and the price in pence per kWh, hence the factor 100: 3000 kWh for £90
    // gives 90 / 3000 x 100 = 3.000. With no energy the price is set to 0, which avoids a division
    // by zero and matches the "0.000" printed for an unused system.
    return Row(QString::fromUtf8(Label), {}, Fixed(Energy, Decimals),
               Fixed(Energy == 0 ? 0 : Cost / Energy * 100, 3), Fixed(Cost), Box);
}

// The end of section 10 of a dwelling without generators or Appendix Q technologies after the
// Rows: the PV row at zero, the dwelling's own technology, then the total cost.
std::vector<WorksheetLine> withTotal(std::vector<WorksheetLine> Rows, bool Community,
                                     const QString& Total) {
    // The community form numbers these rows 100 higher: 252 becomes 352 and the total's 255
    // becomes 355.
    const auto box = [&](int Number) { return QString::number(Number + (Community ? 100 : 0)); };
    const QString zero3 = QStringLiteral("0.000");
    const QString zero2 = QStringLiteral("0.00");
    // Rows is taken by value, so the lines are added to a copy and the caller's list stays as it
    // was. Zeros are expected here, so a dwelling with generators needs its own list, as in
    // FuelCostsGenerationRows.
    Rows.push_back(
        Row(QStringLiteral("Electricity generated - PVs"), {}, zero3, zero3, zero2, box(252)));
    Rows.push_back(Only(QStringLiteral("Appendix Q - ")));
    Rows.push_back(
        Row(QStringLiteral("  Energy saved or generated ():"), {}, zero3, zero3, zero2, box(253)));
    Rows.push_back(Row(QStringLiteral("  Energy used ():"), {}, zero3, zero3, zero2, box(254)));
    // The total is passed in as finished text because the two forms keep it in different boxes of
    // the dwelling, 255 and 355.
    Rows.push_back(Row(QStringLiteral("Total energy cost"), {}, {}, {}, Total, box(255)));
    return Rows;
}

// Compares the whole of section 10a, so an added, missing or moved row fails here even when its
// own text is right. The dwelling is only read, which keeps the expected boxes equal to the ones
// the drawing sees.
TEST_F(Sap2012WorksheetSections9To13Test, FuelCostsOfTheHouse) {
    useHouse();
    const TSAP_V99_Dwelling& d = dwellingOfKind(2);
    // Gives the raw number, unlike the function box, because the prices below are worked out from
    // it before it is formatted.
    const auto b = [&](int Box) { return d.Box[Box]; };
    const QString table12 = QStringLiteral("10a. Fuel costs using Table 12 prices");
    // Two things in this list are easy to break. The water heating label stands in the text column
    // under a line of its own, and its price is divided in place, which relies on box 219 not
    // being zero for this house. Fans and pumps are two rows under the same box number, 249.
    const std::vector<WorksheetLine> expected{
        Only(WorksheetTitle(2)),
        Only(table12),
        Row({}, {}, QStringLiteral("kWh/year"), QStringLiteral("Fuel price"),
            QStringLiteral("£/year")),
        Row({}, {}, {}, QStringLiteral("p/kWh")),
        costRow("Space heating - main system 1", b(211), 3, b(240), QStringLiteral("240")),
        // A single main system still prints its second system's row, priced through the safe
        // division.
        costRow("Space heating - main system 2", 0, 3, 0, QStringLiteral("241")),
        costRow("Space heating - secondary system", b(215), 3, b(242), QStringLiteral("242")),
        Only(WorksheetLabel(175)),
        Row({}, QStringLiteral("Water heating cost"), Fixed(b(219)),
            Fixed(b(247) / b(219) * 100, 3), Fixed(b(247)), QStringLiteral("247")),
        Row(QStringLiteral("Mech vent fans cost"), {}, QStringLiteral("0.000"),
            Fixed(d.MechVentFanEnergyCost, 3), QStringLiteral("0.00"), QStringLiteral("249")),
        Row(QStringLiteral("Pump/fan energy cost"), {}, Fixed(b(231), 3),
            Fixed(d.PumpFanEnergyCost, 3), Fixed(b(249)), QStringLiteral("249")),
        Row(QStringLiteral("Energy for lighting"), {}, Fixed(d.El, 3),
            Fixed(d.UnitCostOfLightingElectric, 3), Fixed(b(250)), QStringLiteral("250")),
        Row(QStringLiteral("Additional standing charges"), {}, {}, {}, Fixed(b(251)),
            QStringLiteral("251")),
    };
    // Section 10 follows section 9, hence + 1. The false asks withTotal for the boxes of the
    // individual form, 252 to 255.
    EXPECT_THAT(drawSection(energySectionOf(2) + 1),
                ElementsAreArray(withTotal(expected, false, Fixed(b(255)))));
}

// The heading by worksheet: no costs in the emission, notional and standard-case worksheets, the
// product database's prices with its revision in the EPC-cost worksheets.
TEST_F(Sap2012WorksheetSections9To13Test, FuelCostsHeadingByWorksheet) {
    useHouse();
    house->EnterThermalBridgingYvalue = false; // the notional worksheet prints for this house
    // The heading takes the revision from this global, so the "4.21" in the expected headings has
    // to change together with it.
    gSapModel.PCDBRevision2012 = QStringLiteral("4.21");
    struct Case {
        int Kind;
        const char* Heading;
    };
    // Kinds 8 and 10 share one heading, whose text ends in a space that is part of the comparison.
    // Kind 9 goes back to the Table 12 wording.
    for (const Case c :
         {Case{0, "10a. Does not apply"}, Case{1, "10a. Does not apply"},
          Case{5, "10a. Does not apply"}, Case{8, "10a. Fuel costs using PCDF prices (rev 4.21) "},
          Case{10, "10a. Fuel costs using PCDF prices (rev 4.21) "},
          Case{9, "10a. Fuel costs using Table 12 prices"}}) {
        SCOPED_TRACE(c.Kind);
        // The section is drawn on its own and the lines are then read back from the device with
        // the worksheet's columns, so the drawing has to come first.
        drawAlone(energySectionOf(c.Kind) + 1);
        std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
        // The title may or may not stand before the heading, depending on the worksheet. It is
        // taken off when present, so the heading is the first line in both situations.
        if (!lines.empty() && lines.front() == Only(WorksheetTitle(c.Kind)))
            lines.erase(lines.begin());
        // Stops the test when nothing was drawn, since front() on an empty vector is undefined.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), Only(QString::fromLatin1(c.Heading)));
        if (c.Heading[4] == 'D') {
            EXPECT_EQ(lines.size(), 1u);
        }
    }
}

// The rows of the individual form that come and go with the water heating and the generators,
// set on the calculated house (the house without secondary heating and with air conditioning are
// built and run in WorksheetSectionsOfHouseVariantsTest).
TEST_F(Sap2012WorksheetSections9To13Test, FuelCostsRowsByDwelling) {
    // Several of these cases test a replacement, so the new row is listed as present and the one
    // it replaces as absent. With a summer immersion heater, for example, one water heating row
    // becomes two, both under box 247.
    const RowsCase cases[] = {
        {"off-peak immersion",
         [](TSAP_V99_Dwelling& d) {
             // The four rows for high and low rate take the place of the single water heating
             // cost, so box 247 is expected to go and boxes 243 to 246 to appear.
             d.TankHeater = HotWaterHeatings::id_DualElecImmersion;
             d.OffPeakElecImmers = true;
         },
         {"High-rate percentage (243)", "Low-rate percentage (244)", "High-rate cost (245)",
          "Low-rate (246)"},
         {"Water heating cost (247)"}},
        {"summer immersion",
         [](TSAP_V99_Dwelling& d) { d.SummerImmersionHeater = true; },
         {"Water heating cost (boiler) (247)", "Water heating cost (immersion) (247)"},
         {"Water heating cost (247)"}},
        {"keep-hot and air conditioning",
         [](TSAP_V99_Dwelling& d) {
             // Two independent changes in one case: keep-hot electricity only rewords the pump
             // row, which stays under box 249, while the air conditioning adds a row under box
             // 248.
             d.ElectPartOfCombiLoss = 10;
             d.DwellingHasFixedAirConditioning = true;
         },
         {"Pump/fan/keep-hot energy cost (249)", "Space cooling (248)"},
         {"Pump/fan energy cost (249)"}},
        {"hydro",
         [](TSAP_V99_Dwelling& d) { d.SetAR(RealValue::HydroElectricGeneration, 500); },
         {"Electricity generated - hydro (252)"},
         {}},
    };
    // The cases change the dwelling of kind 2, so the section asked for has to be that worksheet's
    // too.
    expectRows(energySectionOf(2) + 1, cases);
}

// Generators: the PV credit at a negative unit price, wind with reversed sign; the Appendix Q
// technologies of the list printed even when they save nothing.
TEST_F(Sap2012WorksheetSections9To13Test, FuelCostsGenerationRows) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(2);
    // The price is derived from the credit: 250 / 2000 x 100 = 12.500. The expected price has no
    // sign, while the cost keeps its minus as -250.00.
    d.Box[233] = 2000;
    d.PVGenerationCredit = -250;
    d.WindTurbines_NumberOfTurbines = 1;
    // The three wind values are set by hand and agree with each other: 300 kWh at 12.5 p is
    // £37.50. They are stored as positive numbers and printed as -300.000 and -37.50, with the
    // price left positive.
    d.EWind = 300;
    d.EWindPrice = 12.5;
    d.EWindCost = 37.5;
    // The fields are the name, the energy saved, its fuel, the energy used and its fuel. Both
    // energies are 0 here, to show that section 10 prints such a technology all the same.
    d.AppendixQCollection.add(QStringLiteral("Idle unit|0|39|0|39"));
    const std::vector<WorksheetLine> lines = drawSection(energySectionOf(2) + 1);
    // Box 252 is the first row of the generation part. The rows before it are left to
    // FuelCostsOfTheHouse, and the comparison runs from here to the end of the section.
    const auto from =
        std::ranges::find_if(lines, [](const WorksheetLine& l) { return l.Box == u"252"; });
    ASSERT_NE(from, lines.end());
    // The fuel name is looked up with the number used in the record, 39, so the test does not
    // depend on how that fuel is worded.
    const QString fuel = FuelNameByFuelID(static_cast<V98FuelIDs>(39));
    // The technologies of the list are laid out differently from the dwelling's own: three leading
    // spaces instead of two, the fuel name in the brackets, and a cost with three decimals,
    // "0.000", where the own one has "0.00".
    const std::vector<WorksheetLine> expected{
        Row(QStringLiteral("Electricity generated - PVs"), {}, QStringLiteral("2000.000"),
            QStringLiteral("12.500"), QStringLiteral("-250.00"), QStringLiteral("252")),
        Row(QStringLiteral("Electricity generated - wind"), {}, QStringLiteral("-300.00"),
            QStringLiteral("12.500"), QStringLiteral("-37.50"), QStringLiteral("252")),
        Only(QStringLiteral("Appendix Q - ")),
        Row(QStringLiteral("  Energy saved or generated ():"), {}, QStringLiteral("0.000"),
            QStringLiteral("0.000"), QStringLiteral("0.00"), QStringLiteral("253")),
        Row(QStringLiteral("  Energy used ():"), {}, QStringLiteral("0.000"),
            QStringLiteral("0.000"), QStringLiteral("0.00"), QStringLiteral("254")),
        Only(QStringLiteral("Appendix Q - Idle unit")),
        Row(QStringLiteral("   Energy saved or generated (%1):").arg(fuel), {},
            QStringLiteral("0.000"), QStringLiteral("0.000"), QStringLiteral("0.000"),
            QStringLiteral("253")),
        Row(QStringLiteral("   Energy used (%1):").arg(fuel), {}, QStringLiteral("0.000"),
            QStringLiteral("0.000"), QStringLiteral("0.000"), QStringLiteral("254")),
        Row(QStringLiteral("Total energy cost"), {}, {}, {}, Fixed(d.Box[255]),
            QStringLiteral("255")),
    };
    EXPECT_THAT(std::vector<WorksheetLine>(from, lines.end()), ElementsAreArray(expected));
}

// The community form: a row per heat source for space and for water heating, lettered from "a"
// in each list, the fans and pumps rows whatever their values, the 300s boxes.
TEST_F(Sap2012WorksheetSections9To13Test, FuelCostsOfACommunityScheme) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(2);
    // The house was calculated with its own heating and is turned into a community scheme only for
    // the drawing. The boxes that only a community scheme fills are therefore set by hand below.
    d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    // Emptied first, so that the letters "a" and "b" can come only from the two sources added
    // here.
    d.CommunityHeatingHeatSourceCollection.clear();
    // The figures of the two sources fit together: 0.4 and 0.6 of the community heat, times 0.9,
    // give the space fractions 0.36 and 0.54, and both the space heat (2000 and 3000) and the
    // water heat (900 and 1350) are split 40 to 60.
    QString boilers = heatSource(HeatSourceKinds::Boilers, 0.4, 0.36, 2000, 900);
    QString chp = heatSource(HeatSourceKinds::CHP, 0.6, 0.54, 3000, 1350);
    // The costs, fields 12 and 13.
    const auto withCosts = [](QString Row, double Space, double Water) {
        // Row is the record passed in here, and hides the function Row inside this lambda.
        // Splitting and joining on the same sign leaves the other fields as they were.
        QStringList fields = Row.split(u'|');
        fields[11] = QString::number(Space);
        fields[12] = QString::number(Water);
        return fields.join(u'|');
    };
    // The boilers are added first, yet the CHP is expected under 340a and 342a. The order of
    // adding does not decide the letters.
    d.CommunityHeatingHeatSourceCollection.add(withCosts(boilers, 80, 36));
    d.CommunityHeatingHeatSourceCollection.add(withCosts(chp, 90, 40.5));
    // A tenth of the box number gives each box a value of its own, so a row that read the wrong
    // box would show it. Box 309 becomes 30.9 and box 341 becomes 34.1, which gives the secondary
    // heating a price of 34.1 / 30.9 x 100 = 110.356.
    for (const int b : {309, 332, 341, 350, 351, 355})
        d.Box[b] = b / 10.0;
    // Energy and cost of the fans and pumps are both set to zero, so that the three rows under box
    // 349 show that they are printed even with nothing to report.
    d.Box[BoxSlot::Box330a] = d.Box[BoxSlot::Box330b] = d.Box[BoxSlot::Box330g] = 0;
    d.Box[349] = d.WarmAirFanCost = d.SolarPumpCost = 0;
    // EnergyBox and CostBox say where the figures are read, Box is the number printed at the end
    // of the row. Here the printed number is the cost's box.
    const auto priced = [&](const char* Label, int EnergyBox, int Decimals, int CostBox,
                            const char* Box) {
        return costRow(Label, d.Box[EnergyBox], Decimals, d.Box[CostBox], QString::fromLatin1(Box));
    };
    // The small differences from the individual form are deliberate parts of the comparison:
    // heating energies have two decimals but lighting three, and the label of the standing charges
    // ends in a space.
    const std::vector<WorksheetLine> expected{
        Only(WorksheetTitle(2)),
        Only(QStringLiteral("10b. Fuel costs using Table 12 prices")),
        Row({}, {}, QStringLiteral("kWh/year"), QStringLiteral("Fuel price"),
            QStringLiteral("£/year")),
        Row({}, {}, {}, QStringLiteral("p/kWh")),
        costRow("Space heating from CHP", 3000, 2, 90, QStringLiteral("340a")),
        costRow("Space heating from Boilers", 2000, 2, 80, QStringLiteral("340b")),
        priced("Space heating (secondary)", 309, 2, 341, "341"),
        costRow("Water heating from CHP", 1350, 2, 40.5, QStringLiteral("342a")),
        costRow("Water heating from Boilers", 900, 2, 36, QStringLiteral("342b")),
        costRow("Mech vent fans", 0, 2, 0, QStringLiteral("349")),
        costRow("Warm air heating system fans", 0, 2, 0, QStringLiteral("349")),
        costRow("Pump for solar water heating", 0, 2, 0, QStringLiteral("349")),
        priced("Electricity for lighting", 332, 3, 350, "350"),
        Row(QStringLiteral("Additional standing charges "), {}, {}, {}, Fixed(d.Box[351]),
            QStringLiteral("351")),
    };
    // The true moves the closing rows to boxes 352 to 355. Box 355 was set to 35.5 above, so the
    // total reads 35.50.
    EXPECT_THAT(drawSection(energySectionOf(2) + 1),
                ElementsAreArray(withTotal(expected, true, Fixed(d.Box[355]))));
}

TEST_F(Sap2012WorksheetSections9To13Test, EnergyRequirementsOfTheHouse) {
    useHouse();
    const TSAP_V99_Dwelling& d = dwellingOfKind(2);
    // Monthly values are kept apart from the annual ones. Number 211, for instance, is a row of
    // months here and a single annual total in d.Box.
    const Sap2012MonthlyBoxes& m = d.Monthly;
    // Places the figure in the column before the last, used for fractions and efficiencies, and
    // prints the box number it was read from. The suffix is joined to the figure, as in "90.00%".
    const auto c2 = [&](const char* Label, int Box, int Decimals, const char* Suffix = "") {
        return Row(QString::fromUtf8(Label), {}, {},
                   box(d, Box, Decimals) + QString::fromLatin1(Suffix), {}, QString::number(Box));
    };
    // Places the figure in the last column, under the kWh/year heading, with two decimals.
    const auto c3 = [&](const char* Label, int Box) {
        return Row(QString::fromUtf8(Label), {}, {}, {}, box(d, Box), QString::number(Box));
    };
    // Space heating rows show the heating season only, October to May, while the water heating
    // rows call MonthTexts without that limit.
    const auto heating = [&](const MonthlyBox& Values) {
        return MonthTexts(Values, Shown::OctoberToMay);
    };
    // Boxes 211, 215 and 219 appear twice, first as months and then under "Annual totals". The
    // pump rows come from lettered slots, and lighting is read from El although it is printed as
    // box 232.
    const std::vector<WorksheetLine> expected{
        Only(WorksheetTitle(2)),
        Only(QStringLiteral("9a. Energy requirements")),
        Row({}, {}, {}, {}, QStringLiteral("kWh/year")),
        Row(WorksheetLabel(168), {}, {}, box(d, 201, 4), {}, QStringLiteral("201")),
        c2("Fraction of space heat from main system(s)", 202, 4),
        c2("Efficiency of main heating system", 206, 2, "%"),
        c2("Efficiency of secondary heating system", 208, 2, "%"),
        Cells(MonthNameCells()),
        Only(QStringLiteral("Space heating requirement")),
        Cells(heating(m.Box98), QStringLiteral("98")),
        Only(QStringLiteral("Appendix Q - monthly energy saved (main heating system 1)")),
        Cells(heating(m.Box210), QStringLiteral("210")),
        Only(QStringLiteral("Space heating fuel (main heating system 1)")),
        Cells(heating(m.Box211), QStringLiteral("211")),
        Only(QStringLiteral("Appendix Q - monthly energy saved (main heating system 2)")),
        Cells(heating(m.Box212), QStringLiteral("212")),
        Only(QStringLiteral("Appendix Q - monthly energy saved (secondary heating system)")),
        Cells(heating(m.Box214), QStringLiteral("214")),
        Only(QStringLiteral("Space heating fuel (secondary)")),
        Cells(heating(m.Box215), QStringLiteral("215")),
        Only(QStringLiteral("Water heating")),
        Only(QStringLiteral("Water heating requirement")),
        Cells(MonthTexts(m.Box64), QStringLiteral("64")),
        c3("Efficiency of water heater", 216),
        Cells(MonthTexts(m.Box217), QStringLiteral("217")),
        Only(QStringLiteral("Water heating fuel")),
        Cells(MonthTexts(m.Box219), QStringLiteral("219")),
        Row(QStringLiteral("Annual totals"), {}, {}, {}, QStringLiteral("kWh/year")),
        c3("Space heating fuel used, main system 1", 211),
        c3("Space heating fuel (secondary)", 215),
        c3("Water heating fuel", 219),
        Only(QStringLiteral("Electricity for pumps, fans and electric keep-hot")),
        Row(QStringLiteral("  central heating pump"), {}, {}, {}, Fixed(d.Box[BoxSlot::Box230c]),
            QStringLiteral("230c")),
        Row(QStringLiteral("  boiler with a fan-assisted flue"), {}, {}, {},
            Fixed(d.Box[BoxSlot::Box230e]), QStringLiteral("230e")),
        c3("Total electricity for the above, kWh/year", 231),
        Row(QStringLiteral("Electricity for lighting (75.00% fixed LEL)"), {}, {}, {}, Fixed(d.El),
            QStringLiteral("232")),
        Only(QStringLiteral("Energy saving/generation technologies")),
        Only(QStringLiteral("Appendix Q - ")),
        Row(QStringLiteral("   Energy saved or generated ():"), {}, {}, {}, QStringLiteral("0.000"),
            QStringLiteral("236a")),
        Row(QStringLiteral("   Energy used ():"), {}, {}, {}, QStringLiteral("0.000"),
            QStringLiteral("237a")),
        c3("Total delivered energy for all uses", 238),
    };
    EXPECT_THAT(drawSection(energySectionOf(2)), ElementsAreArray(expected));
    // Checked after the drawing, which has to report that the section was finished and not left to
    // be continued.
    EXPECT_EQ(lastResult, SectionResult::Complete);
}

// The rows of the individual-heating form that come and go with the dwelling's systems, set on the
// calculated house (no secondary heating, two main systems and air conditioning are built and run
// in WorksheetSectionsOfHouseVariantsTest).
TEST_F(Sap2012WorksheetSections9To13Test, EnergyRequirementsRowsBySystem) {
    // The first case has no change and lists absent rows only: it shows that the calculated house,
    // with one main system, gets no rows for a second system, an oil boiler pump or a solar pump.
    const RowsCase cases[] = {
        {"one main system",
         {},
         {},
         {"Fraction of main heating from main system 2 (203)",
          "Efficiency of main heating system 2 (207)",
          "Space heating fuel used, main system 2 (213)", "  oil boiler pump (230d)",
          "  pump for solar water heating (230g)"}},
        {"mechanical ventilation",
         [](TSAP_V99_Dwelling& d) {
             // The energy is what gives the row something to print, but 120 is not in the expected
             // text because labelsAndBoxes leaves figures out. The fan power is part of the label,
             // here with all four decimals; the community form prints the same value as 1.23.
             d.Box[BoxSlot::Box230a] = 120;
             d.SpecificFanPower = 1.2345;
         },
         {"  mechanical ventilation - balanced, extract or positive input from outside "
          "(SFP=1.2345) (230a)"},
         {}},
        {"keep-hot",
         [](TSAP_V99_Dwelling& d) { d.ElectPartOfCombiLoss = 10; },
         {"   less provided by electric keep hot", "Total water heating requirement per month",
          "Water heating fuel (not electricity)"},
         {"Water heating fuel"}},
        {"summer immersion",
         [](TSAP_V99_Dwelling& d) { d.SummerImmersionHeater = true; },
         {"Water heating requirement (boiler)", "Efficiency of water heater (immersion) (216)",
          "Water heating fuel (immersion)"},
         {"Water heating requirement"}},
        {"hydro and micro-CHP",
         [](TSAP_V99_Dwelling& d) {
             // Hydro has its own box here, 235a, beside 235 for the micro-CHP, whereas section 10
             // prints hydro under 252.
             d.SetAR(RealValue::HydroElectricGeneration, 500);
             d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
         },
         {"Electricity generated - hydro (235a)", "Electricity generated - µCHP/heat pump (235)"},
         {}},
    };
    expectRows(energySectionOf(2), cases);
}

// The generation rows: the photovoltaic arrays one by one, wind with reversed sign, the Appendix
// Q technologies of the list only when they save energy.
TEST_F(Sap2012WorksheetSections9To13Test, EnergyRequirementsGenerationRows) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(2);
    // The total is set independently of the arrays. The factors printed for the first and third
    // array multiply to 2000 and 864, so the expected -1900.000 can come only from this box.
    d.Box[233] = 1900;
    // The first array is kept in ordinary fields, the second and third in the store reached by
    // SetAR and getAR. The second is left unset on purpose, to show that its row is still printed
    // between the others.
    d.PhotovoltaicsPeakkW = 2.5;
    d.HBoxes5ForPV = 1000;
    d.HBoxes6ForPV = 1;
    d.SetAR(RealValue::PV3PeakPower, 1.5);
    d.SetAR(RealValue::PV3AnnualSolarRadiation, 900);
    d.SetAR(RealValue::PV3OvershadingFactor, 0.8);
    d.WindTurbines_NumberOfTurbines = 1;
    // Stored as a positive amount and printed as -321.50, with two decimals, where the other
    // generation rows have three.
    d.EWind = 321.5;
    // The saving of 250 is printed as -250.000 and the use of 10 as 10.000, so only the saving
    // changes its sign.
    d.AppendixQCollection.add(QStringLiteral("Heat recovery unit|250|39|10|39"));
    // This one uses 10 but saves nothing, and no row is expected for it. Section 10 follows
    // another rule and prints such a technology, see FuelCostsGenerationRows.
    d.AppendixQCollection.add(QStringLiteral("Idle unit|0|39|10|39"));
    const std::vector<WorksheetLine> lines = drawSection(energySectionOf(2));
    // The heading marks the start of the part under test. The rows above it are covered by
    // EnergyRequirementsOfTheHouse.
    const auto from =
        std::ranges::find(lines, Only(QStringLiteral("Energy saving/generation technologies")));
    ASSERT_NE(from, lines.end());
    const QString electricity = FuelNameByFuelID(static_cast<V98FuelIDs>(39));
    // The products in the first and third array's rows come from the dwelling's own function,
    // called with the numbers set above, so this list checks that the right inputs reach each row
    // and not the formula.
    const std::vector<WorksheetLine> expected{
        Only(QStringLiteral("Energy saving/generation technologies")),
        Row(QStringLiteral("   PVs 2.50 x 1000.000 x 1.000 x 0.800"), {}, {}, {},
            Fixed(TSAP_V99_Dwelling::getEnergyProducedOrSavedByDwelling(2.5, 1000, 1, 20), 3)),
        // The second array unset: its overshading factor is the store's default.
        Row(QStringLiteral("   PVs 0.00 x 0.000 x %1 x 0.800")
                .arg(Fixed(d.getAR(RealValue::PV2OvershadingFactor), 3)),
            {}, {}, {}, QStringLiteral("0.000")),
        Row(QStringLiteral("   PVs 1.50 x 900.000 x 0.800 x 0.800"), {}, {}, {},
            Fixed(TSAP_V99_Dwelling::getEnergyProducedOrSavedByDwelling(1.5, 900, 0.8, 20), 3)),
        Row({}, {}, {}, {}, QStringLiteral("-1900.000"), QStringLiteral("233")),
        Row(QStringLiteral("Wind generation "), {}, {}, {}, QStringLiteral("-321.50"),
            QStringLiteral("234")),
        Only(QStringLiteral("Appendix Q - ")),
        Row(QStringLiteral("   Energy saved or generated ():"), {}, {}, {}, QStringLiteral("0.000"),
            QStringLiteral("236a")),
        Row(QStringLiteral("   Energy used ():"), {}, {}, {}, QStringLiteral("0.000"),
            QStringLiteral("237a")),
        Only(QStringLiteral("Appendix Q - Heat recovery unit")),
        Row(QStringLiteral("   Energy saved or generated (%1):").arg(electricity), {}, {}, {},
            QStringLiteral("-250.000"), QStringLiteral("236a")),
        Row(QStringLiteral("   Energy used (%1):").arg(electricity), {}, {}, {},
            QStringLiteral("10.000"), QStringLiteral("237a")),
        Row(QStringLiteral("Total delivered energy for all uses"), {}, {}, {}, box(d, 238),
            QStringLiteral("238")),
    };
    // Everything from the heading to the end of the section is compared, so an extra row, such as
    // one for the idle unit, would fail.
    std::vector<WorksheetLine> rest(from, lines.end());
    EXPECT_THAT(rest, ElementsAreArray(expected));
}

// The community form: the fixed rows whatever their values, the heat sources lettered from "a"
// in the order of their boxes (the CHP first) in each list, the b-form box numbers.
TEST_F(Sap2012WorksheetSections9To13Test, EnergyRequirementsOfACommunityScheme) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(2);
    // Only the form of the printout changes with this: the values are those of the individual run
    // until the lines below overwrite them.
    d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d.CommunityHeatingHeatSourceCollection.clear();
    d.CommunityHeatingHeatSourceCollection.add(
        heatSource(HeatSourceKinds::Boilers, 0.4, 0.36, 2000, 900));
    d.CommunityHeatingHeatSourceCollection.add(
        heatSource(HeatSourceKinds::CHP, 0.6, 0.54, 3000, 1350));
    // Hot water comes from a second community scheme with a heat source list of its own. The water
    // heat of the main scheme's sources, 900 and 1350, then has no row in the expected list.
    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
    d.DHWOnlyCommunityHeatingHeatSourceCollection.clear();
    // A single source with the whole of the heat and no space heating. It gives the rows "1.00"
    // and "2100.00", lettered "a" again because the letters start anew in this list.
    d.DHWOnlyCommunityHeatingHeatSourceCollection.add(
        heatSource(HeatSourceKinds::HeatPumps, 1, 0, 0, 2100));
    // These two are printed under 306 and 313, the same numbers as the main scheme's boxes. The
    // values differ from those on purpose: 1.05 against 30.60, and 21.00 against 31.30.
    d.DHWOnlyBox306 = 1.05;
    d.DHWOnlyBox313 = 21;
    d.SpecificFanPower = 1.2345;
    // As in the cost test, a tenth of the box number makes a wrongly chosen box visible: box 301
    // has to print as 30.10 and box 338 as 33.80.
    for (const int b : {301, 302, 305, 306, 308, 309, 311, 313, 331, 338})
        d.Box[b] = b / 10.0;
    // Has to follow the loop, which has just set this box to 31.1. The expected list contains no
    // row for box 311.
    d.Box[311] = 0;
    // Printed twice, once with the factors for space heating and once, indented, with the separate
    // hot water scheme.
    d.Box[BoxSlot::Box305a] = 1.1;
    d.Box[BoxSlot::Box330a] = 0;
    const auto c2 = [&](const char* Label, int Box) {
        return Row(QString::fromUtf8(Label), {}, {}, box(d, Box), {}, QString::number(Box));
    };
    const auto c3 = [&](const char* Label, int Box) {
        return Row(QString::fromUtf8(Label), {}, {}, {}, box(d, Box), QString::number(Box));
    };
    // For rows whose text is written out in full instead of read from a box. InC3 chooses the
    // column: false puts the value with the fractions and factors, true in the last column with
    // the energies.
    const auto fixed = [](const char* Label, const char* Value, const char* Box, bool InC3) {
        return Row(QString::fromUtf8(Label), {}, {}, InC3 ? QString() : QString::fromLatin1(Value),
                   InC3 ? QString::fromLatin1(Value) : QString(), QString::fromLatin1(Box));
    };
    // The CHP was added second but leads each list, with 303a, 304a and 307a. Pumps and fans are
    // expected at 0.00 under 330a, 330b, 330g and 330h, unlike the individual form, which lists
    // just the ones in use.
    const std::vector<WorksheetLine> expected{
        Only(WorksheetTitle(2)),
        Only(QStringLiteral("9b. Energy requirements")),
        Row({}, {}, {}, {}, QStringLiteral("kWh/year")),
        c2("Fraction of space heat from secondary system", 301),
        c2("Fraction of space heat from community system", 302),
        fixed("Fraction of community heat from CHP", "0.60", "303a", false),
        fixed("Fraction of community heat from Boilers", "0.40", "303b", false),
        fixed("Fraction of total space heat from CHP", "0.54", "304a", false),
        fixed("Fraction of total space heat from Boilers", "0.36", "304b", false),
        c2("Factor for control and charging method for community space heating", 305),
        fixed("Factor for charging method for community water heating", "1.10", "305a", false),
        c2("Distribution loss factor", 306),
        Only(QStringLiteral("Space heating")),
        c2("Annual space heating requirement", 98),
        fixed("Space heat from CHP", "3000.00", "307a", true),
        fixed("Space heat from Boilers", "2000.00", "307b", true),
        c2("Efficiency of secondary heating system", 308),
        c3("Space heating fuel for secondary system", 309),
        Only(QStringLiteral("Water heating")),
        Row(QStringLiteral("Annual water heating requirement"), {}, {},
            Fixed(SumOfMonths(d.Monthly.Box64)), {}, QStringLiteral("64")),
        Only(QStringLiteral("Water heating from separate community system:")),
        fixed("  Fraction of community heat from Heat pumps", "1.00", "303a", false),
        fixed("  Factor for charging method for community water heating", "1.10", "305a", false),
        fixed("  Distribution loss factor for community water heating", "1.05", "306", false),
        fixed("Water heat from Heat pumps", "2100.00", "310a", true),
        Only(QStringLiteral("Other energy")),
        c3("Electrical energy for heat distribution", 313),
        fixed("Electrical energy for heat distribution (water)", "21.00", "313", true),
        Only(QStringLiteral("Electricity for pumps and fans within dwelling:")),
        Only(QStringLiteral("Electricity for pumps, fans and electric keep-hot")),
        fixed("  mechanical ventilation - balanced, extract or positive input from outside "
              "(SFP=1.23)",
              "0.00", "330a", true),
        fixed("  warm air heating system fans", "0.00", "330b", true),
        fixed("  pump for solar water heating", "0.00", "330g", true),
        fixed("  pump for waste water heat recovery", "0.00", "330h", true),
        c3("Total electricity for the above, kWh/year", 331),
        Row(QStringLiteral("Electricity for lighting (75.00% fixed LEL)"), {}, {}, {}, Fixed(d.El),
            QStringLiteral("332")),
        Only(QStringLiteral("Energy saving/generation technologies")),
        Only(QStringLiteral("Appendix Q - ")),
        Row(QStringLiteral("   Energy saved or generated ():"), {}, {}, {}, QStringLiteral("0.000"),
            QStringLiteral("336a")),
        Row(QStringLiteral("   Energy used ():"), {}, {}, {}, QStringLiteral("0.000"),
            QStringLiteral("337a")),
        c3("Total delivered energy for all uses", 338),
    };
    // The whole section is compared in order, so the blocks for the main scheme and for the
    // separate hot water scheme cannot change places unnoticed.
    EXPECT_THAT(drawSection(energySectionOf(2)), ElementsAreArray(expected));
}

TEST_F(Sap2012WorksheetSections9To13Test, SapRatingInBothForms) {
    // Both forms are drawn from the same calculated house, so the differences expected below come
    // from the form and not from the figures.
    for (const bool community : {false, true}) {
        SCOPED_TRACE(community ? "b-form" : "a-form");
        // The community pass changes the heating group of the dwelling, so the house is set up
        // again for each form.
        resetForRow();
        useHouse();
        TSAP_V99_Dwelling& d = dwellingOfKind(2);
        if (community)
            d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
        drawAlone(ratingSectionOf(2));
        const std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
        // The value is printed with two decimals, next to the rating that is taken from box 258 or
        // from the rating text.
        const QString sapValue = Fixed(d.getV99SAPvalue());
        std::vector<WorksheetLine> expected{Only(WorksheetTitle(2))};
        // The figures are read from boxes 256 to 258 in both forms, and only the printed numbers
        // become 356 to 358. Value and rating both stand under 358 here, and both labels end in a
        // space.
        if (community) {
            expected.push_back(Only(QStringLiteral("11b. SAP rating")));
            expected.push_back(Row(QStringLiteral("Energy cost deflator"), {}, {}, {},
                                   Fixed(d.Box[256]), QStringLiteral("356")));
            expected.push_back(Row(QStringLiteral("Energy cost factor (ECF)"), {}, {}, {},
                                   Fixed(d.Box[257]), QStringLiteral("357")));
            expected.push_back(
                Row(QStringLiteral("SAP value "), {}, {}, {}, sapValue, QStringLiteral("358")));
            expected.push_back(Row(QStringLiteral("SAP rating "), {}, {}, {}, Fixed(d.Box[258]),
                                   QStringLiteral("358")));
        } else {
            // In this form the SAP value has no box number, and the rating comes as finished text
            // from getV99SAPratingAsStr instead of from box 258 with two decimals.
            expected.push_back(Only(QStringLiteral("11a. SAP rating")));
            expected.push_back(
                Row(WorksheetLabel(184), {}, {}, {}, Fixed(d.Box[256]), QStringLiteral("256")));
            expected.push_back(
                Row(WorksheetLabel(185), {}, {}, {}, Fixed(d.Box[257]), QStringLiteral("257")));
            expected.push_back(Row(QStringLiteral("SAP value"), {}, {}, {}, sapValue));
            expected.push_back(Row(WorksheetLabel(186), {}, {}, {}, d.getV99SAPratingAsStr(false),
                                   QStringLiteral("258")));
        }
        // The band closes the section in both forms, as text and without a box number.
        expected.push_back(Row(QStringLiteral("SAP band"), {}, {}, {}, d.getSAPBand()));
        EXPECT_THAT(lines, ElementsAreArray(expected));
    }
}

TEST_F(Sap2012WorksheetSections9To13Test, SapRatingOfTheOtherWorksheets) {
    useHouse();
    house->EnterThermalBridgingYvalue = false; // the notional worksheet prints for this house
    struct Case {
        int Kind;
        bool DoesNotApply; // else nothing but the title
    };
    // Two kinds of result are told apart: worksheets 0, 1 and 5 state that the section does not
    // apply, while 8 and 10 leave it out without a word.
    for (const Case c :
         {Case{0, true}, Case{1, true}, Case{5, true}, Case{8, false}, Case{10, false}}) {
        SCOPED_TRACE(c.Kind);
        drawAlone(ratingSectionOf(c.Kind));
        std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
        // The title is removed when there is one, so a section that draws only the title counts as
        // empty below.
        if (!lines.empty() && lines.front() == Only(WorksheetTitle(c.Kind)))
            lines.erase(lines.begin());
        if (c.DoesNotApply)
            EXPECT_THAT(lines, ElementsAreArray({Only(QStringLiteral("11a. Does not apply"))}));
        else
            EXPECT_TRUE(lines.empty());
        // A section that prints nothing still has to report that it is complete, just like one
        // that was fully drawn.
        EXPECT_EQ(lastResult, SectionResult::Complete);
    }
}

// Section 12 of a worksheet: after section 11.
int emissionsSectionOf(int Kind) {
    return energySectionOf(Kind) + 3;
}

TEST_F(Sap2012WorksheetSections9To13Test, CO2EmissionsOfTheHouse) {
    useHouse();
    const TSAP_V99_Dwelling& d = dwellingOfKind(2);
    // Slot and Box are passed separately because they do not run in parallel: secondary heating is
    // slot 1 but box 263, as box 262 belongs to the second main system. The emission is read from
    // its box and not multiplied out here.
    const auto use = [&](const char* Label, int Slot, int Box) {
        return Row(QString::fromUtf8(Label), {}, Fixed(d.CO2Energys[Slot]),
                   Fixed(d.CO2emmFactors[Slot], 3), Fixed(d.Box[Box]), QString::number(Box));
    };
    // For sums, which have no energy or factor of their own and fill the last column only.
    const auto total = [&](const char* Label, int Box) {
        return Row(QString::fromUtf8(Label), {}, {}, {}, Fixed(d.Box[Box]), QString::number(Box));
    };
    const QString zero = QStringLiteral("0.00");
    // Some rows stay although they have nothing to report: the second main system, the PVs and the
    // micro-CHP. The PV row still shows its factor from slot 5 beside an energy of 0.00. The star
    // ratings at the end are texts in the first figure column, without boxes.
    const std::vector<WorksheetLine> expected{
        Only(WorksheetTitle(2)),
        Only(QStringLiteral("12a. Carbon dioxide emissions")),
        Row({}, {}, QStringLiteral("Energy"), QStringLiteral("Emission factor"),
            QStringLiteral("Emissions")),
        Row({}, {}, QStringLiteral("kWh/year"), QStringLiteral("kg CO2/kWh"),
            QStringLiteral("kg CO2/year")),
        use("Space heating, main system 1", 0, 261),
        Row(QStringLiteral("Space heating, main system 2"), {}, zero, QStringLiteral("0.000"), zero,
            QStringLiteral("262")),
        use("Space heating, secondary", 1, 263),
        use("Water heating", 2, 264),
        total("Space and water heating", 265),
        use("Electricity for pumps and fans", 3, 267),
        use("Electricity for lighting", 4, 268),
        Row(QStringLiteral("Electricity generated - PVs"), {}, zero, Fixed(d.CO2emmFactors[5], 3),
            zero, QStringLiteral("269")),
        Row(QStringLiteral("Electricity generated - µCHP"), {}, zero, QStringLiteral("0.000"), zero,
            QStringLiteral("269")),
        Only(QStringLiteral("Appendix Q - ")),
        Row(QStringLiteral("   Energy saved ():"), {}, zero, QStringLiteral("0.000"), zero,
            QStringLiteral("270")),
        Row(QStringLiteral("   Energy used ():"), {}, zero, QStringLiteral("0.000"), zero,
            QStringLiteral("271")),
        total("Total CO2, kg/year", 272),
        Row({}, {}, {}, {}, QStringLiteral("kg/m²/year")),
        Row(QStringLiteral("CO2 emissions per m²"), {}, {}, {}, Fixed(d.Box[273]),
            QStringLiteral("273")),
        Row(QStringLiteral("EI value"), {}, {}, {}, Fixed(d.getEIValue()), QStringLiteral("273a")),
        Row(QStringLiteral("EI rating"), {}, {}, {}, QString::number(d.getEIRating()),
            QStringLiteral("274")),
        Row(QStringLiteral("EI band"), {}, {}, {}, d.getEIBand()),
        Only(QStringLiteral("Calculation of stars for heating and DHW")),
        Row(QStringLiteral("Main heating energy efficiency"), {}, d.HeatingCostBandEquStr),
        Row(QStringLiteral("Main heating environmental impact"), {}, d.HeatingEmmBandEquStr),
        Row(QStringLiteral("Water heating energy efficiency"), {}, d.WaterHeatingCostBandEquStr),
        Row(QStringLiteral("Water heating environmental impact"), {}, d.WaterHeatingEmmBandEquStr),
    };
    // The section is compared down to the star ratings, which are its last rows.
    EXPECT_THAT(drawSection(emissionsSectionOf(2)), ElementsAreArray(expected));
}

// The lines after the total by worksheet: the notional dwelling's target with its formula by
// version and country, the dwelling's emission rate, nothing in the EPC-cost worksheets.
TEST_F(Sap2012WorksheetSections9To13Test, CO2EmissionRateByWorksheet) {
    struct Case {
        const char* Name;
        int Kind;
        Countries Country;
        std::vector<QString> After; // the labels after "Total CO2, kg/year"
    };
    const QString perM2 = QStringLiteral("");
    // The EPC-cost case has an empty list, which means that the total is the last line of the
    // section. The two notional cases differ only in their last line, where Northern Ireland gets
    // "Country error" in place of the formula.
    const Case cases[] = {
        {"dwelling emissions",
         0,
         Countries::id_England,
         {perM2, QStringLiteral("Dwelling Carbon Dioxide Emission Rate (DER)")}},
        {"standard case",
         5,
         Countries::id_England,
         {perM2, QStringLiteral("Dwelling Carbon Dioxide Emission Rate (DER)")}},
        {"EPC costs", 8, Countries::id_England, {}},
        {"notional, England",
         1,
         Countries::id_England,
         {perM2, QStringLiteral("Emissions per m² for space and water heating"),
          QStringLiteral("Emissions per m² for lighting"),
          QStringLiteral("Emissions per m² for pumps and fans"),
          QStringLiteral("Target Carbon Dioxide Emission Rate (TER)"), QStringLiteral("= (")}},
        {"notional, Northern Ireland",
         1,
         Countries::id_NortherIreland,
         {perM2, QStringLiteral("Emissions per m² for space and water heating"),
          QStringLiteral("Emissions per m² for lighting"),
          QStringLiteral("Emissions per m² for pumps and fans"),
          QStringLiteral("Target Carbon Dioxide Emission Rate (TER)"),
          QStringLiteral("Country error")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        resetForRow();
        useHouse();
        house->EnterThermalBridgingYvalue = false; // the notional worksheet prints for this house
        TSAP_V99_Dwelling& d = dwellingOfKind(c.Kind);
        // The country is changed after the calculation, so it affects the text of the lines and
        // not the emissions behind them.
        d.Country = c.Country;
        const std::vector<WorksheetLine> lines = drawSection(emissionsSectionOf(c.Kind));
        // Found by label and not by position, because the number of rows before the total is of no
        // interest here.
        auto it = std::ranges::find_if(lines, [](const WorksheetLine& l) {
            return l.Cells.value(0) == u"Total CO2, kg/year";
        });
        // Has to come before the loop below, which moves one step past the total: moving past the
        // end of the list is undefined.
        ASSERT_NE(it, lines.end());
        std::vector<QString> after;
        // The loop starts on the line after the total. The formula line is cut to "= (" because
        // the rest of it is made up of figures that this test does not check.
        for (++it; it != lines.end(); ++it)
            after.push_back(it->Cells.value(0).startsWith(u"= (") ? QStringLiteral("= (")
                                                                  : it->Cells.value(0));
        EXPECT_THAT(after, ElementsAreArray(c.After));
    }
}

// The community form: the CHP's efficiencies and fuels with their electricity credits, the
// other sources lettered by their place, the community total set to zero when negative, and the
// 300s boxes of the rows shared with the individual form.
TEST_F(Sap2012WorksheetSections9To13Test, CO2EmissionsOfACommunityScheme) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(2);
    d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    // The CHP's share is held here as well as in field 3 of its heat source row, and both are set
    // to 0.6 so that they agree.
    d.FractionHeatFromCHP = 0.6;
    d.CommunityHeatingHeatSourceCollection.clear();
    d.CommunityHeatingHeatSourceCollection.add(
        heatSource(HeatSourceKinds::Boilers, 0.4, 0.36, 2000, 900));
    d.CommunityHeatingHeatSourceCollection.add(
        heatSource(HeatSourceKinds::CHP, 0.6, 0.54, 3000, 1350));
    // The total before and after zeroing are separate values and both are printed: -120.50, then a
    // second row with 0.00 under the same box. The drawing is given both, as the calculation did
    // not run for this scheme.
    d.Box[373] = 0;
    d.SpaceAndWaterEmmsionBeforeZeroing = -120.5;
    d.WindTurbines_NumberOfTurbines = 1;
    // Energy and emissions of the wind turbine are stored as positive numbers and expected with a
    // minus, -300.00 and -155.70.
    d.EWind = 300;
    d.EWindEmmissions = 155.7;
    std::vector<QString> texts;
    // A row is reduced to its label, first and last figure and box, so the emission factor in
    // between is not checked. A heading has only its label and so ends in three bars.
    for (const WorksheetLine& l : drawSection(emissionsSectionOf(2)))
        texts.push_back(l.Cells.value(0) + u'|' + l.Cells.value(2) + u'|' + l.Cells.value(4) +
                        u'|' + l.Box);
    // Looks for the whole joined text anywhere in the section, so the order of the rows is not
    // tested here.
    const auto has = [&](const char* Text) {
        EXPECT_THAT(texts, ::testing::Contains(QString::fromUtf8(Text)));
    };
    has("12b. Carbon dioxide emissions|||");
    // The efficiency is part of the label, so the figure columns of this row are empty.
    has("Electrical efficiency of CHP unit - 0.00%|||361");
    has("Space heating from CHP|0.00|0.00|363");
    has("Water heating from CHP|0.00|0.00|365");
    // The boilers stand second in the list of boxes, after the CHP.
    has("Efficiency of Boilers - 0.00%|||367b");
    has("CO2 emissions from Boilers|0.00|0.00|368");
    has("Total CO2 associated with community systems||-120.50|373");
    has("   Since it is negative, set to||0.00|373");
    // The rows shared with the individual form move up by 111 and not by 100 as in section 10: 269
    // becomes 380, and below 267 becomes 378 and 272 becomes 383.
    has("Electricity generated - wind|-300.00|-155.70|380");
    // Kept under the individual form's boxes, printed under the community form's.
    EXPECT_THAT(texts,
                ::testing::Contains(QStringLiteral("Electricity for pumps and fans|%1|%2|378")
                                        .arg(Fixed(d.CO2Energys[3]), Fixed(d.Box[267]))));
    EXPECT_THAT(texts, ::testing::Contains(
                           QStringLiteral("Total CO2, kg/year||%1|383").arg(Fixed(d.Box[272]))));
}

// Section 13 of a worksheet: after section 12.
int primaryEnergySectionOf(int Kind) {
    return energySectionOf(Kind) + 4;
}

// Which worksheets print section 13 at all, by version: all from the ratings worksheet on at
// SAP 9.90, only the EPC-cost worksheets later.
TEST_F(Sap2012WorksheetSections9To13Test, PrimaryEnergyByWorksheetAndVersion) {
    // Version is the SAP version as a whole number, so 990 stands for 9.90.
    struct Case {
        int Kind;
        int Version;
        bool Printed;
    };
    // Kind 2 appears with three versions and marks the turn: printed at 990, left out at 991 and
    // 992. Kinds 0 and 1 stay without the section even at 990.
    for (const Case c :
         {Case{2, 992, false}, Case{2, 991, false}, Case{8, 992, true}, Case{10, 992, true},
          Case{2, 990, true}, Case{9, 990, true}, Case{0, 990, false}, Case{1, 990, false}}) {
        SCOPED_TRACE(testing::Message() << c.Kind << " at " << c.Version);
        resetForRow();
        useHouse();
        house->EnterThermalBridgingYvalue = false; // the notional worksheet prints for this house
        // Written to the calculated dwelling just before the drawing, so the version decides only
        // whether the section is printed. The house is set up again for each case, as the value
        // would otherwise stay.
        dwellingOfKind(c.Kind).SetAI(IntValue::SAPVersion, c.Version);
        const std::vector<WorksheetLine> lines = drawSection(primaryEnergySectionOf(c.Kind));
        // A section that is not printed draws no line at all, so even the worksheet title must be
        // missing.
        if (c.Printed)
            EXPECT_THAT(lines, ::testing::Contains(Only(QStringLiteral("13a. Primary energy"))));
        else
            EXPECT_THAT(lines, ::testing::IsEmpty());
    }
}

TEST_F(Sap2012WorksheetSections9To13Test, PrimaryEnergyOfTheEpcCostWorksheet) {
    useHouse();
    const TSAP_V99_Dwelling& d = dwellingOfKind(8);
    // The primary energy factors lie in the same array as the emission factors, nine places
    // further on: water heating has its energy in slot 2 and its factor in slot 11. The result is
    // multiplied out here because the boxes with these numbers hold the emissions of section 12.
    const auto use = [&](const char* Label, int Slot, const char* Box) {
        const double energy = d.CO2Energys[Slot];
        const double factor = d.CO2emmFactors[Slot + 9];
        return Row(QString::fromUtf8(Label), {}, Fixed(energy), Fixed(factor, 3),
                   Fixed(energy * factor), QString::fromLatin1(Box));
    };
    const QString zero = QStringLiteral("0.00");
    const QString zero3 = QStringLiteral("0.000");
    // For rows that are printed with zeros throughout, whether or not the dwelling has such a
    // system.
    const auto none = [&](const char* Label, const char* Box) {
        return Row(QString::fromUtf8(Label), {}, zero, zero3, zero, QString::fromLatin1(Box));
    };
    // Section 13 uses the box numbers 261 to 273 of section 12 again, for energy instead of
    // emissions. Its totals are therefore read from fields of their own and not from d.Box.
    const std::vector<WorksheetLine> expected{
        Only(WorksheetTitle(8)),
        Only(QStringLiteral("13a. Primary energy")),
        Row({}, {}, QStringLiteral("Energy"), QStringLiteral("Primary"),
            QStringLiteral("P. Energy")),
        Row({}, {}, QStringLiteral("kWh/year"), QStringLiteral("factor"),
            QStringLiteral("(kWh/year)")),
        use("Space heating, main", 0, "261"),
        none("Space heating, main system 2", "262"),
        use("Space heating, secondary", 1, "263"),
        use("Water heating", 2, "264"),
        Row(QStringLiteral("Space and water heating"), {}, {}, {},
            Fixed(d.TotalSpaceHeatingAndWater), QStringLiteral("265")),
        use("Electricity for pumps/fans", 3, "267"),
        use("Electricity for lighting", 4, "268"),
        use("Electricity generated - PV", 5, "269"),
        none("Electricity generated - µCHP", "269"),
        // Printed without turbines too.
        Row(QStringLiteral("Electricity generated - wind"), {}, zero,
            Fixed(d.EWindPrimEnergyFactor, 3), zero, QStringLiteral("269")),
        Only(QStringLiteral("New energy-saving technology : ")),
        none("   Energy saved ():", "270"),
        none("   Energy used ():", "271"),
        Row(QStringLiteral("Primary energy kWh/year"), {}, {}, {}, Fixed(d.TotalPrimaryEnergy),
            QStringLiteral("272")),
        Row(QStringLiteral("Primary energy kWh/m²/year"), {}, {}, {},
            Fixed(d.TotalPrimaryEnergyPerm2), QStringLiteral("273")),
    };
    EXPECT_THAT(drawSection(primaryEnergySectionOf(8)), ElementsAreArray(expected));
}

// The community form: the community total set to zero when negative, the house's secondary
// heating, the space cooling printed twice (377 and 266), the shared rows under their 200s boxes.
TEST_F(Sap2012WorksheetSections9To13Test, PrimaryEnergyOfACommunityScheme) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(8);
    d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    // Brings in the two rows for space cooling, which appear in the expected list as 377 and 266.
    d.DwellingHasFixedAirConditioning = true;
    d.CommunityHeatingHeatSourceCollection.clear();
    d.CommunityHeatingHeatSourceCollection.add(
        heatSource(HeatSourceKinds::Boilers, 1, 0.9, 2000, 900));
    // A negative total is printed and then followed by a second row for the value set to zero,
    // which is why 373 is expected twice.
    d.SpaceAndWaterPrimaryEnergyBeforeZeroing = -80;
    d.Box[309] = 250; // the secondary heating's fuel, which the individual run left at 0
    // Only the box numbers are kept, in the order drawn; lines without a box, such as headings,
    // are dropped. The test thus checks which rows come and where, and not their figures.
    std::vector<QString> boxes;
    for (const WorksheetLine& l : drawSection(primaryEnergySectionOf(8)))
        if (!l.Box.isEmpty())
            boxes.push_back(l.Box);
    // The numbers do not rise steadily, and that order is part of the test: 267 comes before 266,
    // and 269 stands three times for the generation rows. With a single heat source the letter
    // stops at "a", in 367a.
    EXPECT_THAT(boxes, ElementsAreArray(strings({"367a", "368", "372", "373", "373", "374", "376",
                                                 "377", "267", "266", "268", "269", "269", "269",
                                                 "270", "271", "272", "273"})));
}

} // namespace

#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapReportState.h"

#include <QTemporaryDir>

namespace {

// Each worksheet of the house alone as a PDF: as many pages as the dry run counted, and the
// headings of its sections, each once and in order.
TEST_F(Sap2012WorksheetSections9To13Test, EachWorksheetAsAPdf) {
    // File is the name inside the temporary folder and also names the case in a failure. Box is
    // the tick that selects the worksheet, and Headings have to be in printed order.
    struct Case {
        const char* File;
        SectionBox Box;
        std::vector<const char*> Headings;
    };
    // Shared by the two worksheets without costs and rating, where sections 10 and 11 are reduced
    // to a line saying that they do not apply.
    const std::vector<const char*> noRating{"8. Space heating requirement",
                                            "9a. Energy requirements", "10a. Does not apply",
                                            "11a. Does not apply", "12a. Carbon dioxide emissions"};
    const Case cases[] = {
        {"rating.pdf",
         SectionBox::zSAPWorksheetCB,
         {"8. Space heating requirement", "9a. Energy requirements",
          "10a. Fuel costs using Table 12 prices", "11a. SAP rating",
          "12a. Carbon dioxide emissions"}},
        {"ter.pdf", SectionBox::PrintTERCB, noRating},
        {"der.pdf", SectionBox::PrintRegsWorkSheetCB, noRating},
        {"tfee.pdf",
         SectionBox::TER_FEE_WorksheetCB,
         {"8. Space heating requirement", "8f. Fabric Energy Efficiency"}},
        {"dfee.pdf",
         SectionBox::FEEWorksheetCB,
         {"8. Space heating requirement", "8f. Fabric Energy Efficiency"}},
    };
    // The house is set up once for the whole test. The cases change only the choice of worksheet,
    // not the dwelling.
    useHouse();
    house->EnterThermalBridgingYvalue = false; // the notional worksheet prints for this house
    // The folder and the files in it are deleted when this object goes out of scope at the end of
    // the test.
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        // The ticks are global and outlast a run, so they are cleared first. Otherwise the
        // worksheets of the earlier cases would be printed into this file too, and the page count
        // and headings would no longer belong to one worksheet.
        gSapReport.Sections.uncheckAll();
        gSapReport.Sections.setChecked(c.Box, true);
        const QString file = folder.filePath(QString::fromLatin1(c.File));
        const ReportRunResult result = RunReportToPdf(file, ReportRun{});
        // Stops the whole test at the first failed run, because the checks below need a finished
        // file.
        ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
        keepCopy(file);
        const QString text = pdfText(file);
        // Without text there is nothing to search, so the test is skipped. The skip leaves the
        // test function: the page counts below and the remaining cases are then not run either.
        if (text.isEmpty())
            GTEST_SKIP() << "no pdftotext";
        // Three counts have to agree: the pages in the file, the pages the run says it drew, and
        // the count kept from the dry run.
        EXPECT_EQ(pdfPageCount(file), gSapReport.PrintPageCount);
        EXPECT_EQ(result.PagesDrawn, gSapReport.PrintPageCount);
        // The place where the search for the next heading starts. It moves past each heading
        // found, which is what turns the search into a check of the order.
        qsizetype at = 0;
        for (const char* h : c.Headings) {
            const QString heading = QString::fromLatin1(h);
            // One occurrence means that a heading is not repeated where a section runs on to
            // another page.
            EXPECT_EQ(text.count(heading), 1) << h;
            // indexOf gives -1 when the heading is missing or stands only before the previous one,
            // and the check below then fails because at is 0 or more.
            const qsizetype next = text.indexOf(heading, at);
            EXPECT_GE(next, at) << h;
            // The start moves only when the heading was found, so one missing heading does not
            // spoil the search for those after it.
            if (next >= at)
                at = next + heading.size();
        }
        // None of these worksheets prints section 13 for this house, in line with the rule tested
        // in PrimaryEnergyByWorksheetAndVersion.
        EXPECT_FALSE(text.contains(QStringLiteral("13a. Primary energy")));
    }
}

} // namespace
