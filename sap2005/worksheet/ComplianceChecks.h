#pragma once

#include "sap2005/worksheet/Sap2005EnergyTerms.h"
#include "sapmodel/tables/HeatingControlsRecord.h"
#include "sapmodel/tables/HeatingSystemRecord.h"

class TSAP_V98_Dwelling;

// What the compliance checks of a SAP 2005 run read besides the dwelling and its boxes: the
// working heating records and efficiencies (percent) of the heating stage, whether the main
// system is an electric CPSU, and the daily hot water use (litres) of the water heating stage.
struct ComplianceRunValues {
    HeatingControlsRecord MainControls;
    HeatingControlsRecord SecondControls;
    HeatingSystemRecord MainSystem;
    HeatingSystemRecord SecondSystem;
    double MainSpaceEfficiency = 0;
    double SecondSpaceEfficiency = 0;
    bool ElectricCpsu = false;
    double DailyHotWaterUse = 0;
};

// The compliance checks of the building regulations on an actual SAP 2005 dwelling, after its
// rating and emission stages: limiting U-values of the elements and openings and their
// area-weighted averages against the program-wide limits, the further failures with their
// phrases in OtherFailStr, the minimum main and secondary heating efficiencies, smoke control,
// air permeability, hot water storage and the cylinder loss permitted, the solar store size,
// summer overheating and, in Scotland, the fuel package of the target. Reads boxes 43, 44, 83
// and 128, HBoxes[13] and Tthreshold of the same run; writes the checklist fields.
void CheckComplianceV98(TSAP_V98_Dwelling& d, const ComplianceRunValues& Run);

// The hot water store predicates of the SAP 2005 and SAP 2009/2012 compliance checks. The
// dwelling keeps hot water in a store (its calculation volume, after the run's working copies).
bool DwellingHasHotWaterStore(const TSAP_V98_Dwelling& d);
// The store checks apply: the water is not heated at the point of use and is stored.
bool StoreChecksApply(const TSAP_V98_Dwelling& d);
// The store is heated by a boiler: a boiler-fed or hot-water-only boiler tank heater.
bool IsBoilerHeatedTank(const TSAP_V98_Dwelling& d);

// A U-value (W/m2K) above its limit by more than half a hundredth, the two read as written:
// 0.705 against 0.7 and 3.305 against 3.3 are within, although in binary their differences come
// out a hair above 0.005.
bool ExceedsUvalueLimit(double U, double Limit);
