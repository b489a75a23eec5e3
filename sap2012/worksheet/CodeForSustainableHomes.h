#pragma once

class TSAP_V99_Dwelling;

// The Code for Sustainable Homes standard case of a SAP 2009/2012 dwelling: the dwelling as
// entered with a reference gas boiler, cylinder and secondary heater and without renewables.

// Gives Dwelling the standard-case main heating: a mains gas condensing boiler with automatic
// ignition (SEDBUK 2009 88 %, room-sealed fanned flue, interlock, no compensators, not
// modulating) on radiators with programmer, room thermostat and TRVs, the pump in the heated
// space; no CHP fuel and no secondary controls.
void SetCSHStandardCaseHeating(TSAP_V99_Dwelling& Dwelling);

// Sets up StandardCase, a copy of Actual: the standard-case heating (on its own second-main-
// heating dwelling too with two main systems); direct-acting electric panel heaters on the
// standard tariff when Actual has a secondary heater; hot water from a 150 litre cylinder with
// 35 mm of foam fed by the boiler, insulated short primary pipework, cylinder thermostat, in the
// heated space, timed separately, no declared loss factor, not from main system 2 or the
// secondary heater; no solar water heating, WWHRS, FGHRS, special features, photovoltaics or
// wind turbines.
void SetUpStandardCase(const TSAP_V99_Dwelling& Actual, TSAP_V99_Dwelling& StandardCase);
