#pragma once

#include "core/seams/CloseCheckMessage.h"
#include "core/text/StringList.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <QStringList>
#include <optional>

// The rules of the environmental conditions dialog and its two pre-set
// dialogs as plain functions: the building uses, the internal conditions
// from the external ones by humidity class, the pre-set lists of a region and
// of the manager, the records the pre-set editor builds, and the close checks.

// ---- Two-season method ----
// The eight building uses, and the use a text names exactly (none for any
// other text).
const QStringList& BuildingUseNames();
std::optional<int> BuildingUseIndex(const QString& Text);
// The temperature (°C) and relative humidity (%) of a use.
double BuildingUseTemperature(int Use);
double BuildingUseHumidity(int Use);
// The first use that begins with Typed, ignoring case; empty when none does.
QString CompletedBuildingUse(const QString& Typed);
// The defaults of the "Default" button.
struct TwoSeasonExternalDefaults {
    double summerTemperature = 18.0;
    double summerHumidity = 65.0;
    double winterTemperature = 5.0;
    double winterHumidity = 95.0;
    double buildUpPeriod = 60.0;
};

// ---- Monthly method ----
// The five humidity classes, sorted, and a class's number (1 to 5; 0 for a
// text that is none of them).
QStringList HumidityClassItems();
int HumidityClassNumber(const QString& Item);
// The five risk levels.
QStringList RiskLevelItems();
// Internal conditions by humidity class (BS EN ISO 13788): for each month
// the internal vapour pressure is the external one (humidity × saturation
// pressure at the external temperature) plus the excess of the class at that
// temperature; the internal temperature is InternalTemperature and the
// humidity that pressure over the saturation pressure there, at most 99.0
// and at least 1.0. External holds twelve temperatures then twelve
// humidities, and so does the result.
ConditionArray InternalConditionsByHumidityClass(const ConditionArray& External,
                                                 double InternalTemperature, int HumidityClass);
// The twelve external temperatures of a working copy.
MonthlyReals ExternalTemperatures(const ConditionArray& External);

// The names (without "~") of the pre-sets of one kind ("0" internal, "1"
// external) offered for a region: those of that region, or all with AllZones.
QStringList PresetNamesForRegion(const StringList<>& Presets, const QString& Kind, int Region,
                                 bool AllZones);
// The web map link shows for the UK and Ireland only.
bool LocationsMapShown(int Region);

// ---- Close checks ----
struct EnvironmentalCloseFacts {
    bool twoSeasonExternalShown = false;
    double humidities[4] = {}; // the four two-season humidities
    bool internalConditionsShown = false;
    bool climateChosen = false;
    bool humidityClassShown = false;
    bool humidityClassChosen = false;
    bool occupancyShown = false;
    bool occupancyChosen = false;
};
CloseCheckMessages EnvironmentalCloseChecks(const EnvironmentalCloseFacts& Facts);

// ---- Pre-set manager and editor ----
// The manager's rows: the user's pre-sets as kind, "|" and name, with a
// heading "-1|Internal" before the first internal one when it comes first
// and "-1|External" before an external one that comes first or follows an
// internal one.
QStringList ManagedPresetRows(const StringList<>& Presets);
// What the manager's list draws of a row: the text after the first "|",
// records indented by three blanks.
QString ManagedPresetShownText(const QString& Row);
bool IsPresetHeading(const QString& Row);
// The editor's region rows "%d|%s", region 0 to 6.
QStringList PresetRegionRows();

struct PresetEditorFacts {
    QString name;
    bool kindChosen = false;
    bool climateChosen = false;
    bool regionChosen = false;
};
// The editor's OK: a name, a kind, a climate and a region; a name holding
// "|" is refused, since it would split the record.
CloseCheckMessages PresetEditorCloseChecks(const PresetEditorFacts& Facts);
