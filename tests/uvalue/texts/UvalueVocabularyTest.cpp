/*
 * Pins down the numbers, names and yes/no rules that the U-value vocabulary gives for layers,
 * regions and building elements. Most tests walk a table of cases through one loop, and
 * SCOPED_TRACE tells which row failed, because the rows share the same assertion. The two folder
 * tests at the end depend on process-wide state instead: the user data folder in gCore and an
 * environment variable. The fallback test can only run while that folder is empty.
 */
#include "uvalue/texts/UvalueVocabulary.h"

#include "core/CoreGlobals.h"
#include "platform/ProgramFolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using R = UValueRegions;
using E = UElementTypes;

constexpr R kAllRegions[] = {R::id_UK_UvalueRegion,        R::id_Ireland_UvalueRegion,
                             R::id_Australia_UvalueRegion, R::id_NewZealand_UvalueRegion,
                             R::id_Asia_UvalueRegion,      R::id_MiddleEast_UvalueRegionz,
                             R::id_Europe_UvalueRegion};

// Restores an environment variable when the test ends.
class EnvironmentRestorer {
public:
    // Whether the variable was set is kept apart from its value, because an unset variable and one
    // set to nothing can both come back from qgetenv as an empty array.
    explicit EnvironmentRestorer(const char* name)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name)) {}
    // A variable that did not exist is removed again, not left behind as an empty one, so later
    // tests find the environment as it was.
    ~EnvironmentRestorer() {
        if (m_wasSet)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }
    // A copy would write the old value back a second time when it is destroyed, so copying is
    // ruled out.
    EnvironmentRestorer(const EnvironmentRestorer&) = delete;
    EnvironmentRestorer& operator=(const EnvironmentRestorer&) = delete;

private:
    // Just the pointer is kept, so the name must outlive this object; a string literal does.
    const char* m_name;
    bool m_wasSet;
    QByteArray m_value;
};

} // namespace

TEST(UvalueVocabulary, EnumerationOrdinalsAreTheStoredNumbers) {
    // Project files store these by number; a reordering would misread every file.
    EXPECT_EQ(static_cast<int>(LayerTypes::id_TapperedLayer), 17);
    // 20 is also the last ordinal that LayerTypeNames expects to have a name. A type added behind
    // it changes the error row for 21 there.
    EXPECT_EQ(static_cast<int>(LayerTypes::id_AuzSubfloorAirFilm), 20);
    EXPECT_EQ(static_cast<int>(UElementTypes::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz),
              11);
    EXPECT_EQ(static_cast<int>(ElementTypes::id_InternalCeiling), 19);
    EXPECT_EQ(static_cast<int>(UValueRegions::id_Europe_UvalueRegion), 6);
    EXPECT_EQ(static_cast<int>(SteelFrameAndRailLayerTypes::id_XPSLayerIndex), 4);
    // tuple_size_v reads the size from the type, so no array of 1024 elements is built for this
    // check.
    EXPECT_EQ(std::tuple_size_v<TBridgeReals>, 1024u);
    EXPECT_EQ(std::tuple_size_v<TMaterialArray>, 20u);
    EXPECT_EQ(std::tuple_size_v<ConditionArray>, 24u);
}

TEST(UvalueVocabulary, LayerTypeNames) {
    // Ordinals are plain ints so that the table can hold 21 and 255, which expect the error text.
    // The names are compared letter for letter, spaces and capitals included.
    const struct {
        int ordinal;
        const char* name;
    } cases[] = {
        {0, "Normal or Undefined"},
        {5, "UnVentedClearCavity"},
        {11, "Vented Clear Cavity"},
        {17, "Tappered Layer"},
        {18, "Vented Clear Cavity 6946:2007"},
        {20, "Auz Sub-floor Air Film"},
        {21, "Error in function LayerTypeToLayerTypeName"},
        {255, "Error in function LayerTypeToLayerTypeName"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ordinal);
        EXPECT_EQ(LayerTypeToLayerTypeName(static_cast<LayerTypes>(c.ordinal)),
                  QString::fromLatin1(c.name));
    }
}

TEST(UvalueVocabulary, RegionTests) {
    // The two predicates are not interchangeable: the Middle East has inward and outward values
    // without being Australasian. It also shares surface row 2 with Australia, while New Zealand
    // has row 3 to itself.
    const struct {
        R region;
        bool australasian;
        bool inwardOutward;
        int surfaceRow;
    } cases[] = {
        {R::id_UK_UvalueRegion, false, false, 1},
        {R::id_Ireland_UvalueRegion, false, false, 1},
        {R::id_Australia_UvalueRegion, true, true, 2},
        {R::id_NewZealand_UvalueRegion, true, true, 3},
        {R::id_Asia_UvalueRegion, false, false, 1},
        {R::id_MiddleEast_UvalueRegionz, false, true, 2},
        {R::id_Europe_UvalueRegion, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.region));
        EXPECT_EQ(IsAustralasianRegion(c.region), c.australasian);
        EXPECT_EQ(IsInwardOutwardRegion(c.region), c.inwardOutward);
        EXPECT_EQ(SurfaceResistanceRegionIndex(c.region), c.surfaceRow);
    }
}

TEST(UvalueVocabulary, UsesDirectionalResistance) {
    using L = LayerTypes;
    // The region decides first: with none, or with the UK, even a set mark gives false. In a
    // two-direction region the air surfaces and the loft space count without the mark, and a
    // normal layer needs it.
    const struct {
        std::optional<R> region;
        L layer;
        bool mark;
        bool expected;
    } cases[] = {
        {std::nullopt, L::id_ExtAirSurface, true, false},
        {R::id_UK_UvalueRegion, L::id_ExtAirSurface, true, false},
        {R::id_Asia_UvalueRegion, L::id_LoftSpace, false, false},
        {R::id_Australia_UvalueRegion, L::id_ExtAirSurface, false, true},
        {R::id_Australia_UvalueRegion, L::id_IntAirSurface, false, true},
        {R::id_MiddleEast_UvalueRegionz, L::id_LoftSpace, false, true},
        {R::id_MiddleEast_UvalueRegionz, L::id_Normal, false, false},
        {R::id_NewZealand_UvalueRegion, L::id_Normal, true, true},
        {R::id_NewZealand_UvalueRegion, L::id_UnVentedClearCavityz, false, false},
    };
    for (const auto& c : cases) {
        // A missing region is printed as -1, which no enumerator used here has.
        SCOPED_TRACE(::testing::Message() << "region " << (c.region ? int(*c.region) : -1)
                                          << " layer " << int(c.layer) << " mark " << c.mark);
        EXPECT_EQ(UsesDirectionalResistance(c.region, c.layer, c.mark), c.expected);
    }
}

TEST(UvalueVocabulary, PitchFactor) {
    // The cosine of 30 degrees, about 0.866, is taken from the square root so that the expected
    // value does not come from a cosine call.
    const double cos30 = std::sqrt(3.0) / 2.0;
    // A normal layer in Australia ignores the pitch: 45 degrees still gives 1, where New Zealand
    // and the UK use the cosine.
    EXPECT_DOUBLE_EQ(PitchFactor(LayerTypes::id_Normal, R::id_Australia_UvalueRegion, 45.0), 1.0);
    EXPECT_DOUBLE_EQ(PitchFactor(LayerTypes::id_Normal, R::id_NewZealand_UvalueRegion, 30.0),
                     cos30);
    EXPECT_DOUBLE_EQ(PitchFactor(LayerTypes::id_LoftSpace, R::id_UK_UvalueRegion, 30.0), cos30);
    EXPECT_DOUBLE_EQ(PitchFactor(LayerTypes::id_Normal, R::id_UK_UvalueRegion, 0.0), 1.0);
    // Pi/2 has no exact double, so the cosine comes out near 6e-17. EXPECT_DOUBLE_EQ against 0
    // would reject that, hence the absolute tolerance.
    EXPECT_NEAR(PitchFactor(LayerTypes::id_Normal, R::id_UK_UvalueRegion, 90.0), 0.0, 1e-15);
}

TEST(UvalueVocabulary, AirGapLevel) {
    // A threshold belongs to the level above it: 0.0049 is level 0 and 0.005 is level 1; 0.0249 is
    // still 1 and 0.025 is 2.
    const struct {
        double deltaU;
        int level;
    } cases[] = {
        {0.0, 0}, {0.0049, 0}, {0.005, 1}, {0.0249, 1}, {0.025, 2}, {0.04, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deltaU);
        EXPECT_EQ(AirGapLevel(c.deltaU), c.level);
    }
}

TEST(UvalueVocabulary, RoundUvalue) {
    // Plain rounding of value times 100 is not enough: 1.005 * 100 gives 100.49999999999999 and
    // would end as 1.00 instead of 1.01. The lift that corrects this must stay tiny, since 0.28549
    // to three decimals still has to give 0.285.
    const struct {
        bool threeDecimals;
        double value;
        double expected;
    } cases[] = {
        // Exact halves on paper, held just below the half in binary.
        {false, 0.285, 0.29},
        {false, 1.005, 1.01},
        {true, 0.2855, 0.286},
        // Just below and just above the half.
        {false, 0.2849, 0.28},
        {false, 0.2851, 0.29},
        {true, 0.2854, 0.285},
        {true, 0.28549, 0.285},
        {true, 0.28551, 0.286},
        {false, 0.0, 0.0},
        // Negative corrections round by magnitude.
        {false, -0.285, -0.29},
        {false, -0.284, -0.28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << (c.threeDecimals ? " to 3" : " to 2"));
        EXPECT_DOUBLE_EQ(RoundUvalue(c.threeDecimals, c.value), c.expected);
    }
}

TEST(UvalueVocabulary, CategoryMatchesRegion) {
    const R aus = R::id_Australia_UvalueRegion;
    const R uk = R::id_UK_UvalueRegion;
    const R nz = R::id_NewZealand_UvalueRegion;
    // Without the switches a category matches its own region, and New Zealand categories also
    // match a UK project, though not an Australian one. Any other pair needs showAll and system
    // together; either alone gives false.
    const struct {
        R category;
        R project;
        bool showAll;
        bool system;
        bool expected;
    } cases[] = {
        {uk, uk, false, false, true},   {aus, aus, false, false, true},
        {nz, uk, false, false, true},   {aus, uk, false, false, false},
        {uk, aus, false, false, false}, {nz, aus, false, false, false},
        {aus, uk, true, false, false},  {aus, uk, false, true, false},
        {aus, uk, true, true, true},    {uk, aus, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.category) << " " << int(c.project) << " "
                                          << c.showAll << " " << c.system);
        EXPECT_EQ(CategoryMatchesRegion(c.category, c.project, c.showAll, c.system), c.expected);
    }
}

TEST(UvalueVocabulary, ElementGroups) {
    // The groups overlap but differ. Each ground element here is also floor ordered, even the
    // basement wall, while id_UFloor is floor ordered without being a ground element. Of the two
    // BRE443 roofs only the one insulated at the rafter counts as pitched.
    const struct {
        E element;
        bool floorOrdered;
        bool ground;
        bool pitched;
    } cases[] = {
        {E::id_UndefinedUElementType, false, false, false},
        {E::id_UFlatRoof, false, false, false},
        {E::id_UWall, false, false, false},
        {E::id_UFloor, true, false, false},
        {E::id_UPitchedRoofz, false, false, true},
        {E::id_UCathRoof, false, false, false},
        {E::id_USuspendedGroundFloor, true, true, false},
        {E::id_USolidGroundFloorz, true, true, false},
        {E::id_BasementWall, true, true, false},
        {E::id_BasementFloor, true, true, false},
        {E::id_BRE443PitchedRoofInsulationAtCeilingz, false, false, false},
        {E::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.element));
        EXPECT_EQ(IsFloorOrderedElement(c.element), c.floorOrdered);
        EXPECT_EQ(IsGroundElement(c.element), c.ground);
        EXPECT_EQ(IsPitchedElement(c.element), c.pitched);
    }
}

TEST(UvalueVocabulary, DatabaseFolderIsTheUserDataFolder) {
    // The folder is set without a trailing slash and comes back with one, so a file name can be
    // appended directly.
    gCore.GlobalUserDataFolder = QStringLiteral("/home/assessor/Calvix data");
    EXPECT_EQ(DatabaseFolder(), QStringLiteral("/home/assessor/Calvix data/"));
}

TEST(UvalueVocabulary, DatabaseFolderFallsBackToTheProgramDataFolder) {
    // A user data folder that is set would be returned first, as in the test above, and the
    // fallback would never be reached.
    ASSERT_TRUE(gCore.GlobalUserDataFolder.isEmpty());
    // Must stand before the first qputenv, or it would save the test's own value. Its destructor
    // also runs when an ASSERT below leaves the test early.
    EnvironmentRestorer restore("CALVIX_DATA_DIR");
    QTemporaryDir dataDir;
    ASSERT_TRUE(dataDir.isValid());
    qputenv("CALVIX_DATA_DIR", dataDir.path().toLocal8Bit());
    EXPECT_EQ(DatabaseFolder(), dataDir.path() + u'/');

    // Whatever the program data folder is, it is never the current folder's
    // bare file names.
    qunsetenv("CALVIX_DATA_DIR");
    // Without the variable the result depends on the machine, so it is compared with what
    // ProgramFolders reports and otherwise only has to be absolute.
    const QString folder = DatabaseFolder();
    EXPECT_EQ(folder, ProgramFolders::ProgramDataFolder() + u'/');
    EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
}
