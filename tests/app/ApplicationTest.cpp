#include "app/Application.h"
#include "app/TCalvixMainForm.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/support/TOCSystemInformation.h"

#include <QPushButton>
#include <stdexcept>

#include <gtest/gtest.h>

TEST(Application, VersionText) {
    EXPECT_EQ(VersionText(), QStringLiteral("Calvix 6.05.074"));
    EXPECT_TRUE(WantsVersionOnly({QStringLiteral("calvix"), QStringLiteral("--version")}));
    EXPECT_FALSE(WantsVersionOnly({QStringLiteral("calvix")}));
    EXPECT_FALSE(WantsVersionOnly({QStringLiteral("calvix"), QStringLiteral("project.CXP")}));
    // --version and the support facts give the same version.
    const SingletonRef<TOCSystemInformation> facts;
    EXPECT_EQ(VersionText(),
              facts->Items()[0]->FValue + QLatin1Char(' ') + facts->Items()[1]->FValue);
}

TEST(MainForm, TitleAndFirstShowing) {
    gCore.GlobalMainFormShown = true;
    TCalvixMainForm form;
    EXPECT_EQ(form.windowTitle(), ProductTitle());
    EXPECT_FALSE(gCore.GlobalMainFormShown);
    form.show();
    EXPECT_TRUE(gCore.GlobalMainFormShown);
}

TEST(MainForm, HoldsTheSupportFactsAndTheHiddenRaiseException) {
    TCalvixMainForm form;
    const SingletonRef<TOCSystemInformation> facts;
    EXPECT_EQ(facts->RefCount(), 2); // the window's and this one
    EXPECT_TRUE(facts->ApplicationStartDateTime().isValid());
    ASSERT_NE(form.btnRaiseException, nullptr);
    EXPECT_EQ(form.btnRaiseException->text(), QStringLiteral("Raise Exception"));
    form.show();
    EXPECT_FALSE(form.btnRaiseException->isVisible());
    // Called directly: an exception thrown through Qt's signal dispatch leaves Qt's own
    // bookkeeping behind, which the leak check would report.
    try {
        form.RaiseTestException();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Test Exception");
    }
}
