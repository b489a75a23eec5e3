#include "tests/sap2012/support/reference/ReferencePrintout.h"

#include "tests/sap2012/support/reference/RtfText.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The rows of a hot-water-only community scheme follow this heading in each section that prints
// them, up to the first line that is not one of the scheme's boxes: heat fractions (303x),
// charging factor (305a), loss factor (306), water heat (310x), distribution electricity (313) and
// (372), efficiencies (367x) and the fuel of each source, (367) onwards.
constexpr QLatin1StringView
    kSeparateWaterSchemeHeading("Water heating from separate community system");

// The distribution electricity of the hot-water-only scheme, printed after the space heating
// scheme's under the same box.
bool isWaterDistributionRow(const PrintedBox& Box) {
    return (Box.Label == u"313" || Box.Label == u"372") &&
           Box.Caption.endsWith(QLatin1String("(water)"));
}

// "(25)", "(6a)": a box label cell; ranges "(1b) - (3b)" and part rows "(83-1)" are not.
const QRegularExpression& BoxLabelForm() {
    static const QRegularExpression form(QStringLiteral("^\\((\\d+[a-z]?)\\)$"));
    return form;
}

const QRegularExpression& NumberForm() {
    static const QRegularExpression form(QStringLiteral("^-?\\d+(?:\\.(\\d+))?$"));
    return form;
}

// A numeric cell: its value and decimals.
bool ReadNumber(const QString& Cell, double& Value, int& Decimals) {
    const QString text = Cell.trimmed();
    const QRegularExpressionMatch match = NumberForm().match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    Value = text.toDouble(&ok);
    Decimals = static_cast<int>(match.capturedLength(1));
    return ok;
}

bool isWorksheetHeading(const QString& Line) {
    static const QRegularExpression form(QStringLiteral("^SAP 20\\d\\d WORKSHEET\\b"));
    return form.match(Line).hasMatch();
}

// The heading of a print-out part that is not a worksheet (compliance report, overheating,
// improvements, input data): it ends the worksheet before it.
bool isOtherHeading(const QString& Line) {
    static const QRegularExpression form(
        QStringLiteral("^(SAP 20\\d\\d [A-Za-z]{2}|REGULATIONS COMPLIANCE REPORT)"));
    return form.match(Line).hasMatch();
}

// "8c. Space cooling requirement": the section number of the worksheet, empty for other lines.
QString SectionOf(const QString& Line) {
    static const QRegularExpression form(QStringLiteral("^(\\d+[a-z]?)\\.\\s"));
    const QRegularExpressionMatch match = form.match(Line);
    return match.hasMatch() ? match.captured(1) : QString();
}

// A cell of a monthly row that prints no value for its month: blank, or a dash (the months
// outside the heating season).
bool isMonthNotPrinted(const QString& Cell) {
    const QString text = Cell.trimmed();
    return text.isEmpty() || text == u"\u2013" || text == u"-";
}

// The boxes of one row that ends in a box label: twelve cells between the caption and the label
// are a monthly row (a blank or dash cell is a month not printed); otherwise the row's value is
// its last numeric cell. A row without a caption takes CaptionAbove, the first cell of the line
// above it.
void ReadBoxRow(const QString& Line, int LineNumber, const QString& Section,
                const QString& CaptionAbove, std::vector<PrintedBox>& Boxes) {
    const QStringList cells = Line.split(u'\t');
    if (cells.size() < 2)
        return;
    const QRegularExpressionMatch label = BoxLabelForm().match(cells.back().trimmed());
    if (!label.hasMatch())
        return;
    PrintedBox box;
    box.Label = label.captured(1);
    box.Section = Section;
    box.Line = LineNumber;
    box.Caption = cells.front().trimmed().isEmpty() ? CaptionAbove : cells.front().trimmed();
    const qsizetype valueCells = cells.size() - 2; // without the caption and the label
    if (valueCells == 12) {
        std::vector<PrintedBox> months;
        bool allNumericOrBlank = true;
        for (int m = 1; m <= 12; ++m) {
            const QString& cell = cells[m];
            if (isMonthNotPrinted(cell))
                continue;
            PrintedBox month = box;
            month.Month = m;
            if (!ReadNumber(cell, month.Value, month.Decimals)) {
                allNumericOrBlank = false;
                break;
            }
            months.push_back(month);
        }
        if (allNumericOrBlank && !months.empty()) {
            Boxes.insert(Boxes.end(), months.begin(), months.end());
            return;
        }
        if (allNumericOrBlank) {
            box.Blank = true;
            Boxes.push_back(box);
            return;
        }
    }
    for (qsizetype i = cells.size() - 2; i >= 1; --i)
        if (ReadNumber(cells[i], box.Value, box.Decimals)) {
            Boxes.push_back(box);
            return;
        }
}

// "SAP 2009 = C 80   EI 2009 = B 82   DER = 20.87   TER = 19.49   FEE = 55.1".
std::vector<PrintedResult> ReadSummary(const QString& Line) {
    static const QRegularExpression form(
        QStringLiteral("([A-Z][A-Za-z]*(?: \\d{4})?) = (?:([A-G]) )?(-?\\d+(?:\\.(\\d+))?)"));
    std::vector<PrintedResult> results;
    for (auto it = form.globalMatch(Line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        PrintedResult result;
        result.Name = match.captured(1);
        result.Band = match.captured(2);
        result.Value = match.captured(3).toDouble();
        result.Decimals = static_cast<int>(match.capturedLength(4));
        results.push_back(result);
    }
    return results;
}

} // namespace

bool IsSeparateWaterSchemeBox(const QString& Label) {
    static const QRegularExpression form(
        QStringLiteral("^(303[a-z]|305a|306|310[a-z]|313|367[a-z]?|36[89]|37[012])$"));
    return form.match(Label).hasMatch();
}

const PrintedBox* PrintedWorksheet::find(const QString& Label, int Month) const {
    for (const PrintedBox& box : Boxes)
        if (!box.Blank && box.Month == Month && box.Label == Label)
            return &box;
    return nullptr;
}

const PrintedWorksheet* ReferencePrintout::worksheet(const QString& Title) const {
    for (const PrintedWorksheet& sheet : Worksheets)
        if (sheet.Title == Title)
            return &sheet;
    return nullptr;
}

const PrintedResult* ReferencePrintout::result(const QString& Name) const {
    for (const PrintedResult& r : Results)
        if (r.Name == Name)
            return &r;
    return nullptr;
}

ReferencePrintout ReadPrintout(const QString& Text) {
    ReferencePrintout printout;
    const QStringList lines = Text.split(u'\n');
    PrintedWorksheet* sheet = nullptr;
    bool wantTitle = false;
    bool summaryNext = false;
    QString section;
    bool databasePrices = false;
    QString captionAbove; // the first cell of the last line with text
    bool refusalNext = false;
    bool separateWaterScheme = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed().isEmpty() ? QString() : lines[i];
        const int lineNumber = static_cast<int>(i) + 1;
        // The figures are the first line after the heading that gives any (a line naming the
        // regulations may come between).
        if (summaryNext && !line.isEmpty()) {
            printout.Results = ReadSummary(line);
            summaryNext = printout.Results.empty();
            continue;
        }
        if (line.startsWith(QLatin1String("Results summary")) && printout.Results.empty()) {
            summaryNext = true;
            continue;
        }
        if (isWorksheetHeading(line)) {
            printout.Worksheets.push_back({});
            sheet = &printout.Worksheets.back();
            sheet->Heading = line.trimmed();
            wantTitle = true;
            section.clear();
            databasePrices = false;
            continue;
        }
        if (isOtherHeading(line)) {
            sheet = nullptr;
            continue;
        }
        if (!sheet || line.isEmpty())
            continue;
        if (wantTitle) {
            wantTitle = false;
            sheet->Title = line.trimmed();
            continue;
        }
        if (line.trimmed() == QLatin1String("ERROR")) {
            refusalNext = printout.Refusal.isEmpty();
            continue;
        }
        if (refusalNext) {
            refusalNext = false;
            printout.Refusal = line.trimmed();
            continue;
        }
        if (const QString number = SectionOf(line); !number.isEmpty()) {
            section = number;
            databasePrices = line.contains(QLatin1String("PCDF prices"));
            separateWaterScheme = false;
        }
        if (line.trimmed().startsWith(kSeparateWaterSchemeHeading)) {
            separateWaterScheme = true;
            captionAbove = line.trimmed();
            continue;
        }
        const std::size_t before = sheet->Boxes.size();
        ReadBoxRow(line, lineNumber, section, captionAbove, sheet->Boxes);
        if (sheet->Boxes.size() == before || !IsSeparateWaterSchemeBox(sheet->Boxes[before].Label))
            separateWaterScheme = false;
        for (std::size_t b = before; b < sheet->Boxes.size(); ++b) {
            PrintedBox& box = sheet->Boxes[b];
            box.DatabasePrices = databasePrices;
            box.SeparateWaterScheme = separateWaterScheme || isWaterDistributionRow(box);
        }
        captionAbove = line.section(u'\t', 0, 0).trimmed();
    }
    return printout;
}

std::optional<ReferencePrintout> ReadPrintoutFile(const QString& File, QString& Error) {
    QFile file(File);
    if (!file.open(QIODevice::ReadOnly)) {
        Error = QStringLiteral("cannot read %1: %2").arg(File, file.errorString());
        return std::nullopt;
    }
    return ReadPrintout(RtfToText(file.readAll()));
}

bool MatchesPrintedValue(double Actual, double Printed, int Decimals, double Terms) {
    // The print-outs' results differ from ours in the eighth significant digit at most, which
    // puts a value just across the rounding boundary of its last digit now and then: as if the
    // printing program held some inputs at single precision (0.1 as 0.100000001). A relative
    // 6e-8, half the precision of a single, allows for that and no more: of the value, or of
    // the terms it is the difference of, whose rounding the difference keeps.
    constexpr double kSinglePrecisionShare = 6e-8;
    const double half = 0.5 * std::pow(10.0, -Decimals);
    return std::abs(Actual - Printed) <=
           half * (1 + 1e-9) + kSinglePrecisionShare * std::max(std::abs(Printed), Terms);
}
