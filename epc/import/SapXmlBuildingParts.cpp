/*
 * Turns the building parts of an XML file into model data by two separate routes. For a SAP part,
 * ReadSAPBuildingPart writes into the dwelling: roofs, walls and floors become elements, storeys
 * also fill area and height slots, thermal bridges become a junction text with a summed heat loss,
 * and openings are hung on the elements. For an RdSAP part, ReadRdSAPBuildingPart fills a separate
 * record instead. Both use the import context, whose item count stops an oversized file. The
 * opening types must be read before the openings that name them, and the elements must exist
 * before openings look for them by description.
 */
#include "epc/import/SapXmlImportSteps.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapJunctionLookups.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/lookups/SapXmlCodeMaps.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/BlankElements.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <memory>

// ---- Opening types ----

QString SapXmlOpeningTypes::add(TSAPOpeningType Type) {
    const QString asRead = Type.SAPOpeningTypeName;
    // The folded name is the key of both maps, so "Window" and "WINDOW" count as one name, while
    // the stored type keeps the spelling it was read with.
    const QString folded = asRead.toCaseFolded();
    QString name = asRead;
    // Counters below the last one tried for this name are all taken (the list only grows), so
    // the search goes on from there.
    int counter = m_lastCounter.value(folded, 0);
    // The name as read is tried first, and numbers follow while it is taken: three types read as
    // "Door" become "Door", "Door (1)" and "Door (2)". A type that the file itself calls "Door
    // (1)" is stepped over in the same way.
    while (m_types.contains(name.toCaseFolded())) {
        ++counter;
        name = QStringLiteral("%1 (%2)").arg(asRead, QString::number(counter));
    }
    // A name that was free at once leaves no entry, and the lookup above then starts from 0.
    if (counter > 0)
        m_lastCounter.insert(folded, counter);
    // Must be set before the type is moved into the map, so that the stored name and its key
    // agree.
    Type.SAPOpeningTypeName = name;
    m_types.emplace(name.toCaseFolded(), std::move(Type));
    return name;
}

// Ignores case, as add does. Of several types read under one name this gives the first, because
// the later ones were stored with a number. Null when no type has the name.
const TSAPOpeningType* SapXmlOpeningTypes::find(const QString& Name) const {
    const auto found = m_types.find(Name.toCaseFolded());
    return found == m_types.end() ? nullptr : &found->second;
}

// Counts first and compares afterwards, so exactly kMaxSapXmlImportItems items pass and the next
// one throws. The count runs on over all parts and lists read with the same context.
void SapXmlImportContext::countItem() {
    if (++m_items > kMaxSapXmlImportItems)
        throw SapXmlImportError(
            QStringLiteral("The file holds more than %1 building parts, elements and openings")
                .arg(kMaxSapXmlImportItems));
}

namespace {

// The text of an optional child.
QString Optional(const XmlElement& Element, const QString& Namespace, QStringView Name) {
    return ReadChildText(&Element, Namespace, Name, true);
}
double RealChild(const XmlElement& Element, const QString& Namespace, QStringView Name) {
    return RealFromXmlText(Optional(Element, Namespace, Name));
}
int WholeChild(const XmlElement& Element, const QString& Namespace, QStringView Name) {
    return WholeFromXmlText(Optional(Element, Namespace, Name));
}

// The first character of an age band; the null character for an empty text.
QChar AgeBandFromXmlText(const QString& Text) {
    return Text.isEmpty() ? QChar() : Text.front();
}

// A new blank element of the dwelling, added to its element list.
TElement& AddElement(TSAP_V99_Dwelling& Dwelling, ElementTypes Type, double Uvalue, double Area,
                     const QString& Description, double HeatCap, SapXmlImportContext& Context) {
    // The limit is checked before the element is made, so an exception here leaves the element
    // list as it was.
    Context.countItem();
    std::unique_ptr<TElement> element = NewBlankElement(Dwelling.ElementAreasAreGross);
    element->ElementType = Type;
    element->SetUvalue(Uvalue);
    element->SetArea(Area);
    element->Description = Description;
    element->HeatCap = HeatCap;
    // Taken before the move below empties the pointer. The element itself stays at its address, so
    // callers can go on setting fields through the returned reference.
    TElement& added = *element;
    // The GUID in the key keeps two elements of the same type apart, even when their descriptions
    // are equal.
    Dwelling.ElementCollection->add(ElementSortKey(Type, added.GUID), std::move(element));
    return added;
}

// Roof-Type 4 is a party ceiling; any other a pitched roof insulated between the rafters.
ElementTypes RoofTypeFromXML(int Code) {
    return Code == 4 ? ElementTypes::id_PartyCeiling
                     : ElementTypes::id_PitchedRoofsInsuBetweenRafters;
}

// Wall-Type 1 basement, 2 exposed, 3 semi-exposed, 4 party, 5 internal; any other exposed.
ElementTypes WallTypeFromXML(int Code) {
    switch (Code) {
    case 1:
        return ElementTypes::id_BasementWallV98SAP;
    case 3:
        return ElementTypes::id_OldSemiExposedWall;
    case 4:
        return ElementTypes::id_PartyWall;
    case 5:
        return ElementTypes::id_InternalWall;
    default:
        return ElementTypes::id_ExposedWall;
    }
}

// A roof or a wall of SAP-Roofs or SAP-Walls.
struct OpaqueElementNames {
    QStringView TypeName;
    QStringView AreaName;
    // When false, the Is-Curtain-Walling child is not looked up and the element's CurtainWall flag
    // becomes false.
    bool HasCurtainWalling;
    // The translation of the type code, held here so that one loop can read both lists.
    ElementTypes (*TypeFromXML)(int);
};
constexpr OpaqueElementNames kRoofNames{u"Roof-Type", u"Total-Roof-Area", false, RoofTypeFromXML};
constexpr OpaqueElementNames kWallNames{u"Wall-Type", u"Total-Wall-Area", true, WallTypeFromXML};

// Takes each child of the list as one roof or wall without looking at its tag. A missing list adds
// nothing.
void ReadOpaqueElements(const QString& Namespace, const XmlElement* List,
                        const OpaqueElementNames& Names, TSAP_V99_Dwelling& Dwelling,
                        SapXmlImportContext& Context) {
    if (List == nullptr)
        return;
    for (const XmlElement* item = List->firstChild(); item; item = item->nextSibling()) {
        // Becomes the Description of the element, which ReadOpenings compares with the Location of
        // an opening. If it were altered on the way in, the openings would no longer find their
        // wall or roof.
        const QString name = Optional(*item, Namespace, u"Name");
        (void)Optional(*item, Namespace, u"Description");
        const int type = WholeChild(*item, Namespace, Names.TypeName);
        const double area = RealChild(*item, Namespace, Names.AreaName);
        const double uvalue = RealChild(*item, Namespace, u"U-Value");
        const double kappa = RealChild(*item, Namespace, u"Kappa-Value");
        const bool curtain = Names.HasCurtainWalling &&
                             FlagFromXmlText(Optional(*item, Namespace, u"Is-Curtain-Walling"));
        TElement& element =
            AddElement(Dwelling, Names.TypeFromXML(type), uvalue, area, name, kappa, Context);
        element.CurtainWall = curtain;
    }
}

// The storey slots of a floor: the area and height of a basement add to slot 1 (the arrays run
// 1 to 7: basement, ground floor (1), ground floor (2), exposed floor, first, second, third and
// higher floors); a ground floor takes the first free ground-floor slot; an upper or party floor
// adds to the slot of its storey and sets the number of storeys, storey 4 adding to the
// fourth-storey values of the store.
void AddToStoreySlots(TSAP_V99_Dwelling& Dwelling, int FloorType, int Storey, double Area,
                      double Height) {
    auto& areas = Dwelling.zFloorAreaV98;
    auto& heights = Dwelling.zRoomHeightV98;
    const auto add = [&](int Slot) {
        areas[Slot] += Area;
        heights[Slot] += Height;
    };
    switch (FloorType) {
    case 1:
        add(1);
        return;
    case 2:
        // An area of 0 marks a slot as free. With ground floors of 40 and 10 m², the 40 goes to
        // slot 2 and the 10 to slot 3. A third one changes neither slot, though ReadStoreys still
        // adds its element.
        for (int slot : {2, 3}) {
            if (areas[slot] == 0) {
                areas[slot] = Area;
                heights[slot] = Height;
                return;
            }
        }
        return;
    case 3:
    case 4:
        // Storeys 1 to 3 map to slots 5 to 7: storey 2 adds to slot 6 and sets NumberOfStoreys to
        // 3. A storey below 1 or above 4 changes nothing here.
        if (Storey >= 1 && Storey <= 3) {
            Dwelling.NumberOfStoreys = Storey + 1;
            add(Storey + 4);
        } else if (Storey == 4) {
            // The slots end at 7, which storey 3 uses, so storey 4 adds to its own pair in the
            // value store by reading the old figure and writing back the sum.
            Dwelling.SetAR(RealValue::FourthStoreyFloorArea,
                           Dwelling.getAR(RealValue::FourthStoreyFloorArea) + Area);
            Dwelling.SetAR(RealValue::FourthStoreyHeight,
                           Dwelling.getAR(RealValue::FourthStoreyHeight) + Height);
        }
        return;
    default:
        return;
    }
}

ElementTypes FloorTypeFromXML(int Code) {
    switch (Code) {
    case 1:
        return ElementTypes::id_BasementFloorV98SAP;
    case 2:
        return ElementTypes::id_GroundFloor;
    case 3:
        return ElementTypes::id_InternalFloor;
    case 4:
        return ElementTypes::id_PartyFloor;
    // A floor of an unknown code is still added to the element list with this type, while
    // AddToStoreySlots passes over it.
    default:
        return ElementTypes::id_UndefinedElementType;
    }
}

// The party-floor flag of a storey: ground, first, second, third, and any higher one.
int PartyFloorFlagOfStorey(int Storey) {
    switch (Storey) {
    case 1:
        return BoolValue::GroundFloorPartyFloor;
    case 2:
        return BoolValue::FirstFloorPartyFloor;
    case 3:
        return BoolValue::SecondFloorPartyFloor;
    case 4:
        return BoolValue::ThirdFloorPartyFloor;
    default:
        // A storey below 1 has no flag. The caller must test for the -1 before it uses the result
        // as an index.
        return Storey > 4 ? BoolValue::HigherPartyFloor : -1;
    }
}

// The thermal mass parameter's class: below 250, below 450, else high.
int ThermalMassClass(double Tmp) {
    if (Tmp < 250)
        return 0;
    return Tmp < 450 ? 1 : 2;
}

} // namespace

// Stores the codes much as they stand in the file. They are translated into model types in
// ReadOpenings, when an opening names the type.
void ReadOpeningTypes(const QString& Namespace, const XmlElement* OpeningTypes,
                      SapXmlImportContext& Context) {
    if (OpeningTypes == nullptr)
        return;
    for (const XmlElement* item = OpeningTypes->firstChild(); item; item = item->nextSibling()) {
        Context.countItem();
        const XmlElement& e = *item;
        TSAPOpeningType type;
        type.SAPOpeningTypeName = Optional(e, Namespace, u"Name");
        type.SAPOpeningTypeDescription = Optional(e, Namespace, u"Description");
        type.SAPOpeningTypeDataSource = WholeChild(e, Namespace, u"Data-Source");
        type.SAPOpeningType = WholeChild(e, Namespace, u"Type");
        // Kept as text because ReadOpenings checks that it is a whole number. A bad code in a type
        // that no opening names therefore does not stop the import.
        type.SAPOpeningTypeGlazingType = Optional(e, Namespace, u"Glazing-Type");
        type.SAPOpeningTypeGlazingGap = WholeChild(e, Namespace, u"Glazing-Gap");
        type.SAPOpeningTypeIsArgonFilled =
            FlagFromXmlText(Optional(e, Namespace, u"IsArgonFilled"));
        type.SAPOpeningTypeFrameType = WholeChild(e, Namespace, u"Frame-Type");
        type.SAPOpeningTypeSolarTransmittance = RealChild(e, Namespace, u"Solar-Transmittance");
        type.SAPOpeningTypeFrameFactor = RealChild(e, Namespace, u"Frame-Factor");
        type.SAPOpeningTypeUvalue = RealChild(e, Namespace, u"U-Value");
        Context.OpeningTypes.add(std::move(type));
    }
}

// Works on the dwelling in steps that read back what earlier ones stored, so their order matters.
// A section that the part lacks is passed as null, and its reader then returns at once.
void ReadSAPBuildingPart(const QString& Namespace, const XmlElement& Part,
                         TSAP_V99_Dwelling& Dwelling, SapXmlImportContext& Context) {
    Context.countItem();
    // Stored before the openings are read, since ReadOpenings fetches it from the value store for
    // each opening. The last argument is false here, unlike in the reads through Optional.
    Dwelling.SetAI(IntValue::XMLOvershading,
                   WholeFromXmlText(ReadChildText(&Part, Namespace, u"Overshading", false)));
    const double tmp = RealChild(Part, Namespace, u"Thermal-Mass-Parameter");
    Dwelling.OverheatingTMP = tmp;
    // A parameter of 0 or less counts as not given, and the party-floor flags are then set from
    // the elements further down.
    Dwelling.SetAB(BoolValue::UserDefinedThermalMass, tmp > 0);

    ReadRoofs(Namespace, FindChildByName(&Part, u"SAP-Roofs"), Dwelling, Context);
    ReadWalls(Namespace, FindChildByName(&Part, u"SAP-Walls"), Dwelling, Context);
    // Tells that JunctionList holds the text rows which ReadThermalBridges builds. It is set even
    // when the part has no thermal bridges section.
    Dwelling.SetAB(BoolValue::JunctionsInListForm, true);
    ReadThermalBridges(Namespace, FindChildByName(&Part, u"SAP-Thermal-Bridges"), Dwelling,
                       Context);
    ReadStoreys(Namespace, FindChildByName(&Part, u"SAP-Floor-Dimensions"), Dwelling, Context);

    Dwelling.OverheatingWindowOpening = 0;
    // Needs the number of storeys that ReadStoreys has just set. With more than one storey the
    // building form becomes 2 and the air change value 1.0; with one the value is 0.8 and the
    // building form stays as it was.
    if (Dwelling.NumberOfStoreys > 1) {
        Dwelling.OverheatingBuildingForm = 2;
        Dwelling.OverheatingEnterAirChangeValue = 1.0;
    } else {
        Dwelling.OverheatingEnterAirChangeValue = 0.8;
    }

    // Goes through the whole element list, not just the floors of this part. Flags are raised here
    // but not cleared, so one set earlier stays set.
    if (!Dwelling.getAB(BoolValue::UserDefinedThermalMass)) {
        const ElementList& elements = *Dwelling.ElementCollection;
        for (int i = 0; i < elements.count(); ++i) {
            const TElement* element = elements.object(i);
            if (element->ElementType != ElementTypes::id_PartyFloor)
                continue;
            if (const int flag = PartyFloorFlagOfStorey(element->RelativeStory); flag >= 0)
                Dwelling.SetAB(flag, true);
        }
    }
    Dwelling.OverheatingTMP_Type = ThermalMassClass(tmp);

    // Comes last because an opening is attached to an element already in the list, and one whose
    // element is not there yet would be dropped.
    ReadOpenings(Namespace, FindChildByName(&Part, u"SAP-Openings"), Dwelling, Context);
}

void ReadRoofs(const QString& Namespace, const XmlElement* Roofs, TSAP_V99_Dwelling& Dwelling,
               SapXmlImportContext& Context) {
    ReadOpaqueElements(Namespace, Roofs, kRoofNames, Dwelling, Context);
}

void ReadWalls(const QString& Namespace, const XmlElement* Walls, TSAP_V99_Dwelling& Dwelling,
               SapXmlImportContext& Context) {
    ReadOpaqueElements(Namespace, Walls, kWallNames, Dwelling, Context);
}

// Without a thermal bridges section the dwelling keeps the bridging settings and junctions it had.
void ReadThermalBridges(const QString& Namespace, const XmlElement* Bridges,
                        TSAP_V99_Dwelling& Dwelling, SapXmlImportContext& Context) {
    if (Bridges == nullptr)
        return;
    // Put to a known state first, so that no earlier setting survives. Code 4 then turns on the
    // Y-value, code 5 the specified heat loss, and a code outside 1 to 5 leaves just these
    // defaults.
    Dwelling.EnterThermalBridgingYvalue = false;
    Dwelling.UserSpecifiedHtb = false;
    Dwelling.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
    switch (WholeChild(*Bridges, Namespace, u"Thermal-Bridge-Code")) {
    case 1:
        Dwelling.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
        break;
    case 2:
    case 3:
        Dwelling.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
        break;
    case 4:
        Dwelling.EnterThermalBridgingYvalue = true;
        break;
    case 5:
        Dwelling.UserSpecifiedHtb = true;
        break;
    default:
        break;
    }
    // Stored whatever the code is; EnterThermalBridgingYvalue is true for code 4 alone.
    Dwelling.ThermalBridgingYvalue = RealChild(*Bridges, Namespace, u"User-Defined-Y-Value");
    Dwelling.UserDefinedYCalcRef = Optional(*Bridges, Namespace, u"Calculation-Reference");

    // Every child that has a length is a junction (the code, value and reference have none).
    Dwelling.SetAS(StringValue::JunctionList, QString());
    QString rows;
    double sum = 0;
    for (const XmlElement* item = Bridges->firstChild(); item; item = item->nextSibling()) {
        // Children without a length count towards the limit too, since this stands before the test
        // that skips them.
        Context.countItem();
        const QString type = Optional(*item, Namespace, u"Thermal-Bridge-Type");
        const double length = RealChild(*item, Namespace, u"Length");
        const double psi = RealChild(*item, Namespace, u"Psi-Value");
        const int source = WholeChild(*item, Namespace, u"Psi-Value-Source");
        // Written as a negation so that a length that is not a number is skipped as well, which a
        // test for 0 or less would let through.
        if (!(length > 0))
            continue;
        const QString bar = QStringLiteral("|");
        // One row is the type, its description, the length, the psi value, the source and a 0,
        // parted by bars and closed by "¬". A reader of JunctionList depends on this order of
        // fields.
        rows += type + bar + JunctionDescriptionByCode(type) + bar + FormatFixed(length, 4) + bar +
                FormatFixed(psi, 4) + bar + QString::number(PsiValueSourceFromXML(source)) + bar +
                QStringLiteral("0¬");
        // Uses the figures as read, not the formatted ones in the row: 12.5 m at 0.05 adds 0.625
        // and 4 m at 0.1 adds 0.4, together 1.025.
        sum += length * psi;
    }
    Dwelling.SetAS(StringValue::JunctionList, rows);
    // Stored for any code, and 0 when no child has a length; the flag beside it is set by code 5
    // alone.
    Dwelling.UserSpecifiedHtbValue = sum;
}

// One entry can give up to three elements: the floor itself, an internal ceiling below it and an
// exposed floor for the part that loses heat. All three carry the same description and storey.
void ReadStoreys(const QString& Namespace, const XmlElement* Storeys, TSAP_V99_Dwelling& Dwelling,
                 SapXmlImportContext& Context) {
    if (Storeys == nullptr)
        return;
    for (const XmlElement* item = Storeys->firstChild(); item; item = item->nextSibling()) {
        const XmlElement& e = *item;
        const int storey = WholeChild(e, Namespace, u"Storey");
        // Both texts go into one arg call, so a "%1" or "%2" inside the description read from the
        // file is left as it is. An opening on this floor must give the full text, such as "Ground
        // floor level 0", as its location.
        const QString description =
            QStringLiteral("%1 level %2")
                .arg(Optional(e, Namespace, u"Description"), QString::number(storey));
        const int floorType = WholeChild(e, Namespace, u"Floor-Type");
        const double area = RealChild(e, Namespace, u"Total-Floor-Area");
        const double height = RealChild(e, Namespace, u"Storey-Height");
        const double heatLossArea = RealChild(e, Namespace, u"Heat-Loss-Area");
        const double uvalue = RealChild(e, Namespace, u"U-Value");
        const double kappa = RealChild(e, Namespace, u"Kappa-Value");
        const QString kappaBelowText = Optional(e, Namespace, u"Kappa-Value-From-Below");
        // The -1 marks a missing value. A stated 0 gives no ceiling either, because the test below
        // asks for more than 0.
        const double kappaBelow = kappaBelowText.isEmpty() ? -1 : RealFromXmlText(kappaBelowText);

        AddToStoreySlots(Dwelling, floorType, storey, area, height);
        const ElementTypes type = FloorTypeFromXML(floorType);
        // An internal floor goes in with a U-value of 0; the U-value read is then used for its
        // exposed part, if it has one.
        TElement& floor =
            AddElement(Dwelling, type, type == ElementTypes::id_InternalFloor ? 0 : uvalue, area,
                       description, kappa, Context);
        floor.RelativeStory = storey;
        if (kappaBelow > 0) {
            // The ceiling covers the floor's area less the part that loses heat: 50 m² with 10 m²
            // of heat loss gives a ceiling of 40 m².
            TElement& ceiling = AddElement(Dwelling, ElementTypes::id_InternalCeiling, 0,
                                           area - heatLossArea, description, kappaBelow, Context);
            ceiling.RelativeStory = storey;
            // The link runs from the floor to the ceiling, and the ceiling gets none back. The
            // floor reference is still good, as adding the ceiling does not move the floor.
            floor.LinkedGUID = ceiling.GUID;
        }
        // For an internal floor of 50 m² with a heat loss area of 10 m², this adds 10 m² at the
        // U-value read. Its heat capacity is 0, as the floor added above already carries kappa
        // over its full area.
        if ((floorType == 3 || floorType == 4) && heatLossArea > 0) {
            TElement& exposed = AddElement(Dwelling, ElementTypes::id_ExposedFloor, uvalue,
                                           heatLossArea, description, 0, Context);
            exposed.RelativeStory = storey;
        }
    }
}

void ReadOpenings(const QString& Namespace, const XmlElement* Openings, TSAP_V99_Dwelling& Dwelling,
                  SapXmlImportContext& Context) {
    if (Openings == nullptr)
        return;
    for (const XmlElement* item = Openings->firstChild(); item; item = item->nextSibling()) {
        Context.countItem();
        const XmlElement& e = *item;
        (void)Optional(e, Namespace, u"Name");
        const QString typeName = Optional(e, Namespace, u"Type");
        const QString location = Optional(e, Namespace, u"Location");
        const int orientation = WholeChild(e, Namespace, u"Orientation");
        const double width = RealChild(e, Namespace, u"Width");
        const double height = RealChild(e, Namespace, u"Height");
        const double pitch = RealChild(e, Namespace, u"Pitch");

        const TSAPOpeningType* type = Context.OpeningTypes.find(typeName);
        // An opening of an unknown type is reported and left out, and the import goes on with the
        // next one.
        if (type == nullptr) {
            ShowWarning(QStringLiteral("Glazing type \"%1\" element not found.").arg(typeName));
            continue;
        }
        // The glazing code must be a whole number: any other text ends the import.
        (void)StrictWholeOrFail(type->SAPOpeningTypeGlazingType, u"Glazing-Type");
        const GlassElementTypesNew glass =
            GlazingTypeFromXML(type->SAPOpeningTypeGlazingType, type->SAPOpeningTypeIsArgonFilled);
        const WindowRooflightDoorElements kind = OpeningTypeFromXML(type->SAPOpeningType);
        // The area is the product of width and height rounded to 2 decimals, while the separate
        // width and height are cut to whole millimetres: 1.234 by 1.5 m gives 1.85 m², 1234 and
        // 1500. The compass direction is turned into one relative to the dwelling's faces, and the
        // frame factor is marked as given when it is above 0.
        auto opening = std::make_unique<TGlassElementV98>(
            glass, type->SAPOpeningTypeUvalue, RoundAwayToDecimals(width * height, 2), 1.0,
            RelativeOrientation(OrientationFromXML(orientation), Dwelling.BuildingFaces),
            FrameTypeFromXML(type->SAPOpeningTypeFrameType),
            AirGapFromXML(type->SAPOpeningTypeGlazingGap),
            QStringLiteral("%1 - %2").arg(typeName, type->SAPOpeningTypeDescription), QString(), 0,
            -1, TruncToInt(width * 1000), TruncToInt(height * 1000),
            OvershadingFromXML(Dwelling.getAI(IntValue::XMLOvershading)),
            GlassUvalueSourceFromXML(type->SAPOpeningTypeDataSource), kind,
            type->SAPOpeningTypeSolarTransmittance, 0, 0, 0, 0, 0,
            type->SAPOpeningTypeFrameFactor > 0, type->SAPOpeningTypeFrameFactor, pitch);
        opening->MarkedForDeletion = false;

        // The first element of the list that the location names takes it; none: it is dropped.
        const ElementList& elements = *Dwelling.ElementCollection;
        for (int i = 0; i < elements.count(); ++i) {
            TElement* host = elements.object(i);
            // An exact comparison, case included, unlike the lookup of the opening type.
            if (host->Description == location) {
                // After release() the pointer is empty, so the break is needed: a second element
                // of the same description would otherwise be handed a null opening. If no element
                // matches, the opening is destroyed at the end of the pass.
                host->AddGlassElement(GlassElementSortKey(glass, kind), opening.release());
                break;
            }
        }
    }
}

// Copies the part's fields into Part without creating elements. The insulation thicknesses of the
// roof, wall and floor stay text, while most other fields become numbers or flags.
void ReadRdSAPBuildingPart(const QString& Namespace, const XmlElement& Element,
                           TrdSAPBuildingPart& Part, SapXmlImportContext& Context) {
    const XmlElement& e = Element;
    const QString& ns = Namespace;
    Part.ConstructionAgeBand = AgeBandFromXmlText(Optional(e, ns, u"Construction-Age-Band"));
    Part.BuildingPartNumber = WholeChild(e, ns, u"Building-Part-Number");
    Part.Identifier = Optional(e, ns, u"Identifier");
    Part.FlatRoofInsulationThickness = Optional(e, ns, u"Flat-Roof-Insulation-Thickness");
    Part.RoofConstruction = WholeChild(e, ns, u"Roof-Construction");
    Part.RoofInsulationLocation = Optional(e, ns, u"Roof-Insulation-Location");
    Part.RoofInsulationThickness = Optional(e, ns, u"Roof-Insulation-Thickness");
    Part.RoofUvalue = RealChild(e, ns, u"Roof-U-Value");
    // Derived from the value, so a U-value of 0 counts as unknown; the wall and floor flags below
    // follow the same rule.
    Part.RoofUvalueKnown = Part.RoofUvalue > 0;
    Part.WallConstruction = WholeChild(e, ns, u"Wall-Construction");
    Part.WallInsulationType = TruncFromXmlText(Optional(e, ns, u"Wall-Insulation-Type"), true);
    Part.WallThicknessMeasured = YesFromXmlText(Optional(e, ns, u"Wall-Thickness-Measured"));
    Part.mmWallThickness = TruncFromXmlText(Optional(e, ns, u"Wall-Thickness"), true);
    Part.WallDryLined = YesFromXmlText(Optional(e, ns, u"Wall-Dry-Lined"));
    Part.WallUvalue = RealChild(e, ns, u"Wall-U-Value");
    Part.WallUvalueKnown = Part.WallUvalue > 0;
    Part.WallInsulationThickness = Optional(e, ns, u"Wall-Insulation-Thickness");
    Part.FloorHeatLoss = WholeChild(e, ns, u"Floor-Heat-Loss");
    Part.FloorInsulationThickness = Optional(e, ns, u"Floor-Insulation-Thickness");
    Part.FloorUvalue = RealChild(e, ns, u"Floor-U-Value");
    Part.FloorUvalueKnown = Part.FloorUvalue > 0;

    if (const XmlElement* floors = FindChild(&e, ns, u"SAP-Floor-Dimensions")) {
        for (const XmlElement* item = floors->firstChild(); item; item = item->nextSibling()) {
            Context.countItem();
            auto floor = std::make_unique<TrdSAPFloorDimension>();
            floor->Floor = TruncFromXmlText(Optional(*item, ns, u"Floor"), false);
            floor->FloorConstruction = WholeChild(*item, ns, u"Floor-Construction");
            floor->FloorInsulation =
                TruncFromXmlText(Optional(*item, ns, u"Floor-Insulation"), true);
            floor->HeatLossPerimeter = RealChild(*item, ns, u"Heat-Loss-Perimeter");
            floor->TotalFloorArea = RealChild(*item, ns, u"Total-Floor-Area");
            floor->RoomHeight = RealChild(*item, ns, u"Room-Height");
            // Taken before the floor is moved into the list, because both the key and the error
            // text need it afterwards.
            const int number = floor->Floor;
            // The floor number is the key, so a repeated floor is refused and ends the import
            // instead of replacing the first. The padding makes text order follow number order:
            // "0002" comes before "0010", where plain "10" would come before "2".
            if (!Part.rdSAPFloorDimensions.add(IntToZeroPadded(number, 4), std::move(floor))
                     .added())
                throw SapXmlImportError(
                    QStringLiteral("Building part %1 has the floor %2 twice")
                        .arg(QString::number(Part.BuildingPartNumber), QString::number(number)));
        }
    }
    // Rooms are keyed by their position in the file, starting at "0000", so unlike floors they
    // cannot collide with one another.
    if (const XmlElement* rooms = FindChild(&e, ns, u"SAP-Room-In-Roof")) {
        int position = 0;
        for (const XmlElement* item = rooms->firstChild(); item; item = item->nextSibling()) {
            Context.countItem();
            auto room = std::make_unique<TrdSAPRoomInRoof>();
            room->FloorArea = RealChild(*item, ns, u"Floor-Area");
            // Both this and the thickness below must be whole numbers; other text ends the import,
            // whereas the roof insulation thickness of the part itself is kept as text.
            room->Insulation =
                StrictWholeOrFail(ReadChildText(item, ns, u"Insulation", false), u"Insulation");
            room->RoofInsulationThickness =
                StrictWholeOrFail(ReadChildText(item, ns, u"Roof-Insulation-Thickness", false),
                                  u"Roof-Insulation-Thickness");
            room->ConstructionAgeBand =
                AgeBandFromXmlText(Optional(*item, ns, u"Construction-Age-Band"));
            room->RoofRoomConnected = YesFromXmlText(Optional(*item, ns, u"Roof-Room-Connected"));
            Part.rdSAPRoomInRoofs.add(IntToZeroPadded(position++, 4), std::move(room));
        }
    }
}
