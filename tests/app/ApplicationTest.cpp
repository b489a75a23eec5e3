#include "app/Application.h"
#include "app/TCalvixMainForm.h"
#include "core/CoreGlobals.h"

#include <gtest/gtest.h>

TEST(Application, VersionText) {
    EXPECT_EQ(VersionText(), QStringLiteral("Calvix 6.05.074"));
    EXPECT_TRUE(WantsVersionOnly({QStringLiteral("calvix"), QStringLiteral("--version")}));
    EXPECT_FALSE(WantsVersionOnly({QStringLiteral("calvix")}));
    EXPECT_FALSE(WantsVersionOnly({QStringLiteral("calvix"), QStringLiteral("project.CXP")}));
}

TEST(MainForm, TitleAndFirstShowing) {
    gCore.GlobalMainFormShown = true;
    TCalvixMainForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Calvix"));
    EXPECT_FALSE(gCore.GlobalMainFormShown);
    form.show();
    EXPECT_TRUE(gCore.GlobalMainFormShown);
}
