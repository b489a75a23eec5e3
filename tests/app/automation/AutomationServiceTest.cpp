// The automation service on the session bus (skipped without one): the built program's service
// answers Test and a failing method through a QDBusInterface; in this process, overlapping calls
// are answered one after the other, a caller of another user is refused and the service ends
// when idle. The start by the bus from the activation file is ServiceActivation, run on a bus of
// its own by run-activation-test.sh.

#include "app/automation/dbus/AutomationService.h"
#include "app/automation/dbus/ServiceRegistration.h"
#include "tests/support/RunEventsUntil.h"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(CALVIX_PROGRAM);

bool SessionBusPresent() {
    return QDBusConnection::sessionBus().isConnected();
}

// The interface passes its parameters as D-Bus variants. A bare string would be sent with another
// type signature, so each value is wrapped before it is sent.
QVariant Variant(const QVariant& Value) {
    return QVariant::fromValue(QDBusVariant(Value));
}

// The built program serving on the session bus, ended by the test that started it.
class ServiceProcess {
public:
    // Waits in two steps: first for the process to start, then for up to 60 seconds until its name
    // appears on the bus. A running process alone is not enough, as a call could arrive before the
    // service is registered. If either step fails, started() stays false.
    ServiceProcess() {
        m_process.start(kProgram, {QStringLiteral("--automation")});
        m_started = m_process.waitForStarted() &&
                    RunEventsUntil(
                        [] {
                            return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                QLatin1String(AutomationBusName));
                        },
                        60000);
    }
    ~ServiceProcess() {
        // kill() returns at once, so the wait makes sure the process has ended before its QProcess
        // object is destroyed.
        m_process.kill();
        m_process.waitForFinished();
    }
    bool started() const { return m_started; }

private:
    QProcess m_process;
    bool m_started = false;
};

TEST(AutomationService, ProgramAnswersThroughTheInterface) {
    if (!SessionBusPresent())
        GTEST_SKIP() << "no session bus";
    const ServiceProcess service;
    ASSERT_TRUE(service.started());
    QDBusInterface object{QLatin1String(AutomationBusName), QLatin1String(AutomationObjectPath),
                          QLatin1String(AutomationInterfaceName)};
    ASSERT_TRUE(object.isValid()) << object.lastError().message().toStdString();
    const QDBusMessage test = object.call(QStringLiteral("Test"), Variant(QString()));
    ASSERT_EQ(test.type(), QDBusMessage::ReplyMessage) << test.errorMessage().toStdString();
    ASSERT_EQ(test.arguments().size(), 1);
    // The reply is itself a D-Bus variant, so the text has to be unwrapped before it can be
    // compared.
    EXPECT_EQ(qvariant_cast<QDBusVariant>(test.arguments().at(0)).variant().toString(),
              QStringLiteral("Calvix Version 6.05.074 Build 074, (6)"));

    // UvalueResult, OutputFileName, ErrorStr, ProjectInfoStr, FennickProductCB, ... DebugStr.
    QList<QVariant> arguments;
    // The arguments go by position, nine in all. Index 4 is FennickProductCB, which receives "x"
    // where an integer is needed; the others are empty.
    for (int i = 0; i < 9; ++i)
        arguments << Variant(i == 4 ? QStringLiteral("x") : QString());
    const QDBusMessage failed = object.callWithArgumentList(
        QDBus::Block, QStringLiteral("DontUseFennickUvalue"), arguments);
    EXPECT_EQ(failed.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(failed.errorName(), QLatin1String(AutomationFailedError));
    EXPECT_EQ(failed.errorMessage(), QStringLiteral("'x' is not a valid integer value"));
}

// A service on a connection of its own in this process, called from the test's connection.
class InProcessService : public ::testing::Test {
protected:
    // The named connection is separate from the shared session connection used by the caller, so
    // calls really travel over the bus. When the test is skipped, server stays null.
    void SetUp() override {
        if (!SessionBusPresent())
            GTEST_SKIP() << "no session bus";
        server = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("server")));
        ASSERT_TRUE(server->isConnected());
    }
    // The service works on the connection and therefore ends before the connection is closed. The
    // check for null covers a skipped set-up.
    void TearDown() override {
        service.reset();
        if (server)
            QDBusConnection::disconnectFromBus(QStringLiteral("server"));
    }
    // The runner takes the place of the real methods, so a test decides how long a call lasts and
    // what it gives. The default idle time of a minute keeps the service from ending in the middle
    // of a test. Register answers with an error text, which is empty on success.
    void Start(AutomationService::CallRunner Runner,
               std::chrono::milliseconds Idle = std::chrono::minutes(1)) {
        service = std::make_unique<AutomationService>(*server, std::move(Runner), Idle);
        ASSERT_EQ(service->Register(false), QString());
    }
    // An asynchronous call of Test with the text.
    QDBusPendingCall CallTest(const QString& Text) {
        // The call is addressed to the connection's unique name, not to the well-known service
        // name, so it reaches this service even if another process owns that name.
        QDBusMessage call = QDBusMessage::createMethodCall(
            server->baseService(), QLatin1String(AutomationObjectPath),
            QLatin1String(AutomationInterfaceName), QStringLiteral("Test"));
        call << Variant(Text);
        // Caller and service share one thread. A blocking call would hold up the event loop that
        // has to produce the answer, so the tests send asynchronously and run events until it
        // comes.
        return QDBusConnection::sessionBus().asyncCall(call);
    }

    std::unique_ptr<QDBusConnection> server;
    std::unique_ptr<AutomationService> service;
};

TEST_F(InProcessService, OverlappingCallsAreAnsweredOneAfterTheOther) {
    QStringList steps;
    // Notes the start and end of each run. If the second call ran inside the first, the steps
    // would read start first, start second, end second, end first.
    Start([&steps](const AutomationMethod&, AutomationArguments Args) {
        const QString text = Args.text(QStringLiteral("s"));
        steps << QStringLiteral("start ") + text;
        if (text == QStringLiteral("first")) {
            // A method that processes events: the second call arrives meanwhile.
            QEventLoop loop;
            // Keeps the first call busy for 300 ms while events are still handled. The second is
            // sent after about 50 ms and so arrives well before the first is done.
            QTimer::singleShot(300, &loop, &QEventLoop::quit);
            loop.exec();
        }
        steps << QStringLiteral("end ") + text;
        AutomationCallResult result;
        result.Outputs.append({QStringLiteral("s"), text + QStringLiteral(" done")});
        return result;
    });
    QStringList answered;
    QDBusPendingCallWatcher first(CallTest(QStringLiteral("first")));
    QTimer::singleShot(50, [&] {
        auto* second = new QDBusPendingCallWatcher(CallTest(QStringLiteral("second")));
        // This watcher is created on the heap because it must outlive the timer's function. It is
        // released with deleteLater, as it cannot be deleted while its own signal is being
        // delivered.
        QObject::connect(second, &QDBusPendingCallWatcher::finished, [&answered, second] {
            answered << qvariant_cast<QDBusVariant>(second->reply().arguments().value(0))
                            .variant()
                            .toString();
            second->deleteLater();
        });
    });
    // value(0) gives an invalid value when a reply has no argument, so an error reply would show
    // up as an empty text in the comparison below.
    QObject::connect(&first, &QDBusPendingCallWatcher::finished, [&answered, &first] {
        answered
            << qvariant_cast<QDBusVariant>(first.reply().arguments().value(0)).variant().toString();
    });
    ASSERT_TRUE(RunEventsUntil([&answered] { return answered.size() == 2; }, 20000));
    EXPECT_EQ(steps, (QStringList{"start first", "end first", "start second", "end second"}));
    EXPECT_EQ(answered, (QStringList{"first done", "second done"}));
}

TEST_F(InProcessService, FailureIsTheCalvixErrorAndAnotherUserIsRefused) {
    int runs = 0;
    // The counter shows whether the method ran, which the replies alone would not prove: it must
    // be 1 after the failure and still 1 after the refusal.
    Start([&runs](const AutomationMethod&, AutomationArguments) {
        ++runs;
        AutomationCallResult result;
        result.Ok = false;
        result.Message = QStringLiteral("It went wrong.");
        return result;
    });
    QDBusPendingCall failed = CallTest(QString());
    ASSERT_TRUE(RunEventsUntil([&failed] { return failed.isFinished(); }));
    EXPECT_EQ(failed.error().name(), QLatin1String(AutomationFailedError));
    EXPECT_EQ(failed.error().message(), QStringLiteral("It went wrong."));
    EXPECT_EQ(runs, 1);

    // The bus names another user for the caller: refused, the method not run.
    service->SetSenderUid([](const QDBusMessage&) { return std::optional<uint>(::getuid() + 1); });
    QDBusPendingCall refused = CallTest(QString());
    ASSERT_TRUE(RunEventsUntil([&refused] { return refused.isFinished(); }));
    // A refusal uses the standard D-Bus error for denied access, while a failed method carries the
    // service's own error name, so a caller can tell them apart.
    EXPECT_EQ(refused.error().type(), QDBusError::AccessDenied);
    EXPECT_EQ(runs, 1);
}

TEST_F(InProcessService, EndsWhenNoCallCame) {
    // No call is sent, so the runner is not used. The idle time is 100 ms, and the wait of up to 5
    // seconds leaves room for a slow machine.
    Start([](const AutomationMethod&, AutomationArguments) { return AutomationCallResult{}; },
          std::chrono::milliseconds(100));
    bool finished = false;
    QObject::connect(service.get(), &AutomationService::finished, [&finished] { finished = true; });
    EXPECT_TRUE(RunEventsUntil([&finished] { return finished; }, 5000));
}

// The two user numbers must be equal. User 0 gets no exception, and a caller whose user is unknown
// is refused as well.
TEST(AutomationService, OnlyTheServicesOwnUserMayCall) {
    EXPECT_TRUE(CallerIsServiceUser(1000u, 1000u));
    EXPECT_FALSE(CallerIsServiceUser(1001u, 1000u));
    EXPECT_FALSE(CallerIsServiceUser(0u, 1000u));
    EXPECT_FALSE(CallerIsServiceUser(std::nullopt, 1000u));
}

// Run by run-activation-test.sh on a bus whose service folder is CALVIX_ACTIVATION_DATA_HOME.
TEST(ServiceActivation, RegisteredServiceIsStartedByACall) {
    const QString data = qEnvironmentVariable("CALVIX_ACTIVATION_DATA_HOME");
    if (data.isEmpty() || !SessionBusPresent())
        GTEST_SKIP() << "run by run-activation-test.sh";
    // The data folder is changed only for the processes started here, so that the service file is
    // written to and removed from the test's folder; the test's own environment stays as it was.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    // Runs the program once with a single switch, waits up to a minute and gives its exit code.
    const auto run = [&environment](const QString& Switch) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(kProgram, {Switch});
        process.waitForFinished(60000);
        return process.exitCode();
    };
    const QString file = data + QStringLiteral("/dbus-1/services/Calvix.CalvixObject.service");
    ASSERT_EQ(run(QStringLiteral("--regserver")), 0);
    ASSERT_TRUE(QFileInfo::exists(file));
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // The name must still be free at this point; otherwise a reply below would not show that the
    // bus started the service.
    EXPECT_FALSE(bus->isServiceRegistered(QLatin1String(AutomationBusName)));
    // The bus reads its service folders again.
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));

    // A plain message is used because creating a QDBusInterface already contacts the service to
    // read its description, and could start it before the call under test.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(AutomationBusName), QLatin1String(AutomationObjectPath),
        QLatin1String(AutomationInterfaceName), QStringLiteral("Test"));
    call << Variant(QString());
    // Blocking is possible here since the service runs in another process. The 60 seconds include
    // the time the program needs to start.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 60000);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant().toString(),
              QStringLiteral("Calvix Version 6.05.074 Build 074, (6)"));

    EXPECT_EQ(run(QStringLiteral("--unregserver")), 0);
    EXPECT_FALSE(QFileInfo::exists(file));
    // The service this call started ends now, not after its idle time.
    const QDBusReply<uint> pid = bus->servicePid(QLatin1String(AutomationBusName));
    // The process number is invalid if the service has already left the bus, and then there is
    // nothing to stop.
    if (pid.isValid())
        ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
}

} // namespace
