#pragma once

#include "uvalue/UvalueTypes.h"

class TConstruction;
class TLayer;
struct UvalueOptions;

// Corrections to the combined-method U-value of a construction (BS EN ISO 6946
// Annex D and the related guidance). The calculation pass decides when they
// are added. The routines without an options argument take the program's
// current settings.

// ΔUg, air gaps; VarLayerToLookAt (may be null) is an alternative standing in
// for the variable layer.
double getTotalDeltaUg(TConstruction& Construction, const TLayer* VarLayerToLookAt,
                       AustralianHeatflowInOutTypes Direction);
double getTotalDeltaUg(TConstruction& Construction, const TLayer* VarLayerToLookAt,
                       AustralianHeatflowInOutTypes Direction, const UvalueOptions& Options);
// ΔUf, mechanical fasteners (SCI P312 brackets, light steel frames, or the
// construction's and the layers' own fasteners); also refills the
// construction's fastener report lines (FastenerReportLines, and
// FastenerReportLinesDetailed with the formula) and, while the U-value
// singleton exists, its copy of them for the reports
// (gUvalueShared.CorrectionNoteLines and CorrectionFormulaLines).
double zgetDeltaUf(TConstruction& Construction, double UnmodifiedUvalue,
                   AustralianHeatflowInOutTypes Direction);
double zgetDeltaUf(TConstruction& Construction, double UnmodifiedUvalue,
                   AustralianHeatflowInOutTypes Direction, const UvalueOptions& Options);
// ΔUr, rainwater on inverted roofs.
double zgetDeltaUr(TConstruction& Construction, AustralianHeatflowInOutTypes Direction);
double zgetDeltaUr(TConstruction& Construction, AustralianHeatflowInOutTypes Direction,
                   const UvalueOptions& Options);
// ΔUp, insulation compressed by rails: the change of the insulation's
// resistance turned into the change of U it causes on the combined method.
double getDeltaUp(TConstruction& Construction);
double getDeltaUp(TConstruction& Construction, const UvalueOptions& Options);
// ΔUrc of rain-screen cladding support system 1 or 2.
double getDeltaUrc(TConstruction& Construction, int SystemToReturn);
// Window posts.
double getDeltaUWindPost(TConstruction& Construction);
// Loft hatches.
double zgetDeltaULoftHatch(TConstruction& Construction);
