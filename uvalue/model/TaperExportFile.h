#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The board schedules of a taper export file: a comma-separated text file of a taper design
// program holding one or more schedules ("subsets"), each a line containing "SUBSET," (in any
// case), a heading line, and one line per group of boards: description, an unused field, the two
// board dimensions (mm), the thicknesses at the thin and the thick end (mm) and the number of
// boards. The file is read whole (Windows-1252, or UTF-8 after its byte-order mark; CR LF or LF
// line ends) and never changed.

// The subset lines of the file, unchanged, in file order; Error is the system's input/output
// error number when the file could not be opened or read (the list then empty).
struct TaperSubsets {
    QStringList Lines;
    std::optional<int> Error;
};
TaperSubsets ReadTaperSubsets(const QString& Path);

// One group of boards of a schedule, sorted into its taper case: equal end thicknesses are flat
// boards; otherwise a description containing "VALLEY" is thinnest at the apex, else one
// containing "HIP" thickest at the apex, else rectangular (both compared in any case).
struct TaperBoardGroup {
    TaperTypes Case = TaperTypes::id_RectArea;
    QString Description;
    std::int64_t ThinEnd = 0;  // mm
    std::int64_t ThickEnd = 0; // mm
    double Area = 0;           // m²: dimension x dimension x count / 1,000,000
};

// The schedule that follows the first line equal to Subset, up to the next subset line or the
// end of the file (its heading line skipped). SubsetFound is false when no line equals Subset;
// Error is set when the file could not be read (the groups read so far kept). MinimumThinEnd is
// the smallest thin end of the groups (none without a group).
struct TaperSchedule {
    bool SubsetFound = false;
    // The subset line is the file's last: there is no schedule to read.
    bool EndsAtSubsetLine = false;
    std::optional<int> Error;
    std::vector<TaperBoardGroup> Groups;
    std::optional<std::int64_t> MinimumThinEnd;
};
TaperSchedule ReadTaperSchedule(const QString& Path, const QString& Subset);

// The same two readings of a file's bytes, for the file readers above and the fuzz target.
QStringList TaperSubsetLines(QByteArrayView Bytes);
TaperSchedule TaperScheduleOf(QByteArrayView Bytes, const QString& Subset);
