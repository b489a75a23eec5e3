#pragma once

#include "sapui/elements/OpeningEditorBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class TBuilding;
class TGlassElementOld;

// The editor of one window, door or rooflight of a SAP 9.70 dwelling: compass orientations, a
// solar access factor (1.3 fixed for a rooflight) and a manufacturer's U-value check box. It never
// changes the dwelling: the caller makes one for a use, hands it the dwelling (setBuilding), fills
// it with loadFrom (for a new opening from NewBlankGlassElementOld with DropElemetList set, which
// shows the solar access factor "1"), runs it through RunModal and, on OK, stores it with saveTo
// and moves it to the element chosen.
class TEditGlassElementDlg final : public OpeningEditorBase {
public:
    explicit TEditGlassElementDlg(QWidget* parent = nullptr);

    // The dwelling (not owned): its elements, every one of them, are listed once under
    // "Opening within", and its country decides the "Other" air gap.
    void setBuilding(const TBuilding* Building);
    void loadFrom(const TGlassElementOld& Opening);
    void saveTo(TGlassElementOld& Opening) const;
    // The element position chosen under "Opening within", -1 for none.
    int chosenElementPosition() const;

    void OpeningTypeOrGlazingChanged() override;
    // The default U-value; nothing while Showing or while the manufacturer's box is checked.
    void SetDefaultValues() override;

    QComboBox* BelongsToCB;
    QRadioButton* UnknownOrientationRB;
    QLineEdit* SolarAccessFactorEC;
    QCheckBox* ManuDeclaredGlassUvalueCB;

protected:
    void PrepareToShow() override;
    bool canClose(int result) override;

private:
    const TBuilding* m_building = nullptr;
};
