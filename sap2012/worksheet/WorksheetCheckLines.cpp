// The lines of the command-line worksheet check of a calculated SAP 2009/2012 dwelling.

#include "sap2012/worksheet/WorksheetCheckLines.h"

#include "core/text/NumberFormat.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/MonthlyBoxNames.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"

namespace {

constexpr int kValueDecimals = 4;

QString Line(const QString& Label, double Value) {
    return Label + QLatin1Char('\t') + FormatFixed(Value, kValueDecimals);
}

} // namespace

QStringList WorksheetCheckLines(TSAP_V99_Dwelling& Dwelling) {
    QStringList lines;
    for (int slot = BoxSlot::First; slot <= BoxSlot::Last; ++slot)
        lines << Line(QLatin1Char('(') + BoxLabelOfSlot(slot) + QLatin1Char(')'),
                      Dwelling.Box[slot]);
    for (const NamedMonthlyBox& box : MonthlyBoxNames()) {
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
