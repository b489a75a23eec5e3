#pragma once

#include <QString>
#include <optional>

class TUvalueAndSAPProject;

// The Insert commands' common steps, without the window: the project limits, the default names,
// the name question, the new object with its markers and its place in the project's list. The main
// window's builders (app/commands/TCalvixMainFormInsert.cpp) rebuild the tree and select the new
// row after them.

// Where an insert comes from: the menu item (or button) that chose it. It decides the version,
// the default name and the short-fall path. Callers without a menu (imports, automation) pass
// the item whose object they want.
enum class InsertSender {
    None,                  // a caller without a menu item
    UvalueCalculation,     // "U-value calculation...", "Add U-value calculation to project..."
    PsiValueCalculation,   // "Psi value calculation..."
    V992SingleDwelling,    // "Dwelling/SAP (V9.92 2012) calculation" > "Single dwelling..."
    V992MultipleDwellings, // ... > "Building containing multiple dwellings..."
    V990SingleDwelling,
    V990MultipleDwellings,
    V981SingleDwelling,
    V981MultipleDwellings,
    V980SingleDwelling,
    V980MultipleDwellings,
    ScottishSimplified, // "Scottish simplified approach single dwelling..."
    V970Dwelling,       // "Dwelling/SAP (V9.70 2001) calculation...", "Add SAP calculation..."
    RdSAP,              // "rdSAP..."
    WaterCalculation,   // "Water efficiency calculation..."
    SolarPayback,       // "Solar Panel && Wind Turbine payback calculation..."
    ShortFallSAP,       // "Short Fall SAP V98..."
    NewProject,         // the "&New Project..." items of the file commands
};

// The kinds of object a builder makes, one per builder.
enum class InsertKind {
    UvalueConstruction,  // PrivateInsertNewUvalueCalculation
    PsiValue,            // PrivateInsertPsiValueCalculation
    SapV98Dwelling,      // PrivateInsertNewSAP_V98_Dwelling
    SapV99Dwelling,      // PrivateInsertNewSAP_V99_Dwelling
    RdSapCalculation,    // PrivateInsertNewrdSAPCalculation
    SolarPayback,        // PrivateInsertNewSolarPaybackCalculation
    WaterCalculation,    // PrivateInsertNewWaterCalculation
    SapV97Dwelling,      // InsertNewSAP_V97_Dwelling
    MultipleDwellingV98, // InsertMultipleDwellingV98
    MultipleDwellingV99, // InsertMultipleDwellingV99
};

// The most entries a project's buildings, U-value constructions and water calculations hold.
inline constexpr int MaximumProjectEntries = 200;

// The limit message of the kind with the maximum filled in; empty for a kind without a limit
// (psi-value calculations).
QString InsertLimitMessage(InsertKind Kind);
// The default name of the Number-th object of the kind from that sender.
QString InsertDefaultName(InsertKind Kind, InsertSender Sender, int Number);
// The prompt of the name question ("Enter a description for the dwelling:-", ...).
QString InsertNamePrompt(InsertKind Kind);

// The common steps on the project: the limit (its message, nothing asked), the default name
// (count of the kind's list plus one), the name question unless SupressDialogs (an empty answer
// asks again; a name the kind's own list or, for constructions and water calculations, a
// construction of the project already has is refused with its message and asked again), the new
// object with its markers added to its list, the project marked changed. With SupressDialogs a
// default name already taken becomes the next free number. Returns the new object's name, none
// when nothing was added (limit, Cancel).
std::optional<QString> InsertNewObject(TUvalueAndSAPProject& Project, InsertKind Kind,
                                       InsertSender Sender, bool SupressDialogs);
