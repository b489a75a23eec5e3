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

// A model never needs a document type definition, and without one no entity can be declared, so
// nothing is fetched or expanded beyond the five predefined entities.
const QString kDTDRefused =
    QStringLiteral("it holds a document type definition, which is not read");

// The XML model read in one pass of a stream reader, as the document's nodes would give it: the
// first child of each name counts, and an element's text is that of every element under it,
// a text of spacing alone left out unless it is a CDATA section.
class QuorvXMLModelReader {
public:
    // Reads the device as it goes, a block at a time: the file is never held whole, nor its
    // text decoded whole.
    explicit QuorvXMLModelReader(QIODevice* Device) : r(Device) {}

    // Reads the whole document; empty when it is well-formed and holds no document type
    // definition, the reason otherwise.
    QString read() {
        while (next()) {
            if (r.tokenType() == QXmlStreamReader::StartElement) {
                readModel();
                break;
            }
        }
        while (next()) {
        }
        if (dtd)
            return kDTDRefused;
        if (r.hasError())
            return QStringLiteral("line %1: %2").arg(r.lineNumber()).arg(r.errorString());
        return {};
    }

    bool HasOrientation = false;
    double Angle = 0;
    std::vector<QuorvModelRoom> Rooms;
    QHash<QString, QuorvConstruction> Opaque;
    QHash<QString, QuorvConstruction> Glazed;

private:
    // The next token; false at the end, on an error or at a document type definition.
    bool next() {
        if (dtd || r.atEnd())
            return false;
        if (r.readNext() == QXmlStreamReader::DTD)
            dtd = true;
        return !dtd && !r.hasError() && r.tokenType() != QXmlStreamReader::EndDocument;
    }

    // Calls Child for each child element of the current element (its end consumed after), which
    // must read the child up to its end.
    template <typename ChildFunction> void forEachChild(ChildFunction&& Child) {
        while (next()) {
            if (r.tokenType() == QXmlStreamReader::EndElement)
                return;
            if (r.tokenType() == QXmlStreamReader::StartElement)
                Child(r.qualifiedName().toString());
        }
    }

    // Reads the current element up to its end, however deeply nested, without recursion.
    void skip() {
        int depth = 0;
        while (next()) {
            if (r.tokenType() == QXmlStreamReader::StartElement)
                ++depth;
            else if (r.tokenType() == QXmlStreamReader::EndElement && depth-- == 0)
                return;
        }
    }

    // The text of the current element, read up to its end.
    QString text() {
        QString t;
        int depth = 0;
        while (next()) {
            const QXmlStreamReader::TokenType token = r.tokenType();
            if (token == QXmlStreamReader::StartElement)
                ++depth;
            else if (token == QXmlStreamReader::EndElement && depth-- == 0)
                break;
            else if (token == QXmlStreamReader::Characters && !r.isWhitespace() &&
                     (r.isCDATA() || !r.text().trimmed().isEmpty()))
                t += r.text();
        }
        return t;
    }

    // The texts of the current element's children, the first of each name.
    QuorvXMLChildTexts childTexts() {
        QuorvXMLChildTexts texts;
        forEachChild([&](const QString& Name) {
            if (texts.contains(Name))
                skip();
            else
                texts.insert(Name, text());
        });
        return texts;
    }

    void readModel() {
        bool angle = false, rooms = false, constructions = false;
        forEachChild([&](const QString& Name) {
            if (Name == u"orient_angle" && !angle) {
                angle = HasOrientation = true;
                Angle = StrToReal(text());
            } else if (Name == u"rooms" && !rooms) {
                rooms = true;
                forEachChild([this](const QString&) { readRoom(); });
            } else if (Name == u"constructions" && !constructions) {
                constructions = true;
                readConstructions();
            } else
                skip();
        });
    }

    void readRoom() {
        QuorvXMLChildTexts texts;
        std::vector<std::unique_ptr<TQuorvRoomElementRecord>> sides[2]; // external, internal
        bool sideRead[2] = {false, false};
        forEachChild([&](const QString& Name) {
            const int side = Name == u"external" ? 0 : Name == u"internal" ? 1 : -1;
            if (side >= 0 && !sideRead[side]) {
                sideRead[side] = true;
                forEachChild([&](const QString& Surface) {
                    sides[side].push_back(
                        std::make_unique<TQuorvXMLRoomElement>(Surface, childTexts(), side == 1));
                });
            } else if (side >= 0 || texts.contains(Name))
                skip();
            else
                texts.insert(Name, text());
        });
        auto record = std::make_unique<TQuorvXMLRoom>(texts);
        const QString group = record->getGroupNameAKATheDwellingThisRoomBelongsTo();
        if (!IsDwellingScheme(texts.value(QStringLiteral("grouping_scheme_name"))) ||
            group == QStringLiteral("OTHER"))
            return;
        QuorvModelRoom room;
        room.Name = record->getQuorvRoomName();
        room.Group = group;
        room.Storey = record->Storey;
        for (auto& side : sides)
            for (auto& surface : side)
                room.Surfaces.push_back(std::move(surface));
        room.Record = std::move(record);
        Rooms.push_back(std::move(room));
    }

    void readConstructions() {
        bool opaque = false, glazed = false;
        forEachChild([&](const QString& Name) {
            if (Name == u"opaque" && !opaque) {
                opaque = true;
                readConstructionList(Opaque, XMLOpaqueConstruction);
            } else if (Name == u"glazed" && !glazed) {
                glazed = true;
                readConstructionList(Glazed, XMLGlazedConstruction);
            } else
                skip();
        });
    }

    // The constructions of a list by their element names, the first of each name.
    void readConstructionList(QHash<QString, QuorvConstruction>& List,
                              QuorvConstruction (*Make)(const QuorvXMLChildTexts&)) {
        forEachChild([&](const QString& ID) {
            const QuorvXMLChildTexts texts = childTexts();
            if (!List.contains(ID))
                List.insert(ID, Make(texts));
        });
    }

    static QuorvConstruction XMLOpaqueConstruction(const QuorvXMLChildTexts& Texts) {
        QuorvConstruction c;
        c.Description = Texts.value(QStringLiteral("description"));
        c.Uvalue = StrToReal(Texts.value(QStringLiteral("u_value")));
        c.HeatCap = StrToReal(Texts.value(QStringLiteral("thermal_mass_cm")));
        return c;
    }

    static QuorvConstruction XMLGlazedConstruction(const QuorvXMLChildTexts& Texts) {
        QuorvConstruction c;
        c.Description = Texts.value(QStringLiteral("description"));
        c.Uvalue = StrToReal(Texts.value(QStringLiteral("u_value")));
        const int frameType =
            StrToIntDefault(Texts.value(QStringLiteral("frame_type")).trimmed(), false);
        c.Glass = QuorvXMLGlassOfCode(frameType);
        c.Frame = QuorvFrameOfCode(frameType);
        return c;
    }

    QXmlStreamReader r;
    bool dtd = false;
};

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
    QuorvXMLModelReader reader(&file);
    const QString problem = reader.read();
    // A file that could not be read whole is a read error, whatever the part read held.
    if (file.error() != QFileDevice::NoError)
        return refuse(file.error(),
                      QStringLiteral("Error %1 loading Quorv model file %2 from disk.")
                          .arg(static_cast<int>(file.error()))
                          .arg(FileName));
    if (!problem.isEmpty())
        return refuse(
            kQuorvMalformedModel,
            QStringLiteral("The Quorv model file %1 cannot be read: %2.").arg(FileName, problem));
    HasOrientation = reader.HasOrientation;
    BuildingFaces = AngleToOrientation(reader.Angle);
    m_opaque = std::move(reader.Opaque);
    m_glazed = std::move(reader.Glazed);
    Rooms = std::move(reader.Rooms);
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
        // Looked at in place: only the lines kept are copied out of the file's text.
        const QStringView line = reader.readLineView();
        const QStringView trimmed = line.trimmed();
        if (trimmed.compare(u"END", Qt::CaseInsensitive) == 0) {
            ended = true;
            break;
        }
        if (trimmed.isEmpty())
            continue;
        const QStringView kind = GetDelimitedFieldView(line, kComma, 1).trimmed();
        if (kind == u"ORIENT") {
            HasOrientation = true;
            BuildingFaces =
                AngleToOrientation(StrToReal(GetDelimitedFieldView(line, kComma, 2).trimmed()));
            continue;
        }
        if (kind == u"ROOM") {
            QuorvRoomHeaderSection header;
            header[0] = line.toString();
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
                std::make_unique<TQuorvRoomElement>(line.toString()));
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
        return m_opaque.contains(ID);
    const int at = m_dfaIndex.value(ID, -1);
    return at >= 0 && at + 1 < m_dfaLines.size();
}

bool QuorvModel::definesGlazed(const QString& ID) const {
    if (IsXMLModel)
        return m_glazed.contains(ID);
    const int at = m_dfaIndex.value(ID, -1);
    return at >= 0 && at + 6 < m_dfaLines.size();
}

QuorvConstruction QuorvModel::opaqueConstruction(const QString& ID) const {
    if (IsXMLModel)
        return m_opaque.value(ID);
    if (const auto known = m_opaque.constFind(ID); known != m_opaque.cend())
        return *known;
    return m_opaque.insert(ID, textOpaqueConstruction(ID)).value();
}

QuorvConstruction QuorvModel::textOpaqueConstruction(const QString& ID) const {
    QuorvConstruction c;
    const int at = m_dfaIndex.value(ID, -1);
    if (at < 0)
        return c;
    c.Description = Field(m_dfaLines[at], 3);
    c.Uvalue =
        GetDelimitedFieldAsReal(m_dfaLines.value(at + 1), kComma, m_dfaVersion >= 12 ? 26 : 25);
    return c;
}

QuorvConstruction QuorvModel::glazedConstruction(const QString& ID) const {
    if (IsXMLModel)
        return m_glazed.value(ID);
    if (const auto known = m_glazed.constFind(ID); known != m_glazed.cend())
        return *known;
    return m_glazed.insert(ID, textGlazedConstruction(ID)).value();
}

QuorvConstruction QuorvModel::textGlazedConstruction(const QString& ID) const {
    QuorvConstruction c;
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
