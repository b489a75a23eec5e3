#pragma once

#include "core/CommonTypes.h"

#include <cstdint>

// The main window's menu bars, speed bars and panels, and which of them each mode shows. No
// widgets here: the window (TCalvixMainForm) builds them and arranges them by this table.

enum class MenuBars : std::uint8_t {
    MainMenu,
    SAPMainMenu,
    rdSAPMenu,
    SolarPaybackMenu,
    UvalueMainMenu,
    MultiUvalueMainMenu,
    MultipleDwellingsMenu,
    PsiMainMenu,
    Unchanged, // the bar shown before stays
};
inline constexpr int MenuBarCount = 8;

enum class SpeedBars : std::uint8_t {
    DesignerSpeedBar,
    SAPSpeedBar,
    rdSAPSpeedBar,
    UvalueSpeedBar,
    MultipleDwellingsSpeedBar,
    WaterSpeedBar,
    PaybackSpeedBar,
    PsiSpeedBar,
    None,
};
inline constexpr int SpeedBarCount = 8;

enum class Panels : std::uint8_t {
    ManagerPanel,
    SAPPanel,
    SAP_V98_SAPPanel,
    rdSAPPanel,
    SolarPaybackPanel,
    UvaluePanel,
    MultiUvaluePanel,
    MultipleDwellingsPanel,
    WaterPanel,
    PsiPanel,
    None, // an empty page: nothing shown
};
inline constexpr int PanelCount = 11;

// What a mode shows. SpeedBarHeight is 0 for the speed bar's own height.
struct ModeArrangement {
    MenuBars MenuBar = MenuBars::MainMenu;
    Panels Panel = Panels::ManagerPanel;
    SpeedBars SpeedBar = SpeedBars::DesignerSpeedBar;
    int SpeedBarHeight = 0;
    // The caption of the View item TargetUvalue1 of the SAP menu bar; none (nullptr) leaves it.
    const char* TargetUvalueCaption = nullptr;
    // "Edit Short Fall SAP V98..." follows the selected dwelling's short-fall storeys.
    bool ShortFallFollowsDwelling = false;
    // The U-value tools (tapered layer, environmental conditions, dew-point graph, results
    // table, condensation check box) are enabled.
    bool EnablesUvalueTools = false;
    // The tree takes the focus (unless the window is being shown for the first time).
    bool FocusesTree = false;
};

// The arrangement of a mode. UvalueMulti counts only with id_Kivo_Uvalue; RdSap and Payback are
// the Boolean worksheet values 23 and 22 of the SAP 2009/2012 dwelling selected in the project
// tree and count only with id_KivoSAPV99 (value 23 first). Unknown kinds get the project
// manager's bars with its panel brought to the front.
ModeArrangement ArrangementFor(Products Kind, bool UvalueMulti, bool RdSap, bool Payback);
