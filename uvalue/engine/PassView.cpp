/*
 * Takes a snapshot of each layer's type and works out which layers lie outside a vented cavity,
 * without changing the construction. The constructor collects the types first and then marks them,
 * since the marks depend on the types. Calculations read the states by position, and the marks
 * reach the layers themselves only through RecordMarks.
 */
#include "uvalue/engine/PassView.h"

#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

LayerPassState RecordedPassState(const TLayer& Layer) {
    return {Layer.GetLayerType(), Layer.OutsideVentedCavity, Layer.OutsideVentedCavity6946_2007};
}

PassView::PassView(const TConstruction& Construction, const UvalueOptions& Options,
                   int StandAsPosition, LayerTypes StandAsType)
    : m_options(Options) {
    m_states.reserve(static_cast<std::size_t>(Construction.LayerCount()));
    for (int i = 0; i < Construction.LayerCount(); ++i) {
        // The substituted type is in place before the marking, so a layer standing in as a vented
        // cavity also marks the layers outside it.
        const LayerTypes type =
            i == StandAsPosition ? StandAsType : Construction.Layer(i)->GetLayerType();
        m_states.push_back({type, false, false});
    }
    Mark(Construction);
}

PassView PassView::AsTheyStand(const TConstruction& Construction) {
    return PassView(Construction, UvalueOptions::FromProgramState());
}

void PassView::Mark(const TConstruction& Construction) {
    bool outsideVented = false;
    bool outsideVented6946 = false;
    const auto mark = [&](LayerPassState& state) {
        // The flags are copied before this layer's own type is looked at, so a cavity does not
        // count as outside itself.
        state.OutsideVentedCavity = outsideVented;
        state.OutsideVentedCavity6946_2007 = outsideVented6946;
        if (state.Type == LayerTypes::id_LoftSpace ||
            state.Type == LayerTypes::id_VentedClearCavityz)
            outsideVented = true;
        if (state.Type == LayerTypes::id_VentedClearCavity6946_2007)
            outsideVented6946 = true;
    };
    const int count = static_cast<int>(m_states.size());
    // Both walks run from inside to outside and skip the two end positions. In a six-layer wall
    // with a vented cavity at 3, the walk is 4, 3, 2, 1 and only 2 and 1 are marked.
    if (IsFloorOrderedElement(Construction.ConstructionElement)) {
        for (int i = 1; i <= count - 2; ++i)
            mark(m_states[static_cast<std::size_t>(i)]);
    } else {
        for (int i = count - 2; i >= 1; --i)
            mark(m_states[static_cast<std::size_t>(i)]);
    }
    if (Construction.VarLayer) {
        const int position = Construction.ConstructionLayers.indexOfObject(Construction.VarLayer);
        if (position >= 0)
            m_variablePosition = m_states[static_cast<std::size_t>(position)];
    }
}

// Position must be a valid layer index of the construction the view was built from; it is not
// checked here.
const LayerPassState& PassView::At(int Position) const {
    return m_states[static_cast<std::size_t>(Position)];
}

// An alternative takes its own type but the marks of the variable layer's position.
LayerPassState PassView::StandIn(const TLayer& Alternative) const {
    return {Alternative.GetLayerType(), m_variablePosition.OutsideVentedCavity,
            m_variablePosition.OutsideVentedCavity6946_2007};
}

void PassView::RecordMarks(TConstruction& Construction) const {
    // The layer count must still be the one the view was built with.
    for (int i = 1; i <= Construction.LayerCount() - 2; ++i) {
        TLayer& layer = *Construction.Layer(i);
        layer.OutsideVentedCavity = At(i).OutsideVentedCavity;
        layer.OutsideVentedCavity6946_2007 = At(i).OutsideVentedCavity6946_2007;
    }
    if (!Construction.VarLayer)
        return;
    for (int i = 0; i < Construction.VarLayerCollection.count(); ++i) {
        TLayer& alternative = *Construction.VarLayerCollection.object(i);
        alternative.OutsideVentedCavity = m_variablePosition.OutsideVentedCavity;
        alternative.OutsideVentedCavity6946_2007 = m_variablePosition.OutsideVentedCavity6946_2007;
    }
}
