#pragma once

#include "core/text/StringList.h"

#include <QString>
#include <array>

// One record of EnvironmentalConditionsList (uvalue/products/UvalueDatabase.h):
// 29 fields joined by "|". Field 1 is the kind ("0" internal conditions, "1"
// external conditions of a location), field 2 "1" for the user's own pre-set
// (other values: built-in), field 3 the name, fields 4 to 27 the twelve
// months, field 28 the region (UValueRegions) and field 29 the climate ("0"
// maritime, "1" continental or tropical). A name that begins with "~" holds
// the months in block order (twelve temperatures, then twelve humidities);
// any other name holds them month by month (temperature, humidity). The "~"
// is never shown.
//
// This is the one description of the record's layout: the pre-set dialogs
// and LocationClimateData (sapmodel/lookups/SapClimateLookups.h) read and
// write it through here.
struct EnvironmentalPresetRecord {
    static constexpr int kFields = 29;
    static constexpr int kMonths = 12;

    QString kind;
    QString owner;
    QString name; // as stored, "~" included
    // Fields 4 to 27 as stored.
    std::array<QString, 2 * kMonths> values;
    QString region;
    QString climate;

    bool operator==(const EnvironmentalPresetRecord&) const = default;

    // Fields a record does not have read empty; fields after the 29th are
    // not part of the record and are dropped.
    static EnvironmentalPresetRecord Parse(const QString& Record);
    // The 29 fields joined by "|".
    QString Text() const;

    bool blockOrder() const { return name.startsWith(u'~'); }
    // The name without a leading "~".
    QString shownName() const { return blockOrder() ? name.mid(1) : name; }
    bool isUser() const { return owner == QLatin1String("1"); }
    // The stored text of month Month's (0 for January) temperature and
    // relative humidity, whichever the layout.
    const QString& temperatureText(int Month) const;
    const QString& humidityText(int Month) const;

    // A user pre-set as the pre-set editor writes it: month by month, the
    // name as given (no "~"), the region number and the climate.
    static EnvironmentalPresetRecord User(bool External, const QString& Name,
                                          const std::array<QString, kMonths>& Temperatures,
                                          const std::array<QString, kMonths>& Humidities,
                                          int Region, bool Continental);
};

// The record of List whose shown name is Name and whose kind is Kind; the
// first such record; false when none is.
bool FindEnvironmentalPreset(const StringList<>& List, const QString& Name, const QString& Kind,
                             EnvironmentalPresetRecord& Record);

// Stores a record built by the pre-set editor, as its OK does: the last
// record whose name (field 3) is OldName is removed (none for a new pre-set:
// OldName empty); a name that differs from OldName and that a record already
// has (the names taken before the removal) becomes "%s (copy %d)" with 1, 2,
// ... until no record has it; the record is then added in its sorted place.
// Returns the name stored.
QString StoreEnvironmentalPreset(StringList<>& List, const QString& OldName,
                                 EnvironmentalPresetRecord Record);

// Removes the last record of List whose name (field 3) is Name; false when
// no record has it.
bool RemoveLastEnvironmentalPreset(StringList<>& List, const QString& Name);
