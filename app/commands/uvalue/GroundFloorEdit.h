#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <array>

class TConstruction;

// The Australian suspended-floor dialog's controls as values: the four resistances as texts
// (outward and inward subfloor air film, outward and inward ground) and the two radio pairs
// (0 when neither button of a pair is checked).
struct AuzGroundFloorValues {
    std::array<QString, 4> Resistances;
    int Vented = 0;     // 1 not vented, 2 vented
    int Emissivity = 0; // 1 low, 2 high emissivity
};

// The two ground-floor dialogs, shown by the caller: the standard one on the construction
// (nullopt: no dialog in the program), the Australian suspended floor on its values.
class GroundFloorDialogs {
public:
    virtual ~GroundFloorDialogs() = default;
    enum class Answer { NoDialog, Cancelled, Accepted };
    virtual Answer RunGroundFloorDialog(TConstruction& Construction) = 0;
    virtual bool RunAustralianGroundFloor(AuzGroundFloorValues& Values) = 0;
};

// The results of EditGroundFloor: cancelled (or no dialog), accepted in the standard dialog,
// accepted in the Australian suspended-floor dialog. Callers treat 0 or more as accepted.
enum GroundFloorEditResults : int {
    id_GroundFloorCancelled = -1,
    id_GroundFloorStandard = 1,
    id_GroundFloorAustralian = 2,
};

// The ground floor of the construction (null: cancelled) for the element Element: the
// standard dialog with the construction's element set to Element for the dialog's time and put
// back after, or, for the suspended floor of an Australian or New Zealand construction, the
// Australian dialog, whose OK puts a "Subfloor Air Film" layer before the last layer and the
// ground resistances on the last layer.
int EditGroundFloor(TConstruction* Construction, UElementTypes Element,
                    GroundFloorDialogs& Dialogs);

// The Australian dialog's values of the construction ("%0.3f" texts).
AuzGroundFloorValues AuzGroundFloorValuesOf(const TConstruction& Construction);
// Stores the accepted values: unparsable numbers are 0.
void ApplyAuzGroundFloorValues(TConstruction& Construction, const AuzGroundFloorValues& Values);
