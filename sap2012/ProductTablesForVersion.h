#pragma once

#include <QLatin1String>

// The product characteristics database tables a SAP 2009/2012 dwelling's records come from: the
// SAP 2012 file's for version 992 and later, the SAP 2009 file's below. The tables that only the
// SAP 2012 file has (ducts, heat networks, heating controls) are the same for every version.
struct ProductTables {
    QLatin1String Boiler; // gas and oil boilers, when no record says otherwise
    QLatin1String WWHRS;
    QLatin1String FGHRS;
    QLatin1String CentralMEV;
    QLatin1String DecentralMEV;
    QLatin1String HeatPump;
    QLatin1String MVHRDuct;
    QLatin1String HeatNetwork;
    QLatin1String HeatingControl;
};

// The tables of that SAP version.
const ProductTables& ProductTablesForVersion(int SAPVersion);
