/*
 * Calculates U-values for constructions in which some layers stand for a list of alternative
 * products. FillMultiCalcConstructionLayersAndOptions finds a construction by name and records its
 * option layers in the selection; CalculateMultiUvalue puts the chosen products into a working
 * copy and calculates that. DoMultipleCalculations repeats this for each product of one option's
 * list and returns delimited text lines, which AllUvaluesLineText turns into readable ones. The
 * selection's lists run in parallel, one element per option layer, counted from the outside, so it
 * must have been filled from the construction being calculated.
 */
#include "app/commands/uvalue/MultiUvalueCalculation.h"

#include "core/Common.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/model/TListOfLayers.h"
#include "uvalue/model/TUvalueProject.h"
#include "uvalue/products/UvalueProductLists.h"
#include "uvalue/texts/UvalueElementNames.h"

#include <set>

using LT = LayerTypes;

// GlobalNumberOfVarLayers is kept, so a following sizeChoices refills the lists with blank choices
// for the same number of options.
void MultiUvalueSelection::clearChoices() {
    GlobalListOfLayerListsArray.clear();
    GlobalListSelectedVarLayersArray.clear();
    GlobalListSelectedVarLayersArrayWithoutThicknessStrs.clear();
    GlobalListSelectedVarLayersThicknessArray.clear();
}

// Brings the three choice lists to the length GlobalNumberOfVarLayers. Existing choices stay by
// position: going from three options to two drops the third and keeps the first two.
void MultiUvalueSelection::sizeChoices() {
    for (QStringList* list :
         {&GlobalListSelectedVarLayersArray, &GlobalListSelectedVarLayersArrayWithoutThicknessStrs,
          &GlobalListSelectedVarLayersThicknessArray}) {
        // The text "0.0" stands for no thickness given: it is not applied to a product and is left
        // out of the finished rows.
        while (list->size() < GlobalNumberOfVarLayers)
            list->append(list == &GlobalListSelectedVarLayersThicknessArray ? QStringLiteral("0.0")
                                                                            : QString());
        while (list->size() > GlobalNumberOfVarLayers)
            list->removeLast();
    }
}

QStringList MultiUvalueElementGroups(const TUvalueProject& Project) {
    // The set removes duplicates and sorts, so each element name appears once, in string order and
    // not in project order.
    std::set<QString> names;
    for (int i = 0; i < Project.UvalueObjectsList.count(); ++i)
        names.insert(UElementTypeName(Project.UvalueObjectsList.object(i)->ConstructionElement));
    return QStringList(names.begin(), names.end());
}

QStringList MultiUvalueSubGroups(const TUvalueProject& Project, const QString& Group) {
    // Names keep the project's order, and constructions with equal names are listed repeatedly.
    QStringList names;
    for (int i = 0; i < Project.UvalueObjectsList.count(); ++i) {
        const TConstruction* construction = Project.UvalueObjectsList.object(i);
        if (UElementTypeName(construction->ConstructionElement) == Group)
            names << construction->ConstructionName;
    }
    return names;
}

// Looks up the construction and rebuilds the option count and list names. If the name is not
// found, Construction stays null, the summary holds just the two air rows and the text reads "0 -
// ".
MultiConstructionLayers FillMultiCalcConstructionLayersAndOptions(TUvalueProject& Project,
                                                                  const QString& SubGroup,
                                                                  MultiUvalueSelection& Selection) {
    MultiConstructionLayers result;
    // The loop does not stop at a match, so among constructions with the same name the last one is
    // taken.
    for (int i = 0; i < Project.UvalueObjectsList.count(); ++i)
        if (Project.UvalueObjectsList.object(i)->ConstructionName == SubGroup)
            result.Construction = Project.UvalueObjectsList.object(i);
    Selection.GlobalNumberOfVarLayers = 0;
    Selection.GlobalListOfLayerListsArray.clear();
    result.Summary << QStringLiteral("Outside air");
    if (const TConstruction* construction = result.Construction) {
        // The first and last layers are the surfaces, which the summary shows as outside and
        // inside air.
        for (int i = 1; i < construction->ConstructionLayers.count() - 1; ++i) {
            const TLayer* layer = construction->ConstructionLayers.object(i);
            result.Summary << layer->LayerName;
            if (layer->GetLayerType() == LT::id_LayerList) {
                ++Selection.GlobalNumberOfVarLayers;
                // The name of an option layer is also the name of its product list, by which
                // FindLayerListByName finds it later.
                Selection.GlobalListOfLayerListsArray << layer->LayerName;
            }
        }
    }
    result.Summary << QStringLiteral("Inside air");
    result.OptionLayersText =
        QStringLiteral("%1 - %2")
            .arg(Selection.GlobalNumberOfVarLayers)
            .arg(Selection.GlobalListOfLayerListsArray.join(QStringLiteral(", ")));
    // This needs the final count, so it follows the loop. Choices made for a previous construction
    // survive at their positions.
    Selection.sizeChoices();
    return result;
}

namespace {

// The positions of the option layers between the surfaces.
std::vector<int> OptionLayerPositions(const TConstruction& Construction) {
    // Same bounds and type test as in FillMultiCalcConstructionLayersAndOptions, so element i here
    // belongs to list name i of the selection.
    std::vector<int> positions;
    for (int i = 1; i < Construction.ConstructionLayers.count() - 1; ++i)
        if (Construction.ConstructionLayers.object(i)->GetLayerType() == LT::id_LayerList)
            positions.push_back(i);
    return positions;
}

// Returns null both for an unknown list and for a text that is not in it, which callers treat as
// an option without a choice. The layer still belongs to the list.
const TLayer* ListEntry(const QString& ListName, const QString& EntryText) {
    const TListOfLayers* list = FindLayerListByName(ListName);
    if (!list)
        return nullptr;
    const int index = list->LayersInThisList.indexOf(EntryText);
    return index < 0 ? nullptr : list->LayersInThisList.object(index);
}

// A copy of the construction, inputs and layers, to calculate on.
std::unique_ptr<TConstruction> WorkingCopy(const TConstruction& Construction) {
    auto copy = std::make_unique<TConstruction>(Construction.ConstructionName,
                                                Construction.ConstructionDescription);
    // Clone is followed by an assignment through the base class, which copies the inputs and
    // leaves the layers just cloned alone. The vapour pressures are set after that, so they work
    // on the copied conditions.
    copy->Clone(Construction);
    // The design conditions too, so the copy's condensation figures are the construction's.
    static_cast<TConstructionInputs&>(*copy) = Construction;
    copy->SetDesignVapourPressures();
    return copy;
}

// Moves the fastener data stored with a product onto the construction. If several chosen products
// carry such data, the last one applied wins.
void TakeFastenerDetails(TConstruction& Construction, const TLayer& Layer) {
    Construction.ConstructionSteelFlangeWidth = Layer.Layer_ConstructionSteelFlangeWidth;
    Construction.ConstructionSteelFrameType = Layer.Layer_ConstructionSteelFrameType;
    Construction.mmConstructionSteelStudSpacing = Layer.Layer_mmConstructionSteelStudSpacing;
    Construction.mmConstructionSteelStudDepth = Layer.Layer_mmConstructionSteelStudDepth;
    Construction.Alpha = Layer.TLayer_Alpha;
    Construction.FastenerTC = Layer.TLayer_FastenerTC;
    Construction.Fastenerpm = Layer.TLayer_Fastenerpm;
    Construction.mmsquFastenersxArea = Layer.TLayer_mmsquFastenersxArea;
    Construction.FastenersRecess = Layer.TLayer_FastenersRecess;
}

// From the last layer before the inside surface out to the third layer, the first insulation
// layer is the one the fasteners bridge.
void MarkFastenedInsulation(TConstruction& Construction) {
    // With six layers the search runs over positions 4, 3 and 2; the layer next to the outer
    // surface is not considered. Without insulation in that range nothing is marked.
    for (int i = Construction.ConstructionLayers.count() - 2; i >= 2; --i) {
        TLayer* layer = Construction.ConstructionLayers.object(i);
        if (layer->IsInsulationLayer()) {
            layer->SteelFrameAndRailLayerType = SteelFrameAndRailLayerTypes::
                id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners;
            return;
        }
    }
}

} // namespace

// Calculates one combination of products. Override, if given, replaces the choice of option
// InsulationIndex; the other options keep the products selected for them. Construction is not
// modified, but the selection is resized and receives the plain names of the chosen products.
MultiUvalueResult CalculateMultiUvalue(const TConstruction& Construction,
                                       MultiUvalueSelection& Selection, const TLayer* Override,
                                       int InsulationIndex, bool Condensation) {
    MultiUvalueResult result;
    result.InsulationIndex = Override ? InsulationIndex : -1;
    result.Calculated = WorkingCopy(Construction);
    TConstruction& work = *result.Calculated;
    const std::vector<int> positions = OptionLayerPositions(work);
    // Both sides limit the count, so a selection filled from another construction cannot lead to
    // an index past either list.
    const int options = std::min<int>(static_cast<int>(positions.size()),
                                      Selection.GlobalListOfLayerListsArray.size());
    Selection.sizeChoices();
    std::vector<const TLayer*> chosen(options, nullptr);
    for (int i = 0; i < options; ++i) {
        chosen[i] = Override && i == InsulationIndex
                        ? Override
                        : ListEntry(Selection.GlobalListOfLayerListsArray[i],
                                    Selection.GlobalListSelectedVarLayersArray.value(i));
        // An option without a product keeps its list layer in the working copy.
        if (!chosen[i])
            continue;
        // Without an override, the first option whose product is insulation is reported;
        // DoMultipleCalculations varies that one by default.
        if (!Override && result.InsulationIndex < 0 && chosen[i]->IsInsulationLayer())
            result.InsulationIndex = i;
        if (i < Selection.GlobalListSelectedVarLayersArrayWithoutThicknessStrs.size())
            Selection.GlobalListSelectedVarLayersArrayWithoutThicknessStrs[i] =
                chosen[i]->LayerName;
    }
    bool fastened = false;
    for (int i = 0; i < options; ++i) {
        if (!chosen[i])
            continue;
        // The thickness below is set on a copy, so the product in the shared list stays as it is.
        auto layer = std::make_unique<TLayer>(chosen[i]->CreationArgs(), *chosen[i]);
        const double thickness =
            StrToReal(Selection.GlobalListSelectedVarLayersThicknessArray.value(i).trimmed());
        // The selected thickness applies just to a product that has none of its own. For 100 mm
        // and a lambda of 0.04 the resistance becomes (100 / 1000) / 0.04 = 2.5; with a lambda of
        // 0 the division is skipped and the resistance stays.
        if (thickness > 0 && layer->GetmmThickness() <= 0) {
            layer->SetmmThickness(thickness);
            layer->BridgeThickness = thickness;
            if (layer->lambda > 0)
                layer->SetThermalResistance((thickness / 1000) / layer->lambda,
                                            AustralianHeatflowInOutTypes::id_ReturnUK);
        }
        if (layer->LayerHoldsConstructionMechFastenerDetails) {
            TakeFastenerDetails(work, *layer);
            fastened = true;
        }
        const int position = positions[i];
        // One layer is removed and one added at the same position, so the positions collected
        // earlier remain valid for the later options.
        RemoveLayerAtPosition(work.ConstructionLayers, position);
        work.AddLayer(position, false, *layer);
    }
    // Marking waits until the products are in place, since the insulation to mark may itself be
    // one of them.
    if (fastened)
        MarkFastenedInsulation(work);
    CalculateUvalue(work, Condensation);
    result.Uvalue = work.getCombinedMethodUvalue();

    // The finished construction: the option rows name their list and the chosen layer.
    int option = 0;
    result.FinishedRows.emplace_back(QString(), QStringLiteral("Outside air"));
    // The rows follow the original construction, because in the working copy the list layers have
    // been replaced and could no longer be recognised.
    for (int i = 1; i < Construction.ConstructionLayers.count() - 1; ++i) {
        const TLayer* layer = Construction.ConstructionLayers.object(i);
        if (layer->GetLayerType() != LT::id_LayerList || option >= options) {
            result.FinishedRows.emplace_back(QString(), layer->LayerName);
            continue;
        }
        const QString thickness = Selection.GlobalListSelectedVarLayersThicknessArray.value(option);
        QString name =
            chosen[option] ? ProductDisplayName(chosen[option]->LayerName, false) : QString();
        if (thickness != QLatin1String("0.0") && !thickness.isEmpty())
            name += QStringLiteral(" (") + thickness + QStringLiteral("mm)");
        result.FinishedRows.emplace_back(Selection.GlobalListOfLayerListsArray[option], name);
        ++option;
    }
    result.FinishedRows.emplace_back(QString(), QStringLiteral("Inside air"));
    return result;
}

namespace {

// Five fields separated by bars: entry, U-value, option, thickness and product name. The thickness
// is padded to ten characters, so 50 becomes six spaces and "50.0"; AllUvaluesLineText reads
// fields by number and trims that one.
QString AlternativeLine(const QString& Entry, double Uvalue, int Option, double Thickness,
                        const QString& Name) {
    return QString::asprintf("%s|%0.3f W/m²K|%d|%*.1f|%s", qUtf8Printable(Entry), Uvalue, Option,
                             10, Thickness, qUtf8Printable(Name));
}

} // namespace

// Calculates the current selection first, then a line for each alternative of one option. If that
// option or its list cannot be found, Finished is still returned, without lines.
MultipleCalculations DoMultipleCalculations(const TConstruction& Construction,
                                            MultiUvalueSelection& Selection,
                                            int OverrideInsulationLayerIndex, bool Condensation) {
    MultipleCalculations result;
    if (OptionLayerPositions(Construction).empty())
        return result;
    result.Finished = CalculateMultiUvalue(Construction, Selection, nullptr, -1, Condensation);
    int option = result.Finished.InsulationIndex;
    // An index of 0 or more from the caller takes precedence over the insulation option found by
    // the first calculation.
    if (OverrideInsulationLayerIndex >= 0)
        option = OverrideInsulationLayerIndex;
    result.VariedOption = option;
    if (option < 0 || option >= Selection.GlobalListOfLayerListsArray.size())
        return result;
    const TListOfLayers* list = FindLayerListByName(Selection.GlobalListOfLayerListsArray[option]);
    if (!list)
        return result;
    Selection.sizeChoices();
    for (int e = 0; e < list->LayersInThisList.count(); ++e) {
        const QString entry = list->LayersInThisList.key(e);
        const TLayer* layer = list->LayersInThisList.object(e);
        if (layer->ListOfThicknesses.isEmpty()) {
            const double u =
                CalculateMultiUvalue(Construction, Selection, layer, option, Condensation).Uvalue;
            // A product without a thickness of its own is calculated at the option's thickness.
            const double own = layer->GetmmThickness();
            const double thickness =
                own > 0
                    ? own
                    : StrToReal(
                          Selection.GlobalListSelectedVarLayersThicknessArray[option].trimmed());
            result.Lines << AlternativeLine(entry, u, option, thickness, layer->LayerName);
            continue;
        }
        // CalculateMultiUvalue reads the thickness from the selection, so each listed thickness is
        // written there in turn. The user's own text is saved first and put back afterwards, for
        // the next product and for the caller.
        const QString kept = Selection.GlobalListSelectedVarLayersThicknessArray[option];
        // A product with three listed thicknesses yields three lines that differ in U-value and
        // thickness but share the entry text.
        for (const QString& text : layer->ListOfThicknesses.keys()) {
            const double thickness = StrToReal(text.trimmed());
            Selection.GlobalListSelectedVarLayersThicknessArray[option] =
                QString::asprintf("%0.3f", thickness);
            const double u =
                CalculateMultiUvalue(Construction, Selection, layer, option, Condensation).Uvalue;
            result.Lines << AlternativeLine(entry, u, option, thickness, layer->LayerName);
        }
        Selection.GlobalListSelectedVarLayersThicknessArray[option] = kept;
    }
    return result;
}

QString AllUvaluesLineText(const QString& Line) {
    const QString description = GetDelimitedField(Line, u"|", 1);
    const QString result = GetDelimitedField(Line, u"|", 2);
    const QString thickness = GetDelimitedField(Line, u"|", 4).trimmed();
    const QString part = description.contains(QStringLiteral("(%1mm)").arg(thickness))
                             ? QString()
                             : QStringLiteral(" %1mm").arg(thickness);
    return description + part + QStringLiteral(" - ") + result;
}
