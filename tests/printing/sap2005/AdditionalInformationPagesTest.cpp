/*
 * Checks the additional-information sections of the SAP 2005 worksheets and their SAP 9.70 twins
 * by drawing them on a recording device and comparing the printed rows with rows built from the
 * same dwelling. A test sets up a house, changes its inputs where needed, draws a section by
 * number or calls a routine directly, and then reads rows, raw canvas calls or the last section
 * result. Position, columns, font, line height and paging flags are global state, so they have to
 * be set before a routine runs. The openings list is also run in two passes, a measuring pass that
 * records which opening belongs to which page and a drawing pass that relies on those records.
 */
#include "printing/sap2005/AdditionalInformationPages.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PageFurniture.h"
#include "core/print/PainterPrintDevice.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sap2005/Sap2005SectionDispatcher.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/support/Sap970TestDwelling.h"
#include "tests/support/FixedClock.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <gmock/gmock.h>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// A heading row: the label text stays empty and only the three value columns carry a title, so a
// title printed one column off fails the comparison.
PrintedRow titles(const QString& C2, const QString& C3, const QString& C4) {
    return {{}, {}, C2, C3, C4, {}};
}
PrintedRow valueRow(const QString& Text, const QString& Value) {
    return {Text, {}, Value, {}, {}, {}};
}
// The label comes from the worksheet's own table by number, so the tests follow its wording.
// Without a value the row is expected to have an empty value column, as for the rows that merely
// state a fact.
PrintedRow labelRow(int Label, const QString& Value = {}) {
    return valueRow(WorksheetLabel(Label), Value);
}
// Drops the columns and keeps the label texts in order, for tests that ask only whether a row is
// there.
std::vector<QString> texts(const std::vector<PrintedRow>& Rows) {
    std::vector<QString> result;
    for (const PrintedRow& row : Rows)
        result.push_back(row.Text);
    return result;
}

// The additional-information sections of the SAP 2005 rating worksheet (the TER and DER
// worksheets' follow 19 and 38 places on).
constexpr int kConstructionElements = 14;
// Each number is the section's place in the rating worksheet. Adding one or two strides gives its
// place in the other two worksheets: 15 becomes 34 and 53.
constexpr int kDimensions = 15;
constexpr int kWaterHeating = 16;
constexpr int kOpenings = 17;
constexpr int kPrimaryHeating = 18;
constexpr int kSecondaryHeating = 19;
constexpr int kWorksheetStride = 19;

// Adds to the worksheet fixture a way to draw the SAP 9.70 routines, which are called through a
// function pointer instead of by section number. Whatever page state such a routine reads must
// therefore be set by hand here.
class AdditionalInformationPagesTest : public Sap2005WorksheetTest {
protected:
    // A SAP 9.70 routine drawn alone at the top of an emptied page for the section preview, on
    // the columns of the SAP 2005 worksheet.
    std::vector<PrintedRow> drawV97(SectionResult (*Routine)(SAPPageContext&)) {
        int page = 1;
        PrepareReportPage(device, 600, 600, page);
        // Clearing after the page is prepared leaves only the routine's own output in the
        // recording, so the rows returned below hold nothing from the page set-up.
        device.clear();
        gSapReport.SAPSectionPreview = true;
        gSapReport.SAPFirstSectionOnPage = true;
        const WorksheetColumns columns = DispatcherColumns(LeftMarginInches(false));
        gPrint.GlobalPrintX = columns[0];
        for (std::size_t c = 0; c < columns.size(); ++c)
            gPrint.GlobalWorksheetColumns[c] = columns[c];
        // Set after the loop, so this position holds even if the loop has already written index 5.
        // It lies 6.75 inches right of the first column.
        gPrint.GlobalWorksheetColumns[5] = columns[0] + 6.75;
        SetBasePrintFont();
        // The height is measured in the current font, so the base font has to be set first;
        // otherwise the line spacing would follow whatever font the previous drawing left behind.
        gPrint.GlobalLineHeight = TextHeightInches(u"Xy"_s);
        SAPPageContext context;
        context.SectionNumber = 1;
        // Kept in the fixture so that a test can check after the call whether the section was
        // complete or ran out of page.
        lastResult = Routine(context);
        return PrintedRows(device, columns);
    }
};

// The construction element rows of a dwelling: by element type, then in list order.
template <class Dwelling> std::vector<PrintedRow> elementRows(const Dwelling& d) {
    // The expected U-value is the plain number, without the resistance suffix that an element next
    // to an unheated space gets. The helper therefore fits only dwellings whose listed elements
    // have no such resistance.
    std::vector<PrintedRow> rows{
        TextRow(u"Additional information"_s),
        TextRow(u"Construction elements"_s),
        titles(u"Area"_s, u"U-value"_s, u"Perimeter, P/A"_s),
        titles(u"(m²)"_s, u"(W/m²K)"_s, u"(m)"_s),
    };
    const ElementList& elements = *d.ElementCollection;
    // Running over the types outside and the elements inside groups the rows by type while keeping
    // list order within a type. With a wall, a floor and a second wall in the list, both walls
    // come out next to each other. An element whose type lies outside 1 to 19 is not expected at
    // all.
    for (int type = 1; type <= 19; ++type)
        for (int e = 0; e < elements.count(); ++e) {
            const TElement& element = *elements.object(e);
            // An element that contributes no heat loss has no row, so a zero UA is skipped even
            // when the element has an area or a description.
            if (static_cast<int>(element.ElementType) != type || element.getUA() == 0)
                continue;
            const double area = element.getNetArea();
            const double perimeter = element.getPerimeter();
            // The last filled column joins the perimeter and its ratio to the net area: 12 over an
            // area of 48 gives a ratio of 0.25. It stays empty without a perimeter, and a zero
            // area gives a ratio of 0 instead of a division by zero.
            rows.push_back(
                {ElementTypeName(element.ElementType),
                 {},
                 Fixed(area),
                 Fixed(element.getFactoredUvalue()),
                 perimeter > 0 ? Fixed(perimeter) + u", "_s + Fixed(area > 0 ? perimeter / area : 0)
                               : QString(),
                 {}});
            // The description is a row of its own directly below its element, and an empty one
            // leaves no blank row.
            if (!element.Description.isEmpty())
                rows.push_back(TextRow(element.Description));
        }
    return rows;
}

TEST_F(AdditionalInformationPagesTest, SectionsOfEachWorksheetKindRowByRow) {
    useHouse();
    for (const int kind : {2, 1, 0}) {
        SCOPED_TRACE(kind);
        // Kind 2 is the rating worksheet with offset 0, kind 1 gives 19 and kind 0 gives 38, so
        // the construction elements are drawn as sections 14, 33 and 52.
        const int offset = (2 - kind) * kWorksheetStride;
        const TSAP_V98_Dwelling& d = dwellingOfKind(kind);
        // The source of the thermal-bridging coefficient closes the list (by the dwelling's
        // inputs, tested below).
        std::vector<PrintedRow> construction = drawSection(kConstructionElements + offset);
        // The last row is read and removed next, which is undefined on an empty vector, so an
        // empty section has to stop the test here.
        ASSERT_FALSE(construction.empty());
        EXPECT_TRUE(construction.back().Text.startsWith(u"Source of HTB : "_s));
        construction.pop_back();
        EXPECT_THAT(construction, ElementsAreArray(elementRows(d)));
        EXPECT_THAT(
            drawSection(kDimensions + offset),
            ElementsAreArray({TextRow(u"Dimensions"_s), labelRow(215, Fixed(d.LivingArea))}));
        // Rows 190 and 194 are expected without a condition below, and 194 belongs to a store fed
        // by the boiler. If the sample house changed its heater, this stops the test before a
        // confusing row mismatch. Rows 195 and 196 depend on the inputs and are added only when
        // their flags are set.
        ASSERT_EQ(d.TankHeater, HotWaterHeatings::id_BoilerFeedz);
        std::vector<PrintedRow> water{TextRow(u"Water heating energy requirements"_s),
                                      labelRow(216, Fixed(d.HotWaterTankInsulationThickness)),
                                      labelRow(190), labelRow(194)};
        if (d.InsulatedPrimary)
            water.push_back(labelRow(195));
        if (d.zCylinderStat)
            water.push_back(labelRow(196));
        EXPECT_THAT(drawSection(kWaterHeating + offset), ElementsAreArray(water));
    }
}

TEST_F(AdditionalInformationPagesTest, PrimaryAndSecondaryHeatingOfTheHouse) {
    useHouse();
    const TSAP_V98_Dwelling& d = *house;
    // These inputs decide which rows are printed. A SEDBUK source calls for the make, model and
    // declared-value rows, so the full list below is right only while the sample house keeps them.
    ASSERT_EQ(d.SourceOfBoilerEff, SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK);
    ASSERT_TRUE(dwellingOfKind(2).PrimeFanAssisted);
    // The rating worksheet's sections show the ratings dwelling.
    const TSAP_V98_Dwelling& r = dwellingOfKind(2);
    // The whole list is compared in order, so a missing, extra or displaced row fails as well as a
    // wrong value.
    EXPECT_THAT(
        drawSection(kPrimaryHeating),
        ElementsAreArray({
            TextRow(u"Primary space heating"_s),
            TextRow(u"Group : Central heating systems with radiators or underfloor heating"_s),
            TextRow(u"Fuel : "_s + r.PrimeFuelName),
            TextRow(u"Sub-group : "_s + r.PrimeSubGroupName),
            TextRow(u"System : "_s + r.PrimeTypeName),
            TextRow(u"Boiler efficiency based on manufacturer's declared SEDBUK value."_s),
            TextRow(u"Boiler Make : "_s + r.BoilerMake),
            TextRow(u"Boiler Model : "_s + r.BoilerModel),
            TextRow(u"Declared SEDBUK : "_s + Fixed(r.DeclaredSEDBUK)),
            valueRow(u"Space heating efficiency (%)"_s, Fixed(r.Box[83])),
            valueRow(u"Water heating efficiency (%)"_s, Fixed(r.PrimeWaterEff)),
            labelRow(206, QString::number(r.PrimTable4HeatingType)),
            labelRow(207, Fixed(r.PrimeResponc)),
            labelRow(208, QString::number(r.PrimeNumberOfPumps)),
            labelRow(210),
            TextRow(WorksheetLabel(211) + r.PrimeControlsName),
            labelRow(212, QString::number(r.PrimeControl)),
            labelRow(213, Fixed(r.PrimeControlEff)),
            labelRow(214, Fixed(r.PrimeControlTemp)),
        }));
    // With no secondary fraction the section prints nothing at all, and the comparison below would
    // then fail without showing why.
    ASSERT_NE(r.SecondFraction, 0);
    EXPECT_THAT(drawSection(kSecondaryHeating),
                ElementsAreArray({
                    TextRow(u"Secondary space heating"_s),
                    TextRow(u"Group : Room heater systems"_s),
                    TextRow(u"Fuel : "_s + r.SecondFuelName),
                    TextRow(u"Sub-group : "_s + r.SecondSubGroupName),
                    TextRow(u"System : "_s + r.SecondTypeName),
                    valueRow(u"Space heating efficiency (%)"_s, Fixed(r.Box[84])),
                    labelRow(206, QString::number(r.SecondTable4HeatingType)),
                    labelRow(207, Fixed(r.SecondResponc)),
                    labelRow(208, QString::number(r.SecondNumberOfPumps)),
                    labelRow(209, QString::number(r.SecondNumberOfBoilers)),
                    TextRow(WorksheetLabel(211) + r.SecondControlsName),
                    labelRow(212, QString::number(r.SecondControl)),
                    labelRow(213, Fixed(r.SecondControlEff)),
                    labelRow(214, Fixed(r.SecondControlTemp)),
                }));
    EXPECT_EQ(lastResult, SectionResult::Complete);
}

// The source of the thermal-bridging coefficient by the user's value, country and detailing.
TEST_F(AdditionalInformationPagesTest, SourceOfTheThermalBridgingCoefficient) {
    // One case each: the three inputs that decide the wording and the full text expected. The
    // first case sets Scotland and robust details as well as the user's flag, which shows that the
    // user's value takes precedence over both.
    struct Row {
        bool UserEntered;
        Countries Country;
        bool Robust;
        const char* Text;
    } rows[] = {
        {true, Countries::id_Scotland, true, "Source of HTB : user entered 0.08"},
        {false, Countries::id_Scotland, true,
         "Source of HTB : calculated : new dwelling with \"Accredited Construction Details "
         "(Scotland)\""},
        {false, Countries::id_Scotland, false,
         "Source of HTB : calculated : dwelling, detailing is NOT \"Accredited Construction "
         "Details (Scotland)\""},
        {false, Countries::id_Wales, true,
         "Source of HTB : calculated : new dwelling with \"Robust Detailing\""},
        {false, Countries::id_England, false,
         "Source of HTB : calculated : dwelling, detailing is NOT \"Robust\""},
    };
    for (const Row& row : rows) {
        resetForRow();
        useHouse([&row](TSAP_V98_Dwelling& d) {
            d.Country = row.Country;
            d.UserSpecifiedHtb = row.UserEntered;
            // The value is set in every case but may appear only where the flag is set; the
            // calculated cases would show it if the flag were ignored.
            d.UserSpecifiedHtbValue = 0.08;
            // The case without robust details uses the undefined setting, so an unanswered input
            // has to print as not robust.
            d.AllDetailsAreRobust = row.Robust
                                        ? AllDetailsAreRobustType::id_AllDetailsAreRobust
                                        : AllDetailsAreRobustType::id_AllDetailsAreRobustUndefined;
        });
        // The DER worksheet's section shows the house itself.
        EXPECT_EQ(drawSection(kConstructionElements + 2 * kWorksheetStride).back(),
                  TextRow(QString::fromUtf8(row.Text)));
    }
}

// The storage rows by the hot-water system.
TEST_F(AdditionalInformationPagesTest, WaterHeatingRowsFollowTheStore) {
    struct Row {
        const char* Name;
        HouseVariant Change;
        std::vector<int> Labels; // after the insulation thickness (216) when a store is shown
        bool Store;
    };
    // Read together, the cases fix the choice of rows: 191 for a loose jacket and 190 otherwise,
    // then 192, 193 or 194 for single immersion, dual immersion or boiler feed. Rows 195 and 196
    // come with the boiler-fed store, and 197 needs an immersion heater as well as the off-peak
    // flag.
    const std::vector<Row> rows = {
        {"loose jacket, single immersion, off-peak",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterTankInsulationType = Jackets::id_Jacket;
             d.TankHeater = HotWaterHeatings::id_SingleElecImmersion;
             d.OffPeakElecImmers = true;
         },
         {191, 192, 197},
         true},
        {"dual immersion without primary or thermostat rows",
         [](TSAP_V98_Dwelling& d) { d.TankHeater = HotWaterHeatings::id_DualElecImmersion; },
         {190, 193},
         true},
        {"boiler fed with off-peak flag: no off-peak row",
         [](TSAP_V98_Dwelling& d) { d.OffPeakElecImmers = true; },
         {190, 194, 195, 196},
         true},
        {"instantaneous combination boiler: no store rows",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
         },
         {},
         false},
        {"instantaneous at the point of use, off-peak immersion flag",
         [](TSAP_V98_Dwelling& d) {
             // There is no store here, so the thickness, insulation and heater rows disappear, yet
             // the off-peak row stays because it depends on the heater and its flag and not on the
             // store.
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
             d.TankHeater = HotWaterHeatings::id_SingleElecImmersion;
             d.OffPeakElecImmers = true;
         },
         {197},
         false},
    };
    for (const Row& row : rows) {
        // Each case starts from a reset fixture and a newly made house, so a change made by one
        // case cannot reach the next.
        resetForRow();
        useHouse(row.Change);
        const TSAP_V98_Dwelling& d = *house;
        std::vector<PrintedRow> expected{TextRow(u"Water heating energy requirements"_s)};
        if (row.Store)
            expected.push_back(labelRow(216, Fixed(d.HotWaterTankInsulationThickness)));
        for (const int label : row.Labels)
            expected.push_back(labelRow(label));
        // The DER worksheet's section shows the house itself.
        EXPECT_THAT(drawSection(kWaterHeating + 2 * kWorksheetStride), ElementsAreArray(expected))
            << row.Name;
    }
}

// The source of the boiler efficiency: the database rows with the database's age on the clock,
// none of them without the boiler record, the table's default, a declared room heater; a
// community scheme without CHP.
TEST_F(AdditionalInformationPagesTest, PrimaryHeatingBySourceOfEfficiency) {
    // Place 18 plus two strides of 19 is section 56.
    constexpr int kDer = kPrimaryHeating + 2 * kWorksheetStride;
    const QDate database(2025, 12, 1);
    gSapModel.PCDBDate2009 = database;
    const auto fromDatabase = [](TSAP_V98_Dwelling& d) {
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    };
    {
        useHouse(fromDatabase);
        house->Boiler = std::make_unique<TBoiler2005>();
        house->Boiler->Index = 17;
        house->BoilerMaker = std::make_unique<TBoilerMaker2005>();
        house->BoilerMaker->Name = u"Maker"_s;
        // Forty days after 1 December 2025 is 10 January 2026, which counts as one month out of
        // date; twenty days after is 21 December, which does not yet give the row.
        const std::pair<int, bool> ages[] = {{40, true}, {20, false}};
        for (const auto& [days, outOfDate] : ages) {
            TestClock().set(QDateTime(database.addDays(days), QTime(12, 0)));
            const std::vector<QString> printed = texts(drawSection(kDer));
            EXPECT_THAT(
                printed,
                Contains(u"Boiler efficiency based on BRE Boiler Database, date 01/12/2025."_s));
            // Counting instead of searching checks both directions: the row appears exactly once
            // at 40 days and not at all at 20.
            EXPECT_EQ(
                std::ranges::count(printed, u"The BRE Boiler Database is 1 months out of data."_s),
                outOfDate ? 1 : 0)
                << days;
            EXPECT_THAT(printed, Contains(u"Index : 17"_s));
            EXPECT_THAT(printed, Contains(u"Manufacturer : Maker / "_s));
        }
        // The out-of-date row is bold.
        TestClock().set(QDateTime(database.addDays(40), QTime(12, 0)));
        // The loop left the clock at 20 days, where the row is absent, so it is moved back to 40
        // before this drawing. The font is read from the recorded canvas calls, which is why the
        // returned rows are not used.
        drawSection(kDer);
        const std::vector<CanvasCall> calls =
            textCallsStartingWith(u"The BRE Boiler Database is"_s);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(calls.front().Font.Style.testFlag(FontStyle::Bold));
        EXPECT_FALSE(textCalls(u"Index : 17"_s).front().Font.Style.testFlag(FontStyle::Bold));
    }
    resetForRow();
    useHouse(fromDatabase);
    // The source still names the database but there is no record to describe. The section must
    // then leave out the efficiency and index rows and draw the rest without touching the absent
    // record.
    house->Boiler.reset();
    const std::vector<QString> withoutRecord = texts(drawSection(kDer));
    EXPECT_FALSE(std::ranges::any_of(withoutRecord, [](const QString& t) {
        return t.startsWith(u"Boiler efficiency"_s) || t.startsWith(u"Index"_s);
    }));

    resetForRow();
    useHouse(AsOilBoilerWithoutThermostat);
    EXPECT_THAT(texts(drawSection(kDer)),
                Contains(u"Boiler efficiency taken from values in Table 4."_s));

    resetForRow();
    useHouse([](TSAP_V98_Dwelling& d) {
        // With the source undefined, the manufacturer flag of the room heater alone has to bring
        // up the declared-efficiency rows. Test method 2 prints as BS EN 14785, and 72.5 prints
        // with two decimals.
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
        d.PrimaryRoomHeatingUseManuSEDBUK = true;
        d.PrimaryRoomHeatingBoilerMake = u"Stove Co"_s;
        d.PrimaryRoomHeatingBoilerModel = u"S1"_s;
        d.PrimaryRoomHeatingDeclaredSEDBUK = 72.5;
        d.PrimaryRoomHeaterTestMethod = 2;
    });
    const std::vector<QString> declared = texts(drawSection(kDer));
    // The heading is located first because the rows before it are of no interest here. The end of
    // the range is exclusive, so the comparison covers the four rows right after it, in order.
    const auto at = std::ranges::find(
        declared, u"Boiler efficiency based on manufacturer's declared efficiency."_s);
    ASSERT_NE(at, declared.end());
    EXPECT_THAT(
        std::vector(at + 1, at + 5),
        ElementsAreArray({u"Boiler Make : Stove Co"_s, u"Boiler Model : S1"_s,
                          u"Declared efficiency : 72.50"_s, u"BS Test Method : BS EN 14785"_s}));

    resetForRow();
    useHouse([](TSAP_V98_Dwelling& d) {
        // Boilers only, so a CHP fuel row would be wrong, and a community scheme has no sub-group
        // or system row either.
        FillTwoStoreyHouseCommunityHeating(d, CommunityScheme::BoilersOnly);
    });
    const std::vector<PrintedRow> community = drawSection(kDer);
    const std::vector<QString> communityTexts = texts(community);
    EXPECT_FALSE(std::ranges::any_of(communityTexts, [](const QString& t) {
        return t.startsWith(u"CHP Fuel"_s) || t.startsWith(u"Sub-group"_s) ||
               t.startsWith(u"System"_s);
    }));
    EXPECT_THAT(community, Contains(labelRow(254, Fixed(house->Box[82]))));
}

TEST_F(AdditionalInformationPagesTest, NoSecondaryHeatingPrintsNothing) {
    useHouse([](TSAP_V98_Dwelling& d) {
        d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
        d.SecondSubGroupName.clear();
        d.SecondTypeName.clear();
    });
    // The fraction is not set by the test; it has to come out as 0 once the group is undefined,
    // and that is what leaves the section empty.
    ASSERT_EQ(house->SecondFraction, 0);
    EXPECT_TRUE(drawSection(kSecondaryHeating + 2 * kWorksheetStride).empty());
    // An empty section still reports itself complete. A result of page full would ask for another
    // page although there is nothing left to draw.
    EXPECT_EQ(lastResult, SectionResult::Complete);
}

// A perimeter over a zero area prints 0; a heat-loss perimeter of an element is listed with its
// ratio; an element with an unheated-space resistance shows it.
TEST_F(AdditionalInformationPagesTest, ElementPerimetersAndResistances) {
    useHouse([](TSAP_V98_Dwelling& d) {
        TElement& first = *d.ElementCollection->object(0);
        first.SetPerimeter(12);
        first.SetThermalResOfUnheatedSpace(0.5);
    });
    const TElement& first = *house->ElementCollection->object(0);
    const std::vector<PrintedRow> rows = drawSection(kConstructionElements + 2 * kWorksheetStride);
    // Rows are ordered by type, so the element's index in the collection does not give its row.
    // The type name alone could match several elements, hence the net area is compared too.
    const auto found = std::ranges::find_if(rows, [&first](const PrintedRow& row) {
        return row.C2 == Fixed(first.getNetArea()) &&
               row.Text == ElementTypeName(first.ElementType);
    });
    ASSERT_NE(found, rows.end());
    EXPECT_EQ(found->C3, Fixed(first.getFactoredUvalue()) + u" (Ru=0.50)"_s);
    EXPECT_EQ(found->C4, Fixed(12) + u", "_s + Fixed(12 / first.getNetArea()));
}

// The openings of the house on their own columns; a SAP 9.70 dwelling names compass points.
TEST_F(AdditionalInformationPagesTest, OpeningRowsOfBothGenerations) {
    useHouse();
    // The openings use columns of their own, so the worksheet's row reader does not fit and the
    // raw texts on the device are searched instead.
    drawAlone(kOpenings + 2 * kWorksheetStride);
    const QStringList printed = device.texts();
    EXPECT_THAT(printed, Contains(u"Windows, doors and rooflights"_s));
    for (const char* title : {"Orientation", "Frame type", "Air gap", "U-value", "(W/m²K)"})
        EXPECT_THAT(printed, Contains(QString::fromUtf8(title)));
    // The wall is looked up by its type and identifier instead of a fixed index, so the test does
    // not depend on where the collection places it.
    const TGlassElementV98& window =
        *house->ElementCollection
             ->object(house->ElementCollection->indexOf(
                 ElementSortKey(ElementTypes::id_ExposedWall, TwoStoreyHouse::FrontWallGuid)))
             ->GlassCollection->object(0)
             ->v98();
    EXPECT_THAT(printed, Contains(Fixed(window.GetGlassUvalue(true))));
    EXPECT_THAT(printed, Contains(u"Front"_s));

    resetForRow();
    addAndSelect(MakeSap970House());
    const std::vector<PrintedRow> old = drawV97(DrawV97InfoOpenings);
    int compass = 0;
    // Only texts that are exactly a compass point count, so a longer text containing the word is
    // not taken for an orientation.
    for (const CanvasCall& call : device.calls())
        if (call.Text == u"South"_s || call.Text == u"North"_s)
            ++compass;
    EXPECT_EQ(compass, 2) << "the two windows";
    EXPECT_EQ(lastResult, SectionResult::Complete);
}

// The SAP 9.70 twins: no thermal-bridging source row; a dwelling in the Republic of Ireland prints
// its heating classes only.
TEST_F(AdditionalInformationPagesTest, Sap970Twins) {
    TDwelling& d = addAndSelect(MakeSap970House());
    {
        // Messages are held back for the recalculation only; the guard ends with this block,
        // before the first drawing.
        const SuppressMessagesGuard quiet;
        // The drawn rows and the expected ones both read calculated results, such as the net areas
        // and box 84, so the calculation has to come before them.
        d.Recalc(false);
    }
    EXPECT_THAT(drawV97(DrawV97InfoConstructionElements), ElementsAreArray(elementRows(d)));
    EXPECT_THAT(drawV97(DrawV97InfoDimensions),
                ElementsAreArray(
                    {TextRow(u"Dimensions"_s), labelRow(215, Fixed(Sap970House::LivingArea))}));
    EXPECT_THAT(drawV97(DrawV97InfoWaterHeating),
                ElementsAreArray({TextRow(u"Water heating energy requirements"_s),
                                  labelRow(216, Fixed(Sap970House::FoamThickness)), labelRow(190),
                                  labelRow(194), labelRow(195), labelRow(196)}));
    const std::vector<QString> secondary = texts(drawV97(DrawV97InfoSecondaryHeating));
    EXPECT_THAT(secondary, Contains(u"System : "_s + Sap970House::SecondType));
    EXPECT_THAT(drawV97(DrawV97InfoSecondaryHeating),
                Contains(valueRow(u"Space heating efficiency (%)"_s, Fixed(d.Box[84]))));

    // Changed after the calculation and without another one: the section is expected to choose its
    // short form from the country and the two class numbers as they stand. System 2 and controls 3
    // select the two long texts below.
    d.Country = Countries::id_SoutherIreland;
    d.SI_HeatingSystem = 2;
    d.SI_HeatingControls = 3;
    EXPECT_THAT(
        drawV97(DrawV97InfoPrimaryHeating),
        ElementsAreArray({TextRow(u"Primary space heating"_s),
                          TextRow(u"Heating system : Solid-fuel fired radiator based system with "
                                  "boiler external to heated space; Electricaire or equivalent "
                                  "warm-air system."_s),
                          TextRow(u"Heating controls : Full time and temperature zone control (at "
                                  "least two zones)."_s)}));
}

// The openings list over pages, as the page routine lays it out and draws it: every opening on
// exactly one page, and an opening taller than an empty page placed alone on its page instead of
// being sent on for ever.
TEST_F(AdditionalInformationPagesTest, OpeningsRunOnOverPagesOnceEach) {
    constexpr int kWindows = 150;
    useHouse([](TSAP_V98_Dwelling& d) { withManyWindows(d, kWindows); });
    // One opening whose description alone is taller than a page.
    TElement& front = *house->ElementCollection->object(house->ElementCollection->indexOf(
        ElementSortKey(ElementTypes::id_ExposedWall, TwoStoreyHouse::FrontWallGuid)));
    QString tall;
    // 120 rounds of four sentences give 480 sentences in one description, more than a page can
    // hold however the lines wrap.
    for (int line = 0; line < 120; ++line)
        tall += u"A long description that goes on and on. "_s.repeated(4);
    front.GlassCollection->object(3)->v98()->ChangeDescription(tall);

    // Runs the openings routine for one page, either measuring or drawing. Both passes get the
    // same page, font and line height, because a difference would make the drawn rows disagree
    // with the places recorded while measuring.
    const auto callSection = [this](int Page, bool Measure) {
        int page = Page;
        PrepareReportPage(device, 600, 600, page);
        device.clear();
        gPrint.GlobalMeasureOnly = Measure;
        // The preview draws everything on one sheet, so it has to be off for the routine to stop
        // at the bottom of a page. The section also counts as first on each page, which is what
        // lets an opening taller than the page be placed there.
        gSapReport.SAPSectionPreview = false;
        gSapReport.SAPFirstSectionOnPage = true;
        gPrint.GlobalPrintX = LeftMarginInches(false);
        gPrint.GlobalWorksheetColumns[0] = gPrint.GlobalPrintX;
        SetBasePrintFont();
        gPrint.GlobalLineHeight = TextHeightInches(u"Xy"_s);
        SAPPageContext context;
        context.PageNumber = Page;
        return DrawV98InfoOpenings(context);
    };
    // The measuring pass adds to both global lists, so entries from an earlier run would be taken
    // for openings already placed.
    gSapReport.SAPWindowRowKeys.clear();
    gSapReport.SAPPageStarts.clear();
    int pages = 0;
    // Starting from page full makes the loop run at least once. It measures page after page until
    // the section is complete, and the limit of 40 turns a section that never finishes into a
    // failed test instead of a hang.
    for (SectionResult result = SectionResult::PageFull;
         result == SectionResult::PageFull && pages < 40;) {
        ++pages;
        gSapReport.SAPPageStarts.append(QString::number(kOpenings));
        result = callSection(pages, true);
    }
    ASSERT_LT(pages, 40) << "the dry run does not end";
    EXPECT_GE(pages, 3);
    std::map<QString, int> drawn;
    for (int page = 1; page <= pages; ++page) {
        callSection(page, false);
        // Texts are counted over all pages. A wrapped text is cut to 20 characters so that the
        // huge description becomes a short key; other texts count whole, so that numbered openings
        // stay apart.
        for (const CanvasCall& call : device.calls())
            if (call.Text.startsWith(u"Opening "_s) || call.Text.startsWith(u"A long"_s))
                ++drawn[call.Kind == CanvasCallKind::WrappedText ? call.Text.left(20) : call.Text];
    }
    gPrint.GlobalMeasureOnly = false;
    // The tall description replaced the text of one opening, so the 150 keys are 149 numbered
    // openings and the long one.
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(kWindows));
    for (const auto& [text, count] : drawn)
        EXPECT_EQ(count, 1) << text.toStdString();
    // Each opening recorded on one page only.
    QSet<QString> identities;
    // The part before the first bar is dropped, so the same opening recorded on two pages gives
    // the same identity twice. The set would then be smaller than the list, which the next check
    // catches.
    for (const QString& key : gSapReport.SAPWindowRowKeys)
        identities.insert(key.section(u'|', 1));
    EXPECT_EQ(identities.size(), gSapReport.SAPWindowRowKeys.size());
    // At least, not exactly, since the house has windows of its own besides the added ones.
    EXPECT_GE(identities.size(), kWindows);
}

// The six sections of the DER worksheet as the section preview draws them, one below the other
// on one tall image, kept for a person to look at.
TEST_F(AdditionalInformationPagesTest, SectionPreviewImage) {
    useHouse([](TSAP_V98_Dwelling& d) { withManyWindows(d, 3); });
    // The image is made only on request: without a folder in this variable the test is skipped.
    const QString folder = qEnvironmentVariable("CALVIX_KEEP_REPORT_PDFS");
    if (folder.isEmpty())
        GTEST_SKIP() << "CALVIX_KEEP_REPORT_PDFS names no folder for the image";
    constexpr int kDpi = 72;
    // At 72 dots an inch the sheet is 595 by 1728 pixels, which is A4 width and 24 inches high,
    // enough to stack all six sections.
    QImage image(static_cast<int>(8.27 * kDpi), 24 * kDpi, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterPrintDevice canvas(painter);
        int page = 1;
        PrepareReportPage(canvas, kDpi, kDpi, page);
        gSapReport.SAPSectionPreview = true;
        // Set after the page is prepared, so that the limit suits the tall sheet, leaving half an
        // inch at its foot.
        gPrint.GlobalPageBottomLimit = 23.5;
        gPrint.GlobalPrintX = LeftMarginInches(false);
        gPrint.GlobalWorksheetColumns[0] = gPrint.GlobalPrintX;
        // Sections 52 to 57 in order. The print position is set once before the loop, so each
        // section continues below the last, and only section 52 counts as first on the page.
        for (int section = kConstructionElements + 2 * kWorksheetStride;
             section <= kSecondaryHeating + 2 * kWorksheetStride; ++section) {
            gSapReport.SAPFirstSectionOnPage =
                section == kConstructionElements + 2 * kWorksheetStride;
            SAPPageContext context;
            context.SectionNumber = section;
            context.PageNumber = 1;
            EXPECT_EQ(DrawSAP2005Section(context), SectionResult::Complete) << section;
        }
        // The canvas is a local of this block, so the global pointer is cleared before it goes out
        // of scope. The block also ends the painter before the image is saved.
        SetPrintCanvas(nullptr);
    }
    EXPECT_TRUE(image.save(QDir(folder).filePath(u"sap2005-additional-information.png"_s)));
}

} // namespace
