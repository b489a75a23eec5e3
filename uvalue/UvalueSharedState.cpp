// The shared U-value state on its own, apart from the singleton that fills it: code that reads the
// state does not bring in the singleton, which also makes the reports' font.

#include "uvalue/TUvalueSingle.h"
#include "uvalue/model/TUvalueProject.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"

UvalueSharedState gUvalueShared;
