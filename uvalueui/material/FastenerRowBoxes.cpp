/*
 * Lays out the boxes of one fastener row in a grid and moves their texts to and from a
 * FastenerCorrectionRow. Build comes first, since the other methods use the controls it creates;
 * load and save then copy the fields as typed, without checking or converting them. Nothing here
 * connects the point transmittance check to its rule, so the owner has to run
 * pointTransmittanceRule after building or loading and whenever the check changes.
 */
#include "uvalueui/material/FastenerRowBoxes.h"

#include "uvalueui/material/DialogParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

FastenerRowBoxes FastenerRowBoxes::Build(QGridLayout* Grid, int FirstRow, const Captions& Texts,
                                         const QString& DescriptionName) {
    FastenerRowBoxes boxes;
    // Kept because the rule overwrites the unit label with W/K and needs this text to put it back.
    boxes.lambdaUnit = Texts.conductivityUnit;
    if (!DescriptionName.isEmpty()) {
        boxes.description = NamedEdit(DescriptionName);
        boxes.description->setMinimumWidth(360);
    }
    boxes.alpha = NamedEdit(QStringLiteral("AlphaEC"));
    boxes.conductivity = NamedEdit(QStringLiteral("FastenerTCEC"));
    boxes.perSquareMetre = NamedEdit(QStringLiteral("FastenerpmEC"));
    boxes.crossSection = NamedEdit(QStringLiteral("FastenersxAreaEC"));
    boxes.recess = NamedEdit(QStringLiteral("RecessEC"));
    boxes.conductivityCaption = NamedLabel(Texts.conductivity, QStringLiteral("FastenerTCST"));
    boxes.conductivityUnit = NamedLabel(Texts.conductivityUnit, QStringLiteral("FastenerTCSTU"));
    boxes.pointTransmittance = new QCheckBox(QStringLiteral("Use point thermal transmittance"));
    boxes.pointTransmittance->setObjectName(QStringLiteral("UsePointThermalTransmittanceCB"));

    // With a description and FirstRow 0, the description takes row 0, the five value rows take 1
    // to 5 and the check takes 6. Without one, everything moves up by one.
    int row = FirstRow;
    if (boxes.description != nullptr) {
        Grid->addWidget(new QLabel(QStringLiteral("Description")), row, 0);
        Grid->addWidget(boxes.description, row++, 1, 1, 3);
    }
    const struct {
        QLabel* label;
        QLineEdit* edit;
        QLabel* unit;
    } rows[] = {
        {new QLabel(QStringLiteral("Alpha")), boxes.alpha,
         new QLabel(QStringLiteral("m\u00af\u00b9"))},
        {boxes.conductivityCaption, boxes.conductivity, boxes.conductivityUnit},
        {new QLabel(Texts.perSquareMetre), boxes.perSquareMetre, nullptr},
        {new QLabel(Texts.crossSection), boxes.crossSection,
         new QLabel(QStringLiteral("mm\u00b2"))},
        {new QLabel(QStringLiteral("Recess")), boxes.recess, new QLabel(QStringLiteral("mm"))},
    };
    for (const auto& r : rows) {
        r.edit->setMaximumWidth(100);
        Grid->addWidget(r.label, row, 0);
        Grid->addWidget(r.edit, row, 1);
        if (r.unit != nullptr)
            Grid->addWidget(r.unit, row, 2);
        ++row;
    }
    // The spare width goes to column 3, which only the description box reaches into, so the short
    // number boxes stay next to their units.
    Grid->addWidget(boxes.pointTransmittance, row, 1, 1, 3);
    Grid->setColumnStretch(3, 1);
    return boxes;
}

void FastenerRowBoxes::load(const FastenerCorrectionRow& Row) const {
    if (description != nullptr)
        description->setText(Row.description);
    alpha->setText(Row.alpha);
    conductivity->setText(Row.conductivity);
    perSquareMetre->setText(Row.perSquareMetre);
    crossSection->setText(Row.crossSection);
    recess->setText(Row.recess);
    pointTransmittance->setChecked(Row.pointTransmittance);
}

// Disabled boxes are saved too, so alpha, cross-section and recess keep their values while point
// transmittance is on. Without a description box, Row.description is left as it was.
void FastenerRowBoxes::save(FastenerCorrectionRow& Row) const {
    if (description != nullptr)
        Row.description = description->text();
    Row.alpha = alpha->text();
    Row.conductivity = conductivity->text();
    Row.perSquareMetre = perSquareMetre->text();
    Row.crossSection = crossSection->text();
    Row.recess = recess->text();
    Row.pointTransmittance = pointTransmittance->isChecked();
}

void FastenerRowBoxes::pointTransmittanceRule() const {
    const bool point = pointTransmittance->isChecked();
    conductivityCaption->setText(point ? QStringLiteral("Point thermal transmittance")
                                       : QStringLiteral("Fastener lambda"));
    conductivityUnit->setText(point ? QStringLiteral("W/K") : lambdaUnit);
    // The conductivity box stays enabled in both modes because the same box holds either the
    // lambda or the point transmittance; the number in it is not converted when the mode changes.
    for (QLineEdit* edit : {alpha, crossSection, recess})
        edit->setEnabled(!point);
}
