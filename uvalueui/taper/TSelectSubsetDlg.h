#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

#include <QStringList>

class QListWidget;

// "Subset Selection": the board schedules of a taper export file, one line each as the file
// holds it; OK needs one chosen ("Select a subset.").
class TSelectSubsetDlg final : public CalvixDialog {
public:
    explicit TSelectSubsetDlg(QWidget* parent = nullptr);

    // The subset lines, the only one chosen when there is one.
    void setSubsets(const QStringList& Lines);
    // The chosen line; empty when none is.
    QString chosenSubset() const;

    QListWidget* SubsetLB;

protected:
    bool canClose(int result) override;
};
