/*
 * Settles a lodgement whose outcome is unknown in a fixed order: read the row, check it, fetch its
 * document, ask the service for the RRN's certificate, and post only when the service replied
 * without one. Each step returns as soon as it cannot go on, so the post is reached only after the
 * checks before it. A certificate found and a reply to the new post both go back to the row
 * through RecordLodgementReply.
 */
#include "epc/lodgement/database/ResumeLodgement.h"

#include "epc/EpcSettings.h"

namespace {

constexpr int kStatusRequested = 1;
const QString kPlaceholderRrn = QStringLiteral("0000-0000-0000-0000-0000");

ResumeLodgementResult Outcome(ResumeOutcome What, const QString& Error = {}) {
    ResumeLodgementResult result;
    result.Outcome = What;
    result.Error = Error;
    return result;
}

} // namespace

ResumeLodgementResult ResumeLodgement(TTableContForm& Database, qint64 EpcId, Countries Country,
                                      const ServiceTransport& Transport) {
    const EpcRowReadResult read = Database.readRow(EpcId);
    if (!read.ok())
        return Outcome(read.Problem == EpcDatabaseProblem::NoRow ? ResumeOutcome::NotResumable
                                                                 : ResumeOutcome::DatabaseFailed,
                       read.Error);
    const QString rrn = read.Row.EPCReferenceNumber.trimmed();
    // The placeholder counts as no RRN, since no certificate can be asked for under it. The trim
    // above lets a padded or blank value meet the same tests.
    if (read.Row.Status != kStatusRequested || rrn.isEmpty() || rrn == kPlaceholderRrn)
        return Outcome(
            ResumeOutcome::NotResumable,
            QStringLiteral("The EPC request %1 is not waiting for its lodgement.").arg(EpcId));
    const EpcDocumentResult document = Database.readDocument(EpcId, EpcDocument::ReportXml);
    if (!document.ok())
        return Outcome(ResumeOutcome::DatabaseFailed, document.Error);
    if (document.Bytes.isEmpty())
        return Outcome(
            ResumeOutcome::NotResumable,
            QStringLiteral("The EPC request %1 holds no lodgement document.").arg(EpcId));

    const LodgedEpcUrlResult lodged = GetLodgedEPCURL(rrn, Transport);
    // This test must come before the one on Url: an unanswered request could otherwise pass for a
    // certificate not found, and the document would be posted a second time.
    if (!lodged.Request.Replied)
        return Outcome(ResumeOutcome::NoAnswer,
                       QStringLiteral("Whether the EPC %1 has been lodged could not be found out "
                                      "(%2). Nothing was posted; try again later.")
                           .arg(rrn, lodged.Request.ErrorText));
    if (!lodged.Url.isEmpty()) {
        ServiceResult found = lodged.Request;
        found.ErrorText.clear();
        if (const EpcDatabaseResult recorded = RecordLodgementReply(Database, EpcId, found);
            !recorded.ok())
            return Outcome(ResumeOutcome::DatabaseFailed, recorded.Error);
        return Outcome(ResumeOutcome::AlreadyLodged);
    }

    ResumeLodgementResult result;
    result.Post = LodgeSAPReport(QString::fromUtf8(document.Bytes), gEpc.GlobalInstallationFlavour,
                                 Country, Transport);
    if (!result.Post.Replied) {
        result.Outcome = ResumeOutcome::NoAnswer;
        result.Error = QStringLiteral("The lodgement of the EPC %1 got no reply (%2). The request "
                                      "was kept; try again later.")
                           .arg(rrn, result.Post.ErrorText);
        return result;
    }
    // The reply is recorded whatever its status code. If recording fails the post has already
    // happened, so result.Post still carries the reply to the caller.
    if (const EpcDatabaseResult recorded = RecordLodgementReply(Database, EpcId, result.Post);
        !recorded.ok()) {
        result.Outcome = ResumeOutcome::DatabaseFailed;
        result.Error = recorded.Error;
        return result;
    }
    result.Outcome = ResumeOutcome::PostedAgain;
    // PostedAgain tells that a reply came and was recorded, not that it was a success; a refusal
    // shows in Error.
    if (!ServiceResponseOK(result.Post.StatusCode))
        result.Error = result.Post.ErrorText;
    return result;
}
