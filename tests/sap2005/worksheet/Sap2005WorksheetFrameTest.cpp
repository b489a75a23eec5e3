/*
 * Exercises RecalcV98 as a whole: when it stops with a message, what it resets, which entries it
 * leaves alone and what takes the rating away. Getters calculate on demand while NeedsRecalc is
 * set, and a run clears that mark even when it stops early. The tests steer runs through dwelling
 * fields and through the shared gCore and gSapModel globals, and read the messages back from the
 * shared scripted user. State left in those globals outlives a loop row, so rows set or clear what
 * they depend on.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/CoreGlobals.h"
#include "sap2005/worksheet/TargetAndRatingsDwellings.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kNoHeatingMessage =
    QStringLiteral("A SAP cannot be calculated until a heating system has been selected");

// Notes the secondary heating group the run calculates with each time a message is shown, then
// answers as the test's scripted person.
class SecondaryHeatingWatcher final : public UserInteraction {
public:
    // Keeps a reference, so the dwelling must outlive the watcher.
    explicit SecondaryHeatingWatcher(const TSAP_V98_Dwelling& Dwelling) : m_dwelling(Dwelling) {}
    MessageResult showMessage(const MessageRequest& request) override {
        // Read before the message is answered, while the run is still waiting inside this call.
        // After an early exit the substituted heating is gone again, so a check made after the run
        // could not see it.
        groups.push_back(m_dwelling.SecondaryHeatingToUseInCalculation().Group);
        return TestUser().showMessage(request);
    }
    bool promptText(const QString& caption, const QString& prompt, QString& value) override {
        return TestUser().promptText(caption, prompt, value);
    }
    std::unique_ptr<ProgressWindow> openProgress(const QString& caption) override {
        return TestUser().openProgress(caption);
    }
    std::vector<HeatingSystemGroups> groups;

private:
    const TSAP_V98_Dwelling& m_dwelling;
};

// The undefined group is what makes a Scottish run use panel heaters of its own. The four names do
// not fit an undefined group on purpose: a run that wrote, cleared or tidied the entered fields
// would change at least one of them. The house has no main heating, so its first run stops at the
// message.
std::unique_ptr<TSAP_V98_Dwelling> ScottishHouseWithoutSecondaryHeating() {
    auto house = MakeTwoStoreyHouse();
    house->Country = Countries::id_Scotland;
    house->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    house->SecondSubGroupName = QStringLiteral("own sub-group");
    house->SecondTypeName = QStringLiteral("own type");
    house->SecondFuelName = QStringLiteral("own fuel");
    house->SecondControlsName = QStringLiteral("own controls");
    return house;
}

// The five field checks show that nothing entered was overwritten; the last one shows that the
// run's working copy no longer differs from the entry.
void ExpectOwnSecondaryHeating(const TSAP_V98_Dwelling& d) {
    EXPECT_EQ(d.SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    EXPECT_EQ(d.SecondSubGroupName, QStringLiteral("own sub-group"));
    EXPECT_EQ(d.SecondTypeName, QStringLiteral("own type"));
    EXPECT_EQ(d.SecondFuelName, QStringLiteral("own fuel"));
    EXPECT_EQ(d.SecondControlsName, QStringLiteral("own controls"));
    // The panel heaters were the run's only: the reports read the dwelling's own.
    EXPECT_EQ(d.SecondaryHeatingToUseInCalculation(), d.SecondaryHeating());
}

} // namespace

TEST(Sap2005WorksheetFrame, HeatingSystemMessageOnlyAfterStartWithoutFirstOrSuppression) {
    // The message needs the main form shown, a run that is not the first, and no suppression. The
    // first row meets all three conditions, and each later row breaks exactly one.
    const struct {
        bool mainFormShown, first, suppressed;
        bool message;
    } rows[] = {
        {true, false, false, true},
        {false, false, false, false},
        {true, true, false, false},
        {true, false, true, false},
    };
    for (const auto& row : rows) {
        // The scripted user is shared, so a message from the row before would otherwise be counted
        // here.
        TestUser().clear();
        gCore.GlobalMainFormShown = row.mainFormShown;
        gCore.GlobalSuppressMessages = row.suppressed;
        const auto house = MakeTwoStoreyHouse(); // no main heating group
        house->RecalcV98(row.first, false, false);
        // Without the message the run carries on despite the missing heating and fills box 7 with
        // 40; with it, box 7 is still 0.
        EXPECT_EQ(TestUser().messageTexts(),
                  row.message ? QStringList{kNoHeatingMessage} : QStringList{});
        // The run stops at the message, with the boxes as the entry left them.
        EXPECT_DOUBLE_EQ(house->Box[7], row.message ? 0 : 40);
        // Both ways out clear the mark, and neither gives a rating.
        EXPECT_FALSE(house->NeedsRecalc);
        EXPECT_FALSE(house->HasSAPRating());
    }
}

TEST(Sap2005WorksheetFrame, GettersRecalculateOnceAndShowTheMessageOnce) {
    gCore.GlobalMainFormShown = true;
    const auto house = MakeTwoStoreyHouse();
    ASSERT_TRUE(house->NeedsRecalc);
    // The first getter starts the run, which shows the message and stops. As the early exit clears
    // NeedsRecalc, the two getters after it do not run again; if the mark stayed set, the message
    // would be repeated.
    house->getV98SAPrating();
    house->getDCER();
    house->getV98SAPvalue();
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kNoHeatingMessage});
    EXPECT_FALSE(house->NeedsRecalc);
}

TEST(Sap2005WorksheetFrame, SubDwellingsNeverShowTheMessage) {
    gCore.GlobalMainFormShown = true;
    const auto house = MakeTwoStoreyHouse();
    // These arguments make an actual dwelling without main heating show the message, as in the
    // first row of the table test above.
    house->TargetSAP_V98_Dwelling2->RecalcV98(false, false, false);
    house->RattingsSAP_V98_Dwelling->RecalcV98(false, false, false);
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST(Sap2005WorksheetFrame, ARunWithoutTheRecalculationMarkRunsInFull) {
    const auto house = MakeHeatedTwoStoreyHouse();
    // RecalcV98 must not consult the mark, which is there for the getters. The values planted
    // below (99 in box 7, 5 in box 400) differ from the expected 40 and 0, so a skipped step would
    // show.
    house->NeedsRecalc = false;
    house->Box[7] = 99;
    house->Box[400] = 5;
    house->ChecklistCIFail = true;
    house->ChecklistAveragePartyWallToHighV98 = true;
    // A value a run deliberately leaves as it was, and three the run now starts again.
    house->L50ToUseInCalculationSAP = 6;
    house->zCl_value = 3;
    house->Ch_value = 4;
    house->TotalSpaceHeatingAndWater = 5;
    // (an as-built dwelling: the checks give one as designed its design figure)
    house->AsDesigned = false;
    house->SAP_981 = true;
    house->RecalcV98(false, false, false);
    EXPECT_TRUE(house->TargetSAP_V98_Dwelling2->SAP_981) << "the sub-dwellings follow the edition";
    EXPECT_TRUE(house->RattingsSAP_V98_Dwelling->SAP_981);
    EXPECT_EQ(house->L50ToUseInCalculationSAP, 6);
    // Both figures are per square metre of floor: the first is box 109, the second what is left of
    // box 112 once box 109 is taken off. The planted 3 and 4 must be gone.
    EXPECT_DOUBLE_EQ(house->zCl_value, house->Box[109] / house->TotalFloorArea);
    EXPECT_DOUBLE_EQ(house->Ch_value, (house->Box[112] - house->Box[109]) / house->TotalFloorArea);
    EXPECT_NE(house->TotalSpaceHeatingAndWater, 5);
    EXPECT_DOUBLE_EQ(house->Box[7], 40);
    EXPECT_DOUBLE_EQ(house->Box[400], 0);
    // The TER/DER check of this run, not the flag set before it.
    EXPECT_EQ(
        house->ChecklistCIFail,
        PrintedDerAboveTer(house->getTCERAsStr(), house->RattingsSAP_V98_Dwelling->getDCERAsStr()));
    EXPECT_TRUE(house->ChecklistAveragePartyWallToHighV98) << "left as it was";
    EXPECT_DOUBLE_EQ(house->RangeCookerAdj, -1);
    EXPECT_FALSE(house->NeedsRecalc);
    EXPECT_TRUE(house->getRunProblems().empty());
    EXPECT_TRUE(house->HasSAPRating());
}

TEST(Sap2005WorksheetFrame, ScottishSecondaryHeatingStandsInForTheRunOnly) {
    // The early exit after the message: the run's panel heaters were in place when it was shown;
    // the entered secondary heating is never written.
    gCore.GlobalMainFormShown = true;
    const auto house = ScottishHouseWithoutSecondaryHeating();
    SecondaryHeatingWatcher watcher(*house);
    SetUserInteraction(&watcher);
    house->RecalcV98(false, false, false);
    // The scripted user goes back before the first ASSERT, because a failed ASSERT leaves the test
    // at once and the global pointer would then refer to a destroyed local watcher.
    SetUserInteraction(&TestUser());
    ASSERT_EQ(watcher.groups.size(), 1u);
    EXPECT_EQ(watcher.groups[0], HeatingSystemGroups::id_Room);
    ExpectOwnSecondaryHeating(*house);

    // A full run.
    house->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    house->RecalcV98(false, false, false);
    ExpectOwnSecondaryHeating(*house);
}

TEST(Sap2005WorksheetFrame, LimitingUvaluesByCountry) {
    const struct {
        Countries country;
        double wall, roof;
    } rows[] = {{Countries::id_England, 0.35, 0.25},
                {Countries::id_Scotland, 0.30, 0.20},
                {Countries::id_Wales, 0.35, 0.25}};
    for (const auto& row : rows) {
        // The expected floor and window limits are the same in all rows, so they are spoilt first;
        // otherwise a value left by the row before would pass. Wall and roof limits need no such
        // step between rows, as neighbouring rows differ.
        gSapModel.GlobalAverageFloorUvalueLimit = 9;
        gSapModel.GlobalAverageWindowUvalueLimit = 9;
        const auto house = MakeTwoStoreyHouse();
        house->Country = row.country;
        house->RecalcV98(true, false, false);
        EXPECT_DOUBLE_EQ(gSapModel.GlobalAverageWallUvalueLimit, row.wall);
        EXPECT_DOUBLE_EQ(gSapModel.GlobalAverageRoofUvalueLimit, row.roof);
        EXPECT_DOUBLE_EQ(gSapModel.GlobalAverageFloorUvalueLimit, 0.25);
        EXPECT_DOUBLE_EQ(gSapModel.GlobalAverageWindowUvalueLimit, 2.2);
    }
}

TEST(Sap2005WorksheetFrame, LinkedElementsTakeTheirConstructionsRoundedUvalue) {
    auto& constructions = GlobalProject().UvalueObjectsList;
    constructions.add(QStringLiteral("Cavity wall"),
                      std::make_unique<TConstruction>(QStringLiteral("Cavity wall"), QString()));
    TConstruction expected(QStringLiteral("Cavity wall"), QString());
    // The expected U-value comes from a separate construction of the same name, calculated here,
    // so the test does not depend on the state of the one in the project list.
    CalculateUvalue(expected, false);
    const double linkedU = RoundUvalue(false, expected.getCombinedMethodUvalue());
    // If the construction happened to give the entered wall U-value, a run that ignored the link
    // would pass unnoticed.
    ASSERT_NE(linkedU, TwoStoreyHouse::WallU);

    const auto house = MakeTwoStoreyHouse();
    house->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    TElement* linked = nullptr;
    TElement* unknownLink = nullptr;
    for (int i = 0; i < house->ElementCollection->count(); ++i) {
        TElement* e = house->ElementCollection->object(i);
        if (e->Description == QLatin1String("Front wall"))
            linked = e;
        if (e->Description == QLatin1String("Back wall"))
            unknownLink = e;
    }
    ASSERT_TRUE(linked && unknownLink);
    linked->UvalueFileName = QStringLiteral("Cavity wall");
    // A link that finds no construction must leave the entered U-value as it is.
    unknownLink->UvalueFileName = QStringLiteral("No such construction");
    house->RecalcV98(false, false, false);
    EXPECT_DOUBLE_EQ(linked->getUvalue(), linkedU);
    EXPECT_DOUBLE_EQ(unknownLink->getUvalue(), TwoStoreyHouse::WallU);

    // Only an actual dwelling refreshes its links.
    TSAP_V98_Dwelling& target = *house->TargetSAP_V98_Dwelling2;
    FillTwoStoreyHouse(target);
    target.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    target.ElementCollection->object(0)->UvalueFileName = QStringLiteral("Cavity wall");
    const double ownU = target.ElementCollection->object(0)->getUvalue();
    // The target is run directly, not through its parent, so nothing refills it and the linked
    // element set above is the one calculated with.
    target.RecalcV98(true, false, false);
    EXPECT_DOUBLE_EQ(target.ElementCollection->object(0)->getUvalue(), ownU);
}

TEST(Sap2005WorksheetFrame, UndefinedVentilationTypeTakesTheRatingAway) {
    const auto house = MakeHeatedTwoStoreyHouse();
    house->VentType = BuildingVentilationsV98::id_V98UndefinedBuildingVentilation;
    house->RecalcV98(false, false, false);
    EXPECT_DOUBLE_EQ(house->Box[25], -1) << "every figure is still computed";
    ASSERT_EQ(OwnRunProblemCount(*house), 1u);
    EXPECT_EQ(house->getRunProblems()[0].What, QStringLiteral("ventilation type not given"));
    EXPECT_FALSE(house->HasSAPRating());
    EXPECT_EQ(house->getV98SAPrating(), -1);
    EXPECT_EQ(house->getV98SAPratingAsStr(true),
              QStringLiteral("No SAP rating: ventilation type not given"));
    EXPECT_EQ(house->getSAPBand(), QString());

    // Given a type, the next run has its rating again.
    house->VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    // Correcting the input is enough: the problem found by the run before does not count against
    // this one, and no list has to be cleared by hand.
    house->RecalcV98(false, false, false);
    EXPECT_TRUE(house->HasSAPRating());
}
