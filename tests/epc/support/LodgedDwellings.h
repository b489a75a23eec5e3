#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/epc/content/EpcImprovementRunFixture.h"
#include "tests/epc/support/SapReportLodgement.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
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
