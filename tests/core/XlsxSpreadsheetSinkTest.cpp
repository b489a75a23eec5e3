/*
 * Checks the .xlsx file that mirrors a printed worksheet by reading it back from disk. The Print
 * functions reach the sink through gPrint, the sink collects cells, and finish() writes the
 * workbook. The helpers then unpack single members with the unzip program, list the shared strings
 * and rebuild the cells by address, so the test compares stored types and values rather than the
 * sink's own state. Without unzip that test is skipped; the tests of failed writes do not need it.
 */
#include "core/XlsxSpreadsheetSink.h"
#include "core/PrintState.h"
#include "core/WorksheetRows.h"
#include "tests/core/RecordingCanvasTest.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// One member of a zip file, through "unzip -p".
QByteArray zipMember(const QString& unzip, const QString& zipPath, const QString& member) {
    QProcess process;
    process.start(unzip, {QStringLiteral("-p"), zipPath, member});
    // A program that cannot start or runs longer than 30 seconds fails here like one with a
    // nonzero exit code. The failure is recorded without stopping the test, and the caller goes on
    // with an empty array.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "unzip failed for " << member.toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

// A text cell stores an index into this list, so the order must stay that of the file. One entry
// is made for each "t" element, which fits strings that are not split into several runs.
QStringList sharedStrings(const QByteArray& xml) {
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            strings.append(reader.readElementText());
    }
    return strings;
}

struct SheetCell {
    QString Value; // the number as written, or the shared string
    bool IsText = false;
    bool HasFormula = false;
};

// The sheet's cells by address, with shared strings resolved.
QMap<QString, SheetCell> sheetCells(const QByteArray& xml, const QStringList& strings) {
    QMap<QString, SheetCell> cells;
    QXmlStreamReader reader(xml);
    // Both outlive a single pass of the loop: the start of a "c" element sets them, the "f" and
    // "v" inside fill them in, and the end stores the cell.
    QString address;
    SheetCell cell;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("c")) {
            address = reader.attributes().value(QLatin1String("r")).toString();
            cell = SheetCell();
            cell.IsText = reader.attributes().value(QLatin1String("t")) == QLatin1String("s");
        } else if (reader.isStartElement() && reader.name() == QLatin1String("f")) {
            cell.HasFormula = true;
        } else if (reader.isStartElement() && reader.name() == QLatin1String("v")) {
            const QString value = reader.readElementText();
            // An index outside the list gives an empty string, so a bad reference shows up as a
            // wrong value and not as a crash.
            cell.Value = cell.IsText ? strings.value(value.toInt()) : value;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("c")) {
            cells.insert(address, cell);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return cells;
}

class XlsxSinkTest : public RecordingCanvasTest {
protected:
    void SetUp() override {
        RecordingCanvasTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // folder.
        ASSERT_TRUE(folder.isValid());
        gPrint.GlobalWorksheetColumns = {0.6, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0};
        gPrint.GlobalLineHeight = baseLineHeight();
    }
    QTemporaryDir folder;
};

} // namespace

// A short worksheet mirrored into an .xlsx file and read back from it.
TEST_F(XlsxSinkTest, ShortWorksheetIsWrittenWhenTheReportEnds) {
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip is needed to read the workbook back";
    const QString path = folder.filePath(QStringLiteral("worksheet.xlsx"));
    XlsxSpreadsheetSink sink(path);
    gPrint.GlobalExcelApplication = &sink;
    gPrint.GlobalExcelExportOn = true;

    PrintWorksheetHeading(QStringLiteral("1. Overall dwelling dimensions"));
    PrintWorksheetRow(QStringLiteral("Ground floor"), QStringLiteral("m²"), QStringLiteral("48.25"),
                      QStringLiteral("2.40"), QStringLiteral("115.80"), QStringLiteral("1a"),
                      false);
    // The label begins with "=" and must still arrive as text, not as a formula. Empty arguments
    // leave no cell, so row 3 is expected to hold A3, G3 and K3 alone.
    PrintWorksheetRow6(QStringLiteral("=Total floor area"), {}, QStringLiteral("48.25"), {}, {},
                       QStringLiteral("Dŷ Newydd"), QStringLiteral("4"), false, false);
    PrintWorksheetRow8(QStringLiteral("Walls"), {}, QStringLiteral("-0.5"), {}, {}, {},
                       QStringLiteral("0.28"), QStringLiteral("W/m²K"), QStringLiteral("29"),
                       false);
    EXPECT_FALSE(QFile::exists(path)); // nothing written before the report ends
    ASSERT_TRUE(sink.finish()) << sink.errorString().toStdString();
    ASSERT_TRUE(QFile::exists(path));

    const QStringList strings =
        sharedStrings(zipMember(unzip, path, QStringLiteral("xl/sharedStrings.xml")));
    const auto cells =
        sheetCells(zipMember(unzip, path, QStringLiteral("xl/worksheets/sheet1.xml")), strings);
    // Numbers lose their trailing zeros, "2.40" becoming 2.4, because they are stored as numbers;
    // "1a" is no number and stays text.
    const struct {
        const char* address;
        const char* value;
        bool text;
    } expected[] = {
        {"A1", "1. Overall dwelling dimensions", true},
        {"A2", "Ground floor", true},
        {"F2", "m²", true},
        {"G2", "48.25", false},
        {"H2", "2.4", false},
        {"I2", "115.8", false},
        {"J2", "1a", true},
        {"A3", "=Total floor area", true},
        {"G3", "48.25", false},
        {"K3", "Dŷ Newydd", true},
        {"A4", "Walls", true},
        {"G4", "-0.5", false},
        {"L4", "0.28", false},
        {"M4", "W/m²K", true},
        {"N4", "29", false},
    };
    // The loop below looks only at the 15 expected addresses, so this count is what finds a cell
    // too many.
    EXPECT_EQ(cells.size(), static_cast<qsizetype>(std::size(expected)));
    for (const auto& e : expected) {
        const SheetCell cell = cells.value(QString::fromLatin1(e.address));
        EXPECT_EQ(cell.Value, QString::fromUtf8(e.value)) << e.address;
        EXPECT_EQ(cell.IsText, e.text) << e.address;
        EXPECT_FALSE(cell.HasFormula) << e.address;
    }
}

TEST_F(XlsxSinkTest, FailedWriteIsReportedAndLeavesNoFile) {
    const QString path = folder.filePath(QStringLiteral("no such folder/worksheet.xlsx"));
    XlsxSpreadsheetSink sink(path);
    sink.setCell(u'A', 1, QStringLiteral("text"));
    EXPECT_FALSE(sink.finish());
    EXPECT_FALSE(sink.errorString().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(XlsxSinkTest, FailedWriteKeepsTheOldWorkbook) {
    const QString path = folder.filePath(QStringLiteral("worksheet.xlsx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old workbook");
    }
    XlsxSpreadsheetSink sink(path);
    // An .xlsx sheet ends at row 1048576, so the content makes the write fail while the path
    // itself is good.
    sink.setCell(u'A', 2000000, QStringLiteral("beyond the last row of a sheet"));
    EXPECT_FALSE(sink.finish());
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old workbook"));
}
