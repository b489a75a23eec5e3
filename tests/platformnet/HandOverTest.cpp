/*
 * Tests the passing of a file path from one process to another over a local socket, from the bytes
 * of the message to the server's answer. Where a real second process is needed, the test
 * executable starts itself again; environment variables tell HandOverChild.Run whether to serve or
 * to send, and ChildSaid picks its result out of the output. Elsewhere client and server share the
 * event loop of the test, so waiting is done with RunEventsUntil, which lets the server work
 * meanwhile. Servers that are meant to listen get a socket name in a fresh private folder.
 */
#include "platformnet/HandOver.h"

#include "tests/support/RunEventsUntil.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// The length field alone, lowest byte first, so Count(10) is 0A 00 00 00. Tests use it to announce
// lengths that do not match a proper message.
QByteArray Count(quint32 Bytes) {
    QByteArray count(4, '\0');
    qToLittleEndian(Bytes, count.data());
    return count;
}

// This test executable run again as one end of a hand-over (HandOverChild.Run below).
QProcess* StartChild(const QString& Mode, const QString& Name, const QString& Path = {}) {
    // Has no parent, so the caller owns it; the tests put it in a unique_ptr at once.
    auto* child = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the sharding variables inherited, the child could assign its only test to another
    // shard, run nothing and print no answer.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    environment.insert(QStringLiteral("CALVIX_HANDOVER_CHILD"), Mode);
    environment.insert(QStringLiteral("CALVIX_HANDOVER_NAME"), Name);
    environment.insert(QStringLiteral("CALVIX_HANDOVER_PATH"), Path);
    child->setProcessEnvironment(environment);
    // Errors of the child appear in the output of this run, while its standard output stays
    // readable for ChildSaid.
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=HandOverChild.Run")});
    return child;
}

// The line the child printed after "handover: ", or empty.
QByteArray ChildSaid(const QByteArray& Output) {
    // The mark is searched for because googletest prints its own lines to the same output.
    const QByteArray mark("handover: ");
    const qsizetype at = Output.indexOf(mark);
    if (at < 0)
        return {};
    const qsizetype end = Output.indexOf('\n', at);
    // For "handover: reply 0" at the start, the line feed is at 17 and the mark is 10 long, so 7
    // characters are taken. Without a line feed the rest of the output is returned.
    return Output.mid(at + mark.size(), end < 0 ? -1 : end - at - mark.size());
}

// Declare it before the server and the sockets: locals are destroyed in reverse order, so the
// folder is removed last.
struct RuntimeFolder {
    QTemporaryDir folder; // made with mode 0700
    QString name() const { return folder.filePath(QStringLiteral("calvix-main-window")); }
};

} // namespace

// The other end, when started by a test above: "serve" listens for 1.5 s and says whether it
// does; "send" sends the path and prints the answer.
TEST(HandOverChild, Run) {
    const QString mode = qEnvironmentVariable("CALVIX_HANDOVER_CHILD");
    // In an ordinary run of the whole suite the variable is not set and this test does nothing.
    if (mode.isEmpty())
        GTEST_SKIP() << "run by the hand-over tests only";
    const QString name = qEnvironmentVariable("CALVIX_HANDOVER_NAME");
    if (mode == QStringLiteral("serve")) {
        HandOverServer server([](const QString&) {});
        std::printf("handover: %s\n", server.Listen(name) ? "listening" : "not-listening");
        // Standard output is a pipe here and therefore buffered. Without the flush the parent
        // would not see the line while the child is still serving.
        std::fflush(stdout);
        QElapsedTimer clock;
        clock.start();
        // Stays alive for a while so that a second instance started at about the same time meets a
        // live server, not a name that is free again.
        RunEventsUntil([&] { return clock.elapsed() > 1500; }, 3000);
    } else {
        std::printf("handover: reply %d\n",
                    SendHandOver(name, qEnvironmentVariable("CALVIX_HANDOVER_PATH")));
        std::fflush(stdout);
    }
}

TEST(HandOver, MessageIsCountThenUtf16WithItsNull) {
    const QString path = QStringLiteral("/home/a/") + QString(92, QLatin1Char('x'));
    ASSERT_EQ(path.size(), 100);
    const QByteArray message = EncodeHandOver(path);
    // 100 characters of two bytes and the two-byte null make 202. The count leaves out its own
    // four bytes.
    EXPECT_EQ(qFromLittleEndian<quint32>(message.constData()), 202u);
    ASSERT_EQ(message.size(), 4 + 202);
    EXPECT_EQ(message.mid(4, 4), QByteArray("/\0h\0", 4));
    EXPECT_EQ(message.right(2), QByteArray(2, '\0'));
    const HandOverParse whole = ParseHandOver(message);
    EXPECT_EQ(whole.Status, HandOverParse::State::Complete);
    EXPECT_EQ(whole.Path, path);
    // A path beyond Latin-1 comes back the same.
    const QString welsh = QStringLiteral("/tmp/Tŷ pâr.MIT");
    EXPECT_EQ(ParseHandOver(EncodeHandOver(welsh)).Path, welsh);
}

TEST(HandOver, ParsingAsBytesArrive) {
    const QByteArray message = EncodeHandOver(QStringLiteral("/a.MIT"));
    struct Row {
        const char* what;
        QByteArray bytes;
        HandOverParse::State expected;
    };
    // The count is judged as soon as its four bytes are there. 64 KiB is still allowed and waits
    // for the text, whereas two bytes more are refused before any text arrives. An odd count
    // cannot be UTF-16 and is refused even with all its bytes present.
    const Row rows[] = {
        {"nothing yet", {}, HandOverParse::State::NeedMore},
        {"half the count", message.left(2), HandOverParse::State::NeedMore},
        {"the count only", message.left(4), HandOverParse::State::NeedMore},
        {"all but the null", message.left(message.size() - 1), HandOverParse::State::NeedMore},
        {"whole", message, HandOverParse::State::Complete},
        {"more than announced", message + 'x', HandOverParse::State::Refused},
        {"a count of 0", Count(0), HandOverParse::State::Refused},
        {"an odd count", Count(7) + QByteArray(7, 'a'), HandOverParse::State::Refused},
        {"64 KiB", Count(64 * 1024), HandOverParse::State::NeedMore},
        {"above 64 KiB", Count(64 * 1024 + 2), HandOverParse::State::Refused},
        {"a huge count", Count(0xFFFFFFFEu), HandOverParse::State::Refused},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ParseHandOver(row.bytes).Status, row.expected) << row.what;
}

// The user ids must be equal: root, with id 0, is turned away too, and so is a peer whose id could
// not be found out.
TEST(HandOver, OnlyTheSameUserMayHandOver) {
    EXPECT_TRUE(HandOverPeerAccepted(1000u, 1000u));
    EXPECT_FALSE(HandOverPeerAccepted(0u, 1000u));
    EXPECT_FALSE(HandOverPeerAccepted(1001u, 1000u));
    EXPECT_FALSE(HandOverPeerAccepted(std::nullopt, 1000u));
}

TEST(HandOver, ServerFolderMustBeTheUsersOwnAndPrivate) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString reason;
    EXPECT_TRUE(LocalServerFolderUsable(folder.path(), &reason)) << reason.toStdString();
    // Gives the group read and search rights, mode 750, which is the figure the reason has to
    // mention.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadGroup | QFile::ExeGroup);
    EXPECT_FALSE(LocalServerFolderUsable(folder.path(), &reason));
    EXPECT_NE(reason.indexOf(QStringLiteral("750")), -1) << reason.toStdString();
    EXPECT_FALSE(LocalServerFolderUsable(folder.filePath(QStringLiteral("none"))));
    EXPECT_FALSE(LocalServerFolderUsable({}));
    EXPECT_FALSE(LocalServerFolderUsable(QStringLiteral("/"))); // mode 755

    // No server in an unusable folder.
    HandOverServer server([](const QString&) {});
    // The folder still has mode 750 from above, so Listen must fail on the folder check.
    EXPECT_FALSE(server.Listen(folder.filePath(QStringLiteral("calvix-main-window"))));
    EXPECT_FALSE(server.IsListening());
}

TEST(HandOver, RefusesAPeerOfAnotherUser) {
    RuntimeFolder runtime;
    int handled = 0;
    HandOverServer server([&](const QString&) { ++handled; });
    // Shifts the server's idea of its own user instead of the peer's, so no second account is
    // needed.
    server.SetOwnUid(::geteuid() + 1); // the connection now looks like another user's
    ASSERT_TRUE(server.Listen(runtime.name()));
    QLocalSocket client;
    client.connectToServer(runtime.name());
    client.write(EncodeHandOver(QStringLiteral("/a.MIT")));
    EXPECT_TRUE(RunEventsUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(client.readAll(), QByteArray());
    EXPECT_EQ(handled, 0);
}

TEST(HandOver, MalformedOrSlowMessagesCloseWithoutAnAnswer) {
    RuntimeFolder runtime;
    QStringList handled;
    HandOverServer server([&](const QString& Path) { handled << Path; });
    // Shortened so that the rows which never complete their message end quickly.
    server.SetMessageTimeoutMs(300);
    ASSERT_TRUE(server.Listen(runtime.name()));
    struct Row {
        const char* what;
        QByteArray bytes;
    };
    // The first four are refused by what their bytes say. The last two merely leave the message
    // unfinished, and it is the time limit that closes them.
    const Row rows[] = {
        {"a count of 0", Count(0)},
        {"an odd count", Count(3) + "abc"},
        {"above 64 KiB", Count(64 * 1024 + 2)},
        {"more than announced", EncodeHandOver(QStringLiteral("/a")) + "zz"},
        {"too slow: a count of 10 and two bytes", Count(10) + "a\0"},
        {"a connection that sends nothing", {}},
    };
    for (const Row& row : rows) {
        // A new connection for each row, as the server closes the one before.
        QLocalSocket client;
        client.connectToServer(runtime.name());
        ASSERT_TRUE(client.waitForConnected(1000)) << row.what;
        client.write(row.bytes);
        client.flush();
        EXPECT_TRUE(RunEventsUntil([&] {
            return client.state() == QLocalSocket::UnconnectedState;
        })) << row.what;
        EXPECT_EQ(client.readAll(), QByteArray()) << row.what;
    }
    EXPECT_TRUE(handled.isEmpty());
    // The server still serves a good message afterwards, and answers only after its handler.
    QLocalSocket client;
    client.connectToServer(runtime.name());
    ASSERT_TRUE(client.waitForConnected(1000));
    client.write(EncodeHandOver(QStringLiteral("/b.MIT")));
    QByteArray reply;
    EXPECT_TRUE(RunEventsUntil([&] {
        // The four bytes of the answer may come in pieces, so they are collected until complete.
        reply += client.readAll();
        return reply.size() >= 4;
    }));
    EXPECT_EQ(handled, QStringList{QStringLiteral("/b.MIT")});
    ASSERT_EQ(reply.size(), 4);
    EXPECT_EQ(qFromLittleEndian<qint32>(reply.constData()), HandOverReply);
}

TEST(HandOver, SenderProcessGetsTheAnswerAfterTheHandler) {
    RuntimeFolder runtime;
    const QString path = QStringLiteral("/home/assessor/models/") + QString(74, QLatin1Char('m')) +
                         QStringLiteral(".MIT");
    ASSERT_EQ(path.size(), 100);
    QStringList handled;
    HandOverServer server([&](const QString& Path) { handled << Path; });
    ASSERT_TRUE(server.Listen(runtime.name()));
    std::unique_ptr<QProcess> sender(StartChild(QStringLiteral("send"), runtime.name(), path));
    // The event loop has to run here: the server lives in this process and the sender is waiting
    // for its answer. A blocking waitForFinished would leave both stuck.
    ASSERT_TRUE(RunEventsUntil([&] { return sender->state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(handled, QStringList{path});
    EXPECT_EQ(ChildSaid(sender->readAllStandardOutput()), "reply 1805");

    // Without a server the sender gets 0.
    std::unique_ptr<QProcess> alone(
        StartChild(QStringLiteral("send"), runtime.folder.filePath(QStringLiteral("none")), path));
    // Blocking is fine this time, since nothing in this process has to answer.
    ASSERT_TRUE(alone->waitForFinished(20000));
    EXPECT_EQ(ChildSaid(alone->readAllStandardOutput()), "reply 0");
}

TEST(HandOver, AKilledServersSocketIsTakenOverByTheNextStart) {
    RuntimeFolder runtime;
    std::unique_ptr<QProcess> first(StartChild(QStringLiteral("serve"), runtime.name()));
    QByteArray said;
    // Reads until the child has reported, because killing it earlier might leave no socket behind
    // to take over. The loop also ends if the child stays silent.
    while (ChildSaid(said).isEmpty() && first->waitForReadyRead(20000))
        said += first->readAllStandardOutput();
    ASSERT_EQ(ChildSaid(said), "listening");
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    ASSERT_TRUE(first->waitForFinished(5000));
    // SIGKILL gives the child no chance to clean up, so the file remains with nobody listening
    // behind it.
    ASSERT_TRUE(QFile::exists(runtime.name())); // the stale socket

    HandOverServer next([](const QString&) {});
    EXPECT_TRUE(next.Listen(runtime.name())) << next.ListenFailure().toStdString();
    // A third start finds it listening and leaves it alone.
    HandOverServer third([](const QString&) {});
    // The same file now has a live server, and the refused attempt must not remove it or disturb
    // that server.
    EXPECT_FALSE(third.Listen(runtime.name()));
    EXPECT_TRUE(next.IsListening());
}

TEST(HandOver, OfTwoInstancesStartingAtOnceOneListens) {
    RuntimeFolder runtime;
    std::unique_ptr<QProcess> one(StartChild(QStringLiteral("serve"), runtime.name()));
    std::unique_ptr<QProcess> two(StartChild(QStringLiteral("serve"), runtime.name()));
    ASSERT_TRUE(one->waitForFinished(20000));
    ASSERT_TRUE(two->waitForFinished(20000));
    const QByteArrayList answers{ChildSaid(one->readAllStandardOutput()),
                                 ChildSaid(two->readAllStandardOutput())};
    // Which of the two wins is left to chance, so the answers are counted and not compared in
    // order.
    EXPECT_EQ(answers.count("listening"), 1) << answers.join(',').constData();
    EXPECT_EQ(answers.count("not-listening"), 1) << answers.join(',').constData();
}

TEST(HandOver, AMessageDuringTheHandlerWaitsForIt) {
    RuntimeFolder runtime;
    QStringList handled;
    int depth = 0;
    int deepest = 0;
    // Declared outside the handler, so the connection outlives the call in which it is opened and
    // can receive its answer later.
    QLocalSocket second;
    HandOverServer server([&](const QString& Path) {
        // Would reach 2 if the server called the handler again while the first call is still
        // running.
        deepest = std::max(deepest, ++depth);
        handled << Path;
        if (Path == QStringLiteral("/first.MIT")) {
            // Another instance hands a file over while this one shows its dialogs.
            second.connectToServer(runtime.name());
            second.write(EncodeHandOver(QStringLiteral("/second.MIT")));
            QElapsedTimer clock;
            clock.start();
            // Running events inside the handler, as a dialog does, gives the server the chance to
            // read the second message. It has to hold it back until this call returns.
            RunEventsUntil([&] { return clock.elapsed() > 300; });
        }
        --depth;
    });
    ASSERT_TRUE(server.Listen(runtime.name()));
    QLocalSocket first;
    first.connectToServer(runtime.name());
    first.write(EncodeHandOver(QStringLiteral("/first.MIT")));
    QByteArray firstReply;
    QByteArray secondReply;
    EXPECT_TRUE(RunEventsUntil([&] {
        firstReply += first.readAll();
        secondReply += second.readAll();
        return firstReply.size() >= 4 && secondReply.size() >= 4;
    }));
    // Both paths arrive, in the order they were sent, so the waiting message is neither lost nor
    // handled first.
    EXPECT_EQ(handled, (QStringList{QStringLiteral("/first.MIT"), QStringLiteral("/second.MIT")}));
    EXPECT_EQ(deepest, 1);
}
