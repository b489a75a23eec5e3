#pragma once

#include "sap2005/TInputDataLine.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/lookups/SapFuelSearches.h"

#include <QString>
#include <QStringView>

#include <array>
#include <memory>

// Helpers that the input-data reports of the SAP 2005 and SAP 2009/2012 dwellings share.

// Small texts of the report by the value of their field; an index outside a table gives the
// empty text.
// clang-format off
inline constexpr std::array<QStringView, 4> kInputKeepHotNames = {u"", u"None", u"Timed", u"Un-timed"};
inline constexpr std::array<QStringView, 3> kInputKeepHotFuelNames = {u"", u"Main fuel", u"Electricity"};
inline constexpr std::array<QStringView, 3> kInputFlueNames = {u"Unknown", u"Open", u"Room sealed"};
inline constexpr std::array<QStringView, 3> kInputDraughtNames = {u"Unknown", u"Natural", u"Fanned"};
inline constexpr std::array<QStringView, 5> kInputInstantFuelNames = {
    u"", u"mains gas", u"LPG", u"Propane", u"Electricity"};
inline constexpr std::array<QStringView, 3> kInputJacketNames = {u"n/a", u"Factory", u"Jacket"};
inline constexpr std::array<QStringView, 3> kInputThermalStoreNames = {
    u"n/a", u"Hot water only", u"Integrated"};
// clang-format on

// Appends rows to the caller's list, each with an empty key.
class TSAP_V98_Dwelling;

class InputDataRows {
public:
    explicit InputDataRows(InputDataLines& Lines) : m_lines(Lines) {}

    void blank() { row(QString()); }
    void row(const QString& C0, const QString& C1 = QString(), const QString& C2 = QString(),
             const QString& C3 = QString()) {
        m_lines.add(QString(), std::make_unique<TInputDataLine>(C0, C1, C2, C3));
    }
    // A row whose only text is a value: it goes in the second column.
    void value(const QString& C1) { row(QString(), C1); }

private:
    InputDataLines& m_lines;
};

// A name of a name table as a string.
inline QString TableText(QStringView Text) {
    return Text.toString();
}

// A real with two decimals.
QString InputFixed2(double Value);

// A yes/no flag as the report shows it.
QString InputYesNo(bool Flag);

// The overshading name of a solar collector or photovoltaic array: value 0 heavy to 3 none or
// very little; empty for -1 (none) and any other value.
QString CollectorOvershadingName(int Overshading);

// The smoke control statement of a fuel for the dwelling's smoke-control-area setting, with the
// reminder when the setting is not given; empty when there is none.
QString SmokeStatement(const NamedFuel& Fuel, int SmokelessArea);

// The rows of a heater with a manufacturer's declared efficiency, after its caption.
void DeclaredEfficiencyRows(InputDataRows& Rows, const QString& Caption, const QString& Make,
                            const QString& Model, double Efficiency, int TestMethod);

// The fuel group of a fuel (an on-peak tariff read as its off-peak one).
inline FuelGroups FuelGroupOf(const NamedFuel& Fuel) {
    return Fuel.row().FuelGroup;
}

// The rows of a hot-water store from its volume on: insulation, cylinder heater (a
// hot-water-only boiler with the name of HotWaterOnlyBoilerFuel), the immersion, cylinder and
// timer flags and those of a thermal store or CPSU.
void HotWaterStoreRows(InputDataRows& Rows, const TSAP_V98_Dwelling& D,
                       V98FuelIDs HotWaterOnlyBoilerFuel);

// The flue and draught rows of a boiler whose efficiency is a default or a manufacturer's, with
// the range cooker rows when it is one.
void FlueAndRangeCookerRows(InputDataRows& Rows, const TSAP_V98_Dwelling& D);
