// The SAP 2005 dwelling's worksheet entry and the ratings that run it when the dwelling needs
// calculating.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/NumberFormat.h"
#include "sap2005/worksheet/Sap2005Worksheet.h"
#include "sapmodel/project/SharedResultTexts.h"

#include <algorithm>
#include <climits>
#include <cmath>

void TSAP_V98_Dwelling::RecalcV98(bool First, bool PriceForEPC, bool SupressLELOverWrite) {
    const Sap2005RunOptions options = Sap2005RunOptions::FromProgramState();
    LastRunProblems.clear();
    Sap2005Worksheet(*this, {First, PriceForEPC, SupressLELOverWrite}, options, LastRunProblems)
        .Run();
}

void TSAP_V98_Dwelling::RecalcIfNeeded() {
    if (NeedsRecalc)
        RecalcV98(false, false, false);
}

bool TSAP_V98_Dwelling::HasSAPRating() const {
    return std::none_of(LastRunProblems.begin(), LastRunProblems.end(),
                        [this](const RunProblem& p) { return p.DwellingKind == V98SAPType; });
}

QString TSAP_V98_Dwelling::getNoSAPRatingReason() const {
    QStringList reasons;
    for (const RunProblem& problem : LastRunProblems)
        if (problem.DwellingKind == V98SAPType)
            reasons << problem.What;
    return reasons.join(QStringLiteral("; "));
}

double TSAP_V98_Dwelling::getV98SAPvalue() {
    RecalcIfNeeded();
    return ActualSAP;
}

int TSAP_V98_Dwelling::getV98SAPrating() {
    RecalcIfNeeded();
    if (!HasSAPRating())
        return -1;
    const double rounded = std::nearbyint(std::max(0.0, ActualSAP));
    return rounded >= INT_MAX ? INT_MAX : static_cast<int>(rounded);
}

QString TSAP_V98_Dwelling::getV98SAPratingAsStr(bool IncudeBand) {
    const int rating = getV98SAPrating();
    if (!HasSAPRating())
        return QStringLiteral("No SAP rating: ") + getNoSAPRatingReason();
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
