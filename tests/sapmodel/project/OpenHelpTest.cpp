/*
 * Checks which address the help command hands on for opening, and when it hands on none. The
 * fixture puts a recorder in place of the web address opener, so no browser starts; the tests then
 * set the chooser or the site address and compare the recorded addresses and the messages shown.
 */
#include "sapmodel/project/OpenHelp.h"

#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString kHelpShown =
    "The help you requested should appear in your browser in a few seconds. (1)";

class OpenHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetWebAddressOpener([this](const QString& address) { opened << address; });
        gSapModel.HelpSiteAddress = "https://help.example.org/";
    }
    // The opener holds this, so it is replaced before the fixture and its list are destroyed.
    void TearDown() override { SetWebAddressOpener({}); }
    QStringList opened;
};

TEST_F(OpenHelpTest, ChoosesTheDocument) {
    OpenHelp(false);
    SetHelpChooser([] { return HelpChoice::AssessorsGuide; });
    OpenHelp(false); // not asked: the program's help
    OpenHelp(true);
    SetHelpChooser([] { return HelpChoice::ProgramHelp; });
    OpenHelp(true);
    // With false the manual opens whether or not a chooser is set; with true the chooser's answer
    // decides.
    EXPECT_EQ(opened, QStringList({"https://help.example.org/downloads/Manual.pdf",
                                   "https://help.example.org/downloads/Manual.pdf",
                                   "https://help.example.org/downloads/SAP2005_9-83.pdf",
                                   "https://help.example.org/downloads/Manual.pdf"}));
    EXPECT_EQ(TestUser().messageTexts(), QStringList(4, kHelpShown));
}

TEST_F(OpenHelpTest, CancelOpensNothing) {
    SetHelpChooser([] { return HelpChoice::Cancel; });
    OpenHelp(true);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(OpenHelpTest, OnlyWebAddressesAreOpened) {
    for (const char* site : {"", "file:///usr/bin", "/usr/bin/xterm -e", "javascript:alert(1)"}) {
        gSapModel.HelpSiteAddress = site;
        OpenHelp(false);
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(TestUser().messages().empty());
    // SetUp's address ends in a slash and this one does not, yet both give a single slash before
    // downloads.
    gSapModel.HelpSiteAddress = "http://help.example.org";
    OpenHelp(false);
    EXPECT_EQ(opened, QStringList{"http://help.example.org/downloads/Manual.pdf"});
}

} // namespace
