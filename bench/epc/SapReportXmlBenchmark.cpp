// The SAP-Report lodgement document of the shared test dwelling at 9.92: its frame and report
// header written 10,000 times, the element routines alone on a thousand value elements (about
// the size of a whole schema 17 document), and the whole document of the house with solar water
// heating, three photovoltaic arrays, a turbine, cooling and special features, calculated once
// as the lodgement command finds it. The goal of a whole document is under 2 ms on one core.

#include "epc/content/EpcContent.h"
#include "epc/xml/SapReportXml.h"
#include "epc/xml/XmlTextWriter.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/epc/support/SapReportVariants.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SapReportFrameAndHeader(benchmark::State& state) {
    const auto house = MakeSemiDetachedHouse2012();
    house->EPCReferenceNumber = QStringLiteral("1234-5678-9012-3456-7890");
    house->UPRN = QStringLiteral("1000233369");
    const LodgementAssessor assessor{QStringLiteral("assessor@example.org"),
                                     QStringLiteral("OSTR900123")};
    for (auto _ : state) {
        const LodgementXmlResult result = GenerateXML17(*house, false, assessor);
        benchmark::DoNotOptimize(result.Document.data());
    }
}
BENCHMARK(BM_SapReportFrameAndHeader)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_ThousandValueElements(benchmark::State& state) {
    const QString value = QStringLiteral("Cavity wall, as built, insulated (assumed)");
    for (auto _ : state) {
        QByteArray bytes;
        XmlTextWriter writer(bytes, kSchema17Profile);
        writer.startDocument(u"SAP-Report", {{u"", u"http://www.epcregister.com/xsd/sap"}}, {});
        for (int i = 0; i < 100; ++i) {
            writer.XMLOpenElement(u"", u"SAP-Wall");
            for (int j = 0; j < 9; ++j)
                writer.XMLValueElement(u"", u"Description", value, XmlTrim::Yes);
            writer.XMLCloseElement(u"", u"SAP-Wall");
        }
        writer.XMLCloseElement(u"", u"SAP-Report");
        benchmark::DoNotOptimize(writer.finish());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ThousandValueElements)->Unit(benchmark::kMicrosecond);

void BM_WholeSapReportOfTheRichestHouse(benchmark::State& state) {
    if (!LoadHeatingTables().ok()) {
        state.SkipWithError("the heating tables of the program's data folder were not all read");
        return;
    }
    RegisterEpcContent();
    AddEpcFuelPriceTable();
    const auto house = MakeSemiDetachedHouse2012();
    AddEveryReportVariant(*house);
    house->EPCReferenceNumber = QStringLiteral("1234-5678-9012-3456-7890");
    house->UPRN = QStringLiteral("1000233369");
    // An as-built document of a tested dwelling: no message box in the loop.
    house->XMLSAPDataTypeInt = 2;
    house->AsDesigned = false;
    house->getV99SAPvalue();
    const LodgementAssessor assessor{QStringLiteral("assessor@example.org"),
                                     QStringLiteral("OSTR900123")};
    if (!GenerateXML17(*house, false, assessor).ok()) {
        state.SkipWithError("the house gives no document");
        return;
    }
    for (auto _ : state) {
        const LodgementXmlResult result = GenerateXML17(*house, false, assessor);
        benchmark::DoNotOptimize(result.Document.data());
    }
}
BENCHMARK(BM_WholeSapReportOfTheRichestHouse)->Unit(benchmark::kMicrosecond);

} // namespace
