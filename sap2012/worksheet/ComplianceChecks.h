#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QDate>
#include <QString>

class TSAP_V99_Dwelling;

// The building-regulation checks of a SAP 2009/2012 worksheet run (the stage after the emissions)
// and the rules they are made of. Each check only sets its checklist fields; none shows a message.

// The limiting U-values (W/m2K) a run compares the fabric with: the area-weighted walls, roofs,
// floors and openings of the dwelling's country and version, and each single curtain wall. The
// run sets them (program-wide, for the checklist report too) before its stages.
struct ComplianceUvalueLimitsV99 {
    double Wall = 0;
    double Roof = 0;
    double Floor = 0;
    double Window = 0;
    double SingleCurtainWall = 0;
};

// The six limiting U-values (W/m2K) of a run by country and version: area-weighted walls, roofs,
// floors, windows (with roof windows and doors) and curtain walls, and each single curtain wall.
struct LimitingUvalues {
    double Wall, Roof, Floor, Window, CurtainWall, SingleCurtainWall;
};

// The limiting U-values of a dwelling of Country calculated under SAPVersion (990 to 992):
// Scotland's by version, Wales's, and those of every other country. The worksheet run compares
// with them and the checklist prints those of the dwelling it reports.
LimitingUvalues LimitingUvaluesV99(Countries Country, int SAPVersion);

// The checks on Dwelling after its emissions stage, by its kind: the summer overheating of every
// kind (the worst of the eight orientations for a front facing east-west, BuildingFaces left
// as id_EW); the main heating efficiency and smoke control of the actual and second-main-heating
// dwellings; for the actual dwelling only the secondary heating efficiency, the fabric limits,
// the other failures of OtherFailStr, the pressure test (with the target dwelling's air
// permeability), the hot-water store and the solar store. Reads boxes (37), (43), (47), (51),
// (52), (206), (265), the monthly (64), (70), (73), (98), HBoxes H11 and H13, the heating rows of
// the run and the target dwelling.
void CheckComplianceV99(TSAP_V99_Dwelling& Dwelling, const ComplianceUvalueLimitsV99& Limits);

// The minimum efficiency (%) of the dwelling's main heating by the rules of the Domestic Heating
// Compliance Guide, in order, from its heating row (MainHeatingSystemRow), main fuel and
// country; Start (the system's own efficiency) when no rule applies.
double MainHeatingMinimumEfficiencyV99(const TSAP_V99_Dwelling& Dwelling, double Start);
// The same for the secondary heating (SecondaryHeatingSystemRow, SecondFuelName).
double SecondaryHeatingMinimumEfficiencyV99(const TSAP_V99_Dwelling& Dwelling, double Start);

// A pressure test date as stored ("dd/mm/yyyy", day and month of one or two digits), read field
// by field, never through the locale; invalid when the text is no such date.
QDate PressureTestDateV99(const QString& Text);
