/*
 * Builds the small constructions used by the U-value command tests and records their state for
 * later comparison. CommandLayer prepares the arguments, AddBeforeInside places each layer, and
 * CommandWall chains both into a five-layer wall. A ConstructionSnapshot taken before a command
 * can then tell whether the command changed anything.
 */
#pragma once

#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <QString>
#include <memory>

// A plain material layer; moisture code -1 marks insulation.
inline TLayerCreationArgs CommandLayer(const QString& Name, double Mm, double Lambda,
                                       int Moisture = 4, LayerTypes Type = LayerTypes::id_Normal) {
    return {.NewName = Name,
            .NewThickness = Mm,
            .Newlambda = Lambda,
            .NewVpResT = 5,
            .NewDensity = 1000,
            .NewLayerType = Type,
            .NewMoistSens = Moisture,
            .NewSpecificHeatCapacity = 1000};
}

// Inserts at the index of the inside surface, which moves down one place, so successive calls
// build from outside to inside. The construction must already have its surfaces: with two layers
// the first call uses index 1, the next index 2.
inline TLayer* AddBeforeInside(TConstruction& Construction, const TLayerCreationArgs& Args) {
    return Construction.AddLayer(Construction.LayerCount() - 1, false, TLayer(Args));
}

// Outside surface, brick, mineral wool, block, inside surface: grid rows 1 to 5.
inline std::unique_ptr<TConstruction> CommandWall(UElementTypes Element = UElementTypes::id_UWall) {
    auto wall = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
    wall->ConstructionElement = Element;
    AddBeforeInside(*wall, CommandLayer(QStringLiteral("Brick"), 102.5, 0.77));
    AddBeforeInside(*wall, CommandLayer(QStringLiteral("Mineral wool"), 100, 0.035, -1));
    AddBeforeInside(*wall, CommandLayer(QStringLiteral("Block"), 100, 1.13));
    return wall;
}

// The construction's inputs and layers as they stand, to compare with a later state.
struct ConstructionSnapshot {
    explicit ConstructionSnapshot(const TConstruction& Construction)
        : inputs(Construction), layers(Construction.LayerCount()),
          copy(QStringLiteral("snapshot"), QString()) {
        // The layers are cloned because a command edits them in place; keeping pointers to them
        // would compare the changed layers with themselves.
        copy.Clone(Construction);
    }
    bool matches(const TConstruction& Construction) const {
        if (!(static_cast<const TConstructionInputs&>(Construction) == inputs))
            return false;
        // Both counts have to agree before the loops, which index the two constructions in
        // parallel.
        if (Construction.LayerCount() != layers ||
            Construction.VarLayerCollection.count() != copy.VarLayerCollection.count())
            return false;
        for (int i = 0; i < layers; ++i)
            if (!Construction.Layer(i)->SameInputs(*copy.Layer(i)))
                return false;
        for (int i = 0; i < copy.VarLayerCollection.count(); ++i)
            if (!Construction.VarLayerCollection.object(i)->SameInputs(
                    *copy.VarLayerCollection.object(i)))
                return false;
        return true;
    }
    TConstructionInputs inputs;
    int layers;
    TConstruction copy;
};
