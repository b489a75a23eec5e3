#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalue/model/UvalueTypes.h"
#include "uvalueui/TfrmKivoBase.h"
#include "uvalueui/material/FastenerRowBoxes.h"
#include "uvalueui/material/MaterialEditorValues.h"

#include <QHash>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class CodedListBox;
class TLayer;
class TUvalueProduct;
class TSmallAirspaceResistanceDlg;
class TEditStandardBridgeDlg;
class TEditCorrectionsForm;
class TThermalBridgeDlg;

// "Edit Material": the modal editor of one layer of a U-value construction
// (FillControls / GetControls) or of a product of the products database
// (FillControlsFromProduct / GetControlsFromProduct). Its change rules convert
// between the boxes as the user types; nothing is written until the opener
// calls GetControls after OK, apart from two immediate writes into the layer:
// the cavity details confirmed in the airspace calculator, and the heat flow
// direction reset by a key pressed in the resistance box.
//
// Tabs: "General" (the material and its type), "Repeating Thermal Bridges"
// and "Correction Factors" (fasteners and the air gap level).
class TzEditMaterial final : public TfrmKivoBase<CalvixDialog> {
public:
    explicit TzEditMaterial(QWidget* parent = nullptr);
    ~TzEditMaterial() override;

    // The layer variant.
    void FillControls(TLayer& Layer);
    void GetControls(TLayer& Layer);
    // The product variant.
    void FillControlsFromProduct(const TUvalueProduct& Product);
    void GetControlsFromProduct(TUvalueProduct& Product);

    // The controls as values (the kit's transfer); FillControls loads, the
    // Get... calls save.
    void loadFrom(const MaterialEditorValues& Values);
    void saveTo(MaterialEditorValues& Values) const;

    // The steps of showing the form (category list, the bridge type and
    // "Specify proportion" rules, the end of Showing); run once, by the first
    // show or by a caller that reads the form without showing it.
    void FormShow();

    // Set by the caller before showing.
    UValueRegions CurrentRegion = UValueRegions::id_UK_UvalueRegion;

    TLayer* LayerForDialogue = nullptr;
    bool Showing = true;
    bool FromTheBack = false;
    bool SlightlyVentedCavity = false;
    bool CavityDetailsCompleted = false;

    QTabWidget* TabbedNotebook;
    // General.
    QLineEdit* DescriptionEC;
    QComboBox* CategoryCB;
    QLineEdit* ShortCodeEC;
    QLineEdit* ThicknessEC;
    QLineEdit* ThermalConductivityEC;
    QLineEdit* ThermalResistanceEC;
    QLineEdit* VapourResistivityEC;
    QLineEdit* VapourResistanceEC;
    QLineEdit* DensityEC;
    QLineEdit* SpecificHeatCapacityEC;
    QLineEdit* VentedCavityOpeningAreaEC;
    QLabel* VentedCavityOpeningAreaST;
    QPushButton* SlighlyVentedCavityDetailsBT;
    QPushButton* SmallAirSpaceResistanceBT;
    QCheckBox* zIsThermalInsulationCB;
    QLineEdit* TLayer_ProdIDEC;
    QLineEdit* TLayer_RequisiteProdIDEC;
    QLabel* RequisiteLayerST;
    QComboBox* RequisiteLayerCB;
    QLineEdit* LayerCreationStringEC;
    QGroupBox* PatternGB;
    QComboBox* Pattern1CB;
    QComboBox* Pattern2CB;
    QLineEdit* Pattern2ThicknessEC;
    QGroupBox* TypeGB;
    QButtonGroup* TypeGroup;
    QRadioButton* NormalRB;
    QRadioButton* CompositeRB;
    QRadioButton* ClearCavityCB;
    QRadioButton* MembraneCB;
    QRadioButton* BridgedCavityCB;
    QRadioButton* VentedCavityCB;
    QRadioButton* FixedVPResRB;
    QRadioButton* VentedCavity6946_2007CB;
    QRadioButton* SlightlyVentedCavity6946_2007CB;
    QGroupBox* TwoDirectionalGB;
    QCheckBox* AustralianProductCB;
    QLineEdit* InwardThermalResistanceEC;
    QLineEdit* OutwardThermalResistanceEC;
    QPushButton* SmallAirSpaceResistanceInBT;
    QPushButton* SmallAirSpaceResistanceOutBT;
    QComboBox* AuzInsulationTypesCB;
    QLineEdit* AuzInsulationDecreasePercentEC;
    QLineEdit* SourceStrEC;
    CodedListBox* SourceIDLB;
    // Repeating Thermal Bridges.
    QGroupBox* BridgeTypeRG;
    QButtonGroup* BridgeType;
    QPushButton* BridgeHelpBT;
    QGroupBox* ThermalBridgeGB;
    QComboBox* BridgeNameCB;
    QLineEdit* BridgeConductivityEC;
    QLineEdit* BridgeResistanceEC;
    QLineEdit* BridgeWidthEC;
    QLineEdit* NonBridgeWidthEC;
    QLineEdit* NonBridgeHeightEC;
    QLineEdit* ProportionBridgedEC;
    QCheckBox* UserDefinedProportionCB;
    QComboBox* StandardBridgeFractionsCB;
    QPushButton* NewStandardBridgeBT;
    QPushButton* EditStandardBridgeEC;
    QComboBox* AngleEC;
    QRadioButton* FixedBridgeThicknessRB;
    QRadioButton* VariableBridgeThicknessRB;
    QLineEdit* BridgeThicknessEC;
    QLabel* BridgeThicknessLB;
    QCheckBox* SecondBridgeCB;
    QGroupBox* SecondBridgeGB;
    QComboBox* SecondBridgeNameCB;
    QLineEdit* SecondBridgeWidthEC;
    QLineEdit* SecondBridgeConductivityEC;
    QLineEdit* SecondBridgeResistanceEC;
    QLineEdit* SecondProportionBridgedEC;
    QPushButton* SmallAirSpaceResistanceForSecondBridgeBT;
    // Correction Factors.
    QGroupBox* MechanicalFastenersBracketsGB;
    QComboBox* MechanicalFastenerCorrectionCB;
    QPushButton* NewMechCorrBT;
    QPushButton* EditDatabaseEC;
    QPushButton* BitBtn2;
    QLineEdit* MechanicalFastenerCorrectionEC;
    QLineEdit* AlphaEC;
    QLabel* FastenerTCST;
    QLabel* FastenerTCSTU;
    QLineEdit* FastenerTCEC;
    QLineEdit* FastenerpmEC;
    QLineEdit* FastenersxAreaEC;
    QLineEdit* RecessEC;
    QCheckBox* UsePointThermalTransmittanceCB;
    QLabel* LayerControledByConstructionST;
    QLabel* PerLayerMechFastenersNotAvailableWithSCIP312OrLightSteelFrameST;
    QListWidget* AirGapDeltaULB;
    QPushButton* DeltaUHelpBT;

    // The sub-dialogs, kept for the editor's life.
    TSmallAirspaceResistanceDlg* AirspaceDlg;
    TEditStandardBridgeDlg* StandardBridgeDlg;
    TEditCorrectionsForm* CorrectionsForm;
    TThermalBridgeDlg* ThermalBridgeWindow = nullptr;

    // The handlers the buttons and lists run (public so that an opener or a
    // test can run them as a click would).
    void CavityDetails(QLineEdit* Target);
    void StandardBridgeChosen();
    void EditStandardBridge();
    void NewStandardBridge();
    void FastenerChosen();
    void NewFastener();
    void EditFastener();
    void ShowBridgeHelp();

protected:
    bool canClose(int result) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildGeneralTab();
    void BuildBridgesTab();
    void BuildCorrectionsTab();
    void ConnectRules();

    // Shows or hides a control with its label(s).
    void SetRowShown(QWidget* Control, bool Shown);
    void AddLabelled(QWidget* Control, QWidget* Label);

    // Rules.
    void LayerTypeRule();
    void ThicknessChange();
    void ConductivityChange();
    void ResistanceChange();
    void VapourResistivityChange();
    void VapourResistanceChange();
    void BridgeConductivityChange();
    void BridgeResistanceChange();
    void SecondBridgeConductivityChange();
    void SecondBridgeResistanceChange();
    void BridgeThicknessChange();
    void BridgeNameChange(QComboBox* Name, QLineEdit* Conductivity);
    void ProportionFromDimensions();
    void WidthFromProportion();
    void SecondBridgeWidthChange();
    void SecondProportionChange();
    void BridgeTypeRule();
    void SpecifyProportionRule();
    void PointTransmittanceRule();
    void InsulationTypeChange();

    void FillStandardBridgeCombo();
    void FillFastenerCombo();
    void FillCategoryCombo();
    void FillRequisiteLayerCombo(int RequisiteId);
    void SelectFastenerRow(const QString& Description);
    double BridgeThicknessMetres() const;
    bool MaterialConversionsShown() const;
    std::optional<LayerTypes> CheckedType() const;
    void CheckType(std::optional<LayerTypes> Type);

    // The type buttons in the order the type is read back.
    std::vector<std::pair<QRadioButton*, LayerTypes>> m_typeButtons;
    QHash<QWidget*, QList<QWidget*>> m_rowParts;
    FastenerRowBoxes m_fastenerBoxes;
    MaterialEditorValues m_filled;
    bool m_shown = false;
};
