/*
 * Builds the two dialogs of the Quorv import and turns the user's clicks into numbers or texts
 * that a caller reads. The building chooser ends with a QuorvImportChoice code through done(), and
 * its canClose check holds back a re-import that has no dwelling selected. The options dialog ends
 * with plain accept or reject, and its answers are the ids of the checked radio buttons. Those ids
 * are item positions, so the order of the texts handed to AddRadioItems is part of what callers
 * rely on.
 */
#include "app/startup/QuorvImportDialogs.h"

#include "core/seams/UserInteraction.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A group box of radio buttons, one per item, numbered from 0.
QButtonGroup* AddRadioItems(QGroupBox* Box, const QStringList& Items, int Checked) {
    // Box is the parent of the group, the layout and the buttons, so all of them are destroyed
    // with it and the returned pointer must not outlive Box.
    auto* group = new QButtonGroup(Box);
    auto* layout = new QVBoxLayout(Box);
    for (int i = 0; i < Items.size(); ++i) {
        auto* button = new QRadioButton(Items.at(i), Box);
        // The explicit id makes checkedId() return the item's position. Without it Qt would hand
        // out negative ids of its own.
        group->addButton(button, i);
        layout->addWidget(button);
    }
    // Checked must be a position within Items, because button() gives null for an unknown id. A
    // QButtonGroup is exclusive by default, so checking one here means that one button stays
    // checked from now on.
    group->button(Checked)->setChecked(true);
    return group;
}

} // namespace

TSelectBuildingToRefreshForm::TSelectBuildingToRefreshForm(QWidget* Parent) : CalvixDialog(Parent) {
    setObjectName(QStringLiteral("SelectBuildingToRefreshForm"));
    setWindowTitle(QStringLiteral("Import Quorv File"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("SAP 9.80/9.81 dwellings within the current project :-"), this));
    DwellingsLB = new QListWidget(this);
    DwellingsLB->setObjectName(QStringLiteral("DwellingsLB"));
    layout->addWidget(DwellingsLB);
    OKBtn = new QPushButton(QStringLiteral("Create a new dwelling to import the data into"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    Button1 =
        new QPushButton(QStringLiteral("Re-import the data into the selected dwelling "), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton* button : {OKBtn, Button1, CancelBtn})
        layout->addWidget(button);
    // Each import button closes with its own code, 1 for a new dwelling and 4 for a re-import, so
    // the caller can tell them apart by the dialog's result.
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(QuorvImportNewDwelling); });
    connect(Button1, &QPushButton::clicked, this, [this] { done(QuorvImportReimport); });
    // reject() ends with QDialog::Rejected, which is 0 and so equals QuorvImportCancel.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    resize(440, 360);
}

void TSelectBuildingToRefreshForm::SetBuildings(const QStringList& Descriptions) {
    DwellingsLB->clear();
    DwellingsLB->addItems(Descriptions);
    // Leaves no current row and no selection, so a re-import needs a deliberate pick by the user
    // before canClose lets it through.
    DwellingsLB->setCurrentRow(-1);
    DwellingsLB->clearSelection();
}

QString TSelectBuildingToRefreshForm::SelectedDescription() const {
    // A QListWidget selects single entries by default, so the list holds at most one item and
    // first() is that entry.
    const QList<QListWidgetItem*> selected = DwellingsLB->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

bool TSelectBuildingToRefreshForm::canClose(int Result) {
    // Only the re-import result depends on the selection. Cancelling and creating a new dwelling
    // close the dialog whatever the list shows.
    if (Result == QuorvImportReimport && DwellingsLB->selectedItems().isEmpty()) {
        ShowInformation(QStringLiteral("Please select a dwelling to import into / refresh."));
        return false;
    }
    return true;
}

TQuorvImportOptionsDlg::TQuorvImportOptionsDlg(QWidget* Parent) : CalvixDialog(Parent) {
    setObjectName(QStringLiteral("QuorvImportOptionsDlg"));
    setWindowTitle(QStringLiteral("Quorv Import Options"));
    auto* layout = new QVBoxLayout(this);
    SAPVersionRG = new QGroupBox(QStringLiteral("SAP Version"), this);
    SAPVersionRG->setObjectName(QStringLiteral("SAPVersionRG"));
    // The last argument is the position checked at first: 1 is "9.92/2012" here, and "Consolidate
    // elements within rooms" in the group below.
    m_versions =
        AddRadioItems(SAPVersionRG, {QStringLiteral("9.90/2009"), QStringLiteral("9.92/2012")}, 1);
    ConsolidationOptionsRG = new QGroupBox(QStringLiteral("Consolidation options "), this);
    ConsolidationOptionsRG->setObjectName(QStringLiteral("ConsolidationOptionsRG"));
    m_consolidation = AddRadioItems(ConsolidationOptionsRG,
                                    {QStringLiteral("Do not consolidate any elements "),
                                     QStringLiteral("Consolidate elements within rooms"),
                                     QStringLiteral("Consolidate elements within dwelling ")},
                                    1);
    layout->addWidget(SAPVersionRG);
    layout->addWidget(ConsolidationOptionsRG);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    // Makes Enter press OK, so the preset choices can be confirmed without the mouse.
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TQuorvImportOptionsDlg::SAPVersionIndex() const {
    return m_versions->checkedId();
}

void TQuorvImportOptionsDlg::SetSAPVersionIndex(int Index) {
    // An Index without a button, such as 2 or -1 here, leaves the present choice as it is. A valid
    // one also unchecks the other button, as the group is exclusive.
    if (QAbstractButton* button = m_versions->button(Index))
        button->setChecked(true);
}

int TQuorvImportOptionsDlg::ConsolidationIndex() const {
    return m_consolidation->checkedId();
}

void TQuorvImportOptionsDlg::SetConsolidationIndex(int Index) {
    // Valid positions are 0 to 2, and other values change nothing.
    if (QAbstractButton* button = m_consolidation->button(Index))
        button->setChecked(true);
}
