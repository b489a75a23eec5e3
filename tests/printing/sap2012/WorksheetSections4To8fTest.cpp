/*
 * Checks sections 4 to 8f of the worksheet in the same way as sections 1 to 3: the house is
 * loaded, a dwelling is altered, one section is drawn, and its lines are compared with rows built
 * from that dwelling. Where only the choice of rows matters, linesBetween() reduces the lines
 * between two box numbers to short texts that are easy to list per case. Worksheets other than the
 * rating one are drawn through sectionOf(), because their sections start at another number. The
 * last test prints the complete rating worksheet to a PDF and checks the order of its headings.
 */
#include "core/print/PrintCanvas.h"
#include "printing/sap2012/WorksheetTitle.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/GlassElementRef.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/printing/sap2012/Sap2012WorksheetTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr int kRatingKind = 2;
// The sections of the rating worksheet.
constexpr int kWaterHeating = 4;
// The numbers run on from section 4 in printed order and apply to the rating worksheet alone.
// Space cooling, printed as 8c, is 9 here and place 8 for sectionOf().
constexpr int kInternalGains = 5;
constexpr int kSolarGains = 6;
constexpr int kMeanTemperature = 7;
constexpr int kSpaceHeating = 8;
constexpr int kSpaceCooling = 9;
// A worksheet's section by its place: 3 for section 4 .. 8 for 8c, 9 for 8f.
int sectionOf(int Kind, int Place) {
    // The place counts from 0 at the worksheet's first section, so the same place means the same
    // section in each kind.
    return WorksheetFirstSection(Kind) + Place;
}

// The expected text comes from the dwelling itself. Two decimals are the usual form, and the
// cylinder loss factors ask for four.
QString box(const TSAP_V99_Dwelling& d, int Slot, int Decimals = 2) {
    return Fixed(d.Box[Slot], Decimals);
}

// The texts of the lines between the first line with box From and the first after it with box
// To: each line's label (or "[cells]") and its box.
std::vector<QString> linesBetween(const std::vector<WorksheetLine>& Lines, const QString& From,
                                  const QString& To) {
    std::vector<QString> texts;
    auto it = std::ranges::find_if(Lines, [&](const WorksheetLine& l) { return l.Box == From; });
    // A missing start box gives an empty list, which fails against a case that expects rows.
    if (it == Lines.end())
        return texts;
    // Each line becomes its label, or "[cells]" for a row of months, followed by its box in
    // brackets if it has one, such as "Volume factor (52)" or "[cells] (46)". Box numbers are
    // compared whole, so a search that ends at 90 runs past 90a and 90b.
    for (++it; it != Lines.end() && it->Box != To; ++it)
        texts.push_back((it->Months.isEmpty() ? it->Cells.value(0) : QStringLiteral("[cells]")) +
                        (it->Box.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(it->Box)));
    // A monthly row of box To has its label on the line before it.
    if (it != Lines.end() && !it->Months.isEmpty() && !texts.empty())
        texts.pop_back();
    // For the range from 45 to 56, for example, "Total storage loss" was collected as the last
    // line but belongs to (56), so it has been taken off again before the list is returned.
    return texts;
}

std::vector<QString> strings(std::initializer_list<const char*> Texts) {
    std::vector<QString> result;
    // Converted from UTF-8, so that a literal with characters outside ASCII keeps them.
    for (const char* t : Texts)
        result.push_back(QString::fromUtf8(t));
    return result;
}

using Sap2012WorksheetSections4To8fTest = Sap2012WorksheetTest;

TEST_F(Sap2012WorksheetSections4To8fTest, WaterHeatingOfTheHouse) {
    useHouse();
    const TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    const Sap2012MonthlyBoxes& m = d.Monthly;
    // The loss, volume and temperature factors (51) to (53) are shown with four decimals, the
    // other values with two. Box (64) appears twice: on the monthly row and again on a row with
    // the sum of the twelve months, which is added up here and not read from a slot.
    const std::vector<WorksheetLine> expected{
        Only(WorksheetTitle(kRatingKind)),
        Row(QStringLiteral("4. Water heating energy requirements"), {}, {}, {},
            QStringLiteral("kWh/year")),
        Row(QStringLiteral("Assumed occupancy, N"), {}, {}, {}, box(d, 42), QStringLiteral("42")),
        Row(QStringLiteral("Annual average hot water usage in litres per day Vd,average"), {}, {},
            {}, box(d, 43), QStringLiteral("43")),
        Cells(MonthNameCells()),
        Only(QStringLiteral("Hot water usage in litres per day for each month")),
        Cells(MonthTexts(m.Box44), QStringLiteral("44")),
        Only(QStringLiteral("Energy content of hot water used")),
        Cells(MonthTexts(m.Box45)),
        Row(QStringLiteral("Energy content (annual)"), {}, {}, {}, box(d, 45),
            QStringLiteral("45")),
        Only(QStringLiteral("Distribution loss")),
        Cells(MonthTexts(m.Box46), QStringLiteral("46")),
        Row(WorksheetLabel(135), {}, {}, {}, box(d, 47), QStringLiteral("47")),
        Row(QStringLiteral("Hot water cylinder loss factor (kWh/day)"), {}, {}, {}, box(d, 51, 4),
            QStringLiteral("51")),
        Row(QStringLiteral("Volume factor"), {}, {}, {}, box(d, 52, 4), QStringLiteral("52")),
        Row(QStringLiteral("Temperature factor"), {}, {}, {}, box(d, 53, 4), QStringLiteral("53")),
        Row(QStringLiteral("Energy lost from hot water cylinder (kWh/day)"), {}, {}, {}, box(d, 55),
            QStringLiteral("55")),
        Only(QStringLiteral("Total storage loss")),
        Cells(MonthTexts(m.Box56), QStringLiteral("56")),
        Only(QStringLiteral("Net storage loss")),
        Cells(MonthTexts(m.Box57), QStringLiteral("57")),
        Only(QStringLiteral("Primary loss")),
        Cells(MonthTexts(m.Box59), QStringLiteral("59")),
        Only(QStringLiteral("Total heat required for water heating calculated for each month")),
        Cells(MonthTexts(m.Box62), QStringLiteral("62")),
        Only(QStringLiteral("Output from water heater for each month, kWh/month")),
        Cells(MonthTexts(m.Box64), QStringLiteral("64")),
        Row({}, {}, {}, {}, Fixed(SumOfMonths(m.Box64)), QStringLiteral("64")),
        Only(QStringLiteral("Heat gains from water heating, kWh/month")),
        Cells(MonthTexts(m.Box65), QStringLiteral("65")),
    };
    EXPECT_THAT(drawSection(kWaterHeating), ElementsAreArray(expected));
}

// The rows between the energy content (45) and the total storage loss (56) by the store.
TEST_F(Sap2012WorksheetSections4To8fTest, StorageRowsByHotWaterSource) {
    struct Case {
        const char* Name;
        // Applied to a freshly loaded dwelling before the section is drawn.
        std::function<void(TSAP_V99_Dwelling&)> Change;
        std::vector<QString> Rows;
    };
    using S = HotWaterSources;
    // The monthly row of the distribution loss, which each case but the instantaneous one expects.
    const QString cells = QStringLiteral("[cells] (46)");
    // The cases show both which rows the store prints and how they are numbered. With a declared
    // loss, SAP 2012 numbers volume, loss factor and temperature factor 47, 48 and 49, while SAP
    // 2009 uses 50, 47 and 48. For a cylinder without a declared loss only the volume changes,
    // from 47 to 50. Hot water made at the point of use has no distribution loss, so a single
    // label replaces all the rows.
    const Case cases[] = {
        {"instantaneous at the point of use",
         [](TSAP_V99_Dwelling& d) { d.HotWaterSource = S::id_HotWaterInstantAtPointOfUse; },
         {WorksheetLabel(132)}},
        {"storage combi",
         [](TSAP_V99_Dwelling& d) {
             // A storage combi keeps the rows of a cylinder, but box (55) speaks of the store
             // instead. The text on separate tests is printed as it stands, between the
             // distribution loss and the volume.
             d.HotWaterSource = S::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
             d.SeparateDHWTestsStr = QStringLiteral("Separate DHW tests: 2");
         },
         {QStringLiteral("Distribution loss"), cells, QStringLiteral("Separate DHW tests: 2"),
          WorksheetLabel(135) + QStringLiteral(" (47)"),
          QStringLiteral("Hot water cylinder loss factor (kWh/day) (51)"),
          QStringLiteral("Volume factor (52)"), QStringLiteral("Temperature factor (53)"),
          QStringLiteral("Energy lost from store (kWh/day) (55)")}},
        {"community heating without a cylinder",
         [](TSAP_V99_Dwelling& d) {
             // The case combines community heating as the hot water source, a community scheme as
             // the main heating group and a tank volume of 0. Together they give a row (50) and a
             // closing label in place of the cylinder factors.
             d.HotWaterSource = S::id_HotWaterCommunityHeating;
             d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
             d.TankVolumeRealToUseInCalculation = 0;
         },
         {QStringLiteral("Distribution loss"), cells, WorksheetLabel(137) + QStringLiteral(" (50)"),
          WorksheetLabel(134)}},
        {"declared loss, SAP 2012",
         [](TSAP_V99_Dwelling& d) { d.UseManuDeclaredHotWaterTankLossFactor = true; },
         {QStringLiteral("Distribution loss"), cells, QStringLiteral("Cylinder volume, l (47)"),
          QStringLiteral("Manufacturer's declared cylinder loss factor (kWh/day) (48)"),
          QStringLiteral("Temperature Factor (49)"),
          QStringLiteral("Energy lost from hot water cylinder (kWh/day) (55)")}},
        {"declared loss, SAP 2009",
         [](TSAP_V99_Dwelling& d) {
             // The version decides the numbering and the flag decides the rows, so both are set to
             // obtain the older numbers for a declared loss.
             d.UseManuDeclaredHotWaterTankLossFactor = true;
             d.SetSAPVersion(991);
         },
         {QStringLiteral("Distribution loss"), cells, QStringLiteral("Cylinder volume, l (50)"),
          QStringLiteral("Manufacturer's declared cylinder loss factor (kWh/day) (47)"),
          QStringLiteral("Temperature Factor (48)"),
          QStringLiteral("Energy lost from hot water cylinder (kWh/day) (55)")}},
        {"cylinder, SAP 2009",
         [](TSAP_V99_Dwelling& d) { d.SetSAPVersion(990); },
         {QStringLiteral("Distribution loss"), cells, WorksheetLabel(135) + QStringLiteral(" (50)"),
          QStringLiteral("Hot water cylinder loss factor (kWh/day) (51)"),
          QStringLiteral("Volume factor (52)"), QStringLiteral("Temperature factor (53)"),
          QStringLiteral("Energy lost from hot water cylinder (kWh/day) (55)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The changes touch different fields and are not undone, so each case starts again from a
        // reset fixture and a newly loaded house.
        resetForRow();
        useHouse();
        c.Change(dwellingOfKind(kRatingKind));
        EXPECT_EQ(
            linesBetween(drawSection(kWaterHeating), QStringLiteral("45"), QStringLiteral("56")),
            c.Rows);
    }
}

// The declared loss factor's rows hold the store's boxes of the program's worksheet.
TEST_F(Sap2012WorksheetSections4To8fTest, DeclaredLossRowsHoldTheirBoxes) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    d.UseManuDeclaredHotWaterTankLossFactor = true;
    // The three values are written straight into the store and differ from each other, so a row
    // that read a neighbouring slot would show the wrong number.
    d.Box[47] = 150;
    d.Box[48] = 1.23;
    d.Box[49] = 0.6;
    const std::vector<WorksheetLine> lines = drawSection(kWaterHeating);
    // These rows put their value in the first of the three value columns, not in the last as the
    // calculated cylinder rows do. The volume and the loss factor have two decimals and the
    // temperature factor has four, so 0.6 is expected as "0.6000".
    EXPECT_THAT(lines, Contains(Row(QStringLiteral("Cylinder volume, l"), {},
                                    QStringLiteral("150.00"), {}, {}, QStringLiteral("47"))));
    EXPECT_THAT(lines, Contains(Row(
                           QStringLiteral("Manufacturer's declared cylinder loss factor (kWh/day)"),
                           {}, QStringLiteral("1.23"), {}, {}, QStringLiteral("48"))));
    EXPECT_THAT(lines, Contains(Row(QStringLiteral("Temperature Factor"), {},
                                    QStringLiteral("0.6000"), {}, {}, QStringLiteral("49"))));
}

// Waste water heat recovery and solar water heating by worksheet: omitted in the heat demand,
// left out of the fabric energy efficiency, in full elsewhere; the SAP 2012 collector rows.
TEST_F(Sap2012WorksheetSections4To8fTest, RecoveryAndSolarRowsByWorksheet) {
    struct Case {
        const char* Name;
        int Kind;
        int Version;
        std::vector<QString> Rows; // between (62) and the output (64)
    };
    // Builds the rows of a worksheet that prints both parts in full: the heading and monthly row
    // of the heat recovery, one entry per solar box, then the heading and monthly row (63) of the
    // solar input.
    const auto h = [](std::initializer_list<const char*> Boxes) {
        std::vector<QString> rows{QStringLiteral("Waste water heat recovery"),
                                  QStringLiteral("[cells] (G10)")};
        for (const char* b : Boxes)
            rows.push_back(QStringLiteral("(%1)").arg(QString::fromLatin1(b)));
        rows.push_back(QStringLiteral("Solar DHW input"));
        rows.push_back(QStringLiteral("[cells] (63)"));
        return rows;
    };
    // SAP 2012 adds the collector rows H3a, H3b and H7a to the list of SAP 2009, and neither list
    // has an H12. The monthly row (63) remains in each case, even where the parts themselves are
    // omitted.
    const Case cases[] = {
        {"rating, SAP 2012", kRatingKind, 992,
         h({"H1", "H2", "H3", "H3a", "H3b", "H4", "H5", "H6", "H7", "H7a", "H8", "H9", "H10", "H11",
            "H13", "H14", "H15", "H16", "H17"})},
        {"rating, SAP 2009", kRatingKind, 991,
         h({"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10", "H11", "H13", "H14", "H15",
            "H16", "H17"})},
        {"heat demand",
         7,
         992,
         {QStringLiteral("Waste water heat recovery omitted for heat demand calculation"),
          QStringLiteral("Solar water heating omitted for heat demand calculation"),
          QStringLiteral("[cells] (63)")}},
        {"fabric energy efficiency", 3, 992, {QStringLiteral("[cells] (63)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        resetForRow();
        useHouse();
        TSAP_V99_Dwelling& d = dwellingOfKind(c.Kind);
        // Heat recovery and a collector of 3 m² are given to each dwelling, so a part that is
        // absent from the result was left out because of the worksheet kind and not for want of
        // input.
        d.SetAB(BoolValue::WWHRSPresent, true);
        d.SolarPannelArea = 3;
        d.SetSAPVersion(c.Version);
        // The kinds begin at different section numbers, so water heating is addressed by its
        // place, 3.
        drawAlone(sectionOf(c.Kind, 3));
        const std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
        std::vector<QString> rows = linesBetween(lines, QStringLiteral("62"), QStringLiteral("64"));
        // The solar rows are named on their own; only their boxes are compared here.
        for (QString& row : rows)
            if (row.startsWith(QStringLiteral("   ")))
                row = row.mid(row.indexOf(u'('));
        EXPECT_EQ(rows, c.Rows);
    }
}

TEST_F(Sap2012WorksheetSections4To8fTest, HeatDemandWaterHeatingDemandIsRounded) {
    useHouse();
    // The heat demand worksheet shows the yearly output as a whole number: the twelve months are
    // added first and the sum is rounded, with halves going away from zero, so 2150.5 would give
    // 2151.
    const TSAP_V99_Dwelling& d = dwellingOfKind(7);
    drawAlone(sectionOf(7, 3));
    const std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
    EXPECT_THAT(lines, Contains(Row(QStringLiteral("Water heating demand"), {}, {}, {},
                                    QString::number(std::lround(SumOfMonths(d.Monthly.Box64))),
                                    QStringLiteral("64"))));
}

TEST_F(Sap2012WorksheetSections4To8fTest, InternalGainsOfTheHouse) {
    useHouse();
    const Sap2012MonthlyBoxes& m = dwellingOfKind(kRatingKind).Monthly;
    std::vector<WorksheetLine> expected{Only(WorksheetTitle(kRatingKind)),
                                        Only(QStringLiteral("5. Internal gains")),
                                        Cells(MonthNameCells())};
    // Holds pointers into the dwelling's monthly values, so nothing is copied. The order matters,
    // because the box numbers are not stored here but counted along.
    const std::pair<const char*, const MonthlyBox*> rows[] = {
        {"Metabolic gains, Watts", &m.Box66},
        {"Lighting gains", &m.Box67},
        {"Appliances gains", &m.Box68},
        {"Cooking gains", &m.Box69},
        {"Pumps and fans gains", &m.Box70},
        {"Losses e.g. evaporation (negative values)", &m.Box71},
        {"Water heating gains", &m.Box72},
        {"Total internal gains", &m.Box73},
    };
    // The first pair of lines gets 66 and the eighth gets 73. A row inserted into the table would
    // therefore shift the numbers of those after it.
    int number = 66;
    for (const auto& [label, values] : rows) {
        expected.push_back(Only(QString::fromUtf8(label)));
        expected.push_back(Cells(MonthTexts(*values), QString::number(number++)));
    }
    EXPECT_THAT(drawSection(kInternalGains), ElementsAreArray(expected));
}

// ---- Section 6 ----

// Section 6's columns: the text column 2 inches and c1 and c2 half an inch further right.
std::vector<double> solarColumns(std::vector<double> Columns) {
    // Takes its columns by value, so the caller's list is not altered. The label column and the
    // last value column stay where they are.
    Columns[1] += 2.0;
    Columns[2] += 0.5;
    Columns[3] += 0.5;
    return Columns;
}

TEST_F(Sap2012WorksheetSections4To8fTest, SolarGainsAndLightingOfTheHouse) {
    useHouse();
    const TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    drawAlone(kSolarGains);
    const std::vector<WorksheetLine> lines =
        DrawnLines(device, solarColumns(worksheetColumns()), boxX());
    // The first three lines are read by index below, so the test stops here if there are fewer.
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[0], Only(WorksheetTitle(kRatingKind)));
    EXPECT_EQ(lines[1], Only(QStringLiteral("6. Solar gains (calculation for January)")));
    EXPECT_EQ(lines[2], Row({}, QStringLiteral("Area & Flux"), QStringLiteral("g & FF"),
                            QStringLiteral("Shading"), QStringLiteral("Gains")));
    // The solar rows of the house's five windows, its door and its rooflight, each with its
    // description under it: 0.9 x area and flux (none of them has BFRC data), g x frame factor,
    // the access factor and the January gains with four decimals. Then, after the totals, the
    // lighting rows of the windows and the rooflight.
    const auto totals =
        std::ranges::find_if(lines, [](const WorksheetLine& l) { return l.Box == u"83-1"; });
    ASSERT_NE(totals, lines.end());
    // Recognises a row by the "0.9 x " in its text column. The description lines and headings have
    // no such text and are passed over.
    const auto isOpeningRow = [](const WorksheetLine& l) {
        return l.Cells.value(1).startsWith(QStringLiteral("0.9 x "));
    };
    double januaryGains = 0;
    int solarRows = 0;
    // Starts after the title, the heading and the column heads and ends at the January total, so
    // the lighting rows, which have the same form, are not added in.
    for (auto it = lines.begin() + 3; it != totals; ++it) {
        if (!isOpeningRow(*it))
            continue;
        ++solarRows;
        januaryGains += it->Cells.value(4).toDouble();
        // section(u'.', 1) is the part after the decimal point, so "12.3456" yields "3456" and the
        // expected length of 4.
        EXPECT_EQ(it->Cells.value(4).section(u'.', 1).size(), 4);
        EXPECT_TRUE(it->Cells.value(2).contains(QStringLiteral(" x ")));
    }
    EXPECT_EQ(solarRows, 7);
    // The sum is taken from the printed texts. Rounding to four decimals costs at most 0.00005 a
    // row, so seven rows stay far inside the tolerance of 0.007.
    EXPECT_NEAR(januaryGains, d.Monthly.Box83[0], 0.001 * 7);
    // Of the seven openings the door has no lighting row, which leaves the five windows and the
    // rooflight.
    EXPECT_EQ(std::count_if(totals, lines.end(), isOpeningRow), 6);
    const Sap2012MonthlyBoxes& m = d.Monthly;
    EXPECT_THAT(lines, Contains(Row(QStringLiteral("Total solar gains, January"), {}, {}, {},
                                    Fixed(m.Box83[0]), QStringLiteral("83-1"))));
    EXPECT_THAT(lines, Contains(Cells(MonthTexts(m.Box83), QStringLiteral("83"))));
    EXPECT_THAT(lines, Contains(Cells(MonthTexts(m.Box84), QStringLiteral("84"))));
    // The first line shows a division with its result, so its numerator is obtained by multiplying
    // Gl by the floor area again. The factors have three decimals and El has none.
    const std::vector<WorksheetLine> results{
        Only(QStringLiteral("GL = %1 / %2 = %3")
                 .arg(Fixed(d.TotalFloorArea * d.Gl), Fixed(d.TotalFloorArea), Fixed(d.Gl, 3))),
        Only(QStringLiteral("C1 = %1").arg(Fixed(d.C1, 3))),
        Only(QStringLiteral("C2 = %1").arg(Fixed(d.C2, 3))),
        Only(QStringLiteral("El = %1").arg(Fixed(d.El, 0))),
    };
    // Counted from the end, so these four lines must also be the last ones of the section.
    EXPECT_THAT(std::vector<WorksheetLine>(lines.end() - 4, lines.end()),
                ElementsAreArray(results));
    // Complete means that the section was finished in this one drawing, with nothing left for
    // another page.
    EXPECT_EQ(lastResult, SectionResult::Complete);
}

TEST_F(Sap2012WorksheetSections4To8fTest, NoWindowsPrintsTheTotalsAndLightingWithoutTheHeading) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    // The references do not own the openings: each is freed before the list is emptied.
    for (int e = 0; e < d.ElementCollection->count(); ++e)
        if (GlassElementList* openings = d.ElementCollection->object(e)->GlassCollection.get()) {
            // Deleting an opening must come before clear(), since afterwards there would be no
            // reference left to reach it by. Elements without a list of openings are skipped by
            // the test on the pointer.
            for (int o = 0; o < openings->count(); ++o)
                openings->object(o)->DeleteOpening();
            openings->clear();
        }
    drawAlone(kSolarGains);
    const std::vector<WorksheetLine> lines =
        DrawnLines(device, solarColumns(worksheetColumns()), boxX());
    // Only the heading of the solar list disappears. The totals and the lighting part are still
    // expected, with the values the dwelling holds at that point.
    EXPECT_THAT(lines,
                Not(Contains(Only(QStringLiteral("6. Solar gains (calculation for January)")))));
    EXPECT_THAT(lines, Contains(Only(QStringLiteral("Lighting calculations"))));
    EXPECT_THAT(lines, Contains(Cells(MonthTexts(d.Monthly.Box83), QStringLiteral("83"))));
    EXPECT_THAT(lines, Contains(Only(QStringLiteral("C1 = %1").arg(Fixed(d.C1, 3)))));
}

// ---- Sections 7 to 8f ----

TEST_F(Sap2012WorksheetSections4To8fTest, MeanInternalTemperatureOfTheHouse) {
    useHouse();
    const TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    const Sap2012MonthlyBoxes& m = d.Monthly;
    // The responsiveness, tau and alpha rows have no box number. The label of the living area
    // fraction shows the two areas it is formed from, so it is built from the dwelling as well.
    const std::vector<WorksheetLine> expected{
        Only(WorksheetTitle(kRatingKind)),
        Only(QStringLiteral("7. Mean internal temperature")),
        Row(QStringLiteral("Temperature during heating periods in the living area, Th1 (°C)"), {},
            {}, {}, box(d, 85), QStringLiteral("85")),
        Row(QStringLiteral("Heating system responsiveness"), {}, {}, {},
            Fixed(d.GlobalPrimeHeatingSystem.Responsiveness)),
        Cells(MonthNameCells()),
        Only(QStringLiteral("tau")),
        Cells(MonthTexts(m.tau)),
        Only(QStringLiteral("alpha")),
        Cells(MonthTexts(m.alpha)),
        Only(QStringLiteral("Utilisation factor for gains for living area")),
        Cells(MonthTexts(m.Box86), QStringLiteral("86")),
        Only(QStringLiteral("Mean internal temperature in living area T1")),
        Cells(MonthTexts(m.Box87), QStringLiteral("87")),
        Only(QStringLiteral("Temperature during heating periods in rest of dwelling Th2")),
        Cells(MonthTexts(m.Box88), QStringLiteral("88")),
        Only(QStringLiteral("Utilisation factor for gains for rest of dwelling")),
        Cells(MonthTexts(m.Box89), QStringLiteral("89")),
        Only(QStringLiteral("Mean internal temperature in the rest of dwelling T2")),
        Cells(MonthTexts(m.Box90), QStringLiteral("90")),
        Row(QStringLiteral("Living area fraction (%1 / %2)")
                .arg(Fixed(d.LivingArea), Fixed(d.TotalFloorArea)),
            {}, {}, {}, box(d, 91), QStringLiteral("91")),
        Only(QStringLiteral("Mean internal temperature (for the whole dwelling)")),
        Cells(MonthTexts(m.Box92), QStringLiteral("92")),
        Only(
            QStringLiteral("Apply adjustment to the mean internal temperature, where appropriate")),
        Cells(MonthTexts(m.Box93), QStringLiteral("93")),
    };
    EXPECT_THAT(drawSection(kMeanTemperature), ElementsAreArray(expected));
}

TEST_F(Sap2012WorksheetSections4To8fTest, RestOfDwellingRowsByMainSystems) {
    struct Case {
        const char* Name;
        bool Two;
        bool BothWholeHouse;
        std::vector<const char*> Boxes; // between (87) and (90)
    };
    // The separate sets a and b appear only when there are two main systems and they heat
    // different parts. Two systems that both heat the whole house print the same two rows as a
    // single one.
    const Case cases[] = {
        {"one main system", false, false, {"88", "89"}},
        {"two heating the whole house", true, true, {"88", "89"}},
        {"two heating separate parts", true, false, {"88a", "89a", "90a", "88b", "89b", "90b"}},
    };
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both flags are written for each case, because the dwelling keeps the values of the case
        // before.
        d.SetAB(BoolValue::TwoMainHeatingSystems, c.Two);
        d.SetAB(BoolValue::BothMainSystemsHeatWholeHouse, c.BothWholeHouse);
        std::vector<QString> boxes;
        for (const QString& row : linesBetween(drawSection(kMeanTemperature), QStringLiteral("87"),
                                               QStringLiteral("90")))
            if (row.startsWith(QStringLiteral("[cells]")))
                boxes.push_back(row.mid(9, row.size() - 10));
        std::vector<QString> expected;
        for (const char* b : c.Boxes)
            expected.push_back(QString::fromLatin1(b));
        EXPECT_EQ(boxes, expected);
    }
}

TEST_F(Sap2012WorksheetSections4To8fTest, SpaceHeatingOfTheHouse) {
    useHouse();
    const TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    const Sap2012MonthlyBoxes& m = d.Monthly;
    // The fraction of the month and the monthly requirement are shown for October to May only,
    // whereas the rows above them show the twelve months. The yearly total (98) and the figure per
    // m² (99) follow on rows of their own.
    const std::vector<WorksheetLine> expected{
        Only(WorksheetTitle(kRatingKind)),
        Only(QStringLiteral("8. Space heating requirement")),
        Cells(MonthNameCells()),
        Only(QStringLiteral("Utilisation factor for gains")),
        Cells(MonthTexts(m.Box94), QStringLiteral("94")),
        Only(QStringLiteral("Useful gains")),
        Cells(MonthTexts(m.Box95), QStringLiteral("95")),
        Only(QStringLiteral("Monthly average external temperature")),
        Cells(MonthTexts(m.Box96), QStringLiteral("96")),
        Only(QStringLiteral("Heat loss rate for mean internal temperature")),
        Cells(MonthTexts(m.Box97), QStringLiteral("97")),
        Only(QStringLiteral("Fraction of month for heating")),
        Cells(MonthTexts(m.Box97a, Shown::OctoberToMay)),
        Only(QStringLiteral("Space heating requirement for each month, kWh/month")),
        Cells(MonthTexts(m.Box98, Shown::OctoberToMay)),
        Row(QStringLiteral("Total space heating requirement per year (kWh/year) (October to May)"),
            {}, {}, {}, box(d, 98), QStringLiteral("98")),
        Row(QStringLiteral("Space heating requirement per m² (kWh/m²/year)"), {}, {}, {},
            box(d, 99), QStringLiteral("99")),
    };
    EXPECT_THAT(drawSection(kSpaceHeating), ElementsAreArray(expected));
}

// The first two variants change the same dwelling one after the other and put their change back at
// the end of the block. The third draws the heat demand worksheet, which has a dwelling of its
// own.
TEST_F(Sap2012WorksheetSections4To8fTest, SpaceHeatingVariants) {
    useHouse();
    TSAP_V99_Dwelling& d = dwellingOfKind(kRatingKind);
    {
        SCOPED_TRACE("range cooker");
        // The three fields are independent inputs: 1.0 - 1.5/6.0 would be 0.75, yet the row must
        // show 0.8000. The printed factor is therefore the stored adjustment, and the two powers
        // serve only for the text in the label.
        d.RangeCookerAdj = 0.8;
        d.RangeCookerEmissionFactor = 1.5;
        d.RangeCookerHeatTransferToWater = 6;
        const std::vector<WorksheetLine> lines = drawSection(kSpaceHeating);
        // The requirement before the adjustment is recovered by dividing box (98) by the factor:
        // 4000 after the adjustment would be shown as 5000.
        EXPECT_THAT(lines, Contains(Row(QStringLiteral("Space heating requirement"), {}, {}, {},
                                        Fixed(d.Box[98] / 0.8))));
        EXPECT_THAT(lines, Contains(Row(QStringLiteral("1.0 - Ecase/Emax for range cooker boiler "
                                                       "(1.5000kW / 6.0000kW)"),
                                        {}, {}, {}, QStringLiteral("0.8000"))));
        EXPECT_THAT(lines, Contains(Cells(
                               MonthTexts(d.Monthly.Box98PreRangeCookerAdj, Shown::OctoberToMay))));
        d.RangeCookerAdj = -1;
    }
    {
        SCOPED_TRACE("SAP 2009");
        d.SetSAPVersion(991);
        EXPECT_THAT(drawSection(kSpaceHeating),
                    Not(Contains(Only(QStringLiteral("Fraction of month for heating")))));
        // The fraction of the month is a row of SAP 2012 only, so the version goes back to 992
        // before the next drawing.
        d.SetSAPVersion(992);
    }
    {
        SCOPED_TRACE("heat demand");
        const TSAP_V99_Dwelling& demand = dwellingOfKind(7);
        drawAlone(sectionOf(7, 7));
        const std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
        // The demand is printed as the number itself, without the two decimals that box (98) has
        // in the rating worksheet.
        EXPECT_THAT(
            lines, Contains(Row(QStringLiteral("Space heating demand"), {}, {}, {},
                                QString::number(demand.SpaceHeatingDemand), QStringLiteral("98"))));
        // The summer immersion heating is part of the demand. The two sums are added before
        // rounding, so 1200.3 and 99.4 give 1300, where rounding each first would give 1299.
        const double water =
            SumOfMonths(demand.Monthly.Box64) + SumOfMonths(demand.Monthly.Box64SummerImmersion);
        EXPECT_THAT(lines,
                    Contains(Row(QStringLiteral("Water heating demand"), {}, {}, {},
                                 QString::number(std::lround(water)), QStringLiteral("64"))));
    }
}

TEST_F(Sap2012WorksheetSections4To8fTest, SpaceCoolingByWorksheet) {
    useHouse();
    {
        SCOPED_TRACE("rating worksheet without air conditioning");
        const std::vector<WorksheetLine> lines = drawSection(kSpaceCooling);
        EXPECT_EQ(lines.back(),
                  Only(QStringLiteral("8c. Space cooling requirement - not applicable")));
    }
    // Box 104 occurs twice in succession, and a row numbered 98 stands between 103a and 104. The
    // list is compared in order, so both are part of what is expected.
    const std::vector<QString> coolingBoxes = strings(
        {"100", "101", "102", "103", "103a", "98", "104", "104", "105", "106", "107", "108"});
    for (const int kind : {3, kRatingKind}) {
        SCOPED_TRACE(kind);
        TSAP_V99_Dwelling& d = dwellingOfKind(kind);
        // The fabric energy efficiency worksheet prints the cooling rows although its dwelling has
        // no air conditioning, while the rating worksheet needs it to get past "not applicable".
        d.DwellingHasFixedAirConditioning = kind == kRatingKind;
        drawAlone(sectionOf(kind, 8));
        const std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
        std::vector<QString> boxes;
        for (const WorksheetLine& line : lines)
            if (!line.Box.isEmpty())
                boxes.push_back(line.Box);
        EXPECT_EQ(boxes, coolingBoxes);
        const Sap2012MonthlyBoxes& m = d.Monthly;
        // Box (100) is shown for June to August only, while (103a) and the gains for cooling,
        // which have no box number, show their months without that restriction.
        EXPECT_THAT(lines, Contains(Cells(MonthTexts(m.Box100, Shown::JuneToAugust),
                                          QStringLiteral("100"))));
        EXPECT_THAT(lines, Contains(Cells(MonthTexts(m.Box73Cool))));
        EXPECT_THAT(lines, Contains(Cells(MonthTexts(m.Box97aCool), QStringLiteral("103a"))));
        EXPECT_THAT(lines, Contains(Row(QStringLiteral("Space cooling (June to August)"), {}, {},
                                        {}, box(d, 107), QStringLiteral("107"))));
    }
}

TEST_F(Sap2012WorksheetSections4To8fTest, FabricEnergyEfficiencyByWorksheet) {
    useHouse();
    house->EnterThermalBridgingYvalue = false; // the target worksheet prints for this house
    {
        SCOPED_TRACE("rating worksheet");
        // Section 8f has a place in the rating worksheet as well, but drawing it must not produce
        // the heading.
        drawAlone(sectionOf(kRatingKind, 9));
        EXPECT_THAT(DrawnLines(device, worksheetColumns(), boxX()),
                    Not(Contains(Only(QStringLiteral("8f. Fabric Energy Efficiency")))));
    }
    struct Case {
        int Kind;
        std::vector<WorksheetLine> Result;
    };
    // Taken after the y-value flag has been cleared, since the target worksheet depends on it. The
    // value of box (109) is needed for the text of the last expected line.
    const TSAP_V99_Dwelling& target = dwellingOfKind(6);
    // The dwelling's result is one row. The target's result has a second line showing how it was
    // formed from box (109) with four decimals: for 50.1234 it would read "= 50.1234 x 1.15,
    // rounded to 1 d.p.", which comes to 57.6.
    const Case cases[] = {
        {3,
         {Row(QStringLiteral("Dwelling Fabric Energy Efficiency"), {}, {}, {}, house->getFEEAsStr(),
              QStringLiteral("109"))}},
        {6,
         {Row(QStringLiteral("Target Fabric Energy Efficiency"), {}, {}, {},
              house->get2012TargetFEEAsStr(), QStringLiteral("109")),
          Only(QStringLiteral("= %1 x 1.15, rounded to 1 d.p.").arg(Fixed(target.Box[109], 4)))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        const TSAP_V99_Dwelling& d = dwellingOfKind(c.Kind);
        drawAlone(sectionOf(c.Kind, 9));
        std::vector<WorksheetLine> expected{
            Only(QStringLiteral("8f. Fabric Energy Efficiency")),
            Row({}, {}, {}, {}, QStringLiteral("kWh/year")),
            Row(QStringLiteral("Energy for space heating"), {}, {}, {}, box(d, 99),
                QStringLiteral("99")),
            Row(QStringLiteral("Energy for space cooling"), {}, {}, {}, box(d, 108),
                QStringLiteral("108")),
            Row(QStringLiteral("Total"), {}, {}, {}, box(d, 109), QStringLiteral("109")),
        };
        // The rows up to the total are common to both kinds, and the result lines of the kind are
        // added after them.
        expected.insert(expected.end(), c.Result.begin(), c.Result.end());
        std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
        ASSERT_FALSE(lines.empty());
        // The worksheet title is not part of what this test compares, so it is taken off if the
        // drawing begins with it. front() needs the check for an empty list above.
        if (lines.front() == Only(WorksheetTitle(c.Kind)))
            lines.erase(lines.begin());
        EXPECT_THAT(lines, ElementsAreArray(expected));
    }
}

} // namespace

#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapReportState.h"

#include <QTemporaryDir>

namespace {

// The rating worksheet of the house as a PDF: its section headings in order.
TEST_F(Sap2012WorksheetSections4To8fTest, RatingWorksheetPdfHoldsTheSectionsInOrder) {
    useHouse();
    // Selects the worksheet for printing. The setting belongs to the global report state and has
    // to be made before the run.
    gSapReport.Sections.setChecked(SectionBox::zSAPWorksheetCB, true);
    // The folder and its contents are deleted when this object goes out of scope, so the PDF is
    // read, and copied by keepCopy(), within the test.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("rating-worksheet-1-to-8c.pdf"));
    const ReportRunResult result = RunReportToPdf(file, ReportRun{});
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    keepCopy(file);
    const QString text = pdfText(file);
    // The text can only be read back where pdftotext is installed. Without it the test ends here
    // as skipped, after the run itself has been checked, and the page count below is not compared
    // either.
    if (text.isEmpty())
        GTEST_SKIP() << "no pdftotext";
    const QStringList headings{"1. Overall dwelling dimensions",
                               "2. Ventilation rate",
                               "3. Heat losses and heat loss parameter",
                               "4. Water heating energy requirements",
                               "5. Internal gains",
                               "6. Solar gains (calculation for January)",
                               "Lighting calculations",
                               "7. Mean internal temperature",
                               "8. Space heating requirement",
                               "8c. Space cooling requirement - not applicable"};
    qsizetype at = 0;
    for (const QString& heading : headings) {
        // Each search starts behind the previous heading, so a heading that stands too early is
        // not found and gives -1, which is below at.
        const qsizetype next = text.indexOf(heading, at);
        EXPECT_GE(next, at) << heading.toStdString();
        // The position moves only on success, so one missing heading is reported once and the
        // following ones are still looked for from the last good place.
        if (next >= at)
            at = next + heading.size();
    }
    EXPECT_EQ(pdfPageCount(file), result.PagesDrawn);
}

} // namespace
