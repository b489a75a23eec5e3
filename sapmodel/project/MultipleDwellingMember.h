#pragma once

// What a multiple-dwelling group and the project look-ups read of a SAP 2005 or SAP 2009/2012
// dwelling: its SAP version, total floor area and the emission and fabric energy results. The
// dwelling classes of the libraries above this one implement it (each getter recalculates the
// dwelling first when it needs it), and TBuilding::asMultipleDwellingMember hands it out, so
// nothing here points upward.
class MultipleDwellingMember {
public:
    virtual ~MultipleDwellingMember() = default;

    // 980 or 981 for SAP 2005, 990 or 991 for SAP 2009, 992 for SAP 2012.
    virtual int getSAPVersion() = 0;
    // The dwelling's TotalFloorArea, m².
    virtual double getMemberTotalFloorArea() = 0;
    // Target and dwelling emission rates, kg CO2/m² a year.
    virtual double getTCER() = 0;
    virtual double getDCER() = 0;
    // Target fabric energy efficiency of SAP 2009 and of SAP 2012, and the dwelling's fabric
    // energy efficiency, kWh/m² a year; 0 for a SAP 2005 dwelling.
    virtual double getTargetFEE() = 0;
    virtual double get2012TargetFEE() = 0;
    virtual double getFEE() = 0;
};
