// The "Openings" tab of the SAP 2009/2012 worksheet dialog: windows, doors and rooflights. Its
// grid, buttons and their handlers come with the tab; the frame disables the change of U-values
// of selected openings at every show.

#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

void Dlg::BuildOpeningsTab(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    auto* buttons = new QHBoxLayout;
    ChangeMultipleUvaluesBT = Named<QPushButton>(QStringLiteral("ChangeMultipleUvaluesBT"), Page,
                                                 QStringLiteral("Change U-value of selected..."));
    buttons->addWidget(ChangeMultipleUvaluesBT);
    buttons->addStretch(1);
    layout->addStretch(1);
    layout->addLayout(buttons);
}
