// The board schedules of a taper export file. Besides not crashing, the reader keeps its
// contract: every subset it lists is a line of the file holding "SUBSET,", a schedule is read
// only after a subset that is there, and the minimum thin end is the smallest of its groups.

#include "fuzz/support/FuzzSupport.h"
#include "uvalue/model/TaperExportFile.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes = FuzzBytes(data, size);
    const QStringList subsets = TaperSubsetLines(bytes);
    for (const QString& subset : subsets)
        FUZZ_CHECK(subset.contains(QLatin1String("SUBSET,"), Qt::CaseInsensitive));
    const QString chosen = subsets.isEmpty() ? QStringLiteral("SUBSET,") : subsets.back();
    const TaperSchedule schedule = TaperScheduleOf(bytes, chosen);
    FUZZ_CHECK(schedule.SubsetFound == !subsets.isEmpty());
    FUZZ_CHECK(schedule.Groups.empty() == !schedule.MinimumThinEnd.has_value());
    for (const TaperBoardGroup& group : schedule.Groups) {
        FUZZ_CHECK(group.ThinEnd >= *schedule.MinimumThinEnd);
        FUZZ_CHECK((group.Case == TaperTypes::id_SumpGullyFlatArea) ==
                   (group.ThinEnd == group.ThickEnd));
    }
    return 0;
}
