/*
 * Lets a child process really crash and then examines what it left behind, since a crash ends the
 * process it happens in. The parent starts this same executable with a filter for the child test,
 * and passes the kind of crash and a temporary home folder in environment variables. The child
 * installs the handler and crashes; the parent then compares the report, the attachment and the
 * error output. In an ordinary run those variables are absent and the child test skips itself. The
 * last test installs and removes the handler without any crash.
 */
#include "core/support/CrashHandler.h"

#include "core/support/CrashReports.h"
#include "tests/core/support/FakeFactSources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

[[noreturn]] void Throw() {
    throw std::runtime_error("Test Exception");
}

// An exception that nothing catches ends the program through std::terminate.
void ThrowThroughNoexcept() noexcept {
    Throw();
}

// The sanitizer's null check would end the program before the access does.
__attribute__((no_sanitize("undefined"))) void WriteThroughNull() {
    // Volatile keeps the compiler from dropping the write, so the access really happens and raises
    // SIGSEGV.
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

// Run by CrashHandler.EachCrashLeavesOneReport in a child process of this
// executable: installs the handler and crashes as CALVIX_CRASH_CHILD says.
TEST(CrashHandlerChild, Crash) {
    const QString how = qEnvironmentVariable("CALVIX_CRASH_CHILD");
    if (how.isEmpty())
        GTEST_SKIP() << "run only as the child of a crash test";
    // Both folders are redirected before the handler is installed, so everything the child writes
    // lands in the parent's temporary home.
    qputenv("XDG_CONFIG_HOME", qgetenv("CALVIX_CRASH_HOME"));
    qputenv("XDG_RUNTIME_DIR", qgetenv("CALVIX_CRASH_HOME") + "/run");
    // Stays alive until the crash, which gives the report known facts such as the version and the
    // regional setting.
    const FakeFactSources sources;
    const auto openProject = [] {
        SetReportProjectSource([] {
            return std::optional<ReportProjectFacts>(
                {QStringLiteral("/p/mill.cxp"), QStringLiteral("Mill House")});
        });
    };
    const bool project = qEnvironmentVariableIsSet("CALVIX_CRASH_PROJECT");
    // A signal's report carries the lines of the last renewal; the others
    // collect them when they are written.
    if (project && how == QLatin1String("null"))
        openProject();
    ASSERT_TRUE(CrashHandler::Install(QStringLiteral("idDefaultMode")));
    // The source is set only after the installation here, so a project in the "event" report
    // proves that its lines were collected at the time of writing.
    if (project && how != QLatin1String("null"))
        openProject();
    if (how == QLatin1String("throw"))
        ThrowThroughNoexcept();
    if (how == QLatin1String("null"))
        WriteThroughNull();
    if (how == QLatin1String("fatal"))
        qFatal("Test fatal message");
    // If this call returned, or if the variable held an unknown word, the child would end normally
    // with code 0, which the parent counts as a failure.
    if (how == QLatin1String("event"))
        CrashHandler::ReportExceptionAndExit(QStringLiteral("Test Exception"));
}

TEST(CrashHandler, EachCrashLeavesOneReport) {
    struct Case {
        const char* how;
        bool project;
        const char* cause;
    };
    // The two cases with a project cover both ways of collecting the lines: ahead of time for the
    // signal, and while writing for the exception.
    const Case cases[] = {
        {"throw", false, "Exception - Test Exception\r\n"},
        {"null", true, "Signal - SIGSEGV (invalid memory access)\r\n"},
        {"fatal", false, "Fatal message - Test fatal message\r\n"},
        {"event", true, "Exception - Test Exception\r\n"},
    };
    for (const Case& c : cases) {
        // Each case has a home of its own, so the count of exactly one report is not disturbed by
        // earlier cases.
        const QTemporaryDir home;
        ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("run")));
        // An XDG runtime folder must be accessible to its owner alone, so group and others get no
        // rights.
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // ctest runs this executable in shards: the child runs the one test its filter names,
        // whichever shard that test falls in.
        environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        environment.insert(QStringLiteral("CALVIX_CRASH_CHILD"), QString::fromLatin1(c.how));
        environment.insert(QStringLiteral("CALVIX_CRASH_HOME"), home.path());
        // The child asks only whether this variable is set; its value does not matter.
        if (c.project)
            environment.insert(QStringLiteral("CALVIX_CRASH_PROJECT"), QStringLiteral("1"));
        // The sanitizer's own report of the signal is not wanted here.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("handle_segv=0:handle_abort=0:detect_leaks=0"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=CrashHandlerChild.Crash")});
        // False on a timeout of 60 seconds and also when the child could not be started. The
        // assertion leaves the whole test, so later cases are not run.
        ASSERT_TRUE(child.waitForFinished(60000)) << c.how;
        // A child killed by a signal gives CrashExit; one that leaves through an exit call must
        // give a code other than 0.
        EXPECT_TRUE(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0) << c.how;
        const QString stderrText = QString::fromLocal8Bit(child.readAllStandardError());

        const QDir reports(home.filePath(QStringLiteral("calvix/reports")));
        const QStringList files = reports.entryList(QDir::Files);
        // std::terminate and qFatal normally end in abort(), which raises SIGABRT. A handler that
        // reported that signal as well would leave a second file here.
        ASSERT_EQ(files.size(), 1) << c.how << "\n" << stderrText.toStdString();
        EXPECT_TRUE(files.front().startsWith(QStringLiteral("crash-")));
        EXPECT_TRUE(stderrText.contains(reports.filePath(files.front()))) << c.how;
        QFile report(reports.filePath(files.front()));
        ASSERT_TRUE(report.open(QIODevice::ReadOnly));
        const QByteArray text = report.readAll();
        for (const char* part :
             {"Version - Calvix 6.05.074\r\n", "Run mode - idDefaultMode\r\n", c.cause,
              "\r\nBacktrace\r\n", "Kivo DATA\r\n", "Regional Setting - United Kingdom\r\n"})
            EXPECT_TRUE(text.contains(part)) << c.how << ": " << part << "\n" << text.constData();
        // Comparing with c.project checks both directions: the project lines must be there in the
        // cases with a project and must be missing in the others.
        EXPECT_EQ(text.contains("Description - Mill House\r\n"), c.project) << c.how;
        EXPECT_EQ(text.contains("Current Project\r\n"), c.project) << c.how;
        QFile attachment(home.filePath(QStringLiteral("run/Kivo Data.txt")));
        ASSERT_TRUE(attachment.open(QIODevice::ReadOnly)) << c.how;
        const QByteArray lines = attachment.readAll();
        // The attachment has to appear in the report as one unbroken block, not merely line by
        // line.
        EXPECT_TRUE(lines.startsWith("Kivo DATA\r\n") && text.contains(lines)) << c.how;
    }
}

TEST(CrashHandler, NormalEndLeavesNoReport) {
    const QTemporaryDir home;
    // The environment belongs to the whole process, so the value is put back for later tests. An
    // unset variable is restored as empty, which the XDG rules treat as unset.
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    ASSERT_TRUE(CrashHandler::Install(QStringLiteral("idDefaultMode")));
    EXPECT_TRUE(CrashHandler::Installed());
    CrashHandler::Uninstall();
    EXPECT_FALSE(CrashHandler::Installed());
    qputenv("XDG_CONFIG_HOME", old);
    // QDir::isEmpty() is also true for a folder that does not exist, so the reports folder need
    // not have been created.
    EXPECT_TRUE(QDir(home.filePath(QStringLiteral("calvix/reports"))).isEmpty());
}

} // namespace
