#pragma once

#include "sapmodel/products/LineText.h"

#include <QString>

// The fields that both manufacturer formats begin with.
struct TBoilerMakerFields {
    int Index = 0;
    QString Name;
    QString addr1;
    QString addr2;
    QString addr3;
    QString addr4;
    QString addr5;
    QString addr6;
    QString addr7;
    QString addr8;
    QString tel;
    QString URL;

    bool operator==(const TBoilerMakerFields&) const = default;
};

// A manufacturer of the SAP 9.70 database ($102,205). Keeps its line as read
// and can be rebuilt from it alone.
class TBoilerMaker : public TBoilerMakerFields {
public:
    TBoilerMaker() = default;
    explicit TBoilerMaker(const QString& Line) : TBoilerMaker(ProductLine(Line)) {}
    explicit TBoilerMaker(ProductLine Line);

    ProductLine OriginalStr;

    bool operator==(const TBoilerMaker&) const = default;
};

// A manufacturer of the later files ($102,207 and $301,207), with the date of
// its last amendment. Keeps its line as read and can be rebuilt from it alone.
class TBoilerMaker2005 : public TBoilerMakerFields {
public:
    TBoilerMaker2005() = default;
    explicit TBoilerMaker2005(const QString& Line) : TBoilerMaker2005(ProductLine(Line)) {}
    explicit TBoilerMaker2005(ProductLine Line);

    ProductLine OriginalStr;
    QString AmmendDate;

    bool operator==(const TBoilerMaker2005&) const = default;
};
