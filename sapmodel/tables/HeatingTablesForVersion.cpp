/*
 * Picks the heating table that serves a SAP version and explains why a rating must be refused when
 * a row it needs is unusable. Both look-ups turn the version code into a generation index and use
 * it on an array of three table addresses. For the check, refusalOf judges one row,
 * HeatingRowRefusals gathers the failures, CheckHeatingRowsForRating keeps the first and
 * HeatingRowsAllowRating shows it. Tables are returned by pointer into gSapModel, so row pointers
 * taken from them do not outlast a reload, which clears the lists.
 */
#include "sapmodel/tables/HeatingTablesForVersion.h"

#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <array>

namespace {

// The position of the version's tables among the three generations (SAP 9.70; 9.80 to 9.91;
// 9.92), -1 for a code that is none of the six versions.
int generationOf(int SapVersion) {
    // Has to come first: the last return gives 1 for whatever is neither SAP 9.70 nor SAP 2012, so
    // an unknown code such as 975 could otherwise get the middle tables.
    if (!SapVersionSet::isKnown(SapVersion))
        return -1;
    if (SapVersion == SAPVersions::SAP970)
        return 0;
    return IsSap2012(SapVersion) ? 2 : 1;
}

// Tables must be listed in the order of generationOf: 970 takes entry 0, 991 entry 1 and 992 entry
// 2. The array may be a temporary, since the pointer returned is to a table and not into the
// array.
template <class Record, std::size_t N>
const QList<Record>* tableOf(const std::array<const QList<Record>*, N>& Tables, int SapVersion) {
    const int generation = generationOf(SapVersion);
    return generation < 0 ? nullptr : Tables[static_cast<std::size_t>(generation)];
}

QString rowName(const HeatingSystemRecord& Row) {
    return Row.zSystemName;
}
QString rowName(const HeatingControlsRecord& Row) {
    return Row.ControlsName;
}

// The refusal of one row, or an empty text when the rating may use it. The message names the
// dwelling's name for the row, or the row's own when the dwelling gives none.
template <class Use> QString refusalOf(const Use& RowUse, const QString& What, int SapVersion) {
    // A row the rating does not need never refuses it, even when its look-up found nothing.
    if (!RowUse.Needed)
        return {};
    const QString name =
        RowUse.Name.isEmpty() && RowUse.Row != nullptr ? rowName(*RowUse.Row) : RowUse.Name;
    const QString version = SapVersionText(SapVersion);
    // The missing row is dealt with before the next test, which dereferences Row.
    if (RowUse.Row == nullptr)
        return QStringLiteral("The %1 \"%2\" cannot be found in the heating tables of SAP %3, so "
                              "no SAP rating can be calculated.")
            .arg(What, name, version);
    // A row read from a line with too few fields is backed for no version, so it is found but
    // still refused here. The three texts go into one arg call, which keeps a "%1" inside a name
    // from being taken for a placeholder.
    if (!RowUse.Row->BackedVersions.contains(SapVersion))
        return QStringLiteral("The published figures of the %1 \"%2\" are not available for SAP "
                              "%3, so no SAP rating can be calculated.")
            .arg(What, name, version);
    return {};
}

} // namespace

const QList<HeatingSystemRecord>* HeatingSystemTableForVersion(int SapVersion) {
    const auto& tables = gSapModel.GlobalHeatingSystemRows;
    return tableOf<HeatingSystemRecord, 3>({&tables.HeatingSystemTableV97,
                                            &tables.HeatingSystemTable2009,
                                            &tables.HeatingSystemTable2012},
                                           SapVersion);
}

const QList<HeatingControlsRecord>* HeatingControlsTableForVersion(int SapVersion) {
    const auto& tables = gSapModel.GlobalHeatingControlRows;
    return tableOf<HeatingControlsRecord, 3>({&tables.HeatingControlsTableV97,
                                              &tables.HeatingControlsTable2009,
                                              &tables.HeatingControlsTable2012},
                                             SapVersion);
}

QString SapVersionText(int SapVersion) {
    // Dividing by a double keeps the decimals: 992 gives 9.92, where integer division would give
    // 9.
    return FormatFixed(SapVersion / 100.0, 2);
}

QStringList HeatingRowRefusals(const HeatingRowsForRating& Rows, int SapVersion) {
    // The order of this array decides which refusal comes first, and so which one
    // CheckHeatingRowsForRating reports.
    const QString refusals[] = {
        refusalOf(Rows.MainSystem, QStringLiteral("main heating system"), SapVersion),
        refusalOf(Rows.MainControls, QStringLiteral("main heating controls"), SapVersion),
        refusalOf(Rows.SecondarySystem, QStringLiteral("secondary heating system"), SapVersion),
        refusalOf(Rows.SecondaryControls, QStringLiteral("secondary heating controls"), SapVersion),
    };
    QStringList failing;
    for (const QString& refusal : refusals)
        if (!refusal.isEmpty())
            failing << refusal;
    return failing;
}

HeatingRowsCheck CheckHeatingRowsForRating(const HeatingRowsForRating& Rows, int SapVersion) {
    const QStringList refusals = HeatingRowRefusals(Rows, SapVersion);
    if (refusals.isEmpty())
        return {};
    return {false, refusals.front()};
}

bool HeatingRowsAllowRating(const HeatingRowsForRating& Rows, int SapVersion) {
    const HeatingRowsCheck check = CheckHeatingRowsForRating(Rows, SapVersion);
    // Only a refusal opens the error box; callers that must stay silent use
    // CheckHeatingRowsForRating.
    if (!check.CanRate)
        ShowError(check.Refusal);
    return check.CanRate;
}
