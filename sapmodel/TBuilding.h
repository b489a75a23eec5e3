#pragma once

#include "core/text/StringList.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/fabric/TElement.h"

#include <QString>

#include <array>
#include <memory>

class MultipleDwellingMember;
class TDwelling;
class TSAP_V98_Dwelling;
class TSAP_V99_Dwelling;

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

    // Which dwelling class this building is. The dwelling classes live in the libraries above
    // this one and override these; the base (a group, or a building of no dwelling class) is
    // none of them. A SAP 2009/2012 dwelling is also a SAP 2005 dwelling, its base class.
    virtual TDwelling* asSap970Dwelling() { return nullptr; }
    virtual TSAP_V98_Dwelling* asSap2005Dwelling() { return nullptr; }
    virtual TSAP_V99_Dwelling* asSap2012Dwelling() { return nullptr; }
    // The dwelling of a calculation kind: 0 the dwelling itself, otherwise its notional
    // sub-dwelling of that kind (1 target, 2 ratings, ... as each generation numbers them), or
    // none when it has no such sub-dwelling. The base has none of any kind.
    virtual TBuilding* subDwellingOfKind(int kind) {
        (void)kind;
        return nullptr;
    }
    // The results that a multiple-dwelling group reads of a SAP 2005 or SAP 2009/2012 dwelling
    // (sapmodel/project/MultipleDwellingMember.h); none for the other kinds.
    virtual MultipleDwellingMember* asMultipleDwellingMember() { return nullptr; }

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
