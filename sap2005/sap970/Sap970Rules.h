#pragma once

class TBoiler;

// Single rules of the SAP 9.70 worksheet and its checks, each a row of its table or one formula.

// The SAP 9.70 fuel code whose price the electricity for pumps and fans costs, by the main fuel's
// code: 11 -> 10, 14 -> 13, 15 -> 15, 22 -> 22, 23 -> 25, 24 -> 10, 25 and 26 -> 25, any other 12.
int PumpFanPriceCodeV97(int MainFuelCode);

// Community heating distribution factor (box (85)) of the distribution system 0-3: 1.2, 1.1, 1.1,
// 1.05; 0 for any other.
double CommunityDistributionFactorV97(int DistributionSystem);

// The SAP value of an energy cost factor: 97 - 100 log10(ECF) when ECF is above 0, else 0.
double SapValueFromEcfV97(double Ecf);

// The SAP rating of a SAP value: limited to 1-120 and rounded to a whole number, halves to even.
int SapRatingV97(double SapValue);

// The Carbon Index rating: the value limited to 0-10.
double CarbonIndexRatingV97(double CarbonIndex);

// Value exceeds Limit in whole hundredths: round(Value x 100) - round(Limit x 100), halves to
// even on the value as it stands on paper, is above the tolerance 0.005.
bool ExceedsInHundredthsV97(double Value, double Limit);
// The same in whole tenths (the Carbon Index as printed).
bool ExceedsInTenthsV97(double Value, double Limit);

// A database boiler meets the condensing-boiler requirement: its band (first letter, blanks
// trimmed, upper case) is "A" or "B" and its Condensing value is not 0.
bool IsHighBandCondensingBoilerV97(const TBoiler& Boiler);
