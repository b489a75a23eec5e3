#pragma once

#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/tables/V98FuelsRecord.h"

#include <QString>

// Searches in the fuel table of SAP 2005 and later (rows 1 to 52 are the fuels; row 0 is the
// empty row) and in the fuel prices of the product database. Where several rows match, the
// first in row order is taken: rows share names and codes (row 48 has the name of row 8 and the
// codes of row 9), and the first row is the fuel meant.

// The first of rows 1 to 52 with that fuel identity; nullptr when none.
const V98FuelsRecord* FindFuelRowByID(V98FuelIDs FuelId);
// The first of rows 1 to 52 whose XMLHeatingFuelTypeCodeV99 is Code; nullptr when none.
const V98FuelsRecord* FindFuelRowByXMLCodeV99(int Code);

// Name with its first "on-peak" read as "off-peak" (the text before it, "off-peak", the text after
// it); Name itself when it has none.
QString ReadOnPeakAsOffPeak(const QString& Name);

// The fuel identity of a fuel or tariff name: with OnPeakAsOffPeak the first "on-peak" in the
// name is read as "off-peak"; "Default" is read as "Standard tariff". The identity of the first
// of rows 1 to 52 with that FuelName; id_UnidentifiedV98FuelID when none.
V98FuelIDs FuelIDFromName(const QString& Name, bool OnPeakAsOffPeak);

// A fuel or tariff name resolved once: its identity as named and its identity with the first
// "on-peak" read as "off-peak" (FuelIDFromName without and with OnPeakAsOffPeak), with the fuel
// table row of the second, and the name they were resolved from. The empty value is the empty
// name resolved.
struct NamedFuel {
    V98FuelIDs AsNamed = V98FuelIDs::id_UnidentifiedV98FuelID;
    V98FuelIDs OffPeak = V98FuelIDs::id_UnidentifiedV98FuelID;
    QString Name;
    // The first of rows 1 to 52 with the identity OffPeak; the empty row 0 when none has it.
    const V98FuelsRecord& row() const;
    bool operator==(const NamedFuel&) const = default;
};
NamedFuel ResolveFuelName(const QString& Name);
// Known when it was resolved from Name, else Name resolved now: a reader of a fuel that a run
// resolved gets the fuel of the name it holds now, whether the run has been made or not.
NamedFuel ResolvedFuel(const NamedFuel& Known, const QString& Name);

// Copies into Row the first of the 53 rows whose Table191Fuel is Code and returns true; Row is
// left as it was, and the result false, when none has it. Code 73 finds row 9.
bool GetFuelRecordByTable191Fuel(int Code, V98FuelsRecord& Row);
// The FuelName of the first of rows 1 to 52 with that Table191Fuel; empty when none.
QString FuelNameByTable191Fuel(int Code);

// The first fuel price of the SAP 2005 database (GlobalFuel2005List), respectively of the SAP
// 2009/2012 database (GlobalFuel2009List), with that category and fuel code; nullptr when none.
const TTable191Fuel2005* FindFuel2005Row(int Category, int Fuel);
const TTable191Fuel2005* FindFuel2009Row(int Category, int Fuel);
