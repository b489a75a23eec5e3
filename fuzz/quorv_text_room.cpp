// The rooms and surfaces of a building model's text export (the ".DER" room
// file). The input is written to a file and read line by line as the importer
// reads it: line 1 holds the version, then up to a line "END" each "ROOM"
// line and the six after it are a room's header lines and every further line
// up to the next "ROOM" is a surface record of that room. Each room and
// surface is asked what the importer asks.

#include "core/Common.h"
#include "core/files/TextFileReader.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/QuorvRecordQuestions.h"
#include "uvalue/rooms/QuorvRoom.h"

#include <memory>
#include <vector>

namespace {

constexpr QStringView kComma = u",";

QString firstField(const QString& line) {
    return GetDelimitedField(line, kComma, 1).trimmed().toUpper();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TextFileReader reader(FuzzInputFile(FuzzBytes(data, size), QStringLiteral("model.DER")));
    GetDelimitedFieldAsReal(reader.readLine(), kComma, 2); // the version

    std::vector<std::unique_ptr<TQuorvRoom>> rooms;
    std::vector<std::unique_ptr<TQuorvRoomElement>> surfaces;
    QString line = reader.readLine();
    while (!reader.atEnd() || !line.isEmpty()) {
        const QString kind = firstField(line);
        if (kind == u"END")
            break;
        if (kind == u"ORIENT")
            GetDelimitedFieldAsReal(line, kComma, 2);
        if (kind != u"ROOM") {
            line = reader.readLine();
            continue;
        }
        QuorvRoomHeaderSection header;
        header[0] = line;
        for (std::size_t i = 1; i < header.size(); ++i)
            header[i] = reader.readLine();
        auto room = std::make_unique<TQuorvRoom>(header);

        line = reader.readLine();
        while (!reader.atEnd() || !line.isEmpty()) {
            const QString surfaceKind = firstField(line);
            if (surfaceKind == u"ROOM" || surfaceKind == u"END")
                break;
            surfaces.push_back(std::make_unique<TQuorvRoomElement>(line));
            room->QuorvRoomElements.addReference(GetDelimitedField(line, kComma, 1),
                                                 surfaces.back().get());
            AskQuorvSurface(*surfaces.back());
            line = reader.readLine();
        }
        AskQuorvRoom(*room);
        rooms.push_back(std::move(room));
    }
    return 0;
}
