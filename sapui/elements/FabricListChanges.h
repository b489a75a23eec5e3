#pragma once

#include "sapmodel/TBuilding.h"

class QTableWidget;
class TEditGlassElementV98Dlg;
class TEditOpaqueElementDlg;
class TElement;
class TGlassElementV98;

// What the worksheet dialogs of SAP 2005 and SAP 2009/2012 do to a dwelling's element and
// opening lists when an editor closes with OK or a grid handler runs; the dialog marks the
// direct change itself (Cancel disabled, project changed).

// The editor's values into Element, at Position of Elements (-1 for a new element): an element
// whose type changed gets its sorted place under the new type.
void StoreElementFromEditor(const TEditOpaqueElementDlg& Editor, TElement& Element, int Position,
                            ElementList& Elements);

// The editor's values into Opening. Owner is its element (none for a new opening) at
// OwnerPosition, Position its place in Owner's list (-1 for new): a new kind or glazing gives it
// its sorted place, and the element chosen under "Opening within" holds it from then on (moved,
// not copied).
void StoreOpeningFromEditor(const TEditGlassElementV98Dlg& Editor, TGlassElementV98& Opening,
                            TElement* Owner, int Position, int OwnerPosition,
                            ElementList& Elements);

// The opening an openings grid row names by its "k,m" cell in column 0: element k of Elements
// and its opening m; none for an element row or a position outside the lists.
struct OpeningOfRow {
    TElement* element = nullptr;
    TGlassElementV98* opening = nullptr;
    int k = -1;
    int m = -1;
};
OpeningOfRow OpeningOfGridRow(const QTableWidget* Grid, int Row, const ElementList* Elements);

// A U-value typed for several openings: a table value becomes the manufacturer's.
void SetTypedOpeningUvalue(TGlassElementV98& Opening, double Uvalue);
