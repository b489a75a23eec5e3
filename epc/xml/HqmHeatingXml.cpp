/*
 * Writes the heating elements in one fixed sequence and passes the energy source on to the shared
 * SAP writer. A writer object is made for a single run and holds the output, the dwelling and the
 * dwelling whose system heats the water, which may be a different one. Run decides from groups,
 * sources and flags which blocks appear, writes the short elements itself and hands the larger
 * blocks to WriteSapHeatingGroup. Elements go out as they are reached, so moving a statement in
 * Run changes the document.
 */
#include "core/Common.h"
#include "epc/content/EpcHeatingRows.h"
#include "epc/xml/HqmGroups.h"
#include "epc/xml/SapDataGroups.h"
#include "epc/xml/SapEnergySourceXml.h"
#include "epc/xml/SapHeatingXml.h"
#include "epc/xml/SapReportXml.h"
#include "epc/xml/SapServiceCodes.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

// The services groups of the HQM registration document: "Heating" in the HQM order, which keeps
// the hot-water elements first and the declared values of the secondary heater after the main
// systems, and "EnergySource", which is the SAP-Report's.

namespace {

using Fuel = V98FuelIDs;
using Group = HeatingSystemGroups;
using Source = HotWaterSources;
using Heater = HotWaterHeatings;

// Looks the fuel up by its ID, whereas the registration writer's FuelCodeAtPosition takes a
// position in the table; the two are not interchangeable.
int HqmFuelCode(Fuel Id) {
    return FuelRecordByFuelID(Id).XMLHeatingFuelTypeCodeV99;
}

class HqmHeatingWriter {
public:
    // Without a separate hot-water object the dwelling itself is used, so hotWater always refers
    // to a dwelling. The members are references and own nothing, so both arguments must outlive
    // the writer.
    HqmHeatingWriter(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling)
        : io(Io), d(Dwelling),
          hotWater(Dwelling.ObjectToUseForHotwater ? *Dwelling.ObjectToUseForHotwater : Dwelling) {}

    void Run();

private:
    // The flag decides first: a second dwelling that is still attached is ignored while the flag
    // is off. The result can also be null with the flag on, so callers must test it.
    const TSAP_V99_Dwelling* SecondMain() const {
        return d.getAB(BoolValue::TwoMainHeatingSystems) ? d.SecondMainHeatingSAP_V99_Dwelling.get()
                                                         : nullptr;
    }
    void Write(SapHeatingGroup Which) { WriteSapHeatingGroup(io, d, hotWater, Which, kHqmHeating); }

    XmlWritingIo& io;
    const TSAP_V99_Dwelling& d;
    // The dwelling whose system heats the water, as the last run chose it.
    const TSAP_V99_Dwelling& hotWater;
};

void HqmHeatingWriter::Run() {
    const bool community = d.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme;
    io.integer(u"WaterHeatingCode", HotWaterDescriptionIndex(d).XMLCode);
    Write(SapHeatingGroup::WaterFuelType);
    // The ratings dwelling, where there is one, has the say on the cylinder; otherwise the
    // dwelling's own flag is used.
    const TSAP_V99_Dwelling* ratings = d.RattingsSAP_V99_Dwelling.get();
    io.text(u"HasHotWaterCylinder",
            BoolToLowerText(ratings ? ratings->EPCHasHotWaterTank : d.EPCHasHotWaterTank));
    const SecondaryHeatingNames secondary = d.SecondaryHeatingToUseInCalculation();
    const Fuel secondaryFuel = ResolvedFuel(d.SecondaryFuel, secondary.FuelName).OffPeak;
    // The category is written even for an undefined group; the elements that describe the heater
    // need a defined one.
    io.integer(u"SecondaryHeatingCategory", d.HeatingSystemGroupToXML(secondary.Group));
    const bool secondaryDeclared = d.SecondHeatingUseManuSEDBUK;
    if (secondary.Group != Group::id_UndefinedHeatingSystemGroup) {
        io.integer(u"SecondaryHeatingDataSource", secondaryDeclared ? 2 : 3);
        if (!secondaryDeclared)
            io.integer(u"SecondaryHeatingCode", d.GlobalSecondSystem.XMLSystemCode);
        io.integer(u"SecondaryFuelType", HqmFuelCode(secondaryFuel));
        if (secondaryDeclared)
            io.integer(u"SecondaryHeatingFlueType", 5);
    }
    const bool thermalStoreSource = d.HotWaterSource == Source::id_HotWaterBoilerWithThermalStore;
    // The enumerator's number plus one, so 0 becomes 1 and 1 becomes 2. A source other than a
    // boiler with thermal store also gives 1.
    const int thermalStore =
        thermalStoreSource ? static_cast<int>(hotWater.ThermalStoreType) + 1 : 1;
    if (!community)
        io.integer(u"ThermalStore", thermalStore);
    io.text(u"HasFixedAirConditioning", BoolToLowerText(d.DwellingHasFixedAirConditioning));
    Write(SapHeatingGroup::ImmersionElements);
    // Three separate cases leave the store out: a thermal-store source outside community heating
    // whose store type is 0 (written as 1), a combi boiler with its efficiency from the database,
    // and whatever HasNoHotWaterStorage reports. The first tests the source too, because
    // thermalStore is 1 for other sources as well.
    const bool noStore =
        (!community && thermalStoreSource && thermalStore == 1) ||
        (d.HotWaterSource == Source::id_HotWaterCombiBoiler &&
         hotWater.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs) ||
        HasNoHotWaterStorage(hotWater.HotWaterSource, hotWater.CombiBoilerType,
                             hotWater.TankVolumeRealToUseInCalculation, 0);
    if (!noStore)
        Write(SapHeatingGroup::HotWaterStore);

    // Each system's loss factor, "CommunityHeatingDistributionLossFactor" in the HQM profile's
    // spelling, follows its heat sources for hot water only (kHqmHeating).
    const TSAP_V99_Dwelling* second = SecondMain();
    // Community heating for hot water only, as the first main system or as the second is each
    // enough to open the group. The null test on second must stay in front of its use.
    if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly || community ||
        (second && second->PrimeHeatingGroup == Group::id_zCommunityHeatingscheme))
        io.group(u"CommunityHeatingSystems",
                 [&] { Write(SapHeatingGroup::CommunityHeatingSystems); });
    Write(SapHeatingGroup::MainHeatingDetails);
    if (d.getAB(BoolValue::LowWaterUse))
        io.text(u"HeatingDesignWaterUse", QStringLiteral("1"));
    if (d.getAB(BoolValue::TwoMainHeatingSystems))
        io.integer(u"MainHeatingSystemsInteraction",
                   d.getAB(BoolValue::BothMainSystemsHeatWholeHouse) ? 1 : 2);
    // The same two conditions under which the data source was written as 2 above, so that code and
    // these declared values appear together or not at all.
    if (secondary.Group != Group::id_UndefinedHeatingSystemGroup && secondaryDeclared)
        io.group(u"SecondaryHeatingDeclaredValues", [&] {
            io.fixed(u"Efficiency", d.SecondHeatingDeclaredSEDBUK, 2);
            io.text(u"MakeModel",
                    MakeAndModel(d.SecondHeatingBoilerMake, d.SecondHeatingBoilerModel),
                    XmlTrim::Yes);
            io.text(u"TestMethod", HeaterTestMethodName(d.SecondHeaterTestMethod), XmlTrim::Yes);
        });
    Write(SapHeatingGroup::SolarHeating);
    Write(SapHeatingGroup::WasteWaterHeatRecovery);
}
} // namespace

void WriteHqmHeating(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling) {
    // The writer is a temporary that lives for this one run, so its references cannot outlast the
    // arguments.
    HqmHeatingWriter(Io, Dwelling).Run();
}

void WriteHqmEnergySource(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling) {
    WriteSapEnergySource(Io, Dwelling, LodgementRegisterOf(Dwelling));
}
