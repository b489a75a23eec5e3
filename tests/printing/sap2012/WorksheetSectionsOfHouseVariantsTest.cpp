// Sections 9 to 13 of the worksheets of the shared SAP 2012 house's variants, each variant built
// as inputs by its builder (Sap2012TestVariants.h) and calculated by the worksheet run, drawn on
// the recording device and compared row by row: labels, boxes, which rows appear and their values
// as the run gave them. The comments give the sums each table was checked by.

#include "printing/sap2012/WorksheetTitle.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/printing/sap2012/Sap2012WorksheetTestSupport.h"
#include "tests/sap2012/support/Sap2012TestVariants.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace {

using ::testing::ElementsAreArray;
using Lines = std::vector<WorksheetLine>;

// A line written as the recording device shows it: the cells label|text|c1|c2|c3 joined by "|"
// and the box.
WorksheetLine L(const char* Cells, const char* Box = "") {
    // The text is cut at each "|" and the cells are taken by position, so the number of bars
    // decides the column: "Total energy cost||||429.95" puts the value in c3, while "Distribution
    // loss factor|||1.10" puts it in c2. QStringList::value gives an empty string past the end of
    // the list, so trailing cells can be left out. A sixth cell would be dropped without notice,
    // and a label cannot itself contain a bar. The text is read as UTF-8 because the labels hold
    // signs such as £, ², µ and ×.
    const QStringList cells = QString::fromUtf8(Cells).split(u'|');
    return Row(cells.value(0), cells.value(1), cells.value(2), cells.value(3), cells.value(4),
               QString::fromLatin1(Box));
}

// A monthly row of the worksheet dwelling: its month cells and box.
WorksheetLine months(const std::array<double, 12>& Values, Shown Months, const char* Box) {
    // The expected cells are formatted from the run's own monthly array, so a row built here
    // checks which array is drawn, over which months and in which box. It does not check the
    // monthly figures themselves; those are covered through the annual totals written as numbers
    // in the cases.
    return Cells(MonthTexts(Values, Months), QString::fromLatin1(Box));
}

// The target emission rate as the actual dwelling gives it ("n/a" while its input check has
// findings, as the test dwellings without an address and fuel prices have).
WorksheetLine targetRow(const TSAP_V99_Dwelling& Worksheet) {
    // The value is read from the parent dwelling after the run, not written as a number. A case
    // using this row therefore checks its label, its box and its place among the other rows, and
    // would still pass if the target itself changed.
    return Row(QStringLiteral("Target Carbon Dioxide Emission Rate (TER)"), {}, {}, {},
               Worksheet.ParentSAP_V99_Dwelling->getTCERAsStr(), QStringLiteral("273"));
}

// The lines of the community form of section 9 that the house's variants print alike: the fixed
// fans and pumps rows at 0 (the house has no mechanical ventilation, warm air, solar or waste
// water heat recovery), its lighting and no Appendix Q technology.
Lines communityFansAndLighting() {
    // The rows sit between the distribution electricity (313) and the total (338) in both full
    // community tables. The lighting is the one amount here that is not 0, and it enters the
    // total: for the boiler scheme 3622.11 + 2417.37 + 60.39 + 593.74 = 6693.61. The two Appendix
    // Q rows keep their empty brackets, where a technology's fuel name would stand, because the
    // labels are compared as whole strings.
    return {
        L("Electricity for pumps and fans within dwelling:"),
        L("Electricity for pumps, fans and electric keep-hot"),
        L("  mechanical ventilation - balanced, extract or positive input from outside "
          "(SFP=2.00)||||0.00",
          "330a"),
        L("  warm air heating system fans||||0.00", "330b"),
        L("  pump for solar water heating||||0.00", "330g"),
        L("  pump for waste water heat recovery||||0.00", "330h"),
        L("Total electricity for the above, kWh/year||||0.00", "331"),
        L("Electricity for lighting (75.00% fixed LEL)||||593.74", "332"),
        L("Energy saving/generation technologies"),
        L("Appendix Q - "),
        L("   Energy saved or generated ():||||0.000", "336a"),
        L("   Energy used ():||||0.000", "337a"),
    };
}

// Lines of the parts in order.
Lines joined(std::initializer_list<Lines> Parts) {
    // The parts are copied, since the elements of an initializer_list are const and cannot be
    // moved from. Their order is kept, which matters because the result is compared position by
    // position.
    Lines all;
    for (const Lines& part : Parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Rows From to To (by their labels, both included; nullptr: from the first or to the last) of a
// section (9 to 13) of the worksheet of a calculation kind of a variant of the house.
struct VariantSection {
    // Given to SCOPED_TRACE, so a failure inside the loop of expectSections tells which row of the
    // table it belongs to.
    const char* Name;
    // A plain function pointer without arguments. A builder that has to be given a base house, as
    // in MakeScottishHouse2012(MakeCommunityChpHouse2012()), is wrapped in a lambda without
    // captures, which converts to this type; a lambda with captures would not compile here.
    std::unique_ptr<TSAP_V99_Dwelling> (*Make)();
    // The number goes both to the section being drawn and to dwellingOfKind, so the rows and the
    // dwelling handed to Expected belong to the same calculation. In the tables below, kind 0 ends
    // in the dwelling emission rate, 1 in the target of the notional dwelling, 2 carries the SAP
    // rating and 8 the run of the EPC costs. Full-section cases must pass the same number to
    // WorksheetTitle.
    int Kind;
    int Section;
    // From and To must equal the drawn label exactly, leading and double spaces included, because
    // rowsBetween compares whole strings. Choose a label that does not occur earlier in the
    // section, as the first match is taken.
    const char* From;
    const char* To;
    // Called after the variant has been calculated and drawn, so it may read results such as
    // Monthly.Box98 from the dwelling. Cases that write out their figures leave the parameter
    // unnamed.
    Lines (*Expected)(const TSAP_V99_Dwelling& Worksheet);
};

// The cut is made by two searches in drawing order, the second starting where the first ended. A
// From label that is not found gives an empty list, and a To label that is not found gives
// everything up to the end of the section. Either way the comparison with the expected rows fails,
// so a renamed or vanished label does not pass silently.
Lines rowsBetween(const Lines& All, const char* From, const char* To) {
    // Builds the predicate for one label. It is called only for a label that is not null, because
    // both uses below test the pointer first.
    const auto labelled = [](const char* Label) {
        return [Label](const WorksheetLine& l) {
            // Monthly rows are passed over, so a bound can only be a row of ordinary cells.
            // Equality is on the whole first cell: "Efficiency of main heating system" does not
            // stop at "Efficiency of main heating system 2", and "Water heating" does not stop at
            // "Water heating fuel". The other cells are ignored, so "Annual totals" finds the row
            // that also holds "kWh/year".
            return l.Months.isEmpty() && l.Cells.value(0) == QString::fromUtf8(Label);
        };
    };
    const auto first = From ? std::ranges::find_if(All, labelled(From)) : All.begin();
    if (first == All.end())
        return {};
    // The search begins at the From row itself, not at the start of the section, so a To label
    // that also occurs earlier is not picked up and the range cannot run backwards. Equal From and
    // To labels would give a single row.
    auto last = To ? std::find_if(first, All.end(), labelled(To)) : All.end();
    // Turns the found row into the past-the-end position, which is what includes To in the result.
    // When nothing was found, or To is null, the iterator is already at the end and must not be
    // advanced.
    if (last != All.end())
        ++last;
    return Lines(first, last);
}

// Adds a table-driven check to the worksheet fixture. Each test below fills an array of
// VariantSection and hands it to expectSections, which builds, calculates, draws and compares one
// entry after another, so a new variant or section needs only a new entry.
class Sap2012HouseVariantSectionsTest : public Sap2012WorksheetTest {
protected:
    // Every entry gets a freshly built house, even where several entries name the same builder, so
    // no entry depends on what an earlier one calculated or drew. EXPECT_THAT does not stop the
    // test, so the remaining entries still run after a mismatch.
    void expectSections(std::span<const VariantSection> Cases) {
        for (const VariantSection& c : Cases) {
            SCOPED_TRACE(c.Name);
            // The fixture lives for the whole test while the loop goes through many houses, so its
            // state is reset before the next house is built and drawn.
            resetForRow();
            std::unique_ptr<TSAP_V99_Dwelling> made = c.Make();
            // The country has to be read before the std::move below, which leaves this pointer
            // null. The notional products are added for Scottish houses alone, and before the
            // variant is handed to the fixture, so they are in place when it is used.
            if (made->Country == Countries::id_Scotland)
                AddScottishNotionalProducts();
            useVariant(std::move(made));
            // The whole section is drawn even when the case looks at a few rows; the cut is made
            // afterwards on the recorded lines.
            const Lines all = drawSection(WorksheetSection9To13(c.Kind, c.Section));
            // ElementsAreArray demands the same rows in the same order and the same number of
            // them, so an extra row inside the range fails as surely as a wrong value. The
            // expected rows are built here, after the drawing, because some are read from the
            // calculated dwelling.
            EXPECT_THAT(rowsBetween(all, c.From, c.To),
                        ElementsAreArray(c.Expected(dwellingOfKind(c.Kind))));
        }
    }
};

// The community scheme of CHP (0.40 of the heat) and boilers (0.60), the gas fire heating 0.10 of
// the space: the heat of each source is (98) or (64) x its share x 1.10 of distribution loss, its
// cost at the Table 12 price of CHP heat or boiler heat, the CHP's fuel its heat over the heat
// efficiency 75 / 2.8 x 1.8 = 48.21 % with the electricity of 26.79 % of it credited, the boilers'
// fuel their heat over 88 %; the totals are the sums of their rows.
TEST_F(Sap2012HouseVariantSectionsTest, CommunitySchemeWithChp) {
    // The first four entries follow one run of kind 2 through sections 9 to 12, so a change in one
    // figure carries on: the 1303.96 kWh of CHP space heat (307a) is priced in section 10 and
    // divided by the heat efficiency in section 12. The last entry is kind 8, with its own space
    // heat demand. All five compare whole sections, title included.
    const VariantSection cases[] = {
        {"energy requirements", MakeCommunityChpHouse2012, 2, 9, nullptr, nullptr,
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The double braces open the list of parts and then the first part. The shares
             // multiply down the table: 0.90 x 0.40 = 0.36 (304a), and 3292.82 x 0.36 x 1.10 =
             // 1303.96 (307a). The secondary fuel is 3292.82 x 0.10 / 0.58 = 567.73. The
             // distribution electricity is a hundredth of the four heats, 5677.27 x 0.01 = 56.77,
             // and it is counted in the total (338) with the heats, the secondary fuel and the
             // lighting.
             return joined(
                 {{
                      Only(WorksheetTitle(2)),
                      L("9b. Energy requirements"),
                      L("||||kWh/year"),
                      L("Fraction of space heat from secondary system|||0.10", "301"),
                      L("Fraction of space heat from community system|||0.90", "302"),
                      L("Fraction of community heat from CHP|||0.40", "303a"),
                      L("Fraction of community heat from Boilers|||0.60", "303b"),
                      L("Fraction of total space heat from CHP|||0.36", "304a"),
                      L("Fraction of total space heat from Boilers|||0.54", "304b"),
                      L("Factor for control and charging method for community space heating|||1.00",
                        "305"),
                      L("Factor for charging method for community water heating|||1.00", "305a"),
                      L("Distribution loss factor|||1.10", "306"),
                      L("Space heating"),
                      L("Annual space heating requirement|||3292.82", "98"),
                      L("Space heat from CHP||||1303.96", "307a"),
                      L("Space heat from Boilers||||1955.94", "307b"),
                      L("Efficiency of secondary heating system|||58.00", "308"),
                      L("Space heating fuel for secondary system||||567.73", "309"),
                      L("Water heating"),
                      L("Annual water heating requirement|||2197.61", "64"),
                      L("Water heat from CHP||||966.95", "310a"),
                      L("Water heat from Boilers||||1450.42", "310b"),
                      L("Other energy"),
                      L("Electrical energy for heat distribution||||56.77", "313"),
                  },
                  communityFansAndLighting(),
                  {
                      L("Total delivered energy for all uses||||6895.50", "338"),
                  }});
         }},
        {"fuel costs", MakeCommunityChpHouse2012, 2, 10, nullptr, nullptr,
         [](const TSAP_V99_Dwelling&) -> Lines {
             // Prices are in pence and costs in pounds, so 1303.96 x 2.970 / 100 = 38.73. The heat
             // delivered is priced here, not the fuel burnt for it. The total is 38.73 + 82.93 +
             // 19.76 + 28.72 + 61.50 + 78.31 + 120.00 = 429.95. The lighting row prints its energy
             // to three decimals while the heat rows print two, and the text comparison depends on
             // that.
             return {
                 Only(WorksheetTitle(2)),
                 L("10b. Fuel costs using Table 12 prices"),
                 L("||kWh/year|Fuel price|£/year"),
                 L("|||p/kWh"),
                 L("Space heating from CHP||1303.96|2.970|38.73", "340a"),
                 L("Space heating from Boilers||1955.94|4.240|82.93", "340b"),
                 L("Space heating (secondary)||567.73|3.480|19.76", "341"),
                 L("Water heating from CHP||966.95|2.970|28.72", "342a"),
                 L("Water heating from Boilers||1450.42|4.240|61.50", "342b"),
                 L("Mech vent fans||0.00|0.000|0.00", "349"),
                 L("Warm air heating system fans||0.00|0.000|0.00", "349"),
                 L("Pump for solar water heating||0.00|0.000|0.00", "349"),
                 L("Electricity for lighting||593.739|13.190|78.31", "350"),
                 L("Additional standing charges ||||120.00", "351"),
                 L("Electricity generated - PVs||0.000|0.000|0.00", "352"),
                 L("Appendix Q - "),
                 L("  Energy saved or generated ():||0.000|0.000|0.00", "353"),
                 L("  Energy used ():||0.000|0.000|0.00", "354"),
                 L("Total energy cost||||429.95", "355"),
             };
         }},
        {"SAP rating", MakeCommunityChpHouse2012, 2, 11, nullptr, nullptr,
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The figures follow from the 429.95 of section 10 and the floor area of 96 m2:
             // 429.95 x 0.42 / (96 + 45) = 1.28, and 100 - 13.95 x 1.2807 = 82.13. The value and
             // the rounded rating share the box 358, so the two rows are told apart by their
             // labels.
             return {
                 Only(WorksheetTitle(2)),
                 L("11b. SAP rating"),
                 L("Energy cost deflator||||0.42", "356"),
                 L("Energy cost factor (ECF)||||1.28", "357"),
                 L("SAP value ||||82.13", "358"),
                 L("SAP rating ||||82.00", "358"),
                 L("SAP band||||B"),
             };
         }},
        {"carbon dioxide emissions", MakeCommunityChpHouse2012, 2, 12, nullptr, nullptr,
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The CHP fuel for space heating is 1303.96 / 0.4821 = 2704.51 kWh, and 26.79 % of
             // it, 724.42 kWh, is credited at the electricity factor. Both boiler heats share one
             // row: (1955.94 + 1450.42) / 0.88 = 3870.86. The community rows sum to 1228.16;
             // secondary heating and lighting bring this to 1658.94, and over 96 m2 to 17.28. The
             // environmental value is 100 - 1.34 x 1658.94 / 141 = 84.23.
             return {
                 Only(WorksheetTitle(2)),
                 L("12b. Carbon dioxide emissions"),
                 L("||Energy|Emission factor|Emissions"),
                 L("||kWh/year|kg CO2/kWh|kg CO2/year"),
                 L("Electrical efficiency of CHP unit - 26.79%", "361"),
                 L("Heat efficiency of CHP unit - 48.21%", "362"),
                 L("Space heating from CHP||2704.51|0.2160|584.17", "363"),
                 L("  less credit emissions for electricity||-724.42|0.5190|-375.97", "364"),
                 L("Water heating from CHP||2005.52|0.2160|433.19", "365"),
                 L("  less credit emissions for electricity||-537.19|0.5190|-278.80", "366"),
                 L("Efficiency of Boilers - 88.00%", "367b"),
                 L("CO2 emissions from Boilers||3870.86|0.2160|836.11", "368"),
                 L("Electrical energy for heat distribution||56.77|0.5190|29.46", "372"),
                 L("Total CO2 associated with community systems||||1228.16", "373"),
                 L("Space heating, secondary||567.73|0.2160|122.63", "374"),
                 L("Total CO2 associated with space and water heating||||1350.79", "376"),
                 L("Electricity for pumps and fans||0.00|0.519|0.00", "378"),
                 L("Electricity for lighting||593.74|0.519|308.15", "379"),
                 L("Electricity generated - PVs||0.00|0.519|0.00", "380"),
                 L("Electricity generated - µCHP||0.00|0.000|0.00", "380"),
                 L("Appendix Q - "),
                 L("   Energy saved ():||0.00|0.000|0.00", "381"),
                 L("   Energy used ():||0.00|0.000|0.00", "382"),
                 L("Total CO2, kg/year||||1658.94", "383"),
                 L("||||kg/m²/year"),
                 L("CO2 emissions per m²||||17.28", "384"),
                 L("EI value||||84.23", "384a"),
                 L("EI rating||||84", "385"),
                 L("EI band||||B"),
                 L("Calculation of stars for heating and DHW"),
                 L("Main heating energy efficiency"),
                 L("Main heating environmental impact"),
                 L("Water heating energy efficiency"),
                 L("Water heating environmental impact"),
             };
         }},
        {"primary energy of the EPC costs", MakeCommunityChpHouse2012, 8, 13, nullptr, nullptr,
         [](const TSAP_V99_Dwelling&) -> Lines {
             // Compared with kind 2, the space heat is larger while the water heating fuel from
             // the CHP is the same 2005.52 kWh. The working is that of section 12 with primary
             // energy factors: 5547.86 x 1.2200 = 6768.39, less the credit of 4562.12. The single
             // boiler row again covers space and water. The end figure is 12277.45 + 1822.78 =
             // 14100.22 before rounding of the parts, or 146.88 over 96 m2.
             return {
                 Only(WorksheetTitle(8)),
                 L("13b. Primary energy"),
                 L("||Energy|Primary|P. Energy"),
                 L("||kWh/year|factor|(kWh/year)"),
                 L("Electrical efficiency of CHP unit - 26.79%", "361"),
                 L("Heat efficiency of CHP unit - 48.21%", "362"),
                 L("Space heating from CHP||5547.86|1.2200|6768.39", "363"),
                 L("  less credit emissions for electricity||-1486.03|3.0700|-4562.12", "364"),
                 L("Water heating from CHP||2005.52|1.2200|2446.73", "365"),
                 L("  less credit emissions for electricity||-537.19|3.0700|-1649.18", "366"),
                 L("Efficiency of Boilers - 88.00%", "367b"),
                 L("CO2 emissions from Boilers||6207.63|1.2200|7573.30", "368"),
                 L("Electrical energy for heat distribution||91.05|3.0700|279.51", "372"),
                 L("Total primary energy  associated with community systems||||10856.63", "373"),
                 L("Space heating, secondary||1164.60|1.2200|1420.82", "374"),
                 L("Total primary energy  associated with space and water heating||||12277.45",
                   "376"),
                 L("Electricity for pumps/fans||0.00|3.070|0.00", "267"),
                 L("Electricity for lighting||593.74|3.070|1822.78", "268"),
                 L("Electricity generated - PV||0.00|3.070|0.00", "269"),
                 L("Electricity generated - µCHP||0.00|0.000|0.00", "269"),
                 L("Electricity generated - wind||0.00|3.070|0.00", "269"),
                 L("New energy-saving technology : "),
                 L("   Energy saved ():||0.00|0.000|0.00", "270"),
                 L("   Energy used ():||0.00|0.000|0.00", "271"),
                 L("Primary energy kWh/year||||14100.22", "272"),
                 L("Primary energy kWh/m²/year||||146.88", "273"),
             };
         }},
    };
    expectSections(cases);
}

// The scheme of boilers alone and no secondary heating: the fixed rows of the community form
// printed at 0, the single source lettered "a" in each list, no secondary row in the emissions.
TEST_F(Sap2012HouseVariantSectionsTest, CommunitySchemeOfBoilers) {
    // Sections 9 and 12 are compared whole, because there the absence of rows is the point: no CHP
    // rows, no second source and, in the emissions, no secondary row. The costs and primary energy
    // are cut to the rows that differ in kind from the CHP scheme.
    const VariantSection cases[] = {
        {"energy requirements", MakeCommunityBoilersHouse2012, 2, 9, nullptr, nullptr,
         [](const TSAP_V99_Dwelling&) -> Lines {
             // With one source carrying the full share, the heats are the requirements times the
             // distribution loss: 2197.61 x 1.10 = 2417.37 for water. The secondary efficiency and
             // fuel print as 0 instead of disappearing, so nothing here may depend on dividing by
             // that efficiency. The letters follow the position of the source in the list, which
             // is why the boilers are 303a, 307a and 310a here but 303b, 307b and 310b beside a
             // CHP.
             return joined(
                 {{
                      Only(WorksheetTitle(2)),
                      L("9b. Energy requirements"),
                      L("||||kWh/year"),
                      L("Fraction of space heat from secondary system|||0.00", "301"),
                      L("Fraction of space heat from community system|||1.00", "302"),
                      L("Fraction of community heat from Boilers|||1.00", "303a"),
                      L("Fraction of total space heat from Boilers|||1.00", "304a"),
                      L("Factor for control and charging method for community space heating|||1.00",
                        "305"),
                      L("Factor for charging method for community water heating|||1.00", "305a"),
                      L("Distribution loss factor|||1.10", "306"),
                      L("Space heating"),
                      L("Annual space heating requirement|||3292.82", "98"),
                      L("Space heat from Boilers||||3622.11", "307a"),
                      L("Efficiency of secondary heating system|||0.00", "308"),
                      L("Space heating fuel for secondary system||||0.00", "309"),
                      L("Water heating"),
                      L("Annual water heating requirement|||2197.61", "64"),
                      L("Water heat from Boilers||||2417.37", "310a"),
                      L("Other energy"),
                      L("Electrical energy for heat distribution||||60.39", "313"),
                  },
                  communityFansAndLighting(),
                  {
                      L("Total delivered energy for all uses||||6693.61", "338"),
                  }});
         }},
        {"fuel costs", MakeCommunityBoilersHouse2012, 2, 10, "Space heating from Boilers",
         "Water heating from Boilers",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The secondary row stays in the cost table at zero energy and a zero price, unlike
             // in section 12. The two heats are priced at the boiler rate, for example 3622.11 x
             // 4.240 / 100 = 153.58.
             return {
                 L("Space heating from Boilers||3622.11|4.240|153.58", "340a"),
                 L("Space heating (secondary)||0.00|0.000|0.00", "341"),
                 L("Water heating from Boilers||2417.37|4.240|102.50", "342a"),
             };
         }},
        {"carbon dioxide emissions", MakeCommunityBoilersHouse2012, 2, 12, nullptr, nullptr,
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The boilers' fuel is (3622.11 + 2417.37) / 0.90 = 6710.53 kWh, which at 0.2160
             // gives 1449.47 kg. Without secondary heating the totals in boxes 373 and 376 are
             // equal, 1480.82. The lighting adds 308.15 to reach 1788.97, and 1788.97 / 96 =
             // 18.64.
             return {
                 Only(WorksheetTitle(2)),
                 L("12b. Carbon dioxide emissions"),
                 L("||Energy|Emission factor|Emissions"),
                 L("||kWh/year|kg CO2/kWh|kg CO2/year"),
                 L("Efficiency of Boilers - 90.00%", "367a"),
                 L("CO2 emissions from Boilers||6710.53|0.2160|1449.47", "368"),
                 L("Electrical energy for heat distribution||60.39|0.5190|31.34", "372"),
                 L("Total CO2 associated with community systems||||1480.82", "373"),
                 L("Total CO2 associated with space and water heating||||1480.82", "376"),
                 L("Electricity for pumps and fans||0.00|0.519|0.00", "378"),
                 L("Electricity for lighting||593.74|0.519|308.15", "379"),
                 L("Electricity generated - PVs||0.00|0.519|0.00", "380"),
                 L("Electricity generated - µCHP||0.00|0.000|0.00", "380"),
                 L("Appendix Q - "),
                 L("   Energy saved ():||0.00|0.000|0.00", "381"),
                 L("   Energy used ():||0.00|0.000|0.00", "382"),
                 L("Total CO2, kg/year||||1788.97", "383"),
                 L("||||kg/m²/year"),
                 L("CO2 emissions per m²||||18.64", "384"),
                 L("EI value||||83.00", "384a"),
                 L("EI rating||||83", "385"),
                 L("EI band||||B"),
                 L("Calculation of stars for heating and DHW"),
                 L("Main heating energy efficiency"),
                 L("Main heating environmental impact"),
                 L("Water heating energy efficiency"),
                 L("Water heating environmental impact"),
             };
         }},
        {"primary energy of the EPC costs", MakeCommunityBoilersHouse2012, 8, 13,
         "Efficiency of Boilers - 90.00%",
         "Total primary energy  associated with space and water heating",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The distribution electricity can be traced back from the fuel: 10941.71 x 0.90 =
             // 9847.54 kWh of heat, a hundredth of which is 98.48. Boxes 373 and 376 hold the same
             // sum again, as no secondary row stands between them. The double space in the two
             // total labels is part of the compared text, in the To bound as well as in the rows.
             return {
                 L("Efficiency of Boilers - 90.00%", "367a"),
                 L("CO2 emissions from Boilers||10941.71|1.2200|13348.88", "368"),
                 L("Electrical energy for heat distribution||98.48|3.0700|302.32", "372"),
                 L("Total primary energy  associated with community systems||||13651.20", "373"),
                 L("Total primary energy  associated with space and water heating||||13651.20",
                   "376"),
             };
         }},
    };
    expectSections(cases);
}

// Main system 2 heating 0.30 of the main heat (0.27 of the space, 2413.19 / 0.63 x 0.27 x 90.50 /
// 85 kWh of fuel), its pump and fan counted as the first boiler's, its fuel priced, its emissions
// and primary energy at the factors of mains gas; and the house without its gas fire.
TEST_F(Sap2012HouseVariantSectionsTest, MainAndSecondarySystems) {
    // The entries walk one house with two main systems through its sections, then do the same for
    // a house without secondary heating. The two check opposite ends of the form: rows that are
    // added for a second system, and rows that drop out or fall to zero when a system is absent.
    const VariantSection cases[] = {
        {"fractions and efficiencies", MakeSecondMainSystemHouse2012, 2, 9,
         "Fraction of space heat from secondary/supplementary system",
         "Efficiency of secondary heating system",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The secondary share is taken off first and the rest is divided between the main
             // systems: 0.9000 x 0.7000 = 0.6300 and 0.9000 x 0.3000 = 0.2700. With the secondary
             // 0.1000 the shares add up to 1, which must hold for the fuels below to cover the
             // whole requirement.
             return {
                 L("Fraction of space heat from secondary/supplementary system|||0.1000", "201"),
                 L("Fraction of space heat from main system(s)|||0.9000", "202"),
                 L("Fraction of main heating from main system 2|||0.3000", "203"),
                 L("Fraction of total heating from main system 1|||0.6300", "204"),
                 L("Fraction of total heating from main system 2|||0.2700", "205"),
                 L("Efficiency of main heating system|||90.50%", "206"),
                 L("Efficiency of main heating system 2|||85.00%", "207"),
                 L("Efficiency of secondary heating system|||58.00%", "208"),
             };
         }},
        {"monthly space heating fuel", MakeSecondMainSystemHouse2012, 2, 9,
         "Space heating requirement", "Water heating",
         [](const TSAP_V99_Dwelling& d) -> Lines {
             // The rows alternate between a label and its twelve-month array, running through
             // boxes 210 to 215 by system: saving, then fuel, for main 1, main 2 and secondary.
             // Each array is tied to its own label here, so exchanging two of them in the drawing
             // is caught wherever their values differ. The months shown are those from October to
             // May.
             return {
                 L("Space heating requirement"),
                 months(d.Monthly.Box98, Shown::OctoberToMay, "98"),
                 L("Appendix Q - monthly energy saved (main heating system 1)"),
                 months(d.Monthly.Box210, Shown::OctoberToMay, "210"),
                 L("Space heating fuel (main heating system 1)"),
                 months(d.Monthly.Box211, Shown::OctoberToMay, "211"),
                 L("Appendix Q - monthly energy saved (main heating system 2)"),
                 months(d.Monthly.Box212, Shown::OctoberToMay, "212"),
                 L("Space heating fuel (main heating system 2)"),
                 months(d.Monthly.Box213, Shown::OctoberToMay, "213"),
                 L("Appendix Q - monthly energy saved (secondary heating system)"),
                 months(d.Monthly.Box214, Shown::OctoberToMay, "214"),
                 L("Space heating fuel (secondary)"),
                 months(d.Monthly.Box215, Shown::OctoberToMay, "215"),
                 L("Water heating"),
             };
         }},
        {"annual totals", MakeSecondMainSystemHouse2012, 2, 9, "Annual totals",
         "Total electricity for the above, kWh/year",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The three space heating fuels come from one requirement of about 3466.56 kWh: x
             // 0.63 / 0.905 = 2413.19, x 0.27 / 0.85 = 1101.14 and x 0.10 / 0.58 = 597.68. The
             // pump and fan total of 150.00 is twice the 75.00 that the air-conditioned house
             // below has with its one main system.
             return {
                 L("Annual totals||||kWh/year"),
                 L("Space heating fuel used, main system 1||||2413.19", "211"),
                 L("Space heating fuel used, main system 2||||1101.14", "213"),
                 L("Space heating fuel (secondary)||||597.68", "215"),
                 L("Water heating fuel||||2672.15", "219"),
                 L("Electricity for pumps, fans and electric keep-hot"),
                 L("  central heating pump||||60.00", "230c"),
                 L("  boiler with a fan-assisted flue||||90.00", "230e"),
                 L("Total electricity for the above, kWh/year||||150.00", "231"),
             };
         }},
        {"fuel costs", MakeSecondMainSystemHouse2012, 2, 10, "Space heating - main system 1",
         "Space heating - secondary system",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The same fuels as in section 9 are printed here to three decimals and priced alike,
             // since all three systems burn mains gas in this variant: 1101.144 x 3.480 / 100 =
             // 38.32.
             return {
                 L("Space heating - main system 1||2413.188|3.480|83.98", "240"),
                 L("Space heating - main system 2||1101.144|3.480|38.32", "241"),
                 L("Space heating - secondary system||597.683|3.480|20.80", "242"),
             };
         }},
        {"emissions", MakeSecondMainSystemHouse2012, 2, 12, "Space heating, main system 1",
         "Space and water heating",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The sum in box 265 takes in the second main system: 521.25 + 237.85 + 129.10 +
             // 577.18 = 1465.38.
             return {
                 L("Space heating, main system 1||2413.19|0.216|521.25", "261"),
                 L("Space heating, main system 2||1101.14|0.216|237.85", "262"),
                 L("Space heating, secondary||597.68|0.216|129.10", "263"),
                 L("Water heating||2672.15|0.216|577.18", "264"),
                 L("Space and water heating||||1465.38", "265"),
             };
         }},
        {"star calculation", MakeSecondMainSystemHouse2012, 2, 12,
         "Calculation of stars for heating and DHW", nullptr,
         [](const TSAP_V99_Dwelling&) -> Lines {
             // Two rows for main heating 2 are added to the five that the community tables show,
             // each right after the matching row of the first system. The lines carry labels
             // without values, so the order is what is checked.
             return {
                 L("Calculation of stars for heating and DHW"),
                 L("Main heating energy efficiency"),
                 L("Main heating 2 energy efficiency"),
                 L("Main heating environmental impact"),
                 L("Main heating 2 environmental impact"),
                 L("Water heating energy efficiency"),
                 L("Water heating environmental impact"),
             };
         }},
        {"primary energy of the EPC costs", MakeSecondMainSystemHouse2012, 8, 13,
         "Space heating, main", "Space and water heating",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The label of the first row here is "Space heating, main", without the "system 1"
             // that section 12 uses, so the From bound of one section does not serve for the
             // other. The sum is 6090.10 + 2778.93 + 1508.36 + 3209.21 = 13586.60.
             return {
                 L("Space heating, main||4991.89|1.220|6090.10", "261"),
                 L("Space heating, main system 2||2277.81|1.220|2778.93", "262"),
                 L("Space heating, secondary||1236.36|1.220|1508.36", "263"),
                 L("Water heating||2630.50|1.220|3209.21", "264"),
                 L("Space and water heating||||13586.60", "265"),
             };
         }},
        {"no secondary: fractions and efficiencies", MakeHouseWithoutSecondary2012, 2, 9,
         "No secondary heating system selected", "Efficiency of main heating system",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The notice replaces the row of box 201, the main share becomes 1.0000, and the rows
             // of boxes 203 to 205 are absent because there is one main system. The range ends
             // before the place where the secondary efficiency would stand.
             return {
                 L("No secondary heating system selected"),
                 L("Fraction of space heat from main system(s)|||1.0000", "202"),
                 L("Efficiency of main heating system|||90.50%", "206"),
             };
         }},
        {"no secondary: fuel costs", MakeHouseWithoutSecondary2012, 2, 10,
         "Space heating - main system 1", "Water heating costs",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The second main system keeps its row at zero, but no secondary row follows it. That
             // is why the range runs on to "Water heating costs": ending at the main system 2 row
             // would not show that the secondary row is gone.
             return {
                 L("Space heating - main system 1||3842.016|3.480|133.70", "240"),
                 L("Space heating - main system 2||0.000|0.000|0.00", "241"),
                 L("Water heating costs"),
             };
         }},
        {"no secondary: emissions", MakeHouseWithoutSecondary2012, 2, 12,
         "Space heating, main system 1", "Space and water heating",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // In contrast to the costs, the emissions keep both zero rows. The secondary row
             // carries the electricity factor 0.519 with no energy, so it adds nothing, and 829.88
             // + 571.84 gives the 1401.71 once the unrounded parts are summed.
             return {
                 L("Space heating, main system 1||3842.02|0.216|829.88", "261"),
                 L("Space heating, main system 2||0.00|0.000|0.00", "262"),
                 L("Space heating, secondary||0.00|0.519|0.00", "263"),
                 L("Water heating||2647.39|0.216|571.84", "264"),
                 L("Space and water heating||||1401.71", "265"),
             };
         }},
    };
    expectSections(cases);
}

// Photovoltaics (2.5 kWp x 1079.525 kWh/m2 x 1.0 x 0.8), the wind turbine, the Appendix Q
// technologies and air conditioning: each generation credited at the standard tariff's price,
// emission and primary energy factors with a negative sign, the savings of Appendix Q at the
// prices and factors of their fuels, the cooling fuel at the standard tariff.
TEST_F(Sap2012HouseVariantSectionsTest, GenerationAppendixQAndCooling) {
    // The photovoltaic, wind and Appendix Q houses share one base, which makes their totals easy
    // to check against each other: 7378.80 kWh delivered, a cost of 441.72 and 1796.45 kg of CO2
    // before their credits. The expected totals are that base with the credited or added rows
    // applied.
    const VariantSection cases[] = {
        {"photovoltaics: energy", MakePhotovoltaicHouse2012, 2, 9,
         "Energy saving/generation technologies", "Total delivered energy for all uses",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The form has three array rows, and those without an array still print with zero
             // power and the factors 0.500 and 0.800. The output stands positive in the array row
             // and negative in the sum (233), which is taken from the delivered energy: 7378.80 -
             // 2159.05 = 5219.75.
             return {
                 L("Energy saving/generation technologies"),
                 L("   PVs 2.50 x 1079.525 x 1.000 x 0.800||||2159.049"),
                 L("   PVs 0.00 x 0.000 x 0.500 x 0.800||||0.000"),
                 L("   PVs 0.00 x 0.000 x 0.500 x 0.800||||0.000"),
                 L("||||-2159.049", "233"),
                 L("Appendix Q - "),
                 L("   Energy saved or generated ():||||0.000", "236a"),
                 L("   Energy used ():||||0.000", "237a"),
                 L("Total delivered energy for all uses||||5219.75", "238"),
             };
         }},
        {"photovoltaics: costs", MakePhotovoltaicHouse2012, 2, 10, "Electricity generated - PVs",
         "Total energy cost",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The sign moves between the columns: the energy is positive and the cost negative,
             // -2159.049 x 13.190 / 100 = -284.78. From the base, 441.72 - 284.78 = 156.94.
             return {
                 L("Electricity generated - PVs||2159.049|13.190|-284.78", "252"),
                 L("Appendix Q - "),
                 L("  Energy saved or generated ():||0.000|0.000|0.00", "253"),
                 L("  Energy used ():||0.000|0.000|0.00", "254"),
                 L("Total energy cost||||156.94", "255"),
             };
         }},
        {"photovoltaics: emissions", MakePhotovoltaicHouse2012, 2, 12,
         "Electricity generated - PVs", "Total CO2, kg/year",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // Here the energy itself is negative, unlike in the cost table, and the product keeps
             // the sign: -2159.05 x 0.519 = -1120.55, so 1796.45 - 1120.55 = 675.90.
             return {
                 L("Electricity generated - PVs||-2159.05|0.519|-1120.55", "269"),
                 L("Electricity generated - µCHP||0.00|0.000|0.00", "269"),
                 L("Appendix Q - "),
                 L("   Energy saved ():||0.00|0.000|0.00", "270"),
                 L("   Energy used ():||0.00|0.000|0.00", "271"),
                 L("Total CO2, kg/year||||675.90", "272"),
             };
         }},
        {"wind: energy", MakeWindTurbineHouse2012, 2, 9, "Energy saving/generation technologies",
         "Total delivered energy for all uses",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // Without photovoltaics the array rows and box 233 are absent, and the turbine has a
             // single row in their place. The delivered energy is 7378.80 - 481.40 = 6897.40.
             return {
                 L("Energy saving/generation technologies"),
                 L("Wind generation ||||-481.40", "234"),
                 L("Appendix Q - "),
                 L("   Energy saved or generated ():||||0.000", "236a"),
                 L("   Energy used ():||||0.000", "237a"),
                 L("Total delivered energy for all uses||||6897.40", "238"),
             };
         }},
        {"wind: costs", MakeWindTurbineHouse2012, 2, 10, "Electricity generated - PVs",
         "Total energy cost",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The turbine's row appears directly after the photovoltaics and shares their box
             // 252. Its energy is already negative here, while the photovoltaic row prints a
             // positive energy. The credit of 63.50 brings 441.72 down to 378.22.
             return {
                 L("Electricity generated - PVs||0.000|0.000|0.00", "252"),
                 L("Electricity generated - wind||-481.40|13.190|-63.50", "252"),
                 L("Appendix Q - "),
                 L("  Energy saved or generated ():||0.000|0.000|0.00", "253"),
                 L("  Energy used ():||0.000|0.000|0.00", "254"),
                 L("Total energy cost||||378.22", "255"),
             };
         }},
        {"wind: emissions", MakeWindTurbineHouse2012, 2, 12, "Electricity generated - PVs",
         "Total CO2, kg/year",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // In this section the turbine comes after the Appendix Q rows, not beside the
             // photovoltaics as in the costs and the primary energy. The order is compared, so the
             // three tables cannot share one list. The total is 1796.45 - 249.85 = 1546.60.
             return {
                 L("Electricity generated - PVs||0.00|0.519|0.00", "269"),
                 L("Electricity generated - µCHP||0.00|0.000|0.00", "269"),
                 L("Appendix Q - "),
                 L("   Energy saved ():||0.00|0.000|0.00", "270"),
                 L("   Energy used ():||0.00|0.000|0.00", "271"),
                 L("Electricity generated - wind||-481.40|0.519|-249.85", "269"),
                 L("Total CO2, kg/year||||1546.60", "272"),
             };
         }},
        {"wind: primary energy of the EPC costs", MakeWindTurbineHouse2012, 8, 13,
         "Electricity generated - PV", "Primary energy kWh/year",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The turbine is credited at the electricity factor, -481.40 x 3.070 = -1477.90. That
             // leaves 13994.61 of the 15472.51 kWh which the Appendix Q house also starts from in
             // this section.
             return {
                 L("Electricity generated - PV||0.00|3.070|0.00", "269"),
                 L("Electricity generated - µCHP||0.00|0.000|0.00", "269"),
                 L("Electricity generated - wind||-481.40|3.070|-1477.90", "269"),
                 L("New energy-saving technology : "),
                 L("   Energy saved ():||0.00|0.000|0.00", "270"),
                 L("   Energy used ():||0.00|0.000|0.00", "271"),
                 L("Primary energy kWh/year||||13994.61", "272"),
             };
         }},
        // The run counts the feature of the list, saving 600 kWh, in its costs and emissions but
        // not in the delivered energy (238) = 7378.80 - 350, as it counts only features whose
        // saving is entered negative there.
        {"Appendix Q: energy", MakeAppendixQHouse2012, 2, 9,
         "Energy saving/generation technologies", "Total delivered energy for all uses",
         [](const TSAP_V99_Dwelling&) -> Lines {
             return {
                 L("Energy saving/generation technologies"),
                 L("Appendix Q - Heat recovery from grey water"),
                 L("   Energy saved or generated (Standard tariff):||||-350.000", "236a"),
                 L("   Energy used (Standard tariff):||||0.000", "237a"),
                 L("Appendix Q - Flue heat store"),
                 L("   Energy saved or generated (Gas (mains)):||||-600.000", "236a"),
                 L("   Energy used (Standard tariff):||||45.000", "237a"),
                 L("Total delivered energy for all uses||||7028.80", "238"),
             };
         }},
        {"Appendix Q: costs", MakeAppendixQHouse2012, 2, 10, "Electricity generated - PVs",
         "Total energy cost",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The two technologies print differently: the first with two decimals and an indent
             // of two spaces, the feature of the list with three decimals and an indent of three.
             // The gas saved is priced as gas and the electricity used as electricity, so the
             // feature nets -20.880 + 5.936. The total is 441.72 - 46.16 - 14.944, about 380.61
             // after rounding.
             return {
                 L("Electricity generated - PVs||0.000|0.000|0.00", "252"),
                 L("Appendix Q - Heat recovery from grey water"),
                 L("  Energy saved or generated (Standard tariff):||350.000|13.190|-46.16", "253"),
                 L("  Energy used (Standard tariff):||0.000|13.190|0.00", "254"),
                 L("Appendix Q - Flue heat store"),
                 L("   Energy saved or generated (Gas (mains)):||600.000|3.480|-20.880", "253"),
                 L("   Energy used (Standard tariff):||45.000|13.190|5.936", "254"),
                 L("Total energy cost||||380.61", "255"),
             };
         }},
        {"Appendix Q: emissions", MakeAppendixQHouse2012, 2, 12, "Electricity generated - PVs",
         "Total CO2, kg/year",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The signs follow the same rule in both technologies: the saving lowers the total
             // and the energy used raises it, 1796.45 - 181.65 - 129.600 + 23.355 = 1508.55. The
             // first technology shows its saving as a negative energy, the listed feature as a
             // positive one with a negative result.
             return {
                 L("Electricity generated - PVs||0.00|0.519|0.00", "269"),
                 L("Electricity generated - µCHP||0.00|0.000|0.00", "269"),
                 L("Appendix Q - Heat recovery from grey water"),
                 L("   Energy saved (Standard tariff):||-350.00|0.519|-181.65", "270"),
                 L("   Energy used (Standard tariff):||0.00|0.519|0.00", "271"),
                 L("Appendix Q - Flue heat store"),
                 L("   Energy saved or generated (Gas (mains)):||600.000|0.216|-129.600", "270"),
                 L("   Energy used (Standard tariff):||45.000|0.519|23.355", "271"),
                 L("Total CO2, kg/year||||1508.55", "272"),
             };
         }},
        {"Appendix Q: primary energy of the EPC costs", MakeAppendixQHouse2012, 8, 13,
         "New energy-saving technology : Heat recovery from grey water", "Primary energy kWh/year",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The first technology is headed "New energy-saving technology : " in this section
             // and the listed feature still "Appendix Q - ". Checked from the common base,
             // 15472.51 - 1074.50 - 732.000 + 138.150 = 13804.16.
             return {
                 L("New energy-saving technology : Heat recovery from grey water"),
                 L("   Energy saved (Standard tariff):||-350.00|3.070|-1074.50", "270"),
                 L("   Energy used (Standard tariff):||0.00|3.070|0.00", "271"),
                 L("Appendix Q - Flue heat store"),
                 L("   Energy saved or generated (Gas (mains)):||600.000|1.220|-732.000", "270"),
                 L("   Energy used (Standard tariff):||45.000|3.070|138.150", "271"),
                 L("Primary energy kWh/year||||13804.16", "272"),
             };
         }},
        {"air conditioning: efficiency ratio", MakeAirConditionedHouse2012, 2, 9,
         "Efficiency of main heating system", "Cooling system energy efficiency ratio",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The ratio (209) is an added row after the secondary efficiency. The range starts at
             // the main efficiency so that the place of the new row is checked along with its
             // text.
             return {
                 L("Efficiency of main heating system|||90.50%", "206"),
                 L("Efficiency of secondary heating system|||58.00%", "208"),
                 L("Cooling system energy efficiency ratio|||3.50%", "209"),
             };
         }},
        {"air conditioning: cooling fuel", MakeAirConditionedHouse2012, 2, 9,
         "Space cooling fuel used", "Electricity for pumps, fans and electric keep-hot",
         [](const TSAP_V99_Dwelling& d) -> Lines {
             // The annual figure and the monthly row carry the same box 221. The monthly values
             // come from the run and are shown for June to August, against October to May for the
             // heating fuels.
             return {
                 L("Space cooling fuel used||||6.30", "221"),
                 months(d.Monthly.Box221, Shown::JuneToAugust, "221"),
                 L("Electricity for pumps, fans and electric keep-hot"),
             };
         }},
        {"air conditioning: fuel costs", MakeAirConditionedHouse2012, 2, 10, "Water heating costs",
         "Pump/fan energy cost",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The water heating cost has an empty label and its name in the second cell, so it
             // cannot serve as a From or To bound; the heading above it does. The cooling is 6.297
             // x 13.190 / 100 = 0.83, and the row stands between the water heating and the fans.
             return {
                 L("Water heating costs"),
                 L("|Water heating cost|2652.76|3.480|92.32", "247"),
                 L("Space cooling||6.297|13.190|0.83", "248"),
                 L("Mech vent fans cost||0.000|13.190|0.00", "249"),
                 L("Pump/fan energy cost||75.000|13.190|9.89", "249"),
             };
         }},
        {"air conditioning: emissions", MakeAirConditionedHouse2012, 2, 12, "Water heating",
         "Electricity for lighting",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The subtotal (265) contains the space heating rows above the range as well, so it
             // is larger than the water heating shown. Cooling is listed after it and is not part
             // of it.
             return {
                 L("Water heating||2652.76|0.216|573.00", "264"),
                 L("Space and water heating||||1449.37", "265"),
                 L("Space cooling||6.30|0.519|3.27", "266"),
                 L("Electricity for pumps and fans||75.00|0.519|38.93", "267"),
                 L("Electricity for lighting||593.74|0.519|308.15", "268"),
             };
         }},
        {"air conditioning: primary energy of the EPC costs", MakeAirConditionedHouse2012, 8, 13,
         "Space and water heating", "Electricity for lighting",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The order differs from section 12: pumps and fans come before cooling here, after
             // it there. The cooling fuel of kind 8 is 6.61 kWh against 6.30 in kind 2, while
             // pumps and lighting are unchanged.
             return {
                 L("Space and water heating||||13419.48", "265"),
                 L("Electricity for pumps/fans||75.00|3.070|230.25", "267"),
                 L("Space cooling||6.61|3.070|20.28", "266"),
                 L("Electricity for lighting||593.74|3.070|1822.78", "268"),
             };
         }},
    };
    expectSections(cases);
}

// The target emission working of the notional dwelling in Scotland (its photovoltaics sized by the
// floor area, the target of each main system or heat source weighted by its share of heat, 13.09 x
// 0.7 + 13.09 x 0.3) and in Wales (the three rates per m2 of the notional dwelling's emissions,
// 1308.86, 246.55 and 38.93 kg over 96 m2), and the dwelling emission rates (the total over
// 96 m2).
TEST_F(Sap2012HouseVariantSectionsTest, TargetEmissionsInScotlandAndWales) {
    // The cases pair kind 1, whose last rows give the target, with kind 0, whose last rows give
    // the rate of the dwelling itself. The builders are wrapped in lambdas so that the same
    // Scottish conversion can be applied to different houses. Most ranges run to the end of the
    // section, so a working printed after the target would be noticed.
    const VariantSection cases[] = {
        {"Scotland: notional photovoltaics", [] { return MakeScottishHouse2012(); }, 1, 9,
         "Energy saving/generation technologies", "Total delivered energy for all uses",
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The smaller of the two sizes is used: 0.96 kWp from the floor area lies below the
             // roof limit of 1.96. The output is 0.96 x 1029.187 x 0.800 = 790.415 kWh, taken off
             // the delivered energy. The two lines of working carry their whole text in the label
             // cell.
             return {
                 L("Energy saving/generation technologies"),
                 L("kWp from floor area:  0.01 × total floor area = 0.96"),
                 L("kWp from roof area limit:  0.3 × 1.15 × 0.12 × 47.24 = 1.96"),
                 L("   PVs 0.96 x 1029.187 x 1.000 x 0.800||||790.415"),
                 L("   PVs 0.00 x 0.000 x 0.500 x 0.800||||0.000"),
                 L("   PVs 0.00 x 0.000 x 0.500 x 0.800||||0.000"),
                 L("||||-790.415", "233"),
                 L("Appendix Q - "),
                 L("   Energy saved or generated ():||||0.000", "236a"),
                 L("   Energy used ():||||0.000", "237a"),
                 L("Total delivered energy for all uses||||6271.50", "238"),
             };
         }},
        {"Scotland: one main system", [] { return MakeScottishHouse2012(); }, 1, 12,
         "Total CO2, kg/year", nullptr,
         [](const TSAP_V99_Dwelling& d) -> Lines {
             // With one main system there is nothing to weight, so the target row follows the
             // heading directly, without the "Using" rows of the next two cases. The emissions per
             // m2 are 1256.99 / 96 = 13.09.
             return {
                 L("Total CO2, kg/year||||1256.99", "272"),
                 L("||TER|Heat fraction|kg/m²/year"),
                 targetRow(d),
                 L(" = sum of kg/m²/year, rounded to 2 d.p."),
             };
         }},
        {"Scotland: two main systems",
         [] { return MakeScottishHouse2012(MakeSecondMainSystemHouse2012()); }, 1, 12,
         "Total CO2, kg/year", nullptr,
         [](const TSAP_V99_Dwelling& d) -> Lines {
             // Both systems burn mains gas, so both rows start from the same 13.09 and the
             // weighting gives it back: 9.1630 + 3.9270 = 13.0900. The shares are those of the
             // main heat, 0.7 and 0.3, not the 0.63 and 0.27 of the total heat.
             return {
                 L("Total CO2, kg/year||||1256.99", "272"),
                 L("||TER|Heat fraction|kg/m²/year"),
                 L("Using Gas (mains) (for main heating system 1, Gas "
                   "(mains))||13.0900|0.7000|9.1630",
                   "273a"),
                 L("Using Gas (mains) (for main heating system 2, Gas "
                   "(mains))||13.0900|0.3000|3.9270",
                   "273b"),
                 targetRow(d),
                 L(" = sum of kg/m²/year, rounded to 2 d.p."),
             };
         }},
        {"Scotland: community scheme with CHP",
         [] { return MakeScottishHouse2012(MakeCommunityChpHouse2012()); }, 1, 12,
         "Total CO2, kg/year", nullptr,
         [](const TSAP_V99_Dwelling& d) -> Lines {
             // For a heat source the description and the figures are printed as two rows, with the
             // box on the second, where a main system has one row for both. The rate is 1667.22 /
             // 96 = 17.37, and 6.9480 + 10.4220 = 17.3700.
             return {
                 L("Total CO2, kg/year||||1667.22", "272"),
                 L("||TER|Heat fraction|kg/m²/year"),
                 L("Using Gas (mains) (for community heat source 1, Heat from boilers - mains "
                   "gas)"),
                 L("||17.3700|0.4000|6.9480", "273a"),
                 L("Using Gas (mains) (for community heat source 2, Heat from boilers - mains "
                   "gas)"),
                 L("||17.3700|0.6000|10.4220", "273b"),
                 targetRow(d),
                 L(" = sum of kg/m²/year, rounded to 2 d.p."),
             };
         }},
        {"Scotland: dwelling emission rate", [] { return MakeScottishHouse2012(); }, 0, 12,
         "Total CO2, kg/year", nullptr,
         [](const TSAP_V99_Dwelling&) -> Lines {
             // Kind 0 ends with the dwelling's own rate, 1860.32 / 96 = 19.38, and no target rows
             // follow it.
             return {
                 L("Total CO2, kg/year||||1860.32", "272"),
                 L("||||kg/m²/year"),
                 L("Dwelling Carbon Dioxide Emission Rate (DER)||||19.38", "273"),
             };
         }},
        {"Wales: notional dwelling", [] { return MakeWelshHouse2012(); }, 1, 12,
         "Total CO2, kg/year", nullptr,
         [](const TSAP_V99_Dwelling& d) -> Lines {
             // The three rates are printed to two decimals in their rows and to four in the
             // working below: 13.6340 + 2.5683 + 0.4055 = 16.6078, which agrees with 1594.34 / 96.
             // The working is one label, so its spacing and brackets are compared too.
             return {
                 L("Total CO2, kg/year||||1594.34", "272"),
                 L("||||kg/m²/year"),
                 L("Emissions per m² for space and water heating||||13.63", "272a"),
                 L("Emissions per m² for lighting||||2.57", "272b"),
                 L("Emissions per m² for pumps and fans||||0.41", "272c"),
                 targetRow(d),
                 L("= (13.6340 x 1.00) + 2.5683 + 0.4055"),
             };
         }},
        {"Wales: dwelling emission rate", [] { return MakeWelshHouse2012(); }, 0, 12,
         "Total CO2, kg/year", nullptr,
         [](const TSAP_V99_Dwelling&) -> Lines {
             // The form is the same as for Scotland, with 1842.54 / 96 = 19.19.
             return {
                 L("Total CO2, kg/year||||1842.54", "272"),
                 L("||||kg/m²/year"),
                 L("Dwelling Carbon Dioxide Emission Rate (DER)||||19.19", "273"),
             };
         }},
    };
    expectSections(cases);
}

} // namespace
