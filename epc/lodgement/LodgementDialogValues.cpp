/*
 * Moves the assessor's details and the XML export options between gEpc and plain structs. The
 * structs are copies, so what a dialog changes reaches gEpc only when the matching Store function
 * is called. The close checks return an empty list when the dialog may close, and otherwise one
 * information message.
 */
#include "epc/lodgement/LodgementDialogValues.h"

#include "epc/EpcSettings.h"
#include "sapmodel/texts/SapCertificateTexts.h"

QStringList AccreditationSchemeNames() {
    return {AccreditationSchemeName.toString()};
}

AccreditationDetails AccreditationDetailsFromSettings() {
    // The values are matched to the struct's members by position, so this list has to follow the
    // order of the declaration; the three strings could change places without a compile error.
    return {gEpc.AssessorSchemeName, gEpc.AssessorAccrediationNumber, gEpc.AssessorCompanyEmail,
            gEpc.GlobalInstallationFlavour};
}

void StoreAccreditationDetails(const AccreditationDetails& Details) {
    gEpc.AssessorSchemeName = Details.SchemeName;
    gEpc.AssessorAccrediationNumber = Details.AccreditationNumber;
    gEpc.AssessorCompanyEmail = Details.Email;
}

QString EpcApiPanelText(int Flavour) {
    switch (Flavour) {
    case InstallationDevelopment:
        return QStringLiteral("Using EPC Development API");
    case InstallationTraining:
        return QStringLiteral("Using EPC Training API");
    default:
        return {};
    }
}

CloseCheckMessages AccreditationDetailsCloseChecks(bool Cancelled, const QString& Number) {
    if (Cancelled || !Number.trimmed().isEmpty())
        return {};
    // The focus name has to match the object name of the number's input field.
    return {
        CloseCheckMessage::Information(QStringLiteral("Please complete your accreditation number."))
            .focus(QStringLiteral("AssessorAccrediationNumberEC"))};
}

XmlExportOptions XmlExportOptionsFromSettings() {
    // Filled by position too: the three include flags in a row are all bool, so the compiler would
    // not notice two of them changing places.
    return {gEpc.GlobalLandmarkXMLVersion, gEpc.IncludeEPCPDF,  gEpc.IncludeInoutDataPDF,
            gEpc.IncludeAssessorDetails,   gEpc.SchemaLocation, gEpc.IncludeRRN};
}

void StoreXmlExportOptions(const XmlExportOptions& Options) {
    gEpc.GlobalLandmarkXMLVersion = Options.Version;
    gEpc.IncludeEPCPDF = Options.IncludeEPCPDF;
    gEpc.IncludeInoutDataPDF = Options.IncludeInoutDataPDF;
    gEpc.IncludeAssessorDetails = Options.IncludeAssessorDetails;
    gEpc.SchemaLocation = Options.SchemaLocation;
    gEpc.IncludeRRN = Options.IncludeRRN;
}

int XmlVersionShown(int Version) {
    return Version == 12 || Version == 13 || Version == 15 ? Version : 14;
}

CloseCheckMessages UprnAddressCloseChecks(bool Cancelled, const QString& Uprn) {
    if (Cancelled || !Uprn.trimmed().isEmpty())
        return {};
    return {CloseCheckMessage::Information(QStringLiteral("No UPRN selected."))};
}
