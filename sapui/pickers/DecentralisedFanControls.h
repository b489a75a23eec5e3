#pragma once

#include <QString>

class QGroupBox;
class QLineEdit;
class QSpinBox;
struct TSAP_V98_DwellingInputs;

// The fan figures of a decentralised extract system, as the mechanical ventilation picker and
// the user-defined details form show them: for the kitchen and for the other wet rooms, the
// specific fan power and the number of fans in the room, in a duct and through the wall.
struct DecentralisedFanControls {
    QLineEdit* Kit_Room_SPF_EC = nullptr;
    QLineEdit* Other_Room_SPF_EC = nullptr;
    QLineEdit* Kit_Duct_SPF_EC = nullptr;
    QLineEdit* Other_Duct_SPF_EC = nullptr;
    QLineEdit* Kit_Wall_SPF_EC = nullptr;
    QLineEdit* Other_Wall_SPF_EC = nullptr;
    QSpinBox* Kit_Room_Num_EC = nullptr;
    QSpinBox* Other_Room_Num_EC = nullptr;
    QSpinBox* Kit_Duct_Num_EC = nullptr;
    QSpinBox* Other_Duct_Num_EC = nullptr;
    QSpinBox* Kit_Wall_Num_EC = nullptr;
    QSpinBox* Other_Wall_Num_EC = nullptr;

    // Lays the twelve controls out in Group: columns "Kitchen" and "Other wet rooms", each with
    // SpfCaption and "Number off"; rows "in room", "in duct", "through wall". The specific fan
    // power edits are enabled only when SpfEditable.
    void Build(QGroupBox* Group, const QString& SpfCaption, bool SpfEditable);
    // The six specific fan powers in the order kitchen in room, other rooms in room, kitchen in
    // duct, other rooms in duct, kitchen through wall, other rooms through wall.
    QLineEdit* SpfEdit(int Position) const;
    // The dwelling's figures into the controls ("%0.3f", "%d"), and back (reals and integers as
    // numbers).
    void Load(const TSAP_V98_DwellingInputs& Dwelling) const;
    void Save(TSAP_V98_DwellingInputs& Dwelling) const;
};
