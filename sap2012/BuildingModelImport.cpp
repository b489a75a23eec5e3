/*
 * Wraps the dwelling's own file reader: one flag is set before the read, and the version-dependent
 * settings follow only after a successful one.
 */
#include "sap2012/BuildingModelImport.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/SapVersionSet.h"

int ImportBuildingModelFile(TSAP_V99_Dwelling& Dwelling, const QString& FileToLoad,
                            const QString& RoomGroup) {
    Dwelling.SAP_981 = true;
    // A new dwelling: the model's elements are added, none replaced.
    const int result = Dwelling.loadQuorvMITorXMLFile(FileToLoad, RoomGroup, false);
    // A failed read leaves SAP_981 set, while the version and the pump value are not touched here.
    if (result != 0)
        return result;
    if (IsSap2012(gSapModel.GlobalQuorvImportSAPVersion)) {
        Dwelling.SetSAPVersion(SAPVersions::SAP2012);
        Dwelling.SetAB(BoolValue::Pump2013OrLater, true);
    }
    return result;
}
