#pragma once

#include "app/mainwindow/SapPanelContents.h"

#include <array>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolBar;
class QWidget;

// The controls of the SAP 2005 and SAP 2009/2012 result panel, made in the frame Panel1 of
// SAP_V98_SAPPanel the first time the panel is refreshed (so opening the main window makes
// none of them), and the LEDs of the SAP speed bar. Apply shows a panel's contents.
class SapV98ResultPanel {
public:
    // Frame: Panel1; Panel: SAP_V98_SAPPanel (its element labels move into the frame);
    // SpeedBar: the SAP speed bar, which takes the ten LEDs.
    SapV98ResultPanel(QWidget& Frame, QWidget& Panel, QToolBar& SpeedBar);
    void Apply(const SapV98PanelContents& Contents);
    // "Use database fuel prices".
    bool DatabasePrices() const;

    QLabel* TopTextBlackV98;
    QLabel* ToptextShaddowV98;
    QPushButton* ActualSAPV98SB;
    QPushButton* NotionalCERV98SB;
    QLabel* FEEV98ST;
    QPushButton* FEEV98SB;
    QLabel* TFEEV98ST;
    QPushButton* TFEEV98SB;
    QLabel* CodeForSusHomesST;
    QLabel* CO2V98LB;
    QLabel* EI_HLP_LB;
    QFrame* ComplianceV98PN;
    QLabel* ComplianceV98LB;
    std::array<QPushButton*, SapElementButtonCount> ElementButtons{};
    // The U-value each element button shows, as the last contents applied gave it.
    std::array<double, SapElementButtonCount> ElementUvalues{};
    QLabel* WindowsV98LB;
    QLabel* MaxWindowAreaAchV98;
    QLabel* OverheatingST2;
    QCheckBox* UsedatabasefuelpricesCB;
    // LED1 to LED10 of the speed bar (tags 1 to 10).
    std::array<QLabel*, SapLedCount> Leds{};
    std::array<QAction*, SapLedCount> LedItems{};
};

// The controls of the SAP 9.70 result panel, made in the frame ElementalPanel of SAPPanel the
// first time the panel is refreshed.
class Sap970ResultPanel {
public:
    Sap970ResultPanel(QWidget& Frame, QWidget& Panel);
    void Apply(const Sap970PanelContents& Contents);

    QLabel* TopTextBlack;
    QLabel* TopTextShaddow;
    QLabel* ElementMethodLB;
    QLabel* TargetMethodLB;
    QLabel* EnergyUseMethodLB;
    QFrame* ElementLight;
    QFrame* TargetLight;
    QFrame* EnergyLight;
    std::array<QPushButton*, Sap970ElementCount> AchievedButtons{};
    // The U-value each button shows, as the last contents applied gave it.
    std::array<double, Sap970ElementCount> AchievedUvalues{};
    std::array<QLabel*, Sap970ElementCount> RequiredLabels{};
    QLabel* TargetUvalueLB;
    QLabel* ActualUvalueLB;
    QLabel* TargetSAPLB;
    QLabel* ActualSAPLB;
    QLabel* TargetSAPST;
    QPushButton* ActualSAPSB;
    QLabel* HeatLossRateLB;
    QLabel* CO2LB;
    QFrame* CompliancePN;
    QLabel* ComplianceLB;
};

// Shows a panel text on a control: text, hint, font colour, visibility.
void ApplyPanelText(QWidget& Control, const PanelText& Text);
