/*
 * Each routine here returns 0.0 for any construction, so adding the result leaves a U-value
 * unchanged; the arguments are neither read nor written, and no report lines are filled.
 */
#include "uvalue/UvalueCorrections.h"

#include "uvalue/TConstruction.h"

// Placeholders until the corrections are built: no correction.
double getTotalDeltaUg(TConstruction&, const TLayer*, AustralianHeatflowInOutTypes) {
    return 0.0;
}
double zgetDeltaUf(TConstruction&, double, AustralianHeatflowInOutTypes) {
    return 0.0;
}
double zgetDeltaUr(TConstruction&, AustralianHeatflowInOutTypes) {
    return 0.0;
}
double getDeltaUp(TConstruction&) {
    return 0.0;
}
double getDeltaUrc(TConstruction&, int) {
    return 0.0;
}
double getDeltaUWindPost(TConstruction&) {
    return 0.0;
}
double zgetDeltaULoftHatch(TConstruction&) {
    return 0.0;
}
