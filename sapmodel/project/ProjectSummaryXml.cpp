/*
 * Builds the project summary in memory and saves it in one atomic step. ProjectSummaryXml walks
 * the buildings, lets the handlers registered for each building type supply the results, and
 * passes each text through XmlEscaped before it goes into a line. WriteProjectSummaryXml hands the
 * finished bytes to AtomicFileSave and logs a failure instead of throwing.
 */
#include "sapmodel/project/ProjectSummaryXml.h"

#include "core/files/AtomicFileSave.h"
#include "sapmodel/SapModelLogging.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QStringList>

namespace {

// Characters an XML 1.0 document can hold.
bool IsXmlChar(char32_t c) {
    // Below 0x20 only tab, line feed and carriage return pass; the surrogate range and 0xFFFE and
    // 0xFFFF are left out.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QString XmlEscaped(const QString& Text) {
    QString escaped;
    escaped.reserve(Text.size());
    // Goes by whole code points, since a character above 0xFFFF takes two QChars and would be
    // tested in halves. Each is looked at once, so the "&" of an entity just written is not
    // escaped again.
    for (const char32_t c : Text.toUcs4()) {
        switch (c) {
        case U'&':
            escaped += QLatin1String("&amp;");
            break;
        case U'<':
            escaped += QLatin1String("&lt;");
            break;
        case U'>':
            escaped += QLatin1String("&gt;");
            break;
        case U'"':
            escaped += QLatin1String("&quot;");
            break;
        case U'\'':
            escaped += QLatin1String("&apos;");
            break;
        default:
            if (IsXmlChar(c))
                escaped += QString::fromUcs4(&c, 1);
        }
    }
    return escaped;
}

QByteArray ProjectSummaryXml(TUvalueAndSAPProject& Project) {
    QStringList lines;
    // One placeholder to a string: a "%1" typed into a description is inserted after the search
    // and stays as text.
    lines << QStringLiteral("<CalvixProject name=\"%1\">")
                 .arg(XmlEscaped(Project.ProjectDescription));
    const BuildingList* buildings = Project.Buildings.get();
    // A project without a building list still gives the root element, with nothing inside.
    for (int i = 0; buildings && i < buildings->count(); ++i) {
        TBuilding& building = *buildings->object(i);
        const BuildingKindHandlers* kind = BuildingKindHandlersOf(building.BuildingType);
        // A dwelling is also passed over when its building type has no handlers or these offer no
        // summary.
        if (!building.asSap2012Dwelling() || !kind || !kind->summary)
            continue;
        const std::optional<SustainableHomesSummary> summary = kind->summary(building);
        if (!summary)
            continue;
        lines << QStringLiteral("<SAP990Dwelling>")
              << QStringLiteral("<Name>%1</Name>").arg(XmlEscaped(building.BuildingDescription))
              << QStringLiteral("<CSHReduction>%1</CSHReduction>")
                     .arg(XmlEscaped(summary->CSHReduction))
              << QStringLiteral("<CSHLevelString>%1</CSHLevelString>")
                     .arg(XmlEscaped(summary->CSHLevelString))
              << QStringLiteral("<CSHLevel>%1</CSHLevel>").arg(summary->CSHLevel)
              << QStringLiteral("</SAP990Dwelling>");
    }
    lines << QStringLiteral("</CalvixProject>");
    // join puts line ends only between lines, so the last one is added here.
    QString text = lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    // One character from 0x80 up, such as "é" (0xE9), turns the whole file to UTF-8 behind the
    // three mark bytes.
    return ascii ? text.toLatin1() : QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool WriteProjectSummaryXml(TUvalueAndSAPProject& Project, const QString& FileName) {
    AtomicFileSave save(FileName);
    // commit runs only after a complete write.
    if (save.write(ProjectSummaryXml(Project)) && save.commit())
        return true;
    qCWarning(lcProjectFile).noquote()
        << "Writing the project summary" << FileName << "failed:" << save.errorString();
    return false;
}
