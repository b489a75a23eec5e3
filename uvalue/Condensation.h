#pragma once

class TConstruction;

// The condensation stage of a calculation: the twelve monthly passes with
// accumulation and evaporation, then the design case, then the zero vapour
// resistance check (asked for with CheckVapour).
void CalculateMonthlyCondensation(TConstruction& Construction, bool CheckVapour);
