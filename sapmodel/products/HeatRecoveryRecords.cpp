/*
 * Builds two kinds of heat recovery record from database lines and answers lookups on them. Both
 * constructors read fields in line order and take extra ones for the 2012 table key, so a read
 * added or dropped shifts those after it. The flue gas record also unpacks its equation rows into
 * one flat list, which getCoefs later searches for the rows on either side of a demand. Summaries
 * are put together on request.
 */
#include "sapmodel/products/HeatRecoveryRecords.h"

#include "core/text/NumberFormat.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductLineReader.h"

#include <algorithm>
#include <cstddef>

namespace {

// Qspm plus two sets of three coefficients; the sizing in the constructor and the indexing in
// getCoefs both rest on it.
constexpr int kRowSize = 7;

} // namespace

// ---- Flue gas heat recovery ----

int TFGHR::ModelField(const QString& Table) {
    // Index, ManuRef, [Status], Updated, Manu, Brand, Model
    return Table == PcdbTable::T313_413 ? 7 : 6;
}

TFGHR::TFGHR(const QString& Table, ProductLine Line) {
    TableStr = Table;
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    if (Table == PcdbTable::T313_413)
        FGHR_StatusFlag = r.integer();
    Updated = r.text();
    Manu = r.text();
    Brand = r.text();
    Model = r.text();
    Quaifier = r.text();
    Firstyear = r.text();
    Lastyear = r.text();
    ApplicableFuel = r.integer();
    TestFuel = r.integer();
    ApplicableBoilerTypes = r.text();
    IntegralOnly = r.integer();
    HeatStore = r.integer();
    HeatStoreTotalVolume = r.real();
    HeatStoreRecaputuredVolume = r.real();
    HeatStoreLossRate = r.real();
    DirectTotalHeatTecovered = r.real();
    DirectUsefulHeatRecovered = r.real();
    PowerConsumption = r.real();
    PhotovoltaicModule = r.integer();
    CableLoss = r.real();
    NumberOfEquations = std::min(r.integer(), MaxEquations);
    // A zero or negative count leaves Coefficients empty, which getCoefs answers with all zeros.
    if (NumberOfEquations <= 0)
        return;
    // One entry more than the values read, as entry 0 is unused: 2 rows give 15 entries.
    Coefficients.assign(static_cast<std::size_t>(kRowSize * NumberOfEquations) + 1, 0);
    for (std::size_t i = 1; i < Coefficients.size(); ++i)
        Coefficients[i] = r.real();
}

QString TFGHR::getSummaryStr() const {
    if (OriginalStr.isEmpty())
        return {};
    return BrandModelQualifier();
}

TFGHRCoefs TFGHR::getCoefs(bool InInstCombiWithOUTKeepHot, double Qspm) const {
    TFGHRCoefs coefs;
    const int rows = NumberOfEquations;
    if (rows <= 0 || Coefficients.size() < static_cast<std::size_t>(kRowSize * rows) + 1)
        return coefs;
    // Entry of value k (0 = Qspm, 1 .. 6 the coefficients) of row r (from 1).
    const auto value = [this](int r, int k) {
        // The Qspm of row 2 sits at 7 * 1 + 1 + 0 = 8.
        return Coefficients[static_cast<std::size_t>(kRowSize * (r - 1) + 1 + k)];
    };
    int below = 1;
    int above = 1;
    // Beyond either end one row serves as both neighbours, so Qspm1 equals Qspm2 and a caller that
    // interpolates must not divide by their difference.
    if (!(Qspm > value(1, 0))) {
        below = above = 1; // at or under the first row, or not a number
    } else if (!(Qspm < value(rows, 0))) {
        below = above = rows;
    } else {
        for (int r = 1; r < rows; ++r) {
            // With rows at 100, 200 and 300, a demand of 150 gives rows 1 and 2. So does 200,
            // because a demand equal to an inner row takes that row as the upper one.
            if (value(r, 0) < Qspm && !(value(r + 1, 0) < Qspm)) {
                below = r;
                above = r + 1;
                break;
            }
        }
    }
    // The first set starts at the second value of a row, the second at the
    // fifth.
    const int set = InInstCombiWithOUTKeepHot ? 1 : 4;
    coefs.a1 = value(below, set);
    coefs.b1 = value(below, set + 1);
    coefs.c1 = value(below, set + 2);
    coefs.Qspm1 = value(below, 0);
    coefs.a2 = value(above, set);
    coefs.b2 = value(above, set + 1);
    coefs.c2 = value(above, set + 2);
    coefs.Qspm2 = value(above, 0);
    return coefs;
}

// ---- Waste water heat recovery ----

int TWWHR::ModelField(const QString& Table) {
    // Index, ManuRef, [Status], Updated, Manu, Brand, Model
    return Table == PcdbTable::T353_453 ? 7 : 6;
}

TWWHR::TWWHR(const QString& Table, ProductLine Line) {
    TableStr = Table;
    const bool format2012 = Table == PcdbTable::T353_453;
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    if (format2012)
        WWHR_StatusFlag = r.integer();
    Updated = r.text();
    Manu = r.text();
    Brand = r.text();
    Model = r.text();
    Quaifier = r.text();
    Firstyear = r.text();
    Lastyear = r.text();
    // A 2009 line has none of these, so WWHRInstantaneousOrStorage keeps its default of -1,
    // distinct from a 0 read from a line.
    if (format2012) {
        WWHRInstantaneousOrStorage = r.integer();
        WWHRSystemType = r.text();
        WWHRStorageType = r.text();
    }
    // This is field 10 of a 2009 line but field 14 of a 2012 line, after the status and the three
    // fields above.
    MixerShowerEfficiency = r.real();
    MixerShowerUtilisationFactor = r.real();
    if (format2012) {
        WWHRWasteWaterFraction = r.real();
        WWHRTestDedicatedVolume = r.text();
        WWHRLowDedicatedVolume = r.text();
        WWHRHighDedicatedVolume = r.text();
        WWHRElectricityConsumption = r.realOrZero();
    }
}

QString TWWHR::getSummaryStr() const {
    if (OriginalStr.isEmpty())
        return {};
    return BrandModelQualifier() + QLatin1Char(' ') + FormatFixed(MixerShowerEfficiency, 2) +
           QLatin1Char(' ') + FormatFixed(MixerShowerUtilisationFactor, 2);
}
