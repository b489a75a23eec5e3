/*
 * Supplies the wording and the numeric limits that checklist rows are put together from, all as
 * compile-time constants without state. The texts are views of string literals, which live as long
 * as the program, so nothing is allocated until a caller makes a QString from one. Labels and
 * value formats are separate constants, as with kTerLabel and kTer, so a row combines several of
 * them. Placeholders are filled from the lowest number up, so arguments must be given in the order
 * of their numbers. Three limits are doubles that can be compared; the other limits are finished
 * text, for print only.
 */
#pragma once

#include <QStringView>

#include <array>

// The fixed texts of the compliance checklist of a SAP 2009/2012 dwelling. Formats take their
// values through QString::arg, each number already formatted with its decimals.
namespace CheckListText {

// ---- Section 0: title ----
inline constexpr QStringView kTitleEnglandWales2010 =
    u"REGULATION COMPLIANCE REPORT - Approved Document L1A, 2010 Edition";
// Ends in a comma and a blank so that an edition text can follow directly: with
// kTitleEnglandEdition it reads "REGULATION COMPLIANCE REPORT - Approved Document L1A, 2012
// Edition, England".
inline constexpr QStringView kTitleEnglandWalesPrefix =
    u"REGULATION COMPLIANCE REPORT - Approved Document L1A, ";
inline constexpr QStringView kTitleWalesEdition = u"2014 Edition, Wales";
inline constexpr QStringView kTitleEnglandEdition = u"2012 Edition, England";
inline constexpr QStringView kTitleScotland2010 =
    u"REGULATION COMPLIANCE REPORT - Domestic Handbook 2010, Section 6";
inline constexpr QStringView kTitleScotland2015 =
    u"REGULATION COMPLIANCE REPORT - Domestic Handbook 2015, Section 6";
// The blank at the end is part of the text, so a comparison with the printed title has to include
// it.
inline constexpr QStringView kTitleNorthernIreland =
    u"REGULATION COMPLIANCE REPORT - Technical Booklet F1, October 2012 ";
inline constexpr QStringView kTitleCountryError = u"Error (getCheckListSectionLines > country).";
// Program, its version, the date and the time.
inline constexpr QStringView kAssessedBy =
    u"assessed by program %1 version %2, printed on %3 at %4";
// The calculation versions the title names for SAP 2009 and for later versions.
inline constexpr QStringView kCalculationVersion2009 = u"5.04x";
inline constexpr QStringView kCalculationVersion = u"6.05.074";

// ---- Headings: the section number, then the title ----
inline constexpr QStringView kHeadingTerDer = u"%1 TER and DER";
// The section number is an argument, so the heading itself does not fix where it appears: 2 gives
// "2 Fabric U-values".
inline constexpr QStringView kHeadingFabric = u"%1 Fabric U-values";
inline constexpr QStringView kHeadingAirPermeability = u"%1 Air permeability";
inline constexpr QStringView kHeadingHeatingEfficiency = u"%1 Heating efficiency";
inline constexpr QStringView kHeadingCylinder = u"%1 Cylinder insulation";
inline constexpr QStringView kHeadingControls = u"%1 Controls";
inline constexpr QStringView kHeadingLowEnergyLights = u"%1 Low energy lights";
inline constexpr QStringView kHeadingMechanicalVentilation = u"%1 Mechanical ventilation";
inline constexpr QStringView kHeadingSummertime = u"%1 Summertime temperature";
inline constexpr QStringView kHeadingKeyFeatures = u"%1 Key features";
// Headings whose number is part of the text.
inline constexpr QStringView kHeadingFabricEnergyEfficiency = u"1b TFEE and DFEE";
// This heading belongs to section 12 and the one above to section 11. The number used to ask for a
// section therefore differs from the one printed: 12 prints as "2a", 11 as "1b".
inline constexpr QStringView kHeadingThermalBridging = u"2a Thermal bridging";

// ---- Section 1: TER and DER ----
inline constexpr QStringView kMainFuel = u"Fuel for main heating system: %1 (fuel factor = %2)";
inline constexpr QStringView kTerLabel = u"Target Carbon Dioxide Emission Rate";
inline constexpr QStringView kTer = u"TER = %1";
inline constexpr QStringView kDerLabel = u"Dwelling Carbon Dioxide Emission Rate";
inline constexpr QStringView kDer = u"DER = %1";
// Only a percent sign followed by a digit is a placeholder, so the last one is printed as it
// stands: 1.25 and 6.3 give "Excess emissions = 1.25kg/m² (6.3%)".
inline constexpr QStringView kExcessEmissions = u"Excess emissions = %1kg/m² (%2%)";

// ---- Section 2: fabric U-values ----
inline constexpr QStringView kElement = u"Element";
inline constexpr QStringView kAverage = u"Average";
inline constexpr QStringView kHighest = u"Highest";
inline constexpr QStringView kWall = u"Wall";
inline constexpr QStringView kPartyWall = u"Party Wall";
inline constexpr QStringView kCurtainWall = u"Curtain Wall";
inline constexpr QStringView kFloor = u"Floor";
inline constexpr QStringView kRoof = u"Roof";
inline constexpr QStringView kOpenings = u"Openings";
// The fixed limits printed beside the values.
inline constexpr QStringView kWallHighestLimit = u"0.70";
// Equal to the wall limit but held separately, so that one can change without the other. As text
// it affects what is printed and cannot serve in a comparison.
inline constexpr QStringView kFloorHighestLimit = u"0.70";
inline constexpr QStringView kRoofHighestLimit = u"0.35";
inline constexpr QStringView kOpeningHighestLimit = u"3.30";
// The one average limit held here as fixed text; the other fixed limits of this section are for
// the highest value of an element.
inline constexpr QStringView kPartyWallAverageLimit = u"0.20";
// Fills a place in the table that has no figure, so the columns stay aligned.
inline constexpr QStringView kNoValue = u"-";

// ---- Section 3: air permeability ----
inline constexpr QStringView kAirPermeability = u"Air permeability at 50 pascals:";
inline constexpr QStringView kAirPermeabilityMaximum = u"Maximum :";
// A number, not a text, so it can be compared with the dwelling's value as well as printed. It
// must be formatted before it goes into a row.
inline constexpr double kAirPermeabilityLimit = 10;
inline constexpr QStringView kSmallDevelopment =
    u"(Small development - no pressure testing carried out)";

// ---- Section 4: heating efficiency ----
inline constexpr QStringView kMainHeating = u"Main heating system:";
inline constexpr QStringView kMainHeating2 = u"Main heating system 2:";
inline constexpr QStringView kTwinBurner = u"Range cookers must be twin burner";
inline constexpr QStringView kSecondaryHeating = u"Secondary heating system:";
inline constexpr QStringView kGroupAndSubGroup = u"%1 - %2";
// Blanks at both ends let it stand between two other texts without further spacing.
inline constexpr QStringView kBsTestMethod = u" BS Test Method ";
inline constexpr QStringView kSourceOfEfficiency = u"Source of efficiency:";
inline constexpr QStringView kFromManufacturer = u"from manufacturer";
inline constexpr QStringView kFromTable4 = u"default from Table 4 of SAP document";
inline constexpr QStringView kFromDatabase = u"from boiler database";
inline constexpr QStringView kNotApplicableSource = u"n/a";
inline constexpr QStringView kSapDefaultData = u"SAP default data";
inline constexpr QStringView kHper = u"HPER: %1 ";
inline constexpr QStringView kHperMaximum = u"Maximum: %1";
// Fits after kMainEfficiency, whose text ends in a blank: an efficiency of 88.9 gives "Efficiency:
// 88.9% SEDBUK2009".
inline constexpr QStringView kSedbuk2009 = u"SEDBUK2009";
inline constexpr QStringView kSedbuk2005 = u"SEDBUK2005";
// The main system's efficiency, then its SEDBUK edition; the secondary system's.
inline constexpr QStringView kMainEfficiency = u"Efficiency: %1% ";
// Differs from kMainEfficiency only by the missing blank at the end, since no edition follows it.
inline constexpr QStringView kEfficiencyPercent = u"Efficiency: %1%";
// The minimum of an efficiency or of the low-energy lights.
inline constexpr QStringView kMinimumPercent = u"Minimum: %1%";
inline constexpr QStringView kFail = u"Fail";
inline constexpr QStringView kOK = u"OK";

// ---- Section 5: cylinder insulation ----
inline constexpr QStringView kHotWaterStorage = u"Hot water storage";
inline constexpr QStringView kNoCylinder = u"No cylinder";
// This label and the next two name different origins of the storage loss: declared by the maker,
// nominal for a CPSU, or calculated. kPermittedLoss names the figure it is set against.
inline constexpr QStringView kDeclaredLoss =
    u"Manufacturer's declared cylinder loss factor (kWh/day)";
inline constexpr QStringView kCpsuLoss = u"Nominal CPSU loss";
inline constexpr QStringView kCalculatedLoss = u"Calculated cylinder loss factor (kWh/day)";
inline constexpr QStringView kPermittedLoss = u"Permitted by DBSCG";
inline constexpr QStringView kNoPrimaryPipework = u"No primary pipework";
inline constexpr QStringView kPrimaryPipework = u"Primary pipework insulated";
inline constexpr QStringView kSolarWaterHeating = u"Solar water heating";
inline constexpr QStringView kEffectiveSolarVolume = u"Effective solar storage volume";
inline constexpr QStringView kDedicatedSolarVolume = u"Dedicated solar volume";
inline constexpr QStringView kMinimum = u"Minimum";
inline constexpr QStringView kLitres = u"%1 litres";

// ---- Section 6: controls ----
inline constexpr QStringView kControlsGuide =
    u"(Also refer to \"Domestic Building Services Compliance Guide\" by the DCLG)";
inline constexpr QStringView kSpaceHeatingControls = u"Space heating controls";
inline constexpr QStringView kHotWaterControls = u"Hot water controls";
// Ends in a dash and a blank, as kIndependentTimer does, so the finding is added straight after
// it. kBoilerInterlock has no such ending and stands alone.
inline constexpr QStringView kCylinderstat = u"Cylinderstat - ";
inline constexpr QStringView kIndependentTimer = u"Independent timer for DHW - ";
inline constexpr QStringView kBoilerInterlock = u"Boiler Interlock";

// ---- Sections 7 and 8: lights and mechanical ventilation ----
inline constexpr QStringView kLowEnergyLights =
    u"Percentage of fixed lights with low-energy fittings: %1%";
// A percentage, like the argument of kLowEnergyLights. A dwelling holds its lighting share as a
// fraction, so 0.8 has to become 80 before it is compared with this or printed.
inline constexpr double kLowEnergyLightsMinimum = 75;
inline constexpr QStringView kNotApplicable = u"Not applicable";

// ---- Section 9: summertime temperature ----
inline constexpr QStringView kOverheatingRisk = u"Overheating risk (%1):";
inline constexpr QStringView kBasedOn = u"Based on:";
// The leading blanks indent the line under kBasedOn; they are part of the text and must survive
// any trimming.
inline constexpr QStringView kThermalMass = u"   Thermal mass parameter :";
inline constexpr QStringView kOvershading = u"   Overshading :";
inline constexpr QStringView kOrientation = u"Orientation : %1";
inline constexpr QStringView kVentilationRate = u"   Ventilation rate :";
inline constexpr QStringView kBlindsCurtains = u"   Blinds/curtains :";
// The first value is the name of the blind or curtain, the second the share of daylight hours. The
// percent sign after the second placeholder is literal, so 50 reads "closed 50% of daylight
// hours".
inline constexpr QStringView kBlindsClosed =
    u"   %1 with blinds/shutters closed %2% of daylight hours";

// ---- Sections 10 and 99: key features ----
inline constexpr QStringView kKeyFeatureUvalue = u"%1 U-value %2 W/m²K";
// The 0.04 in this wording is the same figure as kThermalBridgingKeyFeature. The text does not
// take it from there, so the two must be changed together.
inline constexpr QStringView kThermalBridgingBelow = u"Thermal bridging (%1) less than 0.04";
inline constexpr double kThermalBridgingKeyFeature = 0.04;
inline constexpr QStringView kDesignAirPermeability = u"Design air permeability %1 m³/h.m²";
inline constexpr QStringView kFixedCooling = u"Fixed cooling system";
inline constexpr QStringView kRenewableMainFuel = u"Low-carbon or renewable for main heating fuel.";
inline constexpr QStringView kRenewableSecondFuel =
    u"Low-carbon or renewable for secondary heating fuel.";
inline constexpr QStringView kChpCommunityHeating = u"CHP community heating";
inline constexpr QStringView kMicroChp = u"micro-CHP";
inline constexpr QStringView kSolarPanel = u"Solar panel";
inline constexpr QStringView kPhotovoltaicArray = u"Photovoltaic array";
inline constexpr QStringView kWindTurbine = u"Wind turbine";
inline constexpr QStringView kNewTechnology = u"New energy-saving technology : %1";
// Stands in for the list of key features when there is none to name, so the section is not left
// with a bare heading.
inline constexpr QStringView kNoKeyFeature = u"None";

// ---- Section 11: fabric energy efficiency ----
inline constexpr QStringView kTfeeLabel = u"Target Fabric Energy Efficiency (TFEE)";
inline constexpr QStringView kTfee = u"TFEE = %1";
inline constexpr QStringView kDfeeLabel = u"Dwelling Fabric Energy Efficiency (DFEE)";
inline constexpr QStringView kDfee = u"DFEE = %1";

// ---- Section 12: thermal bridging ----
inline constexpr QStringView kJunctionBridging =
    u"Thermal bridging calculated from linear thermal transmittances for each junction";
// The 0.15 is written into the wording, so a different default y-value in the calculation would
// need a change here too. This text and kJunctionBridging are alternatives: one describes junction
// by junction values, the other the default.
inline constexpr QStringView kDefaultBridging =
    u"Thermal bridging calculated using default y-value of 0.15";

} // namespace CheckListText
