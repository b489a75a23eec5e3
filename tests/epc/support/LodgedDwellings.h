#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/fabric/TElement.h"
#include "tests/epc/content/EpcImprovementRunFixture.h"
#include "tests/epc/support/SapReportLodgement.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"
#include "tests/sap2012/support/reference/ReferenceTestDatabase.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// The dwellings the lodgement documents are validated on: the official SAP 2009 reference
// dwellings and variants of the shared house, each made ready to lodge in a country.

// A dwelling to lodge: a reference dwelling by its name, or a variant of the shared house.
struct LodgedDwelling {
    const char* Name;
    std::function<bool(TSAP_V99_Dwelling&)> Fill;
};

inline bool HouseVariant(TSAP_V99_Dwelling& d, void (*Change)(TSAP_V99_Dwelling&)) {
    FillSemiDetachedHouse2012(d);
    if (Change)
        Change(d);
    return true;
}

// The house and its solar water heating, renewables, cooling and special feature variants.
inline std::vector<LodgedDwelling> HouseVariants() {
    return {
        {"house", [](TSAP_V99_Dwelling& d) { return HouseVariant(d, nullptr); }},
        {"house with solar water heating",
         [](TSAP_V99_Dwelling& d) { return HouseVariant(d, AddSolarWaterHeating); }},
        {"house with three arrays and a turbine",
         [](TSAP_V99_Dwelling& d) { return HouseVariant(d, AddThreeArraysAndATurbine); }},
        {"house with cooling and special features",
         [](TSAP_V99_Dwelling& d) { return HouseVariant(d, AddCoolingAndFeatures); }},
        {"house with all of them",
         [](TSAP_V99_Dwelling& d) { return HouseVariant(d, AddEveryReportVariant); }},
    };
}

// The heating and fabric variants of the house that only the schema 15 document writes in its
// own way: a community scheme with CHP, two main systems, waste-water heat recovery without its
// records, exposed and party floors over the storeys, and junctions of the user's.
inline void AddCommunityHeatingWithChp(TSAP_V99_Dwelling& d) {
    constexpr ListedHeatSource sources[] = {
        {.Kind = HeatSourceKinds::CHP,
         .HeatFraction = 0.40,
         .Efficiency = 75.0,
         .HeatToPowerRatio = 1.80},
        {.Kind = HeatSourceKinds::Boilers, .HeatFraction = 0.60, .Efficiency = 88.0},
    };
    SetListedCommunityHeating(
        d, {.Controls = "Charging system linked to use of community heating, TRVs",
            .Sources = sources,
            .DistributionSystem = 2});
}
inline void AddSecondMainSystem(TSAP_V99_Dwelling& d) {
    FillSemiDetachedHouse2012(*d.SecondMainHeatingSAP_V99_Dwelling);
    d.SetAB(BoolValue::TwoMainHeatingSystems, true);
    d.SetAR(RealValue::MainSystem1Fraction, 0.7);
}
inline void AddHeatRecoveryWithoutRecords(TSAP_V99_Dwelling& d) {
    d.SetAB(BoolValue::WWHRSPresent, true);
    d.WWHRSystem1->Index = -1;
    d.WWHRSystem2->Index = -1;
    d.SetAI(IntValue::WWHRSRoomsWithBathOrShower, 2);
    d.SetAI(IntValue::WWHRSSystem1ShowersWithBath, 1);
    d.SetAI(IntValue::WWHRSSystem1ShowersWithoutBath, 1);
}
inline void AddFloorsOverTheStoreys(TSAP_V99_Dwelling& d) {
    AddElement2012(d, ElementTypes::id_ExposedFloor, 0.22, 6, 20,
                   "{2015ABCD-0000-0000-0000-0000000000C1}")
        .RelativeStory = 1;
    AddElement2012(d, ElementTypes::id_InternalFloor, 0, 42, 18,
                   "{2015ABCD-0000-0000-0000-0000000000C2}")
        .RelativeStory = 1;
}
inline void AddJunctions(TSAP_V99_Dwelling& d) {
    d.UserSpecifiedHtb = true;
    d.SetAS(StringValue::JunctionList, QStringLiteral("E2|Other lintels|10.5|0.05|1|0¬"
                                                      "E5|Ground floor|22|0.16|0|0¬"));
}

inline std::vector<LodgedDwelling> Schema15HouseVariants() {
    std::vector<LodgedDwelling> houses = HouseVariants();
    houses.push_back({"house on community heating with CHP", [](TSAP_V99_Dwelling& d) {
                          return HouseVariant(d, AddCommunityHeatingWithChp);
                      }});
    houses.push_back({"house with two main systems",
                      [](TSAP_V99_Dwelling& d) { return HouseVariant(d, AddSecondMainSystem); }});
    houses.push_back({"house with heat recovery without records", [](TSAP_V99_Dwelling& d) {
                          return HouseVariant(d, AddHeatRecoveryWithoutRecords);
                      }});
    houses.push_back({"house with floors over the storeys and junctions", [](TSAP_V99_Dwelling& d) {
                          FillSemiDetachedHouse2012(d);
                          AddFloorsOverTheStoreys(d);
                          AddJunctions(d);
                          return true;
                      }});
    return houses;
}

inline std::vector<LodgedDwelling> ReferenceDwellings() {
    std::vector<LodgedDwelling> references;
    for (const ReferenceCase& c : ReferenceCases())
        references.push_back({c.Name, c.Fill});
    return references;
}

// Fixture filled and made ready to lodge in Country at Version (0: as the fixture sets it), not
// yet calculated; none, with a failure of the test, when it names a product the loaded database
// lacks.
inline std::unique_ptr<TSAP_V99_Dwelling> DwellingToLodge(const LodgedDwelling& Fixture,
                                                          Countries Country, int Version) {
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    if (!Fixture.Fill(*d)) {
        ADD_FAILURE() << Fixture.Name << ": a product is not in the loaded database";
        return nullptr;
    }
    d->CreateSubDwellings();
    PrepareForLodgement(*d);
    // The print-outs give no address; the register wants a postcode.
    if (d->BuildingProjectStrs[5].isEmpty())
        d->BuildingProjectStrs[5] = QStringLiteral("HM4 2QT");
    d->Country = Country;
    if (Version > 0)
        d->SetSAPVersion(Version);
    return d;
}

// The improvement runs' fixture with the product database the reference dwellings name their
// products from.
class ReferenceLodgementRun : public EpcImprovementRun {
protected:
    // Loads the database (after the tables of the fixture), then puts the fixture's EPC prices
    // and costs back into it. False when the shared data has no such database.
    bool LoadReferenceDatabase() {
        const QString database =
            TestDatabaseFile(QDir(QStringLiteral(CALVIX_SHARED_DATA "/sap2009-reference")));
        if (database.isEmpty() || !m_userData.isValid() ||
            !LoadTestDatabase(database, m_userData).isEmpty())
            return false;
        EpcImprovementRun::SetUp();
        return true;
    }

    QTemporaryDir m_userData;
};
