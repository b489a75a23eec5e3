#pragma once

#include "app/mainwindow/PanelContents.h"

#include <QStringList>
#include <vector>

class TConstruction;

// The contents of the U-value panel for one construction: its two layer grids, the labels above
// and below them, the condensation box and the messages, built without a widget.

// One grid: a header row and a row of cells per layer.
struct UvaluePanelGrid {
    QStringList Headers;
    std::vector<QStringList> Rows;
    // Height of the header row in pixels; 0: the grid's own.
    int HeaderHeight = 0;
    // Columns the grid hides.
    std::vector<int> HiddenColumns;
};

struct UvaluePanelContents {
    UvaluePanelGrid Layers;         // UvalueSG: 10 columns
    UvaluePanelGrid VariableLayers; // UvalueVarLayerSG: 8 columns
    bool HasVariableLayers = false;
    QString Details;            // UvalueDetailsST
    QString VariableLayerCount; // VariableLayersST
    PanelText CombinedUvalue;   // CombinedUvalueST, its hint the detailed text
    QString Admittance;         // AddmitanceStringST
    // CondensationRiskCB: shown, and ticked when Tick allows (it is unticked when not).
    bool CondensationShown = true;
    bool CondensationAllowed = true;
    bool VapourResistanceZeroShown = false; // VapResSetToZeroST
    bool InsulationRoundedShown = false;    // InsulationRoundedST
    // "This calculation method is not applicable ..." when the limits are too far apart (never
    // for a refresh from a resize).
    QString LimitRatioMessage;
};

// The construction calculated (condensation when CheckCondensation) and read. Sender Resize:
// no limit-ratio message. HideProportional: the setting "DontShowProportionalUvalue".
UvaluePanelContents UvaluePanelFor(TConstruction& Construction, bool CheckCondensation,
                                   PanelSender Sender, bool HideProportional);

// The two headers with their line breaks; the resistance header names the slightly ventilated
// cavity ("(uv/v)") and the heat-flow direction of the inward/outward regions ("(out/in)").
QStringList UvalueLayerHeaders(const TConstruction& Construction);

// True when any layer has a negative or undefined thickness, conductivity, unrounded thermal
// resistance or vapour resistivity or resistance.
bool HasNegativeLayerValues(const TConstruction& Construction);
// The message of CheckUvalueForNegValues.
QString NegativeValuesMessage();
