#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <optional>

class TLayer;
class TUvalueProduct;

// The values of the layer and material editor's controls, as the texts and
// states the controls show. FromLayer and FromProduct give what the editor
// fills; ToLayer and ToProduct write what it read back.
//
// A number box writes its field only when its text differs from the text it
// was filled with: the boxes show fixed decimals ("%0.3f") and "-" for values
// a type does not have, so writing an untouched box back would round the
// stored value (a conductivity of 0.0355 would become 0.036) or clear it.
// The same holds for the lists whose stored value may not be one of their
// rows (the standard bridge, the insulation type, the patterns, the sources).
struct MaterialEditorValues {
    // Type: none for a layer of a type without a button.
    std::optional<LayerTypes> type;
    QString description;
    QString shortCode;
    QString thickness;
    QString conductivity;
    QString resistance;
    QString vapourResistivity;
    QString vapourResistance;
    QString density;
    QString heatCapacity;
    QString ventedOpening;
    bool insulation = false;
    bool twoDirectional = false;
    QString inwardResistance;
    QString outwardResistance;
    QString insulationType;
    QString decreasePercent;
    QString productId;
    QString requisiteId;
    int pattern1 = 0;
    int pattern2 = 0;
    QString pattern2Thickness;
    QString creationString;
    QString sourceText;
    QString sourceIds; // "1-5"
    // Repeating thermal bridges.
    int bridgeType = 0;
    QString bridgeName;
    QString bridgeConductivity;
    QString bridgeResistance;
    QString bridgeWidth;
    QString nonBridgeWidth;
    QString nonBridgeHeight;
    QString proportion;
    bool useProportion = false;
    QString standardBridge;
    QString angle;
    bool bridgeFollowsMaterial = false;
    QString bridgeThickness;
    bool secondBridge = false;
    QString secondBridgeName;
    QString secondBridgeWidth;
    QString secondBridgeConductivity;
    QString secondBridgeResistance;
    // Correction factors.
    QString fastenerDescription;
    QString alpha;
    QString fastenerConductivity;
    QString perSquareMetre;
    QString crossSection;
    QString recess;
    bool pointTransmittance = false;
    int airGapLevel = 0;

    bool operator==(const MaterialEditorValues&) const = default;
};

// The button each layer type has (Fixed Vapour Resistance included); none for
// the types without one.
std::optional<LayerTypes> EditorTypeOf(LayerTypes Type);

MaterialEditorValues MaterialValuesFromLayer(const TLayer& Layer);
// Writes Values into Layer in the editor's order (type, name, thickness,
// conductivity, resistance, ...); Filled is what the editor was filled with.
void MaterialValuesToLayer(const MaterialEditorValues& Values, const MaterialEditorValues& Filled,
                           TLayer& Layer);

MaterialEditorValues MaterialValuesFromProduct(const TUvalueProduct& Product);
void MaterialValuesToProduct(const MaterialEditorValues& Values, const MaterialEditorValues& Filled,
                             TUvalueProduct& Product);
