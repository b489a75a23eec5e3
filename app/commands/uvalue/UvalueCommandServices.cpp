/*
 * Supplies the dialogs that the U-value commands open. Each run loads a form from the caller's
 * values, shows it modally and writes the values back unless it was cancelled. One services
 * object, built at its first use, serves the whole program, while the walk over the optional
 * layers takes its pages from the services it is given.
 */
#include "app/commands/uvalue/UvalueCommandServices.h"

#include "app/startup/ProgramDialogs.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "uvalueui/taper/TEditTaperLayerForm.h"
#include "uvalueui/wizard/TWizDlg.h"

#include <QApplication>

namespace {

// The program's dialogs of the U-value commands that exist so far.
class ProgramUvalueCommandServices final : public UvalueCommandServices {
public:
    bool HasTaperedAreas() const override { return true; }
    bool RunTaperedAreas(TaperedAreaValues& Values) override {
        TEditTaperLayerForm form(QApplication::activeWindow());
        form.loadFrom(Values);
        // Leaves Values untouched on Cancel, so the caller can go by the answer alone.
        if (RunModal(form) != QDialog::Accepted)
            return false;
        form.saveTo(Values);
        return true;
    }
    bool HasLayerWizard() const override { return true; }
    LayerWizardButton RunLayerWizard(LayerWizardStep& Step) override {
        // One page for the run, filled afresh for each list.
        TWizDlg& wizard = ProgramDialog<TWizDlg>();
        wizard.loadFrom(Step);
        const LayerWizardButton button = LayerWizardButtonOf(RunModal(wizard));
        // Every button but Cancel stores the page's entries in Step.
        if (button != LayerWizardButton::Cancel)
            wizard.saveTo(Step);
        return button;
    }
};

} // namespace

UvalueCommandServices& DefaultUvalueCommandServices() {
    static ProgramUvalueCommandServices services;
    return services;
}

bool RunOptionalLayersWizard(UvalueCommandServices& Services,
                             const StringList<TListOfLayers>& LayerLists,
                             const QStringList& ListNames, QStringList& Products,
                             QStringList& Thicknesses) {
    return WalkLayerWizard(
        LayerLists, ListNames, Products, Thicknesses,
        [&Services](LayerWizardStep& Step) { return Services.RunLayerWizard(Step); });
}
