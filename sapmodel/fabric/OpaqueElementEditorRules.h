#pragma once

#include "core/seams/CloseCheckMessage.h"
#include "uvalue/model/UvalueTypes.h"

#include <QStringList>
#include <QStringView>

#include <array>

class TBuilding;

// What the opaque element editor offers and checks, without widgets: its lists (element types,
// heat-capacity constructions by kind, party wall types), which of its controls take part for a
// type, and its close checks over the values it holds.

// The heat-capacity constructions (SAP Table 1e), "kind|description|kJ/m2K": the element kind
// (1 roofs, 2 walls, 3 ground floors, 6 exposed floors, 14 to 19 the party and internal kinds),
// the text and the heat capacity. An element stores the whole text of the row chosen, so the
// texts are project-file content.
extern const std::array<QStringView, 43> HeatCapacityConstructionRows;
// The last item of every construction list: no construction of the table.
inline constexpr QStringView OtherHeatCapacityConstruction = u"-1|Other|0";

// The party wall types, "id|name|U-value": the U-value goes with the type.
extern const std::array<QStringView, 4> PartyWallTypeItems;

// The element types offered, in type order: 1 to 19 without the two old semi-exposed types.
QStringList OpaqueEditorElementTypeNames();
// The construction rows of the basic kind of Type (roofs 7 to 10 count as 1, basement walls as 2,
// basement floors as 3), in table order, then OtherHeatCapacityConstruction.
QStringList HeatCapacityConstructionItems(ElementTypes Type);

// Which of the editor's type-dependent controls take part. NeedsHeatCap: the SAP 2009/2012 caller.
bool ShowsPartyWallType(ElementTypes Type);
// A floor, party floor or internal floor of the SAP 2009/2012 caller.
bool ShowsRelativeStorey(bool NeedsHeatCap, ElementTypes Type);
// An internal floor of the SAP 2009/2012 caller.
bool ShowsCeilingBelow(bool NeedsHeatCap, ElementTypes Type);

// The items of "Ceiling below": one per party ceiling and internal ceiling of the building, in
// its element order, "GUID|" then the description and a blank (when it has one) and the type
// name.
QStringList CeilingBelowItems(const TBuilding& Building);

// What the editor's close checks read, numbers as the edits read (a text that is no number is 0).
struct OpaqueElementCloseFacts {
    bool TypeChosen = false;
    ElementTypes Type = ElementTypes::id_UndefinedElementType;
    double Area = 0;
    double Uvalue = 0;
    bool NeedsHeatCap = false;
    double HeatCap = 0;
    bool StoreyShown = false;
    int Storey = 0;
};

// In order: no type (the type list drops open, nothing later speaks); an area of 0 or less, a
// U-value of 0 or less for a type that loses heat, a heat capacity of 0 or less of the SAP
// 2009/2012 caller (questions: No keeps the editor open with the focus on the edit); a storey of
// 0 or less while it is shown (refused in a plain box, the focus stays).
CloseCheckMessages OpaqueElementCloseChecks(const OpaqueElementCloseFacts& Facts);
