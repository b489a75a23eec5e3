#pragma once

#include "uvalue/engine/UvalueOptions.h"
#include "uvalue/model/UvalueTypes.h"

#include <vector>

class TConstruction;
class TLayer;

// How one calculation pass sees a layer: the type it counts as (a pass may
// let a layer stand as another type) and whether it lies outside a vented
// cavity.
struct LayerPassState {
    LayerTypes Type = LayerTypes::id_NormalUndefinedLayerType;
    // Outside a loft space or a vented clear cavity.
    bool OutsideVentedCavity = false;
    // Outside a well-ventilated 6946:2007 cavity: counts no resistance.
    bool OutsideVentedCavity6946_2007 = false;
};

// The layer's own type with the vented-cavity marks the last calculation
// left on it: what a layer's getters use when no pass hands them a state.
LayerPassState RecordedPassState(const TLayer& Layer);

// A construction's layers as one calculation pass sees them, with the options
// of the calculation. The vented-cavity marks come from the order of the
// layers: walking the interior layers from the inside outward, every layer
// met after a loft space or a vented clear cavity lies outside a vented
// cavity, every layer met after a well-ventilated 6946:2007 cavity outside
// that; the surfaces lie outside none. The view is a value: building it
// changes nothing on the construction.
class PassView {
public:
    // With StandAsPosition at a position of the layer list, the layer there
    // stands as a layer of type StandAsType (the slightly ventilated cavity
    // calculated as well ventilated).
    PassView(const TConstruction& Construction, const UvalueOptions& Options,
             int StandAsPosition = -1, LayerTypes StandAsType = LayerTypes{});

    // The layers as they stand, with the program's current settings: the
    // view of the entries that are given none.
    static PassView AsTheyStand(const TConstruction& Construction);

    const UvalueOptions& Options() const { return m_options; }
    // The layer at a position of the construction's layer list.
    const LayerPassState& At(int Position) const;
    // An alternative of the variable layer standing in the variable layer's
    // position: its own type with the marks of that position.
    LayerPassState StandIn(const TLayer& Alternative) const;
    // Leaves the marks on the construction's interior layers and on its
    // variable-layer alternatives, as results of the calculation.
    void RecordMarks(TConstruction& Construction) const;

private:
    UvalueOptions m_options;
    std::vector<LayerPassState> m_states;
    LayerPassState m_variablePosition; // marks of the variable layer's position

    void Mark(const TConstruction& Construction);
};
