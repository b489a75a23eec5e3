#pragma once

#include "core/IndexedArray.h"
#include "core/text/StringList.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/Sap2012GroupMember.h"
#include "sap2012/SecondMainHeatingSlot.h"
#include "sap2012/ThermalBridgeJunction.h"
#include "sap2012/WorksheetValueStore.h"
#include "sap2012/rdsap/TrdSAPBuildingPart.h"
#include "sap2012/worksheet/Sap2012WorksheetState.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/HeatNetworkRecord.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/products/HeatingControlRecord.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/products/VentilationRecords.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The dwelling of SAP 2009 and SAP 2012 (versions 9.90, 9.91 and 9.92). It keeps everything of
// the SAP 2005 dwelling it derives from and adds the product records of the SAP 2009/2012
// database, the worksheet value store (WorksheetValueStore, numbers in WorksheetValueNumbers.h),
// the sub-dwellings its worksheet calculates beside it and the rdSAP building parts.
//
// Kinds (V98SAPType): an actual dwelling (kind 0) owns one sub-dwelling of each other kind 1 to
// 10; a standard case (kind 5) owns its own second-main-heating sub-dwelling (kind 4); other kinds
// own none. Each is made when it is first needed (SubDwelling, SecondMainHeatingSlot). Every
// sub-dwelling's ParentSAP_V99_Dwelling is its owner, an actual dwelling's is itself. The ten
// product records from WWHRSystem1 to MVHRDuct always exist (empty until a product is chosen);
// Boiler and HeatPump2009 may be none. A record put in place frees the one it replaces.
// ATable171PostcodeRegion2012 refers into the loaded database and is never owned.
class TSAP_V99_Dwelling : public TSAP_V98_Dwelling,
                          public WorksheetValueStore,
                          public Sap2012WorksheetState {
public:
    // A new dwelling of the calculation kind with its sub-dwellings, empty product records and
    // lists, the payback defaults of gSap2012 in real values 10 to 17, 19 and 27, and the junction
    // list form (Boolean value 29) set. It reads version 990 until one is set.
    explicit TSAP_V99_Dwelling(V98SAPTypes NewV98SAPType);
    // Frees the product records, the sub-dwellings (each its own) and the lists.
    ~TSAP_V99_Dwelling() override;

    // ---- The SAP 2005 dwelling's virtual operations, in their order ----
    // "Brand Model Qualifier" of the database boiler (with "Eff summer% / winter% " first when
    // IncEff and the record has a winter efficiency); for storage heating the database storage
    // heaters of string value 22 instead, "count x index brand model qualifier" joined by " / ".
    QString getBoilerSummaryStr(bool IncEff) const override;
    // The rows of the input-data report, made by the hook report printing registers
    // (gSap2012.InputDataLinesHook); without one no rows are added and the result is false.
    bool getInputDataLines(InputDataLines& SectionLines) const override;
    // The number printed before the heading of checklist section SectionToReturn (a key of
    // CheckListSectionKeysV99) for the dwelling's country: England and Wales share a column,
    // Scotland and Northern Ireland have their own; an error text for any other country.
    QString getCheckListSectionNumber(int SectionToReturn) const override;
    // The rows of checklist section SectionToReturn, made by the hook report printing registers
    // (gSap2012.CheckListLinesHook); without one no rows are added and the result is false.
    bool getCheckListSectionLines(int SectionToReturn, CheckListLines& SectionLines) override;
    // Specific fan power of user-defined ventilation data times the in-use factor of the in-use
    // factor table; decentralised fans as the flow-weighted mean of the six fan groups.
    double getSPFFromUserDefinedData() const override;
    // Integer value 43, raised to 990 when lower.
    int getSAPVersion() const override;
    // Stores the version (990, 991 or 992) in integer value 43.
    void SetSAPVersion(int NewVersion);

    // ---- The worksheet (sap2012/worksheet/) ----
    // Runs the SAP 2009/2012 worksheet on this dwelling and, by its kind, on its sub-dwellings,
    // whatever NeedsRecalc says. First: never stop early for want of a main heating system.
    // PassedPriceForEPC: EPC fuel prices. SupressLELOverWrite: handed to the nested runs. ForRHI:
    // the regional climate. RatingsOnly: no target or fabric-energy-efficiency dwelling and no
    // closing stage. ForNIBenchmark: typical internal gains. PassedEmissionFactor: above 0 under
    // 9.92, the emission factor of the main heating and water heating fuel. The run's problems,
    // its nested runs' included, replace those of the last run.
    void RecalcV99(bool First, bool PassedPriceForEPC, bool SupressLELOverWrite, bool ForRHI,
                   bool RatingsOnly, bool ForNIBenchmark, double PassedEmissionFactor);

    // ---- Results, ratings and Code for Sustainable Homes (TSAP_V99_DwellingResults.cpp) ----
    // Only getV99SAPvalue, getV99SAPrating, getV99SAPratingAsStr, getFEE and getDCER run the
    // worksheet first (when NeedsRecalc is set); the others read the last run, or reach it through
    // those five. The text getters read "n/a" (the CO2 reduction text: empty) while the last
    // input check of the actual dwelling (AnomalyLines of ActualDwellingOf) found anything.
    // The unrounded SAP value (ActualSAP).
    double getV99SAPvalue();
    // The SAP value, negatives as 0, rounded to the nearest whole number, halves to even; -1
    // when the last run found a problem in this dwelling's own figures (HasSAPRating).
    int getV99SAPrating();
    // "<band> <rating>", the band left empty without IncudeBand (so " 72"); without a rating
    // "No SAP rating: " and the reason.
    QString getV99SAPratingAsStr(bool IncudeBand);
    // The band letter of getV99SAPrating; empty without a rating.
    QString getSAPBand() override;
    // The dwelling CO2 emission rate (DER, kg/m2 a year), and with two decimals.
    double getDCER() override;
    QString getDCERAsStr() override;
    // The target emission rate (TER) by version and country from this dwelling's Target_Ch,
    // Target_Cp and zTarget_Cl; -1 for a country other than England, Wales, Scotland and
    // Northern Ireland. With two decimals.
    double getTCER() const override;
    QString getTCERAsStr() const override;
    // (DER - TER) / TER x 100 (safe division).
    double getExcessEmmisions();
    // The fuel factor of the TER, decided by the actual dwelling's heating; ObjectToUse is the
    // dwelling whose main fuel decided it, none when mains gas made it 1 before a system was
    // chosen.
    double getFuelFactor(const TSAP_V99_Dwelling*& ObjectToUse) const;
    double getFuelFactor() const override;
    // Emission factor adjustments of the TER for heating (the deciding fuel's SAP 2009 or SAP
    // 2012 factor over its SAP 2005 factor; mains gas when the fuel factor is 1) and lighting.
    double getEFAH() const;
    double getEFAL() const;
    // The dwelling fabric energy efficiency (DFEE, kWh/m2 a year), and with one decimal.
    double getFEE();
    QString getFEEAsStr();
    // The SAP 2009 target fabric energy efficiency: 46 for houses and bungalows that are
    // detached, semi-detached or end-terrace, 39 for every other house type.
    double getTargetFEE() const;
    // The SAP 2012 target fabric energy efficiency (TFEE), and with one decimal.
    double get2012TargetFEE() const;
    QString get2012TargetFEEAsStr() const;
    // The environmental impact value (274), its rating (the value rounded by 0.49999, at least 1)
    // and the rating's band.
    double getEIValue() const override;
    int getEIRating() const override;
    QString getEIBand() const override;
    // The CO2 reduction (1 - DER / TER) x 100: with truncate cut toward zero (a value whole on
    // paper stays whole), negatives as 0 unless ShowNegValues, at most 100; 0 when the TER is not
    // above 0 (none calculated, or a country without one).
    double getCSHReduction(bool ShowNegValues, bool truncate) override;
    // getCSHReduction(ShowNegValues, false) with one decimal and "%".
    QString getCSHReductionStr(bool ShowNegValues) override;
    // The Code for Sustainable Homes CO2 credits of the truncated reduction (0 to 10) and their
    // level (6, 5, 4 or -1).
    int getCSHCredits();
    int getCSHLevelInt();
    // "(Level n)", or "n" with OmitTitle; "n/a" for a level not above 0.
    QString getCSHLevelStr(bool OmitTitle);
    QString getCSHLevelStr() override { return getCSHLevelStr(false); }
    // The ratings dwelling names a low or zero carbon energy source.
    bool getCHSLowCarbonEnergySource() const;
    // With such a source (1 - actual case / standard case CO2) x 100, negatives as 0; else 0.
    // Its text ("n/a" without a source) and its credits (2 from 15, 1 from 10).
    double getCHSLowCarbonEnergySourceReduction() const;
    QString getCHSLowCarbonEnergySourceReductionStr() const;
    int getCHSLowCarbonEnergySourceReductionCredits() const;
    // The Code for Sustainable Homes credits of the fabric energy efficiency by house type, and
    // "5 & 6" from 7 credits ("n/a" below).
    int getCSHFEECredits();
    QString getCSHFEELevelStr();
    // Year YearToReturn (from 1) of the payback series: the sum of its twelve months; 0 for a year
    // the series does not hold.
    double getYearFeedinTarrif(int YearToReturn) const;
    double getYearExportIncome(int YearToReturn) const;
    double getYearCostOfEnergySaved(int YearToReturn) const;
    double getYearTotalBenefit(int YearToReturn) const;
    // What a multiple-dwelling group reads of this dwelling, from its own worksheet.
    MultipleDwellingMember* asMultipleDwellingMember() override { return &m_sap2012GroupMember; }

    // ---- Summer overheating (sap2012/worksheet/SummerOverheating.cpp) ----
    // SAP Appendix P for June to August with the front facing Faces (BuildingFaces itself is left
    // as it is): HvSummer, HeatLossEoefficientUnderSummerConditions (box (37) + HvSummer), the
    // monthly BoxP3 (summer solar gains), BoxP5 (with the internal gains (73)m less the pump and
    // fan gains (70)m), BoxP6 (over the heat loss coefficient), BoxP7 (plus the region's summer
    // temperature and DeltaTMass), and Tthreshold, the highest BoxP7. TotalGSummerSolar is 0.
    void CalcSummerOverheating(Orientations Faces);
    // The same as the dwelling faces.
    void CalcSummerOverheating() { CalcSummerOverheating(BuildingFaces); }

    // ---- Solar water heating, flue gas and waste water heat recovery (sap2012/worksheet/) ----
    // Savings are negative monthly values (kWh) that the water heater need not supply.
    // Appendix H: fills HBoxes (H1 to H20) and Box63values, the monthly solar input (63)m, of the
    // dwelling's collector for the daily hot water use Box43 (litres), the annual sums of (45)m
    // and of BoxG10, the collector area that decides whether there is solar water heating, the
    // cylinder volume (litres), the collector type, the kind and the postcode climate row (or
    // none). The months stay 0 while the collector's pitch is undefined.
    void getSolarValuesV99(double Box43, double SumBox45, double SumBoxG10,
                           double SolarPannelAreaToUse, double TankVolume,
                           SolarCollectorTypes SolarCollectorType, MonthlyBox& Box63values,
                           V98SAPTypes V98SapType,
                           const TTable171PostcodeRegion2012* ATable171PostcodeRegion2012);
    // Appendix G: the monthly saving of the flue gas heat recovery device BoxG6 with the label of
    // its equation FGHRSEquStr. Reads (45)m, (57)m, (59)m, (61)m, (63)m, BoxG10, (98)m and the
    // fraction of heat from the main system the device is fitted to (box (204), or (205) for main
    // system 2).
    void CalcFGHRValues(bool FittedToFirstMainHeatingSystem);
    // The device's photovoltaic module, GBoxes and Box63FGHRS (both 0 without a module): reads
    // (43), (45)m, (63)m and the store volume, so the water heating stage works it out once, before
    // (64)m.
    void CalcFGHRPhotovoltaicModule();
    // Appendix G: the monthly saving of the waste water heat recovery systems BoxG10 for the
    // assumed occupancy. Under SAP 2012 a storage system beside a solar collector leaves BoxG10
    // as it is; under SAP 2009 negative shower and bath counts are stored back as 0.
    void CalcWWHRValues(double LocalAssumedOccupancy);

    // ---- Copying ----
    // Copying a SAP 2005 dwelling's data: the SAP 2005 dwelling's copy.
    using TSAP_V98_Dwelling::Clone;
    // Full copy of another SAP 2009/2012 dwelling: the SAP 2005 copy, the value store (but this
    // dwelling's own fourth-storey area unless FullClone), the product records re-created from
    // the stored record lines under the tables of the version, and for kinds 0 and 5 the
    // second-main-heating sub-dwelling.
    void Clone(const TSAP_V99_Dwelling& DwellingToCloneFrom, bool FullClone);
    // The sub-dwelling copy of a run: ClearElements, then Clone(Source, true), with the elements
    // and openings in place assigned where they have the copy's shape already (as the SAP 2005
    // dwelling's CloneReplacingElements).
    using TSAP_V98_Dwelling::CloneReplacingElements;
    void CloneReplacingElements(const TSAP_V99_Dwelling& Source);

    // ---- Kind hooks of the building base ----
    TSAP_V99_Dwelling* asSap2012Dwelling() override { return this; }
    // Kind 0 this dwelling, 1 to 10 its sub-dwelling of that kind (none when it has none); any
    // other kind none.
    TBuilding* subDwellingOfKind(int kind) override;
    // The same with this class; the actual dwelling's notional sub-dwellings are created by the
    // first such request (CreateSubDwellings).
    TSAP_V99_Dwelling* SubDwelling(int Kind) const;
    // Creates the actual dwelling's notional sub-dwellings (kinds 10, 7, 6, 1, 2, 3, 5, 9 and 8,
    // in that order) unless it has them, and its second-main-heating sub-dwelling; a run starts
    // with it. Nothing for other kinds.
    void CreateSubDwellings();

    // ---- Thermal-bridge junction list (string value 2) ----
    // The number of entries up to the first empty one.
    int getNumberOfThermalBridges() const;
    // Entry BridgeToGet (from 1) split into Junction; returns its junction code. Without such an
    // entry it shows "Error finding junction number %d" (even with messages suppressed), clears
    // Junction and returns empty.
    QString getNthThermalBridge(int BridgeToGet, ThermalBridgeJunction& Junction) const;
    // The descriptions of the entries whose junction belongs to the SAP 2012 junctions only,
    // joined by "|"; empty when none does.
    QString get992Junctions() const;

    // ---- Heating, hot water and ventilation tests (none recalculates) ----
    // The SAP 2005 heat-pump test holds and the efficiency comes from the database.
    bool isHeatPumpFromDatabase() const;
    // A micro-CHP system, or isHeatPumpFromDatabase.
    bool isMicroCHPOrHeatPumpFromDatabase() const;
    // The SAP heating codes of condensing boilers: 102, 104, 106, 108, 113, 114, 121, 123, 127
    // and 130.
    static bool isCondensing(int XMLSystemCode);
    // There is a secondary system and the code is not 693.
    bool SecondaryHeatingIsFixed(int XMLSystemCode) const;
    // Not a heat pump, a wet or warm-air main system, and a main fuel of the gas or oil group.
    bool isGasOrOilerBoiler() const;
    // The fuels of main system 1 (PrimeFuelNameToUseInCalculation) and of the secondary heating
    // (SecondFuelName) as the last run resolved them (MainFuel, SecondaryFuel); resolved now when
    // the dwelling has not been run with the names it holds (never run, or named again since).
    NamedFuel MainFuelOfRun() const;
    NamedFuel SecondaryFuelOfRun() const;
    // Boolean value 6 (WWHRS) and either system stores (instantaneous-or-storage code 2).
    bool isStorageWWHRS() const;
    // isStorageWWHRS and not both systems of storage type "1".
    bool isCombinedStorageWWHRS() const;
    // Boolean value 35 and a duct record with an index above 0.
    bool getDuctFromDatabase() const;
    // The overheating building form is 0 or 2.
    bool getCrossVentilationPossible() const;
    // Efficiency from the database and a boiler record of store type 1.
    bool getisPrimaryStorageCombiBoiler() const;
    // An instantaneous combi with keep-hot (the record's keep-hot with a database efficiency,
    // else the keep-hot entered).
    bool getIsInstCombiWithKeepHot() const;
    // An instantaneous combi without keep-hot: with a database efficiency no cylinder volume used
    // and no keep-hot in the record, else no keep-hot entered.
    bool getIsInstCombiWithOUTKeepHot() const;
    // The main type name holds "ombi" and the keep-hot test of getIsInstCombiWithKeepHot holds.
    bool getCombiWithKeepHot() const;
    // Hot water from a close-coupled thermal store; with Boolean value 7 (FGHRS) also an FGHRS
    // record of heat-store code 3.
    bool getIsCloseCoupledHotWaterStore() const;
    // A cylinder heated by a single or dual immersion.
    bool getHotWtareIsByElectricImmersionHeater() const;

    // ---- Dimensions, generation and elements ----
    // 1 plus one for each positive area of the first, second and third storeys and of the fourth
    // storey (real value 25).
    int getNumberOfStories() const;
    bool isSingleStorey() const { return getNumberOfStories() < 2; }
    // Annual PV output, kWh: (100 - SystemLossPercent) / 100 x peak power x annual radiation x
    // overshading factor.
    static double getEnergyProducedOrSavedByDwelling(double PhotovoltaicsPeakkW, double HBoxes5,
                                                     double HBoxes6, double SystemLossPercent);
    // The first element whose GUID text equals GUIDToFind exactly; none when there is none.
    TElement* getElementByGUID(const QString& GUIDToFind) const;
    // Clears the deletion mark of every opening of every element.
    void ClearAllGlassElementMarkForDeletionFlags();
    // Frees every marked opening and takes it out of its element, keeping the order of the others.
    void DeleteAllGlassElementMarkedForDeletion();
    // The first rdSAP building part numbered 1; none when there is none.
    TrdSAPBuildingPart* getMainDwelling() const;
    // Fills rdSAPFloorAreas with the internal floor area of every storey of every building part:
    // the surveyed areas as they are for internal measurements, scaled by the storey's
    // internal-to-external ratio of the built form for external ones (walls as thick as the main
    // building part's), rounded to two decimals. Storeys outside parts 1-5 or storeys 0-10 are
    // skipped (logged); entries no storey reaches keep their values.
    void Inflate_rdSAP();

    // ---- Quorv building-model import (sap2012/imports/QuorvDwellingImport.cpp) ----
    // Imports the rooms of group RoomGroup of a Quorv model: a name ending in ".kivo" (any case)
    // is the XML model (zloadQuorvXMLFile), any other names the text model (zloadQuorvMITFile).
    // With RefreshData the elements present are replaced, otherwise the imported ones are added.
    // Both files are read and checked before the dwelling changes: a model that cannot be read,
    // or is of a version not supported, shows why, leaves the dwelling exactly as it was and
    // gives a non-zero result (the file error number, kQuorvVersionRefused or
    // kQuorvMalformedModel). A successful import sets the open project's changed flag; the
    // consolidation of gSap2012.GlobalQuorvConsolidation is read once, here.
    int loadQuorvMITorXMLFile(const QString& FileToLoad, const QString& RoomGroup,
                              bool RefreshData);
    int zloadQuorvXMLFile(const QString& FileToLoad, const QString& RoomGroup, bool RefreshData);
    // The text model: the ".DER" and ".DFA" files of the subfolder "velmar/" beside FileToLoad.
    int zloadQuorvMITFile(const QString& FileToLoad, const QString& RoomGroup, bool RefreshData);

    // ---- Product summaries ----
    // "Brand Model Qualifier" of the database heat pump; empty without one.
    QString getHeatPumpSummaryStr() const;
    // "Maker Manufacturer Model Qualifier Index" of the database ventilation unit: the central
    // unit for types 3, 4 and 7, the decentralised fan for type 8; empty for any other type.
    QString getMechVentSummaryStr(BuildingVentilationsV98 VentType) const;

    // ---- Product records of the SAP 2009/2012 database ----
    // The database heat generator (none until one is chosen); hides the SAP 2005 boiler record.
    std::unique_ptr<TBoiler2009> Boiler;
    std::unique_ptr<TComHeatingNetwork> DHWOnlyHeatNetwork;
    std::unique_ptr<TComHeatingNetwork> HeatNetwork;
    std::unique_ptr<TWWHR> WWHRSystem1;
    std::unique_ptr<TWWHR> WWHRSystem2;
    std::unique_ptr<TFGHR> FGHRSystem;
    std::unique_ptr<THeatingControl> CompensatingHeatingControl;
    std::unique_ptr<THeatingControl> TTZCHeatingControl;
    std::unique_ptr<TCentralMEV_MVHR_2009> zCentralMEV_MVHR_2009;
    std::unique_ptr<TDeCentralMEV_2009> DeCentralMEV_2009;
    // The database heat pump (none until one is chosen).
    std::unique_ptr<THeatPump2009> HeatPump2009;
    std::unique_ptr<TMVHRDuct_2012> MVHRDuct;
    // The postcode-region row of the loaded 2012 database for the dwelling's postcode; not owned.
    const TTable171PostcodeRegion2012* ATable171PostcodeRegion2012 = nullptr;

    // ---- Sub-dwellings ----
    std::unique_ptr<TSAP_V99_Dwelling> CSHStandardCaseActual_V99_Dwelling; // kind 5
    SecondMainHeatingSlot SecondMainHeatingSAP_V99_Dwelling{*this};        // kind 4
    std::unique_ptr<TSAP_V99_Dwelling> FabricSAP_V99_Dwelling;             // kind 3
    // The owner (itself for an actual dwelling); not owned.
    TSAP_V99_Dwelling* ParentSAP_V99_Dwelling = nullptr;
    std::unique_ptr<TSAP_V99_Dwelling> TargetFEESAP_V99_Dwelling;                       // kind 6
    std::unique_ptr<TSAP_V99_Dwelling> TargetSAP_V99_Dwelling2;                         // kind 1
    std::unique_ptr<TSAP_V99_Dwelling> RattingsSAP_V99_Dwelling;                        // kind 2
    std::unique_ptr<TSAP_V99_Dwelling> zHeatDemandSAP_V99_Dwelling;                     // kind 7
    std::unique_ptr<TSAP_V99_Dwelling> zEPCCostEmmAndPrimEnergySAP_V99_Dwelling;        // kind 8
    std::unique_ptr<TSAP_V99_Dwelling> ImprovedEPCCostEmmAndPrimEnergySAP_V99_Dwelling; // kind 10
    std::unique_ptr<TSAP_V99_Dwelling> ImprovedDwellingSAP_V99_Dwelling;                // kind 9

    // ---- Lists owned by the dwelling ----
    // The community heat sources in the order they were entered, which the per-source boxes
    // follow; duplicates accepted.
    StringList<> DHWOnlyCommunityHeatingHeatSourceCollection{false, StringListDuplicates::Accept};
    StringList<> CommunityHeatingHeatSourceCollection{false, StringListDuplicates::Accept};
    // Sorted, duplicates accepted.
    StringList<> AppendixQCollection{true, StringListDuplicates::Accept};
    // Sorted, duplicates ignored.
    StringList<> AdditionalStandingChargesCollection{true, StringListDuplicates::Ignore};
    // In the order of the heat sources or main systems they belong to, which the report numbers
    // them by; duplicates accepted.
    StringList<> ComunityHeatingScotishTERBox273Lines{false, StringListDuplicates::Accept};
    // Sorted, a duplicate key refused.
    StringList<TrdSAPBuildingPart> rdSAPBuildingParts{true, StringListDuplicates::Error};
    // Internal floor area (m2) by building part number 1 to 5 and storey 0 to 10 (Inflate_rdSAP).
    IndexedArray<IndexedArray<double, 0, 10>, 1, 5> rdSAPFloorAreas{};

    // ---- Input validation (sap2012/validation/) ----
    // The lines "%d|%s" of the last input check of this dwelling (made by the runs of an actual
    // or standard-case dwelling that are not for the ratings only), as the program-wide anomaly
    // list held them after it; a run without the check leaves them as they were.
    QStringList AnomalyLines;

    // ---- Notional dwelling and target emission rate (sap2012/worksheet/NotionalDwelling.cpp) ----
    // Fabric energy efficiency, kWh/m2 a year: box (109) of the run that calculates it (the
    // fabric dwelling's for an actual dwelling, its own for the target fabric energy efficiency
    // dwelling).
    double ActualFEE = 0;
    // Target fabric energy efficiency: 1.15 x the fabric energy efficiency of the notional
    // dwelling, to one decimal.
    double TFEE = 0;
    // The Scottish target of several community heat sources or two main systems, kg CO2/m2 a
    // year; 0 when the target is that of the single notional run.
    double CommunityTER = 0;
    // Photovoltaics of the Scottish notional dwelling (SAP 2012): the size by floor area and the
    // roof-area limit, kWp, with the report texts of their working.
    double Scotland_kWpFromFloorArea = 0;
    double Scotland_kWpFromRoofAreaLimit = 0;
    QString Scotland_kWpFromFloorAreaStr;
    QString Scotland_kWpFromRoofAreaLimitStr;
    // On the notional sub-dwelling TargetSAP_V99_Dwelling2: no photovoltaics (sizes, texts and
    // peak power 0, pitch and direction undefined, overshading and meter connection 0).
    void ClearScottishNotionalPV();
    // On the notional sub-dwelling, from this dwelling's floor area, roof area (houses and
    // bungalows) or dwellings below and above (flats and maisonettes): the smaller of
    // 0.01 x floor area and the roof-area limit, 0.0414 x roof area or 0.0414 x floor area / the
    // number of dwellings stacked, each to two decimals; pitch 30 degrees, facing SE/SW, little
    // overshading, meter connection 0.
    void SetScottishNotionalPV();

    // The worksheet makes the Code for Sustainable Homes sub-dwellings.
    bool CreateCSHObjects = false;

    // ---- Written by the sub-dwelling runs (sap2012/worksheet/SubDwellingRuns.cpp) ----
    // Space and water heating demand of the heat-demand dwelling for the renewable heat
    // incentive, kWh/year; a run as the automation object keeps the earlier values.
    double RHI_SpaceHeating = 0;
    double RHI_WaterHeating = 0;

    // ---- Written by the heating efficiency routines (HeatingEfficiencyV99.h) ----
    // The controls of the main (secondary) system add a star on the EPC.
    bool IncrementControlStar = false;
    bool SecondIncrementControlStar = false;
    // The water efficiency of the main (secondary) system was lowered for a missing interlock.
    bool WaterEffIncreasedByTable4c = false;
    bool SecondWaterEffIncreasedByTable4c = false;
    // The controller bonus was not above the emitter temperature bonus.
    bool DontIncreaseStartForCompensator = false;
    // The report line on a combi's store loss taken from its EN 13203-2 tests; empty otherwise.
    QString SeparateDHWTestsStr;

private:
    // Clone and CloneReplacingElements, with the elements as Elements says.
    void CopyFromV99(const TSAP_V99_Dwelling& Source, ElementCopy Elements);
    friend class Sap2012Worksheet;
    // Lets tests put stored results in place.
    friend struct Sap2012DwellingResultsAccess;
    // The SAP 2009/2012 worksheet when NeedsRecalc is set.
    void RecalcIfNeeded() override;
    // The last input check of the actual dwelling found anything: the text results are not valid.
    bool HasOpenAnomalies() const;
    // What asMultipleDwellingMember hands out.
    Sap2012GroupMember m_sap2012GroupMember{*this};
    // The field that holds the sub-dwelling of a kind 1 to 10 but 4 (SecondMainHeatingSlot);
    // nullptr for any other kind.
    std::unique_ptr<TSAP_V99_Dwelling>* SubDwellingField(int Kind);
    // Creates the sub-dwelling of that kind into its field, owned by this dwelling.
    void CreateSubDwelling(V98SAPTypes Kind);
    // CreateSubDwellings has run.
    bool m_subDwellingsCreated = false;
    // Re-creates the product records from the stored record lines of this dwelling's store,
    // under the tables of its version (SourceBoilerTable: the source boiler record's table, when
    // it had one).
    void RecreateProductRecords(const QString& SourceBoilerTable);
};
