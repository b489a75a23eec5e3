#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <array>

class TTable171PostcodeRegion2012;

// The gains utilisation factors of the SAP worksheets and the SAP 2009/2012 mean internal
// temperature of the rest of the dwelling (Tables 9a to 9c).

// SAP 9.70 and SAP 2005 utilisation factor of the gain-to-loss ratio GLR: 1 - exp(-18 / GLR),
// the quotient 0 (and so the factor 0) when GLR prints as 0.
double UtilisationFactor(double GLR);

// One month of the SAP 2009/2012 utilisation factor.
struct UtilisationFactorInputs {
    int Month = 1;         // 1-12
    int ClimateRegion = 0; // 0-21, for the regional external temperatures
    // With UseGiven the ratio is GivenGains over the loss to GivenExternalTemperature.
    bool UseGiven = false;
    double GivenGains = 0;
    double GivenExternalTemperature = 0;
    // The run's regional-climate switch (GlobalRegionalClimate, read at the worksheet's entry).
    bool RegionalClimate = false;
    // The dwelling's postcode climate row; nullptr when it has none.
    const TTable171PostcodeRegion2012* PostcodeRegion = nullptr;
    V98SAPTypes Kind = V98SAPTypes::ActualDER_V98SAPTypes;
    int SapVersion = SAPVersions::SAP2012;
    double a = 1;  // utilisation parameter of the month
    double G = 0;  // gains of the month, W
    double H = 0;  // heat transfer coefficient of the month, W/K
    double Ti = 0; // internal temperature, degrees C
};

// The utilisation factor of the month; GainLossRatio receives the gain/loss ratio g. g is the
// gains over H x (Ti - Te): Te the given temperature with UseGiven, else the regional one with
// RegionalClimate, else for version 992 the postcode row's temperature for the heat-demand and
// EPC kinds (0 without a row) or the SAP 2012 average (a loss of exactly 0 taken as 1,000,000
// and g rounded away from zero to 8 decimals), else the SAP 2009 average. The factor is 1 for
// g not above 0, a / (a + 1) for g = 1, else (1 - g^a) / (1 - g^(a+1)).
double UtilisationFactorV99(const UtilisationFactorInputs& Inputs, double& GainLossRatio);

// What the mean internal temperature of the rest of the dwelling reads of the run; the same for
// the twelve months.
struct MeanInternalTemperatureRun {
    int ControlType = 1; // heating control type 1-3
    int Location = 0;    // LocationInCountry, mapped with LocationToClimateRegion
    const TTable171PostcodeRegion2012* PostcodeRegion = nullptr;
    V98SAPTypes Kind = V98SAPTypes::ActualDER_V98SAPTypes;
    int SapVersion = SAPVersions::SAP2012;
    bool RegionalClimate = false;
    double Responsiveness = 1; // R
    double HLP = 0;            // heat loss parameter
    // Heating-off hours: t1 and t2 of the first day type, t3 and t4 of the second.
    std::array<double, 4> HoursOff{};
};

// The month's entries of the worksheet's monthly arrays.
struct MeanInternalTemperatureMonth {
    double a = 1;   // utilisation parameter
    double G = 0;   // gains, W
    double H = 0;   // heat transfer coefficient, W/K
    double G2 = 0;  // gains of the second (summer) form, W
    double Te = 0;  // external temperature, degrees C
    double Te2 = 0; // external temperature of the second form
    double tc = 0;  // time constant, hours
};

// The month's results. Th2 keeps the caller's value for a control type other than 1-3, Eta2 and
// GainLossRatio2 outside June to August.
struct MeanInternalTemperatureResults {
    double Th2 = 0;            // heating temperature of the rest of the dwelling
    double Eta1 = 0;           // utilisation factor at Th2
    double Eta2 = 0;           // utilisation factor of the second form at Th2
    double GainLossRatio1 = 0; // the ratio of Eta1
    double GainLossRatio2 = 0; // the ratio of Eta2
    double T1 = 0;             // first day type, first form
    double T2 = 0;             // first day type, second form
    double T3 = 0;             // second day type, first form
    double T4 = 0;             // second day type, second form
};

// One month (1-12) of the SAP 2009/2012 rest-of-dwelling temperatures: Th2 by control type,
// the two utilisation factors (the second in June to August only, at the regional temperature
// with the gains G2), the temperatures Tsc without heating and the four temperatures reduced by
// TemperatureReduction for the heating-off periods.
void CalcMeanInternalTemperatures(const MeanInternalTemperatureRun& Run, int Month,
                                  const MeanInternalTemperatureMonth& Values,
                                  MeanInternalTemperatureResults& Results);
