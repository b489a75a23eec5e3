#pragma once

#include "sapui/elements/OpeningEditorBase.h"

class CodedComboBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TBuilding;
class TGlassElementV98;
class TUvalueAndSAPProject;

// The editor of one window, door or rooflight of a SAP 2005 or SAP 2009/2012 dwelling. It never
// changes the dwelling itself: the caller makes one for a use, sets the fields below, fills it
// with loadFrom (for a new opening from NewBlankGlassElementV98 with DropElemetList set), runs it
// through RunModal and, on OK, stores it with saveTo and moves it to the element chosen
// (chosenElementPosition). The two copy commands are the exception: they change the glazed
// openings of the building, or of every SAP 2005 and later dwelling of the project, at once.
//
// While Showing is set (from creation to the end of the first activation) no default U-value or
// g-value is written, so the values the caller filled in stay.
class TEditGlassElementV98Dlg final : public OpeningEditorBase {
public:
    explicit TEditGlassElementV98Dlg(QWidget* parent = nullptr);

    // ---- Set by the caller before loadFrom ----
    // With DropElemetList (a new opening) the values a new one has none of are shown empty and
    // the overshading is DefaultGlazingOvershading.
    // The compass direction the building's front faces, 1 north to 8 north-west (the SAP
    // 2009/2012 caller); 0 for none. It names the orientation buttons' hints.
    int BuildingBuildingFaces = 0;
    // The setting "DefaultGlazingOvershading": the overshading item of a new opening.
    int DefaultGlazingOvershading = 2;
    // The SAP 2009/2012 caller: the user-defined frame factor takes part (shown unless the
    // U-value comes from BFRC data).
    bool ShowFrameFactor = false;
    // The dwelling of the opening: its elements (the "Opening within" list), its country (the
    // "Other" air gap of Southern Ireland) and the openings a copy changes. Not owned.
    TBuilding* Building = nullptr;
    // The project of the dwelling, for the copy to every building and its changed flag.
    TUvalueAndSAPProject* Project = nullptr;

    void loadFrom(const TGlassElementV98& Opening);
    void saveTo(TGlassElementV98& Opening) const;
    // The element position of the "Opening within" item chosen, -1 for none.
    int chosenElementPosition() const;

    // ---- The rules, as the controls run them ----
    // A change of opening type or glazing type (also once at showing).
    void OpeningTypeOrGlazingChanged() override;
    // The default U-value and g-value; nothing while Showing.
    void SetDefaultValues() override;
    // A click on one of the three U-value sources.
    void SourceChanged();
    // The copy commands; WholeProject: every SAP 2005 and later dwelling of the project.
    void CopyGlazing(bool WholeProject);

    CodedComboBox* BelongsToCB;
    QRadioButton* NRB;
    QRadioButton* NERB;
    QRadioButton* ERB;
    QRadioButton* SERB;
    QRadioButton* SRB;
    QRadioButton* SWRB;
    QRadioButton* WRB;
    QRadioButton* NWRB;
    QRadioButton* TopRoof_RB;
    QRadioButton* UnknownOrientationRB;
    QLabel* ElementPitchST;
    QLineEdit* ElementPitchEC;
    QGroupBox* SourceOfUvalueGB;
    QButtonGroup* Sources;
    QRadioButton* ManuDeclaredGlassUvalueRB;
    QRadioButton* DefaultRB;
    QRadioButton* BFRCDataRB;
    QLineEdit* BFRC_GWindowEC;
    QCheckBox* UserdefinedFrameFactorCB;
    QLabel* FrameFactorST;
    QLineEdit* FrameFactorEC;
    QGroupBox* OvershadingRG;
    QButtonGroup* Overshadings;
    QLineEdit* OverhangDepthEC;
    QLineEdit* OverhangWidthEC;
    QComboBox* BlindsCurtainsAndShuttersCB;
    QLineEdit* FractionOfDaylightHoursClosedEC;
    QPushButton* CopyToThisBuildingBT;
    QPushButton* CopyToWholeProjectBuildingBT;
    QPushButton* CancelBtn;

protected:
    void PrepareToShow() override;
    bool canClose(int result) override;

private:
    void RefillOpeningWithin();
    void SetOrientationHints();
};
