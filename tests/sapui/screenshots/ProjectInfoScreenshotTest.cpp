/*
 * Draws the staff and client editors and the project information dialog in two set-ups, one for a
 * SAP dwelling and one for a U-value calculation. The editors are loaded from lists of
 * bar-separated records built by ListOf. For the project dialog the tests do what its callers do:
 * they fill the texts, show or hide groups to suit the kind of project, and choose entries before
 * drawing. FromTheBack is true throughout that set-up and false again before the picture.
 */
#include "sapui/projectinfo/TEditClientsForm.h"
#include "sapui/projectinfo/TEditStaffDlg.h"
#include "sapui/projectinfo/TSAPProjectInfo.h"
#include "tests/support/Screenshot.h"

#include "corewidgets/dialogs/CodedLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

void ExpectDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
}

// Builds the application's own list type from plain strings. Since duplicates are set to be
// ignored, sample entries should differ from each other, or fewer rows than written will be drawn.
StringList<> ListOf(const QStringList& Entries) {
    StringList<> list{true, StringListDuplicates::Ignore};
    for (const QString& entry : Entries)
        list.add(entry);
    return list;
}

} // namespace

// Two advisers and two representatives.
TEST(ProjectInfoScreenshot, StaffEditor) {
    // Five fields per adviser: title, name, two numbers and an e-mail address. The second record
    // has no second number but keeps its bar, so the address stays in the fifth place.
    const StringList<> advisors =
        ListOf({QStringLiteral("Dr|Jane Smith|0161 496 0000|0161 496 0001|jane.smith@example.org"),
                QStringLiteral("Mr|Alan Brown|0113 496 0123||alan.brown@example.org")});
    // Eleven fields per representative. Unused address lines and numbers are left as empty fields,
    // so the postcode is the seventh in both records and the e-mail address the last.
    const StringList<> reps = ListOf(
        {QStringLiteral("Tom Jones|Area manager|Unit 4|Mill Road|Leeds||LS1 4AB|0113 496 0456||"
                        "07700 900123|tom.jones@example.org"),
         QStringLiteral("Sara Patel|Sales|2 Quay Street|Bristol|||BS1 6AA|0117 496 0789|||"
                        "sara@example.org")});
    TEditStaffDlg dialog;
    dialog.loadFrom(advisors, reps);
    ExpectDrawn(dialog, QStringLiteral("TEditStaffDlg"),
                {"TechAdvisorsSG", "RepsSG", "OKBtn", "CancelBtn"});
}

// Three clients.
TEST(ProjectInfoScreenshot, ClientsEditor) {
    // The postcode is the sixth field in all three records, however many address lines are used. A
    // row with one line too few would shift it into the wrong column.
    const StringList<> clients = ListOf(
        {QStringLiteral("Baker Homes Ltd|2 Mill Lane|Harrogate|North Yorkshire||HG1 2AB|01423 496 "
                        "000||office@example.org"),
         QStringLiteral("Carter & Sons|3 Church Road|York|||YO1 7HH|01904 496 111|||"),
         QStringLiteral("J. Evans|Flat 2|10 Park Row|Leeds||LS1 5JL||||")});
    TEditClientsForm form;
    form.loadFrom(clients);
    ExpectDrawn(form, QStringLiteral("TEditClientsForm"), {"ClientsListSG", "OKBtn", "CancelBtn"});
}

namespace {

// Shared by both project tests. The two addresses have six places each, a name or first line,
// further lines and the postcode last, so empty lines must stay in as empty strings. The date,
// reference, number and e-mail address follow by position.
void FillAddresses(TSAPProjectInfo& Dialog) {
    Dialog.setTexts(
        {{"Baker Homes Ltd", "2 Mill Lane", "Harrogate", "North Yorkshire", "", "HG1 2AB"},
         {"Plot 4", "Meadow View", "Ripon", "", "", "HG4 1AA"},
         "18/12/2026",
         "REF-42",
         "01423 496000",
         "",
         "office@example.org"});
}

} // namespace

// A SAP 2009/2012 dwelling: the building details and options of a dwelling, no company contacts.
TEST(ProjectInfoScreenshot, ProjectInformationOfASapDwelling) {
    TSAPProjectInfo dialog;
    dialog.FromTheBack = true;
    // The country list is chosen before LocationInCountryCB is set, because index 2 below counts
    // within that list.
    dialog.setCountryList(ProjectCountryList::Sap2012WithWales);
    FillAddresses(dialog);
    dialog.LocationCB->setCurrentIndex(0);
    dialog.LocationInCountryCB->setCurrentIndex(2);
    dialog.ProjectTypeCB->setCurrentIndex(0);
    dialog.HouseTypeCB->setCurrentIndex(1);
    dialog.PlotNumEC->setText(QStringLiteral("4"));
    // The combo box gets its entries here, and only then can index 1, "new dwelling", be chosen;
    // an index without an entry would leave nothing selected.
    dialog.rsSAPTranasctionTypeCB->addItems(
        {QStringLiteral("marketed sale"), QStringLiteral("new dwelling")});
    dialog.rsSAPTranasctionTypeCB->setCurrentIndex(1);
    dialog.rsSAPTranasctionTypeCB->show();
    dialog.rsSAPTranasctionTypeST->show();
    // The dialog itself is not visible yet. In Qt, show() on a child then just marks it to appear
    // together with its window, so these calls can stand before the picture is taken.
    dialog.BuildingFormCB->show();
    dialog.BuildingFormST->show();
    dialog.BuildingFormCB->setCurrentIndex(1);
    dialog.PropertyTypeCB->show();
    dialog.PropertyTypeST->show();
    dialog.PropertyTypeCB->setCurrentIndex(0);
    dialog.BuildingTypeGB->hide();
    dialog.MarrickUvalueDetails->hide();
    dialog.BuildingRepAndProductDataPanel->hide();
    dialog.CondensingBoilerExemptCB->hide();
    dialog.PreApril1st2005CB->hide();
    dialog.SAP981CB->hide();
    dialog.EnterGrossAreasCB->setChecked(true);
    // Called by hand once the location and the other choices are in place, and still inside the
    // stretch where FromTheBack is true.
    dialog.LocationCBChange();
    dialog.FromTheBack = false;
    ExpectDrawn(dialog, QStringLiteral("TSAPProjectInfo_Sap"),
                {"Project1",
                 "Project6",
                 "UPRNBT",
                 "ClearUPRNBT",
                 "Client1z",
                 "ClientsCB",
                 "Button1",
                 "CertEC",
                 "DateEdit",
                 "HouseTypeCB",
                 "LocationCB",
                 "LocationInCountryCB",
                 "LookupLocationBT",
                 "ProjectTypeCB",
                 "EPCLanguageCB",
                 "rsSAPTranasctionTypeCB",
                 "BuildingFormCB",
                 "PropertyTypeCB",
                 "RelaxCountryCheckCB",
                 "InherateFromProjectBT",
                 "PassDownBT",
                 "OKBtn",
                 "CancelBtn"});
}

// A U-value calculation: the region, company contacts and the representative and product panel.
TEST(ProjectInfoScreenshot, ProjectInformationOfAUvalueCalculation) {
    // The dialog is given pointers to these two lists and not copies. They are declared before it
    // so that they are destroyed after it.
    StringList<> advisors =
        ListOf({QStringLiteral("Dr|Jane Smith|0161 496 0000||jane@example.org")});
    StringList<> reps =
        ListOf({QStringLiteral("Tom Jones|Area manager|Unit 4|Mill Road|Leeds||"
                               "LS1 4AB|0113 496 0456||07700 900123|tom@example.org")});
    TSAPProjectInfo dialog;
    dialog.Advisors = &advisors;
    dialog.Representatives = &reps;
    dialog.FromTheBack = true;
    FillAddresses(dialog);
    // The opposite choice to the SAP dwelling: the building details go, and the region controls
    // that follow are shown instead.
    dialog.BuildingDetailsGB->hide();
    dialog.IsNewBuildingCB->hide();
    dialog.CondensingBoilerExemptCB->hide();
    dialog.PreApril1st2005CB->hide();
    dialog.SAP981CB->hide();
    dialog.RelaxCountryCheckCB->hide();
    dialog.UvalueCountryCB->show();
    dialog.UvalueCountryST->show();
    dialog.SetAsDefaultRegionBT->show();
    // Chosen by its code and not by its row, so the order of the regions in the box does not
    // matter.
    dialog.UvalueCountryCB->selectCode(QStringLiteral("0"));
    dialog.ResidentialBuildingRB->setChecked(true);
    dialog.show(); // fills the saved lists
    // Index 0 is the single entry in each list. Both calls need the lists that show() has filled,
    // so they can't move above it.
    dialog.ChooseAdvisor(0);
    dialog.ChooseRepresentative(0);
    dialog.FromTheBack = false;
    ExpectDrawn(dialog, QStringLiteral("TSAPProjectInfo_Uvalue"),
                {"Project1", "UvalueCountryCB", "SetAsDefaultRegionBT", "Client1z",
                 "TechAdvisorsCB", "EditTechAdvisorsBT", "LocalRepsCB", "LocalRepNameEC",
                 "BuildingRepAndProductData1EC", "BuildingRepAndProductData3EC",
                 "ResidentialBuildingRB", "EnterGrossAreasCB", "SoftLowECB", "OKBtn"});
}
