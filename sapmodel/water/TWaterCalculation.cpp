/*
 * Sums the usages of a dwelling's water fittings into one whole number and lays the fittings and
 * that sum out as encoded table rows. The sum is cached in WaterUsage: adding a fitting marks it
 * stale through NeedsWaterRecalc, and the getters recalculate it on the next call. That is why the
 * getters are not const, and why WaterUsage read directly can be out of date.
 */
#include "sapmodel/water/TWaterCalculation.h"

#include "core/seams/Clock.h"
#include "core/text/NumberFormat.h"
#include "uvalue/texts/ProjectDateText.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// A cell of a result row: its text and style code; the last cell of a row has
// no code.
struct ResultCell {
    QString text;
    int style;
};

// One result row of seven cells: the first six with "|" and their code, the
// seventh with "|" alone, all separated by "¬".
QString ResultRow(std::initializer_list<ResultCell> cells) {
    QString row;
    int index = 0;
    for (const ResultCell& cell : cells) {
        // The separator goes before each cell but the first, so a row never ends in one. A row
        // whose first cells are an empty text with style 1 and "A" with style 0 starts "|1¬A|0".
        if (index > 0)
            row += QChar(0x00AC);
        row += cell.text + QLatin1Char('|');
        // The style given for the seventh cell is dropped here, so its value in the callers' lists
        // has no effect.
        if (index < 6)
            row += QString::number(cell.style);
        ++index;
    }
    return row;
}

} // namespace

TWaterCalculation::TWaterCalculation(const QString& NewName, const QString& NewDescription)
    : WaterCalculationName(NewName), WaterCalculationDescription(NewDescription),
      WaterProjectDate(ProjectDateText(Today())) {}

void TWaterCalculation::AddPlumbingItem(std::unique_ptr<TPlumbingItem> Item) {
    // The key is taken while Item still owns the fitting, as the next line gives it away. Item
    // must not be null. The key is not renewed if the fitting's kind, room, make or model is
    // edited later.
    const QString key = Item->getSortationString();
    PlumbingItems.add(key, std::move(Item));
    NeedsWaterRecalc = true;
}

void TWaterCalculation::WaterRecalc() {
    double total = 0;
    for (int i = 0; i < PlumbingItems.count(); ++i)
        total += PlumbingItems.object(i)->getInstallationWaterUsage();
    // rint rounds an exact half to the even neighbour in the default mode.
    WaterUsage = static_cast<int>(std::rint(total));
    NeedsWaterRecalc = false;
}

int TWaterCalculation::getWaterUsage() {
    if (NeedsWaterRecalc)
        WaterRecalc();
    return WaterUsage;
}

QString TWaterCalculation::getWaterUsageStr(bool incUnits) {
    QString text = QString::number(getWaterUsage());
    if (incUnits)
        text += QStringLiteral(" litres/person/day");
    return text;
}

bool TWaterCalculation::getWaterUsagePass() {
    // The rounded figure is compared: a sum of 125.4 becomes 125 and passes, 125.5 becomes 126 and
    // does not.
    return getWaterUsage() <= WaterUsageLimit;
}

int TWaterCalculation::getCalculationResultStringsCount() {
    // The total row below reads WaterUsage directly, so it has to be current before the rows are
    // built.
    if (NeedsWaterRecalc)
        WaterRecalc();
    CalculationResultStrings.clear();
    const QString none;
    CalculationResultStrings << ResultRow(
        {{none, 1},
         {QStringLiteral("Installation type"), 1},
         {QStringLiteral("Unit of measure"), 1},
         {QStringLiteral("Capacity / flow rate"), 1},
         {QStringLiteral("Use factor"), 1},
         {QStringLiteral("Fixed use (litrers / person / day)"), 1},
         {QStringLiteral("Litres per person / day"), 0}});
    // With these starting values, a first fitting of the undefined kind gets no kind row and one
    // with an empty room gets no room row.
    PlumbingTypes previousKind = PlumbingTypes::id_Undefined_PlumbingType;
    QString previousRoom;
    for (int i = 0; i < PlumbingItems.count(); ++i) {
        const TPlumbingItem& item = *PlumbingItems.object(i);
        // Only the fitting just before is compared. The list is not sorted, so a kind that comes
        // back after another one gets its row again.
        if (item.PlumbingType != previousKind)
            CalculationResultStrings << ResultRow({{none, 1},
                                                   {PlumbingTypeName(item.PlumbingType), 1},
                                                   {none, 1},
                                                   {none, 1},
                                                   {none, 1},
                                                   {none, 1},
                                                   {none, 0}});
        // A change of kind does not reset the room: a kitchen tap followed by a dishwasher, both
        // in "Kitchen", gives two kind rows but one room row.
        if (item.PlumbingRoom != previousRoom)
            CalculationResultStrings
                << ResultRow({{none, 2},
                              {QStringLiteral("Room - ") + item.PlumbingRoom, 0},
                              {none, 0},
                              {none, 0},
                              {none, 0},
                              {none, 0},
                              {none, 0}});
        // The first cell is the fitting's position in PlumbingItems, counted from 0, and not a
        // number for display from 1.
        CalculationResultStrings << ResultRow(
            {{QString::number(i), 3},
             {item.getFullDescription(), 0},
             {PlumbingTypeUnit(item.PlumbingType), 0},
             {FormatFixed(item.PlumbingWaterUsage, 2), 0},
             {FormatFixed(item.getFixedUsage(), 2), 0},
             {QString::number(item.PlumbingWaterQuatity), 1},
             {FormatFixed(item.getInstallationWaterUsage(), 2), 0}});
        previousKind = item.PlumbingType;
        previousRoom = item.PlumbingRoom;
    }
    CalculationResultStrings << ResultRow(
        {{none, 1},
         {none, 1},
         {none, 1},
         {none, 1},
         {none, 1},
         {QStringLiteral("Total calculated use (litrers / person / day)"), 1},
         {QString::number(WaterUsage), 0}});
    // An empty list gives 2 rows, the heading and the total; one fitting with a kind and a room
    // gives 5.
    return CalculationResultStrings.count();
}
