// Whole project files, read as the program reads them (loadProjectFile), with every building
// kind registered in the fuzz build. The file is read into a blank project, and merged into a
// project of its own that holds a building, a layer list, a water and a psi calculation of
// the names the seeds use. A file read whole is saved, read again and saved again: the two saves
// must be the same file.

#include "core/CoreGlobals.h"
#include "fuzz/support/FuzzSupport.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QFile>
#include <QFileInfo>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void GiveWork(TUvalueAndSAPProject& project) {
    project.Buildings->add("Terrace", std::make_unique<TMultipleDwelling>());
    project.LayerLists.add("Insulation", std::make_unique<TListOfLayers>("Insulation", ""));
    project.WaterCalculationsObjectsList.add("Flat water",
                                             std::make_unique<TWaterCalculation>("Flat water", ""));
    project.PsiValueCalculationsObjectsList.add("Eaves",
                                                std::make_unique<TPsivalueCalculation>("Eaves"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    RegisterSapModelBuildingKinds();
    RegisterSap2005BuildingKinds();
    RegisterSap2012BuildingKinds();
    // The saved-files list of the saves goes to this run's temporary folder.
    gCore.GlobalUserDataFolder = QFileInfo(FuzzInputFile({}, QStringLiteral("input.CXP"))).path();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = FuzzInputFile(FuzzBytes(data, size), QStringLiteral("input.CXP"));

    TUvalueAndSAPProject open;
    GiveWork(open);
    const int openCount = open.Buildings->count();
    const int merged = open.loadProjectFile(input, true, QString(), false);
    // Merging never loses what the project held.
    FUZZ_CHECK(open.Buildings->count() >= openCount);
    FUZZ_CHECK(open.WaterCalculationsObjectsList.contains(QStringLiteral("Flat water")));

    TUvalueAndSAPProject project;
    const int read = project.loadProjectFile(input, false, QString(), false);
    FUZZ_CHECK_EQUAL(read == 0, merged == 0);
    if (read != 0)
        return 0;
    const QString first = FuzzInputFile({}, QStringLiteral("first.CXP"));
    const QString second = FuzzInputFile({}, QStringLiteral("second.CXP"));
    if (project.saveProjectFile(first) != 0)
        return 0;
    TUvalueAndSAPProject again;
    FUZZ_CHECK_EQUAL(again.loadProjectFile(first, false, QString(), false), 0);
    FUZZ_CHECK_EQUAL(again.saveProjectFile(second), 0);
    FUZZ_CHECK_EQUAL(FileBytes(first), FileBytes(second));
    return 0;
}
