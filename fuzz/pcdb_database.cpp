// The product characteristics database files, loaded as the main window loads
// them at start (LoadBoilerDatabases). The user data folder holds the four
// files of the loader's tests; the input takes the place of each of them in
// turn. Every table's count of lines must add up to what it added, refused
// and skipped, a file cut short must give nothing, and every record in the
// lists must be re-created equal from its table key and line, as a project
// file re-creates it.

#include "core/CoreGlobals.h"
#include "fuzz/support/FuzzSupport.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <type_traits>

namespace {

const char* const kFiles[] = {"bedf.dat", "bedf2005.dat", "pcdf2009.dat", "pcdf2012.dat"};

QString userFolder;
QByteArray fixtures[std::size(kFiles)];

void writeFile(const QString& name, QByteArrayView bytes) {
    QFile file(userFolder + u'/' + name);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
}

template <class Record> void checkList(const StringList<Record>& list) {
    for (int i = 0; i < list.count(); ++i) {
        const Record& record = *list.object(i);
        if constexpr (std::is_constructible_v<Record, const QString&, const QString&>)
            FUZZ_CHECK(Record(record.TableStr, record.OriginalStr.toString()) == record);
        else
            FUZZ_CHECK(Record(record.OriginalStr.toString()) == record);
    }
}

void checkLists() {
    const ProductDatabaseLists& db = gProductDatabase;
    checkList(db.GlobalBoilerList);
    checkList(db.GlobalBoilerMakerList);
    checkList(db.GlobalBoilerMaker2005List);
    checkList(db.GlobalBoilerMaker2009List);
    checkList(db.GlobalBoilerMaker2012List);
    checkList(db.GlobalBoiler2005List);
    checkList(db.GlobalBoiler2009List);
    checkList(db.GlobalCentralMEVList);
    checkList(db.GlobalDeCentralMEVList);
    checkList(db.GlobalCentralMEV2009List);
    checkList(db.GlobalDeCentralMEV2009List);
    checkList(db.GlobalMVHRDuctList);
    checkList(db.GlobalMVInUseFactorList);
    checkList(db.GlobalComHeatingNetworkList);
    checkList(db.GlobalHeatingControlList);
    checkList(db.GlobalHeatPump2009List);
    checkList(db.GlobalWWHRList);
    checkList(db.GlobalFGHRList);
    checkList(db.GlobalFuel2005List);
    checkList(db.GlobalFuel2009List);
    checkList(db.GlobalCostList);
    checkList(db.GlobalPostcodeRegionList);
    checkList(db.GlobalPostcodeRegion2012List);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    const QString base = QFileInfo(FuzzInputFile({}, QStringLiteral("start.txt"))).absolutePath();
    userFolder = base + QStringLiteral("/user");
    const QString programFolder = base + QStringLiteral("/program");
    FUZZ_CHECK(QDir().mkpath(userFolder) && QDir().mkpath(programFolder));
    // No installed database is looked at.
    qputenv("CALVIX_DATA_DIR", programFolder.toLocal8Bit());
    gCore.GlobalUserDataFolder = userFolder;
    for (std::size_t i = 0; i < std::size(kFiles); ++i) {
        QFile file(QStringLiteral(CALVIX_FUZZ_TESTS "/sapmodel/fixtures/pcdb/") +
                   QLatin1String(kFiles[i]));
        FUZZ_CHECK(file.open(QIODevice::ReadOnly));
        fixtures[i] = file.readAll();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes = FuzzBytes(data, size);
    for (std::size_t fuzzed = 0; fuzzed < std::size(kFiles); ++fuzzed) {
        for (std::size_t i = 0; i < std::size(kFiles); ++i)
            writeFile(QLatin1String(kFiles[i]), i == fuzzed ? bytes : QByteArrayView(fixtures[i]));

        QString file2005, file2009, file2012;
        bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
        const ProductDatabaseLoadResult result = LoadBoilerDatabases(
            file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);
        // Only the input can be cut short (it may lack the end line); a file
        // refused so gives no table.
        const QString fuzzedPath = userFolder + u'/' + QLatin1String(kFiles[fuzzed]);
        if (result.Status == ProductDatabaseLoadStatus::FileIncomplete) {
            FUZZ_CHECK(result.IncompleteFiles == QStringList{fuzzedPath});
        } else {
            FUZZ_CHECK(result.Status == ProductDatabaseLoadStatus::Loaded);
            FUZZ_CHECK(result.IncompleteFiles.isEmpty());
        }
        for (const PcdbTableLoad& table : result.Tables) {
            FUZZ_CHECK(!result.IncompleteFiles.contains(table.FileName));
            FUZZ_CHECK(table.Lines ==
                       table.Added + table.Duplicates + table.Ignored + table.KnownIndexes);
            FUZZ_CHECK(table.TablesFound >= 0);
        }
        checkLists();
    }
    gProductDatabase.clear();
    return 0;
}
