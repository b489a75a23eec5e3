#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalue/model/UvalueTypes.h"

class QLineEdit;
class QRadioButton;
class TConstruction;

// The sub-floor values of an Australian or New Zealand suspended ground
// floor, as the dialog edits them.
struct AuzGroundFloorValues {
    AuzVentedGroundFloorTypes Vented = AuzVentedGroundFloorTypes::id_UndefinedVented;
    AuzEmmGroundFloorCavityTypes Emissivity =
        AuzEmmGroundFloorCavityTypes::id_UndefinedAuzEmmGroundFloorCavity;
    double OutwardSubfloorAirfilmResistance = 0;
    double InwardSubfloorAirfilmResistance = 0;
    double OutwardGroundResistance = 0;
    double InwardGroundResistance = 0;

    static AuzGroundFloorValues From(const TConstruction& Construction);
    // Stores the values in the construction's Auz... fields.
    void StoreIn(TConstruction& Construction) const;
    bool operator==(const AuzGroundFloorValues&) const = default;
};

// "Ground Floor Details" of an Australian or New Zealand suspended floor: the
// ventilation, the material facing the cavity and the sub-floor air film and
// ground resistances. A choice of ventilation or material fills the four
// resistances with their pre-set values. The caller loads the values, shows
// the dialog modally and, on OK, stores them and replaces the construction's
// sub-floor air film layer.
class TAuzGroundFloorDialog final : public CalvixDialog {
public:
    explicit TAuzGroundFloorDialog(const AuzGroundFloorValues& Values = {},
                                   QWidget* parent = nullptr);

    void loadFrom(const AuzGroundFloorValues& Values);
    void saveTo(AuzGroundFloorValues& Values) const;
    AuzGroundFloorValues values() const;

    QRadioButton* NonVentedGroundFloorRB;
    QRadioButton* VentedGroundFloorRB;
    QRadioButton* LowEmmGroundFloorCavityRB;
    QRadioButton* HighEmmGroundFloorCavityRB;
    QLineEdit* OutwardSubfloorAirfilmResistanceEC;
    QLineEdit* InwardSubfloorAirfilmResistanceEC;
    QLineEdit* OutwardGroundResistanceEC;
    QLineEdit* IntwardGroundResistanceEC;

    // The radio rule: the four boxes take the pre-set of the choices.
    void PresetRule();

protected:
    bool canClose(int result) override;

private:
    bool m_loading = false;
};

// What the main window does after OK: the values stored, the sub-floor air
// film layer replaced by "Subfloor Air Film" just above the last layer, and
// the internal surface resistances set to the ground resistances.
void ApplyAuzGroundFloor(TConstruction& Construction, const AuzGroundFloorValues& Values);
