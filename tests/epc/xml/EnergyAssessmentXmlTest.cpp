// "Energy-Assessment" of the SAP-Report on the shared house after its own runs: the property
// summary, the two variants of the energy use, the suggested improvements, the low and zero
// carbon sources and the renewable heat incentive, their edge cases as rows, and goldens of the
// SAP 2009 and SAP 2012 variants in the four countries.

#include "epc/xml/EnergyAssessmentXml.h"

#include "epc/content/EpcData.h"
#include "epc/xml/SapReportXml.h"
#include "epc/xml/XmlElementTree.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "tests/epc/content/EpcImprovementRunFixture.h"
#include "tests/epc/support/XmlDocumentChecks.h"
#include "tests/epc/support/XsdValidation.h"

#include <functional>

namespace {

// The house at Version in Country, calculated as the lodgement command leaves it: a SAP 2012
// dwelling by its own run (the EPC sub-dwellings with it), a SAP 2009 one by FillEPCData with
// the record copied for the certificate, as the writer does.
std::unique_ptr<TSAP_V99_Dwelling>
CalculatedHouse(int Version, Countries Country,
                const std::function<void(TSAP_V99_Dwelling&)>& BeforeRun = {}) {
    // BeforeRun is for inputs the calculation has to see. Tests that want to alter results change
    // the returned house instead, since nothing recalculates it.
    auto house = MakeSemiDetachedHouse2012();
    house->SetSAPVersion(Version);
    house->Country = Country;
    house->ApplicationDate = QDateTime(QDate(2025, 11, 3), QTime(9, 0));
    if (BeforeRun)
        BeforeRun(*house);
    // The two branches leave their results in different places: from SAP 2012 on in the
    // sub-dwellings, before it in StaticEPCRecord. The tests below read or change whichever
    // belongs to the version.
    if (IsSap2012OrLater(Version)) {
        house->getV99SAPvalue();
    } else {
        FillEPCData(*house, false);
        house->StaticEPCRecord = house->DynamicEPCRecord;
    }
    return house;
}

// The fields written as a document of their own, "Energy-Assessment" its root.
QByteArray EnergyAssessmentDocument(const EnergyAssessmentFields& Fields) {
    // The transfer works on a copy, so the caller's fields stay as they were whatever it does with
    // them.
    EnergyAssessmentFields f = Fields;
    return Schema17Document(u"Energy-Assessment",
                            [&](XmlWritingIo& Io) { TransferEnergyAssessmentChildren(Io, f); });
}

// Gives a row a known start, independent of which measures the calculation found useful. It is
// applied to the improved sub-dwelling; the SAP 2009 rows clear the same four flags on their
// record.
void ClearMeasures(TSAP_V99_Dwelling& d) {
    d.LEL_UsefullImprovement_101 = false;
    d.SolarWaterHeatingUsefullImprovement_102 = false;
    d.PhotovoltaicsUsefullImprovement_103 = false;
    d.WindTurbineUsefullImprovement_104 = false;
}

// The order counts as well as the names, since the lists are compared whole. The SAP 2009 order is
// derived from this one by moving a single entry.
const QStringList kSap2012EnergyUse{
    "Energy-Rating-Average",          "Energy-Rating-Current",
    "Energy-Rating-Potential",        "Environmental-Impact-Current",
    "Environmental-Impact-Potential", "Energy-Consumption-Current",
    "Energy-Consumption-Potential",   "CO2-Emissions-Current",
    "CO2-Emissions-Potential",        "CO2-Emissions-Current-Per-Floor-Area",
    "Lighting-Cost-Current",          "Lighting-Cost-Potential",
    "Heating-Cost-Current",           "Heating-Cost-Potential",
    "Hot-Water-Cost-Current",         "Hot-Water-Cost-Potential"};

} // namespace

using EnergyAssessmentXml = EpcImprovementRun;

TEST_F(EnergyAssessmentXml, SummaryAndEnergyUseOfTheCalculatedHouse) {
    // One version from each side of IsSap2012OrLater: 990 takes the SAP 2009 path and 992 the SAP
    // 2012 one.
    for (const int version : {990, 992}) {
        SCOPED_TRACE(version);
        const auto house = CalculatedHouse(version, Countries::id_England);
        const auto tree = ReadDocument(EnergyAssessmentDocument(EnergyAssessmentFieldsOf(*house)));
        ASSERT_TRUE(tree);
        const XmlElement& root = tree->documentElement();
        EXPECT_EQ(root.childText(u"Assessment-Date"), QStringLiteral("2025-11-03"));
        const XmlElement* summary = root.firstChild(u"Property-Summary");
        ASSERT_TRUE(summary);
        // The whole list is compared, so an extra, missing or misplaced child fails the test, such
        // as the zero carbon flag that Northern Ireland gets.
        EXPECT_EQ(ChildNames(*summary),
                  QStringList({"Walls", "Roof", "Floor", "Windows", "Main-Heating",
                               "Main-Heating-Controls", "Secondary-Heating", "Hot-Water",
                               "Lighting", "Air-Tightness", "Has-Fixed-Air-Conditioning",
                               "Has-Hot-Water-Cylinder", "Has-Heated-Separate-Conservatory",
                               "Dwelling-Type", "Total-Floor-Area", "Multiple-Glazed-Percentage"}));
        // The table the runs left, English part and star counts.
        const auto& table = IsSap2012OrLater(version)
                                ? house->RattingsSAP_V99_Dwelling->Page3TableCol2Strs[0]
                                : house->StaticEPCRecord.Page3TableCol2Strs[0];
        EXPECT_EQ(summary->firstChild(u"Walls")->childText(u"Description"),
                  EPCTextInLanguage(table, 0));
        // Without this, an empty table and an empty element would agree in the comparison above.
        EXPECT_FALSE(summary->firstChild(u"Walls")->childText(u"Description").isEmpty());
        EXPECT_EQ(summary->childText(u"Dwelling-Type"), QStringLiteral("Semi-detached house"));
        EXPECT_EQ(summary->childText(u"Total-Floor-Area"),
                  QString::number(qRound(house->TotalFloorArea)));
        // This is the share that is not single glazed, so 100 means the shared house has no single
        // glazing; rows further down change that share.
        EXPECT_EQ(summary->childText(u"Multiple-Glazed-Percentage"), QStringLiteral("100"));

        const XmlElement* use = root.firstChild(u"Energy-Use");
        ASSERT_TRUE(use);
        if (IsSap2012OrLater(version)) {
            EXPECT_EQ(ChildNames(*use), kSap2012EnergyUse);
            // The rating comes from the ratings sub-dwelling, not from the house that owns it.
            EXPECT_EQ(use->childText(u"Energy-Rating-Current"),
                      QString::number(house->RattingsSAP_V99_Dwelling->getV99SAPrating()));
        } else {
            QStringList sap2009 = kSap2012EnergyUse;
            // The average moves from first to third place: current, potential, average, then the
            // environmental impacts as before.
            sap2009.move(0, 2);
            EXPECT_EQ(ChildNames(*use), sap2009);
            // The record holds the value unrounded, so the expected text rounds it first.
            EXPECT_EQ(use->childText(u"Energy-Rating-Current"),
                      QString::number(qRound(house->StaticEPCRecord.BaseSAPValue)));
        }
        EXPECT_EQ(use->childText(u"Energy-Rating-Average"), QStringLiteral("60"));
        // Guards against a calculation that did not run, where zero would match zero in the checks
        // above.
        EXPECT_GT(use->childText(u"Energy-Rating-Current").toInt(), 0);
    }
}

TEST_F(EnergyAssessmentXml, TheHotWaterCylinderOfASap2009DwellingAgreesWithItsRecord) {
    const auto house = CalculatedHouse(990, Countries::id_England);
    const EnergyAssessmentFields f = EnergyAssessmentFieldsOf(*house);
    // The comparison alone would also hold if both sides were false, so the next check pins the
    // value.
    EXPECT_EQ(f.Summary.HasHotWaterCylinder, house->StaticEPCRecord.EPCHasHotWaterTank);
    // The house stores its hot water in a cylinder.
    EXPECT_TRUE(f.Summary.HasHotWaterCylinder);
}

TEST_F(EnergyAssessmentXml, EdgeCasesAsRows) {
    using Check = std::function<void(const XmlElement& root, const QByteArray& bytes)>;
    // A row is a changed house and what its document must then hold. The check gets the raw bytes
    // besides the tree because the tree does not keep how an empty element was written.
    struct Row {
        const char* what;
        int version;
        Countries country;
        // Changes the calculated house before its fields are taken.
        std::function<void(TSAP_V99_Dwelling&)> change;
        Check check;
    };
    // Both helpers dereference sub-dwellings that the SAP 2012 run creates, so they are for rows
    // of version 992; the 990 rows go to StaticEPCRecord directly.
    const auto improved = [](TSAP_V99_Dwelling& d) -> TSAP_V99_Dwelling& {
        return *d.ImprovedDwellingSAP_V99_Dwelling;
    };
    const auto ratings = [](TSAP_V99_Dwelling& d) -> TSAP_V99_Dwelling& {
        return *d.RattingsSAP_V99_Dwelling;
    };
    // The rows capture the two helpers by reference, which holds because the table and the loop
    // over it live in the same scope.
    const Row rows[] = {
        {"no useful measure writes no suggested improvements", 992, Countries::id_England,
         [&](TSAP_V99_Dwelling& d) { ClearMeasures(improved(d)); },
         [](const XmlElement& root, const QByteArray&) {
             EXPECT_FALSE(root.firstChild(u"Suggested-Improvements"));
             // The element that does not depend on the measures is still there, so just the list
             // was left out.
             EXPECT_TRUE(root.firstChild(u"Renewable-Heat-Incentive"));
         }},
        {"SAP 2009: no useful measure either", 990, Countries::id_England,
         [](TSAP_V99_Dwelling& d) {
             // For version 990 the flags are read from the record, so clearing them on a
             // sub-dwelling would not reach the document.
             d.StaticEPCRecord.LEL_UsefullImprovement_101 = false;
             d.StaticEPCRecord.SolarWaterHeatingUsefullImprovement_102 = false;
             d.StaticEPCRecord.PhotovoltaicsUsefullImprovement_103 = false;
             d.StaticEPCRecord.WindTurbineUsefullImprovement_104 = false;
         },
         [](const XmlElement& root, const QByteArray&) {
             EXPECT_FALSE(root.firstChild(u"Suggested-Improvements"));
         }},
        {"photovoltaics alone: one improvement, sequence 1, number 34", 992, Countries::id_England,
         [&](TSAP_V99_Dwelling& d) {
             ClearMeasures(improved(d));
             // This is the third of the four flags, yet its sequence must be 1: the sequence
             // counts the measures written, not their place among the flags.
             improved(d).PhotovoltaicsUsefullImprovement_103 = true;
             // The inputs are picked for their edges: 84.5 is a tie, -3 is below the range, and
             // the cost text has blanks at both ends that must be trimmed.
             improved(d).ImprovedSAPValue_103 = 84.5;
             improved(d).ImprovedEIValue_103 = -3;
             improved(d).IndicativeCost_103 = QStringLiteral(" £5,500 - £8,500 ");
             // The saving comes from a different sub-dwelling than the flag, the ratings and the
             // indicative cost, so both have to be set.
             d.ImprovedEPCCostEmmAndPrimEnergySAP_V99_Dwelling->AnnualCostSaving_103 = 231.6;
         },
         [](const XmlElement& root, const QByteArray&) {
             const XmlElement* list = root.firstChild(u"Suggested-Improvements");
             ASSERT_TRUE(list);
             const auto all = ChildrenNamed(*list, u"Improvement");
             ASSERT_EQ(all.size(), 1U);
             const XmlElement& i = *all[0];
             // The full list fixes the order of the children and shows that no optional one
             // slipped in.
             EXPECT_EQ(ChildNames(i),
                       QStringList({"Sequence", "Improvement-Category", "Green-Deal-Category",
                                    "Improvement-Type", "Improvement-Details", "Typical-Saving",
                                    "Indicative-Cost", "Energy-Performance-Rating",
                                    "Environmental-Impact-Rating"}));
             EXPECT_EQ(i.childText(u"Sequence"), QStringLiteral("1"));
             EXPECT_EQ(i.childText(u"Improvement-Category"), QStringLiteral("5"));
             EXPECT_EQ(i.childText(u"Green-Deal-Category"), QStringLiteral("NI"));
             EXPECT_EQ(i.childText(u"Improvement-Type"), QStringLiteral("U"));
             EXPECT_EQ(i.firstChild(u"Improvement-Details")->childText(u"Improvement-Number"),
                       QStringLiteral("34"));
             // 231.6 is written in whole units and rounds up to 232; cutting it off would give
             // 231.
             EXPECT_EQ(i.childText(u"Typical-Saving"), QStringLiteral("232"));
             EXPECT_EQ(i.childText(u"Indicative-Cost"), QStringLiteral("£5,500 - £8,500"));
             // Halves to even, negatives as 0.
             EXPECT_EQ(i.childText(u"Energy-Performance-Rating"), QStringLiteral("84"));
             EXPECT_EQ(i.childText(u"Environmental-Impact-Rating"), QStringLiteral("0"));
         }},
        {"SAP 2009 codes: the turbine alone is category 3, type V, number 44", 990,
         Countries::id_England,
         [](TSAP_V99_Dwelling& d) {
             EPCRecord& r = d.StaticEPCRecord;
             // All four flags are set, three of them off, so the outcome does not hang on what the
             // calculation found useful.
             r.LEL_UsefullImprovement_101 = false;
             r.SolarWaterHeatingUsefullImprovement_102 = false;
             r.PhotovoltaicsUsefullImprovement_103 = false;
             r.WindTurbineUsefullImprovement_104 = true;
         },
         [](const XmlElement& root, const QByteArray&) {
             const auto all =
                 ChildrenNamed(*root.firstChild(u"Suggested-Improvements"), u"Improvement");
             ASSERT_EQ(all.size(), 1U);
             // The SAP 2009 form has no Green Deal category, while the SAP 2012 row above expects
             // one.
             EXPECT_FALSE(all[0]->firstChild(u"Green-Deal-Category"));
             EXPECT_EQ(all[0]->childText(u"Improvement-Category"), QStringLiteral("3"));
             // The same measure has type V here and V2 in the SAP 2012 row with all four measures;
             // its number 44 is shared.
             EXPECT_EQ(all[0]->childText(u"Improvement-Type"), QStringLiteral("V"));
             EXPECT_EQ(all[0]->firstChild(u"Improvement-Details")->childText(u"Improvement-Number"),
                       QStringLiteral("44"));
         }},
        {"all four measures are numbered in their order", 992, Countries::id_England,
         [&](TSAP_V99_Dwelling& d) {
             TSAP_V99_Dwelling& i = improved(d);
             // The flags are forced on, so four entries are certain whatever the calculation
             // decided for this house.
             i.LEL_UsefullImprovement_101 = i.SolarWaterHeatingUsefullImprovement_102 = true;
             i.PhotovoltaicsUsefullImprovement_103 = i.WindTurbineUsefullImprovement_104 = true;
         },
         [](const XmlElement& root, const QByteArray&) {
             const auto all =
                 ChildrenNamed(*root.firstChild(u"Suggested-Improvements"), u"Improvement");
             ASSERT_EQ(all.size(), 4U);
             // The expected codes follow the flags from 101 to 104: lighting E with 35, solar
             // water heating N with 19, photovoltaics U with 34 and the wind turbine V2 with 44.
             const char* types[] = {"E", "N", "U", "V2"};
             const char* numbers[] = {"35", "19", "34", "44"};
             for (std::size_t n = 0; n < all.size(); ++n) {
                 // The index starts at 0 and the sequence at 1, so the last of the four is
                 // numbered 4.
                 EXPECT_EQ(all[n]->childText(u"Sequence"), QString::number(n + 1));
                 EXPECT_EQ(all[n]->childText(u"Improvement-Type"), QString::fromUtf8(types[n]));
                 EXPECT_EQ(
                     all[n]->firstChild(u"Improvement-Details")->childText(u"Improvement-Number"),
                     QString::fromUtf8(numbers[n]));
             }
         }},
        {"equal controls texts: two main heating, one main heating controls", 992,
         Countries::id_England,
         [&](TSAP_V99_Dwelling& d) {
             TSAP_V99_Dwelling& r = ratings(d);
             // Row 10 of the table feeds the second main heating. The part before the bar is the
             // English text, which the check expects without the Welsh one.
             r.Page3TableCol2Strs[10] = QStringLiteral("Room heaters, wood logs|Gwresogyddion");
             r.Page3TableCol3Strs[10] = QStringLiteral("★★★☆☆");
             r.Page3TableCol4Strs[10] = QStringLiteral("★★★★★");
             // Row 11 holds the second controls and row 5 the first. All three columns are copied,
             // so the two are alike in text and in stars and must collapse into one element.
             r.Page3TableCol2Strs[11] = r.Page3TableCol2Strs[5];
             r.Page3TableCol3Strs[11] = r.Page3TableCol3Strs[5];
             r.Page3TableCol4Strs[11] = r.Page3TableCol4Strs[5];
         },
         [](const XmlElement& root, const QByteArray&) {
             const XmlElement& s = *root.firstChild(u"Property-Summary");
             const QStringList names = ChildNames(s);
             // The slice skips Walls, Roof, Floor and Windows and takes the next four names, which
             // shows that the elements of one kind stand together.
             EXPECT_EQ(names.mid(4, 4),
                       QStringList({"Main-Heating", "Main-Heating", "Main-Heating-Controls",
                                    "Secondary-Heating"}));
             const auto heating = ChildrenNamed(s, u"Main-Heating");
             ASSERT_EQ(heating.size(), 2U);
             EXPECT_EQ(heating[1]->childText(u"Description"),
                       QStringLiteral("Room heaters, wood logs"));
             // The rating is the number of filled stars: three filled and two hollow give 3, and
             // five filled give 5 in the next check.
             EXPECT_EQ(heating[1]->childText(u"Energy-Efficiency-Rating"), QStringLiteral("3"));
             EXPECT_EQ(heating[1]->childText(u"Environmental-Efficiency-Rating"),
                       QStringLiteral("5"));
         }},
        {"different controls texts: two of each", 992, Countries::id_England,
         [&](TSAP_V99_Dwelling& d) {
             TSAP_V99_Dwelling& r = ratings(d);
             r.Page3TableCol2Strs[10] = QStringLiteral("Room heaters, wood logs|Gwresogyddion");
             r.Page3TableCol4Strs[10] = QStringLiteral("★★★★★");
             // This text differs from the first controls in row 5, so the second controls element
             // has to be written as well.
             r.Page3TableCol2Strs[11] = QStringLiteral("Appliance thermostats|Thermostatau");
         },
         [](const XmlElement& root, const QByteArray&) {
             EXPECT_EQ(
                 ChildrenNamed(*root.firstChild(u"Property-Summary"), u"Main-Heating-Controls")
                     .size(),
                 2U);
         }},
        {"an unknown star text gives -1, the dash 0", 992, Countries::id_England,
         [&](TSAP_V99_Dwelling& d) {
             // A text that is not made of stars cannot be counted and must come out as -1, apart
             // from the 0 that the dash below stands for.
             ratings(d).Page3TableCol3Strs[0] = QStringLiteral("Good");
             ratings(d).Page3TableCol4Strs[0] = QStringLiteral("‒");
         },
         [](const XmlElement& root, const QByteArray&) {
             const XmlElement& walls = *root.firstChild(u"Property-Summary")->firstChild(u"Walls");
             EXPECT_EQ(walls.childText(u"Energy-Efficiency-Rating"), QStringLiteral("-1"));
             EXPECT_EQ(walls.childText(u"Environmental-Efficiency-Rating"), QStringLiteral("0"));
         }},
        {"floor area 0 gives per-area emissions 0", 992, Countries::id_England,
         [](TSAP_V99_Dwelling& d) {
             // The area that divides the emissions is the one of this sub-dwelling; setting it on
             // the house would not test the division.
             d.zEPCCostEmmAndPrimEnergySAP_V99_Dwelling->TotalFloorArea = 0;
         },
         [](const XmlElement& root, const QByteArray&) {
             EXPECT_EQ(
                 root.firstChild(u"Energy-Use")->childText(u"CO2-Emissions-Current-Per-Floor-Area"),
                 QStringLiteral("0"));
         }},
        {"SAP 2009 floor area 0 also", 990, Countries::id_England,
         [](TSAP_V99_Dwelling& d) { d.StaticEPCRecord.TotalFloorArea = 0.00004; },
         [](const XmlElement& root, const QByteArray&) {
             // The area is 0.00004, not exactly 0, and is still treated as none. Dividing 1000 by
             // it would otherwise give 25 million.
             EXPECT_EQ(
                 root.firstChild(u"Energy-Use")->childText(u"CO2-Emissions-Current-Per-Floor-Area"),
                 QStringLiteral("0"));
         }},
        {"sources with a trailing separator and blanks, one without a code", 992,
         Countries::id_England,
         [&](TSAP_V99_Dwelling& d) {
             // The sign ¬ parts the sources, the bar parts the two languages and ^ comes before
             // the code. The first source gives 4, the turbine has no ^ and the biomass gives 1;
             // the blank piece after the last ¬ is no source.
             ratings(d).zLowOrZeroCarbonEnergySources =
                 QStringLiteral("  Solar photovoltaics^4|Ffotofoltäig solar^4¬Wind turbine|Tyrbin "
                                "wynt¬Biomass^1|Biomas^1¬  ");
         },
         [](const XmlElement& root, const QByteArray& bytes) {
             const XmlElement* list = root.firstChild(u"LZC-Energy-Sources");
             ASSERT_TRUE(list);
             QStringList codes;
             for (const XmlElement* e : ChildrenNamed(*list, u"LZC-Energy-Source"))
                 codes << e->text();
             // The source without a code keeps its place as an empty entry instead of being
             // dropped, so the codes stay in line with the sources.
             EXPECT_EQ(codes, QStringList({"4", "", "1"}));
             // Looks at the bytes because the tree would read a start and end tag pair the same
             // way as this short form.
             EXPECT_TRUE(bytes.contains("<LZC-Energy-Source/>"));
         }},
        {"no sources, no element", 992, Countries::id_England,
         [&](TSAP_V99_Dwelling& d) { ratings(d).zLowOrZeroCarbonEnergySources = "  "; },
         [](const XmlElement& root, const QByteArray&) {
             // Blanks alone count as no sources, so not even an empty list element is written.
             EXPECT_FALSE(root.firstChild(u"LZC-Energy-Sources"));
         }},
        {"Wales averages 60",
         992,
         Countries::id_Wales,
         {},
         [](const XmlElement& root, const QByteArray&) {
             const XmlElement& use = *root.firstChild(u"Energy-Use");
             EXPECT_EQ(use.childText(u"Energy-Rating-Average"), QStringLiteral("60"));
             // The average of the environmental impact is left out here; the Scottish row is the
             // one that expects it.
             EXPECT_FALSE(use.firstChild(u"Environmental-Impact-Average"));
         }},
        {"Southern Ireland writes no average",
         992,
         Countries::id_SoutherIreland,
         {},
         [](const XmlElement& root, const QByteArray&) {
             // The element has to be missing altogether; an average of 0 or an empty element would
             // fail.
             EXPECT_FALSE(root.firstChild(u"Energy-Use")->firstChild(u"Energy-Rating-Average"));
         }},
        {"Jersey writes no average",
         990,
         Countries::id_Jersey,
         {},
         [](const XmlElement& root, const QByteArray&) {
             EXPECT_FALSE(root.firstChild(u"Energy-Use")->firstChild(u"Energy-Rating-Average"));
         }},
        {"an undefined country writes no average",
         992,
         Countries::id_UndefinedCountry,
         {},
         [](const XmlElement& root, const QByteArray&) {
             // An undefined country must not fall back to the average of another country.
             EXPECT_FALSE(root.firstChild(u"Energy-Use")->firstChild(u"Energy-Rating-Average"));
         }},
        {"Scotland: delivered energy first, both averages",
         992,
         Countries::id_Scotland,
         {},
         [](const XmlElement& root, const QByteArray&) {
             const QStringList names = ChildNames(*root.firstChild(u"Energy-Use"));
             // The first four names show both additions and their places: delivered energy ahead
             // of the averages, and the two averages ahead of the current rating.
             EXPECT_EQ(names.mid(0, 4),
                       QStringList({"Energy-Delivered-Current", "Energy-Rating-Average",
                                    "Environmental-Impact-Average", "Energy-Rating-Current"}));
             EXPECT_EQ(root.firstChild(u"Energy-Use")->childText(u"Energy-Rating-Average"),
                       QStringLiteral("61"));
         }},
        {"data type 5: the existing dwelling's incentive", 992, Countries::id_England,
         [](TSAP_V99_Dwelling& d) {
             // Type 5 selects the existing dwelling's form. The two heating figures are set after
             // the calculation, so the expected numbers can be followed by hand.
             d.XMLSAPDataTypeInt = 5;
             d.RHI_SpaceHeating = 4321.5;
             d.RHI_WaterHeating = 1987.4;
         },
         [](const XmlElement& root, const QByteArray&) {
             const XmlElement* rhi = root.firstChild(u"Renewable-Heat-Incentive");
             ASSERT_TRUE(rhi);
             // The list has a single name, so the form for new dwellings must not appear beside
             // it.
             EXPECT_EQ(ChildNames(*rhi), QStringList{"RHI-Existing-Dwelling"});
             const XmlElement& e = *rhi->firstChild(u"RHI-Existing-Dwelling");
             EXPECT_EQ(ChildNames(e),
                       QStringList({"Space-Heating-Existing-Dwelling", "Water-Heating"}));
             // 4321.5 is a tie that gives 4322 both by rounding up and by rounding to even, so
             // this line does not tell those rules apart; 1987.4 below goes down.
             EXPECT_EQ(e.childText(u"Space-Heating-Existing-Dwelling"), QStringLiteral("4322"));
             EXPECT_EQ(e.childText(u"Water-Heating"), QStringLiteral("1987"));
         }},
        {"data type 2: the new dwelling's incentive", 992, Countries::id_England,
         [](TSAP_V99_Dwelling& d) { d.XMLSAPDataTypeInt = 2; },
         [](const XmlElement& root, const QByteArray&) {
             const XmlElement& e =
                 *root.firstChild(u"Renewable-Heat-Incentive")->firstChild(u"RHI-New-Dwelling");
             // The new dwelling's form calls its first child Space-Heating, without the suffix of
             // the existing dwelling's form.
             EXPECT_EQ(ChildNames(e), QStringList({"Space-Heating", "Water-Heating"}));
         }},
        {"Northern Ireland: no incentive, not a zero carbon home, the typical new build", 992,
         Countries::id_NortherIreland,
         [&](TSAP_V99_Dwelling& d) { improved(d).NITypicalNewBuild = 81.6; },
         [](const XmlElement& root, const QByteArray&) {
             // The data type is left as the house has it; the country alone must be enough to drop
             // the incentive.
             EXPECT_FALSE(root.firstChild(u"Renewable-Heat-Incentive"));
             const XmlElement& s = *root.firstChild(u"Property-Summary");
             // The flag is written out as false, not left out, and the glazing percentage checked
             // next is absent for this country.
             EXPECT_EQ(s.childText(u"Is-Zero-Carbon-Home"), QStringLiteral("false"));
             EXPECT_FALSE(s.firstChild(u"Multiple-Glazed-Percentage"));
             const XmlElement& use = *root.firstChild(u"Energy-Use");
             EXPECT_EQ(ChildNames(use).last(), QStringLiteral("Energy-Rating-Typical-Newbuild"));
             // 81.6 was set on the improved sub-dwelling and is written rounded as 82, at the very
             // end of the energy use.
             EXPECT_EQ(use.childText(u"Energy-Rating-Typical-Newbuild"), QStringLiteral("82"));
             EXPECT_EQ(use.childText(u"Energy-Rating-Average"), QStringLiteral("57"));
         }},
        {"100 % single glazing gives 0", 992, Countries::id_England,
         [](TSAP_V99_Dwelling& d) { d.WindowsPercentSingleGlazed = 100; },
         [](const XmlElement& root, const QByteArray&) {
             // 100 less 100 leaves 0, and the element must still be written with that value.
             EXPECT_EQ(
                 root.firstChild(u"Property-Summary")->childText(u"Multiple-Glazed-Percentage"),
                 QStringLiteral("0"));
         }},
        {"a third single glazed rounds to the nearest", 992, Countries::id_England,
         [](TSAP_V99_Dwelling& d) { d.WindowsPercentSingleGlazed = 100.0 / 3; },
         [](const XmlElement& root, const QByteArray&) {
             // 100 less 33.33 leaves 66.67, which rounds to 67; cutting off the fraction would
             // give 66.
             EXPECT_EQ(
                 root.firstChild(u"Property-Summary")->childText(u"Multiple-Glazed-Percentage"),
                 QStringLiteral("67"));
         }},
        {"the flags as the dwelling has them", 992, Countries::id_England,
         [](TSAP_V99_Dwelling& d) {
             // Both flags are set to true after the calculation, so the document must take them
             // from the house as it stands.
             d.DwellingHasFixedAirConditioning = true;
             d.SeparatedConservatoryWithFixedHeater = true;
         },
         [](const XmlElement& root, const QByteArray&) {
             const XmlElement& s = *root.firstChild(u"Property-Summary");
             EXPECT_EQ(s.childText(u"Has-Fixed-Air-Conditioning"), QStringLiteral("true"));
             EXPECT_EQ(s.childText(u"Has-Heated-Separate-Conservatory"), QStringLiteral("true"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row calculates a house of its own, so a change made by one row cannot reach the
        // next.
        auto house = CalculatedHouse(row.version, row.country);
        // Rows without a change hold an empty function, and calling one would throw. The change
        // comes after the run, so it alters results and not inputs.
        if (row.change)
            row.change(*house);
        const QByteArray bytes = EnergyAssessmentDocument(EnergyAssessmentFieldsOf(*house));
        const auto tree = ReadDocument(bytes);
        ASSERT_TRUE(tree);
        // A fatal check inside the row leaves just that function and the loop goes on to the next
        // row, whereas the check on the tree above ends the whole test.
        row.check(tree->documentElement(), bytes);
    }
}

TEST_F(EnergyAssessmentXml, AWelshDetachedHouseInTheFinishedDocument) {
    struct Row {
        int language;
        const char* written;
    };
    // The letter ŷ is U+0177, which is 375 in decimal, and is expected as a numeric reference,
    // while â is expected as the letter itself.
    const Row rows[] = {{1, "<Dwelling-Type>T&#375; ar wahân</Dwelling-Type>"},
                        {0, "<Dwelling-Type>Detached house</Dwelling-Type>"}};
    for (const Row& row : rows) {
        // House type and language are set before the run, so the calculation and the document both
        // work with them.
        auto house = CalculatedHouse(992, Countries::id_Wales, [&](TSAP_V99_Dwelling& d) {
            d.HouseType = QStringLiteral("Detached house");
            d.EPCLanguage_id = row.language;
        });
        const LodgementXmlResult result =
            GenerateXML17(*house, false, {QStringLiteral("a@example.org"), QStringLiteral("1")});
        ASSERT_TRUE(result.ok()) << result.Error.toStdString();
        // Searches the bytes, since a parsed tree would already have turned the reference back
        // into its letter.
        EXPECT_TRUE(result.Document.contains(row.written)) << row.written;
        // The Welsh description of the features comes in the certificate's language.
        const auto tree = ReadDocument(result.Document);
        ASSERT_TRUE(tree);
        // In the finished document the assessment is a child of the report root; in the other
        // tests of this group it is the root itself.
        const XmlElement* walls = tree->documentElement()
                                      .firstChild(u"Energy-Assessment")
                                      ->firstChild(u"Property-Summary")
                                      ->firstChild(u"Walls");
        EXPECT_EQ(walls->childText(u"Description"),
                  EPCTextInLanguage(house->RattingsSAP_V99_Dwelling->Page3TableCol2Strs[0],
                                    row.language));
    }
}

TEST_F(EnergyAssessmentXml, AnActualDwellingWithoutItsEpcDwellingsGetsNoDocument) {
    auto house = CalculatedHouse(992, Countries::id_England);
    // The house is calculated in full first and then loses one sub-dwelling, so the refusal can be
    // put down to that one alone.
    house->ImprovedEPCCostEmmAndPrimEnergySAP_V99_Dwelling.reset();
    const LodgementXmlResult result =
        GenerateXML17(*house, false, {QStringLiteral("a@example.org"), QStringLiteral("1")});
    EXPECT_FALSE(result.ok());
    // A refused document leaves no bytes behind, so a caller cannot lodge a half-written one.
    EXPECT_TRUE(result.Document.isEmpty());
    EXPECT_EQ(result.Error,
              QStringLiteral("The dwelling has no EPC dwellings for its costs and improvements."));
}

TEST_F(EnergyAssessmentXml, Goldens) {
    struct Row {
        const char* file;
        Countries country;
        int version;
    };
    // Each of the four countries appears with both versions, eight files in all, so a change in
    // one variant shows up in its own file.
    const Row rows[] = {
        {"england-990.xml", Countries::id_England, 990},
        {"england-992.xml", Countries::id_England, 992},
        {"wales-990.xml", Countries::id_Wales, 990},
        {"wales-992.xml", Countries::id_Wales, 992},
        {"scotland-990.xml", Countries::id_Scotland, 990},
        {"scotland-992.xml", Countries::id_Scotland, 992},
        {"northern-ireland-990.xml", Countries::id_NortherIreland, 990},
        {"northern-ireland-992.xml", Countries::id_NortherIreland, 992},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const auto house = CalculatedHouse(row.version, row.country, [&](TSAP_V99_Dwelling& d) {
            // The Welsh files are made in language 1 and the others in 0. This is set before the
            // run, as in the Welsh test above.
            d.EPCLanguage_id = row.country == Countries::id_Wales ? 1 : 0;
        });
        const QByteArray bytes = EnergyAssessmentDocument(EnergyAssessmentFieldsOf(*house));
        // A golden that cannot be opened ends just the helper call, so the remaining rows are
        // still compared.
        ExpectGoldenDocument(bytes, QStringLiteral(CALVIX_TEST_FIXTURES "/energy-assessment/") +
                                        QString::fromUtf8(row.file));
    }
}
