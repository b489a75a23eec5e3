#pragma once

// The program-wide switches a U-value calculation depends on, as one value.
// Each calculation entry reads them once, with FromProgramState(), and hands
// the value down; nothing below the entry reads the program-wide state, so a
// result depends only on the construction and the options it was given. The
// entries and getters that take no options build them from the program state
// themselves.
struct UvalueOptions {
    // Insulation resistances are rounded down to a multiple of 0.05 m²K/W.
    bool RoundDownThermalResistance = true;
    // Layers outside a vented cavity have zero vapour resistance.
    bool SetAllToZero = false;
    // Mechanical fastener corrections by the 2007 edition of BS EN ISO 6946.
    bool FastenersTo2007_6946 = true;
    // Mean-temperature adjustment of Australian products: 1 or 2 switch it
    // on, 2 without increases.
    int TwoDirectionTreatment = 1;
    // The calculation shows no message boxes (what a result reports is
    // logged instead).
    bool SuppressMessages = false;
    // Layer names in the calculation's texts lose their product decorations
    // (the multi-calc client, and the automation object while the setting
    // asks for it).
    bool RemoveProductDecorations = false;

    // The options as the program's settings and run mode stand now
    // (gUvalue, gCore).
    static UvalueOptions FromProgramState();

    bool operator==(const UvalueOptions&) const = default;
};
