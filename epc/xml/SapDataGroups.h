#pragma once

#include "core/Common.h"
#include "epc/xml/XmlFieldIo.h"

#include <QString>

#include <optional>
#include <vector>

// The element groups of the SAP data that the lodgement documents share (schema 14 "SAP05-Data",
// schema 15 "SAP09-Data", the schema 17 SAP-Report's "SAP-Property-Details"), each described once
// over an XML io (epc/xml/XmlFieldIo.h, which carries the document's element prefix) with a
// fields struct that holds the values as the document writes them. Optional elements are
// optionals: left out when empty. Every value is trimmed.

// "SAP-Opening": one opening of an element. Schema 17 adds the pitch of a roof light under 70
// degrees.
struct SapOpeningFields {
    QString Name;
    QString Type;
    QString Location;
    int Orientation = 0;
    double Width = 0;
    double Height = 0;
    std::optional<double> Pitch; // degrees, no decimals
    bool operator==(const SapOpeningFields&) const = default;
};

template <class Io, class Fields> void TransferSapOpening(Io& io, Fields& f) {
    io.group(u"SAP-Opening", [&] {
        io.text(u"Name", f.Name, XmlTrim::Yes);
        io.text(u"Type", f.Type, XmlTrim::Yes);
        io.text(u"Location", f.Location, XmlTrim::Yes);
        io.integer(u"Orientation", f.Orientation);
        io.fixed(u"Width", f.Width, 2);
        io.fixed(u"Height", f.Height, 2);
        if (io.has(u"Pitch", f.Pitch.has_value()))
            io.fixed(u"Pitch", f.Pitch.value(), 0);
    });
}

// "SAP-Opening-Type": the glazing of one opening.
struct SapOpeningTypeFields {
    QString Name;
    int DataSource = 3;
    int Type = 4;
    int GlazingType = 0;
    std::optional<int> GlazingGap;
    std::optional<bool> IsArgonFilled;
    std::optional<int> FrameType;
    std::optional<double> SolarTransmittance;
    std::optional<double> FrameFactor;
    std::optional<double> UValue;
    bool operator==(const SapOpeningTypeFields&) const = default;
};

template <class Io, class Fields> void TransferSapOpeningType(Io& io, Fields& f) {
    io.group(u"SAP-Opening-Type", [&] {
        io.text(u"Name", f.Name, XmlTrim::Yes);
        io.integer(u"Data-Source", f.DataSource);
        io.integer(u"Type", f.Type);
        io.integer(u"Glazing-Type", f.GlazingType);
        if (io.has(u"Glazing-Gap", f.GlazingGap.has_value()))
            io.integer(u"Glazing-Gap", f.GlazingGap.value());
        if (io.has(u"IsArgonFilled", f.IsArgonFilled.has_value()))
            io.text(u"IsArgonFilled",
                    f.IsArgonFilled.value() ? QStringLiteral("true") : QStringLiteral("false"));
        if (io.has(u"Frame-Type", f.FrameType.has_value()))
            io.integer(u"Frame-Type", f.FrameType.value());
        if (io.has(u"Solar-Transmittance", f.SolarTransmittance.has_value()))
            io.fixed(u"Solar-Transmittance", f.SolarTransmittance.value(), 2);
        if (io.has(u"Frame-Factor", f.FrameFactor.has_value()))
            io.fixed(u"Frame-Factor", f.FrameFactor.value(), 2);
        if (io.has(u"U-Value", f.UValue.has_value()))
            io.fixed(u"U-Value", f.UValue.value(), 2);
    });
}

// "SAP-Roof" (schemas 15 and 17): 4 for a party ceiling, else 2.
struct SapRoofFields {
    QString Name;
    std::optional<QString> Description; // left out when blank
    int RoofType = 2;
    double TotalRoofArea = 0;
    double UValue = 0;
    double KappaValue = 0;
    bool operator==(const SapRoofFields&) const = default;
};

template <class Io, class Fields> void TransferSapRoof(Io& io, Fields& f) {
    io.group(u"SAP-Roof", [&] {
        io.text(u"Name", f.Name, XmlTrim::Yes);
        if (io.has(u"Description", f.Description.has_value()))
            io.text(u"Description", f.Description.value(), XmlTrim::Yes);
        io.integer(u"Roof-Type", f.RoofType);
        io.fixed(u"Total-Roof-Area", f.TotalRoofArea, 2);
        io.fixed(u"U-Value", f.UValue, 2);
        io.fixed(u"Kappa-Value", f.KappaValue, 2);
    });
}

// "SAP-Wall" (schemas 15 and 17): 1 basement wall, 4 party wall, 5 internal wall, 2 the others.
struct SapWallFields {
    QString Name;
    std::optional<QString> Description; // left out when blank
    int WallType = 2;
    double TotalWallArea = 0;
    double UValue = 0;
    bool IsCurtainWalling = false;
    double KappaValue = 0;
    bool operator==(const SapWallFields&) const = default;
};

template <class Io, class Fields> void TransferSapWall(Io& io, Fields& f) {
    io.group(u"SAP-Wall", [&] {
        io.text(u"Name", f.Name, XmlTrim::Yes);
        if (io.has(u"Description", f.Description.has_value()))
            io.text(u"Description", f.Description.value(), XmlTrim::Yes);
        io.integer(u"Wall-Type", f.WallType);
        io.fixed(u"Total-Wall-Area", f.TotalWallArea, 2);
        io.fixed(u"U-Value", f.UValue, 2);
        io.text(u"Is-Curtain-Walling", BoolToLowerText(f.IsCurtainWalling));
        io.fixed(u"Kappa-Value", f.KappaValue, 2);
    });
}

// "SAP-Floor-Dimension" (schemas 15 and 17): a ground (storey 0, type 2) or basement floor
// (storey -1, type 1) with its description, or a storey row (type 3, 4 for a party floor) whose
// kappa value from below is left out for a party floor.
struct SapFloorDimensionFields {
    int Storey = 0;
    std::optional<QString> Description; // left out when blank
    int FloorType = 3;
    double TotalFloorArea = 0;
    double StoreyHeight = 0;
    double HeatLossArea = 0;
    double UValue = 0;
    double KappaValue = 0;
    std::optional<double> KappaValueFromBelow;
    bool operator==(const SapFloorDimensionFields&) const = default;
};

template <class Io, class Fields> void TransferSapFloorDimension(Io& io, Fields& f) {
    io.group(u"SAP-Floor-Dimension", [&] {
        io.integer(u"Storey", f.Storey);
        if (io.has(u"Description", f.Description.has_value()))
            io.text(u"Description", f.Description.value(), XmlTrim::Yes);
        io.integer(u"Floor-Type", f.FloorType);
        io.fixed(u"Total-Floor-Area", f.TotalFloorArea, 2);
        io.fixed(u"Storey-Height", f.StoreyHeight, 2);
        io.fixed(u"Heat-Loss-Area", f.HeatLossArea, 2);
        io.fixed(u"U-Value", f.UValue, 2);
        io.fixed(u"Kappa-Value", f.KappaValue, 2);
        if (io.has(u"Kappa-Value-From-Below", f.KappaValueFromBelow.has_value()))
            io.fixed(u"Kappa-Value-From-Below", f.KappaValueFromBelow.value(), 2);
    });
}

// One junction of "SAP-Thermal-Bridges" (schemas 15 and 17).
struct SapThermalBridgeFields {
    QString Type;
    double Length = 0;   // m, two decimals
    double PsiValue = 0; // W/mK, four decimals
    int PsiValueSource = 0;
    bool operator==(const SapThermalBridgeFields&) const = default;
};

// "SAP-Thermal-Bridges": the code (1 default, 3 all details robust, 4 a y-value of the user's, 5
// the junctions), the y-value and its reference for code 4, the junctions for code 5.
struct SapThermalBridgesFields {
    int Code = 1;
    double UserDefinedYValue = 0; // W/m2K, three decimals
    QString CalculationReference;
    std::vector<SapThermalBridgeFields> Junctions;
    bool operator==(const SapThermalBridgesFields&) const = default;
};

template <class Io, class Fields> void TransferSapThermalBridges(Io& io, Fields& f) {
    io.group(u"SAP-Thermal-Bridges", [&] {
        io.integer(u"Thermal-Bridge-Code", f.Code);
        if (f.Code == 4) {
            io.fixed(u"User-Defined-Y-Value", f.UserDefinedYValue, 3);
            io.text(u"Calculation-Reference", f.CalculationReference, XmlTrim::Yes);
        }
        if (f.Code != 5)
            return;
        for (auto& junction : f.Junctions)
            io.group(u"SAP-Thermal-Bridge", [&] {
                io.text(u"Thermal-Bridge-Type", junction.Type, XmlTrim::Yes);
                io.fixed(u"Length", junction.Length, 2);
                io.fixed(u"Psi-Value", junction.PsiValue, 4);
                io.integer(u"Psi-Value-Source", junction.PsiValueSource);
            });
    });
}

// The solar water heating elements of "SAP-Heating": "Has-Solar-Panel" and, with a collector,
// its details.
struct SapSolarPanelFields {
    bool HasSolarPanel = false;
    double ApertureArea = 0;
    int CollectorType = 1;
    int CollectorDataSource = 1;
    double ZeroLossEfficiency = 0; // percent
    double HeatLossRate = 0;
    int Orientation = 1;
    int Pitch = 0;
    int Overshading = 4;
    bool HasSolarPoweredPump = false;
    bool IsCombinedCylinder = true;
    double StoreVolume = 0;
    bool operator==(const SapSolarPanelFields&) const = default;
};

template <class Io, class Fields> void TransferSapSolarPanel(Io& io, Fields& f) {
    const auto flag = [](bool Value) {
        return Value ? QStringLiteral("true") : QStringLiteral("false");
    };
    io.text(u"Has-Solar-Panel", flag(f.HasSolarPanel));
    if (!f.HasSolarPanel)
        return;
    io.fixed(u"Solar-Panel-Aperture-Area", f.ApertureArea, 2);
    io.integer(u"Solar-Panel-Collector-Type", f.CollectorType);
    io.integer(u"Solar-Panel-Collector-Data-Source", f.CollectorDataSource);
    io.fixed(u"Solar-Panel-Collector-Zero-Loss-Efficiency", f.ZeroLossEfficiency, 1);
    io.fixed(u"Solar-Panel-Collector-Heat-Loss-Rate", f.HeatLossRate, 2);
    io.integer(u"Solar-Panel-Collector-Orientation", f.Orientation);
    io.integer(u"Solar-Panel-Collector-Pitch", f.Pitch);
    io.integer(u"Solar-Panel-Collector-Overshading", f.Overshading);
    io.text(u"Has-Solar-Powered-Pump", flag(f.HasSolarPoweredPump));
    io.text(u"Is-Solar-Store-Combined-Cylinder", flag(f.IsCombinedCylinder));
    io.fixed(u"Solar-Store-Volume", f.StoreVolume, 2);
}

// The twelve elements of decentralised extract fans: counts and specific fan powers of the
// kitchen and the other wet rooms' room-mounted, in-duct and through-wall fans.
struct SapDecentralisedFanFields {
    int KitchenRoomCount = 0;
    double KitchenRoomPower = 0;
    int OtherRoomCount = 0;
    double OtherRoomPower = 0;
    int KitchenDuctCount = 0;
    double KitchenDuctPower = 0;
    int OtherDuctCount = 0;
    double OtherDuctPower = 0;
    int KitchenWallCount = 0;
    double KitchenWallPower = 0;
    int OtherWallCount = 0;
    double OtherWallPower = 0;
    bool operator==(const SapDecentralisedFanFields&) const = default;
};

template <class Io, class Fields> void TransferSapDecentralisedFans(Io& io, Fields& f) {
    io.integer(u"Kitchen-Room-Fans-Count", f.KitchenRoomCount);
    io.fixed(u"Kitchen-Room-Fans-Specific-Power", f.KitchenRoomPower, 3);
    io.integer(u"Non-Kitchen-Room-Fans-Count", f.OtherRoomCount);
    io.fixed(u"Non-Kitchen-Room-Fans-Specific-Power", f.OtherRoomPower, 3);
    io.integer(u"Kitchen-Duct-Fans-Count", f.KitchenDuctCount);
    io.fixed(u"Kitchen-Duct-Fans-Specific-Power", f.KitchenDuctPower, 3);
    io.integer(u"Non-Kitchen-Duct-Fans-Count", f.OtherDuctCount);
    io.fixed(u"Non-Kitchen-Duct-Fans-Specific-Power", f.OtherDuctPower, 3);
    io.integer(u"Kitchen-Wall-Fans-Count", f.KitchenWallCount);
    io.fixed(u"Kitchen-Wall-Fans-Specific-Power", f.KitchenWallPower, 3);
    io.integer(u"Non-Kitchen-Wall-Fans-Count", f.OtherWallCount);
    io.fixed(u"Non-Kitchen-Wall-Fans-Specific-Power", f.OtherWallPower, 3);
}

// "PV-Array" (schema 17, and the flue-gas heat recovery's photovoltaic module): the peak power
// and, only for an array with power, its orientation (a compass code, "ND" for a horizontal
// array, empty for a direction not known), pitch, overshading and meter connection; Northern
// Ireland's SAP 2009 documents leave the pitch and the connection out.
struct SapPvArrayFields {
    double PeakPower = 0; // kWp
    std::optional<QString> Orientation;
    std::optional<int> Pitch;
    std::optional<int> Overshading;
    std::optional<int> Connection;
    bool operator==(const SapPvArrayFields&) const = default;
};

template <class Io, class Fields> void TransferSapPvArray(Io& io, Fields& f) {
    io.group(u"PV-Array", [&] {
        io.fixed(u"Peak-Power", f.PeakPower, 2);
        if (io.has(u"Orientation", f.Orientation.has_value()))
            io.text(u"Orientation", f.Orientation.value(), XmlTrim::Yes);
        if (io.has(u"Pitch", f.Pitch.has_value()))
            io.integer(u"Pitch", f.Pitch.value());
        if (io.has(u"Overshading", f.Overshading.has_value()))
            io.integer(u"Overshading", f.Overshading.value());
        if (io.has(u"PV-Connection", f.Connection.has_value()))
            io.integer(u"PV-Connection", f.Connection.value());
    });
}

// "Community-Heat-Source" (schema 17 and HQM): the kind's code, the empty description, the heat
// fraction, the fuel code and the heat efficiency; CHP adds its power efficiency.
struct SapCommunityHeatSourceFields {
    int HeatSourceType = 0;
    double HeatFraction = 0;
    int FuelType = 0;
    double HeatEfficiency = 0;
    std::optional<double> PowerEfficiency;
    bool operator==(const SapCommunityHeatSourceFields&) const = default;
};

template <class Io, class Fields> void TransferSapCommunityHeatSource(Io& io, Fields& f) {
    io.group(u"Community-Heat-Source", [&] {
        io.integer(u"Heat-Source-Type", f.HeatSourceType);
        io.empty(u"Description");
        io.fixed(u"Heat-Fraction", f.HeatFraction, 2);
        io.integer(u"Fuel-Type", f.FuelType);
        io.fixed(u"Heat-Efficiency", f.HeatEfficiency, 2);
        if (io.has(u"Power-Efficiency", f.PowerEfficiency.has_value()))
            io.fixed(u"Power-Efficiency", f.PowerEfficiency.value(), 2);
    });
}

// "Community-Heat-Source" of schema 15: the kind's code, the heat fraction, the fuel code and the
// efficiency; CHP adds its heat-to-power ratio.
struct SapCommunityHeatSource15Fields {
    int HeatSourceType = 0;
    double HeatFraction = 0;
    int FuelType = 0;
    double Efficiency = 0;
    std::optional<double> HeatToPowerRatio;
    bool operator==(const SapCommunityHeatSource15Fields&) const = default;
};

template <class Io, class Fields> void TransferSapCommunityHeatSource15(Io& io, Fields& f) {
    io.group(u"Community-Heat-Source", [&] {
        io.integer(u"Heat-Source-Type", f.HeatSourceType);
        io.fixed(u"Heat-Fraction", f.HeatFraction, 2);
        io.integer(u"Fuel-Type", f.FuelType);
        io.fixed(u"Efficiency", f.Efficiency, 2);
        if (io.has(u"CHP-Heat-To-Power-Ratio", f.HeatToPowerRatio.has_value()))
            io.fixed(u"CHP-Heat-To-Power-Ratio", f.HeatToPowerRatio.value(), 2);
    });
}

// "Solar-Heating-Details" (schema 17 and HQM): the collector and its store; the zero-loss
// efficiency (percent) and the two heat loss coefficients only when above 0, the linear one with
// 27 decimals (every digit the real holds, without padding zeros), so that it reads back the same.
struct SapSolarHeatingDetailsFields {
    double ApertureArea = 0;
    int CollectorType = 1;
    int CollectorDataSource = 1;
    std::optional<double> ZeroLossEfficiency;
    std::optional<double> LinearHeatLossCoefficient;
    std::optional<double> SecondOrderHeatLossCoefficient;
    int Orientation = 1;
    int Pitch = 0;
    int Overshading = 4;
    bool HasSolarPoweredPump = false;
    bool IsCombinedCylinder = true;
    double StoreVolume = 0;
    int ShowerTypes = 0;
    bool operator==(const SapSolarHeatingDetailsFields&) const = default;
};

template <class Io, class Fields> void TransferSapSolarHeatingDetails(Io& io, Fields& f) {
    io.group(u"Solar-Heating-Details", [&] {
        io.fixed(u"Solar-Panel-Aperture-Area", f.ApertureArea, 2);
        io.integer(u"Solar-Panel-Collector-Type", f.CollectorType);
        io.integer(u"Solar-Panel-Collector-Data-Source", f.CollectorDataSource);
        if (io.has(u"Solar-Panel-Collector-Zero-Loss-Efficiency", f.ZeroLossEfficiency.has_value()))
            io.fixed(u"Solar-Panel-Collector-Zero-Loss-Efficiency", f.ZeroLossEfficiency.value(),
                     1);
        if (io.has(u"Solar-Panel-Collector-Linear-Heat-Loss-Coefficient",
                   f.LinearHeatLossCoefficient.has_value()))
            io.fixed(u"Solar-Panel-Collector-Linear-Heat-Loss-Coefficient",
                     f.LinearHeatLossCoefficient.value(), 27);
        if (io.has(u"Solar-Panel-Collector-Second-Order-Heat-Loss-Coefficient",
                   f.SecondOrderHeatLossCoefficient.has_value()))
            io.fixed(u"Solar-Panel-Collector-Second-Order-Heat-Loss-Coefficient",
                     f.SecondOrderHeatLossCoefficient.value(), 5);
        io.integer(u"Solar-Panel-Collector-Orientation", f.Orientation);
        io.integer(u"Solar-Panel-Collector-Pitch", f.Pitch);
        io.integer(u"Solar-Panel-Collector-Overshading", f.Overshading);
        io.text(u"Has-Solar-Powered-Pump", BoolToLowerText(f.HasSolarPoweredPump));
        io.text(u"Is-Solar-Store-Combined-Cylinder", BoolToLowerText(f.IsCombinedCylinder));
        io.fixed(u"Solar-Store-Volume", f.StoreVolume, 2);
        io.integer(u"Shower-Types", f.ShowerTypes);
    });
}

// The mixer showers of one waste-water heat recovery system: with a bath, without one.
struct SapWwhrsShowerFields {
    int WithBath = 0;
    int WithoutBath = 0;
    bool operator==(const SapWwhrsShowerFields&) const = default;
};

// "Instantaneous-WWHRS" (schema 17 and HQM): the instantaneous systems in order (system 1, then
// system 2), numbered from 1 as they are written, so that system 2 alone is number 1.
struct SapInstantaneousWwhrsFields {
    struct System {
        int Index = 0;
        SapWwhrsShowerFields Showers;
        bool operator==(const System&) const = default;
    };
    std::vector<System> Systems;
    int RoomsWithBathOrShower = 0;
    bool operator==(const SapInstantaneousWwhrsFields&) const = default;
};

template <class Io, class Fields> void TransferSapInstantaneousWwhrs(Io& io, Fields& f) {
    io.group(u"Instantaneous-WWHRS", [&] {
        for (std::size_t i = 0; i < f.Systems.size(); ++i)
            io.integer(QStringLiteral("WWHRS-Index-Number%1").arg(i + 1), f.Systems[i].Index);
        io.integer(u"Rooms-With-Bath-And-Or-Shower", f.RoomsWithBathOrShower);
        for (std::size_t i = 0; i < f.Systems.size(); ++i) {
            io.integer(QStringLiteral("Mixer-Showers-With-System%1-With-Bath").arg(i + 1),
                       f.Systems[i].Showers.WithBath);
            io.integer(QStringLiteral("Mixer-Showers-With-System%1-Without-Bath").arg(i + 1),
                       f.Systems[i].Showers.WithoutBath);
        }
    });
}

// "Storage-WWHRS" (schema 17 and HQM): each storage system's index number with the dwelling's
// showers and baths and its store.
struct SapStorageWwhrsFields {
    std::vector<int> Indexes;
    int TotalShowersAndBaths = 0;
    int BathsAndShowersToWwhrs = 0;
    double StoreVolume = 0;
    bool operator==(const SapStorageWwhrsFields&) const = default;
};

template <class Io, class Fields> void TransferSapStorageWwhrs(Io& io, Fields& f) {
    io.group(u"Storage-WWHRS", [&] {
        for (const int index : f.Indexes) {
            io.integer(u"WWHRS-Index-Number", index);
            io.integer(u"Total-Showers-And-Baths", f.TotalShowersAndBaths);
            io.integer(u"Baths-And-Showers-To-WWHRS", f.BathsAndShowersToWwhrs);
            io.fixed(u"WWHRS-Store-Volume", f.StoreVolume, 2);
        }
    });
}

// The flat waste-water heat recovery elements (schema 15, and the Northern Ireland SAP-Report):
// "Has-WWHRS" and, with recovery, both systems' index numbers (the SAP-Report's system without
// its record has none), the rooms and the two systems' mixer showers.
struct SapFlatWwhrsFields {
    bool HasWwhrs = false;
    std::optional<int> Index1;
    std::optional<int> Index2;
    int RoomsWithBathOrShower = 0;
    SapWwhrsShowerFields System1;
    SapWwhrsShowerFields System2;
    bool operator==(const SapFlatWwhrsFields&) const = default;
};

template <class Io, class Fields> void TransferSapFlatWwhrs(Io& io, Fields& f) {
    io.text(u"Has-WWHRS", BoolToLowerText(f.HasWwhrs));
    if (!f.HasWwhrs)
        return;
    if (io.has(u"WWHRS-Index-Number1", f.Index1.has_value()))
        io.integer(u"WWHRS-Index-Number1", f.Index1.value());
    if (io.has(u"WWHRS-Index-Number2", f.Index2.has_value()))
        io.integer(u"WWHRS-Index-Number2", f.Index2.value());
    io.integer(u"Rooms-With-Bath-And-Or-Shower", f.RoomsWithBathOrShower);
    io.integer(u"Mixer-Showers-With-System1-With-Bath", f.System1.WithBath);
    io.integer(u"Mixer-Showers-With-System1-Without-Bath", f.System1.WithoutBath);
    io.integer(u"Mixer-Showers-With-System2-With-Bath", f.System2.WithBath);
    io.integer(u"Mixer-Showers-With-System2-Without-Bath", f.System2.WithoutBath);
}
