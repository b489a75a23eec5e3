/*
 * Maps a mode to the menu bar, panel, speed bar and flags the window shows, through one switch
 * whose cases return a finished value. It works from its arguments alone and touches no widgets,
 * so equal arguments give equal arrangements. The Boolean arguments are looked at only inside the
 * cases they belong to.
 */
#include "app/mainwindow/MainWindowModes.h"

ModeArrangement ArrangementFor(Products Kind, bool UvalueMulti, bool RdSap, bool Payback) {
    using P = Products;
    // The values are matched to ModeArrangement's fields by position, so a field added in the
    // middle of the struct would shift them; fields left out keep their defaults.
    switch (Kind) {
    case P::id_Calvix:
        return {MenuBars::MainMenu,
                Panels::ManagerPanel,
                SpeedBars::DesignerSpeedBar,
                0,
                "TER Worksheet",
                false,
                false,
                true};
    case P::id_KivoSAP:
        return {MenuBars::SAPMainMenu, Panels::SAPPanel, SpeedBars::SAPSpeedBar, 34,
                "&Target Uvalue"};
    case P::id_Kivo_Uvalue:
        if (UvalueMulti)
            return {MenuBars::MultiUvalueMainMenu, Panels::MultiUvaluePanel, SpeedBars::None};
        return {MenuBars::UvalueMainMenu,
                Panels::UvaluePanel,
                SpeedBars::UvalueSpeedBar,
                0,
                nullptr,
                false,
                true};
    case P::id_NonDwell:
        return {MenuBars::Unchanged, Panels::None, SpeedBars::None};
    case P::id_KivoSAPV99:
        // RdSap is tested before Payback, so a dwelling with both set gets the rdSAP bars.
        if (RdSap)
            return {MenuBars::rdSAPMenu, Panels::rdSAPPanel, SpeedBars::rdSAPSpeedBar};
        if (Payback)
            return {MenuBars::SolarPaybackMenu, Panels::SolarPaybackPanel,
                    SpeedBars::PaybackSpeedBar};
        return {MenuBars::SAPMainMenu,
                Panels::SAP_V98_SAPPanel,
                SpeedBars::SAPSpeedBar,
                57,
                nullptr,
                true};
    case P::id_KivoSAPV98:
        return {MenuBars::SAPMainMenu,
                Panels::SAP_V98_SAPPanel,
                SpeedBars::SAPSpeedBar,
                34,
                nullptr,
                true};
    case P::id_MultipleDwellings:
        return {MenuBars::MultipleDwellingsMenu, Panels::MultipleDwellingsPanel,
                SpeedBars::MultipleDwellingsSpeedBar};
    case P::id_Kivo_WaterCalc:
        return {MenuBars::UvalueMainMenu, Panels::WaterPanel, SpeedBars::WaterSpeedBar};
    case P::id_Kivo_PsivalueCalc:
        return {MenuBars::PsiMainMenu, Panels::PsiPanel, SpeedBars::PsiSpeedBar};
    // These kinds, and a value no case names, reach the last return: the bars and panel of
    // id_Calvix without its caption and tree focus.
    case P::id_UndefinedProduct:
    case P::id_DoraDada:
        break;
    }
    return {MenuBars::MainMenu, Panels::ManagerPanel, SpeedBars::DesignerSpeedBar};
}
