/*
 * Builds the widgets of a three-column panel and lays them out: the choice of a construction on
 * the left, its finished result and PDF buttons in the middle, the alternatives on the right. The
 * constructor ends by hiding the result grid and the alternatives and by disabling the PDF
 * buttons. Three small switches change those states later, when the owner has something to show.
 * No signal is connected and no calculation is made here; the owner reaches the widgets through
 * the public pointers.
 */
#include "app/commands/uvalue/MultiUvaluePanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Returns the pointer it was given, with its type kept, so that a widget can be made and named in
// one expression of the initialiser list. The name is read as Latin-1 and lets findChild and style
// sheets address the widget.
template <class W> W* Named(W* Widget, const char* Name) {
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}

} // namespace

// Each control gets the panel as its parent in the initialiser list, so Qt deletes it with the
// panel and the members are plain, non-owning pointers.
MultiUvaluePanel::MultiUvaluePanel(QWidget* Page)
    : QWidget(Page), ElementGroupCB(Named(new QComboBox(this), "ElementGroupCB")),
      ElementSubGroupCB(Named(new QComboBox(this), "ElementSubGroupCB")),
      ConstructionSummaryLB(Named(new QListWidget(this), "ConstructionSummaryLB")),
      NumberOfOptionLayersST(Named(new QLabel(this), "NumberOfOptionLayersST")),
      SpecifyOptionalLayersBT(
          Named(new QPushButton(QStringLiteral("Specify optional layers..."), this),
                "SpecifyOptionalLayersBT")),
      LayerToVaryCB(Named(new QComboBox(this), "LayerToVaryCB")),
      FinalConstructionST(Named(new QLabel(QStringLiteral("Completed construction:"), this),
                                "FinalConstructionST")),
      FinalConstructionSG(Named(new QTableWidget(this), "FinalConstructionSG")),
      FinalUvalueST(Named(new QLabel(this), "FinalUvalueST")),
      PDFFileNameST(Named(new QLabel(this), "PDFFileNameST")),
      PDFFolderNameST(Named(new QLabel(this), "PDFFolderNameST")),
      EmailPDFBT(Named(new QPushButton(QStringLiteral("Email PDF"), this), "EmailPDFBT")),
      PrintPDFBT(Named(new QPushButton(QStringLiteral("Print PDF"), this), "PrintPDFBT")),
      OpenPDFBT(Named(new QPushButton(QStringLiteral("Open calculation PDF"), this), "OpenPDFBT")),
      OpenPDFFolderBT(Named(new QPushButton(QStringLiteral("Open folder containing PDF"), this),
                            "OpenPDFFolderBT")),
      ClearMultiConstructionBT(Named(new QPushButton(QStringLiteral("Clear construction"), this),
                                     "ClearMultiConstructionBT")),
      AllUvaluesLB(Named(new QListWidget(this), "AllUvaluesLB")),
      UseDifferentProductBT(Named(new QPushButton(QStringLiteral("Use this product instead"), this),
                                  "UseDifferentProductBT")) {
    // Passing the panel installs this grid as its layout; the column layouts have no parent until
    // addLayout hands them over.
    auto* grid = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Element group"), this));
    left->addWidget(ElementGroupCB);
    left->addWidget(new QLabel(QStringLiteral("Element sub-group"), this));
    left->addWidget(ElementSubGroupCB);
    left->addWidget(new QLabel(QStringLiteral("Summary of element layers:"), this));
    left->addWidget(ConstructionSummaryLB, 1);
    left->addWidget(new QLabel(QStringLiteral("Number of option layers in this element :"), this));
    NumberOfOptionLayersST->setWordWrap(true);
    left->addWidget(NumberOfOptionLayersST);
    left->addWidget(SpecifyOptionalLayersBT);
    left->addWidget(new QLabel(QStringLiteral("Layer to vary"), this));
    left->addWidget(LayerToVaryCB);

    auto* middle = new QVBoxLayout;
    middle->addWidget(FinalConstructionST);
    // The two columns are fixed here; the rows are set anew with each finished result.
    FinalConstructionSG->setColumnCount(2);
    FinalConstructionSG->setHorizontalHeaderLabels(
        {QStringLiteral("Variable layers"), QStringLiteral("Finished construction")});
    FinalConstructionSG->verticalHeader()->hide();
    FinalConstructionSG->horizontalHeader()->setStretchLastSection(true);
    FinalConstructionSG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    middle->addWidget(FinalConstructionSG, 1);
    // Works on a copy of the label's own font, so family and size stay and only the weight
    // changes.
    QFont bold = FinalUvalueST->font();
    bold.setBold(true);
    FinalUvalueST->setFont(bold);
    middle->addWidget(FinalUvalueST);
    middle->addWidget(PDFFolderNameST);
    middle->addWidget(PDFFileNameST);
    auto* buttons = new QGridLayout;
    buttons->addWidget(OpenPDFBT, 0, 0);
    buttons->addWidget(OpenPDFFolderBT, 0, 1);
    buttons->addWidget(PrintPDFBT, 1, 0);
    buttons->addWidget(EmailPDFBT, 1, 1);
    middle->addLayout(buttons);
    middle->addWidget(ClearMultiConstructionBT);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("U-values of the alternatives:"), this));
    right->addWidget(AllUvaluesLB, 1);
    right->addWidget(UseDifferentProductBT);

    grid->addLayout(left, 0, 0);
    grid->addLayout(middle, 0, 1);
    grid->addLayout(right, 0, 2);
    // Spare width is shared 2:3:3, so 800 pixels would give about 200, 300 and 300 as far as the
    // minimum widths allow.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 3);
    // Nothing has been calculated yet, so the panel starts without results.
    showFinished(false);
    showAlternatives(false);
    enablePdfButtons(false);
}

// The U-value and PDF name labels are not covered: they stay visible and are blank until text is
// set.
void MultiUvaluePanel::showFinished(bool Shown) {
    FinalConstructionST->setVisible(Shown);
    FinalConstructionSG->setVisible(Shown);
}

void MultiUvaluePanel::showAlternatives(bool Shown) {
    AllUvaluesLB->setVisible(Shown);
    UseDifferentProductBT->setVisible(Shown);
}

void MultiUvaluePanel::enablePdfButtons(bool Enabled) {
    for (QPushButton* button : {OpenPDFFolderBT, OpenPDFBT, PrintPDFBT, EmailPDFBT})
        button->setEnabled(Enabled);
}
