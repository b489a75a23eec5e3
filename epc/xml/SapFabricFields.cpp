/*
 * Turns the glazed parts of a dwelling's elements into the plain field records behind the opening
 * and opening-type groups of the lodgement documents. ForEachOpening hands out an element and an
 * opening with their list positions, and the same positions must be passed on to the field
 * builders, because the names are composed from them. An opening refers to its type and its
 * element by these composed names, so a change to one name format must be made wherever that name
 * is used. What differs between schemas comes in through OpeningTypeRules.
 */
#include "epc/xml/SapFabricFields.h"

#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"

namespace {

// The opening type code of the kind of opening.
int OpeningTypeCode(WindowRooflightDoorElements Kind) {
    using K = WindowRooflightDoorElements;
    switch (Kind) {
    case K::id_SolidDoor:
        return 1;
    case K::id_HalfGlazedDoor:
        return 2;
    case K::id_RLightDblUnder70:
    case K::id_RLightDblOver70:
        return 5;
    default:
        return 4;
    }
}

} // namespace

bool IsOfType(const TElement& Element, std::initializer_list<ElementTypes> Types) {
    for (ElementTypes t : Types)
        if (Element.ElementType == t)
            return true;
    return false;
}

void ForEachOpening(
    const ElementList& Elements,
    const std::function<void(int I, const TElement&, int J, const TGlassElementV98&)>& Visit) {
    for (int i = 0; i < Elements.count(); ++i) {
        const TElement& element = *Elements.object(i);
        if (!element.GlassCollection)
            continue;
        // Entries for which v98() gives null are passed over but still counted: with such an entry
        // at 0, the first opening visited has j = 1.
        for (int j = 0; j < element.GlassCollection->count(); ++j)
            if (const TGlassElementV98* glazing = element.GlassCollection->object(j)->v98())
                Visit(i, element, j, *glazing);
    }
}

QString ElementXmlName(int I, const TElement& Element) {
    return QStringLiteral("%1 %2").arg(I).arg(Element.Description);
}

QString OpeningXmlName(int I, const TElement& Element, int J, const TGlassElementV98& Glazing) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(I)
        .arg(J)
        .arg(Glazing.Description, Element.Description);
}

SapOpeningFields SapOpeningFieldsOf(int I, const TElement& Element, int J,
                                    const TGlassElementV98& Glazing, Orientations BuildingFaces) {
    SapOpeningFields f;
    f.Name = OpeningXmlName(I, Element, J, Glazing);
    f.Type = f.Name;
    f.Location = ElementXmlName(I, Element);
    const Orientations compass = CompassOrientation(Glazing.FaceOfBuilding, BuildingFaces);
    // Apart from the two special cases the enumerator's integer is itself the code, so renumbering
    // Orientations would change the documents.
    f.Orientation = compass == Orientations::id_EW           ? 0
                    : compass == Orientations::id_Horizontal ? 9
                                                             : static_cast<int>(compass);
    f.Width = Glazing.getmmWindowWidth(true) / 1000.0;
    f.Height = Glazing.getmmWindowHeight(true) / 1000.0;
    return f;
}

SapOpeningTypeFields SapOpeningTypeFieldsOf(int I, const TElement& Element, int J,
                                            const TGlassElementV98& Glazing,
                                            const OpeningTypeRules& Rules) {
    using S = SourcesOfGlassUvalue;
    const S source = Glazing.getSourceOfGlassUvalue();
    const WindowRooflightDoorElements kind = Glazing.WindowRooflightDoorElement;
    SapOpeningTypeFields f;
    f.Name = OpeningXmlName(I, Element, J, Glazing);
    f.DataSource = source == S::id_ManufactureDeclaired_SourceOfGlassUvalue ? 2
                   : source == S::id_BFRC_SourceOfGlassUvalue               ? 4
                                                                            : 3;
    f.Type = OpeningTypeCode(kind);
    f.GlazingType = Glazing.getXMLGlazingTypeCodez();
    const bool table = source == S::id_Table6e_SourceOfGlassUvalue;
    // Gap and gas filling describe a Table 6e glazing type numbered above 1; for others both
    // fields stay as constructed.
    if (table && static_cast<int>(Glazing.NewGlassElementType) > 1) {
        const GlassSpaces gap = Glazing.getAirGapCode();
        f.GlazingGap = gap == GlassSpaces::id_6mm ? 1 : gap == GlassSpaces::id_12mm ? 2 : 3;
        f.IsArgonFilled = Glazing.getIsArgonFilled();
    }
    if (table && IsWindowOrRooflight(kind))
        f.FrameType = Glazing.getXMLFrameTypeCode();
    if (IsWindowOrRooflight(kind)) {
        f.SolarTransmittance =
            Glazing.getTransmittanceFactors(TransmittanceTypes::id_SolarTransmittanceType);
        // A BFRC value rates the whole window with its frame, so no separate frame factor goes
        // with it.
        if (source != S::id_BFRC_SourceOfGlassUvalue)
            f.FrameFactor = Glazing.getFrameFactor(TransmittanceTypes::id_SolarTransmittanceType,
                                                   Element.CurtainWall, Rules.CalculationKind,
                                                   Rules.Sap2009Rules);
    }
    // Without UValueForEverySource a Table 6e opening gets no U-value here, and its glazing type,
    // gap and frame type describe it instead.
    if (Rules.UValueForEverySource || !table)
        f.UValue = Glazing.getGlassFactoredUvalue(false);
    return f;
}
