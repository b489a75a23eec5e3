#pragma once

#include <cstdint>

// Shared enumerations used across the program. The ordinals are stored in
// project files and settings, so every member carries its value explicitly.

enum class RunningAsModes : std::uint8_t {
    idDefaultMode = 0,
    id_DesignerMode = 1,
    id_UvalueMode = 2,
    id_SAPMode = 3,
    id_RavelinSAP = 4,
    id_StennetSAP = 5,
    id_ComObject = 6,
    id_MultiCalcClient = 7,
};

// The main window's modes: the calculation kind it shows (the project manager, one U-value
// construction, a dwelling of a SAP generation, ...). Ordinals are the members' values.
enum class Products : std::uint8_t {
    id_UndefinedProduct = 0,
    id_Calvix = 1,            // project manager
    id_KivoSAP = 2,           // SAP 9.70 dwelling
    id_Kivo_Uvalue = 3,       // U-value construction, or the multi-U-value mode
    id_NonDwell = 4,          // everything hidden
    id_DoraDada = 5,          // the default arrangement
    id_KivoSAPV98 = 6,        // SAP 2005 dwelling (9.80/9.81)
    id_MultipleDwellings = 7, // building containing multiple dwellings
    id_Kivo_WaterCalc = 8,    // water efficiency calculation
    id_KivoSAPV99 = 9,        // SAP 2009/2012 dwelling, payback and rdSAP calculations
    id_Kivo_PsivalueCalc = 10,
};

// Season a condensation or environmental-conditions calculation is run for.
enum class Seasons : std::uint8_t {
    id_Winter = 0,
    id_Summer = 1,
    id_AnySeason = 2,
};

// Side of a new building an element faces, seen from the front.
enum class NewBuildingOrientations : std::uint8_t {
    id_UndefinedNewBuildingOrientation = 0,
    id_Front = 1,
    id_FrontRight = 2,
    id_Right = 3,
    id_BackRight = 4,
    id_Back = 5,
    id_BackLeft = 6,
    id_Left = 7,
    id_FrontLeft = 8,
    id_LeftRight = 9,
    id_Top = 10,
};

// Kind of an opening in a wall or roof.
enum class WindowRooflightDoorElements : std::uint8_t {
    id_UndefinedWindowRooflightDoorElement = 0,
    id_Window = 1,
    id_SolidDoor = 2,
    id_HalfGlazedDoor = 3,
    id_FullGlazedDoor = 4,
    id_RLightDblUnder70 = 5,
    id_RLightDblOver70 = 6,
};
