/*
 * Reads manufacturer lines of both formats through one shared function, after each constructor has
 * stored the line in its record.
 */
#include "sapmodel/products/BoilerMakerRecords.h"

#include "sapmodel/products/ProductLineReader.h"

namespace {

void readMakerFields(ProductLineReader& r, TBoilerMakerFields& maker) {
    maker.Index = r.integer();
    maker.Name = r.text();
    for (QString* address : {&maker.addr1, &maker.addr2, &maker.addr3, &maker.addr4, &maker.addr5,
                             &maker.addr6, &maker.addr7, &maker.addr8})
        *address = r.text();
    maker.tel = r.text();
    maker.URL = r.text();
}

} // namespace

TBoilerMaker::TBoilerMaker(ProductLine Line) {
    ProductLineReader r(OriginalStr = std::move(Line));
    readMakerFields(r, *this);
}

TBoilerMaker2005::TBoilerMaker2005(ProductLine Line) {
    ProductLineReader r(OriginalStr = std::move(Line));
    readMakerFields(r, *this);
    // Follows the shared fields, so it must be read after readMakerFields has consumed all twelve
    // of them.
    AmmendDate = r.text();
}
