/*
 * Applies the results of the element and opening editors to a dwelling's lists, and maps grid rows
 * back to list positions. Both lists are ordered by a key built from the entry's type, so storing
 * compares the type before and after and renews the key when it differs. That can move the entry,
 * so positions taken before a store may be out of date after it. The two opening classes share one
 * template for storing, while copying and row lookup ask the list entry which class it holds.
 */
#include "sapui/elements/FabricListChanges.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/StringGrid.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapui/elements/TEditGlassElementDlg.h"
#include "sapui/elements/TEditGlassElementV98Dlg.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"

#include <QTableWidget>

namespace {

constexpr int kHeadingRows = 2;

// An element without an opening list counts as having none, so loops over this count need no null
// check of their own.
int OpeningsOf(const TElement& Element) {
    return Element.GlassCollection ? Element.GlassCollection->count() : 0;
}

// The editor's values into the opening of either generation (see the header).
template <class Editor, class Opening>
void StoreAnyOpening(const Editor& Dialog, Opening& Stored, TElement* Owner, int Position,
                     int OwnerPosition, ElementList& Elements) {
    // The old glazing and kind must be read before saveTo overwrites them, as they decide whether
    // the sort key is still right.
    const GlassElementTypesNew formerGlazing = Stored.NewGlassElementType;
    const WindowRooflightDoorElements formerKind = Stored.WindowRooflightDoorElement;
    Dialog.saveTo(Stored);
    const QString key =
        GlassElementSortKey(Stored.NewGlassElementType, Stored.WindowRooflightDoorElement);
    if (Owner && Position >= 0 &&
        (Stored.NewGlassElementType != formerGlazing ||
         Stored.WindowRooflightDoorElement != formerKind)) {
        GlassElementList& openings = *Owner->GlassCollection;
        // Sorting is off while the key is replaced and comes back on afterwards, which puts the
        // opening in its new place. Position may be wrong from here on.
        openings.setSorted(false);
        openings.setKey(Position, key);
        openings.setSorted(true);
    }
    const int within = Dialog.chosenElementPosition();
    // Nothing moves when the opening stays within the same element or when the chosen position is
    // outside the list.
    if (within == OwnerPosition || within < 0 || within >= Elements.count())
        return;
    // The opening is added to its new element before it leaves the old one. Its old place is
    // looked up by pointer, not by Position, because the new key above may have shifted it. A new
    // opening has no owner to leave.
    Elements.object(within)->AddGlassElement(key, &Stored);
    if (Owner)
        Owner->GlassCollection->removeAt(Owner->IndexOfGlassElement(&Stored));
}

} // namespace

void StoreElementFromEditor(const TEditOpaqueElementDlg& Editor, TElement& Element, int Position,
                            ElementList& Elements) {
    // Read before saveTo, which may change the type that the list is sorted by.
    const ElementTypes formerType = Element.ElementType;
    Editor.saveTo(Element);
    // A new element is not in the list yet; its caller builds the key when adding it.
    if (Position < 0 || Element.ElementType == formerType)
        return;
    Elements.setSorted(false);
    Elements.setKey(Position, ElementSortKey(Element.ElementType, Element.GUID));
    Elements.setSorted(true);
}

void StoreOpeningFromEditor(const TEditGlassElementV98Dlg& Editor, TGlassElementV98& Opening,
                            TElement* Owner, int Position, int OwnerPosition,
                            ElementList& Elements) {
    StoreAnyOpening(Editor, Opening, Owner, Position, OwnerPosition, Elements);
}

void StoreOpeningFromEditor(const TEditGlassElementDlg& Editor, TGlassElementOld& Opening,
                            TElement* Owner, int Position, int OwnerPosition,
                            ElementList& Elements) {
    StoreAnyOpening(Editor, Opening, Owner, Position, OwnerPosition, Elements);
}

int ChosenGridElement(const QTableWidget* Grid, const ElementList* Elements,
                      const QString& Message) {
    // Row 2 is element 0. Without a current row Qt gives -1, which becomes -3 and is refused like
    // a heading row.
    const int position = Grid->currentRow() - kHeadingRows;
    if (Elements && position >= 0 && position < Elements->count())
        return position;
    ShowInformation(Message);
    return -1;
}

QString DeleteElementQuestion(const TElement& Element) {
    const int openings = OpeningsOf(Element);
    const QString start =
        openings > 0 ? QStringLiteral("This element contains %1 doors, windows or rooflights that "
                                      "will also be deleted if you delete this element. ")
                           .arg(openings)
                     : QString();
    // Without openings start is empty and the text is just the plain question.
    return QStringLiteral("%1Are you sure you want to delete this element?").arg(start);
}

void DeleteElementAt(ElementList& Elements, int k) {
    TElement& element = *Elements.object(k);
    // The openings are released while the element still exists; after removeAt the reference must
    // not be used.
    for (int g = 0; g < OpeningsOf(element); ++g)
        element.GlassCollection->object(g)->DeleteOpening();
    Elements.removeAt(k);
}

std::unique_ptr<TElement> CopyOfElement(const TElement& Source, bool AreasAreGross, bool Openings) {
    // The source's LinkedGUID is carried over but its own GUID is not, so the two elements stay
    // distinct in lists keyed by ElementSortKey.
    auto copy = std::make_unique<TElement>(
        Source.ElementType, Source.getUvalue(), Source.getUserEnteredArea(),
        Source.getThermalResOfUnheatedSpace(), Source.getPerimeter(), Source.Description,
        Source.CostPer, Source.UvalueFileName, Source.zDateStamp, 0, -1, AreasAreGross,
        Source.CurtainWall, Source.ElementHeatCapConstruction, Source.HeatCap,
        Source.PartyWallTypeID, Source.RelativeStory, QString(), Source.LinkedGUID);
    // With Openings false the loop does not run. Each opening is copied as the class it has, under
    // a key built from its own glazing and kind.
    for (int g = 0; Openings && g < OpeningsOf(Source); ++g) {
        const GlassElementRef& each = *Source.GlassCollection->object(g);
        if (const TGlassElementV98* opening = each.v98())
            copy->AddGlassElement(GlassElementSortKey(opening->NewGlassElementType,
                                                      opening->WindowRooflightDoorElement),
                                  new TGlassElementV98(*opening));
        else if (const TGlassElementOld* old = each.old())
            copy->AddGlassElement(
                GlassElementSortKey(old->NewGlassElementType, old->WindowRooflightDoorElement),
                new TGlassElementOld(*old));
    }
    return copy;
}

OpeningOfRow OpeningOfGridRow(const QTableWidget* Grid, int Row, const ElementList* Elements) {
    // A cell "3,1" gives k = 3 and m = 1; a cell without a comma is not an opening row.
    const QString cell = GridCell(Grid, 0, Row);
    const qsizetype comma = cell.indexOf(QLatin1Char(','));
    if (comma < 0 || !Elements)
        return {};
    // toInt gives 0 for unreadable text, so without these flags a cell such as ",1" would be taken
    // for element 0.
    bool readK = false;
    bool readM = false;
    const int k = cell.left(comma).toInt(&readK);
    const int m = cell.mid(comma + 1).toInt(&readM);
    if (!readK || !readM || k < 0 || k >= Elements->count())
        return {};
    TElement* element = Elements->object(k);
    if (!element->GlassCollection || m < 0 || m >= element->GlassCollection->count())
        return {};
    const GlassElementRef& entry = *element->GlassCollection->object(m);
    // Exactly one of the two opening pointers is set in a found row, so callers can tell the class
    // by which one is not null.
    if (TGlassElementV98* opening = entry.v98())
        return OpeningOfRow{element, opening, nullptr, k, m};
    if (TGlassElementOld* old = entry.old())
        return OpeningOfRow{element, nullptr, old, k, m};
    return {};
}

void SetTypedOpeningUvalue(TGlassElementV98& Opening, double Uvalue) {
    // Only the table source is replaced, since a typed value no longer comes from the table; any
    // other source stays as it is.
    if (Opening.getSourceOfGlassUvalue() == SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue)
        Opening.SetSourceOfGlassUvalue(
            SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue);
    Opening.SetGlassUvalue(Uvalue);
}
