#pragma once

#include "core/print/PrintState.h"
#include "epc/EpcSettings.h"
#include "epc/content/EpcContent.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/FixedClock.h"

#include <QDir>
#include <gtest/gtest.h>

// What the certificate pages of a calculated house need, as between two tests: today is 7 March
// 2026; the shipped heating tables, the EPC content and an EPC price for every fuel; an assessor
// of a company at "1 Quay Street" with the postcode given, and the scheme's web address.
inline void SetUpCertificateRun(const QString& Postcode) {
    TestClock().set(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
    const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
    EXPECT_TRUE(LoadHeatingTables(data).ok()) << data.toStdString();
    RegisterEpcContent();
    AddEpcFuelPriceTable();
    gEpc.AssessorSchemeName = QStringLiteral("Elmstead Accreditation");
    gEpc.AssessorFirstName = QStringLiteral("Ann");
    gEpc.AssessorLastName = QStringLiteral("Reid");
    gEpc.AssessorAccrediationNumber = QStringLiteral("ELM-000123");
    gEpc.AssessorCompanyName = QStringLiteral("Reid Energy");
    gEpc.AssessorCompanyAddress1 = QStringLiteral("1 Quay Street");
    gEpc.AssessorCompanyPostcode = Postcode;
    gPrint.AssessorCompanyURL = QStringLiteral("www.elmstead.example");
}
