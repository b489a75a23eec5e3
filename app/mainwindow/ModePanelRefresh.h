#pragma once

#include <functional>

class TCalvixMainForm;

// The refresh that ends each opening of a mode: fills the mode's panel with the object's
// figures. The result panels register the refresher when they are in the program; until then a
// refresh logs and leaves the panel as it is.
enum class PanelRefreshes {
    UpdateUvalueDisplay,
    UpdateMultiUvalueDisplay,
    UpdateMultipleDwellingsDisplay,
    UpdateSAPDisplay,
    UpdateSAP_V98_Display,
    UpdateSAP_V99_Display,
    UpdateSolarPaybackDisplay,
    UpdatePsivalueDisplay,
    UpdateWaterDisplay,
};

using ModePanelRefresher = std::function<void(TCalvixMainForm&, PanelRefreshes)>;
// Registers the refresher; an empty one removes it. The program-wide reset removes it.
void SetModePanelRefresher(ModePanelRefresher Refresher);
// Runs the registered refresher, or logs that the panel has none.
void RefreshModePanel(TCalvixMainForm& Window, PanelRefreshes Refresh);
