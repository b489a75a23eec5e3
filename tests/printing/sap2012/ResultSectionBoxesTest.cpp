// Rows of the fuel costs and primary energy sections whose box, sign or value source the
// reference dwellings' print-outs put right: each row drawn from the values of a calculated
// house set to make it show.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "tests/printing/sap2012/Sap2012WorksheetTestSupport.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

// The places of sections 10 and 13 after the first section of a worksheet with the fabric energy
// efficiency section (8f), as the EPC-cost worksheet has; the rating worksheet has none.
constexpr int kFuelCostsPlace = 10;
constexpr int kPrimaryEnergyPlace = 13;

struct ResultRowCase {
    const char* Name;
    int Kind;
    int Place; // after the worksheet's first section, without 8f
    std::function<void(TSAP_V99_Dwelling&)> Set;
    WorksheetLine Expected;
};

class ResultSectionBoxesTest : public Sap2012WorksheetTest {};

TEST_F(ResultSectionBoxesTest, RowsStandInTheirBoxesWithTheirSigns) {
    const QString saved = FuelNameByFuelID(V98FuelIDs::id_GasMains_V98FuelID);
    const ResultRowCase cases[] = {
        // The exported electricity of a micro-CHP stands with the other generation, not in the
        // Appendix Q box (253).
        {"micro-CHP electricity", 2, kFuelCostsPlace,
         [](TSAP_V99_Dwelling& d) {
             d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
             d.PrimeSubGroupName = QStringLiteral("Micro-CHP");
             d.MicroCHPFuelSoldBack = -1000;
             d.MicroCHPFuelSoldBackUnitCost = 11.46;
             d.MicroCHPFuelSoldBackCostPerYear = -114.6;
         },
         Row(QStringLiteral("Electricity generated - µCHP"), {}, QStringLiteral("-1000.000"),
             QStringLiteral("11.460"), QStringLiteral("-114.60"), QStringLiteral("252"))},
        // The energy an Appendix Q technology saves is kept negative: its primary energy is a
        // credit, as in the total.
        {"Appendix Q energy saved", 8, kPrimaryEnergyPlace,
         [](TSAP_V99_Dwelling& d) {
             d.AltTechFuelTypeSaved = V98FuelIDs::id_GasMains_V98FuelID;
             d.CO2Energys[6] = -100;
             d.CO2emmFactors[6 + 9] = 2.92;
         },
         Row(QStringLiteral("   Energy saved (%1):").arg(saved), {}, QStringLiteral("-100.00"),
             QStringLiteral("2.920"), QStringLiteral("-292.00"), QStringLiteral("270"))},
        // Main system 2's primary energy, which the worksheet keeps apart from the energy uses.
        {"main system 2", 8, kPrimaryEnergyPlace,
         [](TSAP_V99_Dwelling& d) {
             d.Box[213] = 800;
             d.Box[BoxSlot::SecondMainSystemPrimaryEnergy] = 976;
         },
         Row(QStringLiteral("Space heating, main system 2"), {}, QStringLiteral("800.00"),
             QStringLiteral("1.220"), QStringLiteral("976.00"), QStringLiteral("262"))},
        // A community-heated dwelling's secondary heating, kept by the community run apart from
        // the energy uses of the individual form.
        {"community secondary heating", 8, kPrimaryEnergyPlace,
         [](TSAP_V99_Dwelling& d) {
             d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
             d.CommunityHeatingHeatSourceCollection.clear();
             d.CO2Energys[1] = 0;
             d.Box[309] = 400;
             d.Box[BoxSlot::CommunitySecondaryPrimaryEnergy] = 1228;
         },
         Row(QStringLiteral("Space heating, secondary"), {}, QStringLiteral("400.00"),
             QStringLiteral("3.0700"), QStringLiteral("1228.00"), QStringLiteral("374"))},
    };
    for (const ResultRowCase& c : cases) {
        SCOPED_TRACE(c.Name);
        resetForRow();
        useHouse();
        c.Set(dwellingOfKind(c.Kind));
        const bool fabricEfficiency = c.Kind == 8;
        const int section = WorksheetFirstSection(c.Kind) + c.Place + (fabricEfficiency ? 1 : 0);
        EXPECT_THAT(drawSection(section), ::testing::Contains(c.Expected));
    }
}

} // namespace
