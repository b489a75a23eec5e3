/*
 * Runs the commands on multiple-dwelling groups and on water-use calculations through a real main
 * form, and checks the model, the panel and the messages after each step. The fixture puts objects
 * straight into the global project, rebuilds the tree and opens one by its text, so an object has
 * to be added before it is opened. The tests then click the panel's buttons. Dialogs are answered
 * by a recording service or by a queued script, which must be in place before the click that opens
 * them. The group averages are tested without the form, on members with fixed figures.
 */
#include "app/commands/sap/MultipleDwellingCommands.h"
#include "app/TCalvixMainForm.h"
#include "app/commands/CommandServices.h"
#include "app/mainwindow/OtherResultPanels.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/project/MultipleDwellingMember.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/water/TPlumbingItem.h"
#include "sapmodel/water/TWaterCalculation.h"
#include "sapui/tools/TPlumbingInstalationForm.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// A group member with fixed results, for the result labels.
class FixedMember final : public TBuilding, public MultipleDwellingMember {
public:
    FixedMember(int Version, Countries InCountry, double Area, double Tfee, double Fee)
        : version(Version), area(Area), tfee(Tfee), fee(Fee) {
        // Set in the body because the field belongs to the base class, which a member initializer
        // list cannot reach.
        Country = InCountry;
    }
    // The group holds plain TBuilding pointers; this hook hands out the interface that carries the
    // fixed figures.
    MultipleDwellingMember* asMultipleDwellingMember() override { return this; }
    int getSAPVersion() override { return version; }
    double getMemberTotalFloorArea() override { return area; }
    // TER and DER are the same for each member, so their averages stay 20.00 and 18.00 whatever
    // the areas, and 18 against 20 gives a pass.
    double getTCER() override { return 20; }
    double getDCER() override { return 18; }
    // Both target getters give the same number, so the expected average does not depend on which
    // of them the calculation asks.
    double getTargetFEE() override { return tfee; }
    double get2012TargetFEE() override { return tfee; }
    double getFEE() override { return fee; }
    int version;
    double area, tfee, fee;
};

// The records the project information dialog was given, answered by Answer (none: Cancel).
class InfoServices final : public ProjectCommandServices {
public:
    std::vector<ProjectInfoRequest> requests;
    std::function<void(ProjectInfoValues&)> answer;
    bool RunProjectInformation(const ProjectInfoRequest& Request,
                               ProjectInfoValues& Answer) override {
        // Copied before the answer is worked out, so a test sees the layout and values just as the
        // command made them.
        requests.push_back(Request);
        if (!answer)
            return false;
        // Starts from the values asked about, so an answer function needs to set only the fields
        // under test and the rest go back unchanged.
        Answer = Request.Values;
        answer(Answer);
        return true;
    }
};

class MultipleDwellingCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestUser().clear();
        // The form gets only the address of the services, so the fixture has to keep them alive as
        // long as the form.
        form.SetCommandServices(&services);
    }
    // A SAP 2005 dwelling of the description under the key.
    TSAP_V98_Dwelling& dwelling(const QString& Key, const QString& Description) {
        auto made = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        made->BuildingDescription = Description;
        // Taken before the move empties the pointer; the object itself stays where it is while the
        // project's list owns it.
        TSAP_V98_Dwelling& d = *made;
        GlobalProject().Buildings->add(Key, std::move(made));
        return d;
    }
    // A multiple-dwelling building of that name with the members.
    TMultipleDwelling& group(const QString& Name, std::initializer_list<TBuilding*> Members = {}) {
        auto made = std::make_unique<TMultipleDwelling>();
        made->BuildingDescription = Name;
        TMultipleDwelling& g = *made;
        // The group refers to its members without owning them. Each is entered under its
        // description, so a member must have been described before it is passed in.
        for (TBuilding* member : Members)
            g.DwellingsCollection.addReference(member->BuildingDescription, member);
        GlobalProject().Buildings->add(Name, std::move(made));
        return g;
    }
    // Opens the object of that tree text in its mode.
    void open(const QString& Text) {
        // Objects were added to the project behind the form's back, so the tree has to be rebuilt
        // before a node can be looked up.
        form.UpdateProjectManagerTreeView();
        // The first node with the text is taken, and a missing one gives -1. The fatal check below
        // then leaves only this helper; the calling test runs on.
        const int row = static_cast<int>(form.ProjectTreeItems->Texts().indexOf(Text));
        ASSERT_GE(row, 0);
        form.ProjectTreeSelected->SelectAbsolute(row);
        form.ProjectManagerTreeViewDblClick();
    }
    static QStringList entries(const QListWidget& List) {
        QStringList texts;
        for (int i = 0; i < List.count(); ++i)
            texts << List.item(i)->text();
        return texts;
    }
    static void choose(QListWidget& List, const QString& Text) {
        // Of several entries with the same text the uppermost is chosen.
        const QList<QListWidgetItem*> found = List.findItems(Text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        List.setCurrentItem(found.front());
    }

    // Declared before the form on purpose: members are destroyed in reverse order, so the form
    // goes first and never outlives the services it points to.
    InfoServices services;
    TCalvixMainForm form;
};

} // namespace

// "Add >>" and "<< Remove" move an entry with its dwelling, keep the selection at the old place
// and switch themselves off with the last entry; the walk through the tree comes back to the
// group's node.
TEST_F(MultipleDwellingCommandsTest, AddAndRemoveDwellings) {
    TSAP_V98_Dwelling& flat1 = dwelling(QStringLiteral("Flat 1"), QStringLiteral("Flat 1"));
    TSAP_V98_Dwelling& flat2 = dwelling(QStringLiteral("Flat 2"), QStringLiteral("Flat 2"));
    TMultipleDwelling& block = group(QStringLiteral("Block"));
    open(QStringLiteral("Block"));
    ASSERT_NE(form.MultipleDwellingsPanel(), nullptr);
    MultipleDwellingsResultPanel& panel = *form.MultipleDwellingsPanel();
    EXPECT_EQ(entries(*panel.AvailableDwellingsLB), (QStringList{"Flat 1", "Flat 2"}));
    EXPECT_TRUE(panel.AddDwellingBT->isEnabled());
    EXPECT_FALSE(panel.RemoveDwellingBT->isEnabled());
    ASSERT_FALSE(TestUser().progressWindows().empty()) << "the dwellings brought up to date";

    choose(*panel.AvailableDwellingsLB, QStringLiteral("Flat 1"));
    // Cleared right before the click, so the flag found set below can only come from adding the
    // dwelling.
    GlobalProject().SetDirtyBit(false);
    panel.AddDwellingBT->click();
    ASSERT_EQ(block.DwellingsCollection.count(), 1);
    EXPECT_EQ(block.DwellingsCollection.object(0), &flat1);
    EXPECT_EQ(entries(*panel.DwellingsInLB), QStringList{"Flat 1"});
    EXPECT_EQ(entries(*panel.AvailableDwellingsLB), QStringList{"Flat 2"});
    // With "Flat 1" gone from row 0, "Flat 2" moves up into that row and is selected there.
    EXPECT_EQ(TCalvixMainForm::FirstSelectedIndex(*panel.AvailableDwellingsLB), 0);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    // With no selection the index becomes -1, for which value() returns an empty string, so the
    // comparison fails instead of reading outside the list.
    EXPECT_EQ(form.ProjectTreeItems->Texts().value(
                  form.ProjectTreeSelected->selectedAbsoluteIndex().value_or(-1)),
              QStringLiteral("Block"));

    // Nothing is chosen first: this click relies on the selection that the previous one left on
    // "Flat 2".
    panel.AddDwellingBT->click(); // the last available one
    EXPECT_EQ(block.DwellingsCollection.count(), 2);
    EXPECT_EQ(block.DwellingsCollection.object(1), &flat2);
    EXPECT_FALSE(panel.AddDwellingBT->isEnabled());
    EXPECT_TRUE(panel.RemoveDwellingBT->isEnabled());

    choose(*panel.DwellingsInLB, QStringLiteral("Flat 2"));
    panel.RemoveDwellingBT->click();
    EXPECT_EQ(entries(*panel.DwellingsInLB), QStringList{"Flat 1"});
    ASSERT_EQ(block.DwellingsCollection.count(), 1);
    EXPECT_EQ(block.DwellingsCollection.object(0), &flat1);
    choose(*panel.DwellingsInLB, QStringLiteral("Flat 1"));
    panel.RemoveDwellingBT->click(); // the last grouped one
    EXPECT_EQ(block.DwellingsCollection.count(), 0);
    EXPECT_FALSE(panel.RemoveDwellingBT->isEnabled());
    EXPECT_TRUE(panel.AddDwellingBT->isEnabled());
    // "Flat 2" was given back before "Flat 1", yet the list again reads in the order it had at the
    // start.
    EXPECT_EQ(entries(*panel.AvailableDwellingsLB), (QStringList{"Flat 1", "Flat 2"}));
}

// Two dwellings of one description: adding takes the first of the project's list, removing
// takes out the last grouped one.
TEST_F(MultipleDwellingCommandsTest, SameDescriptionFirstInLastOut) {
    // The keys differ so that the project's list keeps both dwellings, while the panel shows the
    // same text for each.
    TSAP_V98_Dwelling& first = dwelling(QStringLiteral("Terrace a"), QStringLiteral("Terrace"));
    TSAP_V98_Dwelling& second = dwelling(QStringLiteral("Terrace b"), QStringLiteral("Terrace"));
    TMultipleDwelling& row = group(QStringLiteral("Row"), {&first, &second});
    open(QStringLiteral("Row"));
    MultipleDwellingsResultPanel& panel = *form.MultipleDwellingsPanel();

    // Both grouped rows read "Terrace" and the helper selects the upper one. That `first` is still
    // there afterwards shows that the text decides, not the selected row.
    choose(*panel.DwellingsInLB, QStringLiteral("Terrace"));
    panel.RemoveDwellingBT->click();
    ASSERT_EQ(row.DwellingsCollection.count(), 1);
    EXPECT_EQ(row.DwellingsCollection.object(0), &first);

    choose(*panel.AvailableDwellingsLB, QStringLiteral("Terrace"));
    panel.AddDwellingBT->click();
    ASSERT_EQ(row.DwellingsCollection.count(), 2);
    EXPECT_EQ(row.DwellingsCollection.object(1), &first);
}

// The TFEE/DFEE labels: hidden without a SAP 9.92 dwelling (and not filled), hidden but filled
// for Scottish 9.92 dwellings only, shown with an English one.
TEST(MultipleDwellingResults, FeeLabelsByVersionAndCountry) {
    // No form is needed here, as the calculation takes just the group and returns its texts and
    // flags as plain values.
    struct Case {
        const char* what;
        int version;
        Countries country;
        bool shown;
        bool filled;
    };
    // The rows separate two conditions: the version decides whether the labels are filled, and the
    // country whether filled labels are shown.
    const Case cases[] = {
        {"SAP 2009 only", 990, Countries::id_England, false, false},
        {"SAP 2012 in Scotland", 992, Countries::id_Scotland, false, true},
        {"SAP 2012 in England", 992, Countries::id_England, true, true},
    };
    for (const Case& c : cases) {
        // 100 m² of TFEE 50 and FEE 45, 50 m² of TFEE 56 and FEE 62: 52.00 and 50.67.
        FixedMember a(c.version, c.country, 100, 50, 45);
        // Weighted by area, TFEE is (100 x 50 + 50 x 56) / 150 = 52.00 and FEE is (100 x 45 + 50 x
        // 62) / 150 = 50.67. Plain means would be 53 and 53.5, so ignoring the areas would show.
        // This member alone misses its target (62 against 56), but the group passes.
        FixedMember b(c.version, c.country, 50, 56, 62);
        TMultipleDwelling group;
        // The members live on the stack and are declared before the group, so they outlast the
        // references it holds.
        group.DwellingsCollection.addReference(QString(), &a);
        group.DwellingsCollection.addReference(QString(), &b);
        group.isDirty = true;
        const MultipleDwellingResults r = MultipleDwellingResultsFor(group);
        EXPECT_EQ(r.TotalFloorArea, QStringLiteral("150.00")) << c.what;
        EXPECT_EQ(r.AverageTER, QStringLiteral("20.00")) << c.what;
        EXPECT_EQ(r.AverageDER, QStringLiteral("18.00")) << c.what;
        EXPECT_EQ(r.DerPassFail.Text, QStringLiteral("Pass")) << c.what;
        EXPECT_EQ(r.DerPassFail.Colour, PanelPassFail(true)) << c.what;
        EXPECT_EQ(r.ShowsFeeLabels, c.shown) << c.what;
        EXPECT_EQ(r.FillsFeeLabels, c.filled) << c.what;
        EXPECT_EQ(r.AverageTFEE, c.filled ? QStringLiteral("52.00") : QString()) << c.what;
        EXPECT_EQ(r.AverageDFEE, c.filled ? QStringLiteral("50.67") : QString()) << c.what;
        EXPECT_EQ(r.DfeePassFail.Text, c.filled ? QStringLiteral("Pass") : QString()) << c.what;
    }
}

// The group's project information: what the dialog shows and hides, the Jersey note on a change
// to Jersey, and the project changed also after Cancel.
TEST_F(MultipleDwellingCommandsTest, ProjectInformationOfTheGroup) {
    auto made = std::make_unique<TMultipleDwelling>();
    made->BuildingDescription = QStringLiteral("Block");
    made->Country = Countries::id_SoutherIreland;
    made->BuildingClient[0] = QStringLiteral("Mr Hollis");
    TMultipleDwelling& group = *made;
    GlobalProject().Buildings->add(QStringLiteral("Block"), std::move(made));
    form.UpdateProjectManagerTreeView();
    // Node 0 is the project itself, so its only building stands at node 1.
    form.ProjectTreeSelected->SelectAbsolute(1);

    GlobalProject().SetDirtyBit(false);
    // The first run goes through the speed bar's action, which also tests its wiring. No answer is
    // set yet, so the service reports Cancel.
    form.SpeedBarItems(SpeedBars::MultipleDwellingsSpeedBar)
        .action("ProjectInformationBT")
        ->trigger();
    ASSERT_EQ(services.requests.size(), 1u);
    // This refers into a vector that grows with the next dialog, so it must not be used after the
    // second run below.
    const ProjectInfoLayout& l = services.requests[0].Layout;
    EXPECT_FALSE(l.Uprn);
    EXPECT_FALSE(l.RelaxCountryCheck);
    EXPECT_FALSE(l.BuildingType);
    EXPECT_FALSE(l.Region);
    EXPECT_FALSE(l.SetAsDefault);
    EXPECT_FALSE(l.Sap981);
    EXPECT_FALSE(l.PreApril1st2005);
    EXPECT_FALSE(l.EnterGrossAreas);
    EXPECT_FALSE(l.SoftLowE);
    EXPECT_FALSE(l.CondensingBoilerExempt);
    EXPECT_TRUE(l.BuildingDetails);
    EXPECT_TRUE(l.Inherit);
    EXPECT_TRUE(l.IsNewBuilding) << "Southern Ireland";
    EXPECT_EQ(services.requests[0].Values.Texts.client[0], QStringLiteral("Mr Hollis"));
    EXPECT_TRUE(GlobalProject().getDirtyBit()) << "after Cancel too";
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());

    // The dialog gives the country back as text; the command has to turn it into the enum value
    // checked below.
    services.answer = [](ProjectInfoValues& V) {
        V.Country = QStringLiteral("Jersey");
        V.Texts.client[0] = QStringLiteral("Ms Hollis");
    };
    form.EditMultipleDwellingsProjectInfoSBClick();
    EXPECT_EQ(group.Country, Countries::id_Jersey);
    EXPECT_EQ(group.BuildingClient[0], QStringLiteral("Ms Hollis"));
    // Exactly one message over both runs, since the cancelled one was checked to show none.
    EXPECT_EQ(TestUser().messageTexts(), QStringList{JerseyNote()});
}

// "Edit installation..." with no installation in the grid says so; "Add installation..." puts
// the new one in sort order and marks the calculation and the project; the grid follows.
TEST_F(MultipleDwellingCommandsTest, AddAndEditInstallations) {
    auto water = std::make_unique<TWaterCalculation>(QStringLiteral("Water use"), QString());
    TWaterCalculation& calculation = *water;
    GlobalProject().WaterCalculationsObjectsList.add(QStringLiteral("Water use"), std::move(water));
    open(QStringLiteral("Water use"));
    ASSERT_NE(form.WaterPanelControls(), nullptr);
    WaterResultPanel& panel = *form.WaterPanelControls();

    panel.EditInstallationBT->click();
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Plain);
    EXPECT_EQ(TestUser().messages()[0].text,
              QStringLiteral("Please select an installation to edit"));

    // Needed only from here on: the edit above ends in a message and opens no form.
    ScriptedModalRunner runner;
    const auto add = [&](PlumbingTypes Type, const char* Room, const char* Quantity) {
        // Queued before the click, because the form opens and closes inside click(). The values
        // are captured by copy since the script runs later than this line.
        runner.queue([=](QDialog& Dialog) {
            // A cast to a reference throws if some other dialog opens, which makes the test fail
            // at once.
            auto& f = dynamic_cast<TPlumbingInstalationForm&>(Dialog);
            EXPECT_EQ(f.PlumbingTypeCB->currentIndex(), -1) << "an add starts cleared";
            EXPECT_TRUE(f.PlumbingMakeEC->text().isEmpty());
            // The list is addressed by the number of the enum value written as text, not by its
            // row.
            f.PlumbingTypeCB->selectCode(QString::number(static_cast<int>(Type)));
            f.PlumbingRoomEC->setText(QLatin1String(Room));
            f.PlumbingWaterUsageEC->setText(QStringLiteral("6"));
            f.PlumbingWaterQuatityEC->setText(QLatin1String(Quantity));
            f.PlumbingMakeEC->setText(QStringLiteral("Flowline"));
            return int(QDialog::Accepted);
        });
        panel.AddInstallationBT->click();
    };
    add(PlumbingTypes::id_Tap_PlumbingType, "Bathroom", "2");
    add(PlumbingTypes::id_WCDual_PlumbingType, "Bathroom", "one");
    // Cleared between the adds, so that the third alone has to mark the project.
    GlobalProject().SetDirtyBit(false);
    add(PlumbingTypes::id_KitchenTap_PlumbingType, "Kitchen", "1");
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    ASSERT_EQ(calculation.PlumbingItems.count(), 3);
    // Strictly less means both ascending order and no two equal keys.
    for (int i = 1; i < calculation.PlumbingItems.count(); ++i)
        EXPECT_LT(calculation.PlumbingItems.key(i - 1), calculation.PlumbingItems.key(i)) << i;
    for (int i = 0; i < calculation.PlumbingItems.count(); ++i)
        EXPECT_EQ(calculation.PlumbingItems.key(i),
                  calculation.PlumbingItems.object(i)->getSortationString());
    // The sort order, not the order of adding, decides the positions, so items are looked up by
    // their type; -1 means none.
    const auto indexOf = [&](PlumbingTypes Type) {
        for (int i = 0; i < calculation.PlumbingItems.count(); ++i)
            if (calculation.PlumbingItems.object(i)->PlumbingType == Type)
                return i;
        return -1;
    };
    const int wc = indexOf(PlumbingTypes::id_WCDual_PlumbingType);
    ASSERT_GE(wc, 0);
    // The quantity typed was "one". The item is still added, with -1 in place of the number.
    EXPECT_EQ(calculation.PlumbingItems.object(wc)->PlumbingWaterQuatity, -1) << "not a number";

    // The grid row of the tap: the form filled from it, OK stores the new usage.
    const int tap = indexOf(PlumbingTypes::id_Tap_PlumbingType);
    int tapRow = -1;
    // Column 0 holds the item's index in the calculation, which need not equal the grid row, so
    // the row is searched for by that text. A cell without an item gives null, hence the check
    // before reading it.
    for (int r = 0; r < panel.PlumbingSG->rowCount(); ++r)
        if (const QTableWidgetItem* cell = panel.PlumbingSG->item(r, 0);
            cell && cell->text().trimmed() == QString::number(tap))
            tapRow = r;
    ASSERT_GE(tapRow, 0);
    panel.PlumbingSG->setCurrentCell(tapRow, 1);
    runner.queue([](QDialog& Dialog) {
        auto& f = dynamic_cast<TPlumbingInstalationForm&>(Dialog);
        // The usage typed as "6" comes back with two decimals, the quantity as a whole number.
        EXPECT_EQ(f.PlumbingWaterUsageEC->text(), QStringLiteral("6.00"));
        EXPECT_EQ(f.PlumbingWaterQuatityEC->text(), QStringLiteral("2"));
        f.PlumbingWaterUsageEC->setText(QStringLiteral("4.5"));
        return int(QDialog::Accepted);
    });
    panel.EditInstallationBT->click();
    EXPECT_DOUBLE_EQ(calculation.PlumbingItems.object(tap)->PlumbingWaterUsage, 4.5);
    // The list owns the calculation, so `calculation` must not be used after this. The project is
    // shared by the whole program, and emptying the list keeps the entry from later tests.
    GlobalProject().WaterCalculationsObjectsList.clear();
}
