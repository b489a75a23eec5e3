/*
 * Turns the fabric and ventilation data of one dwelling into XML elements through the writer it is
 * handed. For the building part and the opening types, helpers build field structs from the
 * dwelling and a transfer function writes each struct; the ventilation elements are mostly worked
 * out here from the dwelling's own values. The functions share no state, and the order of their
 * calls is the order of the elements. The caller opens the surrounding group first, since none of
 * them writes that outer element itself.
 */
#include "core/Common.h"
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

using Vent = BuildingVentilationsV98;

} // namespace

void WriteHqmBuildingParts(XmlWritingIo& io, const TSAP_V99_Dwelling& d, int ConstructionYear) {
    io.group(u"BuildingPart", [&] {
        io.integer(u"BuildingPartNumber", 1);
        io.text(u"Identifier", d.BuildingDescription, XmlTrim::Yes);
        io.integer(u"ConstructionYear", ConstructionYear);
        io.integer(u"Overshading", d.getAverageGlassOvershadingXML());
        // One register value serves both the openings and the thermal bridges, so the two are
        // worked out for the same register.
        const LodgementRegister reg = LodgementRegisterOf(d);
        io.group(u"Openings", [&] {
            for (SapOpeningFields& f : SapOpeningsOf(d, reg))
                TransferSapOpening(io, f);
        });
        // The list is built before the group is opened so that it can be tested first; once a
        // group is entered its element is there, even with nothing in it.
        if (std::vector<SapRoofFields> roofs = SapRoofsOf(d); !roofs.empty())
            io.group(u"Roofs", [&] {
                for (SapRoofFields& f : roofs)
                    TransferSapRoof(io, f);
            });
        io.group(u"FloorDimensions", [&] {
            for (SapFloorDimensionFields& f : SapFloorDimensionsOf(d))
                TransferSapFloorDimension(io, f);
        });
        SapThermalBridgesFields bridges = SapThermalBridgesOf(d, reg);
        // The y-value the assessor entered, also where the SAP-Report works one out.
        bridges.UserDefinedYValue = d.ThermalBridgingYvalue;
        // Writes the struct as it now stands, so the y-value has to be replaced before this call.
        TransferSapThermalBridges(io, bridges);
        io.group(u"Walls", [&] {
            for (SapWallFields& f : SapWallsOf(d))
                TransferSapWall(io, f);
        });
        if (d.getAB(BoolValue::UserDefinedThermalMass))
            io.fixed(u"ThermalMassParameter", d.OverheatingTMP, 2);
    });
}

void WriteHqmOpeningTypes(XmlWritingIo& io, const TSAP_V99_Dwelling& d) {
    for (SapOpeningTypeFields& f : SapOpeningTypesOf(d))
        TransferSapOpeningType(io, f);
}

void WriteHqmVentilation(XmlWritingIo& io, const TSAP_V99_Dwelling& d) {
    // Adds up three separate counts held on the dwelling: 1, 2 and 0 give 3. The flues below are
    // summed in the same way.
    io.integer(u"OpenFireplacesCount", d.getAI(IntValue::SecondaryHeatingChimneys) +
                                           d.NumberOfChimneys + d.getAI(IntValue::OtherChimneys));
    io.integer(u"OpenFluesCount", d.getAI(IntValue::SecondaryHeatingOpenFlues) + d.NumberOfFlues +
                                      d.getAI(IntValue::OtherOpenFlues));
    io.integer(u"FluelessGasFiresCount", d.NumberOfFluelessGasFires);
    WriteSapAirTightness(io, d, LodgementRegisterOf(d));
    io.fixed(u"ShelteredSidesCount", d.NumberOfShelteredSides, 0);
    const Vent type = d.VentType;
    const int fans = d.NumberOfFans;
    const int passiveVents = d.getAI(IntValue::PassiveStackVentilators);
    // The code depends on the two counts as well as on the type, which is why they are read before
    // it. Both are used again near the end.
    io.integer(u"VentilationType", VentilationTypeCode(type, fans, passiveVents));
    const bool mechanical = type == Vent::id_V98BalancedMechNoRecover ||
                            type == Vent::id_V98BalancedMechWithRecover ||
                            type == Vent::id_PositiveInputFromOutside ||
                            type == Vent::id_zV98WholeHouseExtracrVentilation ||
                            type == Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    // Any type outside the five above ends here, so the data source, the unit's details and the
    // closing counts are written for mechanical types alone.
    if (!mechanical)
        return;
    const bool decentralised = type == Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    const bool recovery = type == Vent::id_V98BalancedMechWithRecover;
    const bool userDefined = d.SourceOfMechVentParams == 1;
    const bool database = d.SourceOfMechVentParams == 2;
    // The dwelling's numbers and the document's are crossed: 1 (user defined) is written as 2, 2
    // (database) as 1, and any other value as 3. With 3, the make, wet rooms, fan power,
    // efficiency and duct elements below are left out.
    io.integer(u"MechanicalVentilationDataSource", userDefined ? 2 : database ? 1 : 3);
    // The shared writer's element, spelt "MechanicalVentSystemIndexNumber" by the HQM profile.
    if (database)
        WriteMechanicalVentSystemIndex(io, d);
    if (userDefined)
        io.text(u"MechanicalVentSystemMakeModel", d.UserDefinedMechVentBrandModel, XmlTrim::Yes);
    // The stored number is one less than the number of rooms written: a stored 0 gives 1.
    if (userDefined || database)
        io.integer(u"WetRoomsCount", d.MechVentNumberOfWetRooms + 1);
    // A decentralised system has no single fan power here; its fans are written as a set of fields
    // further down.
    if (userDefined && !decentralised)
        io.fixed(u"MechanicalVentSpecificFanPower", d.MechVentUserDefinedSPF, 3);
    if (userDefined && recovery)
        io.fixed(u"MechanicalVentHeatRecoveryEfficiency", d.MechVentUserDefinedEfficiency, 3);
    if (userDefined || database) {
        io.integer(u"MechanicalVentDuctType", MechanicalVentDuctTypeCode(d.zMechVentDuctType));
        // Insulated ducts are 2 and others 1, stated just for systems with heat recovery.
        if (recovery)
            io.integer(u"MechanicalVentDuctInsulation", d.MechVentInsulatedDuct ? 2 : 1);
        if (decentralised) {
            SapDecentralisedFanFields f = DecentralisedFansOf(d);
            TransferSapDecentralisedFans(io, f);
        }
    }
    io.integer(u"ExtractFansCount", fans);
    io.integer(u"PSVCount", passiveVents);
    io.text(u"IsMechanicalVentApprovedInstallerScheme",
            BoolToLowerText(d.getAB(BoolValue::ApprovedVentilationInstallation)));
    // The flag can be set while no duct record is attached; the index is then written as 0 instead
    // of reading through a null pointer.
    if (d.getAB(BoolValue::MVHRDuctFromDatabase))
        io.integer(u"MechanicalVentDuctsIndexNumber", d.MVHRDuct ? d.MVHRDuct->Index : 0);
}
