#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// Raised by TMantisSend::MantisUpload when there is no private folder to keep
// the report in.
class EMantisSend : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A report of a handled problem: a message, detail lines and copies of files.
// Nothing is sent anywhere: MantisUpload writes the report into the private
// report folder (CrashReports.h) and logs its name.
class TMantisSend {
public:
    QStringList& AdditionalFiles() { return FAdditionalFiles; }
    const QStringList& AdditionalFiles() const { return FAdditionalFiles; }
    QStringList& Details() { return FDetails; }
    const QStringList& Details() const { return FDetails; }
    void SetDetails(const QStringList& details) { FDetails = details; }
    const QString& ExceptMsg() const { return FExceptMsg; }
    void SetExceptMsg(const QString& message) { FExceptMsg = message; }
    const QString& SendBoxTitle() const { return FSendBoxTitle; }
    void SetSendBoxTitle(const QString& title) { FSendBoxTitle = title; }

    // Writes the report: summary, details joined with CRLF, the product
    // version, the operating system, the attachment lines and a copy of each
    // additional file. True when it was written; the report's name is
    // ReportFileName() then. Raises EMantisSend without a private folder.
    bool MantisUpload();
    const QString& ReportFileName() const { return m_reportFileName; }

private:
    QStringList FAdditionalFiles;
    QStringList FDetails;
    QString FExceptMsg;
    QString FSendBoxTitle;
    QString m_reportFileName;
};
