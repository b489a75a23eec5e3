#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalueui/TfrmKivoBase.h"
#include "uvalueui/products/ProductListSettings.h"

#include <QHash>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TConstruction;
class TUvalueDatabaseDialog;

// "Ground Floor Details": the BS EN ISO 13370 data of a solid, block and beam
// or suspended ground floor, or of a basement wall or floor. The caller sets
// Construction (whose ConstructionElement is the element edited), shows the
// dialog modally and reads the result: OK writes every value into the
// construction and adds, updates or removes the deck layers the floor type
// implies; Cancel writes nothing. Without a construction it shows and writes
// nothing.
class TzzGroundFloorDialog final : public TfrmKivoBase<CalvixDialog> {
public:
    explicit TzzGroundFloorDialog(TConstruction* Construction = nullptr, QWidget* parent = nullptr);
    ~TzzGroundFloorDialog() override;

    TConstruction* Construction = nullptr;
    // The products picker the two database buttons open (the caller's, kept
    // across uses); without one the dialog makes its own on first use.
    TUvalueDatabaseDialog* Picker = nullptr;
    // The picker's list settings; the picker's changes are copied back here.
    ProductListSettings ListSettings;
    bool FromTheBack = false;

    // The show steps; run once, by the first show or by a caller that reads
    // the dialog without showing it.
    void FormShow();

    QGroupBox* FloorTypeRG;
    QButtonGroup* FloorTypeGroup;
    QRadioButton* SolidRB;
    QRadioButton* BlockAndBeamRB;
    QRadioButton* SuspendedRB;
    QGroupBox* DimensionsGB;
    QLineEdit* FloorPerimeterEC;
    QLineEdit* FloorAreaEC;
    QLineEdit* FloorPOverAEC;
    QCheckBox* PoverACalculatedCB;
    QGroupBox* EdgeInsulationGB;
    QWidget* EdgeInsulationPN;
    QRadioButton* HorizEdgeInsulationRB;
    QRadioButton* VertEdgeInsulationRB;
    QRadioButton* NoneEdgeInsulationRB;
    QLineEdit* InsulationNameEC;
    QLineEdit* mmInsulationThicknessEC;
    QLineEdit* InsulationConductivityEC;
    QLabel* mmInsulationWidthDepthLB;
    QLineEdit* mmInsulationWidthDepthEC;
    QLineEdit* InsulationDescriptionEC;
    QLineEdit* EIIntSurfaceResEC;
    QLineEdit* EIExtSurfaceResEC;
    QPushButton* DatabaseSB;
    QGroupBox* DeckGB;
    QLineEdit* DeckResistanceEC;
    QLineEdit* DeckThicknessEC;
    QLineEdit* DeckDescriptionEC;
    QCheckBox* CalcDeckCB;
    QPushButton* DeckResistanceDatabaseSB;
    QGroupBox* BlockGB;
    QLineEdit* mmBlockWidthEC;
    QLineEdit* mmBlockThicknessEC;
    QLineEdit* BlockConductivityEC;
    QGroupBox* BeamGB;
    QLineEdit* mmWebWidthEC;
    QLineEdit* WebConductivityEC;
    QGroupBox* ScreedGB;
    QLineEdit* mmScreedDepthEC;
    QLineEdit* ScreedConductivityEC;
    QGroupBox* DetailsGB;
    QLineEdit* MeterFloorHeightAboveExtGroundEC;
    QLineEdit* UnderfloorWallUvalueEC;
    QLineEdit* VentOpeningEC;
    QLineEdit* AverageWindSpeedEC;
    QLineEdit* WindShieldFactorEC;
    QLineEdit* zEarthConductivityEC;
    QLineEdit* mWallThicknessEC;
    QLineEdit* SuspendedGroundFloorUndersideSurfaceResistanceEC;
    QLineEdit* zSuspendedGroundFloorSubfloorGroundSurfaceResistanceEC;
    QLineEdit* ResistanceOfInsulationOnGroundRgEC;
    QLabel* BasementHelp1ST;
    QLabel* BasementHelp2ST;
    QLabel* BasementHelp3ST;
    QLabel* BasementHelp4ST;
    QPushButton* SetDefauktGFUDetails;
    QPushButton* ISO13370HelpBT;

    // The rules and buttons (public so that a test can run them as a click).
    void FloorTypeRule();
    void DeckRule();
    void PoverARule();
    void EdgeInsulationRule();
    void DimensionChanged(QLineEdit* Changed);
    void DefaultClicked();
    void EdgeInsulationFromDatabase();
    void DeckFromDatabase();
    void ShowHelp();

protected:
    bool canClose(int result) override;
    void closing(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* AddRow(class QGridLayout* Grid, int Row, const QString& Caption, const QString& Name,
                      int Column = 0);
    void SetRowShown(QWidget* Control, bool Shown);
    void ConnectRules();
    void Fill(const TConstruction& c);
    void WriteBack(TConstruction& c) const;
    int FloorTypeIndex() const;
    class TUvalueProduct* ChooseProduct();

    QHash<QWidget*, QList<QWidget*>> m_labels;
    bool m_shown = false;
};

// "ISO13370 Suspended Floor Help": the symbols of the suspended floor data.
class TISO13370HelpDlg final : public CalvixDialog {
public:
    explicit TISO13370HelpDlg(QWidget* parent = nullptr);
};
