#pragma once

#include "core/seams/CloseCheckMessage.h"

#include <QString>
#include <QStringList>

#include <array>

// The lists and rules of the short-fall form and the Scottish simplified approach dialog that need
// no window.

// ---- Short-fall form ----

// The primary heating items: "type|fuel kind|group|hot water kind", the group "1" a wet system
// with emitters, "2" storage heaters, "4" room heaters, the hot water kind "1" a cylinder fed by
// the boiler or an immersion, "2" a combination boiler, "3" an immersion heater only. Headings
// have no fuel kind. The texts are the ones ApplyShortFallInputs reads.
const QStringList& ShortFallPrimaryHeatingItems();
// The secondary heating items: "type|fuel kind"; headings have no fuel kind. Item 6 is the
// decorative gas fire that an open chimney with a gas point by the hearth is assumed to have, item
// 9 the open fire of one without.
const QStringList& ShortFallSecondaryHeatingItems();
inline constexpr int ShortFallGasPointSecondaryItem = 6;
inline constexpr int ShortFallOpenFireSecondaryItem = 9;
// The fuels of a primary or secondary heating item (its fuel kind): "Gas (mains)", "Heating oil"
// and "Bulk LPG" themselves, the solid fuels, the electricity tariffs; the secondary heating has
// no oil or LPG and its pellets are bagged.
QStringList ShortFallPrimaryFuels(const QString& Item);
QStringList ShortFallSecondaryFuels(const QString& Item);
// The hot water sources of a primary heating item (its hot water kind).
QStringList ShortFallHotWaterSources(const QString& Item);
// Field Index (0 first) of an item; empty past its end.
QString ShortFallItemField(const QString& Item, int Index);

// ---- Scottish simplified approach ----

inline constexpr int ScottishFloorKinds = 7;
// The main fuels, in the order of the main fuel choices 1 to 6.
const QStringList& ScottishMainFuelItems();
// The sum of the floor areas (the heights do not count).
double ScottishTotalFloorArea(const std::array<double, ScottishFloorKinds>& Areas);
// Living area / total floor area; 0 when the total is 0.
double LivingAreaFraction(double LivingArea, double TotalFloorArea);

// What the six OK checks read of the dialog.
struct ScottishSimplifiedCloseFacts {
    bool mainFuelChosen = false;
    double wallArea = 0;
    double roofArea = 0;
    double livingAreaFraction = 0;
    double totalFloorArea = 0;
};
// The checks in order; the first failure ends them (an information box).
CloseCheckMessages ScottishSimplifiedCloseChecks(const ScottishSimplifiedCloseFacts& Facts);
// The question of "Convert to Full Approach".
QString ConvertToFullApproachQuestion();
