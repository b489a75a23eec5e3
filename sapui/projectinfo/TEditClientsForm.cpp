/*
 * Lets the user edit the saved clients in a grid and gives the edited rows back. The caller runs
 * loadFrom, then the dialog, then saveTo on OK, so its list stays untouched until that last call
 * and the grid alone holds the edits in between.
 */
#include "sapui/projectinfo/TEditClientsForm.h"

#include "sapui/projectinfo/UserListGrid.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QTableWidget>
#include <QVBoxLayout>

TEditClientsForm::TEditClientsForm(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TEditClientsForm"));
    setWindowTitle(QStringLiteral("Edit Clients"));

    ClientsListSG = new QTableWidget(this);
    ClientsListSG->setObjectName(QStringLiteral("ClientsListSG"));
    // Titles and widths go by position, nine of each, in the order of an entry's fields: name,
    // four address lines, post code, phone, fax and email.
    SetUpUserListGrid(ClientsListSG,
                      {QStringLiteral("Name"), QStringLiteral("Address"), QString(), QString(),
                       QString(), QStringLiteral("Postcode"), QStringLiteral("Phone"),
                       QStringLiteral("Fax"), QStringLiteral("Email")},
                      {120, 110, 100, 100, 100, 75, 105, 90, 140});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ClientsListSG, 1);
    layout->addWidget(OkCancelButtons(this));
    resize(960, 480);
}

void TEditClientsForm::loadFrom(const StringList<>& Clients) {
    FillUserListGrid(ClientsListSG, Clients.keys());
}

void TEditClientsForm::saveTo(StringList<>& Clients) const {
    // A grid its close check refuses changes nothing.
    const UserListEdit clients = UserListGridEntries(ClientsListSG);
    if (clients.ok())
        ReplaceUserList(Clients, clients.entries);
}

bool TEditClientsForm::canClose(int) {
    return UserListGridsCanClose({ClientsListSG});
}
