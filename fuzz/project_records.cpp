// The U-value records of the project file: constructions (with their layers,
// alternatives, tapered areas, conditions line and "Exports" block), layers
// and tapered areas, of every format version. The input is written to a file
// and read with the project file's line reader. Its first line picks the
// record and the version as a project file's first line gives the version:
// "A.<nn>" construction records, "L.<nn>" layer records, "T.<nn>" tapered-area
// records (the version from 1 to the current one; any other first line reads
// construction records of the current version). The records follow until the
// file ends or a record cannot be read whole.
//
// What was read, written in the current version and read again, must write
// the same file again. Construction records are also read as a merge is: into
// a fresh project for an open one that holds a construction of the first
// name read; taken over, it adds every construction under its own name.

#include "fuzz/support/FuzzSupport.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/model/TTaperedArea.h"
#include "uvalue/model/TUvalueProject.h"
#include "uvalue/projectfile/ConstructionRecordReader.h"
#include "uvalue/projectfile/ConstructionRecordWriter.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QFile>
#include <memory>
#include <vector>

namespace {

// Records read at most from one input: enough for every path, few enough
// that a file of many tiny records stays quick.
constexpr int kMaxRecords = 64;

enum class RecordKind : std::uint8_t { Construction = 0, Layer = 1, TaperedArea = 2 };

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The records of the file, read with the file's version; each kind keeps its
// own list.
struct Records {
    TUvalueProject project;
    std::vector<std::unique_ptr<TLayer>> layers;
    std::vector<std::unique_ptr<TTaperedArea>> areas;

    void read(ProjectFileReader& file, RecordKind kind) {
        for (int n = 0; n < kMaxRecords && !file.failed() && !file.atEnd(); ++n) {
            switch (kind) {
            case RecordKind::Construction:
                if (!ReadConstructionRecord(file, project, QString()))
                    FUZZ_CHECK(file.failed());
                break;
            case RecordKind::Layer:
                if (auto layer = ReadLayerRecord(file, QStringLiteral("Fuzzed")))
                    layers.push_back(std::move(layer));
                else
                    FUZZ_CHECK(file.failed());
                break;
            case RecordKind::TaperedArea:
                if (auto area = ReadTaperedAreaRecord(file, layers.empty() ? nullptr
                                                                           : layers.front().get()))
                    areas.push_back(std::move(area));
                else
                    FUZZ_CHECK(file.failed());
                break;
            }
        }
        if (file.failed())
            FUZZ_CHECK(file.error() != 0 && !file.errorString().isEmpty());
    }

    // Writes them in the current version; returns the file's bytes.
    QByteArray write(const QString& path, RecordKind kind) const {
        ProjectFileWriter writer(path);
        writer.writeString(QStringLiteral("A.%1").arg(CurrentProjectFileVersion));
        switch (kind) {
        case RecordKind::Construction:
            for (int i = 0; i < project.UvalueObjectsList.count(); ++i)
                WriteConstructionRecord(writer, *project.UvalueObjectsList.object(i), i);
            break;
        case RecordKind::Layer:
            for (const auto& layer : layers)
                WriteLayerRecord(writer, *layer);
            break;
        case RecordKind::TaperedArea:
            for (const auto& area : areas)
                WriteTaperedAreaRecord(writer, *area);
            break;
        }
        FUZZ_CHECK(writer.commit());
        return fileBytes(path);
    }

    int count() const {
        return project.UvalueObjectsList.count() + static_cast<int>(layers.size() + areas.size());
    }
};

// Reads the construction records again into a fresh project for an open
// project holding a construction of the first name read, and merges them in
// when the whole input was read.
void CheckMergeRead(const QString& path, int version, const Records& read) {
    if (read.project.UvalueObjectsList.isEmpty())
        return;
    TUvalueProject open;
    const QString taken = read.project.UvalueObjectsList.key(0);
    open.UvalueObjectsList.add(taken, std::make_unique<TConstruction>(taken, QString()));
    const TConstruction* own = open.UvalueObjectsList.object(0);

    TUvalueProject fresh;
    fresh.MergingInto = &open;
    ProjectFileReader file(path, version);
    file.readString();
    for (int n = 0; n < kMaxRecords && !file.failed() && !file.atEnd(); ++n)
        ReadConstructionRecord(file, fresh, QString());
    FUZZ_CHECK(fresh.UvalueObjectsList.count() == read.project.UvalueObjectsList.count());
    if (file.failed())
        return;
    const int count = fresh.UvalueObjectsList.count();
    for (int i = 0; i < count; ++i)
        FUZZ_CHECK(!open.UvalueObjectsList.contains(fresh.UvalueObjectsList.key(i)));
    open.TakeOver(fresh, true);
    FUZZ_CHECK(open.UvalueObjectsList.count() == count + 1);
    FUZZ_CHECK(open.UvalueObjectsList.objectOf(taken) == own);
    for (int i = 0; i < open.UvalueObjectsList.count(); ++i)
        FUZZ_CHECK(open.UvalueObjectsList.key(i) ==
                   open.UvalueObjectsList.object(i)->ConstructionName);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = FuzzInputFile(FuzzBytes(data, size), QStringLiteral("records.cxp"));
    ProjectFileReader file(path);
    FUZZ_CHECK(!file.failed());

    // "A.35": the record kind and the version.
    const QString first = file.readString();
    RecordKind kind = RecordKind::Construction;
    if (first.startsWith(u'L'))
        kind = RecordKind::Layer;
    else if (first.startsWith(u'T'))
        kind = RecordKind::TaperedArea;
    bool ok = false;
    const int version = first.mid(2, 2).toInt(&ok);
    file.setVersion(ok && version >= 1 && version <= CurrentProjectFileVersion
                        ? version
                        : CurrentProjectFileVersion);

    Records read;
    read.read(file, kind);
    if (read.count() == 0)
        return 0;
    if (kind == RecordKind::Construction)
        CheckMergeRead(path, file.version(), read);

    // Written in the current version and read back: the same records.
    const QString current = FuzzInputFile({}, QStringLiteral("current.cxp"));
    const QByteArray written = read.write(current, kind);
    ProjectFileReader again(current);
    again.readString();
    Records reread;
    reread.read(again, kind);
    FUZZ_CHECK(!again.failed());
    FUZZ_CHECK(again.atEnd());
    FUZZ_CHECK(reread.count() == read.count());
    FUZZ_CHECK_EQUAL(reread.write(FuzzInputFile({}, QStringLiteral("again.cxp")), kind), written);
    return 0;
}
