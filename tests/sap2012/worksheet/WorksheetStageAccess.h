#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/Sap2012Worksheet.h"

// Runs single stages of the SAP 2009/2012 worksheet on a dwelling whose inputs a test has set
// itself, so that a stage is tested without the stages before it.
struct Sap2012WorksheetTestAccess {
    static void SpaceHeatingAndCooling(TSAP_V99_Dwelling& d, bool ForRHI = false) {
        Sap2012RunFlags flags;
        flags.ForRHI = ForRHI;
        RunProblems problems;
        Sap2012Worksheet(d, flags, Sap2012RunOptions{}, problems).SpaceHeatingAndCooling();
    }
    // The energy requirements and the delivered energy total after them.
    static void EnergyRequirements(TSAP_V99_Dwelling& d) {
        RunProblems problems;
        Sap2012Worksheet w(d, Sap2012RunFlags{}, Sap2012RunOptions{}, problems);
        w.EnergyRequirements();
        w.DeliveredEnergyTotal();
    }
    // The emissions, primary energy and environmental impact from the boxes the test set, with
    // the caller's emission factor.
    static void EmissionsAndPrimaryEnergy(TSAP_V99_Dwelling& d, double PassedEmissionFactor = 0) {
        Sap2012RunFlags flags;
        flags.PassedEmissionFactor = PassedEmissionFactor;
        RunProblems problems;
        Sap2012Worksheet(d, flags, Sap2012RunOptions{}, problems).EmissionsAndPrimaryEnergy();
    }
};
