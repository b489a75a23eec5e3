#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "epc/xml/HqmGroups.h"
#include "epc/xml/SapEnergySourceXml.h"
#include "epc/xml/SapFabricFields.h"
#include "epc/xml/SapPropertyDetailsXml.h"
#include "epc/xml/SapReportXml.h"
#include "epc/xml/SapServiceCodes.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"

// The fabric and ventilation groups of the HQM registration document. The openings, opening
// types, roofs, walls, floor dimensions and thermal bridges are the SAP-Report's fields and
// descriptions, which the HQM profile spells in its own names.

namespace {

using E = ElementTypes;
using Vent = BuildingVentilationsV98;

bool IsHqmRoof(const TElement& Element) {
    return IsOfType(Element, {E::id_PitchedRoofsInsuBetweenJoist, E::id_FlatRoofz,
                              E::id_PitchedRoofsIntegratedInsulation,
                              E::id_PitchedRoofsInsuBetweenRafters, E::id_PartyCeiling});
}

bool IsHqmWall(const TElement& Element) {
    return IsOfType(Element, {E::id_ExposedWall, E::id_Skillingzz, E::id_BasementWallV98SAP,
                              E::id_PartyWall, E::id_InternalWall});
}

std::optional<QString> NonBlankDescription(const TElement& Element) {
    if (Element.Description.trimmed().isEmpty())
        return std::nullopt;
    return Element.Description;
}

// Northern Ireland's dwellings of SAP 2009, whose documents keep the SAP 2009 vocabulary.
bool IsNorthernIrelandSap2009(const TSAP_V99_Dwelling& d) {
    return d.Country == Countries::id_NortherIreland && !IsSap2012OrLater(d.getSAPVersion());
}

void Openings(XmlWritingIo& io, const TSAP_V99_Dwelling& d) {
    const bool pitch = !IsNorthernIrelandSap2009(d);
    io.group(u"Openings", [&] {
        ForEachOpening(*d.ElementCollection, [&](int I, const TElement& Element, int J,
                                                 const TGlassElementV98& Glazing) {
            SapOpeningFields f = SapOpeningFieldsOf(I, Element, J, Glazing, d.BuildingFaces);
            if (Glazing.WindowRooflightDoorElement ==
                WindowRooflightDoorElements::id_RLightDblUnder70) {
                // A roof light without its pitch lies flat.
                if (Glazing.RooflightPitch <= 0)
                    f.Orientation = 9;
                if (pitch)
                    f.Pitch = Glazing.RooflightPitch;
            }
            TransferSapOpening(io, f);
        });
    });
}

void Roofs(XmlWritingIo& io, const ElementList& elements) {
    bool any = false;
    for (int i = 0; i < elements.count(); ++i)
        any = any || IsHqmRoof(*elements.object(i));
    if (!any)
        return;
    io.group(u"Roofs", [&] {
        for (int i = 0; i < elements.count(); ++i) {
            const TElement& e = *elements.object(i);
            if (!IsHqmRoof(e))
                continue;
            SapRoofFields f{ElementXmlName(i, e),
                            NonBlankDescription(e),
                            e.ElementType == E::id_PartyCeiling ? 4 : 2,
                            e.getGrossArea(),
                            e.getUvalue(),
                            e.HeatCap};
            TransferSapRoof(io, f);
        }
    });
}

void Walls(XmlWritingIo& io, const ElementList& elements) {
    io.group(u"Walls", [&] {
        for (int i = 0; i < elements.count(); ++i) {
            const TElement& e = *elements.object(i);
            if (!IsHqmWall(e))
                continue;
            const int type = e.ElementType == E::id_BasementWallV98SAP ? 1
                             : e.ElementType == E::id_PartyWall        ? 4
                             : e.ElementType == E::id_InternalWall     ? 5
                                                                       : 2;
            SapWallFields f{
                ElementXmlName(i, e), NonBlankDescription(e), type,     e.getGrossArea(),
                e.getUvalue(),        e.CurtainWall,          e.HeatCap};
            TransferSapWall(io, f);
        }
    });
}

} // namespace

void WriteHqmBuildingParts(XmlWritingIo& io, const TSAP_V99_Dwelling& d, int ConstructionYear) {
    const ElementList& elements = *d.ElementCollection;
    io.group(u"BuildingPart", [&] {
        io.integer(u"BuildingPartNumber", 1);
        io.text(u"Identifier", d.BuildingDescription, XmlTrim::Yes);
        io.integer(u"ConstructionYear", ConstructionYear);
        io.integer(u"Overshading", d.getAverageGlassOvershadingXML());
        Openings(io, d);
        Roofs(io, elements);
        io.group(u"FloorDimensions", [&] {
            for (SapFloorDimensionFields& f : SapFloorDimensionsOf(d))
                TransferSapFloorDimension(io, f);
        });
        SapThermalBridgesFields bridges = SapThermalBridgesOf(d, LodgementRegisterOf(d));
        // The y-value the assessor entered, also where the SAP-Report works one out.
        bridges.UserDefinedYValue = d.ThermalBridgingYvalue;
        TransferSapThermalBridges(io, bridges);
        Walls(io, elements);
        if (d.getAB(BoolValue::UserDefinedThermalMass))
            io.fixed(u"ThermalMassParameter", d.OverheatingTMP, 2);
    });
}

void WriteHqmOpeningTypes(XmlWritingIo& io, const TSAP_V99_Dwelling& d) {
    const OpeningTypeRules rules{true, true, d.V98SAPType};
    ForEachOpening(*d.ElementCollection, [&](int I, const TElement& Element, int J,
                                             const TGlassElementV98& Glazing) {
        SapOpeningTypeFields f = SapOpeningTypeFieldsOf(I, Element, J, Glazing, rules);
        TransferSapOpeningType(io, f);
    });
}

void WriteHqmVentilation(XmlWritingIo& io, const TSAP_V99_Dwelling& d) {
    io.integer(u"OpenFireplacesCount", d.getAI(IntValue::SecondaryHeatingChimneys) +
                                           d.NumberOfChimneys + d.getAI(IntValue::OtherChimneys));
    io.integer(u"OpenFluesCount", d.getAI(IntValue::SecondaryHeatingOpenFlues) + d.NumberOfFlues +
                                      d.getAI(IntValue::OtherOpenFlues));
    io.integer(u"FluelessGasFiresCount", d.NumberOfFluelessGasFires);
    const int pressureTest = PressureTestCode(d);
    if (pressureTest == 2 && d.XMLSAPDataTypeInt != 1 && d.Country != Countries::id_Scotland)
        ShowMessage({MessageKind::Plain,
                     {},
                     QStringLiteral("Error in ventilation - Project is \"as-built\" but pressure "
                                    "test is \"as designed\".")});
    io.integer(u"PressureTest", pressureTest);
    const bool calculated = d.PressTest == PressTestsV98::id_CalculatedSourceOfQ50;
    if (!calculated && !d.SmallDevelopmentNoPressureTesting)
        io.fixed(u"AirPermeability", d.L50Value, 2);
    if (calculated) {
        io.integer(u"GroundFloorType", GroundFloorTypeCode(d.FloorType));
        io.integer(u"WallType", d.ConstructionType == ConstructionTypes::id_Masonry ? 2 : 1);
        io.text(u"HasDraughtLobby",
                BoolToLowerText(d.DraughtLobby == DraughtLobbys::id_DraughtLobby));
        io.fixed(u"DraughtStripping", d.PercentDraughtStripped, 2);
    }
    io.fixed(u"ShelteredSidesCount", d.NumberOfShelteredSides, 0);
    const Vent type = d.VentType;
    const int fans = d.NumberOfFans;
    const int passiveVents = d.getAI(IntValue::PassiveStackVentilators);
    io.integer(u"VentilationType", VentilationTypeCode(type, fans, passiveVents));
    const bool mechanical = type == Vent::id_V98BalancedMechNoRecover ||
                            type == Vent::id_V98BalancedMechWithRecover ||
                            type == Vent::id_PositiveInputFromOutside ||
                            type == Vent::id_zV98WholeHouseExtracrVentilation ||
                            type == Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    if (!mechanical)
        return;
    const bool decentralised = type == Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    const bool recovery = type == Vent::id_V98BalancedMechWithRecover;
    const bool userDefined = d.SourceOfMechVentParams == 1;
    const bool database = d.SourceOfMechVentParams == 2;
    io.integer(u"MechanicalVentilationDataSource", userDefined ? 2 : database ? 1 : 3);
    if (database) {
        const int index = decentralised
                              ? (d.DeCentralMEV_2009 ? d.DeCentralMEV_2009->Index : 0)
                              : (d.zCentralMEV_MVHR_2009 ? d.zCentralMEV_MVHR_2009->Index : 0);
        io.integer(u"MechanicalVentSystemIndexNumber", index);
        if (index <= 0)
            ShowMessage({MessageKind::Plain,
                         {},
                         QStringLiteral("Error - Mechanical-Vent-System-Index-Number")});
    }
    if (userDefined)
        io.text(u"MechanicalVentSystemMakeModel", d.UserDefinedMechVentBrandModel, XmlTrim::Yes);
    if (userDefined || database)
        io.integer(u"WetRoomsCount", d.MechVentNumberOfWetRooms + 1);
    if (userDefined && !decentralised)
        io.fixed(u"MechanicalVentSpecificFanPower", d.MechVentUserDefinedSPF, 3);
    if (userDefined && recovery)
        io.fixed(u"MechanicalVentHeatRecoveryEfficiency", d.MechVentUserDefinedEfficiency, 3);
    if (userDefined || database) {
        io.integer(u"MechanicalVentDuctType", d.zMechVentDuctType == 0   ? 1
                                              : d.zMechVentDuctType == 1 ? 2
                                              : d.zMechVentDuctType == 3 ? 3
                                                                         : 2);
        if (recovery)
            io.integer(u"MechanicalVentDuctInsulation", d.MechVentInsulatedDuct ? 2 : 1);
        if (decentralised) {
            SapDecentralisedFanFields f{d.Kit_Room_Num,   d.Kit_Room_SPF,   d.Other_Room_Num,
                                        d.Other_Room_SPF, d.Kit_Duct_Num,   d.Kit_Duct_SPF,
                                        d.Other_Duct_Num, d.Other_Duct_SPF, d.Kit_Wall_Num,
                                        d.Kit_Wall_SPF,   d.Other_Wall_Num, d.Other_Wall_SPF};
            TransferSapDecentralisedFans(io, f);
        }
    }
    io.integer(u"ExtractFansCount", fans);
    io.integer(u"PSVCount", passiveVents);
    io.text(u"IsMechanicalVentApprovedInstallerScheme",
            BoolToLowerText(d.getAB(BoolValue::ApprovedVentilationInstallation)));
    if (d.getAB(BoolValue::MVHRDuctFromDatabase))
        io.integer(u"MechanicalVentDuctsIndexNumber", d.MVHRDuct ? d.MVHRDuct->Index : 0);
}
