// The heating, controls, secondary heating and hot water rows of the EPC feature table of a SAP
// 2005 dwelling: on the shared SAP 2005 house as its worksheet leaves it, and on small dwellings
// whose worksheet results the rows set by hand.

#include "epc/content/EpcHeatingRowsV98.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/texts/SapCertificateTexts.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using Group = HeatingSystemGroups;
using Source = HotWaterSources;
using Heater = HotWaterHeatings;

// Ratings are compared as texts, so the tests name them by their place in EfficiencyRatingWords: 5
// is "Very Good", 1 "Very Poor" and 0 the text of a row without a rating. The cast means n must
// not be negative; the callers pass 0 to 5.
QString Word(int n) {
    return EfficiencyRatingWords[static_cast<std::size_t>(n)].toString();
}

// The dwelling keeps its fuels by name, not by id, so a name must come from the same lookup that
// the fuels are identified with; a name typed by hand might match no fuel.
QString FuelName(V98FuelIDs Fuel) {
    return FuelNameByFuelID(Fuel);
}

// No worksheet is run here, so a test must set the results its rows read. Each table case takes a
// new dwelling, which keeps the inputs of one case out of the next.
std::unique_ptr<TSAP_V98_Dwelling> NewDwelling() {
    return std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
}

// Oil room heaters of 80 % (no efficient-gas rule) heating the water of a combi through box
// (131): 1000 kWh of heat for Cost pounds, the water heating emission factor Emissions x 0.8.
std::unique_ptr<TSAP_V98_Dwelling> CombiWaterCosting(double Cost, double Emissions) {
    auto d = NewDwelling();
    d->PrimeHeatingGroup = Group::id_Room;
    d->PrimeFuelName = FuelName(V98FuelIDs::id_HeatingOil_V98FuelID);
    d->GlobalPrimeHeatingSystem.SpaceEfficiency = 80;
    d->HotWaterSource = Source::id_HotWaterCombiBoiler;
    d->WaterHeatingEff = 0.8;
    // 1250 kWh of fuel at 0.8 gives back the 1000 kWh of heat. A Cost of 20 pounds is then 2 p per
    // kWh of heat, and 100 pounds is 10 p.
    d->Box[131] = 1000 / 0.8;
    d->AnnualHotwaterCost = Cost;
    // The factor is held per kWh of fuel. Dividing it by the efficiency of 0.8 returns Emissions,
    // so callers state the figure per kWh of heat: 0.2 is stored as 0.16 and rated as 0.2.
    d->CO2emmFactors[2] = Emissions * 0.8;
    return d;
}

// A community scheme of the house's fuels: boilers on the main fuel, with CHP (Chp of the heat).
std::unique_ptr<TSAP_V98_Dwelling> CommunityDwelling(V98FuelIDs MainFuel, V98FuelIDs ChpFuel,
                                                     double Chp) {
    // Chp is a fraction from 0 to 1, not a percentage. Geothermal heat and the second boiler are
    // not set here; a test that needs them sets them on the result.
    auto d = NewDwelling();
    d->PrimeHeatingGroup = Group::id_zCommunityHeatingscheme;
    d->PrimeFuelName = FuelName(MainFuel);
    d->CHPFuelName = FuelName(ChpFuel);
    d->FractionHeatFromCHP = Chp;
    return d;
}

// Gives the installed controls row of that name its EPC text.
void NameControlsForEPC(const char* Name, const QString& EPCName) {
    // The text is written to the global table, not to a dwelling, so this has to run before the
    // rows are filled. The whole name must be equal, and a name that no row has changes nothing.
    for (HeatingControlsRecord& row : gSapModel.GlobalHeatingControlRows.HeatingControlsTable2009)
        if (row.ControlsName == QString::fromUtf8(Name))
            row.ControlsNameForEPC = EPCName;
}

} // namespace

// In the feature table row 4 is the main heating, 5 the controls, 6 the secondary heating and 7
// the hot water. Column 2 holds the description, column 3 the energy cost rating and column 4 the
// emissions rating.
TEST(EpcHeatingRowsV98, EfficientGasBoilerIsVeryGoodWhateverTheBands) {
    const auto house = RunHeatedHouse();
    NameControlsForEPC(TwoStoreyHouse::MainControls, QStringLiteral("Programmer, TRVs"));
    // All that follows rests on the boiler having its declared efficiency, so the test stops here
    // if the worksheet has left another figure.
    ASSERT_DOUBLE_EQ(house->GlobalPrimeHeatingSystem.SpaceEfficiency,
                     TwoStoreyHouse::DeclaredSEDBUK);
    FillHeatingRowsV98(*house);
    // The bands alone give less: mains gas at 90 % costs more than 1.8 p/kWh of heat.
    bool withRadiators = false;
    // The description is asked for first because it also sets withRadiators, which the bands on
    // the next line take as input.
    MainHeatingDescriptionV98(*house, withRadiators);
    EXPECT_GT(MainHeatingBandsV98(*house, withRadiators).Cost, 1.8);
    // The hot water comes from the same boiler, so its row gets the same top rating as the main
    // heating.
    for (int row : {4, 7}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(house->Page3TableCol3Strs[row], Word(5));
        EXPECT_EQ(house->Page3TableCol4Strs[row], Word(5));
    }
    // The texts alternate English and Welsh parts, divided by a bar: first the system in both
    // languages, then the fuel in both.
    EXPECT_EQ(house->Page3TableCol2Strs[4],
              QStringLiteral("Boiler and radiators, |Bwyler a rheiddiaduron, |mains gas|nwy prif "
                             "gyflenwad"));
    // The controls text as the row gives it; order code 6 of a wet system is "Average".
    EXPECT_EQ(house->Page3TableCol2Strs[5], QStringLiteral("Programmer, TRVs"));
    EXPECT_EQ(house->Page3TableCol3Strs[5], Word(3));
    EXPECT_EQ(house->Page3TableCol4Strs[5], Word(3));
    // The gas fire's row: room heaters and their fuel, no rating.
    EXPECT_EQ(house->Page3TableCol2Strs[6],
              QStringLiteral("Room heaters, |Gwresogyddion ystafell, |mains gas|nwy prif "
                             "gyflenwad"));
    EXPECT_EQ(house->Page3TableCol3Strs[6], Word(0));
    EXPECT_EQ(house->Page3TableCol2Strs[7], QStringLiteral("From main system |O'r brif system"));
    EXPECT_TRUE(house->EPCHasHotWaterTank);

    // At 89 % the cost band decides: "Good".
    house->GlobalPrimeHeatingSystem.SpaceEfficiency = 89;
    // Only the efficiency has changed and the worksheet is not run again, so the drop from "Very
    // Good" to "Good" comes from the rule for efficient gas boilers no longer applying. Filling
    // again overwrites the rows of the first call.
    FillHeatingRowsV98(*house);
    EXPECT_EQ(house->Page3TableCol3Strs[4], Word(4));
}

// A missing cylinder thermostat takes one level off both ratings, cost 4 to 3 and emissions 5 to
// 4, but never goes below "Very Poor": 1 stays 1.
TEST(EpcHeatingRowsV98, HotWaterWithoutCylinderThermostatLosesALevel) {
    // 2 p/kWh is "Good" and 0.2 kg/kWh "Very Good"; 10 p/kWh and 1 kg/kWh "Very Poor".
    const struct {
        // The cost is in pounds for 1000 kWh of heat, so a tenth of it is the price in pence per
        // kWh; the emissions are already per kWh of heat.
        double cost, emissions;
        bool cylinderStat;
        int costWord, emissionsWord;
    } rows[] = {
        {20, 0.2, true, 4, 5},
        {20, 0.2, false, 3, 4},
        {100, 1, true, 1, 1},
        {100, 1, false, 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.cost << " " << row.cylinderStat);
        const auto d = CombiWaterCosting(row.cost, row.emissions);
        d->zCylinderStat = row.cylinderStat;
        FillHeatingRowsV98(*d);
        EXPECT_EQ(d->Page3TableCol3Strs[7], Word(row.costWord));
        EXPECT_EQ(d->Page3TableCol4Strs[7], Word(row.emissionsWord));
        // The combi is not shown as having a hot water tank, whether or not the thermostat is set.
        EXPECT_FALSE(d->EPCHasHotWaterTank);
    }
}

// The expected texts also fix the spacing, or lack of it, between the joined Welsh parts, so any
// change to how the description is put together shows up here.
TEST(EpcHeatingRowsV98, CommunityDescriptionBySourcesAndFuels) {
    using F = V98FuelIDs;
    const struct {
        const char* what;
        F mainFuel, chpFuel;
        double chp;
        // Geothermal heat comes before the rest: that row also has a CHP fuel and an oil boiler in
        // use, yet its text names neither CHP nor oil.
        bool geothermal;
        // The second boiler's fuel is added after the main one, as in "mains gas and oil". The
        // unidentified fuel stands for no second boiler and adds nothing.
        F secondFuel;
        // This decides only for a scheme without CHP: there oil is named when the flag is set and
        // left out when it is not. With half the heat from CHP, oil is named although the flag is
        // false.
        bool secondBoiler;
        const char* expected;
    } rows[] = {
        {"boilers only", F::id_HeatFromBoilersGas_V98FuelID, F::id_UnidentifiedV98FuelID, 0, false,
         F::id_UnidentifiedV98FuelID, false,
         "Community scheme, mains gas|Cynllun cymunedol, nwy prif gyflenwad"},
        {"CHP", F::id_HeatFromBoilersGas_V98FuelID, F::id_HeatFromCHP_V98FuelID, 0.5, false,
         F::id_UnidentifiedV98FuelID, false,
         "Community scheme with CHP, mains gas|Cynllun cymunedolgyda CHP, nwy prif gyflenwad"},
        {"geothermal", F::id_HeatFromBoilersGas_V98FuelID, F::id_HeatFromCHP_V98FuelID, 0.5, true,
         F::id_HeatFromBoilersOil_V98FuelID, true,
         "Community scheme utilising geothermal heat and mains gas|Cynllun cymunedolsy'n "
         "defnyddio grwes geothermol and nwy prif gyflenwad"},
        {"waste heat", F::id_HeatFromBoilersGas_V98FuelID,
         F::id_WasteHeatFromPowerStations_V98FuelID, 0.5, false, F::id_UnidentifiedV98FuelID, false,
         "Community scheme utilising waste heat and mains gas|Cynllun cymunedolsy'n defnyddio "
         "grwes gwastraff and nwy prif gyflenwad"},
        {"second boiler", F::id_HeatFromBoilersGas_V98FuelID, F::id_UnidentifiedV98FuelID, 0, false,
         F::id_HeatFromBoilersOil_V98FuelID, true,
         "Community scheme, mains gas and oil|Cynllun cymunedol, nwy prif gyflenwad and olew"},
        {"second boiler not in use", F::id_HeatFromBoilersGas_V98FuelID,
         F::id_UnidentifiedV98FuelID, 0, false, F::id_HeatFromBoilersOil_V98FuelID, false,
         "Community scheme, mains gas|Cynllun cymunedol, nwy prif gyflenwad"},
        {"CHP and a second boiler", F::id_HeatFromBoilersGas_V98FuelID, F::id_HeatFromCHP_V98FuelID,
         0.5, false, F::id_HeatFromBoilersOil_V98FuelID, false,
         "Community scheme with CHP, mains gas and oil|Cynllun cymunedolgyda CHP, nwy prif "
         "gyflenwad and olew"},
        {"heat pump", F::id_HeatFromBoilersGas_V98FuelID, F::id_HeatFromHeatPump_V98FuelID, 0.5,
         false, F::id_UnidentifiedV98FuelID, false, "Community heat pump, |Pwmp gwres cymunedol, "},
        {"heat pump on electricity", F::id_StandardTarriff_V98FuelID,
         F::id_HeatFromHeatPump_V98FuelID, 0.5, false, F::id_UnidentifiedV98FuelID, false,
         "Community heat pump, |Pwmp gwres cymunedol, |electric|trydan"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto d = CommunityDwelling(row.mainFuel, row.chpFuel, row.chp);
        d->Geothermal = row.geothermal;
        d->PrimSpaceHeating2FuelName = FuelName(row.secondFuel);
        d->UseSecondCommunityBoiler = row.secondBoiler;
        // It starts as true so that the check below proves the call clears it for a community
        // scheme, and does not merely leave it alone.
        bool withRadiators = true;
        EXPECT_EQ(MainHeatingDescriptionV98(*d, withRadiators), QString::fromUtf8(row.expected));
        EXPECT_FALSE(withRadiators);
    }
}

// Each row sets only what the description is chosen from: the heating group, the three system
// codes, the emitter and the fuel. A group that is not known gives an error text, not an empty
// one.
TEST(EpcHeatingRowsV98, MainHeatingDescriptionByGroup) {
    const struct {
        const char* what;
        Group group;
        // Among the wet rows sub-group 8 gives a heat pump, 11 micro-CHP and 1 a boiler. Within
        // sub-group 8, system code 2 reads as ground source and 4 as air source.
        int groupCode, subGroupCode, systemCode;
        // Fan coil units are described as underfloor heating, for the heat pump and the boiler
        // alike. Micro-CHP has radiators in its row, but its text does not mention them.
        WetHeatingEmitters emitter;
        // The fuel is not always named: storage heaters and electric underfloor heating leave it
        // out, and warm air on electricity says "Electricaire" in its place.
        V98FuelIDs fuel;
        const char* expected;
        // True only for the heat pump with radiators, the case whose bands are later divided by
        // 0.7; micro-CHP with radiators leaves it false.
        bool withRadiators;
    } rows[] = {
        {"ground source heat pump, radiators", Group::id_Wet, 1, 8, 2,
         WetHeatingEmitters::id_WetEmmitterRadsz, V98FuelIDs::id_StandardTarriff_V98FuelID,
         "Ground source heat pump, |Pwmp gwres sy'n tarddu yn y ddaear, |, radiators, |, "
         "rheiddiaduron, |electric|trydan",
         true},
        {"air source heat pump, fan coils", Group::id_Wet, 1, 8, 4,
         WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters, V98FuelIDs::id_StandardTarriff_V98FuelID,
         "Air source heat pump, |Pwmp gwres sy'n tarddu yn yr awyr, |, underfloor, |, dan y "
         "llawr, |electric|trydan",
         false},
        {"micro-CHP", Group::id_Wet, 1, 11, 1, WetHeatingEmitters::id_WetEmmitterRadsz,
         V98FuelIDs::id_GasMains_V98FuelID,
         "Micro-cogeneration, |Meicrogydgynhyrchu, |mains gas|nwy prif gyflenwad", false},
        {"boiler and fan coils", Group::id_Wet, 1, 1, 1,
         WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters, V98FuelIDs::id_HeatingOil_V98FuelID,
         "Boiler and underfloor heating, |Bwyler a gwres dan y llawr, |oil|olew", false},
        {"storage heaters", Group::id_Storage, 2, 1, 1, WetHeatingEmitters::id_WetEmmitterUndefined,
         V98FuelIDs::id_7HourTarriffOffPeak_V98FuelID,
         "Electric storage heaters|Stôr wresogyddion trydan", false},
        {"warm air, gas", Group::id_WarmAir, 3, 1, 1, WetHeatingEmitters::id_WetEmmitterUndefined,
         V98FuelIDs::id_GasMains_V98FuelID, "Warm air, |Awyr gynnes, |mains gas|nwy prif gyflenwad",
         false},
        {"warm air, electric", Group::id_WarmAir, 3, 1, 1,
         WetHeatingEmitters::id_WetEmmitterUndefined, V98FuelIDs::id_StandardTarriff_V98FuelID,
         "Warm air, |Awyr gynnes, |Electricaire|Electricaire", false},
        {"room heaters", Group::id_Room, 4, 1, 1, WetHeatingEmitters::id_WetEmmitterUndefined,
         V98FuelIDs::id_HeatingOil_V98FuelID, "Room heaters, |Gwresogyddion ystafell, |oil|olew",
         false},
        {"electric underfloor", Group::id_ElectricUnderfloorHeating, 7, 1, 1,
         WetHeatingEmitters::id_WetEmmitterUndefined, V98FuelIDs::id_StandardTarriff_V98FuelID,
         "Electric underfloor heating", false},
        {"no group", Group::id_UndefinedHeatingSystemGroup, 0, 0, 0,
         WetHeatingEmitters::id_WetEmmitterUndefined, V98FuelIDs::id_GasMains_V98FuelID,
         "Error finding heating system (drawpage EPC)", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto d = NewDwelling();
        d->PrimeHeatingGroup = row.group;
        d->GlobalPrimeHeatingSystem.GroupCode = row.groupCode;
        d->GlobalPrimeHeatingSystem.SubGroupCode = row.subGroupCode;
        d->GlobalPrimeHeatingSystem.SystemCode = row.systemCode;
        d->WetHeatingEmitter = row.emitter;
        d->PrimeFuelName = FuelName(row.fuel);
        // Starting from the opposite of the expected value shows that the call sets the flag in
        // every case, for true as well as for false.
        bool withRadiators = !row.withRadiators;
        EXPECT_EQ(MainHeatingDescriptionV98(*d, withRadiators), QString::fromUtf8(row.expected));
        EXPECT_EQ(withRadiators, row.withRadiators);
    }
}

// The bands are called directly with the flag given by hand, so this checks the sum alone, without
// the description that normally sets the flag.
TEST(EpcHeatingRowsV98, HeatPumpWithRadiatorsBandsOverSeventyPercent) {
    const auto d = NewDwelling();
    d->PrimeHeatingGroup = Group::id_Wet;
    d->PrimeFuelName = FuelName(V98FuelIDs::id_StandardTarriff_V98FuelID);
    // The efficiency is a percentage: 250 divides the unit price by 2.5, so 5 p of electricity is
    // 2 p per kWh of heat before the responsiveness factor.
    d->GlobalPrimeHeatingSystem.SpaceEfficiency = 250;
    d->GlobalPrimeHeatingSystem.Responsiveness = 0.5;
    d->HeatPumpUnitPrice = 5;
    const HeatingBandsV98 plain = MainHeatingBandsV98(*d, false);
    // 5 p/kWh over 2.5, raised by the responsiveness factor 1 + 0.29 x 0.5.
    EXPECT_DOUBLE_EQ(plain.Cost, 5 / 2.5 * 1.145);
    // With radiators the 2.29 p of the plain case becomes 2.29 / 0.7, about 3.27 p. Cost and
    // emissions are raised by the same division.
    const HeatingBandsV98 radiators = MainHeatingBandsV98(*d, true);
    EXPECT_DOUBLE_EQ(radiators.Cost, plain.Cost / 0.7);
    EXPECT_DOUBLE_EQ(radiators.Emissions, plain.Emissions / 0.7);
}

// Bands run the other way from the rating words: band 1 is the best and 5 the worst, while 0 means
// that the order code has no band in that group.
TEST(EpcHeatingRowsV98, ControlsBandForEveryGroupAndOrderCode) {
    // The bands of order codes 0 to 13, 0 for none.
    const struct {
        Group group;
        // The position in the array is the order code. Room heaters are the exception to the
        // zeros: code 1 gives 4 and every other code here, 0 included, gives 2. The empty list of
        // the undefined group is filled with zeros.
        std::array<int, 14> bands;
    } rows[] = {
        {Group::id_Wet, {0, 5, 5, 4, 4, 3, 3, 4, 3, 2, 4, 3, 2, 0}},
        {Group::id_Storage, {0, 4, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {Group::id_WarmAir, {0, 5, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0}},
        {Group::id_Room, {2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {Group::id_zOtherHeatingSystemGroup, {0, 5, 5, 4, 4, 3, 2, 0, 0, 0, 0, 0, 0, 0}},
        {Group::id_zCommunityHeatingscheme, {0, 5, 5, 4, 4, 3, 2, 0, 0, 0, 0, 0, 0, 0}},
        {Group::id_ElectricUnderfloorHeating, {0, 5, 5, 4, 4, 3, 2, 0, 0, 0, 0, 0, 0, 0}},
        {Group::id_UndefinedHeatingSystemGroup, {}},
    };
    for (const auto& row : rows)
        for (int order = 0; order < 14; ++order) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(row.group) << " " << order);
            // The three flags are off here, so the table shows the bands before the heat pump and
            // compensator changes that are checked one by one below.
            EXPECT_EQ(HeatingControlsBandV98(row.group, order, false, false, false),
                      row.bands[static_cast<std::size_t>(order)]);
        }
    // A heat pump's order code 7 is one better; a compensator betters a wet system's band.
    EXPECT_EQ(HeatingControlsBandV98(Group::id_Wet, 7, true, false, false), 3);
    // Without the compensator order code 1 has band 5 in the table above; with it the band falls
    // by one to 4, which is better.
    EXPECT_EQ(HeatingControlsBandV98(Group::id_Wet, 1, false, true, false), 4);
    EXPECT_EQ(HeatingControlsBandV98(Group::id_Wet, 9, false, false, true), 1);
    // Both compensator flags together still better the band by one step only, from 4 to 3, not to
    // 2.
    EXPECT_EQ(HeatingControlsBandV98(Group::id_Wet, 3, false, true, true), 3);
    // Order code 13 has no band, and a compensator must not turn that 0 into a band.
    EXPECT_EQ(HeatingControlsBandV98(Group::id_Wet, 13, false, true, false), 0);
    // Warm air keeps its band of 5, as the compensator counts for wet systems only.
    EXPECT_EQ(HeatingControlsBandV98(Group::id_WarmAir, 1, false, true, false), 5);

    // The words: band 1 is the best.
    const QString words[] = {QStringLiteral("Error"), Word(5), Word(4), Word(3), Word(2), Word(1),
                             QStringLiteral("Error")};
    // The loop takes in 0 and 6, one step outside the bands on each side, which both give "Error".
    // In between, band b has word 6 - b, so band 2 is Word(4), "Good". The bound must match the
    // seven entries of words.
    for (int band = 0; band <= 6; ++band)
        EXPECT_EQ(ControlsRatingWordV98(band), words[band]) << band;
}

TEST(EpcHeatingRowsV98, UnmatchedControlsAreAnErrorInBothColumns) {
    const auto house = RunHeatedHouse();
    // The name is changed after the worksheet has run, so the house is complete and only the
    // lookup of the controls row fails.
    house->PrimeControlsName = QStringLiteral("No such controls");
    FillHeatingRowsV98(*house);
    EXPECT_EQ(house->Page3TableCol3Strs[5], QStringLiteral("Error"));
    EXPECT_EQ(house->Page3TableCol4Strs[5], QStringLiteral("Error"));
    // The description stays empty; the error is shown in the two rating columns only.
    EXPECT_EQ(house->Page3TableCol2Strs[5], QString());
}

// The result has three parts: the index of the description, the code for the XML and a suffix in
// two languages about a missing cylinder thermostat. Index 0 with code 0 means that no description
// was found.
TEST(EpcHeatingRowsV98, HotWaterDescriptionForEverySource) {
    struct Row {
        const char* what;
        Source source;
        Heater heater;
        // The id counts only when the heater is the hot-water-only boiler; the other rows give -1
        // for none.
        int boilerId;
        int index, xmlCode;
        // Community hot water only has a wording of its own, "no cylinderstat", so the two
        // suffixes must not be merged. The combi and micro-CHP rows have no suffix although their
        // thermostat is off too.
        const char* englishSuffix;
    };
    const Row rows[] = {
        {"none", Source::id_UndefinedHotWaterSource, Heater::id_BoilerFeedz, -1, 0, 0, ""},
        {"above 9", static_cast<Source>(10), Heater::id_BoilerFeedz, -1, 0, 0, ""},
        {"combi", Source::id_HotWaterCombiBoiler, Heater::id_BoilerFeedz, -1, 1, 901, ""},
        {"micro-CHP", Source::id_HotWaterFromMicroCHPOrDBHeatPump, Heater::id_BoilerFeedz, -1, 1,
         901, ""},
        {"tank from the boiler", Source::id_HotWaterTank, Heater::id_BoilerFeedz, -1, 1, 901,
         ", no cylinder thermostat"},
        {"CPSU", Source::id_HotWaterCPSU, Heater::id_BoilerFeedz, -1, 1, 901,
         ", no cylinder thermostat"},
        {"community", Source::id_HotWaterCommunityHeating, Heater::id_BoilerFeedz, -1, 1, 901,
         ", no cylinder thermostat"},
        {"thermal store", Source::id_HotWaterBoilerWithThermalStore, Heater::id_BoilerFeedz, -1, 1,
         901, ", no cylinder thermostat"},
        {"tank, single immersion", Source::id_HotWaterTank, Heater::id_SingleElecImmersion, -1, 4,
         903, ", no cylinder thermostat"},
        {"no heater", Source::id_HotWaterTank, Heater::id_UndefinedHotWaterHeating, -1, 0, 0,
         ", no cylinder thermostat"},
        {"water-only boiler 14", Source::id_HotWaterTank, Heater::id_HotWaterOnlyBoiler, 14, 1, 901,
         ", no cylinder thermostat"},
        {"community water only", Source::id_HotWaterCommunityDHWOnly, Heater::id_BoilerFeedz, -1,
         14, 950, ", no cylinderstat"},
        {"community water only, immersion", Source::id_HotWaterCommunityDHWOnly,
         Heater::id_DualElecImmersion, -1, 4, 903, ", no cylinderstat"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto d = NewDwelling();
        d->HotWaterSource = row.source;
        d->TankHeater = row.heater;
        d->HotWaterOnlyBoiler_id = row.boilerId;
        // The thermostat is off in every row, so an empty suffix means that the source does not
        // take one, not that a thermostat is present.
        d->zCylinderStat = false;
        const HotWaterDescription out = HotWaterDescriptionIndexV98(*d);
        EXPECT_EQ(out.Index, row.index);
        EXPECT_EQ(out.XMLCode, row.xmlCode);
        EXPECT_EQ(out.EnglishSuffix, QString::fromUtf8(row.englishSuffix));
        // The Welsh text is not compared; this only checks that it is there exactly when the
        // English one is.
        EXPECT_EQ(out.WelshSuffix.isEmpty(), out.EnglishSuffix.isEmpty());
    }

    // The hot-water-only boilers 0 to 13: their rows, and codes 911 to 913, then 918 + id.
    const int indexById[] = {8, 9, 10, 11, 11, 11, 11, 11, 11, 12, 12, 12, 13, 13};
    // The ids end at 13: id 14 in the table above falls back to index 1 and code 901, the same as
    // a tank heated by the boiler.
    for (int id = 0; id <= 13; ++id) {
        SCOPED_TRACE(id);
        const auto d = NewDwelling();
        d->HotWaterSource = Source::id_HotWaterTank;
        d->TankHeater = Heater::id_HotWaterOnlyBoiler;
        d->HotWaterOnlyBoiler_id = id;
        const HotWaterDescription out = HotWaterDescriptionIndexV98(*d);
        EXPECT_EQ(out.Index, indexById[id]);
        // The codes leave a gap: ids 0 to 2 give 911 to 913, and id 3 goes on at 918 + 3 = 921, up
        // to 931 for id 13. Several ids share an index, but each has a code of its own.
        EXPECT_EQ(out.XMLCode, id <= 2 ? 911 + id : 918 + id);
        EXPECT_TRUE(out.EnglishSuffix.isEmpty());
    }

    // Point of use, multi-point and community hot water only, by their own inputs.
    const auto d = NewDwelling();
    // One dwelling is used for all the checks from here on, and each step changes only some
    // inputs. The order matters, as later steps keep what earlier ones have set.
    d->HotWaterSource = Source::id_HotWaterInstantAtPointOfUse;
    d->InstWaterHeaterFuel = InstHotWaterFuels::id_LPGInstHotWaterFuel;
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).XMLCode, 907);
    d->InstWaterHeaterFuel = InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).Index, 7);
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).XMLCode, 909);
    d->HotWaterSource = Source::id_HotWaterMultiPoint;
    // A multi-point heater without a tank volume has its own code, 908. The volume is set to 0
    // here so that the case does not depend on what a new dwelling holds.
    d->TankVolumeRealToUseInCalculation = 0;
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).XMLCode, 908);
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).Index, 5);
    d->TankVolumeRealToUseInCalculation = 100;
    // With a volume of 100 the type name of the main heating decides the code: this one gives 905,
    // and plain "Combi" below gives 906.
    d->PrimeTypeName = QStringLiteral("Combi pre 1998");
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).XMLCode, 905);
    d->PrimeTypeName = QStringLiteral("Combi");
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).XMLCode, 906);
    d->HotWaterSource = Source::id_HotWaterCommunityDHWOnly;
    d->TankHeater = Heater::id_HotWaterOnlyBoiler;
    // Heat from CHP is marked by a flag and not by a fuel name. It has to be cleared below before
    // the heat pump fuel is tried.
    d->DHWOnlyComunityHeatIsCHPz = true;
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).Index, 15);
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).XMLCode, 951);
    d->DHWOnlyComunityHeatIsCHPz = false;
    d->DHWOnlyComunityHeatFuelz = FuelName(V98FuelIDs::id_HeatFromHeatPump_V98FuelID);
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).Index, 16);
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).XMLCode, 952);
    // The heat pump fuel is still set, but an immersion heater goes before the community heat.
    // Off-peak electricity changes the index from 4, seen in the table above, to 3, while the code
    // stays 903.
    d->TankHeater = Heater::id_SingleElecImmersion;
    d->OffPeakElecImmers = true;
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).Index, 3);
    EXPECT_EQ(HotWaterDescriptionIndexV98(*d).XMLCode, 903);
}

// The function is called directly, so no rows are filled and no heating group is needed.
TEST(EpcHeatingRowsV98, HotWaterTankOnTheCertificate) {
    const struct {
        const char* what;
        Source source;
        CombiBoilerTypes combi;
        // A volume alone is not enough: with 150 the plain tank counts, but the storage combi, the
        // CPSU and the thermal store do not.
        double volume;
        // For community heating the volume is not what decides: a cylinder in the house counts at
        // volume 0, and none counts at 150. Each of the two community sources goes by its own
        // flag, so the water-only flag does not help the plain community row.
        bool cylinderInHouse, waterOnlyCylinderInHouse;
        bool tank;
    } rows[] = {
        {"tank", Source::id_HotWaterTank, CombiBoilerTypes::id_UndefinedCombiBoilerType, 150, false,
         false, true},
        {"storage combi", Source::id_HotWaterCombiBoiler,
         CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim, 150, false, false, false},
        {"CPSU", Source::id_HotWaterCPSU, CombiBoilerTypes::id_UndefinedCombiBoilerType, 150, false,
         false, false},
        {"thermal store", Source::id_HotWaterBoilerWithThermalStore,
         CombiBoilerTypes::id_UndefinedCombiBoilerType, 150, false, false, false},
        {"community, cylinder in the house", Source::id_HotWaterCommunityHeating,
         CombiBoilerTypes::id_UndefinedCombiBoilerType, 0, true, false, true},
        {"community, none in the house", Source::id_HotWaterCommunityHeating,
         CombiBoilerTypes::id_UndefinedCombiBoilerType, 150, false, true, false},
        {"community water only", Source::id_HotWaterCommunityDHWOnly,
         CombiBoilerTypes::id_UndefinedCombiBoilerType, 0, false, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto d = NewDwelling();
        d->HotWaterSource = row.source;
        d->CombiBoilerType = row.combi;
        d->TankVolumeRealToUseInCalculation = row.volume;
        d->ComunityHeatHotWaterCylInHousez = row.cylinderInHouse;
        d->DHWOnlyComunityHeatHotWaterCylInHousez = row.waterOnlyCylinderInHouse;
        EXPECT_EQ(EPCHasHotWaterTankV98(*d), row.tank);
    }
}

TEST(EpcHeatingRowsV98, CommunityHotWaterRatedAsItsHeat) {
    const auto house = RunCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers);
    // The ratings of rows 4 and 7 are compared below, which makes sense only if the scheme also
    // heats the water.
    ASSERT_EQ(house->HotWaterSource, Source::id_HotWaterCommunityHeating);
    FillHeatingRowsV98(*house);
    // The scheme's heat at the boilers' and the CHP's prices over the distribution loss.
    bool withRadiators = false;
    const HeatingBandsV98 bands = MainHeatingBandsV98(*house, withRadiators);
    const double boilers =
        FuelUnitPriceByIdV98(V98FuelIDs::id_HeatFromBoilersGas_V98FuelID, house->SAP_981, false);
    const double chp =
        FuelUnitPriceByIdV98(V98FuelIDs::id_HeatFromCHP_V98FuelID, house->SAP_981, false);
    // The price is the mean of the two, weighted by the share of heat each source supplies, then
    // multiplied by the loss factor, since more heat must be made than reaches the house.
    EXPECT_DOUBLE_EQ(bands.Cost, TwoStoreyHouse::CommunityDistributionLossFactor *
                                     (boilers * (1 - TwoStoreyHouse::ChpFraction) +
                                      chp * TwoStoreyHouse::ChpFraction));
    // The water heated by the scheme is rated as its heat.
    EXPECT_FALSE(house->Page3TableCol3Strs[7].isEmpty());
    // The check above for a text that is not empty matters here, as two unfilled cells would also
    // be equal.
    EXPECT_EQ(house->Page3TableCol3Strs[7], house->Page3TableCol3Strs[4]);
    EXPECT_EQ(house->Page3TableCol4Strs[7], house->Page3TableCol4Strs[4]);
    // For this source the tank flag follows the cylinder in the house.
    EXPECT_EQ(house->EPCHasHotWaterTank, house->ComunityHeatHotWaterCylInHousez);
}

TEST(EpcHeatingRowsV98, HotWaterOfHeatPumpsAndMicroChp) {
    // 2 p/kWh is "Good" and 0.2 kg/kWh "Very Good"; a heat pump supplying all the hot water has
    // both over 0.7: 2.86 p/kWh "Average", 0.29 kg/kWh "Good".
    const struct {
        const char* what;
        bool allFromHeatPump;
        int costWord, emissionsWord;
    } rows[] = {
        {"heat pump with an immersion heater", false, 4, 5},
        {"heat pump for all the hot water", true, 3, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The helper is used for its room heater set-up; its water heating figures are replaced
        // below, so the zeros passed here are not rated.
        const auto d = CombiWaterCosting(0, 0);
        d->HotWaterSource = Source::id_HotWaterTank;
        // The heat pump's own efficiency must be the one used: 500 kWh x 2 is 1000 kWh of heat, so
        // 20 pounds is 2 p/kWh, and 0.4 / 2 is 0.2 kg. The 0.8 left by the helper would give 400
        // kWh and 5 p/kWh.
        d->HeatPumpWaterEff = 2;
        d->Box[131] = 500;
        d->AnnualHotwaterCost = 20;
        d->CO2emmFactors[2] = 0.4;
        d->HeatPumpSupplyingAllHotWater = row.allFromHeatPump;
        FillHeatingRowsV98(*d);
        EXPECT_EQ(d->Page3TableCol3Strs[7], Word(row.costWord));
        EXPECT_EQ(d->Page3TableCol4Strs[7], Word(row.emissionsWord));
    }

    // Micro-CHP: its winter water heating fuel's cost and emissions over its heating season's
    // thermal efficiency, 0.017 pounds and 0.17 kg a kWh over 85 %.
    const auto d = CombiWaterCosting(0, 0);
    // The helper has set room heaters; micro-CHP needs the wet group and the sub-group name. The
    // assertion below makes sure that the dwelling is taken as micro-CHP before its figures are
    // rated.
    d->PrimeHeatingGroup = Group::id_Wet;
    d->PrimeSubGroupName = QStringLiteral("micro-CHP");
    ASSERT_TRUE(d->isMicroCHP());
    // 17 pounds over 1000 kWh is 1.7 p per kWh of fuel, and over 0.85 it is 2 p per kWh of heat,
    // "Good". Likewise 0.17 / 0.85 is 0.2 kg, "Very Good".
    d->microCHRWinterWaterHeatingFuelCost = 17;
    d->microCHRWinterWaterHeatingFuel = 1000;
    // This efficiency is a percentage, unlike WaterHeatingEff, which is a fraction such as 0.8.
    d->MicroCHPHeatingSeasonThermEff = 85;
    d->microCHPWinterEmmFactor = 0.17;
    FillHeatingRowsV98(*d);
    EXPECT_EQ(d->Page3TableCol3Strs[7], Word(4));
    EXPECT_EQ(d->Page3TableCol4Strs[7], Word(5));
}
