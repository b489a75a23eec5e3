/*
 * Reads a heat network record in two stages. The constructor takes the fixed fields at once and
 * keeps the remainder of the line as text in GroupValuesStr. The getters then pick single values
 * for a heat source group out of that text on each call.
 */
#include "sapmodel/products/HeatNetworkRecord.h"

#include "core/Common.h"
#include "sapmodel/products/ProductLineReader.h"

TComHeatingNetwork::TComHeatingNetwork(const QString& Table, ProductLine Line) : TableStr(Table) {
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    CommunityHeatNetworkVersionNumber = r.text();
    Updated = r.text();
    Description = r.text();
    ValidityEndDate = r.text();
    CommunityHeatNetworkName = r.text();
    Postcode = r.text();
    Locality = r.text();
    Town = r.text();
    AdministrativeArea = r.text();
    DateOfInitialOperation = r.text();
    TotalNumberOfDwellingsIncluded = r.text();
    NumberOfFlats = r.text();
    NondomesticFloorAreaConnected = r.text();
    TotalNumberOfExistingDwellings = r.text();
    ServiceProvision = r.integer();
    ProvisionalOrActualData = r.integer();
    Year = r.text();
    // Skipped fields are not kept but must be counted: these seven are fields 19 to 25, which puts
    // the distribution loss factor at 26.
    r.skip(7);
    DistributionLossFactor = r.real();
    r.skip(1);
    PumpingElectricalEnergyPerDwelling = r.real();
    r.skip(2);
    NumberOfHeatSources = r.integer();
    // Starts at field 32, so positions within GroupValuesStr count from the first group and not
    // from the start of the line.
    GroupValuesStr = r.rest();
}

QString TComHeatingNetwork::getSummaryStr() const {
    // A record made without a line gives an empty summary.
    if (OriginalStr.isEmpty())
        return {};
    return JoinedByBlanks({ValidityEndDate, Description});
}

// The second argument of groupField is the value's place within its group, 0 for this code up to 7
// for the fuel factor.
int TComHeatingNetwork::getHeatSourceCode(int Group) const {
    return LineFieldAsInt(GroupValuesStr, groupField(Group, 0));
}

int TComHeatingNetwork::getFuelCode(int Group) const {
    return LineFieldAsInt(GroupValuesStr, groupField(Group, 1));
}

QString TComHeatingNetwork::getFuelDescription(int Group) const {
    return LineField(GroupValuesStr, groupField(Group, 2)).toString();
}

double TComHeatingNetwork::getHeatEff(int Group) const {
    return LineFieldAsReal(GroupValuesStr, groupField(Group, 3));
}

double TComHeatingNetwork::getPowerEff(int Group) const {
    return LineFieldAsReal(GroupValuesStr, groupField(Group, 4));
}

double TComHeatingNetwork::getHeatFraction(int Group) const {
    return LineFieldAsReal(GroupValuesStr, groupField(Group, 5));
}

double TComHeatingNetwork::getEmmFactor(int Group) const {
    return LineFieldAsReal(GroupValuesStr, groupField(Group, 6));
}

double TComHeatingNetwork::getFuelFactor(int Group) const {
    return LineFieldAsReal(GroupValuesStr, groupField(Group, 7));
}
