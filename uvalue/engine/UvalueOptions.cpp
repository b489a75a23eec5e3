/*
 * Gathers the calculation's switches from gCore and gUvalue into one plain value.
 */
#include "uvalue/engine/UvalueOptions.h"

#include "core/CoreGlobals.h"
#include "uvalue/UvalueGlobals.h"

UvalueOptions UvalueOptions::FromProgramState() {
    const RunningAsModes mode = gCore.GlobalRunningAsMode;
    // The multi-calc client drops product decorations whatever the setting says, the automation
    // object only while it is on, and other modes keep them.
    return {
        .RoundDownThermalResistance = gUvalue.GlobalRoundDownThermalResistance,
        .SetAllToZero = gUvalue.SetAllToZero,
        .FastenersTo2007_6946 = gUvalue.FastenersTo2007_6946,
        .TwoDirectionTreatment = gUvalue.TwoDirectionTreatment,
        .SuppressMessages = gCore.GlobalSuppressMessages,
        .RemoveProductDecorations = mode == RunningAsModes::id_MultiCalcClient ||
                                    (mode == RunningAsModes::id_ComObject &&
                                     gUvalue.GlobalRemoveProductDecorationsInAutomation),
    };
}
