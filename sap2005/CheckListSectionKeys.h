#pragma once

#include <array>

// The keys of the SAP 2005 regulation compliance checklist sections (getCheckListSectionLines),
// in the order the checklist prints them: the title, the TER/DER section, the fabric and
// heating sections 2.1 to 2.7, 3.1, the key features and builder's sections 4.1 to 4.7, 5.0, 5.1
// and the closing notes.
inline constexpr std::array<int, 20> CheckListSectionKeysV98 = {
    0, 1, 21, 22, 23, 24, 25, 26, 27, 31, 41, 42, 43, 44, 45, 46, 47, 50, 51, 99};
