#pragma once

#include "core/text/StringList.h"
#include "corewidgets/dialogs/CalvixDialog.h"

#include <QStringList>

class QTableWidget;

// "Advisors & Representatives": the technical advisers and the local representatives, one entry a
// grid row. The caller hands the two lists over with loadFrom and, on OK, takes them back with
// saveTo (the program loads and saves the list files). A row cleared in every cell removes its
// entry; OK refuses a cell holding a "|".
class TEditStaffDlg final : public CalvixDialog {
public:
    explicit TEditStaffDlg(QWidget* parent = nullptr);

    void loadFrom(const StringList<>& Advisors, const StringList<>& Representatives);
    void saveTo(StringList<>& Advisors, StringList<>& Representatives) const;

    QTableWidget* TechAdvisorsSG;
    QTableWidget* RepsSG;

protected:
    bool canClose(int result) override;
};
