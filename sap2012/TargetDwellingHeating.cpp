/*
 * Fills a dwelling's heating fields from a six-row table, one row per fuel class.
 * SetTargetDwellingHeating first resets the settings common to any class, then copies the row of
 * the class, then picks the source of the boiler efficiency: a database record, a declared value
 * or the table default. The dwelling's SAP version chooses between the two sets of columns, so it
 * must be set before the call. The resets come first because the row and the efficiency step
 * overwrite some of them.
 */
#include "sap2012/TargetDwellingHeating.h"

#include "sap2012/ProductLookups.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"

#include <array>

namespace {

// Settings a class may leave as the dwelling has them.
enum class Flue { AsBefore, RoomSealedFanned, NotFanned };
enum class HETASRoomHeater { AsBefore, No, Yes };

// What a fuel class gives the notional dwelling; the texts are those of the heating and controls
// tables. An empty text of the 9.92 columns means the same as before 9.92.
struct TargetHeating {
    const char16_t* SubGroup;
    const char16_t* Type;
    const char16_t* Type992;
    const char16_t* Fuel;
    const char16_t* Controls;
    // Null for class 6 alone, which therefore keeps the same controls text in both versions.
    const char16_t* Controls992;
    // Efficiency: a declared value (0: the table's default), and from 9.92 a declared value or
    // a database record.
    double Declared;
    double Declared992;
    // 0 means no record; a positive index takes precedence over Declared992.
    int DatabaseIndex992;
    Flue BoilerFlue;
    bool WeatherCompensator;
    HETASRoomHeater HETAS;
    bool SecondaryFlue992;
    bool MCSHeatPump992;
    // Secondary heating: 0 none, 1 wood log closed room heater, 2 electric panel heaters.
    int Secondary;
};

constexpr const char16_t* kGasBoilers = u"Gas boilers (including LPG) 1998 or later";
constexpr const char16_t* kCondensingGasBoiler = u"Condensing with automatic ignition";
constexpr const char16_t* kDelayedStartTRVs = u"Delayed start thermostat + programmer + TRVs";
constexpr const char16_t* kDelayedStartZones = u"Delayed start time and temperature zone control";

// Fuel classes 1 to 6.
constexpr std::array<TargetHeating, 6> kTargetHeating{{
    {kGasBoilers, kCondensingGasBoiler, nullptr, u"Gas (mains)", kDelayedStartTRVs,
     kDelayedStartZones, 89, 0, 690103, Flue::RoomSealedFanned, true, HETASRoomHeater::No, false,
     false, 0},
    {kGasBoilers, kCondensingGasBoiler, nullptr, u"Bulk LPG", kDelayedStartTRVs, kDelayedStartZones,
     89, 0, 690104, Flue::RoomSealedFanned, true, HETASRoomHeater::No, true, false, 1},
    {u"Oil boilers", u"Condensing boiler", nullptr, u"Heating oil", kDelayedStartTRVs,
     kDelayedStartZones, 90.9, 0, 690105, Flue::AsBefore, true, HETASRoomHeater::No, true, false,
     1},
    {u"Heat pumps", u"Air-to-water heat pump", u"Electric Air source heat pump in other cases",
     u"Standard tariff", u"Programmer + room thermostat", u"2207 Time and temperature zone control",
     0, 0, 0, Flue::NotFanned, false, HETASRoomHeater::AsBefore, false, true, 2},
    {u"Solid fuel boilers", u"Wood chip/pellet boiler", nullptr,
     u"Wood pellets (bulk supply in bags, for main heating)", kDelayedStartTRVs, kDelayedStartZones,
     0, 86, 0, Flue::NotFanned, true, HETASRoomHeater::Yes, false, false, 0},
    {u"Solid fuel boilers", u"Auto (gravity) feed independent boiler in heated space", nullptr,
     u"Anthracite", u"Programmer + roomstat + TRVs", nullptr, 0, 0, 0, Flue::AsBefore, false,
     HETASRoomHeater::Yes, false, false, 0},
}};

// A null From992 falls back to the other text: from 9.92 class 1 keeps its type text but moves
// from kDelayedStartTRVs to kDelayedStartZones.
QString Text(const char16_t* Before992, const char16_t* From992, bool Is992) {
    return QString::fromUtf16(Is992 && From992 ? From992 : Before992);
}

// The group and the three texts are written together in each case, so no part of an earlier
// secondary system remains; a number other than 1 or 2 removes the secondary heating.
void SetSecondaryHeating(TSAP_V99_Dwelling& d, int Secondary) {
    d.isHETASSecondSolidFuelRoomHeater = false;
    d.SecondControlsName.clear();
    switch (Secondary) {
    case 1:
        d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
        d.SecondSubGroupName = QStringLiteral("Solid fuel");
        d.SecondTypeName = QStringLiteral("Closed room heater");
        d.SecondFuelName = QStringLiteral("Wood logs");
        break;
    case 2:
        d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
        d.SecondSubGroupName = QStringLiteral("Electric (direct acting)");
        d.SecondTypeName = QStringLiteral("Panel, convector or radiant heaters");
        d.SecondFuelName = QStringLiteral("Standard tariff");
        break;
    default:
        d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
        d.SecondSubGroupName.clear();
        d.SecondTypeName.clear();
        d.SecondFuelName.clear();
        break;
    }
}

} // namespace

int TargetDwellingBoilerIndex992(int FuelClass) {
    // Tested before the subtraction and the cast, since class 0 would otherwise become an index
    // far past the end.
    if (FuelClass < 1 || FuelClass > static_cast<int>(kTargetHeating.size()))
        return 0;
    return kTargetHeating[static_cast<std::size_t>(FuelClass - 1)].DatabaseIndex992;
}

bool SetTargetDwellingHeating(int FuelClass, TSAP_V99_Dwelling& Dwelling) {
    TSAP_V99_Dwelling& d = Dwelling;
    d.CHPFuelName.clear();
    d.SecondControlsName.clear();
    d.SetAB(BoolValue::ModulatingBoiler, false);
    // Holds for a declared efficiency and for a class without a row; the other two branches at the
    // end replace it.
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d.SetAI(IntValue::MainBoilerSEDBUKEdition, SEDBUKEditions::SEDBUK2009);
    d.DeclaredSEDBUKBoilerIsCondensing = false;
    d.CombiWithLoadCompensator = false;
    d.CombiWithWeatherCompensator = false;
    d.BoilerInterlock = true;
    d.TankHeater = FuelClass == 4   ? HotWaterHeatings::id_SingleElecImmersion
                   : FuelClass == 6 ? HotWaterHeatings::id_DualElecImmersion
                                    : HotWaterHeatings::id_BoilerFeedz;
    // True is returned because no database record was asked for, so none can be missing.
    if (FuelClass < 1 || FuelClass > static_cast<int>(kTargetHeating.size())) {
        SetSecondaryHeating(d, 0);
        return true;
    }

    const TargetHeating& t = kTargetHeating[static_cast<std::size_t>(FuelClass - 1)];
    // Read once, so that texts, flue count, heat pump flag and efficiency follow the same version.
    const bool is992 = d.getSAPVersion() >= SAPVersions::SAP2012;
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QString::fromUtf16(t.SubGroup);
    d.PrimeTypeName = Text(t.Type, t.Type992, is992);
    d.PrimeFuelName = QString::fromUtf16(t.Fuel);
    d.PrimeControlsName = Text(t.Controls, t.Controls992, is992);
    // RoomSealedFanned sets both the flue type and the fan flag; NotFanned (classes 4 and 5)
    // clears the fan flag only; AsBefore touches neither.
    if (t.BoilerFlue == Flue::RoomSealedFanned)
        d.zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
    if (t.BoilerFlue != Flue::AsBefore)
        d.SEDBUKFannedFlue = t.BoilerFlue == Flue::RoomSealedFanned;
    d.CombiWithWeatherCompensator = t.WeatherCompensator;
    if (t.HETAS != HETASRoomHeater::AsBefore)
        d.isHETASPrimSolidFuelRoomHeater = t.HETAS == HETASRoomHeater::Yes;
    // Classes 2 and 3, the ones with the wood log room heater, get one open flue for it; otherwise
    // the count stays as the dwelling has it.
    if (is992 && t.SecondaryFlue992)
        d.SetAI(IntValue::SecondaryHeatingOpenFlues, 1);
    if (is992 && t.MCSHeatPump992)
        d.SetAB(BoolValue::MCSInstalledHeatPump, true);
    SetSecondaryHeating(d, t.Secondary);

    bool boilerFound = true;
    // From 9.92 the older value is out of use even where Declared992 is 0: class 5 goes from 0 to
    // 86, while class 1 goes from 89 to 0 and takes its record in the next branch.
    const double declared = is992 && t.Declared992 > 0 ? t.Declared992 : (is992 ? 0 : t.Declared);
    if (is992 && t.DatabaseIndex992 > 0) {
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        boilerFound = getBoilerFromIndex(t.DatabaseIndex992, d) == 0;
        // Drops a record the dwelling may still hold from before, so that it is not taken for the
        // boiler of this class.
        if (!boilerFound)
            d.Boiler.reset();
    } else if (declared > 0) {
        d.DeclaredSEDBUK = declared;
    } else {
        // Reached by classes 4 and 6 in either version, and by class 5 before 9.92.
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    }
    return boilerFound;
}
