#pragma once

#include "core/text/StringList.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/fabric/GlassElementRef.h"
#include "uvalue/model/UvalueTypes.h"

#include <QString>

#include <memory>

// The glazing list of an element: (sort key, opening) pairs, sorted by the key the adding code
// supplies, duplicates accepted. It holds references to the openings and never frees an opening.
using GlassElementList = StringList<GlassElementRef>;

// One opaque fabric element of a dwelling (wall, roof, floor, skilling, vehicle door, basement,
// party or internal element) with the openings that sit in it. The element stores the area as
// entered, gross or net by the dwelling's choice at creation, and derives the other from its
// openings. The dwelling owns the element and the openings in its glazing list.
class TElement {
public:
    // The arguments in the order of the project file's element record. NewUvalueFactor carries
    // the thermal resistance Ru of an adjacent unheated space; Dummy is not stored. A NewGUID
    // that is blank after trimming gets a new GUID; any other is kept exactly as given.
    TElement(ElementTypes NewElementType, double NewUvalue, double NewArea, double NewUvalueFactor,
             double NewPerimeter, const QString& NewDescription, double NewCostPer,
             const QString& NewUvalueFileName, int NewDateStamp, int Dummy, int NewSortFall_id,
             bool NewElementAreasAreGross, bool NewCurtainWall,
             const QString& NewElementHeatCapConstruction, double NewHeatCap,
             int NewPartyWallTypeID, int NewRelativeStory, const QString& NewGUID,
             const QString& NewLinkedGUID);
    // Frees the glazing list; the openings stay alive.
    ~TElement();
    TElement(const TElement&) = delete;
    TElement& operator=(const TElement&) = delete;

    // Adds an opening to the glazing list under Key (the list does not take it over).
    void AddGlassElement(const QString& Key, TGlassElementV98* Opening);
    void AddGlassElement(const QString& Key, TGlassElementOld* Opening);
    // Position of Opening in the glazing list, or -1.
    int IndexOfGlassElement(const void* Opening) const;
    // Empties the glazing list (openings not freed).
    void ClearGlassElements();
    // Empties and frees the glazing list and sets it to none; nothing when it is none already.
    void FreeGlassElements();

    void ChangeDescription(const QString& Text) { Description = Text; }
    void SetUvalue(double Value) { PrivateUvalue = Value; }
    void SetArea(double Value) { zArea = Value; }
    void SetThermalResOfUnheatedSpace(double Value) { ThermalResOfUnheatedSpace = Value; }
    void SetPerimeter(double Value) { Perimeter = Value; }
    double getThermalResOfUnheatedSpace() const { return ThermalResOfUnheatedSpace; }
    double getUserEnteredArea() const { return zArea; }
    double getPerimeter() const { return Perimeter; }

    // The U-value as entered; 0 for the kinds that lose no heat (party floor and ceiling, the
    // internal kinds). A party wall keeps its U-value.
    double getUvalue() const;
    // 1 / (1/U + Ru) with U = getUvalue: U itself when Ru is 0, and 0 when U is 0 or less (an
    // element that loses no heat loses none next to an unheated space either).
    double getFactoredUvalue() const;
    // Sum of the areas of the openings in the glazing list.
    double GetOwnedGlazedArea() const;
    // The entered area less the openings when it was entered gross.
    double getNetArea() const;
    // The entered area plus the openings when it was entered net.
    double getGrossArea() const;
    double getUA() const;         // net area x U
    double getFactoredUA() const; // net area x factored U
    double getHeatCapA() const;   // net area x HeatCap
    double getTotalCost() const;  // net area x CostPer
    // Display name of the element type.
    QString getElementName() const;
    bool isPartyElement() const;    // party wall, floor or ceiling
    bool isInternalElement() const; // internal wall, floor or ceiling
    bool isExposedSurfaceElement() const;
    // SAP 2005 worksheet box of the element: "30" roofs and skillings, "28" ground and exposed
    // floors, "29" exposed walls and the old semi-exposed kinds, else empty.
    QString getBoxNumber() const;
    // SAP 2005 checklist key feature: factored U below 0.28 for an exposed wall or skilling,
    // below 0.20 for a ground or exposed floor, below 0.16 for a roof.
    bool IsChecklistKeyFeature() const;
    // SAP 2009/2012 checklist key feature. Version 992: never for factored U of 0 or less; walls
    // and skillings below 0.18 in Wales and 0.15 elsewhere, roofs and floors below 0.13, party
    // walls below 0.2. Earlier versions: walls, skillings, party walls and floors below 0.2,
    // roofs below 0.13.
    bool IsChecklistKeyFeature99(int SAPVersion, Countries Country) const;
    // Notional element row by kind (1 to 9), -1 for the kinds without one.
    int GetPropNotiNum() const;

    ElementTypes ElementType = ElementTypes::id_UndefinedElementType;
    QString Quorv_DFAFileElementID;
    QString QuorvRoomID;
    QString QuorvAdjCondition;
    QString QuorvElementID;
    double QuorvAzimuth = 0;
    double QuorvSlope = 0;
    std::unique_ptr<GlassElementList> GlassCollection;
    QString Description;
    bool CurtainWall = false;
    int PartyWallTypeID = 0;
    int RelativeStory = 0;
    QString GUID;
    QString LinkedGUID;

private:
    double PrivateUvalue = 0;
    double zArea = 0;
    double ThermalResOfUnheatedSpace = 0;
    double Perimeter = 0;

public:
    int SortFall_id = 0;
    double CostPer = 0;
    QString UvalueFileName;
    QString UvalueTConstructionName;
    int zDateStamp = 0;
    bool ElementAreasAreGross = false;
    QString ElementHeatCapConstruction;
    double HeatCap = 0;
};
