// Section 10 of the input checks: wind terrain, the photovoltaic arrays, other technologies, wind
// turbines and the special features.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/validation/InputValidationSections.h"
#include "sap2012/validation/ValidationSection.h"
#include "sapmodel/community/HeatSourceRows.h"

namespace {

using Rnw = TSAP_V99_Dwelling;

// Peak power decides whether array 1 exists: at 0 or less its pitch, direction and overshading are
// not asked for.
bool FirstArray(const Rnw& d) {
    return d.PhotovoltaicsPeakkW > 0;
}
// Independent of the first array, so a second one alone is still checked. Its data are numbered
// values: pitch and direction need at least 1, overshading at least 0.
bool SecondArray(const Rnw& d) {
    return d.getAR(RealValue::PV2PeakPower) > 0;
}
// The description alone marks the technology as present; fuels entered without one are not
// checked.
bool OtherTechnology(const Rnw& d) {
    return !d.AltTechDescription.isEmpty();
}
// A negative count fails its own row but is no turbine here, so the rotor and hub rows do not
// apply: -1 gives one failure, not three.
bool WindTurbine(const Rnw& d) {
    return d.WindTurbines_NumberOfTurbines >= 1;
}

// At most one special feature row carries monthly values.
bool OneFeatureWithMonthlyValues(const Rnw& d) {
    // Counts rows, not months, and judges each by its key text: three features of which one has
    // monthly values pass, two with them fail.
    int withMonthly = 0;
    for (int i = 0; i < d.AppendixQCollection.count(); ++i)
        if (AltTechHasMonthlyValues(d.AppendixQCollection.key(i)))
            ++withMonthly;
    return withMonthly <= 1;
}

// The terrain type, the turbine count and the special features are asked of every dwelling; the
// other rows wait for an array, a technology or a turbine.
const std::array<ValidationCheck<Rnw>, 13> kRenewablesChecks{{
    {kC, nullptr, [](const Rnw& d) { return d.WindTurbineTerrainType >= 0; },
     u"Undefined terrain type (needed for the EPC even if there is no wind turbine at present)"},
    {kC, FirstArray,
     [](const Rnw& d) { return d.PVPitch != SolarPannelPitchs::id_UndefinedSolarPannelPitch; },
     u"Undefined PV 1 pitch "},
    {kC, FirstArray,
     [](const Rnw& d) {
         return d.PVDirection != SolarTankDirections::id_UndefinedSolarTankDirection;
     },
     u"Undefined PV 1 direction"},
    {kC, FirstArray, [](const Rnw& d) { return d.PVOvershading >= 0; },
     u"Undefined PV 1 overshading"},
    {kC, SecondArray, [](const Rnw& d) { return d.getAI(IntValue::PV2Pitch) >= 1; },
     u"Undefined PV 2 pitch "},
    {kC, SecondArray, [](const Rnw& d) { return d.getAI(IntValue::PV2Direction) >= 1; },
     u"Undefined PV 2 direction"},
    {kC, SecondArray, [](const Rnw& d) { return d.getAI(IntValue::PV2Overshading) >= 0; },
     u"Undefined PV 2 overshading"},
    {kC, OtherTechnology,
     [](const Rnw& d) { return d.AltTechFuelTypeSaved != V98FuelIDs::id_UnidentifiedV98FuelID; },
     u"Undefined type of fuel saved"},
    {kC, OtherTechnology,
     [](const Rnw& d) { return d.AltTechFuelTypeUsed != V98FuelIDs::id_UnidentifiedV98FuelID; },
     u"Undefined type of fuel used"},
    {kM, nullptr, [](const Rnw& d) { return d.WindTurbines_NumberOfTurbines >= 0; },
     u"Number of wind turbines must be zero or greater"},
    {kC, WindTurbine, [](const Rnw& d) { return d.WindTurbines_m_TurbineRotorDiameter > 0; },
     u"Undefined rotor diameter"},
    {kC, WindTurbine, [](const Rnw& d) { return d.WindTurbines_m_TurbineAboveRidge > 0; },
     u"Undefined height of turbine hub"},
    {kC, nullptr, OneFeatureWithMonthlyValues,
     u"Only one Special Feature can have data on air change rates."},
}};

} // namespace

void CheckRenewables(const InputValidationSubject& Subject) {
    ValidationSection section(10);
    // No facts are gathered first: the conditions are plain functions of the dwelling.
    RunChecks(section, Subject.Dwelling, kRenewablesChecks);
    section.finish();
}
