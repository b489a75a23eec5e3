// The multi-U-value mode: the element groups of the prepared project, a construction's option
// layers, the layer wizard's choices, the finished construction with its U-value and PDF, and
// the alternatives of one option layer. Every calculation runs on a copy of the construction
// (MultiUvalueCalculation.h), so the open project is never changed by the mode.
#include "app/TCalvixMainForm.h"
#include "app/commands/uvalue/MultiUvaluePanel.h"
#include "app/commands/uvalue/UvalueCommandServices.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/StartupGlobals.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "printing/uvaluereport/UvalueReportPdf.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/model/TConstruction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QUuid>
#include <QVBoxLayout>

// Makes the panel and its connections on the first call and returns the same one afterwards. The
// other handlers fetch the panel through here, so none depends on another having run first.
MultiUvaluePanel* TCalvixMainForm::MultiUvalueControls() {
    if (m_multiPanel)
        return m_multiPanel;
    QWidget* page = m_panels[static_cast<int>(Panels::MultiUvaluePanel)];
    m_multiPanel = new MultiUvaluePanel(page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_multiPanel);
    MultiUvaluePanel* p = m_multiPanel;
    // Without a layer wizard the options cannot be chosen.
    p->SpecifyOptionalLayersBT->setEnabled(UvalueServices().HasLayerWizard());
    // QComboBox::activated is sent for a choice by the user only, not for setCurrentIndex. Code
    // that selects an entry must therefore call the handler itself when it wants the effect, and
    // preselecting a layer to vary does not start another calculation.
    connect(p->ElementGroupCB, &QComboBox::activated, this, [this] { ElementGroupCBChange(); });
    connect(p->ElementSubGroupCB, &QComboBox::activated, this,
            [this] { ElementSubGroupCBChange(); });
    connect(p->SpecifyOptionalLayersBT, &QPushButton::clicked, this,
            [this] { SpecifyOptionalLayersBTClick(); });
    connect(p->ClearMultiConstructionBT, &QPushButton::clicked, this,
            [this] { ClearMultiConstructionBTClick(); });
    connect(p->UseDifferentProductBT, &QPushButton::clicked, this,
            [this] { UseDifferentProductClick(); });
    connect(p->AllUvaluesLB, &QListWidget::itemClicked, this, [this] { AllUvaluesLBClick(); });
    connect(p->LayerToVaryCB, &QComboBox::activated, this, [this] { LayerToVaryCBChange(); });
    connect(p->OpenPDFBT, &QPushButton::clicked, this, [this] { OpenPDFBTClick(); });
    connect(p->OpenPDFFolderBT, &QPushButton::clicked, this, [this] { OpenPDFFolderBTClick(); });
    connect(p->PrintPDFBT, &QPushButton::clicked, this, [this] { PrintPDFBTClick(); });
    connect(p->EmailPDFBT, &QPushButton::clicked, this, [this] { EmailPDFBTClick(); });
    return m_multiPanel;
}

// Asks again until the path exists, is left empty or the prompt is cancelled. The text entered
// last stays in the local variable, so the next prompt is handed that text.
void TCalvixMainForm::MultiUvalueFile1Click() {
    QString file = gShell.PennockUvalueMulticalculationFile;
    while (true) {
        if (!PromptText(QStringLiteral("U-value Multicalculation File"),
                        QStringLiteral("Enter path to the U-value multicalculation file:"), file))
            return;
        gShell.PennockUvalueMulticalculationFile = file;
        if (file.isEmpty() || QFileInfo::exists(file))
            return;
        MessageRequest request;
        request.kind = MessageKind::Plain;
        request.text = QStringLiteral("File does not exist");
        ShowMessage(request);
    }
}

// Refills the groups from the project and leaves none selected, unless there is exactly one. That
// one is selected at once and its sub-groups are loaded, so the user goes on with the sub-group.
void TCalvixMainForm::UpdateMultiUvalueDisplay() {
    MultiUvaluePanel* p = MultiUvalueControls();
    p->ElementGroupCB->clear();
    const QStringList groups = MultiUvalueElementGroups(GlobalProject());
    p->ElementGroupCB->addItems(groups);
    // Adding items to an empty combo box selects the first; -1 undoes this so that the user has to
    // choose.
    p->ElementGroupCB->setCurrentIndex(-1);
    if (groups.size() == 1) {
        p->ElementGroupCB->setCurrentIndex(0);
        ElementGroupCBChange();
        p->ElementSubGroupCB->setFocus();
    }
}

// Choices belong to the option layers of one construction, so a new group drops them and hides the
// results made from them before the sub-groups are listed.
void TCalvixMainForm::ElementGroupCBChange() {
    MultiUvaluePanel* p = MultiUvalueControls();
    m_multiSelection.clearChoices();
    p->showFinished(false);
    p->showAlternatives(false);
    p->ElementSubGroupCB->clear();
    p->ElementSubGroupCB->addItems(
        MultiUvalueSubGroups(GlobalProject(), p->ElementGroupCB->currentText()));
    p->ElementSubGroupCB->setCurrentIndex(-1);
}

// Choosing a sub-group goes straight on to the layer wizard.
void TCalvixMainForm::ElementSubGroupCBChange() {
    FillMultiCalcConstructionLayersAndOptions(true);
}

// Loads the chosen construction into the shared selection and the panel. With CallOptionalLayers
// the wizard follows, and it needs the list names that this load has just put into
// m_multiSelection.
void TCalvixMainForm::FillMultiCalcConstructionLayersAndOptions(bool CallOptionalLayers) {
    MultiUvaluePanel* p = MultiUvalueControls();
    const QString name = p->ElementSubGroupCB->currentText();
    // The leading :: calls the free function; without it the name would find this member.
    const MultiConstructionLayers layers =
        ::FillMultiCalcConstructionLayersAndOptions(GlobalProject(), name, m_multiSelection);
    // Only a pointer is kept, null when no construction has the name. The later calculations start
    // from it and do nothing while it is null.
    gStartup.GlobalMultiUvalueObject = layers.Construction;
    // Searches from the end because the loaded construction is also the last one of that name. The
    // result is -1 when the tree has no such text, and the tree selection then stays as it is.
    const int row = ProjectTreeItems->Texts().lastIndexOf(name);
    if (layers.Construction && row >= 0)
        ProjectTreeSelected->SelectAbsolute(row);
    p->LayerToVaryCB->clear();
    p->AllUvaluesLB->clear();
    p->ConstructionSummaryLB->clear();
    p->ConstructionSummaryLB->addItems(layers.Summary);
    p->NumberOfOptionLayersST->setText(layers.OptionLayersText);
    if (CallOptionalLayers)
        SpecifyOptionalLayersBTClick();
}

// Returns a path for a new PDF without leaving a file there: a UUID name in the web folder for
// automation, otherwise a unique name in the temporary folder. The result is empty when the
// temporary file cannot be created.
QString TCalvixMainForm::NewMultiUvaluePdfName(bool Automation) {
    if (Automation)
        return QDir(gShell.PennockWebFolder)
            .filePath(QUuid::createUuid().toString() + QStringLiteral(".PDF"));
    // A new private file of the temporary folder; its name is kept, the file given back empty.
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("KivXXXXXX.PDF")));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    // The name is known only after open, which replaces the XXXXXX of the template. The file is
    // closed before it is removed because Windows does not delete a file that is still open.
    const QString name = file.fileName();
    file.close();
    QFile::remove(name);
    return name;
}

// Sets the row count to that of the result, so rows left from a longer construction disappear. The
// table owns the items and deletes the ones that setItem replaces.
void TCalvixMainForm::FillFinishedConstruction(const MultiUvalueResult& Result) {
    MultiUvaluePanel* p = MultiUvalueControls();
    QTableWidget* grid = p->FinalConstructionSG;
    grid->setRowCount(static_cast<int>(Result.FinishedRows.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        grid->setItem(r, 0, new QTableWidgetItem(Result.FinishedRows[r].first));
        grid->setItem(r, 1, new QTableWidgetItem(Result.FinishedRows[r].second));
    }
    grid->resizeColumnsToContents();
    p->showFinished(true);
}

// Calculates the construction with the current choices and returns its U-value, or 0 when none is
// loaded. With ShowResults it also replaces the PDF and fills the labels and the grid.
double TCalvixMainForm::CalculateMultiUvalue(bool ShowResults) {
    TConstruction* construction = gStartup.GlobalMultiUvalueObject;
    if (!construction)
        return 0;
    // No override layer and index -1 mean that the chosen layers are used as they are and the
    // first insulation option is reported in InsulationIndex.
    MultiUvalueResult result = ::CalculateMultiUvalue(*construction, m_multiSelection, nullptr, -1,
                                                      CondensationRiskCB->isChecked());
    if (ShowResults) {
        MultiUvaluePanel* p = MultiUvalueControls();
        if (!MultiUvaluePdfFile.isEmpty() && QFile::exists(MultiUvaluePdfFile))
            QFile::remove(MultiUvaluePdfFile);
        // The automation run mode only: the multi-U-value mode itself is a mode of its own.
        const bool automation = gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject;
        // A value of 0.1834 reads "0.18 W/m²K" in automation and "U-value : 0.183 W/m²K"
        // otherwise.
        p->FinalUvalueST->setText(automation
                                      ? QString::asprintf("%0.2f W/m²K", result.Uvalue)
                                      : QString::asprintf("U-value : %0.3f W/m²K", result.Uvalue));
        // MultiUvaluePdfFile is shared with the other handlers, which delete the file by this name
        // before they change the result it shows.
        MultiUvaluePdfFile = NewMultiUvaluePdfName(automation);
        const QFileInfo pdf(MultiUvaluePdfFile);
        p->PDFFolderNameST->setText(QDir::toNativeSeparators(pdf.absolutePath()));
        if (QFile::exists(MultiUvaluePdfFile))
            QFile::remove(MultiUvaluePdfFile);
        // The report options are global, so they are copied first and put back after printing;
        // otherwise later reports would still be printed as multi-U-value PDFs.
        UvalueReportOptions& options = gUvalueReport.Options;
        const UvalueReportOptions kept = options;
        options.PrintingMultiUvaluePDF = true;
        options.MultiUvaluePDFFileName = automation ? pdf.fileName() : MultiUvaluePdfFile;
        // The report is printed from the calculated copy, which result still owns, so printing
        // must end before result goes out of scope.
        PrintUvalueReportToPDF(MultiUvaluePdfFile, result.Calculated.get(), &GlobalProject());
        options = kept;
        p->PDFFileNameST->setText(pdf.fileName());
        FillFinishedConstruction(result);
    }
    // Preselects the insulation option only while nothing is selected, so a layer picked by the
    // user is kept. The count check matters when the box has not been filled.
    MultiUvaluePanel* p = MultiUvalueControls();
    if (p->LayerToVaryCB->currentIndex() < 0 && result.InsulationIndex >= 0 &&
        result.InsulationIndex < p->LayerToVaryCB->count())
        p->LayerToVaryCB->setCurrentIndex(result.InsulationIndex);
    return result.Uvalue;
}

// Shows the finished construction, then lists the alternatives of one option; a negative index
// leaves the choice to the insulation option. Lines are appended, so callers clear AllUvaluesLB
// first.
void TCalvixMainForm::DoMultipleCalculations(int OverrideInsulationLayerIndex) {
    TConstruction* construction = gStartup.GlobalMultiUvalueObject;
    if (!construction)
        return;
    MultiUvaluePanel* p = MultiUvalueControls();
    // The finished construction first: its PDF, U-value and grid.
    CalculateMultiUvalue(true);
    const MultipleCalculations all =
        ::DoMultipleCalculations(*construction, m_multiSelection, OverrideInsulationLayerIndex,
                                 CondensationRiskCB->isChecked());
    // Without an option to vary there is nothing to compare, so the list stays hidden while the
    // finished result remains shown.
    if (all.VariedOption < 0)
        return;
    for (const QString& line : all.Lines) {
        // Passing the list to the constructor appends the item and gives the list ownership. The
        // raw line is stored beside the display text because UseDifferentProductClick needs its
        // separate fields.
        auto* item = new QListWidgetItem(AllUvaluesLineText(line), p->AllUvaluesLB);
        item->setData(Qt::UserRole, line);
    }
    p->showAlternatives(true);
}

// Runs the wizard on the three arrays of the selection. Old results are cleared or hidden whether
// or not it is finished; only a finished run fills the layers to vary and calculates.
void TCalvixMainForm::SpecifyOptionalLayersBTClick() {
    MultiUvaluePanel* p = MultiUvalueControls();
    p->LayerToVaryCB->clear();
    p->AllUvaluesLB->clear();
    const bool finished = RunOptionalLayersWizard(
        UvalueServices(), GlobalProject().LayerLists, m_multiSelection.GlobalListOfLayerListsArray,
        m_multiSelection.GlobalListSelectedVarLayersArray,
        m_multiSelection.GlobalListSelectedVarLayersThicknessArray);
    p->showFinished(false);
    p->showAlternatives(false);
    if (!finished)
        return;
    // Entries are added in option order, so the position in the box is the option index that
    // LayerToVaryCBChange passes on. The item data holds both, such as "0|Walls" for a first list
    // named Walls.
    for (int i = 0; i < m_multiSelection.GlobalListOfLayerListsArray.size(); ++i)
        p->LayerToVaryCB->addItem(
            m_multiSelection.GlobalListOfLayerListsArray[i],
            QStringLiteral("%1|%2").arg(i).arg(m_multiSelection.GlobalListOfLayerListsArray[i]));
    // Undoes the automatic selection of the first entry, so that CalculateMultiUvalue can
    // preselect the insulation option.
    p->LayerToVaryCB->setCurrentIndex(-1);
    DoMultipleCalculations(-1);
    p->enablePdfButtons(true);
}

// Lists the alternatives for the picked option. The finished construction is calculated again as
// well, which writes a new PDF in place of the one deleted here.
void TCalvixMainForm::LayerToVaryCBChange() {
    MultiUvaluePanel* p = MultiUvalueControls();
    if (!MultiUvaluePdfFile.isEmpty() && QFile::exists(MultiUvaluePdfFile))
        QFile::remove(MultiUvaluePdfFile);
    p->AllUvaluesLB->clear();
    DoMultipleCalculations(p->LayerToVaryCB->currentIndex());
}

// Gives the list the clicked line as its tooltip, so a text wider than the list can be read in
// full.
void TCalvixMainForm::AllUvaluesLBClick() {
    MultiUvaluePanel* p = MultiUvalueControls();
    if (QListWidgetItem* item = p->AllUvaluesLB->currentItem())
        p->AllUvaluesLB->setToolTip(item->text());
}

// Puts the selected alternative into the selection in place of the option's earlier choice and
// recalculates. The list of alternatives is not rebuilt, so another product can be tried from it.
void TCalvixMainForm::UseDifferentProductClick() {
    MultiUvaluePanel* p = MultiUvalueControls();
    QListWidgetItem* item = p->AllUvaluesLB->currentItem();
    if (!item) {
        MessageRequest request;
        request.kind = MessageKind::Plain;
        request.text = QStringLiteral("Select a product from the list.");
        ShowMessage(request);
        return;
    }
    if (!MultiUvaluePdfFile.isEmpty() && QFile::exists(MultiUvaluePdfFile))
        QFile::remove(MultiUvaluePdfFile);
    const QString line = item->data(Qt::UserRole).toString();
    // Fields are counted from 0. For "Board A|0.183 W/m²K|1|     100.0|Board" the option is 1, the
    // entry "Board A", the thickness "100.0" and the layer name "Board".
    const int option = line.section('|', 2, 2).toInt();
    // Gives the three arrays one place per option layer, so that the range check below also covers
    // the writes into them.
    m_multiSelection.sizeChoices();
    if (option < 0 || option >= m_multiSelection.GlobalNumberOfVarLayers)
        return;
    m_multiSelection.GlobalListSelectedVarLayersArray[option] = line.section('|', 0, 0);
    // The thickness is padded to a width of 10 in the line, while the selection holds it without
    // blanks.
    m_multiSelection.GlobalListSelectedVarLayersThicknessArray[option] =
        line.section('|', 3, 3).trimmed();
    m_multiSelection.GlobalListSelectedVarLayersArrayWithoutThicknessStrs[option] =
        line.section('|', 4, 4);
    CalculateMultiUvalue(true);
}

// Deletes the PDF and empties the lists, labels and grid, then starts again from the choice of a
// group.
void TCalvixMainForm::ClearMultiConstructionBTClick() {
    MultiUvaluePanel* p = MultiUvalueControls();
    if (!MultiUvaluePdfFile.isEmpty() && QFile::exists(MultiUvaluePdfFile))
        QFile::remove(MultiUvaluePdfFile);
    p->ConstructionSummaryLB->clear();
    p->LayerToVaryCB->clear();
    p->AllUvaluesLB->clear();
    p->ElementSubGroupCB->clear();
    for (QLabel* label :
         {p->NumberOfOptionLayersST, p->FinalUvalueST, p->PDFFileNameST, p->PDFFolderNameST})
        label->clear();
    p->FinalConstructionSG->setRowCount(0);
    // Comes last because a project with a single group has its sub-groups filled in again here;
    // clearing the box afterwards would lose them.
    UpdateMultiUvalueDisplay();
}
