/*
 * Holds the one function that fills the mode panels and passes each refresh to it, logging instead
 * while none is registered.
 */
#include "app/mainwindow/ModePanelRefresh.h"

#include "core/ProgramState.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMainWindow, "calvix.mainwindow")

namespace {

// A function-local static is built on first use, so it exists whichever start-up code asks for it
// first.
ModePanelRefresher& Refresher() {
    static ModePanelRefresher refresher;
    return refresher;
}
const ProgramState::ResetRegistrar refresherRegistrar([] { Refresher() = nullptr; });

} // namespace

void SetModePanelRefresher(ModePanelRefresher NewRefresher) {
    Refresher() = std::move(NewRefresher);
}

void RefreshModePanel(TCalvixMainForm& Window, PanelRefreshes Refresh) {
    if (!Refresher()) {
        qCInfo(lcMainWindow) << "no panel refresh in the program yet:" << static_cast<int>(Refresh);
        return;
    }
    Refresher()(Window, Refresh);
}
