/*
 * Edits a loft layer through a series of prompts, each handing its answer to a small function that
 * writes it to the layer. An answer is applied before the next box opens, so cancelling a later
 * box keeps the earlier changes.
 */
#include "uvalue/model/EditLoftSpace.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <functional>

namespace {

// One box: offers Offered, and hands a changed numeric answer to Apply.
void AskValue(const QString& prompt, const QString& offered,
              const std::function<void(double)>& apply) {
    QString answer = offered;
    if (!PromptText(QStringLiteral("Edit Loft Space"), prompt, answer))
        return;
    answer = answer.trimmed();
    // Comparing texts keeps the stored precision: a resistance of 0.12345 is offered as 0.123, and
    // accepting that must not overwrite it with the rounded number.
    if (answer == offered || !IsNumeric(answer))
        return;
    apply(StrToReal(answer));
}

} // namespace

void EditLoftSpace(TLayer& Layer) {
    AskValue(QStringLiteral("Enter loft thickness (mm):"), Layer.GetmmThicknessStr(),
             [&](double value) { Layer.SetmmThickness(value); });

    // A layer without an owning construction has no region to ask about and takes the
    // single-resistance branch.
    const TConstruction* owner = Layer.OwnerConstruction;
    if (owner && IsInwardOutwardRegion(owner->ConstructionProjectRegion)) {
        AskValue(QStringLiteral("Enter loft outward thermal resistance (W/m²K):"),
                 FormatFixed(Layer.TLayer_OutwardThermalResistance, 3),
                 [&](double value) { Layer.TLayer_OutwardThermalResistance = value; });
        AskValue(QStringLiteral("Enter loft inward thermal resistance (W/m²K):"),
                 FormatFixed(Layer.TLayer_InwardThermalResistance, 3),
                 [&](double value) { Layer.TLayer_InwardThermalResistance = value; });
    } else {
        AskValue(QStringLiteral("Enter loft thermal resistance (W/m²K):"),
                 FormatFixed(Layer.getResistance(), 3), [&](double value) {
                     Layer.SetThermalResistance(value, AustralianHeatflowInOutTypes::id_ReturnUK);
                 });
    }
}
