#pragma once

#include "sap2005/Sap2005GroupMember.h"
#include "sap2005/TCheckListLine.h"
#include "sap2005/TInputDataLine.h"
#include "sap2005/TSAP_V98_DwellingInputs.h"
#include "sap2005/TSAP_V98_DwellingState.h"
#include "sap2005/worksheet/Sap2005RunProblems.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/products/Boiler2005Record.h"
#include "sapmodel/products/BoilerMakerRecords.h"
#include "sapmodel/products/VentilationRecords.h"

#include <QString>

#include <memory>

class TDwelling;

// The dwelling of the SAP 2005 generation (SAP 9.80 and 9.81), and the base of the SAP 2009/2012
// dwelling. It holds the assessor's inputs (TSAP_V98_DwellingInputs), the state its worksheet
// writes (TSAP_V98_DwellingState), its fabric elements with their openings, five product records
// and, when it is an actual dwelling, the target and ratings sub-dwellings its calculation uses.
//
// Ownership: the dwelling creates and owns ElementCollection (sorted, duplicates accepted) with
// the elements and the openings in their glazing lists; the five product records always exist
// (empty until a product is chosen) and are owned, so a record put in place frees the one it
// replaces; an actual dwelling owns its two sub-dwellings, whose ParentSAP_V98_Dwelling points
// back at it.
class TSAP_V98_Dwelling : public TBuilding,
                          public TSAP_V98_DwellingInputs,
                          public TSAP_V98_DwellingState {
public:
    // A new dwelling of the calculation kind: the input defaults, the settings-based defaults,
    // today's project date, five empty product records and an empty element list; an actual
    // dwelling (ActualDER_V98SAPTypes) also creates its target and ratings sub-dwellings. A new
    // dwelling needs calculating.
    explicit TSAP_V98_Dwelling(V98SAPTypes NewV98SAPType);
    // Frees the sub-dwellings, the elements with their openings and the product records.
    ~TSAP_V98_Dwelling() override;

    // ---- Operations the SAP 2009/2012 dwelling overrides, in this order ----
    // One-line summary of the database boiler, with its efficiencies when IncEff.
    virtual QString getBoilerSummaryStr(bool IncEff) const;
    // Replaces the rows of SectionLines with those of the input-data report, built from the inputs
    // and the last calculated state without recalculating; true when it made them.
    virtual bool getInputDataLines(InputDataLines& SectionLines) const;
    // Specific fan power of user-defined ventilation data corrected by its in-use factor.
    virtual double getSPFFromUserDefinedData() const;
    // The SAP version code: 981 when SAP_981 is set, else 980.
    virtual int getSAPVersion() const;

    // getSAPVersion / 100 with two decimals ("9.80", "9.81"; a derived dwelling shows its own).
    QString getSAPVersionStr() const;
    // Always false: the openings of this generation need no sizes.
    bool GlassElementsHaveSizesMissing() const { return false; }

    // Copies the inputs of another SAP 2005 (or SAP 2009/2012) dwelling into this one. With
    // FullClone also its project information, storeys, living area, thermal-bridge junctions and
    // elements with their openings (as new objects, appended to this dwelling's list). Product
    // records are re-created from the source's table key and line; the central ventilation unit
    // only when this dwelling's version is 990 or more. Not copied: the kind and sub-dwelling
    // links, the building's name, EPC identifiers, print-out flags, recalculation mark and
    // pre-2005 flag, the short-fall areas and U-values named in the copy, the Scottish package
    // numbers, the submitted-for-EPC mark, what the worksheet writes (but SecondFraction, and the
    // storey volumes, floor area and volume in a full copy) and the EPC records.
    void Clone(const TSAP_V98_Dwelling& DwellingToCloneFrom, bool FullClone);
    // The copy a worksheet makes of a dwelling into its sub-dwelling for a run: this dwelling's
    // elements emptied (ClearElements), then Clone(Source, true). Where this dwelling holds the
    // elements and openings of the copy under the same keys in the same order already (a
    // sub-dwelling copied from the same dwelling at every run), they are assigned in place and no
    // object is made or freed.
    void CloneReplacingElements(const TSAP_V98_Dwelling& Source);

    // ---- Tests of the main heating system (none recalculates) ----
    // The sub-group text is "Solid fuel boilers", letter for letter.
    bool isSolidFuelBoiler() const;
    // The sub-group text holds "RANGE" (in any case, as the tests below).
    bool isRangeCookerBoiler() const;
    // A wet system of sub-group "MICRO-CHP".
    bool isMicroCHP() const;
    // A wet system whose sub-group holds "CPSU".
    bool isCPSUBoiler() const;
    // A wet system of sub-group "ELECTRIC BOILERS".
    bool isElectricBoilers() const;
    // A wet or warm-air system whose type or sub-group text holds "HEAT PUMP".
    bool isHeatPump() const;
    // TankHeater as the run calculates with it from the water heating costs on: a storage
    // combination boiler's store is heated as a boiler feeds a cylinder
    // (StoreHeaterInCalculation). TankHeater itself stays as entered.
    HotWaterHeatings TankHeaterToUseInCalculation() const;
    // The main fuel's name and the hot-water-only scheme's fuel as the run calculates with them
    // and the last run left them for its reports: the name the run gave (PrimeFuelNameSetByRun,
    // DHWOnlyComunityHeatFuelzSetByRun), else the entered one, which itself stays as entered.
    const QString& PrimeFuelNameToUseInCalculation() const;
    const QString& DHWOnlyComunityHeatFuelzToUseInCalculation() const;
    // The entered secondary heating, and its five fields set from Names.
    SecondaryHeatingNames SecondaryHeating() const;
    void SetSecondaryHeating(const SecondaryHeatingNames& Names);
    // The secondary heating as the run calculates with it and the last run left it for its
    // reports: the run's (SecondaryHeatingSetByRun), else the entered one, which stays as entered.
    SecondaryHeatingNames SecondaryHeatingToUseInCalculation() const;

    // ---- Lodgement codes ----
    // Lodgement code of a heating system group; the heat-pump and micro-CHP tests are those of
    // this dwelling's main system whatever group is given.
    int HeatingSystemGroupToXML(HeatingSystemGroups GroupToUse) const;
    // The group of a lodgement code; undefined for 0, 1, 12 and above and negative codes.
    static HeatingSystemGroups HeatingSystemGroupFromXML(int XMLGroupToUse);
    // Lodgement code of the source of the boiler efficiency: 1 database, 2 SEDBUK (or an
    // undefined source with a declared room-heater efficiency), 3 otherwise.
    int SourceOfBoilerEffsToXML() const;
    // 3 closed room heater, 2 open fire, 1 other, by the main system's type text.
    int SolidFuelBoilerTypeToXML() const;
    // 3 CPSU, 2 combination boiler, 4 range cooker, 1 other.
    int GasOrOilBoilerTypeToXML() const;

    // ---- Queries over the openings ----
    // True unless a window, glazed door or rooflight faces a known side (solid doors and the
    // "left/right" side do not count); true without openings.
    bool AllGlazingOrientationIsUnknown() const;
    // Lodgement overshading code 1-4 of the windows: 4 less their mean overshading rounded up
    // away from zero; 4 without windows.
    int getAverageGlassOvershadingXML() const;

    // ---- Product summaries ----
    // "Name Manu Model Qualifier ID Index" of the database ventilation unit for a central unit
    // (types 3, 4, 7) or a decentralised fan (type 8); empty for any other type.
    QString getMechVentSummaryStr(BuildingVentilationsV98 VentType) const;

    // ---- The worksheet ----
    // Runs the SAP 2005 worksheet on this dwelling (and, for an actual dwelling, on its target
    // and ratings dwellings), whatever NeedsRecalc says. First: no heating-system message.
    // PriceForEPC: SAP 9.81 prices from the product database. SupressLELOverWrite: a Scottish
    // actual dwelling keeps its own low-energy lighting fraction. The run's problems replace
    // those of the last run.
    void RecalcV98(bool First, bool PriceForEPC, bool SupressLELOverWrite);
    // The solar water heating sub-worksheet: fills HBoxes (H1 to H17, H18 to H20 0) from this
    // dwelling's collector and store, boxes 39 and 40 of the running worksheet, the cylinder
    // volume TankVolume (litres) and the daily hot water use HotWaterUsage (litres); Box50value
    // gets H17, the solar input to the hot water (kWh a year). All 0 when SolarPannelAreaToUse
    // is not above 0.
    void getSolarValuesV98(double SolarPannelAreaToUse, double TankVolume, double& Box50value,
                           double HotWaterUsage, bool isSAP981);
    // Fixed terms of the worksheet, the same for every dwelling, kind and version: the extra
    // energy of box 96 (kWh a year) and its price (p/kWh), both 0; the CO2 emission factor
    // (kg/kWh) and primary energy factor of electricity displaced from the grid, those of fuel 28
    // of the fuel table.
    double getExtraEnergyForBox96() const;
    double getExtraEnergyPriceForBox96() const;
    double getDisplacedElectricityEmissionFactor() const;
    double getDisplacedElectricityPrimaryFactor() const;
    // The problems of the last run started on this dwelling, its nested runs' included.
    const RunProblems& getRunProblems() const { return LastRunProblems; }
    // False when the last run found a problem in this dwelling's own figures: it then has no SAP
    // rating.
    bool HasSAPRating() const;
    // Why the dwelling has no SAP rating: its problems joined by "; "; empty when it has one.
    QString getNoSAPRatingReason() const;

    // ---- Ratings (each runs the worksheet first when NeedsRecalc is set) ----
    // The getters that both generations have are virtual: a SAP 2009/2012 dwelling answers them
    // from its own worksheet, so no caller through this class runs the SAP 2005 worksheet on it.
    // The unrounded SAP value of the last run.
    double getV98SAPvalue();
    // The SAP rating: the value, negatives as 0, rounded with halves to even; -1 when the dwelling
    // has no rating (HasSAPRating).
    int getV98SAPrating();
    // "<band> <rating>", the band left empty without IncudeBand (so " 72"); without a rating
    // "No SAP rating: " and the reason.
    QString getV98SAPratingAsStr(bool IncudeBand);
    // The band letter of the rating; empty without a rating.
    virtual QString getSAPBand();
    // The dwelling CO2 emission rate (DER, kg/m2 a year) of the last run.
    virtual double getDCER();
    // getDCER with two decimals.
    virtual QString getDCERAsStr();

    // ---- Code for Sustainable Homes (the DER read runs the worksheet when needed) ----
    // The CO2 reduction in percent, (1 - DER / TER) x 100 against the TER of the last
    // calculation: the DER is this dwelling's in Scotland, else its ratings dwelling's. Cut toward
    // zero to a whole number with truncate; a negative reduction is 0 unless ShowNegValues; at
    // most 100. 0 when the TER is not above 0 (none calculated yet, or a country without one) or
    // there is no ratings dwelling to read.
    virtual double getCSHReduction(bool ShowNegValues, bool truncate);
    // getCSHReduction(ShowNegValues, false) with one decimal and "%" ("25.0%").
    virtual QString getCSHReductionStr(bool ShowNegValues);
    // "(Level n)" of the reduction rounded away from zero to one decimal: 1 from 10, 2 from 18,
    // 3 from 25, 4 from 44, 5 from 100, 6 from 100 for a zero carbon dwelling; empty below 10.
    virtual QString getCSHLevelStr();

    // ---- Results of the last calculation (none of these recalculates) ----
    // Target CO2 emission rate (TER, kg/m2 a year) by country; -1 for a country without one.
    virtual double getTCER() const;
    // getTCER with two decimals.
    virtual QString getTCERAsStr() const;
    // The environmental impact value of the last calculation, unrounded.
    virtual double getEIValue() const;
    // The environmental impact rating: the value rounded to the nearest whole number, at least 1.
    virtual int getEIRating() const;
    // The band letter of the environmental impact rating.
    virtual QString getEIBand() const;
    // Factor raising the heating part of the TER for fuels other than mains gas, read from the
    // parent (actual) dwelling's heating and from this dwelling's hot-water-only fuels; -1
    // without a parent.
    virtual double getFuelFactor() const;
    // 1.14 when getFuelFactor is not exactly 1, else 1 (the Northern Ireland TER).
    double getNI_XtraFuelFactor() const;
    // The failed requirements of the last calculation, each ending in "|"; empty when all passed.
    QString getOverallCompliance() const;
    // True when the air permeability comes from a pressure test or is assumed.
    bool isValidForBuildingRegulations() const;
    // "OK" when AverageUvalueToUse is within 0.005 of the average limit of element group
    // ElementIDToUse (1 to 10) and the group's highest U-value of the last run
    // (AchievedElementsV1) within 0.005 of its worst-element limit, else "Fail".
    QString getOKFailStrForElement(double AverageUvalueToUse, int ElementIDToUse) const;
    // The smoke control statements of the solid fuels of the heating, for a dwelling in a smoke
    // control area or one not saying; empty otherwise.
    QString getSmokeyStatement() const;
    // Heat loss of the non-repeating thermal bridges (W/K) of ExposedArea: the user's figure,
    // else ExposedArea times the user's y-value, 0.08 with accredited details or 0.15.
    double getEffectOfNonReopeatingThermalBridges(double ExposedArea) const;

    // ---- Regulation compliance checklist (TSAP_V98_DwellingCheckList.cpp) ----
    // The number printed before the heading of checklist section SectionToReturn (a key of the
    // checklist: 0, 1, 21-27, 31, 41-47, 50, 51, 99) for this dwelling's country; England, Wales
    // and Scotland share their numbers. An error text for any other country.
    virtual QString getCheckListSectionNumber(int SectionToReturn) const;
    // Appends the rows of checklist section SectionToReturn to SectionLines (which it does not
    // clear), each keyed by the section key in decimal; false, adding nothing, for a key that is
    // not a section. The rows report the last calculation; the TER/DER and SAP rating rows read
    // the rating getters (which calculate when NeedsRecalc is set) and the key features store
    // their recomputed box 34.
    virtual bool getCheckListSectionLines(int SectionToReturn, CheckListLines& SectionLines);

    // Marks the dwelling for recalculation and frees every element with its openings; the
    // empty list stays. Nothing more when there is no list.
    void ClearElements();
    // ClearElements, then frees the list itself (ElementCollection none).
    void FreeElements();
    // Fills this freshly created actual dwelling from a SAP 9.70 dwelling
    // (Sap2005UpgradeFrom970.cpp): its texts, storeys, ventilation, water and heating inputs, its
    // elements and openings as SAP 2005 ones, its boiler records, and the SAP 2005 defaults for
    // all that the old model does not know.
    void UpgradeFrom(const TDwelling& DwellingToUpgradeFrom);

    // This dwelling is a SAP 2005 dwelling; kind 0 is itself, 1 its target, 2 its ratings
    // dwelling (none in a sub-dwelling), any other kind none.
    TSAP_V98_Dwelling* asSap2005Dwelling() override { return this; }
    TBuilding* subDwellingOfKind(int kind) override;
    // The version, floor area and emission rates a multiple-dwelling group reads.
    MultipleDwellingMember* asMultipleDwellingMember() override { return &m_groupMember; }

    // ---- Kind and sub-dwellings ----
    // What this object is for; fixed at creation.
    V98SAPTypes V98SAPType = V98SAPTypes::ActualDER_V98SAPTypes;
    // The actual dwelling that owns this one (itself for an actual dwelling); not owned. A
    // sub-dwelling's creator sets it.
    TSAP_V98_Dwelling* ParentSAP_V98_Dwelling = nullptr;
    // Target (notional) and ratings sub-dwellings of an actual dwelling; none in a sub-dwelling.
    std::unique_ptr<TSAP_V98_Dwelling> TargetSAP_V98_Dwelling2;
    std::unique_ptr<TSAP_V98_Dwelling> RattingsSAP_V98_Dwelling;

    // ---- Product records (never none) ----
    // Database boiler of the main system.
    std::unique_ptr<TBoiler2005> Boiler;
    // Manufacturer of the database ventilation unit.
    std::unique_ptr<TBoilerMaker2005> MechVentMaker;
    // Manufacturer of the database boiler.
    std::unique_ptr<TBoilerMaker2005> BoilerMaker;
    // Database central extract or balanced ventilation unit.
    std::unique_ptr<TCentralMEV_MVHR> CentralMEV_MVHR;
    // Database decentralised extract fan.
    std::unique_ptr<TDeCentralMEV> DeCentralMEV;

protected:
    // What a copy does with the elements: leaves them, appends copies of the source's (Clone's
    // full copy), or replaces them by copies of the source's (CloneReplacingElements).
    enum class ElementCopy { None, Append, Replace };
    // Clone, with the elements as Elements says (a full copy unless None).
    void CopyFrom(const TSAP_V98_Dwelling& Source, ElementCopy Elements);
    struct WithoutSubDwellings {};
    // The same dwelling without the two SAP 2005 sub-dwellings (an actual dwelling still is its
    // own parent), for a derived dwelling that makes sub-dwellings of its own class.
    TSAP_V98_Dwelling(V98SAPTypes NewV98SAPType, WithoutSubDwellings);
    // The flow-weighted mean specific fan power of the six groups of decentralised fans (kitchen
    // fans weigh 13, the other wet rooms' 8 per fan), the room and in-duct fans raised by
    // DuctedFactor and the through-wall fans by ThroughWallFactor; 0 without fans.
    double DecentralisedFanPower(double DuctedFactor, double ThroughWallFactor) const;
    // getMechVentSummaryStr of the given central unit and decentralised fan (either may be none).
    QString MechVentSummary(BuildingVentilationsV98 VentType, const TCentralMEV_MVHR* Central,
                            const TDeCentralMEV* Decentral) const;

    // The problems of the last run started on this dwelling; the worksheet of a derived dwelling
    // keeps its problems here too.
    RunProblems LastRunProblems;

    // Results of the last worksheet run, read through the results getters; the worksheet of a
    // derived dwelling writes them too.
    double ActualSAP = 0;
    double ActualDCER = 0;
    double EIValue = 0;

private:
    friend class Sap2005Worksheet;
    // Lets tests put stored results in place.
    friend struct Sap2005DwellingResultsAccess;
    // Runs the worksheet of the dwelling's generation when NeedsRecalc is set, as the rating
    // getters do.
    virtual void RecalcIfNeeded();
    // What asMultipleDwellingMember hands out.
    Sap2005GroupMember m_groupMember{*this};

    // The text tests of the main heating system, made on the upper-case sub-group and type texts
    // (PrimeSubGroupName, PrimeTypeName) of the names they were made for. The tests of the
    // system ask them about a hundred times a run: they are made again only when a name changes,
    // so no test upper-cases a copy of a name.
    struct MainHeatingTexts {
        QString SubGroupName;
        QString TypeName;
        bool Made = false;
        bool RangeCooker = false;      // the sub-group holds "RANGE"
        bool MicroCHP = false;         // the sub-group is "MICRO-CHP"
        bool CPSU = false;             // the sub-group holds "CPSU"
        bool ElectricBoilers = false;  // the sub-group is "ELECTRIC BOILERS"
        bool HeatPump = false;         // the type or the sub-group holds "HEAT PUMP"
        bool ClosedRoomHeater = false; // the type holds "CLOSED ROOMHEATER"
        bool OpenFire = false;         // the type holds "OPEN FIRE"
    };
    mutable MainHeatingTexts m_mainHeatingTexts;
    // The text tests of the main system's names as they are now.
    const MainHeatingTexts& mainHeatingTexts() const;
};
