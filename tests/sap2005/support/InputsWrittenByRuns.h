#pragma once

#include "sap2005/TSAP_V98_DwellingInputs.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

// What a run leaves of Before, the inputs entered, when it writes only the fields it is meant to
// write into the inputs (those the comment of TSAP_V98_DwellingInputs lists): Before with those
// fields taken from After. A test of a run compares After with it.
inline TSAP_V98_DwellingInputs InputsAfterARun(const TSAP_V98_DwellingInputs& Before,
                                               const TSAP_V98_DwellingInputs& After) {
    TSAP_V98_DwellingInputs expected = Before;
    expected.TankVolumeRealToUseInCalculation = After.TankVolumeRealToUseInCalculation;
    expected.ManuDeclaredHotWaterTankLossFactorToUseInCalculation =
        After.ManuDeclaredHotWaterTankLossFactorToUseInCalculation;
    return expected;
}

// An input that a run calculates with a value of its own: how a test enters it, the entered
// value and the run's value (as numbers), and what each must be after the run.
template <class Dwelling> struct VariedInput {
    const char* Field;
    void (*Enter)(Dwelling&);
    double (*Entered)(const Dwelling&);
    double (*Used)(const Dwelling&);
    double ExpectedEntered, ExpectedUsed;
};

// The varied inputs that every dwelling from SAP 2005 on has: a storage combination boiler's
// store heater (entered as a hot-water-only boiler, calculated as boiler-fed) and a failed first
// pressure test (entered as failed, calculated as not failed).
template <class Dwelling> std::array<VariedInput<Dwelling>, 2> SharedVariedInputs() {
    return {{
        {"TankHeater of a storage combination boiler",
         [](Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
             d.TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
         },
         [](const Dwelling& d) { return double(d.TankHeater); },
         [](const Dwelling& d) { return double(d.TankHeaterToUseInCalculation()); },
         double(HotWaterHeatings::id_HotWaterOnlyBoiler), double(HotWaterHeatings::id_BoilerFeedz)},
        {"DwellingFailedPressureTest",
         [](Dwelling& d) {
             d.AsDesigned = false;
             d.DwellingFailedPressureTest = true;
         },
         [](const Dwelling& d) { return double(d.DwellingFailedPressureTest); },
         [](const Dwelling& d) { return double(d.DwellingFailedPressureTestToUseInCalculation); },
         1, 0},
    }};
}

// Enters each row into a new dwelling (Make), runs it (Run) and expects the entered value kept,
// the run's value in the working copy, the other inputs as InputsAfterARun leaves them, and the
// ratings dwelling (Ratings) calculating with the run's value.
template <class Dwelling, class Make, class Run, class Ratings>
void ExpectEachVariedInputKeptAsEntered(std::span<const VariedInput<Dwelling>> Rows, Make make,
                                        Run run, Ratings ratings) {
    for (const VariedInput<Dwelling>& row : Rows) {
        auto house = make();
        row.Enter(*house);
        const TSAP_V98_DwellingInputs before = *house;
        run(*house);
        EXPECT_EQ(row.Entered(*house), row.ExpectedEntered) << row.Field;
        EXPECT_EQ(row.Used(*house), row.ExpectedUsed) << row.Field;
        const TSAP_V98_DwellingInputs& after = *house;
        EXPECT_TRUE(after == InputsAfterARun(before, after)) << row.Field;
        const Dwelling* sub = ratings(*house);
        ASSERT_NE(sub, nullptr) << row.Field;
        EXPECT_EQ(row.Used(*sub), row.ExpectedUsed) << row.Field;
    }
}
