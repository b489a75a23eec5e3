/*
 * Checks what the payback, psi-value, water and multiple-dwelling panels show, at two levels. Free
 * functions such as PaybackPanelFor and WaterPanelFor turn a model object into display strings,
 * which are compared with the model's own figures. Three tests then drive TCalvixMainForm, where
 * the tree is rebuilt and a row selected before a panel is updated. GlobalProject() and TestUser()
 * are shared between tests, so scripted answers are queued just before the click that asks for
 * them, and old messages are cleared before new ones are counted.
 */
#include "app/mainwindow/OtherPanelContents.h"

#include "app/TCalvixMainForm.h"
#include "app/mainwindow/OtherResultPanels.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "core/CoreGlobals.h"
#include "core/text/NumberFormat.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "sapmodel/water/TWaterCalculation.h"
#include "tests/app/PanelFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Two decimals and no thousands separator: 6500 becomes "£6500.00".
QString Pounds(double Value) {
    return QStringLiteral("£") + FormatFixed(Value, 2);
}

// Each test gets a fixture of its own and so a fresh house, which lets a test overwrite results or
// give the house away.
class PaybackPanelTest : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so no test meets a null house when
    // the tables could not be read.
    void SetUp() override {
        gCore.GlobalMainFormShown = true;
        // The heating tables are shipped in the repository's data folder: a failed read fails.
        ASSERT_TRUE(LoadPanelRunData(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data")));
        house = MakePaybackHouse2012();
    }
    // Null once a test has moved it into the project; a reference taken before the move stays
    // good.
    std::unique_ptr<TSAP_V99_Dwelling> house;
};

// Make and model are the same for every fitting, so only the kind, room, usage and quantity tell
// two of them apart. The caller owns the result until it hands it to a calculation.
std::unique_ptr<TPlumbingItem> Fitting(PlumbingTypes Type, const QString& Room, double Usage,
                                       int Quantity) {
    auto item = std::make_unique<TPlumbingItem>();
    item->PlumbingType = Type;
    item->PlumbingRoom = Room;
    item->PlumbingMake = QStringLiteral("Make");
    item->PlumbingModel = QStringLiteral("Model");
    item->PlumbingWaterUsage = Usage;
    item->PlumbingWaterQuatity = Quantity;
    return item;
}

// Adds a wall with one 100 mm layer to the global project. The layer's resistance is 0.1 / Lambda,
// so 0.04 gives 2.5 and 0.03 gives 3.333 m²K/W. The returned reference holds only until the
// project's list is cleared.
TConstruction& AddWall(const QString& Name, double Lambda) {
    auto wall = std::make_unique<TConstruction>(Name, QString());
    TLayerCreationArgs args{.NewName = QStringLiteral("Insulation"),
                            .NewThickness = 100,
                            .Newlambda = Lambda,
                            .NewLayerType = LayerTypes::id_Normal};
    args.NewDensity = 30;
    args.NewSpecificHeatCapacity = 1000;
    args.NewVpResT = 5;
    // The last layer's index is used so that the insulation lies between the two surfaces, whose
    // resistances the expected U-value counts on either side.
    wall->AddLayer(wall->LayerCount() - 1, false, TLayer(args));
    // Taken before the move, which leaves the pointer null but the wall at the same address.
    TConstruction& stored = *wall;
    GlobalProject().UvalueObjectsList.add(Name, std::move(wall));
    return stored;
}

} // namespace

// The figures are the dwelling's payback results after its run, formatted as the panel shows
// them; the year's figures follow the slider.
TEST_F(PaybackPanelTest, TotalsAndTheYearsFigures) {
    // The 7 has no effect here: with this sender the panel comes back at year 1.
    const PaybackPanelContents panel = PaybackPanelFor(*house, PanelSender::Other, 7);
    // A zero output would make the text comparisons below pass for a dwelling that was never
    // calculated.
    ASSERT_GT(house->TotalSystemOutputPV, 0);
    ASSERT_GT(house->TotalSystemOutputWind, 0);
    EXPECT_EQ(panel.SystemOutputPV, FormatFixed(house->TotalSystemOutputPV, 1) + " kWh/year");
    EXPECT_EQ(panel.SystemOutputWind, FormatFixed(house->TotalSystemOutputWind, 1) + " kWh/year");
    EXPECT_EQ(panel.SystemOutput,
              FormatFixed(house->TotalSystemOutputPV + house->TotalSystemOutputWind, 1) +
                  " kWh/year");
    EXPECT_EQ(panel.InstalledCost, QStringLiteral("£6500.00"));
    EXPECT_EQ(panel.SavedCO2, FormatFixed(house->SavedCO2Over25Years, 2) + " kg");
    ASSERT_GT(house->PaybackPeriod, 0);
    // The period is held in months: 150 would show as "12y 6m". Zero or less takes the "n/a" text
    // instead, hence the assertion before it.
    EXPECT_EQ(
        panel.PaybackPeriod,
        QStringLiteral("%1y %2m").arg(house->PaybackPeriod / 12).arg(house->PaybackPeriod % 12));
    // Any other sender than the slider puts the slider back to year 1.
    EXPECT_TRUE(panel.ResetSlider);
    EXPECT_EQ(panel.Year, 1);
    EXPECT_EQ(panel.SliderMaximum, 25); // 0 years entered reads as 25
    // Year 1 is checked against stored results, the later years against the dwelling's getters
    // that take the year.
    EXPECT_EQ(panel.YearFeedinTarrif, Pounds(house->Year1FeedinTarrif));
    EXPECT_EQ(panel.YearTotalBenefit, Pounds(house->Year1TotalBenefit));

    const PaybackPanelContents year10 = PaybackPanelFor(*house, PanelSender::PaybackYear, 10);
    EXPECT_FALSE(year10.ResetSlider);
    EXPECT_EQ(year10.Year, 10);
    EXPECT_EQ(year10.YearFeedinTarrif, Pounds(house->getYearFeedinTarrif(10)));
    EXPECT_EQ(year10.YearCostOfEnergySaved, Pounds(house->getYearCostOfEnergySaved(10)));
    EXPECT_EQ(year10.YearExportIncome, Pounds(house->getYearExportIncome(10)));
    EXPECT_EQ(year10.YearTotalBenefit, Pounds(house->getYearTotalBenefit(10)));
    // If the year were ignored both panels would show the same benefit, so the two texts have to
    // differ.
    EXPECT_NE(year10.YearTotalBenefit, panel.YearTotalBenefit);
    // A year past the slider's end is held at its maximum, 40 becoming 25.
    EXPECT_EQ(PaybackPanelFor(*house, PanelSender::PaybackYear, 40).Year, 25);
    EXPECT_EQ(PaybackYearText(10), QStringLiteral("Year 10"));
}

// The slider changes no input: its refresh reads the results as they stand, any other reruns.
TEST_F(PaybackPanelTest, OnlyTheSliderLeavesTheDwellingUncalculated) {
    // This first refresh runs the calculation, so that there is a genuine output to remember and
    // compare with later.
    PaybackPanelFor(*house, PanelSender::Other, 1);
    const double pv = house->TotalSystemOutputPV;
    // A planted figure that no run would produce. It survives the slider's refresh and is replaced
    // by the calculated one as soon as another sender reruns the dwelling.
    house->TotalSystemOutputPV = 1234.5;
    EXPECT_EQ(PaybackPanelFor(*house, PanelSender::PaybackYear, 3).SystemOutputPV,
              QStringLiteral("1234.5 kWh/year"));
    EXPECT_EQ(PaybackPanelFor(*house, PanelSender::Other, 3).SystemOutputPV,
              FormatFixed(pv, 1) + " kWh/year");
    // The fraction is cut off, not rounded: 12.8 years give a slider up to 12, where rounding
    // would give 13.
    house->SetAR(RealValue::PaybackAssessmentYears, 12.8);
    EXPECT_EQ(PaybackPanelFor(*house, PanelSender::Other, 3).SliderMaximum, 12);
}

// A payback calculation that never pays back shows "n/a".
TEST_F(PaybackPanelTest, NoPaybackShowsNotApplicable) {
    // Set before the refresh, because the run that the refresh starts is what reads the cost.
    house->SetAR(RealValue::PaybackInstalledCost, 1e9);
    const PaybackPanelContents panel = PaybackPanelFor(*house, PanelSender::Other, 1);
    // Read after the panel was built, since that run is what sets the period.
    EXPECT_LE(house->PaybackPeriod, 0);
    EXPECT_EQ(panel.PaybackPeriod, QStringLiteral("n/a"));
}

// The window's refresh and the slider: the labels show the contents, the slider's move shows
// that year without moving back.
TEST_F(PaybackPanelTest, TheWindowsPanelAndSlider) {
    TCalvixMainForm form;
    // The project takes the house over on the next line, so the expected figures are read through
    // this reference.
    TSAP_V99_Dwelling& stored = *house;
    GlobalProject().Buildings->add(QStringLiteral("Payback"), std::move(house));
    form.UpdateProjectManagerTreeView();
    // Row 0 is the project and row 1 its first building. This picks the payback house as long as
    // no other building is listed ahead of it.
    form.ProjectTreeSelected->SelectAbsolute(1);
    form.UpdateSolarPaybackDisplay(PanelSender::Other);
    PaybackResultPanel* panel = form.PaybackPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SystemOutputPVST->text(),
              FormatFixed(stored.TotalSystemOutputPV, 1) + " kWh/year");
    EXPECT_EQ(panel->r_InstalledCostST->text(), QStringLiteral("£6500.00"));
    EXPECT_EQ(panel->PaybackYearTB->maximum(), 25);
    EXPECT_EQ(panel->PaybackYearTB->value(), 1);
    // Changing the value in code emits the same valueChanged signal as a drag. Were the refresh to
    // treat it as any other sender, the slider would jump back to 1 and the next check would fail.
    panel->PaybackYearTB->setValue(5);
    EXPECT_EQ(panel->PaybackYearTB->value(), 5);
    EXPECT_EQ(panel->PVYearST->text(), QStringLiteral("Year 5"));
    EXPECT_EQ(panel->PaybackYearTB->toolTip(), QStringLiteral("Year 5"));
    // This label follows the slider in spite of its name, so at year 5 it holds the fifth year's
    // benefit.
    EXPECT_EQ(panel->Year1TotalBenefitST->text(), Pounds(stored.getYearTotalBenefit(5)));
    EXPECT_NE(panel->GenerationChart->chart(), nullptr);
}

// Takes one calculation through the panel without a window: model to text, an edit of the text,
// text back to model, then the psi value. The list of constructions is shared, so it is emptied at
// both ends.
TEST(PsiPanelTest, FieldsStoreAndConstructionUvalues) {
    GlobalProject().UvalueObjectsList.clear();
    AddWall(QStringLiteral("Wall A"), 0.04);
    AddWall(QStringLiteral("Wall B"), 0.03);
    TPsivalueCalculation psi(QStringLiteral("Corner"));
    psi.Construction1UvalueName = QStringLiteral("Wall B");
    psi.DescriptionOfElement1 = QStringLiteral("Side wall");
    psi.UvalueOfElement1 = 0.28;
    psi.UvalueOfElement2 = 0.3;
    psi.Length1 = 1250;
    psi.Length2 = 1100.25;
    psi.UvalueFactor = 0.61234;
    psi.TotalLengthOf2Dmodel = 2350;
    const PsiPanelContents panel = PsiPanelFor(psi, GlobalProject());
    // The empty entry comes first and stands for no construction, which puts the first wall at
    // index 1.
    EXPECT_EQ(panel.Constructions, (QStringList{QString(), "Wall A", "Wall B"}));
    EXPECT_EQ(panel.Construction1, QStringLiteral("Wall B"));
    EXPECT_EQ(panel.Construction2, QString());
    EXPECT_EQ(panel.Name, QStringLiteral("Corner"));
    EXPECT_EQ(panel.Uvalue1, QStringLiteral("0.280"));
    // 1100.25 is exact in binary, so this pins down that a half rounds up; rounding to even would
    // show 1100.2.
    EXPECT_EQ(panel.Length2, QStringLiteral("1100.3"));
    EXPECT_EQ(panel.UvalueFactor, QStringLiteral("0.6123"));
    EXPECT_EQ(panel.TotalLength, QStringLiteral("2350.0"));
    EXPECT_EQ(panel.Psivalue, psi.getPsiValueAsStr());

    // Only three fields of the copy change. The others go back as the rounded texts they were
    // shown as, which is what alters the stored factor and second length.
    PsiPanelContents edited = panel;
    edited.Uvalue2 = QStringLiteral("0.25");
    edited.Length1 = QStringLiteral("1000");
    edited.Construction2 = QStringLiteral("Wall A");
    StorePsiPanel(psi, edited);
    EXPECT_DOUBLE_EQ(psi.UvalueOfElement2, 0.25);
    EXPECT_DOUBLE_EQ(psi.Length1, 1000);
    EXPECT_EQ(psi.Construction2UvalueName, QStringLiteral("Wall A"));
    // The panel stores what it shows: the factor to 4 decimals, the lengths to 1.
    // 2.35 x 0.6123 - 1.0 x 0.28 - 1.1003 x 0.25
    EXPECT_NEAR(psi.getPsiValue(), 2.35 * 0.6123 - 0.28 - 1.1003 * 0.25, 1e-9);

    // 100 mm at 0.03 W/mK between the wall's surfaces: 1 / (0.13 + 3.333 + 0.04).
    EXPECT_EQ(PsiConstructionUvalue(GlobalProject(), QStringLiteral("Wall B")),
              QStringLiteral("0.285"));
    // An empty name and a name the project does not hold both give an empty text rather than a
    // figure.
    EXPECT_EQ(PsiConstructionUvalue(GlobalProject(), QString()), QString());
    EXPECT_EQ(PsiConstructionUvalue(GlobalProject(), QStringLiteral("Roof")), QString());
    GlobalProject().UvalueObjectsList.clear();
}

// The window's psi panel: filling writes nothing back, an edit stores and shows the new psi
// value, the empty construction entry says "Error".
TEST(PsiPanelTest, TheWindowsPanel) {
    TestUser().clear();
    GlobalProject().UvalueObjectsList.clear();
    AddWall(QStringLiteral("Wall A"), 0.04);
    auto calculation = std::make_unique<TPsivalueCalculation>(QStringLiteral("Corner"));
    // 2000 mm at 0.5 gives 2.0 x 0.5 = 1.000 W/mK while both element lengths are still zero.
    calculation->TotalLengthOf2Dmodel = 2000;
    calculation->UvalueFactor = 0.5;
    TPsivalueCalculation& psi = *calculation;
    GlobalProject().PsiValueCalculationsObjectsList.add(QStringLiteral("Corner"),
                                                        std::move(calculation));
    TCalvixMainForm form;
    // Cleared again after the form is built, so that the message checks below count only what the
    // panel itself raises.
    TestUser().clear();
    form.UpdateProjectManagerTreeView();
    // Found by its text, as the row depends on what else the project holds. A missing text gives
    // -1, which the assertion catches.
    const int row =
        static_cast<int>(form.ProjectTreeItems->Texts().indexOf(QStringLiteral("Corner")));
    ASSERT_GE(row, 0);
    form.ProjectTreeSelected->SelectAbsolute(row);
    form.UpdatePsivalueDisplay();
    PsiResultPanel* panel = form.PsiPanelControls();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PsivalueST->text(), QStringLiteral("1.000 W/mK"));
    EXPECT_DOUBLE_EQ(psi.TotalLengthOf2Dmodel, 2000);
    // setText emits textChanged without any key press, so each field is stored as it changes. The
    // psi value becomes 1.0 - 1.0 x 0.3 = 0.700.
    panel->Element1LengthEC->setText(QStringLiteral("1000"));
    panel->Element1UvalueEC->setText(QStringLiteral("0.3"));
    EXPECT_DOUBLE_EQ(psi.Length1, 1000);
    EXPECT_EQ(panel->PsivalueST->text(), QStringLiteral("0.700 W/mK"));
    panel->Construction1UvalueCB->setCurrentIndex(1);
    // The argument says which element's construction was chosen, 1 or 2. For Wall A the field
    // receives 1 / (0.13 + 2.5 + 0.04), shown as 0.375.
    form.PsiUvalueCalculationCBChange(1);
    EXPECT_EQ(panel->Element1UvalueEC->text(),
              PsiConstructionUvalue(GlobalProject(), QStringLiteral("Wall A")));
    EXPECT_EQ(psi.Construction1UvalueName, QStringLiteral("Wall A"));
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    panel->Construction2UvalueCB->setCurrentIndex(0);
    form.PsiUvalueCalculationCBChange(2);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QStringLiteral("Error")});
    GlobalProject().PsiValueCalculationsObjectsList.clear();
    GlobalProject().UvalueObjectsList.clear();
}

// Usage up to 125 litres gives a blue bar and usage above it a red one; the assertions on the
// usage make sure that each half of the test is on its intended side.
TEST(WaterPanelTest, UsageBarAndInstallationRows) {
    TWaterCalculation water(QStringLiteral("Water use"), QString());
    water.AddPlumbingItem(
        Fitting(PlumbingTypes::id_WCDual_PlumbingType, QStringLiteral("Bathroom"), 4, 1));
    water.AddPlumbingItem(
        Fitting(PlumbingTypes::id_Shower_PlumbingType, QStringLiteral("Bathroom"), 8, 1));
    WaterPanelContents panel = WaterPanelFor(water);
    const int usage = water.getWaterUsage();
    ASSERT_GT(usage, 0);
    ASSERT_LE(usage, 125);
    EXPECT_EQ(panel.ThisDwelling,
              QStringLiteral("This dwelling - %1 litres/person/day").arg(usage));
    // Two units of width to the litre, so 100 litres would draw a bar of 200.
    EXPECT_EQ(panel.BarWidth, 2 * usage);
    EXPECT_EQ(panel.BarColour, QColor(Qt::blue));
    // Heading, two kinds, one room, two fittings, total.
    ASSERT_EQ(panel.Rows.size(), 7u);
    EXPECT_EQ(panel.Rows[0].Cells[1], QStringLiteral("Installation type"));
    EXPECT_TRUE(panel.Rows[0].Bold[1]);
    EXPECT_EQ(panel.Rows[0].Cells[6], QStringLiteral("Litres per person / day"));
    // Under the first kind come the room and then its fitting. The second kind's fitting is in the
    // same room, which gets no second heading; otherwise there would be eight rows.
    EXPECT_EQ(panel.Rows[2].Cells[1], QStringLiteral("Room - Bathroom"));
    EXPECT_EQ(panel.Rows[3].Cells[0], QStringLiteral("0"));
    EXPECT_FALSE(panel.Rows[3].Bold[1]);
    // The first cell holds the fitting's index in the calculation. As 0 is a valid index, headings
    // and unreadable text give -1.
    EXPECT_EQ(PlumbingRowInstallation(panel.Rows[3].Cells[0]), 0);
    EXPECT_EQ(PlumbingRowInstallation(panel.Rows[2].Cells[0]), -1);
    EXPECT_EQ(PlumbingRowInstallation(QStringLiteral("x")), -1);

    water.AddPlumbingItem(
        Fitting(PlumbingTypes::id_Shower_PlumbingType, QStringLiteral("Ensuite"), 30, 4));
    // The contents are a snapshot, so they are built again after the new shower has pushed the
    // usage over 125.
    panel = WaterPanelFor(water);
    ASSERT_GT(water.getWaterUsage(), 125);
    EXPECT_EQ(panel.BarColour, QColor(Qt::red));
    EXPECT_EQ(panel.BarWidth, 2 * water.getWaterUsage());
}

// The delete button asks for a row, then asks before it deletes.
TEST(WaterPanelTest, DeleteInstallation) {
    TestUser().clear();
    auto calculation = std::make_unique<TWaterCalculation>(QStringLiteral("Water use"), QString());
    calculation->AddPlumbingItem(
        Fitting(PlumbingTypes::id_WCDual_PlumbingType, QStringLiteral("Bathroom"), 4, 1));
    calculation->AddPlumbingItem(
        Fitting(PlumbingTypes::id_Tap_PlumbingType, QStringLiteral("Bathroom"), 6, 1));
    TWaterCalculation& water = *calculation;
    GlobalProject().WaterCalculationsObjectsList.add(QStringLiteral("Water use"),
                                                     std::move(calculation));
    TCalvixMainForm form;
    TestUser().clear();
    form.UpdateProjectManagerTreeView();
    const int row =
        static_cast<int>(form.ProjectTreeItems->Texts().indexOf(QStringLiteral("Water use")));
    ASSERT_GE(row, 0);
    form.ProjectTreeSelected->SelectAbsolute(row);
    form.UpdateWaterDisplay();
    WaterResultPanel* panel = form.WaterPanelControls();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->PlumbingSG->rowCount(), 1 + 2 + 1 + 2 + 1);
    panel->PlumbingSG->setCurrentCell(1, 1); // a kind's heading
    form.DeleteInstallationBTClick();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Please select an installation to edit")});
    // Both fittings are still there, and the request to select was the only message, so no
    // deletion was offered for a heading.
    EXPECT_EQ(water.PlumbingItems.count(), 2);
    TestUser().clear();
    panel->PlumbingSG->setCurrentCell(3, 1); // the first fitting
    TestUser().queueAnswer(MessageResult::No);
    form.DeleteInstallationBTClick();
    EXPECT_EQ(water.PlumbingItems.count(), 2);
    TestUser().queueAnswer(MessageResult::Yes);
    // Selected again so that the second click does not depend on where the first one left the
    // current cell.
    panel->PlumbingSG->setCurrentCell(3, 1);
    form.DeleteInstallationBTClick();
    // Entry 0 is the question that was answered with No, entry 1 the one answered with Yes.
    EXPECT_EQ(TestUser().messageTexts().value(1),
              QStringLiteral("Are you sure you want to delete the selected itstallation?"));
    ASSERT_EQ(water.PlumbingItems.count(), 1);
    // The tap is what remains, so the row clicked led to the WC and not just to some fitting.
    EXPECT_EQ(water.PlumbingItems.object(0)->PlumbingType, PlumbingTypes::id_Tap_PlumbingType);
    EXPECT_EQ(panel->PlumbingSG->rowCount(), 1 + 1 + 1 + 1 + 1);
    EXPECT_EQ(panel->ThisDwelling1ST->text(),
              QStringLiteral("This dwelling - %1 litres/person/day").arg(water.getWaterUsage()));
    GlobalProject().WaterCalculationsObjectsList.clear();
}

// Only Flat 1 and Flat 2 are on offer: Flat 3 is already a member, Old house is a plain TDwelling,
// and the group does not list itself.
TEST(MultipleDwellingsPanelTest, MembersAndTheOtherSapDwellings) {
    TUvalueAndSAPProject& project = GlobalProject();
    // The name is used as list key and as description. The returned pointer is owned by the
    // project and ends with ClearBuildings.
    const auto add = [&](const char* Name, std::unique_ptr<TBuilding> Building) {
        Building->BuildingDescription = QLatin1String(Name);
        TBuilding* stored = Building.get();
        project.Buildings->add(QLatin1String(Name), std::move(Building));
        return stored;
    };
    add("Flat 1", MakeSemiDetachedHouse2012());
    add("Flat 2", std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::Ratings_V98SAPTypes));
    TBuilding* flat3 = add("Flat 3", MakeSemiDetachedHouse2012());
    add("Old house", std::make_unique<TDwelling>());
    auto group = std::make_unique<TMultipleDwelling>();
    // As a project file's group holds its members: without names of their own.
    group->DwellingsCollection.addReference(QString(), flat3);
    TMultipleDwelling& stored = *group;
    add("Block", std::move(group));
    const MultipleDwellingsPanelContents panel = MultipleDwellingsPanelFor(stored, project);
    EXPECT_EQ(panel.DwellingsIn, QStringList{QStringLiteral("Flat 3")});
    EXPECT_EQ(panel.AvailableDwellings, (QStringList{"Flat 1", "Flat 2"}));
    project.ClearBuildings();
}
