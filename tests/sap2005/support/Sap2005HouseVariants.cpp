/*
 * Builds one ready-to-run dwelling for each named variant. Control starts from the heated
 * two-storey house, whose construction also installs the heating rows in the global tables, and
 * one switch then overwrites the few inputs in which the variant differs. The heating systems are
 * chosen by name, so each name set here must equal a row of those tables. Nothing is calculated
 * here: the caller runs the returned dwelling.
 */
#include "tests/sap2005/support/Sap2005HouseVariants.h"

#include "tests/sap2005/Sap2005TestDwelling.h"

#include <QDate>
#include <QTimeZone>

// The size is written here and in the header, so a new variant needs a row and both sizes raised.
// A size raised without a row would leave a last entry with a null Name.
const std::array<NamedVariantName, 9> NamedVariantNames = {{
    {NamedVariant::Heated, "heated"},
    {NamedVariant::OilBoilerBefore31March2007, "oil-before-31-march-2007"},
    {NamedVariant::OilBoilerOn31March2007, "oil-on-31-march-2007"},
    {NamedVariant::GasRangeCooker, "gas-range-cooker"},
    {NamedVariant::ThermalStore, "thermal-store"},
    {NamedVariant::SolarPanels, "solar-panels"},
    {NamedVariant::AsBuiltSmallDevelopment, "as-built-small-development"},
    {NamedVariant::Scotland, "scotland"},
    {NamedVariant::NorthernIreland, "northern-ireland"},
}};

namespace {

// Noon in UTC keeps the same calendar day when read in a time zone less than twelve hours away,
// which matters for dates on either side of a limit.
QDateTime NoonOn(int Year, int Month, int Day) {
    return QDateTime(QDate(Year, Month, Day), QTime(12, 0), QTimeZone::utc());
}

// SourceOfBoilerEff stays SEDBUK from the heated house, so the declared value set here belongs
// with it. The two oil variants differ in ApplicationDate alone.
void OilBoilerWithCombiWater(TSAP_V98_Dwelling& d, const QDateTime& ApplicationDate) {
    d.PrimeSubGroupName = QStringLiteral("Oil boilers");
    d.PrimeTypeName = QString::fromLatin1(ReferenceHeating::CondensingOilBoiler);
    d.PrimeFuelName = QStringLiteral("Heating oil");
    d.DeclaredSEDBUK = HouseVariants::OilBoilerSEDBUK;
    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    d.ApplicationDate = ApplicationDate;
}

} // namespace

std::unique_ptr<TSAP_V98_Dwelling> MakeNamedVariant(NamedVariant Variant) {
    auto house = MakeHeatedTwoStoreyHouse();
    TSAP_V98_Dwelling& d = *house;
    // Set before the switch so that the oil variants can replace it with their own 2007 dates.
    d.ApplicationDate = NoonOn(2008, 6, 2);
    switch (Variant) {
    case NamedVariant::Heated:
        break;
    case NamedVariant::OilBoilerBefore31March2007:
        OilBoilerWithCombiWater(d, NoonOn(2007, 3, 30));
        break;
    case NamedVariant::OilBoilerOn31March2007:
        OilBoilerWithCombiWater(d, NoonOn(2007, 3, 31));
        break;
    case NamedVariant::GasRangeCooker:
        d.PrimeSubGroupName = QStringLiteral("Range cooker boilers (mains gas and LPG)");
        d.PrimeTypeName = QString::fromLatin1(ReferenceHeating::SingleBurnerRangeCooker);
        // The heated house declares a SEDBUK value, so the source and the value are both reset to
        // leave the table's efficiency.
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
        d.DeclaredSEDBUK = 0;
        break;
    case NamedVariant::ThermalStore:
        d.HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
        d.TankVolumeRealUserEntered = HouseVariants::ThermalStoreVolume;
        break;
    case NamedVariant::SolarPanels:
        d.SolarPannelArea = HouseVariants::SolarPanelArea;
        d.SolarTankVolume = HouseVariants::SolarStoreVolume;
        d.SeparateSolarCylinder = false;
        d.SolarCollectorType = SolarCollectorTypes::id_EvacTubeSolarCollectorType;
        d.SolarTankDirection = SolarTankDirections::id_SouthSolarTankDirection;
        d.SolarPannelPitch = SolarPannelPitchs::id_30SolarPannelPitch;
        d.SolarPannelsOvershading = 3;
        d.SolarZeroLossEff = 0.6;
        d.SolarCollectorHeatLossCoef = 3.0;
        break;
    case NamedVariant::AsBuiltSmallDevelopment:
        d.AsDesigned = false;
        d.SmallDevelopmentNoPressureTesting = true;
        d.L50Value = HouseVariants::AsBuiltQ50;
        break;
    case NamedVariant::Scotland:
        d.Country = Countries::id_Scotland;
        d.PrimeSubGroupName = QStringLiteral("Solid fuel boilers");
        d.PrimeTypeName = QString::fromLatin1(ReferenceHeating::AutoFeedBoiler);
        // The fixture tables hold these controls as a group 1 row, the group of the boiler itself.
        d.PrimeControlsName = QString::fromLatin1(ReferenceHeating::RoomstatAndTrvs);
        d.PrimeFuelName = QStringLiteral("Anthracite");
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
        d.DeclaredSEDBUK = 0;
        d.SEDBUKFannedFlue = false;
        d.isHETASPrimSolidFuelRoomHeater = true;
        break;
    case NamedVariant::NorthernIreland:
        d.Country = Countries::id_NortherIreland;
        break;
    }
    return house;
}
