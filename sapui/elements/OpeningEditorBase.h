#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "sapmodel/SapEnumerations.h"
#include "sapui/elements/OpeningControls.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QButtonGroup;
class QComboBox;
class QFormLayout;
class QLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// What the two opening editors (SAP 2005 and later, SAP 9.70) share: the opening type, glazing,
// air gap, frame, area, U-value, window size and description controls with their rules, the
// Showing guard and the first activation. Each editor adds its own controls, lays them out and
// runs its change rule.
class OpeningEditorBase : public CalvixDialog {
public:
    // While set (from creation to the end of the first activation) no default value is written,
    // so the values the caller filled in stay.
    bool Showing = true;
    // A new opening: the opening type list drops open at the first activation (each editor also
    // shows the values of a new one).
    bool DropElemetList = false;
    // The position in the dwelling's element list of the element the opening lies in (-1 none).
    int OwnerElementPosition = -1;

    // A change of opening type or glazing type (also once at showing).
    virtual void OpeningTypeOrGlazingChanged() = 0;
    // The default values after a change of frame, air gap, opening type or glazing type.
    virtual void SetDefaultValues() = 0;
    // What the first activation does; runs once.
    void FirstActivation();

    QComboBox* GlazingElementTypeCB;
    QLabel* OpeningWithinST;
    QLabel* GlazingST;
    QComboBox* GlazingTypeCB;
    QGroupBox* AirGapGB;
    QButtonGroup* AirGaps;
    QRadioButton* mm6RB;
    QRadioButton* mm12RB;
    QRadioButton* mm16RB;
    QRadioButton* mmOtherRB;
    QLineEdit* AirGapEC;
    QGroupBox* FrameTypeRG;
    QButtonGroup* FrameTypes;
    QGroupBox* CompassRG;
    QButtonGroup* OrientationGroup;
    QLineEdit* ElementAreaEC;
    QLineEdit* ElementUvalueEC;
    QComboBox* StdWindowsCB;
    QLineEdit* WindowWidthEC;
    QLineEdit* WindowHeightEC;
    QPlainTextEdit* DescriptionMemo;
    QLineEdit* ElementUvalueFactor;
    QLineEdit* ElemetCostEC;

protected:
    // Glazing types 1 to GlazingTypes are listed; the frame items are FrameCaptions; a standard
    // window size writes its area with StandardSizeAreaDecimals.
    OpeningEditorBase(const QString& Name, int GlazingTypes, const QStringList& FrameCaptions,
                      const QString& CompassTitle, int StandardSizeAreaDecimals, QWidget* parent);

    // Before the first showing (the rules of showing).
    virtual void PrepareToShow() = 0;
    void showEvent(QShowEvent* event) override;

    WindowRooflightDoorElements chosenKind() const;
    // The glazing type chosen, undefined when none.
    GlassElementTypesNew chosenGlazing() const;
    AirGapControls airGapControls() const;
    // The frame chosen (index + 1), undefined when none.
    NewSAPWindowFrames chosenFrame() const;

    // Loading: the opening type and glazing by name, then the change rule; the air gap text and
    // button; the frame item; the standard size item and the size edits (empty for a new one).
    void LoadTypeAndGlazing(const QString& KindName, GlassElementTypesNew Glazing);
    void LoadAirGap(GlassSpaces Code, const QString& OtherText);
    void LoadFrame(NewSAPWindowFrames Frame);
    void LoadWindowSize(bool IsNew, int StandardSize, int mmWidth, int mmHeight);
    // The glazing type stored: the one chosen while the glazing list is shown, else undefined.
    GlassElementTypesNew GlazingToStore() const;

    // The values both editors store alike, read from their controls.
    struct CommonValues {
        double UvalueFactor = 0;
        double Area = 0;
        double Uvalue = 0;
        double Cost = 0;
        QString AirGapText;
        bool AirGapChosen = false; // else the stored air gap code is kept
        GlassSpaces AirGap = {};
        NewSAPWindowFrames Frame = {};
        GlassElementTypesNew Glazing = {};
        WindowRooflightDoorElements Kind = {};
        QString Description;
        int mmWidth = 0;
        int mmHeight = 0;
        int StandardSize = -1;
    };
    CommonValues commonValues() const;
    template <class Opening>
    static void StoreCommonValues(const CommonValues& Values, Opening& Into) {
        Into.SetGlassUvalueFactor(Values.UvalueFactor);
        Into.SetGlassArea(Values.Area);
        Into.SetGlassUvalue(Values.Uvalue);
        Into.CostPer = Values.Cost;
        Into.SetAirGapDescription(Values.AirGapText);
        if (Values.AirGapChosen)
            Into.SetAirGapCode(Values.AirGap);
        Into.Frame = Values.Frame;
        Into.NewGlassElementType = Values.Glazing;
        Into.WindowRooflightDoorElement = Values.Kind;
        Into.Description = Values.Description;
        Into.setWindowWidth(Values.mmWidth);
        Into.setWindowHeight(Values.mmHeight);
        Into.setStdWindowSize(Values.StandardSize);
    }

    // The steps of the change rule both editors begin with: for a solid door the glazing list
    // loses its choice and the glazing controls (and AlsoForGlazing) are hidden, for any other
    // kind shown. Runs says whether the rest of the rule runs (a glazing is chosen and the editor
    // is not Showing). While Showing, a single glazing's air gap box stays hidden and a
    // rooflight's FixedForRooflight control disabled, and no value is changed.
    struct GlazingRuleStart {
        bool Runs = false;
        bool Single = false;
        bool Rooflight = false;
        bool AirGapWasHidden = false; // when the rule began
    };
    GlazingRuleStart BeginGlazingRule(std::initializer_list<QWidget*> AlsoForGlazing,
                                      QWidget& FixedForRooflight);
    // The change rule's air gap step: single glazing clears and hides the box; any other shows
    // it, with "6mm" checked when it was hidden when the rule began.
    void ApplyAirGapOfGlazing(bool Single, bool WasHidden);
    // The indicative U-value into the U-value edit (emptied when there is none), when a frame and
    // an opening type are chosen.
    void WriteDefaultUvalue(Countries Country);

    // The layout: the rows of the opening type, "Opening within", glazing, air gap and frame; the
    // rows of the U-value, area, window size, Extra (when given) and description; the two
    // columns over OK and Cancel, the focus on OK.
    void AddKindRows(QFormLayout& Form, QWidget& BelongsTo);
    void AddSizeRows(QFormLayout& Form, const QString& UvalueCaption, QWidget* ExtraLabel,
                     QWidget* Extra);
    void LayOutColumns(QLayout* Left, QLayout* Right);

private:
    bool m_activated = false;
};
