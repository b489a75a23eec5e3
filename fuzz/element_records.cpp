// The fabric element records of the dwelling sections of the project file,
// with their opening records, of every format version. The input is written
// to a file and read with the project file's line reader. Its first line picks
// the openings and the version as a project file's first line gives the
// version: "E.<nn>" elements with SAP 2005 openings, "O.<nn>" elements with
// SAP 9.70 openings (the version from 1 to the current one; any other first
// line reads SAP 2005 elements of the current version). The element count and
// the records follow, as a dwelling section holds them.
//
// What was read, written in the current version and read again, must write
// the same file again, and every element and opening must sit under its sort
// key.

#include "fuzz/support/FuzzSupport.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/fabric/ElementGuid.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/projectfile/ElementRecordReader.h"
#include "sapmodel/projectfile/ElementRecordWriter.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QFile>
#include <QUuid>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Reads the element count and the elements into the dwelling.
void ReadElements(ProjectFileReader& file, TBuilding& dwelling, OpeningRecords openings) {
    if (!ReadElementRecords(file, dwelling, openings))
        FUZZ_CHECK(file.failed() && file.error() != 0 && !file.errorString().isEmpty());
}

// Writes the dwelling's elements in the current version; returns the file's bytes.
QByteArray WriteElements(const QString& path, const TBuilding& dwelling) {
    ProjectFileWriter writer(path);
    writer.writeString(QStringLiteral("A.%1").arg(CurrentProjectFileVersion));
    WriteElementRecords(writer, dwelling);
    FUZZ_CHECK(writer.commit());
    return fileBytes(path);
}

int ElementCount(const TBuilding& dwelling) {
    return dwelling.ElementCollection ? dwelling.ElementCollection->count() : 0;
}

// Every element under ElementSortKey, every opening under GlassElementSortKey.
void CheckKeys(const TBuilding& dwelling) {
    for (int i = 0; i < ElementCount(dwelling); ++i) {
        const TElement& element = *dwelling.ElementCollection->object(i);
        FUZZ_CHECK(dwelling.ElementCollection->key(i) ==
                   ElementSortKey(element.ElementType, element.GUID));
        for (int j = 0; j < element.GlassCollection->count(); ++j) {
            const GlassElementRef& ref = *element.GlassCollection->object(j);
            const QString key = ref.v98()
                                    ? GlassElementSortKey(ref.v98()->NewGlassElementType,
                                                          ref.getWindowRooflightDoorElement())
                                    : GlassElementSortKey(ref.old()->NewGlassElementType,
                                                          ref.getWindowRooflightDoorElement());
            FUZZ_CHECK(element.GlassCollection->key(j) == key);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    // New GUIDs of elements stored without one, repeatable between runs.
    SetGuidGenerator(
        [] { return QUuid(QStringLiteral("{00000000-0000-0000-0000-000000000001}")); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = FuzzInputFile(FuzzBytes(data, size), QStringLiteral("elements.cxp"));
    ProjectFileReader file(path);
    FUZZ_CHECK(!file.failed());

    // "E.35": the openings and the version.
    const QString first = file.readString();
    const OpeningRecords openings =
        first.startsWith(u'O') ? OpeningRecords::Sap970 : OpeningRecords::Sap2005;
    bool ok = false;
    const int version = first.mid(2, 2).toInt(&ok);
    file.setVersion(ok && version >= 1 && version <= CurrentProjectFileVersion
                        ? version
                        : CurrentProjectFileVersion);

    TBuilding read;
    ReadElements(file, read, openings);
    CheckKeys(read);
    if (ElementCount(read) == 0)
        return 0;

    // Written in the current version and read back: the same records.
    const QByteArray written =
        WriteElements(FuzzInputFile({}, QStringLiteral("current.cxp")), read);
    ProjectFileReader again(FuzzInputFile(written, QStringLiteral("reread.cxp")));
    again.readString();
    TBuilding reread;
    ReadElements(again, reread, openings);
    FUZZ_CHECK(!again.failed());
    FUZZ_CHECK(again.atEnd());
    FUZZ_CHECK(ElementCount(reread) == ElementCount(read));
    FUZZ_CHECK_EQUAL(WriteElements(FuzzInputFile({}, QStringLiteral("again.cxp")), reread),
                     written);
    return 0;
}
