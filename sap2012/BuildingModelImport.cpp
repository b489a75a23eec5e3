#include "sap2012/BuildingModelImport.h"

#include "core/UserInteraction.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

namespace {

// The SAP version whose imports also take the 2013 pump rule.
constexpr int kSAP2012Version = 992;

// The building-model reader's place: reports that it is not available.
int ReadBuildingModelFile(TSAP_V99_Dwelling&, const QString&, const QString&) {
    ShowError(QStringLiteral("Building-model files cannot be imported by this version of the "
                             "program."));
    return AddDwellingResults::ImportNotAvailable;
}

} // namespace

int ImportBuildingModelFile(TSAP_V99_Dwelling& Dwelling, const QString& FileToLoad,
                            const QString& RoomGroup) {
    Dwelling.SAP_981 = true;
    const int result = ReadBuildingModelFile(Dwelling, FileToLoad, RoomGroup);
    if (result != 0)
        return result;
    if (gSapModel.GlobalQuorvImportSAPVersion == kSAP2012Version) {
        Dwelling.SetSAPVersion(kSAP2012Version);
        Dwelling.SetAB(BoolValue::Pump2013OrLater, true);
    }
    return result;
}
