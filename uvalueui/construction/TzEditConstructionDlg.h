#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalue/model/UvalueTypes.h"
#include "uvalueui/construction/ConstructionDialogRules.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <utility>

class CodedComboBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TConstruction;
class TLayer;
class TEditCorrectionsForm;
class TStandardUvalueNotesPhraseDlg;

// What the main window's ground floor command answered for an element code
// 6 to 9: Cancel stops the close handler; the Australian sub-floor dialog
// sets the internal surface resistances itself.
struct GroundFloorOutcome {
    bool accepted = true;
    bool australianSubFloor = false;
};
using GroundFloorCommand = std::function<GroundFloorOutcome(TConstruction&, UElementTypes)>;

// "U-value Construction": the construction-wide settings of one U-value
// construction. The caller sets Construction (and the layer grid facts and
// the ground floor command), shows the dialog and, after OK, marks the
// project changed and refreshes. The controls are filled from the
// construction when the dialog is first shown (FormShow) and written back
// only when it closes with OK; Cancel leaves the construction as it was.
class TzEditConstructionDlg final : public CalvixDialog {
public:
    explicit TzEditConstructionDlg(QWidget* parent = nullptr);
    ~TzEditConstructionDlg() override;

    // Set by the caller before showing.
    TConstruction* Construction = nullptr;
    // Column 0 of the main window's layer grid by row (row 0 the heading) and
    // its current row: where a new loft space layer goes.
    QStringList LayerGridFirstColumn;
    int LayerGridCurrentRow = 0;
    // The main window's ground floor command; none: taken as confirmed (the
    // ground floor dialogs are not part of this dialog).
    GroundFloorCommand GroundFloor;

    // The steps of showing the form; run once, by the first show or by a
    // caller that reads the form without showing it.
    void FormShow();

    QTabWidget* PageControl;
    // Element Details.
    QGroupBox* ElementTypeGB;
    CodedComboBox* ElementTypeCB;
    QComboBox* ConstructionDescriptionCB;
    QLabel* RoofPitchST;
    QLineEdit* RoofPitchEC;
    QLabel* LoftHatchInsulationST;
    CodedComboBox* LoftHatchInsulationCB;
    QLabel* RoofConstructionST;
    CodedComboBox* RoofConstructionCB;
    QCheckBox* InvertedFlatRoofCB;
    QGroupBox* InvertedRoofDetailsGB;
    QLineEdit* InvertedRoof_fxEC;
    QLineEdit* InvertedRoof_pEC;
    QListWidget* XPSLayerCB;
    QCheckBox* RainscreenCladdingCB;
    QGroupBox* RainscreenCladdingGB;
    QComboBox* RainAndBrackectSystem1CB;
    QComboBox* RainAndBrackectSystem2CB;
    QLineEdit* RainAndBrackectDescription1EC;
    QLineEdit* RainAndBrackectDescription2EC;
    QLineEdit* RainscreenCladding_XorL_1EC;
    QLineEdit* RainscreenCladding_XorL_2EC;
    QLineEdit* RainscreenCladding_NorA_1EC;
    QLineEdit* RainscreenCladding_NorA_2EC;
    QLineEdit* RainscreenCladding_Psi_1EC;
    QLineEdit* RainscreenCladding_Psi_2EC;
    QCheckBox* WindpostsCB;
    QGroupBox* WindpostDetailsGB;
    QLineEdit* WindpostLengthEC;
    QLineEdit* WindpostAreaEC;
    QLineEdit* WindpostPsiEC;
    QGroupBox* InternalSurfaceGB;
    QRadioButton* InternalHighEmissivityRB;
    QRadioButton* InternalLowEmissivityRB;
    QLineEdit* InternalSurfaceResistanceEC;
    QLineEdit* InwardInternalSurfaceResistanceEC;
    QGroupBox* ExternalSurfaceGB;
    QRadioButton* ExternalHighEmissivityRB;
    QRadioButton* ExternalLowEmissivityRB;
    QLineEdit* ExternalSurfaceResistanceEC;
    QLineEdit* InwardExternalSurfaceResistanceEC;
    QGroupBox* MechanicalFastenersGB;
    QComboBox* MechanicalFastenerCorrectionCB;
    QPushButton* NewMechCorrBT;
    QPushButton* EditDatabaseEC;
    QPushButton* BitBtn2;
    QLineEdit* AlphaEC;
    QLabel* FastenerTCST;
    QLabel* FastenerTCSTU;
    QLineEdit* FastenerTCEC;
    QLineEdit* FastenerpmEC;
    QLineEdit* FastenersxAreaEC;
    QLineEdit* RecessEC;
    QCheckBox* UsePointThermalTransmittanceCB;
    QLabel* LightSteelFrameST;
    CodedComboBox* LightSteelFrameCB;
    QGroupBox* SteelFrameGB;
    QRadioButton* NotSteelFrameConstructionRB;
    QRadioButton* WarmSteelFrameConstructionRB;
    QRadioButton* ColdHybridSteelFrameConstructionRB;
    QLineEdit* StudDepthEC;
    QLineEdit* StudSpacingEC;
    QGroupBox* FlangeWidthGB;
    QRadioButton* Flange50mm;
    QRadioButton* Flange80mm;
    QGroupBox* SCI_P312GB;
    QCheckBox* isSCI_P312CB;
    QGroupBox* CompositeCladdingGB;
    QLineEdit* P312_mm_RailSpacing_sEC;
    QLineEdit* P312_mm_RailWidth_wEC;
    QLineEdit* P312_mm_RailDepth_dEC;
    CodedComboBox* LayerBridgedByRailCB;
    QCheckBox* isInsulationCompressedCB;
    QGroupBox* CompressedInsulationGB;
    QLineEdit* P312_mm_Dp_WidthOfProfileEC;
    QLineEdit* P312_mm_Dp_DepthOfProfileEC;
    QLineEdit* P312_mm_Dr_DistanceBetweenRibsEC;
    CodedComboBox* SecondCompressedLayerCB;
    // Unheated Spaces.
    QLineEdit* AiECz;
    QLineEdit* VentilationRateEC;
    QLineEdit* VolumeOfUnheatedSpaceEC;
    QTableWidget* ExternalElementsSG;
    QCheckBox* Use6946Pre2007CB;
    QLineEdit* AeEC;
    // Print Report Notes.
    QPlainTextEdit* UvalueReportNotesMemo;
    QComboBox* StandardUvaluePhrasesCB;
    QPushButton* EditUvalueNoteBT;
    QPushButton* NewUvalueNoteBT;

    TEditCorrectionsForm* CorrectionsForm;
    TStandardUvalueNotesPhraseDlg* PhraseDlg;

    // The handlers of the buttons and lists (public so that a test can run
    // them as a click would).
    void ElementRule();
    void SurfaceTableRule();
    void GroupCaptionRule();
    void PointTransmittanceRule();
    void FrameRule();
    void SciP312Rule();
    void FixingSystemRuleFor(int System);
    void FastenerChosen();
    void NewFastener();
    void EditFastener();
    void PhraseChosen();
    void NewPhrase();
    void EditPhrase();

    static constexpr int kExternalElementRows = 50;

protected:
    bool canClose(int result) override;
    void closing(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildElementTab();
    void BuildUnheatedTab();
    void BuildNotesTab();
    void ConnectRules();
    void SetShown(QWidget* Control, bool Shown);
    void AddLabelled(QWidget* Control, QWidget* Label);

    int ElementCode() const;
    void FillFastenerCombo();
    void FillPhraseCombo();
    void FillCandidateLists();
    ConstructionCloseFacts CloseFacts() const;
    void WriteBack(TConstruction& Target);

    // A number box shows its value with fixed decimals; read back unchanged,
    // it gives the value it was filled with, not the rounded text.
    void FillBox(QLineEdit* Edit, double Value, int Decimals);
    double BoxValue(const QLineEdit* Edit) const;

    QHash<QWidget*, QList<QWidget*>> m_labels;
    QHash<const QLineEdit*, std::pair<QString, double>> m_filled;
    QLabel* m_xOrLLabel[2]{};
    QLabel* m_xOrLUnit[2]{};
    QLabel* m_nOrALabel[2]{};
    QLabel* m_nOrAUnit[2]{};
    QLabel* m_inwardLabels[2]{};
    bool m_shown = false;
};
