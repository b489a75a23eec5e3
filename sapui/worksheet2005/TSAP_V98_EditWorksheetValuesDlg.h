#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalueui/TfrmKivoBase.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class CodedComboBox;
class RadioGroupBox;
struct ElementPage;
class TEditGlassElementV98Dlg;
class TEditOpaqueElementDlg;
class TElement;
class TGlassElementV98;
class TMechVentDBDlg;
class TSAP_V98_Dwelling;
struct Sap2005CloseCheckFacts;
class TUserDefinedMechVentDetailsForm;

// The input dialog of a SAP 2005 dwelling (versions 9.80 and 9.81), caption "SAP Worksheet
// Values": every worksheet input on nine pages. It works on the dwelling its caller hands it for
// its whole life. Showing it loads the dwelling into the controls; OK and Apply store them back;
// the element, opening and ventilation product handlers change the dwelling at once
// (DirectChangeMade).
//
// The frame (this file and TSAP_V98_EditWorksheetValuesDlg.cpp): creation, showing, navigation,
// Apply, closing and the transfer order, the table kTransferSteps of thirteen steps. Each page
// has a file of its own (DimensionsPage.cpp, VentilationPage.cpp, FabricPage.cpp,
// OpeningsPage.cpp, WaterHeatingPage.cpp, PrimaryHeatingPage.cpp with BoilerEfficiencyPanel.cpp,
// OverheatingPage.cpp, RenewablesPage.cpp) with its Build...Page, its Load.../Save... parts of
// the steps and its rules; HeatingPages.cpp holds the heating pages' parts of the steps. The
// close checks are CloseChecks.cpp over sap2005/dialog/Sap2005CloseChecks.h.
class TSAP_V98_EditWorksheetValuesDlg final : public TfrmKivoBase<CalvixDialog> {
public:
    // Page indexes, in the order of the page control.
    enum Page : int {
        DimensionsPage = 0,
        WallsRoofsFloorsPage = 1,
        OpeningsPage = 2,
        WaterHeatingPage = 3,
        PrimaryHeatingPage = 4,
        SecondaryHeatingPage = 5,
        VentilationPage = 6,
        OverheatingPage = 7,
        RenewablesPage = 8,
    };
    static constexpr int PageCount = 9;
    // The help context of each page (0: none).
    static constexpr std::array<int, PageCount> HelpContexts = {1, 3, 3, 4, 6, 6, 2, 0, 0};

    // Creation: the fixed item lists (the heating groups by the dwelling's country), TagNumber
    // and Uvalue 0. The page shown first is PV & Alt.Tech. unless the caller chooses another.
    explicit TSAP_V98_EditWorksheetValuesDlg(TSAP_V98_Dwelling& Dwelling,
                                             QWidget* parent = nullptr);
    ~TSAP_V98_EditWorksheetValuesDlg() override;

    TSAP_V98_Dwelling& Dwelling() const { return m_dwelling; }

    // ---- What the caller sets before showing ----
    // The element opened for editing when the dialog is shown: the first element of the kind the
    // tag names whose U-value is exactly NewUvalue.
    void SetEditElement(unsigned NewTagNumber, double NewUvalue);
    // Apply's refresh of the results display; run with messages suppressed. None: Apply stores.
    void SetUpdateDisplay(std::function<void()> UpdateDisplay) {
        m_updateDisplay = std::move(UpdateDisplay);
    }
    // The close checks of OK and Apply (and the question of Cancel); true lets the values be
    // stored. None: the dialog's own checks (CloseChecks.cpp).
    std::function<bool(int Result)> CloseQuery;
    // The checks for Result (-1 for Apply, QDialog::Rejected for Cancel): CloseQuery when given,
    // else the messages of CheckSap2005DialogClose walked on the dialog; true when it may close.
    bool CloseChecksPass(int Result);
    // The folder the element editor's U-value file chooser starts in (kept as it leaves it).
    QString UvalueFilePath;

    // ---- The frame's routines (public so that a caller or a test runs them as the dialog) ----
    void FormShow();
    // Mode 1 loads the dwelling into the controls, mode 2 stores them; any other mode nothing.
    void TransferValues(int Mode);
    void loadFrom(const TSAP_V98_Dwelling& Dwelling);
    void saveTo(TSAP_V98_Dwelling& Dwelling) const;
    void ApplyBTClick();
    void LastBTClick();
    void NextBTClick();
    void TabbedNotebookChange();
    void zHelpBTClick();
    // The help context of the page shown.
    int CurrentHelpContext() const;
    // A handler changed the dwelling directly: Cancel is no longer offered and the project is
    // marked changed.
    void DirectChangeMade();

    // ---- Helpers of the water and heating pages (HeatingPages.cpp) ----
    void UpdateBoilerEfficiencyControls();
    void ShowHeatEmitters();
    void SetupControls();
    // SetupControls run by a radio button or an edit of the page: the groups stay as they are
    // shown, only the rules that follow the choices run.
    void SetupControlsFromAControl();
    // What a dwelling in Southern Ireland opens with every time, after the load: the first
    // central heating system with radiators and the default efficiency, and, with no hot water
    // source, a cylinder fed by the boiler.
    void IrishStartingValues();

    // ---- Form ----
    QTabWidget* TabbedNotebook;
    std::array<QWidget*, PageCount> Pages{};
    QPushButton* LastBT;
    QPushButton* NextBT;
    QPushButton* Button1; // "Apply"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBT;

    // ---- Dimensions ----
    static constexpr int StoreyRowCount = 7;
    struct StoreyRow {
        QLineEdit* area;
        QLineEdit* height;
        QLabel* volume;
    };
    // Basement, ground (1), ground (2), exposed, first, second, third and other floors: the
    // dwelling's storey entries 1 to 7.
    std::array<StoreyRow, StoreyRowCount> StoreyRows{};
    QLabel* TotalFloorAreaST;
    QLabel* TotalVolumeST;
    QLineEdit* LivingAreaEC;
    QLineEdit* LivingAreaFractionEC;
    QLineEdit* LowEnergyLightingFractionEC;
    QCheckBox* SelfContainedFlatCB;
    QComboBox* BuildingFacesCB;
    QDateEdit* ApplicationDateDTP;
    void RoomSizesChange();
    void LivingAreaChange(QLineEdit* Changed);

    // ---- Walls, roofs & floors ----
    QTableWidget* RoofWallFloorSG; // two heading rows, then one row per element
    QPushButton* NewElementBT;
    QPushButton* EditElementBT;
    QPushButton* DuplicateElementBT;
    QPushButton* DeleteElementBT;
    QCheckBox* EnterHTBCB;
    QLineEdit* HTBEC;
    QPushButton* CalculateHtbBT;
    RadioGroupBox* DetailingRG;
    QCheckBox* EnterThermalBridgingYvalueCB;
    QLineEdit* ThermalBridgingYvalueEC;
    QLineEdit* UserDefinedYCalcRefEC;
    void FillElementsGrid();
    void NewElementBTClick();
    void EditElementBTClick();
    void DeleteElementBTClick();
    void DuplicateElementBTClick();
    // The four element handlers over this dialog's grid and dwelling.
    ElementPage ElementPageHandlers();
    void CalculateHtbBTClick();
    void EnterHTBCBClick();
    void EnterThermalBridgingYvalueCBClick();
    void DetailingRGClick();
    // The editor's values into Element, at Position of the list (-1 for a new element).
    void StoreOpaqueElementEditorValues(TEditOpaqueElementDlg& Editor, TElement& Element,
                                        int Position);

    // ---- Openings ----
    QTableWidget* GlassElementsSG; // two heading rows, then each element with its openings
    QPushButton* NewGlassElementBT;
    QPushButton* EditGlassElementBT;
    QPushButton* DuplicateGlassElementBT;
    QPushButton* DeleteGlassElementBT;
    QPushButton* ChangeMultipleUvaluesBT;
    // The opening editor while the Openings page has it open.
    TEditGlassElementV98Dlg* FEditGlassElementV98Dlg = nullptr;
    void FillOpeningsGrid();
    void NewGlassElementBTClick();
    void EditGlassElementBTClick();
    void DuplicateGlassElementBTClick();
    void DeleteGlassElementBTClick();
    void ChangeMultipleUvaluesBTClick();
    void GlassElementsSGClick();
    // The editor's values into Opening; Owner is its element (none for a new opening), Position
    // its place in Owner's list and OwnerPosition Owner's place (-1 for none).
    void StoreOpeningEditorValues(TEditGlassElementV98Dlg& Editor, TGlassElementV98& Opening,
                                  TElement* Owner, int Position, int OwnerPosition);

    // ---- Water heating (WaterHeatingPage.cpp) ----
    QComboBox* HotWaterSourceCB;
    QLabel* RequiredST;
    RadioGroupBox* ThermalStoreTypeGB;    // "Hot water only", "Integrated"
    RadioGroupBox* InstWaterHeaterFuelGB; // "Mains gas", "Bulk LPG", "Propane", "Electric"
    RadioGroupBox* CombiBoilerTypeGB;     // "Instantaneous", primary store, secondary store
    QGroupBox* TankInsulationGB;
    RadioGroupBox* TankInsulationTypeRG; // "Factory", "Jacket"
    QLineEdit* TankInsulationThicknessEC;
    RadioGroupBox* CPSUInCupboardGB; // "Yes", "No"
    QGroupBox* TankHeaterGB;
    RadioGroupBox* TankHeaterRG; // single, dual immersion, "Boiler feed", "Hot water only boiler"
    QCheckBox* HeatPumpSupplementedByImmersionCB;
    QCheckBox* SummerImmersionHeaterCB;
    QComboBox* HotWaterOnlyBoilerCB;
    QComboBox* HotWaterOnlyBoilerFuelCB;
    QCheckBox* CylinderStatCB;
    QGroupBox* TankVolumeGB;
    RadioGroupBox* TankVolumeRG; // "110 litres", "160 litres", "210 litres"
    QLineEdit* TankVolumeEC;
    QCheckBox* OffPeakElectricCB;
    QCheckBox* InsulatedPrimaryCB;
    RadioGroupBox* ThermalStoreCoupledGB; // "Yes", "No"
    QGroupBox* CPSUOpTempGB;
    RadioGroupBox* CPSUOpTempRG; // 85, 90, 95 °C
    QLineEdit* CPSUOpOtherTempEC;
    QGroupBox* CPSUCylSizeGB;
    RadioGroupBox* CPSUCylSizeRG; // 270, 300, 330 litres
    QLineEdit* CPSUCylSizeOtherEC;
    QCheckBox* PrimaryNoMoreThan1500mmlongCB;
    QCheckBox* ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB;
    QCheckBox* SeperateTimerForDHWCB;
    QCheckBox* CylinderInHeatedSpaceCB;
    QGroupBox* LossFactorGB;
    QLineEdit* ManuDeclaredHotWaterTankLossFactorEC;
    QCheckBox* MicroCHPHasSummerImmersionCB;
    QCheckBox* ComunityHeatHotWaterCylInHouseCB;
    QGroupBox* SolarPanelGB;
    QLineEdit* SolarPanelAreaEC;
    RadioGroupBox* SolarPannelDirectionRG;
    RadioGroupBox* SolarPannelPitchRG;
    RadioGroupBox* SolarCollectorTypeRG;
    QLineEdit* DedecatedSolarTankVolumeEC;
    QLineEdit* SolarTotalTankVolumeEC; // never shown
    QLineEdit* SolarZeroLossEffEC;
    QLineEdit* SolarCollectorHeatLossCoefEC;
    RadioGroupBox* SolarPannelsOvershadingRG;
    QCheckBox* SeparateSolarCylinderCB;
    QCheckBox* SolarPoweredPumpCB;
    QCheckBox* DeclaredValuesCB;
    QGroupBox* DHWOnlyComunityHeatGB;
    QComboBox* DHWOnlyComunityHeatDistSystemCB;
    QCheckBox* DHWOnlyComunityHeatHotWaterCylInHouseCB;
    QCheckBox* DHWOnlyComunityHeatIsCHPCB;
    QLineEdit* DHWOnlyComunityHeatEfficiencyEC;
    QLineEdit* DHWOnlyComunityHeatCHPHeatToPowerRationEC;
    CodedComboBox* DHWOnlyComunityHeatingFuelCB;
    void TankVolumeRadioClick(int Item);
    void TankVolumeECChange();
    void CPSUCylSizeClick(int Item);
    void CPSUCylSizeOtherECChange();
    void CPSUOpTempClick(int Item);
    void CPSUOpOtherTempECChange();
    void CylinderStatCBClick();
    void SolarCollectorTypeRGClick();
    // The box clicked, or the hot-water-only box when run by SetupControls.
    void DHWOnlyComunityHeatHotWaterCylInHouseCBClick(QCheckBox* Box);

    // ---- Primary heating (PrimaryHeatingPage.cpp) ----
    QComboBox* PrimSpaceHeatingGroupCB;
    QComboBox* PrimSpaceHeatingSubGroupCB;
    QLabel* PrimSpaceHeatingSubGroupLB;
    QComboBox* PrimSpaceHeatingSystemCB;
    QLabel* PrimSpaceHeatingSystemLB;
    CodedComboBox* PrimSpaceHeatingFuelCB;
    CodedComboBox* PrimSpaceHeating2FuelCB;
    QLabel* PrimSpaceHeating2FuelLB;
    CodedComboBox* CHPFuelCB;
    QLabel* CHPFuelLB;
    QComboBox* PrimSpaceHeatingComtrolsCB;
    QLabel* PrimSpaceHeatingComtrolsLB;
    QGroupBox* CommunityHeatingGB;
    QLineEdit* FractionHeatFromCHPEC;
    QLineEdit* ElecEffOfCHP_EC;
    QLineEdit* HeatEffOfCHP_EC;
    QComboBox* ComunityHeatDistSystemCB;
    QLineEdit* CommunityHeatingsBoilerEfficiencyEC;
    QLineEdit* CommunityHeatingsBoiler2EfficiencyEC;
    QLineEdit* Boiler1HeatFractionEC;
    QCheckBox* GeothermalCB;
    RadioGroupBox* SmokeControlAreaGB; // "Yes", "No", "Don't know"
    QCheckBox* PrimaryHeatingUseManuSEDBUKCB;
    QGroupBox* PrimaryHeatingUseManuSEDBUKGB;
    QLineEdit* PrimaryHeatingMakeEC;
    QLineEdit* PrimaryHeatingModelEC;
    QLineEdit* PrimaryHeatingDeclaredSEDBUKEC;
    QComboBox* PrimaryHeaterTestMethodCB;
    QCheckBox* PumpInHeatedSpaceCB;
    QCheckBox* OilPumpInHeatedSpaceCB;
    QCheckBox* CombiWithLoadCompensatorCB;
    QCheckBox* CombiWithWeatherCompensatorCB;
    QCheckBox* BoilerInterlockCB;
    QCheckBox* isHETASPrimSolidFuelRoomHeaterCB;
    QCheckBox* DelayedStartThermostatCB; // never shown
    QCheckBox* SeparatedConservatoryWithFixedHeaterCB;
    QCheckBox* DwellingHasFixedAirConditioningCB;
    RadioGroupBox* HeatEmmiterRG;
    void PrimSpaceHeatingGroupCBChange();
    void PrimSpaceHeatingSubGroupCBChange();
    void PrimSpaceHeatingSystemCBChange();
    void PrimSpaceHeatingFuelCBChange();
    void PrimaryHeatingUseManuSEDBUKCBClick();
    void FillPrimaryHeatingControls();
    // A community fuel as its list draws it: "Heat from boilers - mains gas" as "Boilers and CHP
    // (CHP fuel - mains gas)".
    static QString CHPFuelCBDrawItem(const QString& Item);

    // ---- Boiler efficiency (BoilerEfficiencyPanel.cpp) ----
    QGroupBox* BoilerEfficGB;
    QLabel* DefaultSEDBUKvalueST;
    QLabel* WarningST;
    QLabel* SelectedBoilerST;
    QButtonGroup* BoilerEffSourceGroup;
    QRadioButton* UseDefaultSEDBUKRB;
    QRadioButton* UseManuSEDBUKRB;
    QRadioButton* SelectBoilerRB;
    QPushButton* SelectBoilerBT;
    QGroupBox* SEDBUKGB;
    QLineEdit* MakeEC;
    QLineEdit* ModelEC;
    QLineEdit* DeclaredSEDBUKEC;
    RadioGroupBox* KeepHotGB;     // "None", "Timed", "Un-timed"
    RadioGroupBox* KeepHotFuelGB; // "Main fuel", "Elec."
    QCheckBox* DeclaredSEDBUKBoilerIsCondensingCB;
    QCheckBox* UseBoilerEffAgainstFabricCB; // never shown
    RadioGroupBox* FlueTypeGB;              // "Un-known", "Open", "Room-sealed"
    QCheckBox* SEDBUKFannedFlueCB;
    RadioGroupBox* DraughtTypeGB; // "Un-known", "Natural", "Fanned"
    QGroupBox* RangeCookerDetails;
    QLineEdit* RangeCookerEmissionFactorEC;
    QLineEdit* RangeCookerHeatTransferToWaterEC;
    // The default efficiency of the system with the dialog's choices (-1: no efficiency choice).
    double getBoilerEff(int HeatingGroup, const QString& HeatingSubGroup, bool& FannedFlue,
                        const QString& HeatingSystem);
    void UseDefaultSEDBUKRBClick();
    void UseManuSEDBUKRBClick();
    void SelectBoilerRBClick();
    void SelectBoilerBTClick();
    // The SAP 2005 boiler picker's table key for the primary group and sub-group items.
    static QString BoilerTableKeyOf(int GroupItem, int SubGroupItem);

    // ---- Secondary heating (PrimaryHeatingPage.cpp) ----
    QComboBox* SecondSpaceHeatingGroupCB;
    QComboBox* secondSpaceHeatingSubGroupCB;
    QComboBox* SecondSpaceHeatingSystemCB;
    CodedComboBox* SecondSpaceHeatingFuelCB;
    QComboBox* SecondSpaceHeatingComtrolsCB; // never shown
    QCheckBox* isHETASSecondSolidFuelRoomHeaterCB;
    QCheckBox* SecondHeatingUseManuSEDBUKCB;
    QLineEdit* SecondHeatingMakeEC;
    QLineEdit* SecondHeatingModelEC;
    QLineEdit* SecondHeatingDeclaredSEDBUKEC;
    QComboBox* SecondHeaterTestMethodCB;
    QComboBox* SecondGasRoomheaterBSTestStdCB; // never shown
    void SecondSpaceHeatingGroupCBChange();
    void secondSpaceHeatingSubGroupCBChange();
    void SecondSpaceHeatingSystemCBChange();
    void HETASSecondSolidFuelRoomHeaterOrManuDeclaredCBClick();
    void SecondHeatingUseManuSEDBUKCBClick();

    // ---- Ventilation ----
    QLineEdit* PercentDraughtStrippedEC;
    QRadioButton* PressTestSourceOfQ50RB;
    QRadioButton* CalculatedSourceOfQ50RB;
    QLabel* CalculatedSourceOfQ50ST;
    QRadioButton* AssumedSourceOfQ50RB;
    QButtonGroup* SourceOfQ50Group;
    QCheckBox* SmallDevelopmentNoPressureTestingCB;
    QSpinBox* ChimneysSE;
    QSpinBox* FluesSE;
    QLabel* FansST;
    QSpinBox* FansSE;
    QLineEdit* ShelteredSidesEC;
    QSpinBox* FluelessGasFiresSE;
    RadioGroupBox* VentilationTypeRG;
    QCheckBox* UseDefaultSFPCB;
    QLabel* SpecificFanPowerST;
    QLineEdit* SpecificFanPowerEC;
    QGroupBox* MechVentSourceGB;
    QRadioButton* MechVentDefaultRB;
    QRadioButton* MechVentUserDefinedRB;
    QRadioButton* MechVentDatabaseRB;
    QLabel* SelectedMechVentST;
    QPushButton* LookupMechVentDBBT;
    QPushButton* DefineMechVentDBBT;
    QGroupBox* PressurisationTestGB;
    QLineEdit* L50EC;
    QGroupBox* AsBuiltAsDesignedGB;
    QRadioButton* AsBuiltRB;
    QRadioButton* AsDesignedRB;
    QGroupBox* ConstructionGB;
    QLineEdit* NumberOfStoreysEC;
    RadioGroupBox* ConstructionTypeRG;
    RadioGroupBox* FloorTypeRG;
    RadioGroupBox* LobbyTypeRG;
    QGroupBox* ConstructionStageGB;
    QLineEdit* FirstPressureTestQ50ValueEC;
    QLineEdit* FirstPressureTestDateEC;
    QCheckBox* DwellingFailedPressureTestCB;
    QLineEdit* SecondPressureTestQ50ValueEC;
    QLineEdit* SecondPressureTestDateEC;
    // The source of q50 radio clicked.
    void PressurisationTestCBs(QRadioButton* Clicked);
    void VentilationTypeRGClick();
    void UseDefaultSFPCBClick();
    void AsBuiltAsDesignedClick();
    void LookupMechVentDBBTClick();
    void DefineMechVentDBBTClick();
    // The pickers the two buttons open, made at their first use and kept for the dialog's life.
    TMechVentDBDlg& MechVentPicker();
    TUserDefinedMechVentDetailsForm& UserDefinedMechVentForm();

    // ---- Overheating ----
    QComboBox* BuildingRegionCB;
    QTableWidget* TMP_TypeSG; // one column, one row per construction
    QLineEdit* TMP_EC;
    QCheckBox* EnterAirChangeValueCB;
    QLineEdit* EnterAirChangeValueEC;
    QGroupBox* BuildingAndWindowGB;
    QComboBox* BuildingFormCB;
    QComboBox* WindowOpeningCB;
    QPlainTextEdit* Memo1;
    QCheckBox* FixedAirConCB;
    void TMP_TypeSGClick();
    void EnterAirChangeValueCBClick();
    void BuildingFormCBChange();
    // The heights of the thermal mass rows: the text measured word-wrapped, + 8 px when taller
    // than a default row.
    void SetThermalMassRowHeights();

    // ---- PV & Alt.Tech. ----
    QLineEdit* PhotovoltaicsPeakkWEC;
    RadioGroupBox* PVPitchRG;
    RadioGroupBox* PVDirectionRG;
    RadioGroupBox* PVOvershadingRG;
    QLineEdit* AltTechDescriptionEC;
    QLineEdit* AltTechEnergySavedEC;
    QLineEdit* AltTechEnergyUsedEC;
    CodedComboBox* AltTechFuelTypeSavedCB;
    CodedComboBox* AltTechFuelTypeUsededCB;
    QGroupBox* WindTurbineGB;
    QLineEdit* WindTurbines_NumberOfTurbinesEC;
    QLineEdit* WindTurbines_m_TurbineRotorDiameterEC;
    QLineEdit* WindTurbines_m_TurbineAboveRidgeEC;
    QComboBox* WindTurbineTerrainTypeCB;
    QLineEdit* ZCBox6EC;

    // Set while a handler writes into other controls: the change rules that test it do nothing.
    bool FromTheBack = false;

protected:
    bool canClose(int result) override;
    void closing(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void OpenElementToEdit();
    QWidget* AddPage(Page Index, const QString& Name, const QString& Caption);

    // ---- Each page's part (one file each) ----
    void BuildDimensionsPage(QWidget* Page);
    void BuildWallsRoofsFloorsPage(QWidget* Page);
    void BuildOpeningsPage(QWidget* Page);
    void BuildHeatingPages(QWidget* Water, QWidget* Primary, QWidget* Secondary);
    void BuildWaterHeatingPage(QWidget* Page);
    void BuildPrimaryHeatingPage(QWidget* Page);
    QWidget* BuildBoilerEfficiencyPanel(QWidget* Parent);
    void BuildSecondaryHeatingPage(QWidget* Page);
    // The heat-pump test and the interlock rule of the heating rules.
    bool PrimaryIsHeatPump() const;
    void ApplyInterlockRule();
    void BuildVentilationPage(QWidget* Page);
    void BuildOverheatingPage(QWidget* Page);
    void BuildRenewablesPage(QWidget* Page);

    // The thirteen steps of the transfer; each loads in mode 1 and stores in mode 2 the same
    // values. The heating pages' parts of steps 4 to 13 are theirs (HeatingPages.cpp).
    void LoadDimensions(const TSAP_V98_Dwelling& D);
    void SaveDimensions(TSAP_V98_Dwelling& D) const;
    void LoadVentilationCounts(const TSAP_V98_Dwelling& D);
    void SaveVentilationCounts(TSAP_V98_Dwelling& D) const;
    void LoadFabricGrids(const TSAP_V98_Dwelling& D);
    void SaveFabricGrids(TSAP_V98_Dwelling& D) const;
    void LoadWaterHeatingFirstPass(const TSAP_V98_Dwelling& D);
    void SaveWaterHeating(TSAP_V98_Dwelling& D) const;
    void LoadHeatingCascades(const TSAP_V98_Dwelling& D);
    void SaveHeatingSystems(TSAP_V98_Dwelling& D) const;
    void LoadEfficienciesAndSummaries(const TSAP_V98_Dwelling& D);
    void SaveEfficiencies(TSAP_V98_Dwelling& D) const;
    void LoadEmittersAndCommunityHeating(const TSAP_V98_Dwelling& D);
    void SaveEmittersAndCommunityHeating(TSAP_V98_Dwelling& D) const;
    void LoadControlsAndThermalBridging(const TSAP_V98_Dwelling& D);
    void SaveControlsAndThermalBridging(TSAP_V98_Dwelling& D) const;
    void LoadSolarAndPhotovoltaics(const TSAP_V98_Dwelling& D);
    void SaveSolarAndPhotovoltaics(TSAP_V98_Dwelling& D) const;
    void LoadPressureTestAndFans(const TSAP_V98_Dwelling& D);
    void SavePressureTestAndFans(TSAP_V98_Dwelling& D) const;
    void LoadOverheatingAndAppendixQ(const TSAP_V98_Dwelling& D);
    void SaveOverheatingAndAppendixQ(TSAP_V98_Dwelling& D) const;
    void LoadSetUpRules(const TSAP_V98_Dwelling& D);
    void SaveSetUpRules(TSAP_V98_Dwelling& D) const;
    void LoadTurbinesAndSources(const TSAP_V98_Dwelling& D);
    void SaveTurbinesAndSources(TSAP_V98_Dwelling& D) const;
    // The water and heating pages' part of step Step (4 to 13) of the transfer.
    void LoadHeatingPart(int Step, const TSAP_V98_Dwelling& D);
    void SaveHeatingPart(int Step, TSAP_V98_Dwelling& D) const;
    // The Appendix Q item of the PV page (step 11).
    void LoadAppendixQ(const TSAP_V98_Dwelling& D);
    void SaveAppendixQ(TSAP_V98_Dwelling& D) const;
    // The Ventilation page's country rules, run near the end of mode 1.
    void VentilationCountryRules(const TSAP_V98_Dwelling& D);
    // Parts of the steps that load a Dimensions control late: the building faces (step 10) and
    // the inspection date (step 11).
    void LoadBuildingFaces(const TSAP_V98_Dwelling& D);
    void SaveBuildingFaces(TSAP_V98_Dwelling& D) const;
    void LoadInspectionDate(const TSAP_V98_Dwelling& D);
    void SaveInspectionDate(TSAP_V98_Dwelling& D) const;
    // The wind turbines (step 13), shown for a SAP 9.81 dwelling, loaded and stored for both.
    void LoadWindTurbines(const TSAP_V98_Dwelling& D);
    void SaveWindTurbines(TSAP_V98_Dwelling& D) const;

    struct TransferStep {
        void (TSAP_V98_EditWorksheetValuesDlg::*load)(const TSAP_V98_Dwelling&);
        void (TSAP_V98_EditWorksheetValuesDlg::*save)(TSAP_V98_Dwelling&) const;
    };
    static const std::array<TransferStep, 13> kTransferSteps;

    TSAP_V98_Dwelling& m_dwelling;
    std::function<void()> m_updateDisplay;
    // Kind of fabric element to open when shown (0 none) and its U-value.
    unsigned TagNumber = 0;
    double Uvalue = 0;
    // The show steps have loaded the dwelling into the controls.
    bool m_loaded = false;
    // SetupControls runs for a radio button or an edit.
    bool m_setupFromAControl = false;
    // The inspection date the dwelling held when loaded.
    QDate m_loadedApplicationDate;
    TMechVentDBDlg* m_mechVentPicker = nullptr;
    TUserDefinedMechVentDetailsForm* m_userDefinedMechVent = nullptr;
};

// Every control fact the close checks read, as the dialog holds it now. Cancelling: the dialog is
// being cancelled (only the question is asked).
Sap2005CloseCheckFacts FillSap2005CloseCheckFacts(const TSAP_V98_EditWorksheetValuesDlg& Dialog,
                                                  bool Cancelling);
