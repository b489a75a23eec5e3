/*
 * Translates a dwelling's enumerations, numbers and texts into the codes and names that the
 * lodgement documents carry. The functions keep no state, and the code lookups have a fallback for
 * values outside their listed cases, so an unexpected input still gives a result.
 * SapSolarPanelFieldsOf combines three of the lookups with plain dwelling values into one set of
 * solar fields.
 */
#include "epc/xml/SapServiceCodes.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/texts/SapHeatingLists.h"

int CompassDirectionCode(SolarTankDirections Direction) {
    switch (Direction) {
    case SolarTankDirections::id_SouthSolarTankDirection:
        return 5;
    case SolarTankDirections::id_SESWSolarTankDirection:
        return 4;
    case SolarTankDirections::idEastWestSolarTankDirection:
        return 3;
    case SolarTankDirections::id_NENWSolarTankDirection:
        return 2;
    default:
        return 1;
    }
}

// For 0 to 3 the code is 4 minus the input, so 1 gives 3 and 0 gives 4 through the default, which
// also takes values out of range.
int CollectorOvershadingCode(int Overshading) {
    switch (Overshading) {
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
        return 1;
    default:
        return 4;
    }
}

int CombiBoilerTypeCode(const TSAP_V98_Dwelling& Dwelling) {
    const bool electric = Dwelling.SEDBUKKeepHotFuel == SEDBUKKeepHotFuels::id_KeepHotElec;
    if (Dwelling.SEDBUKKeepHot == SEDBUKKeepHots::id_KeepHotTimed)
        return electric ? 8 : 6;
    if (Dwelling.SEDBUKKeepHot == SEDBUKKeepHots::id_KeepHotUnTimed)
        return electric ? 7 : 5;
    // The enumeration's numeric value goes out as the code itself, so renumbering its members
    // would change the document.
    return static_cast<int>(Dwelling.CombiBoilerType);
}

int MainHeatingFlueTypeCode(FlueTypesV98 FlueType) {
    switch (FlueType) {
    case FlueTypesV98::id_OpenFlueType:
        return 1;
    case FlueTypesV98::id_RoomSealedFlueType:
        return 2;
    default:
        return 5;
    }
}

int BoilerFuelFeedCode(const QString& TypeName) {
    // Upper-casing makes the search ignore case. Gravity is looked for first, so a text holding
    // both words gives 1.
    const QString type = TypeName.toUpper();
    return type.contains(QStringLiteral("GRAVITY"))  ? 1
           : type.contains(QStringLiteral("MANUAL")) ? 2
                                                     : 4;
}

QString HeaterTestMethodName(int Method) {
    // The size is cast to int to keep the comparison signed, and negatives are refused before the
    // cast below would turn them into huge indexes.
    if (Method < 0 || Method >= static_cast<int>(SolidFuelApplianceStandards.size()))
        return {};
    return SolidFuelApplianceStandards[static_cast<std::size_t>(Method)].toString();
}

QString MakeAndModel(const QString& Make, const QString& Model) {
    // The blank is added even when one text is empty: an empty make with model "X" gives " X".
    return Make + u' ' + Model;
}

int CollectorTypeCode(SolarCollectorTypes Type) {
    return Type == SolarCollectorTypes::id_EvacTubeSolarCollectorType     ? 3
           : Type == SolarCollectorTypes::id_FlatPannelSolarCollectorType ? 2
                                                                          : 1;
}

SapSolarPanelFields SapSolarPanelFieldsOf(const TSAP_V98_Dwelling& d) {
    SapSolarPanelFields solar;
    // A collector area of zero means no panel, yet the remaining fields are filled all the same.
    solar.HasSolarPanel = d.SolarPannelArea > 0;
    solar.ApertureArea = d.SolarPannelArea;
    solar.CollectorType = CollectorTypeCode(d.SolarCollectorType);
    solar.CollectorDataSource = d.Solar_Panel_Collector_Data_Source;
    // The dwelling holds a fraction and the element a percentage: 0.8 becomes 80.
    solar.ZeroLossEfficiency = d.SolarZeroLossEff * 100;
    solar.HeatLossRate = d.SolarCollectorHeatLossCoef;
    solar.Orientation = CompassDirectionCode(d.SolarTankDirection);
    // The cast cuts off decimals instead of rounding, so a pitch of 32.9 would become 32.
    solar.Pitch = static_cast<int>(d.SolarPannelPitch);
    solar.Overshading = CollectorOvershadingCode(d.SolarPannelsOvershading);
    solar.HasSolarPoweredPump = d.SolarPoweredPump;
    solar.IsCombinedCylinder = !d.SeparateSolarCylinder;
    solar.StoreVolume = d.SolarTankVolume;
    return solar;
}

int TariffCode(V98FuelIDs Id, bool Eighteen) {
    using Fuel = V98FuelIDs;
    switch (Id) {
    case Fuel::id_7HourTarriffOnPeak_V98FuelID:
    case Fuel::id_7HourTarriffOffPeak_V98FuelID:
        return 2;
    case Fuel::id_10HourTarriffOnPeak_V98FuelID:
    case Fuel::id_10HourTarriffOffPeak_V98FuelID:
        return 3;
    case Fuel::id_24HourHeatingTarriff_V98FuelID:
        return 4;
    case Fuel::id_18HourTarriffOnPeak_V98FuelID:
    case Fuel::id_18HourTarriffOffPeak_V98FuelID:
        // Without Eighteen this tariff gives the same 0 as a fuel with no tariff code, so callers
        // must pass the flag to tell them apart.
        return Eighteen ? 5 : 0;
    default:
        return 0;
    }
}

int GroundFloorTypeCode(FloorTypes FloorType) {
    switch (FloorType) {
    case FloorTypes::id_NonTimber:
        return 1;
    case FloorTypes::id_SealedTimber:
        return 2;
    case FloorTypes::id_UnsealedTimber:
        return 3;
    default:
        return 4;
    }
}
