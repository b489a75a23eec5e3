/*
 * Builds a button row whose box turns the accept and reject roles into the dialog's own accept and
 * reject slots. The box is made without a parent, so the caller must put it into a layout of the
 * dialog.
 */
#include "sapui/lodgement/LodgementDialogParts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

DialogButtonRow MakeDialogButtonRow(QDialog* Dialog, const QString& OkCaption,
                                    const QString& CancelName) {
    auto* box = new QDialogButtonBox;
    QPushButton* ok = box->addButton(OkCaption, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    QPushButton* cancel = box->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(CancelName);
    QObject::connect(box, &QDialogButtonBox::accepted, Dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, Dialog, &QDialog::reject);
    return {box, ok, cancel};
}
