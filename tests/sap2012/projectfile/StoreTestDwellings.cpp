/*
 * Builds the dwellings that the project-file tests save and load. FillValueStore derives each
 * value from its number and a seed, so a lost or shifted value shows in a comparison.
 * FullStoreHouse fills first and then overwrites the values that need a real form, such as lists,
 * product lines and flags; filling later would wipe these out. The second heating dwelling goes
 * through the same two steps with another seed.
 */
#include "tests/sap2012/projectfile/StoreTestDwellings.h"

#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

namespace {

// The store's lengths as its numbers run.
constexpr int kReals = 44;
constexpr int kIntegers = 77;
constexpr int kStrings = 29;
constexpr int kBooleans = 37;
// The round-trip test states the 44 reals and 3 rows as plain numbers, so a change here has to be
// made there too.
constexpr int kRows = 3;

const QString kEntry = QString(QChar(0x00AC));

} // namespace

// With seed 1 the reals run from 1.25 to 44.25. Quarters and halves are exact in binary, so they
// can be compared for equality.
void FillValueStore(TSAP_V99_Dwelling& d, int Seed) {
    for (int i = 0; i < kReals; ++i)
        d.SetAR(i, Seed + i + 0.25);
    // Steps of 100 keep seeds apart as long as there are fewer than 100 integers: seed 1 gives 100
    // to 176, seed 2 gives 200 to 276.
    for (int i = 0; i < kIntegers; ++i)
        d.SetAI(i, Seed * 100 + i);
    for (int i = 0; i < kStrings; ++i)
        d.SetAS(i, QStringLiteral("Value %1 of %2").arg(i).arg(Seed));
    // True for every third number. Seeds that differ by a multiple of 3, such as 1 and 7, give the
    // same pattern.
    for (int i = 0; i < kBooleans; ++i)
        d.SetAB(i, (i + Seed) % 3 == 0);
    // Rows are appended, not set by number, so a second fill of the same dwelling would leave six.
    // With seed 1 the last value is 1 + 26 + 12 + 0.5 = 39.5.
    for (int r = 0; r < kRows; ++r) {
        WorksheetValueStore::Row13 row{};
        for (int c = 0; c < 13; ++c)
            row[static_cast<std::size_t>(c)] = Seed + r * 13 + c + 0.5;
        d.A_13.push_back(row);
    }
}

std::unique_ptr<TSAP_V99_Dwelling> FullStoreHouse(int Version) {
    namespace Lines = Sap2012ProductLines;
    auto d = MakeSemiDetachedHouse2012();
    FillValueStore(*d, 1);
    d->SetSAPVersion(Version);
    d->SetAS(StringValue::JunctionList, QStringLiteral("E2|Other lintels|4.5|0.05|0|2") + kEntry +
                                            QStringLiteral("E3|Sill|3|0.3|1|1") + kEntry);
    d->SetAS(StringValue::HeatNetworkSources,
             QStringLiteral("0|85|0.6|0|1|0|0||") + kEntry + QStringLiteral("3|90|0.4|4|1|0|0||"));
    d->SetAS(StringValue::BoilerLine, Lines::Boiler2012());
    d->SetAS(StringValue::BoilerTableHeader,
             Version >= 992 ? QStringLiteral("$105,210") : QStringLiteral("$104,208"));
    d->SetAS(StringValue::WWHRS1Line, Lines::WWHRS2012());
    d->SetAS(StringValue::WWHRS2Line, QStringLiteral("070022,020011,1,2014/Jan/20,Second"));
    d->SetAS(StringValue::FGHRSLine, Lines::FGHRS2009());
    d->SetAS(StringValue::CentralMEVLine, QStringLiteral("500101,020101,1,2012/Jan/01,Vent"));
    d->SetAS(StringValue::DecentralMEVLine, QStringLiteral("500201,020102,1,2012/Jan/01,Fan"));
    d->SetAS(StringValue::HeatPumpLine, QStringLiteral("100301,020103,1,2012/Jan/01,Pump"));
    d->SetAS(StringValue::TTZCLine, QStringLiteral("200401,020104,1,2013/Jan/01,Zone"));
    d->SetAS(StringValue::CompensatorLine, QStringLiteral("200402,020104,1,2013/Jan/01,Comp"));
    d->SetAS(StringValue::DHWOnlyHeatNetworkLine, QStringLiteral("300501,1,Water network"));
    d->SetAS(StringValue::HeatNetworkLine, QStringLiteral("300502,1,Heat network"));
    d->SetAS(StringValue::MVHRDuctLine, Lines::MVHRDuct2012());
    // As reading leaves them.
    d->XMLSAPDataTypeInt = 1;
    d->SetAB(BoolValue::JunctionsInListForm, true);
    d->SetAB(BoolValue::UnusedClearedByReader, false);
    // The fill with seed 1 leaves this flag, number 3, false because (3 + 1) % 3 is 1. Without
    // this line the second dwelling would not come back from the file.
    d->SetAB(BoolValue::TwoMainHeatingSystems, true);

    TSAP_V99_Dwelling& second = *d->SecondMainHeatingSAP_V99_Dwelling;
    second.BuildingDescription = QStringLiteral("Second main heating");
    // Seed 7 gives numbers and texts that differ from the house's at the same place, so mixing up
    // the two stores would be noticed.
    FillValueStore(second, 7);
    second.SetSAPVersion(Version);
    second.SetAS(StringValue::BoilerLine, QString());
    second.SetAS(StringValue::HeatNetworkSources, QString());
    second.XMLSAPDataTypeInt = 1;
    // The junction list still holds its fill text, and the flag keeps reading from treating that
    // as identifiers.
    second.SetAB(BoolValue::JunctionsInListForm, true);
    second.SetAB(BoolValue::UnusedClearedByReader, false);
    // The fill put texts such as "Value 3 of 7" here, which are no product lines. Emptying them
    // gives the second dwelling the empty records that the product record test expects.
    for (int i :
         {StringValue::WWHRS1Line, StringValue::WWHRS2Line, StringValue::FGHRSLine,
          StringValue::CentralMEVLine, StringValue::DecentralMEVLine, StringValue::HeatPumpLine,
          StringValue::TTZCLine, StringValue::CompensatorLine, StringValue::DHWOnlyHeatNetworkLine,
          StringValue::HeatNetworkLine, StringValue::MVHRDuctLine})
        second.SetAS(i, QString());
    return d;
}
