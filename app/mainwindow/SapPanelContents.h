#pragma once

#include "app/mainwindow/PanelContents.h"

#include <array>

class TDwelling;
class TSAP_V98_Dwelling;
class TSAP_V99_Dwelling;

// The contents of the SAP result panels: the SAP 2005 and SAP 2009/2012 panel (one panel for
// both generations) and the SAP 9.70 panel. Each builder recalculates the dwelling it is given
// (the selected one, found once by the caller) and reads its figures; no widget is touched.

// Whether a refresh runs the worksheet as a first run: before the main window's first showing
// and for the project manager's "&New Project..." item.
bool PanelFirstRun(PanelSender Sender);

// The element buttons of the SAP 2005 and SAP 2009/2012 panel, in panel order.
enum class SapElementButton {
    JoistRoofs,
    RafterRoofs,
    IntegralRoofs,
    FlatRoofs,
    Skillings,
    Walls,
    Floors,
    GroundFloors,
    PartyWalls,
};
inline constexpr int SapElementButtonCount = 9;

// One LED of the SAP speed bar: its hint and colour (red status 0, orange 1, green 2).
struct SapLed {
    QString Hint;
    QColor Colour;
    bool operator==(const SapLed&) const = default;
};
inline constexpr int SapLedCount = 10;
// The LED of a validation section of status 0, 1 or 2 with its messages as hint.
SapLed SapLedOfSection(int Status, const QString& Messages);

struct SapV98PanelContents {
    QString SmokyStatement;            // SmokyStatementST
    QString Title;                     // TopTextBlackV98 and ToptextShaddowV98
    PanelText Der;                     // ActualSAPV98SB
    PanelText CodeForSustainableHomes; // CodeForSusHomesST
    PanelText Ter;                     // NotionalCERV98SB
    PanelText Fee;                     // FEEV98SB (and its label FEEV98ST)
    PanelText TargetFee;               // TFEEV98SB (and its label TFEEV98ST)
    QString Co2;                       // CO2V98LB
    QString EiHlp;                     // EI_HLP_LB
    PanelText Compliance;              // ComplianceV98LB on ComplianceV98PN
    std::array<QString, SapElementButtonCount> Elements;
    // The U-value each element button's caption shows, unrounded (0 for a caption of dots), for
    // the element shortcut to find its element exactly.
    std::array<double, SapElementButtonCount> ElementUvalues{};
    QString Windows;       // the windows' highest and average U-values
    QString MaxWindowArea; // MaxWindowAreaAchV98
    PanelText Overheating; // OverheatingST2
    // The speed bar's LEDs (SAP 2009/2012 only; tags 1 to 10 are entries 0 to 9).
    bool HasLeds = false;
    std::array<SapLed, SapLedCount> Leds;
};

// UpdateSAP_V98_Display: the SAP 2005 dwelling recalculated (RecalcV98 with the first-run rule,
// database fuel prices when DatabasePrices, the "Use database fuel prices" box) and read.
SapV98PanelContents SapV98PanelFor(TSAP_V98_Dwelling& Dwelling, PanelSender Sender,
                                   bool DatabasePrices);
// UpdateSAP_V99_Display: the SAP 2009/2012 dwelling recalculated (RecalcV99 with only First
// possibly set) and read.
SapV98PanelContents SapV99PanelFor(TSAP_V99_Dwelling& Dwelling, PanelSender Sender);

// The rows of the SAP 9.70 panel's elemental method, in panel order.
enum class Sap970Element {
    JoistRoofs,
    RafterRoofs,
    IntegralRoofs,
    Walls,
    Floors,
    GroundFloors,
    FlatRoofs,
    Skillings,
    Windows,
    WindowArea,
};
inline constexpr int Sap970ElementCount = 10;

struct Sap970PanelContents {
    QString Title;                                      // TopTextBlack and TopTextShaddow
    QString ElementMethod;                              // ElementMethodLB
    QString TargetMethod;                               // TargetMethodLB
    QString EnergyUseMethod;                            // EnergyUseMethodLB
    PanelText TargetSapLabel;                           // TargetSAPLB
    PanelText ActualSapLabel;                           // ActualSAPLB
    PanelText HeatLossRate;                             // HeatLossRateLB
    std::array<PanelText, Sap970ElementCount> Achieved; // the buttons (and two labels)
    // The U-value each button's caption shows, unrounded (the element shortcut's).
    std::array<double, Sap970ElementCount> AchievedUvalues{};
    std::array<QString, Sap970ElementCount> Required; // their limit labels
    QColor ElementLight;
    QString TargetUvalue;   // TargetUvalueLB
    PanelText ActualUvalue; // ActualUvalueLB
    QColor TargetLight;
    PanelText CarbonIndex;       // ActualSAPSB
    QString RequiredCarbonIndex; // TargetSAPST
    QColor EnergyLight;
    QString Co2;          // the CO2 label
    PanelText Compliance; // ComplianceLB on CompliancePN
};

// UpdateSAPDisplay: the SAP 9.70 dwelling recalculated (Recalc with the first-run rule) and
// read, with the Southern Ireland captions.
Sap970PanelContents Sap970PanelFor(TDwelling& Dwelling, PanelSender Sender);

// The compliance text of a dwelling (failures each ending in "|", empty when compliant) as the
// panel shows it: "Compliance : " with "Pass" or "Fail", the panel green or red, the hint each
// failure on its own line followed by a carriage return. ColourText: white text on a pass and
// black on a failure (the SAP 2005 panel), else the font is left.
PanelText CompliancePanel(const QString& Failures, bool ColourText);
