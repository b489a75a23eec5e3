/*
 * Builds a worksheet's heading from its kind number. A table supplies the closing words, the
 * dwelling selected with 0 supplies the version that becomes the year, and the one selected with 2
 * supplies the data type. A kind outside the table, or one without words, gives an empty title.
 */
#include "printing/sap2012/WorksheetTitle.h"

#include "core/CoreGlobals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <array>

namespace {

const std::array<QString, 6> kDataTypeTexts{
    QStringLiteral("New dwelling as designed"),
    QStringLiteral("New dwelling as built"),
    QStringLiteral("New extension to existing dwelling"),
    QStringLiteral("New dwelling created by change of use"),
    QStringLiteral("Existing dwelling"),
    QStringLiteral("Other"),
};

// The words after "SAP %d worksheet for " by kind; the kinds that name the data type put it
// before their words.
struct TitleWords {
    bool DataTypeFirst;
    const char* Words;
};
// The position in the table is the kind, so the null entries at 4 and 6 must stay to keep the
// later kinds in place.
constexpr std::array<TitleWords, 11> kTitleWords{{
    {true, " - calculation of dwelling emissions"},
    {false, "notional dwelling - calculation of target emissions"},
    {true, " - calculation of energy ratings"},
    {false, " - calculation of fabric energy efficiency"},
    {false, nullptr},
    {false, " - CSH Ene 7 standard case"},
    {false, nullptr},
    {false, " - calculation of Heat Demand"},
    {false, " - calculation of EPC Costs, Emissions And Primary Energy"},
    {true, " - calculation of energy ratings for improved dwelling"},
    {false, " - calculation of EPC Costs, Emissions And Primary Energy for improved dwelling"},
}};

} // namespace

QString SapDataTypeText(int DataType) {
    // Data types count from 1: type 2 reads index 1, "New dwelling as built", while 0 and 7 give
    // an empty text.
    if (DataType < 1 || DataType > static_cast<int>(kDataTypeTexts.size()))
        return {};
    return kDataTypeTexts[static_cast<std::size_t>(DataType - 1)];
}

QString WorksheetTitle(int Kind) {
    if (Kind < 0 || Kind >= static_cast<int>(kTitleWords.size()))
        return {};
    const TitleWords& words = kTitleWords[static_cast<std::size_t>(Kind)];
    if (words.Words == nullptr)
        return {};
    // Must stand before both look-ups, since it quiets messages only while it is in scope.
    const SuppressMessagesGuard quiet;
    const TSAP_V99_Dwelling* ratings = SelectedV99Dwelling(2);
    const TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    int version = dwelling != nullptr ? dwelling->getSAPVersion() : -1;
    // A SAP 9.91 dwelling (made by the SAP XML import) is a SAP 2009 one, as everywhere else in
    // the report: its worksheet is not titled "SAP -1".
    if (version == SAPVersions::SAP2009Revised)
        version = SAPVersions::SAP2009;
    const int year = SAPVersionToYear(version);
    QString title = QStringLiteral("SAP %1 worksheet for ").arg(year);
    // Kind 0 with data type 2 and year 2012 reads "SAP 2012 worksheet for New dwelling as built -
    // calculation of dwelling emissions". Without the ratings dwelling the data type is left out
    // and the rest still prints.
    if (words.DataTypeFirst && ratings != nullptr)
        title += SapDataTypeText(ratings->XMLSAPDataTypeInt);
    return title + QLatin1String(words.Words);
}
