#pragma once

#include "sapmodel/products/LineText.h"

#include <QString>

// A community heat network of the SAP 2012 file ($501,601). Keeps its table
// key and line and is rebuilt from them. Its heat sources, eight fields each,
// stay as text in GroupValuesStr and are read by the getters, each taking the
// heat source number counted from 0.
class TComHeatingNetwork {
public:
    TComHeatingNetwork() = default;
    TComHeatingNetwork(const QString& Table, const QString& Line)
        : TComHeatingNetwork(Table, ProductLine(Line)) {}
    TComHeatingNetwork(const QString& Table, ProductLine Line);

    // "ValidityEndDate Description"; empty when the record holds no line.
    QString getSummaryStr() const;

    int getHeatSourceCode(int Group) const;
    int getFuelCode(int Group) const;
    QString getFuelDescription(int Group) const;
    double getHeatEff(int Group) const;
    double getPowerEff(int Group) const;
    double getHeatFraction(int Group) const;
    double getEmmFactor(int Group) const;
    double getFuelFactor(int Group) const;

    QString TableStr;
    ProductLine OriginalStr;

    int Index = 0;
    LineText CommunityHeatNetworkVersionNumber;
    LineText Updated;
    LineText Description;
    LineText ValidityEndDate;
    LineText CommunityHeatNetworkName;
    LineText Postcode;
    LineText Locality;
    LineText Town;
    LineText AdministrativeArea;
    LineText DateOfInitialOperation;
    LineText TotalNumberOfDwellingsIncluded;
    LineText NumberOfFlats;
    LineText NondomesticFloorAreaConnected;
    LineText TotalNumberOfExistingDwellings;
    int ServiceProvision = 0;
    int ProvisionalOrActualData = 0;
    LineText Year;
    double DistributionLossFactor = 0;
    double PumpingElectricalEnergyPerDwelling = 0;
    int NumberOfHeatSources = 0;
    // The rest of the line after the number of heat sources.
    LineText GroupValuesStr;
    // Field of GroupValuesStr (counted from 1) where the heat sources start,
    // and the fields of one heat source.
    int OffsetToGroups = 1;
    int GroupsFieldCount = 8;

    bool operator==(const TComHeatingNetwork&) const = default;

private:
    // Field k (0 .. 7) of heat source Group.
    int groupField(int Group, int k) const { return OffsetToGroups + GroupsFieldCount * Group + k; }
};
