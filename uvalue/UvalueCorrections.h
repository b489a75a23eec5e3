#pragma once

#include "uvalue/UvalueTypes.h"

class TConstruction;
class TLayer;

// Corrections to the combined-method U-value of a construction (BS EN ISO 6946
// Annex D and the related guidance). The calculation pass decides when they
// are added.

// ΔUg, air gaps; VarLayerToLookAt (may be null) is an alternative standing in
// for the variable layer.
double getTotalDeltaUg(TConstruction& Construction, const TLayer* VarLayerToLookAt,
                       AustralianHeatflowInOutTypes Direction);
// ΔUf, mechanical fasteners (SCI P312 brackets, light steel frames, or the
// construction's and the layers' own fasteners); also refills the fastener
// report lines, gUvalueShared.CorrectionNoteLines (brief) and
// CorrectionFormulaLines (with the formula), when the U-value singleton exists.
double zgetDeltaUf(TConstruction& Construction, double UnmodifiedUvalue,
                   AustralianHeatflowInOutTypes Direction);
// ΔUr, rainwater on inverted roofs.
double zgetDeltaUr(TConstruction& Construction, AustralianHeatflowInOutTypes Direction);
// ΔUp, insulation compressed by rails: the change of the insulation's
// resistance turned into the change of U it causes on the combined method.
double getDeltaUp(TConstruction& Construction);
// ΔUrc of rain-screen cladding support system 1 or 2.
double getDeltaUrc(TConstruction& Construction, int SystemToReturn);
// Window posts.
double getDeltaUWindPost(TConstruction& Construction);
// Loft hatches.
double zgetDeltaULoftHatch(TConstruction& Construction);
