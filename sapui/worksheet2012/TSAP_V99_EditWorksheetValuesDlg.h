#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"
#include "uvalueui/TfrmKivoBase.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class CodedComboBox;
class RadioGroupBox;
class TAnomaliesListForm;
class TCommunityHeatingHeatSourceDLG;
class TCommunityHeatingNetworkDlg;
class THeatingControlsDlg;
class TzFGHRDlg;
class TzWHRRDlg;
class TEditGlassElementV98Dlg;
class TEditOpaqueElementDlg;
class TNewEditAppendixQItem;
class TElement;
class TGlassElementV98;
class TSAP_V99_Dwelling;
class VentilationControls;

// The input dialog of a SAP 2009/2012 dwelling (versions 9.90, 9.91 and 9.92): every worksheet
// input on nine tabs. It works on the dwelling its caller hands it for its whole life. Showing it
// loads the dwelling into the controls; OK and Apply store them back; element, opening and
// product handlers of the tabs change the dwelling at once (DirectChangeMade). The missing data
// and anomalies of the dwelling's last input check are listed in a tool window beside it.
//
// The frame (this file and TSAP_V99_EditWorksheetValuesDlg.cpp): creation, showing, navigation,
// Apply, the close checks, closing and the transfer order. Each tab has a file of its own
// (DimensionsTab.cpp, VentilationTab.cpp, ...) holding its Build...Tab, its Load.../Save... steps
// of the transfer and its rules; the order of the steps is the table kTransferSteps in the frame.
// The controls the frame and the Dimensions tab use on the other tabs are declared here with
// their tab.
class TSAP_V99_EditWorksheetValuesDlg final : public TfrmKivoBase<CalvixDialog> {
public:
    // Tab indexes, in the order of the page control.
    enum Tab : int {
        DimensionsTab = 0,
        VentilationTab = 1,
        WallsRoofsFloorsTab = 2,
        OpeningsTab = 3,
        WaterHeatingTab = 4,
        PrimaryHeatingTab = 5,
        SecondaryHeatingTab = 6,
        OverheatingTab = 7,
        RenewablesTab = 8,
    };
    static constexpr int TabCount = 9;

    // Creation: the fixed item lists, TagNumber and Uvalue 0.
    explicit TSAP_V99_EditWorksheetValuesDlg(TSAP_V99_Dwelling& Dwelling,
                                             QWidget* parent = nullptr);
    ~TSAP_V99_EditWorksheetValuesDlg() override;

    TSAP_V99_Dwelling& Dwelling() const { return m_dwelling; }

    // ---- What the caller sets before showing ----
    // The element opened for editing when the dialog is shown: the first element of the type the
    // tag names whose U-value is exactly NewUvalue.
    void SetEditElement(int NewTagNumber, double NewUvalue);
    // The same for a caller that has only the U-value's caption text: the first element of that
    // type whose U-value reads the same with the caption's number of decimals.
    void SetEditElementByCaption(int NewTagNumber, const QString& UvalueCaption);
    // Apply's recalculation and results panel; run with messages suppressed. Without one Apply
    // only stores.
    void SetUpdateDisplay(std::function<void()> UpdateDisplay) {
        m_updateDisplay = std::move(UpdateDisplay);
    }
    // The element editor the "Edit..." of the Walls, roofs & floors tab opens on the grid's
    // current row; the showing step that opens an element calls it. None: nothing is opened.
    std::function<void()> EditElementHook;
    // The settings the element and opening editors start from: the folder of the U-value file
    // chooser ("UvalueFilePath", kept as the editor leaves it) and the overshading of a new
    // opening ("DefaultGlazingOvershading").
    QString UvalueFilePath;
    int DefaultGlazingOvershading = 2;

    // ---- The frame's routines (public so that a caller or a test runs them as the dialog) ----
    // The steps of showing (run by every show).
    void FormShow();
    // Mode 1 loads the dwelling into the controls, mode 2 stores them; any other mode nothing.
    void TransferValues(int Mode);
    void loadFrom(const TSAP_V99_Dwelling& Dwelling);
    void saveTo(TSAP_V99_Dwelling& Dwelling) const;
    void ApplyBTClick();
    void LastBTClick();
    void NextBTClick();
    void TabbedNotebookChange();
    void HelpBTClick();
    // A handler changed the dwelling directly: Cancel is no longer offered (the close box still
    // leaves without storing the controls) and the project is marked changed.
    void DirectChangeMade();
    // Shows the anomalies window beside the dialog, its list updated, while the dwelling has
    // anomaly lines; hides it otherwise.
    void ShowOrHideAnomalies();
    TAnomaliesListForm* AnomaliesWindow() const { return m_anomalies; }

    // ---- Helpers of the heating and renewables tabs ----
    // Hides the primary heating's emitter, compensator and flue controls, and hides and unchecks
    // its efficiency-source buttons and detail boxes.
    void HideHeatingDetailControls();
    // The heat emitters are shown only for central heating with radiators or underfloor heating.
    void ShowHeatEmitters();
    // Adds the Appendix Q item to OtherAppendixQTechListLB (sorted); Index >= 0 replaces the
    // selected entry.
    void StoreAppendixQItem(int Index, const AppendixQItemValues& Values);
    // Adds the heat source to List; Index >= 0 replaces entry Index.
    void StoreHeatSource(int Index, QListWidget* List, const HeatSourceValues& Values);

    // ---- Rules of the Dimensions tab ----
    void RoomSizesChange();
    void LivingAreaChange(QLineEdit* Changed);
    void LightCountChange();

    // ---- Form ----
    QTabWidget* TabbedNotebook;
    std::array<QWidget*, TabCount> Pages{};
    QPushButton* LastBT;
    QPushButton* NextBT;
    QPushButton* Button1; // "Apply"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBT;

    // ---- Dimensions ----
    struct StoreyRow {
        QLabel* label;
        QLineEdit* area;
        QLineEdit* height;
        QLabel* volume;
    };
    // Basement, ground, ground (2), exposed, first, second, third, fourth and other floors.
    std::array<StoreyRow, StoreyRowCount> StoreyRows{};
    QLineEdit* BasementFloorAreaEC;
    QLineEdit* BasementFloorHeightEC;
    QLabel* BasementFloorVolumeST;
    QLineEdit* GroundFloorArea1EC;
    QLineEdit* GroundFloorHeight1EC;
    QLabel* GroundFloorVolume1ST;
    QLineEdit* GroundFloorArea2EC;
    QLineEdit* GroundFloorHeight2EC;
    QLabel* GroundFloorVolume2ST;
    QLineEdit* ExposedFloorAreaEC;
    QLineEdit* ExposedFloorHeightEC;
    QLabel* ExposedFloorVolumeST;
    QLineEdit* FirstFloorAreaEC;
    QLineEdit* FirstFloorHeightEC;
    QLabel* FirstFloorVolumeST;
    QLineEdit* SecondFloorAreaEC;
    QLineEdit* SecondFloorHeightEC;
    QLabel* SecondFloorVolumeST;
    QLineEdit* ThirdFloorAreaEC;
    QLineEdit* ThirdFloorHeightEC;
    QLabel* ThirdFloorVolumeST;
    QLineEdit* FourthFloorAreaEC;
    QLineEdit* FourthFloorHeightEC;
    QLabel* FourthFloorVolumeST;
    QLabel* TotalFloorAreaST;
    QLabel* TotalVolumeST;
    QLineEdit* LivingAreaEC;
    QLineEdit* LivingAreaFractionEC;
    QCheckBox* SelfContainedFlatCB;
    QLineEdit* LightingCountEC;
    QLineEdit* LowEnergyLightingCountEC;
    QLineEdit* LowEnergyLightingFractionEC;
    QComboBox* BuildingFacesCB;
    QDateEdit* ApplicationDateDTP;
    QCheckBox* GroundFloorIsPartyCB;
    QCheckBox* FirstFloorIsPartyCB;
    QCheckBox* SecondFloorIsPartyCB;
    QCheckBox* zThirdFloorIsPartyCB;
    QCheckBox* FourthAndOtherFloorIsPartyCB;
    QLineEdit* FourthAndOtherPartyStoryEC;
    QLabel* NumberOfDwellingsAboveST;
    QLineEdit* NumberOfDwellingsAboveEC;
    QLabel* NumberOfDwellingsBelowST;
    QLineEdit* NumberOfDwellingsBelowEC;

    // ---- Ventilation (the controls the frame and the Dimensions tab use) ----
    QLineEdit* NumberOfStoreysEC;
    // The tab's other controls, its rules and its look-ups (VentilationTab.h).
    VentilationControls* Ventilation = nullptr;

    // ---- Walls, roofs & floors ----
    QTableWidget* ElementsSG; // two heading rows, then one row per element
    QButtonGroup* ThermalBridgingGroup;
    QRadioButton* EnterHTBCB;
    QRadioButton* EnterThermalBridgingYvalueCB;
    QRadioButton* NotAccreditedConstructionDetailsCB;
    QCheckBox* zImportedSAPForEPCIssueOnlyManualYValueCB;
    QCheckBox* ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB;
    QLabel* TotalHeatCapacityST;
    QCheckBox* UserDefinedTMPCB;
    QLineEdit* TMP_EC;
    QComboBox* TMP_TypeSG;
    QLineEdit* HTBEC;
    QPushButton* CalculateHtbBT;
    QLabel* ThermalBridgingYvalueST;
    QLineEdit* ThermalBridgingYvalueEC;
    QLabel* UserDefinedYCalcRefST;
    QLineEdit* UserDefinedYCalcRefEC;
    QGroupBox* zDetailingRG;
    QPushButton* NewElementBT;
    QPushButton* EditElementBT;
    QPushButton* DeleteElementBT;
    QPushButton* DuplicateElementBT;
    QPushButton* SendOpaqueElementsToExcelBT;
    // The grid from the dwelling's elements (element i on row i + 2), the total heat capacity and,
    // unless user defined, the thermal mass parameter.
    void FillElementGrid();
    // The element handlers; each change goes into the dwelling at once (DirectChangeMade).
    void NewElementBTClick();
    void EditElementBTClick();
    void DeleteElementBTClick();
    void DuplicateElementBTClick();
    void SendOpaqueElementsToExcelBTClick();
    // The editor's values into Element, at Position of the list (-1 for a new element).
    void GetElementFromEditor(TEditOpaqueElementDlg& Editor, TElement& Element, int Position);
    // The rules of the thermal mass and thermal bridging controls.
    void UserDefinedTMPCBClick();
    void TMP_TypeSGClick();
    void EnterThermalBridgingYvalueCBClick();
    void NotAccreditedConstructionDetailsCBClick();
    void CalculateHtbBTClick();

    // ---- Openings ----
    QTableWidget* GlassElementsSG; // two heading rows, then each element with its openings
    QPushButton* NewGlassElementBT;
    QPushButton* EditGlassElementBT;
    QPushButton* DuplicateGlassElementBT;
    QPushButton* DeleteGlassElementBT;
    QPushButton* ChangeMultipleUvaluesBT;
    QPushButton* SendGlasElementsToExcelBT;
    // The grid from the dwelling's elements and their openings.
    void FillOpeningGrid();
    // The opening handlers; each change goes into the dwelling at once (DirectChangeMade).
    void NewGlassElementBTClick();
    void EditGlassElementBTClick();
    void DuplicateGlassElementBTClick();
    void DeleteGlassElementBTClick();
    void ChangeMultipleUvaluesBTClick();
    void SendGlasElementsToExcelBTClick();
    // The selection rule: one row offers New, Edit and Duplicate, several the U-value change.
    void GlassElementsSGClick();
    // The editor's values into Opening; Former is its element (none for a new opening) at
    // FormerPosition, Position its place in Former's list (-1 for new).
    void GetOpeningFromEditor(TEditGlassElementV98Dlg& Editor, TGlassElementV98& Opening,
                              TElement* Former, int Position, int FormerPosition);

    // ---- Water heating ----
    QComboBox* HotWaterSourceCB;
    QComboBox* xInsulatedPrimaryCB;
    QComboBox* HotWaterOnlyBoilerCB;
    QComboBox* HotWaterOnlyBoilerFuelCB;
    QComboBox* DHWOnlyComunityHeatDistSystemCB;
    QComboBox* DHWOnlyComunityHeatChargingCB;
    QGroupBox* TankHeaterGB;
    QRadioButton* SingleImmersionHeaterRB;
    QRadioButton* DualImmersionHeaterRB;
    QRadioButton* BoilerFeedRB;
    QRadioButton* HotWaterOnlyBoilerRB;
    QGroupBox* TankInsulationGB;
    QRadioButton* FoamRB;
    QRadioButton* JacketRB;
    QLineEdit* TankInsulationThicknessEC;
    QLineEdit* TankVolumeEC;
    // The water heating controls the heating tabs' rules read or set.
    QCheckBox* SummerImmersionHeaterCB;
    QCheckBox* HeatPumpSupplementedByImmersionCB;
    QCheckBox* CylinderStatCB;
    QGroupBox* ThermalStoreTypeGB;
    QRadioButton* HotWaterOnlyThermalStoreRB;
    QRadioButton* IntegratedThermalStoreRB;
    QGroupBox* CombiBoilerTypeGB;
    QRadioButton* InstantCombiRB;
    QRadioButton* StorageCombiPrimRB;
    QRadioButton* StorageCombiSecondRB;
    // The hot-water-only community scheme: its distribution loss factor and its heat sources.
    QLineEdit* DHWOnlyComunityHeatDistSystemCalculatedValueEC;
    QListWidget* HWOnlyCommunityHeatingHeatSourcesLB;
    QPushButton* NewDHWOnlyHeatSourceBT;
    QPushButton* EditDHWOnlyHeatSourceBT;
    QPushButton* DeleteDHWOnlyHeatSourceBT;
    QGroupBox* HotWaterOnlyCommunityHeatingGB;
    // The tab's further controls (WaterHeatingTab.cpp).
    QLabel* xInsulatedPrimaryST;
    QComboBox* TableH3ShowersAndBathsCB;
    QGroupBox* HotWaterTankVolGB;
    QLabel* TankVolumeST;
    QLabel* HeatExchangerAreaST;
    QLineEdit* HeatExchangerAreaEC;
    QGroupBox* ManuDeclaredHotWaterTankLossFactorGB;
    QLineEdit* ManuDeclaredHotWaterTankLossFactorEC;
    QGroupBox* FuelGB;
    QRadioButton* MainsGasRB;
    QRadioButton* LPGRB;
    QRadioButton* PropaneRB;
    QRadioButton* ElectricRB;
    QGroupBox* CPSU_or_ThermalStoreInCupboardGB;
    QRadioButton* CPSUInCupboardYesRB;
    QRadioButton* CPSUInCupboardNoRB;
    QGroupBox* CPSUOpTempGB;
    QRadioButton* CPSUOpTemp85;
    QRadioButton* CPSUOpTemp90;
    QRadioButton* CPSUOpTemp95;
    QLineEdit* CPSUOpOtherTempEC;
    QGroupBox* CPSUCylSizeGB;
    QRadioButton* CPSUCylSize270;
    QRadioButton* CPSUCylSize300;
    QRadioButton* CPSUCylSize330;
    QLineEdit* CPSUCylSizeOtherEC;
    QGroupBox* CloseCoupledGB;
    QRadioButton* ThermalStoreCloseCoupledRB;
    QRadioButton* NOTThermalStoreCloseCoupledRB;
    QCheckBox* OffPeakElectricCB;
    QCheckBox* HWFromSeconMainBoilerCB;
    QCheckBox* HWFromSecondaryHeatingSystemCB;
    QCheckBox* zInsulatedPrimaryCB; // always hidden, loaded and stored unchanged
    QCheckBox* PrimaryNoMoreThan1500mmlongCB;
    QCheckBox* ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB;
    QCheckBox* SeperateTimerForDHWCB;
    QCheckBox* CylinderInHeatedSpaceCB;
    QCheckBox* MicroCHPHasSummerImmersionCB;
    QCheckBox* ComunityHeatHotWaterCylInHouseCB;
    QCheckBox* DHWVesselWithinMicroCHP_CB;
    QCheckBox* DontUseHPOverrideDatabaseValuesCB; // hidden and never shown, stored nowhere
    QCheckBox* PlateHeatExchangerInCommunityHeatingCB;
    QCheckBox* TotalWaterUseLessThan125CB;
    QLabel* RequiredST;
    // Solar water heating.
    QGroupBox* SolarDetailsRG;
    QLineEdit* SolarPanelAreaEC;
    QLineEdit* DedecatedSolarTankVolumeEC;
    QLineEdit* SolarTotalTankVolumeEC; // always hidden
    QLineEdit* SolarZeroLossEffEC;
    QLineEdit* SolarCollectorHeatLossCoefEC;
    QLineEdit* SecondOrderSolarCollectorHeatLossCoefEC;
    RadioGroupBox* SolarPannelDirectionRG;
    RadioGroupBox* SolarPannelPitchRG;
    RadioGroupBox* SolarCollectorTypeRG;
    RadioGroupBox* SolarPannelsOvershadingRG;
    QCheckBox* SeparateSolarCylinderCB;
    QCheckBox* SolarPoweredPumpCB;
    QCheckBox* DeclaredValuesCB;
    // The groups and boxes of the hot water source (Sender: the control whose rule runs it; the
    // source's part runs only for a sender that is neither a radio button nor an edit).
    void SetupControls(const QObject* Sender = nullptr);
    void CylinderStatCBClick();
    void CPSUClySizeChange(int Litres);
    void CPSUCylSizeOtherECChange();
    void CPSUOpTemp85Click();
    void CPSUOpTemp90Click();
    void CPSUOpTemp95Click();
    void CPSUOpOtherTempECChange();
    void DHWOnlyComunityHeatHotWaterCylInHouseCBClick();
    void SolarCollectorTypeRGClick();
    void DontUseHPOverrideDatabaseValuesCBClick();

    // ---- Primary heating (PrimaryHeatingTab.cpp, PrimaryHeatingEfficiency.cpp) ----
    QComboBox* PrimSpaceHeatingGroupCB;
    QLabel* PrimSpaceHeatingSubGroupST;
    QComboBox* PrimSpaceHeatingSubGroupCB;
    QLabel* PrimSpaceHeatingSystemST;
    // Each item shows the system's name with its SAP codes; the name is its HeatingSystemName.
    QComboBox* PrimSpaceHeatingSystemCB;
    QLabel* PrimSpaceHeatingFuelST;
    CodedComboBox* PrimSpaceHeatingFuelCB;
    QLabel* HeatingControlsST;
    QComboBox* PrimSpaceHeatingComtrolsCB;
    QGroupBox* HeatEmmiterRG;
    QRadioButton* RadiatorsRB;
    QRadioButton* UnderfloorConcreteRB;
    QRadioButton* zUnderfloorChipboardRB;
    QRadioButton* UnderfloorScreedRB;
    QRadioButton* FanCoilUnitsHeatEmmitersRB;
    QGroupBox* BoilerEfficGB;
    QRadioButton* UseDefaultSEDBUKRB;
    QRadioButton* UseManuSEDBUKRB;
    QRadioButton* zSelectBoilerRB;
    QLabel* DefaultSEDBUKvalueST;
    QLabel* WarningST;
    QPushButton* SelectBoilerBT;
    QLabel* SelectedBoilerST;
    QGroupBox* SEDBUKGB;
    QLineEdit* MakeEC;
    QLineEdit* ModelEC;
    QLineEdit* DeclaredSEDBUKEC;
    QRadioButton* SEDBUK2005RB;
    QRadioButton* SEDBUK2009RB;
    QRadioButton* KeepHotNoneRB;
    QRadioButton* KeepHotTimedRB;
    QRadioButton* KeepHotUnTimedRB;
    QRadioButton* KeepHotMainFuelRB;
    QRadioButton* KeepHotElecRB;
    QCheckBox* DeclaredSEDBUKBoilerIsCondensingCB;
    QCheckBox* ModulatingCB;
    QCheckBox* SEDBUKFannedFlueCB;
    QGroupBox* FlueTypeGB;
    QRadioButton* UnknownFlueTypeRB;
    QRadioButton* OpenFlueTypeRB;
    QRadioButton* RoomSealedFuleTypeRB;
    QGroupBox* DraughtTypeGB;
    QRadioButton* UnknownDraughtTypeRB;
    QRadioButton* NaturalDraughtTypeRB;
    QRadioButton* FannedDraughtTypeRB;
    QGroupBox* RangeCookerDetails;
    QLineEdit* RangeCookerEmissionFactorEC;
    QLineEdit* RangeCookerHeatTransferToWaterEC;
    QCheckBox* UseBoilerEffAgainstFabricCB; // hidden, checked on every load, stored nowhere
    QCheckBox* PrimaryHeatingUseManuSEDBUKCB;
    QGroupBox* PrimaryHeatingUseManuSEDBUKGB;
    QLineEdit* PrimaryHeatingMakeEC;
    QLineEdit* PrimaryHeatingModelEC;
    QLineEdit* PrimaryHeatingDeclaredSEDBUKEC;
    QComboBox* PrimaryHeaterTestMethodCB;
    QCheckBox* BoilerInterlockCB;
    QCheckBox* CombiWithLoadCompensatorCB;
    QCheckBox* CombiWithWeatherCompensatorCB;
    QCheckBox* CombiWithLoadCompensatorIsEnhancedCB;
    QCheckBox* UnderfloorHeatingAlsoHasRadiatorsCB;
    QCheckBox* PumpInHeatedSpaceCB;
    QCheckBox* CentralHeatingPump2013OrLaterCB;
    QCheckBox* OilPumpInHeatedSpaceCB;
    QCheckBox* MCSApprovedInstallerCB;
    QLabel* EmitterTemperatureST;
    QComboBox* EmitterTemperatureCB;
    QCheckBox* isHETASPrimSolidFuelRoomHeaterCB;
    QCheckBox* DelayedStartThermostatCB;
    QPushButton* TTZCHeatingControlDBBT;
    QPushButton* ClearSelectHeatingControlDatabaseBT;
    QLabel* TTZCHeatingControlDBST;
    QLabel* SelectCompensatorFromDatabaseST;
    QPushButton* SelectCompensatorFromDatabaseBT;
    QPushButton* ClearSelectCompensatorFromDatabaseBT;
    QLabel* CompensatingHeatingControlDBST;
    QGroupBox* CommunityHeatingGB;
    QComboBox* ComunityHeatDistSystemCB;
    QLineEdit* ComunityHeatDistSystemCalculatedValueEC;
    QListWidget* CommunityHeatingHeatSourcesLB;
    QPushButton* NewHeatSourceBT;
    QPushButton* EditHeatSourceBT;
    QPushButton* DeleteHeatSourceBT;
    QPushButton* SelectCommHeatingNetworkFromDBBT;
    QRadioButton* DwellingInSmokeControlAreaYesRB;
    QRadioButton* DwellingInSmokeControlAreaNoRB;
    QRadioButton* DwellingInSmokeControlAreaDontKnowRB;
    QCheckBox* SeparatedConservatoryWithFixedHeaterCB;
    QLabel* ElectTarrifST;
    CodedComboBox* ElectTarrifCB;
    QCheckBox* DwellingHasTwoMainHeatingSystemsCB;
    QGroupBox* MainHeatingSystemNumberGB;
    QRadioButton* MainHeatingSystem1CB;
    QRadioButton* MainHeatingSystem2CB;
    QLabel* MainHeatingSystem1FractionST;
    QLineEdit* MainHeatingSystem1FractionEC;
    QCheckBox* BothSystemsHeatWholeHouseCB;
    QCheckBox* System2UsesSystem1PumpCB;
    QLabel* MainHeatingSystemNumberTitleST;
    QLabel* MainHeatingSystemNumberST;

    // The main system as the tab shows it, which the water heating tab and the boiler picker read:
    // group (the group list's item, -1 for none), sub-group, system name and fuel texts.
    struct ShownHeatingSystem {
        int Group = -1;
        QString SubGroup;
        QString System;
        QString Fuel;
    };
    ShownHeatingSystem PrimaryHeatingShown() const;
    // The system name of a system list item (the item shows it with its SAP codes).
    static QString HeatingSystemName(const QComboBox* List, int Item);

    // The dwelling holding main heating system 1 (the dwelling) or 2 (its second-main-heating
    // sub-dwelling); none for 2 when the dwelling has no such sub-dwelling.
    TSAP_V99_Dwelling* MainHeatingDwelling(int MainHeatingNumberToUse) const;
    // The tab from, and into, the dwelling of system MainHeatingNumberToUse.
    void SetupPrimaryHeatingControls(int MainHeatingNumberToUse);
    void PulldownPrimaryHeatingControls(int MainHeatingNumberToUse) const;
    // The cascade rules.
    void PrimSpaceHeatingGroupCBChange();
    void PrimSpaceHeatingSubGroupCBChange();
    void PrimSpaceHeatingSystemCBChange();
    void PrimSpaceHeatingFuelCBChange();
    // The controls of the chosen group (the heat pump controls for heat pumps).
    void FillPrimaryHeatingControls();
    // The default seasonal efficiency (%) of the system as the tab shows it, -1 where the
    // efficiency panel does not apply; FannedFlue gets the row's fan-assisted flue. With the
    // panel hidden the default efficiency is chosen.
    double getBoilerEff(int HeatingGroup, const QString& HeatingSubGroup, bool& FannedFlue,
                        const QString& HeatingSystem);
    // Shows and enables the efficiency panel for the chosen system.
    void SetupEfficiencySource();
    void UseDefaultSEDBUKRBClick();
    void UseManuSEDBUKRBClick();
    void zSelectBoilerRBClick();
    void PrimaryHeatingUseManuSEDBUKCBClick();
    void DwellingHasTwoMainHeatingSystemsCBClick();
    // Either system's radio button: stores the tab into the system left (unless FromTheBack) and
    // shows the other.
    void MainHeatingNumberChange();
    // The heating controls products (time and temperature zone control, or compensator when
    // Compensator): chosen in the picker, or cleared; straight into the dwelling.
    void TTZCHeatingControlDBBTClick(bool Compensator);
    void ClearSelectHeatingControlDatabaseBTClick();
    void ClearSelectCompensatorFromDatabaseBTClick();

    // ---- Community heat sources (CommunityHeatSources.cpp) ----
    // Primary: the space and water heating list of this tab, else the water tab's hot water list.
    void NewHeatSourceBTClick(bool Primary);
    void EditHeatSourceBTClick(bool Primary);
    void DeleteHeatSourceBTClick(bool Primary);
    // The heat network of the product database, its sources and distribution straight into the
    // dwelling.
    void SelectCommHeatingNetworkFromDBBTClick();
    TCommunityHeatingHeatSourceDLG& HeatSourceDialog();
    THeatingControlsDlg& HeatingControlsPicker();
    TCommunityHeatingNetworkDlg& NetworkPicker();

    // ---- Secondary heating (SecondaryHeatingTab.cpp) ----
    QComboBox* SecondSpaceHeatingGroupCB;
    QComboBox* secondSpaceHeatingSubGroupCB;
    QComboBox* SecondSpaceHeatingSystemCB;
    CodedComboBox* SecondSpaceHeatingFuelCB;
    QComboBox* SecondSpaceHeatingComtrolsCB; // hidden
    QCheckBox* SecondHeatingUseManuSEDBUKCB;
    QGroupBox* GroupBox7;
    QLineEdit* SecondHeatingMakeEC;
    QLineEdit* SecondHeatingModelEC;
    QLineEdit* SecondHeatingDeclaredSEDBUKEC;
    QComboBox* SecondHeaterTestMethodCB;
    QCheckBox* isHETASSecondSolidFuelRoomHeaterCB;
    QLabel* SecondGasRoomheaterBSTestStdST;    // hidden
    QComboBox* SecondGasRoomheaterBSTestStdCB; // hidden
    void SecondSpaceHeatingGroupCBChange();
    void secondSpaceHeatingSubGroupCBChange();
    void SecondSpaceHeatingSystemCBChange();
    void HETASSecondSolidFuelRoomHeaterOrManuDeclaredCBClick(QCheckBox* Clicked);

    // ---- Overheating & Cooling ----
    QComboBox* BuildingFormCB;
    QComboBox* WindowOpeningCB;
    QPlainTextEdit* Memo1;
    QLabel* BuildingRegionST;
    QCheckBox* EnterAirChangeValueCB;
    QLineEdit* EnterAirChangeValueEC;
    QGroupBox* BuildingAndWindowGB;
    QCheckBox* NightVentilationCB;
    QCheckBox* DwellingHasFixedAirConditioningCB;
    QGroupBox* CoolingGB;
    QLineEdit* CooledFractionEC;
    QComboBox* Cooling_System_ClassCB;
    QRadioButton* SplitOrMultiSplitCoolingSystem_XML_1_CB;
    QRadioButton* PackagedCoolingSystem_XML_2_CB;
    QRadioButton* CoolingSystemControl_OnOff_XML_1_CB;
    QRadioButton* CoolingSystemControl_Mod_XML_2_CB;
    QCheckBox* UserDefniedEnergyEfficiencyRatioCB;
    QLineEdit* EnergyEfficiencyRatioEC;
    void EnterAirChangeValueCBClick();
    void BuildingFormCBChange();
    void zFixedAirConCBClick();

    // ---- PV & Alt.Tech. ----
    CodedComboBox* AltTechFuelTypeSavedCB;
    CodedComboBox* AltTechFuelTypeUsededCB;
    QCheckBox* FlueGasHeatRecoveryCB;
    QListWidget* OtherAppendixQTechListLB;
    // The three photovoltaic arrays and the flue-gas unit's module: peak power, pitch,
    // direction, overshading and (not for the module) the meter connection.
    struct PhotovoltaicArray {
        QLineEdit* peakkW;
        RadioGroupBox* pitch;
        RadioGroupBox* direction;
        RadioGroupBox* overshading;
        QCheckBox* connection;
    };
    std::array<PhotovoltaicArray, 4> PhotovoltaicArrays{};
    QGroupBox* WindTurbineGB;
    QLineEdit* WindTurbines_NumberOfTurbinesEC;
    QLineEdit* WindTurbines_m_TurbineRotorDiameterEC;
    QComboBox* WindTurbineTerrainTypeCB;
    QLineEdit* WindTurbines_m_TurbineAboveRidgeEC;
    QLineEdit* HydroElectricGenerationEC;
    QLineEdit* ZCBox6EC;
    QCheckBox* WasteWaterHeatRecoveryCB;
    QLabel* WasteWaterHeatRecoveryDBST;
    QPushButton* WasteWaterHeatRecovery1DBBT;
    QLineEdit* WWHRDedicatedStorageVolumeEC;
    QLabel* FlueGasHeatRecoveryDBST;
    QPushButton* FlueGassHeatRecoveryDBBT;
    QLineEdit* AltTechDescriptionEC;
    QLineEdit* AltTechEnergySavedEC;
    QLineEdit* AltTechEnergyUsedEC;
    QPushButton* NewAppQTechBT;
    QPushButton* EditAppQTechBT;
    QPushButton* DeleteAppQTechBT;
    void NewAppQTechBTClick();
    void EditAppQTechBTClick();
    void DeleteAppQTechBTClick();
    TNewEditAppendixQItem& AppendixQItemDialog();
    // The waste-water and flue-gas heat recovery products of the database, taken into the
    // dwelling at once.
    void WasteWaterHeatRecovery1DBBTClick();
    void FlueGassHeatRecoveryDBBTClick();
    TzWHRRDlg& WWHRPicker();
    TzFGHRDlg& FGHRPicker();
    // The summaries of the waste-water systems ("%s / %s") and the flue-gas device ("..." without
    // one) in the tab's labels.
    void ShowHeatRecoverySystems(const TSAP_V99_Dwelling& D);

    // Set while a handler writes into other controls: the change rules that test it do nothing.
    bool FromTheBack = false;

protected:
    bool canClose(int result) override;
    void closing(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    // The element of TagNumber and Uvalue (or the caption) opened through EditElementHook.
    void OpenElementToEdit();
    // The tab's page; its controls and layout come from the tab's Build...Tab.
    QWidget* AddTab(Tab Index, const QString& Caption);

    // ---- Each tab's part: its controls, its transfer steps and its rules (one file each) ----
    // DimensionsTab.cpp
    void BuildDimensionsTab(QWidget* Page);
    void LoadDimensions(const TSAP_V99_Dwelling& D);
    void SaveDimensions(TSAP_V99_Dwelling& D) const;
    // VentilationTab.cpp
    void BuildVentilationTab(QWidget* Page);
    void LoadVentilation(const TSAP_V99_Dwelling& D);
    void SaveVentilation(TSAP_V99_Dwelling& D) const;
    // The rules mode 1 ends with: as built or as designed, small development, Scotland.
    void AsBuiltOrDesignedRule();
    void SmallDevelopmentRule();
    void ScotlandVentilationAdjustment();
    // FabricTab.cpp: thermal bridging, the element grid and the thermal mass.
    void BuildWallsRoofsFloorsTab(QWidget* Page);
    void LoadThermalBridging(const TSAP_V99_Dwelling& D);
    void SaveThermalBridging(TSAP_V99_Dwelling& D) const;
    // The element and opening grids are filled from the dwelling; nothing is stored back.
    void LoadFabricGrids(const TSAP_V99_Dwelling& D);
    void SaveFabricGrids(TSAP_V99_Dwelling& D) const;
    // The visibility of the y-value controls (also run at show).
    void ImportedForEPCYvalueRule();
    // The thermal mass parameter, loaded and stored with the overheating values.
    void LoadThermalMass(const TSAP_V99_Dwelling& D);
    void SaveThermalMass(TSAP_V99_Dwelling& D) const;
    // OpeningsTab.cpp
    void BuildOpeningsTab(QWidget* Page);
    // WaterHeatingTab.cpp: water heating and solar.
    void BuildWaterHeatingTab(QWidget* Page);
    void LoadWaterHeating(const TSAP_V99_Dwelling& D);
    void SaveWaterHeating(TSAP_V99_Dwelling& D) const;
    void WaterHeatingSetUpRule();
    // PrimaryHeatingTab.cpp: smoke control, the choice of two main systems (the primary heating
    // controls are loaded by MainHeatingNumberChange) and the cascade rules.
    void BuildPrimaryHeatingTab(QWidget* Page);
    void LoadSmokeControl(const TSAP_V99_Dwelling& D);
    void SaveSmokeControl(TSAP_V99_Dwelling& D) const;
    void LoadMainHeatingSystems(const TSAP_V99_Dwelling& D);
    void SaveMainHeatingSystems(TSAP_V99_Dwelling& D) const;
    // The tab's fields of one system's dwelling.
    void StorePrimaryHeating(TSAP_V99_Dwelling& D) const;
    // The interlock, compensator and emitter ticks, each stored only while it is shown.
    void StoreShownHeatingTicks(TSAP_V99_Dwelling& D) const;
    // The boiler interlock box, visible unless the system is a heat pump of a fuel neither gas
    // nor LPG.
    void BoilerInterlockRule();
    void OilPumpRule();
    // SecondaryHeatingTab.cpp
    void BuildSecondaryHeatingTab(QWidget* Page);
    void LoadSecondaryHeating(const TSAP_V99_Dwelling& D);
    void SaveSecondaryHeating(TSAP_V99_Dwelling& D) const;
    // OverheatingTab.cpp: overheating and cooling, the thermal mass included.
    void BuildOverheatingTab(QWidget* Page);
    void LoadOverheating(const TSAP_V99_Dwelling& D);
    void SaveOverheating(TSAP_V99_Dwelling& D) const;
    // CommunityHeatSources.cpp: the two heat source lists.
    void LoadCommunityHeatSources(const TSAP_V99_Dwelling& D);
    void SaveCommunityHeatSources(TSAP_V99_Dwelling& D) const;
    // RenewablesTab.cpp: renewables, the Appendix Q list.
    void BuildRenewablesTab(QWidget* Page);
    void LoadRenewables(const TSAP_V99_Dwelling& D);
    void SaveRenewables(TSAP_V99_Dwelling& D) const;
    void LoadAppendixQ(const TSAP_V99_Dwelling& D);
    void SaveAppendixQ(TSAP_V99_Dwelling& D) const;

    // One step of the transfer, loading and storing the same values.
    struct TransferStep {
        void (TSAP_V99_EditWorksheetValuesDlg::*load)(const TSAP_V99_Dwelling&);
        void (TSAP_V99_EditWorksheetValuesDlg::*save)(TSAP_V99_Dwelling&) const;
    };
    static const std::array<TransferStep, 12> kTransferSteps;

    TSAP_V99_Dwelling& m_dwelling;
    std::function<void()> m_updateDisplay;
    TAnomaliesListForm* m_anomalies;
    // Kind of fabric element to open when shown (0 none), its U-value, or its caption text.
    int TagNumber = 0;
    double Uvalue = 0;
    QString m_uvalueCaption;
    // The show steps have loaded the dwelling into the controls.
    bool m_loaded = false;
    // The date the dwelling held when loaded (kept when the picker still shows it).
    QDate m_loadedApplicationDate;
    // The heat source dialog and the pickers of the heating tabs, made on first use.
    std::unique_ptr<TCommunityHeatingHeatSourceDLG> m_heatSourceDialog;
    std::unique_ptr<THeatingControlsDlg> m_heatingControlsPicker;
    std::unique_ptr<TCommunityHeatingNetworkDlg> m_networkPicker;
    std::unique_ptr<TNewEditAppendixQItem> m_appendixQItemDialog;
    std::unique_ptr<TzWHRRDlg> m_wwhrPicker;
    std::unique_ptr<TzFGHRDlg> m_fghrPicker;
};
