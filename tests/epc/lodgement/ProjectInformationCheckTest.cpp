/*
 * Runs CheckEPCProjectInformation on a dwelling that starts complete and is then spoiled in a
 * chosen way, and compares its result and the messages shown with those expected. CompleteDwelling
 * builds the starting point, and TestUser() records the messages instead of showing them. That
 * recorder and gEpc.ExternalDefinitionsRevision are shared between cases, so the table test clears
 * the recorder before a case and CompleteDwelling sets the revision anew.
 */
#include "epc/lodgement/ProjectInformationCheck.h"

#include "core/CoreGlobals.h"
#include "epc/EpcSettings.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace {

// The expected texts are compared in full, so a change of wording in the check has to be repeated
// here.
const QString kDisclosure = QStringLiteral("You need to selet a \"Related party disclosure\" under "
                                           "\"Project Information\"");
const QString kUPRN = QStringLiteral(
    "You need to obtain a UPRN for this dwelling in the \"Project Information\" dialog");
const QString kTerrain =
    QStringLiteral("Please select a \"Terrain type\" on the \"PV && Alt.Tech.\" tab.");
const QString kBuildingType =
    QStringLiteral("Please select a \"Building type\" on the Project Information dialogue.");
const QString kLocation =
    QStringLiteral("Please select a \"Location\" on the Project Information dialogue.");
const QString kProjectType =
    QStringLiteral("Please select a \"Project type\" on the Project Information dialogue.");
const QString kMismatch =
    QStringLiteral("Your building country and location (in \"Project Information\") do not match.");

// A SAP 2005 or later dwelling whose project information is complete (England, location 2).
std::unique_ptr<TSAP_V98_Dwelling> CompleteDwelling() {
    auto dwelling = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    // With SAP_981 false the check passes without looking at the other fields.
    dwelling->SAP_981 = true;
    // The part before the first bar is the code; a code of 0 counts as nothing chosen, just like
    // an empty text.
    dwelling->ProjectAssessorCompanyRelatedPartDisclosure =
        QStringLiteral("1|No related party|Dim parti perthnasol");
    dwelling->UPRN = QStringLiteral("100023336956");
    // 0 is a real choice of terrain here; -1 stands for none.
    dwelling->WindTurbineTerrainType = 0;
    dwelling->HouseType = QStringLiteral("Detached house");
    dwelling->Country = Countries::id_England;
    // Location 2 fits England, while 10 does not and 0 means none chosen.
    dwelling->LocationInCountry = 2;
    dwelling->XMLSAPDataTypeInt = 1;
    // The disclosure check fails while this global is empty, even with a disclosure chosen.
    gEpc.ExternalDefinitionsRevision = QStringLiteral("4.8");
    return dwelling;
}

} // namespace

TEST(CheckEPCProjectInformation, ShowsEveryFailedCheckInOrder) {
    using Dwelling = TSAP_V98_Dwelling;
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(Dwelling&);
        bool checkUPRN;
        bool checkDisclosure;
        // In the order shown; an empty list means the check must return true.
        QStringList messages;
    };
    const Case cases[] = {
        {"complete", [](Dwelling&) {}, true, true, {}},
        {"no UPRN, terrain type or building type",
         [](Dwelling& d) {
             // A UPRN of blanks counts as missing.
             d.UPRN = QStringLiteral("  ");
             d.WindTurbineTerrainType = -1;
             d.HouseType.clear();
         },
         true,
         true,
         {kUPRN, kTerrain, kBuildingType}},
        {"no UPRN, not asked for", [](Dwelling& d) { d.UPRN.clear(); }, false, true, {}},
        {"no disclosure chosen",
         [](Dwelling& d) { d.ProjectAssessorCompanyRelatedPartDisclosure.clear(); },
         true,
         true,
         {kDisclosure}},
        {"a disclosure code of 0",
         [](Dwelling& d) {
             d.ProjectAssessorCompanyRelatedPartDisclosure = QStringLiteral("0|x|y");
         },
         true,
         true,
         {kDisclosure}},
        {"no disclosure, not asked for",
         [](Dwelling& d) { d.ProjectAssessorCompanyRelatedPartDisclosure.clear(); },
         true,
         false,
         {}},
        {"no location and no project type",
         [](Dwelling& d) {
             // Location 0 gives the "Location" message alone, without the mismatch message as
             // well.
             d.LocationInCountry = 0;
             d.XMLSAPDataTypeInt = 0;
         },
         false,
         false,
         {kLocation, kProjectType}},
        {"a location in another country",
         [](Dwelling& d) { d.LocationInCountry = 10; },
         true,
         true,
         {kMismatch}},
        {"everything missing, the location of another country",
         [](Dwelling& d) {
             d.ProjectAssessorCompanyRelatedPartDisclosure.clear();
             d.UPRN.clear();
             d.WindTurbineTerrainType = -1;
             d.HouseType.clear();
             // Location 10 does not fit Scotland either. As a location is set, the mismatch
             // message comes last and the "Location" message does not appear.
             d.Country = Countries::id_Scotland;
             d.LocationInCountry = 10;
             d.XMLSAPDataTypeInt = 0;
         },
         true,
         true,
         {kDisclosure, kUPRN, kTerrain, kBuildingType, kProjectType, kMismatch}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUser().clear();
        auto dwelling = CompleteDwelling();
        c.change(*dwelling);
        EXPECT_EQ(CheckEPCProjectInformation(dwelling.get(), c.checkUPRN, c.checkDisclosure),
                  c.messages.isEmpty());
        EXPECT_EQ(TestUser().messageTexts(), c.messages);
        // The disclosure message is a plain one; the others are of the information kind.
        for (const MessageRequest& message : TestUser().messages())
            EXPECT_EQ(message.kind,
                      message.text == kDisclosure ? MessageKind::Plain : MessageKind::Information);
    }
}

TEST(CheckEPCProjectInformation, TheDisclosureNeedsARevisionRead) {
    auto dwelling = CompleteDwelling();
    // Must follow CompleteDwelling, which sets the revision.
    gEpc.ExternalDefinitionsRevision.clear();
    EXPECT_FALSE(CheckEPCProjectInformation(dwelling.get(), true, true));
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kDisclosure});
    TestUser().clear();
    // The revision matters for the disclosure alone: without that check the same dwelling passes.
    EXPECT_TRUE(CheckEPCProjectInformation(dwelling.get(), true, false));
}

TEST(CheckEPCProjectInformation, PassesAtOnceWithNothingToCheck) {
    auto dwelling = CompleteDwelling();
    // This would fail the check if it ran, so the passes below show that it was skipped.
    dwelling->LocationInCountry = 0;
    dwelling->SAP_981 = false;
    EXPECT_TRUE(CheckEPCProjectInformation(dwelling.get(), true, true));
    EXPECT_TRUE(CheckEPCProjectInformation(nullptr, true, true));
    // Switched on again so that the suppressed messages are the one reason left to pass.
    dwelling->SAP_981 = true;
    {
        const SuppressMessagesGuard suppressed(true);
        EXPECT_TRUE(CheckEPCProjectInformation(dwelling.get(), true, true));
    }
    EXPECT_TRUE(TestUser().messages().empty());
}
