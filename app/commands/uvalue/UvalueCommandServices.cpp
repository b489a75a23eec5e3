#include "app/commands/uvalue/UvalueCommandServices.h"

UvalueCommandServices& DefaultUvalueCommandServices() {
    static UvalueCommandServices services;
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
