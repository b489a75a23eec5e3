/*
 * Reads and writes the group, variable layer list, water calculation and psi calculation records
 * of the project file. Each pair runs the same Transfer template, once with a ProjectRecordReader
 * and once with a ProjectRecordWriter, so a field moved there moves in both directions. Counts,
 * keys and labels are handled by hand, and there reader and writer must be kept in step line by
 * line. The readers that build an object give null once the file reader has failed, so a half-read
 * object never reaches the caller.
 */
#include "sapmodel/project/ProjectRecordFields.h"

#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "sapmodel/water/TWaterCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/projectfile/ConstructionRecordReader.h"
#include "uvalue/projectfile/ConstructionRecordWriter.h"

#include <QStringList>

namespace {

template <class Io, class Group> void TransferGroupFields(Io& io, Group& g) {
    // Client and project lines alternate in the file, one pair for each index. The loop runs to
    // the size of BuildingClient, so BuildingProjectStrs must be at least as long.
    for (std::size_t i = 0; i < g.BuildingClient.size(); ++i)
        io.texts(g.BuildingClient[i], g.BuildingProjectStrs[i]);
    io.texts(g.BuildingProjectDate, g.BuildingProjectRef, g.HouseType, g.PlotNumber,
             g.BuildingDescription);
}

} // namespace

// Gives no result of its own: a caller learns of a broken record only from File.failed().
void ReadGroupRecord(ProjectFileReader& File, TMultipleDwelling& Group) {
    ProjectRecordReader io(File);
    TransferGroupFields(io, Group);
    QStringList members;
    io.textList(members);
    for (const QString& member : members)
        Group.DwellingsCollection.addReference(member, nullptr);
}

void WriteGroupRecord(ProjectFileWriter& File, const TMultipleDwelling& Group) {
    ProjectRecordWriter io(File);
    TransferGroupFields(io, Group);
    QStringList members;
    for (int i = 0; i < Group.DwellingsCollection.count(); ++i) {
        const TBuilding* member = Group.DwellingsCollection.object(i);
        // A member whose key was never resolved has no object; writing its key keeps the reference
        // in the file. A resolved member writes its present description, so a renamed building is
        // still found on the next reading.
        members << (member ? member->BuildingDescription : Group.DwellingsCollection.key(i));
    }
    io.textList(members);
}

std::unique_ptr<TListOfLayers> ReadLayerListRecord(ProjectFileReader& File, QString& Name) {
    Name = File.readString();
    // The count stands before the description and the unused fields, although the layers it counts
    // come after them, so it is held until the loop.
    const int count = File.readCount();
    // The line has to be consumed all the same, or each field after it would be read one line off.
    File.skipLines(1); // the description: the name stands for it
    auto list = std::make_unique<TListOfLayers>(Name, QString());
    ProjectRecordReader io(File);
    TransferLayerListFields(io, *list);
    // Testing failed() on each turn stops a wrong count from running on past the point where
    // reading broke.
    for (int i = 0; i < count && !File.failed(); ++i) {
        const QString key = File.readString();
        std::unique_ptr<TLayer> layer = ReadLayerRecord(File, QString());
        // A layer that gave no object is left out together with its key.
        if (layer)
            list->LayersInThisList.add(key, std::move(layer));
    }
    // Name is already set when null is returned, so it says nothing about success.
    return File.failed() ? nullptr : std::move(list);
}

void WriteLayerListRecord(ProjectFileWriter& File, const QString& Name, const TListOfLayers& List) {
    File.writeString(Name);
    File.writeInteger(List.LayersInThisList.count());
    File.writeString(List.ListDescription);
    ProjectRecordWriter io(File);
    TransferLayerListFields(io, List);
    for (int i = 0; i < List.LayersInThisList.count(); ++i) {
        File.writeString(List.LayersInThisList.key(i));
        WriteLayerRecord(File, *List.LayersInThisList.object(i));
    }
}

std::unique_ptr<TWaterCalculation> ReadWaterCalculationRecord(ProjectFileReader& File) {
    auto water = std::make_unique<TWaterCalculation>(QString(), QString());
    ProjectRecordReader io(File);
    TransferWaterCalculationFields(io, *water);
    // The label is passed over without being compared. io works on the same File, so direct calls
    // and transfers must come in the order of the writer.
    File.skipLines(1); // "PlumbingItems.Count"
    const int count = File.readCount();
    for (int i = 0; i < count && !File.failed(); ++i) {
        auto item = std::make_unique<TPlumbingItem>();
        TransferPlumbingItemRecord(io, *item);
        // Only a fitting read whole is handed to the calculation, which then owns it.
        if (!File.failed())
            water->AddPlumbingItem(std::move(item));
    }
    return File.failed() ? nullptr : std::move(water);
}

void WriteWaterCalculationRecord(ProjectFileWriter& File, const TWaterCalculation& Water) {
    ProjectRecordWriter io(File);
    TransferWaterCalculationFields(io, Water);
    File.writeString(QStringLiteral("PlumbingItems.Count"));
    File.writeInteger(Water.PlumbingItems.count());
    for (int i = 0; i < Water.PlumbingItems.count(); ++i)
        TransferPlumbingItemRecord(io, *Water.PlumbingItems.object(i));
}

std::unique_ptr<TPsivalueCalculation> ReadPsiCalculationRecord(ProjectFileReader& File) {
    auto psi = std::make_unique<TPsivalueCalculation>(QString());
    ProjectRecordReader io(File);
    TransferPsiCalculationRecord(io, *psi);
    return File.failed() ? nullptr : std::move(psi);
}

void WritePsiCalculationRecord(ProjectFileWriter& File, const TPsivalueCalculation& Psi) {
    ProjectRecordWriter io(File);
    TransferPsiCalculationRecord(io, Psi);
}
