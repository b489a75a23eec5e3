#include "sapmodel/tables/HeatingTablesReader.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/files/TextFileReader.h"
#include "core/seams/UserInteraction.h"
#include "platform/ProgramFolders.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/SapModelLogging.h"

#include <QDir>

namespace {

constexpr QStringView kSeparator = u"|";

// Fields of each layout before the optional versions field.
constexpr int kHeatingV97Fields = 17;
constexpr int kHeatingFields = 22;
constexpr int kControlsV97Fields = 7;
constexpr int kControlsFields = 13;

struct FileFacts {
    QStringView name;
    int capacity;
    const char* message; // "%1" is the error code
};

// By HeatingTableFile, which is also the order the files are read in.
constexpr std::array<FileFacts, HeatingTableFileCount> kFiles = {{
    {u"heating.txt", 90, "Error %1 loading heating file from disk."},
    {u"controls.txt", 38, "Error %1 loading controls file from disk."},
    {u"heating2005.txt", 138, "Error %1 loading 2005 heating file from disk."},
    {u"heating2012.txt", 144, "Error %1 loading 2012 heating file from disk."},
    {u"controls2005.txt", 60, "Error %1 loading 2005 controls file from disk."},
    {u"controls2012.txt", 68, "Error %1 loading 2012 controls file from disk."},
}};

const FileFacts& factsOf(HeatingTableFile File) {
    return kFiles[static_cast<std::size_t>(File)];
}

// A fuel group code of a file; a code outside the enumeration is no fuel group.
FuelGroups fuelGroupFromCode(int Code) {
    if (Code < 0 || Code > static_cast<int>(FuelGroups::id_HP))
        return FuelGroups::id_UndefinedFuelGroup;
    return static_cast<FuelGroups>(Code);
}

// Walks the fields of one record line in order with the shared field readers.
class RecordFields {
public:
    RecordFields(const QString& Line, int LayoutFields)
        : m_rest(Line), m_fields(CountOfChar(Line, u'|') + 1), m_layoutFields(LayoutFields) {}

    int integer() { return ExtractNextFieldAsInt(m_rest, kSeparator, false); }
    double real() { return ExtractNextFieldAsReal(m_rest, kSeparator, false); }
    QString text() { return ExtractNextField(m_rest, kSeparator); }
    // A flag field is set when its text is exactly the letter.
    bool flag(QChar Letter) {
        const QString field = text();
        return field.size() == 1 && field.front() == Letter;
    }

    bool isShort() const { return m_fields < m_layoutFields; }
    // After the layout's fields: the versions the record is backed for. unknownTokens counts
    // the tokens of the field that are no SAP version.
    SapVersionSet versions(int& unknownTokens) {
        unknownTokens = 0;
        if (isShort())
            return {};
        if (m_fields == m_layoutFields)
            return SapVersionSet::all();
        return SapVersionSet::fromText(text(), &unknownTokens);
    }

private:
    QString m_rest;
    int m_fields;
    int m_layoutFields;
};

// Reads the versions field and counts a short or unreadable one.
struct LineCounts {
    QString path;
    int lineNumber = 0;
    int shortRecords = 0;

    SapVersionSet versions(RecordFields& fields) {
        if (fields.isShort())
            ++shortRecords;
        int unknown = 0;
        const SapVersionSet set = fields.versions(unknown);
        if (unknown > 0)
            qCWarning(lcHeatingTables).noquote()
                << QStringLiteral("%1 line %2: %3 unknown SAP version code(s) ignored")
                       .arg(path)
                       .arg(lineNumber)
                       .arg(unknown);
        return set;
    }
};

// A heating file's record: the SAP 9.70 layout, or the newer one, which adds the HETAS and LPG
// efficiencies after the space efficiency and the SAP code and the SAP 2009/2012 efficiencies at
// the end.
HeatingSystemRecord readSystem(const QString& Line, bool Newer, LineCounts& counts) {
    RecordFields f(Line, Newer ? kHeatingFields : kHeatingV97Fields);
    HeatingSystemRecord r;
    r.GroupCode = f.integer();
    r.SubGroupCode = f.integer();
    r.SystemCode = f.integer();
    r.zSystemName = f.text();
    r.FuelGroup = fuelGroupFromCode(f.integer());
    r.SpaceEfficiency = f.real();
    if (Newer) {
        r.HETASSpaceEfficiency = f.real();
        r.LPGSpaceEfficiency = f.real();
    }
    r.Table4HeatingType = f.integer();
    r.Responsiveness = f.real();
    r.FanAssisted = f.flag(u'Y');
    r.Table11Column1Group = f.integer();
    r.Table11Column2Group = f.integer();
    r.NumberOfPumps = f.integer();
    r.NumberOfBoilers = f.integer();
    r.NHERsystem = f.integer();
    r.HeatPumpWaterHeatingEff_WasCost = f.real();
    r.SuppliesHotWater = f.flag(u'T');
    r.V98Table11MainHeatingGroup = f.integer();
    if (Newer) {
        r.XMLSystemCode = f.integer();
        r.Efficiency2009Winter = f.real();
        r.Efficiency2009Summer = f.real();
    }
    r.BackedVersions = counts.versions(f);
    return r;
}

// A controls file's record: the SAP 9.70 layout has a text it does not keep after the name and
// ends with the temperature adjustment; the newer one goes on with the thermostat, checklist and
// delayed-start flags and the SAP code.
HeatingControlsRecord readControls(const QString& Line, bool Newer, LineCounts& counts) {
    RecordFields f(Line, Newer ? kControlsFields : kControlsV97Fields);
    HeatingControlsRecord r;
    r.GroupCode = f.integer();
    r.OrderCode = f.integer();
    r.ControlsName = f.text().trimmed();
    if (!Newer)
        f.text();
    r.ControlCode = f.integer();
    r.Efficiency = f.real();
    r.TempAdj = f.real();
    if (Newer) {
        r.HasThermostat = f.integer() == 1;
        r.ChecklistControlsSmallPass = f.flag(u'T');
        r.ChecklistControlsMediumPass = f.flag(u'T');
        r.ChecklistControlsLargePass = f.flag(u'T');
        r.ChecklistControlsHeatPumpPass = f.flag(u'T');
        r.HasDelayedStartThermostat = f.flag(u'T');
        r.XMLSystemCode = f.integer();
    }
    r.BackedVersions = counts.versions(f);
    return r;
}

bool isSkippedLine(const QString& Line) {
    return Line.isEmpty() || Line.startsWith(QStringLiteral("//"));
}

// Reads the record lines of a heating or newer controls file into Table, up to Capacity.
template <class Record, class Read>
void readRecords(TextFileReader& Reader, QList<Record>& Table, int Capacity, Read ReadRecord,
                 HeatingTableFileLoad& Load) {
    LineCounts counts{Load.Path};
    while (!Reader.atEnd()) {
        const QString line = Reader.readLine();
        ++counts.lineNumber;
        if (isSkippedLine(line))
            continue;
        if (Table.size() >= Capacity) {
            ++Load.Ignored;
            continue;
        }
        Table.append(ReadRecord(line, counts));
    }
    Load.ShortRecords = counts.shortRecords;
}

// controls.txt: its first lines, one record each, filled up to the table's size with empty
// records.
void readControlsV97(TextFileReader& Reader, QList<HeatingControlsRecord>& Table, int Size,
                     HeatingTableFileLoad& Load) {
    LineCounts counts{Load.Path};
    while (Table.size() < Size && !Reader.atEnd()) {
        ++counts.lineNumber;
        Table.append(readControls(Reader.readLine(), false, counts));
    }
    while (Table.size() < Size)
        Table.append(HeatingControlsRecord{});
    while (!Reader.atEnd()) {
        Reader.readLine();
        ++Load.Ignored;
    }
    Load.ShortRecords = counts.shortRecords;
}

} // namespace

QString HeatingTableFileName(HeatingTableFile File) {
    return factsOf(File).name.toString();
}

int HeatingTableCapacity(HeatingTableFile File) {
    return factsOf(File).capacity;
}

bool HeatingTablesLoadResult::ok() const {
    for (const HeatingTableFileLoad& file : Files)
        if (file.Error != 0)
            return false;
    return true;
}

HeatingTableFileLoad LoadHeatingTableFile(HeatingTableFile File, const QString& Path) {
    HeatingTableFileLoad load;
    load.File = File;
    load.Path = Path;
    auto& systems = gSapModel.GlobalHeatingSystemRows;
    auto& controls = gSapModel.GlobalHeatingControlRows;
    const int capacity = HeatingTableCapacity(File);

    TextFileReader reader(Path);
    const auto systemsOf = [](bool Newer) {
        return [Newer](const QString& Line, LineCounts& Counts) {
            return readSystem(Line, Newer, Counts);
        };
    };
    const auto controlsOf = [](const QString& Line, LineCounts& Counts) {
        return readControls(Line, true, Counts);
    };
    const auto fill = [&](auto& Table, auto Read) {
        Table.clear();
        readRecords(reader, Table, capacity, Read, load);
        load.Records = static_cast<int>(Table.size());
    };

    switch (File) {
    case HeatingTableFile::HeatingV97:
        fill(systems.HeatingSystemTableV97, systemsOf(false));
        break;
    case HeatingTableFile::ControlsV97:
        controls.HeatingControlsTableV97.clear();
        readControlsV97(reader, controls.HeatingControlsTableV97, capacity, load);
        load.Records = static_cast<int>(controls.HeatingControlsTableV97.size());
        break;
    case HeatingTableFile::Heating2005:
        fill(systems.HeatingSystemTable2009, systemsOf(true));
        break;
    case HeatingTableFile::Heating2012:
        fill(systems.HeatingSystemTable2012, systemsOf(true));
        break;
    case HeatingTableFile::Controls2005:
        fill(controls.HeatingControlsTable2009, controlsOf);
        break;
    case HeatingTableFile::Controls2012:
        fill(controls.HeatingControlsTable2012, controlsOf);
        break;
    }
    load.Error = reader.error();

    if (load.Ignored > 0)
        qCWarning(lcHeatingTables).noquote()
            << QStringLiteral("%1: %2 record line(s) past the table's %3 records ignored")
                   .arg(Path)
                   .arg(load.Ignored)
                   .arg(capacity);
    if (load.ShortRecords > 0)
        qCWarning(lcHeatingTables).noquote()
            << QStringLiteral("%1: %2 record line(s) with fewer fields than their layout, "
                              "backed for no SAP version")
                   .arg(Path)
                   .arg(load.ShortRecords);
    return load;
}

HeatingTablesLoadResult LoadHeatingTables(const QString& Folder) {
    HeatingTablesLoadResult result;
    // Never the process's current folder.
    const QDir folder(Folder.isEmpty() ? ProgramFolders::ProgramDataFolder() : Folder);
    const bool automation = gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject;
    for (int i = 0; i < HeatingTableFileCount; ++i) {
        const auto file = static_cast<HeatingTableFile>(i);
        HeatingTableFileLoad& load = result.Files[static_cast<std::size_t>(i)];
        load = LoadHeatingTableFile(file, folder.filePath(HeatingTableFileName(file)));
        if (load.Error == 0 || (automation && file != HeatingTableFile::HeatingV97))
            continue;
        ShowError(QString::fromLatin1(factsOf(file).message).arg(load.Error));
        load.Reported = true;
    }
    return result;
}

HeatingTablesLoadResult LoadHeatingTables() {
    return LoadHeatingTables(ProgramFolders::ProgramDataFolder());
}
