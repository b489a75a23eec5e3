/*
 * Looks up a printed box label in a calculated dwelling: months 1 to 12 select a monthly array by
 * label, and any other month tries the two totals, then the numbered Box array.
 */
#include "tests/sap2012/reference/DwellingBoxValues.h"

#include "sap2012/worksheet/WorksheetBoxSlots.h"

#include <array>
#include <string_view>

namespace {

struct MonthlyBoxField {
    std::string_view Label;
    MonthlyBox Sap2012MonthlyBoxes::*Field;
};

// The monthly boxes the worksheet keeps, by label.
constexpr std::array<MonthlyBoxField, 7> kMonthlyBoxes{{
    {"22", &Sap2012MonthlyBoxes::Box22},
    {"22a", &Sap2012MonthlyBoxes::Box22a},
    {"22b", &Sap2012MonthlyBoxes::Box22b},
    {"25", &Sap2012MonthlyBoxes::Box25},
    {"38", &Sap2012MonthlyBoxes::Box38},
    {"39", &Sap2012MonthlyBoxes::Box39},
    {"40", &Sap2012MonthlyBoxes::Box40},
}};

} // namespace

std::optional<double> DwellingBoxValue(const TSAP_V99_Dwelling& Dwelling, const QString& Label,
                                       int Month) {
    if (Month >= 1 && Month <= 12) {
        for (const MonthlyBoxField& box : kMonthlyBoxes)
            if (Label ==
                QLatin1StringView(box.Label.data(), static_cast<qsizetype>(box.Label.size())))
                return (Dwelling.Monthly.*box.Field)[static_cast<std::size_t>(Month - 1)];
        // A monthly request has no fallback to single values, so month 3 of label 4 gives none
        // rather than the floor area.
        return std::nullopt;
    }
    // Boxes (4) and (5) are kept as the dwelling's totals, below the Box array.
    if (Label == u"4")
        return Dwelling.TotalFloorArea;
    if (Label == u"5")
        return Dwelling.DwellingVolume;
    const int slot = BoxSlotOf(Label);
    // Slot 0 means the label has no slot, so Box[0] is never returned as a value.
    if (slot == 0)
        return std::nullopt;
    return Dwelling.Box[slot];
}
