/*
 * Adds dwellings to a project from a .sap or a .mit file and checks how the new building gets its
 * name, when the user is asked, and what happens when the import fails. The fixture replaces the
 * importers of both kinds with one that records its file and room group and returns a result
 * chosen by the test, so no file is opened. A scripted user interaction supplies the answers to
 * the prompts and keeps what was shown. The project starts with three flats, on which the numbers
 * in the proposed names depend.
 */
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "tests/sapmodel/project/FakeBuildings.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace {

const QString kPrompt = QStringLiteral("Description: Enter a description for the dwelling:-");

// The fake kinds, whose files the importer "reads" with the result the test sets, remembering
// the room group it was given.
class AddDwellingsFromFiles : public ::testing::Test {
protected:
    // The fake kinds must be registered first: their handlers are fetched, given an importer and
    // registered again. RegisterFakeDwellingKinds leaves importFile empty, so doing it the other
    // way round would lose the importer.
    void SetUp() override {
        RegisterFakeDwellingKinds();
        for (BuildingTypes type :
             {BuildingTypes::id_Dwelling, BuildingTypes::id_SAP_V99_Dwelling}) {
            // A copy, so that the create, section and summary handlers stay as they were and only
            // the importer changes.
            BuildingKindHandlers handlers = *BuildingKindHandlersOf(type);
            // Captures the fixture, so it reads readerResult at the time of the call and a test
            // may change the result after SetUp. It is also usable only while this fixture exists;
            // the next SetUp registers a new one.
            handlers.importFile = [this](TBuilding&, const QString& File, const QString& Group) {
                files << File;
                groups << Group;
                return readerResult;
            };
            RegisterBuildingKind(type, std::move(handlers));
        }
        SetUserInteraction(&m_ui);
        // Appears in the proposed name of a .mit dwelling, 992 being shown as "SAP 9.92".
        gSapModel.GlobalQuorvImportSAPVersion = 992;
        for (const char* name : {"Flat 1", "Flat 2", "Flat 3"})
            project.Buildings->add(
                QLatin1String(name),
                std::make_unique<FakeDwelling>(FakeDwelling::Kind::Sap2005, QLatin1String(name)));
    }
    // m_ui is a member and ends with the fixture, so the global pointer to it has to be cleared
    // before that.
    void TearDown() override { SetUserInteraction(nullptr); }

    QStringList names() const { return project.Buildings->keys(); }

    TUvalueAndSAPProject project;
    ScriptedUserInteraction m_ui;
    QStringList files, groups;
    int readerResult = 0;
};

} // namespace

// No answer is queued, so each prompt is answered with its proposal. The number is the count of
// buildings plus one: 3 flats give 4, and the dwelling just added makes the next one 5. Only the
// file name of the path enters the proposal.
TEST_F(AddDwellingsFromFiles, TheProposalsCountTheBuildingsAndNameTheFileAndVersion) {
    EXPECT_EQ(project.addSAPFileToProject(QStringLiteral("/data/old.sap")), 0);
    EXPECT_EQ(project.xaddQuorv_MITFileToProject(QStringLiteral("/data/models/house.mit"), {}), 0);
    // The list comes back in key order rather than in order of adding, which puts the new
    // buildings before the flats.
    EXPECT_EQ(names(), (QStringList{"Building 4 - Dwelling",
                                    "Building 5 - house.mit - SAP 9.92 "
                                    "Dwelling",
                                    "Flat 1", "Flat 2", "Flat 3"}));
    EXPECT_EQ(m_ui.prompts(), (QStringList{kPrompt, kPrompt}));
    EXPECT_EQ(files, (QStringList{"/data/old.sap", "/data/models/house.mit"}));
    const TBuilding* added = project.Buildings->objectOf(QStringLiteral("Building 4 - Dwelling"));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->BuildingDescription, QStringLiteral("Building 4 - Dwelling"));
    EXPECT_EQ(added->BuildingType, BuildingTypes::id_Dwelling);
}

// A given room group makes up the whole name together with file and version, so there is nothing
// to ask. Adding the same one three times gives the plain name, then "Copy 1 of" and "Copy 2 of"
// it.
TEST_F(AddDwellingsFromFiles, ARoomGroupNamesTheDwellingWithoutAskingAndTwiceGivesACopy) {
    gSapModel.GlobalQuorvImportSAPVersion = 990;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(project.xaddQuorv_MITFileToProject(QStringLiteral("/m/house.mit"),
                                                     QStringLiteral("Ground floor")),
                  0);
    EXPECT_TRUE(m_ui.prompts().isEmpty());
    EXPECT_EQ(groups, (QStringList{"Ground floor", "Ground floor", "Ground floor"}));
    const QString first = QStringLiteral("Ground floor in house.mit SAP 9.90 Dwelling");
    EXPECT_TRUE(project.Buildings->contains(first));
    EXPECT_TRUE(project.Buildings->contains(QStringLiteral("Copy 1 of ") + first));
    EXPECT_TRUE(project.Buildings->contains(QStringLiteral("Copy 2 of ") + first));
}

TEST_F(AddDwellingsFromFiles, WithMessagesSuppressedNothingIsAskedAndTheProposalsAreTaken) {
    SuppressMessagesGuard quiet;
    EXPECT_EQ(project.addSAPFileToProject(QStringLiteral("old.sap")), 0);
    EXPECT_EQ(project.xaddQuorv_MITFileToProject(QStringLiteral("house.mit"), {}), 0);
    EXPECT_TRUE(m_ui.prompts().isEmpty());
    EXPECT_TRUE(project.Buildings->contains(QStringLiteral("Building 4 - Dwelling")));
    EXPECT_TRUE(
        project.Buildings->contains(QStringLiteral("Building 5 - house.mit - SAP 9.92 Dwelling")));
}

TEST_F(AddDwellingsFromFiles, ATakenProposalWithMessagesSuppressedIsACopy) {
    // With this building the project holds 4, so the next proposal is "Building 5 - Dwelling", the
    // very name just taken. As nobody can be asked for another, the dwelling is added as a copy.
    project.Buildings->add(QStringLiteral("Building 5 - Dwelling"),
                           std::make_unique<FakeDwelling>(FakeDwelling::Kind::Sap970));
    SuppressMessagesGuard quiet;
    EXPECT_EQ(project.addSAPFileToProject(QStringLiteral("old.sap")), 0);
    EXPECT_TRUE(project.Buildings->contains(QStringLiteral("Copy 1 of Building 5 - Dwelling")));
}

// An empty answer and "FLAT 2" are both turned down, the latter because names are compared without
// regard to case. The third answer is accepted, which makes three prompts.
TEST_F(AddDwellingsFromFiles, AnEmptyOrTakenDescriptionIsAskedAgain) {
    m_ui.queuePromptAnswer(QString());
    m_ui.queuePromptAnswer(QStringLiteral("FLAT 2"));
    m_ui.queuePromptAnswer(QStringLiteral("Flat 4"));
    EXPECT_EQ(project.addSAPFileToProject(QStringLiteral("old.sap")), 0);
    EXPECT_EQ(m_ui.prompts().size(), 3);
    EXPECT_TRUE(project.Buildings->contains(QStringLiteral("Flat 4")));

    // The building-model path asks again only while empty; a taken answer becomes a copy.
    m_ui.queuePromptAnswer(QString());
    // Taken since the first half of the test. The prompt count goes from 3 to 5: one for the empty
    // answer and one for this, which is accepted and turned into a copy.
    m_ui.queuePromptAnswer(QStringLiteral("Flat 4"));
    EXPECT_EQ(project.xaddQuorv_MITFileToProject(QStringLiteral("house.mit"), {}), 0);
    EXPECT_EQ(m_ui.prompts().size(), 5);
    EXPECT_TRUE(project.Buildings->contains(QStringLiteral("Copy 1 of Flat 4")));
}

TEST_F(AddDwellingsFromFiles, CancellingOrAFailedReadingAddsNothing) {
    const QStringList before = names();
    // The false marks the prompt as cancelled, which both paths report as -1.
    m_ui.queuePromptAnswer(QString(), false);
    EXPECT_EQ(project.addSAPFileToProject(QStringLiteral("old.sap")), -1);
    m_ui.queuePromptAnswer(QString(), false);
    EXPECT_EQ(project.xaddQuorv_MITFileToProject(QStringLiteral("house.mit"), {}), -1);
    // The description is asked for before the file is read, so a cancelled prompt never reaches
    // the importer.
    EXPECT_TRUE(files.isEmpty());

    // Any result other than 0 stands for a failed reading. It must come back to the caller
    // unchanged, and the dwelling prepared for it must not stay in the project.
    readerResult = 106;
    EXPECT_EQ(project.addSAPFileToProject(QStringLiteral("old.sap")), 106);
    EXPECT_EQ(project.xaddQuorv_MITFileToProject(QStringLiteral("house.mit"), {}), 106);
    EXPECT_EQ(files.size(), 2);
    EXPECT_EQ(names(), before);
}

// Empty importers undo what SetUp installed. Both paths must notice this before asking for a
// description, show one message each and leave the project alone.
TEST_F(AddDwellingsFromFiles, AKindWithoutAReaderSaysSoAndAsksNothing) {
    for (BuildingTypes type : {BuildingTypes::id_Dwelling, BuildingTypes::id_SAP_V99_Dwelling}) {
        BuildingKindHandlers handlers = *BuildingKindHandlersOf(type);
        handlers.importFile = {};
        RegisterBuildingKind(type, std::move(handlers));
    }
    const QStringList before = names();
    EXPECT_EQ(project.addSAPFileToProject(QStringLiteral("old.sap")),
              AddDwellingResults::ImportNotAvailable);
    EXPECT_EQ(project.xaddQuorv_MITFileToProject(QStringLiteral("house.mit"), {}),
              AddDwellingResults::ImportNotAvailable);
    EXPECT_TRUE(m_ui.prompts().isEmpty());
    EXPECT_EQ(m_ui.messageTexts().size(), 2);
    EXPECT_EQ(names(), before);
}
