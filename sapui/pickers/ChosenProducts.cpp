#include "sapui/pickers/ChosenProducts.h"

#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductLineReader.h"
#include "sapmodel/products/VentilationRecords.h"

namespace {

// The record, when its line holds the fixed fields and Stride fields for each of Repeats
// configurations (an unreadable count is no count), and its reference is the one chosen.
template <class Record>
std::unique_ptr<Record> Complete(std::unique_ptr<Record> Rebuilt, int Fixed, int Stride,
                                 int Repeats, int Reference) {
    if (Rebuilt->Index != Reference || Repeats < 0 ||
        LineFieldCount(Rebuilt->OriginalStr) < Fixed + Stride * Repeats)
        return nullptr;
    return Rebuilt;
}

} // namespace

std::unique_ptr<TCentralMEV_MVHR_2009> RebuildCentralUnit(const QString& Key, const QString& Line,
                                                          int Reference) {
    auto unit = std::make_unique<TCentralMEV_MVHR_2009>(Key, Line);
    // Through the test flow basis (2012) or the configuration count (2009); six or five fields
    // a configuration.
    const bool format2012 = Key == PcdbTable::T323_426;
    const int configurations = unit->ExhaustConfigsTested;
    return Complete(std::move(unit), format2012 ? 17 : 15, format2012 ? 6 : 5, configurations,
                    Reference);
}

std::unique_ptr<TDeCentralMEV_2009> RebuildDecentralUnit(const QString& Key, const QString& Line,
                                                         int Reference) {
    auto unit = std::make_unique<TDeCentralMEV_2009>(Key, Line);
    // Through the configuration count (the 2012 format has a status field more); four fields a
    // configuration.
    const int configurations = unit->ConfigsTested;
    return Complete(std::move(unit), Key == PcdbTable::T322_427 ? 13 : 12, 4, configurations,
                    Reference);
}

std::unique_ptr<TMVHRDuct_2012> RebuildDuct(const QString& Key, const QString& Line,
                                            int Reference) {
    return Complete(std::make_unique<TMVHRDuct_2012>(Key, Line), 11, 0, 0, Reference);
}

QString UnreadableProductText() {
    return QStringLiteral("The database record of the chosen product could not be read: the "
                          "stored product is kept");
}
