#pragma once

#include "uvalue/rooms/QuorvRoomRecordBase.h"

// Asks a room or surface record of a building model every question the
// dwelling importer asks, and checks the answers lie in their ranges.
void AskQuorvRoom(const TQuorvRoomRecord& room);
void AskQuorvSurface(const TQuorvRoomElementRecord& surface);
