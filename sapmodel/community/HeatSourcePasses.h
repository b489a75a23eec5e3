#pragma once

#include "core/text/StringList.h"
#include "sapmodel/SapEnumerations.h"

#include <functional>

// The three passes by which the SAP 2009/2012 worksheet appends its computed
// fields (9 to 30) to each community heat-source row (HeatSourceRows.h), each
// written with four decimals. The worksheet rebuilds the rows from the stored
// inputs before every run, so each pass sees the fields of the passes before
// it and nothing more. A sorted list is unsorted while its rows are replaced
// and sorted again at the end. Version is the dwelling's SAP version code
// (990, 991 or 992).

// The worksheet quantities the energies are worked out from.
struct HeatSourceEnergyInputs {
    double SpaceRequirement = 0;    // Qs, space heating requirement
    double CommunityFraction = 0;   // F, fraction of heat from community heating, box (302)
    double SpaceChargingFactor = 0; // Cs, box (305)
    double WaterChargingFactor = 0; // Cw, box (305a)
    double LossFactor = 0;          // L, distribution loss factor, box (306)
    double WaterRequirement = 0;    // Qw, water heating requirement
};

// Appends to each row, with h its heat fraction (field 3): its fraction of the
// space heat h x F (field 9), its space-heating energy Qs x h x F x Cs x L
// (field 10) and its water-heating energy h x Qw x Cw x L, or 0 without
// IncludeWater (field 11).
void AddHeatSourceEnergies(StringList<>& List, bool IncludeWater,
                           const HeatSourceEnergyInputs& Inputs);

// The fuel a row's heat is priced at: heat from CHP for a CHP row, else the row's fuel, else
// (fuel 0) heat from mains-gas boilers.
V98FuelIDs HeatSourcePriceFuel(const QString& Row);

// Appends each row's space and water heating costs (fields 12 and 13): its
// energies x the unit price / 100, the price of heat from CHP for a CHP row,
// else of the row's fuel, else (fuel 0) of heat from mains-gas boilers
// (FuelUnitPriceByIdV99). Sets CHPPresent to 1 when a row is CHP (the
// worksheet passes its fraction of heat from CHP) and leaves it as it was
// otherwise.
void AddHeatSourceCosts(StringList<>& List, double& CHPPresent, bool UseDatabasePrices,
                        int Version);

// The space and water heating costs of the rows, pounds a year.
struct HeatSourceCosts {
    double Space = 0;
    double Water = 0;
};

// The sums of the rows' space and water heating costs as AddHeatSourceCosts works them out, each
// before its four-decimal rounding in the row, so that the totals do not carry the rounding of
// every row.
HeatSourceCosts SumOfHeatSourceCosts(const StringList<>& List, bool UseDatabasePrices, int Version);

// What the emissions pass adds up: TotalEmissions and TotalPrimaryEnergy are
// added to as the caller passes them; BiofuelEmissions starts at 0 and the
// emissions of rows burning a biofuel are subtracted from it.
struct HeatSourceEmissionTotals {
    double TotalEmissions = 0;
    double BiofuelEmissions = 0;
    double TotalPrimaryEnergy = 0;
};

// Appends fields 14 to 30: for a CHP row its electrical and heat efficiency,
// the fuel, CO2 and primary energy of its space and water heat and of the
// electricity credited with each; for any other row its efficiency, thirteen
// zeros, and the fuel, CO2 and primary energy of its heat. The emission factor
// is that of the row's fuel (SAP 2009 community heat from B30D boilers: that
// of heating oil on a CHP row, of heat from oil boilers otherwise); without
// UseFuelTable the row's own special factor when above 0.
void AddHeatSourceEmissionsAndPrimaryEnergy(bool UseFuelTable, StringList<>& List,
                                            HeatSourceEmissionTotals& Totals, int Version);

// ---- The Appendix Q technology rows (HeatSourceRows.h, fields 1 to 21) ----

// What the Appendix Q pass adds up over the rows: costs in pounds a year, emissions in kg CO2 a
// year and primary energy in kWh a year, savings negative.
struct AltTechTotals {
    double EnergySaved = 0;
    double EnergyUsed = 0;
    double EmissionSaved = 0;
    double EmissionUsed = 0;
    double PrimaryEnergySaved = 0;
    double PrimaryEnergyUsed = 0;
};

// Appends to each technology row, at its place, the twelve fields 22 to 33, each to four
// decimals: the unit price of its fuel saved (Price of the fuel field, p/kWh) and the cost of the
// energy saved (price x saved x -0.01), the same for the fuel and energy used (x 0.01), and for
// saved and used each the emission factor and emissions, then each the primary energy factor and
// primary energy. The fuel fields are positions in the fuel table; the factors are those of the
// fuel identity of the row at that position for Version. Emissions saved are factor x saved x -1
// and used factor x used; when such a product is 0 the row's local emissions saved (negated) or
// created take its place. Primary energy saved is factor x saved x -1, used factor x used.
// Totals are added to.
void AddAltTechCostsAndFactors(StringList<>& List, const std::function<double(int)>& Price,
                               int Version, AltTechTotals& Totals);
