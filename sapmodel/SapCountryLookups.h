#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/products/PcdbTableRecords.h"

#include <QString>

// A dwelling's country checked against its location and its postcode.

// Whether a location of the alphabetical location list (1 to 21) lies in the country. Locations
// 1 and 9 (Borders, North West England/South West Scotland) are England, Scotland or Wales;
// 4, 5, 8, 11, 13, 20 and 21 Scotland; 10 Northern Ireland; 2, 3, 6, 7, 12 and 14 to 19 England
// or Wales. An undefined location (0 or below) or one beyond the list matches every country.
bool CountryMatchesLocation(Countries Country, int Location);

// The first record of the SAP 2012 postcode-region list (gProductDatabase) whose Area followed by
// District is the outward code of Postcode (the text trimmed and cut at its first blank);
// nullptr when none.
const TTable171PostcodeRegion2012* FindPostcodeRegion2012(const QString& Postcode);

// The country of the first SAP 2012 postcode-region record whose Area followed by District is
// OutwardCode (compared as given): the database's country codes 2 Scotland, 3 Northern Ireland,
// 4 England, 5 Wales; undefined for any other code and when no record matches.
Countries CountryFromPostcode(const QString& OutwardCode);
