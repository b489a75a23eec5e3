#pragma once

#include "sapmodel/TBuilding.h"
#include "sapmodel/tables/HeatingSystemRecord.h"
#include "uvalue/model/UvalueTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The rules of the SAP 2009/2012 worksheet dialog that need no window: what its change rules
// write into the controls, which element a caller asks to open, and the record lines its list
// boxes keep. The dialog reads its controls' texts, hands them here and shows what comes back.

// ---- Dimensions: the storey rows ----

// The eight storey rows as typed: area (m2) and average storey height (m) texts.
inline constexpr int StoreyRowCount = 8;
struct StoreyRowTexts {
    QString area;
    QString height;
};
using StoreyRowsTexts = std::array<StoreyRowTexts, StoreyRowCount>;

// What the storey rule shows: each row's volume "%0.2f" (area x height, a text that is not a
// number reading 0), the total floor area "%0.2f" (sum of the areas), the dwelling volume "%0.2f"
// (sum of the volumes as shown, the rounded texts) and the number of rows with area x height
// above 0.
struct StoreyFigures {
    std::array<QString, StoreyRowCount> volumes;
    QString totalFloorArea;
    QString dwellingVolume;
    int storeys = 0;
    bool operator==(const StoreyFigures&) const = default;
};
StoreyFigures WorkOutStoreys(const StoreyRowsTexts& Rows);

// The living area's fraction of the total floor area, "%0.4f" (0 when the total formats as
// "0.0000"), and the living area of a fraction, "%0.4f".
QString LivingAreaFractionText(double LivingArea, double TotalFloorArea);
QString LivingAreaOfFractionText(double Fraction, double TotalFloorArea);

// The fraction of low energy fixed lighting outlets, rounded to two decimals, "%0.2f"; 0 outlets
// give "0.00".
QString LowEnergyLightingFractionText(double LowEnergyOutlets, double Outlets);

// ---- Opening an element when the dialog is shown ----

// The element type a caller's tag names: 1 pitched roof insulated between joists, 2 wall, 3
// exposed floor, 4 ground floor, 5 and 10 pitched roof insulated between rafters, 6 and 9 pitched
// roof with integrated insulation, 7 sloping wall, 8 flat roof; any other tag none.
ElementTypes ElementTypeOfTag(int TagNumber);

// The position (from 0) of the first element of that type whose U-value is exactly Uvalue; -1
// when there is none (or the type is none).
int FindElementToEdit(const ElementList& Elements, ElementTypes Type, double Uvalue);
// The same for a caller that has only the U-value's caption (such as "0.30"): the first element
// of that type whose U-value, formatted with as many decimals as the caption has, reads the same.
int FindElementToEditByCaption(const ElementList& Elements, ElementTypes Type,
                               const QString& UvalueCaption);

// ---- List records of the heating and renewables tabs ----

// The code of a coded list item ("3|Bulk LPG"): the integer before the first "|". FuelCode gives
// 0 for no item or no number; ChoiceCode -1 for an empty text.
int FuelCodeOfItem(const QString& Item);
int ChoiceCodeOfItem(const QString& Item);

// The fuel items of the Appendix Q lists: "%d|%s" of each fuel table row 1 to 26 and its name.
QStringList AppendixQFuelItems();

// One Appendix Q item as its dialog holds it.
struct AppendixQItemValues {
    QString description;
    double energySaved = 0;
    QString fuelSavedItem; // the chosen fuel's list text, empty for none
    double energyUsed = 0;
    QString fuelUsedItem;
    double localEmissionsSaved = 0;
    double localEmissionsCreated = 0;
    QString monthlyValuesForItem; // the monthly-values choice's text
    bool hasMonthlyValues = false;
    std::array<QString, 12> monthlyValues; // the monthly grid's cells, January first
};
// "%s|%0.4f|%d|%0.4f|%d|%0.4f|%0.4f|%d|%d" of the trimmed description, the energies, fuel codes
// and emissions, the monthly-values code and the stored Boolean of the monthly check (-1 true,
// 0 false), then "|" and each month's cell text.
QString AppendixQItemRecord(const AppendixQItemValues& Values);

// One community heat source as its dialog holds it.
struct HeatSourceValues {
    double heatToPowerRatio = 0;
    double efficiency = 0;
    double heatFraction = 0;
    QString kindItem; // the heat source kind's list text ("0|Boilers")
    QString fuelItem; // the fuel's list text
    double specialFuelEmissionFactor = 0;
    double specialFuelPrimaryFactor = 0;
    QString specialFuelName;
};
// "%0.4f|%0.4f|%0.4f|%d|%d|%0.4f|%0.4f|%s" of the heat-to-power ratio, efficiency, heat
// fraction, kind and fuel codes (the first "|" field of each list text), the special fuel's
// emission and primary energy factors and its name.
QString HeatSourceRecord(const HeatSourceValues& Values);

// ---- The heating system lists of the primary and secondary heating tabs ----

// The sub-group names of a heating group (the group list's item), in table order.
QStringList HeatingSubGroupNames(int Group);

// One item of a system list: the system's name and the text shown, the name followed by
// " (code)" for each row of that name in the group and sub-group.
struct HeatingSystemItem {
    QString name;
    QString shown;
    bool operator==(const HeatingSystemItem&) const = default;
};
// The systems of the group and sub-group (code from 1) in the table of the SAP version, in
// table order.
QList<HeatingSystemItem> HeatingSystemItems(int Group, int SubGroupCode, int SapVersion);

// The fuel lists name each fuel once, at its first row.
// The fuels offered for a main heating system row under its sub-group: fuel rows 1 to 51 in
// order; for a community system (fuel group 0) those offered for community heating; otherwise
// those of the row's fuel group offered for main heating, limited under "Off-peak tariff" to the
// three on-peak tariffs and under "24-hour heating tariff" to that tariff.
QStringList PrimaryHeatingFuelNames(const HeatingSystemRecord& Row, const QString& SubGroup);
// The fuels offered for a secondary heater row: for a heat pump row under a primary fuel of a
// heat pump tariff the 7-hour on-peak tariff alone; otherwise fuel rows 1 to 52 of the row's fuel
// group, without the off-peak names and the two grid-export rows.
QStringList SecondaryHeatingFuelNames(const HeatingSystemRecord& Row, const QString& PrimaryFuel);
// The electricity tariffs: "Default" and the electric fuel rows 1 to 51 without the off-peak
// names and the two grid-export rows.
QStringList ElectricityTariffNames();
// A fuel or tariff as its list draws it: cut before its first " (on-peak)".
QString FuelItemDrawnText(const QString& Item);

// The controls names of a heating group in the controls table of the SAP version, in table
// order; for central heating with the sub-group "Heat pumps", the heat pump controls (group 8).
QStringList HeatingControlsNames(int Group, const QString& SubGroup, int SapVersion);

// The emitter flow temperature items: "0" to "4" for the first five, "NA" for any other; and
// the item of a stored code (any code but "0" to "4" shows "NA", the last item).
inline constexpr int EmitterTemperatureItemCount = 6;
QString EmitterTemperatureCode(int Item);
int EmitterTemperatureItem(const QString& Code);

// ---- Community heat sources ----

// The heat source kinds "0|Boilers" to "4|CHP", and the fuel items "id|name" offered for a kind
// (none for -1).
QStringList HeatSourceKindItems();
QStringList HeatSourceFuelItems(int Kind);
// A heat source row as its list shows it: source, fuel, heat fraction and efficiency, for CHP
// also the heat-to-power ratio.
QString HeatSourceRowText(const QString& Row);
// The rows of a stored list (joined by "¬"), and back.
QStringList HeatSourceRowsOf(const QString& Stored);
QString StoredHeatSourceRows(const QStringList& Rows);

// ---- Water heating: what each hot water source shows ----

// The groups and boxes of the water heating tab that the hot water source decides on.
enum WaterHeatingPart : unsigned {
    TankVolumePart = 1u << 0,     // the hot water tank group
    LossFactorPart = 1u << 1,     // the declared loss factor group
    InsulationPart = 1u << 2,     // the tank insulation group
    TankHeaterPart = 1u << 3,     // the tank heater group
    CombiTypePart = 1u << 4,      // the combination boiler type group
    AiringCupboardPart = 1u << 5, // CPSU or thermal store in an airing cupboard
    CPSUTemperaturePart = 1u << 6,
    CPSUSizePart = 1u << 7,
    ThermalStoreTypePart = 1u << 8,
    CloseCoupledPart = 1u << 9,
    InstantFuelPart = 1u << 10,        // the fuel of an instantaneous heater
    CylinderInDwellingPart = 1u << 11, // "DHW cylinder within dwelling"
    HotWaterOnlyCommunityPart = 1u << 12,
    MicroCHPSummerImmersionPart = 1u << 13,
    SeparateTimerPart = 1u << 14,     // shown by the source itself (also by the tank heater)
    InsulatedPrimaryPart = 1u << 15,  // the primary pipework insulation list and its label
    CylinderBoxesPart = 1u << 16,     // cylinder thermostat and cylinder in heated space
    HeatExchangerAreaPart = 1u << 17, // the exchanger area and volume edits of the tank group
};

// What a source (the hot water source list's item, -1 for none) shows. ElectricBoilers: the
// primary heating sub-group is "Electric boilers" (a CPSU then shows its volume); Override: the
// heat pump database values are overridden (a heat pump then shows its volume and insulation).
struct WaterHeatingLayout {
    unsigned shown = 0;
    bool solar = true;              // solar water heating offered
    bool tankHeaterFixed = false;   // boiler feed checked and the four heaters disabled
    bool cylinderStatFixed = false; // cylinder thermostat checked and disabled
    bool heatedSpaceFixed = false;  // cylinder in heated space checked and disabled
    bool operator==(const WaterHeatingLayout&) const = default;
};
WaterHeatingLayout WaterHeatingLayoutOf(int SourceItem, bool ElectricBoilers, bool Override);
