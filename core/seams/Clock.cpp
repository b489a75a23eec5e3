/*
 * Answers time queries from the installed clock, or the system clock without one; Today follows
 * Now.
 */
#include "core/seams/Clock.h"

namespace {
const Clock* installedClock = nullptr;
}

void SetClock(const Clock* clock) {
    installedClock = clock;
}

QDateTime Now() {
    return installedClock ? installedClock->now() : QDateTime::currentDateTime();
}

QDate Today() {
    return Now().date();
}
