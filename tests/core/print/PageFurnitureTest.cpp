/*
 * Checks the watermark and the page header by reading back the calls a recording canvas took. A
 * test puts pictures in a temporary user data folder or company settings in gCore, calls the
 * drawing function, and then compares boxes, fonts and points in pixels. The print globals count
 * as much as the arguments: GlobalMeasureOnly stops drawing, and the company index picks whose
 * details are printed. Tests that go on to a second stage clear the recorder first, so that
 * earlier calls don't count.
 */
#include "core/print/PageFurniture.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintState.h"
#include "tests/core/print/RecordingCanvasTest.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// The recording canvas with a user data folder holding pictures.
class PageFurnitureTest : public RecordingCanvasTest {
protected:
    // The base set-up goes first, and then gCore is pointed at the folder in which bare picture
    // names are looked up. When the ASSERT fails, the test body is not run.
    void SetUp() override {
        RecordingCanvasTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        gCore.GlobalUserDataFolder = folder.path();
    }

    // The check is an EXPECT because the ASSERT macros return without a value, which a method
    // returning a path can't do. The path comes back even when saving fails.
    QString savePicture(const QString& name, int width, int height, const char* format) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(picture.save(path, format)) << name.toStdString();
        return path;
    }

    // The index counts from 1, like GlobalCompanyDetailsIndex, so company(2) is element 1. Zero
    // must not be passed: -1 cast to std::size_t becomes a huge subscript.
    CompanyDetailsForPrintRecord& company(int index) {
        return gCore.GlobalCompanyDetails[static_cast<std::size_t>(index - 1)];
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(PageFurnitureTest, WatermarkIsChosenByReportKind) {
    const struct {
        int kind;
        const char* name;
    } cases[] = {{0, "SAP_WM.BMP"},
                 {9, "SAP_WM.BMP"},
                 {1, "U_WM.BMP"},
                 {2, "U_WM.BMP"},
                 {3, "U_WM.BMP"},
                 {7, "U_WM.BMP"},
                 {5, "NONDWELL_WM.BMP"},
                 {4, ""},
                 {6, ""},
                 {8, ""},
                 {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(WatermarkFileName(c.kind), QString::fromLatin1(c.name)) << c.kind;
}

TEST_F(PageFurnitureTest, WatermarkIsCentredOneAndAHalfInchesHigh) {
    savePicture(QStringLiteral("U_WM.BMP"), 300, 150, "BMP");
    DrawPageWatermark(2);
    const auto pictures = device.callsOf(CanvasCallKind::StretchDraw);
    ASSERT_EQ(pictures.size(), 1u);
    // Scale 900 / 150 = 6; top Trunc(600 (11.6929 - 1.5) / 2), left
    // Trunc(600 (8.2677 - 3) / 2).
    EXPECT_EQ(pictures[0].Box, (PixelRect{1580, 3057, 1580 + 1800, 3057 + 900}));
    EXPECT_EQ(pictures[0].Image.size(), QSize(300, 150));

    device.clear();
    DrawPageWatermark(4); // no watermark for this kind
    DrawPageWatermark(0); // no SAP_WM.BMP in either folder
    gPrint.GlobalMeasureOnly = true;
    // U_WM.BMP is still in the folder, so the measuring flag alone keeps this call from drawing.
    DrawPageWatermark(2);
    EXPECT_TRUE(device.calls().empty());
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(PageFurnitureTest, HeaderDrawsTheLogoAndTheCompanyLines) {
    savePicture(QStringLiteral("logo.bmp"), 200, 100, "BMP");
    gCore.GlobalCompanyDetailsIndex = 2;
    CompanyDetailsForPrintRecord& details = company(2);
    details.CompanyName = QStringLiteral("Energy Assessors Ltd");
    details.CompanyAddress = QStringLiteral("1 High Street");
    // A blank address line still takes its place: seven texts are expected, and the town is
    // printed one line lower.
    details.CompanyAddress2 = QString();
    details.CompanyTown = QStringLiteral("Newtown");
    details.CompanyNumbers = QStringLiteral("Tel 01234 567890");
    details.zCompanyemail = QStringLiteral("office@example.com");
    details.CompanyOtherDetails = QStringLiteral("Registered in Wales");
    details.LogoFileName = QStringLiteral("logo.bmp");
    details.mmLogoTop = 20;
    details.mmLogoLeft = 20;
    details.mmLogoWidth = 65;
    gCore.mmAddressTop = 12;
    gCore.mmAddressCL = 120;
    gPrint.GlobalPrintY = 4.0;
    device.setTextAlignment(TextAlignment::Left);

    PrintPageHeader();

    const auto pictures = device.callsOf(CanvasCallKind::StretchDraw);
    ASSERT_EQ(pictures.size(), 1u);
    // 20 mm is 472.4 pixels, 65 mm 1535.4; the height keeps the aspect:
    // 100 x 2.55905 / (200 / 600).
    EXPECT_EQ(pictures[0].Box, (PixelRect{472, 472, 472 + 1535, 472 + 767}));

    const auto texts = device.callsOf(CanvasCallKind::TextOut);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].Text, QStringLiteral("Energy Assessors Ltd"));
    EXPECT_EQ(texts[0].Font.Size, 13);
    EXPECT_EQ(texts[0].Font.Style, FontStyles(FontStyle::Bold));
    EXPECT_EQ(texts[0].Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(texts[0].Alignment, TextAlignment::Centre);
    const double x = MMToInches(120);
    // Line heights depend on the current font, so each is measured after setting the font the
    // header used. The calls already recorded keep the font they were made with.
    SetPrintFont(QStringLiteral("Arial"), FontStyle::Bold, 13);
    const double nameLine = TextHeightInches(QStringLiteral("Xy"));
    SetPrintFont(QStringLiteral("Arial"), {}, 10);
    const double line = TextHeightInches(QStringLiteral("Xy"));
    double y = MMToInches(12);
    EXPECT_EQ(texts[0].Points.value(0), QPoint(px(x), px(y)));
    y += nameLine;
    const QStringList lines{QStringLiteral("1 High Street"),
                            QString(),
                            QStringLiteral("Newtown"),
                            QStringLiteral("Tel 01234 567890"),
                            QStringLiteral("office@example.com"),
                            QStringLiteral("Registered in Wales")};
    for (int k = 0; k < lines.size(); ++k) {
        const CanvasCall& call = texts[static_cast<std::size_t>(k) + 1];
        EXPECT_EQ(call.Text, lines[k]);
        EXPECT_EQ(call.Font.Size, 10);
        EXPECT_EQ(call.Font.Style, FontStyles());
        EXPECT_EQ(call.Points.value(0), QPoint(px(x), px(y))) << k;
        y += line;
    }
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintX, x);
    EXPECT_DOUBLE_EQ(gPrint.GlobalLineHeight, line);
    EXPECT_EQ(gPrint.GlobalPrintY, 4.0);
    EXPECT_EQ(device.textAlignment(), TextAlignment::Left);
}

TEST_F(PageFurnitureTest, HeaderPlacementFollowsTheAlignmentSettings) {
    const double pageWidth = gPrint.GlobalPageWidthInches;
    const struct {
        bool dunmere, pennock;
        TextAlignment alignment;
        double x;
    } cases[] = {
        {false, false, TextAlignment::Centre, pageWidth * 3 / 4},
        {true, false, TextAlignment::Right, pageWidth - MMToInches(15)},
        {false, true, TextAlignment::Left, pageWidth * 3 / 4},
        {true, true, TextAlignment::Left, pageWidth - MMToInches(15)},
    };
    // Dunmere moves the lines from three quarters of the page width to 15 mm from the right edge
    // and aligns them right instead of centred. Pennock makes them left-aligned in either place
    // and leaves x alone.
    for (const auto& c : cases) {
        gCore.IsDunmere = c.dunmere;
        gCore.IsPennock = c.pennock;
        device.clear();
        PrintPageHeader();
        const auto texts = device.callsOf(CanvasCallKind::TextOut);
        ASSERT_EQ(texts.size(), 7u);
        EXPECT_EQ(texts[0].Alignment, c.alignment) << c.dunmere << c.pennock;
        EXPECT_EQ(texts[0].Points.value(0), QPoint(px(c.x), px(MMToInches(10))));
        // Entry 1 is printed while the index is unset.
        EXPECT_EQ(texts[0].Text, QStringLiteral("Blank 0"));
    }
    EXPECT_TRUE(device.callsOf(CanvasCallKind::StretchDraw).empty());
}

TEST_F(PageFurnitureTest, LogoIsReadAsJpegFromItsOwnPath) {
    // A folder outside the user data folder shows that a logo given with its full path is read
    // from there.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = elsewhere.filePath(QStringLiteral("company logo.jpg"));
    ASSERT_TRUE(picture.save(path, "JPEG"));
    gCore.GlobalCompanyDetailsIndex = 1;
    company(1).LogoFileName = path;
    company(1).mmLogoWidth = 50;

    PrintPageHeader();
    const auto pictures = device.callsOf(CanvasCallKind::StretchDraw);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].Image.size(), QSize(400, 100));
    EXPECT_EQ(pictures[0].Box.width(), static_cast<int>(MMToInches(50) * Dpi));
    // 50 mm is 1181.1 pixels, cut to 1181, and a quarter of that is about 295. The tolerance
    // allows for the height being cut separately.
    EXPECT_NEAR(pictures[0].Box.height(), pictures[0].Box.width() / 4, 1);

    // A missing, unreadable or measuring-only logo is left out quietly.
    device.clear();
    company(1).LogoFileName = QStringLiteral("missing.bmp");
    PrintPageHeader();
    QFile broken(folder.filePath(QStringLiteral("broken.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The text begins with BM, the signature of a bitmap file, but no valid header follows, so the
    // file is found and then fails to load. Closing it flushes the text to disk before the header
    // is printed.
    broken.write("BM not really a bitmap");
    broken.close();
    company(1).LogoFileName = QStringLiteral("broken.bmp");
    PrintPageHeader();
    // The good logo is put back, so that measuring is the one reason left for drawing nothing.
    company(1).LogoFileName = path;
    gPrint.GlobalMeasureOnly = true;
    PrintPageHeader();
    EXPECT_TRUE(device.callsOf(CanvasCallKind::StretchDraw).empty());
    EXPECT_TRUE(TestUser().messages().empty());
}
