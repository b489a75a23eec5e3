// The heating, controls and hot water rows of the EPC feature table, on small dwellings whose
// worksheet results the rows set by hand.

#include "epc/content/EpcHeatingRows.h"

#include "core/CoreGlobals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/texts/SapCertificateTexts.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace {

// Expected star cells come from the shared StarTexts table by number, so the tests pin how many
// stars a row gets and not how the stars are written. n goes in as the index without a check here,
// and a negative n would turn into a huge one through the cast.
QString Stars(int n) {
    return StarTexts[static_cast<std::size_t>(n)].toString();
}

// A ratings dwelling of the version heated by the shared house's gas boiler and radiators.
std::unique_ptr<TSAP_V99_Dwelling> HouseAt(int Version) {
    // The dwelling is created at the version, then filled with the house data. Later changes by a
    // test go on top of that data, so whatever a test leaves alone keeps the value of the shared
    // house.
    auto d = MakeEmptyDwellingAtVersion(Version);
    FillSemiDetachedHouse2012(*d);
    // Set again after the fill, so the dwelling ends at the version asked for whatever the house
    // data did to it. The expected texts and stars below differ between 991 and 992.
    d->SetSAPVersion(Version);
    return d;
}

// An electric heat pump with radiators (wet group 1, sub-group 8), not from the database: its
// space efficiency 250 % under both versions, fully responsive, priced 10 p/kWh.
void MakeHeatPump(TSAP_V99_Dwelling& d) {
    // Call this on a dwelling that is already filled: it overwrites the gas boiler's fields and
    // leaves the rest of the house alone. A test that wants another emitter or efficiency source
    // must change it after this call.
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Heat pumps");
    d.PrimeTypeName = QStringLiteral("Air source heat pump");
    d.PrimeFuelName = QStringLiteral("Standard tariff");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    // Both codes are filled, the system code 4 and the lodgement code 214, so the same heat pump
    // can be named on either side of version 992.
    d.GlobalPrimeHeatingSystem.GroupCode = 1;
    d.GlobalPrimeHeatingSystem.SubGroupCode = 8;
    d.GlobalPrimeHeatingSystem.SystemCode = 4;
    d.GlobalPrimeHeatingSystem.XMLSystemCode = 214;
    d.GlobalPrimeHeatingSystem.SpaceEfficiency = 250;
    // Full responsiveness makes the second factor of the working text 1 + 0.29 x 0.00 = 1, so the
    // expected cost and emission figures follow from price, emission factor and efficiency alone.
    d.GlobalPrimeHeatingSystem.Responsiveness = 1;
    d.PrimeHeatEffWithoutTable4cAnyAdj = 250;
    d.HeatPumpUnitPrice = 10;
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
}

// One controls row of the SAP 2012 table, found by its name.
void AddControls(const QString& Name, int XMLCode, const QString& EPCName) {
    HeatingControlsRecord row;
    row.GroupCode = 1;
    row.ControlsName = Name;
    row.ControlsNameForEPC = EPCName;
    row.XMLSystemCode = XMLCode;
    // The same row goes into the 2012 and the 2009 table, so a lookup by name finds it in either.
    // The tables are global and nothing here takes the rows out again, so each added name should
    // be one that no other test relies on being absent.
    gSapModel.GlobalHeatingControlRows.HeatingControlsTable2012.append(row);
    gSapModel.GlobalHeatingControlRows.HeatingControlsTable2009.append(row);
}

} // namespace

// Each row changes one thing or a few on the gas boiler house and compares the whole description.
// The text is a chain of English and Welsh pieces in turn, separated by bars: system, emitter and
// fuel each bring their own pair. The flag returned through the second parameter is true just for
// a heat pump with radiators.
TEST(EpcMainHeatingDescription, ByHeatingGroupSystemAndEmitter) {
    struct Row {
        const char* what;
        std::function<void(TSAP_V99_Dwelling&)> change;
        QString text;
        bool heatPumpWithRadiators;
    };
    using G = HeatingSystemGroups;
    // Rows that change nothing but the heating group keep the gas fuel of the house. That shows
    // which groups name the fuel: warm air and room heaters do, storage heaters and community
    // schemes do not. Groups 0 and 8 have no description and give the error text instead.
    const Row rows[] = {
        {"gas boiler, radiators", [](TSAP_V99_Dwelling&) {},
         QStringLiteral("Boiler and radiators, |Bwyler a rheiddiaduron, |mains gas|nwy prif "
                        "gyflenwad"),
         false},
        {"gas boiler, underfloor",
         [](TSAP_V99_Dwelling& d) { d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderScreed; },
         QStringLiteral("Boiler and underfloor heating, |Bwyler a gwres dan y llawr, |mains "
                        "gas|nwy prif gyflenwad"),
         false},
        // From 992 the heat pump is named by its lodgement code (214 air source).
        {"992 heat pump, radiators", MakeHeatPump,
         QStringLiteral("Air source heat pump, |Pwmp gwres sy'n tarddu yn yr awyr, |, radiators, "
                        "|, rheiddiaduron, |electric|trydan"),
         true},
        {"992 heat pump, fan coils",
         [](TSAP_V99_Dwelling& d) {
             // The heat pump has to be set up first, because MakeHeatPump itself chooses radiators
             // and would undo the fan coils.
             MakeHeatPump(d);
             d.WetHeatingEmitter = WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters;
         },
         QStringLiteral("Air source heat pump, |Pwmp gwres sy'n tarddu yn yr awyr, |, fan coil "
                        "units, |, unedau coil gwyntyll, |electric|trydan"),
         false},
        {"micro-CHP",
         [](TSAP_V99_Dwelling& d) {
             // Sub-group 11 alone turns the boiler into a micro-CHP. The radiators of the house
             // stay set, yet the expected text has no emitter piece.
             d.GlobalPrimeHeatingSystem.GroupCode = 1;
             d.GlobalPrimeHeatingSystem.SubGroupCode = 11;
         },
         QStringLiteral("Micro-cogeneration, |Meicrogydgynhyrchu, |mains gas|nwy prif gyflenwad"),
         false},
        {"storage heaters", [](TSAP_V99_Dwelling& d) { d.PrimeHeatingGroup = G::id_Storage; },
         QStringLiteral("Electric storage heaters|Stôr wresogyddion trydan"), false},
        {"gas warm air", [](TSAP_V99_Dwelling& d) { d.PrimeHeatingGroup = G::id_WarmAir; },
         QStringLiteral("Warm air, |Awyr gynnes, |mains gas|nwy prif gyflenwad"), false},
        {"electric warm air",
         [](TSAP_V99_Dwelling& d) {
             // The same group as the gas warm air row. The electric fuel name makes the last pair
             // Electricaire in place of mains gas.
             d.PrimeHeatingGroup = G::id_WarmAir;
             d.PrimeFuelName = QStringLiteral("Standard tariff");
         },
         QStringLiteral("Warm air, |Awyr gynnes, |Electricaire|Electricaire"), false},
        {"room heaters", [](TSAP_V99_Dwelling& d) { d.PrimeHeatingGroup = G::id_Room; },
         QStringLiteral("Room heaters, |Gwresogyddion ystafell, |mains gas|nwy prif gyflenwad"),
         false},
        {"other",
         [](TSAP_V99_Dwelling& d) {
             // For this group the type name is passed through as it stands, so it must already
             // hold both languages with the bar between them.
             d.PrimeHeatingGroup = G::id_zOtherHeatingSystemGroup;
             d.PrimeTypeName = QStringLiteral("Other system|System arall");
         },
         QStringLiteral("Other system|System arall"), false},
        {"community",
         [](TSAP_V99_Dwelling& d) { d.PrimeHeatingGroup = G::id_zCommunityHeatingscheme; },
         QStringLiteral("Community scheme|Cynllun cymunedol"), false},
        {"electric underfloor",
         [](TSAP_V99_Dwelling& d) { d.PrimeHeatingGroup = G::id_ElectricUnderfloorHeating; },
         QStringLiteral("Electric underfloor heating"), false},
        {"group 0",
         [](TSAP_V99_Dwelling& d) { d.PrimeHeatingGroup = G::id_UndefinedHeatingSystemGroup; },
         QStringLiteral("Error finding heating system (drawpage EPC)"), false},
        {"group 8", [](TSAP_V99_Dwelling& d) { d.PrimeHeatingGroup = static_cast<G>(8); },
         QStringLiteral("Error finding heating system (drawpage EPC)"), false},
    };
    for (const Row& row : rows) {
        // A new dwelling for each row, so that the change of one row cannot leak into the next.
        auto d = HouseAt(992);
        row.change(*d);
        // Starts as the opposite of the expected value. The check after the call then passes only
        // if the function really writes the flag, for false as well as for true.
        bool withRadiators = !row.heatPumpWithRadiators;
        EXPECT_EQ(MainHeatingDescription(*d, withRadiators), row.text) << row.what;
        EXPECT_EQ(withRadiators, row.heatPumpWithRadiators) << row.what;
    }

    // Below 992 the heat pump is named by its system code (4 air source).
    auto d = HouseAt(991);
    MakeHeatPump(*d);
    // MakeHeatPump fills both codes. With the lodgement code cleared, the name can come from
    // system code 4 only, and a lookup by the wrong code would fail here.
    d->GlobalPrimeHeatingSystem.XMLSystemCode = 0;
    bool withRadiators = false;
    EXPECT_EQ(MainHeatingDescription(*d, withRadiators),
              QStringLiteral("Air source heat pump, |Pwmp gwres sy'n tarddu yn yr awyr, |, "
                             "radiators, |, rheiddiaduron, |electric|trydan"));
}

// Text and band are looked up separately by the same lodgement code. A code with a Welsh text
// gives English, a bar and the Welsh; one without gives the English back with no bar. Band 0
// stands for a code that has no band, which CalcHeatingStars later reports as an error.
TEST(EpcHeatingControls, WelshTextsAndBandsByLodgementCode) {
    struct Row {
        int code;
        QString text;
        int band;
    };
    // The codes cover bands 1, 2, 4 and 5 as well as 0. Band 3 is reached through code 2104 in the
    // test of the controls stars.
    const Row rows[] = {
        {2109, QStringLiteral("English|Rhaglennydd, TRVs a rheolydd ynni ar y bwyler"), 4},
        {2106, QStringLiteral("English|Rhaglennydd, thermostat ystafell a TRVs"), 4},
        {2306,
         QStringLiteral("English|System dalu wedi\u2019i chysylltu â defnyddio gwres cymunedol, "
                        "rhaglennydd a TRVs"),
         4},
        {2401, QStringLiteral("English|Rheoli'r tâl â llaw"), 2},
        {2110, QStringLiteral("English|Rheolaeth amser a rheolaeth parthau tymheredd"), 5},
        {2101,
         QStringLiteral(
             "English|Dim rheolaeth amser na rheolaeth thermostatig ar dymheredd yr ystafell"),
         1},
        // Banded but without a Welsh text, and neither.
        {2100, QStringLiteral("English"), 1},
        {2699, QStringLiteral("English"), 1},
        {9999, QStringLiteral("English"), 0},
        {0, QStringLiteral("English"), 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(WelshControlsText(QStringLiteral("English"), row.code), row.text) << row.code;
        EXPECT_EQ(HeatingControlsBand(row.code), row.band) << row.code;
    }
}

// Checks the working text along with the stars, so a wrong factor shows even where the star number
// happens to agree. The emission stars also depend on the version: 0.2068 gets 4 stars under SAP
// 2009, while the slightly higher 0.2076 gets 5 under SAP 2012.
TEST(EpcHeatingStars, AHeatPumpWithRadiatorsIsDividedBy07OnlyInSAP2009WithoutTheDatabase) {
    struct Row {
        const char* what;
        int version;
        bool fromDatabase;
        QString costText;
        int costStars;
        QString emissionsText;
        int emissionStars;
    };
    // 10 p/kWh over 2.5 is 4 p/kWh; 0.517 (SAP 2009) and 0.519 (SAP 2012) kg/kWh over 2.5 are
    // 0.2068 and 0.2076. Divided by 0.7: 5.7143 (5714 above 4700: 3 stars) and 0.2954 (2954: 4
    // stars); else 4000 is 4 stars under both versions and 2068 is 4, 2076 is 5 stars.
    const Row rows[] = {
        {"SAP 2009", 991, false,
         QStringLiteral("(10.00 / 2.5000) x (1 + (0.29 x 0.00)) / 0.7 = 5.7143, stars = 3"), 3,
         QStringLiteral("(0.5170 / 2.5000) x (1 + (0.29 x 0.00)) / 0.7 = 0.2954, stars = 4"), 4},
        {"SAP 2012", 992, false,
         QStringLiteral("(10.00 / 2.5000) x (1 + (0.29 x 0.00)) = 4.0000, stars = 4"), 4,
         QStringLiteral("(0.5190 / 2.5000) x (1 + (0.29 x 0.00)) = 0.2076, stars = 5"), 5},
        // A database heat pump divides by its heating season efficiency (here also 250 %).
        {"SAP 2009 database", 991, true,
         QStringLiteral("(10.00 / 2.5000) x (1 + (0.29 x 0.00)) = 4.0000, stars = 4"), 4,
         QStringLiteral("(0.5170 / 2.5000) x (1 + (0.29 x 0.00)) = 0.2068, stars = 4"), 4},
    };
    for (const Row& row : rows) {
        auto d = HouseAt(row.version);
        MakeHeatPump(*d);
        if (row.fromDatabase) {
            // The database source takes the heat pump out of the division by 0.7 even at version
            // 991. The seasonal efficiency is again 250, so the missing 0.7 is the one difference
            // from the first row: 4.0000 in place of 5.7143.
            d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
            d->MicroCHPHeatingSeasonThermEff = 250;
        }
        // The version passed here must agree with the one set on the dwelling by HouseAt. Offset 0
        // fills the rows of the first main heating: index 4 is the heating itself and index 5 its
        // controls, with cost stars in column 3 and emission stars in column 4.
        CalcHeatingStars(0, *d, *d, row.version);
        EXPECT_EQ(d->HeatingCostBandEquStr, row.costText) << row.what;
        EXPECT_EQ(d->HeatingEmmBandEquStr, row.emissionsText) << row.what;
        EXPECT_EQ(d->Page3TableCol3Strs[4], Stars(row.costStars)) << row.what;
        EXPECT_EQ(d->Page3TableCol4Strs[4], Stars(row.emissionStars)) << row.what;
    }
}

TEST(EpcHeatingStars, TheControlsBandWithItsCompensatorStarsAndItsErrors) {
    // The rows have to be in the tables before CalcHeatingStars runs, since it finds the
    // dwelling's controls by name. The three codes stand for band 5, band 3 and no band at all.
    AddControls(QStringLiteral("Zone control"), 2110,
                QStringLiteral("time and temperature zone "
                               "control"));
    AddControls(QStringLiteral("Roomstat"), 2104,
                QStringLiteral("Delayed start programmer and "
                               "room thermostat"));
    AddControls(QStringLiteral("Unlisted"), 2999, QStringLiteral("Something new"));
    struct Row {
        const char* what;
        QString controls;
        bool compensator;
        bool suppressed;
        QString stars;
        QString text;
        int messages;
    };
    // The table holds this name in lower case and the roomstat name with "Delayed start" in front.
    // The expected cells begin with a capital, drop those words and add the Welsh for the code.
    const QString zone =
        QStringLiteral("Time and temperature zone control|Rheolaeth amser a rheolaeth parthau "
                       "tymheredd");
    const QString roomstat =
        QStringLiteral("Programmer and room thermostat|Rhaglennydd a thermostat ystafell");
    // With the compensator set up as below, band 3 rises to 5 stars and band 5 stays at 5. A
    // missing band is not raised: code 2999 shows Error with or without the compensator, and the
    // table name still appears, without Welsh. A name not in the table gives Error too, but an
    // empty text and no message.
    const Row rows[] = {
        {"band 5", QStringLiteral("Zone control"), false, false, Stars(5), zone, 0},
        // A compensator on a condensing combi raises band 5 no further.
        {"band 5 with compensator", QStringLiteral("Zone control"), true, false, Stars(5), zone, 0},
        {"band 3", QStringLiteral("Roomstat"), false, false, Stars(3), roomstat, 0},
        {"band 3 with compensator", QStringLiteral("Roomstat"), true, false, Stars(5), roomstat, 0},
        {"unlisted code", QStringLiteral("Unlisted"), false, false, QStringLiteral("Error"),
         QStringLiteral("Something new"), 1},
        {"unlisted code, compensator", QStringLiteral("Unlisted"), true, false,
         QStringLiteral("Error"), QStringLiteral("Something new"), 1},
        {"unlisted code, suppressed", QStringLiteral("Unlisted"), false, true,
         QStringLiteral("Error"), QStringLiteral("Something new"), 0},
        // No controls row at all: code 0, no message.
        {"no row", QStringLiteral("Not in the table"), false, false, QStringLiteral("Error"),
         QString(), 0},
    };
    for (const Row& row : rows) {
        // The scripted user gathers the messages shown, so those of the row before must go or the
        // count below would be wrong.
        TestUser().clear();
        auto d = HouseAt(992);
        d->PrimeControlsName = row.controls;
        if (row.compensator) {
            // All the conditions for the compensator's extra stars are set together, so the rows
            // show their joint effect and not what each flag does by itself. The dwelling owns the
            // control object and frees it at the end of the row.
            d->CompensatingHeatingControl = std::make_unique<THeatingControl>();
            d->CompensatingHeatingControl->Index = 7;
            d->EffIncreasedByTable4c = true;
            d->DontIncreaseStartForCompensator = false;
            d->CombiWithWeatherCompensator = true;
            d->DeclaredSEDBUKBoilerIsCondensing = true;
            d->IncrementControlStar = true;
        }
        {
            // The switch is global, so it is put back straight after the call. Left on, it would
            // hide the messages that later tests count. Suppression affects the message alone: the
            // cells still read Error.
            gCore.GlobalSuppressMessages = row.suppressed;
            CalcHeatingStars(0, *d, *d, 992);
            gCore.GlobalSuppressMessages = false;
        }
        // Controls have one band for both cost and emissions, so columns 3 and 4 must hold the
        // same stars.
        EXPECT_EQ(d->Page3TableCol3Strs[5], row.stars) << row.what;
        EXPECT_EQ(d->Page3TableCol4Strs[5], row.stars) << row.what;
        EXPECT_EQ(d->Page3TableCol2Strs[5], row.text) << row.what;
        // The list holds the text as many times as the row says. Zero gives an empty list, so
        // those rows also fail on a message with some other wording.
        EXPECT_EQ(TestUser().messageTexts(),
                  QStringList(row.messages, QStringLiteral("Error finding heating control band.")))
            << row.what;
    }

    // Row offset 6 fills the rows of the second main heating.
    auto d = HouseAt(992);
    d->PrimeControlsName = QStringLiteral("Zone control");
    // The offset is added to the usual row numbers: heating goes to 4 + 6 = 10 and controls to 5 +
    // 6 = 11.
    CalcHeatingStars(6, *d, *d, 992);
    EXPECT_EQ(d->Page3TableCol3Strs[11], Stars(5));
    EXPECT_EQ(d->Page3TableCol2Strs[11], zone);
    // Row 5 must stay empty. With an offset of 6, nothing may be written to the controls row of
    // the first main heating.
    EXPECT_TRUE(d->Page3TableCol2Strs[5].isEmpty());
    EXPECT_FALSE(d->Page3TableCol2Strs[10].isEmpty());
}

namespace {

// A dwelling whose water heating costs Cost pounds for 1000 kWh of fuel at 100 % efficiency: a
// cost band of Cost / 10 p/kWh; emissions of 0.2 kg/kWh.
std::unique_ptr<TSAP_V99_Dwelling> WaterHeatedFor(double Cost, int Version = 992) {
    // The cost band is pounds times 100 over kWh: Cost 40 gives 40 x 100 / 1000 = 4 p/kWh. Set
    // Cost to ten times the band wanted.
    auto d = HouseAt(Version);
    d->TankVolumeRealToUseInCalculation = 150;
    // Every month gets 100 %, so dividing by the efficiency changes nothing and the bands can be
    // read directly from the cost and the emission factor.
    d->Monthly.Box217.fill(100);
    d->Box[219] = 1000;
    d->Box[247] = Cost;
    d->CO2emmFactors[2] = 0.2;
    return d;
}

} // namespace

// A Cost of 40 gives 4 p/kWh, which is 4 stars with nothing added, so it leaves room for a star up
// or down. The rows at 30 and 200 start from 5 stars and 1 star and test the limits at both ends.
TEST(EpcHotWaterStars, TheCostBandsWithCylinderThermostatSolarAndHeatRecovery) {
    struct Row {
        const char* what;
        double cost;
        int version;
        std::function<void(TSAP_V99_Dwelling&)> change;
        int costStars;
    };
    const auto none = [](TSAP_V99_Dwelling&) {};
    const Row rows[] = {
        // 3.825 is within 0.005 of 3.82.
        {"992 band 3.825", 38.25, 992, none, 5},
        {"992 band 3.83", 38.3, 992, none, 4},
        // Below 992 without the tolerance.
        {"991 band 3.39", 33.9, 991, none, 5},
        {"991 band 3.404", 34.04, 991, none, 4},
        {"992 band 20", 200, 992, none, 1},
        // A cylinder without thermostat takes a star, but not below 1.
        {"no cylinder thermostat, 4 stars", 40, 992,
         [](TSAP_V99_Dwelling& d) { d.zCylinderStat = false; }, 3},
        {"no cylinder thermostat, 1 star", 200, 992,
         [](TSAP_V99_Dwelling& d) { d.zCylinderStat = false; }, 1},
        // Solar water heating gives a star, but not above 5.
        {"solar, 4 stars", 40, 992, [](TSAP_V99_Dwelling& d) { d.SolarPannelArea = 3; }, 5},
        {"solar, 5 stars", 30, 992, [](TSAP_V99_Dwelling& d) { d.SolarPannelArea = 3; }, 5},
        {"solar 9.90", 40, 990, [](TSAP_V99_Dwelling& d) { d.SolarPannelArea = 3; }, 5},
        // An instantaneous waste water heat recovery system gives a star from 9.91 only.
        {"instantaneous WWHRS 9.91", 40, 991,
         [](TSAP_V99_Dwelling& d) {
             // The presence flag alone gives no star: the kind of system decides. Kind 1 is
             // instantaneous and gains a star from 991; kind 2 is storage and gains none even at
             // 992.
             d.SetAB(BoolValue::WWHRSPresent, true);
             d.WWHRSystem1->WWHRInstantaneousOrStorage = 1;
         },
         5},
        {"instantaneous WWHRS 9.90", 40, 990,
         [](TSAP_V99_Dwelling& d) {
             d.SetAB(BoolValue::WWHRSPresent, true);
             d.WWHRSystem1->WWHRInstantaneousOrStorage = 1;
         },
         4},
        {"storage WWHRS", 40, 992,
         [](TSAP_V99_Dwelling& d) {
             d.SetAB(BoolValue::WWHRSPresent, true);
             d.WWHRSystem1->WWHRInstantaneousOrStorage = 2;
         },
         4},
    };
    for (const Row& row : rows) {
        auto d = WaterHeatedFor(row.cost, row.version);
        row.change(*d);
        CalcHotWaterStars(*d, *d);
        // The band kept on the dwelling is the plain cost, before tolerance and star changes.
        // Without a cylinder thermostat a Cost of 40 still leaves 4.0 here, although the cell
        // shows 3 stars.
        EXPECT_NEAR(d->ObjectHotWaterCostBand, row.cost / 10, 1e-12) << row.what;
        EXPECT_EQ(d->Page3TableCol3Strs[7], Stars(row.costStars)) << row.what;
    }
}

TEST(EpcHotWaterStars, WorkingTextsOfAnIndividualAndACommunitySystem) {
    auto d = WaterHeatedFor(40);
    // The presence flag is set without choosing the instantaneous kind. The working texts get
    // their WWHRS mark and the description its heat recovery words, but the stars stay at the 4
    // that 4.0000 earns by itself.
    d->SetAB(BoolValue::WWHRSPresent, true);
    CalcHotWaterStars(*d, *d);
    EXPECT_EQ(d->WaterHeatingCostBandEquStr,
              QStringLiteral("4.00 / 1.0000 = 4.0000, stars = 4 (WWHRS)"));
    EXPECT_EQ(d->WaterHeatingEmmBandEquStr,
              QStringLiteral("0.2000 / 1.0000 = 0.2000, stars = 5 (WWHRS)"));
    EXPECT_EQ(d->Page3TableCol2Strs[7],
              QStringLiteral("From main system, waste water heat recovery|O'r brif system, adfer "
                             "gwres dŵr gwastraff"));
    EXPECT_TRUE(d->EPCHasHotWaterTank);

    // A community scheme heating space and water: the heating bands of the dwelling, which has
    // no heating working texts.
    auto c = WaterHeatedFor(40);
    // Space and water both come from the community scheme. In that case the hot water row uses the
    // bands worked out for heating, not the cost, fuel and factor that WaterHeatedFor has set.
    c->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    c->HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    c->ComunityHeatHotWaterCylInHousez = true;
    c->Box[306] = 1.5;
    // Gas boilers of 80 %: 3 pounds for 100 kWh, 20 kg for 100 kWh of fuel.
    c->CommunityHeatingHeatSourceCollection.add(
        QStringLiteral("0|80|1|0|1||||1|100|0|3|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|100|20|0"));
    // Must run before CalcHotWaterStars, which takes over the bands that this call leaves on the
    // dwelling. The cost working text is empty for a community scheme, so just the star part
    // remains.
    CalcHeatingStars(0, *c, *c, 992);
    EXPECT_EQ(c->HeatingCostBandEquStr, QStringLiteral(", stars = 4"));
    // A Cost of 40 would give 4.00 here, as in the first half of this test. The 4.50 shows that
    // the band came from the scheme's heat source and the factor 1.5 in box 306.
    CalcHotWaterStars(*c, *c);
    // 1 x 3 / 100 x 100 x 1.5 = 4.5 p/kWh (4 stars); 0.2 x 1.5 / 0.8 = 0.375 kg/kWh (3 stars).
    EXPECT_EQ(c->WaterHeatingCostBandEquStr, QStringLiteral("4.50 = 4.5000, stars = 4"));
    EXPECT_EQ(c->WaterHeatingEmmBandEquStr, QStringLiteral("0.38 = 0.3750, stars = 3"));
    EXPECT_EQ(c->Page3TableCol2Strs[7], QStringLiteral("Community scheme |Cynllun cymunedol"));
    EXPECT_TRUE(c->EPCHasHotWaterTank);
}

// The index selects the description and the code is the one for lodgement. They vary
// independently: both immersion rows share code 903 under indexes 3 and 4, while index 1 goes with
// 901, 905, 906 and 914. The suffixes are added to the description in each language.
TEST(EpcHotWaterDescription, IndexAndCodeBySourceTankHeaterAndBoiler) {
    using S = HotWaterSources;
    using H = HotWaterHeatings;
    struct Row {
        const char* what;
        std::function<void(TSAP_V99_Dwelling&)> change;
        int index, code;
        QString english, welsh;
    };
    // The water-only heat pump scheme has its own English wording, "no cylinderstat", but the same
    // Welsh, so its row spells out the English.
    const QString noStat = QStringLiteral(", no cylinder thermostat");
    const QString noStatWelsh = QStringLiteral(", dim thermostat ar y silindr");
    // Builds the change for rows that differ in source and tank heater alone. Both values are
    // captured by copy, because the returned function runs in the loop, long after these
    // parameters are gone.
    const auto source = [](S s, H h = H::id_BoilerFeedz) {
        return [s, h](TSAP_V99_Dwelling& d) {
            d.HotWaterSource = s;
            d.TankHeater = h;
        };
    };
    // Sets the tank heater and leaves the hot water source of the house alone. From id 3 to 13 the
    // codes in the rows are the id plus 918, so id 8 gives 926. Id 14 belongs to no water-only
    // boiler row and falls to index 2 with code 902, like hot water from the secondary system.
    const auto waterOnlyBoiler = [](int id) {
        return [id](TSAP_V99_Dwelling& d) {
            d.TankHeater = H::id_HotWaterOnlyBoiler;
            d.HotWaterOnlyBoiler_id = id;
        };
    };
    const Row rows[] = {
        {"none", source(S::id_UndefinedHotWaterSource), 0, 0, {}, {}},
        {"cylinder from the boiler", source(S::id_HotWaterTank), 1, 901, {}, {}},
        {"from the secondary system",
         [](TSAP_V99_Dwelling& d) { d.SetAB(BoolValue::HotWaterFromSecondaryHeating, true); },
         2,
         902,
         {},
         {}},
        {"from main system 2",
         [](TSAP_V99_Dwelling& d) {
             // Both flags are set, as hot water from a second main system needs that system to be
             // there. The description stays that of the main system; the code alone changes, from
             // 901 to 914.
             d.SetAB(BoolValue::HotWaterFromSecondMainSystem, true);
             d.SetAB(BoolValue::TwoMainHeatingSystems, true);
         },
         1,
         914,
         {},
         {}},
        {"no cylinder thermostat", [](TSAP_V99_Dwelling& d) { d.zCylinderStat = false; }, 1, 901,
         noStat, noStatWelsh},
        {"CPSU without cylinder thermostat",
         [](TSAP_V99_Dwelling& d) {
             // A CPSU ignores the missing cylinder thermostat: the row expects no suffix, unlike
             // the plain cylinder above it.
             d.HotWaterSource = S::id_HotWaterCPSU;
             d.zCylinderStat = false;
         },
         1,
         901,
         {},
         {}},
        {"community, main heating community",
         [](TSAP_V99_Dwelling& d) {
             // When the main heating is a community scheme too, the hot water counts as coming
             // from the main system: code 901 with the community index 14. A scheme for water only
             // gives 950 with the same index. The missing thermostat adds no suffix here.
             d.HotWaterSource = S::id_HotWaterCommunityHeating;
             d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
             d.zCylinderStat = false;
         },
         14,
         901,
         {},
         {}},
        {"off-peak immersion",
         [](TSAP_V99_Dwelling& d) {
             // The off-peak flag leads to index 3; the standard immersion row leaves it alone and
             // gets index 4.
             d.TankHeater = H::id_DualElecImmersion;
             d.OffPeakElecImmers = true;
         },
         3,
         903,
         {},
         {}},
        {"standard immersion",
         source(S::id_HotWaterTank, H::id_SingleElecImmersion),
         4,
         903,
         {},
         {}},
        {"water-only gas boiler", waterOnlyBoiler(0), 8, 911, {}, {}},
        {"water-only oil boiler", waterOnlyBoiler(1), 9, 912, {}, {}},
        {"water-only solid fuel boiler", waterOnlyBoiler(2), 10, 913, {}, {}},
        {"water-only gas range", waterOnlyBoiler(3), 11, 921, {}, {}},
        {"water-only boiler 8", waterOnlyBoiler(8), 11, 926, {}, {}},
        {"water-only boiler 9", waterOnlyBoiler(9), 12, 927, {}, {}},
        {"water-only boiler 11", waterOnlyBoiler(11), 12, 929, {}, {}},
        {"water-only boiler 12", waterOnlyBoiler(12), 13, 930, {}, {}},
        {"water-only boiler 13", waterOnlyBoiler(13), 13, 931, {}, {}},
        {"water-only boiler 14", waterOnlyBoiler(14), 2, 902, {}, {}},
        {"point of use, gas",
         [](TSAP_V99_Dwelling& d) {
             // At the point of use the fuel decides between index 6 with code 907 for gas and
             // index 7 with 909 for electricity.
             d.HotWaterSource = S::id_HotWaterInstantAtPointOfUse;
             d.InstWaterHeaterFuel = InstHotWaterFuels::id_LPGInstHotWaterFuel;
         },
         6,
         907,
         {},
         {}},
        {"point of use, electric",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = S::id_HotWaterInstantAtPointOfUse;
             d.InstWaterHeaterFuel = InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
         },
         7,
         909,
         {},
         {}},
        {"combi", source(S::id_HotWaterCombiBoiler), 1, 901, {}, {}},
        {"heat pump or micro-CHP", source(S::id_HotWaterFromMicroCHPOrDBHeatPump), 1, 901, {}, {}},
        {"multi-point", source(S::id_HotWaterMultiPoint), 5, 908, {}, {}},
        {"multi-point with store",
         [](TSAP_V99_Dwelling& d) {
             // A store volume turns the multi-point heater from index 5 with code 908 into index 1
             // with 906: it is then described as the main system.
             d.HotWaterSource = S::id_HotWaterMultiPoint;
             d.TankVolumeRealToUseInCalculation = 100;
         },
         1,
         906,
         {},
         {}},
        {"multi-point with store, pre 1998",
         [](TSAP_V99_Dwelling& d) {
             // The same store with a type name that says pre 1998 gives 905 in place of 906, so
             // the age is read from the name's wording.
             d.HotWaterSource = S::id_HotWaterMultiPoint;
             d.TankVolumeRealToUseInCalculation = 100;
             d.PrimeTypeName = QStringLiteral("Regular pre 1998 with fan-assisted flue");
         },
         1,
         905,
         {},
         {}},
        {"water-only scheme", source(S::id_HotWaterCommunityDHWOnly), 14, 950, {}, {}},
        {"water-only CHP scheme",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = S::id_HotWaterCommunityDHWOnly;
             d.DHWOnlyComunityHeatIsCHPz = true;
         },
         14,
         951,
         {},
         {}},
        {"water-only heat pump scheme",
         [](TSAP_V99_Dwelling& d) {
             // The fuel name marks the scheme as a heat pump, which has an index of its own, 16,
             // and not the 14 of the other schemes. Here the missing thermostat does add a suffix.
             d.HotWaterSource = S::id_HotWaterCommunityDHWOnly;
             d.DHWOnlyComunityHeatFuelz = QStringLiteral("Heat from electric heat pump");
             d.zCylinderStat = false;
         },
         16, 952, QStringLiteral(", no cylinderstat"), noStatWelsh},
        {"water-only scheme, immersion",
         source(S::id_HotWaterCommunityDHWOnly, H::id_SingleElecImmersion),
         4,
         903,
         {},
         {}},
        {"solar, heat recovery",
         [](TSAP_V99_Dwelling& d) {
             // The suffix lists the extras in a fixed order: solar, flue gas, waste water. Flue
             // gas heat recovery is named when its heat store is 2; the next row has 1 and gets no
             // suffix. Waste water heat recovery needs just its presence flag.
             d.SolarPannelArea = 2;
             d.SetAB(BoolValue::FGHRSPresent, true);
             d.FGHRSystem->HeatStore = 2;
             d.SetAB(BoolValue::WWHRSPresent, true);
         },
         1, 901, QStringLiteral(", plus solar, flue gas heat recovery, waste water heat recovery"),
         QStringLiteral(
             ", gydag ynni\u2019r haul, adfer gwres nwyon ffliw, adfer gwres dŵr gwastraff")},
        {"heat recovery without a heat store",
         [](TSAP_V99_Dwelling& d) {
             d.SetAB(BoolValue::FGHRSPresent, true);
             d.FGHRSystem->HeatStore = 1;
         },
         1,
         901,
         {},
         {}},
    };
    for (const Row& row : rows) {
        auto d = HouseAt(992);
        row.change(*d);
        // The function returns its result and is called without CalcHotWaterStars, so these rows
        // need no costs, fuel or efficiencies.
        const HotWaterDescription got = HotWaterDescriptionIndex(*d);
        EXPECT_EQ(got.Index, row.index) << row.what;
        EXPECT_EQ(got.XMLCode, row.code) << row.what;
        EXPECT_EQ(got.EnglishSuffix, row.english) << row.what;
        EXPECT_EQ(got.WelshSuffix, row.welsh) << row.what;
    }

    // Heat recovery is described from 992 only.
    auto d = HouseAt(991);
    // At 992 this flag alone adds the waste water words, as the working text test shows, so an
    // empty suffix here comes from the version.
    d->SetAB(BoolValue::WWHRSPresent, true);
    EXPECT_TRUE(HotWaterDescriptionIndex(*d).EnglishSuffix.isEmpty());
}

TEST(EpcHotWaterStars, TheRowDescribesTheDwellingItFills) {
    // Two dwellings with different hot water: each row names its own, whatever is selected.
    auto combi = WaterHeatedFor(40);
    // Both dwellings are complete before either is calculated. If the row were described from some
    // shared current dwelling, the two texts would come out the same or swapped.
    combi->HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    auto immersion = WaterHeatedFor(40);
    immersion->TankHeater = HotWaterHeatings::id_SingleElecImmersion;
    CalcHotWaterStars(*combi, *combi);
    CalcHotWaterStars(*immersion, *immersion);
    // Without a suffix the description keeps a space before the bar. With a suffix, as in the heat
    // recovery case above, that space is gone.
    EXPECT_EQ(combi->Page3TableCol2Strs[7], QStringLiteral("From main system |O'r brif system"));
    EXPECT_EQ(immersion->Page3TableCol2Strs[7],
              QStringLiteral("Electric immersion, standard tariff |Twymwr tanddwr, tarriff "
                             "safonol"));
    // WaterHeatedFor gives this dwelling a tank volume of 150 as well, so the flag follows the hot
    // water source and not the volume alone.
    EXPECT_FALSE(combi->EPCHasHotWaterTank);
}
