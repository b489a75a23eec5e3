#pragma once

#include "epc/xml/XmlFieldIo.h"

#include <QString>

#include <optional>

// The element groups of the SAP data that the schema 14 and schema 15 documents share ("SAP05-Data"
// and "SAP09-Data"), each described once over an XML io (epc/xml/XmlFieldIo.h) with a fields
// struct that holds the values as the document writes them. Optional elements are optionals: left
// out when empty.

// "SAP-Opening": one opening of an element.
struct SapOpeningFields {
    QString Name;
    QString Type;
    QString Location;
    int Orientation = 0;
    double Width = 0;
    double Height = 0;
    bool operator==(const SapOpeningFields&) const = default;
};

template <class Io, class Fields> void TransferSapOpening(Io& io, Fields& f) {
    io.group(u"SAP-Opening", [&] {
        io.text(u"Name", f.Name);
        io.text(u"Type", f.Type);
        io.text(u"Location", f.Location);
        io.integer(u"Orientation", f.Orientation);
        io.fixed(u"Width", f.Width, 2);
        io.fixed(u"Height", f.Height, 2);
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
        io.text(u"Name", f.Name);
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
