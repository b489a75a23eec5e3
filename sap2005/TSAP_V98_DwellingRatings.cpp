// The SAP 2005 dwelling's worksheet entry and the ratings that run it when the dwelling needs
// calculating.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/text/NumberFormat.h"
#include "sap2005/worksheet/Sap2005Worksheet.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

// The Code for Sustainable Homes levels by the CO2 reduction (percent) from which each applies,
// highest first; level 6 also needs a zero carbon dwelling.
struct CodeLevel {
    int Level;
    double FromReduction;
    bool ZeroCarbonOnly;
};
constexpr std::array<CodeLevel, 6> kCodeLevels{{
    {6, 100, true},
    {5, 100, false},
    {4, 44, false},
    {3, 25, false},
    {2, 18, false},
    {1, 10, false},
}};

constexpr double kMaximumCo2Reduction = 100;

} // namespace

// Gathers the global settings in one place, so that a run receives them as a value.
Sap2005RunOptions Sap2005RunOptions::FromProgramState() {
    Sap2005RunOptions options;
    options.SuppressMessages = gCore.GlobalSuppressMessages;
    options.MainFormShown = gCore.GlobalMainFormShown;
    options.Uvalue = UvalueOptions::FromProgramState();
    // This is a pointer into the open project, not a copy, so the options must not outlive the
    // project's list.
    options.Constructions = &GlobalProject().UvalueObjectsList;
    return options;
}

void TSAP_V98_Dwelling::RecalcV98(bool First, bool PriceForEPC, bool SupressLELOverWrite) {
    const Sap2005RunOptions options = Sap2005RunOptions::FromProgramState();
    // Problems are cleared first because HasSAPRating judges the dwelling by this list. An entry
    // left from an earlier run would keep withholding the rating.
    LastRunProblems.clear();
    Sap2005Worksheet(*this, {First, PriceForEPC, SupressLELOverWrite}, options, LastRunProblems)
        .Run();
}

void TSAP_V98_Dwelling::RecalcIfNeeded() {
    if (NeedsRecalc)
        RecalcV98(false, false, false);
}

bool TSAP_V98_Dwelling::HasSAPRating() const {
    return HasNoProblemOf(LastRunProblems, V98SAPType);
}

QString TSAP_V98_Dwelling::getNoSAPRatingReason() const {
    return NoSapRatingReasonOf(LastRunProblems, V98SAPType);
}

// Returns the unrounded value even when the run reported problems. Callers that need to know
// whether it counts must ask HasSAPRating afterwards.
double TSAP_V98_Dwelling::getV98SAPvalue() {
    RecalcIfNeeded();
    return ActualSAP;
}

// Negative values become 0, which leaves -1 free to mean that there is no rating.
int TSAP_V98_Dwelling::getV98SAPrating() {
    RecalcIfNeeded();
    if (!HasSAPRating())
        return -1;
    // Under the default rounding mode halves go to the even number: 80.5 gives 80 and 81.5 gives
    // 82. With 0.0 as the first argument of max, a NaN also ends up as 0.
    const double rounded = std::nearbyint(std::max(0.0, ActualSAP));
    // Converting a double beyond the range of int is undefined, so large values are capped before
    // the cast.
    return rounded >= INT_MAX ? INT_MAX : static_cast<int>(rounded);
}

QString TSAP_V98_Dwelling::getV98SAPratingAsStr(bool IncudeBand) {
    const int rating = getV98SAPrating();
    // The rating has to be fetched before this test, since fetching it may run the worksheet and
    // renew the problem list.
    if (!HasSAPRating())
        return NoSapRatingText(getNoSAPRatingReason());
    const QString band = IncudeBand ? RatingToBandLetter(rating) : QString();
    return QStringLiteral("%1 %2").arg(band).arg(rating);
}

QString TSAP_V98_Dwelling::getSAPBand() {
    const int rating = getV98SAPrating();
    return HasSAPRating() ? RatingToBandLetter(rating) : QString();
}

double TSAP_V98_Dwelling::getDCER() {
    RecalcIfNeeded();
    return ActualDCER;
}

QString TSAP_V98_Dwelling::getDCERAsStr() {
    return FormatFixed(getDCER(), 2);
}

double TSAP_V98_Dwelling::getCSHReduction(bool ShowNegValues, bool truncate) {
    // In Scotland the dwelling is compared by its own emission rate, elsewhere by that of its
    // linked ratings dwelling. Without that link the reduction is 0.
    TSAP_V98_Dwelling* rated =
        Country == Countries::id_Scotland ? this : RattingsSAP_V98_Dwelling.get();
    if (!rated)
        return 0;
    // The DER first: in Scotland it calculates this dwelling, and with it the TER, when needed.
    const double der = rated->getDCER();
    // Without a TER above 0 there is nothing to measure the reduction against.
    const double ter = getTCER();
    // This also catches the -1 that getTCER returns for a country it does not know.
    if (ter <= 0)
        return 0;
    // A DER of 15 against a TER of 20 gives 25 percent. A DER above the TER gives a negative
    // reduction.
    double reduction = (1 - Over(der, ter)) * 100;
    // Truncation goes towards zero, so 24.9 becomes 24 and -3.7 becomes -3.
    if (truncate)
        reduction = std::trunc(reduction);
    if (reduction < 0 && !ShowNegValues)
        return 0;
    // A DER below zero would otherwise give more than 100 percent.
    return std::min(reduction, kMaximumCo2Reduction);
}

QString TSAP_V98_Dwelling::getCSHReductionStr(bool ShowNegValues) {
    return FormatFixed(getCSHReduction(ShowNegValues, false), 1) + QLatin1Char('%');
}

QString TSAP_V98_Dwelling::getCSHLevelStr() {
    // Rounding to the one decimal that getCSHReductionStr prints keeps level and figure in step:
    // 43.96 is shown as 44.0 and earns level 4.
    const double reduction = RoundAwayToDecimals(getCSHReduction(false, false), 1);
    // The first match wins, so the table must stay in descending order. A reduction of 100 without
    // the zero carbon flag passes over level 6 and gets level 5.
    for (const CodeLevel& level : kCodeLevels)
        if (reduction >= level.FromReduction && (!level.ZeroCarbonOnly || IsZeroCarbonDwelling))
            return QStringLiteral("(Level %1)").arg(level.Level);
    // Below 10 percent no level applies and the text is empty.
    return QString();
}
