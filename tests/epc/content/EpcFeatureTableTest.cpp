// The EPC feature table of a SAP 2009/2012 dwelling: the fabric, glazing, lighting, air
// tightness and secondary heating rows and the low and zero carbon energy sources, on the shared
// house with the worksheet results each row reads set by hand.

#include "epc/content/EpcFeatureTable.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/texts/SapCertificateTexts.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

namespace {

QString Stars(int n) {
    return StarTexts[static_cast<std::size_t>(n)].toString();
}

QString Transmittance(const char* U) {
    return QStringLiteral("Average thermal transmittance %1 W/m²K|Trawsyriannedd thermol "
                          "cyfartalog %1 W/m²K")
        .arg(QLatin1String(U));
}

// The shared house as a ratings dwelling, with the fabric figures of its worksheet.
std::unique_ptr<TSAP_V99_Dwelling> House() {
    auto d = MakeEmptyDwellingAtVersion(992);
    FillSemiDetachedHouse2012(*d);
    d->WallAndCurtainWallAreaWeightedUvalue = 0.25;
    d->RoofsAreaWeightedUvalue = 0.13;
    d->RoofsTotalArea = 48;
    d->FloorsAreaWeightedUvalue = 0.18;
    d->FloorsTotalArea = 48;
    d->WindowsAreaWeightedUvalueForEPC = 1.4;
    d->WindowsPercentDoubleGlazed = 100;
    return d;
}

} // namespace

TEST(EpcFeatureTable, WallsRoofAndFloorByTheirRoundedUValues) {
    struct Row {
        const char* what;
        std::function<void(TSAP_V99_Dwelling&)> change;
        int row;
        QString text;
        int stars;
    };
    const Row rows[] = {
        // 0.25 x 10 = 2.5 rounds to 2: 5 stars; 0.26 x 10 = 2.6 rounds to 3: 4 stars.
        {"walls 0.25", [](TSAP_V99_Dwelling&) {}, 0, Transmittance("0.25"), 5},
        {"walls 0.26", [](TSAP_V99_Dwelling& d) { d.WallAndCurtainWallAreaWeightedUvalue = 0.26; },
         0, Transmittance("0.26"), 4},
        // 0.254 is 0.25 to two decimals.
        {"walls 0.254",
         [](TSAP_V99_Dwelling& d) { d.WallAndCurtainWallAreaWeightedUvalue = 0.254; }, 0,
         Transmittance("0.25"), 5},
        {"walls 1.75", [](TSAP_V99_Dwelling& d) { d.WallAndCurtainWallAreaWeightedUvalue = 1.75; },
         0, Transmittance("1.75"), 1},
        // Roof: 14 is 5 stars, 15 to 30 4, 70 is 2 (51 to 100), 101 is 1.
        {"roof 0.13", [](TSAP_V99_Dwelling&) {}, 1, Transmittance("0.13"), 5},
        {"roof 0.15", [](TSAP_V99_Dwelling& d) { d.RoofsAreaWeightedUvalue = 0.15; }, 1,
         Transmittance("0.15"), 4},
        {"roof 0.70", [](TSAP_V99_Dwelling& d) { d.RoofsAreaWeightedUvalue = 0.70; }, 1,
         Transmittance("0.70"), 2},
        {"roof 1.01", [](TSAP_V99_Dwelling& d) { d.RoofsAreaWeightedUvalue = 1.01; }, 1,
         Transmittance("1.01"), 1},
        {"no roof area", [](TSAP_V99_Dwelling& d) { d.RoofsTotalArea = 0; }, 1,
         QStringLiteral("(other premises above)|(eiddo arall uwchben)"), 0},
        // Floor: 20 is 5 stars, 21 is 4, 46 is 2.
        {"floor 0.18", [](TSAP_V99_Dwelling&) {}, 2, Transmittance("0.18"), 5},
        {"floor 0.21", [](TSAP_V99_Dwelling& d) { d.FloorsAreaWeightedUvalue = 0.21; }, 2,
         Transmittance("0.21"), 4},
        {"floor 0.46", [](TSAP_V99_Dwelling& d) { d.FloorsAreaWeightedUvalue = 0.46; }, 2,
         Transmittance("0.46"), 2},
        {"no floor area", [](TSAP_V99_Dwelling& d) { d.FloorsTotalArea = 0; }, 2,
         QStringLiteral("(other premises below)|(eiddo arall islaw)"), 0},
    };
    for (const Row& row : rows) {
        auto d = House();
        row.change(*d);
        FillEPCDescriptionTable(*d);
        EXPECT_EQ(d->Page3TableCol2Strs[row.row], row.text) << row.what;
        EXPECT_EQ(d->Page3TableCol3Strs[row.row], Stars(row.stars)) << row.what;
        EXPECT_EQ(d->Page3TableCol4Strs[row.row], Stars(row.stars)) << row.what;
    }
}

TEST(EpcFeatureTable, WindowsByTheirShareOfGlazingAndUValue) {
    struct Row {
        double single, dbl, triple, secondary, U;
        const char* text;
        int stars;
    };
    const Row rows[] = {
        // All double: 1.6 is below 1.7 by more than 0.005, 1.696 is not.
        {0, 100, 0, 0, 1.6, "High performance glazing|Ffenestri perfformiad uchel", 5},
        {0, 100, 0, 0, 1.696, "Fully double glazed|Gwydrau dwbl llawn", 5},
        {0, 100, 0, 0, 1.701, "Fully double glazed|Gwydrau dwbl llawn", 4},
        {0, 0, 100, 0, 2.501, "Fully triple glazed|Gwydrau triphlyg llawn", 4},
        {0, 0, 0, 100, 2.6, "Full secondary glazing|Gwydrau eilaidd llawn", 3},
        {100, 0, 0, 0, 4.8, "Single glazed|Gwydrau sengl", 1},
        {0, 50, 50, 0, 4.4, "Multiple glazing throughout|Gwydrau lluosog ym mhobman", 2},
        {0, 50, 50, 0, 1.2, "High performance glazing|Ffenestri perfformiad uchel", 5},
        // Some: at least 70 % single.
        {70, 30, 0, 0, 4.5, "Some double glazing|Rhai gwydrau dwbl", 1},
        {80, 0, 20, 0, 4.5, "Some triple glazing|Rhai gwydrau triphlyg", 1},
        {90, 0, 0, 10, 4.5, "Some secondary glazing|Rhai gwydrau eilaidd", 1},
        {70, 20, 10, 0, 4.5, "Some multiple glazing|Rhai gwydrau lluosog", 1},
        // Partial: 21 % to below 70 %.
        {69, 31, 0, 0, 3.3, "Partial double glazing|Gwydrau dwbl rhannol", 3},
        {21, 0, 79, 0, 3.3, "Partial triple glazing|Gwydrau triphlyg rhannol", 3},
        {50, 0, 0, 50, 3.3, "Partial secondary glazing|Gwydrau eilaidd rhannol", 3},
        {50, 25, 0, 25, 3.3, "Partial multiple glazing|Gwydrau lluosog rhannol", 3},
        // Mostly: below 21 %.
        {20, 80, 0, 0, 2.0, "Mostly double glazing|Gwydrau dwbl gan mwyaf", 4},
        {10, 0, 90, 0, 2.0, "Mostly triple glazing|Gwydrau triphlyg gan mwyaf", 4},
        {5, 0, 0, 95, 2.0, "Mostly secondary glazing|Gwydrau eilaidd gan mwyaf", 4},
        {5, 45, 0, 50, 2.0, "Mostly multiple glazing|Gwydrau lluosog gan mwyaf", 4},
    };
    for (const Row& row : rows) {
        auto d = House();
        d->WindowsPercentSingleGlazed = row.single;
        d->WindowsPercentDoubleGlazed = row.dbl;
        d->WindowsPercentTrippleGlazed = row.triple;
        d->WindowsPercentSecondaryGlazed = row.secondary;
        d->WindowsAreaWeightedUvalueForEPC = row.U;
        FillEPCDescriptionTable(*d);
        EXPECT_EQ(d->Page3TableCol2Strs[3], QString::fromUtf8(row.text))
            << row.single << " " << row.U;
        EXPECT_EQ(d->Page3TableCol3Strs[3], Stars(row.stars)) << row.text << " " << row.U;
    }
}

TEST(EpcFeatureTable, LightingByTheShareOfLowEnergyOutlets) {
    struct Row {
        double fraction;
        const char* text;
        int stars;
    };
    const Row rows[] = {
        {1.0,
         "Low energy lighting in all fixed outlets|Goleuadau ynni-isel ym mhob un o'r mannau "
         "gosod",
         5},
        // 99.6 % prints as 100.
        {0.996,
         "Low energy lighting in all fixed outlets|Goleuadau ynni-isel ym mhob un o'r "
         "mannau gosod",
         5},
        {0.75,
         "Low energy lighting in 75% of fixed outlets|Goleuadau ynni-isel mewn 75% o'r "
         "mannau gosod",
         5},
        {0.69,
         "Low energy lighting in 69% of fixed outlets|Goleuadau ynni-isel mewn 69% o'r "
         "mannau gosod",
         4},
        {0.45,
         "Low energy lighting in 45% of fixed outlets|Goleuadau ynni-isel mewn 45% o'r "
         "mannau gosod",
         4},
        {0.25,
         "Low energy lighting in 25% of fixed outlets|Goleuadau ynni-isel mewn 25% o'r "
         "mannau gosod",
         3},
        {0.1,
         "Low energy lighting in 10% of fixed outlets|Goleuadau ynni-isel mewn 10% o'r "
         "mannau gosod",
         2},
        // 0.4 % prints as 0.
        {0.004, "No low energy lighting|Dim goleuadau ynni-isel", 1},
        {0, "No low energy lighting|Dim goleuadau ynni-isel", 1},
    };
    for (const Row& row : rows) {
        auto d = House();
        d->LowEnergyLightingFraction = row.fraction;
        FillEPCDescriptionTable(*d);
        EXPECT_EQ(d->Page3TableCol2Strs[8], QString::fromUtf8(row.text)) << row.fraction;
        EXPECT_EQ(d->Page3TableCol3Strs[8], Stars(row.stars)) << row.fraction;
        EXPECT_EQ(d->Page3TableCol4Strs[8], Stars(row.stars)) << row.fraction;
    }
}

TEST(EpcFeatureTable, AirTightnessWithHowThePermeabilityWasFound) {
    struct Row {
        const char* what;
        PressTestsV98 test;
        Countries country;
        bool asDesigned, notItselfTested;
        double q50;
        const char* text;
        QString stars;
        bool tested;
    };
    using P = PressTestsV98;
    using C = Countries;
    const Row rows[] = {
        {"Scotland", P::id_PressTestSourceOfQ50, C::id_Scotland, true, false, 5.0,
         "Air permeability 5.0 m³/h.m² (as tested)|Athreiddedd aer 5.0 m³/h.m²", Stars(4), true},
        {"Scotland, not itself tested", P::id_PressTestSourceOfQ50, C::id_Scotland, false, true,
         2.9, "Air permeability 2.9 m³/h.m² (assumed)|Athreiddedd aer 2.9 m³/h.m²", Stars(5), true},
        {"as designed", P::id_PressTestSourceOfQ50, C::id_Wales, true, true, 7.0,
         "Air permeability 7.0 m³/h.m² (assumed)|Athreiddedd aer 7.0 m³/h.m² (rhagdybiaeth)",
         Stars(3), true},
        {"assessed average", P::id_PressTestSourceOfQ50, C::id_England, false, true, 13.0,
         "Air permeability 13.0 m³/h.m² (assessed average)|Athreiddedd aer 13.0 m³/h.m² "
         "(cyfartaledd wedi'i asesu)",
         Stars(2), true},
        {"as tested", P::id_PressTestSourceOfQ50, C::id_England, false, false, 20.0,
         "Air permeability 20.0 m³/h.m² (as tested)|Athreiddedd aer 20.0 m³/h.m² (wedi'i brofi)",
         Stars(1), true},
        {"not tested", P::id_AssumedSourceOfQ50, C::id_England, false, false, 15.0,
         "(not tested)|(heb ei brofi)", QStringLiteral("-"), false},
        {"calculated", P::id_CalculatedSourceOfQ50, C::id_England, false, false, 15.0,
         "(not tested)|(heb ei brofi)", QStringLiteral("-"), false},
    };
    for (const Row& row : rows) {
        auto d = House();
        d->AirTested = !row.tested;
        d->PressTest = row.test;
        d->Country = row.country;
        d->AsDesigned = row.asDesigned;
        d->SetAB(BoolValue::NotPressureTested, row.notItselfTested);
        d->L50ToUseInCalculation = row.q50;
        FillEPCDescriptionTable(*d);
        EXPECT_EQ(d->Page3TableCol2Strs[9], QString::fromUtf8(row.text)) << row.what;
        EXPECT_EQ(d->Page3TableCol3Strs[9], row.stars) << row.what;
        EXPECT_EQ(d->Page3TableCol4Strs[9], row.stars) << row.what;
        EXPECT_EQ(d->AirTested, row.tested) << row.what;
    }
}

TEST(EpcFeatureTable, SecondaryHeatingFixedPortableOrNone) {
    struct Row {
        const char* what;
        int code;
        double share;
        bool databaseHeatPump;
        const char* text;
    };
    const Row rows[] = {
        {"gas fire", 603, 0.1, false,
         "Room heaters, |Gwresogyddion ystafell, |mains gas|nwy prif gyflenwad"},
        // Code 693 is no fixed secondary heating.
        {"portable", 693, 0.15, false, "Portable electric heaters|Gwresogyddion trydan cludadwy"},
        {"portable, database heat pump", 693, 0.15, true,
         "Portable electric heaters (assumed)|Gwresogyddion trydan cludadwy rhagdybiaeth"},
        {"none", 693, 0.1, false, "None|Dim"},
    };
    for (const Row& row : rows) {
        auto d = House();
        d->GlobalSecondSystem.XMLSystemCode = row.code;
        d->SecondFraction = row.share;
        if (row.databaseHeatPump) {
            d->PrimeSubGroupName = QStringLiteral("Heat pumps");
            d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        }
        FillEPCDescriptionTable(*d);
        EXPECT_EQ(d->Page3TableCol2Strs[6], QString::fromUtf8(row.text)) << row.what;
        EXPECT_EQ(d->Page3TableCol3Strs[6], Stars(0)) << row.what;
        EXPECT_EQ(d->Page3TableCol4Strs[6], Stars(0)) << row.what;
    }
}

namespace {

const QString kCHPRow = QStringLiteral("0|80|1|4|1");        // CHP, mains gas
const QString kBoilerRow = QStringLiteral("0|80|1|0|1");     // boilers, mains gas
const QString kHeatPumpRow = QStringLiteral("0|300|1|1|39"); // heat pump
const QString kGeothermalRow = QStringLiteral("0|100|1|3|41");

} // namespace

TEST(EpcFeatureTable, LowAndZeroCarbonSourcesEachOnceInTheOrderOfTheRules) {
    struct Row {
        const char* what;
        std::function<void(TSAP_V99_Dwelling&)> change;
        QString sources;
    };
    using G = HeatingSystemGroups;
    const auto community = [](TSAP_V99_Dwelling& d) {
        d.PrimeHeatingGroup = G::id_zCommunityHeatingscheme;
    };
    const Row rows[] = {
        {"gas boiler", [](TSAP_V99_Dwelling&) {}, QString()},
        // Both lists hold CHP: it is listed once.
        {"CHP in both lists",
         [&](TSAP_V99_Dwelling& d) {
             community(d);
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
             d.CommunityHeatingHeatSourceCollection.add(kCHPRow);
             d.DHWOnlyCommunityHeatingHeatSourceCollection.add(kCHPRow);
         },
         QStringLiteral("Combined heat and power^6|Gwres a phŵer cyfun^6¬")},
        {"community heat pump and geothermal",
         [&](TSAP_V99_Dwelling& d) {
             community(d);
             d.CommunityHeatingHeatSourceCollection.add(kGeothermalRow);
             d.CommunityHeatingHeatSourceCollection.add(kHeatPumpRow);
             d.CommunityHeatingHeatSourceCollection.add(kBoilerRow);
         },
         QStringLiteral("Community heat pump^13|Pwmp gwres cymunedol^13¬Geothermal heat "
                        "source^5|Ffynhonnell wres geothermol^5¬")},
        {"biomass main heating",
         [](TSAP_V99_Dwelling& d) { d.PrimeFuelName = QStringLiteral("Wood logs"); },
         QStringLiteral("Biomas main heating^1|Prif wres biomas^1¬")},
        {"individual heating, water-only CHP and heat pump",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
             d.DHWOnlyCommunityHeatingHeatSourceCollection.add(kHeatPumpRow);
             d.DHWOnlyCommunityHeatingHeatSourceCollection.add(kCHPRow);
         },
         QStringLiteral("Combined heat and power^6|Gwres a phŵer cyfun^6¬Community heat "
                        "pump^13|Pwmp gwres cymunedol^13¬")},
        {"biofuel secondary heating",
         [](TSAP_V99_Dwelling& d) { d.SecondFuelName = QStringLiteral("Wood logs"); },
         QStringLiteral("Biofuel secondary heating^4|Gwres eilaidd biomas^4¬")},
        {"ground source heat pump by code",
         [](TSAP_V99_Dwelling& d) {
             d.GlobalPrimeHeatingSystem.GroupCode = 1;
             d.GlobalPrimeHeatingSystem.SubGroupCode = 8;
             d.GlobalPrimeHeatingSystem.XMLSystemCode = 521;
         },
         QStringLiteral("Ground source heat pump^7|Pwmp gwres sy'n tarddu yn y ddaear^7¬")},
        {"air source heat pump by code: straight apostrophe",
         [](TSAP_V99_Dwelling& d) {
             d.GlobalPrimeHeatingSystem.GroupCode = 3;
             d.GlobalPrimeHeatingSystem.SubGroupCode = 5;
             d.GlobalPrimeHeatingSystem.XMLSystemCode = 527;
         },
         QStringLiteral("Air source heat pump^9|Pwmp gwres sy'n tarddu yn yr awyr^9¬")},
        {"database air source heat pump: typographic apostrophe",
         [](TSAP_V99_Dwelling& d) {
             d.GlobalPrimeHeatingSystem.GroupCode = 1;
             d.GlobalPrimeHeatingSystem.SubGroupCode = 8;
             d.PrimeSubGroupName = QStringLiteral("Heat pumps");
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
             d.HeatPump2009 = std::make_unique<THeatPump2009>();
             d.HeatPump2009->HeatSource = 4;
         },
         QStringLiteral("Air source heat pump^9|Pwmp gwres sy\u2019n tarddu yn yr awyr^9¬")},
        {"solar, photovoltaics, wind, hydro",
         [](TSAP_V99_Dwelling& d) {
             d.SolarPannelArea = 3;
             d.PhotovoltaicsPeakkW = 1.5;
             d.WindTurbines_NumberOfTurbines = 1;
             d.SetAR(RealValue::HydroElectricGeneration, 200);
         },
         QStringLiteral("Solar water heating^10|Gwresogi drwy ynni'r haul^10¬Solar "
                        "photovoltaics^11|Ffotofoltäeg ynni'r haul^11¬Wind turbine^12|Tyrbin "
                        "gwynt^12¬Hydro-electric generation^14|Hydro-electric generation^14¬")},
        {"micro-CHP",
         [](TSAP_V99_Dwelling& d) { d.PrimeSubGroupName = QStringLiteral("Micro-CHP"); },
         QStringLiteral("Combined heat and power^15|Gwres a phŵer cyfun^15¬")},
        // Rules 2, 3 and 5 to 9 together, in the order of the rules.
        {"all at once",
         [](TSAP_V99_Dwelling& d) {
             d.PrimeSubGroupName = QStringLiteral("Micro-CHP");
             d.PrimeFuelName = QStringLiteral("Wood logs");
             d.SecondFuelName = QStringLiteral("Wood chips");
             d.WindTurbines_NumberOfTurbines = 2;
             d.SetAR(RealValue::HydroElectricGeneration, 200);
             d.PhotovoltaicsPeakkW = 1.5;
             d.SolarPannelArea = 3;
         },
         QStringLiteral("Biomas main heating^1|Prif wres biomas^1¬Biofuel secondary "
                        "heating^4|Gwres eilaidd biomas^4¬Solar water heating^10|Gwresogi drwy "
                        "ynni'r haul^10¬Solar photovoltaics^11|Ffotofoltäeg ynni'r haul^11¬Wind "
                        "turbine^12|Tyrbin gwynt^12¬Hydro-electric generation^14|Hydro-electric "
                        "generation^14¬Combined heat and power^15|Gwres a phŵer cyfun^15¬")},
    };
    for (const Row& row : rows) {
        auto d = House();
        d->zLowOrZeroCarbonEnergySources = QStringLiteral("left from an earlier run¬");
        row.change(*d);
        FillEPCDescriptionTable(*d);
        EXPECT_EQ(d->zLowOrZeroCarbonEnergySources, row.sources) << row.what;
    }

    auto d = House();
    AddLowOrZeroCarbonSource(*d, QStringLiteral("Wind turbine^12|Tyrbin gwynt^12"));
    AddLowOrZeroCarbonSource(*d, QStringLiteral("Wind turbine^12|Tyrbin gwynt^12"));
    EXPECT_EQ(d->zLowOrZeroCarbonEnergySources, QStringLiteral("Wind turbine^12|Tyrbin gwynt^12¬"));
}

TEST(EpcFeatureTable, ASecondMainHeatingSystemFillsRows10And11AndKeepsItsWorkingTexts) {
    auto actual = MakeSemiDetachedHouse2012();
    TSAP_V99_Dwelling& d = *actual->RattingsSAP_V99_Dwelling;
    FillSemiDetachedHouse2012(d);
    d.WallAndCurtainWallAreaWeightedUvalue = 0.25;
    TSAP_V99_Dwelling& second = *actual->SecondMainHeatingSAP_V99_Dwelling;
    FillSemiDetachedHouse2012(second);
    second.PrimeHeatingGroup = HeatingSystemGroups::id_Room;
    second.PrimeFuelName = QStringLiteral("Wood logs");
    second.HeatPumpUnitPrice = 20;

    struct Row {
        bool twoSystems;
        double shareOfFirst;
        bool second;
    };
    // The second system is described while the first heats at most 90 %.
    for (const Row& row : {Row{true, 0.6, true}, Row{true, 0.9, true}, Row{true, 0.95, false},
                           Row{false, 0.6, false}}) {
        d.Page3TableCol2Strs[10].clear();
        d.SetAB(BoolValue::TwoMainHeatingSystems, row.twoSystems);
        d.SetAR(RealValue::MainSystem1Fraction, row.shareOfFirst);
        FillEPCDescriptionTable(d);
        const QString mainCost = d.HeatingCostBandEquStr;
        const double mainBand = d.ObjectHeatingCostBand;
        EXPECT_EQ(d.Page3TableCol2Strs[10],
                  row.second ? QStringLiteral("Room heaters, |Gwresogyddion ystafell, |wood "
                                              "logs|logiau coed")
                             : QString())
            << row.shareOfFirst;
        // The main system's working texts and bands stay those of the main system alone.
        auto alone = MakeEmptyDwellingAtVersion(992);
        FillSemiDetachedHouse2012(*alone);
        FillEPCDescriptionTable(*alone);
        EXPECT_EQ(mainCost, alone->HeatingCostBandEquStr) << row.shareOfFirst;
        EXPECT_EQ(mainBand, alone->ObjectHeatingCostBand) << row.shareOfFirst;
        if (row.second) {
            EXPECT_TRUE(second.HeatingCostBandEquStr.startsWith(QStringLiteral("(20.00 / ")))
                << second.HeatingCostBandEquStr.toStdString();
            EXPECT_EQ(d.zLowOrZeroCarbonEnergySources,
                      row.twoSystems ? QStringLiteral("Biomas main heating^1|Prif wres biomas^1¬")
                                     : QString());
        }
    }
}

TEST(EpcFeatureTable, TheSap2009EpcDataTableReadsItsOwnSecondaryShareAndSap2009HeatPumps) {
    // The secondary heating: the dwelling's own share (the ratings dwelling's table reads that of
    // the EPC figures' dwelling), and "assumed" only beside a database heat pump.
    struct SecondaryRow {
        const char* what;
        bool microCHP;
        const char* ratingsText;
        const char* sap2009Text;
    };
    const SecondaryRow secondaryRows[] = {
        {"portable heaters by the dwelling's own share", false, "None|Dim",
         "Portable electric heaters|Gwresogyddion trydan cludadwy"},
        {"beside micro-CHP", true, "None|Dim",
         "Portable electric heaters|Gwresogyddion trydan cludadwy"},
    };
    for (const SecondaryRow& row : secondaryRows) {
        auto actual = MakeSemiDetachedHouse2012();
        actual->GlobalSecondSystem.XMLSystemCode = 693;
        actual->SecondFraction = 0.15;
        actual->zEPCCostEmmAndPrimEnergySAP_V99_Dwelling->SecondFraction = 0.05;
        if (row.microCHP)
            actual->PrimeSubGroupName = QStringLiteral("Micro-CHP");
        FillEPCDescriptionTable(*actual);
        EXPECT_EQ(actual->Page3TableCol2Strs[6], QString::fromUtf8(row.ratingsText)) << row.what;
        FillSap2009EPCDescriptionTable(*actual, *actual);
        EXPECT_EQ(actual->Page3TableCol2Strs[6], QString::fromUtf8(row.sap2009Text)) << row.what;
    }
    {
        auto actual = MakeSemiDetachedHouse2012();
        actual->GlobalSecondSystem.XMLSystemCode = 693;
        actual->SecondFraction = 0.15;
        actual->PrimeSubGroupName = QStringLiteral("Micro-CHP");
        actual->zEPCCostEmmAndPrimEnergySAP_V99_Dwelling->SecondFraction = 0.15;
        FillEPCDescriptionTable(*actual);
        EXPECT_EQ(actual->Page3TableCol2Strs[6],
                  QStringLiteral("Portable electric heaters (assumed)|Gwresogyddion trydan "
                                 "cludadwy rhagdybiaeth"));
    }

    // The heat pumps among the low and zero carbon sources: a database heat pump by its heat
    // source 1 to 3, else exhaust air; otherwise by the system code, or nothing.
    const QString ground =
        QStringLiteral("Ground source heat pump^7|Pwmp gwres sy'n tarddu yn y ddaear^7¬");
    const QString water =
        QStringLiteral("Water source heat pump^8|Pwmp gwres sy'n tarddu mewn dŵr^8¬");
    const QString air =
        QStringLiteral("Air source heat pump^9|Pwmp gwres sy\u2019n tarddu yn yr awyr^9¬");
    const QString exhaust = QStringLiteral("Exhaust air heat pump^16|Pwmp gwres aer gwacáu^16¬");
    struct HeatPumpRow {
        const char* what;
        int heatSource; // 0: no database heat pump
        int systemCode;
        QString sources;
    };
    const HeatPumpRow heatPumpRows[] = {
        {"database, ground", 1, 0, ground}, {"database, water", 2, 0, water},
        {"database, air", 3, 0, air},       {"database, source 5", 5, 0, exhaust},
        {"system code 2", 0, 2, ground},    {"system code 5", 0, 5, ground},
        {"system code 7", 0, 7, water},     {"system code 6", 0, 6, air},
        {"system code 9", 0, 9, QString()},
    };
    for (const HeatPumpRow& row : heatPumpRows) {
        auto d = House();
        d->GlobalPrimeHeatingSystem.GroupCode = 1;
        d->GlobalPrimeHeatingSystem.SubGroupCode = 8;
        d->GlobalPrimeHeatingSystem.SystemCode = row.systemCode;
        if (row.heatSource > 0) {
            d->PrimeSubGroupName = QStringLiteral("Heat pumps");
            d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
            d->HeatPump2009 = std::make_unique<THeatPump2009>();
            d->HeatPump2009->HeatSource = row.heatSource;
        }
        FillSap2009EPCDescriptionTable(*d, *d);
        EXPECT_EQ(d->zLowOrZeroCarbonEnergySources, row.sources) << row.what;
    }
}
