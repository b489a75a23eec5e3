#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "sapmodel/SapEnumerations.h"

class CodedComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TSAP_V99_Dwelling;
struct TrdSAPBuildingPart;

// "New/Edit Building Part": one building part of a reduced-data dwelling. The storey and room in
// roof commands change the part at once (and disable Cancel); OK stores the controls back into
// the part's fields and marks the dwelling for recalculation.
class TrdSAPEditBuildingPartDlg final : public CalvixDialog {
public:
    TrdSAPEditBuildingPartDlg(TrdSAPBuildingPart& Part, TSAP_V99_Dwelling& Dwelling,
                              QWidget* parent = nullptr);

    void loadFrom(const TrdSAPBuildingPart& Part, Countries Country);
    void saveTo(TrdSAPBuildingPart& Part) const;

    // The roof insulation thicknesses of the location chosen.
    void RoofLocationRule();
    void AddFloor();
    void EditFloor();
    void DeleteFloor();
    void AddRoomInRoof();
    void DeleteRoomInRoof();

    QLineEdit* IdentifierEC;
    QLabel* CountryStr;
    CodedComboBox* AgeBandCB;
    CodedComboBox* FloorHeatossTypeCB;
    CodedComboBox* FloorInsulationThicknessCB;
    QCheckBox* FloorUvalueKnownCB;
    QLineEdit* FloorUvalueEC;
    CodedComboBox* WallConstructionCB;
    CodedComboBox* WallInsulationCB;
    CodedComboBox* WallInsulationThicknessCB;
    QCheckBox* WallThicknessMeasuredCB;
    QLineEdit* WallThicknessEC;
    QCheckBox* WallUvalueKnownCB;
    QLineEdit* WallUvalueEC;
    QCheckBox* WallDryLinedCB;
    CodedComboBox* RoofConstructionCB;
    CodedComboBox* RoofInsulationLocationCB;
    CodedComboBox* RoofInsulationThicknessCB;
    QCheckBox* RoofUvalueKnownCB;
    QLineEdit* RoofUvalueEC;
    QListWidget* FloorsLB;
    QListWidget* RoomInRoofsLB;
    QListWidget* AlternativeWallsLB;
    QPushButton* AddFloorBT;
    QPushButton* EditFloorBT;
    QPushButton* DeleteFloorBT;
    QPushButton* AddRoomInRoofBT;
    QPushButton* EditRoomInRoofBT;
    QPushButton* DeleteRoomInRoofBT;
    QPushButton* AddAltWallBT;
    QPushButton* EditAltWallBT;
    QPushButton* DeleteAltWallBT;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void closing(int result) override;

private:
    void fillLists();
    void directChangeMade();

    TrdSAPBuildingPart& m_part;
    TSAP_V99_Dwelling& m_dwelling;
};
