/*
 * Exercises the project information dialog: the journal record written on OK, filling addresses by
 * look-up, inheritance or pasting, the check of country against post code, and the saved lists of
 * people and products. The fixture fills the dialog so that OK is accepted, and points it at its
 * own lists and at files in a temporary folder. Tests either call the dialog's methods and buttons
 * directly or run it modally with scripted answers. The dialog works on the fixture's lists
 * through pointers, so its changes show up there, and several tests prepare GlobalProject first
 * because the dialog reads and writes it too.
 */
#include "sapui/projectinfo/TSAPProjectInfo.h"

#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/project/ProjectTreeSelection.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/projectinfo/TEditClientsForm.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"
#include "uvalue/UvalueGlobals.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The project tree with one node selected.
class SelectedNode final : public ProjectTreeSelection {
public:
    // Registers itself as the current tree selection for as long as it lives, and the destructor
    // takes it out again so that no pointer to a dead object remains. Keep one at a time:
    // destroying either of two would clear the selection for both.
    explicit SelectedNode(int Index) : m_index(Index) { SetProjectTreeSelection(this); }
    ~SelectedNode() override { SetProjectTreeSelection(nullptr); }
    std::optional<int> selectedAbsoluteIndex() const override { return m_index; }

private:
    int m_index;
};

// A dialog as the main window fills it for a SAP dwelling: every close check passes.
class ProjectInfoDialog : public ::testing::Test {
protected:
    ProjectInfoDialog() {
        // Both files lie in the temporary folder, so a test starts without a journal and can tell
        // from the file's existence whether a record was written.
        dialog.JournalFile = folder.path() + QStringLiteral("/JOURNAL.TXT");
        dialog.SettingsFileName = folder.path() + QStringLiteral("/settings.ini");
        dialog.OpenProject = &GlobalProject();
        // The dialog gets addresses, not copies. What it adds or removes is therefore seen
        // directly in the fixture's lists.
        dialog.Clients = &clients;
        dialog.Advisors = &advisors;
        dialog.Representatives = &reps;
        dialog.ProjectProducts = &products;
        // These choices satisfy the checks made on OK. A test that wants a refusal changes one of
        // them afterwards.
        dialog.LocationCB->setCurrentIndex(0);
        dialog.LocationInCountryCB->setCurrentIndex(5);
        dialog.ProjectTypeCB->setCurrentIndex(0);
        dialog.ResidentialBuildingRB->setChecked(true);
    }
    // Runs the dialog, Act then OK; the result.
    template <class Act> int RunWithOk(Act Action) {
        ScriptedModalRunner runner;
        runner.queue([&](QDialog&) {
            Action();
            return QDialog::Accepted;
        });
        // Used only when the first OK is refused. It ends the run with Rejected, so a failed check
        // shows up in the result.
        runner.queue([](QDialog&) { return QDialog::Rejected; });
        return RunModal(dialog);
    }
    QStringList JournalLines() const {
        QFile file(dialog.JournalFile);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll())
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    // The dialog is declared last and so is destroyed first, while the folder and the lists it
    // points to still exist. Keep it below them.
    QTemporaryDir folder;
    // The lists are sorted and ignore duplicates, so a new entry goes to its place in text order
    // and not to the end.
    StringList<> clients{true, StringListDuplicates::Ignore};
    StringList<> advisors{true, StringListDuplicates::Ignore};
    StringList<> reps{true, StringListDuplicates::Ignore};
    StringList<> products{true, StringListDuplicates::Ignore};
    TSAPProjectInfo dialog;
};

} // namespace

TEST_F(ProjectInfoDialog, OkAppendsOneJournalRecordOfFifteenLines) {
    ASSERT_EQ(RunWithOk([&] {
                  dialog.Client[0]->setText(QStringLiteral("Baker Homes Ltd"));
                  dialog.Project[0]->setText(QStringLiteral("Plot 4"));
                  dialog.Project[5]->setText(QStringLiteral("HG4 1AA"));
                  dialog.DateEdit->setText(QStringLiteral("18/12/2026"));
                  dialog.CertEC->setText(QStringLiteral("REF-42"));
              }),
              QDialog::Accepted);
    // The record is the heading, six client lines, six project lines, the date and the certificate
    // reference: 1 + 6 + 6 + 1 + 1 = 15. Empty fields keep their line, so Project[0] is at index 7
    // and Project[5] at index 12.
    const QStringList expected = {"[PROJECT]", "Baker Homes Ltd", "",      "", "", "",
                                  "",          "Plot 4",          "",      "", "", "",
                                  "HG4 1AA",   "18/12/2026",      "REF-42"};
    QFile file(dialog.JournalFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Empty parts are kept in the split because a line's position tells which field it is. Only
    // the first 15 are compared, which leaves out the part after the last line break.
    EXPECT_EQ(QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n")).mid(0, 15),
              expected);
}

TEST_F(ProjectInfoDialog, NoJournalRecordForNjOrAProjectWithOnlyADate) {
    // The "nj" on the command line turns the journal off. A client name is entered as well, so the
    // missing record cannot be put down to an empty project.
    dialog.CommandLine = QStringLiteral("calvix nj");
    ASSERT_EQ(RunWithOk([&] { dialog.Client[0]->setText(QStringLiteral("Baker")); }),
              QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(dialog.JournalFile));

    dialog.CommandLine.clear();
    ASSERT_EQ(RunWithOk([&] {
                  // The same dialog is used again and still holds the name from the first run. It
                  // has to go, so that the date is the only thing filled in.
                  dialog.Client[0]->clear();
                  dialog.DateEdit->setText(QStringLiteral("18/12/2026"));
              }),
              QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(dialog.JournalFile));
    // Cancel writes none either.
    ScriptedModalRunner runner;
    // With "nj" gone and a client name entered, closing by Cancel is all that prevents a record
    // here.
    runner.queue([&](QDialog&) {
        dialog.Client[0]->setText(QStringLiteral("Baker"));
        return QDialog::Rejected;
    });
    RunModal(dialog);
    EXPECT_FALSE(QFile::exists(dialog.JournalFile));
}

TEST_F(ProjectInfoDialog, UprnLookUpFillsAndLocksTheAddressInheritKeepsItClearFreesIt) {
    EXPECT_FALSE(dialog.UPRNBT->isEnabled()); // no address dialog registered yet
    QString askedPostcode;
    // Stands in for the address dialog: it notes the post code it was given, fills the address and
    // reports a choice by returning true. Registering it is what enables the button.
    dialog.setAddressLookUp([&](const QString& Postcode, const QString&, UprnAddress& Address) {
        askedPostcode = Postcode;
        Address.lines = {QStringLiteral("Flat 2"), QStringLiteral("10 Park Row"),
                         QStringLiteral("Leeds"), QStringLiteral("West Yorkshire")};
        Address.postcode = QStringLiteral("LS1 5JL");
        Address.uprn = QStringLiteral("72123456");
        return true;
    });
    EXPECT_TRUE(dialog.UPRNBT->isEnabled());
    // The look-up returns four lines, so the fifth line's old text must be emptied and not left
    // under the new address.
    dialog.Project[4]->setText(QStringLiteral("old line 5"));
    dialog.Project[5]->setText(QStringLiteral("LS1 5JL"));
    dialog.UPRNBT->click();
    EXPECT_EQ(askedPostcode, QStringLiteral("LS1 5JL"));
    EXPECT_EQ(dialog.Project[1]->text(), QStringLiteral("10 Park Row"));
    EXPECT_EQ(dialog.Project[4]->text(), QString());
    EXPECT_EQ(dialog.UPRNEC->text(), QStringLiteral("72123456"));
    // An address that came with a UPRN cannot be edited until the UPRN is cleared.
    for (QLineEdit* edit : dialog.Project)
        EXPECT_FALSE(edit->isEnabled());

    GlobalProject().ProjectStrs[0] = QStringLiteral("Project street");
    GlobalProject().Client[0] = QStringLiteral("Project client");
    // Without this, inheriting would also ask about the project's region, and no answer is queued
    // here.
    dialog.SuppressInheritRegionQuestion = true;
    dialog.InherateFromProjectBT->click();
    // While a UPRN is held, inheriting leaves the looked-up address alone but still takes over the
    // client.
    EXPECT_EQ(dialog.Project[0]->text(), QStringLiteral("Flat 2"));
    EXPECT_EQ(dialog.Client[0]->text(), QStringLiteral("Project client"));

    dialog.ClearUPRNBT->click();
    EXPECT_EQ(dialog.UPRNEC->text(), QString());
    for (QLineEdit* edit : dialog.Project) {
        EXPECT_TRUE(edit->isEnabled());
        EXPECT_EQ(edit->text(), QString());
    }
    // With the UPRN cleared, the same button now copies the project's address too.
    dialog.InherateFromProjectBT->click();
    EXPECT_EQ(dialog.Project[0]->text(), QStringLiteral("Project street"));
}

TEST_F(ProjectInfoDialog, InheritAsksForTheRegionUnlessTheSettingSuppressesIt) {
    GlobalProject().ProjectRegion = UValueRegions::id_Europe_UvalueRegion;
    // The answer is queued first because Inherit asks the question before it returns.
    TestUser().queueAnswer(MessageResult::Yes);
    dialog.Inherit();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Do you want to inherit the project region?")});
    // The combo box identifies a region by its number as text, which is "6" for the Europe region
    // set above.
    EXPECT_EQ(dialog.UvalueCountryCB->currentCode(), QStringLiteral("6"));
}

TEST_F(ProjectInfoDialog, PastingFourPartsOrOnlyAPostCode) {
    dialog.PasteClientAddress(QStringLiteral("J. Evans, 10 Park Row, Leeds, LS1 5JL"));
    EXPECT_EQ(dialog.Client[0]->text(), QStringLiteral("J. Evans"));
    EXPECT_EQ(dialog.Client[1]->text(), QStringLiteral("10 Park Row"));
    EXPECT_EQ(dialog.Client[2]->text(), QStringLiteral("Leeds"));
    EXPECT_EQ(dialog.Client[3]->text(), QString());
    EXPECT_EQ(dialog.Client[5]->text(), QStringLiteral("LS1 5JL"));
    dialog.PasteClientAddress(QStringLiteral("YO1 7HH"));
    EXPECT_EQ(dialog.Client[0]->text(), QStringLiteral("J. Evans"));
    EXPECT_EQ(dialog.Client[5]->text(), QStringLiteral("YO1 7HH"));
}

TEST_F(ProjectInfoDialog, AScottishPostCodeIsRefusedForEnglandOfA992DwellingUnlessRelaxed) {
    // The region list is given a record for the letters EH, with which the post code entered below
    // begins.
    gProductDatabase.GlobalPostcodeRegion2012List.add(
        QString(), std::make_unique<TTable171PostcodeRegion2012>(QStringLiteral("EH,1,,12,2")));
    GlobalProject().Buildings->add(QStringLiteral("House"), MakeEmptyDwellingAtVersion(992));
    // Stays registered to the end of the test, so the selection is in force when OK runs its
    // checks.
    const SelectedNode selected(1);
    // The country list is set before the index is chosen, since the index counts within that list.
    dialog.setCountryList(ProjectCountryList::Sap2012WithWales);
    dialog.LocationCB->setCurrentIndex(0);
    dialog.Project[5]->setText(QStringLiteral("EH1 2AB"));
    ScriptedModalRunner runner;
    runner.queue([](QDialog&) { return QDialog::Accepted; });
    // The first OK is refused over the post code. Ticking the relaxing box lets the second one
    // through without another message, which is why only one is expected.
    runner.queue([&](QDialog&) {
        dialog.RelaxCountryCheckCB->setChecked(true);
        return QDialog::Accepted;
    });
    EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
    EXPECT_EQ(runner.refusedCloses(), 1);
    EXPECT_EQ(
        TestUser().messageTexts(),
        QStringList{QStringLiteral("The selected \"Country\" and \"Location\" don't match.")});
}

TEST_F(ProjectInfoDialog, ScotlandHidesTheEpcLanguageAndResetsItToEnglish) {
    // Qt reports a child as not visible while its window is not shown, so the visibility checks
    // below need the dialog on display.
    dialog.show();
    // A language other than the first is chosen beforehand, otherwise the reset to English could
    // not be seen.
    dialog.EPCLanguageCB->setCurrentIndex(1);
    dialog.LocationCB->setCurrentIndex(1);
    dialog.LocationCBChange();
    EXPECT_FALSE(dialog.EPCLanguageCB->isVisible());
    EXPECT_EQ(dialog.EPCLanguageCB->currentText(), QStringLiteral("English"));
    dialog.LocationCB->setCurrentIndex(0);
    dialog.LocationCBChange();
    EXPECT_TRUE(dialog.EPCLanguageCB->isVisible());
    // The house type typed before the change stays.
    dialog.HouseTypeCB->setCurrentIndex(2);
    dialog.LocationCBChange();
    EXPECT_EQ(dialog.HouseTypeCB->currentText(), QStringLiteral("Mid-terrace house"));
}

TEST_F(ProjectInfoDialog, PassDownAsksThenCopiesTheTextsToEveryCalculation) {
    GlobalProject().Buildings->add(QStringLiteral("House"), std::make_unique<TBuilding>());
    TBuilding* house = GlobalProject().Buildings->object(0);
    // The house is given a country different from the dialog's location. If it is unchanged at the
    // end, passing down has copied the texts but not the country.
    house->Country = Countries::id_Scotland;
    dialog.Client[0]->setText(QStringLiteral("New client"));
    // Answering No must leave the building untouched, so its client is still empty after the first
    // click.
    TestUser().queueAnswer(MessageResult::No);
    dialog.PassDownBT->click();
    EXPECT_EQ(house->BuildingClient[0], QString());
    TestUser().queueAnswer(MessageResult::Yes);
    dialog.PassDownBT->click();
    EXPECT_EQ(house->BuildingClient[0], QStringLiteral("New client"));
    EXPECT_EQ(house->Country, Countries::id_Scotland);
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("All done."));
}

TEST_F(ProjectInfoDialog, ThePostCodeTakesCapitalsAndEnterMovesOn) {
    dialog.show();
    // The focus as the window system moves it (an offscreen window is never active).
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(dialog.Project[5], &focusIn);
    TypeText(dialog.Project[5], QStringLiteral("ls1 5jl"));
    EXPECT_EQ(dialog.Project[5]->text(), QStringLiteral("LS1 5JL"));
    // While the post code has the focus, the look-up is the default button in place of OK; leaving
    // the field gives the role back.
    EXPECT_TRUE(dialog.UPRNBT->isDefault());
    EXPECT_FALSE(dialog.OKBtn->isDefault());
    dialog.Project[5]->setFocus();
    PressKey(dialog.Project[5], Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()); // Enter pressed no button
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(dialog.Project[5], &focusOut);
    EXPECT_TRUE(dialog.OKBtn->isDefault());
    EXPECT_FALSE(dialog.UPRNBT->isDefault());
}

TEST_F(ProjectInfoDialog, SavedListsFillTheEditsAndAddClientAppends) {
    clients.add(QStringLiteral("Carter|3 Church Road|York|||YO1 7HH|01904 496111||c@example.org"));
    advisors.add(QStringLiteral("Dr|Jane Smith|0161 496 0000||jane@example.org"));
    // Eleven fields divided by bars, empty ones included. The number ending in 123 is field 9 and
    // so appears in LocalRep[9].
    reps.add(
        QStringLiteral("Tom Jones|Area manager|Unit 4||||LS1 4AB|||07700 900123|tom@example.org"));
    // The saved lists are filled before the dialog is shown, as showing it loads them into the
    // combo boxes.
    dialog.show();
    ASSERT_EQ(dialog.ClientsCB->count(), 1);
    dialog.ChooseClient(0);
    // The client's fields are taken by position: 0 to 5 are the name and address lines with the
    // post code last, and field 8 is the e-mail address.
    EXPECT_EQ(dialog.Client[5]->text(), QStringLiteral("YO1 7HH"));
    EXPECT_EQ(dialog.ClientEmailEC->text(), QStringLiteral("c@example.org"));
    dialog.ChooseAdvisor(0);
    EXPECT_EQ(dialog.TechAdvisorNameEC->text(), QStringLiteral("Jane Smith"));
    // Choosing an advisor writes the name to the settings file at once, without waiting for OK.
    QFile settings(dialog.SettingsFileName);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("TechAdvisorName=Jane Smith"));
    dialog.ChooseRepresentative(0);
    EXPECT_EQ(dialog.LocalRep[9]->text(), QStringLiteral("07700 900123"));

    dialog.Client[0]->setText(QStringLiteral("Abbott"));
    dialog.AddClientBT->click();
    EXPECT_EQ(clients.count(), 2);
    // The new entry joins the nine client edits with bars. Only the name was changed, so the other
    // fields are still Carter's, and sorting puts Abbott at position 0.
    EXPECT_EQ(clients.key(0),
              QStringLiteral("Abbott|3 Church Road|York|||YO1 7HH|01904 496111||c@example.org"));
    EXPECT_EQ(dialog.ClientsCB->count(), 2);

    // The clients editor, answered by script, empties the list.
    ScriptedModalRunner runner;
    // Clicking the edit button runs a second dialog modally, and the runner has to have its answer
    // ready before the click. Rows without any text are not saved, so clearing the grid empties
    // the list and the combo box with it.
    runner.queue([](QDialog& form) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("ClientsListSG"));
        grid->clearContents();
        return QDialog::Accepted;
    });
    dialog.EditClientsBT->click();
    EXPECT_EQ(clients.count(), 0);
    EXPECT_EQ(dialog.ClientsCB->count(), 0);
}

TEST_F(ProjectInfoDialog, SetAsDefaultRegionKeepsTheRegionNumber) {
    // The region's code is text in the combo box, "3", and is kept as the number 3 in the U-value
    // settings.
    dialog.UvalueCountryCB->selectCode(QStringLiteral("3"));
    dialog.SetAsDefaultRegion();
    EXPECT_EQ(gUvalue.DefaultUvalueRegionID, 3);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Default region set to \"New Zealand\"")});
}

TEST_F(ProjectInfoDialog, ATypedProductJoinsTheProjectProductsHoweverTheDialogCloses) {
    ScriptedModalRunner runner;
    runner.queue([&](QDialog&) {
        // The text is typed into the combo box and not picked from its items. It must reach the
        // product list even though the dialog is then cancelled.
        dialog.BuildingRepAndProductData3EC->setEditText(QStringLiteral("Rigid board 100"));
        return QDialog::Rejected;
    });
    RunModal(dialog);
    EXPECT_TRUE(products.contains(QStringLiteral("Rigid board 100")));
}
