// Shared main of every test executable: a QApplication on the offscreen
// platform (the screenshot tests, run with CALVIX_SCREENSHOTS=1, on the X
// display they are given instead), and before each test all program-wide state back at its
// defaults, a fresh scripted person and a fixed clock installed. The user's
// data folder ($XDG_CONFIG_HOME) and the all-users one ($XDG_DATA_HOME) are temporary folders
// of the run.

#include "core/ProgramState.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

ScriptedUserInteraction* gUser = nullptr;
FixedClock* gClock = nullptr;

class ResetStateListener final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        ProgramState::resetAll();
        gUser->clear();
        SetUserInteraction(gUser);
        *gClock = FixedClock();
        SetClock(gClock);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        SetUserInteraction(gUser);
        SetClock(gClock);
    }
};

} // namespace

ScriptedUserInteraction& TestUser() {
    return *gUser;
}
FixedClock& TestClock() {
    return *gClock;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariable("CALVIX_SCREENSHOTS") == QLatin1String("1")) {
        // Exit code 77 is the skip ctest is told of (calvix_screenshot_test).
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fputs("The screenshot tests need an X display: run them under xvfb-run -a.\n",
                       stderr);
            return 77;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Reports of handled problems and the like go below the user's data folder:
    // a fresh one per run, never the real one.
    const QTemporaryDir userData;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userData.path()));
    // The all-users application-data folder (the settings file) likewise.
    const QTemporaryDir allUsersData;
    qputenv("XDG_DATA_HOME", QFile::encodeName(allUsersData.path()));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    ScriptedUserInteraction user;
    FixedClock clock;
    gUser = &user;
    gClock = &clock;
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStateListener);

    const int result = RUN_ALL_TESTS();
    // Program-wide state that holds windows (the kept dialogs) is freed while the application
    // object still exists: after it, a window's destructor would crash.
    ProgramState::resetAll();
    SetUserInteraction(nullptr);
    SetClock(nullptr);
    return result;
}
