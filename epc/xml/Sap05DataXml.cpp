/*
 * Writes the SAP05-Data section of an energy certificate's XML from a finished SAP 2005 dwelling.
 * A short-lived writer object holds the output, the dwelling and two integers, and its methods
 * emit the sections in a fixed document order, so the order of the calls is the order of the
 * elements. The dwelling is read through a const reference, and nothing is carried from one
 * section to the next. Helpers at the top turn fuel names into fuels, groups and lodgement codes,
 * which the heating sections share. Whether an optional element appears is decided beside the line
 * that writes it, with the same dwelling fields often tested in several methods.
 */
#include "epc/xml/Sap05DataXml.h"

#include "core/Common.h"
#include "epc/content/EpcHeatingRowsV98.h"
#include "epc/xml/SapDataGroups.h"
#include "epc/xml/SapFabricFields.h"
#include "epc/xml/SapServiceCodes.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/lookups/SapXmlCodeMaps.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapHeatingLists.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Fuel = V98FuelIDs;
using Group = HeatingSystemGroups;
using Source = HotWaterSources;

// The SAP 2005 lodgement code of a fuel.
int FuelCode(Fuel Id) {
    return FuelRecordByFuelID(Id).XMLHeatingFuelTypeCode;
}

// The fuel of a fuel name, "on-peak" read as "off-peak": as the dwelling's last run resolved it
// (Known) while the dwelling holds the name it was resolved from, else resolved now.
Fuel FuelOf(const NamedFuel& Known, const QString& Name) {
    return ResolvedFuel(Known, Name).OffPeak;
}

// Goes through FuelOf, so the group is that of the off-peak reading of the name, in step with the
// codes written for the same fuel.
FuelGroups FuelGroupOf(const NamedFuel& Known, const QString& Name) {
    return FuelRecordByFuelID(FuelOf(Known, Name)).FuelGroup;
}

// A linear search, which is enough for the handful of fuels passed in; an empty list gives false.
bool IsOneOf(Fuel Id, std::initializer_list<Fuel> Fuels) {
    for (Fuel f : Fuels)
        if (f == Id)
            return true;
    return false;
}

// The fuels whose heat a community scheme takes from boilers (and, for CHP and waste heat, the
// boilers beside them).
bool IsCommunityBoilerFuel(Fuel Id) {
    // Heat pump, geothermal and CHP electricity are left out on purpose of the test: a scheme on
    // one of these gets no Boilers1 elements in CommunityHeating.
    return IsOneOf(Id,
                   {Fuel::id_HeatFromBoilersGas_V98FuelID, Fuel::id_HeatFromBoilersOil_V98FuelID,
                    Fuel::id_HeatFromBoilersSolidFuel_V98FuelID,
                    Fuel::id_HeatFromBoilersWasteCombustion_V98FuelID,
                    Fuel::id_HeatFromBoilersBiomass_V98FuelID,
                    Fuel::id_WasteHeatFromPowerStations_V98FuelID, Fuel::id_HeatFromCHP_V98FuelID,
                    Fuel::id_HeatFromBoilersBiogas_V98FuelID});
}

// Tests an inclusive range of enum values, so it depends on the declaration order in V98FuelIDs. A
// fuel inserted between the two ends would count as a tariff, and a tariff moved outside them
// would stop counting.
bool IsElectricityTariff(Fuel Id) {
    const int n = static_cast<int>(Id);
    return n >= static_cast<int>(Fuel::id_StandardTarriff_V98FuelID) &&
           n <= static_cast<int>(Fuel::id_ElectricityDisplacedFromGrid_V98FuelID);
}

QString Flag(bool Value) {
    return BoolToLowerText(Value);
}

// The writer of one SAP05-Data: the sections in document order, each a method.
class Sap05DataWriter {
public:
    // Keeps references to the output and the dwelling, so both must outlive the writer.
    Sap05DataWriter(XmlWritingIo& Sap, const TSAP_V98_Dwelling& Dwelling, int XmlVersion,
                    int ConstructionYear)
        : io(Sap), d(Dwelling), m_version(XmlVersion), m_year(ConstructionYear) {}

    // The nesting of these lambdas is the nesting of the XML, and their order is the element
    // order, so a section moved here moves in the document too.
    void Run() {
        io.group(u"SAP05-Data", [&] {
            io.integer(u"Data-Type", d.XMLSAPDataTypeInt);
            // The version fills the marker before the fixed ".0": version 9 gives "LIG-9.0".
            io.text(u"Schema-Version", QStringLiteral("LIG-%1.0").arg(m_version));
            io.group(u"SAP-Property-Details", [&] {
                PropertyDetails();
                io.group(u"SAP-Heating", [&] { Heating(); });
                io.group(u"SAP-Energy-Source", [&] { EnergySource(); });
                io.group(u"SAP-Building-Parts", [&] { BuildingPart(); });
                io.group(u"SAP-Opening-Types", [&] { OpeningTypes(); });
                io.group(u"SAP-Ventilation", [&] { Ventilation(); });
            });
        });
    }

private:
    void PropertyDetails();
    void Heating();
    void MainHeatingEfficiency();
    int MainHeatingCode() const;
    void WaterFuelType();
    void SecondaryHeating();
    void HotWaterStore();
    void CommunityHeating();
    void EnergySource();
    void BuildingPart();
    void FloorDimensions();
    void ThermalBridges();
    void OpeningTypes();
    void Ventilation();

    XmlWritingIo& io;
    const TSAP_V98_Dwelling& d;
    int m_version;
    // Used by BuildingPart alone, as the construction year of its single building part.
    int m_year;
};

void Sap05DataWriter::PropertyDetails() {
    const QString& houseType = d.StaticEPCRecord.HouseType;
    io.integer(u"Property-Type", DwellingTypeToPropertyType(houseType));
    const int builtForm = DwellingTypeToBuiltForm(houseType);
    // A negative built form means that the house type has no such code, and the element is then
    // left out.
    if (builtForm >= 0)
        io.integer(u"Built-Form", builtForm);
    io.fixed(u"Living-Area", d.LivingArea, 2);
    io.integer(u"Orientation", OrientationToXML(d.BuildingFaces));
    io.integer(u"Conservatory-Type", d.SeparatedConservatoryWithFixedHeater ? 3 : 1);
    // A description of blanks counts as none. The flag and the five detail elements hang on this
    // one test, so they cannot disagree; the description itself is written untrimmed.
    const bool special = !d.AltTechDescription.trimmed().isEmpty();
    io.text(u"Has-Special-Feature", Flag(special));
    if (special) {
        io.text(u"Special-Feature-Description", d.AltTechDescription);
        io.fixed(u"Energy-Saved-Or-Generated", d.AltTechEnergySaved, 2);
        io.integer(u"Saved-Or-Generated-Fuel", FuelCode(d.AltTechFuelTypeSaved));
        io.fixed(u"Energy-Used", d.AltTechEnergyUsed, 2);
        io.integer(u"Energy-Used-Fuel", FuelCode(d.AltTechFuelTypeUsed));
    }
    // The stored integer has three outcomes: 1 is outside a smoke control area, 2 is inside, and
    // everything else, 0 included, is written as unknown.
    io.text(u"Is-In-Smoke-Control-Area", d.IntSmokelessArea == 1   ? QStringLiteral("false")
                                         : d.IntSmokelessArea == 2 ? QStringLiteral("true")
                                                                   : QStringLiteral("unknown"));
    io.fixed(u"Additional-Allowable-Electricity-Generation", d.ZCBox6, 2);
}

// Writes the heating elements in sequence and hands the longer runs to the other heating methods
// at the place where their elements belong. Most conditions test the main heating group, the hot
// water source or the tank heater, and an element that does not apply is left out instead of being
// written empty.
void Sap05DataWriter::Heating() {
    const Group group = d.PrimeHeatingGroup;
    const bool community = group == Group::id_zCommunityHeatingscheme;
    const SourceOfBoilerEffs source = d.SourceOfBoilerEff;
    io.integer(u"Main-Heating-Category", d.HeatingSystemGroupToXML(group));
    io.integer(u"Main-Heating-Data-Source", d.SourceOfBoilerEffsToXML());
    MainHeatingEfficiency();
    // A table code goes with an undefined or default efficiency source. A boiler from the database
    // or with a declared efficiency is described by MainHeatingEfficiency instead. A community
    // scheme gets a code whatever its source, since MainHeatingCode derives it from the scheme's
    // heat.
    if (source == SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs ||
        source == SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault || community)
        io.integer(u"Main-Heating-Code", MainHeatingCode());
    // The fuels of a community scheme are written by CommunityHeating, one for each heat
    // generator, so no single main fuel is given here.
    if (!community)
        io.integer(u"Main-Fuel-Type", FuelCode(FuelOf(d.MainFuel, d.PrimeFuelName)));
    io.integer(u"Main-Heating-Control", d.PrimeControlXMLCode);
    io.integer(u"Water-Heating-Code", HotWaterDescriptionIndexV98(d).XMLCode);
    WaterFuelType();
    io.text(u"Has-Hot-Water-Cylinder", Flag(d.EPCHasHotWaterTank));
    if (group == Group::id_Wet) {
        // The register's emitter codes are radiators 1 and underfloor 2 (3 is both): an
        // undefined emitter and fan coil units have none, so the element is left out.
        using E = WetHeatingEmitters;
        const E emitter = d.WetHeatingEmitter;
        const bool underfloor = emitter == E::id_WetUnderConcrete ||
                                emitter == E::id_WetUnderChipBoardz ||
                                emitter == E::id_WetUnderScreed;
        if (emitter == E::id_WetEmmitterRadsz)
            io.integer(u"Heat-Emitter-Type", 1);
        else if (underfloor)
            io.integer(u"Heat-Emitter-Type", 2);
        // The general emitter code 2 does not tell the floor constructions apart, so this second
        // element does: concrete 1, screed 2, chipboard 3.
        if (underfloor)
            io.integer(u"Underfloor-Heat-Emitter-Type", emitter == E::id_WetUnderConcrete     ? 1
                                                        : emitter == E::id_WetUnderChipBoardz ? 3
                                                                                              : 2);
    }
    // Flue elements are for wet and warm air systems that are neither micro-CHP nor electric
    // boilers; room heaters and community schemes fail the group test.
    if ((group == Group::id_Wet || group == Group::id_WarmAir) && !d.isMicroCHP() &&
        !d.isElectricBoilers()) {
        io.integer(u"Main-Heating-Flue-Type", MainHeatingFlueTypeCode(d.zFlueTypeV98));
        io.text(u"Is-Flue-Fan-Present", Flag(d.SEDBUKFannedFlue));
    }
    io.text(u"Is-Central-Heating-Pump-In-Heated-Space", Flag(d.PumpInHeatedSpace));
    io.text(u"Is-Oil-Pump-In-Heated-Space", Flag(d.OilPumpInHeatedSpace));
    io.text(u"Is-Interlocked-System", Flag(d.BoilerInterlock));
    io.text(u"Has-Delayed-Start-Thermostat",
            Flag(d.GlobalPrimHeatingControl.HasDelayedStartThermostat));
    if (d.isSolidFuelBoiler())
        io.integer(u"Boiler-Fuel-Feed", BoilerFuelFeedCode(d.PrimeTypeName));
    SecondaryHeating();
    // The store type is an enum that is shifted by one for the code, so the value 1 becomes 2.
    // Code 1 is also what every hot water source other than a boiler with a thermal store gets.
    if (!community)
        io.integer(u"Thermal-Store", d.HotWaterSource == Source::id_HotWaterBoilerWithThermalStore
                                         ? static_cast<int>(d.ThermalStoreType) + 1
                                         : 1);
    io.text(u"Has-Fixed-Air-Conditioning", Flag(d.DwellingHasFixedAirConditioning));
    // A summer immersion heater gives code 1, as a dual immersion does, even when the tank heater
    // is something else. It is tested first, so it also wins over a single immersion, which would
    // give 2.
    if (d.SummerImmersionHeater ||
        d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_DualElecImmersion)
        io.integer(u"Immersion-Heating-Type", 1);
    else if (d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_SingleElecImmersion)
        io.integer(u"Immersion-Heating-Type", 2);
    // Both questions concern an immersion heater that works beside the main system, so they are
    // asked when the cylinder is fed by the boiler.
    if (d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_BoilerFeedz) {
        if (d.isHeatPump())
            io.text(u"Is-Heat-Pump-Assisted-By-Immersion", Flag(d.HeatPumpSupplementedByImmersion));
        if (AllowsSummerImmersion(d.GlobalPrimeHeatingSystem))
            io.text(u"Is-Immersion-For-Summer-Use", Flag(d.SummerImmersionHeater));
    }
    if (FuelGroupOf(d.MainFuel, d.PrimeFuelName) == FuelGroups::id_Solid)
        io.text(u"Is-Main-Heating-HETAS-Approved", Flag(d.isHETASPrimSolidFuelRoomHeater));
    // The fuel name comes from the secondary heating used in the calculation, the same source that
    // SecondaryHeating reads, so this flag and the secondary fuel code rest on one name.
    if (FuelGroupOf(d.SecondaryFuel, d.SecondaryHeatingToUseInCalculation().FuelName) ==
        FuelGroups::id_Solid)
        io.text(u"Is-Secondary-Heating-HETAS-Approved", Flag(d.isHETASSecondSolidFuelRoomHeater));
    // HotWaterStore makes no check of its own that there is a store; this condition is what keeps
    // its elements out for a dwelling without hot water storage.
    if (!HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType,
                              d.TankVolumeRealToUseInCalculation, 0))
        HotWaterStore();
    // The load compensator is tested first, so it gives 1 even when both flags are set. A
    // condensing boiler or heat pump with neither still writes 0; for other systems the element is
    // absent.
    if (IsCondensingName(d.PrimeTypeName) || d.isHeatPump())
        io.integer(u"Load-Or-Weather-Compensation", d.CombiWithLoadCompensator      ? 1
                                                    : d.CombiWithWeatherCompensator ? 2
                                                                                    : 0);
    // Solar panel fields are left out for the two sources that heat water at the point of use or
    // through a multipoint heater.
    if (d.HotWaterSource != Source::id_HotWaterInstantAtPointOfUse &&
        d.HotWaterSource != Source::id_HotWaterMultiPoint) {
        SapSolarPanelFields solar = SapSolarPanelFieldsOf(d);
        TransferSapSolarPanel(io, solar);
    }
    // This test matches the two cases inside CommunityHeating, so the list is opened when at least
    // one system will be written in it. Change the two places together.
    if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly || community)
        io.group(u"SAP-Community-Heating-Systems", [&] { CommunityHeating(); });
}

// Says where the main efficiency comes from. The first two blocks test one enum for different
// values, so at most one of them runs; the last block depends on the heating group and its own
// flag. With none of them true nothing is written, and the table code in Heating stands for the
// efficiency.
void Sap05DataWriter::MainHeatingEfficiency() {
    // The index is read through a pointer, so a dwelling whose source is the database must have
    // its boiler record set.
    if (d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs)
        io.text(u"Boiler-Index-Number", QString::number(d.Boiler->Index));
    if (d.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK) {
        io.text(u"Main-Heating-Make-Model", MakeAndModel(d.BoilerMake, d.BoilerModel));
        io.fixed(u"Main-Heating-Efficiency", d.DeclaredSEDBUK, 2);
        // Either sign is enough: a type name that says condensing, or the flag entered with the
        // declared efficiency.
        io.text(u"Is-Condensing-Boiler",
                Flag(IsCondensingName(d.PrimeTypeName) || d.DeclaredSEDBUKBoilerIsCondensing));
        if (IsOneOf(FuelOf(d.MainFuel, d.PrimeFuelName),
                    {Fuel::id_GasMains_V98FuelID, Fuel::id_BulkLPGPropaneOrButane_V98FuelID,
                     Fuel::id_BottledGasPropane_V98FuelID, Fuel::id_HeatingOil_V98FuelID}))
            io.integer(u"Gas-Or-Oil-Boiler-Type", d.GasOrOilBoilerTypeToXML());
        if (d.HotWaterSource == Source::id_HotWaterCombiBoiler) {
            // A code of zero or less means that there is no combi type to report, and the element
            // is left out.
            if (const int code = CombiBoilerTypeCode(d); code > 0)
                io.integer(u"Combi-Boiler-Type", code);
        }
        if (d.isSolidFuelBoiler() || d.isRangeCookerBoiler()) {
            io.fixed(u"Case-Heat-Emission", d.RangeCookerEmissionFactor, 3);
            io.fixed(u"Heat-Transfer-To-Water", d.RangeCookerHeatTransferToWater, 3);
            io.integer(u"Solid-Fuel-Boiler-Type", d.SolidFuelBoilerTypeToXML());
        }
    }
    if (d.PrimeHeatingGroup == Group::id_Room && d.PrimaryRoomHeatingUseManuSEDBUK) {
        io.text(u"Main-Heating-Make-Model",
                MakeAndModel(d.PrimaryRoomHeatingBoilerMake, d.PrimaryRoomHeatingBoilerModel));
        io.text(u"Main-Heating-Test-Method", HeaterTestMethodName(d.PrimaryRoomHeaterTestMethod));
        io.fixed(u"Main-Heating-Efficiency", d.PrimaryRoomHeatingDeclaredSEDBUK, 2);
    }
}

// The code of the main heating: the table's, or for a community scheme by the fuel of its heat
// (SAP Table 4a: 301 boilers, 302 CHP, 303 waste heat, 304 heat pump, 305 geothermal). A scheme
// on boilers of any other fuel (LPG, B30D or none named) is taken as one on boilers: 305 when it
// is geothermal, 302 when CHP gives heat, else 301.
int Sap05DataWriter::MainHeatingCode() const {
    // Outside community heating the code is simply that of the selected table row; the switch
    // below is for schemes.
    if (d.PrimeHeatingGroup != Group::id_zCommunityHeatingscheme)
        return d.GlobalPrimeHeatingSystem.XMLSystemCode;
    // Uses the fuel of the scheme's heat, not the main fuel, which for a heat pump scheme is what
    // drives the pump.
    switch (FuelOf(d.ChpFuel, d.CHPFuelName)) {
    case Fuel::id_WasteHeatFromPowerStations_V98FuelID:
        return 303;
    case Fuel::id_HeatFromCHP_V98FuelID:
    case Fuel::id_ElectricityFromCHP_V98FuelID:
        return 302;
    case Fuel::id_HeatFromHeatPump_V98FuelID:
        return 304;
    case Fuel::id_GeothermalHeatSource_V98FuelID:
        return 305;
    default:
        // Geothermal is tested before the CHP share. With no fuel named, a share of 0.4 gives 302,
        // a share of 0 gives 301, and the geothermal flag gives 305 with either.
        return d.Geothermal ? 305 : d.FractionHeatFromCHP > 0 ? 302 : 301;
    }
}

// Writes a water fuel just for sources that may burn a fuel of their own. For the remaining
// sources, and for a tank not heated by its own boiler, the element is absent.
void Sap05DataWriter::WaterFuelType() {
    switch (d.HotWaterSource) {
    case Source::id_HotWaterTank:
    case Source::id_HotWaterBoilerWithThermalStore:
    case Source::id_HotWaterCPSU:
        // A tank, thermal store or CPSU has a separate water fuel when a boiler that heats water
        // alone feeds it.
        if (d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_HotWaterOnlyBoiler)
            io.integer(u"Water-Fuel-Type",
                       FuelCode(HotWaterOnlyBoilerFuelID(d.HotWaterOnlyBoilerFuel_id)));
        return;
    case Source::id_HotWaterMultiPoint:
        io.integer(u"Water-Fuel-Type", 1);
        return;
    case Source::id_HotWaterInstantAtPointOfUse:
        // The main fuel is passed in both readings, as named and with on-peak read as off-peak, so
        // that the choice of the heater's fuel can take either one.
        io.integer(u"Water-Fuel-Type",
                   FuelCode(InstWaterHeaterFuelID(d.InstWaterHeaterFuel,
                                                  ResolvedFuel(d.MainFuel, d.PrimeFuelName).AsNamed,
                                                  FuelOf(d.MainFuel, d.PrimeFuelName))));
        return;
    default:
        return;
    }
}

// Writes the category even when there is no secondary heating, and stops there in that case.
// Otherwise the heater is described either by its table code or by the declared efficiency, make
// and test method, never by both.
void Sap05DataWriter::SecondaryHeating() {
    const SecondaryHeatingNames secondary = d.SecondaryHeatingToUseInCalculation();
    io.integer(u"Secondary-Heating-Category", d.HeatingSystemGroupToXML(secondary.Group));
    if (secondary.Group == Group::id_UndefinedHeatingSystemGroup)
        return;
    // This one flag picks the data source code, 2 for declared and 3 for the table, and also which
    // of the later elements appear, so source and details stay in step.
    const bool declared = d.SecondHeatingUseManuSEDBUK;
    io.integer(u"Secondary-Heating-Data-Source", declared ? 2 : 3);
    if (!declared)
        io.integer(u"Secondary-Heating-Code", d.GlobalSecondSystem.XMLSystemCode);
    io.integer(u"Secondary-Fuel-Type", FuelCode(FuelOf(d.SecondaryFuel, secondary.FuelName)));
    if (declared) {
        io.fixed(u"Secondary-Heating-Efficiency", d.SecondHeatingDeclaredSEDBUK, 2);
        io.text(u"Secondary-Heating-Make-Model",
                MakeAndModel(d.SecondHeatingBoilerMake, d.SecondHeatingBoilerModel));
        io.text(u"Secondary-Heating-Test-Method", HeaterTestMethodName(d.SecondHeaterTestMethod));
        io.integer(u"Secondary-Heating-Flue-Type", 5);
    }
}

// Expects a dwelling with hot water storage, which Heating checks before the call. The cylinder
// elements are common to all stores; thermal stores and CPSUs add a few of their own.
void Sap05DataWriter::HotWaterStore() {
    const Source source = d.HotWaterSource;
    io.fixed(u"Hot-Water-Store-Size", d.TankVolumeRealToUseInCalculation, 2);
    // A declared loss factor above zero is the sign that the manufacturer's figure is used. Zero
    // means none was given: the source is then 3 and no loss is written.
    const bool declared = d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation > 0;
    io.integer(u"Hot-Water-Store-Heat-Loss-Source", declared ? 2 : 3);
    if (declared)
        io.fixed(u"Hot-Water-Store-Heat-Loss",
                 d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation, 2);
    // Jacket insulation is 2, and every other insulation type is written as 1.
    io.integer(u"Hot-Water-Store-Insulation-Type",
               d.HotWaterTankInsulationType == Jackets::id_Jacket ? 2 : 1);
    io.fixed(u"Hot-Water-Store-Insulation-Thickness", d.HotWaterTankInsulationThickness, 2);
    if (source == Source::id_HotWaterBoilerWithThermalStore)
        io.text(u"Is-Thermal-Store-Near-Boiler",
                Flag(d.ThermalStoreCoupling == ThermalStoreCouplings::id_CloseCoupledThermalStore));
    if (source == Source::id_HotWaterBoilerWithThermalStore || source == Source::id_HotWaterCPSU)
        io.text(u"Is-Thermal-Store-Or-CPSU-In-Airing-Cupboard",
                Flag(d.ThermalStoreOrCPSUInAiringCupboard));
    if (source == Source::id_HotWaterCPSU)
        io.integer(u"Electric-CPSU-Operating-Temperature", d.CPSUOpTemp);
    io.text(u"Is-Primary-Pipework-Insulated", Flag(d.InsulatedPrimary));
    io.text(u"Has-Cylinder-Thermostat", Flag(d.zCylinderStat));
    io.text(u"Is-Cylinder-In-Heated-Space", Flag(d.CylinderInHeatedSpace));
    io.text(u"Is-Hot-Water-Separately-Timed", Flag(d.SeperateTimerForDHW));
    io.text(u"Has-PFGHRD", Flag(false));
}

// Can write two systems: one that supplies hot water alone, then the one that heats the dwelling.
// The two read separate sets of dwelling fields, those of the first being the DHWOnly ones.
void Sap05DataWriter::CommunityHeating() {
    if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly) {
        io.group(u"SAP-Community-Heating-System", [&] {
            // Community heating use is 1 for space heating, 2 for hot water and 3 for both.
            io.integer(u"Community-Heating-Use", 2);
            const Fuel fuel = FuelOf(d.WaterOnlyCommunityFuel, d.DHWOnlyComunityHeatFuelz);
            const int code = FuelCode(fuel);
            if (IsCommunityBoilerFuel(fuel)) {
                io.integer(u"Community-Heating-Boilers1-Fuel-Type", code);
                io.fixed(u"Community-Heating-Boilers1-Efficiency", d.DHWOnlyComunityHeatEfficiencyz,
                         1);
            }
            // Independent of the boiler test above, so a scheme can have boiler elements, CHP
            // elements or both, with the same fuel code and efficiency.
            if (d.DHWOnlyComunityHeatIsCHPz) {
                io.integer(u"Community-Heating-CHP-Fuel-Type", code);
                io.fixed(u"Community-Heating-CHP-Overall-Efficiency",
                         d.DHWOnlyComunityHeatEfficiencyz, 1);
                io.fixed(u"Community-Heating-CHP-Heat-To-Power-Ratio",
                         d.DHWOnlyComunityHeatCHPHeatToPowerRationz, 2);
                // The CHP share of a hot water scheme is not split: it is written as the whole, 1.
                io.integer(u"Community-Heating-CHP-Fraction", 1);
            }
            io.text(u"Is-Community-Heating-Cylinder-In-Dwelling",
                    Flag(d.DHWOnlyComunityHeatHotWaterCylInHousez));
            // The stored distribution type counts from 0 and the code from 1, so 0 becomes 1. The
            // space heating system below does the same.
            io.integer(u"Community-Heating-Distribution-Type", d.DHWOnlyComunityHeatDistSystem + 1);
        });
    }
    // Leaves after the hot water system when the dwelling itself is not heated by a scheme.
    if (d.PrimeHeatingGroup != Group::id_zCommunityHeatingscheme)
        return;
    io.group(u"SAP-Community-Heating-System", [&] {
        io.integer(u"Community-Heating-Use",
                   d.HotWaterSource == Source::id_HotWaterCommunityHeating ? 3 : 1);
        // Two fuels take part: the kind of heat that the scheme delivers, which picks the branch,
        // and the main fuel, which is what the heat pump or first boiler consumes.
        const Fuel heat = FuelOf(d.ChpFuel, d.CHPFuelName);
        const Fuel main = FuelOf(d.MainFuel, d.PrimeFuelName);
        if (heat == Fuel::id_HeatFromHeatPump_V98FuelID) {
            io.fixed(u"Community-Heat-Pump-Seasonal-Performance-Factor",
                     d.CommunityHeatingsBoilerEfficiency, 3);
            // The electricity tariffs are merged into the one code 39 here, while another fuel
            // keeps its own code.
            io.integer(u"Community-Heating-Heat-Pump-Fuel-Type",
                       IsElectricityTariff(main) ? 39 : FuelCode(main));
        } else if (IsCommunityBoilerFuel(heat)) {
            io.integer(u"Community-Heating-Boilers1-Fuel-Type", FuelCode(main));
            io.fixed(u"Community-Heating-Boilers1-Efficiency", d.CommunityHeatingsBoilerEfficiency,
                     1);
            // A first boiler share below 1 means that a second boiler supplies the rest: a share
            // of 0.7 writes a second fraction of 0.300. At exactly 1 there are no Boilers2
            // elements.
            if (d.Boiler1HeatFraction < 1) {
                io.integer(
                    u"Community-Heating-Boilers2-Fuel-Type",
                    FuelCode(FuelOf(d.SecondCommunityBoilerFuel, d.PrimSpaceHeating2FuelName)));
                io.fixed(u"Community-Heating-Boilers2-Efficiency",
                         d.CommunityHeatingsBoiler2Efficiency, 1);
                io.fixed(u"Community-Heating-Boilers2-Fraction", 1 - d.Boiler1HeatFraction, 3);
            }
        }
        const bool wasteHeat = heat == Fuel::id_WasteHeatFromPowerStations_V98FuelID;
        // CHP details need a CHP share other than zero. Geothermal and waste heat schemes keep
        // their share in the same field, so they must be ruled out by name.
        if (d.FractionHeatFromCHP != 0 && !d.Geothermal && !wasteHeat) {
            // When the heat is named as heat from CHP, that name does not tell what the plant
            // burns, so the fuel is taken from the second community fuel; otherwise the heat fuel
            // itself is used.
            io.integer(
                u"Community-Heating-CHP-Fuel-Type",
                FuelCode(heat == Fuel::id_HeatFromCHP_V98FuelID
                             ? FuelOf(d.SecondCommunityBoilerFuel, d.PrimSpaceHeating2FuelName)
                             : heat));
            // Both efficiencies are stored as fractions and written as a percentage: 0.30 electric
            // and 0.45 heat give 75.0 overall, and a heat to power ratio of 0.45 / 0.30 = 1.50.
            io.fixed(u"Community-Heating-CHP-Overall-Efficiency",
                     (d.ElecEffOfCHP + d.HeatEffOfCHP) * 100, 1);
            io.fixed(u"Community-Heating-CHP-Heat-To-Power-Ratio",
                     Over(d.HeatEffOfCHP, d.ElecEffOfCHP), 2);
        }
        // One stored fraction goes out under one of three names, geothermal being tested first. It
        // is written even when it is 0, for instance for a scheme on boilers alone.
        io.fixed(d.Geothermal ? u"Community-Heating-Geothermal-Heat-Fraction"
                 : wasteHeat  ? u"Community-Heating-Waste-Heat-Fraction"
                              : u"Community-Heating-CHP-Fraction",
                 d.FractionHeatFromCHP, 3);
        io.text(u"Is-Community-Heating-Cylinder-In-Dwelling", Flag(d.CylinderInHeatedSpace));
        io.integer(u"Community-Heating-Distribution-Type", d.ComunityHeatDistSystem + 1);
    });
}

// Writes the photovoltaics, wind turbines, lighting and tariff. The peak power and turbine count
// are written even at zero; the details that follow them need a value above zero.
void Sap05DataWriter::EnergySource() {
    io.fixed(u"PV-Peak-Power", d.PhotovoltaicsPeakkW, 2);
    if (d.PhotovoltaicsPeakkW > 0) {
        io.integer(u"PV-Orientation", CompassDirectionCode(d.PVDirection));
        io.integer(u"PV-Pitch", static_cast<int>(d.PVPitch));
        io.integer(u"PV-Overshading", CollectorOvershadingCode(d.PVOvershading));
    }
    io.integer(u"Wind-Turbines-Count", d.WindTurbines_NumberOfTurbines);
    if (d.WindTurbines_NumberOfTurbines > 0) {
        io.fixed(u"Wind-Turbine-Rotor-Diameter", d.WindTurbines_m_TurbineRotorDiameter, 2);
        io.fixed(u"Wind-Turbine-Hub-Height", d.WindTurbines_m_TurbineAboveRidge, 2);
        // The terrain type is stored from 0 and coded from 1.
        io.integer(u"Wind-Turbine-Terrain-Type", d.WindTurbineTerrainType + 1);
    }
    // Stored as a fraction and written as a whole percentage: 0.75 gives 75.
    io.fixed(u"Low-Energy-Fixed-Lighting-Outlets-Percentage", d.LowEnergyLightingFraction * 100, 0);
    // Any fuel without a tariff of its own is the standard tariff.
    const int tariff =
        std::max(1, TariffCode(ResolvedFuel(d.MainFuel, d.PrimeFuelName).AsNamed, false));
    // The tariff was read from the fuel as named. FuelOf would not do, since it reads on-peak as
    // off-peak and the difference could be lost.
    io.integer(u"Electricity-Tariff", tariff);
}

// Describes the whole dwelling as a single building part, number 1. Roofs, floors and walls are
// picked by type from the same element list, each in its own pass, because the document wants them
// grouped and the list is not taken to be in that order.
void Sap05DataWriter::BuildingPart() {
    const ElementList& elements = *d.ElementCollection;
    io.group(u"SAP-Building-Part", [&] {
        io.integer(u"Building-Part-Number", 1);
        io.text(u"Identifier", d.BuildingDescription);
        io.integer(u"Construction-Year", m_year);
        io.integer(u"Overshading", d.getAverageGlassOvershadingXML());
        io.group(u"SAP-Openings", [&] {
            ForEachOpening(*d.ElementCollection, [&](int I, const TElement& Element, int J,
                                                     const TGlassElementV98& Glazing) {
                SapOpeningFields f = SapOpeningFieldsOf(I, Element, J, Glazing, d.BuildingFaces);
                TransferSapOpening(io, f);
            });
        });
        // Shared by the search below and by the writing loop, so both agree on what a roof is.
        const auto isRoof = [&elements](int I) {
            return IsOfType(*elements.object(I), {ElementTypes::id_PitchedRoofsInsuBetweenJoist,
                                                  ElementTypes::id_FlatRoofz,
                                                  ElementTypes::id_PitchedRoofsIntegratedInsulation,
                                                  ElementTypes::id_PitchedRoofsInsuBetweenRafters});
        };
        // Looks for a roof before the group is opened, so that a dwelling without one, such as a
        // flat below another, gets no empty roofs element.
        bool anyRoof = false;
        for (int i = 0; i < elements.count(); ++i)
            anyRoof = anyRoof || isRoof(i);
        if (anyRoof) {
            io.group(u"SAP-Exposed-Roofs", [&] {
                for (int i = 0; i < elements.count(); ++i) {
                    if (!isRoof(i))
                        continue;
                    const TElement& e = *elements.object(i);
                    io.group(u"SAP-Exposed-Roof", [&] {
                        io.text(u"Name", ElementXmlName(i, e));
                        if (!e.Description.trimmed().isEmpty())
                            io.text(u"Description", e.Description);
                        io.fixed(u"Total-Roof-Area", e.getGrossArea(), 2);
                        io.fixed(u"U-Value", e.getUvalue(), 2);
                    });
                }
            });
        }
        FloorDimensions();
        ThermalBridges();
        // Skillings are counted among the walls here, not among the roofs.
        const auto isWall = [&elements](int I) {
            return IsOfType(*elements.object(I),
                            {ElementTypes::id_ExposedWall, ElementTypes::id_Skillingzz,
                             ElementTypes::id_BasementWallV98SAP});
        };
        // Unlike the roofs, this group is opened even when the dwelling has no wall in the list.
        io.group(u"SAP-Exposed-Walls", [&] {
            for (int i = 0; i < elements.count(); ++i) {
                if (!isWall(i))
                    continue;
                const TElement& e = *elements.object(i);
                io.group(u"SAP-Exposed-Wall", [&] {
                    io.text(u"Name", ElementXmlName(i, e));
                    if (!e.Description.trimmed().isEmpty())
                        io.text(u"Description", e.Description);
                    // A basement wall is 1; exposed walls and skillings are both 2.
                    io.integer(u"Wall-Type",
                               e.ElementType == ElementTypes::id_BasementWallV98SAP ? 1 : 2);
                    io.fixed(u"Total-Wall-Area", e.getGrossArea(), 2);
                    io.fixed(u"U-Value", e.getUvalue(), 2);
                    io.text(u"Is-Curtain-Walling", Flag(e.CurtainWall));
                });
            }
        });
    });
}

// Works in two stages. The first loop writes an entry for each ground or basement floor and, on
// the way, adds up the exposed floors without writing them. The second writes the upper storeys
// and assigns that sum to them.
void Sap05DataWriter::FloorDimensions() {
    const ElementList& elements = *d.ElementCollection;
    io.group(u"SAP-Floor-Dimensions", [&] {
        // Area and area times U-value are summed apart so that the average is weighted by area: 10
        // at 0.20 and 30 at 0.40 give 14 / 40 = 0.35, not 0.30.
        double exposedArea = 0;
        double exposedUA = 0;
        for (int i = 0; i < elements.count(); ++i) {
            const TElement& e = *elements.object(i);
            const bool ground = e.ElementType == ElementTypes::id_GroundFloor;
            if (e.ElementType == ElementTypes::id_ExposedFloor) {
                exposedArea += e.getGrossArea();
                exposedUA += e.getGrossArea() * e.getUvalue();
            }
            if (!ground && e.ElementType != ElementTypes::id_BasementFloorV98SAP)
                continue;
            // The area also finds the storey height. If the stored area at index 2 is 45.0000, a
            // ground floor of 45.0003 is within 0.0005 and takes height 2, while one of 30 takes
            // height 3. A basement floor takes height 1.
            const double area = e.getGrossArea();
            // The ground floor (1) when its area is this floor's, else the ground floor (2).
            const double height = !ground ? d.zRoomHeightV98[1]
                                  : std::abs(d.zFloorAreaV98[2] - area) < 0.0005
                                      ? d.zRoomHeightV98[2]
                                      : d.zRoomHeightV98[3];
            io.group(u"SAP-Floor-Dimension", [&] {
                // Storeys are numbered from the ground floor: the basement is -1, the ground floor
                // 0, and the upper storeys below start at 1.
                io.integer(u"Storey", ground ? 0 : -1);
                if (!e.Description.trimmed().isEmpty())
                    io.text(u"Description", e.Description);
                io.integer(u"Floor-Type", ground ? 2 : 1);
                io.fixed(u"Total-Floor-Area", area, 2);
                io.fixed(u"Storey-Height", height, 2);
                io.fixed(u"Heat-Loss-Area", area, 2);
                io.fixed(u"U-Value", e.getUvalue(), 2);
            });
        }
        // The exposed floors over the upper storeys: the whole area on the first storey that
        // has a floor area, their average U-value on every one.
        const double averageU = Over(exposedUA, exposedArea);
        // Indices 5 to 7 of the area and height arrays are the upper storeys 1 to 3, hence the i -
        // 4 below.
        for (int i = 5; i <= 7; ++i) {
            // Written as a negated comparison so that a NaN area is skipped along with zero and
            // negative ones.
            if (!(d.zFloorAreaV98[i] > 0))
                continue;
            io.group(u"SAP-Floor-Dimension", [&] {
                io.integer(u"Storey", i - 4);
                io.integer(u"Floor-Type", 3);
                io.fixed(u"Total-Floor-Area", d.zFloorAreaV98[i], 2);
                io.fixed(u"Storey-Height", d.zRoomHeightV98[i], 2);
                io.fixed(u"Heat-Loss-Area", exposedArea, 2);
                io.fixed(u"U-Value", averageU, 2);
            });
            // Clears the area once it has been written, so that later storeys report 0 and the
            // exposed floor is not counted twice. The average U-value was computed before the loop
            // and is not affected.
            exposedArea = 0;
        }
    });
}

// Reduces several ways of entering thermal bridging to one code, and writes the data that belongs
// to it: a y-value for code 4, the list of junctions for code 5, nothing more for 1 and 3.
void Sap05DataWriter::ThermalBridges() {
    double junctions = 0;
    // The junction types are numbered 1 to 16 and index the arrays directly, so slot 0 is not read
    // and the arrays need at least 17 entries.
    for (int i = 1; i <= 16; ++i)
        junctions += d.LinearThermalTransmittance[i] * d.TheralBridegLength[i];
    // The y-value is heat loss per area of exposed surface. A user total is therefore divided by
    // that area: 12 over 150 gives 0.080. It reaches the document with code 4 alone.
    const double y = junctions > 0        ? d.ThermalBridgingYvalue
                     : d.UserSpecifiedHtb ? Over(d.UserSpecifiedHtbValue, d.TotalExposedSurfaceArea)
                                          : d.ThermalBridgingYvalue;
    // The order decides. Junctions together with a user total give 5 before the user total alone
    // can give 4, and a y-value that was entered wins over robust details, which give 3.
    const int code = junctions > 0 && d.UserSpecifiedHtb                                        ? 5
                     : d.EnterThermalBridgingYvalue || d.UserSpecifiedHtb                       ? 4
                     : d.AllDetailsAreRobust == AllDetailsAreRobustType::id_AllDetailsAreRobust ? 3
                                                                                                : 1;
    io.group(u"SAP-Thermal-Bridges", [&] {
        io.integer(u"Thermal-Bridge-Code", code);
        if (code == 4) {
            io.fixed(u"User-Defined-Y-Value", y, 3);
            io.text(u"Calculation-Reference", d.UserDefinedYCalcRef);
        }
        // Leaves the lambda, not the method, so the junctions are listed for code 5 alone.
        if (code != 5)
            return;
        for (int i = 1; i <= 16; ++i) {
            // Skips junction types that add no positive heat loss, such as those with no length.
            // The type number is the index, so gaps in the numbers are normal.
            if (!(d.LinearThermalTransmittance[i] * d.TheralBridegLength[i] > 0))
                continue;
            io.group(u"SAP-Thermal-Bridge", [&] {
                io.integer(u"Thermal-Bridge-Type", i);
                io.fixed(u"Length", d.TheralBridegLength[i], 3);
                io.fixed(u"Psi-Value", d.LinearThermalTransmittance[i], 3);
            });
        }
    });
}

// Passes on one type for each opening that is visited; equal types are not merged here. The rules
// are the same for the whole dwelling, so they are built once before the loop.
void Sap05DataWriter::OpeningTypes() {
    const OpeningTypeRules rules{false, false, d.V98SAPType};
    ForEachOpening(*d.ElementCollection, [&](int I, const TElement& Element, int J,
                                             const TGlassElementV98& Glazing) {
        SapOpeningTypeFields f = SapOpeningTypeFieldsOf(I, Element, J, Glazing, rules);
        TransferSapOpeningType(io, f);
    });
}

// Runs from the openings and air tightness to the ventilation system. Two early returns cut it
// short: one for systems without the mechanical details, one for systems whose data source is
// neither the user nor the database.
void Sap05DataWriter::Ventilation() {
    using V = BuildingVentilationsV98;
    io.integer(u"Open-Fireplaces-Count", d.NumberOfChimneys);
    io.integer(u"Open-Flues-Count", d.NumberOfFlues);
    io.integer(u"Fans-Vents-Count", d.NumberOfFans);
    io.integer(u"Flueless-Gas-Fires-Count", d.NumberOfFluelessGasFires);
    const bool calculated = d.PressTest == PressTestsV98::id_CalculatedSourceOfQ50;
    // The first match wins: a small development or a calculated infiltration gives 4 before the
    // test is looked at. A pressure test gives 2 for a design and 1 for a finished dwelling, and
    // what remains is 3.
    const int pressureTest = d.SmallDevelopmentNoPressureTesting || calculated ? 4
                             : d.PressTest == PressTestsV98::id_PressTestSourceOfQ50
                                 ? (d.AsDesigned ? 2 : 1)
                                 : 3;
    io.integer(u"Pressure-Test", pressureTest);
    // The complement of the cases that give code 4 above, so an air permeability appears with
    // codes 1 to 3.
    if (!calculated && !d.SmallDevelopmentNoPressureTesting)
        io.fixed(u"Air-Permeability", d.L50Value, 2);
    // Floor, wall, lobby and draught stripping are inputs to the calculated infiltration, so they
    // are given just when no other figure stands in for it.
    if (calculated) {
        io.integer(u"Ground-Floor-Type", GroundFloorTypeCode(d.FloorType));
        io.integer(u"Wall-Type", d.ConstructionType == ConstructionTypes::id_Masonry ? 2 : 1);
        io.text(u"Has-Draught-Lobby", Flag(d.DraughtLobby == DraughtLobbys::id_DraughtLobby));
        io.fixed(u"DraughtStripping", d.PercentDraughtStripped, 2);
    }
    io.fixed(u"Sheltered-Sides-Count", d.NumberOfShelteredSides, 0);
    const V type = d.VentType;
    // The ventilation types without a case of their own keep this value, so a type added to the
    // enum would be written as 1 until it gets a case.
    int code = 1;
    switch (type) {
    case V::id_V98NaturalWithPassiveStack:
        code = 2;
        break;
    case V::id_V98BalancedMechNoRecover:
        code = 7;
        break;
    case V::id_V98BalancedMechWithRecover:
        code = 8;
        break;
    case V::id_PositiveInputFromOutside:
        code = 4;
        break;
    case V::id_PositiveInputFromLoft:
        code = 3;
        break;
    case V::id_zV98WholeHouseExtracrVentilation:
        code = 5;
        break;
    case V::id_V98DecentralizedWholeHouseExtracrVentilation:
        code = 6;
        break;
    default:
        break;
    }
    io.integer(u"Ventilation-Type", code);
    // Lets through the types with codes 5 to 8, the balanced and extract systems. Positive input
    // systems have a code of their own but stop here with the natural ones.
    if (type != V::id_V98BalancedMechNoRecover && type != V::id_V98BalancedMechWithRecover &&
        type != V::id_zV98WholeHouseExtracrVentilation &&
        type != V::id_V98DecentralizedWholeHouseExtracrVentilation)
        return;
    const bool decentral = type == V::id_V98DecentralizedWholeHouseExtracrVentilation;
    const int source = d.SourceOfMechVentParams; // 1 user-defined, 2 the product database
    // The numbers are crossed over: a stored 1 (user-defined) is written as 2, a stored 2
    // (database) as 1, and the rest as 3. The conditions below test the stored number, not the
    // written one.
    io.integer(u"Mechanical-Ventilation-Data-Source", source == 1 ? 2 : source == 2 ? 1 : 3);
    // Decentralised systems have a record of their own, and the other three types share one. The
    // pointer that matches the type must be set when the source is the database.
    if (source == 2)
        io.integer(u"Mechanical-Vent-System-Index-Number",
                   decentral ? d.DeCentralMEV->Index : d.CentralMEV_MVHR->Index);
    if (source == 1)
        io.text(u"Mechanical-Vent-System-Make-Model", d.UserDefinedMechVentBrandModel);
    // The decentralised system is left out here and at the fan power below, because its fans are
    // counted and rated one kind at a time at the end.
    if ((source == 1 || source == 2) && !decentral)
        io.integer(u"Wet-Rooms-Count", d.MechVentNumberOfWetRooms + 1);
    if (source == 1 && !decentral)
        io.fixed(u"Mechanical-Vent-Specific-Fan-Power", d.MechVentUserDefinedSPF, 3);
    if (source == 1 && type == V::id_V98BalancedMechWithRecover)
        io.fixed(u"Mechanical-Vent-Heat-Recovery-Efficiency", d.MechVentUserDefinedEfficiency, 3);
    if (source != 1 && source != 2)
        return;
    io.integer(u"Mechanical-Vent-Duct-Type", d.zMechVentDuctType != 0 ? 2 : 1);
    if (type == V::id_V98BalancedMechWithRecover)
        io.integer(u"Mechanical-Vent-Duct-Insulation", d.MechVentInsulatedDuct ? 2 : 1);
    // Counts and fan powers go in pairs, kitchen before other rooms, for fans in the room, in the
    // duct and in the wall. The initialiser is positional, so its order must follow the members of
    // the struct.
    if (decentral) {
        SapDecentralisedFanFields fans{d.Kit_Room_Num,   d.Kit_Room_SPF,   d.Other_Room_Num,
                                       d.Other_Room_SPF, d.Kit_Duct_Num,   d.Kit_Duct_SPF,
                                       d.Other_Duct_Num, d.Other_Duct_SPF, d.Kit_Wall_Num,
                                       d.Kit_Wall_SPF,   d.Other_Wall_Num, d.Other_Wall_SPF};
        TransferSapDecentralisedFans(io, fans);
    }
}

} // namespace

// The one entry point outside the unnamed namespace. The writer is a temporary that lives until
// Run returns, so the references it holds need to last no longer than this call.
void WriteSap05Data(XmlWritingIo& Sap, const TSAP_V98_Dwelling& Dwelling, int XmlVersion,
                    int ConstructionYear) {
    Sap05DataWriter(Sap, Dwelling, XmlVersion, ConstructionYear).Run();
}
