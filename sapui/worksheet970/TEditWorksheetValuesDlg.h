#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalueui/TfrmKivoBase.h"

#include <QString>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class RadioGroupBox;
struct ElementPage;
class TDwelling;
class TEditGlassElementDlg;
class TEditOpaqueElementDlg;
class TElement;
class TGlassElementOld;
struct Sap970CloseCheckFacts;

// The input dialog of a SAP 9.70 dwelling, caption "SAP Worksheet Values": the worksheet inputs on
// seven pages. It works on the dwelling its caller hands it for its whole life. Showing it loads
// the dwelling into the controls; OK and Apply store them back; the element and opening handlers
// and the boiler picker change the dwelling at once (DirectChangeMade).
//
// The frame (this file and TEditWorksheetValuesDlg.cpp): creation, showing, navigation, Apply,
// closing and the transfer order. DimensionsVentilationPages.cpp holds the Dimensions and
// Ventilation pages with the Southern Ireland rules, FabricPages.cpp the element and opening
// pages, WaterHeatingPage.cpp the hot-water source rules (SetupControls), HeatingPages.cpp the
// primary and secondary heating with the boiler efficiency, CloseChecks.cpp the facts of the
// close checks of sap2005/dialog/Sap970CloseChecks.h.
class TEditWorksheetValuesDlg final : public TfrmKivoBase<CalvixDialog> {
public:
    enum Page : int {
        DimensionsPage = 0,
        WallsRoofsFloorsPage = 1,
        OpeningsPage = 2,
        WaterHeatingPage = 3,
        PrimaryHeatingPage = 4,
        SecondaryHeatingPage = 5,
        VentilationPage = 6,
    };
    static constexpr int PageCount = 7;

    explicit TEditWorksheetValuesDlg(TDwelling& Dwelling, QWidget* parent = nullptr);
    ~TEditWorksheetValuesDlg() override;

    TDwelling& Dwelling() const { return m_dwelling; }

    // ---- What the caller sets before showing ----
    // The element opened for editing when the dialog is shown: the first element of the kind the
    // tag names whose U-value is exactly NewUvalue.
    void SetEditElement(unsigned NewTagNumber, double NewUvalue);
    // Apply's refresh of the results display; run with messages suppressed.
    void SetUpdateDisplay(std::function<void()> UpdateDisplay) {
        m_updateDisplay = std::move(UpdateDisplay);
    }
    // The folder the element editor's U-value file chooser starts in (kept as it leaves it).
    QString UvalueFilePath;

    // ---- The frame's routines ----
    void FormShow();
    // Mode 1 loads the dwelling into the controls, mode 2 stores them; any other mode nothing.
    void TransferValues(int Mode);
    void loadFrom(const TDwelling& Dwelling);
    void saveTo(TDwelling& Dwelling) const;
    void ApplyBTClick();
    void LastBTClick();
    void NextBTClick();
    void TabbedNotebookChange();
    void zHelpBTClick();
    // The help keyword of the page shown.
    QString CurrentHelpKeyword() const;
    // A handler changed the dwelling directly: Cancel is no longer offered and the project is
    // marked changed.
    void DirectChangeMade();
    // The close checks of OK and Apply walked on the dialog; true when it may close.
    bool CloseChecksPass();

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
    static constexpr int FloorCount = 4;
    struct FloorRow {
        QLineEdit* area;
        QLineEdit* height;
        QLabel* volume;
    };
    // Ground, first, second, third and other floors: the dwelling's storeys 1 to 4.
    std::array<FloorRow, FloorCount> FloorRows{};
    QLabel* TotalFloorAreaST;
    QLabel* TotalVolumeST;
    QLabel* LivingAreaST;
    QLineEdit* LivingAreaEC;
    QLabel* LivingAreaFractionST;
    QLineEdit* LivingAreaFractionEC;
    QCheckBox* SelfContainedFlatCB;
    // The box labels of the Dimensions and Ventilation pages that Southern Ireland hides.
    std::array<QLabel*, 11> BoxLabels{};
    void RoomSizesChange();
    void LivingAreaChange(QLineEdit* Changed);

    // ---- Ventilation ----
    QGroupBox* PressurisationTestQueryGB;
    QRadioButton* PressTestYesRB;
    QRadioButton* PressTestNoRB;
    QGroupBox* PressurisationTestResultGB;
    QLineEdit* L50EC;
    RadioGroupBox* VentilationTypeRG;
    QLabel* ChimneysST;
    QSpinBox* ChimneysSE;
    QLabel* FluesST;
    QSpinBox* FluesSE;
    QLabel* FansST;
    QSpinBox* FansSE;
    QLineEdit* ShelteredSidesEC;
    QGroupBox* ConstructionGB;
    QLineEdit* NumberOfStoreysEC;
    RadioGroupBox* ConstructionTypeRG;
    RadioGroupBox* FloorTypeRG;
    RadioGroupBox* LobbyTypeRG;
    QLabel* DraughtStrippedST;
    QLineEdit* PercentDraughtStrippedEC;
    QLabel* DraughtStrippedNoteST;
    QGroupBox* SouthernIrelandVentsGB;
    QSpinBox* SI_NumberOfLargePermanentVentsSE;
    QSpinBox* SI_NumberOfSmallPermanentVentsSE;
    QSpinBox* SI_NumberOfFansAndV98FluelessGasFiresSE;
    QSpinBox* SI_NumberOfExtDoorsWithoutDraughtLobbiesSE;
    void PressurisationTestCBs(QRadioButton* Clicked);

    // ---- Walls, roofs & floors ----
    QTableWidget* RoofWallFloorSG;
    QPushButton* EditElementBT;
    QPushButton* DeleteElementBT;
    QPushButton* DuplicateElementBT;
    QPushButton* NewElementBT;
    void FillElementsGrid();
    void EditElementBTClick();
    void NewElementBTClick();
    void DeleteElementBTClick();
    void DuplicateElementBTClick();
    // The four element handlers over this dialog's grid and dwelling.
    ElementPage ElementPageHandlers();
    // The editor's values into Element, at Position of the list (-1 for a new element).
    void StoreOpaqueElementEditorValues(TEditOpaqueElementDlg& Editor, TElement& Element,
                                        int Position);

    // ---- Openings ----
    QTableWidget* GlassElementsSG;
    QPushButton* EditGlassElementBT;
    QPushButton* DeleteGlassElementBT;
    QPushButton* DuplicateGlassElementBT;
    QPushButton* NewGlassElementBT;
    void FillOpeningsGrid();
    void EditGlassElementBTClick();
    void NewGlassElementBTClick();
    void DeleteGlassElementBTClick();
    void DuplicateGlassElementBTClick();
    // The editor's values into Opening; Owner is its element (none for a new opening), Position
    // its place in Owner's list and OwnerPosition Owner's place (-1 for none).
    void StoreOpeningEditorValues(TEditGlassElementDlg& Editor, TGlassElementOld& Opening,
                                  TElement* Owner, int Position, int OwnerPosition);

    // ---- Water heating (WaterHeatingPage.cpp) ----
    QComboBox* HotWaterSourceCB;
    QLabel* SolarPanelAreaST;
    QLineEdit* SolarPanelAreaEC;
    QLabel* SolarPanelAreaBoxST;
    QGroupBox* FuelGB;
    QRadioButton* MainsGasRB;
    QRadioButton* LPGRB;
    QRadioButton* PropaneRB;
    QRadioButton* ElectricRB;
    QGroupBox* CombiBoilerTypeGB;
    QRadioButton* InstantCombiRB;
    QRadioButton* StorageCombiPrimRB;
    QRadioButton* StorageCombiSecondRB;
    QGroupBox* TankInsulationGB;
    QRadioButton* FoamRB;
    QRadioButton* JacketRB;
    QLineEdit* TankInsulationThicknessEC;
    QGroupBox* CPSU_or_ThermalStoreInCupboardGB;
    QRadioButton* CPSUInCupboardYesRB;
    QRadioButton* CPSUInCupboardNoRB;
    QGroupBox* ThermalStoreTypeGB;
    QRadioButton* HotWaterOnlyThermalStoreRB;
    QRadioButton* IntegratedThermalStoreRB;
    QGroupBox* CloseCoupledGB;
    QRadioButton* ThermalStoreCloseCoupledRB;
    QRadioButton* NOTThermalStoreCloseCoupledRB;
    QGroupBox* TankHeaterGB;
    QRadioButton* SingleImmersionHeaterRB;
    QRadioButton* DualImmersionHeaterRB;
    QRadioButton* BoilerFeedRB;
    QGroupBox* HotWaterTankVolGB;
    QRadioButton* litres110RB;
    QRadioButton* litres160RB;
    QRadioButton* litres210RB;
    QLineEdit* TankVolumeEC;
    QGroupBox* CPSUOpTempGB;
    QRadioButton* CPSUOpTemp85;
    QRadioButton* CPSUOpTemp90;
    QRadioButton* CPSUOpTemp95;
    QGroupBox* CPSUCylSizeGB;
    QRadioButton* CPSUCylSize270;
    QRadioButton* CPSUCylSize300;
    QRadioButton* CPSUCylSize330;
    QCheckBox* CylinderStatCB;
    QCheckBox* InsulatedPrimaryCB;
    QCheckBox* PrimaryNoMoreThan1500mmlongCB;
    QCheckBox* OffPeakElectricCB;
    QLabel* RequiredST;
    // The hot-water rules; Sender is the radio button or edit that ran them (none: the source
    // list or another rule).
    void SetupControls(QWidget* Sender = nullptr);
    void TankVolumeButtonClick(QRadioButton* Button);
    void TankVolumeECChange();
    void CPSUCylSizeClick(QRadioButton* Button);
    void CylinderStatCBClick();

    // ---- Primary heating (HeatingPages.cpp) ----
    QGroupBox* EnglandPrimHeatingGB;
    QComboBox* PrimSpaceHeatingGroupCB;
    QLabel* PrimSpaceHeatingSubGroupLB;
    QComboBox* PrimSpaceHeatingSubGroupCB;
    QLabel* PrimSpaceHeatingSystemLB;
    QComboBox* PrimSpaceHeatingSystemCB;
    QComboBox* PrimSpaceHeatingFuelCB;
    QLabel* CHPFuelLB;
    QComboBox* CHPFuelCB;
    QLabel* HeatingControlsST;
    QComboBox* PrimSpaceHeatingComtrolsCB;
    QGroupBox* CommunityHeatingGB;
    QLineEdit* FractionHeatFromCHPEC;
    QLineEdit* ElecEffOfCHP_EC;
    QLineEdit* HeatEffOfCHP_EC;
    QComboBox* ComunityHeatDistSystemCB;
    QGroupBox* BoilerEfficGB;
    QRadioButton* UseDefaultSEDBUKRB;
    QRadioButton* UseManuSEDBUKRB;
    QRadioButton* SelectBoilerRB;
    QLabel* DefaultSEDBUKvalueST;
    QLabel* WarningST;
    QGroupBox* SEDBUKGB;
    QLineEdit* MakeEC;
    QLineEdit* ModelEC;
    QLineEdit* DeclaredSEDBUKEC;
    QRadioButton* KeepHotNoneRB;
    QRadioButton* KeepHotTimedRB;
    QRadioButton* KeepHotUnTimedRB;
    QRadioButton* KeepHotMainFuelRB;
    QRadioButton* KeepHotElecRB;
    QPushButton* SelectBoilerBT;
    QLabel* SelectedBoilerST;
    QCheckBox* SEDBUKFannedFlueCB;
    QCheckBox* UseBoilerEffAgainstFabricCB; // never shown
    RadioGroupBox* HeatEmmiterRG;
    QCheckBox* PumpInHeatedSpaceCB;
    QCheckBox* OilPumpInHeatedSpaceCB;
    QCheckBox* CombiWithCompensatroCB;
    QCheckBox* BoilerInterlockCB;
    QGroupBox* SIPrimHeatingGB;
    QComboBox* SIHeatingSystemCB;
    QComboBox* SIHeatingControlsCB;
    void PrimSpaceHeatingGroupCBChange();
    void PrimSpaceHeatingSubGroupCBChange();
    void PrimSpaceHeatingSystemCBChange();
    void PrimSpaceHeatingFuelCBChange();
    // The default efficiency of the system with the dialog's choices (-1: no efficiency choice);
    // FannedFlue gets the row's fan-assisted flag.
    double getBoilerEff(int GroupItem, const QString& SubGroup, const QString& System,
                        bool& FannedFlue) const;
    void UpdateBoilerEfficiencyControls();
    void UpdateCombiBoilerTypeControls();
    void ShowHeatEmitters();
    void UseDefaultSEDBUKRBClick();
    void UseManuSEDBUKRBClick();
    void SelectBoilerRBClick();
    void SelectBoilerBTClick();
    // A fuel as both fuel lists draw it: "Electricity (on-peak)" as "Electricity".
    static QString FuelListDrawnText(const QString& Item);
    // The presets of a dwelling in Southern Ireland, run at the end of every show.
    void SouthernIrelandPresets();

    // ---- Secondary heating ----
    QComboBox* SecondSpaceHeatingGroupCB;
    QComboBox* secondSpaceHeatingSubGroupCB;
    QComboBox* SecondSpaceHeatingSystemCB;
    QComboBox* SecondSpaceHeatingFuelCB;
    QLabel* SecondSpaceHeatingComtrolsST;
    QComboBox* SecondSpaceHeatingComtrolsCB; // never shown
    void SecondSpaceHeatingGroupCBChange();
    void secondSpaceHeatingSubGroupCBChange();
    void SecondSpaceHeatingSystemCBChange();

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

    // The box labels both the Dimensions and the Ventilation page place.
    void MakeBoxLabels();
    void BuildDimensionsPage(QWidget* Page);
    void BuildVentilationPage(QWidget* Page);
    void BuildWallsRoofsFloorsPage(QWidget* Page);
    void BuildOpeningsPage(QWidget* Page);
    void BuildWaterHeatingPage(QWidget* Page);
    void BuildPrimaryHeatingPage(QWidget* Page);
    QWidget* BuildBoilerEfficiencyPanel(QWidget* Parent);
    void BuildSecondaryHeatingPage(QWidget* Page);

    // The parts of the transfer, in their order.
    void LoadDimensions(const TDwelling& D);
    void SaveDimensions(TDwelling& D) const;
    void LoadVentilation(const TDwelling& D);
    void SaveVentilation(TDwelling& D) const;
    void LoadWaterHeating(const TDwelling& D);
    void SaveWaterHeating(TDwelling& D) const;
    void LoadHeating(const TDwelling& D);
    void SaveHeating(TDwelling& D) const;
    // The Southern Ireland rules of the Dimensions and Ventilation pages (the other side of each
    // rule for every other country).
    void SouthernIrelandRules(const TDwelling& D);
    void LoadSouthernIrelandCounts(const TDwelling& D);
    void SaveSouthernIrelandCounts(TDwelling& D) const;
    // The primary sub-group's text contains "Heat pump".
    bool PrimaryIsHeatPump() const;
    // The primary group's code: its item (the list holds the groups in code order).
    int PrimaryGroupItem() const;

    TDwelling& m_dwelling;
    std::function<void()> m_updateDisplay;
    unsigned TagNumber = 0;
    double Uvalue = 0;
    bool m_loaded = false;
};

// Every control fact the close checks read, as the dialog holds it now.
Sap970CloseCheckFacts FillSap970CloseCheckFacts(const TEditWorksheetValuesDlg& Dialog);
