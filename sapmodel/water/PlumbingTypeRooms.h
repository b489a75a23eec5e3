#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

// The room a water fitting's editor proposes for a kind of fitting: "Kitchen" for the kitchen
// tap, the appliances and the softener, "Bathroom" for baths and showers; empty for the WCs and
// the other taps (and the undefined kind), which leave the room as it is.
QString PlumbingTypeRoom(PlumbingTypes Type);
