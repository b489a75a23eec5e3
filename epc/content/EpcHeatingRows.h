#pragma once

#include <QString>

class TSAP_V99_Dwelling;

// The heating, heating controls and hot water rows of the EPC feature table of a SAP 2009/2012
// dwelling (rows 4, 5 and 7, and 10 and 11 for a second main heating system): a bilingual
// description ("English|Welsh", further pairs in the same alternation), a cost band and an
// emissions band turned into energy-efficiency (column 3) and environmental (column 4) stars,
// and the working texts that show how each band was reached.

// The description of Source's main heating and its fuel (the fuel table's EPC name, itself
// "English|Welsh"); HeatPumpWithRadiators is set for a wet heat pump with radiators (or
// underfloor heating with radiators), else cleared.
QString MainHeatingDescription(const TSAP_V99_Dwelling& Source, bool& HeatPumpWithRadiators);

// "English|Welsh" of a heating controls text and its lodgement controls code; the English text
// alone again when the code has no Welsh text.
QString WelshControlsText(const QString& English, int XMLControlsCode);

// The EPC band 1 to 5 of a lodgement controls code; 0 for a code with no band.
int HeatingControlsBand(int XMLControlsCode);

// Fills rows 4 + RowOffset and 5 + RowOffset (RowOffset 0 or 6) of Target with the description,
// the stars and the controls of Source's main heating, and Target's heating working texts and
// bands; Version is the SAP version of the fuel price. A controls code with no band gives the
// star text "Error" and, unless messages are suppressed or the code is 0, the message "Error
// finding heating control band.".
void CalcHeatingStars(int RowOffset, TSAP_V99_Dwelling& Target, const TSAP_V99_Dwelling& Source,
                      int Version);

// Fills row 7 of Target (description and stars of the hot water), its hot water working texts
// and bands and EPCHasHotWaterTank. The monthly water heater efficiencies, the Table 4c flag, the
// water heating fuel and costs are read from Values, everything else from Target. A community
// scheme heating the water as well as the space takes the heating bands of Target, which
// CalcHeatingStars must have set first.
void CalcHotWaterStars(TSAP_V99_Dwelling& Target, const TSAP_V99_Dwelling& Values);

// What the hot water row and the lodgement writers say of a dwelling's hot water system.
struct HotWaterDescription {
    // Row of the hot water description tables (sapmodel/texts/SapCertificateTexts.h), 0 for none.
    int Index = 0;
    // The lodgement code of the water heating; 0 for none.
    int XMLCode = 0;
    // Appended to the English and the Welsh description.
    QString EnglishSuffix;
    QString WelshSuffix;
};

// The hot water description of Dwelling, by its hot water source, tank heater and hot-water-only
// boiler, with the suffixes for a missing cylinder thermostat, solar water heating and (from
// version 992) flue gas and waste water heat recovery.
HotWaterDescription HotWaterDescriptionIndex(const TSAP_V99_Dwelling& Dwelling);
