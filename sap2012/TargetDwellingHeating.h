#pragma once

class TSAP_V99_Dwelling;

// Gives the notional (target) dwelling of a worksheet run the heating system of its fuel class
// 1-6 (1 mains gas, 2 LPG, 3 oil, 4 electricity, 5 biomass, 6 solid fuel), as SAP 2009 and SAP
// 2012 prescribe: main system, controls, efficiency source, secondary heating and cylinder
// heating. A class outside 1-6 makes only the settings common to all classes and removes the
// secondary heating. From version 9.92 the boilers of classes 1-3 are the database records
// 690103, 690104 and 690105; false when the loaded database lacks the record, the dwelling then
// being without a boiler record.
bool SetTargetDwellingHeating(int FuelClass, TSAP_V99_Dwelling& Dwelling);
// The database record of the SAP 2012 boiler of a fuel class (690103 to 690105 for classes 1 to
// 3); 0 for a class without one.
int TargetDwellingBoilerIndex992(int FuelClass);
