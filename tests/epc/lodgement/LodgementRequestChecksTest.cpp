/*
 * These tests run the checks made before a lodgement request and pin each refusal message, the
 * questions put to the user and the order of both. Each case starts from a dwelling and a state
 * that pass, changes what it is about, queues the answers the user will give and then runs the
 * check. The scripted user is shared between cases, so it is cleared before each one. The number
 * of messages it recorded shows how far the check got before it stopped.
 */
#include "epc/lodgement/LodgementRequestChecks.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The checks take the current time from the state, so a fixed moment keeps the date limits exact
// whenever the tests run.
const QDateTime kNow(QDate(2026, 1, 15), QTime(10, 30));
// The last question of a request that passes everything else. It must not appear when a check has
// already refused.
const QString kCharge = QStringLiteral("Submitting a request for an EPC will cause your account to "
                                       "be charged. Are you sure you want to continue?");

// A SAP 9.92 dwelling in England that passes every check: applied for a month ago, an existing
// dwelling, orientation unknown like its (no) windows.
std::unique_ptr<TSAP_V99_Dwelling> PassingDwelling() {
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    // The version is held as a whole number, so 992 means SAP 9.92 and 990 means SAP 9.90.
    d->SetSAPVersion(992);
    d->Country = Countries::id_England;
    d->ApplicationDate = kNow.addDays(-30);
    d->XMLSAPDataTypeInt = 2;
    d->BuildingFaces = Orientations::id_UndefinedOrientation;
    // Entries are separated by ¬ and their fields by bars, with the code first and the description
    // second. Neither code has a hyphen, so both are accepted for SAP 2012.
    d->SetAS(StringValue::JunctionList,
             QStringLiteral("E2|Other lintels|3|0.3|1|0¬E3|Sill|2|0.04|1|0"));
    return d;
}

// Version 15 is high enough to avoid the question about old XML, and scheme index 1 is the one
// that lets Scotland through. The anomaly and unsaved flags keep their defaults, which must mean
// "none" for a request to pass.
LodgementCheckState PassingState() {
    LodgementCheckState state;
    state.XmlVersion = 15;
    state.SchemeIndex = 1;
    state.Now = kNow;
    return state;
}

// Change is applied to a fresh passing dwelling and state, so the refusal can be traced to what
// the case altered. An empty Message stands for a request the user declined, which ends without
// any text.
struct RefusalCase {
    const char* Name;
    std::function<void(TSAP_V99_Dwelling&, LodgementCheckState&)> Change;
    LodgementItem Item;
    QString Message;
    // The questions answered before the refusal, in order.
    std::vector<MessageResult> Answers;
};

} // namespace

TEST(LodgementRequestChecksTest, EachCheckGivesItsMessageAndTheFirstOneWins) {
    const QString notSuitable =
        QStringLiteral("The following junction types are not suitable for SAP2012 : ");
    const RefusalCase cases[] = {
        {"scottish 9.90 refused before anything else",
         [](TSAP_V99_Dwelling& d, LodgementCheckState& s) {
             // Four things are wrong at once: the country with its version, the version alone with
             // a future date, and the anomalies. Only the Scottish version message may come back,
             // which fixes that check as the first.
             d.Country = Countries::id_Scotland;
             d.SetSAPVersion(990);
             d.ApplicationDate = kNow.addDays(1);
             s.HasAnomalies = true;
         },
         LodgementItem::Schema17,
         QStringLiteral("Scottish lodgements should be SAP 9.92 from 20 March 2016."),
         {}},
        {"scottish schema 15 item",
         [](TSAP_V99_Dwelling& d, LodgementCheckState&) { d.Country = Countries::id_Scotland; },
         LodgementItem::Schema15,
         QStringLiteral("Scottish lodgements should be XML V17 from 20 March 2016."),
         {}},
        {"9.92 junctions in a 9.90 dwelling",
         [](TSAP_V99_Dwelling& d, LodgementCheckState&) {
             // The version has to change together with the list, as the refusal is about the
             // combination. The message names the junctions by their descriptions, not by their
             // codes.
             d.SetSAPVersion(990);
             d.SetAS(StringValue::JunctionList,
                     QStringLiteral("E19|Ground floor (inverted)|3|0.07|1|0¬E20|Exposed floor "
                                    "(normal)|2|0.32|1|0"));
         },
         LodgementItem::Schema17,
         QStringLiteral(
             "Please remove these SAP 9.92 thermal bridge elements from this SAP 9.90 dwelling : "
             "Ground floor (inverted), Exposed floor (normal)"),
         {}},
        {"junction codes with a hyphen, sorted, repeats kept",
         [](TSAP_V99_Dwelling& d, LodgementCheckState&) {
             // Of the four entries only R-5, E-3 and R-5 have a hyphen, so E2 is left out. Sorting
             // puts E-3 first, and the repeated R-5 is listed twice.
             d.SetAS(StringValue::JunctionList,
                     QStringLiteral("R-5|a|1|0|1|0¬E2|b|1|0|1|0¬E-3|c|1|0|1|0¬R-5|d|1|0|1|0"));
         },
         LodgementItem::Schema17,
         notSuitable + QStringLiteral("E-3, R-5, R-5"),
         {}},
        {"old xml version declined",
         [](TSAP_V99_Dwelling&, LodgementCheckState& s) { s.XmlVersion = 14; },
         LodgementItem::Schema17,
         QString(),
         {MessageResult::Cancel}},
        {"application date in the future",
         [](TSAP_V99_Dwelling& d, LodgementCheckState&) { d.ApplicationDate = kNow.addSecs(60); },
         LodgementItem::Schema17,
         QStringLiteral("The application date cannot be in the future."),
         {}},
        {"application date two years of 365.25 days back",
         [](TSAP_V99_Dwelling& d, LodgementCheckState&) {
             // 730.5 days are 63,115,200,000 milliseconds, too many for 32 bits, hence the qint64.
             // Exactly two years is already refused, while 730 days still pass.
             d.ApplicationDate = kNow.addMSecs(-static_cast<qint64>(730.5 * 86400000.0));
         },
         LodgementItem::Schema17,
         QStringLiteral("The application date cannot be more than 2 years ago."),
         {}},
        {"southern ireland",
         [](TSAP_V99_Dwelling& d, LodgementCheckState&) {
             d.Country = Countries::id_SoutherIreland;
         },
         LodgementItem::Schema17,
         QStringLiteral("EPC submissions are not available for your selected country."),
         {}},
        {"jersey",
         [](TSAP_V99_Dwelling& d, LodgementCheckState&) { d.Country = Countries::id_Jersey; },
         LodgementItem::Schema17,
         QStringLiteral("EPC submissions are not available for your selected country."),
         {}},
        {"scotland with another scheme",
         [](TSAP_V99_Dwelling& d, LodgementCheckState& s) {
             // The version and the requested item are the ones Scotland needs, so the earlier
             // Scottish checks let this through and the scheme index alone causes the refusal.
             d.Country = Countries::id_Scotland;
             s.SchemeIndex = 0;
         },
         LodgementItem::Schema17,
         QStringLiteral("EPC submissions are not available for your selected country."),
         {}},
        {"new dwelling as designed",
         [](TSAP_V99_Dwelling& d, LodgementCheckState&) { d.XMLSAPDataTypeInt = 1; },
         LodgementItem::Schema17,
         QStringLiteral(
             "Lodgements cannot be made for \"New dwelling as designed\"; change the Project "
             "Type in the Project Information dialogue."),
         {}},
        {"windows unknown but the dwelling faces north",
         [](TSAP_V99_Dwelling& d, LodgementCheckState&) { d.BuildingFaces = Orientations::id_N; },
         LodgementItem::Schema17,
         QStringLiteral(
             "When all windows have \"unknown\" orientation, dwelling orientation must also be "
             "\"unknown\"."),
         {}},
        {"anomalies",
         [](TSAP_V99_Dwelling&, LodgementCheckState& s) { s.HasAnomalies = true; },
         LodgementItem::Schema17,
         QStringLiteral(
             "There is one or more anomaly, which need to be corrected before submission."),
         {}},
        {"unsaved changes after the xml question",
         [](TSAP_V99_Dwelling&, LodgementCheckState& s) {
             // Both conditions are set to show their order: the XML version question comes first,
             // and answering Yes moves on to the check for unsaved changes, which then refuses.
             s.ProjectDirty = true;
             s.XmlVersion = 14;
         },
         LodgementItem::Schema17,
         QStringLiteral("You need to save the project before requesting an EPC."),
         {MessageResult::Yes}},
        {"charge declined",
         [](TSAP_V99_Dwelling&, LodgementCheckState&) {},
         LodgementItem::Schema17,
         QString(),
         {MessageResult::No}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the recorded messages and leftover answers, which would otherwise be counted or
        // used in this case.
        TestUser().clear();
        for (MessageResult answer : c.Answers)
            TestUser().queueAnswer(answer);
        auto dwelling = PassingDwelling();
        LodgementCheckState state = PassingState();
        // Runs after both objects are complete, so nothing set up for the passing case can
        // overwrite the change.
        c.Change(*dwelling, state);
        const LodgementCheckResult result = CheckLodgementRequest(dwelling.get(), c.Item, state);
        EXPECT_FALSE(result.Proceed);
        EXPECT_EQ(result.Message, c.Message);
        // Only the questions answered were asked; the charge question never before a refusal.
        EXPECT_EQ(TestUser().messages().size(), c.Answers.size());
    }
}

TEST(LodgementRequestChecksTest, NoDwellingAndAPassingDwelling) {
    // A null dwelling is refused with a message and not dereferenced. The text speaks of SAP 9.90
    // although the item asked for is Schema17.
    EXPECT_EQ(CheckLodgementRequest(nullptr, LodgementItem::Schema17, PassingState()).Message,
              QStringLiteral("This is not a SAP 9.90 dwelling."));

    // The dates sit on the edges of the allowed range: the present moment does not count as the
    // future, and 730 days fall half a day short of the 730.5 limit.
    const struct {
        const char* Name;
        QDateTime Applied;
        Countries Country;
    } passing[] = {
        {"applied now", kNow, Countries::id_England},
        {"just under two years", kNow.addDays(-730), Countries::id_Wales},
        {"scotland with the program's scheme", kNow.addDays(-3), Countries::id_Scotland},
    };
    for (const auto& p : passing) {
        SCOPED_TRACE(p.Name);
        TestUser().clear();
        // A single answer is queued, for the question about the charge.
        TestUser().queueAnswer(MessageResult::Yes);
        auto dwelling = PassingDwelling();
        dwelling->ApplicationDate = p.Applied;
        dwelling->Country = p.Country;
        const LodgementCheckResult result =
            CheckLodgementRequest(dwelling.get(), LodgementItem::Schema17, PassingState());
        EXPECT_TRUE(result.Proceed) << result.Message.toStdString();
        // Comparing the whole list shows that no other question was asked. It is an ASSERT because
        // the check after it reads the first message, which must exist.
        ASSERT_EQ(TestUser().messageTexts(), QStringList{kCharge});
        EXPECT_EQ(TestUser().messages()[0].buttons, unsigned(MessageButtons::YesNo));
    }
}

TEST(LodgementRequestChecksTest, Schema14RequestOfASap2005Dwelling) {
    const QString question14 = QStringLiteral(
        "After October 18th 2009, XML should be version 14 or higher. Set the XML version from "
        "\"Options\" in the Project Manager. Your Lodgement may fail. Are you sure you want to "
        "proceed?");
    // Builds a new SAP 2005 dwelling for each case, so one case's change does not reach the next.
    // The flag is set because a dwelling without it is refused.
    const auto sap2005 = [] {
        auto d = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        d->SAP_981 = true;
        d->ApplicationDate = kNow.addDays(-3);
        d->XMLSAPDataTypeInt = 2;
        return d;
    };
    // The Scottish case keeps scheme index 1, with which a SAP 2012 dwelling is accepted, and is
    // still refused here. In the version 13 case, Yes to the first question leads to a second one,
    // and No to that ends the request without a message.
    const struct {
        const char* Name;
        std::function<void(TSAP_V98_Dwelling&, LodgementCheckState&)> Change;
        QString Message;
        std::vector<MessageResult> Answers;
    } cases[] = {
        {"without the 9.81 flag",
         [](TSAP_V98_Dwelling& d, LodgementCheckState&) { d.SAP_981 = false; },
         QStringLiteral("This is not a SAP 9.81 dwelling."),
         {}},
        {"scotland whatever the scheme",
         [](TSAP_V98_Dwelling& d, LodgementCheckState&) { d.Country = Countries::id_Scotland; },
         QStringLiteral("EPC submissions are not available for your selected country."),
         {}},
        {"version 13: both questions, the second declined",
         [](TSAP_V98_Dwelling&, LodgementCheckState& s) { s.XmlVersion = 13; },
         QString(),
         {MessageResult::Yes, MessageResult::No}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestUser().clear();
        for (MessageResult answer : c.Answers)
            TestUser().queueAnswer(answer);
        auto dwelling = sap2005();
        LodgementCheckState state = PassingState();
        c.Change(*dwelling, state);
        const LodgementCheckResult result = CheckSchema14Request(dwelling.get(), state);
        EXPECT_FALSE(result.Proceed);
        EXPECT_EQ(result.Message, c.Message);
        EXPECT_EQ(TestUser().messages().size(), c.Answers.size());
        // Only the version 13 case has two answers. Its last message must be the version 14
        // question, so that one comes after the other version question and before any mention of
        // the charge.
        if (c.Answers.size() == 2) {
            EXPECT_EQ(TestUser().messageTexts().last(), question14);
        }
    }
}
