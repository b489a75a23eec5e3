#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Reports of crashes and handled problems are text files in the user's own
// private folder; nothing leaves the machine.

// The open project as a report describes it.
struct ReportProjectFacts {
    QString FileName;
    QString Description;
};
// Gives the open project's facts, nothing while no project exists. The
// program installs it at start; without one, reports carry no project lines.
using ReportProjectSource = std::function<std::optional<ReportProjectFacts>()>;
void SetReportProjectSource(ReportProjectSource source);

// The attachment describing the program's data folders, the open project and
// the regional setting: "Kivo DATA" and its lines, in order.
QStringList ReportAttachmentLines();

// The private report folder below the user's data folder, made with mode
// 0700 when missing. Empty (and error set) when it cannot be made, is a link,
// is not the user's own or cannot be made private.
QString PrivateReportFolder(QString* error = nullptr);

// A new file name in folder for a report of the given kind ("crash",
// "problem"), unique to the process and the moment.
QString NewReportFileName(const QString& folder, const QString& kind);
