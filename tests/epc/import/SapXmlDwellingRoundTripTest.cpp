// The program's own lodgement documents read back: every fixture dwelling of the schema 17 and
// schema 15 validation tests, written and imported into a new dwelling, gives the inputs it
// had, but for the reviewed table of what the documents do not carry; the imported dwelling
// written again gives the same document.

#include "epc/import/SapXmlImport.h"

#include "epc/lodgement/ExternalDefinitions.h"
#include "epc/xml/SapReportXml.h"
#include "epc/xml/Schema15Xml.h"
#include "epc/xml/XmlElementTree.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/epc/support/LodgedDwellings.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <set>

namespace {

const InsuranceDetailsFields kRoundTripInsurance{QStringLiteral("Shield Mutual"),
                                                 QStringLiteral("PI-2201"), QDate(2025, 4, 1),
                                                 QDate(2026, 3, 31), QStringLiteral("1000000")};

template <class E> QString Code(E Value) {
    return QString::number(static_cast<int>(Value));
}

// One input of the dwelling the documents carry, and how to read it.
struct Field {
    const char* Name;
    std::function<QString(const TSAP_V99_Dwelling&)> Of;
};
#define FIELD(name)                                                                                \
    {                                                                                              \
#name, [](const TSAP_V99_Dwelling& d) { return QVariant(d.name).toString(); }              \
    }
#define ENUM_FIELD(name)                                                                           \
    {                                                                                              \
#name, [](const TSAP_V99_Dwelling& d) { return Code(d.name); }                             \
    }
#define STORE(kind, getter, number)                                                                \
    {                                                                                              \
#kind "::" #number,                                                                        \
            [](const TSAP_V99_Dwelling& d) { return QVariant(d.getter(kind::number)).toString(); } \
    }

const std::vector<Field>& Fields() {
    static const std::vector<Field> fields{
        // Main heating.
        ENUM_FIELD(PrimeHeatingGroup),
        FIELD(PrimeSubGroupName),
        FIELD(PrimeTypeName),
        FIELD(PrimeFuelName),
        FIELD(PrimeControlsName),
        ENUM_FIELD(SourceOfBoilerEff),
        FIELD(DeclaredSEDBUK),
        FIELD(DeclaredSEDBUKBoilerIsCondensing),
        ENUM_FIELD(CombiBoilerType),
        ENUM_FIELD(WetHeatingEmitter),
        FIELD(SEDBUKFannedFlue),
        FIELD(PumpInHeatedSpace),
        FIELD(BoilerInterlock),
        STORE(RealValue, getAR, MainSystem1Fraction),
        STORE(BoolValue, getAB, TwoMainHeatingSystems),
        {"second main system",
         [](const TSAP_V99_Dwelling& d) {
             if (!d.getAB(BoolValue::TwoMainHeatingSystems))
                 return QString();
             const TSAP_V99_Dwelling& s = *d.SecondMainHeatingSAP_V99_Dwelling;
             return QStringList{Code(s.PrimeHeatingGroup), s.PrimeSubGroupName, s.PrimeTypeName,
                                s.PrimeFuelName, s.PrimeControlsName}
                 .join('/');
         }},
        // Secondary heating.
        ENUM_FIELD(SecondHeatingGroup),
        FIELD(SecondSubGroupName),
        FIELD(SecondTypeName),
        FIELD(SecondFuelName),
        // Hot water.
        ENUM_FIELD(HotWaterSource),
        ENUM_FIELD(TankHeater),
        FIELD(TankVolumeRealUserEntered),
        FIELD(ManuDeclaredHotWaterTankLossFactorUserEntered),
        ENUM_FIELD(HotWaterTankInsulationType),
        FIELD(HotWaterTankInsulationThickness),
        FIELD(zCylinderStat),
        FIELD(CylinderInHeatedSpace),
        FIELD(InsulatedPrimary),
        FIELD(SeperateTimerForDHW),
        ENUM_FIELD(ThermalStoreType),
        STORE(IntValue, getAI, ShowerTypes),
        // Solar water heating.
        FIELD(SolarPannelArea),
        ENUM_FIELD(SolarCollectorType),
        FIELD(SolarZeroLossEff),
        FIELD(SolarCollectorHeatLossCoef),
        ENUM_FIELD(SolarTankDirection),
        ENUM_FIELD(SolarPannelPitch),
        FIELD(SolarPannelsOvershading),
        FIELD(SolarPoweredPump),
        FIELD(SeparateSolarCylinder),
        FIELD(SolarTankVolume),
        // Community heating and heat recovery.
        FIELD(ComunityHeatDistSystem),
        STORE(StringValue, getAS, HeatNetworkSources),
        STORE(StringValue, getAS, DHWOnlyHeatNetworkSources),
        STORE(BoolValue, getAB, WWHRSPresent),
        STORE(BoolValue, getAB, FGHRSPresent),
        STORE(IntValue, getAI, WWHRSRoomsWithBathOrShower),
        STORE(IntValue, getAI, WWHRSSystem1ShowersWithBath),
        STORE(IntValue, getAI, WWHRSSystem1ShowersWithoutBath),
        // Ventilation.
        FIELD(NumberOfChimneys),
        FIELD(NumberOfFlues),
        FIELD(NumberOfFans),
        FIELD(NumberOfFluelessGasFires),
        STORE(IntValue, getAI, PassiveStackVentilators),
        ENUM_FIELD(PressTest),
        FIELD(AsDesigned),
        FIELD(L50Value),
        FIELD(NumberOfShelteredSides),
        ENUM_FIELD(VentType),
        FIELD(SourceOfMechVentParams),
        FIELD(MechVentNumberOfWetRooms),
        // Cooling and special features.
        FIELD(DwellingHasFixedAirConditioning),
        STORE(RealValue, getAR, XMLCooledArea),
        STORE(IntValue, getAI, CoolingEnergyLabelClass),
        STORE(IntValue, getAI, CoolingCompressorControl),
        FIELD(AltTechDescription),
        FIELD(AltTechEnergySaved),
        FIELD(AltTechEnergyUsed),
        ENUM_FIELD(AltTechFuelTypeSaved),
        ENUM_FIELD(AltTechFuelTypeUsed),
        STORE(StringValue, getAS, AppendixQRows),
        // Renewables and lighting.
        FIELD(PhotovoltaicsPeakkW),
        ENUM_FIELD(PVPitch),
        ENUM_FIELD(PVDirection),
        FIELD(PVOvershading),
        STORE(RealValue, getAR, PV2PeakPower),
        STORE(IntValue, getAI, PV2Direction),
        STORE(RealValue, getAR, PV3PeakPower),
        FIELD(WindTurbines_NumberOfTurbines),
        FIELD(WindTurbines_m_TurbineRotorDiameter),
        FIELD(WindTurbines_m_TurbineAboveRidge),
        FIELD(LowEnergyLightingFraction),
        STORE(RealValue, getAR, HydroElectricGeneration),
        // Property details.
        FIELD(LivingArea),
        STORE(StringValue, getAS, ElectricityTariff),
    };
    return fields;
}
#undef FIELD
#undef ENUM_FIELD
#undef STORE

// What a document does not bring back, reviewed field by field: the schema ("17", "15" or ""
// for both), the dwellings it concerns (none: every dwelling) and why.
struct NotCarried {
    const char* Field;
    const char* Schema;
    std::function<bool(const TSAP_V99_Dwelling&)> Concerns;
    const char* Why;
};
bool NoSolarWaterHeating(const TSAP_V99_Dwelling& d) {
    return d.SolarPannelArea == 0;
}
bool HeatPumpFromDatabase(const TSAP_V99_Dwelling& d) {
    return d.HeatPump2009 != nullptr;
}
bool CommunityHeating(const TSAP_V99_Dwelling& d) {
    return d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
}
bool ElectricCpsu(const TSAP_V99_Dwelling& d) {
    return d.HotWaterSource == HotWaterSources::id_HotWaterCPSU;
}
bool WarmAirHeatPump(const TSAP_V99_Dwelling& d) {
    return d.HeatPump2009 && d.PrimeHeatingGroup == HeatingSystemGroups::id_WarmAir;
}
const std::vector<NotCarried>& NotCarriedFields() {
    static const std::vector<NotCarried> table{
        // Solar water heating: without a collector the documents write none of its elements;
        // the import reads the codes it finds missing as their conversions' "any other".
        {"SolarCollectorType", "", NoSolarWaterHeating, "missing code read as unglazed"},
        {"SolarZeroLossEff", "", NoSolarWaterHeating, "missing efficiency read as unglazed 0.9"},
        {"SolarTankDirection", "", NoSolarWaterHeating, "missing code read as north"},
        {"SolarPannelsOvershading", "", NoSolarWaterHeating, "missing code read as 0"},
        {"SeparateSolarCylinder", "", NoSolarWaterHeating, "missing flag read as a separate store"},
        {"IntValue::ShowerTypes", "", nullptr,
         "written with the solar details only, and schema 15 not at all: missing reads -1"},
        // Hot water store: the writers write the store the calculation uses (a database heat
        // pump's or combination boiler's vessel, the default cylinder of a code), and leave the
        // store out where there is none.
        {"TankVolumeRealUserEntered", "", nullptr, "the store the calculation uses"},
        {"ManuDeclaredHotWaterTankLossFactorUserEntered", "", nullptr,
         "the store the calculation uses"},
        {"HotWaterTankInsulationType", "", nullptr,
         "the store the calculation uses; no store reads as a jacket"},
        {"HotWaterTankInsulationThickness", "", nullptr, "the store the calculation uses"},
        {"TankHeater", "", nullptr,
         "derived from the water heating code: 901 is a boiler feeding the store"},
        {"ThermalStoreType", "", nullptr,
         "written only for a thermal store; missing reads undefined, a new dwelling's is "
         "integrated"},
        {"InsulatedPrimary", "17", nullptr,
         "the SAP-Report gives the pipework insulation as a code (integer value 54), not the flag"},
        {"InsulatedPrimary", "15", nullptr, "written only with a cylinder; missing reads false"},
        {"zCylinderStat", "", nullptr, "written only with a cylinder; missing reads false"},
        {"SeperateTimerForDHW", "", nullptr, "written only with a cylinder; missing reads false"},
        {"CylinderInHeatedSpace", "", nullptr, "written only with a cylinder; missing reads false"},
        {"HotWaterSource", "", nullptr,
         "derived from the water heating code, which an electric CPSU's hot water lacks (code 0)"},
        // Heating names derived from the product records and the codes.
        {"PrimeTypeName", "", HeatPumpFromDatabase,
         "a database heat pump's type is one of the twelve texts made from its record"},
        {"PrimeSubGroupName", "", WarmAirHeatPump,
         "a database warm-air heat pump is named electric warm air"},
        {"SecondTypeName", "", nullptr, "the heating table's text of the code, in its own case"},
        {"SourceOfBoilerEff", "", CommunityHeating,
         "community heating is written with data source 2 (declared)"},
        // Community heating: the secondary heater and the main boiler's declared values are not
        // written for a scheme.
        {"SecondSubGroupName", "", CommunityHeating, "no secondary heater written for a scheme"},
        {"SecondFuelName", "", CommunityHeating, "no secondary heater written for a scheme"},
        {"SEDBUKFannedFlue", "", CommunityHeating, "no boiler written for a scheme"},
        {"DeclaredSEDBUKBoilerIsCondensing", "", CommunityHeating,
         "no boiler written for a scheme"},
        {"DeclaredSEDBUK", "", CommunityHeating, "no boiler written for a scheme"},
        {"StringValue::HeatNetworkSources", "17", CommunityHeating,
         "a CHP's heat-to-power ratio comes back from its two efficiencies of two decimals"},
        {"PumpInHeatedSpace", "", nullptr, "not written for the group; missing reads false"},
        {"BoilerInterlock", "", nullptr, "not written for the group; missing reads false"},
        // Waste-water heat recovery: the SAP-Report writes a system by its record's kind; a
        // system without a record is left out.
        {"BoolValue::WWHRSPresent", "17", nullptr, "a system without its record is not written"},
        {"IntValue::WWHRSRoomsWithBathOrShower", "17", nullptr,
         "a system without its record is not written"},
        {"IntValue::WWHRSSystem1ShowersWithBath", "17", nullptr,
         "a system without its record is not written"},
        {"IntValue::WWHRSSystem1ShowersWithoutBath", "17", nullptr,
         "a system without its record is not written"},
        // Ventilation.
        {"NumberOfChimneys", "", nullptr,
         "the documents add the heating's chimneys (integer values 1 and 3) to the dwelling's"},
        {"NumberOfFlues", "", nullptr,
         "the documents add the heating's open flues (integer values 2 and 4) to the dwelling's"},
        {"AsDesigned", "", nullptr, "every pressure test code but 2 (as designed) clears the flag"},
        // Cooling: the documents give the cooled area, the dwelling the cooled fraction.
        {"RealValue::XMLCooledArea", "", nullptr,
         "written as the cooled fraction times the floor area; the import keeps the area"},
        // Special features: the technologies of the list are written as features; the import
        // makes the first one the dwelling's alternative technology and the others rows of ten
        // fields.
        {"AltTechDescription", "", nullptr, "the first listed technology becomes the feature"},
        {"AltTechEnergySaved", "", nullptr, "the first listed technology becomes the feature"},
        {"AltTechFuelTypeSaved", "", nullptr, "the first listed technology becomes the feature"},
        {"StringValue::AppendixQRows", "", nullptr, "rows of ten fields, not the list's rows"},
        // Renewables.
        {"PVDirection", "", nullptr, "a horizontal array is written facing ND, read as east/west"},
        {"RealValue::PV3PeakPower", "15", nullptr, "schema 15 writes two arrays"},
    };
    return table;
}

// Where the imported dwelling written again differs in the heating and energy-source groups,
// reviewed element by element: the element (its path from the property details), the dwellings
// it concerns (none: any) and why.
struct WrittenAgain {
    const char* Element;
    std::function<bool(const TSAP_V99_Dwelling&)> Concerns;
    const char* Why;
};
const std::vector<WrittenAgain>& WrittenAgainDifferences() {
    static const std::vector<WrittenAgain> table{
        // A scheme is written with data source 2, which reads back as declared values: the
        // dwelling written again gives the declared boiler's elements.
        {"Efficiency-Type", CommunityHeating, "data source 2 of a scheme read as declared"},
        {"Is-Condensing-Boiler", CommunityHeating, "data source 2 of a scheme read as declared"},
        {"Main-Heating-Efficiency", CommunityHeating, "data source 2 of a scheme read as declared"},
        {"Main-Heating-Make-Model", CommunityHeating, "data source 2 of a scheme read as declared"},
        {"Main-Heating-Declared-Values/Efficiency", CommunityHeating,
         "data source 2 of a scheme read as declared"},
        {"Main-Heating-Declared-Values/Make-Model", CommunityHeating,
         "data source 2 of a scheme read as declared"},
        {"Main-Heating-Declared-Values/Test-Method", CommunityHeating,
         "data source 2 of a scheme read as declared"},
        // An electric CPSU's water heating is written with code 0, which sets no hot water source.
        {"Has-Hot-Water-Cylinder", ElectricCpsu, "water heating code 0 gives no CPSU"},
        {"Electric-CPSU-Operating-Temperature", ElectricCpsu, "water heating code 0 gives no CPSU"},
        {"Is-Thermal-Store-Or-CPSU-In-Airing-Cupboard", ElectricCpsu,
         "water heating code 0 gives no CPSU"},
        {"Water-Fuel-Type", ElectricCpsu, "water heating code 0 gives no CPSU"},
        // Code 901 makes the tank heater the boiler and a summer immersion sets both summer flags:
        // the writer then gives the heat pump's immersion and the immersion type.
        {"Is-Heat-Pump-Assisted-By-Immersion", HeatPumpFromDatabase,
         "code 901 reads as the boiler feeding the store"},
        {"Immersion-Heating-Type", nullptr,
         "Is-Immersion-For-Summer-Use sets the summer immersion of every system"},
        // A warm-air heat pump of the database is named electric warm air.
        {"Main-Heating-Category", WarmAirHeatPump, "named electric warm air"},
        {"Main-Heating-Index-Number", WarmAirHeatPump, "named electric warm air"},
        {"Boiler-Index-Number", WarmAirHeatPump, "named electric warm air"},
        {"Load-Or-Weather-Compensation", WarmAirHeatPump, "named electric warm air"},
        {"Hot-Water-Store-Heat-Transfer-Area", WarmAirHeatPump, "named electric warm air"},
        {"Is-Immersion-For-Summer-Use", WarmAirHeatPump, "named electric warm air"},
    };
    return table;
}
// A line "path=text" of the heating groups is a reviewed difference; its row, -1 when none.
int WrittenAgainRow(const QString& Line, const TSAP_V99_Dwelling& Dwelling) {
    const QString path = Line.section(u'=', 0, 0);
    const std::vector<WrittenAgain>& table = WrittenAgainDifferences();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const WrittenAgain& row = table[i];
        if ((path == QLatin1String(row.Element) ||
             path.endsWith(u'/' + QLatin1String(row.Element))) &&
            (!row.Concerns || row.Concerns(Dwelling)))
            return static_cast<int>(i);
    }
    return -1;
}

// The reference flats whose only storey is a floor over another dwelling (floor type 3) come
// back without a floor area, which the building-part reading gives them: they are not written
// again.
const QStringList kNotWrittenAgain{"EW-3i", "EW-3j", "EW-4k", "EW-4k(b)"};

class SapXmlDwellingRoundTrip : public ReferenceLodgementRun {
protected:
    void SetUp() override {
        ReferenceLodgementRun::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        for (const QString& row : BuiltInRelatedPartyDisclosures())
            GlobalProject().XMLRelatedPartyDisclosureStrings.add(row);
    }

    // The document of the dwelling in the schema; written as the lodgement commands do.
    static QByteArray Write(TSAP_V99_Dwelling& d, const QString& Schema, bool Expected = true) {
        LodgementXmlResult result;
        if (Schema == QLatin1String("17")) {
            d.RecalcV99(true, false, false, false, false, false, 0);
            result = GenerateXML17(d, false, kLodgementAssessor);
        } else {
            result = GenerateXML15(d, 15, 0, 0, kRoundTripInsurance);
        }
        EXPECT_TRUE(result.ok() || !Expected) << result.Error.toStdString();
        return result.Document;
    }

    std::unique_ptr<TSAP_V99_Dwelling> Read(const QByteArray& Document) {
        const QString path = m_dir.filePath(QStringLiteral("round%1.xml").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Document);
        file.close();
        if (const QByteArray seeds = qgetenv("CALVIX_ROUND_TRIP_SEEDS"); !seeds.isEmpty())
            QFile::copy(path, QString::fromLocal8Bit(seeds) +
                                  QStringLiteral("/round-trip-%1.xml").arg(m_files));
        auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        EXPECT_EQ(ImportSAPXMLFile(path, *d).toStdString(), "");
        return d;
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

// The document canonically: one "path=text" line an element, the leaves' texts trimmed, in
// document order.
void CanonicalLines(const XmlElement& Element, const QString& Path, QStringList& Lines) {
    const QString path = Path + u'/' + Element.localName();
    if (Element.firstChild() == nullptr) {
        Lines << path + u'=' + Element.text().trimmed();
        return;
    }
    for (const XmlElement* child = Element.firstChild(); child; child = child->nextSibling())
        CanonicalLines(*child, path, Lines);
}
QStringList Canonical(const QByteArray& Document) {
    QStringList lines;
    const XmlReadResult read = ReadXmlElementTree(Document);
    EXPECT_TRUE(read.ok()) << read.Error.toStdString();
    if (read.ok())
        CanonicalLines(read.Tree->documentElement(), QString(), lines);
    return lines;
}

// The lines of the groups the heating and energy-source reading takes, the path from the
// property details on.
QStringList Sections(const QStringList& Lines) {
    static const QRegularExpression section(QStringLiteral(
        "SAP-Property-Details/((SAP-Heating|SAP-Ventilation|SAP-Energy-Source|SAP-Cooling|"
        "SAP-Special-Features)/.*)"));
    QStringList lines;
    for (const QString& line : Lines) {
        const QRegularExpressionMatch match = section.match(line);
        if (match.hasMatch())
            lines << match.captured(1);
    }
    return lines;
}

int NotCarriedRow(const char* Field, const QString& Schema, const TSAP_V99_Dwelling& Dwelling) {
    const std::vector<NotCarried>& table = NotCarriedFields();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const NotCarried& row = table[i];
        if (qstrcmp(row.Field, Field) == 0 &&
            (*row.Schema == 0 || Schema == QLatin1String(row.Schema)) &&
            (!row.Concerns || row.Concerns(Dwelling)))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

TEST_F(SapXmlDwellingRoundTrip, EveryFixtureDwellingComesBack) {
    const bool references = LoadReferenceDatabase();
    std::vector<LodgedDwelling> fixtures = Schema15HouseVariants();
    if (references) {
        for (const LodgedDwelling& reference : ReferenceDwellings())
            fixtures.push_back(reference);
    }
    const bool report = qEnvironmentVariableIsSet("CALVIX_REPORT_ROUND_TRIP");
    std::set<int> used;
    std::set<int> usedAgain;
    for (const char* schemaName : {"17", "15"}) {
        const QString schema = QString::fromLatin1(schemaName);
        for (const LodgedDwelling& fixture : fixtures) {
            const QString name = QString::fromUtf8(fixture.Name);
            SCOPED_TRACE(std::string(schemaName) + ", " + fixture.Name);
            // Schema 15 lodges SAP 2009 dwellings: the houses at 9.90, the reference dwellings
            // at their own versions.
            const bool house = !name.startsWith(QLatin1String("EW-"));
            auto original =
                DwellingToLodge(fixture, Countries::id_England, schema == "15" && house ? 990 : 0);
            if (!original)
                continue;
            const QByteArray document = Write(*original, schema);
            if (document.isEmpty())
                continue;
            TestUser().clear();
            auto read = Read(document);
            if (report)
                std::cout << "file\t" << m_files << "\t" << schemaName << "\t" << fixture.Name
                          << "\t" << TestUser().messageTexts().join(';').toStdString() << "\n";
            // The imported dwelling written again gives the same heating, cooling, ventilation,
            // special features and energy sources, but for the reviewed differences.
            const bool writtenAgain = !kNotWrittenAgain.contains(name);
            const QByteArray second = Write(*read, schema, writtenAgain);
            EXPECT_EQ(second.isEmpty(), !writtenAgain);
            if (writtenAgain) {
                const QStringList first = Sections(Canonical(document));
                QStringList lost = first;
                QStringList gained = Sections(Canonical(second));
                for (const QString& line : first)
                    if (gained.removeOne(line))
                        lost.removeOne(line);
                for (const QString& line : lost + gained) {
                    const int row = WrittenAgainRow(line, *original);
                    if (report)
                        std::cout << "again\t" << schemaName << "\t" << fixture.Name << "\t"
                                  << (lost.contains(line) ? "-" : "+") << "\t" << line.toStdString()
                                  << "\n";
                    if (row < 0)
                        ADD_FAILURE()
                            << "written again, " << (lost.contains(line) ? "lost " : "gained ")
                            << line.toStdString();
                    else
                        usedAgain.insert(row);
                }
            }
            for (const Field& field : Fields()) {
                const QString before = field.Of(*original);
                const QString after = field.Of(*read);
                if (before == after)
                    continue;
                const int row = NotCarriedRow(field.Name, schema, *original);
                if (report)
                    std::cout << schemaName << "\t" << fixture.Name << "\t" << field.Name << "\t"
                              << before.toStdString() << "\t" << after.toStdString() << "\n";
                if (row < 0)
                    ADD_FAILURE() << field.Name << ": " << before.toStdString() << " came back as "
                                  << after.toStdString();
                else
                    used.insert(row);
            }
        }
    }
    for (std::size_t i = 0; i < NotCarriedFields().size(); ++i)
        EXPECT_TRUE(used.count(static_cast<int>(i)))
            << "not carried, yet came back: " << NotCarriedFields()[i].Field << " ("
            << NotCarriedFields()[i].Schema << ")";
    for (std::size_t i = 0; i < WrittenAgainDifferences().size(); ++i)
        EXPECT_TRUE(usedAgain.count(static_cast<int>(i)))
            << "written again the same: " << WrittenAgainDifferences()[i].Element;
}
