/*
 * Lets the user edit two contact lists side by side, each in its own grid. loadFrom copies the
 * entries in, the grids hold the edits while the dialog runs, and saveTo writes both lists or
 * neither. The close check and saveTo each look at the two grids together.
 */
#include "sapui/projectinfo/TEditStaffDlg.h"

#include "sapui/projectinfo/UserListGrid.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

TEditStaffDlg::TEditStaffDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TEditStaffDlg"));
    setWindowTitle(QStringLiteral("Advisors & Representatives"));

    TechAdvisorsSG = new QTableWidget(this);
    TechAdvisorsSG->setObjectName(QStringLiteral("TechAdvisorsSG"));
    SetUpUserListGrid(TechAdvisorsSG,
                      {QStringLiteral("Prefix"), QStringLiteral("Name"), QStringLiteral("Phone"),
                       QStringLiteral("Fax"), QStringLiteral("Email")},
                      {46, 131, 114, 116, 189});
    RepsSG = new QTableWidget(this);
    RepsSG->setObjectName(QStringLiteral("RepsSG"));
    // Eleven titles and eleven widths matched by position; the column order is the field order of
    // a representative's entry, so moving a column changes what its cells mean.
    SetUpUserListGrid(RepsSG,
                      {QStringLiteral("Name"), QStringLiteral("Title"), QStringLiteral("Address 1"),
                       QStringLiteral("Address 2"), QStringLiteral("Address 3"),
                       QStringLiteral("Address 4"), QStringLiteral("Post Code"),
                       QStringLiteral("Phone"), QStringLiteral("Fax"), QStringLiteral("Mobile"),
                       QStringLiteral("email")},
                      {85, 90, 83, 91, 102, 94, 85, 81, 87, 80, 83});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NamedLabel(QStringLiteral("Technical Advisors")));
    layout->addWidget(TechAdvisorsSG, 1);
    layout->addWidget(NamedLabel(QStringLiteral("Representatives")));
    layout->addWidget(RepsSG, 1);
    layout->addWidget(OkCancelButtons(this));
    resize(1000, 560);
}

void TEditStaffDlg::loadFrom(const StringList<>& Advisors, const StringList<>& Representatives) {
    FillUserListGrid(TechAdvisorsSG, Advisors.keys());
    FillUserListGrid(RepsSG, Representatives.keys());
}

void TEditStaffDlg::saveTo(StringList<>& Advisors, StringList<>& Representatives) const {
    // A grid its close check refuses changes nothing.
    const UserListEdit advisors = UserListGridEntries(TechAdvisorsSG);
    const UserListEdit representatives = UserListGridEntries(RepsSG);
    // Both grids are read before either list is written. If the advisers are fine but one
    // representative is refused, returning here keeps the adviser list from being replaced on its
    // own.
    if (!advisors.ok() || !representatives.ok())
        return;
    ReplaceUserList(Advisors, advisors.entries);
    ReplaceUserList(Representatives, representatives.entries);
}

bool TEditStaffDlg::canClose(int) {
    // The dialog result is not looked at; the answer depends on the cells of the two grids alone.
    return UserListGridsCanClose({TechAdvisorsSG, RepsSG});
}
