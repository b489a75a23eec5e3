/*
 * Drives the xmllint program to check XML documents against the staged schemas and to bring them
 * to canonical form. LodgesAs is the full path: it looks up the entry XSD in the JSON map,
 * validates the document, then compares its root with the one the entry file calls for.
 * SchemaErrors and MatchSchemaErrors work afterwards on the text xmllint left in an XsdValidation.
 * Nothing is cached between calls, and the folder found by EpcSchemasFolder is both the base of
 * the file lookups and the working directory of xmllint, so entry paths stay relative to it.
 */
#include "tests/epc/support/XsdValidation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {

// The defaults describe a run that never began. Started with ExitCode -1 stands for one that was
// killed on timeout or crashed.
struct ProcessOutput {
    bool Started = false;
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// Runs xmllint with Arguments in the schemas folder, Input on its standard input.
ProcessOutput RunXmllint(const QStringList& Arguments, const QByteArray& Input) {
    ProcessOutput result;
    QProcess process;
    process.setWorkingDirectory(EpcSchemasFolder());
    process.start(QStringLiteral("xmllint"), Arguments);
    if (!process.waitForStarted(10000))
        return result;
    result.Started = true;
    process.write(Input);
    // Closing the channel gives xmllint its end of input; without it the process would go on
    // waiting for more until the timeout below.
    process.closeWriteChannel();
    // After two minutes the process is killed and waited for, so none is left running. The result
    // then keeps ExitCode -1 and empty output, which callers take as a failure.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // The exit code means nothing after a crash, so a crash is reported as -1 and cannot pass for
    // success.
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Out = process.readAllStandardOutput();
    result.Err = process.readAllStandardError();
    return result;
}

// The namespace and local name of a document's root element.
void RootOf(const QByteArray& Document, QString& Namespace, QString& LocalName) {
    QXmlStreamReader reader(Document);
    // Stops at the first start tag, past any declaration or comments. A parse error also ends the
    // loop, and then both strings stay as the caller gave them.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (reader.isStartElement()) {
        Namespace = reader.namespaceUri().toString();
        LocalName = reader.name().toString();
    }
}

} // namespace

QString EpcSchemasFolder() {
    const QString folder = QStringLiteral(CALVIX_SHARED_DATA "/epc-schemas");
    // Looks for the map file and not just the folder, so a partly staged folder counts as absent.
    return QFileInfo::exists(folder + QStringLiteral("/api/schemas/data/orchestrate.json"))
               ? QDir::cleanPath(folder)
               : QString();
}

bool XmllintAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty();
}

QString XsdSkipReason() {
    if (EpcSchemasFolder().isEmpty())
        return QStringLiteral("the staged register schemas (epc-schemas/) are absent");
    if (!XmllintAvailable())
        return QStringLiteral("xmllint is not installed");
    return {};
}

QString EntryXsdOf(const QString& SchemaName) {
    QFile file(EpcSchemasFolder() + QStringLiteral("/api/schemas/data/orchestrate.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject map = QJsonDocument::fromJson(file.readAll()).object();
    // Invalid JSON, an unknown schema name or a missing key all fall through to an empty string
    // here.
    return map.value(SchemaName).toObject().value(QStringLiteral("schema_path")).toString();
}

XsdRoot ExpectedRootOf(const QString& EntryXsd) {
    XsdRoot root;
    QFile file(EpcSchemasFolder() + u'/' + EntryXsd);
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader reader(&file);
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
        }
        // The reader stands on the schema element, the first of the file; a schema without a
        // targetNamespace gives an empty string.
        root.Namespace = reader.attributes().value(QStringLiteral("targetNamespace")).toString();
    }
    // The report element of each entry file; the Scottish 16.1 report is the certificate.
    const QString base = QFileInfo(EntryXsd).completeBaseName();
    // A path ending in "SAP09-Report.xsd" has the base name "SAP09-Report" and takes the
    // exception; other entry files name their report element themselves.
    root.LocalName = base == QStringLiteral("SAP09-Report")
                         ? QStringLiteral("Energy-Performance-Certificate")
                         : base;
    return root;
}

XsdValidation ValidateAgainstXsd(const QByteArray& Document, const QString& EntryXsd) {
    XsdValidation result;
    const ProcessOutput run =
        RunXmllint({QStringLiteral("--noout"), QStringLiteral("--nonet"),
                    QStringLiteral("--schema"), EntryXsd, QStringLiteral("-")},
                   Document);
    result.Valid = run.Started && run.ExitCode == 0;
    result.Output = QString::fromUtf8(run.Err);
    if (!run.Started)
        result.Output = QStringLiteral("xmllint did not start or did not finish");
    RootOf(Document, result.RootNamespace, result.RootLocalName);
    return result;
}

QList<XsdError> SchemaErrors(const XsdValidation& Validation) {
    // From "Element '{ns}Walls': This element is not expected." it captures "Walls" and the
    // message; the namespace part is optional.
    static const QRegularExpression error(
        QStringLiteral("Schemas validity error : Element '(?:\\{[^}]*\\})?([^']+)': (.*)$"),
        QRegularExpression::MultilineOption);
    QList<XsdError> errors;
    for (auto match = error.globalMatch(Validation.Output); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        errors.append({m.captured(1), m.captured(2)});
    }
    return errors;
}

ListedSchemaErrors MatchSchemaErrors(const XsdValidation& Validation, const QStringList& Expected) {
    ListedSchemaErrors matched;
    for (const XsdError& error : SchemaErrors(Validation)) {
        const QString text = error.Element + QStringLiteral(": ") + error.Message;
        bool listed = false;
        // The loop does not stop at the first hit, so one error can meet several entries that are
        // starts of each other.
        for (const QString& expected : Expected)
            if (text.startsWith(expected)) {
                matched.Listed << expected;
                listed = true;
            }
        if (!listed)
            matched.Unlisted << text;
    }
    matched.Listed.removeDuplicates();
    return matched;
}

testing::AssertionResult LodgesAs(const QByteArray& Document, const QString& SchemaName) {
    const QString entry = EntryXsdOf(SchemaName);
    if (entry.isEmpty())
        return testing::AssertionFailure() << "no entry XSD for " << SchemaName.toStdString();
    const XsdValidation check = ValidateAgainstXsd(Document, entry);
    if (!check.Valid) {
        // The failures without the namespace warnings of the older schemas.
        QStringList lines;
        for (const QString& line : check.Output.split(u'\n'))
            if (line.contains(QStringLiteral("error")) || line.contains(QStringLiteral("fails")))
                lines << line;
        return testing::AssertionFailure()
               << "does not validate against " << entry.toStdString() << ":\n"
               << lines.mid(0, 10).join(u'\n').toStdString();
    }
    // Reached only by a valid document, so a difference here means a valid element that is not the
    // report.
    const XsdRoot expected = ExpectedRootOf(entry);
    if (check.RootNamespace != expected.Namespace || check.RootLocalName != expected.LocalName)
        return testing::AssertionFailure()
               << "the root is {" << check.RootNamespace.toStdString() << "}"
               << check.RootLocalName.toStdString() << ", not {" << expected.Namespace.toStdString()
               << "}" << expected.LocalName.toStdString();
    return testing::AssertionSuccess();
}

QByteArray CanonicalXml(const QByteArray& Document, QString* Error) {
    const ProcessOutput run = RunXmllint(
        {QStringLiteral("--nonet"), QStringLiteral("--c14n"), QStringLiteral("-")}, Document);
    // The output of a failed run is dropped, so a caller cannot compare half a document.
    if (!run.Started || run.ExitCode != 0) {
        if (Error)
            *Error = QString::fromUtf8(run.Err);
        return {};
    }
    return run.Out;
}
