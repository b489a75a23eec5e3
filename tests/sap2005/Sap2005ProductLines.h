#pragma once

#include "sap2005/TSAP_V98_Dwelling.h"

#include <QString>

#include <memory>

// Product record lines of the SAP 2005 database for the dwelling tests, written by hand.
namespace Sap2005ProductLines {

// A gas boiler ($103,206) with the declared efficiency 89.5.
inline QString Boiler() {
    return QStringLiteral("010641,000001,Acme Heating,Acme,CD32C,LPG,GC 47-123,2003,current,2,"
                          "2,1,2,2,2,2,32,32.5,A,,89.5,2,1,104,1,2,140,2,0,,,0,,,,,,,,"
                          "2011/Sep/06 13:11");
}
inline QString BoilerMaker() {
    return QStringLiteral("000017,Acme Heating Ltd,Unit 4,Acme Park,,Long Lane,,Leeds,"
                          "West Yorkshire,LS1 1AA,0113 496 0000,www.acme.example,"
                          "2014/Nov/12 00:00");
}
inline QString VentMaker() {
    return QStringLiteral("020003,Airflow Units Ltd,1 Mill Road,,,,,Bristol,,BS1 2AB,"
                          "0117 496 0000,www.airflow.example,2014/Nov/12 00:00");
}
// A central heat-recovery unit ($321,421) tested with one and two wet rooms.
inline QString CentralUnit() {
    return QStringLiteral("500010,020003,Acme,Acme Vent,HRX,Plus,2010,current,2,1,2,"
                          "1,Low,0.8,88,2,Med,0.9,86,2013/Oct/02 17:18");
}
// A decentralised extract fan ($322,422).
inline QString DecentralisedFan() {
    return QStringLiteral("500017,020004,Greenwood Air Management Ltd,Greenwood,Unity CV100,,"
                          "2007,current,2,2,3,1,Boost,0.35,2,10 l/s,0.26,3,Boost,0.43,"
                          "2009/Aug/26 11:17");
}

// Puts the five records of these lines in place on Dwelling.
inline void SetProductRecords(TSAP_V98_Dwelling& Dwelling) {
    Dwelling.Boiler = std::make_unique<TBoiler2005>(QStringLiteral("$103,206"), Boiler());
    Dwelling.BoilerMaker = std::make_unique<TBoilerMaker2005>(BoilerMaker());
    Dwelling.MechVentMaker = std::make_unique<TBoilerMaker2005>(VentMaker());
    Dwelling.CentralMEV_MVHR =
        std::make_unique<TCentralMEV_MVHR>(QStringLiteral("$321,421"), CentralUnit());
    Dwelling.DeCentralMEV = std::make_unique<TDeCentralMEV>(DecentralisedFan());
}

} // namespace Sap2005ProductLines
