/*
 * Builds the schema 14 request document of a TSAP_V98_Dwelling, with the report, its assessment
 * data and two embedded PDFs. GenerateXML14 refills the dwelling's EPC data and copies it into
 * StaticEPCRecord, from which the header address and the assessment figures are read, so that copy
 * has to come before any writing. It stops with an error text if the rating or either PDF is
 * lacking, and otherwise picks a root tag and writes the content in document order. Two element
 * writers, one with the "SAP:" prefix and one without, share a single XML writer. Schema14Request
 * carries the differences between lodging and exporting.
 */
#include "epc/xml/Schema14Xml.h"

#include "core/Common.h"
#include "epc/xml/EnergyAssessmentGroups.h"
#include "epc/xml/LodgementPdfs.h"
#include "epc/xml/LodgementRequestFrame.h"
#include "epc/xml/Sap05DataXml.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapTextLookups.h"

#include <algorithm>
#include <array>

namespace {

constexpr QStringView kZeroReference = u"0000-0000-0000-0000-0000";
constexpr QStringView kSap05Namespace = u"DCLG-SAP05";
// Used to open the root in StartRequest and to close it in GenerateXML14, so the two tags cannot
// drift apart.
constexpr QStringView kRoot = u"ConditionReportCreateRequest_1";

// The root tag: the caller's schema location, else the Northern Ireland register at version 15,
// else the condition-report register without a default namespace (its test host for a test
// installation of the program's scheme). No root names a register by the dwelling's country
// otherwise.
void StartRequest(XmlTextWriter& Writer, const TSAP_V98_Dwelling& Dwelling,
                  const Schema14Request& Request, const LodgementRequestSettings& Settings) {
    // The flag alone is not enough: with an empty location the request falls through to the
    // register roots below. A caller's location wins over the country and the version.
    if (Request.UseSchemaLocation && !Request.SchemaLocation.isEmpty()) {
        Writer.startDocument(kRoot,
                             {{u"xsi", kSchemaInstanceNamespaceUri},
                              {u"HIP", kHipNamespace},
                              {u"SAP", kSap05Namespace},
                              {u"CS", kCommonStructuresNamespace}},
                             {{u"xsi:noNamespaceSchemaLocation", Request.SchemaLocation}});
        return;
    }
    // Both conditions must hold. A Northern Ireland dwelling at version 14, for example, gets the
    // condition-report root at the end of this function.
    if (Request.XmlVersion == 15 && Dwelling.Country == Countries::id_NortherIreland) {
        const QString ns = QStringLiteral("http://") + Settings.NIRegisterLiveHost;
        // This root has a default namespace, so the attribute holds a pair: the namespace in its
        // http form, a blank, then the https address of the schema on the same host.
        const QString location = ns + QStringLiteral(" https://") + Settings.NIRegisterLiveHost +
                                 kRequestSchemaPath.toString();
        Writer.startDocument(kRoot,
                             {{u"xsi", kSchemaInstanceNamespaceUri},
                              {u"", ns},
                              {u"HIP", kHipNamespace},
                              {u"SAP", kSap05Namespace},
                              {u"CS", kCommonStructuresNamespace}},
                             {{u"xsi:schemaLocation", location}});
        return;
    }
    // The test host needs scheme index 1 and a non-zero installation flavour together; any other
    // combination goes to the live host.
    const QString& host = Request.SchemeIndex == 1 && Request.InstallationFlavour != 0
                              ? Settings.CRRegisterTestHost
                              : Settings.CRRegisterLiveHost;
    // With no default namespace the attribute is noNamespaceSchemaLocation, which takes a single
    // address rather than a pair.
    const QString location = QStringLiteral("https://") + host + kRequestSchemaPath.toString();
    Writer.startDocument(kRoot,
                         {{u"xsi", kSchemaInstanceNamespaceUri},
                          {u"HIP", kHipNamespace},
                          {u"SAP", kSap05Namespace},
                          {u"CS", kCommonStructuresNamespace}},
                         {{u"xsi:noNamespaceSchemaLocation", location}});
}

// Unlike LodgementCountryCode of the schema 17 report, this does not tell England from Wales: both
// give "EAW", as does an undefined country.
QString CountryCodeOf(Countries Country) {
    switch (Country) {
    case Countries::id_Scotland:
        return QStringLiteral("SCT");
    case Countries::id_NortherIreland:
        return QStringLiteral("NIR");
    default:
        return QStringLiteral("EAW");
    }
}

// "Report-Header": the report's identity, its assessor and the property. Every address line is
// written, a blank one as the empty element.
void WriteReportHeader(XmlWritingIo& Sap, const TSAP_V98_Dwelling& Dwelling,
                       const Schema14Request& Request, const LodgementRequestSettings& Settings) {
    // Taken from the settings' Now, the same moment that the completion date below is counted back
    // from, so the two dates stay consistent.
    const QDate today = Settings.Now.date();
    Sap.group(u"Report-Header", [&] {
        Sap.text(u"RRN", Dwelling.EPCReferenceNumber);
        Sap.date(u"Inspection-Date", Dwelling.ApplicationDate.date());
        Sap.integer(u"Report-Type", 3);
        // Completion is dated 24 hours before Now, while registration is dated today: a document
        // written on 10 March at 09:00 is completed on 9 March. The subtraction is made on the
        // full time and the date is cut out afterwards.
        Sap.date(u"Completion-Date", Settings.Now.addSecs(-24 * 3600).date());
        Sap.date(u"Registration-Date", today);
        Sap.text(u"Status", QStringLiteral("entered"));
        Sap.integer(u"Language-Code", LanguageFieldIndex(Dwelling.EPCLanguage_id));
        Sap.integer(u"Restricted-Access", 0);
        // A data type of 5 or more gives 1 and anything lower gives 6, as in the schema 17 header.
        Sap.integer(u"Transaction-Type", Dwelling.XMLSAPDataTypeInt > 4 ? 1 : 6);
        Sap.text(u"Seller-Commission-Report", QStringLiteral("N"));
        Sap.integer(u"Property-Type", DwellingTypeToPropertyType(Dwelling.HouseType));
        Sap.group(u"Home-Inspector", [&] {
            Sap.group(u"Name", [&] {
                Sap.text(u"Prefix", Request.Assessor.Prefix);
                Sap.text(u"First-Name", Request.Assessor.FirstName);
                Sap.text(u"Surname", Request.Assessor.LastName);
                Sap.text(u"Suffix", Request.Assessor.Suffix);
            });
        });
        // Read from the static record and not from the dwelling itself, so GenerateXML14 must have
        // refreshed that record first. Entry 4 is not written; the postcode is entry 5.
        const auto& lines = Dwelling.StaticEPCRecord.BuildingProjectStrs;
        Sap.group(u"Property", [&] {
            Sap.group(u"Address", [&] {
                Sap.text(u"Address-Line-1", lines[0]);
                Sap.text(u"Address-Line-2", lines[1]);
                Sap.text(u"Address-Line-3", lines[2]);
                Sap.text(u"Post-Town", lines[3]);
                Sap.text(u"Postcode", lines[5]);
            });
            Sap.text(u"UPRN", Dwelling.UPRN);
        });
        Sap.integer(u"Region-Code", Dwelling.LocationInCountry);
        Sap.text(u"Country-Code", CountryCodeOf(Dwelling.Country));
        const QString& disclosure = Dwelling.ProjectAssessorCompanyRelatedPartDisclosure;
        // Up to version 13 the element holds the disclosure's text in the dwelling's language.
        // From version 14 the same element becomes a group holding the number at the start of that
        // text, so the two forms are not interchangeable.
        if (Request.XmlVersion <= 13) {
            Sap.text(u"Related-Party-Disclosure",
                     BilingualRowText(Dwelling.EPCLanguage_id, disclosure));
        } else {
            Sap.group(u"Related-Party-Disclosure", [&] {
                Sap.integer(u"Related-Party-Disclosure-Number", LeadingCode(disclosure));
            });
        }
    });
}

// One suggested improvement: its recommendation, category and type, and its figures.
struct ImprovementRow {
    // False leaves the row out of the document, and it then uses up no sequence number.
    bool Useful;
    // Written as Improvement-Number inside the details. It identifies the recommendation and is
    // independent of the row's position in the list.
    int Recommendation;
    int Category;
    QStringView Type;
    double Saving;
    double SapValue;
    double EIValue;
};

// Takes the ratings, costs and improvements from StaticEPCRecord, and the dates, floor area and
// yes/no features from the dwelling. Both must stem from the same calculation, which GenerateXML14
// ensures by copying the record right after the refill.
void WriteEnergyAssessment(XmlWritingIo& Sap, const TSAP_V98_Dwelling& Dwelling) {
    const EPCRecord& r = Dwelling.StaticEPCRecord;
    Sap.group(u"Energy-Assessment", [&] {
        Sap.date(u"Assessment-Date", Dwelling.ApplicationDate.date());
        Sap.group(u"Property-Summary", [&] {
            // One index runs through the feature names and the three table columns, so they must
            // stay parallel: entry n of each column belongs to feature n. Reordering the names
            // alone would put descriptions and ratings under the wrong elements, and a further
            // name needs a further entry in each column.
            for (std::size_t row = 0; row < kPropertySummaryFeatures.size(); ++row) {
                Sap.group(kPropertySummaryFeatures[row], [&] {
                    // The language argument is fixed at 0 and does not follow EPCLanguage_id,
                    // unlike the disclosure text in the header.
                    Sap.text(u"Description", EPCTextInLanguage(r.Page3TableCol2Strs[row], 0));
                    Sap.integer(u"Energy-Efficiency-Rating",
                                EfficiencyRatingIndex(r.Page3TableCol3Strs[row]));
                    Sap.integer(u"Environmental-Efficiency-Rating",
                                EfficiencyRatingIndex(r.Page3TableCol4Strs[row]));
                });
            }
            Sap.text(u"Has-Fixed-Air-Conditioning",
                     BoolToLowerText(Dwelling.DwellingHasFixedAirConditioning));
            Sap.text(u"Has-Hot-Water-Cylinder", BoolToLowerText(Dwelling.EPCHasHotWaterTank));
            Sap.text(u"Has-Heated-Separate-Conservatory",
                     BoolToLowerText(Dwelling.SeparatedConservatoryWithFixedHeater));
            Sap.text(u"Dwelling-Type", Dwelling.HouseType);
            Sap.integer(u"Total-Floor-Area", RoundToNearestInt(Dwelling.TotalFloorArea));
        });
        Sap.group(u"Energy-Use", [&] {
            Sap.integer(u"Energy-Rating-Current", RoundNonNegative(r.BaseSAPValue));
            // The potential figures in this group come from the fields ending in _101, the same
            // set that supplies the first improvement row below. That row's ratings therefore
            // match the potential ratings written here.
            Sap.integer(u"Energy-Rating-Potential", RoundNonNegative(r.ImprovedSAPValue_101));
            Sap.integer(u"Environmental-Impact-Current", RoundNonNegative(r.BaseEIValue));
            Sap.integer(u"Environmental-Impact-Potential", RoundNonNegative(r.ImprovedEIValue_101));
            Sap.fixed(u"Energy-Consumption-Current", r.TotalPrimaryEnergyPerm2, 0);
            Sap.fixed(u"Energy-Consumption-Potential", r.PotentailAnnualEnergyUse_101, 0);
            Sap.fixed(u"CO2-Emissions-Current", r.TonnesOfCO2PerYear, 1);
            // Tonnes per square metre times 1000 gives kilograms per square metre: 2.5 tonnes over
            // 100 square metres is 0.025, written as 25. Without the factor, rounding to no
            // decimals would leave most dwellings at 0.
            Sap.fixed(u"CO2-Emissions-Current-Per-Floor-Area",
                      Over(r.TonnesOfCO2PerYear, Dwelling.TotalFloorArea) * 1000, 0);
            Sap.fixed(u"CO2-Emissions-Potential", r.PotentailCO2AnnualEmmisions_101, 1);
            Sap.fixed(u"Lighting-Cost-Current", r.AnnualLightingCostCurrent, 0);
            Sap.fixed(u"Lighting-Cost-Potential", r.AnnualLightingCostPotential_101, 0);
            Sap.fixed(u"Heating-Cost-Current", r.AnnualHeatingCostCurrent, 0);
            Sap.fixed(u"Heating-Cost-Potential", r.AnnualHeatingCostPotential_101, 0);
            Sap.fixed(u"Hot-Water-Cost-Current", r.AnnualHotWaterCostCurrent, 0);
            Sap.fixed(u"Hot-Water-Cost-Potential", r.AnnualHotWaterCostPotential_101, 0);
        });
        // The row order is the order in the document. Each row takes its saving and both ratings
        // from fields with its own suffix, 101 to 104. The two integers are the recommendation and
        // then the category; a swap would still compile, so check the struct's order when adding a
        // row.
        const std::array<ImprovementRow, 4> improvements{{
            {r.LEL_UsefullImprovement_101, 35, 1, u"E", r.AnnualCostSaving_101,
             r.ImprovedSAPValue_101, r.ImprovedEIValue_101},
            {r.SolarWaterHeatingUsefullImprovement_102, 19, 3, u"N", r.AnnualCostSaving_102,
             r.ImprovedSAPValue_102, r.ImprovedEIValue_102},
            {r.PhotovoltaicsUsefullImprovement_103, 34, 3, u"U", r.AnnualCostSaving_103,
             r.ImprovedSAPValue_103, r.ImprovedEIValue_103},
            {r.WindTurbineUsefullImprovement_104, 44, 2, u"V", r.AnnualCostSaving_104,
             r.ImprovedSAPValue_104, r.ImprovedEIValue_104},
        }};
        // Tested beforehand so that a dwelling without useful improvements gets no empty
        // Suggested-Improvements group.
        if (std::any_of(improvements.begin(), improvements.end(),
                        [](const ImprovementRow& i) { return i.Useful; })) {
            Sap.group(u"Suggested-Improvements", [&] {
                // Counts the rows written, not the rows of the table: if the first and third are
                // useful, they are numbered 1 and 2 without a gap. The counter is captured by
                // reference and advances as each element is written.
                int sequence = 1;
                for (const ImprovementRow& i : improvements) {
                    if (!i.Useful)
                        continue;
                    Sap.group(u"Improvement", [&] {
                        Sap.integer(u"Sequence", sequence++);
                        Sap.integer(u"Improvement-Category", i.Category);
                        Sap.text(u"Improvement-Type", i.Type.toString());
                        Sap.fixed(u"Typical-Saving", i.Saving, 0);
                        Sap.integer(u"Energy-Performance-Rating", RoundNonNegative(i.SapValue));
                        Sap.integer(u"Environmental-Impact-Rating", RoundNonNegative(i.EIValue));
                        Sap.group(u"Improvement-Details",
                                  [&] { Sap.integer(u"Improvement-Number", i.Recommendation); });
                    });
                }
            });
        }
        // Trimmed before the test, so a record holding nothing but blanks also leaves the whole
        // group out.
        if (!r.zLowOrZeroCarbonEnergySources.trimmed().isEmpty()) {
            Sap.group(u"LZC-Energy-Sources", [&] {
                // A working copy, because extracting a field takes it off the front of the string
                // and the record itself must stay intact. A record of "A¬B" passes the loop twice
                // and gives two elements; the loop ends once nothing but blanks remains.
                QString rest = r.zLowOrZeroCarbonEnergySources;
                while (!rest.trimmed().isEmpty()) {
                    const QString entry = ExtractNextField(rest, u"¬");
                    // The language part is chosen first, and field 2 between the "^" marks is then
                    // cut out of that result. Swapping the two steps would cut the bilingual entry
                    // before its languages are separated.
                    Sap.text(u"LZC-Energy-Source",
                             GetDelimitedField(EPCTextInLanguage(entry, 0), u"^", 2));
                }
            });
        }
    });
}

} // namespace

Schema14Request Schema14Request::ForLodgement() {
    // A lodgement request is the struct with its member defaults, so changing a default there
    // changes what is lodged.
    return {};
}

Schema14Request Schema14Request::ForXmlExport(bool IncludeEPCPdf, bool IncludeInputDataPdf,
                                              bool IncludeRRN) {
    Schema14Request request;
    request.IncludeEPCPdf = IncludeEPCPdf;
    request.IncludeInputDataPdf = IncludeInputDataPdf;
    // The sense is reversed: the caller says whether to include the reference number, while the
    // request says whether to replace it with zeros.
    request.DummyRRN = !IncludeRRN;
    // Takes effect once SchemaLocation holds a text; StartRequest ignores the flag while it is
    // empty.
    request.UseSchemaLocation = true;
    return request;
}

Schema14Request Schema14Request::ForSpreadsheetExport(bool IncludeEPCPdf,
                                                      bool IncludeInputDataPdf) {
    // A spreadsheet export offers no choice about the reference number: it goes out as zeros,
    // which also overwrites the number in the dwelling.
    Schema14Request request = ForXmlExport(IncludeEPCPdf, IncludeInputDataPdf, false);
    request.DummyRRN = true;
    return request;
}

LodgementXmlResult GenerateXML14(TSAP_V98_Dwelling& Dwelling, const Schema14Request& Request,
                                 const EpcRecalcV98& Recalc) {
    // Comes before the refill, the PDFs and the header, so all of them work on a dwelling that
    // already has the zero reference. The caller's dwelling keeps it afterwards, even if an error
    // is returned.
    if (Request.DummyRRN)
        Dwelling.EPCReferenceNumber = kZeroReference.toString();
    const EpcDataV98Result rating = FillEPCDataV98(Dwelling, Recalc);
    // Happens before the rating is tested, so a dwelling that is refused has still had its static
    // record replaced.
    Dwelling.StaticEPCRecord = Dwelling.DynamicEPCRecord;
    LodgementXmlResult result;
    // Uses the outcome of the refill just made, and its reason goes into the error text.
    if (!rating.HasSAPRating) {
        result.Error =
            QStringLiteral("The dwelling has no SAP rating: %1").arg(rating.NoSAPRatingReason);
        return result;
    }
    // Both PDFs first: without either there is no document.
    const EmbeddedPdf certificate =
        EmbeddedPdfBase64(LodgementPdf::Certificate, Request.IncludeEPCPdf, Dwelling);
    // Returns before the input data PDF is attempted, so if both would fail the caller sees the
    // certificate's error.
    if (!certificate.ok()) {
        result.Error = certificate.Error;
        return result;
    }
    const EmbeddedPdf inputData =
        EmbeddedPdfBase64(LodgementPdf::InputData, Request.IncludeInputDataPdf, Dwelling);
    if (!inputData.ok()) {
        result.Error = inputData.Error;
        return result;
    }

    // Gathered once the checks have passed; the identification, the header dates and the
    // assessment year then share the one Now.
    const LodgementRequestSettings settings = LodgementRequestSettings::FromProgramState();
    QByteArray bytes;
    {
        // The writer lives in this inner scope so that it is gone before the buffer it fills is
        // moved into the result.
        XmlTextWriter writer(bytes, kSchema14Profile);
        StartRequest(writer, Dwelling, Request, settings);
        XmlWritingIo frame(writer);
        WriteRequestIdentificationAndConfiguration(frame, settings.Now);
        // A second view of the same writer that puts "SAP:" before its element names. Since both
        // write to one stream, the order of calls across frame and sap is the order in the
        // document.
        XmlWritingIo sap(writer, QStringLiteral("SAP:"));
        frame.group(u"Content", [&] {
            frame.group(u"SAP-EPC-Data", [&] {
                sap.text(u"SAP-Version", QStringLiteral("9.81"));
                sap.integer(u"BEDF-Revision-Number",
                            StrToIntDefault(settings.PcdbRevision2005, false));
                sap.text(u"Calculation-Software-Name", QStringLiteral("Calvix"));
                sap.text(u"Calculation-Software-Version", QStringLiteral("6.05.074"));
                WriteReportHeader(sap, Dwelling, Request, settings);
                WriteEnergyAssessment(sap, Dwelling);
                WriteSap05Data(sap, Dwelling, Request.XmlVersion, settings.Now.date().year());
                // Two elements named PDF exist: this one, prefixed and inside SAP-EPC-Data, holds
                // the input data, and the unprefixed one after that group holds the certificate.
                // Base64 is plain ASCII, so reading it as Latin-1 loses nothing.
                sap.text(u"PDF", QString::fromLatin1(inputData.Base64));
                // Versions up to 13 leave this element out, the same boundary at which the
                // disclosure in the header changes its form.
                if (Request.XmlVersion > 13)
                    sap.text(u"ExternalDefinitions-Revision-Number",
                             settings.ExternalDefinitionsRevision);
            });
            frame.text(u"PDF", QString::fromLatin1(certificate.Base64));
        });
        writer.XMLCloseElement(u"", kRoot);
        // A failed finish, such as for a text XML cannot carry, returns the reason and leaves
        // Document empty, so half-written bytes do not reach the caller.
        if (!writer.finish()) {
            result.Error = writer.error();
            return result;
        }
    }
    result.Document = std::move(bytes);
    return result;
}
