#pragma once

#include <QString>

// A section of the U-value report as the sections dialog offers it: its check box's state and
// whether the box is shown. A hidden section never prints, however it was left checked.
struct UvaluePrintSection {
    bool Checked = false;
    bool Visible = true;

    bool printed() const { return Checked && Visible; }
};

// Everything the U-value report reads besides the construction and the project, taken as one
// value at the entry: the sections and options of the sections dialog, the settings of the report
// and the state of the caller. The dialog hands its state as this value; the PDF export and the
// tests build their own.
struct UvalueReportOptions {
    // The sections dialog's check boxes, with their defaults.
    UvaluePrintSection UvalueCalculation{true};
    UvaluePrintSection BridgeDetails;
    UvaluePrintSection TaperedInsulation;
    UvaluePrintSection CondensationRiskAnalysis;
    UvaluePrintSection ISOMoisturePage;
    UvaluePrintSection SummerCondensation;
    UvaluePrintSection ThermalMass;
    // The dialog's options: the association logo and the rotated watermark text (its angle in
    // degrees and its size in points as the user typed them).
    bool PrintAssociationLogo = false;
    bool PrintWatermarkText = false;
    QString WatermarkText;
    QString WatermarkTextAngle;
    QString WatermarkTextSize;

    // The settings of the report: "PrintUvalueWatermark" (the U-value watermark picture under
    // the page), "PrintWatermark" (the SAP report watermark over it),
    // "PrintUvalueTableRowShading" (grey bands in the layer tables) and
    // "PrintUvalueConstructionTotalThickness" (the total thickness row).
    bool PrintUvalueWatermark = false;
    bool PrintSAPWatermark = false;
    bool PrintUvalueTableRowShading = false;
    bool PrintUvalueConstructionTotalThickness = true;
    // The association logo's picture and its place on the paper in millimetres.
    QString AssociationLogoFileName;
    int mmAssociationLogoTop = 10;
    int mmAssociationLogoLeft = 10;
    int mmAssociationLogoWidth = 20;

    // The caller: a print of the automation U-value method (the project size row) and a multi
    // U-value result printed to PDF (no project block; the PDF's path in the footer).
    bool AutomationUvaluePrint = false;
    bool PrintingMultiUvaluePDF = false;
    QString MultiUvaluePDFFileName;
};
