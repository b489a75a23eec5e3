/*
 * Supplies the texts and close rules behind two simplified dwelling forms, without touching a
 * window. Short-fall heating items are single strings whose fields are separated by "|";
 * ShortFallItemField cuts them, and the fuel and hot water functions choose their lists from the
 * field they need. An item text is therefore both what is listed and the key for what may follow
 * it. For the Scottish form, the floor areas are summed, the living area is divided by that sum,
 * and the resulting facts go through an ordered chain of checks that reports one message at most.
 */
#include "sap2005/SimplifiedDialogRules.h"

#include <QLatin1String>

#include <numeric>

// ---- Short-fall form ----

const QStringList& ShortFallPrimaryHeatingItems() {
    // The type text must not contain "|", because the items are split on it. For the solid fuel
    // and electric items the type is copied unchanged into the dwelling's PrimeTypeName by
    // ShortFallPrimaryHeating, so a new wording here also changes the stored name.
    static const QStringList items = {
        QStringLiteral("Gas boilers"),
        QStringLiteral("Condensing boiler with a hot water cylinder|Gas (mains)|1|1"),
        QStringLiteral("Condensing combination boiler|Gas (mains)|1|2"),
        QStringLiteral("LPG boilers"),
        QStringLiteral("Condensing LPG boiler with a hot water cylinder|Bulk LPG|1|1"),
        QStringLiteral("Condensing LPG combination boiler|Bulk LPG|1|2"),
        QStringLiteral("Oil boilers"),
        QStringLiteral("Condensing oil boiler with a hot water cylinder|Heating oil|1|1"),
        QStringLiteral("Condensing oil combination boiler|Heating oil|1|2"),
        QStringLiteral("Solid fuel boilers"),
        QStringLiteral("Manual feed independent boiler in heated space|Solid|1|1"),
        QStringLiteral("Auto (gravity) feed independent boiler in heated space|Solid|1|1"),
        QStringLiteral("Wood chip/pellet boiler|Solid|1|1"),
        QStringLiteral("Electric heating"),
        QStringLiteral("Direct acting electric boiler|Electric|1|3"),
        QStringLiteral("Fan storage heaters with CELECT-type control|Electric|2|3"),
        QStringLiteral("Panel, convector or radiant heaters|Electric|4|3"),
    };
    return items;
}

const QStringList& ShortFallSecondaryHeatingItems() {
    // Positions matter: the header's constants 6 and 9 count from 0 and include the headings, so
    // inserting or moving a line shifts them. ShortFallSecondaryHeating also compares some of
    // these whole strings, fuel kind included, to count flues and chimneys.
    static const QStringList items = {
        QStringLiteral("Gas room heaters"),
        QStringLiteral("Gas fire, open flue, 1980 or later (open fronted), sitting proud of, and "
                       "sealed to, fireplace opening|Gas (mains)"),
        QStringLiteral("Gas fire or wall heater, balanced flue|Gas (mains)"),
        QStringLiteral(
            "Flush fitting Live Fuel Effect gas fire (open fronted), sealed to fireplace "
            "opening|Gas (mains)"),
        QStringLiteral("Condensing gas fire|Gas (mains)"),
        QStringLiteral("Gas fire, flueless|Gas (mains)"),
        QStringLiteral("Decorative fuel effect gas fire, open to chimney|Gas (mains)"),
        QStringLiteral("Solid fuel room heaters"),
        QStringLiteral("Closed room heater|Solid"),
        QStringLiteral("Open fire in grate|Solid"),
        QStringLiteral("Electric room heaters"),
        QStringLiteral("Panel, convector or radiant heaters|Electric"),
    };
    return items;
}

QString ShortFallItemField(const QString& Item, int Index) {
    // For "Closed room heater|Solid", index 1 gives "Solid" and index 3 gives an empty string. A
    // heading such as "Oil boilers" has field 0 only.
    const QStringList fields = Item.split(QLatin1Char('|'));
    return Index >= 0 && Index < fields.size() ? fields[Index] : QString();
}

namespace {

// Both callers share the list and its order; only the wording of the pellets differs, which is why
// it comes in as a parameter.
QStringList SolidFuels(const char* Pellets) {
    return {QStringLiteral("House coal"),
            QStringLiteral("Anthracite"),
            QStringLiteral("Manufactured smokeless fuel"),
            QStringLiteral("Wood logs"),
            QString::fromLatin1(Pellets),
            QStringLiteral("Wood chips"),
            QStringLiteral("Dual fuel appliance (anthracite & wood)")};
}

QStringList ElectricityTariffs() {
    return {QStringLiteral("Standard tariff"), QStringLiteral("7-hour tariff (on-peak)"),
            QStringLiteral("10-hour tariff (on-peak)"), QStringLiteral("24-hour heating tariff")};
}

} // namespace

QStringList ShortFallPrimaryFuels(const QString& Item) {
    const QString kind = ShortFallItemField(Item, 1);
    // These kinds are themselves fuel names, so the list has one entry. "Solid" and "Electric" are
    // only categories and expand into several choices.
    if (kind == QLatin1String("Gas (mains)") || kind == QLatin1String("Heating oil") ||
        kind == QLatin1String("Bulk LPG"))
        return {kind};
    if (kind == QLatin1String("Solid"))
        return SolidFuels("Wood pellets (bulk supply in bags, for main heating)");
    if (kind == QLatin1String("Electric"))
        return ElectricityTariffs();
    // Headings and empty items have no fuel kind and end here with no fuels to choose from.
    return {};
}

QStringList ShortFallSecondaryFuels(const QString& Item) {
    const QString kind = ShortFallItemField(Item, 1);
    if (kind == QLatin1String("Gas (mains)"))
        return {kind};
    if (kind == QLatin1String("Solid"))
        return SolidFuels("Wood pellets (bulk supply in bags)");
    if (kind == QLatin1String("Electric"))
        return ElectricityTariffs();
    return {};
}

QStringList ShortFallHotWaterSources(const QString& Item) {
    const QString kind = ShortFallItemField(Item, 3);
    const QString single =
        QStringLiteral("Hot water storage tank - single electric immersion heater");
    const QString dual = QStringLiteral("Hot water storage tank - dual electric immersion heater");
    // These texts are matched exactly by the table in ShortFallVentilationAndWater, so both places
    // must change together. A combination boiler, kind "2", gets no tank choices at all.
    if (kind == QLatin1String("1"))
        return {QStringLiteral("Hot water storage tank - boiler feed"), single, dual};
    if (kind == QLatin1String("2"))
        return {QStringLiteral("Combination boiler")};
    if (kind == QLatin1String("3"))
        return {single, dual};
    return {};
}

// ---- Scottish simplified approach ----

const QStringList& ScottishMainFuelItems() {
    // Entry 0 is choice 1: "LPG" at index 1 is choice 2, which reads row 1 of
    // kScottishMainHeating.
    static const QStringList items = {QStringLiteral("Gas (mains)"), QStringLiteral("LPG"),
                                      QStringLiteral("Oil"),         QStringLiteral("Electricity"),
                                      QStringLiteral("Biomass"),     QStringLiteral("Solid fuel")};
    return items;
}

double ScottishTotalFloorArea(const std::array<double, ScottishFloorKinds>& Areas) {
    // The start value must be 0.0; with an integer 0 the sum would be kept as an int and lose its
    // decimals at each step.
    return std::accumulate(Areas.begin(), Areas.end(), 0.0);
}

double LivingAreaFraction(double LivingArea, double TotalFloorArea) {
    // A living area of 30 in a total of 120 gives 0.25. The 0 returned for an empty dwelling
    // avoids the division and is then refused by the close check.
    return TotalFloorArea == 0 ? 0 : LivingArea / TotalFloorArea;
}

CloseCheckMessages ScottishSimplifiedCloseChecks(const ScottishSimplifiedCloseFacts& f) {
    using M = CloseCheckMessage;
    const QString fraction = QStringLiteral("The living area fraction must be between 0 and 1.");
    if (!f.mainFuelChosen)
        return {M::Information(QStringLiteral("Select a main fuel."))
                    .focus(QStringLiteral("MainFuelCB"))};
    // Written as "not greater than zero" so that a NaN is refused as well as zero and negative
    // areas. The roof, fraction and floor checks use the same form.
    if (!(f.wallArea > 0))
        return {M::Information(QStringLiteral("The wall area must be greater than zero."))
                    .focus(QStringLiteral("ExposedWallAreaEC"))};
    if (!(f.roofArea > 0))
        return {M::Information(QStringLiteral("The roof area must be greater than zero."))
                    .focus(QStringLiteral("ExposedRoofAreaEC"))};
    // A fraction of exactly 1 passes, while exactly 0 does not.
    if (!(f.livingAreaFraction > 0) || f.livingAreaFraction > 1)
        return {M::Information(fraction).focus(QStringLiteral("LivingAreaFractionEC"))};
    if (!(f.totalFloorArea > 0))
        return {M::Information(QStringLiteral("The floor area must be greater than zero."))
                    .focus(QStringLiteral("GroundFloorArea1EC"))};
    return {};
}

QString ConvertToFullApproachQuestion() {
    return QStringLiteral(
        "If you convert to the \"Full Approach\", you will not be able to convert "
        "this dwelling back to the \"Simplified Approach\". Are you sure you want "
        "to continue?");
}
