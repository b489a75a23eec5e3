/*
 * Holds two fixed sets of product table keys and picks one by SAP version.
 */
#include "sap2012/ProductTablesForVersion.h"

#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/PcdbTableKeys.h"

namespace {

using namespace PcdbTable;

// Keys match the fields of ProductTables by position, Boiler first and HeatingControl last;
// swapped keys would still compile.
constexpr ProductTables kSAP2009Tables{T104_208, T351_451, T312_412, T321_425, T322_424,
                                       T361_462, T341_441, T501_601, T371_471};
constexpr ProductTables kSAP2012Tables{T105_210, T353_453, T313_413, T323_426, T322_427,
                                       T362_464, T341_441, T501_601, T371_471};

} // namespace

const ProductTables& ProductTablesForVersion(int SAPVersion) {
    return SAPVersion >= SAPVersions::SAP2012 ? kSAP2012Tables : kSAP2009Tables;
}
