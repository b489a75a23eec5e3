#pragma once

#include "epc/lodgement/LodgementRequestChecks.h"
#include "epc/lodgement/LodgementWebService.h"
#include "epc/lodgement/ReportReferenceNumber.h"
#include "epc/lodgement/database/ResumeLodgement.h"
#include "epc/xml/SapReportXml.h"

#include <QByteArray>
#include <QString>

class TSAP_V98_Dwelling;
class TSAP_V99_Dwelling;
class TTableContForm;

// The lodgement of a SAP 2009/2012 dwelling with the register: the checks, a new row of the local
// EPC database at status 1 (every charged request is a row), the XML, the report reference
// number, the post and the reply recorded in the row. The services it calls are replaceable so
// that tests run it against a database file of their own and a fake register.

// The RRN of a row whose real RRN is still to come.
inline const QString kZeroRrn = QStringLiteral("0000-0000-0000-0000-0000");

class EpcLodgementServices {
public:
    virtual ~EpcLodgementServices();
    // The local EPC database (the program's connection) and the file it opens.
    virtual TTableContForm& Database();
    virtual QString DatabaseFile();
    // The project information checks that follow the charge question (both checks on).
    virtual bool CheckProjectInformation(TSAP_V98_Dwelling& Dwelling);
    // The EPC data of a SAP 2009 dwelling (9.90 and 9.91) before its record is stored.
    virtual void FillEpcData(TSAP_V99_Dwelling& Dwelling);
    // The lodgement document by the item's writer.
    virtual LodgementXmlResult BuildXml(TSAP_V99_Dwelling& Dwelling, LodgementItem Item);
    // The input-data PDF of the dwelling into File; false when there is no printer for it.
    virtual bool PrintInputDataPdf(TSAP_V98_Dwelling& Dwelling, const QString& File);
    virtual GenerateRRNResult GenerateRrn(const QString& Uprn, const QDate& ReportDate);
    virtual ServiceResult Lodge(const QByteArray& Xml, int Flavour, Countries Country);
    // Finishes the request of a row left at status 1 with its RRN and document.
    virtual ResumeLodgementResult Resume(TTableContForm& Database, qint64 EpcId, Countries Country);
    // The EPC management window, modal, after the outcome.
    virtual void ShowEpcManagement();
    // The schema 14 request of a SAP 2005 dwelling: its EPC data, its document at XmlVersion,
    // the certificate PDF into File (false when there is no printer for it) and the approval of
    // the draft certificate on the preview form.
    virtual void FillEpcDataV98(TSAP_V98_Dwelling& Dwelling);
    virtual LodgementXmlResult BuildXml14(TSAP_V98_Dwelling& Dwelling, int XmlVersion);
    virtual bool PrintEpcPdf(TSAP_V98_Dwelling& Dwelling, const QString& File);
    virtual bool ApproveDraftEpc(const QString& PdfFile);
    // The XML export options dialog, modal; true when it closed with OK (its values in gEpc).
    virtual bool RunXmlExportOptions();
};

// The services of the program.
EpcLodgementServices& ProgramEpcLodgementServices();

// What became of a lodgement.
enum class LodgementOutcome : std::uint8_t {
    Refused,       // a check refused or the person declined: nothing written
    RowFailed,     // the database could not be opened or the row not added
    NoRrn,         // no RRN could be made: the row was deleted again
    Lodged,        // reply 200: status 11
    Rejected,      // another reply code: status 12 with the code and text
    NoReply,       // the post got no reply: the row kept at status 1 with its RRN and XML
    DatabaseFailed // the row could not be brought to the state of the step
};

struct LodgementRun {
    LodgementOutcome Outcome = LodgementOutcome::Refused;
    qint64 EpcId = 0;
    bool Resumed = false; // a request left without a reply was finished instead of a new one
};

// The settings a lodgement reads once at its entry.
struct LodgementSettings {
    int Flavour = 0;
    int SchemeIndex = 0;
    QString ProjectFileName;

    static LodgementSettings FromProgramState();
};

// Reformats a lodgement document outside Scotland: read and written again as UTF-8 in memory,
// one element a line, indented. A document that does not read whole is kept as it is.
QByteArray ReformatLodgementXml(const QByteArray& Xml);

// Lodges Dwelling (the caller's selected SAP 2009/2012 dwelling; none is refused) for Item.
LodgementRun LodgeEpc(TSAP_V99_Dwelling* Dwelling, LodgementItem Item,
                      const LodgementCheckState& Checks, const LodgementSettings& Settings,
                      EpcLodgementServices& Services);

// The schema 14 request of Dwelling (the selected SAP 2005 dwelling). Its XML version is
// settled before anything is written: 14, or 15 in Northern Ireland; any other version is
// refused with its message, so no request is charged for a document that cannot be made. The
// draft certificate is approved on the preview form; a cancelled approval removes the row. The
// row keeps the draft and final certificates and the project archive.
LodgementRun RequestSchema14Epc(TSAP_V98_Dwelling* Dwelling, const LodgementCheckState& Checks,
                                const LodgementSettings& Settings, EpcLodgementServices& Services);
