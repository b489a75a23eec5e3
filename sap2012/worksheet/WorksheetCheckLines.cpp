// The lines of the command-line worksheet check of a calculated SAP 2009/2012 dwelling.

#include "sap2012/worksheet/WorksheetCheckLines.h"

#include "core/text/NumberFormat.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"

#include <array>

namespace {

constexpr int kValueDecimals = 4;

struct NamedMonthlyBox {
    const char* Name;
    MonthlyBox Sap2012MonthlyBoxes::*Months;
};

// Every monthly array of the worksheet, in the order of Sap2012MonthlyBoxes.
constexpr std::array<NamedMonthlyBox, 141> kMonthlyBoxes{{
    {"Box22", &Sap2012MonthlyBoxes::Box22},
    {"Box22a", &Sap2012MonthlyBoxes::Box22a},
    {"Box22b", &Sap2012MonthlyBoxes::Box22b},
    {"Box25", &Sap2012MonthlyBoxes::Box25},
    {"Box38", &Sap2012MonthlyBoxes::Box38},
    {"Box39", &Sap2012MonthlyBoxes::Box39},
    {"Box40", &Sap2012MonthlyBoxes::Box40},
    {"ExtTemperatures", &Sap2012MonthlyBoxes::ExtTemperatures},
    {"Box86Cool", &Sap2012MonthlyBoxes::Box86Cool},
    {"Box87Cool", &Sap2012MonthlyBoxes::Box87Cool},
    {"Box89Cool", &Sap2012MonthlyBoxes::Box89Cool},
    {"Box90Cool", &Sap2012MonthlyBoxes::Box90Cool},
    {"Box91Cool", &Sap2012MonthlyBoxes::Box91Cool},
    {"Box92Cool", &Sap2012MonthlyBoxes::Box92Cool},
    {"Box93Cool", &Sap2012MonthlyBoxes::Box93Cool},
    {"BoxG10", &Sap2012MonthlyBoxes::BoxG10},
    {"BoxG6", &Sap2012MonthlyBoxes::BoxG6},
    {"MicroCHP24InsteadOf16", &Sap2012MonthlyBoxes::MicroCHP24InsteadOf16},
    {"MicroCHP24InsteadOf9", &Sap2012MonthlyBoxes::MicroCHP24InsteadOf9},
    {"MicroCHP16InsteadOf9", &Sap2012MonthlyBoxes::MicroCHP16InsteadOf9},
    {"Box63FGHRS", &Sap2012MonthlyBoxes::Box63FGHRS},
    {"Box44", &Sap2012MonthlyBoxes::Box44},
    {"Box45", &Sap2012MonthlyBoxes::Box45},
    {"Box46", &Sap2012MonthlyBoxes::Box46},
    {"Box56", &Sap2012MonthlyBoxes::Box56},
    {"Box57", &Sap2012MonthlyBoxes::Box57},
    {"Box59", &Sap2012MonthlyBoxes::Box59},
    {"Box61", &Sap2012MonthlyBoxes::Box61},
    {"Box62", &Sap2012MonthlyBoxes::Box62},
    {"Box63", &Sap2012MonthlyBoxes::Box63},
    {"Box64", &Sap2012MonthlyBoxes::Box64},
    {"Box65", &Sap2012MonthlyBoxes::Box65},
    {"Box64SummerImmersion", &Sap2012MonthlyBoxes::Box64SummerImmersion},
    {"Box217SummerImmersion", &Sap2012MonthlyBoxes::Box217SummerImmersion},
    {"Elm", &Sap2012MonthlyBoxes::Elm},
    {"Eam", &Sap2012MonthlyBoxes::Eam},
    {"Glm", &Sap2012MonthlyBoxes::Glm},
    {"GlmCool", &Sap2012MonthlyBoxes::GlmCool},
    {"Gam", &Sap2012MonthlyBoxes::Gam},
    {"GamCool", &Sap2012MonthlyBoxes::GamCool},
    {"Box66", &Sap2012MonthlyBoxes::Box66},
    {"Box67", &Sap2012MonthlyBoxes::Box67},
    {"Box68", &Sap2012MonthlyBoxes::Box68},
    {"Box69", &Sap2012MonthlyBoxes::Box69},
    {"Box70", &Sap2012MonthlyBoxes::Box70},
    {"Box71", &Sap2012MonthlyBoxes::Box71},
    {"Box72", &Sap2012MonthlyBoxes::Box72},
    {"Box73", &Sap2012MonthlyBoxes::Box73},
    {"Box66Cool", &Sap2012MonthlyBoxes::Box66Cool},
    {"Box67Cool", &Sap2012MonthlyBoxes::Box67Cool},
    {"Box68Cool", &Sap2012MonthlyBoxes::Box68Cool},
    {"Box69Cool", &Sap2012MonthlyBoxes::Box69Cool},
    {"Box70Cool", &Sap2012MonthlyBoxes::Box70Cool},
    {"Box71Cool", &Sap2012MonthlyBoxes::Box71Cool},
    {"Box72Cool", &Sap2012MonthlyBoxes::Box72Cool},
    {"Box73Cool", &Sap2012MonthlyBoxes::Box73Cool},
    {"Box83", &Sap2012MonthlyBoxes::Box83},
    {"Box84", &Sap2012MonthlyBoxes::Box84},
    {"Box83Cool", &Sap2012MonthlyBoxes::Box83Cool},
    {"Box84Cool", &Sap2012MonthlyBoxes::Box84Cool},
    {"SummerHeatingGains", &Sap2012MonthlyBoxes::SummerHeatingGains},
    {"tau", &Sap2012MonthlyBoxes::tau},
    {"alpha", &Sap2012MonthlyBoxes::alpha},
    {"yForMonth", &Sap2012MonthlyBoxes::yForMonth},
    {"yLimit", &Sap2012MonthlyBoxes::yLimit},
    {"Box96", &Sap2012MonthlyBoxes::Box96},
    {"Box96Cool", &Sap2012MonthlyBoxes::Box96Cool},
    {"Box86", &Sap2012MonthlyBoxes::Box86},
    {"Box87", &Sap2012MonthlyBoxes::Box87},
    {"Box88", &Sap2012MonthlyBoxes::Box88},
    {"Box89", &Sap2012MonthlyBoxes::Box89},
    {"Box90", &Sap2012MonthlyBoxes::Box90},
    {"Box92", &Sap2012MonthlyBoxes::Box92},
    {"Box93", &Sap2012MonthlyBoxes::Box93},
    {"Box88System2", &Sap2012MonthlyBoxes::Box88System2},
    {"Box89System2", &Sap2012MonthlyBoxes::Box89System2},
    {"Box89CoolSystem2", &Sap2012MonthlyBoxes::Box89CoolSystem2},
    {"Box90System1", &Sap2012MonthlyBoxes::Box90System1},
    {"Box90System2", &Sap2012MonthlyBoxes::Box90System2},
    {"Box90CoolSystem1", &Sap2012MonthlyBoxes::Box90CoolSystem1},
    {"Box90CoolSystem2", &Sap2012MonthlyBoxes::Box90CoolSystem2},
    {"TweekdayLivingArea", &Sap2012MonthlyBoxes::TweekdayLivingArea},
    {"TweekendLivingArea", &Sap2012MonthlyBoxes::TweekendLivingArea},
    {"TweekdayLivingAreaCool", &Sap2012MonthlyBoxes::TweekdayLivingAreaCool},
    {"TweekendLivingAreaCool", &Sap2012MonthlyBoxes::TweekendLivingAreaCool},
    {"TweekdayRestOfHouse", &Sap2012MonthlyBoxes::TweekdayRestOfHouse},
    {"TweekendRestOfHouse", &Sap2012MonthlyBoxes::TweekendRestOfHouse},
    {"TweekdayRestOfHouseCool", &Sap2012MonthlyBoxes::TweekdayRestOfHouseCool},
    {"TweekendRestOfHouseCool", &Sap2012MonthlyBoxes::TweekendRestOfHouseCool},
    {"TweekdayRestOfHouseSystem1", &Sap2012MonthlyBoxes::TweekdayRestOfHouseSystem1},
    {"TweekendRestOfHouseSystem1", &Sap2012MonthlyBoxes::TweekendRestOfHouseSystem1},
    {"TweekdayRestOfHouseCoolSystem1", &Sap2012MonthlyBoxes::TweekdayRestOfHouseCoolSystem1},
    {"TweekendRestOfHouseCoolSystem1", &Sap2012MonthlyBoxes::TweekendRestOfHouseCoolSystem1},
    {"TweekdayRestOfHouseSystem2", &Sap2012MonthlyBoxes::TweekdayRestOfHouseSystem2},
    {"TweekendRestOfHouseSystem2", &Sap2012MonthlyBoxes::TweekendRestOfHouseSystem2},
    {"TweekdayRestOfHouseCoolSystem2", &Sap2012MonthlyBoxes::TweekdayRestOfHouseCoolSystem2},
    {"TweekendRestOfHouseCoolSystem2", &Sap2012MonthlyBoxes::TweekendRestOfHouseCoolSystem2},
    {"MicroCogenTh", &Sap2012MonthlyBoxes::MicroCogenTh},
    {"Box94", &Sap2012MonthlyBoxes::Box94},
    {"Box95", &Sap2012MonthlyBoxes::Box95},
    {"Box97", &Sap2012MonthlyBoxes::Box97},
    {"Box97a", &Sap2012MonthlyBoxes::Box97a},
    {"Box98", &Sap2012MonthlyBoxes::Box98},
    {"Box98PreRangeCookerAdj", &Sap2012MonthlyBoxes::Box98PreRangeCookerAdj},
    {"Box98HeatingSummerNotZeroed", &Sap2012MonthlyBoxes::Box98HeatingSummerNotZeroed},
    {"Box94Cool", &Sap2012MonthlyBoxes::Box94Cool},
    {"Box95Cool", &Sap2012MonthlyBoxes::Box95Cool},
    {"Box97Cool", &Sap2012MonthlyBoxes::Box97Cool},
    {"Box97aCool", &Sap2012MonthlyBoxes::Box97aCool},
    {"Box98Cool", &Sap2012MonthlyBoxes::Box98Cool},
    {"ExternalSummerTemperatures", &Sap2012MonthlyBoxes::ExternalSummerTemperatures},
    {"Box100", &Sap2012MonthlyBoxes::Box100},
    {"Box101", &Sap2012MonthlyBoxes::Box101},
    {"Box102", &Sap2012MonthlyBoxes::Box102},
    {"Box103", &Sap2012MonthlyBoxes::Box103},
    {"Box104", &Sap2012MonthlyBoxes::Box104},
    {"Box106", &Sap2012MonthlyBoxes::Box106},
    {"Box107", &Sap2012MonthlyBoxes::Box107},
    {"Box210", &Sap2012MonthlyBoxes::Box210},
    {"Box211", &Sap2012MonthlyBoxes::Box211},
    {"Box212", &Sap2012MonthlyBoxes::Box212},
    {"Box213", &Sap2012MonthlyBoxes::Box213},
    {"Box214", &Sap2012MonthlyBoxes::Box214},
    {"Box215", &Sap2012MonthlyBoxes::Box215},
    {"Box217", &Sap2012MonthlyBoxes::Box217},
    {"Box218", &Sap2012MonthlyBoxes::Box218},
    {"Box219", &Sap2012MonthlyBoxes::Box219},
    {"Box221", &Sap2012MonthlyBoxes::Box221},
    {"WaterheatingReqLessElecKeephot", &Sap2012MonthlyBoxes::WaterheatingReqLessElecKeephot},
    {"LessProvidedByElectricKeepHot", &Sap2012MonthlyBoxes::LessProvidedByElectricKeepHot},
    {"TminMonthly", &Sap2012MonthlyBoxes::TminMonthly},
    {"Eonpeak", &Sap2012MonthlyBoxes::Eonpeak},
    {"ElecCPSUHighRateFraction", &Sap2012MonthlyBoxes::ElecCPSUHighRateFraction},
    {"ElecCPSUHighRateUnits", &Sap2012MonthlyBoxes::ElecCPSUHighRateUnits},
    {"ElecCPSULowRateUnits", &Sap2012MonthlyBoxes::ElecCPSULowRateUnits},
    {"ElectricCPSUWaterHeatingHighRateUnits",
     &Sap2012MonthlyBoxes::ElectricCPSUWaterHeatingHighRateUnits},
    {"ElectricCPSUWaterHeatingLowRateUnits",
     &Sap2012MonthlyBoxes::ElectricCPSUWaterHeatingLowRateUnits},
    {"BoxP3", &Sap2012MonthlyBoxes::BoxP3},
    {"BoxP5", &Sap2012MonthlyBoxes::BoxP5},
    {"BoxP6", &Sap2012MonthlyBoxes::BoxP6},
    {"BoxP7", &Sap2012MonthlyBoxes::BoxP7},
}};
// A monthly array added to the worksheet without a row here would be left out of the check.
static_assert(sizeof(Sap2012MonthlyBoxes) == kMonthlyBoxes.size() * sizeof(MonthlyBox));

QString Line(const QString& Label, double Value) {
    return Label + QLatin1Char('\t') + FormatFixed(Value, kValueDecimals);
}

} // namespace

QStringList WorksheetCheckLines(TSAP_V99_Dwelling& Dwelling) {
    QStringList lines;
    for (int slot = BoxSlot::First; slot <= BoxSlot::Last; ++slot)
        lines << Line(QLatin1Char('(') + BoxLabelOfSlot(slot) + QLatin1Char(')'),
                      Dwelling.Box[slot]);
    for (const NamedMonthlyBox& box : kMonthlyBoxes) {
        const MonthlyBox& months = Dwelling.Monthly.*box.Months;
        for (std::size_t m = 0; m < months.size(); ++m)
            lines << Line(QStringLiteral("%1[%2]").arg(QLatin1String(box.Name)).arg(m + 1),
                          months[m]);
    }
    // The results summary's figures: the SAP and EI ratings of the ratings worksheet (its
    // dwelling, set up and calculated by the run), the rest of the dwelling as entered. A
    // dwelling without a SAP rating has no result to sign: each reads "none" and the reason.
    TSAP_V99_Dwelling* const ratingsDwelling =
        Dwelling.SubDwelling(static_cast<int>(V98SAPTypes::Ratings_V98SAPTypes));
    TSAP_V99_Dwelling& ratings = ratingsDwelling ? *ratingsDwelling : Dwelling;
    const auto result = [&Dwelling](const QString& Label, double Value) {
        return Dwelling.HasSAPRating()
                   ? Line(Label, Value)
                   : Label + QStringLiteral("\tnone: ") + Dwelling.getNoSAPRatingReason();
    };
    lines << result(QStringLiteral("SAP value"), ratings.getV99SAPvalue())
          << result(QStringLiteral("SAP rating"), ratings.getV99SAPrating())
          << result(QStringLiteral("EI value"), ratings.getEIValue())
          << result(QStringLiteral("EI rating"), ratings.getEIRating())
          << result(QStringLiteral("DER"), Dwelling.getDCER())
          << result(QStringLiteral("TER"), Dwelling.getTCER())
          << result(QStringLiteral("DFEE"), Dwelling.getFEE())
          << result(QStringLiteral("TFEE"), Dwelling.get2012TargetFEE());
    for (const QString& anomaly : Dwelling.AnomalyLines)
        lines << QStringLiteral("Anomaly\t") + anomaly;
    return lines;
}
