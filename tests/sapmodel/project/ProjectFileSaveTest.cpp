/*
 * Saves projects and checks the bytes on disk, the files written beside them (backup, summary and
 * the list of saved files) and what a reload gives back. FillProject supplies a project with
 * content in its sections, and AddFake and AddGroup add buildings to a project that owns them.
 * Each test has its own temporary folder with the user data folder inside, so the list of saved
 * files starts out absent. One test forks and kills a process, so the file needs a POSIX system.
 */
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include "core/CoreGlobals.h"
#include "core/ProgramState.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/ProjectSummaryXml.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "tests/sapmodel/project/FakeBuildings.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/projectfile/ProjectFileLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Kind = FakeDwelling::Kind;
// An unbridged layer as the editor leaves it: its bridge follows its material.
constexpr auto Follows = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial;

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FakeDwelling& AddFake(TUvalueAndSAPProject& project, Kind kind, const QString& name) {
    auto dwelling = std::make_unique<FakeDwelling>(kind, name);
    // The reference is taken before the pointer is moved. The dwelling stays where it is on the
    // heap, so the reference holds for as long as the project keeps the building.
    FakeDwelling& added = *dwelling;
    project.Buildings->add(name, std::move(dwelling));
    return added;
}

TMultipleDwelling& AddGroup(TUvalueAndSAPProject& project, const QString& name,
                            std::initializer_list<TBuilding*> members) {
    auto group = std::make_unique<TMultipleDwelling>();
    group->BuildingDescription = name;
    group->HouseType = "Mid terrace";
    // The group gets plain pointers while the project's Buildings own the dwellings, so members
    // must already be in the same project. The key is left empty, which lets one dwelling be a
    // member twice.
    for (TBuilding* member : members)
        group->DwellingsCollection.addReference(QString(), member);
    TMultipleDwelling& added = *group;
    project.Buildings->add(name, std::move(group));
    return added;
}

// A project with something in every section this library writes.
void FillProject(TUvalueAndSAPProject& p) {
    p.ProjectDescription = "Harbour Row";
    p.ClientPhone = "01234 567890";
    p.TechAdvisorName = "A. Adviser";
    p.LocalRepQuantity = "12";
    for (std::size_t i = 0; i < 6; ++i) {
        p.Client[i] = QStringLiteral("Client %1").arg(i);
        p.ProjectStrs[i] = QStringLiteral("Site %1").arg(i);
        p.ProjectRepAndProductData[i] = QStringLiteral("Rep %1").arg(i);
    }
    p.ProjectDate = "5 May 2025";
    p.ProjectRef = "HR-1";
    p.ProjectRegion = static_cast<UValueRegions>(2);

    // One dwelling of each fake kind, so that a save goes through the writer of all three.
    FakeDwelling& old = AddFake(p, Kind::Sap970, "Cottage");
    old.area = 61.25;
    FakeDwelling& semi = AddFake(p, Kind::Sap2005, "Semi");
    semi.area = 88;
    semi.Country = Countries::id_Scotland;
    // The middle line equals the marker that ends a text block in the file, so written as it
    // stands it would cut the note short on loading.
    semi.note = "Line one\r\n{End of description}\r\nLine three";
    FakeDwelling& flat = AddFake(p, Kind::Sap2012, "Flat 1");
    flat.area = 52.5;
    AddGroup(p, "Row A", {&semi, &flat});
    // The same dwelling twice: both memberships must survive a reload.
    AddGroup(p, "Row B", {&flat, &flat});

    p.UvalueObjectsList.add("Wall", std::make_unique<TConstruction>("Wall", "Cavity wall"));
    p.UvalueObjectsList.add("Roof", std::make_unique<TConstruction>("Roof", "Pitched roof"));
    auto list = std::make_unique<TListOfLayers>("Insulation", "Choose a thickness");
    // A value other than 0, so that a reload shows whether this field is really carried through
    // the file.
    list->NoUsedReal3 = 1.5;
    list->LayersInThisList.add(
        "00000", std::make_unique<TLayer>(TLayerCreationArgs{.NewName = "Mineral wool",
                                                             .NewThickness = 100,
                                                             .Newlambda = 0.035,
                                                             .NewBridgeThickness = 100,
                                                             .NewBridgeThicknessFlag = Follows}));
    p.LayerLists.add("Insulation", std::move(list));

    auto water = std::make_unique<TWaterCalculation>("Flat water", "Flats");
    water->NumberOfOcupants = 2;
    // Two taps with equal values; the reload must give back two items and not fold them into one.
    for (int i = 0; i < 2; ++i) {
        auto tap = std::make_unique<TPlumbingItem>();
        tap->PlumbingType = PlumbingTypes::id_Tap_PlumbingType;
        tap->PlumbingRoom = "Kitchen";
        tap->PlumbingWaterUsage = 6;
        tap->PlumbingWaterQuatity = 1;
        water->AddPlumbingItem(std::move(tap));
    }
    p.WaterCalculationsObjectsList.add("Flat water", std::move(water));
    auto psi = std::make_unique<TPsivalueCalculation>("Eaves");
    psi->Length1 = 400;
    psi->UvalueOfElement1 = 0.18;
    p.PsiValueCalculationsObjectsList.add("Eaves", std::move(psi));
}

class ProjectFileSave : public ::testing::Test {
protected:
    // The temporary folder starts empty, so the user data folder has to be made before a save can
    // put its list there.
    void SetUp() override {
        RegisterFakeDwellingKinds();
        gCore.GlobalUserDataFolder = dir.filePath("user");
        QDir().mkpath(gCore.GlobalUserDataFolder);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(ProjectFileSave, SaveLoadSaveGivesTheSameFile) {
    TUvalueAndSAPProject project;
    FillProject(project);
    project.SetDirtyBit(true);
    project.SetIsNewFile(true);
    ASSERT_EQ(project.saveProjectFile(Path("a.CXP")), 0);
    EXPECT_FALSE(project.getDirtyBit());
    EXPECT_FALSE(project.IsNewFile);

    TUvalueAndSAPProject reloaded;
    ASSERT_EQ(reloaded.loadProjectFile(Path("a.CXP"), false, QString(), false), 0);
    ASSERT_EQ(reloaded.saveProjectFile(Path("b.CXP")), 0);
    // Equal bytes mean that nothing the writer puts out is lost or changed by the reader. This
    // includes the note: the dot added to its marker line by the first save must not be added
    // again by the second.
    EXPECT_EQ(Bytes(Path("a.CXP")), Bytes(Path("b.CXP")));

    EXPECT_TRUE(TestUser().messages().empty());

    EXPECT_TRUE(Bytes(Path("a.CXP")).startsWith("A.35\r\nCALVIXA.01\r\n01234 567890\r\n"));
    EXPECT_EQ(reloaded.TechAdvisorName, "A. Adviser");
    EXPECT_EQ(reloaded.ProjectRepAndProductData[5], "Rep 5");
    EXPECT_EQ(reloaded.Buildings->keys(),
              QStringList({"Cottage", "Flat 1", "Row A", "Row B", "Semi"}));
    const auto* semi = static_cast<FakeDwelling*>(reloaded.Buildings->objectOf("Semi"));
    // The writer adds a dot to a line that equals the end marker, and the reader leaves it in, so
    // the text comes back with that one difference.
    EXPECT_EQ(semi->note, "Line one\r\n{End of description}.\r\nLine three");
    EXPECT_EQ(semi->Country, Countries::id_Scotland);
    auto* rowB = dynamic_cast<TMultipleDwelling*>(reloaded.Buildings->objectOf("Row B"));
    ASSERT_EQ(rowB->DwellingsCollection.count(), 2);
    // Members are saved by name and found again on loading, so the group must point at the
    // reloaded project's own dwelling.
    EXPECT_EQ(rowB->DwellingsCollection.object(1), reloaded.Buildings->objectOf("Flat 1"));
    EXPECT_EQ(reloaded.UvalueObjectsList.keys(), QStringList({"Roof", "Wall"}));
    ASSERT_EQ(reloaded.LayerLists.count(), 1);
    EXPECT_EQ(reloaded.LayerLists.object(0)->NoUsedReal3, 1.5);
    EXPECT_EQ(reloaded.LayerLists.object(0)->LayersInThisList.object(0)->LayerName, "Mineral wool");
    EXPECT_EQ(reloaded.WaterCalculationsObjectsList.object(0)->PlumbingItems.count(), 2);
    EXPECT_EQ(reloaded.PsiValueCalculationsObjectsList.object(0)->UvalueOfElement1, 0.18);
}

TEST_F(ProjectFileSave, ThePreviousFileIsKeptAsBak) {
    TUvalueAndSAPProject project;
    const QString file = Path("p.CXP");
    project.ProjectDescription = "first";
    ASSERT_EQ(project.saveProjectFile(file), 0);
    // The first save has no earlier file to keep, so no backup appears.
    EXPECT_FALSE(QFileInfo::exists(Path("p.BAK")));
    const QByteArray first = Bytes(file);
    project.ProjectDescription = "second";
    ASSERT_EQ(project.saveProjectFile(file), 0);
    EXPECT_EQ(Bytes(Path("p.BAK")), first);
    const QByteArray second = Bytes(file);
    project.ProjectDescription = "third";
    ASSERT_EQ(project.saveProjectFile(file), 0);
    EXPECT_EQ(Bytes(Path("p.BAK")), second); // the older backup replaced

    gSapModel.makeBackupsOfProjectFiles = false;
    project.ProjectDescription = "fourth";
    ASSERT_EQ(project.saveProjectFile(file), 0);
    // With backups off the existing backup is neither replaced nor removed: it still holds
    // "second" while the file has moved on to "fourth".
    EXPECT_EQ(Bytes(Path("p.BAK")), second);
    EXPECT_TRUE(Bytes(file).contains("fourth"));
}

TEST_F(ProjectFileSave, ASaveFailingPartWayLeavesTheOldFileAndBackupWhole) {
    TUvalueAndSAPProject project;
    const QString file = Path("p.CXP");
    project.ProjectDescription = "first";
    ASSERT_EQ(project.saveProjectFile(file), 0);
    project.ProjectDescription = "second";
    ASSERT_EQ(project.saveProjectFile(file), 0);
    // Two saves have been made, so file and backup differ ("second" and "first") and a mix-up of
    // the two would show.
    const QByteArray saved = Bytes(file);
    const QByteArray backup = Bytes(Path("p.BAK"));

    // A building of a kind that nothing can write.
    ProgramState::resetAll();
    // The fakes are not registered again, so the dwelling added next has no writer and the save
    // fails after it has begun.
    RegisterSapModelBuildingKinds();
    AddFake(project, Kind::Sap2005, "House");
    // Set so that the checks below can tell a failed save, which must keep both flags, from one
    // that clears them.
    project.SetDirtyBit(true);
    project.SetIsNewFile(true);
    const int code = project.saveProjectFile(file);
    EXPECT_EQ(code, ProjectFileErrors::UnknownBuildingKind);
    ASSERT_EQ(TestUser().messageTexts().size(), 1);
    EXPECT_TRUE(TestUser().messageTexts()[0].startsWith(
        QStringLiteral("Error %1 saving file to disk.").arg(code)));
    EXPECT_EQ(Bytes(file), saved);
    EXPECT_EQ(Bytes(Path("p.BAK")), backup);
    EXPECT_TRUE(project.getDirtyBit());
    EXPECT_TRUE(project.IsNewFile);
    // The three are the project, its backup and the summary from the earlier saves. A temporary
    // file left by the failed save would make it four, and hidden ones are counted too. The user
    // data folder is a directory and does not count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3); // no leftovers

    // A folder that does not exist.
    TestUser().clear();
    EXPECT_NE(project.saveProjectFile(Path("none/p.CXP")), 0);
    EXPECT_EQ(TestUser().messageTexts().size(), 1);
}

TEST_F(ProjectFileSave, KilledWhileSavingLeavesTheOldOrTheNewProject) {
    const QString file = Path("k.CXP");
    {
        // A whole file exists before the first round, so a child killed before it has finished a
        // save still leaves something to load.
        TUvalueAndSAPProject project;
        project.ProjectDescription = "Project A";
        ASSERT_EQ(project.saveProjectFile(file), 0);
    }
    // The fixed seed gives the same series of delays on each run, though where in a save the kill
    // lands still depends on the machine.
    QRandomGenerator random(20260517);
    for (int round = 0; round < 100; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child inherits the registered kinds and the folder through the fork. It must not
        // leave this branch, or it would go on running the tests as a second process.
        if (child == 0) {
            // Saves the two projects in turn until it is killed.
            TUvalueAndSAPProject a;
            TUvalueAndSAPProject b;
            FillProject(a);
            a.ProjectDescription = "Project A";
            FillProject(b);
            b.ProjectDescription = "Project B";
            for (;;) {
                a.saveProjectFile(file);
                b.saveProjectFile(file);
            }
        }
        // Waits from 2 to just under 30 milliseconds, so the kills fall at different points of the
        // child's work.
        usleep(static_cast<useconds_t>(random.bounded(2000, 30000)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so nothing writes to the file while it is being read.
        waitpid(child, &status, 0);
        // A child that had ended by itself would have proved nothing about an interrupted save, so
        // the round fails in that case.
        ASSERT_TRUE(WIFSIGNALED(status));

        TUvalueAndSAPProject read;
        // A file cut off part way would give a code other than 0, so this checks that the file is
        // whole; the description then tells which of the two saves it came from.
        ASSERT_EQ(read.loadProjectFile(file, false, QString(), false), 0) << "round " << round;
        EXPECT_TRUE(read.ProjectDescription == "Project A" ||
                    read.ProjectDescription == "Project B")
            << read.ProjectDescription.toStdString();
    }
}

TEST_F(ProjectFileSave, SavedFilesListHasALineOnlyWithASecondRepresentativeLine) {
    const QString list = QDir(gCore.GlobalUserDataFolder).filePath("SavedFiles.TXT");
    TUvalueAndSAPProject project;
    project.ProjectDescription = "Quiet";
    ASSERT_EQ(project.saveProjectFile(Path("q.CXP")), 0);
    // This project has no representative texts, so the save succeeds without even creating the
    // list.
    EXPECT_FALSE(QFileInfo::exists(list));

    FillProject(project);
    ASSERT_EQ(project.saveProjectFile(Path("r.CXP")), 0);
    ASSERT_EQ(project.saveProjectFile(Path("s.CXP")), 0);
    const QList<QByteArray> lines = Bytes(list).split('\n');
    // Splitting at the line feed leaves an empty third part after the last line.
    ASSERT_EQ(lines.size(), 3); // two lines, each ended by CR LF
    const QList<QByteArray> fields = lines[0].trimmed().split('|');
    // Four fields come first, among them the path and the description, then six client, six
    // project and six representative texts: 4 + 18 = 22. The groups therefore start at 4, 10 and
    // 16, and the last field is 21.
    ASSERT_EQ(fields.size(), 22);
    EXPECT_EQ(fields[0], Path("r.CXP").toUtf8());
    EXPECT_EQ(fields[1], "Harbour Row");
    EXPECT_EQ(fields[4], "Client 0");
    EXPECT_EQ(fields[10], "Site 0");
    EXPECT_EQ(fields[21], "Rep 5");
    EXPECT_TRUE(lines[1].startsWith(Path("s.CXP").toUtf8()));

    // A save that fails adds no line: the list names only files that were saved.
    const QByteArray before = Bytes(list);
    // The folder is put back after the reset. Otherwise an unchanged list could simply mean that
    // the save was looking for it somewhere else.
    const QString userData = gCore.GlobalUserDataFolder;
    ProgramState::resetAll();
    RegisterSapModelBuildingKinds();
    gCore.GlobalUserDataFolder = userData;
    AddFake(project, Kind::Sap2005, "House"); // a kind that nothing can write now
    EXPECT_NE(project.saveProjectFile(Path("t.CXP")), 0);
    EXPECT_EQ(Bytes(list), before);
}

TEST_F(ProjectFileSave, SavedFilesListKeepsTheLastThousandLines) {
    const QString list = QDir(gCore.GlobalUserDataFolder).filePath("SavedFiles.TXT");
    QByteArray earlier;
    // 1005 old lines and the new one make 1006, so the six oldest must go and the list then starts
    // with number 7.
    for (int n = 1; n <= 1005; ++n)
        earlier += "earlier " + QByteArray::number(n) + "\r\n";
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(earlier);
    file.close();
    TUvalueAndSAPProject project;
    FillProject(project);
    ASSERT_EQ(project.saveProjectFile(Path("r.CXP")), 0);
    const QList<QByteArray> lines = Bytes(list).split('\n');
    ASSERT_EQ(lines.size(), 1001); // 1000 lines, each ended by CR LF
    // The split leaves the carriage return on each line. Index 998 is number 7 + 998 = 1005, and
    // the new line follows it at index 999.
    EXPECT_EQ(lines[0], "earlier 7\r");
    EXPECT_EQ(lines[998], "earlier 1005\r");
    EXPECT_TRUE(lines[999].startsWith(Path("r.CXP").toUtf8()));
}

TEST_F(ProjectFileSave, SummaryXmlEscapesItsTexts) {
    TUvalueAndSAPProject project;
    project.ProjectDescription = "Smith & Sons <\"Phase 2\">";
    FakeDwelling& flat = AddFake(project, Kind::Sap2012, "Flat <1> & \"2\"");
    // Markup characters in the name and in both summary texts, and a pound sign that takes two
    // bytes in UTF-8.
    flat.summary = {"£1,200 & 44%", "Level <4>", 4};
    AddFake(project, Kind::Sap2005, "Semi");
    AddFake(project, Kind::Sap970, "Cottage");
    ASSERT_EQ(project.saveProjectFile(Path("x.CXP")), 0);
    // The file starts with the UTF-8 byte order mark. Only the Sap2012 dwelling gets an element;
    // the other two are left out. The literal is split after the pound sign because the digit 1
    // would otherwise be read as part of the hex escape.
    const QByteArray golden =
        "\xEF\xBB\xBF"
        "<CalvixProject name=\"Smith &amp; Sons &lt;&quot;Phase 2&quot;&gt;\">\r\n"
        "<SAP990Dwelling>\r\n"
        "<Name>Flat &lt;1&gt; &amp; &quot;2&quot;</Name>\r\n"
        "<CSHReduction>\xC2\xA3"
        "1,200 &amp; 44%</CSHReduction>\r\n"
        "<CSHLevelString>Level &lt;4&gt;</CSHLevelString>\r\n"
        "<CSHLevel>4</CSHLevel>\r\n"
        "</SAP990Dwelling>\r\n"
        "</CalvixProject>\r\n";
    EXPECT_EQ(Bytes(Path("x.CXV")), golden);

    TUvalueAndSAPProject plain;
    plain.ProjectDescription = "Plain";
    AddFake(plain, Kind::Sap2005, "Semi");
    // The function returns the text without the byte order mark seen in the file. With no Sap2012
    // dwelling the outer element is still written, with nothing inside.
    EXPECT_EQ(ProjectSummaryXml(plain), "<CalvixProject name=\"Plain\">\r\n</CalvixProject>\r\n");
}

} // namespace
