#pragma once

#include <QByteArray>
#include <QString>

class TSAP_V98_Dwelling;

// The PDFs that a lodgement document carries: the certificate and the input data of a dwelling.
// The printing library registers a printer in gEpc.PdfPrinter that writes each into a file it is
// given; a document that does not ask for a printed PDF carries the program's blank one
// ("BlankPDF.PDF" in the data folder) in its place.
class LodgementPdfPrinter {
public:
    virtual ~LodgementPdfPrinter() = default;
    // Writes the certificate PDF of Dwelling into the file FileName (which exists, empty);
    // false when it could not.
    virtual bool PrintEPCToPDF(TSAP_V98_Dwelling& Dwelling, const QString& FileName) = 0;
    // Writes the input-data PDF of Dwelling into the file FileName; false when it could not.
    virtual bool PrintInputDataToPDF(TSAP_V98_Dwelling& Dwelling, const QString& FileName) = 0;
};

// Which of the two PDFs.
enum class LodgementPdf : unsigned char { Certificate, InputData };

// The content of an embedded PDF as one line of standard Base64, or none and why.
struct EmbeddedPdf {
    QByteArray Base64;
    QString Error;
    bool ok() const { return Error.isEmpty(); }
};

// The path of the blank PDF in the program's data folder.
QString BlankPdfPath();

// The PDF of Kind for Dwelling: with Printed, the registered printer writes it into a temporary
// file of the user's temporary folder (made with a unique name and the suffix ".PDF", removed
// afterwards); otherwise the blank PDF. No printer, a printer that fails or writes nothing, and
// a missing or empty blank PDF give no PDF and the reason. A file that is not a PDF is refused
// too, so a lodgement never carries anything else.
EmbeddedPdf EmbeddedPdfBase64(LodgementPdf Kind, bool Printed, TSAP_V98_Dwelling& Dwelling);
