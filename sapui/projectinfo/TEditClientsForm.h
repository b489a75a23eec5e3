#pragma once

#include "core/text/StringList.h"
#include "corewidgets/dialogs/CalvixDialog.h"

#include <QStringList>

class QTableWidget;

// "Edit Clients": the saved clients, one entry a grid row, handed over and back by the caller as
// TEditStaffDlg's lists are.
class TEditClientsForm final : public CalvixDialog {
public:
    explicit TEditClientsForm(QWidget* parent = nullptr);

    void loadFrom(const StringList<>& Clients);
    void saveTo(StringList<>& Clients) const;

    QTableWidget* ClientsListSG;

protected:
    bool canClose(int result) override;
};
