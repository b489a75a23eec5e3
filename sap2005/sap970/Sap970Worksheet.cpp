/*
 * Works out a dwelling's SAP 9.70 rating box by box and writes the figures back into the dwelling.
 * Recalc builds a worksheet object for one run, and Run calls the steps in a fixed order, because
 * later steps read boxes and members left by earlier ones. The heating rows come first, then
 * ventilation, heat loss, hot water, gains and space heating, then cost, rating, carbon and the
 * regulation checks. Community and individual heating use the same box numbers from 82 on for
 * different quantities, so whatever reads those boxes has to know which branch filled them.
 */
#include "sap2005/sap970/Sap970Worksheet.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "sap2005/sap970/Sap970Rules.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2005/worksheet/ImpossibleInputs.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/formulas/GainsFormulas.h"
#include "sapmodel/formulas/GlazingFormulas.h"
#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/formulas/StorageFormulas.h"
#include "sapmodel/formulas/UtilisationFormulas.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapHeatingAdjustments.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/HeatingTablesForVersion.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/tables/SapRequiredUvaluesV97.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

namespace Code = FuelCodeV97;

const QString kNoHeatingMessage =
    QStringLiteral("A SAP cannot be calculated until a heating system has been selected");
const QString kNoControlsMessage = QStringLiteral("Error finding heating controls.");
const QString kNoSystemMessage = QStringLiteral("Error finding heating system.");
const QString kNoThermostatControls = QStringLiteral("No thermostatic control of room temperature");

constexpr Countries kIreland = Countries::id_SoutherIreland;

// Table 11: the fraction of space heat from the secondary system by the main system's group r
// (rows 1-5) and the secondary system's column group c (1-3).
constexpr std::array<std::array<double, 3>, 5> kSecondaryFractions = {{
    {0.15, 0.1, 0.05},
    {0.3, 0.15, 0.1},
    {0.2, 0.2, 0.2},
    {0.15, 0.1, 0.1},
    {0.15, 0.1, 0.05},
}};

// Store loss (box (90) working) of an electric CPSU by operating temperature (85, 90, 95 degrees
// C) and store size (270, 300, 330 litres).
struct CpsuStoreLoss {
    int Temperature;
    std::array<double, 3> Loss;
};
constexpr std::array<CpsuStoreLoss, 3> kCpsuStoreLosses = {{
    {85, {1450, 1620, 1780}},
    {90, {1650, 1830, 2020}},
    {95, {1850, 2050, 2260}},
}};
// The positions match the columns of Loss: 300 litres at 90 degrees reads index 1 and gives 1830.
// Temperature and size have to equal an entry exactly, as nothing is interpolated; otherwise
// ElectricCpsu works with a loss of 0.
constexpr std::array<int, 3> kCpsuSizes = {270, 300, 330};

// Irish primary loss (kWh a year) by floor area band: above 100, 75 to 100, 50 up to 75, below
// 50 m2.
constexpr std::array<double, 4> kIrishPrimaryLossInsulated = {361, 325, 253, 181};
constexpr std::array<double, 4> kIrishPrimaryLossUninsulated = {611, 550, 428, 306};

// Irish mean internal temperature (degrees C) by controls class 1-3 and heating system class 1-4.
constexpr std::array<std::array<double, 4>, 3> kIrishMeanInternalTemperatures = {{
    {18.45, 18.9, 19.35, 19.8},
    {18.07, 18.52, 18.97, 19.41},
    {17.81, 18.26, 18.71, 19.15},
}};

// Irish ground floor band: upper limit of the ground floor area (m2) and its allowance.
struct GroundFloorBand {
    // The limit itself belongs to the band, and the rows must stay in ascending order because the
    // first one that fits is taken: 50 m2 gives 120, 50.1 m2 gives 145.
    double UpTo;
    double Allowance;
};
constexpr std::array<GroundFloorBand, 10> kIrishGroundFloorBands = {{
    {40, 110},
    {50, 120},
    {75, 145},
    {100, 165},
    {125, 185},
    {150, 205},
    {175, 220},
    {200, 235},
    {250, 265},
    {300, 290},
}};

// The elemental method's rows and the element types they take.
struct ElementalRow {
    // Index into both AchievedElementsV1 and RequiredElementsV1. Rows 8 and 9 are not in the table
    // below because they hold the average U-value and the area of the openings, which are filled
    // separately.
    int Row;
    ElementTypes Type;
};
constexpr std::array<ElementalRow, 8> kElementalRows = {{
    {1, ElementTypes::id_PitchedRoofsInsuBetweenJoist},
    {2, ElementTypes::id_ExposedWall},
    {3, ElementTypes::id_ExposedFloor},
    {4, ElementTypes::id_GroundFloor},
    {5, ElementTypes::id_PitchedRoofsInsuBetweenRafters},
    {6, ElementTypes::id_PitchedRoofsIntegratedInsulation},
    {7, ElementTypes::id_Skillingzz},
    {10, ElementTypes::id_FlatRoofz},
}};

// Margin for comparing unrounded figures: a U-value of 0.354 still meets a limit of 0.35, while
// 0.356 does not.
constexpr double kTolerance = 0.005;

// Decides both what counts in TotalRoofArea and what is held to the roof limit in ElementMaxima,
// so a kind added here also moves the target U-value.
bool isRoofKind(ElementTypes Type) {
    switch (Type) {
    case ElementTypes::id_PitchedRoofsInsuBetweenJoist:
    case ElementTypes::id_Skillingzz:
    case ElementTypes::id_FlatRoofz:
    case ElementTypes::id_PitchedRoofsIntegratedInsulation:
    case ElementTypes::id_PitchedRoofsInsuBetweenRafters:
        return true;
    default:
        return false;
    }
}

// Roofs, walls, floors and skillings: types 1-3 and 6-10.
bool countsInExposedArea(ElementTypes Type) {
    // Relies on the numeric values of ElementTypes; renumbering the enumerators would change the
    // exposed area and the average U-value without a compile error.
    const int t = static_cast<int>(Type);
    return (t >= 1 && t <= 3) || (t >= 6 && t <= 10);
}

bool isRooflight(WindowRooflightDoorElements Kind) {
    return Kind == WindowRooflightDoorElements::id_RLightDblUnder70 ||
           Kind == WindowRooflightDoorElements::id_RLightDblOver70;
}

bool isMechanical(BuildingVentilations Ventilation) {
    return Ventilation == BuildingVentilations::id_MechNoRecover ||
           Ventilation == BuildingVentilations::id_MechWithRecover;
}

// Every opening of the dwelling's elements, in element order.
template <typename Visit> void forEachOpening(const TDwelling& Dwelling, Visit visit) {
    // A dwelling without elements is not visited at all, which leaves the sums of the callers at
    // 0. Glass for which old() gives null is passed over.
    if (!Dwelling.ElementCollection)
        return;
    for (int e = 0; e < Dwelling.ElementCollection->count(); ++e) {
        const TElement& element = *Dwelling.ElementCollection->object(e);
        if (!element.GlassCollection)
            continue;
        for (int g = 0; g < element.GlassCollection->count(); ++g)
            if (const TGlassElementOld* opening = element.GlassCollection->object(g)->old())
                visit(*opening);
    }
}

template <typename Visit> void forEachElement(const TDwelling& Dwelling, Visit visit) {
    if (!Dwelling.ElementCollection)
        return;
    for (int e = 0; e < Dwelling.ElementCollection->count(); ++e)
        visit(*Dwelling.ElementCollection->object(e));
}

} // namespace

// Reads the program's global state in one place, so the steps take it from m_options.
// Constructions points at the open project's own list, not at a copy, so that project has to stay
// open during the run.
Sap970Options Sap970Options::FromProgramState() {
    Sap970Options options;
    options.MainFormShown = gCore.GlobalMainFormShown;
    options.SuppressMessages = gCore.GlobalSuppressMessages;
    options.Uvalue = UvalueOptions::FromProgramState();
    options.Constructions = &GlobalProject().UvalueObjectsList;
    return options;
}

Sap970Worksheet::Sap970Worksheet(TDwelling& Dwelling, const Sap970Options& Options)
    : d(Dwelling), m_options(Options) {}

// The order is part of the calculation: SapValue needs the total cost that the heating branch
// leaves in box 97, Compliance needs the carbon index, and ReplaceNonFiniteResults comes last so
// that it checks the finished values.
void Sap970Worksheet::Run(bool First) {
    if (!Start(First))
        return;
    RefreshLinkedUvalues();
    // A stop here leaves the boxes of the previous run in place, since Dimensions is the step that
    // clears them. The linked U-values and the problem list have already changed by then.
    if (!SetUpSystems())
        return;
    Dimensions();
    // Adds to the problem list, so it must follow the clearing in Start. The run goes on
    // regardless, and the figures stand beside the recorded problems.
    RecordImpossibleInputs();
    Ventilation();
    FabricHeatLoss();
    WaterHeating();
    InternalGains();
    SolarGains();
    IrishHeatEnergyRating();
    TemperaturesAndSpaceHeating();
    // Both branches end with the total cost in box 97, the one box SapValue takes from them.
    // CarbonDioxide makes the same distinction again to read boxes 85 to 88 correctly.
    if (isCommunity()) {
        CommunityHeating();
    } else {
        FuelRequirements();
        FuelCosts();
    }
    SapValue();
    CarbonDioxide();
    Compliance();
    ReplaceNonFiniteResults();
}

// Clears the flags; false (nothing calculated, the earlier results and run problems kept) for a
// dwelling without heating once the main window has been shown, after the message. A run that
// goes on starts with no run problems.
bool Sap970Worksheet::Start(bool First) {
    // Cleared even when the run stops below, so the dwelling does not keep asking for a
    // calculation that cannot be made.
    d.NeedsRecalc = false;
    d.ElFail = d.CIFail = d.TargetFail = d.OtherFail = false;
    d.RoofToHigh = d.ExpWallToHigh = d.GroundFloorToHigh = d.ExpFloorToHigh = false;
    // On a first run, before the main window is shown or with messages suppressed, the run goes on
    // without heating. SetUpSystems then does not mark the main rows as needed.
    if (m_options.MainFormShown && !First &&
        d.PrimeHeatingGroup == HeatingSystemGroups::id_UndefinedHeatingSystemGroup &&
        !m_options.SuppressMessages) {
        ShowInformation(kNoHeatingMessage);
        return false;
    }
    d.LastRunProblems.clear();
    return true;
}

// Elements linked to a construction of the open project take its combined-method U-value,
// unrounded.
void Sap970Worksheet::RefreshLinkedUvalues() {
    if (!m_options.Constructions)
        return;
    const auto& constructions = *m_options.Constructions;
    forEachElement(d, [&](const TElement& element) {
        if (element.UvalueFileName.isEmpty())
            return;
        // The first construction whose key equals the name is taken. If none does, the element
        // keeps the U-value it has, without a message.
        for (int c = 0; c < constructions.count(); ++c) {
            if (constructions.key(c) != element.UvalueFileName)
                continue;
            TConstruction& construction = *constructions.object(c);
            // Worked out afresh before it is read, so the element gets a value that fits the
            // construction as it stands now.
            CalculateUvalue(construction, false, m_options.Uvalue, UvalueResults::UvalueOnly);
            // The visitor hands out const references, so the cast is what lets this step write the
            // new value before FabricHeatLoss reads it.
            const_cast<TElement&>(element).SetUvalue(construction.getCombinedMethodUvalue());
            return;
        }
    });
}

// Finds the controls and system rows with their adjustments and stores what the worksheet
// reads of them. A main system, main controls or secondary system row not found has had its
// message and the run goes on with the empty row, whose zero efficiencies would give figures
// that look valid: it is a run problem, so the dwelling has no rating. False, with the problem
// and an error box, when a row found is not backed for SAP 9.70.
bool Sap970Worksheet::SetUpSystems() {
    const bool mainControlsFound = FindHeatingControlsRecord(
        m_mainControls, static_cast<int>(d.PrimeHeatingGroup), d.PrimeControlsName,
        SAPVersions::SAP2005, false, d.PrimeTypeName, d.PrimeSubGroupName);
    if (!mainControlsFound && !m_options.SuppressMessages)
        ShowInformation(kNoControlsMessage);
    const bool secondControlsFound = FindHeatingControlsRecord(
        m_secondControls, static_cast<int>(d.SecondHeatingGroup), d.SecondControlsName,
        SAPVersions::SAP2005, false, d.PrimeTypeName, d.PrimeSubGroupName);

    // One input record serves both lookups: the dwelling's own data is set once, then the record
    // is pointed at the main system and afterwards at the secondary one. The main lookup therefore
    // has to finish before the second SetAdjustedSystem call.
    HeatingAdjustmentInputsV97 in;
    SetDwellingAdjustmentInputs(d, d.zCylinderStat, d.CombiWithCompensatro, in);
    in.Boiler = d.Boiler.get();
    SetAdjustedSystem(in, d.PrimeHeatingGroup, d.PrimeSubGroupName, d.PrimeTypeName,
                      d.PrimeControlsName);
    HeatingAdjustments main;
    const bool mainFound = HeatingSystemAdjustmentsV97(in, main);
    SetAdjustedSystem(in, d.SecondHeatingGroup, d.SecondSubGroupName, d.SecondTypeName,
                      d.SecondControlsName);
    HeatingAdjustments second;
    const bool secondFound = HeatingSystemAdjustmentsV97(in, second);
    if ((!mainFound || !secondFound) && !m_options.SuppressMessages)
        ShowInformation(kNoSystemMessage);
    m_main = main.System;
    m_second = second.System;

    // A row that was not found counts as a problem only if a heating group was chosen; without a
    // group there is nothing to find.
    const bool hasMain = d.PrimeHeatingGroup != HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    const bool hasSecond =
        d.SecondHeatingGroup != HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    // The secondary controls are not needed for a rating (a missing row gives no message).
    HeatingRowsForRating missing;
    // Null stands in place of the row that was not found. Refusals from this check are only
    // recorded, while a refusal from the check further down ends the run.
    missing.MainSystem = {hasMain && !mainFound, nullptr, d.PrimeTypeName};
    missing.MainControls = {hasMain && !mainControlsFound, nullptr, d.PrimeControlsName};
    missing.SecondarySystem = {hasSecond && !secondFound, nullptr, d.SecondTypeName};
    for (const QString& refusal : HeatingRowRefusals(missing, SAPVersions::SAP970))
        addProblem(refusal);

    // The rows that were found must be backed for SAP 9.70, or the run stops here.
    HeatingRowsForRating rows;
    // Only rows that were found are marked as needed here. Marking the others as well would make a
    // lookup failure, already recorded above, stop the run.
    rows.MainSystem = {hasMain && mainFound, &m_main, d.PrimeTypeName};
    rows.MainControls = {hasMain && mainControlsFound, &m_mainControls, d.PrimeControlsName};
    rows.SecondarySystem = {hasSecond && secondFound, &m_second, d.SecondTypeName};
    rows.SecondaryControls = {hasSecond && secondControlsFound, &m_secondControls,
                              d.SecondControlsName};
    // The fixed heat-pump controls row stands for every version.
    if (d.PrimeSubGroupName == QStringLiteral("Heat pumps"))
        rows.MainControls.Needed = rows.SecondaryControls.Needed = false;
    const HeatingRowsCheck check = CheckHeatingRowsForRating(rows, SAPVersions::SAP970);
    if (!check.CanRate) {
        addProblem(check.Refusal);
        if (!m_options.SuppressMessages)
            ShowError(check.Refusal);
        return false;
    }

    // The dwelling receives the row values only after the check has passed, so a refused run
    // leaves its earlier control and system fields as they were.
    d.PrimeControl = m_mainControls.ControlCode;
    d.PrimeControlEff = m_mainControls.Efficiency;
    d.PrimeControlTemp = m_mainControls.TempAdj;
    // This emitter overrides the table row for sub-groups 1 and 8. The change has to precede the
    // copies into PrimTable4HeatingType and PrimeResponc, and TemperaturesAndSpaceHeating later
    // reads it from m_main.
    if (m_main.GroupCode == 1 && (m_main.SubGroupCode == 1 || m_main.SubGroupCode == 8) &&
        d.WetHeatingEmitter == WetHeatingEmitters::id_WetUnderConcrete) {
        m_main.Responsiveness = 0.25;
        m_main.Table4HeatingType = 4;
    }
    d.PrimTable4HeatingType = m_main.Table4HeatingType;
    d.PrimeResponc = m_main.Responsiveness;
    d.PrimeNumberOfPumps = m_main.NumberOfPumps;
    d.PrimeNumberOfBoilers = m_main.NumberOfBoilers;
    // Either source marks the main system as fan assisted. PumpsAndFans therefore tests this field
    // for the main system, not m_main.FanAssisted.
    d.PrimeFanAssisted = m_main.FanAssisted || d.SEDBUKFannedFlue;
    d.SecondControl = m_secondControls.ControlCode;
    d.SecondControlEff = m_secondControls.Efficiency;
    d.SecondControlTemp = m_secondControls.TempAdj;
    d.SecondTable4HeatingType = m_second.Table4HeatingType;
    d.SecondResponc = m_second.Responsiveness;
    d.SecondNumberOfPumps = m_second.NumberOfPumps;
    d.SecondNumberOfBoilers = m_second.NumberOfBoilers;
    d.SecondFanAssisted = m_second.FanAssisted;

    // The adjustment routine gives one space and one water adjustment; there is no second one.
    d.SpaceHeatingUnadjustedEfficiency = m_main.SpaceEfficiency;
    // The rows keep their unadjusted efficiency and the adjusted one goes into separate members.
    // With a row of 78 and an adjustment of -5, box 83 gets 73, while the minimum efficiency and
    // condensing checks still see 78.
    m_E = m_main.SpaceEfficiency + main.SpaceAdjustment;
    m_E2 = m_second.SpaceEfficiency + second.SpaceAdjustment;
    d.PrimeWaterEff = m_main.SpaceEfficiency + main.WaterAdjustment;
    d.SecondWaterEff = m_second.SpaceEfficiency + second.WaterAdjustment;
    m_temperatureAdjustment = main.TemperatureAdjustment;

    // The same name is looked up with both flag values, and the results are not interchangeable:
    // prices, standing charges and emission factors take m_mainFuel, the cylinder loss and the
    // on-peak immersion share take m_mainFuelAsNamed.
    m_mainFuel = FuelCodeFromNameV97(d.PrimeFuelName, true);
    m_mainFuelAsNamed = FuelCodeFromNameV97(d.PrimeFuelName, false);
    m_secondFuel = FuelCodeFromNameV97(d.SecondFuelName, false);
    m_secondGroup = hasSecond;
    return true;
}

void Sap970Worksheet::Dimensions() {
    // Later branches set only the boxes they need, and the totals add the others as they stand.
    // Without this reset, box 97 could add a water cost in boxes 92 to 94 left by an earlier run
    // with another heater.
    d.Box.fill(0);
    d.TotalFloorArea = 0;
    d.DwellingVolume = 0;
    for (int i = 1; i <= 4; ++i) {
        d.Volume[i] = d.FloorArea[i] * d.RoomHeight[i];
        d.TotalFloorArea += d.FloorArea[i];
        d.DwellingVolume += d.Volume[i];
    }
}

// Boxes (7) to (25) and (36); the Irish ventilation boxes.
void Sap970Worksheet::Ventilation() {
    auto& B = d.Box;
    const double V = d.DwellingVolume;
    B[7] = d.VentValues[1] * 40;
    B[8] = d.VentValues[2] * 20;
    B[9] = d.VentValues[3] * 10;
    B[143] = (IsFluelessGasFire(m_main) ? 40 : 0) + (IsFluelessGasFire(m_second) ? 40 : 0);
    // Divides the summed flow by the volume to get air changes: 1 in VentValues[1] and 2 in
    // VentValues[3] give 40 + 20 = 60, and over 200 m3 that is 0.3.
    B[10] = Over(B[7] + B[8] + B[9] + B[143], V);

    B[11] = d.VentValues[5];
    // The entry counts from 1: a value of 1 adds nothing, 2 adds 0.1 and 3 adds 0.2.
    B[12] = (B[11] - 1) * 0.1;
    B[13] = d.ConstructionType == ConstructionTypes::id_Masonry ? 0.35 : 0.25;
    B[14] = d.FloorType == FloorTypes::id_UnsealedTimber ? 0.2
            : d.FloorType == FloorTypes::id_SealedTimber ? 0.1
                                                         : 0;
    B[15] = d.DraughtLobby == DraughtLobbys::id_DraughtLobby ? 0 : 0.05;
    B[16] = d.VentValues[6];
    // Box 16 is a percentage: 0 gives 0.25 and 100 gives 0.05. OtherRequirements separately fails
    // a dwelling below 100.
    B[17] = 0.25 - 0.2 * B[16] / 100;
    B[18] = B[10] + B[12] + B[13] + B[14] + B[15] + B[17];
    // A pressure test replaces the estimates of boxes 12 to 17 but not the openings in box 10: a
    // test value of 10 adds 0.5 to box 10.
    B[19] = d.PressTest == PressTests::id_PressTest ? B[10] + d.VentValues[7] / 20 : B[18];
    B[20] = d.VentValues[4];
    // Each unit takes 7.5 % off the rate, so a value of 2 leaves a factor of 0.85.
    // IrishVentilation uses the same box.
    B[21] = 1 - 0.075 * B[20];
    const double t = B[19] * B[21];

    switch (d.VentType) {
    case BuildingVentilations::id_Natural:
        B[23] = t;
        // Below one air change the rate follows a curve that never goes under 0.5: 0.6 becomes 0.5
        // + 0.5 x 0.36 = 0.68. Both forms give 1 at t = 1, so there is no jump.
        B[24] = t >= 1 ? t : 0.5 + 0.5 * t * t;
        B[25] = B[24];
        break;
    case BuildingVentilations::id_MechNoRecover:
        // The additions are fixed amounts on top of the sheltered rate: at t = 0.5 this case gives
        // 1.0 and the case with recovery 0.67.
        B[22] = t + 0.17 + 0.33;
        B[25] = B[22];
        break;
    case BuildingVentilations::id_MechWithRecover:
        B[22] = t + 0.17;
        B[25] = B[22];
        break;
    default:
        break;
    }
    B[36] = V * B[25] * 0.33;
    // Reads boxes 12 and 21, so it has to come after them. It runs for every country, because the
    // Irish boxes are filled for each dwelling.
    IrishVentilation();
}

void Sap970Worksheet::IrishVentilation() {
    const double V = d.DwellingVolume;
    d.SI_Box32 = d.ConstructionType == ConstructionTypes::id_Masonry       ? 0.4
                 : d.ConstructionType == ConstructionTypes::id_TimberFrame ? 0.3
                                                                           : 0;
    // The 0.1 is shared out over VentValues[5]: with a value of 2 it adds 0.05.
    d.SI_Box34 = d.FloorType == FloorTypes::id_NonTimber ? 0 : Over(0.1, d.VentValues[5]);
    d.SI_Box35 = d.SI_Box32 + d.Box[12] + d.SI_Box34;
    d.SI_Box36 = d.VentValues[1] * 40;
    d.SI_Box37 = d.VentValues[2] * 20;
    d.SI_Box38 = d.SI_NumberOfLargePermanentVents * 15.0;
    d.SI_Box39 = d.SI_NumberOfSmallPermanentVents * 8.0;
    d.SI_Box40 = d.VentValues[3] * 10;
    d.SI_Box41 = d.SI_NumberOfFans * 10.0;
    d.SI_Box42 = d.SI_NumberOfExtDoorsWithoutDraughtLobbies * 10.0;
    d.SI_Box43 = Over(d.SI_Box36 + d.SI_Box37 + d.SI_Box38 + d.SI_Box39 + d.SI_Box40 + d.SI_Box41 +
                          d.SI_Box42,
                      V);
    d.SI_Box44 = d.SI_Box35 + d.SI_Box43;
    d.SI_Box47 = d.SI_Box44 * d.Box[21];
    // The same curve as box 24, but applied whatever the ventilation type is, as the Irish boxes
    // have no mechanical branch.
    d.SI_Box48 = d.SI_Box47 >= 1 ? d.SI_Box47 : 0.5 + 0.5 * d.SI_Box47 * d.SI_Box47;
    d.SI_Box49 = d.SI_Box48 * V * 0.33;
}

// Boxes (37) and (38); the Irish fabric boxes.
void Sap970Worksheet::FabricHeatLoss() {
    const bool ireland = d.Country == kIreland;
    double w = 0;
    double area = 0;
    forEachElement(d, [&](const TElement& element) {
        w += element.getFactoredUA();
        area += element.getNetArea();
    });
    forEachOpening(d, [&](const TGlassElementOld& opening) {
        const auto kind = opening.getWindowRooflightDoorElement();
        const bool glazing = kind == WindowRooflightDoorElements::id_Window || isRooflight(kind);
        // Outside Ireland windows and rooflights count at 0.9 of their loss: a factored UA of 20
        // adds 18. Doors, and all openings in Ireland, add the full 20. The areas are not reduced.
        w += opening.getGlassFactoredUA() * (glazing && !ireland ? 0.9 : 1.0);
        area += opening.getGlassArea();
    });
    d.SI_Box29 = area;
    d.SI_Box30 = w;
    // The Irish loss gets 15 % on top of the fabric part, 30 on 200. Box 37 has no such addition,
    // so the two totals differ even with equal ventilation.
    d.SI_Box31 = 0.15 * w;
    d.SI_Box50 = d.SI_Box30 + d.SI_Box31 + d.SI_Box49;
    // Needs box 36 from Ventilation. With 250 m3 at 0.8 air changes box 36 is 66, so a fabric loss
    // of 200 gives 266, and over 100 m2 box 38 is 2.66.
    d.Box[37] = w + d.Box[36];
    d.Box[38] = Over(d.Box[37], d.TotalFloorArea);
}

// Boxes (39) to (52).
void Sap970Worksheet::WaterHeating() {
    auto& B = d.Box;
    const double A = d.TotalFloorArea;
    const bool ireland = d.Country == kIreland;
    const HotWaterEnergies energies =
        ireland ? HotWaterEnergySouthernIreland(A) : HotWaterEnergy(A);
    B[39] = energies.EnergyContent;
    B[40] = energies.DistributionLoss;

    B[41] = d.TankVolumeReal;
    B[144] = CylinderVolumeFactor(B[41]);
    if (ireland) {
        B[42] = CylinderLossSouthernIreland(d.InsulationType, A, d.InsulationThickness);
    } else {
        CylinderInsulationInputs cylinder =
            CylinderInsulationInputsOf(d, d.InsulationType, d.InsulationThickness);
        cylinder.MainFuelCodeV97 = m_mainFuelAsNamed;
        B[42] = CylinderLossFactor(cylinder);
    }

    B[44] = d.SolarPannelArea;
    B[45] = B[44] * 1.3;
    B[46] = Over(B[39], B[45]);
    // The solar share stays below both the panel's yield and the demand: 3 m2 give 3.9 in box 45,
    // a demand of 7.8 makes box 46 equal 2, and the contribution is 3.9 x 2 / 3 = 2.6.
    B[47] = Over(B[45] * B[46], B[46] + 1);

    // Box 48 is settled in stages: the usual loss first, then the exceptions for dwellings without
    // a store, then the keep-hot losses, and last the Irish fixed loss, which replaces any
    // positive amount. Boxes 43 and 49 can only be worked out after these calls.
    B[48] = PrimaryLoss();
    StorageExceptions();
    CombiKeepHot();
    if (ireland)
        IrishPrimaryLoss();

    B[43] = B[41] * B[42] * B[144];
    B[49] = B[39] + B[40] + B[43] + B[48] - B[47];
    WaterHeatingEnergy();
    // Counts 80 % of the losses and 25 % of the hot water itself as heat in the dwelling: losses
    // of 5 and a content of 8 give 4 + 2 = 6.
    B[52] = (B[40] + B[43] + B[48]) * 0.8 + B[39] * 0.25;
    if (ireland) {
        // Overwrites what WaterHeatingEnergy has just set, so it must follow that call. For
        // Ireland box 49 then holds losses only and box 51 content plus losses, without the
        // efficiency of box 50 or the solar share of box 47.
        B[49] = B[40] + B[43] + B[48];
        B[51] = B[39] + B[49];
        // Turns kWh a year into watts, 1000 kWh over 8760 hours being about 114 W, so that
        // InternalGains can add the box directly.
        B[52] *= 0.114;
    }
}

// Primary circuit loss (box (48), GJ a year) of the hot-water arrangement.
double Sap970Worksheet::PrimaryLoss() const {
    switch (d.HotWaterSource) {
    case HotWaterSources::id_HotWaterCPSU:
        return 0;
    case HotWaterSources::id_HotWaterBoilerWithThermalStore:
        if (d.ThermalStoreCoupling == ThermalStoreCouplings::id_LooseCoupledThermalStore)
            return d.InsulatedPrimary ? 1.0 : 1.7;
        if (d.ThermalStoreCoupling == ThermalStoreCouplings::id_CloseCoupledThermalStore)
            return 0;
        break;
    case HotWaterSources::id_HotWaterCombiBoiler:
        return 0;
    default:
        break;
    }
    // Reached by ordinary cylinders and by a thermal store with neither of the two couplings.
    // Without a boiler feed there is no primary circuit to lose heat.
    if (d.TankHeater != HotWaterHeatings::id_BoilerFeedz)
        return 0;
    // It does not matter which of the two measures is present: either one alone gives 2.2.
    const int present = (d.zCylinderStat ? 1 : 0) + (d.InsulatedPrimary ? 1 : 0);
    return present == 2 ? 1.3 : present == 1 ? 2.2 : 4.4;
}

// Point-of-use heaters, dwellings without a store and community heating.
void Sap970Worksheet::StorageExceptions() {
    auto& B = d.Box;
    // A community dwelling keeps its distribution loss in box 40 here. This block and the next can
    // both apply, and then the next one decides boxes 41, 42 and 48.
    if (IsInstantHotWaterAtPointOfUse(d.HotWaterSource)) {
        B[41] = B[42] = B[47] = B[48] = 0;
        if (!isCommunity())
            B[40] = 0;
    }
    if (!hasHotWaterStore()) {
        if (isCommunity()) {
            // A community dwelling without its own store is charged as if it had one of 110
            // litres: outside Ireland 110 x 0.0079 = 0.869 before the volume factor in box 144.
            B[41] = 110;
            B[42] = d.Country == kIreland ? 7.9 : 0.0079;
            B[48] = 1.3;
        } else {
            B[41] = B[42] = B[48] = 0;
        }
        B[47] = 0;
    } else if (isCommunity()) {
        B[48] = 1.3;
    }
}

// Keep-hot losses of combination boilers, from the database or declared.
void Sap970Worksheet::CombiKeepHot() {
    auto& B = d.Box;
    if (d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs && d.Boiler &&
        d.Boiler->Maintype == 2) {
        const CombiLossInputsV97 combi{d.SourceOfBoilerEff, d.Boiler.get()};
        // The call also reports through m_electricKeepHot whether the loss is met by electricity,
        // which WaterHeatingEnergy needs. This case and the declared one below cannot both apply,
        // since they require different values of SourceOfBoilerEff.
        B[48] += CombiKeepHotLossV97(combi, m_electricKeepHot, true);
    }
    if (d.HotWaterSource != HotWaterSources::id_HotWaterCombiBoiler ||
        d.SourceOfBoilerEff != SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK)
        return;
    const bool timed = d.SEDBUKKeepHot == SEDBUKKeepHots::id_KeepHotTimed;
    const bool untimed = d.SEDBUKKeepHot == SEDBUKKeepHots::id_KeepHotUnTimed;
    // The declared loss replaces box 48 instead of adding to it. No keep-hot facility costs the
    // same 0.8 as a timed one.
    if (timed || d.SEDBUKKeepHot == SEDBUKKeepHots::id_KeepHotNone)
        B[48] = 0.8;
    else if (untimed)
        B[48] = 2.0;
    // The same amount goes two ways: box 87 receives it as electricity through
    // m_keepHotElectricity, and WaterHeatingEnergy takes box 48 out of the water heating fuel, so
    // it is not counted twice.
    if ((timed || untimed) && d.SEDBUKKeepHotFuel == SEDBUKKeepHotFuels::id_KeepHotElec) {
        m_electricKeepHot = true;
        m_keepHotElectricity = timed ? 0.8 : 2.0;
    }
    // Has to follow the assignments above, because a tank volume cancels the loss they put in box
    // 48.
    if (d.TankVolumeReal > 0)
        B[48] = 0;
}

// Republic of Ireland: a primary loss becomes the fixed loss (kWh a year) of the floor area band.
void Sap970Worksheet::IrishPrimaryLoss() {
    // Only the sign of box 48 matters here; its amount is thrown away. A loss of 0, as for a CPSU,
    // stays 0.
    if (d.Box[48] <= 0)
        return;
    const double A = d.TotalFloorArea;
    // Exactly 100 m2 falls in the second band and exactly 50 m2 in the third: with an insulated
    // primary these give 325 and 253.
    const std::size_t band = A > 100 ? 0 : A >= 75 ? 1 : A >= 50 ? 2 : 3;
    d.Box[48] =
        d.InsulatedPrimary ? kIrishPrimaryLossInsulated[band] : kIrishPrimaryLossUninsulated[band];
}

// Efficiency (box (50)) and energy (box (51)) of water heating.
void Sap970Worksheet::WaterHeatingEnergy() {
    auto& B = d.Box;
    if (isHeatPumpWaterHeater()) {
        // The -1 marks that no single efficiency applies. Half of the water heat is taken at the
        // heat pump's efficiency and half at 100 %: with 10 in box 49 and an efficiency of 250,
        // box 51 is 2 + 5 = 7.
        B[50] = -1;
        B[51] = Over(50 * B[49], m_main.SpaceEfficiency) + 0.5 * B[49];
        return;
    }
    // The first match decides, so a point-of-use heater never takes the boiler's efficiency. The
    // last case, a store not fed by the boiler, counts as fully efficient.
    if (IsInstantHotWaterAtPointOfUse(d.HotWaterSource))
        B[50] =
            d.InstWaterHeaterFuel == InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel ? 100 : 70;
    else if (!hasHotWaterStore())
        B[50] = IsMultiPointHotWater(d.HotWaterSource) ? 65 : d.PrimeWaterEff;
    else if (d.TankHeater == HotWaterHeatings::id_BoilerFeedz)
        B[50] = d.PrimeWaterEff;
    else
        B[50] = 100;
    // Electric keep-hot heat is not drawn from the water heating fuel: with 12 in box 49, 2 in box
    // 48 and 80 % efficiency the result is 12.5 instead of 15.
    B[51] = m_electricKeepHot ? Over((B[49] - B[48]) * 100, B[50]) : Over(B[49], B[50]) * 100;
}

// Boxes (53) to (55) and (140).
void Sap970Worksheet::InternalGains() {
    auto& B = d.Box;
    // The leading :: is needed: without it the name would find this member function, which takes
    // no arguments.
    B[53] = ::InternalGains(d.Country, d.TotalFloorArea);
    PumpAndFanGainsInputs pumps;
    pumps.NumberOfPumps = m_main.NumberOfPumps;
    pumps.MainHeatingGroup = d.PrimeHeatingGroup;
    pumps.MainFuelIsOil = m_mainFuel == Code::HeatingOil;
    pumps.PumpInHeatedSpace = d.PumpInHeatedSpace;
    pumps.OilPumpInHeatedSpace = d.OilPumpInHeatedSpace;
    B[140] = PumpAndFanGains(pumps, d.VentType);
    // Turns GJ a year into watts: 1 GJ spread over the seconds of a year is about 31.7 W. For
    // Ireland box 52 is in watts already, so the next line adds it directly and leaves box 54 out.
    B[54] = B[52] * 31.7;
    B[55] = d.Country == kIreland ? B[52] + B[53] + B[140] : B[53] + B[140] + B[54];
}

// Boxes (65) to (69).
void Sap970Worksheet::SolarGains() {
    auto& B = d.Box;
    B[65] = 0;
    forEachOpening(d, [&](const TGlassElementOld& opening) {
        B[65] += opening.getGains(d.Country) * opening.getGlassSolarAccessFactor();
    });
    B[66] = B[65] + B[55];
    // Gains are set against the heat loss of the country's own method, so FabricHeatLoss must have
    // filled both totals. The ratio then fixes how much of the gains is useful.
    B[67] = Over(B[66], d.Country == kIreland ? d.SI_Box50 : B[37]);
    B[68] = UtilisationFactor(B[67]);
    B[69] = B[66] * B[68];
}

// The Irish Heat Energy Rating boxes, worked out for every dwelling.
void Sap970Worksheet::IrishHeatEnergyRating() {
    const auto& B = d.Box;
    d.SI_Box76 = Over(B[69], d.SI_Box50);
    const int controls = d.SI_HeatingControls;
    const int system = d.SI_HeatingSystem;
    // The classes count from 1, hence the minus ones: controls 2 with system 3 read 18.97. An
    // entry outside either range gives -1 instead of an index outside the table.
    d.SI_Box77 = controls >= 1 && controls <= 3 && system >= 1 && system <= 4
                     ? kIrishMeanInternalTemperatures[controls - 1][system - 1]
                     : -1;
    d.SI_Box78 = d.SI_Box77 - d.SI_Box76;
    d.SI_Box79 = DegreeDaysSouthernIreland(d.SI_Box78);
    // Degree days times watts per degree, with 24 hours and 1000 W to the kW, give kWh: 2000 x
    // 0.024 x 250 = 12000.
    d.SI_Box80 = d.SI_Box79 * 0.024 * d.SI_Box50;

    // From this run's elements, not what an earlier run left in TotalGroundFloorArea.
    const double ground = groundFloorArea();
    d.SI_Box81 = -1;
    // A dwelling without a ground floor element has 0 m2 and takes the first row, 110.
    for (const GroundFloorBand& band : kIrishGroundFloorBands)
        if (band.UpTo >= ground) {
            d.SI_Box81 = band.Allowance;
            break;
        }
    d.SI_Box82 = (m_main.NumberOfPumps + m_second.NumberOfPumps > 0 ? 120 : 0) +
                 (d.PrimeHeatingGroup == HeatingSystemGroups::id_WarmAir ? 150 : 0) +
                 (isMechanical(d.VentType) ? 300 : 0);
    d.SI_Box83 = d.SI_Box80 + d.SI_Box81 + d.SI_Box82;
    d.SI_Box84 = B[51] + d.SI_Box83;
    // For Ireland this figure becomes ActualCarbonIndex in CarbonDioxide, and a higher value is
    // the worse one there.
    d.SI_Box85 = Over(d.SI_Box84, d.TotalFloorArea);
    d.SI_Box86 = Over(d.SI_Box29, d.DwellingVolume);
    d.SI_Box87 = d.SI_Box86 * 22 + 75;
}

// Boxes (70) to (81).
void Sap970Worksheet::TemperaturesAndSpaceHeating() {
    auto& B = d.Box;
    // The heating type is the one SetUpSystems may have changed for the emitter, and box 38 comes
    // from FabricHeatLoss, so both must have run.
    B[70] = LivingAreaTemperature(m_main.Table4HeatingType, B[38]);
    MeanInternalTemperatureBoxes(d, m_temperatureAdjustment, m_main.Responsiveness);
    // Degree days times watts per degree, with 86400 seconds to the day, give GJ: 2000 x 0.0000864
    // x 250 = 43.2.
    B[81] = B[80] * 0.0000864 * B[37];
}

// Boxes (82) to (87) and (121) to (124), (145) of individual heating.
void Sap970Worksheet::FuelRequirements() {
    auto& B = d.Box;
    // Clears scheme prices that an earlier community run may have left, since this branch does not
    // fill them.
    d.CommHeatFuelCosts.fill(0);
    d.SecondFraction = 0;
    const int r = m_main.Table11Column1Group;
    const int c = m_second.Table11Column2Group;
    // The groups count from 1: main group 2 with secondary group 1 reads 0.3. Without a secondary
    // system, or with a group outside the table, the fraction stays 0 and the main system carries
    // the whole heat.
    if (r >= 1 && r <= 5 && c >= 1 && c <= 3 && m_secondGroup)
        d.SecondFraction = kSecondaryFractions[r - 1][c - 1];
    // May replace the fraction, the secondary efficiency and the pump count, so it has to run
    // before the boxes below are filled.
    ElectricCpsu();
    B[82] = d.SecondFraction;
    B[83] = m_E;
    B[84] = m_E2;
    // Fuel, not heat: with 50 in box 81, a secondary fraction of 0.1 and an efficiency of 75, the
    // main system uses 45 x 100 / 75 = 60. Box 86 does the same for the remaining 5.
    B[85] = Over((1 - B[82]) * B[81] * 100, B[83]);
    B[86] = Over(B[82] * B[81] * 100, B[84]);
    PumpsAndFans();
}

// An electric CPSU takes its secondary share from the store loss; its secondary system is the
// 10-hour on-peak tariff for this run (the entered secondary system stays as it is).
void Sap970Worksheet::ElectricCpsu() {
    // Either the codes or the system name is enough to recognise it. The flag is read again by the
    // water cost and by the controls check.
    m_electricCpsu = d.PrimeHeatingGroup == HeatingSystemGroups::id_Wet &&
                     ((m_main.SubGroupCode == 7 && m_main.SystemCode == 5) ||
                      m_main.zSystemName.contains(QStringLiteral("Electric CPSU")));
    if (!m_electricCpsu)
        return;
    auto& B = d.Box;
    double L = 0;
    for (const CpsuStoreLoss& row : kCpsuStoreLosses)
        if (row.Temperature == d.CPSUOpTemp)
            for (std::size_t s = 0; s < kCpsuSizes.size(); ++s)
                if (kCpsuSizes[s] == d.CPSUCylSize)
                    L = row.Loss[s];
    // Works out a base temperature from the heat still needed after store loss and useful gains.
    // With boxes 37, 77, 39 and 69 at 200, 18, 10 and 697 and a loss of 1620, that is (3600 - 1620
    // + 317.1 - 697) / 200, about 8.0. The degree days to that base then give the on-peak share f.
    const double x = Over(B[37] * B[77] - L + (B[39] * 31.71 - B[69]), B[37]);
    const double dd = DegreeDays(d.Country, x);
    const double f = Over(B[37] * 0.0000864 * dd, B[81] + B[39]);
    d.SecondFraction = f;
    // WaterHeatingCost keeps this value and skips the immersion formula, so space and water
    // heating share one on-peak fraction.
    B[90] = 100 * f;
    m_secondFuel = Code::TenHourOnPeak;
    m_secondGroup = false;
    // Emptying the rows keeps the entered secondary system out of the pump and fan electricity and
    // out of the controls check. The on-peak share is charged at the main efficiency instead.
    m_second = HeatingSystemRecord{};
    m_secondControls = HeatingControlsRecord{};
    m_E2 = m_E;
    m_main.NumberOfPumps = 1;
    d.PrimeNumberOfPumps = 1;
    d.SecondNumberOfPumps = 0;
}

// Electricity for pumps and fans, box (87).
void Sap970Worksheet::PumpsAndFans() {
    auto& B = d.Box;
    B[145] = (m_main.NumberOfPumps + m_second.NumberOfPumps) * 0.47;
    // The factor applies to the pumps alone and must come before the oil addition: one pump gives
    // 0.47 x 1.3 = 0.611, and heating oil then makes it 0.961.
    if (d.PrimeControlsName == kNoThermostatControls)
        B[145] *= 1.3;
    if (m_mainFuel == Code::HeatingOil)
        B[145] += 0.35;
    B[121] = (d.PrimeFanAssisted ? 0.16 * m_main.NumberOfBoilers : 0) +
             (m_second.FanAssisted ? 0.16 * m_second.NumberOfBoilers : 0);
    const bool mechanical = isMechanical(d.VentType);
    B[122] = mechanical ? d.DwellingVolume * 0.004 : 0;
    // Warm-air fans count only where no mechanical ventilation is already charged in box 122: a
    // 250 m3 dwelling has 0.5 here or 1.0 there, not both.
    B[123] = d.PrimeHeatingGroup == HeatingSystemGroups::id_WarmAir && !mechanical
                 ? d.DwellingVolume * 0.002
                 : 0;
    bool electric = false;
    const CombiLossInputsV97 combi{d.SourceOfBoilerEff, d.Boiler.get()};
    // A local flag receives the answer, so m_electricKeepHot, set while box 48 was worked out, is
    // left alone. The declared keep-hot electricity comes in separately through
    // m_keepHotElectricity.
    const double keepHot = CombiKeepHotLossV97(combi, electric, false);
    B[124] = electric ? keepHot : 0;
    B[87] = B[145] + B[121] + B[122] + B[123] + B[124] + m_keepHotElectricity;
}

// Boxes (88) to (97) of individual heating.
void Sap970Worksheet::FuelCosts() {
    auto& B = d.Box;
    B[88] = price(m_mainFuel) * B[85];
    B[89] = price(m_secondFuel) * B[86];
    // From here on a storage combination boiler heats its store as a boiler feeds a cylinder
    // (tankHeater).
    WaterHeatingCost();
    d.PumpFanEnergyCost = price(PumpFanPriceCodeV97(m_mainFuel));
    B[95] = B[87] * d.PumpFanEnergyCost;
    StandingCharges();
    B[97] = B[88] + B[89] + B[92] + B[93] + B[94] + B[95] + B[96];
}

void Sap970Worksheet::WaterHeatingCost() {
    auto& B = d.Box;
    // The first matching branch decides. Water at a single price goes to box 94 and split on- and
    // off-peak water to boxes 92 and 93, never both, which is why box 97 can add all three.
    const bool boilerFeed = tankHeater() == HotWaterHeatings::id_BoilerFeedz;
    // Every heat pump prices its water on its tariff: a heat pump water heater 17 % on-peak,
    // any other heat pump all on-peak.
    const bool heatPump = isHeatPump();
    const bool offPeakMain =
        m_mainFuel == Code::OffPeakElectricity || m_mainFuel == Code::TenHourOffPeak;
    if (IsInstantHotWaterAtPointOfUse(d.HotWaterSource)) {
        const int code = InstWaterHeaterFuelCodeV97(d.InstWaterHeaterFuel);
        B[94] = B[51] * (code > 0 ? price(code) : 0);
    } else if (!hasHotWaterStore()) {
        B[94] = B[51] * price(m_mainFuel);
    } else if (boilerFeed && !offPeakMain && !heatPump) {
        B[94] = B[51] * price(m_mainFuel);
    } else if (d.OffPeakElecImmers || (boilerFeed && offPeakMain) || heatPump) {
        // For an electric CPSU box 90 already holds the share from ElectricCpsu. A heat pump's
        // share is set after the immersion formula and overrides it.
        if (!m_electricCpsu)
            B[90] = ImmersionOnPeakPercentage(tankHeater(), m_mainFuelAsNamed, d.TankVolumeReal,
                                              d.TotalFloorArea);
        if (heatPump)
            B[90] = m_main.SystemCode >= 1 && m_main.SystemCode <= 3 ? 17 : 100;
        B[91] = 100 - B[90];
        d.OnPeakElecCost = price(m_electricCpsu ? Code::TenHourOnPeak : Code::OnPeakElectricity);
        d.OffPeakElecCost = price(m_electricCpsu ? Code::TenHourOffPeak : Code::OffPeakElectricity);
        if (heatPump) {
            const bool tenHourRate = m_mainFuel == Code::SevenHourHeatPumpTariff ||
                                     m_mainFuel == Code::AirSourceHeatPumpTariff;
            d.OnPeakElecCost = price(tenHourRate ? Code::OnPeakElectricity : Code::HeatPumpOnPeak);
            d.OffPeakElecCost =
                price(tenHourRate ? Code::OnPeakElectricity : Code::HeatPumpOffPeak);
        }
        // Box 90 is a percentage: with 17 there and 10 in box 51, 1.7 is paid at the on-peak price
        // and 8.3 at the off-peak price.
        B[92] = B[90] / 100 * B[51] * d.OnPeakElecCost;
        B[93] = B[51] * B[91] / 100 * d.OffPeakElecCost;
    } else if (m_mainFuel == Code::TwentyFourHourTariff) {
        B[94] = B[51] * price(Code::TwentyFourHourTariff);
    } else {
        B[94] = B[51] * price(Code::StandardTariff);
    }
}

// Standing charges, box (96).
void Sap970Worksheet::StandingCharges() {
    auto& B = d.Box;
    B[96] = charge(m_mainFuel);
    // A fuel used twice pays its standing charge once. The point-of-use heater below is likewise
    // charged only if neither system already brings its fuel.
    if (m_secondFuel != m_mainFuel)
        B[96] += charge(m_secondFuel);
    const bool instant = IsInstantHotWaterAtPointOfUse(d.HotWaterSource);
    if (instant) {
        const int code = InstWaterHeaterFuelCodeV97(d.InstWaterHeaterFuel);
        if (code != m_mainFuel && code != m_secondFuel)
            B[96] += charge(code);
    }
    const auto offPeak = [](int code) {
        return code == Code::OffPeakElectricity || code == Code::TenHourOffPeak;
    };
    // An off-peak immersion heater brings its own standing charge only if no off-peak fuel has
    // paid it above and the store is not boiler fed.
    if (!offPeak(m_mainFuel) && !offPeak(m_secondFuel) && !instant && hasHotWaterStore() &&
        d.OffPeakElecImmers && tankHeater() != HotWaterHeatings::id_BoilerFeedz)
        B[96] += charge(Code::OffPeakElectricity);
}

// Community heating: boxes (82) to (97) of the scheme.
void Sap970Worksheet::CommunityHeating() {
    auto& B = d.Box;
    auto& prices = d.CommHeatFuelCosts;
    prices.fill(0);
    d.SecondFraction = 0;
    // From here the numbers follow the community sheet: box 85 is a factor and boxes 86 and 87 are
    // the two heat sources, while FuelRequirements puts main and secondary fuel in 85 and 86.
    B[82] = m_E;
    B[83] = d.FractionHeatFromCHP;
    B[84] = 1 - B[83];
    B[85] = CommunityDistributionFactorV97(d.ComunityHeatDistSystem);
    // With 50 in box 81, a CHP share of 0.6, an efficiency of 100 and a distribution factor of
    // 1.1, box 86 is 33 and box 87 is 22.
    B[86] = Over(B[81] * B[83] * 100, B[82]) * B[85];
    B[87] = Over(B[81] * B[84] * 100, B[82]) * B[85];
    B[88] = isMechanical(d.VentType) ? d.DwellingVolume * 0.004 : 0;

    // The same constants stand again in the cost lines below. A change has to be made in both
    // places, or CommHeatFuelCosts no longer matches boxes 89 to 92.
    prices[1] = prices[3] = 3.17;
    prices[2] = prices[4] = 4.55;
    B[89] = B[86] * 3.17;
    B[90] = B[87] * 4.55;
    B[91] = B[51] * B[83] * 3.17 * B[85];
    B[92] = B[85] * B[51] * B[84] * 4.55;
    B[93] = B[141] = B[142] = 0;
    prices[7] = price(Code::StandardTariff);
    B[96] = 0;
    if (d.HotWaterSource == HotWaterSources::id_HotWaterTank) {
        if (d.OffPeakElecImmers) {
            B[96] = charge(Code::OffPeakElectricity);
            prices[5] = price(Code::OnPeakElectricity);
            prices[6] = price(Code::OffPeakElectricity);
            prices[7] = price(Code::OnPeakElectricity);
            B[93] = ImmersionOnPeakPercentage(d.TankHeater, m_mainFuelAsNamed, d.TankVolumeReal,
                                              d.TotalFloorArea);
            B[141] = 100 - B[93];
            B[94] = B[93] / 100 * B[51] * prices[5];
            B[142] = B[51] * B[141] / 100 * prices[6];
        } else {
            prices[5] = price(Code::StandardTariff);
            B[94] = B[51] * price(Code::StandardTariff);
        }
        // Electricity for mechanical ventilation is priced like the tank's first rate, on-peak
        // with off-peak immersion and standard otherwise. Box 95 reads it, so this must come
        // first.
        prices[7] = prices[5];
    }
    B[95] = B[88] * prices[7];
    B[96] += charge(Code::CommunityBoilers);
    if (IsInstantHotWaterAtPointOfUse(d.HotWaterSource))
        B[96] += charge(InstWaterHeaterFuelCodeV97(d.InstWaterHeaterFuel));
    // Boxes 93 and 141 are left out because they hold percentages on this branch; box 142 is the
    // off-peak water cost and belongs in the sum.
    B[97] = B[89] + B[90] + B[91] + B[92] + B[94] + B[95] + B[96] + B[142];
}

// Boxes (98) to (100) and the SAP value.
void Sap970Worksheet::SapValue() {
    auto& B = d.Box;
    B[98] = 1.05;
    // A cost of 300 for 100 m2 gives (315 - 30) / 145 = 1.966, a SAP value of about 67.7 and a
    // rating of 68. A cost below about 28.57 makes the factor negative; the SAP value is then 0
    // and the rating 1.
    B[99] = Over(B[97] * 1.05 - 30, d.TotalFloorArea + 45);
    d.ActualSAP = SapValueFromEcfV97(B[99]);
    B[100] = SapRatingV97(d.ActualSAP);
}

// Boxes (101) to (116) and the Carbon Index (the HER in the Republic of Ireland).
void Sap970Worksheet::CarbonDioxide() {
    d.CO2emmFactors.fill(0);
    // A community scheme without CHP takes the other path, which has its own community formulas.
    if (isCommunity() && d.FractionHeatFromCHP != 0)
        CommunityCarbonDioxideWithChp();
    else
        CarbonDioxideOfSystems();
    // Must come last: the steps above have already stored a Carbon Index from the boxes, and for
    // Ireland it is replaced.
    if (d.Country == kIreland)
        d.ActualCarbonIndex = d.SI_Box85;
}

void Sap970Worksheet::CommunityCarbonDioxideWithChp() {
    auto& B = d.Box;
    auto& f = d.CO2emmFactors;
    const int chpFuel = FuelCodeFromNameV97(d.CHPFuelName, true);
    double h = 5.0; // waste heat from power stations
    if (chpFuel != Code::WasteHeatFromPowerStations) {
        B[101] = d.ElecEffOfCHP;
        B[102] = d.HeatEffOfCHP;
        B[103] = factor(chpFuel);
        B[104] = factor(Code::StandardTariff);
        B[105] = Over(B[103], B[101]);
        B[106] = Over(B[102], B[101]);
        // Emissions per unit of generated electricity, less those of the electricity it replaces,
        // are spread over the heat per unit of electricity. With factors of 54 and 115 and
        // efficiencies of 0.3 and 0.5, that is (180 - 115) / 1.667 = 39. A negative result is held
        // at 0, so the heat earns no credit.
        h = std::max(0.0, Over(B[105] - B[104], B[106]));
    }
    B[107] = h;
    B[108] = B[51] * B[83] * B[85] * h;
    f[1] = factor(m_mainFuel);
    // Heat from the scheme's boilers is divided by a fixed 0.8 on this path, box 112 included,
    // while CarbonDioxideOfSystems divides by 0.75.
    B[109] = B[51] * B[84] * B[85] * f[1] / 0.8;
    f[2] = factor(Code::StandardTariff);
    if (d.TankHeater == HotWaterHeatings::id_SingleElecImmersion ||
        d.TankHeater == HotWaterHeatings::id_DualElecImmersion)
        B[110] = B[51] * f[2];
    B[111] = B[86] * h;
    f[3] = factor(m_mainFuel);
    B[112] = f[3] * B[87] / 0.8;
    f[4] = factor(Code::StandardTariff);
    B[113] = f[4] * B[88];
    B[114] = B[108] + B[109] + B[110] + B[111] + B[112] + B[113];
    // Raised to 1 rather than 0, so that box 115 stays above 0.
    if (B[114] < 0)
        B[114] = 1;
    B[115] = Over(B[114], d.TotalFloorArea + 45);
    B[116] = CarbonIndexRatingV97(CarbonIndex(B[115]));
    d.ActualCarbonIndex = B[116];
}

void Sap970Worksheet::CarbonDioxideOfSystems() {
    auto& B = d.Box;
    auto& f = d.CO2emmFactors;
    // Follows the cases of the water cost: point of use first, then no store or boiler feed on the
    // main fuel, and electricity for any other store. The entries are water, main system,
    // secondary system and pumps and fans, in that order.
    if (IsInstantHotWaterAtPointOfUse(d.HotWaterSource)) {
        const int code = InstWaterHeaterFuelCodeV97(d.InstWaterHeaterFuel);
        f[1] = code > 0 ? factor(code) : 0;
    } else if (!hasHotWaterStore() || tankHeater() == HotWaterHeatings::id_BoilerFeedz) {
        f[1] = factor(m_mainFuel);
    } else {
        f[1] = factor(Code::OnPeakElectricity);
    }
    f[2] = factor(m_mainFuel);
    f[3] = factor(m_secondFuel);
    f[4] = factor(Code::OnPeakElectricity);
    double e = 0;
    // This path has a CHP share of 0 for community heating, so box 86 is 0 and box 87 holds all
    // the space heat. Electricity is in box 88 there, but in box 87 with individual heating, whose
    // boxes 85 and 86 already include the efficiency.
    if (isCommunity()) {
        B[101] = f[1] * B[51] * B[85] / 0.75;
        B[102] = f[2] * B[87] / 0.75;
        B[103] = 0;
        e = B[88];
    } else {
        B[101] = B[51] * f[1];
        B[102] = B[85] * f[2];
        B[103] = B[86] * f[3];
        e = B[87];
    }
    B[104] = f[4] * e;
    B[105] = B[101] + B[102] + B[103] + B[104];
    B[106] = Over(B[105], d.TotalFloorArea + 45);
    B[107] = CarbonIndexRatingV97(CarbonIndex(B[106]));
    d.ActualCarbonIndex = B[107];
}

// The building-regulation checks, in their order.
void Sap970Worksheet::Compliance() {
    // The order matters: the window allowance takes the achieved average U-value, the target needs
    // the areas, the solar allowance and the boiler modifier, and OtherRequirements reads the
    // flags set by the steps before it.
    ElementalAchieved();
    ElementalRequired();
    ExposedAreaAndAverageUvalue();
    SolarAllowance();
    RoofAndGroundFloorAreas();
    BoilerAgainstFabric();
    TargetUvalue();
    ElementalFailure();
    TargetAndCarbonIndexFailure();
    ElementMaxima();
    OtherRequirements();
}

// The largest factored U-value of each element row, and the openings' average U-value and area.
void Sap970Worksheet::ElementalAchieved() {
    auto& achieved = d.AchievedElementsV1;
    achieved.fill(0);
    forEachElement(d, [&](const TElement& element) {
        // An element without net area does not set the maximum of its row.
        if (element.getNetArea() <= 0)
            return;
        for (const ElementalRow& row : kElementalRows)
            if (row.Type == element.ElementType)
                achieved[row.Row] = std::max(achieved[row.Row], element.getFactoredUvalue());
    });
    double ua = 0;
    double area = 0;
    forEachOpening(d, [&](const TGlassElementOld& opening) {
        ua += opening.getGlassUA();
        area += opening.getGlassArea();
    });
    // An average weighted by area: 10 m2 at 2.0 and 5 m2 at 3.0 give 35 / 15 = 2.33. It takes the
    // plain U-values, not the factored ones.
    achieved[8] = Over(ua, area);
    achieved[9] = area;
}

void Sap970Worksheet::ElementalRequired() {
    auto& required = d.RequiredElementsV1;
    required.fill(0);
    for (const ElementalRow& row : kElementalRows)
        required[row.Row] = RequiredElementUvalueV97(row.Type, d.Country, d.PrimeHeatingGroup,
                                                     olderRules(), d.IsNewBuilding, m_mainFuel,
                                                     m_main.SpaceEfficiency, d.HotWaterSource);
    ElementalHeatingInputs heating;
    heating.MainHeatingGroup = d.PrimeHeatingGroup;
    heating.SpaceHeatingUnadjustedEfficiency = d.SpaceHeatingUnadjustedEfficiency;
    heating.MainFuelCodeV97 = m_mainFuel;
    heating.HotWaterSource = d.HotWaterSource;
    const ElementalWindowAllowance windows = ElementalWindowUvalueAndArea(
        d, heating, olderRules(), d.AchievedElementsV1[8], d.TotalFloorArea);
    required[8] = windows.Uvalue;
    required[9] = windows.Area;
}

void Sap970Worksheet::ExposedAreaAndAverageUvalue() {
    double area = 0;
    double ua = 0;
    forEachElement(d, [&](const TElement& element) {
        if (!countsInExposedArea(element.ElementType))
            return;
        area += element.getNetArea();
        ua += element.getFactoredUA();
    });
    forEachOpening(d, [&](const TGlassElementOld& opening) {
        area += opening.getGlassArea();
        // The 0.9 that FabricHeatLoss applies to glazing is not used here, so this average cannot
        // be derived from box 37.
        ua += opening.getGlassFactoredUA();
    });
    d.TotalExposedArea = area;
    d.AverageUValue = Over(ua, area);
}

// The solar allowance of south over north glazing.
void Sap970Worksheet::SolarAllowance() {
    double G = 0;
    double GS = 0;
    double GN = 0;
    forEachOpening(d, [&](const TGlassElementOld& opening) {
        const auto kind = opening.getWindowRooflightDoorElement();
        double share = 1;
        if (kind == WindowRooflightDoorElements::id_HalfGlazedDoor)
            share = 0.5;
        else if (kind != WindowRooflightDoorElements::id_Window &&
                 kind != WindowRooflightDoorElements::id_FullGlazedDoor && !isRooflight(kind))
            return;
        const double area = opening.getGlassArea() * share;
        G += area;
        if (opening.Orientation == Orientations::id_S)
            GS += area;
        else if (opening.Orientation == Orientations::id_N)
            GN += area;
    });
    // South 10 m2, north 4 m2 and 20 m2 in all give 6 x 0.04 / 20 = 0.012. Glazing facing other
    // ways only enlarges the divisor, and more north than south gives 0, not a penalty.
    d.Reduction = std::max(0.0, Over((GS - GN) * 0.04, G));
}

void Sap970Worksheet::RoofAndGroundFloorAreas() {
    d.TotalRoofArea = 0;
    forEachElement(d, [&](const TElement& element) {
        if (isRoofKind(element.ElementType))
            d.TotalRoofArea += element.getNetArea();
    });
    d.TotalGroundFloorArea = groundFloorArea();
}

void Sap970Worksheet::BoilerAgainstFabric() {
    const int sub = m_main.SubGroupCode;
    const bool wet = d.PrimeHeatingGroup == HeatingSystemGroups::id_Wet;
    const bool warmAir = d.PrimeHeatingGroup == HeatingSystemGroups::id_WarmAir;
    const double minimum = MinimumBoilerEfficiency(m_mainFuel, d.HotWaterSource, olderRules());
    d.BoilerModifier = 1;
    d.NewUseBoilerEffAgainstFabric = (wet && sub >= 1 && sub <= 5) || (warmAir && sub == 5) ||
                                     (isCommunity() && d.FractionHeatFromCHP != 0);
    // Starts from unsuitable everywhere but in Jersey, and the two tests below can only lift that.
    // An efficiency equal to the minimum is enough to pass.
    bool unsuitable = d.Country != Countries::id_Jersey;
    if (wet &&
        ((sub >= 1 && sub <= 5 && !(minimum > m_main.SpaceEfficiency)) ||
         (sub == 6 && (m_mainFuel == Code::Biomass || m_mainFuel == Code::Biogas)) || sub == 8))
        unsuitable = false;
    if (warmAir && ((sub >= 1 && sub <= 3) || sub == 5))
        unsuitable = false;
    d.HeatingNotSuitableForElemetelMethod = unsuitable;
    if (d.NewUseBoilerEffAgainstFabric) {
        // A boiler better than the minimum raises the target U-value, a worse one lowers it: 86
        // against 78 gives 1.10. A ratio of 0 becomes 1, because TargetUvalue multiplies by it,
        // and Scotland gives no credit above 1.
        d.BoilerModifier = Over(m_main.SpaceEfficiency, minimum);
        if (d.BoilerModifier == 0)
            d.BoilerModifier = 1;
        if (d.Country == Countries::id_Scotland && d.BoilerModifier > 1)
            d.BoilerModifier = 1;
    }
}

void Sap970Worksheet::TargetUvalue() {
    const double At = d.TotalExposedArea;
    const double Ar = d.TotalRoofArea;
    const double Agf = d.TotalGroundFloorArea;
    const double Af = d.TotalFloorArea;
    if (d.Country == kIreland) {
        // Ireland takes the formula alone, without modifier, metal frame factor or solar
        // allowance, which is why both fields are equal.
        d.UnmodifiedTargetUValue = d.TargetUValue = 0.24 + 0.19 * Over(d.DwellingVolume, At);
        return;
    }
    // Outside Scotland, 250 m2 exposed with 50 m2 roof, 50 m2 ground floor and 100 m2 floor area
    // give 0.35 - 0.038 - 0.02 + 0.165 = 0.457.
    const double U0 =
        d.Country == Countries::id_Scotland
            ? 0.30 - 0.14 * Over(Ar, At) - 0.05 * Over(Agf, At) + 0.425 * Over(Af, At)
            : 0.35 - 0.19 * Over(Ar, At) - 0.10 * Over(Agf, At) + 0.413 * Over(Af, At);
    d.UnmodifiedTargetUValue = U0;
    double target = U0;
    // Dividing makes the target stricter: 0.457 becomes 0.398.
    if (d.HeatingNotSuitableForElemetelMethod)
        target /= 1.15;
    target *= d.BoilerModifier;
    if (d.getAllFramesAreMetal())
        target *= 1.03;
    // Added after the factors, so the solar allowance is not scaled by them. Despite the field's
    // name it raises the target.
    d.TargetUValue = target + d.Reduction;
}

void Sap970Worksheet::ElementalFailure() {
    for (int row = 1; row <= 10; ++row) {
        const double achieved = d.AchievedElementsV1[row];
        // An achieved value of 0 means the dwelling has nothing in that row, so it cannot fail.
        // Row 9 is an area and goes through the same test. The flag is only set here; Start clears
        // it.
        if (achieved > 0 && ExceedsInHundredthsV97(achieved, d.RequiredElementsV1[row]))
            d.ElFail = true;
    }
}

void Sap970Worksheet::TargetAndCarbonIndexFailure() {
    d.TargetFail = ExceedsInHundredthsV97(d.AverageUValue, d.TargetUValue);
    // The direction turns round: the Irish figure must not go above the requirement, while the
    // Carbon Index must reach it. With 8.0 required, an index of 7.996 passes and 7.99 fails.
    // Northern Ireland is marked as failing whatever the index is.
    if (d.Country == kIreland)
        d.CIFail = d.ActualCarbonIndex - d.getRequiredCI() > kTolerance;
    else
        d.CIFail = d.Country == Countries::id_NortherIreland ||
                   d.getRequiredCI() - CarbonIndexRatingV97(d.ActualCarbonIndex) > kTolerance;
}

void Sap970Worksheet::ElementMaxima() {
    const bool ireland = d.Country == kIreland;
    const double roofLimit = ireland ? 0.25 : 0.35;
    const double otherLimit = ireland ? 0.37 : 0.7;
    forEachElement(d, [&](const TElement& element) {
        const double u = element.getFactoredUvalue();
        const bool exceedsOther = u > otherLimit + kTolerance;
        if (isRoofKind(element.ElementType) && u > roofLimit + kTolerance)
            d.RoofToHigh = true;
        else if (element.ElementType == ElementTypes::id_ExposedWall && exceedsOther)
            d.ExpWallToHigh = true;
        else if (element.ElementType == ElementTypes::id_GroundFloor && exceedsOther)
            d.GroundFloorToHigh = true;
        else if (element.ElementType == ElementTypes::id_ExposedFloor && exceedsOther)
            d.ExpFloorToHigh = true;
    });
}

// The condensing-boiler requirement; true when a declared or default efficiency fails it (which
// fails the other requirements), false otherwise, a failing database boiler marked in BoilerFail
// alone.
bool Sap970Worksheet::CondensingBoilerFails() {
    // Reset before the early return, so a dwelling outside the requirement does not keep a mark
    // from an earlier run.
    d.BoilerFail = false;
    const bool englandOrWales =
        d.Country == Countries::id_England || d.Country == Countries::id_Wales;
    const bool gasOrOil =
        m_main.FuelGroup == FuelGroups::id_Gas || m_main.FuelGroup == FuelGroups::id_Oil;
    if (d.PreApril1st2005z || !englandOrWales || m_main.GroupCode != 1 || !gasOrOil ||
        d.CondensingBoilerExempt)
        return false;
    switch (d.SourceOfBoilerEff) {
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault:
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK:
        // Both conditions have to hold, a condensing type name and the unadjusted row efficiency:
        // 86 passes and 85.9 fails.
        d.BoilerFail = !IsCondensingName(d.PrimeTypeName) || m_main.SpaceEfficiency < 86;
        return d.BoilerFail;
    case SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs:
        // Without a boiler record there is no band to judge, and BoilerFail stays false.
        if (d.Boiler)
            d.BoilerFail = !IsHighBandCondensingBoilerV97(*d.Boiler);
        return false;
    default:
        return false;
    }
}

void Sap970Worksheet::OtherRequirements() {
    const auto unacceptable = [](const HeatingControlsRecord& controls) {
        // Codes up to 1 count as unacceptable, but a row with an efficiency of 0 is not judged, so
        // an empty row does not fail the dwelling.
        return controls.ControlCode <= 1 && controls.Efficiency != 0;
    };
    d.PrimeUnAcceptable = unacceptable(m_mainControls);
    d.SecondUnAcceptable = !m_electricCpsu && unacceptable(m_secondControls);
    bool fail = d.RoofToHigh || d.ExpWallToHigh || d.GroundFloorToHigh || d.ExpFloorToHigh;
    fail = fail || d.VentValues[6] < 100;
    // The storage conditions apply only to a dwelling with a store. The thickness limits are
    // themselves acceptable: 35 for foam and 112 for a jacket pass.
    if (hasHotWaterStore() && !IsInstantHotWaterAtPointOfUse(d.HotWaterSource)) {
        fail = fail || !d.InsulatedPrimary || !d.zCylinderStat;
        fail = fail || (d.InsulationType == Jackets::id_Foam && d.InsulationThickness < 35);
        fail = fail || (d.InsulationType == Jackets::id_Jacket && d.InsulationThickness < 112);
    }
    fail = fail || d.PrimeUnAcceptable;
    fail = fail || (d.SecondFraction != 0 && d.SecondUnAcceptable);
    // A heating system excluded from the elemental method must pass by carbon index or target
    // U-value. If both fail while the elements themselves show no failure, this line keeps the
    // dwelling from passing by the elemental route.
    fail = fail || (d.HeatingNotSuitableForElemetelMethod && d.CIFail && d.TargetFail && !d.ElFail);
    // Called on its own line because it also sets BoilerFail. Inside the || chain it would be
    // skipped whenever an earlier requirement had failed.
    const bool boilerFails = CondensingBoilerFails();
    d.OtherFail = fail || boilerFails;
}

void Sap970Worksheet::addProblem(const QString& What) {
    // Problems from the lookups, the input checks and the final check of the results are all filed
    // under this one type.
    d.LastRunProblems.push_back({V98SAPTypes::ActualDER_V98SAPTypes, What});
}

void Sap970Worksheet::RecordImpossibleInputs() {
    for (const ImpossibleInput& input : ImpossibleInputsOf(d))
        addProblem(input.What);
}

void Sap970Worksheet::ReplaceNonFiniteResults() {
    NonFiniteResults results;
    // One collector takes the boxes and both results, so several non-finite values are reported as
    // a single problem.
    results.checkBoxes(d.Box, 7, 145);
    results.check(d.ActualSAP, [] { return QStringLiteral("the SAP value"); });
    results.check(d.ActualCarbonIndex, [] { return QStringLiteral("the carbon index"); });
    if (results.any())
        addProblem(results.problemText());
}

double Sap970Worksheet::price(int FuelCode) const {
    return FuelPrice(FuelCode, d.Country);
}

double Sap970Worksheet::charge(int FuelCode) const {
    return FuelStandingCharge(FuelCode, d.Country);
}

double Sap970Worksheet::factor(int FuelCode) const {
    // The range test guards the conversion to size_t, which would turn a negative code into a huge
    // index. A code outside the table adds no emissions.
    return FuelCode >= 0 && FuelCode < FuelCodesV97Count
               ? FuelEmissionFactorsV97[static_cast<std::size_t>(FuelCode)]
               : 0.0;
}

bool Sap970Worksheet::isCommunity() const {
    return d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
}

bool Sap970Worksheet::hasHotWaterStore() const {
    return !HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType, d.TankVolumeReal, 0);
}

HotWaterHeatings Sap970Worksheet::tankHeater() const {
    // Not interchangeable with d.TankHeater: the cost, standing charge and carbon steps of
    // individual heating ask this function, while PrimaryLoss, WaterHeatingEnergy and the
    // community steps read the entered value.
    return StoreHeaterInCalculation(d.HotWaterSource, d.CombiBoilerType, d.TankHeater);
}

// The main system is a heat pump: wet sub-group 8 or warm-air sub-group 5.
bool Sap970Worksheet::isHeatPump() const {
    // Reads the row in m_main, so the answer means something only after SetUpSystems has stored
    // it.
    return (d.PrimeHeatingGroup == HeatingSystemGroups::id_Wet && m_main.SubGroupCode == 8) ||
           (d.PrimeHeatingGroup == HeatingSystemGroups::id_WarmAir && m_main.SubGroupCode == 5);
}

// A heat pump heats the water at its own efficiency: system code 1-3.
bool Sap970Worksheet::isHeatPumpWaterHeater() const {
    return isHeatPump() && m_main.SystemCode >= 1 && m_main.SystemCode <= 3;
}

// Dwellings before 1 April 2005 and every country but England and Wales.
bool Sap970Worksheet::olderRules() const {
    // Selects the limits in ElementalRequired and the minimum boiler efficiency, so a Scottish
    // dwelling takes the older ones whatever its date flag says.
    return d.PreApril1st2005z ||
           (d.Country != Countries::id_England && d.Country != Countries::id_Wales);
}

double Sap970Worksheet::groundFloorArea() const {
    double area = 0;
    forEachElement(d, [&](const TElement& element) {
        if (element.ElementType == ElementTypes::id_GroundFloor)
            area += element.getNetArea();
    });
    return area;
}

void TDwelling::Recalc(bool First) {
    // A new object for each run matters: the keep-hot members are set when they apply but not
    // reset by the steps, so a second Run on the same object could carry them over.
    Sap970Worksheet(*this, Sap970Options::FromProgramState()).Run(First);
}
