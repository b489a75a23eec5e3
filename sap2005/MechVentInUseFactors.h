#pragma once

#include "sapmodel/SapEnumerations.h"

// In-use factors of mechanical ventilation: the duct factor of the specific fan power that the
// SAP 2005 worksheet applies, and the factors of the in-use factor table of the product
// database (gProductDatabase.GlobalMVInUseFactorList) that the SAP 2009/2012 worksheet looks up.
//
// The three yes/no inputs of the table look-up have types of their own, so that none can be
// passed in another's place. The SAP 2009/2012 callers list their flags as (ventilation type,
// duct type, approved, duct from database, version, insulated duct); by meaning their
// insulated-duct flag is InsulatedDucting and their duct-from-database flag is
// RigidForBalancedDucts (whose only effect, reading duct kind 4 as rigid for a balanced system,
// is what a duct chosen from the database needs).

// The installation was made under an approved installation scheme.
enum class ApprovedInstallation : bool { No = false, Yes = true };
// The ducts of the system are insulated.
enum class InsulatedDucting : bool { No = false, Yes = true };
// Duct kind 4 of a balanced system counts as rigid ducting.
enum class RigidForBalancedDucts : bool { No = false, Yes = true };

// Balanced mechanical ventilation, with or without heat recovery.
bool IsBalancedVentilation(BuildingVentilationsV98 VentType);

// Factor of the specific fan power by duct type (0 flexible, 1 rigid, 2 none): 1.45, 1.3, 1.15
// for decentralised extract fans (type 8), 1.7, 1.4, 1.0 for every other type; 1 for any other
// duct type.
double DuctSFPFactor(BuildingVentilationsV98 VentType, int DuctType);

// The two factors of a row of the in-use factor table; 1 where no row or column applies.
struct MVInUseFactors {
    double SFPFactor = 1;
    double EffFactor = 1;
};

// The factors of the last row of the in-use factor table for the system type of VentType
// (balanced 3; positive input from outside 5 from version 992, else 2; whole-house extract 1;
// decentralised extract 2; any other 10): the approved or the default columns, the specific fan
// power column of duct kind DuctKind (0 flexible, 1 rigid, 2 none; approved also 4 as rigid) and
// the heat recovery column of insulated or uninsulated ducting. A negative factor counts as 1.
MVInUseFactors getMVInUseFactors(BuildingVentilationsV98 VentType, ApprovedInstallation Approved,
                                 InsulatedDucting Insulated, int DuctKind, int SAPVersion,
                                 RigidForBalancedDucts RigidForBalanced);
// The specific fan power factor of getMVInUseFactors.
double SFPInUseFactor(BuildingVentilationsV98 VentType, int DuctKind, ApprovedInstallation Approved,
                      InsulatedDucting Insulated, int SAPVersion,
                      RigidForBalancedDucts RigidForBalanced);
// The heat recovery efficiency factor of getMVInUseFactors, duct kind 4 not counted as rigid.
double MVHREffInUseFactor(BuildingVentilationsV98 VentType, int DuctKind,
                          ApprovedInstallation Approved, InsulatedDucting Insulated,
                          int SAPVersion);
