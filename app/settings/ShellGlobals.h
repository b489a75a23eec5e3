#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Program-wide values of the application shell that the settings file fills at start and writes
// back at exit (app/settings/SettingsFile.h) and that no lower library holds: the main window's
// placement and switches, the report options, folders, the e-mail account, the energy assessor's
// details, the options of the calculation commands and the maker's registry values. Values that a
// lower library reads live in its own struct (gCore, gPrint, gUvalue, gSapModel, gSap2012) and
// the project object. Passwords are held here for the run only; the settings file never holds
// them (they are kept in the secret store).
struct ShellGlobals {
    // Main window and result windows.
    int WindowState = 0; // 0 normal, 1 minimised, 2 maximised
    int MainFormHeight = -1;
    int MainFormTop = -1;
    int MainFormWidth = -1;
    int MainFormLeft = -1;
    bool ResultsVisible = false;
    bool GraphVisible = false;
    bool ResultsAlwaysOnTop = false;
    bool GraphAlwaysOnTop = false;
    bool PreviewFormAtTopLeft = false;
    bool BigPreviewForm = true;
    bool ShowStartupDialogue2014 = true;
    // Kept: read at start and written back unchanged.
    int StartUpOption = 2;
    // Initial states of the U-value mode's condensation-risk and wrap-text check boxes.
    bool Hygro = true;
    bool UvalueGridWrapText = true;
    // The main window's recent project files, the most recent first.
    QStringList RecentFilesList;

    // Printing (the margins and company details are in gCore, the report options in gPrint).
    QString FaceName = QStringLiteral("Arial");
    int FaceSize = 10;
    bool PrintInColour = false;
    bool PrintUvalueWatermark = false;
    QString PrintUvalueWatermarkText = QStringLiteral("DRAFT");
    int PrintUvalueWatermarkTextAngle = 45;
    int PrintUvalueWatermarkTextSize = 80;
    bool PrintUvalueWatermarkTextBool = false;
    bool PrintUvalueTableRowShading = false;
    bool PrintUvalueDisclaimer = false;
    bool PrintBridgeDetailsCBChecked = true;
    bool PrintUvalueConstructionTotalThickness = true;
    bool OpenDestinationFolderAfterPrintToPDF = true;
    // On (never cleared) once the automation method of the render firm ran: the U-value report's
    // project page prints a non-empty client fax field as "Size of project (m²)".
    bool GlobalFaxFieldIsProjectSize = false;

    // Folders and files. Folders may hold "\" separators of older files (PathFromSetting).
    QString StartupFolder;
    QString LastStartupFolder;
    QString JRdirect;
    QString EPCDatabasePath; // ends with a separator
    QString PennockUvalueVariantsDatabasePath;
    QString PennockUvalueMulticalculationFile;
    QString PennockWebFolder;
    QString PennockWebFolderIE;
    QString SharedFileDirect;
    QString UvalueFilePath;

    // E-mail.
    QString OutMailServer;
    QString YourEmailAddressEC;
    QString YourName;
    QString Mailcc;
    QString MailUerID;
    QString MailPassword;

    // Energy assessor and EPC lodgement.
    int AssessorCountry = 0;
    QDate AssessorInsurancePolicyEffectiveDate;
    QDate AssessorInsurancePolicyExpiryDate;
    QString AssessorInsurancePolicyPIlimit;
    QString AssessorInsuranceCompany;
    QString AssessorInsurancePolicyNumber;
    QString AssessorQualifications;
    QString AssessorStatus;
    QString AssessorCertificationDate;
    QString AssessorSpecialism;
    QString AssessorRegistered_Name;
    QString AssessorUsername;
    QString AssessorPassword;
    QString AssessorCompanyID;
    QString DefaultProtocolOrganiser;
    QString DefaultMembershipNumber;
    QString EngineerCode;

    // Calculation options (the others are in gUvalue and gSapModel).
    int DefaultGlazingOvershading = 2;
    bool DontShowProportionalUvalue = true;
    bool OnlyShowMyDB = false;
    bool ShowAllZonesInternalConditions = false;
    bool ShowGenericProductDataForAllRegions = false;
    bool CheckPCDBDate = true;
    bool SuppressInheritProjectRegionMessage = false;
    // The options' Quorv element consolidation item; 0 at every start.
    int QuorvElementConsolid = 0;

    // The maker's registry values (kept in their own file, SettingsFile.h).
    QString TIMSAFileName;
    int mmTIMSATop = 10;
    int mmTIMSALeft = 10;
    int mmTIMSAWidth = 20;
    bool DefualtToPrintTIMSALogo = false;

    // The settings file's keys of passwords in an older form that the secret store now holds:
    // the exit write deletes them from the file.
    QStringList SecretKeysMovedToStore;
    // The log has said that the secret store could not be used (it says so once a run).
    bool SecretStoreFailureLogged = false;

    void resetToDefaults() { *this = ShellGlobals{}; }
    bool operator==(const ShellGlobals&) const = default;
};

// The one instance.
extern ShellGlobals gShell;
