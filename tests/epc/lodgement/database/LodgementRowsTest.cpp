/*
 * Takes a request row through append, read back, RRN and document storage and reply, once for each
 * kind of reply, and compares the stored columns after each pass. Each pass appends its own row to
 * the same open database, so a result left by an earlier reply can't satisfy a later check. A
 * further row then carries an archive document and is deleted, which leaves the rows of the passes
 * to be counted.
 */
#include "epc/lodgement/database/LodgementRows.h"

#include "tests/epc/lodgement/database/EpcDatabaseFixture.h"

// The lodgement's calling order: the row with status 1 and the record, the record read back by
// EPC_ID, the RRN and document stored before the post, then the reply.
TEST_F(EpcDatabaseTest, ALodgementsRowFromRequestToReply) {
    ASSERT_TRUE(m_database.open(m_file).ok());
    EPCRecord record;
    record.HouseType = QStringLiteral("Detached house");
    // Differs from the RRN stored later, so the final check on EPCReferenceNumber fails if the row
    // still holds the record's own value.
    record.EPCReferenceNumber = QStringLiteral("0000-0000-0000-0000-0000");
    record.BaseSAPValue = 68.5;
    const EpcRequestStart start{QStringLiteral("UPRN-100023336956"), QStringLiteral("Plot 4"),
                                QStringLiteral("/home/a/estate.CXP"), 1};
    struct Case {
        const char* Name;
        ServiceResult Reply;
        int Status;
        int Code;
        const char* Text;
    };
    ServiceResult ok;
    ok.Replied = true;
    ok.StatusCode = 200;
    ServiceResult refused;
    refused.Replied = true;
    refused.StatusCode = 500;
    refused.ErrorText = QStringLiteral("Schema error");
    ServiceResult lost;
    lost.Failure = ServiceFailure::NoConnection;
    // A lost reply must leave the row as appended, with status 1, code 0 and no text. An answered
    // one moves it to 11 or 12 and keeps the HTTP code, and a refusal keeps its ErrorText too.
    const Case cases[] = {{"lodged", ok, 11, 200, "None"},
                          {"refused", refused, 12, 500, "Schema error"},
                          {"no reply", lost, 1, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const EpcAppendResult added = AppendEpcRequest(m_database, start, record);
        ASSERT_TRUE(added.ok());
        EPCRecord loaded;
        ASSERT_TRUE(m_database.LoadEPCRecord(added.EpcId, loaded).ok());
        EXPECT_EQ(loaded.HouseType, record.HouseType);
        EXPECT_EQ(loaded.BaseSAPValue, 68.5);
        // The ŷ is outside ASCII, so a lossy text conversion on the way in or out would break the
        // byte comparison below.
        const QByteArray xml("<SAP-Report>Tŷ</SAP-Report>");
        ASSERT_TRUE(StoreRrnAndDocument(m_database, added.EpcId,
                                        QStringLiteral("3704-7072-0765-4321-0002"), xml)
                        .ok());
        ASSERT_TRUE(RecordLodgementReply(m_database, added.EpcId, c.Reply).ok());
        const EpcRowReadResult row = m_database.readRow(added.EpcId);
        EXPECT_EQ(row.Row.Status, c.Status);
        EXPECT_EQ(row.Row.UploadResultID, c.Code);
        EXPECT_EQ(row.Row.UploadResultText, QString::fromLatin1(c.Text));
        EXPECT_EQ(row.Row.UPRN, start.UPRN);
        EXPECT_EQ(row.Row.DwellingNameWithinCXPProject, start.DwellingNameWithinCXPProject);
        EXPECT_EQ(row.Row.Kivo_CXPFileName, start.Kivo_CXPFileName);
        EXPECT_EQ(row.Row.ApprovalCompanyID, 1);
        EXPECT_EQ(row.Row.EPCReferenceNumber, QStringLiteral("3704-7072-0765-4321-0002"));
        EXPECT_EQ(m_database.readDocument(added.EpcId, EpcDocument::ReportXml).Bytes, xml);
    }
    const qint64 archived = AppendEpcRequest(m_database, start, record).EpcId;
    ASSERT_TRUE(StoreRequestDocument(m_database, archived, EpcDocument::ProjectArchive,
                                     QByteArray("PK\x05\x06", 4))
                    .ok());
    EXPECT_EQ(m_database.readDocument(archived, EpcDocument::ProjectArchive).Bytes,
              QByteArray("PK\x05\x06", 4));
    // No RRN could be made: the row goes again.
    EXPECT_TRUE(m_database.deleteRow(archived).ok());
    // Three rows from the cases plus the archive row, less the deleted one: 3 + 1 - 1 = 3.
    EXPECT_EQ(m_database.rowCount(), 3);
}
