#pragma once

#include "corewidgets/dialogs/WindowPlacement.h"
#include "uvalue/model/ConstructionGuard.h"
#include "uvalueui/TfrmKivoBase.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The program-wide flags a window beside the main window keeps in memory while the main window
// writes them to the settings file ("ResultsVisible", "GraphAlwaysOnTop" ...): the main window
// points them at its own values; unset, nothing is kept.
struct WindowFlagsLink {
    bool* Visible = nullptr;
    bool* AlwaysOnTop = nullptr;
};

// The base of the results table and the condensation graph window: a window beside the main
// window that shows one construction (held through a guard, so a construction freed while the
// window is open shows nothing) for winter or summer. Its controls: the radio group
// " Results to show " ("&Winter", "&Summer", two columns, winter chosen), "&Always on top", the
// close button and the error label "...", with the window's own view below them. Showing sets
// the visible flag; closing clears it and saves the position; destroying saves it too.
class SeasonResultsWindow : public TfrmKivoBase<QWidget> {
public:
    SeasonResultsWindow(WindowPlacement Placement, QWidget* parent);
    ~SeasonResultsWindow() override;

    // The construction to show (the main window sets it before showing); null shows nothing.
    void setConstruction(TConstruction* Construction);
    TConstruction* construction() const { return FConstruction.get(); }
    void setFlags(WindowFlagsLink Flags) { FFlags = Flags; }
    // 0 winter, 1 summer.
    int season() const;
    // Writes the position to the settings file to be saved (never in automation mode).
    bool savePosition() const;
    const WindowPlacement& placement() const { return FPlacement; }

    QGroupBox* ResultsToShowRG;
    QRadioButton* WinterRB;
    QRadioButton* SummerRB;
    QCheckBox* AlwaysOnTopCB;
    QPushButton* CloseBT;
    QLabel* ErrorLB;

protected:
    // Where the window's own view goes, under the controls.
    QVBoxLayout* contentLayout() const { return FContent; }
    // The season chosen, by the user or from code.
    virtual void seasonChosen() = 0;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setFlag(bool* Flag, bool Value) const;

    WindowPlacement FPlacement;
    ConstructionGuard FConstruction;
    WindowFlagsLink FFlags;
    QButtonGroup* FSeasons;
    QVBoxLayout* FContent;
};
