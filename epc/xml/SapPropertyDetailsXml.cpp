/*
 * Turns a dwelling model into the children of "SAP-Property-Details", working in two stages. The
 * Sap...Of functions first pick values out of the dwelling's element list, tables and flags into
 * plain field structs, and the Transfer functions then put those structs on the XML io.
 * PropertyDetailsWriter fixes the element order, so the sequence of its calls is the sequence in
 * the document. Its register, schema variant and SAP version decide which elements appear and
 * where some values come from. Exposed floors get no roof or wall entry; ExposedFloors gathers
 * them so that storey rows can carry their heat loss.
 */
#include "epc/xml/SapPropertyDetailsXml.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "epc/xml/SapEnergySourceXml.h"
#include "epc/xml/SapFabricFields.h"
#include "epc/xml/SapHeatingXml.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/ThermalBridgeJunction.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapJunctionLookups.h"
#include "sapmodel/lookups/SapXmlCodeMaps.h"
#include "sapmodel/openings/TGlassElementV98.h"

#include <algorithm>
#include <vector>

namespace {

using E = ElementTypes;

// A party ceiling counts as a roof here, and SapRoofsOf then sets it apart by its type code.
bool IsRoof(const TElement& Element) {
    return IsOfType(Element, {E::id_PitchedRoofsInsuBetweenJoist, E::id_FlatRoofz,
                              E::id_PitchedRoofsIntegratedInsulation,
                              E::id_PitchedRoofsInsuBetweenRafters, E::id_PartyCeiling});
}

// Party and internal walls are included although they are not exposed. A type added here gets wall
// type 2 in SapWallsOf unless it is given its own case there.
bool IsWall(const TElement& Element) {
    return IsOfType(Element, {E::id_ExposedWall, E::id_Skillingzz, E::id_BasementWallV98SAP,
                              E::id_PartyWall, E::id_InternalWall});
}

// The description of an element, none when it is blank.
std::optional<QString> DescriptionOf(const TElement& Element) {
    // Trimming serves the test alone; a description with some text is returned with its outer
    // blanks kept.
    if (Element.Description.trimmed().isEmpty())
        return std::nullopt;
    return Element.Description;
}

// Northern Ireland's document of a SAP 2009 dwelling, which keeps the SAP 2009 vocabulary.
bool IsNorthernIrelandSap2009(const TSAP_V99_Dwelling& d, LodgementRegister Register) {
    // Both conditions must hold: a SAP 2012 dwelling in Northern Ireland is treated like the other
    // registers wherever this is asked.
    return Register == LodgementRegister::NorthernIreland && !IsSap2012OrLater(d.getSAPVersion());
}

// The exposed floors over the storeys, carried from one storey row to the next: the heat-loss
// area and its mean U-value. The exposed floors of storey 0 and below start it.
class ExposedFloors {
public:
    // Holds a reference to the list and one flag per element, so the list must outlive this object
    // and keep its size and order while it is in use.
    explicit ExposedFloors(const ElementList& Elements)
        : m_elements(Elements), m_held(static_cast<std::size_t>(Elements.count()), false) {
        double ua = 0;
        for (int i = 0; i < Elements.count(); ++i) {
            const TElement& e = *Elements.object(i);
            // Storey 0 and below never get their own turn in the user-defined rows for storeys 1
            // to 3, so their exposed floors are gathered up front and leave with the first row
            // written.
            if (e.ElementType == E::id_ExposedFloor && e.RelativeStory < 1)
                Hold(i, ua);
        }
        m_u = Over(ua, m_area);
    }

    // Adds the exposed floors over Storey; one the area holds already (storey 0 before the first
    // row) is not added again.
    void FoldIn(int Storey) {
        // Area times mean U-value gives back the running sum of area times U, so new floors can be
        // added and the mean taken afresh. Holding 10 at 0.2 and adding 30 at 0.4 gives 2 + 12 =
        // 14 over 40, a mean of 0.35.
        double ua = m_area * m_u;
        for (int i = 0; i < m_elements.count(); ++i) {
            const TElement& e = *m_elements.object(i);
            if (e.ElementType == E::id_ExposedFloor && e.RelativeStory == Storey && !Holds(i))
                Hold(i, ua);
        }
        m_u = Over(ua, m_area);
    }
    // The storey row took them.
    void Written() {
        // The mean can stay as it is: the next FoldIn multiplies it by this zero area, so nothing
        // of the old sum comes back. The flags must go with the area, or floors already written
        // would still count as held.
        m_area = 0;
        std::fill(m_held.begin(), m_held.end(), false);
    }

    double Area() const { return m_area; }
    double Uvalue() const { return m_u; }
    // Whether the area holds the element at Index of the list.
    bool Holds(int Index) const { return m_held[static_cast<std::size_t>(Index)]; }

private:
    // Adds to the area and to the caller's sum but leaves the mean out of date, so the caller must
    // divide the sum by the area once its loop is done.
    void Hold(int Index, double& Ua) {
        const TElement& e = *m_elements.object(Index);
        m_area += e.getGrossArea();
        Ua += e.getGrossArea() * e.getUvalue();
        m_held[static_cast<std::size_t>(Index)] = true;
    }

    const ElementList& m_elements;
    std::vector<bool> m_held;
    double m_area = 0;
    double m_u = 0;
};

// A storey row: floor type 4 for a party floor, which has no kappa value from below.
SapFloorDimensionFields StoreyRow(int Storey, bool Party, double Area, double Height,
                                  const ExposedFloors& Exposed, double Kappa,
                                  double KappaFromBelow) {
    // Reads the exposed floors as they stand, so the caller folds in the storey before this call
    // and calls Written after it.
    SapFloorDimensionFields f;
    f.Storey = Storey;
    f.FloorType = Party ? 4 : 3;
    f.TotalFloorArea = Area;
    f.StoreyHeight = Height;
    f.HeatLossArea = Exposed.Area();
    f.UValue = Exposed.Uvalue();
    f.KappaValue = Kappa;
    // For a party floor the field is left unset rather than set to zero.
    if (!Party)
        f.KappaValueFromBelow = KappaFromBelow;
    return f;
}

// The storey height of a party or internal floor by its relative storey: the first to third
// storeys' heights, the fourth storey's of the value store, the first storey's for any other.
double StoreyHeightOf(const TSAP_V99_Dwelling& d, int RelativeStorey) {
    // The table entry is the storey plus 4, as in the user-defined rows of SapFloorDimensionsOf:
    // storey 2 takes entry 6. Ground level, negative storeys and storeys above 4 fall to the
    // default along with storey 1.
    switch (RelativeStorey) {
    case 2:
        return d.zRoomHeightV98[6];
    case 3:
        return d.zRoomHeightV98[7];
    case 4:
        return d.getAR(RealValue::FourthStoreyHeight);
    default:
        return d.zRoomHeightV98[5];
    }
}

// The writer of "SAP-Property-Details": the frame in document order, each group a method.
class PropertyDetailsWriter {
public:
    // Keeps references to the io and the dwelling, so both must live as long as the writer.
    PropertyDetailsWriter(XmlWritingIo& Io, TSAP_V99_Dwelling& Dwelling, LodgementRegister Register,
                          int ConstructionYear, LodgementSchema Schema)
        : io(Io), d(Dwelling), m_register(Register), m_year(ConstructionYear), m_schema(Schema),
          v(SapDetailsVariantOf(Schema)) {}

    void Run() {
        const bool sap2012 = IsSap2012OrLater(d.getSAPVersion());
        // The dwelling's own house type needs all three: a schema variant that allows it, SAP 2012
        // or later, and a register other than Northern Ireland. Otherwise the static EPC record
        // supplies it.
        const bool ownHouseType = v.HouseTypeOfSap2012Dwelling && sap2012 &&
                                  m_register != LodgementRegister::NorthernIreland;
        // Property type, built form and flat level are all worked out from this one string, so
        // they cannot contradict each other by coming from different sources.
        const QString& houseType = ownHouseType ? d.HouseType : d.StaticEPCRecord.HouseType;
        io.integer(u"Property-Type", DwellingTypeToPropertyType(houseType));
        const int builtForm = DwellingTypeToBuiltForm(houseType);
        // A result of -1 means the house type has no built form to report, and the element is left
        // out rather than written with -1.
        if (builtForm != -1)
            io.integer(u"Built-Form", builtForm);
        io.fixed(u"Living-Area", d.LivingArea, 2);
        io.integer(u"Orientation", OrientationToXML(d.BuildingFaces));
        io.integer(u"Conservatory-Type", d.SeparatedConservatoryWithFixedHeater ? 3 : 1);
        // Value 1 stands for no and 2 for yes; every other value, 0 included, is written as
        // unknown.
        io.text(u"Is-In-Smoke-Control-Area", d.IntSmokelessArea == 1   ? QStringLiteral("false")
                                             : d.IntSmokelessArea == 2 ? QStringLiteral("true")
                                                                       : QStringLiteral("unknown"));
        // The level also decides whether there is a flat group at all: -1 leaves out the whole
        // group, the neighbour counts included.
        const int level = DwellingTypeToFlatLevel(houseType);
        if (level != -1)
            io.group(u"SAP-Flat-Details", [&] {
                io.integer(u"Level", level);
                if (v.ScottishFlatNeighbours && m_register == LodgementRegister::Scotland) {
                    io.integer(u"Number-Of-Dwellings-Below", d.getAI(IntValue::DwellingsBelow));
                    io.integer(u"Number-Of-Dwellings-Above", d.getAI(IntValue::DwellingsAbove));
                }
            });
        io.fixed(u"Additional-Allowable-Electricity-Generation", d.ZCBox6, 2);
        io.group(u"SAP-Heating", [&] { Heating(); });
        io.group(u"SAP-Energy-Source", [&] { EnergySource(); });
        io.group(u"SAP-Building-Parts", [&] { BuildingPart(); });
        io.group(u"SAP-Opening-Types", [&] { OpeningTypes(); });
        io.group(u"SAP-Ventilation", [&] { Ventilation(); });
        if (HasSapSpecialFeatures(d))
            io.group(u"SAP-Special-Features", [&] { SpecialFeatures(); });
        // The element appears only for low water use; there is no counterpart value for a dwelling
        // without it.
        if (d.getAB(BoolValue::LowWaterUse))
            io.text(u"Design-Water-Use", QStringLiteral("1"));
        if (d.DwellingHasFixedAirConditioning)
            io.group(u"SAP-Cooling", [&] { Cooling(); });
    }

private:
    void Heating() { WriteSapHeating(io, d, m_register, m_schema); }
    void EnergySource() { WriteSapEnergySource(io, d, m_register, m_schema); }
    void Ventilation() { WriteSapVentilation(io, d, m_register, m_schema); }
    void SpecialFeatures() { WriteSapSpecialFeatures(io, d, m_schema); }
    void Cooling() { WriteSapCooling(io, d); }

    void BuildingPart();
    void OpeningTypes();

    XmlWritingIo& io;
    // Not const, because writing the heating changes the dwelling.
    TSAP_V99_Dwelling& d;
    LodgementRegister m_register;
    int m_year;
    LodgementSchema m_schema;
    const SapDetailsVariant& v;
};

void PropertyDetailsWriter::BuildingPart() {
    io.group(u"SAP-Building-Part", [&] {
        io.integer(u"Building-Part-Number", 1);
        io.text(u"Identifier", d.BuildingDescription, XmlTrim::Yes);
        io.integer(u"Construction-Year", m_year);
        io.integer(u"Overshading", d.getAverageGlassOvershadingXML());
        io.group(u"SAP-Openings", [&] {
            // The returned vector lives until the loop ends, so binding its elements by reference
            // is sound. The opening types are later built by the same walk over the elements,
            // which keeps the two lists in step.
            for (SapOpeningFields& f : SapOpeningsOf(d, m_register, v.RooflightPitch))
                TransferSapOpening(io, f);
        });
        // The roof group is skipped when there are no roofs, while the openings, floor and wall
        // groups are opened whatever they hold.
        if (std::vector<SapRoofFields> roofs = SapRoofsOf(d); !roofs.empty())
            io.group(u"SAP-Roofs", [&] {
                for (SapRoofFields& f : roofs)
                    TransferSapRoof(io, f);
            });
        io.group(u"SAP-Floor-Dimensions", [&] {
            for (SapFloorDimensionFields& f : SapFloorDimensionsOf(d, m_schema))
                TransferSapFloorDimension(io, f);
        });
        // Worked out before anything is written for it, so the message for code 3 comes up ahead
        // of the bridges' own elements.
        SapThermalBridgesFields bridges = SapThermalBridgesOf(d, m_register, m_schema);
        if (bridges.Code == 3)
            ShowMessage({MessageKind::Plain, {}, QStringLiteral("Thermal-Bridge-Code")});
        TransferSapThermalBridges(io, bridges);
        io.group(u"SAP-Walls", [&] {
            for (SapWallFields& f : SapWallsOf(d))
                TransferSapWall(io, f);
        });
        // The same flag makes SapFloorDimensionsOf build its storey rows from the floor tables
        // with kappa values of zero; the parameter written here then speaks for the thermal mass.
        if (d.getAB(BoolValue::UserDefinedThermalMass))
            io.fixed(u"Thermal-Mass-Parameter", d.OverheatingTMP, 2);
    });
}

void PropertyDetailsWriter::OpeningTypes() {
    for (SapOpeningTypeFields& f : SapOpeningTypesOf(d, v.UValueForEverySource))
        TransferSapOpeningType(io, f);
}

} // namespace

std::vector<SapOpeningFields> SapOpeningsOf(const TSAP_V99_Dwelling& Dwelling,
                                            LodgementRegister Register, bool RooflightPitch) {
    const TSAP_V99_Dwelling& d = Dwelling;
    // Affects the pitch alone; the change of orientation for a roof light without a pitch still
    // applies to these documents.
    const bool pitchLeftOut = IsNorthernIrelandSap2009(d, Register);
    std::vector<SapOpeningFields> openings;
    ForEachOpening(*d.ElementCollection, [&](int I, const TElement& Element, int J,
                                             const TGlassElementV98& Glazing) {
        SapOpeningFields f = SapOpeningFieldsOf(I, Element, J, Glazing, d.BuildingFaces);
        if (RooflightPitch && Glazing.WindowRooflightDoorElement ==
                                  WindowRooflightDoorElements::id_RLightDblUnder70) {
            // A pitched roof light without its pitch is taken as horizontal.
            if (Glazing.RooflightPitch <= 0)
                f.Orientation = 9;
            // Assigned even when it is zero or less, so such a roof light carries both orientation
            // 9 and its pitch as entered.
            if (!pitchLeftOut)
                f.Pitch = Glazing.RooflightPitch;
        }
        openings.push_back(std::move(f));
    });
    return openings;
}

std::vector<SapOpeningTypeFields> SapOpeningTypesOf(const TSAP_V99_Dwelling& Dwelling,
                                                    bool UValueForEverySource) {
    const OpeningTypeRules rules{UValueForEverySource, true, Dwelling.V98SAPType};
    std::vector<SapOpeningTypeFields> types;
    // Adds exactly one entry per opening without merging equal types, in the order in which
    // SapOpeningsOf visits them. A filter added to one function must be added to the other.
    ForEachOpening(*Dwelling.ElementCollection,
                   [&](int I, const TElement& Element, int J, const TGlassElementV98& Glazing) {
                       types.push_back(SapOpeningTypeFieldsOf(I, Element, J, Glazing, rules));
                   });
    return types;
}

std::vector<SapRoofFields> SapRoofsOf(const TSAP_V99_Dwelling& Dwelling) {
    const ElementList& elements = *Dwelling.ElementCollection;
    std::vector<SapRoofFields> roofs;
    for (int i = 0; i < elements.count(); ++i) {
        const TElement& e = *elements.object(i);
        // The index passed on for the name is the position in the whole element list, not among
        // the roofs, so skipped elements leave gaps in it.
        if (IsRoof(e))
            roofs.push_back({ElementXmlName(i, e), DescriptionOf(e),
                             e.ElementType == E::id_PartyCeiling ? 4 : 2, e.getGrossArea(),
                             e.getUvalue(), e.HeatCap});
    }
    return roofs;
}

std::vector<SapWallFields> SapWallsOf(const TSAP_V99_Dwelling& Dwelling) {
    const ElementList& elements = *Dwelling.ElementCollection;
    std::vector<SapWallFields> walls;
    for (int i = 0; i < elements.count(); ++i) {
        const TElement& e = *elements.object(i);
        if (!IsWall(e))
            continue;
        // The last case covers exposed walls and id_Skillingzz, the two types IsWall admits that
        // are not named here.
        const int type = e.ElementType == E::id_BasementWallV98SAP ? 1
                         : e.ElementType == E::id_PartyWall        ? 4
                         : e.ElementType == E::id_InternalWall     ? 5
                                                                   : 2;
        walls.push_back({ElementXmlName(i, e), DescriptionOf(e), type, e.getGrossArea(),
                         e.getUvalue(), e.CurtainWall, e.HeatCap});
    }
    return walls;
}

std::vector<SapFloorDimensionFields> SapFloorDimensionsOf(const TSAP_V99_Dwelling& Dwelling,
                                                          LodgementSchema Schema) {
    const TSAP_V99_Dwelling& d = Dwelling;
    const SapDetailsVariant& v = SapDetailsVariantOf(Schema);
    const ElementList& elements = *d.ElementCollection;
    std::vector<SapFloorDimensionFields> rows;
    // The floor tables run from the basement (1) through the two ground floors (2, 3) and the
    // exposed floor (4) to the first, second and third storeys (5 to 7).
    for (int i = 0; i < elements.count(); ++i) {
        // This pass runs over the whole list first, so the ground and basement rows come before
        // the storey rows however the elements are ordered.
        const TElement& e = *elements.object(i);
        const bool ground = e.ElementType == E::id_GroundFloor;
        if (!ground && e.ElementType != E::id_BasementFloorV98SAP)
            continue;
        SapFloorDimensionFields f;
        f.Storey = ground ? 0 : -1;
        f.Description = DescriptionOf(e);
        f.FloorType = ground ? 2 : 1;
        f.TotalFloorArea = e.getGrossArea();
        // The gross area tells the two ground floors apart. With 50 in entry 2, a ground floor of
        // exactly 50 takes height entry 2, and one of 30 takes entry 3. A basement floor takes
        // entry 1 without a comparison.
        f.StoreyHeight = !ground                                  ? d.zRoomHeightV98[1]
                         : e.getGrossArea() == d.zFloorAreaV98[2] ? d.zRoomHeightV98[2]
                                                                  : d.zRoomHeightV98[3];
        f.HeatLossArea = e.getGrossArea();
        f.UValue = e.getUvalue();
        f.KappaValue = e.HeatCap;
        rows.push_back(f);
    }

    // Shared by the storey rows of either branch below; each row empties it, so its content
    // depends on the order in which rows are made.
    ExposedFloors exposed(elements);
    // With a user-defined thermal mass the storey rows come from the floor tables and the party
    // flags, not from the party and internal floor elements.
    if (d.getAB(BoolValue::UserDefinedThermalMass)) {
        constexpr int kPartyFlags[] = {BoolValue::FirstFloorPartyFloor,
                                       BoolValue::SecondFloorPartyFloor,
                                       BoolValue::ThirdFloorPartyFloor};
        for (int storey = 1; storey <= 3; ++storey) {
            // Storeys 1 to 3 sit in entries 5 to 7 of both the area and the height table, while
            // the party flags count from 0: storey 2 reads entry 6 and flag 1.
            const double area = d.zFloorAreaV98[storey + 4];
            // A storey without area gets no row and does not call Written, so what is held from
            // below waits for the next storey that has one.
            if (!(area > 0))
                continue;
            exposed.FoldIn(storey);
            rows.push_back(StoreyRow(storey, d.getAB(kPartyFlags[storey - 1]), area,
                                     d.zRoomHeightV98[storey + 4], exposed, 0, 0));
            exposed.Written();
        }
        if (d.getAR(RealValue::FourthStoreyFloorArea) > 0) {
            // The storey number is a stored value, not a fixed 4, since this row may stand for a
            // higher floor; the exposed floors are matched against that number.
            const int storey = d.getAI(IntValue::FourthOrHigherPartyFloorStorey);
            exposed.FoldIn(storey);
            rows.push_back(StoreyRow(storey, d.getAB(BoolValue::HigherPartyFloor),
                                     d.getAR(RealValue::FourthStoreyFloorArea),
                                     d.getAR(RealValue::FourthStoreyHeight), exposed, 0, 0));
            exposed.Written();
        }
        // Returning here keeps the element rows below from being added on top of the table rows.
        return rows;
    }
    for (int i = 0; i < elements.count(); ++i) {
        const TElement& e = *elements.object(i);
        const bool exposedFloor = e.ElementType == E::id_ExposedFloor;
        if (!IsOfType(e, {E::id_PartyFloor, E::id_InternalFloor}) &&
            !(exposedFloor && v.ExposedFloorRows))
            continue;
        // Stays zero for floors that are not internal and for an internal floor whose linked
        // element is not found.
        double fromBelow = 0;
        if (e.ElementType == E::id_InternalFloor)
            if (const TElement* below = d.getElementByGUID(e.LinkedGUID))
                fromBelow = below->HeatCap;
        // Must come before the area is worked out, since it is what makes an exposed floor in this
        // row count as held.
        exposed.FoldIn(e.RelativeStory);
        double area = e.getGrossArea();
        // An exposed floor the heat-loss area already holds is not counted a second time.
        if (v.ExposedFloorRows)
            area = exposed.Area() + (exposed.Holds(i) ? 0 : e.getGrossArea());
        rows.push_back(StoreyRow(e.RelativeStory, false, area, StoreyHeightOf(d, e.RelativeStory),
                                 exposed, e.HeatCap, fromBelow));
        exposed.Written();
    }
    return rows;
}

SapThermalBridgesFields SapThermalBridgesOf(const TSAP_V99_Dwelling& Dwelling,
                                            LodgementRegister Register, LodgementSchema Schema) {
    const TSAP_V99_Dwelling& d = Dwelling;
    const int junctions = d.getNumberOfThermalBridges();
    SapThermalBridgesFields f;
    // The first match wins. Three junctions with a user-specified Htb give 5 even if a y-value was
    // entered too; the same Htb without junctions gives 4. Junctions without a user-specified Htb
    // do not lead to 5.
    f.Code = junctions > 0 && d.UserSpecifiedHtb                                        ? 5
             : d.EnterThermalBridgingYvalue || d.UserSpecifiedHtb                       ? 4
             : d.AllDetailsAreRobust == AllDetailsAreRobustType::id_AllDetailsAreRobust ? 3
                                                                                        : 1;
    if (f.Code == 4) {
        // A total Htb without junctions is spread over the exposed surface to make a y-value: 12
        // over an area of 240 gives 0.05. It takes precedence over an entered y-value when both
        // are set.
        f.UserDefinedYValue = junctions == 0 && d.UserSpecifiedHtb
                                  ? Over(d.UserSpecifiedHtbValue, d.TotalExposedSurfaceArea)
                                  : d.ThermalBridgingYvalue;
        f.CalculationReference = d.UserDefinedYCalcRef;
    }
    // From here on the code is 5, so there is at least one junction to read; the other codes
    // return with an empty junction list.
    if (f.Code != 5)
        return f;
    const bool schema15 = SapDetailsVariantOf(Schema).JunctionTypeCodes;
    const bool typeCodes = schema15 || IsNorthernIrelandSap2009(d, Register);
    // Junctions are numbered from 1, so the last one is the count itself.
    for (int n = 1; n <= junctions; ++n) {
        ThermalBridgeJunction junction;
        const QString code = d.getNthThermalBridge(n, junction);
        // The product serves only as a test, and the length is written unmultiplied. A length of 5
        // with a value of 0 is dropped in schema 15 but kept otherwise, and a negative value is
        // dropped in schema 15 too.
        const double listed =
            schema15 ? junction.JunctionLength * junction.Achived : junction.JunctionLength;
        if (code.isEmpty() || !(listed > 0))
            continue;
        // Type codes are used for schema 15 under every register, as well as for Northern
        // Ireland's SAP 2009 documents.
        f.Junctions.push_back({typeCodes ? ThermalBridgeTypeToXML(code) : JunctionCodeIfKnown(code),
                               junction.JunctionLength, junction.Achived,
                               junction.XMLSourceOfValue});
    }
    return f;
}

void WriteSapPropertyDetails(XmlWritingIo& Io, TSAP_V99_Dwelling& Dwelling,
                             LodgementRegister Register, int ConstructionYear,
                             LodgementSchema Schema) {
    // The writer is a temporary that lasts for this one call, so the references it keeps stay
    // valid throughout Run.
    PropertyDetailsWriter(Io, Dwelling, Register, ConstructionYear, Schema).Run();
}
