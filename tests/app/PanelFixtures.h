#pragma once

#include "epc/lodgement/ExternalDefinitions.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QDir>

// What the result panels' tests and screenshots run the shared SAP 2012 house with, so that its
// input check finds nothing and its panel shows figures: the heating tables the program ships
// (from the repository's data folder), an EPC price for every fuel and a climate row for the
// house's post code (the UK averages of SAP Table U1-U3: temperature, wind speed, solar
// radiation on a horizontal plane). DataFolder: the repository's data folder. False when the
// tables are not all there.
inline bool LoadPanelRunData(const QString& DataFolder) {
    if (!LoadHeatingTables(QDir::cleanPath(DataFolder)).ok())
        return false;
    AddEpcFuelPriceTable();
    // Area, district, updated, region, country, area values, height, latitude, longitude.
    const QString climate = QStringLiteral("HM,4,,14,1,0,50,51.5,-0.5,"
                                           "4.3,4.9,6.5,8.9,11.7,14.6,16.6,16.4,14.1,10.6,7.1,4.2,"
                                           "5.1,5.0,4.9,4.4,4.3,3.8,3.8,3.7,4.0,4.3,4.5,4.7,"
                                           "26,54,96,150,192,200,189,157,115,66,33,21");
    gProductDatabase.GlobalPostcodeRegion2012List.add(
        QString(), std::make_unique<TTable171PostcodeRegion2012>(climate));
    return true;
}

// The shared SAP 2012 house with the project type and related-party disclosure its input check
// asks for.
inline std::unique_ptr<TSAP_V99_Dwelling> MakeCheckedHouse2012() {
    auto house = MakeSemiDetachedHouse2012();
    house->XMLSAPDataTypeInt = 1; // "New dwelling as designed"
    house->ProjectAssessorCompanyRelatedPartDisclosure = BuiltInRelatedPartyDisclosures().first();
    // Summer overheating by the building form, windows open half the time, a suburban site.
    house->OverheatingEnterAirChangeValue = 4;
    house->OverheatingBuildingForm = 1;
    house->OverheatingWindowOpening = 1;
    house->WindTurbineTerrainType = 1;
    return house;
}
