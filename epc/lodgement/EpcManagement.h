#pragma once

#include "epc/lodgement/LodgementWebService.h"
#include "epc/lodgement/database/EpcRequestListModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class TTableContForm;

// The commands of the EPC management window over the local EPC database, without widgets: the
// window shows the list model, the button states and the two labels, and calls these with the
// rows the person chose. Messages and questions go through the UserInteraction seam; the
// clipboard, files, folders and web addresses through EpcDesktop.

// What the commands hand to the desktop. Program() uses the clipboard and the desktop's
// programs; tests record the calls.
struct EpcDesktop {
    std::function<void(const QString&)> SetClipboardText;
    std::function<void(const QString&)> OpenFile;
    std::function<void(const QString&)> OpenFolder;
    std::function<void(const QUrl&)> OpenUrl;
    static EpcDesktop Program();
};

// Which request commands are available.
struct EpcManagementButtons {
    bool ViewReturnedValue = false;
    bool GetRRN = false;
    bool OpenDraftCertificate = false;
    bool OpenFinalCertificate = false;
    bool ExtractCXPFile = false;
    bool MakeXML = false;
    bool DeleteRecord = false;
    bool DeleteSelectedRecords = true;
    bool operator==(const EpcManagementButtons&) const = default;
};

// What the lodgement return dialog shows: the reply code and the answer's lines.
struct LodgementReturnValues {
    QString RetValue;
    QStringList Lines;
};

class EpcManagement {
public:
    // Database: the connection (opened here when needed); DatabaseFile: the file of the
    // settings' folder and the flavour.
    EpcManagement(TTableContForm& Database, QString DatabaseFile,
                  EpcDesktop Desktop = EpcDesktop::Program());

    EpcRequestListModel& list() { return m_list; }
    const EpcManagementButtons& buttons() const { return m_buttons; }
    const QString& cxpFileName() const { return m_cxpFileName; }
    const QString& dwellingDescription() const { return m_dwellingDescription; }
    // The full file name of the EPC database (FormShow).
    const QString& databaseLocation() const { return m_databaseLocation; }
    // Where extracted files go (the user's temporary folder).
    void setTemporaryFolder(const QString& Folder) { m_temporaryFolder = Folder; }
    // The web-service transport of "Open final EPC" (tests trust their own authority).
    void setTransport(const ServiceTransport& Transport) { m_transport = Transport; }

    // FormShow: the list filled and the database's file name shown.
    void FormShow();
    // RefillList / RefreshListBTClick: the request commands disabled, the database opened when
    // it is not (its refusal shown), the list filled newest first.
    void RefillList();
    // SubmisionsSGClick: the buttons and labels for the selected list rows and the current one.
    void SubmisionsSGClick(const QList<int>& SelectedRows, int CurrentRow);

    // The commands on the request of list row Row; each does nothing for a row without a
    // request (deleted by another program, say).
    void GetRRNBTClick(int Row);
    void OpenDraftCertificateBTClick(int Row);
    void OpenFinalCertificateBTClick(int Row);
    void MakeXMLBTClick(int Row);
    void ExtractCXPFileBTClick(int Row);
    // The answer to show in the lodgement return dialog; none when only the returned integer
    // was shown (an empty answer) or there is no request.
    std::optional<LodgementReturnValues> ViewReturnedValueClick(int Row);
    void DeleteRecordBTClick(int Row);
    void DeleteSelectedRecordsBTClick(const QList<int>& SelectedRows);
    void CompactDBBTClick();

private:
    struct Request;
    std::optional<Request> requestAt(int Row);
    QString writeTemporaryFile(const QByteArray& Bytes, const QString& Extension);

    TTableContForm& m_database;
    QString m_databaseFile;
    EpcDesktop m_desktop;
    EpcRequestListModel m_list;
    EpcManagementButtons m_buttons;
    QString m_cxpFileName;
    QString m_dwellingDescription;
    QString m_databaseLocation;
    QString m_temporaryFolder;
    ServiceTransport m_transport = ProgramServiceTransport();
};

// "Open final EPC" opens a reply's address only when it is an https address on the host of the
// configured certificate base address of Flavour.
bool IsRegisterCertificateAddress(const QString& Address, int Flavour);
