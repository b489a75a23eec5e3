#pragma once

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/Sap2005Worksheet.h"

// Runs single stages of the SAP 2005 worksheet over a dwelling whose inputs of that stage (boxes
// and fields) a test has put in place, as the run would after its earlier stages. The dwelling
// is marked as calculated first, as the run's entry does, so that getters a stage calls read
// the values being built.
struct Sap2005WorksheetStages {
    static void RatingEmissionsAndPrimaryEnergy(TSAP_V98_Dwelling& Dwelling) {
        Dwelling.NeedsRecalc = false;
        RunProblems problems;
        Sap2005Worksheet(Dwelling, {}, Sap2005RunOptions{}, problems)
            .RatingEmissionsAndPrimaryEnergy();
    }
    static void SummerOverheating(TSAP_V98_Dwelling& Dwelling) {
        RunProblems problems;
        Sap2005Worksheet(Dwelling, {}, Sap2005RunOptions{}, problems).SummerOverheating();
    }
    // Runs Sub, a sub-dwelling of Actual, as the target and ratings stage of Actual's run does.
    static void RunSubDwelling(TSAP_V98_Dwelling& Actual, TSAP_V98_Dwelling& Sub) {
        RunProblems problems;
        Sap2005Worksheet(Actual, {}, Sap2005RunOptions{}, problems).RunSubDwelling(Sub);
    }
    static void ZeroCarbonTest(TSAP_V98_Dwelling& Dwelling) {
        Dwelling.NeedsRecalc = false;
        RunProblems problems;
        Sap2005Worksheet(Dwelling, {}, Sap2005RunOptions{}, problems).ZeroCarbonTest();
    }
};
