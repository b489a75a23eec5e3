#pragma once

#include "epc/content/EpcContent.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QDir>
#include <gtest/gtest.h>

// Whole runs of the improvement measures on the shared house: the heating tables the program
// ships, the EPC content registered, an EPC price for every fuel and a cost table row for every
// measure in both cost tables.
class EpcImprovementRun : public testing::Test {
protected:
    // Low-energy lighting costs £15 an outlet; the others are ranges.
    static constexpr double kPerOutlet = 15;

    void SetUp() override {
        const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
        // The tables are tracked in data/: one missing or unreadable is a fault, not a skip.
        ASSERT_TRUE(LoadHeatingTables(data).ok())
            << "the shipped heating tables do not all load from " << data.toStdString();
        RegisterEpcContent();
        AddEpcFuelPriceTable();
        // The EPC data of a SAP 2009 dwelling reads the first table, the recommendations of the
        // recalculation the second, which prices photovoltaics differently and knows the turbine
        // by another code.
        for (const char* table : {"$181,281", "$181,283"}) {
            AddCost("E", table, 1, kPerOutlet, 0);
            AddCost("N", table, 0, 4000, 6000);
        }
        AddCost("U", "$181,281", 0, 5000, 8000);
        AddCost("U", "$181,283", 0, 5500, 8500);
        AddCost("V", "$181,281", 0, 1500, 4000);
        AddCost("V2", "$181,283", 0, 15000, 25000);
    }

    // A cost row of the database (A figures): with Range 1 Low is the price of one.
    static void AddCost(const char* Item, const char* Table, int Range, double Low, double High) {
        // Item, rec, range, cost type, Alow, Blow, Ahigh, Bhigh.
        gProductDatabase.GlobalCostList.add(
            QString(), std::make_unique<TTable181Cost>(QString::fromUtf8(Table),
                                                       QStringLiteral("%1,0,%2,1,%3,0,%4,0")
                                                           .arg(QString::fromUtf8(Item))
                                                           .arg(Range)
                                                           .arg(Low)
                                                           .arg(High)));
    }

    // The shared house at SAP 2009 (9.90).
    static std::unique_ptr<TSAP_V99_Dwelling> House2009() {
        auto house = MakeSemiDetachedHouse2012();
        house->SetSAPVersion(990);
        return house;
    }
};
