/*
 * Runs the version checks and the two download dialogs against an HTTPS server on this machine
 * that gives out replies queued beforehand. Results are read from the flags in gDownloads, the
 * files in a temporary user data folder, the requests the server recorded and the messages
 * TestUser() received. The addresses, the trusted certificates and the folder are globals set by
 * SiteFixture, so it has to be constructed before a check or a dialog uses them. Replies are
 * matched to requests by order, so a test queues them in the order the program asks.
 */
#include "app/downloads/DownloadGlobals.h"
#include "app/downloads/TDownloadBoilerDatabaseForm.h"
#include "app/downloads/TDownloadUvalueDatabaseForm.h"
#include "app/downloads/VersionChecks.h"
#include "app/downloads/VersionReplies.h"
#include "core/CoreGlobals.h"
#include "core/TSingleton.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/RunEventsUntil.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/net/LoopbackHttpsServer.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueDatabase.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as no bytes, just like an empty one. Comparing the result
// with known, non-empty content covers both cases.
QByteArray ReadAll(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because GoogleTest's ASSERT macros need it. A failed ASSERT leaves only this
// function; the calling test goes on, marked as failed. The file is flushed and closed when the
// QFile goes out of scope.
void WriteFile(const QString& Path, const QByteArray& Bytes) {
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
}

// The test site and a user data folder of its own, trusted through the test authority.
struct SiteFixture {
    // The server is constructed in the initialiser list, so its address is known when the body
    // copies it into the globals.
    explicit SiteFixture(TestCertificate Certificate = TestCertificate::Good)
        : server(Certificate) {
        gDownloads.TrustedAuthorities = TestCaCertificates();
        // Kept short so that the test with a stalled reply ends soon.
        gDownloads.StallTimeoutMs = 1500;
        gSapModel.HelpSiteAddress = server.baseAddress();
        // The base address ends in a slash, so "sap/" is joined straight on. Product files are
        // then requested under "/sap/", which tells the two site addresses apart in the recorded
        // paths.
        gSapModel.ProductDatabaseSiteAddress = server.baseAddress() + QStringLiteral("sap/");
        gCore.GlobalUserDataFolder = folder.path();
    }
    // Only builds the path; the file need not exist.
    QString file(const QString& Name) const { return QDir(folder.path()).filePath(Name); }
    LoopbackHttpsServer server;
    QTemporaryDir folder;
};

// ---- Version replies ----

TEST(VersionReplies, ReadsDayMonthYearDatesAndTimes) {
    struct Row {
        const char* reply;
        const char* expected; // ISO, or empty for no date
    };
    // The day comes first, so "12/25/2026" fails for having a month 25, and "31/02/2026" fails
    // because the calendar has no such day. Seconds, or the whole time, may be left out and count
    // as zero, and white space around the text is ignored. A year of two digits is refused.
    const Row rows[] = {
        {"25/12/2026 14:30:05", "2026-12-25T14:30:05"},
        {" 5/1/2027 9:05\r\n", "2027-01-05T09:05:00"},
        {"05/01/2027", "2027-01-05T00:00:00"},
        {"2027-01-05 09:05:00", ""},
        {"12/25/2026 10:00:00", ""},
        {"31/02/2026 10:00:00", ""},
        {"1/2/26 10:00", ""},
        {"", ""},
        {"<html>Not found</html>", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        const auto time = ReadVersionReplyDate(row.reply);
        // No date becomes a null QString, which Qt compares as equal to the empty expected text.
        const QString got = time ? time->toString(Qt::ISODate) : QString();
        EXPECT_EQ(got, QLatin1String(row.expected));
    }
}

// ---- Version checks against the test site ----

const QDateTime ProgramTime(QDate(2026, 12, 1), QTime(10, 0, 0));
// More than eleven days before ProgramTime, so a reply dated at or after ProgramTime is later than
// both files.
const QDateTime ProductsTime(QDate(2026, 11, 20), QTime(8, 0, 0));

// The address is read from the global at the time of the call, so the fixture must already exist.
// The file times are passed in as values, which spares the tests any real program or product
// files.
VersionChecks::Inputs CheckInputs(bool CheckInstaller) {
    VersionChecks::Inputs inputs;
    inputs.SiteAddress = gSapModel.HelpSiteAddress;
    inputs.CheckInstaller = CheckInstaller;
    inputs.ProgramFileTime = ProgramTime;
    inputs.ProductsFileTime = ProductsTime;
    return inputs;
}

void RunChecks(const VersionChecks::Inputs& Inputs) {
    VersionChecks checks;
    bool done = false;
    // Connected before start(), so that a check which finishes at once, as it may with no address,
    // is not missed.
    QObject::connect(&checks, &VersionChecks::finished, [&] { done = true; });
    checks.start(Inputs);
    ASSERT_TRUE(RunEventsUntil([&] { return done; }));
    EXPECT_TRUE(checks.isFinished());
}

// Writes the day/month/year form the reply reader accepts, to the whole second.
QByteArray Stamp(const QDateTime& Time) {
    return Time.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")).toLatin1();
}

// The installer has a margin of a day: a reply 86400 seconds after the program's time makes no
// offer, 86401 does. The U-value files have no margin: the same time makes no offer, one second
// later does. A reply that is not a date offers nothing.
TEST(VersionChecks, OffersFollowTheRepliesTimes) {
    struct Row {
        const char* what;
        QByteArray installerReply;
        QByteArray uvalueReply;
        bool newerVersion;
        bool uvalueOutOfDate;
    };
    const Row rows[] = {
        {"program time + 24 h exactly; products time", Stamp(ProgramTime.addSecs(86400)),
         Stamp(ProductsTime), false, false},
        {"one second later each", Stamp(ProgramTime.addSecs(86401)), Stamp(ProductsTime.addSecs(1)),
         true, true},
        {"not dates", "soon", "<html/>", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears the flags the row before may have set. It has to come before the fixture, which
        // stores its certificates and its timeout in the same object.
        gDownloads.resetToDefaults();
        SiteFixture site;
        // The installer's version is asked for first, then that of the U-value files.
        site.server.queueReply(200, row.installerReply);
        site.server.queueReply(200, row.uvalueReply);
        RunChecks(CheckInputs(true));
        EXPECT_EQ(gDownloads.GlobalNewerVersionAvailable, row.newerVersion);
        EXPECT_EQ(gDownloads.GlobalUvalueDBOutOfDate, row.uvalueOutOfDate);
        ASSERT_EQ(site.server.requests().size(), 2u);
        EXPECT_EQ(site.server.requests()[0].Path, "/downloads/installer_version.asp");
        EXPECT_EQ(site.server.requests()[1].Path, "/downloads/UvalueDB_version.asp");
    }
}

TEST(VersionChecks, WithoutCheckForUpdatesOnlyTheUvalueFilesAreChecked) {
    SiteFixture site;
    // Three days after ProductsTime but still before ProgramTime. One reply is enough because a
    // single request is expected.
    site.server.queueReply(200, Stamp(ProductsTime.addDays(3)));
    RunChecks(CheckInputs(false));
    ASSERT_EQ(site.server.requests().size(), 1u);
    EXPECT_EQ(site.server.requests()[0].Path, "/downloads/UvalueDB_version.asp");
    EXPECT_FALSE(gDownloads.GlobalNewerVersionAvailable);
    EXPECT_TRUE(gDownloads.GlobalUvalueDBOutOfDate);
}

TEST(VersionChecks, FailedRequestsMakeNoOffer) {
    // Late enough to raise both offers if it were accepted, so a flag that stays false is due to
    // the failed request and not to the date.
    const QByteArray later = Stamp(ProgramTime.addDays(10));
    struct Row {
        const char* what;
        TestCertificate certificate;
        ScriptedReply reply;
    };
    ScriptedReply stall;
    stall.How = ScriptedReply::Mode::Stall;
    ScriptedReply notFound;
    notFound.Status = 404;
    notFound.Body = later;
    ScriptedReply redirect;
    redirect.Status = 302;
    redirect.Headers = {{"Location", "http://localhost/downloads/installer_version.asp"}};
    // A valid reply, used in the rows where only the certificate is wrong.
    ScriptedReply good;
    good.Body = later;
    ScriptedReply tooLong;
    // The date stands first and only spaces follow, so what is tested is the length: 19 + 5000
    // bytes.
    tooLong.Body = later + QByteArray(5000, ' ');
    const Row rows[] = {
        {"self-signed", TestCertificate::SelfSigned, good},
        {"expired", TestCertificate::Expired, good},
        {"wrong host", TestCertificate::WrongHost, good},
        {"stalled", TestCertificate::Good, stall},
        {"404", TestCertificate::Good, notFound},
        {"redirect to http", TestCertificate::Good, redirect},
        {"past the cap", TestCertificate::Good, tooLong},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SiteFixture site(row.certificate);
        // Queued twice because both versions are asked for, and each request has to fail in the
        // same way.
        site.server.queueReply(row.reply);
        site.server.queueReply(row.reply);
        RunChecks(CheckInputs(true));
        EXPECT_FALSE(gDownloads.GlobalNewerVersionAvailable);
        EXPECT_FALSE(gDownloads.GlobalUvalueDBOutOfDate);
    }
}

TEST(VersionChecks, NoSiteOrNoNetworkMakesNoOffer) {
    // No address at all: the checks must still report that they have finished, or RunChecks fails
    // while waiting.
    gSapModel.HelpSiteAddress.clear();
    RunChecks(CheckInputs(true));
    // A site that refuses connections, as with no network.
    SiteFixture site;
    VersionChecks::Inputs inputs = CheckInputs(true);
    inputs.SiteAddress = QStringLiteral("https://localhost:1/");
    RunChecks(inputs);
    EXPECT_FALSE(gDownloads.GlobalNewerVersionAvailable);
    EXPECT_FALSE(gDownloads.GlobalUvalueDBOutOfDate);
    // The test site is running all the while; its empty list shows that the checks used the
    // address in their inputs and not the global one.
    EXPECT_TRUE(site.server.requests().empty());
}

TEST(VersionChecks, TheSettingsProxyCarriesThemOnlyWhenSet) {
    SiteFixture site;
    LoopbackConnectProxy proxy;
    // Two runs with two requests each.
    for (int i = 0; i < 4; ++i)
        site.server.queueReply(200, Stamp(ProductsTime));
    RunChecks(CheckInputs(true));
    // The proxy is already listening in the first run, but the project's settings do not name it
    // yet.
    EXPECT_TRUE(proxy.connectLines().isEmpty());
    GlobalProject().UseProxyServer = true;
    GlobalProject().ProxyServer = QStringLiteral("127.0.0.1");
    GlobalProject().ProxyPort = QString::number(proxy.port());
    RunChecks(CheckInputs(true));
    // One CONNECT for each of the two checks of the second run. The requests still reach the same
    // site through the proxy, which makes four in all.
    EXPECT_EQ(proxy.connectLines().size(), 2);
    EXPECT_EQ(site.server.requests().size(), 4u);
}

// ---- The download dialogs ----

const QByteArray GoodPcdb = "#test\n$001,1,2026,12,01\n$999\n";
// Begins like GoodPcdb but lacks the closing "$999" line, as a file that stopped part way would.
const QByteArray CutPcdb = "#test\n$001,1,2026,12,01\n$105,210\n1,2,3\n";

// Runs the dialog's update to its end; with Load, "Update complete." is acknowledged and the load
// question answered Yes (else it takes its default, No).
void RunUpdate(TDataDownloadForm& Form, bool Load = false) {
    // Queued before the click and in the order the boxes appear: Ok for "Update complete.", then
    // Yes for the load question. Load therefore suits only an update in which no file is refused,
    // since otherwise "Update complete." is not shown.
    if (Load) {
        TestUser().queueAnswer(MessageResult::Ok);
        TestUser().queueAnswer(MessageResult::Yes);
    }
    // Returns while the downloads are still running; the rest is done by events, which is why the
    // state can be looked at in between.
    Form.StartUpdateClick();
    EXPECT_FALSE(Form.CancelBtn->isEnabled());
    EXPECT_TRUE(Form.isUpdating());
    // Esc waits for the end.
    Form.reject();
    EXPECT_TRUE(Form.isUpdating());
    ASSERT_TRUE(RunEventsUntil([&] { return !Form.isUpdating(); }));
    EXPECT_TRUE(Form.CancelBtn->isEnabled());
    // Holds for refused files too: the bar counts files dealt with, not files replaced.
    EXPECT_EQ(Form.ProgressBar2->value(), Form.ProgressBar2->maximum());
}

TEST(DownloadBoilerDatabaseForm, FetchesTheThreeFilesInOrderAndRenamesThemIn) {
    SiteFixture site;
    // All three files get the same bytes, so the order is proved by the recorded paths below.
    for (int i = 0; i < 3; ++i)
        site.server.queueReply(200, GoodPcdb);
    TDownloadBoilerDatabaseForm form;
    EXPECT_EQ(form.windowTitle(), "Product Characteristics Data File Download");
    EXPECT_EQ(form.ProgressBar2->maximum(), 3);
    RunUpdate(form);
    ASSERT_EQ(site.server.requests().size(), 3u);
    EXPECT_EQ(site.server.requests()[0].Path, "/sap/data1/pcdf2009.dat");
    EXPECT_EQ(site.server.requests()[1].Path, "/sap/data1/bedf2005.dat");
    EXPECT_EQ(site.server.requests()[2].Path, "/sap/data1/pcdf2012.dat");
    for (const char* name : {"pcdf2009.dat", "bedf2005.dat", "pcdf2012.dat"})
        EXPECT_EQ(ReadAll(site.file(QLatin1String(name))), GoodPcdb) << name;
    EXPECT_EQ(form.DownloadsCompleteed, 3);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList({"Update complete.", "Would you like to load the new database?"}));
    // No part file is left behind.
    EXPECT_EQ(QDir(site.folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(DownloadBoilerDatabaseForm, ARefusedFileLeavesTheOldOneByteForByte) {
    const QByteArray old = "#old database\n$001,1,2020,1,1\n$999\n";
    ScriptedReply cutShort;
    cutShort.Body = GoodPcdb;
    // The body itself is complete, with its end line; only the declared length, 100 bytes more
    // than is sent, shows that something is missing.
    cutShort.DeclaredBytes = GoodPcdb.size() + 100;
    ScriptedReply redirect;
    redirect.Status = 301;
    redirect.Headers = {{"Location", "http://localhost/data1/pcdf2009.dat"}};
    ScriptedReply tooLarge;
    tooLarge.Body = GoodPcdb;
    ScriptedReply notFound;
    notFound.Status = 404;
    notFound.Body = "Not found";
    ScriptedReply noEndLine;
    noEndLine.Body = CutPcdb;
    struct Row {
        const char* what;
        ScriptedReply reply;
        const char* reason;
    };
    const Row rows[] = {
        {"404", notFound, "status 404"},
        {"no end line", noEndLine, "no end line"},
        {"cut before its length", cutShort, "ended after"},
        {"redirect", redirect, "redirect"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Messages are compared by position below, so those of the row before must go.
        TestUser().clear();
        SiteFixture site;
        WriteFile(site.file("pcdf2009.dat"), old);
        // Only the first file gets the bad reply. The two after it must still be fetched and
        // replaced.
        site.server.queueReply(row.reply);
        site.server.queueReply(200, GoodPcdb);
        site.server.queueReply(200, GoodPcdb);
        TDownloadBoilerDatabaseForm form;
        RunUpdate(form);
        EXPECT_EQ(ReadAll(site.file("pcdf2009.dat")), old);
        EXPECT_EQ(ReadAll(site.file("bedf2005.dat")), GoodPcdb);
        const QStringList messages = TestUser().messageTexts();
        // One refusal and the load question. The question is still asked because two files are
        // new, while "Update complete." is left out because one is not.
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[0].startsWith("pcdf2009.dat was not updated: "));
        EXPECT_TRUE(messages[0].contains(QLatin1String(row.reason))) << messages[0].toStdString();
        EXPECT_EQ(messages[1], "Would you like to load the new database?");
        EXPECT_FALSE(messages.contains("Update complete."));
        // The old file and the two new ones; a part file of the refused download would be a
        // fourth.
        EXPECT_EQ(QDir(site.folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }
}

TEST(DownloadBoilerDatabaseForm, WithoutAUserDataFolderNothingIsWrittenAnywhere) {
    SiteFixture site;
    // Comes after the fixture, which has just set the folder.
    gCore.GlobalUserDataFolder.clear();
    TDownloadBoilerDatabaseForm form;
    RunUpdate(form);
    // Each file is given up before anything is requested, with a message of its own.
    EXPECT_TRUE(site.server.requests().empty());
    EXPECT_EQ(TestUser().messageTexts().filter("no folder to write it in is set").size(), 3);
}

TEST(DownloadBoilerDatabaseForm, AnUntrustedSiteChangesNothingAndAsksNothing) {
    // No replies are queued: the certificate is refused during the handshake, before a request is
    // sent.
    SiteFixture site(TestCertificate::SelfSigned);
    WriteFile(site.file("pcdf2012.dat"), GoodPcdb);
    TDownloadBoilerDatabaseForm form;
    RunUpdate(form);
    EXPECT_EQ(ReadAll(site.file("pcdf2012.dat")), GoodPcdb);
    const QStringList messages = TestUser().messageTexts();
    // One refusal per file and nothing more: with no new file there is no load question.
    ASSERT_EQ(messages.size(), 3);
    for (const QString& message : messages)
        EXPECT_TRUE(message.contains("certificate of the site was refused"));
}

TEST(DownloadBoilerDatabaseForm, LoadingTheNewFilesReportsWhatIsStillOutOfDate) {
    SiteFixture site;
    for (int i = 0; i < 3; ++i)
        site.server.queueReply(200, GoodPcdb);
    TDownloadBoilerDatabaseForm form;
    RunUpdate(form, true);
    const QStringList messages = TestUser().messageTexts();
    // ASSERT, because the checks below mean something only if the load took place.
    ASSERT_TRUE(messages.contains("Product Characteristics Data File re-loaded"));
    // The test files' dates are past the age limit of the clock.
    EXPECT_EQ(messages.filter("2009 Database out of date : ").size(), 1);
    EXPECT_EQ(messages.filter("2012 Database out of date : ").size(), 1);
}

TEST(DownloadBoilerDatabaseForm, OpenDestinationFolderReportsAFolderItCannotOpen) {
    SiteFixture site;
    TDownloadBoilerDatabaseForm form;
    QStringList opened;
    // Takes the place of the system's folder window: it notes the folder and reports success.
    form.SetFolderOpener([&](const QString& Folder) {
        opened << Folder;
        return true;
    });
    form.OpenFolderClick();
    EXPECT_EQ(opened, QStringList{site.folder.path()});
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    // From here on the opener fails, which gives error 31 for a folder that exists.
    form.SetFolderOpener([](const QString&) { return false; });
    form.OpenFolderClick();
    // Now the folder itself is missing. The opener would still fail, so error 2 rather than 31
    // shows that the folder is checked first.
    gCore.GlobalUserDataFolder = site.file("missing");
    form.OpenFolderClick();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList({"Error 31 opening folder.", "Error 2 opening folder."}));
}

const QByteArray GoodCategories = "Insulation boards|12|0|0|Rigid boards.|\n";

TEST(DownloadUvalueDatabaseForm, FetchesCategoriesThenProductsAndKeepsTheUsersOwn) {
    // Declared first, so it is in place before products are loaded and is destroyed after the
    // dialog and the site.
    SingletonRef<TUvalueSingle> uvalue;
    SiteFixture site;
    const QByteArray products =
        ReadAll(QStringLiteral(CALVIX_TEST_FIXTURES "/downloads/products.txt"));
    ASSERT_FALSE(products.isEmpty());
    WriteFile(site.file("USERMATS.TXT"),
              ReadAll(QStringLiteral(CALVIX_TEST_FIXTURES "/downloads/USERMATS.TXT")));
    // The user's own products are loaded before the update, so that there is something the reload
    // could lose.
    LoadProductsFile(site.file("USERMATS.TXT"), true, false);
    // Counts the products whose category number is FirstUserCategoryId or higher; each comparison
    // adds 0 or 1.
    const auto userProducts = [] {
        int count = 0;
        for (int i = 0; i < gUvalueShared.UvalueProductList->count(); ++i)
            count += gUvalueShared.UvalueProductList->object(i)->ProductCategory_ID >=
                     TUvalueProduct::FirstUserCategoryId;
        return count;
    };
    const int ownBefore = userProducts();
    // With no products of the user's own, the comparison at the end would hold as 0 == 0 and prove
    // nothing.
    ASSERT_GT(ownBefore, 0);
    site.server.queueReply(200, GoodCategories);
    site.server.queueReply(200, products);
    TDownloadUvalueDatabaseForm form;
    EXPECT_EQ(form.windowTitle(), "U-value Products Data File Download");
    RunUpdate(form, true);
    ASSERT_EQ(site.server.requests().size(), 2u);
    const auto path = [&](int i) { return QString::fromLatin1(site.server.requests()[i].Path); };
    // The value after "?t=" is not fixed by the test, so only the start of the path is compared.
    EXPECT_TRUE(path(0).startsWith("/downloads/category.txt?t=")) << path(0).toStdString();
    EXPECT_TRUE(path(1).startsWith("/downloads/products.txt?t=")) << path(1).toStdString();
    EXPECT_EQ(ReadAll(site.file("category.txt")), GoodCategories);
    EXPECT_EQ(ReadAll(site.file("products.txt")), products);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList({"Update complete.", "Would you like to load the new database?",
                           "U-value Products Database re-loaded"}));
    // An equal count means the reload neither dropped the user's products nor added them a second
    // time.
    EXPECT_EQ(userProducts(), ownBefore);
    // More products than the user's own means the downloaded ones really were loaded.
    EXPECT_GT(gUvalueShared.UvalueProductList->count(), ownBefore);
}

TEST(DownloadUvalueDatabaseForm, AProductsFileCutWithinARecordIsRefused) {
    SingletonRef<TUvalueSingle> uvalue;
    SiteFixture site;
    const QByteArray products =
        ReadAll(QStringLiteral(CALVIX_TEST_FIXTURES "/downloads/products.txt"));
    // The file in place is the complete one, so reading it back in full shows that the cut one did
    // not replace it.
    WriteFile(site.file("products.txt"), products);
    site.server.queueReply(200, GoodCategories);
    // Keeps the first line with its newline and 29 bytes of what follows, so the file ends in the
    // middle of a record.
    site.server.queueReply(200, products.left(products.indexOf('\n') + 30));
    TDownloadUvalueDatabaseForm form;
    RunUpdate(form);
    EXPECT_EQ(ReadAll(site.file("products.txt")), products);
    const QStringList messages = TestUser().messageTexts();
    ASSERT_FALSE(messages.isEmpty());
    // The categories were accepted, so the first message is already the one about the products.
    EXPECT_TRUE(messages[0].startsWith("products.txt was not updated: it ends within a record"))
        << messages[0].toStdString();
}

} // namespace
