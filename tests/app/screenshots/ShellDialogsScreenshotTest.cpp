/*
 * Fills the shell's dialogs with fixed data and checks a screenshot of each. Data reaches them in
 * three ways: files in a temporary folder, global settings written before the dialog is made, and
 * loadFrom or constructor arguments. Most shots go through TakeScreenshot and Expect, but the open
 * drop-down list is a window of its own, so its test grabs a part of the screen and saves the
 * picture itself.
 */
#include "app/commands/ShortFallDwellingTypes.h"
#include "app/dialogs/TEngineerCodeDlg.h"
#include "app/dialogs/TFindFileDialog.h"
#include "app/dialogs/TKelvaneSelectBuildingTemplate.h"
#include "app/dialogs/TMultiCalcContactDetailsForm.h"
#include "app/dialogs/TNewWhatForm.h"
#include "app/dialogs/TPrintAndStartupOptions.h"
#include "app/dialogs/TSelectObjectFormFileForm.h"
#include "app/dialogs/TemplateCatalogue.h"
#include "app/dialogs/TemplateComboBoxes.h"
#include "core/CoreGlobals.h"
#include "sapmodel/SapModelGlobals.h"
#include "tests/app/dialogs/TemplateFixtures.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The check is not fatal, so the loop over the option pages goes on after a bad page.
void Expect(const ScreenshotCheck& check) {
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
}

} // namespace

// "New" with the template panel shown and a category's templates listed.
TEST(ShellDialogsScreenshot, NewWithItsTemplatePanel) {
    // Declared before the form and so destroyed after it, which keeps the catalogue files on disk
    // as long as the form exists.
    QTemporaryDir folder;
    ASSERT_TRUE(template_fixtures::WriteCatalogueFolder(folder.path()));
    TNewWhatForm form;
    form.NewUvalueRB->setChecked(true);
    form.UvalueTemplatesMakersCB->setCurrentIndex(1);
    // The maker has to be chosen before this call, which lists the templates of that category;
    // only then can one be picked by index.
    ShowTemplatesOfCategory(*form.AllTemplatesCB, *form.UvalueTemplatesMakersCB,
                            *form.UvalueTemplatesCB);
    form.UvalueTemplatesCB->setCurrentIndex(1);
    Expect(TakeScreenshot(form, QStringLiteral("NewWhatForm"),
                          {"NewUvalueRB", "UvalueTemplatePanel", "UvalueTemplatesMakersCB",
                           "UvalueTemplatesCB", "DontShowOnStartupCB", "OKBtn", "CancelBtn"}));
}

// "Find File" after a search that found three project files.
TEST(ShellDialogsScreenshot, FindFileWithThreeResults) {
    QTemporaryDir tree;
    gCore.GlobalUserDataFolder = tree.path();
    const char* const names[] = {"Smith extension", "Smith bungalow", "Smith & Sons offices"};
    int number = 0;
    for (const char* name : names) {
        TUvalueAndSAPProject project;
        project.ProjectDescription = QString::fromLatin1(name);
        project.Client[0] = QStringLiteral("J Smith");
        // number goes up here, at its first use in the pass, and the lines below reuse the new
        // value: the first project gets Plot 1, REF-1 and the file project1.CXP.
        project.Client[1] = QStringLiteral("%1 High Street").arg(++number);
        project.ProjectStrs[0] = QStringLiteral("Plot %1").arg(number);
        project.ProjectDate = QStringLiteral("1%1/12/2026").arg(number);
        project.ProjectRef = QStringLiteral("REF-%1").arg(number);
        ASSERT_EQ(
            project.saveProjectFile(tree.filePath(QStringLiteral("project%1.CXP").arg(number))), 0);
    }
    TFindFileDialog dialog;
    // The search text is in lower case while the saved names begin with a capital, so the three
    // hits need a match that ignores case.
    dialog.loadFrom({QStringLiteral("smith"), tree.path(), true, QString()});
    dialog.show();
    dialog.StartSearch();
    // The search can go on after StartSearch() returns and needs events to be processed. A shot
    // taken before Searching() turns false could show an incomplete list.
    while (dialog.Searching())
        QApplication::processEvents();
    Expect(TakeScreenshot(dialog, QStringLiteral("FindFileDialog"),
                          {"SearchStrEC", "SearchSubFoldersCB", "FolderEC", "FindFilesBT",
                           "FoundFilesST", "FilesSG", "SelectedFileST", "OKBtn", "CloseBtn"}));
}

// Every page of "Options".
TEST(ShellDialogsScreenshot, EveryPageOfOptions) {
    // These globals are set before the dialog is made, so that it can take its starting values
    // from them.
    gCore.GlobalCompanyDetails[0].CompanyName = QStringLiteral("Energy Surveys Ltd");
    gCore.GlobalCompanyDetails[0].DisclaimerSAPText =
        QStringLiteral("This calculation is based on the information supplied.");
    gSapModel.DefaultOverheatingWindowOpening = 0;
    gSapModel.DefaultWindTurbineTerrainType = 1;
    TPrintAndStartupOptions dialog;
    // The rows must stand in the order of the dialog's tabs: the page is chosen by a running
    // index, and the name only labels the screenshot.
    const std::pair<const char*, QStringList> pages[] = {
        {"General",
         {"DefaultSAPLocationCB", "TopEC", "NameEC", "SAPDisclaimerEC", "zPrintLogoCB",
          "UserDataFolderEC", "ProxyPasswordEC", "CheckPCDBDateCB"}},
        {"LogoAndSignature",
         {"mmLogoTopEC", "LogoFileNameEC", "mmSigTopEC", "mmAddressCLEC", "TIMSAFileNameEC",
          "DefualtToPrintTIMSALogoCB"}},
        {"Email", {"OutMailServerEC", "MailPasswordEC", "MailccEC"}},
        {"Other",
         {"DefaultScreedConductivityEC", "QuorvElementConsolidRG", "V15RB",
          "zTwoDirection_UseInOutRB", "RoundDownThermalResistanceCB", "WatermarkTextSizeEC",
          "EPCAPISelectionRG"}},
        {"Defaults",
         {"SolarPannelsOvershadingRG", "OvershadingRG", "WindowOpeningCB",
          "WindTurbineTerrainTypeCB"}},
    };
    dialog.show();
    int index = 0;
    for (const auto& [name, controls] : pages) {
        dialog.Pages->setCurrentIndex(index++);
        QStringList named = controls;
        // These two are checked with each page, so Email, with three names of its own, checks
        // five.
        named << QStringLiteral("CompanyDetailsArrayCB") << QStringLiteral("OKBtn");
        Expect(
            TakeScreenshot(dialog, QStringLiteral("Options-%1").arg(QLatin1String(name)), named));
    }
}

TEST(ShellDialogsScreenshot, TheSmallDialogs) {
    // Each dialog is filled through loadFrom before its shot, so the picture shows it with
    // content.
    TEngineerCodeDlg code;
    code.loadFrom(QStringLiteral("K"));
    Expect(TakeScreenshot(code, QStringLiteral("EngineerCode"), {"EngCodeEC", "OKBtn"}));
    TMultiCalcContactDetailsForm contact;
    contact.loadFrom({QStringLiteral("client@example.org"), QStringLiteral("Your U-value report"),
                      QStringLiteral("Please find the report attached.")});
    Expect(TakeScreenshot(contact, QStringLiteral("ContactDetails"),
                          {"EmailAddressEC", "SubjectEC", "BodyTextMemo", "OKBtn", "CancelBtn"}));
    TSelectObjectFormFileForm select;
    select.loadFrom({{QStringLiteral("Cavity wall"), QStringLiteral("Flat roof"),
                      QStringLiteral("Solid ground floor")},
                     {1}});
    Expect(TakeScreenshot(select, QStringLiteral("ImportObjectFromProject"),
                          {"ObjectsLB", "OKBtn", "CancelBtn"}));
}

// "Dwelling Type" of the short-fall start, then with its list of the 13 dwelling types open (the
// list is a window of its own: the screen is grabbed around both).
TEST(ShellDialogsScreenshot, DwellingTypeWithItsListOpen) {
    TKelvaneSelectBuildingTemplate dialog(ShortFallDwellingTypeCaptions());
    Expect(TakeScreenshot(dialog, QStringLiteral("DwellingTypeDialog"),
                          {"BuildingTypeCB", "OKBtn", "CancelBtn"}));
    dialog.BuildingTypeCB->showPopup();
    // Pending events are handled first, so that the list's visibility and geometry are settled
    // when they are read below.
    QApplication::processEvents();
    QAbstractItemView* list = dialog.BuildingTypeCB->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->model()->rowCount(), 13);
    // Every type is shown without scrolling, and the longest caption fits.
    QWidget* popup = list->window();
    // The smallest rectangle around both frames, grown by 8 on each side: a union of 300 by 400
    // becomes 316 by 416.
    const QRect around =
        dialog.frameGeometry().united(popup->frameGeometry()).adjusted(-8, -8, 8, 8);
    // The hint is the width the list's entries ask for, so a narrower popup would cut off a
    // caption.
    EXPECT_GE(popup->width(), list->sizeHintForColumn(0));
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    // Window id 0 grabs from the whole screen, which brings the dialog and its popup into one
    // picture.
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(
        0, around.x(), around.y(), around.width(), around.height());
    // An unset variable and an empty one both count as empty, and then the folder is "screenshots"
    // under the working directory.
    const QString folder = qEnvironmentVariableIsEmpty("CALVIX_SCREENSHOT_DIR")
                               ? QStringLiteral("screenshots")
                               : qEnvironmentVariable("CALVIX_SCREENSHOT_DIR");
    // A grab that fails gives a null pixmap, and the test stops before trying to save it.
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(
        screen.save(QDir(folder).filePath(QStringLiteral("DwellingTypeDialogListOpen.png"))));
    dialog.BuildingTypeCB->hidePopup();
}
