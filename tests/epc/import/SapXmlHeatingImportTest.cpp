// The SAP XML import of heating, hot water, community heating, ventilation, cooling, special
// features and renewables: each case a small change of the full-SAP report, read into a new
// dwelling.

#include "epc/import/SapXmlImport.h"

#include "epc/lodgement/ExternalDefinitions.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/HeatNetworkRecord.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Checks what the importer stores by editing one base report as text, writing the result to a
// temporary file and inspecting the dwelling filled from it. The helpers cut out or insert whole
// XML elements, and because several of them take a document and return one, edits can be nested.
// The tests hand tables of cases to a runner that imports each document, requires an empty error
// message and then calls the case's checks; the refusal test calls the import directly, because
// there an error is the expected result. The user-interaction stub, the project and the product
// lists are shared by all tests, so recorded messages are cleared before they are relied on.
QString ReadFixture() {
    QFile file(QStringLiteral(CALVIX_TEST_FIXTURES "/sap-xml/full-sap-992.xml"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
// Read once, before any test runs. If the fixture cannot be opened this is an empty string, and
// the failure then shows up in WithElement as an element that was not found.
const QString kReport = ReadFixture();

// The report with the first element Name (with its children) replaced by Replacement.
QString WithElement(const QString& Name, const QString& Replacement,
                    const QString& Document = kReport) {
    // The lazy match ends at the first closing tag, and the dot option lets it run across line
    // breaks. The opening tag must carry no attributes, and an element that contains another of
    // the same name would be cut short at the inner closing tag.
    const QRegularExpression expression(QStringLiteral("<%1>.*?</%1>").arg(Name),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = expression.match(Document);
    // A non-fatal check, since a function that returns a value cannot use the ASSERT macros.
    // Without a match the test is marked failed and the document comes back unchanged.
    EXPECT_TRUE(match.hasMatch()) << Name.toStdString();
    QString text = Document;
    if (match.hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), Replacement);
    // The replacement goes in by position and length, so its text is taken literally, and later
    // elements of the same name stay as they were.
    return text;
}

// One main heating entry of the given children.
QString MainHeating(const QString& Children) {
    // Children is expected to have its own placeholders filled already; the cases call arg on the
    // fuel text before they pass it in here.
    return QStringLiteral("<Main-Heating>%1</Main-Heating>").arg(Children);
}
// The base entry that most heating cases extend by appending further elements. Fraction 0.7 and
// control 2106 are values the checks look for again, so a change here also changes the expected
// fractions and control names.
const QString kMainEntry1 = QStringLiteral(
    "<Main-Heating-Number>1</Main-Heating-Number><Main-Heating-Category>2</Main-Heating-Category>"
    "<Main-Heating-Fraction>0.7</Main-Heating-Fraction><Main-Heating-Control>2106"
    "</Main-Heating-Control>");

// The report with SAP-Heating of these children and main heating entries.
QString WithHeating(const QString& Children, const QString& Entries = MainHeating(kMainEntry1),
                    const QString& Document = kReport) {
    // The whole element is swapped, so no heating data of the base report remains and a case sees
    // just what it passes in. The two-argument form of arg fills both places in one pass, so a
    // percent sign inside Children is not mistaken for the second placeholder.
    return WithElement(QStringLiteral("SAP-Heating"),
                       QStringLiteral("<SAP-Heating>%1<Main-Heating-Details>%2"
                                      "</Main-Heating-Details></SAP-Heating>")
                           .arg(Children, Entries),
                       Document);
}
// Replaces the entire energy source, which also drops any renewables or lighting data the report
// had there. It takes the document without a default because it is wrapped around the result of
// WithHeating.
QString WithTariff(int Code, const QString& Document) {
    return WithElement(
        QStringLiteral("SAP-Energy-Source"),
        QStringLiteral("<SAP-Energy-Source><Electricity-Tariff>%1</Electricity-Tariff>"
                       "</SAP-Energy-Source>")
            .arg(Code),
        Document);
}
// The two counts that the ventilation cases start from; the refusal test shows that a file with
// the first but not the second is rejected. The passive vent count of 1 also matters to the
// ventilation type 9 case.
const QString kVentilationRequired = QStringLiteral(
    "<PSV-Count>1</PSV-Count><Flueless-Gas-Fires-Count>0</Flueless-Gas-Fires-Count>");
// Callers put kVentilationRequired first in Children, except where the refusal of an incomplete
// element is the point.
QString WithVentilation(const QString& Children) {
    return WithElement(QStringLiteral("SAP-Ventilation"),
                       QStringLiteral("<SAP-Ventilation>%1</SAP-Ventilation>").arg(Children));
}
// The report with elements added to SAP-Property-Details (before its building parts).
QString WithDetails(const QString& Children, const QString& Document = kReport) {
    // Inserts rather than replaces, so the existing details stay. The marker is the opening tag of
    // the building parts; a document without that tag is returned unchanged and raises no failure
    // here.
    QString text = Document;
    text.replace(QStringLiteral("<SAP-Building-Parts>"), Children + "<SAP-Building-Parts>");
    return text;
}
// The report with SAP-Energy-Source of these children (the tariff standard).
QString WithEnergySource(const QString& Children) {
    // The tariff is fixed at 1 so that a case about renewables or lighting is still a complete
    // energy source without repeating it.
    return WithElement(QStringLiteral("SAP-Energy-Source"),
                       QStringLiteral("<SAP-Energy-Source><Electricity-Tariff>1"
                                      "</Electricity-Tariff>%1</SAP-Energy-Source>")
                           .arg(Children));
}

// Wraps rows already built by Source, joined in the order in which the import is expected to list
// them.
QString Sources(const QString& Rows) {
    return QStringLiteral("<Community-Heat-Sources>%1</Community-Heat-Sources>").arg(Rows);
}
// Fraction is a share of 1, while Heat and Power are percentages. Chained arg calls fill the
// lowest remaining placeholder each time, so their order must follow the numbering; a value such
// as 85.0 is written as 85.
QString Source(int Type, double Fraction, int Fuel, double Heat, double Power) {
    return QStringLiteral("<Community-Heat-Source><Heat-Source-Type>%1</Heat-Source-Type>"
                          "<Heat-Fraction>%2</Heat-Fraction><Fuel-Type>%3</Fuel-Type>"
                          "<Heat-Efficiency>%4</Heat-Efficiency><Power-Efficiency>%5"
                          "</Power-Efficiency></Community-Heat-Source>")
        .arg(Type)
        .arg(Fraction)
        .arg(Fuel)
        .arg(Heat)
        .arg(Power);
}

// Gives each test its own temporary directory and prepares the global data the import looks things
// up in. GoogleTest builds a new fixture object per test, so the directory and the file counter
// start afresh each time.
class SapXmlHeatingImport : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing directory or
        // unreadable heating tables give one clear failure instead of many misleading ones.
        ASSERT_TRUE(m_dir.isValid());
        const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
        ASSERT_TRUE(LoadHeatingTables(data).ok());
        for (const QString& row : BuiltInRelatedPartyDisclosures())
            GlobalProject().XMLRelatedPartyDisclosureStrings.add(row);
        // The stub is shared between tests, and messages left by an earlier one would upset the
        // checks on message texts.
        TestUser().clear();
    }

    // Document read into a new dwelling: the message must be empty.
    std::unique_ptr<TSAP_V99_Dwelling> Imported(const QString& Document, const std::string& Why) {
        // The dwelling is returned even when the import reported an error, so callers can
        // dereference the pointer without a null check; the error itself is recorded as a
        // non-fatal failure.
        auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        EXPECT_EQ(Import(Document, *d).toStdString(), "") << Why;
        return d;
    }
    // Returns the importer's message, which is empty on success, and leaves the judgement to the
    // caller: Imported requires it to be empty and the refusal test requires an error.
    QString Import(const QString& Document, TSAP_V99_Dwelling& Dwelling) {
        // The counter is raised before use, giving import1.xml, import2.xml and so on, so no
        // import in a test reads a file written for an earlier one.
        const QString path = m_dir.filePath(QStringLiteral("import%1.xml").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Document.toUtf8());
        // Closing flushes the buffered text to disk. Without it the importer, which opens the file
        // by its path, could read an incomplete document.
        file.close();
        return ImportSAPXMLFile(path, Dwelling);
    }

    // A table of documents with what each must give.
    struct Case {
        // Shown with every failure in the case, through the trace in Run and the message check in
        // Imported.
        const char* Why;
        QString Document;
        // A failed ASSERT inside this function leaves only the function itself, so the remaining
        // cases in the table still run.
        std::function<void(const TSAP_V99_Dwelling&)> Check;
    };
    void Run(const std::vector<Case>& Cases) {
        for (const Case& c : Cases) {
            SCOPED_TRACE(c.Why);
            // Cleared per case, not just per test, so that a check on the messages sees those of
            // its own import alone.
            TestUser().clear();
            // The temporary pointer returned by Imported lives until the end of this full
            // expression, so the dwelling outlasts the check that refers to it. A check must not
            // keep the reference.
            c.Check(*Imported(c.Document, c.Why));
        }
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

// Lets a check compare against the fuel table itself instead of repeating a fuel's name, so
// rewording the table does not break the test.
QString FuelNameOfCode(int Code) {
    V98FuelsRecord row;
    GetFuelRecordByTable191Fuel(Code, row);
    return row.FuelName;
}

} // namespace

// Covers how main and secondary systems are chosen from category, code, tariff, fuel, control and
// declared values, with some cases differing in one input to show which one decides.
TEST_F(SapXmlHeatingImport, MainAndSecondaryHeating) {
    // Keeps a placeholder for the fuel code, which each case fills before the text goes to
    // MainHeating.
    const QString withFuel = kMainEntry1 + "<Main-Fuel-Type>%1</Main-Fuel-Type>";
    // Each use keeps control code 2106, so a difference in the resulting control name can come
    // only from the flags.
    const auto delayed = [](const QString& Flags) { return MainHeating(kMainEntry1 + Flags); };
    Run({
        {"two entries: the second into the second-main-heating dwelling, its fraction not read",
         WithHeating({}, MainHeating(kMainEntry1) +
                             MainHeating("<Main-Heating-Number>2</Main-Heating-Number>"
                                         "<Main-Heating-Category>10</Main-Heating-Category>"
                                         "<Main-Heating-Fraction>0.9</Main-Heating-Fraction>"
                                         "<Main-Heating-Control>2601</Main-Heating-Control>")),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_TRUE(d.getAB(BoolValue::TwoMainHeatingSystems));
             EXPECT_FALSE(d.getAB(BoolValue::SecondSystemUsesSystem1Pump));
             // Taken from the first entry. The second entry's 0.9 is deliberately not the
             // remainder of 0.7, so using it by mistake would be noticed.
             EXPECT_DOUBLE_EQ(d.getAR(RealValue::MainSystem1Fraction), 0.7);
             EXPECT_EQ(d.PrimeControlsName, "Programmer + roomstat + TRVs");
             // Fatal, because the lines below dereference the second dwelling.
             ASSERT_TRUE(d.SecondMainHeatingSAP_V99_Dwelling.made());
             const TSAP_V99_Dwelling& second = *d.SecondMainHeatingSAP_V99_Dwelling;
             EXPECT_EQ(second.PrimeHeatingGroup, HeatingSystemGroups::id_Room);
             EXPECT_EQ(second.PrimeControlsName, "No thermostatic control of room temperature");
             // The second dwelling must carry the same SAP version as the report being read, not
             // just the heating fields.
             EXPECT_EQ(second.getSAPVersion(), 992);
             EXPECT_DOUBLE_EQ(second.getAR(RealValue::MainSystem1Fraction), 0);
         }},
        {"index 12345 is neither a boiler nor a heat pump: the message, the rest read",
         WithHeating({}, MainHeating(kMainEntry1 + "<Main-Heating-Data-Source>1"
                                                   "</Main-Heating-Data-Source><Main-Heating-"
                                                   "Index-Number>12345</Main-Heating-Index-Number>"
                                                   "<Combi-Boiler-Type>1</Combi-Boiler-Type>")),
         [](const TSAP_V99_Dwelling& d) {
             // An unknown product is reported to the user, not returned as an import error:
             // Imported has already required an empty message by this point.
             EXPECT_EQ(TestUser().messageTexts(),
                       QStringList{QStringLiteral("Boiler or heat pump \"12345\" not found")});
             // The data source is kept as the database even though the lookup found nothing and
             // the boiler pointer stays null. Code that uses the source must therefore still test
             // the pointer.
             EXPECT_EQ(d.SourceOfBoilerEff, SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs);
             EXPECT_FALSE(d.Boiler);
             EXPECT_EQ(d.CombiBoilerType, CombiBoilerTypes::id_CombiBoilerTypeInstantCombi);
             EXPECT_EQ(d.PrimeControlsName, "Programmer + roomstat + TRVs");
         }},
        {"storage heaters on the 24-hour tariff",
         WithTariff(4, WithHeating({}, MainHeating(kMainEntry1 + "<SAP-Main-Heating-Code>402"
                                                                 "</SAP-Main-Heating-Code>"))),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_EQ(d.getAS(StringValue::XMLMainHeatingCode), "402");
             // Code 402 alone does not settle the subgroup. Tariff 4 leads to this one, while the
             // next case has the same code with the report's own tariff and expects the off-peak
             // subgroup.
             EXPECT_EQ(d.PrimeSubGroupName, "24-hour heating tariff");
             EXPECT_EQ(d.PrimeTypeName, "Slimline storage heaters");
         }},
        {"storage heaters on another tariff",
         WithHeating({}, MainHeating(kMainEntry1 + "<Main-Heating-Code>402</Main-Heating-Code>")),
         [](const TSAP_V99_Dwelling& d) { EXPECT_EQ(d.PrimeSubGroupName, "Off-peak tariff"); }},
        {"main fuel 39 is read as 30",
         WithTariff(1, WithHeating({}, MainHeating(withFuel.arg(39)))),
         [](const TSAP_V99_Dwelling& d) {
             // Guards the comparison below, which would also pass if both names were empty.
             EXPECT_FALSE(d.PrimeFuelName.isEmpty());
             // The case sets tariff 1 because under the report's own tariff an electric main fuel
             // of code 30 ends up with the 7-hour name, as the hot water test shows.
             EXPECT_EQ(d.PrimeFuelName, FuelNameOfCode(30));
         }},
        {"the plain row of a control code without a delayed-start thermostat",
         WithHeating({}, delayed({})),
         [](const TSAP_V99_Dwelling& d) {
             // Control code 2106 fits more than one row of the table. With neither flag in the
             // file the ordinary row must win over the delayed-start one.
             EXPECT_EQ(d.PrimeControlsName, "Programmer + roomstat + TRVs");
         }},
        {"the delayed row with a delayed-start thermostat",
         WithHeating({}, delayed("<Has-Delayed-Start-Thermostat>true</Has-Delayed-Start-"
                                 "Thermostat>")),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_EQ(d.PrimeControlsName, "Delayed start thermostat + programmer + TRVs");
         }},
        {"the delayed row with a separate delayed start",
         WithHeating({}, delayed("<Has-Delayed-Start-Thermostat>false</Has-Delayed-Start-"
                                 "Thermostat><Has-Separate-Delayed-Start>true</Has-Separate-"
                                 "Delayed-Start>")),
         [](const TSAP_V99_Dwelling& d) {
             // Either flag is enough: here the thermostat flag is false and the separate delayed
             // start alone selects the same row as in the case before.
             EXPECT_EQ(d.PrimeControlsName, "Delayed start thermostat + programmer + TRVs");
         }},
        {"an oil room heater without a code",
         WithHeating("<Secondary-Heating-Category>10</Secondary-Heating-Category>"
                     "<Secondary-Fuel-Type>4</Secondary-Fuel-Type>"),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_EQ(d.SecondHeatingGroup, HeatingSystemGroups::id_Room);
             EXPECT_EQ(d.SecondSubGroupName, "Oil");
             // With no heating code in the file, category 10 gives the group and fuel 4 the
             // subgroup, and the type falls back to this row.
             EXPECT_EQ(d.SecondTypeName, "Room heater, 2000 or later");
         }},
        {"declared values of a secondary room heater",
         WithHeating("<Secondary-Heating-Category>10</Secondary-Heating-Category>"
                     "<Secondary-Heating-Data-Source>2</Secondary-Heating-Data-Source>"
                     "<Secondary-Heating-Declared-Values><Make-Model>Stove</Make-Model>"
                     "<Test-Method>BS EN 13278</Test-Method><Efficiency>71.5</Efficiency>"
                     "</Secondary-Heating-Declared-Values>"),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_EQ(d.SecondHeatingBoilerMake, "Stove");
             // The test method arrives as text, but the dwelling holds it as a number; "BS EN
             // 13278" becomes 3.
             EXPECT_EQ(d.SecondHeaterTestMethod, 3);
             EXPECT_DOUBLE_EQ(d.SecondHeatingDeclaredSEDBUK, 71.5);
             // Set along with the declared efficiency, so that the 71.5 is marked as the value to
             // use.
             EXPECT_TRUE(d.SecondHeatingUseManuSEDBUK);
         }},
        {"declared efficiency of a gas combi: the names from the fuel group",
         WithHeating("<Water-Heating-Code>901</Water-Heating-Code>",
                     MainHeating(withFuel.arg(1) +
                                 "<Main-Heating-Data-Source>2</Main-Heating-Data-Source>"
                                 "<Combi-Boiler-Type>1</Combi-Boiler-Type>"
                                 "<Is-Condensing-Boiler>true</Is-Condensing-Boiler>")),
         [](const TSAP_V99_Dwelling& d) {
             // No heating code is given, so the subgroup and type have to be worked out from fuel
             // 1, the combi type and the condensing flag.
             EXPECT_EQ(d.PrimeSubGroupName, "Gas boilers (including LPG) 1998 or later");
             EXPECT_EQ(d.PrimeTypeName, "Condensing combi with automatic ignition");
             // Water heating code 901 follows the main system: with a combi it means the combi
             // boiler, and in the community heating case the same code gives the community source.
             EXPECT_EQ(d.HotWaterSource, HotWaterSources::id_HotWaterCombiBoiler);
         }},
    });
}

// Each document lacks something required or holds a value that cannot be read, and must be turned
// down as a whole.
TEST_F(SapXmlHeatingImport, MissingHeatingElementsRefuseTheFile) {
    // The documents cover an empty heating element, an entry without its fraction, a fuel that is
    // text instead of a number, ventilation that is absent or lacks a count, empty special
    // features and PV arrays, and cooling with nothing but its data source.
    for (const QString& document :
         {WithElement(QStringLiteral("SAP-Heating"), QStringLiteral("<SAP-Heating/>")),
          WithHeating({}, MainHeating("<Main-Heating-Number>1</Main-Heating-Number>"
                                      "<Main-Heating-Category>2</Main-Heating-Category>"
                                      "<Main-Heating-Control>2106</Main-Heating-Control>")),
          WithHeating({}, MainHeating(kMainEntry1 + "<Main-Fuel-Type>gas</Main-Fuel-Type>")),
          WithElement(QStringLiteral("SAP-Ventilation"), QString()),
          WithVentilation("<PSV-Count>1</PSV-Count><Pressure-Test>1</Pressure-Test>"),
          WithDetails("<SAP-Special-Features/>"), WithEnergySource("<PV-Arrays/>"),
          WithDetails("<SAP-Cooling><Cooling-System-Data-Source>1</Cooling-System-Data-Source>"
                      "</SAP-Cooling>")}) {
        // A new dwelling for each document, so that the check on its reference number cannot be
        // affected by the import before it.
        TSAP_V99_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
        const QString message = Import(document, d);
        // Only the prefix is compared, so the wording that follows may differ between causes.
        EXPECT_TRUE(message.startsWith(QStringLiteral("Error, Exception : ")))
            << message.toStdString();
        // A refused file must not leave its reference number behind in the dwelling.
        EXPECT_TRUE(d.EPCReferenceNumber.isEmpty());
    }
}

// Covers the water side: solar defaults, community schemes, hot-water-only boilers, the effect of
// the tariff on fuels, and heat recovered from waste water.
TEST_F(SapXmlHeatingImport, HotWaterSolarCommunityAndWasteWaterHeatRecovery) {
    // Must be in place before Run, since the scheme with index number 1 is looked up in this list
    // during its import. The list takes ownership of the network, is global, and so outlives this
    // test.
    gProductDatabase.GlobalComHeatingNetworkList.add(
        QStringLiteral("k"), std::make_unique<TComHeatingNetwork>(QStringLiteral("$501,601"),
                                                                  QStringLiteral("1,first")));
    // The zero-loss efficiency is present but empty, which makes the import fall back on a default
    // that depends on the collector type: 0.6 for type 3 and 0.75 for type 2.
    const auto solar = [](int Type) {
        return WithHeating(QStringLiteral("<Solar-Panel-Aperture-Area>3</Solar-Panel-Aperture-Area>"
                                          "<Solar-Panel-Collector-Type>%1</Solar-Panel-Collector-"
                                          "Type><Solar-Panel-Collector-Zero-Loss-Efficiency/>")
                               .arg(Type));
    };
    const auto waterCode = [](int Code, int Fuel) {
        return WithHeating(QStringLiteral("<Water-Heating-Code>%1</Water-Heating-Code>"
                                          "<Water-Fuel-Type>%2</Water-Fuel-Type>")
                               .arg(Code)
                               .arg(Fuel));
    };
    const QString standardElectric =
        MainHeating(kMainEntry1 + "<Main-Fuel-Type>30</Main-Fuel-Type>");
    const QString gas = MainHeating(kMainEntry1 + "<Main-Fuel-Type>1</Main-Fuel-Type>");
    Run({
        {"evacuated tube without a zero-loss efficiency", solar(3),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_EQ(d.SolarCollectorType, SolarCollectorTypes::id_EvacTubeSolarCollectorType);
             EXPECT_DOUBLE_EQ(d.SolarZeroLossEff, 0.6);
         }},
        {"flat panel without a zero-loss efficiency", solar(2),
         [](const TSAP_V99_Dwelling& d) { EXPECT_DOUBLE_EQ(d.SolarZeroLossEff, 0.75); }},
        {"the SAP-Report's solar details element",
         WithHeating("<Solar-Heating-Details><Solar-Panel-Collector-Type>2</Solar-Panel-Collector-"
                     "Type><Solar-Panel-Collector-Zero-Loss-Efficiency>78</Solar-Panel-Collector-"
                     "Zero-Loss-Efficiency><Solar-Panel-Collector-Orientation>4</Solar-Panel-"
                     "Collector-Orientation><Is-Solar-Store-Combined-Cylinder>false</Is-Solar-"
                     "Store-Combined-Cylinder></Solar-Heating-Details>"),
         [](const TSAP_V99_Dwelling& d) {
             // The file gives a percentage and the dwelling stores a fraction: 78 becomes 0.78.
             EXPECT_DOUBLE_EQ(d.SolarZeroLossEff, 0.78);
             EXPECT_EQ(d.SolarTankDirection, SolarTankDirections::id_SESWSolarTankDirection);
             // The meaning is reversed on the way in: a store that is not combined with the
             // cylinder is a separate solar cylinder.
             EXPECT_TRUE(d.SeparateSolarCylinder);
         }},
        {"store heat loss -1 is stored as 0",
         WithHeating("<Hot-Water-Store-Heat-Loss>-1</Hot-Water-Store-Heat-Loss>"),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_DOUBLE_EQ(d.ManuDeclaredHotWaterTankLossFactorUserEntered, 0);
         }},
        {"a hot-water-only scheme on network 1",
         WithHeating("<SAP-Community-Heating-Systems><SAP-Community-Heating-System>"
                     "<Community-Heating-Use>2</Community-Heating-Use>"
                     "<Heat-Network-Index-Number>1</Heat-Network-Index-Number>"
                     "</SAP-Community-Heating-System></SAP-Community-Heating-Systems>"),
         [](const TSAP_V99_Dwelling& d) {
             // No message is expected, as the network added at the top of the test is found.
             EXPECT_TRUE(TestUser().messages().empty())
                 << TestUser().messageTexts().join(";").toStdString();
             ASSERT_TRUE(d.DHWOnlyHeatNetwork);
             EXPECT_EQ(d.DHWOnlyHeatNetwork->OriginalStr.toString(), "1,first");
             EXPECT_EQ(d.getAS(StringValue::DHWOnlyHeatNetworkLine), "1,first");
             // The file gives no charging method, so 1 is the value the import supplies itself.
             EXPECT_EQ(d.getAI(IntValue::DHWOnlyChargingMethod), 1);
             // Use 2 covers hot water only. This check and the two after it make sure that the
             // space heating group, distribution system and network line are left alone.
             EXPECT_NE(d.PrimeHeatingGroup, HeatingSystemGroups::id_zCommunityHeatingscheme);
             EXPECT_EQ(d.ComunityHeatDistSystem, -1);
             EXPECT_TRUE(d.getAS(StringValue::HeatNetworkLine).isEmpty());
         }},
        {"two heat sources of a space-heating scheme; the system's own children add no rows",
         WithHeating(
             "<SAP-Community-Heating-Systems><SAP-Community-Heating-System>"
             "<Community-Heating-Use>1</Community-Heating-Use>"
             "<Community-Heating-Distribution-Type>6</Community-Heating-Distribution-Type>"
             "<Is-Community-Heating-Cylinder-In-Dwelling>true</Is-Community-Heating-"
             "Cylinder-In-Dwelling>" +
                 Sources(Source(1, 0.6, 1, 50, 25) + Source(2, 0.4, 1, 85, 0)) +
                 "</SAP-Community-Heating-System></SAP-Community-Heating-Systems>"
                 "<Water-Heating-Code>901</Water-Heating-Code>",
             MainHeating(QString(kMainEntry1)
                             .replace("<Main-Heating-Category>2<", "<Main-Heating-Category>6<"))),
         [](const TSAP_V99_Dwelling& d) {
             // The case changes the entry's category from 2 to 6 on a copy of kMainEntry1, and
             // that category together with use 1 makes the main system a community scheme.
             EXPECT_EQ(d.PrimeHeatingGroup, HeatingSystemGroups::id_zCommunityHeatingscheme);
             EXPECT_EQ(d.PrimeSubGroupName, "All");
             // Distribution type 6 in the file is held as 4 in the dwelling; the two numberings
             // differ.
             EXPECT_EQ(d.ComunityHeatDistSystem, 4);
             EXPECT_TRUE(d.ComunityHeatHotWaterCylInHousez);
             // No network index number is given, so the scheme is described by its own heat
             // sources and has index -1.
             EXPECT_EQ(d.HeatNetwork->Index, -1);
             const QStringList rows = d.getAS(StringValue::HeatNetworkSources).split("¬");
             // Exactly the two sources: the scheme's use, distribution and cylinder elements must
             // not be counted as rows. The check is fatal because the rows are indexed below.
             ASSERT_EQ(rows.size(), 2);
             // The first source has heat 50 and power 25, which fits the expected start of the
             // row: 50 / 25 = 2, then 50 + 25 = 75, then the fraction 0.6.
             EXPECT_TRUE(rows[0].startsWith("2.0000|75.0000|0.6000|")) << rows[0].toStdString();
             EXPECT_TRUE(rows[0].endsWith("|0.0000|0.0000|"));
             // A source without power must give a ratio of 0 instead of a division by zero; its
             // total is then the heat efficiency alone, 85.
             EXPECT_TRUE(rows[1].startsWith("0.0000|85.0000|0.4000|")) << rows[1].toStdString();
             EXPECT_FALSE(d.SecondMainHeatingSAP_V99_Dwelling.made());
             EXPECT_EQ(d.HotWaterSource, HotWaterSources::id_HotWaterCommunityHeating);
         }},
        {"code 924 with water fuel -1", waterCode(924, -1),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_EQ(d.TankHeater, HotWaterHeatings::id_HotWaterOnlyBoiler);
             // The three boiler cases share one offset: the identifier is the code less 918, so
             // 921 gives 3, 924 gives 6 and 930 gives 12.
             EXPECT_EQ(d.HotWaterOnlyBoiler_id, 6);
             // A water fuel of -1 names no fuel, and the choice then rests on entry 0.
             EXPECT_EQ(d.HotWaterOnlyBoilerFuel_id, 0);
         }},
        {"code 930", waterCode(930, 1),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_EQ(d.HotWaterOnlyBoiler_id, 12);
             // For this code the fuel choice is -1 even though the file gives fuel 1, unlike the
             // boiler codes 921 and 924, which end at 0.
             EXPECT_EQ(d.HotWaterOnlyBoilerFuel_id, -1);
         }},
        {"code 921 with a water fuel no such boiler burns keeps fuel 0", waterCode(921, 39),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_EQ(d.HotWaterOnlyBoiler_id, 3);
             EXPECT_EQ(d.HotWaterOnlyBoilerFuel_id, 0);
         }},
        {"the 7-hour tariff changes a standard-tariff main fuel",
         WithHeating("<Water-Heating-Code>903</Water-Heating-Code>", standardElectric),
         [](const TSAP_V99_Dwelling& d) {
             // The file says fuel 30, but the report's tariff overrides it, so the name expected
             // is that of the on-peak 7-hour fuel.
             EXPECT_EQ(
                 d.PrimeFuelName,
                 FuelRecordByFuelID(FuelIDFromName("7-hour tariff (on-peak)", false)).FuelName);
             // Keeps the comparison above from passing on a record that merely happened to be
             // returned for an unknown name.
             EXPECT_TRUE(d.PrimeFuelName.contains("7-hour"));
             EXPECT_TRUE(d.OffPeakElecImmers);
             EXPECT_EQ(d.TankHeater, HotWaterHeatings::id_SingleElecImmersion);
         }},
        {"the 7-hour tariff leaves a gas main fuel", WithHeating({}, gas),
         [](const TSAP_V99_Dwelling& d) { EXPECT_EQ(d.PrimeFuelName, FuelNameOfCode(1)); }},
        {"Storage-WWHRS alone",
         WithHeating("<Has-WWHRS>false</Has-WWHRS><Storage-WWHRS><Total-Showers-And-Baths>3"
                     "</Total-Showers-And-Baths><Baths-And-Showers-To-WWHRS>2</Baths-And-Showers-"
                     "To-WWHRS><WWHRS-Store-Volume>120</WWHRS-Store-Volume></Storage-WWHRS>"),
         [](const TSAP_V99_Dwelling& d) {
             // The storage element alone is enough to mark the system as present, although
             // Has-WWHRS is false in the same file.
             EXPECT_TRUE(d.getAB(BoolValue::WWHRSPresent));
             EXPECT_EQ(d.getAI(IntValue::WWHRSBathsAndShowers), 3);
             EXPECT_EQ(d.getAI(IntValue::WWHRSBathsAndShowersRouted), 2);
             EXPECT_DOUBLE_EQ(d.getAR(RealValue::WWHRSDedicatedStorageVolume), 120);
             // No product index is given, so the first system stays at -1 while the shower counts
             // and store volume are still read.
             EXPECT_EQ(d.WWHRSystem1->Index, -1);
         }},
    });
}

// Covers the elements outside SAP-Heating, in particular lists whose first item is stored in its
// own fields and later ones elsewhere.
TEST_F(SapXmlHeatingImport, VentilationCoolingSpecialFeaturesAndRenewables) {
    // An empty Energy leaves a feature with a description only, which the third feature uses to
    // show the defaults.
    const auto feature = [](const QString& Description, const QString& Energy) {
        return QStringLiteral("<Special-Feature><Description>%1</Description>%2</Special-Feature>")
            .arg(Description, Energy);
    };
    // One block serves two features, so the same numbers can be checked in the dwelling's own
    // fields and in a text row.
    const QString energy = QStringLiteral(
        "<Energy-Feature><Energy-Saved-Or-Generated>120.5</Energy-Saved-Or-Generated>"
        "<Saved-Or-Generated-Fuel>30</Saved-Or-Generated-Fuel><Energy-Used>10</Energy-Used>"
        "<Energy-Used-Fuel>1</Energy-Used-Fuel><Air-Change-Rates><Air-Change-Rate>"
        "<Air-Change-Rate-Value>0.5</Air-Change-Rate-Value></Air-Change-Rate><Air-Change-Rate>"
        "<Air-Change-Rate-Value>1.25</Air-Change-Rate-Value></Air-Change-Rate></Air-Change-Rates>"
        "</Energy-Feature><Emissions-Feature><Emissions-Saved>40</Emissions-Saved>"
        "<Emissions-Created>5</Emissions-Created></Emissions-Feature>");
    // A complete declared system. The codes are chosen so that several are stored under a
    // different number from the one in the file.
    const QString mechanical = kVentilationRequired +
                               "<Pressure-Test>2</Pressure-Test><Ventilation-Type>8</Ventilation-"
                               "Type><Mechanical-Ventilation-Data-Source>2</Mechanical-Ventilation-"
                               "Data-Source><Wet-Rooms-Count>3</Wet-Rooms-Count>"
                               "<Mechanical-Vent-Duct-Type>3</Mechanical-Vent-Duct-Type>"
                               "<Mechanical-Vent-Specific-Fan-Power>0.8</Mechanical-Vent-Specific-"
                               "Fan-Power><Mechanical-Vent-Heat-Recovery-Efficiency>88"
                               "</Mechanical-Vent-Heat-Recovery-Efficiency>";
    Run({
        {"three special features",
         WithDetails("<SAP-Special-Features>" + feature("First", energy) +
                     feature("Second", energy) + feature("Third", {}) + "</SAP-Special-Features>"),
         [](const TSAP_V99_Dwelling& d) {
             // The first feature fills the dwelling's own fields, and the ones after it are packed
             // into a single text value.
             EXPECT_EQ(d.AltTechDescription, "First");
             EXPECT_DOUBLE_EQ(d.AltTechEnergySaved, 120.5);
             EXPECT_DOUBLE_EQ(d.AltTechEnergyUsed, 10);
             EXPECT_DOUBLE_EQ(d.getAR(RealValue::XMLAppendixQEmissionsSaved), 40);
             EXPECT_DOUBLE_EQ(d.getAR(RealValue::XMLAppendixQEmissionsCreated), 5);
             const QStringList rows = d.getAS(StringValue::AppendixQRows).split("¬");
             // Three features in the file give two rows, because the first is not repeated here.
             ASSERT_EQ(rows.size(), 2);
             EXPECT_TRUE(rows[0].startsWith("Second|120.5000|"));
             // The row ends with the emissions saved and created, two further fields, and then the
             // air change rates in file order with two decimals.
             EXPECT_TRUE(rows[0].endsWith("|40.0000|5.0000|0|0|0.50|1.25"));
             // Without Energy-Feature: zero energies and -1 for the missing air change rates.
             EXPECT_TRUE(rows[1].startsWith("Third|0.0000|"));
             EXPECT_TRUE(rows[1].endsWith("|0.0000|0.0000|-1|0|"));
         }},
        {"malformed hydro-electric generation reads 0",
         WithEnergySource("<Hydro-Electric-Generation>x</Hydro-Electric-Generation>"),
         [](const TSAP_V99_Dwelling& d) {
             // Unreadable text in this element counts as zero and the file is still accepted,
             // whereas a main fuel that is not a number refuses it.
             EXPECT_DOUBLE_EQ(d.getAR(RealValue::HydroElectricGeneration), 0);
         }},
        {"cooling of class C",
         WithDetails("<SAP-Cooling><Cooled-Area>30</Cooled-Area><Cooling-System-Data-Source>1"
                     "</Cooling-System-Data-Source><Cooling-System-Class>C</Cooling-System-Class>"
                     "<Cooling-System-Control>2</Cooling-System-Control></SAP-Cooling>"),
         [](const TSAP_V99_Dwelling& d) {
             // Not read from a flag: the presence of the cooling element is what marks the
             // dwelling as cooled.
             EXPECT_TRUE(d.DwellingHasFixedAirConditioning);
             // The class letter is held as a number, C being 3.
             EXPECT_EQ(d.getAI(IntValue::CoolingEnergyLabelClass), 3);
             EXPECT_DOUBLE_EQ(d.getAR(RealValue::XMLCooledArea), 30);
             EXPECT_EQ(d.getAI(IntValue::CoolingCompressorControl), 2);
         }},
        {"pressure test 6 as 1",
         WithVentilation(kVentilationRequired + "<Pressure-Test>6</Pressure-Test>"),
         [](const TSAP_V99_Dwelling& d) {
             // Code 6 must land in the same state as a measured result, so both the as-designed
             // and the not-tested flags have to be off.
             EXPECT_EQ(d.PressTest, PressTestsV98::id_PressTestSourceOfQ50);
             EXPECT_FALSE(d.AsDesigned);
             EXPECT_FALSE(d.getAB(BoolValue::NotPressureTested));
         }},
        {"no pressure test: the construction",
         WithVentilation(kVentilationRequired +
                         "<Pressure-Test>4</Pressure-Test><Wall-Type>1</Wall-Type>"
                         "<Ground-Floor-Type>3</Ground-Floor-Type><Has-Draught-Lobby>true"
                         "</Has-Draught-Lobby><DraughtStripping>60</DraughtStripping>"),
         [](const TSAP_V99_Dwelling& d) {
             // Without a test result the air leakage is calculated, which is why this case also
             // gives wall, floor, lobby and draught stripping values.
             EXPECT_EQ(d.PressTest, PressTestsV98::id_CalculatedSourceOfQ50);
             EXPECT_TRUE(d.SmallDevelopmentNoPressureTesting);
             EXPECT_EQ(d.ConstructionType, ConstructionTypes::id_TimberFrame);
             EXPECT_EQ(d.FloorType, FloorTypes::id_SealedTimber);
             EXPECT_EQ(d.DraughtLobby, DraughtLobbys::id_DraughtLobby);
             // Stays a percentage, unlike the low-energy lighting share in the last case, which is
             // divided by 100.
             EXPECT_DOUBLE_EQ(d.PercentDraughtStripped, 60);
         }},
        {"ventilation type 9 with fans and a passive vent",
         WithVentilation(kVentilationRequired + "<Extract-Fans-Count>2</Extract-Fans-Count>"
                                                "<Pressure-Test>1</Pressure-Test>"
                                                "<Ventilation-Type>9</Ventilation-Type>"),
         [](const TSAP_V99_Dwelling& d) {
             // The file has two extract fans as well as the passive vent from
             // kVentilationRequired; the vent must decide the type.
             EXPECT_EQ(d.VentType, BuildingVentilationsV98::id_V98NaturalWithPassiveStack);
         }},
        {"declared balanced ventilation with recovery: wet rooms 3 stored as 2",
         WithVentilation(mechanical),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_EQ(d.VentType, BuildingVentilationsV98::id_V98BalancedMechWithRecover);
             // Data source 2 in the file is held as 1, so the codes cannot be copied across
             // unchanged.
             EXPECT_EQ(d.SourceOfMechVentParams, 1);
             // The stored number is one less than the count in the file: 3 wet rooms become 2.
             // Anything that reads the field back has to allow for this.
             EXPECT_EQ(d.MechVentNumberOfWetRooms, 2);
             EXPECT_EQ(d.zMechVentDuctType, 4);
             EXPECT_DOUBLE_EQ(d.MechVentUserDefinedSPF, 0.8);
             EXPECT_DOUBLE_EQ(d.MechVentUserDefinedEfficiency, 88);
             // Follows from pressure test code 2 in the same element, not from the ventilation
             // system.
             EXPECT_TRUE(d.AsDesigned);
         }},
        {"lighting, turbines, hydro and three PV arrays",
         WithEnergySource(
             "<PV-Arrays><PV-Array><Peak-Power>2.5</Peak-Power><Orientation>0</Orientation>"
             "<Pitch>2</Pitch><Overshading>1</Overshading><PV-Connection>2</PV-Connection>"
             "</PV-Array><PV-Array><Peak-Power>1</Peak-Power><Orientation>5</Orientation>"
             "<Pitch>9</Pitch></PV-Array><PV-Array><Peak-Power>0.5</Peak-Power>"
             "<Orientation>8</Orientation></PV-Array><PV-Array><Peak-Power>9</Peak-Power>"
             "</PV-Array></PV-Arrays><Wind-Turbines-Count>1</Wind-Turbines-Count>"
             "<Wind-Turbine-Terrain-Type>2</Wind-Turbine-Terrain-Type>"
             "<Low-Energy-Fixed-Lighting-Outlets-Percentage>75</Low-Energy-Fixed-Lighting-"
             "Outlets-Percentage><Hydro-Electric-Generation>1500.50</Hydro-Electric-Generation>"),
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_DOUBLE_EQ(d.LowEnergyLightingFraction, 0.75);
             EXPECT_EQ(d.WindTurbines_NumberOfTurbines, 1);
             // Terrain type 2 is held as 1, one less than in the file.
             EXPECT_EQ(d.WindTurbineTerrainType, 1);
             EXPECT_DOUBLE_EQ(d.getAR(RealValue::HydroElectricGeneration), 1500.5);
             // The first array goes into the dwelling's own fields and the next two into numbered
             // values. The file also holds a fourth array of 9 kW, which must not overwrite the
             // first.
             EXPECT_DOUBLE_EQ(d.PhotovoltaicsPeakkW, 2.5);
             // Orientation 0 is read as east or west.
             EXPECT_EQ(d.PVDirection, SolarTankDirections::idEastWestSolarTankDirection);
             EXPECT_EQ(d.PVPitch, SolarPannelPitchs::id_30SolarPannelPitch);
             // The overshading numbering differs between file and dwelling: 1 in the file is 3
             // here.
             EXPECT_EQ(d.PVOvershading, 3);
             EXPECT_EQ(d.getAI(IntValue::PV1MeterConnection), 2);
             EXPECT_DOUBLE_EQ(d.getAR(RealValue::PV2PeakPower), 1);
             // This value is stored as a plain integer, so the enumerator is cast for the
             // comparison. Orientation 5 is south, and 8 in the third array gives the north-east
             // or north-west group.
             EXPECT_EQ(d.getAI(IntValue::PV2Direction),
                       static_cast<int>(SolarTankDirections::id_SouthSolarTankDirection));
             // Pitch 9 in the file is stored as 0, and the array's power and direction are still
             // read.
             EXPECT_EQ(d.getAI(IntValue::PV2Pitch), 0);
             EXPECT_DOUBLE_EQ(d.getAR(RealValue::PV3PeakPower), 0.5);
             EXPECT_EQ(d.getAI(IntValue::PV3Direction),
                       static_cast<int>(SolarTankDirections::id_NENWSolarTankDirection));
         }},
    });
}
