#pragma once

#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/app/commands/uvalue/UvalueCommandFixtures.h"
#include "uvalue/model/TListOfLayers.h"

// A layer list of the open project; each entry under its own text.
inline TListOfLayers& AddLayerList(const QString& Name) {
    GlobalProject().LayerLists.add(Name, std::make_unique<TListOfLayers>(Name, QString()));
    return *FindLayerListByName(Name);
}

inline TLayer& AddListEntry(TListOfLayers& List, const QString& Text,
                            const TLayerCreationArgs& Args) {
    List.LayersInThisList.add(Text, std::make_unique<TLayer>(Args));
    return *List.LayersInThisList.object(List.LayersInThisList.indexOf(Text));
}

inline TLayerCreationArgs OptionLayer(const QString& ListName) {
    return CommandLayer(ListName, 0, 0, 4, LayerTypes::id_LayerList);
}

// A wall of the open project with two option layers: "Insulation" (a board without a thickness
// of its own, a 100 mm batt, a board with four listed thicknesses) and "Lining" (two boards).
// Extra: alternatives added to the insulation list (the benchmark's 200).
inline TConstruction& AddMultiUvalueWall(int Extra = 0) {
    TListOfLayers& insulation = AddLayerList(QStringLiteral("Insulation"));
    AddListEntry(insulation, QStringLiteral("PIR board"),
                 CommandLayer(QStringLiteral("PIR board"), 0, 0.022, -1));
    AddListEntry(insulation, QStringLiteral("Mineral wool batt 100mm"),
                 CommandLayer(QStringLiteral("Mineral wool batt 100mm"), 100, 0.035, -1));
    TLayer& phenolic = AddListEntry(insulation, QStringLiteral("Phenolic board"),
                                    CommandLayer(QStringLiteral("Phenolic board"), 0, 0.020, -1));
    for (const char* mm : {"50", "75", "100", "125"})
        phenolic.ListOfThicknesses.add(QString::fromUtf8(mm));
    for (int i = 0; i < Extra; ++i)
        AddListEntry(
            insulation, QStringLiteral("Batt %1").arg(i),
            CommandLayer(QStringLiteral("Batt %1").arg(i), 50 + i % 150, 0.03 + 0.0001 * i, -1));
    TListOfLayers& lining = AddLayerList(QStringLiteral("Lining"));
    AddListEntry(lining, QStringLiteral("Plasterboard"),
                 CommandLayer(QStringLiteral("Plasterboard"), 12.5, 0.21));
    AddListEntry(lining, QStringLiteral("Plaster"),
                 CommandLayer(QStringLiteral("Plaster"), 13, 0.57));

    auto wall = std::make_unique<TConstruction>(QStringLiteral("Cavity wall"), QString());
    wall->ConstructionElement = UElementTypes::id_UWall;
    AddBeforeInside(*wall, CommandLayer(QStringLiteral("Brick"), 102.5, 0.77));
    AddBeforeInside(*wall, OptionLayer(QStringLiteral("Insulation")));
    AddBeforeInside(*wall, CommandLayer(QStringLiteral("Block"), 100, 1.13));
    AddBeforeInside(*wall, OptionLayer(QStringLiteral("Lining")));
    TConstruction& added = *wall;
    const QString name = wall->ConstructionName;
    GlobalProject().UvalueObjectsList.add(name, std::move(wall));
    return added;
}
