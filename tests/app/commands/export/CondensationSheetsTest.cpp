/*
 * Checks the condensation workbook by writing it from the global project and reading the cells
 * back from the finished file. The fixture puts one climate zone and one ordinary place into the
 * global U-value database, and the tests add constructions to the project. The expected figures
 * come from running the same zone calculation on a separate copy, so the test also shows that the
 * export leaves the project's own construction as it was. Reading back needs an unzip program, and
 * without one the tests are skipped.
 */
#include "app/commands/export/CondensationSheets.h"

#include "core/seams/XlsxSpreadsheetSink.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/XlsxReadBack.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/products/EnvironmentalPresetRecord.h"
#include "uvalue/products/UvalueDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct LayerSpec {
    const char* Name;
    double R;
    double Z;
};

// A wall with the interior layers given from the outside in, calculated month by month.
std::unique_ptr<TConstruction> Wall(const QString& Name, const std::vector<LayerSpec>& Layers) {
    auto c = std::make_unique<TConstruction>(Name, QString());
    c->SetSurfRes(0.13, 0.04, -1, -1);
    c->Use2003CondensationMethod = false;
    // A new construction already has its two surface layers, so the given layers go in from
    // position 1, between them. Three specs therefore make five layers and one spec makes three.
    for (std::size_t i = 0; i < Layers.size(); ++i)
        c->AddLayer(static_cast<int>(i) + 1, false,
                    TLayer(TLayerCreationArgs{.NewName = QString::fromUtf8(Layers[i].Name),
                                              .NewResistance = Layers[i].R,
                                              .NewVpResT = Layers[i].Z}));
    return c;
}

// A cold climate zone ("~" names hold twelve temperatures, then twelve humidities).
QString ColdZone() {
    // The record has 29 fields: three leading ones, twelve temperatures, twelve humidities and two
    // closing zeros.
    QStringList fields = {"1", "0", "~CZ1 Cold coast"};
    for (int m = 0; m < 12; ++m)
        fields << (m < 3 || m > 9 ? "-2" : "10");
    for (int m = 0; m < 12; ++m)
        fields << "90";
    fields << "0"
           << "0";
    return fields.join(QLatin1Char('|'));
}

class CondensationSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (UnzipProgram().isEmpty())
            GTEST_SKIP() << "no unzip program";
        gUvalueDatabase.EnvironmentalConditionsList.add(ColdZone());
        // This entry has no "~CZ" name, so it must not get a row in the sheets.
        gUvalueDatabase.EnvironmentalConditionsList.add(QStringLiteral(
            "1|0|London|5|80|5|80|5|80|5|80|5|80|5|80|5|80|5|80|5|80|5|80|5|80|5|80|0|0"));
        m_path = m_folder.filePath(QStringLiteral("Condensation.xlsx"));
    }
    // The workbook is finished only when the sheets were written without error, and it must be
    // finished before a test reads it back. The error goes to the caller, since one test expects
    // it.
    QString write() {
        XlsxSpreadsheetSink sink(m_path);
        const QString error = WriteCondensationSheets(sink, GlobalProject());
        if (error.isEmpty()) {
            EXPECT_TRUE(sink.finish()) << sink.errorString().toStdString();
        }
        return error;
    }
    QTemporaryDir m_folder;
    QString m_path;
};

} // namespace

TEST_F(CondensationSheetsTest, OneSheetPerConstructionWithItsInterfacesAndZones) {
    auto five = Wall(QStringLiteral("Timber frame"),
                     {{"Sheathing", 0.1, 20}, {"Insulation", 2.5, 5}, {"Board", 0.23, 5}});
    // Taken before the pointer is moved into the list. The move passes on ownership but leaves the
    // object where it is, so the reference stays valid while the project holds the construction.
    TConstruction& original = *five;
    const ConditionArray conditionsBefore = original.ExtConditions;
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Timber frame"), std::move(five));
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Solid"),
                                          Wall(QStringLiteral("Solid"), {{"Brick", 0.5, 4}}));
    ASSERT_TRUE(write().isEmpty());

    // What the zone's calculation on its own copy gives.
    TConstruction expected(QStringLiteral("Timber frame"), QString());
    expected.Clone(original);
    // The cast limits the assignment to the TConstructionInputs part, on top of what Clone brings
    // over.
    static_cast<TConstructionInputs&>(expected) = original;
    CalculateForClimateZone(expected, EnvironmentalPresetRecord::Parse(ColdZone()));
    const TLayer& sheathing = *expected.ConstructionLayers.object(1);
    // Without condensation there would be no peak month or build-up to compare in row 21.
    ASSERT_GT(sheathing.PeakMonth, 0) << "the fixture should condense at the sheathing";

    // The sheets follow the construction list's order.
    const int timber = GlobalProject().UvalueObjectsList.indexOf(QStringLiteral("Timber frame"));
    // Sheets are numbered from 1 and list positions from 0.
    const auto cells = ReadSheet(UnzipProgram(), m_path, timber + 1);
    const auto value = [&](const char* Cell) { return cells.value(QLatin1String(Cell)).Value; };
    EXPECT_EQ(value("A2"), QStringLiteral("Name:"));
    EXPECT_EQ(value("B2"), QStringLiteral("Timber frame"));
    EXPECT_EQ(value("E5"), QStringLiteral("Vapour R"));
    EXPECT_EQ(value("A8"), QStringLiteral("1"));
    EXPECT_EQ(value("B9"), QStringLiteral("Sheathing"));
    EXPECT_EQ(value("A12"), QStringLiteral("5"));
    // L = 13: the source rows, then P = 15.
    EXPECT_EQ(value("A14"), QStringLiteral("Source of data"));
    EXPECT_EQ(value("B15"), QStringLiteral("From ISO 13788"));
    EXPECT_EQ(value("B16"), QStringLiteral("Database"));
    // The five layers fill rows 8 to 12, so L is the row after them. Counting from P = 15, the
    // interface title is in row P + 3 = 18, the interface names in 19, the column headings in 20
    // and the first zone in 21.
    EXPECT_EQ(value("C18"), QStringLiteral("Interfaces with condensation predicted"));
    EXPECT_EQ(value("C19"), QStringLiteral("Sheathing / Insulation"));
    // The interface blocks are four columns wide, so the first starts at C and the second at G.
    EXPECT_EQ(value("G19"), QStringLiteral("Insulation / Board"));
    EXPECT_EQ(value("F20"), QStringLiteral("Ma (g/m\u00b2)"));
    EXPECT_EQ(value("B20"), QStringLiteral("Zone"));
    // One zone row: the "~CZ" entry only, its name shown without "~".
    EXPECT_EQ(value("B21"), QStringLiteral("CZ1 Cold coast"));
    EXPECT_FALSE(cells.contains(QStringLiteral("B22")));
    EXPECT_EQ(value("C21"), ShortMonthName(sheathing.PeakMonth));
    // The sheet holds the build-up to five decimals, so the expected value is rounded the same
    // way: 0.123456 would become 0.12346.
    EXPECT_DOUBLE_EQ(value("D21").toDouble(), std::round(sheathing.PeakBuildup * 1e5) / 1e5);

    // The project's construction was not changed by the zone's run.
    EXPECT_EQ(original.ExtConditions, conditionsBefore);
    // Wall() never sets the occupancy, so a fresh construction gives the value it must still have.
    EXPECT_EQ(original.EnvironmentalOccupancy,
              TConstruction(QString(), QString()).EnvironmentalOccupancy);

    // A three-layer construction has no interface columns.
    const int solid = GlobalProject().UvalueObjectsList.indexOf(QStringLiteral("Solid"));
    const auto three = ReadSheet(UnzipProgram(), m_path, solid + 1);
    // The single given layer sits between the surface layers of rows 8 and 10, which puts L two
    // rows higher than for the timber wall.
    EXPECT_EQ(three.value(QStringLiteral("B9")).Value, QStringLiteral("Brick"));
    // L = 11, P = 13: the interface rows 17 and 18 hold only the zone column's heading.
    EXPECT_EQ(three.value(QStringLiteral("B18")).Value, QStringLiteral("Zone"));
    EXPECT_FALSE(three.contains(QStringLiteral("C17")));
    EXPECT_FALSE(three.contains(QStringLiteral("C18")));
    EXPECT_EQ(three.value(QStringLiteral("B19")).Value, QStringLiteral("CZ1 Cold coast"));
}

// Excel does not allow square brackets in sheet names. The message has to name the construction so
// that the user can find it.
TEST_F(CondensationSheetsTest, ASheetNameTheWorkbookRefusesEndsTheExport) {
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Wall [new]"),
                                          Wall(QStringLiteral("Wall [new]"), {{"Brick", 0.5, 4}}));
    const QString error = write();
    EXPECT_TRUE(error.contains(QStringLiteral("Wall [new]"))) << error.toStdString();
}
