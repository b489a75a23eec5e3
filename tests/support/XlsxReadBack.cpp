/*
 * Unpacks two members of the workbook, each with its own unzip run, and parses them as XML
 * streams. The shared strings are read before the sheet, because a text cell holds just an index
 * into them. Failures go to gtest as non-fatal ones, so the caller still gets a map, possibly
 * empty.
 */
#include "tests/support/XlsxReadBack.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// One member of a zip file, through "unzip -p".
QByteArray zipMember(const QString& unzip, const QString& zipPath, const QString& member) {
    QProcess process;
    process.start(unzip, {QStringLiteral("-p"), zipPath, member});
    // The limit is 30 seconds. On failure the empty result is parsed all the same, so an
    // unreadable sheet also fails the parse check in ReadSheet.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "unzip failed for " << member.toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

// Keeps file order, since a cell's index is a position in this list.
QStringList sharedStrings(const QByteArray& xml) {
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            strings.append(reader.readElementText());
    }
    return strings;
}

} // namespace

QString UnzipProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("unzip"));
}

QMap<QString, SheetCell> ReadFirstSheet(const QString& Unzip, const QString& WorkbookPath) {
    return ReadSheet(Unzip, WorkbookPath, 1);
}

QMap<QString, SheetCell> ReadSheet(const QString& Unzip, const QString& WorkbookPath, int Number) {
    const QStringList strings =
        sharedStrings(zipMember(Unzip, WorkbookPath, QStringLiteral("xl/sharedStrings.xml")));
    const QByteArray xml =
        zipMember(Unzip, WorkbookPath, QStringLiteral("xl/worksheets/sheet%1.xml").arg(Number));
    QMap<QString, SheetCell> cells;
    QXmlStreamReader reader(xml);
    QString address;
    SheetCell cell;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("c")) {
            address = reader.attributes().value(QLatin1String("r")).toString();
            // Starts afresh, so that no value or flag of the previous cell carries over.
            cell = SheetCell();
            cell.IsText = reader.attributes().value(QLatin1String("t")) == QLatin1String("s");
        } else if (reader.isStartElement() && reader.name() == QLatin1String("f")) {
            cell.HasFormula = true;
        } else if (reader.isStartElement() && reader.name() == QLatin1String("v")) {
            const QString value = reader.readElementText();
            // With t="s" a value of 3 takes the fourth string; an index out of range gives an
            // empty text.
            cell.Value = cell.IsText ? strings.value(value.toInt()) : value;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("c")) {
            // Stored at the end tag, when formula and value are both known; a cell without a value
            // is stored too, with an empty Value.
            cells.insert(address, cell);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return cells;
}
