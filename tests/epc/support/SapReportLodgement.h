#pragma once

#include "epc/EpcSettings.h"
#include "epc/xml/SapReportXml.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "tests/epc/support/SapReportVariants.h"
#include "tests/support/FixedClock.h"

// What the SAP-Report tests give every dwelling they lodge: the assessor, the project fields the
// report header reads, the product database revisions and a fixed clock.

inline const LodgementAssessor kLodgementAssessor{QStringLiteral("assessor@example.org"),
                                                  QStringLiteral("OSTR900123")};

inline void PrepareForLodgement(TSAP_V99_Dwelling& d) {
    d.EPCReferenceNumber = QStringLiteral("1234-5678-9012-3456-7890");
    d.ApplicationDate = QDateTime(QDate(2025, 11, 3), QTime(9, 0));
    d.UPRN = QStringLiteral("1000233369");
    d.XMLSAPDataTypeInt = 2;
    d.ProjectAssessorCompanyRelatedPartDisclosure =
        QStringLiteral("1|No related party|Dim parti cysylltiedig");
    gSapModel.PCDBRevision2012 = QStringLiteral("386");
    gSapModel.PCDBRevision2009 = QStringLiteral("377");
    gEpc.ExternalDefinitionsRevision = QStringLiteral("5");
    TestClock().set(QDateTime(QDate(2026, 1, 15), QTime(10, 30)));
}
