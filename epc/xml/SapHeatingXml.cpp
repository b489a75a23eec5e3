/*
 * Writes the heating part of a lodgement document straight from the calculated dwelling to the XML
 * writer, element by element in document order. WriteSapHeating first settles which dwelling heats
 * the water, then lets HeatingWriter::Run go through the groups; WriteSapHeatingGroup writes one
 * group alone for documents that arrange them differently. A second main system is a dwelling of
 * its own, so the methods that describe a main system take the dwelling as a parameter, while the
 * others read the first one. The SapHeatingVariant switches decide which elements appear, under
 * what name and in which place.
 */
#include "epc/xml/SapHeatingXml.h"

#include "core/Common.h"
#include "epc/content/EpcHeatingRows.h"
#include "epc/xml/SapDataGroups.h"
#include "epc/xml/SapEnergySourceXml.h"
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

namespace {

using Fuel = V98FuelIDs;
using Group = HeatingSystemGroups;
using Source = HotWaterSources;
using Heater = HotWaterHeatings;

// The SAP 2009/2012 lodgement code of a fuel.
int FuelCode(Fuel Id) {
    return FuelRecordByFuelID(Id).XMLHeatingFuelTypeCodeV99;
}

// The main fuel of a dwelling as its run calculated with it, "on-peak" read as "off-peak".
Fuel MainFuelOf(const TSAP_V99_Dwelling& D) {
    return D.MainFuelOfRun().OffPeak;
}

FuelGroups FuelGroupOf(Fuel Id) {
    return FuelRecordByFuelID(Id).FuelGroup;
}

// Decides whether a declared boiler gets "Gas-Or-Oil-Boiler-Type"; the test is on the fuel's
// group, so a new gas or oil fuel needs no change here.
bool IsGasOrOilFuel(Fuel Id) {
    const FuelGroups group = FuelGroupOf(Id);
    return group == FuelGroups::id_Gas || group == FuelGroups::id_Oil;
}

// The groups whose pumps, interlock, delayed start and burner control are written: all but
// none, storage, other and electric underfloor heating.
bool HasPumpElements(Group G) {
    return G != Group::id_UndefinedHeatingSystemGroup && G != Group::id_Storage &&
           G != Group::id_zOtherHeatingSystemGroup && G != Group::id_ElectricUnderfloorHeating;
}

} // namespace

// "Heat-Emitter-Type": undefined 0, radiators 1, the underfloor kinds 2 (3 with radiators as
// well), fan coil units 4.
int HeatEmitterCode(WetHeatingEmitters Emitter, bool WithRadiators) {
    using E = WetHeatingEmitters;
    switch (Emitter) {
    case E::id_WetEmmitterRadsz:
        return 1;
    case E::id_WetUnderConcrete:
    case E::id_WetUnderChipBoardz:
    case E::id_WetUnderScreed:
        return WithRadiators ? 3 : 2;
    case E::id_FanCoilUnitsHeatEmmiters:
        return 4;
    default:
        return 0;
    }
}

// "Underfloor-Heat-Emitter-Type": in concrete 1, in screed 2, in a timber floor 3; 0 for the
// other emitters (not written).
int UnderfloorEmitterCode(WetHeatingEmitters Emitter) {
    using E = WetHeatingEmitters;
    switch (Emitter) {
    case E::id_WetUnderConcrete:
        return 1;
    case E::id_WetUnderScreed:
        return 2;
    case E::id_WetUnderChipBoardz:
        return 3;
    default:
        return 0;
    }
}

// "Primary-Pipework-Insulation" by integer value 54: 1 gives 4, 2 gives 2, 3 gives 3, any
// other 1.
int PrimaryPipeworkCode(int Choice) {
    switch (Choice) {
    case 1:
        return 4;
    case 2:
        return 2;
    case 3:
        return 3;
    default:
        return 1;
    }
}

namespace {

// Keeps negative record indexes out of the waste water elements: -1 becomes 0, while 17 stays 17.
int IndexOrZero(int Index) {
    return Index < 0 ? 0 : Index;
}

// The writer of "SAP-Heating": the elements in document order, each group a method.
class HeatingWriter {
public:
    // Io, Dwelling and Variant are kept as references and must outlive the writer. Register and
    // Schema serve the photovoltaic array of the flue-gas heat recovery alone; the other schema
    // differences come from Variant.
    HeatingWriter(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling, LodgementRegister Register,
                  const SapHeatingVariant& Variant,
                  LodgementSchema Schema = LodgementSchema::SapReport)
        : io(Io), d(Dwelling), m_register(Register), m_schema(Schema), v(Variant) {}

    // The elements in the SAP-Report's order; the dwelling that heats the water is HotWater.
    void Run(const TSAP_V99_Dwelling& HotWater);

    void CommunityHeatingSystems();
    void MainHeatingDetails();
    void HotWaterStore(const TSAP_V99_Dwelling& Store);
    void SolarHeating();
    void WasteWaterHeatRecovery();
    void WaterFuelType();
    void ImmersionElements();

private:
    bool TwoMainSystems() const { return d.getAB(BoolValue::TwoMainHeatingSystems); }
    // Null without the two-systems flag, and also when the flag is set but there is no second
    // dwelling, so callers test the pointer before using it.
    const TSAP_V99_Dwelling* SecondMain() const {
        return TwoMainSystems() ? d.SecondMainHeatingSAP_V99_Dwelling.get() : nullptr;
    }

    // Use is 1 for a scheme that heats the rooms, 2 for one that gives hot water only and 3 for
    // one that does both. Network may be null.
    void CommunityHeatingSystem(int Use, bool CylinderInDwelling, int Distribution,
                                double LossFactor, const StringList<>& Sources, bool Linked,
                                const TComHeatingNetwork* Network);
    void MainHeating(const TSAP_V99_Dwelling& D, int Number, double Fraction);
    void MainHeatingCode(const TSAP_V99_Dwelling& D, bool Community);
    void SecondaryHeating();

    XmlWritingIo& io;
    const TSAP_V99_Dwelling& d;
    LodgementRegister m_register;
    LodgementSchema m_schema;
    const SapHeatingVariant& v;
};

void HeatingWriter::MainHeatingDetails() {
    io.group(u"Main-Heating-Details", [&] {
        // The share is read from the first dwelling and the second system gets the remainder: 0.7
        // here writes 0.70 for system 1 and 0.30 for system 2.
        const double fraction = d.getAR(RealValue::MainSystem1Fraction);
        MainHeating(d, 1, fraction);
        if (const TSAP_V99_Dwelling* second = SecondMain())
            MainHeating(*second, 2, 1 - fraction);
    });
}

void HeatingWriter::ImmersionElements() {
    const Heater tankHeater = d.TankHeaterToUseInCalculation();
    // A single immersion gives 2 and a dual one 1; 0 means that no immersion heats the tank, and
    // the element is then left out.
    int immersion = tankHeater == Heater::id_SingleElecImmersion ? 2
                    : tankHeater == Heater::id_DualElecImmersion ? 1
                                                                 : 0;
    // Summer immersion overrides the tank heater: a single immersion's 2 becomes 1, and a
    // boiler-fed tank, which had 0, now gets the element with 1.
    if (d.SummerImmersionHeater)
        immersion = 1;
    if (immersion > 0)
        io.integer(u"Immersion-Heating-Type", immersion);
    const bool heatPump = d.isHeatPump();
    const bool microChp = d.isMicroCHP();
    if (tankHeater == Heater::id_BoilerFeedz) {
        if (heatPump)
            io.text(u"Is-Heat-Pump-Assisted-By-Immersion",
                    BoolToLowerText(d.HeatPumpSupplementedByImmersion));
        // Micro-CHP and heat pumps are excluded because the block at the end of this method writes
        // the same element for them from another field. Loosening either condition could write the
        // element twice.
        if (AllowsSummerImmersion(d.GlobalPrimeHeatingSystem) && !microChp && !heatPump)
            io.text(u"Is-Immersion-For-Summer-Use", BoolToLowerText(d.SummerImmersionHeater));
    }
    const SecondaryHeatingNames secondary = d.SecondaryHeatingToUseInCalculation();
    // The fuel is resolved from the stored choice and the name of the secondary heating in the
    // calculation, just as SecondaryHeating does for "Secondary-Fuel-Type", so the two elements
    // speak of the same fuel.
    if (FuelGroupOf(ResolvedFuel(d.SecondaryFuel, secondary.FuelName).OffPeak) ==
        FuelGroups::id_Solid)
        io.text(u"Is-Secondary-Heating-HETAS-Approved",
                BoolToLowerText(d.isHETASSecondSolidFuelRoomHeater));
    // These products give their summer immersion in MicroCHPHasSummerImmersion, which heat pumps
    // share despite its name, and add the heat exchanger area of their store.
    if (microChp || heatPump) {
        io.text(u"Is-Immersion-For-Summer-Use", BoolToLowerText(d.MicroCHPHasSummerImmersion));
        io.fixed(u"Hot-Water-Store-Heat-Transfer-Area", d.getAR(RealValue::StoreHeatExchangerArea),
                 2);
    }
}

void HeatingWriter::Run(const TSAP_V99_Dwelling& HotWater) {
    const TSAP_V99_Dwelling* second = SecondMain();
    const bool communitySecond =
        second && second->PrimeHeatingGroup == Group::id_zCommunityHeatingscheme;
    // The condition repeats the three tests inside CommunityHeatingSystems so that the group is
    // not opened with nothing in it. A further kind of community system would have to be added in
    // both places.
    if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly ||
        d.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme || communitySecond)
        io.group(u"SAP-Community-Heating-Systems", [&] { CommunityHeatingSystems(); });

    MainHeatingDetails();
    SecondaryHeating();
    io.text(u"Has-Fixed-Air-Conditioning", BoolToLowerText(d.DwellingHasFixedAirConditioning));
    io.integer(u"Water-Heating-Code", HotWaterDescriptionIndex(d).XMLCode);
    WaterFuelType();
    const TSAP_V99_Dwelling* ratings = d.RattingsSAP_V99_Dwelling.get();
    // Some variants take the cylinder flag from the ratings dwelling; when there is none, the
    // dwelling's own flag is used instead.
    io.text(u"Has-Hot-Water-Cylinder",
            BoolToLowerText(v.CylinderOfRatingsDwelling && ratings ? ratings->EPCHasHotWaterTank
                                                                   : d.EPCHasHotWaterTank));

    ImmersionElements();

    const TSAP_V99_Dwelling* hotWater = &HotWater;

    // Starts true, and the tests below can only clear it, so one reason against a store is enough
    // to leave its elements out.
    bool store = true;
    if (d.PrimeHeatingGroup != Group::id_zCommunityHeatingscheme) {
        // The element's code is the store type's enumerator plus one: type 0 gives 1 and type 1
        // gives 2. Any other hot water source gives 1 as well, so 1 reads as no thermal store.
        const int thermalStore = d.HotWaterSource == Source::id_HotWaterBoilerWithThermalStore
                                     ? static_cast<int>(hotWater->ThermalStoreType) + 1
                                     : 1;
        // A boiler said to have a thermal store, but with the type numbered 0, has no store to
        // describe. This test, like the element, is skipped when the first system is a community
        // scheme.
        if (d.HotWaterSource == Source::id_HotWaterBoilerWithThermalStore && thermalStore == 1)
            store = false;
        io.integer(u"Thermal-Store", thermalStore);
    }
    // A combi boiler taken from the database gets no store elements, whatever tank volume is
    // entered. The source is the first dwelling's, but the boiler is that of the dwelling heating
    // the water.
    if (d.HotWaterSource == Source::id_HotWaterCombiBoiler &&
        hotWater->SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs)
        store = false;
    // The variant chooses whose hot water source is tested here and whose store is passed on
    // below; the combi type and the tank volume tested are those of the water-heating dwelling in
    // either case.
    const Source storeSource =
        v.StoreOfDwellingItself ? d.HotWaterSource : hotWater->HotWaterSource;
    if (HasNoHotWaterStorage(storeSource, hotWater->CombiBoilerType,
                             hotWater->TankVolumeRealToUseInCalculation, 0))
        store = false;
    if (store)
        HotWaterStore(v.StoreOfDwellingItself ? d : *hotWater);

    SolarHeating();
    // Written with 1 when the low water use is set and left out otherwise, so a document without
    // the element means no.
    if (d.getAB(BoolValue::LowWaterUse))
        io.text(u"SAP-Heating-Design-Water-Use", QStringLiteral("1"));
    WasteWaterHeatRecovery();
    // Follows the flag alone: 1 when both systems heat the whole house, otherwise 2.
    if (TwoMainSystems())
        io.integer(u"Main-Heating-Systems-Interaction",
                   d.getAB(BoolValue::BothMainSystemsHeatWholeHouse) ? 1 : 2);
}

void HeatingWriter::CommunityHeatingSystems() {
    // A hot-water-only scheme has its own set of fields for distribution, losses, sources and
    // network, apart from those of a scheme that heats the rooms. Charging method 2 counts as
    // linked to use.
    if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly)
        CommunityHeatingSystem(
            2, d.ComunityHeatHotWaterCylInHousez, d.DHWOnlyComunityHeatDistSystem,
            d.getAR(RealValue::DHWOnlyDistributionLossFactor),
            d.DHWOnlyCommunityHeatingHeatSourceCollection,
            d.getAI(IntValue::DHWOnlyChargingMethod) == 2, d.DHWOnlyHeatNetwork.get());
    // The same reading serves both main systems, so it must use the parameter D and not the member
    // d. Whether charging is linked to use is found by searching the control's name for "linked
    // to", with case mattering, so rewording the control names changes the document.
    const auto mainSystem = [&](const TSAP_V99_Dwelling& D) {
        CommunityHeatingSystem(D.HotWaterSource == Source::id_HotWaterCommunityHeating ? 3 : 1,
                               D.ComunityHeatHotWaterCylInHousez, D.ComunityHeatDistSystem,
                               D.getAR(RealValue::CommunityDistributionLossFactor),
                               D.CommunityHeatingHeatSourceCollection,
                               D.PrimeControlsName.contains(QStringLiteral("linked to")),
                               D.HeatNetwork.get());
    };
    // The tests are independent, so one dwelling can write several systems: with hot water from
    // its own scheme and rooms heated by another, it writes a system of use 2 and then one of use
    // 1.
    if (d.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme)
        mainSystem(d);
    if (const TSAP_V99_Dwelling* second = SecondMain();
        second && second->PrimeHeatingGroup == Group::id_zCommunityHeatingscheme)
        mainSystem(*second);
}

void HeatingWriter::CommunityHeatingSystem(int Use, bool CylinderInDwelling, int Distribution,
                                           double LossFactor, const StringList<>& Sources,
                                           bool Linked, const TComHeatingNetwork* Network) {
    io.group(u"SAP-Community-Heating-System", [&] {
        io.integer(u"Community-Heating-Use", Use);
        io.text(u"Is-Community-Heating-Cylinder-In-Dwelling", BoolToLowerText(CylinderInDwelling));
        const int distribution = CommunityHeatDistSystemToXML(Distribution);
        io.integer(u"Community-Heating-Distribution-Type", distribution);
        // Moves the loss factor behind the heat sources, which concerns hot-water-only schemes in
        // variants that ask for it.
        const bool sourcesFirst = v.HotWaterOnlySourcesBeforeLossFactor && Use == 2;
        // The factor is given only for distribution code 5. This place and the one after the
        // sources exclude each other through sourcesFirst, so it is written once at most; with the
        // schema 15 sources this earlier place is not used.
        if (distribution == 5 && !sourcesFirst && !v.Schema15CommunitySources)
            io.fixed(u"Community-Heating-Distribution-Loss-Factor", LossFactor, 2);
        io.group(u"Community-Heat-Sources", [&] {
            for (int i = 0; i < Sources.count(); ++i) {
                // A row's values are packed in its key, and the HeatSource functions read the
                // parts from that string.
                const QString& row = Sources.key(i);
                if (v.Schema15CommunitySources) {
                    SapCommunityHeatSource15Fields f;
                    const int kind = HeatSourceKind(row);
                    f.HeatSourceType = HeatSourceKindToXML(kind);
                    f.HeatFraction = HeatSourceHeatFraction(row);
                    f.FuelType = FuelCode(static_cast<Fuel>(HeatSourceFuel(row)));
                    f.Efficiency = HeatSourceEfficiency(row);
                    // The ratio has a meaning for CHP alone; other sources leave the field as
                    // constructed.
                    if (kind == static_cast<int>(HeatSourceKinds::CHP))
                        f.HeatToPowerRatio = HeatSourceHeatToPowerRatio(row);
                    TransferSapCommunityHeatSource15(io, f);
                    continue;
                }
                SapCommunityHeatSourceFields f;
                const int kind = HeatSourceKind(row);
                f.HeatSourceType = HeatSourceKindToXML(kind);
                f.HeatFraction = HeatSourceHeatFraction(row);
                f.FuelType = FuelCode(static_cast<Fuel>(HeatSourceFuel(row)));
                const double efficiency = HeatSourceEfficiency(row);
                f.HeatEfficiency = efficiency;
                // A CHP row holds one efficiency and a heat-to-power ratio. Together they give the
                // separate heat and power efficiencies, the first replacing the plain value set
                // just above; other kinds keep that value and get no power efficiency.
                if (kind == static_cast<int>(HeatSourceKinds::CHP)) {
                    const double ratio = HeatSourceHeatToPowerRatio(row);
                    f.HeatEfficiency = CHPHeatEfficiency(ratio, efficiency);
                    f.PowerEfficiency = CHPElectricalEfficiency(ratio, efficiency);
                }
                TransferSapCommunityHeatSource(io, f);
            }
        });
        if (distribution == 5 && sourcesFirst)
            io.fixed(u"Community-Heating-Distribution-Loss-Factor", LossFactor, 2);
        io.text(u"Charging-Linked-To-Heat-Use", BoolToLowerText(Linked));
        // No index is written without a network record, with an index of 0 or less, or with the
        // schema 15 sources.
        if (!v.Schema15CommunitySources && Network && Network->Index > 0)
            io.integer(u"Heat-Network-Index-Number", Network->Index);
    });
}

// D is the first or the second main system's dwelling, so its data must be read through D: using d
// here would describe the first system twice.
void HeatingWriter::MainHeating(const TSAP_V99_Dwelling& D, int Number, double Fraction) {
    io.group(u"Main-Heating", [&] {
        const Group group = D.PrimeHeatingGroup;
        const bool community = group == Group::id_zCommunityHeatingscheme;
        const bool wet = group == Group::id_Wet;
        const bool heatPump = D.isHeatPump();
        const SourceOfBoilerEffs source = D.SourceOfBoilerEff;
        // Declared values come up at several places below: the boiler details, the efficiency type
        // and, in variants with a group for them, a block near the end.
        const bool declared = source == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
        const Fuel mainFuel = MainFuelOf(D);
        io.integer(u"Main-Heating-Number", Number);
        io.integer(u"Main-Heating-Category", D.HeatingSystemGroupToXML(group));
        io.fixed(u"Main-Heating-Fraction", Fraction, 2);
        // A community scheme has no boiler of its own to name a source for, so its data source is
        // fixed at 2.
        io.integer(u"Main-Heating-Data-Source", community ? 2 : D.SourceOfBoilerEffsToXML());

        if (source == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs) {
            // -1 stands for no record and hands the writer an empty text, whereas an index of 0 is
            // written as "0". The heat pump is asked for first, then storage heaters, which in
            // some variants give their system code instead of a database index, and last the
            // boiler.
            int index = -1;
            if (heatPump)
                index = D.HeatPump2009 ? D.HeatPump2009->Index : -1;
            else if (group == Group::id_Storage && v.StorageIndexIsSystemCode)
                index = D.GlobalPrimeHeatingSystem.XMLSystemCode;
            else
                index = D.Boiler ? D.Boiler->Index : -1;
            io.text(v.DatabaseIndexElement, index < 0 ? QString() : QString::number(index));
        }
        if (declared) {
            // Variants without the group write make, model and efficiency here, ahead of the
            // boiler details; the others write them in "Main-Heating-Declared-Values" further
            // down. The two blocks test the same flag in opposite senses, so the values appear
            // once.
            if (!v.MainDeclaredValuesGroup) {
                io.text(u"Main-Heating-Make-Model", MakeAndModel(D.BoilerMake, D.BoilerModel),
                        XmlTrim::Yes);
                io.fixed(u"Main-Heating-Efficiency", D.DeclaredSEDBUK, 2);
            }
            // Either sign is enough: a type name that tells of condensing or the flag entered with
            // the declared efficiency.
            io.text(u"Is-Condensing-Boiler", BoolToLowerText(IsCondensingName(D.PrimeTypeName) ||
                                                             D.DeclaredSEDBUKBoilerIsCondensing));
            if (IsGasOrOilFuel(mainFuel))
                io.integer(u"Gas-Or-Oil-Boiler-Type", D.GasOrOilBoilerTypeToXML());
            // A combi boiler whose type has no positive code leaves the element out instead of
            // writing 0.
            if (D.HotWaterSource == Source::id_HotWaterCombiBoiler)
                if (const int code = CombiBoilerTypeCode(D); code > 0)
                    io.integer(u"Combi-Boiler-Type", code);
            if (D.isSolidFuelBoiler() || D.isRangeCookerBoiler()) {
                io.fixed(u"Case-Heat-Emission", D.RangeCookerEmissionFactor, 3);
                io.fixed(u"Heat-Transfer-To-Water", D.RangeCookerHeatTransferToWater, 3);
                io.integer(u"Solid-Fuel-Boiler-Type", D.SolidFuelBoilerTypeToXML());
            }
        }
        // Room heaters keep declared values in fields of their own and have their own flag for
        // them, so this block does not depend on the boiler's efficiency source.
        if (v.RoomHeaterDeclaredValues && group == Group::id_Room &&
            D.PrimaryRoomHeatingUseManuSEDBUK) {
            const QString makeModel =
                MakeAndModel(D.PrimaryRoomHeatingBoilerMake, D.PrimaryRoomHeatingBoilerModel);
            const QString method = HeaterTestMethodName(D.PrimaryRoomHeaterTestMethod);
            if (v.MainDeclaredValuesGroup) {
                io.group(u"Main-Heating-Declared-Values", [&] {
                    io.text(u"Make-Model", makeModel, XmlTrim::Yes);
                    io.text(u"Test-Method", method, XmlTrim::Yes);
                    io.fixed(u"Efficiency", D.PrimaryRoomHeatingDeclaredSEDBUK, 2);
                });
            } else {
                io.text(u"Main-Heating-Make-Model", makeModel, XmlTrim::Yes);
                io.text(u"Main-Heating-Test-Method", method, XmlTrim::Yes);
                io.fixed(u"Main-Heating-Efficiency", D.PrimaryRoomHeatingDeclaredSEDBUK, 2);
            }
        }
        MainHeatingCode(D, community);
        // A community scheme's fuels are written with its heat sources in CommunityHeatingSystem,
        // so no main fuel is named here.
        if (!community)
            io.integer(u"Main-Fuel-Type", FuelCode(mainFuel));
        io.integer(u"Main-Heating-Control", D.PrimeControlXMLCode);

        if (wet) {
            io.integer(
                u"Heat-Emitter-Type",
                HeatEmitterCode(D.WetHeatingEmitter, D.getAB(BoolValue::UnderfloorWithRadiators)));
            // The pump's age is written from SAP 2012 on, or for every version where the variant
            // says so: 2 for a pump of 2013 or later, else 1.
            if (v.PumpAgeForEveryVersion || IsSap2012OrLater(D.getSAPVersion()))
                io.integer(u"Central-Heating-Pump-Age",
                           D.getAB(BoolValue::Pump2013OrLater) ? 2 : 1);
            if (v.ProductIndexesAndEmitters) {
                if (heatPump)
                    io.text(u"MCS-Installed-Heat-Pump",
                            BoolToLowerText(D.getAB(BoolValue::MCSInstalledHeatPump)));
                // A controller counts when it has a record with an index above 0; a record with
                // index 0 writes nothing. The same holds for the time and temperature zone control
                // below.
                if (D.CompensatingHeatingControl && D.CompensatingHeatingControl->Index > 0)
                    io.integer(u"Compensating-Controller-Index-Number",
                               D.CompensatingHeatingControl->Index);
                if (D.TTZCHeatingControl && D.TTZCHeatingControl->Index > 0)
                    io.integer(u"TTZC-Index-Number", D.TTZCHeatingControl->Index);
            }
            if (const int underfloor = UnderfloorEmitterCode(D.WetHeatingEmitter); underfloor > 0)
                io.integer(u"Underfloor-Heat-Emitter-Type", underfloor);
        }
        // Held as a lambda because its place differs: right after the wet system's elements, or at
        // the very end of the group with EmittersLast. The two calls test EmittersLast in opposite
        // senses, so the elements cannot appear twice.
        const auto emitters = [&] {
            io.text(u"Emitter-Temperature", D.getAS(StringValue::EmitterFlowTemperature),
                    XmlTrim::Yes);
            const QString heaters = D.getAS(StringValue::DatabaseStorageHeaters);
            if (!heaters.isEmpty())
                io.group(u"Storage-Heaters", [&] {
                    // The heaters are one text with ¬ between heaters and | between fields:
                    // "2|123|true¬1|45|false" writes two groups, the first with number 2, index
                    // 123 and retention true. An empty entry ends the loop, so a trailing ¬ adds
                    // no group, and nothing after an empty entry is written. Missing fields give
                    // empty texts.
                    for (const QString& entry : heaters.split(QStringLiteral("¬"))) {
                        if (entry.trimmed().isEmpty())
                            break;
                        const QStringList fields = entry.split(u'|');
                        io.group(u"Storage-Heater", [&] {
                            io.text(u"Number-Of-Heaters", fields.value(0), XmlTrim::Yes);
                            io.text(u"Index-Number", fields.value(1), XmlTrim::Yes);
                            io.text(u"High-Heat-Retention", fields.value(2), XmlTrim::Yes);
                        });
                    }
                });
        };
        if (v.ProductIndexesAndEmitters && !v.EmittersLast)
            emitters();
        // Flue elements belong to wet and warm air systems; micro-CHP and electric boilers are
        // left out even though they may be in the wet group.
        if ((wet || group == Group::id_WarmAir) && !D.isMicroCHP() && !D.isElectricBoilers()) {
            io.integer(u"Main-Heating-Flue-Type", MainHeatingFlueTypeCode(D.zFlueTypeV98));
            io.text(u"Is-Flue-Fan-Present", BoolToLowerText(D.SEDBUKFannedFlue));
        }
        if (HasPumpElements(group)) {
            io.text(u"Is-Central-Heating-Pump-In-Heated-Space",
                    BoolToLowerText(D.PumpInHeatedSpace));
            io.text(u"Is-Oil-Pump-In-Heated-Space", BoolToLowerText(D.OilPumpInHeatedSpace));
            io.text(u"Is-Interlocked-System", BoolToLowerText(D.BoilerInterlock));
            // The value is the same in all variants, but the element's name is the variant's.
            io.text(v.DelayedStartElement,
                    BoolToLowerText(D.GlobalPrimHeatingControl.HasDelayedStartThermostat));
        }
        if (v.CompensationFlag)
            io.text(u"Has-Load-Or-Weather-Compensation",
                    BoolToLowerText(D.CombiWithLoadCompensator || D.CombiWithWeatherCompensator));
        // The fuel feed is worked out from the boiler's type name, so a changed name can change
        // the code.
        if (D.isSolidFuelBoiler())
            io.integer(u"Boiler-Fuel-Feed", BoilerFuelFeedCode(D.PrimeTypeName));
        if (FuelGroupOf(mainFuel) == FuelGroups::id_Solid)
            io.text(u"Is-Main-Heating-HETAS-Approved",
                    BoolToLowerText(D.isHETASPrimSolidFuelRoomHeater));
        // The temperature is passed over when the CPSU counts as having no storage, the same test
        // that keeps the store elements out in Run.
        if (D.HotWaterSource == Source::id_HotWaterCPSU &&
            !HasNoHotWaterStorage(D.HotWaterSource, D.CombiBoilerType,
                                  D.TankVolumeRealToUseInCalculation, 0))
            io.integer(u"Electric-CPSU-Operating-Temperature", D.CPSUOpTemp);
        if (wet || heatPump) {
            // Later steps overrule earlier ones. Load compensation gives 1 and wins over weather
            // compensation with 2; for instance weather compensation raised to enhanced gives 3,
            // and a database controller of type 1 on top gives 4. Without any of them 0 is still
            // written.
            int compensation = D.CombiWithLoadCompensator      ? 1
                               : D.CombiWithWeatherCompensator ? 2
                                                               : 0;
            // Enhancement raises an existing compensation and is nothing by itself: with neither
            // load nor weather compensation the code stays 0.
            if (compensation > 0 && D.getAB(BoolValue::EnhancedLoadCompensator))
                compensation = 3;
            // Code 4 needs a variant that knows it, a record with an index above 0 and controller
            // type 1 or 3; it does not need the load or weather flags.
            const THeatingControl* compensator = D.CompensatingHeatingControl.get();
            if (v.CompensatingControllerCode && compensator && compensator->Index > 0 &&
                (compensator->ControllerType == 1 || compensator->ControllerType == 3))
                compensation = 4;
            io.integer(u"Load-Or-Weather-Compensation", compensation);
        }
        if (HasPumpElements(group) && D.getAB(BoolValue::ModulatingBoiler))
            io.text(u"Burner-Control", QStringLiteral("3"));
        if (declared) {
            // The edition matters for gas and oil boilers: edition 1 gives 2, edition 2 gives 3
            // and any other gives 1. Other declared boilers keep 1.
            int type = 1;
            if (D.isGasOrOilerBoiler()) {
                const int edition = D.getAI(IntValue::MainBoilerSEDBUKEdition);
                type = edition == 1 ? 2 : edition == 2 ? 3 : 1;
            }
            io.integer(u"Efficiency-Type", type);
        }
        const bool fghrs = D.getAB(BoolValue::FGHRSPresent);
        io.text(u"Has-FGHRS", BoolToLowerText(fghrs));
        if (fghrs) {
            // The index element accompanies every "true" above, with 0 standing in when the system
            // has no record.
            io.integer(u"FGHRS-Index-Number", D.FGHRSystem ? D.FGHRSystem->Index : 0);
            // The array is written when the recovery unit's record says it has a photovoltaic
            // module; a dwelling without that record has no array here, whatever array values are
            // stored.
            if (D.FGHRSystem && D.FGHRSystem->PhotovoltaicModule == 1)
                io.group(u"FGHRS-Energy-Source", [&] {
                    io.group(u"PV-Arrays", [&] {
                        // The array's values are those stored for the recovery unit on D, not the
                        // arrays of the dwelling's energy sources, but they are coded by the same
                        // functions.
                        SapPvArrayFields array = SapPvArrayOf(
                            D.getAI(IntValue::FGHRSPVDirection), D.getAI(IntValue::FGHRSPVPitch),
                            D.getAI(IntValue::FGHRSPVMeterConnection),
                            D.getAI(IntValue::FGHRSPVOvershading),
                            D.getAR(RealValue::FGHRSPVPeakPower),
                            PvArrayElementsOf(D, m_register, m_schema));
                        TransferSapPvArray(io, array);
                    });
                });
        }
        // Group form of the declared values held back above. The efficiency comes first here, and
        // the test method is written as an empty element.
        if (declared && v.MainDeclaredValuesGroup)
            io.group(u"Main-Heating-Declared-Values", [&] {
                io.fixed(u"Efficiency", D.DeclaredSEDBUK, 2);
                io.text(u"Make-Model", MakeAndModel(D.BoilerMake, D.BoilerModel), XmlTrim::Yes);
                io.empty(u"Test-Method");
            });
        if (v.ProductIndexesAndEmitters && v.EmittersLast)
            emitters();
    });
}

void HeatingWriter::MainHeatingCode(const TSAP_V99_Dwelling& D, bool Community) {
    const SourceOfBoilerEffs source = D.SourceOfBoilerEff;
    // A system code describes heating without product data. With a database record or a declared
    // efficiency the code is left out, since the index or the declared values identify the
    // product.
    const bool bySource = source == SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs ||
                          source == SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault ||
                          source == SourceOfBoilerEffs::id_NotNeededSourceOfBoilerEffs;
    if (Community && v.CommunityHeatingCode) {
        // SAP Table 4a: a scheme with a heat pump 304, else with CHP 302, else on boilers 301.
        const StringList<>& dhw = D.DHWOnlyCommunityHeatingHeatSourceCollection;
        const StringList<>& main = D.CommunityHeatingHeatSourceCollection;
        // The sources of the hot-water-only scheme and of the main scheme count alike: a CHP in
        // the first list gives 302 even if the second has boilers alone, and a heat pump in either
        // gives 304 whatever else is present.
        io.integer(u"Main-Heating-Code", HasHeatPumpHeatSource(dhw) || HasHeatPumpHeatSource(main)
                                             ? 304
                                         : HasCHPHeatSource(dhw) || HasCHPHeatSource(main) ? 302
                                                                                           : 301);
        return;
    }
    // A community scheme gets here when the variant has no codes for it, and then no code is
    // written.
    if (bySource && !Community)
        io.integer(u"Main-Heating-Code", D.GlobalPrimeHeatingSystem.XMLSystemCode);
}

void HeatingWriter::SecondaryHeating() {
    const SecondaryHeatingNames secondary = d.SecondaryHeatingToUseInCalculation();
    // The category is written even when there is no secondary heating, as the one element that
    // says so; everything after it needs a heater.
    io.integer(u"Secondary-Heating-Category", d.HeatingSystemGroupToXML(secondary.Group));
    if (secondary.Group == Group::id_UndefinedHeatingSystemGroup)
        return;
    // Declared values give data source 2 and bring make, model, test method and efficiency;
    // otherwise the source is 3 and a system code takes their place.
    const bool declared = d.SecondHeatingUseManuSEDBUK;
    io.integer(u"Secondary-Heating-Data-Source", declared ? 2 : 3);
    if (!declared)
        io.integer(u"Secondary-Heating-Code", d.GlobalSecondSystem.XMLSystemCode);
    io.integer(u"Secondary-Fuel-Type",
               FuelCode(ResolvedFuel(d.SecondaryFuel, secondary.FuelName).OffPeak));
    if (!declared)
        return;
    const QString makeModel = MakeAndModel(d.SecondHeatingBoilerMake, d.SecondHeatingBoilerModel);
    const QString method = HeaterTestMethodName(d.SecondHeaterTestMethod);
    // Both forms give the same values but in another order: the flue type goes before the group,
    // while in the flat form it comes last.
    if (v.SecondaryDeclaredValuesGroup) {
        io.integer(u"Secondary-Heating-Flue-Type", 5);
        io.group(u"Secondary-Heating-Declared-Values", [&] {
            io.fixed(u"Efficiency", d.SecondHeatingDeclaredSEDBUK, 2);
            io.text(u"Make-Model", makeModel, XmlTrim::Yes);
            io.text(u"Test-Method", method, XmlTrim::Yes);
        });
        return;
    }
    io.fixed(u"Secondary-Heating-Efficiency", d.SecondHeatingDeclaredSEDBUK, 2);
    io.text(u"Secondary-Heating-Make-Model", makeModel, XmlTrim::Yes);
    io.text(u"Secondary-Heating-Test-Method", method, XmlTrim::Yes);
    io.integer(u"Secondary-Heating-Flue-Type", 5);
}

void HeatingWriter::WaterFuelType() {
    // The first dwelling's hot water source alone decides, even when the second system heats the
    // water.
    switch (d.HotWaterSource) {
    case Source::id_HotWaterTank:
    case Source::id_HotWaterBoilerWithThermalStore:
    case Source::id_HotWaterCPSU:
        // A separate boiler for hot water has its own fuel, stored as a choice number. The variant
        // picks which of the two translations of that number applies, so the wrong one could name
        // another fuel.
        if (d.TankHeaterToUseInCalculation() == Heater::id_HotWaterOnlyBoiler) {
            const int choice = d.HotWaterOnlyBoilerFuel_id;
            io.integer(u"Water-Fuel-Type",
                       FuelCode(v.HotWaterOnlyBoilerChoices992 ? HotWaterOnlyBoilerFuelID992(choice)
                                                               : HotWaterOnlyBoilerFuelID(choice)));
        } else {
            // Any other tank heater is written with the main fuel, immersion heaters included.
            io.integer(u"Water-Fuel-Type", FuelCode(MainFuelOf(d)));
        }
        return;
    case Source::id_HotWaterCombiBoiler:
        io.integer(u"Water-Fuel-Type", FuelCode(MainFuelOf(d)));
        return;
    case Source::id_HotWaterMultiPoint:
        // The code is fixed for multipoint heaters; no stored fuel is looked at.
        io.integer(u"Water-Fuel-Type", 1);
        return;
    case Source::id_HotWaterInstantAtPointOfUse:
        // The heater's own fuel choice is resolved with the main fuel at hand in two forms, as
        // named and with on-peak read as off-peak.
        io.integer(u"Water-Fuel-Type",
                   FuelCode(InstWaterHeaterFuelID(d.InstWaterHeaterFuel, d.MainFuelOfRun().AsNamed,
                                                  MainFuelOf(d))));
        return;
    // Sources not listed, the community ones among them, write no water fuel.
    default:
        return;
    }
}

// Store supplies the volume and the declared loss factor; insulation, pipework, thermostat and
// timing are read from the first dwelling, even when Store is the second system's.
void HeatingWriter::HotWaterStore(const TSAP_V99_Dwelling& Store) {
    const Source source = d.HotWaterSource;
    const bool thermalStore = source == Source::id_HotWaterBoilerWithThermalStore;
    io.fixed(u"Hot-Water-Store-Size", Store.TankVolumeRealToUseInCalculation, 2);
    const double declaredLoss = Store.ManuDeclaredHotWaterTankLossFactorToUseInCalculation;
    // A declared loss factor above 0 gives source 2 and a loss figure. With 0 or less the source
    // is 3, and the insulation's type and thickness are written in place of the loss.
    io.integer(u"Hot-Water-Store-Heat-Loss-Source", declaredLoss > 0 ? 2 : 3);
    if (declaredLoss > 0) {
        // Box (47): the store's daily loss from the declared factor.
        io.fixed(u"Hot-Water-Store-Heat-Loss", v.StoreLossOfBox47 ? d.Box[47] : declaredLoss, 2);
    } else {
        // Only a jacket gives 2; any other insulation, an undefined one included, gives 1.
        io.integer(u"Hot-Water-Store-Insulation-Type",
                   d.HotWaterTankInsulationType == Jackets::id_Jacket ? 2 : 1);
        io.fixed(u"Hot-Water-Store-Insulation-Thickness", d.HotWaterTankInsulationThickness, 2);
    }
    if (thermalStore)
        io.text(u"Is-Thermal-Store-Near-Boiler",
                BoolToLowerText(d.ThermalStoreCoupling ==
                                ThermalStoreCouplings::id_CloseCoupledThermalStore));
    // Variants differ in kind here: one form writes a code from 1 to 4, the other a plain true or
    // false from a separate field.
    if (v.PrimaryPipeworkCode)
        io.integer(u"Primary-Pipework-Insulation",
                   PrimaryPipeworkCode(d.getAI(IntValue::PrimaryPipeworkInsulation)));
    else
        io.text(u"Is-Primary-Pipework-Insulated", BoolToLowerText(d.InsulatedPrimary));
    if (thermalStore || source == Source::id_HotWaterCPSU)
        io.text(u"Is-Thermal-Store-Or-CPSU-In-Airing-Cupboard",
                BoolToLowerText(d.ThermalStoreOrCPSUInAiringCupboard));
    io.text(u"Has-Cylinder-Thermostat", BoolToLowerText(d.zCylinderStat));
    io.text(u"Is-Cylinder-In-Heated-Space", BoolToLowerText(d.CylinderInHeatedSpace));
    io.text(u"Is-Hot-Water-Separately-Timed", BoolToLowerText(d.SeperateTimerForDHW));
}

void HeatingWriter::SolarHeating() {
    // Heaters at the point of use and multipoint heaters keep no store for a panel to warm, so the
    // solar elements are dropped for them unless the variant wants them for every source.
    if (!v.SolarForEveryWaterSource &&
        (d.HotWaterSource == Source::id_HotWaterInstantAtPointOfUse ||
         d.HotWaterSource == Source::id_HotWaterMultiPoint))
        return;
    // The flat form is passed on without a test of the panel area here, whereas the group form
    // below is left out without a panel.
    if (!v.SolarHeatingDetailsGroup) {
        SapSolarPanelFields solar = SapSolarPanelFieldsOf(d);
        TransferSapSolarPanel(io, solar);
        return;
    }
    // Written as a negated comparison so that an area that is not a number stops here too, along
    // with 0 and negative areas.
    if (!(d.SolarPannelArea > 0))
        return;
    SapSolarHeatingDetailsFields f;
    f.ApertureArea = d.SolarPannelArea;
    f.CollectorType = CollectorTypeCode(d.SolarCollectorType);
    f.CollectorDataSource = d.Solar_Panel_Collector_Data_Source;
    // The efficiency is stored as a fraction and written in per cent: 0.8 gives 80. A value of 0
    // or less counts as not entered and leaves the field as constructed, as with the two loss
    // coefficients below.
    if (d.SolarZeroLossEff > 0)
        f.ZeroLossEfficiency = d.SolarZeroLossEff * 100;
    if (d.SolarCollectorHeatLossCoef > 0)
        f.LinearHeatLossCoefficient = d.SolarCollectorHeatLossCoef;
    if (const double second = d.getAR(RealValue::SolarSecondOrderLossCoefficient); second > 0)
        f.SecondOrderHeatLossCoefficient = second;
    f.Orientation = CompassDirectionCode(d.SolarTankDirection);
    // The pitch enumerator's integer is used as the code, unlike the orientation and overshading,
    // which are translated.
    f.Pitch = static_cast<int>(d.SolarPannelPitch);
    f.Overshading = CollectorOvershadingCode(d.SolarPannelsOvershading);
    f.HasSolarPoweredPump = d.SolarPoweredPump;
    // The stored flag has the opposite sense: a separate solar cylinder means the cylinder is not
    // combined.
    f.IsCombinedCylinder = !d.SeparateSolarCylinder;
    f.StoreVolume = d.SolarTankVolume;
    f.ShowerTypes = d.getAI(IntValue::ShowerTypes);
    TransferSapSolarHeatingDetails(io, f);
}

void HeatingWriter::WasteWaterHeatRecovery() {
    const bool present = d.getAB(BoolValue::WWHRSPresent);
    // The row is the system and the columns are its showers with and without a bath. The order
    // must match that of the systems, since both forms below pair them by position.
    const SapWwhrsShowerFields showers[2] = {{d.getAI(IntValue::WWHRSSystem1ShowersWithBath),
                                              d.getAI(IntValue::WWHRSSystem1ShowersWithoutBath)},
                                             {d.getAI(IntValue::WWHRSSystem2ShowersWithBath),
                                              d.getAI(IntValue::WWHRSSystem2ShowersWithoutBath)}};
    const int rooms = d.getAI(IntValue::WWHRSRoomsWithBathOrShower);
    // The flat form is written even without heat recovery, with its flag false; the group form
    // then writes nothing.
    if (!v.WwhrsGroups) {
        SapFlatWwhrsFields f;
        f.HasWwhrs = present;
        // A system without its record has no index number to give: schema 15 writes 0, the
        // SAP-Report leaves its element out.
        if (d.WWHRSystem1)
            f.Index1 = IndexOrZero(d.WWHRSystem1->Index);
        else if (v.WwhrsIndexesAlways)
            f.Index1 = 0;
        if (d.WWHRSystem2)
            f.Index2 = IndexOrZero(d.WWHRSystem2->Index);
        else if (v.WwhrsIndexesAlways)
            f.Index2 = 0;
        f.RoomsWithBathOrShower = rooms;
        f.System1 = showers[0];
        f.System2 = showers[1];
        TransferSapFlatWwhrs(io, f);
        return;
    }
    if (!present)
        return;
    const TWWHR* systems[2] = {d.WWHRSystem1.get(), d.WWHRSystem2.get()};
    SapInstantaneousWwhrsFields instantaneous;
    instantaneous.RoomsWithBathOrShower = rooms;
    SapStorageWwhrsFields storage;
    storage.TotalShowersAndBaths = d.getAI(IntValue::WWHRSBathsAndShowers);
    storage.BathsAndShowersToWwhrs = d.getAI(IntValue::WWHRSBathsAndShowersRouted);
    storage.StoreVolume = d.getAR(RealValue::WWHRSDedicatedStorageVolume);
    // Systems are sorted by kind, 1 instantaneous and 2 storage; a missing record or another kind
    // is passed over. The showers stay with the original position: if system 1 is storage and
    // system 2 instantaneous, the single instantaneous entry takes showers[1].
    for (int i = 0; i < 2; ++i) {
        if (!systems[i])
            continue;
        if (systems[i]->WWHRInstantaneousOrStorage == 1)
            instantaneous.Systems.push_back({IndexOrZero(systems[i]->Index), showers[i]});
        else if (systems[i]->WWHRInstantaneousOrStorage == 2)
            storage.Indexes.push_back(IndexOrZero(systems[i]->Index));
    }
    // A group is written only when a system of its kind was found, so room counts and store
    // volumes alone do not produce one.
    if (!instantaneous.Systems.empty())
        TransferSapInstantaneousWwhrs(io, instantaneous);
    if (!storage.Indexes.empty())
        TransferSapStorageWwhrs(io, storage);
}

} // namespace

// The second system heats the water when four things agree: the flag for it, two main systems, a
// tank fed by the boiler and an existing second dwelling. If one fails, the dwelling itself is
// returned, so the result is never null. The pointer does not pass ownership and is good as long
// as Dwelling lives.
TSAP_V99_Dwelling* SapHotWaterDwelling(TSAP_V99_Dwelling& Dwelling) {
    TSAP_V99_Dwelling& d = Dwelling;
    if (d.getAB(BoolValue::HotWaterFromSecondMainSystem) &&
        d.getAB(BoolValue::TwoMainHeatingSystems) &&
        d.TankHeaterToUseInCalculation() == Heater::id_BoilerFeedz &&
        d.SecondMainHeatingSAP_V99_Dwelling)
        return d.SecondMainHeatingSAP_V99_Dwelling.get();
    return &d;
}

void WriteSapHeatingGroup(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling,
                          const TSAP_V99_Dwelling& HotWater, SapHeatingGroup Group,
                          const SapHeatingVariant& Variant) {
    // The register comes from the dwelling, and the schema stays at its SAP-Report default; here
    // Variant alone carries the differences of the caller's document.
    HeatingWriter writer(Io, Dwelling, LodgementRegisterOf(Dwelling), Variant);
    switch (Group) {
    case SapHeatingGroup::CommunityHeatingSystems:
        // Writes the systems without the "SAP-Community-Heating-Systems" element around them,
        // which Run adds itself; the caller must open the enclosing group.
        writer.CommunityHeatingSystems();
        return;
    case SapHeatingGroup::MainHeatingDetails:
        writer.MainHeatingDetails();
        return;
    case SapHeatingGroup::HotWaterStore:
        // None of Run's tests for a store are made on this path, so the caller decides whether
        // there is a store to write. HotWater is used by this group and ignored by the others.
        writer.HotWaterStore(HotWater);
        return;
    case SapHeatingGroup::SolarHeating:
        writer.SolarHeating();
        return;
    case SapHeatingGroup::WasteWaterHeatRecovery:
        writer.WasteWaterHeatRecovery();
        return;
    case SapHeatingGroup::WaterFuelType:
        writer.WaterFuelType();
        return;
    case SapHeatingGroup::ImmersionElements:
        writer.ImmersionElements();
        return;
    }
}

const SapHeatingVariant& SapHeatingVariantOf(LodgementRegister Register, LodgementSchema Schema) {
    // Tested first, so that schema 15 has one variant for all registers; Northern Ireland's
    // variant applies to other schemas.
    if (Schema == LodgementSchema::Schema15)
        return kSchema15Heating;
    return Register == LodgementRegister::NorthernIreland ? kNorthernIrelandHeating
                                                          : kStandardHeating;
}

void WriteSapHeating(XmlWritingIo& Io, TSAP_V99_Dwelling& Dwelling, LodgementRegister Register,
                     LodgementSchema Schema) {
    // Found before the writing, because Run takes the store, thermal store and combi details from
    // this dwelling.
    TSAP_V99_Dwelling* hotWater = SapHotWaterDwelling(Dwelling);
    HeatingWriter(Io, Dwelling, Register, SapHeatingVariantOf(Register, Schema), Schema)
        .Run(*hotWater);
    // The choice is also left on the dwelling, which is why Dwelling is not const. It may point to
    // the dwelling itself, so code following it must not expect a separate object.
    Dwelling.ObjectToUseForHotwater = hotWater;
}
