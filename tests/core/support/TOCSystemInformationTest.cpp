/*
 * Checks the list of system facts, from collecting it to saving it as text. The list lives in a
 * shared object reached through SingletonRef: it is filled for the first reference, and further
 * references held at the same time see the same facts. Fake sources therefore have to be installed
 * and adjusted before the first reference is made. Further tests cover failed look-ups, the up
 * time text, a save that fails and the real machine's sources.
 */
#include "core/support/TOCSystemInformation.h"

#include "tests/core/support/FakeFactSources.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// Keeps the order of the list, so a comparison checks positions as well as texts. The error texts
// are left out; ErrorOf() fetches those.
Rows ItemsAndValues(const TOCSystemInformation& information) {
    Rows rows;
    for (const auto& item : information.Items())
        rows.emplace_back(item->FItem, item->FValue);
    return rows;
}

QString ErrorOf(const TOCSystemInformation& information, const QString& item) {
    for (const auto& fact : information.Items())
        if (fact->FItem == item)
            return fact->FError;
    // Sets an absent item apart from one that is present without an error.
    return QStringLiteral("<missing>");
}

TEST(TOCSystemInformation, CollectsTheFactsInOrder) {
    const FakeFactSources sources;
    const SingletonRef<TOCSystemInformation> information;
    // Memory is shown in units of 1024 bytes and disk space in units of 1048576 bytes, rounded
    // down: 123456789012 / 1048576 is about 117737.57 and appears as 117,737.
    const Rows expected = {
        {"Product", "Calvix"},
        {"Version", "6.05.074"},
        {"Logged on user", "assessor"},
        {"Host Name", "desk1"},
        {"IP Address", "192.168.1.20"},
        {"Domain/Workgroup", "OFFICE"},
        {"Operating System", "Test Linux 1, 64 bit"},
        {"Regional Setting", "United Kingdom"},
        {"Total memory", "16,318,420 k"},
        {"Free memory", "8,159,210 k"},
        {"Screen Resolution", "1920 x 1080"},
        {"Disk Size (C:/)", "476,940 MB"},
        {"Free Disk Space (C:/)", "117,737 MB"},
        {"Working Directory", "/home/assessor"},
        {"Launch Directory", "/opt/calvix/bin"},
    };
    EXPECT_EQ(ItemsAndValues(*information), expected);
    for (const auto& item : information->Items())
        EXPECT_TRUE(item->FError.isEmpty()) << item->FItem.toStdString();
}

TEST(TOCSystemInformation, FailedHostLookUpsAndDomain) {
    struct Case {
        HostLookup::Status state;
        Rows hostRows;
        QString error;
    };
    const QString ipError = QStringLiteral("Error getting IP Adress");
    // The first four failures put a single row with an error text in place of the host name and
    // address rows. OtherError keeps both rows, with empty values and no error.
    const Case cases[] = {
        {HostLookup::Status::StartUpFailed,
         {{"IP Adress", "Winsock is not responding.\""}},
         ipError},
        {HostLookup::Status::InProgress, {{"IP Adress", "WSAEInProgress"}}, ipError},
        {HostLookup::Status::NetDown, {{"IP Adress", "WSAENetDown"}}, ipError},
        {HostLookup::Status::NotInitialised, {{"IP Adress", "WSANotInitialised"}}, ipError},
        {HostLookup::Status::OtherError, {{"Host Name", ""}, {"IP Address", ""}}, QString()},
    };
    for (const Case& c : cases) {
        FakeFactSources sources;
        // The state must be set before the reference below, because the facts are collected when
        // that is made.
        sources.Host.State = c.state;
        sources.DomainAnswer.reset();
        const SingletonRef<TOCSystemInformation> information;
        const Rows rows = ItemsAndValues(*information);
        // Of the usual 15 rows, 13 do not concern the host. NetDown therefore gives 13 + 1 = 14
        // rows and OtherError 13 + 2 = 15.
        ASSERT_EQ(rows.size(), 13 + c.hostRows.size());
        // Product, version and user come first, so the host rows start at index 3.
        EXPECT_EQ(Rows(rows.begin() + 3, rows.begin() + 3 + c.hostRows.size()), c.hostRows)
            << static_cast<int>(c.state);
        EXPECT_EQ(ErrorOf(*information, c.hostRows.front().first), c.error);
        // The domain follows the host rows directly, at index 4 or 5 depending on how many there
        // are. A missing answer is shown as the word "Error".
        EXPECT_EQ(rows[3 + c.hostRows.size()],
                  std::make_pair(QStringLiteral("Domain/Workgroup"), QStringLiteral("Error")));
    }
}

TEST(TOCSystemInformation, MissingVersionRecordLeavesProductAndVersionEmpty) {
    FakeFactSources sources;
    sources.Version.reset();
    const SingletonRef<TOCSystemInformation> information;
    const Rows rows = ItemsAndValues(*information);
    // The rows stay in the list with empty values, so the positions of the later facts do not
    // shift.
    EXPECT_EQ(rows[0], std::make_pair(QStringLiteral("Product"), QString()));
    EXPECT_EQ(rows[1], std::make_pair(QStringLiteral("Version"), QString()));
}

TEST(TOCSystemInformation, FactsAreCollectedOnceAndReplacedByName) {
    FakeFactSources sources;
    const SingletonRef<TOCSystemInformation> first;
    // Without the second argument an item is simply appended, even when its name is already there:
    // 15 collected facts become 17.
    first->AddItem(
        std::make_unique<TOCSystemInf>(QStringLiteral("Ini File"), QStringLiteral("a.ini")));
    first->AddItem(
        std::make_unique<TOCSystemInf>(QStringLiteral("Ini File"), QStringLiteral("b.ini")));
    sources.DomainAnswer = QStringLiteral("CHANGED");
    const SingletonRef<TOCSystemInformation> second; // the same facts, not collected again
    EXPECT_EQ(second->Items().size(), 17u);
    // Index 5 is the domain. It still holds the old answer although the source changed before the
    // second reference was made.
    EXPECT_EQ(second->Items()[5]->FValue, QStringLiteral("OFFICE"));

    // With true as the second argument, both earlier items of that name go and the new one is put
    // at the end: 17 - 2 + 1 = 16.
    second->AddItem(std::make_unique<TOCSystemInf>(QStringLiteral("Ini File"),
                                                   QStringLiteral("c.ini"),
                                                   QStringLiteral("refused")),
                    true);
    ASSERT_EQ(second->Items().size(), 16u);
    EXPECT_EQ(second->Items().back()->FValue, QStringLiteral("c.ini"));
    EXPECT_EQ(second->Items().back()->FError, QStringLiteral("refused"));
}

TEST(TOCSystemInformation, UpTime) {
    const FakeFactSources sources;
    const SingletonRef<TOCSystemInformation> information;
    // There is no up time to show until a start time has been set.
    EXPECT_TRUE(information->UpTime().isEmpty());
    const QDateTime start(QDate(2026, 3, 1), QTime(8, 0));
    information->SetApplicationStartDateTime(start);
    struct Case {
        qint64 seconds;
        const char* text;
    };
    // Seconds are dropped, so 3599 seconds give 59 minutes. Hours and days appear only once
    // reached, but then the smaller units are shown even when zero. 25 * 3600 + 3 * 60 seconds are
    // one day, one hour and three minutes.
    const Case cases[] = {
        {0, "0 Minutes"},
        {59 * 60 + 59, "59 Minutes"},
        {3600, "1 Hours, 0 Minutes"},
        {25 * 3600 + 3 * 60, "1 days, 1 Hours, 3 Minutes"},
        {2 * 86400, "2 days, 0 Hours, 0 Minutes"},
    };
    for (const Case& c : cases) {
        TestClock().set(start.addSecs(c.seconds));
        EXPECT_EQ(information->UpTime(), QString::fromLatin1(c.text)) << c.seconds;
    }
}

TEST(TOCSystemInformation, MachineSourcesGiveEveryFact) {
    const SingletonRef<TOCSystemInformation> information;
    // No fake is installed here, so the real machine answers. A failed host look-up may give one
    // row in place of two, hence at least 14 and not exactly 15.
    EXPECT_GE(information->Items().size(), 14u);
    EXPECT_EQ(information->Items()[0]->FValue, QStringLiteral("Calvix"));
    // Index 2, the logged on user, comes before the host rows and so keeps its place whatever the
    // look-up gives.
    EXPECT_FALSE(information->Items()[2]->FValue.isEmpty());
}

TEST(TOCSystemInformation, SavedFileHasOneLinePerFact) {
    FakeFactSources sources;
    // This failure carries an error text, so the file also shows how an error is written: in
    // brackets after the value.
    sources.Host.State = HostLookup::Status::StartUpFailed;
    const SingletonRef<TOCSystemInformation> information;
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("facts.txt"));
    ASSERT_TRUE(SaveSystemInformation(file, information->Items()));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line and an empty piece after
    // the last one.
    const QList<QByteArray> lines = saved.readAll().split('\n');
    ASSERT_EQ(lines.size(), 15); // 14 facts, each ended by CRLF
    EXPECT_TRUE(lines.back().isEmpty());
    EXPECT_EQ(lines[0], "Product -- Calvix\r");
    EXPECT_EQ(lines[3], "IP Adress -- Winsock is not responding.\" (Error getting IP Adress)\r");
    EXPECT_EQ(lines[13], "Launch Directory -- /opt/calvix/bin\r");
    // Stops before that empty last piece. Each line must hold the separator exactly once.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith('\r') && lines[i].count(" -- ") == 1) << lines[i].constData();
}

TEST(TOCSystemInformation, FailedSaveIsShownWithTheFileAndTheSystemText) {
    const FakeFactSources sources;
    const SingletonRef<TOCSystemInformation> information;
    const QString file = QStringLiteral("/nonexistent-folder/facts.txt");
    EXPECT_FALSE(SaveSystemInformation(file, information->Items()));
    // A failed save both returns false and shows the user one message.
    ASSERT_EQ(TestUser().messages().size(), 1u);
    const QString text = TestUser().messageTexts().front();
    EXPECT_TRUE(text.contains(file)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("No such file or directory"))) << text.toStdString();
    EXPECT_EQ(TestUser().messages().front().kind, MessageKind::Error);
}

} // namespace

namespace {

// Without the program's network look-up the machine's sources make no request: the host's name
// and no address.
TEST(SystemFactSourcesHost, WithoutALookUpTheNameAndNoAddress) {
    const SystemFactSources machine;
    const HostLookup host = machine.LocalHost();
    EXPECT_EQ(host.State, HostLookup::Status::Ok);
    EXPECT_EQ(host.HostName, SystemFacts::LocalHostName());
    EXPECT_TRUE(host.FirstAddress.isEmpty());
    // The same object answers differently at once, so the look-up is asked on each call and not
    // remembered.
    SetHostLookUp([] { return HostLookup{HostLookup::Status::NetDown, {}, {}}; });
    EXPECT_EQ(machine.LocalHost().State, HostLookup::Status::NetDown);
    // The look-up is shared by the whole process, so it is cleared again for the tests that
    // follow.
    SetHostLookUp({});
}

} // namespace
