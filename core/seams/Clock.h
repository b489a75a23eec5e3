#pragma once

#include <QDateTime>

// Source of "now" for everything that writes dates into files and reports, so
// that those dates can be fixed in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// Installs a clock (not owned); nullptr restores the system clock.
void SetClock(const Clock* clock);
QDateTime Now();
QDate Today();
