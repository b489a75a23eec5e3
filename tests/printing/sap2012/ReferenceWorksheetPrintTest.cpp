// The worksheets of the official SAP 2009 reference dwellings as drawn: every box reference that
// sections 1 to 8f of the rating and emissions worksheets print stands beside a value that matches
// the print-out's value of that box, to the precision both print. The folder of print-outs is as
// the reference-dwelling test of the calculation finds it; the test skips when it is absent.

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

#include <cmath>
#include <iostream>

namespace {

// A value drawn beside a box reference.
struct DrawnBox {
    QString Label;
    int Month = 0; // 1 to 12 in a monthly row
    QString Text;
    QString Section;
};

bool isNumber(const QString& Text) {
    bool ok = false;
    Text.toDouble(&ok);
    return ok;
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
    for (const WorksheetLine& line : Lines) {
        const QRegularExpressionMatch match = heading.match(line.Cells.value(0));
        if (match.hasMatch() && line.Box.isEmpty())
            Section = match.captured(1);
        if (line.Box.isEmpty())
            continue;
        if (!line.Months.isEmpty()) {
            for (int m = 0; m < line.Months.size(); ++m)
                if (isNumber(line.Months[m]))
                    boxes.push_back({line.Box, m + 1, line.Months[m], Section});
            continue;
        }
        for (qsizetype c = line.Cells.size() - 1; c >= 1; --c)
            if (isNumber(line.Cells[c])) {
                boxes.push_back({line.Box, 0, line.Cells[c], Section});
                break;
            }
    }
    return boxes;
}

// The worksheets compared: the rating worksheet of the ratings dwelling and the emissions
// worksheet of the dwelling itself.
struct ComparedSheet {
    const char* Title;
    int Kind;
};
constexpr ComparedSheet kSheets[] = {{kRatingsWorksheet, 2}, {kEmissionsWorksheet, 0}};

// The sections 1 to 8c of a worksheet: places 0 to 8 after its first section.
constexpr int kSectionsTo8c = 9;

class ReferenceWorksheetPrintTest : public Sap2012WorksheetTest {
protected:
    // The differences of one worksheet as drawn, described.
    std::vector<std::string> compare(const char* Case, const ComparedSheet& Sheet,
                                     const PrintedWorksheet& Printed) {
        const TSAP_V99_Dwelling& d = dwellingOfKind(Sheet.Kind);
        QString section;
        std::vector<DrawnBox> drawn;
        for (int place = 0; place < kSectionsTo8c; ++place) {
            drawAlone(WorksheetFirstSection(Sheet.Kind) + place);
            const std::vector<DrawnBox> boxes =
                drawnBoxes(DrawnLines(device, worksheetColumns(), boxX()), section);
            drawn.insert(drawn.end(), boxes.begin(), boxes.end());
        }
        // The printed rows of each box, month and section in print order; the drawn rows pair
        // with them in order (a box the worksheet prints twice in a section, as the output of the
        // water heater and of the immersion, pairs row by row). The print-out's working rows of
        // the cooling requirement (104), every summer month before the months that need no
        // cooling are left out, are not the row the worksheet draws: only its last is compared.
        QHash<QString, std::vector<const PrintedBox*>> printed;
        const auto key = [](const QString& Label, int Month, const QString& Section) {
            return Label + u'/' + QString::number(Month) + u'/' + Section;
        };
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
            printed[key(p.Label, p.Month, p.Section)].push_back(&p);
        }
        QHash<QString, int> used;
        std::vector<std::string> differences;
        for (const DrawnBox& box : drawn) {
            if (!IsComparedBox(box.Label))
                continue;
            const QString k = key(box.Label, box.Month, box.Section);
            const std::vector<const PrintedBox*>& rows = printed[k];
            const int index = used[k]++;
            if (index >= static_cast<int>(rows.size()))
                continue; // the print-out has no such row
            const PrintedBox& p = *rows[static_cast<std::size_t>(index)];
            ++comparedValues;
            const double value = box.Text.toDouble();
            const int decimals = decimalsOf(box.Text);
            const double terms = DwellingBoxTerms(d, box.Label, box.Month, box.Section);
            const double tolerance = 0.5 * std::pow(10.0, -decimals) +
                                     0.5 * std::pow(10.0, -p.Decimals) +
                                     6e-8 * std::max(std::abs(p.Value), terms) + 1e-9;
            if (std::abs(value - p.Value) <= tolerance)
                continue;
            differences.push_back(
                QStringLiteral("%1, %2, box (%3)%4 in section %5: drawn %6, printed %7")
                    .arg(QLatin1StringView(Case), QLatin1StringView(Sheet.Title), box.Label,
                         box.Month > 0 ? QStringLiteral(" month %1").arg(box.Month) : QString(),
                         box.Section, box.Text, QString::number(p.Value, 'f', p.Decimals))
                    .toStdString());
        }
        return differences;
    }

    int comparedValues = 0;
};

TEST_F(ReferenceWorksheetPrintTest, DrawnBoxesMatchThePrintouts) {
    const QDir folder(ReferenceFolder());
    if (!folder.exists())
        GTEST_SKIP() << "no reference print-outs in " << folder.path().toStdString();
    const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
    ASSERT_TRUE(LoadHeatingTables(data).ok());
    const QTemporaryDir userData;
    ASSERT_TRUE(userData.isValid());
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
        ASSERT_TRUE(printout) << error.toStdString();
        if (!printout->Refusal.isEmpty())
            continue; // no worksheet figures to compare
        std::unique_ptr<TSAP_V99_Dwelling> actual = CalculatedReferenceDwelling(c);
        if (!actual)
            continue;
        // Each case a building of its own: a reset would unload the tables and the database.
        house = &addAndSelect(std::move(actual), QString::fromLatin1(c.Name));
        for (const ComparedSheet& sheet : kSheets) {
            const PrintedWorksheet* printed = printout->worksheet(QString::fromLatin1(sheet.Title));
            if (printed == nullptr || house->SubDwelling(sheet.Kind) == nullptr)
                continue;
            ++compared;
            for (const std::string& difference : compare(c.Name, sheet, *printed))
                ADD_FAILURE() << difference;
        }
    }
    std::cout << "reference worksheets compared as drawn: " << compared << ", " << comparedValues
              << " values\n";
    EXPECT_GT(compared, 0);
    // Every worksheet pairs most of its boxes of sections 1 to 8c with the print-out's.
    EXPECT_GT(comparedValues, 150 * compared);
}

} // namespace
