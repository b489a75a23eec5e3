/*
 * Decides what the environmental dialogs list, calculate and refuse, without touching a widget.
 * The dialogs pack their state into a facts struct or a condition array, call in and show what
 * comes back. Positions carry meaning here: a building use is an index shared by parallel tables,
 * and a condition array holds twelve temperatures and then twelve humidities. Manager rows travel
 * as text, a code, "|" and a name, so the functions that build, test and draw them must agree on
 * that form.
 */
#include "uvalueui/environment/EnvironmentalDialogRules.h"

#include "core/Common.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapmodel/texts/SapUvalueDialogTexts.h"
#include "uvalue/engine/VapourPressure.h"
#include "uvalue/products/EnvironmentalPresetRecord.h"

namespace {

constexpr int kMonths = 12;

QStringList FromViews(const auto& Views) {
    QStringList items;
    for (QStringView view : Views)
        items << view.toString();
    return items;
}

} // namespace

const QStringList& BuildingUseNames() {
    static const QStringList names{
        QStringLiteral("BS5250 dry/moist occupancy"),
        QStringLiteral("BS5250 moist/wet occupancy"),
        QStringLiteral("House or flat"),
        QStringLiteral("Offices"),
        QStringLiteral("School"),
        QStringLiteral("Factories or heated warehouse"),
        QStringLiteral("Textile factory"),
        QStringLiteral("Swimming pool hall"),
    };
    return names;
}

std::optional<int> BuildingUseIndex(const QString& Text) {
    const int index = static_cast<int>(BuildingUseNames().indexOf(Text));
    if (index < 0)
        return std::nullopt;
    return index;
}

// Use is a position in BuildingUseNames, as BuildingUseIndex returns it. The temperature and
// humidity tables follow the same order, so a name added or moved there needs the same change in
// both.
double BuildingUseTemperature(int Use) {
    return BuildingUseTemperatures.at(static_cast<std::size_t>(Use));
}

double BuildingUseHumidity(int Use) {
    return BuildingUseHumidities.at(static_cast<std::size_t>(Use));
}

QString CompletedBuildingUse(const QString& Typed) {
    // Every string starts with the empty string, so without this test an empty entry would
    // complete to the first use. List order settles ties: "s" gives "School", not "Swimming pool
    // hall".
    if (Typed.isEmpty())
        return {};
    for (const QString& use : BuildingUseNames())
        if (use.startsWith(Typed, Qt::CaseInsensitive))
            return use;
    return {};
}

QStringList HumidityClassItems() {
    QStringList items = FromViews(HumidityClassNames);
    items.sort();
    return items;
}

// Looks the text up in the table's own order, not the sorted one of HumidityClassItems, so sorting
// the list for display cannot change a class's number.
int HumidityClassNumber(const QString& Item) {
    const int index = static_cast<int>(FromViews(HumidityClassNames).indexOf(Item));
    return index < 0 ? 0 : index + 1;
}

QStringList RiskLevelItems() {
    return FromViews(ReturnPeriodNames);
}

ConditionArray InternalConditionsByHumidityClass(const ConditionArray& External,
                                                 double InternalTemperature, int HumidityClass) {
    ConditionArray internal{};
    const double saturatedInside = SaturationVapourPressure(InternalTemperature) / 10; // kPa
    for (std::size_t m = 0; m < static_cast<std::size_t>(kMonths); ++m) {
        const double te = External[m];
        const double excess = VapourPressureExcess(HumidityClass, true, te); // kPa
        // Relative humidity is a percentage, hence the division by 100; the division by 10 brings
        // the saturation pressure to kPa, the unit of the excess.
        const double pe = External[kMonths + m] / 100 * SaturationVapourPressure(te) / 10;
        // With 0.6 kPa outside, an excess of 0.4 and 2.0 kPa at saturation inside, this gives 100
        // × 1.0 / 2.0 = 50 %.
        double humidity = 100 * Over(pe + excess, saturatedInside);
        if (humidity >= 99)
            humidity = 99.0;
        else if (humidity <= 1)
            humidity = 1.0;
        internal[m] = InternalTemperature;
        internal[kMonths + m] = humidity;
    }
    return internal;
}

MonthlyReals ExternalTemperatures(const ConditionArray& External) {
    MonthlyReals temperatures{};
    for (std::size_t m = 0; m < temperatures.size(); ++m)
        temperatures[m] = External[m];
    return temperatures;
}

QStringList PresetNamesForRegion(const StringList<>& Presets, const QString& Kind, int Region,
                                 bool AllZones) {
    QStringList names;
    for (int i = 0; i < Presets.count(); ++i) {
        const auto record = EnvironmentalPresetRecord::Parse(Presets.key(i));
        if (record.kind != Kind)
            continue;
        if (AllZones || StrToIntDefault(record.region.trimmed(), false) == Region)
            names << record.shownName();
    }
    return names;
}

bool LocationsMapShown(int Region) {
    return Region == static_cast<int>(UValueRegions::id_UK_UvalueRegion) ||
           Region == static_cast<int>(UValueRegions::id_Ireland_UvalueRegion);
}

CloseCheckMessages EnvironmentalCloseChecks(const EnvironmentalCloseFacts& Facts) {
    if (Facts.twoSeasonExternalShown)
        for (double humidity : Facts.humidities)
            if (!(humidity > 0 && humidity < 100))
                return {CloseCheckMessage::Information(
                    QStringLiteral("%RHs should be greater than 0% and less than 100%."))};
    if (Facts.internalConditionsShown && !Facts.climateChosen)
        return {CloseCheckMessage::Information(QStringLiteral("Select a \"Climate\""))};
    if (Facts.internalConditionsShown && Facts.humidityClassShown && !Facts.humidityClassChosen)
        return {
            CloseCheckMessage::Information(QStringLiteral("Select a \"Internal humidity class\""))
                .focus(QStringLiteral("NewBuildingUseCB"))};
    if (Facts.internalConditionsShown && Facts.occupancyShown && !Facts.occupancyChosen)
        return {CloseCheckMessage::Information(QStringLiteral("Select an \"Occupancy\""))};
    return {};
}

// Pre-sets that are not the user's are skipped before the heading test, so they never cause a
// heading. Two internal user pre-sets followed by two external ones give six rows: a heading and
// two records, twice.
QStringList ManagedPresetRows(const StringList<>& Presets) {
    QStringList rows;
    bool lastInternal = false;
    for (int i = 0; i < Presets.count(); ++i) {
        const auto record = EnvironmentalPresetRecord::Parse(Presets.key(i));
        if (!record.isUser())
            continue;
        const bool internal = record.kind == QLatin1String("0");
        if (internal && rows.isEmpty())
            rows << QStringLiteral("-1|Internal");
        else if (!internal && (rows.isEmpty() || lastInternal))
            rows << QStringLiteral("-1|External");
        rows << record.kind + u'|' + record.name;
        lastInternal = internal;
    }
    return rows;
}

// Cuts at the first "|" only: "-1|Internal" is drawn as "Internal" and "0|Office" as "Office"
// behind three blanks. A row without "|" is drawn whole, since indexOf then gives -1 and the cut
// starts at 0.
QString ManagedPresetShownText(const QString& Row) {
    const QString text = Row.mid(Row.indexOf(u'|') + 1);
    return IsPresetHeading(Row) ? text : QStringLiteral("   ") + text;
}

bool IsPresetHeading(const QString& Row) {
    return Row.startsWith(QStringLiteral("-1|"));
}

// A region's code is its place in UvalueRegionNames, so reordering that table would change what
// the codes in stored pre-sets mean.
QStringList PresetRegionRows() {
    QStringList rows;
    int region = 0;
    for (QStringView name : UvalueRegionNames)
        rows << QStringLiteral("%1|%2").arg(region++).arg(name.toString());
    return rows;
}

// Reports only the first failing check, in the order name, kind, climate, region. The focus texts
// must equal the object names the editor gives its controls.
CloseCheckMessages PresetEditorCloseChecks(const PresetEditorFacts& Facts) {
    if (Facts.name.trimmed().isEmpty())
        return {CloseCheckMessage::Information(QStringLiteral("Enter a \"Name\""))
                    .focus(QStringLiteral("NameEC"))};
    if (Facts.name.contains(u'|'))
        return {CloseCheckMessage::Information(
                    QStringLiteral("A name cannot hold the character \"|\"."))
                    .focus(QStringLiteral("NameEC"))};
    if (!Facts.kindChosen)
        return {CloseCheckMessage::Information(QStringLiteral("Select a \"Condition\""))};
    if (!Facts.climateChosen)
        return {CloseCheckMessage::Information(QStringLiteral("Select a \"Climate\""))};
    if (!Facts.regionChosen)
        return {CloseCheckMessage::Information(QStringLiteral("Select a \"Region\""))
                    .focus(QStringLiteral("RegionCB"))};
    return {};
}
