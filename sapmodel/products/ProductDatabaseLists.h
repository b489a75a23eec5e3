#pragma once

#include "core/text/StringList.h"
#include "sapmodel/products/Boiler2005Record.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/BoilerMakerRecords.h"
#include "sapmodel/products/BoilerRecord.h"
#include "sapmodel/products/HeatNetworkRecord.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/products/HeatingControlRecord.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/products/ProductList.h"
#include "sapmodel/products/VentilationRecords.h"

// The product characteristics database held for the whole run: one sorted
// list per kind of record, each owning its records and filed under a model
// name, a manufacturer's name or index, or an empty text (tables). The loader
// fills them; dialogs and calculations only read them. The lists of products
// with a product index also find their records by it (ProductList).
//
// Duplicates: the three manufacturer lists filed by name or index of the
// SAP 9.70, 2009 and 2012 files refuse a second entry with the same text (the
// first one read stays); the SAP 2005 manufacturers ignore it; all other
// lists accept it and put it before the equal entries, so among equal texts
// the records stand in the reverse of the order read.
struct ProductDatabaseLists {
    ProductList<TBoiler> GlobalBoilerList{true};
    StringList<TBoilerMaker> GlobalBoilerMakerList{true, StringListDuplicates::Error};
    StringList<TBoilerMaker2005> GlobalBoilerMaker2005List{true, StringListDuplicates::Ignore};
    StringList<TBoilerMaker2005> GlobalBoilerMaker2009List{true, StringListDuplicates::Error};
    StringList<TBoilerMaker2005> GlobalBoilerMaker2012List{true, StringListDuplicates::Error};
    ProductList<TBoiler2005> GlobalBoiler2005List{true};
    // The boilers, storage heaters and warm air units of pcdf2009.dat and
    // pcdf2012.dat, told apart by TableStr.
    ProductList<TBoiler2009> GlobalBoiler2009List{true};
    ProductList<TCentralMEV_MVHR> GlobalCentralMEVList{true};
    ProductList<TDeCentralMEV> GlobalDeCentralMEVList{true};
    ProductList<TCentralMEV_MVHR_2009> GlobalCentralMEV2009List{true};
    ProductList<TDeCentralMEV_2009> GlobalDeCentralMEV2009List{true};
    ProductList<TMVHRDuct_2012> GlobalMVHRDuctList{true};
    StringList<TMVInUseFactor> GlobalMVInUseFactorList{true};
    ProductList<TComHeatingNetwork> GlobalComHeatingNetworkList{true};
    ProductList<THeatingControl> GlobalHeatingControlList{true};
    ProductList<THeatPump2009> GlobalHeatPump2009List{true};
    ProductList<TWWHR> GlobalWWHRList{true};
    ProductList<TFGHR> GlobalFGHRList{true};
    StringList<TTable191Fuel2005> GlobalFuel2005List{true};
    // Fuel prices of pcdf2012.dat when it has them, else of pcdf2009.dat.
    StringList<TTable191Fuel2005> GlobalFuel2009List{true};
    // Indicative costs of pcdf2009.dat, then of pcdf2012.dat.
    StringList<TTable181Cost> GlobalCostList{true};
    StringList<TTable171PostcodeRegion> GlobalPostcodeRegionList{true};
    StringList<TTable171PostcodeRegion2012> GlobalPostcodeRegion2012List{true};

    // Empties every list.
    void clear();
    // Indexes the product lists by product index (after a load).
    void indexProducts() const;
    void resetToDefaults() { *this = ProductDatabaseLists{}; }
};

// Lives to the end of the program and is not destroyed then.
extern ProductDatabaseLists& gProductDatabase;

// A new sorted list with the duplicates rule and ownership given.
template <class T>
StringList<T> CreateSortedList(StringListOwnership Ownership, StringListDuplicates Duplicates) {
    return StringList<T>(true, Duplicates, Ownership);
}

// Creates the product lists empty with their duplicate rules, and the two
// lists of the U-value database (UvalueNotesList, which ignores duplicates,
// and EnvironmentalConditionsList, which refuses them). Called once at start.
void CreateGlobalLists();
// Frees the records of the product lists (not the two U-value lists).
void FreeGlobalLists();
