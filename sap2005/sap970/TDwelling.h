#pragma once

#include "core/IndexedArray.h"
#include "sap2005/sap970/OldSapFileResults.h"
#include "sap2005/worksheet/Sap2005RunProblems.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/products/BoilerMakerRecords.h"
#include "sapmodel/products/BoilerRecord.h"

#include <QString>

#include <memory>

// What a SAP 9.70 dwelling is given: storeys, ventilation, hot water, the main and secondary
// heating, the boiler and the cost printout lines, in the order of the dwelling's fields. A
// clone of a dwelling copies exactly these (with the building's own texts, the elements and the
// boiler records), so the copy is one assignment; tests compare inputs with ==. Money in
// pounds.
struct TDwellingInputs {
    IndexedArray<double, 1, 4> FloorArea;  // storeys 1-4, m2
    IndexedArray<double, 1, 4> RoomHeight; // storeys 1-4, m
    IndexedArray<double, 1, 4> Volume;     // storeys 1-4, m3
    double TotalFloorArea = 0;             // m2
    double DwellingVolume = 0;             // m3
    double LivingArea = 0;                 // m2
    // Stored, not used by the worksheet.
    int RoomsInZone1 = 0;
    int TotalRooms = 0;
    bool OpenPlanFlat = false;
    // 1 chimneys, 2 open flues, 3 intermittent fans and passive vents, 4 sheltered sides,
    // 5 storeys, 6 per cent of windows and doors draught-stripped, 7 air permeability from a
    // pressure test (m3/h per m2 at 50 Pa).
    IndexedArray<double, 1, 7> VentValues;
    PressTests PressTest = PressTests::id_UndefinedPressTest;
    DraughtLobbys DraughtLobby = DraughtLobbys::id_UndefinedDraughtLobby;
    BuildingVentilations VentType = BuildingVentilations::id_UndefinedBuildingVentilation;
    ConstructionTypes ConstructionType = ConstructionTypes::id_UndefinedConstructionType;
    FloorTypes FloorType = FloorTypes::id_UndefinedFloorType;
    // Used only for the Republic of Ireland.
    int SI_NumberOfLargePermanentVents = 0;
    int SI_NumberOfSmallPermanentVents = 0;
    int SI_NumberOfFans = 0;
    int SI_NumberOfExtDoorsWithoutDraughtLobbies = 0;
    int SI_HeatingSystem = 0;   // class 1-4 of the Irish mean internal temperature
    int SI_HeatingControls = 0; // class 1-3
    HotWaterSources HotWaterSource = HotWaterSources::id_UndefinedHotWaterSource;
    double TankVolumeReal = 0;      // litres
    double InsulationThickness = 0; // mm
    Jackets InsulationType = Jackets::id_UndefinedJacket;
    HotWaterHeatings TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
    bool InsulatedPrimary = false;
    bool zCylinderStat = false;
    bool PrimaryNoMoreThan1500mmlong = false; // stored only
    double SolarPannelArea = 0;               // m2
    bool OffPeakElecImmers = false;
    InstHotWaterFuels InstWaterHeaterFuel = InstHotWaterFuels::id_UndefinedInstHotWaterFuel;
    bool ThermalStoreOrCPSUInAiringCupboard = false;
    CombiBoilerTypes CombiBoilerType = CombiBoilerTypes::id_UndefinedCombiBoilerType;
    ThermalStoreTypes ThermalStoreType = ThermalStoreTypes::id_UndefinedThermalStoreType;
    ThermalStoreCouplings ThermalStoreCoupling =
        ThermalStoreCouplings::id_UndefinedThermalStoreCouplings;
    bool PumpInHeatedSpace = false;
    bool OilPumpInHeatedSpace = false;
    // The main system, named as in the heating and controls tables.
    HeatingSystemGroups PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    QString PrimeSubGroupName;
    QString PrimeTypeName;
    QString PrimeFuelName;
    QString PrimeControlsName;
    QString CHPFuelName;
    // The secondary system; group 0 is none.
    HeatingSystemGroups SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    QString SecondSubGroupName;
    QString SecondTypeName;
    QString SecondFuelName;
    QString SecondControlsName;
    double SecondFraction = 0; // of the space heat
    // Installed costs of the main and secondary systems (cost printout).
    IndexedArray<double, 1, 2> HeatingSystemCosts;
    SourceOfBoilerEffs SourceOfBoilerEff = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
    QString BoilerMake;
    QString BoilerModel;
    double DeclaredSEDBUK = 0; // %
    bool SEDBUKFannedFlue = false;
    WetHeatingEmitters WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterUndefined;
    bool CombiWithCompensatro = false;
    bool BoilerInterlock = false;
    int CPSUCylSize = 0;            // 270, 300 or 330 litres
    int CPSUOpTemp = 0;             // 85, 90 or 95 degrees C
    int ComunityHeatDistSystem = 0; // 0-3; -1 unset
    double FractionHeatFromCHP = 0;
    double ElecEffOfCHP = 0;
    double HeatEffOfCHP = 0;
    SEDBUKKeepHots SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotUndefined;
    SEDBUKKeepHotFuels SEDBUKKeepHotFuel = SEDBUKKeepHotFuels::id_KeepFuleUndefined;
    double OneOffCost = 0;
    QString TitleForCostPrintout;
    QString OneOffCostDescription;
    double lmOfTrenchBlocks = 0; // linear metres (cost printout)

    bool operator==(const TDwellingInputs&) const = default;
};

// A single dwelling of the SAP 9.70 model: the earliest dwelling of the system, assessed by the
// SAP 9.70 worksheet with the elemental, target U-value and Carbon Index checks of its time and,
// for the Republic of Ireland, the Heat Energy Rating. It owns its elements (with the openings
// in their glazing lists) and its boiler and maker records. Old single-dwelling SAP files are
// read into it; a SAP 2005 dwelling can be made from it (TSAP_V98_Dwelling::UpgradeFrom).
class TDwelling : public TBuilding, public TDwellingInputs {
public:
    // An empty dwelling with the SAP 9.70 defaults: dated today, the default country, the
    // settings file's "NewElementAreasAreGross" of [SAP_2], 2 sheltered sides, 1 storey, 100 %
    // draught-stripping, a 110-litre store with 35 mm insulation, a 270-litre 85 degree CPSU,
    // needing a calculation, with an empty element list and empty boiler and maker records.
    TDwelling();
    // Frees the elements with their openings (FreeElements), then the base.
    ~TDwelling() override;

    // Sets NeedsRecalc and frees every element with the openings in its glazing list; the list
    // stays, empty.
    void ClearElements();
    // ClearElements, then frees the list itself.
    void FreeElements();
    // Copies the inputs, the building's texts and flags that a copy keeps, every element with
    // its openings (GUIDs and links kept) and new boiler and maker records from the source's
    // record lines; for a freshly created dwelling. Results and identification fields are not
    // copied.
    void Clone(const TDwelling& DwellingToCloneFrom);
    // True when the main group is wet or warm air and the main type's name contains "heat pump"
    // (letter case counts).
    bool isHeatPump() const;

    // Fills this freshly created dwelling from an old single-dwelling SAP file
    // (OldSapFileReader.cpp). 0 when the whole file was read; otherwise one of OldSapFileResults
    // or the file's error code, the message has been shown (unless messages are suppressed), and
    // the dwelling is incomplete and must be thrown away.
    int loadSAPFile(const QString& FileToLoad);

    TDwelling* asSap970Dwelling() override { return this; }

    // The SAP 9.70 worksheet of this dwelling (Sap970Worksheet.cpp): ventilation, heat losses,
    // water heating, gains, temperatures, fuel, costs, the SAP value, the Carbon Index (the HER
    // in the Republic of Ireland) and the building-regulation checks, written into the boxes and
    // results below. First is true for the run that follows the dwelling's creation.
    void Recalc(bool First);

    // Results (TDwellingResults.cpp). Each runs Recalc(false) first when NeedsRecalc is set,
    // except getRequiredCI, getRequiredCIAsString and getOverallCompliance.
    double getSAPvalue();
    // The SAP value limited to 1-120 and rounded to a whole number, halves to even; -1 when the
    // dwelling has no rating (HasSAPRating).
    int getSAPrating();
    // getSAPrating as a whole number; without a rating "No SAP rating: " and the reason.
    QString getSAPratingAsStr();
    // The Carbon Index; the HER in the Republic of Ireland.
    double getCarbonIndexValue();
    // The Carbon Index limited to 0-10.
    double getCarbonIndexRating();
    // "%0.1f" of the limited value; the Republic of Ireland "%0.2f" of the unlimited one.
    QString getCarbonIndexRatingAsStr();
    // 8.3 for gas or LPG main heating in England and Wales after March 2005, else 8; the maximum
    // permitted HER in the Republic of Ireland.
    double getRequiredCI() const;
    QString getRequiredCIAsString() const;
    double getUnmodifiedTargetUValue();
    double getTargetUValue();
    double getAverageUValue();
    bool getUseBoilerEffAgainstFabric();
    // False when the dwelling has no SAP rating, another requirement fails or none of the three
    // methods passes.
    bool getOverallCompliance() const;
    // "Eff 88.50% maker manufacturer model qualifier id index" of the database boiler; empty
    // without boiler or maker.
    QString getBoilerSummaryStr() const;

    // ---- Run problems of the worksheet (heating rows missing or not backed for SAP 9.70) ----
    // The problems of the last run that calculated; a run stopped for want of a heating system
    // keeps the earlier ones, as it keeps every other result.
    const RunProblems& getRunProblems() const { return LastRunProblems; }
    // False when the last run found a problem: the dwelling then has no SAP rating.
    bool HasSAPRating() const;
    // Why the dwelling has no SAP rating: its problems joined by "; "; empty when it has one.
    QString getNoSAPRatingReason() const;

    // Set by the worksheet.
    double TotalRoofArea = 0;        // net area of the roof kinds, m2
    double TotalGroundFloorArea = 0; // net area of ground floors, m2
    bool HeatingNotSuitableForElemetelMethod = false;
    bool PrimeUnAcceptable = false;
    bool SecondUnAcceptable = false;
    double SpaceHeatingUnadjustedEfficiency = 0; // %
    // Database boiler record (an empty record when none was chosen) and its manufacturer.
    std::unique_ptr<TBoiler> Boiler;
    std::unique_ptr<TBoilerMaker> BoilerMaker;
    // Unit prices the worksheet used.
    double OnPeakElecCost = 0;
    double OffPeakElecCost = 0;
    double PumpFanEnergyCost = 0;
    // Elemental method, achieved and required values by row: 1 pitched roof insulated between
    // joists, 2 exposed walls, 3 exposed floors, 4 ground floors, 5 pitched roof insulated
    // between rafters, 6 pitched roof with integrated insulation, 7 skillings, 8 average U-value
    // of windows, doors and rooflights, 9 their area, 10 flat roofs; row 11 carries no value.
    IndexedArray<double, 1, 11> AchievedElementsV1;
    IndexedArray<double, 1, 11> RequiredElementsV1;
    // Boxes of the Irish Heat Energy Rating worksheet.
    double SI_Box29 = 0;
    double SI_Box30 = 0;
    double SI_Box31 = 0;
    double SI_Box32 = 0;
    double SI_Box34 = 0;
    double SI_Box35 = 0;
    double SI_Box36 = 0;
    double SI_Box37 = 0;
    double SI_Box38 = 0;
    double SI_Box39 = 0;
    double SI_Box40 = 0;
    double SI_Box41 = 0;
    double SI_Box42 = 0;
    double SI_Box43 = 0;
    double SI_Box44 = 0;
    double SI_Box47 = 0;
    double SI_Box48 = 0;
    double SI_Box49 = 0;
    double SI_Box50 = 0;
    double SI_Box76 = 0;
    double SI_Box77 = 0;
    double SI_Box78 = 0;
    double SI_Box79 = 0;
    double SI_Box80 = 0;
    double SI_Box81 = 0;
    double SI_Box82 = 0;
    double SI_Box83 = 0;
    double SI_Box84 = 0;
    double SI_Box85 = 0;
    double SI_Box86 = 0;
    double SI_Box87 = 0;
    double TotalExposedArea = 0; // At, m2
    // False at creation; kept with the dwelling, not copied by Clone.
    bool SAPcompleted = false;
    // The SAP 9.70 worksheet boxes by number.
    IndexedArray<double, 7, 145> Box;
    // Emission factors used: 1 water heating, 2 main heating, 3 secondary heating, 4 electricity
    // for pumps and fans.
    IndexedArray<double, 1, 7> CO2emmFactors;
    // Prices used for community heating and electricity.
    IndexedArray<double, 1, 8> CommHeatFuelCosts;
    double BoilerModifier = 0; // efficiency ratio applied to the target U-value
    double Reduction = 0;      // solar allowance added to the target U-value
    double PrimeWaterEff = 0;  // %
    double PrimeControlEff = 0;
    double PrimeControlTemp = 0;
    double PrimeResponc = 0;
    int PrimeControl = 0;
    int PrimTable4HeatingType = 0;
    int PrimeNumberOfBoilers = 0;
    int PrimeNumberOfPumps = 0;
    bool PrimeFanAssisted = false;
    double SecondWaterEff = 0;
    double SecondControlEff = 0;
    double SecondControlTemp = 0;
    double SecondResponc = 0;
    int SecondControl = 0;
    int SecondTable4HeatingType = 0;
    int SecondNumberOfBoilers = 0;
    int SecondNumberOfPumps = 0;
    bool SecondFanAssisted = false;
    // Compliance results.
    bool CIFail = false;
    bool OtherFail = false;
    bool ElFail = false;
    bool TargetFail = false;
    // An element of that kind exceeds its maximum U-value.
    bool RoofToHigh = false;
    bool ExpWallToHigh = false;
    bool ExpFloorToHigh = false;
    bool GroundFloorToHigh = false;
    bool BoilerFail = false; // fails the condensing-boiler requirement

private:
    friend class Sap970Worksheet;
    double UnmodifiedTargetUValue = 0;
    double TargetUValue = 0;
    double AverageUValue = 0;
    double ActualSAP = 0;
    double ActualCarbonIndex = 0;
    bool NewUseBoilerEffAgainstFabric = false;
    // Run problems: written by the worksheet, not copied by Clone.
    RunProblems LastRunProblems;
};
