/*
 * Checks how a starting program decides between going on by itself and passing its file to an
 * instance that already listens on a local name. The two-process cases launch this same executable
 * again, filtered down to SecondInstance.Run, with the name and path in environment variables. The
 * child sends its messages and its outcome back as prefixed lines on standard output, which the
 * parent picks out. The listener must be up before the child starts, and the parent has to keep
 * its event loop turning until the child has ended.
 */
#include "app/startup/StartupEntry.h"
#include "platformnet/HandOver.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/lookups/SapProgramUtilities.h"
#include "tests/support/ScriptedUserInteraction.h"

#include "tests/support/RunEventsUntil.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A person who says each message on standard output as it is shown.
class PrintingUser final : public UserInteraction {
public:
    MessageResult showMessage(const MessageRequest& request) override {
        std::printf("handover-message: %s\n", request.text.toUtf8().constData());
        // Standard output is block buffered on a pipe, so without the flush the text would wait in
        // the child and the parent's callback would find nothing when the path arrives.
        std::fflush(stdout);
        return MessageResult::Ok;
    }
    bool promptText(const QString&, const QString&, QString&) override { return false; }
    std::unique_ptr<ProgressWindow> openProgress(const QString&) override { return {}; }
};

// This test executable again, as a second start of the program with Path on its command line.
std::unique_ptr<QProcess> StartSecondInstance(const QString& Name, const QString& Path) {
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Shard settings inherited from the parent could leave the one filtered test to another shard,
    // and the child would then end without printing an outcome.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    environment.insert(QStringLiteral("CALVIX_SECOND_INSTANCE_NAME"), Name);
    environment.insert(QStringLiteral("CALVIX_SECOND_INSTANCE_PATH"), Path);
    child->setProcessEnvironment(environment);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=SecondInstance.Run")});
    return child;
}

// The test framework prints to the same stream, hence the marker; 18 is its length with the blank.
// A message holding a line break would come back as its first line only.
QStringList MessagesIn(const QByteArray& Output) {
    QStringList messages;
    for (const QByteArray& line : Output.split('\n'))
        if (line.startsWith("handover-message: "))
            messages << QString::fromUtf8(line.mid(18));
    return messages;
}

// Empty when the child printed no outcome, for instance after a crash, so it matches neither "0"
// nor "1".
QByteArray ExitLine(const QByteArray& Output) {
    for (const QByteArray& line : Output.split('\n'))
        if (line.startsWith("handover-exit: "))
            return line.mid(15);
    return {};
}

} // namespace

// A second start, when run by a test below: the hand-over, then its outcome on standard output.
TEST(SecondInstance, Run) {
    const QString name = qEnvironmentVariable("CALVIX_SECOND_INSTANCE_NAME");
    if (name.isEmpty())
        GTEST_SKIP() << "run by the hand-over tests only";
    PrintingUser user;
    SetUserInteraction(&user);
    // A value is the exit code the process should end with; an empty optional means the start goes
    // on.
    const std::optional<int> exitCode = HandOverToRunningInstance(
        {QStringLiteral("calvix"), qEnvironmentVariable("CALVIX_SECOND_INSTANCE_PATH")}, name);
    std::printf("handover-exit: %s\n",
                exitCode ? QByteArray::number(*exitCode).constData() : "starts");
    std::fflush(stdout);
    // user is a local, so the shared test user goes back in before it leaves scope.
    SetUserInteraction(&TestUser());
}

TEST(StartupEntry, WhichCommandLinesAreHandedOver) {
    struct Row {
        QStringList arguments; // after the program's name
        bool handedOver;
        const char* commandLine;
    };
    const Row rows[] = {
        {{QStringLiteral("/m/house.MIT")}, true, "/m/house.MIT"},
        {{QStringLiteral("/m/house.mit")}, true, "/m/house.mit"},
        {{QStringLiteral("/m/house.Mit")}, true, "/m/house.Mit"},
        {{QStringLiteral("/m/house.mitx")}, false, "/m/house.mitx"},
        {{QStringLiteral("/m/house")}, false, "/m/house"},
        {{QStringLiteral("/m.d/house")}, false, "/m.d/house"},
        {{}, false, ""},
        // An unquoted path with a blank arrives in two parameters and is joined back.
        {{QStringLiteral("/m/my"), QStringLiteral("house.MIT")}, true, "/m/my house.MIT"},
    };
    // StoreCommandLine joins the parameters with a blank into the global, and IsHandOverFile
    // judges that text. The ending must match whole but in any case: .Mit passes, .mitx fails, and
    // the dot in the folder m.d counts for nothing.
    for (const Row& row : rows) {
        StoreCommandLine(row.arguments);
        EXPECT_EQ(gSapLookups.GlobalCommandLine, QString::fromUtf8(row.commandLine));
        EXPECT_EQ(IsHandOverFile(gSapLookups.GlobalCommandLine), row.handedOver) << row.commandLine;
    }
}

// The first argument is skipped as the program's name; a switch counts in a later place and only
// in lower case.
TEST(StartupEntry, AutomationSwitches) {
    const QString program = QStringLiteral("calvix");
    EXPECT_TRUE(IsAutomationStart({program, QStringLiteral("--automation")}));
    EXPECT_TRUE(
        IsAutomationStart({program, QStringLiteral("x.CXP"), QStringLiteral("--embedding")}));
    EXPECT_FALSE(IsAutomationStart({program}));
    EXPECT_FALSE(IsAutomationStart({QStringLiteral("--automation")})); // the program's name
    EXPECT_FALSE(IsAutomationStart({program, QStringLiteral("--Automation")}));
}

TEST(StartupEntry, WithoutARunningInstanceTheStartGoesOn) {
    QTemporaryDir runtime;
    const QString name = runtime.filePath(QStringLiteral("calvix-main-window"));
    EXPECT_FALSE(
        HandOverToRunningInstance({QStringLiteral("calvix"), QStringLiteral("/m/a.MIT")}, name));
    EXPECT_EQ(gSapLookups.GlobalCommandLine, QStringLiteral("/m/a.MIT")); // for the show handler
    // A file that is not handed over never looks for one.
    EXPECT_FALSE(
        HandOverToRunningInstance({QStringLiteral("calvix"), QStringLiteral("/m/a.CXP")}, name));
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST(StartupEntry, TheSecondStartHandsOverAfterItsMessageAndEnds) {
    QTemporaryDir runtime; // mode 0700
    const QString name = runtime.filePath(QStringLiteral("calvix-main-window"));
    const QString path = QStringLiteral("/home/assessor/Quorv models/house.MIT");
    std::unique_ptr<QProcess> second;
    QStringList shownBeforeTheSend;
    QStringList handled;
    // second is captured by reference and filled later; the callback runs from the event loop, by
    // which time it is set. Reading drains the buffer, so what the child prints afterwards is left
    // for rest, and the split shows that the message came before the send.
    HandOverServer server([&](const QString& Path) {
        handled << Path;
        shownBeforeTheSend = MessagesIn(second->readAllStandardOutput());
    });
    ASSERT_TRUE(server.Listen(name));
    second = StartSecondInstance(name, path);
    ASSERT_TRUE(RunEventsUntil([&] { return second->state() == QProcess::NotRunning; }));
    EXPECT_EQ(handled, QStringList{path});
    EXPECT_EQ(shownBeforeTheSend, QStringList{AlreadyRunningText});
    const QByteArray rest = second->readAllStandardOutput();
    EXPECT_TRUE(MessagesIn(rest).isEmpty()) << rest.constData();
    EXPECT_EQ(ExitLine(rest), "0");
}

TEST(StartupEntry, ARunningInstanceThatDoesNotAnswerIsReported) {
    QTemporaryDir runtime;
    const QString name = runtime.filePath(QStringLiteral("calvix-main-window"));
    // Listens and reads, but closes without an answer.
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(name));
    QObject::connect(&silent, &QLocalServer::newConnection, [&silent] {
        QLocalSocket* socket = silent.nextPendingConnection();
        // Closing only after data has come lets the child's send go through first, so what it
        // lacks is the answer.
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->disconnectFromServer();
        });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    });
    std::unique_ptr<QProcess> second = StartSecondInstance(name, QStringLiteral("/m/a.MIT"));
    ASSERT_TRUE(RunEventsUntil([&] { return second->state() == QProcess::NotRunning; }));
    const QByteArray output = second->readAllStandardOutput();
    EXPECT_EQ(MessagesIn(output),
              (QStringList{AlreadyRunningText,
                           QStringLiteral(
                               "0 - Calvix didn't respond. Please close Calvix and try again.")}));
    // A failed hand-over ends the second start with 1 instead of letting it open as another
    // instance.
    EXPECT_EQ(ExitLine(output), "1");
}
