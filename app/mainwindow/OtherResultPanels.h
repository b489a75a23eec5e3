#pragma once

#include "app/mainwindow/OtherPanelContents.h"

#include <memory>

class QChartView;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTableWidget;
class QWidget;
class TSAP_V99_Dwelling;

// The controls of the payback, psi-value, water and multiple-dwellings panels, each made in its
// page of the main window the first time the page is refreshed (so opening the window makes
// none of them). Apply shows a panel's contents; the window connects the controls' signals.

class PaybackResultPanel {
public:
    explicit PaybackResultPanel(QWidget& Panel);
    // The figures and both charts of the dwelling at the contents' year.
    void Apply(const PaybackPanelContents& Contents, const TSAP_V99_Dwelling& Dwelling);
    int Year() const;

    QSlider* PaybackYearTB;
    QLabel* PVYearST;
    QLabel* SystemOutputST;
    QLabel* SystemOutputWindST;
    QLabel* SystemOutputPVST;
    QLabel* SavedCO2Over25YearsST;
    QLabel* r_InstalledCostST;
    QLabel* PaybackPeriodST;
    QLabel* Year1FeedinTarrifST;
    QLabel* Year1CostOfEnergySavedST;
    QLabel* Year1ExportIncomeST;
    QLabel* Year1TotalBenefitST;
    QChartView* GenerationChart;
    QChartView* PaybackChart;
};

class PsiResultPanel {
public:
    explicit PsiResultPanel(QWidget& Panel);
    void Apply(const PsiPanelContents& Contents);
    // The edits' and boxes' texts (the name and psi value as shown).
    PsiPanelContents Read() const;

    QLabel* PsiValueCalcNameST;
    QComboBox* Construction1UvalueCB;
    QComboBox* Construction2UvalueCB;
    QLineEdit* Element1DescriptionEC;
    QLineEdit* Element2DescriptionEC;
    QLineEdit* Element1UvalueEC;
    QLineEdit* Element2UvalueEC;
    QLineEdit* Element1LengthEC;
    QLineEdit* Element2LengthEC;
    QLineEdit* UvalueFactorEC;
    QLineEdit* TotalLengthEC;
    QLabel* PsivalueST;
};

class WaterResultPanel {
public:
    explicit WaterResultPanel(QWidget& Panel);
    void Apply(const WaterPanelContents& Contents);
    // The grid's rows, column widths and heights (FillPlumbingTable).
    void FillPlumbingTable(const std::vector<PlumbingRow>& Rows);

    QLabel* ThisDwelling1ST;
    QLabel* ThisDwelling2ST;
    QFrame* ThisDwellingBar;
    QTableWidget* PlumbingSG;
    QPushButton* AddInstallationBT;
    QPushButton* EditInstallationBT;
    QPushButton* DeleteInstallationBT;
    QPushButton* SendAllInstallationsToExcellBT;
};

// The two sorted lists of dwelling names (one entry selected at a time), the buttons that move
// an entry between them and the group's result labels.
class MultipleDwellingsResultPanel {
public:
    explicit MultipleDwellingsResultPanel(QWidget& Panel);
    void Apply(const MultipleDwellingsPanelContents& Contents);

    QListWidget* DwellingsInLB;
    QListWidget* AvailableDwellingsLB;
    QPushButton* AddDwellingBT;
    QPushButton* RemoveDwellingBT;
    QLabel* TotalFloorAreaST;
    QLabel* AverageTERST;
    QLabel* AverageDERST;
    QLabel* MultipleDwellingsCompliance_TER_DER_ST;
    QLabel* AverageTFEELB;
    QLabel* AverageDFEELB;
    QLabel* AverageTFEEST;
    QLabel* AverageDFEEST;
    QLabel* MultipleDwellingsCompliance_TFEE_DFEE_LB;
    QLabel* MultipleDwellingsCompliance_TFEE_DFEE_ST;
};
