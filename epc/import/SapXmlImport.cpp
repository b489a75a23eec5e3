#include "epc/import/SapXmlImport.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "epc/import/SapXmlImportSteps.h"
#include "epc/lodgement/DocumentFetch.h"
#include "epc/lodgement/ExternalDefinitions.h"
#include "epc/xml/SapReportGroups.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/lookups/SapXmlCodeMaps.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapDwellingLists.h"

#include <array>
#include <memory>

namespace {

const QString kFailurePrefix = QStringLiteral("Error, Exception : ");

// The namespaces a data node's SAP-Version is looked for in, in this order.
constexpr std::array<QStringView, 3> kDataNodeNamespaces{u"DCLG-SAP", u"DCLG-HIP", u"DCLG-SAP09"};

// The versions read, with their codes.
struct SapVersionText {
    QStringView Text;
    int Code;
};
constexpr std::array<SapVersionText, 3> kSapVersions{
    {{u"9.90", 990}, {u"9.91", 991}, {u"9.92", 992}}};

// The report header as the shared description reads it: what the import takes of it, required
// or not; the rest (dates of completion and registration, status, tenure, the assessor) is not
// read. Integers are strict wholes, so a Region-Code that is there but empty, or missing, fails
// the import. The disclosure number is read as a text, not as the description's integer (see
// ReadReportHeader).
constexpr std::array<SapXmlReadRule, 18> kReportHeaderRules{{
    {u"Report-Header", SapXmlRead::Required},
    {u"RRN", SapXmlRead::Required},
    {u"Inspection-Date", SapXmlRead::Required},
    {u"Report-Type", SapXmlRead::Required},
    {u"Language-Code", SapXmlRead::Required},
    {u"Transaction-Type", SapXmlRead::Required},
    {u"Seller-Commission-Report", SapXmlRead::Required},
    {u"Property-Type", SapXmlRead::Required},
    {u"Property", SapXmlRead::Required},
    {u"Address", SapXmlRead::Required},
    {u"Address-Line-1", SapXmlRead::Optional},
    {u"Address-Line-2", SapXmlRead::Optional},
    {u"Address-Line-3", SapXmlRead::Optional},
    {u"Post-Town", SapXmlRead::Optional},
    {u"Postcode", SapXmlRead::Optional},
    {u"UPRN", SapXmlRead::Optional},
    {u"Region-Code", SapXmlRead::Optional},
    {u"Country-Code", SapXmlRead::Optional},
}};

// The lodgement country codes; any other leaves the country as it was.
struct CountryCodeRow {
    QStringView Code;
    Countries Country;
};
constexpr std::array<CountryCodeRow, 5> kCountryCodes{{{u"EAW", Countries::id_England},
                                                       {u"ENG", Countries::id_England},
                                                       {u"SCT", Countries::id_Scotland},
                                                       {u"NIR", Countries::id_NortherIreland},
                                                       {u"WLS", Countries::id_Wales}}};

// The tariff texts of Electricity-Tariff 1 to 5; any other code is "Default".
constexpr std::array<QStringView, 5> kTariffs{
    u"Standard tariff", u"7-hour tariff (on-peak)", u"10-hour tariff (on-peak)",
    u"24-hour heating tariff", u"18-hour tariff (on-peak)"};

// The children of SAP-Property-Details stored in the value store, all optional.
enum class StoreKind : unsigned char { Whole, Real, Text, Yes };
struct StoreRow {
    QStringView Name;
    StoreKind Kind;
    int Number;
};
constexpr std::array<StoreRow, 20> kPropertyStoreRows{{
    {u"Built-Form", StoreKind::Whole, IntValue::XMLBuiltForm},
    {u"Multiple-Glazed-Proportion", StoreKind::Whole, IntValue::RdSapMultipleGlazedPercent},
    {u"Multiple-Glazing-Type", StoreKind::Text, StringValue::RdSapMultipleGlazingType},
    {u"Extensions-Count", StoreKind::Whole, IntValue::XMLExtensionsCount},
    {u"Glazed-Area", StoreKind::Text, StringValue::RdSapGlazedArea},
    {u"Door-Count", StoreKind::Whole, IntValue::RdSapDoors},
    {u"Insulated-Door-Count", StoreKind::Whole, IntValue::RdSapInsulatedDoors},
    {u"Insulated-Door-U-Value", StoreKind::Real, RealValue::RdSapInsulatedDoorU},
    {u"Windows-U-Value", StoreKind::Real, RealValue::RdSapWindowU},
    {u"Solar-Transmittance", StoreKind::Real, RealValue::RdSapWindowGValue},
    {u"Windows-Data-Source", StoreKind::Whole, IntValue::RdSapWindowsDataSource},
    {u"Habitable-Room-Count", StoreKind::Whole, IntValue::RdSapHabitableRooms},
    {u"Heated-Room-Count", StoreKind::Whole, IntValue::RdSapHeatedHabitableRooms},
    {u"Low-Energy-Lighting", StoreKind::Whole, IntValue::XMLLowEnergyLightingPercent},
    {u"Measurement-Type", StoreKind::Whole, IntValue::RdSapMeasurementType},
    {u"Open-Fireplaces-Count", StoreKind::Whole, IntValue::RdSapOpenFireplaces},
    {u"Property-Type", StoreKind::Whole, IntValue::XMLPropertyType},
    {u"Solar-Water-Heating", StoreKind::Yes, BoolValue::RdSapSolarWaterHeating},
    {u"Mechanical-Ventilation", StoreKind::Whole, IntValue::RdSapMechanicalVentilation},
    {u"Conservatory-Type", StoreKind::Whole, IntValue::RdSapConservatoryType},
}};

void StoreValue(TSAP_V99_Dwelling& Dwelling, const StoreRow& Row, const QString& Text) {
    switch (Row.Kind) {
    case StoreKind::Whole:
        Dwelling.SetAI(Row.Number, WholeFromXmlText(Text));
        return;
    case StoreKind::Real:
        Dwelling.SetAR(Row.Number, RealFromXmlText(Text));
        return;
    case StoreKind::Text:
        Dwelling.SetAS(Row.Number, Text);
        return;
    case StoreKind::Yes:
        Dwelling.SetAB(Row.Number, YesFromXmlText(Text));
        return;
    }
}

// Steps 2 and 3: the data node and the namespace, and the version text.
QString ReadVersionText(const XmlElement& Document, SapXmlImportContext& Context) {
    if (const XmlElement* content = FindChildByName(&Document, u"Content")) {
        Context.DataNode = FindChildByName(content, u"EPC-Data");
        if (Context.DataNode == nullptr)
            Context.DataNode = FindChildByName(content, u"SAP-EPC-Data");
    }
    if (Context.DataNode == nullptr) {
        Context.Namespace.clear();
        return ReadChildText(&Document, Context.Namespace, u"SAP-Version", false);
    }
    for (QStringView ns : kDataNodeNamespaces) {
        if (const XmlElement* version =
                FindChild(Context.DataNode, ns.toString(), u"SAP-Version")) {
            Context.Namespace = ns.toString();
            return version->text();
        }
    }
    throw SapXmlImportError(QStringLiteral("Required element SAP-Version not found in %1")
                                .arg(Context.DataNode->localName()));
}

// The related party disclosure rows whose code is Number, the last of them; empty when none is.
QString DisclosureOfNumber(const QString& Number) {
    TUvalueAndSAPProject& project = GlobalProject();
    if (project.XMLRelatedPartyDisclosureStrings.isEmpty()) {
        LoadXMLRelatedPartyDisclosure();
        if (!project.zLoadXMLRelatedPartyDisclosureXMLLoaded)
            ShowWarning(QStringLiteral("Related Party Disclosure load failed, ensure you have an "
                                       "internet connection."));
    }
    QString disclosure;
    const StringList<>& rows = project.XMLRelatedPartyDisclosureStrings;
    for (int i = 0; i < rows.count(); ++i) {
        if (GetDelimitedField(rows.key(i), u"|", 1) == Number)
            disclosure = rows.key(i);
    }
    return disclosure;
}

// Step 6: the report header, a child of Parent.
void ReadReportHeader(const XmlElement& Parent, SapXmlImportContext& Context) {
    TSAP_V99_Dwelling& d = Context.Dwelling;
    ReportHeaderFields f;
    SapXmlReadingIo io(Parent, Context.Namespace, kReportHeaderRules);
    TransferReportHeader(io, f);

    d.EPCReferenceNumber = f.RRN;
    d.ApplicationDate = QDateTime(f.InspectionDate, QTime(0, 0));
    d.SetAI(IntValue::XMLReportType, f.ReportType);
    d.EPCLanguage_id = LanguageFromXML(f.LanguageCode);
    d.SetAI(IntValue::XMLTransactionType, f.TransactionType);
    d.SetAB(BoolValue::RdSapSellerCommission, YesFromXmlText(f.SellerCommissionReport));
    d.SetAI(IntValue::XMLPropertyType, f.PropertyType);
    d.UPRN = f.UPRN;
    d.BuildingProjectStrs[0] = f.Address.Line1;
    d.BuildingProjectStrs[1] = f.Address.Line2;
    d.BuildingProjectStrs[2] = f.Address.Line3;
    d.BuildingProjectStrs[3] = f.Address.PostTown;
    d.BuildingProjectStrs[5] = f.Address.Postcode;
    d.LocationInCountry = f.RegionCode;
    for (const CountryCodeRow& row : kCountryCodes) {
        if (f.CountryCode == row.Code)
            d.Country = row.Country;
    }

    const XmlElement& header = RequireChild(&Parent, Context.Namespace, u"Report-Header");
    const XmlElement& disclosure =
        RequireChild(&header, Context.Namespace, u"Related-Party-Disclosure");
    d.ProjectAssessorCompanyRelatedPartDisclosure = DisclosureOfNumber(
        ReadChildText(&disclosure, Context.Namespace, u"Related-Party-Disclosure-Number", true));
}

// Step 7: the addenda of the energy assessment, each number followed by "|".
void ReadAddenda(const XmlElement& Assessment, SapXmlImportContext& Context) {
    QString addenda;
    const XmlElement* addendum = FindChild(&Assessment, Context.Namespace, u"Addendum");
    for (const XmlElement* number = FindChild(addendum, Context.Namespace, u"Addendum-Number");
         number; number = number->nextSibling())
        addenda += number->text() + QLatin1Char('|');
    Context.Dwelling.SetAS(StringValue::XMLAddenda, addenda);
}

// Step 8: the SAP data element. A SAP-Report (no data node) names it by its schema,
// SAP2012-Data or SAP09-Data; the version's name is looked for first and the other after it,
// so that a SAP 2009 report of the England and Wales schema and a SAP 2012 report of the
// Northern Ireland one are read too.
const XmlElement& SapDataElement(const XmlElement& Document, int Version,
                                 const SapXmlImportContext& Context) {
    const QString& ns = Context.Namespace;
    if (Context.DataNode != nullptr && !IsSap2012(Version))
        return RequireChild(Context.DataNode, ns,
                            ns == QLatin1String("DCLG-SAP09") ? u"SAP09-Data" : u"SAP-Data");
    const QStringView first = IsSap2012(Version) ? u"SAP2012-Data" : u"SAP09-Data";
    const QStringView second = IsSap2012(Version) ? u"SAP09-Data" : u"SAP2012-Data";
    if (const XmlElement* data = FindChild(&Document, ns, first))
        return *data;
    if (const XmlElement* data = FindChild(&Document, ns, second))
        return *data;
    return RequireChild(&Document, ns, first);
}

// Step 9: the property details, with the flat details, the tariff and the plain fields.
void ReadPropertyDetails(const XmlElement& Details, SapXmlImportContext& Context) {
    TSAP_V99_Dwelling& d = Context.Dwelling;
    const QString& ns = Context.Namespace;
    const auto text = [&](QStringView Name) { return ReadChildText(&Details, ns, Name, true); };
    for (const StoreRow& row : kPropertyStoreRows) {
        if (row.Name == u"Habitable-Room-Count")
            d.PercentDraughtStripped = RealFromXmlText(text(u"Percent-Draughtproofed"));
        StoreValue(d, row, text(row.Name));
    }

    const XmlElement* flat = FindChild(&Details, ns, u"SAP-Flat-Details");
    const auto flatCount = [&](QStringView Name) {
        return flat ? WholeFromXmlText(ReadChildText(flat, ns, Name, true)) : 0;
    };
    d.SetAI(IntValue::DwellingsBelow, flatCount(u"Number-Of-Dwellings-Below"));
    d.SetAI(IntValue::DwellingsAbove, flatCount(u"Number-Of-Dwellings-Above"));

    const XmlElement& energy = RequireChild(&Details, ns, u"SAP-Energy-Source");
    const int tariff = WholeFromXmlText(ReadChildText(&energy, ns, u"Electricity-Tariff", true));
    d.SetAS(StringValue::ElectricityTariff,
            tariff >= 1 && tariff <= static_cast<int>(kTariffs.size())
                ? kTariffs[static_cast<std::size_t>(tariff - 1)].toString()
                : QStringLiteral("Default"));
    ReadSpecialFeatures(ns, FindChild(&Details, ns, u"SAP-Special-Features"), d, Context);

    d.LivingArea = RealFromXmlText(text(u"Living-Area"));
    d.BuildingFaces = OrientationFromXML(WholeFromXmlText(text(u"Orientation")));
    d.SeparatedConservatoryWithFixedHeater = WholeFromXmlText(text(u"Conservatory-Type")) == 3;
    const QString smoke = text(u"Is-In-Smoke-Control-Area");
    d.IntSmokelessArea = smoke == QLatin1String("false")  ? 1
                         : smoke == QLatin1String("true") ? 2
                                                          : 0;
    d.SetAB(BoolValue::LowWaterUse, text(u"Design-Water-Use") == QLatin1String("1"));
}

// Step 12: the opening types, then every building part by the report type.
void ReadBuildingParts(const XmlElement& Details, SapXmlImportContext& Context) {
    TSAP_V99_Dwelling& d = Context.Dwelling;
    const QString& ns = Context.Namespace;
    ReadOpeningTypes(ns, FindChild(&Details, ns, u"SAP-Opening-Types"), Context);
    const XmlElement& parts = RequireChild(&Details, ns, u"SAP-Building-Parts");
    const int reportType = d.getAI(IntValue::XMLReportType);
    for (const XmlElement* part = parts.firstChild(); part; part = part->nextSibling()) {
        if (reportType == 2) {
            Context.countItem();
            auto rdsap = std::make_unique<TrdSAPBuildingPart>();
            ReadRdSAPBuildingPart(ns, *part, *rdsap, Context);
            const int number = rdsap->BuildingPartNumber;
            if (!d.rdSAPBuildingParts.add(IntToZeroPadded(number, 4), std::move(rdsap)).added())
                throw SapXmlImportError(
                    QStringLiteral("The building part %1 is there twice").arg(number));
        } else if (reportType == 3) {
            ReadSAPBuildingPart(ns, *part, d, Context);
        }
    }
}

// Step 15 (what of it this import derives): the dwelling type from the property type and built
// form; a flat by the dwellings below and above it.
void DeriveDwellingType(TSAP_V99_Dwelling& Dwelling) {
    const int propertyType = Dwelling.getAI(IntValue::XMLPropertyType);
    Dwelling.HouseType = DwellingTypeName(propertyType, Dwelling.getAI(IntValue::XMLBuiltForm));
    if (propertyType != 2)
        return;
    constexpr std::size_t kGroundFloorFlat = 8, kMidFloorFlat = 9, kTopFloorFlat = 10;
    const bool below = Dwelling.getAI(IntValue::DwellingsBelow) >= 1;
    const bool above = Dwelling.getAI(IntValue::DwellingsAbove) >= 1;
    const std::size_t row = !below ? kGroundFloorFlat : above ? kMidFloorFlat : kTopFloorFlat;
    Dwelling.HouseType = DwellingTypeNames[row].toString();
}

// Steps 2 to 15 on the document into the context's dwelling; a message when the version is not
// read, else empty.
QString ReadDocument(const XmlElement& Document, SapXmlImportContext& Context) {
    TSAP_V99_Dwelling& d = Context.Dwelling;
    const QString versionText = ReadVersionText(Document, Context);
    int version = 0;
    for (const SapVersionText& row : kSapVersions) {
        if (versionText == row.Text)
            version = row.Code;
    }
    if (version == 0)
        return QStringLiteral("%1 not supported. Only V9.90 && V9.91 Supported").arg(versionText);
    d.SetSAPVersion(version);
    d.ElementAreasAreGross = true;

    const XmlElement& frame =
        IsSap2012(version) || Context.DataNode == nullptr ? Document : *Context.DataNode;
    ReadReportHeader(frame, Context);
    ReadAddenda(RequireChild(&frame, Context.Namespace, u"Energy-Assessment"), Context);

    const XmlElement& data = SapDataElement(Document, version, Context);
    d.XMLSAPDataTypeInt =
        WholeFromXmlText(ReadChildText(&data, Context.Namespace, u"Data-Type", false));
    const XmlElement& details = RequireChild(&data, Context.Namespace, u"SAP-Property-Details");
    const QString& ns = Context.Namespace;
    ReadPropertyDetails(details, Context);
    ReadHeating(ns, RequireChild(&details, ns, u"SAP-Heating"), Context);
    ReadCooling(ns, FindChild(&details, ns, u"SAP-Cooling"), d);
    ReadBuildingParts(details, Context);
    ReadVentilation(ns, RequireChild(&details, ns, u"SAP-Ventilation"), d);
    ReadEnergySource(ns, RequireChild(&details, ns, u"SAP-Energy-Source"), d);

    SetSpecialFeatureFuels(d);
    DeriveDwellingType(d);
    SetHeatingDescriptions(d);
    if (d.getAB(BoolValue::TwoMainHeatingSystems) && d.SecondMainHeatingSAP_V99_Dwelling)
        SetHeatingDescriptions(*d.SecondMainHeatingSAP_V99_Dwelling);
    SetHotWaterFromWaterHeatingCode(d);
    SetRangeCookerAndMicroCHPNames(d);
    return {};
}

// Copies what the import read into the caller's dwelling: its elements replaced, the SAP
// 2009/2012 copy, then what that copy leaves out; its results are to be worked out again.
void CopyImported(TSAP_V99_Dwelling& Target, TSAP_V99_Dwelling& Imported) {
    Target.ClearElementCollection();
    Target.Clone(Imported, true);
    Target.EPCReferenceNumber = Imported.EPCReferenceNumber;
    Target.UPRN = Imported.UPRN;
    Target.EPCLanguage_id = Imported.EPCLanguage_id;
    Target.ProjectAssessorCompanyRelatedPartDisclosure =
        Imported.ProjectAssessorCompanyRelatedPartDisclosure;
    Target.rdSAPBuildingParts = std::move(Imported.rdSAPBuildingParts);
    Target.NeedsRecalc = true;
}

} // namespace

QString ImportSAPXMLFile(const QString& FileName, TSAP_V99_Dwelling& Dwelling) {
    const FetchResult file = LocalFileFetch(FileName).fetch(FileName);
    if (!file.ok())
        return kFailurePrefix + file.Error;
    const XmlReadResult read = ReadXmlElementTree(file.Bytes);
    if (!read.ok())
        return kFailurePrefix + read.Error;

    // The import's own dwelling: a copy of the caller's, which stays as it is until the whole
    // file has been read.
    auto imported = std::make_unique<TSAP_V99_Dwelling>(Dwelling.V98SAPType);
    imported->Clone(Dwelling, true);
    if (!imported->ElementCollection)
        imported->ElementCollection =
            std::make_unique<ElementList>(true, StringListDuplicates::Accept);
    SapXmlImportContext context(*imported, FileName);
    try {
        const QString message = ReadDocument(read.Tree->documentElement(), context);
        if (!message.isEmpty())
            return message;
    } catch (const SapXmlImportError& error) {
        return kFailurePrefix + error.text();
    }
    CopyImported(Dwelling, *imported);
    return {};
}
