#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The controls of the multi-U-value mode's panel: the element group and sub-group, the summary
// of the construction's layers and its option layers, the layer to vary, the finished
// construction with its U-value and PDF, the PDF buttons, and the alternatives list. A child of
// the mode's page, made by the mode's first refresh.
class MultiUvaluePanel final : public QWidget {
public:
    explicit MultiUvaluePanel(QWidget* Page);

    QComboBox* ElementGroupCB;
    QComboBox* ElementSubGroupCB;
    QListWidget* ConstructionSummaryLB;
    QLabel* NumberOfOptionLayersST;
    QPushButton* SpecifyOptionalLayersBT;
    QComboBox* LayerToVaryCB;
    QLabel* FinalConstructionST;
    QTableWidget* FinalConstructionSG;
    QLabel* FinalUvalueST;
    QLabel* PDFFileNameST;
    QLabel* PDFFolderNameST;
    QPushButton* EmailPDFBT;
    QPushButton* PrintPDFBT;
    QPushButton* OpenPDFBT;
    QPushButton* OpenPDFFolderBT;
    QPushButton* ClearMultiConstructionBT;
    QListWidget* AllUvaluesLB;
    QPushButton* UseDifferentProductBT;

    // Shows or hides the finished-construction grid and its label.
    void showFinished(bool Shown);
    // Shows or hides the alternatives list and "Use this product instead".
    void showAlternatives(bool Shown);
    // Enables or disables the four PDF buttons.
    void enablePdfButtons(bool Enabled);
};
