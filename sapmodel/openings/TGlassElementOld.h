#pragma once

#include "core/CommonTypes.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

// A window, door or rooflight of the SAP 9.70 dwelling: a compass orientation, an entered solar
// access factor, and the solar flux of the fixed SAP 9.70 tables. The flux depends on the
// country of the dwelling being calculated, which the worksheet passes in.
//
// The value is copied by assignment and compared with ==.
class TGlassElementOld {
public:
    TGlassElementOld() = default;
    // The arguments in the order of the project file's opening record.
    TGlassElementOld(GlassElementTypesNew NewElementType, double NewUvalue, double NewArea,
                     double NewUvalueFactor, Orientations NewOrientation,
                     NewSAPWindowFrames NewFrame, GlassSpaces NewAirGapCode,
                     const QString& NewDescription, const QString& NewAirGapDescription,
                     double NewCostPer, int NewWindowSize, int NewWindowWidth, int NewWindowHeight,
                     double NewGlassSolarAccessFactor, bool NewManuDeclaredGlassUvalue,
                     WindowRooflightDoorElements NewWindowRooflightDoorElement);

    // Plain accessors.
    void SetGlassUvalue(double Value) { Uvalue = Value; }
    double getGlassUvalue() const { return Uvalue; }
    void SetGlassArea(double Value) { Area = Value; }
    double getGlassArea() const { return Area; }
    void SetGlassUvalueFactor(double Value) { UvalueFactor = Value; }
    double getGlassUvalueFactor() const { return UvalueFactor; }
    void SetAirGapCode(GlassSpaces Value) { AirGapCode = Value; }
    GlassSpaces getAirGapCode() const { return AirGapCode; }
    void SetAirGapDescription(const QString& Value) { AirGapDescription = Value; }
    void ChangeAirGapDescription(const QString& Value) { AirGapDescription = Value; }
    void ChangeDescription(const QString& Value) { Description = Value; }
    void SetGlassSolarAccessFactor(double Value) { GlassSolarAccessFactor = Value; }
    double getGlassSolarAccessFactor() const { return GlassSolarAccessFactor; }
    void SetManuDeclaredGlassUvalue(bool Value) { ManuDeclaredGlassUvalue = Value; }
    bool getManuDeclaredGlassUvalue() const { return ManuDeclaredGlassUvalue; }
    void setWindowWidth(int Value) { mmWide = Value; }
    int getWindowWidth() const { return mmWide; }
    void setWindowHeight(int Value) { mmHeigh = Value; }
    int getWindowHeight() const { return mmHeigh; }
    void setStdWindowSize(int Value) { WindowSize = Value; }
    int getStdWindowSize() const { return WindowSize; }
    WindowRooflightDoorElements getWindowRooflightDoorElement() const {
        return WindowRooflightDoorElement;
    }

    // Uvalue x Area.
    double getGlassUA() const;
    // Uvalue x UvalueFactor.
    double getGlassFactoredUvalue() const;
    // Uvalue x UvalueFactor x Area.
    double getGlassFactoredUA() const;
    // Area x CostPer.
    double getTotalCost() const;
    // "n/a", "6mm", "12mm", the own text for "other", "16mm".
    QString getAirGapDescription() const;
    // Empty for an undefined glazing type; else " - " when AddDash and the glazing type name.
    QString getzGlassElementName(bool AddDash) const;
    // Name of the opening kind ("Window", "Solid door", ...).
    QString getGlassElementTypeName() const;
    // Notional opening row: 12 for a rooflight at 70 degrees or less, 10 for metal frames, else 11.
    int GetPropNotiNum() const;
    // Solar flux (W/m2) through the glazing and its frame, from the table of Country (the Republic
    // of Ireland and Jersey have their own, every other country the main table), times 0 for a
    // solid door and 0.5 for a half glazed door. 0 for an undefined orientation and for glazing
    // types after the thirteenth. A rooflight at 70 degrees or less takes the north value facing
    // north and the horizontal value otherwise.
    double getFlux(Countries Country) const;
    // getFlux x Area (W).
    double getGains(Countries Country) const;

    bool operator==(const TGlassElementOld&) const = default;

    GlassElementTypesNew NewGlassElementType =
        GlassElementTypesNew::id_NewzUndefinedGlassElementType;
    WindowRooflightDoorElements WindowRooflightDoorElement =
        WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement;
    Orientations Orientation = Orientations::id_UndefinedOrientation;
    NewSAPWindowFrames Frame = NewSAPWindowFrames::id_UndefinedWindowFrame;
    QString Description;

private:
    double Uvalue = 0;
    double Area = 0;
    double UvalueFactor = 0;
    GlassSpaces AirGapCode = GlassSpaces::id_UndefinedGlasSpace;
    QString AirGapDescription;
    int mmHeigh = 0;
    int mmWide = 0;
    int WindowSize = 0;
    bool ManuDeclaredGlassUvalue = false;
    double GlassSolarAccessFactor = 0;

public:
    double CostPer = 0;
    int NumberOff = 0;
};
