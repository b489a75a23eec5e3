// Space heating and cooling requirement and fabric energy efficiency of the SAP 2009/2012
// worksheet, boxes (94) to (109), on small dwellings whose monthly heat balance the tests set.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/formulas/UtilisationFormulas.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/tables/SapNumericTables.h"
#include "tests/sap2012/worksheet/WorksheetStageAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Kind = V98SAPTypes;

// Floor area in m2, a round number so that a figure per m2 is the annual figure divided by 100.
constexpr double kFloorArea = 100;
constexpr double kH = 200;     // W/K, every month
constexpr double kGains = 900; // W
constexpr double kTi = 19.5;   // mean internal temperature
// Sets the limiting gain/loss ratio (1 + 2.2) / 2.2 = 1.4545, which the heating-season fraction
// compares each month with.
constexpr double kA = 2.2;     // utilisation parameter
constexpr double kCoolGains = 1400;
constexpr double kCoolTi = 22;

// A dwelling of that kind and version with a uniform monthly heat balance, the UK-average
// external temperatures of its version and no range cooker.
std::unique_ptr<TSAP_V99_Dwelling> MakeBalance(Kind K, int Version) {
    // These tests run the space heating and cooling stage alone, so everything the earlier stages
    // would leave behind is filled in here. A test that changes a month must do so after this call
    // and before the stage runs.
    auto d = std::make_unique<TSAP_V99_Dwelling>(K);
    d->SetSAPVersion(Version);
    d->TotalFloorArea = kFloorArea;
    d->LocationInCountry = 0;
    // The stage leaves -1 in place when it applies no range-cooker factor, so a test can tell "not
    // scaled" from a factor of 1.
    d->RangeCookerAdj = -1;
    Sap2012MonthlyBoxes& mb = d->Monthly;
    mb.Box39.fill(kH);
    mb.Box84.fill(kGains);
    mb.Box93.fill(kTi);
    mb.Box96 =
        Version >= 992 ? AverageExternalTemperaturesSap2012 : AverageExternalTemperaturesSap2009;
    mb.alpha.fill(kA);
    mb.yLimit.fill((1 + kA) / kA);
    mb.Box84Cool.fill(kCoolGains);
    // The summer heating side reads these gains and the cooling side reads Box84Cool. They are
    // equal here, and a test that needs the two sides to differ changes one of them.
    mb.SummerHeatingGains.fill(kCoolGains);
    mb.Box93Cool.fill(kCoolTi);
    return d;
}

// The gains utilisation factor of month m (0-11) of such a dwelling and its gain/loss ratio.
double Eta(const TSAP_V99_Dwelling& d, std::size_t m, double& y) {
    // Calls the utilisation formula directly on the same boxes the stage reads. The tests thus
    // check what the stage passes in and where it stores the result, not the formula itself. The
    // gain/loss ratio comes back through y.
    UtilisationFactorInputs in;
    // The formula counts months from 1, the boxes from 0.
    in.Month = static_cast<int>(m) + 1;
    in.Kind = d.V98SAPType;
    in.SapVersion = d.getSAPVersion();
    in.a = d.Monthly.alpha[m];
    in.G = d.Monthly.Box84[m];
    in.H = d.Monthly.Box39[m];
    in.Ti = d.Monthly.Box93[m];
    return UtilisationFactorV99(in, y);
}

// (98)m before the heating-season fraction and the range-cooker factor.
double WholeMonthRequirement(const TSAP_V99_Dwelling& d, std::size_t m) {
    // Useful gains are taken from the heat loss in W, and 0.024 x days turns the mean power into
    // kWh. The result is negative when the useful gains exceed the loss, and it is left so for the
    // caller to judge.
    double y = 0;
    const double useful = Eta(d, m, y) * d.Monthly.Box84[m];
    const double loss = (d.Monthly.Box93[m] - d.Monthly.Box96[m]) * d.Monthly.Box39[m];
    return 0.024 * (loss - useful) * DaysInMonthV99[m];
}

// Index 5 to 8, June to September, lies outside the heating season. Cooling covers only 5 to 7, so
// September has neither heating nor cooling.
bool HeatingMonth(std::size_t m) {
    return m < 5 || m > 8;
}

} // namespace

TEST(Sap2012SpaceHeating, MonthlyRequirementAndAnnualTotalOfPositiveHeatingMonths) {
    auto d = MakeBalance(Kind::ActualDER_V98SAPTypes, 992);
    // March is kept below the external temperature, so its requirement is negative.
    d->Monthly.Box93[2] = 5;
    Sap2012WorksheetTestAccess::SpaceHeatingAndCooling(*d);

    const Sap2012MonthlyBoxes& mb = d->Monthly;
    double annual = 0;
    // The gains, loss and requirement boxes are filled for all twelve months, also outside the
    // heating season. Only the fraction (97a) and with it (98) become 0 there.
    for (std::size_t m = 0; m < 12; ++m) {
        double y = 0;
        const double eta = Eta(*d, m, y);
        EXPECT_DOUBLE_EQ(mb.Box94[m], eta) << m;
        // June to August keep the ratio of the cooling-side calculation.
        if (m < 5 || m > 7) {
            EXPECT_DOUBLE_EQ(mb.yForMonth[m], y) << m;
        }
        EXPECT_DOUBLE_EQ(mb.Box95[m], eta * mb.Box84[m]) << m;
        EXPECT_DOUBLE_EQ(mb.Box97[m], (mb.Box93[m] - AverageExternalTemperaturesSap2012[m]) * kH)
            << m;
        const double whole = WholeMonthRequirement(*d, m);
        if (HeatingMonth(m)) {
            EXPECT_EQ(mb.Box97a[m], 1) << m;
            EXPECT_DOUBLE_EQ(mb.Box98[m], whole) << m;
            // A negative month stays visible in its monthly box but does not reduce the annual
            // total; March would otherwise offset the need of the winter months.
            if (whole > 0)
                annual += whole;
        } else {
            EXPECT_EQ(mb.Box97a[m], 0) << m;
            EXPECT_EQ(mb.Box98[m], 0) << m;
            EXPECT_EQ(mb.Box98HeatingSummerNotZeroed[m], 0) << m; // fraction 0 under SAP 2012
        }
    }
    // Makes sure that March really is negative, since the rule for the annual total would not be
    // tested otherwise.
    EXPECT_LT(mb.Box98[2], 0);
    EXPECT_NEAR(d->Box[98], annual, 1e-9);
    EXPECT_NEAR(d->Box[99], annual / kFloorArea, 1e-9);
    // Without fixed air conditioning: no cooling, and the fabric energy efficiency is (99).
    for (int box : {104, 105, 107, 108})
        EXPECT_EQ(d->Box[box], 0) << box;
    // Box (109) is (99) plus the cooling requirement per m2 in (108), which is 0 here.
    EXPECT_EQ(d->Box[109], d->Box[99]);

    // SAP 2009 counts the whole of every month and keeps the summer months apart.
    auto sap2009 = MakeBalance(Kind::ActualDER_V98SAPTypes, 991);
    Sap2012WorksheetTestAccess::SpaceHeatingAndCooling(*sap2009);
    // June to September: the whole requirement goes to the separate summer box while (98) stays 0,
    // although the fraction is 1.
    for (std::size_t m = 5; m < 9; ++m) {
        EXPECT_EQ(sap2009->Monthly.Box97a[m], 1) << m;
        EXPECT_DOUBLE_EQ(sap2009->Monthly.Box98HeatingSummerNotZeroed[m],
                         WholeMonthRequirement(*sap2009, m))
            << m;
        EXPECT_EQ(sap2009->Monthly.Box98[m], 0) << m;
    }
}

// The fraction counts the part of a month in which the gain/loss ratio stays under its limit. Only
// the second-main-heating kind under SAP 2012 works it out. The other two rows change the kind or
// the version and get whole months.
TEST(Sap2012SpaceHeating, HeatingSeasonFractionsOnlyInTheSap2012SecondMainHeatingRun) {
    struct Row {
        Kind kind;
        int version;
        bool fractional;
    };
    const Row rows[] = {
        {Kind::SecondMainHeating_V98SAPTypes, 992, true},
        {Kind::ActualDER_V98SAPTypes, 992, false},
        {Kind::SecondMainHeating_V98SAPTypes, 990, false},
    };
    for (const Row& row : rows) {
        auto d = MakeBalance(row.kind, row.version);
        // Gains that rise through the year, so the ratios cross their limit; the ratios the
        // temperature stage left are 1.4 in every month.
        for (std::size_t m = 0; m < 12; ++m)
            d->Monthly.Box84[m] = 300 + 250.0 * static_cast<double>(m);
        // 1.4 lies just under the limit of 1.4545. A neighbouring month that still holds it pulls
        // the midpoint down, so reading an old ratio where a new one is due, or the reverse,
        // changes the fraction.
        d->Monthly.yForMonth.fill(1.4);
        // Copied before the run because the stage overwrites these ratios. They cannot be read
        // back afterwards either, as June to August end with the ratio of the cooling side.
        MonthlyBox before = d->Monthly.yForMonth;
        Sap2012WorksheetTestAccess::SpaceHeatingAndCooling(*d);

        // Month m reads the ratios this stage wrote for the months before it and the ratios
        // the temperature stage left for the months after it.
        MonthlyBox seen = before;
        for (std::size_t m = 0; m < 12; ++m) {
            double y = 0;
            Eta(*d, m, y);
            // Stored before the neighbours are read, so the previous month is already new and the
            // next is still old. January is the exception: its previous month is December, which
            // still holds 1.4.
            seen[m] = y;
            double expected = HeatingMonth(m) ? 1 : 0;
            if (row.version < 992)
                expected = 1;
            if (row.fractional) {
                const double L = d->Monthly.yLimit[m];
                // The ratios at the start and end of the month, taken as the mean with the month
                // before and the month after. The remainder by 12 joins December to January.
                const double g1 = (seen[(m + 11) % 12] + seen[m]) / 2;
                const double g2 = (seen[(m + 1) % 12] + seen[m]) / 2;
                // If both ends lie under the limit the whole month counts, and if both lie above
                // it none does. Otherwise the crossing is interpolated. With a limit of 1.4545, a
                // ratio of 1.4 and a higher end of 1.5, the fraction is 0.5 + 0.5 x 0.0545 / 0.1 =
                // 0.77. A ratio of 1.5 with a lower end of 1.4 gives 0.5 x 0.0545 / 0.1 = 0.27.
                const double gmin = std::min(g1, g2), gmax = std::max(g1, g2);
                if (gmax < L)
                    expected = 1;
                else if (gmin > L)
                    expected = 0;
                else if (seen[m] <= L)
                    expected = 0.5 + 0.5 * (L - seen[m]) / (gmax - seen[m]);
                else
                    expected = 0.5 * (L - gmin) / (seen[m] - gmin);
            }
            EXPECT_NEAR(d->Monthly.Box97a[m], expected, 1e-12)
                << static_cast<int>(row.kind) << " " << row.version << " month " << m;
        }
        // At least one month must be partly counted; with nothing but 0 and 1 the interpolation
        // would go untested.
        if (row.fractional) {
            bool anyPart = false;
            for (double f : d->Monthly.Box97a)
                anyPart = anyPart || (f > 0 && f < 1);
            EXPECT_TRUE(anyPart);
        }
    }
}

// The factor needs a range-cooker sub-group, 9 or 10 in these rows, an efficiency from SEDBUK or
// the database, and a kind that is not a fabric energy efficiency run. Each unscaled row fails one
// of these conditions.
TEST(Sap2012SpaceHeating, RangeCookerBoilerRatedBySEDBUKOrDatabaseScalesTheRequirement) {
    struct Row {
        int subGroup;
        SourceOfBoilerEffs source;
        Kind kind;
        bool scaled;
    };
    const Row rows[] = {
        {9, SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK, Kind::ActualDER_V98SAPTypes, true},
        {10, SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs, Kind::Ratings_V98SAPTypes,
         true},
        {9, SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault, Kind::ActualDER_V98SAPTypes, false},
        {9, SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK,
         Kind::zFabricEnergyEfficiency_V98SAPTypes, false},
        {9, SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK, Kind::zTER_FEE_V98_SAPTypes, false},
        {1, SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK, Kind::ActualDER_V98SAPTypes, false},
    };
    constexpr double kEmission = 0.9, kToWater = 6; // kW: factor 1 - 0.9 / 6 = 0.85
    for (const Row& row : rows) {
        // The same balance without a cooker gives the unscaled figures, so each comparison
        // isolates the factor.
        auto plain = MakeBalance(row.kind, 991);
        Sap2012WorksheetTestAccess::SpaceHeatingAndCooling(*plain);
        auto d = MakeBalance(row.kind, 991);
        d->MainHeatingSystemRow.SubGroupCode = row.subGroup;
        d->SourceOfBoilerEff = row.source;
        d->RangeCookerEmissionFactor = kEmission;
        d->RangeCookerHeatTransferToWater = kToWater;
        Sap2012WorksheetTestAccess::SpaceHeatingAndCooling(*d);
        const double factor = row.scaled ? 0.85 : 1;
        EXPECT_NEAR(d->RangeCookerAdj, row.scaled ? 0.85 : -1, 1e-12) << row.subGroup;
        for (std::size_t m = 0; m < 12; ++m) {
            EXPECT_NEAR(d->Monthly.Box98[m], plain->Monthly.Box98[m] * factor, 1e-9) << m;
            // The requirement before scaling is kept only when a factor was applied, and only for
            // the heating months; it is 0 otherwise.
            const double kept = row.scaled && HeatingMonth(m) ? plain->Monthly.Box98[m] : 0;
            EXPECT_NEAR(d->Monthly.Box98PreRangeCookerAdj[m], kept, 1e-9) << m;
        }
        // The summer heating requirement is scaled too, although it does not enter the annual
        // total (98).
        for (std::size_t m = 5; m < 8; ++m)
            EXPECT_NEAR(d->Monthly.Box98Cool[m], plain->Monthly.Box98Cool[m] * factor, 1e-9) << m;
        EXPECT_NEAR(d->Box[98], plain->Box[98] * factor, 1e-9);
    }

    // A cooker of the product database is scaled by its record's case loss and heat to water at
    // full output, whatever figures were typed in; another database record keeps the typed ones.
    struct RecordRow {
        QLatin1String table;
        double factor;
    };
    // The record gives 1 - 0.6 / 8 = 0.925 and the typed figures give 0.85. Both sets are filled
    // in below, so the factor shows which of them the stage read.
    for (const RecordRow& row :
         {RecordRow{PcdbTable::T131_232, 1 - 0.6 / 8}, RecordRow{PcdbTable::T131_231, 1 - 0.6 / 8},
          RecordRow{PcdbTable::T104_208, 0.85}}) {
        auto d = MakeBalance(Kind::ActualDER_V98SAPTypes, 990);
        d->MainHeatingSystemRow.SubGroupCode = 9;
        d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        d->RangeCookerEmissionFactor = kEmission;
        d->RangeCookerHeatTransferToWater = kToWater;
        d->Boiler = std::make_unique<TBoiler2009>();
        d->Boiler->TableStr = QString(row.table);
        d->Boiler->CaseLossAtFullOutput = 0.6;
        d->Boiler->FullOutputPower = 8;
        Sap2012WorksheetTestAccess::SpaceHeatingAndCooling(*d);
        EXPECT_NEAR(d->RangeCookerAdj, row.factor, 1e-12) << row.table.data();
    }
}

TEST(Sap2012SpaceHeating, SummerRequirementCountsThePumpGainsThatTheCoolingGainsLeaveOut) {
    constexpr double kPumpGains = 130; // W
    auto d = MakeBalance(Kind::ActualDER_V98SAPTypes, 990);
    // The cooling side is calculated for this kind only with fixed air conditioning, and the last
    // check of the loop reads one of its boxes.
    d->DwellingHasFixedAirConditioning = true;
    d->SetAR(RealValue::CooledFraction, 1);
    // 1530 W for the heating side, while Box84Cool stays at 1400 W for the cooling side.
    d->Monthly.SummerHeatingGains.fill(kCoolGains + kPumpGains);
    Sap2012WorksheetTestAccess::SpaceHeatingAndCooling(*d);
    const Sap2012MonthlyBoxes& mb = d->Monthly;
    for (std::size_t m = 5; m < 8; ++m) {
        // The heating side: the gains with the pumps, at the month's regional temperature.
        const double gains = kCoolGains + kPumpGains;
        const double loss =
            (kCoolTi - RegionalExternalTemperature(static_cast<int>(m) + 1, 0)) * kH;
        const double g = gains / loss;
        // The utilisation formula for a positive ratio other than 1, at which it would be 0 / 0.
        // At 16 degrees outside, for example, the loss is 1200 W, the ratio 1530 / 1200 = 1.275
        // and the utilisation about 0.60.
        const double eta = (1 - std::pow(g, kA)) / (1 - std::pow(g, kA + 1));
        EXPECT_NEAR(mb.Box94Cool[m], eta, 1e-12) << m;
        EXPECT_NEAR(mb.Box95Cool[m], eta * gains, 1e-9) << m;
        EXPECT_NEAR(mb.Box98Cool[m], 0.024 * (loss - eta * gains) * DaysInMonthV99[m], 1e-9) << m;
        // The cooling side: the gains without them.
        EXPECT_DOUBLE_EQ(mb.Box103[m], kCoolGains) << m;
    }
}

// Halves round to the even number: 4321.5 goes up to 4322 and 4322.5 goes down to 4322. The kinds
// outside the heat demand and EPC runs leave the demand at 0.
TEST(Sap2012SpaceHeating, SpaceHeatingDemandIsTheRoundedRequirementOfHeatDemandAndEPCKinds) {
    struct Row {
        Kind kind;
        double annual;
        int demand;
    };
    const Row rows[] = {
        {Kind::HeatDemand_V98_SAPTypes, 4321.5, 4322},
        {Kind::EPCCostEmmAndPrimEnergy_V98_SAPType, 4322.5, 4322},
        {Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType, 4321.5, 4322},
        {Kind::ActualDER_V98SAPTypes, 4321.5, 0},
        {Kind::Ratings_V98SAPTypes, 4322.5, 0},
    };
    for (const Row& row : rows) {
        // Only January needs heat: no gains, 1 K between inside and out, and H chosen so that
        // 0.024 x H x 31 days is the annual requirement exactly.
        auto d = MakeBalance(row.kind, 990);
        d->Monthly.Box84.fill(0);
        // With no heat loss coefficient outside January the other months need nothing, so the
        // annual total is January's figure alone.
        d->Monthly.Box39.fill(0);
        d->Monthly.Box93.fill(10);
        d->Monthly.Box96.fill(9);
        double h = row.annual / (0.024 * 31);
        // The division can miss by a last digit, and then the annual figure is no longer an exact
        // half and the rounding rule is not tested. The loops move h by one representable number
        // at a time until the product is exact. This relies on the stage multiplying in the same
        // order.
        while (0.024 * h * 31 < row.annual)
            h = std::nextafter(h, 1e9);
        while (0.024 * h * 31 > row.annual)
            h = std::nextafter(h, 0.0);
        ASSERT_EQ(0.024 * h * 31, row.annual);
        d->Monthly.Box39[0] = h;
        Sap2012WorksheetTestAccess::SpaceHeatingAndCooling(*d);
        EXPECT_EQ(d->Box[98], row.annual);
        EXPECT_EQ(d->SpaceHeatingDemand, row.demand) << static_cast<int>(row.kind);
    }
}

// Cooling is calculated for a dwelling with fixed air conditioning and, with or without it, for
// the two fabric energy efficiency kinds.
TEST(Sap2012SpaceCooling, CooledDwellingsAndFabricKindsCalculateCooling) {
    struct Row {
        Kind kind;
        bool airConditioning;
        bool cooled;
    };
    const Row rows[] = {
        {Kind::ActualDER_V98SAPTypes, true, true},
        {Kind::ActualDER_V98SAPTypes, false, false},
        {Kind::zFabricEnergyEfficiency_V98SAPTypes, false, true},
        {Kind::zTER_FEE_V98_SAPTypes, false, true},
    };
    for (const Row& row : rows) {
        auto d = MakeBalance(row.kind, 992);
        d->DwellingHasFixedAirConditioning = row.airConditioning;
        // A fraction of 0 means not yet known, and the stage then derives it from the cooled area
        // and the floor area.
        d->SetAR(RealValue::CooledFraction, 0);
        d->SetAR(RealValue::XMLCooledArea, 50);
        Sap2012WorksheetTestAccess::SpaceHeatingAndCooling(*d);
        const Sap2012MonthlyBoxes& mb = d->Monthly;
        if (!row.cooled) {
            for (int box : {104, 105, 107, 108})
                EXPECT_EQ(d->Box[box], 0) << box;
            // Without cooling the fraction is not derived, even though a cooled area is given.
            EXPECT_EQ(d->getAR(RealValue::CooledFraction), 0);
            EXPECT_EQ(d->Box[109], d->Box[99]);
            continue;
        }
        // The cooled area of 50 m2 on 100 m2 becomes the store's cooled fraction.
        EXPECT_EQ(d->getAR(RealValue::CooledFraction), 0.5);
        EXPECT_EQ(d->Box[105], 0.5);
        double annual104 = 0;
        for (std::size_t m = 0; m < 12; ++m) {
            if (m < 5 || m > 7) {
                EXPECT_EQ(mb.Box104[m], 0) << m;
                EXPECT_EQ(mb.Box107[m], 0) << m;
                continue;
            }
            const double te = AverageExternalTemperaturesSap2012[m];
            EXPECT_EQ(mb.ExternalSummerTemperatures[m], te) << m;
            // The cooling loss is measured from a fixed 24 degrees inside, not from the internal
            // temperature in Box93Cool.
            const double loss = (24 - te) * kH;
            EXPECT_DOUBLE_EQ(mb.Box100[m], loss) << m;
            const double r = kCoolGains / loss;
            // Negative exponents because this is the utilisation of the losses, not of the gains.
            // At 16 degrees outside the loss is 1600 W, the ratio 0.875 and the utilisation 0.64,
            // which leaves 1400 - 1025 = 375 W to remove, or 270 kWh in June.
            const double eta = (1 - std::pow(r, -kA)) / (1 - std::pow(r, -(kA + 1)));
            EXPECT_NEAR(mb.Box101[m], eta, 1e-12) << m;
            const double cooling = 0.024 * (kCoolGains - loss * eta) * DaysInMonthV99[m];
            EXPECT_NEAR(mb.Box104[m], cooling, 1e-9) << m;
            EXPECT_EQ(mb.Box106[m], 0.25) << m;
            EXPECT_NEAR(mb.Box107[m], cooling * 0.5 * 0.25, 1e-9) << m;
            annual104 += cooling;
        }
        EXPECT_NEAR(d->Box[104], annual104, 1e-9);
        // 0.125 is the cooled fraction 0.5 times the factor 0.25 of box (106).
        EXPECT_NEAR(d->Box[107], annual104 * 0.125, 1e-9);
        EXPECT_NEAR(d->Box[108], d->Box[107] / kFloorArea, 1e-12);
        EXPECT_NEAR(d->Box[109], d->Box[99] + d->Box[108], 1e-12);

        // A second run keeps the cooled fraction the first derived.
        d->SetAR(RealValue::XMLCooledArea, 80);
        // Deriving the fraction again would give 80 / 100 = 0.8. A value other than 0 in the store
        // wins, so a changed area has no effect until the fraction is reset.
        Sap2012WorksheetTestAccess::SpaceHeatingAndCooling(*d);
        EXPECT_EQ(d->getAR(RealValue::CooledFraction), 0.5);
    }
}

TEST(Sap2012SpaceCooling, Sap2009DropsCoolingBelowThreeTimesTheSummerHeatingRequirement) {
    for (int version : {990, 992}) {
        auto d = MakeBalance(Kind::ActualDER_V98SAPTypes, version);
        d->DwellingHasFixedAirConditioning = true;
        d->SetAR(RealValue::CooledFraction, 1);
        // A cool June: little cooling gain against a summer heating requirement.
        d->Monthly.Box84Cool[5] = 1500;
        d->Monthly.Box93Cool[5] = 16;
        Sap2012WorksheetTestAccess::SpaceHeatingAndCooling(*d);
        const Sap2012MonthlyBoxes& mb = d->Monthly;
        const double te2009 = RegionalExternalTemperature(6, 0);
        // The heating side uses the regional temperature under both versions, whereas the cooling
        // loss below takes the summer temperatures the stage stored.
        EXPECT_DOUBLE_EQ(mb.Box97Cool[5], (16 - te2009) * kH) << version;
        EXPECT_EQ(mb.Box97aCool[5], 1);
        const double loss = (24 - mb.ExternalSummerTemperatures[5]) * kH;
        const double r = 1500 / loss;
        const double eta = (1 - std::pow(r, -kA)) / (1 - std::pow(r, -(kA + 1)));
        const double cooling = 0.024 * (1500 - loss * eta) * 30;
        // The two conditions that make this test meaningful: there is cooling to drop, and it is
        // less than three times the heating requirement of the same month. A zero in (104) can
        // then come only from the SAP 2009 rule, and version 992 must keep the cooling.
        ASSERT_GT(cooling, 0);
        ASSERT_LT(cooling, 3 * mb.Box98Cool[5]) << version;
        EXPECT_NEAR(mb.Box104[5], version == 990 ? 0 : cooling, 1e-9) << version;
    }
}
