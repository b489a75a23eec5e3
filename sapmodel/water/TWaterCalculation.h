#pragma once

#include "core/text/StringList.h"
#include "sapmodel/water/TPlumbingItem.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

// A water efficiency calculation of a project: the water-using fittings of a
// dwelling, from which the estimated consumption in litres per person per day
// is worked out and compared with the limit of 125 litres.
//
// Whoever changes the fittings sets NeedsWaterRecalc.
class TWaterCalculation {
public:
    // The limit: a usage of at most this passes.
    static constexpr int WaterUsageLimit = 125;

    // A calculation with the name and description, no fittings, cleared
    // client, project, reference and contact texts, the project dated today
    // ("d mmmm yyyy"), no occupants, rainwater inputs 0, to be recalculated.
    TWaterCalculation(const QString& NewName, const QString& NewDescription);
    TWaterCalculation(const TWaterCalculation&) = delete;
    TWaterCalculation& operator=(const TWaterCalculation&) = delete;

    QString WaterCalculationName;
    QString WaterCalculationDescription;
    std::array<QString, 6> WaterClient;
    std::array<QString, 6> WaterProjectStrs;
    QString WaterProjectDate;
    QString WaterProjectRef;
    QString WaterClientTel;
    QString WaterClientFax;
    QString WaterClientEmail;
    // Held and stored; the result does not use them.
    int NumberOfOcupants = 0;
    double m2RainCollectionArea = 0;
    double RainYieldCoef = 0;
    double RainFallRate = 0;
    double DailyRainCollection = 0;
    double UserEnteredDailyRainCollection = 0;
    // The fittings, owned, in the order they were added (not sorted); a
    // fitting whose key is already taken goes after the equal ones, so two
    // identical fittings in one room are both kept.
    StringList<TPlumbingItem> PlumbingItems{false, StringListDuplicates::Accept};
    bool NeedsWaterRecalc = true;
    // Rows of the result table (getCalculationResultStringsCount): seven
    // cells separated by "¬", each its text, "|" and a style code (none on
    // the seventh).
    QStringList CalculationResultStrings;
    int WaterUsage = 0;

    // Adds a fitting under its sortation string, at the end of the list.
    void AddPlumbingItem(std::unique_ptr<TPlumbingItem> Item);

    // The sum of the fittings' usages in list order, rounded to the nearest
    // whole number (an exact half to the even neighbour), into WaterUsage.
    void WaterRecalc();
    // Litres per person per day, recalculated first when needed.
    int getWaterUsage();
    // The usage as a whole number, with " litres/person/day" when incUnits.
    QString getWaterUsageStr(bool incUnits);
    // True when the usage is at most the limit.
    bool getWaterUsagePass();
    // Rebuilds CalculationResultStrings and returns the number of rows:
    // heading, a row per change of kind and of room, a row per fitting, and
    // the total. A fitting row's fifth cell holds the fixed use and its sixth
    // the number of fittings; the dialog and the report read them by
    // position.
    int getCalculationResultStringsCount();
};
