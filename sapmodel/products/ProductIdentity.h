#pragma once

#include "sapmodel/products/LineText.h"

#include <QString>

// The fields that identify a product record of the product characteristics database, which the
// heat generator, heat pump, heating control, heat recovery and ventilation records all carry
// under these names: the table key and the line the record is rebuilt from, its index and
// manufacturer reference, brand, model, qualifier, first and last years of manufacture and the
// date of its last update. The manufacturer's name stays with each record, which names it Manu or
// ManuName as its format does. A plain aggregate: a record's identity is copied by one assignment
// and compared with ==.
struct TProductIdentity {
    // The table key of the line ("$104,208"); empty for a record of a format with one table.
    QString TableStr;
    // The line as read.
    ProductLine OriginalStr;

    int Index = 0;
    int ManuRef = 0;
    LineText Brand;
    LineText Model;
    LineText Quaifier;
    LineText Firstyear;
    LineText Lastyear;
    // Empty for the formats without it.
    LineText Updated;

    bool operator==(const TProductIdentity&) const = default;

    // "Brand Model Qualifier", joined by single blanks.
    QString BrandModelQualifier() const;
};
