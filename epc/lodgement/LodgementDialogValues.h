#pragma once

#include "core/seams/CloseCheckMessage.h"

#include <QString>
#include <QStringList>

// The values the assessor and XML export dialogs edit (sapui/lodgement/), their close checks
// and their transfer to and from the program-wide values of gEpc: no widgets.

// The accreditation schemes the program knows, in their list order.
QStringList AccreditationSchemeNames();

// The accreditation details: scheme, accreditation number and e-mail address, and the
// installation flavour whose service the dialog's panel names.
struct AccreditationDetails {
    QString SchemeName;
    QString AccreditationNumber;
    QString Email;
    int Flavour = 0;
    bool operator==(const AccreditationDetails&) const = default;
};
AccreditationDetails AccreditationDetailsFromSettings();
// Stores the scheme, number and e-mail address into gEpc (the flavour is not the dialog's).
void StoreAccreditationDetails(const AccreditationDetails& Details);

// The panel's text for a flavour: "Using EPC Development API" (1), "Using EPC Training API"
// (2), empty (0 and any other: the panel is hidden).
QString EpcApiPanelText(int Flavour);

// Unless cancelled, an accreditation number of only blanks keeps the dialog open with
// "Please complete your accreditation number.".
CloseCheckMessages AccreditationDetailsCloseChecks(bool Cancelled, const QString& Number);

// The XML export options: the schema version (12 to 15), the three includes, the schema
// location, and "Include RRN" (kept for the run only).
struct XmlExportOptions {
    int Version = 13;
    bool IncludeEPCPDF = false;
    bool IncludeInoutDataPDF = false;
    bool IncludeAssessorDetails = false;
    QString SchemaLocation;
    bool IncludeRRN = false;
    bool operator==(const XmlExportOptions&) const = default;
};
XmlExportOptions XmlExportOptionsFromSettings();
void StoreXmlExportOptions(const XmlExportOptions& Options);

// The version button a stored version checks: 12, 13 and 15 their own, any other 14.
int XmlVersionShown(int Version);

// Unless cancelled, the UPRN address dialog closes only with a UPRN: "No UPRN selected.".
CloseCheckMessages UprnAddressCloseChecks(bool Cancelled, const QString& Uprn);
