#pragma once

#include "sap2005/TSAP_V98_DwellingInputs.h"

// What a run leaves of Before, the inputs entered, when it writes only the fields it is meant to
// write into the inputs (those the comment of TSAP_V98_DwellingInputs lists): Before with those
// fields taken from After. A test of a run compares After with it.
inline TSAP_V98_DwellingInputs InputsAfterARun(const TSAP_V98_DwellingInputs& Before,
                                               const TSAP_V98_DwellingInputs& After) {
    TSAP_V98_DwellingInputs expected = Before;
    expected.TankVolumeRealToUseInCalculation = After.TankVolumeRealToUseInCalculation;
    expected.ManuDeclaredHotWaterTankLossFactorToUseInCalculation =
        After.ManuDeclaredHotWaterTankLossFactorToUseInCalculation;
    expected.MechVentUserDefinedSPFToUseInCalculation =
        After.MechVentUserDefinedSPFToUseInCalculation;
    expected.DwellingFailedPressureTest = After.DwellingFailedPressureTest;
    expected.TankHeater = After.TankHeater;
    expected.OverheatingBuildingRegionz = After.OverheatingBuildingRegionz;
    expected.ScotishPackage = After.ScotishPackage;
    return expected;
}
