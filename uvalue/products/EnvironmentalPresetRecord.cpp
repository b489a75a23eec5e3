/*
 * Converts one "|"-joined record line to named fields and back, and finds, adds and removes such
 * records in a list whose keys are the record texts. Each search parses the keys afresh, so the
 * list's text is the one source of truth. Month values stay raw text in a flat array; the layout
 * is worked out from the name on each access. Lookup compares the name without its "~", while
 * storing and removing compare it as stored.
 */
#include "uvalue/products/EnvironmentalPresetRecord.h"

#include <QSet>
#include <QStringList>

namespace {

constexpr int kMonths = EnvironmentalPresetRecord::kMonths;
constexpr qsizetype kFirstValueField = 3; // index of field 4

} // namespace

// Field numbers in the header count from 1, indexes here from 0: the 24 values fill indexes 3 to
// 26, so region is 27 and climate 28. The bounds check lets a short record parse, and Text() then
// writes it out with all 29 fields.
EnvironmentalPresetRecord EnvironmentalPresetRecord::Parse(const QString& Record) {
    const QStringList fields = Record.split(u'|');
    const auto field = [&fields](qsizetype Index) {
        return Index < fields.size() ? fields.at(Index) : QString();
    };
    EnvironmentalPresetRecord record;
    record.kind = field(0);
    record.owner = field(1);
    record.name = field(2);
    for (std::size_t i = 0; i < record.values.size(); ++i)
        record.values[i] = field(kFirstValueField + static_cast<qsizetype>(i));
    record.region = field(27);
    record.climate = field(28);
    return record;
}

QString EnvironmentalPresetRecord::Text() const {
    QStringList fields{kind, owner, name};
    for (const QString& value : values)
        fields << value;
    fields << region << climate;
    return fields.join(u'|');
}

// Month must be 0 to 11. March (2) is at index 2 in block order and at index 4 month by month.
const QString& EnvironmentalPresetRecord::temperatureText(int Month) const {
    const int index = blockOrder() ? Month : 2 * Month;
    return values.at(static_cast<std::size_t>(index));
}

// March (2) is at index 12 + 2 = 14 in block order and at 2 * 2 + 1 = 5 month by month.
const QString& EnvironmentalPresetRecord::humidityText(int Month) const {
    const int index = blockOrder() ? kMonths + Month : 2 * Month + 1;
    return values.at(static_cast<std::size_t>(index));
}

EnvironmentalPresetRecord EnvironmentalPresetRecord::User(
    bool External, const QString& Name, const std::array<QString, kMonths>& Temperatures,
    const std::array<QString, kMonths>& Humidities, int Region, bool Continental) {
    EnvironmentalPresetRecord record;
    record.kind = External ? QStringLiteral("1") : QStringLiteral("0");
    record.owner = QStringLiteral("1");
    record.name = Name;
    // This interleaving is the layout the two text getters expect for a name without "~"; a change
    // here must be matched there.
    for (std::size_t month = 0; month < static_cast<std::size_t>(kMonths); ++month) {
        record.values[2 * month] = Temperatures[month];
        record.values[2 * month + 1] = Humidities[month];
    }
    record.region = QString::number(Region);
    record.climate = Continental ? QStringLiteral("1") : QStringLiteral("0");
    return record;
}

bool FindEnvironmentalPreset(const StringList<>& List, const QString& Name, const QString& Kind,
                             EnvironmentalPresetRecord& Record) {
    // Record is written only on a match, so the caller's value survives a failed search.
    for (int i = 0; i < List.count(); ++i) {
        EnvironmentalPresetRecord record = EnvironmentalPresetRecord::Parse(List.key(i));
        if (record.shownName() == Name && record.kind == Kind) {
            Record = std::move(record);
            return true;
        }
    }
    return false;
}

namespace {

// Searching from the end makes the last of several equal names win; an empty list gives -1.
int LastIndexOfName(const StringList<>& List, const QString& Name) {
    for (int i = List.count() - 1; i >= 0; --i)
        if (EnvironmentalPresetRecord::Parse(List.key(i)).name == Name)
            return i;
    return -1;
}

} // namespace

QString StoreEnvironmentalPreset(StringList<>& List, const QString& OldName,
                                 EnvironmentalPresetRecord Record) {
    QSet<QString> names;
    // Names are gathered before the removal, so the old name still counts as taken: renaming "B
    // (copy 1)" to "B" while "B" exists skips "B (copy 1)" and gives "B (copy 2)".
    for (int i = 0; i < List.count(); ++i)
        names.insert(EnvironmentalPresetRecord::Parse(List.key(i)).name);
    if (!OldName.isEmpty())
        RemoveLastEnvironmentalPreset(List, OldName);
    if (Record.name != OldName && names.contains(Record.name)) {
        // Each try starts from the typed name, so suffixes don't pile up as "(copy 1) (copy 2)".
        const QString typed = Record.name;
        for (int copy = 1;; ++copy) {
            Record.name = QStringLiteral("%1 (copy %2)").arg(typed).arg(copy);
            if (!names.contains(Record.name))
                break;
        }
    }
    List.add(Record.Text());
    return Record.name;
}

bool RemoveLastEnvironmentalPreset(StringList<>& List, const QString& Name) {
    const int index = LastIndexOfName(List, Name);
    if (index < 0)
        return false;
    List.removeAt(index);
    return true;
}
