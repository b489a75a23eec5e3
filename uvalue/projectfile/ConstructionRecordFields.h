#pragma once

#include "core/text/NumberFormat.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/model/TTaperedArea.h"
#include "uvalue/projectfile/ConstructionRecordReader.h"
#include "uvalue/projectfile/ConstructionRecordWriter.h"
#include "uvalue/projectfile/ProjectRecordIo.h"

#include <QString>
#include <QStringList>
#include <algorithm>

// The fields of the U-value records of the project file, each record
// described once in file order for both directions (ProjectRecordIo.h): the
// layer record, the tapered-area record and the construction record with its
// layers, alternatives, tapered areas and "Exports" block. "From version V"
// fields sit behind io.from(V); io.absent gives older files' values. What a
// reader repairs in the values read (stored zeros meaning a default, a bridge
// fixed at no thickness) follows the description in ConstructionRecordReader.

// A layer as its record holds it: the creation values, the carried inputs,
// the two lists and the layer's U-value as a variable alternative, which is
// written (a result) and read over.
struct LayerRecord {
    TLayerCreationArgs Args;
    TLayerCarriedInputs Carried;
    QStringList Thicknesses;    // ListOfThicknesses
    QStringList ExcludedLayers; // ListOfLayersNotToUseWithThisOne
    double VarLayerUvalue = 0;
};

template <class Io, class Record> void TransferLayerRecord(Io& io, Record& r) {
    auto& a = r.Args;
    auto& d = r.Carried;
    io.text(a.NewName);
    io.real(r.VarLayerUvalue);
    io.text(a.NewBridgeName);
    io.reals(a.NewThickness, a.Newlambda, a.NewResistance, a.NewVpResV, a.NewVpResT, a.NewDensity,
             a.NewBridgeLambda, a.NewBridgeThResT, a.NewNonBridgeWidth, a.NewNonBridgeHeight,
             a.NewBridgeWidth);
    io.enumeration(a.NewLayerType);
    io.integers(a.NewIntSurfEm, a.NewExtSurfEm, a.NewBridgeType);
    // Before version 3 this line holds g: 1 for a bridge that follows the
    // layer, else its fixed thickness (0 for the layer's thickness).
    io.real(a.NewBridgeThickness);
    io.integer(a.NewMoistSens);
    io.real(a.NewAirGapDeltaU);
    if (io.from(3)) {
        io.enumeration(a.NewBridgeThicknessFlag);
    } else if constexpr (Io::Reading) {
        const double g = a.NewBridgeThickness;
        const bool follows = g == 1;
        a.NewBridgeThickness = follows || g == 0 ? a.NewThickness : g;
        a.NewBridgeThicknessFlag = follows ? BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial
                                           : BridgeThicknessFlags::id_BridgeThicknessFixedAtValue;
    }
    if (io.from(7))
        io.integers(a.NewPattern, a.NewSecondPattern, a.NewThirdPattern, a.NewSecondPatternInside,
                    a.NewmmSecondPatternThickness, a.NewmmThirdPatternThickness);
    if (io.from(9)) {
        io.real(a.NewSecondBridgeLambda);
        io.boolean(a.NewLayerHasSecondBridge);
        io.real(a.NewSecondBridgeWidth);
        io.text(a.NewSecondBridgeName);
        io.reals(a.NewSecondBridgeThResT, a.NewSpecificHeatCapacity, a.NewSpareReal4,
                 a.NewSpareReal5);
        io.enumeration(a.NewSteelFrameAndRailLayerType);
        io.integers(a.NewSpareInt2, a.NewSpareInt3, a.NewSpareInt4, a.NewSpareInt5);
        io.booleans(a.NewIsSecondCompressedLayer, a.NewIsXPSLayer);
    }
    if (io.from(21))
        io.textList(r.Thicknesses);
    if (io.from(23)) {
        io.textList(r.ExcludedLayers);
        io.boolean(d.LayerHoldsConstructionMechFastenerDetails);
        io.enumeration(d.Layer_ConstructionSteelFlangeWidth);
        io.enumeration(d.Layer_ConstructionSteelFrameType);
        io.reals(d.Layer_mmConstructionSteelStudSpacing, d.Layer_mmConstructionSteelStudDepth,
                 d.TLayer_Alpha, d.TLayer_FastenerTC, d.TLayer_Fastenerpm,
                 d.TLayer_mmsquFastenersxArea);
        io.reserved(10, QStringLiteral("TRUE"));
        io.booleans(d.Linked, d.TLayer_AustralianProductCB,
                    d.TLayer_UseUserDefinedThermalBridgeProportion,
                    d.TLayer_UsePointThermalTransmittancez);
        io.reserved(6, QStringLiteral("FALSE"));
        io.integers(d.SmallAirSpace_HeatFlowDirection, d.VentedCavityOpening, d.Angle,
                    d.TLayer_RequisiteProdID, d.TLayer_ProdIDz);
        io.reserved(5, QStringLiteral("0"));
        io.reals(d.TLayer_FastenersRecess, d.SmallAirSpace_mm_d, d.SmallAirSpace_mm_b,
                 d.SmallAirSpace_hro, d.SmallAirSpace_E1, d.SmallAirSpace_E2,
                 d.TLayer_InwardThermalResistance, d.TLayer_OutwardThermalResistance,
                 d.TLayer_AuzInsulationDecreasePercent,
                 d.TLayer_UserDefinedThermalBridgeProportion);
        io.texts(d.TLayer_AuzInsulationTypez, d.TLayer_StandardThermalBridgestr,
                 d.TLayer_MechanicalFastenerCorrectionDescription, d.TLayer_SourceStr,
                 d.TLayer_SourceIDs);
        io.reserved(5, QString());
    }
}

// TaperedLayer (reading only; may be null) gives older records' thinnest end
// and conductivity: those of the construction's tapered layer.
template <class Io, class Area>
void TransferTaperedAreaRecord(Io& io, Area& area, const TLayer* TaperedLayer) {
    io.reals(area.TaperArea, area.mmTaperThickness);
    io.enumeration(area.TaperType);
    io.text(area.TaperDescription);
    if (io.from(34)) {
        io.reals(area.mmTaperMinThickness, area.TaperLambda);
    } else if (TaperedLayer) {
        io.absent(area.mmTaperMinThickness, TaperedLayer->GetmmThickness());
        io.absent(area.TaperLambda, TaperedLayer->Getlambda());
    }
}

// The nested records of a construction: its interior layers (between the two
// surfaces) or its alternatives, and its tapered areas, each a count and that
// many records. The reader inserts what it reads into the construction.
void TransferLayers(ProjectRecordReader& io, TConstruction& Construction, bool VarList);
void TransferLayers(ProjectRecordWriter& io, const TConstruction& Construction, bool VarList);
void TransferTaperedAreas(ProjectRecordReader& io, TConstruction& Construction);
void TransferTaperedAreas(ProjectRecordWriter& io, const TConstruction& Construction);

// The external elements of an unheated space as one line, each entry
// followed by "¬".
QString ExternalElementsLine(const TConstruction& Construction);
void ApplyExternalElementsLine(QString Line, TConstruction& Construction);

// ExportsNumber (writing only) is the construction's position in the saved
// list, from 0.
template <class Io, class Construction>
void TransferConstructionRecord(Io& io, Construction& c, int ExportsNumber) {
    using Dir = AustralianHeatflowInOutTypes;
    io.texts(c.ConstructionName, c.ConstructionDescription);
    for (std::size_t i = 0; i < c.ConstructionClient.size(); ++i)
        io.texts(c.ConstructionClient[i], c.ConstructionProjectStrs[i]);
    io.texts(c.ConstructionProjectDate, c.ConstructionProjectRef);
    io.real(c.RoofPitch);
    io.enumeration(c.zExposure);
    io.enumeration(c.ConstructionElement);
    io.enumeration(c.InternalEmis);
    io.enumeration(c.ExternalEmis);
    // The name and the description again.
    io.texts(c.ConstructionName, c.ConstructionDescription);

    TransferLayers(io, c, false);
    TransferLayers(io, c, true);

    // The surface resistances for the ordinary heat flow; on reading the
    // default climate follows them, which the climate read then replaces.
    double internalSurface = Io::Reading ? 0 : c.getInternalSurfaceResistance(Dir::id_Outwardz);
    double externalSurface = Io::Reading ? 0 : c.zgetExternalSurfaceResistance(Dir::id_Outwardz);
    io.reals(internalSurface, externalSurface);
    if constexpr (Io::Reading) {
        c.SetSurfRes(internalSurface, externalSurface, -1, -1);
        c.SetClimate();
    }
    io.reals(c.InternalWntTemp, c.ExternalWntTemp, c.InternalWntRH, c.ExternalWntRH,
             c.InternalSumTemp, c.ExternalSumTemp, c.InternalSumRH, c.ExternalSumRH,
             c.BuildUpPeriod);
    io.text(c.BuildingUseStr);
    if (io.from(1))
        io.boolean(c.PoverACalculated);
    else
        io.absent(c.PoverACalculated, true);

    // Ground floor, edge insulation, block and beam, screed, fasteners, the
    // unheated space's areas and the report notes.
    io.enumeration(c.GroundFloorCalcMethod);
    io.enumeration(c.GroundFloorType);
    io.enumeration(c.EdgeInsulationType);
    io.reals(c.zDeckResistance, c.FloorLength, c.FloorBreadth, c.FloorPerimeter, c.FloorArea,
             c.FloorPOverA, c.EIIntSurfaceRes, c.EIExtSurfaceRes, c.EIInsulationThickness,
             c.EIInsulationConductivity, c.EIInsulationWidthDepth, c.BlockConductivity,
             c.mmBlockWidth, c.BeamConductivity, c.mmBeamWidth, c.EarthConductivity,
             c.WallThickness);
    io.texts(c.EdgeBlockDiscription, c.BlockAndBeamDescription, c.InsulationName);
    io.booleans(c.CalcDeck, c.TrenchBlock);
    io.reals(c.mmScreedDepth, c.ScreedConductivity, c.mmBlockThickness, c.Alpha, c.FastenerTC,
             c.Fastenerpm, c.mmsquFastenersxArea, c.A_Internal, c.A_Externalz);
    io.integers(c.FileNote1, c.FileNote2);
    // The suspended floor.
    if (io.from(2))
        io.reals(c.MeterFloorHeightAboveExtGround, c.UnderfloorWallUvalue, c.VentOpening,
                 c.AverageWindSpeed, c.WindShieldFactor);

    // Steel frame, environment and monthly conditions, the layer bridged by
    // the fasteners (version 8; two unused lines before).
    if (io.from(6)) {
        io.enumeration(c.ConstructionSteelFlangeWidth);
        io.reals(c.mmConstructionSteelStudSpacing, c.mmConstructionSteelStudDepth);
        io.enumeration(c.ConstructionSteelFrameType);
        io.boolean(c.Use2003CondensationMethod);
        io.texts(c.NewBuildingLocation, c.NewBuildingUse);
        QString conditions = Io::Reading ? QString() : ConditionsLine(c);
        io.text(conditions);
        if constexpr (Io::Reading)
            ApplyConditionsLine(conditions, c);
        io.real(c.ISOInternalTemperature);
        if (io.from(8))
            io.reals(c.ThermalResistanceOffInsulationLayer, c.ThicknessOffInsulationLayer);
        else
            io.reserved(2, QString());
        io.texts(c.ClientTel, c.ClientFax, c.ClientEmail);
    } else {
        io.absent(c.Use2003CondensationMethod, false);
    }
    // Rail systems and inverted roofs, the fastener row, rain-screen cladding.
    if (io.from(9)) {
        io.boolean(c.isSCI_P312);
        io.reals(c.P312_mm_RailWidth_w, c.P312_mm_RailSpacing_s, c.P312_mm_RailDepth_d);
        io.boolean(c.isInsulationCompressed);
        io.reals(c.P312_mm_Dp_DepthOfProfile, c.P312_mm_Dr_DistanceBetweenRibs,
                 c.P312_mm_Dp_WidthOfProfile, c.InvertedRoof_fx, c.InvertedRoof_p);
        io.boolean(c.isInvertedRoof);
    }
    if (io.from(10))
        io.integer(c.zMechanicalFastenerCorrectionCBIndex);
    if (io.from(19)) {
        io.boolean(c.isRainscreenCladding);
        io.reals(c.RainscreenCladding_XorL_1, c.RainscreenCladding_NorA_1);
    }
    if (io.from(25)) {
        TransferTaperedAreas(io, c);
        io.real(c.notusedmmMinimumTaperedLayerThickness);
    }
    if (io.from(30))
        io.real(c.FastenersRecess);

    // Region, unheated space, notes, Australian and window-post values and
    // the surfaces' resistances for inward heat flow.
    if (io.from(33)) {
        io.enumeration(c.ConstructionProjectRegion);
        QString externalElements = Io::Reading ? QString() : ExternalElementsLine(c);
        io.text(externalElements);
        if constexpr (Io::Reading)
            ApplyExternalElementsLine(externalElements, c);
        io.texts(c.InternalConditionsStr, c.UvalueReportNotes, c.RainAndBrackectDescription1,
                 c.RainAndBrackectDescription2);
        io.reserved(26, QString());
        io.integers(c.RiskLevel, c.EnvironmentalClimat, c.EnvironmentalOccupancy);
        io.enumeration(c.AuzVentedGroundFloor);
        io.enumeration(c.AuzEmmGroundFloorCavity);
        io.enumeration(c.LoftHatchInsulation);
        io.enumeration(c.RainAndBrackectSystem1);
        io.enumeration(c.RainAndBrackectSystem2);
        io.enumeration(c.RoofConstruction);
        io.reserved(22, QStringLiteral("0"));
        io.reals(c.VentilationRate, c.VolumeOfUnheatedSpace);
        // As stored on the surfaces.
        const int last = std::max(c.LayerCount() - 1, 0);
        double internalInward =
            Io::Reading || c.LayerCount() == 0 ? 0 : c.Layer(last)->TLayer_InwardThermalResistance;
        double externalInward =
            Io::Reading || c.LayerCount() == 0 ? 0 : c.Layer(0)->TLayer_InwardThermalResistance;
        io.reals(internalInward, externalInward);
        if constexpr (Io::Reading)
            c.SetSurfRes(-1, -1, internalInward, externalInward);
        io.real(c.zSuspendedGroundFloorUndersideSurfaceResistance);
        io.reals(c.AuzOutwardSubfloorAirfilmResistance, c.AuzInwardSubfloorAirfilmResistance,
                 c.AuzOutwardGroundResistance, c.AuzIntwardGroundResistance);
        io.real(c.zSuspendedGroundFloorSubfloorGroundSurfaceResistance);
        io.reals(c.ResistanceOfInsulationOnGroundRg, c.WindpostLengthMeter, c.WindpostArea,
                 c.WindpostPsiz, c.RainscreenCladding_Psi_1, c.RainscreenCladding_XorL_2,
                 c.RainscreenCladding_NorA_2, c.RainscreenCladding_Psi_2, c.DeckThickness);
        io.reserved(12, FormatProjectReal(0));
        io.booleans(c.Use6946Post2007, c.CalcIntBasedOnExt);
        io.reserved(29, QStringLiteral("TRUE"));
        io.booleans(c.UseInternalDesignData, c.HasWindpost);
        io.reserved(28, QStringLiteral("FALSE"));
        io.boolean(c.UsePointThermalTransmittance);
    } else {
        // The unheated-space method and internal conditions of older files.
        io.absent(c.Use6946Post2007, false);
        io.absent(c.CalcIntBasedOnExt, false);
    }

    // The INI-style block that other projects and the SAP side read for the
    // construction's U-value and description; of it only the flag of a
    // construction made from another tool's file is read back.
    io.writtenOnly([&] { return QStringLiteral("[Exports%1]").arg(ExportsNumber); });
    io.writtenOnly([] { return QStringLiteral("~Uvlaue~ = 0"); });
    io.writtenOnly([&] {
        return QStringLiteral("~TotalRatePerSquare~ = ") +
               FormatProjectReal(c.getTotalRatePerSquare());
    });
    io.writtenOnly([&] { return QStringLiteral("~Description~ = ") + c.ConstructionDescription; });
    io.boolean(c.TovrelAutoCreatedFile);
    io.writtenOnly([&] {
        return QStringLiteral("~UvlaueCombinedMethod~ = ") +
               FormatFixed(c.getCombinedMethodUvalue(), 3);
    });
}
