#pragma once

#include "sapmodel/TBuilding.h"

#include <QString>

#include <memory>

class QTableWidget;
class TEditGlassElementDlg;
class TEditGlassElementV98Dlg;
class TEditOpaqueElementDlg;
class TElement;
class TGlassElementOld;
class TGlassElementV98;

// What the worksheet dialogs of SAP 9.70, SAP 2005 and SAP 2009/2012 do to a dwelling's element and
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
// The same for an opening of a SAP 9.70 dwelling and its editor.
void StoreOpeningFromEditor(const TEditGlassElementDlg& Editor, TGlassElementOld& Opening,
                            TElement* Owner, int Position, int OwnerPosition,
                            ElementList& Elements);

// The element on the element grid's current row (below its two heading rows); -1, after
// Message was shown, for a heading or the empty last row.
int ChosenGridElement(const QTableWidget* Grid, const ElementList* Elements,
                      const QString& Message);

// The question before an element is deleted, with the count of the openings that go with it.
QString DeleteElementQuestion(const TElement& Element);

// Frees element k of Elements with its openings and takes it out of the list.
void DeleteElementAt(ElementList& Elements, int k);

// A new element with the values of Source and a GUID of its own, its areas gross or net as the
// dwelling enters them; with Openings, copies of its openings too (of either class).
std::unique_ptr<TElement> CopyOfElement(const TElement& Source, bool AreasAreGross, bool Openings);

// The opening an openings grid row names by its "k,m" cell in column 0: element k of Elements
// and its opening m; none for an element row or a position outside the lists. A SAP 9.70
// opening comes back as oldOpening, any other as opening.
struct OpeningOfRow {
    TElement* element = nullptr;
    TGlassElementV98* opening = nullptr;
    TGlassElementOld* oldOpening = nullptr;
    int k = -1;
    int m = -1;
};
OpeningOfRow OpeningOfGridRow(const QTableWidget* Grid, int Row, const ElementList* Elements);

// A U-value typed for several openings: a table value becomes the manufacturer's.
void SetTypedOpeningUvalue(TGlassElementV98& Opening, double Uvalue);
