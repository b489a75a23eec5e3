// The header read of "Find File". The input is written to a project file and its header read as
// the search reads it: the file's name is in its column; a file whose second line is not the
// project file signature has no other cell and nothing searched, so no text finds it; the walk
// of the input's folder finds the file exactly when its header matches.

#include "app/dialogs/ProjectFileSearch.h"
#include "fuzz/support/FuzzSupport.h"
#include "uvalue/projectfile/ProjectFileLines.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = FuzzInputFile(FuzzBytes(data, size), QStringLiteral("input.CXP"));
    const ProjectFileHeader header = ReadProjectFileHeader(path);
    FUZZ_CHECK(header.Cells[FoundFileNameColumn] == path);
    const QString text = QStringLiteral("a");
    if (header.Searched.isEmpty()) {
        for (int column = 0; column < FoundFileNameColumn; ++column)
            FUZZ_CHECK(header.Cells[static_cast<std::size_t>(column)].isEmpty());
        FUZZ_CHECK(!HeaderMatches(header, text));
    }
    ProjectFileSearch walk(QFileInfo(path).path(), false, text);
    while (walk.step()) {
    }
    bool found = false;
    for (const ProjectFileSearch::Row& row : walk.found())
        found = found || row[FoundFileNameColumn] == path;
    FUZZ_CHECK(found == HeaderMatches(header, text));
    return 0;
}
