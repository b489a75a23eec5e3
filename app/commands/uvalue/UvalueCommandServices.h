#pragma once

#include "app/commands/uvalue/GroundFloorEdit.h"
#include "uvalue/model/LayerWizardRules.h"
#include "uvalue/model/TaperedAreaValues.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TConstruction;

// The U-value commands' dialogs that other parts of the program bring: the products database
// and its editor, the ground-floor dialogs, the tapered-areas form and the layer wizard. The
// program's (DefaultUvalueCommandServices) has the tapered-areas form and the layer wizard: for the
// others Has... answers false, so their commands stay disabled, and a run answers as cancelled.
// Tests derive a scripted one.
class UvalueCommandServices : public GroundFloorDialogs {
public:
    virtual bool HasProductsDatabase() const { return false; }
    // "Add to constuction" of the products database dialog, kept between uses.
    virtual void RunProductsDatabase(TConstruction&, bool /*VariableGridFocused*/) {}
    virtual bool HasEditDatabase() const { return false; }
    virtual void RunEditDatabase(TConstruction&) {}
    virtual bool HasTaperedAreas() const { return false; }
    virtual bool RunTaperedAreas(TaperedAreaValues&) { return false; }
    virtual bool HasLayerWizard() const { return false; }
    virtual LayerWizardButton RunLayerWizard(LayerWizardStep&) { return LayerWizardButton::Cancel; }
    virtual bool HasGroundFloorDialogs() const { return false; }
    Answer RunGroundFloorDialog(TConstruction&) override { return Answer::NoDialog; }
    bool RunAustralianGroundFloor(AuzGroundFloorValues&) override { return false; }
};

UvalueCommandServices& DefaultUvalueCommandServices();

// The wizard's walk over the optional layers (WalkLayerWizard) with the services' pages: the
// lists named are looked up in LayerLists, the project's. True when the walk ended with Next on
// the last layer. Products and Thicknesses: one entry per layer.
bool RunOptionalLayersWizard(UvalueCommandServices& Services,
                             const StringList<TListOfLayers>& LayerLists,
                             const QStringList& ListNames, QStringList& Products,
                             QStringList& Thicknesses);
