#include "sap2012/imports/QuorvModel.h"

#include "core/Common.h"
#include "core/files/TextFileReader.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "sap2012/imports/QuorvModelFiles.h"
#include "uvalue/rooms/QuorvRoom.h"
#include "uvalue/rooms/QuorvXMLRoom.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

const QString kComma = QStringLiteral(",");

// The grouping scheme of the rooms that make up dwellings.
bool IsDwellingScheme(const QString& Scheme) {
    return Scheme.trimmed().toUpper() == QStringLiteral("UK DWELLINGS");
}

QString Field(const QString& Line, int N) {
    return GetDelimitedField(Line, kComma, N).trimmed();
}

// Every child element of Node, in order.
std::vector<QDomElement> ChildElements(const QDomElement& Node) {
    std::vector<QDomElement> children;
    for (QDomElement child = Node.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        children.push_back(child);
    return children;
}

// The child of Node named Name; null for an empty name (which would match any child).
QDomElement NamedChild(const QDomElement& Node, const QString& Name) {
    return Name.isEmpty() ? QDomElement() : Node.firstChildElement(Name);
}

QString ChildText(const QDomElement& Node, const char* Name) {
    return Node.firstChildElement(QString::fromLatin1(Name)).text();
}

// Empty when Bytes are a well-formed XML document without a document type definition; the
// reason otherwise. A model never needs a DTD, and without one no entity can be declared, so
// nothing is fetched or expanded beyond the five predefined entities.
QString XMLProblem(const QByteArray& Bytes) {
    QXmlStreamReader reader(Bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::DTD)
            return QStringLiteral("it holds a document type definition, which is not read");
    }
    if (reader.hasError())
        return QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return {};
}

void ShowLoadError(int Code) {
    ShowError(QStringLiteral("Error %1 loading Quorv .MIT file from disk. Calculation results "
                             "will be unreliable.")
                  .arg(Code));
}

} // namespace

bool QuorvModel::refuse(int Code, const QString& Message) {
    Error = Code;
    ShowError(Message);
    return false;
}

bool QuorvModel::readXML(const QString& FileName) {
    IsXMLModel = true;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        const int code = file.error() == QFileDevice::NoError ? QFileDevice::OpenError
                                                              : static_cast<int>(file.error());
        return refuse(code, QStringLiteral("Error %1 loading Quorv model file %2 from disk.")
                                .arg(code)
                                .arg(FileName));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refuse(file.error(),
                      QStringLiteral("Error %1 loading Quorv model file %2 from disk.")
                          .arg(static_cast<int>(file.error()))
                          .arg(FileName));
    QString problem = XMLProblem(bytes);
    if (problem.isEmpty() && !m_document.setContent(bytes, &problem))
        problem = problem.isEmpty() ? QStringLiteral("not an XML document") : problem;
    if (!problem.isEmpty())
        return refuse(
            kQuorvMalformedModel,
            QStringLiteral("The Quorv model file %1 cannot be read: %2.").arg(FileName, problem));

    const QDomElement model = m_document.documentElement();
    const QDomElement angle = model.firstChildElement(QStringLiteral("orient_angle"));
    HasOrientation = !angle.isNull();
    BuildingFaces = AngleToOrientation(StrToReal(angle.text()));
    const QDomElement constructions = model.firstChildElement(QStringLiteral("constructions"));
    m_opaque = constructions.firstChildElement(QStringLiteral("opaque"));
    m_glazed = constructions.firstChildElement(QStringLiteral("glazed"));

    for (const QDomElement& roomNode :
         ChildElements(model.firstChildElement(QStringLiteral("rooms")))) {
        auto record = std::make_unique<TQuorvXMLRoom>(roomNode);
        const QString group = record->getGroupNameAKATheDwellingThisRoomBelongsTo();
        if (!IsDwellingScheme(ChildText(roomNode, "grouping_scheme_name")) ||
            group == QStringLiteral("OTHER"))
            continue;
        QuorvModelRoom room;
        room.Name = record->getQuorvRoomName();
        room.Group = group;
        room.Storey = record->Storey;
        for (const bool internal : {false, true}) {
            const QDomElement side = roomNode.firstChildElement(
                internal ? QStringLiteral("internal") : QStringLiteral("external"));
            for (const QDomElement& surface : ChildElements(side))
                room.Surfaces.push_back(std::make_unique<TQuorvXMLRoomElement>(surface, internal));
        }
        room.Record = std::move(record);
        Rooms.push_back(std::move(room));
    }
    indexRooms();
    return true;
}

bool QuorvModel::readRooms(const QString& DERFileName) {
    IsXMLModel = false;
    if (DERFileName.isEmpty()) {
        ShowLoadError(QFileDevice::OpenError);
        Error = QFileDevice::OpenError;
        return false;
    }
    TextFileReader reader(DERFileName);
    if (reader.error() != 0) {
        ShowLoadError(reader.error());
        Error = reader.error();
        return false;
    }
    const double version = StrToReal(Field(reader.readLine(), 2));
    if (version < 3)
        return refuse(kQuorvVersionRefused,
                      QStringLiteral("DER File version %1 is not supported. File must be Version "
                                     "3.0 or later.")
                          .arg(FormatFixed(version, 2)));
    // Header line 4 names the grouping scheme and the room group; version 5 wrote them three
    // fields later.
    const bool version5 = version == 5;
    const int schemeField = version5 ? 32 : 29;
    const int groupField = version5 ? 34 : 31;

    // The room the surface lines belong to: its position in rooms, -1 for one filtered out.
    int current = -1;
    std::vector<QuorvModelRoom> rooms;
    bool ended = false;
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        if (line.trimmed().compare(QStringLiteral("END"), Qt::CaseInsensitive) == 0) {
            ended = true;
            break;
        }
        const QString kind = Field(line, 1);
        if (line.trimmed().isEmpty())
            continue;
        if (kind == QStringLiteral("ORIENT")) {
            HasOrientation = true;
            BuildingFaces = AngleToOrientation(StrToReal(Field(line, 2)));
            continue;
        }
        if (kind == QStringLiteral("ROOM")) {
            QuorvRoomHeaderSection header;
            header[0] = line;
            for (std::size_t i = 1; i < header.size(); ++i)
                header[i] = reader.readLine();
            const QString scheme = GetDelimitedField(header[3], kComma, schemeField);
            const QString group = GetDelimitedField(header[3], kComma, groupField);
            current = -1;
            if (IsDwellingScheme(scheme) && group.toUpper() != QStringLiteral("OTHER")) {
                QuorvModelRoom room;
                auto record = std::make_unique<TQuorvRoom>(header);
                room.Name = record->getQuorvRoomName();
                room.Group = group;
                room.Record = std::move(record);
                rooms.push_back(std::move(room));
                current = static_cast<int>(rooms.size()) - 1;
            }
            continue;
        }
        if (current >= 0)
            rooms[static_cast<std::size_t>(current)].Surfaces.push_back(
                std::make_unique<TQuorvRoomElement>(line));
    }
    if (reader.error() != 0) {
        ShowLoadError(reader.error());
        Error = reader.error();
        return false;
    }
    // A file cut short would import the rooms before the cut as if they were all.
    if (!ended)
        return refuse(kQuorvMalformedModel,
                      QStringLiteral("The room file %1 is incomplete: it has no \"END\" line.")
                          .arg(DERFileName));
    Rooms = std::move(rooms);
    indexRooms();
    return true;
}

bool QuorvModel::readConstructions(const QString& DFAFileName) {
    if (DFAFileName.isEmpty()) {
        ShowLoadError(QFileDevice::OpenError);
        Error = QFileDevice::OpenError;
        return false;
    }
    TextFileReader reader(DFAFileName);
    while (!reader.atEnd())
        m_dfaLines.append(reader.readLine());
    if (reader.error() != 0) {
        ShowLoadError(reader.error());
        Error = reader.error();
        return false;
    }
    const QString first = m_dfaLines.value(0);
    const int major = StrToIntDefault(Field(first, 2), false);
    const int minor = StrToIntDefault(Field(first, 3), false);
    m_dfaVersion = StrToReal(Field(first, 2) + u'.' + Field(first, 3));
    if (major < 10 || m_dfaVersion < 10.1)
        return refuse(
            kQuorvVersionRefused,
            QStringLiteral("DFA File version %1.%2 is not supported. File must be Version "
                           "10.1 or later.")
                .arg(major)
                .arg(minor));
    for (int i = 1; i < m_dfaLines.size(); ++i) {
        const QString id = Field(m_dfaLines[i], 2);
        if (!id.isEmpty() && !m_dfaIndex.contains(id))
            m_dfaIndex.insert(id, i);
    }
    return true;
}

// A construction of the text model is defined with all the lines after its id line that the
// import reads: one of an opaque construction, six of a glazed one.
bool QuorvModel::definesOpaque(const QString& ID) const {
    if (IsXMLModel)
        return !NamedChild(m_opaque, ID).isNull();
    const int at = m_dfaIndex.value(ID, -1);
    return at >= 0 && at + 1 < m_dfaLines.size();
}

bool QuorvModel::definesGlazed(const QString& ID) const {
    if (IsXMLModel)
        return !NamedChild(m_glazed, ID).isNull();
    const int at = m_dfaIndex.value(ID, -1);
    return at >= 0 && at + 6 < m_dfaLines.size();
}

QuorvConstruction QuorvModel::opaqueConstruction(const QString& ID) const {
    QuorvConstruction c;
    if (IsXMLModel) {
        const QDomElement node = NamedChild(m_opaque, ID);
        if (node.isNull())
            return c;
        c.Description = ChildText(node, "description");
        c.Uvalue = StrToReal(ChildText(node, "u_value"));
        c.HeatCap = StrToReal(ChildText(node, "thermal_mass_cm"));
        return c;
    }
    const int at = m_dfaIndex.value(ID, -1);
    if (at < 0)
        return c;
    c.Description = Field(m_dfaLines[at], 3);
    c.Uvalue =
        GetDelimitedFieldAsReal(m_dfaLines.value(at + 1), kComma, m_dfaVersion >= 12 ? 26 : 25);
    return c;
}

QuorvConstruction QuorvModel::glazedConstruction(const QString& ID) const {
    QuorvConstruction c;
    if (IsXMLModel) {
        const QDomElement node = NamedChild(m_glazed, ID);
        if (node.isNull())
            return c;
        c.Description = ChildText(node, "description");
        c.Uvalue = StrToReal(ChildText(node, "u_value"));
        const int frameType = StrToIntDefault(ChildText(node, "frame_type").trimmed(), false);
        c.Glass = QuorvXMLGlassOfCode(frameType);
        c.Frame = QuorvFrameOfCode(frameType);
        return c;
    }
    const int at = m_dfaIndex.value(ID, -1);
    if (at < 0)
        return c;
    const QString glazing = m_dfaLines.value(at + 1);
    c.Description = Field(m_dfaLines[at], 3);
    c.Uvalue = GetDelimitedFieldAsReal(glazing, kComma, m_dfaVersion >= 10.4 ? 16 : 15);
    c.Frame = QuorvFrameOfCode(GetDelimitedFieldAsInt(m_dfaLines.value(at + 2), kComma, 4));
    const QString gasLine = m_dfaLines.value(at + 6);
    const QString gas = Field(gasLine, 1).toUpper();
    const bool heavierGas = gas != QStringLiteral("NOGAS") && gas != QStringLiteral("AIR");
    c.Glass = QuorvTextGlassOfCode(GetDelimitedFieldAsInt(glazing, kComma, 12), heavierGas);
    double gap = GetDelimitedFieldAsReal(gasLine, kComma, 2);
    if (gap < 1)
        gap *= 1000; // written in metres
    c.Gap = QuorvGapOfWidth(gap);
    c.GapDescription = FormatFixed(gap, 1);
    return c;
}

const QuorvModelRoom* QuorvModel::roomNamed(const QString& Name) const {
    return m_roomsByName.value(Name, nullptr);
}

void QuorvModel::indexRooms() {
    m_roomsByName.clear();
    for (const QuorvModelRoom& room : Rooms)
        if (!m_roomsByName.contains(room.Name))
            m_roomsByName.insert(room.Name, &room);
}
