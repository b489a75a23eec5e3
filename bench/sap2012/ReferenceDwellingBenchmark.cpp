// Official SAP 2009 reference dwellings as the reference-dwelling test builds them (its fixtures,
// the shipped heating tables, the test product database the print-outs come with), each run as
// the program runs an actual dwelling: its emissions worksheet with every sub-dwelling (main
// system 2, notional, heat demand, EPC figures, ratings, fabric energy efficiency, improved).
// EW-1a is the plain detached house; EW-6b, a large house with 28 openings, community heating
// and balanced ventilation, is the heaviest of the transcribed dwellings to run. The ratings
// worksheet alone is the run of EW-1a's ratings dwelling by itself. Goals: EW-1a whole under
// 0.2 ms, one worksheet under 20 us, on one core. The counters are the SAP rating, DER and TER of
// the run, so a run that stops short shows.
//
// SAP 2012 with 8, 32 and 128 openings: the shared test house with its openings replaced by that
// many small windows over its three outside walls. Goal at 128: under 0.5 ms.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceTestDatabase.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace {

using Kind = V98SAPTypes;

// The heating tables and the test product database, loaded once for every benchmark; empty
// when they loaded, else what did not.
const QString& LoadedData() {
    static const QTemporaryDir userData;
    static const QString problem = [] {
        if (!LoadHeatingTables().ok())
            return QStringLiteral("the heating tables of the program's data folder were not read");
        const QString database = TestDatabaseFile(QDir());
        if (database.isEmpty())
            return QStringLiteral("no %1").arg(QLatin1StringView(kTestDatabaseName));
        return LoadTestDatabase(database, userData);
    }();
    return problem;
}

// The reference dwelling named Name, filled by its fixture; none when it cannot be.
std::unique_ptr<TSAP_V99_Dwelling> ReferenceDwelling(benchmark::State& State, const char* Name) {
    if (const QString& problem = LoadedData(); !problem.isEmpty()) {
        State.SkipWithError(problem.toStdString().c_str());
        return nullptr;
    }
    for (const ReferenceCase& c : ReferenceCases())
        if (std::strcmp(c.Name, Name) == 0) {
            auto actual = std::make_unique<TSAP_V99_Dwelling>(Kind::ActualDER_V98SAPTypes);
            if (c.Fill(*actual))
                return actual;
            State.SkipWithError("a product the fixture names is not in the loaded database");
            return nullptr;
        }
    State.SkipWithError("no such reference dwelling");
    return nullptr;
}

void Run(TSAP_V99_Dwelling& Dwelling) {
    Dwelling.RecalcV99(true, false, false, false, false, false, 0);
}

// The SAP rating of the ratings dwelling and the DER and TER of the actual dwelling, as the
// results summary prints them.
void ReportRatings(benchmark::State& State, TSAP_V99_Dwelling& Actual) {
    TSAP_V99_Dwelling* ratings = Actual.SubDwelling(static_cast<int>(Kind::Ratings_V98SAPTypes));
    State.counters["SAP"] = ratings ? ratings->getV99SAPrating() : -1;
    State.counters["DER"] = Actual.getDCER();
    State.counters["TER"] = Actual.getTCER();
}

void BM_ReferenceDwellingWhole(benchmark::State& State, const char* Name) {
    const auto actual = ReferenceDwelling(State, Name);
    if (!actual)
        return;
    for (auto _ : State) {
        Run(*actual);
        benchmark::DoNotOptimize(actual->Box[273]);
    }
    ReportRatings(State, *actual);
}
BENCHMARK_CAPTURE(BM_ReferenceDwellingWhole, EW_1a, "EW-1a")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReferenceDwellingWhole, EW_6b, "EW-6b")->Unit(benchmark::kMicrosecond);

void BM_ReferenceRatingsWorksheet(benchmark::State& State, const char* Name) {
    const auto actual = ReferenceDwelling(State, Name);
    if (!actual)
        return;
    Run(*actual);
    TSAP_V99_Dwelling* ratings = actual->SubDwelling(static_cast<int>(Kind::Ratings_V98SAPTypes));
    if (!ratings) {
        State.SkipWithError("the run set up no ratings dwelling");
        return;
    }
    for (auto _ : State) {
        Run(*ratings);
        benchmark::DoNotOptimize(ratings->Box[258]);
    }
    ReportRatings(State, *actual);
}
BENCHMARK_CAPTURE(BM_ReferenceRatingsWorksheet, EW_1a, "EW-1a")->Unit(benchmark::kMicrosecond);

// The shared test house whose openings are Count small windows, spread over its outside walls.
std::unique_ptr<TSAP_V99_Dwelling> HouseWithOpenings(int Count) {
    auto house = MakeSemiDetachedHouse2012();
    std::vector<TElement*> walls;
    ElementList& elements = *house->ElementCollection;
    for (int e = 0; e < elements.count(); ++e) {
        TElement* element = elements.object(e);
        if (element->GlassCollection)
            element->GlassCollection->clear();
        if (element->ElementType == ElementTypes::id_ExposedWall)
            walls.push_back(element);
    }
    for (int i = 0; i < Count; ++i)
        AddOpening2012(*walls[static_cast<std::size_t>(i) % walls.size()],
                       WindowRooflightDoorElements::id_Window,
                       GlassElementTypesNew::id_DblArgonLowESoft, 1.4, 400, 400);
    return house;
}

void BM_Sap2012WithOpenings(benchmark::State& State) {
    if (const QString& problem = LoadedData(); !problem.isEmpty()) {
        State.SkipWithError(problem.toStdString().c_str());
        return;
    }
    const auto house = HouseWithOpenings(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        Run(*house);
        benchmark::DoNotOptimize(house->Box[273]);
    }
    ReportRatings(State, *house);
}
BENCHMARK(BM_Sap2012WithOpenings)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);

} // namespace
