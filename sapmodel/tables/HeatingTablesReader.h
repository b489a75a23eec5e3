#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Reads the heating and controls text tables into the heating rows of gSapModel
// (sapmodel/SapModelGlobals.h). The six files live in the program's data folder, one record a
// line, fields separated by "|" (the layouts are in data/README.md):
//
//   heating.txt      -> HeatingSystemTableV97      (at most 90 records)
//   controls.txt     -> HeatingControlsTableV97    (always 38 records)
//   heating2005.txt  -> HeatingSystemTable2009     (at most 138 records)
//   heating2012.txt  -> HeatingSystemTable2012     (at most 144 records)
//   controls2005.txt -> HeatingControlsTable2009   (at most 60 records)
//   controls2012.txt -> HeatingControlsTable2012   (at most 68 records)
//
// In every file but controls.txt an empty line or one beginning with "//" is skipped; record
// lines past a table's capacity are ignored and logged. controls.txt gives its first 38 lines,
// one record each, and empty records for the lines it lacks.
//
// A record may carry one field after its layout's last field: the SAP versions its figures are
// backed for, codes separated by "," ("990,991"; empty for none). A record without it is backed
// for every version; a record with fewer fields than its layout for none.

enum class HeatingTableFile : std::uint8_t {
    HeatingV97 = 0,
    ControlsV97 = 1,
    Heating2005 = 2,
    Heating2012 = 3,
    Controls2005 = 4,
    Controls2012 = 5,
};
inline constexpr int HeatingTableFileCount = 6;

// The file's name in the data folder ("heating.txt" ...).
QString HeatingTableFileName(HeatingTableFile File);
// The most records its table takes.
int HeatingTableCapacity(HeatingTableFile File);

// What reading one file gave.
struct HeatingTableFileLoad {
    HeatingTableFile File = HeatingTableFile::HeatingV97;
    QString Path;
    int Records = 0;       // now in the table
    int Ignored = 0;       // record lines past the table's capacity
    int ShortRecords = 0;  // record lines with fewer fields than their layout
    int Error = 0;         // the file's I/O error code (FileStatus); 0 when it was read whole
    bool Reported = false; // its error message was raised
};

struct HeatingTablesLoadResult {
    std::array<HeatingTableFileLoad, HeatingTableFileCount> Files;
    // True when every file was read whole.
    bool ok() const;
};

// Empties the file's table and reads the file at Path into it; raises no message. A file that
// cannot be read leaves its table empty and gives its error code.
HeatingTableFileLoad LoadHeatingTableFile(HeatingTableFile File, const QString& Path);

// Reads the six files from Folder (the program's data folder when empty) in the order above. After
// each file that could not be read whole, its error message (for instance "Error 5 loading heating
// file from disk.", with the file's error code) goes through the message seam as an error box;
// while the program runs as the automation object only heating.txt's is raised.
HeatingTablesLoadResult LoadHeatingTables(const QString& Folder);
// The same from the program's data folder.
HeatingTablesLoadResult LoadHeatingTables();
