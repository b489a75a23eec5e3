#pragma once

#include "core/Common.h"
#include "epc/xml/XmlFieldIo.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The element groups of "Energy-Assessment", the EPC content of the SAP-Report (schema 17) and of
// the schema 15 documents: the property summary with the feature ratings, the energy use, the
// suggested improvements, the low and zero carbon sources and the renewable heat incentive, each
// described once over an XML io (epc/xml/XmlFieldIo.h). The fields hold the values as the
// document writes them; the writers work them out from the dwelling
// (epc/xml/EnergyAssessmentXml.h). Every value is trimmed.

// The ten features of the property summary, by their row 0 to 9 of the EPC feature table.
inline constexpr std::array<QStringView, 10> kPropertySummaryFeatures{u"Walls",
                                                                      u"Roof",
                                                                      u"Floor",
                                                                      u"Windows",
                                                                      u"Main-Heating",
                                                                      u"Main-Heating-Controls",
                                                                      u"Secondary-Heating",
                                                                      u"Hot-Water",
                                                                      u"Lighting",
                                                                      u"Air-Tightness"};

// One feature of the property summary ("Walls", "Main-Heating", ...): its description in the
// certificate language and its two star counts (0 for the dash, -1 for a text that is no
// rating).
struct FeatureSummaryFields {
    QString Element;
    QString Description;
    int EnergyEfficiencyRating = 0;
    int EnvironmentalEfficiencyRating = 0;
    bool operator==(const FeatureSummaryFields&) const = default;
};

// What closes the property summary: the SAP-Report's multiple-glazed percentage, or Northern
// Ireland's "Is-Zero-Carbon-Home" in its place; the schema 15 documents write neither.
enum class PropertySummaryClosing : unsigned char {
    MultipleGlazedPercentage,
    IsZeroCarbonHome,
    None
};

// "Property-Summary": the features in document order (a second main heating system and its
// controls are the extra entries after the first's), the flags, the dwelling type and floor area,
// and its closing element.
struct PropertySummaryFields {
    std::vector<FeatureSummaryFields> Features;
    bool HasFixedAirConditioning = false;
    bool HasHotWaterCylinder = false;
    bool HasHeatedSeparateConservatory = false;
    QString DwellingType;
    int TotalFloorArea = 0;
    PropertySummaryClosing Closing = PropertySummaryClosing::MultipleGlazedPercentage;
    int MultipleGlazedPercentage = 0;
    bool operator==(const PropertySummaryFields&) const = default;
};

template <class Io, class Fields> void TransferPropertySummary(Io& io, Fields& f) {
    io.group(u"Property-Summary", [&] {
        for (auto& feature : f.Features)
            io.group(feature.Element, [&] {
                io.text(u"Description", feature.Description, XmlTrim::Yes);
                io.integer(u"Energy-Efficiency-Rating", feature.EnergyEfficiencyRating);
                io.integer(u"Environmental-Efficiency-Rating",
                           feature.EnvironmentalEfficiencyRating);
            });
        io.text(u"Has-Fixed-Air-Conditioning", BoolToLowerText(f.HasFixedAirConditioning));
        io.text(u"Has-Hot-Water-Cylinder", BoolToLowerText(f.HasHotWaterCylinder));
        io.text(u"Has-Heated-Separate-Conservatory",
                BoolToLowerText(f.HasHeatedSeparateConservatory));
        io.text(u"Dwelling-Type", f.DwellingType, XmlTrim::Yes);
        io.integer(u"Total-Floor-Area", f.TotalFloorArea);
        if (f.Closing == PropertySummaryClosing::IsZeroCarbonHome)
            io.text(u"Is-Zero-Carbon-Home", BoolToLowerText(false));
        else if (f.Closing == PropertySummaryClosing::MultipleGlazedPercentage)
            io.integer(u"Multiple-Glazed-Percentage", f.MultipleGlazedPercentage);
    });
}

// "Energy-Use": the SAP 2012 variant starts with the averages (and Scotland's delivered energy),
// the SAP 2009 variant writes them after the two energy ratings; from the energy consumption on
// the two agree. The averages and the typical new build are written only when they are there.
struct EnergyUseFields {
    bool Sap2012 = true;
    std::optional<int> EnergyDeliveredCurrent;
    std::optional<int> EnergyRatingAverage;
    std::optional<int> EnvironmentalImpactAverage;
    int EnergyRatingCurrent = 0;
    int EnergyRatingPotential = 0;
    int EnvironmentalImpactCurrent = 0;
    int EnvironmentalImpactPotential = 0;
    double EnergyConsumptionCurrent = 0;   // kWh/m2 a year, no decimals
    double EnergyConsumptionPotential = 0; // kWh/m2 a year, no decimals
    double CO2EmissionsCurrent = 0;        // tonnes a year, one decimal
    double CO2EmissionsPotential = 0;      // tonnes a year, one decimal
    double CO2EmissionsPerFloorArea = 0;   // kg/m2 a year, no decimals
    double LightingCostCurrent = 0;        // pounds a year, no decimals (so the other costs)
    double LightingCostPotential = 0;
    double HeatingCostCurrent = 0;
    double HeatingCostPotential = 0;
    double HotWaterCostCurrent = 0;
    double HotWaterCostPotential = 0;
    std::optional<double> EnergyRatingTypicalNewbuild;
    bool operator==(const EnergyUseFields&) const = default;
};

template <class Io, class Fields> void TransferEnergyUse(Io& io, Fields& f) {
    const auto averages = [&] {
        if (io.has(u"Energy-Rating-Average", f.EnergyRatingAverage.has_value()))
            io.integer(u"Energy-Rating-Average", f.EnergyRatingAverage.value());
        if (io.has(u"Environmental-Impact-Average", f.EnvironmentalImpactAverage.has_value()))
            io.integer(u"Environmental-Impact-Average", f.EnvironmentalImpactAverage.value());
    };
    io.group(u"Energy-Use", [&] {
        if (f.Sap2012) {
            if (io.has(u"Energy-Delivered-Current", f.EnergyDeliveredCurrent.has_value()))
                io.integer(u"Energy-Delivered-Current", f.EnergyDeliveredCurrent.value());
            averages();
        }
        io.integer(u"Energy-Rating-Current", f.EnergyRatingCurrent);
        io.integer(u"Energy-Rating-Potential", f.EnergyRatingPotential);
        if (!f.Sap2012)
            averages();
        io.integer(u"Environmental-Impact-Current", f.EnvironmentalImpactCurrent);
        io.integer(u"Environmental-Impact-Potential", f.EnvironmentalImpactPotential);
        io.fixed(u"Energy-Consumption-Current", f.EnergyConsumptionCurrent, 0);
        io.fixed(u"Energy-Consumption-Potential", f.EnergyConsumptionPotential, 0);
        io.fixed(u"CO2-Emissions-Current", f.CO2EmissionsCurrent, 1);
        io.fixed(u"CO2-Emissions-Potential", f.CO2EmissionsPotential, 1);
        io.fixed(u"CO2-Emissions-Current-Per-Floor-Area", f.CO2EmissionsPerFloorArea, 0);
        io.fixed(u"Lighting-Cost-Current", f.LightingCostCurrent, 0);
        io.fixed(u"Lighting-Cost-Potential", f.LightingCostPotential, 0);
        io.fixed(u"Heating-Cost-Current", f.HeatingCostCurrent, 0);
        io.fixed(u"Heating-Cost-Potential", f.HeatingCostPotential, 0);
        io.fixed(u"Hot-Water-Cost-Current", f.HotWaterCostCurrent, 0);
        io.fixed(u"Hot-Water-Cost-Potential", f.HotWaterCostPotential, 0);
        if (io.has(u"Energy-Rating-Typical-Newbuild", f.EnergyRatingTypicalNewbuild.has_value()))
            io.fixed(u"Energy-Rating-Typical-Newbuild", f.EnergyRatingTypicalNewbuild.value(), 0);
    });
}

// One "Improvement" of the suggested improvements; SAP 2012 documents add the Green Deal
// category after the improvement's category.
struct ImprovementFields {
    int Sequence = 1;
    QString Category;
    std::optional<QString> GreenDealCategory;
    QString Type;
    int Number = 0;
    double TypicalSaving = 0; // pounds a year, no decimals
    QString IndicativeCost;
    int EnergyPerformanceRating = 0;
    int EnvironmentalImpactRating = 0;
    bool operator==(const ImprovementFields&) const = default;
};

template <class Io, class Fields> void TransferImprovement(Io& io, Fields& f) {
    io.group(u"Improvement", [&] {
        io.integer(u"Sequence", f.Sequence);
        io.text(u"Improvement-Category", f.Category, XmlTrim::Yes);
        if (io.has(u"Green-Deal-Category", f.GreenDealCategory.has_value()))
            io.text(u"Green-Deal-Category", f.GreenDealCategory.value(), XmlTrim::Yes);
        io.text(u"Improvement-Type", f.Type, XmlTrim::Yes);
        io.group(u"Improvement-Details", [&] { io.integer(u"Improvement-Number", f.Number); });
        io.fixed(u"Typical-Saving", f.TypicalSaving, 0);
        io.text(u"Indicative-Cost", f.IndicativeCost, XmlTrim::Yes);
        io.integer(u"Energy-Performance-Rating", f.EnergyPerformanceRating);
        io.integer(u"Environmental-Impact-Rating", f.EnvironmentalImpactRating);
    });
}

// "Renewable-Heat-Incentive": an existing dwelling (data type 5) names its space heating
// "Space-Heating-Existing-Dwelling", a new one "Space-Heating"; both write "Water-Heating". The
// schema 15 documents give an existing dwelling its space heating with loft and cavity
// insulation too.
struct RenewableHeatIncentiveFields {
    bool ExistingDwelling = false;
    double SpaceHeating = 0; // kWh a year, no decimals (so the others)
    std::optional<double> SpaceHeatingWithLoftAndCavityInsulation;
    double WaterHeating = 0;
    bool operator==(const RenewableHeatIncentiveFields&) const = default;
};

template <class Io, class Fields> void TransferRenewableHeatIncentive(Io& io, Fields& f) {
    io.group(u"Renewable-Heat-Incentive", [&] {
        io.group(f.ExistingDwelling ? u"RHI-Existing-Dwelling" : u"RHI-New-Dwelling", [&] {
            io.fixed(f.ExistingDwelling ? u"Space-Heating-Existing-Dwelling" : u"Space-Heating",
                     f.SpaceHeating, 0);
            if (io.has(u"Space-Heating-With-Loft-And-Cavity-Insulation",
                       f.SpaceHeatingWithLoftAndCavityInsulation.has_value()))
                io.fixed(u"Space-Heating-With-Loft-And-Cavity-Insulation",
                         f.SpaceHeatingWithLoftAndCavityInsulation.value(), 0);
            io.fixed(u"Water-Heating", f.WaterHeating, 0);
        });
    });
}

// The children of "Energy-Assessment". No improvement leaves "Suggested-Improvements" out, an
// empty list of sources "LZC-Energy-Sources"; Northern Ireland has no renewable heat incentive.
struct EnergyAssessmentFields {
    QDate AssessmentDate;
    PropertySummaryFields Summary;
    EnergyUseFields EnergyUse;
    std::vector<ImprovementFields> Improvements;
    // The source codes, one "LZC-Energy-Source" each (an empty code is the empty element).
    QStringList LowAndZeroCarbonSources;
    std::optional<RenewableHeatIncentiveFields> RenewableHeatIncentive;
    bool operator==(const EnergyAssessmentFields&) const = default;
};

// The children alone: the caller's io is inside "Energy-Assessment".
template <class Io, class Fields> void TransferEnergyAssessmentChildren(Io& io, Fields& f) {
    io.date(u"Assessment-Date", f.AssessmentDate);
    TransferPropertySummary(io, f.Summary);
    TransferEnergyUse(io, f.EnergyUse);
    if (io.has(u"Suggested-Improvements", !f.Improvements.empty()))
        io.group(u"Suggested-Improvements", [&] {
            for (auto& improvement : f.Improvements)
                TransferImprovement(io, improvement);
        });
    if (io.has(u"LZC-Energy-Sources", !f.LowAndZeroCarbonSources.isEmpty()))
        io.group(u"LZC-Energy-Sources", [&] {
            for (auto& code : f.LowAndZeroCarbonSources)
                io.text(u"LZC-Energy-Source", code, XmlTrim::Yes);
        });
    if (io.has(u"Renewable-Heat-Incentive", f.RenewableHeatIncentive.has_value()))
        TransferRenewableHeatIncentive(io, f.RenewableHeatIncentive.value());
}
