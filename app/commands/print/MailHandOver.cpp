/*
 * Checks a message, turns it into arguments for the mail opener and translates the outcome into a
 * text to show. HandMailToProgram works with the program passed to it and does not read the
 * installed one itself; callers can get that from InstalledMailProgram. Every refusal or failure
 * goes through mailFailed, so Handed is true only at the last return.
 */
#include "app/commands/print/MailHandOver.h"

#include "app/dialogs/TMultiCalcContactDetailsForm.h"
#include "core/ProgramState.h"

#include <QFileInfo>

namespace {

MailProgram* gMailProgram = nullptr;
// Lets a program state reset drop the installed pointer, which this file does not own.
const ProgramState::ResetRegistrar mailRegistrar([] { gMailProgram = nullptr; });

MailHandOverResult mailFailed(const QString& Reason) {
    return {false, QStringLiteral("Send mail failed : \"%1\".").arg(Reason)};
}

} // namespace

void SetMailProgram(MailProgram* Program) {
    gMailProgram = Program;
}

MailProgram* InstalledMailProgram() {
    return gMailProgram;
}

QStringList MailOpenerArguments(const ContactDetails& Details, const QString& Attachment) {
    QStringList arguments = {QStringLiteral("--utf8"), QStringLiteral("--subject"), Details.Subject,
                             QStringLiteral("--body"), Details.Body};
    if (!Attachment.isEmpty())
        arguments << QStringLiteral("--attach") << Attachment;
    arguments << Details.EmailAddress;
    return arguments;
}

MailHandOverResult HandMailToProgram(const ContactDetails& Details, const QString& PdfFile,
                                     MailProgram* Program) {
    // Trimmed before the checks, so leading blanks cannot hide a "-": " -x" is refused as "-x".
    const QString address = Details.EmailAddress.trimmed();
    if (address.isEmpty() || address.startsWith(QLatin1Char('-')))
        return mailFailed(QStringLiteral("not an e-mail address: %1").arg(address));
    if (!Program)
        return mailFailed(QStringLiteral("no mail program is available"));
    ContactDetails message = Details;
    message.EmailAddress = address;
    // A missing file or a folder gives an empty name, and the message goes without an attachment.
    // The path is made absolute so that it does not depend on the opener's working folder.
    const QString attachment =
        QFileInfo(PdfFile).isFile() ? QFileInfo(PdfFile).absoluteFilePath() : QString();
    const MailProgramRun run =
        Program->Run(MailOpenerProgram, MailOpenerArguments(message, attachment));
    // Tested before the exit code, because a run that did not start can still carry the default
    // code 0.
    if (!run.Started)
        return mailFailed(run.Error.isEmpty()
                              ? QStringLiteral("%1 could not be started").arg(MailOpenerProgram)
                              : run.Error);
    if (run.ExitCode != 0)
        return mailFailed(
            QStringLiteral("%1 ended with exit code %2").arg(MailOpenerProgram).arg(run.ExitCode));
    return {true,
            QStringLiteral("Mail to \"%1\" has been handed to your mail program.").arg(address)};
}
