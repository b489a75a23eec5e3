#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class TConstruction;
class TLayer;
class TUvalueProject;

// The multi-U-value mode's choices for its construction: the number of option layers (layers
// of type id_LayerList between the surfaces) and, per option layer in order from outside, the
// name of its layer list, the text of the chosen entry, the chosen layer's name and the chosen
// thickness as text (mm; "0.0" when the layer keeps its own thickness).
struct MultiUvalueSelection {
    int GlobalNumberOfVarLayers = 0;
    QStringList GlobalListOfLayerListsArray;
    QStringList GlobalListSelectedVarLayersArray;
    QStringList GlobalListSelectedVarLayersArrayWithoutThicknessStrs;
    QStringList GlobalListSelectedVarLayersThicknessArray;

    // Empties the four per-option arrays (a group change).
    void clearChoices();
    // Sizes the three selection arrays to the number of option layers.
    void sizeChoices();
};

// The element groups of the project: the element type names of its constructions, sorted,
// without duplicates.
QStringList MultiUvalueElementGroups(const TUvalueProject& Project);
// The names of the project's constructions whose element type name is Group, in project order.
QStringList MultiUvalueSubGroups(const TUvalueProject& Project, const QString& Group);

// The construction of a sub-group and its option layers.
struct MultiConstructionLayers {
    TConstruction* Construction = nullptr; // the last of the name; null when none
    QStringList Summary;                   // "Outside air", the layers, "Inside air"
    QString OptionLayersText;              // "%d - %s" of the count and the names
};
// Loads the construction named SubGroup: its summary and option layers into Selection (the
// list names, the count, the selection arrays sized to it).
MultiConstructionLayers FillMultiCalcConstructionLayersAndOptions(TUvalueProject& Project,
                                                                  const QString& SubGroup,
                                                                  MultiUvalueSelection& Selection);

// One calculation of the finished construction with the chosen layers.
struct MultiUvalueResult {
    double Uvalue = 0; // combined-method U-value, W/m²K
    // The option that is the insulation layer (-1 none): the given one with an override layer,
    // else the first whose chosen layer is insulation.
    int InsulationIndex = -1;
    // The calculated copy of the construction with the chosen layers in place (its report is the
    // mode's PDF); the open construction is never changed.
    std::unique_ptr<TConstruction> Calculated;
    // The finished-construction grid: "Variable layers", "Finished construction" per summary line.
    std::vector<std::pair<QString, QString>> FinishedRows;
};
// Calculates Construction with the chosen layers of Selection (Override, when given, for the
// option InsulationIndex) on a copy; stores the chosen layers' names in Selection. An option
// whose layer list or chosen entry is missing keeps its option layer.
MultiUvalueResult CalculateMultiUvalue(const TConstruction& Construction,
                                       MultiUvalueSelection& Selection, const TLayer* Override,
                                       int InsulationIndex, bool Condensation);

// The alternatives of one option layer: the finished calculation (no override) and one line
// "%s|%0.3f W/m²K|%d|%s|%s" (entry, U-value, option, thickness "%*.1f" of width 10, layer
// name) per entry of the option's layer list, and per listed thickness of an entry that has a
// list of thicknesses, in calculation order. OverrideInsulationLayerIndex: the option to vary;
// negative: the insulation option. No lines when the construction has no option layers or no
// option is to be varied.
struct MultipleCalculations {
    MultiUvalueResult Finished;
    int VariedOption = -1;
    QStringList Lines;
};
MultipleCalculations DoMultipleCalculations(const TConstruction& Construction,
                                            MultiUvalueSelection& Selection,
                                            int OverrideInsulationLayerIndex, bool Condensation);

// The alternatives list's text of one line: "%s%s - %s" of the description, " %smm" of the
// trimmed thickness (empty when the description already holds "(%smm)") and the result.
QString AllUvaluesLineText(const QString& Line);
