#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalue/model/LayerWizardRules.h"

class CodedListBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QWidget;
class TListOfLayers;

// "Layer Specification": one page of the layer wizard, the alternatives of one variable layer
// list. Its rows leave out the alternatives that the layers chosen on earlier lists exclude;
// choosing a row offers its thicknesses (a single one is chosen and not shown). "Next layer ->"
// needs a layer and a thickness, "<- Previous layer" closes with RetryResult, Cancel with
// Rejected. The caller fills a page (loadFrom), runs it and, unless cancelled, reads the
// choice back (saveTo).
class TWizDlg final : public CalvixDialog {
public:
    // The result of "<- Previous layer".
    static constexpr int RetryResult = 4;

    explicit TWizDlg(QWidget* parent = nullptr);

    // The page of Step: its numbers, its list (found by name in the step's layer lists; an
    // unknown one offers nothing), texts, notes and rows, nothing chosen.
    void loadFrom(const LayerWizardStep& Step);
    // The chosen row's layer text and the chosen thickness; what is not chosen stays as it is.
    void saveTo(LayerWizardStep& Step) const;

    // The rules of the lists: a row chosen fills the thicknesses; the red light's tick.
    void LayerLBClick();
    void Timer1Timer();

    const TListOfLayers* ListOfLayersToUse = nullptr;

    QLabel* ThisLayerST;
    QLabel* TotalLayersST;
    QLabel* DescriptionST;
    CodedListBox* LayerLB;
    QLabel* ThicknessST;
    QListWidget* ThicknessLB;
    QWidget* Panel1;
    QLabel* RedLightL;
    QLabel* LayerNotestST;
    QLabel* LayerDescriptionST;
    QTimer* Timer1;
    QPushButton* PreviuosBT;
    QPushButton* NextBT;
    QPushButton* CancelBtn;

protected:
    bool canClose(int result) override;
    // The red light stops blinking once the page is left.
    void closing(int result) override;

private:
    void showThicknesses(bool Shown);
};

// The button a page was left with, from its result.
LayerWizardButton LayerWizardButtonOf(int Result);
