// The SAP-Heating element of the SAP XML import: the water heating, the store and cylinder,
// solar water heating, community heating and waste-water heat recovery, in the document's
// reading order with the main and secondary heating; and the hot water settings derived at the
// end of the import.

#include "epc/import/SapXmlImportSteps.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/ProductLookups.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/HeatNetworkRecord.h"
#include "sapmodel/products/HeatRecoveryRecords.h"

namespace {

using Source = HotWaterSources;
using Heater = HotWaterHeatings;

// Takes the store, cylinder and primary pipework values from the SAP-Heating children as they
// stand. Some of them are provisional: ReadHeating overwrites volume, insulation thickness and
// thermostat for report type 2, and SetHotWaterFromWaterHeatingCode may later replace volume,
// loss, insulation, timer and heated-space values once the boiler is known.
void ReadStoreAndCylinder(const SapXmlChildren& h, TSAP_V99_Dwelling& d) {
    const int store = h.whole(u"Thermal-Store");
    // 2 is a hot-water-only store and 3 an integrated one; every other number becomes undefined.
    // Water heating code 901 depends on that, as it turns a plain tank into a boiler with thermal
    // store only when the type is not undefined.
    d.ThermalStoreType = store == 2   ? ThermalStoreTypes::id_HotWaterOnlyThermalStoreType
                         : store == 3 ? ThermalStoreTypes::id_IntegratedThermalStoreType
                                      : ThermalStoreTypes::id_UndefinedThermalStoreType;
    d.DwellingHasFixedAirConditioning = h.yes(u"Has-Fixed-Air-Conditioning");
    d.SetAI(IntValue::XMLImmersionHeatingType, h.trunc(u"Immersion-Heating-Type"));
    d.HeatPumpSupplementedByImmersion = h.flag(u"Is-Heat-Pump-Assisted-By-Immersion");
    // One element fills two settings, so the summer immersion answer is the same for the ordinary
    // cylinder and for micro-CHP.
    d.SummerImmersionHeater = d.MicroCHPHasSummerImmersion = h.flag(u"Is-Immersion-For-Summer-Use");
    d.TankVolumeRealUserEntered = h.real(u"Hot-Water-Store-Size");
    d.SetAR(RealValue::StoreHeatExchangerArea, h.real(u"Hot-Water-Store-Heat-Transfer-Area"));
    d.SetAI(IntValue::XMLStoreHeatLossSource, h.whole(u"Hot-Water-Store-Heat-Loss-Source"));
    // A negative loss is raised to 0, so the declared loss factor is never below zero.
    d.ManuDeclaredHotWaterTankLossFactorUserEntered =
        std::max(0.0, h.real(u"Hot-Water-Store-Heat-Loss"));
    d.HotWaterTankInsulationType =
        h.whole(u"Hot-Water-Store-Insulation-Type") == 1 ? Jackets::id_Foam : Jackets::id_Jacket;
    d.HotWaterTankInsulationThickness = h.real(u"Hot-Water-Store-Insulation-Thickness");
    const int pipework = h.whole(u"Primary-Pipework-Insulation");
    // The stored number is not the document's own: 4 becomes 1, 2 and 3 stay as they are, and
    // everything else, 1 included, becomes 0.
    d.SetAI(IntValue::PrimaryPipeworkInsulation, pipework == 2   ? 2
                                                 : pipework == 3 ? 3
                                                 : pipework == 4 ? 1
                                                                 : 0);
    d.ThermalStoreCoupling = h.flag(u"Is-Thermal-Store-Near-Boiler")
                                 ? ThermalStoreCouplings::id_CloseCoupledThermalStore
                                 : ThermalStoreCouplings::id_LooseCoupledThermalStore;
    // Used again for water heating code 901, where a thermal store or CPSU in the airing cupboard
    // also counts as a cylinder in heated space.
    d.ThermalStoreOrCPSUInAiringCupboard = h.flag(u"Is-Thermal-Store-Or-CPSU-In-Airing-Cupboard");
    d.InsulatedPrimary = h.flag(u"Is-Primary-Pipework-Insulated");
    d.zCylinderStat = h.flag(u"Has-Cylinder-Thermostat");
    d.CylinderInHeatedSpace = h.flag(u"Is-Cylinder-In-Heated-Space");
    // The one timing answer goes to both the hot water timer and the store or CPSU timer. For a
    // CPSU the second is copied from the first again at the end of the import.
    d.SeperateTimerForDHW = d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore =
        h.flag(u"Is-Hot-Water-Separately-Timed");
}

// Solar water heating and the shower types: children of Solar (the SAP-Report's
// Solar-Heating-Details, or SAP-Heating itself in the flat documents).
void ReadSolarWaterHeating(const SapXmlChildren& s, TSAP_V99_Dwelling& d) {
    using C = SolarCollectorTypes;
    // The collector type has to be set before the zero-loss efficiency, because the default
    // efficiency is chosen by it.
    d.SolarPannelArea = s.real(u"Solar-Panel-Aperture-Area");
    const int type = s.whole(u"Solar-Panel-Collector-Type");
    d.SolarCollectorType = type == 2   ? C::id_FlatPannelSolarCollectorType
                           : type == 3 ? C::id_EvacTubeSolarCollectorType
                                       : C::id_UnglazedCollectorType;
    d.Solar_Panel_Collector_Data_Source = s.whole(u"Solar-Panel-Collector-Data-Source");
    const QString zeroLoss = s.text(u"Solar-Panel-Collector-Zero-Loss-Efficiency");
    // The document gives a percentage and the dwelling keeps a fraction, so 80 becomes 0.8. The
    // text is tested rather than the number, so that a missing value, which takes the default for
    // the collector type, differs from a stated 0.
    if (!zeroLoss.isEmpty())
        d.SolarZeroLossEff = RealFromXmlText(zeroLoss) / 100;
    else
        d.SolarZeroLossEff = d.SolarCollectorType == C::id_EvacTubeSolarCollectorType     ? 0.6
                             : d.SolarCollectorType == C::id_FlatPannelSolarCollectorType ? 0.75
                                                                                          : 0.9;
    // Schema 15 names the linear coefficient the heat loss rate.
    d.SolarCollectorHeatLossCoef =
        s.has(u"Solar-Panel-Collector-Linear-Heat-Loss-Coefficient")
            ? s.real(u"Solar-Panel-Collector-Linear-Heat-Loss-Coefficient")
            : s.real(u"Solar-Panel-Collector-Heat-Loss-Rate");
    d.SetAR(RealValue::SolarSecondOrderLossCoefficient,
            s.real(u"Solar-Panel-Collector-Second-Order-Heat-Loss-Coefficient"));
    d.SolarTankDirection = SolarDirectionFromXml(s.whole(u"Solar-Panel-Collector-Orientation"),
                                                 SolarTankDirections::id_NorthSolarTankDirection);
    const int pitch = s.whole(u"Solar-Panel-Collector-Pitch");
    // The range check guards the cast to the enumeration. A pitch outside 0 to 5 leaves the value
    // the dwelling already had, which comes from the copy of the caller's dwelling.
    if (pitch >= 0 && pitch <= 5)
        d.SolarPannelPitch = static_cast<SolarPannelPitchs>(pitch);
    const int shading = s.whole(u"Solar-Panel-Collector-Overshading");
    // The scale runs the other way round in the dwelling: 1 becomes 3, 2 stays 2 and 3 becomes 1.
    // Codes outside 1 to 3 give 0.
    d.SolarPannelsOvershading = shading >= 1 && shading <= 3 ? 4 - shading : 0;
    d.SolarPoweredPump = s.flag(u"Has-Solar-Powered-Pump");
    // The sense is inverted: the document says whether the solar store is combined with the
    // cylinder, the dwelling whether it is separate.
    d.SeparateSolarCylinder = !s.flag(u"Is-Solar-Store-Combined-Cylinder");
    d.SolarTankVolume = s.real(u"Solar-Store-Volume");
    d.SetAI(IntValue::ShowerTypes, s.whole(u"Shower-Types"));
}

// Reads one community system into one of two parallel sets of settings: use 2 fills the
// hot-water-only network, uses 1 and 3 the main one. When two systems in a document fall in the
// same set, the later one overwrites the earlier.
void ReadCommunityHeatingSystem(const QString& Namespace, const XmlElement& System,
                                SapXmlImportContext& Context) {
    TSAP_V99_Dwelling& d = Context.Dwelling;
    const SapXmlChildren c(&System, Namespace);
    const int use = c.whole(u"Community-Heating-Use");
    // A system with another use is skipped before anything is written, so it cannot disturb a
    // network already read.
    if (use != 1 && use != 2 && use != 3)
        return;
    const bool hotWaterOnly = use == 2;
    const int distribution =
        CommunityHeatDistSystemFromXML(c.whole(u"Community-Heating-Distribution-Type"));
    const double lossFactor = c.real(u"Community-Heating-Distribution-Loss-Factor");
    // This is a reference to the dwelling's own pointer, so creating the network or passing it to
    // the product lookup below acts directly on the dwelling.
    std::unique_ptr<TComHeatingNetwork>& network =
        hotWaterOnly ? d.DHWOnlyHeatNetwork : d.HeatNetwork;
    if (hotWaterOnly) {
        d.DHWOnlyComunityHeatDistSystem = distribution;
        d.SetAR(RealValue::DHWOnlyDistributionLossFactor, lossFactor);
        // Charging linked to heat use is method 2, otherwise 1. It is stored only for the
        // hot-water-only network.
        d.SetAI(IntValue::DHWOnlyChargingMethod, c.flag(u"Charging-Linked-To-Heat-Use") ? 2 : 1);
    } else {
        d.ComunityHeatDistSystem = distribution;
        d.SetAR(RealValue::CommunityDistributionLossFactor, lossFactor);
        // Marks the main heating as a community scheme. SetFromWaterHeatingCode compares this
        // group when code 901 has to decide where the hot water comes from.
        d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
        d.PrimeSubGroupName = QStringLiteral("All");
        d.PrimeTypeName = QStringLiteral("All");
    }
    // An existing network object is reused, so its index is put back to -1 first. Otherwise an
    // index from the copied dwelling would survive when this document describes its own heat
    // sources.
    if (!network)
        network = std::make_unique<TComHeatingNetwork>();
    network->Index = -1;
    const int index = c.whole(u"Heat-Network-Index-Number");
    // Without an index of 1 or more the sources come from the document's own
    // Community-Heat-Sources; with one they come from the product record, and the document's
    // sources are not read. Both ways fill the same sources string.
    if (index < 1) {
        if (hotWaterOnly)
            ReadDHWOnlyHeatSources(Namespace, c.child(u"Community-Heat-Sources"), d, Context);
        else
            ReadSpaceHeatingHeatSources(Namespace, c.child(u"Community-Heat-Sources"), d, Context);
    } else {
        network->Index = index;
        const int line =
            hotWaterOnly ? StringValue::DHWOnlyHeatNetworkLine : StringValue::HeatNetworkLine;
        const int sources =
            hotWaterOnly ? StringValue::DHWOnlyHeatNetworkSources : StringValue::HeatNetworkSources;
        getComHeatingNetworkFromIndex(network, line, index, d, ProductLookupMessages::Show);
        // The lookup receives the owning pointer by reference, so the pointer is tested again
        // before it is dereferenced.
        if (network)
            HeatNetworkSourcesToWorksheet(*network, sources, d);
    }
    const QString cylinder = c.text(u"Is-Community-Heating-Cylinder-In-Dwelling");
    // A missing element leaves the earlier answer alone; one that is there gives true only for the
    // exact text "true".
    if (!cylinder.isEmpty())
        d.ComunityHeatHotWaterCylInHousez = cylinder == QLatin1String("true");
}

// The seven values of the instantaneous systems, from SAP-Heating or Instantaneous-WWHRS.
void ReadInstantaneousWwhrs(const SapXmlChildren& w, TSAP_V99_Dwelling& d) {
    // Both system objects must exist before this runs, as they are dereferenced without a test;
    // ReadWasteWaterHeatRecovery creates them first.
    d.WWHRSystem1->Index = w.whole(u"WWHRS-Index-Number1");
    d.WWHRSystem2->Index = w.whole(u"WWHRS-Index-Number2");
    d.SetAI(IntValue::WWHRSRoomsWithBathOrShower, w.whole(u"Rooms-With-Bath-And-Or-Shower"));
    d.SetAI(IntValue::WWHRSSystem1ShowersWithBath,
            w.whole(u"Mixer-Showers-With-System1-With-Bath"));
    d.SetAI(IntValue::WWHRSSystem1ShowersWithoutBath,
            w.whole(u"Mixer-Showers-With-System1-Without-Bath"));
    d.SetAI(IntValue::WWHRSSystem2ShowersWithBath,
            w.whole(u"Mixer-Showers-With-System2-With-Bath"));
    d.SetAI(IntValue::WWHRSSystem2ShowersWithoutBath,
            w.whole(u"Mixer-Showers-With-System2-Without-Bath"));
}

// The three places a document may describe heat recovery are read in turn, each overwriting what
// the one before it set. The product lookups wait until the end, so they use the final index of
// each system.
void ReadWasteWaterHeatRecovery(const QString& Namespace, const SapXmlChildren& h,
                                TSAP_V99_Dwelling& d) {
    // Both systems are created if needed and set to -1, meaning no product. Without the reset, an
    // index from the copied dwelling would be looked up although this document names none.
    for (std::unique_ptr<TWWHR>* system : {&d.WWHRSystem1, &d.WWHRSystem2}) {
        if (!*system)
            *system = std::make_unique<TWWHR>();
        (*system)->Index = -1;
    }
    const bool has = h.flag(u"Has-WWHRS");
    // Writes false as well as true, which clears an earlier answer. The two container elements
    // below set it back to true by being there, whatever Has-WWHRS says.
    d.SetAB(BoolValue::WWHRSPresent, has);
    if (has)
        ReadInstantaneousWwhrs(h, d);
    if (const XmlElement* instantaneous = h.child(u"Instantaneous-WWHRS")) {
        d.SetAB(BoolValue::WWHRSPresent, true);
        ReadInstantaneousWwhrs(SapXmlChildren(instantaneous, Namespace), d);
    }
    if (const XmlElement* storage = h.child(u"Storage-WWHRS")) {
        const SapXmlChildren s(storage, Namespace);
        d.SetAB(BoolValue::WWHRSPresent, true);
        // A storage system takes the place of system 1, so its index replaces one read from the
        // instantaneous values. System 2 is left as it was.
        d.WWHRSystem1->Index = s.whole(u"WWHRS-Index-Number");
        d.SetAI(IntValue::WWHRSBathsAndShowers, s.whole(u"Total-Showers-And-Baths"));
        d.SetAI(IntValue::WWHRSBathsAndShowersRouted, s.whole(u"Baths-And-Showers-To-WWHRS"));
        d.SetAR(RealValue::WWHRSDedicatedStorageVolume, s.real(u"WWHRS-Store-Volume"));
    }
    // Only an index of 0 or more is looked up, so a system still at -1 is passed over.
    if (d.WWHRSystem1->Index >= 0)
        getWWHRSystemFromIndex(d.WWHRSystem1, StringValue::WWHRS1Line, d,
                               ProductLookupMessages::Show);
    if (d.WWHRSystem2 && d.WWHRSystem2->Index >= 0)
        getWWHRSystemFromIndex(d.WWHRSystem2, StringValue::WWHRS2Line, d,
                               ProductLookupMessages::Show);
}

} // namespace

// Turns each child of Sources into one text row and stores all the rows in the given string of the
// dwelling, replacing what was there. The two functions below choose the string, for hot water
// only or for space heating.
void ReadCommunityHeatSources(const QString& Namespace, const XmlElement* Sources,
                              TSAP_V99_Dwelling& Dwelling, int StringValueNumber,
                              SapXmlImportContext& Context) {
    // With no element the stored string keeps its value; an element without children stores an
    // empty string instead.
    if (Sources == nullptr)
        return;
    QStringList rows;
    for (const XmlElement* source = Sources->firstChild(); source; source = source->nextSibling()) {
        Context.countItem();
        const SapXmlChildren s(source, Namespace);
        const int kind = HeatSourceKindFromXML(s.whole(u"Heat-Source-Type"));
        const double fraction = s.real(u"Heat-Fraction");
        // The SAP-Report gives the heat and power efficiencies; schema 15 the overall
        // efficiency and a CHP's heat-to-power ratio.
        double ratio = 0;
        double overall = 0;
        // The overall efficiency form is used only when Heat-Efficiency is absent and Efficiency
        // is there. In any other case both results are worked out from the two efficiencies: heat
        // 50 and power 25 give a ratio of 2 and an overall figure of 75.
        if (!s.has(u"Heat-Efficiency") && s.has(u"Efficiency")) {
            ratio = s.real(u"CHP-Heat-To-Power-Ratio");
            overall = s.real(u"Efficiency");
        } else {
            const double heat = s.real(u"Heat-Efficiency");
            const double power = s.real(u"Power-Efficiency");
            ratio = Over(heat, power);
            overall = heat + power;
        }
        V98FuelsRecord fuel;
        GetFuelRecordByTable191Fuel(s.whole(u"Fuel-Type"), fuel);
        // A row has eight fields divided by "|": ratio, overall efficiency, heat fraction, source
        // kind, fuel ID, two zeros and an empty text. Readers of the string depend on this order,
        // so a field cannot be moved or dropped here alone.
        rows.append(QStringList{FormatFixed(ratio, 4), FormatFixed(overall, 4),
                                FormatFixed(fraction, 4), QString::number(kind),
                                QString::number(static_cast<int>(fuel.V98FuelID)),
                                FormatFixed(0, 4), FormatFixed(0, 4), QString()}
                        .join(QLatin1Char('|')));
    }
    // Rows are divided by "¬", which keeps them apart from the "|" between the fields.
    Dwelling.SetAS(StringValueNumber, rows.join(QStringLiteral("¬")));
}

void ReadDHWOnlyHeatSources(const QString& Namespace, const XmlElement* Sources,
                            TSAP_V99_Dwelling& Dwelling, SapXmlImportContext& Context) {
    ReadCommunityHeatSources(Namespace, Sources, Dwelling, StringValue::DHWOnlyHeatNetworkSources,
                             Context);
}

void ReadSpaceHeatingHeatSources(const QString& Namespace, const XmlElement* Sources,
                                 TSAP_V99_Dwelling& Dwelling, SapXmlImportContext& Context) {
    ReadCommunityHeatSources(Namespace, Sources, Dwelling, StringValue::HeatNetworkSources,
                             Context);
}

// Reads the whole SAP-Heating element into the context's dwelling. The report type must already be
// stored, since it selects the cylinder values below; ReadDocument reads the report header first.
// The hot water source is not settled here but by SetHotWaterFromWaterHeatingCode, from the codes
// stored in the next lines.
void ReadHeating(const QString& Namespace, const XmlElement& Heating,
                 SapXmlImportContext& Context) {
    TSAP_V99_Dwelling& d = Context.Dwelling;
    const SapXmlChildren h(&Heating, Namespace);
    d.SetAI(IntValue::XMLWaterHeatingCode, h.whole(u"Water-Heating-Code"));
    d.SetAI(IntValue::XMLWaterFuelType, h.whole(u"Water-Fuel-Type"));
    d.SetAI(IntValue::XMLWaterHeatingFuel, h.whole(u"Water-Heating-Fuel"));
    d.SetAB(BoolValue::RdSapHasCylinder, h.flag(u"Has-Hot-Water-Cylinder"));
    ReadSecondaryHeating(Namespace, Heating, d);
    ReadStoreAndCylinder(h, d);
    // Cleared before the building parts are read, which ReadDocument does after the heating.
    d.SetAB(BoolValue::JunctionsInListForm, false);
    const XmlElement* solar = h.child(u"Solar-Heating-Details");
    ReadSolarWaterHeating(solar ? SapXmlChildren(solar, Namespace) : h, d);

    if (const XmlElement* systems = h.child(u"SAP-Community-Heating-Systems")) {
        for (const XmlElement* system = systems->firstChild(); system;
             system = system->nextSibling()) {
            Context.countItem();
            ReadCommunityHeatingSystem(Namespace, *system, Context);
        }
    }
    ReadWasteWaterHeatRecovery(Namespace, h, d);
    d.SetAB(BoolValue::BothMainSystemsHeatWholeHouse,
            h.text(u"Main-Heating-Systems-Interaction") == QLatin1String("1"));
    d.SetAI(IntValue::XMLSecondaryHeatingType, h.whole(u"Secondary-Heating-Type"));

    d.SetAI(IntValue::XMLCylinderInsulationType, h.trunc(u"Cylinder-Insulation-Type"));
    // Report type 2 is the one whose building parts are read as RdSAP parts. Its cylinder values
    // come from elements of their own and replace what ReadStoreAndCylinder set, so this block has
    // to stay after that call.
    if (d.getAI(IntValue::XMLReportType) == 2) {
        d.TankVolumeRealUserEntered = h.trunc(u"Cylinder-Size");
        d.HotWaterTankInsulationThickness = h.trunc(u"Cylinder-Insulation-Thickness");
        d.zCylinderStat = h.yes(u"Cylinder-Thermostat");
    }

    // Unlike the community systems and the solar details, this element is required. Its entries
    // are read after the community systems, in document order.
    const XmlElement& details = RequireChild(&Heating, Namespace, u"Main-Heating-Details");
    for (const XmlElement* entry = details.firstChild(); entry; entry = entry->nextSibling()) {
        Context.countItem();
        ReadMainHeating(Namespace, *entry, Context);
    }
    SetSecondaryHeatingNames(d);
}

namespace {

// The fuel ID that SetTariffFuel recognises as standard-tariff electricity.
constexpr int kStandardTariff = 21;

// Sets source, heater, boiler and fuel together, so that no boiler or fuel chosen earlier stays
// behind with the new one. Callers pass -1 as Fuel where the code settles no fuel.
void SetHotWaterOnlyBoiler(TSAP_V99_Dwelling& d, int Boiler, int Fuel) {
    d.HotWaterSource = Source::id_HotWaterTank;
    d.TankHeater = Heater::id_HotWaterOnlyBoiler;
    d.HotWaterOnlyBoiler_id = Boiler;
    d.HotWaterOnlyBoilerFuel_id = Fuel;
}

// Sets the hot water source and, for most codes, the tank heater from the stored water heating
// code. A code without a case here changes nothing, so the dwelling keeps the source it had.
void SetFromWaterHeatingCode(TSAP_V99_Dwelling& d) {
    const int code = d.getAI(IntValue::XMLWaterHeatingCode);
    switch (code) {
    case 901: {
        d.TankHeater = Heater::id_BoilerFeedz;
        // The order decides when several tests hold: CPSU comes before community heating, and that
        // before a combi. A plain tank is what remains.
        if (d.isCPSUBoiler() || d.getAS(StringValue::XMLMainHeatingCode) == QLatin1String("192"))
            d.HotWaterSource = Source::id_HotWaterCPSU;
        else if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme)
            d.HotWaterSource = Source::id_HotWaterCommunityHeating;
        else if (TypeNameIsCombi(d.PrimeTypeName))
            d.HotWaterSource = Source::id_HotWaterCombiBoiler;
        else
            d.HotWaterSource = Source::id_HotWaterTank;
        // Overrides whichever source was chosen above. As it comes before the thermal store test,
        // a dwelling with this record does not become a boiler with thermal store.
        if (d.HeatPump2009)
            d.HotWaterSource = Source::id_HotWaterFromMicroCHPOrDBHeatPump;
        if (d.HotWaterSource == Source::id_HotWaterTank &&
            d.ThermalStoreType != ThermalStoreTypes::id_UndefinedThermalStoreType)
            d.HotWaterSource = Source::id_HotWaterBoilerWithThermalStore;
        const bool storeOrCpsu = d.HotWaterSource == Source::id_HotWaterBoilerWithThermalStore ||
                                 d.HotWaterSource == Source::id_HotWaterCPSU;
        // This only ever sets the answer to true; a cylinder already said to be in heated space
        // stays so.
        if (storeOrCpsu && d.ThermalStoreOrCPSUInAiringCupboard)
            d.CylinderInHeatedSpace = true;
        // The fraction is cut off, not rounded: a volume of 150.7 gives a size of 150.
        if (d.HotWaterSource == Source::id_HotWaterCPSU)
            d.CPSUCylSize = TruncToInt(d.TankVolumeRealUserEntered);
        break;
    }
    case 902:
        d.HotWaterSource = Source::id_HotWaterTank;
        d.TankHeater = Heater::id_BoilerFeedz;
        d.SetAB(BoolValue::HotWaterFromSecondaryHeating, true);
        break;
    case 903:
        d.HotWaterSource = Source::id_HotWaterTank;
        // Immersion type 1 is dual; every other number, a missing type included, is taken as
        // single.
        d.TankHeater = d.getAI(IntValue::XMLImmersionHeatingType) == 1
                           ? Heater::id_DualElecImmersion
                           : Heater::id_SingleElecImmersion;
        break;
    case 907:
    case 909:
        // Codes 907, 908 and 909 have no tank to heat, so TankHeater is left as it was.
        d.HotWaterSource = Source::id_HotWaterInstantAtPointOfUse;
        break;
    case 908:
        d.HotWaterSource = Source::id_HotWaterMultiPoint;
        break;
    case 911:
        SetHotWaterOnlyBoiler(d, 0, 0);
        break;
    case 912:
        SetHotWaterOnlyBoiler(d, 1, 1);
        break;
    case 913:
        SetHotWaterOnlyBoiler(d, 3, -1);
        break;
    case 914:
        d.HotWaterSource = Source::id_HotWaterTank;
        d.TankHeater = Heater::id_BoilerFeedz;
        d.SetAB(BoolValue::HotWaterFromSecondMainSystem, true);
        break;
    case 950:
        d.HotWaterSource = Source::id_HotWaterCommunityDHWOnly;
        d.TankHeater = Heater::id_BoilerFeedz;
        // Set for code 950 whatever the document says about the cylinder thermostat.
        d.zCylinderStat = true;
        break;
    default:
        if (code >= 921 && code <= 931) {
            // Codes 921 to 931 map in sequence to boilers 3 to 13; 924, for example, gives 6. The
            // fuel starts at -1 and stays so for 930 and 931.
            SetHotWaterOnlyBoiler(d, code - 918, -1);
            if (code <= 926) {
                // A water fuel with no choice among these boilers' fuels keeps the first one.
                d.HotWaterOnlyBoilerFuel_id = 0;
                // Two steps lead to the fuel choice: the document's fuel code gives a fuel record,
                // and that record's ID gives the position among these boilers' fuels. A negative
                // code skips the lookup and leaves choice 0.
                const int waterFuel = d.getAI(IntValue::XMLWaterFuelType);
                if (waterFuel >= 0)
                    d.HotWaterOnlyBoilerFuel_id = HotWaterOnlyBoilerFuelFromID992(
                        FuelRecordByXMLCodeV99(waterFuel).V98FuelID, 0);
            } else if (code <= 929) {
                d.HotWaterOnlyBoilerFuel_id = 3;
            }
        }
        break;
    }
}

// A standard-tariff fuel name becomes the off-peak tariff's own fuel name.
void SetTariffFuel(QString& FuelName, const QString& TariffFuelName) {
    // Any other fuel, such as gas or a fuel already on an off-peak tariff, keeps its name.
    if (static_cast<int>(FuelIDFromName(FuelName, true)) == kStandardTariff)
        FuelName = TariffFuelName;
}

} // namespace

// The last word on hot water: first the water heating code, then the tariff, then corrections from
// the main heating code and the boiler record. It needs the main heating, boiler and tariff in
// place, so ReadDocument calls it after every element has been read. The later blocks test
// HotWaterSource as the earlier ones left it, so their order matters.
void SetHotWaterFromWaterHeatingCode(TSAP_V99_Dwelling& d) {
    SetFromWaterHeatingCode(d);

    const QString& tariff = d.getAS(StringValue::ElectricityTariff);
    const int offPeak = static_cast<int>(FuelIDFromName(tariff, true));
    // Only tariffs with these four fuel IDs rename fuels; under any other tariff the names stay as
    // they were read.
    if (offPeak == 23 || offPeak == 25 || offPeak == 26 || offPeak == 50) {
        const QString tariffFuel = FuelRecordByFuelID(FuelIDFromName(tariff, false)).FuelName;
        SetTariffFuel(d.PrimeFuelName, tariffFuel);
        SetTariffFuel(d.SecondFuelName, tariffFuel);
        // Only immersion heating, code 903, is marked as off-peak here.
        if (d.getAI(IntValue::XMLWaterHeatingCode) == 903)
            d.OffPeakElecImmers = true;
        // The flag and the object are both tested, as the second system is a separate dwelling
        // that may not have been created.
        if (d.getAB(BoolValue::TwoMainHeatingSystems) && d.SecondMainHeatingSAP_V99_Dwelling)
            SetTariffFuel(d.SecondMainHeatingSAP_V99_Dwelling->PrimeFuelName, tariffFuel);
    }

    const int mainCode = WholeFromXmlText(d.getAS(StringValue::XMLMainHeatingCode));
    // A main heating code from 120 to 123 makes the source a CPSU even where the water heating
    // code chose something else, such as an immersion tank. The block below then corrects the
    // heater to match.
    if (mainCode >= 120 && mainCode <= 123)
        d.HotWaterSource = Source::id_HotWaterCPSU;
    if (d.HotWaterSource == Source::id_HotWaterCPSU) {
        d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = d.SeperateTimerForDHW;
        d.CylinderInHeatedSpace = true;
        // An operating temperature below 1 counts as not given and becomes 85; a higher one is
        // kept.
        if (d.CPSUOpTemp < 1)
            d.CPSUOpTemp = 85;
        d.TankHeater = Heater::id_BoilerFeedz;
    }
    // Taken after the CPSU correction, so a dwelling moved to CPSU by its main code is no longer
    // treated as a combi.
    const bool combi = d.HotWaterSource == Source::id_HotWaterCombiBoiler;
    if (combi && d.Boiler) {
        switch (d.Boiler->StoreType) {
        case 1:
            d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
            break;
        case 2:
            d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
            break;
        // Store type 3 keeps the combi type set earlier, whereas types outside 1 to 3 become an
        // instantaneous combi.
        case 3:
            break;
        default:
            d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
            break;
        }
        // Tests the resulting combi type, not the store type, so it also covers a boiler of store
        // type 3 whose type was already instantaneous.
        if (d.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeInstantCombi) {
            d.SeperateTimerForDHW = true;
            d.CylinderInHeatedSpace = true;
        }
    }
    // The boiler record's own store takes precedence over the document's cylinder: with 120 in the
    // document and 60 in the record, the volume becomes 60. The declared loss is set to 0 because
    // it belonged to the replaced cylinder, and the insulation follows the record. A record
    // without a store volume leaves the document's values in place.
    if ((combi || d.HotWaterSource == Source::id_HotWaterCPSU) && d.Boiler &&
        d.Boiler->StoreVol > 0) {
        d.TankVolumeRealUserEntered = d.Boiler->StoreVol;
        d.ManuDeclaredHotWaterTankLossFactorUserEntered = 0;
        d.HotWaterTankInsulationThickness = d.Boiler->InsThick;
        d.HotWaterTankInsulationType = Jackets::id_Foam;
        d.CylinderInHeatedSpace = true;
    }
}
