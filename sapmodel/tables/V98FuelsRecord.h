#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

// One fuel of SAP 2005 and later: its names, lodgement and product database codes, prices,
// standing charges, emission and primary energy factors for each SAP version, and the lists
// it is offered in. Standing charges are pounds a year, unit prices pence per kWh, emission
// factors kg CO2 per kWh; primary energy factors are ratios.
struct V98FuelsRecord {
    int id = 0;           // 0 in every row of the fuel table; nothing reads it
    int Table191Cat = 0;  // fuel category of the product database fuel table
    int Table191Fuel = 0; // fuel code of the product database fuel table
    // Fuel name on EPCs for England and Wales: the English text, "|" and the Welsh text.
    QString EWEPCFuelName;
    QString ScotEPCFuelName;           // fuel name on Scottish EPCs
    QString FuelName;                  // fuel name in the program's lists and files
    int XMLHeatingFuelTypeCode = 0;    // fuel code of the SAP 2005 lodgement XML
    int XMLHeatingFuelTypeCodeV99 = 0; // fuel code of the SAP 2009/2012 lodgement XML
    V98FuelIDs V98FuelID = V98FuelIDs::id_UnidentifiedV98FuelID;
    double AddStandingCharge = 0;    // SAP 2005
    double zAddStandingCharge99 = 0; // SAP 9.90 and 9.91
    double AddStandingCharge992 = 0; // SAP 9.92
    double V980UnitPrice = 0;
    double V981UnitPrice = 0;
    double zV99UnitPrice = 0; // SAP 9.90 and 9.91
    double V992UnitPrice = 0;
    double Emissions = 0;           // SAP 2005
    double PrimaryEnergyFactor = 0; // SAP 2005
    double zEmissionsV99 = 0;
    double zPrimaryEnergyFactorV99 = 0;
    double EmissionsV992 = 0;
    double PrimaryEnergyFactorV992 = 0;
    Table12V98Types Table12Type = Table12V98Types::id_Table12V98TypeUndefined; // price column
    TCERFuelFactorTypes TCERFuelFactorType = TCERFuelFactorTypes::id_UndefinedTCERFuelFactorType;
    // Whether the fuel is offered in the CHP fuel list, the community main heating fuel list
    // and the ordinary main heating fuel list.
    bool IncInCHPFuelCB = false;
    bool IncInCommPrimSpaceHeatingFuelCB = false;
    bool IncInNormalPrimSpaceHeatingFuelCB = false;
    FuelGroups FuelGroup = FuelGroups::id_UndefinedFuelGroup;
    ScotishTCERFuelFactorTypes ScotishTCERFuelFactorType =
        ScotishTCERFuelFactorTypes::id_Scotish_Pack0_UndefinedTCERFuelFactorType;
};
