/*
 * Drives the options dialog against the program-wide settings: a test sets globals, shows the
 * dialog, edits boxes found by object name, closes with OK or Cancel and compares the globals. The
 * company identities get the closest look, because one set of boxes serves twenty records and
 * their clipboard text has a fixed line order. The globals are shared state, so a test sets the
 * ones it depends on before the dialog is shown. Two table tests build a new dialog for each row,
 * since the stored value changes between rows.
 */
#include "app/dialogs/TPrintAndStartupOptions.h"

#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "epc/EpcSettings.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"
#include "uvalue/UvalueGlobals.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <tuple>

// Identities compare field by field.
bool operator==(const CompanyDetailsForPrintRecord& a, const CompanyDetailsForPrintRecord& b) {
    // This stands outside the unnamed namespace so that argument-dependent lookup finds it when
    // GoogleTest and the library compare whole identity lists. A field added to the record has to
    // be added to both lists here, or a difference in it goes unnoticed.
    return std::tie(a.CompanyName, a.CompanyAddress, a.CompanyAddress2, a.CompanyTown,
                    a.CompanyNumbers, a.zCompanyemail, a.CompanyOtherDetails, a.DisclaimerSAPText,
                    a.DisclaimerUvalueText, a.LogoFileName, a.mmLogoTop, a.mmLogoLeft,
                    a.mmLogoWidth) == std::tie(b.CompanyName, b.CompanyAddress, b.CompanyAddress2,
                                               b.CompanyTown, b.CompanyNumbers, b.zCompanyemail,
                                               b.CompanyOtherDetails, b.DisclaimerSAPText,
                                               b.DisclaimerUvalueText, b.LogoFileName, b.mmLogoTop,
                                               b.mmLogoLeft, b.mmLogoWidth);
}

namespace {

// Identities that differ in every field, with multi-line disclaimers.
CompanyIdentities FilledIdentities() {
    CompanyIdentities identities;
    for (std::size_t i = 0; i < identities.size(); ++i) {
        CompanyDetailsForPrintRecord& d = identities[i];
        // The texts count from 1 and the array from 0, so identities[0] is "Firm 1" and
        // identities[19] is "Firm 20".
        const QString n = QString::number(i + 1);
        d.CompanyName = QStringLiteral("Firm ") + n;
        d.CompanyAddress = QStringLiteral("1 Road ") + n;
        d.CompanyAddress2 = QStringLiteral("Area ") + n;
        d.CompanyTown = QStringLiteral("Town ") + n;
        d.CompanyNumbers = QStringLiteral("0100 ") + n;
        d.zCompanyemail = n + QStringLiteral("@firm.example");
        d.CompanyOtherDetails = QStringLiteral("VAT ") + n;
        d.LogoFileName = QStringLiteral("logo") + n + QStringLiteral(".bmp");
        // The numbers cover zero, positive and negative values: the first identity gets 0, 100, 0
        // and the last gets 19, 119, -19. A negative width shows that the sign survives storing
        // and copying.
        d.mmLogoTop = static_cast<int>(i);
        d.mmLogoLeft = static_cast<int>(i) + 100;
        d.mmLogoWidth = -static_cast<int>(i);
        d.DisclaimerSAPText = QStringLiteral("SAP disclaimer ") + n;
        d.DisclaimerUvalueText = QStringLiteral("U-value disclaimer ") + n;
    }
    return identities;
}

class OptionsDialogTest : public ::testing::Test {
protected:
    // Searches the whole dialog by type and object name. The fatal ASSERT macros need a function
    // returning void, so a wrong name is reported with EXPECT and the caller receives null.
    template <class T> T* control(const char* name) {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* edit(const char* name) { return control<QLineEdit>(name); }
    QCheckBox* check(const char* name) { return control<QCheckBox>(name); }
    QRadioButton* radio(const char* name) { return control<QRadioButton>(name); }
    void click(const char* name) { ClickWithMouse(control<QPushButton>(name)); }

    // Built before the test body runs, while the tests set their globals in the body. They
    // therefore rely on the values being read when the dialog is shown, not when it is
    // constructed.
    TPrintAndStartupOptions dialog;
};

} // namespace

TEST_F(OptionsDialogTest, ShowsTheProgramWideValuesOnIdentityOneOfTheGeneralPage) {
    gSapModel.GlobalDefaultCountry = 5;
    gCore.GlobalMarginTmm = 33;
    gShell.DontShowProportionalUvalue = true;
    gUvalue.DefaultScreedConductivity = 1.15;
    gCore.GlobalCompanyDetails = FilledIdentities();
    dialog.show();
    EXPECT_EQ(dialog.Pages->currentIndex(), 0);
    // CurrentIdentity counts from 1, unlike the list's index: identity 1 is entry 0, and entry 19
    // below is "Firm 20".
    EXPECT_EQ(dialog.CurrentIdentity, 1);
    EXPECT_EQ(control<QComboBox>("DefaultSAPLocationCB")->currentText(), QStringLiteral("Wales"));
    EXPECT_EQ(edit("TopEC")->text(), QStringLiteral("33"));
    // The box has the opposite sense of the setting: true is shown as unchecked. The check after
    // OK proves that the value is turned round again on the way back.
    EXPECT_FALSE(check("DontShowProportionalUvalueCB")->isChecked());
    EXPECT_EQ(edit("DefaultScreedConductivityEC")->text(), QStringLiteral("1.150"));
    EXPECT_EQ(edit("NameEC")->text(), QStringLiteral("Firm 1"));
    EXPECT_EQ(control<QPlainTextEdit>("SAPDisclaimerEC")->toPlainText(),
              QStringLiteral("SAP disclaimer 1"));
    EXPECT_EQ(dialog.CompanyDetailsArrayCB->count(), 20);
    EXPECT_EQ(dialog.CompanyDetailsArrayCB->itemText(19), QStringLiteral("Firm 20"));
    // The window-opening list of the SAP tables, "Trickle vents only" first.
    auto* opening = control<QComboBox>("WindowOpeningCB");
    ASSERT_EQ(opening->count(), 4);
    EXPECT_EQ(opening->itemText(0), QStringLiteral("Trickle vents only"));
    for (const char* password : {"ProxyPasswordEC", "MailPasswordEC"})
        EXPECT_EQ(edit(password)->echoMode(), QLineEdit::Password) << password;

    // OK on untouched boxes must give back what was loaded, so a value that is shown in another
    // form, such as the country's name, may not drift.
    dialog.accept();
    EXPECT_EQ(gSapModel.GlobalDefaultCountry, 5); // "Wales" kept
    EXPECT_TRUE(gShell.DontShowProportionalUvalue);
    EXPECT_EQ(gCore.GlobalCompanyDetails, FilledIdentities());
}

// OK stores the boxes in the table's sense: whole numbers or -1, the inverted check box, the
// passwords into the program-wide values (the settings code keeps them in the secret store),
// the user data folder trimmed; the project's recommendations are read again.
TEST_F(OptionsDialogTest, OkStoresEveryBoxInItsSense) {
    // Starts as true, so the false expected at the end can only come from OK.
    GlobalProject().zEPCRecommendationsxmlLoaded = true;
    dialog.show();
    // Blanks around a number are ignored, so " 25 " is stored as 25. A word, an empty box and
    // "1.5" are not whole numbers and each give -1; "1.5" is neither rounded nor cut to 1.
    edit("TopEC")->setText(QStringLiteral(" 25 "));
    edit("BottomEC")->setText(QStringLiteral("deep"));
    edit("WatermarkTextAngleEC")->setText(QString());
    edit("mmLogoTopEC")->setText(QStringLiteral("1.5"));
    edit("ProxyPortEC")->setText(QStringLiteral("8080"));
    edit("ProxyPasswordEC")->setText(QStringLiteral("proxy secret"));
    edit("MailPasswordEC")->setText(QStringLiteral("mail secret"));
    edit("UserDataFolderEC")->setText(QStringLiteral("  /data/templates  "));
    // Unlike the whole-number boxes, this one has no -1 for unreadable text: the conductivity in
    // force stays.
    edit("DefaultScreedConductivityEC")->setText(QStringLiteral("x"));
    check("DontShowProportionalUvalueCB")->setChecked(true);
    radio("EPCAPISelectionRG_2")->setChecked(true);
    control<QComboBox>("WindTurbineTerrainTypeCB")->setCurrentIndex(2);
    control<QComboBox>("DefaultSAPLocationCB")->setCurrentIndex(1);
    dialog.accept();
    EXPECT_EQ(gCore.GlobalMarginTmm, 25);
    EXPECT_EQ(gCore.GlobalMarginBmm, -1);
    EXPECT_EQ(gShell.PrintUvalueWatermarkTextAngle, -1);
    // The logo boxes belong to the identity being shown, here the first, so OK writes them into
    // entry 0 of the list.
    EXPECT_EQ(gCore.GlobalCompanyDetails[0].mmLogoTop, -1);
    EXPECT_EQ(GlobalProject().ProxyPort, QStringLiteral("8080")); // kept as a text
    EXPECT_EQ(GlobalProject().ProxyPassword, QStringLiteral("proxy secret"));
    EXPECT_EQ(gShell.MailPassword, QStringLiteral("mail secret"));
    EXPECT_EQ(gCore.GlobalUserDataFolder, QStringLiteral("/data/templates"));
    EXPECT_DOUBLE_EQ(gUvalue.DefaultScreedConductivity, 1.15); // not a number: left
    EXPECT_FALSE(gShell.DontShowProportionalUvalue);
    EXPECT_EQ(gEpc.GlobalInstallationFlavour, InstallationTraining);
    EXPECT_EQ(gSapModel.DefaultWindTurbineTerrainType, 2);
    EXPECT_EQ(gSapModel.GlobalDefaultCountry, 1);
    EXPECT_FALSE(GlobalProject().zEPCRecommendationsxmlLoaded);
}

TEST_F(OptionsDialogTest, ABlankUserDataFolderLeavesTheSetting) {
    gCore.GlobalUserDataFolder = QStringLiteral("/home/me/calvix");
    dialog.show();
    // Trimming leaves nothing, and an empty folder counts as no change rather than as a new value.
    edit("UserDataFolderEC")->setText(QStringLiteral("   "));
    dialog.accept();
    EXPECT_EQ(gCore.GlobalUserDataFolder, QStringLiteral("/home/me/calvix"));
}

// Cancel stores the four U-value options of their check boxes and nothing else.
TEST_F(OptionsDialogTest, CancelStoresOnlyTheFourUvalueOptions) {
    // Each option starts as the opposite of what its box will be set to, so a true afterwards
    // proves that Cancel stored it.
    gUvalue.GlobalRoundDownThermalResistance = false;
    gUvalue.SetAllToZero = false;
    gShell.PrintUvalueConstructionTotalThickness = false;
    gShell.ShowGenericProductDataForAllRegions = false;
    gCore.GlobalMarginTmm = 40;
    GlobalProject().zEPCRecommendationsxmlLoaded = true;
    dialog.show();
    for (const char* name :
         {"RoundDownThermalResistanceCB", "SetVRToZeroCB",
          "PrintUvalueConstructionTotalThicknessCB", "ShowGenericProductDataForAllRegionsCB"})
        check(name)->setChecked(true);
    // These two edits are the counter-check: the margin must stay 40 rather than become 12, and
    // the name must not reach the identities.
    edit("TopEC")->setText(QStringLiteral("12"));
    edit("NameEC")->setText(QStringLiteral("Changed"));
    dialog.reject();
    EXPECT_TRUE(gUvalue.GlobalRoundDownThermalResistance);
    EXPECT_TRUE(gUvalue.SetAllToZero);
    EXPECT_TRUE(gShell.PrintUvalueConstructionTotalThickness);
    EXPECT_TRUE(gShell.ShowGenericProductDataForAllRegions);
    EXPECT_EQ(gCore.GlobalMarginTmm, 40);
    EXPECT_NE(gCore.GlobalCompanyDetails[0].CompanyName, QStringLiteral("Changed"));
    EXPECT_TRUE(GlobalProject().zEPCRecommendationsxmlLoaded);
}

TEST_F(OptionsDialogTest, XmlVersionShownAndStored) {
    // Versions 12, 13 and 15 come back unchanged. The values 16 and 0 have no button of their own,
    // so V14RB is shown and OK writes 14 over them. The last row starts from 15, has its button
    // unchecked by the test and also ends at 14.
    const struct {
        int stored;
        const char* shown; // the button checked; none: all unchecked before OK
        int after;
    } rows[] = {{12, "V12RB", 12}, {13, "V13RB", 13}, {15, "V15RB", 15},
                {16, "V14RB", 14}, {0, "V14RB", 14},  {15, nullptr, 14}};
    for (const auto& row : rows) {
        gEpc.GlobalLandmarkXMLVersion = row.stored;
        TPrintAndStartupOptions options;
        options.show();
        auto* group = options.findChild<QButtonGroup*>(QStringLiteral("XMLVersionRGButtons"));
        ASSERT_NE(group, nullptr);
        if (row.shown != nullptr) {
            EXPECT_EQ(group->checkedButton()->objectName(), QLatin1String(row.shown)) << row.stored;
        } else {
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted first. This row stores 15, which guarantees that there is a checked button to
            // clear.
            group->setExclusive(false);
            group->checkedButton()->setChecked(false);
        }
        options.accept();
        EXPECT_EQ(gEpc.GlobalLandmarkXMLVersion, row.after) << row.stored;
    }
}

// 1 and 2 check their buttons; "Use in/out values" is never shown checked and leaves the value.
TEST_F(OptionsDialogTest, TwoDirectionTreatment) {
    // The second row picks the in/out button over a stored 2 and still expects 2, and the last row
    // keeps its 3. The third row shows that a stored 3 can be left by choosing one of the other
    // buttons.
    const struct {
        int stored;
        const char* shown;
        const char* chosen;
        int after;
    } rows[] = {
        {1, "TwoDirection_AdjustAlwaysRB", "TwoDirection_AdjustAbove23RB", 2},
        {2, "TwoDirection_AdjustAbove23RB", "zTwoDirection_UseInOutRB", 2},
        {3, nullptr, "TwoDirection_AdjustAlwaysRB", 1},
        {3, nullptr, "zTwoDirection_UseInOutRB", 3},
    };
    for (const auto& row : rows) {
        gUvalue.TwoDirectionTreatment = row.stored;
        TPrintAndStartupOptions options;
        options.show();
        auto* group = options.findChild<QButtonGroup*>(QStringLiteral("TwoDirectionRGButtons"));
        ASSERT_NE(group, nullptr);
        // No checked button is turned into an empty text, so the rows with null compare cleanly
        // instead of reading a name through a null pointer.
        EXPECT_EQ(group->checkedButton() ? group->checkedButton()->objectName() : QString(),
                  row.shown ? QLatin1String(row.shown) : QLatin1String(""))
            << row.stored;
        options.findChild<QRadioButton*>(QLatin1String(row.chosen))->setChecked(true);
        options.accept();
        EXPECT_EQ(gUvalue.TwoDirectionTreatment, row.after) << row.stored << row.chosen;
    }
}

// Another identity chosen: the one shown is stored, the list shows its new name, and an entry
// without disclaimers shows empty boxes (not the texts of the identity shown before).
TEST_F(OptionsDialogTest, ChoosingAnotherIdentityStoresTheOneShown) {
    CompanyIdentities identities = FilledIdentities();
    // Only the second identity loses its disclaimers, so text left over from the first would be
    // seen in its boxes, and OK would then store it in the wrong record.
    identities[1].DisclaimerSAPText.clear();
    identities[1].DisclaimerUvalueText.clear();
    gCore.GlobalCompanyDetails = identities;
    dialog.show();
    edit("NameEC")->setText(QStringLiteral("Renamed firm"));
    dialog.CompanyDetailsArrayCB->setCurrentIndex(1);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the test moves the
    // index and then sends the signal itself.
    emit dialog.CompanyDetailsArrayCB->activated(1);
    EXPECT_EQ(dialog.CurrentIdentity, 2);
    EXPECT_EQ(dialog.CompanyDetailsArrayCB->itemText(0), QStringLiteral("Renamed firm"));
    EXPECT_EQ(edit("NameEC")->text(), QStringLiteral("Firm 2"));
    EXPECT_EQ(control<QPlainTextEdit>("SAPDisclaimerEC")->toPlainText(), QString());
    // Edited after the switch, so OK has to write it to the second identity. The comparison of the
    // whole list at the end also shows that the other eighteen are untouched.
    edit("mmLogoWidthEC")->setText(QStringLiteral("44"));
    dialog.accept();
    identities[0].CompanyName = QStringLiteral("Renamed firm");
    identities[1].mmLogoWidth = 44;
    EXPECT_EQ(gCore.GlobalCompanyDetails, identities);
}

TEST(OptionsIdentities, CopyThenPasteReproducesAllTwentyAndABreakInAFieldBecomesABlank) {
    CompanyIdentities identities = FilledIdentities();
    // The clipboard text holds one field per line, so a break inside a field would shift all the
    // fields after it. Both kinds of break become one blank; "\r\n" does not become two.
    identities[3].DisclaimerSAPText = QStringLiteral("Line one\r\nline two\nline three");
    const QString text = IdentitiesClipboardText(identities);
    // Twenty identities of thirteen fields make 260 lines, each ended by a break, the last one
    // included.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 260);
    // This fixes the line order: seven company texts, the logo file, its top, left and width, then
    // the two disclaimers. Pasting reads by position, so both directions must keep this order.
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Firm 1\r\n1 Road 1\r\nArea 1\r\nTown 1\r\n0100 1\r\n"
                                       "1@firm.example\r\nVAT 1\r\nlogo1.bmp\r\n0\r\n100\r\n"
                                       "0\r\nSAP disclaimer 1\r\nU-value disclaimer 1\r\n")));
    identities[3].DisclaimerSAPText = QStringLiteral("Line one line two line three");
    EXPECT_EQ(IdentitiesFromClipboardText(text), identities);
}

TEST(OptionsIdentities, AShortPasteFillsEmptyTextsAndZeroPositions) {
    // Ten lines are given. After the name and street come five empty lines, which puts "l.bmp" on
    // the eighth, the logo's line, and 7 on the ninth, its top. "not" falls on the left position
    // and gives 0, where an edit box would give -1; the width has no line at all and is 0 too.
    const CompanyIdentities pasted = IdentitiesFromClipboardText(
        QStringLiteral("One\r\nStreet\r\n\r\n\r\n\r\n\r\n\r\nl.bmp\r\n7\r\nnot\r\n"));
    EXPECT_EQ(pasted[0].CompanyName, QStringLiteral("One"));
    EXPECT_EQ(pasted[0].CompanyAddress, QStringLiteral("Street"));
    EXPECT_EQ(pasted[0].LogoFileName, QStringLiteral("l.bmp"));
    EXPECT_EQ(pasted[0].mmLogoTop, 7);
    EXPECT_EQ(pasted[0].mmLogoLeft, 0);
    EXPECT_EQ(pasted[0].mmLogoWidth, 0);
    CompanyDetailsForPrintRecord empty;
    // The positions are set explicitly, so the expected record does not depend on the defaults of
    // a new one.
    empty.mmLogoTop = empty.mmLogoLeft = empty.mmLogoWidth = 0;
    for (std::size_t i = 1; i < pasted.size(); ++i)
        EXPECT_EQ(pasted[i], empty) << i;
}

// The buttons: copy says so; a paste is in force at once, also when the dialog is cancelled.
TEST_F(OptionsDialogTest, PastedIdentitiesStayAfterCancel) {
    gCore.GlobalCompanyDetails = FilledIdentities();
    dialog.show();
    click("CopyIdentitiesBT");
    EXPECT_EQ(QApplication::clipboard()->text(), IdentitiesClipboardText(FilledIdentities()));
    CompanyIdentities other = FilledIdentities();
    // The first and the last identity are changed, so a paste that took only the one shown, or
    // stopped early, would be noticed.
    other[0].CompanyName = QStringLiteral("Pasted firm");
    other[19].CompanyOtherDetails = QStringLiteral("Pasted details");
    QApplication::clipboard()->setText(IdentitiesClipboardText(other));
    click("PasteIdentitiesBT");
    // The boxes have to be refilled along with the list, because a later OK stores them and would
    // put the old name back over the pasted one.
    EXPECT_EQ(edit("NameEC")->text(), QStringLiteral("Pasted firm"));
    dialog.reject();
    EXPECT_EQ(gCore.GlobalCompanyDetails, other);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList({QStringLiteral("Identities copied to clip-board."),
                           QStringLiteral("Identities copied from clip-board.")}));
}

// The user data folder's browser starts at the home folder when the box's folder is not there.
TEST_F(OptionsDialogTest, TheUserDataFolderBrowserStartsAtHomeForAMissingFolder) {
    class FolderPerson final : public UserInteraction {
    public:
        MessageResult showMessage(const MessageRequest& request) override {
            messages << request.text;
            return request.defaultResult;
        }
        bool promptText(const QString&, const QString&, QString&) override { return false; }
        std::unique_ptr<ProgressWindow> openProgress(const QString&) override { return {}; }
        bool chooseFolder(const QString&, const QString& startFolder, QString& folder) override {
            started = startFolder;
            folder = QStringLiteral("/chosen");
            return true;
        }
        QStringList messages;
        QString started;
    } person;
    // The dialog's questions now go to a local object, so TestUser is put back at the end, before
    // that object is destroyed.
    SetUserInteraction(&person);
    dialog.show();
    edit("UserDataFolderEC")->setText(QStringLiteral("/no/such/folder"));
    click("UserDataFolderBT");
    EXPECT_EQ(person.messages,
              QStringList{QStringLiteral("Folder doesn't not exist or is not accessible.")});
    // The message does not end the action: the browser still opens, at the home folder in place of
    // the missing one, and its answer replaces the text in the box.
    EXPECT_EQ(person.started, QDir::homePath());
    EXPECT_EQ(edit("UserDataFolderEC")->text(), QStringLiteral("/chosen"));
    SetUserInteraction(&TestUser());
}
