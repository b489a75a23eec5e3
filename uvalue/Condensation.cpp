#include "uvalue/Condensation.h"

// Placeholder until the condensation method is built.
void CalculateMonthlyCondensation(TConstruction&, bool) {}
