/*
 * Looks up the EPC content anew each call, so later registration takes effect.
 */
#include "sap2012/worksheet/EpcContentSeam.h"

#include "sap2012/Sap2012Globals.h"

EpcContentSeam& EpcContent() {
    static EpcContentSeam nothing;
    return gSap2012.EpcContent ? *gSap2012.EpcContent : nothing;
}
