/*
 * Averages the results of a group's dwellings, weighted by floor area, and turns the averages into
 * verdicts. Each average divides one total by the summed floor area, and both come through Sum,
 * which returns the stored field or walks DwellingsCollection again. The lambdas given to Sum
 * choose the result a member contributes, for some totals by SAP version or country. RemoveMember
 * sets isDirty, so that later requests sum afresh.
 */
#include "sapmodel/project/TMultipleDwelling.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/project/MultipleDwellingMember.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/tables/SapVersionSet.h"

namespace {
// The sub-dwelling of a SAP 2005 dwelling whose DER counts outside Scotland.
constexpr int kGroupRatingsSubDwelling = 2;

} // namespace

TMultipleDwelling::TMultipleDwelling() {
    BuildingType = BuildingTypes::id_MultipleDwellingBuilding;
}

// Total is one of the five stored fields, overwritten in place. isDirty stays set because it
// covers all five: cleared after the first sum, it would leave the other four returning old
// values.
double
TMultipleDwelling::Sum(double& Total,
                       const std::function<double(TBuilding&, MultipleDwellingMember&)>& Share) {
    if (!isDirty)
        return Total;
    Total = 0;
    for (int i = 0; i < DwellingsCollection.count(); ++i) {
        TBuilding* dwelling = DwellingsCollection.object(i);
        MultipleDwellingMember* member = dwelling ? dwelling->asMultipleDwellingMember() : nullptr;
        if (member)
            Total += Share(*dwelling, *member);
    }
    return Total;
}

double TMultipleDwelling::getTotalTERxFloorArea() {
    return Sum(TotalTERxFloorArea, [](TBuilding&, MultipleDwellingMember& m) {
        return m.getTCER() * m.getMemberTotalFloorArea();
    });
}

double TMultipleDwelling::getTotalDERxFloorArea() {
    return Sum(TotalDERxFloorArea, [](TBuilding& dwelling, MultipleDwellingMember& m) {
        // The weight stays the listed dwelling's own area, as in getTotalFloorArea, even when the
        // rate comes from its ratings dwelling.
        const double area = m.getMemberTotalFloorArea();
        if (IsSap2009OrLater(m.getSAPVersion()) || dwelling.Country == Countries::id_Scotland)
            return m.getDCER() * area;
        // Outside Scotland a SAP 2005 dwelling's DER is that of its ratings dwelling.
        TBuilding* ratings = dwelling.subDwellingOfKind(kGroupRatingsSubDwelling);
        MultipleDwellingMember* r = ratings ? ratings->asMultipleDwellingMember() : nullptr;
        return r ? r->getDCER() * area : 0.0;
    });
}

double TMultipleDwelling::getTotalTFEExFloorArea() {
    return Sum(TotalTFEExFloorArea, [](TBuilding&, MultipleDwellingMember& m) {
        const int version = m.getSAPVersion();
        // Tested before the 2009 case, which these versions would satisfy too.
        if (IsSap2012OrLater(version))
            return m.get2012TargetFEE() * m.getMemberTotalFloorArea();
        if (IsSap2009OrLater(version))
            return m.getTargetFEE() * m.getMemberTotalFloorArea();
        return 0.0;
    });
}

double TMultipleDwelling::getTotalDFEExFloorArea() {
    return Sum(TotalDFEExFloorArea, [](TBuilding&, MultipleDwellingMember& m) {
        return IsSap2009OrLater(m.getSAPVersion()) ? m.getFEE() * m.getMemberTotalFloorArea() : 0.0;
    });
}

double TMultipleDwelling::getTotalFloorArea() {
    return Sum(MultipleDwellingsTotalFloorArea,
               [](TBuilding&, MultipleDwellingMember& m) { return m.getMemberTotalFloorArea(); });
}

// Floor areas of 50 and 100 with TERs of 20 and 14 give (1000 + 1400) / 150 = 16, not the plain
// mean of 17.
double TMultipleDwelling::getAverageTER() {
    return Over(getTotalTERxFloorArea(), getTotalFloorArea());
}

double TMultipleDwelling::getAverageDER() {
    return Over(getTotalDERxFloorArea(), getTotalFloorArea());
}

double TMultipleDwelling::getAverageTFEE() {
    return Over(getTotalTFEExFloorArea(), getTotalFloorArea());
}

double TMultipleDwelling::getAverageDFEE() {
    return Over(getTotalDFEExFloorArea(), getTotalFloorArea());
}

// Averages of 16.004 and 16.001 both round to 16.00, and equality passes; so does an empty group,
// with 0 against 0.
bool TMultipleDwelling::getDERPassFailAsBool() {
    return !(RoundTo2(getAverageDER()) > RoundTo2(getAverageTER()));
}

// Equality fails here, unlike in the DER test: 45.674 and 45.679 both become 4567. An empty group
// fails too.
bool TMultipleDwelling::getDFEEPassFailAsBool() {
    return TruncTolerant(getAverageDFEE() * 100) < TruncTolerant(getAverageTFEE() * 100);
}

QString TMultipleDwelling::getDERPassFail() {
    return PassFailStr(getDERPassFailAsBool() ? 1 : 0);
}

QString TMultipleDwelling::getDFEEPassFail() {
    return PassFailStr(getDFEEPassFailAsBool() ? 1 : 0);
}

bool TMultipleDwelling::getIncludes992Dwellings() {
    for (int i = 0; i < DwellingsCollection.count(); ++i) {
        TBuilding* dwelling = DwellingsCollection.object(i);
        MultipleDwellingMember* member = dwelling ? dwelling->asMultipleDwellingMember() : nullptr;
        if (member && IsSap2012OrLater(member->getSAPVersion()))
            return true;
    }
    return false;
}

bool TMultipleDwelling::getShowTFEEandDFEE() const {
    for (int i = 0; i < DwellingsCollection.count(); ++i) {
        const TBuilding* dwelling = DwellingsCollection.object(i);
        if (dwelling && dwelling->Country == Countries::id_England)
            return true;
    }
    return false;
}

bool TMultipleDwelling::RemoveMember(const TBuilding* Dwelling) {
    bool removed = false;
    // Runs from the end so that a removal shifts no entry still to be visited: for A, B, A it
    // takes out index 2, then 0. The list does not own the dwelling, which lives on.
    for (int i = DwellingsCollection.count() - 1; i >= 0; --i)
        if (DwellingsCollection.object(i) == Dwelling) {
            DwellingsCollection.removeAt(i);
            removed = true;
        }
    if (removed)
        isDirty = true;
    return removed;
}
