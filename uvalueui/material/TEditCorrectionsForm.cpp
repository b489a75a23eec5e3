/*
 * Edits one fastener correction row in a dialog and adds or replaces such rows in the shared list.
 * The boxes and their logic live in m_boxes; the form gives them a window, an OK check and named
 * pointers to the single controls. Both opener functions take the same path: check the list, load
 * a row, apply PointTransmittanceRule, run the form and, after OK only, save the boxes to a fresh
 * row and store its text.
 */
#include "uvalueui/material/TEditCorrectionsForm.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalueui/material/DialogParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QVBoxLayout>

TEditCorrectionsForm::TEditCorrectionsForm(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TEditCorrectionsForm"));
    setWindowTitle(QStringLiteral(" Correction for mechanical fasteners "));
    auto* grid = new QGridLayout;
    // Build creates the controls in the grid. The public pointers set below are second names for
    // those same controls, so a change through either side is seen by both.
    m_boxes = FastenerRowBoxes::Build(grid, 0,
                                      {QStringLiteral("Thermal conductivity of fasteners"),
                                       QStringLiteral("Fasteners per square metre"),
                                       QStringLiteral("Fasteners cross- sectional area"),
                                       QStringLiteral("W/mK")},
                                      QStringLiteral("DescriptionEC"));
    DescriptionEC = m_boxes.description;
    AlphaEC = m_boxes.alpha;
    FastenerTCST = m_boxes.conductivityCaption;
    FastenerTCSTU = m_boxes.conductivityUnit;
    FastenerTCEC = m_boxes.conductivity;
    FastenerpmEC = m_boxes.perSquareMetre;
    FastenersxAreaEC = m_boxes.crossSection;
    RecessEC = m_boxes.recess;
    UsePointThermalTransmittanceCB = m_boxes.pointTransmittance;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(OkCancelButtons(this));

    ConnectClickRule(UsePointThermalTransmittanceCB, this, [this] { PointTransmittanceRule(); });
}

void TEditCorrectionsForm::PointTransmittanceRule() {
    m_boxes.pointTransmittanceRule();
}

void TEditCorrectionsForm::loadFrom(const FastenerCorrectionRow& Row) {
    m_boxes.load(Row);
}

void TEditCorrectionsForm::saveTo(FastenerCorrectionRow& Row) const {
    m_boxes.save(Row);
}

// The close result is ignored here. The checks run on a row built from the boxes as they stand
// now, so the row that was loaded plays no part.
bool TEditCorrectionsForm::canClose(int) {
    FastenerCorrectionRow row;
    saveTo(row);
    return WalkCloseChecks(*this, nullptr, CorrectionRowCloseChecks(row));
}

bool AddFastenerCorrectionRow(TEditCorrectionsForm& Form) {
    QString description;
    // The prompt comes first, so a cancelled prompt, a blank description or an absent list all end
    // here before the form is touched.
    if (!PromptText(QStringLiteral("New Mechanical Fastener Correction"),
                    QStringLiteral("Enter a description:"), description) ||
        description.trimmed().isEmpty() || !gUvalueShared.MechFastCorrList)
        return false;
    Form.loadFrom(FastenerCorrectionRow::New(description));
    // Called after the load, because which boxes are enabled depends on the check box state the
    // row has just brought in.
    Form.PointTransmittanceRule();
    if (RunModal(Form) != QDialog::Accepted)
        return false;
    FastenerCorrectionRow row;
    Form.saveTo(row);
    gUvalueShared.MechFastCorrList->add(row.Text());
    return true;
}

bool EditFastenerCorrectionRow(TEditCorrectionsForm& Form, int Index) {
    StringList<>* list = gUvalueShared.MechFastCorrList.get();
    // Index is a position in the shared list; -1 for no selection, or a position past the end,
    // changes nothing and returns false.
    if (!list || Index < 0 || Index >= list->count())
        return false;
    Form.loadFrom(FastenerCorrectionRow::FromText(list->key(Index)));
    Form.PointTransmittanceRule();
    if (RunModal(Form) != QDialog::Accepted)
        return false;
    FastenerCorrectionRow row;
    Form.saveTo(row);
    ReplaceFastenerCorrectionRow(*list, Index, row.Text());
    return true;
}
