#pragma once

#include "core/CommonTypes.h"
#include "sapmodel/SapEnumerations.h"
#include "uvalue/model/UvalueTypes.h"
#include "uvalue/projectfile/ProjectFileLines.h"
#include "uvalue/projectfile/ProjectRecordIo.h"

#include <QString>

#include <type_traits>

// The fields of the fabric element and opening records of the dwelling sections of the project
// file, each record described once in file order for both directions
// (uvalue/projectfile/ProjectRecordIo.h). "From version V" fields sit behind io.from(V); io.absent
// gives older files' values. What the reader repairs in the values read (solid doors, sizes that do
// not match the area, glazing types no opening has) follows the description in
// ElementRecordReader.cpp.

// An element as its record holds it: the values it is created with, and the number of opening
// records that follow it.
struct ElementRecord {
    ElementTypes ElementType = ElementTypes::id_UndefinedElementType;
    double Uvalue = 0; // getUvalue: 0 for the kinds that lose no heat
    double Area = 0;   // as entered, gross or net
    QString Description;
    double ThermalResOfUnheatedSpace = 0;
    double Perimeter = 0;
    double CostPer = 0;
    QString UvalueFileName;
    int DateStamp = 0;
    int OpeningCount = 0;
    int SortFall_id = -1;
    bool CurtainWall = false;
    QString ElementHeatCapConstruction;
    double HeatCap = 0;
    int PartyWallTypeID = 0;
    int RelativeStory = 0;
    QString GUID;
    QString LinkedGUID;
};

template <class Io, class Record> void TransferElementRecord(Io& io, Record& r) {
    io.enumeration(r.ElementType);
    io.reals(r.Uvalue, r.Area);
    io.textBlock(r.Description);
    if (io.from(4))
        io.real(r.ThermalResOfUnheatedSpace);
    else
        io.absent(r.ThermalResOfUnheatedSpace, 0.0);
    io.reals(r.Perimeter, r.CostPer);
    io.text(r.UvalueFileName);
    io.integer(r.DateStamp);
    io.count(r.OpeningCount);
    if (io.from(15))
        io.integer(r.SortFall_id);
    else
        io.absent(r.SortFall_id, -1);
    if (io.from(22))
        io.boolean(r.CurtainWall);
    else
        io.absent(r.CurtainWall, false);
    if (io.from(28)) {
        io.text(r.ElementHeatCapConstruction);
        io.real(r.HeatCap);
    } else {
        io.absent(r.ElementHeatCapConstruction, QString());
        io.absent(r.HeatCap, 0.0);
    }
    if (io.from(29))
        io.integer(r.PartyWallTypeID);
    else
        io.absent(r.PartyWallTypeID, 0);
    if (io.from(31))
        io.integer(r.RelativeStory);
    else
        io.absent(r.RelativeStory, 0);
    // Without a GUID the element is given a new one when it is created.
    if (io.from(32)) {
        io.texts(r.GUID, r.LinkedGUID);
    } else {
        io.absent(r.GUID, QString());
        io.absent(r.LinkedGUID, QString());
    }
}

// The lines that begin the opening records of both generations: glazing type, U-value, area,
// orientation, frame, gap (with its own text for an "other" gap), description, U-value factor,
// cost and size. Glass and Facing are the generation's types of the glazing and orientation.
template <class Glass, class Facing> struct OpeningRecordHead {
    Glass GlassType{};
    double Uvalue = 0;
    double Area = 0;
    Facing Orientation{};
    NewSAPWindowFrames Frame = NewSAPWindowFrames::id_UndefinedWindowFrame;
    GlassSpaces AirGapCode = GlassSpaces::id_UndefinedGlasSpace;
    QString AirGapDescription; // only stored for an "other" gap
    QString Description;
    double UvalueFactor = 0;
    double CostPer = 0;
    int WindowSize = 0;
    int NumberOff = 0; // written, not read back
    int mmHeight = 0;
    int mmWidth = 0;
};

template <class Io, class Head>
void TransferOpeningRecordHead(Io& io, Head& r, TextBlockLines DescriptionLines) {
    if constexpr (std::is_same_v<std::remove_const_t<decltype(r.GlassType)>, int>)
        io.integer(r.GlassType);
    else
        io.enumeration(r.GlassType);
    io.reals(r.Uvalue, r.Area);
    io.enumeration(r.Orientation);
    io.enumeration(r.Frame);
    io.enumeration(r.AirGapCode);
    if (r.AirGapCode == GlassSpaces::id_OtherGlassSpace)
        io.text(r.AirGapDescription);
    io.textBlock(r.Description, DescriptionLines);
    io.reals(r.UvalueFactor, r.CostPer);
    io.integers(r.WindowSize, r.NumberOff, r.mmHeight, r.mmWidth);
}

// A window, door or rooflight of a SAP 2005 or SAP 2009/2012 dwelling as its record holds it,
// its orientation the side of the dwelling it faces. The glazing type is kept as the integer
// stored, since a record of a type outside the enumeration is read and dropped.
struct GlassElementV98Record : OpeningRecordHead<int, NewBuildingOrientations> {
    int Overshading = 0;
    SourcesOfGlassUvalue SourceOfGlassUvalue = SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
    bool UseUserdefinedFrameFactor = false;
    double BFRC_GWindow = 0;
    double UserdefinedFrameFactor = 0;
    double RooflightPitch = 0;
    WindowRooflightDoorElements WindowRooflightDoorElement =
        WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement;
    int mmOverhangDepth = 0;
    int OverheatingBlindsCurtainsAndShutters = 0;
    double OverheatingFractionOfDaylightHoursClosed = 1;
    int mmOverhangWidth = 0;
    int SortFall_id = 0;
};

// The overshading class, written as an integer and read as any number, rounded to the nearest
// whole number (halves to even).
int RoundedOvershading(double Value);

template <class Io, class Record> void TransferGlassElementV98Record(Io& io, Record& r) {
    TransferOpeningRecordHead(io, r, TextBlockLines::TrimFollowing);
    if constexpr (Io::Reading) {
        double overshading = 0;
        io.real(overshading);
        r.Overshading = RoundedOvershading(overshading);
    } else {
        io.integer(r.Overshading);
    }
    if (io.from(12)) {
        io.enumeration(r.SourceOfGlassUvalue);
        io.reserved(5, QStringLiteral("TRUE"));
        io.boolean(r.UseUserdefinedFrameFactor);
        io.reserved(4, QStringLiteral("FALSE"));
        io.reserved(5, QStringLiteral("1"));
        io.reals(r.BFRC_GWindow, r.UserdefinedFrameFactor, r.RooflightPitch);
        io.reserved(2, FormatProjectReal(0));
        io.reserved(5, QStringLiteral("string"));
    } else if constexpr (Io::Reading) {
        // Whether the U-value came from the table, as a Boolean of any letter case.
        QString fromTable;
        io.text(fromTable);
        r.SourceOfGlassUvalue =
            fromTable.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0
                ? SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue
                : SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
        io.absent(r.UseUserdefinedFrameFactor, false);
        io.absent(r.BFRC_GWindow, 0.0);
        io.absent(r.UserdefinedFrameFactor, 0.0);
        io.absent(r.RooflightPitch, 0.0);
    }
    io.enumeration(r.WindowRooflightDoorElement);
    if (io.from(16)) {
        io.integers(r.mmOverhangDepth, r.OverheatingBlindsCurtainsAndShutters);
        io.real(r.OverheatingFractionOfDaylightHoursClosed);
        io.integers(r.mmOverhangWidth, r.SortFall_id);
        io.reserved(3, QStringLiteral("0"));
    } else {
        io.absent(r.mmOverhangDepth, 0);
        io.absent(r.OverheatingBlindsCurtainsAndShutters, 0);
        io.absent(r.OverheatingFractionOfDaylightHoursClosed, 1.0);
        io.absent(r.mmOverhangWidth, 0);
        io.absent(r.SortFall_id, 0);
    }
}

// A window, door or rooflight of a SAP 9.70 dwelling as its record holds it (no version gates),
// its orientation a compass orientation.
struct GlassElementOldRecord : OpeningRecordHead<GlassElementTypesNew, Orientations> {
    double GlassSolarAccessFactor = 0;
    bool ManuDeclaredGlassUvalue = false;
    WindowRooflightDoorElements WindowRooflightDoorElement =
        WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement;
};

template <class Io, class Record> void TransferGlassElementOldRecord(Io& io, Record& r) {
    TransferOpeningRecordHead(io, r, TextBlockLines::AsWritten);
    io.real(r.GlassSolarAccessFactor);
    io.boolean(r.ManuDeclaredGlassUvalue);
    io.enumeration(r.WindowRooflightDoorElement);
}
