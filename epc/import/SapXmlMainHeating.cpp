// The main and secondary heating of the SAP XML import, and the heating sub-group and type
// names derived from what was read.

#include "epc/import/SapXmlImportSteps.h"

#include "core/seams/UserInteraction.h"
#include "sap2012/ProductLookups.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapXmlCodeMaps.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/products/HeatingControlRecord.h"
#include "sapmodel/tables/HeatingTablesForVersion.h"
#include "sapmodel/texts/SapHeatingLists.h"

#include <algorithm>
#include <array>

namespace {

using Group = HeatingSystemGroups;

// These are compared with what the fuel tables return: the first two with ids from FuelIDFromName,
// the last with the fuel of a heat pump's product record.
constexpr int kTwentyFourHourTariff = 26;
constexpr int kHeatingOil = 6;
constexpr int kHeatPumpElectricity = 39;

// The dwelling keeps fuels by name, so the group is found by going from name to id and from id to
// record. A name must therefore be set before its group is asked for.
FuelGroups FuelGroupOfName(const QString& FuelName) {
    return FuelRecordByFuelID(FuelIDFromName(FuelName, true)).FuelGroup;
}

QString FuelNameOfTable191Fuel(int Code) {
    V98FuelsRecord row;
    GetFuelRecordByTable191Fuel(Code, row);
    return row.FuelName;
}

// The position of the room heater test method named; none when no name is equal.
void SetTestMethod(const QString& Name, int& Method) {
    // Method changes only on an exact, case-sensitive match, so an empty or unknown text keeps the
    // earlier value. The position itself is what is stored, which ties saved values to the order
    // of SolidFuelApplianceStandards.
    for (std::size_t i = 0; i < SolidFuelApplianceStandards.size(); ++i) {
        if (Name == SolidFuelApplianceStandards[i])
            Method = static_cast<int>(i);
    }
}

// Sub-group and type names of a lodgement heating code: every row of the heating system table
// with the code gives the type, and its sub-group the sub-group name; the storage heater
// sub-groups 1 and 2 by the tariff.
// The table is that of the file's version: codes of SAP 2009 systems that SAP 2012 dropped are
// in the table of 9.90 and 9.91 only.
void SetNamesOfHeatingCode(int Code, int SapVersion, const QString& Tariff, QString& SubGroupName,
                           QString& TypeName) {
    // The tariff arrives as a name, so it is turned into an id once here and serves both storage
    // heater tests below.
    const bool twentyFourHour =
        static_cast<int>(FuelIDFromName(Tariff, false)) == kTwentyFourHourTariff;
    // Versions 990 and 991 both ask for the 991 table, and 992 asks for its own.
    const QList<HeatingSystemRecord>* table =
        HeatingSystemTableForVersion(SapVersion < 992 ? 991 : 992);
    // Without a table both names keep what they had, and so they do when no row carries the code.
    if (table == nullptr)
        return;
    // The search does not stop at a match: when several rows carry the code, the last one decides
    // the type name.
    for (const HeatingSystemRecord& row : *table) {
        if (row.XMLSystemCode != Code)
            continue;
        TypeName = row.zSystemName;
        for (const HeatingSubGroupRow& sub : HeatingSubGroupTable) {
            // Both the group and the sub-group code have to agree, because a sub-group code such
            // as 1 is looked up within its heating group.
            if (static_cast<int>(sub.Group) != row.GroupCode || sub.Code != row.SubGroupCode)
                continue;
            // The two storage tests exclude each other. With a 24-hour tariff sub-group 1 is
            // passed over and sub-group 2 may give its name; with any other tariff it is the
            // reverse. The type name has been set by then and does not depend on the tariff.
            if (sub.Group == Group::id_Storage && sub.Code == 1 && twentyFourHour)
                continue;
            if (sub.Group == Group::id_Storage && sub.Code == 2 && !twentyFourHour)
                continue;
            SubGroupName = sub.Name.toString();
        }
    }
}

// A fuel code of the heating elements, 39 read as 30.
int MainFuelCode(int Code) {
    // Main and secondary fuels both pass through here before their names are looked up, so those
    // look-ups do not see 39. The 39 in kHeatPumpElectricity belongs to the product record and is
    // compared without this change.
    return Code == 39 ? 30 : Code;
}

// One code feeds three different settings: 0 to 3 choose the combi type, 4 the hot water source,
// and 5 to 8 the keep-hot facility. Codes 4 to 8 leave CombiBoilerType as it was, and a code
// outside 0 to 8 changes nothing.
void ReadCombiBoilerType(int Code, TSAP_V99_Dwelling& t) {
    using Combi = CombiBoilerTypes;
    using KeepHot = SEDBUKKeepHots;
    using KeepHotFuel = SEDBUKKeepHotFuels;
    // Kind and fuel are set together so that a keep-hot code cannot leave one of them from an
    // earlier state.
    const auto keepHot = [&](KeepHot Kind, KeepHotFuel Fuel) {
        t.SEDBUKKeepHot = Kind;
        t.SEDBUKKeepHotFuel = Fuel;
    };
    switch (Code) {
    case 0:
        t.CombiBoilerType = Combi::id_UndefinedCombiBoilerType;
        break;
    case 1:
        t.CombiBoilerType = Combi::id_CombiBoilerTypeInstantCombi;
        // This flag, like the heated-space flag of code 2, is only ever raised here; the other
        // codes do not clear it.
        t.SeperateTimerForDHW = true;
        break;
    case 2:
        t.CombiBoilerType = Combi::id_CombiBoilerTypeStorageCombiPrim;
        t.CylinderInHeatedSpace = true;
        break;
    case 3:
        t.CombiBoilerType = Combi::id_CombiBoilerTypeStorageCombiSecond;
        break;
    case 4:
        t.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
        break;
    case 5:
        keepHot(KeepHot::id_KeepHotUnTimed, KeepHotFuel::id_KeepHotMainFuel);
        break;
    case 6:
        keepHot(KeepHot::id_KeepHotTimed, KeepHotFuel::id_KeepHotMainFuel);
        break;
    case 7:
        keepHot(KeepHot::id_KeepHotUnTimed, KeepHotFuel::id_KeepHotElec);
        break;
    case 8:
        keepHot(KeepHot::id_KeepHotTimed, KeepHotFuel::id_KeepHotElec);
        break;
    default:
        break;
    }
}

void ReadEmitters(const SapXmlChildren& m, TSAP_V99_Dwelling& t) {
    using E = WetHeatingEmitters;
    // The underfloor code has a meaning only beside emitter codes 2 and 3; for the other emitters
    // it is read and not used.
    const int emitter = m.whole(u"Heat-Emitter-Type");
    const int underfloor = m.whole(u"Underfloor-Heat-Emitter-Type");
    switch (emitter) {
    case 0:
        t.WetHeatingEmitter = E::id_WetEmmitterUndefined;
        break;
    case 1:
        t.WetHeatingEmitter = E::id_WetEmmitterRadsz;
        break;
    // Codes 2 and 3 both take the floor construction from the second element. Emitter 3 with
    // underfloor 2 gives a screed floor plus the radiators flag; emitter 2 with underfloor 2 gives
    // the floor alone. An underfloor code outside 1 to 3 leaves the emitter unchanged.
    case 2:
    case 3:
        if (underfloor == 1)
            t.WetHeatingEmitter = E::id_WetUnderConcrete;
        else if (underfloor == 2)
            t.WetHeatingEmitter = E::id_WetUnderScreed;
        else if (underfloor == 3)
            t.WetHeatingEmitter = E::id_WetUnderChipBoardz;
        if (emitter == 3)
            t.SetAB(BoolValue::UnderfloorWithRadiators, true);
        break;
    case 4:
        t.WetHeatingEmitter = E::id_FanCoilUnitsHeatEmmiters;
        break;
    default:
        break;
    }
    // A defined emitter overrides the group taken from Main-Heating-Category, so this must run
    // after the category is read. The test looks at the dwelling's field, not at the code, so an
    // emitter that was already set counts too.
    if (t.WetHeatingEmitter != E::id_WetEmmitterUndefined)
        t.PrimeHeatingGroup = Group::id_Wet;
}

// The controls by index, then the controls name of the lodgement code with or without a
// delayed start.
void ReadControls(const SapXmlChildren& m, TSAP_V99_Dwelling& t) {
    // Both controls are loaded the same way: make the object if there is none, mark it as having
    // no product, then look the product up when the file names one.
    const auto fetch = [&](std::unique_ptr<THeatingControl>& Control, QStringView Name,
                           int StringValueNumber) {
        if (!Control)
            Control = std::make_unique<THeatingControl>();
        // The index is reset first, so a control object that existed before does not keep its old
        // product number when the file gives none. Only an index above 0 is looked up.
        Control->Index = -1;
        const int index = m.whole(Name);
        if (index > 0) {
            Control->Index = index;
            getTTZCorCompensatingSystemFromIndex(Control, StringValueNumber, index, t,
                                                 ProductLookupMessages::Show);
        }
    };
    fetch(t.TTZCHeatingControl, u"TTZC-Index-Number", StringValue::TTZCLine);
    fetch(t.CompensatingHeatingControl, u"Compensating-Controller-Index-Number",
          StringValue::CompensatorLine);

    // Either of two elements can report the delayed start; the second is consulted only when the
    // first is not set.
    bool delayed = m.flag(u"Has-Delayed-Start-Thermostat");
    if (!delayed)
        delayed = m.flag(u"Has-Separate-Delayed-Start");
    // This reads the product record that fetch has just loaded, so the controls must be fetched
    // first. A record with DelayedStart 2 selects the controls name without a delay, whatever the
    // two flags say.
    if (t.TTZCHeatingControl && t.TTZCHeatingControl->DelayedStart == 2)
        delayed = false;
    // The version is read from the dwelling being filled, which is why ReadMainHeating copies it
    // into the second dwelling beforehand.
    if (const QList<HeatingControlsRecord>* controls =
            HeatingControlsTableForVersion(t.getSAPVersion() < 992 ? 991 : 992)) {
        // A row must have the lodged code, and its name must contain "Delay" exactly when a
        // delayed start applies. Two rows with the same code are told apart in this way. The last
        // match wins, and without one the old name stays.
        for (const HeatingControlsRecord& row : *controls) {
            if (row.XMLSystemCode == t.PrimeControlXMLCode &&
                row.ControlsName.contains(QLatin1String("Delay")) == delayed)
                t.PrimeControlsName = row.ControlsName;
        }
    }
}

// The main heating product of data source 1: a heat generator, else a heat pump.
void ReadMainHeatingProduct(const SapXmlChildren& m, TSAP_V99_Dwelling& t) {
    // The index may be under either of two element names, the boiler one being tried first. With
    // neither there is nothing to look up and no message.
    QString index = m.text(u"Boiler-Index-Number");
    if (index.isEmpty())
        index = m.text(u"Main-Heating-Index-Number");
    if (index.isEmpty())
        return;
    const int number = WholeFromXmlText(index);
    // A look-up returns 0 when it finds the product, so the heat pumps are searched only after the
    // boilers have failed. If both fail the user is warned and the import goes on without a
    // product record.
    if (getBoilerFromIndex(number, t) != 0 && getHeatPumpFromIndex(number, t) != 0)
        ShowWarning(QStringLiteral("Boiler or heat pump \"%1\" not found").arg(index));
}

} // namespace

// The order of the steps matters: the category comes before the emitters that may override it, the
// control code before the controls name, and the fuel and gas or oil boiler type before the range
// cooker names. Names that need the product record are made later by SetHeatingDescriptions and
// SetRangeCookerAndMicroCHPNames.
void ReadMainHeating(const QString& Namespace, const XmlElement& Entry,
                     SapXmlImportContext& Context) {
    TSAP_V99_Dwelling& d = Context.Dwelling;
    const SapXmlChildren m(&Entry, Namespace);
    const int number = m.strict(u"Main-Heating-Number");
    TSAP_V99_Dwelling* target = &d;
    // Every number other than 1 leads to the same second dwelling, so a later such entry writes
    // over the fields of an earlier one. The pointer is borrowed; the main dwelling keeps
    // ownership.
    if (number != 1) {
        d.SetAB(BoolValue::TwoMainHeatingSystems, true);
        d.SetAB(BoolValue::SecondSystemUsesSystem1Pump, false);
        target = d.SecondMainHeatingSAP_V99_Dwelling.get();
        if (target == nullptr)
            throw SapXmlImportError(QStringLiteral("The dwelling holds no second main heating"));
        // The controls table is chosen by the target's own version, so the second dwelling needs
        // the version before anything is read into it.
        target->SetSAPVersion(d.getSAPVersion());
    }
    TSAP_V99_Dwelling& t = *target;

    t.PrimeHeatingGroup =
        TSAP_V98_Dwelling::HeatingSystemGroupFromXML(m.strict(u"Main-Heating-Category"));
    const QString source = m.text(u"Main-Heating-Data-Source");
    // The source is compared as text, so a missing or unknown value falls to the default source
    // instead of failing the import. The source chosen here later decides which of the naming
    // steps apply.
    if (source == QLatin1String("1")) {
        t.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        ReadMainHeatingProduct(m, t);
    } else if (source == QLatin1String("2")) {
        t.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    } else {
        t.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    }

    // The file gives make and model as one text. It is kept whole in the make, and the model is
    // emptied so that an old model name is not shown beside it.
    t.BoilerMake = t.PrimaryRoomHeatingBoilerMake = m.text(u"Main-Heating-Make-Model");
    t.BoilerModel.clear();
    t.PrimaryRoomHeatingBoilerModel.clear();
    SetTestMethod(m.text(u"Main-Heating-Test-Method"), t.PrimaryRoomHeaterTestMethod);
    t.PrimaryRoomHeatingDeclaredSEDBUK = t.DeclaredSEDBUK = m.real(u"Main-Heating-Efficiency");
    // Declared values take precedence over the elements read just above, but only for the boiler
    // fields; the room heater's make and efficiency keep the earlier values.
    if (const XmlElement* declared = m.child(u"Main-Heating-Declared-Values")) {
        const SapXmlChildren v(declared, Namespace);
        t.BoilerMake = v.text(u"Make-Model");
        t.BoilerModel.clear();
        t.DeclaredSEDBUK = v.real(u"Efficiency");
    }
    t.DeclaredSEDBUKBoilerIsCondensing = m.flag(u"Is-Condensing-Boiler");
    t.SetAI(IntValue::XMLGasOrOilBoilerType, m.whole(u"Gas-Or-Oil-Boiler-Type"));
    ReadCombiBoilerType(m.whole(u"Combi-Boiler-Type"), t);
    // These two figures stand for a heater without a range cooker record;
    // SetRangeCookerAndMicroCHPNames replaces them with those of the record when it finds one.
    t.RangeCookerEmissionFactor = m.real(u"Case-Heat-Emission");
    t.RangeCookerHeatTransferToWater = m.real(u"Heat-Transfer-To-Water");
    t.SetAI(IntValue::XMLSolidFuelBoilerType, m.whole(u"Solid-Fuel-Boiler-Type"));

    QString code = m.text(u"SAP-Main-Heating-Code");
    if (code.isEmpty())
        code = m.text(u"Main-Heating-Code");
    // The code is stored as text and also converted to find its names; text that is not a whole
    // number fails the import. Version and tariff come from the main dwelling for both systems, so
    // the tariff must have been read by now.
    if (!code.isEmpty()) {
        t.SetAS(StringValue::XMLMainHeatingCode, code);
        SetNamesOfHeatingCode(StrictWholeOrFail(code, u"Main-Heating-Code"), d.getSAPVersion(),
                              d.getAS(StringValue::ElectricityTariff), t.PrimeSubGroupName,
                              t.PrimeTypeName);
    }

    // The storage heaters are packed into one string, with "|" between fields and "¬" between
    // heaters. Two entries could give "2|123|true¬1|456|false".
    QStringList heaters;
    if (const XmlElement* storage = m.child(u"Storage-Heaters")) {
        for (const XmlElement* heater = storage->firstChild(); heater;
             heater = heater->nextSibling()) {
            // Heaters count towards the limit shared by the whole import, so a file with a huge
            // list stops here with an error.
            Context.countItem();
            const SapXmlChildren h(heater, Namespace);
            // The three values go into one arg call, which fills all the places in a single pass;
            // a "%2" inside a text from the file is then not taken for a place to fill.
            heaters.append(QStringLiteral("%1|%2|%3")
                               .arg(QString::number(h.whole(u"Number-Of-Heaters")),
                                    h.text(u"Index-Number"), h.text(u"High-Heat-Retention")));
        }
    }
    // This is written even when there are no storage heaters, so an earlier list is replaced by an
    // empty string.
    t.SetAS(StringValue::DatabaseStorageHeaters, heaters.join(QStringLiteral("¬")));

    const QString fuel = m.text(u"Main-Fuel-Type");
    // An empty fuel name is meaningful later: SetBoilerNames then takes the fuel from the boiler's
    // product record.
    if (fuel.isEmpty()) {
        t.PrimeFuelName.clear();
    } else {
        const int fuelCode = MainFuelCode(StrictWholeOrFail(fuel, u"Main-Fuel-Type"));
        // Report type 2 numbers its fuels by a different list from the other types, so the same
        // code has to go through a different look-up.
        t.PrimeFuelName = t.getAI(IntValue::XMLReportType) == 2 ? FuelNameFromXML(fuelCode)
                                                                : FuelNameOfTable191Fuel(fuelCode);
    }
    // Boiler type 4 replaces the sub-group found from the heating code. Any fuel but heating oil,
    // an empty one included, gets the gas and LPG name. As the sub-group is then filled, the
    // declared-efficiency names in SetHeatingDescriptions are not applied.
    if (t.getAI(IntValue::XMLGasOrOilBoilerType) == 4) {
        t.PrimeSubGroupName = static_cast<int>(FuelIDFromName(t.PrimeFuelName, true)) == kHeatingOil
                                  ? QStringLiteral("Range cooker boilers (oil)")
                                  : QStringLiteral("Range cooker boilers (mains gas and LPG)");
        if (t.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK)
            t.PrimeTypeName = QStringLiteral("Single burner with permanent pilot");
    }

    // ReadControls matches table rows against this code, so it has to be stored first.
    t.PrimeControlXMLCode = m.strict(u"Main-Heating-Control");
    ReadControls(m, t);
    ReadEmitters(m, t);

    t.SetAB(BoolValue::Pump2013OrLater, m.whole(u"Central-Heating-Pump-Age") == 2);
    t.SetAB(BoolValue::MCSInstalledHeatPump, m.flag(u"MCS-Installed-Heat-Pump"));
    t.SetAS(StringValue::EmitterFlowTemperature, m.text(u"Emitter-Temperature"));

    // Only codes 1, 2 and 5 are mapped; with any other the flue type keeps its value.
    switch (m.whole(u"Main-Heating-Flue-Type")) {
    case 1:
        t.zFlueTypeV98 = FlueTypesV98::id_OpenFlueType;
        break;
    case 2:
        t.zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
        break;
    case 5:
        t.zFlueTypeV98 = FlueTypesV98::id_UnknownFlueType;
        break;
    default:
        break;
    }
    // SetHeatingDescriptions uses this flag to tell the two gas-fired warm air sub-groups apart.
    t.SEDBUKFannedFlue = m.flag(u"Is-Flue-Fan-Present");
    t.PumpInHeatedSpace = m.flag(u"Is-Central-Heating-Pump-In-Heated-Space");
    t.OilPumpInHeatedSpace = m.flag(u"Is-Oil-Pump-In-Heated-Space");
    t.BoilerInterlock = m.flag(u"Is-Interlocked-System");
    t.SetAI(IntValue::XMLBoilerFuelFeed, m.whole(u"Boiler-Fuel-Feed"));
    t.isHETASPrimSolidFuelRoomHeater = m.flag(u"Is-Main-Heating-HETAS-Approved");
    t.CPSUOpTemp = m.whole(u"Electric-CPSU-Operating-Temperature");

    switch (m.whole(u"Load-Or-Weather-Compensation")) {
    case 1:
        t.CombiWithLoadCompensator = true;
        break;
    case 2:
        t.CombiWithWeatherCompensator = true;
        break;
    // Code 3 is load compensation of the enhanced kind, so it raises the plain flag as well as the
    // enhanced one.
    case 3:
        t.CombiWithLoadCompensator = true;
        t.SetAB(BoolValue::EnhancedLoadCompensator, true);
        break;
    default:
        break;
    }
    t.SetAB(BoolValue::ModulatingBoiler, m.text(u"Burner-Control") == QLatin1String("3"));
    const int efficiencyType = m.whole(u"Efficiency-Type");
    // Other efficiency types leave the edition as it was.
    if (efficiencyType == 2)
        t.SetAI(IntValue::MainBoilerSEDBUKEdition, SEDBUKEditions::SEDBUK2005);
    else if (efficiencyType == 3)
        t.SetAI(IntValue::MainBoilerSEDBUKEdition, SEDBUKEditions::SEDBUK2009);

    const bool fghrs = m.flag(u"Has-FGHRS");
    // The flag is written either way, so an entry without heat recovery clears it. SetBoilerNames
    // may raise it again when the boiler record has a unit built in.
    t.SetAB(BoolValue::FGHRSPresent, fghrs);
    if (fghrs) {
        getFGRHFromIndex(m.whole(u"FGHRS-Index-Number"), d, ProductLookupMessages::Show);
        ReadFGHRSPVArray(Namespace, m.child(u"FGHRS-Energy-Source"), d);
    }
    // The fraction is required for system 1 alone, and its absence fails the import; no fraction
    // is read from any other entry.
    if (number == 1)
        d.SetAR(RealValue::MainSystem1Fraction, m.requiredReal(u"Main-Heating-Fraction"));
}

// Only codes and declared values are stored here. SetSecondaryHeatingNames turns them into names
// afterwards and relies on all of them being in place.
void ReadSecondaryHeating(const QString& Namespace, const XmlElement& Heating,
                          TSAP_V99_Dwelling& d) {
    const SapXmlChildren h(&Heating, Namespace);
    d.SetAI(IntValue::XMLSecondaryHeatingCategory, h.whole(u"Secondary-Heating-Category"));
    d.SetAI(IntValue::XMLSecondaryHeatingDataSource, h.whole(u"Secondary-Heating-Data-Source"));
    d.SetAI(IntValue::XMLSecondaryHeatingCode, h.whole(u"Secondary-Heating-Code"));
    d.SetAI(IntValue::XMLSecondaryFuelType, MainFuelCode(h.whole(u"Secondary-Fuel-Type")));
    d.SecondHeatingDeclaredSEDBUK = h.real(u"Secondary-Heating-Efficiency");
    d.SecondHeatingBoilerMake = h.text(u"Secondary-Heating-Make-Model");
    SetTestMethod(h.text(u"Secondary-Heating-Test-Method"), d.SecondHeaterTestMethod);
    d.SetAI(IntValue::XMLSecondaryHeatingFlueType, h.whole(u"Secondary-Heating-Flue-Type"));
    d.isHETASSecondSolidFuelRoomHeater = h.flag(u"Is-Secondary-Heating-HETAS-Approved");
    // The declared block overrides make and efficiency read above. The test method is replaced
    // only if its text is a known one, since SetTestMethod otherwise keeps the first reading.
    if (const XmlElement* declared = h.child(u"Secondary-Heating-Declared-Values")) {
        const SapXmlChildren v(declared, Namespace);
        d.SecondHeatingBoilerMake = v.text(u"Make-Model");
        d.SecondHeatingBoilerModel.clear();
        SetTestMethod(v.text(u"Test-Method"), d.SecondHeaterTestMethod);
        d.SecondHeatingDeclaredSEDBUK = v.real(u"Efficiency");
    }
}

namespace {

struct SecondaryNamesRow {
    FuelGroups FuelGroup;
    QStringView SubGroup;
    QStringView Type;
};
// These are the names for a secondary heater lodged without a code, one row per fuel group. A fuel
// of another group finds no row, and the names stay as they were.
constexpr std::array<SecondaryNamesRow, 4> kSecondaryWithoutCode{{
    {FuelGroups::id_Gas, u"Gas", u"Gas fire, flueless"},
    {FuelGroups::id_Oil, u"Oil", u"Room heater, 2000 or later"},
    {FuelGroups::id_Solid, u"Solid fuel", u"Open fire in grate"},
    {FuelGroups::id_Electric, u"Electric (direct acting)", u"Panel, convector or radiant heaters"},
}};

} // namespace

void SetSecondaryHeatingNames(TSAP_V99_Dwelling& d) {
    // The fuel name comes first because the fallback at the end derives the fuel group from it. It
    // is set even when the heating group turns out to be undefined.
    d.SecondFuelName = FuelNameOfTable191Fuel(d.getAI(IntValue::XMLSecondaryFuelType));
    d.SecondHeatingGroup = TSAP_V98_Dwelling::HeatingSystemGroupFromXML(
        d.getAI(IntValue::XMLSecondaryHeatingCategory));
    d.SecondHeatingUseManuSEDBUK = d.getAI(IntValue::XMLSecondaryHeatingDataSource) == 2;
    if (d.SecondHeatingGroup == Group::id_UndefinedHeatingSystemGroup)
        return;
    const int code = d.getAI(IntValue::XMLSecondaryHeatingCode);
    // Any code from 0 up is looked up in the heating table and ends the method, even if no row
    // matches. The fallback by fuel serves negative codes only.
    if (code >= 0) {
        SetNamesOfHeatingCode(code, d.getSAPVersion(), d.getAS(StringValue::ElectricityTariff),
                              d.SecondSubGroupName, d.SecondTypeName);
        return;
    }
    const FuelGroups group = FuelGroupOfName(d.SecondFuelName);
    for (const SecondaryNamesRow& row : kSecondaryWithoutCode) {
        if (row.FuelGroup == group) {
            d.SecondSubGroupName = row.SubGroup.toString();
            d.SecondTypeName = row.Type.toString();
        }
    }
}

namespace {

// The heat pump types of the SAP 2009 table by fuel (electric, gas-fired) and source (ground,
// water, air).
constexpr std::array<std::array<QStringView, 3>, 2> kHeatPumpTypes2009{{
    {u"Ground-to-water heat pump", u"Water-to-water heat pump (electric)",
     u"Air-to-water heat pump"},
    {u"Gas-fired, ground source", u"Gas-fired, water source", u"Gas-fired, air source"},
}};

// The twelve types made from the record are rows of the SAP 2012 heating table only; a SAP
// 2009 dwelling takes its own table's type of the same fuel and source.
void SetHeatPumpNames(const THeatPump2009& HeatPump, TSAP_V99_Dwelling& d) {
    d.PrimeSubGroupName = QStringLiteral("Heat pumps");
    if (d.getSAPVersion() < 992) {
        // The two positions index the table above: fuel 39 is row 0 and any other fuel row 1;
        // source 1 is column 0, sources 7 and 8 column 1, the rest column 2. A version 991 record
        // with fuel 39 and source 8 gives "Water-to-water heat pump (electric)".
        const std::size_t fuel = HeatPump.Fuel == kHeatPumpElectricity ? 0 : 1;
        const std::size_t source = HeatPump.HeatSource == 1                               ? 0
                                   : HeatPump.HeatSource == 7 || HeatPump.HeatSource == 8 ? 1
                                                                                          : 2;
        d.PrimeTypeName = kHeatPumpTypes2009[fuel][source].toString();
        return;
    }
    // The name is put together from three parts and has to read exactly as the table row does.
    // Fuel 39, source 1 and emitter type 3 give "Electric Ground source heat pump with flow
    // temperature <= 35°C".
    const QString fuel = HeatPump.Fuel == kHeatPumpElectricity ? QStringLiteral("Electric")
                                                               : QStringLiteral("Gas-fired");
    const QString source = HeatPump.HeatSource == 1 ? QStringLiteral("Ground source")
                           : HeatPump.HeatSource == 7 || HeatPump.HeatSource == 8
                               ? QStringLiteral("Water source")
                               : QStringLiteral("Air source");
    const QString emitter = HeatPump.EmitterType == 3
                                ? QStringLiteral("with flow temperature <= 35°C")
                                : QStringLiteral("in other cases");
    d.PrimeTypeName = QStringLiteral("%1 %2 heat pump %3").arg(fuel, source, emitter);
}

void SetBoilerNames(const TBoiler2009& Boiler, TSAP_V99_Dwelling& d) {
    // A fuel given in the file is kept. Filling an empty one here also gives the caller a fuel
    // group to work with, which is why SetHeatingDescriptions derives the group after this call.
    if (d.PrimeFuelName.isEmpty())
        d.PrimeFuelName = FuelNameByTable191Fuel(Boiler.Fuel);
    if (Boiler.zgetHasIntegralFGHRInDatabaseWithSubsiduary()) {
        // The built-in unit replaces whatever heat recovery system the dwelling held. When none is
        // returned an empty object takes its place, so FGHRSystem is not left null.
        d.FGHRSystem = Boiler.getIntegralFGHRInDatabase();
        if (d.FGHRSystem) {
            d.SetAS(StringValue::FGHRSLine, d.FGHRSystem->OriginalStr.toString());
            d.SetAB(BoolValue::FGHRSPresent, true);
        } else {
            d.FGHRSystem = std::make_unique<TFGHR>();
        }
    }
    const int type = Boiler.Maintype;
    // The choice uses the record's own fuel code, not the dwelling's fuel name. A fuel that is not
    // listed leaves both names alone, and so keeps those found from the heating code.
    switch (Boiler.Fuel) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 9:
        d.PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
        if (type == 1) {
            d.PrimeTypeName = QStringLiteral("Condensing with automatic ignition");
        } else if (type == 2) {
            d.PrimeTypeName = QStringLiteral("Condensing combi with automatic ignition");
        } else if (type == 3) {
            d.PrimeSubGroupName = QStringLiteral("Combined primary storage units (CPSU)");
            d.PrimeTypeName = QStringLiteral("With automatic ignition (condensing)");
        }
        break;
    case 4:
    case 71:
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
        d.PrimeSubGroupName = QStringLiteral("Oil boilers");
        if (type == 1)
            d.PrimeTypeName = QStringLiteral("Condensing boiler");
        else if (type == 2)
            d.PrimeTypeName = QStringLiteral("Condensing combi");
        break;
    case 10:
    case 11:
    case 12:
    case 15:
    case 20:
    case 21:
    case 22:
    case 23:
        d.PrimeSubGroupName = QStringLiteral("Solid fuel boilers");
        // Solid fuel has a catch-all, so unlike gas and oil it always gets a type name.
        d.PrimeTypeName = type == 1   ? QStringLiteral("Open fire with back boiler to radiators")
                          : type == 2 ? QStringLiteral("Closed roomheater with boiler to radiators")
                                      : QStringLiteral("Manual feed independent in heated space "
                                                       "(mineral or wood)");
        break;
    default:
        break;
    }
}

// Declared efficiencies: the sub-group and type by fuel group, combi and condensing.
struct DeclaredNamesRow {
    FuelGroups FuelGroup;
    QStringView SubGroup;
    // The order of these four is fixed by the column sum in SetHeatingDescriptions; changing one
    // without the other would give wrong names.
    std::array<QStringView, 4> Types; // combi condensing, combi, condensing, neither
};
// Solid fuel and electric repeat one name four times because combi and condensing make no
// difference to them; the look-up then needs no special case.
constexpr std::array<DeclaredNamesRow, 4> kDeclaredNames{{
    {FuelGroups::id_Gas,
     u"Gas boilers (including LPG) 1998 or later",
     {u"Condensing combi with automatic ignition", u"Non-condensing combi with automatic ignition",
      u"Condensing with automatic ignition", u"Non-condensing with automatic ignition"}},
    {FuelGroups::id_Oil,
     u"Oil boilers",
     {u"Condensing combi", u"Combi 1998 or later", u"Condensing boiler",
      u"Standard oil boiler 1998 or later"}},
    {FuelGroups::id_Solid,
     u"Solid fuel boilers",
     {u"Manual feed independent in heated space (mineral or wood)",
      u"Manual feed independent in heated space (mineral or wood)",
      u"Manual feed independent in heated space (mineral or wood)",
      u"Manual feed independent in heated space (mineral or wood)"}},
    {FuelGroups::id_Electric,
     u"Electric boilers",
     {u"Dry core boiler in heated space", u"Dry core boiler in heated space",
      u"Dry core boiler in heated space", u"Dry core boiler in heated space"}},
}};

} // namespace

void SetHeatingDescriptions(TSAP_V99_Dwelling& d) {
    // When both records are present the boiler's names are written last and replace those of the
    // heat pump.
    if (d.HeatPump2009)
        SetHeatPumpNames(*d.HeatPump2009, d);
    if (d.Boiler)
        SetBoilerNames(*d.Boiler, d);
    const FuelGroups group = FuelGroupOfName(d.PrimeFuelName);
    // Warm air units from the database are named by fuel group, and gas also by its fan. These
    // names replace any found from the heating code; another fuel group keeps what is there.
    if (d.PrimeHeatingGroup == Group::id_WarmAir &&
        d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs) {
        if (group == FuelGroups::id_Gas && d.SEDBUKFannedFlue) {
            d.PrimeSubGroupName = QStringLiteral("Gas-fired warm air with fan-assisted flue");
            d.PrimeTypeName = QStringLiteral("Ducted, on-off control, 1998 or later");
        } else if (group == FuelGroups::id_Gas) {
            d.PrimeSubGroupName = QStringLiteral("Gas-fired warm air with balanced or open flue");
            d.PrimeTypeName =
                QStringLiteral("Ducted or stub-ducted, on/off control, 1998 or later");
        } else if (group == FuelGroups::id_Oil) {
            d.PrimeSubGroupName = QStringLiteral("Oil-fired warm air");
            d.PrimeTypeName = QStringLiteral("Ducted output (on/off control)");
        } else if (group == FuelGroups::id_Electric) {
            d.PrimeSubGroupName = QStringLiteral("Electric warm air");
            d.PrimeTypeName = QStringLiteral("Electricaire system");
        }
    }
    // This is the last resort for declared efficiencies: it applies only when neither the heating
    // code nor the range cooker step nor a product record has given a sub-group.
    if (d.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK &&
        d.PrimeSubGroupName.isEmpty()) {
        const bool combi = d.CombiBoilerType != CombiBoilerTypes::id_UndefinedCombiBoilerType;
        const bool condensing = d.DeclaredSEDBUKBoilerIsCondensing;
        // Combi adds 0 and otherwise 2; condensing adds 0 and otherwise 1. A combi that is not
        // condensing is column 1, for oil "Combi 1998 or later"; a condensing boiler that is no
        // combi is column 2, "Condensing boiler".
        const std::size_t column = (combi ? 0 : 2) + (condensing ? 0 : 1);
        for (const DeclaredNamesRow& row : kDeclaredNames) {
            if (row.FuelGroup == group) {
                d.PrimeSubGroupName = row.SubGroup.toString();
                d.PrimeTypeName = row.Types[column].toString();
            }
        }
    }
}

// This must follow SetHeatingDescriptions, whose general boiler names it replaces for the two
// special kinds of product.
void SetRangeCookerAndMicroCHPNames(TSAP_V99_Dwelling& d) {
    if (d.SourceOfBoilerEff != SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs || !d.Boiler)
        return;
    const QString& table = d.Boiler->TableStr;
    const FuelGroups group = FuelGroupOfName(d.PrimeFuelName);
    // The kind of product is recognised by the record's table text, which must equal one of these
    // strings in full; any other text leaves the dwelling unchanged.
    constexpr std::array<QStringView, 3> kMicroChp{u"$141,241", u"$142,242", u"$143,243"};
    constexpr std::array<QStringView, 3> kRangeCooker{u"$131,231", u"$131,232", u"$131,233"};
    const auto isOneOf = [&](const std::array<QStringView, 3>& Tables) {
        return std::find(Tables.begin(), Tables.end(), table) != Tables.end();
    };
    if (isOneOf(kMicroChp)) {
        d.PrimeSubGroupName = QStringLiteral("micro-CHP");
        // Only water heating code 901 moves the hot water to the micro-CHP source; with another
        // code the source already set stays.
        if (d.getAI(IntValue::XMLWaterHeatingCode) == 901)
            d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
        if (group == FuelGroups::id_Gas)
            d.PrimeTypeName = QStringLiteral("Micro-cogeneration (micro-CHP) Gas");
        else if (group == FuelGroups::id_Oil)
            d.PrimeTypeName = QStringLiteral("Micro-cogeneration (micro-CHP) Oil");
        else if (group == FuelGroups::id_Solid)
            d.PrimeTypeName = QStringLiteral("Micro-cogeneration (micro-CHP) Solid Fuel");
    } else if (isOneOf(kRangeCooker)) {
        // The record's figures take the place of the case emission and heat transfer read from the
        // file, whatever the fuel.
        d.RangeCookerEmissionFactor = d.Boiler->CaseLossAtFullOutput;
        d.RangeCookerHeatTransferToWater = d.Boiler->FullOutputPower;
        // Only gas and oil have range cooker names; a record with another fuel group keeps the
        // names set earlier.
        if (group == FuelGroups::id_Gas) {
            d.PrimeSubGroupName = QStringLiteral("Range cooker boilers (mains gas and LPG)");
            d.PrimeTypeName = QStringLiteral("Single burner with automatic ignition");
        } else if (group == FuelGroups::id_Oil) {
            d.PrimeSubGroupName = QStringLiteral("Range cooker boilers (oil)");
            d.PrimeTypeName = QStringLiteral("Single burner");
        }
    }
}
