/*
 * Gives names to the numbered fields of the "|" separated rows, so that the rest of the model need
 * not know positions. Each reader parses the row text afresh and keeps no state, which means a
 * computed field can be read only after its pass has appended it. The list queries, the CHP split
 * and the XML code mapping build on these readers or on plain numbers. The two upgrade functions
 * bring shorter rows to the current layout and must run before fields that they shift are read.
 */
#include "sapmodel/community/HeatSourceRows.h"

#include "core/Common.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"

#include <array>

namespace {

constexpr QStringView Bar = u"|";

// Every real field goes through here and every whole-number field through Integer, so the
// separator and the numbering from 1 are settled in one place.
double Real(const QString& Row, int N) {
    return GetDelimitedFieldAsReal(Row, Bar, N);
}
int Integer(const QString& Row, int N) {
    return GetDelimitedFieldAsInt(Row, Bar, N);
}

// Stops at the first match and gives false for an empty list. An empty kind field reads as 0 and
// therefore counts as Boilers.
bool HasKind(const StringList<>& List, HeatSourceKinds Kind) {
    for (int i = 0; i < List.count(); ++i)
        if (HeatSourceKind(List.key(i)) == static_cast<int>(Kind))
            return true;
    return false;
}

// Looks up each row's fuel record and hands its Table191Fuel code to the test, stopping at the
// first row that passes.
template <class Test> bool AnyRowFuelCode(const StringList<>& List, Test test) {
    for (int i = 0; i < List.count(); ++i) {
        const int fuel = HeatSourceFuel(List.key(i));
        // Such a number is skipped before the cast, so it neither matches nor ends the search.
        if (fuel < 0 || fuel > 255)
            continue;
        if (test(FuelRecordByFuelID(static_cast<V98FuelIDs>(fuel)).Table191Fuel))
            return true;
    }
    return false;
}

// Lodgement XML code of each kind, by kind.
constexpr std::array<int, 5> KindXMLCodes = {2, 3, 4, 5, 1};

} // namespace

QString HeatSourceKindName(int Kind) {
    // The order must follow the values of HeatSourceKinds, since the kind is the index; the range
    // check below keeps any other number away from the array.
    static constexpr std::array<const char*, HeatSourceKindCount> names = {
        "Boilers", "Heat pumps", "Waste heat", "Geothermal", "CHP"};
    return Kind >= 0 && Kind < HeatSourceKindCount
               ? QString::fromLatin1(names[static_cast<std::size_t>(Kind)])
               : QString();
}

double HeatSourceHeatToPowerRatio(const QString& Row) {
    return Real(Row, 1);
}
double HeatSourceEfficiency(const QString& Row) {
    return Real(Row, 2);
}
double HeatSourceHeatFraction(const QString& Row) {
    return Real(Row, 3);
}
int HeatSourceKind(const QString& Row) {
    return Integer(Row, 4);
}
// This is a fuel identity, unlike the fuel fields of the technology rows, which are positions in
// the fuel table.
int HeatSourceFuel(const QString& Row) {
    return Integer(Row, 5);
}
double HeatSourceSpecialFuelEmissionFactor(const QString& Row) {
    return Real(Row, 6);
}
double HeatSourceSpecialFuelPrimaryFactor(const QString& Row) {
    return Real(Row, 7);
}
QString HeatSourceSpecialFuelName(const QString& Row) {
    return GetDelimitedField(Row, Bar, 8);
}
double HeatSourceFractionOfSpaceHeat(const QString& Row) {
    return Real(Row, 9);
}
// Read back as text with four decimals, and the base of both the cost and the emissions pass.
double HeatSourceSpaceHeatingEnergy(const QString& Row) {
    return Real(Row, 10);
}
double HeatSourceWaterHeatingEnergy(const QString& Row) {
    return Real(Row, 11);
}
double HeatSourceSpaceHeatingCost(const QString& Row) {
    return Real(Row, 12);
}
double HeatSourceWaterHeatingCost(const QString& Row) {
    return Real(Row, 13);
}
// Only a CHP row has an electrical efficiency here, so check the kind before using the value as
// one.
double HeatSourceCHPElectricalEfficiency(const QString& Row) {
    return Real(Row, 14);
}
double HeatSourceCHPHeatEfficiency(const QString& Row) {
    return Real(Row, 15);
}
double HeatSourceCHPSpaceFuel(const QString& Row) {
    return Real(Row, 16);
}
double HeatSourceCHPSpaceEmissions(const QString& Row) {
    return Real(Row, 17);
}
double HeatSourceCHPSpacePrimaryEnergy(const QString& Row) {
    return Real(Row, 18);
}
// Already negative, so net figures come from adding: the net CO2 of the space heat is field 17
// plus field 20.
double HeatSourceCHPSpaceElectricityCredit(const QString& Row) {
    return Real(Row, 19);
}
double HeatSourceCHPSpaceCreditEmissions(const QString& Row) {
    return Real(Row, 20);
}
double HeatSourceCHPSpaceCreditPrimaryEnergy(const QString& Row) {
    return Real(Row, 21);
}
double HeatSourceCHPWaterFuel(const QString& Row) {
    return Real(Row, 22);
}
double HeatSourceCHPWaterEmissions(const QString& Row) {
    return Real(Row, 23);
}
double HeatSourceCHPWaterPrimaryEnergy(const QString& Row) {
    return Real(Row, 24);
}
double HeatSourceCHPWaterElectricityCredit(const QString& Row) {
    return Real(Row, 25);
}
double HeatSourceCHPWaterCreditEmissions(const QString& Row) {
    return Real(Row, 26);
}
double HeatSourceCHPWaterCreditPrimaryEnergy(const QString& Row) {
    return Real(Row, 27);
}
// A CHP row keeps its fuel in fields 16 and 22 instead, so a total over mixed rows has to take in
// all three fields.
double HeatSourceFuelEnergy(const QString& Row) {
    return Real(Row, 28);
}
double HeatSourceFuelEmissions(const QString& Row) {
    return Real(Row, 29);
}
double HeatSourceFuelPrimaryEnergy(const QString& Row) {
    return Real(Row, 30);
}

QString AltTechName(const QString& Row) {
    return GetDelimitedField(Row, Bar, 1);
}
double AltTechEnergySaved(const QString& Row) {
    return Real(Row, 2);
}
// The position is resolved to a fuel identity by AddAltTechCostsAndFactors, so reordering the fuel
// table would change the meaning of stored rows.
int AltTechFuelTypeSaved(const QString& Row) {
    return Integer(Row, 3);
}
double AltTechEnergyUsed(const QString& Row) {
    return Real(Row, 4);
}
int AltTechFuelTypeUsed(const QString& Row) {
    return Integer(Row, 5);
}
double AltTechLocalEmissionsSaved(const QString& Row) {
    return Real(Row, 6);
}
double AltTechLocalEmissionsCreated(const QString& Row) {
    return Real(Row, 7);
}
int AltTechMonthlyValuesFor(const QString& Row) {
    return Integer(Row, 8);
}
bool AltTechHasMonthlyValues(const QString& Row) {
    return StoredIntToBool(Integer(Row, 9));
}
// January is field 10 and December field 21, directly before the computed fields. Month is not
// checked: 0 would read the flag in field 9 and 13 the saved fuel price in field 22.
double AltTechMonthlyValue(const QString& Row, int Month) {
    return Real(Row, 9 + Month);
}
// From here on the fields exist only once AddAltTechCostsAndFactors has appended its twelve
// values, in this same order.
double AltTechSavedFuelPrice(const QString& Row) {
    return Real(Row, 22);
}
double AltTechSavedCost(const QString& Row) {
    return Real(Row, 23);
}
double AltTechUsedFuelPrice(const QString& Row) {
    return Real(Row, 24);
}
double AltTechUsedCost(const QString& Row) {
    return Real(Row, 25);
}
double AltTechSavedEmissionFactor(const QString& Row) {
    return Real(Row, 26);
}
double AltTechSavedEmissions(const QString& Row) {
    return Real(Row, 27);
}
double AltTechUsedEmissionFactor(const QString& Row) {
    return Real(Row, 28);
}
double AltTechUsedEmissions(const QString& Row) {
    return Real(Row, 29);
}
double AltTechSavedPrimaryFactor(const QString& Row) {
    return Real(Row, 30);
}
double AltTechSavedPrimaryEnergy(const QString& Row) {
    return Real(Row, 31);
}
double AltTechUsedPrimaryFactor(const QString& Row) {
    return Real(Row, 32);
}
double AltTechUsedPrimaryEnergy(const QString& Row) {
    return Real(Row, 33);
}

int BoolToStoredInt(bool Value) {
    return Value ? -1 : 0;
}
// A stored 1 reads as false, so rows must be written with BoolToStoredInt and not with a plain
// conversion of the bool.
bool StoredIntToBool(int Value) {
    return Value == -1;
}

// The two parts add up to the overall efficiency: ratio 2 and efficiency 90 give 60 heat and 30
// electrical. The results are in the unit of Efficiency, here percent.
double CHPHeatEfficiency(double HeatToPowerRatio, double Efficiency) {
    return Over(HeatToPowerRatio * Efficiency, HeatToPowerRatio + 1);
}

double CHPElectricalEfficiency(double HeatToPowerRatio, double Efficiency) {
    return Over(Efficiency, HeatToPowerRatio + 1);
}

bool HasCHPHeatSource(const StringList<>& List) {
    return HasKind(List, HeatSourceKinds::CHP);
}
bool HasBoilerHeatSource(const StringList<>& List) {
    return HasKind(List, HeatSourceKinds::Boilers);
}
bool HasHeatPumpHeatSource(const StringList<>& List) {
    return HasKind(List, HeatSourceKinds::HeatPumps);
}
bool HasGeothermalHeatSource(const StringList<>& List) {
    return HasKind(List, HeatSourceKinds::Geothermal);
}

// Special fuel factors in the row play no part; only the fuel number decides.
bool ListHasRenewableFuel(const StringList<>& List) {
    return AnyRowFuelCode(List, IsRenewableFuelCode);
}

bool ListHasBiofuel(const StringList<>& List) {
    return AnyRowFuelCode(List, IsBiofuelCode);
}

QString UpgradeHeatSourceRow(const QString& Row) {
    // Five fields have four separators, and adding three gives seven, which is eight fields. A
    // second call then leaves the row alone, so the upgrade can be repeated on such a row.
    return CountOfChar(Row, QLatin1Char('|')) < 7 ? Row + QStringLiteral("|||") : Row;
}

QString UpgradeAltTechRow(const QString& Row) {
    // A current row with all its monthly values has at least 20 separators, and one that ends
    // after field 9 or with a trailing separator may have 9; both counts pass through unchanged.
    const int separators = CountOfChar(Row, QLatin1Char('|'));
    if (separators > 18 || separators == 9)
        return Row;
    // The copied fields each end in a separator, so "||" closes empty fields 6 and 7, and the old
    // sixth field becomes the eighth. For example "A|10|1|5|1|0|0" becomes "A|10|1|5|1|||0|0".
    QString upgraded;
    for (int n = 1; n <= 5; ++n)
        upgraded += GetDelimitedField(Row, Bar, n) + QLatin1Char('|');
    // then two empty fields and everything after the fifth separator
    return upgraded + QStringLiteral("||") + Row.section(QLatin1Char('|'), 5);
}

int HeatSourceKindToXML(int Kind) {
    // The kind is the index into the codes, so kind 0 gives 2 and kind 4 gives 1.
    return Kind >= 0 && Kind < static_cast<int>(KindXMLCodes.size())
               ? KindXMLCodes[static_cast<std::size_t>(Kind)]
               : -1;
}

int HeatSourceKindFromXML(int Code) {
    // Searches the same array backwards, so both directions stay in step when a code changes. The
    // codes must remain distinct, as the first match wins: code 1 is found at index 4, which is
    // CHP.
    for (std::size_t kind = 0; kind < KindXMLCodes.size(); ++kind)
        if (KindXMLCodes[kind] == Code)
            return static_cast<int>(kind);
    return -1;
}
