/*
 * Finds heating system and heating controls rows in the tables held by gSapModel, and answers
 * yes/no questions about system names and hot-water storage. A system search turns the sub-group
 * name into a code, then matches group, code and system name; a controls search matches group and
 * controls name, with special handling for heat pumps. The public row finders clear the caller's
 * row before they search and then copy the match into it, so a failed search leaves a cleared row.
 */
#include "sapmodel/lookups/SapHeatingLookups.h"

#include "core/Common.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapHeatingLists.h"

#include <QList>

namespace {

// Heating groups 0 to 6 are found by name; 7 (electric underfloor heating) is not.
constexpr int kGroupsFoundByName = 7;
// The controls of heat pumps in the boiler group are group 8 of the newer tables.
constexpr int kHeatPumpControlsGroup = 8;

const QString& heatPumpsName() {
    static const QString name = QStringLiteral("Heat pumps");
    return name;
}

// The code of the sub-group of Group named Name; -1 when the group has none of that name.
int subGroupCodeOf(HeatingSystemGroups Group, const QString& Name) {
    for (const HeatingSubGroupRow& row : HeatingSubGroupTable)
        if (row.Group == Group && row.Name == Name)
            return row.Code;
    return -1;
}

bool findSystemIn(const QList<HeatingSystemRecord>& Table, HeatingSystemRecord& Row,
                  HeatingSystemGroups Group, const QString& SubGroupName,
                  const QString& SystemName) {
    // Clearing first keeps a previous result from surviving a failed search. The names are
    // references, so they must not refer to strings inside Row, which would be emptied here before
    // they are compared.
    ClearHeatingSystemRecord(Row);
    const int subGroup = subGroupCodeOf(Group, SubGroupName);
    if (subGroup < 0)
        return false;
    const int group = static_cast<int>(Group);
    for (const HeatingSystemRecord& candidate : Table) {
        if (candidate.GroupCode == group && candidate.SubGroupCode == subGroup &&
            candidate.zSystemName == SystemName) {
            // A copy, so a caller such as HeatingSystemAdjustmentsV98 can overwrite the efficiency
            // without changing the table.
            Row = candidate;
            return true;
        }
    }
    return false;
}

bool findControlsIn(const QList<HeatingControlsRecord>& Table, HeatingControlsRecord& Row,
                    int Group, const QString& ControlsName) {
    // Row is left untouched on a miss; the caller has to clear it beforehand.
    for (const HeatingControlsRecord& candidate : Table) {
        if (candidate.GroupCode == Group && candidate.ControlsName == ControlsName) {
            Row = candidate;
            return true;
        }
    }
    return false;
}

// The row SAP 9.70 uses for the controls of a heat pump: control type 1 and no adjustments. Its
// figures are the program's own, not a table's, so it is backed for every version.
HeatingControlsRecord sapV97HeatPumpControls() {
    // The other fields keep their defaults, so the controls name asked for is not carried into
    // this row.
    HeatingControlsRecord row;
    row.ControlCode = 1;
    row.BackedVersions = SapVersionSet::all();
    return row;
}

} // namespace

HeatingSystemGroups HeatingGroupFromName(const QString& Name) {
    // The position of the name is cast straight to the enum, so HeatingGroupNames must keep the
    // order of HeatingSystemGroups.
    for (int group = 0; group < kGroupsFoundByName; ++group)
        if (HeatingGroupNames[static_cast<std::size_t>(group)] == Name)
            return static_cast<HeatingSystemGroups>(group);
    return HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
}

void ClearHeatingSystemRecord(HeatingSystemRecord& Row) {
    Row = HeatingSystemRecord{};
}

void ClearHeatingControlsRecord(HeatingControlsRecord& Row) {
    Row = HeatingControlsRecord{};
}

bool FindHeatingSystemRecordV97(HeatingSystemRecord& Row, HeatingSystemGroups Group,
                                const QString& SubGroupName, const QString& SystemName) {
    return findSystemIn(gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97, Row, Group,
                        SubGroupName, SystemName);
}

bool FindHeatingSystemRecordV98(HeatingSystemRecord& Row, HeatingSystemGroups Group,
                                const QString& SubGroupName, int SapVersion,
                                const QString& SystemName) {
    const auto& tables = gSapModel.GlobalHeatingSystemRows;
    // Versions before SAP 2012, SAP 2005 included, read the 2009 table.
    return findSystemIn(!IsSap2012OrLater(SapVersion) ? tables.HeatingSystemTable2009
                                                      : tables.HeatingSystemTable2012,
                        Row, Group, SubGroupName, SystemName);
}

bool FindHeatingControlsRecord(HeatingControlsRecord& Row, int Group, const QString& ControlsName,
                               int SapVersion, bool NewerTables, const QString& FirstSystemName,
                               const QString& SecondSystemName) {
    ClearHeatingControlsRecord(Row);
    // Without a group there is nothing to look up: the result is true with a cleared row, so true
    // alone does not mean that a table row was found.
    if (Group <= 0)
        return true;
    const auto& tables = gSapModel.GlobalHeatingControlRows;
    if (!NewerTables) {
        // Only the second name is tested here, so argument order matters:
        // HeatingSystemAdjustmentsV97 passes the type name first and the sub-group name second,
        // the reverse of the V98 caller. For a heat pump the controls name is ignored.
        if (SecondSystemName == heatPumpsName()) {
            Row = sapV97HeatPumpControls();
            return true;
        }
        return findControlsIn(tables.HeatingControlsTableV97, Row, Group, ControlsName);
    }
    // Either name is enough to move a wet heat pump to its own controls group. This must precede
    // the search, which matches on Group.
    if (Group == static_cast<int>(HeatingSystemGroups::id_Wet) &&
        (FirstSystemName == heatPumpsName() || SecondSystemName == heatPumpsName()))
        Group = kHeatPumpControlsGroup;
    const bool found =
        findControlsIn(!IsSap2012OrLater(SapVersion) ? tables.HeatingControlsTable2009
                                                     : tables.HeatingControlsTable2012,
                       Row, Group, ControlsName);
    // Tests the first name only, so a heat pump recognised by its second name keeps 0.6. The
    // change is made in the caller's copy, not in the table. HeatingSystemAdjustmentsV98 may then
    // take off another 0.1, for a CPSU for instance, giving 0.3 - 0.1 = 0.2.
    if (found && FirstSystemName == heatPumpsName() && IsAboutEqual(Row.TempAdj, 0.6))
        Row.TempAdj = 0.3;
    return found;
}

bool IsAutoIgnitionName(const QString& TypeName) {
    // Matches "auto" in any case and inside longer words such as "automatic".
    return TypeName.toUpper().contains(u"AUTO");
}

bool IsCondensingName(const QString& TypeName) {
    // Case-sensitive, unlike IsAutoIgnitionName, so "Non-condensing" does not count as condensing.
    return TypeName.contains(u"Condensing");
}

bool IsFluelessGasFire(const HeatingSystemRecord& Row) {
    return Row.zSystemName == u"Gas fire, flueless";
}

bool IsMultiPointHotWater(HotWaterSources Source) {
    return Source == HotWaterSources::id_HotWaterMultiPoint;
}

bool IsInstantHotWaterAtPointOfUse(HotWaterSources Source) {
    return Source == HotWaterSources::id_HotWaterInstantAtPointOfUse;
}

bool IsImmersionHeater(HotWaterHeatings Heater) {
    return Heater == HotWaterHeatings::id_SingleElecImmersion ||
           Heater == HotWaterHeatings::id_DualElecImmersion;
}

bool HasNoHotWaterStorage(HotWaterSources Source, CombiBoilerTypes CombiType, double TankVolume,
                          double SecondVolume) {
    using S = HotWaterSources;
    // A second volume counts as storage whatever the source, so the remaining tests are skipped.
    if (SecondVolume > 0)
        return false;
    // The three excluded sources do not count as having a cylinder merely because a tank volume is
    // given.
    const bool cylinder = TankVolume > 0 && Source != S::id_HotWaterInstantAtPointOfUse &&
                          Source != S::id_HotWaterCombiBoiler && Source != S::id_HotWaterMultiPoint;
    // A storage combi counts by its type alone, even with a tank volume of 0.
    const bool storageCombi = Source == S::id_HotWaterCombiBoiler &&
                              (CombiType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim ||
                               CombiType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond);
    // Brings back the multi-point case excluded from cylinder. With a TankVolume of 110 and no
    // second volume, a multi-point source therefore has storage, while a combi of a non-storage
    // type has none.
    const bool multiPointWithTank = Source == S::id_HotWaterMultiPoint && TankVolume > 0;
    return !cylinder && !storageCombi && !multiPointWithTank;
}

bool HasNoHotWaterStorageV99(HotWaterSources Source, CombiBoilerTypes CombiType, double TankVolume,
                             double SecondVolume, int Kind, bool StoreFlag1, bool StoreFlag2) {
    // For this source and kind the flags alone decide and both volumes are ignored. Both flags
    // must be set for storage to count; with just one set the result is still true, meaning no
    // storage.
    if (Source == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump && Kind == 3)
        return !(StoreFlag1 && StoreFlag2);
    return HasNoHotWaterStorage(Source, CombiType, TankVolume, SecondVolume);
}
