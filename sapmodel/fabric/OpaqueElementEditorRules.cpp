/*
 * Supplies the opaque element editor with its list items, its visibility rules and its closing
 * messages, all as plain functions of their arguments. List items are bar-separated texts whose
 * first field is a key: a basic kind, a party wall id or an element GUID. The element type drives
 * nearly everything: it picks the construction rows and decides which controls take part. The
 * close checks work on a separate set of facts filled in by the caller, including whether the
 * storey is shown, so they never ask the visibility rules themselves.
 */
#include "sapmodel/fabric/OpaqueElementEditorRules.h"

#include "sapmodel/TBuilding.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/texts/SapElementVocabulary.h"

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 43> HeatCapacityConstructionRows = {
    u"3|Suspended timber, insulation between joists|20",
    u"3|Slab on ground, screed over insulation|110",
    u"3|Suspended concrete floor, carpeted|75",
    u"6|Timber exposed floor, insulation between joists|20",
    u"2|Solid wall: dense plaster, 200 mm dense block, insulated externally|190",
    u"2|Solid wall: plasterboard on dabs or battens, 200 mm dense block, insulated externally|150",
    u"2|Solid wall: dense plaster, 210 mm brick, insulated externally|135",
    u"2|Solid wall: plasterboard on dabs or battens, 210 mm brick, insulated externally|110",
    u"2|Solid wall: dense plaster, insulation, any outside structure|17",
    u"2|Solid wall: plasterboard on dabs or battens, insulation, any outside structure|9",
    u"2|Cavity wall: dense plaster, dense block, filled cavity, any outside structure|190",
    u"2|Cavity wall: dense plaster, AAC block, filled cavity, any outside structure|70",
    u"2|Cavity wall: plasterboard on dabs or battens, dense block, filled cavity, any outside structure|150",
    u"2|Cavity wall: plasterboard on dabs or battens, AAC block, filled cavity, any outside structure|60",
    u"2|Timber framed wall (one layer of plasterboard)|9",
    u"2|Timber framed wall (two layers of plasterboard)|18",
    u"2|Steel frame wall (warm frame or hybrid construction)|14",
    u"1|Plasterboard, insulated at ceiling level|9",
    u"1|Plasterboard, insulated slope|9",
    u"1|Plasterboard, insulated flat roof|9",
    u"14|Dense plaster both sides, dense blocks, cavity (E-WM-1 or E-WM-2)*|180",
    u"14|Single plasterboard on dabs on both sides, dense blocks, cavity (E-WM-3 or E-WM-4)*|70",
    u"14|Plaster on dabs and single plasterboard on both sides, dense cellular blocks, cavity (E-WM-5)*|70",
    u"14|Plasterboard on dabs mounted on cement render on both sides, AAC blocks, cavity (E-WM-6 or E-WM-7)*|45",
    u"14|Double plasterboard on both sides, twin timber frame with/without sheathing board (E-WT-1 or E-WT-2)*|20",
    u"14|Steel frame (E-WS-1 to E-WS-3)*|20",
    u"15|Precast concrete planks floor, screed, carpeted (E-FC-1)*|40",
    u"15|Concrete floor slab, carpeted (E-FC-2)*|80",
    u"15|Precast concrete plank floor (screed laid on insulation) ,carpeted (E-FC-3)*|40",
    u"15|Precast concrete plank floor (screed laid on rubber),carpeted (E-FC-4)*|70",
    u"15|In-situ concrete slab supported by profiled metal deck, carpeted (E-FS-1)*|64",
    u"15|Timber I-joists, carpeted (E-FT-1)*|30",
    u"16|Precast concrete planks floor, screed, carpeted (E-FC-1)*|30",
    u"16|Concrete floor slab, carpeted (E-FC-2)*|100",
    u"16|Precast concrete plank floor (screed laid on insulation) ,carpeted (E-FC-3)*|30",
    u"16|Precast concrete plank floor (screed laid on rubber),carpeted (E-FC-4)*|30",
    u"16|In-situ concrete slab supported by profiled metal deck, carpeted (E-FS-1)*|90",
    u"16|Timber I-joists, carpeted (E-FT-1)*|20",
    u"17|Plasterboard on timber frame|9",
    u"17|Dense block, dense plaster|100",
    u"17|Dense block, plasterboard on dabs|75",
    u"18|Plasterboard ceiling, carpeted chipboard floor|18",
    u"19|Plasterboard ceiling, carpeted chipboard floor|9",
};

// The last field is the U-value kept as text, so choosing row 2 stands for 0.5 and row 3 for 0.2.
// The header's extern declaration gives this constexpr array external linkage, so the sizes in
// both places must agree.
constexpr std::array<QStringView, 4> PartyWallTypeItems = {
    u"1|Solid|0.0",
    u"2|Unfilled cavity with unsealed edges|0.5",
    u"3|Unfilled cavity with sealed edges|0.2",
    u"4|Full fill cavity with sealed edges|0.0",
};
// clang-format on

QStringList OpaqueEditorElementTypeNames() {
    QStringList names;
    // Types are walked by number, and a skipped type leaves no gap in the list. A name's position
    // therefore cannot be turned into its type number by adding one.
    for (int type = 1; type <= ElementTypesOfferedByName; ++type)
        if (IsNotOldSemiExposedType(static_cast<ElementTypes>(type)))
            names << ElementTypeName(static_cast<ElementTypes>(type));
    return names;
}

QStringList HeatCapacityConstructionItems(ElementTypes Type) {
    // The kind is compared as text with everything before the first bar, so kind 1 picks the roof
    // rows and not those of 14 to 19. A flat roof maps to kind 1 and gets the three plasterboard
    // rows, then Other: four items.
    const QString kind = QString::number(ElementKindToBasicKind(static_cast<int>(Type)));
    QStringList items;
    for (QStringView row : HeatCapacityConstructionRows)
        if (row.left(row.indexOf(u'|')) == kind)
            items << row.toString();
    // Added whatever the loop found, so a kind without rows in the table still offers one choice.
    items << OtherHeatCapacityConstruction.toString();
    return items;
}

bool ShowsPartyWallType(ElementTypes Type) {
    return Type == ElementTypes::id_PartyWall;
}

bool ShowsRelativeStorey(bool NeedsHeatCap, ElementTypes Type) {
    // The exposed, party and internal floors qualify; a ground floor does not, even when heat
    // capacity is needed.
    return NeedsHeatCap &&
           (Type == ElementTypes::id_ExposedFloor || Type == ElementTypes::id_PartyFloor ||
            Type == ElementTypes::id_InternalFloor);
}

bool ShowsCeilingBelow(bool NeedsHeatCap, ElementTypes Type) {
    // Narrower than ShowsRelativeStorey: whenever this is true, that one is true as well for the
    // same arguments.
    return NeedsHeatCap && Type == ElementTypes::id_InternalFloor;
}

QStringList CeilingBelowItems(const TBuilding& Building) {
    QStringList items;
    // A building without an element collection gives an empty list.
    if (!Building.ElementCollection)
        return items;
    const ElementList& elements = *Building.ElementCollection;
    for (int i = 0; i < elements.count(); ++i) {
        const TElement* element = elements.object(i);
        // The null test must stay first, as the type is read right after it. Skipped elements mean
        // that an item's position differs from the element's index, so the GUID in the item is
        // what identifies the ceiling.
        if (element == nullptr || (element->ElementType != ElementTypes::id_PartyCeiling &&
                                   element->ElementType != ElementTypes::id_InternalCeiling))
            continue;
        // With GUID {A} and description Hall the item reads {A}|Hall followed by a blank and the
        // type name; without a description the type name follows the bar directly.
        QString item = element->GUID + QLatin1Char('|');
        if (!element->Description.isEmpty())
            item += element->Description + QLatin1Char(' ');
        items << item + element->getElementName();
    }
    return items;
}

CloseCheckMessages OpaqueElementCloseChecks(const OpaqueElementCloseFacts& Facts) {
    // Returns at once with this single message, because the later checks depend on the type:
    // whether it loses heat and whether a storey is shown.
    if (!Facts.TypeChosen)
        return {CloseCheckMessage::Information(QStringLiteral("Select an Element Type."))
                    .focus(QStringLiteral("ElementTypeCB"))
                    .droppingDown()};
    // From here on the checks are independent and their messages pile up in this order. An element
    // that loses heat, with area 0, U-value 0 and heat capacity 9 where one is needed, yields two
    // questions: area first, then U-value.
    CloseCheckMessages messages;
    // Negative values are caught too, although the question speaks of zero. Text that is no number
    // arrives as 0 and is asked about in the same way.
    if (Facts.Area <= 0)
        messages.push_back(
            CloseCheckMessage::Question(QStringLiteral("Are you sure the element's area is zero?"))
                .focus(QStringLiteral("ElementAreaEC")));
    // Types that lose no heat are left out, since a U-value of 0 is normal for them.
    if (Facts.Uvalue <= 0 && ElementKindLosesHeat(static_cast<int>(Facts.Type)))
        messages.push_back(CloseCheckMessage::Question(
                               QStringLiteral("Are you sure the element's U-value is zero?"))
                               .focus(QStringLiteral("ElementUvalueEC")));
    // Asked only for callers that work with heat capacity; for the others the field may stay at 0
    // without a word.
    if (Facts.NeedsHeatCap && Facts.HeatCap <= 0)
        messages.push_back(
            CloseCheckMessage::Question(QStringLiteral("Are you sure the element's \"Heat capacity "
                                                       "(kJ/m\u00B2K)\" is zero?"))
                .focus(QStringLiteral("HeatCapEC")));
    // StoreyShown guards this check, so a leftover 0 in a hidden control cannot hold the editor
    // open. The message is plain rather than a question and names no control to focus.
    if (Facts.StoreyShown && Facts.Storey <= 0)
        messages.push_back(
            CloseCheckMessage::Plain(QStringLiteral("Enter a story for this element")));
    // An empty list means that there is nothing to ask or refuse.
    return messages;
}
