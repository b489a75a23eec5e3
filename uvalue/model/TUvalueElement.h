#pragma once

#include "uvalue/model/UvalueTypes.h"

// One element of the element-wise path set-up of the combined method (the
// layers up to and including the next cavity, loft space or inside surface),
// kept in a construction's zElements for variable layers and the
// bridged-layers report.
class TUvalueElement {
public:
    TUvalueElement(int NewLayersBridged, int NewTotalBridgesOff, int NewLayersUnbridged,
                   int NewHeatFlowPaths, double NewElementResistance,
                   double NewNonBridgedResistance, const TMaterialArray& NewMaterialResistances,
                   const TBridgeReals& NewPathResistances,
                   const TMaterialArray& NewMaterialFractions,
                   const TBridgeReals& NewHeatPathFractions)
        : LayersBridged(NewLayersBridged), TotalBridgesOff(NewTotalBridgesOff),
          TotalHeatFlowPaths(NewHeatFlowPaths), LayersUnbridged(NewLayersUnbridged),
          ElementResistance(NewElementResistance), NonBridgedResistance(NewNonBridgedResistance),
          MaterialResistances(NewMaterialResistances), MaterialFractions(NewMaterialFractions),
          PathResistances(NewPathResistances), HeatPathFractions(NewHeatPathFractions) {}

    int GetLayersBridged() const { return LayersBridged; }
    int GetTotalLayersBridged() const { return TotalBridgesOff; }
    int GetHeatFlowPaths() const { return TotalHeatFlowPaths; }
    int GetLayersUnbridged() const { return LayersUnbridged; }
    double GetElementResistance() const { return ElementResistance; }
    double GetNonBridgedResistance() const { return NonBridgedResistance; }
    // Path Index from 1; 0 outside the table.
    double NewGetPathResistance(int Index) const { return At(PathResistances, Index - 1); }
    double GetHeatPathFraction(int Index) const { return At(HeatPathFractions, Index - 1); }
    // LayerNum from 1, Material 0 (main) or 1 (bridge); 0 outside the table.
    double GetMaterialFraction(int LayerNum, int Material) const {
        if (Material < 0 || Material > 1)
            return 0;
        return At(MaterialFractions, 2 * (LayerNum - 1) + Material);
    }

    int LayersBridged = 0;      // bridged groups after merging
    int TotalBridgesOff = 0;    // bridged layers before merging
    int TotalHeatFlowPaths = 0; // 2^LayersBridged, 0 without bridged layers
    int LayersUnbridged = 0;
    double ElementResistance = 0; // the element's upper-limit resistance
    double NonBridgedResistance = 0;
    TMaterialArray MaterialResistances{};
    TMaterialArray MaterialFractions{};
    TBridgeReals PathResistances{};
    TBridgeReals HeatPathFractions{};

private:
    template <class Array> static double At(const Array& values, int index) {
        if (index < 0 || index >= static_cast<int>(values.size()))
            return 0;
        return values[static_cast<std::size_t>(index)];
    }
};
