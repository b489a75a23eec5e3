// The main window's small commands: a new construction or SAP calculation from a template, the
// file found by "Find File", the ISO 13788 condensation table and the engineer code.
#include "app/TCalvixMainForm.h"

#include "app/dialogs/TEngineerCodeDlg.h"
#include "app/dialogs/TFindFileDialog.h"
#include "app/dialogs/TemplateCatalogue.h"
#include "app/dialogs/TemplateComboBoxes.h"
#include "app/settings/SettingsFile.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/ProgramDialogs.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/model/TConstruction.h"
#include "uvalueui/results/TzISOCondensationForm.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>

namespace {

// Creates objects from templates and serves a few single-step menu commands. A template line gives
// the name, the file, the position in that file and the kind; the object is cloned out of that
// file into the open project, which is not touched until the file has loaded and the position is
// checked. The other commands open a found file, show the condensation table of the selected
// construction and edit the engineer code. ConnectSmallCommands makes the template button and ties
// the handlers to their menu items, so it has to run before any of them can be reached that way.
const QString TemplateTerms = QStringLiteral(
    "The U-value calculation templates are supplied 'as-is'. Kivoworks Ltd., gives no warranty "
    "about the accuracy, reliability or suitability of those calculations. Any reliance you "
    "place on them is therefore strictly at your own risk.\n\n"
    "In no event will Kivoworks Ltd., be liable for any loss or damage including without "
    "limitation, indirect or consequential loss or damage, or any loss or damage whatsoever "
    "arising from loss of data or profits arising out of, or in connection with, the use of the "
    "U-value calculation templates.\n\n"
    "Do you agree to these terms and conditions?");

// A building name the project's building list takes: grown by " copy 1" while it holds it.
QString FreeBuildingName(const BuildingList& List, QString Name) {
    // Each clash adds the suffix again, with the number still 1: if "Plot" and "Plot copy 1" are
    // taken, the result is "Plot copy 1 copy 1".
    while (List.contains(Name))
        Name = QStringLiteral("%1 copy %2").arg(Name).arg(1);
    return Name;
}

} // namespace

void TCalvixMainForm::NewUvalueFromTemplateBTClick() {
    // An index of -1 means nothing is chosen, so it counts as an empty line whatever text the box
    // shows.
    const QString line =
        UvalueTemplatesCB->currentIndex() >= 0 ? UvalueTemplatesCB->currentText() : QString();
    if (line.isEmpty()) {
        MessageRequest message;
        message.kind = MessageKind::Plain;
        message.text = QStringLiteral("Please select a U-value template from the list.");
        ShowMessage(message);
        UvalueTemplatesCB->setFocus();
        if (UvalueTemplatesCB->isVisible())
            UvalueTemplatesCB->showPopup();
        return;
    }
    // Fields are taken by position, so these numbers must follow the layout of the template lines.
    // A leading "$" is dropped from the name: "$Cavity wall" becomes "Cavity wall".
    QString name = TemplateLineField(line, 3);
    if (name.startsWith(u'$'))
        name.remove(0, 1);
    const QString file = TemplateLineField(line, 4);
    // toInt gives 0 for text that is not a number, and 0 is the first object of the file.
    const int index = TemplateLineField(line, 5).toInt();
    const int kind = TemplateLineField(line, 7).toInt();
    // Any kind other than Construction is handled as a SAP calculation from here on.
    const bool construction = kind == static_cast<int>(TemplateKind::Construction);
    const QString kindText =
        construction ? QStringLiteral("U-value Element") : QStringLiteral("SAP Calculation");

    // The description, until it is not empty and no construction of the project has it.
    TUvalueAndSAPProject& project = GlobalProject();
    QString description = QStringLiteral("%1 - %2").arg(kindText, name);
    // The text typed is kept between passes, so a refused name can be corrected. Only the
    // constructions are searched, for both kinds; a clash with a building is settled further down
    // by the suffix. Cancelling ends the command with nothing changed.
    while (true) {
        if (!PromptText(QStringLiteral("Description"),
                        QStringLiteral("Enter a description for the %1:-").arg(kindText),
                        description))
            return;
        if (description.isEmpty())
            continue;
        if (!project.UvalueObjectsList.contains(description))
            break;
        ShowInformation(QStringLiteral("This project already contains an element named \"%1\". "
                                       "Please enter a unique name.")
                            .arg(description));
    }

    // Asked for constructions only, and again on each use until the answer is Yes; the flag then
    // keeps it from being asked again. Any other answer leaves the flag false and the next test
    // ends the command.
    if (construction && !UvalueTemplateDisclaimerShown)
        UvalueTemplateDisclaimerShown = AskConfirmation(TemplateTerms) == MessageResult::Yes;
    if (construction && !UvalueTemplateDisclaimerShown)
        return;

    TUvalueAndSAPProject source{TUvalueAndSAPProject::ForReading{}};
    if (source.loadProjectFile(file, true, QString(), true) != 0)
        return;
    if (construction) {
        // The index comes from the template line and not from the file, so it is checked against
        // what was loaded: with 4 constructions, 0 to 3 pass.
        if (index < 0 || index >= source.UvalueObjectsList.count())
            return;
        auto copy = std::make_unique<TConstruction>(description, QString());
        copy->Clone(*source.UvalueObjectsList.object(index));
        // Set after Clone so that it equals the list key whatever Clone copies.
        copy->ConstructionName = description;
        project.UvalueObjectsList.add(description, std::move(copy));
    } else {
        if (index < 0 || index >= source.Buildings->count())
            return;
        TBuilding& from = *source.Buildings->object(index);
        auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        // The SAP 2012 test comes first because such a dwelling also passes as SAP 2005. A SAP
        // 2005 template is cloned into a SAP 2012 dwelling too; any other building ends the
        // command, and the unused dwelling is freed with its pointer.
        if (const TSAP_V99_Dwelling* v99 = from.asSap2012Dwelling())
            dwelling->Clone(*v99, true);
        else if (const TSAP_V98_Dwelling* v98 = from.asSap2005Dwelling())
            dwelling->Clone(*v98, true);
        else
            return;
        // A dwelling of the same name stays: the new one is told apart by " copy 1".
        const QString key = FreeBuildingName(*project.Buildings, description);
        dwelling->BuildingDescription = key;
        project.Buildings->add(key, std::move(dwelling));
    }
    project.SetDirtyBit(true);
    UpdateProjectManagerTreeView();
}

void TCalvixMainForm::FindfileClick() {
    TFindFileDialog dialog(this);
    dialog.loadFrom(FindFileRequest{});
    const int result = RunModal(dialog);
    FindFileRequest found;
    dialog.saveTo(found);
    // QuerySaveChanges stands last, so the user is asked about unsaved work only when there is an
    // existing file to open. A false answer from it keeps the current project.
    if (result != QDialog::Accepted || found.SelectedFile.isEmpty() ||
        !QFileInfo::exists(found.SelectedFile) || !QuerySaveChanges())
        return;
    // LoadAndUpdate sets the project's defaults before it reads the file.
    LoadAndUpdate(found.SelectedFile);
}

void TCalvixMainForm::ViewISO13788CondensationTable1Click() {
    auto& form = ProgramDialog<TzISOCondensationForm>();
    // The window is shared and reused, so the construction is set anew on each call, before
    // FormShow.
    form.setConstruction(SelectedConstruction());
    form.setWindowModality(Qt::ApplicationModal);
    form.FormShow();
    // show returns at once, unlike RunModal; the modality set above blocks the other windows while
    // this one is open.
    form.show();
    form.raise();
}

void TCalvixMainForm::EditEngineerThisCodeClick() {
    TEngineerCodeDlg dialog(this);
    dialog.loadFrom(gShell.EngineerCode);
    RunModal(dialog);
    // The edit's text whatever the way out: the dialog lets only a letter through its OK.
    dialog.saveTo(gShell.EngineerCode);
    // Written to the settings straight away, so the stored code and gShell.EngineerCode stay
    // equal.
    WriteSap2SettingNow(QStringLiteral("EngineerCode"), gShell.EngineerCode);
}

void TCalvixMainForm::ConnectSmallCommands() {
    // ManagerPanel is the parent, so Qt deletes the button together with the panel.
    NewUvalueFromTemplateBT =
        new QPushButton(QStringLiteral("New U-value/SAP from Template"), ManagerPanel);
    NewUvalueFromTemplateBT->setObjectName(QStringLiteral("NewUvalueFromTemplateBT"));
    connect(NewUvalueFromTemplateBT, &QPushButton::clicked, this,
            &TCalvixMainForm::NewUvalueFromTemplateBTClick);
    const MenuItems& main = MenuBarItems(MenuBars::MainMenu);
    Connect(main.action("FindFile1"), &TCalvixMainForm::FindfileClick);
    Connect(main.action("EngineerCode1"), &TCalvixMainForm::EditEngineerThisCodeClick);
    Connect(MenuBarItems(MenuBars::UvalueMainMenu).action("CondensationTable1"),
            &TCalvixMainForm::ViewISO13788CondensationTable1Click);
    // The quick calculator is made nowhere in the program: its items stay disabled.
    for (const MenuItems& bar : m_menuBars)
        if (QAction* item = bar.Actions.value(QStringLiteral("QuickCalculator1")))
            item->setEnabled(false);
    // value gives a null pointer for a bar without this item, so such bars are passed over.
    for (const MenuItems& bar : m_speedBarItems)
        if (QAction* item = bar.Actions.value(QStringLiteral("QuickCalculatorBT")))
            item->setEnabled(false);
}
