#include "sapui/elements/FabricListChanges.h"

#include "corewidgets/StringGrid.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapui/elements/TEditGlassElementV98Dlg.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"

void StoreElementFromEditor(const TEditOpaqueElementDlg& Editor, TElement& Element, int Position,
                            ElementList& Elements) {
    const ElementTypes formerType = Element.ElementType;
    Editor.saveTo(Element);
    if (Position < 0 || Element.ElementType == formerType)
        return;
    Elements.setSorted(false);
    Elements.setKey(Position, ElementSortKey(Element.ElementType, Element.GUID));
    Elements.setSorted(true);
}

void StoreOpeningFromEditor(const TEditGlassElementV98Dlg& Editor, TGlassElementV98& Opening,
                            TElement* Owner, int Position, int OwnerPosition,
                            ElementList& Elements) {
    const GlassElementTypesNew formerGlazing = Opening.NewGlassElementType;
    const WindowRooflightDoorElements formerKind = Opening.WindowRooflightDoorElement;
    Editor.saveTo(Opening);
    const QString key =
        GlassElementSortKey(Opening.NewGlassElementType, Opening.WindowRooflightDoorElement);
    if (Owner && Position >= 0 &&
        (Opening.NewGlassElementType != formerGlazing ||
         Opening.WindowRooflightDoorElement != formerKind)) {
        GlassElementList& openings = *Owner->GlassCollection;
        openings.setSorted(false);
        openings.setKey(Position, key);
        openings.setSorted(true);
    }
    const int within = Editor.chosenElementPosition();
    if (within == OwnerPosition || within < 0 || within >= Elements.count())
        return;
    Elements.object(within)->AddGlassElement(key, &Opening);
    if (Owner)
        Owner->GlassCollection->removeAt(Owner->IndexOfGlassElement(&Opening));
}

OpeningOfRow OpeningOfGridRow(const QTableWidget* Grid, int Row, const ElementList* Elements) {
    const QString cell = GridCell(Grid, 0, Row);
    const qsizetype comma = cell.indexOf(QLatin1Char(','));
    if (comma < 0 || !Elements)
        return {};
    bool readK = false;
    bool readM = false;
    const int k = cell.left(comma).toInt(&readK);
    const int m = cell.mid(comma + 1).toInt(&readM);
    if (!readK || !readM || k < 0 || k >= Elements->count())
        return {};
    TElement* element = Elements->object(k);
    if (!element->GlassCollection || m < 0 || m >= element->GlassCollection->count())
        return {};
    TGlassElementV98* opening = element->GlassCollection->object(m)->v98();
    return opening ? OpeningOfRow{element, opening, k, m} : OpeningOfRow{};
}

void SetTypedOpeningUvalue(TGlassElementV98& Opening, double Uvalue) {
    if (Opening.getSourceOfGlassUvalue() == SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue)
        Opening.SetSourceOfGlassUvalue(
            SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue);
    Opening.SetGlassUvalue(Uvalue);
}
