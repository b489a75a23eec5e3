/*
 * Checks whole project files that hold dwellings: a project with one SAP 9.70 and one SAP 2005
 * dwelling is saved, loaded and saved again, and a stored version 4 file is loaded and its values
 * compared. Both tests go through TUvalueAndSAPProject, whose Buildings collection hands back
 * dwellings by name or by position. The fixture registers the building kinds, points the global
 * user data folder at a temporary folder and installs a scripted user interaction, so that
 * messages raised during a load can be read afterwards.
 */
#include "sap2005/projectfile/Sap2005BuildingKinds.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2005/projectfile/SectionTestDwellings.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/uvalue/projectfile/ConstructionRecordFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Fixture(const QString& name) {
    return QStringLiteral(CALVIX_TEST_FIXTURES "/projectfile/") + name;
}

class DwellingProjectFile : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSapModelBuildingKinds();
        RegisterSap2005BuildingKinds();
        SetUserInteraction(&m_ui);
        gCore.GlobalUserDataFolder = m_folder.path();
    }
    // TearDown runs before m_ui is destroyed, so the global is cleared while the object still
    // exists; otherwise it would keep a dangling pointer.
    void TearDown() override { SetUserInteraction(nullptr); }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    ScriptedUserInteraction m_ui;
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(DwellingProjectFile, AProjectOfBothDwellingKindsSavesLoadsAndSavesByteForByte) {
    TUvalueAndSAPProject project;
    project.ProjectDescription = QStringLiteral("Two dwellings");
    auto cottage = FilledSap970Dwelling();
    auto house = RichHouse();
    // The names are copied before the moves below, which leave both pointers empty. Reading a name
    // inside its add call would depend on the order in which the arguments are evaluated.
    const QString houseName = house->BuildingDescription;
    const QString cottageName = cottage->BuildingDescription;
    project.Buildings->add(cottageName, std::move(cottage));
    project.Buildings->add(houseName, std::move(house));
    ASSERT_EQ(project.saveProjectFile(path(QStringLiteral("first.CXP"))), 0);

    TUvalueAndSAPProject reloaded;
    // The result 0 means success, for loading as for saving. The collected messages are printed
    // only if this assertion fails.
    ASSERT_EQ(reloaded.loadProjectFile(path(QStringLiteral("first.CXP")), false, QString(), false),
              0)
        << m_ui.messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(reloaded.Buildings->count(), 2);
    auto* readCottage = reloaded.Buildings->objectOf(QStringLiteral("Cottage"));
    // Stops the test if the name is not found or gives the other kind, because the expectations
    // below dereference the pointers.
    ASSERT_TRUE(readCottage && readCottage->asSap970Dwelling());
    auto* readHouse = reloaded.Buildings->objectOf(houseName);
    ASSERT_TRUE(readHouse && readHouse->asSap2005Dwelling());
    EXPECT_TRUE(readHouse->asSap2005Dwelling()->SecondHeatingUseManuSEDBUK);
    EXPECT_EQ(readCottage->asSap970Dwelling()->Boiler->OriginalStr, Sap970BoilerLine());

    ASSERT_EQ(reloaded.saveProjectFile(path(QStringLiteral("second.CXP"))), 0);
    // Equal bytes also cover stored fields that no expectation above names: a value altered by the
    // load would be written differently.
    EXPECT_EQ(FileBytes(path(QStringLiteral("second.CXP"))),
              FileBytes(path(QStringLiteral("first.CXP"))));
    EXPECT_TRUE(m_ui.messageTexts().isEmpty());
}

TEST_F(DwellingProjectFile, AVersion4FileHoldsSap970DwellingsWithoutKindLines) {
    // Set before the load, because the dwelling's Country is expected to equal this default
    // further down.
    gSapModel.GlobalDefaultCountry = static_cast<int>(Countries::id_Scotland);
    TUvalueAndSAPProject project;
    ASSERT_EQ(project.loadProjectFile(Fixture(QStringLiteral("version04-sap970.cxp")), false,
                                      QString(), false),
              0)
        << m_ui.messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(project.Buildings->count(), 1);
    const TDwelling* d = project.Buildings->object(0)->asSap970Dwelling();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->BuildingDescription, QStringLiteral("Old cottage"));
    EXPECT_EQ(d->BuildingClient[5], QStringLiteral("Owner 5"));
    EXPECT_EQ(d->Volume[4], 96);
    EXPECT_EQ(d->VentValues[7], 10);
    EXPECT_EQ(d->FloorType, FloorTypes(2));
    EXPECT_EQ(d->SecondControlsName, QStringLiteral("None"));
    EXPECT_EQ(d->HeatingSystemCosts[1], 2500);
    EXPECT_EQ(d->DeclaredSEDBUK, 78);
    EXPECT_EQ(d->ComunityHeatDistSystem, -1);
    EXPECT_EQ(d->Boiler->Index, 101);
    EXPECT_EQ(d->BoilerMaker->Index, 7);
    EXPECT_EQ(d->ClientTel, QStringLiteral("0131 1"));
    EXPECT_TRUE(d->PreApril1st2005z);
    // The corrections of the SAP 9.70 section.
    EXPECT_EQ(d->InstWaterHeaterFuel, InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel);
    EXPECT_EQ(d->TankHeater, HotWaterHeatings::id_BoilerFeedz);
    EXPECT_EQ(d->Country, Countries::id_Scotland);
    EXPECT_EQ(d->CPSUOpTemp, 85);
    EXPECT_EQ(d->CPSUCylSize, 270);
    EXPECT_EQ(d->LocationInCountry, 3);

    ASSERT_EQ(d->ElementCollection->count(), 1);
    const TElement& wall = *d->ElementCollection->object(0);
    EXPECT_EQ(wall.getPerimeter(), 8);
    EXPECT_EQ(wall.SortFall_id, -1); // before version 15
    EXPECT_FALSE(wall.GUID.isEmpty());
    ASSERT_EQ(wall.GlassCollection->count(), 2);
    // A solid door is expected to have the undefined glass type and any other opening
    // id_DblAirLowEHard, while the 9mm gap text is expected of both.
    for (int i = 0; i < 2; ++i) {
        const TGlassElementOld& o = *wall.GlassCollection->object(i)->old();
        EXPECT_EQ(o.NewGlassElementType,
                  o.WindowRooflightDoorElement == WindowRooflightDoorElements::id_SolidDoor
                      ? GlassElementTypesNew::id_NewzUndefinedGlassElementType
                      : GlassElementTypesNew::id_DblAirLowEHard);
        EXPECT_EQ(o.getAirGapDescription(), QStringLiteral("9mm"));
    }
}
