#include "uvalue/DynamicProperties.h"

// Placeholder until the dynamic properties are built.
void CalculateDynamicProperties(TConstruction&, AustralianHeatflowInOutTypes) {}
