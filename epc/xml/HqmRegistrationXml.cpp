/*
 * Produces the registration document as bytes, or a result that gives the reason why there is
 * none. GenerateHQMXML first asks whether the dwelling must be refused, then opens the nested
 * frame elements, lets HqmWriter fill the innermost one and closes the frame from the inside out.
 * HqmWriter writes the software, address and energy figures itself and calls the heating, energy
 * source, fabric and ventilation functions inside groups it has opened for them. The dwelling and
 * the settings are held by reference for the length of that run. The bytes reach the result once
 * the writer has finished without an error.
 */
#include "epc/xml/HqmRegistrationXml.h"

#include "core/Common.h"
#include "core/seams/Clock.h"
#include "epc/EpcSettings.h"
#include "epc/xml/EnergyAssessmentXml.h"
#include "epc/xml/HqmGroups.h"
#include "epc/xml/SapEnergySourceXml.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapXmlCodeMaps.h"

namespace {

constexpr QStringView kSchemaInstanceNamespace = u"http://www.w3.org/2001/XMLSchema-instance";

// The lodgement code of the fuel at a position of the fuel table, as the dwelling's own
// technology names its fuels.
int FuelCodeAtPosition(int Position) {
    // The cast serves the parameter's type alone: the number is a row of the fuel table here, not
    // a fuel ID, so FuelRecordByFuelID would be the wrong lookup for it.
    return FuelRecordAtPosition(static_cast<V98FuelIDs>(Position)).XMLHeatingFuelTypeCodeV99;
}

// "EnergyRatingAverage" of the country: England and Wales 60, Scotland 61, Northern Ireland 57;
// none for any other country.
QString AverageEnergyRating(Countries Country) {
    switch (Country) {
    case Countries::id_England:
    case Countries::id_Wales:
        return QStringLiteral("60");
    case Countries::id_Scotland:
        return QStringLiteral("61");
    case Countries::id_NortherIreland:
        return QStringLiteral("57");
    default:
        // The empty text is a signal to EnergyUse, which then leaves the element out.
        return {};
    }
}

// The writer of the document's "SAPDetails" and "PropertyDetails", each group a method.
class HqmWriter {
public:
    HqmWriter(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling, const HqmSettings& Settings)
        : io(Io), d(Dwelling), m_settings(Settings) {}

    void Run() {
        io.integer(u"DataType", d.XMLSAPDataTypeInt);
        io.group(u"SAPDetails", [&] { SapDetails(); });
        io.group(u"PropertyDetails", [&] { PropertyDetails(); });
    }

private:
    void SapDetails();
    void PropertyDetails();
    void PropertyLocation();
    void SiteLocation();
    void EnergyUse();

    XmlWritingIo& io;
    const TSAP_V99_Dwelling& d;
    // Held by reference, so the settings must live until Run has returned.
    const HqmSettings& m_settings;
};

// The reference number is the one value taken from the dwelling. The others are literals, so the
// software version in the document changes when the text here is edited.
void HqmWriter::SapDetails() {
    io.text(u"SchemaVersion", QStringLiteral("HQM0.1"), XmlTrim::Yes);
    io.text(u"SAPVersion", QStringLiteral("9.92"), XmlTrim::Yes);
    io.text(u"CalculationSoftwareName", QStringLiteral("Calvix"), XmlTrim::Yes);
    io.text(u"CalculationSoftwareVersion", QStringLiteral("6.05.074"), XmlTrim::Yes);
    io.text(u"RRN", d.EPCReferenceNumber, XmlTrim::Yes);
}

void HqmWriter::PropertyLocation() {
    const auto& lines = d.BuildingProjectStrs;
    // The fields are filled by position: the three address lines come first, and the last two stay
    // empty because SiteLocation writes the town and postcode in a group of its own.
    AddressFields address{lines[0], lines[1], lines[2], {}, {}};
    io.group(u"Address", [&] { TransferAddressLines(io, address); });
    io.empty(u"GPS");
}

void HqmWriter::SiteLocation() {
    const auto& lines = d.BuildingProjectStrs;
    // The counterpart of PropertyLocation: the town is entry 3 and the postcode entry 5 of the
    // same texts. Entry 4 is used by neither.
    AddressFields address{{}, {}, {}, lines[3], lines[5]};
    io.group(u"Address", [&] { TransferPostTownAndCode(io, address); });
    io.integer(u"RegionCode", d.LocationInCountry);
    io.text(u"CountryCode", LodgementCountryCode(d.Country), XmlTrim::Yes);
    io.empty(u"GPS");
}

void HqmWriter::EnergyUse() {
    // A SAP 2012 dwelling's figures are those of the EPC sub-dwellings its last run left, a SAP
    // 2009 dwelling's those of its StaticEPCRecord, as the SAP-Report reads them.
    const EnergyUseFields f = EnergyAssessmentFieldsOf(d).EnergyUse;
    io.integer(u"EnergyRatingCurrent", f.EnergyRatingCurrent);
    io.integer(u"EnergyRatingPotential", f.EnergyRatingPotential);
    if (const QString average = AverageEnergyRating(d.Country); !average.isEmpty())
        io.text(u"EnergyRatingAverage", average, XmlTrim::Yes);
    io.integer(u"EnvironmentalImpactCurrent", f.EnvironmentalImpactCurrent);
    io.fixed(u"EnergyConsumptionCurrent", f.EnergyConsumptionCurrent, 0);
    io.fixed(u"CO2EmissionsCurrent", f.CO2EmissionsCurrent, 1);
    // Works from the unrounded emissions, not from the one-decimal text written above. Emissions
    // of 2.1 over a floor area of 100 are 0.021, and times 1000 that is written as 21.
    io.fixed(u"CO2EmissionsCurrentPerFloorArea",
             Over(f.CO2EmissionsCurrent, d.TotalFloorArea) * 1000, 0);
}

void HqmWriter::PropertyDetails() {
    io.group(u"PropertyLocation", [&] { PropertyLocation(); });
    io.group(u"SiteLocation", [&] { SiteLocation(); });
    io.integer(u"PropertyType", DwellingTypeToPropertyType(d.HouseType));
    // The dwelling type and its Welsh form are joined by a bar into one text, from which the
    // lookup takes the part for the certificate's language.
    io.text(
        u"DwellingType",
        EPCTextInLanguage(d.HouseType + u'|' + DwellingTypeToWelsh(d.HouseType), d.EPCLanguage_id),
        XmlTrim::Yes);
    // A negative result means that the type has no built form, and the element is left out; 0
    // would still be written.
    if (const int builtForm = DwellingTypeToBuiltForm(d.HouseType); builtForm > -1)
        io.integer(u"BuiltForm", builtForm);
    // The limit is more than four dwellings below: 4 is still low rise, 5 is high rise.
    io.text(u"BlockScale",
            d.getAI(IntValue::DwellingsBelow) > 4 ? QStringLiteral("high rise")
                                                  : QStringLiteral("low rise"),
            XmlTrim::Yes);
    io.integer(u"DwellingScale", d.getNumberOfStories());
    io.group(u"EnergyUse", [&] { EnergyUse(); });
    io.fixed(u"LivingArea", d.LivingArea, 2);
    io.integer(u"Orientation", OrientationToXML(d.BuildingFaces));
    io.integer(u"ConservatoryType", d.SeparatedConservatoryWithFixedHeater ? 3 : 1);
    // A description made of blanks alone counts as none, so the flag reads false and the five
    // elements that depend on it are left out.
    const bool ownFeature = !d.AltTechDescription.trimmed().isEmpty();
    io.text(u"HasSpecialFeature", BoolToLowerText(ownFeature));
    if (ownFeature) {
        io.text(u"SpecialFeatureDescription", d.AltTechDescription, XmlTrim::Yes);
        io.fixed(u"EnergySavedOrGenerated", d.AltTechEnergySaved, 2);
        io.integer(u"SavedOrGeneratedFuel",
                   FuelCodeAtPosition(static_cast<int>(d.AltTechFuelTypeSaved)));
        io.fixed(u"EnergyUsed", d.AltTechEnergyUsed, 2);
        io.integer(u"EnergyUsedFuel", FuelCodeAtPosition(static_cast<int>(d.AltTechFuelTypeUsed)));
    }
    // Three states from one number: 1 is false, 2 is true, and anything else, including 0, is
    // unknown.
    io.text(u"IsInSmokeControlArea", d.IntSmokelessArea == 1   ? QStringLiteral("false")
                                     : d.IntSmokelessArea == 2 ? QStringLiteral("true")
                                                               : QStringLiteral("unknown"));
    io.fixed(u"AdditionalAllowableElectricityGeneration", d.ZCBox6, 2);
    // The functions called from here on write the contents of a group but not the group itself, so
    // each needs its element opened around it.
    io.group(u"Heating", [&] { WriteHqmHeating(io, d); });
    io.group(u"EnergySource", [&] { WriteHqmEnergySource(io, d); });
    io.group(u"BuildingParts", [&] { WriteHqmBuildingParts(io, d, m_settings.Year); });
    io.group(u"OpeningTypes", [&] { WriteHqmOpeningTypes(io, d); });
    io.group(u"Ventilation", [&] { WriteHqmVentilation(io, d); });
    // Level 0 is a valid level and is written; a negative one means there are no flat details.
    if (const int level = DwellingTypeToFlatLevel(d.HouseType); level > -1)
        io.group(u"FlatDetails", [&] { io.integer(u"Level", level); });
    io.group(u"SpecialFeatures", [&] { WriteSapSpecialFeatures(io, d); });
    // The same flag also produces HeatingDesignWaterUse inside the Heating group, so a change to
    // its meaning affects both places.
    if (d.getAB(BoolValue::LowWaterUse))
        io.text(u"DesignWaterUse", QStringLiteral("1"));
    if (d.DwellingHasFixedAirConditioning)
        io.group(u"Cooling", [&] { WriteSapCooling(io, d); });
}

// The names of the frame elements around the SAP data, outermost first; the first four carry the
// scheme's attributes.
constexpr QStringView kFrame[] = {u"Section",   u"Category", u"Issue",
                                  u"Criterion", u"inputs",   u"SAP2012Data"};

} // namespace

HqmSettings HqmSettings::FromProgramState() {
    return {gEpc.HqmNamespace, ::Today().year()};
}

LodgementXmlResult GenerateHQMXML(const TSAP_V99_Dwelling& Dwelling) {
    // The temporary settings live until the inner call returns, which is long enough for the
    // reference that HqmWriter keeps.
    return GenerateHQMXML(Dwelling, HqmSettings::FromProgramState());
}

LodgementXmlResult GenerateHQMXML(const TSAP_V99_Dwelling& Dwelling, const HqmSettings& Settings) {
    LodgementXmlResult result;
    // The refusal comes before anything is written, so a refused dwelling leaves Document empty
    // and Error set.
    if (const QString refusal = NoLodgementReportReason(Dwelling); !refusal.isEmpty()) {
        result.Error = refusal;
        return result;
    }
    QByteArray bytes;
    {
        // The inner block ends the writer's life before the buffer it was given is moved into the
        // result.
        XmlTextWriter writer(bytes, kHqmProfile);
        writer.startDocument(u"BREEAM",
                             {{u"xsi", kSchemaInstanceNamespace}, {u"", Settings.Namespace}}, {});
        writer.XMLOpenElement(u"", u"Assessment");
        writer.XMLEmptyElement(u"", u"HQMregistration");
        // The frame elements are opened one by one because their attributes differ, but their
        // names come from kFrame so that the closing loop matches them.
        writer.XMLOpenElement(u"", kFrame[0], {{u"id", u"2"}});
        writer.XMLOpenElement(u"", kFrame[1], {{u"id", u"2.02"}});
        writer.XMLOpenElement(
            u"", kFrame[2],
            {{u"id", u"2.02.01"}, {u"toolType", u"data_input"}, {u"toolStatus", u"Export"}});
        writer.XMLOpenElement(u"", kFrame[3], {{u"id", u"01-03"}});
        writer.XMLOpenElement(u"", kFrame[4]);
        writer.XMLOpenElement(u"", kFrame[5]);
        // Uses the same writer as the frame, so what HqmWriter writes lands inside the innermost
        // open element.
        XmlWritingIo io(writer);
        HqmWriter(io, Dwelling, Settings).Run();
        // Walks kFrame backwards, from SAP2012Data out to Section, because XML elements must close
        // in the reverse of their opening order. The two elements outside the array are closed by
        // hand afterwards.
        for (auto name = std::rbegin(kFrame); name != std::rend(kFrame); ++name)
            writer.XMLCloseElement(u"", *name);
        writer.XMLCloseElement(u"", u"Assessment");
        writer.XMLCloseElement(u"", u"BREEAM");
        // Errors are not tested after each element but here, once for the whole document; on
        // failure the partly written bytes are dropped.
        if (!writer.finish()) {
            result.Error = writer.error();
            return result;
        }
    }
    result.Document = std::move(bytes);
    return result;
}
