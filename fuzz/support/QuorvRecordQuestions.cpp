/*
 * Runs the getters of one record. Where an answer has no range to hold to, it is dropped and the
 * call serves only to bring out a crash; the numeric ones must be neither infinite nor NaN.
 */
#include "fuzz/support/QuorvRecordQuestions.h"

#include "fuzz/support/FuzzSupport.h"

#include <cmath>

void AskQuorvRoom(const TQuorvRoomRecord& room) {
    room.getUserRoomName();
    room.getQuorvRoomName();
    room.getGroupNameAKATheDwellingThisRoomBelongsTo();
    FUZZ_CHECK(std::isfinite(room.getFloorArea()));
    FUZZ_CHECK(std::isfinite(room.getRoomVolume()));
    FUZZ_CHECK(std::isfinite(room.getRoomHeight()));
    const bool included = room.IncludeInSAP();
    // An implication: a living area must be included in SAP, while an included room need not be a
    // living area.
    FUZZ_CHECK(!room.IsLivingArea() || included);
}

void AskQuorvSurface(const TQuorvRoomElementRecord& surface) {
    surface.getElementType();
    surface.getElementID();
    surface.getAdjCondition();
    FUZZ_CHECK(std::isfinite(surface.getArea()));
    FUZZ_CHECK(std::isfinite(surface.getAzimuth()));
    FUZZ_CHECK(std::isfinite(surface.getSlope()));
    surface.isExposed();
    surface.isInternal();
    surface.getKivoElemetType();
    surface.getKivoPartElemetType();
    surface.getKivoInternalElemetType();
    const auto glass = static_cast<int>(surface.getKivoGlassElemetType());
    // Unlike an imported opening's kind, which starts at 1, 0 is accepted here.
    FUZZ_CHECK(glass >= 0 && glass <= 6);
    surface.isOpaqueExposed();
    surface.isOpaqueParty();
    surface.isOpaqueInternal();
    surface.isGlassExposed();
    const int orientation = surface.getKivoOrientation();
    // The accepted values have a gap: 8 and 10 pass, 0 and 9 fail.
    FUZZ_CHECK((orientation >= 1 && orientation <= 8) || orientation == 10);
}
