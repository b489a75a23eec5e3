#pragma once

#include "uvalue/model/TConstruction.h"

#include <QString>

// Small builders of the constructions that the calculation tests share.

// A plain material layer: thickness mm, conductivity W/mK, vapour resistance
// MN·s/g, density 1000 kg/m³ and specific heat 1000 J/kgK; moisture code -1
// marks insulation.
inline TLayerCreationArgs MaterialArgs(const char* Name, double Mm, double Lambda,
                                       double VapourResistance, int Moisture = 4) {
    return {.NewName = QString::fromUtf8(Name),
            .NewThickness = Mm,
            .Newlambda = Lambda,
            .NewVpResT = VapourResistance,
            .NewDensity = 1000,
            .NewLayerType = LayerTypes::id_Normal,
            .NewMoistSens = Moisture,
            .NewSpecificHeatCapacity = 1000};
}

// Inserts a layer made from Args before the inside surface; returns it.
inline TLayer* AddInterior(TConstruction& Construction, const TLayerCreationArgs& Args) {
    return Construction.AddLayer(Construction.LayerCount() - 1, false, TLayer(Args));
}

// Construction fasteners of α 0.8 and λf 50 W/mK.
inline void SetConstructionFasteners(TConstruction& Construction, double PerSquareMetre,
                                     double AreaMm2) {
    Construction.Alpha = 0.8;
    Construction.FastenerTC = 50;
    Construction.Fastenerpm = PerSquareMetre;
    Construction.mmsquFastenersxArea = AreaMm2;
}
