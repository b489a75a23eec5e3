#pragma once

#include <QString>
#include <QStringList>

struct ContactDetails;

// What running the desktop's mail program gave: whether it could be started, its exit code, and
// the reason it could not be started.
struct MailProgramRun {
    bool Started = false;
    int ExitCode = 0;
    QString Error;
};

// Runs a program with an argument list (never through a shell). The GUI installs the one that
// starts the desktop's mail program; tests install a recording fake. None installed: nothing is
// started and the run reports that no mail program is there.
class MailProgram {
public:
    virtual ~MailProgram() = default;
    virtual MailProgramRun Run(const QString& Program, const QStringList& Arguments) = 0;
};
void SetMailProgram(MailProgram* Program);
MailProgram* InstalledMailProgram();

// The program a message is handed to: the freedesktop mail opener.
inline const QString MailOpenerProgram = QStringLiteral("xdg-email");

// The opener's arguments: the subject, the body, the attachment when there is one, then the
// address, each one argument whatever blanks or quotes it holds.
QStringList MailOpenerArguments(const ContactDetails& Details, const QString& Attachment);

// Hands a message with the PDF (attached only when the file exists) to the desktop's mail
// program, where the user sends it; the message to show: 'Mail to "%s" has been handed to your
// mail program.' (Handed) when the opener ended with 0, else 'Send mail failed : "%s".' with the
// reason. An address that is empty or begins with "-" (which the opener would read as an option) is
// refused and nothing is started.
struct MailHandOverResult {
    bool Handed = false;
    QString Message;
};
MailHandOverResult HandMailToProgram(const ContactDetails& Details, const QString& PdfFile,
                                     MailProgram* Program);
