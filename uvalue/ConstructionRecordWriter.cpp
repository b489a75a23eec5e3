/*
 * Turns a construction held in memory into the flat sequence of values that makes up its record in
 * the project file. The values carry no field names until the closing exports block, so position
 * alone tells a reader what each one is, and the sequence of write calls is itself the format.
 * WriteConstructionRecord drives the rest: it writes its own fields, hands layers and tapered
 * areas to their record writers at fixed points, and ends with the exports block. Lists are
 * preceded by their count. The functions share no state beyond the File passed along, and none of
 * them returns a status, so a caller learns nothing here about a failed write.
 */
#include "uvalue/ConstructionRecordWriter.h"

#include "core/NumberFormat.h"
#include "uvalue/ProjectFileWriter.h"
#include "uvalue/TConstruction.h"

#include <algorithm>

namespace {

using Dir = AustralianHeatflowInOutTypes;

// Writes the count first so that a reader knows how many strings follow; an empty list still
// writes its 0. Two entries give three values: 2, then the two keys. Only the keys are written, so
// whatever else a list entry holds is not kept by this record.
void WriteStrings(ProjectFileWriter& File, const StringList<>& List) {
    File.writeInteger(List.count());
    for (int i = 0; i < List.count(); ++i)
        File.writeString(List.key(i));
}

// Joins the keys into one string, with the mark after each key, the last one included: keys A and
// B give "A¬B¬", and an empty list gives an empty string. A key that itself contains the mark
// could not be told apart from two keys.
QString ExternalElementsLine(const StringList<>& ExternalElements) {
    QString line;
    for (int i = 0; i < ExternalElements.count(); ++i)
        line += ExternalElements.key(i) + u'¬';
    return line;
}

// The INI-style block that other projects and the SAP side read for the
// construction's U-value and description.
void WriteExportsBlock(ProjectFileWriter& File, const TConstruction& Construction,
                       int ExportsNumber) {
    // The number only goes into the section heading, so 3 gives "[Exports3]". The key texts below
    // are matched as written by whoever reads the block, so their spelling belongs to the format.
    File.writeString(QStringLiteral("[Exports%1]").arg(ExportsNumber));
    // This value is a constant 0 whatever the construction; the calculated U-value goes out under
    // the combined-method key at the end of the block, with three decimals.
    File.writeString(QStringLiteral("~Uvlaue~ = 0"));
    File.writeString(QStringLiteral("~TotalRatePerSquare~ = ") +
                     FormatProjectReal(Construction.getTotalRatePerSquare()));
    File.writeString(QStringLiteral("~Description~ = ") + Construction.ConstructionDescription);
    // Goes out as a bare boolean with no key, unlike its neighbours, so its place between the
    // description and the combined-method line is what identifies it.
    File.writeBoolean(Construction.TovrelAutoCreatedFile);
    File.writeString(QStringLiteral("~UvlaueCombinedMethod~ = ") +
                     FormatFixed(Construction.getCombinedMethodUvalue(), 3));
}

// The resistance for inward heat flow stored on the surface at Position.
double InwardSurfaceResistance(const TConstruction& Construction, int Position) {
    // With no layers the caller's "last layer" position works out as 0 - 1 = -1, so this test has
    // to come before the lookup. An empty construction therefore writes 0 for both surfaces.
    if (Construction.LayerCount() == 0)
        return 0;
    return Construction.Layer(Position)->TLayer_InwardThermalResistance;
}

} // namespace

// Packs the monthly conditions into one string, internal values before external ones, each set
// from its last index down to its first. Stored values 20 and 18 come out as "18.00|20.00|".
// ApplyConditionsLine reads this string back, so a change of order or separator has to be made in
// both.
QString ConditionsLine(const TConstruction& Construction) {
    QString line;
    // Room for 48 values of up to seven characters, as in "100.00|". It is only a reservation;
    // longer values still fit because the string grows.
    line.reserve(48 * 7);
    // The size is cast to int because the loop ends when the index drops to -1; an unsigned index
    // would wrap round at zero and the test would stay true.
    for (int i = static_cast<int>(Construction.IntConditions.size()) - 1; i >= 0; --i)
        line += FormatFixed(Construction.IntConditions[static_cast<std::size_t>(i)], 2) + u'|';
    for (int i = static_cast<int>(Construction.ExtConditions.size()) - 1; i >= 0; --i)
        line += FormatFixed(Construction.ExtConditions[static_cast<std::size_t>(i)], 2) + u'|';
    return line;
}

// The minimum thickness and the lambda come after the description rather than beside the other
// numbers, and this order must be kept to match ReadTaperedAreaRecord.
void WriteTaperedAreaRecord(ProjectFileWriter& File, const TTaperedArea& Area) {
    File.writeReal(Area.TaperArea);
    File.writeReal(Area.mmTaperThickness);
    File.writeEnum(Area.TaperType);
    File.writeString(Area.TaperDescription);
    File.writeReal(Area.mmTaperMinThickness);
    File.writeReal(Area.TaperLambda);
}

// Serves both the interior layers and the variable layer list, so a value added, dropped or moved
// here shifts the rest of the construction record in both places and needs the same change in
// ReadLayerRecord.
void WriteLayerRecord(ProjectFileWriter& File, const TLayer& Layer) {
    File.writeString(Layer.LayerName);
    File.writeReal(Layer.GetVarLayerUvalue());
    File.writeString(Layer.BridgeName);
    File.writeReal(Layer.GetmmThickness());
    File.writeReal(Layer.lambda);
    File.writeReal(Layer.getResistance());
    File.writeReal(Layer.GetUnAdjustedVpResV());
    File.writeReal(Layer.GetUnAdjustedVpResT());
    File.writeReal(Layer.Density);
    File.writeReal(Layer.BridgeLambda);
    File.writeReal(Layer.getBridgeThResT());
    File.writeReal(Layer.zNonBridgeWidth);
    File.writeReal(Layer.zNonBridgeHeight);
    File.writeReal(Layer.zBridgeWidth);
    File.writeEnum(Layer.GetLayerType());
    File.writeInteger(Layer.IntSurfEm);
    File.writeInteger(Layer.ExtSurfEm);
    File.writeInteger(Layer.getBridgeType());
    File.writeReal(Layer.BridgeThickness);
    File.writeInteger(Layer.GetMoistSensAndPatCodez());
    File.writeReal(Layer.AirGapDeltaU);
    File.writeEnum(Layer.BridgeThicknessFlag);
    // A braced list in a range-for needs elements of one type, so values are grouped in runs of
    // equal type. The grouping has no effect on the file; only the order counts.
    for (int value :
         {Layer.Pattern, Layer.SecondPattern, Layer.ThirdPattern, Layer.SecondPatternInside,
          Layer.mmSecondPatternThickness, Layer.mmThirdPatternThickness})
        File.writeInteger(value);
    File.writeReal(Layer.SecondBridgeLambda);
    File.writeBoolean(Layer.LayerHasSecondBridge);
    File.writeReal(Layer.SecondBridgeWidth);
    File.writeString(Layer.SecondBridgeName);
    for (double value :
         {Layer.SecondBridgeThResT, Layer.SpecificHeatCapacity, Layer.SpareReal4, Layer.SpareReal5})
        File.writeReal(value);
    File.writeEnum(Layer.SteelFrameAndRailLayerType);
    for (int value : {Layer.SpareInt2, Layer.SpareInt3, Layer.SpareInt4, Layer.SpareInt5})
        File.writeInteger(value);
    File.writeBoolean(Layer.IsSecondCompressedLayer);
    File.writeBoolean(Layer.IsXPSLayer);

    // The two string lists make the length of a layer record vary, so later fields can be found
    // only by reading the counts, not by a fixed offset from the start.
    WriteStrings(File, Layer.ListOfThicknesses);
    WriteStrings(File, Layer.ListOfLayersNotToUseWithThisOne);
    File.writeBoolean(Layer.LayerHoldsConstructionMechFastenerDetails);
    File.writeEnum(Layer.Layer_ConstructionSteelFlangeWidth);
    File.writeEnum(Layer.Layer_ConstructionSteelFrameType);
    for (double value :
         {Layer.Layer_mmConstructionSteelStudSpacing, Layer.Layer_mmConstructionSteelStudDepth,
          Layer.TLayer_Alpha, Layer.TLayer_FastenerTC, Layer.TLayer_Fastenerpm,
          Layer.TLayer_mmsquFastenersxArea})
        File.writeReal(value);
    // Reserved places keep the positions of later fields fixed. Putting a new field into one means
    // lowering the count by one, so that the total number of values stays the same.
    File.writeReserved(10, QStringLiteral("TRUE"));
    for (bool value : {Layer.Linked, Layer.TLayer_AustralianProductCB,
                       Layer.TLayer_UseUserDefinedThermalBridgeProportion,
                       Layer.TLayer_UsePointThermalTransmittancez})
        File.writeBoolean(value);
    File.writeReserved(6, QStringLiteral("FALSE"));
    for (int value : {Layer.SmallAirSpace_HeatFlowDirection, Layer.VentedCavityOpening, Layer.Angle,
                      Layer.TLayer_RequisiteProdID, Layer.TLayer_ProdIDz})
        File.writeInteger(value);
    File.writeReserved(5, QStringLiteral("0"));
    for (double value :
         {Layer.TLayer_FastenersRecess, Layer.SmallAirSpace_mm_d, Layer.SmallAirSpace_mm_b,
          Layer.SmallAirSpace_hro, Layer.SmallAirSpace_E1, Layer.SmallAirSpace_E2,
          Layer.TLayer_InwardThermalResistance, Layer.TLayer_OutwardThermalResistance,
          Layer.TLayer_AuzInsulationDecreasePercent,
          Layer.TLayer_UserDefinedThermalBridgeProportion})
        File.writeReal(value);
    // The list holds pointers so that the strings are not copied into it just to be written.
    for (const QString* value :
         {&Layer.TLayer_AuzInsulationTypez, &Layer.TLayer_StandardThermalBridgestr,
          &Layer.TLayer_MechanicalFastenerCorrectionDescription, &Layer.TLayer_SourceStr,
          &Layer.TLayer_SourceIDs})
        File.writeString(*value);
    File.writeReserved(5, QString());
}

void WriteConstructionRecord(ProjectFileWriter& File, const TConstruction& Construction,
                             int ExportsNumber) {
    const TConstruction& c = Construction;
    File.writeString(c.ConstructionName);
    File.writeString(c.ConstructionDescription);
    // Client and project strings alternate: client 0, project 0, client 1, project 1. The loop is
    // bounded by the client array alone, so the project array must be at least as long.
    for (std::size_t i = 0; i < c.ConstructionClient.size(); ++i) {
        File.writeString(c.ConstructionClient[i]);
        File.writeString(c.ConstructionProjectStrs[i]);
    }
    File.writeString(c.ConstructionProjectDate);
    File.writeString(c.ConstructionProjectRef);
    File.writeReal(c.RoofPitch);
    File.writeEnum(c.zExposure);
    File.writeEnum(c.ConstructionElement);
    File.writeEnum(c.InternalEmis);
    File.writeEnum(c.ExternalEmis);
    // The name and description were already written at the top of the record; this second pair
    // occupies positions of its own and cannot be dropped without shifting what follows.
    File.writeString(c.ConstructionName);
    File.writeString(c.ConstructionDescription);

    // The interior layers, between the two surfaces.
    const int interior = std::max(c.LayerCount() - 2, 0);
    // Five layers give an interior count of 3, at positions 1 to 3. With fewer than two layers the
    // subtraction goes negative and is held at 0, so the count is never negative and the loop does
    // not run.
    File.writeInteger(interior);
    for (int i = 1; i <= interior; ++i)
        WriteLayerRecord(File, *c.Layer(i));
    // Unlike the main layers, the variable list is written from its first entry to its last, since
    // it has no surfaces to leave out.
    File.writeInteger(c.VarLayerCollection.count());
    for (int i = 0; i < c.VarLayerCollection.count(); ++i)
        WriteLayerRecord(File, *c.VarLayerCollection.object(i));

    // Only the outward heat flow values go here. The inward ones come much later in the record,
    // after the volume of unheated space, and are read straight from the end layers.
    File.writeReal(c.getInternalSurfaceResistance(Dir::id_Outwardz));
    File.writeReal(c.zgetExternalSurfaceResistance(Dir::id_Outwardz));
    for (double value :
         {c.InternalWntTemp, c.ExternalWntTemp, c.InternalWntRH, c.ExternalWntRH, c.InternalSumTemp,
          c.ExternalSumTemp, c.InternalSumRH, c.ExternalSumRH, c.BuildUpPeriod})
        File.writeReal(value);
    File.writeString(c.BuildingUseStr);
    File.writeBoolean(c.PoverACalculated);
    File.writeEnum(c.GroundFloorCalcMethod);
    File.writeEnum(c.GroundFloorType);
    File.writeEnum(c.EdgeInsulationType);
    for (double value :
         {c.zDeckResistance, c.FloorLength, c.FloorBreadth, c.FloorPerimeter, c.FloorArea,
          c.FloorPOverA, c.EIIntSurfaceRes, c.EIExtSurfaceRes, c.EIInsulationThickness,
          c.EIInsulationConductivity, c.EIInsulationWidthDepth, c.BlockConductivity, c.mmBlockWidth,
          c.BeamConductivity, c.mmBeamWidth, c.EarthConductivity, c.WallThickness})
        File.writeReal(value);
    File.writeString(c.EdgeBlockDiscription);
    File.writeString(c.BlockAndBeamDescription);
    File.writeString(c.InsulationName);
    File.writeBoolean(c.CalcDeck);
    File.writeBoolean(c.TrenchBlock);
    for (double value :
         {c.mmScreedDepth, c.ScreedConductivity, c.mmBlockThickness, c.Alpha, c.FastenerTC,
          c.Fastenerpm, c.mmsquFastenersxArea, c.A_Internal, c.A_Externalz})
        File.writeReal(value);
    File.writeInteger(c.FileNote1);
    File.writeInteger(c.FileNote2);
    for (double value : {c.MeterFloorHeightAboveExtGround, c.UnderfloorWallUvalue, c.VentOpening,
                         c.AverageWindSpeed, c.WindShieldFactor})
        File.writeReal(value);
    File.writeEnum(c.ConstructionSteelFlangeWidth);
    File.writeReal(c.mmConstructionSteelStudSpacing);
    File.writeReal(c.mmConstructionSteelStudDepth);
    File.writeEnum(c.ConstructionSteelFrameType);
    File.writeBoolean(c.Use2003CondensationMethod);
    File.writeString(c.NewBuildingLocation);
    File.writeString(c.NewBuildingUse);
    File.writeString(ConditionsLine(c));
    File.writeReal(c.ISOInternalTemperature);
    File.writeReal(c.ThermalResistanceOffInsulationLayer);
    File.writeReal(c.ThicknessOffInsulationLayer);
    File.writeString(c.ClientTel);
    File.writeString(c.ClientFax);
    File.writeString(c.ClientEmail);
    File.writeBoolean(c.isSCI_P312);
    File.writeReal(c.P312_mm_RailWidth_w);
    File.writeReal(c.P312_mm_RailSpacing_s);
    File.writeReal(c.P312_mm_RailDepth_d);
    File.writeBoolean(c.isInsulationCompressed);
    for (double value : {c.P312_mm_Dp_DepthOfProfile, c.P312_mm_Dr_DistanceBetweenRibs,
                         c.P312_mm_Dp_WidthOfProfile, c.InvertedRoof_fx, c.InvertedRoof_p})
        File.writeReal(value);
    File.writeBoolean(c.isInvertedRoof);
    File.writeInteger(c.zMechanicalFastenerCorrectionCBIndex);
    File.writeBoolean(c.isRainscreenCladding);
    File.writeReal(c.RainscreenCladding_XorL_1);
    File.writeReal(c.RainscreenCladding_NorA_1);

    // The count must precede the areas, and it is written even when there are none.
    File.writeInteger(c.TaperedAreas.count());
    for (int i = 0; i < c.TaperedAreas.count(); ++i)
        WriteTaperedAreaRecord(File, *c.TaperedAreas.object(i));
    File.writeReal(c.notusedmmMinimumTaperedLayerThickness);
    File.writeReal(c.FastenersRecess);

    File.writeEnum(c.ConstructionProjectRegion);
    File.writeString(ExternalElementsLine(c.ExternalElements));
    File.writeString(c.InternalConditionsStr);
    File.writeString(c.UvalueReportNotes);
    File.writeString(c.RainAndBrackectDescription1);
    File.writeString(c.RainAndBrackectDescription2);
    File.writeReserved(26, QString());
    File.writeInteger(c.RiskLevel);
    File.writeInteger(c.EnvironmentalClimat);
    File.writeInteger(c.EnvironmentalOccupancy);
    File.writeEnum(c.AuzVentedGroundFloor);
    File.writeEnum(c.AuzEmmGroundFloorCavity);
    File.writeEnum(c.LoftHatchInsulation);
    File.writeEnum(c.RainAndBrackectSystem1);
    File.writeEnum(c.RainAndBrackectSystem2);
    File.writeEnum(c.RoofConstruction);
    File.writeReserved(22, QStringLiteral("0"));
    File.writeReal(c.VentilationRate);
    File.writeReal(c.VolumeOfUnheatedSpace);
    // The surfaces' resistances for inward heat flow, as stored on them.
    File.writeReal(InwardSurfaceResistance(c, c.LayerCount() - 1));
    // The last layer's value goes first and the first layer's second. With a single layer both
    // positions name the same layer, so the same value is written twice.
    File.writeReal(InwardSurfaceResistance(c, 0));
    File.writeReal(c.zSuspendedGroundFloorUndersideSurfaceResistance);
    for (double value :
         {c.AuzOutwardSubfloorAirfilmResistance, c.AuzInwardSubfloorAirfilmResistance,
          c.AuzOutwardGroundResistance, c.AuzIntwardGroundResistance})
        File.writeReal(value);
    File.writeReal(c.zSuspendedGroundFloorSubfloorGroundSurfaceResistance);
    for (double value : {c.ResistanceOfInsulationOnGroundRg, c.WindpostLengthMeter, c.WindpostArea,
                         c.WindpostPsiz, c.RainscreenCladding_Psi_1, c.RainscreenCladding_XorL_2,
                         c.RainscreenCladding_NorA_2, c.RainscreenCladding_Psi_2, c.DeckThickness})
        File.writeReal(value);
    // The filler is passed as text, so the zero is formatted as a project real first.
    File.writeReserved(12, FormatProjectReal(0));
    File.writeBoolean(c.Use6946Post2007);
    File.writeBoolean(c.CalcIntBasedOnExt);
    File.writeReserved(29, QStringLiteral("TRUE"));
    File.writeBoolean(c.UseInternalDesignData);
    File.writeBoolean(c.HasWindpost);
    File.writeReserved(28, QStringLiteral("FALSE"));
    File.writeBoolean(c.UsePointThermalTransmittance);

    // The block closes the record, and it is the only part that uses ExportsNumber.
    WriteExportsBlock(File, c, ExportsNumber);
}
