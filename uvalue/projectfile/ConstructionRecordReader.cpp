/*
 * Turns project file records back into constructions, layers and tapered areas by running the
 * shared field descriptions with a reading io. ReadConstructionRecord calls ReadConstruction,
 * whose transfer comes back here through TransferLayers and TransferTaperedAreas for the nested
 * records. The error state lives in the ProjectFileReader they all share: a reader tests it after
 * its transfer and gives null, which passes up until the outermost construction is freed. Stored
 * values are repaired only once their record has been read whole, and a construction joins the
 * project last, under a free name.
 */
#include "uvalue/projectfile/ConstructionRecordReader.h"

#include "core/Common.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TUvalueProject.h"
#include "uvalue/products/FieldMarks.h"
#include "uvalue/projectfile/ConstructionRecordFields.h"
#include "uvalue/projectfile/ProjectFileReader.h"

#include <vector>

namespace {

// A bridged layer whose bridge thickness is fixed at 0 would have a bridge
// of no thickness: its bridge follows the layer instead, and its bridge
// conductivity and resistance are made to agree over that thickness. The
// layer is noted for the message after loading.
void RepairBridgeThickness(TLayerCreationArgs& Args, ProjectFileReader& File,
                           const QString& ConstructionName) {
    using Flag = BridgeThicknessFlags;
    // An unbridged layer gets the follows flag whatever the file holds. Its other bridge values
    // stay as read and no note is made.
    if (Args.NewBridgeType <= id_NotBridged) {
        Args.NewBridgeThicknessFlag = Flag::id_BridgeThicknessFollowsMaterial;
        return;
    }
    // For files before version 3 the transfer has already replaced a bridge thickness of 0 by the
    // layer's thickness, so such a layer passes this test only when it is itself 0 thick.
    if (Args.NewBridgeThicknessFlag != Flag::id_BridgeThicknessFixedAtValue ||
        Args.NewBridgeThickness != 0)
        return;
    Args.NewBridgeThickness = Args.NewThickness;
    Args.NewBridgeThicknessFlag = Flag::id_BridgeThicknessFollowsMaterial;
    // Millimetres to metres, as the conductivity is per metre. A 50 mm layer with a stored bridge
    // resistance of 0.4 gives t = 0.05 and a conductivity of 0.05 / 0.4 = 0.125. A stored
    // resistance wins over a stored conductivity; the conductivity is used only when the
    // resistance is 0.
    const double t = Args.NewThickness / 1000;
    if (Args.NewBridgeThResT != 0)
        Args.NewBridgeLambda = Over(t, Args.NewBridgeThResT);
    else
        Args.NewBridgeThResT = Over(t, Args.NewBridgeLambda);
    // The note so far is the first argument, so several repaired layers add up in one text. All
    // three places are filled in a single arg call, so a "%1" inside a name stays as it is.
    File.BridgedLayerNote =
        QStringLiteral("%1 %2 - %3").arg(File.BridgedLayerNote, ConstructionName, Args.NewName);
}

// A stored 0 stands for the default.
double ZeroAs(double Value, double Default) {
    return Value == 0 ? Default : Value;
}

// Fills a sorted string list read from the file.
void AddAll(StringList<>& List, const QStringList& Keys) {
    std::vector<StringList<>::BulkEntry> entries;
    entries.reserve(static_cast<std::size_t>(Keys.size()));
    for (const QString& key : Keys)
        entries.push_back({key, nullptr});
    List.addAll(std::move(entries));
}

// Inserts a copy of a layer read from the file. The construction's copy
// starts with empty lists of alternative thicknesses and excluded layers, so
// they are carried over from the layer read.
void InsertLayer(TConstruction& Construction, int Position, bool VarList, const TLayer& Layer) {
    TLayer* inserted = Construction.AddLayer(Position, VarList, Layer);
    AddAll(inserted->ListOfThicknesses, Layer.ListOfThicknesses.keys());
    AddAll(inserted->ListOfLayersNotToUseWithThisOne, Layer.ListOfLayersNotToUseWithThisOne.keys());
}

} // namespace

// Interior layers go in at i + 1 because position 0 belongs to the first surface: three layers
// read take positions 1, 2 and 3. Alternatives have no surfaces and start at 0. On a failed layer
// those already inserted stay in the construction, which ReadConstruction then drops.
void TransferLayers(ProjectRecordReader& io, TConstruction& Construction, bool VarList) {
    ProjectFileReader& file = io.file();
    const int count = file.readCount();
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<TLayer> layer = ReadLayerRecord(file, Construction.ConstructionName);
        if (!layer)
            return;
        InsertLayer(Construction, VarList ? i : i + 1, VarList, *layer);
    }
}

void TransferTaperedAreas(ProjectRecordReader& io, TConstruction& Construction) {
    ProjectFileReader& file = io.file();
    const int count = file.readCount();
    // Collected first and added in one go, so a failure part way adds none of them.
    std::vector<StringList<TTaperedArea>::BulkEntry> areas;
    for (int i = 0; i < count; ++i) {
        // The construction's layers must be in place by now, as areas from files before version 34
        // take values from its tapered layer. The construction record has them ahead of the areas.
        std::unique_ptr<TTaperedArea> area =
            ReadTaperedAreaRecord(file, Construction.getTaperedLayer());
        if (!area)
            return;
        QString key = area->TaperDescription;
        areas.push_back({std::move(key), std::move(area)});
    }
    Construction.TaperedAreas.addAll(std::move(areas));
}

void ApplyExternalElementsLine(QString Line, TConstruction& Construction) {
    Construction.ExternalElements.clear();
    // Each entry carries its own end mark, so "A¬B¬" gives A and B and an empty line leaves the
    // list empty. The loop ends because each extraction takes its entry off Line.
    while (!Line.isEmpty())
        Construction.ExternalElements.add(ExtractNextField(Line, u"¬"));
}

void ApplyConditionsLine(const QString& Line, TConstruction& Construction) {
    QString rest = Line;
    // Same order as ConditionsLine: internal before external, each from the last element down to
    // the first. The index is unsigned, so it is tested before it is decremented; a test for i >=
    // 0 would never end the loop.
    for (auto* conditions : {&Construction.IntConditions, &Construction.ExtConditions})
        for (std::size_t i = conditions->size(); i-- > 0;)
            (*conditions)[i] = ExtractNextFieldAsReal(rest, u"|", false);
}

std::unique_ptr<TTaperedArea> ReadTaperedAreaRecord(ProjectFileReader& File,
                                                    const TLayer* TaperedLayer) {
    auto area = std::make_unique<TTaperedArea>();
    ProjectRecordReader io(File);
    TransferTaperedAreaRecord(io, *area, TaperedLayer);
    if (File.failed())
        return nullptr;
    return area;
}

std::unique_ptr<TLayer> ReadLayerRecord(ProjectFileReader& File, const QString& ConstructionName) {
    LayerRecord r;
    ProjectRecordReader io(File);
    TransferLayerRecord(io, r);
    if (File.failed())
        return nullptr;

    // Must come before the layer is built, since the layer is made from these arguments.
    RepairBridgeThickness(r.Args, File, ConstructionName);
    TLayerCarriedInputs& d = r.Carried;
    // A 0 cannot be kept in these three fields: it comes back as 5.1 or 0.9.
    d.SmallAirSpace_hro = ZeroAs(d.SmallAirSpace_hro, 5.1);
    d.SmallAirSpace_E1 = ZeroAs(d.SmallAirSpace_E1, 0.9);
    d.SmallAirSpace_E2 = ZeroAs(d.SmallAirSpace_E2, 0.9);
    d.TLayer_StandardThermalBridgestr =
        CompleteStandardBridgeFlag(d.TLayer_StandardThermalBridgestr);

    auto layer = std::make_unique<TLayer>(r.Args, d);
    AddAll(layer->ListOfThicknesses, r.Thicknesses);
    AddAll(layer->ListOfLayersNotToUseWithThisOne, r.ExcludedLayers);
    return layer;
}

std::unique_ptr<TConstruction> ReadConstruction(ProjectFileReader& File) {
    auto construction = std::make_unique<TConstruction>(QString(), QString());
    TConstruction& c = *construction;
    ProjectRecordReader io(File);
    // The 0 is only a filler, as the exports number appears in written text alone.
    TransferConstructionRecord(io, c, 0);
    if (File.failed())
        return nullptr;

    c.SetDesignVapourPressures();
    // Areas of an unheated space given in full mean the earlier method.
    if (c.A_Externalz > 0 && c.A_Internal > 0)
        c.Use6946Post2007 = false;
    c.zSuspendedGroundFloorUndersideSurfaceResistance =
        ZeroAs(c.zSuspendedGroundFloorUndersideSurfaceResistance, 0.17);
    c.zSuspendedGroundFloorSubfloorGroundSurfaceResistance =
        ZeroAs(c.zSuspendedGroundFloorSubfloorGroundSurfaceResistance, 0.17);
    // Only the first system is given a default; the second stays as read.
    if (c.RainAndBrackectSystem1 == RailAndBracketTypes::id_UndefineRailAndBracketType)
        c.RainAndBrackectSystem1 = RailAndBracketTypes::id_BracketType;
    c.SetSurfaceNames();
    return construction;
}

QString UniqueConstructionName(const TUvalueProject& Project, const QString& Name,
                               FreeNameSearch& Search) {
    return Search.freeName(Name, [&](const QString& n) { return Project.HasConstructionName(n); });
}

bool ReadConstructionRecord(ProjectFileReader& File, TUvalueProject& Project,
                            const QString& SearchName) {
    // A construction that is not wanted is still read in full, which leaves the file at whatever
    // follows its record.
    std::unique_ptr<TConstruction> construction = ReadConstruction(File);
    if (!construction)
        return false;
    const QString nameAsRead = construction->ConstructionName;
    const QString name = UniqueConstructionName(Project, nameAsRead, File.ConstructionNames);
    // The construction asked for is taken also when it had to be renamed.
    if (!SearchName.isEmpty() && SearchName != name && SearchName != nameAsRead)
        return true;
    // Renamed before it is added, so that the construction's own name and its key in the list
    // agree.
    construction->ChangeName(name);
    Project.UvalueObjectsList.add(name, std::move(construction));
    return true;
}
