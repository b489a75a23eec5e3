// Every boiler and manufacturer line of the real database files read into its
// record: the layouts must line up with real data from the first field to the
// last.

#include "sapmodel/products/Boiler2005Record.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/BoilerMakerRecords.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"

#include <gtest/gtest.h>

#include <QSet>
#include <map>

namespace {

const QSet<QString> kBoiler2005Tables = {QStringLiteral("$103,206"), QStringLiteral("$121,221"),
                                         QStringLiteral("$131,231"), QStringLiteral("$141,241")};
// Consulted for pcdf2009.dat and pcdf2012.dat alike. A key that is in none of the sets is passed
// over without a failure, so a new table has to be added here to be read by the test.
const QSet<QString> kBoiler2009Tables = {QStringLiteral("$104,208"), QStringLiteral("$121,227"),
                                         QStringLiteral("$142,242"), QStringLiteral("$131,232"),
                                         QStringLiteral("$105,210"), QStringLiteral("$381,481"),
                                         QStringLiteral("$122,224"), QStringLiteral("$131,233"),
                                         QStringLiteral("$143,243"), QStringLiteral("$391,491")};
// Tried before the boiler sets and for all three files.
const QSet<QString> kMakerTables = {QStringLiteral("$102,207"), QStringLiteral("$301,207")};

} // namespace

TEST(RealBoilerLines, EveryBoilerAndManufacturerLineReads) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "real product characteristics files not found in "
                     << RealPcdbFolder().toStdString();

    // Keyed by file name, a space and the table key, for example "pcdf2012.dat $381,481". A table
    // that was not met reads as 0 through operator[], so its expected count below fails.
    std::map<QString, int> counts; // lines read per file and table
    int failures = 0;
    // Counts every failure but prints the first 20, since one shifted column can fail thousands of
    // lines.
    const auto fail = [&failures](const QString& where, const QString& line, const char* what) {
        if (++failures <= 20)
            ADD_FAILURE() << where.toStdString() << ": " << what << "\n  " << line.toStdString();
    };

    for (const char* name : {"bedf2005.dat", "pcdf2009.dat", "pcdf2012.dat"}) {
        const QString file = QString::fromLatin1(name);
        const bool read = ForEachRealRecordLine(file, [&](const QString& key, const QString& line) {
            const QString where = file + QLatin1Char(' ') + key;
            if (kMakerTables.contains(key)) {
                // Manufacturer lines of the later files go through the 2005 record too, so the one
                // layout has to fit all three files.
                const TBoilerMaker2005 maker(line);
                ++counts[where];
                if (maker.Index <= 0 || maker.Name.isEmpty())
                    fail(where, line, "no index or name");
                if (!LooksLikeDatabaseTimeStamp(maker.AmmendDate))
                    fail(where, line, "amendment date out of place");
                // Builds a second record from the text the first one kept and compares the two:
                // the kept text must be enough to make the record again.
                if (!(TBoilerMaker2005(maker.OriginalStr) == maker))
                    fail(where, line, "not re-created equal");
            } else if (file == QLatin1String("bedf2005.dat") && kBoiler2005Tables.contains(key)) {
                // The constructor takes the table key beside the line, because several tables
                // share this one type; the round trip below hands both back.
                const TBoiler2005 boiler(key, line);
                ++counts[where];
                // A ManuRef of 0 passes and only a negative one fails, while Index must be above
                // 0.
                if (boiler.Index <= 0 || boiler.ManuRef < 0 || boiler.Model.isEmpty())
                    fail(where, line, "key fields missing");
                // Updated is the last field: the whole layout must line up.
                if (!LooksLikeDatabaseTimeStamp(boiler.Updated))
                    fail(where, line, "Updated out of place");
                // Lines of $141,241 are let through without an efficiency; every other 2005 boiler
                // table must give one above 0.
                if (boiler.getEfficiencyz() <= 0 && key != QLatin1String("$141,241"))
                    fail(where, line, "no efficiency");
                if (!(TBoiler2005(boiler.TableStr, boiler.OriginalStr) == boiler))
                    fail(where, line, "not re-created equal");
            } else if (file != QLatin1String("bedf2005.dat") && kBoiler2009Tables.contains(key)) {
                const TBoiler2009 boiler(key, line);
                ++counts[where];
                if (boiler.Index <= 0 || boiler.ManuRef < 0 || boiler.Model.isEmpty())
                    fail(where, line, "key fields missing");
                if (!LooksLikeDatabaseTimeStamp(boiler.Updated))
                    fail(where, line, "Updated out of place");
                // Static, so the pattern is compiled once and not for every line. It wants exactly
                // four hex digits: "01aF" passes, "1aF" and an empty field do not.
                static const QRegularExpression hex4(QStringLiteral("^[0-9A-Fa-f]{4}$"));
                if (key == QLatin1String("$105,210") &&
                    !hex4.match(boiler.ControlCapabilities).hasMatch())
                    fail(where, line, "control capabilities out of place");
                // The count is tested first, so back() is not reached for a record without plant
                // sizes. Where there are some, the last one must be filled.
                if (boiler.NumberOfPlantSizes > 0 && boiler.CogenPlantSizeRations.back() <= 0)
                    fail(where, line, "plant sizes short");
                if (!(TBoiler2009(boiler.TableStr, boiler.OriginalStr) == boiler))
                    fail(where, line, "not re-created equal");
            }
        });
        // Stops at the first file that cannot be read, as the counts below would then fail for no
        // reason of their own.
        ASSERT_TRUE(read) << name;
    }
    // Also covers the failures past the twentieth, which were counted but not printed.
    EXPECT_EQ(failures, 0);

    // Every boiler table of the files was met, with its known size.
    EXPECT_EQ(counts[QStringLiteral("bedf2005.dat $103,206")], 5899);
    // The counters go up before the fields are checked, so these figures give the lines met and
    // not the lines that passed.
    EXPECT_EQ(counts[QStringLiteral("bedf2005.dat $141,241")], 3);
    EXPECT_EQ(counts[QStringLiteral("pcdf2009.dat $104,208")], 5899);
    EXPECT_EQ(counts[QStringLiteral("pcdf2009.dat $142,242")], 4);
    EXPECT_EQ(counts[QStringLiteral("pcdf2012.dat $105,210")], 5911);
    EXPECT_EQ(counts[QStringLiteral("pcdf2012.dat $381,481")], 14);
    EXPECT_EQ(counts[QStringLiteral("pcdf2012.dat $391,491")], 13);
    EXPECT_EQ(counts[QStringLiteral("pcdf2012.dat $102,207")], 170);
}
