#pragma once

#include "sap2005/TSAP_V98_Dwelling.h"

// Puts stored results in place as a worksheet run leaves them.
struct Sap2005DwellingResultsAccess {
    static void SetResults(TSAP_V98_Dwelling& Dwelling, double SAP, double DCER) {
        Dwelling.ActualSAP = SAP;
        Dwelling.ActualDCER = DCER;
        Dwelling.NeedsRecalc = false;
    }
    static void SetEIValue(TSAP_V98_Dwelling& Dwelling, double EIValue) {
        Dwelling.EIValue = EIValue;
    }
};
