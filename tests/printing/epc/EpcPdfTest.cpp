/*
 * Prints certificates through PrintEPCToPDF() into a temporary folder and checks the files by page
 * count, text and bytes. A test selects a dwelling, ticks sections in the shared gSapReport,
 * prints, and reads the file back; the selection and the ticks must therefore be in place before
 * the call. Failures are checked for what they leave behind: the user's ticks, existing files and
 * the error text. The last test takes the lodgement route, which returns the certificate as Base64
 * for the selected dwelling.
 */
#include "printing/epc/EpcPdf.h"

#include "epc/EpcSettings.h"
#include "epc/xml/LodgementPdfs.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/printing/PrintingTestSupport.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class EpcPdfTest : public PrintingTest {
protected:
    // A choice of sections the user made before the PDF is asked for.
    void chooseSections() {
        gSapReport.Sections.setChecked(SectionBox::zSAPWorksheetCB, true);
        gSapReport.Sections.setChecked(SectionBox::PEA_EPC_CB, true);
        gSapReport.Sections.setChecked(SectionBox::OmitCostRatingCB, true);
        chosen = gSapReport.Sections;
    }
    // The ticks as they stood before printing. PrintEPCToPDF() works on the same
    // gSapReport.Sections, so tests compare the two afterwards.
    SectionsToPrint chosen;
    // The folder and the PDFs in it are deleted with the fixture, after each test.
    QTemporaryDir folder;
};

// An unreadable file gives an empty array, so a comparison with non-empty expected bytes also
// fails when the file is gone.
QByteArray contentOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(EpcPdfTest, CertificatePagesOfTheSelectedDwellingAlone) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils are needed";
    selectSap2012Dwelling(992);
    chooseSections();
    const QString file = folder.filePath(QStringLiteral("EPC.pdf"));
    const ReportRunResult result = PrintEPCToPDF(file);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    keepCopy(file);
    // The five certificate pages of England and nothing else; the draft mark on each.
    EXPECT_EQ(result.PagesDrawn, 5);
    EXPECT_EQ(pdfPageCount(file), 5);
    // Ten marks over five pages: the text is expected twice on each page.
    EXPECT_EQ(pdfText(file).count(QStringLiteral("PREVIEW - NOT FOR ISSUE")), 10);
    EXPECT_EQ(gSapReport.Sections.Boxes, chosen.Boxes) << "the user's choice is put back";

    gSapReport.GlobalFinalEPC = true;
    ASSERT_TRUE(PrintEPCToPDF(file).Ok);
    EXPECT_FALSE(pdfText(file).contains(QStringLiteral("DRAFT")));
}

TEST_F(EpcPdfTest, EnglishAndWelshCertificatesPrintTheirFirstPage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils are needed";
    struct Case {
        int Language;
        const char* File;
        const char* Title;
        const char* Words; // one of the page's Welsh words with a circumflex, or an English line
    };
    const Case cases[] = {
        {0, "EPC-en.pdf", "Energy Performance Certificate", "Page 1 of 5"},
        {1, "EPC-cy.pdf", "Tystysgrif Perfformiad Ynni", "sgw\u00e2r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        resetForRow();
        TSAP_V99_Dwelling& dwelling = selectSap2012Dwelling(992);
        dwelling.EPCLanguage_id = c.Language;
        // Both records get the same figures and language, so the check does not depend on which of
        // them the certificate is printed from.
        for (EPCRecord* record : {&dwelling.StaticEPCRecord, &dwelling.DynamicEPCRecord}) {
            record->EPCLanguage_id = c.Language;
            record->EPCReferenceNumber = QStringLiteral("0123-4567-8901-2345-6789");
            record->BuildingProjectStrs[0] = QStringLiteral("Plot 7");
            // A Welsh house type with the circumflexed "y" the certificate must keep.
            record->HouseType = c.Language == 1 ? QStringLiteral("T\u0177 teras")
                                                : QStringLiteral("Semi-detached house");
            record->BaseSAPValue = 74;
            record->ImprovedSAPValue_101 = 83;
            record->BaseEIValue = 71;
            record->ImprovedEIValue_101 = 80;
        }
        // The worksheet is ticked here too, yet the PDF must still have just the five certificate
        // pages.
        gSapReport.Sections.setChecked(SectionBox::zSAPWorksheetCB, true);
        const QString file = folder.filePath(QString::fromLatin1(c.File));
        const ReportRunResult result = PrintEPCToPDF(file);
        ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
        keepCopy(file);
        EXPECT_EQ(pdfPageCount(file), 5);
        const QString text = pdfText(file);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.Title))) << text.left(400).toStdString();
        // The literals are narrow strings in which the circumflexed letter takes two UTF-8 bytes.
        // Reading them as Latin-1 would give two characters and no match.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.Words))) << text.left(2000).toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("0123-4567-8901-2345-6789")));
        if (c.Language == 1) {
            // "D\u0175r poeth" of the summary of features and the house type come out whole.
            EXPECT_TRUE(text.contains(QStringLiteral("\u0175")));
            EXPECT_TRUE(text.contains(QStringLiteral("T\u0177")));
        }
    }
}

TEST_F(EpcPdfTest, AFailedWriteReportsAndLeavesNoFile) {
    selectSap2012Dwelling(992);
    chooseSections();
    // A folder that does not exist.
    const QString missing = folder.filePath(QStringLiteral("no such folder/EPC.pdf"));
    ReportRunResult result = PrintEPCToPDF(missing);
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.ErrorText.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(gSapReport.Sections.Boxes, chosen.Boxes);

    // No certificate to print: an existing file stays as it was.
    const QString existing = folder.filePath(QStringLiteral("Old.pdf"));
    {
        // The file is closed at the end of this block, so the old bytes are on disk before
        // printing is tried.
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 old");
    }
    // Resetting drops the selected dwelling. The first attempt then selects one in a country
    // without a certificate; the second resets again and selects none.
    resetForRow();
    selectSap2012Dwelling(992, Countries::id_SoutherIreland);
    result = PrintEPCToPDF(existing);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(contentOf(existing), QByteArray("%PDF-1.4 old"));
    resetForRow();
    result = PrintEPCToPDF(existing);
    EXPECT_FALSE(result.Ok) << "no dwelling selected";
    EXPECT_EQ(contentOf(existing), QByteArray("%PDF-1.4 old"));
}

TEST_F(EpcPdfTest, LodgementDocumentsEmbedTheSelectedDwellingsCertificate) {
    // The printer is reached through a pointer in gEpc that is set on registration. Without it the
    // embedding below has nothing to call, so the test stops here.
    ASSERT_NE(gEpc.PdfPrinter, nullptr) << "registered with the printing library";
    TSAP_V98_Dwelling& dwelling = selectSap2005Dwelling(true);
    const EmbeddedPdf pdf = EmbeddedPdfBase64(LodgementPdf::Certificate, true, dwelling);
    ASSERT_TRUE(pdf.ok()) << pdf.Error.toStdString();
    // A PDF file begins with these five characters, so this shows that the Base64 decodes to a PDF
    // and not to an error text.
    EXPECT_TRUE(QByteArray::fromBase64(pdf.Base64).startsWith("%PDF-"));

    // Another dwelling than the selected one is refused.
    TSAP_V98_Dwelling other(V98SAPTypes::ActualDER_V98SAPTypes);
    other.SAP_981 = true;
    EXPECT_FALSE(EmbeddedPdfBase64(LodgementPdf::Certificate, true, other).ok());
}

} // namespace
