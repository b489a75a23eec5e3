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
