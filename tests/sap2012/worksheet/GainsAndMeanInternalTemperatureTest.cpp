// Internal gains, solar gains and the mean internal temperature of the SAP 2009/2012 worksheet,
// boxes (66) to (93), on variants of the shared SAP 2012 test dwelling with the shipped heating
// and controls tables.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/formulas/UtilisationFormulas.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/lookups/SapHeatingPeriods.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapmodel/products/HeatingControlRecord.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Kind = V98SAPTypes;

// The path climbs three levels out of the fixtures folder. cleanPath folds the ".." parts as text
// without looking at the disk, so a wrong folder shows up only when SetUp loads the tables.
const QString kGainsDataFolder =
    QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));

// January first and February at 28, so the days add up to the 365 that the monthly formulas of
// lighting and appliances divide by.
constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Holds no dwelling of its own: each test builds the ones it needs, so changes to one never reach
// another test. A failed table load in SetUp is fatal and keeps the test body from running.
class GainsAndTemperature : public ::testing::Test {
protected:
    // The tables are part of the repository: one missing or unreadable is a failure.
    void SetUp() override { ASSERT_TRUE(LoadHeatingTables(kGainsDataFolder).ok()); }

    // Writes its results into the dwelling itself. A reference to Monthly taken after one run
    // therefore shows the new figures after the next, which the heat pump test relies on.
    static void Recalc(TSAP_V99_Dwelling& d, bool ForRHI = false) {
        d.RecalcV99(true, false, false, ForRHI, false, false, 0);
    }

    // The kind is given at construction and the same house is filled in afterwards, so two
    // dwellings of different kinds differ in nothing else.
    static std::unique_ptr<TSAP_V99_Dwelling> HouseOfKind(Kind K) {
        auto d = std::make_unique<TSAP_V99_Dwelling>(K);
        FillSemiDetachedHouse2012(*d);
        return d;
    }
};

// Main system 2 in the house's second-main-heating dwelling: a second gas boiler with radiators
// and its own controls.
void AddSecondMainSystem(TSAP_V99_Dwelling& d, double System1Fraction, const char* Controls) {
    // This function does not create the second dwelling; it must exist by the time it is
    // dereferenced below.
    d.SetAB(BoolValue::TwoMainHeatingSystems, true);
    d.SetAB(BoolValue::BothMainSystemsHeatWholeHouse, false);
    // System 2 takes what is left of the heating: 0.6 leaves it 0.4, and 0.1 leaves it 0.9.
    d.SetAR(RealValue::MainSystem1Fraction, System1Fraction);
    TSAP_V99_Dwelling& second = *d.SecondMainHeatingSAP_V99_Dwelling;
    // Filled before the controls are named, so that the name passed in stands whatever the fill
    // sets.
    FillSemiDetachedHouse2012(second);
    second.PrimeControlsName = QString::fromLatin1(Controls);
}

} // namespace

TEST_F(GainsAndTemperature, ReducedGainsOfTheActualDwellingTypicalOfTheRatings) {
    auto actual = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    auto ratings = HouseOfKind(Kind::Ratings_V98SAPTypes);
    Recalc(*actual);
    Recalc(*ratings);
    // The ratings dwelling is checked against this same occupancy, so the test also requires both
    // kinds to arrive at one N.
    const double N = actual->AssumedOccupancy;
    for (std::size_t i = 0; i < 12; ++i) {
        const auto& a = actual->Monthly;
        const auto& r = ratings->Monthly;
        EXPECT_DOUBLE_EQ(a.Box66[i], 50 * N);
        EXPECT_DOUBLE_EQ(r.Box66[i], 60 * N);
        // GlmCool and GamCool hold the unreduced gains in both kinds. The ratings take them as
        // they are, the actual dwelling 40 % of lighting and 67 % of appliances.
        EXPECT_NEAR(a.Box67[i], 0.4 * a.GlmCool[i], 1e-12);
        EXPECT_NEAR(a.Box68[i], 0.67 * a.GamCool[i], 1e-12);
        EXPECT_DOUBLE_EQ(r.Box67[i], r.GlmCool[i]);
        EXPECT_DOUBLE_EQ(r.Box68[i], r.GamCool[i]);
        EXPECT_DOUBLE_EQ(a.Box69[i], 23 + 5 * N);
        EXPECT_DOUBLE_EQ(r.Box69[i], 35 + 7 * N);
        // A loss, kept as a negative number, so that the total in box 73 is a plain sum.
        EXPECT_DOUBLE_EQ(a.Box71[i], -40 * N);
        // Turns kWh in the month into average watts: 74.4 kWh in January is 74400 / (24 * 31) =
        // 100 W.
        EXPECT_NEAR(a.Box72[i], a.Box65[i] * 1000 / (24 * kDays[i]), 1e-9);
        EXPECT_NEAR(a.Box73[i],
                    a.Box66[i] + a.Box67[i] + a.Box68[i] + a.Box69[i] + a.Box70[i] + a.Box71[i] +
                        a.Box72[i],
                    1e-9);
        EXPECT_NEAR(a.Box84[i], a.Box73[i] + a.Box83[i], 1e-9);
        EXPECT_GT(a.Box83[i], 0);
    }
    // One 3 W pump in the heated space (2013 or later).
    EXPECT_DOUBLE_EQ(actual->Monthly.Box70[0], 3);
}

TEST_F(GainsAndTemperature, LightingAndAppliancesOfAppendixL) {
    auto d = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    Recalc(*d);
    const double TFA = d->TotalFloorArea;
    const double N = d->AssumedOccupancy;
    EXPECT_NEAR(d->Eb, 59.73 * std::pow(TFA * N, 0.4714), 1e-9);
    // Under 9.92 the actual dwelling counts its low-energy outlets: 9 of 12.
    EXPECT_DOUBLE_EQ(d->C1, 1 - 0.5 * 9 / 12);
    EXPECT_GT(d->Gl, 0);
    EXPECT_NEAR(d->El_initial, d->Eb * d->C1 * d->C2, 1e-9);
    double lighting = 0;
    for (int month = 1; month <= 12; ++month) {
        const auto i = static_cast<std::size_t>(month - 1);
        // The month counts from 1 here, the arrays from 0. For January the cosine is about 0.914,
        // so the month takes 1.457 * 31 / 365, some 12.4 % of the yearly figure.
        const double Elm = d->El_initial *
                           (1 + 0.5 * std::cos(2 * std::numbers::pi * (month - 0.2) / 12)) *
                           kDays[i] / 365;
        EXPECT_NEAR(d->Monthly.Elm[i], Elm, 1e-9);
        EXPECT_NEAR(d->Monthly.GlmCool[i], Elm * 0.85 * 1000 / (24 * kDays[i]), 1e-9);
        // The months are added up because their total is not El_initial: with months of unequal
        // length the cosine terms do not quite cancel, and the sum falls slightly below it.
        lighting += Elm;
        // The same shape as lighting with a smaller swing, 0.157 against 0.5, and its peak closest
        // to February instead of January.
        const double Eam = 207.8 * std::pow(TFA * N, 0.4714) *
                           (1 + 0.157 * std::cos(2 * std::numbers::pi * (month - 1.78) / 12)) *
                           kDays[i] / 365;
        EXPECT_NEAR(d->Monthly.Eam[i], Eam, 1e-9);
    }
    EXPECT_NEAR(d->El_total, lighting, 1e-9);
    EXPECT_DOUBLE_EQ(d->El, d->El_total);
    EXPECT_NEAR(d->EquL16, (24 * N + 119) / TFA, 1e-12);
    EXPECT_GT(d->EquL14, 0);

    // Without openings there is no daylight.
    d->ClearElementCollection();
    // The same dwelling is calculated again, so the daylight figures of the first run must be
    // replaced and not carried over.
    Recalc(*d);
    EXPECT_DOUBLE_EQ(d->Gl, 0);
    EXPECT_DOUBLE_EQ(d->C2, 1.433);
}

TEST_F(GainsAndTemperature, CoolingVariantsTypicalGainsWithoutPumpsInSummerOnly) {
    auto d = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    Recalc(*d);
    const auto& m = d->Monthly;
    const double N = d->AssumedOccupancy;
    for (int month = 1; month <= 12; ++month) {
        const auto i = static_cast<std::size_t>(month - 1);
        // Months 6 to 8 are indices 5 to 7. Outside them the cooling arrays must hold zeros, not
        // the heating figures.
        if (month >= 6 && month <= 8) {
            // Though the dwelling is of the actual kind, its summer cooling gains are the full
            // ones that the ratings use: 60 W a person, not 50.
            EXPECT_DOUBLE_EQ(m.Box66Cool[i], 60 * N);
            EXPECT_DOUBLE_EQ(m.Box67Cool[i], m.GlmCool[i]);
            EXPECT_DOUBLE_EQ(m.Box69Cool[i], 35 + 7 * N);
            // Box 84 for cooling therefore leaves the pumps out, and the summer heating gains have
            // to add box 70 back.
            EXPECT_DOUBLE_EQ(m.Box70Cool[i], 0);
            EXPECT_GT(m.Box83Cool[i], 0);
            EXPECT_NEAR(m.Box84Cool[i], m.Box73Cool[i] + m.Box83Cool[i], 1e-9);
            EXPECT_GT(m.Box86Cool[i], 0);
        } else {
            EXPECT_DOUBLE_EQ(m.Box66Cool[i], 0) << month;
            EXPECT_DOUBLE_EQ(m.Box84Cool[i], 0) << month;
            EXPECT_DOUBLE_EQ(m.Box86Cool[i], 0) << month;
        }
    }
}

TEST_F(GainsAndTemperature, SummerHeatingTemperaturesCountThePumpAndFanGains) {
    auto d = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    Recalc(*d);
    const auto& m = d->Monthly;
    const double R = d->MainHeatingSystemRow.Responsiveness;
    const int region = LocationToClimateRegion(d->LocationInCountry);
    for (int month = 1; month <= 12; ++month) {
        const auto i = static_cast<std::size_t>(month - 1);
        if (month < 6 || month > 8) {
            EXPECT_DOUBLE_EQ(m.SummerHeatingGains[i], 0) << month;
            continue;
        }
        // With no pump gain the sums with and without it would be equal, and the checks below
        // could not tell them apart.
        ASSERT_GT(m.Box70[i], 0) << "the house's heating has a pump";
        const double gains = m.Box84Cool[i] + m.Box70[i];
        EXPECT_NEAR(m.SummerHeatingGains[i], gains, 1e-9) << month;
        // The utilisation factors at 21 degrees and at the rest of the dwelling's heating
        // temperature, and the living area's temperatures, all with the pumps' gains.
        UtilisationFactorInputs u;
        u.Month = month;
        u.ClimateRegion = region;
        u.UseGiven = true;
        u.GivenGains = gains;
        u.GivenExternalTemperature = RegionalExternalTemperature(month, region);
        u.SapVersion = d->getSAPVersion();
        u.Kind = d->V98SAPType;
        u.a = m.alpha[i];
        u.H = m.Box39[i];
        u.Ti = 21;
        double ratio = 0;
        EXPECT_NEAR(m.Box86Cool[i], UtilisationFactorV99(u, ratio), 1e-12) << month;
        // Only the internal temperature changes between the two calls; the ratio they hand back is
        // not checked.
        u.Ti = m.Box88[i];
        EXPECT_NEAR(m.Box89Cool[i], UtilisationFactorV99(u, ratio), 1e-12) << month;
        // Background temperature, mixed by responsiveness. At R = 0 it is 19, two degrees under
        // the set 21. At R = 1 it is what the gains alone hold: 0.9 * 500 W over 200 W/K, with 15
        // degrees outside, gives 17.25.
        const double Tsc =
            (1 - R) * 19 + R * (m.Box86Cool[i] * gains / m.Box39[i] + m.Box96Cool[i]);
        const double tc = 4 + 0.25 * m.tau[i];
        const auto reduction = [&](double off) {
            return TemperatureReduction(21, Tsc, HoursOff(off), TimeConstant(tc));
        };
        // Each off period lowers the mean on its own, and the two reductions are added: 7 and 8
        // hours on weekdays, 0 and 8 at weekends.
        EXPECT_NEAR(m.TweekdayLivingAreaCool[i], 21 - (reduction(7) + reduction(8)), 1e-9);
        EXPECT_NEAR(m.TweekendLivingAreaCool[i], 21 - (reduction(0) + reduction(8)), 1e-9);
    }
}

TEST_F(GainsAndTemperature, LivingAreaAndRestOfTheDwellingMonthByMonth) {
    auto d = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    Recalc(*d);
    const auto& m = d->Monthly;
    const auto& box = d->Box;
    EXPECT_DOUBLE_EQ(box[85], 21);
    EXPECT_NEAR(box[91], 20 / d->TotalFloorArea, 1e-12);
    const double R = d->MainHeatingSystemRow.Responsiveness;
    // At zero responsiveness the gains would drop out of Tsc, and the checks on the living area
    // would no longer cover them.
    ASSERT_GT(R, 0);
    for (int month = 1; month <= 12; ++month) {
        const auto i = static_cast<std::size_t>(month - 1);
        // Time constant in hours: a thermal mass of 250 and a heat loss parameter of 2.5 give 250
        // / 9 = 27.8, and so an alpha of 2.85.
        const double tau = box[35] / (3.6 * m.Box40[i]);
        EXPECT_NEAR(m.tau[i], tau, 1e-9);
        EXPECT_NEAR(m.alpha[i], 1 + tau / 15, 1e-12);
        // This is (alpha + 1) / alpha: a tau of 15 gives alpha 2 and a limit of 1.5.
        EXPECT_NEAR(m.yLimit[i], (2 + tau / 15) / (1 + tau / 15), 1e-12);
        EXPECT_DOUBLE_EQ(m.Box96[i], AverageExternalTemperaturesSap2012[i]);
        const double tc = 4 + 0.25 * tau;
        const double Tsc = (1 - R) * 19 + R * (m.Box86[i] * m.Box84[i] / m.Box39[i] + m.Box96[i]);
        const auto u = [&](double off) {
            return TemperatureReduction(21, Tsc, HoursOff(off), TimeConstant(tc));
        };
        EXPECT_NEAR(m.TweekdayLivingArea[i], 21 - (u(7) + u(8)), 1e-9) << month;
        EXPECT_NEAR(m.TweekendLivingArea[i], 21 - (u(0) + u(8)), 1e-9) << month;
        // A week of five weekdays and two weekend days: 18 and 19 degrees average to 128 / 7 =
        // 18.29.
        EXPECT_NEAR(m.Box87[i], (5 * m.TweekdayLivingArea[i] + 2 * m.TweekendLivingArea[i]) / 7,
                    1e-9);
        // Control type 2 of the rest of the dwelling.
        const double hlp = std::min(m.Box40[i], 6.0);
        EXPECT_NEAR(m.Box88[i], 21 - hlp + hlp * hlp / 12, 1e-9);
        EXPECT_NEAR(m.Box90[i], (5 * m.TweekdayRestOfHouse[i] + 2 * m.TweekendRestOfHouse[i]) / 7,
                    1e-9);
        // Weighted by floor area, with box 91 as the living area's share; the adjustment from the
        // heating table is added only after this mixing.
        EXPECT_NEAR(m.Box92[i], box[91] * m.Box87[i] + (1 - box[91]) * m.Box90[i], 1e-9);
        EXPECT_NEAR(m.Box93[i], m.Box92[i] + d->MainHeatingSystemRow.TemperatureAdjustment, 1e-12);
        EXPECT_LT(m.Box93[i], 21);
        EXPECT_GT(m.Box93[i], 15);
    }
}

TEST_F(GainsAndTemperature, HeatLossParameterCappedForTheRestOfTheDwellingOnly) {
    auto d = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    for (int e = 0; e < d->ElementCollection->count(); ++e)
        d->ElementCollection->object(e)->SetUvalue(6);
    d->L50Value = 40;
    d->FirstPressureTestQ50Value = 40;
    Recalc(*d);
    const auto& m = d->Monthly;
    // At 6 or below the cap would change nothing, and both expectations would come to the same
    // temperature.
    ASSERT_GT(m.Box40[0], 6);
    EXPECT_NEAR(m.Box88[0], 21 - 6 + 36.0 / 12, 1e-9);
    // This temperature takes the parameter uncapped, so it must differ from box 88 in the same
    // run.
    EXPECT_NEAR(m.MicroCogenTh[0], 21 - m.Box40[0] + m.Box40[0] * m.Box40[0] / 12, 1e-9);
}

TEST_F(GainsAndTemperature, RegionalTemperaturesForTheHeatIncentiveBefore992Only) {
    auto d991 = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    // The variables named d991 and plain991 run at version 990. The three dwellings separate the
    // two conditions: old version with the flag, old version without it, and the newer version
    // with it.
    d991->SetSAPVersion(990);
    Recalc(*d991, true);
    const int region = LocationToClimateRegion(d991->LocationInCountry);
    auto plain991 = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    plain991->SetSAPVersion(990);
    Recalc(*plain991);
    auto d992 = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    Recalc(*d992, true);
    for (int month = 1; month <= 12; ++month) {
        const auto i = static_cast<std::size_t>(month - 1);
        EXPECT_DOUBLE_EQ(d991->Monthly.Box96[i], RegionalExternalTemperature(month, region));
        EXPECT_DOUBLE_EQ(plain991->Monthly.Box96[i], AverageExternalTemperaturesSap2009[i]);
        EXPECT_DOUBLE_EQ(d992->Monthly.Box96[i], AverageExternalTemperaturesSap2012[i]);
    }
}

TEST_F(GainsAndTemperature, ZoneControlFromTheDatabaseChangesTheOffHours) {
    auto plain = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    Recalc(*plain);
    // Both controllers ask for 11 hours off. Type 1 must leave the rest of the dwelling exactly as
    // it was; type 2 must make it colder in every month.
    for (int controllerType : {1, 2}) {
        auto d = HouseOfKind(Kind::ActualDER_V98SAPTypes);
        d->TTZCHeatingControl = std::make_unique<THeatingControl>();
        d->TTZCHeatingControl->Index = 7001;
        d->TTZCHeatingControl->ControllerType = controllerType;
        d->TTZCHeatingControl->HoursHeatingOff = 11;
        Recalc(*d);
        for (std::size_t i = 0; i < 12; ++i) {
            if (controllerType == 1) {
                EXPECT_DOUBLE_EQ(d->Monthly.Box90[i], plain->Monthly.Box90[i]);
            } else {
                EXPECT_LT(d->Monthly.Box90[i], plain->Monthly.Box90[i]);
            }
            // The living area keeps its hours.
            EXPECT_DOUBLE_EQ(d->Monthly.Box87[i], plain->Monthly.Box87[i]);
        }
    }
}

TEST_F(GainsAndTemperature, TwoMainSystemsServingDifferentParts) {
    auto d = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    AddSecondMainSystem(*d, 0.6, "Programmer + room thermostat");
    Recalc(*d);
    const auto& m = d->Monthly;
    const double fLA = d->Box[91];
    EXPECT_FALSE(d->SecondMainHeatingSystemHeatsMostOfHouse);
    // System 1 heats the whole living area, so that share comes off its part first. With a living
    // area of 0.2 both weights are 0.4 / 0.8 = 0.5; they add up to 1 for any share.
    const double w1 = (0.6 - fLA) / (1 - fLA);
    const double w2 = 0.4 / (1 - fLA);
    for (std::size_t i = 0; i < 12; ++i) {
        const double hlp = std::min(m.Box40[i], 6.0);
        // Zone 2 by the second system's control type 1.
        EXPECT_NEAR(m.Box88System2[i], 21 - 0.5 * hlp, 1e-9);
        // System 1 keeps type 2. At a parameter of 2 its zone is set to 19.33 degrees, while type
        // 1 gives 20.
        EXPECT_NEAR(m.Box88[i], 21 - hlp + hlp * hlp / 12, 1e-9);
        EXPECT_NEAR(m.Box90System2[i],
                    (5 * m.TweekdayRestOfHouseSystem2[i] + 2 * m.TweekendRestOfHouseSystem2[i]) / 7,
                    1e-9);
        EXPECT_NEAR(m.Box90[i], w1 * m.Box90System1[i] + w2 * m.Box90System2[i], 1e-9);
    }

    // In Scotland, with the package of the main fuel, zone 2 takes the main control type.
    auto scottish = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    scottish->Country = Countries::id_Scotland;
    AddSecondMainSystem(*scottish, 0.6, "Programmer + room thermostat");
    // The second system is a dwelling object with a country of its own, so both are set.
    scottish->SecondMainHeatingSAP_V99_Dwelling->Country = Countries::id_Scotland;
    Recalc(*scottish);
    const double hlp = std::min(scottish->Monthly.Box40[0], 6.0);
    // The type 2 formula, although the second system is given the same controls that led to type 1
    // above.
    EXPECT_NEAR(scottish->Monthly.Box88System2[0], 21 - hlp + hlp * hlp / 12, 1e-9);
}

TEST_F(GainsAndTemperature, SecondMainSystemHeatingMostOfTheHouse) {
    // System 2 heats 90 % of the house: the rest of the dwelling takes its control type, the
    // zone temperatures are not mixed.
    auto zoned = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    AddSecondMainSystem(*zoned, 0.1, "Time and temperature zone control");
    Recalc(*zoned);
    // Differs from the first dwelling only in the second system's controls, so any difference in
    // temperature comes from them.
    auto timed = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    AddSecondMainSystem(*timed, 0.1, "Programmer + roomstat + TRVs");
    Recalc(*timed);
    EXPECT_TRUE(zoned->SecondMainHeatingSystemHeatsMostOfHouse);
    const auto& m = zoned->Monthly;
    for (std::size_t i = 0; i < 12; ++i) {
        // The separate zone arrays stay at zero here, and box 90 comes straight from the weekday
        // and weekend means.
        EXPECT_DOUBLE_EQ(m.Box90System1[i], 0);
        EXPECT_DOUBLE_EQ(m.Box90System2[i], 0);
        EXPECT_NEAR(m.Box90[i], (5 * m.TweekdayRestOfHouse[i] + 2 * m.TweekendRestOfHouse[i]) / 7,
                    1e-9);
        // Control type 3 keeps the rest of the dwelling off 9 hours on weekdays.
        EXPECT_LT(m.TweekdayRestOfHouse[i], timed->Monthly.TweekdayRestOfHouse[i]);
        // The second system's controls must not reach the living area.
        EXPECT_DOUBLE_EQ(m.Box87[i], timed->Monthly.Box87[i]);
    }
}

TEST_F(GainsAndTemperature, DatabaseHeatPumpWeighsTheDaysOfLongerHeating) {
    auto d = HouseOfKind(Kind::ActualDER_V98SAPTypes);
    d->PrimeSubGroupName = QStringLiteral("Heat pumps");
    d->PrimeTypeName = QStringLiteral("Electric Air source heat pump in other cases");
    d->PrimeFuelName = QStringLiteral("Standard tariff");
    d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    d->HeatPump2009 = std::make_unique<THeatPump2009>();
    d->HeatPump2009->OriginalStr = ProductLine(QStringLiteral("24"));
    // Built from the bytes of OriginalStr, so it has to be set after that line and built again
    // whenever the line is replaced, as happens further down.
    d->HeatPump2009->HeatingDuration =
        LineText(d->HeatPump2009->OriginalStr.bytes(), d->HeatPump2009->OriginalStr.utf8());
    d->HeatPump2009->MaximumOutput = 5;
    Recalc(*d);
    const auto& m = d->Monthly;
    // 24-hour heating: every January day is heated all day at 21 in the living area and at the
    // heat pump's temperature elsewhere.
    EXPECT_NEAR(m.Box87[0], 21, 1e-9);
    EXPECT_NEAR(m.Box90[0], m.MicroCogenTh[0], 1e-9);
    // Not capped at 6, unlike the parameter behind box 88.
    const double hlp = m.Box40[0];
    EXPECT_NEAR(m.MicroCogenTh[0], 21 - hlp + hlp * hlp / 12, 1e-9);
    // The 104 weekend days and 261 weekdays are every day of the year: June too is heated all
    // day.
    EXPECT_NEAR(m.Box87[5], 21, 1e-9);
    EXPECT_NEAR(m.Box90[5], m.MicroCogenTh[5], 1e-9);

    // A variable heating duration at a plant size ratio above 1.30 extends no day: June's 21
    // weekdays and 9 weekend days weigh its temperatures, not five and two of seven.
    d->HeatPump2009->OriginalStr = ProductLine(QStringLiteral("V"));
    d->HeatPump2009->HeatingDuration =
        LineText(d->HeatPump2009->OriginalStr.bytes(), d->HeatPump2009->OriginalStr.utf8());
    // In kW, for a ratio of 2: a heat loss of 200 W/K gives 2 * 24.2 * 200 / 1000 = 9.68. It reads
    // box 39 of the run before, so the dwelling must already have been calculated.
    d->HeatPump2009->MaximumOutput = 2 * 24.2 * d->Box[39] / 1000;
    Recalc(*d);
    // The weekday weight is 21 / 30 = 0.700 here against 5 / 7 = 0.714, a gap that the tolerance
    // tells apart once the two means differ noticeably.
    EXPECT_NEAR(m.Box87[5], (21 * m.TweekdayLivingArea[5] + 9 * m.TweekendLivingArea[5]) / 30,
                1e-9);
    EXPECT_NEAR(m.Box90[5], (21 * m.TweekdayRestOfHouse[5] + 9 * m.TweekendRestOfHouse[5]) / 30,
                1e-9);
}
