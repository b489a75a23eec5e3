// The special features, cooling, ventilation and renewables of the SAP XML import.

#include "epc/import/SapXmlImportSteps.h"

#include "core/text/NumberFormat.h"
#include "sap2012/ProductLookups.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelSearches.h"

#include <array>

namespace {

// The fuel of a product database fuel code; unidentified when no fuel has the code.
V98FuelIDs FuelIdOfTable191Fuel(int Code) {
    // The lookup fills the row by reference and its result is not tested, so a code without a fuel
    // travels on as the row's identifier instead of raising an error.
    V98FuelsRecord row;
    GetFuelRecordByTable191Fuel(Code, row);
    return row.V98FuelID;
}

// A V98FuelIDs number, not a fuel code from the XML: it is compared after FuelIdOfTable191Fuel has
// translated the code. A fuel with this number stands for electricity whose tariff is still to be
// filled in from the dwelling.
constexpr int kElectricityAnyTariff = 51;

// One special feature as read.
struct SpecialFeature {
    QString Description;
    double EnergySaved = 0;
    // Both fuel members hold the code as written in the XML. The callers translate it to a
    // V98FuelIDs before storing it.
    int SavedFuel = 0;
    double EnergyUsed = 0;
    int UsedFuel = 0;
    // Kept as text that is already formatted, because the rates are only ever joined into a row
    // string.
    QStringList AirChangeRates;
    double EmissionsSaved = 0;
    double EmissionsCreated = 0;
};

// Reads one feature without touching the dwelling, so the same code serves the first feature and
// the later ones, which are stored differently. A group that is absent leaves its members at zero
// or empty.
SpecialFeature ReadSpecialFeature(const QString& Namespace, const XmlElement& Element,
                                  SapXmlImportContext& Context) {
    SpecialFeature feature;
    const SapXmlChildren f(&Element, Namespace);
    feature.Description = f.text(u"Description");
    // The SAP-Report groups the energies in Energy-Feature; schema 15 gives them flat in the
    // feature.
    const XmlElement* energy = f.child(u"Energy-Feature");
    // The flat form is recognised by its saved energy element. When neither form is present,
    // energy stays null and the energies and fuels keep their zeros.
    if (energy == nullptr && f.has(u"Energy-Saved-Or-Generated"))
        energy = &Element;
    if (energy != nullptr) {
        const SapXmlChildren e(energy, Namespace);
        feature.EnergySaved = e.real(u"Energy-Saved-Or-Generated");
        feature.SavedFuel = e.whole(u"Saved-Or-Generated-Fuel");
        feature.EnergyUsed = e.real(u"Energy-Used");
        feature.UsedFuel = e.whole(u"Energy-Used-Fuel");
        if (const XmlElement* rates = e.child(u"Air-Change-Rates")) {
            // Every child counts as a rate, whatever its element name, and document order is kept.
            for (const XmlElement* rate = rates->firstChild(); rate; rate = rate->nextSibling()) {
                Context.countItem();
                feature.AirChangeRates.append(FormatFixed(
                    RealFromXmlText(ReadChildText(rate, Namespace, u"Air-Change-Rate-Value", true)),
                    2));
            }
        }
    }
    // Read independently of the energies, so a feature may carry emissions alone, energies alone
    // or both.
    if (const XmlElement* emissions = f.child(u"Emissions-Feature")) {
        const SapXmlChildren e(emissions, Namespace);
        feature.EmissionsSaved = e.real(u"Emissions-Saved");
        feature.EmissionsCreated = e.real(u"Emissions-Created");
    }
    return feature;
}

} // namespace

// Folds the eight compass codes onto five directions by mirroring east and west: 4 and 6 both give
// SESW, 3 and 7 both give east-west. Only 1 and 5, north and south, stand alone. A code outside 1
// to 8 returns the caller's Otherwise.
SolarTankDirections SolarDirectionFromXml(int Code, SolarTankDirections Otherwise) {
    using D = SolarTankDirections;
    switch (Code) {
    case 5:
        return D::id_SouthSolarTankDirection;
    case 4:
    case 6:
        return D::id_SESWSolarTankDirection;
    case 3:
    case 7:
        return D::idEastWestSolarTankDirection;
    case 2:
    case 8:
        return D::id_NENWSolarTankDirection;
    case 1:
        return D::id_NorthSolarTankDirection;
    default:
        return Otherwise;
    }
}

// The first feature goes to the AltTech fields and the value store, the later ones into one packed
// string. The electricity tariff must already be in the dwelling when there are later features,
// since their fuels are resolved here, whereas the first feature's fuels wait for
// SetSpecialFeatureFuels.
void ReadSpecialFeatures(const QString& Namespace, const XmlElement* Features,
                         TSAP_V99_Dwelling& Dwelling, SapXmlImportContext& Context) {
    // No element means nothing to import, and the dwelling keeps its values. An element that is
    // present but has no children is treated as an error below.
    if (Features == nullptr)
        return;
    const XmlElement* first = Features->firstChild();
    if (first == nullptr)
        throw SapXmlImportError(QStringLiteral("SAP-Special-Features holds no feature"));
    const SpecialFeature main = ReadSpecialFeature(Namespace, *first, Context);
    Dwelling.AltTechDescription = main.Description;
    Dwelling.AltTechEnergySaved = main.EnergySaved;
    Dwelling.AltTechEnergyUsed = main.EnergyUsed;
    // These two fields may still hold kElectricityAnyTariff after this step;
    // SetSpecialFeatureFuels replaces it.
    Dwelling.AltTechFuelTypeSaved = FuelIdOfTable191Fuel(main.SavedFuel);
    Dwelling.AltTechFuelTypeUsed = FuelIdOfTable191Fuel(main.UsedFuel);
    Dwelling.SetAR(RealValue::XMLAppendixQEmissionsCreated, main.EmissionsCreated);
    Dwelling.SetAR(RealValue::XMLAppendixQEmissionsSaved, main.EmissionsSaved);

    const V98FuelIDs tariff = FuelIDFromName(Dwelling.getAS(StringValue::ElectricityTariff), true);
    // Gives the number stored in a row: the V98FuelIDs of the code, or the dwelling's tariff when
    // that identifier is kElectricityAnyTariff.
    const auto fuelOfRow = [&](int Code) {
        const V98FuelIDs id = FuelIdOfTable191Fuel(Code);
        return static_cast<int>(static_cast<int>(id) == kElectricityAnyTariff ? tariff : id);
    };
    QStringList rows;
    for (const XmlElement* next = first->nextSibling(); next; next = next->nextSibling()) {
        Context.countItem();
        const SpecialFeature f = ReadSpecialFeature(Namespace, *next, Context);
        // The rates come last because they are joined with the same separator as the fields, so
        // their number can vary without moving the others. The eighth field tells whether there
        // are any: -1 for none, 0 for some. Two rates of 0.5 and 0.6 end the row with 0, the
        // stored false, 0.50 and 0.60; without rates the row ends in a separator.
        rows.append(QStringList{
            f.Description, FormatFixed(f.EnergySaved, 4), QString::number(fuelOfRow(f.SavedFuel)),
            FormatFixed(f.EnergyUsed, 4), QString::number(fuelOfRow(f.UsedFuel)),
            FormatFixed(f.EmissionsSaved, 4), FormatFixed(f.EmissionsCreated, 4),
            QString::number(f.AirChangeRates.isEmpty() ? -1 : 0),
            QString::number(BoolToStoredInt(false)), f.AirChangeRates.join(QLatin1Char('|'))}
                        .join(QLatin1Char('|')));
    }
    // Rows need a separator other than the one between fields. With a single feature the list is
    // empty and an empty string is stored, which clears rows from an earlier import.
    Dwelling.SetAS(StringValue::AppendixQRows, rows.join(QStringLiteral("¬")));
}

// Second pass over the first feature's fuels. It has to run after ReadSpecialFeatures, which would
// otherwise overwrite the result, and once the tariff is stored. Fuels other than
// kElectricityAnyTariff are left alone.
void SetSpecialFeatureFuels(TSAP_V99_Dwelling& Dwelling) {
    const V98FuelIDs tariff = FuelIDFromName(Dwelling.getAS(StringValue::ElectricityTariff), false);
    // The loop runs over the addresses of the fields, so the assignment changes the dwelling and
    // not a copy.
    for (V98FuelIDs* fuel : {&Dwelling.AltTechFuelTypeSaved, &Dwelling.AltTechFuelTypeUsed}) {
        if (static_cast<int>(*fuel) == kElectricityAnyTariff)
            *fuel = tariff;
    }
}

// The presence of the element is what marks the dwelling as having fixed air conditioning. Without
// it the flag and the other cooling values are left as they were.
void ReadCooling(const QString& Namespace, const XmlElement* Cooling, TSAP_V99_Dwelling& Dwelling) {
    if (Cooling == nullptr)
        return;
    const SapXmlChildren c(Cooling, Namespace);
    Dwelling.DwellingHasFixedAirConditioning = true;
    Dwelling.SetAR(RealValue::XMLCooledArea, c.real(u"Cooled-Area"));
    // Source 2 means the efficiency ratio is given as a number. Any other source takes the branch
    // that needs an energy class letter.
    Dwelling.SetAB(BoolValue::UserDefinedEER, c.whole(u"Cooling-System-Data-Source") == 2);
    Dwelling.SetAI(IntValue::CoolingSystemType, c.whole(u"Cooling-System-Type"));
    if (Dwelling.getAB(BoolValue::UserDefinedEER)) {
        Dwelling.SetAR(RealValue::CoolingEER, c.real(u"Cooling-System-EER"));
    } else {
        const QString energyClass = c.text(u"Cooling-System-Class");
        // Checked before front() is called, which must not be used on an empty string.
        if (energyClass.isEmpty())
            throw SapXmlImportError(QStringLiteral("Cooling-System-Class is empty"));
        // Turns the capital letter into its place in the alphabet: A is character 65 and gives 1,
        // G is 71 and gives 7. Only the first character is looked at.
        Dwelling.SetAI(IntValue::CoolingEnergyLabelClass, energyClass.front().unicode() - 64);
    }
    Dwelling.SetAI(IntValue::CoolingCompressorControl, c.whole(u"Cooling-System-Control"));
}

namespace {

using Vent = BuildingVentilationsV98;

// Ventilation-Type 1 to 8.
constexpr std::array<Vent, 8> kVentilationTypes{
    Vent::id_V98NaturalWithIntermittentExtractFans,
    Vent::id_V98NaturalWithPassiveStack,
    Vent::id_PositiveInputFromLoft,
    Vent::id_PositiveInputFromOutside,
    Vent::id_zV98WholeHouseExtracrVentilation,
    Vent::id_V98DecentralizedWholeHouseExtracrVentilation,
    Vent::id_V98BalancedMechNoRecover,
    Vent::id_V98BalancedMechWithRecover};

// Decides whether ReadVentilation goes on to the mechanical ventilation elements. Positive input
// from the loft is not in the list, so Ventilation-Type 3 is handled like the natural types and
// reads none of them.
bool IsMechanical(Vent Type) {
    return Type == Vent::id_V98BalancedMechNoRecover ||
           Type == Vent::id_V98BalancedMechWithRecover ||
           Type == Vent::id_PositiveInputFromOutside ||
           Type == Vent::id_zV98WholeHouseExtracrVentilation ||
           Type == Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
}

// All four results are reset first, so flags from an earlier import cannot survive next to a new
// code. Each case then sets what differs, and a code outside 1 to 6 leaves the source undefined.
void ReadPressureTest(int Code, TSAP_V99_Dwelling& d) {
    d.SetAB(BoolValue::NotPressureTested, false);
    d.SmallDevelopmentNoPressureTesting = false;
    d.AsDesigned = false;
    d.PressTest = PressTestsV98::id_UndefinedSourceOfQ50;
    switch (Code) {
    case 1:
    case 6:
        d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
        break;
    // Same source as codes 1 and 6; AsDesigned is what tells them apart.
    case 2:
        d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
        d.AsDesigned = true;
        break;
    case 3:
        d.PressTest = PressTestsV98::id_AssumedSourceOfQ50;
        break;
    // The calculated source is also what makes ReadVentilation read the floor, wall, lobby and
    // draught stripping.
    case 4:
        d.PressTest = PressTestsV98::id_CalculatedSourceOfQ50;
        d.SmallDevelopmentNoPressureTesting = true;
        break;
    case 5:
        d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
        d.SetAB(BoolValue::NotPressureTested, true);
        break;
    default:
        break;
    }
}

// The decentralised fans: counts for declared and database values, fan powers for declared.
struct FanGroup {
    // The views refer to string literals, which live as long as the program, so the table owns no
    // text.
    QStringView Count;
    QStringView Power;
    // Pointers to members, applied to a dwelling with .* so that one loop can fill all the groups.
    int TSAP_V98_DwellingInputs::*Number;
    double TSAP_V98_DwellingInputs::*Spf;
};
// Each entry ties two element names to the two fields they fill, so the four parts of an entry
// must belong to the same kind of fan.
const std::array<FanGroup, 6> kFanGroups{{
    {u"Kitchen-Room-Fans-Count", u"Kitchen-Room-Fans-Specific-Power",
     &TSAP_V98_DwellingInputs::Kit_Room_Num, &TSAP_V98_DwellingInputs::Kit_Room_SPF},
    {u"Non-Kitchen-Room-Fans-Count", u"Non-Kitchen-Room-Fans-Specific-Power",
     &TSAP_V98_DwellingInputs::Other_Room_Num, &TSAP_V98_DwellingInputs::Other_Room_SPF},
    {u"Kitchen-Duct-Fans-Count", u"Kitchen-Duct-Fans-Specific-Power",
     &TSAP_V98_DwellingInputs::Kit_Duct_Num, &TSAP_V98_DwellingInputs::Kit_Duct_SPF},
    {u"Non-Kitchen-Duct-Fans-Count", u"Non-Kitchen-Duct-Fans-Specific-Power",
     &TSAP_V98_DwellingInputs::Other_Duct_Num, &TSAP_V98_DwellingInputs::Other_Duct_SPF},
    {u"Kitchen-Wall-Fans-Count", u"Kitchen-Wall-Fans-Specific-Power",
     &TSAP_V98_DwellingInputs::Kit_Wall_Num, &TSAP_V98_DwellingInputs::Kit_Wall_SPF},
    {u"Non-Kitchen-Wall-Fans-Count", u"Non-Kitchen-Wall-Fans-Specific-Power",
     &TSAP_V98_DwellingInputs::Other_Wall_Num, &TSAP_V98_DwellingInputs::Other_Wall_SPF},
}};

// Needs d.VentType to be set already, because heat recovery and decentralised systems read
// different elements. The order is the data source first, since nearly every later step depends on
// it.
void ReadMechanicalVentilation(const SapXmlChildren& v, TSAP_V99_Dwelling& d) {
    // The stored numbering runs opposite to that of the XML: 1 becomes 2, 2 becomes 1 and 3
    // becomes 0. Another code leaves the dwelling's present source, which then steers the rest of
    // the function.
    switch (v.whole(u"Mechanical-Ventilation-Data-Source")) {
    case 1:
        d.SourceOfMechVentParams = 2;
        break;
    case 2:
        d.SourceOfMechVentParams = 1;
        break;
    case 3:
        d.SourceOfMechVentParams = 0;
        break;
    default:
        break;
    }
    d.SetAB(BoolValue::ApprovedVentilationInstallation,
            v.flag(u"Is-Mechanical-Vent-Approved-Installer-Scheme"));
    // From here on the stored numbering applies: 2 is a product database system, 1 is declared
    // values.
    const int source = d.SourceOfMechVentParams;
    const bool declaredOrDatabase = source == 1 || source == 2;
    const bool recovery = d.VentType == Vent::id_V98BalancedMechWithRecover;
    const bool decentralised = d.VentType == Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    if (declaredOrDatabase && recovery)
        d.MechVentInsulatedDuct = v.whole(u"Mechanical-Vent-Duct-Insulation") == 2;
    const int duct = v.whole(u"Mechanical-Vent-Ducts-Index-Number");
    // Independent of the data source: a positive index is looked up even when the system itself is
    // not from the database.
    if (duct > 0) {
        d.SetAB(BoolValue::MVHRDuctFromDatabase, true);
        getMVHRDuctFromIndex(duct, d, ProductLookupMessages::Show);
    }
    if (declaredOrDatabase) {
        const int ductType = v.whole(u"Mechanical-Vent-Duct-Type");
        // Type 1 is stored as 0, type 3 as 4, and every other value, including 2, as 1.
        d.zMechVentDuctType = ductType == 1 ? 0 : ductType == 3 ? 4 : 1;
        // Stored as one less than the count, so 3 wet rooms become 2.
        d.MechVentNumberOfWetRooms = v.whole(u"Wet-Rooms-Count") - 1;
    }
    if (source == 2) {
        const int index = v.whole(u"Mechanical-Vent-System-Index-Number");
        // Decentralised systems have their own lookup; all other mechanical types, with or without
        // heat recovery, share the central one.
        if (decentralised)
            getDeCentralMEVFromIndex(index, d, ProductLookupMessages::Show);
        else
            getCentralMEVMVHRFromIndex(index, d, ProductLookupMessages::Show);
    }
    if (source == 1) {
        d.UserDefinedMechVentBrandModel = v.text(u"Mechanical-Vent-System-Make-Model");
        // A decentralised system has no single fan power here; its powers are read for each fan
        // group further down.
        if (!decentralised)
            d.MechVentUserDefinedSPF = v.real(u"Mechanical-Vent-Specific-Fan-Power");
        if (recovery)
            d.MechVentUserDefinedEfficiency = v.real(u"Mechanical-Vent-Heat-Recovery-Efficiency");
    }
    // The counts describe the dwelling and are read for both sources. The fan powers are read for
    // declared values alone, so for a database system this loop leaves them untouched.
    if (declaredOrDatabase && decentralised) {
        for (const FanGroup& group : kFanGroups) {
            d.*group.Number = v.whole(group.Count);
            if (source == 1)
                d.*group.Spf = v.real(group.Power);
        }
    }
}

} // namespace

// The order matters: the fan and stack counts come before the type, which may be derived from
// them, the pressure test before the construction details, and the type before the mechanical
// part.
void ReadVentilation(const QString& Namespace, const XmlElement& Ventilation,
                     TSAP_V99_Dwelling& d) {
    const SapXmlChildren v(&Ventilation, Namespace);
    d.NumberOfChimneys = v.whole(u"Open-Fireplaces-Count");
    d.NumberOfFlues = v.whole(u"Open-Flues-Count");
    d.NumberOfFans = v.whole(u"Extract-Fans-Count");
    d.SetAI(IntValue::PassiveStackVentilators, v.requiredWhole(u"PSV-Count"));
    d.NumberOfFluelessGasFires = v.requiredWhole(u"Flueless-Gas-Fires-Count");
    ReadPressureTest(v.requiredWhole(u"Pressure-Test"), d);
    d.L50Value = v.real(u"Air-Permeability");
    d.NumberOfShelteredSides = v.whole(u"Sheltered-Sides-Count");
    const int type = v.whole(u"Ventilation-Type");
    if (type >= 1 && type <= static_cast<int>(kVentilationTypes.size())) {
        // The codes start at 1 and the array at 0, so type 1 takes element 0 and type 8 the last
        // one.
        d.VentType = kVentilationTypes[static_cast<std::size_t>(type - 1)];
    } else if (type == 9 || type == 10) {
        // Types 9 and 10 are derived from the counts read above. Stacks are tested last and win: 2
        // fans and 1 stack give passive stack. With neither, VentType keeps its value, as it does
        // for an unknown code.
        if (d.NumberOfFans > 0)
            d.VentType = Vent::id_V98NaturalWithIntermittentExtractFans;
        if (d.getAI(IntValue::PassiveStackVentilators) > 0)
            d.VentType = Vent::id_V98NaturalWithPassiveStack;
    }

    // These details are read just for pressure test code 4. For the other codes the dwelling keeps
    // what it had, and unknown floor or wall codes do the same.
    if (d.PressTest == PressTestsV98::id_CalculatedSourceOfQ50) {
        switch (v.whole(u"Ground-Floor-Type")) {
        case 1:
            d.FloorType = FloorTypes::id_NonTimber;
            break;
        case 2:
            d.FloorType = FloorTypes::id_UnsealedTimber;
            break;
        case 3:
            d.FloorType = FloorTypes::id_SealedTimber;
            break;
        default:
            break;
        }
        const int wall = v.whole(u"Wall-Type");
        if (wall == 1)
            d.ConstructionType = ConstructionTypes::id_TimberFrame;
        else if (wall == 2)
            d.ConstructionType = ConstructionTypes::id_Masonry;
        d.DraughtLobby = v.flag(u"Has-Draught-Lobby") ? DraughtLobbys::id_DraughtLobby
                                                      : DraughtLobbys::id_NoDraughtLobby;
        d.PercentDraughtStripped = v.real(u"DraughtStripping");
    }
    // Tests the stored type and not the XML code, so a type derived or kept above is treated the
    // same way.
    if (IsMechanical(d.VentType))
        ReadMechanicalVentilation(v, d);
}

namespace {

// Where one photovoltaic array goes.
struct PvArrayTarget {
    double* PeakPower;
    SolarPannelPitchs* Pitch;
    SolarTankDirections* Direction;
    int* Overshading;
    int Connection;
};

// One array into the dwelling fields (the first) or the value store (the others).
struct PvArray {
    int Connection = 0;
    double PeakPower = 0;
    SolarPannelPitchs Pitch = SolarPannelPitchs::id_UndefinedSolarPannelPitch;
    SolarTankDirections Direction = SolarTankDirections::id_UndefinedSolarTankDirection;
    int Overshading = 0;
};

// Reads one array without changing the dwelling, so that the first array and the stored ones share
// the conversions. The caller passes its present overshading, which is returned when the XML gives
// no usable code.
PvArray ReadPVArrayFields(const QString& Namespace, const XmlElement& Array, int Overshading) {
    const SapXmlChildren a(&Array, Namespace);
    PvArray pv;
    pv.Overshading = Overshading;
    pv.Connection = a.whole(u"PV-Connection");
    pv.PeakPower = a.real(u"Peak-Power");
    // An orientation outside 1 to 8 counts as east-west.
    pv.Direction = SolarDirectionFromXml(a.whole(u"Orientation"),
                                         SolarTankDirections::idEastWestSolarTankDirection);
    const int pitch = a.whole(u"Pitch");
    // Codes 0 to 5 are used directly as enumeration values. Anything else becomes 0, so the cast
    // never yields a value outside that range.
    pv.Pitch = static_cast<SolarPannelPitchs>(pitch >= 0 && pitch <= 5 ? pitch : 0);
    const int shading = a.whole(u"Overshading");
    // The stored scale runs the other way: 1 becomes 3 and 4 becomes 0. A code outside 0 to 4
    // keeps the caller's value.
    if (shading >= 0 && shading <= 4)
        pv.Overshading = 4 - shading;
    return pv;
}

// The value store numbers of the second, third and flue-gas heat recovery arrays.
struct PvStoreRow {
    // PeakPower is a RealValue number and the other four are IntValue numbers. They are all plain
    // int, so the compiler does not catch a mix-up between SetAR and SetAI.
    int PeakPower, Pitch, Direction, Overshading, Connection;
};
constexpr PvStoreRow kSecondArray{RealValue::PV2PeakPower, IntValue::PV2Pitch,
                                  IntValue::PV2Direction, IntValue::PV2Overshading,
                                  IntValue::PV2MeterConnection};
constexpr PvStoreRow kThirdArray{RealValue::PV3PeakPower, IntValue::PV3Pitch,
                                 IntValue::PV3Direction, IntValue::PV3Overshading,
                                 IntValue::PV3MeterConnection};
constexpr PvStoreRow kFGHRSArray{RealValue::FGHRSPVPeakPower, IntValue::FGHRSPVPitch,
                                 IntValue::FGHRSPVDirection, IntValue::FGHRSPVOvershading,
                                 IntValue::FGHRSPVMeterConnection};

void ReadStoredPVArray(const QString& Namespace, const XmlElement& Array, const PvStoreRow& Row,
                       TSAP_V99_Dwelling& Dwelling) {
    // The present overshading is fetched from the row's own slot before that slot is written, so
    // each array falls back to its own earlier value.
    const PvArray pv = ReadPVArrayFields(Namespace, Array, Dwelling.getAI(Row.Overshading));
    Dwelling.SetAR(Row.PeakPower, pv.PeakPower);
    Dwelling.SetAI(Row.Pitch, static_cast<int>(pv.Pitch));
    Dwelling.SetAI(Row.Direction, static_cast<int>(pv.Direction));
    Dwelling.SetAI(Row.Overshading, pv.Overshading);
    Dwelling.SetAI(Row.Connection, pv.Connection);
}

} // namespace

void ReadPVArray(const QString& Namespace, const XmlElement& Array, TSAP_V99_Dwelling& Dwelling) {
    const PvArray pv = ReadPVArrayFields(Namespace, Array, Dwelling.PVOvershading);
    Dwelling.PhotovoltaicsPeakkW = pv.PeakPower;
    Dwelling.PVPitch = pv.Pitch;
    Dwelling.PVDirection = pv.Direction;
    Dwelling.PVOvershading = pv.Overshading;
    // The connection of the first array goes to the value store, unlike its other values, which
    // have fields of their own.
    Dwelling.SetAI(IntValue::PV1MeterConnection, pv.Connection);
}

// Arrays are told apart by position alone, and at most three are read. When the second or third is
// absent, its stored values are not reset.
void ReadPVArrays(const QString& Namespace, const XmlElement* Arrays, TSAP_V99_Dwelling& Dwelling) {
    if (Arrays == nullptr)
        return;
    const XmlElement* first = Arrays->firstChild();
    if (first == nullptr)
        throw SapXmlImportError(QStringLiteral("PV-Arrays holds no array"));
    ReadPVArray(Namespace, *first, Dwelling);
    const XmlElement* second = first->nextSibling();
    if (second == nullptr)
        return;
    ReadStoredPVArray(Namespace, *second, kSecondArray, Dwelling);
    if (const XmlElement* third = second->nextSibling())
        ReadStoredPVArray(Namespace, *third, kThirdArray, Dwelling);
}

// Fills the flue-gas heat recovery slots from the first array only. Unlike in ReadPVArrays, an
// element without arrays is no error here and changes nothing.
void ReadFGHRSPVArray(const QString& Namespace, const XmlElement* EnergySource,
                      TSAP_V99_Dwelling& Dwelling) {
    const XmlElement* arrays = FindChild(EnergySource, Namespace, u"PV-Arrays");
    if (const XmlElement* first = arrays ? arrays->firstChild() : nullptr)
        ReadStoredPVArray(Namespace, *first, kFGHRSArray, Dwelling);
}

void ReadEnergySource(const QString& Namespace, const XmlElement& EnergySource,
                      TSAP_V99_Dwelling& d) {
    const SapXmlChildren e(&EnergySource, Namespace);
    ReadPVArrays(Namespace, e.child(u"PV-Arrays"), d);
    d.WindTurbines_NumberOfTurbines = e.whole(u"Wind-Turbines-Count");
    d.WindTurbines_m_TurbineRotorDiameter = e.real(u"Wind-Turbine-Rotor-Diameter");
    d.WindTurbines_m_TurbineAboveRidge = e.real(u"Wind-Turbine-Hub-Height");
    // The XML counts terrain types from 1 and the field from 0, so type 1 is stored as 0.
    d.WindTurbineTerrainType = e.whole(u"Wind-Turbine-Terrain-Type") - 1;
    d.SetAI(IntValue::FixedLightingOutlets, e.whole(u"Fixed-Lighting-Outlets-Count"));
    d.SetAI(IntValue::LowEnergyLightingOutlets,
            e.whole(u"Low-Energy-Fixed-Lighting-Outlets-Count"));
    // Stored as a fraction: 75 percent becomes 0.75.
    d.LowEnergyLightingFraction = e.real(u"Low-Energy-Fixed-Lighting-Outlets-Percentage") / 100;
    // Lodged with decimals: read as a real, 0 when empty or malformed.
    d.SetAR(RealValue::HydroElectricGeneration, e.real(u"Hydro-Electric-Generation"));
}
