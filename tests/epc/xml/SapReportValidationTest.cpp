// The whole SAP-Report of calculated dwellings against the register schemas: the official SAP 2009
// reference dwellings (boilers, heat pumps, community schemes, storage and room heaters, every
// hot-water source, mechanical ventilation, heat recovery, Appendix Q) and variants of the shared
// house (solar water heating, three photovoltaic arrays and a turbine, cooling, special
// features), in each country's schema, with the differences the documents are known to have
// listed in one table; every document also reads back through the bounded reader.

#include "epc/xml/SapReportXml.h"

#include "epc/xml/XmlElementTree.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/epc/support/LodgedDwellings.h"
#include "tests/epc/support/XmlDocumentChecks.h"
#include "tests/epc/support/XsdValidation.h"

#include <functional>
#include <set>

namespace {

class SapReportValidation : public ReferenceLodgementRun {
protected:
    // The document of Fixture lodged in Country at Version (0: as the fixture sets it),
    // calculated first as the lodgement command does; empty with a failure when there is none.
    static QByteArray Lodge(const LodgedDwelling& Fixture, Countries Country, int Version) {
        auto d = DwellingToLodge(Fixture, Country, Version);
        if (!d)
            return {};
        d->RecalcV99(true, false, false, false, false, false, 0);
        const LodgementXmlResult result = GenerateXML17(*d, false, kLodgementAssessor);
        EXPECT_TRUE(result.ok()) << Fixture.Name << ": " << result.Error.toStdString();
        return result.Document;
    }
};

// The differences between the documents and the register's schemas, each an error xmllint gives:
// the schemas it comes from (a prefix of the schema name, empty for all), the dwellings (empty for
// all, "EW-" for every reference dwelling) and the start of "element: message". Every row must
// still be found; any error not listed fails.
struct KnownDifference {
    const char* Schemas;
    std::vector<const char*> Dwellings;
    const char* Error;
};
const std::vector<KnownDifference>& KnownDifferences() {
    static const std::vector<KnownDifference> table{
        // The report header gives the assessor's e-mail address and number only; the schemas
        // want the name, contact address, company and scheme.
        {"", {}, "Home-Inspector: Missing child"},
        // The insurance details are written empty; Northern Ireland wants the PDF in their
        // place.
        {"SAP-Schema-1", {}, "Insurance-Details: Missing child"},
        {"SAP-Schema-S", {}, "Insurance-Details: Missing child"},
        {"SAP-Schema-NI", {}, "Insurance-Details: This element is not expected"},
        // A SAP 2009 dwelling's energy use in Scotland has no delivered energy.
        {"SAP-Schema-S", {"EW-"}, "Energy-Use: Missing child"},
        // A dwelling without a turbine and without a terrain type: the unset terrain plus 1.
        {"",
         {"house", "house with solar water heating"},
         "Wind-Turbine-Terrain-Type: [facet 'enumeration'] The value '0'"},
        // The emitter temperature of a SAP 2009 dwelling, which enters none, is the empty text.
        {"SAP-Schema-1", {"EW-"}, "Emitter-Temperature: [facet 'enumeration'] The value ''"},
        {"SAP-Schema-S", {"EW-"}, "Emitter-Temperature: [facet 'enumeration'] The value ''"},
        // An electric CPSU's water heating has no code in the hot water description.
        {"", {"EW-4a", "EW-4n"}, "Water-Heating-Code: '0'"},
        // Northern Ireland's schema gives a community heat source an efficiency and a
        // heat-to-power ratio, a special feature its energy values without the wrapper, and at
        // most two photovoltaic arrays.
        {"SAP-Schema-NI",
         {"EW-4k", "EW-4k(b)", "EW-6b", "EW-6g", "EW-6i"},
         "Heat-Efficiency: This element is not expected"},
        {"SAP-Schema-NI",
         {"EW-4a", "EW-4b", "EW-7a", "house with cooling and special features",
          "house with all of them"},
         "Energy-Feature: This element is not expected"},
        {"SAP-Schema-NI",
         {"house with three arrays and a turbine", "house with all of them"},
         "PV-Array: This element is not expected"},
    };
    return table;
}

// The row of the table that lists Error of Dwelling's document for Schema; -1 for none.
int KnownDifferenceOf(const QString& Schema, const QString& Dwelling, const QString& Error) {
    const auto& table = KnownDifferences();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const KnownDifference& row = table[i];
        if (!Schema.startsWith(QLatin1StringView(row.Schemas)) ||
            !Error.startsWith(QString::fromUtf8(row.Error)))
            continue;
        bool dwelling = row.Dwellings.empty();
        for (const char* name : row.Dwellings)
            dwelling = dwelling || Dwelling == QLatin1StringView(name) ||
                       (QLatin1StringView(name) == QLatin1StringView("EW-") &&
                        Dwelling.startsWith(QLatin1StringView(name)));
        if (dwelling)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

TEST_F(SapReportValidation, EveryDocumentLodgesAsItsRegistersSchemaWants) {
    if (const QString reason = XsdSkipReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    if (!LoadReferenceDatabase())
        GTEST_SKIP() << "no reference product database in the shared data";

    const std::vector<LodgedDwelling> dwellings = HouseVariants();
    const std::vector<LodgedDwelling> references = ReferenceDwellings();

    struct Row {
        Countries country;
        const char* schema;
        int version;
        const std::vector<LodgedDwelling>* fixtures;
    };
    const Row rows[] = {
        {Countries::id_England, "SAP-Schema-17.1", 992, &dwellings},
        {Countries::id_Wales, "SAP-Schema-17.0", 990, &dwellings},
        {Countries::id_Scotland, "SAP-Schema-S-17.0", 992, &dwellings},
        {Countries::id_NortherIreland, "SAP-Schema-NI-17.4", 990, &dwellings},
        {Countries::id_NortherIreland, "SAP-Schema-NI-17.4", 991, &dwellings},
        {Countries::id_England, "SAP-Schema-17.1", 0, &references},
        {Countries::id_NortherIreland, "SAP-Schema-NI-17.4", 0, &references},
        {Countries::id_Scotland, "SAP-Schema-S-17.0", 0, &references},
    };
    // CALVIX_REPORT_SCHEMA_ERRORS=1 prints every error xmllint gives.
    const bool report = qEnvironmentVariableIsSet("CALVIX_REPORT_SCHEMA_ERRORS");
    std::set<int> found;
    for (const Row& row : rows) {
        const QString schema = QString::fromUtf8(row.schema);
        const QString xsd = EntryXsdOf(schema);
        const XsdRoot root = ExpectedRootOf(xsd);
        for (const LodgedDwelling& fixture : *row.fixtures) {
            SCOPED_TRACE(std::string(row.schema) + ", " + fixture.Name + ", " +
                         std::to_string(row.version));
            const QByteArray document = Lodge(fixture, row.country, row.version);
            if (document.isEmpty())
                continue;
            EXPECT_TRUE(ReadDocument(document));
            const XsdValidation check = ValidateAgainstXsd(document, xsd);
            EXPECT_EQ(check.RootNamespace, root.Namespace);
            EXPECT_EQ(check.RootLocalName, root.LocalName);
            for (const XsdError& error : SchemaErrors(check)) {
                const QString text = error.Element + QStringLiteral(": ") + error.Message;
                if (report)
                    std::cout << row.schema << "\t" << row.version << "\t" << fixture.Name << "\t"
                              << text.toStdString() << "\n";
                const int known = KnownDifferenceOf(schema, QString::fromUtf8(fixture.Name), text);
                if (known < 0)
                    ADD_FAILURE() << "not a known difference: " << text.toStdString();
                else
                    found.insert(known);
            }
        }
    }
    for (std::size_t i = 0; i < KnownDifferences().size(); ++i)
        EXPECT_TRUE(found.count(static_cast<int>(i)))
            << "a known difference is gone: " << KnownDifferences()[i].Error;
}

TEST_F(SapReportValidation, ARequiredElementTakenOutFailsTheSchema) {
    if (const QString reason = XsdSkipReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    const LodgedDwelling house{"house with cooling and special features", [](TSAP_V99_Dwelling& d) {
                                   return HouseVariant(d, AddCoolingAndFeatures);
                               }};
    const QByteArray document = Lodge(house, Countries::id_England, 992);
    ASSERT_FALSE(document.isEmpty());
    const QString xsd = EntryXsdOf(QStringLiteral("SAP-Schema-17.1"));
    const auto errorsOf = [&](const QByteArray& Document) {
        QStringList errors;
        for (const XsdError& error : SchemaErrors(ValidateAgainstXsd(Document, xsd)))
            errors << error.Element;
        return errors;
    };
    EXPECT_FALSE(errorsOf(document).contains(QStringLiteral("SAP-Energy-Source")));
    QByteArray broken = document;
    const QByteArray required = "<Wind-Turbines-Count>0</Wind-Turbines-Count>";
    ASSERT_TRUE(broken.contains(required));
    broken.replace(required, "");
    const XsdValidation check = ValidateAgainstXsd(broken, xsd);
    EXPECT_FALSE(check.Valid);
    EXPECT_TRUE(errorsOf(broken).contains(QStringLiteral("SAP-Energy-Source")));
}
