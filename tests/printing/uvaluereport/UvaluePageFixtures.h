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

// Twelve layers with long names and timber studs in the insulation: the layer table needs two
// pages.
inline std::unique_ptr<TConstruction> TwelveLayerWall() {
    auto c = MakeConstruction(QStringLiteral("Timber frame wall"), UElementTypes::id_UWall);
    for (int i = 0; i < 12; ++i) {
        TLayerCreationArgs args = ReportLayer(
            QStringLiteral("Layer %1 of a timber frame wall with a long product description that "
                           "wraps over several lines of its column, naming the maker, the "
                           "product range, its grade and the standard it is tested to")
                .arg(i + 1),
            20 + i, 0.04 + 0.01 * i);
        if (i % 3 == 1) {
            args.NewBridgeName = QStringLiteral("Timber");
            args.NewBridgeLambda = 0.13;
            args.NewNonBridgeWidth = 560;
            args.NewBridgeWidth = 40;
            args.NewBridgeType = 1;
        }
        AddReportLayer(*c, args);
    }
    Calculate(*c);
    return c;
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
    AddReportLayer(*c, ReportLayer(QStringLiteral("Floorboards"), 22, 0.13));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Wool between joists"), 150, 0.04));
    Calculate(*c);
    return c;
}
