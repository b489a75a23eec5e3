#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TBoiler;
class TBoiler2005;
class TBoiler2009;
class THeatPump2009;

// The heading rows and product rows of the three generations' boiler pickers, and the maps from
// the calling dialog's main fuel to the database fuel codes a listed product may have. Coded
// fields show the words of sapmodel/texts/SapProductCodeNames.h, read at code + 1 (empty for a
// code outside the list).

// ---- Fuel codes ----

// SAP 9.70: the database fuel codes for a main fuel name: mains gas 1, the two LPG fuels 2,
// heating oil 3; none for any other fuel.
std::vector<int> Sap970DatabaseFuelCodes(const QString& FuelName);
// SAP 2005: the one database fuel code for the main fuel name (by its fuel table row's
// V98FuelID); none for a fuel no product is made for.
std::vector<int> Sap2005DatabaseFuelCodes(const QString& FuelName);
// SAP 2009/2012: the database fuel code (PCDB table 191) of a fuel of the fuel table (its
// V98FuelID ordinal); -1 for a fuel no product is made for.
int PcdbFuelCodeOfFuel(int V98FuelID);

// ---- SAP 9.70 (bedf.dat) ----

// The 39 headings, and the row of a boiler whose manufacturer is named Maker.
const QStringList& Sap970BoilerHeadings();
QStringList Sap970BoilerRow(const TBoiler& B, const QString& Maker);

// ---- SAP 2005 (bedf2005.dat) ----

// Every row holds this many cells: the manufacturer's reference stands in the last, also where
// the table's headings are fewer (it is then kept but not shown).
inline constexpr int kSap2005RowCells = 41;
inline constexpr int kSap2005MakerColumn = 40;
// The headings of a table key ("$103,206", "$121,221", "$131,231", "$141,241"); empty for any
// other key.
QStringList Sap2005BoilerHeadings(const QString& Key);
// The row of a record, laid out by its table.
QStringList Sap2005BoilerRow(const TBoiler2005& B);

// ---- SAP 2009/2012 (pcdf2009.dat, pcdf2012.dat) ----

// The grid layouts of the heat generator picker's tables.
enum class Boiler2009Grid {
    None,
    Boiler,
    SolidFuel,
    HeatPump,
    RangeCooker,
    MicroChp,
    StorageHeater,
    WarmAir
};
Boiler2009Grid Boiler2009GridOfKey(const QString& Key);
// The headings of a layout (none: the boiler headings, which the picker shows without a key).
const QStringList& Boiler2009Headings(Boiler2009Grid Grid);
// The row of a heat generator in a layout, and of a heat pump.
QStringList Boiler2009Row(const TBoiler2009& B, Boiler2009Grid Grid);
QStringList HeatPump2009Row(const THeatPump2009& P);
// Whether a record filed under Table belongs to the table of Key: the same key, or the solid fuel
// table of the public SAP 2009 file ("$121,223"), which stands in for "$121,227" with the same
// fields.
bool IsRecordOfTable(const QString& Table, const QString& Key);
// The first heat generator, respectively heat pump, of the loaded lists with that index whose
// table is the table of Key (IsRecordOfTable); none when there is none.
const TBoiler2009* FindBoiler2009OfTable(int Index, const QString& Key);
const THeatPump2009* FindHeatPumpOfTable(int Index, const QString& Key);
