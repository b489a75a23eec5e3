/*
 * Checks how a dwelling is built, which sub-dwellings it owns and when they come into being, and
 * what it takes from program-wide state. An actual dwelling starts without sub-dwellings:
 * CreateSubDwellings or a request through SubDwelling makes the notional ones together, while the
 * second main heating one is made by itself when first reached. The clock and gSap2012 are shared
 * by the whole program, so values that a dwelling picks up from them must be set before it is
 * constructed. Several checks go through a base class reference, the way code of the older
 * generation calls in.
 */
#include "sap2012/TSAP_V99_Dwelling.h"

#include "core/seams/Clock.h"
#include "sap2012/Sap2012Globals.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/texts/SapChecklistSections.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Kind = V98SAPTypes;

// Every dwelling of the tree under Dwelling, Dwelling included, with its depth.
void CollectTree(TSAP_V99_Dwelling& Dwelling, std::vector<TSAP_V99_Dwelling*>& All) {
    // The dwelling goes in first and its sub-dwellings follow, depth first. The recursion ends
    // where SubDwelling returns null, and it cannot loop because it follows owned sub-dwellings
    // and never the parent links. Since SubDwelling makes what is missing, the walk also completes
    // the tree.
    All.push_back(&Dwelling);
    for (int kind = 1; kind <= 10; ++kind)
        if (TSAP_V99_Dwelling* sub = Dwelling.SubDwelling(kind))
            CollectTree(*sub, All);
}

} // namespace

TEST(Sap2012DwellingCreation, VersionReadsAtLeast990AndItsText) {
    TSAP_V99_Dwelling dwelling(Kind::Ratings_V98SAPTypes);
    EXPECT_EQ(dwelling.getSAPVersion(), 990);
    EXPECT_EQ(dwelling.getSAPVersionStr(), QStringLiteral("9.90"));
    const struct {
        // The store keeps the number exactly as set, and the floor of 990 is applied on reading:
        // 981 stays 981 in the store but reads as 990, while 992 reads as 992.
        int stored;
        int reads;
        const char* text;
    } rows[] = {{991, 991, "9.91"}, {992, 992, "9.92"}, {981, 990, "9.90"}, {0, 990, "9.90"}};
    for (const auto& row : rows) {
        dwelling.SetSAPVersion(row.stored);
        EXPECT_EQ(dwelling.getAI(IntValue::SAPVersion), row.stored);
        EXPECT_EQ(dwelling.getSAPVersion(), row.reads) << row.stored;
        // Through the SAP 2005 dwelling, as the code of that generation asks.
        const TSAP_V98_Dwelling& base = dwelling;
        EXPECT_EQ(base.getSAPVersion(), row.reads) << row.stored;
        EXPECT_EQ(base.getSAPVersionStr(), QLatin1String(row.text)) << row.stored;
    }
}

TEST(Sap2012DwellingCreation, AnActualDwellingOwnsOneSubDwellingOfEachKind) {
    TSAP_V99_Dwelling actual(Kind::ActualDER_V98SAPTypes);
    EXPECT_EQ(actual.BuildingType, BuildingTypes::id_SAP_V99_Dwelling);
    EXPECT_TRUE(actual.SAP_981);
    EXPECT_TRUE(actual.CreateCSHObjects);
    // An actual dwelling is its own parent, so code can follow the parent link from it or from a
    // direct sub-dwelling and arrive at the same object.
    EXPECT_EQ(actual.ParentSAP_V99_Dwelling, &actual);
    EXPECT_EQ(actual.ParentSAP_V98_Dwelling, &actual);
    // The SAP 2005 sub-dwellings are not made.
    EXPECT_EQ(actual.TargetSAP_V98_Dwelling2, nullptr);
    EXPECT_EQ(actual.RattingsSAP_V98_Dwelling, nullptr);
    for (int kind = 1; kind <= 10; ++kind) {
        TSAP_V99_Dwelling* sub = actual.SubDwelling(kind);
        ASSERT_NE(sub, nullptr) << kind;
        // The kind number used for the lookup is the numeric value of the sub-dwelling's own type,
        // so renumbering the enumeration would break this lookup.
        EXPECT_EQ(static_cast<int>(sub->V98SAPType), kind);
        EXPECT_EQ(sub->ParentSAP_V99_Dwelling, &actual) << kind;
        EXPECT_EQ(sub->ParentSAP_V98_Dwelling, &actual) << kind;
        EXPECT_EQ(actual.subDwellingOfKind(kind), sub) << kind;
    }
    // Kind 0 stands for the dwelling itself in subDwellingOfKind.
    EXPECT_EQ(actual.subDwellingOfKind(0), &actual);
    // Out-of-range kinds give null. 257 is included because cut down to one byte it would become 1
    // and find a real sub-dwelling.
    for (int kind : {-1, 11, 256 + 1})
        EXPECT_EQ(actual.subDwellingOfKind(kind), nullptr) << kind;
    EXPECT_EQ(actual.SecondMainHeatingSAP_V99_Dwelling->getAI(IntValue::SAPVersion), 990);

    // The standard case owns its own second-main-heating dwelling, and nothing else does.
    TSAP_V99_Dwelling* standard = actual.CSHStandardCaseActual_V99_Dwelling.get();
    TSAP_V99_Dwelling* second = standard->SecondMainHeatingSAP_V99_Dwelling.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ParentSAP_V99_Dwelling, standard);
    // The two second main heating dwellings must be separate objects: if they were shared, two
    // owners would free the same one.
    EXPECT_NE(second, actual.SecondMainHeatingSAP_V99_Dwelling.get());
    std::vector<TSAP_V99_Dwelling*> all;
    CollectTree(actual, all);
    EXPECT_EQ(all.size(), 12u); // itself, ten sub-dwellings, the standard case's second system
}

// A clock that counts how often it is read.
class CountingClock final : public Clock {
public:
    // The method is const in the interface, which is why the counter it raises has to be mutable.
    // The time returned is fixed, so the dates derived from it can be compared exactly.
    QDateTime now() const override {
        ++reads;
        return QDateTime(QDate(2026, 3, 5), QTime(9, 30));
    }
    mutable int reads = 0;
};

TEST(Sap2012DwellingCreation, TheNotionalSubDwellingsAreCreatedWhenFirstNeeded) {
    CountingClock clock;
    // The clock is registered by address and has to be in place before the constructor runs,
    // because the constructor is what reads it.
    SetClock(&clock);
    TSAP_V99_Dwelling actual(Kind::ActualDER_V98SAPTypes);
    // The dwelling reads the clock once, and takes the project date from that reading.
    EXPECT_EQ(clock.reads, 1);
    EXPECT_EQ(actual.BuildingProjectDate, QStringLiteral("5 March 2026"));
    EXPECT_EQ(actual.ApplicationDate, QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
    // No sub-dwelling is made yet; the second-main-heating one reads as there.
    EXPECT_NE(actual.SecondMainHeatingSAP_V99_Dwelling, nullptr);
    // Asking made() does not create the dwelling, whereas reaching through the pointer does. The
    // comparison with null above does not create it either, which is why this check still finds it
    // unmade.
    EXPECT_FALSE(actual.SecondMainHeatingSAP_V99_Dwelling.made());
    EXPECT_EQ(actual.TargetSAP_V99_Dwelling2, nullptr);
    EXPECT_EQ(actual.RattingsSAP_V99_Dwelling, nullptr);
    EXPECT_EQ(actual.CSHStandardCaseActual_V99_Dwelling, nullptr);
    EXPECT_EQ(actual.ImprovedEPCCostEmmAndPrimEnergySAP_V99_Dwelling, nullptr);

    actual.CreateSubDwellings();
    TSAP_V99_Dwelling* target = actual.TargetSAP_V99_Dwelling2.get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->ParentSAP_V99_Dwelling, &actual);
    EXPECT_EQ(target->BuildingProjectDate, QStringLiteral("5 March 2026"));
    EXPECT_TRUE(actual.SecondMainHeatingSAP_V99_Dwelling.made());
    // Created once: a second request keeps them.
    actual.CreateSubDwellings();
    // An equal address shows that the second request did not replace the target. A replacement
    // would leave pointers such as the one held here dangling.
    EXPECT_EQ(actual.TargetSAP_V99_Dwelling2.get(), target);
    EXPECT_EQ(actual.SubDwelling(static_cast<int>(Kind::TargetTER_V98_SAPTypes)), target);
    // Unregisters the local clock, which is destroyed at the end of this test. The dwelling
    // constructed next no longer reads it.
    SetClock(nullptr);

    // Asking for one creates them all.
    TSAP_V99_Dwelling other(Kind::ActualDER_V98SAPTypes);
    // No CreateSubDwellings call comes first here: SubDwelling must trigger the creation itself,
    // and the fabric and standard case dwellings then exist although neither was asked for.
    ASSERT_NE(other.SubDwelling(static_cast<int>(Kind::HeatDemand_V98_SAPTypes)), nullptr);
    EXPECT_NE(other.FabricSAP_V99_Dwelling, nullptr);
    EXPECT_NE(other.CSHStandardCaseActual_V99_Dwelling, nullptr);
}

TEST(Sap2012DwellingCreation, TheSecondMainHeatingDwellingIsMadeWhenFirstReached) {
    TSAP_V99_Dwelling actual(Kind::ActualDER_V98SAPTypes);
    actual.SetSAPVersion(992);
    TSAP_V99_Dwelling* second =
        actual.SubDwelling(static_cast<int>(Kind::SecondMainHeating_V98SAPTypes));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(actual.SecondMainHeatingSAP_V99_Dwelling.made());
    EXPECT_EQ(second->V98SAPType, Kind::SecondMainHeating_V98SAPTypes);
    EXPECT_EQ(second->ParentSAP_V99_Dwelling, &actual);
    EXPECT_EQ(second->ParentSAP_V98_Dwelling, &actual);
    // As a new dwelling's: version 990 in its store, whatever its owner's.
    EXPECT_EQ(second->A_I.size(), static_cast<std::size_t>(IntValue::SAPVersion) + 1);
    EXPECT_EQ(second->getAI(IntValue::SAPVersion), 990);
    // Only the notional sub-dwellings' request makes them.
    EXPECT_EQ(actual.TargetSAP_V99_Dwelling2, nullptr);
    // Reaching the dwelling again through the member gives the same object that SubDwelling
    // returned.
    EXPECT_EQ(actual.SecondMainHeatingSAP_V99_Dwelling.get(), second);
}

TEST(Sap2012DwellingCreation, ACopyHasASecondMainHeatingDwellingWhenItsSourceHasMadeOne) {
    const QString oil = QStringLiteral("Heating oil");
    TSAP_V99_Dwelling made(Kind::ActualDER_V98SAPTypes);
    // Writing through the arrow is enough to make the second dwelling, with no separate creation
    // call.
    made.SecondMainHeatingSAP_V99_Dwelling->PrimeFuelName = oil;
    const TSAP_V99_Dwelling unmade(Kind::ActualDER_V98SAPTypes);
    struct Row {
        const char* name;
        // The row holds a reference, so the checks run against the very objects declared above and
        // the final check can tell whether cloning from the unmade one changed it.
        const TSAP_V99_Dwelling& source;
        bool destinationMadeBefore;
        bool madeAfter;
    };
    const Row rows[] = {
        {"from a made one into none", made, false, true},
        {"from a made one into a made one", made, true, true},
        {"from none into a made one: dropped, as a new one", unmade, true, false},
        {"from none into none", unmade, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TSAP_V99_Dwelling copy(Kind::ActualDER_V98SAPTypes);
        if (row.destinationMadeBefore)
            copy.SecondMainHeatingSAP_V99_Dwelling->PrimeFuelName = QStringLiteral("Coal");
        copy.Clone(row.source, true);
        // made() is asked before the arrow is used, because the arrow would create the dwelling
        // and hide that Clone had not.
        ASSERT_EQ(copy.SecondMainHeatingSAP_V99_Dwelling.made(), row.madeAfter);
        if (row.madeAfter) {
            EXPECT_EQ(copy.SecondMainHeatingSAP_V99_Dwelling->PrimeFuelName, oil);
            EXPECT_EQ(copy.SecondMainHeatingSAP_V99_Dwelling->ParentSAP_V99_Dwelling, &copy);
        }
    }
    // Being cloned from must leave the source as it was. A Clone that reached through the source's
    // pointer without asking first would create a dwelling there.
    EXPECT_FALSE(unmade.SecondMainHeatingSAP_V99_Dwelling.made());
}

TEST(Sap2012DwellingCreation, OtherKindsOwnOnlyWhatTheirKindNeeds) {
    TSAP_V99_Dwelling standard(Kind::StandardCase_V98SAPTypes);
    // A standard case constructed on its own has no parent, unlike an actual dwelling, which is
    // its own.
    EXPECT_EQ(standard.ParentSAP_V99_Dwelling, nullptr);
    // Kind 4 is the second main heating dwelling, the one sub-dwelling a standard case has. The
    // other nine numbers must give null and must not create anything.
    for (int kind = 1; kind <= 10; ++kind)
        EXPECT_EQ(standard.SubDwelling(kind) != nullptr, kind == 4) << kind;
    EXPECT_EQ(standard.SecondMainHeatingSAP_V99_Dwelling->ParentSAP_V99_Dwelling, &standard);

    // These kinds are leaves of the tree, and that is what keeps the creation of sub-dwellings
    // from going on without end.
    for (Kind kind : {Kind::TargetTER_V98_SAPTypes, Kind::SecondMainHeating_V98SAPTypes,
                      Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType}) {
        TSAP_V99_Dwelling dwelling(kind);
        for (int sub = 1; sub <= 10; ++sub)
            EXPECT_EQ(dwelling.SubDwelling(sub), nullptr) << static_cast<int>(kind) << sub;
    }
}

TEST(Sap2012DwellingCreation, TheKindHooksNameTheClass) {
    TSAP_V99_Dwelling dwelling(Kind::TargetTER_V98_SAPTypes);
    TBuilding& building = dwelling;
    // The hooks let code that holds a TBuilding find out what it has without a cast. A 2012
    // dwelling answers to the 2005 hook as well, since it derives from that class, and gives null
    // for 970.
    EXPECT_EQ(building.asSap2012Dwelling(), &dwelling);
    EXPECT_EQ(building.asSap2005Dwelling(), &dwelling);
    EXPECT_EQ(building.asSap970Dwelling(), nullptr);
}

TEST(Sap2012DwellingCreation, ProductRecordsAndListsStartEmpty) {
    const TSAP_V99_Dwelling dwelling(Kind::TargetTER_V98_SAPTypes);
    // Emptiness takes two forms. These records are null until one is set and need a check before
    // use, while the ones asserted below exist from the start as default objects.
    EXPECT_EQ(dwelling.Boiler, nullptr);
    EXPECT_EQ(dwelling.HeatPump2009, nullptr);
    EXPECT_EQ(dwelling.ATable171PostcodeRegion2012, nullptr);
    ASSERT_TRUE(dwelling.WWHRSystem1 && dwelling.WWHRSystem2 && dwelling.FGHRSystem &&
                dwelling.DHWOnlyHeatNetwork && dwelling.HeatNetwork &&
                dwelling.TTZCHeatingControl && dwelling.CompensatingHeatingControl &&
                dwelling.zCentralMEV_MVHR_2009 && dwelling.DeCentralMEV_2009 && dwelling.MVHRDuct);
    EXPECT_EQ(*dwelling.FGHRSystem, TFGHR());
    EXPECT_EQ(*dwelling.MVHRDuct, TMVHRDuct_2012());

    // The community heat sources keep the order they were entered in, and the Scottish target
    // lines the order of the main systems or heat sources they are worked out for.
    const struct {
        const StringList<>& list;
        StringListDuplicates rule;
        bool sorted;
    } lists[] = {
        {dwelling.DHWOnlyCommunityHeatingHeatSourceCollection, StringListDuplicates::Accept, false},
        {dwelling.CommunityHeatingHeatSourceCollection, StringListDuplicates::Accept, false},
        {dwelling.AppendixQCollection, StringListDuplicates::Accept, true},
        {dwelling.AdditionalStandingChargesCollection, StringListDuplicates::Ignore, true},
        {dwelling.ComunityHeatingScotishTERBox273Lines, StringListDuplicates::Accept, false},
    };
    for (const auto& l : lists) {
        EXPECT_EQ(l.list.sorted(), l.sorted);
        EXPECT_EQ(l.list.duplicates(), l.rule);
        EXPECT_TRUE(l.list.isEmpty());
    }
    // Building parts are kept sorted by key and a repeated key counts as an error, which differs
    // from the lists above.
    EXPECT_TRUE(dwelling.rdSAPBuildingParts.sorted());
    EXPECT_EQ(dwelling.rdSAPBuildingParts.duplicates(), StringListDuplicates::Error);
}

TEST(Sap2012DwellingCreation, PaybackInputsFollowTheProgramWideDefaults) {
    // The defaults are read while the dwelling is constructed, so they have to be changed before
    // that line.
    gSap2012.Default_r_FeedinTarrif = 14.9;
    gSap2012.Default_r_PercentGenerationExported = 40;
    const TSAP_V99_Dwelling dwelling(Kind::TargetTER_V98_SAPTypes);
    EXPECT_EQ(dwelling.getAR(RealValue::PaybackFeedInTariff), 14.9);
    EXPECT_EQ(dwelling.getAR(RealValue::PaybackPercentExported), 40);
    // Puts the program-wide values back so that tests run later do not inherit 14.9 and 40.
    gSap2012.resetToDefaults();
    EXPECT_EQ(gSap2012.Default_r_FeedinTarrif, 43.3);
}

TEST(Sap2012DwellingCreation, InputDataRowsComeFromTheRegisteredHook) {
    const TSAP_V99_Dwelling dwelling(Kind::TargetTER_V98_SAPTypes);
    InputDataLines rows;
    // A row is already present, so the checks can show that a call without a hook returns false
    // and leaves the list alone, and that a hook adds to the list: the count goes from 1 to 2.
    rows.add(QString(), std::make_unique<TInputDataLine>("kept", "", "", ""));
    EXPECT_FALSE(dwelling.getInputDataLines(rows));
    EXPECT_EQ(rows.count(), 1);

    const TSAP_V99_Dwelling* asked = nullptr;
    gSap2012.InputDataLinesHook = [&asked](const TSAP_V99_Dwelling& d, InputDataLines& lines) {
        asked = &d;
        lines.add(QString(), std::make_unique<TInputDataLine>("Row", "", "", ""));
        return true;
    };
    EXPECT_TRUE(dwelling.getInputDataLines(rows));
    EXPECT_EQ(asked, &dwelling);
    EXPECT_EQ(rows.count(), 2);
}

// Through a SAP 2005 pointer the checklist rows of a SAP 2009/2012 dwelling are its own hook's:
// none without one (and the reset clears it), whatever the SAP 2005 rows would be.
TEST(Sap2012DwellingCreation, ChecklistRowsComeFromTheRegisteredHookThroughASap2005Pointer) {
    TSAP_V99_Dwelling dwelling(Kind::ActualDER_V98SAPTypes);
    TSAP_V98_Dwelling& asSap2005 = dwelling;
    CheckListLines rows;
    // With no hook registered, the call returns false and adds no rows, even though it goes
    // through the base class.
    EXPECT_FALSE(asSap2005.getCheckListSectionLines(1, rows));
    EXPECT_EQ(rows.count(), 0);

    int askedSection = -1;
    gSap2012.CheckListLinesHook = [&](TSAP_V99_Dwelling& d, int Section, CheckListLines& lines) {
        EXPECT_EQ(&d, &dwelling);
        // The section number must reach the hook unchanged. It is recorded here and compared with
        // the 7 passed in below.
        askedSection = Section;
        lines.add(QString::number(Section),
                  std::make_unique<TCheckListLine>("Row", "", "", "", "", "", FontStyles(),
                                                   FontStyles(), FontStyles(), FontStyles(),
                                                   FontStyles(), FontStyles()));
        return true;
    };
    EXPECT_TRUE(asSap2005.getCheckListSectionLines(7, rows));
    EXPECT_EQ(askedSection, 7);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.object(0)->Col0Text, QStringLiteral("Row"));

    // The hook captures locals of this test by reference, so it must not stay registered after
    // they are gone.
    gSap2012.resetToDefaults();
    EXPECT_FALSE(gSap2012.CheckListLinesHook);
}

// The section numbers by country through a SAP 2005 pointer: England and Wales share theirs,
// Scotland and Northern Ireland number from their own column, another country gets the error.
TEST(Sap2012DwellingCreation, ChecklistSectionNumbersByCountry) {
    struct Case {
        Countries Country;
        // Entries match the keys by position, not by value. The third entry belongs to key 11, for
        // example, and is "1b" for England but "2" for Scotland; the last belongs to key 99 and is
        // empty for England but "2b" for Scotland.
        std::vector<QString> Numbers; // for the keys 0, 1, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99
    };
    const std::vector<Case> cases = {
        {Countries::id_England,
         {"", "1", "1b", "2", "2b", "3", "4", "5", "6", "7", "8", "9", "10", ""}},
        {Countries::id_Wales,
         {"", "1", "1b", "2", "2b", "3", "4", "5", "6", "7", "8", "9", "10", ""}},
        {Countries::id_Scotland,
         {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "", "1b", "2b"}},
        {Countries::id_NortherIreland,
         {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "", "1b", "2b"}},
    };
    // The order matters, because it pairs each key with its entry in Numbers. Adding a key means
    // adding an entry at the same place in all four cases.
    const std::vector<int> keys = {0, 1, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99};
    TSAP_V99_Dwelling dwelling(Kind::ActualDER_V98SAPTypes);
    const TSAP_V98_Dwelling& asSap2005 = dwelling;
    for (const Case& c : cases) {
        dwelling.Country = c.Country;
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(asSap2005.getCheckListSectionNumber(keys[i]), c.Numbers[i])
                << static_cast<int>(c.Country) << " key " << keys[i];
    }
    // A country without a column does not raise an exception: the error comes back as the text of
    // the section number.
    dwelling.Country = Countries::id_Jersey;
    EXPECT_EQ(asSap2005.getCheckListSectionNumber(3),
              QStringLiteral("Error (getCheckListSectionNumber > country)."));
    // Positions count from 1, so the first of the fourteen keys gives 1 and the last, 99, gives
    // 14. A key that is not in the list, such as 13, gives -1.
    EXPECT_EQ(ChecklistGroupPosition(0), 1);
    EXPECT_EQ(ChecklistGroupPosition(99), 14);
    EXPECT_EQ(ChecklistGroupPosition(13), -1);
}

// The sanitizer build reports a sub-dwelling, record, element, opening or building part left
// behind or freed twice.
TEST(Sap2012DwellingCreation, DestroyingAnActualDwellingFreesEverythingItOwns) {
    // Elements are put at three depths of the tree: in the house, in its standard case, and in the
    // standard case's own second dwelling. Destruction thus has to pass through more than one
    // level of ownership.
    auto house = MakeSemiDetachedHouse2012();
    FillSemiDetachedHouse2012(*house->CSHStandardCaseActual_V99_Dwelling);
    FillSemiDetachedHouse2012(
        *house->CSHStandardCaseActual_V99_Dwelling->SecondMainHeatingSAP_V99_Dwelling);
    house->Boiler = std::make_unique<TBoiler2009>(QStringLiteral("$105,210"), QString());
    house->HeatPump2009 = std::make_unique<THeatPump2009>();
    auto part = std::make_unique<TrdSAPBuildingPart>();
    // A building part owns its floor dimensions in turn, so this adds another nested owner to be
    // freed.
    part->rdSAPFloorDimensions.add(QStringLiteral("0000"),
                                   std::make_unique<TrdSAPFloorDimension>());
    house->rdSAPBuildingParts.add(QStringLiteral("Main"), std::move(part));
    house->AppendixQCollection.add(QStringLiteral("row"));
    // Destroys the house at this point. There is no expectation to check; the test passes when
    // destruction runs through without a report.
    house.reset();
}
