/*
 * Turns each step of a lodgement into one set of column values and hands it to the database as a
 * single append or update, whose result goes back to the caller unchanged.
 */
#include "epc/lodgement/database/LodgementRows.h"

namespace {

// Indexed by the value of EpcDocument, so the order must follow that enum: FinalPdf is 2 and picks
// EPC_PDF.
const char16_t* const kBinaryColumns[] = {u"SAP05-ReportXML", u"DrafteEPC_PDF", u"EPC_PDF",
                                          u"Kivo_CXPFile"};

} // namespace

EpcAppendResult AppendEpcRequest(TTableContForm& Database, const EpcRequestStart& Start,
                                 const EPCRecord& Record) {
    EpcRowValues row;
    row.set(u"UPRN", Start.UPRN);
    row.set(u"DwellingNameWithinCXPProject", Start.DwellingNameWithinCXPProject);
    row.set(u"Kivo_CXPFileName", Start.Kivo_CXPFileName);
    row.set(u"ApprovalCompanyID", Start.ApprovalCompanyID);
    SaveEPCRecord(Record, row);
    return Database.appendRow(row);
}

EpcDatabaseResult StoreRrnAndDocument(TTableContForm& Database, qint64 EpcId, const QString& Rrn,
                                      const QByteArray& Document) {
    EpcRowValues row;
    row.set(u"EPCReferenceNumber", Rrn);
    // Document must be valid UTF-8, because fromUtf8 replaces malformed sequences and the stored
    // text would then differ from the bytes.
    row.set(u"SAP05-ReportXML", QString::fromUtf8(Document));
    return Database.updateRow(EpcId, row);
}

EpcDatabaseResult StoreRequestDocument(TTableContForm& Database, qint64 EpcId, EpcDocument Document,
                                       const QByteArray& Bytes) {
    EpcRowValues row;
    const QStringView column = kBinaryColumns[static_cast<int>(Document)];
    // Only the XML is stored as text; for the others a null array becomes an empty, non-null one.
    if (Document == EpcDocument::ReportXml)
        row.set(column, QString::fromUtf8(Bytes));
    else
        row.set(column, Bytes.isNull() ? QByteArray("") : Bytes);
    return Database.updateRow(EpcId, row);
}

EpcDatabaseResult RecordLodgementReply(TTableContForm& Database, qint64 EpcId,
                                       const ServiceResult& Reply) {
    // The default result counts as success, so ok() does not prove that a reply was recorded.
    if (!Reply.Replied)
        return {};
    EpcRowValues row;
    row.set(u"Status", ServiceResponseOK(Reply.StatusCode) ? 11 : 12);
    row.set(u"UploadResultID", Reply.StatusCode);
    row.set(u"UploadResultText",
            Reply.ErrorText.isEmpty() ? QStringLiteral("None") : Reply.ErrorText);
    return Database.updateRow(EpcId, row);
}
