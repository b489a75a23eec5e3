#pragma once

#include "epc/EpcSettings.h"
#include "epc/xml/SapReportXml.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "tests/support/FixedClock.h"

// What the SAP-Report tests give every dwelling they lodge: the assessor, the project fields the
// report header reads, the product database revisions and a fixed clock; and the photovoltaic
// arrays of their renewables variants.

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

// Three photovoltaic arrays, each with its own direction, pitch, overshading and connection:
// 2.5 kWp south at 30 degrees, 1.25 kWp east or west at 45 degrees, 0.75 kWp north-east or
// north-west and vertical.
inline void AddThreePvArrays(TSAP_V99_Dwelling& d) {
    d.PhotovoltaicsPeakkW = 2.5;
    d.PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d.PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    d.PVOvershading = 3;
    d.SetAI(IntValue::PV1MeterConnection, 2);
    d.SetAR(RealValue::PV2PeakPower, 1.25);
    d.SetAI(IntValue::PV2Direction, 3);
    d.SetAI(IntValue::PV2Pitch, 3);
    d.SetAI(IntValue::PV2Overshading, 1);
    d.SetAI(IntValue::PV2MeterConnection, 1);
    d.SetAR(RealValue::PV3PeakPower, 0.75);
    d.SetAI(IntValue::PV3Direction, 4);
    d.SetAI(IntValue::PV3Pitch, 5);
    d.SetAI(IntValue::PV3Overshading, 0);
    d.SetAI(IntValue::PV3MeterConnection, 2);
}
