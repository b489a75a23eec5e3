#pragma once

#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <QString>
#include <memory>

// The constructions the U-value report tests print, built in code and calculated.

inline TLayerCreationArgs ReportLayer(const QString& Name, double Mm, double Lambda,
                                      LayerTypes Type = LayerTypes::id_Normal) {
    return {.NewName = Name,
            .NewThickness = Mm,
            .Newlambda = Lambda,
            .NewVpResT = 5,
            .NewDensity = 1000,
            .NewLayerType = Type,
            .NewMoistSens = 4,
            .NewSpecificHeatCapacity = 1000};
}

// Inserts the layer before the inside surface.
inline TLayer* AddReportLayer(TConstruction& Construction, const TLayerCreationArgs& Args) {
    return Construction.AddLayer(Construction.LayerCount() - 1, false, TLayer(Args));
}

// Timber studs, 40 mm at 600 mm centres, through the layer.
inline void BridgeByTimber(TLayerCreationArgs& Args) {
    Args.NewBridgeName = QStringLiteral("Timber");
    Args.NewBridgeLambda = 0.13;
    Args.NewNonBridgeWidth = 560;
    Args.NewBridgeWidth = 40;
    Args.NewBridgeType = 1;
}

inline std::unique_ptr<TConstruction> MakeConstruction(const QString& Name, UElementTypes Element) {
    auto c = std::make_unique<TConstruction>(Name, QStringLiteral("Report fixture"));
    c->ConstructionElement = Element;
    return c;
}

inline void Calculate(TConstruction& Construction) {
    CalculateUvalue(Construction, false);
}

// Brick, insulation and block: one page.
inline std::unique_ptr<TConstruction> ShortWall() {
    auto c = MakeConstruction(QStringLiteral("Short wall"), UElementTypes::id_UWall);
    AddReportLayer(*c, ReportLayer(QStringLiteral("Outer brick"), 102.5, 0.77));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Mineral wool batts"), 100, 0.035));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Dense block"), 100, 1.13));
    Calculate(*c);
    return c;
}

// Layers with long names, every third bridged by timber studs.
inline std::unique_ptr<TConstruction> TimberFrameWall(int Layers) {
    auto c = MakeConstruction(QStringLiteral("Timber frame wall"), UElementTypes::id_UWall);
    for (int i = 0; i < Layers; ++i) {
        TLayerCreationArgs args = ReportLayer(
            QStringLiteral("Layer %1 of a timber frame wall with a long product description that "
                           "wraps over several lines of its column, naming the maker, the "
                           "product range, its grade and the standard it is tested to")
                .arg(i + 1),
            20 + i, 0.04 + 0.01 * i);
        if (i % 3 == 1)
            BridgeByTimber(args);
        AddReportLayer(*c, args);
    }
    Calculate(*c);
    return c;
}

// Twelve of them: the layer table needs two pages.
inline std::unique_ptr<TConstruction> TwelveLayerWall() {
    return TimberFrameWall(12);
}

// A pitched roof of the Australian region: both heat-flow directions.
inline std::unique_ptr<TConstruction> AustralianRoof() {
    auto c = MakeConstruction(QStringLiteral("Roof"), UElementTypes::id_UPitchedRoofz);
    c->ConstructionProjectRegion = UValueRegions::id_Australia_UvalueRegion;
    AddReportLayer(*c, ReportLayer(QStringLiteral("Roof tiles"), 15, 1.0));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Glass wool"), 150, 0.04));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Plasterboard"), 10, 0.17));
    Calculate(*c);
    return c;
}

// A suspended timber ground floor: its last layer row is the deck underside.
inline std::unique_ptr<TConstruction> SuspendedFloor() {
    auto c = MakeConstruction(QStringLiteral("Suspended floor"),
                              UElementTypes::id_USuspendedGroundFloor);
    c->GroundFloorType = GroundFloorTypes::id_SupendedFloor;
    c->zSuspendedGroundFloorSubfloorGroundSurfaceResistance = 0.2;
    AddReportLayer(*c, ReportLayer(QStringLiteral("Floorboards"), 22, 0.13));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Wool between joists"), 150, 0.04));
    Calculate(*c);
    return c;
}

// A solid ground floor with vertical edge insulation and a calculated P/A.
inline std::unique_ptr<TConstruction> SolidFloor() {
    auto c = MakeConstruction(QStringLiteral("Solid floor"), UElementTypes::id_USolidGroundFloorz);
    c->GroundFloorType = GroundFloorTypes::id_SolidFloor;
    c->PoverACalculated = true;
    c->FloorPerimeter = 40;
    c->FloorArea = 100;
    c->FloorPOverA = 0.4;
    c->EdgeInsulationType = EdgeInsulationTypes::id_VertEdgeInsulation;
    c->InsulationName = QStringLiteral("Extruded polystyrene");
    c->EIInsulationWidthDepth = 600;
    c->EIInsulationThickness = 50;
    c->EIInsulationConductivity = 0.035;
    AddReportLayer(*c, ReportLayer(QStringLiteral("Screed"), 65, 1.15));
    AddReportLayer(*c, ReportLayer(QStringLiteral("PIR board"), 100, 0.022));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Concrete slab"), 150, 1.35));
    Calculate(*c);
    return c;
}

// A basement wall of Layers brick layers, with floor insulation.
inline std::unique_ptr<TConstruction> BasementWall(int Layers = 2) {
    auto c = MakeConstruction(QStringLiteral("Basement wall"), UElementTypes::id_BasementWall);
    c->FloorPOverA = 0.5;
    c->MeterFloorHeightAboveExtGround = 2.5;
    c->EIInsulationThickness = 75;
    c->EIInsulationConductivity = 0.03;
    for (int i = 0; i < Layers; ++i)
        AddReportLayer(*c, ReportLayer(QStringLiteral("Basement layer %1").arg(i + 1), 100, 0.5));
    Calculate(*c);
    return c;
}

// A wall whose middle layer is a variable layer with Alternatives alternatives, every third
// bridged by timber.
inline std::unique_ptr<TConstruction> VariableLayerWall(int Alternatives) {
    auto c = MakeConstruction(QStringLiteral("Variable wall"), UElementTypes::id_UWall);
    AddReportLayer(*c, ReportLayer(QStringLiteral("Outer brick"), 102.5, 0.77));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Variable"), 0, 0, LayerTypes::id_VariableLayer));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Plasterboard"), 12.5, 0.25));
    for (int i = 0; i < Alternatives; ++i) {
        TLayerCreationArgs args =
            ReportLayer(QStringLiteral("Alternative %1 insulation board").arg(i + 1), 50 + i, 0.04);
        if (i % 3 == 0)
            BridgeByTimber(args);
        c->AddLayer(i, true, TLayer(args));
    }
    Calculate(*c);
    return c;
}

// A bridged suspended timber floor with edge insulation of the given position.
inline std::unique_ptr<TConstruction> BridgedSuspendedFloor(EdgeInsulationTypes Edge) {
    auto c =
        MakeConstruction(QStringLiteral("Joisted floor"), UElementTypes::id_USuspendedGroundFloor);
    c->GroundFloorType = GroundFloorTypes::id_SupendedFloor;
    c->EdgeInsulationType = Edge;
    c->EIInsulationWidthDepth = 500;
    c->EIInsulationThickness = 50;
    c->EIInsulationConductivity = 0.035;
    c->FloorPOverA = 0.4;
    AddReportLayer(*c, ReportLayer(QStringLiteral("Floorboards"), 22, 0.13));
    TLayerCreationArgs wool = ReportLayer(QStringLiteral("Wool between joists"), 150, 0.04);
    BridgeByTimber(wool);
    AddReportLayer(*c, wool);
    Calculate(*c);
    return c;
}

// The short wall by the two-season method in the BS 5250 design climate.
inline std::unique_ptr<TConstruction> TwoSeasonWall() {
    auto c = ShortWall();
    c->Use2003CondensationMethod = false;
    c->SetClimate();
    Calculate(*c);
    return c;
}

// A timber frame wall of five short-named layers, the insulation between the studs, by the
// two-season method in the BS 5250 design climate.
inline std::unique_ptr<TConstruction> BridgedTwoSeasonWall() {
    auto c = MakeConstruction(QStringLiteral("Timber frame"), UElementTypes::id_UWall);
    c->Use2003CondensationMethod = false;
    c->SetClimate();
    AddReportLayer(*c, ReportLayer(QStringLiteral("Brick outer leaf"), 102.5, 0.77));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Cavity"), 50, 0.3));
    AddReportLayer(*c, ReportLayer(QStringLiteral("OSB sheathing"), 9, 0.13));
    TLayerCreationArgs wool = ReportLayer(QStringLiteral("Wool between studs"), 140, 0.035);
    BridgeByTimber(wool);
    AddReportLayer(*c, wool);
    AddReportLayer(*c, ReportLayer(QStringLiteral("Plasterboard"), 12.5, 0.25));
    Calculate(*c);
    return c;
}
