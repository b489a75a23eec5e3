#include "app/automation/object/LarkwayOutputName.h"
#include "app/automation/object/TCalvixObject.h"
#include "app/commands/InsertCommands.h"
#include "app/startup/StartupGlobals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/imports/LarkwayDwellingImport.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

namespace {

const QString kInputFileName = QStringLiteral("InputFileName");
const QString kOtherOutputData = QStringLiteral("OtherOutputData");

// The out parameters before the work: seven zeros, three empty texts and "Error".
void ClearOutputs(AutomationArguments& Args) {
    for (const char* name : {"SpaceHeatingEnergy", "SpaceHeatingCost", "OverallCost",
                             "DwellingEmissions", "DER", "TER", "SAP"})
        Args.set(QString::fromLatin1(name), 0);
    for (const char* name : {"FEE", "TFFE", "SAPVersion"})
        Args.set(QString::fromLatin1(name), QString());
    Args.set(kOtherOutputData, QStringLiteral("Error"));
}

// Empties the product lists and reads the product characteristics database again; the
// up-to-date flag follows the SAP 2009 file.
void ReloadProductDatabase() {
    QString file2005, file2009, file2012;
    bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
    LoadBoilerDatabases(file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);
    gStartup.GlobalPCDBUpToDate = upToDate2009;
}

QString Fixed(double Value, int Decimals) {
    return QString::number(Value, 'f', Decimals);
}

} // namespace

void TCalvixObject::LarkwayGetSAP(AutomationArguments& Args) {
    ClearOutputs(Args);
    KeepMessagesSuppressed();
    TUvalueAndSAPProject& project = GlobalProject();
    // At the limit the insert would be refused and the work would fall on a dwelling this call
    // did not make: the call changes nothing.
    if (project.Buildings->count() >= MaximumProjectEntries)
        return;
    const std::optional<QString> name = InsertNewObject(project, InsertKind::SapV99Dwelling,
                                                        InsertSender::V990SingleDwelling, true);
    if (!name)
        return;
    m_tree.Rebuild();
    const int index = project.Buildings->indexOf(*name);
    TSAP_V99_Dwelling* dwelling =
        index < 0 ? nullptr : project.Buildings->object(index)->asSap2012Dwelling();
    if (!dwelling)
        return;
    // Node 0 is the project; the buildings follow in the list's order.
    m_tree.Select(index + 1);

    ReloadProductDatabase();
    dwelling->ElementAreasAreGross = false;
    const QString input = Args.text(kInputFileName);
    if (const int error = ImportLarkwayDwellingFile(input, *dwelling)) {
        Args.set(kOtherOutputData, QStringLiteral("Error loading %1 (%2)").arg(input).arg(error));
        return;
    }
    Args.set(kOtherOutputData, QStringLiteral("OK"));
    dwelling->SAP_981 = true;
    const QString output = LarkwayOutputFolderName(input);
    Args.set(kInputFileName, output);
    if (const int error = project.saveProjectFile(LarkwayProjectFileName(output)))
        throw AutomationError(QStringLiteral("Error %1 saving file to disk.").arg(error));
    dwelling->RecalcV99(false, false, false, false, false, false, 0);

    TSAP_V99_Dwelling* ratingsDwelling = dwelling->RattingsSAP_V99_Dwelling.get();
    TSAP_V99_Dwelling& ratings = ratingsDwelling ? *ratingsDwelling : *dwelling;
    Args.set(QStringLiteral("DER"), Fixed(dwelling->getDCER(), 2));
    Args.set(QStringLiteral("TER"), Fixed(dwelling->getTCER(), 2));
    Args.set(QStringLiteral("SAP"), ratings.getV99SAPratingAsStr(true));
    Args.set(QStringLiteral("FEE"), Fixed(dwelling->getFEE(), 2));
    Args.set(QStringLiteral("TFFE"), Fixed(dwelling->get2012TargetFEE(), 1));
    Args.set(QStringLiteral("SAPVersion"), Fixed(dwelling->getSAPVersion() / 100.0, 2));
    // (255) and (272) of the ratings worksheet: every fuel with the micro-CHP sold back and
    // less the wind turbines' saving.
    Args.set(QStringLiteral("OverallCost"), Fixed(ratings.Box[255], 2));
    Args.set(QStringLiteral("DwellingEmissions"), Fixed(ratings.Box[272], 2));
    Args.set(QStringLiteral("SpaceHeatingCost"), Fixed(ratings.AnnualHeatingCost, 2));
    Args.set(QStringLiteral("SpaceHeatingEnergy"), -1);
}
