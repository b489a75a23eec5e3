#pragma once

#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/UvalueTypes.h"

class PassView;
class TConstruction;
class TLayer;

// Corrections to the combined-method U-value of a construction (BS EN ISO 6946
// Annex D and the related guidance). The calculation pass decides when they
// are added and hands them its view of the layers (PassView.h: the options
// and each layer's state); the routines without one see the layers as they
// stand, with the program's current settings. None changes an input.

// ΔUg, air gaps; VarLayerToLookAt (may be null) is an alternative standing in
// for the variable layer.
double getTotalDeltaUg(const TConstruction& Construction, const TLayer* VarLayerToLookAt,
                       AustralianHeatflowInOutTypes Direction);
double getTotalDeltaUg(const TConstruction& Construction, const TLayer* VarLayerToLookAt,
                       AustralianHeatflowInOutTypes Direction, const PassView& Layers);
// ΔUf, mechanical fasteners (SCI P312 brackets, light steel frames, or the
// construction's and the layers' own fasteners); also refills the
// construction's fastener report lines (FastenerReportLines, and
// FastenerReportLinesDetailed with the formula) and, while the U-value
// singleton exists, its copy of them for the reports
// (gUvalueShared.CorrectionNoteLines and CorrectionFormulaLines). For the
// U-value alone both are left as they are.
double zgetDeltaUf(TConstruction& Construction, double UnmodifiedUvalue,
                   AustralianHeatflowInOutTypes Direction);
double zgetDeltaUf(TConstruction& Construction, double UnmodifiedUvalue,
                   AustralianHeatflowInOutTypes Direction, const PassView& Layers,
                   UvalueResults Results = UvalueResults::Everything);
// ΔUr, rainwater on inverted roofs.
double zgetDeltaUr(const TConstruction& Construction, AustralianHeatflowInOutTypes Direction);
double zgetDeltaUr(const TConstruction& Construction, AustralianHeatflowInOutTypes Direction,
                   const PassView& Layers);
// ΔUp, insulation compressed by rails: the change of the insulation's
// resistance turned into the change of U it causes on the combined method.
double getDeltaUp(const TConstruction& Construction);
double getDeltaUp(const TConstruction& Construction, const PassView& Layers);
// ΔUrc of rain-screen cladding support system 1 or 2.
double getDeltaUrc(const TConstruction& Construction, int SystemToReturn);
// Window posts.
double getDeltaUWindPost(const TConstruction& Construction);
// Loft hatches.
double zgetDeltaULoftHatch(const TConstruction& Construction);
