#pragma once

#include "core/seams/Clock.h"

// A clock that always gives the date and time the test set.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime now = QDateTime(QDate(2026, 1, 15), QTime(10, 30)))
        : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }
    void set(QDateTime now) { m_now = std::move(now); }

private:
    QDateTime m_now;
};

// The clock installed for the current test (reset before each test).
FixedClock& TestClock();
