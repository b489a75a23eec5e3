/*
 * Supplies layers and insulation values from fixed tables. MakeFirmLayer finds the row of a
 * FirmLayer, builds from it a new TLayer that the caller owns, and then sets the row's resistance
 * on it. getWarmFlatRoofInsulationNameFromID uses the id as an index into a second table and takes
 * the conductivity from the row or, where that is 0, from the thickness. Nothing here keeps state
 * between calls.
 */
#include "app/automation/object/FirmLayers.h"

#include "uvalue/model/TLayer.h"

#include <iterator>

namespace {

constexpr int kHigh = static_cast<int>(Emmissivitys::HighEmmissivity);
constexpr int kNone = static_cast<int>(Emmissivitys::NoEmmissivity);
constexpr auto kFollows = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial;
constexpr auto kFixed = BridgeThicknessFlags::id_BridgeThicknessFixedAtValue;

// One fixed layer definition: thickness and bridge sizes in mm, conductivity W/mK, resistance
// m²K/W, density kg/m³, the vapour resistivity and resistance, moisture and pattern codes, the
// emissivity of both faces and the bridging.
struct FirmLayerRow {
    // The rows are filled by position, so the order of these fields and of the values in
    // kFirmLayers must change together.
    FirmLayer Which;
    const char* Name;
    LayerTypes Type;
    double Thickness;
    double Conductivity;
    // Stored because it cannot be derived for each row: TilesOnBattens has 0.12 with thickness and
    // conductivity both 0. For Render it is 0.019 m / 0.8 = 0.02375.
    double Resistance;
    double Density;
    double VpResV;
    double VpResT;
    int MoistSensAndPatCode;
    int Pattern;
    int Emissivity;
    int BridgeType;
    const char* BridgeName;
    double BridgeConductivity;
    // PlasterDabs, the one bridged row, has 25 mm of bridge to 100 mm without, so 25 / 125 or a
    // fifth of the width is bridge.
    double BridgeWidth;
    double NonBridgeWidth;
    double BridgeThickness;
    BridgeThicknessFlags BridgeFlag;
    double BridgeResistance;
};

constexpr FirmLayerRow kFirmLayers[] = {
    {FirmLayer::Plasterboard,
     "Plasterboard - standard wallboard",
     LayerTypes::id_Normal,
     12.5,
     0,
     0.06,
     600,
     60,
     0.75,
     13,
     4,
     kHigh,
     0,
     "",
     0,
     0,
     0,
     12.5,
     kFollows,
     0},
    {FirmLayer::PlasterDabs,
     "Plaster dabs cavity",
     LayerTypes::id_UnVentedClearCavityz,
     15,
     0,
     0.17,
     0,
     0,
     0,
     3,
     0,
     kNone,
     1,
     "Plaster Dabs",
     0.43,
     25,
     100,
     15,
     kFixed,
     0.03488},
    {FirmLayer::GypsumPlaster,
     "Plaster, gypsum (BS5250)",
     LayerTypes::id_Normal,
     13,
     0.5102,
     0.02548,
     1120,
     50,
     0.65,
     13,
     0,
     kHigh,
     0,
     "",
     0,
     0,
     0,
     13,
     kFollows,
     0},
    {FirmLayer::Render,
     "Render (BS5250)",
     LayerTypes::id_Normal,
     19,
     0.8,
     0.02375,
     1600,
     100,
     1.9,
     25,
     0,
     kHigh,
     0,
     "",
     0,
     0,
     0,
     19,
     kFollows,
     0},
    {FirmLayer::TilesOnBattens,
     "Tiles on battens",
     LayerTypes::id_Composite,
     0,
     0,
     0.12,
     0,
     0,
     0,
     3,
     0,
     kNone,
     0,
     "",
     0,
     0,
     0,
     0,
     kFixed,
     0},
    {FirmLayer::MerrowPlywood,
     "Caldura Merrow (plywood)",
     LayerTypes::id_Normal,
     6,
     0.17,
     0.035,
     700,
     3500,
     42,
     1,
     5,
     kHigh,
     0,
     "",
     0,
     0,
     0,
     12,
     kFollows,
     0},
};

// Warm flat-roof insulations (ids 0 to 4); a conductivity of 0 means by thickness.
struct WarmFlatRoofRow {
    const char* Name;
    double Conductivity;
};
// A row's position is its id, so the rows must keep their order.
constexpr WarmFlatRoofRow kWarmFlatRoof[] = {
    {"Plankor F", 0},
    {"Plankor U", 0},
    {"Caldura Dravdeck", 0.022},
    {"Caldura Brinmore", 0.023},
    {"Caldura Merrow (insulation)", 0.022},
};

// The conductivity of the ids 0 and 1 by thickness (mm).
double PlankorConductivity(double Thickness) {
    // A limit belongs to the thicker band: 79.9 mm gives 0.026, 80 mm gives 0.025 and 120 mm gives
    // 0.024.
    if (Thickness < 80)
        return 0.026;
    if (Thickness < 120)
        return 0.025;
    return 0.024;
}

} // namespace

std::unique_ptr<TLayer> MakeFirmLayer(FirmLayer Which, double Conductivity) {
    // The search stops only at a match, so each FirmLayer value passed in must have a row in
    // kFirmLayers.
    const FirmLayerRow* row = std::begin(kFirmLayers);
    while (row->Which != Which)
        ++row;
    auto layer = std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = QString::fromLatin1(row->Name),
        .NewBridgeName = QString::fromLatin1(row->BridgeName),
        .NewThickness = row->Thickness,
        .Newlambda = Which == FirmLayer::Plasterboard ? Conductivity : row->Conductivity,
        .NewResistance = row->Resistance,
        .NewVpResV = row->VpResV,
        .NewVpResT = row->VpResT,
        .NewDensity = row->Density,
        .NewBridgeLambda = row->BridgeConductivity,
        .NewBridgeThResT = row->BridgeResistance,
        .NewNonBridgeWidth = row->NonBridgeWidth,
        .NewBridgeWidth = row->BridgeWidth,
        .NewIntSurfEm = row->Emissivity,
        .NewExtSurfEm = row->Emissivity,
        .NewBridgeType = row->BridgeType,
        .NewBridgeThickness = row->BridgeThickness,
        .NewBridgeThicknessFlag = row->BridgeFlag,
        .NewLayerType = row->Type,
        .NewMoistSens = row->MoistSensAndPatCode,
        .NewPattern = row->Pattern,
    });
    // The definition's resistance stands, whatever the thickness and conductivity give.
    layer->SetThermalResistance(row->Resistance, AustralianHeatflowInOutTypes::id_ReturnUK);
    return layer;
}

WarmFlatRoofInsulation getWarmFlatRoofInsulationNameFromID(int Id, double Thickness) {
    // An id outside the table gives an error text in place of the name, with conductivity 0. Known
    // ids give more than 0, so the conductivity tells the two apart.
    if (Id < 0 || Id >= static_cast<int>(std::size(kWarmFlatRoof)))
        return {QStringLiteral("Error in getWarmFlatRoofInsulationNameFromID - %1").arg(Id), 0};
    // Ids 2 to 4 ignore Thickness; id 0 at 100 mm gives 0.025.
    const WarmFlatRoofRow& row = kWarmFlatRoof[Id];
    return {QString::fromLatin1(row.Name),
            row.Conductivity > 0 ? row.Conductivity : PlankorConductivity(Thickness)};
}
