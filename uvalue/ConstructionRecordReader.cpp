/*
 * Turns the lines of a project file that describe one construction into a TConstruction and adds
 * it to the project. A value is known only by its place, so each read or skip, and their order, is
 * part of the format, and File.from(n) guards what older versions do not hold.
 * ReadConstructionRecord calls ReadConstruction, which fills the object part by part, layers first
 * because the tapered areas may borrow from one. A failed read is noticed at checks placed after a
 * run of reads; the half-filled object is then dropped and not added to the project.
 */
#include "uvalue/ConstructionRecordReader.h"

#include "core/Common.h"
#include "uvalue/FieldMarks.h"
#include "uvalue/ProjectFileReader.h"
#include "uvalue/TConstruction.h"
#include "uvalue/TUvalueProject.h"

#include <vector>

namespace {

// A count line, then that many strings. The loop also watches failed(), so a wrong count cannot
// keep it running once a read has failed; what was read up to then is still added, and the caller
// has to check failed() itself.
void ReadStrings(ProjectFileReader& File, StringList<>& List) {
    const int count = File.readCount();
    std::vector<StringList<>::BulkEntry> strings;
    for (int i = 0; i < count && !File.failed(); ++i)
        strings.push_back({File.readString(), {}});
    List.addAll(std::move(strings));
}

// A bridged layer whose bridge thickness is fixed at 0 would have a bridge
// of no thickness: its bridge follows the layer instead, and its bridge
// conductivity and resistance are made to agree over that thickness. The
// layer is noted for the message after loading.
void RepairBridgeThickness(TLayerCreationArgs& Args, ProjectFileReader& File,
                           const QString& ConstructionName) {
    using Flag = BridgeThicknessFlags;
    // No bridge: the flag is set so that it cannot look like a fixed thickness, and no note is
    // made.
    if (Args.NewBridgeType < 1) {
        Args.NewBridgeThicknessFlag = Flag::id_BridgeThicknessFollowsMaterial;
        return;
    }
    if (Args.NewBridgeThicknessFlag != Flag::id_BridgeThicknessFixedAtValue ||
        Args.NewBridgeThickness != 0)
        return;
    Args.NewBridgeThickness = Args.NewThickness;
    Args.NewBridgeThicknessFlag = Flag::id_BridgeThicknessFollowsMaterial;
    const double t = Args.NewThickness / 1000;
    // A stored resistance wins and the conductivity is worked out again from it; only without one
    // is the resistance derived. With a 50 mm layer and a resistance of 0.4, t is 0.05 and the
    // conductivity becomes 0.05 / 0.4 = 0.125.
    if (Args.NewBridgeThResT != 0)
        Args.NewBridgeLambda = Over(t, Args.NewBridgeThResT);
    else
        Args.NewBridgeThResT = Over(t, Args.NewBridgeLambda);
    // The note grows by one entry for each repaired layer. The names go in through a single arg()
    // call, so a percent sign inside a name is not taken for a place marker.
    File.BridgedLayerNote =
        QStringLiteral("%1 %2 - %3").arg(File.BridgedLayerNote, ConstructionName, Args.NewName);
}

// Inserts a copy of a layer read from the file. The construction's copy
// starts with empty lists of alternative thicknesses and excluded layers, so
// they are carried over from the layer read.
void InsertLayer(TConstruction& Construction, int Position, bool VarList, const TLayer& Layer) {
    TLayer* inserted = Construction.AddLayer(Position, VarList, Layer);
    // Only the keys are carried over, since ReadStrings leaves the objects beside them empty.
    for (int i = 0; i < Layer.ListOfThicknesses.count(); ++i)
        inserted->ListOfThicknesses.add(Layer.ListOfThicknesses.key(i));
    for (int i = 0; i < Layer.ListOfLayersNotToUseWithThisOne.count(); ++i)
        inserted->ListOfLayersNotToUseWithThisOne.add(Layer.ListOfLayersNotToUseWithThisOne.key(i));
}

// Reads Count layer records into the layer list (after the outside surface)
// or the alternatives. False when one could not be read.
bool ReadLayers(ProjectFileReader& File, TConstruction& Construction, bool VarList, int Count) {
    for (int i = 0; i < Count; ++i) {
        const std::unique_ptr<TLayer> layer = ReadLayerRecord(File, Construction.ConstructionName);
        if (!layer)
            return false;
        // Position 0 of the layer list is taken by the outside surface, so three layers go to 1, 2
        // and 3, while three alternatives go to 0, 1 and 2. The construction keeps a copy, and the
        // layer read is freed at the end of each pass.
        InsertLayer(Construction, VarList ? i : i + 1, VarList, *layer);
    }
    return true;
}

// Line is taken by value because ExtractNextField cuts each field off it, which is also what ends
// the loop.
void ApplyExternalElementsLine(QString Line, TConstruction& Construction) {
    // Clearing first makes the file's list replace what the new construction came with, also when
    // the line is empty.
    Construction.ExternalElements.clear();
    while (!Line.isEmpty())
        Construction.ExternalElements.add(ExtractNextField(Line, u"¬"));
}

// A stored 0 stands for the default.
double ZeroAs(double Value, double Default) {
    // For these fields a real 0 cannot be told from one never set, so it is not kept.
    return Value == 0 ? Default : Value;
}

// The layer's lines from version 23 on: the excluded layers, the fastener,
// steel-frame, small-airspace, Australian, product and source details.
void ReadLayerDetails(ProjectFileReader& File, TLayer& l) {
    ReadStrings(File, l.ListOfLayersNotToUseWithThisOne);
    l.LayerHoldsConstructionMechFastenerDetails = File.readBoolean();
    l.Layer_ConstructionSteelFlangeWidth = File.readEnum<ConstructionSteelFlangeWidths>();
    l.Layer_ConstructionSteelFrameType = File.readEnum<ConstructionSteelFrameTypes>();
    l.Layer_mmConstructionSteelStudSpacing = File.readReal();
    l.Layer_mmConstructionSteelStudDepth = File.readReal();
    l.TLayer_Alpha = File.readReal();
    l.TLayer_FastenerTC = File.readReal();
    l.TLayer_Fastenerpm = File.readReal();
    l.TLayer_mmsquFastenersxArea = File.readReal();
    // Lines without a field here still have to be counted: one too few or too many would shift
    // everything read after it.
    File.skipLines(10);
    l.Linked = File.readBoolean();
    l.TLayer_AustralianProductCB = File.readBoolean();
    l.TLayer_UseUserDefinedThermalBridgeProportion = File.readBoolean();
    l.TLayer_UsePointThermalTransmittancez = File.readBoolean();
    File.skipLines(6);
    l.SmallAirSpace_HeatFlowDirection = File.readInteger();
    l.VentedCavityOpening = File.readInteger();
    l.Angle = File.readInteger();
    l.TLayer_RequisiteProdID = File.readInteger();
    l.TLayer_ProdIDz = File.readInteger();
    File.skipLines(5);
    l.TLayer_FastenersRecess = File.readReal();
    l.SmallAirSpace_mm_d = File.readReal();
    l.SmallAirSpace_mm_b = File.readReal();
    l.SmallAirSpace_hro = ZeroAs(File.readReal(), 5.1);
    l.SmallAirSpace_E1 = ZeroAs(File.readReal(), 0.9);
    l.SmallAirSpace_E2 = ZeroAs(File.readReal(), 0.9);
    l.TLayer_InwardThermalResistance = File.readReal();
    l.TLayer_OutwardThermalResistance = File.readReal();
    l.TLayer_AuzInsulationDecreasePercent = File.readReal();
    l.TLayer_UserDefinedThermalBridgeProportion = File.readReal();
    l.TLayer_AuzInsulationTypez = File.readString();
    l.TLayer_StandardThermalBridgestr = CompleteStandardBridgeFlag(File.readString());
    l.TLayer_MechanicalFastenerCorrectionDescription = File.readString();
    l.TLayer_SourceStr = File.readString();
    l.TLayer_SourceIDs = File.readString();
    File.skipLines(5);
}

// Ground floor, edge insulation, block and beam, screed, fasteners, the
// unheated space's areas, the report notes and (from version 2) the
// suspended floor.
void ReadFloorAndFasteners(ProjectFileReader& File, TConstruction& c) {
    c.GroundFloorCalcMethod = File.readEnum<GroundFloorCalcMethods>();
    c.GroundFloorType = File.readEnum<GroundFloorTypes>();
    c.EdgeInsulationType = File.readEnum<EdgeInsulationTypes>();
    // The list is in file order, so moving a name in it changes which line it takes.
    for (double* value :
         {&c.zDeckResistance, &c.FloorLength, &c.FloorBreadth, &c.FloorPerimeter, &c.FloorArea,
          &c.FloorPOverA, &c.EIIntSurfaceRes, &c.EIExtSurfaceRes, &c.EIInsulationThickness,
          &c.EIInsulationConductivity, &c.EIInsulationWidthDepth, &c.BlockConductivity,
          &c.mmBlockWidth, &c.BeamConductivity, &c.mmBeamWidth, &c.EarthConductivity,
          &c.WallThickness})
        *value = File.readReal();
    c.EdgeBlockDiscription = File.readString();
    c.BlockAndBeamDescription = File.readString();
    c.InsulationName = File.readString();
    c.CalcDeck = File.readBoolean();
    c.TrenchBlock = File.readBoolean();
    for (double* value :
         {&c.mmScreedDepth, &c.ScreedConductivity, &c.mmBlockThickness, &c.Alpha, &c.FastenerTC,
          &c.Fastenerpm, &c.mmsquFastenersxArea, &c.A_Internal, &c.A_Externalz})
        *value = File.readReal();
    c.FileNote1 = File.readInteger();
    c.FileNote2 = File.readInteger();
    if (File.from(2))
        for (double* value : {&c.MeterFloorHeightAboveExtGround, &c.UnderfloorWallUvalue,
                              &c.VentOpening, &c.AverageWindSpeed, &c.WindShieldFactor})
            *value = File.readReal();
}

// Steel frame, environment and monthly conditions (version 6), the layer
// bridged by the fasteners (8), rail systems and inverted roofs (9), the
// fastener row (10) and rain-screen cladding (19). Fields a file does not
// hold keep the new construction's defaults, except the condensation method.
void ReadEnvironmentAndCorrections(ProjectFileReader& File, TConstruction& c) {
    if (File.from(6)) {
        c.ConstructionSteelFlangeWidth = File.readEnum<ConstructionSteelFlangeWidths>();
        c.mmConstructionSteelStudSpacing = File.readReal();
        c.mmConstructionSteelStudDepth = File.readReal();
        c.ConstructionSteelFrameType = File.readEnum<ConstructionSteelFrameTypes>();
        c.Use2003CondensationMethod = File.readBoolean();
        c.NewBuildingLocation = File.readString();
        c.NewBuildingUse = File.readString();
        ApplyConditionsLine(File.readString(), c);
        c.ISOInternalTemperature = File.readReal();
        // Versions 6 and 7 have these two lines as well, but their values are not used, so they
        // are passed over; leaving the skip out would put the telephone number and all that
        // follows out of step.
        if (File.from(8)) {
            c.ThermalResistanceOffInsulationLayer = File.readReal();
            c.ThicknessOffInsulationLayer = File.readReal();
        } else {
            File.skipLines(2);
        }
        c.ClientTel = File.readString();
        c.ClientFax = File.readString();
        c.ClientEmail = File.readString();
    } else {
        c.Use2003CondensationMethod = false;
    }
    // Unlike the two lines skipped above, the fields of versions 9, 10 and 19 are absent from
    // older files, so no skip is needed.
    if (File.from(9)) {
        c.isSCI_P312 = File.readBoolean();
        c.P312_mm_RailWidth_w = File.readReal();
        c.P312_mm_RailSpacing_s = File.readReal();
        c.P312_mm_RailDepth_d = File.readReal();
        c.isInsulationCompressed = File.readBoolean();
        for (double* value : {&c.P312_mm_Dp_DepthOfProfile, &c.P312_mm_Dr_DistanceBetweenRibs,
                              &c.P312_mm_Dp_WidthOfProfile, &c.InvertedRoof_fx, &c.InvertedRoof_p})
            *value = File.readReal();
        c.isInvertedRoof = File.readBoolean();
    }
    if (File.from(10))
        c.zMechanicalFastenerCorrectionCBIndex = File.readInteger();
    if (File.from(19)) {
        c.isRainscreenCladding = File.readBoolean();
        c.RainscreenCladding_XorL_1 = File.readReal();
        c.RainscreenCladding_NorA_1 = File.readReal();
    }
}

// The tapered areas (version 25); older records take their thinnest end and
// conductivity from the construction's tapered layer. False when one could
// not be read.
bool ReadTaperedAreas(ProjectFileReader& File, TConstruction& c) {
    const int count = File.readCount();
    std::vector<StringList<TTaperedArea>::BulkEntry> areas;
    for (int i = 0; i < count; ++i) {
        // The tapered layer can be looked up only because ReadConstruction has read the layers by
        // now; it matters for versions 25 to 33, whose areas lack their own thin end and
        // conductivity.
        std::unique_ptr<TTaperedArea> area = ReadTaperedAreaRecord(File, c.getTaperedLayer());
        if (!area)
            return false;
        // Copied out first, because the area itself is moved away in the next statement.
        QString key = area->TaperDescription;
        areas.push_back({std::move(key), std::move(area)});
    }
    // Added in one go after the last one is read, so a failure leaves the list as it was.
    c.TaperedAreas.addAll(std::move(areas));
    c.notusedmmMinimumTaperedLayerThickness = File.readReal();
    return !File.failed();
}

// Region, unheated space, notes, Australian and window-post values and the
// surfaces' resistances for inward heat flow (version 33).
void ReadRegionAndLaterFields(ProjectFileReader& File, TConstruction& c) {
    c.ConstructionProjectRegion = File.readEnum<UValueRegions>();
    ApplyExternalElementsLine(File.readString(), c);
    c.InternalConditionsStr = File.readString();
    c.UvalueReportNotes = File.readString();
    c.RainAndBrackectDescription1 = File.readString();
    c.RainAndBrackectDescription2 = File.readString();
    File.skipLines(26);
    c.RiskLevel = File.readInteger();
    c.EnvironmentalClimat = File.readInteger();
    c.EnvironmentalOccupancy = File.readInteger();
    c.AuzVentedGroundFloor = File.readEnum<AuzVentedGroundFloorTypes>();
    c.AuzEmmGroundFloorCavity = File.readEnum<AuzEmmGroundFloorCavityTypes>();
    c.LoftHatchInsulation = File.readEnum<LoftHatchInsulationTypes>();
    c.RainAndBrackectSystem1 = File.readEnum<RailAndBracketTypes>();
    // An undefined first system is turned into brackets; the second is allowed to stay undefined.
    if (c.RainAndBrackectSystem1 == RailAndBracketTypes::id_UndefineRailAndBracketType)
        c.RainAndBrackectSystem1 = RailAndBracketTypes::id_BracketType;
    c.RainAndBrackectSystem2 = File.readEnum<RailAndBracketTypes>();
    c.RoofConstruction = File.readEnum<RoofConstructionTypes>();
    File.skipLines(22);
    c.VentilationRate = File.readReal();
    c.VolumeOfUnheatedSpace = File.readReal();
    const double internalSurfaceInward = File.readReal();
    const double externalSurfaceInward = File.readReal();
    // Only the pair for inward heat flow is given here. The -1 arguments stand in the places of
    // the pair that ReadConstruction has already set from the earlier lines.
    c.SetSurfRes(-1, -1, internalSurfaceInward, externalSurfaceInward);
    // 0 means 0.17 here and for the subfloor ground surface below, while the four resistances
    // between them keep a stored 0.
    c.zSuspendedGroundFloorUndersideSurfaceResistance = ZeroAs(File.readReal(), 0.17);
    c.AuzOutwardSubfloorAirfilmResistance = File.readReal();
    c.AuzInwardSubfloorAirfilmResistance = File.readReal();
    c.AuzOutwardGroundResistance = File.readReal();
    c.AuzIntwardGroundResistance = File.readReal();
    c.zSuspendedGroundFloorSubfloorGroundSurfaceResistance = ZeroAs(File.readReal(), 0.17);
    for (double* value :
         {&c.ResistanceOfInsulationOnGroundRg, &c.WindpostLengthMeter, &c.WindpostArea,
          &c.WindpostPsiz, &c.RainscreenCladding_Psi_1, &c.RainscreenCladding_XorL_2,
          &c.RainscreenCladding_NorA_2, &c.RainscreenCladding_Psi_2, &c.DeckThickness})
        *value = File.readReal();
    File.skipLines(12);
    // Not final: ReadConstruction sets it to false again when both areas of the unheated space are
    // above 0.
    c.Use6946Post2007 = File.readBoolean();
    c.CalcIntBasedOnExt = File.readBoolean();
    File.skipLines(29);
    c.UseInternalDesignData = File.readBoolean();
    c.HasWindpost = File.readBoolean();
    File.skipLines(28);
    c.UsePointThermalTransmittance = File.readBoolean();
}

} // namespace

void ApplyConditionsLine(const QString& Line, TConstruction& Construction) {
    QString rest = Line;
    // One line holds both sets, inside first, each written from its last entry to its first: with
    // twelve entries, the first field lands at index 11 and the twelfth at index 0. Testing i-- >
    // 0 ends the loop before a wrapped unsigned index could be used.
    for (auto* conditions : {&Construction.IntConditions, &Construction.ExtConditions})
        for (std::size_t i = conditions->size(); i-- > 0;)
            (*conditions)[i] = ExtractNextFieldAsReal(rest, u"|", false);
}

std::unique_ptr<TTaperedArea> ReadTaperedAreaRecord(ProjectFileReader& File,
                                                    const TLayer* TaperedLayer) {
    auto area = std::make_unique<TTaperedArea>();
    area->TaperArea = File.readReal();
    area->mmTaperThickness = File.readReal();
    area->TaperType = File.readEnum<TaperTypes>();
    area->TaperDescription = File.readString();
    // Without a tapered layer an older area keeps the thin end and conductivity it was created
    // with.
    if (File.from(34)) {
        area->mmTaperMinThickness = File.readReal();
        area->TaperLambda = File.readReal();
    } else if (TaperedLayer) {
        area->mmTaperMinThickness = TaperedLayer->GetmmThickness();
        area->TaperLambda = TaperedLayer->Getlambda();
    }
    if (File.failed())
        return nullptr;
    return area;
}

std::unique_ptr<TLayer> ReadLayerRecord(ProjectFileReader& File, const QString& ConstructionName) {
    // The values are collected here first because the repair of the bridge has to happen before
    // the layer is built from them.
    TLayerCreationArgs a;
    a.NewName = File.readString();
    File.readReal(); // the layer's U-value as a variable alternative: a result
    a.NewBridgeName = File.readString();
    a.NewThickness = File.readReal();
    a.Newlambda = File.readReal();
    a.NewResistance = File.readReal();
    a.NewVpResV = File.readReal();
    a.NewVpResT = File.readReal();
    a.NewDensity = File.readReal();
    a.NewBridgeLambda = File.readReal();
    a.NewBridgeThResT = File.readReal();
    a.NewNonBridgeWidth = File.readReal();
    a.NewNonBridgeHeight = File.readReal();
    a.NewBridgeWidth = File.readReal();
    a.NewLayerType = File.readEnum<LayerTypes>();
    a.NewIntSurfEm = File.readInteger();
    a.NewExtSurfEm = File.readInteger();
    a.NewBridgeType = File.readInteger();
    // Before version 3 this line holds g: 1 for a bridge that follows the
    // layer, else its fixed thickness (0 for the layer's thickness).
    const double bridgeThickness = File.readReal();
    a.NewMoistSens = File.readInteger();
    a.NewAirGapDeltaU = File.readReal();
    // From version 3 the flag has its own line. In older files a 100 mm layer gives: for 1,
    // following at 100 mm; for 0, fixed at 100 mm; for 40, fixed at 40 mm. A fixed thickness of
    // exactly 1 mm therefore cannot be expressed there.
    if (File.from(3)) {
        a.NewBridgeThickness = bridgeThickness;
        a.NewBridgeThicknessFlag = File.readEnum<BridgeThicknessFlags>();
    } else if (bridgeThickness == 1) {
        a.NewBridgeThickness = a.NewThickness;
        a.NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial;
    } else {
        a.NewBridgeThickness = bridgeThickness == 0 ? a.NewThickness : bridgeThickness;
        a.NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFixedAtValue;
    }
    if (File.from(7)) {
        a.NewPattern = File.readInteger();
        a.NewSecondPattern = File.readInteger();
        a.NewThirdPattern = File.readInteger();
        a.NewSecondPatternInside = File.readInteger();
        a.NewmmSecondPatternThickness = File.readInteger();
        a.NewmmThirdPatternThickness = File.readInteger();
    }
    if (File.from(9)) {
        a.NewSecondBridgeLambda = File.readReal();
        a.NewLayerHasSecondBridge = File.readBoolean();
        a.NewSecondBridgeWidth = File.readReal();
        a.NewSecondBridgeName = File.readString();
        a.NewSecondBridgeThResT = File.readReal();
        a.NewSpecificHeatCapacity = File.readReal();
        a.NewSpareReal4 = File.readReal();
        a.NewSpareReal5 = File.readReal();
        a.NewSteelFrameAndRailLayerType = File.readEnum<SteelFrameAndRailLayerTypes>();
        a.NewSpareInt2 = File.readInteger();
        a.NewSpareInt3 = File.readInteger();
        a.NewSpareInt4 = File.readInteger();
        a.NewSpareInt5 = File.readInteger();
        a.NewIsSecondCompressedLayer = File.readBoolean();
        a.NewIsXPSLayer = File.readBoolean();
    }
    // Checked before the repair, so that a layer cut short adds nothing to the note for the user.
    if (File.failed())
        return nullptr;
    RepairBridgeThickness(a, File, ConstructionName);

    auto layer = std::make_unique<TLayer>(a);
    if (File.from(21))
        ReadStrings(File, layer->ListOfThicknesses);
    if (File.from(23))
        ReadLayerDetails(File, *layer);
    if (File.failed())
        return nullptr;
    return layer;
}

std::unique_ptr<TConstruction> ReadConstruction(ProjectFileReader& File) {
    const QString name = File.readString();
    const QString description = File.readString();
    auto construction = std::make_unique<TConstruction>(name, description);
    TConstruction& c = *construction;
    // Client and project lines alternate: client 0, project 0, client 1, project 1. The client
    // array sets the number of pairs, so the project array must be at least as long.
    for (std::size_t i = 0; i < c.ConstructionClient.size(); ++i) {
        c.ConstructionClient[i] = File.readString();
        c.ConstructionProjectStrs[i] = File.readString();
    }
    c.ConstructionProjectDate = File.readString();
    c.ConstructionProjectRef = File.readString();
    c.RoofPitch = File.readReal();
    c.zExposure = File.readEnum<ExposureTypes>();
    c.ConstructionElement = File.readEnum<UElementTypes>();
    c.InternalEmis = File.readEnum<Emmissivitys>();
    c.ExternalEmis = File.readEnum<Emmissivitys>();
    // Name and description come a second time, and this pair replaces the one used to create the
    // object. It is done before the layers are read, so their repair notes carry this name.
    c.ChangeName(File.readString());
    c.ChangeDescription(File.readString());

    if (!ReadLayers(File, c, false, File.readCount()))
        return nullptr;
    if (!ReadLayers(File, c, true, File.readCount()))
        return nullptr;

    const double internalSurface = File.readReal();
    const double externalSurface = File.readReal();
    // The inward pair is given as -1 because only files from version 33 hold it, near the end of
    // the record.
    c.SetSurfRes(internalSurface, externalSurface, -1, -1);
    // The default climate first; the climate read then replaces it.
    c.SetClimate();
    c.InternalWntTemp = File.readReal();
    c.ExternalWntTemp = File.readReal();
    c.InternalWntRH = File.readReal();
    c.ExternalWntRH = File.readReal();
    c.InternalSumTemp = File.readReal();
    c.ExternalSumTemp = File.readReal();
    c.InternalSumRH = File.readReal();
    c.ExternalSumRH = File.readReal();
    c.BuildUpPeriod = File.readReal();
    c.BuildingUseStr = File.readString();
    // Files before version 1 have no line for this and count as calculated.
    c.PoverACalculated = File.from(1) ? File.readBoolean() : true;
    ReadFloorAndFasteners(File, c);
    ReadEnvironmentAndCorrections(File, c);
    if (File.from(25) && !ReadTaperedAreas(File, c))
        return nullptr;
    if (File.from(30))
        c.FastenersRecess = File.readReal();
    if (File.from(33)) {
        ReadRegionAndLaterFields(File, c);
    } else {
        // The unheated-space method and internal conditions of older files.
        c.Use6946Post2007 = false;
        c.CalcIntBasedOnExt = false;
    }

    c.SetDesignVapourPressures();
    // Areas of an unheated space given in full mean the earlier method.
    if (c.A_Externalz > 0 && c.A_Internal > 0)
        c.Use6946Post2007 = false;
    // The "Exports" block is written for other readers; of it only the flag
    // of a construction made from another tool's file belongs to the
    // construction.
    File.skipLines(4);
    c.TovrelAutoCreatedFile = File.readBoolean();
    // The block's last line is consumed too, so that reading resumes at the line after this
    // record.
    File.skipLines(1);
    if (File.failed())
        return nullptr;
    c.SetSurfaceNames();
    return construction;
}

QString UniqueConstructionName(const TUvalueProject& Project, const QString& Name,
                               FreeNameSearch& Search) {
    // The search asks the project whether a candidate is taken. The search object belongs to the
    // file reader, so it carries over from one record to the next.
    return Search.freeName(Name, [&](const QString& n) { return Project.HasConstructionName(n); });
}

bool ReadConstructionRecord(ProjectFileReader& File, TUvalueProject& Project,
                            const QString& SearchName) {
    // The record is read in full even if it turns out not to be wanted, because that is what moves
    // the file on to the next one.
    std::unique_ptr<TConstruction> construction = ReadConstruction(File);
    // False means an unreadable record. A construction passed over for its name answers true, so
    // the caller can go on.
    if (!construction)
        return false;
    // Kept from before the renaming. If the project already has a Roof, a second Roof gets another
    // name, and a search for Roof still finds it through this one.
    const QString nameAsRead = construction->ConstructionName;
    const QString name = UniqueConstructionName(Project, nameAsRead, File.ConstructionNames);
    // The construction asked for is taken also when it had to be renamed.
    if (!SearchName.isEmpty() && SearchName != name && SearchName != nameAsRead)
        return true;
    // Renamed before it is handed over, so that its name and its key in the list agree; after the
    // move the pointer here is empty.
    construction->ChangeName(name);
    Project.UvalueObjectsList.add(name, std::move(construction));
    return true;
}
