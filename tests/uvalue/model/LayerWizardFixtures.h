#pragma once

#include "uvalue/model/LayerWizardRules.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/model/TListOfLayers.h"

#include <QStringList>
#include <memory>

// A template's three variable layer lists, each entry under the text the wizard stores for it:
// the PIR board rules out plaster, the mineral wool (two thicknesses) rules out wallpaper two
// lists on, and plasterboard rules out paint.
class LayerWizardLists {
public:
    LayerWizardLists() {
        TListOfLayers& insulation =
            add(QStringLiteral("Insulation"), QStringLiteral("  Fit tight. "));
        entry(insulation, QStringLiteral("PIR board"), 100, {}, {"Lining|Plaster|13.0"});
        entry(insulation, QStringLiteral("Mineral wool"), 50, {"50", "75"},
              {"Decoration|Wallpaper|0.0"});
        TListOfLayers& lining = add(QStringLiteral("Lining"), QString());
        entry(lining, QStringLiteral("Plasterboard"), 12.5, {}, {"Decoration|Paint|0.0"});
        entry(lining, QStringLiteral("Plaster"), 13);
        TListOfLayers& decoration = add(QStringLiteral("Decoration"), QString());
        entry(decoration, QStringLiteral("Paint"), 0);
        entry(decoration, QStringLiteral("Wallpaper"), 0);
    }

    // The page of list Layer (from 1) after the layer texts Earlier were chosen on the lists
    // before it.
    LayerWizardStep step(int Layer, const QStringList& Earlier = {}) const {
        LayerWizardStep page;
        page.Layer = Layer;
        page.Total = static_cast<int>(names.size());
        page.ListName = names.value(Layer - 1);
        page.LayerLists = &lists;
        page.EarlierListNames = names.mid(0, Layer - 1);
        page.EarlierProducts = Earlier;
        return page;
    }

    StringList<TListOfLayers> lists{true, StringListDuplicates::Error};
    const QStringList names{QStringLiteral("Insulation"), QStringLiteral("Lining"),
                            QStringLiteral("Decoration")};

private:
    TListOfLayers& add(const QString& Name, const QString& Help) {
        lists.add(Name, std::make_unique<TListOfLayers>(Name, Help));
        return *FindLayerList(lists, Name);
    }
    // Filed under its wizard text, as a chosen row stores it.
    static void entry(TListOfLayers& List, const QString& Name, double Mm,
                      const QStringList& Thicknesses = {}, const QStringList& Excludes = {}) {
        auto layer =
            std::make_unique<TLayer>(TLayerCreationArgs{.NewName = Name,
                                                        .NewThickness = Mm,
                                                        .Newlambda = 0.03,
                                                        .NewLayerType = LayerTypes::id_Normal});
        for (const QString& mm : Thicknesses)
            layer->ListOfThicknesses.add(mm);
        for (const QString& key : Excludes)
            layer->ListOfLayersNotToUseWithThisOne.add(key);
        const QString text = LayerNameWithThickness(*layer);
        List.LayersInThisList.add(text, std::move(layer));
    }
};
