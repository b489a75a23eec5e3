#pragma once

#include "epc/content/EpcHeatingRows.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

class TSAP_V98_Dwelling;

// The heating, heating controls, secondary heating and hot water rows (4 to 7) of the EPC
// feature table of a SAP 2005 dwelling, rated with the words of EfficiencyRatingWords ("-",
// "Very Poor" to "Very Good") in place of stars. They read the dwelling's last calculation.

// The description of the main heating and its fuel; HeatPumpWithRadiators is set for a wet heat
// pump with radiators, else cleared.
QString MainHeatingDescriptionV98(const TSAP_V98_Dwelling& Dwelling, bool& HeatPumpWithRadiators);

// The heating cost band (p/kWh) and emissions band (kg/kWh) of the main heating, from which its
// two rating words come.
struct HeatingBandsV98 {
    double Cost = 0;
    double Emissions = 0;
};
HeatingBandsV98 MainHeatingBandsV98(const TSAP_V98_Dwelling& Dwelling, bool HeatPumpWithRadiators);

// The band of the heating controls, 1 (best) to 5 (worst), by the heating group and the controls
// row's order code, less one for a load or weather compensator; 0 for none.
int HeatingControlsBandV98(HeatingSystemGroups Group, int OrderCode, bool HeatPump,
                           bool LoadCompensator, bool WeatherCompensator);

// The rating word of a band of 1 (best) to 5 (worst): "Very Good" to "Very Poor"; "Error" for
// any other band.
QString ControlsRatingWordV98(int Band);

// The hot water description of Dwelling by its hot water source, tank heater and
// hot-water-only boiler, with the suffixes for a missing cylinder thermostat.
HotWaterDescription HotWaterDescriptionIndexV98(const TSAP_V98_Dwelling& Dwelling);

// Whether the certificate reports a hot water tank.
bool EPCHasHotWaterTankV98(const TSAP_V98_Dwelling& Dwelling);

// Fills rows 4 to 7 of Dwelling's feature table (main heating, its controls, secondary heating,
// hot water) and its EPCHasHotWaterTank. A condensing-efficiency mains gas system (not community,
// not a heat pump, its row's efficiency at least 90 %) is "Very Good" for heating and hot water.
void FillHeatingRowsV98(TSAP_V98_Dwelling& Dwelling);
