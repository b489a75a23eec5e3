/*
 * Checks what ends up in an .xlsx file by saving one and reading its cells back from the unpacked
 * archive. The first test feeds the sink through the worksheet print routines, which reach it by
 * way of gPrint; the others call the sink directly. Cells are gathered first and the file appears
 * only with finish(), whose result and errorString() tell whether the write worked. Tests that
 * read a workbook back need the unzip program and are skipped without it.
 */
#include "core/seams/XlsxSpreadsheetSink.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "tests/core/print/RecordingCanvasTest.h"
#include "tests/support/XlsxReadBack.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class XlsxSinkTest : public RecordingCanvasTest {
protected:
    void SetUp() override {
        RecordingCanvasTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The base set-up runs first, so these columns and the line height are the values that the
        // print routines find in gPrint.
        gPrint.GlobalWorksheetColumns = {0.6, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0};
        gPrint.GlobalLineHeight = baseLineHeight();
    }
    QTemporaryDir folder;
};

} // namespace

// A short worksheet mirrored into an .xlsx file and read back from it.
TEST_F(XlsxSinkTest, ShortWorksheetIsWrittenWhenTheReportEnds) {
    const QString unzip = UnzipProgram();
    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip is needed to read the workbook back";
    const QString path = folder.filePath(QStringLiteral("worksheet.xlsx"));
    XlsxSpreadsheetSink sink(path);
    // gPrint holds a plain pointer to this local sink, so the sink must stay alive through every
    // print call below.
    gPrint.GlobalExcelApplication = &sink;
    gPrint.GlobalExcelExportOn = true;

    PrintWorksheetHeading(QStringLiteral("1. Overall dwelling dimensions"));
    // Text that reads as a number is stored as a number and loses its trailing zeros: "2.40" comes
    // back as 2.4 and "115.80" as 115.8. "1a" is no number and stays text.
    PrintWorksheetRow(QStringLiteral("Ground floor"), QStringLiteral("m²"), QStringLiteral("48.25"),
                      QStringLiteral("2.40"), QStringLiteral("115.80"), QStringLiteral("1a"),
                      false);
    // The leading equals sign must not turn the label into a formula. Row 3 yields just A3, G3 and
    // K3: neither the empty arguments nor the "4" leaves a cell.
    PrintWorksheetRow6(QStringLiteral("=Total floor area"), {}, QStringLiteral("48.25"), {}, {},
                       QStringLiteral("Dŷ Newydd"), QStringLiteral("4"), false, false);
    PrintWorksheetRow8(QStringLiteral("Walls"), {}, QStringLiteral("-0.5"), {}, {}, {},
                       QStringLiteral("0.28"), QStringLiteral("W/m²K"), QStringLiteral("29"),
                       false);
    EXPECT_FALSE(QFile::exists(path)); // nothing written before the report ends
    ASSERT_TRUE(sink.finish()) << sink.errorString().toStdString();
    ASSERT_TRUE(QFile::exists(path));

    const auto cells = ReadFirstSheet(unzip, path);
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
    // The count catches cells that should not exist, such as one written for an empty argument;
    // the loop below looks only at the expected addresses.
    EXPECT_EQ(cells.size(), static_cast<qsizetype>(std::size(expected)));
    for (const auto& e : expected) {
        // An absent address gives a default cell, so a lost cell shows up as a failed comparison
        // with its address in the message.
        const SheetCell cell = cells.value(QString::fromLatin1(e.address));
        EXPECT_EQ(cell.Value, QString::fromUtf8(e.value)) << e.address;
        EXPECT_EQ(cell.IsText, e.text) << e.address;
        EXPECT_FALSE(cell.HasFormula) << e.address;
    }
}

TEST_F(XlsxSinkTest, FailedWriteIsReportedAndLeavesNoFile) {
    // The parent folder does not exist, so the file cannot be created.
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
        // The inner scope closes the file, so the old content is on disk before the sink comes
        // into play.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old workbook");
    }
    XlsxSpreadsheetSink sink(path);
    // An .xlsx sheet ends at row 1,048,576, so this cell cannot be stored. The save must fail
    // without having touched the file already at the path.
    sink.setCell(u'A', 2000000, QStringLiteral("beyond the last row of a sheet"));
    EXPECT_FALSE(sink.finish());
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old workbook"));
}

// Named sheets: a name a workbook cannot hold is refused and changes nothing; the cells go into
// the sheet started last.
TEST_F(XlsxSinkTest, NamedSheetsTakeTheirCellsAndBadNamesAreRefused) {
    const QString unzip = UnzipProgram();
    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip is needed to read the workbook back";
    const QString path = folder.filePath(QStringLiteral("sheets.xlsx"));
    XlsxSpreadsheetSink sink(path);
    ASSERT_TRUE(sink.addSheet(QStringLiteral("Cavity wall")));
    // The column counts from 0 and the row from 1: (0, 1) is A1, and (1, 2) further down is B2.
    sink.setCellAt(0, 1, QStringLiteral("first"));
    // Sheet names must be non-empty, free of characters such as / [ ] and ?, not wrapped in
    // apostrophes and at most 31 characters long; the last one here has 35. "CAVITY WALL" fails
    // because names that differ only in case count as the same.
    const char* refused[] = {"",
                             "a/b",
                             "a[1]",
                             "why?",
                             "'quoted'",
                             "CAVITY WALL",
                             "a name longer than thirty-one chars"};
    for (const char* name : refused) {
        EXPECT_FALSE(sink.addSheet(QString::fromUtf8(name))) << name;
        EXPECT_TRUE(sink.errorString().contains(QString::fromUtf8(name))) << name;
    }
    ASSERT_TRUE(sink.addSheet(QStringLiteral("Roof")));
    sink.setCellAt(1, 2, QStringLiteral("second"));
    ASSERT_TRUE(sink.finish()) << sink.errorString().toStdString();
    EXPECT_EQ(ReadSheet(unzip, path, 1).value(QStringLiteral("A1")).Value, QStringLiteral("first"));
    // Finding "Roof" as the second sheet also shows that no refused name left a sheet behind.
    const auto second = ReadSheet(unzip, path, 2);
    EXPECT_EQ(second.value(QStringLiteral("B2")).Value, QStringLiteral("second"));
    EXPECT_FALSE(second.contains(QStringLiteral("A1")));
}
