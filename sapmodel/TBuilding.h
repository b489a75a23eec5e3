#pragma once

#include "core/StringList.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/fabric/TElement.h"

#include <QString>

#include <array>
#include <memory>

// The fabric elements of a dwelling under their sort keys; the list owns the elements.
using ElementList = StringList<TElement>;

// The common base of every building the project lists: the SAP 9.70, SAP 2005 and SAP 2009/2012
// dwellings and the multiple-dwelling group. It holds the name, kind, client and project texts,
// location, EPC identifiers and the list of fabric elements; each derived kind adds its data,
// creates its element list and calculates.
class TBuilding {
public:
    // Kind id_Dwelling, every other field empty, zero or false, and no element list.
    TBuilding() = default;
    // Frees the elements with their openings when a derived kind has not done so.
    virtual ~TBuilding();
    TBuilding(const TBuilding&) = delete;
    TBuilding& operator=(const TBuilding&) = delete;

    // Frees every element of ElementCollection together with the openings in its glazing list and
    // empties the list, which stays; nothing when there is no list.
    void ClearElementCollection();
    // True unless a window or rooflight of an element has a frame that is not metal; doors do not
    // count. True without elements.
    bool getAllFramesAreMetal() const;

    bool NeedsRecalc = false;
    QString BuildingDescription;
    // Written to project files by its number.
    BuildingTypes BuildingType = BuildingTypes::id_Dwelling;
    bool IsNewBuilding = false;
    Countries Country = Countries::id_England;
    int LocationInCountry = 0;
    int XMLSAPDataTypeInt = 0;
    bool ElementAreasAreGross = false;
    bool SoftLowE = false;
    std::array<QString, 6> BuildingClient;
    // The sixth line holds the post code.
    std::array<QString, 6> BuildingProjectStrs;
    QString BuildingProjectDate;
    QString BuildingProjectRef;
    QString HouseType;
    QString PlotNumber;
    QString ProjectAssessorCompanyRelatedPartDisclosure;
    QString UPRN;
    QString EPCReferenceNumber;
    QString MembershipNumber;
    int EPCLanguage_id = 0;
    Orientations BuildingFaces = Orientations::id_UndefinedOrientation;
    // Created and filled by the derived kinds; none until then.
    std::unique_ptr<ElementList> ElementCollection;
    QString ClientTel;
    QString ClientFax;
    QString ClientEmail;
    bool PostPrinout = false;
    bool emailPrinout = false;
    bool FaxPrinout = false;
    bool SAP_981 = false;
    bool PreApril1st2005z = false;
    bool CondensingBoilerExempt = false;
};
