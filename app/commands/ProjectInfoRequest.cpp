/*
 * Translates between the data model and the project information dialog for three targets: the
 * project, a single U-value construction and a building. For each target one function builds the
 * request, with the layout and the current values, and a partner stores the answer, so a field
 * added to one belongs in the other as well. List positions and stored numbers are converted on
 * the way, and a choice left empty either keeps the stored value or becomes 0. The representative,
 * adviser and local representative data belong to the project and are shared by its buildings.
 */
#include "app/commands/ProjectInfoRequest.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "uvalue/model/TConstruction.h"

#include <algorithm>

namespace {

// The project type, transaction type and building form are stored one above their list
// position, so a missing choice (-1) stores 0.
int StoredFromPosition(int Position) {
    // The requests subtract 1 again: a stored 3 is shown as position 2 and stored as 3, and a
    // stored 0 is shown as -1, no selection.
    return Position + 1;
}

// The region number of the answer; none chosen (-1) or a number outside the regions keeps the
// stored one.
UValueRegions RegionOf(int Answer, UValueRegions Stored) {
    // Takes the last region as the upper bound of the range, so a region added after it in the
    // enumeration has to replace it here or it would be rejected.
    constexpr int lastRegion = static_cast<int>(UValueRegions::id_Europe_UvalueRegion);
    return Answer >= 0 && Answer <= lastRegion ? static_cast<UValueRegions>(Answer) : Stored;
}

// The layout of the project and construction cases: the region box shown, every building
// control hidden.
ProjectInfoLayout RegionLayout() {
    ProjectInfoLayout layout;
    layout.Region = true;
    layout.SetAsDefault = true;
    return layout;
}

// The project-level representative, adviser and local representative fields.
void FillProjectContacts(const TUvalueAndSAPProject& Project, ProjectInfoValues& Values) {
    // The positions in these arrays are the only link between a value and its meaning.
    // StoreProjectContacts and the dialog use the same order, so a change has to be made in all of
    // them.
    Values.RepAndProduct = Project.ProjectRepAndProductData;
    Values.Advisor = {Project.TechAdvisorPrefix, Project.TechAdvisorName, Project.TechAdvisorPhone,
                      Project.TechAdvisorFax, Project.TechAdvisorEmail};
    Values.LocalRep = {Project.LocalRepName,     Project.LocalRepTitle, Project.LocalRepAdd1,
                       Project.LocalRepAdd2,     Project.LocalRepAdd3,  Project.LocalRepAdd4,
                       Project.LocalRepPostCode, Project.LocalRepPhone, Project.LocalRepFax,
                       Project.LocalRepMobile,   Project.LocalRepEmail, Project.LocalRepProduct,
                       Project.LocalRepQuantity};
}

// The reverse of FillProjectContacts. The answer replaces the contact fields as a whole, empty
// texts included.
void StoreProjectContacts(const ProjectInfoValues& Values, TUvalueAndSAPProject& Project) {
    Project.ProjectRepAndProductData = Values.RepAndProduct;
    const auto& a = Values.Advisor;
    Project.TechAdvisorPrefix = a[0];
    Project.TechAdvisorName = a[1];
    Project.TechAdvisorPhone = a[2];
    Project.TechAdvisorFax = a[3];
    Project.TechAdvisorEmail = a[4];
    const auto& r = Values.LocalRep;
    // Must list the fields in the order of FillProjectContacts and have at least as many entries
    // as LocalRep, since the loop below runs over the size of that array. Product and quantity are
    // the last two, at positions 11 and 12.
    QString* fields[] = {
        &Project.LocalRepName,     &Project.LocalRepTitle, &Project.LocalRepAdd1,
        &Project.LocalRepAdd2,     &Project.LocalRepAdd3,  &Project.LocalRepAdd4,
        &Project.LocalRepPostCode, &Project.LocalRepPhone, &Project.LocalRepFax,
        &Project.LocalRepMobile,   &Project.LocalRepEmail, &Project.LocalRepProduct,
        &Project.LocalRepQuantity};
    for (std::size_t i = 0; i < r.size(); ++i)
        *fields[i] = r[i];
}

// The dialog selects the country by this text and StoreBuildingInfo turns the text back with
// CountryFromName, so both directions depend on the same names.
QString CountryDisplayName(Countries Country) {
    return TableEntry(CountryNames, Country).toString();
}

// Chooses the country list by the dwelling's calculation version. The 2012 dwelling is tested
// first, and within it the version set on the object decides whether the list with Wales is used.
// A building that is neither a 2012 nor a 2005 dwelling gets the default list.
ProjectCountryList CountryListOf(TBuilding& Building) {
    if (TSAP_V99_Dwelling* v99 = Building.asSap2012Dwelling())
        return IsSap2012OrLater(v99->getSAPVersion()) ? ProjectCountryList::Sap2012WithWales
                                                      : ProjectCountryList::Sap2012;
    if (Building.asSap2005Dwelling())
        return ProjectCountryList::Sap2005;
    return ProjectCountryList::Default;
}

} // namespace

// Starts at entry 1 and leaves out entry 0, so list position 0 is transaction type 1 and position
// 4 is type 5. This matches the shift by one in BuildingInfoRequest and StoredFromPosition.
QStringList RdSapTransactionTypes() {
    QStringList types;
    for (int i = 1; i <= 5; ++i)
        types << TransactionTypeNames[static_cast<std::size_t>(i)].toString();
    return types;
}

QString JerseyNote() {
    return QStringLiteral(
        "Please note that this is a preliminary version of the Jersey Part 11 prior to "
        "publication of the 2004 Part 11 Document. Please contact Kivo to see if a more up to "
        "date version is available.");
}

// The project case has texts, contacts and a region but no building values, so those stay at the
// defaults of the request.
ProjectInfoRequest MainProjectInfoRequest(const TUvalueAndSAPProject& Project) {
    ProjectInfoRequest request;
    request.Layout = RegionLayout();
    request.Layout.Caption = QStringLiteral("Project Address");
    ProjectInfoValues& v = request.Values;
    v.Texts = ProjectTextsOf(Project);
    FillProjectContacts(Project, v);
    v.Region = static_cast<int>(Project.ProjectRegion);
    return request;
}

// Writes back exactly what MainProjectInfoRequest filled; the building values in the answer are
// ignored.
void StoreMainProjectInfo(const ProjectInfoValues& Answer, TUvalueAndSAPProject& Project) {
    const ProjectInfoTexts& t = Answer.Texts;
    Project.Client = t.client;
    Project.ProjectStrs = t.project;
    Project.ProjectDate = t.date;
    Project.ProjectRef = t.reference;
    Project.ClientPhone = t.phone;
    Project.ClientFax = t.fax;
    Project.ClientEmail = t.email;
    StoreProjectContacts(Answer, Project);
    // The present region is passed as the fallback, so an answer of -1 leaves it as it was.
    Project.ProjectRegion = RegionOf(Answer.Region, Project.ProjectRegion);
}

// A construction has its own client texts and region, separate from the project's. The project
// contacts are not loaded, as StoreConstructionInfo does not store them either.
ProjectInfoRequest ConstructionInfoRequest(const TConstruction& Construction) {
    ProjectInfoRequest request;
    request.Layout = RegionLayout();
    request.Layout.Inherit = true;
    ProjectInfoTexts& t = request.Values.Texts;
    t.client = Construction.ConstructionClient;
    t.project = Construction.ConstructionProjectStrs;
    t.date = Construction.ConstructionProjectDate;
    t.reference = Construction.ConstructionProjectRef;
    t.phone = Construction.ClientTel;
    t.fax = Construction.ClientFax;
    t.email = Construction.ClientEmail;
    request.Values.Region = static_cast<int>(Construction.ConstructionProjectRegion);
    return request;
}

// Touches only the construction. The contact values in the answer are empty in this case and must
// not be written to the project.
void StoreConstructionInfo(const ProjectInfoValues& Answer, TConstruction& Construction) {
    const ProjectInfoTexts& t = Answer.Texts;
    Construction.ConstructionClient = t.client;
    Construction.ConstructionProjectStrs = t.project;
    Construction.ConstructionProjectDate = t.date;
    Construction.ConstructionProjectRef = t.reference;
    Construction.ClientTel = t.phone;
    Construction.ClientFax = t.fax;
    Construction.ClientEmail = t.email;
    Construction.ConstructionProjectRegion =
        RegionOf(Answer.Region, Construction.ConstructionProjectRegion);
}

// The sender and the type of the dwelling decide which controls appear. A payback calculation
// drops most building options, and an rdSAP one shows its own three boxes in place of the house
// type.
ProjectInfoRequest BuildingInfoRequest(TBuilding& Building, const TUvalueAndSAPProject& Project,
                                       ProjectInfoSender Sender) {
    ProjectInfoRequest request;
    request.RelatedParties = Project.XMLRelatedPartyDisclosureStrings.keys();
    ProjectInfoLayout& l = request.Layout;
    const bool payback = Sender == ProjectInfoSender::Payback;
    const bool rdSap = Sender == ProjectInfoSender::RdSap;
    const bool v99 = Building.asSap2012Dwelling() != nullptr;
    // A missing element collection counts as empty. Once the building has elements, the choice
    // between gross and net areas is shown but locked.
    const bool hasElements = Building.ElementCollection && Building.ElementCollection->count() > 0;
    l.Uprn = !payback;
    l.RelaxCountryCheck = true;
    l.Sap981 = !v99;
    l.BuildingDetails = !payback;
    l.EnterGrossAreas = !payback;
    l.EnterGrossAreasEnabled = !hasElements;
    l.SoftLowE = !payback;
    // Judged by the country stored when the dialog opens, not by one picked in it later.
    l.IsNewBuilding = Building.Country == Countries::id_SoutherIreland;
    l.Inherit = true;
    l.CondensingBoilerExempt = !payback;
    // Offered only for a SAP 9.70 dwelling.
    l.PreApril1st2005 = !v99 && Building.asSap970Dwelling() != nullptr;
    // Has to agree with the payback tests on the location below and in StoreBuildingInfo: a
    // payback calculation neither shows, reads nor stores one.
    l.ChoosesLocation = !payback;
    l.RdSapBoxes = rdSap;
    l.HouseType = !rdSap;
    l.Countries = CountryListOf(Building);

    ProjectInfoValues& v = request.Values;
    v.Texts.client = Building.BuildingClient;
    v.Texts.project = Building.BuildingProjectStrs;
    v.Texts.date = Building.BuildingProjectDate;
    v.Texts.reference = Building.BuildingProjectRef;
    v.Texts.phone = Building.ClientTel;
    v.Texts.fax = Building.ClientFax;
    v.Texts.email = Building.ClientEmail;
    FillProjectContacts(Project, v);
    v.Uprn = Building.UPRN;
    v.Country = CountryDisplayName(Building.Country);
    if (!payback)
        v.Location = TableEntry(SAPRegionNames, Building.LocationInCountry).toString();
    // Stored one above the list position: 5, as set for a new rdSAP calculation, selects position
    // 4, and 0 gives -1, no selection.
    v.ProjectType = Building.XMLSAPDataTypeInt - 1;
    v.RelatedParty = Building.ProjectAssessorCompanyRelatedPartDisclosure;
    v.HouseType = Building.HouseType;
    v.PlotNumber = Building.PlotNumber;
    v.ElementAreasAreGross = Building.ElementAreasAreGross;
    v.SoftLowE = Building.SoftLowE;
    v.IsNewBuilding = Building.IsNewBuilding;
    v.EpcLanguage = Building.EPCLanguage_id;
    v.Sap981 = Building.SAP_981;
    v.CondensingBoilerExempt = Building.CondensingBoilerExempt;
    v.PreApril1st2005 = Building.PreApril1st2005z;
    // A building that is not a 2012 dwelling keeps the default positions even when the rdSAP boxes
    // are shown.
    if (rdSap)
        if (const TSAP_V99_Dwelling* dwelling = Building.asSap2012Dwelling()) {
            v.TransactionType = dwelling->getAI(IntValue::XMLTransactionType) - 1;
            v.BuildingForm = dwelling->getAI(IntValue::XMLBuiltForm) - 1;
            // Unlike the two numbers above, the property type is stored as its list position,
            // without the shift by one.
            v.PropertyType = dwelling->getAI(IntValue::XMLPropertyType);
        }
    return request;
}

// Writes the answer into the building and the shared contacts into the project. Fields whose
// controls were hidden are written too; they were loaded with the stored values beforehand. The
// result is true only when this answer moved the building to Jersey.
bool StoreBuildingInfo(const ProjectInfoValues& Answer, TBuilding& Building,
                       TUvalueAndSAPProject& Project, ProjectInfoSender Sender) {
    if (Sender == ProjectInfoSender::RdSap)
        if (TSAP_V99_Dwelling* dwelling = Building.asSap2012Dwelling()) {
            dwelling->SetAI(IntValue::XMLTransactionType,
                            StoredFromPosition(Answer.TransactionType));
            dwelling->SetAI(IntValue::XMLBuiltForm, StoredFromPosition(Answer.BuildingForm));
            // No selection (-1) is stored as 0, which is also the first position, so the two
            // cannot be told apart afterwards.
            dwelling->SetAI(IntValue::XMLPropertyType, std::max(0, Answer.PropertyType));
        }
    // A building of no listed country shows none and keeps its own.
    const Countries country =
        Answer.Country.isEmpty() ? Building.Country : CountryFromName(Answer.Country);
    // Must be worked out before Building.Country is overwritten below. A building that already was
    // in Jersey gives false.
    const bool toJersey = country != Building.Country && country == Countries::id_Jersey;
    // Only a SAP 9.70 dwelling loses its primary heating group on the change, so the heating has
    // to be chosen again; other buildings keep theirs.
    if (toJersey)
        if (TDwelling* old = Building.asSap970Dwelling())
            old->PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;

    Building.SAP_981 = Answer.Sap981;
    Building.Country = country;
    // A region not in the list stays undefined.
    if (Sender != ProjectInfoSender::Payback)
        Building.LocationInCountry = std::max(0, SAPRegionIndex(Answer.Location));
    // With no project type chosen, -1 is stored as 0.
    Building.XMLSAPDataTypeInt = StoredFromPosition(Answer.ProjectType);
    Building.ProjectAssessorCompanyRelatedPartDisclosure = Answer.RelatedParty.trimmed();
    Building.BuildingClient = Answer.Texts.client;
    Building.BuildingProjectStrs = Answer.Texts.project;
    Building.UPRN = Answer.Uprn.trimmed();
    Building.BuildingProjectDate = Answer.Texts.date;
    Building.BuildingProjectRef = Answer.Texts.reference;
    Building.HouseType = Answer.HouseType;
    Building.PlotNumber = Answer.PlotNumber;
    Building.ElementAreasAreGross = Answer.ElementAreasAreGross;
    Building.SoftLowE = Answer.SoftLowE;
    Building.IsNewBuilding = Answer.IsNewBuilding;
    // The language is stored as its list position, so no selection is raised from -1 to 0, the
    // first language.
    Building.EPCLanguage_id = std::max(0, Answer.EpcLanguage);
    Building.ClientTel = Answer.Texts.phone;
    Building.ClientFax = Answer.Texts.fax;
    Building.ClientEmail = Answer.Texts.email;
    // This changes the project and not just the building, so the other buildings show the new
    // contacts as well.
    StoreProjectContacts(Answer, Project);
    Building.CondensingBoilerExempt = Answer.CondensingBoilerExempt;
    Building.PreApril1st2005z = Answer.PreApril1st2005;
    return toJersey;
}
