// The main window's commands of the multiple-dwelling panel (the dwellings of a group, its
// project information) and of the water panel's installations.
#include "app/TCalvixMainForm.h"
#include "app/commands/CommandServices.h"
#include "app/commands/sap/MultipleDwellingCommands.h"
#include "app/mainwindow/OtherResultPanels.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/mainwindow/SapResultPanels.h"
#include "app/startup/ProgramDialogs.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/water/TPlumbingItem.h"
#include "sapmodel/water/TWaterCalculation.h"
#include "sapui/tools/TPlumbingInstalationForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

// Gives the lowest selected row, or -1 when nothing is selected. addRemoveDwellingBTClick asks
// before it moves anything, since the row serves both to read the dwelling's name and to choose
// what is selected afterwards.
int TCalvixMainForm::FirstSelectedIndex(const QListWidget& List) {
    for (int i = 0; i < List.count(); ++i)
        if (List.item(i)->isSelected())
            return i;
    return -1;
}

void TCalvixMainForm::MoveSelectedEntries(QListWidget& From, QListWidget& To) {
    // The selection is read first: taking the current entry out makes its neighbour current,
    // and selected.
    QList<int> selected;
    for (int i = 0; i < From.count(); ++i)
        if (From.item(i)->isSelected())
            selected << i;
    // From the highest row down, so taking one out does not shift the rows still to be taken. With
    // rows 1 and 3 selected, row 3 goes first and row 1 after it, so they arrive in To in reverse
    // order. takeItem hands the entry to the caller and addItem gives it to To.
    for (qsizetype k = selected.size() - 1; k >= 0; --k)
        To.addItem(From.takeItem(selected.at(k)));
    From.clearSelection();
}

// Counts entries, not selected ones, so a button can be enabled while nothing is selected; the
// click handler then gets index -1 and moves nothing.
void TCalvixMainForm::UpdateDwellingButtons() {
    if (!m_multipleDwellingsPanel)
        return;
    MultipleDwellingsResultPanel& panel = *m_multipleDwellingsPanel;
    panel.AddDwellingBT->setEnabled(panel.AvailableDwellingsLB->count() > 0);
    panel.RemoveDwellingBT->setEnabled(panel.DwellingsInLB->count() > 0);
}

void TCalvixMainForm::SelectListEntry(QListWidget& List, int Index) {
    List.setFocus();
    if (List.count() > 0) {
        // A negative Index becomes row 0 and one past the end becomes the last row: in a list of
        // 3, Index 5 gives row 2. The count test above keeps the upper bound from being -1.
        const int at = Index < 0 ? 0 : std::min(Index, List.count() - 1);
        List.setCurrentRow(at, QItemSelectionModel::ClearAndSelect);
    }
    UpdateDwellingButtons();
}

// Runs the tree's click command on each node counted at the start, then returns to the node
// selected before. That node is remembered by its text and looked up again after the walk, so it
// is found even if its number has changed. If no node has the text any more, the last node walked
// stays selected.
void TCalvixMainForm::BringProjectObjectsUpToDate() {
    const int nodes = static_cast<int>(ProjectTreeItems->Texts().size());
    const std::unique_ptr<ProgressWindow> progress = OpenProgress(QString());
    // Positions run from 0 to nodes - 1, so 12 nodes need an end of 11; an empty tree gets 0
    // instead of -1.
    progress->setRange(0, std::max(0, nodes - 1));
    const std::optional<int> selected = ProjectTreeSelected->selectedAbsoluteIndex();
    const QString remembered = selected ? ProjectTreeItems->Texts().value(*selected) : QString();
    {
        // The click runs once for each node, here, not again from the selection's change.
        const QSignalBlocker once(ProjectTreeSelected);
        for (int node = 0; node < nodes; ++node) {
            ProjectTreeSelected->SelectAbsolute(node);
            ProjectManagerTreeViewClick();
            progress->setPosition(node);
            progress->refresh();
        }
    }
    const QStringList& texts = ProjectTreeItems->Texts();
    for (int node = 0; node < texts.size(); ++node)
        if (texts.at(node) == remembered) {
            const QSignalBlocker once(ProjectTreeSelected);
            ProjectTreeSelected->SelectAbsolute(node);
            ProjectManagerTreeViewClick();
            break;
        }
}

// Without a selected group or its panel nothing happens, and no message is shown. Otherwise the
// tree walk comes first and the lists are read after it, so the row numbers used are those the
// walk leaves behind.
void TCalvixMainForm::addRemoveDwellingBTClick(DwellingListSender Sender) {
    TMultipleDwelling* group = nullptr;
    {
        const SuppressMessagesGuard quiet;
        group = SelectedMultipleDwelling();
    }
    if (!group || !m_multipleDwellingsPanel)
        return;
    BringProjectObjectsUpToDate();
    TUvalueAndSAPProject& project = GlobalProject();
    project.SetDirtyBit(true);
    group->isDirty = true;

    MultipleDwellingsResultPanel& panel = *m_multipleDwellingsPanel;
    QListWidget& available = *panel.AvailableDwellingsLB;
    QListWidget& grouped = *panel.DwellingsInLB;
    if (Sender == DwellingListSender::Add) {
        const int index = FirstSelectedIndex(available);
        if (index >= 0) {
            // Read before the move: once MoveSelectedEntries has run, this row holds another entry
            // or none.
            const QString name = available.item(index)->text();
            if (TBuilding* dwelling = FirstBuildingOfDescription(project, name))
                group->DwellingsCollection.addReference(name, dwelling);
            MoveSelectedEntries(available, grouped);
            // The entry that followed now has the moved one's number and is selected for the next
            // click. Of rows 0 to 3, moving row 1 selects the old row 2; moving row 3 leaves 3
            // entries, 3 is not below 3, and nothing is selected.
            if (index < available.count())
                SelectListEntry(available, index);
        }
    } else if (Sender == DwellingListSender::Remove) {
        const int index = FirstSelectedIndex(grouped);
        if (index >= 0) {
            // The member is found by the row's text, so it leaves the group while the row is still
            // in the list.
            RemoveLastMemberOfDescription(*group, grouped.item(index)->text());
            MoveSelectedEntries(grouped, available);
            if (index < grouped.count())
                SelectListEntry(grouped, index);
        }
    }
    // SelectListEntry does this too, but it is skipped when the last row was moved; a list emptied
    // that way would keep its button enabled.
    UpdateDwellingButtons();
    ShowMultipleDwellingResults(*group);
}

// The panel must exist, as it is used without a test; addRemoveDwellingBTClick checks it first.
// The TFEE and DFEE texts are replaced only when FillsFeeLabels is set and otherwise stay as they
// were, whether shown or hidden.
void TCalvixMainForm::ShowMultipleDwellingResults(TMultipleDwelling& Group) {
    MultipleDwellingsResultPanel& panel = *m_multipleDwellingsPanel;
    const MultipleDwellingResults results = MultipleDwellingResultsFor(Group);
    for (QLabel* label : {panel.AverageTFEELB, panel.AverageDFEELB, panel.AverageTFEEST,
                          panel.AverageDFEEST, panel.MultipleDwellingsCompliance_TFEE_DFEE_LB,
                          panel.MultipleDwellingsCompliance_TFEE_DFEE_ST})
        label->setVisible(results.ShowsFeeLabels);
    panel.AverageTERST->setText(results.AverageTER);
    panel.AverageDERST->setText(results.AverageDER);
    panel.TotalFloorAreaST->setText(results.TotalFloorArea);
    ApplyPanelText(*panel.MultipleDwellingsCompliance_TER_DER_ST, results.DerPassFail);
    if (results.FillsFeeLabels) {
        panel.AverageTFEEST->setText(results.AverageTFEE);
        panel.AverageDFEEST->setText(results.AverageDFEE);
        PanelText dfee = results.DfeePassFail;
        // The pass or fail text takes the visibility the loop gave the other TFEE and DFEE labels,
        // so that they appear and vanish together.
        dfee.Visible = results.ShowsFeeLabels;
        ApplyPanelText(*panel.MultipleDwellingsCompliance_TFEE_DFEE_ST, dfee);
    }
}

// To be called once for each panel made: a second call on the same buttons would run the command
// twice for each click.
void TCalvixMainForm::ConnectMultipleDwellingButtons() {
    MultipleDwellingsResultPanel& panel = *m_multipleDwellingsPanel;
    connect(panel.AddDwellingBT, &QPushButton::clicked, this,
            [this] { addRemoveDwellingBTClick(DwellingListSender::Add); });
    connect(panel.RemoveDwellingBT, &QPushButton::clicked, this,
            [this] { addRemoveDwellingBTClick(DwellingListSender::Remove); });
}

void TCalvixMainForm::EditMultipleDwellingsProjectInfoSBClick() {
    TBuilding* building = nullptr;
    {
        const SuppressMessagesGuard quiet;
        building = SelectedBuilding();
    }
    if (!building)
        return;
    TUvalueAndSAPProject& project = GlobalProject();
    const ProjectInfoRequest request = MultipleDwellingInfoRequest(*building, project);
    ProjectInfoValues answer;
    if (CommandServices().RunProjectInformation(request, answer) &&
        StoreBuildingInfo(answer, *building, project, ProjectInfoSender::Sap))
        ShowInformation(JerseyNote());
    project.SetDirtyBit(true);
}

// The form is filled anew for both senders: Edit loads the chosen installation, Add empties the
// fields. Without a water calculation Add still shows the form, but its values are not stored.
void TCalvixMainForm::AddInstallationBTClick(InstallationSender Sender) {
    TWaterCalculation* calculation = SelectedWaterCalculation();
    TPlumbingInstalationForm& form = ProgramDialog<TPlumbingInstalationForm>();
    int index = -1;
    if (Sender == InstallationSender::Edit) {
        const QTableWidget* grid = m_waterPanel ? m_waterPanel->PlumbingSG : nullptr;
        const QTableWidgetItem* cell =
            grid && grid->currentRow() >= 0 ? grid->item(grid->currentRow(), 0) : nullptr;
        // The index into PlumbingItems is the number written in the row's first column, not the
        // row's own position in the grid.
        index = StrToIntDefault(cell ? cell->text() : QString(), true);
        const int count = calculation ? calculation->PlumbingItems.count() : 0;
        // The count is 0 without a calculation, so each index is refused then. Passing this test
        // therefore also proves that calculation is not null, which the loading below relies on.
        if (index < 0 || index >= count) {
            MessageRequest message;
            message.kind = MessageKind::Plain;
            message.text = QStringLiteral("Please select an installation to edit");
            ShowMessage(message);
            return;
        }
        form.loadFrom(*calculation->PlumbingItems.object(index));
    } else {
        form.PlumbingTypeCB->setCurrentIndex(-1);
        for (QLineEdit* edit :
             {form.PlumbingWaterUsageEC, form.PlumbingDescriptionEC, form.PlumbingWaterQuatityEC,
              form.PlumbingMakeEC, form.PlumbingModelEC, form.PlumbingRefEC, form.PlumbingRoomEC})
            edit->clear();
    }
    if (RunModal(form) == QDialog::Accepted && calculation) {
        calculation->NeedsWaterRecalc = true;
        GlobalProject().SetDirtyBit(true);
        if (Sender == InstallationSender::Add) {
            auto item = std::make_unique<TPlumbingItem>();
            form.saveTo(*item);
            item->PlumbingWaterQuatity = StrToIntDefault(form.PlumbingWaterQuatityEC->text(), true);
            // In sort order: before the first installation whose key is not below it.
            const QString key = item->getSortationString();
            StringList<TPlumbingItem>& items = calculation->PlumbingItems;
            // An equal key stops the search as well, so a new item goes ahead of those with the
            // same key: with keys A, B, C, a second B goes in at 1. When each key is below the new
            // one, the search ends at the count and the item is appended.
            int at = 0;
            while (at < items.count() && StringList<TPlumbingItem>::compare(items.key(at), key) < 0)
                ++at;
            items.insert(at, key, std::move(item));
        } else {
            TPlumbingItem& item = *calculation->PlumbingItems.object(index);
            form.saveTo(item);
            item.PlumbingWaterQuatity = StrToIntDefault(form.PlumbingWaterQuatityEC->text(), true);
        }
    }
    UpdateWaterDisplay();
}

void TCalvixMainForm::ConnectInstallationButtons() {
    connect(m_waterPanel->AddInstallationBT, &QPushButton::clicked, this,
            [this] { AddInstallationBTClick(InstallationSender::Add); });
    connect(m_waterPanel->EditInstallationBT, &QPushButton::clicked, this,
            [this] { AddInstallationBTClick(InstallationSender::Edit); });
    connect(m_waterPanel->SendAllInstallationsToExcellBT, &QPushButton::clicked, this,
            &TCalvixMainForm::SendAllInstallationsToExcellBTClick);
}
