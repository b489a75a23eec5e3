#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

#include <QString>
#include <QStringList>

class CodedComboBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TBuilding;
class TElement;
class TUvalueProject;

// The editor of one opaque fabric element (roof, wall, floor, party or internal element, vehicle
// access door) of a dwelling of any SAP generation. It never reads or writes the dwelling: the
// caller makes one for a use, sets the fields below, fills it with loadFrom (for a new element
// from NewBlankElement with DropElemetList set), runs it through RunModal and, on OK, stores it
// with saveTo.
//
// Its U-value comes from what was typed, a party wall type, a U-value construction of the
// project (linked by name, calculated here) or a U-value export file "*.U" (linked by path); the
// last of the two links chosen clears the other, and it decides what saveTo stores.
class TEditOpaqueElementDlg final : public CalvixDialog {
public:
    explicit TEditOpaqueElementDlg(QWidget* parent = nullptr);

    // ---- Set by the caller before loadFrom ----
    // The SAP 2009/2012 caller: the heat capacity, construction, storey and ceiling-below controls
    // take part (loaded, shown, checked and stored).
    bool NeedsHeatCap = false;
    // A new element: its values are shown empty where a new element has none, and the type list
    // drops open once at the first activation.
    bool DropElemetList = false;
    // The dwelling of the element: whether its areas are entered gross or net (the reminder and
    // the area caption). Not owned; none: the reminder stays empty.
    const TBuilding* Building = nullptr;
    // The project whose U-value constructions can be linked (not owned; none: no link list).
    // A construction linked is calculated, so its results are stored in it.
    TUvalueProject* Project = nullptr;
    // The folder the U-value file chooser starts in; after a file was chosen, that file's folder
    // (the caller keeps it as the setting "UvalueFilePath").
    QString UvalueFilePath;

    // The items of "Ceiling below" ("GUID|text", CeilingBelowItems of the dwelling); the SAP
    // 2009/2012 caller sets them before loadFrom.
    void setCeilingBelowItems(const QStringList& Items);

    void loadFrom(const TElement& Element);
    void saveTo(TElement& Element) const;

    // ---- The rules, as the controls run them ----
    // The type chosen: construction list of its kind, party wall, storey and ceiling visibility.
    void ElementTypeChanged();
    // The party wall type's U-value into the U-value edit.
    void PartyWallTypeChanged();
    // The construction's heat capacity into the heat capacity edit.
    void ConstructionChanged();
    // The link name typed or chosen: a construction of that name is calculated and linked.
    void UvalueLinkChanged();
    // "Load from Uvalue file...".
    void LoadUvalueFromFile();
    // "Select Ru...".
    void SelectRu();
    // What the first activation does (the type list drops open for a new element); runs once.
    void FirstActivation();

    QComboBox* ElementTypeCB;
    QLabel* AreaST;
    QLineEdit* ElementAreaEC;
    QLineEdit* ElementUvalueEC;
    QLineEdit* ElementPerimeter;
    QLineEdit* ElementUvalueFactor;
    QPushButton* Button1;
    QPushButton* RuBT;
    QLineEdit* ElemetCostEC;
    QPlainTextEdit* DescriptionMemo;
    QLabel* UvalueLinkST;
    QComboBox* UvalueLinkCB;
    QLabel* FabCalcFileNameST;
    QPushButton* LoadUvalueFromFileBT;
    QPushButton* UvalueWizardBT;
    QLabel* AreaTypeReminderST;
    QCheckBox* CurtainWallCB;
    QLabel* HeatCapST;
    QLineEdit* HeatCapEC;
    QLabel* ConstructionST;
    CodedComboBox* ConstructionCB;
    QLabel* PartyWallTypeST;
    CodedComboBox* PartyWallTypeCB;
    QLabel* RelativeStoryST;
    QLineEdit* RelativeStoryEC;
    QLabel* CeilingBelowST;
    CodedComboBox* CeilingBelowCB;

protected:
    void showEvent(QShowEvent* event) override;
    bool canClose(int result) override;

private:
    // The rules of showing: the area reminder, the link list, the heat capacity controls.
    void PrepareToShow();
    void ApplyHeatCapVisibility();
    bool m_activated = false;
};
