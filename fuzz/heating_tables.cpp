// The heating and controls tables. The input is written under each of the six file names to
// one folder, and the folder is loaded as the program loads its data folder at start, so every
// input is read in each of the four layouts. Every file must be read whole, no table may hold
// more records than its capacity (controls.txt always exactly its 38), every record line must
// be counted once as a record or as ignored, and controls names must be trimmed.

#include "core/files/TextFileReader.h"
#include "fuzz/support/FuzzSupport.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/tables/HeatingTablesReader.h"

#include <QFileInfo>

namespace {

// Record lines of a file as the reader sees them: every line of controls.txt, the lines of the
// other files that are not empty and do not begin with "//".
int recordLines(const QString& path, bool everyLine) {
    TextFileReader reader(path);
    int lines = 0;
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        if (everyLine || (!line.isEmpty() && !line.startsWith(QStringLiteral("//"))))
            ++lines;
    }
    return lines;
}

template <class Record> void checkControls(const QList<Record>& table) {
    for (const Record& row : table)
        FUZZ_CHECK(row.ControlsName == row.ControlsName.trimmed());
}

template <class Record> void checkSystems(const QList<Record>& table) {
    for (const Record& row : table)
        FUZZ_CHECK(static_cast<int>(row.FuelGroup) <= static_cast<int>(FuelGroups::id_HP));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString folder;
    for (int i = 0; i < HeatingTableFileCount; ++i) {
        const QString name = HeatingTableFileName(static_cast<HeatingTableFile>(i));
        folder = QFileInfo(FuzzInputFile(FuzzBytes(data, size), name)).absolutePath();
    }
    const HeatingTablesLoadResult result = LoadHeatingTables(folder);
    FUZZ_CHECK(result.ok());

    for (const HeatingTableFileLoad& load : result.Files) {
        const int capacity = HeatingTableCapacity(load.File);
        const bool controlsV97 = load.File == HeatingTableFile::ControlsV97;
        const int lines = recordLines(load.Path, controlsV97);
        FUZZ_CHECK(load.Records <= capacity);
        FUZZ_CHECK(load.ShortRecords <= load.Records);
        if (controlsV97) {
            FUZZ_CHECK_EQUAL(load.Records, capacity);
            FUZZ_CHECK_EQUAL(load.Ignored, std::max(0, lines - capacity));
        } else {
            FUZZ_CHECK_EQUAL(load.Records + load.Ignored, lines);
            FUZZ_CHECK(load.Ignored == 0 || load.Records == capacity);
        }
    }

    const auto& systems = gSapModel.GlobalHeatingSystemRows;
    const auto& controls = gSapModel.GlobalHeatingControlRows;
    FUZZ_CHECK_EQUAL(controls.HeatingControlsTableV97.size(), qsizetype{38});
    checkSystems(systems.HeatingSystemTableV97);
    checkSystems(systems.HeatingSystemTable2009);
    checkSystems(systems.HeatingSystemTable2012);
    checkControls(controls.HeatingControlsTableV97);
    checkControls(controls.HeatingControlsTable2009);
    checkControls(controls.HeatingControlsTable2012);
    return 0;
}
