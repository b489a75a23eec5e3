#pragma once

#include "core/seams/CloseCheckMessage.h"
#include "core/text/StringList.h"

#include <QString>
#include <QStringList>
#include <optional>

// The rules of the layer and material editor and its row dialogs as plain
// functions of the values typed into them: the conversions between the boxes,
// the bridge proportions, the standard bridge and fastener correction rows,
// and the close checks. They open no window; the dialogs call them and show
// what they return.

// ---- Reading the boxes ----

// A number typed into a box, read as a decimal number with a point as far as
// it goes ("12.5mm" reads 12.5); an empty text, or one that does not start
// with a number (the "-" of a value a layer type does not have), reads 0.
double EditorReal(const QString& Text);
// An integer box: the text read as an integer, -1 when it is not one.
int EditorIntOrMinusOne(const QString& Text);

// ---- Material conversions (t is the thickness in mm; results "%0.3f") ----

// Resistance = t / conductivity, and back.
QString ResistanceFromConductivity(double mmThickness, double Conductivity);
QString ConductivityFromResistance(double mmThickness, double Resistance);
// Vapour resistance = resistivity x t, and back.
QString VapourResistanceFromResistivity(double mmThickness, double Resistivity);
QString VapourResistivityFromResistance(double mmThickness, double VapourResistance);

// The boxes a thickness change rewrites: the resistance when a conductivity is
// given, else the conductivity; then, when the vapour boxes are shown, the
// vapour resistance when a resistivity is given, else the resistivity.
struct ThicknessChangeResult {
    std::optional<QString> conductivity;
    std::optional<QString> resistance;
    std::optional<QString> vapourResistivity;
    std::optional<QString> vapourResistance;
    bool operator==(const ThicknessChangeResult&) const = default;
};
ThicknessChangeResult ThicknessChanged(double mmThickness, double Conductivity, double Resistance,
                                       bool VapourBoxesShown, double Resistivity,
                                       double VapourResistance);

// ---- Repeating thermal bridges (widths in mm) ----

// Proportion bridged from the dimensions: X1 bridge width, X2 non-bridge
// width, Y non-bridge height, X3 the second bridge's width (0 without one).
double BridgeProportion(int BridgeType, bool SecondBridge, double X1, double X2, double Y,
                        double X3);
// The bridge width X1 that gives proportion p.
double BridgeWidthFromProportion(int BridgeType, bool SecondBridge, double p, double X2, double Y,
                                 double X3);
// The second bridge's proportion X3 / (X1 + X2 + X3) of a one-dimensional
// bridge (0 for the other types), and the width from a second proportion.
double SecondBridgeProportion(int BridgeType, double X1, double X2, double X3);
double SecondBridgeWidthFromProportion(double p2, double X1, double X2);

// The conductivity a bridge material name writes into its box (compared
// without regard to case), and whether the light steel frame message comes
// first; none for any other name.
struct BridgeMaterialDefault {
    QString conductivity;
    bool steelFrameMessage = false;
};
std::optional<BridgeMaterialDefault> BridgeMaterialConductivity(const QString& Name);
// The six names of the bridge material lists.
const QStringList& BridgeMaterialNames();
inline const QString kLightSteelFrameMessage = QStringLiteral(
    "You should review \"Light steel-frame Construction Type\" in the Edit|Construction type...");

// ---- Standard bridge rows: description|material|number|number|flag ----
// Built-in rows (flag "0") carry the conductivity third and the proportion
// fourth; user rows (flag "1") the proportion third and the conductivity
// fourth.

// The 18 built-in rows.
const QStringList& BuiltInStandardBridgeRows();
bool IsUserStandardBridgeRow(const QString& Row);
// What choosing a row writes into the tab.
struct StandardBridgeChoice {
    QString description;
    QString material;
    QString conductivity;
    QString proportion;
    bool steelFrameMessage = false; // the material contains "STEEL" in any case
    bool operator==(const StandardBridgeChoice&) const = default;
};
StandardBridgeChoice ChooseStandardBridge(const QString& Row);
// The four boxes of the bridge row dialog.
struct StandardBridgeBoxes {
    QString type;
    QString material;
    QString proportion;
    QString conductivity;
    bool operator==(const StandardBridgeBoxes&) const = default;
};
QString UserStandardBridgeRow(const StandardBridgeBoxes& Boxes);
// The edited row takes its sorted place: the old row goes, the new one is added.
void ReplaceUserStandardBridgeRow(StringList<>& List, const QString& OldRow, const QString& NewRow);

// ---- Fastener correction rows: seven fields joined by "|" ----
struct FastenerCorrectionRow {
    QString description;
    QString alpha;
    QString conductivity; // or the point thermal transmittance
    QString perSquareMetre;
    QString crossSection;
    QString recess;
    bool pointTransmittance = false; // field 7 "on"
    bool operator==(const FastenerCorrectionRow&) const = default;

    // Missing fields read empty.
    static FastenerCorrectionRow FromText(const QString& Row);
    QString Text() const;
    // A new row: the description given, alpha "0.8", the rest empty.
    static FastenerCorrectionRow New(const QString& Description);
};
// "Edit..." keeps the row where it stands: constructions name their fastener
// row by its position in the list.
void ReplaceFastenerCorrectionRow(StringList<>& List, int Index, const QString& Row);

// ---- Air gap correction levels ----
// The level of a stored ΔU″ is AirGapLevel (uvalue/texts/UvalueVocabulary.h).
// The ΔU″ a level stores: 0, 0.01 and 0.04 W/m²K.
double AirGapDeltaUOfLevel(int Level);
const QStringList& AirGapLevelTexts();

// ---- Fixed lists of the editor ----
// The 13 pattern rows, name "|" number, in number order.
const QStringList& PatternRows();
// The source rows, id "|" reference.
const QStringList& SourceRows();

// ---- Airspace calculator ----
struct AirspaceResult {
    QString text = QStringLiteral("n/a");
    bool warning = false; // b < 10 d
    bool operator==(const AirspaceResult&) const = default;
};
// The unventilated airspace resistance ("%0.3f") for direction 0 horizontal,
// 1 upwards, 2 downwards; "n/a" and no warning with no direction (-1).
AirspaceResult CalculateAirspace(int Direction, double mm_d, double mm_b, double E1, double E2,
                                 double hro);

// ---- Close checks ----

CloseCheckMessages AirspaceCloseChecks(double mm_b);
CloseCheckMessages StandardBridgeCloseChecks(const StandardBridgeBoxes& Boxes);
CloseCheckMessages CorrectionRowCloseChecks(const FastenerCorrectionRow& Row);

// What the editor's close check reads.
struct MaterialCloseFacts {
    bool typeChecked = false;
    bool openingAreaShown = false;
    QString openingArea;
    bool slightlyVentedCheckedAndShown = false;
    bool slightlyVentedAtShow = false;
    bool cavityDetailsCompleted = false;
    bool twoDirectional = false;
    QString insulationType;
    QString decreasePercent;
    QString inwardResistance;
    QString outwardResistance;
    bool fastenersShown = false;
    QString fastenerDescription;
    QString perSquareMetre;
    QString fastenerLambda;
    QString alpha;
    QString crossSection;
    QString recess;
};
inline const QString kCompleteCavityDetails =
    QStringLiteral("You need to complete the details of the cavity.");
// The first failing of the five close steps, or none.
CloseCheckMessages MaterialEditorCloseChecks(const MaterialCloseFacts& Facts);
