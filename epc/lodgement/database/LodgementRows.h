#pragma once

#include "epc/lodgement/LodgementWebService.h"
#include "epc/lodgement/database/LocalEpcDatabase.h"

// The row of one EPC request through a lodgement: appended with status 1 before anything is
// sent, given its RRN and document before the post, and the reply recorded after it (or
// deleted again when no RRN could be made, with TTableContForm::deleteRow).

// What a lodgement puts in its new row besides the EPC record.
struct EpcRequestStart {
    QString UPRN;
    QString DwellingNameWithinCXPProject;
    QString Kivo_CXPFileName; // the project file's full name
    int ApprovalCompanyID = 0;
};

// A new row with the start's columns, Status 1 and the record's summary columns, in one
// transaction; its EPC_ID comes back.
EpcAppendResult AppendEpcRequest(TTableContForm& Database, const EpcRequestStart& Start,
                                 const EPCRecord& Record);

// The RRN and the lodgement document (its UTF-8 bytes, stored as text) of the request, in one
// transaction, before the document is posted.
EpcDatabaseResult StoreRrnAndDocument(TTableContForm& Database, qint64 EpcId, const QString& Rrn,
                                      const QByteArray& Document);

// One of the request's binary documents (the draft or final certificate PDF, the project
// archive).
EpcDatabaseResult StoreRequestDocument(TTableContForm& Database, qint64 EpcId, EpcDocument Document,
                                       const QByteArray& Bytes);

// What a lodgement's reply does to its row: Status 11 for reply code 200, else 12, the code in
// UploadResultID and the error text ("None" when there is none) in UploadResultText. A post
// that got no reply leaves the row as it is (status 1, its RRN and document kept), since the
// document may have arrived.
EpcDatabaseResult RecordLodgementReply(TTableContForm& Database, qint64 EpcId,
                                       const ServiceResult& Reply);
