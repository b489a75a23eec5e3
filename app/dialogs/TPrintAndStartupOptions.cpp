/*
 * Builds the Options dialog from one table, kRows, and uses the same table to load and store the
 * settings, so a control is added by adding a row. Controls are found again by object name, and a
 * row's kind decides the widget made, how its value is shown and how it is read back. Company
 * identities take a second path: m_identities is a working copy, and the boxes show the one
 * numbered CurrentIdentity. Each showing loads the program's state afresh, and closing writes the
 * boxes back with word of whether OK or Cancel ended it.
 */
#include "app/dialogs/TPrintAndStartupOptions.h"

#include "core/files/FileOpener.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "platform/ProgramFolders.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapmodel/texts/SapSolarWindLists.h"
#include "uvalueui/material/DialogParts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

namespace {

// How a control shows its setting and stores it back.
enum class OptionKind : std::uint8_t {
    Check,         // a check box
    InvertedCheck, // a check box showing the setting's inverse
    WholeNumber,   // "%d"; a box that holds no whole number stores -1
    Real3,         // "%0.3f"; a box that holds no number leaves the setting
    Text,
    Password,       // a text whose characters are hidden
    DataFolder,     // a text stored trimmed, and only when not empty
    Choice,         // a radio group: the item index; none checked leaves the setting
    List,           // a drop-down list: the item index (-1 none)
    // Loaded as a position in the list, but stored by turning the chosen name back into a country,
    // so the order of the names has to agree with the countries' numbers.
    Country,        // the country names: the country of the chosen name
    XmlVersion,     // 12 to 15; another value shows 14; none checked stores 14
    TwoDirection,   // 1 or 2 checks its button, the third is never checked; it leaves the setting
    IdentityText,   // a text of the identity shown
    IdentityMemo,   // a disclaimer of the identity shown (several lines)
    IdentityNumber, // a position of the identity shown, "%d"; no whole number gives -1
    Note,           // a line of explanation
};

// The buttons beside a box.
enum class OptionButtons : std::uint8_t { None, StartupFolder, UserDataFolder, TimsaLogo };

// The values are the tab positions and the indexes into kPageNames. BuildPages runs from General
// to Defaults, so a new page goes between those two and needs its name at the same place.
enum Page : int { General, LogoAndSignature, Email, Other, Defaults };
// Qt takes a single ampersand in a caption as the mark of a shortcut key, so a doubled one is
// needed to show one. The captions in kRows follow the same rule.
constexpr const char* kPageNames[] = {"General", "Logo && Signature", "Email", "Other", "Defaults"};

using Record = CompanyDetailsForPrintRecord;

// One control of the dialog. The rows of a page must stand together by column, and those of a
// column by group, because BuildPages opens a new column or box whenever the value changes from
// one row to the next.
struct OptionRow {
    Page page;
    int column;
    const char* group; // "" outside a group
    const char* control;
    const char* caption;
    OptionKind kind;
    // Null for identity rows and notes; loadFrom, saveTo and EditedKeys pass over those rows.
    const char* key = nullptr; // of the settings table
    // A view, not a copy, so the names must outlive the table. A view may also start further on:
    // the solar panel overshading row skips the first name, so its value 0 is the second name of
    // that list.
    std::span<const QStringView> items = {};
    std::span<const char* const> itemControls = {}; // object names of a radio group's buttons
    // Set for IdentityText and IdentityMemo rows, which ShowIdentity and StoreIdentity read
    // through it without a null test.
    QString Record::*text = nullptr;
    // The same for IdentityNumber rows.
    int Record::*number = nullptr;
    OptionButtons buttons = OptionButtons::None;
};

// The stored setting is the position in the list, here 0 to 2. A new item belongs at the end, or
// settings already stored would select another one.
constexpr QStringView kQuorvItems[] = {u"No consolidation", u"Consolidate by room",
                                       u"Consolidate by dwelling"};
// Position plus kFirstXmlVersion gives the version stored: the third item is 12 + 2 = 14. The last
// item stores 15 although its caption names V17 too.
constexpr QStringView kXmlItems[] = {u"V12 - pre 20 April 2009", u"V13 - post 20 April 2009",
                                     u"V14 - post 18 October 2009",
                                     u"V15 && V17 - post 17 April 2011"};
// Runs parallel to kXmlItems; a button without an entry here would get a numbered name instead.
constexpr const char* kXmlControls[] = {"V12RB", "V13RB", "V14RB", "V15RB"};
constexpr int kFirstXmlVersion = 12;
constexpr int kDefaultXmlVersion = 14;
// These are stored from 1, not 0, so "Adjust above 23" is 2.
constexpr QStringView kTwoDirectionItems[] = {u"Always adjust", u"Adjust above 23",
                                              u"Use in/out values"};
constexpr const char* kTwoDirectionControls[] = {
    "TwoDirection_AdjustAlwaysRB", "TwoDirection_AdjustAbove23RB", "zTwoDirection_UseInOutRB"};
constexpr QStringView kApiItems[] = {u"Live", u"Development", u"Training"};
// Used for a drop-down list, where the position is stored as it is.
constexpr QStringView kTerrainItems[] = {u"Dense urban", u"Low rise urban / suburban", u"Rural"};

using K = OptionKind;
// The controls, page by page, column by column, in the order they are shown.
const OptionRow kRows[] = {
    // General, first column.
    {General, 0, "", "DefaultSAPLocationCB", "Default SAP location", K::Country, "Country",
     CountryNames},
    {General, 0, "Printer margins (mm)", "TopEC", "Top", K::WholeNumber, "MarginTmm"},
    {General, 0, "Printer margins (mm)", "TopPage2EC", "Top page 2", K::WholeNumber,
     "MarginTPage2mm"},
    {General, 0, "Printer margins (mm)", "BottomEC", "Bottom", K::WholeNumber, "MarginBmm"},
    {General, 0, "Printer margins (mm)", "LeftEC", "Left", K::WholeNumber, "MarginLmm"},
    {General, 0, "Printer margins (mm)", "RightEC", "Right", K::WholeNumber, "MarginRmm"},
    {General,
     0,
     "Company name && address",
     "NameEC",
     "Name",
     K::IdentityText,
     nullptr,
     {},
     {},
     &Record::CompanyName},
    {General,
     0,
     "Company name && address",
     "Address1EC",
     "Address",
     K::IdentityText,
     nullptr,
     {},
     {},
     &Record::CompanyAddress},
    {General,
     0,
     "Company name && address",
     "Address2EC",
     "",
     K::IdentityText,
     nullptr,
     {},
     {},
     &Record::CompanyAddress2},
    {General,
     0,
     "Company name && address",
     "Address3EC",
     "",
     K::IdentityText,
     nullptr,
     {},
     {},
     &Record::CompanyTown},
    {General,
     0,
     "Company name && address",
     "PhoneFaxEC",
     "Phone && Fax",
     K::IdentityText,
     nullptr,
     {},
     {},
     &Record::CompanyNumbers},
    {General,
     0,
     "Company name && address",
     "EmailEC",
     "e-mail",
     K::IdentityText,
     nullptr,
     {},
     {},
     &Record::zCompanyemail},
    {General,
     0,
     "Company name && address",
     "SAPDisclaimerEC",
     "SAP",
     K::IdentityMemo,
     nullptr,
     {},
     {},
     &Record::DisclaimerSAPText},
    {General,
     0,
     "Company name && address",
     "UvalueDisclaimerEC",
     "U-value Disclaimer",
     K::IdentityMemo,
     nullptr,
     {},
     {},
     &Record::DisclaimerUvalueText},
    // General, second column.
    {General, 1, "Printing", "zPrintLogoCB", "Pr&int Logo && Address", K::Check, "PrintHeader"},
    {General, 1, "Printing", "PrintUvalueWatermarkCB", "Print U-value watermark", K::Check,
     "PrintUvalueWatermark"},
    {General, 1, "Printing", "PrintUvalueDisclaimerCB", "Print U-value disclaimer", K::Check,
     "PrintUvalueDisclaimer"},
    {General, 1, "Printing", "PrintSAPDisclamerCB", "Print SAP disclaimer", K::Check,
     "PrintSAPDisclaimer"},
    {General, 1, "Printing", "PrintInColourCB", "Print in colour", K::Check, "PrintInColour"},
    {General, 1, "Printing", "PrintSAPWatermarkCB", "Print SAP watermark", K::Check,
     "PrintSAPWatermark"},
    {General, 1, "Printing", "OmitDateOnPrintoutCB", "Omit date on printout", K::Check,
     "OmitDateOnPrintout"},
    {General, 1, "Printing", "OmitFilenameOnPrintoutCB", "Omit file name on printout", K::Check,
     "OmitFilenameOnPrintout"},
    {General, 1, "Project files", "DontShowProportionalUvalueCB",
     "Display Proportional Area U-values in variable layers list", K::InvertedCheck,
     "DontShowProportionalUvalue"},
    {General, 1, "Project files", "makeBackupsOfProjectFilesCB", "Make backups of project files",
     K::Check, "makeBackupsOfProjectFiles"},
    {General,
     1,
     "Project files",
     "StartupFolderEC",
     "Startup folder",
     K::Text,
     "StartupFolder",
     {},
     {},
     nullptr,
     nullptr,
     OptionButtons::StartupFolder},
    {General,
     1,
     "Project files",
     "UserDataFolderEC",
     "User data folder",
     K::DataFolder,
     "UserDateSourceFolderUserDefined",
     {},
     {},
     nullptr,
     nullptr,
     OptionButtons::UserDataFolder},
    {General, 1, "Code for Sustainable Homes", "CSHAssessorNameEC", "Assessor name", K::Text,
     "CSHAssessorName"},
    {General, 1, "Code for Sustainable Homes", "CSHAssessorNumberEC", "Assessor number", K::Text,
     "CSHAssessorNumber"},
    // General, third column.
    {General, 2, "Internet", "CheckForUpdatesCB", "Check for programme updates", K::Check,
     "CheckForUpdates"},
    {General, 2, "Internet", "UseProxyServerCB", "Use a proxy server", K::Check, "UseProxyServer"},
    {General, 2, "Internet", "ProxyServerEC", "Proxy server", K::Text, "ProxyServer"},
    {General, 2, "Internet", "ProxyPortEC", "Port", K::WholeNumber, "ProxyPort"},
    {General, 2, "Internet", "ProxyUsernameEC", "User name", K::Text, "ProxyUsername"},
    {General, 2, "Internet", "ProxyPasswordEC", "Password", K::Password, "ProxyPassword"},
    {General, 2, "Start-up and messages", "SuppressInheritProjectRegionMessageCB",
     "Don't say when a new calculation takes the project's region", K::Check,
     "SuppressInheritProjectRegionMessage"},
    {General, 2, "Start-up and messages", "zShowStartupDialogueCB", "Show start-up dialogue ",
     K::Check, "ShowStartupDialogue2014"},
    {General, 2, "Start-up and messages", "OpenDestinationFolderAfterPrintToPDFCB",
     "Open the destination folder after printing to PDF", K::Check,
     "OpenDestinationFolderAfterPrintToPDF"},
    {General, 2, "Start-up and messages", "CheckPCDBDateCB",
     "Check the date of the product characteristics database", K::Check, "CheckPCDBDate"},
    // Logo and signature.
    {LogoAndSignature,
     0,
     "Company logo",
     "mmLogoTopEC",
     "Top (mm)",
     K::IdentityNumber,
     nullptr,
     {},
     {},
     nullptr,
     &Record::mmLogoTop},
    {LogoAndSignature,
     0,
     "Company logo",
     "mmLogoLeftEC",
     "Left (mm)",
     K::IdentityNumber,
     nullptr,
     {},
     {},
     nullptr,
     &Record::mmLogoLeft},
    {LogoAndSignature,
     0,
     "Company logo",
     "mmLogoWidthEC",
     "Width (mm)",
     K::IdentityNumber,
     nullptr,
     {},
     {},
     nullptr,
     &Record::mmLogoWidth},
    {LogoAndSignature,
     0,
     "Company logo",
     "LogoFileNameEC",
     "Logo file",
     K::IdentityText,
     nullptr,
     {},
     {},
     &Record::LogoFileName},
    {LogoAndSignature, 0, "Company logo", "LogoFileNoteST",
     "The file must be a 256 colour .BMP file in the user data folder.", K::Note},
    {LogoAndSignature, 0, "Signature", "mmSigTopEC", "Top (mm)", K::WholeNumber, "mmSigTop"},
    {LogoAndSignature, 0, "Signature", "mmSigLeftEC", "Left (mm)", K::WholeNumber, "mmSigLeft"},
    {LogoAndSignature, 0, "Signature", "mmSigWidthEC", "Width (mm)", K::WholeNumber, "mmSigWidth"},
    {LogoAndSignature, 0, "Signature", "SigFileNameEC", "Signature file", K::Text, "SigFileName"},
    {LogoAndSignature, 1, "Address", "mmAddressTopEC", "Top", K::WholeNumber, "mmAddressTop"},
    {LogoAndSignature, 1, "Address", "mmAddressCLEC", "Centre line", K::WholeNumber, "mmAddressCL"},
    {LogoAndSignature, 1, "TIMSA logo", "mmTIMSATopEC", "Top (mm)", K::WholeNumber, "mmTIMSATop"},
    {LogoAndSignature, 1, "TIMSA logo", "mmTIMSALeftEC", "Left (mm)", K::WholeNumber,
     "mmTIMSALeft"},
    {LogoAndSignature, 1, "TIMSA logo", "mmTIMSAWidthEC", "Width (mm)", K::WholeNumber,
     "mmTIMSAWidth"},
    {LogoAndSignature,
     1,
     "TIMSA logo",
     "TIMSAFileNameEC",
     "Logo file",
     K::Text,
     "TIMSAFileName",
     {},
     {},
     nullptr,
     nullptr,
     OptionButtons::TimsaLogo},
    {LogoAndSignature, 1, "TIMSA logo", "DefualtToPrintTIMSALogoCB",
     "Print the TIMSA logo by default", K::Check, "DefualtToPrintTIMSALogo"},
    // E-mail.
    {Email, 0, "Sending e-mail", "OutMailServerEC", "Outgoing mail server", K::Text,
     "OutMailServer"},
    {Email, 0, "Sending e-mail", "YourEmailAddressEC", "Your e-mail address", K::Text,
     "YourEmailAddressEC"},
    {Email, 0, "Sending e-mail", "MailUerIDEC", "User ID", K::Text, "MailUerID"},
    {Email, 0, "Sending e-mail", "MailPasswordEC", "Password", K::Password, "MailPassword"},
    {Email, 0, "Sending e-mail", "YourNameEC", "Your name", K::Text, "YourName"},
    {Email, 0, "Sending e-mail", "MailccEC", "cc", K::Text, "Mailcc"},
    // Other, first column.
    {Other, 0, "", "DefaultScreedConductivityEC",
     "Block && Beam floor default screed conductivity (W/mK)", K::Real3,
     "DefaultScreedConductivity"},
    {Other, 0, "Reports", "PreviewFormAtTopLeftCB", "Preview window at the top left", K::Check,
     "PreviewFormAtTopLeft"},
    {Other, 0, "Reports", "BigPreviewFormCB", "Large preview window", K::Check, "BigPreviewForm"},
    {Other, 0, "Reports", "zOmitSAPWorksheetBoxNumbersCB", "Omit SAP worksheet box numbers",
     K::Check, "OmitSAPWorksheetBoxNumbers"},
    {Other, 0, "", "QuorvElementConsolidRG", "Quorv Import Element Consolidation", K::Choice,
     "QuorvElementConsolid", kQuorvItems},
    {Other, 0, "", "XMLVersionRG", "XML Version", K::XmlVersion, "GlobalLandmarkXMLVersion",
     kXmlItems, kXmlControls},
    {Other, 0, "", "EPCAPISelectionRG", "EPC API Selection", K::Choice, "EPC_API_Selection",
     kApiItems},
    // Other, second column.
    {Other, 1, "U-value calculation", "FastenersTo2007_6946CB",
     "Mechanical fasteners to BS EN ISO 6946:2007", K::Check, "FastenersTo2007_6946"},
    {Other, 1, "U-value calculation", "RoundDownThermalResistanceCB",
     "Round down thermal resistance of Insulation products to the nearest 0.05m\u00b2K/W", K::Check,
     "GlobalRoundDownThermalResistance"},
    {Other, 1, "U-value calculation", "SetVRToZeroCB",
     "&Set vapour resistance of layers  above vented cavity to zero *", K::Check, "SetAllToZero"},
    {Other, 1, "U-value calculation", "PrintUvalueConstructionTotalThicknessCB",
     "Print total thickness on U-value report", K::Check, "PrintUvalueConstructionTotalThickness"},
    {Other, 1, "U-value calculation", "ShowGenericProductDataForAllRegionsCB",
     "Show generic product data for all regions", K::Check, "ShowGenericProductDataForAllRegions"},
    {Other, 1, "", "TwoDirectionRG", "2 directional heat-flow product treatment", K::TwoDirection,
     "TwoDirectionTreatment", kTwoDirectionItems, kTwoDirectionControls},
    {Other, 1, "U-value report", "PrintUvalueTableRowShadingCB", "Shade the rows of tables",
     K::Check, "PrintUvalueTableRowShading"},
    {Other, 1, "U-value report", "AddSpaceBetweenValueAndUnitCB",
     "Add a space between a value and its unit", K::Check, "AddSpaceBetweenValueAndUnit"},
    {Other, 1, "U-value report", "PrintCombinedUvalueTo2DPsCB",
     "Print the combined U-value to 2 decimal places", K::Check, "PrintCombinedUvalueTo2DPs"},
    {Other, 1, "U-value watermark", "PrintUvalueWatermarkTextCB", "Print a watermark text",
     K::Check, "PrintUvalueWatermarkTextBool"},
    {Other, 1, "U-value watermark", "WatermarkTextEC", "Text", K::Text, "PrintUvalueWatermarkText"},
    {Other, 1, "U-value watermark", "WatermarkTextAngleEC", "Angle", K::WholeNumber,
     "PrintUvalueWatermarkTextAngle"},
    {Other, 1, "U-value watermark", "WatermarkTextSizeEC", "Size", K::WholeNumber,
     "PrintUvalueWatermarkTextSize"},
    // SAP defaults.
    {Defaults, 0, "", "SolarPannelsOvershadingRG", "Default solar panel overshading", K::Choice,
     "DefaultSolarPannelsOvershading", std::span(CollectorOvershadingNames).subspan(1)},
    {Defaults, 0, "", "OvershadingRG", "Default glazing overshading", K::Choice,
     "DefaultGlazingOvershading", WindowOvershadingNames},
    {Defaults, 1, "SAP defaults", "WindowOpeningCB", "Default Window Opening", K::List,
     "DefaultOverheatingWindowOpening", WindowOpeningNames},
    {Defaults, 1, "SAP defaults", "WindTurbineTerrainTypeCB", "Default Terrain Type", K::List,
     "DefaultWindTurbineTerrainType", kTerrainItems},
};

// Keys are listed in the order of the rows. Identity rows and notes have no key and add nothing.
std::vector<const char*> EditedKeyList() {
    std::vector<const char*> keys;
    for (const OptionRow& row : kRows)
        if (row.key != nullptr)
            keys.push_back(row.key);
    return keys;
}

// The text of a whole-number box as a number: -1 when it holds none.
int WholeNumberOf(const QString& Text) {
    // Spaces around the number are accepted: " 12 " gives 12, while an empty box, "3.5" or a
    // number too large for an int gives -1. A typed "-1" can't be told from no number.
    bool isNumber = false;
    const int value = Text.trimmed().toInt(&isNumber);
    return isNumber ? value : -1;
}

// A setting's value read as the kind of box shows it, whatever type its program-wide value has
// (the proxy port is kept as a text).
bool BoolOf(const SettingValue& Value) {
    // A value of another type counts as false.
    const bool* flag = std::get_if<bool>(&Value);
    return flag != nullptr && *flag;
}
int IntOf(const SettingValue& Value) {
    // A number kept as a text is read too: "8080" gives 8080. A text without a number gives 0, and
    // so does a value of any other type, a bool included.
    if (const int* number = std::get_if<int>(&Value))
        return *number;
    if (const QString* text = std::get_if<QString>(&Value))
        return text->trimmed().toInt();
    return 0;
}
QString TextOf(const SettingValue& Value) {
    // Numbers are not converted; a value that isn't a text gives an empty string.
    const QString* text = std::get_if<QString>(&Value);
    return text != nullptr ? *text : QString();
}
double RealOf(const SettingValue& Value) {
    // Only a double is read; another type gives 0.
    const double* number = std::get_if<double>(&Value);
    return number != nullptr ? *number : 0;
}
// A whole number stored in the type the value has.
void StoreNumber(SettingValue& Value, int Number) {
    // The type already held is kept, so a port held as "8080" and edited to 81 becomes the text
    // "81" and not an int. Code that reads the setting as a text goes on finding one.
    if (std::holds_alternative<QString>(Value))
        Value = QString::number(Number);
    else
        Value = Number;
}

// The callers have already passed over the rows whose key is null.
QString KeyName(const OptionRow& Row) {
    return QString::fromLatin1(Row.key);
}

// The first value of a row's radio buttons (their ids are the values shown).
int FirstButtonValue(OptionKind Kind) {
    // The id of a button is this value plus its position, so the third button has id 14 for the
    // XML version, 3 for the two-direction treatment and 2 for an ordinary choice.
    switch (Kind) {
    case OptionKind::XmlVersion:
        return kFirstXmlVersion;
    case OptionKind::TwoDirection:
        return 1;
    default:
        return 0;
    }
}

} // namespace

// The keys whose settings the dialog reads from the program's state and writes back. The span
// looks into a static list built on the first call, so it stays valid after the call returns.
std::span<const char* const> TPrintAndStartupOptions::EditedKeys() {
    static const std::vector<const char*> keys = EditedKeyList();
    return keys;
}

// Makes the controls but loads no settings into them; that waits for showEvent. The identity box
// is filled last, because FillIdentityList needs both the box and m_identities.
TPrintAndStartupOptions::TPrintAndStartupOptions(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TPrintAndStartupOptions"));
    setWindowTitle(QStringLiteral("Options"));
    // The dialog edits a copy, so changes to the identities stay in the dialog until they are
    // pasted or the dialog closes.
    m_identities = gCore.GlobalCompanyDetails;
    // Makes Pages, which the layout below takes in.
    BuildPages();

    CompanyDetailsArrayCB = new QComboBox;
    CompanyDetailsArrayCB->setObjectName(QStringLiteral("CompanyDetailsArrayCB"));
    CompanyDetailsArrayCB->setMinimumContentsLength(24);
    auto* copy = new QPushButton(QStringLiteral("Copy to clipboard"));
    copy->setObjectName(QStringLiteral("CopyIdentitiesBT"));
    auto* paste = new QPushButton(QStringLiteral("Paste from clipboard"));
    paste->setObjectName(QStringLiteral("PasteIdentitiesBT"));
    auto* identities = new QHBoxLayout;
    identities->addWidget(new QLabel(QStringLiteral("Company details")));
    identities->addWidget(CompanyDetailsArrayCB);
    identities->addWidget(copy);
    identities->addWidget(paste);
    identities->addStretch();
    identities->addWidget(OkCancelButtons(this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addLayout(identities);

    connect(copy, &QPushButton::clicked, this, [this] { CopyIdentities(); });
    connect(paste, &QPushButton::clicked, this, [this] { PasteIdentities(); });
    ConnectChoiceRule(CompanyDetailsArrayCB, this, [this] { IdentityChosen(); });
    // The box has no current entry yet, so the names are listed with none selected. showEvent
    // selects the first.
    FillIdentityList();
}

// Walks the whole table once for each page and lays out the rows of that page. Between rows it
// remembers the open column, group and form, and starts a new one when a row differs.
void TPrintAndStartupOptions::BuildPages() {
    Pages = new QTabWidget;
    Pages->setObjectName(QStringLiteral("Pages"));
    for (int page = General; page <= Defaults; ++page) {
        auto* sheet = new QWidget;
        // The sheets are named by number, Page0 to Page4.
        sheet->setObjectName(QStringLiteral("Page%1").arg(page));
        auto* columns = new QHBoxLayout(sheet);
        Pages->addTab(sheet, QString::fromLatin1(kPageNames[page]));
        // These four start afresh for each page; -1 is no row's column, so the first row opens
        // one.
        QVBoxLayout* column = nullptr;
        int columnNumber = -1;
        QString group;
        QFormLayout* form = nullptr;
        for (const OptionRow& row : kRows) {
            if (row.page != page)
                continue;
            // Only a change is looked for. A row that went back to an earlier column number would
            // open a further column at the right.
            if (row.column != columnNumber) {
                // The stretch takes up the spare height, so the boxes of the finished column stay
                // at the top.
                if (column != nullptr)
                    column->addStretch();
                column = new QVBoxLayout;
                columns->addLayout(column, 1);
                columnNumber = row.column;
                // Without this, the first row of the new column would land in the previous
                // column's form if both had the same group.
                form = nullptr;
            }
            const QString caption = QString::fromUtf8(row.caption);
            const QString name = QString::fromLatin1(row.control);
            // A set of radio buttons gets a framed box of its own with the caption as its title,
            // so the row's group isn't used.
            if (row.kind == OptionKind::Choice || row.kind == OptionKind::XmlVersion ||
                row.kind == OptionKind::TwoDirection) {
                auto* box = new QGroupBox(caption);
                box->setObjectName(name);
                auto* buttons = new QVBoxLayout(box);
                // The button group keeps the ids and is owned by the box, which lets findChild
                // reach it from the dialog.
                auto* choices = new QButtonGroup(box);
                // loadFrom and saveTo add the same "Buttons" to the row's name to find the group;
                // the plain name belongs to the box.
                choices->setObjectName(name + QStringLiteral("Buttons"));
                for (std::size_t i = 0; i < row.items.size(); ++i) {
                    auto* button = new QRadioButton(row.items[i].toString());
                    // Named from the table where it has a name, otherwise by position: the first
                    // button of EPCAPISelectionRG is EPCAPISelectionRG_0.
                    button->setObjectName(i < row.itemControls.size()
                                              ? QString::fromLatin1(row.itemControls[i])
                                              : QStringLiteral("%1_%2").arg(name).arg(i));
                    buttons->addWidget(button);
                    // The id is the value stored in the setting, so loading and saving need no
                    // further conversion.
                    choices->addButton(button, FirstButtonValue(row.kind) + static_cast<int>(i));
                }
                column->addWidget(box);
                // Closes the open form, so that a following row is placed below this box and not
                // in a form above it. On the Other page this keeps the rows in table order.
                form = nullptr;
                group.clear();
                continue;
            }
            // Rows of one group share a form, which lines up their captions. A group name that
            // came back after another group would get a second box with the same title.
            if (form == nullptr || group != QLatin1String(row.group)) {
                group = QString::fromLatin1(row.group);
                form = new QFormLayout;
                form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
                // Rows outside a group stand in the column without a frame.
                if (group.isEmpty()) {
                    column->addLayout(form);
                } else {
                    auto* box = new QGroupBox(group);
                    box->setLayout(form);
                    column->addWidget(box);
                }
            }
            QWidget* control = nullptr;
            switch (row.kind) {
            case OptionKind::Check:
            case OptionKind::InvertedCheck:
                // A check box carries its own caption, so it takes the full width of the form with
                // no label beside it. An inverted one looks the same; only loading and saving
                // differ.
                control = new QCheckBox(caption);
                form->addRow(control);
                break;
            case OptionKind::Note: {
                auto* note = new QLabel(caption);
                note->setWordWrap(true);
                control = note;
                form->addRow(control);
                break;
            }
            case OptionKind::List:
            case OptionKind::Country: {
                auto* list = new QComboBox;
                // Items are added in table order, because loadFrom uses the setting as an index
                // into them.
                for (QStringView item : row.items)
                    list->addItem(item.toString());
                control = list;
                form->addRow(caption, control);
                break;
            }
            case OptionKind::IdentityMemo: {
                auto* memo = new QPlainTextEdit;
                // Room for three lines of text plus 12 pixels for the frame and margins: with a
                // line spacing of 16 that is 60 pixels.
                memo->setFixedHeight(fontMetrics().lineSpacing() * 3 + 12);
                control = memo;
                form->addRow(caption, control);
                break;
            }
            // Every kind not named above is a one-line box, from whole numbers and real numbers to
            // texts, passwords and folders.
            default: {
                auto* edit = new QLineEdit;
                if (row.kind == OptionKind::Password)
                    edit->setEchoMode(QLineEdit::Password);
                // Numbers are short, so their boxes don't grow with the form as the text boxes do.
                if (row.kind == OptionKind::WholeNumber || row.kind == OptionKind::IdentityNumber ||
                    row.kind == OptionKind::Real3)
                    edit->setMaximumWidth(80);
                control = edit;
                // A plain box is finished here; the break leaves the switch and skips the buttons.
                if (row.buttons == OptionButtons::None) {
                    form->addRow(caption, control);
                    break;
                }
                auto* line = new QHBoxLayout;
                line->addWidget(edit, 1);
                // Adds a button to the line and ties it to a method of the dialog. The click
                // handler copies Action, since the parameter is gone by the time of a click; line
                // is used only while the row is being built.
                const auto button = [&line, this](const QString& Caption, const QString& Name,
                                                  void (TPrintAndStartupOptions::*Action)()) {
                    auto* push = new QPushButton(Caption);
                    push->setObjectName(Name);
                    connect(push, &QPushButton::clicked, this,
                            [this, Action] { (this->*Action)(); });
                    line->addWidget(push);
                };
                if (row.buttons == OptionButtons::StartupFolder)
                    button(QStringLiteral("Select..."), QStringLiteral("StartupFolderBT"),
                           &TPrintAndStartupOptions::ChooseStartupFolder);
                // The only kind of row with two buttons, shown in the order they are added.
                if (row.buttons == OptionButtons::UserDataFolder) {
                    button(QStringLiteral("Select..."), QStringLiteral("UserDataFolderBT"),
                           &TPrintAndStartupOptions::ChooseUserDataFolder);
                    button(QStringLiteral("Open folder"), QStringLiteral("OpenUserDataFolderBT"),
                           &TPrintAndStartupOptions::OpenUserDataFolder);
                }
                if (row.buttons == OptionButtons::TimsaLogo)
                    button(QStringLiteral("Locate..."), QStringLiteral("TIMSAFileNameBT"),
                           &TPrintAndStartupOptions::LocateTimsaLogo);
                form->addRow(caption, line);
                break;
            }
            }
            // The name is how the other methods find the control again, together with its class.
            // They use the result without a null test, so a row's kind must go on making the
            // widget class they ask for.
            control->setObjectName(name);
            // The company's texts get room to be read.
            if (row.kind == OptionKind::IdentityText || row.kind == OptionKind::IdentityMemo)
                control->setMinimumWidth(240);
        }
        // The last column has no successor to close it in the loop, so it gets its stretch here.
        if (column != nullptr)
            column->addStretch();
    }
}

// Shows the settings and then the current identity. Nothing in the program changes here.
void TPrintAndStartupOptions::loadFrom(const ProgramOptions& Value) {
    m_identities = Value.Identities;
    for (const OptionRow& row : kRows) {
        const QString name = QString::fromLatin1(row.control);
        // Identity rows are filled by ShowIdentity at the end, and notes have nothing to load.
        if (row.key == nullptr)
            continue;
        // A setting that isn't in Value leaves its control as it was.
        const auto found = Value.Settings.find(KeyName(row));
        if (found == Value.Settings.end())
            continue;
        const SettingValue& value = found->second;
        switch (row.kind) {
        case OptionKind::Check:
            findChild<QCheckBox*>(name)->setChecked(BoolOf(value));
            break;
        case OptionKind::InvertedCheck:
            findChild<QCheckBox*>(name)->setChecked(!BoolOf(value));
            break;
        case OptionKind::WholeNumber: {
            // A number kept as a text that holds none shows as it is.
            bool isNumber = true;
            // isNumber starts as true because a value held as an int is not tested at all. A text
            // such as "8080" is shown as a number, while an empty text stays empty and doesn't
            // turn into 0.
            if (const QString* text = std::get_if<QString>(&value))
                text->trimmed().toInt(&isNumber);
            findChild<QLineEdit*>(name)->setText(isNumber ? QString::number(IntOf(value))
                                                          : TextOf(value));
            break;
        }
        case OptionKind::Real3:
            // 1.13 shows as "1.130". The three decimals shown are also what saveTo reads back.
            findChild<QLineEdit*>(name)->setText(QString::number(RealOf(value), 'f', 3));
            break;
        case OptionKind::Text:
        case OptionKind::Password:
        case OptionKind::DataFolder:
            findChild<QLineEdit*>(name)->setText(TextOf(value));
            break;
        case OptionKind::List:
        case OptionKind::Country: {
            auto* list = findChild<QComboBox*>(name);
            const int index = IntOf(value);
            // A number outside the list selects nothing, which saveTo then stores as -1.
            list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
            break;
        }
        case OptionKind::Choice:
        case OptionKind::XmlVersion:
        case OptionKind::TwoDirection: {
            auto* choices = findChild<QButtonGroup*>(name + QStringLiteral("Buttons"));
            int checked = IntOf(value);
            // The buttons have the ids 12 to 15, so a stored 17 finds none and 14 is checked.
            if (row.kind == OptionKind::XmlVersion && choices->button(checked) == nullptr)
                checked = kDefaultXmlVersion;
            // The third button has id 3 and would be found below, so 3 has to be ruled out here.
            // With -1 no button is checked, and saveTo then leaves the setting alone.
            if (row.kind == OptionKind::TwoDirection && checked != 1 && checked != 2)
                checked = -1;
            if (QAbstractButton* button = choices->button(checked)) {
                button->setChecked(true);
            } else {
                // An exclusive group doesn't let its checked button be unchecked, so the rule is
                // lifted while all are cleared. Otherwise a choice from an earlier loading would
                // stay checked and be stored again.
                choices->setExclusive(false);
                for (QAbstractButton* each : choices->buttons())
                    each->setChecked(false);
                choices->setExclusive(true);
            }
            break;
        }
        default:
            break;
        }
    }
    // The names come from the identities just taken over. FillIdentityList keeps the selected
    // position, so the box and CurrentIdentity still agree when the identity is shown.
    FillIdentityList();
    ShowIdentity(CurrentIdentity);
}

// Value should already hold the current settings when it comes in, since several kinds leave
// theirs untouched when the control gives no usable value. closing() sees to that by reading the
// program's state first.
void TPrintAndStartupOptions::saveTo(ProgramOptions& Value) const {
    for (const OptionRow& row : kRows) {
        if (row.key == nullptr)
            continue;
        const QString name = QString::fromLatin1(row.control);
        // A reference into the settings, so a case that assigns nothing leaves the old value in
        // force.
        SettingValue& value = Value.Settings[KeyName(row)];
        switch (row.kind) {
        case OptionKind::Check:
            value = findChild<QCheckBox*>(name)->isChecked();
            break;
        case OptionKind::InvertedCheck:
            // The inverse taken in loadFrom is undone here, so a setting that isn't edited comes
            // back unchanged.
            value = !findChild<QCheckBox*>(name)->isChecked();
            break;
        case OptionKind::WholeNumber:
            // Passing the existing value lets StoreNumber keep its type. An emptied box stores -1.
            StoreNumber(value, WholeNumberOf(findChild<QLineEdit*>(name)->text()));
            break;
        case OptionKind::Real3: {
            bool isNumber = false;
            // The conversion expects a point as decimal sign whatever the system's language, so
            // "0,12" isn't a number and the old value stays.
            const double number = findChild<QLineEdit*>(name)->text().trimmed().toDouble(&isNumber);
            if (isNumber)
                value = number;
            break;
        }
        case OptionKind::Text:
        case OptionKind::Password:
            // Stored exactly as typed, including spaces at either end.
            value = findChild<QLineEdit*>(name)->text();
            break;
        case OptionKind::DataFolder: {
            const QString folder = findChild<QLineEdit*>(name)->text().trimmed();
            // An emptied box can't clear the folder; the previous one stays.
            if (!folder.isEmpty())
                value = folder;
            break;
        }
        case OptionKind::List:
            value = findChild<QComboBox*>(name)->currentIndex();
            break;
        case OptionKind::Country:
            // The text and not the index is converted here, unlike an ordinary list.
            value = static_cast<int>(CountryFromName(findChild<QComboBox*>(name)->currentText()));
            break;
        case OptionKind::Choice:
        case OptionKind::TwoDirection: {
            const int checked =
                findChild<QButtonGroup*>(name + QStringLiteral("Buttons"))->checkedId();
            // "Use in/out values" (3) leaves the treatment as it is.
            if (checked >= 0 && !(row.kind == OptionKind::TwoDirection && checked == 3))
                value = checked;
            break;
        }
        case OptionKind::XmlVersion: {
            const int checked =
                findChild<QButtonGroup*>(name + QStringLiteral("Buttons"))->checkedId();
            // Unlike the other choices, a version is stored in every case: none checked gives 14.
            value = checked >= 0 ? checked : kDefaultXmlVersion;
            break;
        }
        default:
            break;
        }
    }
    // The order matters: the working copy comes first, then the boxes of the identity on show are
    // laid over it. The other way round, edits still in the boxes would be lost. m_identities
    // itself keeps its old contents.
    Value.Identities = m_identities;
    StoreIdentity(CurrentIdentity, Value.Identities);
}

// Rewrites the names in the box and keeps the selected position, so it can be called after a name
// has changed.
void TPrintAndStartupOptions::FillIdentityList() {
    // Clearing the box loses the position, so it is kept here.
    const int previous = CompanyDetailsArrayCB->currentIndex();
    CompanyDetailsArrayCB->clear();
    for (const Record& identity : m_identities)
        CompanyDetailsArrayCB->addItem(identity.CompanyName);
    // Also needed when nothing was selected: Qt selects the first item added to an empty box, and
    // setting -1 takes that back.
    CompanyDetailsArrayCB->setCurrentIndex(previous);
}

void TPrintAndStartupOptions::ShowIdentity(int Identity) {
    // Identities are counted from 1 and the list from 0, so identity 1 is element 0.
    const Record& identity = m_identities.at(static_cast<std::size_t>(Identity - 1));
    for (const OptionRow& row : kRows) {
        const QString name = QString::fromLatin1(row.control);
        // The three identity kinds are told apart because each needs its own widget class and
        // member pointer; all other rows are passed over.
        if (row.kind == OptionKind::IdentityText)
            findChild<QLineEdit*>(name)->setText(identity.*row.text);
        else if (row.kind == OptionKind::IdentityMemo)
            findChild<QPlainTextEdit*>(name)->setPlainText(identity.*row.text);
        else if (row.kind == OptionKind::IdentityNumber)
            findChild<QLineEdit*>(name)->setText(QString::number(identity.*row.number));
    }
}

// The reverse of ShowIdentity. The target is a parameter, so saveTo can write into the options it
// fills while IdentityChosen and CopyIdentities write into the working copy.
void TPrintAndStartupOptions::StoreIdentity(int Identity, CompanyIdentities& Identities) const {
    Record& identity = Identities.at(static_cast<std::size_t>(Identity - 1));
    for (const OptionRow& row : kRows) {
        const QString name = QString::fromLatin1(row.control);
        if (row.kind == OptionKind::IdentityText)
            identity.*row.text = findChild<QLineEdit*>(name)->text();
        else if (row.kind == OptionKind::IdentityMemo)
            identity.*row.text = findChild<QPlainTextEdit*>(name)->toPlainText();
        else if (row.kind == OptionKind::IdentityNumber)
            identity.*row.number = WholeNumberOf(findChild<QLineEdit*>(name)->text());
    }
}

// Runs when another identity is picked. At this point the list already points to the new identity,
// while CurrentIdentity and the boxes still belong to the old one.
void TPrintAndStartupOptions::IdentityChosen() {
    // Must come before CurrentIdentity changes. Picking the third entry while identity 1 is shown
    // first saves the boxes into identity 1, and only then does CurrentIdentity become 3.
    StoreIdentity(CurrentIdentity, m_identities);
    // The name of the identity just stored may have been edited, so the list is rewritten; the new
    // selection survives this.
    FillIdentityList();
    // With nothing selected the number stays as it was, so the boxes never ask for identity 0.
    if (CompanyDetailsArrayCB->currentIndex() >= 0)
        CurrentIdentity = CompanyDetailsArrayCB->currentIndex() + 1;
    ShowIdentity(CurrentIdentity);
}

void TPrintAndStartupOptions::CopyIdentities() {
    // Edits still in the boxes are gathered first, so the clipboard gets what the user sees.
    StoreIdentity(CurrentIdentity, m_identities);
    QApplication::clipboard()->setText(IdentitiesClipboardText(m_identities));
    ShowInformation(QStringLiteral("Identities copied to clip-board."));
}

// Replaces the whole set of identities, not just the one shown. The boxes aren't stored first, so
// edits made in them since the last store are dropped.
void TPrintAndStartupOptions::PasteIdentities() {
    m_identities = IdentitiesFromClipboardText(QApplication::clipboard()->text());
    // In force at once, whether the dialog is then left with OK or Cancel.
    gCore.GlobalCompanyDetails = m_identities;
    // CurrentIdentity doesn't change: with identity 2 on show, the second of the pasted identities
    // appears.
    FillIdentityList();
    ShowIdentity(CurrentIdentity);
    ShowInformation(QStringLiteral("Identities copied from clip-board."));
}

void TPrintAndStartupOptions::ChooseStartupFolder() {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("StartupFolderEC"));
    // Starts as the present text; the box is changed only when a folder was chosen, so cancelling
    // the choice leaves it.
    QString folder = edit->text();
    if (ChooseFolder(QStringLiteral("Startup Folder"), edit->text(), folder))
        edit->setText(folder);
}

void TPrintAndStartupOptions::ChooseUserDataFolder() {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("UserDataFolderEC"));
    QString start = edit->text().trimmed();
    // A path that is empty, missing or a file is no place to start from, so the user is told and
    // the choice begins in the home folder. The box keeps its text until a folder is chosen.
    if (start.isEmpty() || !QFileInfo(start).isDir()) {
        ShowInformation(QStringLiteral("Folder doesn't not exist or is not accessible."));
        start = QDir::homePath();
    }
    QString folder = start;
    if (ChooseFolder(QStringLiteral("User Data Folder"), start, folder))
        edit->setText(folder);
}

void TPrintAndStartupOptions::OpenUserDataFolder() {
    // Opens the folder as it stands in the box, which may not have been stored yet.
    OpenFileWithDesktop(
        findChild<QLineEdit*>(QStringLiteral("UserDataFolderEC"))->text().trimmed());
}

void TPrintAndStartupOptions::LocateTimsaLogo() {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("TIMSAFileNameEC"));
    const QFileInfo current(edit->text());
    FileChoiceRequest request;
    request.title = QStringLiteral("TIMSA logo");
    request.filters = QStringLiteral("Pictures (*.bmp *.png *.jpg *.jpeg);;All files (*)");
    // A bare file name such as "logo.bmp" has the path ".", which says nothing about where it
    // lies, so the choice starts in the program's data folder. With "C:/Logos/a.bmp" it starts in
    // "C:/Logos".
    request.startFolder = edit->text().isEmpty() || current.path() == QLatin1String(".")
                              ? ProgramFolders::ProgramDataFolder()
                              : current.path();
    QString file;
    // The full result of the choice goes into the box, so a bare name is replaced even if the same
    // file is picked again.
    if (ChooseFile(request, file))
        edit->setText(file);
}

// Fills the dialog on showing, so one that is used again starts from the program's present state
// and not from what its controls last held.
void TPrintAndStartupOptions::showEvent(QShowEvent* event) {
    // The number and the list position must be set together and before loadFrom, which shows the
    // identity of that number and keeps that position. Identity 1 is list entry 0.
    CurrentIdentity = 1;
    CompanyDetailsArrayCB->setCurrentIndex(0);
    // Only the settings with a row in the table are asked for.
    loadFrom(ProgramOptions::FromProgramState(EditedKeys()));
    // The first tab is shown again, whichever one was open last.
    Pages->setCurrentIndex(General);
    CalvixDialog::showEvent(event);
}

// Called with either result. The boxes are read on Cancel as well, and StoreProgramOptions is told
// which it was, so the difference between the two is made there.
void TPrintAndStartupOptions::closing(int result) {
    // Read afresh as the base for saveTo, so a box without a usable value keeps the setting now in
    // force. Identities pasted earlier are in the working copy too, which saveTo puts in place of
    // the ones read here.
    ProgramOptions options = ProgramOptions::FromProgramState(EditedKeys());
    saveTo(options);
    StoreProgramOptions(options,
                        result == QDialog::Accepted ? OptionsClose::Ok : OptionsClose::Cancel);
}
