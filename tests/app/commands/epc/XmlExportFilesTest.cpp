/*
 * Checks how the XML export names its files and which dwellings of a building list get one. The
 * tests hand the export a callback that returns a fixed document, so they can record which
 * dwellings are built, in what order and in what state. They then compare the returned run, with
 * its error text and written paths, with the files on disk.
 */
#include "app/commands/epc/XmlExportFiles.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/TBuilding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TSAP_V99_Dwelling> Dwelling(Countries Country = Countries::id_England) {
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    d->BuildingType = BuildingTypes::id_SAP_V99_Dwelling;
    d->Country = Country;
    return d;
}

QByteArray Bytes(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SAP-Report><A>1</A></SAP-Report>";

} // namespace

TEST(XmlExportFilesTest, FileNamesFromTheDescription) {
    // The prefix "TEST " goes whatever its case, then one leading zero: "TEST 0123" becomes "0123"
    // and then "123". "TESTING" stays because no space follows TEST, and "00 7" loses just its
    // first zero.
    const std::pair<const char*, const char*> cases[] = {
        {"TEST 0123", "123.XML"},  {"test 0123", "123.XML"},   {"a/b\\c", "abc.XML"},
        {"0Flat 2", "Flat 2.XML"}, {"TESTING", "TESTING.XML"}, {"00 7", "0 7.XML"},
    };
    for (const auto& [description, name] : cases)
        EXPECT_EQ(XmlExportFileName(QString::fromUtf8(description)), QString::fromUtf8(name))
            << description;
}

TEST(XmlExportFilesTest, ExportAllWritesIntoTheFolderAndSkipsTheFlaggedDwelling) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // With true the list is ordered by key, so the dwellings are built in a different order from
    // the add calls below.
    BuildingList buildings(true, StringListDuplicates::Error);
    buildings.add(QStringLiteral("TEST 0123"), Dwelling());
    buildings.add(QStringLiteral("Heat pump"), Dwelling());
    buildings.add(QStringLiteral("Wall"), std::make_unique<TBuilding>());
    buildings.add(QStringLiteral("Scottish"), Dwelling(Countries::id_Scotland));
    // Positions do not match the add order, so the descriptions are taken from the keys; the file
    // names come from them.
    for (int i = 0; i < buildings.count(); ++i)
        buildings.object(i)->BuildingDescription = buildings.key(i);
    QStringList built;
    const XmlExportRun run =
        ExportAllDwellingsXml(buildings, folder.path(), [&](TSAP_V99_Dwelling& d) {
            built << d.BuildingDescription;
            EXPECT_TRUE(d.NeedsRecalc);
            // The run of this one finds the heat pump's plant size ratio too large.
            d.HeatPumpPlantSizeRatioTooLarge = d.BuildingDescription == QStringLiteral("Heat pump");
            return LodgementXmlResult{kDocument, {}};
        });
    EXPECT_TRUE(run.Error.isEmpty()) << run.Error.toStdString();
    // The heat pump is built yet missing from the written files, so the export has to read the
    // flag after the callback returns. The plain TBuilding never reaches the callback.
    EXPECT_EQ(built, (QStringList{"Heat pump", "Scottish", "TEST 0123"}));
    const QDir dir(folder.path());
    EXPECT_EQ(run.Written, (QStringList{dir.filePath("Scottish.XML"), dir.filePath("123.XML")}));
    // Written follows the list order, while entryList sorts by name and so puts 123.XML first.
    EXPECT_EQ(dir.entryList(QDir::Files), (QStringList{"123.XML", "Scottish.XML"}));
    // Scottish XML as written; other XML reformatted, its content the same.
    EXPECT_EQ(Bytes(dir.filePath("Scottish.XML")), kDocument);
    const QByteArray other = Bytes(dir.filePath("123.XML"));
    EXPECT_TRUE(other.contains("<A>1</A>"));
    EXPECT_TRUE(other.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

TEST(XmlExportFilesTest, AContradictoryOrientationEndsTheExport) {
    QTemporaryDir folder;
    BuildingList buildings(true, StringListDuplicates::Error);
    auto faced = Dwelling();
    faced->BuildingFaces = Orientations::id_N; // and no windows
    buildings.add(QStringLiteral("A"), std::move(faced));
    buildings.add(QStringLiteral("B"), Dwelling());
    int builds = 0;
    const XmlExportRun run =
        ExportAllDwellingsXml(buildings, folder.path(), [&](TSAP_V99_Dwelling&) {
            ++builds;
            return LodgementXmlResult{kDocument, {}};
        });
    EXPECT_EQ(run.Error, QStringLiteral("When all windows have \"unknown\" orientation, dwelling "
                                        "orientation must also be \"unknown\"."));
    // The orientation check ends the run before A is built, and B, next in the list, is not
    // reached either.
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(run.Written.isEmpty());
}
