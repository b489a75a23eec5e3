#include "epc/xml/LodgementPdfs.h"

#include "epc/EpcSettings.h"
#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

// The name of a PDF in the messages.
QString PdfName(LodgementPdf Kind) {
    return Kind == LodgementPdf::Certificate ? QStringLiteral("certificate PDF")
                                             : QStringLiteral("input data PDF");
}

// The whole content of a PDF file, or why there is none.
EmbeddedPdf ReadPdf(const QString& Path, const QString& What) {
    EmbeddedPdf pdf;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        pdf.Error = QStringLiteral("The %1 could not be read (%2).").arg(What, Path);
        return pdf;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || !bytes.startsWith("%PDF-")) {
        pdf.Error = QStringLiteral("The %1 is empty or not a PDF (%2).").arg(What, Path);
        return pdf;
    }
    pdf.Base64 = bytes.toBase64();
    return pdf;
}

} // namespace

QString BlankPdfPath() {
    return QDir(ProgramFolders::ProgramDataFolder()).filePath(QStringLiteral("BlankPDF.PDF"));
}

EmbeddedPdf EmbeddedPdfBase64(LodgementPdf Kind, bool Printed, TSAP_V98_Dwelling& Dwelling) {
    if (!Printed)
        return ReadPdf(BlankPdfPath(), QStringLiteral("blank PDF"));
    EmbeddedPdf pdf;
    const QString what = PdfName(Kind);
    LodgementPdfPrinter* printer = gEpc.PdfPrinter.get();
    if (printer == nullptr) {
        pdf.Error =
            QStringLiteral("The %1 could not be made: no PDF printing is available.").arg(what);
        return pdf;
    }
    // A unique file made by the system (so no other user can put one of that name in its
    // place), removed when it goes out of scope.
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("CalvixXXXXXX.PDF")));
    if (!file.open()) {
        pdf.Error = QStringLiteral("The %1 could not be made: no temporary file (%2).")
                        .arg(what, file.errorString());
        return pdf;
    }
    const QString path = file.fileName();
    file.close();
    const bool printed = Kind == LodgementPdf::Certificate
                             ? printer->PrintEPCToPDF(Dwelling, path)
                             : printer->PrintInputDataToPDF(Dwelling, path);
    if (!printed) {
        pdf.Error = QStringLiteral("The %1 could not be made.").arg(what);
        return pdf;
    }
    return ReadPdf(path, what);
}
