#pragma once

#include <QString>

#include <memory>

class TBoiler2009;
class THeatPump2009;
class TComHeatingNetwork;
class THeatingControl;
class TSAP_V99_Dwelling;
class TWWHR;

// Giving a SAP 2009/2012 dwelling its own record of a product of the loaded product
// characteristics database (gProductDatabase), found by its product index. A look-up walks its
// list from the start and takes the first record with the index (and the table the dwelling's
// version reads, where the table says so). On a match it replaces the dwelling's record, freeing
// the old one, with a new record from the matched table and line, and keeps the line in the
// dwelling's string value, so that the project file and copies can re-create the record. On no
// match the dwelling is left as it was and the look-up returns false.
//
// The dialogs ask with ProductLookupMessages::Show, which shows the look-up's text on a miss
// (whatever the message suppression); a worksheet run asks Quiet and handles the false itself.
enum class ProductLookupMessages { Quiet, Show };

// Heat network "$501,601" into Network (HeatNetwork or DHWOnlyHeatNetwork of Dwelling), its line
// in string value StringValueNumber (25 or 24).
bool getComHeatingNetworkFromIndex(std::unique_ptr<TComHeatingNetwork>& Network,
                                   int StringValueNumber, int Index, TSAP_V99_Dwelling& Dwelling,
                                   ProductLookupMessages Messages);
// The WWHRS whose index System (WWHRSystem1 or WWHRSystem2 of Dwelling) already holds, under the
// version's table, its line in string value StringValueNumber (4 or 5).
bool getWWHRSystemFromIndex(std::unique_ptr<TWWHR>& System, int StringValueNumber,
                            TSAP_V99_Dwelling& Dwelling, ProductLookupMessages Messages);
// Central MEV/MVHR unit into zCentralMEV_MVHR_2009 (string value 7); also sets
// MechVentUnmodifiedSPFFromDB and MechVentUserDefinedEfficiency to the unit's figures for the
// dwelling's number of wet rooms.
bool getCentralMEVMVHRFromIndex(int Index, TSAP_V99_Dwelling& Dwelling,
                                ProductLookupMessages Messages);
// MVHR duct "$341,441" into MVHRDuct (string value 28).
bool getMVHRDuctFromIndex(int Index, TSAP_V99_Dwelling& Dwelling, ProductLookupMessages Messages);
// Decentralised MEV fan into DeCentralMEV_2009 (string value 8); also the six fan-group specific
// fan powers from fields 16, 20, 24, 28, 32 and 36 of its line.
bool getDeCentralMEVFromIndex(int Index, TSAP_V99_Dwelling& Dwelling,
                              ProductLookupMessages Messages);
// Heating control of any table with that index into Control (TTZCHeatingControl or
// CompensatingHeatingControl of Dwelling), made under "$371,471", its line in string value
// StringValueNumber (21 or 23).
bool getTTZCorCompensatingSystemFromIndex(std::unique_ptr<THeatingControl>& Control,
                                          int StringValueNumber, int Index,
                                          TSAP_V99_Dwelling& Dwelling,
                                          ProductLookupMessages Messages);
// Flue gas heat recovery device into FGHRSystem (string value 6).
bool getFGRHFromIndex(int Index, TSAP_V99_Dwelling& Dwelling, ProductLookupMessages Messages);

// The quiet look-ups of any table: 0 when found, -1 when not.
// Heat pump into HeatPump2009 (string value 13).
int getHeatPumpFromIndex(int Index, TSAP_V99_Dwelling& Dwelling);
// Heat generator into Boiler (line in string value 3, table in string value 9).
int getBoilerFromIndex(int Index, TSAP_V99_Dwelling& Dwelling);
// A heat pump or heat generator record of the loaded lists taken into Dwelling as the two look-ups
// above take the one they find.
void SetHeatPumpRecord(const THeatPump2009& Found, TSAP_V99_Dwelling& Dwelling);
void SetBoilerRecord(const TBoiler2009& Found, TSAP_V99_Dwelling& Dwelling);
// The first heat generator of the loaded list with that index; none when there is none. The
// record stays in the list.
const TBoiler2009* FindBoilerByIndex(int Index);
