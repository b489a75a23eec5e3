// The official SAP 2009 reference dwellings: each transcribed dwelling is calculated and every box
// its print-out gives, within the compared set, is checked to the printed precision. The folder
// of print-outs is CALVIX_SAP2009_REFERENCE_DIR when set, else the shared data's
// sap2009-reference; the test skips when it is absent.

#include "core/CoreGlobals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/PrintedBoxValues.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceComparison.h"
#include "tests/sap2012/support/reference/ReferencePrintout.h"
#include "tests/sap2012/support/reference/ReferenceTestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Kind = V98SAPTypes;

// The program's shipped data folder, whose heating and controls tables the program loads at start
// and the fixtures name their heating systems and controls from.
const QString kShippedDataFolder =
    QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));

// Each worksheet of the print-out that is compared, with the dwelling that calculates it: the
// actual dwelling itself (the emissions worksheet), or the sub-dwelling that the actual
// dwelling's run sets up and calculates (the fabric energy efficiency dwelling, the rating
// worksheet's ratings dwelling, the notional dwelling). The fuel costs at the product database's
// prices, which the rating worksheet prints after those at Table 12 prices, are the EPC figures'
// dwelling's. The worksheet of the improved dwelling is not compared: it prints the dwelling with
// every recommended measure in place, where the program's improved dwelling is the dwelling as
// built, whose recommendations the EPC content works out on their own.
struct ComparedWorksheet {
    const char* Title;
    // The kind of the actual dwelling's sub-dwelling that the worksheet is of; the actual
    // dwelling itself for ActualDER_V98SAPTypes.
    Kind DwellingKind;
    // Compares the worksheet's rows at the database's prices (true) or its other rows (false).
    bool DatabasePrices = false;
};
constexpr ComparedWorksheet kComparedWorksheets[] = {
    {"CALCULATION OF FABRIC ENERGY EFFICIENCY", Kind::zFabricEnergyEfficiency_V98SAPTypes},
    {kRatingsWorksheet, Kind::Ratings_V98SAPTypes},
    {kRatingsWorksheet, Kind::EPCCostEmmAndPrimEnergy_V98_SAPType, true},
    {kEmissionsWorksheet, Kind::ActualDER_V98SAPTypes},
    {"CALCULATION OF TARGET EMISSIONS", Kind::TargetTER_V98_SAPTypes},
};

// Boxes that the worksheet prints as a figure rounded to fewer decimals than it shows, padded
// with zeros ("20.8700"): the emission rates of the emissions sections, DER and TER, to two
// decimals. The program keeps the unrounded rate; it is compared rounded to those decimals.
struct RoundedBox {
    const char* Label;
    const char* Section;
    int Decimals;
};
constexpr RoundedBox kRoundedBoxes[] = {{"273", "12a", 2}, {"384", "12b", 2}};

// The program's value as the worksheet prints Printed: rounded where the worksheet rounds it.
double AsPrinted(double Actual, const PrintedBox& Printed) {
    for (const RoundedBox& r : kRoundedBoxes)
        if (Printed.Label == QLatin1StringView(r.Label) &&
            Printed.Section == QLatin1StringView(r.Section)) {
            const double scale = std::pow(10.0, r.Decimals);
            return std::round(Actual * scale) / scale;
        }
    return Actual;
}

// Boxes where the program's method is meant to differ from the printed worksheet: of any dwelling
// the condition holds for, whatever its case, with the reason.
struct ExpectedDifference {
    const char* Worksheet;
    const char* Section; // the worksheet section of the box's rows
    const char* Label;
    // Whether the printed row of the compared dwelling is one the program keeps otherwise.
    bool (*Applies)(const TSAP_V99_Dwelling& Dwelling, const PrintedBox& Row);
    const char* Reason;
};
constexpr const char* kRatings = kRatingsWorksheet;

bool IsCommunityHeated(const TSAP_V99_Dwelling& d) {
    return d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
}

// A row of the cost of the mechanical ventilation fans, printed under the box of the pumps and
// fans before the row of those.
bool isVentilationFansRow(const PrintedBox& Box) {
    return Box.Caption.startsWith(QLatin1String("Mech vent fans"));
}

constexpr ExpectedDifference kExpectedDifferences[] = {
    {kRatings, "10a", "247",
     [](const TSAP_V99_Dwelling& d, const PrintedBox&) {
         return d.isHeatPump() && d.Box[243] + d.Box[244] > 0;
     },
     "a heat pump's water heating priced through the on-peak and off-peak split: its cost in "
     "(245) and (246), compared there, where the worksheet prints the same cost as (247)"},
    {kRatings, "13a", "262",
     [](const TSAP_V99_Dwelling& d, const PrintedBox&) {
         return d.getAB(BoolValue::TwoMainHeatingSystems);
     },
     "the primary energy of main system 2 is kept only within the totals, the space and water "
     "heating (265) and the primary energy (272), which are compared"},
    {kRatings, "13b", "374",
     [](const TSAP_V99_Dwelling& d, const PrintedBox&) {
         return IsCommunityHeated(d) && d.Box[301] > 0;
     },
     "the primary energy of the secondary heating of a community-heated dwelling is kept only "
     "within the space and water heating (376), which is compared"},
    {kRatings, "10b", "349",
     [](const TSAP_V99_Dwelling& d, const PrintedBox& Row) {
         return IsCommunityHeated(d) && !isVentilationFansRow(Row);
     },
     "the cost of pumps and fans for heating of a community-heated dwelling is not kept apart "
     "from (349), the mechanical ventilation fans' cost, compared on its own row"},
};

bool isExpectedDifference(const TSAP_V99_Dwelling& Dwelling, const char* Worksheet,
                          const PrintedBox& Box) {
    for (const ExpectedDifference& e : kExpectedDifferences)
        if (qstrcmp(e.Worksheet, Worksheet) == 0 && Box.Section == QLatin1StringView(e.Section) &&
            Box.Label == QLatin1StringView(e.Label) && e.Applies(Dwelling, Box))
            return true;
    return false;
}

struct BoxDifference {
    QString Worksheet;
    PrintedBox Printed;
    std::optional<double> Actual;

    std::string Describe() const {
        const QString month =
            Printed.Month > 0 ? QStringLiteral(" month %1").arg(Printed.Month) : QString();
        const QString actual = Actual ? QString::number(*Actual, 'f', Printed.Decimals + 4)
                                      : QStringLiteral("no value");
        return QStringLiteral("%1, box (%2)%3 (line %4): printed %5, program %6")
            .arg(Worksheet, Printed.Label, month)
            .arg(Printed.Line)
            .arg(QString::number(Printed.Value, 'f', Printed.Decimals), actual)
            .toStdString();
    }
};

// A row of the summer immersion heater, printed under the water heater's box labels: its
// caption names the immersion or the summer ("Primary circuit loss (summer)").
bool isSummerImmersionRow(const PrintedBox& Box) {
    return Box.Caption.contains(QLatin1String("immersion"), Qt::CaseInsensitive) ||
           Box.Caption.contains(QLatin1String("(summer)"));
}

// A row of the high-rate cost of the main heating, printed under (240) before the low-rate row.
bool isHighRateRow(const PrintedBox& Box) {
    return Box.Label == u"240" && Box.Caption.trimmed().startsWith(QLatin1String("High-rate cost"));
}

// A row of the cost of the solar water heating pump, printed under (249).
bool isSolarPumpRow(const PrintedBox& Box) {
    return Box.Label == u"249" &&
           Box.Caption.trimmed().startsWith(QLatin1String("Pump for solar water heating"));
}

// Boxes that a section prints in several rows of which the program keeps only the last: the rows
// before it are compared through the totals they add to.
struct RowsComparedThroughTotals {
    const char* Label;
    const char* Reason;
};
constexpr RowsComparedThroughTotals kRowsComparedThroughTotals[] = {
    {"104", "the cooling requirement of every summer month before the months that need no cooling "
            "are left out: working rows, the requirement compared on the row after them and in "
            "(107)"},
    {"236a", "special features 1 to 4, a row each: compared through the last feature's own row "
             "and the totals (238), (255) and (272)"},
    {"237a", "as (236a)"},
    {"253", "as (236a)"},
    {"254", "as (236a)"},
    {"270", "as (236a)"},
    {"271", "as (236a)"},
};

bool isComparedThroughTotals(const PrintedBox& Box) {
    for (const RowsComparedThroughTotals& r : kRowsComparedThroughTotals)
        if (Box.Label == QLatin1StringView(r.Label))
            return true;
    return false;
}

// The differences of one worksheet, in print order. Every printed row of a box is compared, those
// of the water heater, of a summer immersion, of the mechanical ventilation fans, of the
// high-rate heating cost, of the solar water heating pump, of each generator of electricity, of a
// hot-water-only community scheme and of the costs at the database's prices each against its own
// value; where the program keeps only the last of a box's rows in a
// section (kRowsComparedThroughTotals) the rows before it are compared through their totals, and
// a blank monthly row (none left of a working row) is not compared. A summer immersion row is
// compared where the worksheet keeps its value.
std::vector<BoxDifference> CompareWorksheet(const ComparedWorksheet& Compared,
                                            const PrintedWorksheet& Sheet,
                                            const TSAP_V99_Dwelling& Dwelling) {
    const char* Title = Compared.Title;
    const auto rowKey = [](const PrintedBox& Box) {
        return Box.Label + u'/' + Box.Section +
               (Box.Month > 0 || Box.Blank ? QStringLiteral("/monthly")
                                           : QStringLiteral("/single")) +
               (isSummerImmersionRow(Box) ? QStringLiteral("/immersion") : QString()) +
               (Box.DatabasePrices ? QStringLiteral("/database") : QString()) +
               (isVentilationFansRow(Box) ? QStringLiteral("/fans") : QString()) +
               (isHighRateRow(Box) ? QStringLiteral("/highrate") : QString()) +
               (isSolarPumpRow(Box) ? QStringLiteral("/solarpump") : QString()) +
               (Box.SeparateWaterScheme ? QStringLiteral("/waterscheme") : QString());
    };
    QHash<QString, int> lastLine;
    for (const PrintedBox& printed : Sheet.Boxes)
        lastLine[rowKey(printed)] = printed.Line;
    std::vector<BoxDifference> differences;
    for (const PrintedBox& printed : Sheet.Boxes) {
        if (printed.Blank || printed.DatabasePrices != Compared.DatabasePrices ||
            (printed.Line != lastLine.value(rowKey(printed)) && isComparedThroughTotals(printed)))
            continue;
        if (!IsComparedBox(printed.Label) || isExpectedDifference(Dwelling, Title, printed))
            continue;
        const bool immersion = isSummerImmersionRow(printed);
        const std::optional<double> generation =
            GenerationRowValue(Dwelling, printed.Label, printed.Caption, printed.Section);
        const std::optional<double> actual =
            generation                      ? generation
            : isVentilationFansRow(printed) ? MechanicalVentilationFansCost(Dwelling)
            : isHighRateRow(printed)        ? HighRateHeatingCost(Dwelling)
            : isSolarPumpRow(printed)       ? SolarWaterHeatingPumpCost(Dwelling)
            : immersion
                ? SummerImmersionBoxValue(Dwelling, printed.Label, printed.Month, printed.Section)
                : DwellingBoxValue(Dwelling, printed.Label, printed.Month, printed.Section,
                                   printed.SeparateWaterScheme);
        if (immersion && !actual)
            continue;
        const double terms =
            DwellingBoxTerms(Dwelling, printed.Label, printed.Month, printed.Section);
        if (!actual || !MatchesPrintedValue(AsPrinted(*actual, printed), printed.Value,
                                            printed.Decimals, terms))
            differences.push_back(
                {QString::fromLatin1(Title) +
                     (Compared.DatabasePrices ? QStringLiteral(" (database prices)") : QString()),
                 printed, actual});
    }
    return differences;
}

// A figure of the results summary with the getters of the program's value and band (none where
// no band is printed): the SAP rating and the environmental impact rating of the ratings
// dwelling, which calculates the rating worksheet, and the emission rates and the fabric energy
// efficiency of the actual dwelling.
struct ComparedResult {
    const char* Name;
    Kind DwellingKind;
    double (*Value)(TSAP_V99_Dwelling&);
    QString (*Band)(TSAP_V99_Dwelling&);
};
const ComparedResult kComparedResults[] = {
    {"SAP 2009", Kind::Ratings_V98SAPTypes,
     [](TSAP_V99_Dwelling& d) { return static_cast<double>(d.getV99SAPrating()); },
     [](TSAP_V99_Dwelling& d) { return d.getSAPBand(); }},
    {"EI 2009", Kind::Ratings_V98SAPTypes,
     [](TSAP_V99_Dwelling& d) { return static_cast<double>(d.getEIRating()); },
     [](TSAP_V99_Dwelling& d) { return d.getEIBand(); }},
    {"DER", Kind::ActualDER_V98SAPTypes, [](TSAP_V99_Dwelling& d) { return d.getDCER(); }, nullptr},
    {"TER", Kind::ActualDER_V98SAPTypes, [](TSAP_V99_Dwelling& d) { return d.getTCER(); }, nullptr},
    {"FEE", Kind::ActualDER_V98SAPTypes, [](TSAP_V99_Dwelling& d) { return d.getFEE(); }, nullptr},
};

// The figures of the results summary that differ from the program's, described; a figure the
// summary does not print is not compared.
std::vector<std::string> CompareResults(const ReferencePrintout& Printout,
                                        TSAP_V99_Dwelling& Actual) {
    std::vector<std::string> differences;
    for (const ComparedResult& r : kComparedResults) {
        const PrintedResult* printed = Printout.result(QString::fromLatin1(r.Name));
        if (!printed)
            continue;
        TSAP_V99_Dwelling* dwelling = r.DwellingKind == Kind::ActualDER_V98SAPTypes
                                          ? &Actual
                                          : Actual.SubDwelling(static_cast<int>(r.DwellingKind));
        if (!dwelling) {
            differences.push_back(std::string("results summary, ") + r.Name +
                                  ": the run sets up no dwelling for it");
            continue;
        }
        const double value = r.Value(*dwelling);
        const QString band = r.Band && !printed->Band.isEmpty() ? r.Band(*dwelling) : QString();
        if (MatchesPrintedValue(value, printed->Value, printed->Decimals) &&
            band == (r.Band ? printed->Band : QString()))
            continue;
        differences.push_back(QStringLiteral("results summary, %1: printed %2 %3, program %4 %5")
                                  .arg(QLatin1StringView(r.Name), printed->Band,
                                       QString::number(printed->Value, 'f', printed->Decimals),
                                       band, QString::number(value, 'f', printed->Decimals + 4))
                                  .toStdString());
    }
    return differences;
}

// The words and the numbers of a reason for no result, lower case, in order: "heat pump: Plant
// size ratio = 4.368 is too large" and "7|Heat pump: Plant size ratio (4.368) is too large" (an
// input check's line, its section first) give the same.
QStringList WordsAndNumbers(QString Text) {
    static const QRegularExpression section(QStringLiteral("^\\d+\\|"));
    static const QRegularExpression token(QStringLiteral("[a-z]+|\\d+(?:\\.\\d+)?"));
    Text = Text.toLower().remove(section);
    QStringList tokens;
    for (auto it = token.globalMatch(Text); it.hasNext();)
        tokens << it.next().captured(0);
    return tokens;
}

// A case the official program refuses: the program gives no rating either, and one line of its
// input check gives the printed reason. Empty when so, else what the program did instead.
std::string CompareRefusal(const QString& Refusal, const TSAP_V99_Dwelling& Actual) {
    const QStringList printed = WordsAndNumbers(Refusal);
    for (const QString& line : Actual.AnomalyLines)
        if (WordsAndNumbers(line) == printed)
            return {};
    const std::string lines =
        Actual.AnomalyLines.isEmpty()
            ? std::string("it rates the dwelling")
            : "its input check gives: " +
                  Actual.AnomalyLines.join(QStringLiteral("; ")).toStdString();
    return "the official program gives no result (" + Refusal.toStdString() +
           ") where the program does not refuse it so: " + lines;
}

// What comparing one case gave: the problem that kept it from being compared in full (empty when
// none) and the boxes that differ.
struct ReferenceCaseOutcome {
    std::string Problem;
    std::vector<std::string> Differences;
};

ReferenceCaseOutcome CompareReferenceCase(const ReferenceCase& Case, const QString& File) {
    ReferenceCaseOutcome outcome;
    QString error;
    const std::optional<ReferencePrintout> printout = ReadPrintoutFile(File, error);
    if (!printout) {
        outcome.Problem = error.toStdString();
        return outcome;
    }
    const std::unique_ptr<TSAP_V99_Dwelling> actual = CalculatedReferenceDwelling(Case);
    if (!actual) {
        outcome.Problem = std::string("a product of the listing is not in ") + kTestDatabaseName;
        return outcome;
    }
    if (!printout->Refusal.isEmpty()) {
        outcome.Problem = CompareRefusal(printout->Refusal, *actual);
        return outcome;
    }
    // The print-out of an existing dwelling holds the ratings worksheet alone, without the
    // worksheets of the regulations.
    const bool existingDwelling =
        printout->worksheet(QString::fromLatin1(kEmissionsWorksheet)) == nullptr;
    for (const ComparedWorksheet& w : kComparedWorksheets) {
        const PrintedWorksheet* sheet = printout->worksheet(QString::fromLatin1(w.Title));
        if (!sheet && existingDwelling && qstrcmp(w.Title, kRatingsWorksheet) != 0)
            continue;
        if (!sheet || sheet->Boxes.empty()) {
            outcome.Problem = std::string("the print-out has no boxes of the worksheet ") + w.Title;
            return outcome;
        }
        const TSAP_V99_Dwelling* compared =
            w.DwellingKind == Kind::ActualDER_V98SAPTypes
                ? actual.get()
                : actual->SubDwelling(static_cast<int>(w.DwellingKind));
        if (!compared) {
            outcome.Problem = std::string("the run sets up no dwelling for ") + w.Title;
            return outcome;
        }
        for (const BoxDifference& difference : CompareWorksheet(w, *sheet, *compared))
            outcome.Differences.push_back(difference.Describe());
    }
    // A problem the run records (a missing table row, a fuel without a price) leaves figures
    // that only look valid.
    for (const RunProblem& problem : actual->getRunProblems())
        outcome.Differences.push_back(QStringLiteral("run problem of dwelling kind %1: %2")
                                          .arg(static_cast<int>(problem.DwellingKind))
                                          .arg(problem.What)
                                          .toStdString());
    const std::vector<std::string> results = CompareResults(*printout, *actual);
    outcome.Differences.insert(outcome.Differences.end(), results.begin(), results.end());
    return outcome;
}

} // namespace

TEST(Sap2009ReferenceDwellings, EveryPrintedBoxMatchesToItsPrecision) {
    const QDir folder(ReferenceFolder());
    if (!folder.exists())
        GTEST_SKIP() << "no reference print-outs in " << folder.path().toStdString();
    ASSERT_TRUE(LoadHeatingTables(kShippedDataFolder).ok());
    const QTemporaryDir userData;
    ASSERT_TRUE(userData.isValid());
    const QString database = TestDatabaseFile(folder);
    const QString loadProblem =
        database.isEmpty() ? QStringLiteral("no %1").arg(QLatin1StringView(kTestDatabaseName))
                           : LoadTestDatabase(database, userData);

    int matching = 0;
    int compared = 0;
    std::vector<std::string> firstDifferences;
    for (const ReferenceCase& c : ReferenceCases()) {
        SCOPED_TRACE(c.Name);
        const QString file = PrintoutFileOf(folder, c.Name);
        if (file.isEmpty()) {
            std::cout << c.Name << ": no print-out in " << folder.path().toStdString() << '\n';
            continue;
        }
        ++compared;
        ReferenceCaseOutcome outcome;
        if (c.NeedsTestDatabase && !loadProblem.isEmpty())
            outcome.Problem = loadProblem.toStdString();
        else
            outcome = CompareReferenceCase(c, file);
        const bool matches = outcome.Problem.empty() && outcome.Differences.empty();
        if (!outcome.Problem.empty())
            ADD_FAILURE() << outcome.Problem;
        for (const std::string& difference : outcome.Differences)
            ADD_FAILURE() << difference;
        if (matches)
            ++matching;
        else
            firstDifferences.push_back(
                std::string(c.Name) + ": " +
                (outcome.Problem.empty() ? outcome.Differences.front() : outcome.Problem));
    }
    std::cout << "reference dwellings: " << matching << '/' << compared
              << " matching in every box\n";
    for (const std::string& line : firstDifferences)
        std::cout << "  " << line << '\n';
    // Print-outs of the folder that no fixture transcribes yet.
    for (const QString& file : folder.entryList({QStringLiteral("*.rtf")}, QDir::Files)) {
        bool transcribed = false;
        for (const ReferenceCase& c : ReferenceCases())
            transcribed = transcribed || PrintoutFileOf(folder, c.Name) == folder.filePath(file);
        if (!transcribed)
            std::cout << "  not transcribed: " << file.toStdString() << '\n';
    }
}
