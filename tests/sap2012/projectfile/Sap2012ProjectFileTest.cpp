/*
 * Checks that projects holding SAP 2005 and SAP 2012 dwellings survive the project file, the XML
 * summary and a building model import. The fixture registers the building kinds, catches user
 * messages in a scripted interaction and gives each test its own temporary folder. One test saves,
 * loads and saves again, while another reads a stored file, so reading is also checked against
 * data that the running code did not write.
 */
#include "sap2012/projectfile/Sap2012BuildingKinds.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/ProjectSummaryXml.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2012/projectfile/StoreTestDwellings.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/uvalue/projectfile/ConstructionRecordFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Fixture(const QString& name) {
    return QStringLiteral(CALVIX_TEST_FIXTURES "/projectfile/") + name;
}

// Prepares the program-wide state a project needs: the registered building kinds, a user
// interaction that records messages instead of showing them, and a user data folder inside the
// temporary directory. SetUp runs before each test, so the registrations are repeated within one
// process and have to tolerate that.
class Sap2012ProjectFile : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSapModelBuildingKinds();
        RegisterSap2005BuildingKinds();
        RegisterSap2012BuildingKinds();
        SetUserInteraction(&m_ui);
        gCore.GlobalUserDataFolder = m_folder.path();
    }
    // The global pointer refers to a member of this fixture, so it is cleared before the fixture
    // is destroyed.
    void TearDown() override { SetUserInteraction(nullptr); }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    // The file read into a new project; fails the test when it does not read.
    void load(TUvalueAndSAPProject& project, const QString& file) {
        // A fatal assertion leaves only this function, and the calling test carries on. That is
        // why the callers assert the building count straight afterwards, before they touch a
        // dwelling.
        ASSERT_EQ(project.loadProjectFile(file, false, QString(), false), 0)
            << m_ui.messageTexts().join(u'\n').toStdString();
    }

    ScriptedUserInteraction m_ui;
    QTemporaryDir m_folder;
};

// A house of the version under the name, with its Code for Sustainable Homes results.
std::unique_ptr<TSAP_V99_Dwelling> House(int version, const QString& name) {
    auto d = FullStoreHouse(version);
    d->BuildingDescription = name;
    // The ampersand is there on purpose: it has to be escaped in the XML summary and has to come
    // back unchanged from the project file.
    d->SetAS(StringValue::CSHReductionText, QStringLiteral("25% & more"));
    d->SetAS(StringValue::CSHLevelText, QStringLiteral("Level 3"));
    d->SetAI(IntValue::CSHLevel, 3);
    return d;
}

} // namespace

TEST_F(Sap2012ProjectFile, AProjectOfSap2005And2012DwellingsSavesLoadsAndSavesByteForByte) {
    TUvalueAndSAPProject project;
    project.ProjectDescription = QStringLiteral("Estate");
    project.Buildings->add(QStringLiteral("Plot 1"), House(990, QStringLiteral("Plot 1")));
    project.Buildings->add(QStringLiteral("Plot 2"), House(992, QStringLiteral("Plot 2")));
    auto older = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    older->BuildingDescription = QStringLiteral("Plot 3");
    older->XMLSAPDataTypeInt = 1;
    // The project takes over the dwelling here, so its fields are set beforehand and the local
    // pointer is empty afterwards.
    project.Buildings->add(QStringLiteral("Plot 3"), std::move(older));
    ASSERT_EQ(project.saveProjectFile(path(QStringLiteral("first.CXP"))), 0);

    TUvalueAndSAPProject reloaded;
    load(reloaded, path(QStringLiteral("first.CXP")));
    ASSERT_EQ(reloaded.Buildings->count(), 3);
    for (const char* name : {"Plot 1", "Plot 2"}) {
        TBuilding* building = reloaded.Buildings->objectOf(QLatin1String(name));
        ASSERT_TRUE(building && building->asSap2012Dwelling()) << name;
        // The second main heating is an object of its own below the dwelling and must be rebuilt
        // on loading, not just the plain fields.
        EXPECT_TRUE(building->asSap2012Dwelling()->SecondMainHeatingSAP_V99_Dwelling);
    }
    EXPECT_EQ(reloaded.Buildings->objectOf(QStringLiteral("Plot 2"))
                  ->asSap2012Dwelling()
                  ->getSAPVersionStr(),
              QStringLiteral("9.92"));
    TBuilding* plot3 = reloaded.Buildings->objectOf(QStringLiteral("Plot 3"));
    ASSERT_TRUE(plot3);
    // Both conversions are checked, since the stored kind has to bring back the older class and
    // not merely some dwelling.
    EXPECT_TRUE(plot3->asSap2005Dwelling() && !plot3->asSap2012Dwelling());

    ASSERT_EQ(reloaded.saveProjectFile(path(QStringLiteral("second.CXP"))), 0);
    // A value lost or altered while loading, if it is written to the file, makes the second save
    // differ from the first. The same holds for anything that varies from one save to the next, so
    // such data must stay out of the file.
    EXPECT_EQ(FileBytes(path(QStringLiteral("second.CXP"))),
              FileBytes(path(QStringLiteral("first.CXP"))));
    EXPECT_TRUE(m_ui.messageTexts().isEmpty());
}

TEST_F(Sap2012ProjectFile, TheSummaryListsTheSap2012DwellingsWithTheirResults) {
    TUvalueAndSAPProject project;
    project.ProjectDescription = QStringLiteral("Estate");
    project.Buildings->add(QStringLiteral("Plot 1"), House(992, QStringLiteral("Plot 1")));
    project.Buildings->add(QStringLiteral("Plot 3"),
                           std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes));
    // Only Plot 1 is listed; the SAP 2005 dwelling is left out. The element name says 990 although
    // the house is version 992, so it marks the kind of dwelling and not its version. Lines end in
    // carriage return and line feed.
    EXPECT_EQ(QString::fromLatin1(ProjectSummaryXml(project)),
              QStringLiteral("<CalvixProject name=\"Estate\">\r\n"
                             "<SAP990Dwelling>\r\n"
                             "<Name>Plot 1</Name>\r\n"
                             "<CSHReduction>25% &amp; more</CSHReduction>\r\n"
                             "<CSHLevelString>Level 3</CSHLevelString>\r\n"
                             "<CSHLevel>3</CSHLevel>\r\n"
                             "</SAP990Dwelling>\r\n"
                             "</CalvixProject>\r\n"));
}

TEST_F(Sap2012ProjectFile, AStoredFileReadsItsDwellingAndTheSecondMainHeating) {
    TUvalueAndSAPProject project;
    load(project, Fixture(QStringLiteral("version35-sap2012.cxp")));
    ASSERT_EQ(project.Buildings->count(), 1);
    TSAP_V99_Dwelling* d = project.Buildings->object(0)->asSap2012Dwelling();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->BuildingDescription, QStringLiteral("Flat 4"));
    EXPECT_EQ(d->getSAPVersion(), 992);
    // An exact comparison works here because 12.5 has an exact binary form.
    EXPECT_EQ(d->getAR(RealValue::FourthStoreyFloorArea), 12.5);
    EXPECT_EQ(d->A_13.size(), 1u);
    // Stored true, cleared by the reader.
    EXPECT_FALSE(d->getAB(BoolValue::UnusedClearedByReader));
    EXPECT_TRUE(d->SAP_981);
    ASSERT_TRUE(d->SecondMainHeatingSAP_V99_Dwelling);
    // The link back to the parent must point to this very dwelling object, so it has to be set
    // anew on each load.
    EXPECT_EQ(d->SecondMainHeatingSAP_V99_Dwelling->ParentSAP_V99_Dwelling, d);
    EXPECT_EQ(d->SecondMainHeatingSAP_V99_Dwelling->getAI(IntValue::SAPVersion), 992);
}

TEST_F(Sap2012ProjectFile, ABuildingModelImportAddsADwellingOfTheChosenVersion) {
    TUvalueAndSAPProject project;
    // The import takes no version argument; it reads this global, which therefore has to be set
    // before the call.
    gSapModel.GlobalQuorvImportSAPVersion = 992;
    ASSERT_EQ(project.xaddQuorv_MITFileToProject(
                  QStringLiteral(CALVIX_TEST_FIXTURES "/quorv/xml/terrace.kivo"),
                  QStringLiteral("Flat 1")),
              0)
        << m_ui.messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(project.Buildings->count(), 1);
    TSAP_V99_Dwelling* d = project.Buildings->object(0)->asSap2012Dwelling();
    ASSERT_TRUE(d);
    // With a room group the description is made, not asked for.
    EXPECT_EQ(d->BuildingDescription, QStringLiteral("Flat 1 in terrace.kivo SAP 9.92 Dwelling"));
    EXPECT_TRUE(m_ui.prompts().isEmpty());
    EXPECT_TRUE(d->SAP_981);
    EXPECT_EQ(d->getSAPVersion(), 992);
    EXPECT_TRUE(d->getAB(BoolValue::Pump2013OrLater));
    EXPECT_GT(d->ElementCollection->count(), 0);

    // A model that cannot be read adds nothing and gives the reader's code.
    EXPECT_NE(project.xaddQuorv_MITFileToProject(QStringLiteral("/no/such/house.kivo"),
                                                 QStringLiteral("Flat 1")),
              0);
    // The failed import must leave the earlier dwelling alone and must not add an empty one.
    EXPECT_EQ(project.Buildings->count(), 1);
}
