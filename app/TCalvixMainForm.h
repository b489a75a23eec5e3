#pragma once

#include "app/commands/InsertCommands.h"
#include "app/commands/ProjectInfoRequest.h"
#include "app/commands/uvalue/LayerCommandRules.h"
#include "app/commands/uvalue/MultiUvalueCalculation.h"
#include "app/mainwindow/MainWindowMenus.h"
#include "app/mainwindow/PanelContents.h"
#include "core/CommonTypes.h"
#include "core/TSingleton.h"
#include "core/support/TKivoSingle.h"
#include "core/support/TOCSystemInformation.h"
#include "uvalue/model/UvalueTypes.h"
#include "uvalueui/TfrmKivoBase.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class TemplateComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QToolBar;
class QTreeView;
class ProjectTreeModel;
class VersionChecks;
class ProjectTreeSelectionModel;
class ProjectCommandServices;
class QuorvImportServices;
class Sap970ResultPanel;
class SapV98ResultPanel;
class UvalueResultPanel;
class PaybackResultPanel;
class PsiResultPanel;
class WaterResultPanel;
class MultipleDwellingsResultPanel;
// Of the print commands (app/commands/print/).
class PrintCommandServices;
class UvalueCommandServices;
class EpcLodgementServices;
enum class LodgementItem : std::uint8_t;
class MultiUvaluePanel;
class TzResultsTableForm;
class TLayer;
class PrintCommandsState;
class QPrinter;
class TzCheckPreviewForm;
struct ReportRun;
struct SectionsToPrintCommands;
enum class PreviewSender : std::uint8_t;
enum class SapReportOutput : std::uint8_t;
class TBuilding;
class TConstruction;
class TMultipleDwelling;
class QListWidget;
enum class PanelRefreshes;
enum class SapElementButton;
enum class Sap970Element;
enum class DwellingListSender;
enum class InstallationSender;
enum class GenerationCopy;
enum class BuildingTypes : std::uint8_t;

// The program's main window: the first window made and the last to go. Its creation runs the
// start-up data steps (app/startup/StartupData.h) and places itself; its destruction writes the
// settings back and saves the user files.
class TCalvixMainForm : public TfrmKivoBase<QMainWindow> {
    Q_OBJECT
public:
    // Arguments: the program's parameters, its name first (the program's own when empty).
    explicit TCalvixMainForm(QWidget* parent = nullptr, const QStringList& Arguments = {});
    ~TCalvixMainForm() override;

    // "View Support Information": the System Information window, modal.
    void ViewSupportInformation();

    // A building-model file handed over by another instance: raises and activates this window,
    // then imports the file into the open project (app/startup/QuorvHandOverImport.h).
    void WMCopyData(const QString& Path);
    // The services that import uses (the open project's Quorv readers unless set; not owned).
    void SetQuorvImportServices(QuorvImportServices* Services) { m_quorvServices = Services; }

    // The readers, dialogs and file choosers of the file, insert and import commands (the
    // program's unless set; not owned).
    void SetCommandServices(ProjectCommandServices* Services) { m_commandServices = Services; }
    ProjectCommandServices& CommandServices() const;

    // ---- Insert commands (app/commands/TCalvixMainFormInsert.cpp) ----
    // The builders: the common steps of InsertNewObject (app/commands/InsertCommands.h), then the
    // tree rebuilt; the SAP 2005, SAP 2009/2012, rdSAP, payback and psi builders select the new
    // row. The sender chooses version, default name and (for a SAP 2005 dwelling from
    // "Short Fall SAP V98...") the short-fall quick start.
    void PrivateInsertNewUvalueCalculation(InsertSender Sender, bool SupressDialogs);
    void PrivateInsertPsiValueCalculation(InsertSender Sender, bool SupressDialogs);
    void PrivateInsertNewSAP_V98_Dwelling(InsertSender Sender, bool SupressDialogs);
    void PrivateInsertNewSAP_V99_Dwelling(InsertSender Sender, bool SupressDialogs);
    void PrivateInsertNewrdSAPCalculation(InsertSender Sender, bool SupressDialogs);
    void PrivateInsertNewSolarPaybackCalculation(InsertSender Sender, bool SupressDialogs);
    void PrivateInsertNewWaterCalculation(InsertSender Sender, bool SupressDialogs);
    void InsertNewSAP_V97_Dwelling(InsertSender Sender, bool SupressDialogs);
    void InsertMultipleDwellingV98(InsertSender Sender, bool SupressDialogs);
    void InsertMultipleDwellingV99(InsertSender Sender, bool SupressDialogs);
    // The Insert menu's handlers: each calls its builder with dialogs.
    void InsertNewUvalueCalculation();
    void Psivaluecalculation1Click();
    void DwellingSAPV9922009calculation1Click();
    void Buildingcontainingmultipledwellings1Click();
    void SingleDwellingSAP9_90Click();
    void Buildingcontainingmultipledwellings990Click();
    void SingleDwellingSAP9_81Click();
    // The V9.81 and V9.80 "Building containing multiple dwellings..." items.
    void Buildingcontainingmultipledwellings980Click(InsertSender Sender);
    void DwellingSAPV9802005calculation1Click();
    void ScotishSimplifiedapproachClick();
    void InsertNewDwelling();
    void WaterEfficiencyCalculationClick();
    void SolarPaybackcalculation1Click();
    void StartQuickSapV98MenuItemClick();

    // ---- Project file commands (app/commands/TCalvixMainFormFiles.cpp) ----
    // True when the command may go on and discard the open project: outside the automation and
    // multi-calc client run modes a changed project asks "This calculation has changed, do you
    // want to save your changes?"; Yes saves (FileSaveClick) and goes on only when that save
    // succeeded, No goes on, Cancel stops. Sets LastSaveResult (0 unless a save ran).
    bool QuerySaveChanges();
    // Loads the project file into the open project and shows it. Read whole, it replaces the
    // project (with SetDefaults the project's defaults first), which takes the file name, the
    // caption "%s - %s" and is clean and not new; a file that cannot be read leaves the project,
    // its file name, caption and flags as they were. The tree is rebuilt in every case. True when
    // it was read.
    bool LoadAndUpdate(const QString& FileName, bool BringPanelToTop = false,
                       const QString& SearchUvalueName = {}, bool SetDefaults = true);
    // The result of the last save: 0, the file writer's code, or -1 for a cancelled Save As.
    int LastSaveResult = 0;
    void NewSAPProjectClick();
    void NewUvalueProjectClick();
    void FileOpenClick();
    void OpenSAPProjectClick();
    // A recent-file entry of the project manager's "&File" menu (its number, from 1).
    void ProjectManagerFileMenuClick(int Tag);
    void MergeFileClick();
    void FileSaveClick();
    void FileSaveAsClick();
    void SaveProjectasTemplate1Click();
    void FileAddKivoSAPfiletothisProjectClick();
    void Reload1Click();
    void FileJournalPathClick();
    void FileClearJournalClick();
    void FileSharedFilesPathClick();
    void Data1Click();
    // Adds the path on top of the recent files (at most 10; an older equal entry stays) and
    // rebuilds their menu.
    void AddRecentFile(const QString& Path);

    // ---- Import commands (app/commands/TCalvixMainFormImports.cpp) ----
    void ImportSAPfromanotherCalvixproject1Click();
    void ImportUvaluefromanotherCalvixproject1Click();
    void ImportXML1Click();
    void ImportLarkwayMenuClick();
    void ImportQuorvFileClick();
    // "E&xit" and "Exit Programme": closes the window when QuerySaveChanges allows it (the close
    // does not ask again).
    void FileExitClick();
    // "E&xit" of the multi-U-value menu: closes the window (the close asks).
    void Exit1Click();
    // "Main screen font...": the font dialog; on OK the project tree takes the font and is
    // rebuilt.
    void Mainscreenfont1Click();
    // "&New Project..." of the project manager and its "New" button: the "New" start dialog
    // (unless switched off), then what it chose.
    void FileNewClick();

    // The recent-file entries of the project manager's "&File" menu, after a separator: entry n
    // (from 1) is "&%d %s" of n and the path (over 53 characters: its first 25, "..." and its
    // last 26), tagged n, and opens the file.
    void RebuildRecentFilesMenu();

    // ---- Project information (app/commands/TCalvixMainFormProjectInfo.cpp) ----
    // "&Project address...": the project's information, the dialog captioned "Project Address";
    // the project is marked changed after OK and Cancel alike.
    void EditMainProjectInfoClick();
    // The U-value "&Project information... ": the selected construction's; marked changed, the
    // U-value panel refreshed. Nothing without a construction.
    void EditUvalueProjectInfo();
    // The SAP "&Project information...": the selected building's, as the sender shows it; then
    // marked changed and, messages suppressed, its panel refreshed (which recalculates it). A
    // change of country to Jersey shows the Jersey note.
    void EditSAPProjectInfoClick(ProjectInfoSender Sender);
    void SolarPaybackProjectinformationClick();
    void EditrdSAPProjectInformationMenuClick();
    // "Energ&y Assessor accreditation details...": the related-party definitions, then the
    // dialog.
    void EnergyAssessoraccreditationdetails1Click();

    // ---- SAP dwelling editing (app/commands/sap/TCalvixMainFormSapEditing.cpp) ----
    // The worksheet dialog of the selected dwelling's generation on the page of the sender's tag
    // (1 to 9, app/commands/sap/WorksheetPages.h); its Apply and OK refresh the generation's
    // panel, OK also marks the project changed. A SAP 2005 dwelling in Scotland entered by the
    // simplified approach gets the Scottish simplified dialog instead. None selected: "Error
    // finding dwelling (EditWorksheetValues)."
    void EditWorksheetValues(int Tag);
    // "Roofs, Walls and Floors" of the SAP speed bar: the worksheet command on its page.
    void EditOpaqueElementsSBClick();
    // An achievable U-value button of the SAP 2005/2009/2012 panel, and of the SAP 9.70 panel:
    // the worksheet dialog on the walls, roofs and floors page with the button's element opened.
    void EditElementUvaluesV98(SapElementButton Button);
    void EditElementUvalues(Sap970Element Row);
    // The project manager's copies of the selected dwelling into another SAP generation.
    void ConvertFromV97toV98Click();
    void CopyselectedSAPV98x2005dwellingtoaV9902009dwelling1Click();
    void CopyselectedSAPV9602009dwellingtoaV9922012dwelling1Click();
    void ConvertselectedSAP990dwellingto98xDwelling1Click();
    void CopyselectedSAPV9922012dwellingtoaV9902009dwelling1Click();
    // The selected 9.90 (9.81) dwelling's details copied into the project's other dwellings of
    // its type, after asking; the project is then marked changed.
    void Copynongeometrydetailstoallother990dwellings1Click();
    void Copyspacewaterheatingwaterdetailstootherdwellings1Click();
    // The short-fall wizard on the selected SAP 2005 dwelling.
    void EditShortFallSAPV981Click();
    // After asking, every building removed and a new short-fall dwelling made and shown.
    void Restartwizard1Click();
    // Insert "rdSAP...".
    void rdSAP1Click();

    // ---- Multiple dwellings and water installations
    // (app/commands/sap/TCalvixMainFormMultipleDwellings.cpp) ----
    // "Add >>", "<< Remove" and the panel's refresh: every dwelling brought up to date through
    // the tree, the entry moved with its dwelling, the group's results shown.
    void addRemoveDwellingBTClick(DwellingListSender Sender);
    // The index of the list's first selected entry, -1 when none.
    static int FirstSelectedIndex(const QListWidget& List);
    // Moves every selected entry of From (its text and attached dwelling) to To, last first.
    static void MoveSelectedEntries(QListWidget& From, QListWidget& To);
    // "Add >>" while dwellings are available, "<< Remove" while the group has some.
    void UpdateDwellingButtons();
    // Focuses the list and selects its entry at Index (0 for -1, the last past the end).
    void SelectListEntry(QListWidget& List, int Index);
    // The multiple-dwelling speed bar's "Project Information".
    void EditMultipleDwellingsProjectInfoSBClick();
    // "Add installation..." and "Edit installation..." of the water panel.
    void AddInstallationBTClick(InstallationSender Sender);

    // ---- Result panels (app/mainwindow/TCalvixMainFormPanels.cpp) ----
    // Each recalculates the selected object of its kind and shows its figures; nothing without
    // one. The panel's controls are made by its first refresh.
    void UpdateSAP_V98_Display(PanelSender Sender);
    void UpdateSAP_V99_Display(PanelSender Sender);
    void UpdateSAPDisplay(PanelSender Sender);
    // The selected construction calculated and shown; from a resize without the limit-ratio
    // message.
    void UpdateUvalueDisplay(PanelSender Sender);
    // The U-value panel's layout; then, unless the window is being shown for the first time, its
    // refresh as from a resize. Nothing without a construction or in a panel too small.
    void UvaluePanelResize();
    // "The calculation contains one or more negative values, please check the data." for a
    // selected construction with such a layer, except in the automation mode.
    void CheckUvalueForNegValues();
    UvalueResultPanel* UvaluePanelControls() const { return m_uvaluePanel.get(); }
    // The refresh of a mode's panel (what RefreshModePanel runs).
    void RefreshPanel(PanelRefreshes Refresh);
    // The SAP panels' controls; none before their first refresh.
    SapV98ResultPanel* SapV98Panel() const { return m_sapV98Panel.get(); }
    Sap970ResultPanel* Sap970Panel() const { return m_sap970Panel.get(); }
    // The selected SAP 2009/2012 payback calculation shown: the slider's range and position (kept
    // when the slider asked), the totals, the slider year's figures and both charts.
    void UpdateSolarPaybackDisplay(PanelSender Sender);
    // The slider's hint and year label "Year n", then the payback refresh from the slider.
    void PaybackYearTBChange();
    // The selected psi-value calculation shown; its edits do not write back meanwhile.
    void UpdatePsivalueDisplay();
    // Every edit and box of the psi panel: the panel's values stored into the selected
    // calculation and its new psi value shown ("Error" without a calculation).
    void PsivalueValuesChange();
    // A construction box of the psi panel (Element 1 or 2): the named construction's combined
    // U-value to 3 decimals into the element's U-value edit; the empty entry shows "Error".
    void PsiUvalueCalculationCBChange(int Element);
    // The selected water calculation recalculated and shown, with its installations grid.
    void UpdateWaterDisplay();
    void FillPlumbingTable();
    // Deletes the installation of the grid's current row after asking.
    void DeleteInstallationBTClick();
    // The selected multiple-dwelling building's dwellings and the project's other SAP dwellings.
    void UpdateMultipleDwellingsDisplay();
    PaybackResultPanel* PaybackPanel() const { return m_paybackPanel.get(); }
    PsiResultPanel* PsiPanelControls() const { return m_psiPanel.get(); }
    WaterResultPanel* WaterPanelControls() const { return m_waterPanel.get(); }
    MultipleDwellingsResultPanel* MultipleDwellingsPanel() const {
        return m_multipleDwellingsPanel.get();
    }

    // ---- Print, preview and PDF (app/commands/print/TCalvixMainFormPrint.cpp) ----
    // The dialogs and outputs of these commands (the program's unless set; not owned).
    void SetPrintServices(PrintCommandServices* Services) { m_printServices = Services; }
    PrintCommandServices& PrintServices() const;
    // The printer with the choices of the last print dialog and set-up.
    QPrinter& Printer();
    void FilePrinterSetupClick();
    // "&Font...": the report font (GlobalPrintFont) chosen in the font dialog.
    void FileFontClick();
    void UvalueFontClick();
    // The compliance-check preview beside the window, opened at the sender's tab; made by the
    // first call and kept until FreeCheckPreviewForm (the return to the project manager).
    void ShowPreviewForm(PreviewSender Sender);
    bool CheckPreviewFormCreated = false;
    TzCheckPreviewForm* CheckPreviewForm() const;
    void FreeCheckPreviewForm();
    // The SAP report of the selected dwelling to the printer or a PDF.
    void FileSAPPrintClick();
    void CreateSAPPDFClick();
    // The selected construction's report to the printer or a PDF.
    void FileUvaluePrintClick();
    void FileCreatePDFClick();
    // One PDF per construction, per selected SAP 2009/2012 dwelling; "All done.".
    void PrintallUvaluecalculationsinthisProject1Click();
    void PrintselectedSAPcalculationstoPDF1Click();
    void PrintMultipleDwellingsSBClick();
    void CreatePDF1Click();
    void PrintPsiValueBTClick();
    // The window's own image on the printer.
    void MenuItem70Click();
    void UvalueDatabaseReporting1Click();
    // The multi-U-value panel's PDF (its folder and file labels): opened, its folder opened,
    // printed, e-mailed through the desktop's mail program.
    void OpenPDFBTClick();
    void OpenPDFFolderBTClick();
    void PrintPDFBTClick();
    void EmailPDFBTClick();
    // ---- Payback and psi commands (app/commands/modes/TCalvixMainFormPayback.cpp) ----
    // "Solar Panel && Wind Turbine details...": on OK the project changed and the payback
    // recalculated and shown, messages suppressed.
    void PaybackDetailsClick();
    // The payback report of the selected calculation to the printer or a PDF beside the project.
    void PaybackPrintClick();
    void PaybackCreatePDFClick();
    // The psi "Project Information": the selected psi calculation's client and project texts;
    // the project is marked changed after OK and Cancel alike.
    void PsiProjectInformationClick();

    // ---- EPC commands (app/commands/epc/TCalvixMainFormEpc.cpp) ----
    // The lodgement's database and register (the program's unless set; not owned).
    void SetEpcLodgementServices(EpcLodgementServices* Services) { m_epcServices = Services; }
    // "Lodge EPC to Ostrel..." (schema 17) and the hidden schema 15 item.
    void V15RequestEPCforthisDwelling2Click(LodgementItem Item);
    // The hidden schema 14 request of a SAP 2005 dwelling.
    void RequestEPCforthisDwelling1Click();
    void EPCRequestManagment2Click();
    void zEPCBTClick();
    void ExportXMLClick();
    void ExportalltoExcell1Click();
    void MakeRRN1Click();
    void SummarySTClick();
    // ---- Export commands (app/commands/export/TCalvixMainFormExports.cpp) ----
    void SendAllInstallationsToExcellBTClick();
    // "SAP to clipboard", or with Der "DER to clipboard".
    void SapToClipboardClick(bool Der = false);
    void ExportChecklisttoRTF1Click();
    void ExportCondensationtoExcel1Click();
    void ExporttoExcel1Click();
    void ExportselectedtoHQM1Click();

    // ---- U-value construction commands (app/commands/uvalue/TCalvixMainFormUvalue.cpp) ----
    // The dialogs other parts bring (the program's unless set; not owned).
    void SetUvalueServices(UvalueCommandServices* Services) { m_uvalueServices = Services; }
    UvalueCommandServices& UvalueServices() const;
    void InsertLayerfromdatabaseClick();
    void InsertBlankLayerClick();
    void InsertVariablelayerMNClick();
    void TaperedlayerClick();
    // The layer of the sending (or focused) grid's row opened in its editor.
    void EditLayerClick();
    void EditLayerOfGrid(LayerGrid Grid);
    void EditCutLayerClick();
    void EditDeleteLayerClick();
    void EditCopyLayerClick();
    void EditPasteLayerClick();
    // Cut, delete or copy of the layer at Index of the layer or variable list.
    void CopyClearLayer(LayerGrid Sender, int Index, bool VarList, bool Cut, bool SaveToClipboard);
    void UvalueSGRowMoved(int FromIndex, int ToIndex);
    void UvalueVarLayerSGRowMoved(int FromIndex, int ToIndex);
    void UvalueSGClick(int Row, int Column);
    void ConvertVariableLayerToChosenLayerClick();
    void EditDatabaseClick();
    void Uv1Click();
    void EditConstructiontypeClick();
    void EditEnvirnomentalconditionsClick();
    void ViewResultsTableClick();
    void ViewDewpointGraphClick();
    void CondensationRiskCBClick();
    void WrapTextCBClick();
    void DuplicateItemClick();
    // The ground floor of the selected construction for the element: -1 cancelled or no dialog,
    // 1 the standard dialog accepted, 2 the Australian suspended floor accepted.
    int EditGroundFloor(LayerGrid Sender, UElementTypes PassedConstructionElement);
    void EditTaperedLayer(LayerGrid Sender, TLayer& Layer);
    // The grid with the keyboard focus; tests set it, as a click on a grid does.
    LayerGrid FocusedLayerGrid() const;
    void SetFocusedLayerGrid(LayerGrid Grid) { m_focusedLayerGrid = Grid; }
    // The paste item's state (cut and copy enable it, delete disables it).
    bool PasteLayerEnabled() const;
    TzResultsTableForm* ResultsTableWindow() const { return m_resultsTable; }
    // ---- Multi-U-value mode (app/commands/uvalue/TCalvixMainFormMultiUvalue.cpp) ----
    void MultiUvalueFile1Click();
    void UpdateMultiUvalueDisplay();
    void ElementGroupCBChange();
    void ElementSubGroupCBChange();
    void FillMultiCalcConstructionLayersAndOptions(bool CallOptionalLayers);
    // The finished construction's U-value (W/m²K) with the chosen layers; with ShowResults its
    // PDF, U-value label and finished-construction grid.
    double CalculateMultiUvalue(bool ShowResults);
    void DoMultipleCalculations(int OverrideInsulationLayerIndex);
    void SpecifyOptionalLayersBTClick();
    void ClearMultiConstructionBTClick();
    void UseDifferentProductClick();
    void AllUvaluesLBClick();
    void LayerToVaryCBChange();
    MultiUvaluePanel* MultiUvalueControls();
    MultiUvalueSelection& MultiSelection() { return m_multiSelection; }
    // The multi-U-value PDF's name: "PennockWebFolder" and a new GUID in the automation mode,
    // else a new temporary file starting "Kiv" in the temporary folder; ".PDF".
    static QString NewMultiUvaluePdfName(bool Automation);

    // ---- The first showing, checks and downloads (app/startup/TCalvixMainFormShow.cpp) ----
    // The show handler: the fade started (not in automation mode), the splash count; at the
    // first showing the splash, the project or Quorv export of the command line, the U-value
    // products database, GlobalStartupComplete; then the U-value and multi-calc client modes,
    // the printer offsets, the saved place, the version checks (without waiting), the start
    // dialog and the support fact "Running As".
    void FormShow();
    // One tick of the fade: the opacity 15 higher; at 255 the fade ends (the splash closed) and
    // the offers follow once the version checks have answered.
    void FadeTimerTimer();
    // The offers of the fade's end, in order: the product characteristics download, the newer
    // program, the U-value products download.
    void MakeStartupOffers();
    // "Download and re-load Product Characteristics Data File...".
    void DownloadandreloadProductCharacteristicsDataFile1Click();
    // "A&bout...": a new About box, modal.
    void FileAboutClick();
    QTimer* FadeTimer = nullptr;
    // A tick of the U-value file watch (app/mainwindow/TCalvixMainFormFileWatch.cpp): each element
    // of the selected SAP 2005 or 2009/2012 dwelling whose linked U-value file's stamp changed
    // takes the new stamp, and on Yes to "Uvalue file %s has changed, do you want to re-read
    // it?" the file's U-value, rate and (when it has none) description; after a change the
    // project is marked changed and the dwelling recalculated (messages suppressed) and shown.
    // A tick during another tick's question does nothing.
    void aUvalueFileWatchTimerTimer();
    // The window's opacity of the fade, 0 to 255.
    int FadeOpacity = 255;
    // The command line's parameters, without the program's name.
    QStringList CommandLineParameters;

    // ---- Small commands (app/commands/TCalvixMainFormSmallCommands.cpp) ----
    // "New U-value/SAP from Template": the template chosen in the list, a description no
    // construction of the project has, the templates' terms once a run for a construction, then
    // the template's construction or dwelling copied into the project under that description.
    void NewUvalueFromTemplateBTClick();
    // "Find file...": the project file the dialog found opened (after QuerySaveChanges).
    void FindfileClick();
    // "&ISO 13788 Condensation Table...": the selected construction's table, modal.
    void ViewISO13788CondensationTable1Click();
    // "Engineer code...": the code of the dialog (whatever its way out) into the settings file
    // at once.
    void EditEngineerThisCodeClick();
    QPushButton* NewUvalueFromTemplateBT = nullptr;
    // The templates' terms were accepted in this run.
    bool UvalueTemplateDisclaimerShown = false;

    // ---- Modes, menus and speed bars (app/mainwindow/TCalvixMainFormModes.cpp) ----
    // Arranges the menu bar, speed bar and panel of the mode (MainWindowModes.h), then applies
    // the resize rule. UvalueMulti counts only with id_Kivo_Uvalue.
    void SetupMenus(Products ProductToShow, bool UvalueMulti = false);
    // Enters the multi-U-value mode: the project defaults, the multi-U-value file, the mode,
    // 770 by 450, the project unchanged, the panel refreshed.
    void StartMultiUvalueMode();
    // "Help..." of the project manager and "&Help" of the U-value bar: the user manual.
    void MainHelpClick();
    // "Help..." of the SAP, rdSAP, payback and multiple-dwelling bars: asks which help first.
    void FileHelpClick();
    // "&Options": the options dialog, modal, freed afterwards.
    void OptionsClick();
    // Swallows an exception that reached the event loop: nothing is shown, the message logged.
    void MyExceptionHandler(const std::exception& E);
    // A click on the project manager's speed bar and a double click on the SAP, rdSAP and
    // multiple-dwelling speed bars do nothing.
    void DesignerSpeedBarClick() {}
    void SAPSpeedBarDblClick() {}

    // The mode shown and what it arranged.
    Products CurrentProduct = Products::id_UndefinedProduct;
    MenuBars CurrentMenuBar = MenuBars::MainMenu;
    // The items of a menu bar, of the speed bars and of the tree's pop-up menu, by name.
    const MenuItems& MenuBarItems(MenuBars Bar) const;
    const MenuItems& SpeedBarItems(SpeedBars Bar) const;
    const MenuItems& PopupItems() const { return m_popupItems; }
    QToolBar* SpeedBar(SpeedBars Bar) const;
    QWidget* Panel(Panels Bar) const;

    // ---- The project tree (app/mainwindow/TCalvixMainFormTree.cpp) ----
    // Rebuilds the tree from the open project, enters the project manager mode and selects
    // again the rows whose text is OldSelectedItem.
    void UpdateProjectManagerTreeView();
    // The selected object's one-line summary in SummaryST (calculating it, messages
    // suppressed).
    void ProjectManagerTreeViewClick();
    // Opens the selected object in its mode (the project: asks for its name).
    void ProjectManagerTreeViewDblClick();
    // "Edit selected item...": the double click.
    void EditSelectedItemClick() { ProjectManagerTreeViewDblClick(); }
    void Renameselecteditem1Click();
    void DeleteSelectedItemClick();
    // Every "Exit to Project Manager", "Project &Manager" and "Return to Project Manager...".
    void ProjectManagerBTClick();
    // "Expert mode" of the multi-U-value mode: the tree again, in the project manager mode.
    void Expertmode1Click();
    // The selected object when it is a U-value construction, else none.
    TConstruction* SelectedConstruction() const;
    // The opening operations, one per kind.
    void ShowUvalueCalculation();
    void ShowMultipleDwelling();
    void ShowSAP_V97_Dwelling();
    void ShowSAP_V98_Dwelling();
    void ShowSAP_V99_Dwelling();
    void ShowSolarPaybackCalculation();
    void ShowPsivalueCalculation();
    void ShowWaterCalculation();

    // The text of the row last clicked or double-clicked.
    QString OldSelectedItem;

    // Never shown: raises "Test Exception", for trying the crash reports.
    QPushButton* btnRaiseException = nullptr;
    // What the button does: raises "Test Exception".
    [[noreturn]] void RaiseTestException();

    // The date and currency conventions of the window.
    const QString DateSeparator = QStringLiteral("/");
    const QString ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    const QString LongDateFormat = QStringLiteral("dd/MM/yyyy");
    const QString CurrencyString = QStringLiteral("£");

    // Placement: the least height (500; 0 in automation mode), the top and left after placement
    // (the first showing moves the window back there), the size and state after placement.
    int MinHeight = 0;
    int SavedTop = 0;
    int SavedLeft = 0;
    int GlobalSavedHeight = 0;
    int GlobalSavedWidth = 0;
    Qt::WindowStates GlobalStoredWindowState = Qt::WindowNoState;

    // True from the creation until the first paint.
    bool FormShowing = false;
    bool ShowSectionTitle = true;
    // The recent project files menu's lines.
    QStringList RecentFilesList;

    // Controls the creation sets up.
    QStackedWidget* MainPages = nullptr;
    QWidget* ManagerPanel = nullptr;
    QWidget* MainBottomPannel = nullptr;
    QTreeView* ProjectManagerTreeView = nullptr;
    ProjectTreeModel* ProjectTreeItems = nullptr;
    ProjectTreeSelectionModel* ProjectTreeSelected = nullptr;
    QMenu* ProjectManagerPopupMenu = nullptr;
    // The summary line of the selected row, on the bottom bar.
    QLabel* SummaryST = nullptr;
    QLabel* LogoImage = nullptr;
    QWidget* SAPPanel = nullptr;
    QWidget* SAP_V98_SAPPanel = nullptr;
    QWidget* UvaluePanel = nullptr;
    // The frames whose widths the SAP modes take (the result panels fill them).
    QWidget* ElementalPanel = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* ObjectNameST = nullptr;
    QLabel* ObjectNameV98ST = nullptr;
    // The U-value mode's condensation check: the click on a construction checks condensation
    // when it is ticked.
    QCheckBox* CondensationRiskCB = nullptr;
    QLabel* SmokyStatementST = nullptr;
    // The template catalogue on the project manager: every line (hidden), "Category" and
    // "Templates".
    QComboBox* AllTemplatesCB = nullptr;
    QLabel* UvalueTemplatesMakersLB = nullptr;
    TemplateComboBox* UvalueTemplatesMakersCB = nullptr;
    QLabel* UvalueTemplatesLB = nullptr;
    TemplateComboBox* UvalueTemplatesCB = nullptr;
    QTableWidget* UvalueSG = nullptr;
    QTableWidget* UvalueVarLayerSG = nullptr;
    // Items the creation and the modes set.
    QAction* SapToClipboard = nullptr;
    QAction* DERtoclipboard1 = nullptr;
    QAction* EditDatabase = nullptr;
    QAction* FileNew = nullptr;
    QAction* FileExit = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Mainscreenfont1 = nullptr;
    QAction* TargetUvalue1 = nullptr;
    QTimer* aUvalueFileWatchTimer = nullptr;
    // The temporary PDF of the multi-U-value mode; removed when the window closes.
    QString MultiUvaluePdfFile;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first showing's parts (app/startup/TCalvixMainFormShow.cpp).
    void OpenCommandLineProject();
    void LoadUvalueProductsDatabase();
    void StartVersionChecks();
    void ReadDefaultPrinterOffsets();
    void ConnectShowCommands();
    void ConnectSmallCommands();
    QWidget* m_splash = nullptr;
    VersionChecks* m_versionChecks = nullptr;
    bool m_fadeEnded = false;
    bool m_offersMade = false;
    bool m_fileWatchRunning = false;
    // Imports a building-model file into the open project through the window's Quorv services
    // and the program's dialogs, the tree rebuilt after each new dwelling.
    void ImportQuorvModel(const QString& Path, bool CheckNetAreas);
    void BuildControls();
    // The SAP editing, multiple-dwelling and installation commands connected to their items.
    void ConnectSapEditingCommands();
    // The result panels' shortcuts and list buttons connected, once each panel is made.
    void ConnectElementShortcuts();
    void ConnectMultipleDwellingButtons();
    void ConnectInstallationButtons();
    // A copy into another generation of the project manager's selected object.
    void CopyToOtherGeneration(GenerationCopy Copy);
    // The details copy from the selected building of the type, or the refusal.
    void CopyDetailsToOtherDwellings(BuildingTypes Type, const QString& Refusal);
    // Selects every tree node in turn through the click handling (each dwelling shown and
    // calculated), then the node of the text selected before, under the progress window.
    void BringProjectObjectsUpToDate();
    // The group's result labels.
    void ShowMultipleDwellingResults(TMultipleDwelling& Group);
    // The menu bars, speed bars, pop-up menu and panels of the modes, with the commands that
    // are in the program connected.
    void BuildModes();
    void ConnectCommands();
    // Connects the item (enabling it) to the command.
    void Connect(QAction* Item, void (TCalvixMainForm::*Command)());
    // Shows a menu bar's top-level entries in the window's one bar.
    void ShowMenuBar(MenuBars Bar);
    // The selected SAP 2009/2012 dwelling's Boolean worksheet value, false without one.
    bool SelectedV99Flag(int Value) const;
    // The tree's view, model and selection, installed as the selection the finders read.
    void BuildProjectTree();
    // The change of the tree's current row: the click, unless a mouse press is in progress
    // (its click follows).
    void ProjectManagerTreeViewChange();
    // Asks for a name until it is free (Taken false) or the question is cancelled; none then.
    std::optional<QString> AskFreeName(const QString& Caption, const QString& Prompt,
                                       const QString& Current, const QString& TakenMessage,
                                       const std::function<bool(const QString&)>& Taken);
    // The SAP 2005, SAP 2009/2012 and payback modes: the normal size kept, the mode, the file
    // watch started (with the least height 540), the normal state, Width by 540, the
    // dwelling's name shown, the panel refreshed.
    void ShowSapDwelling(Products Kind, bool StartsFileWatch, int Width, const TBuilding* Dwelling,
                         PanelRefreshes Refresh);
    // Remembers the window state (when asked) and makes it normal.
    void EnterNormalState(bool RememberState);
    // The resize rule: the window keeps its least size.
    void FormResize();
    // MinHeight, which the window's least size follows.
    void SetMinHeight(int Height);
    void PlaceWindow();
    void SetUvalueLabelCaptions();
    void LoadLogo();
    // The project manager's layout: the tree at left 4, as wide as the window less 20, as high
    // as the panel less the bottom panel and 67 pixels.
    void PlaceProjectManager();
    // The closing steps, once the close is allowed.
    void FormClose();

    // Started just before the support facts are collected (the member below).
    struct StartedClock : QElapsedTimer {
        StartedClock() { start(); }
    } m_factsClock;
    // The support facts, collected as the window is made and kept for its life.
    SingletonRef<TOCSystemInformation> m_systemInformation;
    SingletonRef<TKivoSingle> m_kivoSingle;
    QuorvImportServices* m_quorvServices = nullptr;
    ProjectCommandServices* m_commandServices = nullptr;
    // The builders' tail: the tree rebuilt and, when Select, every row of the name selected.
    void ShowInsertedObject(const QString& Name, bool Select);
    // Frees the open project and makes a new empty one (new file, not changed), the tree
    // rebuilt and the caption the product title.
    void ReplaceWithNewProject();
    // The project's file and caption after it was read or saved under FileName.
    void SetProjectFile(const QString& FileName);
    // Saves to FileName (the multi-calc client mode refuses); true when it was written.
    bool SaveTo(const QString& FileName);
    // The short-fall quick start on the new SAP 2005 dwelling.
    void StartShortFall(const QString& Name);
    // The project import: the chosen project read beside the open one, its objects offered.
    void ImportFromAnotherProject(bool Buildings);
    // The folder the open and save choosers start in.
    QString ChooserFolder() const;
    // The recent-file entries put in the "&File" menu.
    QList<QAction*> m_recentFileItems;
    std::array<MenuItems, MenuBarCount> m_menuBars;
    std::array<MenuItems, SpeedBarCount> m_speedBarItems;
    MenuItems m_popupItems;
    std::array<QToolBar*, SpeedBarCount> m_speedBars{};
    std::array<QWidget*, PanelCount> m_panels{};
    // FileExitClick has asked already.
    bool m_closeAsked = false;
    // The SAP 2005 and 2009/2012 panel's controls, made when first asked for.
    SapV98ResultPanel& SapV98Controls();
    // The result panels' controls (children of their panels), made by their first refresh.
    std::unique_ptr<SapV98ResultPanel> m_sapV98Panel;
    std::unique_ptr<Sap970ResultPanel> m_sap970Panel;
    std::unique_ptr<UvalueResultPanel> m_uvaluePanel;
    std::unique_ptr<PaybackResultPanel> m_paybackPanel;
    std::unique_ptr<PsiResultPanel> m_psiPanel;
    std::unique_ptr<WaterResultPanel> m_waterPanel;
    std::unique_ptr<MultipleDwellingsResultPanel> m_multipleDwellingsPanel;
    // Set while the psi panel is filled: its edits then write nothing back.
    bool DontGetPsiValueData = false;
    // The print commands' state and steps (app/commands/print/).
    PrintCommandServices* m_printServices = nullptr;
    PrintCommandsState* m_printState = nullptr;
    PrintCommandsState& PrintCommands();
    void ConnectPrintCommands();
    SectionsToPrintCommands SectionsDialogCommands();
    void RunSapReport(SapReportOutput Output);
    void RunUvalueReport(SapReportOutput Output);
    // The print dialog, then the run on the printer over the pages chosen; false when cancelled
    // or not printed whole.
    bool PrintRunOnPrinter(ReportRun Run);
    // Every page of the run into the PDF file; false when not written.
    bool WriteRunToPdf(const QString& FileName, const ReportRun& Run);
    QString MultiUvaluePdfPath() const;
    // The result panels' senders of the compliance-check preview, and its redrawing after their
    // refresh (app/commands/print/PreviewSenders.cpp).
    void ConnectPreviewSenders(SapV98ResultPanel& Controls);
    void ConnectPreviewSenders(Sap970ResultPanel& Controls);
    void RedrawCheckPreview();
    // The EPC and export commands (app/commands/epc/, app/commands/export/).
    EpcLodgementServices* m_epcServices = nullptr;
    void ConnectEpcCommands();
    // The U-value commands' state (app/commands/uvalue/).
    UvalueCommandServices* m_uvalueServices = nullptr;
    LayerGrid m_focusedLayerGrid = LayerGrid::None;
    bool m_pasteLayerEnabled = false;
    // Set while the condensation box is unticked by its own rule: that click shows nothing.
    bool m_untickingCondensation = false;
    TzResultsTableForm* m_resultsTable = nullptr;
    MultiUvaluePanel* m_multiPanel = nullptr;
    MultiUvalueSelection m_multiSelection;
    void ConnectUvalueCommands();
    void RefreshUvalue(bool Recalculate);
    void ApplyLayerOutcome(const LayerCommandOutcome& Outcome);
    int CurrentRowOf(LayerGrid Grid) const;
    void FillFinishedConstruction(const MultiUvalueResult& Result);
};
