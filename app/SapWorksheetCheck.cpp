#include "app/SapWorksheetCheck.h"

#include "core/CoreGlobals.h"
#include "core/TSingleton.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sap2012/worksheet/WorksheetCheckLines.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/HeatingTablesReader.h"

#include <QCoreApplication>

namespace {

const QString kOption = QStringLiteral("--sap-worksheet");

// The result when the figures are no rating: the dwelling has none, or the product database was
// refused as incomplete.
constexpr int kNoRating = 3;

// The data the program loads at start before it calculates a dwelling; false when a product
// database file was refused as incomplete, so that no figure may rest on it.
bool LoadProgramData(QTextStream& Err) {
    if (!LoadHeatingTables().ok())
        Err << "Warning: the heating and controls tables were not all read.\n";
    QString file2005, file2009, file2012;
    bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
    const ProductDatabaseLoadResult products =
        LoadBoilerDatabases(file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);
    if (products.Status == ProductDatabaseLoadStatus::FileIncomplete) {
        Err << "The product characteristics database is incomplete ("
            << products.IncompleteFiles.join(QStringLiteral(", ")) << "): no rating.\n";
        return false;
    }
    if (products.Status != ProductDatabaseLoadStatus::Loaded)
        Err << "Warning: the product characteristics database was not all read.\n";
    return true;
}

// The actual SAP 2009/2012 dwelling described as Description, or the first one when Description
// is empty; none when the project holds no such dwelling.
TSAP_V99_Dwelling* FindDwelling(const TUvalueAndSAPProject& Project, const QString& Description) {
    const BuildingList& buildings = *Project.Buildings;
    for (int i = 0; i < buildings.count(); ++i) {
        TSAP_V99_Dwelling* dwelling = buildings.object(i)->asSap2012Dwelling();
        if (dwelling && dwelling->V98SAPType == V98SAPTypes::ActualDER_V98SAPTypes &&
            (Description.isEmpty() || dwelling->BuildingDescription == Description))
            return dwelling;
    }
    return nullptr;
}

} // namespace

bool WantsSapWorksheetCheck(const QStringList& Arguments) {
    return Arguments.size() > 1 && Arguments.at(1) == kOption;
}

int RunSapWorksheetCheck(const QStringList& Arguments, QTextStream& Out, QTextStream& Err) {
    if (!WantsSapWorksheetCheck(Arguments) || Arguments.size() < 3 || Arguments.size() > 4) {
        Err << "Usage: calvix " << kOption << " FILE [DESCRIPTION]\n";
        return 2;
    }
    const QString file = Arguments.at(2);
    const QString description = Arguments.value(3);
    // Nobody is there to answer a message.
    const SuppressMessagesGuard quiet;
    if (!LoadProgramData(Err))
        return kNoRating;
    RegisterSapModelBuildingKinds();
    RegisterSap2005BuildingKinds();
    RegisterSap2012BuildingKinds();

    TUvalueAndSAPProject& project = GlobalProject();
    if (const int error = project.loadProjectFile(file, false, QString(), false)) {
        Err << "Cannot read the project file \"" << file << "\" (error " << error << ").\n";
        return 1;
    }
    TSAP_V99_Dwelling* dwelling = FindDwelling(project, description);
    if (!dwelling) {
        if (description.isEmpty())
            Err << "The project file \"" << file << "\" holds no SAP 2009/2012 dwelling.\n";
        else
            Err << "The project file \"" << file << "\" holds no SAP 2009/2012 dwelling \""
                << description << "\".\n";
        return 1;
    }
    dwelling->RecalcV99(false, false, false, false, false, false, 0);
    for (const QString& line : WorksheetCheckLines(*dwelling))
        Out << line << '\n';
    Out.flush();
    if (!dwelling->HasSAPRating()) {
        Err << "No SAP rating: " << dwelling->getNoSAPRatingReason() << '\n';
        return kNoRating;
    }
    return 0;
}

int RunSapWorksheetCheckProcess(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int result = RunSapWorksheetCheck(arguments, out, err);
    TSingleton::FinalizeAll();
    return result;
}
