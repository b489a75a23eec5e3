#include "app/commands/uvalue/UvalueCommandServices.h"

#include "corewidgets/dialogs/ModalRunner.h"
#include "uvalueui/taper/TEditTaperLayerForm.h"

#include <QApplication>

namespace {

// The program's dialogs of the U-value commands that exist so far.
class ProgramUvalueCommandServices final : public UvalueCommandServices {
public:
    bool HasTaperedAreas() const override { return true; }
    bool RunTaperedAreas(TaperedAreaValues& Values) override {
        TEditTaperLayerForm form(QApplication::activeWindow());
        form.loadFrom(Values);
        if (RunModal(form) != QDialog::Accepted)
            return false;
        form.saveTo(Values);
        return true;
    }
};

} // namespace

UvalueCommandServices& DefaultUvalueCommandServices() {
    static ProgramUvalueCommandServices services;
    return services;
}

bool RunOptionalLayersWizard(UvalueCommandServices& Services, const QStringList& ListNames,
                             QStringList& Products, QStringList& Thicknesses) {
    const int total = static_cast<int>(ListNames.size());
    while (Products.size() < total)
        Products << QString();
    while (Thicknesses.size() < total)
        Thicknesses << QStringLiteral("0.0");
    int layer = 0;
    while (layer < total) {
        LayerWizardStep step{layer + 1, total, ListNames[layer], Products[layer],
                             Thicknesses[layer]};
        const LayerWizardButton button = Services.RunLayerWizard(step);
        if (button == LayerWizardButton::Cancel)
            return false;
        Products[layer] = step.Product;
        Thicknesses[layer] = step.Thickness;
        if (button == LayerWizardButton::Previous)
            layer = std::max(layer - 1, 0);
        else
            ++layer;
    }
    return total > 0;
}
