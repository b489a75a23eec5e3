/*
 * Serves the worksheet's stored results, running the worksheet only on demand. The non-const
 * getters, directly or through one another, call Recalc(false) first while NeedsRecalc is set and
 * then read the stored figure. The const members never recalculate: they answer from what the
 * dwelling holds, so a caller needs a recalculating getter before them to get current answers.
 */
#include "core/text/NumberFormat.h"
#include "sap2005/sap970/Sap970Rules.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/tables/SapFuelTables.h"

namespace {

// Required Carbon Index of gas or LPG main heating in England and Wales from April 2005.
constexpr double kRequiredCIGasOrLpg = 8.3;
constexpr double kRequiredCI = 8;

} // namespace

double TDwelling::getSAPvalue() {
    if (NeedsRecalc)
        Recalc(false);
    return ActualSAP;
}

int TDwelling::getSAPrating() {
    // Fetched before HasSAPRating is asked, because this call may rerun the worksheet and so
    // replace the run problems that the test reads.
    const double value = getSAPvalue();
    return HasSAPRating() ? SapRatingV97(value) : -1;
}

QString TDwelling::getSAPratingAsStr() {
    const int rating = getSAPrating();
    return HasSAPRating() ? QString::number(rating) : NoSapRatingText(getNoSAPRatingReason());
}

bool TDwelling::HasSAPRating() const {
    return HasNoProblemOf(LastRunProblems, V98SAPTypes::ActualDER_V98SAPTypes);
}

QString TDwelling::getNoSAPRatingReason() const {
    return NoSapRatingReasonOf(LastRunProblems, V98SAPTypes::ActualDER_V98SAPTypes);
}

double TDwelling::getCarbonIndexValue() {
    if (NeedsRecalc)
        Recalc(false);
    return ActualCarbonIndex;
}

double TDwelling::getCarbonIndexRating() {
    return CarbonIndexRatingV97(getCarbonIndexValue());
}

QString TDwelling::getCarbonIndexRatingAsStr() {
    if (Country == Countries::id_SoutherIreland)
        return FormatFixed(getCarbonIndexValue(), 2);
    return FormatFixed(getCarbonIndexRating(), 1);
}

double TDwelling::getRequiredCI() const {
    if (Country == Countries::id_SoutherIreland)
        return SI_Box87;
    const bool englandOrWales = Country == Countries::id_England || Country == Countries::id_Wales;
    const int code = FuelCodeFromNameV97(PrimeFuelName, true);
    // A name that gives no code inside the table falls to group 0, which leads to the limit of 8
    // and keeps the index in bounds.
    const int group = code >= 0 && code < FuelCodesV97Count
                          ? FuelGroupCodesV97[static_cast<std::size_t>(code)]
                          : 0;
    if (!PreApril1st2005z && englandOrWales && (group == 1 || group == 2))
        return kRequiredCIGasOrLpg;
    return kRequiredCI;
}

QString TDwelling::getRequiredCIAsString() const {
    return FormatFixed(getRequiredCI(), 1);
}

double TDwelling::getUnmodifiedTargetUValue() {
    if (NeedsRecalc)
        Recalc(false);
    return UnmodifiedTargetUValue;
}

double TDwelling::getTargetUValue() {
    if (NeedsRecalc)
        Recalc(false);
    return TargetUValue;
}

double TDwelling::getAverageUValue() {
    if (NeedsRecalc)
        Recalc(false);
    return AverageUValue;
}

bool TDwelling::getUseBoilerEffAgainstFabric() {
    if (NeedsRecalc)
        Recalc(false);
    return NewUseBoilerEffAgainstFabric;
}

bool TDwelling::getOverallCompliance() const {
    // The three methods are alternatives: with ElFail and TargetFail set but CIFail clear the
    // dwelling still complies, whereas OtherFail alone defeats it.
    return HasSAPRating() && !(OtherFail || (ElFail && TargetFail && CIFail));
}

QString TDwelling::getBoilerSummaryStr() const {
    if (!Boiler || !BoilerMaker)
        return {};
    // One arg call fills the places in a single pass, so a percent sign followed by a digit in a
    // maker's or model's name is not taken for a place.
    return QStringLiteral("Eff %1% %2 %3 %4 %5 %6 %7")
        .arg(FormatFixed(Boiler->Efficiency, 2), BoilerMaker->Name, QString(Boiler->Manu),
             QString(Boiler->Model), QString(Boiler->Quaifier), QString(Boiler->ID),
             QString::number(Boiler->Index));
}
