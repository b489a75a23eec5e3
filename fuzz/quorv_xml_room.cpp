// The rooms and surfaces of a building model's XML export. The input is the
// export's bytes, parsed into a document (no external entity or DTD is
// fetched); the records are made of the nodes of the rooms under "rooms" and
// their "external" and "internal" surfaces, and asked what the importer asks.
// The importer's own one-pass reader is fuzzed by quorv_xml_model.

#include "core/Common.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/QuorvRecordQuestions.h"
#include "uvalue/rooms/QuorvXMLRoom.h"

#include <QDomDocument>
#include <memory>
#include <vector>

namespace {

// Every child element of node, in order.
std::vector<QDomElement> childElements(const QDomElement& node) {
    std::vector<QDomElement> children;
    for (QDomElement child = node.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        children.push_back(child);
    return children;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QDomDocument document;
    if (!document.setContent(FuzzBytes(data, size).toByteArray()))
        return 0;
    const QDomElement model = document.documentElement();
    StrToReal(model.firstChildElement(QStringLiteral("orient_angle")).text());

    std::vector<std::unique_ptr<TQuorvXMLRoom>> rooms;
    std::vector<std::unique_ptr<TQuorvXMLRoomElement>> surfaces;
    for (const QDomElement& roomNode :
         childElements(model.firstChildElement(QStringLiteral("rooms")))) {
        auto room = std::make_unique<TQuorvXMLRoom>(roomNode);
        roomNode.firstChildElement(QStringLiteral("grouping_scheme_name")).text();
        for (const bool internal : {false, true}) {
            const QString side = internal ? QStringLiteral("internal") : QStringLiteral("external");
            for (const QDomElement& surfaceNode : childElements(roomNode.firstChildElement(side))) {
                surfaces.push_back(std::make_unique<TQuorvXMLRoomElement>(surfaceNode, internal));
                room->QuorvXMLRoomElements.addReference(surfaceNode.tagName(),
                                                        surfaces.back().get());
                AskQuorvSurface(*surfaces.back());
            }
        }
        AskQuorvRoom(*room);
        rooms.push_back(std::move(room));
    }
    return 0;
}
