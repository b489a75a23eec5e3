/*
 * Turns a dwelling's stored values into the energy source, ventilation, special feature and
 * cooling elements of a lodgement document, written in order to an XML io. The writers take their
 * schema differences from the SapDetailsVariant of the schema, and a few depend on the register
 * too. Small functions translate the dwelling's enums and flags into lodgement codes; photovoltaic
 * arrays and decentralised fans are first gathered in fields structs and then transferred by the
 * shared group templates. The dwelling is only read. Inconsistent ventilation data raises a
 * message to the user, but the writing goes on.
 */
#include "epc/xml/SapEnergySourceXml.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "epc/xml/SapServiceCodes.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"

#include <array>

namespace {

using Fuel = V98FuelIDs;
using Vent = BuildingVentilationsV98;

// The lodgement code of the fuel at a position of the fuel table, as the Appendix Q
// technologies name their fuels and the worksheet prices them.
int FuelCodeAtPosition(int Position) {
    return FuelRecordAtPosition(static_cast<Fuel>(Position)).XMLHeatingFuelTypeCodeV99;
}

// Indexed by month number less one, so the order must stay January to December.
constexpr std::array<QStringView, 12> kMonths{u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                              u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

// The energies of a feature: two decimals in the SAP-Report, schema 15's saved one with one and
// its used one with none.
void EnergyFeature(XmlWritingIo& io, double Saved, int SavedFuel, double Used, int UsedFuel,
                   const SapDetailsVariant& v) {
    // The decimals follow the schema: a saving of 123.456 is written as 123.46 in the SAP-Report
    // and as 123.5 in schema 15.
    io.fixed(u"Energy-Saved-Or-Generated", Saved, v.EnergyFeatureGroups ? 2 : 1);
    io.integer(u"Saved-Or-Generated-Fuel", FuelCodeAtPosition(SavedFuel));
    io.fixed(u"Energy-Used", Used, v.EnergyFeatureGroups ? 2 : 0);
    // The used fuel is named only when energy is used, while the saved fuel is written even for a
    // saving of 0.
    if (Used > 0)
        io.integer(u"Energy-Used-Fuel", FuelCodeAtPosition(UsedFuel));
}

} // namespace

// "Ventilation-Type" by the dwelling's ventilation: natural ventilation 1 with extract fans, 2
// with passive vents, 10 with both (as the dwelling's fans and vents say); balanced without
// recovery 7, with recovery 8, positive input from outside 4, from the loft 3, whole-house
// extract 5, decentralised 6; any other 1.
int VentilationTypeCode(Vent Type, int Fans, int PassiveVents) {
    switch (Type) {
    case Vent::id_V98NaturalWithIntermittentExtractFans:
    case Vent::id_V98NaturalWithPassiveStack: {
        // The counts decide before the stored type does: a passive stack dwelling with 3 fans and
        // no vents gets 1, not 2. The type's own code is the fallback when both counts are 0.
        const int natural = Type == Vent::id_V98NaturalWithPassiveStack ? 2 : 1;
        if (Fans > 0 && PassiveVents > 0)
            return 10;
        if (Fans > 0)
            return 1;
        if (PassiveVents > 0)
            return 2;
        return natural;
    }
    case Vent::id_V98BalancedMechNoRecover:
        return 7;
    case Vent::id_V98BalancedMechWithRecover:
        return 8;
    case Vent::id_PositiveInputFromOutside:
        return 4;
    case Vent::id_PositiveInputFromLoft:
        return 3;
    case Vent::id_zV98WholeHouseExtracrVentilation:
        return 5;
    case Vent::id_V98DecentralizedWholeHouseExtracrVentilation:
        return 6;
    default:
        return 1;
    }
}

// "Pressure-Test": 4 for a small development without testing or a calculated air permeability;
// a pressure test 2 as designed, 5 when the dwelling itself was not tested, else 1; assumed and
// any other 3.
int PressureTestCode(const TSAP_V99_Dwelling& d) {
    // Tested before the source of the air permeability, so the small development flag gives 4 even
    // when a pressure test is stored.
    if (d.SmallDevelopmentNoPressureTesting)
        return 4;
    switch (d.PressTest) {
    case PressTestsV98::id_CalculatedSourceOfQ50:
        return 4;
    case PressTestsV98::id_PressTestSourceOfQ50:
        // As designed outranks the not-tested flag: a dwelling with both gets 2.
        return d.AsDesigned ? 2 : d.getAB(BoolValue::NotPressureTested) ? 5 : 1;
    default:
        return 3;
    }
}

// Fills one array's fields as the document writes them. An array without power returns early with
// its peak power alone, so the optional elements are left out. Otherwise the direction becomes a
// compass code, and the pitch and the connection are set only where Written asks for them.
SapPvArrayFields SapPvArrayOf(int Direction, int Pitch, int Connection, int Overshading,
                              double PeakPower, PvArrayElements Written) {
    SapPvArrayFields f;
    f.PeakPower = PeakPower;
    // Written as a negated comparison, so that a NaN power also counts as no power.
    if (!(PeakPower > 0))
        return f;
    // A pitch position of 0 or 1 counts as horizontal and gets "ND" whatever the direction; only
    // from 2 on does the direction matter.
    if (Pitch > 1) {
        using D = SolarTankDirections;
        // The enum pairs mirrored directions, so south-east and south-west share "4", east and
        // west "3", north-east and north-west "2".
        switch (static_cast<D>(Direction)) {
        case D::id_SouthSolarTankDirection:
            f.Orientation = QStringLiteral("5");
            break;
        case D::id_SESWSolarTankDirection:
            f.Orientation = QStringLiteral("4");
            break;
        case D::idEastWestSolarTankDirection:
            f.Orientation = QStringLiteral("3");
            break;
        case D::id_NENWSolarTankDirection:
            f.Orientation = QStringLiteral("2");
            break;
        case D::id_NorthSolarTankDirection:
            f.Orientation = QStringLiteral("1");
            break;
        default:
            // An empty string still fills the optional, so the element is written without text; an
            // optional left unset would drop it.
            f.Orientation = QString();
            break;
        }
    } else {
        f.Orientation = QStringLiteral("ND");
    }
    if (Written.Pitch)
        f.Pitch = Pitch;
    f.Overshading = CollectorOvershadingCode(Overshading);
    if (Written.Connection)
        f.Connection = Connection;
    return f;
}

// Decides which of the pitch and the meter connection an array carries. Schema 15 has the pitch
// without the connection; the SAP-Report has both or neither.
PvArrayElements PvArrayElementsOf(const TSAP_V99_Dwelling& Dwelling, LodgementRegister Register,
                                  LodgementSchema Schema) {
    if (!SapDetailsVariantOf(Schema).ThirdPvArrayAndConnection)
        return {true, false};
    // Only a Northern Ireland dwelling before SAP 2012 loses both; the same dwelling under SAP
    // 2012, or under another register, keeps them.
    const bool both = Register != LodgementRegister::NorthernIreland ||
                      IsSap2012OrLater(Dwelling.getSAPVersion());
    return {both, both};
}

// Writes the photovoltaic arrays, wind turbines, lighting outlets, electricity tariff and hydro
// generation, in that order. Arrays without power are skipped, and the turbine sizes and the hydro
// element appear only when there is something to report.
void WriteSapEnergySource(XmlWritingIo& io, const TSAP_V99_Dwelling& d, LodgementRegister Register,
                          LodgementSchema Schema) {
    const SapDetailsVariant& v = SapDetailsVariantOf(Schema);
    const PvArrayElements pitchAndConnection = PvArrayElementsOf(d, Register, Schema);
    const double peak2 = d.getAR(RealValue::PV2PeakPower);
    // Held at 0 for a schema without the third array, which keeps that array out of the list
    // below.
    const double peak3 = v.ThirdPvArrayAndConnection ? d.getAR(RealValue::PV3PeakPower) : 0;
    if (d.PhotovoltaicsPeakkW > 0 || peak2 > 0)
        io.group(u"PV-Arrays", [&] {
            // Collected in the order first, second, third; the elements carry no number, so an
            // array's place in the document is only its place among those with power.
            std::vector<SapPvArrayFields> arrays;
            if (d.PhotovoltaicsPeakkW > 0)
                arrays.push_back(
                    SapPvArrayOf(static_cast<int>(d.PVDirection), static_cast<int>(d.PVPitch),
                                 d.getAI(IntValue::PV1MeterConnection), d.PVOvershading,
                                 d.PhotovoltaicsPeakkW, pitchAndConnection));
            if (peak2 > 0)
                arrays.push_back(
                    SapPvArrayOf(d.getAI(IntValue::PV2Direction), d.getAI(IntValue::PV2Pitch),
                                 d.getAI(IntValue::PV2MeterConnection),
                                 d.getAI(IntValue::PV2Overshading), peak2, pitchAndConnection));
            if (peak3 > 0)
                arrays.push_back(
                    SapPvArrayOf(d.getAI(IntValue::PV3Direction), d.getAI(IntValue::PV3Pitch),
                                 d.getAI(IntValue::PV3MeterConnection),
                                 d.getAI(IntValue::PV3Overshading), peak3, pitchAndConnection));
            for (SapPvArrayFields& array : arrays)
                TransferSapPvArray(io, array);
        });
    io.integer(u"Wind-Turbines-Count", d.WindTurbines_NumberOfTurbines);
    if (d.WindTurbines_NumberOfTurbines > 0) {
        io.fixed(u"Wind-Turbine-Rotor-Diameter", d.WindTurbines_m_TurbineRotorDiameter, 2);
        io.fixed(u"Wind-Turbine-Hub-Height", d.WindTurbines_m_TurbineAboveRidge, 2);
    }
    // The stored terrain type counts from 0 and the lodgement code from 1.
    io.integer(u"Wind-Turbine-Terrain-Type", d.WindTurbineTerrainType + 1);
    io.integer(u"Fixed-Lighting-Outlets-Count", d.getAI(IntValue::FixedLightingOutlets));
    io.integer(u"Low-Energy-Fixed-Lighting-Outlets-Count",
               d.getAI(IntValue::LowEnergyLightingOutlets));
    // The store holds a fraction and the document a whole percentage: 0.75 is written as 75.
    io.fixed(u"Low-Energy-Fixed-Lighting-Outlets-Percentage", d.LowEnergyLightingFraction * 100, 0);
    // The main heating fuel has the first say on the tariff. Only when it gives 0 is the tariff
    // named in the value store looked up, and 1 stays when that name is "Default" or gives no code
    // above 0.
    int tariff = TariffCode(d.MainFuelOfRun().AsNamed, false);
    if (tariff == 0) {
        tariff = 1;
        const QString named = d.getAS(StringValue::ElectricityTariff);
        if (named != QStringLiteral("Default"))
            if (const int code = TariffCode(FuelIDFromName(named, true), v.EighteenHourTariff);
                code > 0)
                tariff = code;
    }
    io.integer(u"Electricity-Tariff", tariff);
    if (const double hydro = d.getAR(RealValue::HydroElectricGeneration); hydro > 0)
        io.fixed(u"Hydro-Electric-Generation", hydro, 2);
}

// Writes the index number of the database record that fits the ventilation type: the decentralised
// record for decentralised extract, the central one otherwise. A missing record gives 0, which is
// still written and then reported to the user.
void WriteMechanicalVentSystemIndex(XmlWritingIo& io, const TSAP_V99_Dwelling& d) {
    const int index = d.VentType == Vent::id_V98DecentralizedWholeHouseExtracrVentilation
                          ? (d.DeCentralMEV_2009 ? d.DeCentralMEV_2009->Index : 0)
                          : (d.zCentralMEV_MVHR_2009 ? d.zCentralMEV_MVHR_2009->Index : 0);
    io.integer(u"Mechanical-Vent-System-Index-Number", index);
    if (index <= 0)
        ShowMessage({MessageKind::Plain,
                     {},
                     QStringLiteral("Error - Mechanical-Vent-System-Index-Number")});
}

// Maps the stored duct type: 0 becomes 1, and 3 stays 3 only where the schema knows rigid ducts.
// Everything else becomes 2, so a stored 3 is written as 2 in schema 15.
int MechanicalVentDuctTypeCode(int DuctType, bool RigidDucts) {
    if (DuctType == 0)
        return 1;
    return DuctType == 3 && RigidDucts ? 3 : 2;
}

// The values are matched to the struct by position, so their order must follow its fields: room,
// duct, wall, each with the kitchen before the other rooms and the count before the power. Two
// swapped pairs would still compile.
SapDecentralisedFanFields DecentralisedFansOf(const TSAP_V99_Dwelling& d) {
    return {d.Kit_Room_Num, d.Kit_Room_SPF, d.Other_Room_Num, d.Other_Room_SPF,
            d.Kit_Duct_Num, d.Kit_Duct_SPF, d.Other_Duct_Num, d.Other_Duct_SPF,
            d.Kit_Wall_Num, d.Kit_Wall_SPF, d.Other_Wall_Num, d.Other_Wall_SPF};
}

// Writes the pressure test code, then either the air permeability or the construction details it
// is calculated from. A small development without testing whose permeability is not calculated
// gets neither, only its code 4.
void WriteSapAirTightness(XmlWritingIo& io, const TSAP_V99_Dwelling& d,
                          LodgementRegister Register) {
    const int pressureTest = PressureTestCode(d);
    // The mismatch is only reported, not corrected: the code 2 is written below all the same.
    // Scotland is exempt from the message.
    if (d.XMLSAPDataTypeInt != 1 && pressureTest == 2 && Register != LodgementRegister::Scotland)
        ShowMessage({MessageKind::Plain,
                     {},
                     QStringLiteral("Error in ventilation - Project is \"as-built\" but pressure "
                                    "test is \"as designed\".")});
    io.integer(u"Pressure-Test", pressureTest);
    const bool calculated = d.PressTest == PressTestsV98::id_CalculatedSourceOfQ50;
    if (!calculated && !d.SmallDevelopmentNoPressureTesting)
        io.fixed(u"Air-Permeability", d.L50Value, 2);
    if (calculated) {
        io.integer(u"Ground-Floor-Type", GroundFloorTypeCode(d.FloorType));
        io.integer(u"Wall-Type", d.ConstructionType == ConstructionTypes::id_Masonry ? 2 : 1);
        io.text(u"Has-Draught-Lobby",
                BoolToLowerText(d.DraughtLobby == DraughtLobbys::id_DraughtLobby));
        io.fixed(u"DraughtStripping", d.PercentDraughtStripped, 2);
    }
}

// Writes the openings and fans, the air tightness, the ventilation type and, for mechanical
// systems, the system's details. Which details follow depends on the source of the parameters
// (user, database or other) and on whether the system is decentralised or recovers heat.
void WriteSapVentilation(XmlWritingIo& io, const TSAP_V99_Dwelling& d, LodgementRegister Register,
                         LodgementSchema Schema) {
    const SapDetailsVariant& v = SapDetailsVariantOf(Schema);
    // Chimneys are kept in three places, the secondary heating's, the dwelling's own and the
    // others; the document wants their sum. The flues below are added up likewise.
    io.integer(u"Open-Fireplaces-Count", d.getAI(IntValue::SecondaryHeatingChimneys) +
                                             d.NumberOfChimneys + d.getAI(IntValue::OtherChimneys));
    io.integer(u"Open-Flues-Count", d.getAI(IntValue::SecondaryHeatingOpenFlues) + d.NumberOfFlues +
                                        d.getAI(IntValue::OtherOpenFlues));
    io.integer(u"Extract-Fans-Count", d.NumberOfFans);
    io.integer(u"PSV-Count", d.getAI(IntValue::PassiveStackVentilators));
    io.integer(u"Flueless-Gas-Fires-Count", d.NumberOfFluelessGasFires);
    WriteSapAirTightness(io, d, Register);
    io.integer(u"Sheltered-Sides-Count", static_cast<int>(d.NumberOfShelteredSides));
    const Vent type = d.VentType;
    io.integer(
        u"Ventilation-Type",
        VentilationTypeCode(type, d.NumberOfFans, d.getAI(IntValue::PassiveStackVentilators)));
    const bool mechanical = type == Vent::id_V98BalancedMechNoRecover ||
                            type == Vent::id_V98BalancedMechWithRecover ||
                            type == Vent::id_PositiveInputFromOutside ||
                            type == Vent::id_zV98WholeHouseExtracrVentilation ||
                            type == Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    // Natural ventilation and positive input from the loft end here, with no mechanical elements.
    if (!mechanical)
        return;
    const bool decentralised = type == Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    const bool recovery = type == Vent::id_V98BalancedMechWithRecover;
    const int source = d.SourceOfMechVentParams;
    const bool userDefined = source == 1;
    const bool database = source == 2;
    // The stored numbers and the lodgement codes are crossed: stored 1 (user defined) is written
    // as 2, stored 2 (database) as 1, any other as 3.
    io.integer(u"Mechanical-Ventilation-Data-Source", userDefined ? 2 : database ? 1 : 3);
    io.text(u"Is-Mechanical-Vent-Approved-Installer-Scheme",
            BoolToLowerText(d.getAB(BoolValue::ApprovedVentilationInstallation)));
    if (database)
        WriteMechanicalVentSystemIndex(io, d);
    if (userDefined) {
        io.text(u"Mechanical-Vent-System-Make-Model", d.UserDefinedMechVentBrandModel,
                XmlTrim::Yes);
        // A decentralised system has no single fan power; its fans are listed one kind at a time
        // at the end.
        if (!decentralised)
            io.fixed(u"Mechanical-Vent-Specific-Fan-Power", d.MechVentUserDefinedSPF, 3);
    }
    // The stored number is one less than the count written, so a stored 0 means one wet room.
    if (userDefined || database)
        io.integer(u"Wet-Rooms-Count", d.MechVentNumberOfWetRooms + 1);
    if (userDefined && recovery)
        io.fixed(u"Mechanical-Vent-Heat-Recovery-Efficiency", d.MechVentUserDefinedEfficiency, 3);
    if (userDefined || database)
        io.integer(u"Mechanical-Vent-Duct-Type",
                   MechanicalVentDuctTypeCode(d.zMechVentDuctType, v.RigidDuctsAndDuctIndex));
    // Depends on the duct flag and the schema alone, not on the source of the parameters; a
    // flagged duct without its record is written as 0.
    if (v.RigidDuctsAndDuctIndex && d.getAB(BoolValue::MVHRDuctFromDatabase))
        io.integer(u"Mechanical-Vent-Ducts-Index-Number", d.MVHRDuct ? d.MVHRDuct->Index : 0);
    if ((userDefined || database) && recovery)
        io.integer(u"Mechanical-Vent-Duct-Insulation", d.MechVentInsulatedDuct ? 2 : 1);
    if ((userDefined || database) && decentralised) {
        SapDecentralisedFanFields fans = DecentralisedFansOf(d);
        TransferSapDecentralisedFans(io, fans);
    }
}

// Tests the same two sources that WriteSapSpecialFeatures writes from, so false means that it
// would write nothing.
bool HasSapSpecialFeatures(const TSAP_V99_Dwelling& Dwelling) {
    return !Dwelling.AltTechDescription.trimmed().isEmpty() ||
           Dwelling.AppendixQCollection.count() > 0;
}

// Writes one feature for the dwelling's own alternative technology, if it is described, then one
// for each Appendix Q row. A row is a single text with parts divided by "|", its description
// first, and the AltTech functions read the other values out of it.
void WriteSapSpecialFeatures(XmlWritingIo& io, const TSAP_V99_Dwelling& d, LodgementSchema Schema) {
    const SapDetailsVariant& v = SapDetailsVariantOf(Schema);
    // The energies inside "Energy-Feature" in the SAP-Report, flat in schema 15.
    const auto energyFeature = [&](const auto& WriteEnergies) {
        if (v.EnergyFeatureGroups)
            io.group(u"Energy-Feature", WriteEnergies);
        else
            WriteEnergies();
    };
    if (!d.AltTechDescription.trimmed().isEmpty())
        io.group(u"SAP-Special-Feature", [&] {
            io.text(u"Description", d.AltTechDescription, XmlTrim::Yes);
            energyFeature([&] {
                EnergyFeature(io, d.AltTechEnergySaved, static_cast<int>(d.AltTechFuelTypeSaved),
                              d.AltTechEnergyUsed, static_cast<int>(d.AltTechFuelTypeUsed), v);
            });
        });
    for (int i = 0; i < d.AppendixQCollection.count(); ++i) {
        const QString& row = d.AppendixQCollection.key(i);
        io.group(u"SAP-Special-Feature", [&] {
            io.text(u"Description", row.section(u'|', 0, 0), XmlTrim::Yes);
            const double saved = AltTechLocalEmissionsSaved(row);
            const double created = AltTechLocalEmissionsCreated(row);
            // In the SAP-Report a row with any emissions is an emissions feature and its energies
            // are not written. Schema 15 has no such group and writes the energies of the same
            // row.
            if (v.EnergyFeatureGroups && (saved != 0 || created != 0)) {
                io.group(u"Emissions-Feature", [&] {
                    io.fixed(u"Emissions-Saved", saved, 2);
                    io.fixed(u"Emissions-Created", created, 2);
                });
                // Leaves only this row's group; the loop goes on with the next row.
                return;
            }
            energyFeature([&] {
                EnergyFeature(io, AltTechEnergySaved(row), AltTechFuelTypeSaved(row),
                              AltTechEnergyUsed(row), AltTechFuelTypeUsed(row), v);
                // This runs inside the energies' lambda, so the monthly rates land within
                // "Energy-Feature" in the SAP-Report and directly in the special feature in schema
                // 15.
                if (!AltTechHasMonthlyValues(row))
                    return;
                io.group(u"Air-Change-Rates", [&] {
                    for (int month = 1; month <= 12; ++month)
                        io.group(u"Air-Change-Rate", [&] {
                            io.text(u"Air-Change-Rate-Month",
                                    kMonths[static_cast<std::size_t>(month - 1)].toString());
                            io.fixed(u"Air-Change-Rate-Value", AltTechMonthlyValue(row, month), 4);
                        });
                });
            });
        });
    }
}

// Writes the cooled area and the cooling system. The efficiency comes either as the user's own EER
// (source 2) or as an energy label class (source 3), never as both.
void WriteSapCooling(XmlWritingIo& io, const TSAP_V99_Dwelling& d) {
    // The store holds the cooled share of the floor: 0.25 of 80 m2 is written as 20.00.
    io.fixed(u"Cooled-Area", d.getAR(RealValue::CooledFraction) * d.TotalFloorArea, 2);
    const bool userEer = d.getAB(BoolValue::UserDefinedEER);
    io.integer(u"Cooling-System-Data-Source", userEer ? 2 : 3);
    io.integer(u"Cooling-System-Type", d.getAI(IntValue::CoolingSystemType));
    if (userEer)
        io.fixed(u"Cooling-System-EER", d.getAR(RealValue::CoolingEER), 2);
    else {
        // The letter of the class, 1 "A"; a class outside the alphabet (0 undefined) has none.
        const int label = d.getAI(IntValue::CoolingEnergyLabelClass);
        // Counted on from "A", so class 3 gives "C"; for a class without a letter the element is
        // still written, with empty text.
        io.text(u"Cooling-System-Class",
                label >= 1 && label <= 26 ? QString(QChar(u'A' + label - 1)) : QString());
    }
    io.integer(u"Cooling-System-Control", d.getAI(IntValue::CoolingCompressorControl));
}
