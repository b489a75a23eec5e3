#include "app/TCalvixMainForm.h"
#include "app/dialogs/TSelectObjectFormFileForm.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/ProgramDialogs.h"
#include "app/startup/QuorvHandOverImport.h"
#include "app/startup/QuorvImportDialogs.h"
#include "app/startup/StartupGlobals.h"
#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/app/commands/CommandFakes.h"
#include "tests/app/dialogs/TemplateFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString XmlFinished = QStringLiteral("XML import finished");

// A Quorv model of the given dwelling groups; records what the import asked of it.
class FakeQuorv final : public QuorvImportServices {
public:
    QStringList groups;
    QStringList added;
    QStringList gross;
    QStringList reimported;
    QStringList DwellingGroups(const QString&) override { return groups; }
    QStringList BuildingDescriptions() override { return GlobalProject().Buildings->keys(); }
    int AddDwelling(const QString&, const QString& Group) override {
        added << Group;
        return 0;
    }
    bool Reimport(const QString&, const QString& Description) override {
        reimported << Description;
        return true;
    }
    void SetProjectChanged() override { GlobalProject().SetDirtyBit(true); }
    bool KeepsGrossAreas(const QString& Description) override {
        return gross.contains(Description);
    }
};

template <class T> void AddBuilding(TUvalueAndSAPProject& Project, const QString& Name) {
    std::unique_ptr<T> building;
    if constexpr (std::is_same_v<T, TMultipleDwelling>)
        building = std::make_unique<T>();
    else
        building = std::make_unique<T>(V98SAPTypes::ActualDER_V98SAPTypes);
    building->BuildingDescription = Name;
    Project.Buildings->add(Name, std::move(building));
}

class ImportCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        template_fixtures::RegisterBuildingKinds();
        TestUser().clear();
        gStartup.StartFolder = folder.path();
        form.SetCommandServices(&services);
        form.SetQuorvImportServices(&quorv);
    }
    QString path(const char* Name) const { return folder.filePath(QLatin1String(Name)); }
    QStringList opened() const { return runner.opened(); }

    QTemporaryDir folder;
    ScriptedCommandServices services;
    FakeQuorv quorv;
    ScriptedModalRunner runner;
    TCalvixMainForm form;
};

} // namespace

// The same file three times: its name grows by " copy 1" while a building has it; each is a SAP
// 2012 actual dwelling of project type 5 read by the SAP XML reader.
TEST_F(ImportCommandsTest, XmlFilesNamedAfterTheFile) {
    const QString file = path("f.xml");
    services.xmlMessage = QStringLiteral("Element 3 has no area");
    services.queue({file, file});
    form.ImportXML1Click();
    services.xmlMessage.clear();
    services.queue({file});
    form.ImportXML1Click();
    EXPECT_TRUE(services.multiple.front());
    EXPECT_EQ(services.requests.front().filters, QStringLiteral("XML files (*.XML *.xml)"));
    EXPECT_EQ(services.requests.front().suggestedName, QStringLiteral("*.XML"));
    EXPECT_EQ(services.xmlFiles.size(), 3);
    for (const char* name : {"f.xml", "f.xml copy 1", "f.xml copy 1 copy 1"}) {
        auto* dwelling =
            dynamic_cast<TSAP_V99_Dwelling*>(FindBuildingByDescription(QLatin1String(name)));
        ASSERT_NE(dwelling, nullptr) << name;
        EXPECT_EQ(dwelling->getSAPVersion(), 992) << name;
        EXPECT_EQ(dwelling->XMLSAPDataTypeInt, 5) << name;
        EXPECT_EQ(dwelling->V98SAPType, V98SAPTypes::ActualDER_V98SAPTypes) << name;
    }
    EXPECT_EQ(GlobalProject().Buildings->count(), 3);
    EXPECT_EQ(TestUser().messageTexts(),
              (QStringList{QStringLiteral("Element 3 has no area"),
                           QStringLiteral("Element 3 has no area"), XmlFinished, XmlFinished}));
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    // Cancel: nothing, not even the closing message.
    TestUser().clear();
    form.ImportXML1Click();
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
}

// A report type other than 3 has its surveyed dimensions made internal and the rdSAP marker
// cleared again; type 3 keeps what the reader set.
TEST_F(ImportCommandsTest, XmlReportTypeDecidesTheRdSapMarker) {
    struct Reader final : ProjectCommandServices {
        int reportType = 0;
        QStringList ChooseFiles(const FileChoiceRequest&, bool) override {
            return {QStringLiteral("/survey.xml")};
        }
        QString ImportSapXml(const QString&, TSAP_V99_Dwelling& Dwelling) override {
            Dwelling.SetAB(BoolValue::RdSapCalculation, true);
            Dwelling.SetAI(IntValue::XMLReportType, reportType);
            return {};
        }
    } reader;
    form.SetCommandServices(&reader);
    for (const auto& [type, marked] : {std::pair{2, false}, std::pair{3, true}}) {
        ResetGlobalProject();
        reader.reportType = type;
        form.ImportXML1Click();
        auto* dwelling = dynamic_cast<TSAP_V99_Dwelling*>(
            FindBuildingByDescription(QStringLiteral("survey.xml")));
        ASSERT_NE(dwelling, nullptr);
        EXPECT_EQ(dwelling->getAB(BoolValue::RdSapCalculation), marked) << type;
    }
}

// Two or more dwelling groups: new dwellings without the chooser; the model's folder is
// remembered.
TEST_F(ImportCommandsTest, QuorvModelOfTwoGroupsNeverShowsTheChooser) {
    quorv.groups = {QStringLiteral("Flat 1"), QStringLiteral("Flat 2")};
    services.queue({path("estate.MIT")});
    runner.queue([](QDialog&) { return int(QDialog::Accepted); }); // the options
    form.ImportQuorvFileClick();
    EXPECT_EQ(opened(), QStringList{QStringLiteral("QuorvImportOptionsDlg")});
    EXPECT_EQ(quorv.added, quorv.groups);
    EXPECT_EQ(gShell.LastStartupFolder, folder.path());
    EXPECT_EQ(gStartup.StartFolder, folder.path());
    EXPECT_EQ(services.requests.front().suggestedName, QStringLiteral("*.MIT"));
    EXPECT_TRUE(GlobalProject().getDirtyBit());
}

// Gross element areas: for new dwellings the setting (read when the command runs), for a
// re-import the chosen building; both give the net-areas message and import nothing. A re-import
// into a building that is not a SAP 2009/2012 dwelling is refused.
TEST_F(ImportCommandsTest, QuorvNeedsNetAreas) {
    const QString settings = path("calvix.ini");
    QFile ini(settings);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SAP_2]\r\nNewElementAreasAreGross=1\r\n");
    ini.close();
    gCore.GlobalIniFileName = settings;
    quorv.groups = {QStringLiteral("Flat 1"), QStringLiteral("Flat 2")};
    services.queue({path("estate.MIT")});
    form.ImportQuorvFileClick();
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QuorvNeedsNetAreasText});
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_TRUE(quorv.added.isEmpty());

    // One group: the chooser, re-import into a building that keeps gross areas.
    gCore.GlobalIniFileName.clear();
    TestUser().clear();
    AddBuilding<TSAP_V99_Dwelling>(GlobalProject(), QStringLiteral("Plot 1"));
    quorv.groups = {QStringLiteral("Plot")};
    quorv.gross = {QStringLiteral("Plot 1")};
    services.queue({path("plot.MIT")});
    runner.queue([](QDialog& Dialog) {
        static_cast<TSelectBuildingToRefreshForm&>(Dialog).DwellingsLB->setCurrentRow(0);
        return int(QuorvImportReimport);
    });
    form.ImportQuorvFileClick();
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QuorvNeedsNetAreasText});
    EXPECT_TRUE(quorv.reimported.isEmpty());

    // The program's re-import into a multiple-dwelling building: refused, nothing loaded.
    form.SetQuorvImportServices(nullptr);
    ResetGlobalProject();
    TestUser().clear();
    AddBuilding<TMultipleDwelling>(GlobalProject(), QStringLiteral("Terrace"));
    GlobalProject().SetDirtyBit(false);
    services.queue({path("missing.MIT")});
    runner.queue([](QDialog& Dialog) {
        static_cast<TSelectBuildingToRefreshForm&>(Dialog).DwellingsLB->setCurrentRow(0);
        return int(QuorvImportReimport);
    });
    form.ImportQuorvFileClick();
    EXPECT_TRUE(TestUser().messageTexts().contains(NotSap2009DwellingText));
    EXPECT_FALSE(GlobalProject().getDirtyBit());
}

// The Larkway import inserts a SAP 9.92 dwelling first; a cancelled file chooser leaves it empty.
// The chooser starts in the open chooser's usual folder.
TEST_F(ImportCommandsTest, LarkwayImportIntoANewSap2012Dwelling) {
    form.ImportLarkwayMenuClick();
    auto* dwelling = dynamic_cast<TSAP_V99_Dwelling*>(
        FindBuildingByDescription(QStringLiteral("Building 1 - SAP 9.92 Dwelling")));
    ASSERT_NE(dwelling, nullptr);
    EXPECT_EQ(dwelling->getSAPVersion(), 992);
    EXPECT_TRUE(services.larkwayFiles.isEmpty());
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests.front().startFolder, folder.path());
    EXPECT_EQ(services.requests.front().suggestedName, QStringLiteral("*.txt"));

    // A file read into the new dwelling; the name question cancelled: nothing at all.
    services.queue({path("house.txt")});
    form.ImportLarkwayMenuClick();
    auto* read = dynamic_cast<TSAP_V99_Dwelling*>(
        FindBuildingByDescription(QStringLiteral("Building 2 - SAP 9.92 Dwelling")));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(services.larkwayFiles, QStringList{path("house.txt")});
    TestUser().queuePromptAnswer(QString(), false);
    form.ImportLarkwayMenuClick();
    EXPECT_EQ(GlobalProject().Buildings->count(), 2);
    EXPECT_EQ(services.requests.size(), 2u);
    // A file the reader refuses is said so.
    TestUser().clear();
    services.larkwayResult = 4;
    services.queue({path("short.txt")});
    form.ImportLarkwayMenuClick();
    EXPECT_EQ(
        TestUser().messageTexts(),
        QStringList{QStringLiteral("The Larkway file short.txt could not be read (error 4).")});
}

// Buildings of another project: the chooser offers them all (several may be chosen), each SAP
// dwelling chosen is cloned and appended under a free name, other buildings are skipped; the
// project is marked changed after OK even when nothing was added.
TEST_F(ImportCommandsTest, SapBuildingsFromAnotherProject) {
    const QString other = path("other.CXP");
    {
        TUvalueAndSAPProject source;
        AddBuilding<TMultipleDwelling>(source, QStringLiteral("Terrace"));
        AddBuilding<TMultipleDwelling>(source, QStringLiteral("Terrace 2"));
        ASSERT_EQ(source.saveProjectFile(other), 0);
    }
    const auto chooseAll = [this](bool& Multiple) {
        runner.queue([&Multiple](QDialog& Dialog) {
            auto& chooser = static_cast<TSelectObjectFormFileForm&>(Dialog);
            Multiple = chooser.ObjectsLB->selectionMode() == QAbstractItemView::ExtendedSelection;
            chooser.ObjectsLB->selectAll();
            return int(QDialog::Accepted);
        });
    };
    bool multiple = false;
    services.queue({other});
    chooseAll(multiple);
    form.ImportSAPfromanotherCalvixproject1Click();
    EXPECT_TRUE(multiple);
    EXPECT_EQ(GlobalProject().Buildings->count(), 0);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    EXPECT_EQ(ProgramDialog<TSelectObjectFormFileForm>().ObjectsLB->selectionMode(),
              QAbstractItemView::SingleSelection);

    {
        TUvalueAndSAPProject source;
        AddBuilding<TSAP_V99_Dwelling>(source, QStringLiteral("Plot 1"));
        AddBuilding<TSAP_V98_Dwelling>(source, QStringLiteral("Plot 2"));
        AddBuilding<TMultipleDwelling>(source, QStringLiteral("Terrace"));
        source.Buildings->object(0)->LocationInCountry = 7;
        ASSERT_EQ(source.saveProjectFile(other), 0);
    }
    AddBuilding<TMultipleDwelling>(GlobalProject(), QStringLiteral("Plot 1"));
    services.queue({other});
    chooseAll(multiple);
    form.ImportSAPfromanotherCalvixproject1Click();
    EXPECT_EQ(GlobalProject().Buildings->keys(),
              (QStringList{QStringLiteral("Plot 1"), QStringLiteral("Plot 1 copy 1"),
                           QStringLiteral("Plot 2")}));
    TBuilding* copy = FindBuildingByDescription(QStringLiteral("Plot 1 copy 1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->asSap2012Dwelling(), nullptr);
    EXPECT_EQ(copy->LocationInCountry, 7);
    TBuilding* v98 = FindBuildingByDescription(QStringLiteral("Plot 2"));
    ASSERT_NE(v98, nullptr);
    EXPECT_TRUE(v98->asSap2005Dwelling() && !v98->asSap2012Dwelling());
}

// A construction of another project: one chosen, cloned and appended under its name.
TEST_F(ImportCommandsTest, UvalueConstructionFromAnotherProject) {
    const QString other = path("walls.CXP");
    {
        TUvalueAndSAPProject source;
        for (const char* name : {"Cavity wall", "Timber frame"}) {
            auto construction = std::make_unique<TConstruction>(QLatin1String(name), QString());
            construction->ConstructionDescription = QStringLiteral("From the walls project");
            source.UvalueObjectsList.add(QLatin1String(name), std::move(construction));
        }
        ASSERT_EQ(source.saveProjectFile(other), 0);
    }
    services.queue({other});
    runner.queue([](QDialog& Dialog) {
        auto& chooser = static_cast<TSelectObjectFormFileForm&>(Dialog);
        EXPECT_EQ(chooser.ObjectsLB->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_EQ(chooser.ObjectsLB->count(), 2);
        chooser.ObjectsLB->setCurrentRow(1);
        return int(QDialog::Accepted);
    });
    form.ImportUvaluefromanotherCalvixproject1Click();
    const TConstruction* imported =
        GlobalProject().UvalueObjectsList.objectOf(QStringLiteral("Timber frame"));
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->ConstructionName, QStringLiteral("Timber frame"));
    EXPECT_EQ(imported->ConstructionDescription, QStringLiteral("From the walls project"));
    EXPECT_EQ(GlobalProject().UvalueObjectsList.count(), 1);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
}
