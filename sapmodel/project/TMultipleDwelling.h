#pragma once

#include "core/text/StringList.h"
#include "sapmodel/TBuilding.h"

#include <QString>
#include <functional>

class MultipleDwellingMember;

// A group of SAP dwellings of the project assessed together: the floor-area-weighted average
// target and dwelling emission rates (TER, DER) and target and dwelling fabric energy
// efficiencies (TFEE, DFEE) of its members, with a pass or fail for DER and for DFEE. The group
// never calculates a dwelling: it reads each member's results through the member's
// MultipleDwellingMember, and each member recalculates itself when it needs to.
class TMultipleDwelling : public TBuilding {
public:
    // Kind id_MultipleDwellingBuilding, no members, not dirty.
    TMultipleDwelling();

    // The member dwellings (SAP 2005 or SAP 2009/2012 dwellings of the same project), in member
    // order; unsorted, the same dwelling may be listed twice; the project owns them.
    StringList<TBuilding> DwellingsCollection{false, StringListDuplicates::Accept,
                                              StringListOwnership::DoesNotOwn};
    // When set, every total is worked out anew from the members on each request; when clear, the
    // stored totals are returned as they stand. Whoever changes the members sets it.
    bool isDirty = false;
    double TotalTERxFloorArea = 0;
    double TotalDERxFloorArea = 0;
    double MultipleDwellingsTotalFloorArea = 0;
    double TotalTFEExFloorArea = 0;
    double TotalDFEExFloorArea = 0;

    // Sums over the members of each result times the member's total floor area (TER, DER, TFEE,
    // DFEE), and of the floor areas; recomputed and stored while isDirty.
    double getTotalTERxFloorArea();
    double getTotalDERxFloorArea();
    double getTotalTFEExFloorArea();
    double getTotalDFEExFloorArea();
    double getTotalFloorArea();
    // The totals over the total floor area; 0 for an empty group or one of no floor area.
    double getAverageTER();
    double getAverageDER();
    double getAverageTFEE();
    double getAverageDFEE();
    // DER passes when the average DER to two decimals is not above the average TER to two.
    bool getDERPassFailAsBool();
    // DFEE passes when the average DFEE x 100, truncated, is below the average TFEE x 100.
    bool getDFEEPassFailAsBool();
    // "Pass" or "Fail".
    QString getDERPassFail();
    QString getDFEEPassFail();
    // True when a member is of SAP version 992 or later.
    bool getIncludes992Dwellings();
    // True when a member is in England (the TFEE and DFEE figures are shown only then).
    bool getShowTFEEandDFEE() const;

    // Removes every entry of the dwelling from the members (and marks the group dirty when there
    // was one); true when there was one.
    bool RemoveMember(const TBuilding* Dwelling);

private:
    // The stored Total when not dirty; otherwise the sum of Share over the members (those that
    // give results), stored in Total.
    double Sum(double& Total,
               const std::function<double(TBuilding&, MultipleDwellingMember&)>& Share);
};
