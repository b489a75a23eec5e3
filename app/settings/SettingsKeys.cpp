/*
 * Keeps the tables that tie each stored setting to its place, type, default and program variable,
 * so that reading and writing can walk data instead of naming keys one by one. Single settings
 * stand in one table, each with a target that reaches a global value. Company details stand in
 * another, as members of a record, because they can repeat for numbered sets. A third list names
 * keys from both tables for the reduced read. The accessors hand out read-only views of these
 * static arrays; FindSettingKey searches the first table alone, and CompanyKeyName forms the
 * stored name of a company key for a set.
 */
#include "app/settings/SettingsKeys.h"

#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintState.h"
#include "epc/EpcSettings.h"
#include "sap2012/Sap2012Globals.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/UvalueGlobals.h"

namespace {

// The program-wide value an expression names, as a target of the table.
#define SETTING(expr) SettingTarget(+[]() -> decltype(auto) { return (expr); })

// Rows with this place live in the settings file, in the section [SAP_2]. A key moved to the other
// place would no longer find the value that existing installations have stored here and would fall
// back to its default.
constexpr auto SAP2 = SettingPlace::SettingsFile;
// Rows with this place belong to the separate file of RegistryFileName(), not to the settings
// file. They stand together at the end of the table, and the reduced read order names none of
// them.
constexpr auto REG = SettingPlace::Registry;
// Boolean rows give their default as the digit "0" or "1", not as a word. Under the reading rules
// a text that is not a number yields the default, so a stored "yes" gives 1 for CheckPCDBDate but
// 0 for PrintHeader.
constexpr auto B = SettingType::Boolean;
// Integer defaults are decimal text and may be negative, as the -1 of MainFormTop. Under the
// reading rules MarginTmm stored as "abc" or as "0" becomes 40, so a margin row needs a default of
// at least 1.
constexpr auto I = SettingType::Integer;
// Text also covers folders and files, so the type alone does not tell whether a value is a path.
// Where the default depends on the machine, as for EPCDatabasePath, the default kind says so and
// the default text is empty.
constexpr auto T = SettingType::Text;
// Used for the two insurance dates, which default to today. AssessorCertificationDate is a text
// row in spite of its name, so the day/month/year rule does not reach it.
constexpr auto D = SettingType::Date;
// Used by one row, DefaultScreedConductivity; the real numbers among the registry rows use R
// instead.
constexpr auto R3 = SettingType::Real3;
// Real defaults are written with a decimal point, such as "11.46", whatever the user's locale, so
// their text must not be converted by a rule that expects a decimal comma.
constexpr auto R = SettingType::Real;
// Marks the passwords, whose values belong in the secret store. A new password key needs this type
// too: as T it would be an ordinary text setting and end up readable in the settings file.
constexpr auto S = SettingType::Secret;
// The default is the literal text of the row. Rows with another default kind leave that text
// empty, because their default comes from elsewhere, such as a folder or today's date; text added
// there should not be expected to count.
constexpr auto FIX = SettingDefault::Fixed;
// Flags are plain unsigned bits, so they combine with | and 0 means none. A row with 0, such as
// EngineerCode or IsDunmere, is read but not written at exit, so its entry in the file stays as it
// was found.
constexpr unsigned W = Written;

// Columns are key, place, type, default text, default kind, flags and target. Row order matters:
// CompanySetsFollow on MailPassword and RecentFilesFollow on ProductDatabaseSiteAddress mark
// points between rows, so take care when moving or inserting rows near them. The key strings are
// the names in users' files, so odd spellings such as "MailUerID" must stay or stored values are
// lost. In SETTING the parentheses around the expression make decltype(auto) yield a reference to
// the variable; without them a member would be returned as a copy. The expression runs only when
// the lambda is called, which matters for GlobalProject().
const SettingKey kSettingKeys[] = {
    // Main window placement (read before the company details).
    {"WindowState", SAP2, I, "0", FIX, W, SETTING(gShell.WindowState)},
    {"MainFormHeight", SAP2, I, "-1", FIX, W, SETTING(gShell.MainFormHeight)},
    {"MainFormTop", SAP2, I, "-1", FIX, W, SETTING(gShell.MainFormTop)},
    {"MainFormWidth", SAP2, I, "-1", FIX, W, SETTING(gShell.MainFormWidth)},
    {"MainFormLeft", SAP2, I, "-1", FIX, W, SETTING(gShell.MainFormLeft)},
    // Country and margins.
    {"Country", SAP2, I, "0", FIX, W, SETTING(gSapModel.GlobalDefaultCountry)},
    {"MarginLmm", SAP2, I, "15", FIX, W, SETTING(gCore.GlobalMarginLmm)},
    {"MarginRmm", SAP2, I, "15", FIX, W, SETTING(gCore.GlobalMarginRmm)},
    {"MarginTmm", SAP2, I, "40", FIX, W, SETTING(gCore.GlobalMarginTmm)},
    {"MarginTPage2mm", SAP2, I, "15", FIX, W, SETTING(gCore.GlobalMarginTPage2mm)},
    {"MarginBmm", SAP2, I, "30", FIX, W, SETTING(gCore.GlobalMarginBmm)},
    // E-mail.
    {"OutMailServer", SAP2, T, "", FIX, W, SETTING(gShell.OutMailServer)},
    {"YourEmailAddressEC", SAP2, T, "", FIX, W, SETTING(gShell.YourEmailAddressEC)},
    {"YourName", SAP2, T, "", FIX, W, SETTING(gShell.YourName)},
    {"Mailcc", SAP2, T, "", FIX, W, SETTING(gShell.Mailcc)},
    {"MailUerID", SAP2, T, "", FIX, W, SETTING(gShell.MailUerID)},
    {"MailPassword", SAP2, S, "", FIX, W | CompanySetsFollow, SETTING(gShell.MailPassword)},
    // Main window and result windows.
    {"ResultsVisible", SAP2, B, "0", FIX, W, SETTING(gShell.ResultsVisible)},
    {"GraphVisible", SAP2, B, "0", FIX, W, SETTING(gShell.GraphVisible)},
    {"ResultsAlwaysOnTop", SAP2, B, "0", FIX, W, SETTING(gShell.ResultsAlwaysOnTop)},
    {"GraphAlwaysOnTop", SAP2, B, "0", FIX, W, SETTING(gShell.GraphAlwaysOnTop)},
    {"PreviewFormAtTopLeft", SAP2, B, "0", FIX, W, SETTING(gShell.PreviewFormAtTopLeft)},
    {"BigPreviewForm", SAP2, B, "1", FIX, W, SETTING(gShell.BigPreviewForm)},
    {"ShowStartupDialogue2014", SAP2, B, "1", FIX, W, SETTING(gShell.ShowStartupDialogue2014)},
    {"StartUpOption", SAP2, I, "2", FIX, W, SETTING(gShell.StartUpOption)},
    // Printing.
    {"FaceName", SAP2, T, "Arial", FIX, W, SETTING(gShell.FaceName)},
    {"FaceSize", SAP2, I, "10", FIX, W, SETTING(gShell.FaceSize)},
    {"PrintHeader", SAP2, B, "0", FIX, W, SETTING(gPrint.PrintHeader)},
    {"OmitFilenameOnPrintout", SAP2, B, "0", FIX, W, SETTING(gPrint.OmitFilenameOnPrintout)},
    {"OmitDateOnPrintout", SAP2, B, "0", FIX, W, SETTING(gPrint.OmitDateOnPrintout)},
    {"PrintInColour", SAP2, B, "0", FIX, W, SETTING(gShell.PrintInColour)},
    {"PrintSAPWatermark", SAP2, B, "0", FIX, W, SETTING(gPrint.PrintSAPWatermark)},
    {"PrintSAPDisclaimer", SAP2, B, "0", FIX, W, SETTING(gPrint.PrintSAPDisclaimer)},
    {"PrintUvalueWatermark", SAP2, B, "0", FIX, W, SETTING(gShell.PrintUvalueWatermark)},
    {"PrintUvalueWatermarkText", SAP2, T, "DRAFT", FIX, W,
     SETTING(gShell.PrintUvalueWatermarkText)},
    {"PrintUvalueWatermarkTextAngle", SAP2, I, "45", FIX, W,
     SETTING(gShell.PrintUvalueWatermarkTextAngle)},
    {"PrintUvalueWatermarkTextSize", SAP2, I, "80", FIX, W,
     SETTING(gShell.PrintUvalueWatermarkTextSize)},
    {"PrintUvalueWatermarkTextBool", SAP2, B, "0", FIX, W,
     SETTING(gShell.PrintUvalueWatermarkTextBool)},
    {"PrintUvalueTableRowShading", SAP2, B, "0", FIX, W,
     SETTING(gShell.PrintUvalueTableRowShading)},
    {"AddSpaceBetweenValueAndUnit", SAP2, B, "0", FIX, W,
     SETTING(gUvalue.AddSpaceBetweenValueAndUnit)},
    {"PrintCombinedUvalueTo2DPs", SAP2, B, "0", FIX, W, SETTING(gUvalue.PrintCombinedUvalueTo2DPs)},
    {"EnvironmentalLocationsMapAddress", SAP2, T, "https://www.openstreetmap.org/#map=6/54.5/-4.0",
     FIX, W, SETTING(gUvalue.LocationsMapAddress)},
    {"UvalueProductsDownloadSite", SAP2, T, "", FIX, W, SETTING(gUvalue.ProductsDownloadSite)},
    {"PrintUvalueDisclaimer", SAP2, B, "0", FIX, W, SETTING(gShell.PrintUvalueDisclaimer)},
    {"PrintBridgeDetailsCBChecked", SAP2, B, "1", FIX, W,
     SETTING(gShell.PrintBridgeDetailsCBChecked)},
    {"PrintUvalueConstructionTotalThickness", SAP2, B, "1", FIX, W,
     SETTING(gShell.PrintUvalueConstructionTotalThickness)},
    {"OmitSAPWorksheetBoxNumbers", SAP2, B, "0", FIX, W, SETTING(gPrint.GlobalOmitWorksheetRefs)},
    {"OpenDestinationFolderAfterPrintToPDF", SAP2, B, "1", FIX, W,
     SETTING(gShell.OpenDestinationFolderAfterPrintToPDF)},
    {"mmAddressTop", SAP2, I, "0", FIX, W, SETTING(gCore.mmAddressTop)},
    {"mmAddressCL", SAP2, I, "0", FIX, W, SETTING(gCore.mmAddressCL)},
    {"SigFileName", SAP2, T, "", FIX, W, SETTING(gPrint.SigFileName)},
    {"mmSigTop", SAP2, I, "20", FIX, W, SETTING(gPrint.mmSigTop)},
    {"mmSigLeft", SAP2, I, "20", FIX, W, SETTING(gPrint.mmSigLeft)},
    {"mmSigWidth", SAP2, I, "65", FIX, W, SETTING(gPrint.mmSigWidth)},
    // Folders and files.
    {"UserDateSourceFolderUserDefined", SAP2, T, "", SettingDefault::DataFolder, W | ReadWhenChosen,
     SETTING(gCore.GlobalUserDataFolder)},
    {"StartupFolder", SAP2, T, "", FIX, W, SETTING(gShell.StartupFolder)},
    {"LastStartupFolder", SAP2, T, "", FIX, W, SETTING(gShell.LastStartupFolder)},
    {"JRdirect", SAP2, T, "", SettingDefault::UserDataFolder, W, SETTING(gShell.JRdirect)},
    {"EPCDatabasePath", SAP2, T, "", SettingDefault::DataFolder, W,
     SETTING(gShell.EPCDatabasePath)},
    {"PennockUvalueVariantsDatabasePath", SAP2, T, "", SettingDefault::ProgramFolder, W,
     SETTING(gShell.PennockUvalueVariantsDatabasePath)},
    {"PennockUvalueMulticalculationFile", SAP2, T, "", SettingDefault::MultiCalcFile, W,
     SETTING(gShell.PennockUvalueMulticalculationFile)},
    {"PennockWebFolder", SAP2, T, "", SettingDefault::UserDataFolder, 0,
     SETTING(gShell.PennockWebFolder)},
    {"PennockWebFolderIE", SAP2, T, "", SettingDefault::UserDataFolder, 0,
     SETTING(gShell.PennockWebFolderIE)},
    {"SharedFileDirect", SAP2, T, "", FIX, 0, SETTING(gShell.SharedFileDirect)},
    {"UvalueFilePath", SAP2, T, "", SettingDefault::UserDataFolder, W,
     SETTING(gShell.UvalueFilePath)},
    {"makeBackupsOfProjectFiles", SAP2, B, "1", FIX, W,
     SETTING(gSapModel.makeBackupsOfProjectFiles)},
    // Energy assessor and EPC lodgement.
    {"AssessorCountry", SAP2, I, "0", FIX, W, SETTING(gShell.AssessorCountry)},
    {"AssessorInsurancePolicyEffectiveDate", SAP2, D, "", SettingDefault::Today, W,
     SETTING(gShell.AssessorInsurancePolicyEffectiveDate)},
    {"AssessorInsurancePolicyExpiryDate", SAP2, D, "", SettingDefault::Today, W,
     SETTING(gShell.AssessorInsurancePolicyExpiryDate)},
    {"AssessorInsurancePolicyPIlimit", SAP2, T, "", FIX, W,
     SETTING(gShell.AssessorInsurancePolicyPIlimit)},
    {"AssessorInsuranceCompany", SAP2, T, "", FIX, W, SETTING(gShell.AssessorInsuranceCompany)},
    {"AssessorInsurancePolicyNumber", SAP2, T, "", FIX, W,
     SETTING(gShell.AssessorInsurancePolicyNumber)},
    {"AssessorSchemeName", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorSchemeName)},
    {"AssessorAccrediationNumber", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorAccrediationNumber)},
    {"AssessorPrefix", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorPrefix)},
    {"AssessorFirstName", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorFirstName)},
    {"AssessorLastName", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorLastName)},
    {"AssessorSuffix", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorSuffix)},
    {"AssessorQualifications", SAP2, T, "", FIX, W, SETTING(gShell.AssessorQualifications)},
    {"AssessorStatus", SAP2, T, "", FIX, W, SETTING(gShell.AssessorStatus)},
    {"AssessorCertificationDate", SAP2, T, "", FIX, W, SETTING(gShell.AssessorCertificationDate)},
    {"AssessorSpecialism", SAP2, T, "", FIX, W, SETTING(gShell.AssessorSpecialism)},
    {"AssessorRegistered_Name", SAP2, T, "", FIX, W, SETTING(gShell.AssessorRegistered_Name)},
    {"AssessorCompanyName", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorCompanyName)},
    {"AssessorCompanyAddress1", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorCompanyAddress1)},
    {"AssessorCompanyAddress2", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorCompanyAddress2)},
    {"AssessorCompanyAddress3", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorCompanyAddress3)},
    {"AssessorCompanyAddress4", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorCompanyAddress4)},
    {"AssessorCompanyPostcode", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorCompanyPostcode)},
    {"AssessorCompanyPhone", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorCompanyPhone)},
    {"AssessorCompanyFax", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorCompanyFax)},
    {"AssessorCompanyEmail", SAP2, T, "", FIX, W, SETTING(gEpc.AssessorCompanyEmail)},
    {"AssessorCompanyURL", SAP2, T, "", FIX, W, SETTING(gPrint.AssessorCompanyURL)},
    {"EPCAdviceWebAddress", SAP2, T, "www.energysavingtrust.org.uk/myhome", FIX, W,
     SETTING(gEpc.EPCAdviceWebAddress)},
    {"HqmNamespace", SAP2, T, "http://www.hqm-scheme.example", FIX, W, SETTING(gEpc.HqmNamespace)},
    {"EPCGovernmentWebAddress", SAP2, T, "www.communities.gov.uk/epbd", FIX, W,
     SETTING(gEpc.EPCGovernmentWebAddress)},
    {"AssessorCompanyRelatedPartDisclosure", SAP2, T, "", FIX, W,
     SETTING(gSapModel.AssessorCompanyRelatedPartDisclosure)},
    {"AssessorUsername", SAP2, T, "", FIX, W, SETTING(gShell.AssessorUsername)},
    {"AssessorPassword", SAP2, S, "", FIX, W, SETTING(gShell.AssessorPassword)},
    {"AssessorCompanyID", SAP2, T, "", FIX, W, SETTING(gShell.AssessorCompanyID)},
    {"DefaultProtocolOrganiser", SAP2, T, "", FIX, W, SETTING(gShell.DefaultProtocolOrganiser)},
    {"DefaultMembershipNumber", SAP2, T, "", FIX, W, SETTING(gShell.DefaultMembershipNumber)},
    {"EngineerCode", SAP2, T, "", FIX, 0, SETTING(gShell.EngineerCode)},
    {"EPC_API_Selection", SAP2, I, "0", FIX, W, SETTING(gEpc.GlobalInstallationFlavour)},
    // The lodgement and address web service: its base addresses (installation data) and account.
    {"EPC_API_LiveAddress", SAP2, T, "", FIX, W, SETTING(gEpc.EPC_API_LiveAddress)},
    {"EPC_API_DevelopmentAddress", SAP2, T, "", FIX, W, SETTING(gEpc.EPC_API_DevelopmentAddress)},
    {"EPC_API_TrainingAddress", SAP2, T, "", FIX, W, SETTING(gEpc.EPC_API_TrainingAddress)},
    {"EPC_API_LiveCertificateAddress", SAP2, T, "", FIX, W,
     SETTING(gEpc.EPC_API_LiveCertificateAddress)},
    {"EPC_API_UserName", SAP2, T, "", FIX, W, SETTING(gEpc.EPC_API_UserName)},
    {"EPC_API_Password", SAP2, S, "", FIX, W, SETTING(gEpc.EPC_API_Password)},
    {"GlobalLandmarkXMLVersion", SAP2, I, "13", FIX, W, SETTING(gEpc.GlobalLandmarkXMLVersion)},
    {"SchemaLocation", SAP2, T, "", FIX, W, SETTING(gEpc.SchemaLocation)},
    {"IncludeAssessorDetails", SAP2, B, "0", FIX, W, SETTING(gEpc.IncludeAssessorDetails)},
    {"IncludeEPCPDF", SAP2, B, "0", FIX, W, SETTING(gEpc.IncludeEPCPDF)},
    {"IncludeInoutDataPDF", SAP2, B, "0", FIX, W, SETTING(gEpc.IncludeInoutDataPDF)},
    // Calculation options and defaults.
    {"DefaultSolarPannelsOvershading", SAP2, I, "2", FIX, W,
     SETTING(gSapModel.DefaultSolarPannelsOvershading)},
    {"DefaultGlazingOvershading", SAP2, I, "2", FIX, W, SETTING(gShell.DefaultGlazingOvershading)},
    {"DefaultOverheatingWindowOpening", SAP2, I, "-1", FIX, W,
     SETTING(gSapModel.DefaultOverheatingWindowOpening)},
    {"DefaultWindTurbineTerrainType", SAP2, I, "-1", FIX, W,
     SETTING(gSapModel.DefaultWindTurbineTerrainType)},
    {"SetAllToZero", SAP2, B, "0", FIX, W, SETTING(gUvalue.SetAllToZero)},
    {"GlobalRoundDownThermalResistance", SAP2, B, "1", FIX, W | NotWrittenByMultiCalc,
     SETTING(gUvalue.GlobalRoundDownThermalResistance)},
    {"FastenersTo2007_6946", SAP2, B, "1", FIX, W, SETTING(gUvalue.FastenersTo2007_6946)},
    {"DefaultScreedConductivity", SAP2, R3, "1.15", FIX, W,
     SETTING(gUvalue.DefaultScreedConductivity)},
    {"Hygro", SAP2, B, "1", FIX, W | NotWrittenByMultiCalc, SETTING(gShell.Hygro)},
    {"UvalueGridWrapText", SAP2, B, "1", FIX, W, SETTING(gShell.UvalueGridWrapText)},
    {"DontShowProportionalUvalue", SAP2, B, "1", FIX, W,
     SETTING(gShell.DontShowProportionalUvalue)},
    {"OnlyShowMyDB", SAP2, B, "0", FIX, W, SETTING(gShell.OnlyShowMyDB)},
    {"SortOnShortCode", SAP2, B, "0", FIX, W, SETTING(gCore.SortOnShortCode)},
    {"ShowAllZonesInternalConditions", SAP2, B, "0", FIX, W,
     SETTING(gShell.ShowAllZonesInternalConditions)},
    {"ShowGenericProductDataForAllRegions", SAP2, B, "0", FIX, W,
     SETTING(gShell.ShowGenericProductDataForAllRegions)},
    {"CheckPCDBDate", SAP2, B, "1", FIX, W, SETTING(gShell.CheckPCDBDate)},
    {"SuppressInheritProjectRegionMessage", SAP2, B, "0", FIX, W,
     SETTING(gShell.SuppressInheritProjectRegionMessage)},
    {"QuorvElementConsolid", SAP2, I, "0", FIX, W, SETTING(gShell.QuorvElementConsolid)},
    {"IsDunmere", SAP2, B, "0", FIX, 0, SETTING(gCore.IsDunmere)},
    {"IsPennock", SAP2, B, "0", FIX, 0, SETTING(gCore.IsPennock)},
    {"AdvisorPrefix", SAP2, T, "", FIX, 0, SETTING(gUvalue.AdvisorPrefix)},
    {"TechAdvisorName", SAP2, T, "", FIX, 0, SETTING(GlobalProject().TechAdvisorName)},
    {"TechAdvisorPhone", SAP2, T, "", FIX, 0, SETTING(GlobalProject().TechAdvisorPhone)},
    {"TechAdvisorFax", SAP2, T, "", FIX, 0, SETTING(GlobalProject().TechAdvisorFax)},
    {"TechAdvisorEmail", SAP2, T, "", FIX, 0, SETTING(GlobalProject().TechAdvisorEmail)},
    // The maker's web addresses (empty: no version check, download or help request is made).
    {"MakerWebSiteAddress", SAP2, T, "", FIX, W, SETTING(gSapModel.HelpSiteAddress)},
    {"ProductDatabaseSiteAddress", SAP2, T, "", SettingDefault::Current, W | RecentFilesFollow,
     SETTING(gSapModel.ProductDatabaseSiteAddress)},
    // Updates and proxy (fields of the project object).
    {"CheckForUpdates", SAP2, B, "0", FIX, W, SETTING(GlobalProject().CheckForUpdates)},
    {"UseProxyServer", SAP2, B, "0", FIX, W, SETTING(GlobalProject().UseProxyServer)},
    {"ProxyServer", SAP2, T, "", FIX, W, SETTING(GlobalProject().ProxyServer)},
    {"ProxyPort", SAP2, I, "80", FIX, W, SETTING(GlobalProject().ProxyPort)},
    {"ProxyUsername", SAP2, T, "", FIX, W, SETTING(GlobalProject().ProxyUsername)},
    {"ProxyPassword", SAP2, S, "", FIX, W, SETTING(GlobalProject().ProxyPassword)},
    // The maker's registry values.
    {"CSHAssessorName", REG, T, "", SettingDefault::Current, W, SETTING(gPrint.CSHAssessorName)},
    {"CSHAssessorNumber", REG, T, "", SettingDefault::Current, W,
     SETTING(gPrint.CSHAssessorNumber)},
    {"TwoDirectionTreatment", REG, I, "1", FIX, W, SETTING(gUvalue.TwoDirectionTreatment)},
    {"TIMSAFileName", REG, T, "", FIX, W, SETTING(gShell.TIMSAFileName)},
    {"mmTIMSATop", REG, I, "10", FIX, W, SETTING(gShell.mmTIMSATop)},
    {"mmTIMSALeft", REG, I, "10", FIX, W, SETTING(gShell.mmTIMSALeft)},
    {"mmTIMSAWidth", REG, I, "20", FIX, W, SETTING(gShell.mmTIMSAWidth)},
    {"DefualtToPrintTIMSALogo", REG, B, "0", FIX, W, SETTING(gShell.DefualtToPrintTIMSALogo)},
    {"DefaultUvalueRegionID", REG, I, "0", FIX, W, SETTING(gUvalue.DefaultUvalueRegionID)},
    {"Default_r_FeedinTarrif", REG, R, "43.3", FIX, W, SETTING(gSap2012.Default_r_FeedinTarrif)},
    {"Default_r_UnitElectrictyCost", REG, R, "11.46", FIX, W,
     SETTING(gSap2012.Default_r_UnitElectrictyCost)},
    {"Default_r_UnitSoldBackElectrictyCost", REG, R, "3.1", FIX, W,
     SETTING(gSap2012.Default_r_UnitSoldBackElectrictyCost)},
    {"Default_r_BeteForHome", REG, R, "50", FIX, W, SETTING(gSap2012.Default_r_BeteForHome)},
    {"Default_r_AssesmentPeriodYears", REG, R, "25", FIX, W,
     SETTING(gSap2012.Default_r_AssesmentPeriodYears)},
    {"Default_r_RPI", REG, R, "4", FIX, W, SETTING(gSap2012.Default_r_RPI)},
    {"Default_r_AnnualEnergyInflation", REG, R, "9", FIX, W,
     SETTING(gSap2012.Default_r_AnnualEnergyInflation)},
    {"Default_r_Year30PanelDegredationPercent", REG, R, "20", FIX, W,
     SETTING(gSap2012.Default_r_Year30PanelDegredationPercent)},
    {"Default_r_SystemLossPercent", REG, R, "20", FIX, W,
     SETTING(gSap2012.Default_r_SystemLossPercent)},
    {"Default_r_EnergyFactorSaved", REG, R, "0.529", FIX, W,
     SETTING(gSap2012.Default_r_EnergyFactorSaved)},
    {"Default_r_EnergyFactorSoldBack", REG, R, "0.517", FIX, W,
     SETTING(gSap2012.Default_r_EnergyFactorSoldBack)},
    {"Default_r_PercentGenerationExported", REG, R, "50", FIX, W,
     SETTING(gSap2012.Default_r_PercentGenerationExported)},
};

#undef SETTING

using Record = CompanyDetailsForPrintRecord;
// These rows hold pointers to members, not to one global object, so the same table serves the
// record of any company set; the caller supplies the record. The names are those of the first set,
// and CompanyKeyName derives the others. The flag in the middle is true for the two disclaimers
// and false for the remaining rows, so a new row has to choose it deliberately. None of these
// names appears in kSettingKeys, and each of them is also listed in kReducedReadOrder.
const CompanyDetailsKey kCompanyDetailsKeys[] = {
    {"SAPDisclaimer", true, &Record::DisclaimerSAPText},
    {"UvalueDisclaimer", true, &Record::DisclaimerUvalueText},
    {"LogoFileName", false, &Record::LogoFileName},
    {"mmLogoTop", false, &Record::mmLogoTop},
    {"mmLogoLeft", false, &Record::mmLogoLeft},
    {"mmLogoWidth", false, &Record::mmLogoWidth},
    {"CoName", false, &Record::CompanyName},
    {"CoAddress", false, &Record::CompanyAddress},
    {"CoAddress2", false, &Record::CompanyAddress2},
    {"CoTown", false, &Record::CompanyTown},
    {"CoNumbers", false, &Record::CompanyNumbers},
    {"Coemail", false, &Record::zCompanyemail},
    {"CompanyOtherDetails", false, &Record::CompanyOtherDetails},
};

// The automation mode's reduced read, in its order.
const char* const kReducedReadOrder[] = {
    "UvalueDisclaimer",
    "SAPDisclaimer",
    "PennockWebFolder",
    "PennockWebFolderIE",
    "Country",
    "MarginLmm",
    "IsDunmere",
    "MarginRmm",
    "MarginTmm",
    "MarginTPage2mm",
    "MarginBmm",
    "StartupFolder",
    "LastStartupFolder",
    "LogoFileName",
    "mmLogoTop",
    "mmLogoLeft",
    "mmLogoWidth",
    "CoName",
    "CoAddress",
    "CoAddress2",
    "CoTown",
    "CoNumbers",
    "Coemail",
    "CompanyOtherDetails",
    "mmAddressTop",
    "mmAddressCL",
    "JRdirect",
    "EPCDatabasePath",
    "PennockUvalueVariantsDatabasePath",
    "PennockUvalueMulticalculationFile",
    "SharedFileDirect",
    "makeBackupsOfProjectFiles",
    "PrintHeader",
    "OmitFilenameOnPrintout",
    "OmitDateOnPrintout",
    "PrintSAPWatermark",
    "PrintSAPDisclaimer",
    "FaceName",
    "FaceSize",
};

} // namespace

// The view points into the static table, so nothing is copied and it stays valid while the program
// runs. Walking it gives the rows in table order, settings file rows first and registry rows last,
// which lets a caller respect the flags that mark a place in the sequence.
std::span<const SettingKey> SettingKeys() {
    return kSettingKeys;
}

// Kept apart from SettingKeys() because one row here stands for several stored keys, one per
// company set. A caller goes through the rows once for each set, passing the row's name and the
// set number to CompanyKeyName.
std::span<const CompanyDetailsKey> CompanyDetailsKeys() {
    return kCompanyDetailsKeys;
}

// Set numbers count from 1. The first set uses the bare key, so a file that knows just one company
// keeps its plain names: "CoName" with set 1 stays "CoName", and with set 2 becomes "CoName_2".
// The key must be a null-terminated Latin-1 string, as the names in the table are.
QString CompanyKeyName(const char* Key, int Set) {
    const QString name = QString::fromLatin1(Key);
    // Zero and negative numbers also give the bare name, so they address the same entry as set 1
    // and would overwrite it if used for writing. The first arg fills %1 and the second the lowest
    // marker left, %2; this relies on key names holding no percent sign followed by a digit, which
    // would be taken for a marker.
    return Set <= 1 ? name : QStringLiteral("%1_%2").arg(name).arg(Set);
}

// Looks a key up in the table of single settings, ignoring letter case, so "marginlmm" finds the
// row of "MarginLmm". The result points into the static table: the caller does not own it and must
// not free it, and it stays valid for the whole run.
const SettingKey* FindSettingKey(QStringView Key) {
    // A plain scan from the top. If two rows had names that differ only in letter case, the first
    // would be found and the second could not be reached here, so a new key must be unique without
    // regard to case.
    for (const SettingKey& key : kSettingKeys)
        if (Key.compare(QLatin1StringView(key.Key), Qt::CaseInsensitive) == 0)
            return &key;
    // Callers have to test for this, since it is not only the answer to a misspelt name: company
    // keys such as "CoName" and recent-file keys such as "LastFile0" are not rows of this table
    // either.
    return nullptr;
}

// The list mixes names from both tables, so a reader cannot resolve it with FindSettingKey alone:
// "Country" is found there, while "UvalueDisclaimer" gives null and has to be looked up among
// CompanyDetailsKeys(). A name added to the list must exist in one of the two tables. It holds no
// password and no registry row, and "UserDateSourceFolderUserDefined" is absent because
// StartSettings reads that key in every mode.
std::span<const char* const> ReducedReadOrder() {
    return kReducedReadOrder;
}
