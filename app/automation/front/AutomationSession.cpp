/*
 * Prepares the program's global state for calls made without a window; the constructor does all
 * the work, with the run mode set before the data steps start.
 */
#include "app/automation/front/AutomationSession.h"

#include "app/startup/StartupData.h"
#include "core/CoreGlobals.h"
#include "epc/content/EpcContent.h"
#include "printing/Printing.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/project/BuildingKindRegistry.h"

AutomationSession::AutomationSession(const QStringList& Arguments) {
    RegisterSapModelBuildingKinds();
    RegisterSap2005BuildingKinds();
    RegisterSap2012BuildingKinds();
    RegisterEpcContent();
    RegisterPrinting();
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    // m_uvalue is a member, so it is constructed before this body runs and can be passed on here.
    RunStartupDataSteps(Arguments, true, *m_uvalue);
}

AutomationSession::~AutomationSession() = default;
