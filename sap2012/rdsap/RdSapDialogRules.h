#pragma once

#include "core/seams/CloseCheckMessage.h"

#include <QChar>
#include <QString>
#include <QStringList>

struct TrdSAPBuildingPart;
struct TrdSAPFloorDimension;
class TSAP_V99_Dwelling;

// The lists and rules of the reduced-data (rdSAP) forms that need no window: the "|"-separated
// items of their lists (field 1 the code stored, field 2 the text shown), the glazing rule, the
// close checks of the rdSAP data form, and adding and removing building parts and storeys.

// ---- The rdSAP data form ----

// Conservatory and perimeter lists store the item index (0 the empty first item).
const QStringList& ConservatoryItems();
const QStringList& PerimetersAndAreasItems();
const QStringList& GlazedAreaItems();
const QStringList& MultipleGlazingTypeItems();
const QStringList& WindowsDataSourceItems();
const QStringList& MechanicalVentilationItems();

// The windows' U-value, solar transmittance and data source are entered only for the multiple
// glazing types with known data: items 6 and 7 ("7|double, known data", "8|triple, known data").
bool WindowDataEnabled(int MultipleGlazingTypeIndex);

// What the nine close checks read of the form.
struct RdSapDataCloseFacts {
    int conservatory = -1; // item index; -1 none
    int perimeters = -1;
    int glazedArea = -1;
    QString multipleGlazedProportion;
    int multipleGlazingType = -1;
    bool windowDataEnabled = false;
    QString windowsUvalue;
    QString windowsSolarTransmittance;
    int windowsDataSource = -1;
    int mechanicalVentilation = -1;
};
// The checks in order; the first failure ends them (a plain box, the control focused).
CloseCheckMessages RdSapDataCloseChecks(const RdSapDataCloseFacts& Facts);

// ---- Building parts ----

// The main building and four extensions.
inline constexpr int MaximumBuildingParts = 5;
inline constexpr const char* MaximumExtensionsText = "There is a maximum of four extensions.";
// Age bands "A" to "K".
const QStringList& AgeBandItems();

// Adds a building part named Description (the next free "Extension n" when empty) of the age
// band, numbered after the parts there are. Gives the message that refused it, empty when added:
// the maximum of parts, or a name already used.
QString AddBuildingPart(TSAP_V99_Dwelling& Dwelling, const QString& Description, QChar AgeBand);
// Removes and frees part Index of the list (nothing outside it).
void DeleteBuildingPart(TSAP_V99_Dwelling& Dwelling, int Index);

// ---- The building part form ----

const QStringList& FloorHeatLossTypeItems();
const QStringList& FloorInsulationThicknessItems();
const QStringList& WallConstructionItems();
const QStringList& WallInsulationItems();
const QStringList& WallInsulationThicknessItems();
const QStringList& RoofConstructionItems();
const QStringList& RoofInsulationLocationItems();
// The roof insulation thicknesses of an insulation location code ("1" rafters, "2" joists, "6"
// flat roof); empty for any other.
QStringList RoofInsulationThicknessItems(const QString& LocationCode);

// ---- Storeys ----

const QStringList& FloorConstructionItems();
const QStringList& FloorInsulationItems();
// The key of a storey in its part's list (its number, four digits).
QString FloorDimensionKey(int Floor);
// Stores the storey under its number: a new one is added, an edited one (Existing, 0 first; -1
// for a new one) takes the key of its number. Gives the message that refused it, empty when
// stored: another storey of the part has that number.
QString StoreFloorDimension(TrdSAPBuildingPart& Part, int Existing,
                            const TrdSAPFloorDimension& Floor);
