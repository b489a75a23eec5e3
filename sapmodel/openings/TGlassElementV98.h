#pragma once

#include "core/CommonTypes.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

class TTable171PostcodeRegion2012;

// A window, door or rooflight of a SAP 2005 or SAP 2009/2012 dwelling: what the user entered
// about the opening, and every opening-level factor, flux and gain of the worksheets.
//
// The opening holds its side relative to the dwelling's front (FaceOfBuilding). Every operation
// that needs its compass orientation takes the front orientation of the dwelling being
// calculated (BuildingFaces), and the operations with a country rule take that dwelling's country
// and SAP version: the worksheet passes them from the dwelling it runs, so group totals and
// sub-dwelling runs never borrow another dwelling's front or country.
//
// The value is copied by assignment and compared with ==.
class TGlassElementV98 {
public:
    TGlassElementV98() = default;
    // The arguments in the order of the project file's opening record.
    TGlassElementV98(GlassElementTypesNew NewElementType, double NewUvalue, double NewArea,
                     double NewUvalueFactor, NewBuildingOrientations NewOrientation,
                     NewSAPWindowFrames NewFrame, GlassSpaces NewAirGapCode,
                     const QString& NewDescription, const QString& NewAirGapDescription,
                     double NewCostPer, int NewWindowSize, int NewWindowWidth, int NewWindowHeight,
                     int NewOvershading, SourcesOfGlassUvalue NewSourceOfGlassUvalue,
                     WindowRooflightDoorElements NewWindowRooflightDoorElement,
                     double NewBFRC_GWindow, int NewmmOverhangDepth, int NewmmOverhangWidth,
                     int NewOverheatingBlindsCurtainsAndShutters,
                     double NewOverheatingFractionOfDaylightHoursClosed, int NewSortFall_id,
                     bool NewUseUserdefinedFrameFactor, double NewUserdefinedFrameFactor,
                     double NewRooflightPitch);

    // Plain accessors.
    void SetGlassUvalue(double Value) { Uvalue = Value; }
    void SetGlassArea(double Value) { Area = Value; }
    void SetGlassUvalueFactor(double Value) { UvalueFactor = Value; }
    double getGlassUvalueFactor() const { return UvalueFactor; }
    double getGlassArea() const { return Area; }
    void SetAirGapCode(GlassSpaces Value) { AirGapCode = Value; }
    GlassSpaces getAirGapCode() const { return AirGapCode; }
    void SetSourceOfGlassUvalue(SourcesOfGlassUvalue Value) { SourceOfGlassUvalue = Value; }
    SourcesOfGlassUvalue getSourceOfGlassUvalue() const { return SourceOfGlassUvalue; }
    void SetAirGapDescription(const QString& Value) { AirGapDescription = Value; }
    void ChangeAirGapDescription(const QString& Value) { AirGapDescription = Value; }
    void ChangeDescription(const QString& Value) { Description = Value; }
    void setWindowWidth(int Value) { mmWide = Value; }
    void setWindowHeight(int Value) { zmmHeigh = Value; }
    void setStdWindowSize(int Value) { WindowSize = Value; }
    int getStdWindowSize() const { return WindowSize; }
    WindowRooflightDoorElements getWindowRooflightDoorElement() const {
        return WindowRooflightDoorElement;
    }

    // The U-value as entered; with ReturnEffective, for a window or rooflight, the effective
    // U-value with a curtain allowance: 1 / (1/U + 0.04).
    double GetGlassUvalue(bool ReturnEffective) const;
    // GetGlassUvalue x Area.
    double getGlassUA(bool ReturnEffective) const;
    // GetGlassUvalue x UvalueFactor.
    double getGlassFactoredUvalue(bool ReturnEffective) const;
    // GetGlassUvalue x UvalueFactor x Area.
    double getGlassFactoredUA(bool ReturnEffective) const;
    // Area x CostPer.
    double getTotalCost() const;
    // mmWide; when it is 0 and the flag is set, the area in m2 x 1000 for an area above 0 (with
    // the height's fallback of 1000 mm, a strip 1 m high of the opening's area).
    int getmmWindowWidth(bool ReturnSqrRootOfAreaIfZero) const;
    // The height in mm; when it is 0 and the flag is set, 1000 for an area of 0 or more.
    int getmmWindowHeight(bool ReturnSqrRootOfAreaIfZero) const;
    // "n/a", "6mm", "12mm", the own text for "other", "16mm".
    QString getAirGapDescription() const;
    // Name of the opening kind ("Window", "Solid door", ...).
    QString getGlassElementTypeName() const;
    // Compass name of the opening against the front orientation BuildingFaces.
    QString getGlassElementCompasPointFaces(Orientations BuildingFaces) const;
    // Empty for an undefined glazing type; else " - " when AddDash, the glazing type name, and
    // " (<compass name>)" against BuildingFaces when AddOrientation.
    QString getzGlassElementName(bool AddDash, bool AddOrientation,
                                 Orientations BuildingFaces) const;
    // Worksheet box of the opening: "26" for doors, "27" for every other kind.
    QString getBoxNumber() const;
    // SAP 2005 checklist key feature: the U-value below 1.8.
    bool IsChecklistKeyFeature() const;
    // SAP 2009/2012 checklist key feature: the U-value below 1.5; for version 992 below 1.4 in
    // Wales and 1.2 elsewhere.
    bool IsChecklistKeyFeature99(int SAPVersion, Countries Country) const;
    // Argon-filled glazing in an opening that is neither undefined nor a solid door.
    bool getIsArgonFilled() const;
    // Lodgement frame code: Frame when 1 to 8, else 1.
    int getXMLFrameTypeCode() const;
    // Lodgement glazing code by opening kind, glazing type and source of the U-value.
    int getXMLGlazingTypeCodez() const;
    // Notional opening row: 12 for a rooflight at 70 degrees or less, 10 for metal frames, else 11.
    int GetPropNotiNum() const;

    // Solar (g) or light transmittance of the glazing (Table 6b); a declared g-value above 0 of
    // a manufacturer or BFRC source replaces the table's g.
    double getTransmittanceFactors(TransmittanceTypes TransmittanceTypeRequired) const;
    // Frame factor (Table 6c): the user's factor when set and above 0; else the frame table
    // (-1 for an undefined frame), 1 for the solar factor of BFRC data, 1 in a curtain wall
    // outside the target run (for SAP 2009/2012 only the light factor), 0.7 for the light factor
    // of BFRC data.
    double getFrameFactor(TransmittanceTypes TransmittanceTypeRequired, bool ParentIsCurtainWall,
                          V98SAPTypes V98SAPType, bool isV990) const;
    // 1 for BFRC data (its g already allows for the glazing's dirt), else 0.9.
    double getZeroPointNineValue() const;
    // Solar, light or summer access factor of the overshading class (Table 6d); 1 for
    // rooflights, -1 for an unknown class. "Very little" counts as "average" for the DER of
    // version 9.81 (not for rooflights), and every class does for the ratings run of a SAP 2009
    // or 2012 dwelling (version 990 or 991) in Scotland, the country and version of the dwelling
    // being calculated.
    double getGlassSolarAccessFactorV98(GlassSolarAccessFactorTypes GlassSolarAccessFactorType,
                                        bool isSAP981, bool forDER, V98SAPTypes V98SAPType,
                                        Countries Country, int SAPVersion) const;
    // Overhang depth over the window height (0 without a height).
    double getOverhangDepthOverH() const;
    // "None", "Overhang twice as wide as window" or "Overhang width less than twice window".
    QString getOverhangTypeStr() const;
    // Overhang shading factor (Table P3), interpolated in depth/height for the compass orientation
    // against BuildingFaces; 1 without an overhang.
    double getZoverhangs(Orientations BuildingFaces) const;
    // Shading factor of the blinds for the fraction of daylight hours closed (Table P2); a
    // fraction above 1 is a percentage.
    double getZblinds() const;
    // Summer shading (overhang + summer access - 1) x blinds, never below 0.1 x blinds.
    double getZsummer(bool isSAP981, bool forDER, V98SAPTypes V98SAPType,
                      Orientations BuildingFaces, Countries Country, int SAPVersion) const;

    // SAP 2005 solar flux (W/m2) of the heating or the summer season.
    double GetFlux(FluxSeasons SeasonToReturn, Orientations BuildingFaces) const;
    // SAP 2005 solar gain (W) of the heating season.
    double GetGains(bool IsCurtainWall, V98SAPTypes V98SAPType, Orientations BuildingFaces) const;

    // SAP 2009/2012 solar flux (W/m2) on the opening in a month 1-12 of a season. RegionalClimate
    // (the run's switch) gives the heating season of versions before 992 the region's latitude
    // and radiation; the cooling season always takes the region's.
    double getFluxV99(FluxSeasons SeasonToReturn, int Month, int LocationInCountry,
                      Orientations BuildingFaces, int SAPVersion, V98SAPTypes V98SAPType,
                      const TTable171PostcodeRegion2012* ATable171PostcodeRegion2012,
                      bool RegionalClimate) const;
    // Flux x Area x g x frame factor (W).
    double GetGainsV99(bool IsCurtainWall, V98SAPTypes V98SAPType, int Month, int LocationInCountry,
                       FluxSeasons FluxSeason, Orientations BuildingFaces, int SAPVersion,
                       const TTable171PostcodeRegion2012* ATable171PostcodeRegion2012,
                       bool RegionalClimate) const;
    // GetGainsV99 x access factor x 0.9 (1 for BFRC data): the opening's share of box (83).
    double GetMonthTotalGainsV99(bool IsCurtainWall, bool isForDER, V98SAPTypes V98SAPType,
                                 int Month, int LocationInCountry, FluxSeasons FluxSeason,
                                 Orientations BuildingFaces, int SAPVersion,
                                 const TTable171PostcodeRegion2012* ATable171PostcodeRegion2012,
                                 GlassSolarAccessFactorTypes GlassSolarAccessFactorTypeToGet,
                                 Countries Country, bool RegionalClimate) const;
    // The factors of GetMonthTotalGainsV99 that are the same in every month: the worksheet
    // works them out once per opening and run, and the flux once per place (OpeningFluxes).
    struct SolarGainFactors {
        double Transmittance = 0; // g
        double Frame = 0;
        double Access = 0;
        double Dirt = 0; // getZeroPointNineValue
    };
    SolarGainFactors
    getSolarGainFactorsV99(bool IsCurtainWall, bool isForDER, V98SAPTypes V98SAPType,
                           GlassSolarAccessFactorTypes GlassSolarAccessFactorTypeToGet,
                           Countries Country, int SAPVersion) const;
    // GetMonthTotalGainsV99 of the month's flux on the opening (getFluxV99) and its factors:
    // the same products in the same order, so the same bits.
    double MonthTotalGainsV99(double Flux, const SolarGainFactors& Factors) const {
        // GetGainsV99 x access factor x 0.9, left to right.
        return Flux * Area * Factors.Transmittance * Factors.Frame * Factors.Access * Factors.Dirt;
    }
    // The factors of getGSummerSolar of SAP 2009/2012 (isSAP990) that are the same in every
    // month.
    struct SummerSolarFactors {
        double Dirt = 0;
        double Transmittance = 0;
        double Frame = 0;
        double Zsummer = 0;
    };
    SummerSolarFactors getSummerSolarFactorsV99(bool isSAP981, bool IsCurtainWall,
                                                V98SAPTypes V98SAPType, Orientations BuildingFaces,
                                                Countries Country, int SAPVersion) const;
    // getGSummerSolar of SAP 2009/2012 of the month's cooling flux on the opening and its
    // factors.
    double SummerSolarV99(double CoolingFlux, const SummerSolarFactors& Factors) const {
        return Area * Factors.Dirt * CoolingFlux * Factors.Transmittance * Factors.Frame *
               Factors.Zsummer;
    }
    // Summer solar gain (W) of the overheating check: the cooling flux of SAP 2009/2012 with
    // isSAP990, else the SAP 2005 summer flux.
    double getGSummerSolar(bool isSAP981, bool isSAP990, bool IsCurtainWall, V98SAPTypes V98SAPType,
                           int Month, int LocationInCountry, Orientations BuildingFaces,
                           int SAPVersion,
                           const TTable171PostcodeRegion2012* ATable171PostcodeRegion2012,
                           Countries Country) const;

    bool operator==(const TGlassElementV98&) const = default;

    QString QuorvRoomID;
    QString QuorvAdjCondition;
    QString QuorvElementID;
    double zQuorvAzimuth = 0;
    double QuorvSlope = 0;
    GlassElementTypesNew NewGlassElementType =
        GlassElementTypesNew::id_NewzUndefinedGlassElementType;
    WindowRooflightDoorElements WindowRooflightDoorElement =
        WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement;
    NewBuildingOrientations FaceOfBuilding =
        NewBuildingOrientations::id_UndefinedNewBuildingOrientation;
    NewSAPWindowFrames Frame = NewSAPWindowFrames::id_UndefinedWindowFrame;
    QString Description;

private:
    double Uvalue = 0;
    double Area = 0;
    double UvalueFactor = 0;
    GlassSpaces AirGapCode = GlassSpaces::id_UndefinedGlasSpace;
    QString AirGapDescription;
    int zmmHeigh = 0;
    int mmWide = 0;
    int WindowSize = 0;
    SourcesOfGlassUvalue SourceOfGlassUvalue = SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;

public:
    double BFRC_GWindow = 0;
    int mmOverhangDepth = 0;
    int mmOverhangWidth = 0;
    int OverheatingBlindsCurtainsAndShutters = 0;
    double OverheatingFractionOfDaylightHoursClosed = 0;
    int Overshading = 0;
    double CostPer = 0;
    int NumberOff = 0;
    int SortFall_id = 0;
    bool MarkedForDeletion = false;
    bool UseUserdefinedFrameFactor = false;
    double UserdefinedFrameFactor = 0;
    double RooflightPitch = 0;

private:
    // Compass orientation against the front orientation.
    Orientations compass(Orientations BuildingFaces) const;
    // 0 for solid and half glazed doors, else 1.
    double doorFactor() const;
    // Inclined-surface factor R of Appendix U for latitude L, month, pitch and orientation.
    static double inclinedSurfaceFactor(double L, int Month, double Pitch, Orientations Compass);
};
