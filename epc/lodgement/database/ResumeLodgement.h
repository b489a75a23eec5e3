#pragma once

#include "epc/lodgement/LodgementWebService.h"
#include "epc/lodgement/database/LocalEpcDatabase.h"
#include "epc/lodgement/database/LodgementRows.h"

#include <cstdint>

enum class Countries : std::uint8_t;

enum class ResumeOutcome : std::uint8_t {
    AlreadyLodged, // the register has the RRN's certificate: status 11, nothing posted
    PostedAgain,   // the stored document was posted again under its RRN (the reply recorded)
    NotResumable,  // the row is not a request left at status 1 with its RRN and document
    NoAnswer,      // the service could not be asked, or the post got no reply: row kept
    DatabaseFailed,
};

struct ResumeLodgementResult {
    ResumeOutcome Outcome = ResumeOutcome::NotResumable;
    // The reply of the post (PostedAgain; NoAnswer after a post).
    ServiceResult Post;
    // What to show when the outcome is not AlreadyLodged or PostedAgain with code 200.
    QString Error;
};

// Finishes the request of a row left at status 1 with its RRN and stored document (a lodgement
// whose post got no reply). It first asks the service for the certificate of the RRN: found,
// the first post went through and the row becomes status 11 without another post; not found,
// the stored document is posted once more under the same RRN (never a new RRN or row) for
// Country. Without an answer nothing is posted and the row stays as it is.
ResumeLodgementResult
ResumeLodgement(TTableContForm& Database, qint64 EpcId, Countries Country,
                const ServiceTransport& Transport = ProgramServiceTransport());
