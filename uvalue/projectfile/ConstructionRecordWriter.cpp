/*
 * Writes constructions, layers and tapered areas by running the same field descriptions as the
 * reader, with a writing io. A construction and a tapered area are passed to them directly, while
 * a layer is first gathered into a LayerRecord. Nested records go out as a count followed by the
 * records, and the two line functions pack lists into a single text line that the reader takes
 * apart in the same order.
 */
#include "uvalue/projectfile/ConstructionRecordWriter.h"

#include "core/text/NumberFormat.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/projectfile/ConstructionRecordFields.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <algorithm>

namespace {

LayerRecord LayerRecordOf(const TLayer& Layer) {
    // The initializers must keep the order in which LayerRecord declares its members.
    LayerRecord record{
        .Args = Layer.CreationArgs(),
        .Carried = Layer,
        .Thicknesses = Layer.ListOfThicknesses.keys(),
        .ExcludedLayers = Layer.ListOfLayersNotToUseWithThisOne.keys(),
        .VarLayerUvalue = Layer.GetVarLayerUvalue(),
    };
    // The bridge resistance as the calculation sees it: the stored value, or
    // the one derived from the bridge's thickness and conductivity.
    record.Args.NewBridgeThResT = Layer.getBridgeThResT();
    // Only the copy holds the derived bridge resistance; the layer itself is unchanged.
    return record;
}

} // namespace

QString ConditionsLine(const TConstruction& Construction) {
    QString line;
    // Room for 48 values of up to seven characters, such as "-12.34|"; longer ones just make the
    // text grow.
    line.reserve(48 * 7);
    // Runs from the last element to the first, which ApplyConditionsLine relies on. Values are
    // rounded to two decimals, so a last element of 20 starts the line with "20.00|".
    for (int i = static_cast<int>(Construction.IntConditions.size()) - 1; i >= 0; --i)
        line += FormatFixed(Construction.IntConditions[static_cast<std::size_t>(i)], 2) + u'|';
    for (int i = static_cast<int>(Construction.ExtConditions.size()) - 1; i >= 0; --i)
        line += FormatFixed(Construction.ExtConditions[static_cast<std::size_t>(i)], 2) + u'|';
    return line;
}

QString ExternalElementsLine(const TConstruction& Construction) {
    QString line;
    for (int i = 0; i < Construction.ExternalElements.count(); ++i)
        line += Construction.ExternalElements.key(i) + u'¬';
    return line;
}

void TransferLayers(ProjectRecordWriter& io, const TConstruction& Construction, bool VarList) {
    if (VarList) {
        const TLayerList& alternatives = Construction.VarLayerCollection;
        io.integer(alternatives.count());
        for (int i = 0; i < alternatives.count(); ++i)
            WriteLayerRecord(io.file(), *alternatives.object(i));
        return;
    }
    // The two surfaces are not written as layers: of five layers, 1 to 3 are written. With fewer
    // than two layers the count is 0, not negative.
    const int interior = std::max(Construction.LayerCount() - 2, 0);
    io.integer(interior);
    for (int i = 1; i <= interior; ++i)
        WriteLayerRecord(io.file(), *Construction.Layer(i));
}

void TransferTaperedAreas(ProjectRecordWriter& io, const TConstruction& Construction) {
    io.integer(Construction.TaperedAreas.count());
    for (int i = 0; i < Construction.TaperedAreas.count(); ++i)
        WriteTaperedAreaRecord(io.file(), *Construction.TaperedAreas.object(i));
}

void WriteTaperedAreaRecord(ProjectFileWriter& File, const TTaperedArea& Area) {
    ProjectRecordWriter io(File);
    // No tapered layer is needed, as the area being written holds its own thinnest end and
    // conductivity.
    TransferTaperedAreaRecord(io, Area, nullptr);
}

void WriteLayerRecord(ProjectFileWriter& File, const TLayer& Layer) {
    ProjectRecordWriter io(File);
    const LayerRecord record = LayerRecordOf(Layer);
    TransferLayerRecord(io, record);
}

void WriteConstructionRecord(ProjectFileWriter& File, const TConstruction& Construction,
                             int ExportsNumber) {
    ProjectRecordWriter io(File);
    // The construction is const here, which works because the steps that assign to it sit behind
    // if constexpr for reading.
    TransferConstructionRecord(io, Construction, ExportsNumber);
}
