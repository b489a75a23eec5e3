#pragma once

#include "uvalueui/material/MaterialEditorRules.h"

#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// The boxes of a fastener correction row as the material editor and the row
// dialog both lay them out: description, alpha, the fastener conductivity or
// point transmittance, number per m², cross-section, recess and the point
// transmittance check, with the rule that switches between the two.
struct FastenerRowBoxes {
    // The captions that differ between the two windows.
    struct Captions {
        QString conductivity; // before the first run of the rule
        QString perSquareMetre;
        QString crossSection;
        QString conductivityUnit; // the unit of the fastener lambda
    };

    QLineEdit* description = nullptr;
    QLineEdit* alpha = nullptr;
    QLabel* conductivityCaption = nullptr; // FastenerTCST
    QLabel* conductivityUnit = nullptr;    // FastenerTCSTU
    QLineEdit* conductivity = nullptr;
    QLineEdit* perSquareMetre = nullptr;
    QLineEdit* crossSection = nullptr;
    QLineEdit* recess = nullptr;
    QCheckBox* pointTransmittance = nullptr;
    QString lambdaUnit;

    // Creates the controls (object names DescriptionName, AlphaEC,
    // FastenerTCEC, ...) and puts them in Grid from row FirstRow; an empty
    // DescriptionName makes no description box (description stays null).
    static FastenerRowBoxes Build(QGridLayout* Grid, int FirstRow, const Captions& Texts,
                                  const QString& DescriptionName);

    void load(const FastenerCorrectionRow& Row) const;
    void save(FastenerCorrectionRow& Row) const;
    // Checked: "Point thermal transmittance" in W/K, and alpha, cross-section
    // and recess disabled; clear: "Fastener lambda" in W/mK.
    void pointTransmittanceRule() const;
};
