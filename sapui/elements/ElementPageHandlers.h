#pragma once

#include <QString>

#include <functional>

#include "sapmodel/TBuilding.h"

class QTableWidget;
class QWidget;
class TBuilding;

// The four buttons of the element page that the SAP 9.70 and SAP 2005 worksheet dialogs share
// ("Edit...", "New...", "Delete...", "Duplicate"): the element of the grid's current row edited
// through the opaque element editor, a new one added, one deleted with its openings, one copied
// (its openings too when the user says so). Each change is in the dwelling at once; the dialog's
// DirectChange disables its Cancel and marks the project, and Refill fills both of its grids.
struct ElementPage {
    QWidget* Parent = nullptr;
    QTableWidget* Grid = nullptr; // two heading rows, then one row per element
    TBuilding* Building = nullptr;
    // The folder the editor's U-value file chooser starts in, kept as the editor leaves it.
    QString* UvalueFilePath = nullptr;
    std::function<void()> DirectChange;
    std::function<void()> Refill;

    void Edit() const;
    void New() const;
    void Delete() const;
    void Duplicate() const;
};

// The element grid below its two heading rows: per element its position, its name, net area,
// U-value, A x U and factored A x U in that many decimals; the current row kept.
void FillElementGrid(QTableWidget* Grid, const ElementList* Elements, int Decimals);
