/*
 * Exercises the project information commands of the main form from both ends: a test puts an
 * object into the global project, selects it in the tree, queues an edit as the answer to the
 * dialog and clicks, then looks at the request the command built and at what was stored back.
 * Where no click is needed, tests call BuildingInfoRequest, LoadProjectInfoDialog,
 * ReadProjectInfoDialog and StoreBuildingInfo themselves, so the values also pass through the real
 * dialog's controls. A click with nothing queued stands for Cancel. The global project, the
 * scripted user and gCore are shared state, so the object has to be in place and the answer queued
 * before the click.
 */
#include "app/TCalvixMainForm.h"
#include "app/commands/ProjectInfoDialog.h"
#include "app/commands/ProjectInfoRequest.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "core/CoreGlobals.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapui/projectinfo/TSAPProjectInfo.h"
#include "tests/app/commands/CommandFakes.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/support/Sap970TestDwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The form is declared after the services and is therefore destroyed before them, so the pointer
// given to SetCommandServices stays valid for as long as the form lives. Swapping the two members
// would break that.
class ProjectInfoCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestUser().clear();
        // Has to precede the first click, because the queued answers and the recorded requests
        // live in these services.
        form.SetCommandServices(&services);
    }
    // Puts the building into the project as its only object and selects it.
    template <typename T> T& select(std::unique_ptr<T> Building) {
        // The reference is taken before the pointer is moved into the list. The building itself
        // stays where it is on the heap, so the reference remains good while the list owns it.
        T& building = *Building;
        building.BuildingDescription = QStringLiteral("Plot 7");
        GlobalProject().Buildings->add(QStringLiteral("Plot 7"), std::move(Building));
        // The tree is refreshed before the selection, since the new object needs a row before row
        // 1 can mean it.
        form.UpdateProjectManagerTreeView();
        form.ProjectTreeSelected->SelectAbsolute(1);
        return building;
    }
    // The same steps as select, but into UvalueObjectsList instead of Buildings. Both helpers pick
    // row 1, so a test that used both would depend on the order of the tree.
    TConstruction& selectConstruction() {
        auto construction = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
        TConstruction& c = *construction;
        GlobalProject().UvalueObjectsList.add(QStringLiteral("Wall"), std::move(construction));
        form.UpdateProjectManagerTreeView();
        form.ProjectTreeSelected->SelectAbsolute(1);
        return c;
    }
    // Queues one dialog closed with OK. The function edits the request's values in place, so an
    // empty one means OK with nothing altered, which is not the same as queuing nothing.
    void answer(ScriptedCommandServices::InfoAnswer Change) {
        services.infoAnswers.push_back(std::move(Change));
    }
    // Takes the newest request, so a command must have asked at least once before this is called;
    // back() on an empty container is undefined.
    const ProjectInfoRequest& lastRequest() const { return services.infoRequests.back(); }

    ScriptedCommandServices services;
    TCalvixMainForm form;
};

} // namespace

// The project's own information: what the request carries, what OK stores, and that Cancel still
// marks the project changed.
TEST_F(ProjectInfoCommandsTest, MainProjectRoundTripAndCancel) {
    TUvalueAndSAPProject& project = GlobalProject();
    project.Client[0] = QStringLiteral("Ms Ada Hollis");
    project.ProjectStrs[5] = QStringLiteral("AB1 2CD");
    project.ProjectRegion = UValueRegions::id_Ireland_UvalueRegion;
    project.LocalRepQuantity = QStringLiteral("12 m²");
    // Cleared so that the flag seen after OK can only come from the command.
    project.SetDirtyBit(false);

    // Two fields are edited and the rest left alone. LocalRepQuantity is among the untouched ones
    // and must come through OK unchanged, its superscript included.
    answer([](ProjectInfoValues& V) {
        V.Texts.client[0] = QStringLiteral("Mr Ben Hollis");
        V.Region = static_cast<int>(UValueRegions::id_Australia_UvalueRegion);
    });
    form.EditMainProjectInfoClick();
    // This reference is used up before the second click, which may add another request to the same
    // container.
    const ProjectInfoRequest& request = lastRequest();
    EXPECT_EQ(request.Layout.Caption, QStringLiteral("Project Address"));
    EXPECT_TRUE(request.Layout.Region);
    EXPECT_TRUE(request.Layout.SetAsDefault);
    EXPECT_FALSE(request.Layout.Uprn);
    EXPECT_FALSE(request.Layout.BuildingDetails);
    EXPECT_FALSE(request.Layout.Inherit);
    EXPECT_EQ(request.Values.Texts.project[5], QStringLiteral("AB1 2CD"));
    // The region travels as the number of its enum value: Ireland goes out as 1, and the answer
    // above sends Australia back through a cast in the other direction.
    EXPECT_EQ(request.Values.Region, 1);
    EXPECT_EQ(project.Client[0], QStringLiteral("Mr Ben Hollis"));
    EXPECT_EQ(project.ProjectRegion, UValueRegions::id_Australia_UvalueRegion);
    EXPECT_EQ(project.LocalRepQuantity, QStringLiteral("12 m²"));
    EXPECT_TRUE(project.getDirtyBit());

    // Reset again, otherwise the flag left by the OK above would satisfy the check after Cancel.
    project.SetDirtyBit(false);
    form.EditMainProjectInfoClick(); // nothing queued: Cancel
    EXPECT_EQ(project.Client[0], QStringLiteral("Mr Ben Hollis"));
    EXPECT_TRUE(project.getDirtyBit());
}

TEST_F(ProjectInfoCommandsTest, ConstructionRoundTrip) {
    // Without a construction nothing is asked.
    form.EditUvalueProjectInfo();
    EXPECT_TRUE(services.infoRequests.empty());

    // The command now finds a selected construction and asks. The edits land in the construction's
    // own fields, while the flag checked at the end belongs to the project.
    TConstruction& construction = selectConstruction();
    construction.ClientTel = QStringLiteral("01234 567890");
    answer([](ProjectInfoValues& V) {
        V.Texts.reference = QStringLiteral("REF-9");
        V.Region = -1; // no region chosen keeps it
    });
    form.EditUvalueProjectInfo();
    EXPECT_TRUE(lastRequest().Layout.Inherit);
    EXPECT_TRUE(lastRequest().Layout.Region);
    EXPECT_FALSE(lastRequest().Layout.BuildingDetails);
    EXPECT_EQ(lastRequest().Values.Texts.phone, QStringLiteral("01234 567890"));
    EXPECT_EQ(construction.ConstructionProjectRef, QStringLiteral("REF-9"));
    // No region was set on this construction, so UK is the value it was built with. Had the -1
    // been cast and stored, this would differ.
    EXPECT_EQ(construction.ConstructionProjectRegion, UValueRegions::id_UK_UvalueRegion);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
}

// rdSAP values 29, 32 and 31 of 2, 3 and 1: "non marketed sale", the third building form and the
// second property type, stored back unchanged; through the real dialog's controls as well.
TEST_F(ProjectInfoCommandsTest, RdSapValuesThroughRequestAndDialog) {
    TSAP_V99_Dwelling& dwelling = select(MakeSemiDetachedHouse2012());
    dwelling.SetAI(IntValue::XMLTransactionType, 2);
    dwelling.SetAI(IntValue::XMLBuiltForm, 3);
    dwelling.SetAI(IntValue::XMLPropertyType, 1);
    const ProjectInfoRequest request =
        BuildingInfoRequest(dwelling, GlobalProject(), ProjectInfoSender::RdSap);
    EXPECT_TRUE(request.Layout.RdSapBoxes);
    EXPECT_FALSE(request.Layout.HouseType);
    EXPECT_FALSE(request.Layout.Sap981);
    // The list indexes are not all the stored values less one. Transaction type 2 becomes index 1
    // and built form 3 becomes index 2, but property type 1 stays 1.
    EXPECT_EQ(request.Values.TransactionType, 1);
    EXPECT_EQ(request.Values.BuildingForm, 2);
    EXPECT_EQ(request.Values.PropertyType, 1);

    TSAPProjectInfo dialog;
    LoadProjectInfoDialog(dialog, request);
    EXPECT_EQ(dialog.rsSAPTranasctionTypeCB->currentText(), QStringLiteral("non marketed sale"));
    EXPECT_EQ(dialog.rsSAPTranasctionTypeCB->count(), 5);
    EXPECT_EQ(dialog.BuildingFormCB->currentIndex(), 2);
    EXPECT_EQ(dialog.PropertyTypeCB->currentIndex(), 1);
    // The dialog is not shown here, so isVisible would be false for its controls whatever the
    // layout says. isVisibleTo tells whether a control would appear if the dialog did.
    EXPECT_TRUE(dialog.rsSAPTranasctionTypeCB->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.HouseTypeCB->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.FromTheBack);
    // Nothing is edited between loading and reading, so the values must come back equal. A control
    // filled by one rule and read by another would show up as a difference.
    const ProjectInfoValues read = ReadProjectInfoDialog(dialog, request);
    EXPECT_EQ(read, request.Values);

    // OK without an edit sends the indexes 1, 2 and 1 back, and storing has to undo the shift for
    // the first two only, giving 2, 3 and 1 again.
    answer([](ProjectInfoValues&) {});
    form.EditrdSAPProjectInformationMenuClick();
    EXPECT_EQ(dwelling.getAI(IntValue::XMLTransactionType), 2);
    EXPECT_EQ(dwelling.getAI(IntValue::XMLBuiltForm), 3);
    EXPECT_EQ(dwelling.getAI(IntValue::XMLPropertyType), 1);
}

// Every field of a building's request comes back from the dialog as it went in.
TEST_F(ProjectInfoCommandsTest, DialogKeepsEveryBuildingField) {
    // The house is not added to the project or selected, because the functions under test take the
    // building as an argument and do not need the form.
    auto house = MakeHeatedTwoStoreyHouse();
    // The three empty texts in the middle check that blanks keep their place: the last text must
    // stay in the sixth slot and not move up.
    house->BuildingClient = {
        QStringLiteral("Ms Ada Hollis"), QStringLiteral("1 Mill Lane"), {}, {}, {},
        QStringLiteral("AB1 2CD")};
    house->UPRN = QStringLiteral("100023336956");
    house->HouseType = QStringLiteral("Semi-detached house");
    house->PlotNumber = QStringLiteral("7");
    // An index into SAPRegionNames. The request carries the name found there and not the number,
    // as the check on Values.Location shows.
    house->LocationInCountry = 14;
    house->XMLSAPDataTypeInt = 2;
    house->EPCLanguage_id = 1;
    house->SoftLowE = true;
    house->CondensingBoilerExempt = true;
    // This and the next value are set on the project, not on the house; BuildingInfoRequest is
    // given both objects.
    GlobalProject().TechAdvisorName = QStringLiteral("Cara Dunne");
    GlobalProject().ProjectRepAndProductData[5] = QStringLiteral("Comment");
    const ProjectInfoRequest request =
        BuildingInfoRequest(*house, GlobalProject(), ProjectInfoSender::Sap);
    // The test sets no country, so this is the label for the one the house was made with.
    EXPECT_EQ(request.Values.Country, QStringLiteral("England or Wales"));
    EXPECT_EQ(request.Values.Location, TableEntry(SAPRegionNames, 14).toString());
    TSAPProjectInfo dialog;
    LoadProjectInfoDialog(dialog, request);
    EXPECT_EQ(dialog.LocationInCountryCB->currentText(), request.Values.Location);
    EXPECT_EQ(ReadProjectInfoDialog(dialog, request), request.Values);
    // The SAP 2005 dwelling shows the 9.81 box, not the pre-2005 one.
    EXPECT_TRUE(dialog.SAP981CB->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.PreApril1st2005CB->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.MarrickUvalueDetails->isVisibleTo(&dialog));
}

// Each row makes a building and states which parts of the layout it should get. The flags are
// checked in the request first and then, apart from the pre-2005 one, in the dialog loaded from
// it, so a failure tells whether the request or the loading is at fault.
TEST_F(ProjectInfoCommandsTest, LayoutByBuilding) {
    struct Row {
        const char* name;
        // A factory and not a finished building: the rows are const, and a unique_ptr could not be
        // moved out of them. It also lets rows return different dwelling classes as a TBuilding.
        std::function<std::unique_ptr<TBuilding>()> make;
        ProjectInfoSender sender;
        bool newBuildingBox;
        bool grossAreasEnabled;
        bool preApril;
        bool details;
    };
    // Each flag has one row that differs from the other three: the new building box appears just
    // for Southern Ireland, gross areas can be entered just without elements, the pre-2005 box
    // belongs to SAP 9.70, and the details are missing just for payback.
    const Row rows[] = {
        {"SAP 2005 in Southern Ireland",
         [] {
             auto d = MakeHeatedTwoStoreyHouse();
             d->Country = Countries::id_SoutherIreland;
             return d;
         },
         ProjectInfoSender::Sap, true, false, false, true},
        {"SAP 2005 without elements",
         [] { return std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes); },
         ProjectInfoSender::Sap, false, true, false, true},
        {"SAP 9.70", [] { return MakeSap970House(); }, ProjectInfoSender::Sap, false, false, true,
         true},
        {"payback", [] { return MakePaybackHouse2012(); }, ProjectInfoSender::Payback, false, false,
         false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<TBuilding> building = row.make();
        const ProjectInfoRequest request =
            BuildingInfoRequest(*building, GlobalProject(), row.sender);
        EXPECT_EQ(request.Layout.IsNewBuilding, row.newBuildingBox);
        EXPECT_EQ(request.Layout.EnterGrossAreasEnabled, row.grossAreasEnabled);
        EXPECT_EQ(request.Layout.PreApril1st2005, row.preApril);
        EXPECT_EQ(request.Layout.BuildingDetails, row.details);
        // The UPRN follows the building details in all four rows, so one column serves for both.
        EXPECT_EQ(request.Layout.Uprn, row.details);
        TSAPProjectInfo dialog;
        LoadProjectInfoDialog(dialog, request);
        EXPECT_EQ(dialog.IsNewBuildingCB->isVisibleTo(&dialog), row.newBuildingBox);
        // The gross areas box is checked for being enabled, not for being visible: its layout flag
        // governs whether it can be used.
        EXPECT_EQ(dialog.EnterGrossAreasCB->isEnabled(), row.grossAreasEnabled);
        EXPECT_EQ(dialog.BuildingDetailsGB->isVisibleTo(&dialog), row.details);
    }
}

// The Jersey note only on a change to Jersey; a SAP 9.70 dwelling loses its heating group.
TEST_F(ProjectInfoCommandsTest, JerseyNoteOnlyOnAChange) {
    TSAP_V98_Dwelling& house = select(MakeHeatedTwoStoreyHouse());
    const auto toJersey = [](ProjectInfoValues& V) { V.Country = QStringLiteral("Jersey"); };
    // The first OK changes the country from that of the new house to Jersey, which must bring up
    // the note once.
    answer(toJersey);
    form.EditSAPProjectInfoClick(ProjectInfoSender::Sap);
    EXPECT_EQ(house.Country, Countries::id_Jersey);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{JerseyNote()});
    // The request now starts with Jersey and nothing is edited, so there is no change to report.
    // The messages were not cleared in between, so a count of 1 means that no second note was
    // added.
    answer([](ProjectInfoValues&) {});
    form.EditSAPProjectInfoClick(ProjectInfoSender::Sap);
    EXPECT_EQ(TestUser().messageTexts().size(), 1);

    auto old = MakeSap970House();
    // Given a defined group first, so that the undefined one found after storing is the work of
    // StoreBuildingInfo.
    old->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    ProjectInfoValues values =
        BuildingInfoRequest(*old, GlobalProject(), ProjectInfoSender::Sap).Values;
    toJersey(values);
    EXPECT_TRUE(StoreBuildingInfo(values, *old, GlobalProject(), ProjectInfoSender::Sap));
    EXPECT_EQ(old->PrimeHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
}

TEST_F(ProjectInfoCommandsTest, MissingChoicesStoreZero) {
    auto house = MakeSemiDetachedHouse2012();
    // The values set here are not zero, so the zeros expected for them below must have been
    // written.
    house->XMLSAPDataTypeInt = 2;
    house->EPCLanguage_id = 1;
    ProjectInfoValues values =
        BuildingInfoRequest(*house, GlobalProject(), ProjectInfoSender::RdSap).Values;
    // -1 is the index of a combo box without a choice. Storing index plus one gives 0 for the
    // transaction type and the building form, but the property type is stored unshifted, so there
    // a plain copy would leave -1 and the case needs handling of its own.
    values.ProjectType = -1;
    values.EpcLanguage = -1;
    values.TransactionType = -1;
    values.BuildingForm = -1;
    values.PropertyType = -1;
    // The location is carried as a name and not as an index, so its missing choice is an empty
    // text, which must be stored as 0.
    values.Location.clear();
    StoreBuildingInfo(values, *house, GlobalProject(), ProjectInfoSender::RdSap);
    EXPECT_EQ(house->XMLSAPDataTypeInt, 0);
    EXPECT_EQ(house->EPCLanguage_id, 0);
    EXPECT_EQ(house->getAI(IntValue::XMLTransactionType), 0);
    EXPECT_EQ(house->getAI(IntValue::XMLBuiltForm), 0);
    EXPECT_EQ(house->getAI(IntValue::XMLPropertyType), 0);
    EXPECT_EQ(house->LocationInCountry, 0);
}

// The payback item neither shows nor stores the climate region.
TEST_F(ProjectInfoCommandsTest, PaybackKeepsTheRegion) {
    TSAP_V99_Dwelling& payback = select(MakePaybackHouse2012());
    // A region that must survive. The payback request leaves Values.Location empty, and for an
    // rdSAP store an empty location means 0, so the payback store has to leave the field alone
    // instead of writing what it was given.
    payback.LocationInCountry = 14;
    answer([](ProjectInfoValues& V) { V.PlotNumber = QStringLiteral("12"); });
    form.SolarPaybackProjectinformationClick();
    EXPECT_FALSE(lastRequest().Layout.ChoosesLocation);
    EXPECT_TRUE(lastRequest().Values.Location.isEmpty());
    EXPECT_EQ(payback.PlotNumber, QStringLiteral("12"));
    EXPECT_EQ(payback.LocationInCountry, 14);
    // The payback panel, the one its mode shows, is refreshed.
    EXPECT_NE(form.PaybackPanel(), nullptr);
    EXPECT_EQ(form.SapV98Panel(), nullptr);
}

// The refresh after the dialog suppresses messages and leaves an outer suppression set.
TEST_F(ProjectInfoCommandsTest, RefreshKeepsAnOuterSuppression) {
    TSAP_V99_Dwelling& house = select(MakeSemiDetachedHouse2012());
    // Serves as proof that the refresh ran: it is set here and expected to be cleared afterwards.
    house.NeedsRecalc = true;
    {
        const SuppressMessagesGuard outer;
        // No answer is queued, so this is a Cancel, and the cleared NeedsRecalc below shows that
        // the refresh runs all the same.
        form.EditSAPProjectInfoClick(ProjectInfoSender::Sap);
        // A refresh that simply switched the flag off when it finished would fail here, as the
        // outer guard is still in scope. It has to put back the state it found.
        EXPECT_TRUE(gCore.GlobalSuppressMessages);
    }
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
    EXPECT_FALSE(house.NeedsRecalc);
    ASSERT_NE(form.SapV98Panel(), nullptr);
}

TEST_F(ProjectInfoCommandsTest, AccreditationDetailsShowsItsDialog) {
    form.EnergyAssessoraccreditationdetails1Click();
    EXPECT_EQ(services.accreditationDialogs, 1);
    EXPECT_TRUE(GlobalProject().zLoadXMLRelatedPartyDisclosureXMLLoaded ||
                !GlobalProject().XMLRelatedPartyDisclosureStrings.isEmpty());
}
