#pragma once

#include "uvalue/model/ConstructionGuard.h"
#include "uvalueui/TfrmKivoBase.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QTableWidget;

// "ISO Condensation Table": the interfaces of the construction (each pair of adjacent layers
// between the two surfaces) and, for the one clicked, its monthly build-up figures by
// BS EN ISO 13788: twelve months from the layer's first condensation month, gc and Ma in g/m².
// The construction is held through a guard: once it is freed the form shows nothing.
class TzISOCondensationForm final : public TfrmKivoBase<QWidget> {
public:
    explicit TzISOCondensationForm(QWidget* parent = nullptr);

    void setConstruction(TConstruction* Construction);
    TConstruction* construction() const { return FConstruction.get(); }

    // Lists the interfaces and empties the figures (what showing the form does).
    void FormShow();
    // The figures of the interface chosen in the list.
    void LayersListBoxClick();
    // Runs the print dialog (the button disabled meanwhile) and, confirmed, prints the form.
    void PrintFormBTClick();
    // The form's own image, scaled to fit the page of Device; false when nothing was drawn.
    bool PrintFormImage(QPagedPaintDevice& Device);

    QLabel* Label1;
    QListWidget* LayersListBox;
    QTableWidget* ConditionsSG;
    QPushButton* PrintFormBT;
    QPushButton* CloseBT;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ConstructionGuard FConstruction;
};
