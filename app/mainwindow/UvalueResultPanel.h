#pragma once

#include "app/mainwindow/UvaluePanelContents.h"

#include <array>

class QCheckBox;
class QLabel;
class QTableWidget;
class QWidget;

// The controls of the U-value panel around the window's two layer grids and condensation box,
// made by the panel's first refresh: the labels above and below the grids and the wrap box.
// Apply fills the grids (cells drawn by the layer grids' delegate) and the labels; Layout places
// them in the panel.
class UvalueResultPanel {
public:
    UvalueResultPanel(QWidget& Panel, QTableWidget& Layers, QTableWidget& VariableLayers,
                      QCheckBox& Condensation);
    void Apply(const UvaluePanelContents& Contents);
    // The layout of UvaluePanelResize; false when the panel is too small for it.
    bool Layout();
    bool WrapText() const;
    void ShowInsulationRounded(bool Shown);

    QLabel* UvalueDetailsST;
    QLabel* VariableLayersST;
    QCheckBox* WrapTextCB;
    QLabel* VapResSetToZeroST;
    QLabel* InsulationRoundedST;
    QLabel* CombinedUvalueST;
    QLabel* AddmitanceStringST;

    // The grids' column widths in logical pixels (column 1 takes the rest).
    static constexpr std::array<int, 10> LayerWidths{20, 0, 60, 70, 75, 70, 70, 35, 100, 30};
    static constexpr std::array<int, 8> VariableLayerWidths{20, 0, 55, 65, 75, 55, 55, 45};

private:
    void fillGrid(QTableWidget& Grid, const UvaluePanelGrid& Contents, const int* Widths,
                  int Columns);
    static void fitLayerColumn(QTableWidget& Grid, const int* Widths, int Columns);
    QWidget& m_panel;
    QTableWidget& m_layers;
    QTableWidget& m_variableLayers;
    QCheckBox& m_condensation;
    bool m_hasVariableLayers = false;
    bool m_insulationRounded = false;
};
