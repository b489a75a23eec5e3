/*
 * Checks a dwelling's country against a numbered location by a fixed switch, and finds its
 * postcode region by scanning the global SAP 2012 list. Both postcode functions share that scan,
 * so they find nothing until the list is filled. FindPostcodeRegion2012 cuts a full postcode
 * itself, while CountryFromPostcode needs the outward code ready cut.
 */
#include "sapmodel/SapCountryLookups.h"

#include "sapmodel/products/ProductDatabaseLists.h"

namespace {

// The first postcode-region record of the SAP 2012 list whose outward code is Code.
const TTable171PostcodeRegion2012* firstRegionOf(const QString& Code) {
    const StringList<TTable171PostcodeRegion2012>& list =
        gProductDatabase.GlobalPostcodeRegion2012List;
    for (int i = 0; i < list.count(); ++i) {
        const TTable171PostcodeRegion2012* region = list.object(i);
        if (region != nullptr && region->Area + region->District == Code)
            return region;
    }
    return nullptr;
}

bool isEnglandOrWales(Countries Country) {
    return Country == Countries::id_England || Country == Countries::id_Wales;
}

} // namespace

bool CountryMatchesLocation(Countries Country, int Location) {
    switch (Location) {
    case 1:
    case 9:
        return isEnglandOrWales(Country) || Country == Countries::id_Scotland;
    case 4:
    case 5:
    case 8:
    case 11:
    case 13:
    case 20:
    case 21:
        return Country == Countries::id_Scotland;
    case 10:
        return Country == Countries::id_NortherIreland;
    default:
        // Without this test, 0 or 22 would get the England-or-Wales answer.
        if (Location <= 0 || Location > 21)
            return true;
        return isEnglandOrWales(Country);
    }
}

const TTable171PostcodeRegion2012* FindPostcodeRegion2012(const QString& Postcode) {
    const QString trimmed = Postcode.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    // "AB10 1XY" gives "AB10"; typed without a blank, "AB101XY" is looked up whole and cannot
    // match "AB10".
    return firstRegionOf(blank < 0 ? trimmed : trimmed.left(blank));
}

Countries CountryFromPostcode(const QString& OutwardCode) {
    const TTable171PostcodeRegion2012* region = firstRegionOf(OutwardCode);
    if (region == nullptr)
        return Countries::id_UndefinedCountry;
    // These codes are not Countries ordinals, so a cast would be wrong: 4 is England here but
    // Jersey there.
    switch (region->Country) {
    case 2:
        return Countries::id_Scotland;
    case 3:
        return Countries::id_NortherIreland;
    case 4:
        return Countries::id_England;
    case 5:
        return Countries::id_Wales;
    default:
        return Countries::id_UndefinedCountry;
    }
}
