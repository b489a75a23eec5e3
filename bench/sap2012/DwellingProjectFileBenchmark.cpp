// Writing and reading a project file of 200 dwellings, each with 12 elements (four walls, a
// roof, a floor, party and internal elements) and 15 windows, doors and rooflights in them; every
// second one a SAP 2009/2012 dwelling with a full value store (44 reals, 77 integers, 29 strings,
// 37 Booleans), the others SAP 2005 dwellings: the whole file through saveProjectFile and
// loadProjectFile, each expected under 200 ms on one core.

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kDwellings = 200;
constexpr int kElements = 12;
constexpr int kOpenings = 15;
// The lengths of a SAP 2009/2012 dwelling's value store as its numbers run.
constexpr int kReals = 44;
constexpr int kIntegers = 77;
constexpr int kStrings = 29;
constexpr int kBooleans = 37;

constexpr ElementTypes kElementTypes[kElements] = {
    ElementTypes::id_ExposedWall,
    ElementTypes::id_ExposedWall,
    ElementTypes::id_ExposedWall,
    ElementTypes::id_ExposedWall,
    ElementTypes::id_PitchedRoofsInsuBetweenJoist,
    ElementTypes::id_GroundFloor,
    ElementTypes::id_PartyWall,
    ElementTypes::id_PartyWall,
    ElementTypes::id_InternalWall,
    ElementTypes::id_InternalFloor,
    ElementTypes::id_Skillingzz,
    ElementTypes::id_ExposedFloor,
};

// A SAP 2009/2012 dwelling for odd n, with every value of its store set; a SAP 2005 one for even.
std::unique_ptr<TSAP_V98_Dwelling> NewDwelling(int n) {
    if (n % 2 == 0)
        return std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    for (int i = 0; i < kReals; ++i)
        d->SetAR(i, n + i * 0.5);
    for (int i = 0; i < kIntegers; ++i)
        d->SetAI(i, n + i);
    for (int i = 0; i < kStrings; ++i)
        d->SetAS(i, QStringLiteral("Value %1|%2|%3").arg(i).arg(n).arg(QChar(0x00AC)));
    for (int i = 0; i < kBooleans; ++i)
        d->SetAB(i, i % 2 == 0);
    d->SetAB(BoolValue::TwoMainHeatingSystems, false);
    d->SetAB(BoolValue::JunctionsInListForm, true);
    d->SetAI(IntValue::SAPVersion, 992);
    return d;
}

std::unique_ptr<TSAP_V98_Dwelling> MakeDwelling(int n) {
    auto d = NewDwelling(n);
    d->BuildingDescription = QStringLiteral("Plot %1").arg(n);
    d->BuildingProjectStrs[0] = QStringLiteral("%1 Orchard Lane").arg(n);
    for (int i = 1; i <= 7; ++i)
        d->zFloorAreaV98[i] = 10.0 + i;
    for (int e = 0; e < kElements; ++e) {
        auto element = std::make_unique<TElement>(
            kElementTypes[e], 0.2 + 0.01 * e, 20.0 + e, 0, 8, QStringLiteral("Element %1").arg(e),
            45, QString(), 0, 0, -1, true, false, QString(), 0, 0, 0,
            QStringLiteral("{00000000-0000-0000-0000-%1}").arg(e, 12, 10, QChar(u'0')), QString());
        // The openings in the four walls and the skilling.
        const bool holdsOpenings = e < 4 || kElementTypes[e] == ElementTypes::id_Skillingzz;
        for (int o = 0; holdsOpenings && o < kOpenings / 5; ++o) {
            const auto kind = kElementTypes[e] == ElementTypes::id_Skillingzz
                                  ? WindowRooflightDoorElements::id_RLightDblUnder70
                              : o == 2 ? WindowRooflightDoorElements::id_SolidDoor
                                       : WindowRooflightDoorElements::id_Window;
            const auto glass = kind == WindowRooflightDoorElements::id_SolidDoor
                                   ? GlassElementTypesNew::id_NewzUndefinedGlassElementType
                                   : GlassElementTypesNew::id_DblAirLowESoft;
            auto* opening = new TGlassElementV98(
                glass, 1.6, 1.2, 1, NewBuildingOrientations::id_Front, NewSAPWindowFrames::id_PVCU,
                GlassSpaces::id_16mm, QStringLiteral("Opening %1").arg(o), QString(), 250, 0, 1200,
                1000, 2, SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, kind, 0, 0, 0, 0, 0,
                0, false, 0, 0);
            element->AddGlassElement(GlassElementSortKey(glass, kind), opening);
        }
        const QString key = ElementSortKey(element->ElementType, element->GUID);
        d->ElementCollection->add(key, std::move(element));
    }
    return d;
}

// The kinds registered, backups off and a folder for the files.
struct ProjectFileBench {
    ProjectFileBench() {
        RegisterSapModelBuildingKinds();
        RegisterSap2005BuildingKinds();
        RegisterSap2012BuildingKinds();
        gSapModel.makeBackupsOfProjectFiles = false;
        for (int n = 0; n < kDwellings; ++n) {
            auto d = MakeDwelling(n);
            const QString name = d->BuildingDescription;
            project.Buildings->add(name, std::move(d));
        }
    }
    QString path() const { return folder.filePath(QStringLiteral("estate.CXP")); }

    QTemporaryDir folder;
    TUvalueAndSAPProject project;
};

void BM_WriteSap2005And2012Project(benchmark::State& state) {
    ProjectFileBench bench;
    for (auto _ : state)
        if (bench.project.saveProjectFile(bench.path()) != 0)
            state.SkipWithError("the project could not be saved");
}
BENCHMARK(BM_WriteSap2005And2012Project)->Unit(benchmark::kMillisecond);

void BM_ReadSap2005And2012Project(benchmark::State& state) {
    ProjectFileBench bench;
    if (bench.project.saveProjectFile(bench.path()) != 0)
        state.SkipWithError("the project could not be saved");
    for (auto _ : state) {
        TUvalueAndSAPProject read;
        if (read.loadProjectFile(bench.path(), false, QString(), false) != 0 ||
            read.Buildings->count() != kDwellings)
            state.SkipWithError("the project could not be read");
        benchmark::DoNotOptimize(read.Buildings->count());
    }
}
BENCHMARK(BM_ReadSap2005And2012Project)->Unit(benchmark::kMillisecond);

} // namespace
