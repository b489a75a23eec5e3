// The worksheets of the official SAP 2009 reference dwellings as drawn: every box reference that
// sections 1 to 8c and 9 to 13 of the rating and emissions worksheets print stands beside a value
// that matches the print-out's value of that box, to the precision both print, where the
// print-out has that row. The folder of print-outs is as the reference-dwelling test of the
// calculation finds it; the test skips when it is absent.

#include "printing/sap2012/WorksheetTitle.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/PrintedBoxValues.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/printing/sap2012/Sap2012WorksheetTestSupport.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceComparison.h"
#include "tests/sap2012/support/reference/ReferencePrintout.h"
#include "tests/sap2012/support/reference/ReferenceTestDatabase.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

namespace {

// A value drawn beside a box reference.
struct DrawnBox {
    QString Label;
    int Month = 0; // 1 to 12 in a monthly row
    QString Text;
    QString Section;
    // The line's label: its first cell with text, or for a monthly row the label line above it.
    QString Caption;
    // The last line above it with a label and no box ("Appendix Q - Technology 1").
    QString LabelLine;
    // The box of the line above it that has one, with a value or not ("367b").
    QString BoxAbove;
    // A row of the hot-water-only scheme, as the print-out reader marks its rows.
    bool SeparateWaterScheme = false;
};

bool isNumber(const QString& Text) {
    bool ok = false;
    Text.toDouble(&ok);
    return ok;
}

// A drawn value without the per cent sign of an efficiency ("88.50%"); empty for a text that is
// not a number.
QString numberText(const QString& Text) {
    const QString number = Text.endsWith(u'%') ? Text.chopped(1) : Text;
    return isNumber(number) ? number : QString();
}

int decimalsOf(const QString& Text) {
    const qsizetype dot = Text.indexOf(u'.');
    return dot < 0 ? 0 : static_cast<int>(Text.size() - dot - 1);
}

// The values beside the box references of the lines, with the section each stands in (from the
// section headings: "8c. Space cooling requirement" opens section "8c").
std::vector<DrawnBox> drawnBoxes(const std::vector<WorksheetLine>& Lines, QString& Section) {
    static const QRegularExpression heading(QStringLiteral("^(\\d+[a-z]?)\\. "));
    std::vector<DrawnBox> boxes;
    QString labelAbove;
    QString labelLine;
    QString boxAbove;
    bool waterScheme = false;
    for (const WorksheetLine& line : Lines) {
        const QRegularExpressionMatch match = heading.match(line.Cells.value(0));
        if (match.hasMatch() && line.Box.isEmpty())
            Section = match.captured(1);
        QString label = line.Cells.value(0);
        if (label.isEmpty())
            label = line.Cells.value(1);
        if (line.Box.isEmpty()) {
            waterScheme = label.trimmed().startsWith(
                QLatin1String("Water heating from separate community system"));
            if (!label.isEmpty())
                labelAbove = labelLine = label;
            continue;
        }
        waterScheme = waterScheme && IsSeparateWaterSchemeBox(line.Box);
        const bool waterRow = waterScheme || ((line.Box == u"313" || line.Box == u"372") &&
                                              label.trimmed().endsWith(QLatin1String("(water)")));
        DrawnBox box{line.Box, 0, {}, Section, label, labelLine, boxAbove, waterRow};
        boxAbove = line.Box;
        if (!line.Months.isEmpty()) {
            box.Caption = labelAbove;
            for (int m = 0; m < line.Months.size(); ++m)
                if (isNumber(line.Months[m])) {
                    box.Month = m + 1;
                    box.Text = line.Months[m];
                    boxes.push_back(box);
                }
            continue;
        }
        for (qsizetype c = line.Cells.size() - 1; c >= 1; --c)
            if (const QString number = numberText(line.Cells[c]); !number.isEmpty()) {
                box.Text = number;
                boxes.push_back(box);
                break;
            }
        labelAbove = label;
    }
    return boxes;
}

// A caption as both worksheets word it, for pairing the rows of a box printed more than once in
// a section: in lower case without the print-out's price workings ("(0.90x12.82 + 0.10x4.78)"),
// the numbers of its heat sources ("boilers 2"), an efficiency after the source ("- 86.00%"),
// colons, and the fuel an Appendix Q row names (each names it in words of its own). The
// print-out names the kind of water heater ("(heat pump)", "(micro-CHP)") where the worksheet
// says "(boiler)", has one main system where the worksheet says "main heating system 1", calls
// the micro-CHP "mCHP" and the summer immersion "summer immersion", and words the pumps and fans
// rows of the cost section otherwise: both are brought to one wording.
QString normalisedCaption(const QString& Caption) {
    static const QRegularExpression workings(QStringLiteral("\\(\\d\\.\\d\\d\u00d7[^)]*\\)"));
    static const QRegularExpression efficiency(QStringLiteral(" - [\\d.]+%$"));
    static const QRegularExpression sourceNumber(QStringLiteral(" \\d+$"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression appendixQFuel(
        QStringLiteral("^(energy (used|saved or generated|saved)) .*$"));
    QString text = Caption;
    text.remove(workings);
    text = text.toLower().remove(u':').remove(QStringLiteral("()"));
    text.replace(space, QStringLiteral(" "));
    text = text.trimmed();
    text.remove(efficiency);
    text.remove(sourceNumber);
    text.replace(appendixQFuel, QStringLiteral("\\1"));
    struct Alias {
        const char* From;
        const char* To;
    };
    static constexpr Alias kAliases[] = {
        {"(heat pump)", "(boiler)"},
        {"(micro-chp)", "(boiler)"},
        {"(summer immersion)", "(immersion)"},
        {"(main heating system)", "(main heating system 1)"},
        {"net electricity generated - mchp", "electricity generated - \u00b5chp"},
        {"mech vent fans cost", "mech vent fans"},
        {"pump/fan/keep-hot energy cost", "pumps and fans for heating"},
        {"pump/fan energy cost", "pumps and fans for heating"},
    };
    for (const Alias& alias : kAliases)
        text.replace(QString::fromUtf8(alias.From), QString::fromUtf8(alias.To));
    return text;
}

// The rows that the print-outs lay out otherwise than the worksheet, each a difference of layout
// and none of figures: a drawn row the print-outs leave out, or a drawn row whose value the
// print-outs print under another box.
enum class Layout {
    NotPrinted,     // the print-outs have no such row
    PrintedUnder,   // the value stands in the print-out's box Printed (the box of the same place
                    // in the list Printed as the drawn box in Boxes)
    SourceLettered, // the print-out's box is Printed plus the letter of the source's box above
    AsFraction      // the drawn percentage is the print-out's fraction
};
struct DocumentedDifference {
    Layout Kind;
    const char* Sections; // the sections it applies in (a pattern)
    const char* Boxes;    // the drawn boxes it applies to (a pattern)
    const char* Where;    // the label line above the row (a pattern; none: any)
    const char* Printed;  // the print-out's box
    const char* Why;
};
constexpr DocumentedDifference kDocumentedDifferences[] = {
    {Layout::NotPrinted, "9a|9b|10a|10b|12a|12b|13a|13b",
     "236a|237a|253|254|270|271|336a|337a|353|354|381|382",
     "Appendix Q - |New energy-saving technology : ", nullptr,
     "the dwelling's own Appendix Q technology when it has none: the worksheet prints its rows "
     "of nothing, the print-outs only the technologies listed"},
    {Layout::PrintedUnder, "10a", "245", nullptr, "247",
     "water heating by a heat pump at the standard tariff: the worksheet prints its cost as the "
     "high-rate cost (245) with a low-rate row (246) of nothing, the print-outs as the water "
     "heating cost (247)"},
    {Layout::PrintedUnder, "13b", "267|268|269|270|271|272|273", nullptr,
     "378|379|380|381|382|383|384",
     "the community form's primary energy of the pumps and fans, lighting, generation, Appendix Q "
     "and totals: the worksheet keeps the boxes of the individual form, (267) to (273), the "
     "print-outs number them as in the emissions, (378) to (384)"},
    {Layout::AsFraction, "10a|10b", "243|244|343|344", nullptr, nullptr,
     "the high- and low-rate shares of water heating on an off-peak tariff: the worksheet prints "
     "them as percentages, the print-outs as fractions"},
    {Layout::SourceLettered, "12a|12b|13a|13b", "368", nullptr, "367",
     "the emissions and primary energy of each community heat source: the worksheet prints each "
     "in (368) under the source's efficiency (367a), (367b) ..; the print-outs number them (367), "
     "(368) .. by the source's letter"},
};

bool matchesWhole(const char* Pattern, const QString& Text) {
    const QRegularExpression form(QRegularExpression::anchoredPattern(QString::fromUtf8(Pattern)));
    return form.match(Text).hasMatch();
}

// The documented difference of a drawn row; none when the print-outs lay it out as drawn.
const DocumentedDifference* documentedDifference(const DrawnBox& Box) {
    for (const DocumentedDifference& difference : kDocumentedDifferences) {
        if (!matchesWhole(difference.Sections, Box.Section) ||
            !matchesWhole(difference.Boxes, Box.Label))
            continue;
        if (difference.Where && !matchesWhole(difference.Where, Box.LabelLine))
            continue;
        if (difference.Kind == Layout::SourceLettered && !matchesWhole("367[a-z]", Box.BoxAbove))
            continue;
        return &difference;
    }
    return nullptr;
}

// The box the print-outs print a drawn row's value under.
QString printedLabelOf(const DrawnBox& Box, const DocumentedDifference* Difference) {
    if (Difference == nullptr || Difference->Kind == Layout::AsFraction)
        return Box.Label;
    if (Difference->Kind == Layout::SourceLettered)
        return QString::number(QString::fromLatin1(Difference->Printed).toInt() +
                               (Box.BoxAbove.back().unicode() - u'a'));
    const QStringList drawn = QString::fromLatin1(Difference->Boxes).split(u'|');
    const QStringList printed = QString::fromLatin1(Difference->Printed).split(u'|');
    return printed.value(drawn.indexOf(Box.Label));
}

// The worksheets compared: the rating worksheet of the ratings dwelling and the emissions
// worksheet of the dwelling itself.
struct ComparedSheet {
    const char* Title;
    int Kind;
};
constexpr ComparedSheet kSheets[] = {{kRatingsWorksheet, 2}, {kEmissionsWorksheet, 0}};

// The places of a worksheet's sections after its first: 1 to 8c are places 0 to 8, 9 to 13 the
// five after them (the rating and emissions worksheets have no 8f).
struct Places {
    int First;
    int End;
};
constexpr Places kSectionsTo8c{0, 9};
constexpr Places kSections9To13{9, 14};

class ReferenceWorksheetPrintTest : public Sap2012WorksheetTest {
protected:
    // The differences of one worksheet as drawn, described.
    std::vector<std::string> compare(const char* Case, const ComparedSheet& Sheet,
                                     const PrintedWorksheet& Printed, Places Sections) {
        const TSAP_V99_Dwelling& d = dwellingOfKind(Sheet.Kind);
        QString section;
        std::vector<DrawnBox> drawn;
        for (int place = Sections.First; place < Sections.End; ++place) {
            drawAlone(WorksheetFirstSection(Sheet.Kind) + place);
            const std::vector<DrawnBox> boxes =
                drawnBoxes(DrawnLines(device, worksheetColumns(), boxX()), section);
            drawn.insert(drawn.end(), boxes.begin(), boxes.end());
        }
        // The printed rows of each box, month and section in print order. The print-out's
        // working rows of the cooling requirement (104), every summer month before the months
        // that need no cooling are left out, are not the row the worksheet draws: only its last
        // is compared.
        QHash<QString, std::vector<const PrintedBox*>> printed;
        const auto key = [](const QString& Label, int Month, const QString& Section,
                            bool WaterScheme) {
            return Label + u'/' + QString::number(Month) + u'/' + Section +
                   (WaterScheme ? QStringLiteral("/water") : QString());
        };
        // Sections 1 to 8c pair the rows of a box in order (a box the worksheet prints twice in
        // a section, as the output of the water heater and of the immersion, pairs row by row).
        // Sections 9 to 13 lay out their rows otherwise than the print-outs in places: there
        // the rows of the hot-water-only scheme pair apart, and the rows of a box printed more
        // than once in a section pair by their captions.
        const bool byCaption = Sections.First >= kSections9To13.First;
        // The last line of each box's monthly rows in a section.
        QHash<QString, int> lastLine;
        for (const PrintedBox& p : Printed.Boxes)
            if (p.Month > 0 || p.Blank)
                lastLine[p.Label + u'/' + p.Section] = p.Line;
        for (const PrintedBox& p : Printed.Boxes) {
            if (p.Blank || p.DatabasePrices)
                continue;
            if (p.Label == u"104" && p.Month > 0 && p.Line != lastLine[p.Label + u'/' + p.Section])
                continue; // a working row
            printed[key(p.Label, p.Month, p.Section, byCaption && p.SeparateWaterScheme)].push_back(
                &p);
        }
        // The drawn rows of each key, as the print-outs number them.
        QHash<QString, std::vector<const DrawnBox*>> rowsOf;
        QStringList keys;
        for (const DrawnBox& box : drawn) {
            if (!IsComparedBox(box.Label))
                continue;
            const DocumentedDifference* difference =
                byCaption ? documentedDifference(box) : nullptr;
            if (difference && difference->Kind == Layout::NotPrinted) {
                ++documentedUses[difference];
                continue;
            }
            QString label = printedLabelOf(box, difference);
            if (difference && difference->Kind == Layout::PrintedUnder &&
                !printed.value(key(box.Label, box.Month, box.Section, false)).empty())
                label = box.Label; // the print-out has the row
            else if (difference)
                ++documentedUses[difference];
            const QString k =
                key(label, box.Month, box.Section, byCaption && box.SeparateWaterScheme);
            if (!rowsOf.contains(k))
                keys << k;
            rowsOf[k].push_back(&box);
        }
        std::vector<std::string> differences;
        for (const QString& k : keys) {
            for (const auto& [box, p] : paired(rowsOf[k], printed.value(k), byCaption)) {
                ++comparedValues;
                const DocumentedDifference* difference =
                    byCaption ? documentedDifference(*box) : nullptr;
                const bool fraction = difference && difference->Kind == Layout::AsFraction;
                const double value = box->Text.toDouble() / (fraction ? 100 : 1);
                const int decimals = decimalsOf(box->Text) + (fraction ? 2 : 0);
                const double terms = DwellingBoxTerms(d, box->Label, box->Month, box->Section);
                const double tolerance = 0.5 * std::pow(10.0, -decimals) +
                                         0.5 * std::pow(10.0, -p->Decimals) +
                                         6e-8 * std::max(std::abs(p->Value), terms) + 1e-9;
                if (std::abs(value - p->Value) <= tolerance)
                    continue;
                differences.push_back(
                    QStringLiteral("%1, %2, box (%3)%4 in section %5 (\"%6\"): drawn %7, printed "
                                   "(%8) %9")
                        .arg(QLatin1StringView(Case), QLatin1StringView(Sheet.Title), box->Label,
                             box->Month > 0 ? QStringLiteral(" month %1").arg(box->Month)
                                            : QString(),
                             box->Section, box->Caption.trimmed(), box->Text, p->Label,
                             QString::number(p->Value, 'f', p->Decimals))
                        .toStdString());
            }
        }
        return differences;
    }

    using Pair = std::pair<const DrawnBox*, const PrintedBox*>;
    // The drawn rows of one key paired with the printed rows of it: in order, or by caption.
    // By caption, the most rows pair in order with a row whose caption is the same or begins
    // the other's ("Water heating fuel" and "Water heating fuel  (boiler)"); between two such
    // pairs, single values left pair in order when as many are left on both sides (captions that
    // name a fuel in words of their own), and a single value alone on both sides pairs whatever
    // its caption. A monthly row pairs by caption only. A row without a partner is not compared:
    // the print-out or the worksheet has no such row.
    static std::vector<Pair> paired(const std::vector<const DrawnBox*>& Drawn,
                                    const std::vector<const PrintedBox*>& Printed, bool ByCaption) {
        std::vector<Pair> pairs;
        const bool monthly = !Drawn.empty() && Drawn.front()->Month > 0;
        if (!ByCaption || (!monthly && Drawn.size() == 1 && Printed.size() == 1)) {
            for (std::size_t i = 0; i < std::min(Drawn.size(), Printed.size()); ++i)
                pairs.emplace_back(Drawn[i], Printed[i]);
            return pairs;
        }
        const std::size_t n = Drawn.size();
        const std::size_t m = Printed.size();
        const auto match = [&](std::size_t i, std::size_t j) {
            const QString a = normalisedCaption(Drawn[i]->Caption);
            const QString b = normalisedCaption(Printed[j]->Caption);
            return !a.isEmpty() && !b.isEmpty() && (a.startsWith(b) || b.startsWith(a));
        };
        // most[i][j]: the most pairs of captions among the rows from i and j on.
        std::vector<std::vector<int>> most(n + 1, std::vector<int>(m + 1, 0));
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                most[i][j] = std::max(
                    {most[i + 1][j], most[i][j + 1], match(i, j) ? most[i + 1][j + 1] + 1 : 0});
        std::vector<std::size_t> gapDrawn;
        std::vector<std::size_t> gapPrinted;
        const auto closeGap = [&] {
            if (!monthly && gapDrawn.size() == gapPrinted.size())
                for (std::size_t k = 0; k < gapDrawn.size(); ++k)
                    pairs.emplace_back(Drawn[gapDrawn[k]], Printed[gapPrinted[k]]);
            gapDrawn.clear();
            gapPrinted.clear();
        };
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && match(i, j) && most[i][j] == most[i + 1][j + 1] + 1) {
                closeGap();
                pairs.emplace_back(Drawn[i++], Printed[j++]);
            } else if (j < m && (i == n || most[i][j + 1] == most[i][j])) {
                gapPrinted.push_back(j++);
            } else {
                gapDrawn.push_back(i++);
            }
        }
        closeGap();
        return pairs;
    }

    // The sections compared of the rating and emissions worksheets of every case whose
    // print-out is there, each worksheet pairing at least FloorPerSheet values; the number of
    // worksheets compared, -1 without the print-outs.
    int compareEveryCase(Places Sections, int FloorPerSheet) {
        const QDir folder(ReferenceFolder());
        if (!folder.exists())
            return -1;
        const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
        const QTemporaryDir userData;
        if (!LoadHeatingTables(data).ok() || !userData.isValid()) {
            ADD_FAILURE() << "cannot load the heating tables from " << data.toStdString();
            return 0;
        }
        const QString database = TestDatabaseFile(folder);
        const QString loadProblem = database.isEmpty() ? QStringLiteral("no test database")
                                                       : LoadTestDatabase(database, userData);
        int compared = 0;
        for (const ReferenceCase& c : ReferenceCases()) {
            const QString file = PrintoutFileOf(folder, c.Name);
            if (file.isEmpty() || (c.NeedsTestDatabase && !loadProblem.isEmpty()))
                continue;
            QString error;
            const std::optional<ReferencePrintout> printout = ReadPrintoutFile(file, error);
            if (!printout) {
                ADD_FAILURE() << error.toStdString();
                continue;
            }
            if (!printout->Refusal.isEmpty())
                continue; // no worksheet figures to compare
            std::unique_ptr<TSAP_V99_Dwelling> actual = CalculatedReferenceDwelling(c);
            if (!actual)
                continue;
            // Each case a building of its own: a reset would unload the tables and the database.
            house = &addAndSelect(std::move(actual), QString::fromLatin1(c.Name));
            for (const ComparedSheet& sheet : kSheets) {
                const PrintedWorksheet* printed =
                    printout->worksheet(QString::fromLatin1(sheet.Title));
                // The emissions worksheet is of the dwelling itself, no sub-dwelling.
                if (printed == nullptr ||
                    (sheet.Kind != 0 && house->SubDwelling(sheet.Kind) == nullptr))
                    continue;
                ++compared;
                const int before = comparedValues;
                for (const std::string& difference : compare(c.Name, sheet, *printed, Sections))
                    ADD_FAILURE() << difference;
                EXPECT_GE(comparedValues - before, FloorPerSheet) << c.Name << ", " << sheet.Title;
            }
        }
        return compared;
    }

    int comparedValues = 0;
    // How often each documented difference applied.
    std::map<const DocumentedDifference*, int> documentedUses;
};

TEST_F(ReferenceWorksheetPrintTest, DrawnBoxesMatchThePrintouts) {
    const int compared = compareEveryCase(kSectionsTo8c, 300);
    if (compared < 0)
        GTEST_SKIP() << "no reference print-outs in " << ReferenceFolder().toStdString();
    std::cout << "reference worksheets compared as drawn: " << compared << ", " << comparedValues
              << " values\n";
    EXPECT_GT(compared, 0);
    // Every worksheet pairs most of its boxes of sections 1 to 8c with the print-out's.
    EXPECT_GT(comparedValues, 150 * compared);
}

TEST_F(ReferenceWorksheetPrintTest, DrawnResultSectionsMatchThePrintouts) {
    // Each worksheet pairs most of its boxes of sections 9 to 13 with the print-out's: the
    // emissions worksheet of a community scheme, sections 9b and 12b only, the fewest.
    const int compared = compareEveryCase(kSections9To13, 25);
    if (compared < 0)
        GTEST_SKIP() << "no reference print-outs in " << ReferenceFolder().toStdString();
    std::cout << "reference worksheets compared as drawn, sections 9 to 13: " << compared << ", "
              << comparedValues << " values\n";
    for (const DocumentedDifference& difference : kDocumentedDifferences)
        std::cout << "  laid out otherwise " << documentedUses[&difference]
                  << " times: " << difference.Why << "\n";
    EXPECT_GT(compared, 0);
    EXPECT_GT(comparedValues, 60 * compared);
}

} // namespace
