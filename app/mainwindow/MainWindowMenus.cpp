/*
 * Turns constant tables into the main window's menus and speed bars. A builder picks the table for
 * the bar asked for and walks its rows in order, making an action for each command and each menu
 * at its first mention. The actions are filed by object name in a MenuItems, where the caller
 * finds them again. Nothing is connected here and the commands start disabled, so the caller has
 * to do both. The object names therefore tie these tables to the code that uses them, and renaming
 * one shows up at run time, as an exception from the lookup.
 */
#include "app/mainwindow/MainWindowMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>
#include <span>
#include <stdexcept>
#include <string>

namespace {

// One item of a menu bar: its top-level menu, its caption ("-" a separator; nullptr makes the
// top-level entry itself the command), its object name, its shortcut, whether it is shown, the
// sub-menu it sits in and its tag (the worksheet page of the SAP editor's items).
struct MenuRow {
    // Rows are grouped by this exact text, accelerator mark included: "Edit" and "&Edit" in one
    // table would make two menus.
    const char* Menu;
    const char* Caption;
    // The key under which the action is filed. It must be unique among everything put into one
    // MenuItems, because a repeat would take over the entry and leave the earlier action on its
    // menu but out of reach by name. Separators need none.
    const char* Name = nullptr;
    // Given in the text form QKeySequence reads, such as "Ctrl+N"; null leaves the item without a
    // key.
    const char* Shortcut = nullptr;
    // A hidden row still gets its action, so it can be found by name and shown later.
    bool Visible = true;
    // Looked up together with Menu, so the same caption under two menus would give two separate
    // sub-menus.
    const char* SubMenu = nullptr;
    // Carried in the action's data; 0 for rows that name no page.
    int Tag = 0;
};

// Recognised by its address, not its text. A row has to use this constant: a literal "-" may be
// another pointer and would then be built as a menu item.
constexpr const char* Sep = "-";
// Lets a row say what the false in the Visible position means.
constexpr bool Hidden = false;

// Rows meet in one sub-menu because their texts are equal. Shared constants keep a slip in one row
// from opening a second sub-menu.
constexpr const char* V992 = "Dwelling/SAP (V9.92 2012) calculation";
constexpr const char* V990 = "Dwelling/SAP (V9.90 2009) calculation";
constexpr const char* V981 = "Dwelling/SAP (V9.81 2005) calculation";
constexpr const char* V980 = "Dwelling/SAP (V9.80 2005) calculation";

// The order here is the order on screen: menus stand in the order of their first row, items in row
// order. Several rows share the caption "Single dwelling..." and are told apart by sub-menu and
// object name, so code should look them up by name and not by caption.
const MenuRow MainMenuRows[] = {
    {"&File", "&New Project...", "FileNew", "Ctrl+N"},
    {"&File", "&Open Project...", "FileOpen", "Ctrl+O"},
    {"&File", "&Save Project...", "FileSave", "Ctrl+S"},
    {"&File", "Save Project &as...", "FileSaveAs"},
    {"&File", "Save Project as Template...", "SaveProjectasTemplate1"},
    {"&File", "Merge a project from disk into this Project...", "MergeFile"},
    {"&File", Sep},
    {"&File", "Print all U-value calculations in this Project to PDFs...", "PrintAllUvalues1"},
    {"&File", "Print selected SAP calculations to PDF...", "PrintSelectedSAP1"},
    {"&File", Sep},
    {"&File", "Import U-value from another Calvix project...", "ImportUvalue1"},
    {"&File", "Import SAP from another Calvix project...", "ImportSAP1"},
    {"&File", "Import Kivo SAP file into this Project...", "FileAddKivoSAPfiletothisProject"},
    {"&File", "Import Larkway...", "ImportLarkway1"},
    {"&File", "Import Quorv file...", "ImportQuorv1"},
    {"&File", "Import XML...", "ImportXML1"},
    {"&File", "U-values DB location...", "UvaluesDBLocation1", nullptr, Hidden},
    {"&File", "Multi-Uvalue file...", "MultiUvalueFile1"},
    {"&File", "Download and re-load Product Characteristics Data File...", "DownloadPCDF1"},
    {"&File", "Re-load Product Characteristics Data File", "Reload1"},
    {"&File", Sep},
    {"&File", "E&xit", "FileExit"},
    {"&File", Sep},
    {"&File", "Export all SAP summaries to Excel...", "ExportSAPSummaries1"},
    {"&File", "Export selected to XML...", "ExportSelectedXML1"},
    {"&File", "Export selected to H&QM...", "ExportSelectedHQM1"},
    {"&File", "Export all to XML...", "ExportAllXML1"},
    {"&File", "Export Condensation to Excel...", "ExportCondensation1"},
    {"&File", Sep},
    {"&File", "&Journal path...", "FileJournalPath"},
    {"&File", "&Clear journal", "FileClearJournal"},
    {"&File", "Shared files path...", "FileSharedFilesPath", nullptr, Hidden},
    {"&File", Sep},
    {"&File", "Find file...", "FindFile1"},
    {"&Edit", "&Project address...", "ProjectAddress1"},
    {"&Edit", Sep},
    {"&Edit", "Edit selected item...", "EditSelectedItem"},
    {"&Edit", "Duplicate item", "DuplicateItem1", "Ctrl+D"},
    {"&Edit", "Delete selected items...", "DeleteSelectedItem", "Del"},
    {"&Edit", "Rename selected item...", "Renameselecteditem1", "F2"},
    {"&Edit", Sep},
    {"&Edit", "Copy non-geometry details to all other 9.81 dwellings...", "CopyNonGeometry981"},
    {"&Edit", "Copy non-geometry details to all other 9.90 dwellings...", "CopyNonGeometry990"},
    {"&Edit", Sep},
    {"&Edit", "Copy selected SAP V9.70 2001 dwelling to a V9.80 2005 dwelling", "Copy970To980"},
    {"&Edit", "Copy selected SAP V9.8x 2005 dwelling to a V9.90 2009 dwelling", "Copy98xTo990"},
    {"&Edit", "Copy selected SAP V9.90 2009 dwelling to a V9.92 2012 dwelling", "Copy990To992"},
    {"&Edit", "Copy selected SAP V9.90 2009 dwelling to a V9.8x 2005 dwelling", "Copy990To98x"},
    {"&Edit", "Copy selected SAP V9.92 2012 dwelling to a V9.90 2009 dwelling", "Copy992To990"},
    {"&Edit", Sep},
    {"&Edit", "Engineer code...", "EngineerCode1"},
    {"&Edit", "Main screen font...", "Mainscreenfont1"},
    {"&Edit", "SAP to clipboard", "SapToClipboard", "Ctrl+C"},
    {"&Edit", "DER to clipboard", "DERtoclipboard1", "Ctrl+W"},
    {"&Edit", Sep},
    {"&Edit", "U-value Database Reporting...", "UvalueDatabaseReporting1"},
    {"&Insert", "U-value calculation...", "InsertUvalue1"},
    {"&Insert", "Psi value calculation...", "InsertPsivalue1"},
    {"&Insert", "Single dwelling...", "InsertV992Dwelling", nullptr, true, V992},
    {"&Insert", "Building containing multiple dwellings...", "InsertV992Multiple", nullptr, true,
     V992},
    {"&Insert", "Single dwelling...", "InsertV990Dwelling", nullptr, true, V990},
    {"&Insert", "Building containing multiple dwellings...", "InsertV990Multiple", nullptr, true,
     V990},
    {"&Insert", "Single dwelling...", "InsertV981Dwelling", nullptr, true, V981},
    {"&Insert", "Building containing multiple dwellings...", "InsertV981Multiple", nullptr, true,
     V981},
    {"&Insert", "Single dwelling...", "InsertV980Dwelling", nullptr, true, V980},
    {"&Insert", "Scottish simplified approach single dwelling...", "InsertV980Scottish", nullptr,
     true, V980},
    {"&Insert", "Building containing multiple dwellings...", "InsertV980Multiple", nullptr, true,
     V980},
    {"&Insert", "Dwelling/SAP (V9.70 2001) calculation...", "InsertV970Dwelling"},
    {"&Insert", "rdSAP...", "InsertRdSAP1"},
    {"&Insert", "Water efficiency calculation...", "InsertWater1"},
    {"&Insert", "Solar Panel && Wind Turbine payback calculation...", "InsertPayback1"},
    {"&Insert", "Short Fall SAP V98...", "InsertShortFall1"},
    {"&Options", nullptr, "Options1"},
    {"EPC", "Energ&y Assessor accreditation details...", "AssessorDetails1"},
    {"EPC", "Lodge EPC to Ostrel...", "LodgeEPC1"},
    {"EPC", "Request V15 EPC for this Dwelling...", "RequestV15EPC1", nullptr, Hidden},
    {"EPC", "Request V14 EPC for this Dwelling...", "RequestV14EPC1", nullptr, Hidden},
    {"EPC", "EPC Request Management...", "EPCRequestManagement1"},
    {"EPC", "Database location...", "Data1"},
    {"Help", "Help...", "MainHelp"},
    {"Help", "View Support Information", "ViewSupportInformation1"},
    {"Help", "A&bout...", "About1"},
};

// The SAP editor's bar; the rdSAP bar has the same items.
const MenuRow SAPMainMenuRows[] = {
    {"&File", "Return to Project Manager...", "ReturnToProjectManager"},
    {"&File", "&New Project...", "NewSAPProject", "Ctrl+N"},
    {"&File", "&Open Project...", "OpenSAPProject", "Ctrl+O"},
    {"&File", "&Save Project", "FileSave", "Ctrl+S"},
    {"&File", "Save Project &as...", "FileSaveAs"},
    {"&File", Sep},
    {"&File", "Print...", "Print1"},
    {"&File", "P&rinter setup...", "PrinterSetup1"},
    {"&File", "Create PDF...", "CreatePDF1"},
    {"&File", "Export Checklist to RTF...", "ExportChecklistRTF1"},
    {"&File", "Export EPC...", "ExportEPC1", nullptr, Hidden},
    {"&File", "Export XML...", "ExportXML1"},
    {"&File", "&Font...", "Font1"},
    {"&File", Sep},
    {"&File", "E&xit", "FileExit"},
    {"&File", Sep},
    {"&File", "&Journal path...", "FileJournalPath"},
    {"&File", "&Clear journal", "FileClearJournal"},
    {"&Edit", "&Project information...", "ProjectInformation1"},
    {"&Edit", Sep},
    {"&Edit", "&Dwelling dimensions...", "DwellingDimensions1", nullptr, true, nullptr, 1},
    {"&Edit", "&Ventilation...", "Ventilation1", nullptr, true, nullptr, 2},
    {"&Edit", "W&alls, roofs && floors...", "WallsRoofsFloors1", nullptr, true, nullptr, 3},
    {"&Edit", "W&indows, doors && rooflights...", "WindowsDoors1", nullptr, true, nullptr, 4},
    {"&Edit", "&Water heating...", "WaterHeating1", nullptr, true, nullptr, 5},
    {"&Edit", "P&rimary heating system...", "PrimaryHeating1", nullptr, true, nullptr, 6},
    {"&Edit", "S&econdary heating system...", "SecondaryHeating1", nullptr, true, nullptr, 7},
    {"&Edit", "Summer overheating...", "SummerOverheating1", nullptr, true, nullptr, 8},
    {"&Edit", "Photovoltaic && Alternative Technologies..", "Photovoltaic1", nullptr, true, nullptr,
     9},
    {"&Edit", Sep},
    {"&Edit", "Ton/Toff...", "TonToff1"},
    {"&Edit", Sep},
    {"&Edit", "Restart wizard...", "RestartWizard1"},
    {"&Edit", "Edit Short Fall SAP V98...", "EditShortFallSAPV981"},
    {"&Edit", "Quick Calculator...", "QuickCalculator1"},
    {"&Edit", Sep},
    {"&Edit", "Make RRN", "MakeRRN1"},
    {"&View", "&Compliance checklist", "ComplianceChecklist1"},
    {"&View", "SAP &Worksheet", "SAPWorksheet1"},
    {"&View", "&Target Uvalue", "TargetUvalue1"},
    {"&View", "DER Worksheet", "DERWorksheet1"},
    {"Help", "Help...", "FileHelp"},
    {"Help", "View Support Information", "ViewSupportInformation1"},
    {"Help", "A&bout...", "About1"},
};

// A key's meaning depends on the bar: here Ctrl+D opens the database and Ctrl+C copies a layer,
// while in the main menu they duplicate an item and copy the SAP result. Plain keys such as
// Return, Del and Ins are bound too, which matters to any field in the same window that wants them
// while their items are enabled.
const MenuRow UvalueMainMenuRows[] = {
    {"&File", "Return to Project Manager...", "ReturnToProjectManager"},
    {"&File", "&New Project...", "NewUvalueProject", "Ctrl+N"},
    {"&File", "&Open Project...", "OpenSAPProject", "Ctrl+O"},
    {"&File", "&Save Project", "FileSave", "Ctrl+S"},
    {"&File", "Save Project &as...", "FileSaveAs"},
    {"&File", Sep},
    {"&File", "&Print...", "Print1", "Ctrl+P"},
    {"&File", "&Create PDF", "CreatePDF1"},
    {"&File", "P&rinter setup...", "PrinterSetup1"},
    {"&File", "&Font...", "Font1"},
    {"&File", Sep},
    {"&File", "E&xit", "FileExit"},
    {"&File", Sep},
    {"&File", "A&bout...", "About1"},
    {"&File", Sep},
    {"&File", "&Journal path...", "FileJournalPath"},
    {"&File", "&Clear journal", "FileClearJournal"},
    {"&File", Sep},
    {"&File", "&Help", "FileMenuHelp", "F1"},
    {"&Edit", "&Project information... ", "ProjectInformation1"},
    {"&Edit", "&Construction type...", "ConstructionType1"},
    {"&Edit", "&Environmental conditions...", "EnvironmentalConditions1"},
    {"&Edit", "&Layer...", "EditLayer1", "Return"},
    {"&Edit", "Move selected variable layer into construction...", "MoveVariableLayer1"},
    {"&Edit", "&Database...", "EditDatabase", "Ctrl+D"},
    {"&Edit", "Cu&t layer to clipboard", "CutLayer1", "Ctrl+X"},
    {"&Edit", "Delete layer", "DeleteLayer1", "Del"},
    {"&Edit", "C&opy layer to clipboard", "CopyLayer1", "Ctrl+C"},
    {"&Edit", "P&aste layer from clipboard", "PasteLayer1", "Ctrl+V"},
    {"&Insert", "&Layer from database...", "InsertLayerFromDatabase1"},
    {"&Insert", "&Variable layer", "InsertVariableLayer1"},
    {"&Insert", "&Tapered layer...", "InsertTaperedLayer1"},
    {"&Insert", "&Blank layer...", "InsertBlankLayer1", "Ins"},
    {"&View", "&Dewpoint graph", "DewpointGraph1"},
    {"&View", "&Results table", "ResultsTable1"},
    {"&View", "&ISO 13788 Condensation Table...", "CondensationTable1"},
    {"&Options", nullptr, "UvalueOptions1", nullptr, Hidden},
    // F1 sits on the File menu's "&Help": one key on two items would fire neither.
    {"&Help", nullptr, "MainHelp"},
};

// Two bars are built from this table, so a row added here also appears on the payback bar. None of
// its items has a shortcut.
const MenuRow MultipleDwellingsMenuRows[] = {
    {"&File", "Return to Project Manager...", "ReturnToProjectManager"},
    {"&File", "&Open Project...", "OpenSAPProject"},
    {"&File", "&Save Project", "FileSave"},
    {"&File", "Save Project &as...", "FileSaveAs"},
    {"&File", "Print...", "Print1"},
    {"&File", "P&rinter setup...", "PrinterSetup1"},
    {"&File", "Create PDF...", "CreatePDF1"},
    {"&File", "&Font...", "Font1"},
    {"&File", "E&xit", "FileExit"},
    {"&File", "A&bout...", "About1"},
    {"&File", "&Journal path...", "FileJournalPath"},
    {"&File", "&Clear journal", "FileClearJournal"},
    {"&File", "Help...", "FileHelp"},
};

// The payback bar: the multiple-dwelling File menu (its "Print..." and "Create PDF..." print the
// payback report), then these.
const MenuRow SolarPaybackEditRows[] = {
    {"Edit", "Project information...", "ProjectInformation1"},
    {"Edit", "Solar Panel && Wind Turbine details...", "PaybackDetails1"},
};

// The print item has a name of its own, PsiPrint1, so a lookup of Print1 throws while this bar is
// the one built.
const MenuRow PsiMainMenuRows[] = {
    {"&File", "Return to Project Manager...", "ReturnToProjectManager"},
    {"&File", "Print...", "PsiPrint1"},
    {"Edit", "Project Information...", "ProjectInformation1"},
};

// The exit item is called Exit1 here, while the other bars that have one call it FileExit.
const MenuRow MultiUvalueMainMenuRows[] = {
    {"&File", "Expert mode", "Expertmode1"},
    {"&File", "E&xit", "Exit1"},
};

// The menu text is empty because these rows go into a popup that is handed over ready made. The
// duplicate item's name differs from the Edit menu's DuplicateItem1, so both fit into one
// MenuItems.
const MenuRow PopupRows[] = {
    {"", "Rename...", "Rename1"},
    {"", "Duplicate item", "PopupDuplicateItem1"},
};

// Returns a view of a table that lives as long as the program, so nothing is copied and the span
// may be kept.
std::span<const MenuRow> RowsOf(MenuBars Bar) {
    // There is no default branch, so a compiler with its usual warnings on can point out an
    // enumerator that was added without a table.
    switch (Bar) {
    case MenuBars::MainMenu:
        return MainMenuRows;
    case MenuBars::SAPMainMenu:
    case MenuBars::rdSAPMenu:
        return SAPMainMenuRows;
    case MenuBars::SolarPaybackMenu:
        return MultipleDwellingsMenuRows; // and SolarPaybackEditRows
    case MenuBars::UvalueMainMenu:
        return UvalueMainMenuRows;
    case MenuBars::MultiUvalueMainMenu:
        return MultiUvalueMainMenuRows;
    case MenuBars::MultipleDwellingsMenu:
        return MultipleDwellingsMenuRows;
    case MenuBars::PsiMainMenu:
        return PsiMainMenuRows;
    // This value has no table: it leads to the empty span, and BuildMenuBar then returns a
    // MenuItems without entries.
    case MenuBars::Unchanged:
        break;
    }
    return {};
}

// Makes the action for one row and files it in Items. Owner becomes its parent and deletes it,
// while Items merely holds the pointer, so entries must not be used once Owner is gone.
QAction* MakeAction(const MenuRow& Row, QWidget* Owner, MenuItems& Items) {
    auto* action = new QAction(QString::fromUtf8(Row.Caption), Owner);
    action->setObjectName(QLatin1String(Row.Name));
    if (Row.Shortcut)
        action->setShortcut(QKeySequence(QLatin1String(Row.Shortcut)));
    action->setVisible(Row.Visible);
    // A disabled action does not answer to its shortcut either, so a command does nothing until
    // the caller has enabled it.
    action->setEnabled(false);
    // For "&Ventilation..." this is 2, so one handler can serve all the page items and read the
    // page from the action that fired.
    action->setData(Row.Tag);
    Items.Actions.insert(action->objectName(), action);
    return action;
}

// Fills Items with the rows' menus (under Owner, or into Into when given).
void AddRows(std::span<const MenuRow> Rows, QWidget* Owner, MenuItems& Items,
             QMenu* Into = nullptr) {
    // Lives for one call only. A second call for the same Items that named "&File" again would
    // make a second File menu; the payback rows avoid that by naming just "Edit".
    QHash<QString, QMenu*> menus;
    for (const MenuRow& row : Rows) {
        const QString menuCaption = QString::fromUtf8(row.Menu);
        // A row without a caption becomes a command on the bar itself, with the menu text as its
        // own: "&Options" turns into a plain action labelled "&Options". The branch is skipped
        // when a target menu is given, so rows for a popup need a caption.
        if (!Into && !row.Caption) {
            QAction* command =
                MakeAction({row.Menu, row.Menu, row.Name, row.Shortcut, row.Visible}, Owner, Items);
            // Put in the same list as the menus, so the command keeps its place between them.
            Items.TopLevel << command;
            continue;
        }
        QMenu* menu = Into;
        if (!menu) {
            menu = menus.value(menuCaption);
            // The first row naming a menu creates it and fixes its position; later rows find it
            // again, even with rows of other menus in between.
            if (!menu) {
                menu = new QMenu(menuCaption, Owner);
                menus.insert(menuCaption, menu);
                // A menu is listed through its action, so menus and plain commands share one
                // ordered list. Whether the action has a menu tells them apart.
                Items.TopLevel << menu->menuAction();
            }
        }
        if (row.SubMenu) {
            // The two V9.92 rows both give "&Insert/Dwelling/SAP (V9.92 2012) calculation", so the
            // first makes the sub-menu and the second joins it. The leading menu caption keeps
            // these keys apart from the top-level ones in the same hash.
            const QString key = menuCaption + QLatin1Char('/') + QString::fromUtf8(row.SubMenu);
            QMenu* sub = menus.value(key);
            if (!sub) {
                // Added at the point its first row is reached, so it sits between the items of the
                // rows before and after it.
                sub = menu->addMenu(QString::fromUtf8(row.SubMenu));
                menus.insert(key, sub);
            }
            menu = sub;
        }
        // Compares pointers, which works because the tables take Sep itself. The line goes into
        // whichever menu was chosen above and leaves no entry in Items.
        if (row.Caption == Sep)
            menu->addSeparator();
        else
            menu->addAction(MakeAction(row, Owner, Items));
    }
}

// One button of a speed bar: its hint, its object name, its caption when it differs from the
// hint, whether it is shown and its worksheet page.
struct SpeedButtonRow {
    // Serves as the tooltip and, when no caption is given, as the label too. It is written with
    // accelerator marks, so a literal "&" has to be doubled.
    const char* Hint;
    // The names end in "BT", which no menu item's name does, so a bar's buttons and menu items can
    // share one MenuItems.
    const char* Name;
    const char* Caption = nullptr;
    // As with menu rows, a hidden button is still made and can be found by name.
    bool Visible = true;
    // The same page numbers as in the SAP editor's menu: the ventilation button and the
    // "&Ventilation..." item both carry 2.
    int Tag = 0;
};

// Print is hidden on this bar, while the other tables with a PrintBT show it.
const SpeedButtonRow DesignerButtons[] = {
    {"New", "NewBT"},
    {"Open", "OpenBT"},
    {"Save", "SaveBT"},
    {"Save As", "SaveAsBT"},
    {"Print", "PrintBT", nullptr, Hidden},
    {"Exit Programme", "ExitProgrammeBT"},
    {"Edit project information", "ProjectInformationBT"},
    {"Edit selected item", "EditSelectedItemBT"},
    {"Delete selected item", "DeleteSelectedItemBT"},
};

// The SAP editor's bar; the rdSAP bar has the same buttons.
const SpeedButtonRow SAPButtons[] = {
    {"Print", "PrintBT"},
    {"Exit to Project Manager", "ExitToProjectManagerBT"},
    {"Project Information", "ProjectInformationBT"},
    {"Overall Dwelling Dimensions", "DimensionsBT", nullptr, true, 1},
    {"Doors, Windows and Rooflights", "WindowsBT", nullptr, true, 4},
    {"Roofs, Walls and Floors", "RoofsWallsFloorsBT", nullptr, true, 3},
    {"Secondary Space-heating", "SecondaryHeatingBT", nullptr, true, 7},
    {"Ventilation Rate", "VentilationBT", nullptr, true, 2},
    {"Water Heating", "WaterHeatingBT", nullptr, true, 5},
    {"Main Space-heating", "MainHeatingBT", nullptr, true, 6},
    {"Project &Manager", "ProjectManagerBT"},
    {"Quick Calculator", "QuickCalculatorBT", nullptr, Hidden},
    {"Overheating and Cooling", "OverheatingBT", nullptr, true, 8},
    {"Photovoltaic and alternative technologies", "PhotovoltaicBT", nullptr, true, 9},
    {"EPC", "EPCBT", nullptr, Hidden},
};

// The environmental conditions button is the one with a label of its own: it reads "°C & %RH", and
// its tooltip gives the words.
const SpeedButtonRow UvalueButtons[] = {
    {"Print", "PrintBT"},
    {"Exit to Project Manager", "ExitToProjectManagerBT"},
    {"Cut", "CutBT"},
    {"Copy", "CopyBT"},
    {"Paste", "PasteBT"},
    {"Edit project information", "ProjectInformationBT"},
    {"Edit construction type", "ConstructionTypeBT"},
    {"Edit the environmental conditions", "EnvironmentalConditionsBT", "\u00b0C && %RH"},
    {"Insert a material from the database", "InsertMaterialBT"},
    {"Dew point graph", "DewPointGraphBT"},
    {"Results table", "ResultsTableBT"},
    {"Project &Manager", "ProjectManagerBT"},
    {"Print to PDF", "PrintToPDFBT"},
};

const SpeedButtonRow MultipleDwellingsButtons[] = {
    {"Print", "PrintBT"},
    {"Exit to Project Manager", "ExitToProjectManagerBT"},
    {"Project Information", "ProjectInformationBT"},
    {"Project &Manager", "ProjectManagerBT"},
};

// The same four buttons as on the multiple-dwelling bar, with the second and third changing
// places.
const SpeedButtonRow WaterButtons[] = {
    {"Print", "PrintBT"},
    {"Project Information", "ProjectInformationBT"},
    {"Exit to Project Manager", "ExitToProjectManagerBT"},
    {"Project &Manager", "ProjectManagerBT"},
};

// Adds the details button to the usual four. Its hint is also its label, where Qt itself draws the
// doubled "&" as one.
const SpeedButtonRow PaybackButtons[] = {
    {"Print", "PrintBT"},
    {"Exit to Project Manager", "ExitToProjectManagerBT"},
    {"Project Information", "ProjectInformationBT"},
    {"Project &Manager", "ProjectManagerBT"},
    {"Solar Panel && Wind Turbine details...", "PaybackDetailsBT"},
};

// Equal to the multiple-dwelling buttons at present, but kept as a table of its own, so a change
// to one leaves the other alone.
const SpeedButtonRow PsiButtons[] = {
    {"Print", "PrintBT"},
    {"Exit to Project Manager", "ExitToProjectManagerBT"},
    {"Project Information", "ProjectInformationBT"},
    {"Project &Manager", "ProjectManagerBT"},
};

// The counterpart of RowsOf for speed bars: a view of a constant table, picked without a default
// branch for the same reason.
std::span<const SpeedButtonRow> ButtonsOf(SpeedBars Bar) {
    switch (Bar) {
    case SpeedBars::DesignerSpeedBar:
        return DesignerButtons;
    case SpeedBars::SAPSpeedBar:
    case SpeedBars::rdSAPSpeedBar:
        return SAPButtons;
    case SpeedBars::UvalueSpeedBar:
        return UvalueButtons;
    case SpeedBars::MultipleDwellingsSpeedBar:
        return MultipleDwellingsButtons;
    case SpeedBars::WaterSpeedBar:
        return WaterButtons;
    case SpeedBars::PaybackSpeedBar:
        return PaybackButtons;
    case SpeedBars::PsiSpeedBar:
        return PsiButtons;
    // Gives an empty span, so BuildSpeedBar returns a toolbar without buttons here, not a null
    // pointer.
    case SpeedBars::None:
        break;
    }
    return {};
}

// A button's hint: its text without the accelerator marks ("&&" stays one "&").
QString HintOf(const char* Text) {
    QString hint = QString::fromUtf8(Text);
    // Doubled marks are set aside as a control character before the single ones are removed;
    // removing first would lose both halves of "&&". "Project &Manager" becomes "Project Manager",
    // and "Solar Panel && Wind Turbine details..." keeps one "&". A hint must therefore not
    // contain that character itself.
    hint.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    hint.remove(QLatin1Char('&'));
    hint.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return hint;
}

} // namespace

// Finds a menu item or speed button by object name. It throws for an unknown name, so callers can
// use the result without testing it, and a misspelt name shows at the lookup and not as a null
// pointer later.
QAction* MenuItems::action(const char* Name) const {
    QAction* found = Actions.value(QLatin1String(Name));
    if (!found)
        throw std::out_of_range(std::string("no menu item ") + Name);
    return found;
}

// Returns the first menu whose caption matches exactly, accelerator mark included: "&File" finds
// the menu, "File" does not. Entries that are plain commands, such as "&Options", are passed over.
// Unlike the lookup by name it returns null when nothing matches, so the result has to be tested.
QMenu* MenuItems::menu(const QString& Caption) const {
    for (QAction* entry : TopLevel)
        if (entry->menu() && entry->text() == Caption)
            return entry->menu();
    return nullptr;
}

// Makes the menus but no menu bar widget: the caller gets the entries in order in TopLevel and
// places them. Owner must outlive the result's use, since it owns the menus and actions.
MenuItems BuildMenuBar(MenuBars Bar, QWidget* Owner) {
    MenuItems items;
    AddRows(RowsOf(Bar), Owner, items);
    // The second pass appends to the same items, so Edit follows File.
    if (Bar == MenuBars::SolarPaybackMenu)
        AddRows(SolarPaybackEditRows, Owner, items);
    return items;
}

// Adds the popup's items to an existing MenuItems, so they are looked up by name in the same way
// as a bar's items.
QMenu* BuildProjectManagerPopupMenu(QWidget* Owner, MenuItems& Items) {
    auto* popup = new QMenu(Owner);
    popup->setObjectName(QStringLiteral("ProjectManagerPopupMenu"));
    // With the popup given as the target, the rows' menu text plays no part and no top-level menu
    // is made.
    AddRows(PopupRows, Owner, Items, popup);
    // Its caption is empty. Code that walks TopLevel meets the popup after the entries that were
    // already there.
    Items.TopLevel << popup->menuAction();
    return popup;
}

// Builds the toolbar for one bar and files its buttons in Items beside the menu items. The caller
// has to place the toolbar in the window and connect the buttons.
QToolBar* BuildSpeedBar(SpeedBars Bar, QWidget* Owner, MenuItems& Items) {
    auto* bar = new QToolBar(Owner);
    bar->setObjectName(QLatin1String(SpeedBarName(Bar)));
    bar->setMovable(false);
    bar->setFloatable(false);
    // No icons are set on these actions, so the text is what the button shows.
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const SpeedButtonRow& row : ButtonsOf(Bar)) {
        // The toolbar is the parent here, not Owner: deleting the bar deletes its buttons, and
        // their entries in Items must not be used after that. UTF-8 decoding is needed for the
        // degree sign in one caption.
        auto* action = new QAction(QString::fromUtf8(row.Caption ? row.Caption : row.Hint), bar);
        action->setObjectName(QLatin1String(row.Name));
        // The tooltip comes from the hint even when the label is a different caption, and it loses
        // its marks because a tooltip shows them as they are.
        action->setToolTip(HintOf(row.Hint));
        action->setVisible(row.Visible);
        action->setEnabled(false);
        action->setData(row.Tag);
        bar->addAction(action);
        Items.Actions.insert(action->objectName(), action);
    }
    return bar;
}

const char* MenuBarName(MenuBars Bar) {
    // Indexed by the enumerator's value, so the names must stand in the order in which MenuBars
    // declares them. A new enumerator needs its name at the same position; otherwise later names
    // shift or the index runs past the end.
    static constexpr const char* Names[] = {"MainMenu",
                                            "SAPMainMenu",
                                            "rdSAPMenu",
                                            "SolarPaybackMenu",
                                            "UvalueMainMenu",
                                            "MultiUvalueMainMenu",
                                            "MultipleDwellingsMenu",
                                            "PsiMainMenu",
                                            "Unchanged"};
    return Names[static_cast<int>(Bar)];
}

const char* SpeedBarName(SpeedBars Bar) {
    // Tied to the order of SpeedBars in the same way. BuildSpeedBar also uses these as the
    // toolbars' object names, so a changed text reaches any code that finds a bar by name.
    static constexpr const char* Names[] = {"DesignerSpeedBar",
                                            "SAPSpeedBar",
                                            "rdSAPSpeedBar",
                                            "UvalueSpeedBar",
                                            "MultipleDwellingsSpeedBar",
                                            "WaterSpeedBar",
                                            "PaybackSpeedBar",
                                            "PsiSpeedBar",
                                            "None"};
    return Names[static_cast<int>(Bar)];
}
