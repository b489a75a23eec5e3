// Energy requirements of a SAP 2009/2012 worksheet run: the order of its steps, the cooling
// electricity that every run works out, and the total delivered energy (238) or (338), summed
// after the pump, fan and generation figures.

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/tables/SapNumericTables.h"

namespace {

// Energy label classes A to G of the cooling EER table, and its columns: split or multi-split
// systems, packaged systems.
constexpr int kFirstLabelClass = 1;
constexpr int kLabelClassG = 7;
constexpr int kSplitSystem = 1;
constexpr int kPackagedSystem = 2;
// The compressor control that switches on and off.
constexpr int kOnOffCompressor = 1;
// Seasonal factors of the EER by compressor control: on/off, modulating.
constexpr double kOnOffSeasonalFactor = 1.25;
constexpr double kModulatingSeasonalFactor = 1.35;

// The EER of the cooling EER table. A class beyond G (8, not declared) reads as G, and a system
// type the table has no column for as packaged, the lowest EERs, so that an unknown label never
// makes cooling cheaper; class 0 (none) gives 0.
double TableEER(int LabelClass, int SystemType) {
    if (LabelClass < kFirstLabelClass)
        return 0;
    const int row = LabelClass > kLabelClassG ? kLabelClassG : LabelClass;
    const int column = SystemType == kSplitSystem ? kSplitSystem : kPackagedSystem;
    return PairTableV99[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)];
}

} // namespace

// Stage 20: the community factors that every run works out, the cooling electricity, then the
// community or the individual systems.
void Sap2012Worksheet::EnergyRequirements() {
    CommunitySchemeFactors();
    DHWOnlySchemeEnergies();
    CoolingElectricity();
    if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme) {
        CommunityHeatingEnergies();
        return;
    }
    IndividualHeatingFractions();
    DatabaseMicroCHPOrHeatPump();
    if (HasFlueGasHeatRecovery()) {
        d.CalcFGHRValues(true);
        for (std::size_t m = 0; m < 12; ++m)
            d.Monthly.Box64[m] += d.Monthly.BoxG6[m];
    }
    for (double& water : d.Monthly.Box64)
        if (water < 0)
            water = 0;
    IndividualHeatingEfficiencies();
    WaterHeaterEfficiency();
    IndividualHeatingEnergies();
    ElectricCPSUSplit();
    IndividualAnnualTotals();
}

// A flue gas heat recovery device of the product database, left out of the heat demand figures.
bool Sap2012Worksheet::HasFlueGasHeatRecovery() const {
    return d.getAB(BoolValue::FGHRSPresent) && d.FGHRSystem && d.FGHRSystem->Index > 0 &&
           !isKind(V98SAPTypes::HeatDemand_V98_SAPTypes);
}

// (209), the seasonal EER, and the cooling electricity (221)m of June to August.
void Sap2012Worksheet::CoolingElectricity() {
    const double baseEER = d.getAB(BoolValue::UserDefinedEER)
                               ? d.getAR(RealValue::CoolingEER)
                               : TableEER(d.getAI(IntValue::CoolingEnergyLabelClass),
                                          d.getAI(IntValue::CoolingSystemType));
    const double seasonal = d.getAI(IntValue::CoolingCompressorControl) == kOnOffCompressor
                                ? kOnOffSeasonalFactor
                                : kModulatingSeasonalFactor;
    d.Box[209] = baseEER * seasonal;
    d.Box[315] = d.DwellingHasFixedAirConditioning ? Over(d.Box[107], d.Box[209]) : 0;
    for (std::size_t m = 5; m < 8; ++m)
        d.Monthly.Box221[m] = Over(d.Monthly.Box107[m], d.Box[209]);
}

// (238) for individual systems, (330a) to (338) for community heating.
void Sap2012Worksheet::DeliveredEnergyTotal() {
    IndexedArray<double, 7, 409>& box = d.Box;
    if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme) {
        CommunityDeliveredEnergy();
        return;
    }

    double total = box[211] + box[213] + box[215] + box[219] + d.SummerImmersionWaterHeating +
                   box[221] + box[231] + d.El - d.CreditedPVGeneration - d.EWind +
                   d.MicroCHPFuelSoldBack - d.getAR(RealValue::HydroElectricGeneration) -
                   d.AltTechEnergySaved + d.AltTechEnergyUsed;
    // An Appendix Q feature whose saving is entered negative adds it and the energy it uses.
    const StringList<>& features = d.AppendixQCollection;
    for (int i = 0; i < features.count(); ++i)
        if (AltTechEnergySaved(features.key(i)) < 0)
            total += AltTechEnergySaved(features.key(i)) + AltTechEnergyUsed(features.key(i));
    box[238] = total;
}
