/*
 * Loads project files built line by line and checks what reaches the project, on a plain load and
 * on a merge. FileOfVersion puts together the sections that a version holds, and the fixture's
 * Load writes them to a temporary folder and reads them into the shared project. Tests of failing
 * and merging loads first fill that project through GiveWork, then look at what is still there.
 * Messages and progress windows are recorded by a scripted user, which has to be cleared between
 * loads whose messages are counted separately.
 */
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include "core/ProgramState.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "tests/sapmodel/project/FakeBuildings.h"
#include "tests/sapmodel/project/ProjectFileFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/projectfile/ProjectFileLines.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kNotAProjectFile =
    "This file is not an Calvix Project file or was produced by an incompatible version.";

// A variable layer list record without layers.
QStringList FixtureLayerList(const QString& Name) {
    // Name, number of layers, description, help. The load does not keep the description:
    // ListDescription comes out equal to the name. After these come 25 filler lines, five each of
    // empty text, real, integer, TRUE and FALSE.
    QStringList lines{Name, "0", "ignored description", "help"};
    lines << ""
          << ""
          << ""
          << ""
          << "";
    for (int i = 0; i < 5; ++i)
        lines << " 0.00000000000000E+0000";
    for (int i = 0; i < 5; ++i)
        lines << "0";
    for (int i = 0; i < 5; ++i)
        lines << "TRUE";
    for (int i = 0; i < 5; ++i)
        lines << "FALSE";
    return lines;
}

// A file of the version with the sections it holds: two SAP 2005 dwellings (kind lines from
// version 5, else SAP 9.70 ones), no constructions, a group of both (from 18), a layer list
// (from 20), a water calculation (from 26) and a psi calculation (from 35).
FixtureFile FileOfVersion(int Version) {
    const QString dwellingKind = Version >= 5 ? "2" : QString();
    FixtureFile file;
    // The count covers the entries that follow, so from version 5 it is 3: two dwellings and the
    // group's kind line. Before version 5 there are no kind lines and no group, which leaves 2.
    file << FixtureHeader(Version, "Old project") << (Version >= 5 ? "3" : "2");
    for (const QString& name : {QString("House"), QString("Flat")}) {
        if (Version >= 5)
            file << dwellingKind;
        file << FixtureDwelling(name);
    }
    if (Version >= 5)
        file << "3"; // the group's kind line
    file << "0";     // constructions
    // The buildings are listed a second time by kind only: the count 3, then 2 and 2 for the
    // dwellings and 3 for the group, whose record follows its kind. It has to come after the
    // dwellings, since the group names them as members.
    if (Version >= 18)
        file << "3"
             << "2"
             << "2"
             << "3" << FixtureGroup("Terrace", {"house", "Flat", "Nobody"});
    if (Version >= 20)
        file << "1" << FixtureLayerList("Insulation");
    if (Version >= 26)
        file << "WaterCalculationsObjectsList.Count"
             << "1" << FixtureWater("Flat water");
    if (Version >= 35)
        file << "PsiValueCalculationsObjectsList.Count"
             << "1" << FixturePsi("Eaves");
    return file;
}

class ProjectFileRead : public ::testing::Test {
protected:
    // The dwelling kinds in these files have a reader only after this call; without it a load ends
    // in UnknownBuildingKind.
    void SetUp() override { RegisterFakeDwellingKinds(); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Writes the file to one fixed path, replacing that of an earlier call, and loads it without a
    // progress window. The search text names a single construction to merge; empty means the whole
    // file.
    int Load(const FixtureFile& file, bool merging = false, const QString& search = QString()) {
        return project.loadProjectFile(file.save(Path("p.CXP")), merging, search, false);
    }

    QTemporaryDir dir;
    TUvalueAndSAPProject project;
};

TEST_F(ProjectFileRead, CurrentVersionWithEverySection) {
    // Both flags are set beforehand so that finding them false at the end shows the load cleared
    // them.
    project.SetDirtyBit(true);
    project.SetIsNewFile(true);
    ASSERT_EQ(Load(FileOfVersion(35)), 0);
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_EQ(project.ProjectDescription, "Old project");
    EXPECT_EQ(project.ClientPhone, "c1");
    EXPECT_EQ(project.LocalRepQuantity, "c21");
    EXPECT_EQ(project.Client[0], "t1");
    // Client and project texts alternate, so t1 and t2 are the first of each; t18 closes the 18
    // texts as the last of the six representative entries.
    EXPECT_EQ(project.ProjectStrs[0], "t2");
    EXPECT_EQ(project.ProjectRepAndProductData[5], "t18");
    EXPECT_EQ(project.ProjectRef, "Ref 7");
    EXPECT_EQ(static_cast<int>(project.ProjectRegion), 2);
    // Keys come back in sorted order, not in the file's order of House, Flat, Terrace.
    EXPECT_EQ(project.Buildings->keys(), QStringList({"Flat", "House", "Terrace"}));
    auto* group = dynamic_cast<TMultipleDwelling*>(project.Buildings->objectOf("Terrace"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->PlotNumber, "Plot 9");
    EXPECT_TRUE(group->isDirty); // no totals in the file
    // Members found without regard to case; a name of no building is skipped.
    ASSERT_EQ(group->DwellingsCollection.count(), 2);
    // The file says "house". Three names are given and two members result, because "Nobody"
    // matches no building.
    EXPECT_EQ(group->DwellingsCollection.object(0), project.Buildings->objectOf("House"));
    EXPECT_EQ(group->DwellingsCollection.key(0), "");
    EXPECT_EQ(project.LayerLists.keys(), QStringList{"Insulation"});
    EXPECT_EQ(project.LayerLists.object(0)->ListDescription, "Insulation");
    EXPECT_EQ(project.LayerLists.object(0)->AdditionalHelp, "help");
    ASSERT_EQ(project.WaterCalculationsObjectsList.count(), 1);
    const TWaterCalculation& water = *project.WaterCalculationsObjectsList.object(0);
    EXPECT_EQ(water.WaterCalculationDescription, "Water of Flat water");
    EXPECT_EQ(water.NumberOfOcupants, 3);
    ASSERT_EQ(water.PlumbingItems.count(), 1);
    EXPECT_EQ(water.PlumbingItems.object(0)->PlumbingWaterQuatity, 2);
    EXPECT_EQ(water.PlumbingItems.object(0)->PlumbingRoom, "Bathroom");
    ASSERT_EQ(project.PsiValueCalculationsObjectsList.count(), 1);
    EXPECT_EQ(project.PsiValueCalculationsObjectsList.object(0)->Length2, 600);
    EXPECT_FALSE(project.getDirtyBit());
    EXPECT_FALSE(project.IsNewFile);
}

TEST_F(ProjectFileRead, ProgressShowsTheDwellingsAndCalculations) {
    ASSERT_EQ(
        project.loadProjectFile(FileOfVersion(35).save(Path("p.CXP")), false, QString(), true), 0);
    ASSERT_EQ(TestUser().progressWindows().size(), 1u);
    const auto& window = TestUser().progressWindows().front();
    // Dwellings and psi calculations show their names and water calculations their description.
    // The group and the layer list put up no message.
    EXPECT_EQ(window.messages, QStringList({"House", "Flat", "Water of Flat water", "Eaves"}));
    EXPECT_TRUE(window.closed);
    EXPECT_TRUE(TestUser().messages().empty());
    // Without ShowProgress no window.
    TestUser().clear();
    ASSERT_EQ(Load(FileOfVersion(35)), 0);
    EXPECT_TRUE(TestUser().progressWindows().empty());
}

TEST_F(ProjectFileRead, OlderVersionsHoldFewerSections) {
    // Differs from the 2 that the fixture header writes, so the region shows whether it came from
    // the file or from this default.
    gUvalue.DefaultUvalueRegionID = 3;
    // The rows sit at the versions where a section begins, with the version just before some of
    // them: 6 and 7 for the contacts, 17 and 18 for the group, 32 and 33 for the region. Version
    // 35, the first with psi calculations, has its own test.
    const struct {
        int version;
        bool contacts, region, group, layerList, water, psi;
        BuildingTypes dwellingKind;
    } rows[] = {
        {4, false, false, false, false, false, false, BuildingTypes::id_Dwelling},
        {6, false, false, false, false, false, false, BuildingTypes::id_SAP_V98_Dwellingz},
        {7, true, false, false, false, false, false, BuildingTypes::id_SAP_V98_Dwellingz},
        {17, true, false, false, false, false, false, BuildingTypes::id_SAP_V98_Dwellingz},
        {18, true, false, true, false, false, false, BuildingTypes::id_SAP_V98_Dwellingz},
        {20, true, false, true, true, false, false, BuildingTypes::id_SAP_V98_Dwellingz},
        {26, true, false, true, true, true, false, BuildingTypes::id_SAP_V98_Dwellingz},
        {32, true, false, true, true, true, false, BuildingTypes::id_SAP_V98_Dwellingz},
        {33, true, true, true, true, true, false, BuildingTypes::id_SAP_V98_Dwellingz},
        {34, true, true, true, true, true, false, BuildingTypes::id_SAP_V98_Dwellingz},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        // A fresh project for each row, so nothing read from one version can pass for content of
        // the next.
        TUvalueAndSAPProject read;
        ASSERT_EQ(read.loadProjectFile(FileOfVersion(row.version).save(Path("old.CXP")), false,
                                       QString(), false),
                  0);
        EXPECT_EQ(read.ClientPhone, row.contacts ? "c1" : "");
        EXPECT_EQ(read.ProjectDescription, "Old project");
        EXPECT_EQ(static_cast<int>(read.ProjectRegion), row.region ? 2 : 3);
        // Versions 6, 7 and 17 announce three buildings, one of them by the group's kind line
        // alone. No group record follows, so the load must accept that line and still end with two
        // buildings.
        EXPECT_EQ(read.Buildings->count(), row.group ? 3 : 2);
        EXPECT_EQ(read.Buildings->objectOf("House")->BuildingType, row.dwellingKind);
        EXPECT_EQ(read.LayerLists.count(), row.layerList ? 1 : 0);
        EXPECT_EQ(read.WaterCalculationsObjectsList.count(), row.water ? 1 : 0);
        EXPECT_EQ(read.PsiValueCalculationsObjectsList.count(), row.psi ? 1 : 0);
    }
    EXPECT_TRUE(TestUser().messages().empty());
}

// An open project with work of its own, which a failed or merged read must keep.
void GiveWork(TUvalueAndSAPProject& project) {
    project.ProjectDescription = "Mine";
    // House, Insulation, Flat water and Eaves are also the names used by FileOfVersion, so merging
    // such a file gives a name clash in each of these four collections.
    project.Buildings->add("House",
                           std::make_unique<FakeDwelling>(FakeDwelling::Kind::Sap2005, "House"));
    project.LayerLists.add("Insulation", std::make_unique<TListOfLayers>("Insulation", ""));
    project.WaterCalculationsObjectsList.add(
        "Flat water", std::make_unique<TWaterCalculation>("Flat water", "mine"));
    project.PsiValueCalculationsObjectsList.add("Eaves",
                                                std::make_unique<TPsivalueCalculation>("Eaves"));
    project.SetDirtyBit(true);
}

// Compares names, description and the dirty flag. An entry added, renamed or lost shows up in the
// keys; the contents of the entries are not compared.
void ExpectUntouched(const TUvalueAndSAPProject& project) {
    EXPECT_EQ(project.ProjectDescription, "Mine");
    EXPECT_EQ(project.Buildings->keys(), QStringList{"House"});
    EXPECT_EQ(project.LayerLists.keys(), QStringList{"Insulation"});
    EXPECT_EQ(project.WaterCalculationsObjectsList.keys(), QStringList{"Flat water"});
    EXPECT_EQ(project.PsiValueCalculationsObjectsList.keys(), QStringList{"Eaves"});
    EXPECT_TRUE(project.getDirtyBit());
}

TEST_F(ProjectFileRead, NotAProjectFileOrANewerOneLeavesTheProjectAlone) {
    GiveWork(project);
    FixtureFile wrongSignature = FileOfVersion(35);
    wrongSignature.lines[1] = "KIVSAPA.01";
    FixtureFile newer = FileOfVersion(35);
    newer.lines[0] = "A.36";
    FixtureFile noVersion = FileOfVersion(35);
    noVersion.lines[0] = "A.x5";
    for (const FixtureFile* file : {&wrongSignature, &newer, &noVersion}) {
        // Version and signature are checked for a merge as well, and the user gets the plain
        // message without a code or line. Clearing first keeps the count at one message per load.
        for (bool merging : {false, true}) {
            TestUser().clear();
            EXPECT_EQ(Load(*file, merging), ProjectFileErrors::NotAProjectFile);
            EXPECT_EQ(TestUser().messageTexts(), QStringList{kNotAProjectFile});
            ExpectUntouched(project);
        }
    }
}

TEST_F(ProjectFileRead, AFileThatFailsLeavesTheProjectAloneAndNamesCodeAndLine) {
    GiveWork(project);
    FixtureFile truncated = FileOfVersion(35);
    // The cut falls inside the psi record, the last section. By then all other sections have been
    // read, so an untouched project shows that nothing is handed over before the whole file is
    // read.
    truncated.lines.resize(truncated.lines.size() - 10);
    FixtureFile badNumber = FileOfVersion(35);
    badNumber.lines[FixtureHeader(35, "").size()] = "three";
    FixtureFile unknownKind = FileOfVersion(35);
    unknownKind.lines[FixtureHeader(35, "").size() + 1] = "9";
    FixtureFile trailing = FileOfVersion(35);
    // The empty line after the last record is passed over; the error names the line with text,
    // which is the last one of the file. For the truncated file the line named is the first one
    // that is absent, hence size plus one.
    trailing.lines.push_back("");
    trailing.lines.push_back("left over");
    const struct {
        const FixtureFile* file;
        int code;
        int line;
    } rows[] = {
        {&truncated, ProjectFileErrors::UnexpectedEnd, int(truncated.lines.size()) + 1},
        {&badNumber, ProjectFileErrors::InvalidNumber, int(FixtureHeader(35, "").size()) + 1},
        {&unknownKind, ProjectFileErrors::UnknownBuildingKind,
         int(FixtureHeader(35, "").size()) + 2},
        {&trailing, ProjectFileErrors::ContentAfterEnd, int(trailing.lines.size())},
    };
    for (const auto& row : rows) {
        TestUser().clear();
        EXPECT_EQ(Load(*row.file), row.code);
        const QStringList texts = TestUser().messageTexts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Error %1 loading Calvix Project file from "
                                                       "disk. Calculation results will be "
                                                       "unreliable.")
                                            .arg(row.code)))
            << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(QStringLiteral("line %1").arg(row.line)))
            << texts[0].toStdString();
        ExpectUntouched(project);
    }
    TestUser().clear();
    // A file that cannot be opened also gives one message and a code other than 0; the test leaves
    // open which code.
    EXPECT_NE(project.loadProjectFile(Path("missing.CXP"), false, QString(), false), 0);
    EXPECT_EQ(TestUser().messageTexts().size(), 1);
    ExpectUntouched(project);
}

TEST_F(ProjectFileRead, AKindWithoutAReaderFailsTheLoad) {
    // Undoes the registration made in SetUp. The library's own kinds are then registered again
    // without the fakes, so kind 2 has no reader.
    ProgramState::resetAll(); // no kinds registered
    RegisterSapModelBuildingKinds();
    EXPECT_EQ(Load(FileOfVersion(35)), ProjectFileErrors::UnknownBuildingKind);
    EXPECT_TRUE(TestUser().messageTexts().at(0).contains("kind 2 cannot be read"));
}

TEST_F(ProjectFileRead, MergingKeepsWhatTheUserHasAndBindsGroupsToTheFilesDwellings) {
    GiveWork(project);
    ASSERT_EQ(Load(FileOfVersion(35), true), 0);
    EXPECT_EQ(project.ProjectDescription, "Mine");
    EXPECT_EQ(project.Buildings->keys(),
              QStringList({"Flat", "House", "Merged in - 1 House", "Terrace"}));
    // The new name goes into the building's own description as well as its key, so the two stay
    // equal.
    TBuilding* mergedHouse = project.Buildings->objectOf("Merged in - 1 House");
    EXPECT_EQ(mergedHouse->BuildingDescription, "Merged in - 1 House");
    auto* group = dynamic_cast<TMultipleDwelling*>(project.Buildings->objectOf("Terrace"));
    ASSERT_EQ(group->DwellingsCollection.count(), 2);
    // Both the user's House and the file's dwelling would answer to "house". The group has to hold
    // the dwelling it was saved with, now renamed, and not the user's. "Flat" had no clash and
    // keeps its name.
    EXPECT_EQ(group->DwellingsCollection.object(0), mergedHouse);
    EXPECT_EQ(group->DwellingsCollection.object(1), project.Buildings->objectOf("Flat"));
    EXPECT_EQ(project.LayerLists.keys(), QStringList({"Insulation", "Merged in - 1 Insulation"}));
    EXPECT_EQ(project.WaterCalculationsObjectsList.keys(),
              QStringList({"Flat water", "Merged in - 1 Flat water"}));
    // As with buildings, the calculation's own name follows the new key.
    EXPECT_EQ(project.WaterCalculationsObjectsList.object(1)->WaterCalculationName,
              "Merged in - 1 Flat water");
    EXPECT_EQ(project.PsiValueCalculationsObjectsList.keys(),
              QStringList({"Eaves", "Merged in - 1 Eaves"}));
    EXPECT_TRUE(project.getDirtyBit()); // left as it was
}

TEST_F(ProjectFileRead, NamesTakenWithinOneFileAreRenamedNotDropped) {
    FixtureFile file;
    // The three buildings have names that differ at most in case, and this is a plain load into an
    // empty project, so the clashes arise inside the file itself.
    file << FixtureHeader(35, "Clash") << "3"
         << "4" << FixtureDwelling("Plot 1") << "4" << FixtureDwelling("PLOT 1") << "3"
         << "0"
         << "2"
         << "4"
         << "3" << FixtureGroup("Plot 1", {"PLOT 1"});
    file << "0"
         << "WaterCalculationsObjectsList.Count"
         << "0"
         << "PsiValueCalculationsObjectsList.Count"
         << "0";
    ASSERT_EQ(Load(file), 0);
    // The first dwelling keeps its name. "PLOT 1" clashes with it regardless of case and gets
    // number 1. For the group, number 1 would give "Merged in - 1 Plot 1", which again differs
    // from a taken key only in case, so it gets number 2.
    EXPECT_EQ(project.Buildings->keys(),
              QStringList({"Merged in - 1 PLOT 1", "Merged in - 2 Plot 1", "Plot 1"}));
    auto* group =
        dynamic_cast<TMultipleDwelling*>(project.Buildings->objectOf("Merged in - 2 Plot 1"));
    ASSERT_TRUE(group);
    // The member name "PLOT 1" leads to the second dwelling under its new name, not to the first
    // one, whose name equals it apart from case.
    EXPECT_EQ(group->DwellingsCollection.object(0),
              project.Buildings->objectOf("Merged in - 1 PLOT 1"));
}

TEST_F(ProjectFileRead, MergingOneConstructionAddsNoListsOrCalculations) {
    GiveWork(project);
    FixtureFile file;
    // The names here differ from those of GiveWork, so a list or calculation wrongly added would
    // appear as an extra key.
    file << FixtureHeader(35, "Other") << "0"
         << "0"
         << "0"
         << "1" << FixtureLayerList("Other list") << "WaterCalculationsObjectsList.Count"
         << "1" << FixtureWater("Other water") << "PsiValueCalculationsObjectsList.Count"
         << "1" << FixturePsi("Other psi");
    // The search text limits the merge to the construction "Wall". The file holds no
    // constructions, and the load still returns 0.
    ASSERT_EQ(Load(file, true, "Wall"), 0);
    ExpectUntouched(project);
}

TEST_F(ProjectFileRead, TextBlocksSpanLines) {
    FixtureFile file;
    // The note's three lines stand between the dwelling's country and the end marker; the middle
    // one is empty and must not be taken for the end of the text.
    file << FixtureHeader(35, "Notes") << "1"
         << "2" << FixtureDwelling("House", "60.5", {"first", "", "third"}) << "0"
         << "1"
         << "2"
         << "0"
         << "WaterCalculationsObjectsList.Count"
         << "0"
         << "PsiValueCalculationsObjectsList.Count"
         << "0";
    ASSERT_EQ(Load(file), 0);
    const auto* house = static_cast<FakeDwelling*>(project.Buildings->objectOf("House"));
    // Lines are joined by CR LF with none after the last, and the end marker is not part of the
    // text.
    EXPECT_EQ(house->note, "first\r\n\r\nthird");
    EXPECT_EQ(house->area, 60.5);
}

} // namespace
