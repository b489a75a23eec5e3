#pragma once

// The dwellings the short-fall and Scottish simplified dialogs' tests and screenshots show.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <memory>

namespace simplified_fixtures {

// A two-storey house with a gas combination boiler, under-floor heating in the screed and a
// wood-burning stove, in a smokeless area.
inline std::unique_ptr<TSAP_V99_Dwelling> ShortFallHouse() {
    auto d = MakeEmptyDwellingAtVersion(992);
    d->SortFall_GroundFloorArea1 = 45;
    d->SortFall_GrossWallArea1 = 88.4;
    d->SortFall_AverageRoomHeight = 2.4;
    d->SortFall_NumberOfStories = 2;
    d->SortFall_NumberOfExternalDoors = 2;
    d->SortFall_WindowArea = 18.5;
    d->SortFall_GrossPitchedRoofArea1 = 52;
    d->SortFall_LivingArea = 22;
    d->SortFall_PrimaryHeating = QStringLiteral("Condensing combination boiler|Gas (mains)|1|2");
    d->SortFall_PrimaryFuelCB = QStringLiteral("Gas (mains)");
    d->SortFall_HotWaterSourceCB = QStringLiteral("Combination boiler");
    d->SortFall_SecondaryHeating = QStringLiteral("Closed room heater|Solid");
    d->SortFall_SecondaryFuelCB = QStringLiteral("Wood logs");
    d->SortFall_WetHeatingEmitter = WetHeatingEmitters::id_WetUnderConcrete;
    d->SortFall_PressTest = PressTestsV98::id_AssumedSourceOfQ50;
    d->SortFall_L50Value = 10;
    d->SortFall_SEDBUKClassification = SortFall_SEDBUKClassifications::SortFall_SEDBUK_A;
    d->SortFall_SmokelessArea = true;
    return d;
}

// A 100 m2 house on two floors of 50 m2 heated by mains gas, a quarter of it living area.
inline std::unique_ptr<TSAP_V99_Dwelling> ScottishHouse() {
    auto d = MakeEmptyDwellingAtVersion(992);
    d->ScotishSimplifiedMainFuel = 1;
    d->ScotishSimplifiedExposedWallArea = 95;
    d->ScotishSimplifiedExposedRoofArea = 50;
    d->zFloorAreaV98[2] = 50;
    d->zRoomHeightV98[2] = 2.4;
    d->zFloorAreaV98[5] = 50;
    d->zRoomHeightV98[5] = 2.4;
    d->LivingArea = 25;
    return d;
}

} // namespace simplified_fixtures
