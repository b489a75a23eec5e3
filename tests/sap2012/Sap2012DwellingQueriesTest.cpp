/*
 * Checks the questions a dwelling answers from its own fields: heating system tests, thermal
 * bridging, storey counts, heat recovery, photovoltaic output, and lookups of elements and
 * building parts. A dwelling is made empty or as the semi-detached house, a few fields are set,
 * and the query is compared with a fixed answer. Several tests keep changing the same dwelling
 * from step to step, so the order of their lines is part of what they check. Where a product
 * record is involved, the tests show whether the record alone is enough or a presence flag is
 * needed too.
 */
#include "sap2012/TSAP_V99_Dwelling.h"

#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = V98SAPTypes;
namespace House = SemiDetachedHouse2012;
namespace Lines = Sap2012ProductLines;

// This kind owns no sub-dwellings, so the answers depend on the fields set in the test and on
// nothing further down a tree.
std::unique_ptr<TSAP_V99_Dwelling> Plain() {
    return std::make_unique<TSAP_V99_Dwelling>(Kind::TargetTER_V98_SAPTypes);
}

// Adds up the openings over the elements of this dwelling; openings of sub-dwellings are not
// included.
int OpeningsOf(const TSAP_V99_Dwelling& d) {
    int count = 0;
    for (int i = 0; i < d.ElementCollection->count(); ++i)
        count += d.ElementCollection->object(i)->GlassCollection->count();
    return count;
}

} // namespace

TEST(Sap2012DwellingQueries, CondensingBoilerCodes) {
    for (int code : {102, 104, 106, 108, 113, 114, 121, 123, 127, 130})
        EXPECT_TRUE(TSAP_V99_Dwelling::isCondensing(code)) << code;
    // 101, 103 and 105 lie between condensing codes, so the test cannot be a simple range. -104
    // shows that the sign is not dropped, as 104 itself is condensing.
    for (int code : {0, 101, 103, 105, 131, 693, -104})
        EXPECT_FALSE(TSAP_V99_Dwelling::isCondensing(code)) << code;
}

TEST(Sap2012DwellingQueries, NonRepeatingThermalBridgesOfAnExposedArea) {
    auto d = Plain();
    d->AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
    // The effect is a factor times the exposed area: 0.08 x 100 = 8 with robust details, and 0.15
    // x 100 = 15 without them.
    EXPECT_DOUBLE_EQ(d->getEffectOfNonReopeatingThermalBridges(100), 8);
    d->AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
    EXPECT_DOUBLE_EQ(d->getEffectOfNonReopeatingThermalBridges(100), 15);
    // An entered y-value replaces the factor chosen by the details setting, which is still in
    // place: 0.05 x 100 = 5.
    d->EnterThermalBridgingYvalue = true;
    d->ThermalBridgingYvalue = 0.05;
    EXPECT_DOUBLE_EQ(d->getEffectOfNonReopeatingThermalBridges(100), 5);
    // The user's own total comes before the y-value, which also remains set. It is used as it
    // stands and not multiplied by the area, so 12.5 stays 12.5.
    d->UserSpecifiedHtb = true;
    d->UserSpecifiedHtbValue = 12.5;
    EXPECT_DOUBLE_EQ(d->getEffectOfNonReopeatingThermalBridges(100), 12.5);
}

TEST(Sap2012DwellingQueries, StoreysAreCountedFromTheUpperFloorAreas) {
    const auto house = MakeSemiDetachedHouse2012();
    EXPECT_EQ(house->getNumberOfStories(), 2);
    EXPECT_FALSE(house->isSingleStorey());

    auto d = Plain();
    EXPECT_EQ(d->getNumberOfStories(), 1);
    EXPECT_TRUE(d->isSingleStorey());
    d->zFloorAreaV98[1] = 40; // a basement does not count
    d->zFloorAreaV98[7] = 30; // the third floor does
    // The ground floor always counts as one, which is why the empty dwelling above has one storey.
    // The third floor adds one to it, even though the floors between have no area.
    EXPECT_EQ(d->getNumberOfStories(), 2);
    d->SetAR(RealValue::FourthStoreyFloorArea, 20);
    EXPECT_EQ(d->getNumberOfStories(), 3);
    // Only an area above zero adds a storey. A negative one is ignored and not taken as present,
    // so the count falls back from 3 to 2.
    d->SetAR(RealValue::FourthStoreyFloorArea, -5);
    EXPECT_EQ(d->getNumberOfStories(), 2);
}

TEST(Sap2012DwellingQueries, HeatingSystemTests) {
    using Test = std::function<bool(const TSAP_V99_Dwelling&)>;
    using Setup = std::function<void(TSAP_V99_Dwelling&)>;
    // These setups are building blocks for the rows below. A row often applies one and then
    // changes a single field, so the changed answer can be traced to that field.
    const auto gasBoiler = [](TSAP_V99_Dwelling& d) { FillSemiDetachedHouse2012(d); };
    const auto fromDatabase = [](TSAP_V99_Dwelling& d) {
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    };
    const auto heatPump = [fromDatabase](TSAP_V99_Dwelling& d) {
        d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
        d.PrimeSubGroupName = QStringLiteral("Heat pumps");
        d.PrimeTypeName = QStringLiteral("Air source heat pump");
        // The fuel is gas on purpose: the boiler test has to reject this system because it is a
        // heat pump, as the fuel alone would let it pass.
        d.PrimeFuelName = QStringLiteral("Gas (mains)");
        fromDatabase(d);
    };
    const auto instantCombi = [](TSAP_V99_Dwelling& d) {
        d.PrimeTypeName = QStringLiteral("Combi condensing");
        // The efficiency source is not set to the database here, so keep-hot is decided by the
        // value entered on the dwelling and not by a product record.
        d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    };
    const auto databaseCombi = [fromDatabase, instantCombi](TSAP_V99_Dwelling& d) {
        instantCombi(d);
        fromDatabase(d);
        // The record supplies the keep-hot facility in this setup, since none is entered in
        // SEDBUKKeepHot.
        d.Boiler = std::make_unique<TBoiler2009>(QStringLiteral("$105,210"), Lines::Boiler2012());
    };
    const struct {
        const char* what;
        Setup setup;
        Test test;
        bool expected;
    } rows[] = {
        {"gas boiler: gas or oil", gasBoiler, &TSAP_V99_Dwelling::isGasOrOilerBoiler, true},
        {"oil fuel",
         [&](TSAP_V99_Dwelling& d) {
             gasBoiler(d);
             d.PrimeFuelName = "Heating oil";
         },
         &TSAP_V99_Dwelling::isGasOrOilerBoiler, true},
        {"electric fuel",
         [&](TSAP_V99_Dwelling& d) {
             gasBoiler(d);
             d.PrimeFuelName = "Standard tariff";
         },
         &TSAP_V99_Dwelling::isGasOrOilerBoiler, false},
        {"room heaters",
         [&](TSAP_V99_Dwelling& d) {
             gasBoiler(d);
             d.PrimeHeatingGroup = HeatingSystemGroups::id_Room;
         },
         &TSAP_V99_Dwelling::isGasOrOilerBoiler, false},
        {"a gas heat pump is no boiler", heatPump, &TSAP_V99_Dwelling::isGasOrOilerBoiler, false},
        {"heat pump from the database", heatPump, &TSAP_V99_Dwelling::isHeatPumpFromDatabase, true},
        {"heat pump by table",
         [&](TSAP_V99_Dwelling& d) {
             heatPump(d);
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
         },
         &TSAP_V99_Dwelling::isMicroCHPOrHeatPumpFromDatabase, false},
        {"micro-CHP",
         [](TSAP_V99_Dwelling& d) {
             // Unlike the heat pump rows, this one does not set the efficiency source and still
             // expects true.
             d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
             d.PrimeSubGroupName = "MICRO-CHP";
         },
         &TSAP_V99_Dwelling::isMicroCHPOrHeatPumpFromDatabase, true},
        {"secondary gas fire is fixed", gasBoiler,
         [](const TSAP_V99_Dwelling& d) { return d.SecondaryHeatingIsFixed(609); }, true},
        {"code 693 is no fixed secondary", gasBoiler,
         [](const TSAP_V99_Dwelling& d) { return d.SecondaryHeatingIsFixed(693); }, false},
        {"no secondary system", [](TSAP_V99_Dwelling&) {},
         [](const TSAP_V99_Dwelling& d) { return d.SecondaryHeatingIsFixed(609); }, false},
        {"entered keep-hot",
         [&](TSAP_V99_Dwelling& d) {
             instantCombi(d);
             d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotTimed;
         },
         &TSAP_V99_Dwelling::getIsInstCombiWithKeepHot, true},
        {"no keep-hot entered",
         [&](TSAP_V99_Dwelling& d) {
             instantCombi(d);
             d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotNone;
         },
         &TSAP_V99_Dwelling::getIsInstCombiWithOUTKeepHot, true},
        {"record keep-hot", databaseCombi, &TSAP_V99_Dwelling::getIsInstCombiWithKeepHot, true},
        {"record keep-hot, so not without", databaseCombi,
         &TSAP_V99_Dwelling::getIsInstCombiWithOUTKeepHot, false},
        {"combi name with record keep-hot", databaseCombi, &TSAP_V99_Dwelling::getCombiWithKeepHot,
         true},
        {"storage combi has no instant keep-hot",
         [&](TSAP_V99_Dwelling& d) {
             databaseCombi(d);
             // The record and its keep-hot are unchanged; the boiler type alone turns the answer
             // to false.
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
         },
         &TSAP_V99_Dwelling::getIsInstCombiWithKeepHot, false},
        {"database combi without a record",
         [&](TSAP_V99_Dwelling& d) {
             // The database is named as the source but no record is there to read. The query must
             // cope with the null record, and the boiler then counts as having no keep-hot.
             instantCombi(d);
             fromDatabase(d);
         },
         &TSAP_V99_Dwelling::getIsInstCombiWithOUTKeepHot, true},
        {"without a record and a cylinder",
         [&](TSAP_V99_Dwelling& d) {
             instantCombi(d);
             fromDatabase(d);
             // The same dwelling as in the row before, plus a cylinder volume, which turns the
             // answer from true to false.
             d.TankVolumeRealToUseInCalculation = 110;
         },
         &TSAP_V99_Dwelling::getIsInstCombiWithOUTKeepHot, false},
        {"record store type 0", databaseCombi, &TSAP_V99_Dwelling::getisPrimaryStorageCombiBoiler,
         false},
        {"cylinder by boiler", gasBoiler,
         &TSAP_V99_Dwelling::getHotWtareIsByElectricImmersionHeater, false},
        {"cylinder by dual immersion",
         [&](TSAP_V99_Dwelling& d) {
             gasBoiler(d);
             d.TankHeater = HotWaterHeatings::id_DualElecImmersion;
         },
         &TSAP_V99_Dwelling::getHotWtareIsByElectricImmersionHeater, true},
    };
    for (const auto& row : rows) {
        // Each row gets a new dwelling, so settings from one row cannot affect the next.
        auto d = Plain();
        row.setup(*d);
        EXPECT_EQ(row.test(*d), row.expected) << row.what;
    }
}

TEST(Sap2012DwellingQueries, HeatRecoveryAndStoreTests) {
    auto d = Plain();
    // The record is put in place before the presence flag, which shows that a record alone does
    // not count as an installed system.
    d->WWHRSystem1 = std::make_unique<TWWHR>(QStringLiteral("$353,453"), Lines::WWHRS2012());
    EXPECT_FALSE(d->isStorageWWHRS()); // no WWHRS present
    d->SetAB(BoolValue::WWHRSPresent, true);
    EXPECT_TRUE(d->isStorageWWHRS());
    // System 2 is empty, so not both are of storage type "1".
    EXPECT_TRUE(d->isCombinedStorageWWHRS());
    // With a storage record in both places, the combined case no longer applies.
    d->WWHRSystem2 = std::make_unique<TWWHR>(QStringLiteral("$353,453"), Lines::WWHRS2012());
    EXPECT_FALSE(d->isCombinedStorageWWHRS());

    EXPECT_FALSE(d->getDuctFromDatabase());
    d->SetAB(BoolValue::MVHRDuctFromDatabase, true);
    EXPECT_FALSE(d->getDuctFromDatabase()); // the empty duct record has index 0
    // Both conditions now hold: the flag is set and the record has an index other than zero.
    d->MVHRDuct =
        std::make_unique<TMVHRDuct_2012>(QStringLiteral("$341,441"), Lines::MVHRDuct2012());
    EXPECT_TRUE(d->getDuctFromDatabase());

    d->HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
    d->ThermalStoreCoupling = ThermalStoreCouplings::id_CloseCoupledThermalStore;
    EXPECT_TRUE(d->getIsCloseCoupledHotWaterStore());
    // The hot water source still names a thermal store, so close coupling is what the first answer
    // rested on.
    d->ThermalStoreCoupling = ThermalStoreCouplings::id_LooseCoupledThermalStore;
    EXPECT_FALSE(d->getIsCloseCoupledHotWaterStore());
    d->FGHRSystem = std::make_unique<TFGHR>(QStringLiteral("$312,412"), Lines::FGHRS2009());
    EXPECT_FALSE(d->getIsCloseCoupledHotWaterStore()); // no FGHRS present
    // The coupling is still loose at this point, so the true answer comes from the flue gas
    // system: its record together with its presence flag is enough.
    d->SetAB(BoolValue::FGHRSPresent, true);
    EXPECT_TRUE(d->getIsCloseCoupledHotWaterStore());

    // Forms 0 and 2 allow cross ventilation. -1 is tried as well, so a value below the range must
    // count as not possible.
    for (int form : {-1, 0, 1, 2, 3}) {
        d->OverheatingBuildingForm = form;
        EXPECT_EQ(d->getCrossVentilationPossible(), form == 0 || form == 2) << form;
    }
}

TEST(Sap2012DwellingQueries, PhotovoltaicOutputOfAPeakPower) {
    // 20 % losses of 2 kWp at 1000 kWh/m2 and overshading factor 0.8.
    EXPECT_DOUBLE_EQ(TSAP_V99_Dwelling::getEnergyProducedOrSavedByDwelling(2, 1000, 0.8, 20),
                     0.8 * 2 * 1000 * 0.8);
    // The last argument is a percentage lost. At 20 the output above is 0.8 x 2 x 1000 x 0.8 =
    // 1280, and at 100 nothing is left.
    EXPECT_DOUBLE_EQ(TSAP_V99_Dwelling::getEnergyProducedOrSavedByDwelling(2, 1000, 0.8, 100), 0);
}

TEST(Sap2012DwellingQueries, ElementsByGUIDAndMarkedOpenings) {
    const auto house = MakeSemiDetachedHouse2012();
    TElement* front = house->getElementByGUID(QLatin1String(House::FrontWallGuid));
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->Description, QStringLiteral("Front cavity wall, full fill"));
    // The lookup compares case exactly, so a GUID in lower case is not found.
    EXPECT_EQ(house->getElementByGUID(QString(House::FrontWallGuid).toLower()), nullptr);
    EXPECT_EQ(house->getElementByGUID(QString()), nullptr);

    // Mark the first and last openings of the front wall (of three), and the rooflight.
    auto& frontOpenings = *front->GlassCollection;
    ASSERT_EQ(frontOpenings.count(), 3);
    // The address of the middle opening is kept to check later that it is the same object that
    // survives, and not a copy.
    const TGlassElementV98* kept = frontOpenings.object(1)->v98();
    frontOpenings.object(0)->v98()->MarkedForDeletion = true;
    // Marking the first and the last tests the removal loop: once index 0 is gone the last opening
    // moves from 2 to 1, and a loop that did not allow for this could skip it.
    frontOpenings.object(2)->v98()->MarkedForDeletion = true;
    TElement* roof = house->getElementByGUID(QLatin1String(House::RoofGuid));
    roof->GlassCollection->object(0)->v98()->MarkedForDeletion = true;

    // Clearing the marks keeps every opening.
    house->ClearAllGlassElementMarkForDeletionFlags();
    // Nothing is marked any more, so this call must remove nothing. It also shows that the
    // clearing reached the roof as well as the wall.
    house->DeleteAllGlassElementMarkedForDeletion();
    EXPECT_EQ(OpeningsOf(*house), House::OpeningCount);

    frontOpenings.object(0)->v98()->MarkedForDeletion = true;
    frontOpenings.object(2)->v98()->MarkedForDeletion = true;
    roof->GlassCollection->object(0)->v98()->MarkedForDeletion = true;
    house->DeleteAllGlassElementMarkedForDeletion();
    // Two openings of the front wall and one of the roof are gone.
    EXPECT_EQ(OpeningsOf(*house), House::OpeningCount - 3);
    ASSERT_EQ(frontOpenings.count(), 1);
    EXPECT_EQ(frontOpenings.object(0)->v98(), kept);
    EXPECT_EQ(roof->GlassCollection->count(), 0);
}

TEST(Sap2012DwellingQueries, TheMainBuildingPartIsTheFirstNumberedOne) {
    auto d = Plain();
    EXPECT_EQ(d->getMainDwelling(), nullptr);
    auto extension = std::make_unique<TrdSAPBuildingPart>();
    // A part numbered 2 is not taken as the main one, even when it is the only part there is.
    extension->BuildingPartNumber = 2;
    d->rdSAPBuildingParts.add(QStringLiteral("A extension"), std::move(extension));
    EXPECT_EQ(d->getMainDwelling(), nullptr);
    auto main = std::make_unique<TrdSAPBuildingPart>();
    main->BuildingPartNumber = 1;
    // The address is taken before the move below, which leaves main empty.
    TrdSAPBuildingPart* mainPart = main.get();
    // The list is sorted by key, so "A extension" stays ahead of "B main". The query must
    // therefore go by BuildingPartNumber 1 and not by the first place in the list.
    d->rdSAPBuildingParts.add(QStringLiteral("B main"), std::move(main));
    EXPECT_EQ(d->getMainDwelling(), mainPart);
}
