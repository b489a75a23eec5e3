#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QPushButton;

// The OK and Cancel row of the lodgement dialogs, whose buttons have captions and names of
// their own: OK the default button (accept), Cancel reject.
struct DialogButtonRow {
    QDialogButtonBox* Box;
    QPushButton* Ok;
    QPushButton* Cancel;
};
DialogButtonRow MakeDialogButtonRow(QDialog* Dialog, const QString& OkCaption,
                                    const QString& CancelName);
