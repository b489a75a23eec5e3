/*
 * Turns a text file of fixed line positions into layers of a U-value construction, in two stages.
 * Parse first fills a local QuellorFile from the lines and checks each number, the layer count and
 * the bridged fractions. Only when it returns 0 does ImportConstructionTextFile write to the
 * construction: fastener values, layers, project texts, then the mark on the fastened layer. That
 * mark comes last because it looks up a layer by position, which needs the layers in place.
 */
#include "sap2012/imports/QuellorConstructionImport.h"

#include "sap2012/imports/TextImportLines.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <cmath>
#include <vector>

namespace {

// Parse never reads the first of these lines; the next five hold three fastener values, the
// fastened layer and the layer count.
constexpr int kHeaderLines = 6;
constexpr int kLinesPerLayer = 9;
constexpr int kProjectTexts = 6;
// The unit whose joints the bridged fraction describes, mm.
constexpr double kUnitWidth = 440;
constexpr double kUnitHeight = 215;
// Bridge type of a layer with a bridged fraction.
constexpr int kBridgedLayerType = 2;

// One layer block as read.
struct QuellorLayer {
    QString Name;
    QString Kind;
    double Thickness = 0;
    double Resistance = 0;
    double Conductivity = 0;
    QString BridgeName;
    double BridgeConductivity = 0;
    double BridgeResistance = 0;
    double BridgedFraction = 0;
};

// The whole file as read and checked.
struct QuellorFile {
    double Fastenerpm = 0;
    double FastenerTC = 0;
    double mmsquFastenersxArea = 0;
    int FastenerLayer = 0;
    std::vector<QuellorLayer> Layers;
    QStringList ProjectTexts;
};

// 0 when the lines hold a whole file.
int Parse(const QStringList& Lines, QuellorFile& File) {
    // Guards the fixed indexes 1 to 5 read below. On a later failure File may be partly filled, so
    // the caller must discard it.
    if (Lines.size() < kHeaderLines)
        return kTextImportReadPastEnd;
    int count = 0;
    if (!ReadLeadingReal(Lines[1], File.Fastenerpm) ||
        !ReadLeadingReal(Lines[2], File.FastenerTC) ||
        !ReadLeadingReal(Lines[3], File.mmsquFastenersxArea) ||
        !ReadLeadingInt(Lines[4], File.FastenerLayer) || !ReadLeadingInt(Lines[5], count))
        return kTextImportBadNumber;
    // The count comes from the file: it must fit the lines the file holds.
    const qsizetype layerLines = Lines.size() - kHeaderLines - kProjectTexts;
    // Dividing the lines available, rather than multiplying the count, keeps a huge count from
    // overflowing. Two layers need 6 + 18 + 6 = 30 lines; with 29, 17 / 9 gives 1 and the file
    // counts as ended early.
    if (count < 0 || layerLines < 0 || count > layerLines / kLinesPerLayer)
        return count < 0 ? kTextImportBadNumber : kTextImportReadPastEnd;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = kHeaderLines + static_cast<qsizetype>(i) * kLinesPerLayer;
        QuellorLayer layer;
        layer.Name = Lines[at];
        layer.Kind = Lines[at + 1];
        layer.BridgeName = Lines[at + 5];
        if (!ReadLeadingReal(Lines[at + 2], layer.Thickness) ||
            !ReadLeadingReal(Lines[at + 3], layer.Resistance) ||
            !ReadLeadingReal(Lines[at + 4], layer.Conductivity) ||
            !ReadLeadingReal(Lines[at + 6], layer.BridgeConductivity) ||
            !ReadLeadingReal(Lines[at + 7], layer.BridgeResistance) ||
            !ReadLeadingReal(Lines[at + 8], layer.BridgedFraction))
            return kTextImportBadNumber;
        // A fraction of 1 or more has no joint width; a negative one means nothing.
        if (layer.BridgedFraction < 0 || layer.BridgedFraction >= 1)
            return kTextImportBadNumber;
        File.Layers.push_back(layer);
    }
    const qsizetype texts = kHeaderLines + static_cast<qsizetype>(count) * kLinesPerLayer;
    // Lines after the six texts are ignored.
    File.ProjectTexts = Lines.mid(texts, kProjectTexts);
    return 0;
}

// Case does not matter, and any kind other than the two cavity names becomes a normal layer.
LayerTypes LayerTypeOfKind(const QString& Kind) {
    const QString kind = Kind.toUpper();
    return kind == QStringLiteral("CAVITY") || kind == QStringLiteral("BRIDGED-CAVITY")
               ? LayerTypes::id_UnVentedClearCavityz
               : LayerTypes::id_Normal;
}

} // namespace

double QuellorJointWidth(double BridgedFraction) {
    // Solves (440 + x)(215 + x) = 94600 / (1 - p) for x, where 94600 is 440 x 215 and must change
    // with the unit constants. For p from 0 to below 1, a is zero or negative, so the root is real
    // and the width not negative. With p = 0.2, a = -23650 and x is about 34.3 mm; with p = 0, x
    // is 0.
    const double a = 94600 * (1 - 1 / (1 - BridgedFraction));
    const double s = kUnitWidth + kUnitHeight; // 655
    return (std::sqrt(s * s - 4 * a) - s) / 2;
}

int ImportConstructionTextFile(const QString& FileName, TConstruction& Construction) {
    const TextImportFile text = ReadTextImportFile(FileName);
    if (text.Result != 0)
        return text.Result;
    QuellorFile file;
    if (const int result = Parse(text.Lines, file); result != 0)
        return result;

    Construction.Fastenerpm = file.Fastenerpm;
    Construction.FastenerTC = file.FastenerTC;
    Construction.mmsquFastenersxArea = file.mmsquFastenersxArea;
    // Position 0 stays with the first surface, so layer n of the file lands at position n.
    int position = 1;
    for (const QuellorLayer& l : file.Layers) {
        TLayerCreationArgs args;
        args.NewName = l.Name;
        args.NewBridgeName = l.BridgeName;
        args.NewThickness = l.Thickness;
        args.Newlambda = l.Conductivity;
        args.NewResistance = l.Resistance;
        args.NewBridgeLambda = l.BridgeConductivity;
        args.NewBridgeThResT = l.BridgeResistance;
        args.NewNonBridgeWidth = kUnitWidth;
        args.NewNonBridgeHeight = kUnitHeight;
        args.NewBridgeWidth = QuellorJointWidth(l.BridgedFraction);
        // An unbridged layer gets type 0 and joint width 0, but still carries its bridge name and
        // values.
        args.NewBridgeType = l.BridgedFraction > 0 ? kBridgedLayerType : 0;
        args.NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial;
        args.NewLayerType = LayerTypeOfKind(l.Kind);
        args.NewMoistSens = 1;
        Construction.AddLayer(position++, false, TLayer(args));
    }
    for (int i = 0; i < kProjectTexts; ++i)
        Construction.ConstructionProjectStrs[static_cast<std::size_t>(i)] =
            file.ProjectTexts.value(i);
    // The file counts layers from 1, which matches the positions used above. Zero, a negative
    // number or one beyond the last position marks nothing, and the import still returns 0.
    if (file.FastenerLayer > 0 && file.FastenerLayer < Construction.LayerCount())
        Construction.Layer(file.FastenerLayer)->SteelFrameAndRailLayerType =
            SteelFrameAndRailLayerTypes::
                id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners;
    return 0;
}
