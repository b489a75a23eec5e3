// LarkwayGetSAP on a Larkway fixture file: the output path by the "calcs\in\" rule, the saved
// project and the results; two calls leave two dwellings; an unreadable file saves nothing; a
// project at the 200-building limit is left alone.

#include "app/automation/object/AutomationMethods.h"
#include "app/automation/object/LarkwayOutputName.h"
#include "app/commands/InsertCommands.h"
#include "core/CoreGlobals.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/imports/TextImportLines.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/ProjectTreeSelection.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/HeatingTablesReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFixture = QStringLiteral(CALVIX_LARKWAY_FIXTURES "/gas-combi.txt");

// Runs the method on copies of one fixture file in a temporary folder, so that the project files
// it saves beside them vanish with the folder.
class LarkwayGetSAP : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSapModelBuildingKinds();
        RegisterSap2005BuildingKinds();
        RegisterSap2012BuildingKinds();
        // The dwellings cannot be tested without the heating tables; if loading fails, the fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_TRUE(LoadHeatingTables().ok());
        gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
        gCore.GlobalUserDataFolder = folder.path();
    }

    // The fixture copied to the path (below the temporary folder), folders made.
    QString Input(const QString& RelativePath) {
        const QString path = folder.filePath(RelativePath);
        // Only the input's own folder is made. A "calcs/out" folder is up to the test, and one
        // test relies on its absence.
        QDir().mkpath(QFileInfo(path).path());
        // copy() does not overwrite and its result is not looked at, so each test should use a
        // name once.
        QFile::copy(kFixture, path);
        return path;
    }

    AutomationCallResult Run(const QString& InputFileName) {
        return CallAutomationMethod(object, *FindAutomationMethod(QStringLiteral("LarkwayGetSAP")),
                                    AutomationArguments({{"InputFileName", InputFileName}}));
    }
    // Gives the value with its type, so that a test can ask for the number 0 and not just for a
    // text.
    static QVariant Output(const AutomationCallResult& Result, const char* Name) {
        for (const auto& [name, value] : Result.Outputs)
            if (name == QLatin1String(Name))
                return value;
        return {};
    }

    QTemporaryDir folder;
    TCalvixObject object;
};

TEST(LarkwayOutputName, CalcsInBecomesCalcsOutWhateverTheCase) {
    struct Row {
        const char* Input;
        const char* Folder;
        const char* Project;
    };
    // The match ignores case but always writes "calcs" and "out" in small letters, and it works
    // with either kind of slash. The slash after "in" is part of the match, which is why
    // "calcs/inner/" stays as it is.
    const Row rows[] = {
        {"C:\\jobs\\calcs\\in\\a.txt", "C:\\jobs\\calcs\\out\\a.txt",
         "C:\\jobs\\calcs\\out\\a.CXP"},
        {"C:\\jobs\\CALCS\\IN\\a.txt", "C:\\jobs\\calcs\\out\\a.txt",
         "C:\\jobs\\calcs\\out\\a.CXP"},
        {"/jobs/calcs/in/a.txt", "/jobs/calcs/out/a.txt", "/jobs/calcs/out/a.CXP"},
        {"/jobs/a.txt", "/jobs/a.txt", "/jobs/a.CXP"},
        // Only the last part of the path has the extension.
        {"/jobs.v2/a", "/jobs.v2/a", "/jobs.v2/a.CXP"},
        {"/jobs/calcs/inner/a.txt", "/jobs/calcs/inner/a.txt", "/jobs/calcs/inner/a.CXP"},
    };
    for (const Row& row : rows) {
        // The two steps build on each other: the first changes the folder but keeps "a.txt", the
        // second turns that result into "a.CXP".
        const QString folder = LarkwayOutputFolderName(QString::fromLatin1(row.Input));
        EXPECT_EQ(folder, QString::fromLatin1(row.Folder)) << row.Input;
        EXPECT_EQ(LarkwayProjectFileName(folder), QString::fromLatin1(row.Project)) << row.Input;
    }
}

TEST_F(LarkwayGetSAP, SavesTheProjectByTheOutputRuleAndGivesTheResults) {
    // On this platform a back-slash is part of a file name: the first two rows' files lie in the
    // temporary folder under names holding "calcs\in\" and "calcs\out\".
    struct Row {
        const char* Input;
        const char* Saved;
    };
    const Row rows[] = {
        {"calcs\\in\\first.txt", "calcs\\out\\first.CXP"},
        {"CALCS\\IN\\second.txt", "calcs\\out\\second.CXP"},
        {"calcs/in/third.txt", "calcs/out/third.CXP"},
        {"fourth.txt", "fourth.CXP"},
    };
    // The third row saves into this folder, and the method does not make it. The rows with
    // back-slashes need no folder, as their whole name is one file name here.
    QDir().mkpath(folder.filePath(QStringLiteral("calcs/out")));
    for (const Row& row : rows) {
        const QString input = Input(QString::fromLatin1(row.Input));
        const AutomationCallResult result = Run(input);
        ASSERT_TRUE(result.Ok) << result.Message.toStdString();
        EXPECT_EQ(Output(result, "OtherOutputData").toString(), QStringLiteral("OK"));
        const QString saved = folder.filePath(QString::fromLatin1(row.Saved));
        EXPECT_TRUE(QFileInfo::exists(saved)) << row.Saved;
        // The InputFileName output is no longer the path passed in but the one after the folder
        // rule, so the project's name follows from it directly.
        EXPECT_EQ(LarkwayProjectFileName(Output(result, "InputFileName").toString()), saved);
    }
    // The last call's dwelling, calculated; its node is the selected one.
    const AutomationCallResult last = Run(Input(QStringLiteral("fifth.txt")));
    TUvalueAndSAPProject& project = GlobalProject();
    // Four rows and this call make five, as the global project is kept between calls. The exact
    // count also needs a project that was empty when the test began.
    ASSERT_EQ(project.Buildings->count(), 5);
    ASSERT_TRUE(SelectedTreeIndex().has_value());
    // Node 0 of the tree is no building, so a building's index is its node less one: node 5 is
    // index 4.
    TSAP_V99_Dwelling* dwelling =
        project.Buildings->object(*SelectedTreeIndex() - 1)->asSap2012Dwelling();
    ASSERT_NE(dwelling, nullptr);
    EXPECT_TRUE(dwelling->SAP_981);
    // The outputs are compared with the dwelling still held in the project, formatted the same
    // way, so the test needs no fixed figures.
    EXPECT_EQ(Output(last, "DER").toString(), QString::number(dwelling->getDCER(), 'f', 2));
    EXPECT_EQ(Output(last, "TER").toString(), QString::number(dwelling->getTCER(), 'f', 2));
    EXPECT_EQ(Output(last, "SAP").toString(),
              dwelling->RattingsSAP_V99_Dwelling->getV99SAPratingAsStr(true));
    EXPECT_EQ(Output(last, "SAPVersion").toString(), QStringLiteral("9.92"));
    EXPECT_EQ(Output(last, "TFFE").toString(),
              QString::number(dwelling->get2012TargetFEE(), 'f', 1));
    EXPECT_EQ(Output(last, "OverallCost").toString(),
              QString::number(dwelling->RattingsSAP_V99_Dwelling->Box[255], 'f', 2));
    // A successful call gives -1 here, while a call whose file could not be read gives 0.
    EXPECT_EQ(Output(last, "SpaceHeatingEnergy").toInt(), -1);
    // The calls leave the messages suppressed.
    EXPECT_TRUE(gCore.GlobalSuppressMessages);
}

TEST_F(LarkwayGetSAP, SecondCallSavesBothDwellingsWithTheProductListsLoaded) {
    for (const char* name : {"one.txt", "two.txt"}) {
        const AutomationCallResult result = Run(Input(QString::fromLatin1(name)));
        ASSERT_TRUE(result.Ok);
        EXPECT_EQ(Output(result, "OtherOutputData").toString(), QStringLiteral("OK"));
        EXPECT_GT(gProductDatabase.GlobalBoiler2009List.count(), 0) << name;
    }
    // Read back into a project of its own, so that the count comes from the file and not from what
    // the calls left in memory.
    TUvalueAndSAPProject saved;
    ASSERT_EQ(saved.loadProjectFile(folder.filePath(QStringLiteral("two.CXP")), false, {}, false),
              0);
    int dwellings = 0;
    for (int i = 0; i < saved.Buildings->count(); ++i)
        dwellings += saved.Buildings->object(i)->asSap2012Dwelling() != nullptr;
    EXPECT_EQ(dwellings, 2);
}

TEST_F(LarkwayGetSAP, UnreadableFileGivesItsErrorNumberZerosAndNoFile) {
    const QString input = folder.filePath(QStringLiteral("missing.txt"));
    const AutomationCallResult result = Run(input);
    // An unreadable input does not fail the call. The caller has to look at OtherOutputData, which
    // holds the path and the importer's error number.
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(Output(result, "OtherOutputData").toString(),
              QStringLiteral("Error loading %1 (%2)").arg(input).arg(kTextImportMissingFile));
    for (const char* name : {"SpaceHeatingEnergy", "SpaceHeatingCost", "OverallCost",
                             "DwellingEmissions", "DER", "TER", "SAP"})
        EXPECT_EQ(Output(result, name), QVariant(0)) << name;
    for (const char* name : {"FEE", "TFFE", "SAPVersion"})
        EXPECT_EQ(Output(result, name).toString(), QString()) << name;
    EXPECT_EQ(Output(result, "InputFileName").toString(), input);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("missing.CXP"))));
}

TEST_F(LarkwayGetSAP, ProjectThatCannotBeSavedFailsTheCall) {
    // "calcs/in/" becomes "calcs/out/", a folder that is not there.
    const AutomationCallResult result = Run(Input(QStringLiteral("calcs/in/unsaved.txt")));
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Message.startsWith(QStringLiteral("Error ")))
        << result.Message.toStdString();
    EXPECT_TRUE(result.Message.endsWith(QStringLiteral(" saving file to disk.")));
    // The import had already succeeded when the save failed, so this text alone does not show the
    // failure; Ok and Message do. The figures are held back, and DER stays 0.
    EXPECT_EQ(Output(result, "OtherOutputData").toString(), QStringLiteral("OK"));
    EXPECT_EQ(Output(result, "DER"), QVariant(0));
}

TEST_F(LarkwayGetSAP, ProjectAtTheBuildingLimitIsLeftAlone) {
    TUvalueAndSAPProject& project = GlobalProject();
    for (int i = 0; i < MaximumProjectEntries; ++i) {
        // These are not the kind of dwelling the import makes, which shows that other kinds count
        // towards the limit too.
        auto dwelling = std::make_unique<TDwelling>();
        // Padding to three digits, as in "Building 007", keeps the names distinct and in number
        // order when sorted as text.
        const QString name = QStringLiteral("Building %1").arg(i, 3, 10, QChar(u'0'));
        dwelling->BuildingDescription = name;
        project.Buildings->add(name, std::move(dwelling));
    }
    // Cleared after the filling, so that a set flag at the end could only come from the call.
    project.SetDirtyBit(false);
    // The input file itself is readable, so the full project is the only reason for the "Error"
    // below.
    const AutomationCallResult result = Run(Input(QStringLiteral("full.txt")));
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(Output(result, "OtherOutputData").toString(), QStringLiteral("Error"));
    EXPECT_EQ(project.Buildings->count(), MaximumProjectEntries);
    EXPECT_EQ(Output(result, "InputFileName").toString(),
              folder.filePath(QStringLiteral("full.txt")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("full.CXP"))));
    EXPECT_FALSE(project.getDirtyBit());
}

} // namespace
