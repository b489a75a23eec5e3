/*
 * Holds the program's one set of product lists and empties, indexes or resets it as a whole.
 * CreateGlobalLists starts the lists afresh, a load then clears, fills and indexes them, and
 * FreeGlobalLists drops their records. The lists are named one by one, so a new one must be added
 * to clear, and to indexProducts if it is a ProductList.
 */
#include "sapmodel/products/ProductDatabaseLists.h"

#include "core/ProgramState.h"
#include "uvalue/products/UvalueDatabase.h"

// Never destroyed: at the program's end the system takes back its memory at once, rather than
// the records being freed one by one.
ProductDatabaseLists& gProductDatabase = *new ProductDatabaseLists;

namespace {
// Stands below gProductDatabase so that the reference is bound before the reset is registered.
const ProgramState::ResetRegistrar registrar([] { gProductDatabase.resetToDefaults(); });
} // namespace

// A load calls this first, so loading again replaces the records instead of adding to them.
void ProductDatabaseLists::clear() {
    GlobalBoilerList.clear();
    GlobalBoilerMakerList.clear();
    GlobalBoilerMaker2005List.clear();
    GlobalBoilerMaker2009List.clear();
    GlobalBoilerMaker2012List.clear();
    GlobalBoiler2005List.clear();
    GlobalBoiler2009List.clear();
    GlobalCentralMEVList.clear();
    GlobalDeCentralMEVList.clear();
    GlobalCentralMEV2009List.clear();
    GlobalDeCentralMEV2009List.clear();
    GlobalMVHRDuctList.clear();
    GlobalMVInUseFactorList.clear();
    GlobalComHeatingNetworkList.clear();
    GlobalHeatingControlList.clear();
    GlobalHeatPump2009List.clear();
    GlobalWWHRList.clear();
    GlobalFGHRList.clear();
    GlobalFuel2005List.clear();
    GlobalFuel2009List.clear();
    GlobalCostList.clear();
    GlobalPostcodeRegionList.clear();
    GlobalPostcodeRegion2012List.clear();
}

// Must follow the filing of the records a load has gathered: until then the lists that accept
// duplicates are still empty.
void ProductDatabaseLists::indexProducts() const {
    GlobalBoilerList.indexProducts();
    GlobalBoiler2005List.indexProducts();
    GlobalBoiler2009List.indexProducts();
    GlobalCentralMEVList.indexProducts();
    GlobalDeCentralMEVList.indexProducts();
    GlobalCentralMEV2009List.indexProducts();
    GlobalDeCentralMEV2009List.indexProducts();
    GlobalMVHRDuctList.indexProducts();
    GlobalComHeatingNetworkList.indexProducts();
    GlobalHeatingControlList.indexProducts();
    GlobalHeatPump2009List.indexProducts();
    GlobalWWHRList.indexProducts();
    GlobalFGHRList.indexProducts();
}

void CreateGlobalLists() {
    gProductDatabase.resetToDefaults();
    gUvalueDatabase.UvalueNotesList =
        CreateSortedList<NoListObject>(StringListOwnership::Owns, StringListDuplicates::Ignore);
    gUvalueDatabase.EnvironmentalConditionsList =
        CreateSortedList<NoListObject>(StringListOwnership::Owns, StringListDuplicates::Error);
}

void FreeGlobalLists() {
    gProductDatabase.clear();
}
