/*
 * Turns the fields the caller has set into one text report and commits it as a file. The folder is
 * settled first, then the name, the heading lines, the details, the attachment lines and the file
 * copies. Failure reaches the caller in two ways: an exception when there is no folder, and false
 * when the file could not be committed.
 */
#include "core/support/TMantisSend.h"

#include "core/Logging.h"
#include "core/files/TextFileReader.h"
#include "core/files/TextFileWriter.h"
#include "core/seams/Clock.h"
#include "core/support/CrashReports.h"
#include "core/support/SystemFactSources.h"
#include "core/support/VersionInfo.h"

bool TMantisSend::MantisUpload() {
    QString error;
    const QString folder = PrivateReportFolder(&error);
    if (folder.isEmpty())
        throw EMantisSend(("No private folder for reports: " + error).toStdString());

    // The file name plays no part in the version text, which comes from the compiled-in record.
    const TVersionInfo version(QString{});
    m_reportFileName = NewReportFileName(folder, QStringLiteral("problem"));
    TextFileWriter report(m_reportFileName);
    report.writeLine(QStringLiteral("Calvix report of a handled problem"));
    report.writeLine(QStringLiteral("Time - %1").arg(Now().toString(Qt::ISODate)));
    if (!FSendBoxTitle.isEmpty())
        report.writeLine(QStringLiteral("Title - %1").arg(FSendBoxTitle));
    report.writeLine(QStringLiteral("Summary - %1").arg(FExceptMsg));
    report.writeLine(QStringLiteral("Product version - %1")
                         .arg(version.StringValue(TBaseVersionInfo::FileVersion)));
    report.writeLine(
        QStringLiteral("Operating System - %1").arg(CurrentSystemFactSources().OperatingSystem()));
    report.writeLine(QString());
    report.writeLine(QStringLiteral("Description"));
    // The details go out as a single writeLine() call with the line ends already inside; an empty
    // list leaves one blank line under the heading.
    report.writeLine(FDetails.join(QStringLiteral("\r\n")));
    report.writeLine(QString());
    for (const QString& line : ReportAttachmentLines())
        report.writeLine(line);
    for (const QString& file : FAdditionalFiles) {
        report.writeLine(QString());
        report.writeLine(QStringLiteral("Attached file - %1").arg(file));
        TextFileReader reader(file);
        // An unreadable file does not fail the report: its error text is noted under its heading
        // and the loop goes on to the next file.
        if (reader.error() != 0)
            report.writeLine(QStringLiteral("(not readable: %1)").arg(reader.errorString()));
        while (!reader.atEnd())
            report.writeLine(reader.readLine());
    }
    // The writeLine() results are not looked at above, so this is the one place that decides
    // success.
    if (!report.commit()) {
        qCWarning(lcCore).noquote()
            << QStringLiteral("Report \"%1\" could not be written to %2: %3")
                   .arg(FExceptMsg, m_reportFileName, report.errorString());
        // Cleared only after the log line has used it, so that ReportFileName() does not name a
        // report that was not written.
        m_reportFileName.clear();
        return false;
    }
    qCWarning(lcCore).noquote()
        << QStringLiteral("Report \"%1\" kept in %2").arg(FExceptMsg, m_reportFileName);
    return true;
}
